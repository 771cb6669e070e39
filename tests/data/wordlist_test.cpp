// The shipped word lists: every language directory holds a list that the
// game can play (lower-case a-z words of 3 to 7 letters, one a line, sorted
// bytewise without repeats, LF line ends, seven-letter seeds present) and
// the notice of the list's source beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "support/testutil.h"

namespace {

namespace fs = std::filesystem;

const fs::path I18N = WT_SOURCE_DIR "/data/i18n";
constexpr size_t MIN_LETTERS = 3;
constexpr size_t SEED_LETTERS = 7;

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

}  // namespace
