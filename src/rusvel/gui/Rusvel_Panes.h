#pragma once

#include "rusvel/gui/RusvelLookAndFeel.h"
#include "rusvel/gui/Rusvel_ProgramListComponent.h"
#include "rusvel/gui/Rusvel_ProgramListViews.h"
#include "rusvel/gui/Rusvel_UserListComponent.h"
#include "rusvel/gui/Rusvel_UserListViews.h"

#include <memory>

namespace tessary_editor::rusvel
{
// What every Rusvel pane shares: it holds one table, fills its background,
// takes no commands, and may take files dropped from the desktop.
class Rusvel_PaneBase : public juce::Component,
                        public juce::DragAndDropContainer,
                        public juce::ApplicationCommandTarget,
                        public juce::FileDragAndDropTarget
{
public:
    explicit Rusvel_PaneBase(juce::uint32 backgroundColour) : background(backgroundColour) {}

    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands(juce::Array<juce::CommandID>&) override {}
    void getCommandInfo(juce::CommandID, juce::ApplicationCommandInfo&) override {}
    bool perform(const juce::ApplicationCommandTarget::InvocationInfo&) override { return false; }
    bool isInterestedInFileDrag(const juce::StringArray&) override { return false; }
    void filesDropped(const juce::StringArray&, int, int) override {}

    void paint(juce::Graphics& g) override { g.fillAll(juce::Colour(background)); }
    void resized() override;
    void parentSizeChanged() override { resized(); }

    virtual Rusvel_TableListComponent* getList() const = 0;

protected:
    // True when one of the dropped paths has the extension and no modal dialog of the module is open.
    static bool offersFileWith(const juce::StringArray& files, const char* extension);
    // The dropped paths with the extension, in drop order, each with the
    // slot it goes to: consecutive slots from the row under (x, y). A drop
    // beside the rows, or a file past the last row, goes nowhere.
    std::vector<std::pair<juce::String, int>> targetsOfDrop(const juce::StringArray& files, int x, int y,
                                                            const char* extension) const;

private:
    juce::uint32 background;
};

// The library table's pane: imports dropped program files into library slots.
class Rusvel_ProgramPaneComponent : public Rusvel_PaneBase
{
public:
    Rusvel_ProgramPaneComponent();
    ~Rusvel_ProgramPaneComponent() override;

    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;
    Rusvel_TableListComponent* getList() const override { return list.get(); }

    rusvel_ui::Rusvel_ProgramListView view;
    rusvel_ui::Rusvel_ProgramListController controller;
    std::unique_ptr<Rusvel_ProgramListComponent> list;
};

// The current program's pane; it takes no files.
class Rusvel_CurrentProgramPaneComponent : public Rusvel_PaneBase
{
public:
    Rusvel_CurrentProgramPaneComponent();
    ~Rusvel_CurrentProgramPaneComponent() override;

    Rusvel_TableListComponent* getList() const override { return list.get(); }

    rusvel_ui::Rusvel_CurrentProgramListView view;
    rusvel_ui::Rusvel_CurrentProgramListController controller;
    std::unique_ptr<Rusvel_CurrentProgramListComponent> list;
};

// A unit module's pane: imports dropped unit files into its slots.
class Rusvel_UserPaneComponent : public Rusvel_PaneBase
{
public:
    explicit Rusvel_UserPaneComponent(int moduleCode);
    ~Rusvel_UserPaneComponent() override;

    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;
    Rusvel_TableListComponent* getList() const override { return listComponent.get(); }

    const int module;
    rusvel_ui::UserListView listView;
    rusvel_ui::UserListController listController;
    RusvelLookAndFeel paneLookAndFeel;
    std::unique_ptr<Rusvel_UserListComponent> listComponent;
};

template <int Module> class UserPaneOf : public Rusvel_UserPaneComponent
{
public:
    UserPaneOf() : Rusvel_UserPaneComponent(Module) {}
};

using Rusvel_UserOscPaneComponent = UserPaneOf<oscModule>;
using Rusvel_UserModFXPaneComponent = UserPaneOf<modFXModule>;
using Rusvel_UserDelFXPaneComponent = UserPaneOf<delFXModule>;
using Rusvel_UserRevFXPaneComponent = UserPaneOf<revFXModule>;
} // namespace tessary_editor::rusvel
