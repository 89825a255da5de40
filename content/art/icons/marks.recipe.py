"""Names the tables and screens use for shared pictures: the grade frames under the grade table's name, the
empty-slot and missing-currency pictures, and the damage dungeon's twenty ranks (five metals, one to four stars
each, lowest first)."""
import importlib.util
import pathlib

from colour import dark
from style import WHITE, circle, group, inked, rect, shine, star_points
from svg import Canvas

STAR_SPOTS = {1: [(0, 0)], 2: [(-6, 0), (6, 0)], 3: [(0, -6), (-6.5, 5), (6.5, 5)],
              4: [(-6, -5.5), (6, -5.5), (-6, 5.5), (6, 5.5)]}
RANK_METALS = [("#b0703a", "#e8a870"), ("#a0a8b8", "#eef2f8"), ("#e0a020", "#ffe070"), ("#50c0c8", "#c8fcff"),
               ("#b050f0", "#f0c8ff")]


def _grade_frames():
    here = pathlib.Path(__file__).with_name("grades.recipe.py")
    module_spec = importlib.util.spec_from_file_location("grade_frames", here)
    module = importlib.util.module_from_spec(module_spec)
    module_spec.loader.exec_module(module)
    return module.sprites()


def empty_slot():
    c = Canvas(64, 64)
    c.add(rect(10, 10, 44, 44, "none", rx=8, stroke=WHITE, width=2.5, opacity=0.18, stroke_dasharray="6 5"))
    return c.svg()


def nothing():
    return Canvas(4, 4).svg()


def rank(index):
    """Rank `index` from 0: the metal every four ranks, then one to four stars on it."""
    base, lit = RANK_METALS[index // 4]
    stars = index % 4 + 1
    c = Canvas(64, 64)
    body = (inked("M-10,-30H10L6,-14H-6Z", "#3a6ae8" if index < 12 else "#e8453c", width=2.2)
            + inked(star_points(0, 4, 24, 17, points=12), base, width=2.6)
            + circle(0, 4, 15, lit, width=2.2) + circle(0, 4, 15, "none", stroke=dark(base, 0.2), width=1.4)
            + shine("M-10,-4Q-6,-10 0,-11", width=2.2))
    for x, y in STAR_SPOTS[stars]:
        body += inked(star_points(x, y + 4, 6, 2.8), "#ffe478" if index // 4 != 2 else WHITE, width=1.6)
    c.add(group(body, transform="translate(32 32)"))
    return c.svg()


def sprites():
    frames = _grade_frames()
    out = {f"item_box_line_{g}": frames[f"frame_grade_{g}"] for g in range(1, 11)}
    out["null"] = empty_slot()
    out["none"] = nothing()
    for i in range(20):
        out[f"rank_{i + 1}"] = rank(i)
    return out
