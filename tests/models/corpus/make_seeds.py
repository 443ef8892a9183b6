#!/usr/bin/env python3
"""Writes the seeds of the controller models' fuzz targets: the Pelvoy's
replies, good and broken; transfers of several models (a command and the
replies its device sends); settings files of every model and kind. Made
here, independently of the editor's code."""
import os
import random
import struct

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


# The models of the controller fuzz targets, in their order: (name, family id,
# scenes, scene size, global size, scene chunk id, set chunk id, global chunk id).
MODELS = [
    ("mivoss", 0x138, 1, 256, 0, "MIVOSSnD", "MIVOSSnS", ""),
    ("nembra", 0x139, 1, 256, 0, "NEMBRSnD", "NEMBRSnS", ""),
    ("elvint", 0x111, 1, 64, 0, "ELVIScnD", "ELVIScnS", ""),
    ("hestra", 0x10B, 1, 256, 0, "HESTScnD", "HESTScnS", ""),
    ("dovra", 0x10A, 1, 256, 0, "DOVRScnD", "DOVRScnS", ""),
    ("ambrel", 0x102, 1, 256, 0, "AMBRScnD", "AMBRScnS", ""),
    ("bostin", 0x103, 4, 240, 64, "BOSTScnD", "BOSTScnS", "BOSTGlbD"),
    ("fasko", 0x112, 4, 97, 47, "FASKScnD", "FASKScnS", "FASKGlbD"),
    ("kavrin", 0x136, 8, 240, 128, "KAVRScnD", "KAVRScnS", "KAVRGlbD"),
    ("lomadi", 0x137, 5, 560, 128, "LOMAScnD", "LOMAScnS", "LOMAGlbD"),
    ("pelvoy", 0x169, 16, 500, 3667, "PELVScnD", "PELVScnS", "PELVGlbD"),
    ("ivrane", 0x11C, 16, 640, 88, "IVRAScnD", "IVRAScnS", "IVRAGlbD"),
    ("jelbor", 0x127, 16, 640, 104, "IVRAScnD", "IVRAScnS", "IVRAGlbD"),
    ("galden", 0x113, 1, 339, 0, "GALDScnD", "GALDScnS", ""),
    ("cadrel", 0x104, 4, 256, 0, "CADRScnD", "CADRScnS", ""),
]
POSITION = {m[0]: i for i, m in enumerate(MODELS)}
RECEIVE_SCENE, RECEIVE_SET, RECEIVE_GLOBAL, WRITE_SCENE, WRITE_SET, WRITE_GLOBAL = range(6)


def write_seed(folder, name, data):
    path = os.path.join(os.path.dirname(here), folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name), "wb") as f:
        f.write(data)


def model_field(family):
    return bytes([0x00, (family >> 8) & 0x7F, family & 0x7F])


def identity_of(family, channel=0):
    return bytes([0xF0, 0x7E, channel, 0x06, 0x02, 0x42, family & 0xFF, family >> 8, 0, 0, 1, 0, 2, 0, 0xF7])


def first_gen(family, group, body):
    return bytes([0xF0, 0x42, 0x40]) + model_field(family) + bytes([0, group]) + body + b"\xF7"


def first_gen_dump(family, function, data):
    packed = pack(data)
    n = len(packed) + 1
    if len(data) > 126 or n >= 0x7F:
        return first_gen(family, 0x7F, bytes([0x7F, 0x02, (n >> 7) & 0x7F, n & 0x7F, function]) + packed)
    return first_gen(family, 0x7F, bytes([n, function]) + packed)


def second_gen(family, body, member=None):
    head = bytes([0xF0, 0x42, 0x40]) + model_field(family) + (bytes([member]) if member is not None else b"")
    n = len(body)
    return head + bytes([n & 0x7F, (n >> 7) & 0x7F, (n >> 14) & 0x7F]) + body + b"\xF7"


class Replies:
    """The replies of one model's device in its protocol."""

    def __init__(self, name):
        self.name, self.family, self.scenes, self.scene_size, self.global_size = MODELS[POSITION[name]][:5]
        self.second = name in ("kavrin", "lomadi", "pelvoy")
        self.member = 1 if name == "pelvoy" else None

    def status(self, code, value=None):
        if self.second:
            return second_gen(self.family, bytes([code] + ([value] if value is not None else [])), self.member)
        return first_gen(self.family, 0x5F, bytes([code] + ([value] if value is not None else [])))

    def dump(self, function, size):
        data = bytes(random.randrange(256) for _ in range(size))
        if self.second:
            return second_gen(self.family, bytes([function]) + pack(data), self.member)
        return first_gen_dump(self.family, function, data)

    def identity(self):
        return identity_of(self.family)


def transfer(name, command, scene, steps):
    """steps: (phase, message); phases of a command inside the mode check carry bit 2."""
    head = bytes([POSITION[name] + 15 * command, scene])
    return head + b"".join(bytes([phase]) + message for phase, message in steps)


IDENTITY, ACK, FINAL, INNER = 1, 2, 3, 4
ambrel, bostin, fasko, kavrin = Replies("ambrel"), Replies("bostin"), Replies("fasko"), Replies("kavrin")
lomadi, pelvoy, ivrane, galden = Replies("lomadi"), Replies("pelvoy"), Replies("ivrane"), Replies("galden")
transfers = {
    "ambrel_receive_scene": transfer("ambrel", RECEIVE_SCENE, 0, [
        (IDENTITY, ambrel.identity()), (FINAL, ambrel.dump(0x40, 256))]),
    "ambrel_receive_scene_short_dump": transfer("ambrel", RECEIVE_SCENE, 0, [
        (IDENTITY, ambrel.identity()), (FINAL, ambrel.dump(0x40, 255))]),
    "ambrel_write_scene": transfer("ambrel", WRITE_SCENE, 0, [
        (IDENTITY, ambrel.identity()), (ACK, ambrel.status(0x23)), (IDENTITY, ambrel.identity()),
        (FINAL, ambrel.status(0x21))]),
    "ambrel_write_refused": transfer("ambrel", WRITE_SCENE, 0, [
        (IDENTITY, ambrel.identity()), (ACK, ambrel.status(0x24)), (FINAL, ambrel.status(0x22))]),
    "ambrel_other_device": transfer("ambrel", RECEIVE_SCENE, 0, [(IDENTITY, kavrin.identity())]),
    "bostin_receive_set": transfer("bostin", RECEIVE_SET, 0, [
        (IDENTITY, bostin.identity()), (ACK, bostin.status(0x23)), (IDENTITY, bostin.identity()),
        (FINAL, bostin.dump(0x40, 240))]),
    "bostin_receive_global": transfer("bostin", RECEIVE_GLOBAL, 0, [
        (IDENTITY, bostin.identity()), (ACK, bostin.dump(0x51, 64))]),
    "bostin_write_set": transfer("bostin", WRITE_SET, 0, [
        (IDENTITY, bostin.identity()), (ACK, bostin.status(0x23)), (FINAL, bostin.status(0x21))]),
    "fasko_receive_scene_mode_checked": transfer("fasko", RECEIVE_SCENE, 2, [
        (0, fasko.identity()), (1, fasko.status(0x42, 0)), (INNER | IDENTITY, fasko.identity()),
        (INNER | ACK, fasko.status(0x23)), (INNER | IDENTITY, fasko.identity()),
        (INNER | FINAL, fasko.dump(0x40, 97))]),
    "fasko_wrong_mode": transfer("fasko", WRITE_GLOBAL, 0, [(0, fasko.identity()), (1, fasko.status(0x42, 1))]),
    "kavrin_receive_global": transfer("kavrin", RECEIVE_GLOBAL, 0, [
        (0, kavrin.identity()), (1, kavrin.status(0x42, 0)), (INNER | IDENTITY, kavrin.identity()),
        (INNER | ACK, kavrin.dump(0x51, 128))]),
    "kavrin_write_scene": transfer("kavrin", WRITE_SCENE, 3, [
        (0, kavrin.identity()), (1, kavrin.status(0x42, 0)), (INNER | IDENTITY, kavrin.identity()),
        (INNER | ACK, kavrin.status(0x23)), (INNER | FINAL, kavrin.status(0x21)), (INNER | FINAL, kavrin.status(0x26))]),
    "lomadi_write_set": transfer("lomadi", WRITE_SET, 0, [
        (0, lomadi.identity()), (1, lomadi.status(0x42, 0)), (INNER | IDENTITY, lomadi.identity()),
        (INNER | ACK, lomadi.status(0x23)), (INNER | FINAL, lomadi.status(0x22))]),
    "pelvoy_receive_scene": transfer("pelvoy", RECEIVE_SCENE, 5, [
        (0, pelvoy.identity()), (1, pelvoy.status(0x42, 0)), (INNER | IDENTITY, pelvoy.identity()),
        (INNER | ACK, pelvoy.status(0x23)), (INNER | IDENTITY, pelvoy.identity()),
        (INNER | FINAL, pelvoy.dump(0x40, 500))]),
    "pelvoy_receive_global": transfer("pelvoy", RECEIVE_GLOBAL, 0, [
        (0, pelvoy.identity()), (1, pelvoy.status(0x42, 0)), (INNER | IDENTITY, pelvoy.identity()),
        (INNER | ACK, pelvoy.dump(0x51, 3667))]),
    "pelvoy_write_global": transfer("pelvoy", WRITE_GLOBAL, 0, [
        (0, pelvoy.identity()), (1, pelvoy.status(0x42, 0)), (INNER | IDENTITY, pelvoy.identity()),
        (INNER | ACK, pelvoy.status(0x23)), (INNER | IDENTITY, pelvoy.identity()),
        (INNER | FINAL, pelvoy.status(0x21))]),
    "ivrane_receive_set": transfer("ivrane", RECEIVE_SET, 0, [
        (0, ivrane.identity()), (1, ivrane.status(0x42, 0)), (INNER | IDENTITY, ivrane.identity()),
        (INNER | ACK, ivrane.status(0x23)), (INNER | FINAL, ivrane.dump(0x40, 640))]),
    "galden_receive_scene_nak": transfer("galden", RECEIVE_SCENE, 0, [
        (0, galden.identity()), (1, galden.status(0x42, 0)), (INNER | IDENTITY, galden.identity()),
        (INNER | FINAL, galden.status(0x24))]),
    "cadrel_has_no_global": transfer("cadrel", RECEIVE_GLOBAL, 0, []),
}
for name, data in transfers.items():
    write_seed("controller_transfers", name, data)


def chunk_header(chunk_id, payload, count, item):
    return chunk_id.encode().ljust(8, b"\0") + struct.pack("<hihhhiii", 32, payload, 0, 0, -1, count, item, -1)


def image(size):
    return bytes(random.randrange(256) for _ in range(size))


def scene_chunk(model, data=None):
    size = model[3]
    return chunk_header(model[5], size, 1, size) + (image(size) if data is None else data)


def set_file(model, count=None):
    count = model[2] if count is None else count
    size = model[3]
    padded = size + (16 - size % 16) % 16
    scenes = b"".join(scene_chunk(model) for _ in range(count))
    return chunk_header(model[6], count * (padded + 32), count, size) + scenes


def global_file(model):
    size = model[4]
    return chunk_header(model[7], size, 1, size) + image(size) + b"\xFF" * ((16 - size % 16) % 16)


def file_seed(name, kind, data):
    return bytes([POSITION[name] + 15 * kind]) + data


SCENE, SET, GLOBAL = range(3)
files = {}
for m in MODELS:
    files[m[0] + "_set"] = file_seed(m[0], SET, set_file(m))
    if m[4]:
        files[m[0] + "_global"] = file_seed(m[0], GLOBAL, global_file(m))
    if m[2] > 1:
        files[m[0] + "_scene"] = file_seed(m[0], SCENE, scene_chunk(m))
pelvoy_model, ambrel_model = MODELS[POSITION["pelvoy"]], MODELS[POSITION["ambrel"]]
files.update({
    "pelvoy_set_short_of_scenes": file_seed("pelvoy", SET, set_file(pelvoy_model, 3)),
    "pelvoy_set_cut": file_seed("pelvoy", SET, set_file(pelvoy_model)[:-100]),
    "pelvoy_scene_wrong_size": file_seed("pelvoy", SCENE, chunk_header("PELVScnD", 499, 1, 499) + image(499)),
    "pelvoy_scene_of_other_model": file_seed("pelvoy", SCENE, scene_chunk(MODELS[POSITION["kavrin"]])),
    "ambrel_header_only": file_seed("ambrel", SET, chunk_header("AMBRScnS", 0, 1, 256)),
    "ambrel_bad_header_size": file_seed("ambrel", SET, set_file(ambrel_model)[:8] + b"\x10\x00" + set_file(ambrel_model)[10:]),
    "ambrel_scene_file_refused": file_seed("ambrel", SCENE, scene_chunk(ambrel_model)),
    "cadrel_negative_count": file_seed("cadrel", SET, chunk_header("CADRScnS", 0, -1, 256)
                                       + b"".join(scene_chunk(MODELS[POSITION["cadrel"]]) for _ in range(4))),
})
for name, data in files.items():
    write_seed("settings_files", name, data)
