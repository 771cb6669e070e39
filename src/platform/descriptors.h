// The three standard descriptors at start-up, and what a write to a closed
// pipe does.
#pragma once

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed. A
// launcher may start the game with one closed (`wordtanglery 2>&-`): the next
// file opened, the X connection, would then take its number, and the first
// line written to standard error would go into the X socket and hang the
// game in its next round trip. Call before anything opens a file.
void openStandardDescriptors();

// Ignores SIGPIPE, so that a write to a pipe whose reader has gone fails
// with EPIPE instead of ending the game. Started as `wordtanglery 2>&1 |
// head -1`, the game writes its trace and every refused file to standard
// error long after the reader has exited.
void ignoreBrokenPipes();
