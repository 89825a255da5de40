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
    "rabbit": [("#b8a890", "#f0e8dc", "#ffffff"), ("#8c643c", "#c89c68", "#f0d0a0"), ("#7c7c8c", "#b8b8c8", "#f0f0f8")],
    "bull": [("#4a2418", "#7c3c28", "#b86c48"), ("#242024", "#3c3438", "#6c6068"), ("#7c2018", "#b83a24", "#f07848")],
    "bear": [("#4a2c18", "#74482a", "#a87448"), ("#242024", "#3c3438", "#6c6068"), ("#a8a090", "#e8e0d0", "#ffffff")],
    "penguin": [("#1c2030", "#2c3448", "#5c6c8c"), ("#1c2c4c", "#2c4c7c", "#6c94c8"), ("#241c30", "#3c2c50", "#6c5488")],
    "toad": [("#4c7c2c", "#80b040", "#c8e880"), ("#7c6c2c", "#b0a040", "#e8e080"), ("#2c5c6c", "#40909c", "#90d8e0")],
    "serpent": [("#2c6a2c", "#44a040", "#90d870")] * 3,
    "lizard": [("#b8400c", "#f07424", "#ffc070")] * 3,
    "griffin": [("#8c642c", "#c8964c", "#f0cc88")] * 3,
    "bird": [("#5c3c24", "#8c643c", "#c89c68")] * 3,
    "crab": [("#a02c1c", "#e0502c", "#ff9c70"), ("#1c5c8c", "#2c88c4", "#78c8f0"), ("#6a5020", "#a8843c", "#e8c880")],
}

SPECIES = {
    # name: (rig shape, size factor, accessory of the second palette)
    "boar": ("quad", 1.0, "tusks"),
    "rabbit": ("quad", 0.75, None),
    "bird": ("flyer", 0.9, None),
    "lizard": ("quad", 0.95, None),
    "griffin": ("quad", 1.05, None),
    "penguin": ("blob", 0.9, None),
    "toad": ("blob", 1.0, "spots"),
    "bull": ("quad", 1.15, "tusks"),
    "bear": ("quad", 1.15, None),
    "goblin": ("biped", 0.85, "helmet"),
    "skeleton": ("biped", 0.95, "helmet"),
    "wolf": ("quad", 0.95, "collar"),
    "bat": ("flyer", 0.8, "horns"),
    "mushroom": ("blob", 0.8, "spots"),
    "golem": ("biped", 1.3, "moss"),
    "imp": ("flyer", 0.8, "horns"),
    "knight": ("biped", 1.05, "plume"),
    "plant": ("plant", 1.0, "thorns"),
    "serpent": ("plant", 1.1, "thorns"),
    "ghost": ("ghost", 0.9, "lantern"),
    "crab": ("crab", 0.9, "shell"),
}

UNDYING_FORMS = 4

# Extra ramps for the looks below.
RAMPS = {
    "white": ("#b8c0d0", "#eef2f8", "#ffffff"), "ice": ("#5c8cc8", "#9cc8f4", "#e4f4ff"),
    "lava": ("#5c1c14", "#a83c1c", "#ff8c3c"), "wood": ("#4a3020", "#7c5434", "#b08458"),
    "sand": ("#a07838", "#d4a860", "#f8dca0"), "storm": ("#a08414", "#e8c028", "#fff080"),
    "void": ("#1c1430", "#342450", "#5c4488"), "coral": ("#a8402c", "#f07858", "#ffb8a0"),
    "sea": ("#1c5c6c", "#2c8ca0", "#70d0dc"), "crystal": ("#5c3ca0", "#9070e0", "#d0c0ff"),
    "bone": ("#a89c84", "#e8e0cc", "#ffffff"), "fire": ("#b82c14", "#f06424", "#ffc058"),
    "brown": ("#5c3c24", "#8c643c", "#c89c68"), "toad": ("#4c7c2c", "#80b040", "#c8e880"),
    "leech": ("#3c1c2c", "#6c3450", "#a86c88"), "night": ("#242034", "#3c3650", "#6c6490"),
}


def _ramp(species, key):
    return RAMPS[key] if isinstance(key, str) else PALETTES[species][key]


# The looks the tables name: skeleton `enemy_<image>`, each with (species plan, palette, accessory, crowned).
# Several monsters share a body plan and differ by palette and gear.
TABLE_LOOKS = {
    "meadow_rabbit": ("rabbit", 0, None, False), "meadow_boar": ("boar", 0, None, False),
    "meadow_sprout": ("plant", 0, None, False), "meadow_bull": ("bull", 0, None, True),
    "forest_wolf": ("wolf", 0, None, False), "forest_spider": ("crab", "night", None, False),
    "forest_treant": ("golem", "wood", "moss", False), "forest_bear": ("bear", 0, None, True),
    "marsh_toad": ("toad", 0, "spots", False), "marsh_leech": ("serpent", "leech", None, False),
    "marsh_hydra": ("serpent", "toad", "thorns", True),
    "canyon_scorpion": ("crab", 2, "shell", False), "canyon_vulture": ("bird", "brown", None, False),
    "canyon_bandit": ("goblin", 1, "helmet", False), "canyon_sand_worm": ("serpent", "sand", "thorns", True),
    "glacier_yeti": ("golem", "white", None, False), "glacier_ice_imp": ("imp", "ice", "horns", False),
    "glacier_penguin": ("penguin", 0, None, False), "glacier_frost_giant": ("golem", "ice", "moss", True),
    "volcano_salamander": ("lizard", 0, None, False), "volcano_magma_golem": ("golem", "lava", None, False),
    "volcano_fire_imp": ("imp", 0, "horns", False), "volcano_phoenix": ("bird", "fire", None, True),
    "ruins_skeleton": ("skeleton", 0, None, False), "ruins_ghost": ("ghost", 0, "lantern", False),
    "ruins_gargoyle": ("imp", "night", "horns", False), "ruins_lich": ("skeleton", 2, "helmet", True),
    "sky_harpy": ("bird", "coral", None, False), "sky_griffin": ("griffin", 0, None, False),
    "sky_cloud_sprite": ("ghost", 1, None, False), "sky_thunderbird": ("bird", "storm", None, True),
    "abyss_shade": ("ghost", "void", None, False), "abyss_horror": ("plant", 2, "thorns", False),
    "abyss_void_eye": ("bat", "void", None, False), "abyss_kraken": ("crab", "void", "shell", True),
    "citadel_knight": ("knight", 0, "plume", False), "citadel_sorcerer": ("skeleton", 1, "helmet", False),
    "citadel_golem": ("golem", 0, "moss", False), "citadel_dark_king": ("knight", 1, "plume", True),
    "crystal_bat": ("bat", "crystal", "horns", False), "rock_crab": ("crab", 1, None, False),
    "crystal_golem": ("golem", "crystal", "moss", True), "drowned_monk": ("ghost", "sea", "lantern", False),
    "coral_serpent": ("serpent", "coral", "thorns", False), "tide_priest": ("knight", 2, "plume", True),
}


def looks():
    """Every monster look: (look name, species, ramp, accessory or None, crowned)."""
    return [(name, species, _ramp(species, palette), accessory, crowned)
            for name, (species, palette, accessory, crowned) in TABLE_LOOKS.items()]
