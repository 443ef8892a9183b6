#pragma once

#include "framework/GlobalParameterDataAccessor.h"
#include "framework/SceneDataAccessor.h"

#include <atomic>

// Reads and writes Pelvoy scenes through the scene table; keeps the knob
// bank, the one parameter (5000) that lives outside the scenes.
class PelvoySceneDataAccessor final : public SceneDataAccessor
{
public:
    static constexpr int knobBankParameter = 5000;
    static constexpr int numKnobBanks = 16;

    // strings is not owned.
    explicit PelvoySceneDataAccessor(StringTable* strings);

    // A block asked of absent data still names its control.
    ParameterBlockData getBlock(const SceneData* scene, const ParameterInformation* control) const override;

    juce::String getSceneName(const SceneData* scene) const override;
    // At most nine characters; a name outside 7-bit ASCII is not stored.
    void setSceneName(SceneData* scene, const juce::String& name) override;

    // Buttons by their names, knobs 1 to 128.
    juce::String getElementLabel(const SceneData* scene, int group, int element) const override;

    int getValue(const SceneData* scene, int group, int element, int parameter) const override;
    void setValue(SceneData* scene, int group, int element, int parameter, int value) override;

    bool isEnabled(const SceneData*, int, int, int) const override { return true; }
    // The parameter a panel cell row of the control shows.
    bool getWheelParameter(int& parameter, const SceneData* scene, int group, int element,
                           int displayType) const override;

    // The bank of eight knobs the panel shows: one for the whole program.
    static int getKnobBank() { return knobBank.load(); }
    static void setKnobBank(int bank) { knobBank.store(bank); }

protected:
    // Neither the Keyboard control nor the knob-bank control carries a block.
    bool hasBlock(const ParameterInformation& control) const override;

private:
    static std::atomic<int> knobBank;
};

// Reads and writes the Pelvoy global data through the global table,
// including the names of the 32 user chord sets.
class PelvoyGlobalParameterDataAccessor final : public GlobalParameterDataAccessor
{
public:
    // strings is not owned.
    explicit PelvoyGlobalParameterDataAccessor(StringTable* strings);

    // The global tabs name their groups themselves.
    juce::String getControllerName(const GlobalData*, int) const override { return {}; }
    ParameterBlockData getBlock(const GlobalData* data, const ParameterInformation* control) const override;

    bool isEnabled(const GlobalData*, int, int, int) const override { return true; }

    // The current document's accessor, with its global data in data; null
    // (and data null) when the document has either missing.
    static PelvoyGlobalParameterDataAccessor* findCurrent(GlobalData*& data);

    juce::String getChordSetName(const GlobalData* data, int chordSet) const;
    // At most six characters; a name outside 7-bit ASCII is not stored.
    void setChordSetName(GlobalData* data, int chordSet, const juce::String& name);

protected:
    // Only the tabs of edit types 1 to 4 carry blocks.
    bool hasBlock(const ParameterInformation& control) const override;
};
