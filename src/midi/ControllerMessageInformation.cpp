/*
 * Checks whether a classified dump carries exactly the packed form of an image of a given size.
 */
#include "midi/ControllerMessageInformation.h"

#include "midi/SevenBitCodec.h"

bool ControllerMessageInformation::holdsPackedDataOf(int size) const
{
    return (kind == sceneDataDump || kind == globalDataDump) && data != nullptr &&
           dataLength == getPacked7BitLength(size);
}
