"""Reads what the build needs from an SVG source's root element: size, pivot and nine-slice border."""
import re
import xml.etree.ElementTree as ET

from .errors import ArtError

UNIT_SUFFIX = re.compile(r"^\s*([0-9.]+)\s*(px)?\s*$")


def _number(text, what, origin):
    match = UNIT_SUFFIX.match(text or "")
    if not match:
        raise ArtError(f"{origin}: {what} must be a plain number of interface units, got {text!r}")
    return float(match.group(1))


def _numbers(text, count, what, origin):
    parts = [p for p in re.split(r"[\s,]+", text.strip()) if p]
    try:
        values = [float(p) for p in parts]
    except ValueError:
        values = []
    if len(values) != count:
        raise ArtError(f"{origin}: {what} needs {count} numbers, got {text!r}")
    return values


class SvgSource:
    """One sprite's source text with its root attributes read and checked."""

    def __init__(self, name, text, origin):
        self.name = name
        self.text = text
        self.origin = origin
        try:
            root = ET.fromstring(text)
        except ET.ParseError as error:
            raise ArtError(f"{origin}: not well-formed SVG ({error})") from None
        if not root.tag.endswith("svg"):
            raise ArtError(f"{origin}: root element is <{root.tag}>, not <svg>")
        if root.get("width") is None and root.get("viewBox") is not None:
            _, _, self.width, self.height = _numbers(root.get("viewBox"), 4, "viewBox", origin)
        else:
            self.width = _number(root.get("width"), "width", origin)
            self.height = _number(root.get("height"), "height", origin)
        if self.width <= 0 or self.height <= 0:
            raise ArtError(f"{origin}: size {self.width} x {self.height} is empty")
        pivot = root.get("data-pivot")
        self.pivot = _numbers(pivot, 2, "data-pivot", origin) if pivot else [0.5, 0.5]
        border = root.get("data-border")
        self.border = _numbers(border, 4, "data-border", origin) if border else None
        if self.border:
            left, bottom, right, top = self.border
            if min(self.border) < 0 or left + right > self.width or bottom + top > self.height:
                raise ArtError(f"{origin}: data-border {border!r} does not fit inside {self.width} x {self.height}")

    def pixel_size(self, scale):
        return max(1, round(self.width * scale)), max(1, round(self.height * scale))
