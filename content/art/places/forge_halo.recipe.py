"""The forge's lights: the golden halo that breathes around the level-up or rank-up button while the player can pay
for it, and the white light that swells behind the anvil item at a level-up or rank-up (tinted by the effect)."""
from figure_paint import Sprite, fmt

# From the button's own edge outwards: each ring a little wider, fainter and redder than the one inside it.
RINGS = [(0, "#fff6b8", 0.95), (3, "#ffe070", 0.75), (6, "#ffc848", 0.5), (9, "#ffae2c", 0.3), (12, "#ff9a20", 0.14)]


def forge_pay_halo():
    # The button is 196 x 104 with corners of about 20; the halo reaches 16 beyond it, as far as the screen's edge.
    s = Sprite("forge_pay_halo", (-114, -68, 114, 68))
    w, h, r = 196, 104, 20
    for grow, colour, opacity in reversed(RINGS):
        x, y = -w / 2 - grow, -h / 2 - grow
        s.add(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w + 2 * grow)}" height="{fmt(h + 2 * grow)}" '
              f'rx="{fmt(r + grow)}" fill="none" stroke="{colour}" stroke-width="5" opacity="{fmt(opacity)}"/>')
    return s.svg()


def forge_light():
    s = Sprite("forge_light", (-100, -100, 100, 100))
    s.glow("#ffffff", 0, 0, 100, 100, 0.9)
    s.add('<circle cx="0" cy="0" r="62" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.55"/>')
    return s.svg()


def sprites():
    return {"forge_pay_halo": forge_pay_halo(), "forge_light": forge_light()}
