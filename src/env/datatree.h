// Where the game's data tree (audio/, i18n/, icon.bmp) is. Every data file is
// opened by a path relative to the working directory, so before anything is
// loaded the game settles in the tree it plays from: the working directory
// when it holds one (a source checkout's data/), else the installed tree.
#pragma once

constexpr int DATA_TREE_PATH_SIZE = 4096;
constexpr const char* DATA_TREE_MARKER = "i18n";
// Room for the names of every language of a tree, as listLanguages writes them.
constexpr int LANGUAGE_LIST_SIZE = 512;

// 1 when `directory` holds at least one language: an i18n/<lang>/wordlist.txt
// of any kind (a broken list is the loader's to report). An i18n/ directory
// alone is no data tree: software projects keep their translations in one.
int holdsDataTree(const char* directory);

// "." when the working directory holds a data tree, else the installed tree
// beside the binary (../share/games/wordtanglery from its directory) when
// there is one, else `installedDir` when it holds one, else nullptr.
const char* findDataTree(const char* installedDir);

// Makes the found tree the working directory and traces "data tree <path>";
// stops the game when there is none, naming both places it looked.
void settleDataTree(const char* installedDir);

// Writes the languages under `treeDir`/i18n/ (those with a wordlist.txt),
// sorted and separated by single spaces, into `out` (bounded, always
// terminated). Returns how many there are.
int listLanguages(const char* treeDir, char* out, int outSize);

// After chooseDataDir: when the one command-line argument named no language
// of the tree in the working directory, says so once on standard error with
// the languages there are. The fallback chosen stands.
void noteUnknownLanguage(int argc, char** argv);
