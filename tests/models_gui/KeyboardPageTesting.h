#pragma once

// What the page tests of the keyboard models share: a host with a real
// environment of the model, and a user's hands on a page's widgets.

#include "support/KeyboardModels.h"
#include "support/MessagePump.h"

#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/ParameterInformation.h"
#include "framework/SceneDataAccessor.h"
#include "models/controller/ControllerEditPage.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

namespace keyboard_test
{
// Selections of controls {edit type, group, element} for pages; the controls are owned here.
class ControlSelections
{
public:
    juce::Array<ParameterInformation*> select(std::initializer_list<ParameterInformation> controls)
    {
        juce::Array<ParameterInformation*> selection;
        for (const auto& c : controls)
        {
            owned.push_back(std::make_unique<ParameterInformation>(c));
            selection.add(owned.back().get());
        }
        return selection;
    }

private:
    std::vector<std::unique_ptr<ParameterInformation>> owned;
};

// A host holding the model's environment, and controls to select on it.
class PageBench : public ControlSelections
{
public:
    explicit PageBench(const std::string& modelName) : model(keyboardModel(modelName)), host(model, 0) {}

    SceneData& scene() const { return *DataCenter::getCurrentSceneData(host.environment().getDataCenter()); }
    SceneDataAccessor& accessor() const { return *host.environment().getSceneDataAccessor(); }
    int value(int group, int element, int parameter) const
    {
        return accessor().getValue(&scene(), group, element, parameter);
    }
    // Stores a value without an undo step, as a receive or a file would.
    void store(int group, int element, int parameter, int value) const
    {
        accessor().setValue(&scene(), group, element, parameter, value);
    }
    juce::UndoManager& undo() const { return host.undoManager(); }
    // Lets message 1 reach the pages after a write.
    static void settle() { tessary_test::pumpMessages(30); }

    const KeyboardModel& model;
    HostWithEnvironment host;
};

// Makes a page of one class over a selection; tables of pages hold these.
using PageMaker = std::function<std::unique_ptr<ControllerEditPage>(const juce::Array<ParameterInformation*>&)>;

template <typename Page> PageMaker maker()
{
    return [](const juce::Array<ParameterInformation*>& selection)
    { return std::make_unique<Page>(selection); };
}

template <typename Widget> Widget& widget(const ControllerEditPage& page, const juce::String& name)
{
    auto* found = dynamic_cast<Widget*>(page.findWidget(name));
    if (found == nullptr)
        throw std::runtime_error(("no widget " + name).toStdString());
    return *found;
}

// Whether each of the named widgets is enabled, in order.
inline std::vector<bool> enabledStates(const ControllerEditPage& page, std::initializer_list<const char*> names)
{
    std::vector<bool> states;
    for (const auto* name : names)
        states.push_back(page.findWidget(name)->isEnabled());
    return states;
}

// The text a slider shows for its value.
inline juce::String textOf(juce::Slider& slider)
{
    return slider.getTextFromValue(slider.getValue());
}

// The user picks an item of a combo box, or sets a slider, with notification.
inline void pick(juce::ComboBox& box, int index)
{
    box.setSelectedItemIndex(index, juce::sendNotificationSync);
    PageBench::settle();
}
inline void slide(juce::Slider& slider, double value)
{
    slider.setValue(value, juce::sendNotificationSync);
    PageBench::settle();
}
// One notch of the mouse wheel over a widget: up for deltaY > 0.
inline void wheel(juce::Component& target, float deltaY)
{
    const juce::Point<float> at(5.0f, 5.0f);
    const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), at, {}, 0.0f, 0.0f, 0.0f,
                                 0.0f, 0.0f, &target, &target, juce::Time::getCurrentTime(), at,
                                 juce::Time::getCurrentTime(), 1, false);
    target.mouseWheelMove(event, juce::MouseWheelDetails{0.0f, deltaY, false, false, false});
    tessary_test::pumpMessages(30);
}
} // namespace keyboard_test
