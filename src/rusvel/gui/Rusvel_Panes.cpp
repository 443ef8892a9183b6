/*
 * Builds the panes that host the Rusvel tables and turns files dropped from the desktop into slot
 * imports. Program panes and unit panes point their views and controllers at the document held by
 * the Container singleton. A drop runs in two steps: offersFileWith decides interest from the
 * extension, then targetsOfDrop pairs each matching path with a slot, starting at the row under
 * the pointer. The pane then reads programs, or imports units, into those slots.
 */
#include "rusvel/gui/Rusvel_Panes.h"

#include "rusvel/core/DocumentCommands.h"
#include "rusvel/core/ModuleState.h"
#include "rusvel/core/ProgramCommands.h"
#include "rusvel/core/UnitCheck.h"
#include "rusvel/core/UnitImportExport.h"
#include "rusvel/gui/RusvelGuiSupport.h"
#include "rusvel/gui/Rusvel_ListDrag.h"

namespace tessary_editor::rusvel
{
namespace
{
// Both program panes give their view and controller this same pointer, so they all share one
// program array.
rusvel_ui::Programs* containerPrograms()
{
    return &data::Container::getInstance()->document.programs;
}

data::UserUnitSet* containerUnits()
{
    return &data::Container::getInstance()->document.unitSlots;
}

void setUpTable(Rusvel_TableListComponent& list, const juce::String& dragType)
{
    list.applyRowHeight();
    list.getTable().setHeaderHeight(30);
    list.dragTypeName = dragType;
    // The insert line and the copy target use the same colour.
    list.insertLineColour = 0xffdce442;
    list.copyTargetColour = 0xffdce442;
}

const char* unitListName(int module)
{
    switch (module)
    {
    case oscModule:
        return "User Osc. List";
    case modFXModule:
        return "User ModFX. List";
    case delFXModule:
        return "User DelFX. List";
    // Any code other than the first three, revFX included, gets the RevFX name.
    default:
        return "User RevFX. List";
    }
}
} // namespace

void Rusvel_PaneBase::resized()
{
    if (auto* list = getList())
        list->setBounds(getLocalBounds());
}

bool Rusvel_PaneBase::offersFileWith(const juce::StringArray& files, const char* extension)
{
    // An open module dialog refuses every drop; otherwise one matching path is enough.
    if (isModuleDialogOpen())
        return false;
    for (const auto& path : files)
        if (juce::File::createFileWithoutCheckingPath(path).hasFileExtension(extension))
            return true;
    return false;
}

std::vector<std::pair<juce::String, int>>
Rusvel_PaneBase::targetsOfDrop(const juce::StringArray& files, int x, int y, const char* extension) const
{
    std::vector<std::pair<juce::String, int>> targets;
    auto* list = getList();
    if (list == nullptr)
        return targets;
    const int n = list->getNumRows();
    // This is -1 when (x, y) is on no row, and then the drop goes nowhere.
    int slot = list->getTable().getRowContainingPosition(x, y);
    if (slot < 0)
        return targets;
    for (const auto& path : files)
    {
        if (!juce::File::createFileWithoutCheckingPath(path).hasFileExtension(extension))
            continue;
        // Non-matching paths take no slot. With 100 rows and three matching files dropped on row
        // 98, the files go to rows 98 and 99 and the third is left out.
        if (slot >= n)
            break;
        targets.emplace_back(path, slot++);
    }
    return targets;
}

Rusvel_ProgramPaneComponent::Rusvel_ProgramPaneComponent()
    : Rusvel_PaneBase(0xff2d2d2d), view(containerPrograms()), controller(containerPrograms())
{
    list = std::make_unique<Rusvel_ProgramListComponent>(&view, &controller);
    // Lets the view reach the table and its selection when a name is edited.
    view.findLibraryList = [this] { return list.get(); };
    addAndMakeVisible(*list);
    list->setName("Program List");
    setUpTable(*list, ui::programListDragType);
}

Rusvel_ProgramPaneComponent::~Rusvel_ProgramPaneComponent()
{
    // The list holds pointers to the view and the controller, so it goes first.
    list.reset();
}

bool Rusvel_ProgramPaneComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    return offersFileWith(files, ".rusvelmk2prog");
}

void Rusvel_ProgramPaneComponent::filesDropped(const juce::StringArray& files, int x, int y)
{
    if (isModuleDialogOpen())
        return;
    for (const auto& [path, slot] : targetsOfDrop(files, x, y, ".rusvelmk2prog"))
    {
        data::Rusvel_ProgramData program;
        if (const int code = program::readProgramFile(juce::File(path), program); code != 0)
        {
            // A file that fails to read raises an alert and is skipped; the other files still go
            // in.
            data::file::showFileErrorAlert(unit::readErrorKey(code));
            continue;
        }
        program::storeLibraryProgram(slot, program);
    }
}

Rusvel_CurrentProgramPaneComponent::Rusvel_CurrentProgramPaneComponent()
    : Rusvel_PaneBase(0xff2d2d2d), view(containerPrograms()), controller(containerPrograms())
{
    list = std::make_unique<Rusvel_CurrentProgramListComponent>(&view, &controller);
    addAndMakeVisible(*list);
    list->setName("Current Program List");
    setUpTable(*list, ui::programListDragType);
}

Rusvel_CurrentProgramPaneComponent::~Rusvel_CurrentProgramPaneComponent()
{
    list.reset();
}

Rusvel_UserPaneComponent::Rusvel_UserPaneComponent(int moduleCode)
    : Rusvel_PaneBase(0xff111111), module(moduleCode), listView(moduleCode, containerUnits()),
      listController(moduleCode, containerUnits())
{
    listComponent = std::make_unique<Rusvel_UserListComponent>(&listView, &listController);
    addAndMakeVisible(*listComponent);
    listComponent->setName(unitListName(module));
    setSize(700, getHeight());
    setUpTable(*listComponent, ui::userListDragType);
    listComponent->setLookAndFeel(&paneLookAndFeel);
}

Rusvel_UserPaneComponent::~Rusvel_UserPaneComponent()
{
    // Detaches the pane's look and feel before the list that uses it is destroyed.
    listComponent->setLookAndFeel(nullptr);
    listComponent.reset();
}

bool Rusvel_UserPaneComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    return offersFileWith(files, ".rusvelmk2unit");
}

void Rusvel_UserPaneComponent::filesDropped(const juce::StringArray& files, int x, int y)
{
    if (isModuleDialogOpen())
        return;
    for (const auto& [path, slot] : targetsOfDrop(files, x, y, ".rusvelmk2unit"))
        unit::importDroppedUnitFiles(path, slot, module);
}
} // namespace tessary_editor::rusvel
