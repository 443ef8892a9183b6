#!/usr/bin/env python3
"""Writes the seeds of the Pelvoy reply fuzz target: replies as a Pelvoy
sends them, good and broken. Made here, independently of the editor's code."""
import os
import random

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pelvoy_replies")
random.seed(3)


def pack(data):
    out = bytearray()
    for i in range(0, len(data), 7):
        group = data[i:i + 7]
        top = 0
        for k, b in enumerate(group):
            if b & 0x80:
                top |= 1 << k
        out.append(top)
        out += bytes(b & 0x7F for b in group)
    return bytes(out)


def frame(code, body=b"", member=1, length=None):
    n = len(body) + 1 if length is None else length
    return bytes([0xF0, 0x42, 0x40, 0x00, 0x01, 0x69, member, n & 0x7F, (n >> 7) & 0x7F,
                  (n >> 14) & 0x7F, code]) + body + b"\xF7"


def dump(code, size, extra=0):
    data = bytes(random.randrange(256) for _ in range(size + extra))
    return frame(code, pack(data))


seeds = {
    "identity": bytes([0xF0, 0x7E, 0x00, 0x06, 0x02, 0x42, 0x69, 0x01, 0x01, 0x00, 1, 0, 0, 0, 0xF7]),
    "identity_other_family": bytes([0xF0, 0x7E, 0x03, 0x06, 0x02, 0x42, 0x36, 0x01, 0x00, 0x00, 1, 0, 0, 0, 0xF7]),
    "identity_short": bytes([0xF0, 0x7E, 0x00, 0x06, 0x02, 0x42, 0x69, 0x01, 0xF7]),
    "ack": frame(0x23),
    "nak": frame(0x24),
    "write_complete": frame(0x21),
    "write_error": frame(0x22),
    "mode_0": frame(0x42, b"\x00"),
    "mode_1": frame(0x42, b"\x01"),
    "mode_without_value": frame(0x42),
    "nine_bytes": bytes([0xF0, 0x42, 0x40, 0x00, 0x01, 0x69, 0x00, 0x01, 0xF7]),
    "ten_bytes": bytes([0xF0, 0x42, 0x40, 0x00, 0x01, 0x69, 0x00, 0x01, 0x00, 0xF7]),
    "length_too_large": frame(0x23, length=5),
    "length_zero": frame(0x23, length=0),
    "scene_dump": dump(0x40, 500),
    "scene_dump_long": dump(0x40, 500, 1),
    "global_dump": dump(0x51, 3667),
    "global_dump_short": dump(0x51, 3660),
    "scene_dump_cut": dump(0x40, 500)[:300] + b"\xF7",
    "other_model": bytes([0xF0, 0x42, 0x40, 0x00, 0x01, 0x36, 0x00, 0x01, 0x00, 0x00, 0x23, 0xF7]),
}

os.makedirs(here, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)
