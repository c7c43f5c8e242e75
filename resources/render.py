#!/usr/bin/env python3
"""Renders the flag and the icon from their SVG sources into the files the program carries.

    flag.svg -> flag.bmp        632 x 474, 8 bits per pixel, one 256-entry palette
    icon.svg -> tumblepick.ico  one 32 x 32 image, 4 bits per pixel, with an AND mask

For developers only: the build carries the committed files and never runs this. (The build
renders the icon theme's PNGs from icon.svg itself, with rsvg-convert alone.) It needs
rsvg-convert (librsvg2-bin) and ImageMagick's convert, and uses only Python's standard library.
No dithering anywhere: every flat colour of the sources keeps its exact value, so the flag's
field stays pure (0, 0, 255) and matches the blue of the window's option buttons.
"""

import os
import re
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

FLAG_W, FLAG_H = 632, 474
VISIBLE_ROWS = 412  # the window shows only these rows of the flag
BLUE = (0, 0, 255)
WHITE = (255, 255, 255)
ICON = 32

# The sixteen colours of the classic VGA palette: the icon is drawn in these.
VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def fail(message):
    sys.exit("render.py: " + message)


def rasterise(svg, width, height, channels):
    """Renders svg at width x height and returns its pixels as raw bytes (RGB or RGBA)."""
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "out.png")
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height),
                        "-o", png, svg], check=True)
        fmt = "rgb" if channels == 3 else "rgba"
        args = ["convert", png, "-depth", "8"]
        if channels == 3:
            # The flag is opaque: flatten any stray transparency onto the field.
            args += ["-background", "#0000ff", "-flatten", "-alpha", "off"]
        raw = subprocess.run(args + [fmt + ":-"], check=True, capture_output=True).stdout
    if len(raw) != width * height * channels:
        fail("unexpected raster size from %s" % svg)
    return raw


def svg_colours(svg):
    """The flat colours written in an SVG source, as RGB triples."""
    with open(svg, encoding="utf-8") as f:
        text = f.read()
    found = []
    for hexcode in re.findall(r"#([0-9a-fA-F]{6})\b", text):
        rgb = tuple(int(hexcode[i:i + 2], 16) for i in (0, 2, 4))
        if rgb not in found:
            found.append(rgb)
    return found


def distance(a, b):
    # Weighted the way the eye weighs the channels, so blends fall on sensible neighbours.
    return 2 * (a[0] - b[0]) ** 2 + 4 * (a[1] - b[1]) ** 2 + 3 * (a[2] - b[2]) ** 2


def median_cut(counts, slots):
    """Up to `slots` representative colours for the weighted colours in `counts`."""
    boxes = [list(counts.items())]
    while len(boxes) < slots:
        best, spread, channel = None, 0, 0
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            for c in range(3):
                values = [rgb[c] for rgb, _ in box]
                if max(values) - min(values) > spread:
                    best, spread, channel = i, max(values) - min(values), c
        if best is None:
            break
        box = sorted(boxes.pop(best), key=lambda item: item[0][channel])
        total = sum(n for _, n in box)
        half, running, cut = total / 2, 0, 1
        for k, (_, n) in enumerate(box[:-1]):
            running += n
            cut = k + 1
            if running >= half:
                break
        boxes += [box[:cut], box[cut:]]
    result = []
    for box in boxes:
        total = sum(n for _, n in box)
        result.append(tuple(round(sum(rgb[c] * n for rgb, n in box) / total) for c in range(3)))
    return result


def palette_for(pixels, fixed):
    """A palette of at most 256 colours: the fixed colours exactly, then the rest by median cut."""
    counts = {}
    for rgb in pixels:
        counts[rgb] = counts.get(rgb, 0) + 1
    palette = [c for c in fixed if c in counts]
    others = {rgb: n for rgb, n in counts.items() if rgb not in palette}
    if len(others) <= 256 - len(palette):
        palette += list(others)
    else:
        palette += [c for c in median_cut(others, 256 - len(palette)) if c not in palette]
    return palette[:256]


def nearest_map(colours, palette):
    lookup = {}
    for rgb in colours:
        if rgb not in lookup:
            lookup[rgb] = min(range(len(palette)), key=lambda i: distance(rgb, palette[i]))
    return lookup


def write_bmp(path, width, height, palette, indices):
    """An uncompressed bottom-up 8-bit BMP with a BITMAPINFOHEADER and a 256-entry palette."""
    stride = (width + 3) & ~3
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    table += b"\0" * (1024 - len(table))
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytes(indices[y * width:(y + 1) * width])
        rows.append(row + b"\0" * (stride - width))
    data = b"".join(rows)
    offset = 14 + 40 + 1024
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(data), 3780, 3780, 256, 0)
    with open(path, "wb") as f:
        f.write(header + info + table + data)


def write_ico(path, indices, opaque):
    """One 32 x 32 image, 4 bits per pixel over VGA16, with its AND mask (1 = transparent)."""
    xor_rows, and_rows = [], []
    for y in range(ICON - 1, -1, -1):
        line = indices[y * ICON:(y + 1) * ICON]
        xor_rows.append(bytes((line[x] << 4) | line[x + 1] for x in range(0, ICON, 2)))
        bits = 0
        for x in range(ICON):
            bits = (bits << 1) | (0 if opaque[y * ICON + x] else 1)
        and_rows.append(bits.to_bytes(4, "big"))
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in VGA16)
    image = b"".join(xor_rows) + b"".join(and_rows)
    info = struct.pack("<IiiHHIIiiII", 40, ICON, ICON * 2, 1, 4, 0, len(image), 0, 0, 16, 0)
    body = info + table + image
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", ICON, ICON, 16, 0, 1, 4, len(body), 6 + 16)
    with open(path, "wb") as f:
        f.write(directory + entry + body)


def render_flag():
    svg = os.path.join(HERE, "flag.svg")
    raw = rasterise(svg, FLAG_W, FLAG_H, 3)
    pixels = [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]
    # The edge lines are part of the picture's definition: make them exact whatever the renderer did.
    for y in range(FLAG_H):
        pixels[y * FLAG_W] = WHITE
    for x in range(FLAG_W):
        pixels[(FLAG_H - 1) * FLAG_W + x] = WHITE
    fixed = [BLUE, WHITE] + [c for c in svg_colours(svg) if c not in (BLUE, WHITE)]
    palette = palette_for(pixels, fixed)
    lookup = nearest_map(pixels, palette)
    indices = [lookup[rgb] for rgb in pixels]

    def at(x, y):
        return palette[indices[y * FLAG_W + x]]

    # Below the visible rows the picture must be plain field, apart from the two white lines.
    for y in range(VISIBLE_ROWS, FLAG_H - 1):
        for x in range(1, FLAG_W):
            if at(x, y) != BLUE:
                fail("flag pixel (%d, %d) below the visible rows is %s, not the field" % (x, y, at(x, y)))
    for x, y in ((300, 440), (631, 0), (631, 411), (1, 0)):
        if at(x, y) != BLUE:
            fail("flag pixel (%d, %d) is %s, not the field" % (x, y, at(x, y)))
    if any(at(0, y) != WHITE for y in range(FLAG_H)) or any(at(x, FLAG_H - 1) != WHITE for x in range(FLAG_W)):
        fail("the flag's white edge lines are broken")
    lost = [c for c in fixed if c in pixels and c not in palette]
    if lost:
        fail("flat colours lost from the palette: %s" % lost)
    write_bmp(os.path.join(HERE, "flag.bmp"), FLAG_W, FLAG_H, palette, indices)
    print("flag.bmp: %d x %d, %d palette colours" % (FLAG_W, FLAG_H, len(palette)))


def render_icon():
    svg = os.path.join(HERE, "icon.svg")
    raw = rasterise(svg, ICON, ICON, 4)
    opaque, colours = [], []
    for i in range(0, len(raw), 4):
        opaque.append(raw[i + 3] >= 128)
        colours.append(tuple(raw[i:i + 3]))
    lookup = nearest_map(colours, VGA16)
    indices = [lookup[rgb] if on else 0 for rgb, on in zip(colours, opaque)]
    for y in list(range(0, 4)) + list(range(ICON - 4, ICON)):
        if any(opaque[y * ICON:(y + 1) * ICON]):
            fail("icon row %d must be fully transparent" % y)
    for y in range(4, ICON - 4):
        if not all(opaque[y * ICON:(y + 1) * ICON]):
            fail("icon row %d of the flag has transparent pixels" % y)
    write_ico(os.path.join(HERE, "tumblepick.ico"), indices, opaque)
    used = sorted(set(i for i, on in zip(indices, opaque) if on))
    print("tumblepick.ico: 32 x 32, %d of the 16 colours used" % len(used))


if __name__ == "__main__":
    render_flag()
    render_icon()
