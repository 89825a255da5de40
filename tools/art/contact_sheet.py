#!/usr/bin/env python3
"""Writes a labelled contact sheet of sprites, to look at a whole family at once.

usage: contact_sheet.py SOURCE OUT.png [--cell 160] [--columns 8] [--only PREFIX] [--background #3a2c4a]
                        [--stretch 2.5]

SOURCE is an atlas description (build/content/atlas/<atlas>.json), a folder of SVG sources, a single recipe
(content/art/<atlas>/<family>.recipe.py), or a folder of PNG files. Each sprite is shown at its built size, or
shrunk to fit the cell, over a background, with its name and size below. With --stretch (atlas sources only),
each sliced sprite is also shown nine-sliced to that many times its width, to check that its slices hold."""
import argparse
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True

from artlib import recipes  # noqa: E402
from artlib.errors import ArtError  # noqa: E402
from artlib.image import Image  # noqa: E402
from artlib.raster import RasterCache  # noqa: E402
from artlib.svg_source import SvgSource  # noqa: E402

SCALE = 2


def _png_of(image, path):
    path.write_bytes(image.png_bytes())


def _scale_nearest(image, width, height):
    out = Image(width, height)
    for y in range(height):
        sy = min(image.height - 1, y * image.height // height)
        row = image.row(sy)
        out.set_row(y, 0, b"".join(row[(x * image.width // width) * 4:(x * image.width // width) * 4 + 4]
                                    for x in range(width)))
    return out


def nine_slice(image, border, width, height):
    """The sprite stretched to width x height pixels the way the renderer slices it: corners kept, edges and
    middle stretched."""
    left, bottom, right, top = [round(b * SCALE) for b in border]
    xs = [(0, left, left), (left, image.width - right, width - left - right), (image.width - right, image.width, right)]
    ys = [(0, top, top), (top, image.height - bottom, height - top - bottom),
          (image.height - bottom, image.height, bottom)]
    out = Image(width, height)
    oy = 0
    for y0, y1, h in ys:
        ox = 0
        for x0, x1, w in xs:
            if w > 0 and h > 0 and x1 > x0 and y1 > y0:
                out.blit(_scale_nearest(image.crop(x0, y0, x1 - x0, y1 - y0), w, h), ox, oy)
            ox += w
        oy += h
    return out


def _from_atlas(json_path, work, stretch=None):
    document = json.loads(Path(json_path).read_text())
    page = Path(json_path).with_name(document["image"])
    raw = subprocess.run(["convert", str(page), "-depth", "8", "rgba:-"], capture_output=True, check=True).stdout
    width, height = document["size"]
    atlas = Image(width, height, raw)
    tiles = []
    for name, entry in sorted(document["sprites"].items()):
        x, y, w, h = entry["rect"]
        path = work / f"{name}.png"
        sprite = atlas.crop(x, y, w, h)
        _png_of(sprite, path)
        tiles.append((name, path, w, h))
        if stretch and entry.get("border"):
            wide, tall = round(w * stretch), round(h * max(1.0, stretch / 2))
            path = work / f"{name}_stretched.png"
            _png_of(nine_slice(sprite, entry["border"], wide, tall), path)
            tiles.append((name + " sliced", path, wide, tall))
    return tiles


def _from_sources(sources, work):
    cache = RasterCache(str(work / "raster"), SCALE)
    images = cache.images(sources)
    tiles = []
    for source in sources:
        image = images[source.name]
        path = work / f"{source.name}.png"
        _png_of(image, path)
        tiles.append((source.name, path, image.width, image.height))
    return tiles


def collect(source, work, stretch=None):
    source = Path(source)
    if source.suffix == ".json":
        return _from_atlas(source, work, stretch)
    if source.name.endswith(".recipe.py"):
        art_root = source.parent.parent
        pairs = recipes.run(source, art_root, "sprites")
        return _from_sources([SvgSource(n, t, f"{source} ({n})") for n, t in pairs], work)
    if source.is_dir():
        svgs = sorted(source.glob("*.svg"))
        if svgs:
            return _from_sources([SvgSource(p.stem, p.read_text(), str(p)) for p in svgs], work)
        pngs = sorted(source.glob("*.png"))
        return [(p.stem, p, *map(int, subprocess.run(["identify", "-format", "%w %h", str(p)], capture_output=True,
                                                     text=True, check=True).stdout.split())) for p in pngs]
    raise ArtError(f"{source}: not an atlas description, recipe or folder")


def make_sheet(tiles, out, cell, columns, background):
    if not tiles:
        raise ArtError("nothing to show")
    args = ["montage", "-background", background, "-fill", "#f4ead8", "-pointsize", "11",
            "-geometry", f"{cell}x{cell}>+6+6", "-tile", f"{min(columns, len(tiles))}x"]
    for name, path, w, h in tiles:
        args += ["-label", f"{name}\\n{w // SCALE}x{h // SCALE}", str(path)]
    args.append(str(out))
    subprocess.run(args, check=True)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source")
    parser.add_argument("out")
    parser.add_argument("--cell", type=int, default=160, help="largest tile side in pixels")
    parser.add_argument("--columns", type=int, default=8)
    parser.add_argument("--only", default="", help="show only sprites whose name starts with this")
    parser.add_argument("--background", default="#3a2c4a")
    parser.add_argument("--stretch", type=float, help="also show sliced sprites nine-sliced this many times wider")
    args = parser.parse_args(argv)
    with tempfile.TemporaryDirectory(prefix="contact_") as work:
        try:
            tiles = [t for t in collect(args.source, Path(work), args.stretch) if t[0].startswith(args.only)]
            make_sheet(tiles, args.out, args.cell, args.columns, args.background)
        except ArtError as error:
            print(f"contact sheet: error: {error}", file=sys.stderr)
            return 1
    print(f"contact sheet: {len(tiles)} sprites -> {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
