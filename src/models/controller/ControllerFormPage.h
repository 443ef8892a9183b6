#pragma once

#include "models/controller/ControllerEditPage.h"

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class ControllerNameField;
class NoteCcSlider;
class SceneData;
class ParameterSlider;

// A page that is captions and widgets and nothing else, written by a model as
// a table (the keyboard models' Common, key, button, joystick, mod wheel and
// pedal pages, the scene name pages, the Bostin's, Cadrel's, Ivrane's,
// Pelvoy's and others). A gated page's gate field is the assign type, which
// enables the others only while it sends, or for the gate values a field names.
//
// The scene name field stores every change of its text at once as one
// "SetSceneName" undo step; the refresh that follows puts back what the
// model's accessor kept of it (cut to its field, blanks trimmed, a refused
// name undone). The gate leaves it alone.
class ControllerFormPage : public ControllerEditPage
{
public:
    enum class FieldKind
    {
        channel,         // "1" to "16"
        channelOrGlobal, // "1" to "16", then "Global"
        choice,          // the field's items
        value,           // minimum to maximum, on a slider of the field's own kind if it names one
        noteNumber,      // a note, CC or program number: note names while the gate is one of noteGates
        sceneName,       // the scene's name, in a text field; on no parameter
    };

    enum class Align
    {
        layout, // as the layout's labelsLeftAligned says
        left,
        right,
        centred,
    };

    // Gate values as a set of bits: bit v stands for gate value v.
    template <typename... Values> static constexpr unsigned gateIs(Values... values)
    {
        return ((1u << values) | ... | 0u);
    }
    static constexpr unsigned anyGate = ~0u; // the field ignores the gate

    using SliderMaker = std::unique_ptr<ParameterSlider> (*)(const juce::String& name);
    using ValueMap = int (*)(int);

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
        int minimum = 0; // of a value or note number
        int maximum = 127;
        int textBoxWidth = 50;
        SliderMaker slider = nullptr; // a value's own slider kind
        ValueMap toShown = nullptr;   // stored value -> shown, and back
        ValueMap toValue = nullptr;
        const char* suffix = nullptr;
        // Enabled only for these gate values (see gateIs), or disabled only
        // for these; neither: while the gate is not 0.
        unsigned enabledForGates = 0;
        unsigned disabledForGates = 0;
        unsigned noteGates = 0; // a note number's gate values that show note names
        // A box shows no item while the selection disagrees (a slider's text
        // is blank then on every page).
        bool clearWhileMixed = false;
        // Shows the first selected control's value, whatever the others hold.
        bool showsFirstSelected = false;
        // The widget's component id; none leaves it empty.
        const char* componentId = nullptr;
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
    static constexpr Field clearWhenMixed(Field field)
    {
        field.clearWhileMixed = true;
        return field;
    }
    static constexpr Field showingFirstSelected(Field field)
    {
        field.showsFirstSelected = true;
        return field;
    }
    // A field whose widget carries id as its component id.
    static constexpr Field withComponentId(const char* id, Field field)
    {
        field.componentId = id;
        return field;
    }
    // The scene name field "SceneName".
    static constexpr Field sceneNameField(Box bounds)
    {
        return {FieldKind::sceneName, "SceneName", -1, bounds};
    }

    struct Layout
    {
        int width;
        int height;
        bool labelsLeftAligned; // otherwise right-aligned
        std::span<const Caption> captions;
        std::span<const Field> fields; // in field order
        // The field at this index, a box, is the gate (the assign type), on
        // its own parameter, counted as mixedGate while the selection disagrees.
        int gateField = -1;
        int mixedGate = 0;
        // A note number the selection disagrees on keeps the note mode it had.
        bool noteModeOnlyWhileCommon = false;
        // Lines drawn over the captions, in dividerColour.
        std::span<const Box> dividers = {};
        juce::uint32 dividerColour = 0xfff0ffff;
        // The captions and widgets are shown only while this holds, asked at every refresh.
        bool (*shownWhile)() = nullptr;
        // Without a current scene the widgets keep what they show, instead of
        // the values a page reads of no data.
        bool keptWithoutScene = false;
    };

    // The items of an assign type and of a key's or button's behaviour.
    static constexpr const char* enableItems[] = {"Disable", "Enable"};
    static constexpr const char* behaviorItems[] = {"Momentary", "Toggle"};
    static constexpr const char* noAssignItems[] = {"No Assign", "Control Change"};

    ControllerFormPage(const juce::Array<ParameterInformation*>& selection, const Layout& layout)
        : ControllerFormPage(selection, layout, true)
    {
    }
    ~ControllerFormPage() override;

    void paint(juce::Graphics& g) override;
    void refresh() override;

protected:
    // A page class with a rule of its own finishes the construction itself
    // unless finish, so that its first refresh is its own.
    ControllerFormPage(const juce::Array<ParameterInformation*>& selection, const Layout& layout,
                       bool finish);
    // A row after the layout's, for a page class that shows it under a rule
    // of its own (see showWhile); a field added here is never the gate.
    void addCaption(const Caption& caption);
    juce::Component& addField(const Field& field);

private:
    // The environment's current scene when it has a scene accessor too; null otherwise.
    static const SceneData* currentScene();
    std::optional<juce::String> keptSceneName() const;
    std::vector<std::unique_ptr<juce::UndoableAction>> sceneNameActions(const juce::String& text) const;

    struct NoteField
    {
        NoteCcSlider* slider;
        int parameter;
        unsigned gates;
    };

    bool labelsLeftAligned;
    bool keptWithoutScene;
    std::span<const Box> dividers;
    juce::uint32 dividerColour;
    bool noteModeOnlyWhileCommon;
    std::vector<NoteField> noteFields;
    std::vector<std::pair<juce::ComboBox*, int>> firstSelectedBoxes;
    std::unique_ptr<ControllerNameField> nameField;
};
