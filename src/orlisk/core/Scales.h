#pragma once

#include "orlisk/core/Records.h"

#include <juce_data_structures/juce_data_structures.h>

#include <array>

namespace tessary_editor::orlisk::scale
{
// One template: its id, name and (enable, offset) pairs laid out like bytes
// 12-35 of a scale record.
struct ScalePreset
{
    int id;
    const char* name;
    std::array<Byte, 24> degrees;
};

const std::array<ScalePreset, 29>& scalePresets();

// The scale's name: bytes 0-11 up to the first zero byte.
juce::String getScaleName(const ScaleRecord& record);

// Performs a rename of scale n (upper case, at most 12 characters) in the
// current transaction; refused without an action when the text holds a
// character outside the allowed set.
void renameScale(int n, const juce::String& text);
// 24 actions that make every degree of scale n enabled with offset 0.
void resetScale(int n);
// The same 24 actions on the selected scale with template t.
void applyScaleTemplate(int t);
// One undo step that clears the selected scale.
void clearScale();
// The Edit menu's resets, each one undo step.
void resetAllScales();
void resetCurrentScale();

// Refreshes the scale page and posts a title refresh.
void refreshScaleView();

class ScaleClearAction : public juce::UndoableAction
{
public:
    explicit ScaleClearAction(int scale);
    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }

private:
    int scale;
    ScaleRecord saved;
};

class ScaleRenameAction : public juce::UndoableAction
{
public:
    ScaleRenameAction(int scale, const juce::String& oldName, const juce::String& newName);
    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }

private:
    void write(const juce::String& name);

    int scale;
    juce::String oldName;
    juce::String newName;
};

// Sets one byte of a degree's (enable, offset) pair.
class ScaleDegreeAction : public juce::UndoableAction
{
public:
    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }

protected:
    // field 0 the enable byte, 1 the offset byte.
    ScaleDegreeAction(int scale, int degree, int field, Byte before, Byte after);

private:
    void write(Byte value);

    int scale;
    int degree;
    int field;
    Byte before;
    Byte after;
};

class ScaleEnableChangeAction : public ScaleDegreeAction
{
public:
    ScaleEnableChangeAction(int n, int d, bool oldEnable, bool newEnable)
        : ScaleDegreeAction(n, d, 0, oldEnable ? 1 : 0, newEnable ? 1 : 0)
    {
    }
};

// The offset is stored as a signed byte.
class ScaleValueChangeAction : public ScaleDegreeAction
{
public:
    ScaleValueChangeAction(int n, int d, int oldOffset, int newOffset)
        : ScaleDegreeAction(n, d, 1, (Byte) (std::int8_t) oldOffset, (Byte) (std::int8_t) newOffset)
    {
    }
};
} // namespace tessary_editor::orlisk::scale
