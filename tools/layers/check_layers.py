#!/usr/bin/env python3
"""Fails when a source under src/ includes a header of a layer it may not use.

Layers, bottom first; each may include its own headers and those of the
layers it lists:

    base                 (nothing)
    platform             base
    units                (nothing: it stands alone)
    midi                 base, platform
    framework            base, platform, midi
    editor               base, platform, midi, framework
    models/controller    base, platform, midi, framework, editor (the controller layer)
    models/<family>      the same and models/controller   (family: keyboard, padkeyboard)
    models/<model>       the same and the families; never another model
    models               the same and every model (the list of controller models)
    <module>/core        base, platform, midi, units   (module: rusvel, quarro, orlisk)
    <module>/gui         the same, its own core and editor
    gui                  base, platform, midi, framework, editor (the window code:
                         it reaches the application only through WindowContext)
    app                  everything: the top

midi, framework and units hold no window code: they include none of JUCE's
window modules (juce_gui_basics, juce_gui_extra).
"""
import os
import re
import sys

LOWER = {
    "base": set(),
    "platform": {"base"},
    "units": set(),
    "midi": {"base", "platform"},
    "framework": {"base", "platform", "midi"},
    "editor": {"base", "platform", "midi", "framework"},
}
# What the window code (gui) may include: no model, module or host.
GUI_USES = {"base", "platform", "midi", "framework", "editor"}
MODULES = ("rusvel", "quarro", "orlisk")
# The controller layer, and the libraries of what only a family of its models shares.
CONTROLLER_LAYER = "models/controller"
FAMILIES = ("models/keyboard", "models/padkeyboard")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
WINDOWLESS = ("midi", "framework", "units")
WINDOW_MODULES = ("juce_gui_basics", "juce_gui_extra")
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s+<([^>]+)>', re.M)


def area_of(path):
    """The area of a path relative to src/: 'midi', 'models/dovra', 'rusvel/core'..."""
    parts = path.split("/")
    if parts[0] in ("models",) + MODULES and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return parts[0]


def allowed(source_area, target_area):
    if source_area == target_area:
        return True
    if source_area in LOWER:
        return target_area in LOWER[source_area]
    below_models = set(LOWER) - {"units"}
    if source_area == CONTROLLER_LAYER:
        return target_area in below_models
    if source_area in FAMILIES:
        return target_area in below_models or target_area == CONTROLLER_LAYER
    if source_area.startswith("models/"):
        return target_area in below_models or target_area == CONTROLLER_LAYER or target_area in FAMILIES
    if source_area == "models":
        return target_area in below_models or target_area.startswith("models/")
    for module in MODULES:
        if source_area == module + "/core":
            return target_area in {"base", "platform", "midi", "units"}
        if source_area == module + "/gui":
            return target_area in {"base", "platform", "midi", "units", "editor", module + "/core"}
    if source_area == "gui":
        return target_area in GUI_USES
    return source_area == "app"


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
    root = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else root)
    known = set()
    for entry in os.listdir(root):
        if os.path.isdir(os.path.join(root, entry)):
            known.add(entry)
    faults = []
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
            source = area_of(path)
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                text = f.read()
            for match in INCLUDE.finditer(text):
                header = match.group(1)
                if header.split("/")[0] not in known:
                    continue  # generated or third-party headers
                target = area_of(header)
                if not allowed(source, target):
                    line = text.count("\n", 0, match.start()) + 1
                    faults.append(f"src/{path}:{line}: {source} may not include {header} ({target})")
            if source in WINDOWLESS:
                for match in SYSTEM_INCLUDE.finditer(text):
                    header = match.group(1)
                    if header.split("/")[0] in WINDOW_MODULES:
                        line = text.count("\n", 0, match.start()) + 1
                        faults.append(f"src/{path}:{line}: {source} may not include {header} (window code)")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the layering", file=sys.stderr)
        return 1
    print("layering: every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
