#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tessary_test::quarro
{
// One parameter of a test unit's header: its descriptor and its default.
struct UnitParameter
{
    int16_t min = 0;
    int16_t max = 1023;
    int16_t center = 512;
    int16_t init = 0;
    uint8_t type = 0;
    uint8_t format = 0;
    std::string name = "LEVEL";
    uint8_t assign = 0;
    uint8_t curveAndPolarity = 0;
    int16_t defaultValue = 0;
};

// A generic-FX user unit for the Quarro, written byte by byte as an ARM ELF
// shared object with the entry points and a unit header in its second
// loadable segment. Tests change the fields to make it wrong.
inline UnitParameter mixParameter()
{
    UnitParameter p;
    p.max = 100;
    p.center = 50;
    p.init = 20;
    p.type = 1;
    p.name = "MIX";
    p.assign = 1;
    p.defaultValue = 20;
    return p;
}

inline UnitParameter rangeParameter(int16_t min, int16_t max, int16_t center, int16_t init)
{
    UnitParameter p;
    p.min = min;
    p.max = max;
    p.center = center;
    p.init = init;
    return p;
}

struct UnitSpec
{
    std::string name = "GRIT";
    uint32_t developerId = 0x54535459;
    uint32_t unitId = 0x11;
    uint32_t version = 0x010203;
    uint32_t target = 0x0607; // platform 6, module 7
    uint32_t api = 0x020000;
    std::vector<UnitParameter> parameters{UnitParameter{}, mixParameter()};
    int32_t parameterCountOverride = -1; // the header's count word, when not the list's size
    std::vector<std::string> missingEntryPoints;
    size_t fileSize = 0; // padded with zeros up to this size

    UnitSpec& named(std::string value) { name = std::move(value); return *this; }
    UnitSpec& withUnitId(uint32_t value) { unitId = value; return *this; }
    UnitSpec& withDeveloperId(uint32_t value) { developerId = value; return *this; }
    UnitSpec& withVersion(uint32_t value) { version = value; return *this; }
    UnitSpec& withTarget(uint32_t value) { target = value; return *this; }
    UnitSpec& withApi(uint32_t value) { api = value; return *this; }
    UnitSpec& withParameters(std::vector<UnitParameter> value) { parameters = std::move(value); return *this; }
    UnitSpec& withCountWord(int32_t value) { parameterCountOverride = value; return *this; }
    UnitSpec& without(std::string entryPoint) { missingEntryPoints.push_back(std::move(entryPoint)); return *this; }
    UnitSpec& sized(size_t value) { fileSize = value; return *this; }
};

std::vector<uint8_t> makeUnit(const UnitSpec& spec = {});
juce::MemoryBlock makeUnitBlock(const UnitSpec& spec = {});

// Where makeUnit puts the unit header.
static constexpr size_t unitHeaderOffset = 0x800;
} // namespace tessary_test::quarro
