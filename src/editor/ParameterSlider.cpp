/*
 * Makes each wheel notch change the value by one in its direction, snapping downward steps to the
 * interval and range, and shows blank value text while valueShown is false.
 */
#include "editor/ParameterSlider.h"

#include <cmath>

juce::String ParameterSlider::getTextFromValue(double value)
{
    return valueShown ? juce::Slider::getTextFromValue(value) : juce::String();
}

void ParameterSlider::mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // Wheel events that arrive from child components are ignored.
    if (!isEnabled() || event.eventComponent != this)
        return;
    const double value = getValue();
    const double minimum = getMinimum(), maximum = getMaximum();
    if (wheel.deltaY > 0.0f)
    {
        if (value < maximum)
            setValue(value + 1.0, juce::sendNotificationAsync);
    }
    else if (wheel.deltaY < 0.0f && value > minimum)
    {
        double x = value - 1.0;
        const double interval = getInterval();
        if (interval > 0.0)
            x = minimum + interval * std::ceil((x - minimum) / interval - 0.5);
        if (x <= minimum || maximum <= minimum)
            x = minimum;
        else if (x >= maximum)
            x = maximum;
        setValue(x, juce::sendNotificationAsync);
    }
}
