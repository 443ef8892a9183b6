#!/usr/bin/env python3
"""Writes the seeds of the preferences-file fuzz target: files as the editor
writes them, in other encodings, and damaged. Made here, independently of
the editor's code."""
import os

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "preferences")
os.makedirs(here, exist_ok=True)

HEAD = '<?xml version="1.0" encoding="UTF-8"?>\r\n\r\n'


def preferences(values, histories=(), root="TessaryEditorPreferences"):
    body = "".join(f'  <{key} Value="{value}"/>\r\n' for key, value in values)
    items = "".join(f'    <Item Value="{item}"/>\r\n' for item in histories)
    return f"{HEAD}<{root}>\r\n{body}  <FileBrowserHistories>\r\n{items}  </FileBrowserHistories>\r\n</{root}>\r\n"


usual = [("EnableAutoReceive", "true"), ("WarningBeforeWriting", "false"), ("MidiPortManualSetting", "true"),
         ("MidiInPortName", "Ambrel - MIDI OUT"), ("MidiOutPortName", "Ambrel - MIDI IN"),
         ("LastBrowserContent", "0"), ("LastFileBrowserFolder", "/home/user/Scenes")]
seeds = {
    "as_written": preferences(usual, ["/home/user/Scenes", "/home/user/Sets"]).encode(),
    "defaults_only": preferences([]).encode(),
    "other_root": preferences(usual, root="Preferences").encode(),
    "entities_and_accents": preferences([("MidiInPortName", "P&amp;Q &lt;Port&gt; &#x4E00; caf\u00e9"),
                                         ("LastBrowserContent", "-7"), ("EnableAutoReceive", " yes")],
                                        ["&quot;quoted&quot;", ""]).encode(),
    "utf16_with_bom": b"\xff\xfe" + preferences(usual).replace('encoding="UTF-8"', 'encoding="UTF-16"')
    .encode("utf-16-le"),
    "utf8_with_bom": b"\xef\xbb\xbf" + preferences(usual).encode(),
    "duplicate_keys": preferences(usual + [("MidiInPortName", "second")]).encode(),
    "cut_short": preferences(usual).encode()[:150],
    "nested_elements": (HEAD + "<TessaryEditorPreferences>" + "<a>" * 40 + "</a>" * 40
                        + "</TessaryEditorPreferences>").encode(),
    "comments_and_cdata": (HEAD + "<!-- kept by hand --><TessaryEditorPreferences><![CDATA[x]]>"
                           '<MidiOutPortName Value="out"/></TessaryEditorPreferences>').encode(),
}
for name, data in seeds.items():
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)
