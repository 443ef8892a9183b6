#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <map>
#include <vector>

namespace tessary_test
{
// The files of a fuzz target's seed folder by name, each with its bytes: the
// seeds a script made and the inputs the fuzzer found worth keeping.
inline std::map<juce::String, std::vector<std::uint8_t>> readSeedFolder(const juce::File& folder)
{
    std::map<juce::String, std::vector<std::uint8_t>> seeds;
    for (const auto& file : folder.findChildFiles(juce::File::findFiles, false))
    {
        juce::MemoryBlock block;
        file.loadFileAsData(block);
        const auto* bytes = static_cast<const std::uint8_t*>(block.getData());
        seeds[file.getFileName()] = std::vector<std::uint8_t>(bytes, bytes + block.getSize());
    }
    return seeds;
}
} // namespace tessary_test
