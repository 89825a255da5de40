"""The lucky-box chest ("box", and a look per lucky box the tables name): idle (wings beat, the chest hovers), open (a shake of anticipation, the lid pops
past open and settles, the glow swells) and idle_open (open, treasure gleaming)."""
from figure_rig import EASE, EASE_IN, SNAP, Rig


LOOKS = ["box", "chest_wood", "chest_iron", "chest_ruby", "chest_crystal", "chest_jelly", "chest_medal"]


def rigs():
    return {look: _chest(look) for look in LOOKS}


def _chest(look):
    rig = Rig(look)
    rig.bone("root")
    rig.bone("chest", "root", 0, 6)
    rig.bone("lid", "chest", 30, 30)
    rig.bone("wing_b", "chest", 28, 16, 0)
    rig.bone("wing_f", "chest", -28, 16, 0)
    rig.bone("glow", "chest", 0, 30)
    rig.slot("glow", "glow", "chest_glow", blend="additive", visible=False)
    rig.slot("wing_b", "wing_b", "chest_wing", color="c8c0d8ff")
    rig.slot("inside", "chest", f"{look}_inside", y=30, visible=False)
    rig.slot("base", "chest", f"{look}_base")
    rig.slot("wing_f", "wing_f", "chest_wing", attachment="chest_wing_f")
    rig.attachments["wing_f"]["chest_wing_f"]["scaleX"] = -1
    rig.slot("lid", "lid", f"{look}_lid", x=-60, y=0)
    rig.attach("lid", f"{look}_lid_open", f"{look}_lid_open", x=-60, y=0)
    rig.attachments["wing_b"]["chest_wing"]["rotation"] = 0
    beat = lambda up, y: {"wing_b": 30 if up else -14, "wing_f": -30 if up else 14, "chest": {"y": y}}
    rig.clip("idle", 0.8, [(0, beat(True, 0)), (0.5, beat(False, -2)), (1, beat(True, 0))], loop=True,
             lag={"wing_b": 0.05, "wing_f": 0.05})
    shown = [[0, "chest_glow"]]
    rig.clip("open", 1.0, [(0, beat(True, 0), EASE), (0.1, dict(beat(False, -2), chest={"y": -2, "r": 6}), EASE),
                           (0.2, dict(beat(True, 0), chest={"y": -3, "r": -6, "sy": 0.92}), EASE),
                           (0.3, dict(beat(False, -4), chest={"y": -4, "sx": 1.1, "sy": 0.86}), EASE_IN),
                           (0.4, dict(beat(True, 4), chest={"y": 4, "sx": 0.94, "sy": 1.08}, lid=-118,
                                      glow={"sx": 1.2, "sy": 1.2}), SNAP),
                           (0.55, dict(beat(False, 2), lid=-96, glow={"sx": 1.0, "sy": 1.0}), EASE),
                           (0.7, dict(beat(True, 0), lid=-108), EASE), (1, dict(beat(True, 0), lid=-104))],
             slots={"glow": {"attachment": [[0, None], [0.38, "chest_glow"]],
                             "color": [[0, "ffffff00"], [0.4, "ffffffff"], [1.0, "ffffffb0"]]},
                    "inside": {"attachment": [[0, None], [0.36, f"{look}_inside"]]},
                    "lid": {"attachment": [[0, f"{look}_lid"], [0.4, f"{look}_lid_open"]]}})
    rig.clip("idle_open", 0.8, [(0, dict(beat(True, 0), lid=-104)), (0.5, dict(beat(False, -2), lid=-102,
                                                                                glow={"sx": 1.06, "sy": 1.06})),
                                (1, dict(beat(True, 0), lid=-104))], loop=True,
             slots={"glow": {"attachment": shown}, "inside": {"attachment": [[0, f"{look}_inside"]]},
                    "lid": {"attachment": [[0, f"{look}_lid_open"]]}})
    return rig.to_json()
