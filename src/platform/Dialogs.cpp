/*
 * Routes every modal box and file chooser through one replaceable Dialogs object. get returns the
 * instance given to setInstance, or else a process-wide default chosen once from TESSARY_DIALOGS.
 * JuceDialogs shows the toolkit's modal windows, each wrapped in a FocusReturn so keyboard focus
 * goes back when the box closes. ScriptedDialogs turns each call into a Request, records it, may
 * echo it to standard error, and answers from a queue of scripted answers, falling back to the
 * last button.
 */
#include "platform/Dialogs.h"

#include <cstdlib>
#include <iostream>

namespace tessary_editor::platform
{
namespace
{
// This pointer is not owned: whoever installs it must keep it alive until it is replaced or reset
// to null.
Dialogs* replacementDialogs = nullptr;

Dialogs& defaultDialogs()
{
    // TESSARY_DIALOGS=stderr: nobody to answer (automated runs); print and cancel.
    static const bool scripted = []
    {
        const char* mode = std::getenv("TESSARY_DIALOGS");
        return mode != nullptr && juce::String(mode) == "stderr";
    }();
    if (scripted)
    {
        // This object has no scripted answers, so every box gets the cautious default. askOkCancel
        // and askYesNo return false, askYesNoCancel returns cancel, and each chooser returns an
        // empty file.
        static ScriptedDialogs console;
        console.echoToStandardError = true;
        return console;
    }
    static JuceDialogs real;
    return real;
}

juce::MessageBoxIconType toJuceIcon(Dialogs::Icon icon)
{
    switch (icon)
    {
    case Dialogs::Icon::info:
        return juce::MessageBoxIconType::InfoIcon;
    case Dialogs::Icon::warning:
        return juce::MessageBoxIconType::WarningIcon;
    case Dialogs::Icon::question:
        return juce::MessageBoxIconType::QuestionIcon;
    case Dialogs::Icon::error:
        return juce::MessageBoxIconType::WarningIcon;
    case Dialogs::Icon::none:
        break;
    }
    // Icon::none, and any value outside the enumeration, gets no icon.
    return juce::MessageBoxIconType::NoIcon;
}

// Gives the keyboard focus back, when a box closes, to the component that
// had it before (the window behind may not get it back from the platform).
class FocusReturn
{
public:
    // A SafePointer turns null if that component is deleted while the box is open, so the
    // destructor never touches a dangling pointer.
    FocusReturn() : previous(juce::Component::getCurrentlyFocusedComponent()) {}
    ~FocusReturn()
    {
        // Focus is given back only to a component that is still showing; otherwise it stays where
        // the platform put it.
        if (previous != nullptr && previous->isShowing())
            previous->grabKeyboardFocus();
    }

private:
    juce::Component::SafePointer<juce::Component> previous;
};

juce::File runChooser(const juce::String& title, const juce::File& initialLocation,
                      const juce::String& patterns, int flags)
{
    FocusReturn focus;
    juce::FileChooser chooser(title, initialLocation, patterns);
    // The chooser runs with no parent component. When cancelled it returns the default juce::File,
    // which callers treat as nothing chosen.
    if (chooser.showDialog(flags, nullptr))
        return chooser.getResult();
    return {};
}

const char* kindName(ScriptedDialogs::Kind kind)
{
    switch (kind)
    {
    case ScriptedDialogs::Kind::messageBox:
        return "message box";
    case ScriptedDialogs::Kind::okCancel:
        return "ok/cancel";
    case ScriptedDialogs::Kind::yesNo:
        return "yes/no";
    case ScriptedDialogs::Kind::yesNoCancel:
        return "yes/no/cancel";
    case ScriptedDialogs::Kind::openFile:
        return "open file";
    case ScriptedDialogs::Kind::saveFile:
        return "save file";
    case ScriptedDialogs::Kind::folder:
        return "choose folder";
    }
    return "dialog";
}
} // namespace

Dialogs& Dialogs::get()
{
    // A replacement, when one is set, wins over the environment-chosen default.
    return replacementDialogs != nullptr ? *replacementDialogs : defaultDialogs();
}

void Dialogs::setInstance(Dialogs* replacement)
{
    replacementDialogs = replacement;
}

//==============================================================================
void JuceDialogs::showMessageBox(Icon icon, const juce::String& title, const juce::String& message,
                                 const juce::String& buttonText)
{
    FocusReturn focus;
    juce::AlertWindow::showMessageBox(toJuceIcon(icon), title, message, buttonText);
}

bool JuceDialogs::askOkCancel(Icon icon, const juce::String& title, const juce::String& message,
                              const juce::String& okText, const juce::String& cancelText)
{
    FocusReturn focus;
    return juce::AlertWindow::showOkCancelBox(toJuceIcon(icon), title, message, okText, cancelText);
}

bool JuceDialogs::askYesNo(Icon icon, const juce::String& title, const juce::String& message,
                           const juce::String& yesText, const juce::String& noText)
{
    FocusReturn focus;
    // This uses the toolkit's OK/Cancel box with Yes and No as the button texts, so true means the
    // first (Yes) button closed it.
    return juce::AlertWindow::showOkCancelBox(toJuceIcon(icon), title, message, yesText, noText);
}

int JuceDialogs::askYesNoCancel(Icon icon, const juce::String& title, const juce::String& message,
                                const juce::String& yesText, const juce::String& noText,
                                const juce::String& cancelText)
{
    // The toolkit answers 1 yes, 2 no, 0 cancel: the same as ours.
    FocusReturn focus;
    return juce::AlertWindow::showYesNoCancelBox(toJuceIcon(icon), title, message, yesText, noText,
                                                 cancelText);
}

juce::File JuceDialogs::chooseFileToOpen(const juce::String& title, const juce::File& initialLocation,
                                         const juce::String& patterns)
{
    return runChooser(title, initialLocation, patterns,
                      juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles);
}

juce::File JuceDialogs::chooseFileToSave(const juce::String& title, const juce::File& initialLocation,
                                         const juce::String& patterns)
{
    return runChooser(title, initialLocation, patterns,
                      juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles |
                          juce::FileBrowserComponent::warnAboutOverwriting);
}

juce::File JuceDialogs::chooseFolder(const juce::String& title, const juce::File& initialLocation)
{
    return runChooser(title, initialLocation, {},
                      juce::FileBrowserComponent::openMode |
                          juce::FileBrowserComponent::canSelectDirectories);
}

//==============================================================================
ScriptedDialogs::Answer ScriptedDialogs::take(const Request& request)
{
    // The request is recorded before onRequest runs, so the callback gets a reference to the
    // stored element, which is already in requests.
    requests.push_back(request);
    if (echoToStandardError)
    {
        std::cerr << "Dialog (" << kindName(request.kind) << "): " << request.title << ": " << request.message
                  << std::endl;
    }
    if (onRequest)
        onRequest(requests.back());

    // With no answer left, the result is the last button index (two buttons give 1, three give 2)
    // and an empty file. A chooser lists no buttons, so it gets -1.
    if (answers.empty())
        return {request.buttons.size() - 1, {}};
    auto answer = answers.front();
    // Answers are consumed in the order they were scripted, one per request of any kind, so a
    // button answer taken by a chooser yields an empty file.
    answers.erase(answers.begin());
    return answer;
}

void ScriptedDialogs::showMessageBox(Icon icon, const juce::String& title, const juce::String& message,
                                     const juce::String& buttonText)
{
    // The single button is index 0; the answer is discarded.
    take({Kind::messageBox, icon, title, message, {buttonText}, {}});
}

bool ScriptedDialogs::askOkCancel(Icon icon, const juce::String& title, const juce::String& message,
                                  const juce::String& okText, const juce::String& cancelText)
{
    return take({Kind::okCancel, icon, title, message, {okText, cancelText}, {}}).button == 0;
}

bool ScriptedDialogs::askYesNo(Icon icon, const juce::String& title, const juce::String& message,
                               const juce::String& yesText, const juce::String& noText)
{
    return take({Kind::yesNo, icon, title, message, {yesText, noText}, {}}).button == 0;
}

int ScriptedDialogs::askYesNoCancel(Icon icon, const juce::String& title, const juce::String& message,
                                    const juce::String& yesText, const juce::String& noText,
                                    const juce::String& cancelText)
{
    // Button 0 is Yes and 1 is No; any other index, including the unscripted default 2, maps to
    // cancel.
    switch (take({Kind::yesNoCancel, icon, title, message, {yesText, noText, cancelText}, {}}).button)
    {
    case 0:
        return yes;
    case 1:
        return no;
    default:
        return cancel;
    }
}

juce::File ScriptedDialogs::chooseFileToOpen(const juce::String& title, const juce::File& initialLocation,
                                             const juce::String& patterns)
{
    // For choosers the patterns travel in the message field, and no buttons are listed.
    return take({Kind::openFile, Icon::none, title, patterns, {}, initialLocation}).file;
}

juce::File ScriptedDialogs::chooseFileToSave(const juce::String& title, const juce::File& initialLocation,
                                             const juce::String& patterns)
{
    return take({Kind::saveFile, Icon::none, title, patterns, {}, initialLocation}).file;
}

juce::File ScriptedDialogs::chooseFolder(const juce::String& title, const juce::File& initialLocation)
{
    return take({Kind::folder, Icon::none, title, {}, {}, initialLocation}).file;
}
} // namespace tessary_editor::platform
