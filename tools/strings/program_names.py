#!/usr/bin/env python3
"""Writes the Jelbor's program names into IvraneParameterStrings.xml.

The Jelbor reads its 512 preset names from the Ivrane's parameter-string
table: a "Category" list, one list per category (its name without the
slashes) and "ProgramName", all category lists one after another. The names
are our own: each category pairs a few descriptive words with a few sound
words, in a fixed order, so the output never changes between runs.

Usage: program_names.py [path to IvraneParameterStrings.xml]
"""

import itertools
import os
import sys
from xml.sax.saxutils import quoteattr

MAX_NAME = 13

# (category text, programs, descriptive words, sound words)
CATEGORIES = [
    ("PIANO/EP", 38,
     ["Warm", "Bright", "Soft", "Hall", "Dusty", "Tine", "Felt", "Chime"],
     ["Grand", "Upright", "EP", "Keys", "Tines"]),
    ("KEYBOARDS", 41,
     ["Reed", "Perc", "Drawbar", "Chapel", "Bar", "Clavi", "Toy", "Music"],
     ["Organ", "Clav", "Harp", "Box", "Bells", "Celeste"]),
    ("STR/CHOR", 43,
     ["Lush", "Slow", "Tight", "Dark", "Airy", "Solo", "Pizz", "Vox"],
     ["Strings", "Choir", "Ensemble", "Aahs", "Cellos", "Pad"]),
    ("BRS/WIND", 58,
     ["Big", "Mellow", "Stab", "Muted", "Soft", "Brass", "Reed", "Wood", "Breath", "Bold"],
     ["Horns", "Trumpet", "Section", "Flute", "Sax", "Oboe", "Whistle"]),
    ("GTR/PLUCKED", 41,
     ["Nylon", "Steel", "Clean", "Crunch", "Muted", "Twelve", "Koto", "Jangle"],
     ["Guitar", "Pluck", "Strum", "Harp", "Lute", "Picks"]),
    ("BASS", 39,
     ["Finger", "Pick", "Fretless", "Upright", "Sub", "Rubber", "Acid", "Mono"],
     ["Bass", "Low", "Bottom", "Thump", "Growl", "Tone"]),
    ("SYNTH", 138,
     ["Glass", "Neon", "Fuzzy", "Hollow", "Silk", "Bitter", "Cosmic", "Wobble",
      "Saw", "Square", "Pulse", "Drift"],
     ["Lead", "Pad", "Sweep", "Arp", "Brass", "Bell", "Pluck", "Wave",
      "Drone", "Stab", "Keys", "Poly"]),
    ("DRS/HIT/SE", 114,
     ["Room", "Dry", "Tape", "Lofi", "Steel", "Stone", "Wood", "Metal",
      "Dusty", "Punch", "Noise"],
     ["Kit", "Hit", "Perc", "Riser", "Boom", "Zap", "Snap", "Crash",
      "Clap", "Drop", "Loop"]),
]

BEGIN = "  <!-- Jelbor programs: written by tools/strings/program_names.py -->"
END = "  <!-- end of Jelbor programs -->"


def names_of(count, describers, sounds):
    names = []
    for sound, describer in itertools.product(sounds, describers):
        name = f"{describer} {sound}"
        if len(name) <= MAX_NAME and name not in names:
            names.append(name)
        if len(names) == count:
            return names
    raise SystemExit(f"only {len(names)} names for {count} programs")


def list_element(tag, items):
    lines = [f"  <{tag}>"]
    lines += [f"    <Item_{i} Text={quoteattr(text)}/>" for i, text in enumerate(items)]
    lines.append(f"  </{tag}>")
    return lines


def section():
    lines = [BEGIN]
    lines += list_element("Category", [c[0] for c in CATEGORIES])
    every = []
    for text, count, describers, sounds in CATEGORIES:
        names = names_of(count, describers, sounds)
        lines += list_element(text.replace("/", ""), names)
        every += names
    assert len(every) == 512
    lines += list_element("ProgramName", every)
    lines.append(END)
    return lines


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "..", "resources", "strings", "IvraneParameterStrings.xml")
    path = sys.argv[1] if len(sys.argv) > 1 else default
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    if BEGIN in lines:
        start, end = lines.index(BEGIN), lines.index(END)
        del lines[start:end + 1]
    close = lines.index("</Strings>")
    lines[close:close] = section()
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
