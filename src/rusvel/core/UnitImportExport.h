#pragma once

#include <juce_core/juce_core.h>

namespace tessary_editor::rusvel::unit
{
static constexpr const char* unitPattern = "*.rusvelmk2unit;";

// The lowest slot of a module in state 0 or 1, or -1.
int findFreeSlot(int module);
inline int findFreeModFXSlot() { return findFreeSlot(1); }
inline int findFreeDelFXSlot() { return findFreeSlot(2); }
inline int findFreeRevFXSlot() { return findFreeSlot(3); }
inline int findFreeOscSlot() { return findFreeSlot(4); }

// The Import User Unit command for a module (1 to 4) or any module (7).
void importUserUnit(int selector);
// Imports one unit file into a slot of its module; 0 or a read-error code.
// A unit is taken only when it passes every check a library read applies.
int importUnitFile(const juce::String& path, int& detail, int selector);
// A unit file dropped on a module's list at a slot.
void importDroppedUnitFiles(const juce::String& path, int slot, int module);
// The Export User Unit command for the shown unit tab.
void exportUserUnits();

void showUnitErrorAlert(const juce::String& key);
} // namespace tessary_editor::rusvel::unit
