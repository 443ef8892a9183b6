#!/usr/bin/env python3
"""Writes the seed inputs of the Rusvel fuzz targets: device replies and library files."""
import hashlib, io, os, struct, zipfile

here = os.path.dirname(os.path.abspath(__file__))

def pack(raw):
    out = bytearray()
    for start in range(0, len(raw), 7):
        group = raw[start:start + 7]
        out.append(sum(((b >> 7) & 1) << k for k, b in enumerate(group)))
        out.extend(b & 0x7F for b in group)
    return bytes(out)

def vendor(function, body=b"", channel=0):
    return bytes([0xF0, 0x42, 0x30 + channel, 0x00, 0x01, 0x73, function]) + body + b"\xF7"

def program_record():
    r = bytearray(504)
    r[0:8] = b"PROG\x00\x00\x01\x00"
    r[500:504] = b"PRED"
    return bytes(r)

def header(module):
    h = bytearray(408)
    h[4:8] = struct.pack("<I", 0x0500 | module)
    h[8:12] = struct.pack("<I", 0x020000)
    h[24:28] = b"SEED"
    h[52:56] = struct.pack("<I", 3)
    return bytes(h)

def block(module, slot, count, number, raw):
    return vendor(0x4A, bytes([module, slot, count, number]) + pack(raw))

replies = {
    "identity": bytes([0xF0, 0x7E, 0x00, 0x06, 0x02, 0x42, 0x73, 0x01, 0x01, 0x00, 0, 0, 1, 0, 0xF7]),
    "program": vendor(0x40, pack(program_record())),
    "global": vendor(0x51, pack(b"GLOB" + bytes(24) + b"GLED")),
    "slot_empty": vendor(0x49, b"\x00\x00"),
    "slot_header": vendor(0x49, b"\x00\x00\x00" + pack(header(4))),
    "ack": vendor(0x23, b"\x00"),
    "notification": vendor(0x7E),
    "blocks": block(4, 0, 2, 1, struct.pack("<Q", 4000) + bytes(3565)) + block(4, 0, 2, 2, bytes(435)),
    "block_empty": vendor(0x4A, bytes([1, 3, 0, 0])),
    "block_overrun": block(2, 1, 1, 1, struct.pack("<Q", 4) + bytes(40)),
    "short_frames": bytes([0xF0, 0xF7, 0xF0, 0x42, 0xF7, 0xF0, 0x42, 0x30, 0x00, 0x01, 0x73, 0x4A, 0xF7]),
}
os.makedirs(os.path.join(here, "replies"), exist_ok=True)
for name, data in replies.items():
    with open(os.path.join(here, "replies", name + ".syx"), "wb") as f:
        f.write(data)

def library(entries):
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED, compresslevel=5) as z:
        for name, data in entries:
            z.writestr(zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0)), data, zipfile.ZIP_DEFLATED)
    body = archive.getvalue()
    head = bytearray(b"RUSVEL_MK2 LIBRARY".ljust(31) + b"\x00" + b"\x01\x00\xFF\xFF" + bytes(4))
    head += hashlib.sha256(body).digest() + b"\xFF" * 184
    return bytes(head) + body

names = ["program"] + [f"{w}{i:02d}" for w, n in (("osc", 16), ("modfx", 16), ("delfx", 8), ("revfx", 8)) for i in range(n)] + ["global"]
element = bytearray(664)
element[28:28 + 504] = program_record()
programs = bytes(element) * 101
globals_ = bytes([0, 1, 1, 0, 7, 3, 0, 1, 1, 0, 1, 0, 0, 15, 6] + [0, 1, 0] * 11)
good = [(n, programs if n == "program" else globals_ if n == "global" else b"") for n in names]
seeds = {
    "empty_document": library(good),
    "short_program": library([(n, d[:100] if n == "program" else d) for n, d in good]),
    "bad_unit": library([(n, b"\x7fELF" + bytes(60) if n == "osc03" else d) for n, d in good]),
    "forty_nine": library(good[:-1]),
}
os.makedirs(os.path.join(here, "library"), exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(here, "library", name + ".rusvelmk2"), "wb") as f:
        f.write(data)

# The communicator: a starter byte (module osc, modfx, delfx, revfx by its
# value modulo 4; the transfer by its quarter modulo 10), the button that
# answers any question (Yes/OK 0, No 1), then the device's replies.
OSC, MODFX, DELFX, REVFX = range(4)
(SLOT_STATUS, UNIT_DATA, RECEIVE_UNITS, GLOBALS, CURRENT_PROGRAM, RECEIVE_ALL, SEND_ALL, IDENTITY,
 SEND_PROGRAM, WRITE_GLOBALS) = range(10)
MODULE_CODE = {OSC: 4, MODFX: 1, DELFX: 2, REVFX: 3}
SLOTS = {OSC: 16, MODFX: 16, DELFX: 8, REVFX: 8}


def run(module, transfer, answer, *replies):
    return bytes([module + 4 * transfer, answer]) + b"".join(replies)


def empty_slots(module, count):
    return b"".join(vendor(0x49, b"\x00\x00") for _ in range(count))


def empty_units(module, first=0):
    return b"".join(vendor(0x4A, bytes([MODULE_CODE[module], slot, 0, 0])) for slot in range(first, SLOTS[module]))


ack = vendor(0x23, b"\x00")
communicator = {
    "slot_status_osc": run(OSC, SLOT_STATUS, 0, replies["slot_header"], empty_slots(OSC, 15)),
    "slot_status_delfx_foreign": run(DELFX, SLOT_STATUS, 0, vendor(0x49, b"\x00\x00", channel=3)),
    "slot_status_too_short": run(MODFX, SLOT_STATUS, 0, vendor(0x49, b"\x00\x00\x00" + bytes(40))),
    "unit_data_empty_slots": run(REVFX, UNIT_DATA, 0, empty_units(REVFX)),
    "unit_data_blocks": run(OSC, UNIT_DATA, 0, block(4, 0, 2, 1, struct.pack("<Q", 4000) + bytes(3565)),
                            block(4, 0, 2, 2, bytes(435)), empty_units(OSC, 1)),
    "unit_data_overrun": run(MODFX, UNIT_DATA, 0, replies["block_overrun"]),
    "receive_units_status_only": run(DELFX, RECEIVE_UNITS, 1, empty_slots(DELFX, 8)),
    "globals": run(OSC, GLOBALS, 0, replies["global"]),
    "globals_wrong_function": run(OSC, GLOBALS, 0, replies["program"]),
    "current_program": run(OSC, CURRENT_PROGRAM, 0, replies["program"]),
    "current_program_cut": run(OSC, CURRENT_PROGRAM, 0, replies["program"][:300] + b"\xF7"),
    "identity": run(OSC, IDENTITY, 0, replies["identity"]),
    "identity_of_another_device": run(OSC, IDENTITY, 0, replies["identity"][:6] + b"\x72" + replies["identity"][7:]),
    "receive_all_status": run(OSC, RECEIVE_ALL, 1, replies["identity"], empty_slots(OSC, 16), empty_slots(MODFX, 16),
                              empty_slots(DELFX, 8), empty_slots(REVFX, 8), replies["global"], replies["program"]),
    "receive_all_cancelled": run(OSC, RECEIVE_ALL, 2, replies["identity"]),
    "send_all": run(OSC, SEND_ALL, 0, replies["identity"], ack),
    "send_program": run(OSC, SEND_PROGRAM, 0, ack),
    "send_program_refused": run(OSC, SEND_PROGRAM, 0, vendor(0x24, b"\x00")),
    "write_globals": run(OSC, WRITE_GLOBALS, 0, ack),
    "write_globals_too_short": run(OSC, WRITE_GLOBALS, 0, bytes([0xF0, 0x42, 0x30, 0xF7])),
    "program_changed_notice": run(OSC, SLOT_STATUS, 0, replies["notification"], replies["slot_empty"]),
}
os.makedirs(os.path.join(here, "communicator"), exist_ok=True)
for name, data in communicator.items():
    with open(os.path.join(here, "communicator", name + ".syx"), "wb") as f:
        f.write(data)
