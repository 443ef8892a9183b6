/*
 * Writes a scene through the base class's writeSteps, then sends a scene-change request for the
 * same index, masked to 7 bits. Its constructor passes false for writeErrorDetail, so a write
 * error here comes with empty detail text.
 */
#include "midi/TessaryWriteSceneDataSceneChangeCommand.h"

#include "midi/StandardTessaryMidiCommunicator.h"

TessaryWriteSceneDataSceneChangeCommand::TessaryWriteSceneDataSceneChangeCommand(
    CZQBMidi* client, Data* sceneData, int scene, std::unique_ptr<StandardTessaryMidiCommunicator> comm)
    : TessaryWriteSceneDataCommand(client, sceneData, scene,
                                   std::unique_ptr<ControllerMidiCommunicator>(std::move(comm)), false)
{
}

ConnectionCommandBase::ConnectionResultCode TessaryWriteSceneDataSceneChangeCommand::execute()
{
    return runTransfer(
        "Connection_Processing_WriteSceneData",
        [this]
        {
            // If writeSteps throws, the scene-change request is never sent.
            writeSteps();
            // Sent once; neither its send result nor its ACK is awaited.
            getCommunicator().sendRequest(ControllerMidiCommunicator::functionSceneChange,
                                          getSceneIndex() & 0x7f, getChannel());
        },
        {}, "Connection_Success_WriteSceneData");
}
