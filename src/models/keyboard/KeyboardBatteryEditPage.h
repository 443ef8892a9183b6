#pragma once

#include "models/controller/ControllerEditPage.h"

#include <memory>
#include <vector>

class ControllerNameField;

// The power and wireless page of the keyboards that run on batteries: auto
// power-off, battery type, the device name advertised on the wireless link
// and whether the link is encrypted. Models differ in layout, in the group
// that holds the settings and in an optional hint line.
class KeyboardBatteryEditPage : public ControllerEditPage
{
public:
    struct Row
    {
        const char* label;
        juce::Rectangle<int> labelArea;
        juce::Rectangle<int> bounds;
    };
    struct Layout
    {
        int group; // the Wireless group of the model
        int width;
        int height;
        const char* nameBoxName;
        Row autoPowerOff;
        Row batteryType;
        Row deviceName;
        Row encryption;
        const char* hint; // null for none
        juce::Rectangle<int> hintArea;
    };

    static constexpr juce::uint32 hintColour = 0xffff4a4a;

    KeyboardBatteryEditPage(const juce::Array<ParameterInformation*>& selection, const Layout& layout);
    ~KeyboardBatteryEditPage() override;

    void refresh() override;

private:
    std::vector<std::unique_ptr<juce::UndoableAction>> nameActions(const juce::String& text);
    juce::String storedName() const;

    const int group;
    std::unique_ptr<ControllerNameField> nameField;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(KeyboardBatteryEditPage)
};
