// What a sound file must be before the mixer sees it: a RIFF/WAVE file of
// uncompressed PCM at a sane rate. SDL's own loader trusts the header, so a
// file claiming a 1 Hz rate or a huge data chunk would cost hundreds of
// megabytes, and some non-WAVE formats make it spin for ever.
#pragma once

constexpr long SOUND_MAX_BYTES = 1024L * 1024;  // our longest effect is 34 kB
constexpr long SOUND_MIN_RATE = 8000;
constexpr long SOUND_MAX_RATE = 48000;

// 1 when the `size` bytes of a whole file are a RIFF/WAVE file whose "fmt "
// chunk is PCM, mono or stereo, 8 or 16 bits, at SOUND_MIN_RATE to
// SOUND_MAX_RATE Hz, and whose "data" chunk lies within the file; else 0.
int wavePlayable(const unsigned char* bytes, long size);
