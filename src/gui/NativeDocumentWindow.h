#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Document window on the platform title bar, with the size-limit, title-bar
// height and centring rules the main window relies on.
class NativeDocumentWindow : public juce::DocumentWindow
{
public:
    // The title-bar height counted for the platform title bar.
    static constexpr int nativeTitleBarHeight = 50;
    static constexpr int maximumSize = 32768;

    NativeDocumentWindow(const juce::String& name, juce::Colour backgroundColour, int buttonsWanted,
                         bool addToDesktop = true);
    ~NativeDocumentWindow() override;

    // 50 while the platform title bar is used and the window is on the
    // desktop or not showing; else the smaller of the title-bar height and
    // the window height less 4.
    int getEffectiveTitleBarHeight() const;

    // Minimum as given; maximum 32768 x 32768 less the title-bar height.
    void setSizeLimits(int minimumWidth, int minimumHeight);

    void enableNativeTitleBar();

    // Centres a window of that size in the user area of the main display.
    void centreOnMainDisplay(int width, int height);

    using juce::DocumentWindow::addToDesktop;
    void addToDesktop(int windowStyleFlags, void* nativeWindowToAttachTo = nullptr) override;
    void resized() override;
    // Also publishes the title for the window manager in UTF-8.
    void setName(const juce::String& newName) override;

    int getMaximumWidth() const { return maximumWidth; }
    int getMaximumHeight() const { return maximumHeight; }
    int getMinimumWidth() const { return minimumWidth; }
    int getMinimumHeight() const { return minimumHeight; }

private:
    int maximumWidth = 0;
    int maximumHeight = 0;
    int minimumWidth = 0;
    int minimumHeight = 0;
    int savedWidth = 0;
    int savedHeight = 0;
    bool toggled = false;
    int resizeDepth = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(NativeDocumentWindow)
};
