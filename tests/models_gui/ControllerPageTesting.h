#pragma once

// What the page tests of every controller model share: selections of
// controls, and a user's hands on a page's widgets.

#include "support/MessagePump.h"

#include "framework/ParameterInformation.h"
#include "models/controller/ControllerEditPage.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace controller_test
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

// Lets message 1 reach the pages after a write.
inline void settlePages()
{
    tessary_test::pumpMessages(30);
}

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
    settlePages();
}
inline void slide(juce::Slider& slider, double value)
{
    slider.setValue(value, juce::sendNotificationSync);
    settlePages();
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
} // namespace controller_test
