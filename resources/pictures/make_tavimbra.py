#!/usr/bin/env python3
"""Draws tavimbra.gif, the small animation of the about and progress windows:
a paper plane rocking on its way across a blue disc. Standard library only.

    python3 make_tavimbra.py tavimbra.gif
"""
import math
import struct
import sys

W, H = 48, 40
FRAMES = 12
# Palette: transparent, disc, disc edge, plane, plane edge, trail.
PALETTE = [(255, 255, 255), (102, 153, 255), (24, 64, 140), (255, 255, 255), (40, 80, 140), (200, 225, 255),
           (0, 0, 0), (0, 0, 0)]


def inside(poly, x, y):
    """Even-odd test of point (x, y) against polygon `poly`."""
    hit = False
    n = len(poly)
    for i in range(n):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def frame(t):
    px = [[0] * W for _ in range(H)]
    cx, cy, r = W / 2, H / 2, 19
    for y in range(H):
        for x in range(W):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if d <= r - 1.2:
                px[y][x] = 1
            elif d <= r:
                px[y][x] = 2
    angle = math.radians(8 * math.sin(2 * math.pi * t / FRAMES))
    lift = 2.5 * math.sin(2 * math.pi * t / FRAMES)
    shape = [(-13, 1), (13, -9), (4, 12), (-1, 4)]
    poly = []
    for x, y in shape:
        rx = x * math.cos(angle) - y * math.sin(angle)
        ry = x * math.sin(angle) + y * math.cos(angle)
        poly.append((cx + rx, cy + ry + lift))
    for k in range(3):  # trail dots drifting back
        tx = int(cx - 15 - ((t * 2 + k * 6) % 14))
        ty = int(cy + 4 + lift + k)
        if 0 <= tx < W and 0 <= ty < H and px[ty][tx] == 1:
            px[ty][tx] = 5
    for y in range(H):
        for x in range(W):
            if inside(poly, x + 0.5, y + 0.5):
                edge = any(not inside(poly, x + 0.5 + dx, y + 0.5 + dy)
                           for dx, dy in ((0.9, 0), (-0.9, 0), (0, 0.9), (0, -0.9)))
                px[y][x] = 4 if edge else 3
    return [v for row in px for v in row]


def lzw(pixels, min_size=3):
    """GIF LZW: a clear code whenever the table is full keeps it simple."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    out, bits, nbits = bytearray(), 0, 0
    size = min_size + 1

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    table = {(i,): i for i in range(clear)}
    nxt = end + 1
    emit(clear)
    run = ()
    for p in pixels:
        cand = run + (p,)
        if cand in table:
            run = cand
            continue
        emit(table[run])
        if nxt < 4096:
            table[cand] = nxt
            nxt += 1
            if nxt > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear)
            table = {(i,): i for i in range(clear)}
            nxt = end + 1
            size = min_size + 1
        run = (p,)
    emit(table[run])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def main(path):
    data = bytearray(b"GIF89a" + struct.pack("<HHBBB", W, H, 0xF2, 0, 0))
    for r, g, b in PALETTE:
        data += bytes((r, g, b))
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop forever
    for t in range(FRAMES):
        data += b"\x21\xF9\x04" + struct.pack("<BHB", 0x09, 8, 0) + b"\x00"  # 80 ms, index 0 clear
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, W, H, 0)
        data += b"\x03"
        body = lzw(frame(t))
        for i in range(0, len(body), 255):
            chunk = body[i:i + 255]
            data += bytes((len(chunk),)) + chunk
        data += b"\x00"
    data += b"\x3B"
    with open(path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "tavimbra.gif")
