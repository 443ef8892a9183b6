#pragma once

#include "models/controller/ControllerEditPage.h"

#include <array>

// The page of the key bed as a whole, alike on every keyboard model:
// transposition, velocity curve and the fixed velocity of the constant curve.
// A model hands over its layout, curve names and constant-curve index.
class KeyboardKeyboardEditPage : public ControllerEditPage
{
public:
    struct Layout
    {
        int width = 400;
        int height = 200;
        // "Transpose", "Velocity Curve", "Const Velocity Value".
        std::array<juce::Rectangle<int>, 3> captions;
        std::array<float, 3> captionHeights{15.0f, 15.0f, 15.0f};
        juce::Justification justification = juce::Justification::centredRight;
        juce::Rectangle<int> transpose;
        juce::Rectangle<int> velocityCurve;
        juce::Rectangle<int> constVelocity;
        int textBoxHeight = 20;
        // The last item is the constant curve.
        juce::StringArray curveItems;
        int constantCurve = 0;

        // The geometry most models share, with their curves.
        static Layout standard(const juce::StringArray& curveItems, int constantCurve);
    };

    static constexpr int transposeParameter = 0;
    static constexpr int velocityCurveParameter = 1;
    static constexpr int constVelocityParameter = 2;

    static juce::StringArray threeCurves(); // "Light" to "Heavy", "Const"
    static juce::StringArray eightCurves(); // "Curve 1" to "Curve 8", "Const"

    KeyboardKeyboardEditPage(const juce::Array<ParameterInformation*>& selection, const Layout& layout);

    void refresh() override;

private:
    ParameterSlider* constVelocitySlider = nullptr;
    int constantCurve;
};
