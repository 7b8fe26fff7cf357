#!/usr/bin/env python3
"""The class's own pictures as a class brings them, for the tests that hold
the lesson window's loader and the lesson page's against each other: phone
photographs turned by their EXIF orientation, small and large ones, grey,
palette, transparent, CMYK and 16-bit files, a JPEG without an extension, a
text file and a cut-short JPEG. Each picture is drawn with a detail in one
corner, so that a turn or a mirror shows.

usage: make_own_pictures.py FOLDER    (writes the files and prints their names)"""
import os
import sys

from PIL import Image, ImageDraw

folder = sys.argv[1]
os.makedirs(folder, exist_ok=True)


def scene(width, height, mode="RGB"):
    """A gradient with a dark block in the top-left corner and a light one
    lower right: unlike itself turned or mirrored."""
    image = Image.new("RGB", (width, height))
    pixels = image.load()
    for y in range(height):
        for x in range(width):
            pixels[x, y] = (x * 255 // max(1, width - 1), y * 255 // max(1, height - 1), 128)
    draw = ImageDraw.Draw(image)
    draw.rectangle([0, 0, width // 4, height // 5], fill=(20, 30, 40))
    draw.rectangle([width * 2 // 3, height * 3 // 5, width - 1, height - 1], fill=(230, 220, 90))
    return image.convert(mode) if mode != "RGB" else image


names = []


def save(name, image, **options):
    image.save(os.path.join(folder, name), **options)
    names.append(name)


# EXIF orientations 1 to 8: the stored pixels are the upright picture turned
# the other way, so that every file shows the same picture upright.
upright = scene(60, 40)
undo = {
    1: lambda i: i,
    2: lambda i: i.transpose(Image.Transpose.FLIP_LEFT_RIGHT),
    3: lambda i: i.transpose(Image.Transpose.ROTATE_180),
    4: lambda i: i.transpose(Image.Transpose.FLIP_TOP_BOTTOM),
    5: lambda i: i.transpose(Image.Transpose.TRANSPOSE),
    6: lambda i: i.transpose(Image.Transpose.ROTATE_90),
    7: lambda i: i.transpose(Image.Transpose.TRANSVERSE),
    8: lambda i: i.transpose(Image.Transpose.ROTATE_270),
}
for orientation, turn in undo.items():
    exif = Image.Exif()
    exif[0x0112] = orientation
    save(f"orientation-{orientation}.jpg", turn(upright), quality=95, exif=exif.tobytes())

save("16x16.png", scene(16, 16))
save("37x23.png", scene(37, 23))
save("300x200.jpg", scene(300, 200), quality=90)
save("640x480.png", scene(640, 480))
save("4000x3000.jpg", scene(4000, 3000), quality=85)
save("grey.jpg", scene(200, 150, "L"), quality=90)
save("palette.png", scene(120, 90).convert("P", palette=Image.Palette.ADAPTIVE, colors=64))
# Transparency: a cut-out, its background wholly transparent.
cutout = scene(100, 80).convert("RGBA")
alpha = Image.new("L", cutout.size, 0)
ImageDraw.Draw(alpha).ellipse([10, 10, 89, 69], fill=255)
cutout.putalpha(alpha)
save("transparent.png", cutout)
save("cmyk.jpg", scene(90, 60).convert("CMYK"), quality=95)
grey16 = Image.new("I;16", (80, 60))
grey16.putdata([(x * 65535 // 79) for y in range(60) for x in range(80)])
save("16-bit.png", grey16)
scene(70, 50).save(os.path.join(folder, "without-extension"), format="JPEG", quality=90)
names.append("without-extension")
with open(os.path.join(folder, "notes.png"), "w", encoding="utf-8") as notes:
    notes.write("не е картина\n")
names.append("notes.png")
whole = os.path.join(folder, "whole.jpg")
scene(64, 48).save(whole, quality=90)
data = open(whole, "rb").read()
os.remove(whole)
with open(os.path.join(folder, "cut-short.jpg"), "wb") as cut:
    cut.write(data[: len(data) * 2 // 3])
names.append("cut-short.jpg")
# Larger than a lesson takes, said by its header alone: no pixels follow.
with open(os.path.join(folder, "20000x20000.png"), "wb") as huge:
    huge.write(bytes([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13]) + b"IHDR"
               + (20000).to_bytes(4, "big") * 2 + bytes([8, 2, 0, 0, 0, 0, 0, 0, 0])
               + bytes(4) + b"IEND" + bytes([0xAE, 0x42, 0x60, 0x82]))
names.append("20000x20000.png")
print("\n".join(names))
