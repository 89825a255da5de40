#!/usr/bin/python3
"""Poses cut-out rigs and draws contact sheets, to check motion and art before the game can play them.

  rigpose.py clips RIG [--clip NAME] [--frames N] [--out FILE.png]   one row of frames per clip
  rigpose.py sprites ATLAS [--match TEXT] [--out FILE.png]           every sprite of an atlas folder, labelled
  rigpose.py frame RIG CLIP TIME [--out FILE.svg]                     one posed frame as SVG

Sources are read the way the build reads them: `content/art/<atlas>/*.svg`, the sprites of `*.recipe.py` family
recipes (`sprites()`), rig JSON files and `rigs()` recipes in `content/art/rigs/`."""
import argparse
import importlib.util
import json
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ART = ROOT / "content" / "art"
RIGS = "rigs"


def _recipe(path, function):
    shared = str(ART / "shared")
    if shared not in sys.path:
        sys.path.insert(0, shared)
    spec = importlib.util.spec_from_file_location("preview_" + path.stem.replace(".", "_"), path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    result = getattr(module, function)()
    return list(result.items() if isinstance(result, dict) else result)


def load_sprites(atlas=None):
    sprites = {}
    for folder in sorted(p for p in ART.iterdir() if p.is_dir() and p.name not in (RIGS, "shared")):
        if atlas and folder.name != atlas:
            continue
        for svg in sorted(folder.glob("*.svg")):
            sprites[svg.stem] = svg.read_text()
        for recipe in sorted(folder.glob("*.recipe.py")):
            sprites.update(_recipe(recipe, "sprites"))
    return sprites


def load_rigs():
    rigs = {}
    folder = ART / RIGS
    for path in sorted(folder.glob("*.json")):
        rigs[path.stem] = json.loads(path.read_text())
    for recipe in sorted(folder.glob("*.recipe.py")):
        rigs.update(_recipe(recipe, "rigs"))
    return rigs


# --- sprites as reusable SVG definitions ---------------------------------------------------------------------

class SpriteBook:
    """Holds each sprite once in <defs>, positioned so that its pivot is the origin."""

    def __init__(self, sprites):
        self.sprites = sprites
        self.used = {}

    def size(self, name):
        root = ET.fromstring(self.sprites[name])
        return float(root.get("width")), float(root.get("height"))

    def ref(self, name):
        if name not in self.used:
            self.used[name] = f'<g id="spr-{name}">{nested(self.sprites[name])}</g>'
        return f"#spr-{name}"

    def tint(self, colour):
        """A filter attribute multiplying a sprite by a slot colour (rrggbbaa), as the renderer tints it."""
        colour = colour.lower()
        if colour == "ffffffff":
            return ""
        r, g, b, a = (int(colour[i:i + 2], 16) / 255 for i in (0, 2, 4, 6))
        key = f"tint-{colour}"
        if key not in self.used:
            self.used[key] = (f'<filter id="{key}"><feColorMatrix type="matrix" values="{r:.3f} 0 0 0 0 0 {g:.3f} 0 0 0 '
                              f'0 0 {b:.3f} 0 0 0 0 0 {a:.3f} 0"/></filter>')
        return f' filter="url(#{key})"'

    def defs(self):
        return "<defs>" + "".join(self.used.values()) + "</defs>"


# --- posing (shared with the recipes that compose figures) ------------------------------------------------------

sys.path.insert(0, str(ART / "shared"))
from figure_pose import matrix, nested, placed, pose  # noqa: E402


def draw_pose(book, rig, clip, t, view):
    out = []
    for slot, sprite, m in placed(rig, clip, t, view):
        if sprite not in book.sprites:
            raise SystemExit(f"{rig['name']}: slot {slot['name']} shows sprite {sprite} that no source has")
        extra = book.tint(slot.get("color", "ffffffff"))
        if slot.get("blend", "normal") == "additive":
            extra += ' style="mix-blend-mode:screen"'
        out.append(f'<use href="{book.ref(sprite)}" transform="{matrix(m)}"{extra}/>')
    return "".join(out)


def _bounds(book, rig):
    """A generous frame around the setup pose."""
    world, shown = pose(rig, None, 0)
    xs, ys = [], []
    for slot in rig["slots"]:
        name = shown[slot["name"]]
        att = rig["attachments"].get(slot["name"], {}).get(name) if name else None
        if not att:
            continue
        w, h = book.size(att["sprite"])
        m = world[slot["bone"]]
        xs += [m[4] - w * 0.75, m[4] + w * 0.75]
        ys += [m[5] - h * 0.6, m[5] + h * 0.6]
    if not xs:
        return -50, -10, 50, 110
    return min(xs), min(ys), max(xs), max(ys)


def clips_sheet(book, layers, clips, frames, cell_scale=1.0):
    """Rows of frames, one row per clip; `layers` are rigs drawn in order with the same clip (body, weapon...)."""
    rig = layers[0]
    boxes = [_bounds(book, layer) for layer in layers]
    x0, y0 = min(b[0] for b in boxes), min(b[1] for b in boxes)
    x1, y1 = max(b[2] for b in boxes), max(b[3] for b in boxes)
    y0 = min(y0, 0)
    pad = 20
    cw, ch = (x1 - x0) * cell_scale + 2 * pad, (y1 - y0) * cell_scale + 2 * pad + 18
    rows = []
    for r, clip in enumerate(clips):
        anim = rig["animations"][clip]
        duration = anim["duration"]
        events = anim.get("events", [])
        for i in range(frames):
            t = duration * i / (frames - 1) if frames > 1 else 0
            ox, oy = i * cw, r * ch
            view = (cell_scale, 0, 0, -cell_scale, ox + pad - x0 * cell_scale, oy + 18 + pad + y1 * cell_scale)
            ground = oy + 18 + pad + y1 * cell_scale
            mark = "".join(f" [{e[1]}]" for e in events if abs(e[0] - t) <= duration / (2 * (frames - 1) or 1))
            rows.append(f'<rect x="{ox + 1}" y="{oy + 1}" width="{cw - 2}" height="{ch - 2}" rx="6" fill="#d8cfc0"/>')
            rows.append(f'<path d="M{ox + 4},{ground:.1f}H{ox + cw - 4}" stroke="#8a7a68" stroke-width="1"/>')
            rows.extend(draw_pose(book, layer, clip, t, view) for layer in layers)
            rows.append(f'<text x="{ox + 6}" y="{oy + 14}" font-size="11" font-family="sans-serif" fill="#222">'
                        f'{clip} {t:.2f}s{mark}</text>')
    width, height = cw * frames, ch * len(clips)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:.0f}" height="{height:.0f}">'
            f'<rect width="100%" height="100%" fill="#f4efe6"/>{book.defs()}{"".join(rows)}</svg>')


def sprites_sheet(book, names, columns=8, cell=None):
    sizes = {n: book.size(n) for n in names}
    cw = cell or max(80.0, min(320.0, max(w for w, _ in sizes.values()) + 16))
    ch = cw + 16
    cells = []
    for i, name in enumerate(names):
        w, h = sizes[name]
        k = min(1.0, (cw - 12) / w, (ch - 28) / h)
        ox, oy = (i % columns) * cw, (i // columns) * ch
        root = ET.fromstring(book.sprites[name])
        px, py = (float(v) for v in (root.get("data-pivot") or "0.5,0.5").split(","))
        cx, cy = ox + cw / 2 - (0.5 - px) * w * k, oy + 6 + (ch - 28) / 2 - (py - 0.5) * h * k
        cells.append(f'<rect x="{ox + 1}" y="{oy + 1}" width="{cw - 2}" height="{ch - 2}" rx="6" fill="#cfc6b8"/>')
        cells.append(f'<use href="{book.ref(name)}" transform="translate({cx:.2f} {cy:.2f}) scale({k:.3f})"/>')
        cells.append(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="1.5" fill="#e0206a"/>')
        cells.append(f'<text x="{ox + 4}" y="{oy + ch - 6}" font-size="10" font-family="sans-serif" fill="#222">'
                     f'{name} {w:.0f}x{h:.0f}</text>')
    rows = (len(names) + columns - 1) // columns
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{cw * columns:.0f}" height="{ch * rows:.0f}">'
            f'<rect width="100%" height="100%" fill="#f4efe6"/>{book.defs()}{"".join(cells)}</svg>')


def rasterise(svg_text, out, zoom=1.0):
    out = Path(out)
    out.parent.mkdir(parents=True, exist_ok=True)
    if out.suffix == ".svg":
        out.write_text(svg_text)
        return
    subprocess.run(["rsvg-convert", "-z", str(zoom), "-o", str(out)], input=svg_text.encode(), check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=["clips", "sprites", "frame"])
    parser.add_argument("target")
    parser.add_argument("rest", nargs="*")
    parser.add_argument("--clip", action="append")
    parser.add_argument("--frames", type=int, default=10)
    parser.add_argument("--match", default="")
    parser.add_argument("--columns", type=int, default=8)
    parser.add_argument("--cell", type=float)
    parser.add_argument("--zoom", type=float, default=1.0)
    parser.add_argument("--layers", help="rigs drawn with the target, in order, e.g. hero_2_back,hero_weapon,"
                                         "hero_2,hero_shield (the target must be among them)")
    parser.add_argument("--out")
    args = parser.parse_args()
    if args.mode == "sprites":
        book = SpriteBook(load_sprites(args.target))
        names = [n for n in book.sprites if args.match in n]
        svg = sprites_sheet(book, names, args.columns, args.cell)
    else:
        book = SpriteBook(load_sprites())
        rigs = load_rigs()
        if args.target not in rigs:
            raise SystemExit(f"no rig {args.target}; rigs: {', '.join(sorted(rigs))}")
        rig = rigs[args.target]
        if args.mode == "clips":
            clips = args.clip or list(rig["animations"])
            layers = [rigs[n] for n in args.layers.split(",")] if args.layers else [rig]
            svg = clips_sheet(book, layers, clips, args.frames)
        else:
            clip, t = args.rest[0], float(args.rest[1])
            body = draw_pose(book, rig, clip, t, (1, 0, 0, -1, 200, 300))
            svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="400" height="360">{book.defs()}{body}</svg>'
    rasterise(svg, args.out or f"/tmp/{args.target}_{args.mode}.png", args.zoom)


if __name__ == "__main__":
    main()
