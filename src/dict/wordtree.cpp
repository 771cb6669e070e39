/*
 * Builds the letter tree from a word list and tells whether it holds a given word. The loader
 * passes each token to the add, which follows existing links and appends a node where they run
 * out; a token new to the tree and of seed length also goes to the seed list. Links are indices,
 * so a block may move as it grows, but a node pointer must not be kept across an append.
 */
#include "dict/wordtree.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/datafile.h"
#include "platform/memory.h"
#include "platform/report.h"

namespace {

// The walk's "no node", apart from the links' 0, which is the root's.
constexpr uint32_t NO_NODE = UINT32_MAX;
constexpr uint32_t FIRST_CAPACITY = 1024;

// A fresh node for `letter` at the end of `block`, which doubles when full
// (realloc moves a big block by remapping its pages, not by copying); its
// index in the block.
uint32_t newNode(WordTreeBlock* block, char letter) {
    if (block->count == block->capacity) {
        if (block->capacity == WORD_TREE_MOST_NODES) {
            fatalError("the word tree is full: it holds at most %u letters", WORD_TREE_MOST_NODES);
        }
        // Sixteen doublings of 1024 give 67,108,864, exactly the limit of 2^26, so the cap below
        // acts only with a different first capacity.
        uint32_t capacity = block->capacity == 0 ? FIRST_CAPACITY : block->capacity * 2;
        if (capacity > WORD_TREE_MOST_NODES) capacity = WORD_TREE_MOST_NODES;
        block->nodes = static_cast<WordTreeNode*>(
            checkedRealloc(block->nodes, sizeof(WordTreeNode) * capacity));
        block->capacity = capacity;
    }
    uint32_t index = block->count++;
    // Memory gained by realloc is uninitialised; the zeroed links say that nothing is attached
    // yet.
    block->nodes[index] = WordTreeNode{};
    block->nodes[index].ch = static_cast<unsigned char>(letter);
    return index;
}

// The link to a fresh node for the letter at `position` (0 for the first).
uint32_t newLink(WordTree* tree, char letter, long position) {
    if (position < WORD_TREE_SHALLOW_LETTERS) return newNode(&tree->shallow, letter);
    // The top bit keeps even index 0 of the deep block from reading as link 0, which means no
    // link.
    return newNode(&tree->deep, letter) | WORD_TREE_DEEP_LINK;
}

WordTreeNode* nodeOf(WordTree* tree, uint32_t link) {
    return const_cast<WordTreeNode*>(wordTreeNode(tree, link));
}

}  // namespace

int wordTreeAdd(WordTree* tree, const char* word) {
    uint32_t node = tree->shallow.count > 0 ? 0 : NO_NODE;
    uint32_t last = NO_NODE;  // the node visited last
    bool lastMatched = false;
    for (const char* letter = word; *letter != '\0';) {
        if (node == NO_NODE) {
            // May move a block: only links are kept across it.
            node = newLink(tree, *letter, letter - word);
            if (last != NO_NODE) {
                // With "cat" in the tree, adding "car" stops at t without a match, so r becomes
                // t's alternative; adding "cats" matches t, so s becomes its follower.
                if (lastMatched) {
                    nodeOf(tree, last)->follower = node;
                } else {
                    nodeOf(tree, last)->alternative = node;
                }
            }
        }
        last = node;
        const WordTreeNode* visited = nodeOf(tree, node);
        lastMatched = visited->ch == static_cast<unsigned char>(*letter);
        uint32_t next = lastMatched ? visited->follower : visited->alternative;
        node = next != 0 ? next : NO_NODE;
        if (lastMatched) ++letter;
    }
    // A non-empty word leaves the loop right after a match, so `last` is the node of its final
    // letter. Adding "cat" after "cats" creates no node yet returns 1, because the flag alone
    // decides what is new.
    if (last == NO_NODE) return 0;
    WordTreeNode* ending = nodeOf(tree, last);
    int added = ending->endsWord == 0 ? 1 : 0;
    ending->endsWord = 1;
    return added;
}

int wordTreeHas(const WordTree* tree, const char* word) {
    if (*word == '\0') return 0;
    const WordTreeNode* node = nullptr;
    const WordTreeNode* chain = wordTreeRoot(tree);
    for (const char* letter = word; *letter != '\0'; ++letter) {
        node = wordTreeChild(tree, chain, *letter);
        if (node == nullptr) return 0;
        // Null when no letter follows, which ends the next step at once: "cats" is not found in a
        // tree holding only "cat".
        chain = wordTreeFollower(tree, node);
    }
    return node->endsWord;
}

void wordTreeFree(WordTree* tree) {
    free(tree->shallow.nodes);
    free(tree->deep.nodes);
    *tree = WordTree{};
}

int wordTreeLoad(WordTree* tree, SeedList* seeds, const char* path) {
    auto started = std::chrono::steady_clock::now();
    DataFile list = openDataFile(path, WORD_LIST_MAX_BYTES);
    if (list.problem == DATA_FILE_TOO_LARGE) {
        fatalError("word list file %s is too large: the game reads at most %ld bytes (%ld MiB)",
                   path, WORD_LIST_MAX_BYTES, WORD_LIST_MAX_BYTES / (1024 * 1024));
    }
    if (list.file == nullptr) {
        reportError("word list %s: %s", path, list.problem);
        return 0;
    }
    FILE* file = list.file;
    skipByteOrderMark(file);
    if (seeds != nullptr) seeds->listBytes = list.size;
    char word[WORD_BUFFER_SIZE];
    long words = 0;
    // A longer run is cut: 70 bytes give one token of 63 and one of 7, and the second can become a
    // seed.
    while (fscanf(file, "%63s", word) == 1) {
        ++words;
        // The add stands first in the condition so that every token enters the tree, whatever its
        // length and even without a seed list.
        if (wordTreeAdd(tree, word) == 1 && seeds != nullptr && strlen(word) == SEED_LETTERS)
            seedListAdd(seeds, word);
    }
    fclose(file);
    auto took = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    traceLog("word list %s loaded in %.1f ms: %ld words, %u letters in the tree, %ld seeds", path,
             took.count() / 1000.0, words, wordTreeSize(tree),
             seeds != nullptr ? seeds->count : 0L);
    return 1;
}
