#!/usr/bin/env bash
# A big word list whose seeds are all unplayable (each seven-letter word
# spells only itself) is judged within seconds and the game says so, where
# it once showed a black window for minutes while it read the file again
# for each of its draws and searched each seed whole.
#
# usage: big_list.sh GAME SOURCE_DIR
set -euo pipefail

game=$1
source=$2
work=$(mktemp -d /tmp/wordtanglery-big-list-XXXXXX)
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 LANG=C

# 4 MiB of seven-letter words with their letters in order: no two are
# anagrams, so none has more than its one answer.
mkdir -p "$work/run/i18n/x"
ln -s "$source/data/audio" "$work/run/audio"
ln -s "$source/data/i18n/en_GB/images" "$work/run/i18n/x/images"
awk 'BEGIN {
    split("abcdefghijklmnopqrstuvwxyz", l, "")
    left = 4 * 1024 * 1024 / 8
    for (a = 1; a <= 26; a++) for (b = a; b <= 26; b++) for (c = b; c <= 26; c++)
    for (d = c; d <= 26; d++) for (e = d; e <= 26; e++) for (f = e; f <= 26; f++)
    for (g = f; g <= 26; g++) {
        print l[a] l[b] l[c] l[d] l[e] l[f] l[g]
        if (--left == 0) exit
    }
}' >"$work/run/i18n/x/wordlist.txt"

startXvfb
(cd "$work/run" && exec "$game" x) >"$work/game.log" 2>&1 &
gamePid=$!
said="none of 10000 seven-letter words drawn from i18n/x/wordlist.txt has between 6 and 77 answers"
started=$SECONDS
until grep -q "$said" "$work/game.log"; do
    kill -0 "$gamePid" 2>/dev/null || fail "the game ended without saying why"
    ((SECONDS - started < 90)) || fail "nothing said 90 s after start on a list without a playable seed"
    sleep 0.2
done
# The message waits in its dialog; stopped there, the game ends with status 1.
kill -TERM "$gamePid"
awaitGameEnd 10 || fail "stopped while its dialog waits, the game still runs"
[[ $gameStatus -eq 1 ]] || fail "exit status $gameStatus, not 1"
echo "a big list without a playable seed is judged and told in $((SECONDS - started)) s"
