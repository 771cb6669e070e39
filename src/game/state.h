// Everything the game play knows about the current game and the player's
// pending requests: one program-wide record. Request flags are raised by
// input handling and guess judging and lowered only by the main loop.
#pragma once

#include <cstdint>

struct Tile;

constexpr int ROW_SLOTS = 7;
constexpr int ROW_SIZE = ROW_SLOTS + 1;  // the slots and the terminator
constexpr char FREE_SLOT = '#';
constexpr int GAME_SECONDS = 300;
constexpr int MIN_ANSWERS = 6;
constexpr int MAX_ANSWERS = 77;

// How a game ended, for the banner that says so.
constexpr int32_t END_NONE = 0;
constexpr int32_t END_TIME_UP = 1;
constexpr int32_t END_SOLVED = 2;
constexpr int32_t END_ALL_FOUND = 3;

struct GameState {
    // The empty row, all free slots, is spelt here alone: set-up copies it
    // from a fresh record.
    char shuffleRow[ROW_SIZE] = "#######";
    char answerRow[ROW_SIZE] = "#######";
    char seedWord[32] = "";
    int32_t seedLength = 0;

    int32_t answerCount = 0;
    int32_t foundCount = 0;
    int32_t gameScore = 0;
    int32_t runningScore = 0;
    int32_t fullWordFound = 0;

    int64_t startedAt = 0;  // steadySeconds() when the clock started
    // Milliseconds since then that the clock stood (help or pause shown):
    // kept exact, so that many short holds add up to no more than they lasted.
    int64_t heldMs = 0;
    int32_t secondsElapsed = 0;
    int32_t clockHalted = 0;
    int32_t inputLocked = 0;
    int32_t allFound = 0;
    int32_t endReason = END_NONE;  // END_*, set as the game ends
    int32_t gameRecorded = 0;      // the game is in the table of scores

    int32_t solveRequested = 0;
    int32_t redrawAnswers = 0;
    // Slots of the answer row that held the last judged guess: they go
    // back up with the redraw; letters typed after Return stay down.
    int32_t judgedLetters = 0;
    int32_t newGameRequested = 0;
    int32_t redrawScore = 0;
    int32_t shuffleRequested = 0;
    int32_t clearRequested = 0;
    // Answer-row slots (a bit each) whose letters came down after the
    // pending clear was asked for: they stay down when it is carried out.
    int32_t keptFromClear = 0;
    int32_t quitRequested = 0;

    int32_t tileSpeed = 15;
    Tile* clockTile = nullptr;  // point into the tile list, which owns them
    Tile* scoreTile = nullptr;
};

extern GameState gameState;
