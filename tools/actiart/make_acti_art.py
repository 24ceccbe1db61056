#!/usr/bin/env python3
"""Draws the pictures of the two built-in activities as SVG files under resources/Acti/.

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


def main():
    for folder, draw in (("1001", winter), ("1002", spring)):
        path = os.path.join(ROOT, folder)
        os.makedirs(path, exist_ok=True)
        for index, name in enumerate(("cover", "p1", "p2", "p3")):
            with open(os.path.join(path, name + ".svg"), "w", encoding="utf-8") as f:
                f.write(draw(index))


if __name__ == "__main__":
    main()
