#pragma once

#include "quarro/QuarroFixture.h"
#include "quarro/gui/Quarro_FXParameterEditMainComponent.h"
#include "quarro/gui/QuarroSelectionStatus.h"

#include <memory>

namespace tessary_test::quarro
{
// Real mouse gestures on a component shown in a window: they go through the
// window's peer as the desktop would send them.
class MouseDriver
{
public:
    explicit MouseDriver(juce::Component& top) : topLevel(top) {}

    void press(juce::Component& c, juce::Point<int> at, juce::ModifierKeys modifiers = {});
    void drag(juce::Component& c, juce::Point<int> at, juce::ModifierKeys modifiers = {});
    void release(juce::Component& c, juce::Point<int> at);
    void click(juce::Component& c, juce::Point<int> at, juce::ModifierKeys modifiers = {});
    void doubleClick(juce::Component& c, juce::Point<int> at);

private:
    void send(juce::Component& c, juce::Point<int> at, juce::ModifierKeys modifiers);

    juce::Component& topLevel;
    juce::int64 time = juce::Time::currentTimeMillis();
};

// The FX editor on a window of its own, over the module as its main component
// sets it up, with program 3 written to the simulated Quarro and current.
class FXEditorFixture : public QuarroFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    Quarro_FXParameterEditComponent& slotEditor(int s) { return *fxEditor->getSlotEditor(s); }
    q::data::Quarro_ProgramData& program() { return host().programs[3]; }
    uint8_t* slotBytes(int s) { return program().slotBytes(s); }
    // Puts a built-in type (or 240 SILENT) into slot s of program 3.
    void setSlotType(int s, uint32_t type, bool on = true);
    // User slot `slot` holding a unit of that identity and count of parameters, loaded.
    void loadUnit(int slot, const char* name, uint32_t developer, uint32_t version, uint32_t parameterCount);
    int undoSteps() { return undo().getUndoDescriptions().size(); }
    void refresh() { fxEditor->refresh(); }

    std::unique_ptr<juce::DocumentWindow> window;
    std::unique_ptr<Quarro_FXParameterEditMainComponent> fxEditor;
};
} // namespace tessary_test::quarro
