// The letters a key types: the word lists hold a–z alone (accents dropped,
// umlauts, ß and the ligatures written out, as tools/make-wordlists folds
// them), so a key that types an accented letter types what the lists spell
// in its place. This is the one table of that folding in the game.
#pragma once

#include <cstdint>

// Up to two letters a–z, zero-terminated; empty when the key types none.
struct KeyLetters {
    char text[3];
};

// What one typed character stands for in the word lists: a–z itself, A–Z
// lowered; ä, ö, ü written out as ae, oe, ue, ß as ss, æ and œ as ae and
// oe; every other Latin-1 letter (é è ê ë à â ç ñ ï î ô û ù ÿ ...) without
// its accent; the capitals alike (Œ and Ÿ too). Empty for anything else:
// digits, signs, and letters no list holds (ð, þ, ø, the rest beyond
// Latin-1).
KeyLetters foldedLetters(uint32_t character);

// The letters of a released key `sym` (an SDL 1.2 keysym) whose press
// typed `typed` (SDL's unicode field, 0 when unknown). The typed character
// counts where it folds to letters: it tells é from the French keyboard's
// 2 key, whose keysym is the digit, and œ from AltGr+o's o. Otherwise a
// key a–z types its letter (under any layout or modifier), and a Latin-1
// keysym (160–255, SDL's world keys: ä on a German keyboard) is folded
// when the press typed nothing known; Shift+ß typing ? types nothing.
KeyLetters keyLetters(int sym, uint32_t typed);
