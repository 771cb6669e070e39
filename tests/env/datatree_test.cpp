/*
 * Checks how the game finds the directory that holds its i18n/ tree and which languages it lists
 * there. findDataTree prefers the working directory, then takes the installed path it is given,
 * and returns null if neither has a language with a word list. The tests build small trees in
 * temporary directories and change into one of them, since the working directory is part of the
 * search.
 */
#include "env/datatree.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/testutil.h"

namespace {

namespace fs = std::filesystem;

TEST(DataTreeTest, WorkingDirectoryFirstThenInstalledTreeThenNone) {
    TempDir here, installed;
    ScopedChdir inside(here.path);
    EXPECT_EQ(findDataTree(installed.path.c_str()), nullptr);
    EXPECT_EQ(findDataTree(""), nullptr);

    writeFile(installed / "i18n/en_GB/wordlist.txt", "cat\n");
    // The working directory is still empty, so the installed path comes back as it was given.
    EXPECT_STREQ(findDataTree(installed.path.c_str()), installed.path.c_str());

    // A file named i18n is not a data tree.
    writeFile(here / "i18n", "");
    EXPECT_STREQ(findDataTree(installed.path.c_str()), installed.path.c_str());
    // The plain file must go first, or the directory i18n/ could not be made in its place.
    unlink((here / "i18n").c_str());

    writeFile(here / "i18n/de/wordlist.txt", "katze\n");
    // The installed tree is still valid, so this shows which of the two takes precedence.
    EXPECT_STREQ(findDataTree(installed.path.c_str()), ".");
}

// Software projects keep translations in an i18n/ of their own: only a
// language with its word list makes the working directory the game's tree.
TEST(DataTreeTest, WorkingDirectoryCountsOnlyWithAWordListUnderI18n) {
    struct Case {
        const char* what;
        std::function<void(const TempDir&)> build;
        bool tree;
    };
    // Only the presence of the name wordlist.txt counts, not its type, so a directory of that name
    // makes a tree too.
    const Case cases[] = {
        {"empty i18n/", [](const TempDir& d) { fs::create_directories(d / "i18n"); }, false},
        {"translations", [](const TempDir& d) { writeFile(d / "i18n/de.po", "msgid \"\"\n"); },
         false},
        {"a language without its list",
         [](const TempDir& d) { writeFile(d / "i18n/de/config.ini", ""); }, false},
        // Its loader then says what is wrong with it.
        {"a directory as the list",
         [](const TempDir& d) { fs::create_directories(d / "i18n/de/wordlist.txt"); }, true},
        {"a language", [](const TempDir& d) { writeFile(d / "i18n/de/wordlist.txt", "katze\n"); },
         true},
    };
    // Valid in each case, so a rejected working directory must lead to this path and not to null.
    TempDir installed;
    writeFile(installed / "i18n/en_GB/wordlist.txt", "cat\n");
    for (const Case& c : cases) {
        TempDir here;
        c.build(here);
        // Declared after here, so the test leaves the directory before it is removed.
        ScopedChdir inside(here.path);
        EXPECT_EQ(holdsDataTree("."), c.tree ? 1 : 0) << c.what;
        EXPECT_STREQ(findDataTree(installed.path.c_str()), c.tree ? "." : installed.path.c_str())
            << c.what;
    }
}

TEST(DataTreeTest, ListsLanguagesWithAWordListSorted) {
    TempDir tree;
    writeFile(tree / "i18n/it/wordlist.txt", "gatto\n");
    writeFile(tree / "i18n/de/wordlist.txt", "katze\n");
    writeFile(tree / "i18n/en_GB/wordlist.txt", "cat\n");
    writeFile(tree / "i18n/empty/config.ini", "");
    char out[64];
    EXPECT_EQ(listLanguages(tree.path.c_str(), out, sizeof out), 3);
    EXPECT_STREQ(out, "de en_GB it");

    // A short buffer cuts the list but stays terminated.
    char tiny[5];
    // Five bytes hold "de e" and the terminator. The result is still 3, the number of languages
    // found and not of those that fit.
    EXPECT_EQ(listLanguages(tree.path.c_str(), tiny, sizeof tiny), 3);
    EXPECT_STREQ(tiny, "de e");

    TempDir none;
    // out still holds the earlier list, so the empty text below shows that it was overwritten.
    EXPECT_EQ(listLanguages(none.path.c_str(), out, sizeof out), 0);
    EXPECT_STREQ(out, "");
}

}  // namespace
