"""Writes the store's templates: the coin bursts and the single flying icon under
resources/Prefab/FlyEffect, the store with its three kinds of row, the lucky wheel pop-up and
the VIP offer under resources/UI.
Run from the repository root: python3 tools/templates/store.py"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from templatenodes import image, node, rect  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "resources")
COIN = "Sprites/Home/coin"
ROUND = "UI/Shell/round"
STRETCH = dict(amin=(0, 0), amax=(1, 1))


def text(value, size, color="#222222FF", bold=False, align="MiddleCenter"):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold:
        c["fontStyle"] = "Bold"
    return c


def button(name, r, label, size=44, color="#3B6FE0FF", label_color="#FFFFFFFF", extra=None):
    children = [node("Text", rect(**STRETCH), [text(label, size, label_color, bold=True)])]
    children += extra or []
    return node(name, r, [image(color, ROUND, raycast=True, sliced=True), {"type": "Button"}], children)


def write(path, tree):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(json.dumps({"format": 1, **tree}, indent=1, ensure_ascii=False) + "\n")


def coin_bar(name, r):
    return node(name, r, [image("#FFFFFFFF", ROUND, sliced=True)], [
        node("Icon", rect(pos=(-80, 0), size=(70, 70)), [image("#FFFFFFFF", COIN)]),
        node("Count", rect(pos=(30, 0), size=(150, 70)), [text("0", 44, bold=True)]),
    ])


def burst(name, start, bar_pos):
    # Nine start points on a loose ring, the amount above them.
    points = []
    for k in range(9):
        if k == 8:
            x, y = 0, 0
        else:
            a = math.radians(90 - k * 45)
            x, y = round(150 * math.cos(a)), round(150 * math.sin(a))
        points.append(node("StartPoint%d" % (k + 1), rect(pos=(x, y), size=(10, 10))))
    label = node("CoinCountTextParent", rect(pos=(0, 250), size=(500, 120)), [], [
        node("CoinCountText", rect(**STRETCH), [text("+0", 84, "#F2A81DFF", bold=True)])])
    coins = [node("Coin%d" % (k + 1), rect(size=(96, 96)), [image("#FFFFFFFF", COIN)], active=False) for k in range(9)]
    return node(name, rect(**STRETCH), [], [
        node("startPosParent", rect(pos=start, size=(10, 10)), [], points + [label]),
        coin_bar("PlayerCoin", rect((0, 1), (0, 1), bar_pos, (250, 100))),
    ] + coins)


def fly_effects():
    write("Prefab/FlyEffect/FlyObjects", node("FlyObjects", rect(**STRETCH)))
    write("Prefab/FlyEffect/FlyManyCoinMidResult", burst("FlyManyCoinMidResult", (0, 0), (200, -100)))
    write("Prefab/FlyEffect/FlyManyCoinMid", burst("FlyManyCoinMid", (0, -100), (200, -100)))
    write("Prefab/FlyEffect/FlyManyCoinLeft", burst("FlyManyCoinLeft", (-260, 0), (200, -100)))
    write("Prefab/FlyEffect/FlyIcon", node("FlyIcon", rect(**STRETCH), [], [
        node("Flight", rect(**STRETCH), [], [node("Icon", rect(size=(80, 80)), [image("#FFFFFFFF", COIN)])]),
        node("Start", rect(size=(10, 10))),
        node("End", rect(size=(10, 10))),
    ]))


def pop_frame(name, size, title, children):
    w, h = size
    return node(name, rect(size=size), [], [
        node("bg", rect(**STRETCH), [image("#FFFFFFFF", ROUND, sliced=True)]),
        node("TitleBg", rect(pos=(0, h / 2 - 70), size=(w, 140)), [image("#E8EFFCFF", ROUND, sliced=True)]),
        node("TitleText", rect(pos=(0, h / 2 - 70), size=(w - 200, 100)), [text(title, 56, bold=True)]),
    ] + children)


def close_button(pos):
    # The "X" is a symbol, written by the code.
    return button("CloseBtn", rect(pos=pos, size=(96, 96)), "", 44, "#E8EFFCFF", "#3B6FE0FF")


def turn_plate():
    slots = []
    for i in range(6):
        phi = (i + 0.5) * 60
        a = math.radians(phi)
        x, y = round(-235 * math.sin(a)), round(235 * math.cos(a))
        r = rect(pos=(x, y), size=(150, 170))
        r["localRotation"] = phi
        slots.append(node("Slot%d" % i, r, [], [
            node("Image", rect(pos=(0, 25), size=(90, 90)), [image("#FFFFFFFF", COIN)]),
            node("Number", rect(pos=(0, -50), size=(150, 60)), [text("+0", 40, "#FFFFFFFF", bold=True)]),
        ]))
    wheel = node("Wheel", rect(pos=(0, 90), size=(700, 700)), [image("#FFFFFFFF", "Sprites/Store/wheel6")], slots)
    video = node("Video", rect(pos=(-170, 0), size=(72, 72)), [image("#FFFFFFFF", "Sprites/Daily/video")])
    spin = button("SpinBtn", rect(pos=(0, -420), size=(520, 140)), "Spin", 52, "#3B6FE0FF", extra=[
        node("SpinTextNumber", rect(pos=(0, -100), size=(300, 60)), [text("3/3", 40, bold=True)])])
    spin_ad = button("SpinADBtn", rect(pos=(0, -420), size=(520, 140)), "Spin", 52, "#2E9E5BFF", extra=[
        video, node("SpinADTextNumber", rect(pos=(0, -100), size=(300, 60)), [text("3/3", 40, bold=True)])])
    for b in (spin, spin_ad):
        b["children"][0]["rect"] = rect(**STRETCH)
    # The video spin turns grey while no video is ready.
    spin_ad["components"].append({"type": "BehavThemeItem_Custom_AD", **{
        k: {"color": c} for k, c in (("white", "#2E9E5BFF"), ("yellow", "#2E9E5BFF"), ("black", "#2E9E5BFF"),
                                     ("whiteNoAD", "#B8BEC8FF"), ("yellowNoAD", "#C4BBA2FF"),
                                     ("blackNoAD", "#4A5262FF"))}})
    bonus = node("BounsText", rect(pos=(300, 430), size=(170, 110)), [image("#FF7043FF", ROUND, sliced=True)], [
        node("BounsNumberText2", rect(pos=(3, -3), size=(160, 100)), [text("×1", 56, "#8D2A12FF", bold=True)]),
        node("BounsNumberText", rect(size=(160, 100)), [text("×1", 56, "#FFFFFFFF", bold=True)]),
    ])
    reward = node("RewardItem", rect(pos=(0, 90), size=(260, 260)), [], [
        node("Glow", rect(**STRETCH), [image("#FFFFFFFF", "UI/Shell/circle")]),
        node("Hint", rect(size=(170, 170)), [image("#F2A81DFF", "Sprites/Pages/bulb")], active=False),
        node("AutoPencil", rect(size=(170, 170)), [image("#3B6FE0FF", "Sprites/Play/autonote")], active=False),
    ], active=False)
    tree = pop_frame("PopTurnPlate", (960, 1340), "Lucky Wheel", [
        wheel,
        node("Hub", rect(pos=(0, 90), size=(120, 120)), [image("#FFFFFFFF", "Sprites/Store/hub")]),
        node("Pointer", rect(pos=(0, 445), size=(80, 100)), [image("#FFFFFFFF", "Sprites/Store/pointer")]),
        reward, bonus, spin, spin_ad,
        close_button((400, 600)),
    ])
    write("UI/TurnPlate/PopTurnPlate", tree)


def plan(name, label, x, on):
    toggle = {"type": "Toggle", "group": "..", "isOn": on}
    return node(name, rect(pos=(x, 0), size=(270, 250)), [image("#E8EFFCFF", ROUND, raycast=True, sliced=True), toggle], [
        node("Name", rect(pos=(0, 55), size=(250, 70)), [text(label, 40, bold=True)]),
        node("Cost", rect(pos=(0, -30), size=(250, 70)), [text("", 44, bold=True)]),
        node("Frame", rect((1, 1), (1, 1), (-20, -20), (64, 64)), [image("#2E9E5BFF", "Sprites/Pages/check")], active=on),
    ])


def vip():
    def benefit(name, y):
        return node(name, rect(pos=(40, y), size=(620, 80)), [text("Free {0}", 44, bold=True, align="MiddleLeft")], [
            node("Tick", rect((0, 0.5), (0, 0.5), (-50, 0), (60, 60)), [image("#2E9E5BFF", "Sprites/Pages/check")])])
    page = node("Content", rect(**STRETCH), [], [
        node("bg", rect(**STRETCH), [image("#FFFFFFFF", raycast=True)]),
        node("Top", rect(pos=(0, 720), size=(900, 130)), [], [
            node("Crown", rect(pos=(-110, 0), size=(90, 90)), [image("#F2A81DFF", "Sprites/Pages/crown")]),
            node("Title", rect(pos=(30, 0), size=(300, 110)), [text("VIP", 72, bold=True)]),
            node("Back", rect(pos=(-390, 0), size=(100, 100)), [image("#E8EFFCFF", ROUND, raycast=True, sliced=True),
                                                               {"type": "Button"}], [
                node("Icon", rect(size=(56, 56)), [image("#3B6FE0FF", "Sprites/Pages/back")])]),
        ]),
        node("Benefits", rect(pos=(0, 510), size=(900, 270)), [], [
            benefit("freeHints", 85), benefit("freeSmartNotes", 0), benefit("freeSecondChance", -85)]),
        node("description", rect(pos=(0, 345), size=(860, 70)), [text("{0} free trial, then {1}/week", 36)]),
        node("Plans", rect(pos=(0, 160), size=(900, 260)), [{"type": "ToggleGroup", "allowSwitchOff": False}], [
            plan("Week", "Weekly", -300, True), plan("Month", "Monthly", 0, False), plan("Year", "Yearly", 300, False)]),
        button("subScribeBtn", rect(pos=(0, -50), size=(700, 130)), "Subscribe", 56, "#2E9E5BFF"),
        node("Terms", rect(pos=(0, -420), size=(880, 560)), [image("#F3F5FAFF", ROUND, sliced=True)], [
            node("subscribeElaboration", rect(**STRETCH), [text("", 25, "#555555FF", align="UpperLeft")])]),
        node("Links", rect(pos=(0, -735), size=(900, 80)), [], [
            node("Privacy", rect(pos=(-220, 0), size=(400, 70)), [image("#00000000", raycast=True), {"type": "Button"}], [
                node("Text", rect(**STRETCH), [text("Privacy Policy", 34, "#3B6FE0FF")])]),
            node("Terms", rect(pos=(220, 0), size=(400, 70)), [image("#00000000", raycast=True), {"type": "Button"}], [
                node("Text", rect(**STRETCH), [text("Terms of Service", 34, "#3B6FE0FF")])]),
        ]),
    ])
    # The terms keep a margin inside their box.
    page["children"][6]["children"][0]["rect"] = rect(**STRETCH, size=(-50, -40))
    # Full screen: the offer slides in from the right over its own dimming mask.
    tree = node("PageVIP", rect(**STRETCH), [], [node("mask", rect(**STRETCH), [image("#00000099", raycast=True)]), page])
    write("UI/PageVIP/PageVIP", tree)


def free_gifts():
    coin = node("Coin", rect(pos=(0, 150), size=(180, 180)), [image("#FFFFFFFF", COIN)])
    amount = node("Amount", rect(pos=(0, 20), size=(400, 80)), [text("+100", 56, "#F2A81DFF", bold=True)])
    dont = node("DontShowAgain", rect(pos=(0, -290), size=(600, 80)), [image("#00000000", raycast=True),
                                                                       {"type": "Toggle", "graphic": "Box/Tick"}], [
        node("Box", rect((0, 0.5), (0, 0.5), (40, 0), (60, 60)), [image("#E8EFFCFF", ROUND, sliced=True)], [
            node("Tick", rect(size=(50, 50)), [image("#2E9E5BFF", "Sprites/Pages/check")], active=False)]),
        node("Label", rect(pos=(40, 0), size=(500, 70)), [text("Don't show again", 38, align="MiddleLeft")]),
    ])
    write("UI/PopFreeGiftTurnPlate/PopFreeGiftTurnPlate", pop_frame("PopFreeGiftTurnPlate", (900, 900), "Free coins", [
        coin, amount,
        node("Text", rect(pos=(0, -70), size=(780, 100)), [text("Watch a video to get {0} coins!", 40)]),
        button("watchBtn", rect(pos=(0, -190), size=(600, 130)), "Watch video", 44, "#2E9E5BFF"),
        dont, close_button((370, 380)),
    ]))
    write("UI/PopFreeGiftStore/PopFreeGiftStore", pop_frame("PopFreeGiftStore", (900, 900), "Free coins", [
        coin, amount,
        node("Text", rect(pos=(0, -70), size=(780, 100)), [text("Watch a video to get {0} coins!", 40)]),
        button("claimBtn", rect(pos=(0, -190), size=(600, 130)), "Watch video", 44, "#2E9E5BFF"),
        button("continueBtn", rect(pos=(0, -340), size=(600, 120)), "No, thanks", 40, "#E8EFFCFF", "#3B6FE0FF"),
    ]))


def store():
    # Full screen: the list runs down to the bottom edge, where the banner keeps its gap.
    tree = node("PageStore", rect(**STRETCH), [], [
        node("mask", rect(**STRETCH), [image("#00000099", raycast=True)]),
        node("Content", rect(**STRETCH), [], [
            node("bg", rect(**STRETCH), [image("#FFFFFFFF", raycast=True)]),
            node("Top", rect((0, 1), (1, 1), (0, -100), (0, 200)), [], [
                node("Title", rect(**STRETCH), [text("Store", 64, bold=True)]),
                button("Close", rect((1, 0.5), (1, 0.5), (-100, 0), (120, 120)), "", 48, "#E8EFFCFF", "#3B6FE0FF"),
            ]),
            coin_bar("CoinBar", rect((0.5, 1), (0.5, 1), (0, -270), (420, 100))),
            node("Scroll", rect(**STRETCH, pos=(0, -170), size=(0, -340)), [
                {"type": "ScrollRect", "content": "Viewport/Items", "viewport": "Viewport", "horizontal": False,
                 "vertical": True, "movementType": "Elastic"}], [
                node("Viewport", rect(**STRETCH), [{"type": "RectMask2D"}], [
                    node("Items", rect((0, 1), (1, 1), size=(0, 1600), pivot=(0.5, 1)), [
                        {"type": "GridLayoutGroup", "cellSize": [960, 200], "spacing": [0, 28],
                         "padding": [60, 60, 20, 40], "constraint": "FixedColumnCount", "constraintCount": 1,
                         "childAlignment": "UpperCenter"}]),
                ]),
            ]),
        ]),
    ])
    write("UI/PageStore/PageStore", tree)

    def row(name, icon, children):
        # The row takes the finger, so the list scrolls wherever it is dragged.
        return node(name, rect(size=(960, 200)), [image("#E8EFFCFF", ROUND, raycast=True, sliced=True)], [icon] + children)

    def row_button(name, label, color):
        return button(name, rect(pos=(270, 0), size=(320, 120)), label, 44, color)

    write("UI/PageStore/StoreItemVIP", row("VIP", node("Icon", rect(pos=(-370, 0), size=(100, 100)),
                                                       [image("#F2B632FF", "Sprites/Pages/crown")]), [
        node("Num", rect(pos=(-130, 0), size=(380, 100)), [text("VIP", 56, bold=True)]),
        row_button("Btn", "Get VIP", "#3FB36BFF"),
    ]))
    write("UI/PageStore/StoreItemFree", row("Free", node("Icon", rect(pos=(-370, 0), size=(110, 110)),
                                                         [image("#FFFFFFFF", COIN)]), [
        node("Num", rect(pos=(-130, 22), size=(380, 90)), [text("100", 56, bold=True)]),
        node("Label", rect(pos=(-130, -48), size=(380, 56)), [text("Free coins", 36, "#6B778CFF")]),
        row_button("Btn", "Free", "#3FB36BFF"),
    ]))
    write("UI/PageStore/StoreItemPurchase", row("Item", node("Coin", rect(pos=(-370, 0), size=(110, 110)),
                                                             [image("#FFFFFFFF", COIN)]), [
        node("Num", rect(pos=(-130, 0), size=(380, 100)), [text("0", 56, bold=True)]),
        node("Badge", rect(pos=(30, 62), size=(130, 52)), [image("#E25B5BFF", ROUND, sliced=True)], [
            node("Text", rect(**STRETCH), [text("+0%", 32, "#FFFFFFFF", bold=True)])]),
        row_button("Price", "0.99", "#3B6FE0FF"),
    ]))


if __name__ == "__main__":
    fly_effects()
    store()
    turn_plate()
    vip()
    free_gifts()
