"""Builds the game's sounds from their scores.

    build.py render <score> <out dir> <fragment.json>   renders every sound of one score file
    build.py index <out dir> <names.json> <fragment.json>...
                                                         writes sounds.json and checks the tables' sound names
    build.py all <score dir> <out dir>                   both steps for every score, for use without the build
"""
import glob
import json
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import score   # noqa: E402
import wavfile   # noqa: E402
from effect import Effect   # noqa: E402
from scoretext import ScoreError   # noqa: E402


def render(score_path, out_dir, fragment_path):
    sounds = score.read(score_path)
    os.makedirs(out_dir, exist_ok=True)
    entries = {}
    for sound in sounds:
        if isinstance(sound, score.Alias):
            continue
        channels = sound.render()
        wavfile.write(os.path.join(out_dir, sound.id + '.wav'), channels)
        kind = 'effect' if isinstance(sound, Effect) else 'music'
        entries[sound.id] = {'kind': kind, 'seconds': round(len(channels[0]) / wavfile.RATE, 4),
                             'loop': kind == 'music'}
    for sound in sounds:
        if isinstance(sound, score.Alias):
            if sound.target not in entries:
                raise ScoreError(sound.path, sound.line,
                                 f'alias {sound.id}: "{sound.target}" is not a sound of this file')
            shutil.copyfile(os.path.join(out_dir, sound.target + '.wav'), os.path.join(out_dir, sound.id + '.wav'))
            entries[sound.id] = dict(entries[sound.target])
    write_json(fragment_path, {'source': os.path.basename(score_path), 'sounds': entries})


def write_json(path, data):
    tmp = path + '.tmp'
    with open(tmp, 'w', encoding='utf-8') as out:
        json.dump(data, out, indent=1, sort_keys=True)
        out.write('\n')
    os.replace(tmp, path)


def index(out_dir, names_path, fragment_paths):
    merged, origin, errors = {}, {}, []
    for path in fragment_paths:
        with open(path, encoding='utf-8') as src:
            fragment = json.load(src)
        for sound_id, entry in fragment['sounds'].items():
            if sound_id in merged:
                errors.append(f'sound "{sound_id}" is defined in both {origin[sound_id]} and {fragment["source"]}')
            merged[sound_id] = entry
            origin[sound_id] = fragment['source']
    if os.path.exists(names_path):
        with open(names_path, encoding='utf-8') as src:
            wanted = json.load(src).get('sounds', [])
        for sound_id in sorted(set(wanted)):
            if sound_id and sound_id not in merged:
                errors.append(f'the tables name sound "{sound_id}", but no score makes it')
    if errors:
        for error in errors:
            print('error: ' + error, file=sys.stderr)
        return 1
    write_json(os.path.join(out_dir, 'sounds.json'), merged)
    return 0


def build_all(score_dir, out_dir):
    fragments = []
    os.makedirs(out_dir, exist_ok=True)
    for path in sorted(glob.glob(os.path.join(score_dir, '*.score'))):
        fragment = os.path.join(out_dir, os.path.basename(path) + '.json')
        render(path, out_dir, fragment)
        fragments.append(fragment)
    return index(out_dir, os.path.join(out_dir, '..', 'names.json'), fragments)


def main(argv):
    try:
        if len(argv) == 4 and argv[0] == 'render':
            render(*argv[1:])
            return 0
        if len(argv) >= 3 and argv[0] == 'index':
            return index(argv[1], argv[2], argv[3:])
        if len(argv) == 3 and argv[0] == 'all':
            return build_all(argv[1], argv[2])
    except ScoreError as e:
        print(f'error: {e}', file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
