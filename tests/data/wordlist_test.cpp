// The shipped word lists: every language directory holds a list that the
// game can play (lower-case a-z words of 3 to 7 letters, one a line, sorted
// bytewise without repeats, LF line ends, seven-letter seeds present) and
// the notice of the list's source beside it; no word of its language's
// blocklist; and most of its seeds give a game (6 to 77 answers).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "support/testutil.h"

namespace {

namespace fs = std::filesystem;

const fs::path I18N = WT_SOURCE_DIR "/data/i18n";
const fs::path BLOCKLISTS = WT_SOURCE_DIR "/tools/wordlists";
constexpr size_t MIN_LETTERS = 3;
constexpr size_t SEED_LETTERS = 7;
// The game draws again when a seed gives fewer or more answers; a list
// where many seeds fail makes the start of a game slow.
constexpr int MIN_ANSWERS = 6;
constexpr int MAX_ANSWERS = 77;
constexpr double MIN_ACCEPTED_SHARE = 0.90;

bool playable(const std::string& word) {
    return word.size() >= MIN_LETTERS && word.size() <= SEED_LETTERS &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The first fault of a list, or an empty string.
std::string listFault(const std::string& text) {
    if (text.empty()) return "empty";
    if (text.find('\r') != std::string::npos) return "carriage return";
    if (text.back() != '\n') return "no line feed after the last word";
    std::istringstream lines(text);
    std::string previous;
    bool hasSeed = false;
    int number = 0;
    for (std::string word; std::getline(lines, word);) {
        ++number;
        const std::string where = "line " + std::to_string(number) + " \"" + word + "\": ";
        if (!playable(word)) return where + "not 3 to 7 letters a-z";
        if (number > 1 && word <= previous) return where + "not after \"" + previous + "\"";
        hasSeed = hasSeed || word.size() == SEED_LETTERS;
        previous = word;
    }
    return hasSeed ? "" : "no seven-letter word";
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> found;
    for (std::string word; stream >> word;) found.push_back(word);
    return found;
}

// The words of a blocklist file: one a line, '#' starts a comment. A line
// "forms: e en t" names endings, and an entry "stem+" stands for the stem
// with each of them (not for the bare stem).
std::set<std::string> blocklistWords(const std::string& text) {
    std::istringstream lines(text);
    std::set<std::string> found, stems;
    std::vector<std::string> endings;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream entry(line.substr(0, line.find('#')));
        std::string w;
        if (!(entry >> w)) continue;
        if (w == "forms:") {
            for (std::string ending; entry >> ending;) endings.push_back(ending);
        } else if (w.back() == '+') {
            stems.insert(w.substr(0, w.size() - 1));
        } else {
            found.insert(w);
        }
    }
    for (const std::string& stem : stems)
        for (const std::string& ending : endings) found.insert(stem + ending);
    return found;
}

// The language of a list directory: "en" for "en_GB", "de" for "de".
std::string language(const std::string& directory) {
    return directory.substr(0, directory.find('_'));
}

// A word's letters in sorted order, packed as base-27 digits (1 to 26 for
// a to z), so that anagrams share one key; seven letters fit in 64 bits.
uint64_t letterKey(std::string word) {
    std::sort(word.begin(), word.end());
    uint64_t key = 0;
    for (char c : word) key = key * 27 + static_cast<uint64_t>(c - 'a' + 1);
    return key;
}

// Adds up the words of every sub-multiset of `letters` (sorted) from
// position `from` on, onto the packed key of the letters chosen so far;
// each distinct letter is taken 0 to n times, so no key comes twice.
int countAnswers(const std::unordered_map<uint64_t, int>& byLetters, const std::string& letters,
                 size_t from, uint64_t key, size_t chosen) {
    if (from == letters.size()) {
        if (chosen < MIN_LETTERS) return 0;
        const auto found = byLetters.find(key);
        return found == byLetters.end() ? 0 : found->second;
    }
    size_t next = from;
    while (next < letters.size() && letters[next] == letters[from]) ++next;
    int answers = 0;
    for (size_t taken = 0; taken <= next - from; ++taken) {
        answers += countAnswers(byLetters, letters, next, key, chosen + taken);
        key = key * 27 + static_cast<uint64_t>(letters[from] - 'a' + 1);
    }
    return answers;
}

// The number of answers of each seven-letter word of the list: the words of
// 3 to 7 letters spelt from the seed's letters, each letter used once.
std::vector<int> answerCounts(const std::vector<std::string>& list) {
    std::unordered_map<uint64_t, int> byLetters;
    for (const std::string& word : list)
        if (word.size() >= MIN_LETTERS && word.size() <= SEED_LETTERS) ++byLetters[letterKey(word)];
    std::vector<int> counts;
    for (const std::string& seed : list) {
        if (seed.size() != SEED_LETTERS) continue;
        std::string letters = seed;
        std::sort(letters.begin(), letters.end());
        counts.push_back(countAnswers(byLetters, letters, 0, 0, 0));
    }
    return counts;
}

double acceptedShare(const std::vector<int>& counts) {
    if (counts.empty()) return 0;
    const auto accepted = std::count_if(counts.begin(), counts.end(),
                                        [](int n) { return n >= MIN_ANSWERS && n <= MAX_ANSWERS; });
    return static_cast<double>(accepted) / counts.size();
}

TEST(WordLists, EveryLanguageShipsAPlayableListWithItsNotice) {
    int languages = 0;
    for (const auto& entry : fs::directory_iterator(I18N)) {
        if (!entry.is_directory()) continue;
        ++languages;
        const fs::path dir = entry.path();
        SCOPED_TRACE(dir.filename().string());
        const fs::path list = dir / "wordlist.txt";
        ASSERT_TRUE(fs::is_regular_file(list));
        EXPECT_EQ(listFault(readFile(list.string())), "");
        const fs::path notice = dir / "COPYING.wordlist";
        EXPECT_TRUE(fs::is_regular_file(notice) && fs::file_size(notice) > 0);
    }
    EXPECT_GT(languages, 0);
}

// The checker itself, on small lists with one fault each.
TEST(WordLists, CheckerFindsEachFault) {
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"cat\nstaring\n", ""},
        {"", "empty"},
        {"cat\r\nstaring\r\n", "carriage return"},
        {"cat\nstaring", "no line feed after the last word"},
        {"cat\nCats\nstaring\n", "line 2 \"Cats\": not 3 to 7 letters a-z"},
        {"at\nstaring\n", "line 1 \"at\": not 3 to 7 letters a-z"},
        {"cat\nstarings\n", "line 2 \"starings\": not 3 to 7 letters a-z"},
        {"cat\n\nstaring\n", "line 2 \"\": not 3 to 7 letters a-z"},
        {"cat\ncat\nstaring\n", "line 2 \"cat\": not after \"cat\""},
        {"dog\ncat\nstaring\n", "line 2 \"cat\": not after \"dog\""},
        {"cat\ndog\n", "no seven-letter word"},
    };
    for (const auto& c : cases) EXPECT_EQ(listFault(c.text), c.fault) << c.text;
}

TEST(WordLists, NoListHoldsAWordOfItsBlocklist) {
    for (const auto& entry : fs::directory_iterator(I18N)) {
        if (!entry.is_directory()) continue;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const fs::path blocklist = BLOCKLISTS / ("blocklist-" + language(name) + ".txt");
        ASSERT_TRUE(fs::is_regular_file(blocklist)) << blocklist;
        const std::set<std::string> blocked = blocklistWords(readFile(blocklist.string()));
        EXPECT_FALSE(blocked.empty());
        for (const std::string& word : words(readFile((entry.path() / "wordlist.txt").string())))
            EXPECT_EQ(blocked.count(word), 0u) << word;
    }
}

TEST(WordLists, MostSeedsOfEveryListGiveAGame) {
    for (const auto& entry : fs::directory_iterator(I18N)) {
        if (!entry.is_directory()) continue;
        SCOPED_TRACE(entry.path().filename().string());
        const auto counts = answerCounts(words(readFile((entry.path() / "wordlist.txt").string())));
        EXPECT_GE(acceptedShare(counts), MIN_ACCEPTED_SHARE);
    }
}

// The counters themselves, on small lists.
TEST(WordLists, CountersReadBlocklistsAndAnswers) {
    EXPECT_EQ(blocklistWords("# heading\nfoo\n\n  bar  # why\n#baz\n"),
              (std::set<std::string>{"bar", "foo"}));
    // A stem stands for its forms wherever the endings line stands.
    EXPECT_EQ(blocklistWords("furz+ # every form\nfurz\nforms: e t\n"),
              (std::set<std::string>{"furz", "furze", "furzt"}));
    EXPECT_EQ(language("en_GB"), "en");
    EXPECT_EQ(language("de"), "de");
    // "ratings" and "staring" spell gin, grain, rat, rating, star, tsar and both
    // of themselves; "tart" needs a second t, "at" is too short. "gnawing"
    // spells gin and itself.
    const std::vector<std::string> list = {"at",      "gin",  "grain", "rat",  "rating", "ratings",
                                           "staring", "star", "tart",  "tsar", "gnawing"};
    EXPECT_EQ(answerCounts(list), (std::vector<int>{8, 8, 2}));
    EXPECT_DOUBLE_EQ(acceptedShare({6, 77, 5, 78}), 0.5);
    EXPECT_DOUBLE_EQ(acceptedShare({}), 0);
}

}  // namespace
