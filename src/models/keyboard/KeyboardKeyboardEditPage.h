#pragma once

#include "models/controller/ControllerEditPage.h"

#include <array>
#include <span>

// The page of the key bed as a whole, alike on every keyboard model:
// transposition, velocity curve and the fixed velocity of the constant curve.
// A model hands over its layout, curve names and constant-curve index.
class KeyboardKeyboardEditPage : public ControllerEditPage
{
public:
    // The geometry most models share is the default.
    struct Layout
    {
        // The last item is the constant curve.
        std::span<const char* const> curveItems;
        int constantCurve;
        // "Transpose", "Velocity Curve", "Const Velocity Value".
        std::array<Box, 3> captions{{{16, 24, 136, 24}, {16, 64, 136, 24}, {16, 104, 136, 24}}};
        Box transpose{176, 24, 104, 24};
        Box velocityCurve{176, 64, 104, 24};
        Box constVelocity{176, 104, 104, 24};
        bool labelsLeftAligned = false; // otherwise right-aligned
        std::array<float, 3> captionHeights{15.0f, 15.0f, 15.0f};
        int textBoxHeight = 20;
        int width = 400;
        int height = 200;
    };

    static constexpr int transposeParameter = 0;
    static constexpr int velocityCurveParameter = 1;
    static constexpr int constVelocityParameter = 2;

    static constexpr const char* threeCurves[] = {"Light", "Normal", "Heavy", "Const"};
    static constexpr const char* eightCurves[] = {"Curve 1", "Curve 2", "Curve 3", "Curve 4", "Curve 5",
                                                  "Curve 6", "Curve 7", "Curve 8", "Const"};

    KeyboardKeyboardEditPage(const juce::Array<ParameterInformation*>& selection, const Layout& layout);

    void refresh() override;

private:
    ParameterSlider* constVelocitySlider = nullptr;
    int constantCurve;
};
