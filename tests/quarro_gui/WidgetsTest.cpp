/*
 * Tests the custom widgets outside any window: the digits-only text label, the on/off lamp and
 * slot button drawing, the XY and vertical pads that map thumb positions to slider values, and the
 * look-and-feel's push-button colour modes. The colour modes depend on the window state reported
 * through ModuleServices. Colours are checked by snapshotting a component and reading pixels from
 * the image.
 */
#include "quarro/core/QuarroModuleServices.h"
#include "quarro/gui/QuarroButtons.h"
#include "quarro/gui/QuarroLookAndFeel.h"
#include "quarro/gui/QuarroPads.h"
#include "quarro/gui/Quarro_TextEditLabelComponent.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace
{
namespace q = tessary_editor::quarro;

juce::Colour pixel(juce::Component& c, int x, int y)
{
    // Renders the whole component into a fresh image on every call; x and y are in the component's
    // local space.
    return c.createComponentSnapshot(c.getLocalBounds()).getPixelAt(x, y);
}

struct WindowState : q::ModuleServices
{
    int getShownPage() const override { return page; }
    bool isFXEditorShown() const override { return fxEditor; }
    int page = 0;
    bool fxEditor = false;
};
} // namespace

TEST(QuarroWidgets, TextEditLabelTakesDigitsOnly)
{
    Quarro_TextEditLabelComponent field;
    int entered = 0;
    field.onValueEntered = [&] { ++entered; };
    // The name given goes to the inner label's text, and the component's own name stays empty.
    field.setName("depth position value label");
    EXPECT_EQ(field.getLabel().getText(), "depth position value label");
    EXPECT_TRUE(field.getName().isEmpty());
    field.setValue(-3);
    EXPECT_EQ(field.getLabel().getText(), "-3");
    field.setValue(42);

    // Sets the label's text with synchronous notification, as if the user had finished an edit, so
    // onValueEntered has run before setText returns.
    auto commit = [&](const char* text) { field.getLabel().setText(juce::String::fromUTF8(text), juce::sendNotificationSync); };
    commit("0512");
    EXPECT_EQ(entered, 1);
    commit("0512"); // unchanged: the label does not report it
    EXPECT_EQ(entered, 1);
    // Empty text counts as an entry, which brings entered to 2.
    commit("");
    EXPECT_EQ(entered, 2);
    // A minus sign, a decimal point, a leading space, a letter and a non-ASCII UTF-8 sequence are
    // each refused. The text goes back to "42", the value from setValue, and no entry is reported.
    for (const char* refused : {"-1", "1.0", " 7", "x", "\xef\xbc\x95"})
    {
        commit(refused);
        EXPECT_EQ(field.getLabel().getText(), "42") << refused;
    }
    EXPECT_EQ(entered, 2);
}

TEST(QuarroWidgets, ButtonsShowOnlyWhatTheirOwnerSets)
{
    Quarro_OnOffButton lamp("fx on/off button");
    lamp.setSize(13, 13);
    // On a 13 by 13 lamp, the centre pixel shows the unlit colour while off.
    EXPECT_EQ(pixel(lamp, 6, 6), juce::Colour(0xff404040));
    lamp.setOn(true);
    EXPECT_EQ(pixel(lamp, 6, 6), juce::Colour(0xffdce442));
    EXPECT_EQ(pixel(lamp, 6, 1), juce::Colour(0xff404040)); // the ring stays dark
    lamp.setOn(false);
    // Clicking does not light the lamp: only the owner's setOn changes what it shows.
    lamp.triggerClick();
    tessary_test::pumpMessages(20);
    EXPECT_FALSE(lamp.isOn());

    Quarro_SlotButton choice("DEPTH");
    choice.setSize(52, 14);
    EXPECT_EQ(choice.getName(), "DEPTH");
    EXPECT_EQ(choice.getOffColour(), juce::Colour(0xff404040));
    // Scans every pixel of a fresh snapshot, since only the presence of a colour is checked and
    // not where it is drawn.
    auto hasColour = [&](juce::Colour wanted)
    {
        const auto image = choice.createComponentSnapshot(choice.getLocalBounds());
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt(x, y) == wanted)
                    return true;
        return false;
    };
    choice.setOffColour(juce::Colour(0xff646464));
    EXPECT_TRUE(hasColour(juce::Colour(0xff646464)));
    choice.setSelected(true);
    EXPECT_TRUE(hasColour(juce::Colour(0xffdce442)));
    choice.setEnabled(false);
    EXPECT_TRUE(hasColour(juce::Colour(0xffdce442))); // drawn alike when disabled
}

TEST(QuarroWidgets, PadsMapPositionsAndValues)
{
    juce::Slider x, y, other;
    for (auto* s : {&x, &y, &other})
        s->setRange(0.0, 1023.0, 1.0);
    Quarro_XyPad pad;
    // A 13-pixel thumb in a 156 by 112 pad travels 143 pixels across and 99 down, so the centred
    // thumb sits at 143/2 = 71 and 99/2 = 49 after truncation.
    pad.setThumbSize(13);
    pad.attachSlider(&x, 0);
    pad.attachSlider(&y, 1);
    pad.attachSlider(&other, 2); // listened to, never written
    pad.setBounds(0, 0, 156, 112);
    EXPECT_EQ(pad.getThumb().getBounds(), juce::Rectangle<int>(71, 49, 13, 13)); // centred

    // 512 out of 1023 gives 512 × 143 / 1023 ≈ 71.6, which lands on 71, the same column as the
    // centre.
    x.setValue(512.0, juce::dontSendNotification);
    pad.updateThumbPosition(&x);
    EXPECT_EQ(pad.getThumb().getX(), 71);
    // Y is inverted: its maximum, 1023, puts the thumb at the top, y = 0.
    y.setValue(1023.0, juce::dontSendNotification);
    pad.updateThumbPosition(&y);
    EXPECT_EQ(pad.getThumb().getY(), 0);
    y.setValue(0.0, juce::dontSendNotification);
    pad.updateThumbPosition(&other); // not an X slider: moves vertically by its value
    // Y at 0 puts the thumb at the bottom of its travel, 112 − 13 = 99.
    EXPECT_EQ(pad.getThumb().getY(), 99);

    // Top-left is X minimum and Y maximum.
    pad.getThumb().onMove({0.0, 0.0});
    // Messages are pumped before the sliders are read back.
    tessary_test::pumpMessages(20);
    EXPECT_EQ(x.getValue(), 0.0);
    EXPECT_EQ(y.getValue(), 1023.0);
    // The third slider is attached at index 2, and stays at 0.
    EXPECT_EQ(other.getValue(), 0.0);

    // A disabled pad ignores slider changes, so X at 1023 leaves the thumb at 71.
    pad.setEnabled(false);
    x.setValue(1023.0, juce::dontSendNotification);
    pad.updateThumbPosition(&x);
    EXPECT_EQ(pad.getThumb().getX(), 71);
    pad.setThumbColours(juce::Colour(0xffdce422), juce::Colour(0xff646464));
    // While the pad is disabled, its thumb is drawn in the second colour passed to
    // setThumbColours.
    EXPECT_EQ(pixel(pad.getThumb(), 6, 6), juce::Colour(0xff646464));

    Quarro_VerticalPad depth;
    juce::Slider d;
    d.setRange(0.0, 1023.0, 1.0);
    depth.setSlider(&d);
    depth.setThumbSize(13);
    // The vertical pad's travel is 112 − 13 = 99 pixels: 1023 is at the top, and a move to y = 99
    // writes 0.
    depth.setBounds(0, 0, 13, 112);
    d.setValue(1023.0, juce::dontSendNotification);
    depth.updateThumbPosition(&d);
    EXPECT_EQ(depth.getThumb().getY(), 0);
    depth.getThumb().onMove({0.0, 99.0});
    tessary_test::pumpMessages(20);
    EXPECT_EQ(d.getValue(), 0.0);
}

TEST(QuarroWidgets, PushButtonColoursFollowTheWindow)
{
    WindowState window;
    // The fake window state is installed globally before any colour is read, and it is removed at
    // the end so later tests do not see it.
    q::setModuleServices(&window);
    QuarroLookAndFeel lookAndFeel;
    juce::TextButton revert("fx revert button");
    revert.setButtonText("REVERT");
    juce::TextButton mixedCase("b");
    mixedCase.setButtonText("Revert");
    for (auto* b : {&revert, &mixedCase})
    {
        b->setLookAndFeel(&lookAndFeel);
        b->setSize(80, 24);
    }
    // Page 0 with the FX editor hidden gives mode 0.
    EXPECT_EQ(QuarroLookAndFeel::getButtonColourMode(revert), 0);
    EXPECT_EQ(pixel(revert, 1, 1), juce::Colour(0xffacb334));
    window.fxEditor = true;
    // With the FX editor shown, the button named "fx revert button" with text "REVERT" gets mode
    // 2. The one named "b" with text "Revert" stays at mode 0.
    EXPECT_EQ(QuarroLookAndFeel::getButtonColourMode(revert), 2);
    EXPECT_EQ(QuarroLookAndFeel::getButtonColourMode(mixedCase), 0);
    revert.setEnabled(false);
    // Disabled buttons take a colour that depends on their mode: the mode-2 button and the mode-0
    // button read differently.
    EXPECT_EQ(pixel(revert, 1, 1), juce::Colour(0xff404040));
    mixedCase.setEnabled(false);
    EXPECT_EQ(pixel(mixedCase, 1, 1), juce::Colour(0xff646464));
    window.page = 2;
    // Page 2 moves the mixed-case button to mode 1, with its own fill.
    EXPECT_EQ(QuarroLookAndFeel::getButtonColourMode(mixedCase), 1);
    EXPECT_EQ(pixel(mixedCase, 1, 1), juce::Colour(0xff2d2d2d));
    // The buttons are detached from the look-and-feel, and the services cleared, before the end of
    // the scope.
    for (auto* b : {&revert, &mixedCase})
        b->setLookAndFeel(nullptr);
    q::setModuleServices(nullptr);
}
