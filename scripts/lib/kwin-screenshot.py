#!/usr/bin/python3
"""Saves KWin's whole workspace as a PNG, through its ScreenShot2 interface on
the session bus: KWin writes the raw image to a pipe and names its size and
format in the answer. KWin answers only callers it trusts, or any caller
when it runs with KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1."""
import os
import struct
import sys
import zlib

import dbus

# QImage formats KWin sends: ARGB32 premultiplied and RGB32, both 32-bit
# words 0xAARRGGBB (little-endian bytes B, G, R, A), and RGBA8888 variants.
ARGB_WORDS = {4, 5, 6}
RGBA_BYTES = {17, 18}


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main(target):
    bus = dbus.SessionBus()
    shots = dbus.Interface(bus.get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2"),
                           "org.kde.KWin.ScreenShot2")
    read_end, write_end = os.pipe()
    answer = shots.CaptureWorkspace({"native-resolution": True}, dbus.types.UnixFd(write_end))
    os.close(write_end)
    data = bytearray()
    while chunk := os.read(read_end, 1 << 16):
        data += chunk
    os.close(read_end)
    width, height = int(answer["width"]), int(answer["height"])
    stride, form = int(answer["stride"]), int(answer["format"])
    rows = []
    for y in range(height):
        line = data[y * stride:y * stride + width * 4]
        if form in ARGB_WORDS:
            rgb = bytes(b for i in range(0, len(line), 4) for b in (line[i + 2], line[i + 1], line[i]))
        elif form in RGBA_BYTES:
            rgb = bytes(b for i in range(0, len(line), 4) for b in line[i:i + 3])
        else:
            sys.exit(f"kwin-screenshot: image format {form} is not known here")
        rows.append(rgb)
    with open(target, "wb") as out:
        out.write(png(width, height, rows))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: kwin-screenshot.py FILE.png")
    main(sys.argv[1])
