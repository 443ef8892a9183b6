/*
 * Renders the library and current-program tables of the PROGRAM page and turns their edits into
 * undoable document changes. The views paint cells from program records: the number, the name, and
 * filter and amp EG texts read from fixed offsets, plus unit names coloured by sync status.
 * Library row n is programs[n + 1], and the current program is programs[0]. The name column is an
 * editable label inside a wrapper, and mouse events climb from label to wrapper to view, which
 * relays them by row. The controllers snapshot the library before reorders and copies, so each
 * undo action reads pre-edit content.
 */
#include "rusvel/gui/Rusvel_ProgramListViews.h"

#include "rusvel/core/ModuleAccess.h"
#include "rusvel/core/ModuleState.h"
#include "rusvel/core/UndoableActions.h"
#include "rusvel/gui/RusvelGuiSupport.h"
#include "rusvel/gui/Rusvel_TableListComponent.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace tessary_editor::rusvel
{
namespace
{
using namespace palette;

// Indexed by the stored type value; filterType and ampEGType check the range first.
const char* const filterNames[] = {"LP 2", "LP 4", "BP 2", "BP 4", "HP 2", "HP 4", "THRU"};
const char* const ampEGNames[] = {"ADSR", "AHR", "AR", "AR LOOP", "OPEN"};

bool holdsProgram(const data::Rusvel_ProgramData& program)
{
    // Only states 1 to 3 count; for any other state the name, filter and amp EG texts are empty.
    return program.state >= 1 && program.state <= 3;
}

juce::uint32 syncColour(int status)
{
    return status == data::syncFoundWithoutData ? grey : status == data::syncMissing ? red : white;
}
} // namespace

void ProgramListItemMouseListenerHolder::addItemMouseListener(Rusvel_ProgramListItemMouseListener* l)
{
    // Duplicates are kept and called once per entry; removal erases every copy.
    itemMouseListeners.push_back(l);
}

void ProgramListItemMouseListenerHolder::removeItemMouseListener(Rusvel_ProgramListItemMouseListener* l)
{
    itemMouseListeners.erase(std::remove(itemMouseListeners.begin(), itemMouseListeners.end(), l),
                             itemMouseListeners.end());
}

void ProgramListItemMouseListenerHolder::relayMouse(
    juce::Component* source, const juce::MouseEvent& e,
    void (Rusvel_ProgramListItemMouseListener::*call)(juce::Component*, const juce::MouseEvent&))
{
    // Iterates over a copy, so a listener may add or remove listeners during the relay.
    const auto listeners = itemMouseListeners;
    for (auto* l : listeners)
        (l->*call)(source, e);
}

Rusvel_ProgramListItemLabel::Rusvel_ProgramListItemLabel()
{
    // Editing starts on a double click only, and losing focus discards the edit.
    setEditable(false, true, true);
}

void Rusvel_ProgramListItemLabel::paint(juce::Graphics& g)
{
    g.setColour(juce::Colours::white);
    g.setFont(getFont());
    // The text is inset 12 px and cut off rather than ellipsised.
    g.drawText(getText(), 12, 0, getWidth() - 12, getHeight(), juce::Justification::centredLeft, false);
}

void Rusvel_ProgramListItemLabel::mouseDown(const juce::MouseEvent& e)
{
    // The label's own handling runs first, then the listeners see the event.
    juce::Label::mouseDown(e);
    relayMouse(this, e, &Rusvel_ProgramListItemMouseListener::itemMouseDown);
}

void Rusvel_ProgramListItemLabel::mouseDrag(const juce::MouseEvent& e)
{
    juce::Label::mouseDrag(e);
    relayMouse(this, e, &Rusvel_ProgramListItemMouseListener::itemMouseDrag);
}

void Rusvel_ProgramListItemLabel::mouseUp(const juce::MouseEvent& e)
{
    juce::Label::mouseUp(e);
    relayMouse(this, e, &Rusvel_ProgramListItemMouseListener::itemMouseUp);
}

Rusvel_ProgramListItemComponentWrapper::Rusvel_ProgramListItemComponentWrapper()
{
    // The wrapper re-relays label events with itself as the source, so the view can read the row
    // from it.
    label.addItemMouseListener(this);
}

void Rusvel_ProgramListItemComponentWrapper::itemMouseDown(juce::Component*, const juce::MouseEvent& e)
{
    relayMouse(this, e, &Rusvel_ProgramListItemMouseListener::itemMouseDown);
}

void Rusvel_ProgramListItemComponentWrapper::itemMouseUp(juce::Component*, const juce::MouseEvent& e)
{
    relayMouse(this, e, &Rusvel_ProgramListItemMouseListener::itemMouseUp);
}

void Rusvel_ProgramListItemComponentWrapper::itemMouseDrag(juce::Component*, const juce::MouseEvent& e)
{
    relayMouse(this, e, &Rusvel_ProgramListItemMouseListener::itemMouseDrag);
}

void Rusvel_ProgramListItemComponentWrapper::resized()
{
    label.setBounds(getLocalBounds());
}

namespace program_text
{
juce::String latin1(const uint8_t* bytes, size_t length)
{
    juce::String text;
    // Each byte becomes the code point of the same value; reading stops at the first zero or after
    // length bytes.
    for (size_t i = 0; i < length && bytes[i] != 0; ++i)
        text += juce::String::charToString(juce::juce_wchar(bytes[i]));
    return text;
}

bool isValid(const data::Rusvel_ProgramData& program)
{
    return data::isValidProgramRecord(program.record.data(), size_t(programRecordSize));
}

juce::String name(const data::Rusvel_ProgramData& program)
{
    // A name field without a terminator shows all of its 16 bytes.
    return holdsProgram(program) ? latin1(program.record.data() + 12, 16) : juce::String();
}

juce::String filterType(const data::Rusvel_ProgramData& program)
{
    // Only values 0 to 6 name a filter; any other value, or a slot with no program, gives an empty
    // text.
    const int index = readLE16s(program.record.data() + 100);
    return holdsProgram(program) && index >= 0 && index <= 6 ? juce::String(filterNames[index])
                                                             : juce::String();
}

juce::String ampEGType(const data::Rusvel_ProgramData& program)
{
    const int index = readLE16s(program.record.data() + 88);
    return holdsProgram(program) && index >= 0 && index <= 4 ? juce::String(ampEGNames[index])
                                                             : juce::String();
}
} // namespace program_text
} // namespace tessary_editor::rusvel

namespace tessary_editor::rusvel_ui
{
using namespace tessary_editor::rusvel;

juce::String ProgramListViewBase::getColumnName(int columnId)
{
    static const char* const names[] = {"NO.",    "NAME",       "OSCILLATOR", "FILTER",
                                        "AMP EG", "MODULATION", "DELAY",      "REVERB"};
    // Column ids run from 1 to 8; any other id gets an empty name.
    return columnId >= 1 && columnId <= 8 ? juce::String(names[columnId - 1]) : juce::String();
}

int ProgramListViewBase::getColumnWidth(int columnId)
{
    // Column 1 is 48 px, columns 2 to 8 are 120 px, and any other id is 100 px.
    return columnId == 1 ? 48 : columnId >= 2 && columnId <= 8 ? 120 : 100;
}

void ProgramListViewBase::itemMouseDown(juce::Component* source, const juce::MouseEvent& e)
{
    // Only wrapper sources carry a row; events from anything else are dropped.
    if (auto* wrapper = dynamic_cast<Rusvel_ProgramListItemComponentWrapper*>(source))
        relay(wrapper->row, e, &ui::Rusvel_ListRowMouseListener::itemMouseDown);
}

void ProgramListViewBase::itemMouseUp(juce::Component* source, const juce::MouseEvent& e)
{
    if (auto* wrapper = dynamic_cast<Rusvel_ProgramListItemComponentWrapper*>(source))
        relay(wrapper->row, e, &ui::Rusvel_ListRowMouseListener::itemMouseUp);
}

void ProgramListViewBase::itemMouseDrag(juce::Component* source, const juce::MouseEvent& e)
{
    if (auto* wrapper = dynamic_cast<Rusvel_ProgramListItemComponentWrapper*>(source))
        relay(wrapper->row, e, &ui::Rusvel_ListRowMouseListener::itemMouseDrag);
}

data::Rusvel_ProgramData& ProgramListViewBase::librarySlot(int n)
{
    // The unsigned cast makes negative values fail the check too: n = -1 prints the error and
    // falls back to slot 0, which is programs[1].
    if (uint32_t(n) >= uint32_t(libraryProgramCount))
    {
        std::printf("Program slot index error: %d\n", n);
        n = 0;
    }
    // Offset by one because element 0 holds the current program.
    return (*programs)[size_t(n + 1)];
}

void ProgramListViewBase::paintCell(juce::Graphics& g, int row, int columnId, int width, int height, bool selected)
{
    if (columnId >= 1 && columnId <= 8)
        drawListCell(g, cellFor(row, columnId, selected), width, height);
}

ListCell ProgramListViewBase::programCell(const data::Rusvel_ProgramData& program, int columnId)
{
    switch (columnId)
    {
        case 2:
        {
            const auto name = program_text::name(program);
            // A slot without a name shows Unset in grey.
            return name.isNotEmpty() ? ListCell{name, white} : ListCell{"Unset", grey};
        }
        case 3: return {program.oscUnitName(), syncColour(program.oscSync)};
        case 4: return {program_text::filterType(program), white};
        case 5: return {program_text::ampEGType(program), white};
        case 6: return {program.modFXUnitName(), syncColour(program.modFXSync)};
        case 7: return {program.delFXUnitName(), syncColour(program.delFXSync)};
        case 8: return {program.revFXUnitName(), syncColour(program.revFXSync)};
        default: return {{}, grey};
    }
}

void Rusvel_ProgramListView::paintRowBackground(juce::Graphics& g, int, int width, int height, bool selected)
{
    g.setColour(juce::Colour(rowFill));
    // Selected rows are filled; the others only get a 1 px line along their bottom edge.
    if (selected)
        g.fillAll();
    else
        g.drawLine(0.0f, float(height), float(width), float(height), 1.0f);
}

ListCell Rusvel_ProgramListView::cellFor(int row, int columnId, bool selected)
{
    if (columnId == 1)
        return {juce::String(row + 1), selected ? selectedNumber : grey};
    if (columnId < 2 || columnId > 8)
        return {{}, grey};
    const auto& program = librarySlot(row);
    // An invalid record shows --- in every column after the number, the name column included.
    if (!program_text::isValid(program))
        return {"---", grey};
    if (columnId == 2)
        return {{}, white}; // the name cell component shows it
    // Empty slots show ---; only the filter and amp EG cells turn white when the row is selected.
    if (program.state == 0)
        return {"---", selected && (columnId == 4 || columnId == 5) ? white : grey};
    return programCell(program, columnId);
}

juce::Component* Rusvel_ProgramListView::refreshComponentForCell(int row, int columnId, bool,
                                                                 juce::Component* existing)
{
    auto* wrapper = dynamic_cast<Rusvel_ProgramListItemComponentWrapper*>(existing);
    // Any component that can't be reused here is deleted, because the table hands over its
    // ownership.
    if (columnId != 2 || wrapper == nullptr)
        delete existing;
    if (columnId != 2)
        return nullptr;
    if (wrapper == nullptr)
        wrapper = new Rusvel_ProgramListItemComponentWrapper();

    data::Rusvel_ProgramData copy;
    copy.assignContent(librarySlot(row));
    // An empty (or unreadable) slot has no name to edit.
    if (copy.state == 0 || !program_text::isValid(copy))
    {
        delete wrapper;
        return nullptr;
    }
    auto& label = wrapper->label;
    // Listeners are removed before they are added, so a reused wrapper never registers this view
    // twice.
    label.removeListener(this);
    wrapper->removeItemMouseListener(this);
    // Both rows are updated because the wrapper may have served another row before.
    wrapper->row = row;
    label.row = row;
    // Taking the label out and back in would cut short a press or drag on it
    // whenever the list refreshes.
    if (label.getParentComponent() != wrapper)
        wrapper->addAndMakeVisible(label);
    label.setFont(rusvelFont(14.0f));
    label.setText(program_text::name(copy), juce::dontSendNotification);
    label.setSize(120, 30);
    label.addListener(this);
    wrapper->addItemMouseListener(this);
    return wrapper;
}

// Keeps the first 15 characters and turns anything other than letters, digits, space and
// underscore into a space: "Bass#1 Lead!" becomes "Bass 1 Lead ". Empty input, or input where
// every character was replaced, such as "##", gives an empty result.
juce::String Rusvel_ProgramListView::cleanProgramName(const juce::String& typed)
{
    auto text = typed.substring(0, 15);
    int replaced = 0;
    juce::String clean;
    for (auto c : text)
    {
        const bool accepted = c == ' ' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                              (c >= '0' && c <= '9');
        clean += accepted ? juce::String::charToString(c) : juce::String(" ");
        replaced += accepted ? 0 : 1;
    }
    return clean.isEmpty() || replaced == clean.length() ? juce::String() : clean;
}

void Rusvel_ProgramListView::labelTextChanged(juce::Label* changed)
{
    auto* list = findLibraryList ? findLibraryList() : nullptr;
    const auto selection = list != nullptr ? list->selectedRows() : std::vector<int>();
    // A rename made while more than one row is selected is ignored.
    if (selection.size() > 1)
        return;
    data::Rusvel_ProgramData check;
    // The state checked is that of the first selected slot, or slot 0 when nothing is selected;
    // state 0 there ends the edit.
    check.assignContent(librarySlot(selection.empty() ? 0 : selection.front()));
    if (changed == nullptr || check.state == 0)
        return;
    auto* label = dynamic_cast<Rusvel_ProgramListItemLabel*>(changed);
    if (label == nullptr)
        return;

    auto& target = librarySlot(label->row);
    // The typed text is cut to 15 characters before it is compared with the stored name.
    const auto newText = label->getText().substring(0, 15);
    const auto oldText = program_text::name(target);
    if (newText == oldText)
        return;
    const auto clean = cleanProgramName(newText);
    // A name with nothing usable puts the old text back in the label.
    if (clean.isEmpty())
    {
        label->setText(oldText, juce::dontSendNotification);
        return;
    }

    data::Rusvel_ProgramData content;
    content.assignContent(target);
    // The 16-byte field is zeroed and at most 15 bytes are written, so a zero always ends the
    // name. clean holds only ASCII, so its bytes match its characters.
    std::memset(content.record.data() + 12, 0, 16);
    const auto bytes = clean.toStdString();
    std::memcpy(content.record.data() + 12, bytes.data(), std::min<size_t>(bytes.size(), 15));
    if (auto* undo = hostUndoManager())
    {
        undo->beginNewTransaction();
        undo->perform(new program::SetProgramDataAction(int(label->row), content));
    }
}

void Rusvel_CurrentProgramListView::paintRowBackground(juce::Graphics& g, int, int width, int height, bool)
{
    // The single row is always filled, selected or not.
    g.fillAll(juce::Colour(rowFill));
    g.setColour(juce::Colour(rowFill));
    g.drawLine(0.0f, float(height), float(width), float(height), 1.0f);
}

ListCell Rusvel_CurrentProgramListView::cellFor(int, int columnId, bool)
{
    if (columnId < 2 || columnId > 8)
        return {{}, grey};
    // Always element 0, whatever the row.
    const auto& program = (*programs)[0];
    return program.state == 0 ? ListCell{"---", grey} : programCell(program, columnId);
}

namespace
{
// Copies of the 100 library programs as they are before an edit.
std::vector<data::Rusvel_ProgramData> libraryCopies(Programs& programs)
{
    // The snapshots come first so that every action reads pre-edit content. Swapping slots 0 and 1
    // with newOrder {1, 0, ...} writes copy 1 into slot 0, then writes copy 0, not the overwritten
    // slot, into slot 1.
    std::vector<data::Rusvel_ProgramData> copies(static_cast<size_t>(libraryProgramCount));
    auto* doc = currentDocument();
    for (int i = 0; i < libraryProgramCount; ++i)
    {
        copies[size_t(i)].assignContent(programs[size_t(i + 1)]);
        if (doc != nullptr)
            copies[size_t(i)].updateUnitSyncStatus(doc->unitSlots.working);
    }
    return copies;
}

const data::Rusvel_ProgramData& sourceCopy(const std::vector<data::Rusvel_ProgramData>& copies, int slot)
{
    if (uint32_t(slot) >= uint32_t(libraryProgramCount))
    {
        std::printf("Program slot index error: %d\n", slot);
        slot = 0;
    }
    return copies[size_t(slot)];
}
} // namespace

void Rusvel_ProgramListController::selectionChanged(const std::vector<int>& rows)
{
    // The selection is stored in the SelectedProgramStatus singleton.
    ui::Rusvel_SelectedProgramStatus::getInstance()->setSelection(rows);
}

void Rusvel_ProgramListController::reorder(const std::vector<int>& newOrder, int)
{
    auto* undo = hostUndoManager();
    if (undo == nullptr)
        return;
    undo->beginNewTransaction();
    const auto copies = libraryCopies(*programs);
    // Only positions whose source differs get an action, all in the one transaction, bounded by
    // the library size and by the length of newOrder.
    for (int j = 0; j < libraryProgramCount && size_t(j) < newOrder.size(); ++j)
        if (newOrder[size_t(j)] != j)
            undo->perform(new program::SetProgramDataAction(j, sourceCopy(copies, newOrder[size_t(j)])));
}

void Rusvel_ProgramListController::copy(const std::map<int, int>& targetToSource, int)
{
    auto* undo = hostUndoManager();
    if (undo == nullptr)
        return;
    undo->beginNewTransaction();
    const auto copies = libraryCopies(*programs);
    // The map visits targets in ascending order, with one action per pair.
    for (const auto& [target, source] : targetToSource)
        undo->perform(new program::SetProgramDataAction(target, sourceCopy(copies, source)));
}

void Rusvel_CurrentProgramListController::reapply(size_t times)
{
    auto* undo = hostUndoManager();
    if (undo == nullptr)
        return;
    // Performs times actions in one transaction, each writing the current program back with its
    // own content; times 0 leaves an empty transaction.
    undo->beginNewTransaction();
    for (size_t i = 0; i < times; ++i)
    {
        data::Rusvel_ProgramData current;
        current.assignContent((*programs)[0]);
        undo->perform(new program::SetCurrentProgramDataAction(current));
    }
}

void Rusvel_CurrentProgramListController::reorder(const std::vector<int>& newOrder, int)
{
    size_t moved = 0;
    // Counts the moved positions: newOrder {1, 0, 2} gives 2 reapplications.
    for (size_t j = 0; j < newOrder.size() && j < size_t(libraryProgramCount); ++j)
        moved += newOrder[j] != int(j) ? 1u : 0u;
    reapply(moved);
}

void Rusvel_CurrentProgramListController::copy(const std::map<int, int>& targetToSource, int)
{
    // One reapplication per copied pair.
    reapply(targetToSource.size());
}
} // namespace tessary_editor::rusvel_ui
