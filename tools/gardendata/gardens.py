#!/usr/bin/env python3
"""Writes the garden's content: the six garden tables (resources/Configs/Server/Garden) and the
sources of the garden bundles (tools/bundlegen/sources/local/garden), then builds the bundles
with bundlegen and records their sizes in the bundle table.

    python3 tools/gardendata/gardens.py BUILD_DIR/tools/bundlegen

Every garden's bundles ship with the game; the first garden's are marked as shipped in the
table, the others as server bundles (read from the bundle server when one is set, from the
shipped copy otherwise)."""
import json
import os
import shutil
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SOURCES = os.path.join(ROOT, "tools", "bundlegen", "sources", "local")
BUILT = os.path.join(ROOT, "resources", "ABundles", "local")
TABLES = os.path.join(ROOT, "resources", "Configs", "Server", "Garden")
VERSION = 1

# Each garden: name, colours of sky, hills and shelf wood, and its plants (place, name,
# petal colour, centre colour, price, type) with items and clean spots.
GARDENS = [
    {
        "id": 0, "key": "meadow", "name": "Sunny Meadow",
        "sky": ("#bfe6ff", "#eaf7ff"), "hills": ("#9fd37a", "#7fbf5a"), "wood": ("#c8925a", "#9a6a3c"),
        "plants": [
            (0, "daisy", "#ffffff", "#f6c343", 1, 0), (1, "tulip", "#ff6b6b", "#ffd166", 1, 0),
            (1, "tulip_gold", "#ffd166", "#ff9f1c", 2, 1), (2, "bluebell", "#7aa2ff", "#e0e8ff", 2, 0),
            (3, "poppy", "#ff5252", "#3a2a2a", 2, 0), (4, "sunflower", "#ffc83d", "#7a4a1e", 3, 2),
        ],
        "items": [("bench", 1, "#8d6e63"), ("birdhouse", 2, "#e57373"), ("watering_can", 2, "#4fc3f7")],
        "cleans": [("weeds", 1, "#6b8e23"), ("stones", 2, "#9e9e9e")],
    },
    {
        "id": 1, "key": "terrace", "name": "Rose Terrace",
        "sky": ("#ffd6c9", "#fff1ea"), "hills": ("#c5b497", "#a8957a"), "wood": ("#b07850", "#80522e"),
        "plants": [
            (0, "rose", "#e63950", "#ffb3c1", 2, 0), (1, "lavender", "#9b7be0", "#d9ccff", 2, 0),
            (2, "peony", "#ff8fab", "#ffe5ec", 3, 0), (2, "peony_white", "#fff5f7", "#ffd0dc", 3, 1),
            (3, "camellia", "#d62839", "#ffd23f", 3, 0), (4, "hydrangea", "#5e9cff", "#cfe0ff", 4, 2),
        ],
        "items": [("fountain", 2, "#90a4ae"), ("arch", 3, "#d7ccc8"), ("lamp", 3, "#ffca28")],
        "cleans": [("leaves", 2, "#a1887f"), ("crates", 3, "#8d6e63")],
    },
    {
        "id": 2, "key": "pond", "name": "Lantern Pond",
        "sky": ("#2b3a67", "#496a9e"), "hills": ("#3e7c6b", "#2f5f52"), "wood": ("#7b5e47", "#54402f"),
        "plants": [
            (0, "lotus", "#ffb3d9", "#fff2a8", 3, 0), (1, "iris", "#6a4ff0", "#ffe066", 3, 0),
            (2, "orchid", "#e59cff", "#fff0ff", 4, 0), (3, "lily", "#ffffff", "#ffd24d", 4, 0),
            (3, "lily_blue", "#a9d6ff", "#ffffff", 4, 1), (4, "moonflower", "#f0f4ff", "#b8c8ff", 5, 2),
        ],
        "items": [("lantern", 3, "#ffb74d"), ("bridge", 4, "#a1887f"), ("stone_frog", 4, "#81c784")],
        "cleans": [("reeds", 3, "#8bc34a"), ("driftwood", 4, "#795548")],
    },
]

W, H = 1080, 1920


def svg(body, w, h):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n'


def background(g):
    (s1, s2), (h1, h2) = g["sky"], g["hills"]
    night = g["key"] == "pond"
    orb = ('<circle cx="820" cy="300" r="90" fill="#fdf6d8"/><circle cx="850" cy="280" r="90" fill="%s"/>' % s1
           if night else '<circle cx="820" cy="300" r="110" fill="#ffe27a"/>'
           '<circle cx="820" cy="300" r="150" fill="#ffe27a" opacity="0.25"/>')
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#fdf6d8" opacity="0.8"/>'
                    for x, y in [(120, 180), (300, 90), (520, 220), (640, 120), (960, 160), (200, 420)]) if night else ""
    water = ('<ellipse cx="540" cy="1500" rx="420" ry="110" fill="#5fa8d3" opacity="0.8"/>'
             '<ellipse cx="540" cy="1490" rx="330" ry="70" fill="#8fd0f0" opacity="0.5"/>') if night else ""
    body = (f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{s1}"/>'
            f'<stop offset="1" stop-color="{s2}"/></linearGradient></defs>'
            f'<rect width="{W}" height="{H}" fill="url(#sky)"/>{stars}{orb}'
            f'<path d="M0 1000 Q270 820 540 960 T1080 900 V1920 H0Z" fill="{h2}"/>'
            f'<path d="M0 1150 Q300 1020 620 1120 T1080 1080 V1920 H0Z" fill="{h1}"/>{water}')
    return svg(body, W, H)


def shelf(g):
    w1, w2 = g["wood"]
    body = (f'<rect x="20" y="40" width="1000" height="60" rx="18" fill="{w1}"/>'
            f'<rect x="20" y="90" width="1000" height="18" rx="8" fill="{w2}"/>'
            f'<rect x="80" y="100" width="40" height="180" fill="{w2}"/><rect x="920" y="100" width="40" height="180" fill="{w2}"/>'
            f'<rect x="20" y="260" width="1000" height="40" rx="14" fill="{w1}"/>')
    return svg(body, 1040, 320)


def flower(petal, centre, pot="#c0704a"):
    petals = "".join(f'<ellipse cx="120" cy="70" rx="26" ry="48" fill="{petal}" transform="rotate({a} 120 118)"/>'
                     for a in range(0, 360, 45))
    body = (f'<path d="M120 130 C115 190 125 230 120 280" stroke="#3f8f3a" stroke-width="12" fill="none"/>'
            f'<ellipse cx="90" cy="210" rx="34" ry="14" fill="#56a848" transform="rotate(-30 90 210)"/>'
            f'<ellipse cx="150" cy="240" rx="34" ry="14" fill="#56a848" transform="rotate(30 150 240)"/>'
            f'{petals}<circle cx="120" cy="118" r="26" fill="{centre}"/>'
            f'<path d="M60 280 H180 L165 380 H75 Z" fill="{pot}"/><rect x="50" y="270" width="140" height="24" rx="8" fill="#a85c3a"/>')
    return svg(body, 240, 390)


def item_picture(colour):
    return svg(f'<rect x="20" y="60" width="200" height="130" rx="28" fill="{colour}"/>'
               f'<rect x="50" y="30" width="140" height="50" rx="20" fill="{colour}" opacity="0.7"/>'
               f'<rect x="40" y="190" width="30" height="40" fill="#5d4037"/><rect x="170" y="190" width="30" height="40" fill="#5d4037"/>',
               240, 240)


def clean_picture(colour):
    return svg("".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.7:.0f}" fill="{colour}"/>'
                       for x, y, r in [(60, 160, 50), (130, 140, 60), (190, 170, 40)]), 240, 240)


def skeleton(seed):
    tilt = 4 + seed % 4
    return {
        "setup": {"offset": [0, 0], "scale": [1, 1], "rotation": 0, "color": [1, 1, 1, 1]},
        "animations": {
            "dianji": {"length": 0.6, "curves": [
                {"property": "scale", "keys": [{"t": 0, "v": [1, 1], "ease": "OutQuad"},
                                               {"t": 0.15, "v": [1.14, 0.86], "ease": "InOutSine"},
                                               {"t": 0.35, "v": [0.93, 1.09], "ease": "InOutSine"}, {"t": 0.6, "v": [1, 1]}]},
                {"property": "rotation", "keys": [{"t": 0, "v": 0}, {"t": 0.2, "v": tilt}, {"t": 0.4, "v": -tilt + 2}, {"t": 0.6, "v": 0}]}]},
            "bide": {"length": 2.0 + (seed % 3) * 0.2, "wrap": "loop", "curves": [
                {"property": "rotation", "keys": [{"t": 0, "v": -2, "ease": "InOutSine"}, {"t": 1, "v": 2, "ease": "InOutSine"},
                                                  {"t": 2.0 + (seed % 3) * 0.2, "v": -2}]},
                {"property": "scale.y", "keys": [{"t": 0, "v": 1, "ease": "InOutSine"}, {"t": 1, "v": 1.03, "ease": "InOutSine"},
                                                 {"t": 2.0 + (seed % 3) * 0.2, "v": 1}]}]},
        },
    }


def image_object(name, picture, size):
    return {"format": 1, "name": name, "rect": {"sizeDelta": list(size)},
            "components": [{"type": "Image", "sprite": "bundle:" + picture, "raycastTarget": False}]}


def scenery(folder, key, picture, picture_svg, size, parts, draw_part, part_size, place):
    """The picture of a scenery part with its pieces as child objects (each drawn by draw_part from
    its colour, at place(n)); the object carries the garden's name, as the shelf table names it."""
    put(folder, f"pictures/{picture}.svg", picture_svg)
    children = []
    for n, (name, _, colour) in enumerate(parts):
        put(folder, f"pictures/{name}.svg", draw_part(colour))
        children.append({"name": name, "rect": {"sizeDelta": list(part_size), "anchoredPosition": place(n)},
                         "components": [{"type": "Image", "sprite": "bundle:" + name, "raycastTarget": False}]})
    obj = image_object(key, picture, size)
    obj["children"] = children
    put(folder, f"objects/{key}.json", obj)


def put(folder, rel, text):
    path = os.path.join(folder, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text if isinstance(text, str) else json.dumps(text, indent=1) + "\n")


def write_sources():
    shutil.rmtree(os.path.join(SOURCES, "garden"), ignore_errors=True)
    bundles, shelves, plants, items, cleans, sorts = [], [], [], [], [], []
    for g in GARDENS:
        gid, key = g["id"], g["key"]
        base = gid * 100 + 1000
        bg_id, shelf_id, preview_id = base + 1, base + 2, base + 3
        local = 1 if gid == 0 else 2
        # The background with its clean spots as objects the scene hides once cleaned.
        scenery(os.path.join(SOURCES, "garden", key, "bg"), key, "bg", background(g), (W, H),
                g["cleans"], clean_picture, (240, 240), lambda n: [-260 + 520 * n, -520])
        # The shelf with its decoration items.
        scenery(os.path.join(SOURCES, "garden", key, "shelf"), key, "shelf", shelf(g), (1040, 320),
                g["items"], item_picture, (150, 150), lambda n: [-300 + 300 * n, -25])
        # The map preview: the garden in small, shown also under the name "<garden>_new" (its
        # "new" badge).
        pv = os.path.join(SOURCES, "garden", key, "preview")
        small = background(g).replace(f'width="{W}" height="{H}"', 'width="270" height="480"', 1)
        put(pv, f"pictures/{key}_preview.svg", small)
        put(pv, f"pictures/{key}_new.svg", small)
        put(pv, f"objects/{key}_preview.json", image_object(key + "_preview", key + "_preview", (270, 480)))
        for bid, part in ((bg_id, "bg"), (shelf_id, "shelf"), (preview_id, "preview")):
            bundles.append({"id": bid, "local": local, "version": VERSION, "bundleUrl": f"garden/{key}/{part}"})
        places = {}
        for n, (idx, pname, petal, centre, price, ptype) in enumerate(g["plants"]):
            pid = gid * 100 + n + 1
            ab = base + 10 + n
            pb = os.path.join(SOURCES, "garden", "plants", pname)
            put(pb, f"pictures/{pname}.svg", flower(petal, centre))
            # The choice list shows each plant as it grows.
            put(pb, f"pictures/{pname}_preview.svg", flower(petal, centre))
            put(pb, f"pictures/{pname}_new.svg", flower(petal, centre, pot="#ffd166"))
            put(pb, f"objects/{pname}.json", image_object(pname, pname, (240, 390)))
            put(pb, f"skeletons/{pname}.json", skeleton(pid))
            bundles.append({"id": ab, "local": local, "version": VERSION, "bundleUrl": f"garden/plants/{pname}"})
            plants.append({"id": pid, "abId": ab, "name": pname, "shelf": gid, "idx": idx, "sunshine": price,
                           "type": ptype, "IAPid": ""})
            places.setdefault(idx, pid)
        xs = [150 + 195 * i for i in range(5)]
        shelves.append({"id": gid, "abId": shelf_id, "atlaId": preview_id, "bgId": bg_id, "name": key,
                        "idx": gid + 1, "pos": "540,960", "plantPos": "|".join(f"{x},1100" for x in xs)})
        for n, (iname, price, _) in enumerate(g["items"]):
            # An item's scenery object is found on the shelf by the item's name.
            items.append({"id": gid * 100 + 50 + n, "atlaId": shelf_id, "name": iname,
                          "path": "shelf", "shelf": gid, "idx": n, "type": 0, "price": price, "IAPid": "",
                          "world_x": 0, "world_y": -40})
        for n, (cname, price, _) in enumerate(g["cleans"]):
            cleans.append({"id": gid * 100 + 80 + n, "name": cname, "path": f"bg/{cname}", "shelf": gid, "idx": n,
                           "type": 0, "price": price, "IAPid": "", "world_x": 0, "world_y": -60,
                           "animationName": "clean_" + cname, "toolObject": "", "trashObject": cname, "afterCleanObject": ""})
        # Offer order: a clean spot first, then plants by place with items in between.
        order = [(2, gid * 100 + 80)]
        normal = [(0, p["id"]) for p in plants if p["shelf"] == gid and p["type"] == 0]
        its = [(1, i["id"]) for i in items if i["shelf"] == gid]
        for n, thing in enumerate(normal):
            order.append(thing)
            if n % 2 == 1 and its:
                order.append(its.pop(0))
        # Variants bought for video or coins are chosen at their place, never offered.
        order += its + [(2, gid * 100 + 81)]
        for n, (t, i) in enumerate(order):
            sorts.append({"id": i, "idx": n, "shelf": gid, "type": t})
    return bundles, shelves, plants, items, cleans, sorts


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    bundlegen = sys.argv[1]
    bundles, shelves, plants, items, cleans, sorts = write_sources()
    shutil.rmtree(os.path.join(BUILT, "garden"), ignore_errors=True)
    subprocess.run([bundlegen, "build-all", SOURCES, BUILT], check=True, stdout=subprocess.DEVNULL)
    for b in bundles:
        size = os.path.getsize(os.path.join(BUILT, b["bundleUrl"] + ".hd"))
        b["size"] = max(1, (size + 1023) // 1024)
    tables = {
        "GardenBundles": {"cVersion": VERSION, "url": "", "bundles": bundles},
        "Shelf": {"cVersion": VERSION, "shelfs": shelves},
        "Plant": {"cVersion": VERSION, "plants": plants},
        "ShelfItems": {"cVersion": VERSION, "items": items},
        "Clean": {"cVersion": VERSION, "cleans": cleans},
        "GardenSort": {"cVersion": VERSION, "gardenSorts": sorts},
    }
    for name, table in tables.items():
        with open(os.path.join(TABLES, name + ".json"), "w") as f:
            json.dump(table, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
