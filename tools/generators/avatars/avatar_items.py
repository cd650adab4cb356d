"""Every item of the catalogues: its model, its pictures and how its icon is drawn.

Names start with their type's prefix; an item's files are Avatar/Props/<Name>.glb (and <Name>_<Bone>.glb for
props on further bones), Avatar/Textures/<Name>_<Albedo|Smoothness|Normal|Mask>.png, the second set as
<Name>_Additional_<...>.png, and Avatar/Icons/<Name>.png.
"""

import avatar_props as props
import avatar_textures as tex
from avatar_textures import colour

# The first colour of each type's palette: what an item shows until the player picks one.
PALETTES = {
    "Skin0": ["#F6D7C3", "#E2B48F", "#B9825A", "#7A4B2E", "#4A2C1C", "#FFE0E8", "#9FD8C8"],
    "Hairs0": ["#2B1B12", "#6B4226", "#C89B5E", "#E8D6A8", "#8E2F25", "#3B3F8F", "#E86FA8"],
    "Hairs1": ["#D46A9F", "#3FA7B5", "#F2C14E", "#8B6CF0"],
    "Eyebrows0": ["#2B1B12", "#6B4226", "#C89B5E", "#8E2F25"],
    "Beard0": ["#2B1B12", "#6B4226", "#C89B5E", "#9A9A9A", "#8E2F25"],
    "Hat0": ["#1F2A44", "#E23D7A", "#2FB8A6", "#F2C14E", "#F4F4F4", "#7B61FF"],
    "Hat1": ["#F4F4F4", "#111111", "#F2C14E", "#E23D7A"],
    "Glasses0": ["#222222", "#E23D7A", "#F2C14E", "#2FB8A6", "#F4F4F4"],
    "Glasses1": ["#6FA8DC", "#F2C14E", "#E86FA8", "#333333"],
    "NeckClothes0": ["#2FB8A6", "#1F2A44", "#E23D7A", "#F4F4F4", "#F2C14E", "#7B61FF"],
    "NeckClothes1": ["#111111", "#F2C14E", "#7B61FF", "#F4F4F4"],
    "LipsMakeUp0": ["#B3264F", "#E06C75", "#8E3B46", "#D94CA0", "#6A2C70"],
    "Nails0": ["#E23D7A", "#2FB8A6", "#F2C14E", "#7B61FF", "#111111"],
    "Gloves0": ["#A0673F", "#E23D7A", "#F4F4F4", "#2FB8A6", "#3A2A22"],
    "HandClothes0": ["#E23D7A", "#2FB8A6", "#F2C14E", "#1F2A44"],
    "HandClothes1": ["#D9DDE3", "#E8C15A", "#111111", "#E23D7A"],
    "Microphone0": ["#2A2A2E", "#E23D7A", "#2FB8A6", "#F4F4F4"],
    "Microphone1": ["#40E0D0", "#E23D7A", "#F2C14E", "#8B6CF0"],
}

# Which palettes each 2025 type offers, for the main and the second colour.
TYPE_PALETTES = {
    "Skin": ["Skin0"],
    "Hairs": ["Hairs0", "Hairs1"],
    "Eyebrows": ["Eyebrows0"],
    "Beard": ["Beard0"],
    "Hat": ["Hat0", "Hat1"],
    "Glasses": ["Glasses0", "Glasses1"],
    "NeckClothes": ["NeckClothes0", "NeckClothes1"],
    "LipsMakeUp": ["LipsMakeUp0"],
    "Nails": ["Nails0"],
    "Gloves": ["Gloves0"],
    "HandClothes": ["HandClothes0", "HandClothes1"],
    "Microphone": ["Microphone0", "Microphone1"],
}

GOLD = colour("#E8C15A")
SILVER = colour("#D9DDE3")
WHITE = (0.96, 0.96, 0.96, 1.0)


class Item:
    def __init__(self, name, kind, model=None, albedo=None, mask=None, smooth=None, normal=None, additional=None,
                 empty=False, has_color=True, secondary=False, flatten=False, cover_nails=False, chromas=(),
                 second_colour=None, icon=None, metal=False, lenses=False, keeps_hair=False, icon_colour=0):
        self.name = name
        self.kind = kind
        self.model = model  # None, a list of parts, or a map of bone -> parts with "main"
        self.albedo = albedo
        self.mask = mask
        self.smooth = smooth
        self.normal = normal
        self.additional = additional  # (albedo, smoothness, normal) factories of the second texture set
        self.empty = empty
        self.has_color = has_color
        self.secondary = secondary
        self.flatten = flatten
        self.cover_nails = cover_nails
        self.chromas = list(chromas)  # Chroma records
        self.second_colour = second_colour
        self.icon = icon  # how to draw the icon of a texture-only item
        self.metal = metal
        self.lenses = lenses
        self.keeps_hair = keeps_hair  # a hat that leaves the hair as it is, which its icon shows
        # Which entry of the main palette the icon shows: the first may be too near the skin to read on a hand.
        # Only the picture changes; a look's colour index still means the same entry.
        self.icon_colour = icon_colour

    def main_colour(self, entry=0):
        palettes = TYPE_PALETTES.get(self.kind)
        if not self.has_color or not palettes:
            return (1.0, 1.0, 1.0, 1.0)
        return colour(PALETTES[palettes[0]][entry])

    def icon_main_colour(self):
        return self.main_colour(self.icon_colour)

    def second(self):
        if self.second_colour:
            return self.second_colour
        palettes = TYPE_PALETTES.get(self.kind, [])
        return colour(PALETTES[palettes[1]][0]) if len(palettes) > 1 else None


class Chroma:
    """Another look of an accessory: its own coloured pictures, which replace the free colours."""

    def __init__(self, name, albedo, additional=None):
        self.name = name
        self.albedo = albedo
        self.additional = additional


def _none(name, kind):
    return Item(name, kind, empty=True, has_color=False)


def hair(name, model, kind_of_mask="highlights", secondary=False, seed=0):
    return Item(name, "Hairs", model=model, albedo=lambda: tex.pattern("strands", seed=seed),
                mask=(lambda: tex.stripe_mask(kind_of_mask, seed)) if secondary else None,
                normal=lambda: tex.strands_normal(seed), smooth=lambda: tex.smoothness(0.55),
                additional=(lambda: tex.scalp_shadow(), None, None), secondary=secondary)


def beard(name, model, density=0.8):
    return Item(name, "Beard", model=model, albedo=(lambda: tex.pattern("strands", seed=7)) if model else None,
                normal=(lambda: tex.strands_normal(7)) if model else None,
                additional=(lambda: tex.stubble(density), None, None))


def hat(name, model, look="fabric", mask=None, flatten=True, chromas=()):
    return Item(name, "Hat", model=model, albedo=lambda: tex.pattern(look),
                mask=(lambda: tex.stripe_mask(mask)) if mask else None,
                normal=(lambda: tex.knit_normal()) if look == "knit" else None, secondary=bool(mask),
                flatten=flatten, chromas=chromas)


def glasses(name, model, lens_colour=None, chromas=()):
    return Item(name, "Glasses", model=model, albedo=lambda: tex.pattern("plain"), smooth=lambda: tex.smoothness(0.8),
                additional=((lambda: tex.lens(lens_colour)), lambda: tex.smoothness(0.95), None) if lens_colour
                else None, secondary=bool(lens_colour), lenses=bool(lens_colour), chromas=chromas)


def head_item(name, kind, layer, has_color=True, icon="face"):
    return Item(name, kind, albedo=layer, has_color=has_color, icon=icon)


def _skin(name, rosy, sun, tone):
    """A skin tone: its face and hands carry the tone, and the chosen colour tints them further, so that the three
    tones stay apart whatever colour is worn, and each icon shows its own."""
    tone = colour(tone)
    return Item(name, "Skin", albedo=lambda: tex.skin_face(rosy, sun, tone=tone), smooth=lambda: tex.skin_smoothness(),
                normal=lambda: tex.skin_normal(),
                additional=(lambda: tex.skin_hands(rosy, tone), lambda: tex.skin_smoothness(), None), icon="skin")


def _pupil(name, iris, shape="round"):
    def albedo():
        return tex.eye(colour(iris), shape)[0]

    def mask():
        return tex.eye(colour(iris), shape)[1]

    return Item(name, "Pupils", albedo=albedo, mask=mask, has_color=False, icon="eye")


def items_2025():
    """The items of every 2025 type, in catalogue order; the first of a type is its default."""
    hoodie = lambda tint: (lambda: tex.pattern("fabric", base=colour(tint)))  # noqa: E731
    return [
        _skin("SK_Tone01", 0.4, 0.0, "#FFFFFF"), _skin("SK_Tone02", 1.0, 0.0, "#E4BC9A"),
        _skin("SK_Tone03", 0.6, 1.0, "#B07A55"),
        _pupil("PU_Hazel", "#7A5A2E"), _pupil("PU_Grey", "#7D8794"), _pupil("PU_Blue", "#3C7DD9"),
        _pupil("PU_Star", "#C74BD6", "star"), _pupil("PU_Heart", "#E2456B", "heart"),
        hair("HA_Short", props.hair_short), hair("HA_Bob", props.hair_bob, seed=2),
        hair("HA_Curls", props.hair_curls, secondary=True, seed=3), hair("HA_Spiky", props.hair_spiky, seed=4),
        hair("HA_Bun", props.hair_bun, "bands", secondary=True, seed=5), hair("HA_Long", props.hair_long, seed=6),
        hair("HA_Mohawk", props.hair_mohawk, secondary=True, seed=8), hair("HA_Afro", props.hair_afro, seed=9),
        head_item("EB_Natural", "Eyebrows", lambda: tex.eyebrows()),
        head_item("EB_Arched", "Eyebrows", lambda: tex.eyebrows(0.026, 0.09, 0.03)),
        head_item("EB_Thick", "Eyebrows", lambda: tex.eyebrows(0.055, 0.02, -0.01, 0.18, 0.3)),
        head_item("EB_Thin", "Eyebrows", lambda: tex.eyebrows(0.018, 0.05, 0.02, 0.15)),
        _none("BD_None", "Beard"), beard("BD_Stubble", None), beard("BD_Goatee", props.beard_goatee, 0.4),
        beard("BD_Full", props.beard_full), beard("BD_Moustache", props.beard_moustache, 0.3),
        beard("BD_Chinstrap", props.beard_chinstrap, 0.5), beard("BD_Viking", props.beard_viking),
        beard("BD_Soul", props.beard_soul, 0.2),
        # The face and eye make-up and the lashes are painted in their own colours, which no palette tints.
        _none("FM_None", "FaceMakeUp"), head_item("FM_Freckles", "FaceMakeUp", tex.freckles, False),
        head_item("FM_Blush", "FaceMakeUp", tex.blush, False),
        head_item("FM_Stars", "FaceMakeUp", tex.face_stars, False),
        head_item("FM_Hearts", "FaceMakeUp", tex.face_hearts, False),
        Item("EL_Natural", "Eyelashes", albedo=lambda: tex.lashes(), has_color=False, icon="lashes"),
        Item("EL_Long", "Eyelashes", albedo=lambda: tex.lashes(9, 0.9, 0.35, 0.028), has_color=False, icon="lashes"),
        Item("EL_Flutter", "Eyelashes", albedo=lambda: tex.lashes(6, 0.95, 0.6, 0.045), has_color=False,
             icon="lashes"),
        _none("EM_None", "EyeMakeUp"),
        head_item("EM_Smoky", "EyeMakeUp", lambda: tex.eye_shadow(colour("#4B3F5C"), 0.15), False),
        head_item("EM_Liner", "EyeMakeUp", lambda: tex.eye_shadow(colour("#15121A", 0.0), 0.05, wing=0.09,
                                                                  liner=0.006), False),
        head_item("EM_Glitter", "EyeMakeUp", lambda: tex.eye_shadow(colour("#E070C8"), 0.13, sparkle=1.0), False),
        _none("LM_None", "LipsMakeUp"), head_item("LM_Gloss", "LipsMakeUp", lambda: tex.lips(0.8)),
        head_item("LM_Matte", "LipsMakeUp", lambda: tex.lips(0.0)),
        head_item("LM_Ombre", "LipsMakeUp", lambda: tex.lips(0.0, ombre=True)),
        Item("NA_Natural", "Nails", albedo=lambda: tex.nails(), has_color=False, icon="nails"),
        Item("NA_Polish", "Nails", albedo=lambda: tex.nails(WHITE), icon="nails"),
        Item("NA_Tips", "Nails", albedo=lambda: tex.nails(colour("#F7D9DC"), tips=WHITE), has_color=False,
             icon="nails"),
        Item("NA_Dots", "Nails", albedo=lambda: tex.nails(WHITE, dots=colour("#FFFFFF")), icon="nails"),
        _none("HT_None", "Hat"),
        hat("HT_Beanie", props.hat_beanie, "knit", "bottom"),
        hat("HT_Cap", props.hat_cap, "fabric", "top",
            chromas=[Chroma("HT_Cap_Night", lambda: tex.pattern("fabric", base=colour("#1B1D2A")))]),
        hat("HT_Fedora", props.hat_fedora, "fabric", "top"), hat("HT_Beret", props.hat_beret, "fabric"),
        hat("HT_Bucket", props.hat_bucket, "stripes"), Item("HT_Crown", "Hat", model=props.hat_crown,
                                                          albedo=lambda: tex.pattern("metal", base=GOLD),
                                                          has_color=False, flatten=True, metal=True),
        hat("HT_TopHat", props.hat_top_hat, "fabric", "top"),
        Item("HT_Flower", "Hat", model=props.hat_flower, albedo=lambda: tex.pattern("plain"),
             mask=lambda: tex.stripe_mask("right"), secondary=True, second_colour=colour("#F2C14E"), keeps_hair=True),
        _none("ER_None", "Earrings"),
        Item("ER_Hoops", "Earrings", model=props.earrings_hoops, albedo=lambda: tex.pattern("metal", base=GOLD),
             has_color=False, metal=True),
        Item("ER_Studs", "Earrings", model=props.earrings_studs, albedo=lambda: tex.pattern("metal", base=SILVER),
             has_color=False, metal=True),
        Item("ER_Drops", "Earrings", model=props.earrings_drops,
             albedo=lambda: tex.pattern("plain", base=colour("#7FD3E8")), has_color=False),
        Item("ER_Stars", "Earrings", model=props.earrings_stars, albedo=lambda: tex.pattern("metal", base=GOLD),
             has_color=False, metal=True),
        _none("GL_None", "Glasses"),
        glasses("GL_Lenses", props.glasses_lenses, colour("#9CC8F0", 0.35),
                chromas=[Chroma("GL_Lenses_Amber", lambda: tex.pattern("plain", base=colour("#5A3A1A")),
                                lambda: tex.lens(colour("#F0A030", 0.55)))]),
        glasses("GL_Round", props.glasses_round), glasses("GL_Square", props.glasses_square),
        glasses("GL_Star", props.glasses_star), glasses("GL_Heart", props.glasses_heart, colour("#F07AB0", 0.5)),
        glasses("GL_Aviator", props.glasses_aviator, colour("#303848", 0.7)),
        glasses("GL_Visor", props.glasses_visor, colour("#40E0D0", 0.45)),
        Item("NC_Tee", "NeckClothes", model=props.neck_tee, albedo=lambda: tex.pattern("fabric")),
        Item("NC_Hoodie", "NeckClothes", model=props.neck_hoodie, albedo=lambda: tex.pattern("fabric"),
             mask=lambda: tex.stripe_mask("corner"), secondary=True,
             chromas=[Chroma("NC_Hoodie_Red", hoodie("#D03A3A")), Chroma("NC_Hoodie_Teal", hoodie("#2FB8A6"))]),
        Item("NC_Jacket", "NeckClothes", model=props.neck_jacket, albedo=lambda: tex.pattern("fabric"),
             mask=lambda: tex.stripe_mask("corner"), secondary=True),
        Item("NC_Scarf", "NeckClothes", model=props.neck_scarf, albedo=lambda: tex.pattern("knit"),
             mask=lambda: tex.stripe_mask("bands"), normal=lambda: tex.knit_normal(), secondary=True),
        Item("NC_Bowtie", "NeckClothes", model=props.neck_bowtie, albedo=lambda: tex.pattern("fabric"),
             mask=lambda: tex.stripe_mask("corner"), secondary=True),
        Item("NC_Chain", "NeckClothes", model=props.neck_chain, albedo=lambda: tex.pattern("metal", base=GOLD),
             has_color=False, metal=True),
        _none("GV_None", "Gloves"),
        Item("GV_Leather", "Gloves", model=props.gloves_leather, albedo=lambda: tex.pattern("plain"),
             smooth=lambda: tex.smoothness(0.7), cover_nails=True, icon_colour=3),
        Item("GV_Fingerless", "Gloves", model=props.gloves_fingerless, albedo=lambda: tex.pattern("knit"),
             normal=lambda: tex.knit_normal(), icon_colour=1),
        Item("GV_Sparkle", "Gloves", model=props.gloves_sparkle, albedo=lambda: tex.pattern("sparkle"),
             cover_nails=True, icon_colour=2),
        Item("GV_Boxing", "Gloves", model=props.gloves_boxing, albedo=lambda: tex.pattern("plain"),
             smooth=lambda: tex.smoothness(0.8), cover_nails=True, icon_colour=1),
        _none("HC_None", "HandClothes"),
        Item("HC_Wristband", "HandClothes", model=props.wrist_band, albedo=lambda: tex.pattern("knit")),
        Item("HC_Watch", "HandClothes", model=props.wrist_watch, albedo=lambda: tex.pattern("plain"),
             mask=lambda: tex.stripe_mask("corner"), secondary=True, second_colour=SILVER),
        Item("HC_Bracelets", "HandClothes", model=props.wrist_bracelets,
             albedo=lambda: tex.pattern("metal", base=GOLD), has_color=False, metal=True),
        Item("HC_Cuff", "HandClothes", model=props.wrist_cuff, albedo=lambda: tex.pattern("metal"), metal=True),
        _none("HJ_None", "HandJewels"),
        Item("HJ_Rings", "HandJewels", model=props.jewels_rings, albedo=lambda: tex.pattern("metal", base=GOLD),
             has_color=False, metal=True),
        Item("HJ_Signet", "HandJewels", model=props.jewels_signet,
             albedo=lambda: tex.pattern("metal", base=SILVER), has_color=False, metal=True),
        # The jewels' type has no palette, so the gems take no colour of the player's.
        Item("HJ_Gems", "HandJewels", model=props.jewels_gems, albedo=lambda: tex.pattern("metal", base=GOLD),
             mask=lambda: tex.stripe_mask("right"), has_color=False, second_colour=colour("#E2456B"), metal=True),
        Item("MC_Classic", "Microphone", model=props.mic_classic, albedo=lambda: tex.pattern("grille"),
             has_color=False, second_colour=SILVER),
        Item("MC_Neon", "Microphone", model=props.mic_neon, albedo=lambda: tex.pattern("plain"),
             mask=lambda: tex.stripe_mask("right"), secondary=True, second_colour=colour("#40E0D0")),
        Item("MC_Vintage", "Microphone", model=props.mic_vintage,
             albedo=lambda: tex.pattern("grille", base=SILVER), has_color=False, metal=True),
        Item("MC_Gold", "Microphone", model=props.mic_gold, albedo=lambda: tex.pattern("metal", base=GOLD),
             has_color=False, metal=True),
    ]


def item(name):
    return next(entry for entry in items_2025() if entry.name == name)


# Face presets of the 2025 catalogue: per type, each preset's name and the head's blend shapes it sets to 100. Every
# preset writes all the shapes of its type, so that choosing one undoes the last; the first is the default.
PRESETS_2025 = {
    "FaceShapes": [("FS_Round", []), ("FS_Oval", ["Face_Oval"]), ("FS_Heart", ["Face_Heart"]),
                   ("FS_Square", ["Face_Square"]), ("FS_Long", ["Face_Long"]), ("FS_Chubby", ["Face_Chubby"])],
    "Ears": [("EA_Small", ["Ears_Small"]), ("EA_Round", []), ("EA_Pointed", ["Ears_Pointed"]), ("EA_Big", ["Ears_Big"])],
    "Eyes": [("EY_Almond", []), ("EY_Wide", ["Eyes_Wide"]), ("EY_Sleepy", ["Eyes_Sleepy"]), ("EY_Cat", ["Eyes_Cat"])],
    "Noses": [("NO_Straight", []), ("NO_Button", ["Nose_Button"]), ("NO_Long", ["Nose_Long"]),
              ("NO_Wide", ["Nose_Wide"])],
    "Mouths": [("MO_Full", []), ("MO_Thin", ["Mouth_Small"]), ("MO_Wide", ["Mouth_Wide"]),
               ("MO_Smile", ["Mouth_Smile"])],
    "Chins": [("CH_Soft", []), ("CH_Square", ["Chin_Square"]), ("CH_Pointed", ["Chin_Pointed"]),
              ("CH_Cleft", ["Chin_Cleft"])],
}

# The head's shapes that each type's presets may set.
PRESET_SHAPES = {
    "FaceShapes": ["Face_Oval", "Face_Heart", "Face_Square", "Face_Long", "Face_Chubby"],
    "Ears": ["Ears_Pointed", "Ears_Big", "Ears_Small"],
    "Eyes": ["Eyes_Wide", "Eyes_Sleepy", "Eyes_Cat"],
    "Noses": ["Nose_Button", "Nose_Long", "Nose_Wide"],
    "Mouths": ["Mouth_Wide", "Mouth_Small", "Mouth_Smile"],
    "Chins": ["Chin_Pointed", "Chin_Square", "Chin_Cleft"],
}
