"""Builds cut-out rigs in the skeleton format from bones, slots and key poses.

A clip is written as a list of key poses: `(time, pose, curve)`, where a pose maps a bone to its offsets from the
setup pose (`r` degrees, `x`/`y` units, `sx`/`sy` factors; a bare number is a rotation). A bone that a pose leaves out
is at its setup pose at that key, so every key is a complete picture of the figure. `lag` delays chosen bones (hair,
capes, tails, hammer heads) so that they trail the body's motion and overshoot after it stops: follow-through."""
import copy

# Curves from one key to the next (cubic Bezier handles on time and value).
LINEAR = None
EASE = [0.4, 0.0, 0.6, 1.0]
EASE_OUT = [0.15, 0.7, 0.35, 1.0]
EASE_IN = [0.6, 0.0, 0.85, 0.35]
SNAP = [0.05, 0.9, 0.2, 1.0]
HOLD = "stepped"

CHANNELS = (("rotate", ("r",), (0.0,)), ("translate", ("x", "y"), (0.0, 0.0)), ("scale", ("sx", "sy"), (1.0, 1.0)))


def _channel_values(offsets, names, rest):
    if not isinstance(offsets, dict):
        offsets = {"r": offsets}
    return [float(offsets.get(n, d)) for n, d in zip(names, rest)]


def _round(value):
    return round(value, 3)


class Rig:
    def __init__(self, name):
        self.name = name
        self.bones = []
        self.slots = []
        self.attachments = {}
        self.animations = {}

    def bone(self, name, parent=None, x=0.0, y=0.0, rotation=0.0, scale=(1.0, 1.0)):
        entry = {"name": name}
        if parent:
            entry.update({"parent": parent, "x": _round(x), "y": _round(y)})
        if rotation:
            entry["rotation"] = _round(rotation)
        if scale != (1.0, 1.0):
            entry["scaleX"], entry["scaleY"] = scale
        self.bones.append(entry)
        return self

    def slot(self, name, bone, sprite, x=0.0, y=0.0, rotation=0.0, attachment=None, blend="normal",
             color="ffffffff", visible=True):
        attachment = attachment or sprite
        self.slots.append({"name": name, "bone": bone, "attachment": attachment if visible else None,
                           "color": color, "blend": blend})
        self.attach(name, attachment, sprite, x, y, rotation)
        return self

    def attach(self, slot, attachment, sprite, x=0.0, y=0.0, rotation=0.0, scale=(1.0, 1.0)):
        self.attachments.setdefault(slot, {})[attachment] = {
            "sprite": sprite, "x": _round(x), "y": _round(y), "rotation": _round(rotation),
            "scaleX": scale[0], "scaleY": scale[1]}
        return self

    def bone_names(self):
        return [b["name"] for b in self.bones]

    def clip(self, name, duration, keys, events=(), lag=None, loop=False, slots=None):
        """Adds a clip from key poses; `keys` are (fraction of duration, pose[, curve])."""
        keys = [(k[0], k[1], k[2] if len(k) > 2 else EASE) for k in keys]
        known = set(self.bone_names())
        moved = sorted({b for _, pose, _ in keys for b in pose})
        unknown = [b for b in moved if b not in known]
        if unknown:
            raise ValueError(f"{self.name}.{name}: poses name unknown bones {unknown}")
        bones = {}
        for bone in moved:
            delay = (lag or {}).get(bone, 0.0)
            track = {}
            for channel, names, rest in CHANNELS:
                if not any(isinstance(p.get(bone), dict) and any(n in p[bone] for n in names) or
                           (channel == "rotate" and bone in p and not isinstance(p[bone], dict))
                           for _, p, _ in keys):
                    continue
                rows = [(t, _channel_values(p.get(bone, {}), names, rest), c) for t, p, c in keys]
                track[channel] = self._timed(rows, delay, loop, duration)
            if track:
                bones[bone] = track
        animation = {"duration": _round(duration), "bones": bones}
        if slots:
            animation["slots"] = slots
        if events:
            animation["events"] = [[_round(t * duration), e] for t, e in events]
        self.animations[name] = animation
        return self

    @staticmethod
    def _timed(rows, delay, loop, duration):
        if delay:
            if loop:
                shifted = [((t + delay) % 1.0, v, c) for t, v, c in rows if t < 1.0 or True]
                shifted = sorted({round(t, 4): (t, v, c) for t, v, c in shifted}.values(), key=lambda r: r[0])
                # the loop must start and end on the same value: sample the wrapped track at 0
                first = _sample(shifted, 0.0)
                shifted = [(0.0, first, shifted[0][2])] + [r for r in shifted if r[0] > 0.0]
                if shifted[-1][0] < 1.0:
                    shifted.append((1.0, first, None))
                rows = shifted
            else:
                rows = [(0.0, rows[0][1], rows[0][2])] + [(min(1.0, t + delay), v, c) for t, v, c in rows[1:]]
                rows = sorted({round(t, 4): (t, v, c) for t, v, c in rows}.values(), key=lambda r: r[0])
        out = []
        for t, values, curve in rows:
            key = [_round(t * duration)] + [_round(v) for v in values]
            if curve is not None and t < 1.0:
                key.append(curve)
            out.append(key)
        return out

    def to_json(self):
        return {"name": self.name, "bones": self.bones, "slots": self.slots, "attachments": self.attachments,
                "animations": self.animations}

    def layer(self, name, keep_slots):
        """Another rig with the same bones and clips that draws only some slots (a weapon or back layer)."""
        other = Rig(name)
        other.bones = copy.deepcopy(self.bones)
        other.slots = [copy.deepcopy(s) for s in self.slots if s["name"] in keep_slots]
        other.attachments = {k: copy.deepcopy(v) for k, v in self.attachments.items() if k in keep_slots}
        other.animations = copy.deepcopy(self.animations)
        for clip in other.animations.values():
            if "slots" in clip:
                clip["slots"] = {k: v for k, v in clip["slots"].items() if k in keep_slots}
                if not clip["slots"]:
                    del clip["slots"]
        return other


def _sample(rows, t):
    """Linear sample of (t, values, curve) rows at t, used only to close wrapped loops."""
    if t <= rows[0][0]:
        # wrap: between the last key and the first key of the next cycle
        last_t, last_v, _ = rows[-1]
        first_t, first_v, _ = rows[0]
        span = (1.0 - last_t) + first_t
        f = (1.0 - last_t + t) / span if span > 0 else 0.0
        return [a + (b - a) * f for a, b in zip(last_v, first_v)]
    for (t0, v0, _), (t1, v1, _) in zip(rows, rows[1:]):
        if t0 <= t <= t1:
            f = (t - t0) / (t1 - t0) if t1 > t0 else 0.0
            return [a + (b - a) * f for a, b in zip(v0, v1)]
    return rows[-1][1]
