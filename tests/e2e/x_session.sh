# Sourced by the window tests: a private Xvfb on a free display, the game run
# under it as a direct child (no wrapper between, so ending $gamePid ends the
# game), and both ended on every way out of the test: its own end, a
# failure, Ctrl-C or SIGTERM. The caller sets `game` and `work` (a fresh
# directory, removed at the end) before sourcing; a function `keepEvidence`,
# when defined, runs before the directory goes.

xvfbPid=
wmPid=
gamePid=
gameStatus=

endSession() {
    if [[ -n $gamePid ]]; then
        kill -9 "$gamePid" 2>/dev/null || true
        wait "$gamePid" 2>/dev/null || true
    fi
    if [[ -n $wmPid ]]; then
        kill "$wmPid" 2>/dev/null || true
        wait "$wmPid" 2>/dev/null || true
    fi
    if [[ -n $xvfbPid ]]; then
        kill "$xvfbPid" 2>/dev/null || true
        wait "$xvfbPid" 2>/dev/null || true
    fi
    if declare -F keepEvidence >/dev/null; then keepEvidence || true; fi
    rm -rf "$work"
}
trap endSession EXIT
trap 'exit 1' INT TERM HUP

# The player's own files (scores, the mark that help was seen), private to
# the test: help was seen there already, so it does not open by itself over
# the game (firstStart undoes that).
export XDG_DATA_HOME=$work/user-data
mkdir -p "$XDG_DATA_HOME/wordtanglery"
echo "seen" >"$XDG_DATA_HOME/wordtanglery/help-seen"
# Its settings (the window's size) too.
export XDG_CONFIG_HOME=$work/user-config

# firstStart: the player's directory as before a first start (none).
firstStart() { rm -rf "$XDG_DATA_HOME"; }

fail() {
    echo "FAIL: $*" >&2
    [[ -f $work/game.log ]] && sed 's/^/game: /' "$work/game.log" >&2
    [[ -s $work/wm.log ]] && sed 's/^/window manager: /' "$work/wm.log" >&2
    exit 1
}

# How long a first start may take on a loaded machine with cold caches: a
# bound for what is awaited, never a pause.
readonly START_SECONDS=120

# startXvfb [WIDTHxHEIGHT]: a screen of 800x600 unless given.
# -noreset: the classic SDL sometimes failed to connect to a resetting server.
startXvfb() {
    Xvfb -displayfd 3 -screen 0 "${1:-800x600}x24" -noreset -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfbPid=$!
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
    [[ -s $work/display ]] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$work/display")"
}

# A window manager, for what only a desktop gives: frames, focus, full
# screen. Openbox claims the screen (_NET_SUPPORTING_WM_CHECK) before it
# loads its theme, whose fonts a first start scans into the fontconfig
# cache, and a window mapped meanwhile is never managed: the game would
# wait for its first map for ever. Its _OB_THEME on the root window marks
# the theme loaded; ready once a probe window mapped after that is managed.
startWindowManager() {
    xprop -root -remove _OB_THEME 2>/dev/null || true
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    wmPid=$!
    local deadline=$((SECONDS + START_SECONDS))
    until xprop -root _OB_THEME 2>/dev/null | grep -q ' = "'; do
        kill -0 "$wmPid" 2>/dev/null || fail "openbox ended before it was ready"
        ((SECONDS < deadline)) || fail "openbox did not load its theme within $START_SECONDS s"
        sleep 0.1
    done
    until probeManaged; do
        ((SECONDS < deadline)) || fail "openbox manages no new window after $START_SECONDS s"
    done
}

# probeManaged: 0 once a fresh probe window is managed (the window manager
# gave it WM_STATE) within a few seconds; the probe is closed either way.
probeManaged() {
    local probePid probe managed=1
    xeyes -name wordtanglery-wm-probe >/dev/null 2>&1 &
    probePid=$!
    for _ in $(seq 50); do
        probe=$(xdotool search --classname '^wordtanglery-wm-probe$' 2>/dev/null | head -1) || true
        if [[ -n $probe ]] && xprop -id "$probe" WM_STATE 2>/dev/null | grep -q Normal; then
            managed=0
            break
        fi
        sleep 0.1
    done
    kill "$probePid" 2>/dev/null || true
    wait "$probePid" 2>/dev/null || true
    return $managed
}

stopWindowManager() {
    kill "$wmPid"
    wait "$wmPid" 2>/dev/null || true
    wmPid=
}

stopXvfb() {
    kill "$xvfbPid"
    wait "$xvfbPid" 2>/dev/null || true
    xvfbPid=
}

# oneGameRun SOURCE_DIR [FIXTURE]: $work/run, the working directory of a
# game in language "t" whose word list (tests/fixtures/FIXTURE, onegame
# unless named) has one seven-letter word ("painter", so the grid is
# known), with the shipped sounds, English images, config.ini and texts.
oneGameRun() {
    mkdir -p "$work/run/i18n/t"
    ln -s "$1/data/audio" "$work/run/audio"
    cp "$1/tests/fixtures/${2:-onegame}/wordlist.txt" "$work/run/i18n/t/"
    ln -s "$1/data/i18n/en_GB/images" "$work/run/i18n/t/images"
    cp "$1/data/i18n/en_GB/config.ini" "$1/data/i18n/en_GB/texts.ini" "$work/run/i18n/t/"
}

# buttonCentre KEY: the centre of a button's area in oneGameRun's config.ini.
buttonCentre() {
    awk -v key="$1" '$1 == key && $2 == "=" { print int($3 + $5 / 2), int($4 + $6 / 2) }' "$work/run/i18n/t/config.ini"
}

# launchGame DIR ARGUMENTS...: starts the game in DIR, its output in
# $work/game.log, and waits for its window ($window).
launchGame() {
    local dir=$1
    shift
    (cd "$dir" && exec "$game" "$@") >"$work/game.log" 2>&1 &
    gamePid=$!
    awaitGameWindow
}

# awaitGameWindow: $window once the game started as $gamePid has named its
# window; fails when the game ends first or none shows in time.
awaitGameWindow() {
    local deadline=$((SECONDS + START_SECONDS))
    window=
    until window=$(xdotool search --name '^Wordtanglery$' 2>/dev/null | head -1) && [[ -n $window ]]; do
        kill -0 "$gamePid" 2>/dev/null || fail "the game ended before its window showed"
        ((SECONDS < deadline)) || fail "no game window within $START_SECONDS s"
        sleep 0.1
    done
}

# size: the game window's size as WIDTHxHEIGHT; awaitSize WIDTHxHEIGHT WHAT
# waits up to five seconds for it.
size() { xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
# onScreen WHAT: 0 when the window and its frame lie on the screen, else 1
# with why in $problem; awaitOnScreen WHAT waits up to five seconds for it.
awaitOnScreen() {
    for _ in $(seq 50); do
        onScreen "$1" && return 0
        sleep 0.1
    done
    fail "$problem"
}
onScreen() {
    local left top width height screenW screenH extents
    read -r left top width height < <(xwininfo -id "$window" |
        awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
             /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
    read -r screenW screenH < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
    # left, right, top, bottom; none without a window manager
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
    local IFS=,
    read -r fl fr ft fb <<<"${extents:-0,0,0,0}"
    (( left - fl >= 0 && top - ft >= 0 && left + width + fr <= screenW && top + height + fb <= screenH )) ||
        { problem="$1: the window (${width}x$height at $left,$top, frame $extents) is not all on the ${screenW}x$screenH screen"; return 1; }
}
awaitSize() {
    for _ in $(seq 50); do
        [[ $(size) == "$1" ]] && return 0
        sleep 0.1
    done
    fail "$2: the window is $(size), not $1"
}

# awaitGameEnd SECONDS: 0 once the game has ended within SECONDS, its exit
# status in $gameStatus; 1 while it still runs.
awaitGameEnd() {
    for _ in $(seq $(($1 * 10))); do
        kill -0 "$gamePid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$gamePid" 2>/dev/null && return 1
    gameStatus=0
    wait "$gamePid" || gameStatus=$?
    gamePid=
}

# Screenshots of the game's window ($window) and checks on them.
convert=/usr/bin/convert  # the real ImageMagick, not a stand-in earlier on PATH
SHUFFLE_Y=107
ANSWER_Y=243

shot() { xwd -silent -id "$window" | $convert xwd:- "$work/$1.png" || fail "screenshot $1"; }

# Colour of one pixel as "r,g,b".
pixel() {
    $convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r+.5)],%[fx:int(255*p{$2,$3}.g+.5)],%[fx:int(255*p{$2,$3}.b+.5)]" info:
}

# The checks return 1 and say why in $problem.
problem=

# Whether a letter tile stands in slot s of a row: tiles are ivory, the
# empty slots dark recesses. Probed just inside the tile's left edge, away
# from its letter.
slot() {  # slot SHOT ROW_Y SLOT tile|empty WHAT
    local colour r
    colour=$(pixel "$1" $((80 + 82 * $3 + 6)) $(($2 + 45)))
    r=${colour%%,*}
    if [[ $4 == tile ]]; then
        (( r > 200 )) || { problem="$5: no tile in slot $3 at y $2 ($colour)"; return 1; }
    else
        (( r < 100 )) || { problem="$5: slot $3 at y $2 is not empty ($colour)"; return 1; }
    fi
}

# Takes screenshot NAME until the check function passes on it, for up to
# about five seconds: the game moves its tiles at its own pace.
settle() {  # settle NAME CHECK
    for _ in $(seq 20); do
        shot "$1"
        "$2" "$1" && return 0
        sleep 0.25
    done
    fail "$problem"
}

key() { xdotool key --window "$window" "$@"; sleep 0.1; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

near() {  # near "r,g,b" R G B: each channel within 8
    local IFS=,
    read -r r g b <<<"$1"
    (( r - $2 <= 8 && $2 - r <= 8 && g - $3 <= 8 && $3 - g <= 8 && b - $4 <= 8 && $4 - b <= 8 ))
}

differs() {  # differs SHOT_A SHOT_B GEOMETRY: number of differing pixels in that area
    $convert "$work/$1.png" "$work/$2.png" -crop "$3" +repage -compose difference -composite \
        -colorspace Gray -threshold 1% -format "%[fx:int(mean*w*h+.5)]" info:
}
clockDiffers() { differs "$1" "$2" 90x32+690+35; }
