"""The accessories' models. Each builder returns parts in the space of the locator that the prop hangs from:
the head's centre for hair, hats, glasses and earrings; the neck for neck clothes; the wrist for hand props; a
finger's base for rings. Part 0 takes the accessory's own material, part 1 its lenses when it has any.
"""

import math

from avatar_body import (EYE_LATITUDE, EYE_RADIUS, FINGER_RADIUS, HEAD_CENTRE, HEAD_RADII, MOUTH_LATITUDE, NECK,
                         build_hand, eye_centre, finger_layout, head_radius, head_surface_point, zero_weights)
from avatar_mesh import (Part, add, capsule, cross, ellipsoid, lathe, length, merge, normalized, rotate_x, rotate_y,
                         rotate_z, scale, smoothstep, sub, surface, torus)
from avatar_paint import hash_noise

NONE = (0.0, 0.0, 0.0)


def _local(point):
    """A point of the file's space in the head's space."""
    return sub(point, HEAD_CENTRE)


def skin_distance(direction):
    """How far the neutral head's skin lies from its centre in a direction of the head's space."""
    d = normalized(direction)
    lat = math.asin(max(-1.0, min(1.0, d[1])))
    lon = math.atan2(d[0], d[2])
    return length(_local(head_surface_point(lon, lat)))


def shell(lon_range, lat_low, lat_high, thickness, nu=64, nv=24, lift=0.012):
    """A layer over the head between two latitudes (lat_low may depend on the longitude), `thickness(lon, lat, t)`
    above the skin where t runs from the lower edge (0) to the upper one (1). The edges close onto the skin."""
    lon0, lon1 = lon_range

    def point(u, v):
        lon = lon0 + (lon1 - lon0) * u
        low = lat_low(lon) if callable(lat_low) else lat_low
        high = lat_high(lon) if callable(lat_high) else lat_high
        lat = low + (high - low) * v
        d = (math.cos(lat) * math.sin(lon), math.sin(lat), math.cos(lat) * math.cos(lon))
        r = skin_distance(d) + lift + thickness(lon, lat, v)
        return scale(d, r)

    part = Part(0)
    surface(part, point, nu, nv, uv=lambda u, v: (u, 1 - v))
    return part


def _edge(t, width=0.18):
    """Rises from 0 at an edge to 1 inside."""
    return smoothstep(0.0, width, t) * smoothstep(1.0, 1.0 - width, t) if width else 1.0


def flatten_offsets(part, line=0.05, cover=0.02):
    """The "Flatten" blend shape: everything above the hat's line is pressed onto the skin, so that a hat fits."""
    offsets = []
    for p in part.positions:
        d = normalized(p)
        lat = math.asin(max(-1.0, min(1.0, d[1])))
        amount = smoothstep(line - 0.1, line + 0.05, lat)
        target = skin_distance(d) + cover
        r = length(p)
        new_r = r + (min(r, target) - r) * amount
        offsets.append(sub(scale(d, new_r), p))
    part.targets["Flatten"] = offsets
    return part


# Hair ---------------------------------------------------------------------------------------------------------------

def hairline(front=0.42, side=0.12, back=-0.45):
    def line(lon):
        a = abs(lon)
        if a < math.pi / 2:
            return front + (side - front) * smoothstep(0.0, math.pi / 2, a)
        return side + (back - side) * smoothstep(math.pi / 2, math.pi, a)

    return line


def _hair_cap(thick=0.05, line=None, noise=0.012, seed=1, nu=72, nv=22):
    line = line or hairline()

    def thickness(lon, lat, t):
        ripple = noise * (math.sin(lon * 9 + seed) * 0.5 + math.sin(lon * 17 + lat * 11 + seed) * 0.5)
        return (thick + ripple) * smoothstep(0.0, 0.35, t)

    return shell((-math.pi, math.pi), line, math.pi / 2, thickness, nu, nv)


def hair_short():
    return [flatten_offsets(_hair_cap(0.05))]


def hair_bob():
    line = hairline(0.34, -0.5, -0.55)

    def thickness(lon, lat, t):
        flare = 0.07 * smoothstep(-0.1, -0.5, lat)
        return (0.09 + flare) * smoothstep(0.0, 0.25, t)

    def low(lon):
        # The fringe stops above the eyes; the sides fall below the ears.
        a = abs(lon)
        return 0.36 + (line(lon) - 0.36) * smoothstep(0.35, 0.9, a)

    part = shell((-math.pi, math.pi), low, math.pi / 2, thickness, 80, 26)
    return [flatten_offsets(part, line=0.1)]


def hair_curls():
    cap = _hair_cap(0.04)
    for k in range(70):
        lon = 2 * math.pi * hash_noise(k, 3) - math.pi
        lat = 0.2 + (math.pi / 2 - 0.25) * hash_noise(k, 7) ** 0.7
        lat = max(lat, hairline()(lon) + 0.08)
        d = (math.cos(lat) * math.sin(lon), math.sin(lat), math.cos(lat) * math.cos(lon))
        centre = scale(d, skin_distance(d) + 0.05)
        curl = Part(0)
        size = 0.07 + 0.02 * hash_noise(k, 11)
        surface(curl, ellipsoid(centre, (size, size, size)), 10, 7, uv=lambda u, v: (u, 1 - v))
        merge(cap, curl)
    return [flatten_offsets(cap)]


def hair_spiky():
    cap = _hair_cap(0.05)
    for k in range(16):
        lon = -0.9 + 1.8 * (k % 8) / 7 + (0.1 if k >= 8 else 0)
        lat = 0.62 if k < 8 else 0.95
        lon += math.pi if k >= 12 else 0
        d = (math.cos(lat) * math.sin(lon), math.sin(lat), math.cos(lat) * math.cos(lon))
        root = scale(d, skin_distance(d) + 0.03)
        out = normalized(add(d, (0.0, 0.6, 0.0)))
        spike = Part(0)
        surface(spike, capsule(root, add(root, scale(out, 0.2 + 0.05 * hash_noise(k, 5))), 0.06, 0.012), 10, 10,
                uv=lambda u, v: (u, 1 - v))
        merge(cap, spike)
    return [flatten_offsets(cap)]


def hair_bun():
    cap = _hair_cap(0.035, noise=0.004)
    top = scale(normalized((0.0, 0.85, -0.45)), 0.6)
    bun = Part(0)
    surface(bun, ellipsoid(top, (0.16, 0.14, 0.15)), 20, 14, uv=lambda u, v: (u, 1 - v))
    merge(cap, bun)
    band = Part(0)
    surface(band, torus(scale(normalized((0.0, 0.85, -0.45)), 0.5), 0.1, 0.02), 24, 8, uv=lambda u, v: (u, 1 - v))
    merge(cap, band)
    return [flatten_offsets(cap)]


def hair_long():
    cap = _hair_cap(0.06, line=hairline(0.4, -0.2, -0.6))

    # A curtain that falls behind the head down to the shoulders.
    def curtain(u, v):
        lon = math.pi * (0.45 + 1.1 * u)
        lat = -0.4 - 1.0 * v
        d = (math.sin(lon), 0.0, math.cos(lon))
        r = 0.5 + 0.08 * v + 0.01 * math.sin(lon * 14)
        return (d[0] * r * 1.02, -0.15 + 0.6 * math.sin(lat) * 0.9, d[2] * r * 0.95)

    back = Part(0)
    surface(back, curtain, 40, 12, uv=lambda u, v: (u, 1 - v))
    inner = Part(0)
    surface(inner, lambda u, v: scale(curtain(1 - u, v), 0.985), 40, 12, uv=lambda u, v: (u, 1 - v))
    merge(cap, back)
    merge(cap, inner)
    return [flatten_offsets(cap, line=0.15)]


def hair_mohawk():
    cap = _hair_cap(0.012, noise=0.0)

    def fin(u, v):
        # From the forehead's hairline over the top to the nape.
        lat = 0.5 + (math.pi / 2 + 0.4) * u
        side = math.cos(math.pi * v)
        d = (0.0, math.sin(lat), math.cos(lat))
        rise = smoothstep(0.0, 0.15, u) * smoothstep(1.0, 0.8, u)
        r = skin_distance(d) + 0.02 + 0.2 * math.sin(math.pi * v) * rise * (0.8 + 0.2 * math.sin(lat * 9))
        point = scale(d, r)
        return (point[0] + 0.035 * side * math.sin(math.pi * v) ** 0.3, point[1], point[2])

    ridge = Part(0)
    surface(ridge, fin, 40, 10, uv=lambda u, v: (u, 1 - v))
    merge(cap, ridge)
    return [flatten_offsets(cap)]


def hair_afro():
    def thickness(lon, lat, t):
        return 0.2 * smoothstep(0.0, 0.5, t) + 0.015 * math.sin(lon * 21) * math.sin(lat * 17)

    part = shell((-math.pi, math.pi), hairline(0.4, 0.0, -0.5), math.pi / 2, thickness, 80, 26)
    return [flatten_offsets(part, cover=0.03)]


# Hats ---------------------------------------------------------------------------------------------------------------

def _dome(line, lift, nu=64, nv=16, top=math.pi / 2):
    return shell((-math.pi, math.pi), line, top, lambda lon, lat, t: lift, nu, nv, lift=0.0)


def _brim_ring(y, radius, width, thickness, tilt=0.0, droop=0.0):
    """A flat ring around the head at a height: the brim of a hat."""

    def point(u, v):
        a = -2 * math.pi * u
        b = 2 * math.pi * v
        r = radius + width * (0.5 + 0.5 * math.cos(b))
        y_off = thickness * math.sin(b) - droop * (0.5 + 0.5 * math.cos(b))
        p = (r * math.sin(a), y + y_off, r * math.cos(a))
        return rotate_x(p, tilt)

    part = Part(0)
    surface(part, point, 64, 10, uv=lambda u, v: (u, 1 - v))
    return part


def hat_beanie():
    dome = _dome(lambda lon: 0.2, 0.1)
    band = Part(0)
    surface(band, torus((0.0, 0.2 * 0.55 + 0.02, 0.0), 0.5, 0.055, squash=1.3), 64, 10, uv=lambda u, v: (u, 0.1 * v))
    merge(dome, band)
    pom = Part(0)
    surface(pom, ellipsoid((0.0, 0.66, 0.0), (0.09, 0.09, 0.09)), 14, 10, uv=lambda u, v: (u, 1 - v))
    merge(dome, pom)
    return [dome]


def hat_cap():
    dome = _dome(lambda lon: 0.25, 0.07)

    def visor(u, v):
        a = (u - 0.5) * 1.9
        r = 0.48 + 0.24 * v
        return (r * math.sin(a), 0.16 - 0.05 * v - 0.02 * math.cos(a * 1.2), r * math.cos(a) + 0.02)

    top = Part(0)
    surface(top, visor, 20, 6, uv=lambda u, v: (u, 0.2 * v))
    under = Part(0)
    surface(under, lambda u, v: sub(visor(1 - u, v), (0.0, 0.012, 0.0)), 20, 6, uv=lambda u, v: (u, 0.2 * v))
    merge(dome, top)
    merge(dome, under)
    button = Part(0)
    surface(button, ellipsoid((0.0, 0.62, 0.0), (0.035, 0.02, 0.035)), 10, 6)
    merge(dome, button)
    return [dome]


def hat_fedora():
    def crown(v):
        y = 0.25 + 0.4 * v
        r = 0.47 + 0.02 * math.sin(math.pi * v) - 0.25 * smoothstep(0.8, 1.0, v)
        return (y, r)

    hat = Part(0)
    surface(hat, lathe(crown), 48, 14, uv=lambda u, v: (u, 1 - v))
    cap = Part(0)
    surface(cap, lathe(lambda v: (0.65 - 0.04 * v * v, 0.3 * (1 - v))), 48, 5, uv=lambda u, v: (u, 0.05))
    merge(hat, cap)
    merge(hat, _brim_ring(0.25, 0.5, 0.24, 0.015, droop=0.04))
    band = Part(0)
    surface(band, torus((0.0, 0.3, 0.0), 0.485, 0.04, squash=1.0), 48, 8, uv=lambda u, v: (u, 0.95))
    merge(hat, band)
    return [hat]


def hat_beret():
    def turned(p):
        return add(rotate_z(rotate_x(p, -0.2), 0.22), (0.0, 0.0, -0.03))

    part = Part(0)
    surface(part, lambda u, v: turned(ellipsoid((0.0, 0.47, 0.0), (0.56, 0.13, 0.56))(u, v)), 48, 14,
            uv=lambda u, v: (u, 1 - v))
    stalk = Part(0)
    surface(stalk, capsule(turned((0.0, 0.58, 0.0)), turned((0.0, 0.65, 0.0)), 0.018), 8, 6)
    merge(part, stalk)
    return [part]


def hat_bucket():
    def bucket(v):
        return (0.2 + 0.42 * v, 0.52 - 0.12 * v - 0.2 * smoothstep(0.85, 1.0, v))

    hat = Part(0)
    surface(hat, lathe(bucket), 48, 14, uv=lambda u, v: (u, 1 - v))
    top = Part(0)
    surface(top, lathe(lambda v: (0.62, 0.3 * (1 - v))), 48, 4, uv=lambda u, v: (u, 0.05))
    merge(hat, top)

    def brim(v):
        return (0.2 - 0.12 * v, 0.52 + 0.16 * v)

    outer = Part(0)
    surface(outer, lathe(brim), 48, 5, uv=lambda u, v: (u, 0.9))
    inner = Part(0)
    surface(inner, lathe(lambda v: (brim(1 - v)[0] - 0.012, brim(1 - v)[1] - 0.004)), 48, 5, uv=lambda u, v: (u, 0.9))
    merge(hat, outer)
    merge(hat, inner)
    return [hat]


def hat_crown():
    def crown(u, v):
        a = 2 * math.pi * u
        points = 0.5 + 0.5 * math.cos(a * 7)
        top = 0.52 + 0.08 + 0.12 * points ** 2.5
        y = 0.5 + (top - 0.5) * v
        r = 0.27 + 0.03 * v
        return (r * math.sin(a), y, r * math.cos(a))

    ring = Part(0)
    surface(ring, crown, 84, 6, uv=lambda u, v: (u, 1 - v))
    inside = Part(0)
    surface(inside, lambda u, v: (crown(1 - u, v)[0] * 0.94, crown(1 - u, v)[1], crown(1 - u, v)[2] * 0.94), 84, 6,
            uv=lambda u, v: (u, 1 - v))
    merge(ring, inside)
    for k in range(7):
        a = 2 * math.pi * k / 7
        gem = Part(0)
        surface(gem, ellipsoid((0.31 * math.sin(a), 0.56, 0.31 * math.cos(a)), (0.025, 0.025, 0.025)), 8, 6,
                uv=lambda u, v: (0.97, 0.97))
        merge(ring, gem)
    return [ring]


def hat_top_hat():
    def tall(v):
        return (0.3 + 0.5 * v, 0.36 + 0.03 * v)

    hat = Part(0)
    surface(hat, lathe(tall), 48, 10, uv=lambda u, v: (u, 1 - v))
    top = Part(0)
    surface(top, lathe(lambda v: (0.8, 0.39 * (1 - v))), 48, 4, uv=lambda u, v: (u, 0.05))
    merge(hat, top)
    merge(hat, _brim_ring(0.3, 0.36, 0.2, 0.012))
    band = Part(0)
    surface(band, torus((0.0, 0.38, 0.0), 0.365, 0.045, squash=1.3), 48, 8, uv=lambda u, v: (u, 0.95))
    merge(hat, band)
    return [hat]


def hat_flower():
    """A flower clip above one ear; it leaves the hair as it is."""
    centre = _local(head_surface_point(0.95, 0.38, 0.06))
    part = Part(0)
    for k in range(6):
        a = 2 * math.pi * k / 6
        petal = Part(0)
        offset = (0.06 * math.cos(a), 0.06 * math.sin(a), 0.0)
        surface(petal, ellipsoid(offset, (0.05, 0.05, 0.018)), 10, 8, uv=lambda u, v: (0.25, 0.5))
        merge(part, petal)
    heart = Part(0)
    surface(heart, ellipsoid((0.0, 0.0, 0.015), (0.03, 0.03, 0.02)), 10, 8, uv=lambda u, v: (0.75, 0.5))
    merge(part, heart)
    out = normalized(centre)
    yaw = math.atan2(out[0], out[2])
    part.transformed(lambda p: add(centre, rotate_y(rotate_x(p, -0.3), yaw)))
    return [part]


# Glasses ------------------------------------------------------------------------------------------------------------

def _eye_frame(side):
    """Centre, normal and the two in-plane axes of the glasses in front of one eye, in the head's space."""
    centre, lon = eye_centre(side)
    centre = _local(centre)
    forward = normalized((math.sin(lon * 0.55), math.sin(EYE_LATITUDE * 0.4), math.cos(lon * 0.55)))
    front = add(centre, scale(forward, EYE_RADIUS + 0.055))
    right = normalized(cross((0.0, 1.0, 0.0), forward))
    up = cross(forward, right)
    return front, forward, right, up


def _outline_tube(outline, radius, side, nu=48, depth=0.0):
    """A tube that follows a closed outline (in the glasses' plane, units of the frame size) in front of an eye."""
    front, forward, right, up = _eye_frame(side)

    def point(u, v):
        x, y = outline(u)
        nx, ny = outline(u + 1e-3)
        tangent = normalized((nx - x, ny - y, 0.0))
        normal2 = (tangent[1], -tangent[0])
        b = 2 * math.pi * v
        local = (x + normal2[0] * radius * math.cos(b), y + normal2[1] * radius * math.cos(b), radius * math.sin(b))
        return add(front, add(scale(right, local[0] * side), add(scale(up, local[1]), scale(forward, local[2] + depth))))

    part = Part(0)
    surface(part, point, nu, 8, uv=lambda u, v: (u, 0.5))
    return part


def _outline_disc(outline, side, material=1, depth=-0.005):
    front, forward, right, up = _eye_frame(side)
    part = Part(material)

    def point(u, v):
        x, y = outline(u)
        return add(front, add(scale(right, x * v * side), add(scale(up, y * v), scale(forward, depth))))

    surface(part, point, 40, 3, uv=lambda u, v: (0.5 + 0.5 * v * math.cos(2 * math.pi * u),
                                                 0.5 + 0.5 * v * math.sin(2 * math.pi * u)))
    back = Part(material)
    surface(back, lambda u, v: point(1 - u, v), 40, 3, uv=lambda u, v: (0.5, 0.5))
    merge(part, back)
    return part


def _round(size):
    return lambda u: (size * math.cos(2 * math.pi * u), size * math.sin(2 * math.pi * u))


def _squircle(width, height, power=4):
    def outline(u):
        a = 2 * math.pi * u
        c, s = math.cos(a), math.sin(a)
        return (width * math.copysign(abs(c) ** (2 / power), c), height * math.copysign(abs(s) ** (2 / power), s))

    return outline


def _star(size):
    def outline(u):
        a = 2 * math.pi * u + math.pi / 2
        r = size * (0.72 + 0.28 * math.cos(5 * (a - math.pi / 2)))
        return (r * math.cos(a), r * math.sin(a))

    return outline


def _heart(size):
    def outline(u):
        t = 2 * math.pi * u
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        return (x / 16 * size, (y + 2) / 16 * size)

    return outline


def _teardrop(size):
    def outline(u):
        a = 2 * math.pi * u
        r = size * (1.0 + 0.18 * math.sin(a + 0.6))
        return (r * math.cos(a) * 1.05, r * math.sin(a) * 0.9 - 0.01)

    return outline


def _bridge_and_temples(radius=0.012, rise=0.0):
    part = Part(0)
    left, _, right_axis_l, _ = _eye_frame(-1)
    right, _, right_axis_r, _ = _eye_frame(1)
    inner_l = add(left, scale(right_axis_l, 0.15))
    inner_r = add(right, scale(right_axis_r, -0.15))
    mid = add(scale(add(inner_l, inner_r), 0.5), (0.0, 0.035 + rise, 0.02))
    surface(part, capsule(inner_l, mid, radius), 8, 8)
    other = Part(0)
    surface(other, capsule(mid, inner_r, radius), 8, 8)
    merge(part, other)
    for side, centre, axis in ((-1, left, right_axis_l), (1, right, right_axis_r)):
        outer = add(centre, scale(axis, 0.16 * side))
        ear = _local(head_surface_point(side * (math.pi / 2 - 0.12), 0.02, 0.03))
        temple = Part(0)
        surface(temple, capsule(outer, ear, radius * 0.9), 8, 10)
        merge(part, temple)
    return part


def _glasses(outline, tube=0.016, lenses=False):
    frame = Part(0)
    for side in (-1, 1):
        merge(frame, _outline_tube(outline, tube, side))
    merge(frame, _bridge_and_temples())
    parts = [frame]
    if lenses:
        lens = Part(1)
        for side in (-1, 1):
            merge(lens, _outline_disc(outline, side))
        parts.append(lens)
    return parts


def glasses_round():
    return _glasses(_round(0.15))


def glasses_lenses():
    return _glasses(_round(0.16), tube=0.012, lenses=True)


def glasses_square():
    return _glasses(_squircle(0.17, 0.13), tube=0.02)


def glasses_star():
    return _glasses(_star(0.19), tube=0.018)


def glasses_heart():
    return _glasses(_heart(0.18), tube=0.016, lenses=True)


def glasses_aviator():
    return _glasses(_teardrop(0.16), tube=0.01, lenses=True)


def glasses_visor():
    """One curved band across both eyes."""
    frame = Part(0)
    lens = Part(1)

    def band(u, v, lift=0.0):
        lon = -0.95 + 1.9 * u
        lat = EYE_LATITUDE - 0.16 + 0.34 * v
        d = (math.cos(lat) * math.sin(lon), math.sin(lat), math.cos(lat) * math.cos(lon))
        return scale(d, skin_distance(d) + 0.16 + lift - 0.03 * abs(lon))

    surface(lens, band, 40, 6, uv=lambda u, v: (u, 1 - v))
    back = Part(1)
    surface(back, lambda u, v: band(1 - u, v, -0.004), 40, 6, uv=lambda u, v: (u, 1 - v))
    merge(lens, back)
    for v in (0.0, 1.0):
        rim = Part(0)
        surface(rim, lambda s, t, v=v: add(band(s, v), (0.0, 0.012 * math.cos(2 * math.pi * t), 0.012 * math.sin(
            2 * math.pi * t))), 40, 6)
        merge(frame, rim)
    for side in (-1, 1):
        edge = band(0.0 if side < 0 else 1.0, 0.5)
        ear = _local(head_surface_point(side * (math.pi / 2 - 0.12), 0.02, 0.03))
        temple = Part(0)
        surface(temple, capsule(edge, ear, 0.014), 8, 10)
        merge(frame, temple)
    return [frame, lens]


# Beards, in the head's space; the view moves them onto the head bone ---------------------------------------------------

def _beard_patch(lon_half, lat_bottom, lat_top, thickness, nu=44, nv=18):
    def top(lon):
        return lat_top(lon) if callable(lat_top) else lat_top

    def thick(lon, lat, t):
        u = (lon + lon_half) / (2 * lon_half)
        return thickness(lon, lat, t) * _edge(u, 0.15) * _edge(t, 0.2)

    return shell((-lon_half, lon_half), lat_bottom, top, thick, nu, nv, lift=0.006)


def _moustache(width=0.3, droop=0.04, thick=0.045):
    part = Part(0)
    for side in (-1, 1):
        def point(u, v, side=side):
            lon = side * width * u
            lat = MOUTH_LATITUDE + 0.085 - droop * u * u
            d = (math.cos(lat) * math.sin(lon), math.sin(lat), math.cos(lat) * math.cos(lon))
            base = scale(d, skin_distance(d) + 0.01)
            r = thick * (1 - 0.7 * u) * math.sin(math.pi * v) if 0 < v < 1 else 0.0
            return add(base, add(scale(d, r * 0.6), (0.0, (v - 0.5) * thick * (1 - 0.6 * u), 0.0)))

        piece = Part(0)
        surface(piece, point if side > 0 else (lambda u, v, p=point: p(u, 1 - v)), 16, 8, uv=lambda u, v: (u, 1 - v))
        merge(part, piece)
    return part


def beard_goatee():
    chin = _beard_patch(0.28, -0.95, MOUTH_LATITUDE - 0.08, lambda lon, lat, t: 0.05 + 0.03 * (1 - t))
    merge(chin, _moustache(0.2, 0.06, 0.035))
    return [chin]


def beard_full():
    def top(lon):
        return MOUTH_LATITUDE - 0.07 + 0.4 * smoothstep(0.25, 0.8, abs(lon))

    part = _beard_patch(1.3, -1.1, top, lambda lon, lat, t: 0.06 + 0.04 * smoothstep(0.4, 0.0, abs(lon)))
    merge(part, _moustache(0.3, 0.05))
    return [part]


def beard_moustache():
    return [_moustache(0.34, 0.12, 0.06)]


def beard_chinstrap():
    def top(lon):
        return -0.6 + 0.45 * smoothstep(0.3, 1.2, abs(lon))

    return [_beard_patch(1.35, lambda lon: top(lon) - 0.16, top, lambda lon, lat, t: 0.025, nu=60, nv=6)]


def beard_viking():
    def top(lon):
        return MOUTH_LATITUDE - 0.07 + 0.4 * smoothstep(0.25, 0.8, abs(lon))

    part = _beard_patch(1.2, -1.25, top, lambda lon, lat, t: 0.08 + 0.2 * smoothstep(-0.6, -1.2, lat) * smoothstep(
        0.6, 0.0, abs(lon)))
    merge(part, _moustache(0.34, 0.1))
    return [part]


def beard_soul():
    return [_beard_patch(0.1, MOUTH_LATITUDE - 0.2, MOUTH_LATITUDE - 0.07, lambda lon, lat, t: 0.03, nu=12, nv=8)]


# Earrings -----------------------------------------------------------------------------------------------------------

def _lobes():
    """Just below each ear, a little inside the skin, so that an earring seems to go through the lobe."""
    for side in (-1, 1):
        yield side, _local(head_surface_point(side * math.pi / 2, -0.13, -0.005))


def earrings_hoops():
    part = Part(0)
    for side, lobe in _lobes():
        ring = Part(0)
        surface(ring, torus(add(lobe, (0.0, -0.055, 0.0)), 0.055, 0.008, axis="x"), 28, 8)
        merge(part, ring)
    return [part]


def earrings_studs():
    part = Part(0)
    for side, lobe in _lobes():
        stud = Part(0)
        surface(stud, ellipsoid(lobe, (0.02, 0.025, 0.025)), 10, 8)
        merge(part, stud)
    return [part]


def earrings_drops():
    part = Part(0)
    for side, lobe in _lobes():
        drop = Part(0)
        surface(drop, capsule(lobe, add(lobe, (0.0, -0.08, 0.0)), 0.006, 0.03), 10, 12, uv=lambda u, v: (u, 1 - v))
        merge(part, drop)
    return [part]


def earrings_stars():
    part = Part(0)
    for side, lobe in _lobes():
        centre = add(lobe, (0.0, -0.06, 0.0))

        def point(u, v, centre=centre):
            a = 2 * math.pi * u
            r = 0.045 * (0.55 + 0.45 * math.cos(5 * a)) * math.sin(math.pi * v) ** 0.5
            return add(centre, (0.012 * math.cos(math.pi * v), r * math.cos(a), r * math.sin(a)))

        star = Part(0)
        surface(star, point, 60, 6)
        merge(part, star)
        chain = Part(0)
        surface(chain, capsule(lobe, centre, 0.004), 6, 6)
        merge(part, chain)
    return [part]


# Neck clothes, in the neck's space ----------------------------------------------------------------------------------

COLLAR_Y = -0.07


def _collar(radius=0.24, tube=0.045, y=COLLAR_Y, squash=0.8):
    part = Part(0)
    surface(part, torus((0.0, y, 0.03), radius, tube, squash=squash), 48, 10, uv=lambda u, v: (u, 0.3 + 0.2 * v))
    return part


def _bib(depth=0.16, width=0.26, y=COLLAR_Y):
    """A soft rounded front below the collar that fades out downwards, as the top of a shirt."""

    def point(u, v):
        a = (u - 0.5) * 2.6
        r = width * (1 - 0.25 * v)
        return (r * math.sin(a), y - depth * v, 0.03 + r * math.cos(a) * 0.9 - 0.04 * v)

    part = Part(0)
    surface(part, point, 32, 6, uv=lambda u, v: (u, 0.5 + 0.5 * v))
    back = Part(0)
    surface(back, lambda u, v: point(1 - u, v), 32, 6, uv=lambda u, v: (u, 0.5 + 0.5 * v))
    merge(part, back)
    return part


def neck_tee():
    part = _collar()
    merge(part, _bib())
    return [part]


def neck_hoodie():
    part = _collar(0.25, 0.06)
    merge(part, _bib(0.18, 0.28))

    def hood(u, v):
        a = math.pi * (0.55 + 0.9 * u)
        r = 0.5 + 0.05 * math.sin(math.pi * v)
        y = -0.05 + 0.45 * v
        return (r * math.sin(a) * 1.05, y, r * math.cos(a) * 0.95 + 0.0)

    back = Part(0)
    head_offset = sub(HEAD_CENTRE, NECK)
    surface(back, lambda u, v: add(hood(u, v), (0.0, head_offset[1] * 0.35, -0.04)), 32, 8, uv=lambda u, v: (u, 0.2))
    merge(part, back)
    for side in (-1, 1):
        string = Part(0)
        surface(string, capsule((side * 0.08, COLLAR_Y, 0.27), (side * 0.1, COLLAR_Y - 0.16, 0.25), 0.01), 6, 8,
                uv=lambda u, v: (0.97, 0.97))
        merge(part, string)
    return [part]


def neck_jacket():
    part = _collar(0.25, 0.04)
    merge(part, _bib(0.18, 0.28))
    for side in (-1, 1):
        def lapel(u, v, side=side):
            return (side * (0.05 + 0.2 * u), COLLAR_Y + 0.04 - 0.2 * v * (1 - 0.5 * u) - 0.02 * u,
                    0.27 - 0.06 * u + 0.02 * math.sin(math.pi * v))

        flap = Part(0)
        surface(flap, lapel if side > 0 else (lambda u, v, l=lapel: l(1 - u, v)), 8, 6, uv=lambda u, v: (0.97, 0.97))
        back = Part(0)
        surface(back, (lambda u, v, l=lapel: sub(l(1 - u, v), (0, 0, 0.01))) if side > 0 else (
            lambda u, v, l=lapel: sub(l(u, v), (0, 0, 0.01))), 8, 6, uv=lambda u, v: (0.97, 0.97))
        merge(part, flap)
        merge(part, back)
    return [part]


def neck_scarf():
    part = _collar(0.25, 0.075, squash=1.1)
    tail = Part(0)
    surface(tail, capsule((0.12, COLLAR_Y - 0.02, 0.26), (0.16, COLLAR_Y - 0.28, 0.24), 0.06, 0.05), 14, 10,
            uv=lambda u, v: (u, v))
    merge(part, tail)
    return [part]


def neck_bowtie():
    part = _collar(0.23, 0.03)
    for side in (-1, 1):
        lobe = Part(0)
        surface(lobe, ellipsoid((side * 0.07, COLLAR_Y - 0.01, 0.27), (0.075, 0.05, 0.03)), 14, 10,
                uv=lambda u, v: (0.97, 0.97))
        merge(part, lobe)
    knot = Part(0)
    surface(knot, ellipsoid((0.0, COLLAR_Y - 0.01, 0.29), (0.03, 0.032, 0.03)), 10, 8, uv=lambda u, v: (0.97, 0.97))
    merge(part, knot)
    return [part]


def neck_chain():
    part = Part(0)
    surface(part, torus((0.0, COLLAR_Y - 0.02, 0.05), 0.24, 0.014, squash=1.0), 64, 8)
    pendant = Part(0)
    surface(pendant, ellipsoid((0.0, COLLAR_Y - 0.1, 0.3), (0.045, 0.06, 0.015)), 14, 10, uv=lambda u, v: (0.97, 0.97))
    merge(part, pendant)
    return [part]


# Hands: gloves, wristbands, rings and microphones, in the wrist's or a finger's space --------------------------------

def _glove(side, inflate=0.007, fingers=True, finger_length=1.0, puff=0.0):
    from avatar_body import HANDS

    _, _, curl = HANDS[side]
    return build_hand(side, curl, lambda name: 0, lambda p: p, inflate=inflate + puff, fingers=fingers,
                      finger_length=finger_length)


def _both_hands(builder):
    """The right hand's prop (on the main locator) and the left one's (on the left wrist)."""
    return {"main": builder(1), "HandClotheL": builder(-1)}


def gloves_leather():
    return _both_hands(lambda side: [_glove(side)])


def gloves_fingerless():
    return _both_hands(lambda side: [_glove(side, finger_length=0.42)])


def gloves_sparkle():
    return _both_hands(lambda side: [_glove(side, inflate=0.009)])


def gloves_boxing():
    def mitt(side):
        part = Part(0)
        surface(part, ellipsoid((0.0, 0.15, 0.03), (0.1, 0.12, 0.085)), 20, 14, uv=lambda u, v: (u * 0.5, 1 - v * 0.5))
        cuff = Part(0)
        surface(cuff, capsule((0.0, -0.02, 0.0), (0.0, 0.05, 0.0), 0.075), 16, 8, uv=lambda u, v: (0.75, 0.9))
        merge(part, cuff)
        # The thumb's bulge on the inner side is what tells a boxing glove from a ball on a stick.
        thumb = Part(0)
        surface(thumb, ellipsoid((-side * 0.078, 0.1, 0.045), (0.04, 0.07, 0.045)), 14, 10,
                uv=lambda u, v: (u * 0.5, 1 - v * 0.5))
        merge(part, thumb)
        return [part]

    return _both_hands(mitt)


def _wrist_ring(y=0.0, radius=0.075, tube=0.018, squash=1.0):
    part = Part(0)
    surface(part, torus((0.0, y, 0.0), radius, tube, squash=squash), 32, 8, uv=lambda u, v: (u, 0.5))
    return part


def wrist_band():
    return _both_hands(lambda side: [_wrist_ring(0.005, 0.075, 0.028, squash=1.6)])


def wrist_watch():
    def watch(side):
        part = _wrist_ring(0.01, 0.072, 0.016, squash=1.4)
        face = Part(0)
        surface(face, ellipsoid((0.0, 0.01, -0.085), (0.04, 0.04, 0.015)), 16, 10, uv=lambda u, v: (0.97, 0.97))
        merge(part, face)
        return [part]

    return {"main": watch(1)}


def wrist_bracelets():
    def bracelets(side):
        part = Part(0)
        for k in range(3):
            merge(part, _wrist_ring(-0.02 + 0.025 * k, 0.074 + 0.004 * k, 0.007))
        return [part]

    return _both_hands(bracelets)


def wrist_cuff():
    return _both_hands(lambda side: [_wrist_ring(0.0, 0.07, 0.04, squash=1.5)])


def _ring(position=(0.0, 0.03, 0.0), gem=None, signet=False):
    part = Part(0)
    surface(part, torus(position, FINGER_RADIUS + 0.005, 0.0065), 20, 6, uv=lambda u, v: (0.25, 0.5))
    if gem:
        stone = Part(0)
        surface(stone, ellipsoid(add(position, (0.0, 0.0, FINGER_RADIUS + 0.015)), (gem, gem, gem * 0.8)), 10, 8,
                uv=lambda u, v: (0.75, 0.5))
        merge(part, stone)
    if signet:
        top = Part(0)
        surface(top, ellipsoid(add(position, (0.0, 0.0, FINGER_RADIUS + 0.008)), (0.016, 0.016, 0.006)), 12, 8,
                uv=lambda u, v: (0.75, 0.5))
        merge(part, top)
    return part


def _right_ring_finger(position=(0.0, 0.03, 0.0)):
    """The right hand has no ring-finger bone: its ring hangs from the wrist, at that finger."""
    base, _ = finger_layout(1)["Ring"]
    return add(base, position)


def jewels_rings():
    return {"main": [_ring(_right_ring_finger())], "IndexFingerL": [_ring()], "RingFingerL": [_ring()]}


def jewels_signet():
    return {"main": [_ring(_right_ring_finger(), signet=True)], "PinkyFingerL": [_ring(signet=True)]}


def jewels_gems():
    return {"main": [_ring(_right_ring_finger(), gem=0.012)], "MiddleFingerL": [_ring(gem=0.012)],
            "IndexFingerR": [_ring(gem=0.01)]}


MIC_CENTRE = (0.0, 0.2, 0.06)


def _microphone(head_radius=0.065, handle=0.028, length_=0.26, head_shape="ball"):
    part = Part(0)
    start = add(MIC_CENTRE, (0.1, 0.0, 0.0))
    end = add(MIC_CENTRE, (-length_ + 0.1, 0.0, 0.0))
    surface(part, capsule(start, end, handle * 0.8, handle), 16, 12, uv=lambda u, v: (u * 0.5, 0.5 + 0.5 * v))
    collar = Part(0)
    surface(collar, torus(end, handle + 0.004, 0.01, axis="x"), 16, 6, uv=lambda u, v: (0.75, 0.25))
    merge(part, collar)
    head = Part(0)
    centre = add(end, (-head_radius * 0.85, 0.0, 0.0))
    if head_shape == "ball":
        surface(head, ellipsoid(centre, (head_radius, head_radius, head_radius)), 20, 14,
                uv=lambda u, v: (0.5 + u * 0.5, v * 0.5))
    else:
        surface(head, capsule(add(centre, (0.0, -0.05, 0.0)), add(centre, (0.0, 0.05, 0.0)), head_radius * 0.8), 20,
                14, uv=lambda u, v: (0.5 + u * 0.5, v * 0.5))
    merge(part, head)
    return [part]


def mic_classic():
    return _microphone()


def mic_neon():
    return _microphone(0.07, 0.026)


def mic_vintage():
    return _microphone(0.07, 0.03, 0.22, head_shape="capsule")


def mic_gold():
    return _microphone(0.062, 0.03)
