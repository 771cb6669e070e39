#include "anagram/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "anagram/answercount.h"
#include "support/answers.h"
#include "support/testutil.h"

namespace {

constexpr long LOOKUPS_PER_SEED = 13650;  // 210 + 840 + 2,520 + 5,040 + 5,040

// A word tree and an answer list, both freed after each test.
struct SearchTest : ::testing::Test {
    WordTree tree;
    AnswerEntry* list = nullptr;
    void TearDown() override {
        answerListFree(&list);
        wordTreeFree(&tree);
    }

    void addWords(const std::vector<std::string>& words) {
        for (const std::string& word : words) wordTreeAdd(&tree, word.c_str());
    }
    // Runs a top-level search and returns the look-ups it made.
    long search(const char* seedWithSeparator) {
        long before = subAnagramLookups;
        findSubAnagrams(&list, &tree, "", seedWithSeparator);
        return subAnagramLookups - before;
    }
    std::vector<std::string> sortedTexts() {
        answerListSort(&list);
        return answerTexts(list);
    }
};

TEST_F(SearchTest, EveryOrderedChoiceOfThreeToSevenLettersIsLookedUpOnce) {
    addWords({"abc"});
    for (const char* seed : {"abcdefg ", "aabbcde ", "zzzzzzz "}) {
        EXPECT_EQ(search(seed), LOOKUPS_PER_SEED) << seed;
    }
}

TEST_F(SearchTest, FindsWordsSpeltWithTheSeedsLettersAtMostAsOftenAsItHoldsThem) {
    addWords({"at", "i", "tea", "seat", "eats", "teats", "tease", "seating", "gin", "sting",
              "zebra", "ease", "tin", "tins", "sat", "seatings"});
    search("seating ");
    EXPECT_EQ(sortedTexts(), (std::vector<std::string>{"gin", "sat", "tea", "tin", "eats", "seat",
                                                       "tins", "sting", "seating"}));
}

TEST_F(SearchTest, RepeatedSeedLettersAllowRepeatsInWordsAndListEachOnce) {
    addWords({"at", "tea", "seat", "eats", "teats", "tease", "ease", "teatsea", "sett"});
    EXPECT_EQ(search("teaseat "), LOOKUPS_PER_SEED);
    EXPECT_EQ(sortedTexts(), (std::vector<std::string>{"tea", "ease", "eats", "seat", "sett",
                                                       "tease", "teats", "teatsea"}));
}

// More answers than the search keeps at hand to know its repeats by, and a
// seed that spells each of them from several positions: each is listed
// once, in a first search and after a second.
TEST_F(SearchTest, ManyAnswersOfARepeatingSeedAreEachListedOnce) {
    std::vector<std::string> words;
    for (char a = 'a'; a <= 'f'; ++a)
        for (char b = 'a'; b <= 'f'; ++b)
            for (char c = 'a'; c <= 'f'; ++c) words.push_back({a, b, c});
    addWords(words);
    search("abcdefa ");
    // 120 of three different letters and 15 with two a's.
    std::vector<std::string> expected;
    for (const std::string& word : words) {
        std::string seed = "abcdefa";
        bool fits = true;
        for (char letter : word) {
            size_t at = seed.find(letter);
            if (at == std::string::npos)
                fits = false;
            else
                seed.erase(at, 1);
        }
        if (fits) expected.push_back(word);
    }
    ASSERT_EQ(expected.size(), 135u);
    std::vector<std::string> listed = sortedTexts();
    EXPECT_EQ(listed, expected);
    search("abcdefa ");
    EXPECT_EQ(sortedTexts(), expected);
}

TEST_F(SearchTest, AnswersArriveInTheOrderOfTheEnumeration) {
    addWords({"abc", "acb", "bac", "bca", "cab", "cba"});
    search("abc ");
    // Pushed at the front as found: cba, cab, acb, abc, bac, bca.
    EXPECT_EQ(answerTexts(list),
              (std::vector<std::string>{"bca", "bac", "abc", "acb", "cab", "cba"}));
}

TEST_F(SearchTest, ShortTailsLookNothingUp) {
    addWords({"ab", "ba", "a"});
    for (const char* tail : {" ", "a ", "ab "}) {
        EXPECT_EQ(search(tail), 0) << '"' << tail << '"';
    }
    EXPECT_EQ(list, nullptr);
}

TEST_F(SearchTest, ASecondSearchAddsNothing) {
    addWords({"tea", "eat", "ate", "seat"});
    search("seating ");
    std::vector<std::string> first = answerTexts(list);
    search("seating ");
    EXPECT_EQ(answerTexts(list), first);
    EXPECT_EQ(answerListCount(list), 4);
}

TEST_F(SearchTest, LeavesTheCallersStringsAlone) {
    addWords({"abc"});
    char head[] = " x";
    char tail[] = "abc";
    findSubAnagrams(&list, &tree, head, tail);
    EXPECT_STREQ(head, " x");
    EXPECT_STREQ(tail, "abc");
}

// Strings longer than any seed the game draws take another path for their
// buffers; the search itself is the same.
TEST_F(SearchTest, LongHeadAndTailAreSearchedLikeShortOnes) {
    addWords({"abcdefghijklmnop", "abcdefghijklmnpo"});
    long before = subAnagramLookups;
    findSubAnagrams(&list, &tree, " abcdefghijklmn", "op");
    // The head takes the tail's last letter first, then the one left over.
    EXPECT_EQ(subAnagramLookups - before, 2);
    EXPECT_EQ(answerTexts(list), (std::vector<std::string>{"abcdefghijklmnpo"}));
}

TEST(RotateLeft, MovesTheFirstCharacterToTheEnd) {
    struct Case {
        const char* text;
        const char* rotated;
    };
    const Case cases[] = {
        {"abc", "bca"}, {"ab", "ba"}, {"a", "a"}, {"", ""}, {"seatin ", "eatin s"}};
    for (const Case& c : cases) {
        std::array<char, 16> text{};
        snprintf(text.data(), text.size(), "%s", c.text);
        EXPECT_EQ(rotateLeft(text.data()), text.data());
        EXPECT_STREQ(text.data(), c.rotated);
    }
}

// The search against the shipped English list, checked by brute force: every
// word of 3 to 7 letters whose letter counts fit in the seed's.
struct ListedWord {
    std::string text;
    std::array<unsigned char, 256> counts{};
    uint64_t present = 0;  // one bit per byte value modulo 64: a quick first test
};

ListedWord countLetters(const std::string& text) {
    ListedWord word{text, {}, 0};
    for (unsigned char letter : text) {
        ++word.counts[letter];
        word.present |= uint64_t{1} << (letter % 64);
    }
    return word;
}

bool fitsIn(const ListedWord& word, const ListedWord& seed) {
    if ((word.present & ~seed.present) != 0) return false;
    for (unsigned char letter : word.text) {
        if (word.counts[letter] > seed.counts[letter]) return false;
    }
    return true;
}

bool lengthThenBytes(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;  // std::string compares chars as unsigned (char_traits<char>)
}

// About a thousand seeds, every n-th seven-letter word of the list: all
// 7,300 take 40 s under the sanitizers and find nothing more. The answer
// count that judges a seed is checked against the same answers.
TEST_F(SearchTest, ShippedListMatchesBruteForceForSampledSevenLetterWords) {
    const std::string path = sourcePath("data/i18n/en_GB/wordlist.txt");
    ASSERT_EQ(wordTreeLoad(&tree, nullptr, path.c_str()), 1) << path;

    std::vector<ListedWord> candidates;
    std::vector<std::string> seeds;
    FILE* file = fopen(path.c_str(), "r");
    ASSERT_NE(file, nullptr);
    char token[WORD_BUFFER_SIZE];
    while (fscanf(file, "%63s", token) == 1) {
        size_t length = strlen(token);
        if (length >= 3 && length <= 7) candidates.push_back(countLetters(token));
        if (length == 7) seeds.push_back(token);
    }
    fclose(file);
    ASSERT_GE(seeds.size(), 500u);
    const size_t stride = std::max<size_t>(1, seeds.size() / 1000);

    for (size_t index = 0; index < seeds.size(); index += stride) {
        const std::string& seedWord = seeds[index];
        ListedWord seed = countLetters(seedWord);
        std::vector<std::string> expected;
        for (const ListedWord& word : candidates) {
            if (fitsIn(word, seed)) expected.push_back(word.text);
        }
        std::sort(expected.begin(), expected.end(), lengthThenBytes);
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());

        answerListFree(&list);
        ASSERT_EQ(search((seedWord + " ").c_str()), LOOKUPS_PER_SEED) << seedWord;
        ASSERT_EQ(sortedTexts(), expected) << seedWord;
        // The set-up's quick judgement agrees, also when it stops early.
        const int found = static_cast<int>(expected.size());
        ASSERT_EQ(countSubAnagrams(&tree, seedWord.c_str(), 1000), found) << seedWord;
        ASSERT_EQ(countSubAnagrams(&tree, seedWord.c_str(), 10), std::min(found, 11)) << seedWord;
    }
}

// A dense list of random words over eight letters, as big lists are: its
// tree fills both blocks of nodes over many growths, and most seeds have
// far more answers than a game takes. Each sampled seed's answers match
// brute force, and the count that judges seeds, which stops past the
// limit, refuses and accepts exactly the seeds the full answers would.
TEST_F(SearchTest, DenseRandomListMatchesBruteForceAndTheCountJudgesAlike) {
    std::mt19937 random(28);  // the engine's output is fixed by the standard
    std::vector<std::string> words;
    for (int i = 0; i < 20000; ++i) {
        std::string word(3 + random() % 5, ' ');
        for (char& letter : word) letter = static_cast<char>('a' + random() % 8);
        words.push_back(word);
    }
    addWords(words);
    ASSERT_GT(tree.deep.count, 4u * 1024) << "the deep block grew several times";
    std::vector<ListedWord> candidates;
    for (const std::string& word : words) candidates.push_back(countLetters(word));

    int refused = 0;
    int accepted = 0;
    for (size_t index = 0; index < words.size() && refused + accepted < 150; ++index) {
        if (words[index].size() != 7) continue;
        const std::string& seedWord = words[index];
        ListedWord seed = countLetters(seedWord);
        std::vector<std::string> expected;
        for (const ListedWord& word : candidates) {
            if (fitsIn(word, seed)) expected.push_back(word.text);
        }
        std::sort(expected.begin(), expected.end(), lengthThenBytes);
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        answerListFree(&list);
        search((seedWord + " ").c_str());
        ASSERT_EQ(sortedTexts(), expected) << seedWord;
        const int found = static_cast<int>(expected.size());
        const int counted = countSubAnagrams(&tree, seedWord.c_str(), 77);
        ASSERT_EQ(counted, std::min(found, 78)) << seedWord;
        ++(found > 77 ? refused : accepted);
    }
    // Both kinds are judged: the sample is not all one way.
    EXPECT_GT(refused, 50);
    EXPECT_GE(accepted, 5);
}

}  // namespace
