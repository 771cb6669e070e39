#include "dict/wordtree.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/datafile.h"
#include "platform/memory.h"
#include "platform/report.h"

int wordTreeAdd(WordTreeNode** root, const char* word) {
    WordTreeNode* node = *root;
    WordTreeNode* last = nullptr;  // the node visited last
    bool lastMatched = false;
    for (const char* letter = word; *letter != '\0';) {
        if (node == nullptr) {
            node = static_cast<WordTreeNode*>(checkedAlloc(sizeof(WordTreeNode)));
            node->ch = *letter;
            if (last == nullptr) {
                *root = node;
            } else if (lastMatched) {
                last->follower = node;
            } else {
                last->alternative = node;
            }
        }
        last = node;
        lastMatched = node->ch == *letter;
        if (lastMatched) {
            node = node->follower;
            ++letter;
        } else {
            node = node->alternative;
        }
    }
    if (last == nullptr) return 0;
    int added = last->endsWord == 0 ? 1 : 0;
    last->endsWord = 1;
    return added;
}

int wordTreeHas(const WordTreeNode* root, const char* word) {
    if (*word == '\0') return 0;
    const WordTreeNode* node = nullptr;
    const WordTreeNode* chain = root;
    for (const char* letter = word; *letter != '\0'; ++letter) {
        node = wordTreeChild(chain, *letter);
        if (node == nullptr) return 0;
        chain = node->follower;
    }
    return node->endsWord;
}

const WordTreeNode* wordTreeChild(const WordTreeNode* chain, char letter) {
    while (chain != nullptr && chain->ch != letter) chain = chain->alternative;
    return chain;
}

void wordTreeFree(WordTreeNode* root) {
    while (root != nullptr) {
        wordTreeFree(root->follower);
        WordTreeNode* alternative = root->alternative;
        free(root);
        root = alternative;
    }
}

int wordTreeLoad(WordTreeNode** root, SeedList* seeds, const char* path) {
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
    char word[WORD_BUFFER_SIZE];
    if (seeds != nullptr) seeds->listBytes = list.size;
    while (fscanf(file, "%63s", word) == 1) {
        if (wordTreeAdd(root, word) == 1 && seeds != nullptr && strlen(word) == SEED_LETTERS)
            seedListAdd(seeds, word);
    }
    fclose(file);
    return 1;
}
