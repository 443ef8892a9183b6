#pragma once

#include "rusvel/core/UserUnitSlots.h"
#include "rusvel/gui/RusvelGuiSupport.h"
#include "rusvel/gui/Rusvel_ListInterfaces.h"

namespace tessary_editor::rusvel_ui
{
// The slot table of one unit module: slot, name, developer, versions and
// whether the slot matches the device. The four modules differ only in the
// module code they are made with.
class UserListView : public rusvel::ui::Rusvel_ListViewInterface
{
public:
    UserListView(int moduleCode, rusvel::data::UserUnitSet* slots) : module(moduleCode), unitSlots(slots) {}

    int getNumRows() override;
    int getColumnCount() override { return 6; }
    juce::String getColumnName(int columnId) override;
    int getColumnWidth(int columnId) override;
    void paintRowBackground(juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell(juce::Graphics&, int row, int columnId, int width, int height, bool selected) override;

    // The text and colour of a cell, as painted.
    rusvel::ListCell cellFor(int row, int columnId, bool selected) const;

    const int module;
    rusvel::data::UserUnitSet* unitSlots;
};

// The selection and the slot moves and copies of one unit module.
class UserListController : public rusvel::ui::Rusvel_UserListControllerInterface
{
public:
    UserListController(int moduleCode, rusvel::data::UserUnitSet* slots)
        : module(moduleCode), unitSlots(slots)
    {
    }

    void selectionChanged(const std::vector<int>& rows) override;
    void reorder(const std::vector<int>& newOrder, int insertIndex) override;
    void copy(const std::map<int, int>& targetToSource, int targetRow) override;

    // The state a record takes in its new slot: an empty slot becomes one to
    // clear, a header or image the device holds becomes its moved form.
    static int movedState(int module, int state);

    const int module;
    rusvel::data::UserUnitSet* unitSlots;
};

template <int Module> class UserListViewOf : public UserListView
{
public:
    explicit UserListViewOf(rusvel::data::UserUnitSet* slots) : UserListView(Module, slots) {}
};

template <int Module> class UserListControllerOf : public UserListController
{
public:
    explicit UserListControllerOf(rusvel::data::UserUnitSet* slots) : UserListController(Module, slots) {}
};

using Rusvel_UserOscListView = UserListViewOf<rusvel::oscModule>;
using Rusvel_UserModFXListView = UserListViewOf<rusvel::modFXModule>;
using Rusvel_UserDelFXListView = UserListViewOf<rusvel::delFXModule>;
using Rusvel_UserRevFXListView = UserListViewOf<rusvel::revFXModule>;
using Rusvel_UserOscListController = UserListControllerOf<rusvel::oscModule>;
using Rusvel_UserModFXListController = UserListControllerOf<rusvel::modFXModule>;
using Rusvel_UserDelFXListController = UserListControllerOf<rusvel::delFXModule>;
using Rusvel_UserRevFXListController = UserListControllerOf<rusvel::revFXModule>;
} // namespace tessary_editor::rusvel_ui
