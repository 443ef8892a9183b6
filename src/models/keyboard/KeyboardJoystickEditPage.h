#pragma once

#include "models/controller/ControllerEditPage.h"

#include <span>

// The page of a control that sends nothing or a control change: the joystick
// directions, the joystick's push button and the sustain button. The other
// widgets take effect only while the assign type sends something, so they
// are enabled only then. The models differ in texts and placement only,
// which they hand over as a layout.
class KeyboardJoystickEditPage : public ControllerEditPage
{
public:
    enum class WidgetKind
    {
        assignType,     // "nothing" or "control change"
        buttonBehavior, // momentary or toggle
        value,          // a MIDI data value, 0 to 127
    };

    // One caption and its widget.
    struct Row
    {
        WidgetKind kind;
        const char* widgetName;
        int parameter;
        const char* label;
        Box labelBox;
        Box widgetBox;
    };

    struct Layout
    {
        const char* noAssignText;
        const char* assignText;
        bool labelsLeftAligned;    // otherwise right-aligned
        std::span<const Row> rows; // in field order
    };

    static constexpr int pageWidth = 480;
    static constexpr int pageHeight = 250;

    KeyboardJoystickEditPage(const juce::Array<ParameterInformation*>& selection, const Layout& layout);
};
