"""Pictures of every piece of gear and their outlines: `<line>_<material>_<grade>_<digit>` and the same with
`_line`, which screens tint with the grade's colour and draw around the picture."""
import gear


def sprites():
    out = {}
    for piece in gear.pieces():
        name = gear.image_name(*piece)
        out[name] = gear.picture(*piece)
        out[name + "_line"] = gear.picture(*piece, outline=True)
    return out
