#!/usr/bin/env python3
"""Draws the game's icon, a raft of tiles with gunmen on open water, as packaging/flotilla.svg and as a
256 x 256 packaging/flotilla.png (the same shapes, rasterised here with 4 x 4 samples a pixel), so that
the icon needs nothing but Python to remake: python3 scripts/make-icon.py"""
import os
import struct
import zlib

SIZE = 256
WATER, RIPPLE = (0x2F, 0x80, 0xC4), (0xE8, 0xF4, 0xFF)
PLANK, PLANK_EDGE = (0xDD, 0xAE, 0x6A), (0x8A, 0x5A, 0x2B)
GUNMAN, GUNMAN_EDGE = (0xE3, 0x3F, 0x33), (0x6E, 0x12, 0x0E)
FLOATER = (0xF5, 0xC8, 0x2A)

TILE, GAP = 54, 6
ORIGIN = (SIZE - 3 * TILE - 2 * GAP) // 2
RAFT = [(1, 0), (0, 1), (1, 1), (2, 1), (1, 2), (2, 2)]  # (column, row) of each tile
MANNED = [(1, 0), (0, 1), (2, 2)]


def tile_box(column, row):
    x, y = ORIGIN + column * (TILE + GAP), ORIGIN + 8 + row * (TILE + GAP)
    return x, y, TILE, TILE


def shapes():
    """Everything drawn, back to front: ("rect", x, y, w, h, radius, colour, opacity) or
    ("circle", cx, cy, r, colour, opacity)."""
    out = [("rect", 0, 0, SIZE, SIZE, 48, WATER, 1.0)]
    for x, y, w in [(26, 40, 46), (176, 28, 52), (20, 214, 58), (182, 222, 48)]:
        out.append(("rect", x, y, w, 7, 3.5, RIPPLE, 0.55))
    for column, row in RAFT:
        x, y, w, h = tile_box(column, row)
        out.append(("rect", x, y, w, h, 8, PLANK_EDGE, 1.0))
        out.append(("rect", x + 5, y + 5, w - 10, h - 10, 5, PLANK, 1.0))
    for column, row in MANNED:
        x, y, w, h = tile_box(column, row)
        out.append(("circle", x + w / 2, y + h / 2, 14, GUNMAN_EDGE, 1.0))
        out.append(("circle", x + w / 2, y + h / 2, 10, GUNMAN, 1.0))
    out.append(("circle", 200, 92, 15, RIPPLE, 0.7))  # a floating gunman waiting to be picked up
    out.append(("circle", 200, 92, 10, FLOATER, 1.0))
    return out


def inside(shape, px, py):
    if shape[0] == "circle":
        _, cx, cy, r = shape[:4]
        return (px - cx) ** 2 + (py - cy) ** 2 <= r * r
    _, x, y, w, h, r = shape[:6]
    if not (x <= px <= x + w and y <= py <= y + h):
        return False
    nx, ny = min(max(px, x + r), x + w - r), min(max(py, y + r), y + h - r)  # nearest point of the inner box
    return (px - nx) ** 2 + (py - ny) ** 2 <= r * r


def svg(drawing):
    hexed = lambda c: "#%02x%02x%02x" % c
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % ((SIZE,) * 4)]
    for s in drawing:
        if s[0] == "rect":
            _, x, y, w, h, r, colour, opacity = s
            lines.append('  <rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" fill-opacity="%g"/>'
                         % (x, y, w, h, r, hexed(colour), opacity))
        else:
            _, cx, cy, r, colour, opacity = s
            lines.append('  <circle cx="%g" cy="%g" r="%g" fill="%s" fill-opacity="%g"/>' % (cx, cy, r, hexed(colour), opacity))
    return "\n".join(lines + ["</svg>", ""])


def png(drawing, samples=4):
    rows = []
    for y in range(SIZE):
        row = bytearray([0])  # filter type: none
        for x in range(SIZE):
            total = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    px, py = x + (sx + 0.5) / samples, y + (sy + 0.5) / samples
                    rgb, alpha = [0.0, 0.0, 0.0], 0.0
                    for s in drawing:
                        if inside(s, px, py):
                            colour, opacity = s[-2], s[-1]
                            rgb = [c * opacity + old * (1 - opacity) for c, old in zip(colour, rgb)]
                            alpha = opacity + alpha * (1 - opacity)
                    for i in range(3):
                        total[i] += rgb[i]
                    total[3] += alpha
            n = samples * samples
            alpha = total[3] / n
            # Colours are kept premultiplied while sampling; undo that for the file's straight alpha.
            row += bytes([round(min(255, total[i] / n / alpha)) if alpha else 0 for i in range(3)] + [round(alpha * 255)])
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging")
    drawing = shapes()
    with open(os.path.join(folder, "flotilla.svg"), "w") as f:
        f.write(svg(drawing))
    with open(os.path.join(folder, "flotilla.png"), "wb") as f:
        f.write(png(drawing))


if __name__ == "__main__":
    main()
