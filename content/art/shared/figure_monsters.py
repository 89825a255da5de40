"""The monster families: each species has a body plan (which rig shape it uses and its limb sizes), palettes and
accessories. Looks are species x palette x accessory; bosses wear a crown. The undying monster has forms that grow
more armoured one by one. Monsters face left, towards the hero."""

# Ramps are (shadow, base, light).
PALETTES = {
    "boar": [("#6a3428", "#9c5440", "#d08a68"), ("#3c3040", "#5c4c60", "#9484a0"), ("#7c2018", "#b83a24", "#f07848")],
    "goblin": [("#3c6a1c", "#6cb030", "#b4e470"), ("#5a5a1c", "#a0a030", "#e4e070"), ("#1c4a5a", "#30889c", "#78d0e0")],
    "skeleton": [("#a89c84", "#e8e0cc", "#ffffff"), ("#7c8890", "#b8c4cc", "#eef6fa"), ("#9c7c48", "#dcb878",
                                                                                       "#fff0c0")],
    "wolf": [("#4c5464", "#7c8898", "#c4ccd8"), ("#5c3c24", "#8c643c", "#c89c68"), ("#242034", "#3c3650", "#6c6490")],
    "bat": [("#3c2450", "#643c84", "#a07cc8"), ("#5a1c2c", "#8c2c44", "#d0607c"), ("#243c3c", "#3c6464", "#78a8a0")],
    "mushroom": [("#9c1c24", "#e03c34", "#ff8c70"), ("#5a3c9c", "#8c64d8", "#c8a8ff"), ("#a86c14", "#e8a030",
                                                                                        "#ffd878")],
    "golem": [("#5c5048", "#8c8074", "#c8bca8"), ("#3c5c4c", "#5c8c74", "#a0c8b0"), ("#6c3c2c", "#a0604c", "#dca088")],
    "imp": [("#8c1c20", "#cc3430", "#ff7c5c"), ("#3c2468", "#6440a8", "#a07ce8"), ("#1c5c3c", "#2c8c5c", "#70d0a0")],
    "knight": [("#3c4454", "#69718a", "#b4c0d6"), ("#242030", "#3c3648", "#6c6480"), ("#7c5420", "#b8862c",
                                                                                      "#f0c860")],
    "plant": [("#2c6a2c", "#44a040", "#90d870"), ("#5a6a1c", "#90a030", "#d0e070"), ("#6a2c5a", "#a04490", "#e088d0")],
    "ghost": [("#8ca0c0", "#d8e4f4", "#ffffff"), ("#7c68a8", "#b8a4e4", "#eee4ff"), ("#5c9c8c", "#a0e0cc",
                                                                                     "#e8fff8")],
    "crab": [("#a02c1c", "#e0502c", "#ff9c70"), ("#1c5c8c", "#2c88c4", "#78c8f0"), ("#6a5020", "#a8843c", "#e8c880")],
}

SPECIES = {
    # name: (rig shape, size factor, accessory of the second palette)
    "boar": ("quad", 1.0, "tusks"),
    "goblin": ("biped", 0.85, "helmet"),
    "skeleton": ("biped", 0.95, "helmet"),
    "wolf": ("quad", 0.95, "collar"),
    "bat": ("flyer", 0.8, "horns"),
    "mushroom": ("blob", 0.8, "spots"),
    "golem": ("biped", 1.3, "moss"),
    "imp": ("flyer", 0.8, "horns"),
    "knight": ("biped", 1.05, "plume"),
    "plant": ("plant", 1.0, "thorns"),
    "ghost": ("ghost", 0.9, "lantern"),
    "crab": ("crab", 0.9, "shell"),
}

UNDYING_FORMS = 5


def looks():
    """Every monster look: (look name, species, palette index, accessory or None, crowned)."""
    out = []
    for species, (_, _, accessory) in SPECIES.items():
        out.append((f"{species}_1", species, 0, None, False))
        out.append((f"{species}_2", species, 1, accessory, False))
        out.append((f"{species}_boss", species, 2, accessory, True))
    return out
