"""RGBA images as flat byte arrays, and a deterministic PNG writer."""
import struct
import zlib

BYTES_PER_PIXEL = 4
PNG_COMPRESSION = 6


class Image:
    def __init__(self, width, height, pixels=None):
        self.width = width
        self.height = height
        size = width * height * BYTES_PER_PIXEL
        self.pixels = bytearray(size) if pixels is None else bytearray(pixels)
        if len(self.pixels) != size:
            raise ValueError(f"{width}x{height} image needs {size} bytes, got {len(self.pixels)}")

    def row(self, y, x0=0, x1=None):
        x1 = self.width if x1 is None else x1
        start = (y * self.width + x0) * BYTES_PER_PIXEL
        return self.pixels[start:start + (x1 - x0) * BYTES_PER_PIXEL]

    def set_row(self, y, x0, data):
        start = (y * self.width + x0) * BYTES_PER_PIXEL
        self.pixels[start:start + len(data)] = data

    def blit(self, src, x, y):
        for sy in range(src.height):
            self.set_row(y + sy, x, src.row(sy))

    def extrude(self, x, y, w, h, amount):
        """Repeats the edge pixels of the rectangle (x, y, w, h) outwards by `amount` pixels.

        A sliced sprite is stretched by the renderer, and sampling just past its edge must see its own colour
        rather than transparency, or seams appear between the slices."""
        bpp = BYTES_PER_PIXEL
        for yy in range(y, y + h):
            start = (yy * self.width + x) * bpp
            left = self.pixels[start:start + bpp]
            right = self.pixels[start + (w - 1) * bpp:start + w * bpp]
            self.set_row(yy, x - amount, left * amount)
            self.set_row(yy, x + w, right * amount)
        top = self.row(y, x - amount, x + w + amount)
        bottom = self.row(y + h - 1, x - amount, x + w + amount)
        for i in range(1, amount + 1):
            self.set_row(y - i, x - amount, top)
            self.set_row(y + h - 1 + i, x - amount, bottom)

    def crop(self, x, y, w, h):
        out = Image(w, h)
        for yy in range(h):
            out.set_row(yy, 0, self.row(y + yy, x, x + w))
        return out

    def png_bytes(self):
        stride = self.width * BYTES_PER_PIXEL
        raw = bytearray()
        for y in range(self.height):
            raw.append(0)  # filter type: none
            raw += self.pixels[y * stride:(y + 1) * stride]

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(bytes(raw), PNG_COMPRESSION)) + chunk(b"IEND", b""))
