#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

namespace tessary_editor::platform
{
// Every modal message box, question and file chooser of the editor goes
// through this one interface, so that tests can answer them. The default is
// JuceDialogs (the toolkit's modal windows); tests install ScriptedDialogs.
class Dialogs
{
public:
    enum class Icon
    {
        none,
        info,
        warning,
        question,
        error,
    };

    // Answers of askYesNoCancel.
    static constexpr int cancel = 0;
    static constexpr int yes = 1;
    static constexpr int no = 2;

    virtual ~Dialogs() = default;

    // A modal box with one button.
    virtual void showMessageBox(Icon icon, const juce::String& title, const juce::String& message,
                                const juce::String& buttonText) = 0;
    // True when OK closed it.
    virtual bool askOkCancel(Icon icon, const juce::String& title, const juce::String& message,
                             const juce::String& okText, const juce::String& cancelText) = 0;
    // True when Yes closed it.
    virtual bool askYesNo(Icon icon, const juce::String& title, const juce::String& message,
                          const juce::String& yesText, const juce::String& noText) = 0;
    // yes, no or cancel (also when the box is dismissed).
    virtual int askYesNoCancel(Icon icon, const juce::String& title, const juce::String& message,
                               const juce::String& yesText, const juce::String& noText,
                               const juce::String& cancelText) = 0;

    // Chooser results are juce::File() when cancelled. patterns: "*.ext;*.other".
    virtual juce::File chooseFileToOpen(const juce::String& title, const juce::File& initialLocation,
                                        const juce::String& patterns) = 0;
    // Warns before overwriting an existing file.
    virtual juce::File chooseFileToSave(const juce::String& title, const juce::File& initialLocation,
                                        const juce::String& patterns) = 0;
    virtual juce::File chooseFolder(const juce::String& title, const juce::File& initialLocation) = 0;

    // The dialogs in use. Message thread only.
    static Dialogs& get();
    // Replaces the dialogs in use (not owned); null brings back the default.
    static void setInstance(Dialogs* replacement);
};

// The toolkit's own modal windows (needs a display).
class JuceDialogs : public Dialogs
{
public:
    void showMessageBox(Icon, const juce::String&, const juce::String&, const juce::String&) override;
    bool askOkCancel(Icon, const juce::String&, const juce::String&, const juce::String&,
                     const juce::String&) override;
    bool askYesNo(Icon, const juce::String&, const juce::String&, const juce::String&,
                  const juce::String&) override;
    int askYesNoCancel(Icon, const juce::String&, const juce::String&, const juce::String&,
                       const juce::String&, const juce::String&) override;
    juce::File chooseFileToOpen(const juce::String&, const juce::File&, const juce::String&) override;
    juce::File chooseFileToSave(const juce::String&, const juce::File&, const juce::String&) override;
    juce::File chooseFolder(const juce::String&, const juce::File&) override;
};

// Answers from a script and records every request; for tests and for runs
// without a user (TESSARY_DIALOGS=stderr prints each request as one line).
class ScriptedDialogs : public Dialogs
{
public:
    enum class Kind
    {
        messageBox,
        okCancel,
        yesNo,
        yesNoCancel,
        openFile,
        saveFile,
        folder,
    };

    struct Request
    {
        Kind kind;
        Icon icon;
        juce::String title;
        juce::String message; // the patterns for file choosers
        juce::StringArray buttons;
        juce::File initialLocation;
    };

    // The answer to the next request: a button index from the left (OK/Yes 0,
    // No/Cancel 1, Cancel of Yes/No/Cancel 2) or a file for a chooser.
    struct Answer
    {
        int button = -1;
        juce::File file;
    };

    void answerButton(int index) { answers.push_back({index, {}}); }
    void answerFile(const juce::File& file) { answers.push_back({0, file}); }

    // Called with each request while it is "open", before it is answered.
    std::function<void(const Request&)> onRequest;

    // Print each request on the standard error stream as it comes.
    bool echoToStandardError = false;

    std::vector<Request> requests;

    void showMessageBox(Icon, const juce::String&, const juce::String&, const juce::String&) override;
    bool askOkCancel(Icon, const juce::String&, const juce::String&, const juce::String&,
                     const juce::String&) override;
    bool askYesNo(Icon, const juce::String&, const juce::String&, const juce::String&,
                  const juce::String&) override;
    int askYesNoCancel(Icon, const juce::String&, const juce::String&, const juce::String&,
                       const juce::String&, const juce::String&) override;
    juce::File chooseFileToOpen(const juce::String&, const juce::File&, const juce::String&) override;
    juce::File chooseFileToSave(const juce::String&, const juce::File&, const juce::String&) override;
    juce::File chooseFolder(const juce::String&, const juce::File&) override;

private:
    // The next scripted answer; without one, the last button (the cautious
    // choice: Cancel, No) and no file.
    Answer take(const Request& request);

    std::vector<Answer> answers;
};
} // namespace tessary_editor::platform
