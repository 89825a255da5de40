"""Rigs for the slimes (enemy_slime_<colour>, enemy_slime_king_<colour> and the side-view bog slime): one slot
that steps through the slime's drawn frames, so the same clips play wherever a skeleton is expected."""
import importlib.util
from pathlib import Path

from figure_rig import Rig

FPS = 12.0
LOOPS = {"idle", "hop"}


def _slime_recipe():
    path = Path(__file__).resolve().parents[1] / "monsters" / "slimes.recipe.py"
    spec = importlib.util.spec_from_file_location("slime_frames", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def _rig(name, prefix, frames):
    rig = Rig(name)
    rig.bone("root")
    rig.bone("body", "root")
    rig.slot("body", "body", f"{prefix}_idle_0")
    for clip, keys in frames.CLIPS.items():
        for i in range(len(keys)):
            rig.attach("body", f"{prefix}_{clip}_{i}", f"{prefix}_{clip}_{i}")
    for clip, keys in frames.CLIPS.items():
        steps = [[round(i / FPS, 3), f"{prefix}_{clip}_{i}"] for i in range(len(keys))]
        duration = round(len(keys) / FPS, 3)
        events = [(0.6, "hit")] if clip == "atk" else ()
        names = [clip] + (["atk_1"] if clip == "atk" else []) + (["move"] if clip == "hop" else [])
        for clip_name in names:
            rig.clip(clip_name, duration, [(0, {}), (1, {})], events=events, slots={"body": {"attachment": steps}})
    return rig.to_json()


def rigs():
    frames = _slime_recipe()
    looks = [(f"enemy_{prefix}", prefix) for colour in frames.SLIMES
             for prefix in (f"slime_{colour}", f"slime_king_{colour}")]
    looks += [(f"enemy_{image}", f"slime_{colour}") for image, colour in frames.SIDE_VIEW.items()]
    return {name: _rig(name, prefix, frames) for name, prefix in looks}
