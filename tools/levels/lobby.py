#!/usr/bin/env python3
"""Writes the screens between level runs: their prefabs (assets/prefabs/lobby/), their animation
controllers (assets/anim/lobby/) and their scenes (assets/scenes/lobby/), and the levels' checkpoint
tracker (assets/prefabs/services/LevelPointTracker.json). These files are this script's output:
change the script and run it again rather than editing them.

  Boot     the boot screen: the title over the lantern sky, the boot theme; a tap or five seconds
           open the opening story (first launch) or the lobby; the analytics service starts here
  Lobby    the hub: the wallet, the life counter, the equipped hero in the temple courtyard, PLAY
           (the level map), CHALLENGE, SHOP, HEROES and UPGRADES, the free-diamond video, settings
           (music, privacy page), the quit sign with its rating board and the "How to play" board
  Select   the level map: a panel per region with its strip of fifteen level buttons, its scroll
           total and its boss seal; region tabs, the play button with the three scroll marks
  cot1     the opening story: four shots with captions and sounds, then the first level
  cotend   the ending story: three shots and two theme changes, then a choice: the map, or the
           regions reset to be played again

The shop, hero and upgrade screens and their preview stages are prefabs of their own
(tools/levels/shop.py): the lobby places them (`ShopPanel`, `HeroPanel`, `UpgradePanel`, the world's
`ShopStage` and `HeroStage`) and ties them together. The CHALLENGE button loads "Challenge", which
opens the fall-back level until that scene exists.

tools/levels/generate.py runs it with the other generators (`write_all(folder)` writes everything
under an asset folder); its scenes carry the map property "generatedBy".
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "levels"))
import jsonfmt  # noqa: E402

GENERATOR = "tools/levels/lobby.py"
SCENE_NAMES = ("Boot", "Lobby", "Select", "cot1", "cotend")


class Out:
    """Where this run writes: the asset folder given to write_all."""
    assets = os.path.join(ROOT, "assets")

    @classmethod
    def path(cls, *parts):
        return os.path.join(cls.assets, *parts)

# The privacy-policy page the lobby's settings open (a setting of the lobby scene). The game has
# no published page yet: this address is reserved for examples and must be set before a release.
POLICY_URL = "https://lantern-ninja.example/privacy"

INK = "#17121f"
PAPER_TEXT = "#3a2418"
WHITE = "#fffaf0"
GOLD = "#ffd23f"
CENTER = 4   # TextAnchor.MiddleCenter
LEFT = 3     # TextAnchor.MiddleLeft
BOLD = 1

HEROES = [("LEO", "leo", "#ff8c1a"), ("ALENA", "alena", "#ec3552"), ("CORY", "cory", "#1cc9b0"), ("MIAH", "miah", "#a45cf2")]
REGIONS = [
    # key, tab label, title, backdrop, boss operation, boss seal, gate (region, scrolls), colour
    ("Truc", "GROVE", "THE BAMBOO GROVE", "lobby_bg_truc", "PlaySceneBossTruc", "lobby_boss_wolf", None, "lobby_level_truc"),
    ("Rung", "FOREST", "THE FOREST", "lobby_bg_rung", "PlaySceneBossRung", "lobby_boss_fly", ("Truc", "the Bamboo Grove"), "lobby_level_rung"),
    ("Nui", "MOUNTAIN", "THE MOUNTAIN", "lobby_bg_nui", "PlaySceneBossNui", "lobby_boss_dracula", ("Rung", "the Forest"), "lobby_level_nui"),
    ("Hell", "HELL", "HELL", "lobby_bg_hell", "PlaySceneBossOrochi", "lobby_boss_orochi", ("Nui", "the Mountain"), "lobby_level_hell"),
]
GATE_SCROLLS = 20   # scrolls of the region before that a gated region's first level asks for


# ---- object builders ----------------------------------------------------------------------------

def node(name, components=(), children=(), active=True, **extra):
    n = {"name": name}
    if not active:
        n["active"] = False
    n.update(extra)
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def comp(type_, **fields):
    c = {"type": type_}
    if fields:
        c["fields"] = fields
    return c


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return comp("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor), pivot=list(pivot),
                anchoredPosition=list(pos), sizeDelta=list(size))


def stretch():
    return comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5], anchoredPosition=[0, 0],
                sizeDelta=[0, 0])


def image(sprite=None, color=None, raycast=False, preserve=False):
    f = {}
    if sprite:
        f["sprite"] = sprite
    if color:
        f["color"] = color
    f["raycastTarget"] = raycast
    if preserve:
        f["preserveAspect"] = True
    return comp("Image", **f)


def text(value, size, color=WHITE, align=CENTER, bold=False, fit=False):
    f = {"text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if bold:
        f["fontStyle"] = BOLD
    if fit:
        f.update(resizeTextForBestFit=True, resizeTextMinSize=max(20, size // 2), resizeTextMaxSize=size)
    return comp("Text", **f)


def label(name, value, size, pos=(0, 0), box=(400, 100), color=WHITE, align=CENTER, bold=True, anchor=(0.5, 0.5)):
    """A text with a soft ink shadow under it (readable over any backdrop); its words are on the
    child "Text"."""
    return node(name, [rect(pos, box, anchor)],
                [node("Shadow", [rect((4, -4), box), text(value, size, "#17121fb0", align, bold)]),
                 node("Text", [rect((0, 0), box), text(value, size, color, align, bold)])])


def button(name, pos, size, sprite, calls, anchor=(0.5, 0.5), caption=None, caption_size=48, icon=None, icon_size=None,
           active=True, extra=(), caption_color=WHITE):
    kids = []
    if icon:
        kids.append(node("Icon", [rect((0, 0), icon_size or (size[0] * 0.6, size[1] * 0.6)), image(icon, preserve=True)]))
    if caption:
        kids.append(node("Shadow", [rect((3, -3), size), text(caption, caption_size, "#17121fa0", CENTER, True)]))
        kids.append(node("Label", [rect((0, 0), size), text(caption, caption_size, caption_color, CENTER, True)]))
    return node(name, [rect(pos, size, anchor), image(sprite, raycast=True),
                       comp("Button", onClick=calls, pressedColor="#a0a0a0ff")] + list(extra), kids, active=active)


def call(target, method, argument=None):
    c = {"target": target, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def canvas(name, order, children, active=True):
    return node(name, [stretch(), comp("Canvas", referenceResolution=[1920, 1080], matchWidthOrHeight=0.5, sortingOrder=order)],
                children, active=active)


def panel(name, title, size, children, active=False, dim=True):
    """A parchment panel with a red header, centred over a dimmed screen."""
    kids = []
    if dim:
        kids.append(node("Dim", [stretch(), image(color="#000000a0", raycast=True)]))
    kids.append(node("Panel", [rect((0, 0), size), image("hud_panel_bg", raycast=True)],
                     [node("Header", [rect((0, size[1] / 2), (600, 130)), image("hud_header")],
                           [node("Title", [rect((0, 4), (560, 110)), text(title, 52, WHITE, CENTER, True)])])] + list(children)))
    return node(name, [stretch()], kids, active=active)


def loading(name="Loading"):
    return node(name, [stretch(), image("hud_panel_bg", color="#140e18", raycast=True)],
                [node("Emblem", [rect((0, 80), (220, 220)), image("lobby_emblem", preserve=True)]),
                 node("Label", [rect((0, -90), (800, 100)), text("Loading...", 56, WHITE, CENTER, True)])], active=False)


def camera(color, size=5.4, touch=False):
    comps = [comp("Camera", orthographicSize=size, backgroundColor=color)]
    if touch:
        comps.append(comp("CameraTouchControl"))
    return node("MainCamera", comps, tag="MainCamera", transform={"position": [0, 0, -10]})


def sprite(name, sprite_name, pos=(0, 0), scale=1.0, order=0, color=None, active=True, components=(), children=()):
    f = {"sprite": sprite_name, "sortingOrder": order}
    if color:
        f["color"] = color
    return node(name, [comp("SpriteRenderer", **f)] + list(components), children, active=active,
                transform={"position": list(pos), "scale": scale})


def world_text(name, value, pos, size=1.0, color=WHITE, order=5, bold=True):
    f = {"text": value, "fontSize": 32, "characterSize": size, "color": color, "sortingOrder": order}
    if bold:
        f["fontStyle"] = BOLD
    return node(name, [comp("TextMesh", **f)], transform={"position": list(pos)})


def audio(name, clip, loop=False, volume=None, play_on_awake=False):
    f = {"clip": clip, "loop": loop, "playOnAwake": play_on_awake}
    if volume is not None:
        f["volume"] = volume
    return node(name, [comp("AudioSource", **f)])


def write_prefab(name, tree, comment, folder="lobby"):
    tree = dict(tree)
    tree["name"] = tree.get("name", name)
    ordered = {"name": tree.pop("name"), "comment": comment}
    ordered.update(tree)
    os.makedirs(Out.path("prefabs", folder), exist_ok=True)
    jsonfmt.write(Out.path("prefabs", folder, name + ".json"), ordered)


def write_scene(name, objects, props=()):
    """A scene of placed prefabs on one object layer (a 1 x 1 tile map: the screens have no terrain).
    objects: (name, prefab, properties)."""
    objs = []
    for i, (oname, prefab, oprops) in enumerate(objects):
        o = {"id": i + 1, "name": oname, "type": prefab, "x": 0, "y": 64, "point": True, "rotation": 0,
             "visible": True, "width": 0, "height": 0}
        if oprops:
            o["properties"] = [{"name": k, "type": t, "value": v} for k, t, v in oprops]
        objs.append(o)
    tmj = {"compressionlevel": -1, "height": 1, "width": 1, "infinite": False, "orientation": "orthogonal",
           "renderorder": "right-down", "tiledversion": "1.10.2", "tileheight": 64, "tilewidth": 64, "type": "map",
           "version": "1.10", "nextlayerid": 2, "nextobjectid": len(objs) + 1,
           "properties": [{"name": "generatedBy", "type": "string", "value": GENERATOR}] +
                         [{"name": k, "type": t, "value": v} for k, t, v in props],
           "tilesets": [],
           "layers": [{"id": 1, "name": "Objects", "type": "objectgroup", "draworder": "topdown", "opacity": 1,
                       "visible": True, "x": 0, "y": 0, "objects": objs}]}
    os.makedirs(Out.path("scenes", "lobby"), exist_ok=True)
    jsonfmt.write(Out.path("scenes", "lobby", name + ".tmj"), tmj)


def write_anim(name, controller):
    os.makedirs(Out.path("anim", "lobby"), exist_ok=True)
    jsonfmt.write(Out.path("anim", "lobby", name + ".json"), controller)


# ---- the sound board ----------------------------------------------------------------------------

def lobby_board():
    kids = [audio("clickLevel", "ui_click_level"), audio("clickLevelFalse", "ui_click_locked"),
            audio("clickPlay", "ui_click_play"), audio("clickNomal", "ui_click_1"), audio("clickBuy", "ui_buy_1"),
            audio("clickWin", "ui_win_1"), audio("themeMusic", "theme_lobby", loop=True, volume=0.7)]
    return node("LobbyBoard", [comp("LobbyAudio", clickLevel="clickLevel", clickLevelFalse="clickLevelFalse",
                                    clickPlay="clickPlay", clickNomal="clickNomal", clickBuy="clickBuy",
                                    clickWin="clickWin", themeMusic="themeMusic")], kids)


# ---- boot ---------------------------------------------------------------------------------------

def boot_screen():
    ui = canvas("BootCanvas", 10, [
        node("Emblem", [rect((0, 150), (360, 360)), image("lobby_emblem", preserve=True)]),
        label("Title", "LANTERN NINJA", 110, (0, -110), (1400, 150), GOLD),
        label("Tap", "Tap to start", 54, (0, -260), (900, 90), WHITE),
        node("Version", [rect((-30, 30), (400, 60), (1, 0), (1, 0)), text("", 30, "#fffaf0c0", 5)]),
        # The whole screen is the start button.
        node("Button_Start", [stretch(), image(color="#00000000", raycast=True), comp("Button", onClick=[call("", "Play")])]),
    ])
    return node("Boot", [comp("FirstScene", bootTheme="BootTheme", clickSound="Click", versionText="BootCanvas/Version"),
                         comp("AnalyticsBootstrap")],
                [camera("#2a1f3d"), sprite("Backdrop", "lobby_bg_boot", scale=1.25, order=-100),
                 audio("BootTheme", "theme_boot", loop=True, volume=0.8), audio("Click", "ui_click_1"), ui])


# ---- the lobby ----------------------------------------------------------------------------------

def sign_button(name, cls, fields, pos, sprite_name, caption, scale=1.0, order=30):
    return sprite(name, sprite_name, pos, scale, order,
                  components=[comp("BoxCollider2D", size=[3.0, 1.1]), comp(cls, **fields)],
                  children=[world_text("Label", caption, (0, 0.02, 0), 1.1, WHITE, order + 1)])


def counter(name, icon, pos, text_name):
    return node(name, [rect(pos, (360, 100)), image("hud_counter_bg")],
                [node("Icon", [rect((-140, 0), (96, 96)), image(icon, preserve=True)]),
                 node(text_name, [rect((30, 0), (250, 90)), text("0", 50, WHITE, LEFT, True),
                                  comp("TweenChangeValue")])])


# The lobby's own buttons and counters, put away while a shop screen is shown.
LOBBY_ITEMS = ["LivesPanel", "CoinPanel", "DMPanel", "Button_FreeDiamond", "FreeDiamondLabel", "Button_Settings",
               "Button_Play", "Button_Challenge", "Button_Shop", "Button_Heroes", "Button_Upgrades"]


def shop_screens():
    """The shop, hero and upgrade screens (tools/levels/shop.py), tied to the world's stages and to
    the lobby's wallet and clicks."""
    def override(path, type_, **fields):
        return {"path": path, "type": type_, "fields": fields}

    stage, hall = "World/ShopStage", "World/HeroStage"
    # Each screen takes the whole view: the lobby's own buttons and counters go away, the dojo
    # backdrop covers the courtyard.
    cover = override("", "ShopBackdrop", backdrop="World/ShopBackdrop", lobbyItems=[f"MainCanvas/{n}" for n in LOBBY_ITEMS])
    shop = [cover] + [override(f"Frame/Contents/{tab}/Window", "ShopStageWindow", stage=stage) for tab in ("Weapons", "Disguises")]
    shop += [override("Frame/Contents/Weapons", "ShopFiTieu", weaponShopGuide=stage),
             override("Frame/Contents/Disguises", "ShopDivineItemScript", weaponShopGuide=stage)]
    heroes_ = [cover, override("Frame/Window", "ShopStageWindow", stage=hall)]
    heroes_ += [override(f"Frame/Cards/Hero_{key}", "ItemHeroScript", heroPreview=f"{hall}/{key.title()}") for key, *_ in HEROES]
    trees = ("Dash", "Fi", "HP", "Trans")
    upgrades = [cover] + [override(f"Frame/Tabs/Tab_{t}", "Button", onClick=[call(f"MainCanvas/UpgradePanel/Frame/Tabs/Tab_{t}", "HireAndShow"),
                                                             call("MainCanvas", "ClickNomal")]) for t in trees]
    # Closing the upgrades brings the lobby's wallet up to date.
    upgrades.append(override("Frame/TopBar/Button_CloseUpgrades", "Button",
                             onClick=[call("MainCanvas/UpgradePanel/Frame/TopBar/Button_CloseUpgrades", "HireAndShow"),
                                      call("MainCanvas", "ClickNomal"), call("MainCanvas", "GetCoin")]))
    upgrades += [override(f"Frame/Trees/{t}", f"StarTree{t}", main="MainCanvas") for t in trees]
    return [{"prefab": "ShopScreen", "name": "ShopPanel", "active": False, "overrides": shop},
            {"prefab": "HeroScreen", "name": "HeroPanel", "active": False, "overrides": heroes_},
            {"prefab": "UpgradeScreen", "name": "UpgradePanel", "active": False, "overrides": upgrades}]


def lobby_screen():
    hero_list = []
    heroes = []
    for i, (key, stem, accent) in enumerate(HEROES):
        heroes.append(sprite(f"Hero{key.title()}", f"lobby_{stem}_idle_0", (1.0, -4.55, 0), 1.0, 10, active=(i == 0),
                             components=[comp("Animator", runtimeAnimatorController=f"lobby_{stem}")],
                             children=[world_text("Name", key, (0, -0.3, 0), 1.3, accent, 12)]))
        hero_list.append(f"World/Hero{key.title()}")

    board_off = [-2.6, 14.0, 0]
    board_on = [-2.6, 0.4, 0]
    rating = sprite("RatingBoard", "lobby_board", board_off, 1.0, 40, children=[
        world_text("Title", "Enjoying Lantern Ninja?", (0, 1.7, 0), 1.6, PAPER_TEXT, 41),
        world_text("Message", "A rating helps the village's\nlanterns reach more players.", (0, 0.4, 0), 1.2, PAPER_TEXT, 41),
        sign_button("RateOk", "RateOk", {}, (-3.0, -1.7, 0), "lobby_sign_green", "RATE"),
        sign_button("RateLater", "RateLater", {}, (0, -1.7, 0), "lobby_sign_gray", "LATER"),
        sign_button("RateNo", "RateNo", {}, (3.0, -1.7, 0), "lobby_sign_red", "NO"),
    ])
    howto_off = [-2.6, -14.0, 0]
    howto_on = [-2.6, 0.4, 0]
    howto_p2 = [-14.6, 0.4, 0]
    def page(name, x, title, words, button, target, sign, caption):
        return sprite(name, "lobby_board", (x, 0, 0), 1.0, 40, children=[
            world_text("Title", title, (0, 2.2, 0), 1.5, PAPER_TEXT, 41),
            world_text("Text", words, (0, 0.35, 0), 1.05, PAPER_TEXT, 41),
            sign_button(button, "NextPageButton", {"bang": "World/HowToBoard", "Vec3": target}, (3.2, -2.1, 0), sign, caption),
        ])

    howto = node("HowToBoard", children=[
        page("Page1", 0, "How to play  (1/2)",
             "Run with the arrows or the joystick, jump with\nthe jump button, jump again in the air, and\n"
             "grip walls to climb them. Dash through soldiers\nor throw shurikens; hide in your disguise.",
             "Button_NextPage", howto_p2, "lobby_sign_green", "NEXT"),
        page("Page2", 12.0, "How to play  (2/2)",
             "Each level hides three scrolls. Thirty scrolls\nin a region open its boss. Lanterns are\n"
             "checkpoints: when you fall, you come back\nto the last one you lit.",
             "Button_ClosePage", howto_off, "lobby_sign_red", "CLOSE"),
    ], transform={"position": howto_off})
    world = node("World", children=[
        camera("#f3b27a", touch=True),
        sprite("Backdrop", "lobby_bg_lobby", (0, 0, 0), 1.25, -100),
    ] + heroes + [
        sprite("Quit", "lobby_quit", (-8.55, 4.45, 0), 0.95, 30,
               components=[comp("BoxCollider2D", size=[1.4, 1.4]),
                           comp("Quit", bang="World/RatingBoard", Vec3=board_on)]),
        sign_button("Button_HowToPlay", "NextPageButton", {"bang": "World/HowToBoard", "Vec3": howto_on},
                    (-7.6, -4.3, 0), "lobby_sign_green", "HOW TO PLAY", 0.95),
        rating, howto,
        # The shop screens' backdrop and preview stages: world objects shown while a screen is.
        sprite("ShopBackdrop", "shop_bg_dojo", (0, 0, 0), 1.0, 60, active=False),
        {"prefab": "ShopStage", "name": "ShopStage"},
        {"prefab": "HeroStage", "name": "HeroStage"},
    ])

    big = [("storyPlayBtn", "Button_Play", "PLAY", "lobby_btn_gold", 260),
           ("ZombieModeBtn", "Button_Challenge", "CHALLENGE", "lobby_btn_red", 100),
           ("shopBtn", "Button_Shop", "SHOP", "lobby_btn_jade", -60),
           ("heroBtn", "Button_Heroes", "HEROES", "lobby_btn_violet", -220)]
    ui_kids = [
        {"prefab": "LivesCounter", "name": "LivesPanel"},
        counter("CoinPanel", "hud_icon_coin", (140, 470), "CoinText"),
        counter("DMPanel", "hud_icon_diamond", (530, 470), "DMText"),
        button("Button_FreeDiamond", (800, 470), (140, 140), "hud_btn_bg", [], icon="hud_icon_video", icon_size=(84, 84)),
        label("FreeDiamondLabel", "+25", 42, (800, 378), (200, 60), "#5ff2ff"),
        button("Button_Settings", (-660, 470), (140, 140), "hud_btn_bg", [], icon="hud_icon_settings", icon_size=(84, 84)),
    ]
    for field, name, caption, sp, y in big:
        ui_kids.append(button(name, (620, y), (520, 150), sp, [], caption=caption, caption_size=60))
    ui_kids.append(button("Button_Upgrades", (620, -380), (520, 150), "shop_btn_blue",
                          [call("MainCanvas/Button_Upgrades", "HireAndShow"), call("MainCanvas", "ClickNomal")],
                          caption="UPGRADES", caption_size=60, extra=[comp("MainBtn", ShowItem=["MainCanvas/UpgradePanel"])]))
    ui_kids += [
        panel("SettingPanel", "SETTINGS", (980, 620), [
            button("Button_Music", (0, 120), (640, 130), "hud_button", [call("MainCanvas", "MusicOnOff")]),
            node("musiconoff", [rect((0, 120), (600, 110)), text("", 52, PAPER_TEXT, CENTER, True)]),
            button("Button_Policy", (0, -30), (640, 130), "hud_button", [call("MainCanvas", "Policy")],
                   caption="PRIVACY POLICY", caption_size=44, caption_color=PAPER_TEXT),
            button("Button_CloseSettings", (0, -200), (340, 110), "hud_button",
                   [call("MainCanvas/SettingPanel/Panel/Button_CloseSettings", "HireAndShow")],
                   caption="CLOSE", caption_size=46, caption_color=PAPER_TEXT,
                   extra=[comp("MainBtn", HireItems=["MainCanvas/SettingPanel"])]),
        ]),
        *shop_screens(),
        loading(),
    ]
    fields = {"coinText": "MainCanvas/CoinPanel/CoinText", "dmText": "MainCanvas/DMPanel/DMText",
              "musiconoff": "MainCanvas/SettingPanel/Panel/musiconoff", "gm": False, "videosHas": 5,
              "policyUrl": POLICY_URL,
              "settingBtn": "MainCanvas/Button_Settings", "storyPlayBtn": "MainCanvas/Button_Play",
              "ZombieModeBtn": "MainCanvas/Button_Challenge", "shopBtn": "MainCanvas/Button_Shop",
              "freeDiamondBtn": "MainCanvas/Button_FreeDiamond", "heroBtn": "MainCanvas/Button_Heroes",
              "settingPanel": "MainCanvas/SettingPanel", "heroPanel": "MainCanvas/HeroPanel",
              "loading": "MainCanvas/Loading", "RatePanel": "World/RatingBoard", "shopPanel": "MainCanvas/ShopPanel",
              "listSkinHeroLobby": hero_list}
    main = node("MainCanvas", [stretch(), comp("Canvas", referenceResolution=[1920, 1080], matchWidthOrHeight=0.5, sortingOrder=10),
                               comp("mainlv", **fields)], ui_kids, tag="MainCanvas")
    # The settings panel's music button answers MusicOnOff on the controller: reference it by path.
    return node("Lobby", children=[world, main])


# ---- the level map ------------------------------------------------------------------------------

STEP = 230          # spacing of the level buttons on a strip, canvas units
FIRST_X = 140


def level_button(region, n, medallion, path):
    name = f"{region}{n}"
    return node(name, [rect((FIRST_X + (n - 1) * STEP, 0), (170, 170), (0, 0.5)), image(medallion, raycast=True),
                       comp("Button", onClick=[call(f"{path}/{name}", "Sellect")], pressedColor="#b0b0b0ff"),
                       comp("LevelButton", playButton=f"{MAP}PlayButton", quangSang=f"{path}/{name}/Glow",
                            iconLock=f"{path}/{name}/Lock")],
                [node("Glow", [rect((0, 0), (230, 230)), image("lobby_level_glow")], active=False),
                 node("Shadow", [rect((3, -1), (150, 120)), text(str(n), 64, "#17121fa0", CENTER, True)]),
                 node("Number", [rect((0, 2), (150, 120)), text(str(n), 64, WHITE, CENTER, True)]),
                 # locked: the seal darkened under a padlock
                 node("Lock", [rect((0, 0), (150, 150)), image(medallion, color="#000000a0")],
                      [node("Padlock", [rect((0, 0), (90, 90)), image("lobby_level_lock", preserve=True)])], active=False)])


MAP = "LevelChoise/"  # the map's canvas under the prefab root: every reference starts there


def region_panel(region, tab, title, backdrop, boss_op, seal, gate, medallion, active):
    base = f"{MAP}Regions/{region}"
    content_path = f"{base}/Strip/Viewport/Content"
    buttons = [level_button(region, n, medallion, content_path) for n in range(1, 16)]
    boss_x = FIRST_X + 15 * STEP + 60
    buttons += [
        node("UnlockBoss", [rect((boss_x, 0), (230, 230), (0, 0.5)), image("lobby_boss_sealed", preserve=True)],
             [node("Label", [rect((0, -140), (360, 60)), text("30 scrolls", 36, WHITE, CENTER, True)])]),
        node("FightBoss", [rect((boss_x, 0), (230, 230), (0, 0.5)), image(seal, raycast=True, preserve=True),
                           comp("Button", onClick=[call(f"{MAP}BossDoor", boss_op)], pressedColor="#b0b0b0ff")],
             [node("Label", [rect((0, -140), (360, 60)), text("BOSS", 40, GOLD, CENTER, True)])], active=False),
    ]
    content_w = boss_x + 200
    strip = node("Strip", [rect((0, -20), (1840, 330)), image("lobby_strip_back", raycast=True),
                           comp("ScrollRect", content=f"{content_path}", viewport=f"{base}/Strip/Viewport",
                                horizontal=True, vertical=False, inertia=True)],
                 [node("Viewport", [stretch(), comp("RectMask2D")],
                       [node("Content", [rect((0, 0), (content_w, 330), (0, 0.5), (0, 0.5))], buttons)])])
    gate_fields = {"required": False}
    kids = [node("Backdrop", [stretch(), image(backdrop)]),
            label("Title", title, 76, (0, 330), (1200, 110), WHITE),
            node("ScrollTotal", [rect((0, 235), (420, 84)), image("hud_counter_bg")],
                 [node("Icon", [rect((-150, 0), (80, 80)), image("hud_icon_scroll", preserve=True)]),
                  node("Text", [rect((30, 0), (280, 80)), text("0/30", 46, WHITE, CENTER, True)])]),
            strip]
    if gate:
        gate_fields = {"required": True, "requiredKey": gate[0], "requiredValue": GATE_SCROLLS,
                       "firstLevel": f"{content_path}/{region}1", "requiredText": f"{base}/Gate/Text"}
        kids.append(label("Gate", f"Opens with {GATE_SCROLLS} scrolls from {gate[1]}", 38, (0, -235), (1400, 70), "#fff2a8"))
    fields = {"content": content_path, "scrollRect": f"{base}/Strip", "bigLevelName": region,
              "scrollTongText": f"{base}/ScrollTotal/Text", "UnlockBoss": f"{content_path}/UnlockBoss",
              "FightBoss": f"{content_path}/FightBoss", "target": [round(i / 15, 4) for i in range(15)]}
    fields.update(gate_fields)
    return node(region, [stretch(), comp("MainSlideLevels", **fields)], kids, active=active)


def level_map():
    regions = [region_panel(*r, active=(i == 0)) for i, r in enumerate(REGIONS)]
    panels = [f"{MAP}Regions/{r[0]}" for r in REGIONS]
    tabs = []
    for i, r in enumerate(REGIONS):
        mine = f"{MAP}Regions/{r[0]}"
        others = [p for p in panels if p != mine] + [f"{MAP}PlayButton", f"{MAP}ScrollX3"]
        tabs.append(button(f"Tab_{r[0]}", (-780 + i * 255, -470), (240, 100), "hud_button",
                           [call(f"{MAP}Tabs/Tab_{r[0]}", "HireAndShow")], caption=r[1], caption_size=33,
                           caption_color=PAPER_TEXT, extra=[comp("MainBtn", ShowItem=[mine], HireItems=others)]))
    marks = node("ScrollX3", [rect((290, -470), (330, 110)), image("hud_counter_bg"),
                              comp("ScrollNumb", scroll1=f"{MAP}ScrollX3/Scroll1", scroll2=f"{MAP}ScrollX3/Scroll2",
                                   scroll3=f"{MAP}ScrollX3/Scroll3", colorGray="#4a4450c0", colorBright="#ffffffff")],
                 [node(f"Scroll{i}", [rect((-100 + (i - 1) * 100, 0), (90, 90)), image("hud_icon_scroll", preserve=True)])
                  for i in (1, 2, 3)], active=False)
    door_fields = dict(ScrollX3=f"{MAP}ScrollX3", Loadding=f"{MAP}Loading", notInBuild=f"{MAP}NotInBuild",
                       notInBuildText=f"{MAP}NotInBuild/Panel/Message")
    play = button("PlayButton", (730, -470), (340, 120), "lobby_btn_gold", [call(f"{MAP}PlayButton", "PlayLevelSellected")],
                  caption="PLAY", caption_size=60, active=False, extra=[comp("PlayButton", **door_fields)])
    door = node("BossDoor", [rect((0, 0), (10, 10)), comp("PlayButton", **door_fields)])
    notice = node("NotInBuild", [stretch()],
                  [node("Panel", [rect((0, 60), (1100, 200)), image("hud_panel_bg", raycast=True)],
                        [node("Message", [rect((0, 0), (1000, 150)), text("", 48, PAPER_TEXT, CENTER, True)])])], active=False)
    home = button("Button_Home", (-860, 470), (140, 140), "hud_btn_bg", [], icon="hud_icon_home", icon_size=(84, 84))
    root = node("LevelChoise", [stretch(), comp("Canvas", referenceResolution=[1920, 1080], matchWidthOrHeight=0.5, sortingOrder=10),
                                comp("LevelChoiseCanvas", truc=f"{MAP}Regions/Truc", rung=f"{MAP}Regions/Rung",
                                     nui=f"{MAP}Regions/Nui", boss=f"{MAP}Regions/Hell", playButton=f"{MAP}PlayButton",
                                     ScrollX3=f"{MAP}ScrollX3", homeBtn=f"{MAP}Button_Home", ObjLoading=f"{MAP}Loading")],
                [node("Regions", [stretch()], regions), node("Tabs", [stretch()], tabs), marks, play, door, home, notice,
                 loading()])
    return node("LevelMap", children=[camera("#1b1220"), root])


# ---- the story scenes ---------------------------------------------------------------------------

def story_scene(kind, shots, captions, events, length, music, extra_fields, buttons, extra_children=()):
    """Shots fade in one over the other with a slow zoom; captions fade in and out at the top."""
    kids = []
    tracks = []
    for i, (sprite_name, start) in enumerate(shots):
        name = f"Shot{i + 1}"
        kids.append(sprite(name, sprite_name, (0, 0, 0), 1.05, i, color="#ffffff00"))
        end = shots[i + 1][1] if i + 1 < len(shots) else length
        alpha = [{"time": 0, "value": 0}, {"time": start, "value": 0}, {"time": start + 1.0, "value": 1}]
        if i + 1 < len(shots):
            alpha += [{"time": end + 1.0, "value": 1}, {"time": end + 1.05, "value": 0}]
        elif kind == "open":
            alpha += [{"time": length - 1.2, "value": 1}, {"time": length - 0.2, "value": 0}]
        tracks.append({"type": "alpha", "path": name, "keys": alpha})
        tracks.append({"type": "scale", "path": name, "keys": [{"time": start, "value": [1.05, 1.05]},
                                                             {"time": end + 1.0, "value": [1.12, 1.12]}]})
    for i, (words, start, end) in enumerate(captions):
        name = f"Caption{i + 1}"
        kids.append(sprite(name, "lobby_caption", (0, 4.0, 0), 1.0, 20, color="#ffffff00",
                           components=[comp("StoryCaption", box=f"Story/{name}", words=f"Story/{name}/Words")],
                           children=[node("Words", [comp("TextMesh", text=words, fontSize=32, characterSize=1.25, color=WHITE + "00",
                                                         sortingOrder=21, lineSpacing=1.1)])]))
        # the caption's box and words: the path is relative to the story object
        tracks.append({"type": "alpha", "path": name, "keys": [
            {"time": 0, "value": 0}, {"time": start, "value": 0}, {"time": start + 0.6, "value": 1},
            {"time": end - 0.6, "value": 1}, {"time": end, "value": 0}]})
    controller = {"parameters": [], "defaultState": "Story",
                  "states": [{"name": "Story", "clip": "story"}],
                  "clips": [{"name": "story", "length": length, "tracks": tracks, "events": events}]}
    ui = canvas("StoryCanvas", 10, list(buttons) + [loading()])
    comp_name = "CotTruyen" if kind == "open" else "CotTruyenEnd"
    story = node("Story", [comp("Animator", runtimeAnimatorController=f"story_{kind}"), comp(comp_name, **extra_fields)],
                 kids + list(music) + list(extra_children))
    return node(f"Story{kind.title()}", children=[camera("#000000"), story, ui]), controller


def story_opening():
    shots = [("story_open_0", 0.0), ("story_open_1", 6.5), ("story_open_2", 13.0), ("story_open_3", 19.5)]
    captions = [("In the bamboo hills, the Village of Lanterns\nkept its Great Lantern burning.", 1.0, 6.2),
                ("One night the Warlord's soldiers came,\nput out every light and took the Great Lantern.", 7.3, 12.7),
                ("The village's last ninja knelt before his master\nand swore to bring it home.", 13.8, 19.2),
                ("Through the grove, the forest, the mountain\nand the fires below, the road begins.", 20.3, 25.6)]
    events = [{"time": 0.3, "function": "PlayS", "int": 1}, {"time": 6.5, "function": "PlayS", "int": 2},
              {"time": 7.6, "function": "PlayS", "int": 3}, {"time": 9.4, "function": "PlayS", "int": 4},
              {"time": 13.6, "function": "PlayS", "int": 5}, {"time": 19.8, "function": "PlayS", "int": 6},
              {"time": 26.4, "function": "FinishStoryAnimation"}]
    sounds = [audio(f"sound{i}", clip) for i, clip in enumerate(
        ["story_wind_1", "story_gong_1", "story_raid_1", "story_flame_1", "story_oath_1", "story_run_1"], 1)]
    music = [audio("Music", "theme_boot", loop=True, volume=0.55, play_on_awake=True)] + sounds
    fields = {"loadingPanel": "StoryCanvas/Loading"}
    fields.update({f"sound{i}": f"Story/sound{i}" for i in range(1, 7)})
    skip = button("Button_Skip", (-40, 40), (280, 100), "hud_button", [call("Story", "FinishStoryAnimation")],
                  anchor=(1, 0), caption="SKIP  >>", caption_size=40, caption_color=PAPER_TEXT)
    skip["components"][0]["fields"]["pivot"] = [1, 0]
    return story_scene("open", shots, captions, events, 26.5, music, fields, [skip])


def story_ending():
    shots = [("story_end_0", 0.0), ("story_end_1", 7.0), ("story_end_2", 14.5)]
    captions = [("In the fires below the mountain,\nthe great serpent fell.", 1.0, 6.6),
                ("The Great Lantern came home,\nand every light of the village burned again.", 8.0, 14.0),
                ("The roads are quiet now... but the grove still calls.", 15.5, 60.0)]
    events = [{"time": 7.0, "function": "ChangeTheme"}, {"time": 14.5, "function": "ChangeTheme2"}]
    music = [audio("Theme", "theme_hell", loop=True, volume=0.7, play_on_awake=True)]
    fields = {"themeAudioSource": "Story/Theme", "theme2": "theme_story_home", "theme3": "theme_story_dawn",
              "loadingPanel": "StoryCanvas/Loading"}
    back = button("Button_BackToMap", (-330, 80), (560, 140), "lobby_btn_jade", [call("Story", "BackToMain")],
                  anchor=(0.5, 0), caption="BACK TO THE MAP", caption_size=44)
    again = button("Button_PlayAgain", (330, 80), (560, 140), "lobby_btn_gold", [call("Story", "ResetAllLevels")],
                   anchor=(0.5, 0), caption="PLAY AGAIN", caption_size=48)
    return story_scene("end", shots, captions, events, 60.0, music, fields, [back, again])


# ---- level props ---------------------------------------------------------------------------------

def point_tracker():
    # On the Ignore Raycast layer (2): shurikens and soldiers' rays pass through the zone.
    return node("LevelPointTracker", [comp("BoxCollider2D", size=[1.0, 8.0], offset=[0, 4.0], isTrigger=True),
                                      comp("LevelPointTracker")], layer=2)


def hero_controllers():
    for key, stem, _ in HEROES:
        write_anim(f"lobby_{stem}", {"parameters": [], "defaultState": "Idle", "states": [{"name": "Idle", "clip": "idle"}],
                                     "clips": [{"name": "idle", "frameRate": 6, "loop": True,
                                                "sprite": [f"lobby_{stem}_idle_{i}" for i in range(4)]}]})


def write_all(assets):
    """Writes every prefab, controller and scene of the screens under the asset folder `assets`."""
    Out.assets = assets
    write_prefab("LobbyBoard", lobby_board(), "The lobby's sound board (LobbyAudio): the lobby screens place one; the first to start plays for the whole run and later copies remove themselves.")
    write_prefab("BootScreen", boot_screen(), "The boot screen: FirstScene (the stored volume, the boot theme, the story or the lobby after a tap or five seconds) and the analytics start-up.")
    write_prefab("LobbyScreen", lobby_screen(), "The lobby: the courtyard with the equipped hero and the shop's preview stages, the sprite buttons (quit with its rating board, how to play) and the lobby canvas with mainlv on the object tagged MainCanvas, the life counter, and the shop, hero and upgrade screens.")
    write_prefab("LevelMap", level_map(), "The level map: a panel per region (MainSlideLevels with fifteen LevelButtons and the boss seal), the region tabs, the play button with the scroll marks, the boss door and the not-in-this-build notice.")
    opening, open_anim = story_opening()
    ending, end_anim = story_ending()
    write_prefab("StoryOpening", opening, "The opening story (CotTruyen): four shots and captions driven by the story_open animation, whose events play the six sounds and open the first level.")
    write_prefab("StoryEnding", ending, "The ending story (CotTruyenEnd): three shots and captions; the story_end animation changes the theme twice; the two buttons go back to the map or reset the regions.")
    write_prefab("LevelPointTracker", point_tracker(), "A checkpoint tracker: a tall trigger zone (on the Ignore Raycast layer, so shurikens and rays pass it) that reports PointLevel to analytics the first time the ninja enters it. Name each one in its level (the name is part of the report).",
                 folder="services")
    write_anim("story_open", open_anim)
    write_anim("story_end", end_anim)
    hero_controllers()
    write_scene("Boot", [("Ads", "AdsService", []), ("Boot", "BootScreen", [])])
    write_scene("Lobby", [("Ads", "AdsService", []), ("LobbyBoard", "LobbyBoard", []), ("Lobby", "LobbyScreen", [])])
    write_scene("Select", [("LobbyBoard", "LobbyBoard", []), ("LevelMap", "LevelMap", [])])
    write_scene("cot1", [("StoryOpening", "StoryOpening", [])])
    write_scene("cotend", [("StoryEnding", "StoryEnding", [])])


LEVELS = {f"scenes/lobby/{n}.tmj": None for n in SCENE_NAMES}  # written by write_all, with the prefabs
