// The dictionary as a letter tree: each node holds one letter, a link to
// another letter at the same position and a link to the next position. The
// nodes live in two blocks that grow as words are added, and a link is a
// node's index in its block: a node takes 8 bytes, a walk stays inside two
// allocations, and the whole tree is freed at once. main owns the tree.
#pragma once

#include <cstdint>

#include "dict/seedlist.h"

constexpr int WORD_BUFFER_SIZE = 64;  // a word list token is at most 63 bytes
// The largest word list the game reads. Every real word of 3 to 7 letters
// of an inflected language, a few million, stays well below it; the file is
// streamed, so memory is the tree's (one node per distinct prefix).
constexpr long WORD_LIST_MAX_BYTES = 32L * 1024 * 1024;

// A link is an index into one of the tree's two blocks: the letters of the
// first WORD_TREE_SHALLOW_LETTERS positions, which every walk passes, in
// one small block that stays in the processor's cache; the deeper letters,
// most of a big list, in the other. The top bit of a link says which.
constexpr int WORD_TREE_SHALLOW_LETTERS = 4;
constexpr int WORD_TREE_LINK_BITS = 27;
constexpr uint32_t WORD_TREE_DEEP_LINK = uint32_t{1} << (WORD_TREE_LINK_BITS - 1);
// Each block holds fewer nodes than this; a list within its bound adds at
// most one node per byte, far fewer.
constexpr uint32_t WORD_TREE_MOST_NODES = WORD_TREE_DEEP_LINK;
static_assert(WORD_LIST_MAX_BYTES < WORD_TREE_MOST_NODES, "every list within the bound fits");

struct WordTreeNode {
    uint64_t ch : 8;        // the letter: one byte of the list, read as unsigned
    uint64_t endsWord : 1;  // a word of the list ends with this letter here
    // 0, the root's own link, links nothing: no node links back to the root.
    uint64_t alternative : WORD_TREE_LINK_BITS;  // another letter at this position
    uint64_t follower : WORD_TREE_LINK_BITS;     // the first letter of the next position
};
static_assert(sizeof(WordTreeNode) == 8, "a node packs into one 64-bit word");

// One block of nodes, doubled when full.
struct WordTreeBlock {
    WordTreeNode* nodes = nullptr;
    uint32_t count = 0;  // nodes in use
    uint32_t capacity = 0;
};

struct WordTree {
    WordTreeBlock shallow;  // shallow.nodes[0] is the root, the first word's first letter
    WordTreeBlock deep;
};

// The node a link names; the link is not 0.
inline const WordTreeNode* wordTreeNode(const WordTree* tree, uint32_t link) {
    return (link & WORD_TREE_DEEP_LINK) != 0 ? tree->deep.nodes + (link & ~WORD_TREE_DEEP_LINK)
                                             : tree->shallow.nodes + link;
}

// Nodes in the tree: one per distinct beginning of its words.
inline uint32_t wordTreeSize(const WordTree* tree) {
    return tree->shallow.count + tree->deep.count;
}

// Adds a word of at least one letter. 1 when the word was new to the tree,
// 0 when it held it already (or the word is empty).
int wordTreeAdd(WordTree* tree, const char* word);

// 1 when `word` is a word of the tree; 0 for an empty string, an empty or
// a null tree.
int wordTreeHas(const WordTree* tree, const char* word);

// The first letters of the words: the root and its alternatives; null for
// an empty tree.
inline const WordTreeNode* wordTreeRoot(const WordTree* tree) {
    return tree != nullptr && tree->shallow.count > 0 ? tree->shallow.nodes : nullptr;
}

inline const WordTreeNode* wordTreeAlternative(const WordTree* tree, const WordTreeNode* node) {
    return node->alternative != 0 ? wordTreeNode(tree, node->alternative) : nullptr;
}

// The letters that may follow `node`'s letter, or null when none does.
inline const WordTreeNode* wordTreeFollower(const WordTree* tree, const WordTreeNode* node) {
    return node->follower != 0 ? wordTreeNode(tree, node->follower) : nullptr;
}

// The node of `letter` among `chain` and its alternatives (the letters that
// may stand at one position), or null: one step of a walk down the tree,
// from the root for a word's first letter, then from each found node's
// follower.
inline const WordTreeNode* wordTreeChild(const WordTree* tree, const WordTreeNode* chain,
                                         char letter) {
    const auto wanted = static_cast<unsigned char>(letter);
    while (chain != nullptr && chain->ch != wanted) chain = wordTreeAlternative(tree, chain);
    return chain;
}

// Frees the two blocks, each at once, and empties the tree.
void wordTreeFree(WordTree* tree);

// Adds every white-space separated token (63 bytes at most each) of the
// file, after a UTF-8 byte-order mark if it starts with one, and appends to
// `seeds`, when given, each seven-byte token new to the tree; sets its
// listBytes to the file's size. 1 when it was opened and read, 0 when it
// cannot be opened or is no regular file (reported with the reason, for the
// caller stops the game). A list over WORD_LIST_MAX_BYTES stops the game
// with a message naming the bound: it is there, only too large.
int wordTreeLoad(WordTree* tree, SeedList* seeds, const char* path);
