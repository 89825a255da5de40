"""Rasterises SVG sources, keeping each result in a cache keyed by the source text, so only what changed is redrawn."""
import hashlib
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

from .errors import ArtError
from .image import Image

RASTER_FORMAT_VERSION = "1"
DEFAULT_WORKERS = 4


def _tool_version():
    try:
        out = subprocess.run(["rsvg-convert", "--version"], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        raise ArtError("rsvg-convert is missing: install librsvg2-bin") from None
    return out.strip()


class RasterCache:
    def __init__(self, folder, scale, workers=DEFAULT_WORKERS):
        self.folder = folder
        self.scale = scale
        self.workers = workers
        self.salt = f"{RASTER_FORMAT_VERSION}|{_tool_version()}|{scale}|"
        self.drawn = 0
        os.makedirs(folder, exist_ok=True)

    def key(self, source):
        width, height = source.pixel_size(self.scale)
        text = f"{self.salt}{width}x{height}|{source.text}"
        return hashlib.sha256(text.encode("utf-8")).hexdigest()

    def _path(self, key):
        return os.path.join(self.folder, key + ".rgba")

    def _draw(self, source, key):
        width, height = source.pixel_size(self.scale)
        render = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-f", "png"],
                                input=source.text.encode("utf-8"), capture_output=True)
        if render.returncode != 0:
            message = render.stderr.decode("utf-8", "replace").strip().splitlines()
            raise ArtError(f"{source.origin}: rsvg-convert failed: {message[-1] if message else render.returncode}")
        raw = subprocess.run(["convert", "png:-", "-depth", "8", "rgba:-"], input=render.stdout, capture_output=True)
        if raw.returncode != 0 or len(raw.stdout) != width * height * 4:
            raise ArtError(f"{source.origin}: could not read back the rasterised image (is imagemagick installed?)")
        temporary = self._path(key) + ".tmp"
        with open(temporary, "wb") as handle:
            handle.write(raw.stdout)
        os.replace(temporary, self._path(key))

    def images(self, sources):
        """Returns {name: Image} for the sources, drawing the ones not in the cache in parallel."""
        keys = {source.name: self.key(source) for source in sources}
        missing = {}  # one drawing per key: sprites with the same text (aliases) share it
        for source in sources:
            key = keys[source.name]
            if key not in missing and not os.path.exists(self._path(key)):
                missing[key] = source
        with ThreadPoolExecutor(max_workers=self.workers) as pool:
            for future in [pool.submit(self._draw, source, key) for key, source in missing.items()]:
                future.result()
        self.drawn += len(missing)
        result = {}
        for source in sources:
            width, height = source.pixel_size(self.scale)
            with open(self._path(keys[source.name]), "rb") as handle:
                result[source.name] = Image(width, height, handle.read())
        return result
