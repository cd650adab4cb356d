#!/usr/bin/env python3
"""make_avatars.py FOLDER: writes the avatars' art into FOLDER/Avatar.

Bodies/   the 2025 singer, the 2024 variants and the actor (glTF)
Models/   one glTF file per accessory prop
Props/    the prop templates that put those models on an avatar
Graphics/ each accessory's graphic assets and texture sets, and its chromas' sets
Textures/ albedo, smoothness, normal and mask pictures of the accessories, skins, make-up and chromas
Icons/    one picture per catalogue item, showing it

Items are made three at a time; each writes only its own files.
"""

import math
import multiprocessing
import sys
from pathlib import Path

import avatar_textures as tex
from avatar_bodies import build_actor, build_body
from avatar_dances import DANCES, dance_icon
from avatar_body import HEAD_CENTRE, NECK, build_hand, build_head, zero_weights
from avatar_gltf import Material, MeshNode, write_glb
from avatar_icons import flat_picture, outlined, render, sampled
from avatar_items import item as find_item
from avatar_items import PALETTES, PRESETS_2025, items_2025
from write_lists_2024 import OWN_PRESETS_2024
from avatar_mesh import Part, add, merge, rotate_x, rotate_y, scale, sub, surface
from avatar_paint import Image, over
from avatar_rig import Skeleton

# Where the view puts a beard below the head bone, in the engine's space (z mirrored from glTF's).
BEARD_OFFSET = (0.2066069, 0.00543672, 0.0)
BEARD_TURN = (-93.106, 90.0, 0.0)

HEAD_TYPES = {"Hairs", "Hat", "Glasses", "Earrings", "Beard"}
SKIN_ICON = tex.colour("#F2C9A8")


def mirrored(p):
    return (p[0], p[1], -p[2])


def beard_space(p):
    """A point of the head's space in the beard's own space, so that the beard lands on the face once the view has
    moved it onto the head bone at its fixed pose."""
    engine = sub(mirrored(p), BEARD_OFFSET)
    engine = rotate_x(rotate_y(engine, math.radians(-BEARD_TURN[1])), math.radians(-BEARD_TURN[0]))
    return mirrored(engine)


def write_png(image, path):
    if image is None:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(image.png())


def prop_materials(item):
    """The prop's own material and its lenses'. Glasses name their frame "goggle" and their lenses "glass" as well,
    which is how the 2024 line tells them apart; the 2025 line looks for "Lenses"."""
    glasses = item.kind == "Glasses"
    # Only the lenses' name may hold "Lenses", even for the glasses that are named after theirs.
    base = "M_" + (item.name.replace("Lenses", "Lens") if glasses else item.name)
    main = Material(base + ("_goggle" if glasses else ""), roughness=0.25 if item.metal else 0.6,
                    metallic=0.6 if item.metal else 0.0)
    lenses = Material(base + ("_Lenses_glass" if glasses else "_Lenses"), (1, 1, 1, 0.4), roughness=0.05, blend=True,
                      double_sided=True)
    return [main, lenses]


def write_prop(folder, name, parts, item):
    """The model, and the prop template that puts it on the avatar with an `AccessoryProp` that knows its renderer."""
    materials = prop_materials(item)
    used = sorted({part.material for part in parts})
    material_paths = ", ".join('"Avatar/Models/%s#%s"' % (name, materials[index].name) for index in used)
    mesh_path = '"Avatar/Models/%s#%s_Geo"' % (name, name)
    if item.kind == "Beard":
        # A beard is skinned to one bone of its own; the view makes it rigid on the head bone.
        for part in parts:
            part.transformed(beard_space)
        skeleton = Skeleton()
        skeleton.add("BD_Bone", None, (0.0, 0.0, 0.0))
        mesh = MeshNode(name + "_Geo", parts, materials, skinned=True)
        write_glb(folder / "Models" / (name + ".glb"), name, skeleton, [mesh])
    else:
        mesh = MeshNode(name + "_Geo", parts, materials)
        write_glb(folder / "Models" / (name + ".glb"), name, None, [mesh])
    # A beard's skinned renderer sits on the prop's own object, where the prop looks for it to make it rigid.
    if item.kind == "Beard":
        text = ("# Made by make_avatars.py.\nname: %s\nAccessoryProp: {Renderers: [.]}\n"
                "SkinnedMeshRenderer: {mesh: %s, materials: [%s]}\n" % (name, mesh_path, material_paths))
        path = folder / "Props" / (name + ".yaml")
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return
    # Hair keeps its "Flatten" blend shape, so it draws with a skinned renderer.
    if item.kind == "Hairs":
        renderer = "SkinnedMeshRenderer: {mesh: %s, materials: [%s]}" % (mesh_path, material_paths)
    else:
        renderer = "MeshFilter: {mesh: %s}\n    MeshRenderer: {materials: [%s]}" % (mesh_path, material_paths)
    text = ("# Made by make_avatars.py.\nname: %s\nAccessoryProp: {Renderers: [~%s_Geo]}\nchildren:\n"
            "  - name: %s_Geo\n    %s\n" % (name, name, name, renderer))
    path = folder / "Props" / (name + ".yaml")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def texture_set(name, prefix, pictures):
    """A texture-set variable of the pictures that exist, or nothing."""
    fields = []
    for key in ("Albedo", "Smoothness", "Normal"):
        if prefix + key in pictures:
            fields.append('%s: "Avatar/Textures/%s_%s%s"' % (key, name, prefix, key))
    if not fields:
        return None
    return "{type: Quorvel.TextureASNVariable, value: {%s}}" % ", ".join(fields)


def write_graphics(folder, item, pictures, bones):
    """The accessory's graphic assets: its props, its two texture sets and its mask, in one file with the sets."""
    lines = ["# Made by make_avatars.py.", "assets:"]
    default = texture_set(item.name, "", pictures)
    additional = texture_set(item.name, "Additional_", pictures)
    fields = []
    if "main" in bones:
        fields.append('Prop: "Avatar/Props/%s"' % item.name)
    extra = ['{Prop: "Avatar/Props/%s_%s", bone: %s}' % (item.name, bone, bone) for bone in bones if bone != "main"]
    if extra:
        fields.append("AdditionalProps: [%s]" % ", ".join(extra))
    if default:
        fields.append('DefaultTexture: "#Default"')
        lines.append("  Default: %s" % default)
    if additional:
        fields.append('AdditionalTexture: "#Additional"')
        lines.append("  Additional: %s" % additional)
    if "Mask" in pictures:
        fields.append('Mask: "Avatar/Textures/%s_Mask"' % item.name)
    lines.append("  Graphics: {type: Quorvel.AccessoryGraphicAssets%s}" % "".join(", " + f for f in fields))
    for chroma in item.chromas:
        lines.append('  %s: {type: Quorvel.TextureASNVariable, value: {Albedo: "Avatar/Textures/%s_Albedo"}}' %
                     (chroma.name, chroma.name))
        if chroma.additional:
            lines.append('  %s_Additional: {type: Quorvel.TextureASNVariable, value: {Albedo: '
                         '"Avatar/Textures/%s_Additional_Albedo"}}' % (chroma.name, chroma.name))
    path = folder / "Graphics" / (item.name + ".yaml")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(lines) + "\n")


_HEAD_FOR_ICONS = []


def icon_head():
    """A small copy of the neutral head, in the head's space, for icons that show an item worn."""
    if not _HEAD_FOR_ICONS:
        part = Part(0)
        from avatar_body import head_point

        weights = zero_weights()
        surface(part, lambda u, v: sub(head_point(u, v, weights), HEAD_CENTRE), 64, 48, uv=lambda u, v: (u, 1 - v))
        eyes = Part(0)
        from avatar_body import build_eye

        for side in (-1, 1):
            merge(eyes, build_eye(side, 0))
        eyes.positions = [sub(p, HEAD_CENTRE) for p in eyes.positions]
        _HEAD_FOR_ICONS.append((part, eyes, tex.eye(tex.colour("#7A5A2E"))[0]))
    return _HEAD_FOR_ICONS[0]


def icon_hair():
    """Short brown hair, for the icons of items worn over hair."""
    hair = find_item("HA_Short")
    shade = sampled(hair.albedo(), tex.colour(PALETTES["Hairs0"][1]))
    return [(part, shade) for part in hair.model()]


def head_meshes(face):
    """The icon head with its eyes, its skin showing a picture."""
    head, eyes, eye_picture = icon_head()
    return [(head, sampled(face, SKIN_ICON)), (eyes, sampled(eye_picture))]


def icon_hand():
    from avatar_body import HANDS

    return build_hand(1, HANDS[1][2], lambda name: 0, lambda p: p)


def composed(face, layer):
    """The face with one layer laid over it, as a picture."""
    result = Image(face.size)
    result.pixels = [over(top, below) for top, below in zip(layer.pixels, face.pixels)] if layer else list(face.pixels)
    return result


_ICON_FACE = []


def icon_face():
    if not _ICON_FACE:
        _ICON_FACE.append(tex.skin_face(0.5, size=256))
    return _ICON_FACE[0]


def framing(parts, zoom):
    """A frame around the item's own parts, `zoom` times as large, so that what it is worn on does not crowd it."""
    points = [p for part in parts for p in part.positions]
    low = [min(p[i] for p in points) for i in range(3)]
    high = [max(p[i] for p in points) for i in range(3)]
    centre = tuple((a + b) / 2 for a, b in zip(low, high))
    return centre, max(b - a for a, b in zip(low, high)) / 2 * zoom


def make_icon(item, pictures, parts):
    skin = sampled(None, SKIN_ICON)
    face = icon_face()
    if parts:
        shade = sampled(pictures.get("Albedo"), item.icon_main_colour(), pictures.get("Mask"), item.second())
        lens = sampled(pictures.get("Additional_Albedo"))
        solid = [(part, shade) for part in parts if part.material == 0]
        # See-through parts go last, so that what lies behind them is already drawn.
        clear = [(part, lens) for part in parts if part.material == 1]
        head = head_meshes(face)
        meshes = solid
        if item.kind == "Earrings":
            # Close on the left earring, from behind the ear, so that the cheek does not hide it.
            return render(solid + head, yaw=-1.0, pitch=0.1, focus=((0.54, -0.12, 0.0), 0.2))
        if item.keeps_hair:
            # On a head with hair, turned towards the item, which is small beside the head.
            return render(solid + icon_hair() + head, yaw=-0.8, pitch=0.15, focus=framing(parts, 7.0))
        if item.kind in HEAD_TYPES:
            return render(solid + head + clear, yaw=0.45, pitch=0.15)
        if item.kind == "NeckClothes":
            # On their own: below the head they would hide under its chin.
            return render(meshes, yaw=0.45, pitch=-0.1)
        if item.kind == "Gloves":
            # The back of the hand with the fingers up reads as a glove; from the side it is a lump. Turned a little
            # so that the knuckles and the thumb stand out, on the bare hand where the glove leaves the fingertips
            # (and so the nails) uncovered, filling the icon, and outlined so that the shape holds at icon size.
            hand = [] if item.cover_nails else [(icon_hand(), skin)]
            return outlined(render(meshes + hand, yaw=2.85, pitch=0.15, margin=0.04))
        if item.kind in ("HandClothes", "HandJewels"):
            return render(meshes + [(icon_hand(), skin)], yaw=0.3, pitch=0.1, focus=framing(parts, 2.2))
        return render(meshes, yaw=0.5, pitch=0.2)
    # Stubble and the like paint only on the skin: their second set is the picture to show.
    albedo = pictures.get("Albedo") or pictures.get("Additional_Albedo")
    if item.icon == "eye":
        return flat_picture(albedo, crop=(0.1, 0.12, 0.9, 0.92), round_mask=True)
    if item.icon == "lashes":
        return lashes_icon(albedo)
    if item.icon == "nails":
        return flat_picture(albedo, tint=item.main_colour(), crop=(0.0, 0.0, 1.0, 1.0), round_mask=True)
    if item.icon == "skin":
        return render(head_meshes_tinted(albedo, item.main_colour()), yaw=0.35, pitch=0.1)
    # A face layer: the head with the layer over its skin, framed on the layer.
    picture = composed(face, tint_layer(albedo, item.main_colour()) if albedo.size == face.size else
                       resized(tint_layer(albedo, item.main_colour()), face.size))
    focus = {"Eyebrows": ((0.0, 0.17, 0.45), 0.3), "EyeMakeUp": ((0.0, 0.06, 0.45), 0.3),
             "LipsMakeUp": ((0.0, -0.18, 0.42), 0.2)}.get(item.kind)
    return render(head_meshes(picture), yaw=0.0, pitch=0.0, focus=focus)


def head_meshes_tinted(picture, tint):
    head, eyes, eye_picture = icon_head()
    return [(head, sampled(picture, tint)), (eyes, sampled(eye_picture))]


def resized(image, size):
    result = Image(size)
    result.pixels = [image.sample((x + 0.5) / size, (y + 0.5) / size) for y in range(size) for x in range(size)]
    return result


def tint_layer(layer, tint):
    result = Image(layer.size)
    result.pixels = [(p[0] * tint[0], p[1] * tint[1], p[2] * tint[2], p[3]) for p in layer.pixels]
    return result


def make_item(job):
    folder, name = job
    item = find_item(name)
    if item.empty:
        write_png(empty_icon(), folder / "Icons" / (item.name + ".png"))
        write_graphics(folder, item, {}, {})
        return item.name
    pictures = {}
    for key, factory in (("Albedo", item.albedo), ("Mask", item.mask), ("Smoothness", item.smooth),
                         ("Normal", item.normal)):
        if factory:
            pictures[key] = factory()
    if item.additional:
        for key, factory in zip(("Albedo", "Smoothness", "Normal"), item.additional):
            if factory:
                pictures["Additional_" + key] = factory()
    for key, image in pictures.items():
        write_png(image, folder / "Textures" / ("%s_%s.png" % (item.name, key)))
    for chroma in item.chromas:
        write_png(chroma.albedo(), folder / "Textures" / (chroma.name + "_Albedo.png"))
        if chroma.additional:
            write_png(chroma.additional(), folder / "Textures" / (chroma.name + "_Additional_Albedo.png"))
    props = {}
    if item.model:
        model = item.model()
        props = model if isinstance(model, dict) else {"main": model}
        icon = make_icon(item, pictures, list(props["main"]))
        for bone, parts in props.items():
            write_prop(folder, item.name if bone == "main" else "%s_%s" % (item.name, bone), parts, item)
    else:
        icon = make_icon(item, pictures, None)
    write_graphics(folder, item, pictures, props)
    write_png(icon, folder / "Icons" / (item.name + ".png"))
    for chroma in item.chromas:
        write_png(chroma_icon(item, chroma), folder / "Icons" / (chroma.name + ".png"))
    if item.chromas:
        write_png(own_chroma_icon(item, pictures), folder / "Icons" / (item.name + "_Own.png"))
    return item.name


def lashes_icon(lashes):
    """The lashes standing over a closed eye's lid."""
    from avatar_paint import coverage

    image = Image(128)

    def shade(x, y):
        lid = coverage(math.hypot((x - 0.5) / 0.42, (y - 0.78) / 0.3) - 1.0, 0.01) * (y < 0.78)
        c = (SKIN_ICON[0], SKIN_ICON[1], SKIN_ICON[2], lid) if lid > 0 else None
        # The lashes' picture stands on the lid's upper edge, its base along the bottom of the picture.
        lx, ly = x, (y - 0.05) / 0.62
        if 0 <= ly <= 1:
            top = lashes.sample(lx, ly)
            c = over(top, c or (0, 0, 0, 0))
        return c

    image.paint(shade)
    return image


def empty_icon():
    """A ring with a stroke through it: wearing nothing of the type."""
    from avatar_paint import coverage, segment_distance

    image = Image(128)

    def shade(x, y):
        ring = abs(math.hypot(x - 0.5, y - 0.5) - 0.3) - 0.035
        bar = segment_distance(x, y, 0.3, 0.7, 0.7, 0.3, 0.035)
        alpha = coverage(min(ring, bar), 0.012)
        return (0.85, 0.85, 0.9, alpha * 0.9) if alpha > 0 else None

    image.paint(shade)
    return image


def chroma_icon(item, chroma):
    """A swatch of the chroma's colours in a disc."""
    picture = chroma.albedo()
    lens = chroma.additional() if chroma.additional else None

    def shade(x, y):
        d = math.hypot(x - 0.5, y - 0.5)
        if d > 0.46:
            return None
        c = picture.sample(0.5, 0.5)
        if lens and x > 0.5:
            c = over(lens.sample(0.5, 0.5), (1, 1, 1, 1))
        return (c[0], c[1], c[2], 1.0)

    image = Image(128)
    image.paint(shade)
    return image


def own_chroma_icon(item, pictures):
    """The 2024 chroma that gives an accessory back its own look, in the manner of the others: a disc of its main
    colour, and of its lenses or its second colour on the right."""
    albedo = pictures.get("Albedo")
    main = item.main_colour()
    c = albedo.sample(0.5, 0.5) if albedo else (1, 1, 1, 1)
    left = (c[0] * main[0], c[1] * main[1], c[2] * main[2], 1.0)
    lens = pictures.get("Additional_Albedo") if item.lenses else None
    right = over(lens.sample(0.5, 0.5), (1, 1, 1, 1)) if lens else (item.second() or left)

    def shade(x, y):
        if math.hypot(x - 0.5, y - 0.5) > 0.46:
            return None
        c = right if x > 0.5 else left
        return (c[0], c[1], c[2], 1.0)

    image = Image(128)
    image.paint(shade)
    return image


def make_preset_icon(job):
    """A face preset: the head with its shapes, seen a little from the side so that ears and nose show."""
    folder, kind, name, shapes = job
    from avatar_body import head_point

    weights = zero_weights()
    for shape in shapes:
        weights[shape] = 1.0
    part = Part(0)
    surface(part, lambda u, v: sub(head_point(u, v, weights), HEAD_CENTRE), 64, 48, uv=lambda u, v: (u, 1 - v))
    _, eyes, eye_picture = icon_head()
    yaw = 0.9 if kind in ("Ears", "Noses") else 0.3
    image = render([(part, sampled(icon_face(), SKIN_ICON)), (eyes, sampled(eye_picture))], yaw=yaw, pitch=0.05)
    write_png(image, folder / "Icons" / (name + ".png"))
    return name


def make_dance_icon(job):
    """A 2024 dance, `AN_<genre><variant>`: the singer posed as it moves, on its genre's colour."""
    folder, genre, variant = job
    image = dance_icon(genre, variant, head_meshes(icon_face()), icon_hand(), sampled(None, SKIN_ICON))
    write_png(image, folder / "Icons" / ("AN_%s%d.png" % (genre, variant)))
    return genre


def make_placeholder(folder):
    """The picture shown for a look that has none yet, or whose body could not be made: the singer's outline, a
    head between two floating hands, in soft grey on a clear ground."""
    from avatar_paint import coverage, ellipse_distance

    shapes = [(0.5, 0.42, 0.24, 0.27), (0.2, 0.8, 0.09, 0.1), (0.8, 0.8, 0.09, 0.1)]

    def shade(x, y):
        inside = max(coverage(ellipse_distance(x, y, *shape), 0.01) for shape in shapes)
        if inside <= 0.0:
            return None
        light = 0.78 - 0.18 * y
        return (light * 0.86, light * 0.84, light * 0.95, 0.9 * inside)

    image = Image(256)
    image.paint(shade)
    write_png(image, folder / "Placeholder.png")


def main():
    folder = Path(sys.argv[1]) / "Avatar"
    make_placeholder(folder)
    jobs = [(folder, item.name) for item in items_2025()]
    every_preset = list(PRESETS_2025.items()) + list(OWN_PRESETS_2024.items())
    presets = [(folder, kind, name, shapes) for kind, entries in every_preset for name, shapes in entries]
    dances = [(folder, genre, variant) for genre, variant in DANCES]
    with multiprocessing.Pool(3) as pool:
        # Every body's root node has one name, so that the clips of one body move the others: the 2024 genres'
        # moves are shared by every body.
        bodies = [pool.apply_async(build_body, (folder / "Bodies" / "Singer2025.glb", "Singer")),
                  pool.apply_async(build_body, (folder / "Bodies" / "Singer2024_Pop.glb", "Singer"),
                                   {"bounce": 1.5, "period": 2.2, "nails_first": True}),
                  pool.apply_async(build_body, (folder / "Bodies" / "Singer2024_Ballad.glb", "Singer"),
                                   {"bounce": 0.6, "period": 4.2, "nails_first": True}),
                  pool.apply_async(build_actor, (folder / "Bodies" / "Actor.glb",))]
        pool.map(make_item, jobs, chunksize=1)
        pool.map(make_preset_icon, presets, chunksize=1)
        pool.map(make_dance_icon, dances, chunksize=1)
        for body in bodies:
            body.get()


if __name__ == "__main__":
    main()
