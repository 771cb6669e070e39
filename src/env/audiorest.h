// The audio device rests while no effect plays. Its mixing thread wakes for
// every buffer, about 200 times a second, even to mix silence; pausing the
// device alone only makes SDL2's thread write silence in place of mixing,
// at the same pace. So while resting the device is paused and the main
// thread also holds the audio lock, which parks the mixing thread before
// its next buffer until an effect starts. Only the main thread calls these.
#pragma once

// Rests the device when no channel is playing; the main loop asks at each
// frame, so a device rests within one frame of its last effect ending.
void restAudioWhenSilent();

// Wakes a resting device; the effect just started on it is mixed from its
// first sample into the next buffer.
void wakeAudio();

// 1 while the device rests.
int audioResting();
