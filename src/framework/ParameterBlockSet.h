#pragma once

#include "framework/ParameterBlockData.h"

#include <juce_core/juce_core.h>

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

// The blocks of several controls, in order.
class ParameterBlockSet
{
public:
    ParameterBlockSet() = default;
    virtual ~ParameterBlockSet() = default;
    ParameterBlockSet(const ParameterBlockSet&) = default;
    ParameterBlockSet& operator=(const ParameterBlockSet&) = default;

    void add(const ParameterBlockData& block) { blocks.push_back(block); }
    int size() const { return (int) blocks.size(); }
    // A copy of the block at index; throws std::out_of_range outside the set.
    ParameterBlockData get(int index) const { return blocks.at((std::size_t) index); }
    // Removes the block at index, keeping the order; an index outside does nothing.
    void remove(int index);

    const std::vector<ParameterBlockData>& getBlocks() const { return blocks; }

    // The clipboard form: a "ParameterBlockSet" element with one
    // "ParameterBlock" per block that has parameters; null without blocks.
    std::unique_ptr<juce::XmlElement> createXml() const;

    // Reads the clipboard form back. False when the root is not a
    // "ParameterBlockSet" (any case) or the document holds more than
    // maxBlocks blocks or maxPairs pairs in one block; the set is then empty.
    bool readXml(const juce::XmlElement& root);

    // Reads the clipboard payload of controls (the document text, UTF-8).
    // False, the set empty, for an empty payload, one larger than
    // maxClipboardBytes or not UTF-8, text refused as XML from outside (it
    // nests too deep, for one), or a document readXml refuses.
    bool readClipboardText(const juce::MemoryBlock& payload);

    static constexpr int maxBlocks = 4096;
    static constexpr int maxPairs = 4096;
    static constexpr std::size_t maxClipboardBytes = 1 << 20;

private:
    std::vector<ParameterBlockData> blocks;
};
