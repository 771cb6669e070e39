#include "anagram/answercount.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct AnswerCountTest : ::testing::Test {
    WordTree tree;
    ~AnswerCountTest() override { wordTreeFree(&tree); }
};

TEST_F(AnswerCountTest, CountsEachWordTheLettersSpellOnce) {
    for (const char* word : {"at", "tea", "eat", "seat", "teats", "tease", "ease", "sett", "tee",
                             "teatsea", "teas", "tsetse", "tat", "stat", "e", "aaa"})
        wordTreeAdd(&tree, word);
    struct Case {
        const char* letters;
        int limit;
        int count;
    };
    const Case cases[] = {
        // tea eat tat seat teas stat sett teats tease teatsea tee ease
        {"teatsea", 100, 12},
        {"teatsea", 5, 6},   // stops once past the limit
        {"teatsea", 12, 12},
        {"seat", 100, 4},    // tea eat seat teas: no repeated letter to spare
        {"aaa", 100, 1},
        {"zzzzzzz", 100, 0},
        {"", 100, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countSubAnagrams(&tree, c.letters, c.limit), c.count)
            << c.letters << " up to " << c.limit;
    }
}

}  // namespace
