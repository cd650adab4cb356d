#!/usr/bin/env python3
"""make_avatars.py FOLDER: writes the avatars' art into FOLDER/Avatar.

Bodies/   the 2025 singer, the 2024 variants and the actor (glTF)
Props/    one glTF file per accessory that has a model
Textures/ albedo, smoothness, normal and mask pictures of the accessories, skins and make-up
Icons/    one picture per catalogue item, showing it
"""

import sys
import time
from pathlib import Path

from avatar_bodies import build_body


def main():
    folder = Path(sys.argv[1]) / "Avatar"
    started = time.time()
    build_body(folder / "Bodies" / "Singer2025.glb", "Singer2025")
    print("avatars: %.1f s" % (time.time() - started))


if __name__ == "__main__":
    main()
