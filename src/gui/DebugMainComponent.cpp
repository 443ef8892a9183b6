/*
 * Builds the debug window: a tab set of five pages. Each page is created on the heap, sized to the
 * page constants, handed to the tabs and started on a timer at the shared refresh interval. The
 * first tab is selected, and the window takes the same size as its pages.
 */
#include "gui/DebugMainComponent.h"

#include "gui/DebugConnectedComponent.h"
#include "gui/DebugCoreComponent.h"
#include "gui/DebugFocusComponent.h"
#include "gui/DebugLogComponent.h"
#include "gui/DebugSceneComponent.h"
#include "gui/DebugTableStyle.h"

namespace
{
template <typename Page> void addPage(juce::TabbedComponent& tabs, const char* name)
{
    auto* page = new Page();
    page->setSize(DebugMainComponent::pageWidth, DebugMainComponent::pageHeight);
    // The final true hands ownership to the tabs, which delete the page with the tab.
    tabs.addTab(name, juce::Colour(0xffd3d3d3), page, true);
    page->startTimer(debug_table_style::refreshMs);
}
} // namespace

DebugMainComponent::DebugMainComponent()
{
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

DebugMainComponent::~DebugMainComponent() = default;

void DebugMainComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(debug_table_style::pageColour));
}

void DebugMainComponent::resized()
{
    tabs.setBounds(getLocalBounds());
}
