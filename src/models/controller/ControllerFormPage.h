#pragma once

#include "models/controller/ControllerEditPage.h"

#include <memory>
#include <span>
#include <vector>

class NoteCcSlider;
class ParameterSlider;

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
        channelOrGlobal, // "1" to "16", then "Global"
        number,          // minimum to maximum, on a slider of the field's own kind if it names one
        noteNumber,      // a note, CC or program number, minimum to maximum: note names while the gate says notes
    };

    // When a widget of a gated page is enabled.
    enum class EnableRule
    {
        whileGateSends, // the gate is not 0
        always,
        whenGateIn,     // the gate is one of the field's gate values
        unlessGateIn,   // the gate is none of them
    };

    enum class Align
    {
        asPage,
        left,
        right,
    };

    using SliderMaker = std::unique_ptr<ParameterSlider> (*)(const juce::String& name);
    using ValueMap = int (*)(int);

    struct Caption
    {
        const char* text;
        Box area;
        float fontHeight = 15.0f;
        Align align = Align::asPage;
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
        int minimum = 0; // number and noteNumber
        int maximum = 127;
        SliderMaker slider = nullptr;
        ValueMap toShown = nullptr; // stored value -> shown, and back
        ValueMap toValue = nullptr;
        const char* suffix = nullptr;
        EnableRule enabled = EnableRule::whileGateSends;
        std::span<const int> gateValues = {};
        std::span<const int> noteGateValues = {}; // noteNumber: note names while the gate is one of these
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
        // Otherwise the field at this index is the gate, counted as mixedGate while the selection disagrees.
        int gateField = -1;
        int mixedGate = 0;
        // A number the selection disagrees on keeps the note mode it had.
        bool noteModeOnlyWhileCommon = false;
    };

    // The items of an assign type and of a key's or button's behaviour.
    static constexpr const char* enableItems[] = {"Disable", "Enable"};
    static constexpr const char* behaviorItems[] = {"Momentary", "Toggle"};
    static constexpr const char* noAssignItems[] = {"No Assign", "Control Change"};

    ControllerFormPage(const juce::Array<ParameterInformation*>& selection, const Layout& layout);

    void refresh() override;

private:
    struct NoteField
    {
        NoteCcSlider* slider;
        const Field* field;
    };
    std::vector<NoteField> noteFields;
    bool noteModeOnlyWhileCommon = false;
};
