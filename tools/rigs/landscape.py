#!/usr/bin/python3
"""Stacks a theme's landscape layers as the side view shows them, twice across to show the seam, for review.

  landscape.py THEME [THEME...] [--out FILE.png]"""
import argparse
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from rigpose import SpriteBook, load_sprites  # noqa: E402

GROUND = 431 * 0.8


def scene(book, theme, top):
    clip = f"clip-{theme}"
    parts = [f'<clipPath id="{clip}"><rect x="0" y="{top}" width="1280" height="{GROUND + 100}"/></clipPath>'
             f'<g clip-path="url(#{clip})">',
             f'<use href="{book.ref(theme + "_sky")}" transform="translate(640 {top + GROUND}) scale(160 1)"/>']
    for layer, y in (("clouds", top + 150), ("far", top + GROUND), ("mid", top + GROUND), ("ground", top + GROUND),
                     ("near", top + GROUND + 100)):
        for x in (320, 960):
            parts.append(f'<use href="{book.ref(f"{theme}_{layer}")}" transform="translate({x} {y})"/>')
    parts.append("</g>")
    parts.append(f'<path d="M640,{top}V{top + GROUND + 100}" stroke="#e0206a" stroke-width="1" stroke-dasharray="4 4"/>')
    parts.append(f'<text x="8" y="{top + 20}" font-family="sans-serif" font-size="16" fill="#fff">{theme}</text>')
    return "".join(parts)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("themes", nargs="+")
    parser.add_argument("--out", default="/tmp/landscapes.png")
    args = parser.parse_args()
    book = SpriteBook(load_sprites("places"))
    h = GROUND + 100
    body = "".join(scene(book, t, i * h) for i, t in enumerate(args.themes))
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="{h * len(args.themes):.0f}">'
           f'{book.defs()}{body}</svg>')
    subprocess.run(["rsvg-convert", "-z", "0.6", "-o", args.out], input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
