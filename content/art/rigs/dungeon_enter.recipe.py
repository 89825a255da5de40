"""The dungeon entry banners (dungeon_enter_<dungeon>): the gate leaves slam shut over the view, shudder, and swing
apart on the dungeon's emblem, which pops in with an overshoot and fades. One clip, "animation", played once; the
banner carries no words, so one asset serves every language."""
from figure_rig import EASE, EASE_IN, EASE_OUT, SNAP, Rig

OPEN = 330.0     # the leaves wait just outside the view
DUNGEONS = ["slime_field", "crystal_cave", "sunken_shrine", "training_colossus"]


def rigs():
    out = {}
    for key in DUNGEONS:
        rig = Rig(f"dungeon_enter_{key}")
        rig.bone("root")
        rig.bone("leaf_l", "root", -OPEN, 0)
        rig.bone("leaf_r", "root", OPEN, 0)
        rig.bone("ring", "root", 0, 0, scale=(0.2, 0.2))
        rig.bone("emblem", "ring", 0, 0)
        rig.slot("ring", "ring", "enter_ring")
        rig.slot("emblem", "emblem", f"enter_emblem_{key}")
        rig.slot("leaf_l", "leaf_l", "enter_leaf_l")
        rig.slot("leaf_r", "leaf_r", "enter_leaf_r")
        shut = {"leaf_l": {"x": OPEN}, "leaf_r": {"x": -OPEN}}
        rig.clip("animation", 2.4, [
            (0, {}, EASE_IN),
            (0.14, shut, SNAP),
            (0.2, {"leaf_l": {"x": OPEN - 8}, "leaf_r": {"x": 8 - OPEN}, "root": {"y": -4}}, EASE),
            (0.3, dict(shut, ring={"sx": 0.2, "sy": 0.2}), EASE_IN),
            (0.45, {"ring": {"sx": 5.8, "sy": 5.8}}, EASE_OUT),
            (0.52, {"ring": {"sx": 4.6, "sy": 4.6}}, EASE),
            (0.85, {"ring": {"sx": 5.0, "sy": 5.0}, "emblem": {"r": 8}}, EASE_IN),
            (1, {"ring": {"sx": 0.2, "sy": 0.2}})],
            slots={"ring": {"color": [[0, "ffffff00"], [0.7, "ffffffff"], [2.0, "ffffffff"], [2.4, "ffffff00"]]},
                   "emblem": {"color": [[0, "ffffff00"], [0.8, "ffffffff"], [2.0, "ffffffff"],
                                        [2.4, "ffffff00"]]}})
        out[rig.name] = rig.to_json()
    return out
