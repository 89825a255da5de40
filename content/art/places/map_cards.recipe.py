"""Cards for the stage picker and the dungeon tab: each map's own layers stacked into a small framed picture, named
as the map (the stage table's picture of a stage is its map's card)."""
import importlib.util
import re
from pathlib import Path

from figure_paint import INK, Sprite, rounded_rect

HERE = Path(__file__).resolve().parent
W, H = 200.0, 120.0
K = W / 640.0
GROUND = 86.0          # where the ground line sits on the card


def _recipe(name):
    spec = importlib.util.spec_from_file_location(f"cards_{name}", HERE / f"{name}.recipe.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.sprites()


def _size(svg):
    w = float(re.search(r'width="([0-9.]+)"', svg).group(1))
    h = float(re.search(r'height="([0-9.]+)"', svg).group(1))
    return w, h


def _nest(svg, x, y, w, h, aspect="none"):
    return re.sub(r"^<svg[^>]*?(viewBox=\"[^\"]+\")[^>]*>",
                  lambda m: f'<svg x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" {m.group(1)} '
                            f'preserveAspectRatio="{aspect}">', svg.strip(), count=1)


def _card(name, layers):
    s = Sprite(name, (-W / 2 - 3, -H / 2 - 3, W / 2 + 3, H / 2 + 3))
    clip = s.uid("clip")
    frame = rounded_rect(-W / 2, -H / 2, W, H, 12)
    s.define(f'<clipPath id="{clip}"><path d="{frame}"/></clipPath>')
    s.add(f'<g clip-path="url(#{clip})">' + "".join(layers) + "</g>")
    s.add(f'<path d="{frame}" fill="none" stroke="{INK}" stroke-width="4"/>')
    s.add(f'<path d="M{-W / 2 + 14},{-H / 2 + 5} H{W / 2 - 14}" stroke="#fff" stroke-width="2.4" opacity="0.45"/>')
    return s.svg()


def landscape_card(name, layers):
    out = []
    top, left = -H / 2, -W / 2
    ground_y = top + GROUND
    sky_w, sky_h = _size(layers[f"{name}_sky"])
    out.append(_nest(layers[f"{name}_sky"], left, ground_y - sky_h * K * 1.4, W, sky_h * K * 1.4))
    for layer, bottom in (("clouds", top + 52), ("far", ground_y), ("mid", ground_y)):
        lw, lh = _size(layers[f"{name}_{layer}"])
        out.append(_nest(layers[f"{name}_{layer}"], left, bottom - lh * K, W, lh * K))
    gw, gh = _size(layers[f"{name}_ground"])
    out.append(_nest(layers[f"{name}_ground"], left, ground_y, W, gh * K))
    nw, nh = _size(layers[f"{name}_near"])
    out.append(_nest(layers[f"{name}_near"], left, top + H + 4 - nh * K, W, nh * K))
    return _card(name, out)


def room_card(name, rooms, slime):
    out = []
    left, top = -W / 2, -H / 2
    for row in range(3):
        for col in range(7):
            tile = rooms[f"dungeon_floor_{(row + col) % 3}"]
            out.append(_nest(tile, left + col * 32, top + 36 + row * 32, 32, 32))
    out.append(_nest(rooms["dungeon_wall"], left, top - 10, W, 56))
    out.append(_nest(rooms["door_back_3"], -22, top + 2, 44, 52, "xMidYMid meet"))
    out.append(_nest(rooms["torch_1"], left + 40, top + 6, 20, 36, "xMidYMid meet"))
    out.append(_nest(rooms["torch_2"], W / 2 - 60, top + 6, 20, 36, "xMidYMid meet"))
    out.append(_nest(slime, -30, top + 58, 60, 46, "xMidYMid meet"))
    return _card(name, out)


def sprites():
    layers = _recipe("landscapes")
    rooms = _recipe("rooms")
    spec = importlib.util.spec_from_file_location("cards_slimes", HERE.parent / "monsters" / "slimes.recipe.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    slime = module.sprites()["slime_king_green_idle_0"]
    names = sorted({n.rsplit("_", 1)[0] for n in layers if n.endswith("_sky")})
    out = {name: landscape_card(name, layers) for name in names}
    out["dungeon_training_colossus"] = landscape_card("dungeon_training_ground", layers).replace(
        "dungeon_training_ground", "dungeon_training_colossus")
    out["dungeon_slime_field"] = room_card("dungeon_slime_field", rooms, slime)
    return out
