// Texts and blocks of the controller accessors at their edges, model by
// model in one table: names of global groups, blocks asked of absent data or
// of controls without parameters, and value texts without a scene or global
// data, which each model names in its own way.

#include "base/CZQBResource.h"
#include "base/StringTable.h"
#include "framework/ControllerModel.h"
#include "framework/GlobalDataAccessor.h"
#include "framework/GlobalParameterDataAccessor.h"
#include "framework/ParameterBlockData.h"
#include "framework/ParameterInformation.h"
#include "framework/SceneDataAccessor.h"
#include "models/ambrel/AmbrelModule.h"
#include "models/bostin/BostinModule.h"
#include "models/cadrel/CadrelModule.h"
#include "models/dovra/DovraModule.h"
#include "models/elvint/ElvintModule.h"
#include "models/fasko/FaskoModule.h"
#include "models/galden/GaldenModule.h"
#include "models/hestra/HestraModule.h"
#include "models/ivrane/IvraneModule.h"
#include "models/jelbor/JelborModule.h"
#include "models/kavrin/KavrinModule.h"
#include "models/lomadi/LomadiModule.h"
#include "models/mivoss/MivossModule.h"
#include "models/nembra/NembraModule.h"
#include "models/pelvoy/PelvoyModule.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
// One model's accessors over its own string table.
struct Accessors
{
    // The members are declared in this order, so strings is built first and its raw pointer is
    // valid for every accessor. They are destroyed in reverse order, so the accessors go before
    // the table they use.
    explicit Accessors(const ControllerModel& model)
        : strings(model.createStringTable()), scene(model.createSceneDataAccessor(strings.get())),
          global(model.createGlobalParameterDataAccessor(strings.get())),
          olderGlobal(model.createGlobalDataAccessor(strings.get()))
    {
    }

    std::unique_ptr<StringTable> strings;
    std::unique_ptr<SceneDataAccessor> scene;
    std::unique_ptr<GlobalParameterDataAccessor> global;
    std::unique_ptr<GlobalDataAccessor> olderGlobal;
};

// "model/edit type/group/element" and the pairs' count, so a table can compare blocks.
juce::String describe(const ParameterBlockData& block)
{
    // An example of the result: modelId 17, edit type 3, group 2, element 0 with four pairs gives
    // "17/3/2/0 4 pairs". Equal blocks therefore compare as equal strings.
    return juce::String(block.modelId) + "/" + juce::String(block.editType) + "/" +
           juce::String(block.sourceControllerId) + "/" + juce::String(block.sourceControllerIndex) + " " +
           juce::String((int) block.pairs.size()) + " pairs";
}

// With withScene false, a null scene is passed. This shows what getBlock returns when there is no
// data for the control built from editType, group and element.
juce::String sceneBlock(const Accessors& a, bool withScene, int editType, int group, int element)
{
    const ParameterInformation control(editType, group, element);
    return describe(a.scene->getBlock(withScene ? a.scene->getDefaultScene() : nullptr, &control));
}

// This works like sceneBlock but on the global parameter accessor and its default data.
juce::String globalBlock(const Accessors& a, bool withData, int editType, int group, int element)
{
    const ParameterInformation control(editType, group, element);
    return describe(a.global->getBlock(withData ? a.global->getDefaultData() : nullptr, &control));
}

class ControllerAccessorCases : public ::testing::Test
{
protected:
    // The resource is acquired for each test before any accessor or string table is built, and
    // released when the test ends.
    ControllerAccessorCases() { CZQBResource::acquire(); }
    ~ControllerAccessorCases() override { CZQBResource::release(); }
};
} // namespace

TEST_F(ControllerAccessorCases, TextsAndBlocksAtTheirEdges)
{
    // In each case, result is given the model's freshly built accessors, and the juce::String it
    // returns is compared with expected.
    struct Case
    {
        const ControllerModel& model;
        const char* what;
        std::function<juce::String(const Accessors&)> result;
        const char* expected;
    };
    using A = const Accessors&;
    // The table records the behaviour at the edges. Pelvoy global groups 0, 2, 3 and 4 have empty
    // names, even with default data, while scene group 2 has a name of its own. A Pelvoy block
    // asked of absent data keeps its model, edit type, group and element but has no pairs; Ambrel
    // and Bostin blocks come back all zero. Cadrel edit types 0 and 7 give no pairs even with the
    // default scene. getValueText reads the value from the data given, while getValueTextOf names
    // the value passed to it, here 0.
    const Case cases[] = {
        // The global tabs name their groups themselves.
        {pelvoyModule, "global group 0 name", [](A a) { return a.global->getControllerName(nullptr, 0); },
         ""},
        {pelvoyModule, "global group 2 name", [](A a) { return a.global->getControllerName(nullptr, 2); },
         ""},
        {pelvoyModule, "global group 3 name",
         [](A a) { return a.global->getControllerName(a.global->getDefaultData(), 3); }, ""},
        {pelvoyModule, "global group 4 name", [](A a) { return a.global->getControllerName(nullptr, 4); },
         ""},
        {pelvoyModule, "scene group 2 name", [](A a) { return a.scene->getControllerName(nullptr, 2); },
         "MIDI2.0(PE)"},

        // A Pelvoy block asked of absent data still names its control.
        {pelvoyModule, "Arp block of no scene", [](A a) { return sceneBlock(a, false, 3, 3, 0); },
         "3/3/3/0 0 pairs"},
        {pelvoyModule, "knob block of no scene", [](A a) { return sceneBlock(a, false, 8, 7, 5); },
         "3/8/7/5 0 pairs"},
        {pelvoyModule, "Arp block", [](A a) { return sceneBlock(a, true, 3, 3, 0); }, "3/3/3/0 16 pairs"},
        {pelvoyModule, "pedal block of no global data", [](A a) { return globalBlock(a, false, 3, 2, 0); },
         "3/3/2/0 0 pairs"},
        {pelvoyModule, "pedal block", [](A a) { return globalBlock(a, true, 3, 2, 0); }, "3/3/2/0 8 pairs"},
        // Other models leave such a block empty.
        {ambrelModule, "block of no scene", [](A a) { return sceneBlock(a, false, 1, 1, 0); },
         "0/0/0/0 0 pairs"},
        {bostinModule, "block of no scene", [](A a) { return sceneBlock(a, false, 2, 3, 0); },
         "0/0/0/0 0 pairs"},

        // Cadrel blocks carry pairs for the panel's six edit types only.
        {cadrelModule, "edit type 0 block", [](A a) { return sceneBlock(a, true, 0, 2, 0); },
         "17/0/2/0 0 pairs"},
        {cadrelModule, "knob block", [](A a) { return sceneBlock(a, true, 3, 2, 0); }, "17/3/2/0 4 pairs"},
        {cadrelModule, "common block", [](A a) { return sceneBlock(a, true, 1, 0, 0); }, "17/1/0/0 13 pairs"},
        {cadrelModule, "transport block", [](A a) { return sceneBlock(a, true, 6, 7, 2); },
         "17/6/7/2 5 pairs"},
        {cadrelModule, "edit type 7 block", [](A a) { return sceneBlock(a, true, 7, 7, 2); },
         "17/7/7/2 0 pairs"},
        {galdenModule, "edit type 7 block", [](A a) { return sceneBlock(a, true, 7, 2, 0); },
         "12/7/2/0 0 pairs"},

        // Models that name no value without a scene or global data; the
        // text of value 0 shows what a read of 0 would have named.
        {bostinModule, "pad assign type of no scene",
         [](A a) { return a.scene->getValueText(nullptr, 3, 0, 1); }, ""},
        {bostinModule, "pad assign type 0", [](A a) { return a.scene->getValueTextOf(nullptr, 3, 0, 1, 0); },
         "No Assign"},
        {cadrelModule, "knob CC of no scene", [](A a) { return a.scene->getValueText(nullptr, 2, 0, 1); },
         ""},
        {cadrelModule, "knob CC 0", [](A a) { return a.scene->getValueTextOf(nullptr, 2, 0, 1, 0); }, "0"},
        {galdenModule, "knob CC of no scene", [](A a) { return a.scene->getValueText(nullptr, 2, 0, 1); },
         ""},
        {galdenModule, "knob CC 0", [](A a) { return a.scene->getValueTextOf(nullptr, 2, 0, 1, 0); }, "0"},
        {faskoModule, "pad number of no scene", [](A a) { return a.scene->getValueText(nullptr, 1, 0, 4); },
         ""},
        {faskoModule, "pad number 0", [](A a) { return a.scene->getValueTextOf(nullptr, 1, 0, 4, 0); }, "0"},
        {ivraneModule, "name character of no scene",
         [](A a) { return a.scene->getValueText(nullptr, 0, 0, 0); }, ""},
        {ivraneModule, "name character 0", [](A a) { return a.scene->getValueTextOf(nullptr, 0, 0, 0, 0); },
         "0"},
        {ivraneModule, "keyboard channel of no scene",
         [](A a) { return a.scene->getValueText(nullptr, 1, 0, 0); }, ""},
        {ivraneModule, "global channel of no global data",
         [](A a) { return a.global->getValueText(nullptr, 0, 0, 0); }, ""},
        {ivraneModule, "global channel 0", [](A a) { return a.global->getValueTextOf(nullptr, 0, 0, 0, 0); },
         "1"},
        // The Jelbor's scenes go through the Ivrane's accessor.
        {jelborModule, "keyboard channel of no scene",
         [](A a) { return a.scene->getValueText(nullptr, 1, 0, 0); }, ""},
        {jelborModule, "keyboard channel 0", [](A a) { return a.scene->getValueTextOf(nullptr, 1, 0, 0, 0); },
         "1"},
        {faskoModule, "global channel of no global data",
         [](A a) { return a.global->getValueText(nullptr, 2, 0, 0); }, ""},
        {faskoModule, "global channel 0", [](A a) { return a.global->getValueTextOf(nullptr, 2, 0, 0, 0); },
         "1"},
        {lomadiModule, "knob channel of no scene",
         [](A a) { return a.scene->getValueText(nullptr, 1, 0, 0); }, ""},
        {lomadiModule, "knob channel 0", [](A a) { return a.scene->getValueTextOf(nullptr, 1, 0, 0, 0); },
         "1"},
        {lomadiModule, "global channel of no global data",
         [](A a) { return a.global->getValueText(nullptr, 0, 0, 0); }, ""},
        {lomadiModule, "global channel 0", [](A a) { return a.global->getValueTextOf(nullptr, 0, 0, 0, 0); },
         "1"},

        // Models that name the 0 a read without a scene or global data gives.
        {ambrelModule, "velocity curve of no scene",
         [](A a) { return a.scene->getValueText(nullptr, 1, 0, 1); }, "Light"},
        {dovraModule, "velocity curve of no scene",
         [](A a) { return a.scene->getValueText(nullptr, 1, 0, 1); }, "Curve 1"},
        {elvintModule, "pitch bend speed of no scene",
         [](A a) { return a.scene->getValueText(nullptr, 4, 0, 0); }, "No"},
        {hestraModule, "arpeggiator type of no scene",
         [](A a) { return a.scene->getValueText(nullptr, 6, 0, 4); }, "Joystick"},
        {mivossModule, "auto power off of no scene",
         [](A a) { return a.scene->getValueText(nullptr, 4, 0, 0); }, "Disable"},
        {nembraModule, "joystick assign type of no scene",
         [](A a) { return a.scene->getValueText(nullptr, 2, 0, 0); }, "Disable"},
        {pelvoyModule, "keyboard channel of no scene",
         [](A a) { return a.scene->getValueText(nullptr, 1, 0, 0); }, "1"},
        {pelvoyModule, "keyboard channel of the default scene",
         [](A a) { return a.scene->getValueText(a.scene->getDefaultScene(), 1, 0, 0); }, "Global"},
        {pelvoyModule, "global channel of no global data",
         [](A a) { return a.global->getValueText(nullptr, 0, 0, 0); }, "1"},
        {kavrinModule, "keyboard channel of no scene",
         [](A a) { return a.scene->getValueText(nullptr, 1, 0, 0); }, "1"},
        {kavrinModule, "keyboard channel of the default scene",
         [](A a) { return a.scene->getValueText(a.scene->getDefaultScene(), 1, 0, 0); }, "Global"},
        {kavrinModule, "global channel of no global data",
         [](A a) { return a.global->getValueText(nullptr, 0, 0, 0); }, "1"},
        {jelborModule, "global channel of no global data",
         [](A a) { return a.global->getValueText(nullptr, 0, 0, 0); }, "1"},
        // The Bostin's older global accessor names only the constant velocity.
        {bostinModule, "constant velocity of no global data",
         [](A a) { return a.olderGlobal->getValueText(nullptr, 2); }, "0"},
        {bostinModule, "global channel of no global data",
         [](A a) { return a.olderGlobal->getValueText(nullptr, 0); }, ""},
    };
    for (const auto& c : cases)
    {
        // The accessors are built anew for each case, so no case depends on another.
        Accessors accessors(c.model);
        // Both helpers and most cases dereference the scene accessor, so a model without one stops
        // the test here.
        ASSERT_NE(accessors.scene, nullptr);
        // The trace names the model index and the case, so a failed comparison shows which row of
        // the table it came from.
        SCOPED_TRACE(testing::Message() << "model " << c.model.getModelIndex() << ": " << c.what);
        EXPECT_EQ(c.result(accessors), c.expected);
    }
}
