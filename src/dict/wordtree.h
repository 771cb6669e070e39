// The dictionary as a letter tree: each node holds one letter, a link to
// another letter at the same position and a link to the next position. The
// tree owns all its nodes; main owns the root.
#pragma once

#include <cstdint>

#include "dict/seedlist.h"

constexpr int WORD_BUFFER_SIZE = 64;  // a word list token is at most 63 bytes
// The largest word list the game reads. Every real word of 3 to 7 letters
// of an inflected language, a few million, stays well below it; the file is
// streamed, so memory is the tree's (one node per distinct prefix).
constexpr long WORD_LIST_MAX_BYTES = 32L * 1024 * 1024;

struct WordTreeNode {
    char ch;
    int32_t endsWord;
    WordTreeNode* alternative;
    WordTreeNode* follower;
};

// Adds a word of at least one letter; *root is set when the tree was empty.
// 1 when the word was new to the tree, 0 when it held it already.
int wordTreeAdd(WordTreeNode** root, const char* word);

// 1 when `word` is a word of the tree; 0 for an empty string or tree.
int wordTreeHas(const WordTreeNode* root, const char* word);

// The node of `letter` among `chain` and its alternatives (the letters that
// may stand at one position), or null: one step of a walk down the tree,
// from the root for a word's first letter, then from each found node's
// follower.
const WordTreeNode* wordTreeChild(const WordTreeNode* chain, char letter);

// Frees every node. Recurses only through followers, so the depth is the
// longest word, whatever the size of the list.
void wordTreeFree(WordTreeNode* root);

// Adds every white-space separated token (63 bytes at most each) of the
// file, after a UTF-8 byte-order mark if it starts with one, and appends to
// `seeds`, when given, each seven-byte token new to the tree; sets its
// listBytes to the file's size. 1 when it was opened and read, 0 when it
// cannot be opened or is no regular file (reported with the reason, for the
// caller stops the game). A list over WORD_LIST_MAX_BYTES stops the game
// with a message naming the bound: it is there, only too large.
int wordTreeLoad(WordTreeNode** root, SeedList* seeds, const char* path);
