#pragma once

#include "framework/SceneDataAccessor.h"
#include "models/controller/ControllerModelSpec.h"

// What the six keyboard controllers' accessors share: blocks and resets over
// each model's lists by edit type, no element labels, and value texts that
// name the 0 a read gives without a scene. When a parameter applies and what
// the panel wheel changes are every model's own rules.
class KeyboardSceneDataAccessor : public SceneDataAccessor
{
public:
    // Builds the model's parameter table and default scene from its spec; the
    // strings are not owned.
    KeyboardSceneDataAccessor(const ControllerModelSpec& spec, StringTable* stringTable);
    // Takes ownership of the table and the default scene; the strings are not owned.
    KeyboardSceneDataAccessor(const ControllerModelSpec& spec, SceneParameterTable* parameterTable,
                              StringTable* stringTable, SceneData* defaults);

    juce::String getElementLabel(const SceneData* scene, int group, int element) const override;

    // Pairs in the order of the control's edit-type list; the four numbers
    // and no pairs for an edit type without a list.
    ParameterBlockData getBlock(const SceneData* scene, const ParameterInformation* control) const override;
    // Copies the parameters of the edit type's reset list from the default scene.
    void initialiseBlock(SceneData* scene, const ParameterInformation* control) override;

protected:
    const ControllerModelSpec& getSpec() const { return spec; }

    // Whether a parameter of the control holds a value: the test of the
    // models' "only while" rules.
    bool parameterIs(const SceneData* scene, int group, int element, int parameter, int value) const
    {
        return getValue(scene, group, element, parameter) == value;
    }

private:
    static std::span<const int> listFor(std::span<const std::span<const int>> lists, int editType);

    const ControllerModelSpec& spec;
};
