#pragma once

#include "framework/ParameterBlockData.h"
#include "framework/ParameterInformation.h"
#include "framework/SceneParameterTable.h"
#include "framework/ValueTextWithoutData.h"

#include <juce_core/juce_core.h>

#include <memory>

class SceneData;
class StringTable;

// Reads, writes, names and limits the parameters of a model's scenes through
// its parameter table. The table-driven operations are complete here; a
// model supplies its table, texts and default scene, and the rules that are
// its own (element labels, when a parameter applies, the wheel parameter).
class SceneDataAccessor
{
public:
    // Takes ownership of table and defaultScene; strings is shared and not
    // owned. textWithoutScene is the model's answer to a value text asked
    // without a scene.
    SceneDataAccessor(int modelIndex, SceneParameterTable* table, StringTable* strings,
                      SceneData* defaultScene, ValueTextWithoutData textWithoutScene);
    virtual ~SceneDataAccessor();

    // Models without scene names keep these defaults: empty, and no change.
    virtual juce::String getSceneName(const SceneData* scene) const;
    virtual void setSceneName(SceneData* scene, const juce::String& name);

    // Item group of "ControllerNames".
    virtual juce::String getControllerName(const SceneData* scene, int group) const;
    virtual juce::String getElementLabel(const SceneData* scene, int group, int element) const = 0;

    // Every parameter of the control as (parameter index, raw value), tagged
    // with this accessor's model index and the control; no pairs for a
    // control without a block.
    virtual ParameterBlockData getBlock(const SceneData* scene, const ParameterInformation* control) const;
    // Writes a block of this model to the target control; other models' blocks are ignored.
    virtual void setBlock(SceneData* scene, const ParameterInformation* control,
                          const ParameterBlockData& block);
    // Every parameter of the control takes its value from the default scene;
    // a control without a block keeps its values.
    virtual void initialiseBlock(SceneData* scene, const ParameterInformation* control);

    virtual juce::String getParameterName(const SceneData* scene, int group, int element,
                                          int parameter) const;
    virtual int getValue(const SceneData* scene, int group, int element, int parameter) const;
    virtual void setValue(SceneData* scene, int group, int element, int parameter, int value);
    virtual int getRawValue(const SceneData* scene, int group, int element, int parameter) const;
    virtual void setRawValue(SceneData* scene, int group, int element, int parameter, int value);
    virtual int getMin(const SceneData* scene, int group, int element, int parameter) const;
    virtual int getMax(const SceneData* scene, int group, int element, int parameter) const;
    virtual bool isEnabled(const SceneData* scene, int group, int element, int parameter) const = 0;
    // The text of the current value; without a scene, the model's answer.
    virtual juce::String getValueText(const SceneData* scene, int group, int element, int parameter) const;
    virtual juce::String getValueTextOf(const SceneData* scene, int group, int element, int parameter,
                                        int value) const;
    // Which parameter the mouse wheel on a panel cell changes under a display
    // type; false when the cell has none.
    virtual bool getWheelParameter(int& parameter, const SceneData* scene, int group, int element,
                                   int displayType) const = 0;

    int getModelIndex() const { return modelIndex; }
    const SceneParameterTable* getParameterTable() const { return table.get(); }
    StringTable* getStringTable() const { return strings; }
    const SceneData* getDefaultScene() const { return defaultScene.get(); }

protected:
    // Whether the control's edit type carries its parameters in blocks: every
    // edit type, unless the model says otherwise.
    virtual bool hasBlock(const ParameterInformation&) const { return true; }

private:
    const int modelIndex;
    std::unique_ptr<SceneParameterTable> table;
    StringTable* strings;
    std::unique_ptr<SceneData> defaultScene;
    const ValueTextWithoutData withoutScene;

    JUCE_DECLARE_NON_COPYABLE(SceneDataAccessor)
};
