"""Screenshots of the real X screen, read pixel by pixel.

Owns reading the PPM that ImageMagick's `import` writes, the few pixel
questions the window tests ask (colour at a point, counting colours in a
rectangle, the bounding box of text "ink"), the program's bitmap and icon
files, and writing PNG files for a person to look at. It does not take the
screenshot itself; the program does that (program.py).
"""

import struct
from pathlib import Path
import zlib


class Picture:
    """An RGB image held as one bytes object, three bytes per pixel."""

    def __init__(self, width, height, rgb):
        self.width = width
        self.height = height
        self.rgb = rgb

    @classmethod
    def from_ppm(cls, data):
        # A binary PPM: "P6", width, height, maxval, one whitespace, pixels.
        fields = []
        pos = 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos) + 1
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise ValueError("expected an 8-bit binary PPM, got %r" % fields)
        width, height = int(fields[1]), int(fields[2])
        rgb = data[pos + 1:pos + 1 + width * height * 3]
        if len(rgb) != width * height * 3:
            raise ValueError("truncated PPM")
        return cls(width, height, rgb)

    @classmethod
    def from_bmp(cls, path):
        """An uncompressed 8-bit (palette) Windows bitmap, as the program's
        background picture is stored."""
        data = Path(path).read_bytes()
        offset = struct.unpack_from("<I", data, 10)[0]
        size, width, height, _, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
        if bits != 8 or compression != 0:
            raise ValueError("%s: expected an uncompressed 8-bit bitmap" % path)
        palette = [data[14 + size + 4 * i:14 + size + 4 * i + 3][::-1] for i in range(256)]
        stride = (width + 3) // 4 * 4
        rows = []
        for r in range(abs(height)):
            src = r if height < 0 else abs(height) - 1 - r
            line = data[offset + src * stride:offset + src * stride + width]
            rows.append(b"".join(palette[i] for i in line))
        return cls(width, abs(height), b"".join(rows))

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise IndexError("pixel (%d, %d) outside %dx%d" % (x, y, self.width, self.height))
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def crop(self, x, y, w, h):
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + w), min(self.height, y + h)
        rows = [self.rgb[(r * self.width + x0) * 3:(r * self.width + x1) * 3] for r in range(y0, y1)]
        return Picture(x1 - x0, y1 - y0, b"".join(rows))

    def points(self, rect, match):
        """The points of rect (x, y, w, h) whose colour satisfies match."""
        x, y, w, h = rect
        found = []
        for yy in range(max(0, y), min(self.height, y + h)):
            for xx in range(max(0, x), min(self.width, x + w)):
                if match(self.pixel(xx, yy)):
                    found.append((xx, yy))
        return found

    def exact(self, rect, colour):
        """The points of rect whose colour is exactly colour (quick, for
        searching a whole window for one colour)."""
        x, y, w, h = rect
        x0, x1 = max(0, x), min(self.width, x + w)
        needle = bytes(colour)
        found = []
        for yy in range(max(0, y), min(self.height, y + h)):
            row = self.rgb[(yy * self.width + x0) * 3:(yy * self.width + x1) * 3]
            at = row.find(needle)
            while at >= 0:
                if at % 3 == 0:
                    found.append((x0 + at // 3, yy))
                at = row.find(needle, at + 1)
        return found

    def count(self, rect, match):
        return len(self.points(rect, match))

    def ink_box(self, rect, background):
        """The smallest box (x, y, w, h) around the pixels of rect that are
        not of the given background colour, or None when there are none."""
        pts = self.points(rect, lambda p: not background(p))
        if not pts:
            return None
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        return (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)

    def save_png(self, path):
        raw = b"".join(b"\x00" + self.rgb[r * self.width * 3:(r + 1) * self.width * 3]
                       for r in range(self.height))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                      + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def read_ico(path):
    """The first image of a Windows icon file as rows of (r, g, b, a), for
    the 4-bit palette icons with an AND mask that the program carries."""
    data = Path(path).read_bytes()
    offset = struct.unpack_from("<I", data, 18)[0]
    size, width, height2, _, bits = struct.unpack_from("<IiiHH", data, offset)
    height = height2 // 2
    if bits != 4:
        raise ValueError("%s: expected a 4-bit icon" % path)
    colours = 16
    palette = [tuple(data[offset + size + 4 * i:offset + size + 4 * i + 3][::-1])
               for i in range(colours)]
    pixels = offset + size + 4 * colours
    xor_stride = ((width * 4 + 31) // 32) * 4
    and_stride = ((width + 31) // 32) * 4
    masks = pixels + xor_stride * height
    rows = []
    for r in range(height):
        src = height - 1 - r
        row = []
        for x in range(width):
            byte = data[pixels + src * xor_stride + x // 2]
            index = byte >> 4 if x % 2 == 0 else byte & 15
            transparent = data[masks + src * and_stride + x // 8] >> (7 - x % 8) & 1
            row.append(palette[index] + ((0,) if transparent else (255,)))
        rows.append(row)
    return rows


def grow(rect, by):
    """A rectangle (x, y, w, h) made larger by some pixels on every side."""
    x, y, w, h = rect
    return (x - by, y - by, w + 2 * by, h + 2 * by)


def inset(rect, by):
    return grow(rect, -by)


GREY = (192, 192, 192)
WHITE = (255, 255, 255)
BLUE = (0, 0, 255)
