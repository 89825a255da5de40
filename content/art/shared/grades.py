"""The ten item grades: their colours and the material palette that equipment of each grade is made of.
Grade colours are the ones the interface prints grade names in."""

# grade: (name, colour)
GRADES = {
    1: ("low", "#a4a4a4"),
    2: ("mid", "#ffffff"),
    3: ("high", "#7bff71"),
    4: ("rare", "#67f2ff"),
    5: ("hero", "#bc48ff"),
    6: ("legend", "#ffea00"),
    7: ("ancient", "#ffa000"),
    8: ("myth", "#ff003c"),
    9: ("eternal", "#ff00c0"),
    10: ("superior", "#fd32ff"),
}


def colour(grade):
    return GRADES[grade][1]


def name(grade):
    return GRADES[grade][0]


# The five materials a line of gear comes in, weakest first: blade or face (shade, lit) and grip.
CHAIN_MATERIALS = {
    "tin": (("#8f98a6", "#dde3ea"), "#8a5a34"),
    "oak": (("#b0803a", "#f6dca4"), "#6a4424"),
    "ember": (("#d8501c", "#ffc070"), "#4a2218"),
    "frost": (("#5eaedc", "#e8fbff"), "#2e4e7a"),
    "dawn": (("#e898b8", "#fff4e4"), "#f0e0c8"),
}
# The metal of guards, rims and bands rises with the grade: iron, bronze, silver, gold, then the top two's own.
TRIMS = {1: ("#69718a", "#98a2b8"), 2: ("#69718a", "#b8c2d4"), 3: ("#9a5c2c", "#d8914c"), 4: ("#a86c26", "#e6ac48"),
         5: ("#93a5c0", "#dbe6f0"), 6: ("#a8b8d0", "#f4f8ff"), 7: ("#d0851c", "#ffd23e"), 8: ("#c07010", "#ffe070"),
         9: ("#3a1640", "#8a3a80"), 10: ("#e8a028", "#ffe98a")}
# What the top grades do to any material: eternal gear is steeped in rose, superior gear shines nearly white.
GRADE_TINT = {9: ("#ff62c8", 0.3), 10: ("#ffffff", 0.3)}


def gear_palette(material, grade):
    """(blade shade, blade lit), (trim shade, trim lit), grip colour for one piece of gear."""
    from colour import mix
    (shade, lit), grip = CHAIN_MATERIALS[material]
    if grade in GRADE_TINT:
        tint, amount = GRADE_TINT[grade]
        shade, lit = mix(shade, tint, amount), mix(lit, tint, amount * 0.6)
    return (shade, lit), TRIMS[grade], grip
