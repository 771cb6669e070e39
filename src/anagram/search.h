// Finds every word of the tree spelt by three or more of a seed's letters:
// a plain enumeration of every ordered choice of letters, one look-up each.
#pragma once

#include "anagram/answers.h"
#include "dict/wordtree.h"

// Moves the last character of `tail` into `head` and looks the new head
// (less its first character) up once it has three letters or more; then
// recurses once per rotation of the rest of the tail. The top call gets an
// empty head and the seed followed by its separator space.
void findSubAnagrams(AnswerEntry** list, const WordTree* tree, const char* head,
                     const char* tail);

// Rotates `text` one place left in place ("abc" becomes "bca"); returns it.
char* rotateLeft(char* text);

// Look-ups made by findSubAnagrams since the program started.
extern long subAnagramLookups;
