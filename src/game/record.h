// The moments a game goes into the player's table of scores: when it ends
// (time's up, Solve, every word found) and when the player leaves it in
// the middle with a word found (New, Quit, the window closed). Each game
// is recorded once, at the first of them (gameState.gameRecorded).
#pragma once

#include "anagram/answers.h"
#include "env/scores.h"

// Records the game that just ended, unless it already was; returns what
// the table says of it (kept 0 when nothing could be kept).
const ScoreOutcome* recordEndedGame(const AnswerEntry* answers);

// Records the game being left, when it holds a word found and was not
// recorded yet.
void recordLeftGame(const AnswerEntry* answers);
