"""The smith at the anvil, seen from the front: idle, strike, sleep and wake.

The strike's blow lands at exactly half the clip (where the game plays the sparks and the "hit" event sits): a dip,
a long rise into the cocked pose, a fast fall into the anvil, a squash and rebound, then the hammer settles."""
from figure_rig import EASE, EASE_IN, EASE_OUT, SNAP, Rig

PELVIS = 92.0
SHOULDER_X, SHOULDER_Y = 60.0, 120.0
UPPER_ARM, FOREARM = 58.0, 50.0


def arm(side, upper, fore, tool):
    """Offsets for one arm from world angles (degrees, counter-clockwise from +x) of the upper arm, forearm and the
    held tool; the setup pose hangs every segment straight down."""
    return {f"{side}_upper": upper + 90, f"{side}_fore": fore - upper, f"{side}_fist": tool - fore - 180}


def _pose(hammer, other, spine=0.0, pelvis_y=0.0, head=0.0, stretch=1.0, beard=0.0):
    pose = {}
    pose.update(arm("h", *hammer))
    pose.update(arm("o", *other))
    pose["spine"] = {"r": spine, "sx": 2 - stretch, "sy": stretch}
    pose["pelvis"] = {"y": pelvis_y}
    pose["neck"] = head
    pose["beard"] = beard
    return pose


def _rig():
    rig = Rig("smith")
    rig.bone("root")
    rig.bone("pelvis", "root", 0, PELVIS)
    rig.bone("leg_l", "pelvis", -30, 4)
    rig.bone("leg_r", "pelvis", 30, 4)
    rig.bone("spine", "pelvis", 0, 0)
    rig.bone("neck", "spine", 0, 128)
    rig.bone("beard", "neck", 0, -20)
    for side, x in (("h", -SHOULDER_X), ("o", SHOULDER_X)):
        rig.bone(f"{side}_upper", "spine", x, SHOULDER_Y)
        rig.bone(f"{side}_fore", f"{side}_upper", 0, -UPPER_ARM)
        rig.bone(f"{side}_fist", f"{side}_fore", 0, -FOREARM)
    rig.bone("hammer", "h_fist", 0, -14)
    rig.bone("tongs", "o_fist", 0, -14)
    rig.slot("leg_l", "leg_l", "smith_leg", x=0, y=0, attachment="smith_leg")
    rig.slot("leg_r", "leg_r", "smith_leg")
    rig.attachments["leg_l"]["smith_leg"]["scaleX"] = -1
    rig.slot("o_upper", "o_upper", "smith_upper_arm")
    rig.slot("o_fore", "o_fore", "smith_forearm")
    rig.slot("torso", "spine", "smith_torso")
    rig.slot("head", "neck", "smith_head")
    rig.slot("eyes", "neck", "smith_eyes")
    rig.attach("eyes", "smith_eyes_shut", "smith_eyes_shut")
    rig.slot("mouth", "beard", "smith_mouth_grin", y=-4)
    rig.attach("mouth", "smith_mouth_shout", "smith_mouth_shout", y=-4)
    rig.attach("mouth", "smith_mouth_snore", "smith_mouth_snore", y=-4)
    rig.slot("tongs", "tongs", "smith_tongs", rotation=90)
    rig.slot("o_fist", "o_fist", "smith_fist")
    rig.slot("h_upper", "h_upper", "smith_upper_arm")
    rig.slot("h_fore", "h_fore", "smith_forearm")
    rig.slot("hammer", "hammer", "smith_hammer")
    rig.slot("h_fist", "h_fist", "smith_fist")
    return rig


HOLD_ITEM = (-80, -150, -150)      # the off hand rests the tongs on the anvil
REST = (-105, -20, 135)             # hammer resting up by the left shoulder


def _clips(rig):
    idle = _pose(REST, HOLD_ITEM)
    breathe = _pose((-103, -16, 139), (-82, -148, -148), stretch=1.025, pelvis_y=-1, head=2, beard=-2)
    rig.clip("idle", 2.0, [(0, idle), (0.5, breathe), (1, idle)], loop=True, lag={"neck": 0.05, "beard": 0.12},
             slots={"eyes": {"attachment": [[0, "smith_eyes"], [1.3, "smith_eyes_shut"], [1.42, "smith_eyes"]]}})

    dip = _pose((-100, -30, 120), (-82, -152, -150), spine=-3, pelvis_y=-5, head=-4, stretch=0.97)
    cocked = _pose((160, 128, 178), (-76, -146, -148), spine=8, pelvis_y=3, head=10, stretch=1.05, beard=4)
    late = _pose((164, 134, 188), (-76, -146, -148), spine=9, pelvis_y=4, head=11, stretch=1.06, beard=6)
    impact = _pose((-58, -22, -84), (-84, -156, -152), spine=-7, pelvis_y=-6, head=-8, stretch=0.94, beard=-6)
    squash = _pose((-66, -34, -96), (-86, -158, -152), spine=-9, pelvis_y=-9, head=-11, stretch=0.92, beard=8)
    rebound = _pose((-82, -4, -30), (-81, -151, -150), spine=-2, pelvis_y=-2, head=-2, stretch=1.01, beard=-4)
    rig.clip("strike", 1.0, [(0, idle, EASE), (0.12, dip, EASE), (0.36, cocked, EASE_OUT), (0.42, late, EASE_IN),
                             (0.5, impact, SNAP), (0.56, squash, EASE), (0.72, rebound, EASE), (1, idle)],
             events=[(0.5, "hit")], lag={"neck": 0.03, "beard": 0.06},
             slots={"mouth": {"attachment": [[0, "smith_mouth_grin"], [0.36, "smith_mouth_shout"],
                                             [0.62, "smith_mouth_grin"]]}})

    slump = _pose((-94, -60, -110), (-86, -100, -60), spine=-6, pelvis_y=-8, head=-18, stretch=0.97, beard=-4)
    inhale = _pose((-93, -58, -108), (-85, -98, -58), spine=-4, pelvis_y=-6, head=-14, stretch=1.02, beard=-6)
    shut = {"eyes": {"attachment": [[0, "smith_eyes_shut"]]}, "mouth": {"attachment": [[0, "smith_mouth_snore"]]}}
    rig.clip("sleep", 3.0, [(0, slump), (0.45, inhale), (1, slump)], loop=True, lag={"neck": 0.06, "beard": 0.1},
             slots=shut)

    jolt = _pose((-60, 40, 120), (-40, 10, 60), spine=4, pelvis_y=12, head=8, stretch=1.08, beard=10)
    shake = _pose((-110, 0, 70), (-70, -140, -140), spine=-2, pelvis_y=-3, head=-6, stretch=0.98, beard=-6)
    rig.clip("wake", 1.0, [(0, slump, SNAP), (0.22, jolt, EASE), (0.5, shake, EASE), (0.75, idle, EASE), (1, idle)],
             lag={"neck": 0.04, "beard": 0.08},
             slots={"eyes": {"attachment": [[0, "smith_eyes_shut"], [0.18, "smith_eyes"]]},
                    "mouth": {"attachment": [[0, "smith_mouth_snore"], [0.18, "smith_mouth_shout"],
                                             [0.7, "smith_mouth_grin"]]}})
    return rig


def rigs():
    return {"smith": _clips(_rig()).to_json()}
