#!/usr/bin/env python3
"""Writes the templates of the rate-us pop-up, the feedback page and the more-games page
(resources/UI/<name>.json).

The panel code finds children by these names and colours them per theme; texts are the English
keys of the language tables.
"""
from aroundgame import FILL, ROUND, button, label, pop, text, write
from templatenodes import image, node, rect

STAR = "Sprites/Home/star"
TOP_H = 180


def header(title):
    return node("Top", rect((0, 1), (1, 1), (0, 0), (0, TOP_H), (0.5, 1)), [image("#F3F6FBFF", raycast=True)], [
        label(title, 60, "#1E2A3BFF", True, "Title"),
        node("backBtn", rect((0, 0.5), (0, 0.5), (90, 0), (120, 120)), [image("#00000000", raycast=True), {"type": "Button"}],
             [node("Image", rect(size=(64, 64)), [image("#1E2A3BFF", "Sprites/Pages/back")])])])


def page(name, children):
    write(name, {"rect": rect(*FILL), "components": [image("#F3F6FBFF", raycast=True)],
                 "children": [node("bg", rect(*FILL), [image("#F3F6FBFF", raycast=True)])] + children})


def rate():
    stars = []
    for i in range(5):
        stars.append(node("Star%d" % (i + 1), rect(pos=(-300 + i * 150, 0), size=(130, 130)),
                          [image("#D5DAE3FF", STAR, True)],
                          [node("Image", rect(*FILL), [image("#FFC226FF", STAR)])]))
    write("PopRate", pop((900, 860), [
        node("Top", rect(pos=(0, 330), size=(800, 110)), [], [label("Enjoying Sudoku?", 60, bold=True, name="Title")]),
        node("Center", rect(pos=(0, 60), size=(820, 360)), [], [
            label("Tap a star to rate us. Your rating helps us make the game better.", 40, "#6B778CFF",
                  r=rect((0, 1), (1, 1), (0, -70), (0, 140))),
            node("Stars", rect(pos=(0, -90), size=(760, 140)), [], stars)]),
        node("Bottom", rect(pos=(0, -290), size=(820, 140)), [], [
            button("laterBtn", (-205, 0), (380, 130), "Later", "#E8EFFCFF", "#3B6FE0FF"),
            button("OKBtn", (205, 0), (380, 130), "OK")])]))


def feedback():
    field = node("RequestInputField", rect(pos=(0, -150), size=(960, 520)),
                 [image("#EAEAEAFF", ROUND, True, True),
                  {"type": "InputField", "textComponent": "Text", "placeholder": "Placeholder", "characterLimit": 1000,
                   "lineType": "MultiLineNewline"}], [
        node("Placeholder", rect(*FILL, size=(-24, -24)), [image("#CBCBCB40", ROUND, False, True)], [
            node("Text", rect(*FILL, size=(-64, -40)),
                 [text("Tell us what you think, or what went wrong", 40, "#767676FF", "UpperLeft", fit=False)])]),
        node("Text", rect(*FILL, size=(-88, -64)), [text("", 40, "#47484AFF", "UpperLeft", fit=False)])])
    center = node("Center", rect((0, 1), (1, 1), (0, -TOP_H - 440), (0, 760), (0.5, 0.5)), [], [
        label("We would love to hear from you", 50, "#47484AFF", True, "Title1", rect((0, 1), (1, 1), (0, -60), (-120, 80))),
        label("Ideas, problems or anything else: write it below.", 40, "#47484AFF", False, "Title2",
              rect((0, 1), (1, 1), (0, -150), (-120, 80))),
        field])
    ok = node("okBtn", rect((0.5, 0), (0.5, 0), (0, 260), (760, 140)), [image("#3B6FE0FF", ROUND, True, True), {"type": "Button"}],
              [label("Send", 56, "#FFFFFFFF", True)])
    tick = node("duigou", rect(size=(260, 260)),
                [image("#2FB36DFF", "UI/Shell/circle"), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}],
                [node("Tick", rect(size=(180, 180)), [image("#FFFFFFFF", "UI/Shell/tick")])])
    page("PageFeedback", [header("Feedback"), center, ok, tick])


GAMES = [
    ("Solitaire", "Solitaire", "The classic card game, relaxing and free.", "solitaire"),
    ("Mahjong", "Mahjong", "Match the tiles and clear the board.", "mahjong"),
    ("Nonogram", "Nonogram", "Paint the grid by its numbers to find a picture.", "nonogram"),
    ("WordSearch", "Word Search", "Find the hidden words in a grid of letters.", "wordsearch"),
]


def more_games():
    items = []
    for i, (obj, title, info, icon) in enumerate(GAMES):
        items.append(node(obj, rect((0.5, 1), (0.5, 1), (0, -130 - i * 250), (960, 220)),
                          [image("#FFFFFFFF", ROUND, True, True)], [
            node("Icon", rect((0, 0.5), (0, 0.5), (110, 0), (160, 160)), [image("#FFFFFFFF", "Sprites/MoreGames/" + icon)]),
            node("Name", rect((0, 0.5), (1, 0.5), (10, 40), (-520, 70)), [text(title, 48, "#222222FF", "MiddleLeft", True)]),
            node("Info", rect((0, 0.5), (1, 0.5), (10, -35), (-520, 90)), [text(info, 32, "#767676FF", "MiddleLeft")]),
            node("playbtn", rect((1, 0.5), (1, 0.5), (-120, 0), (190, 100)), [image("#3B6FE0FF", ROUND, True, True), {"type": "Button"}],
                 [label("Play", 40, "#FFFFFFFF", True)])]))
    content = node("Content", rect((0, 1), (1, 1), (0, 0), (0, 30 + 250 * len(GAMES)), (0.5, 1)), [], items)
    viewport = node("Viewport", rect(*FILL), [{"type": "RectMask2D"}], [content])
    scroll = node("Scroll View", rect((0, 0), (1, 1), (0, -TOP_H), (0, -TOP_H), (0.5, 1)),
                  [image("#00000000", raycast=True), {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": False,
                    "vertical": True, "movementType": "Elastic"}], [viewport])
    page("PageMoreGame", [scroll, header("More games")])


def promotion_root():
    # The creatives come from downloaded bundles; these are only the places they go.
    write("PromotionRoot", {"rect": rect(*FILL), "components": [],
                            "children": [
        node("InterstitialParent", rect(*FILL), []),
        node("BannerParent", rect((0.5, 0), (0.5, 0), (0, 0), (1080, 150), (0.5, 0)), [], active=False)]})


if __name__ == "__main__":
    promotion_root()
    rate()
    feedback()
    more_games()
