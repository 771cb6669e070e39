// Walks over answer lists in tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "anagram/answers.h"

// The answers' texts in list order.
std::vector<std::string> answerTexts(const AnswerEntry* list);

// How many answers have `flag` (&AnswerEntry::revealed or ::byPlayer) set.
int answersWith(const AnswerEntry* list, int32_t AnswerEntry::*flag);
