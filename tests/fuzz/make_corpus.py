#!/usr/bin/env python3
"""Writes the seed corpora of tests/fuzz/corpus/<target>/ from the shipped data and from
records made here in the game's stored forms. Run again after the data formats change.
Inputs that once broke a reader are kept beside them as regress-<what>."""
import json, os, re, shutil, glob, sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..'))
OUT = os.path.join(ROOT, 'tests', 'fuzz', 'corpus')
RES = os.path.join(ROOT, 'resources')
CUT = b'\n--\n'


def put(target, name, data):
    folder = os.path.join(OUT, target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode()
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(data)


def read(path):
    with open(os.path.join(ROOT, path), 'rb') as f:
        return f.read()


def compact(value):
    return json.dumps(value, separators=(',', ':'), ensure_ascii=True)


def record_fields(header, type_name):
    """Members of a record with their declared C++ types, for a seed with every member set."""
    text = open(os.path.join(ROOT, header)).read()
    m = re.search(r'RUNTIME_RECORD\(' + type_name + r',([^)]*)\)', text, re.S)
    names = [n.strip() for n in m.group(1).split(',')] if m else []
    seed = {}
    for n in names:
        d = re.search(r'\n\s*([\w:<>, ]+?)\s+(?:[\w, =]*\b)?' + n + r'\b\s*(?:=|;|\{|,)', text)
        kind = d.group(1) if d else 'int'
        if 'string' in kind:
            seed[n] = '2026-06-15 09:00:00' if 'ime' in n or 'day' in n.lower() else 'a'
        elif 'vector' in kind or 'set' in kind:
            seed[n] = []
        elif 'map' in kind:
            seed[n] = {}
        elif 'bool' in kind:
            seed[n] = False
        elif 'float' in kind or 'double' in kind:
            seed[n] = 1.5
        elif re.match(r'^(std::)?u?int\d*(_t)?$|^int$|^long', kind.strip()) or 'int' in kind:
            seed[n] = 1
        else:
            seed[n] = {}
    return seed


def board(n):
    box_rows, box_cols = {4: (2, 2), 6: (2, 3), 9: (3, 3), 16: (4, 4)}[n]
    digits = '0123456789ABCDEFG'
    rows = []
    for r in range(n):
        rows.append(''.join(digits[(r % box_rows * box_cols + r // box_rows + c) % n + 1] for c in range(n)))
    return ''.join(rows)


def main():
    # Inputs that once broke a reader ("regress-*") stay; everything else is made afresh.
    for folder, _, files in os.walk(OUT):
        for f in files:
            if not f.startswith('regress-'):
                os.remove(os.path.join(folder, f))

    # Saved games with their play records, and undo histories.
    info = record_fields('engine/puzzle/GameCompleteInfo.h', 'GameCompleteInfo')
    for n, type_id in ((9, 0), (6, 1), (16, 2)):
        answer = board(n)
        question = ''.join(ch if i % 3 == 0 else '0' for i, ch in enumerate(answer))
        save = {'id': 7, 'oriQus': question, 'preQus': question, 'preAns': answer, 'restLives': 3,
                'mistakes': 1, 'curI': 1, 'typeID': type_id, 'sourceID': 2, 'diffID': 2, 'score': 1.5,
                'time': {'h': 0, 'm': 3, 's': 9},
                'index_UnitBlock_List': [{'i': 1, 'n': int(answer[1], 17), 'no': ''}, {'i': 2, 'n': 0, 'no': '123'}],
                'year': 0, 'month': 0, 'day': 0, 'actiID': 0, 'puzzleID': 0, 'hintCount': 1}
        put('savegame', f'board{n}', compact(save).encode() + CUT + compact(dict(info, typeID=type_id)).encode())
        put('savegame', f'board{n}-norecord', compact(save))
    step = {'curI': 12, 'unitList': [{'i': 3, 'n': 4, 'no': ''}, {'i': 5, 'n': 0, 'no': '12'}]}
    for pick in range(3):
        put('undo', f'history{pick}', bytes([pick]) + '|'.join([compact(step)] * 3).encode())
    put('undo', 'empty', b'\x00NoData')

    stats = record_fields('storage/Statistics.h', 'Statistics')
    put('statistics', 'all', compact(stats))
    put('statistics', 'two', compact(stats).encode() + CUT + b'NO_DATA')

    # Other stored records: first byte picks the reader.
    records = [
        (0, '1|2026-06-15T09:00:00|3|4|5|6|7'), (1, '1|2|3|4|5|6|7|8'), (2, '0,1,2,3,0,0,0,1'),
        (3, '0,3,3,0'), (4, read('resources/Configs/GameConfig/gameConfig.json').decode()),
        (5, compact(info)), (6, compact(record_fields('store/MgrTurnPlate.h', 'TurnPlateData'))),
        (7, compact(record_fields('daily/MgrDailyProgress.h', 'ModelDailyProgressData'))),
        (8, compact(record_fields('ui/animation/RewardToolOffer.h', 'ModelRewardPlayData'))),
        (9, compact(record_fields('daily/MgrActiSave.h', 'ID_SaveIDPair'))),
        (10, compact(record_fields('daily/MgrActiSave.h', 'ActiSpriteSaveJson'))), (11, '["t1","t2"]'),
        (12, read('resources/Configs/Local/Notif/notif.json').decode()),
    ]
    for pick, text in records:
        put('records', f'kind{pick}', bytes([pick]) + text.encode())

    put('settings', 'hosts', compact({'hosts': {'sync': 'http://127.0.0.1:1', 'conf': ''}, 'targetFrameRate': 60,
                                      'net': {'connectTimeoutMs': 500, 'stallTimeoutMs': 800},
                                      'ads': {'fill': True, 'platformName': 'x'}}))
    put('settings', 'empty', '{}')

    langs = sorted(glob.glob(os.path.join(RES, 'Configs/Local/Languages/*.json')))
    init = read('resources/Configs/Local/Languages/lan_init.json')
    for path in langs:
        name = os.path.basename(path)
        if name == 'lan_init.json':
            continue
        if name in ('ja.json', 'ar.json', 'th.json', 'de.json'):
            put('language', name, open(path, 'rb').read() + CUT + init)

    for number in ('0', '1', '2', '500', '1500'):
        path = f'resources/Configs/Game/{number}.json'
        if os.path.exists(os.path.join(ROOT, path)):
            put('puzzles', f'file{number}', read(path))
    id_table = read('resources/Configs/Local/idTable.json')
    put('puzzles', 'tables', read('resources/Configs/Game/1.json') + CUT + id_table[:2000] + CUT +
        read('resources/Configs/Local/prefixTable.json'))

    for path in sorted(glob.glob(os.path.join(RES, 'UI', '**', '*.json'), recursive=True))[:12]:
        put('template', os.path.basename(path), open(path, 'rb').read())
    for path in sorted(glob.glob(os.path.join(ROOT, 'tests/data/UI', '**', '*.json'), recursive=True))[:8]:
        put('template', 'test-' + os.path.basename(path), open(path, 'rb').read())

    clips = [p for p in glob.glob(os.path.join(RES, 'Anim', '**', '*.json'), recursive=True)
             if '/Skeletons/' not in p and '/Controllers/' not in p]
    for path in sorted(clips)[:12]:
        put('clip', os.path.basename(path), open(path, 'rb').read())
    for path in sorted(glob.glob(os.path.join(RES, 'Anim/Skeletons/*.json')) +
                       glob.glob(os.path.join(ROOT, 'tests/data/Anim/Skeletons/*.json'))):
        put('skeleton', os.path.basename(path), open(path, 'rb').read())

    bundles = sorted(glob.glob(os.path.join(RES, 'ABundles', '**', '*.hd'), recursive=True), key=os.path.getsize)
    for path in bundles[:6]:
        put('bundle', os.path.relpath(path, RES).replace('/', '_'), open(path, 'rb').read())

    put('remoteconf', 'answer', compact({'Plant': 'http://h/Plant_conf_3.json', 'Shelf': 'Shelf_conf_2.json'})
        .encode() + CUT + b'Plant_1_2,Shelf_0_3,' + CUT + read('resources/Configs/Server/Garden/Shelf.json'))

    for pick, name in enumerate(('Shelf', 'Plant', 'ShelfItems', 'Clean', 'GardenSort', 'GardenBundles')):
        put('garden', name, bytes([pick]) + read(f'resources/Configs/Server/Garden/{name}.json'))
    put('garden', 'gifts', b'\x06' + compact({'gardenGifts': [{'id': 1, 'boxes': [True, False, False]}]}).encode())

    put('promotion', 'shipped', read('resources/Configs/ConfPromotionApps.json'))
    put('promotion', 'apps', compact({'version': 3, 'cVersion': 2, 'refer': 'x', 'apps': [
        {'packageName': 'com.maker.mahjong', 'rate': 5, 'url': 'https://example.org/mahjong', 'Asset': [
            {'type': 1, 'url': 'https://example.org/b/banner-1.ab', 'placement': 1},
            {'type': 1, 'url': 'https://example.org/b/../up.ab', 'placement': 2}]},
        {'packageName': 'com.maker.solitaire', 'rate': 1, 'url': 'ftp://example.org/s', 'Asset': [
            {'type': 0, 'url': 'ftp://example.org/icon.ab', 'placement': 0},
            {'type': 3, 'url': 'https://example.org/sprite.ab', 'placement': 3}]}]}))

    acti = read('resources/Configs/Local/acti1.json')
    put('activities', 'local', b'\x00' + acti)
    first = json.loads(acti)
    if isinstance(first, list) and first:
        put('activities', 'record', b'\x01' + compact(first[0]).encode())
    put('activities', 'links', b'\x02["http://h/a.json","http://h/b.json"]')

    products = compact([{'productId': 'coins_1', 'price': '$0.99'}])
    for pick, text in ((0, ''), (1, 'no service'), (2, '["sub_week"]'), (3, products), (4, ''),
                       (5, compact({'productId': 'coins_1', 'purchaseToken': 'tok1'})), (5, 'coins_1'),
                       (6, 'cancelled'), (7, 'ok'), (9, compact({'purchases': [{'token': 't', 'productId': 'p',
                                                                                  'consumable': True}]}))):
        put('store', f'message{pick}-{len(text)}', bytes([pick]) + text.encode())

    for pick, text in ((0, '{"time":1700000000.5}'), (0, '{"time":"1700000000"}'), (1, '{"userId":"u1","first":"true"}'),
                       (2, '{"aps_in_to_sec":5,"aps_ba_to_sec":6}'),
                       (3, read('resources/Configs/GameConfig/gameConfig.json').decode()),
                       (4, compact({'Plant': 'http://h/Plant_conf_3.json'}))):
        put('http', f'answer{pick}-{len(text)}', bytes([pick]) + text.encode())


if __name__ == '__main__':
    sys.exit(main())
