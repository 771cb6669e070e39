#include "anagram/search.h"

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

}  // namespace

void findSubAnagrams(AnswerEntry** list, const WordTree* tree, const char* head,
                     const char* tail) {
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

    if (headLength + 1 >= SHORTEST_LOOKED_UP_HEAD) {
        const char* candidate = newHead + 1;  // the separator is not part of the word
        ++subAnagramLookups;
        if (wordTreeHas(tree, candidate) != 0) answerListAdd(list, candidate);
    }

    // Each rotation ends in a different character, so each recursive call
    // moves a different letter of the rest into the head.
    for (size_t rotation = 0; rotation < restLength; ++rotation) {
        if (rotation > 0) rotateLeft(newTail);
        findSubAnagrams(list, tree, newHead, newTail);
    }

    if (onHeap) {
        free(newHead);
        free(newTail);
    }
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
