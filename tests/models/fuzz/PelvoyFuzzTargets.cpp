#include "models/fuzz/PelvoyFuzzTargets.h"

#include "midi/SevenBitCodec.h"
#include "midi/StandardTessary2GMidiCommunicator.h"
#include "support/FuzzSupport.h"

#include <vector>

namespace tessary_editor::fuzz
{
int runPelvoyReplyInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 16))
        return 0;
    // The message lives in a buffer of its own size, so a read past its end
    // is caught by the sanitizers.
    std::vector<std::uint8_t> message(data, data + size);
    StandardTessary2GMidiCommunicator communicator(nullptr, 0x169, 0, true);
    const auto info = communicator.classify(message.data(), (int) message.size());
    for (const int target : {500, 3667})
    {
        if (!info->holdsPackedDataOf(target))
            continue;
        std::vector<std::uint8_t> unpacked((size_t) target);
        unpack7BitData(unpacked.data(), info->data, target);
    }
    return info->kind;
}
} // namespace tessary_editor::fuzz

#if defined(TESSARY_FUZZ_TARGET_pelvoy_replies)
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    tessary_test::fuzz::muteReaders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tessary_editor::fuzz::runPelvoyReplyInput(data, size);
    return 0;
}
#endif
