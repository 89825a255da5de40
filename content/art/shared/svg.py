"""A small SVG writer for the art recipes: a canvas that collects gradients once and wraps the drawing in a root
element with the pivot and nine-slice border the build reads."""


def fmt(value):
    """Numbers written short and stable: 12 not 12.0, 3.14 not 3.1400000001."""
    if isinstance(value, float):
        text = f"{value:.2f}".rstrip("0").rstrip(".")
        return "0" if text in ("-0", "") else text
    return str(value)


def attrs(**values):
    """Keyword attributes; a trailing underscore is dropped and other underscores become dashes."""
    parts = []
    for key, value in values.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{fmt(value)}"')
    return " ".join(parts)


def tag(name, **values):
    return f"<{name} {attrs(**values)}/>"


def group(body, transform=None, **values):
    head = attrs(transform=transform, **values)
    return f"<g {head}>{body}</g>" if head else f"<g>{body}</g>"


class Canvas:
    """One sprite: width and height in interface units, and the drawing in that space."""

    def __init__(self, width, height, pivot=None, border=None):
        self.width, self.height = width, height
        self.pivot, self.border = pivot, border
        self._defs = {}
        self._body = []

    def add(self, *parts):
        for part in parts:
            self._body.append(part)
        return self

    def define(self, key, make):
        """Registers a definition once per canvas; `make(id)` returns its markup. Returns the id."""
        if key not in self._defs:
            ident = f"d{len(self._defs)}"
            self._defs[key] = (ident, make(ident))
        return self._defs[key][0]

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A gradient over the shape's box; stops are (offset, colour[, opacity]). Returns a fill value."""
        key = ("lin", tuple(stops), x1, y1, x2, y2)

        def make(ident):
            return (f'<linearGradient id="{ident}" {attrs(x1=x1, y1=y1, x2=x2, y2=y2)}>'
                    + "".join(_stop(s) for s in stops) + "</linearGradient>")
        return f"url(#{self.define(key, make)})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        key = ("rad", tuple(stops), cx, cy, r, fx, fy)

        def make(ident):
            return (f'<radialGradient id="{ident}" {attrs(cx=cx, cy=cy, r=r, fx=fx, fy=fy)}>'
                    + "".join(_stop(s) for s in stops) + "</radialGradient>")
        return f"url(#{self.define(key, make)})"

    def clip(self, shape_markup):
        def make(ident):
            return f'<clipPath id="{ident}">{shape_markup}</clipPath>'
        return f"url(#{self.define(('clip', shape_markup), make)})"

    def svg(self):
        extra = {}
        if self.pivot is not None:
            extra["data-pivot"] = ",".join(fmt(v) for v in self.pivot)
        if self.border is not None:
            extra["data-border"] = ",".join(fmt(v) for v in self.border)
        head = " ".join(f'{k}="{v}"' for k, v in extra.items())
        defs = "".join(markup for _, markup in self._defs.values())
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(self.width)}" height="{fmt(self.height)}" '
                f'viewBox="0 0 {fmt(self.width)} {fmt(self.height)}" {head} stroke-linejoin="round" '
                f'stroke-linecap="round">\n'
                + (f"<defs>{defs}</defs>\n" if defs else "")
                + "\n".join(self._body) + "\n</svg>\n")


def _stop(stop):
    offset, colour = stop[0], stop[1]
    opacity = stop[2] if len(stop) > 2 else None
    return f'<stop {attrs(offset=offset, stop_color=colour, stop_opacity=opacity)}/>'
