#include "anagram/search.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/memory.h"

long subAnagramLookups = 0;

namespace {

// Every call the game makes holds its head and tail (the seed's seven
// letters and the separator) in arrays of this size; longer strings, which
// only a caller outside the game passes, get heap buffers.
constexpr size_t FIXED_BUFFER_SIZE = 16;

// The separator and three letters: shorter heads are never looked up.
constexpr size_t SHORTEST_LOOKED_UP_HEAD = 4;

// The answers listed, by the hash of their text: a seed that repeats a
// letter spells many words again from other positions, and each of those
// is then known at once, without a walk along the list. Kept at most half
// full; a list that outgrows it (only a seed the game would refuse has so
// many answers) is walked as before.
constexpr size_t KNOWN_SLOTS = 256;
constexpr int MOST_KNOWN = KNOWN_SLOTS / 2;

struct Search {
    AnswerEntry** list;
    const WordTree* tree;
    AnswerEntry* known[KNOWN_SLOTS];  // null for an empty slot
    int knownCount;
    bool allKnown;  // every entry of the list is in `known`
};

size_t knownSlot(const char* text) {
    uint32_t hash = 2166136261u;
    for (const char* letter = text; *letter != '\0'; ++letter)
        hash = (hash ^ static_cast<unsigned char>(*letter)) * 16777619u;
    return hash % KNOWN_SLOTS;
}

// Notes a listed entry; false once the table is as full as it may be.
bool noteKnown(Search* search, AnswerEntry* entry) {
    if (search->knownCount == MOST_KNOWN) return false;
    size_t slot = knownSlot(entry->text);
    while (search->known[slot] != nullptr) slot = (slot + 1) % KNOWN_SLOTS;
    search->known[slot] = entry;
    ++search->knownCount;
    return true;
}

bool isKnown(const Search* search, const char* word) {
    for (size_t slot = knownSlot(word); search->known[slot] != nullptr;
         slot = (slot + 1) % KNOWN_SLOTS) {
        if (strcmp(search->known[slot]->text, word) == 0) return true;
    }
    return false;
}

// answerListAdd, through the table while it holds the whole list.
void addAnswer(Search* search, const char* word) {
    if (!search->allKnown) {
        answerListAdd(search->list, word);
        return;
    }
    if (isKnown(search, word)) return;
    answerListPush(search->list, word);
    search->allKnown = noteKnown(search, *search->list);
}

// `chain` holds the letters that may follow the head's letters in the
// tree (the root's chain for a head of the separator alone), or is null
// when no word begins with them: each look-up is then one step from the
// head's own, never a walk from the root.
void searchFrom(Search* search, const char* head, const char* tail, const WordTreeNode* chain) {
    size_t headLength = strlen(head);
    size_t tailLength = strlen(tail);
    if (tailLength == 0) return;  // no character to move

    size_t size = headLength + tailLength + 1;
    bool onHeap = size > FIXED_BUFFER_SIZE;
    char fixedHead[FIXED_BUFFER_SIZE];
    char fixedTail[FIXED_BUFFER_SIZE];
    char* newHead = onHeap ? static_cast<char*>(checkedAlloc(size)) : fixedHead;
    char* newTail = onHeap ? static_cast<char*>(checkedAlloc(size)) : fixedTail;

    // The tail's last character moves to the end of the head.
    size_t restLength = tailLength - 1;
    memcpy(newHead, head, headLength);
    newHead[headLength] = tail[restLength];
    newHead[headLength + 1] = '\0';
    memcpy(newTail, tail, restLength);
    newTail[restLength] = '\0';

    const WordTreeNode* newChain = wordTreeRoot(search->tree);  // after the separator alone
    if (headLength > 0) {
        const WordTreeNode* node =
            chain != nullptr ? wordTreeChild(search->tree, chain, newHead[headLength]) : nullptr;
        newChain = node != nullptr ? wordTreeFollower(search->tree, node) : nullptr;
        if (headLength + 1 >= SHORTEST_LOOKED_UP_HEAD) {
            const char* candidate = newHead + 1;  // the separator is not part of the word
            ++subAnagramLookups;
            if (node != nullptr && node->endsWord != 0) addAnswer(search, candidate);
        }
    }

    // Each rotation ends in a different character, so each recursive call
    // moves a different letter of the rest into the head.
    for (size_t rotation = 0; rotation < restLength; ++rotation) {
        if (rotation > 0) rotateLeft(newTail);
        searchFrom(search, newHead, newTail, newChain);
    }

    if (onHeap) {
        free(newHead);
        free(newTail);
    }
}

}  // namespace

void findSubAnagrams(AnswerEntry** list, const WordTree* tree, const char* head, const char* tail) {
    Search search{list, tree, {}, 0, true};
    for (AnswerEntry* entry = *list; entry != nullptr && search.allKnown; entry = entry->next)
        search.allKnown = noteKnown(&search, entry);
    // A head the caller gives is walked once: the separator, then letters.
    const WordTreeNode* chain = wordTreeRoot(tree);
    if (*head != '\0') {
        for (const char* letter = head + 1; *letter != '\0' && chain != nullptr; ++letter) {
            const WordTreeNode* node = wordTreeChild(tree, chain, *letter);
            chain = node != nullptr ? wordTreeFollower(tree, node) : nullptr;
        }
    }
    searchFrom(&search, head, tail, chain);
}

char* rotateLeft(char* text) {
    size_t length = strlen(text);
    if (length > 1) {
        char first = text[0];
        memmove(text, text + 1, length - 1);
        text[length - 1] = first;
    }
    return text;
}
