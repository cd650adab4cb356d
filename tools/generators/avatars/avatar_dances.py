"""The 2024 dances' icons: the singer's head between its two hands, posed as the dance moves them, on a disc in the
colour of the dance's genre. A dance has no model of its own, so the pose is what tells the three of a genre apart."""

import math

from avatar_icons import render
from avatar_mesh import add
from avatar_paint import Image, coverage, over
from write_lists_2024 import ANIMATION_TYPES

# Every dance, as (genre, variant): the icon of each is `AN_<genre><variant>`.
DANCES = [(genre, variant) for genre in ANIMATION_TYPES for variant in range(3)]

GENRE_COLOURS = {"Pop": "#E86FA8", "Rock": "#E23D7A", "HipHop": "#F2C14E", "Electro": "#2FB8A6",
                 "RnB": "#7B61FF", "Summer": "#F29E4C"}

# Where the right hand floats, in the head's space (the left one mirrors it), and how the head turns: the genre's
# usual moves sway with the hands low, the second variant claps in front of the chin, the third spins, hands up.
POSES = [((0.74, -0.52, 0.15), 0.55), ((0.2, -0.66, 0.5), 0.0), ((0.66, 0.3, 0.05), -0.55)]
# The hands drawn larger than on the body, so that the pose reads at the icon's size.
HAND_SCALE = 1.8


def _hex(text):
    return tuple(int(text[i:i + 2], 16) / 255 for i in (1, 3, 5))


def _placed(hand, offset, mirror):
    """A copy of the hand moved to `offset`, mirrored onto the left side when asked."""
    placed = type(hand)(hand.material)
    flip = -1 if mirror else 1
    placed.positions = [add((p[0] * flip * HAND_SCALE, p[1] * HAND_SCALE, p[2] * HAND_SCALE), offset)
                        for p in hand.positions]
    placed.normals = [(n[0] * flip, n[1], n[2]) for n in hand.normals]
    placed.uvs = list(hand.uvs)
    placed.indices = list(hand.indices)
    return placed


def dance_icon(genre, variant, head, hand, skin):
    """The icon of dance `variant` (0, 1 or 2) of `genre`; `head` is the icon head's meshes, `hand` the right hand."""
    position, yaw = POSES[variant]
    hands = [(_placed(hand, position, False), skin),
             (_placed(hand, (-position[0], position[1], position[2]), True), skin)]
    singer = render(head + hands, yaw=yaw * 0.5, pitch=0.1)
    red, green, blue = _hex(GENRE_COLOURS[genre])
    disc = Image(singer.size)

    def shade(x, y):
        alpha = coverage(math.hypot(x - 0.5, y - 0.5) - 0.47, 0.01)
        return (red, green, blue, 0.85 * alpha) if alpha > 0 else None

    disc.paint(shade)
    disc.pixels = [over(top, below) for top, below in zip(singer.pixels, disc.pixels)]
    return disc
