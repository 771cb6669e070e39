// What a sound file must be before the mixer sees it, and the plain copy the
// mixer is given. SDL's own loader trusts the header, so a file claiming a
// 1 Hz rate or a huge data chunk would cost hundreds of megabytes, and some
// non-WAVE formats make it spin for ever. Files as editors and recorders
// write them are taken: the extensible header, a data chunk whose size runs
// past the end of the file (0xFFFFFFFF from a stream that was never
// finished), an odd-sized chunk without its pad byte. The mixer then gets
// just the format and the samples, with exact sizes.
#pragma once

constexpr long SOUND_MAX_BYTES = 1024L * 1024;  // our longest effect is 34 kB
// A lower rate would make the mixer's copy at 22,050 Hz many times the file.
constexpr long SOUND_MIN_RATE = 8000;
constexpr long SOUND_MAX_RATE = 192000;
constexpr long SOUND_MAX_CHANNELS = 8;  // the most the mixer folds down to mono
constexpr int WAVE_PROBLEM_SIZE = 96;

// Where the two chunks the mixer needs lie in a checked file, or why the
// file is refused.
struct WaveCheck {
    long formatAt;                    // the format chunk's body, when playable
    long formatBytes;                 // its length
    unsigned formatTag;               // the sample format, also under an extensible header
    bool extensible;                  // the format chunk is the extensible header
    long samplesAt;                   // the data chunk's body
    long sampleBytes;                 // its length, cut to the end of the file
    char problem[WAVE_PROBLEM_SIZE];  // empty when playable
};

// Checks the `size` bytes of a whole file: a RIFF/WAVE file whose first
// format chunk (plain or extensible) holds 8- or 16-bit PCM, A-law, mu-law
// or 4-bit ADPCM, with 1 to SOUND_MAX_CHANNELS channels, at SOUND_MIN_RATE
// to SOUND_MAX_RATE Hz, followed by a data chunk with at least one byte.
WaveCheck checkWave(const unsigned char* bytes, long size);

// The length of the plain file that writePlainWave makes of a playable one.
long plainWaveSize(const WaveCheck& check);

// Writes a RIFF/WAVE file holding only the format chunk (an extensible
// header given as the plain one of its sample format) and the data chunk,
// with exact sizes, into `out` of `outSize` bytes; returns the bytes
// written, 0 when `out` is too small.
long writePlainWave(const unsigned char* bytes, const WaveCheck& check, unsigned char* out,
                    long outSize);
