// The three program-wide glyph banks, for tests that set or load them.
#pragma once

// Frees each bank and leaves it null, as before anything was loaded.
void freeGlyphBanks();
