/*
 * Implements the keyboard accessor's shared behaviour over a ControllerModelSpec. The two-argument
 * constructor builds the parameter table and a default scene from the spec's image, then delegates
 * to the owning constructor. getBlock reads the raw value of each parameter in the control's
 * edit-type block list. initialiseBlock copies each parameter in the reset list from the default
 * scene. Both use listFor, which gives an empty list for an edit type out of range.
 */
#include "models/keyboard/KeyboardSceneDataAccessor.h"

#include "framework/DefaultImageSceneData.h"
#include "models/keyboard/KeyboardSceneParameterTable.h"

KeyboardSceneDataAccessor::KeyboardSceneDataAccessor(const ControllerModelSpec& modelSpec,
                                                     StringTable* stringTable)
    : KeyboardSceneDataAccessor(modelSpec, new KeyboardSceneParameterTable(modelSpec), stringTable,
                                new DefaultImageSceneData(modelSpec.defaultImage, modelSpec.sceneSize))
{
}

KeyboardSceneDataAccessor::KeyboardSceneDataAccessor(const ControllerModelSpec& modelSpec,
                                                     SceneParameterTable* parameterTable,
                                                     StringTable* stringTable, SceneData* defaults)
    : SceneDataAccessor(modelSpec.modelIndex, parameterTable, stringTable, defaults,
                        ValueTextWithoutData::ofValueZero),
      spec(modelSpec)
{
}

// Keyboard elements have no labels, so every control gets an empty string.
juce::String KeyboardSceneDataAccessor::getElementLabel(const SceneData*, int, int) const
{
    return {};
}

std::span<const int> KeyboardSceneDataAccessor::listFor(std::span<const std::span<const int>> lists,
                                                        int editType)
{
    // With three lists, edit types -1 or 3 get an empty list, so getBlock adds no pairs and
    // initialiseBlock writes nothing.
    if (editType < 0 || editType >= (int) lists.size())
        return {};
    return lists[(size_t) editType];
}

ParameterBlockData KeyboardSceneDataAccessor::getBlock(const SceneData* scene,
                                                       const ParameterInformation* control) const
{
    ParameterBlockData block;
    // A null scene or control returns the block as default-constructed, with nothing filled in.
    if (scene == nullptr || control == nullptr)
        return block;
    block.modelId = getModelIndex();
    block.editType = control->editType;
    block.sourceControllerId = control->group;
    block.sourceControllerIndex = control->element;
    // An edit type whose list is {0, 2, 1} gives three pairs in exactly that order.
    for (const int parameter : listFor(spec.blockLists, control->editType))
        block.addPair(parameter, getRawValue(scene, control->group, control->element, parameter));
    return block;
}

void KeyboardSceneDataAccessor::initialiseBlock(SceneData* scene, const ParameterInformation* control)
{
    if (scene == nullptr || control == nullptr)
        return;
    // The default scene and the target use the same group and element, so each value lands where
    // it was read.
    const auto* defaults = getDefaultScene();
    for (const int parameter : listFor(spec.initialiseLists, control->editType))
        setRawValue(scene, control->group, control->element, parameter,
                    getRawValue(defaults, control->group, control->element, parameter));
}
