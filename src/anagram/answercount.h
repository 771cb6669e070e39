// Judges a seed quickly: how many answers it has, without listing them.
#pragma once

#include "dict/wordtree.h"

// The number of distinct words of three or more letters in the tree that
// `letters` spell, each letter used at most as often as `letters` holds it:
// the number findSubAnagrams adds to an empty list for those letters. The
// walk follows the tree, so it leaves a branch as soon as no word begins
// with its letters, and it stops once the count passes `limit`: the result
// is at most limit + 1. Letters beyond the first 15 are not used.
int countSubAnagrams(const WordTree* tree, const char* letters, int limit);
