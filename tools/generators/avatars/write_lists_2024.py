#!/usr/bin/env python3
"""write_lists_2024.py CONTENT: rewrites the 2024 lists (ZR2024/Avatar) from the item table, by hand.

The 2024 line finds its items by their position in a list of each type, so the order written here is the order
that saved looks point into: new items go at the end of their list. The art is the 2025 catalogue's.
"""

import sys
from pathlib import Path

from avatar_body import HEAD_SHAPES
from avatar_items import PALETTES, PRESETS_2025, items_2025
from write_catalogue import INCOMPATIBLE, TITLES

# The 2024 types, in their enumeration's order, and the 2025 type whose items each one takes.
TYPES_2024 = [
    ("Beards", "Beard"), ("Eyebrows", "Eyebrows"), ("Eyelashes", "Eyelashes"), ("EyeMakeUp", "EyeMakeUp"),
    ("Hairs", "Hairs"), ("Skin", "Skin"), ("Lipstick", "LipsMakeUp"), ("Skins", None), ("Hats", "Hat"),
    ("Gloves", "Gloves"), ("HandClothes", "HandClothes"), ("Microphone", "Microphone"), ("Hands", "Skin"),
    ("HandJewels", "HandJewels"), ("Fingernails", "Nails"), ("OLDFaceDetails", None), ("Necklaces", None),
    ("Glasses", "Glasses"), ("Earrings", "Earrings"), ("NeckClothes", "NeckClothes"), ("Pupils", "Pupils"),
    ("Piercings", None), ("FaceMakeUp", "FaceMakeUp"),
]

# Types whose lists hold a single empty entry, or a few items borrowed from another type.
# The types whose texture set is a layer of the head's or the hands' baked maps.
SKIN_LAYERS = {"Beards", "Eyebrows", "EyeMakeUp", "Hairs", "Skin", "Lipstick", "Skins", "FaceMakeUp", "Gloves",
               "Hands"}
BORROWED = {"Necklaces": ["NC_Chain"], "Piercings": ["ER_Studs"]}

PALETTES_2024 = {
    "Beards": ["Beard0"], "Eyebrows": ["Eyebrows0"], "Hairs": ["Hairs0", "Hairs1"], "Skin": ["Skin0"],
    "Hands": ["Skin0"], "Lipstick": ["LipsMakeUp0"], "Hats": ["Hat0", "Hat1"], "Gloves": ["Gloves0"],
    "HandClothes": ["HandClothes0", "HandClothes1"], "Microphone": ["Microphone0", "Microphone1"],
    "Fingernails": ["Nails0"],
    "Glasses": ["Glasses0", "Glasses1"], "NeckClothes": ["NeckClothes0", "NeckClothes1"],
}

# The face presets of the nine 2024 types: the 2025 ones where the type exists, and three of the 2024 line's own.
PRESET_TYPES_2024 = [
    ("FaceShapes", "FaceShapes"), ("Eyes", "Eyes"), ("Cheeks", None), ("Jaws", None), ("Noses", "Noses"),
    ("Mouths", "Mouths"), ("Eyesbrows", None), ("Ears", "Ears"), ("Chin", "Chins"),
]
OWN_PRESETS_2024 = {
    "Cheeks": [("CK_Neutral", []), ("CK_Puffy", ["Cheeks_Puffy"]), ("CK_Hollow", ["Cheeks_Hollow"])],
    "Jaws": [("JW_Neutral", []), ("JW_Wide", ["Jaw_Wide"]), ("JW_Narrow", ["Jaw_Narrow"])],
    "Eyesbrows": [("BR_Neutral", []), ("BR_High", ["Brows_High"]), ("BR_Low", ["Brows_Low"])],
}
OWN_SHAPES_2024 = {"Cheeks": ["Cheeks_Puffy", "Cheeks_Hollow"], "Jaws": ["Jaw_Wide", "Jaw_Narrow"],
                   "Eyesbrows": ["Brows_High", "Brows_Low"]}

ANIMATION_TYPES = ["Pop", "Rock", "HipHop", "Electro", "RnB", "Summer"]

# Ready-made looks: item names by 2024 type (the others keep their first entry), and face presets.
SKINS = {
    "SKN_Rocker": {"Hairs": "HA_Mohawk", "Beards": "BD_Stubble", "Glasses": "GL_Aviator", "NeckClothes": "NC_Jacket",
                   "Gloves": "GV_Fingerless", "Microphone": "MC_Vintage", "Earrings": "ER_Hoops"},
    "SKN_Popstar": {"Hairs": "HA_Bob", "Hats": "HT_Flower", "Glasses": "GL_Heart", "Lipstick": "LM_Gloss",
                    "FaceMakeUp": "FM_Stars", "NeckClothes": "NC_Bowtie", "Microphone": "MC_Neon"},
    "SKN_Crooner": {"Hairs": "HA_Short", "Hats": "HT_Fedora", "Beards": "BD_Moustache", "NeckClothes": "NC_Bowtie",
                    "HandJewels": "HJ_Signet", "Microphone": "MC_Gold"},
}


def reference(path):
    return '{IsConstantValue: false, Variable: "%s"}' % path


def list_items(by_name):
    """The 2024 list of each type: item names in order, the empty entry first where there is one."""
    lists = {}
    for kind_2024, kind_2025 in TYPES_2024:
        names = []
        if kind_2025:
            names = [item.name for item in by_name.values() if item.kind == kind_2025]
            if kind_2024 == "Hands":
                names = ["HD_" + name[3:] for name in names]
        elif kind_2024 in BORROWED:
            names = ["%s_None" % kind_2024[:2].upper()] + ["%s_%s" % (kind_2024[:2].upper(), n[3:])
                                                          for n in BORROWED[kind_2024]]
        else:
            names = ["%s_None" % kind_2024[:3].upper()]
        lists[kind_2024] = names
    return lists


def source_item(name, kind_2024, by_name):
    """The 2025 item whose art a 2024 entry shows, or None for an empty entry of its own."""
    if name in by_name:
        return by_name[name]
    if kind_2024 == "Hands":
        return by_name["SK_" + name[3:]]
    for borrowed in BORROWED.get(kind_2024, []):
        if name.endswith(borrowed[3:]):
            return by_name[borrowed]
    return None


def accessory(name, kind_2024, item):
    fields = ["PersonalizationID: %s" % name, "Type: %s" % kind_2024]
    if item is None or item.empty:
        fields += ["IsEmpty: true", "hasColor: false"]
        return "  %s: {type: ZR2024.Quorvel.AccessoryVariable, value: {%s}}\n" % (name, ", ".join(fields))
    graphics = "Avatar/Graphics/%s" % item.name
    if item.model and kind_2024 != "Hands":
        fields.append('prop: "Avatar/Props/%s"' % item.name)
        model = item.model()
        if isinstance(model, dict):
            extra = ['{prop: "Avatar/Props/%s_%s", bone: %s}' % (item.name, bone, bone) for bone in model if
                     bone != "main"]
            fields.append("additionalsProps: [%s]" % ", ".join(extra))
    # The texture set of a type that is painted on the head or the hands becomes a layer of that part, laid over
    # the whole face or hand. A model brings its own pictures, so such an item paints only its second set (the
    # scalp's shadow under hair, stubble under a beard), or nothing; hands show the skin's second set.
    if kind_2024 in SKIN_LAYERS and (item.model or kind_2024 == "Hands"):
        if item.additional:
            fields.append('texture: "%s#Additional"' % graphics)
    else:
        fields.append('texture: "%s#%s"' % (graphics, "Additional" if kind_2024 == "Beards" else "Default"))
    if not item.has_color:
        fields.append("hasColor: false")
    if item.secondary:
        fields.append("hasSecondaryColor: true")
    if item.flatten:
        fields.append("Flatten: true")
    if item.cover_nails:
        fields.append("CoverNails: true")
    # The eyes take their irises only from a chroma, so each pupil lists its own pictures as its one chroma.
    chromas = []
    if item.chromas or kind_2024 == "Pupils":
        chromas = chromas_of(name, item)
        fields.append("chromas: [%s]" % ", ".join('{IsConstantValue: false, Variable: "#%s"}' % chroma
                                                  for chroma, _ in chromas))
    others = [other for first, rest in INCOMPATIBLE if first == name for other in rest]
    if others:
        fields.append("Incompatibilities: [%s]" % ", ".join('"#%s"' % other for other in others))
    text = "  %s:\n    type: ZR2024.Quorvel.AccessoryVariable\n    value: {%s}\n" % (name, ", ".join(fields))
    for chroma, value in chromas:
        text += "  %s:\n    type: ZR2024.Quorvel.ChromaVariable\n    value: {%s}\n" % (chroma, value)
    return text


def chromas_of(name, item):
    """The chromas of an accessory, its own look first, as (name, value) pairs: each is a data asset of its own, so
    that the icon database can name its picture."""
    graphics = "Avatar/Graphics/%s" % item.name
    chromas = [("%s_Own" % name, 'PersonalizationID: %s_Own, textureASN: "%s#Default"' % (name, graphics))]
    for chroma in item.chromas:
        second = ', secondaryTextureASN: "%s#%s_Additional"' % (graphics, chroma.name) if chroma.additional else ""
        chromas.append((chroma.name, 'PersonalizationID: %s, textureASN: "%s#%s"%s' % (chroma.name, graphics,
                                                                                      chroma.name, second)))
    return chromas


def chroma_icon_name(chroma, item):
    """A pupil's own chroma is the pupil itself and shows its picture; other chromas have a picture of their own."""
    return item.name if item.kind == "Pupils" else chroma


def items_file(lists, by_name):
    text = ("# The 2024 line's accessories, one data asset each, with the 2025 catalogue's art.\n"
            "# Written by tools/generators/avatars/write_lists_2024.py.\nassets:\n")
    for kind_2024, names in lists.items():
        for name in names:
            text += accessory(name, kind_2024, source_item(name, kind_2024, by_name))
    return text


def lists_file(lists):
    text = ("# The selectable accessories of each 2024 type, in the order that saved looks point into, with the\n"
            "# palettes of their colours. Written by tools/generators/avatars/write_lists_2024.py.\nassets:\n")
    for kind_2024, names in lists.items():
        items = ", ".join(reference("ZR2024/Avatar/Items#%s" % name) for name in names)
        colours = ", ".join("ZR2024/Avatar/Palettes#%s" % p for p in PALETTES_2024.get(kind_2024, []))
        text += ("  %s:\n    type: ZR2024.Quorvel.AccessoriesListVariable\n    value:\n      type: %s\n"
                 "      colors: [%s]\n      personalizations: [%s]\n" % (kind_2024, kind_2024, colours, items))
    return text


def palettes_file():
    text = ("# The colour palettes of the 2024 types. Written by tools/generators/avatars/write_lists_2024.py.\n"
            "assets:\n")
    for name, colours in PALETTES.items():
        text += "  %s:\n    type: ColorList\n    items: [%s]\n" % (name, ", ".join('{ConstantValue: "%s"}' % c
                                                                             for c in colours))
    return text


def preset(name, shapes, all_shapes):
    values = ", ".join("{index: %d, BlendShapeName: %s, value: %d}" % (HEAD_SHAPES.index(s), s, 100 if s in shapes
                                                                       else 0) for s in all_shapes)
    return '{name: %s, icon: "Avatar/Icons/%s", blendshapesValues: [%s]}' % (name, name, values)


def presets_2024():
    from avatar_items import PRESET_SHAPES

    result = []
    for kind_2024, kind_2025 in PRESET_TYPES_2024:
        if kind_2025:
            entries = [preset(n, s, PRESET_SHAPES[kind_2025]) for n, s in PRESETS_2025[kind_2025]]
        else:
            entries = [preset(n, s, OWN_SHAPES_2024[kind_2024]) for n, s in OWN_PRESETS_2024[kind_2024]]
        result.append((kind_2024, entries))
    return result


def renderer_file(lists):
    text = ("# The 2024 renderer's catalogue: the lists of every type, the face presets, the animations per genre, the\n"
            "# ready-made looks and the titles. A 2024 body template extends this file and adds its geometry and\n"
            "# the renderer's references into it. Written by tools/generators/avatars/write_lists_2024.py.\n"
            "ZR2024.Quorvel.AvatarRender:\n  accessoriesLists:\n")
    for kind_2024 in lists:
        text += "    - %s\n" % reference("ZR2024/Avatar/Lists#%s" % kind_2024)
    text += "  Blendshapes:\n"
    for kind_2024, entries in presets_2024():
        text += "    - type: %s\n      blendshapesPresets:\n" % kind_2024
        text += "".join("        - %s\n" % entry for entry in entries)
    text += "  personalizationsAnimations:\n"
    for kind in ANIMATION_TYPES:
        animations = ", ".join(reference("ZR2024/Avatar/Dances#" + name) for name in dance_names(kind))
        text += "    - {type: %s, animations: [%s]}\n" % (kind, animations)
    text += '  avatarSkins: "ZR2024/Avatar/Skins#List"\n  personalizationTitles: "ZR2024/Avatar/Titles#List"\n'
    return text


def dance_names(kind):
    """The three dances of a genre, `AN_<genre><variant>`; their icons are drawn by make_avatars.py."""
    return ["AN_%s%d" % (kind, k) for k in range(3)]


def dances_file():
    text = ("# The 2024 dances, three per song genre. Written by tools/generators/avatars/write_lists_2024.py.\n"
            "assets:\n")
    for kind in ANIMATION_TYPES:
        for k, name in enumerate(dance_names(kind)):
            # The first dance of a genre is its usual moves; the others are the variants beside them.
            text += ('  %s: {type: ZR2024.Quorvel.PersonalizableAnimationVariable, value: {PersonalizationID: %s, '
                     'animatorOverride: "ZR2024/Avatar/Animations/Genres#%s%s"}}\n' % (name, name, kind, k or ""))
    return text


def skins_file(lists):
    text = ("# Ready-made 2024 looks: positions in the lists of ZR2024/Avatar/Lists, applied over everything but the\n"
            "# body types. Written by tools/generators/avatars/write_lists_2024.py.\nassets:\n")
    for name, worn in SKINS.items():
        positions = [lists[kind].index(worn[kind]) if kind in worn else 0 for kind, _ in TYPES_2024]
        text += ("  %s:\n    type: ZR2024.Quorvel.AvatarSkinVariable\n    value:\n      PersonalizationID: %s\n"
                 "      avatarSavedData: {genre: 0, personalizationsIndexes: [%s], chromasIndexes: [%s], "
                 "blendshapes: [%s], animationsIndexes: [0, 0, 0, 0, 0, 0]}\n" %
                 (name, name, ", ".join(map(str, positions)), ", ".join(["0"] * 23), ", ".join(["0"] * 23)))
    text += "  List:\n    type: ZR2024.Quorvel.DataAssets.Collections.AvatarSkinList\n    items: [%s]\n" % ", ".join(
        reference("#" + name) for name in SKINS)
    return text


# The 2024 mastery that grants each title, by id in ZR2024/Progression/Masteries. The first title's -1 stands for
# wearing none; the 2024 titles pop-up lists the others under their masteries.
TITLE_MASTERIES_2024 = {
    "TI_Newcomer": -1, "TI_Headliner": 8, "TI_SeasonStar": 0, "TI_Crooner": 7, "TI_Showstopper": 3,
    "TI_Encore": 0, "TI_Duettist": 9, "TI_Legend": 0, "TI_PartyStarter": 1, "TI_FestivalHero": 11,
}


def titles_file():
    text = ("# The 2024 titles, in the order that saved looks point into.\n"
            "# Written by tools/generators/avatars/write_lists_2024.py.\nassets:\n")
    for index, (name, term, _, _) in enumerate(TITLES):
        text += ("  %s: {type: ZR2024.Quorvel.PersonalizableTitleVariable, value: {PersonalizationID: %s, Id: %d, "
                 "term: {Value: AvatarCustomization/Titles/%s}, masteryId: %d}}\n" %
                 (name, name, index, term, TITLE_MASTERIES_2024[name]))
    text += "  List:\n    type: ZR2024.Quorvel.DataAssets.Collections.PersonalizableTitleList\n    items: [%s]\n" % (
        ", ".join(reference("#" + title[0]) for title in TITLES))
    return text


def icons_file(lists, by_name):
    text = ("# The icon of every 2024 accessory, chroma and dance. Written by tools/generators/avatars/write_lists_2024.py.\n"
            "type: ZR2024.Quorvel.PersonalizationIconDatabase\nentries:\n")
    for kind_2024, names in lists.items():
        for name in names:
            item = source_item(name, kind_2024, by_name)
            icon = item.name if item else "BD_None"
            text += '  - {personalization: "ZR2024/Avatar/Items#%s", icon: "Avatar/Icons/%s"}\n' % (name, icon)
            if item and (item.chromas or kind_2024 == "Pupils"):
                for chroma, _ in chromas_of(name, item):
                    text += '  - {personalization: "ZR2024/Avatar/Items#%s", icon: "Avatar/Icons/%s"}\n' % (
                        chroma, chroma_icon_name(chroma, item))
    for kind in ANIMATION_TYPES:
        for name in dance_names(kind):
            text += '  - {personalization: "ZR2024/Avatar/Dances#%s", icon: "Avatar/Icons/%s"}\n' % (name, name)
    return text


def main():
    folder = Path(sys.argv[1]) / "ZR2024" / "Avatar"
    folder.mkdir(parents=True, exist_ok=True)
    by_name = {item.name: item for item in items_2025()}
    lists = list_items(by_name)
    (folder / "Items.yaml").write_text(items_file(lists, by_name))
    (folder / "Lists.yaml").write_text(lists_file(lists))
    (folder / "Palettes.yaml").write_text(palettes_file())
    (folder / "Renderer.yaml").write_text(renderer_file(lists))
    (folder / "Skins.yaml").write_text(skins_file(lists))
    (folder / "Dances.yaml").write_text(dances_file())
    (folder / "Titles.yaml").write_text(titles_file())
    (folder / "Icons.yaml").write_text(icons_file(lists, by_name))


if __name__ == "__main__":
    main()
