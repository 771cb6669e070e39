#include "dict/seedword.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dict/wordtree.h"
#include "support/testutil.h"

namespace {

// The seeds the loader keeps from a list, in the order it kept them.
struct SeedsOf {
    TempDir dir;
    WordTree tree;
    SeedList seeds;

    explicit SeedsOf(const std::string& content) {
        writeFile(dir / "wordlist.txt", content);
        EXPECT_EQ(wordTreeLoad(&tree, &seeds, (dir / "wordlist.txt").c_str()), 1);
    }
    ~SeedsOf() {
        wordTreeFree(&tree);
        seedListFree(&seeds);
    }
    std::vector<std::string> words() const {
        std::vector<std::string> kept;
        for (long i = 0; i < seeds.count; ++i)
            kept.emplace_back(seeds.words[i].letters, SEED_LETTERS);
        return kept;
    }
};

const std::string BOM = "\xEF\xBB\xBF";

TEST(SeedListLoad, KeepsEachSevenByteWordOnce) {
    const std::string longRun = std::string(63, 'x') + "abcdefg";  // read as 63 bytes, then 7
    struct Case {
        const char* what;
        std::string content;
        std::vector<std::string> seeds;
    };
    const Case cases[] = {
        {"only seven bytes", "ab abcdefghij seventh cd\n", {"seventh"}},
        {"a repeat once", "lonelys tea lonelys\nLonelys\n", {"lonelys", "Lonelys"}},
        {"the piece after 63 bytes of a long run", longRun + " no\n", {"abcdefg"}},
        {"after a byte-order mark", BOM + "abcdefg hijklmn", {"abcdefg", "hijklmn"}},
        {"not a token holding a NUL", std::string("abc\0efg hijklmn\n", 16), {"hijklmn"}},
        {"any white space", "\tabcdefg\r\nhijklmn\v", {"abcdefg", "hijklmn"}},
        {"none", "six abcdef a\tab\r\n", {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SeedsOf list(c.content);
        EXPECT_EQ(list.words(), c.seeds) << c.what;
        EXPECT_EQ(list.seeds.listBytes, static_cast<long>(c.content.size())) << c.what;
    }
}

// A set-up draws without repeats: as many draws as seeds give each one once,
// and the next draw says none is left.
TEST(PickSeedWord, EachDrawOfASetUpIsANewSeed) {
    SeedsOf list("aaaaaaa bbbbbbb ccccccc ddddddd eeeeeee\n");
    for (unsigned seed = 1; seed <= 20; ++seed) {
        srand(seed);
        std::set<std::string> drawn;
        char out[SEED_BUFFER_SIZE];
        for (long draw = 0; draw < list.seeds.count; ++draw) {
            ASSERT_EQ(pickSeedWord(&list.seeds, draw, out), 1);
            ASSERT_EQ(strlen(out), 8u);
            EXPECT_EQ(out[SEED_LETTERS], ' ');
            drawn.insert(out);
        }
        EXPECT_EQ(drawn.size(), 5u);
        EXPECT_EQ(pickSeedWord(&list.seeds, list.seeds.count, out), 0);
    }
}

// Every seed is as likely as any other, whatever stands around it in the
// file: a seed after a long run of short words once took most draws.
TEST(PickSeedWord, EverySeedIsEquallyLikely) {
    std::string content;
    for (int i = 0; i < 2000; ++i) content += "ab ";
    content += "aaaaaaa bbbbbbb\n";
    for (int i = 0; i < 50; ++i) content += "cd ";
    content += "ccccccc ddddddd";
    SeedsOf list(content);
    constexpr int DRAWS = 8000;
    srand(11);
    std::map<std::string, int> times;
    char out[SEED_BUFFER_SIZE];
    for (int draw = 0; draw < DRAWS; ++draw) {
        ASSERT_EQ(pickSeedWord(&list.seeds, 0, out), 1);
        ++times[out];
    }
    ASSERT_EQ(times.size(), 4u);
    // 2,000 expected each; four standard deviations is about 155.
    for (const auto& [seed, count] : times) {
        EXPECT_NEAR(count, DRAWS / 4, 200) << seed;
    }
}

TEST(PickSeedWord, AnEmptyListGivesNone) {
    SeedList seeds;
    char out[SEED_BUFFER_SIZE] = "unset";
    EXPECT_EQ(pickSeedWord(&seeds, 0, out), 0);
    EXPECT_STREQ(out, "unset");
}

}  // namespace
