#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

namespace tessary_editor::gui_core
{
// Makes the main component of the modules with editors of their own (model
// index 2 Orlisk, 1 Quarro, 0 Rusvel). Each module puts its creator into the
// table at start-up; until it has, its entry gives a placeholder that says the
// module is not available yet. An index without an entry gives nothing.
class MainComponentFactory : public juce::DeletedAtShutdown
{
public:
    using Creator = std::function<juce::Component*()>;

    // Null only when called again while the instance is being made.
    static MainComponentFactory* getInstance();
    ~MainComponentFactory() override;

    // A new component owned by the caller, or null.
    juce::Component* create(int modelIndex) const;

    // Sets the creator of an index in the table (an empty one brings back the
    // placeholder); false for an index the table has no entry for.
    bool setCreator(int modelIndex, Creator creator);

private:
    MainComponentFactory() = default;

    struct Entry
    {
        int modelIndex;
        Creator creator;
    };
    std::array<Entry, 3> table{{{2, {}}, {1, {}}, {0, {}}}};

    JUCE_DECLARE_NON_COPYABLE(MainComponentFactory)
};
} // namespace tessary_editor::gui_core
