#!/usr/bin/env python3
"""Rewrites an uncompressed 24-bit BMP as a 16-bit RGB565 BMP.

The game's screen is RGB565, and both SDL 1.2 libraries convert a 24-bit
picture to it by dropping the low bits of each channel. Doing that here,
once, gives the same pixels on screen, while the game's blit of a
16-bit picture onto its 16-bit screen is several times cheaper than the
conversion it would otherwise make at every new game.

usage: bmp565.py IN.bmp OUT.bmp
"""
import struct
import sys


def read_bmp24(path):
    data = open(path, "rb").read()
    if data[:2] != b"BM":
        sys.exit(f"{path}: not a BMP")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, planes, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if bits != 24 or compression != 0:
        sys.exit(f"{path}: want an uncompressed 24-bit BMP, got {bits} bits, compression {compression}")
    stride = (width * 3 + 3) & ~3
    bottom_up = height > 0
    height = abs(height)
    rows = []
    for y in range(height):
        start = offset + y * stride
        rows.append(data[start:start + width * 3])
    if not bottom_up:
        rows.reverse()
    return width, height, rows  # rows bottom first, pixels as B, G, R


def write_bmp565(path, width, height, rows):
    stride = (width * 2 + 3) & ~3
    header_size = 14 + 40 + 12  # file header, BITMAPINFOHEADER, three masks
    image = bytearray()
    for row in rows:
        line = bytearray()
        for x in range(width):
            b, g, r = row[3 * x], row[3 * x + 1], row[3 * x + 2]
            line += struct.pack("<H", ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3))
        line += b"\0" * (stride - len(line))
        image += line
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(image), 0, 0, header_size)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 16, 3, len(image), 2835, 2835, 0, 0)
    masks = struct.pack("<III", 0xF800, 0x07E0, 0x001F)
    with open(path, "wb") as out:
        out.write(file_header + info + masks + image)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    write_bmp565(sys.argv[2], *read_bmp24(sys.argv[1]))


if __name__ == "__main__":
    main()
