"""The smith's wooden dais: the boards he stands on behind the anvil, with a worn top edge and iron bands."""
from figure_paint import STEEL, WOOD, Sprite, rounded_rect

BOARD = ("#4a2a1a", "#74482a", "#a8703e")


def forge_dais():
    s = Sprite("forge_dais", (-170, -80, 170, 0))
    s.piece(rounded_rect(-166, -76, 332, 76, 10), BOARD, shift=(-3, -4), width=3)
    for x in (-110, -55, 0, 55, 110):
        s.line(f"M{x},-64V-2", colour="#3a2012", width=3)
    s.piece(rounded_rect(-170, -80, 340, 18, 8), WOOD, shift=(-2, -3), width=3)
    for x in (-140, 140):
        s.piece(rounded_rect(x - 7, -58, 14, 50, 4), STEEL, width=2.2)
    return s.svg()


def sprites():
    return {"forge_dais": forge_dais()}
