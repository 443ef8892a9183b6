#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

// The program name in the FX editor's header; grey "Unset" while it has none.
class Quarro_TitleLabel : public juce::Label
{
public:
    void paint(juce::Graphics& g) override;
    void resized() override;

    bool unset = false;
};

// The title strip that renames the program in place. A committed name that
// is empty or has no allowed character goes back to the stored name; any
// other has its disallowed characters made spaces and goes to onRename.
class Quarro_TitleWithRenameComponent : public juce::Component, public juce::Label::Listener
{
public:
    // The 65 characters a program name may hold, the space first.
    static constexpr const char* allowedCharacters =
        " ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";

    Quarro_TitleWithRenameComponent();
    ~Quarro_TitleWithRenameComponent() override;

    void mouseDown(const juce::MouseEvent&) override {}
    void mouseUp(const juce::MouseEvent&) override {}
    // Shows the name (or "Unset" for an empty one); the component's own name stays.
    void setName(const juce::String& name) override;
    void paint(juce::Graphics& g) override;
    void resized() override;
    void labelTextChanged(juce::Label* label) override;

    Quarro_TitleLabel& getTitleLabel() { return *titleLabel; }

    // The name with every character outside the allowed set made a space;
    // empty when it holds no allowed character at all.
    static juce::String cleanName(const juce::String& text);
    // The stored name of the program being edited, as the title shows it.
    static juce::String storedProgramName();

    std::function<void()> onRename;

private:
    std::unique_ptr<Quarro_TitleLabel> titleLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Quarro_TitleWithRenameComponent)
};
