#pragma once

#include "midi/ControllerTransferCommand.h"

#include <vector>

class TransferDocument;

// Receives the device's global data. The dump is unpacked into a buffer of
// the command's own and copied into the document's global data on the
// message thread once the transfer succeeded, so a failed receive leaves the
// document as it was. Global data has no undo; the data center's
// global-modified flag is set.
class TessaryReceiveGlobalDataCommand : public ControllerTransferCommand
{
public:
    TessaryReceiveGlobalDataCommand(CZQBMidi* client, int modelId, TransferDocument* document);
    ~TessaryReceiveGlobalDataCommand() override;

    ConnectionResultCode execute() override;

protected:
    TessaryReceiveGlobalDataCommand(CZQBMidi* client,
                                    std::unique_ptr<ControllerMidiCommunicator> communicator,
                                    TransferDocument* document);

    void handleReply(int phase, const ControllerMessageInformation& reply) override;

private:
    TransferDocument* document;
    // Sized like the document's global data when the command is made; empty
    // when there is none.
    std::vector<std::uint8_t> received;
};
