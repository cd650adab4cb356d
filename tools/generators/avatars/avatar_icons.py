"""Item icons: the item's own model drawn small, lit from the upper left, on a clear background.

A little rasteriser with a depth buffer: enough for a few thousand triangles at 128 pixels.
"""

import math

from avatar_mesh import normalized, rotate_x, rotate_y, sub
from avatar_paint import Image, over

ICON_SIZE = 128
LIGHT = normalized((-0.45, 0.65, 0.6))


def render(meshes, yaw=0.35, pitch=0.2, size=ICON_SIZE, margin=0.1, focus=None):
    """Draws (part, colour(u, v)) pairs. `focus` (centre, half size) frames a region instead of the whole."""
    transformed = []
    for part, shade in meshes:
        positions = [rotate_x(rotate_y(p, yaw), pitch) for p in part.positions]
        normals = [rotate_x(rotate_y(n, yaw), pitch) for n in part.normals]
        transformed.append((part, shade, positions, normals))
    if focus:
        centre, half = focus
        centre = rotate_x(rotate_y(centre, yaw), pitch)
        lo = (centre[0] - half, centre[1] - half)
        hi = (centre[0] + half, centre[1] + half)
    else:
        xs = [p[0] for _, _, ps, _ in transformed for p in ps]
        ys = [p[1] for _, _, ps, _ in transformed for p in ps]
        lo, hi = (min(xs), min(ys)), (max(xs), max(ys))
    extent = max(hi[0] - lo[0], hi[1] - lo[1]) * (1 + 2 * margin) + 1e-9
    mid = ((lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2)
    scale = size / extent

    def screen(p):
        return ((p[0] - mid[0]) * scale + size / 2, size / 2 - (p[1] - mid[1]) * scale, p[2])

    depth = [1e9] * (size * size)
    colours = [None] * (size * size)
    for part, shade, positions, normals in transformed:
        points = [screen(p) for p in positions]
        for k in range(0, len(part.indices), 3):
            a, b, c = part.indices[k:k + 3]
            _triangle(points, normals, part.uvs, shade, (a, b, c), depth, colours, size)
    image = Image(size)
    for index, colour in enumerate(colours):
        if colour:
            image.pixels[index] = colour
    return _smoothed(image)


def _triangle(points, normals, uvs, shade, corners, depth, colours, size):
    (ax, ay, az), (bx, by, bz), (cx, cy, cz) = (points[i] for i in corners)
    area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax)
    if abs(area) < 1e-12:
        return
    x0, x1 = max(int(min(ax, bx, cx)), 0), min(int(max(ax, bx, cx)) + 1, size - 1)
    y0, y1 = max(int(min(ay, by, cy)), 0), min(int(max(ay, by, cy)) + 1, size - 1)
    na, nb, nc = (normals[i] for i in corners)
    ua, ub, uc = (uvs[i] for i in corners)
    for y in range(y0, y1 + 1):
        py = y + 0.5
        for x in range(x0, x1 + 1):
            px = x + 0.5
            w0 = ((bx - px) * (cy - py) - (by - py) * (cx - px)) / area
            w1 = ((cx - px) * (ay - py) - (cy - py) * (ax - px)) / area
            w2 = 1 - w0 - w1
            if w0 < 0 or w1 < 0 or w2 < 0:
                continue
            # The view looks along +z towards the front of the model, so nearer points have larger z.
            z = -(w0 * az + w1 * bz + w2 * cz)
            index = y * size + x
            if z >= depth[index]:
                continue
            u = w0 * ua[0] + w1 * ub[0] + w2 * uc[0]
            v = w0 * ua[1] + w1 * ub[1] + w2 * uc[1]
            base = shade(u, v)
            if base is None or base[3] <= 0.01:
                continue
            n = normalized((w0 * na[0] + w1 * nb[0] + w2 * nc[0], w0 * na[1] + w1 * nb[1] + w2 * nc[1],
                            w0 * na[2] + w1 * nb[2] + w2 * nc[2]))
            if n[2] < 0:
                n = (-n[0], -n[1], -n[2])
            light = max((n[0] * LIGHT[0] + n[1] * LIGHT[1] + n[2] * LIGHT[2] + 0.4) / 1.4, 0.0)
            rim = (1 - abs(n[2])) ** 3 * 0.25
            glint = max(n[0] * LIGHT[0] + n[1] * LIGHT[1] + n[2] * LIGHT[2], 0.0) ** 24 * 0.35
            k = 0.42 + 0.62 * light
            colour = (min(base[0] * k + rim + glint, 1.0), min(base[1] * k + rim + glint, 1.0),
                      min(base[2] * k + rim + glint, 1.0), base[3])
            if base[3] < 1.0:
                # A see-through surface lets what lies behind it show; it does not hide it.
                colours[index] = over(colour, colours[index] or (0, 0, 0, 0))
                continue
            depth[index] = z
            colours[index] = colour


def _smoothed(image):
    """Softens the silhouette by averaging each edge pixel's coverage with its neighbours."""
    size = image.size
    pixels = image.pixels
    result = list(pixels)
    for y in range(1, size - 1):
        for x in range(1, size - 1):
            index = y * size + x
            here = pixels[index]
            around = [pixels[index - 1], pixels[index + 1], pixels[index - size], pixels[index + size]]
            if all(p[3] == here[3] for p in around):
                continue
            alpha = (here[3] * 4 + sum(p[3] for p in around)) / 8
            if here[3] > 0:
                result[index] = (here[0], here[1], here[2], alpha)
            else:
                source = max(around, key=lambda p: p[3])
                result[index] = (source[0], source[1], source[2], alpha * 0.6)
    image.pixels = result
    return image


def outlined(image, colour=(0.12, 0.08, 0.1), width=2):
    """A dark line around the silhouette, so that a shape in one colour keeps its edge on any background."""
    size = image.size
    pixels = image.pixels
    result = list(pixels)
    for y in range(size):
        for x in range(size):
            here = pixels[y * size + x]
            if here[3] >= 0.99:
                continue
            near = 0.0
            for dy in range(-width, width + 1):
                for dx in range(-width, width + 1):
                    if 0 <= x + dx < size and 0 <= y + dy < size and dx * dx + dy * dy <= width * width + 1:
                        near = max(near, pixels[(y + dy) * size + x + dx][3])
            if near > here[3]:
                result[y * size + x] = over(here, (colour[0], colour[1], colour[2], near))
    image.pixels = result
    return image


def sampled(image, tint=(1, 1, 1, 1), mask=None, second=None, layer=None):
    """A colour function that reads a picture, tinted, with a second colour where a mask is white."""

    def shade(u, v):
        c = image.sample(u, v) if image else (1, 1, 1, 1)
        t = tint
        if mask is not None and second is not None:
            m = mask.sample(u, v)[0]
            t = tuple(a + (b - a) * m for a, b in zip(tint, second))
        c = (c[0] * t[0], c[1] * t[1], c[2] * t[2], c[3] * t[3])
        if layer is not None:
            c = over(layer.sample(u, v), c)
        return c

    return shade


def flat_picture(picture, tint=(1, 1, 1, 1), size=ICON_SIZE, crop=(0, 0, 1, 1), round_mask=False):
    """An icon cut out of a picture: the crop rectangle scaled to the icon, optionally in a disc."""
    image = Image(size)
    x0, y0, x1, y1 = crop

    def shade(x, y):
        if round_mask and math.hypot(x - 0.5, y - 0.5) > 0.48:
            return None
        c = picture.sample(x0 + (x1 - x0) * x, y0 + (y1 - y0) * y)
        return (c[0] * tint[0], c[1] * tint[1], c[2] * tint[2], c[3] * tint[3])

    image.paint(shade)
    return image


__all__ = ["render", "outlined", "sampled", "flat_picture", "sub"]
