"""The tutorial's pointing hand: a gloved fist with the index finger reaching down, its tip at the bottom middle of
the picture so the game can set it on the edge of what it points at."""
from style import BRASS, BRASS_DARK, INK, SKIN, path, rect, shine
from svg import Canvas

GLOVE_SHADE = "#e8b88a"


def hand():
    c = Canvas(72, 84)
    finger = "M29,44 L29,74 Q29,82 36.5,82 Q44,82 44,74 L44,44 Z"
    fist = "M14,22 Q14,10 26,10 L50,10 Q60,10 60,22 L60,40 Q60,54 46,54 L26,54 Q14,54 14,40 Z"
    thumb = "M14,30 Q4,32 6,42 Q8,50 20,48 Z"
    c.add(path(fist, GLOVE_SHADE, stroke=INK, width=3),
          path(fist, SKIN, transform="translate(1.5 -1.5) scale(0.96)"),
          path(thumb, SKIN, stroke=INK, width=3),
          path(finger, SKIN, stroke=INK, width=3),
          # The curled fingers' knuckles.
          path("M44,30 Q50,34 58,30", stroke=INK, width=2.2),
          path("M44,42 Q50,46 58,42", stroke=INK, width=2.2),
          path("M29,24 L29,44", stroke=INK, width=2.2),
          shine("M33,50 L33,70", width=2.4),
          shine("M20,18 Q24,14 32,14", width=2.4),
          # The cuff.
          rect(16, 2, 42, 10, BRASS, rx=4),
          path("M18,9 L56,9", stroke=BRASS_DARK, width=2))
    return c.svg()


def sprites():
    return {"tutorial_hand": hand()}
