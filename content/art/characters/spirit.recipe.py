"""The spirit: a floating wisp of cool flame with small wings, a trailing tail and a big glossy face."""
from figure_paint import Sprite, closed_eye, eye

BODY = ("#1f8ac4", "#44bcf0", "#9cf4ff")
WING = ("#7ccce8", "#b4ecff", "#ffffff")
BODY_PATH = ("M0,22C-16,22 -24,13 -24,1Q-24,-10 -18,-21Q-15,-15 -11,-15C-12,-27 -3,-34 8,-38C3,-29 11,-24 13,-17"
             "Q17,-18 19,-23C27,-10 28,22 0,22Z")


def _body(name, ramp, glow):
    s = Sprite(name, (-60, -64, 60, 56))
    s.glow(glow, 0, 0, 56, 56, 0.7)
    s.piece(BODY_PATH, ramp, shift=(3, -4),
            detail='<ellipse cx="3" cy="5" rx="17" ry="13" fill="#eaffff" opacity="0.9"/>'
                   '<path d="M-5,-19Q-4,-26 1,-30" fill="none" stroke="#fff" stroke-width="2.5"/>')
    s.add('<ellipse cx="-10" cy="10" rx="3.8" ry="2.3" fill="#ff9cc0"/>'
          '<ellipse cx="17" cy="10" rx="2.8" ry="2.2" fill="#ff9cc0"/>')
    s.flat("M4,-15L5.4,-11.4L9,-10L5.4,-8.6L4,-5L2.6,-8.6L-1,-10L2.6,-11.4Z", "#ffb02a", width=0)
    return s.svg()


def _back(name, ramp, glow):
    """The body seen from behind (the field dungeon shows the spirit walking away)."""
    s = Sprite(name, (-60, -64, 60, 56))
    s.glow(glow, 0, 0, 56, 56, 0.7)
    s.piece(BODY_PATH, ramp, shift=(-3, -4),
            detail='<path d="M-14,-4Q0,4 16,-4" fill="none" stroke="#eaffff" stroke-width="3" opacity="0.6"/>')
    return s.svg()


def _face(name, mood):
    s = Sprite(name, (-10, -6, 20, 18))
    if mood == "shut":
        closed_eye(s, -4, 4, 3.6)
        closed_eye(s, 12, 4, 3.4)
        s.flat("M2,10Q4.5,12 7,10", "none", width=1.8)
    elif mood == "fierce":
        eye(s, -4, 3, 3.7, 5.2, "#35b4f0")
        eye(s, 12, 3, 3.4, 5.2, "#35b4f0")
        s.line("M-8,-3L0,0M16,-3L8,0", width=2.2)
        s.flat("M1,10H8Q7,15 4.5,15Q2,15 1,10Z", "#e8587c", width=1.5)
    else:
        eye(s, -4, 3, 3.7, 5.2, "#35b4f0")
        eye(s, 12, 3, 3.4, 5.2, "#35b4f0")
        s.flat("M1.5,10Q4.5,11 7.5,10Q7,15 4.5,15Q2,15 1.5,10Z", "#e8587c", width=1.5)
    return s.svg()


def _wing(name):
    s = Sprite(name, (-4, -22, 28, 14))
    s.piece("M0,0Q9,-18 24,-17Q24,-8 17,-5Q21,-2 19,1Q11,9 0,6Z", WING, shift=(0, -3), width=2.5)
    return s.svg()


def _tail(name, ramp):
    s = Sprite(name, (-28, -6, 16, 20))
    s.piece("M-10,-2Q-10,10 -23,12Q-2,22 11,1Z", ramp, shift=(2, -3), width=2.8)
    return s.svg()


SERAPH = ("#c8962c", "#ffd460", "#fff8d8")
LOOKS = {"spirit_wisp": (BODY, "#67f2ff"), "spirit_seraph": (SERAPH, "#ffe478")}


def _halo(name):
    s = Sprite(name, (-22, -8, 22, 8))
    s.glow("#ffe478", 0, 0, 22, 8, 0.9)
    s.add('<ellipse cx="0" cy="0" rx="16" ry="5" fill="none" stroke="#2b1612" stroke-width="5"/>'
          '<ellipse cx="0" cy="0" rx="16" ry="5" fill="none" stroke="#ffd460" stroke-width="2.6"/>')
    return s.svg()


def sprites():
    out = {"spirit_wing": _wing("spirit_wing"), "spirit_halo": _halo("spirit_halo")}
    for mood in ("calm", "shut", "fierce"):
        out[f"spirit_face_{mood}"] = _face(f"spirit_face_{mood}", mood)
    for look, (ramp, glow) in LOOKS.items():
        out[f"{look}_body"] = _body(f"{look}_body", ramp, glow)
        out[f"{look}_body_back"] = _back(f"{look}_body_back", ramp, glow)
        out[f"{look}_tail"] = _tail(f"{look}_tail", ramp)
    return out
