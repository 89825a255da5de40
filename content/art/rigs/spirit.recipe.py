"""The spirit's rig: it floats, so motion is a bob with squash and stretch, flapping wings and a trailing tail.

Side view: idle, run, skill (the skill fires at 0.6 of the clip). Field dungeon: the same plus atk, hit and die,
and *_back versions seen from behind (face hidden, back of the body shown). The worn weapon and shield float
beside it as the layers spirit_weapon and spirit_shield, whose pictures the game swaps as on the hero."""
from figure_rig import EASE, EASE_IN, EASE_OUT, SNAP, Rig


def _rig(look):
    rig = Rig(look)
    rig.bone("root")
    rig.bone("float", "root", 0, 34)
    rig.bone("body", "float", 0, 0)
    rig.bone("face", "body", 0, 0)
    rig.bone("tail", "body", -2, -18)
    rig.bone("wing_b", "body", 14, 0)
    rig.bone("wing_f", "body", -14, 0)
    # the gear the spirit wears floats beside it, drawn as the hero's: weapon behind the body, shield before it
    rig.bone("weapon", "body", 36, -6, -28)
    rig.bone("shield", "body", -24, -14)
    rig.slot("wing_b", "wing_b", "spirit_wing", color="c8d4e0ff")
    rig.slot("tail", "tail", f"{look}_tail")
    rig.slot("body", "body", f"{look}_body")
    rig.attach("body", f"{look}_body_back", f"{look}_body_back")
    rig.slot("face", "face", "spirit_face_calm", x=4, y=-5)
    rig.attach("face", "spirit_face_shut", "spirit_face_shut", x=4, y=-5)
    rig.attach("face", "spirit_face_fierce", "spirit_face_fierce", x=4, y=-5)
    rig.slots.append({"name": "wing_f", "bone": "wing_f", "attachment": "spirit_wing_f", "color": "ffffffff",
                      "blend": "normal"})
    rig.attach("wing_f", "spirit_wing_f", "spirit_wing", scale=(-1.0, 1.0))
    rig.slot("weapon", "weapon", "hero_weapon_sword", attachment="weapon")
    rig.slot("shield", "shield", "hero_shield_round", attachment="shield")
    rig.attachments["weapon"]["weapon"].update(scaleX=GEAR_SCALE, scaleY=GEAR_SCALE)
    rig.attachments["shield"]["shield"].update(scaleX=GEAR_SCALE * 0.8, scaleY=GEAR_SCALE * 0.8)
    if look == "spirit_seraph":
        rig.bone("halo", "body", 6, 44)
        rig.slot("halo", "halo", "spirit_halo")
    return rig


def _flap(up):
    return {"wing_b": 28 if up else -18, "wing_f": -28 if up else 18}


def _clips(rig, look):
    lag = {"tail": 0.12, "face": 0.04}
    idle = [(0, dict(_flap(False), float={"y": 0}, body={"sx": 1.0, "sy": 1.0})),
            (0.25, dict(_flap(True), float={"y": 3}, body={"sx": 0.97, "sy": 1.04})),
            (0.5, dict(_flap(False), float={"y": 5}, body={"sx": 1.0, "sy": 1.0})),
            (0.75, dict(_flap(True), float={"y": 3}, body={"sx": 1.03, "sy": 0.97})),
            (1, dict(_flap(False), float={"y": 0}, body={"sx": 1.0, "sy": 1.0}))]
    run = [(t, dict(p, body=dict(p["body"], r=-12), tail=18)) for t, p in idle]
    blink = [[0, "spirit_face_calm"], [1.1, "spirit_face_shut"], [1.2, "spirit_face_calm"]]
    back = {"body": {"attachment": [[0, f"{look}_body_back"]]}, "face": {"attachment": [[0, None]]}}

    def both(name, duration, keys, events=(), loop=False, faces=None):
        rig.clip(name, duration, keys, events=events, lag=lag, loop=loop,
                 slots={"face": {"attachment": faces}} if faces else None)
        rig.clip(f"{name}_back", duration, keys, events=events, lag=lag, loop=loop, slots=back)

    both("idle", 1.4, idle, loop=True, faces=blink)
    both("run", 0.5, run, loop=True)
    gather = dict(_flap(True), float={"y": -2}, body={"r": 10, "sx": 1.12, "sy": 0.86}, tail=-20)
    burst = dict(_flap(False), float={"y": 6, "x": 6}, body={"r": -14, "sx": 0.86, "sy": 1.16}, tail=30)
    settle = dict(_flap(True), float={"y": 3, "x": 2}, body={"r": -4, "sx": 1.03, "sy": 0.98})
    both("skill", 0.8, [(0, idle[0][1], EASE_OUT), (0.45, gather, EASE_IN), (0.6, burst, SNAP), (0.75, settle, EASE),
                        (1, idle[0][1])], events=[(0.6, "cast")],
         faces=[[0, "spirit_face_calm"], [0.2, "spirit_face_fierce"], [0.7, "spirit_face_calm"]])
    lunge = dict(_flap(False), float={"x": 10, "y": 2}, body={"r": -18, "sx": 1.1, "sy": 0.92}, tail=25)
    both("atk", 0.55, [(0, idle[0][1], EASE_OUT), (0.4, dict(gather, float={"x": -4, "y": 0}), EASE_IN),
                       (0.55, lunge, SNAP), (0.75, settle, EASE), (1, idle[0][1])], events=[(0.55, "hit")],
         faces=[[0, "spirit_face_fierce"], [0.5, "spirit_face_calm"]])
    knocked = dict(_flap(True), float={"x": -6, "y": 3}, body={"r": 16, "sx": 0.9, "sy": 1.1}, tail=-15)
    both("hit", 0.35, [(0, idle[0][1], SNAP), (0.3, knocked, EASE), (1, idle[0][1])],
         faces=[[0, "spirit_face_shut"], [0.25, "spirit_face_calm"]])
    sag = dict(_flap(False), float={"y": -10}, body={"r": 20, "sx": 1.1, "sy": 0.9}, tail=-20)
    flat = dict(wing_b=-50, wing_f=50, float={"y": -26}, body={"r": 0, "sx": 1.35, "sy": 0.5}, tail=-30)
    both("die", 1.0, [(0, idle[0][1], SNAP), (0.2, knocked, EASE), (0.55, sag, EASE_IN), (0.8, flat, EASE_OUT),
                      (1, flat)], faces=[[0, "spirit_face_shut"]])
    for name in ("die", "die_back"):
        rig.animations[name].setdefault("slots", {})["body"] = dict(
            rig.animations[name].get("slots", {}).get("body", {}), color=[[0, "ffffffff"], [0.6, "ffffffff"],
                                                                          [1.0, "ffffff00"]])


BODY_SLOTS = ["wing_b", "tail", "body", "face", "wing_f", "halo"]
GEAR_SCALE = 0.45


def rigs():
    out = {}
    for look in ("spirit_wisp", "spirit_seraph"):
        rig = _rig(look)
        _clips(rig, look)
        out[look] = rig.layer(look, BODY_SLOTS).to_json()
        if look == "spirit_wisp":
            # worn gear as layers beside the body, as the hero's are
            out["spirit_weapon"] = rig.layer("spirit_weapon", ["weapon"]).to_json()
            out["spirit_shield"] = rig.layer("spirit_shield", ["shield"]).to_json()
    return out
