/*
 * Edits the project slots of the document container through undoable actions. Cut, copy, paste,
 * clear, reset and an accepted rename each start a new undo transaction and hand an action to the
 * undo manager. Each action's perform and undo write whole records into a slot and refresh the
 * project page. Actions that restore content keep heap copies of records taken when they are
 * built, except the cut action, which takes its copy on perform. Cut and copy share host state:
 * performing either sets its own source slot and sets the other one to -1, and paste takes the
 * copy source slot when it is valid and the caller's cut buffer otherwise.
 */
#include "orlisk/core/Projects.h"

#include "orlisk/core/ApplicationHost.h"
#include "orlisk/core/ApplicationServices.h"
#include "orlisk/core/DataContainer.h"
#include "orlisk/core/MainView.h"

#include <cstring>

namespace tessary_editor::orlisk::project
{
namespace
{
ApplicationHost& host()
{
    return *ApplicationHost::getInstance();
}

ProjectRecord& slotRecord(int n)
{
    // There is no bounds check here; callers check the slot number themselves.
    return data::Container::getInstance()->projects[(std::size_t) n];
}

bool isSlot(int n)
{
    return n >= 0 && n < data::Container::projectCount;
}

std::unique_ptr<ProjectRecord> copyOf(const ProjectRecord& record)
{
    // Each copy is a 248388-byte record kept on the heap.
    return std::make_unique<ProjectRecord>(record);
}
} // namespace

void clearRecord(ProjectRecord& record)
{
    record.exists() = 0;
    // The 64 bytes from offset 4 end at 68, the block offset, so they cover the 48 melody and the
    // 16 rhythm presence flags.
    std::memset(record.bytes.data() + ProjectRecord::melodyPresentOffset, 0, 64);
    auto* block = record.block();
    // The tag goes in block bytes 0-3 and the name in 4-15. Bytes 16-19 are zeroed so that the
    // 16-byte name field reads as exactly 12 characters.
    std::memcpy(block, "PROJ", 4);
    std::memcpy(block + 4, "Init Project", 12);
    std::memset(block + 16, 0, 4);
}

juce::String getProjectName(const ProjectRecord& record)
{
    const auto* name = record.block() + ProjectRecord::nameOffsetInBlock;
    juce::String text;
    // Reads at most 16 bytes and widens each to one character; for a cleared record it stops at
    // the zero after "Init Project", giving 12 characters.
    for (std::size_t i = 0; i < ProjectRecord::nameSize && name[i] != 0; ++i)
        text += juce::String::charToString((juce::juce_wchar) name[i]);
    return text;
}

void refreshProjectView()
{
    // Nothing happens while there is no main component.
    if (auto* view = host().mainComponent)
    {
        view->refreshProjectPage();
        view->postTitleRefresh();
    }
}

void setProject(const ProjectRecord& record, unsigned int n)
{
    // The unsigned test also rejects negative numbers passed through a cast, because -1 becomes a
    // huge value.
    if (n >= (unsigned int) data::Container::projectCount)
        return;
    slotRecord((int) n) = record;
    host().selectedProject.set((int) n);
    refreshProjectView();
}

void cutProject(ProjectRecord& cutBuffer)
{
    const int n = host().selectedProject;
    if (!isSlot(n))
        return;
    // The cut buffer gets the content before the action clears the slot. It is filled outside the
    // undo step, so undo does not restore it.
    cutBuffer = slotRecord(n);
    beginNewTransaction();
    undoManager().perform(new ProjectCutAction(n));
}

void copyProject()
{
    const int n = host().selectedProject;
    if (!isSlot(n))
        return;
    beginNewTransaction();
    // Copy records only the source slot number; no bytes are copied until paste.
    undoManager().perform(new ProjectCopyAction(n));
    refreshProjectView();
}

void pasteProject(const ProjectRecord& cutBuffer)
{
    const int a = host().copySourceProject;
    // There is nothing to paste while neither a copy source nor a cut source is set.
    if (a < 0 && host().cutSourceProject < 0)
        return;
    const int d = host().selectedProject;
    if (!isSlot(d))
        return;
    beginNewTransaction();
    // A copy remembers only its slot: edits made since are pasted too.
    const auto& source = isSlot(a) ? slotRecord(a) : cutBuffer;
    // The action keeps copies of the source and of the target's current content, so later edits to
    // the source do not change what undo or redo writes.
    undoManager().perform(new ProjectPasteAction(d, source, slotRecord(d)));
    refreshProjectView();
}

void clearProject()
{
    const int n = host().selectedProject;
    if (!isSlot(n))
        return;
    beginNewTransaction();
    undoManager().perform(new ProjectClearAction(n, slotRecord(n)));
    refreshProjectView();
}

void resetAllProjects()
{
    beginNewTransaction();
    // The action is built before perform so that its constructor saves all 64 records before they
    // are cleared.
    auto* action = new ProjectAllClearAction();
    refreshProjectView();
    undoManager().perform(action);
    // Selections are reset outside the action, so undo restores the records but not the
    // selections.
    host().resetProjectSelections();
    refreshProjectView();
}

bool renameSelectedProject(const juce::String& name)
{
    const int n = host().selectedProject;
    if (!isSlot(n))
        return false;
    // Any character above 0x7F refuses the rename, refreshes the page and leaves no undo step.
    for (auto c : name)
        if (c > 0x7F)
        {
            refreshProjectView();
            return false;
        }
    const auto& before = slotRecord(n);
    auto after = copyOf(before);
    auto* field = after->block() + ProjectRecord::nameOffsetInBlock;
    // All 16 bytes are zeroed first, so bytes 12-15 stay zero. A 17-character name such as
    // "Bassline Groove 2" is stored as "Bassline Gro".
    std::memset(field, 0, ProjectRecord::nameSize);
    const auto cut = name.substring(0, 12);
    for (int i = 0; i < cut.length(); ++i)
        field[i] = (Byte) cut[i];
    beginNewTransaction();
    // ProjectChangeAction goes through setProject, so both perform and undo also select slot n.
    undoManager().perform(new ProjectChangeAction(n, before, *after));
    return true;
}

// Saves all 64 records at construction, 64 × 248388 = 15896832 bytes; undo puts them back as a
// whole.
ProjectAllClearAction::ProjectAllClearAction()
    : saved(std::make_unique<std::array<ProjectRecord, 64>>(data::Container::getInstance()->projects))
{
}

bool ProjectAllClearAction::perform()
{
    for (auto& record : data::Container::getInstance()->projects)
        clearRecord(record);
    refreshProjectView();
    return true;
}

bool ProjectAllClearAction::undo()
{
    data::Container::getInstance()->projects = *saved;
    refreshProjectView();
    return true;
}

ProjectDuplicateAction::ProjectDuplicateAction(int s, int d, const ProjectRecord& n, const ProjectRecord& o)
    : source(s), target(d), newContent(copyOf(n)), oldContent(copyOf(o))
{
}

bool ProjectDuplicateAction::perform()
{
    if (isSlot(target))
        slotRecord(target) = *newContent;
    // Perform selects the target and undo selects the source, each after writing the slot.
    host().selectedProject.set(target);
    refreshProjectView();
    return true;
}

bool ProjectDuplicateAction::undo()
{
    if (isSlot(target))
        slotRecord(target) = *oldContent;
    host().selectedProject.set(source);
    refreshProjectView();
    return true;
}

bool ProjectCopyAction::perform()
{
    host().copySourceProject.set(slot);
    // Only one paste source is active at a time, so the cut source is cleared.
    host().cutSourceProject.set(-1);
    refreshProjectView();
    return true;
}

bool ProjectCopyAction::undo()
{
    // Undo clears the copy source only; a cut source cleared by perform is not brought back.
    host().copySourceProject.set(-1);
    refreshProjectView();
    return true;
}

ProjectCutAction::ProjectCutAction(int n) : slot(n), snapshot(std::make_unique<ProjectRecord>())
{
    snapshot->exists() = 0;
    std::memset(snapshot->bytes.data() + ProjectRecord::melodyPresentOffset, 0, 64);
}

bool ProjectCutAction::perform()
{
    host().cutSourceProject.set(slot);
    host().copySourceProject.set(-1);
    if (isSlot(slot))
    {
        // Taken afresh on every redo.
        *snapshot = slotRecord(slot);
        clearRecord(slotRecord(slot));
    }
    refreshProjectView();
    return true;
}

bool ProjectCutAction::undo()
{
    // Undo writes the snapshot back and drops the cut source; the cut buffer filled by cutProject
    // stays as it is.
    host().cutSourceProject.set(-1);
    if (isSlot(slot))
        slotRecord(slot) = *snapshot;
    refreshProjectView();
    return true;
}

ProjectPasteAction::ProjectPasteAction(int d, const ProjectRecord& n, const ProjectRecord& o)
    : target(d), newContent(copyOf(n)), oldContent(copyOf(o))
{
}

bool ProjectPasteAction::perform()
{
    if (isSlot(target))
        slotRecord(target) = *newContent;
    refreshProjectView();
    return true;
}

bool ProjectPasteAction::undo()
{
    if (isSlot(target))
        slotRecord(target) = *oldContent;
    refreshProjectView();
    return true;
}

ProjectClearAction::ProjectClearAction(int n, const ProjectRecord& content) : slot(n), copy(copyOf(content)) {}

bool ProjectClearAction::perform()
{
    if (isSlot(slot))
    {
        clearRecord(slotRecord(slot));
        refreshProjectView();
    }
    // Perform reports success even when the slot is out of range and nothing was cleared.
    return true;
}

bool ProjectClearAction::undo()
{
    if (isSlot(slot))
    {
        slotRecord(slot) = *copy;
        refreshProjectView();
    }
    return true;
}

ProjectChangeAction::ProjectChangeAction(int n, const ProjectRecord& b, const ProjectRecord& a)
    : slot(n), before(copyOf(b)), after(copyOf(a))
{
}

bool ProjectChangeAction::perform()
{
    // Through setProject's check, a negative slot number or one of 64 or more leaves everything
    // unchanged.
    setProject(*after, (unsigned int) slot);
    return true;
}

bool ProjectChangeAction::undo()
{
    setProject(*before, (unsigned int) slot);
    return true;
}
} // namespace tessary_editor::orlisk::project
