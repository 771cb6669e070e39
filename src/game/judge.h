// Judging the guess in the answer row against the game's answers.
#pragma once

#include "anagram/answers.h"

// Scores a new find, plays its sound and raises the redraw flags.
void judgeGuess(const char* row, AnswerEntry* answers);
