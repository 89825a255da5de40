"""Poses a cut-out rig: samples its clips and composes its attachments' pictures into one SVG group.

Used by recipes that draw a figure as a single picture (costume pictures) and by the rig preview tool."""
import math
import re
import xml.etree.ElementTree as ET


def mul(a, b):
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1], a[0] * b[2] + a[2] * b[3],
            a[1] * b[2] + a[3] * b[3], a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def local(x, y, degrees, sx, sy):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return (c * sx, s * sx, -s * sy, c * sy, x, y)


def _bezier(curve, f):
    cx1, cy1, cx2, cy2 = curve
    lo, hi = 0.0, 1.0
    for _ in range(30):
        s = (lo + hi) / 2
        x = 3 * (1 - s) ** 2 * s * cx1 + 3 * (1 - s) * s * s * cx2 + s ** 3
        lo, hi = (s, hi) if x < f else (lo, s)
    s = (lo + hi) / 2
    return 3 * (1 - s) ** 2 * s * cy1 + 3 * (1 - s) * s * s * cy2 + s ** 3


def sample(keys, t, count):
    """The value of a key track at time t (keys are [time, values..., curve?])."""
    if not keys:
        return None
    if t <= keys[0][0]:
        return keys[0][1:1 + count]
    for a, b in zip(keys, keys[1:]):
        if a[0] <= t < b[0]:
            curve = a[1 + count] if len(a) > 1 + count else None
            f = (t - a[0]) / (b[0] - a[0])
            if curve == "stepped":
                f = 0.0
            elif isinstance(curve, list):
                f = _bezier(curve, f)
            return [va + (vb - va) * f for va, vb in zip(a[1:1 + count], b[1:1 + count])]
    return keys[-1][1:1 + count]


def pose(rig, clip, t):
    """World matrices of every bone and the attachment shown in every slot at time t of a clip (y up)."""
    anim = rig["animations"].get(clip, {}) if clip else {}
    world = {}
    for bone in rig["bones"]:
        track = anim.get("bones", {}).get(bone["name"], {})
        dr = sample(track.get("rotate"), t, 1) or [0]
        dx, dy = sample(track.get("translate"), t, 2) or [0, 0]
        ks = sample(track.get("scale"), t, 2) or [1, 1]
        here = local(bone.get("x", 0) + dx, bone.get("y", 0) + dy, bone.get("rotation", 0) + dr[0],
                     bone.get("scaleX", 1) * ks[0], bone.get("scaleY", 1) * ks[1])
        parent = world.get(bone.get("parent"))
        world[bone["name"]] = mul(parent, here) if parent else here
    shown = {}
    for slot in rig["slots"]:
        name = slot.get("attachment")
        keys = anim.get("slots", {}).get(slot["name"], {}).get("attachment")
        if keys:
            for key in keys:
                if key[0] <= t + 1e-9:
                    name = key[1]
        shown[slot["name"]] = name
    return world, shown


def placed(rig, clip, t, view):
    """(slot, sprite name, matrix) in drawing order; `view` maps the rig's y-up units onto the page."""
    world, shown = pose(rig, clip, t)
    out = []
    for slot in rig["slots"]:
        name = shown[slot["name"]]
        att = rig["attachments"].get(slot["name"], {}).get(name) if name else None
        if att is None:
            continue
        m = mul(view, mul(world[slot["bone"]], mul(local(att["x"], att["y"], att["rotation"],
                                                         att.get("scaleX", 1), att.get("scaleY", 1)),
                                                   (1, 0, 0, -1, 0, 0))))
        out.append((slot, att["sprite"], m))
    return out


def nested(svg_text):
    """A sprite's SVG as a nested element whose origin is the sprite's pivot."""
    root = ET.fromstring(svg_text)
    w, h = float(root.get("width")), float(root.get("height"))
    px, py = (float(v) for v in (root.get("data-pivot") or "0.5,0.5").split(","))
    inner = re.sub(r'\sxmlns="[^"]+"', "", svg_text.strip(), count=1)
    return re.sub(r"^<svg", f'<svg x="{-px * w:.3f}" y="{-(1 - py) * h:.3f}" overflow="visible"', inner, count=1)


def matrix(m):
    return "matrix(" + ",".join(f"{v:.4f}" for v in m) + ")"
