#include "anagram/answers.h"

#include <cstdlib>
#include <cstring>

#include "platform/memory.h"

namespace {

// strcmp orders by the first differing byte read as unsigned char, and a
// proper beginning first: the byte order the answer grid is sorted in.
bool ordersAfter(const AnswerEntry* entry, const AnswerEntry* successor) {
    return strcmp(entry->text, successor->text) > 0;
}

bool longerThan(const AnswerEntry* entry, const AnswerEntry* successor) {
    return entry->letters > successor->letters;
}

// Only the word moves; the flags stay with the entry.
void swapWords(AnswerEntry* entry, AnswerEntry* successor) {
    char* text = entry->text;
    int32_t letters = entry->letters;
    entry->text = successor->text;
    entry->letters = successor->letters;
    successor->text = text;
    successor->letters = letters;
}

// Sweeps neighbour exchanges until a sweep exchanges nothing.
void exchangeSort(AnswerEntry* first, bool (*outOfOrder)(const AnswerEntry*, const AnswerEntry*)) {
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (AnswerEntry* entry = first; entry != nullptr && entry->next != nullptr;
             entry = entry->next) {
            if (outOfOrder(entry, entry->next)) {
                swapWords(entry, entry->next);
                exchanged = true;
            }
        }
    }
}

}  // namespace

void answerListAdd(AnswerEntry** list, const char* word) {
    for (const AnswerEntry* entry = *list; entry != nullptr; entry = entry->next) {
        if (strcmp(entry->text, word) == 0) return;
    }
    answerListPush(list, word);
}

void answerListPush(AnswerEntry** list, const char* word) {
    auto* entry = static_cast<AnswerEntry*>(checkedAlloc(sizeof(AnswerEntry)));
    entry->text = checkedStrdup(word);
    entry->letters = static_cast<int32_t>(strlen(word));
    entry->next = *list;
    *list = entry;
}

int answerListCount(const AnswerEntry* first) {
    int count = 0;
    for (const AnswerEntry* entry = first; entry != nullptr; entry = entry->next) ++count;
    return count;
}

// Alphabetically first, then by length: the length pass never exchanges
// equal lengths, so each length keeps its alphabetical order.
void answerListSort(AnswerEntry** list) {
    exchangeSort(*list, ordersAfter);
    exchangeSort(*list, longerThan);
}

void answerListFree(AnswerEntry** list) {
    AnswerEntry* entry = *list;
    while (entry != nullptr) {
        AnswerEntry* next = entry->next;
        free(entry->text);
        free(entry);
        entry = next;
    }
    *list = nullptr;
}

void answerListRevealAll(AnswerEntry* first) {
    for (AnswerEntry* entry = first; entry != nullptr; entry = entry->next) entry->revealed = 1;
}
