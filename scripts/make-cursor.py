#!/usr/bin/env python3
"""Writes the pointing-hand pointer shown over the window's links and buttons.

The picture lives below as ASCII art so that it can be tweaked in a text
editor and rebuilt byte for byte; only the standard library is used so the
build machine needs nothing beyond python3.

Output is a Windows CURSOR file (an ICONDIR of type 2): one 32x32 entry whose
planes/bitcount fields carry the hotspot, and a BMP payload made of a
BITMAPINFOHEADER with doubled height, 32-bit BGRA colour rows (bottom-up) and
a 1-bit AND mask for readers that ignore the alpha channel.
"""

import struct
import sys

SIZE = 32

# 'X' outline, '.' fill, anything else transparent.  '@' marks the fingertip
# (drawn as outline) and is where the hotspot goes.
HAND = """
      @X
     X..X
     X..X
     X..X
     X..X
     X..X
     X..XXX
     X..X..XXX
     X..X..X..XX
     X..X..X..X.X
 XX  X..X..X..X..X
X..X X..X..X..X..X
X...XX...........X
 X...X...........X
  X..............X
  X..............X
   X.............X
   X............X
    X...........X
    X...........X
     X.........X
     X.........X
     XXXXXXXXXXX
"""

OUTLINE = (0, 0, 0, 255)
FILL = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


def pixels():
    rows = HAND.strip("\n").split("\n")
    if len(rows) > SIZE or any(len(r) > SIZE for r in rows):
        raise SystemExit("hand art does not fit in %dx%d" % (SIZE, SIZE))
    grid = [[CLEAR] * SIZE for _ in range(SIZE)]
    hotspot = None
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch in "X@":
                grid[y][x] = OUTLINE
            elif ch == ".":
                grid[y][x] = FILL
            if ch == "@":
                hotspot = (x, y)
    if hotspot is None:
        raise SystemExit("hand art has no '@' fingertip")
    return grid, hotspot


def bmp_payload(grid):
    header = struct.pack(
        "<IiiHHIIiiII",
        40,             # biSize
        SIZE,           # biWidth
        SIZE * 2,       # biHeight: colour rows plus AND-mask rows
        1,              # biPlanes
        32,             # biBitCount
        0,              # biCompression = BI_RGB
        0,              # biSizeImage (may be 0 for BI_RGB)
        0, 0, 0, 0)
    colour = bytearray()
    for row in reversed(grid):
        for r, g, b, a in row:
            colour += bytes((b, g, r, a))
    mask_stride = ((SIZE + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(grid):
        line = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    return header + bytes(colour) + bytes(mask)


def cursor_file(grid, hotspot):
    payload = bmp_payload(grid)
    icondir = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack(
        "<BBBBHHII",
        SIZE % 256, SIZE % 256,  # 0 would mean 256
        0, 0,                    # colour count, reserved
        hotspot[0], hotspot[1],  # planes/bitcount hold the hotspot in a CUR
        len(payload),
        6 + 16)
    return icondir + entry + payload


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: make-cursor.py OUTPUT.CUR")
    grid, hotspot = pixels()
    with open(sys.argv[1], "wb") as f:
        f.write(cursor_file(grid, hotspot))
    print("%s: %dx%d, hotspot %d,%d" % (sys.argv[1], SIZE, SIZE, *hotspot))


if __name__ == "__main__":
    main()
