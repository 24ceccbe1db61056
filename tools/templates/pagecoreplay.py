#!/usr/bin/env python3
"""Writes resources/UI/PageCorePlay.json: the play page's tree of engine objects.

The page code finds its children by these names and colours them per theme; the board, its
boxes, cells and pad buttons are made by the code from the templates under Center/Panel/Templates.
"""
import json
import os

from templatenodes import image, node, rect


def text(t="", size=40, color="#222222FF", align="MiddleCenter", bold=False, raycast=False):
    c = {"type": "Text", "text": t, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": raycast, "horizontalOverflow": "Overflow", "verticalOverflow": "Overflow"}
    if bold:
        c["fontStyle"] = "Bold"
    return c


def fitted(t, size):
    """A label that shrinks to fit its box in longer languages."""
    return {"type": "Text", "text": t, "fontSize": size, "color": "#767676FF", "alignment": "MiddleCenter",
            "raycastTarget": False, "horizontalOverflow": "Wrap", "verticalOverflow": "Truncate",
            "bestFit": True, "minSize": 18, "maxSize": size}


CENTER = ((0.5, 0.5), (0.5, 0.5))
FILL = ((0, 0), (1, 1))


def icon_button(name, x, sprite, size=120):
    return node(name, rect((0, 0.5), (0, 0.5), (x, 0), (size, size)),
                [image("#00000000", raycast=True), {"type": "Button"}],
                [node("icon", rect(*CENTER, (0, 0), (84, 84)), [image("#767676FF", sprite)])])


def tool(name, sprite, label, badge):
    children = [
        node("icon", rect((0.5, 1), (0.5, 1), (0, -60), (92, 92)), [image("#767676FF", sprite)]),
        node("Text", rect((0, 0), (1, 0), (0, 34), (-16, 56)), [fitted(label, 30)]),
    ]
    if badge:
        children.append(node("count", rect((0.5, 1), (0.5, 1), (52, -26), (64, 48)),
                             [image("#315BBDFF", "UI/Shell/round", sliced=True)],
                             [node("Text", rect(*FILL), [text("", 28, "#FFFFFFFF", bold=True)])]))
    if name == "PencilBtn":
        children.append(node("state", rect((0.5, 1), (0.5, 1), (58, -26), (92, 48)),
                             [image("#7F818DFF", "UI/Shell/round", sliced=True)],
                             [node("Text", rect(*FILL, size=(-12, 0)), [dict(fitted("OFF", 26), color="#FFFFFFFF", fontStyle="Bold")])]))
    return node(name, rect((0, 1), (0, 1), size=(200, 180)), [image("#00000000", raycast=True), {"type": "Button"}],
                children)


def templates():
    block = node("Block_Template", rect((0, 1), (0, 1), size=(112, 112), pivot=(0.5, 0.5)), [], [
        node("bg", rect(*FILL), [image("#FAFAFAFF")], [
            node("ClickAera", rect(*CENTER, size=(117, 117)), [image("#00000000", raycast=True)]),
        ]),
        node("canvaGroup", rect(*FILL), [{"type": "CanvasGroup", "alpha": 1, "blocksRaycasts": False}], [
            node("Text", rect(*CENTER, size=(112, 112)), [text(" ", 76, "#2C2C2CFF")]),
            node("Note", rect(*FILL), []),
        ]),
    ])
    square = node("Square_Template", rect((0, 1), (0, 1), size=(340, 340), pivot=(0, 1)), [image("#A6A6A6FF")])
    numbtn = node("NumBtn_Template", rect((0, 1), (0, 1), size=(110, 170)), [image("#00000000", raycast=True)], [
        node("Text", rect(*FILL), [text("", 100, "#315BBDFF")]),
        node("rest", rect((0.5, 0), (0.5, 0), (0, 10), (80, 34)), [text("", 32, "#7F818DFF")]),
    ])
    same = node("SameEffect", rect(*CENTER, size=(140, 140)), [image("#FFFFFF00")], [
        node("Effectkuang", rect(*FILL), [image("#FFFFFFFF", "Sprites/Play/frame")]),
    ])
    wrong = node("WrongTxt", rect(*CENTER, size=(112, 112)), [], [
        node("Text", rect(*FILL), [text("", 76, "#D24E4EFF", bold=True)]),
    ])
    tip = node("GameTip", rect(*CENTER, size=(520, 96), pivot=(0.5, 0)), [image("#5C99FDFF", "UI/Shell/round", sliced=True)], [
        node("Text", rect(*FILL, size=(-40, 0)), [text("", 34, "#FFFFFFFF")]),
    ])
    cha = node("Cha", rect(*CENTER, size=(112, 112)), [image("#326FE7FF", "Sprites/Play/cross")])
    first = node("NumberFirstEffect", rect((0.5, 0.5), (0.5, 0.5), size=(110, 130), pivot=(0.5, 0)), [], [
        node("line", rect((0.5, 0), (0.5, 0), (0, 0), (110, 8)), [image("#315BBDFF")]),
        node("NumberText", rect((0.5, 1), (0.5, 1), (0, -50), (110, 100)), [text("", 90, "#315BBDFF", bold=True)]),
    ])
    return node("Templates", rect(*CENTER), [], [block, square, numbtn, same, wrong, tip, cha, first], active=False)


def page():
    top = node("Top", rect((0, 1), (1, 1), (0, 0), (0, 170), pivot=(0.5, 1)), [], [
        node("backBtn", rect((0, 0.5), (0, 0.5), (90, 0), (120, 120)), [image("#00000000", raycast=True), {"type": "Button"}],
             [node("icon", rect(*CENTER, size=(72, 72)), [image("#767676FF", "Sprites/Pages/back")])]),
        node("title", rect(*CENTER, size=(500, 100)), [text("", 50, "#222222FF", bold=True)]),
        node("ShowTurnPlateButton", rect((1, 0.5), (1, 0.5), (-450, 0), (110, 110)), [image("#FFFFFFFF", "UI/Shell/round", raycast=True, sliced=True)], [
            node("Image", rect(*CENTER, size=(62, 62)), [image("#FFFFFFFF", "Sprites/Home/wheel")]),
            node("AffordGold", rect(*CENTER, (0, 4), (64, 64)), [image("#FFFFFFFF", "Sprites/Home/coin")], [
                node("Video", rect(*CENTER, (27, -28), (46, 46)), [image("#2E9E5BFF", "Sprites/Daily/video")]),
            ], active=False),
        ]),
        node("PlayerCoinAdd", rect((1, 0.5), (1, 0.5), (-600, 0), (200, 90)), [image("#00000000", raycast=True)], active=False),
        node("themeBtn", rect((1, 0.5), (1, 0.5), (-330, 0), (120, 120)), [image("#00000000", raycast=True), {"type": "Button"}],
             [node("icon", rect(*CENTER, size=(80, 80)), [image("#767676FF", "Sprites/Home/palette")])]),
        node("settingBtn", rect((1, 0.5), (1, 0.5), (-200, 0), (120, 120)), [image("#00000000", raycast=True), {"type": "Button"}],
             [node("icon", rect(*CENTER, size=(80, 80)), [image("#767676FF", "Sprites/Home/gear")])]),
        node("pauseBtn", rect((1, 0.5), (1, 0.5), (-80, 0), (120, 120)), [image("#00000000", raycast=True), {"type": "Button"}],
             [node("icon", rect(*CENTER, size=(80, 80)), [image("#767676FF", "Sprites/Play/pause")])]),
    ])
    infos = node("Infos", rect((0, 1), (1, 1), (0, 0), (-40, 80), pivot=(0.5, 1)), [], [
        node("difficulty", rect((0, 0.5), (0, 0.5), (0, 0), (340, 70), pivot=(0, 0.5)), [text("", 40, "#767676FF", "MiddleLeft")], [
            node("daily", rect((0, 0.5), (0, 0.5), (40, 0), (70, 70)), [image("#767676FF", "Sprites/Home/calendar")], [
                node("Text", rect((1, 0.5), (1, 0.5), (10, 0), (300, 70), pivot=(0, 0.5)), [text("", 40, "#767676FF", "MiddleLeft")]),
            ], active=False),
        ]),
        node("mistake", rect(*CENTER, size=(360, 70)), [text("", 40, "#767676FF")]),
        node("time", rect((1, 0.5), (1, 0.5), (0, 0), (300, 70), pivot=(1, 0.5)), [text("", 40, "#767676FF", "MiddleRight")]),
    ])
    panel = node("Panel", rect((0.5, 1), (0.5, 1), (0, -10), (1080, 1140), pivot=(0.5, 1)), [], [infos, templates()])
    tools = node("Tools", rect((0.5, 1), (0.5, 1), (0, -1160), (1040, 180), pivot=(0.5, 1)),
                 [{"type": "GridLayoutGroup", "cellSize": [200, 180], "spacing": [10, 0], "startCorner": "UpperLeft",
                   "startAxis": "Horizontal", "childAlignment": "MiddleCenter"}], [
        tool("UndoBtn", "Sprites/Play/undo", "Undo", False),
        tool("EraseBtn", "Sprites/Play/erase", "Erase", False),
        tool("PencilBtn", "Sprites/Play/pencil", "Notes", False),
        tool("FastPencilBtn", "Sprites/Play/autonote", "Auto Notes", True),
        tool("HintBtn", "Sprites/Pages/bulb", "Hint", True),
    ])
    pads = node("NumBtnsGroup", rect((0.5, 1), (0.5, 1), (0, -1360), (1040, 220), pivot=(0.5, 1)), [], [
        node("NumBtns9", rect(*FILL), [], []),
        node("NumBtns6", rect(*FILL), [], [], active=False),
        node("NumBtns16", rect(*FILL), [], [], active=False),
    ])
    auto = node("AutoComplete", rect((1, 1), (1, 1), (300, -1080), (420, 110), pivot=(0, 0.5)),
                [image("#315BBDFF", "UI/Shell/round", raycast=True, sliced=True), {"type": "Button"}],
                [node("Text", rect(*FILL), [text("Auto-complete", 40, "#FFFFFFFF", bold=True)])])
    center = node("Center", rect((0, 0), (1, 1), (0, -85), (0, -170)), [], [panel, tools, pads, auto])
    return node("PageCorePlay", rect(*FILL), [], [
        node("bg", rect(*FILL), [image("#FAFAFAFF", raycast=True)]),
        top, center,
    ])


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "UI")
    tree = page()
    tree = {"format": 1, **tree}
    with open(os.path.join(root, "PageCorePlay.json"), "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
