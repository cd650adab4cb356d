"""Rotations and the skeleton of the bodies: joints with their rest pose, locators, and matrices for glTF."""

import math

from avatar_mesh import add, sub


def quat_axis(axis, degrees):
    half = math.radians(degrees) / 2
    s = math.sin(half)
    return (axis[0] * s, axis[1] * s, axis[2] * s, math.cos(half))


def quat_mul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw,
            aw * bw - ax * bx - ay * by - az * bz)


def quat_rotate(q, v):
    x, y, z, w = q
    # v + 2 w (q x v) + 2 q x (q x v)
    cx, cy, cz = y * v[2] - z * v[1], z * v[0] - x * v[2], x * v[1] - y * v[0]
    cx2, cy2, cz2 = y * cz - z * cy, z * cx - x * cz, x * cy - y * cx
    return (v[0] + 2 * (w * cx + cx2), v[1] + 2 * (w * cy + cy2), v[2] + 2 * (w * cz + cz2))


def quat_inverse(q):
    return (-q[0], -q[1], -q[2], q[3])


IDENTITY = (0.0, 0.0, 0.0, 1.0)


class Joint:
    def __init__(self, name, parent, position, rotation=IDENTITY, joint=True, scale=None):
        self.name = name
        self.parent = parent
        self.world_position = position  # at rest, in glTF space
        self.world_rotation = rotation
        # Uniform; a joint's own scale, or its parent's when it has none.
        self.world_scale = scale if scale is not None else (parent.world_scale if parent else 1.0)
        self.is_joint = joint
        self.children = []
        if parent:
            parent.children.append(self)

    def local_translation(self):
        if not self.parent:
            return self.world_position
        offset = quat_rotate(quat_inverse(self.parent.world_rotation), sub(self.world_position, self.parent.world_position))
        return tuple(c / self.parent.world_scale for c in offset)

    def local_scale(self):
        return self.world_scale / (self.parent.world_scale if self.parent else 1.0)

    def local_rotation(self):
        if not self.parent:
            return self.world_rotation
        return quat_mul(quat_inverse(self.parent.world_rotation), self.world_rotation)

    def to_local(self, point):
        """A rest-pose point in this joint's own space."""
        local = quat_rotate(quat_inverse(self.world_rotation), sub(point, self.world_position))
        return tuple(c / self.world_scale for c in local)

    def to_world(self, point):
        return add(self.world_position, quat_rotate(self.world_rotation, tuple(c * self.world_scale for c in point)))

    def inverse_bind(self):
        """The column-major matrix that takes rest-pose points into the joint's space."""
        inverse = quat_inverse(self.world_rotation)
        k = 1.0 / self.world_scale
        columns = [tuple(c * k for c in quat_rotate(inverse, axis)) for axis in ((1, 0, 0), (0, 1, 0), (0, 0, 1))]
        t = tuple(c * k for c in quat_rotate(inverse, self.world_position))
        return [columns[0][0], columns[0][1], columns[0][2], 0,
                columns[1][0], columns[1][1], columns[1][2], 0,
                columns[2][0], columns[2][1], columns[2][2], 0,
                -t[0], -t[1], -t[2], 1]


class Skeleton:
    def __init__(self):
        self.nodes = []

    def add(self, name, parent, position, rotation=IDENTITY, joint=True, scale=None):
        node = Joint(name, self.find(parent) if isinstance(parent, str) else parent, position, rotation, joint, scale)
        self.nodes.append(node)
        return node

    def find(self, name):
        return next(node for node in self.nodes if node.name == name)

    def joints(self):
        return [node for node in self.nodes if node.is_joint]

    def joint_index(self, name):
        return [node.name for node in self.joints()].index(name)
