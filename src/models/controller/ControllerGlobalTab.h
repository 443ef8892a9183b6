#pragma once

#include "editor/GlobalParameterEditComponent.h"
#include "models/controller/ControllerFormPage.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class ControllerNameField;
class DataCenter;
class DeviceEnvironment;
class GlobalData;
class GlobalParameterDataAccessor;

// The current environment's global data and its accessor, looked up once.
struct CurrentGlobalData
{
    CurrentGlobalData();

    DeviceEnvironment* environment = nullptr;
    DataCenter* dataCenter = nullptr;
    GlobalParameterDataAccessor* accessor = nullptr;
    GlobalData* data = nullptr;

    bool found() const { return accessor != nullptr && data != nullptr; }
};

// A tab of a model's global page, written by the model as a table: painted
// captions, choosers standing for their parameter by item position and
// sliders by value, refreshed without notification and written at once. A
// widget may be enabled only for some values of a gate parameter of the tab.
class ControllerGlobalTab : public GlobalParameterEditComponent,
                            public juce::ComboBox::Listener,
                            public juce::Slider::Listener
{
public:
    using Box = ControllerEditPage::Box;
    using Caption = ControllerFormPage::Caption; // Align::layout: right-aligned
    using Align = ControllerFormPage::Align;
    using SliderMaker = ControllerFormPage::SliderMaker;
    using ValueMap = ControllerFormPage::ValueMap;

    enum class WidgetKind
    {
        choice,          // the widget's items
        channel,         // "1" to "16"
        channelOrGlobal, // "1" to "16", then "Global"
        numbered,        // prefix and minimum to maximum, then the widget's items
        value,           // minimum to maximum, on a slider of the widget's own kind if it names one
        tenths,          // minimum to maximum in tenths, stored low byte then high byte (highParameter)
        deviceName,      // the wireless device name: each change of the text is one undo step
    };

    template <typename... Values> static constexpr unsigned gateIs(Values... values)
    {
        return ControllerFormPage::gateIs(values...);
    }

    struct Widget
    {
        WidgetKind kind;
        const char* name;
        int parameter; // -1: neither shown nor written by the tab
        Box bounds;
        std::span<const char* const> items = {};
        bool separatorAfterItems = false;
        int minimum = 0;
        int maximum = 127;
        int textBoxWidth = 45;
        SliderMaker slider = nullptr; // a value's own slider kind
        ValueMap toShown = nullptr;   // stored value -> shown, and back
        ValueMap toValue = nullptr;
        int group = -1; // the tab's own group unless given
        const char* numberPrefix = "";
        int highParameter = -1;
        // Enabled only for these values of the tab's gate parameter (see
        // gateIs), or disabled only for these; without a gate always enabled.
        int gateParameter = -1;
        unsigned enabledForGates = 0;
        unsigned disabledForGates = 0;
    };

    static constexpr Widget enabledFor(int gateParameter, unsigned rule, Widget widget)
    {
        widget.gateParameter = gateParameter;
        widget.enabledForGates = rule;
        return widget;
    }
    static constexpr Widget disabledFor(int gateParameter, unsigned rule, Widget widget)
    {
        widget.gateParameter = gateParameter;
        widget.disabledForGates = rule;
        return widget;
    }

    struct Layout
    {
        int width;
        int height;
        std::span<const Caption> captions;
        std::span<const Widget> widgets; // in the order they are made
    };

    // Stored 0 up, shown 1 up.
    static constexpr int plusOne(int stored) { return stored + 1; }
    static constexpr int minusOne(int shown) { return shown - 1; }

    ControllerGlobalTab(const ParameterInformation* tabInformation, const Layout& tabLayout)
        : ControllerGlobalTab(tabInformation, tabLayout, true)
    {
    }
    ~ControllerGlobalTab() override;

    void paint(juce::Graphics&) override;
    void resized() override {}
    void refresh() override;
    void comboBoxChanged(juce::ComboBox*) override;
    void sliderValueChanged(juce::Slider*) override;

    juce::Component* findWidget(const juce::String& name) const;

protected:
    // A tab class with a rule of its own adds its widgets and finishes the
    // construction itself unless finish.
    ControllerGlobalTab(const ParameterInformation* tabInformation, const Layout& tabLayout, bool finish);

    // Sizes the tab and shows the stored values; the last step of a tab's constructor.
    void finishConstruction();

    // The tab's group unless given; 0 without global data.
    int readValue(int parameter, int group = -1) const;
    void writeValue(int parameter, int value, int group = -1);

private:
    struct Made
    {
        std::unique_ptr<juce::Component> owned; // none for the name field, which nameField holds
        juce::Component* component;
        const Widget* row;
    };
    const Made* madeFor(const juce::Component* component) const;
    void make(const Widget& row);
    static std::optional<juce::String> keptDeviceName();
    static std::vector<std::unique_ptr<juce::UndoableAction>> deviceNameActions(const juce::String& text);

    const Layout& layout;
    std::vector<Made> widgets;
    std::unique_ptr<ControllerNameField> nameField;
};

// A model's tab made with its table.
template <const ControllerGlobalTab::Layout& TabLayout>
class ModelGlobalTab final : public ControllerGlobalTab
{
public:
    explicit ModelGlobalTab(const ParameterInformation* tabInformation)
        : ControllerGlobalTab(tabInformation, TabLayout)
    {
    }
};

// Two tables as one, the first's rows first.
template <class Row, size_t N, size_t M>
constexpr std::array<Row, N + M> joinedRows(const std::array<Row, N>& first, const std::array<Row, M>& second)
{
    std::array<Row, N + M> rows{};
    for (size_t i = 0; i < N; ++i)
        rows[i] = first[i];
    for (size_t i = 0; i < M; ++i)
        rows[N + i] = second[i];
    return rows;
}
