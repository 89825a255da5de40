"""Measures built sounds: peak, RMS, loudness, clipped samples, DC offset, the ends of effects and the seam of loops.

    measure.py <sound dir or .wav files>...

Loudness is K-weighted: integrated for music, the loudest 400 ms window for effects. For a loop, `jump` is the
step from its last sample to its first, as a multiple of the file's typical sample-to-sample step (above about 3
would be heard as a click), `seamdB` the level change from the 50 ms before the seam to the 50 ms after it, and
`spec` the spectral distance across the seam divided by the median distance across points inside the tune (about
1 or less means the seam sounds like any other moment)."""
import glob
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import dsp   # noqa: E402
import wavfile   # noqa: E402

BANDS = (63, 125, 250, 500, 1000, 2000, 4000, 8000)
WINDOW = 4096


def goertzel_db(samples, freq, rate):
    w = 2 * math.pi * freq / rate
    c = 2 * math.cos(w)
    s1 = s2 = 0.0
    n = len(samples)
    for i, x in enumerate(samples):
        hann = 0.5 - 0.5 * math.cos(2 * math.pi * i / n)
        s = x * hann + c * s1 - s2
        s2, s1 = s1, s
    power = s1 * s1 + s2 * s2 - c * s1 * s2
    return 10 * math.log10(power / n + 1e-12)


def spectrum(samples, rate):
    return [goertzel_db(samples, f, rate) for f in BANDS]


def distance(a, b):
    return math.sqrt(sum((x - y) ** 2 for x, y in zip(a, b)) / len(a))


def rms_db(samples):
    return 10 * math.log10(dsp.mean_square(samples) + 1e-20)


def seam(mono, rate):
    """The loop's seam compared with the rest of the tune."""
    n = len(mono)
    steps = sorted(abs(mono[i + 1] - mono[i]) for i in range(0, n - 1, 7))
    typical = steps[int(len(steps) * 0.99)] or 1e-9
    jump = abs(mono[0] - mono[-1]) / typical
    span = int(0.05 * rate)
    level = rms_db(mono[:span]) - rms_db(mono[-span:])
    across = distance(spectrum(mono[-WINDOW:], rate), spectrum(mono[:WINDOW], rate))
    inside = []
    for k in range(1, 8):
        at = n * k // 8
        inside.append(distance(spectrum(mono[at - WINDOW:at], rate), spectrum(mono[at:at + WINDOW], rate)))
    inside.sort()
    return jump, level, across / max(1e-6, inside[len(inside) // 2])


def measure(path, loop):
    rate, channels = wavfile.read(path)
    peak = dsp.peak(channels)
    clipped = sum(1 for c in channels for v in c if abs(v) >= 1.0)
    dc = max(abs(sum(c) / len(c)) for c in channels)
    rms = 10 * math.log10(sum(dsp.mean_square(c) for c in channels) / len(channels) + 1e-20)
    result = {'name': os.path.basename(path)[:-4], 'channels': len(channels), 'seconds': len(channels[0]) / rate,
              'peak': dsp.db(peak), 'rms': rms, 'clipped': clipped, 'dc': dc}
    if loop:
        result['loudness'] = dsp.loudness(channels)
        mono = [sum(f) / len(f) for f in zip(*channels)]
        result['jump'], result['seam_db'], result['spec'] = seam(mono, rate)
    else:
        result['loudness'] = dsp.short_term_loudness(channels)
        result['ends'] = max(max(abs(c[0]), abs(c[-1])) for c in channels)
    return result


def main(args):
    paths = []
    info = {}
    for arg in args:
        if os.path.isdir(arg):
            paths.extend(sorted(glob.glob(os.path.join(arg, '*.wav'))))
            index = os.path.join(arg, 'sounds.json')
            if os.path.exists(index):
                with open(index, encoding='utf-8') as src:
                    info.update(json.load(src))
        else:
            paths.append(arg)
    if not paths:
        print(__doc__, file=sys.stderr)
        return 2
    print(f'{"sound":42} {"ch":>2} {"sec":>6} {"peak":>6} {"rms":>6} {"loud":>6} {"clip":>4} {"dc":>7}  ends/seam')
    results = []
    for path in paths:
        name = os.path.basename(path)[:-4]
        r = measure(path, info.get(name, {}).get('loop', False))
        results.append(r)
        tail = (f'jump {r["jump"]:.2f}  seamdB {r["seam_db"]:+.1f}  spec {r["spec"]:.2f}' if 'jump' in r
                else f'ends {r["ends"]:.4f}')
        print(f'{name:42} {r["channels"]:>2} {r["seconds"]:6.2f} {r["peak"]:6.1f} {r["rms"]:6.1f} '
              f'{r["loudness"]:6.1f} {r["clipped"]:>4} {r["dc"]:7.5f}  {tail}')
    for kind, pick in (('effects', lambda r: 'jump' not in r), ('music', lambda r: 'jump' in r)):
        chosen = [r for r in results if pick(r)]
        if chosen:
            louds = [r['loudness'] for r in chosen]
            print(f'{kind}: {len(chosen)} files, loudness {min(louds):.1f} to {max(louds):.1f} dB, '
                  f'highest peak {max(r["peak"] for r in chosen):.1f} dBFS, '
                  f'clipped samples {sum(r["clipped"] for r in chosen)}')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
