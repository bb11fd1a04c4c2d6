#!/usr/bin/env python3
"""Draws the pictures of the gallery (stdlib only). The files are committed; run this only
to change them:  examples/gallery/images/make-images.py

Edges are anti-aliased by coverage (4 x 4 samples per pixel), so the window's shape and its
shadows carry real per-pixel alpha."""
import math
import os
import struct
import zlib

os.chdir(os.path.dirname(os.path.abspath(__file__)))

SAMPLES = 4


# Files ------------------------------------------------------------------------------------

def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))


def write_png(name, pixels):
    """pixels: rows of (r, g, b, a), straight alpha, 0..255."""
    h, w = len(pixels), len(pixels[0])
    raw = b''.join(b'\x00' + bytes(c for px in row for c in px) for row in pixels)
    data = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))
    open(name, 'wb').write(data)


def write_nine_patch(name, pixels, left, top, right, bottom):
    """A name.9.png: the picture inside a one-pixel border whose black marks on the top row
    and the left column say which columns and rows stretch."""
    h, w = len(pixels), len(pixels[0])
    clear, mark = (0, 0, 0, 0), (0, 0, 0, 255)
    top_row = [clear] + [mark if left <= x < w - right else clear for x in range(w)] + [clear]
    rows = [top_row]
    for y, row in enumerate(pixels):
        rows.append([mark if top <= y < h - bottom else clear] + list(row) + [clear])
    rows.append([clear] * (w + 2))
    write_png(name, rows)


def write_bmp24(name, pixels):
    """rows top to bottom of (r, g, b); written bottom-up as BMP wants."""
    w, h = len(pixels[0]), len(pixels)
    stride = (w * 3 + 3) & ~3
    data = b''
    for row in reversed(pixels):
        line = b''.join(bytes((b, g, r)) for r, g, b in row)
        data += line + b'\x00' * (stride - len(line))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    open(name, 'wb').write(header + info + data)


def lzw_encode(indices, min_code_size):
    """GIF's variable-width LZW, packed least significant bit first."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    table = {bytes([i]): i for i in range(clear)}
    width, next_code = min_code_size + 1, end + 1
    out, bits, nbits = bytearray(), 0, 0

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    emit(clear)
    current = b''
    for index in indices:
        candidate = current + bytes([index])
        if candidate in table:
            current = candidate
            continue
        emit(table[current])
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear)
            table = {bytes([i]): i for i in range(clear)}
            width, next_code = min_code_size + 1, end + 1
        current = bytes([index])
    emit(table[current])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def write_gif(name, frames, palette, delay_cs):
    """frames: rows of palette indices; palette: 256 (r, g, b); loops forever."""
    h, w = len(frames[0]), len(frames[0][0])
    data = bytearray(b'GIF89a' + struct.pack('<HHBBB', w, h, 0xF7, 0, 0))
    data += b''.join(bytes(c) for c in palette)
    data += b'\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00'
    for frame in frames:
        data += b'\x21\xF9\x04\x00' + struct.pack('<H', delay_cs) + b'\x00\x00'
        data += b'\x2C' + struct.pack('<HHHHB', 0, 0, w, h, 0)
        code = lzw_encode([i for row in frame for i in row], 8)
        data += b'\x08'
        for i in range(0, len(code), 255):
            block = code[i:i + 255]
            data += bytes([len(block)]) + block
        data += b'\x00'
    data += b'\x3B'
    open(name, 'wb').write(bytes(data))


# Drawing ----------------------------------------------------------------------------------

def blank(w, h, color=(0, 0, 0, 0)):
    return [[tuple(color) for _ in range(w)] for _ in range(h)]


def over(dst, src):
    """src over dst, straight alpha, floats 0..1 for alpha."""
    sr, sg, sb, sa = src
    dr, dg, db, da = dst
    a = sa + da * (1 - sa)
    if a <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    mix = lambda s, d: (s * sa + d * da * (1 - sa)) / a
    return (mix(sr, dr), mix(sg, dg), mix(sb, db), a)


def rounded_rect_distance(px, py, x0, y0, x1, y1, r):
    """Signed distance from a point to a rounded rectangle (negative inside)."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - r


def coverage(inside, x, y):
    hits = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            if inside(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES):
                hits += 1
    return hits / (SAMPLES * SAMPLES)


def paint(canvas, inside, color):
    """Paints color (r, g, b, a 0..255, or a function of x, y giving one) where inside is
    true, with anti-aliased edges."""
    h, w = len(canvas), len(canvas[0])
    for y in range(h):
        for x in range(w):
            c = coverage(inside, x, y)
            if c == 0:
                continue
            r, g, b, a = color(x, y) if callable(color) else color
            d = canvas[y][x]
            rgba = over((d[0], d[1], d[2], d[3] / 255), (r, g, b, a / 255 * c))
            canvas[y][x] = rgba[:3] + (rgba[3] * 255,)


def shadow(canvas, x0, y0, x1, y1, r, spread, strength, dy=2):
    """A soft shadow under a rounded rectangle: alpha falls off over spread pixels."""
    h, w = len(canvas), len(canvas[0])
    for y in range(h):
        for x in range(w):
            d = rounded_rect_distance(x + 0.5, y + 0.5 - dy, x0, y0, x1, y1, r)
            if d < spread:
                t = 1 - max(d, 0) / spread
                a = strength * t * t
                dst = canvas[y][x]
                rgba = over((dst[0], dst[1], dst[2], dst[3] / 255), (0, 0, 0, a))
                canvas[y][x] = rgba[:3] + (rgba[3] * 255,)


def finish(canvas):
    return [[tuple(max(0, min(255, int(round(c)))) for c in px) for px in row] for row in canvas]


def mix(c0, c1, t):
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def in_rounded(x0, y0, x1, y1, r):
    return lambda px, py: rounded_rect_distance(px, py, x0, y0, x1, y1, r) <= 0


def in_ring(cx, cy, r0, r1):
    return lambda px, py: r0 <= math.hypot(px - cx, py - cy) <= r1


def in_circle(cx, cy, r):
    return lambda px, py: math.hypot(px - cx, py - cy) <= r


# Pictures ---------------------------------------------------------------------------------

def panel():
    """The window's glass: a dark rounded panel with a light rim and a soft shadow."""
    size, margin, radius = 72, 12, 16
    c = blank(size, size)
    shadow(c, margin, margin, size - margin, size - margin, radius, 11, 0.55)
    top, bottom = (58, 66, 84), (30, 34, 46)
    paint(c, in_rounded(margin, margin, size - margin, size - margin, radius),
          lambda x, y: mix(top, bottom, min(1, max(0, (y - margin) / 30))) + (236,))
    paint(c, lambda px, py: -1.2 <= rounded_rect_distance(px, py, margin, margin, size - margin,
                                                          size - margin, radius) <= 0,
          (140, 160, 200, 150))
    inset = margin + radius + 2
    write_nine_patch('panel.9.png', finish(c), inset, inset, inset, inset)


def button(name, top, bottom, rim):
    w, h, radius = 40, 30, 8
    c = blank(w, h)
    shadow(c, 2, 2, w - 2, h - 3, radius, 3, 0.35, dy=1)
    paint(c, in_rounded(2, 2, w - 2, h - 3, radius),
          lambda x, y: mix(top, bottom, min(1, max(0, (y - 2) / (h - 5)))) + (255,))
    paint(c, lambda px, py: -1 <= rounded_rect_distance(px, py, 2, 2, w - 2, h - 3, radius) <= 0,
          rim)
    write_nine_patch(name, finish(c), 12, 10, 12, 10)


def card(name, fill, rim):
    size, radius = 32, 9
    c = blank(size, size)
    paint(c, in_rounded(1, 1, size - 1, size - 1, radius), fill)
    paint(c, lambda px, py: -1 <= rounded_rect_distance(px, py, 1, 1, size - 1, size - 1, radius) <= 0,
          rim)
    write_nine_patch(name, finish(c), 12, 12, 12, 12)


def pill(name, top, bottom):
    """A small rounded bar for progress tracks and fills."""
    w, h, radius = 16, 12, 5
    c = blank(w, h)
    paint(c, in_rounded(0, 0, w, h, radius),
          lambda x, y: mix(top, bottom, y / (h - 1)) + (255,))
    write_nine_patch(name, finish(c), 6, 5, 6, 5)


def backdrop():
    """A stand-in desktop: an evening gradient with soft light discs."""
    w, h = 160, 128
    c = blank(w, h)
    for y in range(h):
        for x in range(w):
            t = y / (h - 1)
            base = mix((34, 58, 112), (196, 110, 92), t ** 1.3)
            c[y][x] = base + (255,)
    for cx, cy, r, a in [(30, 28, 22, 0.16), (120, 40, 30, 0.12), (90, 100, 18, 0.14),
                         (145, 110, 12, 0.18), (12, 92, 14, 0.12)]:
        for y in range(h):
            for x in range(w):
                d = math.hypot(x - cx, y - cy)
                if d < r:
                    k = a * (1 - (d / r) ** 2)
                    px = c[y][x]
                    c[y][x] = mix(px[:3], (255, 240, 220), k) + (255,)
    write_png('backdrop.png', finish(c))


def logo():
    """An emblem with alpha: a ring, a gem and a highlight."""
    s = 88
    c = blank(s, s)
    cx = cy = s / 2
    shadow_disc = lambda px, py: math.hypot(px - cx, py - cy - 2) <= 40
    paint(c, shadow_disc, (0, 0, 0, 60))
    paint(c, in_circle(cx, cy, 38),
          lambda x, y: mix((90, 200, 255), (40, 90, 210), y / s) + (255,))
    paint(c, in_ring(cx, cy, 30, 34), (255, 255, 255, 200))

    def gem(px, py):
        dx, dy = abs(px - cx), py - cy
        return dx * 1.15 + abs(dy) <= 20

    paint(c, gem, lambda x, y: mix((255, 230, 120), (250, 150, 40), (y - cy + 20) / 40) + (255,))
    paint(c, lambda px, py: math.hypot(px - cx + 12, py - cy + 14) <= 9, (255, 255, 255, 90))
    write_png('logo.png', finish(c))


def close_button(name, fill):
    s = 22
    c = blank(s, s)
    paint(c, in_circle(s / 2, s / 2, 9.5), fill)

    def cross(px, py):
        u, v = px - s / 2, py - s / 2
        return abs(u) <= 5 and abs(v) <= 5 and (abs(u - v) <= 1.3 or abs(u + v) <= 1.3)

    paint(c, cross, (255, 255, 255, 235))
    write_png(name, finish(c))


def keyed_star():
    """A 24-bit bitmap whose magenta pixels are transparent (the colour key)."""
    s = 40
    rows = []
    for y in range(s):
        row = []
        for x in range(s):
            u, v = x + 0.5 - s / 2, y + 0.5 - s / 2
            angle = math.atan2(v, u)
            radius = 8 + 10 * (0.5 + 0.5 * math.cos(5 * angle))
            row.append((250, 200, 40) if math.hypot(u, v) <= radius else (255, 0, 255))
        rows.append(row)
    write_bmp24('keyed.bmp', rows)


def spinner():
    """Twelve frames of a turning ring of dots on the card colour (opaque: GIF has no
    partial alpha)."""
    s, frames, dots = 40, 12, 12
    background = (238, 242, 250)
    palette = [tuple(int(round(c)) for c in mix(background, (40, 110, 230), i / 255))
               for i in range(256)]
    images = []
    for f in range(frames):
        img = []
        for y in range(s):
            row = []
            for x in range(s):
                level = 0.0
                for d in range(dots):
                    angle = 2 * math.pi * d / dots
                    dx, dy = s / 2 + 13 * math.cos(angle), s / 2 + 13 * math.sin(angle)
                    strength = ((d - f) % dots) / (dots - 1)
                    cov = coverage(lambda px, py: math.hypot(px - dx, py - dy) <= 3.4, x, y)
                    level = max(level, cov * (0.15 + 0.85 * strength))
                row.append(int(round(level * 255)))
            img.append(row)
        images.append(img)
    write_gif('spinner.gif', images, palette, 8)


def check_box(name, fill, rim, checked):
    """A check box of 22 x 22: a rounded square, with a tick when checked."""
    s, radius = 22, 5
    c = blank(s, s)
    paint(c, in_rounded(2, 2, s - 2, s - 2, radius), fill)
    paint(c, lambda px, py: -1.2 <= rounded_rect_distance(px, py, 2, 2, s - 2, s - 2, radius) <= 0,
          rim)
    if checked:
        def tick(px, py):
            def near(x0, y0, x1, y1):
                dx, dy = x1 - x0, y1 - y0
                t = max(0, min(1, ((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy)))
                return math.hypot(px - x0 - t * dx, py - y0 - t * dy) <= 1.6
            return near(6, 11.5, 9.5, 15) or near(9.5, 15, 16, 7)
        paint(c, tick, (255, 255, 255, 255))
    write_png(name, finish(c))


panel()
button('button.9.png', (92, 150, 250), (52, 100, 220), (30, 60, 160, 200))
button('button-hover.9.png', (122, 178, 255), (72, 124, 240), (40, 80, 190, 220))
button('button-down.9.png', (44, 86, 196), (70, 120, 230), (20, 40, 120, 230))
card('card.9.png', (238, 242, 250, 250), (255, 255, 255, 255))
card('card-hover.9.png', (255, 248, 226, 255), (255, 200, 90, 255))
card('tile.9.png', (214, 224, 242, 255), (170, 186, 214, 255))
card('badge.9.png', (232, 72, 96, 245), (255, 160, 170, 255))
pill('track.9.png', (200, 208, 224), (222, 228, 238))
pill('bar.9.png', (110, 200, 255), (40, 120, 230))
backdrop()
logo()
close_button('close.png', (200, 70, 80, 230))
close_button('close-hover.png', (236, 60, 72, 255))
keyed_star()
spinner()
for state, unchecked_fill, checked_fill, rim in [
        ('Normal', (250, 251, 254, 255), (52, 100, 220, 255), (120, 136, 170, 255)),
        ('MouseHover', (236, 244, 255, 255), (82, 130, 245, 255), (72, 124, 240, 255)),
        ('MouseDown', (206, 220, 246, 255), (36, 72, 170, 255), (30, 60, 160, 255))]:
    check_box('unchecked-%s.png' % state.lower(), unchecked_fill, rim, False)
    check_box('checked-%s.png' % state.lower(), checked_fill, rim, True)
