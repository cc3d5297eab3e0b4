#!/usr/bin/env python3
# Draws the game's five pictures into this folder, and the program icon at the
# desktop's icon sizes into packaging/icons. The build only uses the committed
# pictures; this program is for redrawing them. Redraw with
#   python3 windows/pictures/draw_pictures.py
# or, to draw them into another tree's windows/pictures and packaging/icons
# (the test that the committed pictures are this program's does so),
#   python3 windows/pictures/draw_pictures.py ROOT
# Needs Debian's python3 and imagemagick (its convert writes the GIF and JPEG
# files); the icons are written directly: a 16-colour ICO here, PNGs and an
# SVG for the desktop.

import os
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
# Where the pictures go: this tree, unless the command line names another.
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..")
PICTURE_FOLDER = os.path.join(ROOT, "windows", "pictures")

# The game's own colours.
GREY = (128, 128, 128)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GREEN = (20, 120, 30)
OLIVE = (120, 120, 30)
PURPLE = (120, 20, 130)
SAMPLES = 4  # per pixel and axis, for smooth edges


class Canvas:
    def __init__(self, width, height, colour=None):
        self.width, self.height = width, height
        fill = (*colour, 255) if colour else (0, 0, 0, 0)
        self.pixels = [list(fill) for _ in range(width * height)]

    def paint(self, inside, box, colour):
        # Paints `colour` wherever `inside(x, y)` holds, weighted by how much
        # of each pixel of `box` (left, top, right, bottom) it covers.
        left, top, right, bottom = (int(v) for v in box)
        for y in range(max(top, 0), min(bottom + 1, self.height)):
            for x in range(max(left, 0), min(right + 1, self.width)):
                hits = sum(
                    inside(x + (i + 0.5) / SAMPLES, y + (j + 0.5) / SAMPLES)
                    for i in range(SAMPLES)
                    for j in range(SAMPLES)
                )
                if hits:
                    self.blend(x, y, colour, hits / SAMPLES**2)

    def blend(self, x, y, colour, cover):
        pixel = self.pixels[y * self.width + x]
        alpha = pixel[3] / 255
        out = cover + alpha * (1 - cover)
        for c in range(3):
            pixel[c] = round((colour[c] * cover + pixel[c] * alpha * (1 - cover)) / out)
        pixel[3] = round(out * 255)

    def ellipse(self, cx, cy, rx, ry, colour):
        self.paint(
            lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1,
            (cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1),
            colour,
        )

    def rect(self, left, top, width, height, colour):
        for y in range(top, top + height):
            for x in range(left, left + width):
                self.blend(x, y, colour, 1)

    def save_png(self, path):
        rows = b"".join(
            b"\0" + bytes(v for p in self.pixels[y * self.width : (y + 1) * self.width] for v in p)
            for y in range(self.height)
        )

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header))
            f.write(chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def convert(canvas, name, *options):
    # ImageMagick turns a lossless drawing into the file format the game uses.
    with tempfile.TemporaryDirectory() as scratch:
        png = os.path.join(scratch, "drawing.png")
        canvas.save_png(png)
        subprocess.run(
            ["convert", png, "-strip", *options, os.path.join(PICTURE_FOLDER, name)], check=True
        )


def ball(canvas, cx, cy, r, colour):
    # A ball as the board shows one: a filled circle with a black rim.
    canvas.ellipse(cx, cy, r, r, BLACK)
    canvas.ellipse(cx, cy, r - 1, r - 1, colour)


def board_strip(with_run):
    # Three rows of the board at 23 pixels a square (grid line included),
    # cut from its middle so that the outer squares are partly shown.
    pitch, offset = 23, 6
    canvas = Canvas(196, 69, BLACK)
    for row in range(3):
        for column in range(-1, 9):
            x = offset + column * pitch + 1
            y = row * pitch + 1
            left, right = max(x, 0), min(x + pitch - 1, 196)
            canvas.rect(left, y, right - left, min(pitch - 1, 69 - y), GREY)

    def at(column, row, colour):
        ball(canvas, offset + column * pitch + 12, row * pitch + 12, 10, colour)

    if with_run:
        for column in range(2, 7):
            at(column, 1, GREEN)
    at(1, 1, OLIVE)
    at(7, 1, PURPLE)
    at(3, 0, PURPLE)
    at(6, 0, OLIVE)
    at(0, 2, PURPLE)
    at(4, 2, OLIVE)
    at(5, 2, OLIVE)
    return canvas


def smiling_face():
    canvas = Canvas(32, 32)
    canvas.ellipse(16, 16, 15.5, 15.5, BLACK)
    canvas.ellipse(16, 16, 14.3, 14.3, (255, 220, 0))
    canvas.ellipse(11, 12, 2, 3, BLACK)
    canvas.ellipse(21, 12, 2, 3, BLACK)

    def smile(x, y):
        d = ((x - 16) / 9) ** 2 + ((y - 17) / 8) ** 2
        return y > 18 and 0.62 <= d <= 1

    canvas.paint(smile, (6, 18, 26, 26), BLACK)
    # GIF keeps one transparent colour: the rim is either face or background.
    for pixel in canvas.pixels:
        pixel[3] = 255 if pixel[3] >= 128 else 0
    return canvas


def portrait():
    # A drawn head-and-shoulders figure on a soft studio background.
    canvas = Canvas(120, 94)
    for y in range(94):
        shade = round(200 - y * 0.6)
        for x in range(120):
            canvas.pixels[y * 120 + x] = [shade - 30, shade - 10, shade + 40, 255]
    skin = (236, 188, 150)
    canvas.ellipse(60, 104, 48, 30, (40, 60, 110))  # shoulders
    canvas.paint(
        lambda x, y: abs(x - 60) <= 8 - (y - 62) * 0.3 and y <= 78,
        (50, 60, 70, 80),
        skin,
    )  # neck, narrowing into the collar
    canvas.paint(
        lambda x, y: y >= 74 and abs(x - 60) <= (y - 74) * 0.9,
        (44, 74, 76, 94),
        WHITE,
    )  # open collar
    canvas.ellipse(60, 44, 18, 23, (90, 55, 30))  # hair behind the head
    canvas.ellipse(42, 46, 3, 6, skin)  # ears
    canvas.ellipse(78, 46, 3, 6, skin)
    canvas.ellipse(60, 48, 16, 20, skin)  # face
    canvas.paint(
        lambda x, y: ((x - 60) / 17) ** 2 + ((y - 40) / 17) ** 2 <= 1 and y < 34 + abs(x - 60) * 0.25,
        (42, 20, 78, 42),
        (90, 55, 30),
    )  # fringe
    for cx in (53, 67):
        canvas.ellipse(cx, 45, 3, 2, WHITE)
        canvas.ellipse(cx, 45, 1.5, 1.6, (50, 40, 30))
    canvas.ellipse(60, 53, 2, 2.5, (215, 160, 125))  # nose
    canvas.paint(
        lambda x, y: y > 57 and ((x - 60) / 7) ** 2 + ((y - 56) / 5) ** 2 <= 1,
        (52, 57, 68, 62),
        (170, 70, 70),
    )  # smile
    return canvas


# The program icon, drawn on a 32 x 32 design grid: three shaded balls, red at
# the top left, green at the right, blue at the bottom left, on a transparent
# background. Each point takes one of four shades of its ball, so the sixteen
# colours are exactly the palette below.
ICON_SHADES = {
    "red": [(128, 0, 0), (192, 0, 0), (255, 0, 0), (255, 128, 128)],
    "green": [(0, 96, 0), (0, 160, 0), (0, 224, 0), (128, 255, 128)],
    "blue": [(0, 0, 128), (0, 0, 192), (0, 64, 255), (128, 160, 255)],
}
ICON_PALETTE = [BLACK, WHITE] + [c for name in ("red", "green", "blue") for c in ICON_SHADES[name]]
ICON_PALETTE += [BLACK] * (16 - len(ICON_PALETTE))
ICON_BALLS = [("red", 10.5, 10.5), ("green", 23, 16), ("blue", 10.5, 22.5)]  # back to front
ICON_RADIUS = 8.3
# Lit from the top left: the light falls off with the distance from a point
# this far up and left of each centre, and the brightest spot is nearly white.
ICON_LIGHT_OFFSET = 3
ICON_HIGHLIGHT = 0.8
ICON_BANDS = 4.4
# Sizes of the desktop's icon theme, drawn from the same design at each size.
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
ICON_FOLDER = os.path.join(ROOT, "packaging", "icons")


def icon_colour_index(u, v, rim=1):
    # The palette index at point (u, v) of the design grid, or None where the
    # background shows through. `rim` is the black rim's width in design units.
    found = None
    for name, cx, cy in ICON_BALLS:
        dx, dy = u - cx, v - cy
        d = (dx * dx + dy * dy) ** 0.5
        if d > ICON_RADIUS:
            continue
        if d > ICON_RADIUS - rim:
            found = 0
            continue
        light = 1 - ((dx + ICON_LIGHT_OFFSET) ** 2 + (dy + ICON_LIGHT_OFFSET) ** 2) ** 0.5 / (
            ICON_RADIUS + ICON_LIGHT_OFFSET
        )
        if light > ICON_HIGHLIGHT:
            found = 1
        else:
            found = ICON_PALETTE.index(ICON_SHADES[name][0]) + min(3, max(0, int(light * ICON_BANDS)))
    return found


def write_icon(path):
    # 32 x 32, 16 colours, with a mask for the transparent background; each
    # pixel takes the colour at its centre.
    index = [[icon_colour_index(x + 0.5, y + 0.5) for x in range(32)] for y in range(32)]
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in ICON_PALETTE)
    xor = b"".join(
        bytes(
            ((index[y][x] or 0) << 4) | (index[y][x + 1] or 0) for x in range(0, 32, 2)
        )
        for y in reversed(range(32))
    )
    mask = b"".join(
        sum((1 << (31 - x)) for x in range(32) if index[y][x] is None).to_bytes(4, "big")
        for y in reversed(range(32))
    )
    info = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = info + colours + xor + mask
    entry = struct.pack("<BBBBHHII", 32, 32, 16, 0, 1, 4, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, 1) + entry + image)


def icon_canvas(size):
    # The design drawn afresh at `size` pixels: every pixel averages the
    # colours at SAMPLES x SAMPLES points inside it, so edges stay sharp at
    # every size instead of being scaled up from the 32 x 32 pixels. The rim
    # keeps at least one whole pixel, or it would fade to gray at small sizes.
    canvas = Canvas(size, size)
    step = 32 / size
    rim = max(1, step)
    for y in range(size):
        for x in range(size):
            seen = [
                icon_colour_index(
                    (x + (i + 0.5) / SAMPLES) * step, (y + (j + 0.5) / SAMPLES) * step, rim
                )
                for i in range(SAMPLES)
                for j in range(SAMPLES)
            ]
            colours = [ICON_PALETTE[k] for k in seen if k is not None]
            if colours:
                canvas.pixels[y * size + x] = [
                    round(sum(c[n] for c in colours) / len(colours)) for n in range(3)
                ] + [round(255 * len(colours) / SAMPLES**2)]
    return canvas


def icon_svg():
    # The same design in vectors: per ball a black disc for the rim, and inside
    # it a disc filled with a radial gradient around the lit point whose stops
    # meet in pairs, so the shades stay flat bands as in the pixels.
    def number(value):
        return f"{value:.4f}".rstrip("0").rstrip(".")

    # Where each shade ends, as a share of the light's reach; None is the
    # highlight. Each shade spans from the end of the one before.
    ends = [(1 - ICON_HIGHLIGHT, None)] + [(1 - band / ICON_BANDS, band) for band in (3, 2, 1)]
    ends.append((1, 0))
    bands, start = [], 0
    for end, shade in ends:
        bands += [(start, shade), (end, shade)]
        start = end
    reach = ICON_RADIUS + ICON_LIGHT_OFFSET
    gradients, balls = [], []
    for name, cx, cy in ICON_BALLS:
        stops = "".join(
            f'<stop offset="{number(offset)}" stop-color="#%02x%02x%02x"/>'
            % (WHITE if shade is None else ICON_SHADES[name][shade])
            for offset, shade in bands
        )
        gradients.append(
            f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" '
            f'cx="{number(cx - ICON_LIGHT_OFFSET)}" cy="{number(cy - ICON_LIGHT_OFFSET)}" '
            f'r="{number(reach)}">{stops}</radialGradient>'
        )
        centre = f'cx="{number(cx)}" cy="{number(cy)}"'
        balls.append(f'<circle {centre} r="{number(ICON_RADIUS)}" fill="#000000"/>')
        balls.append(f'<circle {centre} r="{number(ICON_RADIUS - 1)}" fill="url(#{name})"/>')
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
        + "<defs>\n"
        + "\n".join(gradients)
        + "\n</defs>\n"
        + "\n".join(balls)
        + "\n</svg>\n"
    )


def write_desktop_icons():
    for size in ICON_SIZES:
        folder = os.path.join(ICON_FOLDER, f"{size}x{size}")
        os.makedirs(folder, exist_ok=True)
        icon_canvas(size).save_png(os.path.join(folder, "orbilan.png"))
    folder = os.path.join(ICON_FOLDER, "scalable")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "orbilan.svg"), "w") as f:
        f.write(icon_svg())


def main():
    os.makedirs(PICTURE_FOLDER, exist_ok=True)
    write_icon(os.path.join(PICTURE_FOLDER, "icon.ico"))
    convert(board_strip(True), "board_before.gif")
    convert(board_strip(False), "board_after.gif")
    convert(smiling_face(), "smiling_face.gif")
    convert(portrait(), "portrait.jpg", "-quality", "90")
    write_desktop_icons()


if __name__ == "__main__":
    main()
