"""The singer's body: a round head with big eyes, two floating hands, the skeleton, locators and an idle clip.

The head is a sphere pushed in and out by smooth bumps (nose, cheeks, ears, chin), so that every face shape and
mouth shape is the same formula with other amounts. Its texture is laid out by longitude and latitude with the face
in the middle of the picture: x = 0.5 + longitude / 2 pi, y = 0.5 - latitude / pi.
"""

import math

from avatar_mesh import Part, add, ellipsoid, normalized, rotate_x, rotate_y, scale, smoothstep, sub, surface
from avatar_rig import IDENTITY, Skeleton, quat_axis, quat_mul

HEAD_CENTRE = (0.0, 1.5, 0.0)
NECK = (0.0, 1.02, 0.0)
HEAD_RADII = (0.5, 0.52, 0.47)
EYE_LONGITUDE = 0.36
EYE_LATITUDE = 0.06
EYE_RADIUS = 0.14
MOUTH_LATITUDE = -0.36
NOSE_LATITUDE = -0.13

# Blend shapes of the head, in the order of the mesh: face presets of both editions, then the mouth shapes that lip
# sync drives. The catalogues name them by index, so new ones go at the end.
FACE_SHAPES = [
    "Face_Oval", "Face_Heart", "Face_Square", "Face_Long", "Face_Chubby",
    "Ears_Pointed", "Ears_Big", "Ears_Small",
    "Eyes_Wide", "Eyes_Sleepy", "Eyes_Cat",
    "Nose_Button", "Nose_Long", "Nose_Wide",
    "Mouth_Wide", "Mouth_Small", "Mouth_Smile",
    "Chin_Pointed", "Chin_Square", "Chin_Cleft",
    "Cheeks_Puffy", "Cheeks_Hollow",
    "Jaw_Wide", "Jaw_Narrow",
    "Brows_High", "Brows_Low",
]
MOUTH_SHAPES = ["A", "EH", "HEU", "OH", "U", "I", "O"]
HEAD_SHAPES = FACE_SHAPES + MOUTH_SHAPES


def texture_place(longitude, latitude):
    """Where a direction of the head lands in its texture."""
    return 0.5 + longitude / (2 * math.pi), 0.5 - latitude / math.pi


def _bump(dlon, dlat, width, height):
    return math.exp(-(dlon / width) ** 2 - (dlat / height) ** 2)


def _wrap(angle):
    return (angle + math.pi) % (2 * math.pi) - math.pi


def head_radius(lon, lat, w):
    """The head's radius, as a multiple of its ellipsoid, in a direction; w holds the amount of every shape."""
    r = 1.0
    for side in (-1, 1):
        eye = _bump(_wrap(lon - side * EYE_LONGITUDE), lat - EYE_LATITUDE, 0.2, 0.17)
        r -= 0.055 * eye
        brow_lat = EYE_LATITUDE + 0.25 + 0.06 * w["Brows_High"] - 0.05 * w["Brows_Low"]
        r += 0.028 * _bump(_wrap(lon - side * EYE_LONGITUDE), lat - brow_lat, 0.2, 0.06)
        # Lids: the wide eyes pull them back, the sleepy ones bring the upper lid over the eye.
        upper = _bump(_wrap(lon - side * EYE_LONGITUDE), lat - EYE_LATITUDE - 0.13, 0.17, 0.06)
        r += (0.05 * w["Eyes_Sleepy"] - 0.03 * w["Eyes_Wide"]) * upper
        outer = _bump(_wrap(lon - side * (EYE_LONGITUDE + 0.17)), lat - EYE_LATITUDE - 0.08, 0.07, 0.07)
        r += 0.035 * w["Eyes_Cat"] * outer
        cheek = _bump(_wrap(lon - side * 0.58), lat + 0.22, 0.26, 0.2)
        r += (0.035 + 0.06 * w["Cheeks_Puffy"] + 0.05 * w["Face_Chubby"] - 0.04 * w["Cheeks_Hollow"]) * cheek
        # Ears: round by default; pointed ones reach up, big ones stand out further.
        ear_lat = 0.0 + 0.05 * w["Ears_Pointed"]
        ear_h = 0.17 + 0.1 * w["Ears_Pointed"] + 0.05 * w["Ears_Big"] - 0.04 * w["Ears_Small"]
        ear_w = 0.11 + 0.03 * w["Ears_Big"] - 0.03 * w["Ears_Small"] - 0.02 * w["Ears_Pointed"]
        ear = _bump(_wrap(lon - side * math.pi / 2), lat - ear_lat, ear_w, ear_h)
        r += (0.14 + 0.09 * w["Ears_Big"] - 0.06 * w["Ears_Small"] + 0.03 * w["Ears_Pointed"]) * ear
        tip = _bump(_wrap(lon - side * math.pi / 2), lat - 0.2, 0.05, 0.07)
        r += 0.08 * w["Ears_Pointed"] * tip
        jaw = _bump(_wrap(lon - side * 0.75), lat + 0.55, 0.3, 0.2)
        r += (0.05 * w["Face_Square"] + 0.07 * w["Jaw_Wide"] - 0.06 * w["Jaw_Narrow"] - 0.03 * w["Face_Heart"]) * jaw
    nose_w = 0.1 - 0.03 * w["Nose_Button"] + 0.05 * w["Nose_Wide"]
    nose_h = 0.1 + 0.05 * w["Nose_Long"] - 0.02 * w["Nose_Button"]
    nose_amp = 0.1 + 0.04 * w["Nose_Long"] - 0.02 * w["Nose_Button"] + 0.01 * w["Nose_Wide"]
    r += nose_amp * _bump(lon, lat - NOSE_LATITUDE + 0.02 * w["Nose_Long"], nose_w, nose_h)
    r += 0.03 * w["Nose_Button"] * _bump(lon, lat - NOSE_LATITUDE + 0.05, 0.05, 0.05)
    chin_lat = -0.68 - 0.05 * w["Chin_Pointed"]
    r += (0.045 + 0.06 * w["Chin_Pointed"] + 0.02 * w["Chin_Square"]) * _bump(lon, lat - chin_lat, 0.24 - 0.1 *
                                                                                w["Chin_Pointed"] + 0.12 *
                                                                                w["Chin_Square"], 0.16)
    r -= 0.025 * w["Chin_Cleft"] * _bump(lon, lat - chin_lat, 0.035, 0.1)
    # Lips stand out a little; the mouth line itself is painted.
    r += 0.018 * _bump(lon, lat - MOUTH_LATITUDE, 0.22, 0.05)
    return r


def head_point(u, v, w):
    lon = 2 * math.pi * u - math.pi
    polar = math.pi * v
    lat = polar - math.pi / 2
    # Mouth shapes move the surface across the face, so they work on the angles before the radius.
    open_amount = (0.11 * w["A"] + 0.06 * w["EH"] + 0.07 * w["HEU"] + 0.09 * w["OH"] + 0.06 * w["U"] +
                   0.035 * w["I"] + 0.1 * w["O"])
    narrow = 0.25 * w["OH"] + 0.4 * w["U"] + 0.3 * w["O"] + 0.25 * w["Mouth_Small"] + 0.12 * w["HEU"]
    widen = 0.18 * w["EH"] + 0.3 * w["I"] + 0.25 * w["Mouth_Wide"]
    mouth = _bump(lon, 0.0, 0.45, 1.0) * _bump(0.0, lat - MOUTH_LATITUDE, 1.0, 0.16)
    lon_out = lon * (1 - (narrow - widen) * mouth)
    below = smoothstep(MOUTH_LATITUDE + 0.005, MOUTH_LATITUDE - 0.04, lat) * smoothstep(-1.2, MOUTH_LATITUDE - 0.1, lat)
    lat_out = lat - open_amount * below * _bump(lon, 0.0, 0.35, 1.0)
    lat_out += 0.012 * open_amount / 0.1 * _bump(lon, lat - MOUTH_LATITUDE - 0.06, 0.3, 0.05)
    smile = w["Mouth_Smile"] * _bump(0.0, lat - MOUTH_LATITUDE, 1.0, 0.08) * (abs(lon) / 0.25) ** 2 * _bump(lon, 0, 0.35, 1)
    lat_out += 0.05 * smile
    d = (math.cos(lat_out) * math.sin(lon_out), math.sin(lat_out), math.cos(lat_out) * math.cos(lon_out))
    r = head_radius(lon, lat, w)
    rx, ry, rz = HEAD_RADII
    rx *= 1 - 0.06 * w["Face_Oval"] - 0.05 * w["Face_Long"]
    ry *= 1 + 0.05 * w["Face_Oval"] + 0.09 * w["Face_Long"]
    # A heart face is wide above and narrow below; a square one keeps its width down to the jaw.
    taper = 1 + 0.08 * w["Face_Heart"] * d[1] + 0.05 * w["Face_Square"] * (1 - abs(d[1]))
    return (HEAD_CENTRE[0] + rx * d[0] * r * taper, HEAD_CENTRE[1] + ry * d[1] * r, HEAD_CENTRE[2] + rz * d[2] * r)


def zero_weights():
    return {name: 0.0 for name in HEAD_SHAPES}


def head_surface_point(lon, lat, lift=0.0):
    """A point on the neutral head in a direction, lifted off the skin by a distance."""
    u = (lon + math.pi) / (2 * math.pi)
    v = (lat + math.pi / 2) / math.pi
    point = head_point(u, v, zero_weights())
    out = normalized(sub(point, HEAD_CENTRE))
    return add(point, scale(out, lift))


def build_head(head_joint):
    part = Part(0)
    base = zero_weights()

    def shaped(name):
        weights = zero_weights()
        weights[name] = 1.0
        return lambda u, v: head_point(u, v, weights)

    surface(part, lambda u, v: head_point(u, v, base), 128, 96, uv=lambda u, v: (u, 1 - v),
            skin=lambda p: ((head_joint, 0, 0, 0), (1.0, 0.0, 0.0, 0.0)),
            shapes={name: shaped(name) for name in HEAD_SHAPES}, closed_u=True)
    return part


def eye_centre(side):
    lon = side * EYE_LONGITUDE
    skin = head_surface_point(lon, EYE_LATITUDE)
    direction = normalized(sub(skin, HEAD_CENTRE))
    return add(skin, scale(direction, -0.055)), lon


def build_eye(side, joint):
    """An eyeball whose front looks out of the head; the iris is in the middle of its texture."""
    centre, lon = eye_centre(side)
    part = Part(0)
    sphere = ellipsoid((0.0, 0.0, 0.0), (EYE_RADIUS, EYE_RADIUS, EYE_RADIUS * 0.92))

    def place(u, v):
        p = sphere(u, v)
        p = rotate_x(p, -EYE_LATITUDE * 0.6)
        p = rotate_y(p, lon * 0.75)
        return add(centre, p)

    def uv(u, v):
        p = sphere(u, v)
        # Seen from the front: the pupil sits in the middle, the back of the eye gets the white edge.
        return (0.5 + p[0] / EYE_RADIUS * 0.5, 0.5 - p[1] / EYE_RADIUS * 0.5) if p[2] > 0 else (0.02, 0.5)

    surface(part, place, 28, 20, uv=uv, skin=lambda p: ((joint, 0, 0, 0), (1.0, 0.0, 0.0, 0.0)))
    return part


def build_eyelashes(left_joint, right_joint):
    """Upper lash lines: a thin curved strip over each eye, its texture a row of lashes."""
    part = Part(0)
    for side, joint in ((-1, left_joint), (1, right_joint)):
        centre, lon = eye_centre(side)

        def place(u, v, side=side, centre=centre, lon=lon):
            angle = math.radians(-70 + 140 * u) * side
            spread = EYE_RADIUS * (1.02 + 0.2 * v)
            p = (math.sin(angle) * spread, math.cos(angle) * spread * 0.98 + 0.01 * v, EYE_RADIUS * (0.35 + 0.35 * v))
            p = rotate_x(p, -EYE_LATITUDE * 0.6 - 0.25 * v)
            p = rotate_y(p, lon * 0.75)
            return add(centre, p)

        surface(part, place, 16, 2, uv=lambda u, v: (u, 1 - v),
                skin=lambda p, joint=joint: ((joint, 0, 0, 0), (1.0, 0.0, 0.0, 0.0)))
        # Seen from the front and from above: show both faces by adding the reverse winding.
        indices = part.indices[-(16 * 2 * 6):]
        for k in range(0, len(indices), 3):
            part.indices += [indices[k], indices[k + 2], indices[k + 1]]
    return part


# Hands. Each is built in its own space: the wrist at the origin, the fingers towards +y, the palm towards +z.
FINGERS = ["Thumb", "Index", "Middle", "Ring", "Pinky"]


def finger_layout(side):
    """Base, direction and length of each finger in hand space; the thumb sits on the inner side."""
    inner = -side
    layout = {}
    for index, name in enumerate(FINGERS[1:]):
        x = inner * (0.052 - 0.035 * index)
        layout[name] = ((x, 0.17 - 0.006 * abs(index - 1.2), 0.0), 0.085 - 0.011 * abs(index - 1.2) - 0.004 * index)
    layout["Thumb"] = ((inner * 0.075, 0.065, 0.02), 0.075)
    return layout


def finger_point(side, name, curl, t, u, radius):
    """A point on a finger's surface: t runs from its base (0) to past its tip (1)."""
    base, size = finger_layout(side)[name]
    spread = (-side) * 0.6 if name == "Thumb" else 0.0
    bend = curl * (0.7 if name == "Thumb" else 1.0)
    # The finger bends in the middle towards the palm side.
    half = size * 0.5
    a = 2 * math.pi * u
    ring = (math.cos(a), math.sin(a))
    along = t * size
    if along <= half:
        centre = (0.0, along, 0.0)
        direction = (0.0, 1.0, 0.0)
    else:
        rest = along - half
        centre = (0.0, half + math.cos(bend) * rest, math.sin(bend) * rest)
        direction = (0.0, math.cos(bend), math.sin(bend))
    side_axis = (1.0, 0.0, 0.0)
    up_axis = normalized((0.0, -direction[2], direction[1]))
    taper = 1.0 - 0.15 * t
    p = add(centre, add(scale(side_axis, ring[0] * radius * taper), scale(up_axis, ring[1] * radius * 0.9 * taper)))
    p = rotate_z_local(p, spread)
    return add(base, p)


def rotate_z_local(p, angle):
    c, s = math.cos(angle), math.sin(angle)
    return (p[0] * c - p[1] * s, p[0] * s + p[1] * c, p[2])


def finger_tip(side, name, curl):
    return finger_point(side, name, curl, 1.0, 0.25, 0.0)


FINGER_RADIUS = 0.024


def build_hand(side, curl, joint_of, transform, inflate=0.0, fingers=True, finger_length=1.0):
    """The palm and the fingers of one hand, in the space given by `transform` (hand space to the file's)."""
    part = Part(0)
    palm = ellipsoid((0.0, 0.1, 0.0), (0.085 + inflate, 0.095 + inflate, 0.045 + inflate))
    surface(part, lambda u, v: transform(palm(u, v)), 20, 14, uv=lambda u, v: (u * 0.5, 1 - v * 0.5),
            skin=lambda p: ((joint_of("Hand"), 0, 0, 0), (1.0, 0.0, 0.0, 0.0)))
    if not fingers:
        return part
    for index, name in enumerate(FINGERS):
        radius = FINGER_RADIUS * (1.2 if name == "Thumb" else 1.0) + inflate

        def point(u, v, name=name, radius=radius):
            # v runs from inside the palm to the rounded tip.
            t = -0.25 + 1.25 * min(v / 0.8, 1.0) * finger_length
            cap = max(0.0, (v - 0.8) / 0.2)
            p = finger_point(side, name, curl, t + cap * 0.02, u, radius * math.sqrt(max(1 - cap * cap, 0.0)))
            return transform(p)

        surface(part, point, 12, 10, uv=lambda u, v, i=index: (0.5 + u * 0.5, 1 - (0.1 * i + v * 0.1)),
                skin=lambda p, name=name: ((joint_of(name), 0, 0, 0), (1.0, 0.0, 0.0, 0.0)))
    return part


def build_nails(side, curl, joint_of, transform):
    part = Part(0)
    for name in FINGERS:
        base, size = finger_layout(side)[name]
        tip = finger_point(side, name, curl, 0.9, 0.0, 0.0)
        nail_centre = finger_point(side, name, curl, 0.86, 0.75, FINGER_RADIUS * (1.2 if name == "Thumb" else 1.0))
        out = normalized(sub(nail_centre, tip))
        along = normalized(sub(finger_point(side, name, curl, 1.0, 0.0, 0.0), finger_point(side, name, curl, 0.7, 0.0,
                                                                                             0.0)))
        across = normalized((along[1] * out[2] - along[2] * out[1], along[2] * out[0] - along[0] * out[2],
                             along[0] * out[1] - along[1] * out[0]))

        def point(u, v, c=nail_centre, out=out, along=along, across=across):
            a = 2 * math.pi * u
            polar = math.pi * v
            x, y, z = math.sin(polar) * math.cos(a), math.cos(polar), math.sin(polar) * math.sin(a)
            p = add(c, add(scale(across, x * 0.016), add(scale(along, -y * 0.019), scale(out, z * 0.005 + 0.002))))
            return transform(p)

        surface(part, point, 12, 8, uv=lambda u, v: (0.5 + 0.5 * math.sin(math.pi * v) * math.cos(2 * math.pi * u),
                                                      0.5 + 0.5 * math.cos(math.pi * v)),
                skin=lambda p, name=name: ((joint_of(name), 0, 0, 0), (1.0, 0.0, 0.0, 0.0)))
    return part


HANDS = {
    # side: (wrist in the file's space, rotation, curl of the fingers)
    1: ((0.64, 0.76, 0.45), quat_mul(quat_axis((0, 0, 1), 22), quat_axis((0, 1, 0), -35)), 1.25),
    -1: ((-0.82, 0.7, 0.2), quat_mul(quat_axis((0, 0, 1), -18), quat_axis((0, 1, 0), 20)), 0.25),
}


HAND_SCALE = 1.45  # the hands are built small and grown by their joint, so that their props grow with them


def hand_suffix(side):
    return "R" if side > 0 else "L"


def make_skeleton():
    """Joints first (their order is the skin's), then the locators of the accessories."""
    skeleton = Skeleton()
    skeleton.add("Root_M", None, (0.0, 0.0, 0.0))
    skeleton.add("Neck_M", "Root_M", NECK)
    skeleton.add("Head_M", "Neck_M", HEAD_CENTRE)
    for side in (-1, 1):
        centre, _ = eye_centre(side)
        skeleton.add("Eye_" + hand_suffix(side), "Head_M", centre)
    for side in (-1, 1):
        wrist, rotation, curl = HANDS[side]
        hand = skeleton.add("Hand_" + hand_suffix(side), "Root_M", wrist, rotation, scale=HAND_SCALE)
        for name in FINGERS:
            base, _ = finger_layout(side)[name]
            skeleton.add(name + "_" + hand_suffix(side), hand, hand.to_world(base), rotation)
    return skeleton


LOCATORS = {
    # accessory type: (locator name, parent joint)
    "Skin": ("Loc_Skin", "Head_M"),
    "Pupils": ("Loc_Pupils", "Head_M"),
    "Hairs": ("Loc_Hairs", "Head_M"),
    "Eyebrows": ("Loc_Eyebrows", "Head_M"),
    "Beard": ("Loc_Beard", "Neck_M"),
    "FaceMakeUp": ("Loc_FaceMakeUp", "Head_M"),
    "Eyelashes": ("Loc_Eyelashes", "Head_M"),
    "EyeMakeUp": ("Loc_EyeMakeUp", "Head_M"),
    "LipsMakeUp": ("Loc_LipsMakeUp", "Head_M"),
    "Nails": ("Loc_Nails", "Hand_R"),
    "Hat": ("Loc_Hat", "Head_M"),
    "Earrings": ("Loc_Earrings", "Head_M"),
    "Glasses": ("Loc_Glasses", "Head_M"),
    "NeckClothes": ("Loc_NeckClothes", "Neck_M"),
    "Gloves": ("Loc_Gloves", "Hand_R"),
    "HandClothes": ("Loc_HandClothes", "Hand_R"),
    "HandJewels": ("Loc_HandJewels", "Hand_R"),
    "Microphone": ("Loc_Microphone", "Hand_R"),
}

ADDITIONAL_LOCATORS = {
    # additional bone: (locator name, parent joint)
    "HandClotheL": ("Add_HandClotheL", "Hand_L"),
    "ThumbFingerR": ("Add_ThumbFingerR", "Thumb_R"),
    "IndexFingerR": ("Add_IndexFingerR", "Index_R"),
    "MiddleFingerR": ("Add_MiddleFingerR", "Middle_R"),
    "PinkyFingerR": ("Add_PinkyFingerR", "Pinky_R"),
    "ThumbFingerL": ("Add_ThumbFingerL", "Thumb_L"),
    "IndexFingerL": ("Add_IndexFingerL", "Index_L"),
    "MiddleFingerL": ("Add_MiddleFingerL", "Middle_L"),
    "RingFingerL": ("Add_RingFingerL", "Ring_L"),
    "PinkyFingerL": ("Add_PinkyFingerL", "Pinky_L"),
}


def add_locators(skeleton):
    for name, parent in list(LOCATORS.values()) + list(ADDITIONAL_LOCATORS.values()):
        joint = skeleton.find(parent)
        skeleton.add(name, joint, joint.world_position, joint.world_rotation, joint=False)
    return skeleton


def hand_transform(side):
    wrist, rotation, _ = HANDS[side]
    from avatar_rig import quat_rotate

    return lambda p: add(wrist, quat_rotate(rotation, scale(p, HAND_SCALE)))
