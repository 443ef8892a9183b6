#pragma once

#include <juce_events/juce_events.h>

// The message of the application-wide bus: an id, two integers and an untyped
// payload. Destroying it never frees the payload; who frees it depends on the id.
class Message4Param : public juce::Message
{
public:
    // Ids in use; see the handlers for what each one means.
    enum Id
    {
        dataChanged = 1,
        deviceEnvironmentChanged = 2,
        openDocumentRequest = 3,
        scanFinished = 4,
        bootWithManualPorts = 5,
        connectionThreadFinished = 6,
        transferStatusChanged = 7,
        portOpenFailed = 8,
        deviceListRescanned = 9,
        midiSetupChanged = 10,
        closeAboutPage = 11,
        deviceSelectClosedOnCurrent = 12,
        showWebPage = 13,
        deviceChosen = 14,
        controlSelectionChanged = 15,
        automaticReceive = 16,
        closeGlobalOverlay = 17,
        fileSaved = 18,
        deselectAllControls = 19,
        deletePendingComponent = 20,
        openFilePath = 21,
        sceneFileDroppedOnScene = 22,
        globalFileDropped = 23,
        closeWebPage = 24,
        webPageClosedByButton = 25,
        touchPadCalibrationStep = 26,
        openNewerModuleFile = 27,
    };

    Message4Param(int messageId, int first = 0, int second = 0, void* payload = nullptr)
        : id(messageId), a(first), b(second), p(payload)
    {
    }

    // The message as a Message4Param, or null when it is another kind.
    static const Message4Param* from(const juce::Message& message)
    {
        return dynamic_cast<const Message4Param*>(&message);
    }

    int id;
    int a;
    int b;
    void* p;

private:
    JUCE_LEAK_DETECTOR(Message4Param)
};
