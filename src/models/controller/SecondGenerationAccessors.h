#pragma once

#include "framework/GlobalParameterDataAccessor.h"
#include "framework/SceneDataAccessor.h"

#include <cstddef>

// Scenes of a second-generation controller: the scene name in the first 12
// bytes; element labels, blocks, when a parameter applies, what the panel
// wheel changes and what a value text without a scene names are the model's.
class SecondGenerationSceneDataAccessor : public SceneDataAccessor
{
public:
    juce::String getSceneName(const SceneData* scene) const override;
    void setSceneName(SceneData* scene, const juce::String& name) override;

    static constexpr int sceneNameOffset = 0;
    static constexpr int sceneNameSize = 12;

protected:
    // The table and the default scene are owned; the strings are not.
    SecondGenerationSceneDataAccessor(int modelIndex, SceneParameterTable* table, StringTable* strings,
                                      SceneData* defaults, ValueTextWithoutData textWithoutScene);

    // The wheel's parameter from a table by group and display type, -1 for none.
    template <size_t Groups, size_t Types>
    static bool wheelParameterOf(const int (&table)[Groups][Types], int& parameter, int group,
                                 int displayType)
    {
        if (group < 0 || group >= (int) Groups || displayType < 0 || displayType >= (int) Types ||
            table[group][displayType] < 0)
            return false;
        parameter = table[group][displayType];
        return true;
    }
};

// Global data of a second-generation controller with the wireless device name
// as one text of 26 bytes from byte 8; what a value text without data names
// is the model's.
class DeviceNameGlobalDataAccessor : public GlobalParameterDataAccessor
{
public:
    juce::String getDeviceName(const GlobalData* data) const override;
    void setDeviceName(GlobalData* data, const juce::String& name) override;
    juce::String getControllerName(const GlobalData*, int) const override { return {}; }
    juce::String getParameterName(const GlobalData*, int, int, int) const override { return {}; }
    bool isEnabled(const GlobalData*, int, int, int) const override { return true; }

    static constexpr int deviceNameOffset = 8;
    static constexpr int deviceNameSize = 26;

protected:
    // The table and the reference data are owned; the strings are not.
    DeviceNameGlobalDataAccessor(int modelIndex, SceneParameterTable* table, StringTable* strings,
                                 GlobalData* reference, ValueTextWithoutData textWithoutData);
};
