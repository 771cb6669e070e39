#include "env/datatree.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/testutil.h"

namespace {

TEST(DataTreeTest, WorkingDirectoryFirstThenInstalledTreeThenNone) {
    TempDir here, installed;
    ScopedChdir inside(here.path);
    EXPECT_EQ(findDataTree(installed.path.c_str()), nullptr);
    EXPECT_EQ(findDataTree(""), nullptr);

    writeFile(installed / "i18n/en_GB/wordlist.txt", "cat\n");
    EXPECT_STREQ(findDataTree(installed.path.c_str()), installed.path.c_str());

    // A file named i18n is not a data tree.
    writeFile(here / "i18n", "");
    EXPECT_STREQ(findDataTree(installed.path.c_str()), installed.path.c_str());
    unlink((here / "i18n").c_str());

    writeFile(here / "i18n/de/wordlist.txt", "katze\n");
    EXPECT_STREQ(findDataTree(installed.path.c_str()), ".");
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
    EXPECT_EQ(listLanguages(tree.path.c_str(), tiny, sizeof tiny), 3);
    EXPECT_STREQ(tiny, "de e");

    TempDir none;
    EXPECT_EQ(listLanguages(none.path.c_str(), out, sizeof out), 0);
    EXPECT_STREQ(out, "");
}

}  // namespace
