#pragma once

#include "rusvel/gui/Rusvel_TableListComponent.h"

namespace tessary_editor::rusvel
{
// The library table of the PROGRAM page: 100 rows; a double click copies a
// program into the current program, drops move or copy programs, and the
// current program dropped here is stored into a library slot.
class Rusvel_ProgramListComponent : public Rusvel_TableListComponent
{
public:
    Rusvel_ProgramListComponent(ui::Rusvel_ListViewInterface* view,
                                ui::Rusvel_UserListControllerInterface* controller);

    void paintCell(juce::Graphics&, int row, int columnId, int width, int height, bool selected) override;
    void cellDoubleClicked(int row, int columnId, const juce::MouseEvent&) override;

    // The current-program list, whose row may be dropped here.
    Rusvel_TableListComponent* currentList = nullptr;

protected:
    void handleDrop(const ui::Rusvel_UserListDragItem& item, juce::Component* source) override;
};

// The current-program table of the PROGRAM page: one row; a library program
// dropped on it becomes the current program and is offered to the device.
class Rusvel_CurrentProgramListComponent : public Rusvel_TableListComponent
{
public:
    Rusvel_CurrentProgramListComponent(ui::Rusvel_ListViewInterface* view,
                                       ui::Rusvel_UserListControllerInterface* controller);

    // The library list, the only source this list takes a program from.
    Rusvel_TableListComponent* libraryList = nullptr;

protected:
    void paintDropIndicator(juce::Graphics&, int row, int width, int height) override;
    void handleDrop(const ui::Rusvel_UserListDragItem& item, juce::Component* source) override;
};

// A library program as the current program, then, after the write
// question, on the device; false when the slot holds no program.
bool takeLibraryProgramAsCurrent(int librarySlot);
} // namespace tessary_editor::rusvel
