#!/usr/bin/env python3
"""Draws the program's icon from one description (the picture below) and
writes it at every size it is needed in:
- 32 x 32 pixels in 256 colours, the design's icon: resources/tovalesk.ico
  (8 bits per pixel), resources/tovalesk.png (indexed colour) and
  resources/TovaleskIcon.h (the window's own copy, as pixels: nothing has to
  be parsed or decoded at start);
- resources/icons/tovalesk.svg, the same picture as vectors, and
  resources/icons/tovalesk-N.png at 48, 64, 128 and 256 pixels, for
  launchers and software centres.
The picture: a framed photograph, warm brown, that a cooler second
photograph covers from two opposite corners towards the middle.

The lesson window's icon is the same picture with the two rectangles
outlined as the lesson outlines them, yellow on a black edge:
resources/icons/tovalesk-lesson.svg and tovalesk-lesson-N.png at 32, 48, 64,
128 and 256 pixels; the window shows the 64-pixel one."""
import struct
import zlib
from pathlib import Path

SIZE = 32
LARGE = (48, 64, 128, 256)
OUT = Path(__file__).resolve().parent.parent / "resources"

# The picture, in fractions of the icon's side: a frame one 32nd wide, a
# light blue mat one 32nd wide, and inside them the photograph, with the two
# rectangles of the second picture in fractions of the photograph.
FRAME, MAT = (40, 40, 110), (192, 192, 255)
TOP_LEFT = (0.45, 0.42)       # the second picture's rectangle from the top-left, up to u, v
BOTTOM_RIGHT = (0.55, 0.58)   # and from the bottom-right, from u, v


def second(u, v):
    """The cool grey-blue of the second picture, lighter towards the bottom-right."""
    shade = int(40 * (u + v) / 2)
    return (90 + shade, 120 + shade, 160 + shade)


def base(u, v):
    """The warm gradient of the base picture, like a cup of coffee."""
    shade = int(60 * v)
    return (200 - shade, 140 - shade, 80 - shade // 2)


def pixel(x, y, size=SIZE):
    edge = size // 32
    if min(x, y, size - 1 - x, size - 1 - y) < edge:
        return FRAME
    if min(x, y, size - 1 - x, size - 1 - y) < 2 * edge:
        return MAT
    inner = size - 4 * edge - 1
    u, v = (x - 2 * edge) / inner, (y - 2 * edge) / inner
    if (u < TOP_LEFT[0] and v < TOP_LEFT[1]) or (u > BOTTOM_RIGHT[0] and v > BOTTOM_RIGHT[1]):
        return second(u, v)
    return base(u, v)


OUTLINE, EDGE = (255, 224, 0), (0, 0, 0)


def lesson_pixel(x, y, size=SIZE):
    """The picture with each rectangle of the second picture outlined: a
    yellow line inside a black one, each a 32nd of the side wide (at least one
    pixel), along the rectangle's inner edges."""
    edge = max(1, size // 32)
    inner = size - 4 * edge - 1
    u, v = (x - 2 * edge) / inner, (y - 2 * edge) / inner
    line = edge / inner
    for (u0, v0), (u1, v1) in (((0, 0), TOP_LEFT), (BOTTOM_RIGHT, (1, 1))):
        if u0 <= u <= u1 and v0 <= v <= v1:
            depth = min(u - u0, u1 - u, v - v0, v1 - v)
            if depth < line:
                return EDGE
            if depth < 2 * line:
                return OUTLINE
    return pixel(x, y, size)


def large_png(size, draw=pixel):
    """A true-colour PNG of the picture at `size` pixels."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + b"".join(bytes(draw(x, y, size)) for x in range(size)) for y in range(size))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def svg(outlined=False):
    """The picture as vectors on a 32-unit square, the gradients drawn smooth."""
    hexa = lambda c: "#%02X%02X%02X" % c
    inner = 27  # the photograph's side in units, from 2 to 29 as in the pixel picture
    at = lambda f: 2 + f * inner
    (u1, v1), (u2, v2) = TOP_LEFT, BOTTOM_RIGHT
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  <title>Tovalesk</title>
  <defs>
    <linearGradient id="base" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{hexa(base(0, 0))}"/><stop offset="1" stop-color="{hexa(base(0, 1))}"/>
    </linearGradient>
    <linearGradient id="second" gradientUnits="userSpaceOnUse" x1="2" y1="2" x2="29" y2="29">
      <stop offset="0" stop-color="{hexa(second(0, 0))}"/><stop offset="1" stop-color="{hexa(second(1, 1))}"/>
    </linearGradient>
  </defs>
  <rect width="32" height="32" fill="{hexa(FRAME)}"/>
  <rect x="1" y="1" width="30" height="30" fill="{hexa(MAT)}"/>
  <rect x="2" y="2" width="28" height="28" fill="url(#base)"/>
  <rect x="2" y="2" width="{at(u1) - 2:.3f}" height="{at(v1) - 2:.3f}" fill="url(#second)"/>
  <rect x="{at(u2):.3f}" y="{at(v2):.3f}" width="{30 - at(u2):.3f}" height="{30 - at(v2):.3f}" fill="url(#second)"/>
{outlines(at) if outlined else ""}</svg>
'''


def outlines(at):
    """The lesson's outlines of the two rectangles: black, then yellow inside."""
    hexa = lambda c: "#%02X%02X%02X" % c
    (u1, v1), (u2, v2) = TOP_LEFT, BOTTOM_RIGHT
    boxes = [(2, 2, at(u1), at(v1)), (at(u2), at(v2), 30, 30)]
    out = ""
    for x0, y0, x1, y1 in boxes:
        out += (f'  <rect x="{x0 + 0.5:.3f}" y="{y0 + 0.5:.3f}" width="{x1 - x0 - 1:.3f}" height="{y1 - y0 - 1:.3f}" '
                f'fill="none" stroke="{hexa(EDGE)}" stroke-width="1"/>\n'
                f'  <rect x="{x0 + 1.5:.3f}" y="{y0 + 1.5:.3f}" width="{x1 - x0 - 3:.3f}" height="{y1 - y0 - 3:.3f}" '
                f'fill="none" stroke="{hexa(OUTLINE)}" stroke-width="1"/>\n')
    return out


pixels = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
palette = sorted({p for row in pixels for p in row})
assert len(palette) <= 256
palette += [(0, 0, 0)] * (256 - len(palette))
index = {p: i for i, p in enumerate(palette)}


def png():
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + bytes(index[p] for p in row) for row in pixels)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 3, 0, 0, 0))
            + chunk(b"PLTE", b"".join(bytes(p) for p in palette)) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def ico():
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 8, 0, 0, 0, 0, 256, 0)
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    xor = b"".join(bytes(index[p] for p in row) for row in reversed(pixels))
    mask = bytes(4 * SIZE)  # fully opaque, 4 bytes a row
    image = header + colours + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 8, len(image), 22)
    return directory + image


def header():
    rows = ",\n".join("    " + ", ".join(f"0xFF{r:02X}{g:02X}{b:02X}" for r, g, b in row) for row in pixels)
    return ("// The program's icon as 32-bit pixels, row after row, drawn by tools/make-icon.py.\n"
            "#pragma once\n\n#include <cstdint>\n\nnamespace tovalesk {\n\n"
            f"inline constexpr int TovaleskIconSize = {SIZE};\n"
            f"alignas(16) inline constexpr std::uint32_t TovaleskIcon[{SIZE} * {SIZE}] = {{\n{rows}}};\n\n"
            "}  // namespace tovalesk\n")


(OUT / "tovalesk.png").write_bytes(png())
(OUT / "TovaleskIcon.h").write_text(header())
(OUT / "tovalesk.ico").write_bytes(ico())
(OUT / "icons").mkdir(exist_ok=True)
(OUT / "icons" / "tovalesk.svg").write_text(svg())
for size in LARGE:
    (OUT / "icons" / f"tovalesk-{size}.png").write_bytes(large_png(size))
(OUT / "icons" / "tovalesk-lesson.svg").write_text(svg(outlined=True))
for size in (SIZE, *LARGE):
    (OUT / "icons" / f"tovalesk-lesson-{size}.png").write_bytes(large_png(size, lesson_pixel))
