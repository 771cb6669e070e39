# Sourced by the window tests of help and pause after x_session.sh (which
# takes the screenshots and holds the checks all window tests share): what
# the help and pause panels show. A check returns 1 and says why in $problem.

# Help and pause: one panel over the letter rows and the grid, from y 104
# to the foot, the whole width. Its dark ground (14, 20, 44 on the 16-bit
# screen) shows in the margins, where the game shows lighter background.
HOLD_PANEL=800x496+0+104
panelShown() {
    local point colour
    for point in "4 110" "4 590" "795 110" "795 590" "20 350"; do
        colour=$(pixel "$1" $point)
        near "$colour" 8 20 41 || { problem="$1: no panel at $point ($colour)"; return 1; }
    done
}
panelGone() {
    if panelShown "$1"; then
        problem="$1: the panel is still shown"
        return 1
    fi
}
panelDiffers() { differs "$1" "$2" "$HOLD_PANEL"; }

# Clock digits as one value: the same time shows the same picture.
clockPicture() { /usr/bin/convert "$work/$1.png" -crop 90x32+690+35 +repage rgb:- | md5sum | cut -c1-32; }

# All seven tiles in the upper row and none in the lower, no panel over them.
tilesRest() {
    local i
    panelGone "$1" || return 1
    for i in 0 1 2 3 4 5 6; do
        slot "$1" 107 $i tile "at rest" || return 1
        slot "$1" 243 $i empty "at rest" || return 1
    done
}
