/*
 * Builds the debug window's content, a tab bar with five pages. addPage creates each page, sizes
 * it to 600 × 400 and hands it to the tabs to own, then starts it on the shared refresh interval.
 * The look-and-feel set here is owned by this component. The destructor deletes the pages before
 * it detaches that look-and-feel.
 */
#include "app/DebugMainComponent.h"

#include "app/DebugConnectedComponent.h"
#include "app/DebugCoreComponent.h"
#include "app/DebugFocusComponent.h"
#include "app/DebugLogComponent.h"
#include "app/DebugSceneComponent.h"
#include "app/DebugTableStyle.h"
#include "editor/CommonLookAndFeel.h"

namespace
{
// The common look with the toolkit's own tabs, which paint each tab in its
// tab colour with a caption that stands out from it (the common look's dark,
// overlapping tabs would hide the captions of five tabs in 500 pixels).
class DebugLookAndFeel : public CommonLookAndFeel
{
public:

    int getTabButtonOverlap(int tabDepth) override { return juce::LookAndFeel_V4::getTabButtonOverlap(tabDepth); }
    void drawTabButton(juce::TabBarButton& button, juce::Graphics& g, bool isMouseOver, bool isMouseDown) override
    {
        juce::LookAndFeel_V4::drawTabButton(button, g, isMouseOver, isMouseDown);
    }
    void drawTabAreaBehindFrontButton(juce::TabbedButtonBar& bar, juce::Graphics& g, int width,
                                      int height) override
    {
        juce::LookAndFeel_V4::drawTabAreaBehindFrontButton(bar, g, width, height);
    }
};

// Page must be a Component that is also a Timer, since startTimer is called on it. The true flag
// makes the tab delete the page, so the raw new is owned from addTab on.
template <typename Page> void addPage(juce::TabbedComponent& tabs, const char* name)
{
    auto* page = new Page();
    page->setSize(DebugMainComponent::pageWidth, DebugMainComponent::pageHeight);
    tabs.addTab(name, juce::Colour(0xffd3d3d3), page, true);
    // The page constructors do not start their own timers; each page begins refreshing only after
    // it sits in the tabs.
    page->startTimer(debug_table_style::refreshMs);
}
} // namespace

DebugMainComponent::DebugMainComponent() : lookAndFeel(std::make_unique<DebugLookAndFeel>())
{
    setLookAndFeel(lookAndFeel.get());
    tabs.setTabBarDepth(25);
    addPage<DebugCoreComponent>(tabs, "Core Classes");
    addPage<DebugConnectedComponent>(tabs, "ConnectedDevices");
    addPage<DebugSceneComponent>(tabs, "SceneParameters");
    addPage<DebugFocusComponent>(tabs, "KeyboardFocus");
    addPage<DebugLogComponent>(tabs, "Logs");
    tabs.setCurrentTabIndex(0);
    addAndMakeVisible(tabs);
    setSize(pageWidth, pageHeight);
}

DebugMainComponent::~DebugMainComponent()
{
    // The pages are deleted first while the look-and-feel is still attached. It is then detached
    // before the unique_ptr member frees it.
    tabs.clearTabs();
    setLookAndFeel(nullptr);
}

void DebugMainComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(debug_table_style::pageColour));
}

void DebugMainComponent::resized()
{
    tabs.setBounds(getLocalBounds());
}
