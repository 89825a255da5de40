"""List icons of every piece of gear: `icon_<line>_<material>_<grade>_<digit>`."""
import gear


def sprites():
    return {"icon_" + gear.image_name(*piece): gear.icon(*piece) for piece in gear.pieces()}
