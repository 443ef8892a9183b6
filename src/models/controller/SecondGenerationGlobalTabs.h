#pragma once

#include "models/controller/ControllerGlobalFormTab.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The global tabs of the second-generation controllers: the layer's global
// tabs at their size.
class SecondGenerationGlobalTab : public ControllerGlobalFormTab
{
public:
    explicit SecondGenerationGlobalTab(const ParameterInformation* tabInformation)
        : ControllerGlobalFormTab(tabInformation, width, height)
    {
    }

    static constexpr int width = 540;
    static constexpr int height = 300;

protected:
    // The USB and battery columns of LED and power settings, by parameter.
    struct PowerParameters
    {
        int usbAutoLedOff, usbBrightness, usbIllumination;
        int batteryPowerSave, batteryAutoLedOff, batteryBrightness, batteryIllumination;
        const char* powerSaveCaption;
    };
    void addPowerColumns(const PowerParameters& parameters);
    // "1" to "16": the global channel has no "Global" item.
    static juce::StringArray channelItems();
};

// A tab with the wireless device name: every change of the text is one
// "SetDeviceName" step; the field then shows what was stored.
class DeviceNameGlobalTab : public SecondGenerationGlobalTab
{
public:
    using SecondGenerationGlobalTab::SecondGenerationGlobalTab;
    ~DeviceNameGlobalTab() override;

    void refresh() override;
    void textEditorTextChanged(juce::TextEditor&) override;
    void textEditorReturnKeyPressed(juce::TextEditor&) override;
    void textEditorEscapeKeyPressed(juce::TextEditor&) override {}
    void textEditorFocusLost(juce::TextEditor&) override {}

protected:
    // The field "DeviceName"; the tab listens to it from here on.
    void addDeviceNameField(juce::Rectangle<int> bounds);
    // Sizes and refreshes the tab, then puts the text cursor at the name's start.
    void finishConstruction();

private:
    std::unique_ptr<juce::TextEditor> nameBox;
};
