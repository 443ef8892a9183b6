#pragma once

#include "orlisk/core/Records.h"

#include <juce_data_structures/juce_data_structures.h>

#include <array>

namespace tessary_editor::orlisk
{
namespace data
{
// Where one global parameter sits in the device global image, its range and
// its initial and factory values. A mask of 0 means the whole byte.
struct GlobalParameterRow
{
    int imageByte;
    Byte mask;
    Byte minimum;
    Byte maximum;
    Byte initial;
    Byte factory;
    bool used = true;
};

const std::array<GlobalParameterRow, globalParameterCount>& globalParameterTable();

// The triple of index in an area of 173 triples; null for the six unused
// indices and every index outside 0-172.
GlobalTriple* getGlobalParameter(GlobalTriple* area, int index);

// Stores the image's values into the triples, clamped into each range.
void globalImageToParameters(const Byte* image, GlobalTriple* area);
// Writes the values into their image bytes; tags, reserved bytes and unused
// positions keep their content.
void parametersToGlobalImage(const GlobalTriple* area, Byte* image);

// The factory image: tags, factory values, 01 in every reserved byte.
const GlobalImage& defaultGlobalImage();

// Clamps c into the triple's current range.
Byte clampToRange(const GlobalTriple& triple, Byte c);
} // namespace data

namespace global
{
// The undoable change of one global value.
class GlobalValueChangeAction : public juce::UndoableAction
{
public:
    GlobalValueChangeAction(int index, int oldValue, int newValue);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }

private:
    void store(int value);

    int index;
    int oldValue;
    int newValue;
};

// The global rows' change of one value: a new undo step of its own, with the
// value stored at that moment as the old value.
void changeGlobalValue(int index, int newValue);
} // namespace global
} // namespace tessary_editor::orlisk
