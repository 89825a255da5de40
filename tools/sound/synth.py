"""Voices: the building blocks of every effect layer, instrument note and drum hit.

A voice is described by a dict of parameters read from a score (see README.md beside this file) and rendered
into a list of floats by `render`. Times are seconds, frequencies hertz."""
import math
from itertools import accumulate, repeat
from operator import mul

import dsp
from scoretext import as_list
from wavfile import RATE

TWO_PI = 2 * math.pi
SILENCE_DB = 70.0   # a decaying voice is cut once it has fallen this far


def voice_seconds(p, limit):
    """How long a voice sounds: its gate plus release when it has one, else until its decay has died away."""
    a = p.get('a', 0.002)
    if 'len' in p:
        return min(limit, p['len'] + p.get('r', 0.05))
    decays = as_list(p.get('decays', p.get('d', 0.3)))
    return min(limit, a + max(decays) * SILENCE_DB / 8.686)


def envelope(p, n, rate):
    """Attack ramp, exponential decay towards the sustain level, and a cosine release after the gate `len`."""
    a = max(1, int(p.get('a', 0.002) * rate))
    d = p.get('d', 0.0)
    s = p.get('s', 0.0 if d else 1.0)
    gate = int(p['len'] * rate) if 'len' in p else None
    r = max(1, int(p.get('r', 0.05) * rate))
    curve = p.get('curve', 1.0)   # above 1 the attack starts gently, below 1 it snaps
    head = min(a, n)
    env = [(i / a) ** curve for i in range(head)] if curve != 1.0 else [i / a for i in range(head)]
    rest = n - head
    if rest > 0:
        if d:
            k = math.exp(-1.0 / (d * rate))
            env.extend(s + (1 - s) * level for level in accumulate(repeat(k, rest - 1), mul, initial=1.0))
        else:
            env.extend([1.0] * rest)
    if gate is not None and gate < n:
        cos, pi = math.cos, math.pi
        fall = [0.5 + 0.5 * cos(pi * j / r) for j in range(min(r, n - gate))]
        fall.extend([0.0] * (n - gate - len(fall)))
        env[gate:] = [e * f for e, f in zip(env[gate:], fall)]
    return env


def _frequency_track(p, n, rate):
    """Per-sample frequency: an exponential glide from `f` to `to` over `glide` seconds, and vibrato."""
    f0 = p['f']
    f1 = p.get('to', f0)
    glide = max(1, int(p.get('glide', n / rate) * rate))
    ratio = f1 / f0
    track = [f0 * ratio ** min(1.0, i / glide) for i in range(n)] if f1 != f0 else [f0] * n
    vib = p.get('vib')
    if vib:
        speed, depth = vib[0], vib[1]
        delay = int((vib[2] if len(vib) > 2 else 0.0) * rate)
        ramp = 0.2 * rate
        w = TWO_PI * speed / rate
        sin = math.sin
        track[delay:] = [f * 2 ** (depth * min(1.0, (i - delay) / ramp) * sin(w * i) / 12)
                         for i, f in zip(range(delay, n), track[delay:])]
    return track


def _blep(t, dt):
    """Band-limiting correction for a step in a naive oscillator, so high notes do not alias."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1
    if t > 1 - dt:
        t = (t - 1) / dt
        return t * t + t + t + 1
    return 0.0


def _oscillator(wave, track, duty, phase, rate):
    """A naive waveform from the running phase; saw and square then get band-limiting corrections at the few
    samples next to each step, which is much quicker than testing every sample."""
    inv = 1.0 / rate
    steps = [f * inv for f in track]
    cycles = list(accumulate(steps, initial=phase))
    cycles.pop()
    ph = [c % 1.0 for c in cycles]
    if wave == 'sine':
        sin = math.sin
        return [sin(TWO_PI * c) for c in ph]
    if wave == 'tri':
        return [4 * c - 1 if c < 0.5 else 3 - 4 * c for c in ph]
    if wave == 'saw':
        out = [2 * c - 1 for c in ph]
        for i in _near_step(ph, steps):
            out[i] -= _blep(ph[i], steps[i])
        return out
    if wave == 'square':
        out = [1.0 if c < duty else -1.0 for c in ph]
        for i in _near_step(ph, steps):
            out[i] += _blep(ph[i], steps[i])
        down = [(c - duty) % 1.0 for c in ph]
        for i in _near_step(down, steps):
            out[i] -= _blep(down[i], steps[i])
        return out
    raise ValueError(f'unknown wave "{wave}"')


def _near_step(ph, steps):
    return [i for i, (c, dt) in enumerate(zip(ph, steps)) if c < dt or c > 1 - dt]


def tone(p, n, rng, rate):
    """An oscillator with glide, vibrato, optional detuned twin and optional frequency modulation."""
    track = _frequency_track(p, n, rate)
    fm = p.get('fm')
    if fm:
        ratio, index = fm[0], fm[1]
        fall = math.exp(-1.0 / ((fm[2] if len(fm) > 2 else 1e9) * rate))
        out = [0.0] * n
        phase = mod_phase = 0.0
        depth = index
        for i, f in enumerate(track):
            out[i] = math.sin(TWO_PI * phase + depth * math.sin(TWO_PI * mod_phase))
            phase = (phase + f / rate) % 1.0
            mod_phase = (mod_phase + f * ratio / rate) % 1.0
            depth *= fall
        return out
    wave = p.get('wave', 'sine')
    duty = p.get('duty', 0.5)
    out = _oscillator(wave, track, duty, rng.random() if p.get('freephase') else 0.0, rate)
    cents = p.get('detune')
    if cents:
        up = 2 ** (cents / 1200)
        twin = _oscillator(wave, [f * up for f in track], duty, rng.random(), rate)
        out = [0.5 * (a + b) for a, b in zip(out, twin)]
    return out


def partials(p, n, rng, rate):
    """A sum of decaying sines at given ratios of `f`: bells, anvils, coins, chimes. Each partial has its
    own amplitude and decay; `detune` scatters them by up to that many cents, per seed."""
    f = p['f']
    ratios = as_list(p.get('ratios', 1.0))
    amps = as_list(p.get('amps', 1.0))
    decays = as_list(p.get('decays', p.get('d', 0.3)))
    spread = p.get('detune', 0.0)
    out = [0.0] * n
    for j, ratio in enumerate(ratios):
        freq = f * ratio * 2 ** (rng.uniform(-spread, spread) / 1200)
        if freq >= rate * 0.45:
            continue
        amp = amps[min(j, len(amps) - 1)]
        tau = decays[min(j, len(decays) - 1)]
        w = TWO_PI * freq / rate
        # A two-term recurrence gives the sine without a call per sample.
        c2 = 2 * math.cos(w)
        y1, y2 = math.sin(-w), math.sin(-2 * w)
        k = math.exp(-1.0 / (tau * rate))
        g = amp
        count = min(n, int(tau * SILENCE_DB / 8.686 * rate) + 1)
        partial = [0.0] * count
        for i in range(count):
            y = c2 * y1 - y2
            y2, y1 = y1, y
            partial[i] = g * y
            g *= k
        dsp.add_into(out, partial)
    return out


def noise(p, n, rng, rate):
    """White noise through a state-variable filter whose cutoff may sweep from `band` to `to`."""
    mode = p.get('mode', 'bp')
    f0 = p.get('band', 2000.0)
    f1 = p.get('to', f0)
    q = p.get('q', 0.8)
    k = 1.0 / q
    glide = max(1, int(p.get('glide', n / rate) * rate))
    out = [0.0] * n
    ic1 = ic2 = 0.0
    a1 = a2 = a3 = 0.0
    uniform = rng.uniform
    for i in range(n):
        if i % 32 == 0:
            fc = min(rate * 0.45, f0 * (f1 / f0) ** min(1.0, i / glide))
            g = math.tan(math.pi * fc / rate)
            a1 = 1 / (1 + g * (g + k))
            a2 = g * a1
            a3 = g * a2
        x = uniform(-1.0, 1.0)
        v3 = x - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2 * v1 - ic1
        ic2 = 2 * v2 - ic2
        out[i] = v1 if mode == 'bp' else v2 if mode == 'lp' else x - k * v1 - v2
    return out


def pluck(p, n, rng, rate):
    """A plucked string: a burst of noise circulating through a damped delay of one period."""
    period = max(2, int(round(rate / p['f'])))
    damp = p.get('damp', 0.5)            # 0 bright and long, 1 dull and short
    sustain = p.get('sustain', 0.996)
    line = [rng.uniform(-1.0, 1.0) for _ in range(period)]
    line = dsp.one_pole_lowpass(line, p.get('bright', 6000.0), rate)
    out = [0.0] * n
    prev = 0.0
    mix = 0.5 + 0.5 * damp
    for i in range(n):
        j = i % period
        cur = line[j]
        out[i] = cur
        line[j] = sustain * (mix * cur + (1 - mix) * prev)
        prev = cur
    return out


KINDS = {'tone': tone, 'partials': partials, 'noise': noise, 'pluck': pluck}


def render(kind, p, rng, limit, rate=RATE):
    """One voice of the given kind, enveloped, filtered and scaled by `amp`; at most `limit` seconds long,
    at the given sample rate."""
    n = max(1, int(voice_seconds(p, limit) * rate))
    out = KINDS[kind](p, n, rng, rate)
    if kind != 'partials':
        out = [a * b for a, b in zip(out, envelope(p, n, rate))]
    else:
        # Partials carry their own decays; the envelope only shapes the attack (1 ms unless given, which takes
        # the click off a sine that starts at full strength) and the release.
        shape = {k: v for k, v in p.items() if k != 'd'}
        shape.setdefault('a', 0.001)
        out = [a * b for a, b in zip(out, envelope(shape, n, rate))]
    if 'lp' in p:
        out = dsp.lowpass(out, p['lp'], p.get('lpq', 0.7071), rate)
    if 'hp' in p:
        out = dsp.highpass(out, p['hp'], rate=rate)
    amp = p.get('amp', 1.0)
    return [amp * v for v in out] if amp != 1.0 else out
