/*
 * Edits the control mapping items selected in the current slot. The selection holds item indices,
 * and an index counts as knob or pad only through the data helpers. Every change goes through an
 * undoable action that rewrites the slot's record in the shared container and then calls the
 * host's control-view listeners. Copy remembers only a slot and index, while cut keeps the item's
 * values before it clears the item, and paste prefers those cut values.
 */
#include "orlisk/core/ControlEditor.h"

#include "orlisk/core/ApplicationHost.h"
#include "orlisk/core/ApplicationServices.h"
#include "orlisk/core/ControlMappings.h"
#include "orlisk/core/DataContainer.h"

#include <cstring>

namespace tessary_editor::orlisk::control
{
namespace
{
// Out-of-range slots are clamped, so 17 reads slot 15 and -1 reads slot 0.
data::ControlMappingRecord& slotRecord(int slot)
{
    return data::Container::getInstance()->controlMappings[(std::size_t) juce::jlimit(0, 15, slot)];
}

int currentSlot()
{
    return ApplicationHost::getInstance()->controlSlot;
}

void tellControlView()
{
    if (auto* host = ApplicationHost::getInstance())
        host->tellControlViewListeners();
}

// The factory values of a slot, as a record.
data::ControlMappingRecord factoryRecord(int slot)
{
    // The record is initialised first and then overlaid with the slot's default image.
    data::ControlMappingRecord scratch{};
    data::initialiseControlMapping(scratch);
    data::controlImageToRecord(data::defaultControlImage(slot), scratch);
    return scratch;
}
} // namespace

// Until something is cut, the cut values hold the work area of a freshly initialised record.
Orlisk_ControlEditor::Orlisk_ControlEditor() : cutValues{}
{
    data::ControlMappingRecord scratch{};
    data::initialiseControlMapping(scratch);
    std::memcpy(cutValues.bytes.data(), scratch.workArea(), data::ItemSnapshot::size);
}

// Bit 1 means at least one knob and bit 2 at least one pad; one of each gives 3, and an empty
// selection gives 0.
int Orlisk_ControlEditor::selectionKinds() const
{
    int kinds = 0;
    for (int index : selection)
    {
        if (data::isKnobItem(index))
            kinds |= 1;
        else if (data::isPadItem(index))
            kinds |= 2;
    }
    return kinds;
}

// Returns the value shared by every selected item of the asked kind, and -1 when they differ or
// none is of that kind. For example, knob values 5 and 5 give 5, while 5 and 7 give -1.
int Orlisk_ControlEditor::sharedField(bool knobs, int group, int field) const
{
    if (selection.empty())
        return -1;
    auto& record = slotRecord(currentSlot());
    int shared = -1;
    bool found = false;
    for (int index : selection)
    {
        const auto snapshot = data::readItem(record, index);
        if (knobs ? !data::isKnobItem(index) : !data::isPadItem(index))
            continue;
        const int value = knobs ? data::knobItemField(snapshot.knob(), group, field)
                                : data::padItemField(snapshot.pad(), group, field);
        if (!found)
        {
            shared = value;
            found = true;
        }
        else if (value != shared)
            return -1;
    }
    return found ? shared : -1;
}

int Orlisk_ControlEditor::getKnobFieldOfSelection(int group, int field) const
{
    return sharedField(true, group, field);
}

int Orlisk_ControlEditor::getPadFieldOfSelection(int group, int field) const
{
    return sharedField(false, group, field);
}

void Orlisk_ControlEditor::setFieldOfSelection(FieldKind kind, int group, int field, int value)
{
    // One transaction covers every item, so one undo reverts the whole edit.
    beginNewTransaction();
    const int slot = currentSlot();
    auto& record = slotRecord(slot);
    // A copy: performing an action may change the selection's listeners' view.
    const auto items = selection;
    for (int index : items)
    {
        if (!data::isKnobItem(index) && !data::isPadItem(index))
            continue;
        const auto before = data::readItem(record, index);
        auto after = before;
        int offset = -1;
        Byte* target = nullptr;
        const bool knob = data::isKnobItem(index);
        // Common fields are read at group 0 of the item's own kind.
        if (kind == FieldKind::common)
        {
            offset = knob ? data::knobFieldOffset(0, field) : data::padFieldOffset(0, field);
            target = knob ? after.knob() : after.pad();
        }
        else if (kind == FieldKind::knob)
        {
            offset = data::knobFieldOffset(group, field);
            target = after.knob();
        }
        else
        {
            offset = data::padFieldOffset(group, field);
            target = after.pad();
        }
        // When the offset is negative, after still equals before, and the action is still
        // recorded.
        if (offset >= 0)
            target[offset] = (Byte) value;
        undoManager().perform(new ItemChangeAction(slot, before, after));
    }
}

void Orlisk_ControlEditor::copyItem()
{
    // Only the location is kept, so paste reads the item's values at paste time; any other
    // selection size clears it and leaves held cut values as they are.
    if (selection.size() == 1)
    {
        copiedIndex = selection.front();
        copiedSlot = currentSlot();
        holdsCutValues = false;
    }
    else
    {
        copiedIndex = -1;
        copiedSlot = -1;
    }
}

void Orlisk_ControlEditor::cutItem()
{
    if (selection.size() != 1)
        return;
    const int slot = currentSlot();
    const int index = selection.front();
    // The values are read before ClearAction puts the factory values back.
    cutValues = data::readItem(slotRecord(slot), index);
    holdsCutValues = true;
    beginNewTransaction();
    undoManager().perform(new ClearAction(slot, selection));
    copiedSlot = slot;
    copiedIndex = index;
}

void Orlisk_ControlEditor::pasteItem()
{
    // Needs a selection and either held cut values or a copied location; only the first selected
    // item receives the paste.
    if (selection.empty() || (!holdsCutValues && copiedIndex < 0))
        return;
    beginNewTransaction();
    const int slot = currentSlot();
    const int target = selection.front();
    const auto targetBefore = data::readItem(slotRecord(slot), target);
    data::ItemSnapshot source;
    int sourceSlot = -1;
    int sourceIndex = 0;
    if (holdsCutValues)
    {
        source = cutValues;
        // The source slot stays at -1 when pasting cut values.
        sourceIndex = cutValues.index();
    }
    else
    {
        source = data::readItem(slotRecord(copiedSlot), copiedIndex);
        sourceSlot = copiedSlot;
        sourceIndex = copiedIndex;
    }
    undoManager().perform(new CopyPasteAction(source, targetBefore, sourceSlot, slot, sourceIndex, target));
}

void Orlisk_ControlEditor::clearItems()
{
    beginNewTransaction();
    undoManager().perform(new ClearAction(currentSlot(), selection));
}

void Orlisk_ControlEditor::onKnobBankChanged(int)
{
    const int bank = ApplicationHost::getInstance()->knobBank;
    for (int& index : selection)
        if (data::isKnobItem(index))
            index = index % 4 + 4 * bank;
}

void Orlisk_ControlEditor::resetSelectionAndCopy()
{
    copiedIndex = -1;
    copiedSlot = -1;
    selection.clear();
}

ItemChangeAction::ItemChangeAction(int s, const data::ItemSnapshot& b, const data::ItemSnapshot& a)
    : slot(s), before(b), after(a)
{
}

bool ItemChangeAction::perform()
{
    // Each snapshot is written back at its own index.
    data::writeItem(slotRecord(slot), after.index(), after);
    tellControlView();
    return true;
}

bool ItemChangeAction::undo()
{
    data::writeItem(slotRecord(slot), before.index(), before);
    tellControlView();
    return true;
}

CopyPasteAction::CopyPasteAction(const data::ItemSnapshot& s, const data::ItemSnapshot& t, int ss, int ts, int si,
                                 int ti)
    : source(s), targetBefore(t), sourceSlot(ss), targetSlot(ts), sourceIndex(si), targetIndex(ti)
{
}

bool CopyPasteAction::perform()
{
    // The target's kind decides which part of the source is pasted.
    data::writeItem(slotRecord(targetSlot), targetBefore.index(), source);
    tellControlView();
    return true;
}

bool CopyPasteAction::undo()
{
    data::writeItem(slotRecord(targetSlot), targetBefore.index(), targetBefore);
    tellControlView();
    return true;
}

// The before snapshots are taken here, so the action must be built before perform clears the
// items.
ClearAction::ClearAction(int s, std::vector<int> selected) : slot(s), items(std::move(selected))
{
    auto& record = slotRecord(slot);
    for (int index : items)
        before.push_back(data::readItem(record, index));
}

bool ClearAction::perform()
{
    // Factory values for this slot; indices that are neither knob nor pad are skipped.
    auto scratch = factoryRecord(slot);
    auto& record = slotRecord(slot);
    for (int index : items)
    {
        if (data::isKnobItem(index))
            std::memcpy(record.knob(index), scratch.knob(index), data::knobItemSize);
        else if (data::isPadItem(index))
            std::memcpy(record.pad(index), scratch.pad(index), data::padItemSize);
    }
    tellControlView();
    return true;
}

bool ClearAction::undo()
{
    auto& record = slotRecord(slot);
    for (const auto& snapshot : before)
        data::writeItem(record, snapshot.index(), snapshot);
    tellControlView();
    return true;
}

// Whole records are copied at construction, work area included, so that undo can restore them
// exactly.
ControlMappingResetAction::ControlMappingResetAction(std::vector<int> s) : slots(std::move(s))
{
    for (int slot : slots)
        before.push_back(slotRecord(slot));
}

bool ControlMappingResetAction::perform()
{
    // The record's work area is kept: only the tag and the items are the factory's.
    for (int slot : slots)
        data::controlImageToRecord(data::defaultControlImage(slot), slotRecord(slot));
    tellControlView();
    return true;
}

bool ControlMappingResetAction::undo()
{
    // before lines up with slots by position.
    for (std::size_t i = 0; i < slots.size(); ++i)
        slotRecord(slots[i]) = before[i];
    tellControlView();
    return true;
}
} // namespace tessary_editor::orlisk::control
