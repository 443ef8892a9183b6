#pragma once

#include "framework/ParameterDisplayOperator.h"

class SceneData;
class SceneDataAccessor;
class StringTable;

// Base of the cells that show a control's own parameters. It finds the
// current scene and the accessor once per call; a cell whose data is missing
// stays empty, so subclasses only map a display type to lines.
class ControlDisplayOperator : public ParameterDisplayOperator
{
public:
    void getDisplayStrings(juce::StringArray& lines, int displayType, const ParameterInformation* control,
                           DeviceEnvironment* environment) final;

protected:
    // The control's parameters in the current scene (none: every value 0).
    class ControlValues
    {
    public:
        ControlValues(const SceneDataAccessor& accessor, const SceneData* scene, int group, int element);

        int value(int parameter) const;
        juce::String text(int parameter) const;
        // The text the parameter would show holding value.
        juce::String textOf(int parameter, int value) const;
        // The parameter a display type shows on this control (the one the
        // panel wheel changes); -1 when it shows none.
        int shownParameter(int displayType) const;
        int getGroup() const { return group; }
        int getElement() const { return element; }
        // A parameter of another control of the same scene (0 without a scene).
        int sceneValue(int otherGroup, int otherElement, int parameter) const;
        // The model's string table; null without one.
        const StringTable* strings() const;
        // Parameter 0 at 1: control change, button or wheel enabled.
        bool isAssigned() const { return value(0) == 1; }

    private:
        const SceneDataAccessor& accessor;
        const SceneData* scene;
        int group;
        int element;
    };

    static constexpr const char* noValue = "---";

    virtual void appendLines(juce::StringArray& lines, int displayType,
                             const ControlValues& values) const = 0;

    // Whether the cell still shows lines, reading 0, when there is no
    // current scene.
    virtual bool readsWithoutScene() const { return false; }
};

// A strip's channel: its text under display type 0, "---" under the others.
class ChannelDisplayOperator final : public ControlDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};

// Where a knob's or slider's cell finds its lines among the panel's display
// types, and how it reads an enable the device does not know.
struct KnobSliderDisplayTypes
{
    int assignType; // "Enable" or "Disable"
    int number;     // the CC number
    int lowerLeft;  // the value at the left or lower end
    int upperRight; // the value at the right or upper end
    int knobGroup;  // the group whose cells say Left/Right, not Lower/Upper
    // An enable other than 0 and 1 shows no line, not "Disable".
    bool onlyKnownEnables;
};

// A knob or a slider: its enable, CC number and the values at its two ends.
class KnobSliderDisplayOperator : public ControlDisplayOperator
{
public:
    explicit KnobSliderDisplayOperator(const KnobSliderDisplayTypes& displayTypes) : types(displayTypes) {}

protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;

private:
    const KnobSliderDisplayTypes& types;
};

// The knob and slider cells of a model's panel, named by alias in its header.
template <const KnobSliderDisplayTypes& Types>
class ModelKnobSliderDisplayOperator final : public KnobSliderDisplayOperator
{
public:
    ModelKnobSliderDisplayOperator() : KnobSliderDisplayOperator(Types) {}
};

// A cell whose control is edited on its page alone: "---" while there is a scene.
class NoValueDisplayOperator final : public ControlDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int, const ControlValues&) const override
    {
        lines.add(noValue);
    }
};
