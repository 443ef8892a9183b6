#pragma once

#include <juce_core/juce_core.h>
#include <juce_graphics/juce_graphics.h>

// Fixed description of one supported device model. Every answer comes from a
// virtual operation so each model's class is stateless.
class ModelInformation
{
public:
    virtual ~ModelInformation() = default;

    virtual int getModelIndex() const = 0;
    virtual juce::String getDisplayName() const = 0;
    virtual juce::Image getSmallImage() const { return {}; }
    virtual juce::Image getListIcon() const { return {}; }
    virtual int getSceneCount() const = 0;
    virtual bool hasGlobalData() const = 0;
    virtual juce::String getSceneDataExtension() const = 0;
    virtual juce::String getSceneDataDescription() const = 0;
    virtual juce::String getSceneSetExtension() const = 0;
    virtual juce::String getSceneSetDescription() const = 0;
    virtual juce::String getGlobalDataExtension() const = 0;
    virtual juce::String getGlobalDataDescription() const = 0;

    // The id the device reports in its identity and search replies.
    virtual unsigned int getFamilyId() const = 0;
};
