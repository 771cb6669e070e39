/*
 * Holds the single game record, which starts with its declared defaults.
 */
#include "game/state.h"

GameState gameState;
