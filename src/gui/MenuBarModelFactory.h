#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

namespace tessary_editor::gui_core
{
// Makes the menu-bar model of the modules with editors of their own (model
// index 2 Orlisk, 1 Quarro, 0 Rusvel). Each module puts its creator into the
// table at start-up; an index without an entry or creator gives nothing.
class MenuBarModelFactory : public juce::DeletedAtShutdown
{
public:
    using Creator = std::function<juce::MenuBarModel*()>;

    // Null only when called again while the instance is being made.
    static MenuBarModelFactory* getInstance();
    ~MenuBarModelFactory() override;

    // A new menu-bar model owned by the caller, or null.
    juce::MenuBarModel* create(int modelIndex) const;

    bool setCreator(int modelIndex, Creator creator);

private:
    MenuBarModelFactory() = default;

    struct Entry
    {
        int modelIndex;
        Creator creator;
    };
    std::array<Entry, 3> table{{{2, {}}, {1, {}}, {0, {}}}};

    JUCE_DECLARE_NON_COPYABLE(MenuBarModelFactory)
};
} // namespace tessary_editor::gui_core
