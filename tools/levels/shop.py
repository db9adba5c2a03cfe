#!/usr/bin/env python3
"""Writes the lobby's shop screens as prefabs (assets/prefabs/shop/); the lobby scene's generator
(tools/levels/lobby.py) places them and ties them to the lobby's world. These files are this
script's output: change the script and run it again rather than editing them.

  ShopScreen     the shop (ShopCanvas): the weapon, disguise and booster tabs, the wallet, the
                 equipped hero's face, the confirmation pop-up
  HeroScreen     the heroes (ShopHeroScript): four hero cards, the use / in-use / buy buttons, its
                 own wallet and pop-up
  UpgradeScreen  the four upgrade trees (StarTreeDash, StarTreeFi, StarTreeHP, StarTreeTrans) on
                 tabs, with the wallet
  ShopStage      the preview stage the weapon and disguise tabs look at (world objects: the
                 equipped hero throwing at a straw target, the disguises)
  HeroStage      the hero hall the hero screen looks at (the four heroes showing their moves)
  LivesCounter   the lobby's regenerating life counter (LivesManager and its two texts)

The item sets, prices and upgrade prices are the shop's set-up data and live here.

Run:  python3 tools/levels/shop.py
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "levels"))
from lobby import (CENTER, GOLD, LEFT, PAPER_TEXT, WHITE, call, comp, counter, image, label, node, rect,  # noqa: E402
                   stretch, text, write_prefab)

PREFABS = os.path.join(ROOT, "assets", "prefabs", "shop")
RIGHT = 5        # TextAnchor.MiddleRight
GRAY = "#8a8490"
RED = "#ff5a4a"
GREEN = "#75944c"
DIAMOND = "#5ff2ff"
STAGE_LAYER = 30               # the preview stage's target: nothing else is on this layer
STAGE_MASK = 1 << STAGE_LAYER
EASE_OUT_BACK = 23             # ln::Ease::OutBack

# ---- the shop's set-up data ----------------------------------------------------------------------

# Shuriken types: item name, index, name shown, price, priced in diamonds.
SHURIKENS = [("tieu0", 0, "STEEL STAR", 0, False),
             ("tieu1", 1, "TWIN BLADES", 1500, False),
             ("tieu2", 2, "HEAVY STAR", 120, True)]
# Disguises: item name (the sprite path "TransInUse" stores), sprite, name shown, price in coins.
DISGUISES = [("shop/item1", "item1", "BAMBOO", 0),
             ("bienhinh_goccay", "bienhinh_goccay", "STUMP", 300),
             ("shop/item2", "item2", "BOULDER", 600),
             ("shop/item3", "item3", "BARREL", 900),
             ("shop/item4", "item4", "LANTERN", 1200),
             ("shop/item5", "item5", "SNOWMAN", 1800),
             ("shop/item6", "item6", "JAR", 2500),
             ("bienhinh_bingo", "bienhinh_bingo", "PUMPKIN", 3000)]
# Heroes: key, sprite stem, accent, price in diamonds.
HEROES = [("LEO", "leo", "#ff8c1a", 0), ("ALENA", "alena", "#ec3552", 250), ("CORY", "cory", "#1cc9b0", 400),
          ("MIAH", "miah", "#a45cf2", 600)]
# Upgrade trees: class, tab caption, node sprite stem, coins and diamonds for nodes 1..7.
TREES = [("StarTreeDash", "Dash", "DASH", "dash", [300, 600, 1000, 1500, 2200, 3000, 4000], [0, 0, 10, 20, 30, 50, 80]),
         ("StarTreeFi", "Fi", "SHURIKEN", "fi", [250, 500, 900, 1400, 2000, 2800, 3800], [0, 0, 0, 15, 25, 40, 60]),
         ("StarTreeHP", "HP", "SHIELD", "hp", [400, 700, 1100, 1600, 2300, 3100, 4200], [0, 5, 10, 20, 30, 45, 70]),
         ("StarTreeTrans", "Trans", "DISGUISE", "trans", [300, 550, 950, 1450, 2100, 2900, 3900], [0, 0, 10, 15, 25, 40, 65])]
TREE_WORDS = {"Dash": "Each node takes a second off the dash's cool-down;\nthe last one smashes bear traps and cages.",
              "Fi": "Each node raises the chance of a critical throw.",
              "HP": "The odd nodes add a starting life,\nthe even ones make the shield last longer.",
              "Trans": "The odd nodes shorten the disguise's cool-down,\nthe even ones make it last longer."}
# Boosters: object name, field stem, picture, title, words.
BOOSTERS = [("Booster_FiveLife", "fiveLife", "life5", "5 LIVES", "Every level starts\nwith 5 lives"),
            ("Booster_EightLife", "eightLife", "life8", "8 LIVES", "Every level starts\nwith 8 lives"),
            ("Booster_DashCoolDown", "dashCoolDown", "dash", "QUICK DASH", "The dash comes back\n5 s sooner")]


# ---- pieces --------------------------------------------------------------------------------------

def plain(name, value, size, pos, box, color=WHITE, align=CENTER, bold=True, active=True):
    """A single text (no shadow): for words the code rewrites."""
    return node(name, [rect(pos, box), text(value, size, color, align, bold)], active=active)


def scaled(name, value, size, scale, pos, box, color=WHITE, align=CENTER, bold=True):
    """A rich text whose own sizes are small (their <size=N> tags are absolute): drawn at `scale`
    so it reads at a phone's size; `box` is its on-screen size."""
    n = node(name, [rect(pos, (box[0] / scale, box[1] / scale)), text(value, size, color, align, bold)],
             transform={"scale": scale})
    return n


def img(name, sprite, pos, size, active=True, color=None, raycast=False, children=()):
    return node(name, [rect(pos, size), image(sprite, color=color, raycast=raycast, preserve=True)], children, active=active)


def ui_button(name, pos, size, sprite, calls=(), children=(), active=True, color=None, extra=()):
    return node(name, [rect(pos, size), image(sprite, color=color, raycast=True),
                       comp("Button", onClick=list(calls), pressedColor="#a0a0a0ff")] + list(extra), children, active=active)


def fit_frame(children):
    """The screen's content at its design size, scaled as a whole to fit the view (ScreenFit)."""
    return node("Frame", [rect((0, 0), (1920, 1080)), comp("ScreenFit")], children)


def framed(screen, keep=("Blocker",)):
    """Moves a screen's content under a fitted frame (the blocker and the pop-ups stay over the
    whole view), and points every reference into the moved content through the frame."""
    moved = [k for k in screen["children"] if k["name"] not in keep and not k["name"].endswith("Popup")]
    names = {k["name"] for k in moved}

    def fix(v):
        if isinstance(v, str):
            head = v.split("/", 1)[0]
            return "Frame/" + v if head in names else v
        if isinstance(v, list):
            return [fix(x) for x in v]
        if isinstance(v, dict):
            return {k: (fix(x) if k in ("target",) or not isinstance(x, str) else fix(x)) for k, x in v.items()}
        return v

    def walk(n):
        for comp_ in n.get("components", []):
            if comp_["type"] in ("Text", "Image", "SpriteRenderer"):
                continue
            comp_["fields"] = {k: fix(v) for k, v in comp_.get("fields", {}).items()}
        for k in n.get("children", []):
            walk(k)

    walk(screen)
    kept = [k for k in screen["children"] if k not in moved]
    screen["children"] = [k for k in kept if k["name"] in keep] + [fit_frame(moved)] + [k for k in kept if k["name"] not in keep]
    return screen


def blocker():
    """Covers the whole view: taps on the screen never reach the lobby's world behind it."""
    return node("Blocker", [stretch(), image(color="#00000000", raycast=True)])


def top_bar(title, prefix, close_name, close_calls=(), face=False):
    kids = [node("Header", [rect((-530, 466), (560, 130)), image("hud_header")],
                 [plain("Title", title, 60, (0, 4), (520, 110))]),
            counter("CoinPanel", "hud_icon_coin", (250, 470), prefix + "CoinText"),
            counter("DMPanel", "hud_icon_diamond", (640, 470), prefix + "DMText"),
            ui_button(close_name, (870, 470), (140, 140), "hud_btn_bg", close_calls,
                      [img("Icon", "hud_icon_close", (0, 0), (84, 84))])]
    if face:
        faces = [img(f"Face{key.title()}", f"shop_face_{stem}", (0, 0), (140, 140), active=(i == 0))
                 for i, (key, stem, _, _) in enumerate(HEROES)]
        kids.append(node("HeroFace", [rect((-886, 466), (140, 140)),
                                      comp("SkinHeroUISelect", skinHero=[f"TopBar/HeroFace/Face{k.title()}" for k, *_ in HEROES])],
                         faces))
    return node("TopBar", [stretch()], kids)


def popup(prefix):
    """The confirmation pop-up: the price and a question, or the not-enough-diamonds words."""
    base = f"{prefix}Popup"
    confirm = node("Confirm", [stretch()], [
        plain("Question", "Buy for", 50, (0, 110), (700, 80), PAPER_TEXT),
        img("Diamond", "hud_icon_diamond", (-150, 10), (96, 96)),
        plain(f"{prefix}PopupPrice", "0", 72, (80, 10), (300, 100), PAPER_TEXT, LEFT),
        ui_button(f"Button_{prefix}PopupYes", (-190, -170), (320, 130), "lobby_btn_gold",
                  children=[plain("Label", "BUY", 56, (0, 4), (300, 110))]),
        ui_button(f"Button_{prefix}PopupNo", (190, -170), (320, 130), "lobby_btn_red",
                  children=[plain("Label", "NO", 56, (0, 4), (300, 110))]),
    ], active=False)
    short = node("NotEnough", [stretch()], [
        plain("Message", "Not enough diamonds.", 54, (0, 100), (800, 90), PAPER_TEXT),
        plain("Hint", "Watch a video in the lobby: +25 each.", 38, (0, 10), (800, 70), PAPER_TEXT, bold=False),
        ui_button(f"Button_{prefix}PopupOk", (0, -170), (360, 130), "lobby_btn_jade",
                  children=[plain("Label", "OK", 56, (0, 4), (340, 110))]),
    ], active=False)
    panel = node("Panel", [rect((0, 0), (900, 600)), image("hud_panel_bg", raycast=True)], [
        node("Header", [rect((0, 300), (560, 130)), image("hud_header")], [plain("Title", "CONFIRM", 54, (0, 4), (520, 110))]),
        ui_button(f"Button_{prefix}PopupCancel", (400, 250), (120, 120), "hud_btn_bg", children=[img("Icon", "hud_icon_close", (0, 0), (72, 72))]),
        confirm, short])
    p = f"{base}/Frame/Panel"
    fields = {"noBtn": f"{p}/Confirm/Button_{prefix}PopupNo", "cancelBtn": f"{p}/Button_{prefix}PopupCancel",
              "okBtn": f"{p}/Confirm/Button_{prefix}PopupYes", "goToShopBtn": f"{p}/NotEnough/Button_{prefix}PopupOk",
              "priceTxt": f"{p}/Confirm/{prefix}PopupPrice", "objConfirm": f"{p}/Confirm", "objNotEnoughMoney": f"{p}/NotEnough"}
    return node(base, [stretch(), comp("ConfirmPurchasePopupScript", **fields)],
                [node("Dim", [stretch(), image(color="#000000b0", raycast=True)]), fit_frame([panel])], active=False)


# ---- the shop screen -----------------------------------------------------------------------------

TAB_AREA = ((150, -70), (1580, 920))   # the tabs' contents: x -640..940, y -530..390


def choice_button(name, text_name):
    # The choice button's words are rich text with small sizes ("<size=23>B</size>UY").
    return ui_button(name, (0, -410), (440, 140), "shop_tab", children=[scaled(text_name, "", 18, 2.6, (0, 2), (420, 120))],
                     active=False)


def price_row(pos, price, diamond, size, font, name="Price"):
    icon = "hud_icon_diamond" if diamond else "hud_icon_coin"
    kids = [img("Diamond" if diamond else "Coin", icon, (-size[0] / 2 + 22, 0), (48, 48))]
    return node(name, [rect(pos, size), text(f"{price:,}", font, DIAMOND if diamond else GOLD, RIGHT, True)], kids)


def owned_mark(pos, width, font):
    mark = min(60, width // 4)  # a narrow card keeps the room for the word
    return node("Owned", [rect(pos, (width, 64))],
                [img("Mark", "shop_mark_owned", (-width / 2 + mark / 2, 0), (mark, mark)),
                 plain("Label", "OWNED", font, (mark / 2, 0), (width - mark, 60), "#9fe07a")], active=False)


def in_use_mark(pos, width, font):
    return node("InUse", [rect(pos, (width, width / 3)), image("shop_mark_inuse", preserve=True)],
                [plain("Label", "IN USE", font, (0, 2), (width, width / 3 - 10))], active=False)


def weapon_card(i, item, name_shown, price, diamond, x, base):
    name = f"Weapon_{item}"
    path = f"{base}/{name}"
    kids = [img("Glow", "shop_card_weapon_glow", (0, 0), (430, 360), active=False),
            img("Icon", f"shuriken{i}_spin_0", (0, 46), (150, 150)),
            plain("Name", name_shown, 40, (0, -40), (380, 60)),
            price_row((0, -108), price, diamond, (260, 64), 46),
            owned_mark((0, -108), 260, 40),
            in_use_mark((0, -108), 250, 36)]
    fields = {"shopFiTieu": "Contents/Weapons", "quangSang": f"{path}/Glow", "tPrice": f"{path}/Price", "tBuyed": f"{path}/Owned",
              "tInUse": f"{path}/InUse", "itemName": item, "price": price, "indexFiTieu": i, "useDiamond": diamond,
              "diamond": f"{path}/Price/Diamond" if diamond else None}
    return ui_button(name, (x, 0), (400, 330), "shop_card_weapon", [call(path, "Select")], kids,
                     extra=[comp("ItemFiTieu", **fields)])


def disguise_card(k, item, sprite_name, name_shown, price, x, base):
    # A disguise for nothing says so instead of showing 0.
    name = f"Disguise_{k}"
    path = f"{base}/{name}"
    kids = [img("Glow", "shop_card_item_glow", (0, 0), (226, 330), active=False),
            img("Icon", sprite_name, (0, 56), (140, 150)),
            plain("Name", name_shown, 30, (0, -36), (192, 50)),
            price_row((0, -104), price, False, (166, 56), 40) if price else
            plain("Price", "FREE", 40, (0, -104), (166, 56), "#9fe07a"),
            owned_mark((0, -104), 186, 30),
            in_use_mark((0, -104), 180, 30)]
    fields = {"shopDivineItem": "Contents/Disguises", "quangSang": f"{path}/Glow", "tPrice": f"{path}/Price", "tBuyed": f"{path}/Owned",
              "tInUse": f"{path}/InUse", "itemName": item, "price": price, "indexInShop": k,
              "specChar": "" if price else "FREE"}
    return ui_button(name, (x, 0), (196, 300), "shop_card_item", [call(path, "Select")], kids, extra=[comp("ItemScript", **fields)])


def stage_window(name):
    """The window onto the preview stage (the lobby ties it to its stage)."""
    return node(name, [rect((0, 250), (1540, 380)), image("shop_window_wide"), comp("ShopStageWindow", stageHeight=3.6)])


def item_tab(name, cls, cards, choice, text_name, fields, hold_y):
    """A tab of items: the stage window, the row of cards (their list slides or sits at the height
    its shop places it at: the holder puts that height where the row belongs) and the choice button."""
    base = f"Contents/{name}"
    holder = node("ListHolder", [rect((0, -110 + hold_y), (10, 10))],
                  [node("List", [rect((0, -hold_y), (1560, 330))], cards)])
    fields = dict(fields)
    fields.update({"TextChoiceBtn": f"{base}/{choice}/{text_name}", "choiceBtn": f"{base}/{choice}",
                   "content": f"{base}/ListHolder/List", "shopCanvas": "", "gold": "#ffd23fff", "red": RED + "ff",
                   "gray": GRAY + "ff", "coinColor": GOLD + "ff", "inUse": "#3fc9a0ff"})
    return node(name, [rect(*TAB_AREA), comp(cls, **fields)],
                [stage_window("Window"), holder, choice_button(choice, text_name)], active=False)


def weapons_tab():
    base = "Contents/Weapons/ListHolder/List"
    cards = [weapon_card(i, item, shown, price, dm, -440 + i * 440, base) for item, i, shown, price, dm in SHURIKENS]
    return item_tab("Weapons", "ShopFiTieu", cards, "Button_ChoiceWeapon", "TextChoiceWeapon",
                    {"diamondColor": DIAMOND + "ff", "timeDelay": 1.0, "listStartY": -1000, "listRestY": -282}, 282)


def disguises_tab():
    base = "Contents/Disguises/ListHolder/List"
    cards = [disguise_card(k, item, sprite_name, shown, price, -700 + k * 200, base)
             for k, (item, sprite_name, shown, price) in enumerate(DISGUISES)]
    return item_tab("Disguises", "ShopDivineItemScript", cards, "Button_ChoiceDisguise", "TextChoiceDisguise",
                    {"timeDelay": 3.0, "listY": -1500}, 1500)


def boosters_tab():
    base = "Contents/Boosters"
    cards = []
    fields = {"shopCanvas": "", "confirmPurchasePopupScript": "ShopPopup"}
    for i, (name, stem, art, title, words) in enumerate(BOOSTERS):
        path = f"{base}/{name}"
        # The button's first child is its price, its second the purchased mark.
        price = node("Price", [rect((0, -230), (300, 110)), image("lobby_btn_gold")],
                     [img("Diamond", "hud_icon_diamond", (-92, 2), (70, 70)),
                      plain("Text", "0", 56, (48, 2), (170, 90), WHITE, LEFT)])
        bought = node("Purchased", [rect((0, -230), (300, 110))],
                      [img("Mark", "shop_mark_owned", (-90, 0), (80, 80)),
                       plain("Label", "OWNED", 46, (40, 0), (200, 80), "#9fe07a")], active=False)
        cards.append(ui_button(name, (-520 + i * 520, -60), (440, 640), "shop_booster_card", children=[
            price, bought,
            img("Art", f"shop_booster_{art}", (0, 150), (260, 260)),
            label("Title", title, 56, (0, -20), (420, 80), GOLD),
            plain("Words", words, 34, (0, -112), (420, 100), WHITE, bold=False)]))
        fields[f"{stem}Btn"] = path
        fields[f"{stem}PriceTxt"] = f"{path}/Price/Text"
    return node("Boosters", [rect(*TAB_AREA), comp("ShopBooster", **fields)], cards, active=False)


def tab_button(name, pos, icon, caption, calls=(), extra=(), glow_active=False):
    # The first child is the selected-state highlight.
    return ui_button(name, pos, (260, 170), "shop_tab", calls, [
        img("Glow", "shop_tab_glow", (0, 0), (292, 200), active=glow_active),
        img("Icon", icon, (0, 22), (90, 90)),
        plain("Label", caption, 34, (0, -52), (250, 50), WHITE)], extra=extra)


def shop_screen():
    tabs = node("Tabs", [stretch()], [
        tab_button("Tab_Weapons", (-800, 250), "hud_icon_throw", "WEAPONS"),
        tab_button("Tab_Disguises", (-800, 50), "hud_icon_disguise", "DISGUISES"),
        tab_button("Tab_Boosters", (-800, -150), "hud_icon_heart", "BOOSTERS")])
    contents = node("Contents", [stretch()], [weapons_tab(), disguises_tab(), boosters_tab()])
    fields = {"weaponBtn": "Tabs/Tab_Weapons", "weaponPopup": "Contents/Weapons", "divineItemBtn": "Tabs/Tab_Disguises",
              "divineItemPopup": "Contents/Disguises", "boosterBtn": "Tabs/Tab_Boosters", "shopBooster": "Contents/Boosters",
              "tabButton": "Tabs", "popupContain": "Contents", "closeBtn": "TopBar/Button_CloseShop",
              "coinText": "TopBar/CoinPanel/ShopCoinText", "dmText": "TopBar/DMPanel/ShopDMText"}
    return framed(node("ShopScreen", [stretch(), comp("ShopCanvas", **fields), comp("ShopBackdrop")],
                       [blocker(), top_bar("SHOP", "Shop", "Button_CloseShop", face=True), tabs, contents, popup("Shop")]))


# ---- the hero screen -----------------------------------------------------------------------------

def hero_card(key, stem, accent, price, pos):
    name = f"Hero_{key}"
    path = f"Cards/{name}"
    kids = [img("Glow", "shop_card_hero_glow", (0, 0), (430, 360), active=False),
            img("Portrait", f"lobby_{stem}_idle_0", (-90, 10), (230, 230)),
            label("Name", key, 48, (84, 60), (230, 70), accent),
            in_use_mark((90, -60), 210, 34)]
    fields = {"itemName": [h[0] for h in HEROES].index(key), "price": price, "imgSelect": f"{path}/Glow",
              "imgUsed": f"{path}/InUse", "heroPreview": None, "ease": EASE_OUT_BACK, "shopHero": ""}
    return ui_button(name, pos, (400, 330), "shop_card_hero", [call(path, "OnSelectItem")], kids,
                     extra=[comp("ItemHeroScript", **fields)])


def hero_screen():
    cards = [hero_card(key, stem, accent, price, (270 + (i % 2) * 430, 180 - (i // 2) * 350))
             for i, (key, stem, accent, price) in enumerate(HEROES)]
    buttons = node("Buttons", [stretch()], [
        ui_button("Button_HeroUse", (485, -440), (440, 140), "lobby_btn_jade", active=False,
                  children=[plain("Label", "USE", 60, (0, 4), (420, 120))]),
        ui_button("Button_HeroUsed", (485, -440), (440, 140), "lobby_btn_jade", color="#8a8a8aff", active=False,
                  children=[plain("Label", "IN USE", 60, (0, 4), (420, 120), "#e6e0e8")]),
        ui_button("Button_HeroBuy", (485, -440), (440, 140), "lobby_btn_gold", active=False,
                  children=[img("Diamond", "hud_icon_diamond", (-120, 2), (80, 80)),
                            plain("HeroPrice", "0", 64, (40, 2), (260, 110), WHITE, LEFT)])])
    window = node("Window", [rect((-420, -70), (900, 900)), image("shop_window_tall"), comp("ShopStageWindow", stageHeight=3.6)])
    fields = {"usedBtn": "Buttons/Button_HeroUsed", "useBtn": "Buttons/Button_HeroUse", "buyBtn": "Buttons/Button_HeroBuy",
              "closeBtn": "TopBar/Button_CloseHeroes", "priceTxt": "Buttons/Button_HeroBuy/HeroPrice",
              "confirmPurchasePopupScript": "HeroPopup", "coinText": "TopBar/CoinPanel/HeroCoinText",
              "dmText": "TopBar/DMPanel/HeroDMText"}
    return framed(node("HeroScreen", [stretch(), comp("ShopHeroScript", **fields), comp("ShopBackdrop")],
                       [blocker(), top_bar("HEROES", "Hero", "Button_CloseHeroes"), window, node("Cards", [stretch()], cards),
                        buttons, popup("Hero")]))


# ---- the upgrade screen --------------------------------------------------------------------------

NODE_Y = 165


def node_x(n):
    return -560 + (n - 1) * 190 if n < 7 else 650


def tree(cls, short, caption, stem, coins, dms, first):
    base = f"Trees/{short}"
    nodes, lines = [], [None, None]  # connectors by the node they lead into: none into 1
    for n in range(1, 8):
        top = n == 7
        size = 180 if top else 150
        nodes.append(ui_button(f"{short}Node{n}", (node_x(n), NODE_Y), (size, size), f"shop_node_{stem}_top" if top else f"shop_node_{stem}",
                               [call(base, "Sellect", n)], [
                                   img("Marker", "shop_node_ring", (0, 0), (size + 60, size + 60), active=False),
                                   plain("Number", str(n), 40, (0, -size / 2 - 34), (80, 56), WHITE)]))
    for n in range(2, 7):
        nodes.insert(0, img(f"Line{n}", "shop_node_line", ((node_x(n - 1) + node_x(n)) / 2, NODE_Y), (64, 26)))
        lines.append(f"{base}/Line{n}")
    info = node("Info", [rect((0, -250), (1560, 400)), image("hud_panel_bg", raycast=True)], [
        scaled(f"{short}Info", "", 12, 3.5, (-300, 40), (760, 190), PAPER_TEXT, LEFT),
        plain("LevelCaption", "LEVEL", 40, (-620, -120), (200, 60), PAPER_TEXT, LEFT),
        plain(f"{short}LevelText", "0 / 7", 52, (-410, -120), (220, 70), PAPER_TEXT, LEFT),
        img("Coin", "hud_icon_coin", (200, 80), (72, 72)),
        plain(f"{short}CoinPrice", "0", 54, (360, 80), (240, 80), PAPER_TEXT, LEFT),
        img("Diamond", "hud_icon_diamond", (200, -10), (72, 72)),
        plain(f"{short}DMPrice", "0", 54, (360, -10), (240, 80), PAPER_TEXT, LEFT),
        ui_button(f"Button_Upgrade{short}", (510, -100), (400, 130), "shop_tab", [call(base, "UpgrageIt")],
                  [plain(f"{short}UpgradeText", "UPGRADE", 54, (0, 2), (380, 110))])])
    kids = [label("Title", caption, 64, (0, 400), (800, 90), GOLD),
            plain("Words", TREE_WORDS[short], 34, (0, 322), (1400, 90), WHITE, bold=False)] + nodes + [info]
    fields = {"v": [f"{base}/{short}Node{n}/Marker" for n in range(1, 8)],
              "br": [f"{base}/{short}Node{n}" for n in range(1, 8)], "brLines": lines,
              "coinPrice": coins, "dmPrice": dms, "Sang": "#ffd23fff", "Toi": GRAY + "ff", "KoDuCoin": RED + "ff",
              "brOn": "#ffffffff", "brOff": "#524c5cff",
              "coinPriceText": f"{base}/Info/{short}CoinPrice", "dmPriceText": f"{base}/Info/{short}DMPrice",
              "infoText": f"{base}/Info/{short}Info", "upgrageText": f"{base}/Info/Button_Upgrade{short}/{short}UpgradeText",
              "levelText": f"{base}/Info/{short}LevelText",
              "coinText": "TopBar/CoinPanel/UpgradeCoinText", "dmText": "TopBar/DMPanel/UpgradeDMText"}
    for other_cls, other_short, *_ in TREES:
        if other_cls != cls:
            fields[f"starTree{other_short}"] = f"Trees/{other_short}"
    if cls == "StarTreeDash":
        kids.append(img("Shield", "shop_badge_shield", (node_x(7) + 130, NODE_Y + 90), (110, 110), active=False))
        fields["shield"] = f"{base}/Shield"
    return node(short, [rect(*TAB_AREA), comp(cls, **fields)], kids, active=first)


def upgrade_screen():
    trees = [tree(*t, first=(i == 0)) for i, t in enumerate(TREES)]
    tabs = []
    for i, (cls, short, caption, stem, *_ ) in enumerate(TREES):
        others = [f"Trees/{o[1]}" for o in TREES if o[1] != short]
        glows = [f"Tabs/Tab_{o[1]}/Glow" for o in TREES if o[1] != short]
        tabs.append(tab_button(f"Tab_{short}", (-800, 290 - i * 195), f"shop_node_{stem}", caption,
                               [call(f"Tabs/Tab_{short}", "HireAndShow")],
                               extra=[comp("MainBtn", ShowItem=[f"Trees/{short}", f"Tabs/Tab_{short}/Glow"], HireItems=others + glows)],
                               glow_active=(i == 0)))
    close = [call("TopBar/Button_CloseUpgrades", "HireAndShow")]
    screen = node("UpgradeScreen", [stretch(), comp("ShopBackdrop")],
                  [blocker(), top_bar("UPGRADES", "Upgrade", "Button_CloseUpgrades", close), node("Tabs", [stretch()], tabs),
                   node("Trees", [stretch()], trees)])
    bar = screen["children"][1]
    for kid in bar["children"]:
        if kid["name"] == "Button_CloseUpgrades":
            kid["components"].append(comp("MainBtn", HireItems=[""]))
    return framed(screen)


# ---- the world stages ----------------------------------------------------------------------------

def sprite(name, sprite_name, pos=(0, 0), order=62, active=True, components=(), children=(), scale=1.0, layer=None):
    n = node(name, [comp("SpriteRenderer", sprite=sprite_name, sortingOrder=order)] + list(components), children, active=active,
             transform={"position": list(pos), "scale": scale})
    if layer is not None:
        n["layer"] = layer
    return n


def audio(name, clip, volume=0.6):
    return node(name, [comp("AudioSource", clip=clip, loop=False, playOnAwake=False, volume=volume)])


def burst(name, sprite_name, count, speed, size, color, gravity, life, order=66):
    return node(name, [comp("ParticleSystem", duration=0.5, looping=False, playOnAwake=False, rateOverTime=0,
                            bursts=[{"time": 0, "count": count}], startLifetime=list(life), startSpeed=list(speed),
                            startSize=list(size), startColor=color, gravityModifier=gravity, simulationSpace=1,
                            shapeType=0, radius=0.15, sprite=sprite_name, sortingOrder=order, maxParticles=48,
                            startRotation=[0, 360],
                            colorOverLifetime=[{"time": 0, "color": [1, 1, 1, 1]}, {"time": 0.6, "color": [1, 1, 1, 1]},
                                               {"time": 1, "color": [1, 1, 1, 0]}])])


def hero_controllers():
    return [stem for _, stem, _, _ in HEROES]


GROUND = -1.15       # the stage floor's top, stage units below the window's centre
HALL_GROUND = -1.2   # the same in the hero hall


def shop_stage():
    ninja = sprite("Ninja", "leo_idle_0", (-4.4, GROUND), 63,
                   components=[comp("Animator", runtimeAnimatorController="leo"),
                               comp("HeroPreview", followEquipped=True, controllers=hero_controllers())],
                   children=[node("Hand", transform={"position": [0.5, 0.75]})])
    stars = []
    for i in range(len(SHURIKENS)):
        stars.append(node(f"Fi{i}", [comp("FiTieuShopGuide", maxSpeed=10.0, maxLifeTime=3.0, spriteObj=f"Fi{i}/RayStart",
                                          dir=[1, 0], layer=STAGE_MASK, distance=1.5, eff="Hit", hitSound="HitSound")],
                          [node("Sprite", [comp("SpriteRenderer", sprite=f"shuriken{i}_spin_0", sortingOrder=64),
                                           comp("Animator", runtimeAnimatorController=f"shuriken{i}_spin")]),
                           node("RayStart", transform={"position": [-1.3, 0]})], active=False))
    shown = [sprite(f"Item{k}", s, (-4.4, GROUND), 63, active=False) for k, (_, s, _, _) in enumerate(DISGUISES)]
    target = sprite("Target", "shop_target", (3.2, GROUND), 62, layer=STAGE_LAYER,
                    components=[comp("BoxCollider2D", size=[0.7, 1.6], offset=[0, 0.9])])
    guide = {"player": "Ninja", "fiPos": "Ninja/Hand", "fiTieus": [f"Fi{i}" for i in range(len(SHURIKENS))],
             "divineItems": [f"Items/Item{k}" for k in range(len(DISGUISES))], "eff": "Puff", "timeExitTrans": 3.0}
    # Hidden until a shop tab's window shows it.
    return node("ShopStage", [comp("WeaponShopGuide", **guide)], [
        sprite("Floor", "shop_stage_floor", (0, GROUND), 61),
        target, ninja, node("Items", children=shown)] + stars + [
        burst("Hit", "fx_woodchip_0", 10, (2, 5), (0.1, 0.2), {"min": "#e0b878", "max": "#fff2c8"}, 1.5, (0.3, 0.6)),
        burst("Puff", "fx_smoke_0", 14, (0.6, 1.8), (0.5, 0.9), {"min": "#f2f2f2", "max": "#ffffff"}, -0.2, (0.5, 0.9)),
        audio("HitSound", "hit_wood_1", 0.5)], active=False)


def hero_stage():
    heroes = [sprite(key.title(), f"{stem}_idle_0", (0, HALL_GROUND), 63, active=False,
                     components=[comp("Animator", runtimeAnimatorController=stem),
                                 comp("HeroPreview", showcase=True, hopHeight=0.7)])
              for key, stem, _, _ in HEROES]
    # Hidden until the hero screen's window shows it; the cards show one hero at a time.
    floor = sprite("Floor", "shop_stage_floor", (0, HALL_GROUND), 61)
    floor["transform"]["scale"] = [0.28, 1.0]  # as wide as the hall's window
    return node("HeroStage", children=[floor] + heroes, active=False)


def lives_counter():
    return node("LivesCounter", [rect((-250, 470), (330, 100)), image("hud_counter_bg"), comp("LivesManager")], [
        img("Heart", "hud_icon_heart", (-125, 0), (80, 80)),
        plain("TEXT_CURRENT_LIVES", "5", 52, (-50, 0), (70, 90), WHITE, CENTER),
        plain("TEXT_TIMER", "Full", 38, (75, 0), (170, 90), "#ffd8d8", CENTER)])


def main():
    os.makedirs(PREFABS, exist_ok=True)
    write_prefab("ShopScreen", shop_screen(), "The shop screen (ShopCanvas): the weapon, disguise and booster tabs with their confirmation pop-up. The lobby ties the tabs' stage windows and shops to its ShopStage.", PREFABS)
    write_prefab("HeroScreen", hero_screen(), "The hero screen (ShopHeroScript): four hero cards, the use / in-use / buy buttons, its wallet and pop-up. The lobby ties its window and cards to its HeroStage.", PREFABS)
    write_prefab("UpgradeScreen", upgrade_screen(), "The upgrade screen: the dash, shuriken, shield and disguise trees on tabs, with their prices and node texts.", PREFABS)
    write_prefab("ShopStage", shop_stage(), "The shop's preview stage (WeaponShopGuide): the equipped hero throws the selected shuriken at a straw target, or hides in the selected disguise. World objects behind the shop screen, shown through its windows.", PREFABS)
    write_prefab("HeroStage", hero_stage(), "The hero hall: the four heroes showing their moves (HeroPreview), one at a time, behind the hero screen's window.", PREFABS)
    write_prefab("LivesCounter", lives_counter(), "The lobby's regenerating life counter (LivesManager) with its texts TEXT_CURRENT_LIVES and TEXT_TIMER.", PREFABS)
    print("shop screens written")


if __name__ == "__main__":
    main()
