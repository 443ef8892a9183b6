#pragma once

#include "models/controller/ControllerEditPage.h"

#include <span>
#include <utility>
#include <vector>

class NoteCcSlider;

// A page that is captions and widgets and nothing else, written by a model as
// a table (the keyboard models' Common, key, button, joystick, mod wheel and
// pedal pages, the Bostin's and Cadrel's). A gated page's gate field (its
// first, unless given) is the assign type, which enables the others only while
// it sends, or for the gate values a field names.
class ControllerFormPage : public ControllerEditPage
{
public:
    enum class FieldKind
    {
        channel,         // "1" to "16"
        choice,          // the field's items
        value,           // a MIDI data value, 0 to 127 unless given
        number,          // a CC or note number: note names while the gate is the layout's noteGate
        channelOrGlobal, // "1" to "16", then "Global"
    };

    enum class Align
    {
        layout, // as the layout's labelsLeftAligned says
        left,
        right,
        centred,
    };

    // Gate values as a field's enable rule: bit v enables the field for gate v.
    static constexpr unsigned gateIs(int value) { return 1u << value; }
    static constexpr unsigned gateIs(int value, int other) { return gateIs(value) | gateIs(other); }
    static constexpr unsigned anyGate = ~0u; // the field ignores the gate

    struct Caption
    {
        const char* text;
        Box area;
        float fontHeight = 15.0f;
        Align align = Align::layout;
        bool bold = false;
        const char* typeface = nullptr; // the default one when null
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
        int maximum = 127; // of a value or number
        int textBoxWidth = 50;
        unsigned enabledForGates = 0; // none: while the gate is not 0
        // A slider's text or a box's item is blank while the selection disagrees.
        bool blankWhileMixed = false;
        // Shows the first selected control's value, whatever the others hold.
        bool showsFirstSelected = false;
        unsigned disabledForGates = 0; // enabled for every other gate value
    };

    // A field enabled only for the gate values of rule (see gateIs).
    static constexpr Field enabledFor(unsigned rule, Field field)
    {
        field.enabledForGates = rule;
        return field;
    }
    // A field disabled only for the gate values of rule.
    static constexpr Field disabledFor(unsigned rule, Field field)
    {
        field.disabledForGates = rule;
        return field;
    }
    static constexpr Field blankWhenMixed(Field field)
    {
        field.blankWhileMixed = true;
        return field;
    }
    static constexpr Field showingFirstSelected(Field field)
    {
        field.showsFirstSelected = true;
        return field;
    }

    struct Layout
    {
        int width;
        int height;
        bool labelsLeftAligned; // otherwise right-aligned
        std::span<const Caption> captions;
        std::span<const Field> fields; // in field order
        // The first field is the assign type: the others are enabled only while it sends.
        bool gatedOnFirstField = false;
        // The gate is this field, gating on its own parameter.
        int gateField = -1;
        // Number fields show note names while the gate holds this value.
        int noteGate = -1;
        // Lines drawn over the captions, in dividerColour.
        std::span<const Box> dividers = {};
        juce::uint32 dividerColour = 0xfff0ffff;
        // The captions and widgets are shown only while this holds, asked at every refresh.
        bool (*shownWhile)() = nullptr;
    };

    // The items of an assign type and of a key's or button's behaviour.
    static constexpr const char* enableItems[] = {"Disable", "Enable"};
    static constexpr const char* behaviorItems[] = {"Momentary", "Toggle"};
    static constexpr const char* noAssignItems[] = {"No Assign", "Control Change"};

    ControllerFormPage(const juce::Array<ParameterInformation*>& selection, const Layout& layout)
        : ControllerFormPage(selection, layout, true)
    {
    }

    void paint(juce::Graphics& g) override;
    void refresh() override;

protected:
    // A page class with a rule of its own finishes the construction itself
    // unless finish, so that its first refresh is its own.
    ControllerFormPage(const juce::Array<ParameterInformation*>& selection, const Layout& layout,
                       bool finish);

private:
    std::span<const Box> dividers;
    juce::uint32 dividerColour;
    int noteGate;
    std::vector<NoteCcSlider*> numbers;
    std::vector<std::pair<juce::ComboBox*, int>> firstSelectedBoxes;
};
