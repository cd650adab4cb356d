"""Textures painted from formulas: soft shapes with anti-aliased edges, laid over each other, written as PNG.

Coordinates are (x, y) in [0, 1], y downwards as in the file. Colours are (r, g, b, a) in [0, 1].
"""

import math
import struct
import zlib


class Image:
    def __init__(self, size, fill=(0.0, 0.0, 0.0, 0.0)):
        self.size = size
        self.pixels = [fill] * (size * size)

    def paint(self, shader):
        """Lays shader(x, y) over every pixel; the shader returns a colour, or None to leave the pixel."""
        size = self.size
        pixels = self.pixels
        for row in range(size):
            y = (row + 0.5) / size
            base = row * size
            for column in range(size):
                colour = shader((column + 0.5) / size, y)
                if colour is None:
                    continue
                pixels[base + column] = over(colour, pixels[base + column])

    def sample(self, x, y):
        """The nearest pixel, wrapping."""
        column = int(x % 1.0 * self.size) % self.size
        row = int(y % 1.0 * self.size) % self.size
        return self.pixels[row * self.size + column]

    def png(self):
        rows = []
        size = self.size
        for row in range(size):
            line = bytearray([0])
            for r, g, b, a in self.pixels[row * size:(row + 1) * size]:
                line += bytes((_byte(r), _byte(g), _byte(b), _byte(a)))
            rows.append(bytes(line))
        raw = b"".join(rows)
        header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(raw, 6)) +
                _chunk(b"IEND", b""))


def _byte(value):
    return max(0, min(255, int(value * 255 + 0.5)))


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def over(top, below):
    """Porter-Duff over, straight alpha."""
    ta = top[3]
    if ta >= 1.0:
        return top
    if ta <= 0.0:
        return below
    ba = below[3] * (1 - ta)
    a = ta + ba
    return (
        (top[0] * ta + below[0] * ba) / a,
        (top[1] * ta + below[1] * ba) / a,
        (top[2] * ta + below[2] * ba) / a,
        a,
    )


def hex_colour(text, alpha=1.0):
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255, int(text[2:4], 16) / 255, int(text[4:6], 16) / 255, alpha)


def with_alpha(colour, alpha):
    return (colour[0], colour[1], colour[2], colour[3] * alpha)


def mix(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t, a[3] + (b[3] - a[3]) * t)


def coverage(distance, softness=0.004):
    """1 inside a shape whose signed distance is given, 0 outside, with a soft edge."""
    return min(max(0.5 - distance / softness, 0.0), 1.0)


def ellipse_distance(x, y, cx, cy, rx, ry):
    dx, dy = (x - cx) / rx, (y - cy) / ry
    return (math.sqrt(dx * dx + dy * dy) - 1.0) * min(rx, ry)


def segment_distance(x, y, ax, ay, bx, by, radius):
    px, py = x - ax, y - ay
    ex, ey = bx - ax, by - ay
    t = max(0.0, min(1.0, (px * ex + py * ey) / (ex * ex + ey * ey + 1e-12)))
    return math.hypot(px - ex * t, py - ey * t) - radius


def star_distance(x, y, cx, cy, radius, points=5, inner=0.45):
    dx, dy = x - cx, y - cy
    angle = math.atan2(dx, -dy)
    sector = 2 * math.pi / points
    local = (angle % sector) / sector
    edge = inner + (1 - inner) * abs(1 - 2 * local) ** 1.6
    return math.hypot(dx, dy) - radius * edge


def heart_distance(x, y, cx, cy, size):
    dx, dy = (x - cx) / size, (cy - y) / size
    # A classic implicit heart, turned into an approximate distance.
    value = (dx * dx + dy * dy - 0.35) ** 3 - dx * dx * dy ** 3 * 1.2
    return value * size * 2.5


def hash_noise(ix, iy, seed=0):
    n = (ix * 374761393 + iy * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 65535.0


def value_noise(x, y, cells, seed=0):
    """Smooth noise in [0, 1] that tiles with the given number of cells."""
    gx, gy = x * cells, y * cells
    ix, iy = int(math.floor(gx)), int(math.floor(gy))
    fx, fy = gx - ix, gy - iy
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

    def corner(cx, cy):
        return hash_noise(cx % cells, cy % cells, seed)

    top = corner(ix, iy) + (corner(ix + 1, iy) - corner(ix, iy)) * fx
    bottom = corner(ix, iy + 1) + (corner(ix + 1, iy + 1) - corner(ix, iy + 1)) * fx
    return top + (bottom - top) * fy


def normal_map(size, height, strength=2.0):
    """A tangent-space normal map of a height function (x, y) -> [0, 1]; flat where the height is flat."""
    image = Image(size, (0.5, 0.5, 1.0, 1.0))
    step = 1.0 / size

    def shade(x, y):
        dx = (height(x + step, y) - height(x - step, y)) * strength
        dy = (height(x, y + step) - height(x, y - step)) * strength
        nx, ny, nz = -dx, dy, 1.0
        size_ = math.sqrt(nx * nx + ny * ny + nz * nz)
        return (nx / size_ * 0.5 + 0.5, ny / size_ * 0.5 + 0.5, nz / size_ * 0.5 + 0.5, 1.0)

    image.paint(shade)
    return image


def flat(size, colour):
    return Image(size, colour)
