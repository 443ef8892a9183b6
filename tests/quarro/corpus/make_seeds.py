#!/usr/bin/env python3
"""Writes the seeds of the Quarro reply fuzz target (replies/): a starter byte
(the transfer), an answer byte (the button of any question, and the program
rows selected), then what the device sends back. Made here, independently
of the editor's code. The other folders hold seeds kept from earlier runs."""
import os
import random
import struct

here = os.path.dirname(os.path.abspath(__file__))
random.seed(5)

(SLOT_STATUS, UNIT_DATA, GLOBALS, ALL_PROGRAMS, SELECTED_PROGRAMS, CURRENT_PROGRAM, RECEIVE_ALL, IDENTITY,
 WRITE_GLOBALS, WRITE_CURRENT_PROGRAM, WRITE_SELECTED_PROGRAMS, SEND_ALL) = range(12)
PROGRAMS, SLOTS = 200, 50


def pack(data):
    out = bytearray()
    for i in range(0, len(data), 7):
        group = data[i:i + 7]
        out.append(sum(((b >> 7) & 1) << k for k, b in enumerate(group)))
        out += bytes(b & 0x7F for b in group)
    return bytes(out)


def message(function, body=b"", channel=0):
    return bytes([0xF0, 0x42, 0x30 | channel, 0x00, 0x01, 0x72, function]) + body + b"\xF7"


def program_image(name=b"SEED"):
    image = bytearray(random.randrange(128) for _ in range(504))
    image[0:4] = b"PROG"
    image[4:8] = struct.pack("<I", 0x00010000)
    image[12:28] = name.ljust(16, b"\0")
    image[500:504] = b"PRED"
    return bytes(image)


def unit_header(name=b"SEED UNIT"):
    header = bytearray(376)
    header[0:4] = struct.pack("<I", 376)
    header[4:8] = struct.pack("<I", 0x0607)
    header[8:12] = struct.pack("<I", 0x010000)
    header[24:44] = name.ljust(20, b"\0")
    return bytes(header)


def program_dump(n, image=None):
    return message(0x4C, bytes([n & 0x7F, n >> 7]) + pack(program_image() if image is None else image))


def empty_program(n):
    return message(0x4C, bytes([n & 0x7F, n >> 7]))


identity = bytes([0xF0, 0x7E, 0x00, 0x06, 0x02, 0x42, 0x72, 0x01, 0x00, 0x00, 1, 0, 2, 0, 0xF7])
ack, refused = message(0x23), message(0x22)
empty_slot = message(0x49, b"\x07\x00")
filled_slot = message(0x49, b"\x07\x00\x00" + pack(unit_header()))
# Zeros between the markers: the MIDI channel the device reports stays 0.
globals_dump = message(0x51, pack(b"GLOB" + bytes(24) + b"GLED"))
current_program = message(0x40, pack(program_image()))
current_program_number = message(0x5D, b"\x05\x00")


def empty_unit(slot):
    return message(0x4A, bytes([0x07, slot, 0x00, 0x00]))


def run(transfer, answer, *replies):
    return bytes([transfer, answer]) + b"".join(replies)


seeds = {
    "slot_status": run(SLOT_STATUS, 0, filled_slot, *([empty_slot] * (SLOTS - 1))),
    "slot_status_too_long": run(SLOT_STATUS, 0, message(0x49, bytes(500))),
    "slot_status_foreign_channel": run(SLOT_STATUS, 0, message(0x49, b"\x07\x00", channel=2)),
    "unit_data_empty": run(UNIT_DATA, 0, *[empty_unit(s) for s in range(SLOTS)]),
    "unit_data_not_the_module": run(UNIT_DATA, 0, bytes([0xF0, 0x42, 0x30, 0x00, 0x01, 0x73, 0x4A, 0xF7])),
    "globals": run(GLOBALS, 0, globals_dump),
    "globals_wrong_length": run(GLOBALS, 0, globals_dump[:-3] + b"\xF7"),
    "all_programs": run(ALL_PROGRAMS, 0, program_dump(0), program_dump(1), *[empty_program(n) for n in range(2, PROGRAMS)]),
    "all_programs_out_of_order": run(ALL_PROGRAMS, 0, program_dump(3)),
    "selected_programs": run(SELECTED_PROGRAMS, 10, program_dump(10), program_dump(73)),
    "current_program": run(CURRENT_PROGRAM, 0, current_program),
    "current_program_broken_image": run(CURRENT_PROGRAM, 0, message(0x40, pack(bytes(504)))),
    "receive_all_status": run(RECEIVE_ALL, 1, identity, *([empty_slot] * SLOTS), globals_dump,
                              *[empty_program(n) for n in range(PROGRAMS)], current_program_number, current_program),
    "identity": run(IDENTITY, 0, identity),
    "identity_of_another_device": run(IDENTITY, 0, identity[:6] + b"\x73" + identity[7:]),
    "write_globals": run(WRITE_GLOBALS, 0, ack),
    "write_globals_refused": run(WRITE_GLOBALS, 0, refused),
    "write_current_program": run(WRITE_CURRENT_PROGRAM, 0, ack),
    "write_selected_programs": run(WRITE_SELECTED_PROGRAMS, 4, ack, ack),
    "send_all": run(SEND_ALL, 0, identity, ack, ack),
    "notices": run(IDENTITY, 0, message(0x7E, b"\x00"), message(0x5C, b"\x07\x00\x00"), identity),
    "live_parameters": run(IDENTITY, 0, bytes([0xB0, 0x10, 0x40, 0xB0, 0x63, 0x01, 0xB0, 0x62, 0x02, 0xB0, 0x06, 0x03])),
}
os.makedirs(os.path.join(here, "replies"), exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(here, "replies", name), "wb") as f:
        f.write(data)
