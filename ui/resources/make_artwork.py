#!/usr/bin/env python3
"""Draws Zandrix's pictures and writes them beside this script.

Only the standard library is used, so the pictures can be redrawn anywhere:
    python3 ui/resources/make_artwork.py

Toolbar and button pictures are small indexed PNGs in the 16 VGA colours (the flags in up to
256 colours). The colour of their bottom-left pixel is made transparent when the program loads
them: the olive background of the small pictures and the navy frame of the flags. The
application icon is a grey cog wheel with concentric rings: a 16-colour 32 x 32 picture for the
window, antialiased PNGs of 16 to 256 pixels and an SVG for the desktop.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

VGA = {
    ".": (128, 128, 0),  # olive: the transparent background of the small pictures
    "k": (0, 0, 0),
    "m": (128, 0, 0),
    "g": (0, 128, 0),
    "n": (0, 0, 128),
    "p": (128, 0, 128),
    "t": (0, 128, 128),
    "s": (192, 192, 192),
    "d": (128, 128, 128),
    "r": (255, 0, 0),
    "l": (0, 255, 0),
    "y": (255, 255, 0),
    "b": (0, 0, 255),
    "f": (255, 0, 255),
    "a": (0, 255, 255),
    "w": (255, 255, 255),
}
VGA_ORDER = ["k", "m", "g", ".", "n", "p", "t", "s", "d", "r", "l", "y", "b", "f", "a", "w"]


def png_chunk(kind, data):
    chunk = kind + data
    return struct.pack(">I", len(data)) + chunk + struct.pack(">I", zlib.crc32(chunk) & 0xFFFFFFFF)


def write_png(name, pixels, palette=None, bit_depth=8, transparent_index=None):
    """pixels: rows of RGBA tuples (palette None) or of palette indices."""
    height, width = len(pixels), len(pixels[0])
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        if palette is None:
            for r, g, b, a in row:
                raw += bytes((r, g, b, a))
        elif bit_depth == 4:
            padded = list(row) + [0] * (len(row) % 2)
            for i in range(0, len(padded), 2):
                raw.append((padded[i] << 4) | padded[i + 1])
        else:
            raw += bytes(row)
    colour_type = 6 if palette is None else 3
    data = b"\x89PNG\r\n\x1a\n"
    data += png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0))
    if palette is not None:
        data += png_chunk(b"PLTE", b"".join(bytes(c) for c in palette))
        if transparent_index is not None:
            data += png_chunk(b"tRNS", bytes([255] * transparent_index + [0]))
    data += png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    data += png_chunk(b"IEND", b"")
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def write_vga_png(name, grid):
    palette = [VGA[c] for c in VGA_ORDER]
    write_png(name, [[VGA_ORDER.index(c) for c in row] for row in grid], palette, 4)


def parse(art):
    rows = [line.strip() for line in art.strip().splitlines()]
    assert len(rows) == 16 and all(len(r) == 16 for r in rows), art
    return [list(r) for r in rows]


def greyed(grid):
    """The disabled image: dark parts in grey with a white relief below right, light parts gone."""
    out = [["."] * 16 for _ in range(16)]
    dark = [[False] * 16 for _ in range(16)]
    for y in range(16):
        for x in range(16):
            c = grid[y][x]
            if c != ".":
                r, g, b = VGA[c]
                dark[y][x] = 0.30 * r + 0.59 * g + 0.11 * b < 160
    for y in range(16):
        for x in range(16):
            if dark[y][x] and x + 1 < 16 and y + 1 < 16 and not dark[y + 1][x + 1]:
                out[y + 1][x + 1] = "w"
    for y in range(16):
        for x in range(16):
            if dark[y][x]:
                out[y][x] = "d"
    return out


def strip(grid):
    """Normal image left, disabled image right, 32 x 16."""
    disabled = greyed(grid)
    return [grid[y] + disabled[y] for y in range(16)]


def disc(grid, cx, cy, radius, fill, outline="k"):
    for y in range(16):
        for x in range(16):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if d <= radius - 1:
                grid[y][x] = fill(x, y) if callable(fill) else fill
            elif d <= radius and outline:
                grid[y][x] = outline


def overlay(grid, art):
    for y, row in enumerate(parse(art)):
        for x, c in enumerate(row):
            if c != ".":
                grid[y][x] = c


EXIT = """
................
................
.....kkkkkkkkk..
.....kyyyyyyyk..
..m..kyyyyyyyk..
..mm.kyyyyyyyk..
..mmmkyyyyyyyk..
..mmmmyyyyyyyk..
..mmmmyyyyyyyk..
..mkmmyyyyyyyk..
..mmmmyyyyyyyk..
..mmmmyyyyyyyk..
..mmmkyyyyyyyk..
..mm.kyyyyyyyk..
..m..kkkkkkkkk..
................
"""

HINTS = """
.......k........
..k....k....k...
...k.......k....
......kkkk......
....kkwyyykk....
.kk.kwyyyyyk.kk.
...kywyyyyyyk...
...kyyyyyyyyk...
...kyyyyyyyyk...
....kyyyyyyk....
..k..kyyyyk..k..
.....ksdsdk.....
.....kdsdsk.....
.....ksdsdk.....
......kkkk......
................
"""

FONT = """
................
................
.......kk.......
.......kk.......
......kkkk......
......k.kk......
.....kk..kk.....
.....k...kk.....
....kk....kk....
....kkkkkkkk....
...kk......kk...
...k.......kk...
..kk........kk..
.kkkk......kkkk.
................
................
"""

QUESTION = """
................
................
................
......rrrr......
.....rr..rr.....
.....rr..rr.....
.........rr.....
........rr......
.......rr.......
.......rr.......
................
.......rr.......
.......rr.......
................
................
................
"""

CHECK = """
................
................
.............g..
............gg..
...........ggg..
..........ggg...
.........ggg....
..g.....ggg.....
..gg...ggg......
..ggg.ggg.......
...ggggg........
....ggg.........
.....g..........
................
................
................
"""

CLOSE = """
..gggggg........
..glwwlg........
..gggggg........
....kkkkkkkkk...
....kyyyyyyyk...
.m..kyyyyyyyk...
.mm.kyyyyyyyk...
.mmmkyyyyyyyk...
.mmmmyyyyyyyk...
.mkmmyyyyyyyk...
.mmmmyyyyyyyk...
.mmmmyyyyyyyk...
.mmmkyyyyyyyk...
.mm.kyyyyyyyk...
.m..kkkkkkkkk...
................
"""


def help_picture():
    grid = parse("\n".join(["." * 16] * 16))
    # Yellow disc, white towards the top left where the light falls.
    disc(grid, 8, 8, 7.5, lambda x, y: "w" if x + y < 12 else "y")
    overlay(grid, QUESTION)
    return grid


def clear_picture():
    grid = parse("\n".join(["." * 16] * 16))
    for y in range(16):
        for x in range(16):
            px, py = x + 0.5 - 8, y + 0.5 - 8
            d = math.hypot(px, py)
            on_ring = 4.6 <= d <= 7.2
            # The bar runs from top left to bottom right inside the ring.
            on_bar = abs(px - py) / math.sqrt(2) <= 1.3 and d < 5.0
            if on_ring or on_bar:
                grid[y][x] = "r"
    return grid


# Flags: 28 x 17 with a one-pixel dark navy frame. The frame colour occurs nowhere else, so only
# the frame turns transparent.
FRAME = (0, 0, 64)
UK_BLUE, UK_RED, WHITE = (1, 33, 105), (200, 16, 46), (255, 255, 255)
NL_RED, NL_BLUE = (174, 28, 40), (33, 70, 139)


def union_jack(x, y, w, h):
    """Colour at pixel (x, y) of a w x h Union Flag, drawn on the 60 x 30 construction grid."""
    u = (x + 0.5) / w * 60.0
    v = (y + 0.5) / h * 30.0
    if abs(u - 30) <= 3 or abs(v - 15) <= 3:
        return UK_RED
    if abs(u - 30) <= 5 or abs(v - 15) <= 5:
        return WHITE
    # Fold into the top-left quarter; the red saltire is offset clockwise, so in the top-left
    # and bottom-right quarters it lies below the diagonal, in the other two above it.
    right, bottom = u > 30, v > 15
    fu = 60 - u if right else u
    fv = 30 - v if bottom else v
    # Signed distance from the diagonal (0,0)-(30,15), positive below it.
    d = (fv - fu / 2.0) * 2.0 / math.sqrt(5)
    if abs(d) <= 3:
        red_below = right == bottom
        if (d > 0) == red_below and abs(d) <= 2:
            return UK_RED
        return WHITE
    return UK_BLUE


def flag(name, colour_at):
    w, h = 28, 17
    rgb = [[FRAME] * w for _ in range(h)]
    for y in range(1, h - 1):
        for x in range(1, w - 1):
            rgb[y][x] = colour_at(x - 1, y - 1, w - 2, h - 2)
    palette = []
    for row in rgb:
        for c in row:
            if c not in palette:
                palette.append(c)
    write_png(name, [[palette.index(c) for c in row] for row in rgb], palette, 8)


def netherlands(x, y, w, h):
    band = y * 3 // h
    return (NL_RED, WHITE, NL_BLUE)[band]


# The cog wheel, in units of the 32-pixel picture (centre 16, 16).
TEETH = 10
TIP, ROOT = 15.2, 12.2
HOLE = 2.8


def tooth_radius(angle):
    u = (angle / (2 * math.pi) * TEETH) % 1.0
    if u < 0.12:
        return ROOT + (TIP - ROOT) * u / 0.12
    if u < 0.42:
        return TIP
    if u < 0.54:
        return TIP - (TIP - ROOT) * (u - 0.42) / 0.12
    return ROOT


# Rings from the hole outwards: (outer radius, grey level, lit).
RINGS = [
    (5.0, 200, True),  # hub
    (6.0, 60, False),  # groove
    (7.2, 240, True),  # bright ring
    (9.6, 150, True),  # face
    (10.6, 60, False),  # groove
]
RIM = 185


def cog_sample(px, py, outline=True):
    """Grey level and 'inside' for a point in 32-unit coordinates, None outside."""
    dx, dy = px - 16.0, py - 16.0
    r = math.hypot(dx, dy)
    if r < HOLE:
        return None
    edge = tooth_radius(math.atan2(dy, dx))
    if r > edge:
        return None
    # Light from the top left brightens that side of every lit surface.
    light = (-dx - dy) / (r * math.sqrt(2)) if r > 0 else 0
    if outline and (r > edge - 0.9 or r < HOLE + 0.7):
        return 40
    for outer, level, lit in RINGS:
        if r <= outer:
            return max(0, min(255, int(level + (35 * light if lit else 0))))
    return max(0, min(255, int(RIM + 40 * light)))


def cog_rgba(size, samples=4):
    scale = 32.0 / size
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            total, count = 0, 0
            for sy in range(samples):
                for sx in range(samples):
                    level = cog_sample((x + (sx + 0.5) / samples) * scale,
                                       (y + (sy + 0.5) / samples) * scale)
                    if level is not None:
                        total += level
                        count += 1
            if count == 0:
                row.append((0, 0, 0, 0))
            else:
                g = total // count
                row.append((g, g, g, 255 * count // (samples * samples)))
        rows.append(row)
    return rows


def cog_16_colours():
    """The window icon: 32 x 32 in the VGA colours, transparent outside the wheel."""
    inside = [[cog_sample(x + 0.5, y + 0.5) is not None for x in range(32)] for y in range(32)]

    def outside(x, y):
        return not (0 <= x < 32 and 0 <= y < 32 and inside[y][x])

    rows = []
    for y in range(32):
        row = []
        for x in range(32):
            if not inside[y][x]:
                row.append(".")
            elif any(outside(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                row.append("k")  # a closed one-pixel outline, inside and round the hole
            else:
                level = cog_sample(x + 0.5, y + 0.5, outline=False)
                row.append("k" if level < 80 else "d" if level < 170 else "s" if level < 232 else "w")
        rows.append(row)
    palette = [VGA[c] for c in VGA_ORDER]
    indices = [[VGA_ORDER.index(c) for c in row] for row in rows]
    # Olive is the fourth VGA colour (index 3) and is marked transparent.
    write_png("zandrix_32_16c.png", indices, palette, 4, transparent_index=3)


def annulus(outer, inner):
    """An SVG path for the ring between two radii round the centre (even-odd filled)."""
    def circle(r):
        return (f"M {16 + r:.3f} 16 A {r:.3f} {r:.3f} 0 1 0 {16 - r:.3f} 16 "
                f"A {r:.3f} {r:.3f} 0 1 0 {16 + r:.3f} 16 Z")
    return circle(outer) + " " + circle(inner)


def cog_svg():
    points = []
    for i in range(TEETH):
        base = i / TEETH
        for u, radius in ((0.0, ROOT), (0.12, TIP), (0.42, TIP), (0.54, ROOT)):
            a = (base + u / TEETH) * 2 * math.pi
            points.append(f"{16 + radius * math.cos(a):.3f},{16 + radius * math.sin(a):.3f}")
    outline = "rgb(40,40,40)"

    def grey(level):
        level = max(0, min(255, level))
        return f"rgb({level},{level},{level})"

    levels = sorted({RIM} | {lvl for _, lvl, lit in RINGS if lit})
    gradients = "\n".join(
        f'    <linearGradient id="lit{level}" gradientUnits="userSpaceOnUse" '
        f'x1="6" y1="6" x2="26" y2="26">'
        f'<stop offset="0" stop-color="{grey(level + 35)}"/>'
        f'<stop offset="1" stop-color="{grey(level - 35)}"/></linearGradient>'
        for level in levels)
    body = ("M " + " L ".join(points) + " Z " +
            annulus(HOLE, HOLE)[annulus(HOLE, HOLE).index("M", 1):])
    # Each ring is a stroked circle, so the hole stays open without masks.
    rings = []
    inner = HOLE
    for outer, level, lit in RINGS:
        paint = f"url(#lit{level})" if lit else grey(level)
        rings.append(f'  <circle cx="16" cy="16" r="{(outer + inner) / 2:.3f}" fill="none" '
                     f'stroke="{paint}" stroke-width="{outer - inner:.3f}"/>')
        inner = outer
    svg = f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 32 32">
  <defs>
{gradients}
  </defs>
  <path fill-rule="evenodd" fill="url(#lit{RIM})" stroke="{outline}" stroke-width="0.9"
        stroke-linejoin="round" d="{body}"/>
{chr(10).join(rings)}
  <circle cx="16" cy="16" r="{HOLE + 0.35}" fill="none" stroke="{outline}" stroke-width="0.7"/>
</svg>
"""
    with open(os.path.join(HERE, "zandrix.svg"), "w") as f:
        f.write(svg)


def main():
    write_vga_png("tb_exit.png", strip(parse(EXIT)))
    write_vga_png("tb_hints.png", strip(parse(HINTS)))
    write_vga_png("tb_font.png", strip(parse(FONT)))
    write_vga_png("tb_help.png", strip(help_picture()))
    write_vga_png("bt_ok.png", strip(parse(CHECK)))
    write_vga_png("bt_clear.png", strip(clear_picture()))
    write_vga_png("bt_close.png", strip(parse(CLOSE)))
    flag("tb_flag_uk.png", union_jack)
    flag("tb_flag_nl.png", netherlands)
    cog_16_colours()
    for size in (16, 32, 48, 64, 128, 256):
        write_png(f"zandrix_{size}.png", cog_rgba(size, 4 if size <= 64 else 3))
    cog_svg()


if __name__ == "__main__":
    main()
