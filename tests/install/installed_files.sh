#!/usr/bin/env bash
# Installs the game into a staging prefix and checks the files that desktops
# and packagers read: the data tree holds only what the game opens, and the
# desktop entry, the AppStream metainfo, the icons and the manual page pass
# their validators without a warning.
#
# usage: installed_files.sh BUILD_DIR STAGE_PREFIX SOURCE_DIR
set -euo pipefail

build=$1
stage=$2
source=$3
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null

# The data tree: sounds, per-language word list, button areas and pictures,
# and the window icon; no generator sources, notes or build output.
tree=$stage/share/games/wordtanglery
stray=$(cd "$tree" && find . -type f | grep -vE '^\./(audio/[a-z-]+\.wav|i18n/[A-Za-z_]+/(wordlist\.txt|config\.ini|name\.txt|texts\.ini|images/[A-Za-z]+\.bmp)|icon\.bmp)$' || true)
[[ -z $stray ]] || fail "unexpected files in the data tree: $stray"
for file in audio/found.wav i18n/en_GB/wordlist.txt i18n/en_GB/images/background.bmp icon.bmp; do
    [[ -s $tree/$file ]] || fail "the data tree lacks $file"
done

desktop=$stage/share/applications/wordtanglery.desktop
output=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
[[ -z $output ]] || fail "desktop-file-validate: $output"
grep -qx 'StartupWMClass=wordtanglery' "$desktop" || fail "the desktop entry does not name the window class"
# The entry starts the game where it was installed, --prefix included.
grep -qx "Exec=$stage/games/wordtanglery" "$desktop" || fail "the entry runs $(grep '^Exec=' "$desktop")"
grep -qx "TryExec=$stage/games/wordtanglery" "$desktop" || fail "the entry tries $(grep '^TryExec=' "$desktop")"
# Started from that entry, the game finds the data installed beside it.
traced=$(cd / && WORDTANGLERY_TRACE=1 SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    timeout -k 5 30 "$stage/games/wordtanglery" 2>&1 || true)
grep -qxF "data tree $stage/share/games/wordtanglery" <<<"$traced" || fail "the game installed in $stage: $traced"
# Every language the description is in, the generic name is in too.
for key in $(grep -o '^Comment\[[^]]*\]' "$desktop" | sed 's/^Comment//'); do
    grep -qF "GenericName$key=" "$desktop" || fail "no GenericName$key beside Comment$key"
done

# One menu action for each installed language: named in that language (its
# name.txt) and starting the game in it.
actionField() {  # actionField ID KEY: KEY's value in the action's group
    awk -v group="[Desktop Action $1]" -v key="$2" '
        /^\[/ { inGroup = ($0 == group) }
        inGroup && index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$desktop"
}
actions=$(sed -n 's/^Actions=//p' "$desktop")
languages=0
for dir in "$tree"/i18n/*/; do
    language=$(basename "$dir")
    languages=$((languages + 1))
    id=play-${language//_/-}
    [[ ";$actions" == *";$id;"* ]] || { fail "no desktop action $id among Actions=$actions"; continue; }
    [[ -s $source/data/i18n/$language/name.txt ]] || fail "$language has no name.txt"
    name=$(head -n 1 "$source/data/i18n/$language/name.txt")
    [[ $(actionField "$id" Name) == "$name" ]] || fail "action $id is named '$(actionField "$id" Name)', not '$name'"
    exec=$(actionField "$id" Exec)
    [[ $exec == */games/wordtanglery" $language" ]] || fail "action $id runs '$exec'"
done
[[ $(tr -cd ';' <<<"$actions" | wc -c) -eq $languages ]] || fail "Actions=$actions for $languages languages"

# A warning fails appstreamcli; an info (the id's unknown top-level domain)
# does not.
metainfo=("$stage"/share/metainfo/*.metainfo.xml)
# The id names the project in reverse-domain form, and the file after it.
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "${metainfo[0]}")
[[ $id =~ ^[a-z][a-z0-9]*(\.[A-Za-z][A-Za-z0-9_-]*)+$ && ${id,,} == *wordtanglery* ]] || fail "the AppStream id $id"
[[ $(basename "${metainfo[0]}") == "$id.metainfo.xml" ]] || fail "the metainfo is named $(basename "${metainfo[0]}")"
appstreamcli validate --no-net "${metainfo[@]}" >/dev/null || fail "appstreamcli validate: $(appstreamcli validate --no-net "${metainfo[@]}" 2>&1)"
appstreamcli validate-tree --no-net "$stage" >/dev/null || fail "appstreamcli validate-tree: $(appstreamcli validate-tree --no-net "$stage" 2>&1)"

# Each icon is a PNG as wide and as high as its directory says.
for size in 16 32 48 64 128 256; do
    icon=$stage/share/icons/hicolor/${size}x${size}/apps/wordtanglery.png
    header=$(od -An -tx1 -N24 "$icon" 2>/dev/null | tr -d ' \n')
    printf -v want '89504e470d0a1a0a0000000d49484452%08x%08x' "$size" "$size"
    [[ $header == "$want" ]] || fail "$icon is not a ${size}x${size} PNG"
done

man=$stage/share/man/man6/wordtanglery.6.gz
[[ -s $man ]] || fail "no manual page"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "the manual page renders with warnings: $warnings"
for section in SYNOPSIS OPTIONS RULES 'KEYS AND MOUSE' ENVIRONMENT FILES; do
    zgrep -qx "\.SH \"\?$section\"\?" "$man" || fail "the manual page has no $section section"
done

[[ -s $stage/share/doc/wordtanglery/copyright ]] || fail "no copyright file"
[[ $failed -eq 0 ]] && echo "ok"
exit $failed
