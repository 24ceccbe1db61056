#!/usr/bin/env python3
"""Writes the templates of the screens around a game: the difficulty choice, the pause, reset
and game-over pop-ups and the result page (resources/UI/<name>.json).

The panel code finds children by these names and colours them per theme; texts are the English
keys of the language tables.
"""
import json
import os

from templatenodes import image, node, rect

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "UI")
CENTER = ((0.5, 0.5), (0.5, 0.5))
FILL = ((0, 0), (1, 1))
ROUND = "UI/Shell/round"


def text(t, size=44, color="#222222FF", align="MiddleCenter", bold=False, fit=True):
    c = {"type": "Text", "text": t, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold:
        c["fontStyle"] = "Bold"
    if fit:
        c["bestFit"] = True
        c["minSize"] = max(18, size // 2)
        c["maxSize"] = size
    return c


def label(t, size=44, color="#222222FF", bold=False, name="Text", r=None):
    return node(name, r or rect(*FILL), [text(t, size, color, bold=bold)])


# The grey a video button takes in each theme while no video is ready.
NO_AD = {"whiteNoAD": "#B8BEC8FF", "yellowNoAD": "#C4BBA2FF", "blackNoAD": "#4A5262FF"}


def ad_look(white, yellow, black, controls_button=False):
    """A video button's fill per theme, turning grey while no video is ready (optionally also
    switching the button off meanwhile)."""
    c = {"type": "BehavThemeItem_Custom_AD", "white": {"color": white}, "yellow": {"color": yellow},
         "black": {"color": black}}
    c.update({k: {"color": v} for k, v in NO_AD.items()})
    if controls_button:
        c["controllButton"] = True
    return c


def button(name, pos, size, t, fill="#2B7EEEFF", color="#FFFFFFFF", icon=None, text_size=46, extra=()):
    children = []
    if icon:
        children.append(node("icon", rect(pos=(-size[0] / 2 + 70, 0), size=(64, 64)), [image("#FFFFFFFF", icon)]))
        children.append(label(t, text_size, color, True, r=rect(*FILL, pos=(30, 0), size=(-120, 0))))
    else:
        children.append(label(t, text_size, color, True, r=rect(*FILL, size=(-40, 0))))
    return node(name, rect(pos=pos, size=size), [image(fill, ROUND, True, True), {"type": "Button"}, *extra], children)


def write(name, tree, folder=""):
    tree = dict(tree)
    tree["format"] = 1
    tree["name"] = name
    with open(os.path.join(ROOT, folder, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(tree, f, indent=1, ensure_ascii=False)
        f.write("\n")


def difficulty_select():
    rows = [("Easy", "Easy"), ("Medium", "Medium"), ("Hard", "Hard"), ("Expert", "Expert"),
            ("66", "6×6"), ("1616", "16×16")]
    children = [label("New Game", 52, "#222222FF", True, "Title", rect((0, 1), (1, 1), (0, -70), (0, 90)))]
    for i, (name, key) in enumerate(rows):
        children.append(node(name, rect((0.5, 1), (0.5, 1), (0, -170 - i * 150), (960, 130)),
                             [image("#8F9BB31F", ROUND, True, True), {"type": "Button"}],
                             [node("Icon", rect(*FILL), [], [label(key, 48, "#5B5B68FF", True)])]))
    bg = node("bg", rect(*FILL), [image("#FFFFFFFF", ROUND, True, True)], children)
    write("UIDifficultySelect", {"rect": rect((0, 0), (1, 0), (0, 0), (0, 1140), (0.5, 0)),
                                 "components": [{"type": "CanvasGroup"}], "children": [bg]})


def pop(size, children):
    return {"rect": rect(size=size), "components": [],
            "children": [node("bg", rect(*FILL), [image("#FFFFFFFF", ROUND, True, True)])] + children}


def pause():
    def item(name, title, value_name):
        return node(name, rect(size=(220, 150)), [], [
            label(title, 34, "#767676FF", name="Title", r=rect((0, 1), (1, 1), (0, -30), (0, 56))),
            label("", 46, "#222222FF", True, value_name, rect((0, 0), (1, 0), (0, 45), (0, 70)))])
    grid = {"type": "GridLayoutGroup", "cellSize": [220, 150], "spacing": [72, 0], "padding": [20, 20, 25, 25],
            "childAlignment": "MiddleCenter", "constraint": "FixedRowCount", "constraintCount": 1}
    info = node("InfoBG", rect(pos=(0, 0), size=(844, 200)), [image("#E2E5EA99", ROUND, False, True), grid],
                [item("DiffItem", "Difficulty", "DifficultyTxt"), item("MistakeItem", "Mistakes", "MistakesTxt"),
                 item("TimeItem", "Time", "TimeTxt")])
    write("PopPause", pop((900, 1000), [
        node("Top", rect(pos=(0, 400), size=(800, 100)), [], [label("Pause", 60, bold=True, name="Title")]),
        node("Center", rect(pos=(0, 170), size=(800, 200)), [], [info]),
        node("Bottom", rect(pos=(0, -230), size=(800, 460)), [], [
            button("Resume", (0, 150), (760, 130), "Continue"),
            button("ReStart", (0, 0), (760, 130), "Restart", "#FFFFFFFF", "#2B7EEEFF"),
            button("NewGame", (0, -150), (760, 130), "New Game", "#FFFFFFFF", "#2B7EEEFF")])]))


def reset():
    write("PopReset", pop((900, 600), [
        node("Top", rect(pos=(0, 190), size=(800, 100)), [], [label("Reset", 60, bold=True, name="Title")]),
        node("Center", rect(pos=(0, 40), size=(780, 170)), [], [
            label("Reset these statistics? This cannot be undone.", 42, "#6B778CFF")]),
        node("Bottom", rect(pos=(0, -190), size=(820, 140)), [], [
            button("Cancel", (-205, 0), (380, 130), "Cancel", "#E8EFFCFF", "#3B6FE0FF"),
            button("Confirm", (205, 0), (380, 130), "Reset", "#E25B5BFF")])]))


def game_over(vip):
    top = node("Top", rect(pos=(0, 400), size=(800, 100)), [], [label("Game Over", 60, bold=True, name="Title")])
    picture = node("Picture", rect(pos=(0, 260), size=(160, 160)), [image("#FFFFFFFF", "Sprites/Result/heartbreak")])
    bottom = node("Bottom", rect(pos=(0, -380), size=(800, 150)), [], [
        button("NewGame", (-195, 0), (370, 130), "New Game", "#FFFFFFFF", "#2B7EEEFF"),
        button("Restart", (195, 0), (370, 130), "Restart", "#FFFFFFFF", "#2B7EEEFF")])
    if vip:
        center = node("Center", rect(pos=(0, -40), size=(800, 340)), [], [
            node("VIP", rect(*FILL), [], [
                label("Continue with one more life, free for you.", 42, "#6B778CFF",
                      r=rect((0, 1), (1, 1), (0, -60), (0, 120))),
                button("SecondChanceFree", (0, -80), (760, 140), "Second Chance", "#F5A623FF",
                       icon="Sprites/Pages/crown")])])
        write("PopGameOverVIP", pop((900, 1000), [top, picture, center, bottom]))
        return
    center = node("Center", rect(pos=(0, -40), size=(800, 420)), [], [
        node("NotVIP", rect(*FILL), [], [
            label("", 40, "#6B778CFF", r=rect((0, 1), (1, 1), (0, -55), (0, 110))),
            node("InspireBtnGameOver", rect(pos=(0, -10), size=(760, 140)), [], [
                button("SecondChance", (0, 0), (760, 140), "Second Chance", icon="Sprites/Result/video")]),
            node("PurchaseSecondChance", rect(pos=(0, -170), size=(760, 140)),
                 [image("#F5A623FF", ROUND, True, True), {"type": "Button"}], [
                     node("icon", rect(pos=(-310, 0), size=(64, 64)), [image("#FFFFFFFF", "Sprites/Home/coin")]),
                     label("200", 46, "#FFFFFFFF", True, "Price", rect(pos=(-210, 0), size=(130, 80))),
                     label("Second Chance", 46, "#FFFFFFFF", True, r=rect(*FILL, (80, 0), (-220, 0)))])])])
    write("PopGameOver", pop((900, 1000), [top, picture, center, bottom]))


def result():
    def info(name, title):
        return node(name, rect(size=(900, 110)), [], [
            node("content", rect((0, 0), (0.6, 1), (40, 0), (-40, 0)), [text(title, 42, "#767676FF", "MiddleLeft")]),
            node("value", rect((0.6, 0), (1, 1), (-40, 0), (-40, 0)),
                 [text("", 46, "#222222FF", "MiddleRight", True)])])
    grid = {"type": "GridLayoutGroup", "cellSize": [900, 110], "spacing": [0, 10],
            "childAlignment": "UpperCenter", "constraint": "FixedColumnCount", "constraintCount": 1}
    # The whole bar is the button that opens the store.
    coin_counter = node("PlayerCoinAdd", rect((0.5, 1), (0.5, 1), (-170, -100), (250, 100)),
                        [image("#8F9BB31F", ROUND, True, True)], [
                            node("Icon", rect(pos=(-80, 0), size=(70, 70)), [image("#FFFFFFFF", "Sprites/Home/coin")]),
                            node("Count", rect(pos=(8, 0), size=(110, 70)), [text("0", 42, "#222222FF", bold=True)]),
                            node("Add", rect(pos=(84, 0), size=(62, 62)), [image("#2B7EEEFF", "UI/Shell/circle")],
                                 [node("Plus", rect(size=(34, 34)), [image("#FFFFFFFF", "Sprites/Home/plus")])])])
    garden = node("SettlementGardenIcon", rect((0.5, 1), (0.5, 1), (170, -100), (250, 100)),
                  [image("#8F9BB31F", ROUND, False, True)], [
                      node("icon", rect(pos=(-70, 0), size=(76, 76)), [image("#FFFFFFFF", "Sprites/Result/sun")]),
                      node("Text", rect(pos=(30, 0), size=(120, 70)), [text("0", 42, "#222222FF", bold=True)])])
    colours = ["#F26D6DFF", "#4C8DF6FF", "#F5B63AFF", "#5CC98AFF", "#B07CF2FF"]
    pieces = []
    for i in range(18):
        x = -470 + (i * 173) % 940
        y = 820 - (i * 97) % 420
        pieces.append(node("p%d" % i, rect(pos=(x, y), size=(22, 34)), [image(colours[i % 5], "Sprites/Result/piece")]))
    confetti = node("confetti", rect(*FILL), [], pieces)
    reward = node("Reward", rect(pos=(0, -180), size=(600, 110)), [], [
        node("Coin", rect(pos=(-110, 0), size=(240, 100)), [], [
            node("Image", rect(pos=(-60, 0), size=(80, 80)), [image("#FFFFFFFF", "Sprites/Home/coin")]),
            node("Text", rect(pos=(40, 0), size=(120, 80)), [text("+10", 48, "#F5A623FF", "MiddleLeft", True)]),
            node("CoinCtr", rect(pos=(0, 400), size=(10, 10)), [])]),
        node("Sun", rect(pos=(130, 0), size=(240, 100)), [], [
            node("Image", rect(pos=(-60, 0), size=(80, 80)), [image("#FFFFFFFF", "Sprites/Result/sun")]),
            node("Text", rect(pos=(40, 0), size=(120, 80)), [text("+1", 48, "#F5A623FF", "MiddleLeft", True)]),
            node("SunCtr", rect(pos=(0, 400), size=(10, 10)), [])])])
    # The day's wins: a bar with a coin box at 1, 2, 4, 8, 12 and 16 wins, spread evenly.
    boxes = []
    for i, wins in enumerate([1, 2, 4, 8, 12, 16]):
        boxes.append(node("box%d" % i, rect(pos=(-380 + (i + 1) * 760 / 6, 0), size=(72, 110)), [], [
            node("content", rect(pos=(0, 12), size=(64, 64)), [image("#F2B33DFF", "Sprites/Daily/box")]),
            node("MiddlePivot", rect(pos=(0, 12), size=(2, 2)), []),
            node("TaskText", rect(pos=(0, -42), size=(90, 36)), [text(str(wins), 28, "#6B778CFF", bold=True)])]))
    progress = node("DailyProgress", rect(pos=(0, -330), size=(860, 170)), [], [
        label("Today's wins", 34, "#6B778CFF", True, "Title", rect(pos=(0, 62), size=(860, 44))),
        node("slider", rect(pos=(0, 0), size=(760, 18)), [image("#D9DEE7FF", ROUND, False, True)], [
            node("Background", rect(*FILL), [image("#D9DEE7FF", ROUND, False, True)]),
            node("Fill Area", rect(*FILL), [], [
                node("Fill", rect((0, 0), (0, 1), (0, 0), (0, 0), (0, 0.5)), [image("#2B7EEEFF", ROUND, False, True)])])]),
        node("LeftPivot", rect(pos=(-380, 0), size=(2, 2)), []),
        node("RightPivot", rect(pos=(380, 0), size=(2, 2)), []),
        node("boxs", rect(pos=(0, 0), size=(760, 110)), [], boxes)])
    write("PageResult", {"rect": rect(*FILL), "components": [image("#FFFFFFFF", raycast=True)], "children": [
        confetti,
        node("Top", rect((0, 1), (1, 1), (0, 0), (0, 200), (0.5, 1)), [], [coin_counter, garden]),
        node("CenterT", rect(pos=(0, 440), size=(900, 520)), [], [
            node("stuff", rect(pos=(0, 80), size=(340, 340)), [], [
                node("crown", rect(*FILL), [image("#FFFFFFFF", "Sprites/Result/trophy")]),
                node("coin", rect(*FILL), [image("#FFFFFFFF", "Sprites/Result/medal")], active=False)]),
            label("Congratulations!", 72, "#222222FF", True, "Title", rect((0, 0), (1, 0), (0, 40), (0, 110)))]),
        node("CenterB", rect(pos=(0, -120), size=(1000, 700)), [], [
            node("WelcomeText", rect(pos=(0, 40), size=(900, 200)),
                 [text("You solved your first puzzle. Welcome to Sudoku!", 46, "#444444FF")], active=False),
            node("emoji", rect(pos=(0, 230), size=(180, 180)), [image("#FFFFFFFF", "Sprites/Result/smile")], active=False),
            node("InfoGrid", rect(pos=(0, 120), size=(900, 360)), [grid],
                 [info("Time", "Time"), info("Difficulty", "Difficulty"), info("BestTime", "Best Time")]),
            reward, progress]),
        node("Bottom", rect((0, 0), (1, 0), (0, 0), (0, 420), (0.5, 0)), [], [
            node("newGame", rect(pos=(0, 20), size=(900, 320)), [], [
                button("newGameBtn", (0, 70), (800, 140), "New Game"),
                button("newGameADBtn", (0, -90), (800, 130), "+120", "#F5A623FF", icon="Sprites/Result/video",
                       extra=[ad_look("#F5A623FF", "#F5A623FF", "#E0961BFF", controls_button=True)])])])]})


def daily_progress_reward():
    """The coins of a box of the day's wins: the plain claim, or the claim multiplied by a video."""
    tree = pop((900, 900), [
        label("Congratulations!", 60, "#1E2A3BFF", True, "Title", rect(pos=(0, 360), size=(800, 100))),
        node("Box", rect(pos=(0, 170), size=(220, 220)), [image("#F2B33DFF", "Sprites/Daily/boxopen")]),
        node("Coin", rect(pos=(0, -10), size=(400, 110)), [], [
            node("Icon", rect(pos=(-80, 0), size=(90, 90)), [image("#FFFFFFFF", "Sprites/Home/coin")]),
            node("Num", rect(pos=(50, 0), size=(160, 90)), [text("+15", 56, "#F5A623FF", "MiddleLeft", True)])]),
        node("Bottom", rect(pos=(0, -290), size=(820, 300)), [], [
            node("ContinueAD", rect(pos=(0, 60), size=(600, 130)),
                 [image("#3B6FE0FF", ROUND, True, True), {"type": "Button"}, ad_look("#2B7EEEFF", "#336EB3FF", "#3866AFFF")], [
                node("icon", rect(pos=(-220, 0), size=(72, 72)), [image("#FFFFFFFF", "Sprites/Daily/video")]),
                label("Collect", 48, "#FFFFFFFF", True, "Text", rect(*FILL, pos=(-10, 0), size=(-260, 0))),
                node("Mutiple", rect(pos=(200, 0), size=(140, 90)), [text("×8", 52, "#FFFFFFFF", bold=True)])]),
            node("Continue", rect(pos=(0, -80), size=(600, 100)),
                 [image("#00000000", raycast=True), {"type": "CanvasGroup"}, {"type": "Button"}],
                 [label("Collect", 44, "#6B778CFF", True)])])])
    # Its own dimming behind the panel, shown at once (the pop-up's mask does not fade).
    tree["children"].insert(0, node("Shade", rect(*FILL, size=(6000, 6000)), [image("#00000099", raycast=True)]))
    write("PopDailyProgressReward", tree, "PopDailyProgressReward")


def guide_question():
    card = node("Center", rect((0.5, 0), (0.5, 0), (0, 120), (1000, 700), (0.5, 0)), [image("#FFFFFFFF", ROUND, True, True)], [
        label("Have you played Sudoku before?", 54, "#222222FF", True, "Title", rect((0, 1), (1, 1), (0, -90), (-60, 110))),
        button("never", (0, 90), (860, 130), "Never"),
        button("have", (0, -60), (860, 130), "Sometimes", "#E8EFFCFF", "#2B7EEEFF"),
        button("often", (0, -210), (860, 130), "Often", "#E8EFFCFF", "#2B7EEEFF")])
    write("PopGuideInCorePlay", {"rect": rect(*FILL), "components": [], "children": [
        node("popBG", rect(*FILL), [image("#00000066", raycast=True)], [card])]})


def guide_steps():
    """The tutorial's overlay on the play page: a dark mask in four parts around the one place
    that takes taps, the unit's coloured frame, the pointing hand, the text box and Start."""
    dark = "#000000A0"
    mask = node("blackMask", rect(*FILL), [], [node(n, rect(), [image(dark, raycast=True)]) for n in ("top", "bottom", "left", "right")])
    frame = node("showMaskKuang", rect(), [image("#FFFFFF55", ROUND, sliced=True)], active=False)
    hand = node("guideHand", rect(size=(96, 96)), [image("#7E93E6FF", ROUND)], [
        node("dot", rect(size=(44, 44)), [image("#FFFFFFFF", ROUND)])], active=False)
    tip = node("guideTxt", rect((0.5, 1), (0.5, 1), (0, -22), (1000, 240), (0.5, 1)), [image("#FFFFFFFF", ROUND, sliced=True)], [
        node("Text", rect(*FILL, size=(-70, -40)), [text("", 46, "#222222FF")])], active=False)
    start = node("startBtn", rect((0.5, 0), (0.5, 0), (0, 330), (720, 140)), [image("#2B7EEEFF", ROUND, True, True), {"type": "Button"}],
                 [label("Start", 50, "#FFFFFFFF", True, r=rect(*FILL, size=(-40, 0)))], active=False)
    write("GuideUI", {"rect": rect(*FILL), "components": [], "children": [mask, frame, tip, start, hand]})


def write_debug(name, tree):
    os.makedirs(os.path.join(ROOT, "BetaMode"), exist_ok=True)
    write(name, tree, "BetaMode")


def beta_mode():
    """The cheat panel of debug builds: its texts are written by the code, never translated."""
    item = node("ItemBtn", rect(size=(300, 90)), [image("#000000B0", ROUND, True, True), {"type": "Button"}],
                [node("Text", rect(*FILL), [text("", 30, "#FFFFFFFF", bold=True, fit=False)])])
    grid = {"type": "GridLayoutGroup", "cellSize": [300, 90], "spacing": [12, 12], "padding": [12, 12, 12, 12],
            "constraint": "FixedColumnCount", "constraintCount": 3}
    field = node("InputField", rect(pos=(-90, 0), size=(420, 100)),
                 [image("#FFFFFFFF", ROUND, True, True),
                  {"type": "InputField", "textComponent": "Text", "placeholder": "Placeholder", "characterLimit": 9}],
                 [node("Placeholder", rect(*FILL, size=(-30, 0)), [text("", 36, "#999999FF", "MiddleLeft", fit=False)]),
                  node("Text", rect(*FILL, size=(-30, 0)), [text("", 36, "#222222FF", "MiddleLeft", fit=False)])])
    write_debug("BetaMode", {"rect": rect(*FILL), "components": [], "children": [
        # Top centre, clear of the buttons the pages have in their corners.
        node("BetaBtn", rect((0.5, 1), (0.5, 1), (0, -55), (80, 80)), [image("#E25B5B80", "UI/Shell/circle", True),
                                                                     {"type": "Button"}]),
        node("Items", rect((0.5, 1), (0.5, 1), (0, -330), (960, 340), (0.5, 1)),
             [image("#00000060", ROUND, True, True), grid], [item]),
        node("ShowID", rect((0.5, 1), (0.5, 1), (0, -700), (600, 80)), [image("#000000B0", ROUND, False, True)],
             [node("Text", rect(*FILL), [text("", 34, "#FFFFFFFF", fit=False)])], active=False),
        node("SwitchGame", rect((0.5, 1), (0.5, 1), (0, -820), (700, 120)), [image("#000000B0", ROUND, False, True)],
             [field, node("switchBtn", rect(pos=(230, 0), size=(200, 100)),
                          [image("#2B7EEEFF", ROUND, True, True), {"type": "Button"}])], active=False)]})
    write_debug("UIGameConfig", {"rect": rect(size=(980, 1200)), "components": [{"type": "CanvasGroup"}], "children": [
        node("bg", rect(*FILL), [image("#FFFFFFFF", ROUND, True, True)]),
        node("test", rect((0, 1), (1, 1), (0, -60), (-60, 60)), [text("", 34, "#222222FF", "MiddleLeft", fit=False)]),
        node("Info", rect((0, 0.5), (1, 1), (0, -60), (-60, -120)), [text("", 24, "#222222FF", "UpperLeft", fit=False)]),
        node("InfoServer", rect((0, 0), (1, 0.5), (0, 0), (-60, -60)), [text("", 24, "#222222FF", "UpperLeft", fit=False)])]})


if __name__ == "__main__":
    guide_question()
    guide_steps()
    beta_mode()
    difficulty_select()
    pause()
    reset()
    game_over(False)
    game_over(True)
    result()
    daily_progress_reward()
