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

# grade: blade (shade, lit), trim (shade, lit), grip colour. Each grade is a material: iron, steel, jade, sky
# steel, amethyst, gold, flame bronze, obsidian, rose moonsteel, celestial silver.
MATERIALS = {
    1: (("#857a74", "#b8aea4"), ("#74412a", "#a8683a"), "#a8683a"),
    2: (("#a3b0c4", "#f0f4f8"), ("#69718a", "#98a2b8"), "#5a4a6a"),
    3: (("#93bca4", "#e6f6e4"), ("#9a5c2c", "#d8914c"), "#6a4a2a"),
    4: (("#74bce4", "#e4fbff"), ("#a86c26", "#e6ac48"), "#3a5a8a"),
    5: (("#9a68e0", "#e8d2ff"), ("#93a5c0", "#dbe6f0"), "#4a2e6a"),
    6: (("#f0c03c", "#fffad0"), ("#d0851c", "#ffd23e"), "#e6d8ab"),
    7: (("#ff7c24", "#ffe08a"), ("#84302c", "#c85434"), "#5a2a1c"),
    8: (("#4e3a5c", "#86708c"), ("#b0123c", "#ff4a5c"), "#2a1a2e"),
    9: (("#c0308e", "#ffb0e4"), ("#3a1640", "#7a3a80"), "#2a0e2a"),
    10: (("#d8e4ff", "#ffffff"), ("#e8a028", "#ffe98a"), "#f4ecff"),
}


def colour(grade):
    return GRADES[grade][1]


def name(grade):
    return GRADES[grade][0]
