#pragma once

#include "orlisk/core/Records.h"

#include <juce_data_structures/juce_data_structures.h>
#include <juce_events/juce_events.h>

#include <vector>

namespace tessary_editor::orlisk::control
{
// The control page's selected control-mapping items and their edits: shared
// values, one-step field changes, copy, cut, paste and clear. The current
// slot and bank are the host's. Message thread only.
class Orlisk_ControlEditor : public juce::ChangeBroadcaster
{
public:
    enum class FieldKind
    {
        common, // group 0 of either kind
        knob,
        pad,
    };

    Orlisk_ControlEditor();

    // 0 nothing selected; bit 0 knob items, bit 1 pad/track items.
    int selectionKinds() const;
    // The value all selected knob (pad/track) items share in a field of the
    // current slot, or -1.
    int getKnobFieldOfSelection(int group, int field) const;
    int getPadFieldOfSelection(int group, int field) const;
    // One undo step that sets the field on every selected item.
    void setFieldOfSelection(FieldKind kind, int group, int field, int value);

    void copyItem();
    void cutItem();
    void pasteItem();
    void clearItems();

    // The host's knob-bank listener: moves selected knob items into the bank.
    void onKnobBankChanged(int bank);

    // Forgets the selection and the copied item (no change message).
    void resetSelectionAndCopy();

    std::vector<int> selection;
    const void* bankHandlerRegistered = nullptr;
    int copiedIndex = -1;
    int copiedSlot = -1;
    bool holdsCutValues = false;
    data::ItemSnapshot cutValues;

private:
    int sharedField(bool knobs, int group, int field) const;

    JUCE_DECLARE_NON_COPYABLE(Orlisk_ControlEditor)
};

// Sets one item of a slot to new values.
class ItemChangeAction : public juce::UndoableAction
{
public:
    ItemChangeAction(int slot, const data::ItemSnapshot& before, const data::ItemSnapshot& after);
    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }

private:
    int slot;
    data::ItemSnapshot before;
    data::ItemSnapshot after;
};

// Pastes an item's values onto an item of the target slot.
class CopyPasteAction : public juce::UndoableAction
{
public:
    CopyPasteAction(const data::ItemSnapshot& source, const data::ItemSnapshot& targetBefore, int sourceSlot,
                    int targetSlot, int sourceIndex, int targetIndex);
    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }

private:
    data::ItemSnapshot source;
    data::ItemSnapshot targetBefore;
    int sourceSlot;
    int targetSlot;
    int sourceIndex;
    int targetIndex;
};

// Returns items of a slot to the slot's factory values.
class ClearAction : public juce::UndoableAction
{
public:
    ClearAction(int slot, std::vector<int> items);
    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }

private:
    int slot;
    std::vector<int> items;
    std::vector<data::ItemSnapshot> before;
};

// Returns whole slots to their factory mapping (the reset commands).
class ControlMappingResetAction : public juce::UndoableAction
{
public:
    explicit ControlMappingResetAction(std::vector<int> slots);
    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 10; }

private:
    std::vector<int> slots;
    std::vector<data::ControlMappingRecord> before;
};
} // namespace tessary_editor::orlisk::control
