"""Item pictures of the costumes (`hero_costume_<key>` and its `_line` rim, which screens tint with the grade's
colour): the hero standing in the outfit, composed from the very parts and rig the battle plays."""
import importlib.util
from pathlib import Path

from figure_hero import LOOKS
from figure_pose import matrix, nested, placed

ART = Path(__file__).resolve().parents[1]
SIZE = 88.0        # the item pictures' square
OUTLINE = 3.0


def _recipe(folder, name, function):
    spec = importlib.util.spec_from_file_location(f"costume_{name}", ART / folder / f"{name}.recipe.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return getattr(module, function)()


def _figure(rigs, parts, look):
    layers = [rigs[f"{look}_back"]] if f"{look}_back" in rigs else []
    layers.append(rigs[look])
    k = 0.62          # the tallest headgear fits the square
    view = (k, 0, 0, -k, SIZE / 2 + 3, SIZE - 5)
    out = []
    for layer in layers:
        for slot, sprite, m in placed(layer, None, 0, view):
            shade = ' filter="url(#far)"' if slot.get("color", "ffffffff") != "ffffffff" else ""
            out.append(f'<g transform="{matrix(m)}"{shade}>{nested(parts[sprite])}</g>')
    return "".join(out)


def _svg(body, outline):
    # far limbs darkened as the rig's slot colour darkens them in play
    filt = ('<filter id="far"><feColorMatrix type="matrix" values="0.79 0 0 0 0 0 0.75 0 0 0 0 0 0.82 0 0 0 0 0 1 0"/>'
            '</filter>')
    if outline:
        filt += (f'<filter id="rim" filterUnits="userSpaceOnUse" x="0" y="0" width="{SIZE}" height="{SIZE}">'
                f'<feMorphology in="SourceAlpha" operator="dilate" radius="{OUTLINE}" result="grown"/>'
                f'<feFlood flood-color="#ffffff"/><feComposite in2="grown" operator="in" result="rim"/>'
                f'<feComposite in="rim" in2="SourceAlpha" operator="out"/></filter>')
        body = f'<g filter="url(#rim)">{body}</g>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE:.0f}" height="{SIZE:.0f}" '
            f'viewBox="0 0 {SIZE:.0f} {SIZE:.0f}" data-pivot="0.5,0.5"><defs>{filt}</defs>{body}</svg>\n')


def sprites():
    rigs = _recipe("rigs", "hero", "rigs")
    parts = _recipe("characters", "hero", "sprites")
    out = {}
    for look in LOOKS:
        if not look.startswith("hero_costume_"):
            continue
        body = _figure(rigs, parts, look)
        out[look] = _svg(body, False)
        out[f"{look}_line"] = _svg(body, True)
    return out
