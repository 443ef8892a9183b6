#pragma once

namespace juce
{
class Component;
}

namespace tessary_editor::orlisk
{
// What the core asks of the module's main component: the shown page, the
// About panel and the refreshes that follow a change of document data.
// Message thread only.
class MainView
{
public:
    static constexpr int projectPage = 0;
    static constexpr int scalePage = 1;
    static constexpr int controlPage = 2;
    static constexpr int globalPage = 3;

    virtual ~MainView() = default;

    // The shown page, -1 before the first showPage.
    virtual int getCurrentPage() const = 0;
    virtual void showPage(int index) = 0;

    virtual bool isAboutShown() const = 0;
    // Shows the About panel over the whole window (nothing when it is shown).
    virtual void showAbout() = 0;

    // Refreshes and repaints the project page.
    virtual void refreshProjectPage() = 0;
    virtual void refreshScalePage() = 0;
    // Repaints the device panel and refreshes the item editor.
    virtual void refreshControlPage() = 0;
    // Shows every global row's stored value again and posts a title refresh.
    virtual void refreshGlobalRows() = 0;
    // Sets the host's globalsModified, posts a title refresh and shows the rows again.
    virtual void markGlobalsModified() = 0;
    // Posts a title refresh to the main component.
    virtual void postTitleRefresh() = 0;
    // Tells the command manager that command states changed.
    virtual void commandStatusChanged() = 0;

    // The component dialogs are centred on; null without one.
    virtual juce::Component* getComponent() = 0;
};
} // namespace tessary_editor::orlisk
