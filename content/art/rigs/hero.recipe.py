"""The hero's rigs: one body rig per look, a back layer (the cape) for looks that wear one, and the weapon and shield
layers that the game plays beside the body with the same clip names.

Clips: idle, run, atk, critical_atk (the blow lands at 0.6 of the clip, where the "hit" event sits), die."""
from figure_hero import FOREARM, HIP_HEIGHT, LOOKS, SHOULDER, THIGH, TORSO, UPPER_ARM
from figure_rig import EASE, EASE_IN, EASE_OUT, LINEAR, SNAP, Rig

FAR = "c9bfd2ff"
# Gear pictures (grip at the pivot, upright) are drawn at item size; in the hands they are shown smaller.
WEAPON_SCALE = 0.62
SHIELD_SCALE = 0.42     # far limbs read as further from the viewer
BODY_SLOTS = ["arm_f_up", "arm_f_low", "hand_f", "leg_f_up", "leg_f_low", "torso", "leg_n_up", "leg_n_low", "head",
              "eyes", "arm_n_up", "arm_n_low", "hand_n"]
BACK_SLOTS = ["cape_2", "cape_1"]


def _skeleton(name):
    rig = Rig(name)
    rig.bone("root")
    rig.bone("hip", "root", 0, HIP_HEIGHT)
    rig.bone("torso", "hip", 0, 0)
    rig.bone("head", "torso", 1, TORSO)
    rig.bone("cape_1", "torso", -5, TORSO - 3)
    rig.bone("cape_2", "cape_1", 0, -16)
    for side, x, up, low in (("f", SHOULDER[0] + 3, 20, 50), ("n", SHOULDER[0] - 3, -10, 40)):
        rig.bone(f"arm_{side}_up", "torso", x, SHOULDER[1], up)
        rig.bone(f"arm_{side}_low", f"arm_{side}_up", 0, -UPPER_ARM, low)
        rig.bone(f"hand_{side}", f"arm_{side}_low", 0, -FOREARM)
    rig.bone("weapon", "hand_f", 0, -3)
    rig.bone("shield", "hand_n", 0, -3)
    for side, x, up, low in (("f", 3, 8, -8), ("n", -3, -6, -4)):
        rig.bone(f"leg_{side}_up", "hip", x, 0, up)
        rig.bone(f"leg_{side}_low", f"leg_{side}_up", 0, -THIGH, low)
    return rig


def _dress(rig, look_name, look):
    part = lambda p: f"{look_name}_{p}"
    for slot in ("cape_2", "cape_1"):
        if look["cape"]:
            rig.slot(slot, slot, part("cape_lower" if slot == "cape_2" else "cape_upper"))
    rig.slot("arm_f_up", "arm_f_up", part("upper_arm"), color=FAR)
    rig.slot("arm_f_low", "arm_f_low", part("forearm"), color=FAR)
    rig.slot("hand_f", "hand_f", part("hand"), color=FAR)
    rig.slot("leg_f_up", "leg_f_up", part("thigh"), color=FAR)
    rig.slot("leg_f_low", "leg_f_low", part("shin"), color=FAR)
    rig.slot("torso", "torso", part("torso"))
    rig.slot("leg_n_up", "leg_n_up", part("thigh"))
    rig.slot("leg_n_low", "leg_n_low", part("shin"))
    rig.slot("head", "head", part("head"))
    rig.slot("eyes", "head", "hero_eyes")
    rig.attach("eyes", "hero_eyes_shut", "hero_eyes_shut")
    rig.slot("arm_n_up", "arm_n_up", part("upper_arm"))
    rig.slot("arm_n_low", "arm_n_low", part("forearm"))
    rig.slot("hand_n", "hand_n", part("hand"))
    # The game swaps the picture on these two slots to the worn item's; the placement stays.
    rig.slot("weapon", "weapon", "hero_weapon_sword", rotation=-90, attachment="weapon")
    rig.slot("shield", "shield", "hero_shield_round", rotation=-30, attachment="shield")
    rig.attachments["weapon"]["weapon"].update(scaleX=WEAPON_SCALE, scaleY=WEAPON_SCALE)
    rig.attachments["shield"]["shield"].update(scaleX=SHIELD_SCALE, scaleY=SHIELD_SCALE)
    return rig


LEAN = {"torso": -10, "head": 6}


def _run_pose(front, back, high):
    """A running pose: `front` is the leg reaching forward ('f' or 'n'); `high` marks the passing pose."""
    pose = dict(LEAN)
    if high:
        pose.update({f"leg_{front}_up": 0, f"leg_{front}_low": -22, f"leg_{back}_up": 12, f"leg_{back}_low": -75,
                     "hip": {"y": 0.5}})
    else:
        pose.update({f"leg_{front}_up": 38, f"leg_{front}_low": -12, f"leg_{back}_up": -32, f"leg_{back}_low": -48,
                     "hip": {"y": -5.5}})
    near_forward = (back == "n") if not high else (front == "n")
    pose["arm_n_up"] = 30 if near_forward else -28
    pose["arm_n_low"] = 15 if near_forward else 0
    pose["arm_f_up"] = -8 if near_forward else 10
    pose["cape_1"] = -42 if high else -36
    pose["cape_2"] = -22 if high else -10
    return pose


def _clips(rig):
    breath = {"torso": {"r": -2, "sx": 1.0, "sy": 1.03}, "hip": {"y": -0.7}, "head": {"r": 2},
              "arm_f_up": -4, "arm_f_low": 6, "arm_n_up": 3, "arm_n_low": -4,
              "leg_f_up": 3, "leg_f_low": -6, "leg_n_up": 3, "leg_n_low": -6, "cape_1": -5, "cape_2": -7}
    idle_duration = 1.6
    rig.clip("idle", idle_duration, [(0, {}), (0.5, breath), (1, {})], loop=True,
             lag={"head": 0.06, "arm_f_up": 0.04, "arm_n_up": 0.05, "cape_1": 0.1, "cape_2": 0.18},
             slots={"eyes": {"attachment": [[0, "hero_eyes"], [round(0.7 * idle_duration, 3), "hero_eyes_shut"],
                                            [round(0.76 * idle_duration, 3), "hero_eyes"]]}})
    rig.clip("run", 0.6, [(0, _run_pose("f", "n", False), LINEAR), (0.25, _run_pose("n", "f", True), LINEAR),
                          (0.5, _run_pose("n", "f", False), LINEAR), (0.75, _run_pose("f", "n", True), LINEAR),
                          (1, _run_pose("f", "n", False))],
             loop=True, lag={"cape_1": 0.06, "cape_2": 0.14, "head": 0.04})

    windup = {"torso": 12, "hip": {"x": -2, "y": -1.5}, "head": 4, "arm_f_up": 180, "arm_f_low": -90,
              "arm_n_up": 22, "arm_n_low": 10, "leg_f_up": 15, "leg_f_low": -22, "leg_n_up": -12, "leg_n_low": -16,
              "cape_1": 8, "cape_2": 6}
    impact = {"torso": -14, "hip": {"x": 4, "y": -2.5}, "head": -4, "arm_f_up": -12, "arm_f_low": -42,
              "arm_n_up": -18, "arm_n_low": 10, "leg_f_up": 36, "leg_f_low": -36, "leg_n_up": -36,
              "leg_n_low": -10, "cape_1": -30, "cape_2": -16}
    follow = dict(impact, torso=-18, hip={"x": 4.5, "y": -3}, arm_f_up=-36, arm_f_low=-52, head=-6)
    rig.clip("atk", 0.5, [(0, {}, EASE_OUT), (0.35, windup, EASE_IN), (0.6, impact, SNAP), (0.74, follow, EASE),
                          (1, {})],
             events=[(0.6, "hit")], lag={"cape_1": 0.06, "cape_2": 0.12, "head": 0.03})

    crouch = {"hip": {"y": -5, "x": -1}, "torso": 10, "head": 6, "arm_f_up": 180, "arm_f_low": -90, "arm_n_up": -25,
              "leg_f_up": 42, "leg_f_low": -70, "leg_n_up": 8, "leg_n_low": -60, "cape_1": 10, "cape_2": 8}
    peak = {"hip": {"y": 16, "x": 4}, "torso": 18, "head": 8, "arm_f_up": 190, "arm_f_low": -100, "arm_n_up": 30,
            "arm_n_low": 30, "leg_f_up": 55, "leg_f_low": -75, "leg_n_up": 25, "leg_n_low": -85,
            "cape_1": 30, "cape_2": 25}
    slam = {"hip": {"y": -4, "x": 9}, "torso": {"r": -26, "sx": 1.06, "sy": 0.94}, "head": -8, "arm_f_up": -40,
            "arm_f_low": -60, "arm_n_up": -30, "arm_n_low": 20, "leg_f_up": 48, "leg_f_low": -48,
            "leg_n_up": -40, "leg_n_low": -22, "cape_1": -50, "cape_2": -30}
    settle = dict(slam, torso={"r": -20}, hip={"y": -3, "x": 8}, arm_f_up=-46)
    rig.clip("critical_atk", 0.7, [(0, {}, EASE_OUT), (0.28, crouch, EASE_OUT), (0.46, peak, EASE_IN),
                                   (0.6, slam, SNAP), (0.76, settle, EASE), (1, {})],
             events=[(0.6, "hit")], lag={"cape_1": 0.05, "cape_2": 0.1, "head": 0.03})

    recoil = {"torso": 22, "head": 16, "hip": {"x": -4}, "arm_f_up": 60, "arm_f_low": 20, "arm_n_up": 60,
              "arm_n_low": 30, "leg_f_up": -10, "leg_n_up": 10, "cape_1": 20, "cape_2": 10}
    buckle = {"torso": 30, "head": 10, "hip": {"x": -5, "y": -9}, "arm_f_up": 40, "arm_n_up": 30,
              "leg_f_up": 55, "leg_f_low": -95, "leg_n_up": 35, "leg_n_low": -105, "cape_1": 10}
    down = {"root": {"r": 84, "x": -6}, "hip": {"y": -2}, "torso": 6, "head": -10, "arm_f_up": 95, "arm_f_low": 10,
            "arm_n_up": 130, "arm_n_low": 20, "leg_f_up": 10, "leg_f_low": -20, "leg_n_up": -4, "leg_n_low": -10,
            "cape_1": 60, "cape_2": 10}
    bounce = dict(down, root={"r": 76, "x": -6}, head=-4)
    rig.clip("die", 1.2, [(0, {}, SNAP), (0.14, recoil, EASE), (0.42, buckle, EASE_IN), (0.72, down, EASE_OUT),
                          (0.84, bounce, EASE), (1, down)],
             lag={"cape_1": 0.05, "cape_2": 0.1},
             slots={"eyes": {"attachment": [[0, "hero_eyes"], [0.12, "hero_eyes_shut"]]}})
    return rig


def rigs():
    out = {}
    for look_name, look in LOOKS.items():
        full = _clips(_dress(_skeleton(look_name), look_name, look))
        out[look_name] = full.layer(look_name, BODY_SLOTS).to_json()
        if look["cape"]:
            out[f"{look_name}_back"] = full.layer(f"{look_name}_back", BACK_SLOTS).to_json()
        if look_name == "hero_squire":
            out["hero_weapon"] = full.layer("hero_weapon", ["weapon"]).to_json()
            out["hero_shield"] = full.layer("hero_shield", ["shield"]).to_json()
    return out
