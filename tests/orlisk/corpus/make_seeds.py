#!/usr/bin/env python3
"""Writes the seeds of the Orlisk fuzz targets: replies (handler byte, state
byte, the reply) and files (a reader byte, then documents and single items,
good and broken). The messages and files are made here, independently of
the editor's code."""
import hashlib
import io
import os
import random
import zipfile

here = os.path.dirname(os.path.abspath(__file__))
random.seed(7)
frame = bytes([0xF0, 0x42, 0x30, 0x00, 0x01, 0x60])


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


def dump(code, param, size):
    data = bytes(random.randrange(256) for _ in range(size))
    return frame + bytes([code]) + (bytes([param]) if param is not None else b'') + pack(data) + b'\xF7'


def status(code):
    return frame + bytes([code, 0xF7])


# (handler, state byte, reply, name); handlers in the order of the fuzz target.
replies = [
    (0, 0x00, dump(0x4D, 0, 512), "project_dump"),
    (0, 0x05, status(0x30), "project_empty"),
    (0, 0x05, status(0x24), "project_refused"),
    (1, 0x00, dump(0x48, 0, 3104), "melody_dump"),
    (1, 0x10, status(0x26), "melody_absent"),
    (2, 0x00, dump(0x49, 0, 6176), "rhythm_dump"),
    (3, 0x01, status(0x23), "finalize_receive"),
    (4, 0x80, status(0x23), "write_project_deleted"),
    (4, 0x00, status(0x23), "write_project_dump"),
    (5, 0x00, status(0x23), "write_melody"),
    (6, 0x00, status(0x30), "write_rhythm_refused"),
    (7, 0x03, status(0x23), "finalize_write"),
    (8, 0x03, dump(0x45, 3, 2048), "control_dump"),
    (9, 0x01, status(0x23), "write_control"),
    (10, 0x02, dump(0x47, 2, 36), "scale_dump"),
    (10, 0x02, status(0x30), "scale_empty"),
    (11, 0x01, status(0x23), "write_scale"),
    (12, 0x00, dump(0x50, None, 512), "global_dump"),
    (13, 0x00, status(0x23), "write_global"),
    (12, 0x00, dump(0x50, None, 512)[:-2] + b'\xF7', "global_short"),
    (8, 0x00, bytes([0xF0, 0x7E, 0x00, 0x06, 0x02, 0x42, 0x60, 0x01, 0xF7]), "foreign_reply"),
    (0, 0x00, bytes([0xF0, 0x42, 0xF7]), "tiny_reply"),
]
for handler, state, message, name in replies:
    with open(os.path.join(here, "orlisk_replies", "seed-" + name), "wb") as f:
        f.write(bytes([handler, state]) + message)


def header(title, payload, zeros=1):
    text = title.encode() + b' ' * (32 - len(title) - zeros) + b'\0' * zeros
    return text + bytes([1, 0, 0xFF, 0xFF]) + b'\0' * 4 + hashlib.sha256(payload).digest() + b'\xFF' * 184


def document(entries):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data in entries:
            info = zipfile.ZipInfo(name, (2013, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, data, compresslevel=5)
    payload = buffer.getvalue()
    return header("ORLK ALL", payload) + payload


# The reader byte of a file seed: document, project, scale or control mapping,
# plus 4 to have the fuzzer make the digest right.
READER = {"all": 0, "project": 1, "scale": 2, "control": 3}
FIX_DIGEST = 4


def write(name, data, fix_digest=False):
    reader = READER[name.split("-")[0]] | (FIX_DIGEST if fix_digest else 0)
    with open(os.path.join(here, "orlisk_files", "seed-" + name), "wb") as f:
        f.write(bytes([reader]) + data)


areas = [("projects", bytes(15896832)), ("scales", bytes(216)),
         ("controls", bytes(random.randrange(256) for _ in range(24640))), ("global", bytes(519))]
write("all-valid", document(areas))
write("all-three-entries", document(areas[:3]))
short = list(areas)
short[1] = ("scales", bytes(215))
write("all-short-entry", document(short))
write("all-header-only", header("ORLK ALL", b""))
damaged_document = bytearray(document(areas))
damaged_document[40] ^= 0x5A
write("all-digest-made-right", bytes(damaged_document), fix_digest=True)
for name, title, size, zeros in [("project", "ORLK Project File", 248388, 2), ("scale", "ORLK Scale File", 36, 1),
                                 ("control", "ORLK Control Mapping File", 1540, 1)]:
    payload = bytes(random.randrange(256) for _ in range(size))
    write(name + "-valid", header(title, payload, zeros) + payload)
    write(name + "-truncated", (header(title, payload, zeros) + payload)[:-1])
    damaged = bytearray(header(title, payload, zeros) + payload)
    damaged[40] ^= 0x5A
    write(name + "-digest-damaged", bytes(damaged))
    write(name + "-digest-made-right", bytes(damaged), fix_digest=True)
