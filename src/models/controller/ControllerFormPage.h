#pragma once

#include "models/controller/ControllerEditPage.h"

#include <span>

// A page that is captions and widgets and nothing else, written by a model as
// a table (the keyboard models' Common, key, button, joystick, mod wheel and
// pedal pages). A gated page's first field is the assign type, which enables
// the others only while it sends.
class ControllerFormPage : public ControllerEditPage
{
public:
    enum class FieldKind
    {
        channel, // "1" to "16"
        choice,  // the field's items
        value,   // a MIDI data value, 0 to 127
    };

    struct Caption
    {
        const char* text;
        Box area;
        float fontHeight = 15.0f;
    };

    struct Field
    {
        FieldKind kind;
        const char* name;
        int parameter;
        Box bounds;
        std::span<const char* const> items = {};
        int textBoxHeight = 20;
        bool separatorAfterItems = false;
    };

    struct Layout
    {
        int width;
        int height;
        bool labelsLeftAligned; // otherwise right-aligned
        std::span<const Caption> captions;
        std::span<const Field> fields; // in field order
        // The first field is the assign type: the others are enabled only while it sends.
        bool gatedOnFirstField = false;
    };

    // The items of an assign type and of a key's or button's behaviour.
    static constexpr const char* enableItems[] = {"Disable", "Enable"};
    static constexpr const char* behaviorItems[] = {"Momentary", "Toggle"};
    static constexpr const char* noAssignItems[] = {"No Assign", "Control Change"};

    ControllerFormPage(const juce::Array<ParameterInformation*>& selection, const Layout& layout);
};
