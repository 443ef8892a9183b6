/*
 * Declares the global-data write command. The public constructor takes the model's concrete
 * communicator and the protected one takes any communicator.
 */
#pragma once

#include "midi/ControllerTransferCommand.h"

class Data;
class StandardTessaryMidiCommunicator;

// Sends the global data to the device, which acknowledges it.
class TessaryWriteGlobalDataCommand : public ControllerTransferCommand
{
public:
    TessaryWriteGlobalDataCommand(CZQBMidi* client, Data* globalData,
                                  std::unique_ptr<StandardTessaryMidiCommunicator> communicator);
    ~TessaryWriteGlobalDataCommand() override;

    ConnectionResultCode execute() override;

protected:
    TessaryWriteGlobalDataCommand(CZQBMidi* client, Data* globalData,
                                  std::unique_ptr<ControllerMidiCommunicator> communicator);

    void handleReply(int phase, const ControllerMessageInformation& reply) override;

private:
    // This pointer is not owned and is read inside execute, so the data must outlive that call.
    Data* target;
};
