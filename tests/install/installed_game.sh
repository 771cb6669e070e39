#!/usr/bin/env bash
# Installs the game into a staging prefix and plays the staged binary, which
# was built to look for its data in that stage, from a directory that holds
# no data of ours; then, with the staged data tree gone, checks that it
# stops with status 1 and says why.
#
# usage: installed_game.sh BUILD_DIR STAGED_GAME STAGE_PREFIX
set -euo pipefail

build=$1
stagedGame=$2
stage=$3
tree=$stage/share/games/wordtanglery

work=$(mktemp -d /tmp/wordtanglery-install-XXXXXX)
gamePid=
cleanup() {
    [[ -n $gamePid ]] && kill -9 "$gamePid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -f $work/game.log ]] && sed 's/^/game: /' "$work/game.log" >&2
    exit 1
}

rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null
install -m 755 "$stagedGame" "$stage/games/wordtanglery"
# A folder of another project, whose translations live in an i18n/ of its
# own: no data tree of ours.
mkdir -p "$work/elsewhere/i18n/po"
cd "$work/elsewhere"

# Plays: gets past start-up (the button configuration is read once SDL and
# the sound device are up, and SDL then turns SIGTERM into a quit), keeps
# running, and SIGTERM ends it like closing the window.
# The trace tells where the game found its data.
WORDTANGLERY_TRACE=1 timeout -k 5 60 "$stage/games/wordtanglery" de 2>"$work/game.log" &
gamePid=$!
for _ in $(seq 300); do
    grep -q '^loading configuration from ' "$work/game.log" && break
    kill -0 "$gamePid" 2>/dev/null || fail "the staged game stopped during start-up"
    sleep 0.1
done
sleep 1
kill -0 "$gamePid" 2>/dev/null || fail "the staged game stopped by itself"
kill -TERM "$gamePid"
status=0
wait "$gamePid" || status=$?
gamePid=
[[ $status -eq 0 ]] || fail "the staged game ended with status $status on SIGTERM"
grep -qxF "data tree $tree" "$work/game.log" || fail "no trace of the staged data tree"
grep -qxF "testing i18n/de/wordlist.txt: present" "$work/game.log" || fail "the German word list was not found"

# No data here and none where it was installed.
mv "$tree" "$tree.gone"
status=0
timeout -k 5 30 "$stage/games/wordtanglery" >/dev/null 2>"$work/game.log" || status=$?
[[ $status -eq 1 ]] || fail "without data the game ended with status $status, not 1"
grep -qF "cannot find the game's data" "$work/game.log" || fail "without data the game did not say so"
echo "ok"
