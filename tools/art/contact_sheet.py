#!/usr/bin/env python3
"""Writes a labelled contact sheet of sprites, to look at a whole family at once.

usage: contact_sheet.py SOURCE OUT.png [--cell 160] [--columns 8] [--only PREFIX] [--background #3a2c4a]

SOURCE is an atlas description (build/content/atlas/<atlas>.json), a folder of SVG sources, a single recipe
(content/art/<atlas>/<family>.recipe.py), or a folder of PNG files. Each sprite is shown at its built size, or
shrunk to fit the cell, over a background, with its name and size below."""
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


def _from_atlas(json_path, work):
    document = json.loads(Path(json_path).read_text())
    page = Path(json_path).with_name(document["image"])
    raw = subprocess.run(["convert", str(page), "-depth", "8", "rgba:-"], capture_output=True, check=True).stdout
    width, height = document["size"]
    atlas = Image(width, height, raw)
    tiles = []
    for name, entry in sorted(document["sprites"].items()):
        x, y, w, h = entry["rect"]
        path = work / f"{name}.png"
        _png_of(atlas.crop(x, y, w, h), path)
        tiles.append((name, path, w, h))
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


def collect(source, work):
    source = Path(source)
    if source.suffix == ".json":
        return _from_atlas(source, work)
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
    args = parser.parse_args(argv)
    with tempfile.TemporaryDirectory(prefix="contact_") as work:
        try:
            tiles = [t for t in collect(args.source, Path(work)) if t[0].startswith(args.only)]
            make_sheet(tiles, args.out, args.cell, args.columns, args.background)
        except ArtError as error:
            print(f"contact sheet: error: {error}", file=sys.stderr)
            return 1
    print(f"contact sheet: {len(tiles)} sprites -> {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
