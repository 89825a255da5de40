"""Reading and writing 16-bit PCM wave files from lists of float samples in [-1, 1]."""
import array
import sys
import wave

RATE = 44100
FULL_SCALE = 32767


def to_pcm(channels):
    """Interleaves the channels into 16-bit integers, rounding and clamping."""
    frames = array.array('h', bytes(2 * len(channels) * len(channels[0])))
    count = len(channels)
    for c, samples in enumerate(channels):
        if max(samples) * FULL_SCALE < 32767 and min(samples) * FULL_SCALE > -32768:
            # Rounds half up via an offset floor: the same on every machine and far quicker than round().
            pcm = [int(v * FULL_SCALE + 32768.5) - 32768 for v in samples]
        else:
            pcm = [max(-32768, min(32767, int(v * FULL_SCALE + 32768.5) - 32768)) for v in samples]
        frames[c::count] = array.array('h', pcm)
    return frames


def write(path, channels, rate=RATE):
    frames = to_pcm(channels)
    if sys.byteorder != 'little':
        frames.byteswap()
    with wave.open(path, 'wb') as out:
        out.setnchannels(len(channels))
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(frames.tobytes())


def read(path):
    """Gives (rate, channels) with samples as floats in [-1, 1]."""
    with wave.open(path, 'rb') as src:
        if src.getsampwidth() != 2:
            raise ValueError(f'{path}: only 16-bit files are read')
        count = src.getnchannels()
        rate = src.getframerate()
        frames = array.array('h', src.readframes(src.getnframes()))
    if sys.byteorder != 'little':
        frames.byteswap()
    scale = 1.0 / FULL_SCALE
    return rate, [[v * scale for v in frames[c::count]] for c in range(count)]
