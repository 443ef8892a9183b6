#!/usr/bin/env python3
"""Simulated devices for the real editor binary.

Joins the editor's virtual MIDI service through its socket (TESSARY_MIDI_SOCKET)
and answers the device-search and universal identity requests for each device
given on the command line, so the editor's boot scan finds them.

usage: device_simulator.py <socket path> <name>:<family id hex>[:major.minor] ...
Runs until the editor closes the connection or the simulator is terminated.
"""
import json
import os
import socket
import sys
import time


def seven_bit_pair(value):
    return [value & 0x7F, (value >> 8) & 0x7F]


class Device:
    def __init__(self, spec, index):
        parts = spec.split(":")
        self.name = parts[0]
        self.family = int(parts[1], 16)
        major, minor = (parts[2].split(".") if len(parts) > 2 else ("1", "0"))
        self.major, self.minor = int(major), int(minor)
        self.member = 1
        self.source = "s%d" % index
        self.destination = "d%d" % index

    def answer(self, data):
        if len(data) == 6 and data[:4] == [0xF0, 0x42, 0x50, 0x00] and data[5] == 0xF7:
            n = data[4]
            return ([0xF0, 0x42, 0x50, 0x01, 0x00, n] + seven_bit_pair(self.family) + seven_bit_pair(self.member)
                    + seven_bit_pair(self.minor) + seven_bit_pair(self.major) + [0xF7])
        if len(data) == 6 and data[:2] == [0xF0, 0x7E] and data[3:5] == [0x06, 0x01]:
            return ([0xF0, 0x7E, 0x00, 0x06, 0x02, 0x42] + seven_bit_pair(self.family) + seven_bit_pair(self.member)
                    + seven_bit_pair(self.minor) + seven_bit_pair(self.major) + [0xF7])
        return None


def connect(path, timeout):
    end = time.monotonic() + timeout
    while True:
        try:
            s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            s.connect(path)
            return s
        except OSError:
            s.close()
            if time.monotonic() > end:
                raise
            time.sleep(0.005)


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    devices = [Device(spec, i) for i, spec in enumerate(argv[2:])]
    s = connect(argv[1], 30.0)
    out = s.makefile("w", encoding="utf-8", newline="\n")
    for d in devices:
        out.write(json.dumps({"op": "source", "port": d.source, "device": d.name, "name": "MIDI OUT"}) + "\n")
        out.write(json.dumps({"op": "destination", "port": d.destination, "device": d.name, "name": "MIDI IN"}) + "\n")
    out.flush()
    sys.stderr.write("simulator: %d devices joined at %.3f\n" % (len(devices), time.time()))

    by_destination = {d.destination: d for d in devices}
    for line in s.makefile("r", encoding="utf-8"):
        frame = json.loads(line)
        if frame.get("op") != "receive":
            continue
        device = by_destination.get(frame.get("port"))
        if device is None:
            continue
        reply = device.answer(list(bytes.fromhex(frame.get("bytes", ""))))
        if reply is not None:
            out.write(json.dumps({"op": "send", "port": device.source, "bytes": bytes(reply).hex()}) + "\n")
            out.flush()
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except (BrokenPipeError, ConnectionResetError, KeyboardInterrupt):
        sys.exit(0)
