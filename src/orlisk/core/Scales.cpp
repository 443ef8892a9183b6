/*
 * Edits the six user scales held in the data container, always through undoable actions. Helpers
 * turn each request into actions: templates, resets, clear and rename. Each action writes bytes of
 * a scale record, then redraws the scale page. performTemplate, renameScale and applyScaleTemplate
 * add to whatever transaction is open. clearScale, resetAllScales and resetCurrentScale open a new
 * transaction first, so each is one undo step. The template table is a static array built once, on
 * first use.
 */
#include "orlisk/core/Scales.h"

#include "orlisk/core/ApplicationHost.h"
#include "orlisk/core/ApplicationServices.h"
#include "orlisk/core/DataContainer.h"
#include "orlisk/core/MainView.h"

#include <cstring>
#include <initializer_list>
#include <iostream>

namespace tessary_editor::orlisk::scale
{
namespace
{
// Every template has offset 0 on all twelve degrees.
ScalePreset preset(int id, const char* name, std::initializer_list<int> enabled)
{
    // The degree bytes start all zero, so an unlisted degree is disabled and every offset is 0.
    // Example: Major sets bytes 0, 4, 8, 10, 14, 18 and 22.
    ScalePreset p{id, name, {}};
    for (int degree : enabled)
        p.degrees[(std::size_t) (2 * degree)] = 1;
    return p;
}

ScaleRecord& scaleRecord(int n)
{
    // Clamping maps any out-of-range n to scale 0 or 5 instead of indexing past the array.
    return data::Container::getInstance()->userScales[(std::size_t) juce::jlimit(0, 5, n)];
}

// Lower-case letters pass this check because renameScale upper-cases the text before storing it.
constexpr const char* allowedCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz %*+-./";

void performTemplate(int n, int t)
{
    // An out-of-range template index is clamped, so t = 40 applies template 28.
    const auto& p = scalePresets()[(std::size_t) juce::jlimit(0, 28, t)];
    auto& record = scaleRecord(n);
    for (int d = 0; d < ScaleRecord::degrees; ++d)
    {
        // Both actions are performed for each degree, even when the value is unchanged. A template
        // therefore always adds two actions per degree. The old values are read from the record
        // before that degree's actions run.
        undoManager().perform(new ScaleEnableChangeAction(n, d, record.enable(d) != 0,
                                                          p.degrees[(std::size_t) (2 * d)] != 0));
        // The offset goes through int8_t so a stored byte such as 0xFF becomes -1.
        // ScaleValueChangeAction turns it back into the same byte.
        undoManager().perform(new ScaleValueChangeAction(n, d, (std::int8_t) record.offset(d),
                                                         (std::int8_t) p.degrees[(std::size_t) (2 * d + 1)]));
    }
}
} // namespace

const std::array<ScalePreset, 29>& scalePresets()
{
    // The entries are in id order, so a template index is also its position in the array.
    static const std::array<ScalePreset, 29> presets{{
        preset(0, "Chromatic", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
        preset(1, "Major", {0, 2, 4, 5, 7, 9, 11}),
        preset(2, "Minor", {0, 2, 3, 5, 7, 8, 10}),
        preset(3, "Harmonic Minor", {0, 2, 3, 5, 7, 8, 11}),
        preset(4, "Melodic Minor", {0, 2, 3, 5, 7, 9, 11}),
        preset(5, "Dorian", {0, 2, 3, 5, 7, 9, 10}),
        preset(6, "Phrygian", {0, 1, 3, 5, 7, 8, 10}),
        preset(7, "Lydian", {0, 2, 4, 6, 7, 9, 11}),
        preset(8, "Mixolydian", {0, 2, 4, 5, 7, 9, 10}),
        preset(9, "Locrian", {0, 1, 3, 5, 6, 8, 10}),
        preset(10, "Major Pentatonic", {0, 2, 4, 7, 9}),
        preset(11, "Minor Pentatonic", {0, 3, 5, 7, 10}),
        preset(12, "Hirajoshi 1", {0, 1, 5, 7, 8}),
        preset(13, "Hirajoshi 2", {0, 2, 3, 7, 8}),
        preset(14, "Iwato", {0, 1, 5, 6, 10}),
        preset(15, "In Sen", {0, 1, 5, 7, 10}),
        preset(16, "Yo", {0, 2, 5, 7, 9}),
        preset(17, "Augmented", {0, 3, 4, 7, 8, 11}),
        preset(18, "Diminished", {0, 2, 3, 5, 6, 8, 9, 11}),
        preset(19, "Arabic", {0, 2, 4, 5, 6, 8, 10}),
        preset(20, "Balinese", {0, 1, 3, 7, 8}),
        preset(21, "Byzantine", {0, 1, 4, 5, 7, 8, 11}),
        preset(22, "Chinese", {0, 4, 6, 7, 11}),
        preset(23, "Egyptian", {0, 2, 5, 7, 10}),
        preset(24, "Exotic 1", {0, 1, 3, 6, 7, 8, 11}),
        preset(25, "Exotic 2", {0, 2, 4, 6, 8, 10}),
        preset(26, "Hindu", {0, 2, 4, 5, 7, 8, 10}),
        preset(27, "Oriental", {0, 1, 4, 5, 6, 9, 10}),
        preset(28, "Romanian", {0, 2, 3, 6, 7, 9, 10}),
    }};
    return presets;
}

juce::String getScaleName(const ScaleRecord& record)
{
    juce::String name;
    // The name ends at the first zero byte, or after nameSize bytes when none of them is zero.
    // Each byte becomes one character with that code.
    for (std::size_t i = 0; i < ScaleRecord::nameSize && record.bytes[i] != 0; ++i)
        name += juce::String::charToString((juce::juce_wchar) record.bytes[i]);
    return name;
}

void refreshScaleView()
{
    // With no host or no main component yet, nothing is redrawn.
    if (auto* host = ApplicationHost::getInstance(); host != nullptr && host->mainComponent != nullptr)
    {
        host->mainComponent->refreshScalePage();
        host->mainComponent->postTitleRefresh();
    }
}

void renameScale(int n, const juce::String& text)
{
    if (!text.containsOnly(allowedCharacters))
    {
        // A rejected name adds no action. The page is redrawn from the unchanged record.
        refreshScaleView();
        return;
    }
    const auto oldName = getScaleName(scaleRecord(n));
    std::cout << oldName << std::endl;
    // The stored name is upper case and at most 12 characters. For example, "init" becomes "INIT".
    undoManager().perform(new ScaleRenameAction(n, oldName, text.toUpperCase().substring(0, 12)));
}

void resetScale(int n)
{
    // Template 0 is Chromatic: every degree enabled, with offset 0.
    performTemplate(n, 0);
}

void applyScaleTemplate(int t)
{
    performTemplate(ApplicationHost::getInstance()->selectedScale, t);
}

void clearScale()
{
    beginNewTransaction();
    undoManager().perform(new ScaleClearAction(ApplicationHost::getInstance()->selectedScale));
}

void resetAllScales()
{
    beginNewTransaction();
    // All scales, their degree actions and their renames go into this single transaction, so one
    // undo reverts the whole reset.
    for (int n = 0; n < data::Container::scaleCount; ++n)
    {
        resetScale(n);
        renameScale(n, "INIT");
    }
}

void resetCurrentScale()
{
    beginNewTransaction();
    applyScaleTemplate(0);
    renameScale(ApplicationHost::getInstance()->selectedScale, "INIT");
}

// The whole record is copied when the action is built, before perform clears it, so undo can
// restore the name and all degrees exactly.
ScaleClearAction::ScaleClearAction(int n) : scale(n), saved(scaleRecord(n)) {}

bool ScaleClearAction::perform()
{
    // Clears the name bytes as well as the degree bytes.
    scaleRecord(scale).bytes.fill(0);
    refreshScaleView();
    return true;
}

bool ScaleClearAction::undo()
{
    scaleRecord(scale) = saved;
    refreshScaleView();
    return true;
}

ScaleRenameAction::ScaleRenameAction(int n, const juce::String& before, const juce::String& after)
    : scale(n), oldName(before.substring(0, 12)), newName(after.substring(0, 12))
{
}

void ScaleRenameAction::write(const juce::String& name)
{
    auto& record = scaleRecord(scale);
    // Zeroing the name area first means a shorter name leaves no old characters behind. The zero
    // that follows it ends the name for getScaleName.
    std::memset(record.bytes.data(), 0, ScaleRecord::nameSize);
    for (int i = 0; i < name.length() && i < (int) ScaleRecord::nameSize; ++i)
        record.bytes[(std::size_t) i] = (Byte) name[i];
    refreshScaleView();
}

bool ScaleRenameAction::perform()
{
    write(newName);
    return true;
}

bool ScaleRenameAction::undo()
{
    write(oldName);
    return true;
}

ScaleDegreeAction::ScaleDegreeAction(int n, int d, int f, Byte oldByte, Byte newByte)
    : scale(n), degree(d), field(f), before(oldByte), after(newByte)
{
}

void ScaleDegreeAction::write(Byte value)
{
    auto& record = scaleRecord(scale);
    (field == 0 ? record.enable(degree) : record.offset(degree)) = value;
    refreshScaleView();
}

bool ScaleDegreeAction::perform()
{
    write(after);
    return true;
}

bool ScaleDegreeAction::undo()
{
    write(before);
    return true;
}
} // namespace tessary_editor::orlisk::scale
