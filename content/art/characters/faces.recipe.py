"""Portraits for the battle panels (face_<image>): each figure's own head drawing framed in a round badge, so a
portrait always matches the figure on the field."""
import importlib.util
import re
from pathlib import Path

from figure_hero import FORMS
from figure_paint import INK, Sprite

ART = Path(__file__).resolve().parents[1]
R = 38.0
# The eyes sit on the head at the same scale as the head's own box below (head view box 98 x 112 into 92 x 104).
EYES = (-3.3, 14.5, 29.7, 16.7)


def _module(folder, name):
    spec = importlib.util.spec_from_file_location(f"faces_{name}", ART / folder / f"{name}.recipe.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def _recipe(folder, name):
    return _module(folder, name).sprites()


def _nest(svg_text, box):
    x, y, w, h = box
    body = re.sub(r"^<svg[^>]*?(viewBox=\"[^\"]+\")[^>]*>", lambda m: f'<svg x="{x}" y="{y}" width="{w}" height="{h}" '
                  f'{m.group(1)} overflow="hidden">', svg_text.strip(), count=1)
    return body


def portrait(name, layers, backdrop):
    s = Sprite(name, (-R - 3, -R - 3, R + 3, R + 3))
    fill = s.gradient([(0, backdrop[2]), (1, backdrop[0])], radial=True)
    clip = s.uid("clip")
    s.define(f'<clipPath id="{clip}"><circle cx="0" cy="0" r="{R}"/></clipPath>')
    s.add(f'<circle cx="0" cy="0" r="{R}" fill="{fill}"/>')
    s.add(f'<g clip-path="url(#{clip})">' + "".join(_nest(text, box) for text, box in layers) + "</g>")
    s.add(f'<circle cx="0" cy="0" r="{R}" fill="none" stroke="{INK}" stroke-width="4"/>')
    s.add(f'<path d="M-26,-26 A{R - 4},{R - 4} 0 0 1 14,-34" fill="none" stroke="#fff" stroke-width="3" '
          f'opacity="0.5"/>')
    return s.svg()


def sprites():
    hero = _recipe("characters", "hero")
    spirit = _recipe("characters", "spirit")
    monsters = _recipe("monsters", "monsters")
    slimes = _recipe("monsters", "slimes")
    warm, cool, dusk = ("#c86c3c", "#f4b070", "#ffe8c0"), ("#2c6cb0", "#6cb0e8", "#d8f0ff"), \
        ("#4c2c5c", "#8c5c9c", "#e0c8f0")
    out = {}
    for form in FORMS:
        box = (-46, -58, 92, 104)
        out[f"face_{form}"] = portrait(f"face_{form}", [(hero[f"{form}_head"], box), (hero["hero_eyes"], EYES)], warm)
    for look in ("spirit_wisp", "spirit_seraph"):
        out[f"face_{look}"] = portrait(f"face_{look}", [(spirit[f"{look}_body"], (-58, -60, 116, 116)),
                                                        (spirit["spirit_face_calm"], (-14, -18, 42, 34))], cool)
    for name in sorted(monsters):
        if name.endswith("_head") or name.endswith("_body") or name.endswith("_jaw_top"):
            look = name.rsplit("_", 2 if name.endswith("_jaw_top") else 1)[0]
            key = f"face_{look}"
            if key in out and not name.endswith("_head"):
                continue
            box = (-44, -44, 88, 88) if not name.endswith("_jaw_top") else (-50, -44, 90, 90)
            out[key] = portrait(key, [(monsters[name], box)], dusk)
    slime_faces = {name[:-len("_idle_0")]: name for name in sorted(slimes) if name.endswith("_idle_0")}
    slime_module = _module("monsters", "slimes")
    slime_faces.update({image: f"slime_{colour}_idle_0" for image, colour in slime_module.SIDE_VIEW.items()})
    for look, frame in slime_faces.items():
        out[f"face_{look}"] = portrait(f"face_{look}", [(slimes[frame], (-60, -62, 120, 96))], cool)
    return out
