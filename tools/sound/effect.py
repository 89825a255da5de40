"""Effects: a sound id made of layered voices, each starting at its own time.

    effect Effect_Event_Buy length=0.8 level=-1
      partials f=E6 ratios=1,2.76 amps=1,.4 decays=.3,.1
      tone at=0.08 wave=square duty=.25 f=B5 a=.003 d=.12 amp=.3 seq=B5,E6 step=.07

`length` is the clip's duration in seconds, `level` a loudness offset in dB from the shared effect level.
A layer with `seq` plays once per listed note (its `f` replaced), `step` seconds apart."""
import random
import zlib

import dsp
import synth
from scoretext import ScoreError, as_list, params
from wavfile import RATE

EFFECT_LOUDNESS = -16.0     # loudest 400 ms window of every effect, K-weighted, before its own offset
FADE_IN = int(0.0015 * RATE)
FADE_OUT = int(0.015 * RATE)   # at least; long effects fade over their last 5 %


class Effect:
    def __init__(self, sound_id, settings, path, line):
        self.id = sound_id
        self.settings = settings
        self.layers = []
        self.path = path
        self.line = line
        if settings.get('length', 0) <= 0:
            raise ScoreError(path, line, f'effect {sound_id} needs a length above 0')

    @property
    def seconds(self):
        return self.settings['length']

    def add_layer(self, words, line):
        kind = words[0]
        if kind not in synth.KINDS:
            raise ScoreError(self.path, line, f'unknown layer "{kind}" (known: {", ".join(synth.KINDS)})')
        p = params(words[1:])
        if 'f' not in p and 'seq' not in p and kind in ('tone', 'partials', 'pluck'):
            raise ScoreError(self.path, line, f'a {kind} layer needs f= or seq=')
        for key in ('f', 'to'):
            if isinstance(p.get(key), str):
                raise ScoreError(self.path, line, f'{key}={p[key]} is neither a number nor a note')
        self.layers.append((kind, p, line))

    def render(self):
        length = int(self.seconds * RATE)
        out = [0.0] * length
        rng = random.Random(zlib.crc32(self.id.encode()))
        for kind, p, line in self.layers:
            start = p.get('at', 0.0)
            notes = as_list(p['seq']) if 'seq' in p else [p.get('f')]
            step = p.get('step', 0.1)
            for i, f in enumerate(notes):
                q = dict(p)
                if f is not None:
                    q['f'] = f
                    if 'to' in p and 'seq' in p:
                        q['to'] = p['to'] * f / notes[0]   # a glide keeps its interval on every note
                at = start + i * step
                limit = self.seconds - at
                if limit <= 0:
                    raise ScoreError(self.path, line, f'layer starts at {at:.3f} s, past the length')
                voice = synth.render(kind, q, rng, limit)
                dsp.add_into(out, voice, int(at * RATE))
        out = dsp.fade(dsp.remove_dc(out), FADE_IN, max(FADE_OUT, length // 20))
        target = EFFECT_LOUDNESS + self.settings.get('level', 0.0)
        return dsp.level([out], target, dsp.short_term_loudness)

