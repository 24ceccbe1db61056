#!/usr/bin/env python3
"""Draws the pictures of the built-in activities as SVG files under resources/Acti/.

Each activity has a cover and three pictures (one per puzzle group). Run from the repository
root; the output is committed, so the game needs no Python at run time.
"""
import math
import os
import random

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "Acti")
SIZE = 512


def svg(body, bg_top, bg_bottom):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
        f'<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{bg_top}"/><stop offset="1" stop-color="{bg_bottom}"/></linearGradient></defs>\n'
        f'<rect width="{SIZE}" height="{SIZE}" fill="url(#bg)"/>\n{body}</svg>\n'
    )


def snow(rng, count):
    return "".join(
        f'<circle cx="{rng.randint(0, SIZE)}" cy="{rng.randint(0, SIZE)}" r="{rng.choice([2, 3, 4])}" fill="#ffffff" opacity="0.8"/>\n'
        for _ in range(count)
    )


def tree(x, y, h, colour):
    w = h * 0.6
    return (
        f'<rect x="{x - h * 0.05:.0f}" y="{y:.0f}" width="{h * 0.1:.0f}" height="{h * 0.15:.0f}" fill="#6b4226"/>\n'
        f'<polygon points="{x:.0f},{y - h:.0f} {x - w / 2:.0f},{y:.0f} {x + w / 2:.0f},{y:.0f}" fill="{colour}"/>\n'
    )


def lights(rng, x0, x1, y, sag, colours):
    out = [f'<path d="M{x0},{y} Q{(x0 + x1) / 2},{y + sag} {x1},{y}" stroke="#2b2b2b" stroke-width="3" fill="none"/>\n']
    for i in range(1, 10):
        t = i / 10
        px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        py = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag) + t * t * y
        out.append(f'<ellipse cx="{px:.0f}" cy="{py + 9:.0f}" rx="7" ry="11" fill="{colours[i % len(colours)]}"/>\n')
    return "".join(out)


def winter(index):
    rng = random.Random(1001 * 10 + index)
    ground = f'<path d="M0,400 Q128,370 256,395 T512,385 L512,512 L0,512 Z" fill="#eef4fb"/>\n'
    body = snow(rng, 60) + ground
    if index == 0:  # cover: a lit house
        body += '<rect x="156" y="260" width="200" height="150" fill="#b5443a"/>\n'
        body += '<polygon points="136,265 256,170 376,265" fill="#f4f7fb"/>\n'
        body += '<rect x="236" y="330" width="40" height="80" fill="#5a3320"/>\n'
        body += '<rect x="180" y="295" width="36" height="36" fill="#ffd86b"/><rect x="296" y="295" width="36" height="36" fill="#ffd86b"/>\n'
        body += lights(rng, 136, 376, 268, 30, ["#ff5a5a", "#ffd84a", "#5ad1ff", "#7dff8a"])
    elif index == 1:  # a forest of firs
        for x, h, c in [(90, 180, "#1f6b45"), (200, 240, "#237a4f"), (320, 200, "#1c5e3e"), (430, 170, "#26845a")]:
            body += tree(x, 395, h, c)
        body += '<circle cx="420" cy="90" r="40" fill="#fff5c0"/>\n'
    elif index == 2:  # a snowman
        body += '<circle cx="256" cy="360" r="70" fill="#ffffff"/><circle cx="256" cy="250" r="50" fill="#ffffff"/>\n'
        body += '<circle cx="256" cy="165" r="36" fill="#ffffff"/>\n'
        body += '<circle cx="244" cy="158" r="4" fill="#222"/><circle cx="268" cy="158" r="4" fill="#222"/>\n'
        body += '<polygon points="256,168 290,175 256,178" fill="#ff8a2a"/>\n'
        body += '<rect x="216" y="190" width="80" height="14" fill="#d23b3b"/>\n'
        body += '<rect x="226" y="100" width="60" height="40" fill="#2b2b2b"/><rect x="210" y="136" width="92" height="8" fill="#2b2b2b"/>\n'
    else:  # a string of lights over the night
        body += lights(rng, 0, 512, 120, 80, ["#ff5a5a", "#ffd84a", "#5ad1ff", "#7dff8a", "#ff8af0"])
        body += lights(rng, 0, 512, 260, 70, ["#ffd84a", "#5ad1ff", "#ff5a5a"])
        body += tree(256, 395, 120, "#237a4f")
    return svg(body, "#0e2446", "#3b5e8f")


def flower(cx, cy, r, petal, centre):
    out = []
    for k in range(6):
        a = k * math.pi / 3
        out.append(
            f'<ellipse cx="{cx + math.cos(a) * r:.0f}" cy="{cy + math.sin(a) * r:.0f}" rx="{r * 0.8:.0f}" ry="{r * 0.5:.0f}" '
            f'transform="rotate({math.degrees(a):.0f} {cx + math.cos(a) * r:.0f} {cy + math.sin(a) * r:.0f})" fill="{petal}"/>\n'
        )
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{r * 0.55:.0f}" fill="{centre}"/>\n')
    return "".join(out)


def spring(index):
    rng = random.Random(1002 * 10 + index)
    body = '<circle cx="420" cy="90" r="46" fill="#fff2a8"/>\n'
    body += '<path d="M0,380 Q128,340 256,370 T512,360 L512,512 L0,512 Z" fill="#7cc66a"/>\n'
    colours = [("#ff8fb1", "#ffd54a"), ("#b58cff", "#fff1a0"), ("#ffb35c", "#8a4b1f"), ("#ffffff", "#ffcf3a")]
    if index == 0:  # cover: a flower bed
        for i in range(7):
            x = 50 + i * 68
            body += f'<rect x="{x - 3}" y="330" width="6" height="80" fill="#3f8f3a"/>\n'
            p, c = colours[i % 4]
            body += flower(x, 320, 20, p, c)
    elif index == 1:  # a tulip field
        for i in range(9):
            x = 30 + i * 56
            y = 360 + rng.randint(-10, 20)
            body += f'<rect x="{x - 3}" y="{y}" width="6" height="70" fill="#3f8f3a"/>\n'
            body += f'<path d="M{x - 18},{y} Q{x - 20},{y - 40} {x - 8},{y - 40} L{x},{y - 26} L{x + 8},{y - 40} Q{x + 20},{y - 40} {x + 18},{y} Z" fill="{colours[i % 4][0]}"/>\n'
    elif index == 2:  # a butterfly
        body += '<ellipse cx="200" cy="220" rx="70" ry="90" fill="#ff9fcf" transform="rotate(-20 200 220)"/>\n'
        body += '<ellipse cx="312" cy="220" rx="70" ry="90" fill="#ff9fcf" transform="rotate(20 312 220)"/>\n'
        body += '<ellipse cx="215" cy="320" rx="45" ry="55" fill="#b58cff"/><ellipse cx="297" cy="320" rx="45" ry="55" fill="#b58cff"/>\n'
        body += '<rect x="248" y="170" width="16" height="190" rx="8" fill="#4a3326"/>\n'
        body += flower(120, 420, 18, "#ffffff", "#ffcf3a") + flower(400, 430, 18, "#ffb35c", "#8a4b1f")
    else:  # a blossom tree
        body += '<rect x="236" y="240" width="40" height="150" fill="#7a4b2a"/>\n'
        for _ in range(28):
            body += f'<circle cx="{rng.randint(130, 382)}" cy="{rng.randint(110, 270)}" r="{rng.randint(24, 40)}" fill="#ffc2d6" opacity="0.9"/>\n'
    return svg(body, "#8fd3ff", "#e6f7ff")


def hills(colour, y=380):
    return f'<path d="M0,{y} Q128,{y - 40} 256,{y - 10} T512,{y - 20} L512,512 L0,512 Z" fill="{colour}"/>\n'


def stars(rng, count, top=300):
    return "".join(
        f'<circle cx="{rng.randint(0, SIZE)}" cy="{rng.randint(0, top)}" r="{rng.choice([1, 2, 3])}" fill="#fffbe0" opacity="0.9"/>\n'
        for _ in range(count)
    )


def leaf(cx, cy, size, angle, colour):
    return (
        f'<path d="M{cx},{cy - size} Q{cx + size * 0.8},{cy} {cx},{cy + size} Q{cx - size * 0.8},{cy} {cx},{cy - size} Z" '
        f'transform="rotate({angle} {cx} {cy})" fill="{colour}"/>\n'
    )


def waves(y, colour, amp=14):
    return f'<path d="M0,{y} Q64,{y - amp} 128,{y} T256,{y} T384,{y} T512,{y} L512,512 L0,512 Z" fill="{colour}"/>\n'


def cherry(index):
    rng = random.Random(1003 * 10 + index)
    body = hills("#9ed18b")
    branches = '<path d="M0,150 Q150,170 260,120 T512,90" stroke="#5b3a29" stroke-width="14" fill="none"/>\n'
    if index == 0:
        body += branches
        for _ in range(40):
            body += flower(rng.randint(20, 500), rng.randint(70, 190), rng.randint(8, 14), "#ffc7dd", "#ff7fae")
    elif index == 1:
        body += '<rect x="236" y="220" width="40" height="170" fill="#6b4226"/>\n'
        for _ in range(30):
            body += f'<circle cx="{rng.randint(120, 392)}" cy="{rng.randint(90, 260)}" r="{rng.randint(26, 44)}" fill="#ffb7d0" opacity="0.9"/>\n'
    elif index == 2:
        body += '<rect x="0" y="300" width="512" height="40" fill="#c9865a"/>\n'
        body += '<path d="M40,300 Q256,200 472,300" stroke="#c0392b" stroke-width="18" fill="none"/>\n'
        for _ in range(25):
            body += leaf(rng.randint(0, 512), rng.randint(0, 300), 8, rng.randint(0, 180), "#ffc7dd")
    else:
        body += branches
        for _ in range(60):
            body += leaf(rng.randint(0, 512), rng.randint(0, 512), rng.randint(6, 10), rng.randint(0, 180), "#ffd3e4")
    return svg(body, "#bfe6ff", "#fff0f6")


def rainy(index):
    rng = random.Random(1004 * 10 + index)
    body = "".join(
        f'<line x1="{x}" y1="{y}" x2="{x - 8}" y2="{y + 26}" stroke="#d8ecff" stroke-width="3" opacity="0.8"/>\n'
        for x, y in [(rng.randint(0, 520), rng.randint(0, 480)) for _ in range(70)]
    )
    body += hills("#5f9e6e", 420)
    if index == 0:
        body += '<path d="M136,260 Q256,120 376,260 Z" fill="#ff6b6b"/>\n'
        body += '<path d="M256,260 L256,380 Q256,400 236,400" stroke="#333" stroke-width="8" fill="none"/>\n'
    elif index == 1:
        for cx, cy in [(150, 120), (330, 100), (250, 170)]:
            body += f'<ellipse cx="{cx}" cy="{cy}" rx="110" ry="50" fill="#8aa1b8"/>\n'
    elif index == 2:
        body += '<ellipse cx="256" cy="440" rx="160" ry="30" fill="#7fb6e0"/>\n'
        body += '<path d="M200,420 Q256,360 312,420 Z" fill="#ffd84a"/><circle cx="300" cy="395" r="16" fill="#ffd84a"/>\n'
    else:
        for k, c in enumerate(["#ff5a5a", "#ffa94d", "#ffe066", "#69db7c", "#4dabf7", "#9775fa"]):
            body += f'<path d="M40,360 A216,216 0 0 1 472,360" stroke="{c}" stroke-width="16" fill="none" transform="translate(0 {k * 16})"/>\n'
    return svg(body, "#6f8aa6", "#b9cde0")


def meadow(index):
    rng = random.Random(1005 * 10 + index)
    body = '<circle cx="90" cy="90" r="44" fill="#fff2a8"/>\n' + hills("#8fd36f", 340)
    colours = [("#ffffff", "#ffd54a"), ("#ff8fb1", "#fff1a0"), ("#b58cff", "#ffe08a"), ("#ffb35c", "#8a4b1f")]
    count = [14, 22, 10, 30][index]
    for _ in range(count):
        x, y = rng.randint(20, 492), rng.randint(350, 490)
        p, c = rng.choice(colours)
        body += f'<rect x="{x - 2}" y="{y}" width="4" height="30" fill="#3f8f3a"/>\n' + flower(x, y, rng.randint(9, 16), p, c)
    if index == 2:
        body += '<ellipse cx="300" cy="200" rx="40" ry="26" fill="#ffd84a"/><rect x="290" y="176" width="8" height="48" fill="#333"/>\n'
        body += '<ellipse cx="290" cy="170" rx="22" ry="14" fill="#ffffff" opacity="0.8"/>\n'
    return svg(body, "#9fdcff", "#effaff")


def summer(index):
    rng = random.Random(1006 * 10 + index)
    body = '<circle cx="400" cy="110" r="60" fill="#ffe066"/>\n'
    body += waves(300, "#3aa0e0") + waves(340, "#2b86c8", 10) + '<path d="M0,430 Q256,400 512,440 L512,512 L0,512 Z" fill="#f5d9a0"/>\n'
    if index == 0:
        body += '<polygon points="200,160 200,290 290,290" fill="#ffffff"/><rect x="196" y="150" width="6" height="160" fill="#6b4226"/>\n'
        body += '<path d="M150,300 L300,300 L280,320 L170,320 Z" fill="#c0392b"/>\n'
    elif index == 1:
        body += '<rect x="90" y="380" width="8" height="90" fill="#6b4226"/><path d="M30,390 Q94,330 158,390 Z" fill="#ff6b6b"/>\n'
    elif index == 2:
        for _ in range(5):
            x = rng.randint(60, 450)
            body += f'<path d="M{x},{rng.randint(440, 480)} l14,-10 l14,10 l-14,10 Z" fill="#ff9f6b"/>\n'
        body += '<circle cx="360" cy="455" r="22" fill="#ffd3e4"/>\n'
    else:
        for _ in range(6):
            x, y = rng.randint(40, 470), rng.randint(330, 400)
            body += f'<ellipse cx="{x}" cy="{y}" rx="26" ry="12" fill="#ffa94d"/><polygon points="{x + 22},{y} {x + 40},{y - 12} {x + 40},{y + 12}" fill="#ffa94d"/>\n'
    return svg(body, "#7fd0ff", "#dff5ff")


def sunflower_head(cx, cy, r):
    out = []
    for k in range(12):
        a = k * 30
        out.append(f'<ellipse cx="{cx}" cy="{cy - r}" rx="{r * 0.35:.0f}" ry="{r * 0.6:.0f}" transform="rotate({a} {cx} {cy})" fill="#ffc929"/>\n')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{r * 0.6:.0f}" fill="#7a4b1f"/>\n')
    return "".join(out)


def sunflower(index):
    rng = random.Random(1007 * 10 + index)
    body = hills("#7cb342", 360)
    heads = [[(256, 220, 80)], [(120, 260, 46), (256, 230, 56), (392, 260, 46)],
             [(rng.randint(40, 470), rng.randint(250, 330), rng.randint(22, 34)) for _ in range(10)],
             [(180, 200, 60), (340, 240, 50)]][index]
    for cx, cy, r in heads:
        body += f'<rect x="{cx - 4}" y="{cy}" width="8" height="{512 - cy}" fill="#4e8a2a"/>\n' + sunflower_head(cx, cy, r)
    return svg(body, "#ffd88a", "#fff6d6")


def starry(index):
    rng = random.Random(1008 * 10 + index)
    body = stars(rng, 90, 420)
    if index == 0:
        body += '<circle cx="380" cy="120" r="50" fill="#fff5c0"/><circle cx="400" cy="105" r="46" fill="#1b2347"/>\n'
        body += hills("#1f2d5a", 420)
    elif index == 1:
        body += '<path d="M60,80 L200,200" stroke="#ffffff" stroke-width="4" opacity="0.8"/>\n' + hills("#223366", 400)
    elif index == 2:
        body += '<polygon points="256,300 286,380 210,330 302,330 226,380" fill="#ffe066"/>\n' + hills("#26305e", 430)
    else:
        body += '<path d="M0,260 Q256,120 512,240" stroke="#c8d4ff" stroke-width="60" fill="none" opacity="0.25"/>\n'
        body += '<polygon points="200,420 256,330 312,420" fill="#2e3b6e"/>' + hills("#1a2550", 430)
    return svg(body, "#0d1330", "#2a3a78")


def autumn(index):
    rng = random.Random(1009 * 10 + index)
    colours = ["#e8590c", "#f08c00", "#c92a2a", "#fab005"]
    body = hills("#c77d3a", 400)
    if index == 0:
        body += '<rect x="236" y="230" width="40" height="170" fill="#6b4226"/>\n'
        for _ in range(26):
            body += f'<circle cx="{rng.randint(130, 382)}" cy="{rng.randint(100, 260)}" r="{rng.randint(24, 40)}" fill="{rng.choice(colours)}" opacity="0.95"/>\n'
    elif index == 1:
        body += leaf(256, 250, 140, 30, "#e8590c") + '<path d="M190,360 L320,140" stroke="#8a3b12" stroke-width="6"/>\n'
    elif index == 2:
        for _ in range(3):
            x = rng.randint(120, 400)
            body += f'<ellipse cx="{x}" cy="390" rx="36" ry="28" fill="#f08c00"/><rect x="{x - 4}" y="356" width="8" height="14" fill="#5b3a29"/>\n'
    for _ in range(30):
        body += leaf(rng.randint(0, 512), rng.randint(0, 480), rng.randint(8, 14), rng.randint(0, 180), rng.choice(colours))
    return svg(body, "#ffd6a5", "#fff1e0")


def harvest(index):
    rng = random.Random(1010 * 10 + index)
    body = stars(rng, 40, 250) + '<circle cx="256" cy="170" r="90" fill="#ffd27a"/>\n' + hills("#5c4a2a", 390)
    if index == 1:
        for x in range(40, 512, 60):
            body += f'<path d="M{x},400 L{x + 10},320 L{x + 20},400 Z" fill="#e0b04a"/>\n'
    elif index == 2:
        body += '<rect x="180" y="330" width="150" height="90" fill="#8a3b12"/><polygon points="170,335 255,270 340,335" fill="#5b2a10"/>\n'
    elif index == 3:
        for _ in range(6):
            x = rng.randint(60, 450)
            body += f'<circle cx="{x}" cy="{rng.randint(420, 470)}" r="{rng.randint(20, 32)}" fill="#f08c00"/>\n'
    return svg(body, "#1e1b3a", "#5a3f6b")


def snowfall(index):
    rng = random.Random(1011 * 10 + index)
    body = snow(rng, 110) + '<path d="M0,400 Q128,370 256,395 T512,385 L512,512 L0,512 Z" fill="#f4f8ff"/>\n'
    if index == 0:
        for x, h in [(110, 170), (256, 230), (400, 180)]:
            body += tree(x, 400, h, "#2f7a55") + f'<polygon points="{x},{400 - h} {x - 30},{400 - h + 50} {x + 30},{400 - h + 50}" fill="#ffffff"/>\n'
    elif index == 1:
        for k in range(6):
            body += f'<line x1="256" y1="256" x2="{256 + 120 * math.cos(k * math.pi / 3):.0f}" y2="{256 + 120 * math.sin(k * math.pi / 3):.0f}" stroke="#ffffff" stroke-width="10"/>\n'
    elif index == 2:
        body += '<rect x="170" y="300" width="170" height="110" fill="#8a5a3a"/><polygon points="150,305 255,220 360,305" fill="#ffffff"/>\n'
        body += '<rect x="230" y="340" width="46" height="70" fill="#ffd86b"/>\n'
    else:
        body += '<circle cx="256" cy="360" r="60" fill="#ffffff"/><circle cx="256" cy="270" r="44" fill="#ffffff"/>\n'
        body += '<rect x="214" y="300" width="84" height="12" fill="#1c7ed6"/>\n'
    return svg(body, "#5d7fa8", "#c9daf0")


ACTIVITIES = (
    ("1001", winter), ("1002", spring), ("1003", cherry), ("1004", rainy), ("1005", meadow), ("1006", summer),
    ("1007", sunflower), ("1008", starry), ("1009", autumn), ("1010", harvest), ("1011", snowfall),
)


def main():
    for folder, draw in ACTIVITIES:
        path = os.path.join(ROOT, folder)
        os.makedirs(path, exist_ok=True)
        for index, name in enumerate(("cover", "p1", "p2", "p3")):
            with open(os.path.join(path, name + ".svg"), "w", encoding="utf-8") as f:
                f.write(draw(index))


if __name__ == "__main__":
    main()
