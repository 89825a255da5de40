"""Rigs of every monster look and of the undying monster's forms.

Each body plan has its own bones and motion; all share the clip names the battle plays: idle, move, atk and atk_1
(the blow lands at 0.6 of the clip, marked by the "hit" event), hit and die. Poses are written as if the monster
faced right and mirrored on the way out, since monsters face left."""
from figure_monsters import SPECIES, UNDYING_FORMS, looks
from figure_rig import EASE, EASE_IN, EASE_OUT, LINEAR, SNAP, Rig

FAR = "c4bccaff"
HIT_AT = 0.6


def _mirror(pose):
    out = {}
    for bone, value in pose.items():
        if isinstance(value, dict):
            value = dict(value)
            if "r" in value:
                value["r"] = -value["r"]
            if "x" in value:
                value["x"] = -value["x"]
            out[bone] = value
        else:
            out[bone] = -value
    return out


def _clip(rig, name, duration, keys, **kw):
    rig.clip(name, duration, [(k[0], _mirror(k[1])) + tuple(k[2:]) for k in keys], **kw)


def _attack_set(rig, ready, windup, strike, follow, duration=0.7, lag=None):
    keys = [(0, ready, EASE_OUT), (0.4, windup, EASE_IN), (HIT_AT, strike, SNAP), (0.72, follow, EASE), (1, ready)]
    _clip(rig, "atk", duration, keys, events=[(HIT_AT, "hit")], lag=lag)
    heavy = [(0, ready, EASE_OUT), (0.45, windup, EASE_IN), (HIT_AT, strike, SNAP), (0.8, follow, EASE), (1, ready)]
    _clip(rig, "atk_1", duration * 1.2, heavy, events=[(HIT_AT, "hit")], lag=lag)


# ---- body plans ----------------------------------------------------------------------------------------------

def biped(look, species, has_weapon):
    golem = species == "golem"
    k = 1.3 if golem else 1.0
    thigh, shin, upper, fore = 11 * (1.2 if golem else 1), 11 * (1.2 if golem else 1), 13 * k, 12 * k
    hip = thigh + shin + 5
    top = {"skeleton": 29, "golem": 36, "goblin": 27, "knight": 27}[species]
    rig = Rig(look)
    rig.bone("root", scale=(SPECIES[species][1],) * 2)
    rig.bone("hip", "root", 0, hip)
    rig.bone("body", "hip", 0, 0)
    rig.bone("head", "body", -2, top)
    for side, x in (("b", 4 if not golem else 12), ("f", -4 if not golem else -12)):
        rig.bone(f"arm_{side}", "body", x, top - 5, -15 if side == "f" else 10)
        rig.bone(f"arm_{side}_low", f"arm_{side}", 0, -upper, -40 if side == "f" else -20)
        rig.bone(f"leg_{side}", "hip", x * 0.7, 0)
        rig.bone(f"leg_{side}_low", f"leg_{side}", 0, -thigh)
    rig.bone("weapon", "arm_f_low", 0, -fore - 1)
    rig.slot("arm_b", "arm_b", f"{look}_upper_arm", color=FAR)
    rig.slot("arm_b_low", "arm_b_low", f"{look}_forearm", color=FAR)
    rig.slot("leg_b", "leg_b", f"{look}_thigh", color=FAR)
    rig.slot("leg_b_low", "leg_b_low", f"{look}_shin", color=FAR)
    rig.slot("body", "body", f"{look}_body")
    rig.slot("leg_f", "leg_f", f"{look}_thigh")
    rig.slot("leg_f_low", "leg_f_low", f"{look}_shin")
    rig.slot("head", "head", f"{look}_head")
    if has_weapon:
        rig.slot("weapon", "weapon", f"{look}_weapon", rotation=90)
    rig.slot("arm_f", "arm_f", f"{look}_upper_arm")
    rig.slot("arm_f_low", "arm_f_low", f"{look}_forearm")

    lag = {"head": 0.05, "arm_b": 0.06}
    breathe = {"hip": {"y": -1}, "body": {"sy": 1.04, "sx": 0.98}, "head": 3, "arm_f": -4, "arm_b": 5,
               "leg_f": 3, "leg_f_low": -6, "leg_b": 3, "leg_b_low": -6}
    _clip(rig, "idle", 1.2 if not golem else 1.8, [(0, {}), (0.5, breathe), (1, {})], loop=True, lag=lag)

    def step(front, back, high):
        pose = {"body": -6, "head": 4}
        if high:
            pose.update({f"leg_{front}": 2, f"leg_{front}_low": -12, f"leg_{back}": 10, f"leg_{back}_low": -50,
                         "hip": {"y": 1.5}})
        else:
            pose.update({f"leg_{front}": 26, f"leg_{front}_low": -6, f"leg_{back}": -22, f"leg_{back}_low": -30,
                         "hip": {"y": -1}})
        pose["arm_f"] = -10 if front == "f" else 14
        pose["arm_b"] = 14 if front == "f" else -10
        return pose
    _clip(rig, "move", 0.8 if not golem else 1.1,
          [(0, step("f", "b", False), LINEAR), (0.25, step("b", "f", True), LINEAR),
           (0.5, step("b", "f", False), LINEAR), (0.75, step("f", "b", True), LINEAR), (1, step("f", "b", False))],
          loop=True, lag=lag)
    windup = {"body": 14, "head": 6, "hip": {"x": -3, "y": -2}, "arm_f": 165, "arm_f_low": -60, "arm_b": -30,
              "leg_f": 14, "leg_f_low": -20, "leg_b": -10, "leg_b_low": -12}
    strike = {"body": -16, "head": -6, "hip": {"x": 6, "y": -3}, "arm_f": 10, "arm_f_low": -10, "arm_b": 30,
              "leg_f": 30, "leg_f_low": -30, "leg_b": -30, "leg_b_low": -8}
    follow = dict(strike, arm_f=-20, arm_f_low=-20, body=-20, hip={"x": 7, "y": -4})
    _attack_set(rig, {}, windup, strike, follow, 0.7 if not golem else 0.9, lag)
    knocked = {"body": 18, "head": 14, "hip": {"x": -5}, "arm_f": 30, "arm_b": 40, "leg_f": -8, "leg_b": 8}
    _clip(rig, "hit", 0.35, [(0, {}, SNAP), (0.3, knocked, EASE), (1, {})], lag=lag)
    buckle = {"body": 26, "head": 12, "hip": {"x": -4, "y": -8}, "arm_f": 50, "arm_b": 40, "leg_f": 50,
              "leg_f_low": -90, "leg_b": 30, "leg_b_low": -100}
    down = {"root": {"r": 84, "x": -4}, "hip": {"y": -2}, "head": -8, "arm_f": 100, "arm_b": 130, "leg_f": 6,
            "leg_b": -4}
    _clip(rig, "die", 0.9, [(0, {}, SNAP), (0.15, knocked, EASE), (0.42, buckle, EASE_IN), (0.72, down, EASE_OUT),
                            (0.85, dict(down, root={"r": 78, "x": -4}), EASE), (1, down)], lag=lag)
    return rig


def quad(look, species):
    boar = species == "boar"
    rig = Rig(look)
    rig.bone("root", scale=(SPECIES[species][1],) * 2)
    rig.bone("body", "root", 0, 26)
    rig.bone("head", "body", -26 if boar else -28, 2)
    rig.bone("tail", "body", 28 if boar else 30, 2)
    legs = {"fb": (-16, -4), "hb": (20, -4), "ff": (-20, -8), "hf": (16, -8)}
    for leg, (x, y) in legs.items():
        rig.bone(f"leg_{leg}", "body", x, y)
        rig.bone(f"leg_{leg}_low", f"leg_{leg}", 0, -10)
    for leg in ("fb", "hb"):
        rig.slot(f"leg_{leg}", f"leg_{leg}", f"{look}_leg_up", color=FAR)
        rig.slot(f"leg_{leg}_low", f"leg_{leg}_low", f"{look}_leg_low", color=FAR)
    rig.slot("tail", "tail", f"{look}_tail")
    rig.slot("body", "body", f"{look}_body")
    for leg in ("ff", "hf"):
        rig.slot(f"leg_{leg}", f"leg_{leg}", f"{look}_leg_up")
        rig.slot(f"leg_{leg}_low", f"leg_{leg}_low", f"{look}_leg_low")
    rig.slot("head", "head", f"{look}_head")
    lag = {"head": 0.05, "tail": 0.15}
    breathe = {"body": {"sy": 1.03, "y": -0.6}, "head": {"r": -3, "y": -0.6}, "tail": 12}
    _clip(rig, "idle", 1.3, [(0, {"tail": -8}), (0.5, breathe), (1, {"tail": -8})], loop=True, lag=lag)

    def trot(phase):
        a, b = (24, -20) if phase else (-20, 24)
        return {"leg_ff": a, "leg_hb": a, "leg_fb": b, "leg_hf": b, "leg_ff_low": -20 if a < 0 else 0,
                "leg_hb_low": -20 if a < 0 else 0, "leg_fb_low": -20 if b < 0 else 0,
                "leg_hf_low": -20 if b < 0 else 0, "body": {"r": -2}, "tail": 20 if phase else -10}
    mid = {"body": {"y": 2.5}, "head": {"r": 4}, "tail": 5}
    _clip(rig, "move", 0.6, [(0, trot(True), LINEAR), (0.25, mid, LINEAR), (0.5, trot(False), LINEAR),
                             (0.75, mid, LINEAR), (1, trot(True))], loop=True, lag=lag)
    crouch = {"body": {"x": -6, "y": -3, "r": 6}, "head": {"r": -14, "y": -2}, "leg_ff": -25, "leg_fb": -25,
              "leg_hf": -15, "leg_hb": -15, "leg_ff_low": 30, "leg_fb_low": 30, "tail": 30}
    charge = {"body": {"x": 16, "y": 1, "r": -8}, "head": {"r": 18, "x": 4}, "leg_ff": 40, "leg_fb": 30,
              "leg_hf": -35, "leg_hb": -40, "leg_hf_low": -20, "leg_hb_low": -20, "tail": -20}
    follow = dict(charge, body={"x": 18, "y": 0, "r": -4}, head={"r": 8, "x": 4})
    _attack_set(rig, {}, crouch, charge, follow, 0.7, lag)
    knocked = {"body": {"x": -6, "r": 10}, "head": {"r": 16}, "tail": 25}
    _clip(rig, "hit", 0.35, [(0, {}, SNAP), (0.3, knocked, EASE), (1, {})], lag=lag)
    flop = {"root": {"r": 170, "y": 20}, "head": -10, "leg_ff": 20, "leg_fb": 30, "leg_hf": -20, "leg_hb": -30}
    _clip(rig, "die", 0.9, [(0, {}, SNAP), (0.2, knocked, EASE), (0.6, dict(flop, root={"r": 150, "y": 34}), EASE_IN),
                            (0.8, flop, EASE_OUT), (1, flop)], lag=lag)
    return rig


def flyer(look, species, has_weapon):
    rig = Rig(look)
    rig.bone("root", scale=(SPECIES[species][1],) * 2)
    rig.bone("float", "root", 0, 44)
    rig.bone("body", "float", 0, 0)
    rig.bone("tail", "body", 6, -10)
    for side, x in (("b", 8), ("f", -8)):
        rig.bone(f"wing_{side}", "body", x, 2, 20)
        rig.bone(f"wing_{side}_out", f"wing_{side}", 22, -2)
    rig.bone("weapon", "body", -12, -4)
    rig.slot("wing_b", "wing_b", f"{look}_wing_in", color=FAR)
    rig.slot("wing_b_out", "wing_b_out", f"{look}_wing_out", color=FAR)
    rig.slot("tail", "tail", f"{look}_tail")
    if has_weapon:
        rig.slot("weapon", "weapon", f"{look}_weapon", rotation=20)
    rig.slot("body", "body", f"{look}_body")
    rig.slot("wing_f", "wing_f", f"{look}_wing_in")
    rig.attachments["wing_f"][f"{look}_wing_in"]["scaleX"] = -1
    rig.slot("wing_f_out", "wing_f_out", f"{look}_wing_out")
    rig.attachments["wing_f_out"][f"{look}_wing_out"]["scaleX"] = -1
    rig.bones[[b["name"] for b in rig.bones].index("wing_f_out")]["x"] = -22
    lag = {"wing_b_out": 0.08, "wing_f_out": 0.08, "tail": 0.15}

    def flap(up, y, extra=None):
        pose = {"wing_b": 35 if up else -30, "wing_f": -35 if up else 30, "wing_b_out": 15 if up else -20,
                "wing_f_out": -15 if up else 20, "float": {"y": y}, "tail": 10 if up else -10}
        pose.update(extra or {})
        return pose
    cycle = [(0, flap(True, 0)), (0.5, flap(False, -4)), (1, flap(True, 0))]
    rig.clip("idle", 0.6, cycle, loop=True, lag=lag)
    rig.clip("move", 0.4, [(t, dict(p, body={"r": 10})) for t, p in cycle], loop=True, lag=lag)
    rise = flap(True, 10, {"float": {"y": 10, "x": 6}, "body": {"r": -20}})
    dive = flap(False, -10, {"float": {"y": -14, "x": -18}, "body": {"r": 30}})
    follow = flap(True, -6, {"float": {"y": -8, "x": -14}, "body": {"r": 18}})
    keys = [(0, flap(True, 0), EASE_OUT), (0.4, rise, EASE_IN), (HIT_AT, dive, SNAP), (0.75, follow, EASE),
            (1, flap(True, 0))]
    rig.clip("atk", 0.7, keys, events=[(HIT_AT, "hit")], lag=lag)
    rig.clip("atk_1", 0.84, keys, events=[(HIT_AT, "hit")], lag=lag)
    knocked = flap(True, 4, {"float": {"x": 8, "y": 4}, "body": {"r": -25}})
    rig.clip("hit", 0.35, [(0, flap(True, 0), SNAP), (0.3, knocked, EASE), (1, flap(True, 0))], lag=lag)
    fold = {"wing_b": -70, "wing_f": 70, "wing_b_out": -60, "wing_f_out": 60}
    rig.clip("die", 0.9, [(0, flap(True, 0), SNAP), (0.2, knocked, EASE),
                          (0.7, dict(fold, float={"y": -38, "x": 8}, body={"r": -160}), EASE_IN),
                          (0.82, dict(fold, float={"y": -34, "x": 9}, body={"r": -170}), EASE_OUT),
                          (1, dict(fold, float={"y": -38, "x": 10}, body={"r": -180}))], lag=lag)
    return rig


def ghost(look, species, has_weapon):
    rig = Rig(look)
    rig.bone("root", scale=(SPECIES[species][1],) * 2)
    rig.bone("float", "root", 0, 40)
    rig.bone("body", "float", 0, 0)
    rig.bone("arm_b", "body", 12, -6, 30)
    rig.bone("arm_f", "body", -14, -6, -30)
    rig.bone("weapon", "arm_f", 0, -10)
    rig.slot("arm_b", "arm_b", f"{look}_arm", color=FAR)
    rig.slot("body", "body", f"{look}_body")
    if has_weapon:
        rig.slot("weapon", "weapon", f"{look}_weapon", rotation=30)
    rig.slot("arm_f", "arm_f", f"{look}_arm")
    lag = {"arm_b": 0.1, "arm_f": 0.12, "weapon": 0.2}
    sway = {"float": {"y": 5}, "body": {"r": 4, "sx": 0.97, "sy": 1.03}, "arm_f": 10, "arm_b": -10}
    rig.clip("idle", 1.6, [(0, {}), (0.5, sway), (1, {})], loop=True, lag=lag)
    rig.clip("move", 1.0, [(0, {"body": {"r": 8}}), (0.5, dict(sway, body={"r": 12})), (1, {"body": {"r": 8}})],
             loop=True, lag=lag)
    swell = {"float": {"y": 8, "x": 6}, "body": {"sx": 1.15, "sy": 1.1, "r": -8}, "arm_f": -60, "arm_b": 40}
    lunge = {"float": {"y": -2, "x": -16}, "body": {"sx": 0.88, "sy": 1.08, "r": 14}, "arm_f": 70, "arm_b": -30}
    follow = dict(lunge, float={"y": 0, "x": -12}, body={"sx": 1.0, "sy": 1.0, "r": 8})
    _attack_set(rig, {}, swell, lunge, follow, 0.8, lag)
    knocked = {"float": {"x": 8}, "body": {"r": -18, "sx": 0.9, "sy": 1.1}}
    _clip(rig, "hit", 0.35, [(0, {}, SNAP), (0.3, knocked, EASE), (1, {})], lag=lag)
    rig.clip("die", 1.0, [(0, {}, SNAP), (0.2, knocked, EASE),
                          (1, {"float": {"y": 40}, "body": {"sx": 0.5, "sy": 1.6}}, EASE_IN)], lag=lag,
             slots={"body": {"color": [[0, "ffffffff"], [1.0, "ffffff00"]]}})
    return rig


def blob(look, species):
    rig = Rig(look)
    rig.bone("root", scale=(SPECIES[species][1],) * 2)
    rig.bone("body", "root", 0, 4)
    rig.bone("head", "body", 0, 30)
    rig.bone("foot_b", "root", 7, 3)
    rig.bone("foot_f", "root", -7, 3)
    rig.slot("foot_b", "foot_b", f"{look}_foot", color=FAR)
    rig.slot("body", "body", f"{look}_body")
    rig.slot("foot_f", "foot_f", f"{look}_foot")
    rig.slot("head", "head", f"{look}_head")
    lag = {"head": 0.08}
    rig.clip("idle", 1.0, [(0, {}), (0.5, {"body": {"sx": 1.05, "sy": 0.95}, "head": {"r": 3, "y": -1}}), (1, {})],
             loop=True, lag=lag)
    squat = {"body": {"sx": 1.18, "sy": 0.8}, "head": {"y": -4}}
    air = {"body": {"y": 16, "sx": 0.88, "sy": 1.14}, "head": {"y": 2, "r": -6}, "foot_b": {"y": 14},
           "foot_f": {"y": 14}}
    _clip(rig, "move", 0.7, [(0, {}, EASE), (0.2, squat, EASE_OUT), (0.5, air, EASE_IN), (0.8, squat, EASE),
                             (1, {})], loop=True, lag=lag)
    jump = {"body": {"y": 24, "x": -4, "sx": 0.9, "sy": 1.12}, "head": {"r": -10, "y": 2},
            "foot_b": {"y": 20, "x": -4}, "foot_f": {"y": 20, "x": -4}}
    stomp = {"body": {"x": 12, "sx": 1.25, "sy": 0.72}, "head": {"r": 12, "y": -7}, "foot_b": {"x": 12},
             "foot_f": {"x": 12}}
    follow = dict(stomp, body={"x": 12, "sx": 1.1, "sy": 0.9})
    _attack_set(rig, {}, jump, stomp, follow, 0.8, lag)
    _clip(rig, "hit", 0.35, [(0, {}, SNAP), (0.3, {"body": {"x": -4, "sx": 0.9, "sy": 1.1}, "head": -14}, EASE),
                             (1, {})], lag=lag)
    rig.clip("die", 0.8, [(0, {}, SNAP), (0.3, {"body": {"sx": 0.9, "sy": 1.15}, "head": {"y": 6}}, EASE),
                          (0.7, {"body": {"sx": 1.5, "sy": 0.35}, "head": {"y": -20, "r": 20}}, EASE_IN),
                          (1, {"body": {"sx": 1.6, "sy": 0.3}, "head": {"y": -22, "r": 24}})], lag=lag)
    return rig


def plant(look, species):
    rig = Rig(look)
    rig.bone("root", scale=(SPECIES[species][1],) * 2)
    rig.bone("base", "root", 0, 0)
    rig.bone("stem_1", "base", 0, 16, 180)
    rig.bone("stem_2", "stem_1", 0, -20)
    rig.bone("head", "stem_2", 0, -20, 180)
    rig.bone("jaw_top", "head", 0, 0)
    rig.bone("jaw_low", "head", 0, 0)
    rig.slot("stem_1", "stem_1", f"{look}_stem")
    rig.slot("stem_2", "stem_2", f"{look}_stem")
    rig.slot("jaw_low", "jaw_low", f"{look}_jaw_low")
    rig.slot("jaw_top", "jaw_top", f"{look}_jaw_top")
    rig.slot("base", "base", f"{look}_base")
    lag = {"stem_2": 0.06, "head": 0.12}
    sway = {"stem_1": -6, "stem_2": -8, "head": 6, "jaw_top": 6, "jaw_low": -6}
    rig.clip("idle", 1.6, [(0, {"stem_1": 5, "stem_2": 6}), (0.5, sway), (1, {"stem_1": 5, "stem_2": 6})],
             loop=True, lag=lag)
    rig.clip("move", 1.0, [(0, {"stem_1": 8}), (0.5, dict(sway, stem_1=-10)), (1, {"stem_1": 8})], loop=True,
             lag=lag)
    rear = {"stem_1": 25, "stem_2": 20, "head": -10, "jaw_top": 35, "jaw_low": -30}
    snap = {"stem_1": -30, "stem_2": -25, "head": 10, "jaw_top": -4, "jaw_low": 4}
    follow = dict(snap, stem_1=-36, stem_2=-30)
    _attack_set(rig, {}, rear, snap, follow, 0.7, lag)
    _clip(rig, "hit", 0.35, [(0, {}, SNAP), (0.3, {"stem_1": 20, "stem_2": 15, "jaw_top": 20, "jaw_low": -20}, EASE),
                             (1, {})], lag=lag)
    droop = {"stem_1": 60, "stem_2": 70, "head": 30, "jaw_top": 10, "jaw_low": -10}
    _clip(rig, "die", 0.9, [(0, {}, SNAP), (0.2, {"stem_1": 20, "jaw_top": 30}, EASE), (0.8, droop, EASE_IN),
                            (1, droop)], lag=lag)
    return rig


def crab(look, species):
    rig = Rig(look)
    rig.bone("root", scale=(SPECIES[species][1],) * 2)
    rig.bone("body", "root", 0, 14)
    rig.bone("legs", "root", 0, 12)
    for side, x in (("b", 22), ("f", -26)):
        rig.bone(f"claw_{side}_up", "body", x, -4, 200 if side == "f" else 160)
        rig.bone(f"claw_{side}", f"claw_{side}_up", 0, -12, -30 if side == "f" else 30)
    rig.slot("claw_b_up", "claw_b_up", f"{look}_claw_up", color=FAR)
    rig.slot("claw_b", "claw_b", f"{look}_claw", color=FAR)
    rig.slot("legs", "legs", f"{look}_legs")
    rig.slot("body", "body", f"{look}_body")
    rig.slot("claw_f_up", "claw_f_up", f"{look}_claw_up")
    rig.slot("claw_f", "claw_f", f"{look}_claw")
    lag = {"claw_b": 0.06, "claw_f": 0.06}
    rig.clip("idle", 1.0, [(0, {}), (0.5, {"body": {"y": -1, "sy": 0.97}, "claw_f_up": -8, "claw_b_up": 8,
                                           "claw_f": 12, "claw_b": -12}), (1, {})], loop=True, lag=lag)
    rig.clip("move", 0.5, [(0, {"legs": {"x": -2}, "body": {"r": 3}}), (0.5, {"legs": {"x": 2}, "body": {"r": -3,
                                                                                                         "y": 1.5}}),
                           (1, {"legs": {"x": -2}, "body": {"r": 3}})], loop=True, lag=lag)
    raise_ = {"body": {"x": -3, "r": 8}, "claw_f_up": 60, "claw_f": 50}
    snap = {"body": {"x": 8, "r": -6}, "claw_f_up": -40, "claw_f": -30}
    follow = dict(snap, claw_f=-40)
    _attack_set(rig, {}, raise_, snap, follow, 0.6, lag)
    _clip(rig, "hit", 0.35, [(0, {}, SNAP), (0.3, {"body": {"x": -5, "r": 10}, "claw_f_up": 20, "claw_b_up": -20},
                                                EASE), (1, {})], lag=lag)
    flip = {"root": {"r": 180, "y": 30}, "claw_f_up": 30, "claw_b_up": -30}
    _clip(rig, "die", 0.9, [(0, {}, SNAP), (0.5, {"root": {"r": 100, "y": 30}}, EASE_IN), (0.8, flip, EASE_OUT),
                            (1, flip)], lag=lag)
    return rig


def _build(look, species, sprites):
    shape = SPECIES[species][0]
    has_weapon = f"{look}_weapon" in sprites
    if shape == "biped":
        return biped(look, species, has_weapon)
    if shape == "quad":
        return quad(look, species)
    if shape == "flyer":
        return flyer(look, species, has_weapon)
    if shape == "ghost":
        return ghost(look, species, has_weapon)
    if shape == "blob":
        return blob(look, species)
    if shape == "plant":
        return plant(look, species)
    return crab(look, species)


def _sprite_names():
    import importlib.util
    import pathlib
    path = pathlib.Path(__file__).resolve().parents[1] / "monsters" / "monsters.recipe.py"
    spec = importlib.util.spec_from_file_location("monster_parts", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return set(module.sprites())


def rigs():
    names = _sprite_names()
    out = {}
    for look, species, *_ in looks():
        rig = _build(look, species, names)
        rig.name = f"enemy_{look}"
        out[rig.name] = rig.to_json()
    for form in range(1, UNDYING_FORMS + 1):
        rig = biped(f"training_colossus_{form}", "golem", False)
        rig.name = f"enemy_training_colossus_{form}"
        out[rig.name] = rig.to_json()
    return out
