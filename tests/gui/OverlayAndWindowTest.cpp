/*
 * Checks three editor widgets inside real JUCE windows: a window's title bar height, size limits
 * and centring; an overlay layer that dims its owner around a centred page; and a progress bar
 * that must not react to the mouse. Tests that need input put a window on the desktop and pump
 * messages. They then feed mouse events straight into the window's peer, converting each point
 * from component coordinates through screen coordinates into the peer's own.
 */
#include "editor/OverlayComponentHolder.h"
#include "editor/ProgressBarComponent.h"
#include "gui/NativeDocumentWindow.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace
{
// Counts alert sounds instead of playing them, so a test can tell whether a click on the overlay
// reached playAlertSound.
class CountingLookAndFeel : public juce::LookAndFeel_V4
{
public:
    void playAlertSound() override { ++alerts; }
    int alerts = 0;
};

juce::Rectangle<int> mainUserArea()
{
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
}
} // namespace

TEST(NativeDocumentWindow, CountsFiftyPixelsForThePlatformTitleBar)
{
    NativeDocumentWindow window("w", juce::Colours::grey, juce::DocumentWindow::closeButton);
    window.setSize(300, 200);
    // With the drawn title bar, the effective height is the window's own title bar height, capped
    // at 196 in this 200-pixel-high window.
    EXPECT_EQ(window.getEffectiveTitleBarHeight(), juce::jmin(window.getTitleBarHeight(), 196));
    window.enableNativeTitleBar();
    EXPECT_TRUE(window.isUsingNativeTitleBar());
    // With the native title bar it is a fixed 50, and the next check shows it stays 50 even when
    // the window is only 20 pixels high.
    EXPECT_EQ(window.getEffectiveTitleBarHeight(), 50);
    window.setSize(40, 20);
    EXPECT_EQ(window.getEffectiveTitleBarHeight(), 50);

    window.setSizeLimits(1058, 790);
    auto* limits = window.getConstrainer();
    ASSERT_NE(limits, nullptr);
    EXPECT_EQ(limits->getMinimumWidth(), 1058);
    EXPECT_EQ(limits->getMinimumHeight(), 790);
    EXPECT_EQ(limits->getMaximumWidth(), 32768);
    // The maximum height is the maximum width less the native title bar: 32768 − 50 = 32718.
    EXPECT_EQ(limits->getMaximumHeight(), 32718);
}

TEST(NativeDocumentWindow, CentresOnTheMainDisplayBelowTheTitleBar)
{
    NativeDocumentWindow window("w", juce::Colours::grey, juce::DocumentWindow::closeButton);
    window.enableNativeTitleBar();
    window.centreOnMainDisplay(754, 526);
    const auto area = mainUserArea();
    // The expected top adds half the 50-pixel title bar. On a user area 1000 high starting at 0 it
    // is (1000 − 526 + 50) / 2 = 262, while the left is simply centred.
    EXPECT_EQ(window.getBounds(),
              juce::Rectangle<int>(area.getX() + (area.getWidth() - 754) / 2,
                                   area.getY() + (area.getHeight() - 526 + 50) / 2, 754, 526));

    // With limits set, the constrainer keeps the bounds within them.
    window.setSizeLimits(800, 600);
    // 754 by 526 is below the 800 by 600 minimum, so the constrainer must grow the window.
    window.centreOnMainDisplay(754, 526);
    EXPECT_GE(window.getWidth(), 800);
    EXPECT_GE(window.getHeight(), 600);
}

TEST(OverlayComponentHolder, CoversTheOwnerAndCentresThePage)
{
    juce::Component owner;
    owner.setSize(754, 576);
    auto page = std::make_unique<juce::Component>();
    page->setSize(421, 486);
    {
        OverlayComponentHolder layer(&owner, page.get(), juce::Colour(OverlayComponentHolder::dimColour));
        EXPECT_EQ(layer.getBounds(), juce::Rectangle<int>(0, 0, 754, 576));
        // Centred with integer halves: 377 − 210 = 167 across and 288 − 243 = 45 down.
        EXPECT_EQ(page->getBounds(), juce::Rectangle<int>(754 / 2 - 421 / 2, 576 / 2 - 486 / 2, 421, 486));
        EXPECT_EQ(page->getParentComponent(), &layer);
        EXPECT_TRUE(page->isVisible());

        juce::Image image(juce::Image::ARGB, 754, 576, true);
        juce::Graphics g(image);
        layer.paintEntireComponent(g, true);
        // Pixel (2, 2) lies outside the page, so it shows the layer's dim fill.
        EXPECT_EQ(image.getPixelAt(2, 2).getARGB(), 0x9b000000u);
    }
    // The page outlives its layer, without a parent.
    EXPECT_EQ(page->getParentComponent(), nullptr);
}

TEST(OverlayComponentHolder, OnlyClicksOnTheDimmedAreaSound)
{
    CountingLookAndFeel lf;
    juce::DocumentWindow window("w", juce::Colours::black, 0);
    juce::Component owner;
    owner.setSize(400, 300);
    juce::Component page;
    page.setSize(100, 100);
    OverlayComponentHolder layer(&owner, &page, juce::Colour(OverlayComponentHolder::dimColour));
    layer.setLookAndFeel(&lf);
    owner.addAndMakeVisible(layer);
    window.setContentNonOwned(&owner, true);
    window.addToDesktop();
    window.setVisible(true);
    // Lets the message loop run so the window has a peer before events are injected.
    tessary_test::pumpMessages(50);

    // A left-button press and, 10 ms later, a release at the same spot.
    auto click = [&](juce::Point<int> at)
    {
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        const auto screen = owner.localPointToGlobal(at).toFloat();
        auto* peer = window.getPeer();
        ASSERT_NE(peer, nullptr);
        const auto local = peer->globalToLocal(screen);
        const auto time = juce::Time::getCurrentTime();
        peer->handleMouseEvent(source.getType(), local,
                               juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier), 0.0f, 0.0f,
                               time.toMilliseconds());
        peer->handleMouseEvent(source.getType(), local, juce::ModifierKeys(), 0.0f, 0.0f,
                               time.toMilliseconds() + 10);
    };
    // The 100 by 100 page sits at (150, 100) in the 400 by 300 owner, so (10, 10) is on the dimmed
    // area and (200, 150) is on the page.
    click({10, 10});
    EXPECT_EQ(lf.alerts, 1);
    click({200, 150}); // on the page
    EXPECT_EQ(lf.alerts, 1);

    layer.setLookAndFeel(nullptr);
    // The owner is declared after the window and so is destroyed first; clearing the non-owned
    // content keeps the window from holding a pointer to it.
    window.clearContentComponent();
}

TEST(ProgressBarComponent, IgnoresTheMouse)
{
    juce::DocumentWindow window("w", juce::Colours::black, 0);
    ProgressBarComponent bar("ProgressBar");
    bar.setSliderStyle(juce::Slider::LinearBar);
    bar.setRange(0.0, 100.0, 1.0);
    bar.setValue(30.0);
    bar.setSize(200, 20);
    window.setContentNonOwned(&bar, true);
    window.addToDesktop();
    window.setVisible(true);
    tessary_test::pumpMessages(30);

    auto* peer = window.getPeer();
    ASSERT_NE(peer, nullptr);
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto t = juce::Time::getCurrentTime().toMilliseconds();
    // The press lands at x = 180 of the 200-pixel bar, far from the 30 mark, so a bar that took
    // the press would change its value.
    const auto at = peer->globalToLocal(bar.localPointToGlobal(juce::Point<int>(180, 10)).toFloat());
    peer->handleMouseEvent(source.getType(), at, juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier),
                           0.0f, 0.0f, t);
    // A drag 100 pixels left with the button held, then a release and a wheel turn, so click, drag
    // and wheel input are all covered.
    peer->handleMouseEvent(source.getType(), at.translated(-100.0f, 0.0f),
                           juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier), 0.0f, 0.0f, t + 10);
    peer->handleMouseEvent(source.getType(), at, juce::ModifierKeys(), 0.0f, 0.0f, t + 20);
    juce::MouseWheelDetails wheel{0.0f, 1.0f, false, false, false};
    peer->handleMouseWheel(source.getType(), at, t + 30, wheel);
    tessary_test::pumpMessages(20);
    EXPECT_DOUBLE_EQ(bar.getValue(), 30.0);
    // As above, the bar dies before the window and must not be left as its content.
    window.clearContentComponent();
}
