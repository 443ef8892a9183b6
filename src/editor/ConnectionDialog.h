#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class ConnectionCommandBase;
class ConnectionThread;
class DeviceEnvironment;
class MasterConnectionManager;
class ProgressBarComponent;
class DeviceId;

// The modal progress dialog of a transfer: status text, an optional detail
// text, the progress bar and an OK button that appears when the transfer
// failed. It follows the command through messages 7 (status changed),
// 6 (thread finished) and 8 (ports failed to open), and closes the transfer
// ports when the run ends.
class ConnectionDialog : public juce::Component, public juce::Button::Listener, public juce::MessageListener
{
public:
    static constexpr int dialogWidth = 390;
    static constexpr int dialogHeight = 150;
    static constexpr int dialogHeightWithDetail = 193;

    // Registers with the message bus. `connectionManager` owns the transfer
    // client and the lock that the run holds.
    ConnectionDialog(MasterConnectionManager& connectionManager, DeviceEnvironment* environment,
                     const DeviceId* device, ConnectionCommandBase* command);
    ~ConnectionDialog() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void handleMessage(const juce::Message& message) override;
    void buttonClicked(juce::Button* button) override;
    // Once the OK button shows, Return, Space and Escape press it.
    bool keyPressed(const juce::KeyPress& key) override;

    // Takes ownership of the thread that runs the command.
    void setThread(std::unique_ptr<ConnectionThread> thread);
    ConnectionThread* getThread() const { return thread.get(); }

    bool isSuccess() const { return success; }
    juce::String getStatusText() const;
    juce::String getDetailText() const;
    bool isDetailShown() const;
    int getProgressValue() const;
    juce::TextButton& getOkButton() { return *okButton; }

private:
    void updateFromCommand();
    // The detail text is made when a run first has one: most never do, and
    // making a text editor costs a look-up of the text cursor on the display.
    void makeDetailText();
    void showOkButton();
    // Ends the modal run of the window that holds the dialog.
    void finishModalState(int result);

    MasterConnectionManager& connectionManager;
    DeviceEnvironment* environment;
    const DeviceId* device;
    ConnectionCommandBase* command;
    std::unique_ptr<ConnectionThread> thread;
    bool success = false;
    bool runEnded = false;
    std::unique_ptr<ProgressBarComponent> progressBar;
    std::unique_ptr<juce::TextButton> okButton;
    std::unique_ptr<juce::Label> statusLabel;
    std::unique_ptr<juce::TextEditor> detailText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ConnectionDialog)
};
