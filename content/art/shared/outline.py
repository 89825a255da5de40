"""A picture and its outline: the outline is the picture's silhouette grown by a few units, minus the picture,
in white, so that screens can tint it with a grade's colour and draw it around the picture."""
from style import group
from svg import Canvas, fmt

WIDTH = 3


def outline_filter(c, width=WIDTH):
    def make(ident):
        return (f'<filter id="{ident}" filterUnits="userSpaceOnUse" x="0" y="0" width="{fmt(c.width)}" '
                f'height="{fmt(c.height)}"><feMorphology in="SourceAlpha" operator="dilate" radius="{width}" '
                f'result="grown"/><feFlood flood-color="#ffffff"/><feComposite in2="grown" operator="in" '
                f'result="rim"/><feComposite in="rim" in2="SourceAlpha" operator="out"/></filter>')
    return c.define(("outline", width), make)


def pair(width, height, draw, pivot=None):
    """(picture, outline) for `draw(canvas)`, which returns the markup; the outline's canvas is `plain`, so
    drawings leave out soft glows that would swell it."""
    picture = Canvas(width, height, pivot=pivot)
    picture.add(draw(picture))
    rim = Canvas(width, height, pivot=pivot)
    rim.plain = True
    rim.add(group(draw(rim), filter=f"url(#{outline_filter(rim)})"))
    return picture.svg(), rim.svg()
