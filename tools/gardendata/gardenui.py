#!/usr/bin/env python3
"""Writes the garden screen's templates and pictures: the garden panel "UI/Garden/SlideGarden"
(its top and bottom bars, the plant choice list, the shelf map, the completion banner, the tip
bubbles and the mark bubble template "GardenItemShow"), the four garden pop-ups and the
pictures they use (resources/Sprites/Garden). The gift slider's part of the panel is taken from
resources/UI/Garden/GardenGiftPanel.json, so both stay one design.

    python3 tools/gardendata/gardenui.py
"""
import copy
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
UI = os.path.join(ROOT, "resources", "UI", "Garden")
SPRITES = os.path.join(ROOT, "resources", "Sprites", "Garden")

FILL = ((0, 0), (1, 1))
CENTER = ((0.5, 0.5), (0.5, 0.5))
# Day, Night, Eye colours of the panels and their texts.
PANEL = ("#FFFFFFFF", "#23304AFF", "#FBF3DCFF")
INK = ("#3B4A5EFF", "#E6ECF5FF", "#5A4A2EFF")
SOFT = ("#EEF4FBFF", "#2E3D5CFF", "#F2E8C8FF")
GREEN = "#4CB050FF"
BLUE = "#3B6FE0FF"


def rect(amin=(0.5, 0.5), amax=(0.5, 0.5), pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def node(name, r, components=None, children=None, active=True):
    n = {"name": name, "rect": r, "components": components or []}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def image(color="#FFFFFFFF", sprite=None, raycast=False, sliced=False, filled=None):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["imageType"] = "Sliced"
    if filled:
        c["imageType"] = "Filled"
        c["fillMethod"] = filled
        c["fillAmount"] = 1
    return c


def themed(colours):
    return {"type": "BehavThemeItem_FixedColor_t", "colorWhite": colours[0], "colorBlack": colours[1],
            "colorYellow": colours[2]}


def text(value, size, color="#FFFFFFFF", align="MiddleCenter", bold=False):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold:
        c["fontStyle"] = "Bold"
    return c


def label(name, r, value, size, colours=INK, bold=False, align="MiddleCenter"):
    return node(name, r, [text(value, size, colours[0], align, bold), themed(colours)])


def button(name, r, colour, caption=None, size=44, sprite="Sprites/Garden/panel", children=None, active=True):
    kids = list(children or [])
    if caption is not None:
        kids.append(node("Text", rect(*FILL), [text(caption, size, "#FFFFFFFF", bold=True)]))
    return node(name, r, [image(colour, sprite, raycast=True, sliced=sprite == "Sprites/Garden/panel")], kids, active)


def canvas_group():
    return {"type": "CanvasGroup"}


# ---- pictures ----

def svg(body, w, h):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n'


PICTURES = {
    "sun": svg('<g fill="#FFB300">' + "".join(
        f'<rect x="54" y="4" width="12" height="26" rx="6" transform="rotate({a} 60 60)"/>' for a in range(0, 360, 45)) +
        '</g><circle cx="60" cy="60" r="30" fill="#FFD54F" stroke="#FFB300" stroke-width="6"/>', 120, 120),
    "lock": svg('<path d="M30 52 V38 a30 30 0 0 1 60 0 V52" fill="none" stroke="#7A869A" stroke-width="12"/>'
                '<rect x="18" y="50" width="84" height="62" rx="14" fill="#9AA5B8"/>'
                '<circle cx="60" cy="78" r="10" fill="#5D6778"/><rect x="56" y="80" width="8" height="20" fill="#5D6778"/>', 120, 120),
    "bubble": svg('<path d="M12 6 H108 a10 10 0 0 1 10 10 V86 a10 10 0 0 1 -10 10 H72 L60 116 L48 96 H12 '
                  'a10 10 0 0 1 -10 -10 V16 a10 10 0 0 1 10 -10Z" fill="#FFFFFF" stroke="#D5DEEA" stroke-width="4"/>', 120, 120),
    "leaf": svg('<path d="M20 100 C20 40 60 14 104 14 C104 64 78 100 20 100Z" fill="#66BB6A"/>'
                '<path d="M24 96 L90 30" stroke="#2E7D32" stroke-width="6" fill="none"/>', 120, 120),
    "hammer": svg('<rect x="52" y="40" width="16" height="72" rx="6" fill="#8D6E63"/>'
                  '<rect x="18" y="14" width="84" height="34" rx="10" fill="#78909C"/>', 120, 120),
    "broom": svg('<rect x="56" y="6" width="10" height="64" rx="5" fill="#A1887F"/>'
                 '<path d="M30 70 H92 L104 114 H18Z" fill="#FFCA28"/>', 120, 120),
    "check": svg('<circle cx="60" cy="60" r="54" fill="#4CAF50"/>'
                 '<path d="M32 62 L52 82 L90 40" stroke="#FFFFFF" stroke-width="12" fill="none" stroke-linecap="round"/>', 120, 120),
    "dot": svg('<circle cx="30" cy="30" r="26" fill="#FF4D4F" stroke="#FFFFFF" stroke-width="6"/>', 60, 60),
    "close": svg('<circle cx="50" cy="50" r="46" fill="#FFFFFF" opacity="0.9"/>'
                 '<path d="M32 32 L68 68 M68 32 L32 68" stroke="#6B778C" stroke-width="10" stroke-linecap="round"/>', 100, 100),
    "eye": svg('<path d="M8 50 C30 14 90 14 112 50 C90 86 30 86 8 50Z" fill="#FFFFFF"/>'
               '<circle cx="60" cy="50" r="20" fill="#3B6FE0"/>', 120, 100),
    "back": svg('<path d="M74 18 L34 50 L74 82" stroke="#FFFFFF" stroke-width="14" fill="none" stroke-linecap="round" '
                'stroke-linejoin="round"/>', 100, 100),
    "map": svg('<path d="M10 20 L40 10 L80 22 L110 12 V100 L80 110 L40 98 L10 108Z" fill="#FFFFFF"/>'
               '<path d="M40 10 V98 M80 22 V110" stroke="#3B6FE0" stroke-width="6"/>', 120, 120),
    "video": svg('<rect x="6" y="18" width="108" height="84" rx="18" fill="#FF7043"/>'
                 '<path d="M48 40 L82 60 L48 80Z" fill="#FFFFFF"/>', 120, 120),
    "noad": svg('<rect x="0" y="0" width="120" height="120" rx="18" fill="#000000" opacity="0.45"/>'
                '<path d="M24 24 L96 96" stroke="#FFFFFF" stroke-width="10"/>', 120, 120),
    "select": svg('<rect x="6" y="6" width="168" height="228" rx="22" fill="none" stroke="#4CAF50" stroke-width="10"/>', 180, 240),
    "building": svg('<rect x="0" y="0" width="270" height="480" rx="28" fill="#CFD8DC"/>'
                    '<path d="M60 330 L135 150 L210 330Z" fill="#FFB74D"/><rect x="100" y="330" width="70" height="70" fill="#8D6E63"/>'
                    '<circle cx="80" cy="120" r="16" fill="#FFFFFF"/><circle cx="190" cy="100" r="12" fill="#FFFFFF"/>', 270, 480),
    "banner": svg('<path d="M20 40 H880 L840 130 L880 220 H20 L60 130Z" fill="#FFB300"/>'
                  '<path d="M90 40 H810 V220 H90Z" fill="#FFD54F"/>', 900, 260),
    "cover": svg('<defs><radialGradient id="g" cx="0.5" cy="0.45" r="0.7"><stop offset="0" stop-color="#DFF5D8"/>'
                 '<stop offset="1" stop-color="#8FD08A"/></radialGradient></defs><rect width="540" height="960" fill="url(#g)"/>'
                 + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" opacity="0.35"/>'
                           for x, y, r in [(80, 120, 40), (430, 220, 60), (140, 760, 70), (470, 860, 30), (300, 520, 24)]),
                 540, 960),
    "watermark": svg('<path d="M0 60 Q135 0 270 60 T540 60 V120 H0Z" fill="#FFFFFF" opacity="0.5"/>', 540, 120),
    "tip": svg('<rect x="4" y="4" width="392" height="112" rx="26" fill="#37474F" opacity="0.92"/>', 400, 120),
}


def write_pictures():
    os.makedirs(SPRITES, exist_ok=True)
    for name, body in PICTURES.items():
        with open(os.path.join(SPRITES, name + ".svg"), "w") as f:
            f.write(body)


# ---- the mark bubble ----

def kind_icons(size):
    return [node("plant", rect(*CENTER, size=(size, size)), [image(sprite="Sprites/Garden/leaf")]),
            node("build", rect(*CENTER, size=(size, size)), [image(sprite="Sprites/Garden/hammer")], active=False),
            node("clear", rect(*CENTER, size=(size, size)), [image(sprite="Sprites/Garden/broom")], active=False)]


def mark_bubble():
    def mark(name, inner, active=False):
        return node(name, rect(*CENTER, size=(120, 120)), [], [inner], active)

    shell = lambda name, kids, size=(120, 120): node(name, rect(*CENTER, size=size),
                                                     [image(sprite="Sprites/Garden/bubble", raycast=True)], kids)
    default = mark("DefaultMark_show", shell("DefaultMark", kind_icons(64) + [
        node("redPoint", rect(*CENTER, (44, 44), (40, 40)), [image(sprite="Sprites/Garden/dot")], active=False)]))
    lock = mark("Lock_show", shell("Lock", [node("icon", rect(*CENTER, (0, 6), (70, 70)), [image(sprite="Sprites/Garden/lock")])]))
    green = mark("ChangeGreen_show", shell("ChangeGreen", [node("icon", rect(*CENTER, (0, 6), (74, 74)), [image(sprite="Sprites/Garden/check")])]))
    yellow = mark("ChangeYellow_show", shell("ChangeYellow", [
        node("Text", rect(*CENTER, (0, 6), (110, 60)), [text("", 36, "#E69A00FF", bold=True)])]))
    price = mark("ShowPrice_show", node("ShowPrice", rect(*CENTER, size=(240, 110)),
                                        [image("#FFFFFFFF", "Sprites/Garden/panel", raycast=True, sliced=True)], [
        node("PriceIcon", rect(*CENTER, (-80, 0), (60, 60)), [], kind_icons(56)),
        node("Text", rect(*CENTER, (10, 0), (90, 70)), [text("0", 44, "#3B4A5EFF", bold=True)]),
        node("SunShineIcon", rect(*CENTER, (80, 0), (64, 64)), [image(sprite="Sprites/Garden/sun"),
                                                               {"type": "Animation", "clips": ["Anim/Garden/collectbounce"],
                                                                "playAutomatically": False}], [
            node("EF_Glow", rect(*CENTER, size=(110, 110)), [image("#FFE08280", "UI/Shell/circle")], active=False)]),
    ]))
    bubble = node("Bubble", rect(*CENTER, (0, 190), (120, 120)), [], [default, lock, green, yellow, price])
    return node("GardenItemShow", rect((0, 0), (0, 0), (0, 0), (10, 10)), [], [bubble], active=False)


# ---- the panel ----

def top_bar(gift_top):
    top = copy.deepcopy(gift_top)
    main = next(c for c in top["children"] if c["name"] == "MainContent")
    main["components"] = [canvas_group()]
    coin = next(c for c in main["children"] if c["name"] == "CoinBG")
    coin["components"][0]["raycastTarget"] = True
    coin["children"][0]["name"] = "CoinIcon"
    coin["children"][0]["components"].append({"type": "Animation", "clips": ["Anim/Garden/collectbounce"],
                                              "playAutomatically": False})
    coin["children"][0]["children"] = [node("EF_Glow", rect(*CENTER, size=(90, 90)), [image("#FFE08280", "UI/Shell/circle")], active=False)]
    main["children"] += [
        button("BtnClose", rect(*CENTER, (-430, 0), (100, 100)), "#FFFFFFFF", sprite="Sprites/Garden/close"),
        node("SunShineBG", rect(*CENTER, (80, 0), (220, 80)), [image("#00000044", "Sprites/Garden/panel", raycast=True, sliced=True)], [
            node("Icon", rect(*CENTER, (-70, 0), (64, 64)), [image(sprite="Sprites/Garden/sun")]),
            node("Text", rect(*CENTER, (30, 0), (130, 60)), [text("0", 34)]),
        ]),
    ]
    progress = next(c for c in top["children"] if c["name"] == "ProgreeContent")
    progress["components"] = [canvas_group()]
    top["children"] += [
        button("BtnShowAll", rect(*CENTER, (440, -120), (110, 110)), "#3B6FE0FF", children=[
            node("ChecekAll", rect(*CENTER, size=(76, 64)), [image(sprite="Sprites/Garden/eye")]),
            node("Return", rect(*CENTER, size=(64, 64)), [image(sprite="Sprites/Garden/back")]),
        ]),
        node("GardenCoinIconPos", rect(*CENTER, (270, 40), (10, 10))),
    ]
    return top


def with_group(n):
    n["components"].append(canvas_group())
    return n


def bottom_bar(gift_bottom):
    bottom = copy.deepcopy(gift_bottom)
    play = next(c for c in bottom["children"] if c["name"] == "BtnPlay")
    play["rect"] = rect(*CENTER, (150, 0), (560, 140))
    play["components"][0]["raycastTarget"] = True
    play["components"].append(canvas_group())
    for c in play.get("children", []):
        for comp in c.get("components", []):
            if comp.get("type") == "Text":
                comp["text"] = "Play Now"
    bottom["children"] += []
    bottom["children"] += [
        with_group(button("BtnNext", rect(*CENTER, (-350, 0), (220, 140)), BLUE, children=[
            node("Icon", rect(*CENTER, size=(84, 84)), [image(sprite="Sprites/Garden/map")])])),
        node("TipComplete", rect(*CENTER, (-250, 140), (520, 90)), [image("#37474FEE", "Sprites/Garden/panel", sliced=True), canvas_group()], [
            node("Text", rect(*FILL, size=(-30, 0)), [text("Garden complete! Open the next one.", 30)])], active=False),
    ]
    return bottom


def plant_list():
    cell = node("item", rect((0, 0.5), (0, 0.5), (0, 0), (180, 240), (0, 0.5)), [image(SOFT[0], "Sprites/Garden/panel", raycast=True, sliced=True), themed(SOFT)], [
        node("icon", rect(*CENTER, (0, 20), (150, 150)), [image()]),
        node("select", rect(*FILL), [image(sprite="Sprites/Garden/select")], active=False),
        node("video", rect(*CENTER, (0, -86), (70, 70)), [image(sprite="Sprites/Garden/video")], [
            node("noad", rect(*FILL), [image(sprite="Sprites/Garden/noad")], active=False)], active=False),
        node("coin", rect(*CENTER, (0, -88), (170, 56)), [], [
            node("icon", rect(*CENTER, (-50, 0), (44, 44)), [image(sprite="Sprites/Garden/coin")]),
            node("price", rect(*CENTER, (20, 0), (100, 50)), [text("0", 34, INK[0], bold=True), themed(INK)])], active=False),
        node("money", rect(*CENTER, (0, -88), (170, 56)), [], [
            node("price", rect(*FILL), [text("", 30, INK[0], bold=True), themed(INK)])], active=False),
    ])
    viewport = node("Viewport", rect(*FILL), [image("#FFFFFF01", raycast=True), {"type": "RectMask2D"}], [
        node("Content", rect((0, 0), (0, 1), (0, 0), (0, 0), (0, 0.5)), [image("#00000000", raycast=True)]), cell])
    return node("ScrollPlants", rect((0.5, 0), (0.5, 0), (0, 170), (1000, 280)),
                [image(PANEL[0], "Sprites/Garden/panel", raycast=True, sliced=True), themed(PANEL), canvas_group(),
                 {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": True,
                  "vertical": False, "movementType": "Elastic"}], [viewport])


def shelf_map():
    bar = lambda n: node("Fill%d" % n, rect((0, 0.5), (0, 0.5), (-1 + 0, 0), (0, 24), (0, 0.5)), [image(GREEN)])
    cell = node("Item", rect((0.5, 1), (0.5, 1), (0, 0), (900, 560), (0.5, 1)), [image(SOFT[0], "Sprites/Garden/panel", sliced=True), themed(SOFT)], [
        node("icon", rect(*CENTER, (-200, 0), (270, 480)), [image(raycast=True)]),
        node("lock", rect(*CENTER, (-200, 0), (270, 480)), [image("#B0BEC5FF", "Sprites/Garden/panel", raycast=True, sliced=True)], [
            node("icon", rect(*CENTER, size=(120, 120)), [image(sprite="Sprites/Garden/lock")])], active=False),
        node("building", rect(*CENTER, (-200, 0), (270, 480)), [image(sprite="Sprites/Garden/building")], [
            node("Text", rect((0.5, 0), (0.5, 0), (400, 240), (460, 200)), [text("More gardens are coming soon", 40, INK[0], bold=True), themed(INK)])], active=False),
        node("select", rect(*CENTER, (-200, 0), (300, 510)), [image(sprite="Sprites/Garden/select")], active=False),
        node("newSign", rect(*CENTER, (-90, 210), (90, 90)), [image(sprite="Sprites/Garden/dot")], active=False),
        node("download", rect(*CENTER, (200, -150), (400, 110)), [], [
            node("progress", rect(*CENTER, size=(360, 30)), [image("#CFD8DCFF", "Sprites/Garden/bar", sliced=True)], [
                node("progress", rect(*FILL), [image(BLUE, "Sprites/Garden/bar", filled="Horizontal")])], active=False),
            node("size", rect(*CENTER, size=(400, 100)), [image(BLUE, "Sprites/Garden/panel", sliced=True)], [
                node("size", rect(*FILL), [text("", 36, bold=True)])]),
            node("reload", rect(*CENTER, size=(400, 100)), [image("#E57373FF", "Sprites/Garden/panel", sliced=True)], [
                node("Text", rect(*FILL), [text("Download failed. Tap to retry.", 30, bold=True)])], active=False),
        ], active=False),
        node("progress", rect(*CENTER, (200, 0), (360, 90)), [], [
            node("progress", rect(*FILL), [text("0/0", 48, INK[0], bold=True), themed(INK)])], active=False),
        node("Slider", rect(*CENTER, (200, 0), (420, 120)), [], [
            node("Background", rect(*CENTER, (0, -20), (420, 24)), [image("#CFD8DCFF", "Sprites/Garden/bar", sliced=True)], [
                node("Fill1", rect((0, 0.5), (0, 0.5), (0, 0), (140, 24), (0, 0.5)), [image(GREEN, "Sprites/Garden/bar", sliced=True)]),
                node("Fill2", rect((0, 0.5), (0, 0.5), (140, 0), (140, 24), (0, 0.5)), [image(GREEN, "Sprites/Garden/bar", sliced=True)]),
                node("Fill3", rect((0, 0.5), (0, 0.5), (280, 0), (140, 24), (0, 0.5)), [image(GREEN, "Sprites/Garden/bar", sliced=True)]),
            ]),
            node("Gifts", rect(*CENTER, size=(420, 120)), [], [
                node("gift%d" % n, rect(*CENTER, (-70 + 140 * (n - 1), 20), (70, 70)), [image(sprite="Sprites/Garden/gift_box")], [
                    node("gift%dOpen" % n, rect(*FILL), [image(sprite="Sprites/Garden/gift_open")], active=False),
                    node("gift%dNum" % n, rect(*CENTER, (0, -70), (80, 40)), [text("0", 28, INK[0], bold=True), themed(INK)])])
                for n in (1, 2, 3)]),
        ], active=False),
    ])
    scroll = node("ScrollShelfs", rect((0, 1), (1, 1), (0, -167), (0, 1600), (0.5, 1)),
                  [image("#FFFFFF01", raycast=True), {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
                                                      "horizontal": False, "vertical": True, "movementType": "Elastic"}], [
        node("Viewport", rect(*FILL), [image("#FFFFFF01", raycast=True), {"type": "RectMask2D"}], [
            node("Content", rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)), [image("#00000000", raycast=True)]), cell])])
    top = node("Top", rect((0, 1), (1, 1), (0, 0), (0, 167), (0.5, 1)), [], [
        button("BtnClose", rect((1, 0.5), (1, 0.5), (-80, 0), (100, 100)), "#FFFFFFFF", sprite="Sprites/Garden/close"),
        node("title", rect(*CENTER, size=(600, 110)), [image("#FFB300FF", "Sprites/Garden/panel", sliced=True)]),
        node("Title_Text", rect(*CENTER, size=(560, 100)), [text("Garden Map", 50, bold=True)]),
    ])
    ui = node("UI", rect(*FILL), [], [top, node("bottomMask", rect((0, 0), (1, 0), (0, 0), (0, 20), (0.5, 0)), [image(PANEL[0]), themed(PANEL)])])
    return node("SlideShelfs", rect(*FILL), [image(PANEL[0], raycast=True), themed(PANEL), canvas_group(),
                                            {"type": "Animation", "clips": ["Anim/Garden/gardenmapPopin", "Anim/Garden/gardenmapPopout"],
                                             "playAutomatically": False}], [scroll, ui], active=False)


def complete_banner():
    inner = node("GardenCompleteUI", rect(*FILL), [image("#000000AA", raycast=True)], [
        node("Banner", rect(*CENTER, (0, 200), (900, 260)), [image(sprite="Sprites/Garden/banner")], [
            node("Text", rect(*CENTER, size=(700, 140)), [text("Garden Complete!", 64, "#7A4A00FF", bold=True)])]),
        node("Desc", rect(*CENTER, (0, -10), (860, 120)), [text("Every flower of this garden is in bloom.", 40)]),
        button("Go", rect(*CENTER, (0, -200), (460, 130)), GREEN, "Continue", 48),
    ], active=False)
    return node("GardenComplete", rect(*FILL), [], [inner])


def tips():
    def corner(name, pivot):
        return node(name, rect(*CENTER, size=(400, 120), pivot=pivot), [image(sprite="Sprites/Garden/tip")], [
            node("Text", rect(*FILL, size=(-30, 0)), [text("", 32), {"type": "ShadowText"}])], active=False)
    plain = node("PlainTip", rect(*CENTER, (0, 300), (700, 120)), [image(sprite="Sprites/Garden/tip")], [
        node("Text", rect(*FILL, size=(-30, 0)), [text("", 34)])], active=False)
    return node("Tips", rect(*FILL), [], [corner("LeftDown", (0, 0)), corner("RightDown", (1, 0)),
                                         corner("LeftUp", (0, 1)), corner("RightUp", (1, 1)), plain])


def slide_garden():
    with open(os.path.join(UI, "GardenGiftPanel.json")) as f:
        gift = json.load(f)
    gift_ui = next(c for c in gift["children"] if c["name"] == "UI")
    parts = {c["name"]: c for c in gift_ui["children"]}
    item = node("Item", rect(*FILL), [], [
        node("bg", rect(*CENTER, size=(1080, 1920))),
        node("shelf", rect(*CENTER, (0, -165), (1040, 320))),
        node("plants", rect(*CENTER, size=(1080, 1920)), [], [
            node("temp", rect((0, 0), (0, 0), (0, 0), (240, 390)), [], [
                node("icon", rect(*FILL), [{"type": "NonImageGraphic", "raycastTarget": True}], [
                    # The burst behind a plant that has just been bought or switched.
                    node("UnlockEffect", rect(*CENTER, (0, 20), (320, 320)), [
                        image("#FFF3A0FF", "UI/Shell/circle"),
                        {"type": "Animation", "clips": ["Anim/Garden/plant_unlock"]}], active=False)]),
                node("lock", rect(*CENTER, (0, -80), (150, 150)), [image("#FFFFFFDD", "Sprites/Garden/bubble", raycast=True)], [
                    node("icon", rect(*CENTER, (0, 6), (90, 90)), [image(sprite="Sprites/Garden/lock")])], active=False),
            ], active=False)]),
        node("GardenThingIconContent", rect(*CENTER, size=(1080, 1920))),
    ])
    ui = node("UI", rect(*FILL), [], [
        node("AdMask", rect((0, 0), (1, 0), (0, 0), (0, 0), (0.5, 0))),
        node("waterMark", rect((0.5, 0), (0.5, 0), (0, 0), (1080, 240), (0.5, 0)), [image(sprite="Sprites/Garden/watermark")]),
        {**top_bar(parts["top"]), "components": []},
        bottom_bar(parts["bottom"]),
        plant_list(),
        node("Hint_btn", rect((1, 0), (1, 0), (-90, 360), (110, 110)), [image("#FFB300FF", "Sprites/Garden/panel", raycast=True, sliced=True)], [
            node("Icon", rect(*CENTER, size=(70, 70)), [image(sprite="Sprites/Garden/hint")])]),
        complete_banner(),
        shelf_map(),
        parts["GetReward"],
        parts["GardenOpenBox"],
    ])
    panel = node("SlideGarden", rect(*FILL), [image("#BFE6FFFF", raycast=True), themed(("#BFE6FFFF", "#1B2640FF", "#E9F1D8FF"))], [
        node("Content", rect(*FILL), [], [item]), ui, tips(), mark_bubble()])
    panel["format"] = 1
    return panel


# ---- pop-ups ----

def pop(name, title, body, buttons, height=760):
    panel = node("PanelBG", rect(*CENTER, (0, -40), (860, height - 120)), [], body + buttons)
    head = node("Title", rect(*CENTER, (0, height / 2 - 80), (860, 120)), [], [
        label("Text", rect(*FILL), title, 56, bold=True),
        button("BtnClose", rect((1, 0.5), (1, 0.5), (-40, 20), (100, 100)), "#FFFFFFFF", sprite="Sprites/Garden/close")])
    box = node("Pop", rect(*CENTER, size=(900, height)), [image(PANEL[0], "Sprites/Garden/panel", raycast=True, sliced=True), themed(PANEL)],
               [head, panel])
    root = node(name, rect(*CENTER, size=(900, height)), [], [box])
    root["format"] = 1
    return root


def sun_art(y=120):
    return node("Art", rect(*CENTER, (0, y), (200, 200)), [image(sprite="Sprites/Garden/sun")])


def pops():
    download = pop("PopGardenDownload", "New Garden", [
        node("Art", rect(*CENTER, (0, 130), (180, 300)), [image(sprite="Sprites/Garden/building")]),
        label("desc", rect(*CENTER, (0, -60), (760, 90)), "Download this garden to decorate it.", 38),
        node("Slider", rect(*CENTER, (0, -180), (620, 40)), [image("#CFD8DCFF", "Sprites/Garden/bar", sliced=True),
                                                           {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0, "fillRect": "Fill"}], [
            node("Fill", rect((0, 0), (0, 1), (0, 0), (0, 0), (0, 0.5)), [image(BLUE, "Sprites/Garden/bar", sliced=True)])], active=False),
    ], [button("BtnDownload", rect(*CENTER, (0, -180), (520, 130)), GREEN, children=[
        node("TextShadow", rect(*CENTER, (2, -3), (480, 100)), [text("", 44, "#00000055", bold=True)]),
        node("Text", rect(*CENTER, size=(480, 100)), [text("", 44, bold=True)])])])
    unlock = pop("PopTipGardenUnlock", "Garden", [
        node("Art", rect(*CENTER, (0, 120), (200, 200)), [image(sprite="Sprites/Garden/lock")]),
        node("desShadow", rect(*CENTER, (2, -63), (760, 130)), [text("", 40, "#00000022")]),
        label("des", rect(*CENTER, (0, -60), (760, 130)), "", 40),
    ], [button("BtnPlay", rect(*CENTER, (0, -210), (520, 130)), GREEN, "Play Now", 50)])
    need_body = lambda: [sun_art(), label("des", rect(*CENTER, (0, -60), (760, 130)),
                                          "Not enough sunshine. Win games to earn more!", 40)]
    need = pop("PopNeedSunshine", "Need Sunshine", need_body(), [button("BtnPlay", rect(*CENTER, (0, -210), (520, 130)), GREEN, "Play Now", 50)])
    need_in = pop("PopGardenUnlockInGarden", "Need Sunshine", need_body(),
                  [button("BtnPlay", rect(*CENTER, (0, -210), (520, 130)), GREEN, "Play Now", 50)])
    message = node("PopTipMessegeGarden", rect(*CENTER, size=(860, 560)), [], [
        node("Bg", rect(*FILL), [image(PANEL[0], "Sprites/Garden/panel", raycast=True, sliced=True), themed(PANEL)], [
            label("title", rect(*CENTER, (0, 190), (700, 100)), "Tips", 52, bold=True),
            label("tip", rect(*CENTER, (0, 30), (740, 190)), "", 40),
            button("BtnClose", rect((1, 1), (1, 1), (-60, -60), (100, 100)), "#FFFFFFFF", sprite="Sprites/Garden/close"),
            button("BtnConfirm", rect(*CENTER, (0, -180), (440, 120)), BLUE, "OK", 48)])])
    message["format"] = 1
    return {"PopGardenDownload": download, "PopTipGardenUnlock": unlock, "PopNeedSunshine": need,
            "PopGardenUnlockInGarden": need_in, "PopTipMessegeGarden": message}


CLIPS = {
    "gardenmapPopin": {"length": 0.3, "curves": [{"property": "alpha", "keys": [{"t": 0, "v": 0, "ease": "OutQuad"}, {"t": 0.3, "v": 1}]}]},
    "gardenmapPopout": {"length": 0.3, "curves": [{"property": "alpha", "keys": [{"t": 0, "v": 1, "ease": "InQuad"}, {"t": 0.3, "v": 0}]}]},
    # A reached gift box pulses twice before it opens.
    "gardenboxready": {"length": 0.8, "curves": [
        {"property": "localScale", "keys": [{"t": 0, "v": [1, 1, 1], "ease": "OutQuad"}, {"t": 0.2, "v": [1.15, 1.15, 1], "ease": "InQuad"},
                                            {"t": 0.4, "v": [1, 1, 1], "ease": "OutQuad"}, {"t": 0.6, "v": [1.15, 1.15, 1], "ease": "InQuad"},
                                            {"t": 0.8, "v": [1, 1, 1]}]}]},
    # The plant's unlock burst: it swells and fades, and closes its object at the end.
    "plant_unlock": {"length": 0.9, "curves": [
        {"property": "localScale", "keys": [{"t": 0, "v": [0.2, 0.2, 1], "ease": "OutCubic"}, {"t": 0.5, "v": [1.25, 1.25, 1]},
                                            {"t": 0.9, "v": [1.4, 1.4, 1]}]},
        {"property": "alpha", "keys": [{"t": 0, "v": 0.95}, {"t": 0.35, "v": 0.85}, {"t": 0.9, "v": 0}]}],
        "events": [{"t": 0.9, "function": "close"}]},
}


def garden_button():
    bar = node("ProgressBar_BG", rect(*CENTER, (0, -62), (140, 34)), [image("#00000055", "Sprites/Garden/bar", sliced=True)], [
        node("ProgressBar_FGYellow", rect(*FILL), [image("#FFC107FF", "Sprites/Garden/bar", filled="Horizontal")]),
        node("ProgressBar_FGGreen", rect(*FILL), [image(GREEN, "Sprites/Garden/bar", filled="Horizontal")], active=False),
        node("TextShadow", rect(*CENTER, (2, -2), (140, 34)), [text("0", 26, "#00000066", bold=True)]),
        node("Text", rect(*CENTER, size=(140, 34)), [text("0", 26, bold=True)]),
    ], active=False)
    looks = [
        node("Default", rect(*CENTER, (0, 14), (124, 124)), [canvas_group()], [
            node("Icon", rect(*CENTER, size=(84, 84)), [image(sprite="Sprites/Garden/flower")]),
            node("Lock", rect(*CENTER, (36, -30), (54, 54)), [image(sprite="Sprites/Garden/lock")]),
        ]),
        node("Ready", rect(*CENTER, (0, 14), (124, 124)), [canvas_group()], [
            node("Glow", rect(*CENTER, size=(120, 120)), [image("#FFE08299", "UI/Shell/circle")]),
            node("Icon", rect(*CENTER, size=(92, 92)), [image(sprite="Sprites/Garden/flower")]),
            node("Dot", rect(*CENTER, (42, 42), (36, 36)), [image(sprite="Sprites/Garden/dot")]),
        ]),
        bar,
    ]
    ani = node("RectGardenani", rect(*FILL), [canvas_group(), {"type": "Animation", "clips": ["Anim/Garden/Garden_Open"], "playAutomatically": False}], looks)
    return node("GardenBtn", rect((0, 1), (0, 1), (96, -262), (150, 170)),
                [image("#FFFFFFFF", "UI/Shell/round", raycast=True, sliced=True)], [ani])


def put_garden_button():
    path = os.path.join(ROOT, "resources", "UI", "PageMain.json")
    with open(path) as f:
        tree = json.load(f)

    def find(n, name):
        if n["name"] == name:
            return n
        for c in n.get("children", []):
            r = find(c, name)
            if r:
                return r
        return None

    top = find(find(tree, "PageHome"), "Top")
    top["children"] = [c for c in top["children"] if c["name"] != "GardenBtn"] + [garden_button()]
    with open(path, "w") as f:
        json.dump(tree, f, indent=1, ensure_ascii=False)
        f.write("\n")


def put_cover():
    path = os.path.join(ROOT, "resources", "UI", "UIRoot.json")
    with open(path) as f:
        tree = json.load(f)
    cuts = next(c for c in tree["children"] if c["name"] == "CanvasCutscenes")
    cover = node("GardenLoading", rect(*FILL), [image("#FFFFFFFF", "Sprites/Garden/cover", raycast=True), canvas_group(),
                                                {"type": "Animation", "clips": ["Anim/GardenLoading/PopIn", "Anim/GardenLoading/PopOut"],
                                                 "playAutomatically": False}], [
        node("Sun", rect(*CENTER, (0, 80), (220, 220)), [image(sprite="Sprites/Garden/sun")]),
        node("Flower", rect(*CENTER, (0, -120), (160, 160)), [image(sprite="Sprites/Garden/flower")]),
    ], active=False)
    cuts["children"] = [c for c in cuts.get("children", []) if c["name"] != "GardenLoading"] + [cover]
    with open(path, "w") as f:
        json.dump(tree, f, indent=2, ensure_ascii=False)
        f.write("\n")


def main():
    write_pictures()
    put_garden_button()
    put_cover()
    out = {"SlideGarden": slide_garden(), **pops()}
    for name, tree in out.items():
        with open(os.path.join(UI, name + ".json"), "w") as f:
            json.dump(tree, f, indent=1)
            f.write("\n")
    anim = os.path.join(ROOT, "resources", "Anim", "Garden")
    for name, clip in CLIPS.items():
        with open(os.path.join(anim, name + ".json"), "w") as f:
            json.dump(clip, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
