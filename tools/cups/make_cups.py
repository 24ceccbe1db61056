#!/usr/bin/env python3
"""Draws the twelve month cups of the daily challenge and their grey forms, packed four to an
atlas under resources/Cups/ (jiangbei_Atlas1..3 in colour, jiangbei_grey_Atlas1..3 in grey).

Each month has its own colour, bowl shape and emblem on a golden stand; the grey form is the
same drawing in silver. Run from anywhere; the output is committed, so the game needs no
Python at run time.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "Cups")
CELL = 256
PER_ATLAS = 4

# One colour per month, January first.
MONTH_COLOURS = ["#4F86E8", "#E0607E", "#3FAE74", "#3AA6D8", "#A56BDF", "#F0A42C",
                 "#E8553F", "#21A3A0", "#8AB83A", "#E07A2E", "#8A6A4A", "#2F8F5B"]
GOLD = "#E9B949"


def rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))


def hexof(c):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(v))) for v in c)


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return hexof(tuple(x + (y - x) * t for x, y in zip(a, b)))


def silver(hex_colour):
    # The same light and shade in grey, kept in a narrow band so every month's grey cup reads as
    # one silver.
    r, g, b = rgb(hex_colour)
    luma = 0.299 * r + 0.587 * g + 0.114 * b
    v = 0.55 * luma + 0.45 * 196
    return hexof((v, v, v + 4))


# Bowl outlines in a 256 box, by shape: classic, round, tall.
BOWLS = [
    "M70 46 H186 V92 C186 140 160 168 128 170 C96 168 70 140 70 92 Z",
    "M60 58 H196 C196 126 168 166 128 168 C88 166 60 126 60 58 Z",
    "M80 36 H176 L170 108 C166 146 150 166 128 168 C106 166 90 146 86 108 Z",
]
RIMS = [(128, 46, 58, 9), (128, 58, 68, 10), (128, 36, 48, 8)]
HANDLES = [
    "M72 64 C40 60 38 112 80 120 M184 64 C216 60 218 112 176 120",
    "M62 72 C30 72 30 118 74 126 M194 72 C226 72 226 118 182 126",
    "M82 52 C52 46 48 100 90 110 M174 52 C204 46 208 100 166 110",
]
EMBLEM_AT = [(128, 102), (128, 108), (128, 100)]


def star(points, outer, inner):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / points
        pts.append(f"{r * math.cos(a):.1f},{r * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}"/>'


def emblem(month, ink, accent):
    """The month's sign, centred on 0,0 within about 26 units, in `ink`."""
    s = f'fill="{ink}"'
    line = f'stroke="{ink}" stroke-width="5" stroke-linecap="round" fill="none"'
    if month == 1:  # snowflake
        arms = []
        for k in range(6):
            a = k * math.pi / 3
            x, y = 24 * math.cos(a), 24 * math.sin(a)
            bx, by = 14 * math.cos(a), 14 * math.sin(a)
            arms.append(f'<line x1="0" y1="0" x2="{x:.1f}" y2="{y:.1f}"/>')
            for side in (-1, 1):
                b = a + side * 0.7
                arms.append(f'<line x1="{bx:.1f}" y1="{by:.1f}" x2="{bx + 8 * math.cos(b):.1f}" y2="{by + 8 * math.sin(b):.1f}"/>')
        return f'<g {line}>{"".join(arms)}</g>'
    if month == 2:  # heart
        return f'<path {s} d="M0 22 C-34 0 -24 -28 0 -12 C24 -28 34 0 0 22 Z"/>'
    if month == 3:  # four-leaf clover
        leaves = "".join(f'<circle cx="{x}" cy="{y}" r="10"/>' for x, y in ((0, -11), (11, 0), (0, 11), (-11, 0)))
        return f'<g {s}>{leaves}</g><path {line} d="M4 4 C10 14 12 20 16 26"/>'
    if month == 4:  # raindrop with its shine
        return (f'<path {s} d="M0 -26 C12 -10 19 0 19 8 A19 19 0 0 1 -19 8 C-19 0 -12 -10 0 -26 Z"/>'
                f'<path d="M-9 6 A10 10 0 0 0 -2 16" stroke="{accent}" stroke-width="4" stroke-linecap="round" fill="none"/>')
    if month == 5:  # flower
        petals = "".join(
            f'<circle cx="{13 * math.cos(-math.pi / 2 + k * 2 * math.pi / 5):.1f}" '
            f'cy="{13 * math.sin(-math.pi / 2 + k * 2 * math.pi / 5):.1f}" r="10"/>' for k in range(5))
        return f'<g {s}>{petals}</g><circle cx="0" cy="0" r="7" fill="{accent}"/>'
    if month == 6:  # sun
        rays = "".join(
            f'<line x1="{17 * math.cos(k * math.pi / 4):.1f}" y1="{17 * math.sin(k * math.pi / 4):.1f}" '
            f'x2="{26 * math.cos(k * math.pi / 4):.1f}" y2="{26 * math.sin(k * math.pi / 4):.1f}"/>' for k in range(8))
        return f'<circle {s} cx="0" cy="0" r="12"/><g {line}>{rays}</g>'
    if month == 7:  # star
        return f'<g {s}>{star(5, 27, 11)}</g>'
    if month == 8:  # sailing boat
        return (f'<g {s}><path d="M-3 -26 L-3 8 L-22 8 Z"/><path d="M3 -18 L3 8 L20 8 Z"/>'
                f'<path d="M-25 12 H25 L17 23 H-17 Z"/></g>')
    if month == 9:  # leaf with its vein
        return (f'<path {s} d="M-20 20 C-24 -8 -2 -24 22 -24 C24 2 8 22 -20 20 Z"/>'
                f'<path d="M-16 16 C-4 2 6 -8 14 -16" stroke="{accent}" stroke-width="3.5" stroke-linecap="round" fill="none"/>')
    if month == 10:  # pumpkin
        return (f'<g {s}><ellipse cx="-10" cy="4" rx="11" ry="17"/><ellipse cx="10" cy="4" rx="11" ry="17"/>'
                f'<ellipse cx="0" cy="4" rx="11" ry="19"/></g>'
                f'<path d="M0 -14 C0 -20 3 -24 8 -26" stroke="{ink}" stroke-width="5" stroke-linecap="round" fill="none"/>')
    if month == 11:  # acorn
        return (f'<g {s}><path d="M-18 -6 C-18 -20 18 -20 18 -6 Z"/><path d="M-14 -4 H14 C14 12 6 22 0 26 C-6 22 -14 12 -14 -4 Z"/></g>'
                f'<path d="M0 -17 L3 -25" stroke="{ink}" stroke-width="4" stroke-linecap="round"/>')
    # December: fir tree with a star on top
    return (f'<g {s}><path d="M0 -18 L16 2 H-16 Z"/><path d="M0 -8 L21 16 H-21 Z"/><rect x="-4" y="16" width="8" height="9"/></g>'
            f'<g fill="{accent}" transform="translate(0,-21)">{star(5, 7, 3)}</g>')


def cup(month, index, grey):
    """One cup drawn in the cell at `index` of its atlas."""
    paint = silver if grey else (lambda c: c)
    base = MONTH_COLOURS[month - 1]
    shape = (month - 1) % 3
    light, mid, dark = paint(mix(base, "#FFFFFF", 0.45)), paint(base), paint(mix(base, "#000000", 0.28))
    gold_l, gold, gold_d = paint(mix(GOLD, "#FFFFFF", 0.45)), paint(GOLD), paint(mix(GOLD, "#000000", 0.32))
    ink = "#FFFFFF"
    accent = paint(mix(GOLD, "#FFFFFF", 0.2)) if month in (5, 12) else paint(mix(base, "#FFFFFF", 0.65))
    p = f"m{month}{'g' if grey else 'c'}"
    x0 = index * CELL
    rx, ry, rw, rh = RIMS[shape]
    ex, ey = EMBLEM_AT[shape]
    return f"""<g transform="translate({x0},0)">
<defs>
<linearGradient id="{p}b" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{light}"/><stop offset="0.45" stop-color="{mid}"/><stop offset="1" stop-color="{dark}"/></linearGradient>
<linearGradient id="{p}g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{gold_l}"/><stop offset="0.5" stop-color="{gold}"/><stop offset="1" stop-color="{gold_d}"/></linearGradient>
</defs>
<ellipse cx="128" cy="238" rx="74" ry="8" fill="#000000" fill-opacity="0.12"/>
<path d="{HANDLES[shape]}" stroke="{gold_d}" stroke-width="13" stroke-linecap="round" fill="none"/>
<path d="{HANDLES[shape]}" stroke="url(#{p}g)" stroke-width="8" stroke-linecap="round" fill="none"/>
<path d="M116 166 H140 L136 196 H120 Z" fill="url(#{p}g)"/>
<ellipse cx="128" cy="170" rx="20" ry="6" fill="{gold_d}"/>
<path d="M92 196 H164 L172 216 H84 Z" fill="url(#{p}g)"/>
<rect x="70" y="214" width="116" height="22" rx="5" fill="url(#{p}g)"/>
<rect x="98" y="219" width="60" height="12" rx="3" fill="{gold_d}" fill-opacity="0.55"/>
<path d="{BOWLS[shape]}" fill="url(#{p}b)"/>
<ellipse cx="{rx}" cy="{ry}" rx="{rw}" ry="{rh}" fill="{dark}"/>
<ellipse cx="{rx}" cy="{ry - 1}" rx="{rw - 5}" ry="{rh - 3}" fill="{mix(dark, '#000000', 0.25) if not grey else silver(mix(base, '#000000', 0.45))}"/>
<path d="M{rx - rw + 14} {ry + 14} C{rx - rw + 10} {ry + 60} {rx - rw + 26} {ry + 96} {rx - rw + 46} {ry + 108}" stroke="#FFFFFF" stroke-opacity="0.38" stroke-width="9" stroke-linecap="round" fill="none"/>
<g transform="translate({ex},{ey})">{emblem(month, ink, accent)}</g>
</g>
"""


def atlas(n, grey):
    months = range((n - 1) * PER_ATLAS + 1, n * PER_ATLAS + 1)
    width = CELL * PER_ATLAS
    body = "".join(cup(m, i, grey) for i, m in enumerate(months))
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{CELL}" viewBox="0 0 {width} {CELL}">\n'
           f'{body}</svg>\n')
    name = f"jiangbei_{'grey_' if grey else ''}Atlas{n}"
    sprites = {f"jiangbei{m}": {"rect": [i * CELL, 0, CELL, CELL]} for i, m in enumerate(months)}
    with open(os.path.join(ROOT, name + ".svg"), "w") as f:
        f.write(svg)
    with open(os.path.join(ROOT, name + ".atlas.json"), "w") as f:
        json.dump({"texture": name + ".svg", "sprites": sprites}, f, indent=1)
        f.write("\n")


def main():
    os.makedirs(ROOT, exist_ok=True)
    for n in (1, 2, 3):
        for grey in (False, True):
            atlas(n, grey)


if __name__ == "__main__":
    main()
