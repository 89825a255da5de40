"""Fails the build on an asset name that a table uses and no asset provides."""
import json
import os

from .errors import ArtError

KINDS = ("sprites", "skeletons", "maps")


def check(names_path, sprite_names, skeleton_names, map_names):
    """Raises on the first name (in sorted order, so the message is stable) that has no asset.

    A map is a backdrop picture: a sprite of that name, or a map file of its own."""
    if not os.path.exists(names_path):
        return False
    with open(names_path, encoding="utf-8") as handle:
        wanted = json.load(handle)
    have = {"sprites": sprite_names, "skeletons": skeleton_names, "maps": map_names | sprite_names}
    singular = {"sprites": "sprite", "skeletons": "skeleton", "maps": "map"}
    for kind in KINDS:
        listed = wanted.get(kind, [])
        for name in sorted(set(listed)):
            if name not in have[kind]:
                where = f" (in {listed[name]})" if isinstance(listed, dict) and listed[name] else ""
                raise ArtError(f"{singular[kind]} '{name}' is used by the tables{where} but no asset has it")
    return True
