// The texts of the keyboard models' panel cells: what each kind of cell shows
// for the stored values of its control under every display type, and what it
// shows when the document is missing.

#include "support/KeyboardModels.h"

#include "base/CZQBResource.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/ParameterDisplayOperator.h"
#include "framework/ParameterInformation.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "midi/DeviceId.h"
#include "models/ambrel/AmbrelData.h"
#include "models/dovra/DovraData.h"
#include "models/elvint/ElvintData.h"
#include "models/hestra/HestraData.h"
#include "models/mivoss/MivossData.h"
#include "models/mivoss/MivossPedalParameterDisplayOperator.h"
#include "models/nembra/NembraData.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace keyboard_test;

namespace
{
using Lines = std::vector<std::string>;
using OperatorMaker = std::function<ParameterDisplayOperator*()>;

// The name labels traces and failure output. Each call of make returns a fresh heap operator,
// which the caller owns.
struct OperatorKind
{
    std::string name;
    OperatorMaker make;
};

// Turns the class name into a string and makes a factory lambda that news the class and returns it
// as the base type.
#define OPERATOR(Class)                                                                                      \
    OperatorKind                                                                                             \
    {                                                                                                        \
#Class, [] { return static_cast<ParameterDisplayOperator*>(new Class()); }                           \
    }

// Converts to std::string so gtest can compare the vectors and print them on failure.
Lines toLines(const juce::StringArray& strings)
{
    Lines lines;
    for (const auto& s : strings)
        lines.push_back(s.toStdString());
    return lines;
}

// Starts from an empty array, so the result holds only the lines the operator appended.
Lines displayStrings(ParameterDisplayOperator& op, int displayType, const ParameterInformation* control,
                     DeviceEnvironment* environment)
{
    juce::StringArray strings;
    op.getDisplayStrings(strings, displayType, control, environment);
    return toLines(strings);
}

// One environment per model, its scene reset before every case.
class Environments
{
public:
    // The resource is acquired before any environment is assembled.
    Environments() { CZQBResource::acquire(); }
    // The environments are cleared before the resource is released, so none of them outlives it.
    ~Environments()
    {
        environments.clear();
        CZQBResource::release();
    }

    // operator[] inserts a null entry for a model not seen before. The environment is then
    // assembled once and reused. Every call selects scene 0 and initialises it, so values written
    // by an earlier case and a scene index changed by another test do not carry over.
    DeviceEnvironment& of(const std::string& modelName)
    {
        auto& environment = environments[modelName];
        if (environment == nullptr)
        {
            const auto& model = keyboardModel(modelName);
            // Only the model index of the id is set, taken from the model's module entry.
            DeviceId id;
            id.modelIndex = model.modelIndex;
            environment.reset(DeviceEnvironmentFactory::assemble(*model.module, id));
        }
        environment->getDataCenter()->setCurrentScene(0);
        environment->getDataCenter()->getCurrentSceneData()->initialise();
        return *environment;
    }

private:
    std::map<std::string, std::unique_ptr<DeviceEnvironment>> environments;
};

struct DisplayCase
{
    std::string model;
    OperatorKind kind;
    ParameterInformation control; // {edit type, group, element}
    std::vector<int> values;      // parameters 0, 1, ... of the control
    // Which display type is asked for; the cases also use -1 and values past the model's last
    // type.
    int displayType;
    // An empty vector means the operator is expected to append nothing.
    Lines expected;
};

// gtest calls this to name a failing parameterised case, instead of dumping the struct's bytes.
void PrintTo(const DisplayCase& c, std::ostream* os)
{
    *os << c.kind.name << " group " << c.control.group << " element " << c.control.element << " display type "
        << c.displayType;
}

// ambrelKey and ambrelModKey name different elements and groups, so a case shows whether the
// operator reads the control it was given. The Hestra controls are also used for the Nembra
// operators.
const ParameterInformation ambrelKey{3, 3, 5};
const ParameterInformation ambrelModKey{3, 2, 0};
const ParameterInformation dovraWheel{3, 2, 0};
const ParameterInformation elvintModButton{3, 2, 0};
const ParameterInformation elvintSustainButton{3, 3, 0};
const ParameterInformation elvintPitch{4, 4, 0};
const ParameterInformation hestraUpper{3, 2, 0};
const ParameterInformation hestraLower{4, 3, 0};
const ParameterInformation hestraButton{5, 4, 0};
const ParameterInformation hestraSustain{5, 5, 0};
const ParameterInformation mivossWheel{3, 2, 0};
const ParameterInformation mivossSwitch{4, 3, 0};

// Assigned controls hold a different value in every parameter, so a line
// that reads the wrong parameter shows.
const std::vector<int> keyAssigned{1, 64, 1, 5, 120};
// Differs from keyAssigned only in parameter 2 (0 against 1), which the behaviour line shows as
// "Momt" against "Tgl". keyUnassigned differs only in parameter 0.
const std::vector<int> keyMomentary{1, 64, 0, 5, 120};
const std::vector<int> keyUnassigned{0, 64, 1, 5, 120};
// Joystick controls have four parameters: assigned flag, number, then the two values shown under
// display types 3 and 4.
const std::vector<int> joystickAssigned{1, 64, 10, 100};
const std::vector<int> joystickUnassigned{0, 64, 10, 100};
// Parameter 0 is the enable flag. The number and the lower and upper values follow, shown under
// display types 1 to 3.
const std::vector<int> wheelEnabled{1, 1, 7, 120};
const std::vector<int> wheelDisabled{0, 1, 7, 120};
// A sixth parameter holds the speed shown under display type 5. From the cases, 0 shows
// "Immediate", 1 "Fast", 2 "Normal" and 3 "Slow".
const std::vector<int> elvintAssigned{1, 64, 1, 5, 120, 1};
const std::vector<int> elvintUnassigned{0, 64, 1, 5, 120, 1};

// Each OperatorKind is built once and copied into every case that uses it. For an Ambrel key, type
// 0 shows "CC" or "No"/"Assign". Type 1 shows "CC" over parameter 1, type 2 the behaviour, type 3
// "Off" over parameter 3 and type 4 "On" over parameter 4. Types 5 and -1 append nothing. Hestra
// buttons show "---" at type 5 and Nembra buttons at type 6. Unassigned, every type from 1 to 4
// shows "---".
std::vector<DisplayCase> displayCases()
{
    const auto ambrelKeys = OPERATOR(AmbrelCcKeysParameterDisplayOperator);
    const auto hestraButtonOp = OPERATOR(HestraJoystickButtonParameterDisplayOperator);
    const auto hestraSustainOp = OPERATOR(HestraSustainButtonParameterDisplayOperator);
    const auto nembraButtonOp = OPERATOR(NembraJoystickButtonParameterDisplayOperator);
    const auto nembraSustainOp = OPERATOR(NembraSustainButtonParameterDisplayOperator);
    const auto hestraUpperOp = OPERATOR(HestraJoystickUpperParameterDisplayOperator);
    const auto hestraLowerOp = OPERATOR(HestraJoystickLowerParameterDisplayOperator);
    const auto nembraUpperOp = OPERATOR(NembraJoystickUpperParameterDisplayOperator);
    const auto nembraLowerOp = OPERATOR(NembraJoystickLowerParameterDisplayOperator);
    const auto dovraWheelOp = OPERATOR(DovraModWheelParameterDisplayOperator);
    const auto mivossWheelOp = OPERATOR(MivossModWheelParameterDisplayOperator);
    const auto elvintKeys = OPERATOR(ElvintCcKeysParameterDisplayOperator);
    const auto elvintPitchOp = OPERATOR(ElvintPitchParameterDisplayOperator);
    const auto mivossPedal = OPERATOR(MivossPedalParameterDisplayOperator);

    // Elvint orders its types differently: 0 enable, 1 behaviour, 2 number, 3 on value, 4 off
    // value, 5 speed, 6 nothing. Its pitch control has the speed alone. The Mivoss switch shows
    // its number only under type 1, from parameter 0, whatever the polarity in parameter 1.
    return {
        // Assignable keys and buttons.
        {"Ambrel", ambrelKeys, ambrelKey, keyUnassigned, 0, {"No", "Assign"}},
        {"Ambrel", ambrelKeys, ambrelKey, keyUnassigned, 1, {"---"}},
        {"Ambrel", ambrelKeys, ambrelKey, keyUnassigned, 2, {"---"}},
        {"Ambrel", ambrelKeys, ambrelKey, keyUnassigned, 3, {"---"}},
        {"Ambrel", ambrelKeys, ambrelKey, keyUnassigned, 4, {"---"}},
        {"Ambrel", ambrelKeys, ambrelKey, keyUnassigned, 5, {}},
        {"Ambrel", ambrelKeys, ambrelKey, keyAssigned, 0, {"CC"}},
        {"Ambrel", ambrelKeys, ambrelKey, keyAssigned, 1, {"CC", "64"}},
        {"Ambrel", ambrelKeys, ambrelKey, keyAssigned, 2, {"Tgl"}},
        {"Ambrel", ambrelKeys, ambrelKey, keyMomentary, 2, {"Momt"}},
        {"Ambrel", ambrelKeys, ambrelKey, keyAssigned, 3, {"Off", "5"}},
        {"Ambrel", ambrelKeys, ambrelKey, keyAssigned, 4, {"On", "120"}},
        {"Ambrel", ambrelKeys, ambrelKey, keyAssigned, 5, {}},
        {"Ambrel", ambrelKeys, ambrelKey, keyAssigned, -1, {}},
        {"Ambrel", ambrelKeys, ambrelModKey, keyAssigned, 1, {"CC", "64"}},
        // A number the value list lacks: the abbreviation over an empty line.
        {"Ambrel", ambrelKeys, ambrelKey, {1, 200, 0, 0, 0}, 1, {"CC", ""}},
        {"Hestra", hestraButtonOp, hestraButton, keyUnassigned, 0, {"No", "Assign"}},
        {"Hestra", hestraButtonOp, hestraButton, keyUnassigned, 3, {"---"}},
        {"Hestra", hestraButtonOp, hestraButton, keyUnassigned, 5, {"---"}},
        {"Hestra", hestraButtonOp, hestraButton, keyAssigned, 1, {"CC", "64"}},
        {"Hestra", hestraButtonOp, hestraButton, keyAssigned, 5, {"---"}},
        {"Hestra", hestraSustainOp, hestraSustain, keyAssigned, 4, {"On", "120"}},
        {"Hestra", hestraSustainOp, hestraSustain, keyMomentary, 2, {"Momt"}},
        {"Nembra", nembraButtonOp, hestraButton, keyAssigned, 3, {"Off", "5"}},
        {"Nembra", nembraButtonOp, hestraButton, keyAssigned, 6, {"---"}},
        {"Nembra", nembraSustainOp, hestraSustain, keyAssigned, 2, {"Tgl"}},
        {"Nembra", nembraSustainOp, hestraSustain, keyUnassigned, 0, {"No", "Assign"}},
        // Joystick directions: no behaviour, so display type 2 is always "---".
        {"Hestra", hestraUpperOp, hestraUpper, joystickAssigned, 0, {"CC"}},
        {"Hestra", hestraUpperOp, hestraUpper, joystickAssigned, 1, {"CC", "64"}},
        {"Hestra", hestraUpperOp, hestraUpper, joystickAssigned, 2, {"---"}},
        {"Hestra", hestraUpperOp, hestraUpper, joystickAssigned, 3, {"Center", "10"}},
        {"Hestra", hestraUpperOp, hestraUpper, joystickAssigned, 4, {"Top", "100"}},
        {"Hestra", hestraUpperOp, hestraUpper, joystickAssigned, 5, {"---"}},
        {"Hestra", hestraUpperOp, hestraUpper, joystickUnassigned, 0, {"No", "Assign"}},
        {"Hestra", hestraUpperOp, hestraUpper, joystickUnassigned, 1, {"---"}},
        {"Hestra", hestraUpperOp, hestraUpper, joystickUnassigned, 2, {"---"}},
        {"Hestra", hestraUpperOp, hestraUpper, joystickUnassigned, 4, {"---"}},
        {"Hestra", hestraLowerOp, hestraLower, joystickAssigned, 4, {"Bottom", "100"}},
        {"Hestra", hestraLowerOp, hestraLower, joystickAssigned, 3, {"Center", "10"}},
        {"Nembra", nembraUpperOp, hestraUpper, joystickAssigned, 4, {"Top", "100"}},
        {"Nembra", nembraLowerOp, hestraLower, joystickAssigned, 4, {"Bottom", "100"}},
        {"Nembra", nembraLowerOp, hestraLower, joystickUnassigned, 5, {"---"}},
        // Wheels.
        {"Dovra", dovraWheelOp, dovraWheel, wheelEnabled, 0, {"Enable"}},
        {"Dovra", dovraWheelOp, dovraWheel, wheelEnabled, 1, {"CC", "1"}},
        {"Dovra", dovraWheelOp, dovraWheel, wheelEnabled, 2, {"Lower", "7"}},
        {"Dovra", dovraWheelOp, dovraWheel, wheelEnabled, 3, {"Upper", "120"}},
        {"Dovra", dovraWheelOp, dovraWheel, wheelEnabled, 4, {}},
        {"Dovra", dovraWheelOp, dovraWheel, wheelDisabled, 0, {"Disable"}},
        {"Dovra", dovraWheelOp, dovraWheel, wheelDisabled, 2, {"---"}},
        {"Dovra", dovraWheelOp, dovraWheel, wheelDisabled, 4, {}},
        {"Mivoss", mivossWheelOp, mivossWheel, wheelEnabled, 1, {"CC", "1"}},
        {"Mivoss", mivossWheelOp, mivossWheel, wheelDisabled, 3, {"---"}},
        // Elvint buttons: their own order of display types and the speed word.
        {"Elvint", elvintKeys, elvintModButton, elvintAssigned, 0, {"Enable"}},
        {"Elvint", elvintKeys, elvintModButton, elvintAssigned, 1, {"Tgl"}},
        {"Elvint", elvintKeys, elvintModButton, {1, 64, 0, 5, 120, 1}, 1, {"Momt"}},
        {"Elvint", elvintKeys, elvintModButton, elvintAssigned, 2, {"CC", "64"}},
        {"Elvint", elvintKeys, elvintModButton, elvintAssigned, 3, {"On", "120"}},
        {"Elvint", elvintKeys, elvintModButton, elvintAssigned, 4, {"Off", "5"}},
        {"Elvint", elvintKeys, elvintModButton, elvintAssigned, 5, {"Fast"}},
        {"Elvint", elvintKeys, elvintModButton, {1, 64, 1, 5, 120, 0}, 5, {"Immediate"}},
        {"Elvint", elvintKeys, elvintSustainButton, {1, 64, 1, 5, 120, 2}, 5, {"Normal"}},
        {"Elvint", elvintKeys, elvintSustainButton, {1, 64, 1, 5, 120, 3}, 5, {"Slow"}},
        {"Elvint", elvintKeys, elvintModButton, elvintAssigned, 6, {}},
        {"Elvint", elvintKeys, elvintSustainButton, elvintUnassigned, 0, {"Disable"}},
        {"Elvint", elvintKeys, elvintSustainButton, elvintUnassigned, 2, {"---"}},
        {"Elvint", elvintKeys, elvintSustainButton, elvintUnassigned, 5, {"---"}},
        {"Elvint", elvintKeys, elvintSustainButton, elvintUnassigned, 6, {}},
        // Elvint pitch button: only the speed, with no assigned test.
        {"Elvint", elvintPitchOp, elvintPitch, {3}, 0, {"---"}},
        {"Elvint", elvintPitchOp, elvintPitch, {3}, 4, {"---"}},
        {"Elvint", elvintPitchOp, elvintPitch, {3}, 5, {"Slow"}},
        {"Elvint", elvintPitchOp, elvintPitch, {0}, 5, {"Immediate"}},
        {"Elvint", elvintPitchOp, elvintPitch, {1}, 5, {"Fast"}},
        {"Elvint", elvintPitchOp, elvintPitch, {3}, 6, {}},
        // Mivoss assignable switch: its number whatever its polarity.
        {"Mivoss", mivossPedal, mivossSwitch, {64, 0}, 1, {"CC", "64"}},
        {"Mivoss", mivossPedal, mivossSwitch, {0, 1}, 1, {"CC", "0"}},
        {"Mivoss", mivossPedal, mivossSwitch, {64, 0}, 0, {"---"}},
        {"Mivoss", mivossPedal, mivossSwitch, {64, 0}, 2, {"---"}},
        {"Mivoss", mivossPedal, mivossSwitch, {64, 0}, 3, {"---"}},
        {"Mivoss", mivossPedal, mivossSwitch, {64, 0}, 4, {}},
    };
}

// One Environments object serves every case of the suite. It is created before the first case and
// deleted after the last, so the resource stays acquired throughout.
class KeyboardDisplayOperatorTest : public testing::TestWithParam<DisplayCase>
{
protected:
    static void SetUpTestSuite() { environments = new Environments(); }
    static void TearDownTestSuite()
    {
        delete environments;
        environments = nullptr;
    }

    static Environments* environments;
};

Environments* KeyboardDisplayOperatorTest::environments = nullptr;

// Each value goes into the parameter of the same index on the control's group and element. Reading
// it back with ASSERT stops the case if the accessor stores something else, before the display
// lines are compared.
TEST_P(KeyboardDisplayOperatorTest, ShowsTheLinesOfTheStoredValues)
{
    const auto& c = GetParam();
    auto& environment = environments->of(c.model);
    auto* scene = environment.getDataCenter()->getCurrentSceneData();
    auto* accessor = environment.getSceneDataAccessor();
    for (int parameter = 0; parameter < (int) c.values.size(); ++parameter)
    {
        accessor->setValue(scene, c.control.group, c.control.element, parameter,
                           c.values[(size_t) parameter]);
        ASSERT_EQ(accessor->getValue(scene, c.control.group, c.control.element, parameter),
                  c.values[(size_t) parameter]);
    }

    // A fresh operator for every case, owned and deleted here.
    std::unique_ptr<ParameterDisplayOperator> op(c.kind.make());
    EXPECT_EQ(displayStrings(*op, c.displayType, &c.control, &environment), c.expected);
}

// The case list is built once, when the suite is registered.
INSTANTIATE_TEST_SUITE_P(Cells, KeyboardDisplayOperatorTest, testing::ValuesIn(displayCases()));

struct PlaceholderCase
{
    std::string model;
    OperatorKind kind;
    // Display types 0 up to this count minus one show "---". This count and -1 show nothing.
    int numDisplayTypes;
};

TEST(KeyboardPlaceholderDisplayOperator, DashesUnderEveryDisplayTypeOfTheModelAndNothingBeyond)
{
    const std::vector<PlaceholderCase> placeholders = {
        {"Ambrel", OPERATOR(AmbrelCommonParameterDisplayOperator), 5},
        {"Ambrel", OPERATOR(AmbrelKeyboardParameterDisplayOperator), 5},
        {"Dovra", OPERATOR(DovraCommonParameterDisplayOperator), 4},
        {"Dovra", OPERATOR(DovraKeyboardParameterDisplayOperator), 4},
        {"Elvint", OPERATOR(ElvintCommonParameterDisplayOperator), 6},
        {"Elvint", OPERATOR(ElvintKeyboardParameterDisplayOperator), 6},
        {"Hestra", OPERATOR(HestraCommonParameterDisplayOperator), 5},
        {"Hestra", OPERATOR(HestraKeyboardParameterDisplayOperator), 5},
        {"Hestra", OPERATOR(HestraArpeggiatorParameterDisplayOperator), 5},
        {"Mivoss", OPERATOR(MivossCommonParameterDisplayOperator), 4},
        {"Mivoss", OPERATOR(MivossKeyboardParameterDisplayOperator), 4},
        {"Mivoss", OPERATOR(MivossBatteryParameterDisplayOperator), 4},
        {"Nembra", OPERATOR(NembraCommonParameterDisplayOperator), 5},
        {"Nembra", OPERATOR(NembraKeyboardParameterDisplayOperator), 5},
        {"Nembra", OPERATOR(NembraArpeggiatorParameterDisplayOperator), 5},
        {"Nembra", OPERATOR(NembraBatteryParameterDisplayOperator), 5},
    };
    // This test holds its own Environments, which acquires the resource for the test and releases
    // it at the end of the scope.
    Environments environments;
    // An arbitrary control, since the placeholder operators show the same dash whatever the
    // control.
    const ParameterInformation common{1, 0, 0};
    for (const auto& p : placeholders)
    {
        SCOPED_TRACE(p.kind.name);
        std::unique_ptr<ParameterDisplayOperator> op(p.kind.make());
        auto& environment = environments.of(p.model);
        for (int type = 0; type < p.numDisplayTypes; ++type)
            EXPECT_EQ(displayStrings(*op, type, &common, &environment), Lines{"---"})
                << "display type " << type;
        EXPECT_EQ(displayStrings(*op, p.numDisplayTypes, &common, &environment), Lines{});
        EXPECT_EQ(displayStrings(*op, -1, &common, &environment), Lines{});
        // They read no data: no environment and no control change nothing.
        EXPECT_EQ(displayStrings(*op, 0, nullptr, nullptr), Lines{"---"});
    }
}

TEST(KeyboardDisplayOperatorMissingData, CellsStayEmptyButPitchReadsZero)
{
    Environments environments;
    AmbrelCcKeysParameterDisplayOperator keys;
    ElvintPitchParameterDisplayOperator pitch;

    // No environment, or no control.
    EXPECT_EQ(displayStrings(keys, 0, &ambrelKey, nullptr), Lines{});
    // Without an environment, even the pitch cell shows nothing.
    EXPECT_EQ(displayStrings(pitch, 5, &elvintPitch, nullptr), Lines{});
    EXPECT_EQ(displayStrings(keys, 0, nullptr, &environments.of("Ambrel")), Lines{});

    // The scene index outside the set: no scene.
    auto& ambrel = environments.of("Ambrel");
    ambrel.getDataCenter()->setCurrentScene(1);
    // All five Ambrel display types stay empty, including those that show "---" when data is
    // present.
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(displayStrings(keys, type, &ambrelKey, &ambrel), Lines{});

    // Slow (3) is stored in scene 0, then the scene is switched away. With no scene the pitch cell
    // reads the value as 0 and shows "Immediate", while types 0 and 6 keep their fixed results.
    auto& elvint = environments.of("Elvint");
    auto* elvintScene = elvint.getDataCenter()->getCurrentSceneData();
    elvint.getSceneDataAccessor()->setValue(elvintScene, elvintPitch.group, elvintPitch.element, 0, 3);
    elvint.getDataCenter()->setCurrentScene(1);
    EXPECT_EQ(displayStrings(pitch, 5, &elvintPitch, &elvint), Lines{"Immediate"});
    EXPECT_EQ(displayStrings(pitch, 0, &elvintPitch, &elvint), Lines{"---"});
    EXPECT_EQ(displayStrings(pitch, 6, &elvintPitch, &elvint), Lines{});

    // A data center with no scene set at all, and an environment without an accessor.
    const auto& model = keyboardModel("Ambrel");
    // A data center whose scene set is then removed, so there is no scene to read at all.
    auto* emptyCenter = model.makeDataCenter();
    emptyCenter->setSceneSet(nullptr);
    // Only the data center is given; the eight other pointers are null.
    DeviceEnvironment noScenes(DeviceId(), emptyCenter, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr);
    EXPECT_EQ(displayStrings(keys, 0, &ambrelKey, &noScenes), Lines{});
    // This data center keeps its scene set, but the environment has no scene accessor. The pitch
    // cell is empty here, unlike the missing-scene case above.
    DeviceEnvironment noAccessor(DeviceId(), model.makeDataCenter(), nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr);
    EXPECT_EQ(displayStrings(keys, 0, &ambrelKey, &noAccessor), Lines{});
    EXPECT_EQ(displayStrings(pitch, 5, &elvintPitch, &noAccessor), Lines{});
}

// Operators add to the array they are given and never clear it.
TEST(KeyboardDisplayOperatorMissingData, OperatorsOnlyAppend)
{
    Environments environments;
    auto& hestra = environments.of("Hestra");
    HestraJoystickUpperParameterDisplayOperator upper;
    HestraCommonParameterDisplayOperator common;
    // Parameter 0 set to 0 makes the upper direction unassigned, so type 0 appends "No" and
    // "Assign".
    hestra.getSceneDataAccessor()->setValue(hestra.getDataCenter()->getCurrentSceneData(), hestraUpper.group,
                                            hestraUpper.element, 0, 0);
    juce::StringArray lines{"kept"};
    upper.getDisplayStrings(lines, 0, &hestraUpper, &hestra);
    // The placeholder operator ignores the control it is given and appends its dash after the
    // earlier lines.
    common.getDisplayStrings(lines, 0, &hestraUpper, &hestra);
    const Lines expectedUpper{"kept", "No", "Assign", "---"};
    EXPECT_EQ(toLines(lines), expectedUpper);
}
} // namespace
