// The dictionary as a letter tree: each node holds one letter, a link to
// another letter at the same position and a link to the next position. The
// tree owns all its nodes; main owns the root.
#pragma once

#include <cstdint>

constexpr int WORD_BUFFER_SIZE = 64;  // a word list token is at most 63 bytes
// A word list larger than this is refused like a missing one: ten times the
// largest list we ship, while the tree it builds stays a few tens of MB.
constexpr long WORD_LIST_MAX_BYTES = 2L * 1024 * 1024;

struct WordTreeNode {
    char ch;
    int32_t endsWord;
    WordTreeNode* alternative;
    WordTreeNode* follower;
};

// Adds a word of at least one letter; *root is set when the tree was empty.
void wordTreeAdd(WordTreeNode** root, const char* word);

// 1 when `word` is a word of the tree; 0 for an empty string or tree.
int wordTreeHas(const WordTreeNode* root, const char* word);

// Frees every node. Recurses only through followers, so the depth is the
// longest word, whatever the size of the list.
void wordTreeFree(WordTreeNode* root);

// Adds every white-space separated token (63 bytes at most each) of the
// file, after a UTF-8 byte-order mark if it starts with one. 1 when it was
// opened and read, 0 when it cannot be opened or is no regular file of at
// most WORD_LIST_MAX_BYTES (the reason goes to the trace).
int wordTreeLoad(WordTreeNode** root, const char* path);
