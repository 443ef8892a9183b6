/*
 * Supplies the program table's cells, its name editors and its selection and reordering rules.
 * Each row is painted from the stored record while its edit copy is unchanged, and otherwise from
 * the edit copy. White means unchanged, yellow means edited, and a warning colour marks missing
 * units or programs not yet on the device. The name column is a label component that passes its
 * mouse events to the view's listeners with the row, and applies text edits as a rename of that
 * program. The controller passes the selection to the shared selection status. It also moves or
 * copies rows through undo actions that read a snapshot taken before any slot changes.
 */
#include "quarro/gui/Quarro_ProgramListView.h"

#include "quarro/core/ApplicationHost.h"
#include "quarro/core/DeviceCommunicator.h"
#include "quarro/core/QuarroContainer.h"
#include "quarro/core/QuarroModuleServices.h"
#include "quarro/core/QuarroUndoActions.h"
#include "quarro/gui/QuarroLookAndFeel.h"
#include "quarro/gui/QuarroSelectionStatus.h"
#include "quarro/gui/QuarroTexts.h"

#include <algorithm>
#include <array>
#include <cstdio>

using namespace tessary_editor::quarro;

namespace
{
const juce::Colour white(0xFFFFFFFF);
const juce::Colour yellow(0xFFFFFF00);
const juce::Colour warning(0xFFFF324A);
const juce::Colour off(0xFF646464);
const juce::Colour empty(0xFF808080);
const juce::Colour line(0xFF404040);

void drawCellText(juce::Graphics& g, const juce::String& text, int width, int height)
{
    g.drawText(text, 12, 0, width - 12, height, juce::Justification::centredLeft, false);
}

// The stored record of a row, with the diagnostic and slot 0 for a row outside the table.
const data::Quarro_ProgramData& storedRecord(const data::Quarro_ProgramData* records, int row)
{
    // A row outside the table is reported and falls back to slot 0, so callers always get a
    // record, but the row's own data is not used.
    if (row < 0 || row >= programCount)
    {
        std::printf("Program slot index error: %d\n", row);
        return records[0];
    }
    return records[row];
}

// A copy of the row's edit copy, its FX status recomputed.
data::Quarro_ProgramData editCopy(int row)
{
    // A negative row asks the host for index programCount; the FX status is recomputed only for
    // records that are not invalid.
    auto copy = ApplicationHost::getInstance()->editProgram(row < 0 ? programCount : row);
    if (copy.state != data::Quarro_ProgramData::invalid)
        data::updateProgramFXStatus(copy);
    return copy;
}

bool isUnchanged(int row)
{
    // The row is clamped into 0..programCount before the device-side comparison.
    return device_communicator::isProgramEditUnchanged(juce::jlimit(0, programCount, row));
}

bool isShownState(int32_t state)
{
    return state == data::Quarro_ProgramData::inStep || state == data::Quarro_ProgramData::notOnDevice;
}

// Index 0 is unused, so column ids 1..8 index both arrays directly.
const std::array<const char*, 9> programColumnNames{"", "NO.", "NAME", "FX1", "FX2", "FX3", "FX4", "ROUTE", "STATUS"};
const std::array<int, 9> programColumnWidths{0, 50, 130, 130, 130, 130, 130, 80, 80};
} // namespace

void Quarro_ProgramListItemMouseListenerHolder::removeItemMouseListener(Quarro_ProgramListItemMouseListener* l)
{
    auto found = std::find(mouseListeners.begin(), mouseListeners.end(), l);
    if (found != mouseListeners.end())
        mouseListeners.erase(found);
}

bool Quarro_ProgramListItemMouseListenerHolder::hasItemMouseListener(Quarro_ProgramListItemMouseListener* l) const
{
    return std::find(mouseListeners.begin(), mouseListeners.end(), l) != mouseListeners.end();
}

void Quarro_ProgramListItemMouseListenerHolder::passMouseDown(juce::Component* source, const juce::MouseEvent& e)
{
    // Each loop runs over a copy, so a listener may add or remove listeners during its callback
    // without invalidating the iteration.
    for (auto* l : std::vector(mouseListeners))
        l->itemMouseDown(source, e);
}

void Quarro_ProgramListItemMouseListenerHolder::passMouseUp(juce::Component* source, const juce::MouseEvent& e)
{
    for (auto* l : std::vector(mouseListeners))
        l->itemMouseUp(source, e);
}

void Quarro_ProgramListItemMouseListenerHolder::passMouseDrag(juce::Component* source, const juce::MouseEvent& e)
{
    for (auto* l : std::vector(mouseListeners))
        l->itemMouseDrag(source, e);
}

void Quarro_ProgramListItemLabel::paint(juce::Graphics& g)
{
    // While the text editor is open it draws itself, so the label paints nothing under it.
    if (isBeingEdited())
        return;
    g.setColour(editUnchanged ? white : yellow);
    g.drawText(getText(), 12, 0, getWidth() - 12, getHeight(), juce::Justification::centredLeft, false);
}

Quarro_ProgramListItemComponentWrapper::Quarro_ProgramListItemComponentWrapper()
{
    // Double-click starts editing, and losing focus discards the unconfirmed text.
    label.setEditable(false, true, true);
    label.addItemMouseListener(this);
    addAndMakeVisible(label);
}

Quarro_ProgramListItemComponentWrapper::~Quarro_ProgramListItemComponentWrapper() = default;

namespace tessary_editor::quarro::quarro_ui
{
juce::String Quarro_ProgramListView::getColumnName(int columnId)
{
    if (columnId < 1 || columnId > 8)
        return {};
    return juce::translate(programColumnNames[size_t(columnId)]);
}

int Quarro_ProgramListView::getColumnWidth(int columnId)
{
    return columnId >= 1 && columnId <= 8 ? programColumnWidths[size_t(columnId)] : 0;
}

juce::String Quarro_ProgramListView::routingName(int routing)
{
    // Routing values 0..5 have names; any other value shows as an empty cell.
    static const std::array<const char*, 6> names{"SERIAL", "SERPAR", "PARSER", "1 PARA", "2 BY 2", "3 TO 1"};
    return routing >= 0 && routing < 6 ? juce::String(names[size_t(routing)]) : juce::String();
}

bool Quarro_ProgramListView::isAllowedNameCharacter(juce::juce_wchar c)
{
    return c == ' ' || c == '_' || c == '-' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= '0' && c <= '9');
}

juce::String Quarro_ProgramListView::filterName(const juce::String& text)
{
    juce::String filtered;
    // Each disallowed character becomes a space, so the length is kept: "Ab!c" becomes "Ab c".
    for (auto c : text)
        filtered += isAllowedNameCharacter(c) ? c : juce::juce_wchar(' ');
    return filtered;
}

void Quarro_ProgramListView::paintRowBackground(juce::Graphics& g, int, int width, int height, bool selected)
{
    g.setColour(line);
    // A selected row is filled; other rows get only a 1-pixel line along their bottom edge.
    if (selected)
        g.fillAll();
    else
        g.drawLine(0.0f, float(height), float(width), float(height), 1.0f);
}

ui::Quarro_ListCell Quarro_ProgramListView::cellFor(int row, int columnId, bool selected) const
{
    const auto& stored = storedRecord(records, row);
    if (columnId == 1)
        return {juce::String(row + 1), juce::Colour(selected ? 0xFFDCE422 : 0xFF646464)};
    if (columnId < 2 || columnId > 8)
        return {};
    // A row whose stored image is invalid shows "---" in every column except the number.
    if (!data::isValidProgramImage(stored.body.data()))
        return {"---", empty};
    // The name is the label's.
    if (columnId == 2)
        return {};

    const bool unchanged = isUnchanged(row);
    // An edited row shows its edit copy; the status column below still reads the stored record.
    const auto source = unchanged ? stored : editCopy(row);
    if (columnId >= 3 && columnId <= 6)
    {
        const int k = columnId - 3;
        const auto* slotBytes = source.slotBytes(k);
        juce::Colour colour = source.fxStatus[size_t(k)] == data::Quarro_ProgramData::unitMissing
                                  ? warning
                                  : (unchanged ? white : yellow);
        // A disabled effect is greyed even when its unit is missing; the off colour overrides both
        // warning and edit colours.
        if ((slotBytes[slot::flags] & slot::fxOn) == 0)
            colour = off;
        return {isShownState(source.state) ? texts::fieldText(slotBytes + slot::unitName, 20) : juce::String(),
                colour};
    }
    if (columnId == 7)
        return {isShownState(source.state) ? routingName(get16(source.body.data() + image::routing)) : juce::String(),
                unchanged ? white : yellow};
    // Status, for example: unchanged and in step gives "Saved" in white; unchanged otherwise gives
    // "Local" in the warning colour; edited with the stored copy in step gives "Editing" in
    // yellow.
    if (unchanged)
    {
        const bool saved = stored.state == data::Quarro_ProgramData::inStep;
        return {saved ? "Saved" : "Local", saved ? white : warning};
    }
    return {"Editing", stored.state == data::Quarro_ProgramData::notOnDevice ? warning : yellow};
}

void Quarro_ProgramListView::paintCell(juce::Graphics& g, int row, int columnId, int width, int height,
                                       bool selected)
{
    const auto cell = cellFor(row, columnId, selected);
    // The effect names in the default typeface at the cell font's height.
    g.setFont(columnId >= 3 && columnId <= 6 ? juce::Font(14.0f) : getRobotoFont(14.0f));
    g.setColour(cell.colour);
    drawCellText(g, cell.text, width, height);
}

juce::Component* Quarro_ProgramListView::refreshComponentForCell(int row, int columnId, bool selected,
                                                                 juce::Component* existing)
{
    if (columnId != 2)
        return nullptr;
    // An existing component of another type is deleted and replaced, so the table always owns one
    // wrapper per name cell.
    auto* wrapper = dynamic_cast<Quarro_ProgramListItemComponentWrapper*>(existing);
    if (wrapper == nullptr)
    {
        delete existing;
        wrapper = new Quarro_ProgramListItemComponentWrapper();
    }
    // An invalid slot gets no editor at all; the wrapper is deleted and the table gets nullptr.
    if (storedRecord(records, row).state == data::Quarro_ProgramData::invalid)
    {
        delete wrapper;
        return nullptr;
    }
    auto& label = wrapper->label;
    // Reused wrappers already carry this view as a listener, so each listener is removed before it
    // is added again. This avoids duplicate callbacks.
    label.removeListener(this);
    label.addListener(this);
    wrapper->removeItemMouseListener(this);
    wrapper->row = row;
    label.row = row;
    wrapper->selected = selected;
    wrapper->removeAllChildren();
    wrapper->addAndMakeVisible(label);
    label.setFont(getRobotoFont(14.0f));
    label.setText(texts::programNameText(editCopy(row)), juce::dontSendNotification);
    label.editUnchanged = isUnchanged(row);
    label.setSize(120, 30);
    label.repaint();
    wrapper->addItemMouseListener(this);
    return wrapper;
}

void Quarro_ProgramListView::labelTextChanged(juce::Label* changed)
{
    auto* label = dynamic_cast<Quarro_ProgramListItemLabel*>(changed);
    // A rename is refused during multi-selection or when the count callback is set and reports
    // more than one row.
    if (label == nullptr || (countSelectedRows && countSelectedRows() > 1))
        return;
    const int row = label->row;
    const auto oldName = texts::programNameText(editCopy(row));
    const auto newText = label->getText();
    if (newText == oldName)
        return;
    bool anyAllowed = false;
    for (auto c : newText)
        anyAllowed = anyAllowed || isAllowedNameCharacter(c);
    // Text with no allowed character at all is rejected and the old name restored; otherwise
    // disallowed characters become spaces.
    if (!anyAllowed)
    {
        label->setText(oldName, juce::dontSendNotification);
        return;
    }
    ApplicationHost::getInstance()->fxEditor.renameCurrentProgram(filterName(newText).toRawUTF8(), row);
    // After the rename, the label's colour follows whether the edit still matches the device.
    label->editUnchanged = isUnchanged(row);
    data::notifyDataChanged();
}

void Quarro_ProgramListView::itemMouseDown(juce::Component* source, const juce::MouseEvent& e)
{
    if (auto* wrapper = dynamic_cast<Quarro_ProgramListItemComponentWrapper*>(source))
        for (auto* l : std::vector(listeners))
            l->rowMouseDown(wrapper->row, e);
}

void Quarro_ProgramListView::itemMouseUp(juce::Component* source, const juce::MouseEvent& e)
{
    if (auto* wrapper = dynamic_cast<Quarro_ProgramListItemComponentWrapper*>(source))
        for (auto* l : std::vector(listeners))
            l->rowMouseUp(wrapper->row, e);
}

void Quarro_ProgramListView::itemMouseDrag(juce::Component* source, const juce::MouseEvent& e)
{
    if (auto* wrapper = dynamic_cast<Quarro_ProgramListItemComponentWrapper*>(source))
        for (auto* l : std::vector(listeners))
            l->rowMouseDrag(wrapper->row, e);
}

void Quarro_ProgramListController::setSelectedRows(const std::vector<int>& rows)
{
    std::vector<uint32_t> indexes;
    for (int row : rows)
        indexes.push_back(uint32_t(row));
    ui::Quarro_SelectedProgramStatus::getInstance()->setSelection(indexes);
}

void Quarro_ProgramListController::selectionChanged()
{
    const auto& selection = ui::Quarro_SelectedProgramStatus::getInstance()->getSelection();
    // Only a single selection inside the table changes the current program; multi-selection leaves
    // it as it was.
    if (selection.size() != 1 || selection[0] >= uint32_t(programCount))
        return;
    auto* host = ApplicationHost::getInstance();
    host->currentProgramIndex = uint8_t(selection[0]);
    // The latched controller values start again; the pad touches are not latches.
    const auto touches = host->fxEditor.cache.slotPadTouch;
    host->fxEditor.cache = {};
    host->fxEditor.cache.slotPadTouch = touches;
}

namespace
{
// Both arrays of programCount records are allocated on the heap through unique_ptr by
// takeSnapshots.
struct ProgramSnapshots
{
    std::array<data::Quarro_ProgramData, programCount> stored;
    std::array<data::Quarro_ProgramData, programCount> edit;
};

// Every row is copied before any action runs, so a later move still reads a source slot's content
// from before an earlier action overwrote it.
std::unique_ptr<ProgramSnapshots> takeSnapshots(const data::Quarro_ProgramData* records)
{
    auto snapshots = std::make_unique<ProgramSnapshots>();
    auto* host = ApplicationHost::getInstance();
    for (int i = 0; i < programCount; ++i)
    {
        snapshots->stored[size_t(i)] = records[i];
        snapshots->edit[size_t(i)] = host->programs[size_t(i)];
        for (auto* copy : {&snapshots->stored[size_t(i)], &snapshots->edit[size_t(i)]})
            if (copy->state != data::Quarro_ProgramData::invalid)
                data::updateProgramFXStatus(*copy);
    }
    return snapshots;
}

// Slot `target` takes program `source` of the snapshots; what was written
// to the device is not there in its new place.
void replaceFromSnapshot(const ProgramSnapshots& snapshots, int target, int source)
{
    if (source < 0 || source >= programCount)
    {
        std::printf("Program slot index error: %d\n", source);
        return;
    }
    auto stored = snapshots.stored[size_t(source)];
    // An in-step record becomes notOnDevice in its new slot; other states are kept.
    if (stored.state == data::Quarro_ProgramData::inStep)
        stored.state = data::Quarro_ProgramData::notOnDevice;
    getHostUndoManager().perform(
        new program::SetProgramDataAction(target, stored, false, snapshots.edit[size_t(source)]));
}
} // namespace

void Quarro_ProgramListController::reorderRows(const std::vector<int>& order, int)
{
    const auto snapshots = takeSnapshots(records);
    getHostUndoManager().beginNewTransaction({});
    // order[k] is the source row for slot k, and unmoved slots are skipped. For example, order {1,
    // 0, 2} swaps slots 0 and 1 in one undo transaction.
    for (int k = 0; k < programCount && k < int(order.size()); ++k)
        if (order[size_t(k)] != k)
            replaceFromSnapshot(*snapshots, k, order[size_t(k)]);
}

void Quarro_ProgramListController::copyRows(const std::map<int, int>& targets, int)
{
    const auto snapshots = takeSnapshots(records);
    getHostUndoManager().beginNewTransaction({});
    // Each map entry is target to source; all copies read the same snapshot and form one undo
    // transaction.
    for (const auto& [target, source] : targets)
        replaceFromSnapshot(*snapshots, target, source);
}
} // namespace tessary_editor::quarro::quarro_ui
