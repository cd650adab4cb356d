"""Meshes worked out from formulas: parametric surfaces, their normals, skin weights and blend shapes.

Everything is in glTF's space (y up, the face towards +z). A surface is a function of (u, v) in [0, 1]^2 whose
derivative along u crossed with the one along v points out of the form, so that the triangles face outwards.
"""

import math


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scale(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def normalized(a):
    size = length(a)
    return scale(a, 1.0 / size) if size > 1e-12 else (0.0, 1.0, 0.0)


def smoothstep(low, high, x):
    t = min(max((x - low) / (high - low), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def rotate_x(p, angle):
    c, s = math.cos(angle), math.sin(angle)
    return (p[0], p[1] * c - p[2] * s, p[1] * s + p[2] * c)


def rotate_y(p, angle):
    c, s = math.cos(angle), math.sin(angle)
    return (p[0] * c + p[2] * s, p[1], -p[0] * s + p[2] * c)


def rotate_z(p, angle):
    c, s = math.cos(angle), math.sin(angle)
    return (p[0] * c - p[1] * s, p[0] * s + p[1] * c, p[2])


class Part:
    """One primitive: the vertices of one material, with their skin and blend-shape offsets."""

    def __init__(self, material):
        self.material = material
        self.positions, self.normals, self.uvs = [], [], []
        self.joints, self.weights, self.indices = [], [], []
        self.targets = {}  # blend-shape name -> offsets, one per vertex

    def vertex_count(self):
        return len(self.positions)

    def transformed(self, function):
        """Moves every vertex (and its blend-shape offsets) by a function of the point."""
        for name, offsets in self.targets.items():
            self.targets[name] = [sub(function(add(p, o)), function(p)) for p, o in zip(self.positions, offsets)]
        self.normals = [normalized(sub(function(add(p, n)), function(p))) for p, n in zip(self.positions, self.normals)]
        self.positions = [function(p) for p in self.positions]


def surface(part, function, nu, nv, uv=None, skin=None, shapes=None, closed_u=False):
    """Adds the grid of a parametric surface. `shapes` maps blend-shape names to other surfaces of the same grid;
    `skin` gives (joints, weights) for a point; `uv` maps (u, v) to texture coordinates."""
    start = part.vertex_count()
    points = [[function(i / nu, j / nv) for i in range(nu + 1)] for j in range(nv + 1)]
    if closed_u:
        for row in points:
            row[nu] = row[0]
    for j in range(nv + 1):
        for i in range(nu + 1):
            u, v = i / nu, j / nv
            point = points[j][i]
            part.positions.append(point)
            part.uvs.append(uv(u, v) if uv else (u, 1 - v))
            joints, weights = skin(point) if skin else ((0, 0, 0, 0), (1.0, 0.0, 0.0, 0.0))
            part.joints.append(joints)
            part.weights.append(weights)
    for name in set(part.targets) | set(shapes or {}):
        offsets = part.targets.setdefault(name, [(0.0, 0.0, 0.0)] * start)
        shape = (shapes or {}).get(name)
        for j in range(nv + 1):
            for i in range(nu + 1):
                if shape is None:
                    offsets.append((0.0, 0.0, 0.0))
                else:
                    offsets.append(sub(shape(i / nu, j / nv), points[j][i]))
    for j in range(nv):
        for i in range(nu):
            a = start + j * (nu + 1) + i
            b = a + nu + 1
            part.indices += [a, a + 1, b, a + 1, b + 1, b]
    part.normals += [None] * ((nu + 1) * (nv + 1))
    _fill_normals(part, start)


def _fill_normals(part, start):
    """Area-weighted face normals, shared by vertices at the same place so that seams and poles stay smooth."""
    sums = {}

    def key(p):
        return (round(p[0], 5), round(p[1], 5), round(p[2], 5))

    first_index = next((k for k in range(0, len(part.indices), 3) if part.indices[k] >= start), len(part.indices))
    for k in range(first_index, len(part.indices), 3):
        a, b, c = part.indices[k:k + 3]
        pa, pb, pc = part.positions[a], part.positions[b], part.positions[c]
        n = cross(sub(pb, pa), sub(pc, pa))
        for index in (a, b, c):
            place = key(part.positions[index])
            sums[place] = add(sums.get(place, (0.0, 0.0, 0.0)), n)
    for index in range(start, part.vertex_count()):
        part.normals[index] = normalized(sums.get(key(part.positions[index]), (0.0, 1.0, 0.0)))


def merge(target, source):
    """Appends one part's vertices to another of the same material."""
    start = target.vertex_count()
    names = set(target.targets) | set(source.targets)
    for name in names:
        mine = target.targets.setdefault(name, [(0.0, 0.0, 0.0)] * start)
        mine += source.targets.get(name, [(0.0, 0.0, 0.0)] * source.vertex_count())
    target.positions += source.positions
    target.normals += source.normals
    target.uvs += source.uvs
    target.joints += source.joints
    target.weights += source.weights
    target.indices += [start + i for i in source.indices]


def ellipsoid(centre, radii, bump=None):
    """A closed ellipsoid, optionally pushed out along its normal by bump(direction) (in units of the radius)."""

    def point(u, v):
        a = 2 * math.pi * u
        polar = math.pi * v
        d = (math.sin(polar) * math.sin(a), -math.cos(polar), math.sin(polar) * math.cos(a))
        r = 1.0 + (bump(d) if bump else 0.0)
        return (centre[0] + radii[0] * d[0] * r, centre[1] + radii[1] * d[1] * r, centre[2] + radii[2] * d[2] * r)

    return point


def capsule(start, end, radius, end_radius=None):
    """A rounded tube from one point to another, with half-spheres at both ends."""
    end_radius = radius if end_radius is None else end_radius
    axis = sub(end, start)
    size = length(axis)
    w = normalized(axis)
    helper = (0.0, 0.0, 1.0) if abs(w[2]) < 0.9 else (1.0, 0.0, 0.0)
    side = normalized(cross(helper, w))
    up = cross(w, side)

    def point(u, v):
        a = 2 * math.pi * u
        # v runs over the first cap, the tube and the second cap.
        if v < 0.25:
            polar = math.pi / 2 * (1 - v / 0.25)
            along, ring, r = -math.sin(polar) * radius, math.cos(polar), radius
        elif v > 0.75:
            polar = math.pi / 2 * (v - 0.75) / 0.25
            along, ring, r = size + math.sin(polar) * end_radius, math.cos(polar), end_radius
        else:
            t = (v - 0.25) / 0.5
            along, ring, r = size * t, 1.0, radius + (end_radius - radius) * t
        offset = add(scale(side, math.cos(a) * r * ring), scale(up, math.sin(a) * r * ring))
        return add(add(start, scale(w, along)), offset)

    return point


def torus(centre, major, minor, axis="y", squash=1.0):
    """A ring about an axis through the centre; `squash` flattens its tube along that axis."""

    def point(u, v):
        a = -2 * math.pi * u
        b = 2 * math.pi * v
        ring = major + minor * math.cos(b)
        local = (ring * math.cos(a), minor * math.sin(b) * squash, ring * math.sin(a))
        if axis == "z":
            local = (local[0], -local[2], local[1])
        elif axis == "x":
            local = (local[1], local[0], local[2])
        return add(centre, local)

    return point


def lathe(profile, centre=(0.0, 0.0, 0.0)):
    """Turns a profile (height, radius) = profile(v) about the y axis."""

    def point(u, v):
        a = 2 * math.pi * u
        y, r = profile(v)
        return (centre[0] + r * math.sin(a), centre[1] + y, centre[2] + r * math.cos(a))

    return point


def box(centre, size, rounding=0.3):
    """A rounded box: a superellipsoid; rounding 1 is a sphere, near 0 a sharp box."""
    e = max(rounding, 0.05)

    def signed_power(x, p):
        return math.copysign(abs(x) ** p, x)

    def point(u, v):
        a = 2 * math.pi * u
        polar = math.pi * v - math.pi / 2
        cy, sy = math.cos(polar), math.sin(polar)
        x = signed_power(cy, e) * signed_power(math.sin(a), e)
        z = signed_power(cy, e) * signed_power(math.cos(a), e)
        y = signed_power(sy, e)
        return (centre[0] + size[0] / 2 * x, centre[1] + size[1] / 2 * y, centre[2] + size[2] / 2 * z)

    return point


def rigid(joint):
    """Skin weights that tie every vertex to one joint."""
    return lambda point: ((joint, 0, 0, 0), (1.0, 0.0, 0.0, 0.0))
