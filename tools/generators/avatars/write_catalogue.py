#!/usr/bin/env python3
"""write_catalogue.py CONTENT: rewrites the 2025 catalogue (ZR2025/Avatar) from the item table, by hand.

The build does not run it: the catalogue is content that people edit, and this only saves typing when items are
added to avatar_items.py. Ids are the catalogue's stable hash of each name.
"""

import sys
from pathlib import Path

from avatar_body import HEAD_SHAPES
from avatar_items import PALETTES, PRESET_SHAPES, PRESETS_2025, TYPE_PALETTES, items_2025

ACCESSORY_TYPES = ["Skin", "Pupils", "Hairs", "Eyebrows", "Beard", "FaceMakeUp", "Eyelashes", "EyeMakeUp",
                   "LipsMakeUp", "Nails", "Hat", "Earrings", "Glasses", "NeckClothes", "Gloves", "HandClothes",
                   "HandJewels", "Microphone"]

# (name, term, mastery id or -1, from the career)
TITLES = [
    ("TI_Newcomer", "Newcomer", -1, False), ("TI_Headliner", "Headliner", -1, True),
    ("TI_SeasonStar", "SeasonStar", 20, False), ("TI_Crooner", "Crooner", 1, False),
    ("TI_Showstopper", "Showstopper", -1, False), ("TI_Encore", "Encore", -1, False),
    ("TI_Duettist", "Duettist", -1, True), ("TI_Legend", "Legend", -1, True),
    ("TI_PartyStarter", "PartyStarter", 3, False), ("TI_FestivalHero", "FestivalHero", 21, False),
]

# Pairs that cannot be worn together: the first, and what it rules out.
INCOMPATIBLE = [
    ("HT_Cap", ["HA_Curls"]),
    ("GV_Leather", ["HC_Wristband", "HJ_Rings"]),
    ("GV_Boxing", ["HJ_Rings", "HJ_Signet", "HJ_Gems", "HC_Watch", "HC_Bracelets"]),
    ("NC_Hoodie", ["HA_Long"]),
    ("BD_Viking", ["NC_Bowtie", "NC_Chain"]),
    ("HT_TopHat", ["HA_Afro"]),
]


def stable_hash(name, seed=5381):
    units = [int.from_bytes(name.encode("utf-16-le")[i:i + 2], "little") for i in range(0, len(name) * 2, 2)]
    even = odd = seed & 0xFFFFFFFF
    i = 0
    while i < len(units) and units[i] != 0:
        even = ((even * 33) & 0xFFFFFFFF) ^ units[i]
        if i + 1 >= len(units) or units[i + 1] == 0:
            break
        odd = ((odd * 33) & 0xFFFFFFFF) ^ units[i + 1]
        i += 2
    result = (even + odd * 1566083941) & 0xFFFFFFFF
    while result in (0, 1, 0xFFFFFFFF):
        result = (result + 1) & 0xFFFFFFFF
    return result - (1 << 32) if result >= 1 << 31 else result


def accessory_entry(item):
    fields = ["Name: %s" % item.name, "CustoID: %d" % stable_hash(item.name), "type: %s" % item.kind,
              'custoIcon: "Avatar/Icons/%s"' % item.name,
              'graphicAssetsReference: "Avatar/Graphics/%s#Graphics"' % item.name]
    if item.empty:
        fields.append("IsEmpty: true")
    if not item.has_color or item.empty:
        fields.append("hasColor: false")
    if item.secondary:
        fields.append("hasSecondaryColor: true")
    if item.flatten:
        fields.append("Flatten: true")
    if item.cover_nails:
        fields.append("CoverNails: true")
    if item.chromas:
        fields.append("ChromasIds: [%s]" % ", ".join(str(stable_hash(c.name)) for c in item.chromas))
    return "  %s:\n    type: Quorvel.AccessoryVariable\n    value: {%s}\n" % (item.name, ", ".join(fields))


def chroma_entry(item, chroma):
    fields = ["Name: %s" % chroma.name, "CustoID: %d" % stable_hash(chroma.name),
              'custoIcon: "Avatar/Icons/%s"' % chroma.name,
              'DefaultTexture: "Avatar/Graphics/%s#%s"' % (item.name, chroma.name)]
    if chroma.additional:
        fields.append('AdditionalTexture: "Avatar/Graphics/%s#%s_Additional"' % (item.name, chroma.name))
    return "  %s:\n    type: Quorvel.ChromaVariable\n    value: {%s}\n" % (chroma.name, ", ".join(fields))


def preset_entry(kind, name, shapes):
    values = ", ".join("{index: %d, BlendShapeName: %s, value: %d}" % (HEAD_SHAPES.index(shape), shape,
                                                                       100 if shape in shapes else 0)
                       for shape in PRESET_SHAPES[kind])
    return ("  %s:\n    type: Quorvel.CustoBlendshapeVariable\n    value: {Name: %s, CustoID: %d, type: %s, "
            'custoIcon: "Avatar/Icons/%s", blendshapesValues: [%s]}\n' % (name, name, stable_hash(name), kind, name,
                                                                         values))


def title_entry(name, term, mastery, career):
    return ("  %s:\n    type: Quorvel.CustoTitleVariable\n    value: {Name: %s, CustoID: %d, Term: {Value: "
            "AvatarCustomization/Titles/%s}, MasteryID: %d, IsFromCareer: %s}\n" %
            (name, name, stable_hash(name), term, mastery, "true" if career else "false"))


def reference(name, empty=False, chromas=()):
    extra = ", IsEmpty: true" if empty else ""
    if chromas:
        extra += ", SubCustoIDs: [%s]" % ", ".join(str(stable_hash(c)) for c in chromas)
    return '            - {CustoID: %d, asset: "ZR2025/Avatar/Customizations#%s"%s}\n' % (stable_hash(name), name, extra)


def customizations(items):
    text = ("# The customisation assets of the 2025 line, one data asset each, which the catalogue loads by reference.\n"
            "# Ids are the stable hash of the names; the art (Avatar/Graphics, Avatar/Icons) is made at build time.\n"
            "# Written by tools/generators/avatars/write_catalogue.py.\nassets:\n")
    for kind, presets in PRESETS_2025.items():
        for name, shapes in presets:
            text += preset_entry(kind, name, shapes)
    for item in items:
        text += accessory_entry(item)
    for item in items:
        for chroma in item.chromas:
            text += chroma_entry(item, chroma)
    for title in TITLES:
        text += title_entry(*title)
    return text


def catalogue(items):
    text = ("# The 2025 catalogue: a sub-database for each blend-shape and accessory type, the chromas, the titles, the\n"
            "# palettes and the pairs that cannot be worn together. Saved looks fall back on each default id.\n"
            "# Written by tools/generators/avatars/write_catalogue.py.\n"
            "type: Quorvel.CustomizationAssetsDatabase\nBlendshapesByType:\n  elements:\n")
    for kind, presets in PRESETS_2025.items():
        text += ("    - key: %s\n      value:\n        type: Quorvel.CustoBlendshapesDatabaseVariable\n        value:\n"
                 "          Type: %s\n          defaultID: %d\n          references:\n" %
                 (kind, kind, stable_hash(presets[0][0])))
        for name, _ in presets:
            text += reference(name)
    text += "AccessoriesByType:\n  elements:\n"
    for kind in ACCESSORY_TYPES:
        of_kind = [item for item in items if item.kind == kind]
        text += ("    - key: %s\n      value:\n        type: Quorvel.AccessoriesDatabaseVariable\n        value:\n"
                 "          Type: %s\n          defaultID: %d\n" % (kind, kind, stable_hash(of_kind[0].name)))
        if kind in TYPE_PALETTES:
            text += "          Colors:\n" + "".join("            - ZR2025/Avatar/Palettes#%s\n" % p
                                               for p in TYPE_PALETTES[kind])
        text += "          references:\n"
        for item in of_kind:
            text += reference(item.name, item.empty, [c.name for c in item.chromas])
    text += "Chromas:\n  type: Quorvel.ChromasDatabaseVariable\n  value:\n    references:\n"
    for item in items:
        for chroma in item.chromas:
            text += reference(chroma.name)[6:]
    text += ("Titles:\n  type: Quorvel.CustoTitlesDatabaseVariable\n  value:\n    defaultID: %d\n    references:\n" %
             stable_hash(TITLES[0][0]))
    for title in TITLES:
        text += reference(title[0])[6:]
    text += "incompatibilities:\n  type: Quorvel.CustoIncompatibilities\n  entries:\n"
    for name, others in INCOMPATIBLE:
        text += "    - {custoID: %d, incompatibleCustoIDs: [%s]}  # %s: %s\n" % (
            stable_hash(name), ", ".join(str(stable_hash(o)) for o in others), name, ", ".join(others))
    return text


def palettes():
    text = "# The colour palettes of the accessory types: per type, one list for the main colour and one for the second.\n"
    text += "# Written by tools/generators/avatars/write_catalogue.py.\nassets:\n"
    for name, colours in PALETTES.items():
        text += "  %s:\n    type: Quorvel.DataAssets.Collections.ColorList\n    items:\n" % name
        text += "".join('      - {IsConstantValue: true, ConstantValue: "%s"}\n' % c for c in colours)
    return text


def main():
    folder = Path(sys.argv[1]) / "ZR2025" / "Avatar"
    items = items_2025()
    (folder / "Customizations.yaml").write_text(customizations(items))
    (folder / "Catalogue.yaml").write_text(catalogue(items))
    (folder / "Palettes.yaml").write_text(palettes())


if __name__ == "__main__":
    main()
