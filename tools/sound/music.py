"""Music: a looping tune written as sections of bars, each with chords, melodic lines and drum steps.

    music BGM_Title tempo=104 meter=4 reverb=.25 room=.8 echo=.75,.3
    instrument lead tone wave=square duty=.25 a=.01 d=.2 s=.6 r=.12 amp=.3 pan=.1 rev=.2 echo=.25
    instrument bass tone wave=tri a=.005 r=.08 amp=.5 pattern=0,r,0,2 step=1 octave=2
    drum kick amp=.9
      tone f=150 to=45 glide=.07 d=.15
    section A bars=4
      chords: C:4 | Am:4 | F:4 | G:4
      lead: E5:1 G5:1 C6:2 | A5:2 r:2 | F5:1 A5:1 C6:2 | B5:4
      bass ~
      kick: x...x...x...x...
    end
    song A A

A line `name: ...` gives a melodic part its notes (`C5:1.5` is C5 for one and a half beats, `r:1` a rest,
`C4+E4+G4:2` a chord, a trailing `!` accents and `?` softens, `|` checks that the bar is full), a drum its
steps (one character per sixteenth: `x` hit, `X` accent, `o` soft, `.` rest; `group*3` repeats a group;
the whole is repeated to fill the section),
or the section its chords; a line that starts with neither goes on with the line above. A line `name ~ key=value...` lets an instrument play the chords by its pattern:
numbers pick chord tones upwards from the root (3 is the root an octave up with a triad), `r` rests, `-` holds,
`chord` plays every tone. Parts without `bright` (and
that are not plucked) are rendered at half rate, which is plenty below 11 kHz. The tune loops: what rings past its end is folded back onto its start."""
import random
import re
import zlib

import dsp
import synth
from scoretext import ScoreError, hz_of_midi, midi_of, params
from wavfile import RATE

MUSIC_LOUDNESS = -19.0      # integrated, K-weighted, before the tune's own offset
TAIL_SECONDS = 4.0          # rendered past the loop point and folded back onto its start
STEPS_PER_BEAT = 4
VOICE_KEYS = ('pan', 'rev', 'echo', 'gate', 'pattern', 'step', 'octave', 'strum', 'bright')

QUALITIES = {'': (0, 4, 7), 'm': (0, 3, 7), '7': (0, 4, 7, 10), 'maj7': (0, 4, 7, 11), 'm7': (0, 3, 7, 10),
             'sus2': (0, 2, 7), 'sus4': (0, 5, 7), 'dim': (0, 3, 6), '5': (0, 7), 'add9': (0, 4, 7, 14),
             'madd9': (0, 3, 7, 14), 'aug': (0, 4, 8), 'm6': (0, 3, 7, 9), '6': (0, 4, 7, 9)}
CHORD_RE = re.compile(r'^([A-G][#b]?)(.*)$')
NOTE_TOKEN_RE = re.compile(r'^([^:!?]+)(?::([0-9.]+))?([!?]?)$')
STEP_LEVELS = {'x': 1.0, 'X': 1.3, 'o': 0.55, '.': None}
ACCENTS = {'': 1.0, '!': 1.25, '?': 0.65}


def chord_tones(symbol):
    """Pitch classes of a chord symbol such as 'Am7' or 'F#sus4', root first."""
    m = CHORD_RE.match(symbol)
    if not m or m.group(2) not in QUALITIES:
        return None
    root = midi_of(m.group(1) + '0') - 12
    return [root + step for step in QUALITIES[m.group(2)]]


class Part:
    """An instrument or a drum: how it sounds and how it sits in the mix."""

    def __init__(self, name, kind, p, drum):
        self.name = name
        self.kind = kind
        self.drum = drum
        self.layers = []                    # a drum's voices
        self.voice = {k: v for k, v in p.items() if k not in VOICE_KEYS}
        self.pan = p.get('pan', 0.0)
        self.rev = p.get('rev', 0.15)
        self.echo = p.get('echo', 0.0)
        self.gate = p.get('gate', 0.92)
        self.pattern = p.get('pattern', [0])
        self.step = p.get('step', 1.0)
        self.octave = int(p.get('octave', 3))
        self.strum = p.get('strum', 0.0)
        # Cymbals, hats and strings (whose tuning needs the finer delay) are rendered at full rate.
        self.bright = bool(p.get('bright')) or kind == 'pluck'
        if not isinstance(self.pattern, list):
            self.pattern = [self.pattern]


class Music:
    def __init__(self, sound_id, settings, path, line):
        self.id = sound_id
        self.settings = settings
        self.path = path
        self.line = line
        self.tempo = settings.get('tempo', 100.0)
        self.meter = int(settings.get('meter', 4))
        self.parts = {}
        self.sections = {}
        self.song = []
        self._section = None
        self._drum = None

    # --- reading ---

    def add_part(self, words, line, drum):
        if drum:
            name, kind, rest = words[1], 'drum', words[2:]
        else:
            if len(words) < 3 or words[2] not in synth.KINDS:
                raise ScoreError(self.path, line, f'instrument needs a name and a kind ({", ".join(synth.KINDS)})')
            name, kind, rest = words[1], words[2], words[3:]
        if name in self.parts:
            raise ScoreError(self.path, line, f'part "{name}" is declared twice')
        self.parts[name] = Part(name, kind, params(rest), drum)
        self._drum = self.parts[name] if drum else None

    def add_drum_layer(self, words, line):
        if self._drum is None or words[0] not in synth.KINDS:
            raise ScoreError(self.path, line, 'an indented voice belongs under a drum')
        self._drum.layers.append((words[0], params(words[1:])))

    def begin_section(self, words, line):
        p = params(words[2:])
        bars = int(p.get('bars', 0))
        if len(words) < 2 or bars <= 0:
            raise ScoreError(self.path, line, 'section needs a name and bars=')
        self._section = {'bars': bars, 'chords': [], 'chord_line': line, 'lines': [], 'line': line}
        self.sections[words[1]] = self._section
        self._drum = None

    def end_section(self):
        self._section = None

    def add_section_line(self, words, line):
        if self._section is None:
            raise ScoreError(self.path, line, 'this line belongs inside a section')
        head = words[0]
        if head == 'chords:':
            self._section['chords'] = words[1:]
            self._section['chord_line'] = line
            return
        if len(words) > 1 and words[1] == '~':
            name = head
            follow = True
            rest = words[2:]
        elif head.endswith(':'):
            name = head[:-1]
            follow = False
            rest = words[1:]
        elif self._section['lines'] and not self._section['lines'][-1][1]:
            self._section['lines'][-1][2].extend(words)     # a long line may go on over the next lines
            return
        else:
            raise ScoreError(self.path, line, f'expected "name:" or "name ~", found "{head}"')
        if name not in self.parts:
            raise ScoreError(self.path, line, f'unknown part "{name}"')
        self._section['lines'].append((self.parts[name], follow, list(rest), line))

    def set_song(self, words, line):
        for name in words[1:]:
            if name not in self.sections:
                raise ScoreError(self.path, line, f'unknown section "{name}"')
        self.song = words[1:]

    def _bar_check(self, beats, line):
        """A '|' must fall on a bar line: it catches a note too long or too short as soon as it is written."""
        if abs(beats - round(beats / self.meter) * self.meter) > 1e-6:
            raise ScoreError(self.path, line, f'"|" falls at beat {beats:g}, inside bar {int(beats // self.meter) + 1}')

    def _read_chords(self, tokens, line):
        chords, beats = [], 0.0
        for token in tokens:
            if token == '|':
                self._bar_check(beats, line)
                continue
            symbol, _, length = token.partition(':')
            length = float(length or self.meter)
            tones = None if symbol == 'r' else chord_tones(symbol)
            if symbol != 'r' and tones is None:
                raise ScoreError(self.path, line, f'unknown chord "{symbol}"')
            chords.append((beats, beats + length, tones))
            beats += length
        return chords

    def _read_notes(self, part, tokens, line, section_beats):
        events, beats, length = [], 0.0, 1.0
        for token in tokens:
            if token == '|':
                self._bar_check(beats, line)
                continue
            m = NOTE_TOKEN_RE.match(token)
            if not m:
                raise ScoreError(self.path, line, f'cannot read note "{token}"')
            names, dur, accent = m.groups()
            length = float(dur) if dur else length
            if names != 'r':
                for k, name in enumerate(names.split('+')):
                    midi = midi_of(name)
                    if midi is None:
                        raise ScoreError(self.path, line, f'"{name}" is not a note')
                    events.append((beats + k * part.strum, midi, length, ACCENTS[accent]))
            beats += length
        if beats > section_beats + 1e-6:
            raise ScoreError(self.path, line, f'{part.name} runs {beats:g} beats in a {section_beats}-beat section')
        return events

    def _read_steps(self, part, tokens, line, section_beats):
        steps = ''
        for token in tokens:
            pattern, _, count = token.partition('*')     # 'x...*3' is that step group three times
            steps += pattern.replace('|', '') * (int(count) if count else 1)
        for ch in steps:
            if ch not in STEP_LEVELS:
                raise ScoreError(self.path, line, f'unknown drum step "{ch}"')
        events = []
        total = int(section_beats * STEPS_PER_BEAT)
        for i in range(total):
            vel = STEP_LEVELS[steps[i % len(steps)]] if steps else None
            if vel:
                events.append((i / STEPS_PER_BEAT, 0, 0.25, vel))
        return events

    def _follow_chords(self, part, chords, overrides, line, section_beats):
        p = params(overrides)
        pattern = p.get('pattern', part.pattern)
        pattern = pattern if isinstance(pattern, list) else [pattern]
        step = p.get('step', part.step)
        octave = int(p.get('octave', part.octave))
        if not chords:
            raise ScoreError(self.path, line, f'{part.name} follows chords, but the section has none')
        events = []
        count = int(round(section_beats / step))
        i = 0
        while i < count:
            t = i * step
            token = pattern[i % len(pattern)]
            held = 1
            while i + held < count and pattern[(i + held) % len(pattern)] == '-':
                held += 1
            tones = next((c[2] for c in chords if c[0] <= t + 1e-9 < c[1]), None)
            if tones and token not in ('r', '-'):
                base = 12 * (octave + 1)
                if token == 'chord':
                    picks = [base + tone for tone in tones]
                else:
                    index = int(token)
                    n = len(tones)
                    picks = [base + tones[index % n] + 12 * (index // n)]
                for k, midi in enumerate(picks):
                    events.append((t + k * part.strum, midi, step * held, 1.0))
            i += held
        return events

    # --- rendering ---

    def section_beats(self, name):
        return self.sections[name]['bars'] * self.meter

    @property
    def seconds(self):
        beats = sum(self.section_beats(name) for name in self.song)
        return self._samples(beats) / RATE

    def _samples(self, beats):
        return int(round(beats * 60.0 / self.tempo * RATE))

    def events(self):
        """Every note of the song: part name to a list of (start beat, midi, beats, velocity)."""
        out = {name: [] for name in self.parts}
        offset = 0.0
        for name in self.song:
            section = self.sections[name]
            beats = self.section_beats(name)
            chords = self._read_chords(section['chords'], section['chord_line'])
            for part, follow, rest, line in section['lines']:
                if follow:
                    notes = self._follow_chords(part, chords, rest, line, beats)
                elif part.drum:
                    notes = self._read_steps(part, rest, line, beats)
                else:
                    notes = self._read_notes(part, rest, line, beats)
                out[part.name].extend((offset + t, m, d, v) for t, m, d, v in notes)
            offset += beats
        return out

    def validate(self):
        if not self.song:
            raise ScoreError(self.path, self.line, f'music {self.id} has no song line')
        self.events()

    def _voice(self, part, midi, beats, vel, rng, cache, rate):
        key = (part.name, midi, round(beats, 4), vel)
        if key not in cache:
            if part.drum:
                hit = [0.0]
                for kind, p in part.layers:
                    voice = synth.render(kind, p, rng, 3.0, rate)
                    at = int(p.get('at', 0.0) * rate)
                    if at + len(voice) > len(hit):
                        hit.extend([0.0] * (at + len(voice) - len(hit)))
                    dsp.add_into(hit, voice, at)
                amp = part.voice.get('amp', 1.0)
                hit = [amp * v for v in hit]
            else:
                q = dict(part.voice)
                q['f'] = hz_of_midi(midi)
                q['len'] = beats * 60.0 / self.tempo * part.gate
                hit = synth.render(part.kind, q, rng, q['len'] + q.get('r', 0.05), rate)
            cache[key] = [vel * v for v in hit] if vel != 1.0 else hit
        return cache[key]

    def render(self):
        loop = int(round(self.seconds * RATE))
        total = loop + int(TAIL_SECONDS * RATE)
        half_total = (total + 1) // 2
        rng = random.Random(zlib.crc32(self.id.encode()))
        cache = {}
        # Parts that sit at the same place in the mix share one stem, so the stems are mixed fewer times. Only
        # bright parts are rendered at full rate; the rest, which has nothing above 11 kHz, at half rate.
        stems = {}
        for name, notes in self.events().items():
            part = self.parts[name]
            if not notes:
                continue
            rate = RATE if part.bright else dsp.HALF_RATE
            length = total if part.bright else half_total
            stem = stems.setdefault((rate, part.pan, part.rev, part.echo), [0.0] * length)
            for beat, midi, beats, vel in notes:
                voice = self._voice(part, midi, beats, vel, rng, cache, rate)
                dsp.add_into(stem, voice, int(round(beat * 60.0 / self.tempo * rate)))
        buses = {}
        for rate, length in ((RATE, total), (dsp.HALF_RATE, half_total)):
            places = sorted(key for key in stems if key[0] == rate)
            tracks = [stems[key] for key in places]
            if not tracks:
                buses[rate] = [[0.0] * length for _ in range(4)]
                continue
            buses[rate] = [dsp.mix(tracks, [dsp.pan_gains(pan)[0] for _, pan, _, _ in places]),
                           dsp.mix(tracks, [dsp.pan_gains(pan)[1] for _, pan, _, _ in places]),
                           dsp.mix(tracks, [rev for _, _, rev, _ in places]),
                           dsp.mix(tracks, [echo for _, _, _, echo in places])]
        left, right, rev_send, echo_send = buses[dsp.HALF_RATE]
        full = buses[RATE]
        dsp.add_into(rev_send, dsp.decimate(full[2]))
        dsp.add_into(echo_send, dsp.decimate(full[3]))
        echo_setting = self.settings.get('echo')
        if echo_setting and any(echo_send):
            delay = int(round(echo_setting[0] * 60.0 / self.tempo * dsp.HALF_RATE))
            wet = dsp.echo(echo_send, delay, echo_setting[1], rate=dsp.HALF_RATE)
            dsp.add_into(left, wet)
            dsp.add_into(right, wet, delay // 2)    # the right side answers a little later, for width
            dsp.add_into(rev_send, wet, 0, 0.3)
        wet_left, wet_right = dsp.reverb(rev_send, self.settings.get('room', 0.8))
        amount = self.settings.get('reverb', 0.25)
        dsp.add_into(left, wet_left, 0, amount)
        dsp.add_into(right, wet_right, 0, amount)
        channels = []
        for half, bright in ((left, full[0]), (right, full[1])):
            c = dsp.upsample(half, total)
            dsp.add_into(c, bright)
            c = dsp.remove_mean(c)
            head = c[:loop]
            dsp.add_into(head, c[loop:])            # the tail rings on over the start of the next pass
            channels.append(head)
        target = MUSIC_LOUDNESS + self.settings.get('level', 0.0)
        return dsp.level(channels, target, lambda c: dsp.loudness(c, sample_every=3))
