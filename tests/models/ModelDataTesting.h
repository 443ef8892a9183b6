#pragma once

// What the data tests of the controller models with their own accessors
// share: the model's string table and accessors, and the bytes of data.

#include "support/ScopedEnvironment.h"

#include "base/CZQBResource.h"
#include "base/StringTable.h"
#include "midi/Data.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace model_data_test
{
using Bytes = std::vector<std::uint8_t>;

inline Bytes bytesOf(const Data& data)
{
    return Bytes(data.getData(), data.getData() + data.getSize());
}

inline Bytes bytesOf(const juce::MemoryBlock& block)
{
    return Bytes((const std::uint8_t*) block.getData(),
                 (const std::uint8_t*) block.getData() + block.getSize());
}

// Bytes written out as hexadecimal pairs between blanks or line breaks.
inline Bytes fromHex(const char* hex)
{
    Bytes bytes;
    for (const auto& token : juce::StringArray::fromTokens(hex, " \n", ""))
        if (token.isNotEmpty())
            bytes.push_back((std::uint8_t) token.getHexValue32());
    return bytes;
}

// The model's string table and both accessors, each made over it.
template <class SceneAccessor, class GlobalAccessor> class ModelAccessorsTest : public ::testing::Test
{
protected:
    explicit ModelAccessorsTest(const char* stringTableName)
    {
        CZQBResource::acquire();
        strings = std::make_unique<StringTable>(stringTableName);
        scenes = std::make_unique<SceneAccessor>(strings.get());
        globals = std::make_unique<GlobalAccessor>(strings.get());
    }
    ~ModelAccessorsTest() override
    {
        scenes.reset();
        globals.reset();
        strings.reset();
        CZQBResource::release();
    }

    tessary_test::ScopedEnvironment settings;
    std::unique_ptr<StringTable> strings;
    std::unique_ptr<SceneAccessor> scenes;
    std::unique_ptr<GlobalAccessor> globals;
};
} // namespace model_data_test
