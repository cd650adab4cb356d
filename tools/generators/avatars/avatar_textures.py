"""The pictures of the accessories and of the head's layers.

Most albedo pictures are light so that the player's colour tints them; a mask is white where the second colour goes.
Head layers are painted in the head's longitude and latitude and are clear where they leave the skin alone.
"""

import math

from avatar_body import EYE_LATITUDE, EYE_LONGITUDE, MOUTH_LATITUDE, NOSE_LATITUDE
from avatar_paint import (Image, coverage, ellipse_distance, hash_noise, heart_distance, hex_colour, mix, normal_map,
                          segment_distance, star_distance, value_noise, with_alpha)

HEAD_SIZE = 512
PROP_SIZE = 256


def head_layer(shader, size=HEAD_SIZE, fill=(0.0, 0.0, 0.0, 0.0)):
    """Paints shader(longitude, latitude) over the head's texture."""
    image = Image(size, fill)
    image.paint(lambda x, y: shader((x - 0.5) * 2 * math.pi, (0.5 - y) * math.pi))
    return image


def _mirror(lon):
    """The distance to the nearer side's feature: paints both eyes or both cheeks with one shape."""
    return abs(lon)


# Skin ---------------------------------------------------------------------------------------------------------------

def skin_face(rosy=0.5, sun=0.0, size=HEAD_SIZE, tone=(1.0, 1.0, 1.0, 1.0)):
    """The face's skin, in the tone of its item; the chosen colour tints it further."""
    lips = (0.86, 0.58, 0.6, 1.0)
    inside = (0.32, 0.1, 0.14, 1.0)
    blush = (1.0, 0.7, 0.72, 1.0)

    def shade(lon, lat):
        c = (0.98, 0.96, 0.95, 1.0)
        a = _mirror(lon)
        cheek = math.exp(-((a - 0.58) / 0.22) ** 2 - ((lat + 0.24) / 0.14) ** 2)
        c = mix(c, blush, cheek * rosy * 0.45)
        nose = math.exp(-(lon / 0.12) ** 2 - ((lat - NOSE_LATITUDE) / 0.1) ** 2)
        c = mix(c, (1.0, 0.74, 0.72, 1.0), nose * (0.15 + 0.3 * sun))
        socket = math.exp(-((a - EYE_LONGITUDE) / 0.2) ** 2 - ((lat - EYE_LATITUDE - 0.05) / 0.14) ** 2)
        c = mix(c, (0.9, 0.8, 0.8, 1.0), socket * 0.25)
        lip = coverage(ellipse_distance(lon, lat, 0.0, MOUTH_LATITUDE, 0.2, 0.055), 0.012)
        c = mix(c, lips, lip * 0.8)
        line = coverage(ellipse_distance(lon, lat, 0.0, MOUTH_LATITUDE + 0.004, 0.17, 0.012), 0.01)
        c = mix(c, inside, line)
        return _toned(c, tone)

    return head_layer(shade, size)


def _toned(c, tone):
    return (c[0] * tone[0], c[1] * tone[1], c[2] * tone[2], c[3])


def skin_hands(rosy=0.5, tone=(1.0, 1.0, 1.0, 1.0)):
    def shade(x, y):
        palm = math.exp(-((x - 0.25) / 0.2) ** 2 - ((y - 0.75) / 0.2) ** 2)
        return _toned(mix((0.98, 0.96, 0.95, 1.0), (1.0, 0.8, 0.8, 1.0), palm * rosy * 0.5), tone)

    image = Image(PROP_SIZE)
    image.paint(shade)
    return image


def skin_smoothness(size=PROP_SIZE):
    image = Image(size, (0.45, 0.45, 0.45, 1.0))

    def shade(x, y):
        lon, lat = (x - 0.5) * 2 * math.pi, (0.5 - y) * math.pi
        lip = coverage(ellipse_distance(lon, lat, 0.0, MOUTH_LATITUDE, 0.2, 0.055), 0.02)
        g = 0.42 + 0.3 * lip + 0.05 * value_noise(x, y, 32)
        return (g, g, g, 1.0)

    image.paint(shade)
    return image


def skin_normal():
    return normal_map(PROP_SIZE, lambda x, y: 0.04 * value_noise(x, y, 64, 3), strength=6.0)


# Face layers --------------------------------------------------------------------------------------------------------

def eyebrows(thickness=0.035, arch=0.05, lift=0.0, length=0.17, taper=0.6):
    def shade(lon, lat):
        a = _mirror(lon)
        t = (a - (EYE_LONGITUDE - length)) / (2 * length)
        if t < -0.1 or t > 1.1:
            return None
        centre = EYE_LATITUDE + 0.27 + lift + arch * math.sin(math.pi * min(max(t, 0), 1)) - 0.02 * t
        width = thickness * (1 - taper * max(t - 0.3, 0) / 0.7) * (0.7 + 0.3 * min(t * 4, 1))
        d = abs(lat - centre) - width
        d = max(d, -t * 0.1, (t - 1) * 0.1)
        strands = 0.8 + 0.2 * math.sin(lon * 300 + lat * 80)
        alpha = coverage(d, 0.012) * strands
        return (0.95, 0.95, 0.95, alpha) if alpha > 0 else None

    return head_layer(shade)


def freckles():
    def shade(lon, lat):
        a = _mirror(lon)
        region = math.exp(-((a - 0.4) / 0.3) ** 2 - ((lat + 0.12) / 0.13) ** 2)
        if region < 0.1:
            return None
        cell_x, cell_y = int(lon * 40 + 100), int(lat * 40 + 100)
        fx, fy = lon * 40 + 100 - cell_x, lat * 40 + 100 - cell_y
        jitter_x, jitter_y = hash_noise(cell_x, cell_y, 5), hash_noise(cell_x, cell_y, 9)
        d = math.hypot(fx - jitter_x * 0.6 - 0.2, fy - jitter_y * 0.6 - 0.2) - 0.16 * hash_noise(cell_x, cell_y, 2)
        alpha = coverage(d, 0.1) * region * (hash_noise(cell_x, cell_y, 4) > 0.35)
        return (0.6, 0.36, 0.24, alpha * 0.8) if alpha > 0 else None

    return head_layer(shade)


def blush():
    def shade(lon, lat):
        a = _mirror(lon)
        value = math.exp(-((a - 0.6) / 0.2) ** 2 - ((lat + 0.25) / 0.12) ** 2)
        return (0.98, 0.42, 0.55, value * 0.6) if value > 0.01 else None

    return head_layer(shade)


def face_stars():
    def shade(lon, lat):
        best = None
        for cx, cy, r in ((0.62, -0.08, 0.06), (0.72, 0.02, 0.035), (0.55, -0.2, 0.03)):
            d = star_distance(_mirror(lon), lat, cx, cy, r)
            alpha = coverage(d, 0.01)
            if alpha > 0:
                best = (1.0, 0.82, 0.25, alpha)
        return best

    return head_layer(shade)


def face_hearts():
    def shade(lon, lat):
        if lon < 0:
            return None
        alpha = coverage(heart_distance(lon, -lat, 0.6, 0.22, 0.09), 0.01)
        return (0.95, 0.2, 0.45, alpha) if alpha > 0 else None

    return head_layer(shade)


def eye_shadow(colour, reach=0.14, wing=0.0, sparkle=0.0, liner=0.0):
    def shade(lon, lat):
        a = _mirror(lon)
        dy = lat - EYE_LATITUDE - 0.1
        value = math.exp(-((a - EYE_LONGITUDE - 0.02) / 0.2) ** 2 - (dy / reach) ** 2) * 0.85
        if wing:
            wing_d = segment_distance(a, lat, EYE_LONGITUDE + 0.12, EYE_LATITUDE + 0.05, EYE_LONGITUDE + 0.12 + wing,
                                      EYE_LATITUDE + 0.05 + wing * 0.7, 0.012)
            value = max(value, coverage(wing_d, 0.01))
        if liner:
            lid = math.hypot((a - EYE_LONGITUDE) / 0.17, (lat - EYE_LATITUDE - 0.02) / 0.15)
            value = max(value, coverage(abs(lid - 1.0) * 0.1 - liner, 0.004) * (lat > EYE_LATITUDE + 0.01))
        if sparkle:
            glint = hash_noise(int(lon * 120 + 500), int(lat * 120 + 500), 7)
            value = max(value, value * (glint > 0.9) * 1.5)
        return with_alpha(colour, min(value, 1.0)) if value > 0.01 else None

    return head_layer(shade)


def lips(gloss=0.0, ombre=False):
    def shade(lon, lat):
        d = ellipse_distance(lon, lat, 0.0, MOUTH_LATITUDE, 0.205, 0.058)
        alpha = coverage(d, 0.01)
        if alpha <= 0:
            return None
        value = 1.0 - (0.5 * min(abs(lon) / 0.2, 1.0) if ombre else 0.0)
        return (value, value, value, alpha * (0.9 if ombre else 0.95))

    return head_layer(shade)


def stubble(density=0.8, top=MOUTH_LATITUDE + 0.12):
    def shade(lon, lat):
        a = abs(lon)
        edge = top + 0.4 * min(max((a - 0.25) / 0.55, 0), 1)
        if lat > edge or lat < -1.3 or a > 1.35:
            return None
        fade = min((edge - lat) / 0.08, 1.0) * min((1.35 - a) / 0.15, 1.0)
        mouth = coverage(-ellipse_distance(lon, lat, 0.0, MOUTH_LATITUDE, 0.21, 0.06), 0.02)
        grain = 0.6 + 0.4 * hash_noise(int(lon * 200 + 900), int(lat * 200 + 900), 3)
        return (0.35, 0.3, 0.28, density * 0.45 * fade * grain * (1 - mouth))

    return head_layer(shade)


def scalp_shadow(line_front=0.42, line_side=0.12, line_back=-0.45):
    """Darkens the skin just below a hairline, so that the hair seems to grow out of the head."""

    def shade(lon, lat):
        a = abs(lon)
        if a < math.pi / 2:
            line = line_front + (line_side - line_front) * a / (math.pi / 2)
        else:
            line = line_side + (line_back - line_side) * (a - math.pi / 2) / (math.pi / 2)
        value = min(max((lat - line + 0.04) / 0.06, 0.0), 1.0)
        return (0.55, 0.5, 0.5, value * 0.6) if value > 0 else None

    return head_layer(shade, size=PROP_SIZE)


# Eyes, lashes and nails ---------------------------------------------------------------------------------------------

def eye(iris, pupil_shape="round", ring=(0.15, 0.1, 0.08)):
    """The eye's picture (the iris in the middle) and its mask (white on the iris)."""
    image = Image(PROP_SIZE, (1.0, 1.0, 1.0, 1.0))
    mask = Image(PROP_SIZE, (0.0, 0.0, 0.0, 1.0))
    iris_radius = 0.34

    def shade(x, y):
        d = math.hypot(x - 0.5, y - 0.52)
        if d > iris_radius + 0.01:
            edge = min(max((d - 0.42) / 0.1, 0), 1)
            return mix((1.0, 1.0, 1.0, 1.0), (0.92, 0.9, 0.95, 1.0), edge)
        angle = math.atan2(y - 0.52, x - 0.5)
        streak = 0.85 + 0.15 * math.sin(angle * 23) * math.sin(angle * 7 + 1)
        inner = mix(iris, (min(iris[0] * 1.4, 1), min(iris[1] * 1.4, 1), min(iris[2] * 1.4, 1), 1), 1 - d / iris_radius)
        c = (inner[0] * streak, inner[1] * streak, inner[2] * streak, 1.0)
        c = mix(c, (*ring, 1.0), coverage(iris_radius - 0.04 - d, 0.03))
        if pupil_shape == "star":
            p = coverage(star_distance(x, y, 0.5, 0.52, 0.2), 0.01)
        elif pupil_shape == "heart":
            p = coverage(heart_distance(x, y, 0.5, 0.54, 0.22), 0.01)
        else:
            p = coverage(d - 0.15, 0.01)
        c = mix(c, (0.04, 0.03, 0.06, 1.0), p)
        glint = max(coverage(math.hypot(x - 0.62, y - 0.4) - 0.06, 0.01),
                    0.8 * coverage(math.hypot(x - 0.42, y - 0.64) - 0.03, 0.01))
        c = mix(c, (1.0, 1.0, 1.0, 1.0), glint)
        return mix(c, (1.0, 1.0, 1.0, 1.0), 1.0 - coverage(d - iris_radius, 0.015))

    image.paint(shade)
    mask.paint(lambda x, y: (1, 1, 1, coverage(math.hypot(x - 0.5, y - 0.52) - iris_radius, 0.01) *
                             (1 - coverage(math.hypot(x - 0.5, y - 0.52) - 0.15, 0.01))))
    return image, mask


def lashes(count=9, length=0.75, curl=0.25, thickness=0.03):
    image = Image(PROP_SIZE)

    def shade(x, y):
        alpha = 0.0
        base_line = coverage(1.0 - y - 0.12, 0.03)
        alpha = max(alpha, base_line)
        for k in range(count):
            bx = (k + 0.5) / count
            tip_x = bx + (bx - 0.5) * curl
            d = segment_distance(x, y, bx, 0.95, tip_x, 0.95 - length, thickness * (1 - 0.5 * (0.95 - y)))
            alpha = max(alpha, coverage(d, 0.01))
        return (0.12, 0.1, 0.12, alpha) if alpha > 0 else None

    image.paint(shade)
    return image


def nails(colour=(1.0, 0.93, 0.92, 1.0), tips=None, dots=None):
    image = Image(PROP_SIZE, colour)

    def shade(x, y):
        c = None
        if tips and y < 0.3:
            c = with_alpha(tips, coverage(y - 0.28, 0.03))
        if dots:
            d = min(math.hypot(x - cx, y - cy) for cx, cy in ((0.35, 0.4), (0.65, 0.5), (0.45, 0.7)))
            if d < 0.1:
                c = with_alpha(dots, coverage(d - 0.08, 0.02))
        return c

    image.paint(shade)
    return image


# Props --------------------------------------------------------------------------------------------------------------

def pattern(kind, base=(0.96, 0.96, 0.96, 1.0), accent=None, seed=0):
    """A prop's albedo: plain, strands, knit, stripes, dots, sparkle or metal; `accent` paints the mask's area."""
    image = Image(PROP_SIZE, base)

    def shade(x, y):
        if kind == "strands":
            v = 0.82 + 0.18 * value_noise(x * 6, y * 0.6, 64, seed) - 0.1 * value_noise(x, y, 8, seed + 1)
        elif kind == "knit":
            v = 0.8 + 0.2 * abs(math.sin(x * 80 + math.sin(y * 160) * 0.8)) * (0.8 + 0.2 * math.sin(y * 160))
        elif kind == "fabric":
            v = 0.9 + 0.05 * math.sin(x * 300) * math.sin(y * 300) + 0.05 * value_noise(x, y, 32, seed)
        elif kind == "stripes":
            v = 0.95 if int(y * 12) % 2 else 0.8
        elif kind == "sparkle":
            v = 0.85 + 0.15 * (hash_noise(int(x * 128), int(y * 128), seed) > 0.8)
        elif kind == "metal":
            v = 0.75 + 0.25 * math.sin(y * math.pi) + 0.05 * math.sin(x * 40)
        elif kind == "grille":
            v = 0.55 + 0.45 * (math.sin(x * 120) * math.sin(y * 120) > 0)
        else:
            v = 0.97
        return (base[0] * v, base[1] * v, base[2] * v, base[3])

    image.paint(shade)
    return image


def stripe_mask(kind, seed=0):
    """White where the second colour goes: bands, the bottom, the top, highlights or a dot."""
    image = Image(PROP_SIZE, (0.0, 0.0, 0.0, 1.0))

    def shade(x, y):
        if kind == "bands":
            m = 1.0 if int(y * 8) % 2 else 0.0
        elif kind == "bottom":
            m = 1.0 if y > 0.86 else 0.0
        elif kind == "top":
            m = 1.0 if y < 0.15 else 0.0
        elif kind == "highlights":
            m = 1.0 if value_noise(x * 4, y * 0.3, 16, seed) > 0.62 else 0.0
        elif kind == "corner":
            m = 1.0 if x > 0.9 and y > 0.9 else 0.0
        elif kind == "right":
            m = 1.0 if x > 0.5 else 0.0
        else:
            m = 0.0
        return (m, m, m, 1.0)

    image.paint(shade)
    return image


def knit_normal():
    return normal_map(PROP_SIZE, lambda x, y: 0.5 + 0.5 * abs(math.sin(x * 80 + math.sin(y * 160) * 0.8)) * 0.2,
                      strength=3.0)


def strands_normal(seed=0):
    return normal_map(PROP_SIZE, lambda x, y: value_noise(x * 6, y * 0.6, 64, seed) * 0.3, strength=4.0)


def lens(colour):
    return Image(PROP_SIZE, colour)


def smoothness(value):
    return Image(PROP_SIZE, (value, value, value, 1.0))


def colour(text, alpha=1.0):
    return hex_colour(text, alpha)
