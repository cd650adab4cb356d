"""The body files: the 2025 singer, the 2024 variants and the actor, each with its skeleton, materials and clips."""

import math

from avatar_body import (ADDITIONAL_LOCATORS, HANDS, HEAD_CENTRE, HEAD_SHAPES, LOCATORS, add_locators, build_eye,
                         build_eyelashes, build_hand, build_head, build_nails, hand_suffix, hand_transform,
                         make_skeleton)
from avatar_gltf import Material, MeshNode, write_glb
from avatar_mesh import Part, lathe, merge, surface
from avatar_rig import quat_axis, quat_mul

BODY_MATERIALS = {
    "head": Material("M_Head", (1, 1, 1, 1), roughness=0.55),
    "lashes": Material("M_Eyelashes", (1, 1, 1, 1), roughness=0.8, blend=True, double_sided=True),
    "hands": Material("M_Hands", (1, 1, 1, 1), roughness=0.55),
    "nails": Material("M_Nails", (1, 1, 1, 1), roughness=0.25),
    "eyes": Material("M_Eyes", (1, 1, 1, 1), roughness=0.05),
    "base": Material("M_Base", (0.62, 0.5, 0.95, 0.35), roughness=0.9, blend=True),
}


def _keys(writer, times, values, kind):
    return {"input": writer.accessor(times, "SCALAR"), "output": writer.accessor(values, kind)}


def idle_clip(name="Idle", period=3.0, bounce=1.0):
    """A gentle loop: the head sways and bobs, the hands float out of step with it, and the eyes blink once."""

    def make(writer, index_of, skeleton):
        samplers, channels = [], []
        steps = 24
        times = [period * k / steps for k in range(steps + 1)]

        def channel(node, path, values, kind):
            samplers.append(_keys(writer, times, values, kind))
            channels.append({"sampler": len(samplers) - 1, "target": {"node": index_of[node], "path": path}})

        head = skeleton.find("Head_M")
        rest = head.local_translation()
        channel("Head_M", "translation",
                [(rest[0], rest[1] + 0.025 * bounce * math.sin(2 * math.pi * 2 * t / period), rest[2]) for t in times],
                "VEC3")
        channel("Head_M", "rotation",
                [quat_mul(quat_axis((0, 0, 1), 4 * bounce * math.sin(2 * math.pi * t / period)),
                          quat_axis((1, 0, 0), 3 * bounce * math.sin(2 * math.pi * 2 * t / period + 1.0)))
                 for t in times], "VEC4")
        for side, phase in ((1, 0.6), (-1, 2.2)):
            hand = skeleton.find("Hand_" + hand_suffix(side))
            rest = hand.local_translation()
            channel(hand.name, "translation",
                    [(rest[0], rest[1] + 0.04 * bounce * math.sin(2 * math.pi * t / period + phase), rest[2])
                     for t in times], "VEC3")
            base = hand.local_rotation()
            channel(hand.name, "rotation",
                    [quat_mul(base, quat_axis((0, 0, 1), 5 * bounce * math.sin(2 * math.pi * t / period + phase)))
                     for t in times], "VEC4")
        # The blink: the eyes close over a tenth of a second, two thirds of the way through.
        blink_times = [0.0, period * 0.66, period * 0.69, period * 0.72, period * 0.75, period]
        blink = [(1, 1, 1), (1, 1, 1), (1, 0.12, 1), (1, 0.12, 1), (1, 1, 1), (1, 1, 1)]
        for side in ("L", "R"):
            samplers.append(_keys(writer, blink_times, blink, "VEC3"))
            channels.append({"sampler": len(samplers) - 1, "target": {"node": index_of["Eye_" + side], "path": "scale"}})
        return {"name": name, "samplers": samplers, "channels": channels}

    return make


def base_disc():
    """A soft round stage below the hands, shown once the avatar is ready."""
    part = Part(0)

    def profile(v):
        return (0.015 * math.sin(math.pi * v), 0.45 * (1 - v))

    surface(part, lathe(profile, (0.0, 0.32, 0.0)), 40, 6, uv=lambda u, v: (u, v))
    return part


def build_body(path, root_name, skeleton_extras=(), head_shapes=HEAD_SHAPES, fixed_parts=(), bounce=1.0, period=3.0,
               skin=(1, 1, 1, 1), nails_first=False):
    """One body file. The 2024 variants differ by how they move, and their hands draw the nails first, as the 2024
    renderer takes the hands' first material for the nails; the actor wears fixed parts in fixed colours."""
    skeleton = add_locators(make_skeleton())

    def joint(name):
        return skeleton.joint_index(name)

    head = build_head(joint("Head_M"))
    lashes = build_eyelashes(joint("Eye_L"), joint("Eye_R"))
    lashes.material = 1
    left_eye = build_eye(-1, joint("Eye_L"))
    right_eye = build_eye(1, joint("Eye_R"))
    hands, nails = Part(0), Part(1)
    from avatar_mesh import merge

    for side in (-1, 1):
        suffix = hand_suffix(side)
        _, _, curl = HANDS[side]

        def joint_of(name, suffix=suffix):
            return joint(name + "_" + suffix)

        merge(hands, build_hand(side, curl, joint_of, hand_transform(side)))
        merge(nails, build_nails(side, curl, joint_of, hand_transform(side)))
    m = dict(BODY_MATERIALS)
    if skin != (1, 1, 1, 1):
        # A fixed look brings its pictures along: nothing bakes an actor.
        import avatar_textures as tex
        from avatar_paint import Image, over

        face = tex.skin_face(0.6, size=256)
        for layer in (tex.eyebrows(), tex.lips(0.0)):
            small = Image(256)
            small.pixels = [layer.sample((x + 0.5) / 256, (y + 0.5) / 256) for y in range(256) for x in range(256)]
            face.pixels = [over((t[0] * 0.35, t[1] * 0.2, t[2] * 0.2, t[3]), b) for t, b in zip(small.pixels,
                                                                                                face.pixels)]
        m["head"] = Material("M_Head", skin, roughness=0.55, picture=face.png())
        m["hands"] = Material("M_Hands", skin, roughness=0.55)
        m["eyes"] = Material("M_Eyes", roughness=0.05, picture=tex.eye(tex.colour("#4F7A3A"))[0].png())
        m["lashes"] = Material("M_Eyelashes", roughness=0.8, blend=True, double_sided=True,
                               picture=tex.lashes().png())
    meshes = [
        MeshNode("Head", [head, lashes], [m["head"], m["lashes"]], skinned=True),
        MeshNode("Hands", [nails, hands] if nails_first else [hands, nails], [m["hands"], m["nails"]], skinned=True),
        MeshNode("Eye_L_Geo", [left_eye], [m["eyes"]], skinned=True),
        MeshNode("Eye_R_Geo", [right_eye], [m["eyes"]], skinned=True),
        MeshNode("Base", [base_disc()], [m["base"]]),
    ]
    meshes += list(fixed_parts)
    # The capture camera looks at the face from the front, a little above.
    extra = [("CaptureCamera", None, (0.0, HEAD_CENTRE[1] + 0.05, 3.4), quat_axis((0, 1, 0), 180))]
    extra += list(skeleton_extras)
    clip = idle_clip(period=period, bounce=bounce)
    write_glb(path, root_name, skeleton, meshes, extra_nodes=extra,
              animations=[lambda writer, index_of: clip(writer, index_of, skeleton)], target_names=head_shapes)
    return skeleton


def build_actor(path):
    """The actor: a singer whose look is part of its body, short hair and a bow tie in its own colours."""
    import avatar_props as props
    from avatar_body import HEAD_CENTRE, NECK

    hair = Part(0)
    for part in props.hair_short():
        merge(hair, part)
    hair.targets = {}
    tie = Part(0)
    for part in props.neck_bowtie():
        merge(tie, part)
    hair.positions = [tuple(a + b for a, b in zip(p, HEAD_CENTRE)) for p in hair.positions]
    tie.positions = [tuple(a + b for a, b in zip(p, NECK)) for p in tie.positions]
    parts = [MeshNode("Actor_Hair", [hair], [Material("M_Actor_Hair", (0.18, 0.11, 0.08, 1), roughness=0.5)],
                      parent="Head_M", translation=tuple(-c for c in HEAD_CENTRE)),
             MeshNode("Actor_Tie", [tie], [Material("M_Actor_Tie", (0.85, 0.2, 0.45, 1), roughness=0.5)],
                      parent="Neck_M", translation=tuple(-c for c in NECK))]
    return build_body(path, "Singer", fixed_parts=parts, bounce=1.3, period=2.6, skin=(0.89, 0.7, 0.56, 1))


__all__ = ["build_actor", "build_body", "BODY_MATERIALS", "LOCATORS", "ADDITIONAL_LOCATORS"]
