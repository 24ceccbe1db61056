#!/usr/bin/env python3
"""Writes the templates of the activity puzzles: the activity page with its three group pages
of picture and cards, the notices, the help and the collected-picture pop-ups
(resources/UI/<name>.json).

The panel code finds children by these names; texts are the English keys of the language
tables. Card positions are laid out here, not by a grid, because the selected card is moved
last among its siblings to draw above the others.
"""
import json
import os

from templatenodes import image, node, rect

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "UI")
FILL = ((0, 0), (1, 1))
ROUND = "UI/Shell/round"
GROUPS = [(16, 4), (36, 6), (64, 8)]  # cards, cards per side
PAGE_W, PAGE_H = 1080, 1200
PICTURE = 900  # side of the picture inside its frame
FRAME = 24


def text(t, size=44, color="#222222FF", align="MiddleCenter", bold=False, fit=True):
    c = {"type": "Text", "text": t, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold:
        c["fontStyle"] = "Bold"
    if fit:
        c["bestFit"] = True
        c["minSize"] = max(18, size // 2)
        c["maxSize"] = size
    return c


def label(t, size=44, color="#222222FF", bold=False, name="Text", r=None, align="MiddleCenter"):
    return node(name, r or rect(*FILL), [text(t, size, color, align, bold)])


def raw(name, r, active=True):
    return node(name, r, [{"type": "RawImage", "color": "#FFFFFF00", "raycastTarget": False}], active=active)


def button(name, pos, size, t, fill="#2B7EEEFF", color="#FFFFFFFF", text_size=50, r=None):
    return node(name, r or rect(pos=pos, size=size), [image(fill, ROUND, True, True), {"type": "Button"}],
                [label(t, text_size, color, True, r=rect(*FILL, size=(-40, 0)))])


def icon_button(name, x, sprite):
    return node(name, rect((1, 0.5), (1, 0.5), (x, 0), (120, 120)), [image("#FFFFFF40", ROUND, True, True)],
                [node("Image", rect(size=(72, 72)), [image("#FFFFFFFF", sprite)])])


def write(name, tree, compact=False):
    tree = dict(tree)
    tree["format"] = 1
    tree["name"] = name
    with open(os.path.join(ROOT, name + ".json"), "w", encoding="utf-8") as f:
        # The activity page's 116 cards are written compactly.
        json.dump(tree, f, indent=None if compact else 1, separators=(",", ":") if compact else None,
                  ensure_ascii=False)
        f.write("\n")


def card(index, x, y, side):
    inset = max(3, side // 30)
    return node("Puzzle%d" % index, rect((0, 1), (0, 1), (x, y), (side, side), (0.5, 0.5)), [], [
        node("kuang", rect(*FILL), [image("#FFFFFFFF", ROUND, True, True)], [
            node("bg", rect(*FILL, size=(-2 * inset, -2 * inset)), [image("#A3E96EFF", ROUND, False, True)]),
            node("progress", rect(size=(side * 0.36, side * 0.36)), [image("#FFFFFFE0", "Sprites/Pages/timer")],
                 active=False),
        ]),
    ])


def group_page(g):
    count, per_side = GROUPS[g]
    start = sum(c for c, _ in GROUPS[:g])
    side = PICTURE / per_side
    cards = []
    for k in range(count):
        row, col = divmod(k, per_side)
        cards.append(card(start + k, side * col + side / 2, -(side * row + side / 2), side))
    frame = node("kuang", rect(pos=(0, 10), size=(PICTURE + 2 * FRAME, PICTURE + 2 * FRAME)),
                 [image("#FFFFFFFF", ROUND, False, True)], [
                     raw("Image", rect(size=(PICTURE, PICTURE))),
                     node("Cells", rect(size=(PICTURE, PICTURE)), [], cards),
                 ])
    lock = node("lock", rect(pos=(0, 10), size=(PICTURE + 2 * FRAME, PICTURE + 2 * FRAME)),
                [image("#0B1B2BB8", ROUND, True, True)], [
                    node("Icon", rect(size=(200, 200)), [image("#FFFFFFFF", "Sprites/Pages/shield")]),
                ], active=g != 0)
    return node("Group%d" % g, rect(size=(PAGE_W, PAGE_H)), [], [frame, lock])


def activity_page():
    content = node("Content", rect((0, 1), (0, 1), (0, 0), (PAGE_W * 3, PAGE_H), (0, 1)),
                   [{"type": "GridLayoutGroup", "cellSize": [PAGE_W, PAGE_H], "spacing": [0, 0]}],
                   [group_page(g) for g in range(3)])
    timer = node("timerBG", rect((0.5, 1), (0.5, 1), (0, -10), (520, 80), (0.5, 1)),
                 [image("#00000040", ROUND, False, True)], [
                     node("Timer", rect(*FILL), [], [
                         node("Icon", rect((0, 0.5), (0, 0.5), (56, 0), (52, 52)), [image("#FFFFFFFF", "Sprites/Pages/timer")]),
                         label("", 40, "#FFFFFFFF", True, "time", rect(*FILL, pos=(30, 0), size=(-120, 0))),
                     ]),
                 ])
    rest = node("restInfo", rect((0.5, 0), (0.5, 0), (0, 0), (300, 70), (0.5, 0)),
                [image("#00000040", ROUND, False, True)], [label("0/16", 40, "#FFFFFFFF", True)])
    # The carousel places its pages from the viewport's upper-left corner.
    viewport = node("Viewport", rect(*FILL, pivot=(0, 1)), [{"type": "RectMask2D"}], [content, timer, rest])
    scroll = node("Scroll View", rect(*FILL), [
        image("#00000000", None, True),
        {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": True,
         "vertical": False, "movementType": "Unrestricted"}], [viewport])
    center = node("Center", rect((0, 0.5), (1, 0.5), (0, 20), (0, PAGE_H)), [], [scroll])
    top = node("Top", rect((0, 1), (1, 1), (0, 0), (0, 180), (0.5, 1)), [], [
        label("Events", 60, "#FFFFFFFF", True, "Title", rect(*FILL, size=(-300, 0))),
        node("backBtn", rect((0, 0.5), (0, 0.5), (90, 0), (120, 120)), [image("#00000000", None, True)],
             [node("Image", rect(size=(64, 64)), [image("#FFFFFFFF", "Sprites/Pages/back")])]),
    ])
    top1 = node("Top1", rect((0, 1), (1, 1), (0, -180), (0, 140), (0.5, 1)), [], [
        icon_button("moreGameBtn", -410, "Sprites/Pages/apps"),
        icon_button("rewardBtn", -250, "Sprites/Home/trophy"),
        icon_button("helpBtn", -90, "Sprites/Pages/question"),
    ])
    bottom = node("Bottom", rect((0, 0), (1, 0), (0, 0), (0, 330), (0.5, 0)), [], [
        button("Play", None, None, "Play", "#FFFFFFFF", "#1F6FD1FF", 56, rect(pos=(0, 10), size=(620, 150))),
        label("Complete the previous picture to unlock it", 44, "#FFFFFFFF", True, "unlockPreTxt",
              rect(pos=(0, 10), size=(900, 150))),
    ])
    bg = node("bg", rect(*FILL), [image("#FFFFFFFF", None, True)])
    write("PageActivityPuzzle", {"rect": rect(*FILL), "components": [], "children": [bg, center, top, top1, bottom]},
          compact=True)


def notice(name, title_line):
    # The event's cover with its name, the sentence and OK.
    acti = node("actiBG", rect((0.5, 1), (0.5, 1), (0, -60), (820, 560), (0.5, 1)), [], [
        node("Mask", rect((0.5, 1), (0.5, 1), (0, -100), (440, 440), (0.5, 1)),
             [image("#FFFFFFFF", ROUND, False, True), {"type": "RectMask2D"}], [raw("Image", rect(*FILL, size=(-16, -16)))]),
        label(title_line, 56, "#1E2A3BFF", True, "Title", rect((0, 1), (1, 1), (0, 0), (0, 90), (0.5, 1))),
    ])
    children = [
        node("bg", rect(*FILL), [image("#FFFFFFFF", ROUND, True, True)]),
        acti,
        label("", 42, "#1E2A3BFF", False, "Text", rect((0.5, 0.5), (0.5, 0.5), (0, -210), (780, 220))),
        node("Bottom", rect((0, 0), (1, 0), (0, 40), (0, 150), (0.5, 0)), [],
             [button("OKBtn", (0, 0), (480, 130), "OK")]),
    ]
    write(name, {"rect": rect(size=(900, 1100)), "components": [], "children": children})


def help_pop():
    pages = []
    lines = ["Win puzzles to uncover the picture piece by piece.",
             "Finish a picture to unlock the next one.",
             "Finished pictures are kept in your trophy room."]
    icons = ["Sprites/Pages/grid", "Sprites/Pages/shield", "Sprites/Home/trophy"]
    for i, (line, icon) in enumerate(zip(lines, icons)):
        pages.append(node("Page%d" % (i + 1), rect(size=(800, 760)), [], [
            node("Icon", rect((0.5, 1), (0.5, 1), (0, -40), (300, 300), (0.5, 1)), [image("#2B7EEEFF", icon)]),
            label(line, 46, "#1E2A3BFF", False, "Text", rect((0, 0), (1, 0), (0, 60), (-40, 300), (0.5, 0))),
        ]))
    content = node("Content", rect((0, 1), (0, 1), (0, 0), (2400, 760), (0, 1)),
                   [{"type": "GridLayoutGroup", "cellSize": [800, 760], "spacing": [0, 0]}], pages)
    scroll = node("Scroll View", rect(size=(800, 760)), [
        image("#00000000", None, True),
        {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": True,
         "vertical": False, "movementType": "Unrestricted"}],
        [node("Viewport", rect(*FILL, pivot=(0, 1)), [{"type": "RectMask2D"}], [content])])
    right = node("rightArrow", rect((0.5, 0), (0.5, 0), (200, 110), (300, 130)),
                 [image("#2B7EEEFF", ROUND, True, True)], [
                     node("Image", rect(*FILL), [], [label("Next", 46, "#FFFFFFFF", True)]),
                     label("Got it", 46, "#FFFFFFFF", True, "Text"),
                 ])
    # The done label takes the tap itself: it closes, where the arrow turns the page.
    right["children"][1]["components"][0]["raycastTarget"] = True
    left = node("leftArrow", rect((0.5, 0), (0.5, 0), (-200, 110), (300, 130)),
                [image("#8F9BB3FF", ROUND, True, True)], [label("Back", 46, "#FFFFFFFF", True)])
    top = node("Top", rect((0, 1), (1, 1), (0, 0), (0, 130), (0.5, 1)), [], [
        label("How to play", 56, "#1E2A3BFF", True, "Title"),
        node("closeBtn", rect((1, 0.5), (1, 0.5), (-70, 0), (110, 110)), [image("#00000000", None, True)],
             [node("Image", rect(size=(56, 56)), [image("#8F9BB3FF", "Sprites/Play/cross")])]),
    ])
    children = [node("bg", rect(*FILL), [image("#FFFFFFFF", ROUND, True, True)]), top,
                node("Center", rect(pos=(0, 30), size=(800, 760)), [], [scroll]), left, right]
    write("PopActiHelp", {"rect": rect(size=(900, 1180)), "components": [], "children": children})


def reward_pop():
    center = node("Center", rect(pos=(0, 60), size=(820, 860)), [], [
        label("Congratulations!", 56, "#1E2A3BFF", True, "Title", rect((0, 1), (1, 1), (0, 0), (0, 90), (0.5, 1))),
        node("Frame", rect(pos=(0, 20), size=(620, 620)), [image("#FFFFFFFF", ROUND, False, True)]),
        raw("Image", rect(pos=(0, 20), size=(580, 580))),
        raw("ImageForAni", rect(pos=(0, 20), size=(580, 580)), active=False),
        label("", 46, "#1E2A3BFF", True, "ActiName", rect((0, 0), (1, 0), (0, 60), (0, 70), (0.5, 0))),
        label("", 38, "#6B778CFF", False, "Date", rect((0, 0), (1, 0), (0, 0), (0, 60), (0.5, 0))),
    ])
    children = [node("bg", rect(*FILL), [image("#FFFFFFFF", ROUND, True, True)]), center,
                node("Bottom", rect((0, 0), (1, 0), (0, 40), (0, 150), (0.5, 0)), [],
                     [button("OkBtn", (0, 0), (480, 130), "OK")])]
    write("PopActiReward", {"rect": rect(size=(900, 1160)), "components": [], "children": children})




def gallery_line():
    # One line of the pictures tab: a category title, or a row of three pictures.
    cells = []
    for i in range(3):
        cells.append(node("Sprite%d" % i, rect((0, 1), (0, 1), (170 + i * 338, -200), (310, 390)),
                          [image("#FFFFFFFF", ROUND, True, True)], [
                              raw("Image", rect((0.5, 1), (0.5, 1), (0, -16), (278, 278), (0.5, 1))),
                              label("", 34, "#1E2A3BFF", True, "ActiName", rect((0, 0), (1, 0), (0, 44), (-20, 50), (0.5, 0))),
                              label("", 28, "#6B778CFF", False, "Date", rect((0, 0), (1, 0), (0, 6), (-20, 40), (0.5, 0))),
                          ]))
    return node("Line", rect((0.5, 1), (0.5, 1), (0, 0), (1016, 420), (0.5, 1)), [], [
        node("Title", rect((0, 1), (1, 1), (0, 0), (0, 110), (0.5, 1)), [],
             [label("", 50, "#1E2A3BFF", True, "Text", rect(*FILL, pos=(20, 0), size=(-40, 0)), "MiddleLeft")]),
        node("Sprites", rect((0, 1), (1, 1), (0, 0), (0, 420), (0.5, 1)), [], cells),
    ])


def cup_room_medals():
    """Puts the trophy room's cup list and the pictures tab side by side in a two-page carousel
    with a tab row; run again, it leaves an already converted page as it is."""
    path = os.path.join(ROOT, "PageCupRoom.json")
    with open(path, encoding="utf-8") as f:
        tree = json.load(f)
    kids = tree["children"]
    view = next(c for c in kids if c["name"] == "Scroll View")
    if view.get("components"):
        return
    cups = view["children"][0]
    view["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, -310], "sizeDelta": [0, -310],
                    "pivot": [0.5, 1]}
    view["components"] = [
        {"type": "Image", "color": "#00000000", "raycastTarget": True},
        {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": True,
         "vertical": False, "movementType": "Unrestricted"}]
    medal_content = node("Content", rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)), [], [gallery_line()])
    medal_viewport = node("Viewport", rect(*FILL), [{"type": "RectMask2D"}], [
        node("bg", rect(*FILL), [], [
            label("No pictures yet. Finish an event picture to keep it here.", 44, "#6B778CFF", False, "NoData",
                  rect(pos=(0, 200), size=(860, 300)))]),
        medal_content])
    medals = node("ScrollViewMedal", rect(*FILL), [
        image("#00000000", None, True),
        {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": False,
         "vertical": True, "movementType": "Elastic"}], [medal_viewport])
    content = node("Content", rect((0, 1), (0, 1), (0, 0), (2160, 1400), (0, 1)),
                   [{"type": "GridLayoutGroup", "cellSize": [1080, 1400], "spacing": [0, 0]}], [cups, medals])
    view["children"] = [node("Viewport", rect(*FILL, pivot=(0, 1)), [{"type": "RectMask2D"}], [content])]
    tabs = node("Tabs", rect((0, 1), (1, 1), (0, -200), (0, 110), (0.5, 1)), [], [
        node("CupsTab", rect((0.5, 0.5), (0.5, 0.5), (-230, 0), (420, 90)), [image("#2B7EEEFF", ROUND, True, True)],
             [label("Cups", 44, "#FFFFFFFF", True)]),
        node("MedalsTab", rect((0.5, 0.5), (0.5, 0.5), (230, 0), (420, 90)), [image("#8F9BB333", ROUND, True, True)],
             [label("Pictures", 44, "#1E2A3BFF", True)]),
    ])
    at = kids.index(view)
    kids.insert(at + 1, tabs)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tree, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    activity_page()
    notice("PopActiStart", "")
    notice("PopActiOver", "")
    notice("PopActiTrailer", "")
    help_pop()
    reward_pop()
    cup_room_medals()
