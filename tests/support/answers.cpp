/*
 * Follows the next pointers up to null, so an empty list gives no texts and a count of zero.
 */
#include "support/answers.h"

std::vector<std::string> answerTexts(const AnswerEntry* list) {
    std::vector<std::string> texts;
    for (const AnswerEntry* entry = list; entry != nullptr; entry = entry->next)
        texts.push_back(entry->text);
    return texts;
}

int answersWith(const AnswerEntry* list, int32_t AnswerEntry::*flag) {
    int count = 0;
    // Any nonzero flag adds exactly one, whatever its value.
    for (const AnswerEntry* entry = list; entry != nullptr; entry = entry->next)
        count += entry->*flag != 0;
    return count;
}
