/*
 * Turns an ordered list of parameter blocks into a clipboard XML element and back. readXml skips
 * unknown tags and reads unreadable numbers as 0, but empties the set when a limit is passed.
 * readClipboardText checks the raw bytes, parses them with foreign_xml and hands the tree to
 * readXml.
 */
#include "framework/ParameterBlockSet.h"

#include "base/ForeignXml.h"

namespace
{
// Decimal integer with optional leading blanks and sign; reading stops at the
// first non-digit; absent or unreadable gives 0. Saturates instead of overflowing.
int readInteger(const juce::XmlElement& element, const char* name)
{
    const auto text = element.getStringAttribute(name);
    auto p = text.getCharPointer();
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    if (*p == '-' || *p == '+')
    {
        negative = *p == '-';
        ++p;
    }
    juce::int64 value = 0;
    while (*p >= '0' && *p <= '9')
    {
        // The cap at 2 to the 40th keeps value * 10 + 9 within int64 however many digits follow;
        // for example, twenty nines stay at the cap and the final clamp turns them into
        // 2147483647.
        value = juce::jmin<juce::int64>(value * 10 + (*p - '0'), (juce::int64) 1 << 40);
        ++p;
    }
    if (negative)
        value = -value;
    // Example: "  -42x" gives -42, an absent attribute gives 0, and "-99999999999" gives the int
    // minimum.
    return (int) juce::jlimit<juce::int64>(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                           value);
}
} // namespace

void ParameterBlockSet::remove(int index)
{
    if (index >= 0 && index < (int) blocks.size())
        blocks.erase(blocks.begin() + index);
}

std::unique_ptr<juce::XmlElement> ParameterBlockSet::createXml() const
{
    // Only an empty set gives null; a set whose blocks all lack pairs gives a root with no
    // children.
    if (blocks.empty())
        return nullptr;
    auto root = std::make_unique<juce::XmlElement>("ParameterBlockSet");
    for (const auto& block : blocks)
    {
        // Blocks without pairs are not written, so they vanish in a round trip.
        if (block.pairs.empty())
            continue;
        auto* element = root->createNewChildElement("ParameterBlock");
        element->setAttribute("ParameterModelId", block.modelId);
        element->setAttribute("ParameterEditType", block.editType);
        element->setAttribute("ParameterSourceControllerId", block.sourceControllerId);
        // readXml reads this same attribute name, so the two spellings must change together.
        element->setAttribute("ParameterSourceCoutrollerIndex", block.sourceControllerIndex);
        for (const auto& pair : block.pairs)
        {
            auto* child = element->createNewChildElement("ParameterPair");
            child->setAttribute("ParameterId", pair.parameterId);
            child->setAttribute("Value", pair.value);
        }
    }
    return root;
}

bool ParameterBlockSet::readXml(const juce::XmlElement& root)
{
    // Cleared first, so every failure below leaves the set empty.
    blocks.clear();
    if (!root.getTagName().equalsIgnoreCase("ParameterBlockSet"))
        return false;
    for (auto* element : root.getChildIterator())
    {
        if (!element->getTagName().equalsIgnoreCase("ParameterBlock"))
            continue;
        // Checked before adding, so exactly maxBlocks blocks (4096) are accepted and one more
        // fails the whole read.
        if ((int) blocks.size() >= maxBlocks)
        {
            blocks.clear();
            return false;
        }
        ParameterBlockData block;
        block.modelId = readInteger(*element, "ParameterModelId");
        block.editType = readInteger(*element, "ParameterEditType");
        block.sourceControllerId = readInteger(*element, "ParameterSourceControllerId");
        block.sourceControllerIndex = readInteger(*element, "ParameterSourceCoutrollerIndex");
        for (auto* child : element->getChildIterator())
        {
            if (!child->getTagName().equalsIgnoreCase("ParameterPair"))
                continue;
            if ((int) block.pairs.size() >= maxPairs)
            {
                blocks.clear();
                return false;
            }
            block.addPair(readInteger(*child, "ParameterId"), readInteger(*child, "Value"));
        }
        blocks.push_back(std::move(block));
    }
    return true;
}

bool ParameterBlockSet::readClipboardText(const juce::MemoryBlock& payload)
{
    blocks.clear();
    const auto* text = static_cast<const char*>(payload.getData());
    // The length is passed explicitly, so the payload need not end in a zero byte; the size limit
    // also keeps the int casts within range.
    if (payload.getSize() == 0 || payload.getSize() > maxClipboardBytes ||
        !juce::CharPointer_UTF8::isValidString(text, (int) payload.getSize()))
        return false;
    const auto xml = foreign_xml::parse(juce::String::fromUTF8(text, (int) payload.getSize()));
    return xml != nullptr && readXml(*xml);
}
