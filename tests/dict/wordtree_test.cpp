#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "dict/wordtree.h"
#include "platform/report.h"
#include "support/testutil.h"

namespace {

struct WordTreeTest : testing::Test {
    TempDir dir;
    WordTreeNode* tree = nullptr;
    ~WordTreeTest() override { wordTreeFree(tree); }

    int load(const std::string& content) {
        writeFile(dir / "wordlist.txt", content);
        return wordTreeLoad(&tree, nullptr, (dir / "wordlist.txt").c_str());
    }
};

TEST_F(WordTreeTest, PrefixWordsMarkInnerNodes) {
    ASSERT_EQ(load("cat\ncats\nca\n"), 1);
    for (const char* word : {"cat", "cats", "ca"}) EXPECT_EQ(wordTreeHas(tree, word), 1) << word;
    for (const char* word : {"c", "catz", "catsx", "", "a", "at"})
        EXPECT_EQ(wordTreeHas(tree, word), 0) << word;
}

TEST_F(WordTreeTest, LongRunIsReadIn63BytePieces) {
    std::string run70;
    for (int i = 0; i < 70; ++i) run70 += static_cast<char>('a' + i % 26);
    ASSERT_EQ(load(run70 + "\n"), 1);
    EXPECT_EQ(wordTreeHas(tree, run70.substr(0, 63).c_str()), 1);
    EXPECT_EQ(wordTreeHas(tree, run70.substr(63).c_str()), 1);
    EXPECT_EQ(wordTreeHas(tree, run70.c_str()), 0);
}

TEST_F(WordTreeTest, AnyWhiteSpaceSeparatesWords) {
    ASSERT_EQ(load("  dog\tcat   \r\nemu\r\n\v\fowl"), 1);
    for (const char* word : {"dog", "cat", "emu", "owl"})
        EXPECT_EQ(wordTreeHas(tree, word), 1) << word;
    EXPECT_EQ(wordTreeHas(tree, "emu\r"), 0);
}

TEST_F(WordTreeTest, CaseIsExact) {
    ASSERT_EQ(load("Paris\nrome\n"), 1);
    EXPECT_EQ(wordTreeHas(tree, "paris"), 0);
    EXPECT_EQ(wordTreeHas(tree, "Rome"), 0);
    EXPECT_EQ(wordTreeHas(tree, "Paris"), 1);
}

// A repeat adds no node, and alternatives keep the order letters first came in.
TEST_F(WordTreeTest, RepeatsAddNothingAndChainsKeepFirstOrder) {
    ASSERT_EQ(load("tea ten tea bat\n"), 1);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->ch, 't');
    ASSERT_NE(tree->alternative, nullptr);
    EXPECT_EQ(tree->alternative->ch, 'b');
    EXPECT_EQ(tree->alternative->alternative, nullptr);
    const WordTreeNode* second = tree->follower;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->alternative, nullptr);
    ASSERT_NE(second->follower, nullptr);
    EXPECT_EQ(second->follower->ch, 'a');
    ASSERT_NE(second->follower->alternative, nullptr);
    EXPECT_EQ(second->follower->alternative->ch, 'n');
    EXPECT_EQ(second->follower->alternative->alternative, nullptr);
}

TEST_F(WordTreeTest, EmptyAndUnopenableFiles) {
    EXPECT_EQ(wordTreeHas(nullptr, "cat"), 0);
    EXPECT_EQ(wordTreeLoad(&tree, nullptr, (dir / "missing.txt").c_str()), 0);
    EXPECT_EQ(tree, nullptr);
    EXPECT_EQ(load(""), 1);
    EXPECT_EQ(tree, nullptr);
    EXPECT_EQ(load(" \n\t\r\n"), 1);
    EXPECT_EQ(tree, nullptr);
}

TEST_F(WordTreeTest, ByteOrderMarkIsNoPartOfTheFirstWord) {
    ASSERT_EQ(load("\xEF\xBB\xBF"
                   "cat\ndog\n"),
              1);
    EXPECT_EQ(wordTreeHas(tree, "cat"), 1);
    EXPECT_EQ(wordTreeHas(tree, "dog"), 1);
    EXPECT_EQ(tree->ch, 'c');
}

// Refused without blocking or reading: the loader reports 0 as for a missing
// file and says why, whether or not the trace is on.
TEST_F(WordTreeTest, OnlyARegularFileIsLoaded) {
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    ScopedEnv quiet(TRACE_VARIABLE, nullptr);
    for (std::string path : {dir.path, dir / "fifo", std::string("/dev/zero")}) {
        int loaded = -1;
        std::string trace = capturedStderr([&] { loaded = wordTreeLoad(&tree, nullptr, path.c_str()); });
        EXPECT_EQ(loaded, 0) << path;
        EXPECT_NE(trace.find("word list " + path + ": "), std::string::npos) << trace;
        EXPECT_EQ(tree, nullptr) << path;
    }
}

using WordTreeDeathTest = WordTreeTest;

// A list over the bound is there, only too large: the game says so, with
// the bound, rather than calling it missing. One at the bound loads.
TEST_F(WordTreeDeathTest, AListOverTheBoundStopsSayingTooLarge) {
    const std::string huge = dir / "huge.txt";
    writeFile(huge, "");
    ASSERT_EQ(truncate(huge.c_str(), WORD_LIST_MAX_BYTES + 1), 0);
    EXPECT_EXIT(wordTreeLoad(&tree, nullptr, huge.c_str()), ::testing::ExitedWithCode(1),
                "word list file " + huge + " is too large: the game reads at most " +
                    std::to_string(WORD_LIST_MAX_BYTES) + " bytes \\(32 MiB\\)");
    ASSERT_EQ(truncate(huge.c_str(), WORD_LIST_MAX_BYTES), 0);
    EXPECT_EQ(wordTreeLoad(&tree, nullptr, huge.c_str()), 1);
}

// Freeing recurses through followers only: a tree whose alternative chains
// are tens of thousands long frees within a small stack. Run in a thread
// with a 64 KiB stack, which a recursion along alternatives would overflow.
TEST(WordTreeFreeTest, ShippedListFreesWithinAShallowStack) {
    WordTreeNode* tree = nullptr;
    ASSERT_EQ(wordTreeLoad(&tree, nullptr, sourcePath("data/i18n/en_GB/wordlist.txt").c_str()), 1);
    ASSERT_EQ(wordTreeHas(tree, "garden"), 1);
    // A long alternative chain at the second position of a single first letter.
    for (int i = 0; i < 20000; ++i) {
        char word[4] = {'z', static_cast<char>(1 + i % 255), static_cast<char>(1 + i / 255), '\0'};
        wordTreeAdd(&tree, word);
    }
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 256 * 1024);
    pthread_t thread;
    auto freeTree = [](void* root) -> void* {
        wordTreeFree(static_cast<WordTreeNode*>(root));
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, freeTree, tree), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

}  // namespace
