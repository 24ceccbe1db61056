#!/usr/bin/env python3
"""Writes resources/UI/PageCorePlay.json: the play page's tree of engine objects.

The page code finds its children by these names and colours them per theme; the board, its
boxes, cells and pad buttons are made by the code from the templates under Center/Panel/Templates.
Edit the tree here and run from the repository root: python3 tools/templates/pagecoreplay.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from templatenodes import image, node, rect  # noqa: E402


def tool_count_looks():
    """The count badge (with its video look) and the VIP crown shared by the tool buttons."""
    return [
        node('NotVIP', rect((0, 0), (1, 1), (0, 0), (0, 0)), [], [
            node('adBG', rect((0.5, 1), (0.5, 1), (58, -30), (92, 48)), [image('#315BBDFF', 'UI/Shell/round', sliced=True)], None, active=False),
            node('useCount', rect((0.5, 1), (0.5, 1), (52, -30), (36, 40)), [image('#315BBDFF', 'UI/Shell/round', sliced=True)], [
                node('Text', rect((0, 0), (1, 1), (0, 0), (0, 0)), [{'type': 'Text', 'text': '', 'fontSize': 26, 'color': '#FFFFFFFF', 'alignment': 'MiddleCenter', 'raycastTarget': False, 'horizontalOverflow': 'Overflow', 'verticalOverflow': 'Overflow', 'fontStyle': 'Bold'}]),
            ]),
        ]),
        node('VIP', rect((0.5, 1), (0.5, 1), (50, -30), (64, 40)), [], [
            node('adBG', rect((0, 0), (1, 1), (0, 0), (0, 0)), [image('#315BBDFF', 'UI/Shell/round', sliced=True)]),
            node('crown', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (30, 30)), [image('#FFFFFFFF', 'Sprites/Pages/crown')]),
        ], active=False),
    ]


def page():
    return (
        node('PageCorePlay', rect((0, 0), (1, 1), (0, 0), (0, 0)), [], [
            node('bg', rect((0, 0), (1, 1), (0, 0), (0, 0)), [image('#FAFAFAFF', raycast=True)]),
            node('Top', rect((0, 1), (1, 1), (0, 0), (0, 170), pivot=(0.5, 1)), [], [
                node('backBtn', rect((0, 0.5), (0, 0.5), (90, 0), (120, 120)), [image('#00000000', raycast=True), {'type': 'Button'}], [
                    node('icon', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (72, 72)), [image('#767676FF', 'Sprites/Pages/back')]),
                ]),
                node('title', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (500, 100)), [{'type': 'Text', 'text': '', 'fontSize': 50, 'color': '#222222FF', 'alignment': 'MiddleCenter', 'raycastTarget': False, 'horizontalOverflow': 'Overflow', 'verticalOverflow': 'Overflow', 'fontStyle': 'Bold'}]),
                node('ShowTurnPlateButton', rect((1, 0.5), (1, 0.5), (-450, 0), (110, 110)), [image('#FFFFFFFF', 'UI/Shell/round', raycast=True, sliced=True)], [
                    node('Image', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (62, 62)), [image('#FFFFFFFF', 'Sprites/Home/wheel')]),
                    node('AffordGold', rect((0.5, 0.5), (0.5, 0.5), (0, 4), (64, 64)), [image('#FFFFFFFF', 'Sprites/Home/coin')], [
                        node('Video', rect((0.5, 0.5), (0.5, 0.5), (27, -28), (46, 46)), [image('#2E9E5BFF', 'Sprites/Daily/video')]),
                    ], active=False),
                ]),
                node('PlayerCoinAdd', rect((1, 0.5), (1, 0.5), (-665, 0), (230, 90)), [image('#FFFFFFFF', 'UI/Shell/round', raycast=True, sliced=True)], [
                    node('Icon', rect((0.5, 0.5), (0.5, 0.5), (-74, 0), (64, 64)), [image('#FFFFFFFF', 'Sprites/Home/coin')]),
                    node('Count', rect((0.5, 0.5), (0.5, 0.5), (2, 0), (80, 64)), [{'type': 'Text', 'text': '0', 'fontSize': 40, 'color': '#222222FF', 'alignment': 'MiddleCenter', 'raycastTarget': False, 'fontStyle': 'Bold', 'bestFit': True, 'minSize': 20, 'maxSize': 40}]),
                    node('Add', rect((0.5, 0.5), (0.5, 0.5), (78, 0), (56, 56)), [image('#2B7EEEFF', 'UI/Shell/circle')], [
                        node('Plus', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (30, 30)), [image('#FFFFFFFF', 'Sprites/Home/plus')]),
                    ]),
                ]),
                node('themeBtn', rect((1, 0.5), (1, 0.5), (-330, 0), (120, 120)), [image('#00000000', raycast=True), {'type': 'Button'}], [
                    node('icon', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (80, 80)), [image('#767676FF', 'Sprites/Home/palette')]),
                ]),
                node('settingBtn', rect((1, 0.5), (1, 0.5), (-200, 0), (120, 120)), [image('#00000000', raycast=True), {'type': 'Button'}], [
                    node('icon', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (80, 80)), [image('#767676FF', 'Sprites/Home/gear')]),
                ]),
                node('pauseBtn', rect((1, 0.5), (1, 0.5), (-80, 0), (120, 120)), [image('#00000000', raycast=True), {'type': 'Button'}], [
                    node('icon', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (80, 80)), [image('#767676FF', 'Sprites/Play/pause')]),
                ]),
            ]),
            node('Center', rect((0, 0), (1, 1), (0, -85), (0, -170)), [], [
                node('Panel', rect((0.5, 1), (0.5, 1), (0, -10), (1080, 1140), pivot=(0.5, 1)), [], [
                    node('Infos', rect((0, 1), (1, 1), (0, 0), (-40, 80), pivot=(0.5, 1)), [], [
                        node('difficulty', rect((0, 0.5), (0, 0.5), (0, 0), (340, 70), pivot=(0, 0.5)), [{'type': 'Text', 'text': '', 'fontSize': 40, 'color': '#767676FF', 'alignment': 'MiddleLeft', 'raycastTarget': False, 'horizontalOverflow': 'Overflow', 'verticalOverflow': 'Overflow'}], [
                            node('daily', rect((0, 0.5), (0, 0.5), (40, 0), (70, 70)), [image('#767676FF', 'Sprites/Home/calendar')], [
                                node('Text', rect((1, 0.5), (1, 0.5), (10, 0), (300, 70), pivot=(0, 0.5)), [{'type': 'Text', 'text': '', 'fontSize': 40, 'color': '#767676FF', 'alignment': 'MiddleLeft', 'raycastTarget': False, 'horizontalOverflow': 'Overflow', 'verticalOverflow': 'Overflow'}]),
                            ], active=False),
                        ]),
                        node('mistake', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (360, 70)), [{'type': 'Text', 'text': '', 'fontSize': 40, 'color': '#767676FF', 'alignment': 'MiddleCenter', 'raycastTarget': False, 'horizontalOverflow': 'Overflow', 'verticalOverflow': 'Overflow'}]),
                        node('time', rect((1, 0.5), (1, 0.5), (0, 0), (300, 70), pivot=(1, 0.5)), [{'type': 'Text', 'text': '', 'fontSize': 40, 'color': '#767676FF', 'alignment': 'MiddleRight', 'raycastTarget': False, 'horizontalOverflow': 'Overflow', 'verticalOverflow': 'Overflow'}]),
                    ]),
                    node('Templates', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (0, 0)), [], [
                        node('Block_Template', rect((0, 1), (0, 1), (0, 0), (112, 112)), [], [
                            node('bg', rect((0, 0), (1, 1), (0, 0), (0, 0)), [image('#FAFAFAFF')], [
                                node('ClickAera', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (117, 117)), [image('#00000000', raycast=True)]),
                            ]),
                            node('canvaGroup', rect((0, 0), (1, 1), (0, 0), (0, 0)), [{'type': 'CanvasGroup', 'alpha': 1, 'blocksRaycasts': False}], [
                                node('Text', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (112, 112)), [{'type': 'Text', 'text': ' ', 'fontSize': 76, 'color': '#2C2C2CFF', 'alignment': 'MiddleCenter', 'raycastTarget': False, 'horizontalOverflow': 'Overflow', 'verticalOverflow': 'Overflow'}]),
                                node('Note', rect((0, 0), (1, 1), (0, 0), (0, 0)), []),
                            ]),
                        ]),
                        node('Square_Template', rect((0, 1), (0, 1), (0, 0), (340, 340), pivot=(0, 1)), [image('#A6A6A6FF')]),
                        node('NumBtn_Template', rect((0, 1), (0, 1), (0, 0), (110, 170)), [image('#00000000', raycast=True)], [
                            node('Text', rect((0, 0), (1, 1), (0, 0), (0, 0)), [{'type': 'Text', 'text': '', 'fontSize': 100, 'color': '#315BBDFF', 'alignment': 'MiddleCenter', 'raycastTarget': False, 'horizontalOverflow': 'Overflow', 'verticalOverflow': 'Overflow'}]),
                        ]),
                        node('SameEffect', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (140, 140)), [image('#FFFFFF00')], [
                            node('Effectkuang', rect((0, 0), (1, 1), (0, 0), (0, 0)), [image('#FFFFFFFF', 'Sprites/Play/frame')]),
                        ]),
                        node('WrongTxt', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (112, 112)), [], [
                            node('Text', rect((0, 0), (1, 1), (0, 0), (0, 0)), [{'type': 'Text', 'text': '', 'fontSize': 76, 'color': '#D24E4EFF', 'alignment': 'MiddleCenter', 'raycastTarget': False, 'horizontalOverflow': 'Overflow', 'verticalOverflow': 'Overflow', 'fontStyle': 'Bold'}]),
                        ]),
                        node('GameTip', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (28, 16), pivot=(0.5, 0)), [image('#5C99FDFF', 'Sprites/Play/tip_arrow'), {'type': 'CanvasGroup'}], [
                            node('bg', rect((0.5, 1), (0.5, 1), (0, 0), (520, 88), pivot=(0.5, 0)), [image('#5C99FDFF', 'UI/Shell/round', sliced=True)], [
                                node('tipContent', rect((0, 0), (1, 1), (0, 0), (0, 0)), [{'type': 'Text', 'text': '', 'fontSize': 34, 'color': '#FFFFFFFF', 'alignment': 'MiddleCenter', 'raycastTarget': False, 'horizontalOverflow': 'Overflow', 'verticalOverflow': 'Overflow'}]),
                            ]),
                        ]),
                        node('Cha', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (112, 112)), [image('#326FE7FF', 'Sprites/Play/cross')]),
                        node('NumberFirstEffect', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (110, 130), pivot=(0.5, 0)), [], [
                            node('line', rect((0.5, 0), (0.5, 0), (0, 0), (110, 8)), [image('#315BBDFF')]),
                            node('NumberText', rect((0.5, 1), (0.5, 1), (0, -50), (110, 100)), [{'type': 'Text', 'text': '', 'fontSize': 90, 'color': '#315BBDFF', 'alignment': 'MiddleCenter', 'raycastTarget': False, 'horizontalOverflow': 'Overflow', 'verticalOverflow': 'Overflow', 'fontStyle': 'Bold'}]),
                        ]),
                    ], active=False),
                ]),
                node('Tools', rect((0.5, 0), (0.5, 0), (0, 590), (1040, 180), pivot=(0.5, 1)), [{'type': 'GridLayoutGroup', 'cellSize': [200, 180], 'spacing': [10, 0], 'startCorner': 'UpperLeft', 'startAxis': 'Horizontal', 'childAlignment': 'MiddleCenter'}], [
                    node('UndoBtn', rect((0, 1), (0, 1), (0, 0), (200, 180)), [image('#00000000', raycast=True), {'type': 'Button'}], [
                        node('undo', rect((0.5, 1), (0.5, 1), (0, -60), (92, 92)), [{'type': 'Animation', 'clips': ['Anim/Play/undo'], 'playAutomatically': False}], [
                            node('undo_1', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (92, 92)), [image('#767676FF', 'Sprites/Play/undo_1')]),
                            node('undo_2', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (92, 92)), [image('#767676FF', 'Sprites/Play/undo_2')]),
                        ]),
                        node('Text', rect((0, 0), (1, 0), (0, 34), (-16, 56)), [{'type': 'Text', 'text': 'Undo', 'fontSize': 30, 'color': '#767676FF', 'alignment': 'MiddleCenter', 'raycastTarget': False, 'horizontalOverflow': 'Wrap', 'verticalOverflow': 'Truncate', 'bestFit': True, 'minSize': 18, 'maxSize': 30}]),
                    ]),
                    node('EraseBtn', rect((0, 1), (0, 1), (0, 0), (200, 180)), [image('#00000000', raycast=True), {'type': 'Button'}], [
                        node('clear', rect((0.5, 1), (0.5, 1), (0, -60), (92, 92)), [{'type': 'Animation', 'clips': ['Anim/Play/clear'], 'playAutomatically': False}], [
                            node('clear_1', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (92, 92)), [image('#767676FF', 'Sprites/Play/clear_1')]),
                            node('clear_2', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (92, 92)), [image('#767676FF', 'Sprites/Play/clear_2')]),
                        ]),
                        node('Text', rect((0, 0), (1, 0), (0, 34), (-16, 56)), [{'type': 'Text', 'text': 'Erase', 'fontSize': 30, 'color': '#767676FF', 'alignment': 'MiddleCenter', 'raycastTarget': False, 'horizontalOverflow': 'Wrap', 'verticalOverflow': 'Truncate', 'bestFit': True, 'minSize': 18, 'maxSize': 30}]),
                    ]),
                    node('PencilBtn', rect((0, 1), (0, 1), (0, 0), (200, 180)), [image('#00000000', raycast=True), {'type': 'Button'}], [
                        node('note', rect((0.5, 1), (0.5, 1), (0, -60), (92, 92)), [{'type': 'Animation', 'clips': ['Anim/Play/note'], 'playAutomatically': False}], [
                            node('note', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (92, 92)), [image('#767676FF', 'Sprites/Play/pencil')]),
                        ]),
                        node('Text', rect((0, 0), (1, 0), (0, 34), (-16, 56)), [{'type': 'Text', 'text': 'Notes', 'fontSize': 30, 'color': '#767676FF', 'alignment': 'MiddleCenter', 'raycastTarget': False, 'horizontalOverflow': 'Wrap', 'verticalOverflow': 'Truncate', 'bestFit': True, 'minSize': 18, 'maxSize': 30}]),
                        node('isOn', rect((0.5, 1), (0.5, 1), (58, -26), (92, 48)), [image('#315BBDFF', 'UI/Shell/round', sliced=True)], [
                            node('Text', rect((0, 0), (1, 1), (0, 0), (-12, 0)), [{'type': 'Text', 'text': 'ON', 'fontSize': 26, 'color': '#FFFFFFFF', 'alignment': 'MiddleCenter', 'raycastTarget': False, 'horizontalOverflow': 'Wrap', 'verticalOverflow': 'Truncate', 'bestFit': True, 'minSize': 18, 'maxSize': 26, 'fontStyle': 'Bold'}]),
                        ], active=False),
                    ]),
                    node('FastPencilBtn', rect((0, 1), (0, 1), (0, 0), (200, 180)), [image('#00000000', raycast=True), {'type': 'Button'}, {'type': 'Animation', 'clips': ['Anim/Button/btnrecieve'], 'playAutomatically': False}], [
                        node('auto', rect((0.5, 1), (0.5, 1), (0, -60), (92, 92)), [{'type': 'Animation', 'clips': ['Anim/Play/auto'], 'playAutomatically': False}], [
                            node('note', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (92, 92)), [image('#767676FF', 'Sprites/Play/auto_note')]),
                            node('line1', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (92, 92)), [image('#767676FF', 'Sprites/Play/auto_line1')]),
                            node('line2', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (92, 92)), [image('#767676FF', 'Sprites/Play/auto_line2')]),
                            node('line3', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (92, 92)), [image('#767676FF', 'Sprites/Play/auto_line3')]),
                        ]),
                        node('Text', rect((0, 0), (1, 0), (0, 34), (-16, 56)), [{'type': 'Text', 'text': 'Auto Notes', 'fontSize': 30, 'color': '#767676FF', 'alignment': 'MiddleCenter', 'raycastTarget': False, 'horizontalOverflow': 'Wrap', 'verticalOverflow': 'Truncate', 'bestFit': True, 'minSize': 18, 'maxSize': 30}]),
                        *tool_count_looks(),
                    ]),
                    node('HintBtn', rect((0, 1), (0, 1), (0, 0), (200, 180)), [image('#00000000', raycast=True), {'type': 'Button'}, {'type': 'Animation', 'clips': ['Anim/Button/btnrecieve'], 'playAutomatically': False}], [
                        node('hint', rect((0.5, 1), (0.5, 1), (0, -60), (92, 92)), [{'type': 'Animation', 'clips': ['Anim/Play/hint'], 'playAutomatically': False}], [
                            node('hint_1', rect((0.5, 0.5), (0.5, 0.5), (0, 0), (92, 92)), [image('#767676FF', 'Sprites/Play/hint_1')]),
                            node('dot', rect((0, 0), (1, 1), (0, 0), (0, 0)), [], [
                                node('dot', rect((0.5, 0.5), (0.5, 0.5), (0, 40), (9, 9)), [image('#767676FF', 'Sprites/Pages/dot')]),
                                node('dot (1)', rect((0.5, 0.5), (0.5, 0.5), (-26, 33), (9, 9)), [image('#767676FF', 'Sprites/Pages/dot')]),
                                node('dot (2)', rect((0.5, 0.5), (0.5, 0.5), (26, 33), (9, 9)), [image('#767676FF', 'Sprites/Pages/dot')]),
                                node('dot (3)', rect((0.5, 0.5), (0.5, 0.5), (-37, 12), (9, 9)), [image('#767676FF', 'Sprites/Pages/dot')]),
                                node('dot (4)', rect((0.5, 0.5), (0.5, 0.5), (37, 12), (9, 9)), [image('#767676FF', 'Sprites/Pages/dot')]),
                            ]),
                        ]),
                        node('Text', rect((0, 0), (1, 0), (0, 34), (-16, 56)), [{'type': 'Text', 'text': 'Hint', 'fontSize': 30, 'color': '#767676FF', 'alignment': 'MiddleCenter', 'raycastTarget': False, 'horizontalOverflow': 'Wrap', 'verticalOverflow': 'Truncate', 'bestFit': True, 'minSize': 18, 'maxSize': 30}]),
                        *tool_count_looks(),
                    ]),
                ]),
                node('NumBtnsGroup', rect((0.5, 0), (0.5, 0), (0, 390), (1040, 220), pivot=(0.5, 1)), [], [
                    node('NumBtns9', rect((0, 0), (1, 1), (0, 0), (0, 0)), []),
                    node('NumBtns6', rect((0, 0), (1, 1), (0, 0), (0, 0)), [], None, active=False),
                    node('NumBtns16', rect((0, 0), (1, 1), (0, 0), (0, 0)), [], None, active=False),
                ]),
                node('AutoComplete', rect((1, 0), (1, 0), (0, 100), (420, 110), pivot=(0, 0.5)), [image('#315BBDFF', 'UI/Shell/round', raycast=True, sliced=True), {'type': 'Button'}], [
                    node('Text', rect((0, 0), (1, 1), (0, 0), (0, 0)), [{'type': 'Text', 'text': 'Auto-complete', 'fontSize': 40, 'color': '#FFFFFFFF', 'alignment': 'MiddleCenter', 'raycastTarget': False, 'horizontalOverflow': 'Overflow', 'verticalOverflow': 'Overflow', 'fontStyle': 'Bold'}]),
                ]),
            ]),
        ])
    )


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "UI")
    tree = {"format": 1, **page()}
    with open(os.path.join(root, "PageCorePlay.json"), "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
