#pragma once

#include "framework/GlobalParameterDataAccessor.h"
#include "framework/ParameterInformation.h"
#include "framework/SceneDataAccessor.h"

// Reads and writes Fasko scenes: the sixteen pads, whose first byte packs
// four settings, with the rules of a program-change pad.
class FaskoSceneDataAccessor final : public SceneDataAccessor
{
public:
    // The strings are not owned; the table and the default scene are made here.
    explicit FaskoSceneDataAccessor(StringTable* strings);

    // "1" to "16" for the pads.
    juce::String getElementLabel(const SceneData* scene, int group, int element) const override;
    // A program change sends one number and never toggles.
    void setValue(SceneData* scene, int group, int element, int parameter, int value) override;
    bool isEnabled(const SceneData* scene, int group, int element, int parameter) const override;
    bool getWheelParameter(int& parameter, const SceneData* scene, int group, int element,
                           int displayType) const override;

    static constexpr int padEditType = 1;

protected:
    // Only the pad page's edit type carries and resets parameters.
    bool hasBlock(const ParameterInformation& control) const override { return control.editType == padEditType; }
};

// Reads and writes the Fasko global data: common settings, X-Y pad, touch
// scale and user scale, each a whole byte.
class FaskoGlobalParameterDataAccessor final : public GlobalParameterDataAccessor
{
public:
    explicit FaskoGlobalParameterDataAccessor(StringTable* strings);

    bool isEnabled(const GlobalData*, int, int, int) const override { return true; }

protected:
    // The common, X-Y pad and touch-scale pages carry blocks; the user scale does not.
    bool hasBlock(const ParameterInformation& control) const override
    {
        return control.editType >= 2 && control.editType <= 4;
    }
};
