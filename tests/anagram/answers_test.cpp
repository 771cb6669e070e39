/*
 * Tests the linked answer list through adding, counting, sorting, revealing and freeing. The
 * fixture's list pointer starts null, grows through add and is freed after the test. New words go
 * to the front, so until a sort the expected order is the reverse of the order of adding.
 */
#include "anagram/answers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/answers.h"

namespace {

// Owns a list for one test and frees it on every path.
struct AnswerListTest : ::testing::Test {
    AnswerEntry* list = nullptr;
    // Runs even after a test that has freed the list itself, so answerListFree must accept a
    // pointer to a null list.
    void TearDown() override { answerListFree(&list); }

    void add(const std::vector<std::string>& words) {
        for (const std::string& word : words) answerListAdd(&list, word.c_str());
    }
};

TEST_F(AnswerListTest, AddPushesNewWordsAtTheFrontAndIgnoresRepeats) {
    add({"tea", "eat", "tea", "ate", "eat"});
    EXPECT_EQ(answerTexts(list), (std::vector<std::string>{"ate", "eat", "tea"}));
    EXPECT_EQ(answerListCount(list), 3);
    for (const AnswerEntry* entry = list; entry != nullptr; entry = entry->next) {
        EXPECT_EQ(entry->letters, 3);
        EXPECT_EQ(entry->revealed, 0);
        EXPECT_EQ(entry->byPlayer, 0);
    }
}

TEST_F(AnswerListTest, AddKeepsItsOwnCopyOfTheWord) {
    char word[] = "seat";
    answerListAdd(&list, word);
    // The caller's buffer now reads "meat"; an entry that had kept the pointer would change with
    // it.
    word[0] = 'm';
    EXPECT_EQ(answerTexts(list), (std::vector<std::string>{"seat"}));
}

TEST_F(AnswerListTest, WordsDifferingInCaseAreTwoEntries) {
    // Only the last "tea" matches an earlier word byte for byte, so four adds leave three entries.
    add({"tea", "Tea", "TEA", "tea"});
    EXPECT_EQ(answerListCount(list), 3);
}

TEST_F(AnswerListTest, SortOrdersByLengthThenBytes) {
    struct Case {
        std::vector<std::string> added;
        std::vector<std::string> sorted;
    };
    const Case cases[] = {
        {{"tea", "seat", "eat", "ate"}, {"ate", "eat", "tea", "seat"}},
        {{"seven", "ate", "sevens", "tease", "eats"}, {"ate", "eats", "seven", "tease", "sevens"}},
        // Bytes compare unsigned: upper case before lower, above 127 last.
        {{"\xe9t\xe9", "zoo", "Zoo", "\xe9te"}, {"Zoo", "zoo", "\xe9te", "\xe9t\xe9"}},
        {{"one"}, {"one"}},
    };
    for (const Case& c : cases) {
        // Without this, the previous case's words would mix with this one's.
        answerListFree(&list);
        add(c.added);
        // In the second case this entry holds "eats" before the sort and "ate" after it at the
        // same address, so the sort has to move contents between entries.
        AnswerEntry* head = list;
        answerListSort(&list);
        EXPECT_EQ(list, head) << "the head entry stays in place";
        EXPECT_EQ(answerTexts(list), c.sorted);
        for (const AnswerEntry* entry = list; entry != nullptr; entry = entry->next) {
            // The letter count must travel with its text when contents move.
            EXPECT_EQ(entry->letters, static_cast<int32_t>(std::string(entry->text).size()))
                << entry->text;
        }
    }
}

TEST_F(AnswerListTest, EmptyListCountsZeroAndStaysEmpty) {
    EXPECT_EQ(answerListCount(list), 0);
    answerListSort(&list);
    answerListRevealAll(list);
    answerListFree(&list);
    EXPECT_EQ(list, nullptr);
}

TEST_F(AnswerListTest, FreeEmptiesTheList) {
    add({"ate", "eat"});
    answerListFree(&list);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(answerListCount(list), 0);
}

TEST_F(AnswerListTest, RevealAllKeepsWhoFoundEachWord) {
    add({"tea", "eat", "ate"});
    // Added last, "ate" is the head, which puts "eat" second.
    list->next->revealed = 1;  // "eat", found by the player
    list->next->byPlayer = 1;
    answerListRevealAll(list);
    std::vector<int> revealed;
    std::vector<int> byPlayer;
    for (const AnswerEntry* entry = list; entry != nullptr; entry = entry->next) {
        revealed.push_back(entry->revealed);
        byPlayer.push_back(entry->byPlayer);
    }
    EXPECT_EQ(revealed, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(byPlayer, (std::vector<int>{0, 1, 0}));
}

}  // namespace
