"""Filters, delays and level tools shared by the effect and music renderers.

Everything works on plain lists of floats, at RATE unless a rate is given. Delay lines are processed a block of one delay length at a
time, which lets list comprehensions do the work that a per-sample loop would do far more slowly."""
import math

from wavfile import RATE

CEILING = 10 ** (-1.0 / 20)        # no sample goes above -1 dBFS
KNEE = 10 ** (-4.0 / 20)           # where the soft limiter starts to bend


def db(value):
    return 20 * math.log10(value) if value > 1e-12 else -240.0


def from_db(value):
    return 10 ** (value / 20)


# --- Biquads (coefficient formulas of the usual audio-filter cookbook) ---

def _normalise(b0, b1, b2, a0, a1, a2):
    return (b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0)


def lowpass_coeffs(freq, q=0.7071, rate=RATE):
    w = 2 * math.pi * min(freq, rate * 0.45) / rate
    alpha = math.sin(w) / (2 * q)
    c = math.cos(w)
    return _normalise((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha)


def highpass_coeffs(freq, q=0.7071, rate=RATE):
    w = 2 * math.pi * min(freq, rate * 0.45) / rate
    alpha = math.sin(w) / (2 * q)
    c = math.cos(w)
    return _normalise((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha)


def bandpass_coeffs(freq, q=1.0):
    w = 2 * math.pi * min(freq, RATE * 0.45) / RATE
    alpha = math.sin(w) / (2 * q)
    c = math.cos(w)
    return _normalise(alpha, 0.0, -alpha, 1 + alpha, -2 * c, 1 - alpha)


def highshelf_coeffs(freq, gain_db, q=0.7071):
    a = 10 ** (gain_db / 40)
    w = 2 * math.pi * freq / RATE
    alpha = math.sin(w) / (2 * q)
    c = math.cos(w)
    sa = 2 * math.sqrt(a) * alpha
    return _normalise(a * ((a + 1) + (a - 1) * c + sa), -2 * a * ((a - 1) + (a + 1) * c),
                      a * ((a + 1) + (a - 1) * c - sa), (a + 1) - (a - 1) * c + sa,
                      2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - sa)


def biquad(samples, coeffs):
    b0, b1, b2, a1, a2 = coeffs
    out = [0.0] * len(samples)
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(samples):
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out[i] = y
    return out


def lowpass(samples, freq, q=0.7071, rate=RATE):
    return biquad(samples, lowpass_coeffs(freq, q, rate))


def highpass(samples, freq, q=0.7071, rate=RATE):
    return biquad(samples, highpass_coeffs(freq, q, rate))


def one_pole_lowpass(samples, freq, rate=RATE):
    k = 1 - math.exp(-2 * math.pi * freq / rate)
    out = [0.0] * len(samples)
    y = 0.0
    for i, x in enumerate(samples):
        y += k * (x - y)
        out[i] = y
    return out


def remove_dc(samples):
    """A gentle 18 Hz high-pass: takes out offset and sub-sonic rumble without touching the bass."""
    return highpass(samples, 18.0)


# --- Mixing helpers ---

def add_into(target, source, offset=0, gain=1.0):
    """Adds source * gain into target at offset, growing nothing: whatever falls past the end is dropped."""
    if offset == 0 and len(source) >= len(target):
        # The whole-length case, common when mixing stems, needs no slice copies.
        if gain == 1.0:
            target[:] = [a + b for a, b in zip(target, source)]
        else:
            target[:] = [a + gain * b for a, b in zip(target, source)]
        return
    if offset < 0:
        source = source[-offset:]
        offset = 0
    end = min(len(target), offset + len(source))
    if end <= offset:
        return
    n = end - offset
    if gain == 1.0:
        target[offset:end] = [a + b for a, b in zip(target[offset:end], source[:n])]
    else:
        target[offset:end] = [a + gain * b for a, b in zip(target[offset:end], source[:n])]


def mix(stems, gains):
    """Sum of stems[i] * gains[i] in a single pass.

    The comprehension is written out for the given number of stems: one pass that makes one list is several
    times quicker in plain Python than adding the stems one by one."""
    pairs = [(i, g) for i, g in enumerate(gains) if g]
    if not pairs:
        return [0.0] * len(stems[0])
    names = ', '.join(f's{i}' for i in range(len(stems)))
    expr = ' + '.join(f'{g!r} * s{i}' for i, g in pairs)
    return eval(f'lambda stems: [{expr} for {names}, in zip(*stems)]')(stems)


def scale(samples, gain):
    return [gain * v for v in samples]


def fade(samples, fade_in, fade_out):
    """Raised-cosine fades, given in samples, so that the ends start and stop at silence."""
    n = len(samples)
    fade_in = min(fade_in, n // 2)
    fade_out = min(fade_out, n - fade_in)
    for i in range(fade_in):
        samples[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fade_in)
    for i in range(fade_out):
        samples[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fade_out)
    return samples


def pan_gains(pan):
    """Constant-power pan: -1 is hard left, 1 hard right."""
    angle = (max(-1.0, min(1.0, pan)) + 1) * math.pi / 4
    return math.cos(angle), math.sin(angle)


# --- Delay-line effects, processed one delay length at a time ---

def comb(samples, delay, feedback):
    """y[n] = x[n] + feedback * y[n - delay]."""
    out = list(samples)
    n = len(out)
    for start in range(delay, n, delay):
        end = min(n, start + delay)
        out[start:end] = [x + feedback * y for x, y in zip(out[start:end], out[start - delay:end - delay])]
    return out


def allpass(samples, delay, gain):
    """Schroeder all-pass: y[n] = -g x[n] + x[n - d] + g y[n - d]; smears echoes without colouring."""
    n = len(samples)
    out = [-gain * x for x in samples]
    for start in range(delay, n, delay):
        end = min(n, start + delay)
        out[start:end] = [y + xd + gain * yd for y, xd, yd in
                          zip(out[start:end], samples[start - delay:end - delay], out[start - delay:end - delay])]
    return out


def echo(samples, delay, feedback, damping_hz=3500.0, rate=RATE):
    """A feedback echo whose repeats get darker: the wet part only, to be mixed by the caller."""
    wet = [0.0] * delay + one_pole_lowpass(samples, damping_hz, rate)[:max(0, len(samples) - delay)]
    return comb(wet, delay, feedback)


HALF_RATE = RATE // 2

# Comb and all-pass lengths at half rate, mutually prime so their echoes do not pile up into a pitch.
_COMBS = (778, 808, 745, 711, 638, 678)
_ALLPASS_LEFT = (278, 220, 170)
_ALLPASS_RIGHT = (289, 233, 156)


def reverb(send, room=0.8, brightness=4200.0):
    """A small hall at half rate: parallel combs then all-passes, different on each side for width.

    Takes and gives half-rate signals (a hall only carries sound below `brightness`); gives (left, right) wet."""
    dark = one_pole_lowpass(one_pole_lowpass(send, brightness, HALF_RATE), brightness * 1.6, HALF_RATE)
    pre = int(0.012 * HALF_RATE)
    dark = [0.0] * pre + dark[:len(dark) - pre]
    total = [0.0] * len(dark)
    for d in _COMBS:
        # Each comb decays by 60 dB in about room * 2.4 seconds.
        feedback = 10 ** (-3 * d / (room * 2.4 * HALF_RATE))
        add_into(total, comb(dark, d, feedback), 0, 1.0 / len(_COMBS))
    sides = []
    for lengths in (_ALLPASS_LEFT, _ALLPASS_RIGHT):
        side = total
        for d in lengths:
            side = allpass(side, d, 0.6)
        sides.append(side)
    return sides[0], sides[1]


def decimate(samples):
    """Full rate to half rate by averaging pairs; good enough for what only feeds the echo and the hall."""
    if len(samples) % 2:
        samples = samples + [0.0]
    return [(a + b) * 0.5 for a, b in zip(samples[0::2], samples[1::2])]


# Half-band interpolation taps for the new in-between samples: a Hann-windowed sinc, summing to one.
_TAPS = [math.sin(math.pi * (k + 0.5)) / (math.pi * (k + 0.5)) * (0.5 + 0.5 * math.cos(math.pi * (k + 0.5) / 4))
         for k in range(4)]
_TAPS = [t / (2 * sum(_TAPS)) for t in _TAPS]


def upsample(half, n):
    """Half rate back to full rate, n samples long. The kept samples stay as they are and the ones in between
    come from an eight-tap interpolator, which keeps the images above the half-rate band low."""
    c0, c1, c2, c3 = _TAPS
    pad = [0.0] * 4
    x = pad + half + pad
    m = len(half)
    between = [c0 * (a0 + b0) + c1 * (a1 + b1) + c2 * (a2 + b2) + c3 * (a3 + b3)
               for a0, b0, a1, b1, a2, b2, a3, b3 in
               zip(x[4:4 + m], x[5:5 + m], x[3:3 + m], x[6:6 + m], x[2:2 + m], x[7:7 + m], x[1:1 + m], x[8:8 + m])]
    out = [0.0] * (2 * m)
    out[0::2] = half
    out[1::2] = between
    return out[:n] + [0.0] * max(0, n - len(out))


# --- Level ---

def k_weighted(samples):
    """The loudness pre-filter: a +4 dB shelf above about 1.7 kHz and a 38 Hz high-pass."""
    return biquad(biquad(samples, highshelf_coeffs(1681.0, 4.0)), highpass_coeffs(38.0, 0.5))


def mean_square(samples):
    return math.fsum([v * v for v in samples]) / max(1, len(samples))


def remove_mean(samples):
    """Takes out a constant offset; unlike a filter it keeps a loop exactly periodic."""
    mean = math.fsum(samples) / max(1, len(samples))
    return [v - mean for v in samples]


def loudness(channels, sample_every=0):
    """Integrated loudness in dB of full scale, K-weighted, summed over channels.

    With sample_every = k only one second in k is weighed (each after a short run-in of the filters), which is
    plenty for a repeating tune and saves most of the filtering."""
    if sample_every:
        block, run_in = RATE, int(0.05 * RATE)
        parts = []
        for start in range(0, len(channels[0]) - block, block * sample_every):
            lead = max(0, start - run_in)
            parts.append([k_weighted(c[lead:start + block])[start - lead:] for c in channels])
        power = sum(mean_square(p[i]) for p in parts for i in range(len(channels))) / max(1, len(parts))
    else:
        power = sum(mean_square(k_weighted(c)) for c in channels)
    return 10 * math.log10(power) - 0.691 if power > 1e-20 else -240.0


def short_term_loudness(channels, window=0.4, hop=0.1):
    """The loudest 400 ms window, K-weighted: the level a listener hears from a short effect."""
    weighted = [k_weighted(c) for c in channels]
    n = len(weighted[0])
    size = int(window * RATE)
    step = int(hop * RATE)
    best = 1e-20
    squares = [[v * v for v in c] for c in weighted]
    for start in range(0, max(1, n - size + step), step):
        power = sum(sum(s[start:start + size]) for s in squares) / size
        best = max(best, power)
    return 10 * math.log10(best) - 0.691


def peak(channels):
    return max(max(max(c), -min(c)) for c in channels)


def soft_limit(samples, ceiling=CEILING, knee=KNEE):
    """Memoryless soft knee: below the knee nothing changes, above it peaks bend smoothly towards the ceiling.

    Being memoryless it keeps a looped file continuous across its seam."""
    span = ceiling - knee
    tanh = math.tanh

    def bend(v):
        a = v if v >= 0 else -v
        bent = knee + span * tanh((a - knee) / span)
        return bent if v >= 0 else -bent

    return [v if -knee <= v <= knee else bend(v) for v in samples]


def level(channels, target_db, measure, overshoot_db=2.0):
    """Scales to the target loudness, but never lets peaks go more than overshoot_db past the ceiling
    before the soft limiter; returns the finished channels."""
    current = measure(channels)
    gain = from_db(target_db - current)
    top = peak(channels) * gain
    allowed = CEILING * from_db(overshoot_db)
    if top > allowed:
        gain *= allowed / top
    return [soft_limit(scale(c, gain)) for c in channels]
