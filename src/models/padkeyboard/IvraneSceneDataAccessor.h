#pragma once

#include "framework/SceneDataAccessor.h"
#include "models/padkeyboard/IvraneModelSpec.h"

// Reads and writes Ivrane scenes through the scene table: the scene name,
// element labels, blocks of the panel's edit types, when a parameter applies
// and what the panel wheel changes. Group 16 is the model variant (25 or 49
// keys): one value for the whole program, outside every scene and file.
class IvraneSceneDataAccessor : public SceneDataAccessor
{
public:
    // The strings are not owned; the table and the reference scene are made here.
    explicit IvraneSceneDataAccessor(StringTable* strings);
    // With the scene (owned) that cut and clear reset controls from: a model
    // on the Ivrane's layout with defaults of its own gives its default scene.
    IvraneSceneDataAccessor(StringTable* strings, SceneData* referenceScene);

    juce::String getSceneName(const SceneData* scene) const override;
    void setSceneName(SceneData* scene, const juce::String& name) override;
    juce::String getElementLabel(const SceneData* scene, int group, int element) const override;
    int getValue(const SceneData* scene, int group, int element, int parameter) const override;
    void setValue(SceneData* scene, int group, int element, int parameter, int value) override;
    int getMin(const SceneData* scene, int group, int element, int parameter) const override;
    int getMax(const SceneData* scene, int group, int element, int parameter) const override;
    bool isEnabled(const SceneData* scene, int group, int element, int parameter) const override;
    bool getWheelParameter(int& parameter, const SceneData* scene, int group, int element,
                           int displayType) const override;

    // The model variant, 0 (25 keys) at start.
    static int getModelVariant();
    static void setModelVariant(int variant);

protected:
    // Parameters travel in blocks (copy, paste, clear) for every group before
    // the transport buttons; the transport buttons, the pedals and the model
    // choice carry none.
    bool hasBlock(const ParameterInformation& control) const override
    {
        return control.group >= 0 && control.group < ivrane::transportGroup;
    }
};
