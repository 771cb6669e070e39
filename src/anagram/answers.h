// The answers of the current game: a list of words, each once, with the
// flags that record whether the grid shows it and whether the player found
// it. Each entry owns its text; main owns the head.
#pragma once

#include <cstdint>

struct AnswerEntry {
    char* text;
    int32_t revealed;
    int32_t byPlayer;
    int32_t letters;  // length of text: the word's score and its grid boxes
    AnswerEntry* next;
};

// Pushes a copy of `word` at the front unless an equal text is listed.
void answerListAdd(AnswerEntry** list, const char* word);

// Pushes a copy of `word` at the front, for a caller that knows no entry
// holds it.
void answerListPush(AnswerEntry** list, const char* word);

int answerListCount(const AnswerEntry* first);

// Orders by length, then bytes (unsigned); entries stay in place, their
// text and letters move.
void answerListSort(AnswerEntry** list);

// Frees every entry and its text; the head becomes null.
void answerListFree(AnswerEntry** list);

void answerListRevealAll(AnswerEntry* first);
