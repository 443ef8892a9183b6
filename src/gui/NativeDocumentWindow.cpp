/*
 * Wraps DocumentWindow so that sizes and centring allow for the title bar, whether it is native or
 * drawn by JUCE. setSizeLimits stores the limits that resized enforces, and centreOnMainDisplay
 * places the window through the constrainer when there is one. Each name change and each addition
 * to the desktop publishes the title to the platform. resized also toggles between the largest
 * allowed size and the last size that fitted.
 */
#include "gui/NativeDocumentWindow.h"

#include "platform/WindowTitle.h"

NativeDocumentWindow::NativeDocumentWindow(const juce::String& name, juce::Colour backgroundColour,
                                           int buttonsWanted, bool addToDesktop)
    : juce::DocumentWindow(name, backgroundColour, buttonsWanted, addToDesktop)
{
}

NativeDocumentWindow::~NativeDocumentWindow() = default;

int NativeDocumentWindow::getEffectiveTitleBarHeight() const
{
    // The native title bar's fixed height is used once the window is on the desktop or not yet
    // showing. Otherwise JUCE's bar height is used, capped at the window height minus 4.
    if (isUsingNativeTitleBar() && (isOnDesktop() || !isShowing()))
        return nativeTitleBarHeight;
    return juce::jmin(getTitleBarHeight(), getHeight() - 4);
}

void NativeDocumentWindow::setSizeLimits(int newMinimumWidth, int newMinimumHeight)
{
    maximumWidth = maximumSize;
    maximumHeight = maximumSize;
    minimumWidth = newMinimumWidth;
    minimumHeight = newMinimumHeight;
    // Only the maximum height loses the title bar; the minimum values are used as given.
    maximumHeight -= getEffectiveTitleBarHeight();
    setResizeLimits(minimumWidth, minimumHeight, maximumWidth, maximumHeight);
}

void NativeDocumentWindow::enableNativeTitleBar()
{
    setUsingNativeTitleBar(true);
}

void NativeDocumentWindow::centreOnMainDisplay(int width, int height)
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    if (display == nullptr)
        return;

    const auto area = display->userArea;
    const int titleBar = getEffectiveTitleBarHeight();
    // With a 1920 x 1080 user area at 0,0, a size of 754 x 576 and a 30-pixel title bar, x = (1920
    // - 754) / 2 = 583 and y = (1080 - 576 + 30) / 2 = 267.
    const juce::Rectangle<int> bounds(area.getX() + (area.getWidth() - width) / 2,
                                      area.getY() + (area.getHeight() - height + titleBar) / 2, width,
                                      height);
    if (auto* limits = getConstrainer())
        limits->setBoundsForComponent(this, bounds, false, false, false, false);
    else
        setBounds(bounds);
}

void NativeDocumentWindow::addToDesktop(int windowStyleFlags, void* nativeWindowToAttachTo)
{
    juce::DocumentWindow::addToDesktop(windowStyleFlags, nativeWindowToAttachTo);
    // The title bar is refreshed only when the platform changed the requested style flags.
    if (getDesktopWindowStyleFlags() != windowStyleFlags)
        lookAndFeelChanged();
    tessary_editor::platform::publishWindowTitle(*this);
}

void NativeDocumentWindow::setName(const juce::String& newName)
{
    juce::DocumentWindow::setName(newName);
    tessary_editor::platform::publishWindowTitle(*this);
}

void NativeDocumentWindow::resized()
{
    juce::DocumentWindow::resized();
    // The setBounds calls below trigger resized again, and the depth counter stops that inner call
    // from clamping a second time.
    if (resizeDepth > 0)
        return;

    ++resizeDepth;
    const int width = getWidth();
    const int height = getHeight();
    // A maximum of 0 or below means no limit on that side.
    const int allowedWidth = (maximumWidth > 0 && maximumWidth < width) ? maximumWidth : width;
    const int allowedHeight = (maximumHeight > 0 && maximumHeight < height) ? maximumHeight : height;
    if (allowedWidth == width && allowedHeight == height)
    {
        toggled = false;
        savedWidth = width;
        savedHeight = height;
    }
    else
    {
        // A first oversize request (a zoom to the whole screen) gets the
        // largest allowed size centred on it; a second one returns to the
        // last size that fitted.
        if (toggled)
            setBounds(getX() + (width - allowedWidth) / 2, getY() + (height - allowedHeight) / 2, savedWidth,
                      savedHeight);
        else
            setBounds(getX() + (width - allowedWidth) / 2, getY() + (height - allowedHeight) / 2,
                      allowedWidth, allowedHeight);
        toggled = !toggled;
    }
    --resizeDepth;
}
