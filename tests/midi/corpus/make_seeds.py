#!/usr/bin/env python3
"""Writes the seeds of the MIDI layer's fuzz targets: controller replies of
both protocol generations, MIDI byte streams (packets and sequencer events)
and device-scan replies. The messages are made here, independently of the
editor's code."""
import os
import random
import struct

here = os.path.dirname(os.path.abspath(__file__))
random.seed(11)

# Rows of the model table the seeds speak for: (row, family id).
AMBREL, BOSTIN, KAVRIN, LOMADI, PELVOY, IVRANE = (15, 0x102), (16, 0x103), (4, 0x136), (5, 0x137), (3, 0x169), (8, 0x11C)


def pack(data):
    out = bytearray()
    for i in range(0, len(data), 7):
        group = data[i:i + 7]
        out.append(sum(((b >> 7) & 1) << k for k, b in enumerate(group)))
        out += bytes(b & 0x7F for b in group)
    return bytes(out)


def noise(size):
    return bytes(random.randrange(256) for _ in range(size))


def model_field(family):
    return bytes([0x00, (family >> 8) & 0x7F, family & 0x7F])


def identity(family, channel=0, member=0):
    return bytes([0xF0, 0x7E, channel, 0x06, 0x02, 0x42, family & 0xFF, family >> 8, member, 0, 1, 0, 2, 0, 0xF7])


# First generation: F0 42 4c <model> <sub id> <group> ...
def first(family, group, body, channel=0):
    return bytes([0xF0, 0x42, 0x40 | channel]) + model_field(family) + bytes([0, group]) + body + b"\xF7"


def first_dump(family, function, data, long_form=None):
    packed = pack(data)
    length = len(packed) + 1
    if long_form is None:
        long_form = len(data) > 126 or length >= 0x7F
    if long_form:
        return first(family, 0x7F, bytes([0x7F, 0x02, (length >> 7) & 0x7F, length & 0x7F, function]) + packed)
    return first(family, 0x7F, bytes([length, function]) + packed)


# Second generation: F0 42 4c <model> [member] <length in three bytes> <code> ... F7
def second(family, body, member=None, length=None):
    n = len(body) if length is None else length
    head = bytes([0xF0, 0x42, 0x40]) + model_field(family)
    if member is not None:
        head += bytes([member])
    return head + bytes([n & 0x7F, (n >> 7) & 0x7F, (n >> 14) & 0x7F]) + body + b"\xF7"


def selector(row, kind):
    return bytes([(row[0] << 2) | kind])


def write(folder, name, data):
    os.makedirs(os.path.join(here, folder), exist_ok=True)
    with open(os.path.join(here, folder, name), "wb") as f:
        f.write(data)


replies = {
    "g1_identity": selector(AMBREL, 0) + identity(AMBREL[1], 3),
    "g1_identity_other": selector(AMBREL, 0) + identity(KAVRIN[1]),
    "g1_ack": selector(AMBREL, 0) + first(AMBREL[1], 0x5F, b"\x23"),
    "g1_nak": selector(AMBREL, 0) + first(AMBREL[1], 0x5F, b"\x24"),
    "g1_write_complete": selector(IVRANE, 0) + first(IVRANE[1], 0x5F, b"\x21"),
    "g1_write_error": selector(IVRANE, 0) + first(IVRANE[1], 0x5F, b"\x22"),
    "g1_mode": selector(IVRANE, 0) + first(IVRANE[1], 0x5F, b"\x42\x00"),
    "g1_other_report": selector(AMBREL, 0) + first(AMBREL[1], 0x7E, b"\x00\x05"),
    "g1_scene_dump": selector(AMBREL, 0) + first_dump(AMBREL[1], 0x40, noise(256)),
    "g1_global_dump_short_form": selector(BOSTIN, 0) + first_dump(BOSTIN[1], 0x51, noise(64)),
    "g1_dump_one_byte_over": selector(AMBREL, 0) + first_dump(AMBREL[1], 0x40, noise(256))[:-1] + b"\x00\xF7",
    "g1_one_byte_model": bytes([(0x25 << 2) | 3]) + bytes([0xF0, 0x42, 0x40, 0x25, 0x00, 0x5F, 0x23, 0x00, 0xF7]),
    "g2_identity": selector(KAVRIN, 1) + identity(KAVRIN[1], 1, 5),
    "g2_ack": selector(KAVRIN, 1) + second(KAVRIN[1], b"\x23"),
    "g2_other_report": selector(LOMADI, 1) + second(LOMADI[1], b"\x26"),
    "g2_mode": selector(KAVRIN, 1) + second(KAVRIN[1], b"\x42\x00"),
    "g2_value": selector(LOMADI, 1) + second(LOMADI[1], b"\x4F\x11"),
    "g2_scene_dump": selector(KAVRIN, 1) + second(KAVRIN[1], b"\x40" + pack(noise(240))),
    "g2_global_dump": selector(LOMADI, 1) + second(LOMADI[1], b"\x51" + pack(noise(128))),
    "g2_length_too_long": selector(KAVRIN, 1) + second(KAVRIN[1], b"\x23", length=9),
    "pelvoy_ack": selector(PELVOY, 2) + second(PELVOY[1], b"\x23", member=1),
    "pelvoy_scene_dump": selector(PELVOY, 2) + second(PELVOY[1], b"\x40" + pack(noise(500)), member=1),
    "pelvoy_global_dump": selector(PELVOY, 2) + second(PELVOY[1], b"\x51" + pack(noise(3667)), member=0),
    "pelvoy_without_member": selector(PELVOY, 2) + second(PELVOY[1], b"\x23"),
}
for name, data in replies.items():
    write("controller_replies", name, data)

# Stream chunks: kind (0 packet, 1 sequencer event, 2 short message to encode), length, bytes.
RAW, EVENT, SHORT = 0, 1, 2
NOTEON, CONTROLLER, PGMCHANGE, PITCHBEND, CONTROL14, NONREGPARAM, SONGPOS, CLOCK, PORT_START, SYSEX = \
    6, 10, 11, 13, 14, 15, 20, 36, 63, 130


def chunk(kind, data):
    assert len(data) < 256
    return bytes([kind, len(data)]) + data


def event(kind, fields):
    return chunk(EVENT, bytes([kind]) + fields)


def control(channel, param, value):
    return struct.pack("<B3xIi", channel, param, value)


sysex = bytes([0xF0, 0x42, 0x40, 0x00, 0x01, 0x02, 0x00, 0x5F, 0x23, 0xF7])
dump = first_dump(AMBREL[1], 0x40, noise(100))
streams = {
    "packet_short_messages": chunk(RAW, bytes([0x90, 0x3C, 0x7F, 0x80, 0x3C, 0x00, 0xC0, 0x05, 0xF8, 0xB0, 0x07])),
    "packet_sysex_whole": chunk(RAW, sysex),
    "packet_sysex_split": chunk(RAW, dump[:40]) + chunk(RAW, dump[40:90]) + chunk(RAW, dump[90:]),
    "packet_sysex_clock_inside": chunk(RAW, sysex[:5] + b"\xF8" + sysex[5:]),
    "packet_sysex_broken": chunk(RAW, sysex[:6] + b"\x90\x3C\x40" + sysex),
    "packet_running_status": chunk(RAW, bytes([0x90, 0x3C, 0x7F, 0x3E, 0x7F, 0xF0, 0x01, 0xF0, 0x02, 0xF7])),
    "packet_starting_with_f0_continues": chunk(RAW, sysex[:4]) + chunk(RAW, sysex),
    "events_short": event(NOTEON, bytes([0, 0x3C, 0x64, 0]) + struct.pack("<I", 0))
    + event(CONTROLLER, control(2, 7, 100)) + event(PGMCHANGE, control(0, 0, 5))
    + event(PITCHBEND, control(1, 0, -200)) + event(SONGPOS, control(0, 0, 300)) + event(CLOCK, b""),
    "events_fourteen_bit": event(CONTROL14, control(0, 1, 1000)) + event(NONREGPARAM, control(3, 0x1234, 0x55)),
    "events_sysex": event(SYSEX, dump[:120]) + event(SYSEX, dump[120:]),
    "events_setup_change": event(PORT_START, bytes([20, 0])) + event(PORT_START, bytes([128, 1])),
    "short_encoded": chunk(SHORT, bytes([0x90, 0x3C, 0x00])) + chunk(SHORT, bytes([0xB5, 0x07, 0x64]))
    + chunk(SHORT, bytes([0xE0, 0x00, 0x40])) + chunk(SHORT, bytes([0xF2, 0x10, 0x02])) + chunk(SHORT, b"\xFE"),
    "short_refused": chunk(SHORT, bytes([0x90, 0x3C])) + chunk(SHORT, bytes([0x3C, 0x7F])) + chunk(SHORT, sysex),
}
for name, data in streams.items():
    write("midi_stream", name, data)


def search_reply(position, family, member=0, minor=0, major=1, device=0x01):
    def two(v):
        return bytes([v & 0x7F, (v >> 8) & 0x7F])
    return bytes([0xF0, 0x42, 0x50, device, 0x00, position]) + two(family) + two(member) + two(minor) + two(major) \
        + b"\xF7"


scans = {
    "one_device": b"\x00" + search_reply(1, AMBREL[1]),
    "three_devices": b"\x00" + search_reply(1, AMBREL[1]) + b"\x01" + search_reply(2, PELVOY[1], 1)
    + b"\x02" + search_reply(3, 0x113, 0, 2, 3),
    "same_device_twice": b"\x00" + search_reply(1, KAVRIN[1]) + b"\x00" + search_reply(1, KAVRIN[1]),
    "crossed_ports": b"\x01" + search_reply(1, LOMADI[1]) + b"\x00" + search_reply(2, IVRANE[1]),
    "unknown_family": b"\x00" + search_reply(1, 0x7F7F),
    "position_out_of_range": b"\x00" + search_reply(0, AMBREL[1]) + b"\x00" + search_reply(0x7F, AMBREL[1]),
    "not_a_search_reply": b"\x00" + identity(AMBREL[1]) + b"\x01" + search_reply(1, AMBREL[1], device=0x02),
    "short_reply": b"\x00" + search_reply(1, AMBREL[1])[:10] + b"\xF7",
}
for name, data in scans.items():
    write("device_scan", name, data)
