#include "models/keyboard/KeyboardKeyboardEditPage.h"

#include "editor/ParameterSlider.h"

KeyboardKeyboardEditPage::KeyboardKeyboardEditPage(const juce::Array<ParameterInformation*>& selection,
                                                   const Layout& layout)
    : ControllerEditPage(selection), constantCurve(layout.constantCurve)
{
    const auto justification =
        layout.labelsLeftAligned ? juce::Justification::centredLeft : juce::Justification::centredRight;
    static constexpr const char* captions[] = {"Transpose", "Velocity Curve", "Const Velocity Value"};
    for (size_t row = 0; row < layout.captions.size(); ++row)
        addLabel(captions[row], layout.captions[row].toRectangle(), justification,
                 layout.captionHeights[row]);
    juce::StringArray curves;
    for (const auto* item : layout.curveItems)
        curves.add(item);
    addComboBox("VelocityCurve", velocityCurveParameter, curves, layout.velocityCurve.toRectangle());
    // The stored transposition is shown clamped to the slider's range and
    // written back only when the user moves it.
    addSlider("Transpose", transposeParameter, -12, 12, 1, layout.transpose.toRectangle(),
              layout.textBoxHeight);
    constVelocitySlider = &addSlider("ConstVelocity", constVelocityParameter, 1, 127, 1,
                                     layout.constVelocity.toRectangle(), layout.textBoxHeight);
    finishConstruction(layout.width, layout.height);
}

void KeyboardKeyboardEditPage::refresh()
{
    ControllerEditPage::refresh();
    // The first selected control's curve decides, whether or not the others agree.
    constVelocitySlider->setEnabled(getParameter(velocityCurveParameter) == constantCurve);
}
