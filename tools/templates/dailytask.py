"""Builds the daily-task templates: the task pop-up (resources/UI/PopDailyTask.json), the
task strip of the home page (the "DailyTask" object under "Center" in resources/UI/PageMain.json,
replaced in place so the rest of that page stays as it is) and the box pictures the reward
pop-up chooses from ("Center/hezi/looks" in resources/UI/PopDailyReward.json, likewise).

Run from the repository root: python3 tools/templates/dailytask.py"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from templatenodes import image, node, rect  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
STRETCH = rect((0, 0), (1, 1))
GOLD = "#F2B33DFF"
ROW_COUNT = 4
# The task boxes of the day, first to last: the later ones are warmer, the second half of the
# day being the one to finish. The reward pop-up shows the box just reached in the same look.
TASK_BOX_COLOURS = (GOLD, "#F29D3DFF", "#EC8250FF", "#E0604FFF")
DAILY_BOX = ("Sprites/Daily/boxopen", GOLD)


def text(value, size, color="#333338FF", align="MiddleCenter", bold=False, fit=True):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False}
    if bold:
        c["fontStyle"] = "Bold"
    if fit:
        c.update({"bestFit": True, "minSize": 14, "maxSize": size})
    return c


def bar(name, pos, size, fill_path="Fill Area/Fill"):
    """A progress bar that only shows a value: its track, and a fill inside "Fill Area"."""
    fill = node("Fill", STRETCH, [image("#3B6FE0FF", "UI/Shell/round", sliced=True)])
    area = node("Fill Area", STRETCH, [], [fill])
    return node(name, rect(pos=pos, size=size),
                [image("#DCE3EEFF", "UI/Shell/round", sliced=True),
                 {"type": "Slider", "interactable": False, "minValue": 0, "maxValue": 1, "value": 0,
                  "fillRect": fill_path}],
                [area])


def animation(clip):
    return {"type": "Animation", "clips": [clip], "playAutomatically": False}


def task_row(i):
    y = 258 - i * 172
    title = node("Title", rect(pos=(-70, 36), size=(510, 70)),
                 [text("Win {0} Normal Games", 40, align="MiddleLeft", bold=True)])
    slider = bar("Slider", (-150, -36), (350, 30))
    reward = node("RewardTxt", rect(pos=(110, -36), size=(80, 80)), [],
                  [node("star", rect(size=(72, 72)), [image(GOLD, "Sprites/Home/star")])])
    start = node("StartBtn", rect(pos=(290, 0), size=(190, 96)),
                 [image("#3B6FE0FF", "UI/Shell/round", raycast=True, sliced=True), {"type": "Button"}],
                 [node("Text", STRETCH, [text("Go", 40, "#FFFFFFFF", bold=True)])])
    gou = node("Gou", rect(pos=(290, 0), size=(110, 110)),
               [image("#00CF9CFF", "UI/Shell/circle"), animation("Anim/DailyTask/gou")],
               [node("Tick", rect(size=(70, 70)), [image("#FFFFFFFF", "UI/Shell/tick")])], active=False)
    return node("Task%d" % (i + 1), rect(pos=(0, y), size=(820, 160)),
                [image("#F4F6FAFF", "UI/Shell/round", sliced=True), animation("Anim/DailyTask/row")],
                [title, slider, reward, start, gou])


def pop():
    glow = node("task_Glow", rect(size=(150, 150)),
                [image("#F2B33D99", "UI/Shell/circle"),
                 {"type": "Animation", "clips": ["Anim/DailyTask/glow"], "playAutomatically": True}])
    star = node("star", rect(pos=(350, 0), size=(110, 110)), [image(GOLD, "Sprites/Home/star")], [glow])
    progress = node("DailyTask", rect(pos=(0, 300), size=(820, 120)), [],
                    [bar("Slider", (-60, 0), (640, 40)), star])
    rows = node("TaskContent", rect(pos=(0, -140), size=(820, 700)), [], [task_row(i) for i in range(ROW_COUNT)])
    center = node("Center", rect(size=(900, 1000)), [], [progress, rows])
    close = node("closeBtn", rect(pos=(370, 0), size=(100, 100)),
                 [image("#00000000", raycast=True), {"type": "Button"}],
                 [node("Icon", rect(size=(56, 56)), [image("#8A8F99FF", "Sprites/Play/cross")])])
    top = node("Top", rect(pos=(0, 430), size=(900, 120)), [],
               [node("Title", rect(size=(640, 110)), [text("Daily Tasks", 60, "#1E2A3BFF", bold=True)]), close])
    bg = node("bg", STRETCH, [image("#FFFFFFFF", "UI/Shell/round", raycast=True, sliced=True)])
    # As large as the reward pop-up that opens over it, which then covers it whole.
    tree = node("PopDailyTask", rect(size=(900, 1000)), [], [bg, top, center])
    return {"format": 1, **tree}


def strip():
    """The home page's entry: its title, the bar of half the day and the two boxes of that half."""
    boxes = [node("box%d" % (i + 1), rect(pos=(x, 0), size=(76, 76)),
                  [image(TASK_BOX_COLOURS[i], "Sprites/Daily/box")], active=i < 2)
             for i, x in enumerate((-19, 150, -19, 150))]
    return node("DailyTask", rect((0.5, 1), (0.5, 1), (245, -390), (470, 300), (0.5, 1)),
                [image("#FFFFFFFF", "UI/Shell/round", raycast=True, sliced=True)],
                [node("Icon", rect(pos=(0, 72), size=(96, 96)), [image("#FFFFFFFF", "Sprites/Home/tasks")]),
                 node("Title", rect(pos=(0, -18), size=(420, 60)), [text("Daily Tasks", 44, "#1E2A3BFF", bold=True)]),
                 # The half's last box sits past the end of its bar.
                 bar("Slider", (-19, -92), (262, 26)),
                 node("boxs", rect(pos=(0, -92), size=(300, 76)), [], boxes)])


def replace_strip(page):
    def walk(n):
        for i, child in enumerate(n.get("children", [])):
            if child["name"] == "Center":
                for j, c in enumerate(child.get("children", [])):
                    if c["name"] == "DailyTask":
                        child["children"][j] = strip()
                        return True
            if walk(child):
                return True
        return False
    if not walk(page):
        raise SystemExit("PageMain has no Center/DailyTask")


def box_looks():
    """Hidden pictures under the reward pop-up's box: the daily box and each task box."""
    looks = [node("daily", STRETCH, [image(DAILY_BOX[1], DAILY_BOX[0])])]
    looks += [node("task%d" % (i + 1), STRETCH, [image(colour, "Sprites/Daily/box")])
              for i, colour in enumerate(TASK_BOX_COLOURS)]
    return node("looks", STRETCH, [], looks, active=False)


def replace_box_looks(pop):
    for child in pop.get("children", []):
        if child["name"] != "Center":
            continue
        for box in child.get("children", []):
            if box["name"] == "hezi":
                box["children"] = [c for c in box.get("children", []) if c["name"] != "looks"] + [box_looks()]
                return
    raise SystemExit("PopDailyReward has no Center/hezi")


def write(path, tree):
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(tree, indent=1, ensure_ascii=False) + "\n")


def main():
    write(os.path.join(ROOT, "resources", "UI", "PopDailyTask.json"), pop())
    main_path = os.path.join(ROOT, "resources", "UI", "PageMain.json")
    with open(main_path, encoding="utf-8") as f:
        page = json.load(f)
    replace_strip(page)
    write(main_path, page)
    reward_path = os.path.join(ROOT, "resources", "UI", "PopDailyReward.json")
    with open(reward_path, encoding="utf-8") as f:
        reward = json.load(f)
    replace_box_looks(reward)
    write(reward_path, reward)


if __name__ == "__main__":
    main()
