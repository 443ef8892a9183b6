/*
 * Puts one fuzz input through clipboard round trips and traps on any broken rule, so the fuzzer
 * records a crash. For the length of the call, an in-process desktop clipboard is installed. Input
 * that is valid UTF-8 is placed on the desktop clipboard as text from another program, on top of
 * an earlier controls copy of the app's own. Pasting it must not claim to be the app's own copy,
 * and whatever parses must stay within the block and pair limits. Finally the raw bytes are copied
 * as a scene and must paste back identical and flagged as the app's own copy.
 */
#include "framework/fuzz/ClipboardFuzzTargets.h"

#include "base/CZQBClipboard.h"
#include "base/Clipboard.h"
#include "base/ForeignXml.h"
#include "framework/ParameterBlockSet.h"
#include "support/XmlTreeDepth.h"

namespace tessary_editor::fuzz
{
namespace
{
// Installs the in-process clipboard as the platform instance for one run, and on exit clears it so
// no pointer to the destroyed member is left behind.
struct ClipboardInUse
{
    platform::InProcessClipboard desktop;
    ClipboardInUse() { platform::Clipboard::setInstance(&desktop); }
    ~ClipboardInUse() { platform::Clipboard::setInstance(nullptr); }
};
} // namespace

int runClipboardPasteInput(const uint8_t* data, size_t size)
{
    // Oversized input returns -1 before the clipboard is touched.
    if (size > ParameterBlockSet::maxClipboardBytes)
        return -1;
    ClipboardInUse desktop;
    CZQBClipboard clipboard;
    const juce::String controlsKind = "Fuzz - SceneParameter", sceneKind = "Fuzz - SceneData";
    const auto* text = reinterpret_cast<const char*>(data);

    int blocks = -1;
    // What the desktop clipboard hands over is text: the input when it is UTF-8.
    if (size > 0 && juce::CharPointer_UTF8::isValidString(text, (int) size))
    {
        const auto foreign = juce::String::fromUTF8(text, (int) size);
        // The app's own copy is made first, so the foreign text that replaces it tests whether the
        // paste notices the change.
        clipboard.copyText(controlsKind, juce::MemoryBlock("<ParameterBlockSet/>", 20));
        desktop.desktop.copyText(foreign);

        juce::MemoryBlock payload;
        bool ownCopy = true;
        // ownCopy starts true, so only a paste that reports the text as foreign passes.
        if (!clipboard.pasteText(controlsKind, payload, &ownCopy) || ownCopy)
            __builtin_trap();
        ParameterBlockSet set;
        if (set.readClipboardText(payload))
        {
            blocks = set.size();
            if (blocks > ParameterBlockSet::maxBlocks)
                __builtin_trap();
            for (const auto& block : set.getBlocks())
                if ((int) block.pairs.size() > ParameterBlockSet::maxPairs)
                    __builtin_trap();
        }

        // The check never counts shallower than the parser descends.
        if (const auto depth = foreign_xml::elementDepth(foreign); depth && *depth <= foreign_xml::maxDepth)
            if (const auto xml = juce::parseXML(foreign))
                if (tessary_test::xmlTreeDepth(*xml) > *depth)
                    __builtin_trap();
    }

    // The same bytes copied as a scene come back byte for byte through the
    // text published for them.
    const juce::MemoryBlock scene(data, size);
    clipboard.copyText(sceneKind, scene);
    juce::MemoryBlock pasted;
    // Starts false, so only pasteText can make it true.
    bool ownCopy = false;
    if (!clipboard.pasteText(sceneKind, pasted, &ownCopy) || !ownCopy || pasted != scene)
        __builtin_trap();
    return blocks;
}
} // namespace tessary_editor::fuzz

#if defined(TESSARY_FUZZ_TARGET_clipboard_paste)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// The block count is discarded because libFuzzer expects 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tessary_editor::fuzz::runClipboardPasteInput(data, size);
    return 0;
}
#endif
