#!/usr/bin/env python3
"""Builds the game's pictures: content/art/ -> build/content/atlas/, skeleton/ and map/.

usage: build_art.py ART_SOURCES CONTENT_OUT [--cache DIR] [--workers N]

Every SVG (written by hand or made by a family recipe) is rasterised at 2 px per interface unit, cached by its text,
and packed into its folder's atlas. Rigs are checked against the sprites and copied. When CONTENT_OUT/names.json
exists, every sprite, skeleton and map it lists must have an asset. See README.md."""
import argparse
import hashlib
import json
import os
import sys
from pathlib import Path

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # recipes and shared pieces live in the source tree

from artlib import names, packer, recipes, rigs  # noqa: E402
from artlib.errors import ArtError  # noqa: E402
from artlib.image import Image  # noqa: E402
from artlib.raster import DEFAULT_WORKERS, RasterCache  # noqa: E402
from artlib.svg_source import SvgSource  # noqa: E402

SCALE = 2
MAX_PAGE = 2048
PADDING = 2
PACK_FORMAT_VERSION = "1"
NOT_ATLASES = {recipes.SHARED_FOLDER, "rigs", "maps"}
RECIPE_SUFFIX = ".recipe.py"


def atlas_folders(art_root):
    if not art_root.is_dir():
        return []
    return sorted(p for p in art_root.iterdir()
                  if p.is_dir() and p.name not in NOT_ATLASES and not p.name.startswith((".", "_")))


def collect_sources(art_root):
    """Returns {atlas: [SvgSource]}, with sprite names checked to be unique across all atlases."""
    by_atlas, owner = {}, {}
    for folder in atlas_folders(art_root):
        found = []
        for path in sorted(folder.glob("*.svg")):
            found.append((path.stem, path.read_text(encoding="utf-8"), str(path)))
        for path in sorted(folder.glob("*" + RECIPE_SUFFIX)):
            for name, text in recipes.run(path, art_root, "sprites"):
                found.append((name, text, f"{path} ({name})"))
        sources = []
        for name, text, origin in found:
            if name in owner:
                raise ArtError(f"sprite '{name}' is made twice: by {owner[name]} and by {origin}")
            owner[name] = origin
            sources.append(SvgSource(name, text, origin))
        if sources:
            by_atlas[folder.name] = sorted(sources, key=lambda s: s.name)
    return by_atlas


def tool_hash():
    """The art tools' own code: a change to the packer or the writer repacks every atlas."""
    digest = hashlib.sha256()
    here = Path(__file__).resolve().parent
    for path in sorted([here / "build_art.py"] + list((here / "artlib").glob("*.py"))):
        digest.update(path.read_bytes())
    return digest.hexdigest()


def atlas_key(atlas, sources, cache):
    parts = [PACK_FORMAT_VERSION, tool_hash(), atlas, str(SCALE), str(MAX_PAGE), str(PADDING)]
    for source in sources:
        parts.append(f"{source.name}:{cache.key(source)}:{source.pivot}:{source.border}")
    return hashlib.sha256("\n".join(parts).encode("utf-8")).hexdigest()


def write_if_changed(path, data):
    if isinstance(data, str):
        data = data.encode("utf-8")
    if path.exists() and path.read_bytes() == data:
        return
    temporary = path.with_name(path.name + ".tmp")
    temporary.write_bytes(data)
    os.replace(temporary, path)


def pack_atlas(atlas, sources, images):
    """Returns [(page_name, png_bytes, json_text)] for one atlas."""
    by_name = {s.name: s for s in sources}
    try:
        pages = packer.pack([(s.name, images[s.name].width, images[s.name].height) for s in sources],
                            MAX_PAGE, PADDING)
    except ValueError as error:
        raise ArtError(f"atlas '{atlas}': {error}") from None
    result = []
    for index, ((width, height), placements) in enumerate(pages, start=1):
        page_name = atlas if len(pages) == 1 else f"{atlas}_{index}"
        page = Image(width, height)
        sprites = {}
        for place in sorted(placements, key=lambda p: p.name):
            source = by_name[place.name]
            page.blit(images[place.name], place.x, place.y)
            entry = {"rect": [place.x, place.y, place.width, place.height], "pivot": source.pivot}
            if source.border:
                page.extrude(place.x, place.y, place.width, place.height, PADDING)
                entry["border"] = source.border
            sprites[place.name] = entry
        document = {"image": page_name + ".png", "scale": SCALE, "size": [width, height], "sprites": sprites}
        result.append((page_name, page.png_bytes(), atlas_json(document)))
    return result


def _tidy(values):
    return [int(v) if float(v).is_integer() else v for v in values]


def atlas_json(document):
    """The atlas description with one sprite per line, so a diff of two builds reads well."""
    lines = []
    for name, entry in sorted(document["sprites"].items()):
        entry = {k: _tidy(v) if k != "rect" else v for k, v in entry.items()}
        lines.append(f" {json.dumps(name)}: {json.dumps(entry, sort_keys=True, separators=(', ', ': '))}")
    head = {k: v for k, v in document.items() if k != "sprites"}
    return (json.dumps(head, separators=(", ", ": "))[:-1] + ', "sprites": {\n' + ",\n".join(lines) + "\n}}\n")


def build_atlases(by_atlas, cache, out_root, state):
    atlas_dir = out_root / "atlas"
    atlas_dir.mkdir(parents=True, exist_ok=True)
    all_sources = [s for sources in by_atlas.values() for s in sources]
    images = cache.images(all_sources)
    keep, packed = set(), 0
    previous = state.get("atlases", {})
    state["atlases"] = {}
    for atlas, sources in by_atlas.items():
        key = atlas_key(atlas, sources, cache)
        old = previous.get(atlas)
        if old and old["key"] == key and all((atlas_dir / f).exists() for f in old["files"]):
            files = old["files"]
        else:
            files = []
            for page_name, png, text in pack_atlas(atlas, sources, images):
                write_if_changed(atlas_dir / (page_name + ".png"), png)
                write_if_changed(atlas_dir / (page_name + ".json"), text)
                files += [page_name + ".png", page_name + ".json"]
            packed += 1
        state["atlases"][atlas] = {"key": key, "files": files}
        keep.update(files)
    remove_stale(atlas_dir, keep)
    return packed


def remove_stale(folder, keep):
    for path in folder.iterdir():
        if path.is_file() and path.name not in keep:
            path.unlink()


def collect_json(folder, art_root, function):
    """Returns [(name, document, origin)] from the folder's JSON files and recipes."""
    found = []
    if not folder.is_dir():
        return found
    for path in sorted(folder.glob("*.json")):
        try:
            found.append((path.stem, json.loads(path.read_text(encoding="utf-8")), str(path)))
        except json.JSONDecodeError as error:
            raise ArtError(f"{path}: not valid JSON ({error})") from None
    for path in sorted(folder.glob("*" + RECIPE_SUFFIX)):
        for name, document in recipes.run(path, art_root, function):
            found.append((name, document, f"{path} ({name})"))
    seen = {}
    for name, _, origin in found:
        if name in seen:
            raise ArtError(f"'{name}' is made twice: by {seen[name]} and by {origin}")
        seen[name] = origin
    return found


def build_json_folder(entries, out_folder):
    out_folder.mkdir(parents=True, exist_ok=True)
    keep = set()
    for name, document, _ in entries:
        write_if_changed(out_folder / (name + ".json"), json.dumps(document, indent=1) + "\n")
        keep.add(name + ".json")
    remove_stale(out_folder, keep)


def build(art_root, out_root, cache_dir, workers=DEFAULT_WORKERS):
    art_root, out_root, cache_dir = Path(art_root), Path(out_root), Path(cache_dir)
    cache = RasterCache(str(cache_dir / "raster"), SCALE, workers)
    state_path = cache_dir / "state.json"
    state = json.loads(state_path.read_text()) if state_path.exists() else {}

    by_atlas = collect_sources(art_root)
    sprite_names = {s.name for sources in by_atlas.values() for s in sources}
    rig_entries = collect_json(art_root / "rigs", art_root, "rigs")
    for name, rig, origin in rig_entries:
        rigs.validate(rig, origin, sprite_names)
    map_entries = collect_json(art_root / "maps", art_root, "maps")

    packed = build_atlases(by_atlas, cache, out_root, state)
    build_json_folder(rig_entries, out_root / "skeleton")
    build_json_folder(map_entries, out_root / "map")
    write_if_changed(state_path, json.dumps(state, indent=1, sort_keys=True))
    checked = names.check(str(out_root / "names.json"), sprite_names,
                          {n for n, _, _ in rig_entries}, {n for n, _, _ in map_entries})
    return {"atlases": len(by_atlas), "sprites": len(sprite_names), "drawn": cache.drawn, "packed": packed,
            "rigs": len(rig_entries), "maps": len(map_entries), "names_checked": checked}


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("art_sources")
    parser.add_argument("content_out")
    parser.add_argument("--cache", help="raster cache folder (default: art_cache beside CONTENT_OUT)")
    parser.add_argument("--workers", type=int, default=DEFAULT_WORKERS)
    args = parser.parse_args(argv)
    cache = args.cache or os.path.join(os.path.dirname(os.path.abspath(args.content_out)), "art_cache")
    try:
        summary = build(args.art_sources, args.content_out, cache, args.workers)
    except ArtError as error:
        print(f"art: error: {error}", file=sys.stderr)
        return 1
    note = "" if summary["names_checked"] else " (no names.json yet: name check skipped)"
    print(f"art: {summary['sprites']} sprites in {summary['atlases']} atlases, {summary['drawn']} redrawn, "
          f"{summary['packed']} atlases repacked, {summary['rigs']} rigs, {summary['maps']} maps{note}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
