#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>

#include "dict/wordtree.h"
#include "platform/report.h"
#include "support/testutil.h"

namespace {

struct WordTreeTest : testing::Test {
    TempDir dir;
    WordTree tree;
    ~WordTreeTest() override { wordTreeFree(&tree); }

    int load(const std::string& content) {
        writeFile(dir / "wordlist.txt", content);
        return wordTreeLoad(&tree, nullptr, (dir / "wordlist.txt").c_str());
    }
};

TEST_F(WordTreeTest, PrefixWordsMarkInnerNodes) {
    ASSERT_EQ(load("cat\ncats\nca\n"), 1);
    for (const char* word : {"cat", "cats", "ca"}) EXPECT_EQ(wordTreeHas(&tree, word), 1) << word;
    for (const char* word : {"c", "catz", "catsx", "", "a", "at"})
        EXPECT_EQ(wordTreeHas(&tree, word), 0) << word;
}

TEST_F(WordTreeTest, LongRunIsReadIn63BytePieces) {
    std::string run70;
    for (int i = 0; i < 70; ++i) run70 += static_cast<char>('a' + i % 26);
    ASSERT_EQ(load(run70 + "\n"), 1);
    EXPECT_EQ(wordTreeHas(&tree, run70.substr(0, 63).c_str()), 1);
    EXPECT_EQ(wordTreeHas(&tree, run70.substr(63).c_str()), 1);
    EXPECT_EQ(wordTreeHas(&tree, run70.c_str()), 0);
}

TEST_F(WordTreeTest, AnyWhiteSpaceSeparatesWords) {
    ASSERT_EQ(load("  dog\tcat   \r\nemu\r\n\v\fowl"), 1);
    for (const char* word : {"dog", "cat", "emu", "owl"})
        EXPECT_EQ(wordTreeHas(&tree, word), 1) << word;
    EXPECT_EQ(wordTreeHas(&tree, "emu\r"), 0);
}

TEST_F(WordTreeTest, CaseIsExact) {
    ASSERT_EQ(load("Paris\nrome\n"), 1);
    EXPECT_EQ(wordTreeHas(&tree, "paris"), 0);
    EXPECT_EQ(wordTreeHas(&tree, "Rome"), 0);
    EXPECT_EQ(wordTreeHas(&tree, "Paris"), 1);
}

// A repeat adds no node, and alternatives keep the order letters first came in.
TEST_F(WordTreeTest, RepeatsAddNothingAndChainsKeepFirstOrder) {
    ASSERT_EQ(load("tea ten tea bat\n"), 1);
    const WordTreeNode* root = wordTreeRoot(&tree);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->ch, 't');
    const WordTreeNode* b = wordTreeAlternative(&tree, root);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->ch, 'b');
    EXPECT_EQ(wordTreeAlternative(&tree, b), nullptr);
    const WordTreeNode* second = wordTreeFollower(&tree, root);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(wordTreeAlternative(&tree, second), nullptr);
    const WordTreeNode* third = wordTreeFollower(&tree, second);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->ch, 'a');
    const WordTreeNode* n = wordTreeAlternative(&tree, third);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->ch, 'n');
    EXPECT_EQ(wordTreeAlternative(&tree, n), nullptr);
    // t, e, a, n, then b, a, t: one node per distinct prefix.
    EXPECT_EQ(wordTreeSize(&tree), 7u);
}

TEST_F(WordTreeTest, EmptyAndUnopenableFiles) {
    EXPECT_EQ(wordTreeHas(nullptr, "cat"), 0);
    EXPECT_EQ(wordTreeHas(&tree, "cat"), 0);
    EXPECT_EQ(wordTreeLoad(&tree, nullptr, (dir / "missing.txt").c_str()), 0);
    EXPECT_EQ(wordTreeRoot(&tree), nullptr);
    EXPECT_EQ(load(""), 1);
    EXPECT_EQ(wordTreeRoot(&tree), nullptr);
    EXPECT_EQ(load(" \n\t\r\n"), 1);
    EXPECT_EQ(wordTreeRoot(&tree), nullptr);
}

TEST_F(WordTreeTest, ByteOrderMarkIsNoPartOfTheFirstWord) {
    ASSERT_EQ(load("\xEF\xBB\xBF"
                   "cat\ndog\n"),
              1);
    EXPECT_EQ(wordTreeHas(&tree, "cat"), 1);
    EXPECT_EQ(wordTreeHas(&tree, "dog"), 1);
    EXPECT_EQ(wordTreeRoot(&tree)->ch, 'c');
}

// Refused without blocking or reading: the loader reports 0 as for a missing
// file and says why, whether or not the trace is on.
TEST_F(WordTreeTest, OnlyARegularFileIsLoaded) {
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    ScopedEnv quiet(TRACE_VARIABLE, nullptr);
    for (std::string path : {dir.path, dir / "fifo", std::string("/dev/zero")}) {
        int loaded = -1;
        std::string trace =
            capturedStderr([&] { loaded = wordTreeLoad(&tree, nullptr, path.c_str()); });
        EXPECT_EQ(loaded, 0) << path;
        EXPECT_NE(trace.find("word list " + path + ": "), std::string::npos) << trace;
        EXPECT_EQ(wordTreeRoot(&tree), nullptr) << path;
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

// The block of nodes grows many times while a list loads, and its links
// must reach every node: a list of tens of thousands of words, with a first
// position whose alternatives are every byte, holds every word and no more,
// with one node per distinct prefix.
TEST_F(WordTreeTest, AListOverManyGrowthsHoldsEveryWord) {
    std::string list = "garden\n";
    std::set<std::string> words{"garden"};
    for (int i = 0; i < 40000; ++i) {
        std::string word;
        for (int n = i * 7919 % 40009, left = 7; left > 0; --left, n /= 26) word += 'a' + n % 26;
        list += word + (i % 2 == 0 ? "\n" : " ");
        words.insert(word);
    }
    ASSERT_EQ(load(list), 1);
    for (int i = 1; i < 256; ++i) {  // one position with 255 letters, the bytes 1 to 255
        std::string word = {'z', static_cast<char>(i), 'q'};
        EXPECT_EQ(wordTreeAdd(&tree, word.c_str()), 1);
        words.insert(word);
    }
    std::set<std::string> prefixes;
    for (const std::string& word : words) {
        EXPECT_EQ(wordTreeHas(&tree, word.c_str()), 1) << word;
        EXPECT_EQ(wordTreeHas(&tree, (word + "a").c_str()), words.count(word + "a")) << word;
        for (size_t length = 1; length <= word.size(); ++length)
            prefixes.insert(word.substr(0, length));
    }
    EXPECT_EQ(wordTreeSize(&tree), prefixes.size());
    EXPECT_GT(tree.deep.count, 64u * 1024) << "the deep block grew past 16-bit links";
}

}  // namespace
