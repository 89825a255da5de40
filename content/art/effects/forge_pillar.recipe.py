"""The column of light that rises from the anvil when a chance forging works: a soft shaft, brightest at its foot,
with a white core and a few motes along it."""
from figure_paint import Sprite, fmt

WIDTH, HEIGHT = 60, 200
MOTES = ((-18, -40, 3), (14, -78, 2.4), (-8, -120, 2.8), (20, -150, 2), (-22, -176, 1.8))


def pillar():
    s = Sprite("fx_pillar", (-WIDTH, -HEIGHT, WIDTH, 10))
    shaft = s.gradient([(0, "#ffffff", 0), (0.35, "#bff8ff", 0.5), (1, "#67f2ff", 0.95)], x2=0, y2=1)
    s.add(f'<path d="M{-WIDTH},0 L{-WIDTH * 0.55},{-HEIGHT} L{WIDTH * 0.55},{-HEIGHT} L{WIDTH},0 Z" '
          f'fill="{shaft}" opacity="0.7"/>')
    core = s.gradient([(0, "#ffffff", 0), (0.5, "#ffffff", 0.6), (1, "#ffffff", 1)], x2=0, y2=1)
    s.add(f'<path d="M{-WIDTH * 0.2},0 L{-WIDTH * 0.1},{-HEIGHT} L{WIDTH * 0.1},{-HEIGHT} L{WIDTH * 0.2},0 Z" '
          f'fill="{core}"/>')
    s.glow("#67f2ff", 0, 0, WIDTH, 10, 0.9)
    for x, y, r in MOTES:
        s.add(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}" fill="#ffffff" opacity="0.85"/>')
    return s.svg()


def sprites():
    return {"fx_pillar": pillar()}
