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

    # The ad stand-in's messages: one step per op code (see fuzz_admessages.cpp), texts with a
    # length byte, numbers as a pick of the awkward ones (0 NaN, 1 inf, 3 1e300, 5 -0.5,
    # 7 0.002, 10 beyond a float) or 13 and eight raw bytes.
    def t(text):
        b = text.encode()
        return bytes([len(b)]) + b

    def info(network, unit, placement='', country='', revenue=None):
        flags = 2 | (4 if placement else 0) | (8 if country else 0) | (1 if revenue is not None else 0)
        out = bytes([flags]) + t(network) + t(unit) + t(network + ' ' + unit)
        if placement:
            out += t(placement)
        if country:
            out += t(country)
        if revenue is not None:
            out += bytes([revenue])
        return out

    frame, frames_2s = b'\x1a\x00', b'\x1a\x1e'
    # The stand-in started for real and its first video loaded, so the game's shows go through.
    started = b'\x1d\x00' + b'\x1a\x01' * 4
    video = (started + b'\x00' + info('AppLovin', 'rewarded_video') + frame + b'\x16' + t('VGV') + b'\x01' +
             b'\x02' + info('AppLovin', 'rewarded_video', 'VGV', 'US', 7) + b'\x10' +
             info('AppLovin', 'rewarded_video', 'VGV', 'US', 7) + b'\x06\x05' + frame)
    put('admessages', 'video-watched', video)
    put('admessages', 'video-twice-rewarded-after-close',
        started + b'\x00' + info('Unity', 'rewarded_video') + b'\x16' + t('VWE') + b'\x05' + frame + b'\x06\x06\x05' + frame)
    put('admessages', 'video-show-failed',
        started + b'\x00' + info('x', 'rewarded_video') + b'\x16' + t('VERC') + b'\x03' + t('Show failed') +
        info('x', 'rewarded_video', 'VERC') + b'\x05\x05' + frame)
    put('admessages', 'video-closed-late', started + b'\x00' + info('AdMob', 'rewarded_video') + b'\x16' + t('VGV') +
        b'\x1b\x01\x05' + frame + b'\x04\x04' + frame)
    put('admessages', 'interstitial-loop',
        started + b'\x18\x00' + frames_2s + b'\x07' + info('ironSource', 'interstitial') + frame + b'\x17\x00' + t('IGW') +
        frame + b'\x09\x0d' + info('ironSource', 'interstitial', 'IGW', 'JP', 11) + b'\x0b\x0c' + frame +
        b'\x12' + t('bid:slot') + b'\x13\x08' + t('No fill') + frames_2s + b'\x1b\x02\x1f')
    put('admessages', 'interstitial-show-failed', b'\x07' + info('a', 'interstitial') + b'\x17\x01' + t('ICS') +
        frame + b'\x0a' + t('Show failed') + info('a', 'interstitial', 'ICS') + b'\x0c\x0c' + frame)
    put('admessages', 'banner', started + b'\x19\x00' + frames_2s + b'\x14' + info('Meta', 'banner') + b'\x19\x01' +
        b'\x10' + info('Meta', 'banner', '', 'DE', 3) + b'\x0f' + t('No fill') + b'\x14' + info('Meta', 'banner') +
        b'\x15\x14' + t('bid') + b'\x19\x02\x19\x03' + frames_2s)
    for pick in (0, 1, 3, 5, 10):
        put('admessages', f'revenue-{pick}', b'\x10' + info('Pangle', 'banner', 'P', 'ZZ', pick) + frame)
    put('admessages', 'revenue-raw', b'\x10' + info('Pangle', 'interstitial', 'P', 'ZZ', 13) +
        b'\x00\x00\x00\x00\x00\x00\xf0\x7f' + frame)
    put('admessages', 'start-and-meta', b'\x1d' + t('key') + b'\x1c' + t('do_not_sell') + t('true') +
        b'\x20\x00\x11' + frames_2s + b'\x1e\x03\x21')


if __name__ == '__main__':
    sys.exit(main())
