#pragma once

#include <cstdint>

// What one received message means to a controller command: the result of
// classifying it with a communicator of either protocol generation.
class ControllerMessageInformation
{
public:
    enum Kind
    {
        notForThisModel = 0,
        identityReply = 1,
        sceneDataDump = 2,
        globalDataDump = 3,
        secondGenerationValue = 4,
        ack = 5,
        nak = 6,
        writeCompleted = 7,
        writeError = 8,
        otherReport = 9,
        modeData = 10,
    };

    virtual ~ControllerMessageInformation() = default;

    // True for a dump whose data fits exactly `size` unpacked bytes: the
    // declared length is the packed length of `size` and the message holds
    // exactly that many data bytes before its F7.
    bool holdsPackedDataOf(int size) const;

    int kind = notForThisModel;
    // The channel of an identity reply, or the first byte after the code.
    int value = 0;
    // 1 when an identity reply comes from the communicator's model.
    int ownModel = 0;
    // Packed data bytes a dump declares (declared length minus 1).
    int dataLength = 0;
    // First packed data byte inside the message; null unless the message
    // really holds dataLength bytes followed by its F7. Valid only while the
    // message is being handled.
    const std::uint8_t* data = nullptr;
};
