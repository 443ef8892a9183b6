/*
 * Builds the key-bed page from a model's Layout: three captions, a velocity-curve combo box, a -12
 * to 12 transpose slider and a 1 to 127 constant-velocity slider, and then sizes the page.
 * Layout::standard fills the shared geometry, and threeCurves or eightCurves supply the curve
 * names. refresh enables the constant-velocity slider only while the curve parameter equals the
 * model's constant index.
 */
#include "models/keyboard/KeyboardKeyboardEditPage.h"

#include "editor/ParameterSlider.h"

KeyboardKeyboardEditPage::Layout
KeyboardKeyboardEditPage::Layout::standard(const juce::StringArray& curveItems, int constantCurve)
{
    Layout layout;
    // Captions stack 40 pixels apart at x 16, and each widget sits on its caption's row at x 176.
    layout.captions = {{{16, 24, 136, 24}, {16, 64, 136, 24}, {16, 104, 136, 24}}};
    layout.transpose = {176, 24, 104, 24};
    layout.velocityCurve = {176, 64, 104, 24};
    layout.constVelocity = {176, 104, 104, 24};
    layout.curveItems = curveItems;
    // constantCurve must match the index of Const, the last item: 3 with threeCurves and 8 with
    // eightCurves.
    layout.constantCurve = constantCurve;
    return layout;
}

juce::StringArray KeyboardKeyboardEditPage::threeCurves()
{
    return {"Light", "Normal", "Heavy", "Const"};
}

juce::StringArray KeyboardKeyboardEditPage::eightCurves()
{
    juce::StringArray items;
    // Eight numbered curves and then Const make nine items.
    for (int n = 1; n <= 8; ++n)
        items.add("Curve " + juce::String(n));
    items.add("Const");
    return items;
}

KeyboardKeyboardEditPage::KeyboardKeyboardEditPage(const juce::Array<ParameterInformation*>& selection,
                                                   const Layout& layout)
    : ControllerEditPage(selection), constantCurve(layout.constantCurve)
{
    addLabel("Transpose", layout.captions[0], layout.justification, layout.captionHeights[0]);
    addLabel("Velocity Curve", layout.captions[1], layout.justification, layout.captionHeights[1]);
    addLabel("Const Velocity Value", layout.captions[2], layout.justification, layout.captionHeights[2]);
    addComboBox("VelocityCurve", velocityCurveParameter, layout.curveItems, layout.velocityCurve);
    // The stored transposition is shown clamped to the slider's range and
    // written back only when the user moves it.
    addSlider("Transpose", transposeParameter, -12, 12, 1, layout.transpose, layout.textBoxHeight);
    // The slider is kept so that refresh can switch it on and off.
    constVelocitySlider = &addSlider("ConstVelocity", constVelocityParameter, 1, 127, 1, layout.constVelocity,
                                     layout.textBoxHeight);
    finishConstruction(layout.width, layout.height);
}

void KeyboardKeyboardEditPage::refresh()
{
    // The base refresh runs first, and the enabling test below reads the curve through
    // getParameter.
    ControllerEditPage::refresh();
    // The first selected control's curve decides, whether or not the others agree.
    constVelocitySlider->setEnabled(getParameter(velocityCurveParameter) == constantCurve);
}
