"""Runs family recipes: Python files that turn shared pieces and palettes into many sources.

A recipe `content/art/<atlas>/<family>.recipe.py` defines `sprites()`, returning a dict or a list of
(name, svg_text) pairs. A recipe in `content/art/rigs/` defines `rigs()`, returning a dict of rig name to the rig
as a dict. Recipes may import the modules in `content/art/shared/`."""
import importlib.util
import sys
from pathlib import Path

from .errors import ArtError

SHARED_FOLDER = "shared"


def _load(path, art_root):
    shared = str(Path(art_root) / SHARED_FOLDER)
    if shared not in sys.path:
        sys.path.insert(0, shared)
    module_name = "recipe_" + "_".join(path.relative_to(art_root).with_suffix("").with_suffix("").parts)
    module_spec = importlib.util.spec_from_file_location(module_name, path)
    module = importlib.util.module_from_spec(module_spec)
    try:
        module_spec.loader.exec_module(module)
    except Exception as error:
        raise ArtError(f"{path}: recipe failed to load: {type(error).__name__}: {error}") from None
    return module


def _pairs(result, path):
    items = result.items() if isinstance(result, dict) else result
    try:
        return [(str(name), value) for name, value in items]
    except (TypeError, ValueError):
        raise ArtError(f"{path}: recipe must return a dict or (name, value) pairs") from None


def run(path, art_root, function):
    """Calls `function` of the recipe at `path` and returns its (name, value) pairs in a stable order."""
    module = _load(Path(path), Path(art_root))
    entry = getattr(module, function, None)
    if entry is None:
        raise ArtError(f"{path}: recipe defines no {function}()")
    try:
        pairs = _pairs(entry(), path)
    except ArtError:
        raise
    except Exception as error:
        raise ArtError(f"{path}: {function}() failed: {type(error).__name__}: {error}") from None
    seen = set()
    for name, _ in pairs:
        if name in seen:
            raise ArtError(f"{path}: recipe makes '{name}' twice")
        seen.add(name)
    return pairs
