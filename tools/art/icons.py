#!/usr/bin/env python3
"""Draws the game's icons from its own letter tiles.

Writes the desktop icons packaging/icons/hicolor/<N>x<N>/apps/wordtanglery.png
(N = 16, 32, 48, 64, 128, 256; RGBA) and the window icon data/icon.bmp
(32 x 32, 24-bit, magenta where the window manager should show through).

From 32 px up the icon is two tiles, a T behind a W, as they lie on the
board; at 16 px two tiles would be mush, so it is the W alone. ImageMagick
scales the tiles; the files are written here, with nothing in them but the
pixels, so the same letter bank gives the same bytes on every run (on one
Debian release: ImageMagick's scaling and zlib are part of the recipe).

usage: icons.py LETTERBANK.bmp ROOT
"""
import os
import struct
import subprocess
import sys
import zlib

IM = "/usr/bin/convert"  # the real ImageMagick, not a stand-in earlier on PATH
CELL_W, CELL_H = 80, 90
SIZES = (16, 32, 48, 64, 128, 256)
WINDOW_ICON = 32
MAGENTA = (255, 0, 255)


def tile(bank, letter, height, *extra):
    """ImageMagick arguments for one tile, magenta keyed out, `height` px tall."""
    x = (ord(letter) - ord("A")) * CELL_W
    return ["(", bank, "-crop", f"{CELL_W}x{CELL_H}+{x}+0", "+repage",
            "-transparent", "rgb(255,0,255)", "-filter", "Lanczos",
            "-resize", f"x{height}", *extra, ")"]


def draw(bank, size):
    """The icon at `size` px as straight (not premultiplied) RGBA bytes."""
    args = [IM, "-size", f"{size}x{size}", "xc:none"]
    if size < 32:
        height = size
        args += tile(bank, "W", height) + ["-gravity", "center", "-compose", "over", "-composite"]
    else:
        # Each tile 72 % of the icon tall; the T at the top left, a little
        # dimmer, the W over it at the bottom right.
        height = round(size * 0.72)
        args += tile(bank, "T", height, "-fill", "rgb(40,50,80)", "-colorize", "18%") + [
            "-gravity", "northwest", "-compose", "over", "-composite"]
        args += tile(bank, "W", height) + ["-gravity", "southeast", "-compose", "over", "-composite"]
    args += ["-depth", "8", "rgba:-"]
    pixels = subprocess.run(args, check=True, stdout=subprocess.PIPE).stdout
    if len(pixels) != size * size * 4:
        sys.exit(f"icons.py: ImageMagick gave {len(pixels)} bytes for a {size} px icon")
    return pixels


def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def write_png(path, size, rgba):
    rows = b"".join(b"\0" + rgba[y * size * 4:(y + 1) * size * 4] for y in range(size))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header)
                  + png_chunk(b"IDAT", zlib.compress(rows, 9)) + png_chunk(b"IEND", b""))


def write_keyed_bmp(path, size, rgba):
    """24-bit bottom-up BMP; a pixel less than half covered becomes magenta.

    The tile's hard outer edge is drawn in its own edge colour, so a pixel
    that stays keeps that colour at full strength instead of a pink blend.
    """
    stride = (size * 3 + 3) & ~3
    rows = []
    for y in reversed(range(size)):
        row = bytearray()
        for x in range(size):
            r, g, b, a = rgba[(y * size + x) * 4:(y * size + x) * 4 + 4]
            row += bytes((b, g, r)) if a >= 128 else bytes(MAGENTA[::-1])
        rows.append(bytes(row) + b"\0" * (stride - size * 3))
    image = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    header = b"BM" + struct.pack("<IHHI", 14 + len(info) + len(image), 0, 0, 14 + len(info))
    with open(path, "wb") as out:
        out.write(header + info + image)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: icons.py LETTERBANK.bmp ROOT")
    bank, root = sys.argv[1], sys.argv[2]
    for size in SIZES:
        rgba = draw(bank, size)
        directory = os.path.join(root, "packaging", "icons", "hicolor", f"{size}x{size}", "apps")
        os.makedirs(directory, exist_ok=True)
        write_png(os.path.join(directory, "wordtanglery.png"), size, rgba)
        if size == WINDOW_ICON:
            write_keyed_bmp(os.path.join(root, "data", "icon.bmp"), size, rgba)


if __name__ == "__main__":
    main()
