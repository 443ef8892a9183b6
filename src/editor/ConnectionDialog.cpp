/*
 * Shows the progress of one connection run as a progress bar, a status label, a detail text editor
 * and an OK button, and reacts to Message4Param messages from the MessageEngine. A transfer-status
 * message copies the command's progress, status and detail text into the widgets and resizes the
 * dialog. A finished-thread message ends the run on the connection manager. It then either closes
 * the modal window with 1 on success or shows the OK button. A failed port open shows an error and
 * the OK button. The worker thread is handed over through setThread and is stopped in the
 * destructor.
 */
#include "editor/ConnectionDialog.h"

#include "base/ApplicationTypeface.h"
#include "base/CZQBResource.h"
#include "base/ColorTable.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "editor/ProgressBarComponent.h"
#include "midi/ConnectionCommandBase.h"
#include "midi/ConnectionThread.h"
#include "midi/MasterConnectionManager.h"

ConnectionDialog::ConnectionDialog(MasterConnectionManager& manager, DeviceEnvironment* runEnvironment,
                                   const DeviceId* runDevice, ConnectionCommandBase* runCommand)
    : connectionManager(manager), environment(runEnvironment), device(runDevice), command(runCommand)
{
    // The bar runs from 0 to 100 in whole steps. It is filled from command->getProgress() in
    // updateFromCommand.
    progressBar = std::make_unique<ProgressBarComponent>("ProgressBar");
    progressBar->setSliderStyle(juce::Slider::LinearBar);
    progressBar->setRange(0.0, 100.0, 1.0);
    progressBar->setTextBoxIsEditable(false);
    addAndMakeVisible(*progressBar);

    okButton = std::make_unique<juce::TextButton>("Button");
    okButton->setButtonText(getLocalisedText("Common_OK"));
    okButton->addListener(this);
    // OK starts hidden and disabled, and only showOkButton reveals it, so keyPressed ignores
    // closing keys until the run has failed.
    okButton->setEnabled(false);
    addChildComponent(*okButton);

    statusLabel = std::make_unique<juce::Label>("StatusMessage", juce::String());
    statusLabel->setEditable(false);
    statusLabel->setJustificationType(juce::Justification::centredTop);
    statusLabel->setFont(getApplicationTypeface());
    statusLabel->setColour(juce::Label::textColourId, juce::Colours::white);
    addAndMakeVisible(*statusLabel);

    setSize(dialogWidth, dialogHeight);

    // Subscribes handleMessage to the engine's messages. The destructor unsubscribes, so no
    // message arrives after the dialog is gone.
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
}

ConnectionDialog::~ConnectionDialog()
{
    // Stops a still-running worker, waiting up to 2000 ms, before the dialog's members are
    // destroyed.
    if (thread != nullptr)
    {
        if (thread->isThreadRunning())
            thread->stopThread(2000);
        thread.reset();
    }
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
    okButton->removeListener(this);
}

void ConnectionDialog::makeDetailText()
{
    // Built lazily, only on the first non-empty detail text. That is why isDetailShown and
    // getDetailText must allow a null editor.
    detailText = std::make_unique<juce::TextEditor>("DetailMessage");
    detailText->setMultiLine(true, true);
    detailText->setReadOnly(true);
    detailText->setCaretVisible(false);
    detailText->setPopupMenuEnabled(false);
    detailText->setFont(getApplicationTypeface());
    detailText->setColour(juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    detailText->setColour(juce::TextEditor::highlightColourId, juce::Colours::transparentBlack);
    detailText->setColour(juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    detailText->setColour(juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    detailText->setColour(juce::TextEditor::textColourId, juce::Colours::white);
    addChildComponent(*detailText);
}

void ConnectionDialog::setThread(std::unique_ptr<ConnectionThread> runThread)
{
    thread = std::move(runThread);
}

void ConnectionDialog::paint(juce::Graphics& g)
{
    if (auto* colours = ColorTable::getInstance())
        g.fillAll(colours->getColour(1));
    else
        g.fillAll(juce::Colour(0xff2d2d2d));
}

void ConnectionDialog::resized()
{
    statusLabel->setBounds(24, 24, 350, 40);
    const bool detailShown = isDetailShown();
    if (detailShown)
        detailText->setBounds(24, 58, 350, 40);
    // When detail is shown, the bar moves down from 64 to 109, and the OK button always sits 40
    // below the bar's top (104 or 149).
    const int top = detailShown ? 109 : 64;
    progressBar->setBounds(24, top, 350, 24);
    okButton->setBounds(282, top + 40, 88, 24);
}

void ConnectionDialog::handleMessage(const juce::Message& message)
{
    const auto* param = Message4Param::from(message);
    if (param == nullptr)
        return;

    switch (param->id)
    {
    case Message4Param::transferStatusChanged:
        if (command != nullptr)
            updateFromCommand();
        break;

    case Message4Param::connectionThreadFinished:
        // Ends the transfer run at most once. A port-open failure also sets runEnded, so a later
        // finished message neither calls endTransferRun nor changes success.
        if (runEnded)
            break;
        runEnded = true;
        connectionManager.endTransferRun();
        // Success needs both a command and a thread. Without either, the run counts as failed and
        // OK is offered instead of closing.
        success = command != nullptr && thread != nullptr && command->isSuccess(thread->getResultCode());
        if (success)
            finishModalState(1);
        else
            showOkButton();
        break;

    case Message4Param::portOpenFailed:
        runEnded = true;
        statusLabel->setText(getLocalisedText("Connection_Error_FailedToOpenPort"),
                             juce::dontSendNotification);
        showOkButton();
        break;

    default:
        break;
    }
}

void ConnectionDialog::updateFromCommand()
{
    progressBar->setValue(command->getProgress(), juce::sendNotificationAsync);
    statusLabel->setText(command->getStatusText(), juce::dontSendNotification);

    const auto detail = command->getDetailText();
    if (detailText == nullptr && detail.isNotEmpty())
        makeDetailText();
    if (detailText != nullptr)
    {
        detailText->setText(detail, false);
        detailText->setVisible(detail.isNotEmpty());
    }

    // A height change makes setSize call resized. Otherwise resized is called directly, so the
    // layout still follows the detail editor being shown or hidden.
    const int height = detail.isNotEmpty() ? dialogHeightWithDetail : dialogHeight;
    if (height != getHeight())
        setSize(dialogWidth, height);
    else
        resized();
}

void ConnectionDialog::showOkButton()
{
    okButton->setButtonText(getLocalisedText("Common_OK"));
    okButton->setVisible(true);
    okButton->setEnabled(true);
    // Focus is taken only while the button is actually on screen.
    if (okButton->isShowing())
        okButton->grabKeyboardFocus();
}

bool ConnectionDialog::keyPressed(const juce::KeyPress& key)
{
    const bool closingKey = key == juce::KeyPress(juce::KeyPress::returnKey) ||
                            key == juce::KeyPress(juce::KeyPress::spaceKey) ||
                            key == juce::KeyPress(juce::KeyPress::escapeKey);
    if (!closingKey || !okButton->isVisible() || !okButton->isEnabled())
        return false;
    // Reuses the click path, so Return, Space or Escape closes with 1 after success and 0
    // otherwise.
    buttonClicked(okButton.get());
    return true;
}

void ConnectionDialog::buttonClicked(juce::Button* button)
{
    if (button == okButton.get())
        finishModalState(success ? 1 : 0);
}

void ConnectionDialog::finishModalState(int result)
{
    // Exits only when the top-level window is currently modal; otherwise the result is dropped.
    if (auto* window = getTopLevelComponent(); window != nullptr && window->isCurrentlyModal(false))
        window->exitModalState(result);
}

juce::String ConnectionDialog::getStatusText() const
{
    return statusLabel->getText();
}

juce::String ConnectionDialog::getDetailText() const
{
    // Empty when the editor was never made or is hidden, even if it still holds earlier text.
    return isDetailShown() ? detailText->getText() : juce::String();
}

bool ConnectionDialog::isDetailShown() const
{
    return detailText != nullptr && detailText->isVisible();
}

int ConnectionDialog::getProgressValue() const
{
    return (int) progressBar->getValue();
}
