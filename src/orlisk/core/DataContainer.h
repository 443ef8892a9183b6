#pragma once

#include "orlisk/core/Records.h"

#include <juce_events/juce_events.h>

#include <array>

namespace tessary_editor::orlisk::data
{
// The module's whole document and the device images it exchanges, as fixed
// areas of plain bytes. Other code reads and writes the areas directly.
// Message thread only (creation is safe from any thread).
class Container : public juce::DeletedAtShutdown
{
public:
    static constexpr int projectCount = 64;
    static constexpr int controlSlotCount = 16;
    static constexpr int scaleCount = 6;

    // Created on first use in the initial state; null only when asked from
    // inside its own creation.
    static Container* getInstance();
    ~Container() override;

    // The triple of a global parameter in an area of 173 triples, or null
    // for an index without a parameter (data::getGlobalParameter).
    static GlobalTriple* getGlobalParameter(GlobalTriple* area, int index);

    std::array<project::ProjectRecord, projectCount> projects;
    std::array<ControlMappingRecord, controlSlotCount> controlMappings;
    std::array<scale::ScaleRecord, scaleCount> userScales;
    std::array<ControlDeviceImage, controlSlotCount> deviceControlImages;
    GlobalImage deviceGlobalImage;
    std::array<GlobalTriple, globalParameterCount> globalParameters;

private:
    Container();

    JUCE_DECLARE_NON_COPYABLE(Container)
};
} // namespace tessary_editor::orlisk::data
