"""The game's colours. Every sprite takes its colours from here (see docs/art.md)."""

INK = "#17121f"          # the one outline colour of every foreground sprite
WHITE = "#fffaf0"

# Ninja (heroes): a dark suit so the bright hero accent reads as "you".
SUIT = "#2a2f4d"
SUIT_BACK = "#1d2138"    # limbs on the far side
SUIT_LIGHT = "#424a73"
SKIN = "#f4c9a2"
SKIN_SHADE = "#d9a27c"
STEEL = "#c9d3de"
STEEL_DARK = "#7b8696"

HEROES = {
    # name: accent, accent dark, accent light
    "leo": ("#ff8c1a", "#c45a0a", "#ffc266"),
    "alena": ("#ec3552", "#a81c36", "#ff8797"),
    "cory": ("#1cc9b0", "#0c8a7a", "#8ff0de"),
    "miah": ("#a45cf2", "#6c31b3", "#d4a8ff"),
}

# Enemies: rust armour, straw hats and red eyes; never the hero accents, never gold.
ARMOR = "#9c3b2b"
ARMOR_DARK = "#6a2419"
ARMOR_LIGHT = "#c9614a"
CLOTH = "#5d5a3c"
CLOTH_DARK = "#403e28"
STRAW = "#d8b263"
STRAW_DARK = "#a47f3a"
EYE = "#ff2a1f"
WOOD = "#8a5a34"
WOOD_DARK = "#5e3a1e"
FUR = "#7a7f8c"
FUR_DARK = "#4d5160"
FUR_LIGHT = "#b5bac4"
THORN = "#3f5a2a"
THORN_LIGHT = "#7fa04a"
MINION = "#5a3a7a"
MINION_DARK = "#3a2352"

# Hazards: steel with red warning tips.
HAZARD_STEEL = "#b7c0cc"
HAZARD_RED = "#d92638"

# Pickups: gold, cyan, parchment; each has a white glint.
GOLD = "#ffd23f"
GOLD_DARK = "#d9901a"
GOLD_LIGHT = "#fff2a8"
DIAMOND = "#5ff2ff"
DIAMOND_DARK = "#1e8fd6"
DIAMOND_LIGHT = "#d8ffff"
PARCHMENT = "#f5e4b5"
PARCHMENT_DARK = "#c9ac6e"
RIBBON = "#d92638"
HEALTH = "#ff4d6a"
HEALTH_DARK = "#b3213d"
SHIELD = "#4da6ff"
SHIELD_DARK = "#1f5fb8"
SACK = "#b07a45"
SACK_DARK = "#7a4e26"

# Regions. Each: sky top, sky bottom, far, mid, near, ground, ground dark, top, top dark, accent.
REGIONS = {
    "truc": {
        "sky_top": "#f3b27a", "sky_bottom": "#fbe3b0",
        "far": "#b9c9a0", "far2": "#a5b98e",
        "mid": "#7fa36e", "mid2": "#6a8f5c",
        "near": "#3f6b45", "near2": "#2f5537",
        "soil": "#6b4a30", "soil_dark": "#4b321f", "soil_light": "#8a6442",
        "grass": "#8cc04a", "grass_dark": "#5a8f2e", "grass_light": "#c3e07a",
        "bamboo": "#d6c46a", "bamboo_dark": "#a08c3a", "lantern": "#ff9a3c",
    },
    "rung": {
        "sky_top": "#1c3a4f", "sky_bottom": "#3f6a73",
        "far": "#2f5553", "far2": "#284a4a",
        "mid": "#2a4a3e", "mid2": "#213c33",
        "near": "#1c3329", "near2": "#142620",
        "soil": "#4e3a2c", "soil_dark": "#35271d", "soil_light": "#6a5240", "root": "#6b5038", "stone": "#6f7470",
        "grass": "#6fa35a", "grass_dark": "#4a7a3c", "grass_light": "#a6d08a",
        "bamboo": "#7a5a3e", "bark_dark": "#54402c", "bark_light": "#9c7a56", "lantern": "#ffd36a",
    },
    "nui": {
        "sky_top": "#a9c8e4", "sky_bottom": "#eef3f8",
        "far": "#9aa8bb", "far2": "#8896aa", "mid": "#6f7d90", "mid2": "#5d6a7c", "near": "#44505e", "near2": "#36404c",
        "soil": "#5e6470", "soil_dark": "#474c57", "soil_light": "#7a8290",
        "grass": "#eef4fa", "grass_dark": "#c3d2e2", "grass_light": "#ffffff",
        "bamboo": "#3d5a58", "bamboo_dark": "#2c423f", "wood": "#7a5a3e", "wood_dark": "#54402c", "lantern": "#ff7a3c",
    },
    "hell": {
        "sky_top": "#1e070c", "sky_bottom": "#5a1410",
        "far": "#3a1a1e", "mid": "#2c1418", "near": "#1a0c0f",
        "soil": "#3a2a2e", "grass": "#ff5a1f", "bamboo": "#e6d8c0", "lantern": "#ffb02e",
    },
}
