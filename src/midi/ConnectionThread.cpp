#include "midi/ConnectionThread.h"

#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "midi/ConnectionCommandBase.h"

ConnectionThread::ConnectionThread(const DeviceId* runDevice, ConnectionCommandBase* runCommand)
    : juce::Thread("ConnectionThread"), device(runDevice), command(runCommand)
{
}

ConnectionThread::~ConnectionThread()
{
    // The owner stops the thread first; this only makes sure it is gone.
    stopThread(2000);
}

void ConnectionThread::run()
{
    resultCode.store(0);
    if (command != nullptr)
        resultCode.store(command->execute());
    // Posted in any case, so the dialog never waits for a run that did nothing.
    postBroadcastMessage(Message4Param::connectionThreadFinished);
}
