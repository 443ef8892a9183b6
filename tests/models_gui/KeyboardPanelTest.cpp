// The keyboard models' screens: control lists, cells on the panel picture,
// display and edit type names, and which page each selection opens.

#include "support/MessagePump.h"
#include "support/ScopedEnvironment.h"

#include "app/Host.h"
#include "editor/ParameterDisplayComponent.h"
#include "editor/ParameterDisplayComponentHolder.h"
#include "framework/ControllerModel.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/GuiController.h"
#include "framework/SceneDataAccessor.h"
#include "midi/DeviceId.h"
#include "models/ControllerModelList.h"
#include "models/ambrel/AmbrelData.h"
#include "models/dovra/DovraData.h"
#include "models/elvint/ElvintData.h"
#include "models/hestra/HestraData.h"
#include "models/mivoss/MivossData.h"
#include "models/mivoss/MivossPedalParameterDisplayOperator.h"
#include "models/nembra/NembraData.h"
// Edit pages (kept in step with the models' page tables).

#include <gtest/gtest.h>

#include <set>

#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

namespace
{
using OperatorMaker = ParameterDisplayOperator* (*) ();
using PageCheck = bool (*)(juce::Component*);

// Instantiated per operator class, so a control row can name the operator it expects as a plain
// function pointer matching OperatorMaker; each call allocates a fresh operator that the caller
// owns.
template <class Operator> ParameterDisplayOperator* expect()
{
    return new Operator();
}

// Instantiated per page class to fit PageCheck; because it uses dynamic_cast, a page of a class
// derived from Page also passes, and a null page gives false.
template <class Page> bool isPage(juce::Component* page)
{
    return dynamic_cast<Page*>(page) != nullptr;
}

// One control of a model's panel, at the index the controller lists it: the ParameterInformation
// it must equal, the top-left corner of its 31 by 29 cell on the panel picture, and the operator
// whose display lines the cell must match.
struct ControlRow
{
    // Passed in this order to ParameterInformation; group and element are also the address written
    // through the scene accessor before display strings are compared.
    int editType, group, element;
    // Pixel coordinates on the panel picture, checked against the cell's bounds and against the
    // picture's own pixels around the cell.
    int x, y;
    OperatorMaker kind;
};

// Everything one model's screen is expected to show; each parameterised test runs once per case.
struct PanelCase
{
    const char* model;
    // The model index placed in DeviceId when the environment is built.
    int modelIndex;
    // Printed only when the panel image fails to load.
    const char* image;
    // Expected image size; every control cell must fit inside it.
    int width, height;
    // Entry i is the name of display type i, and the list's length must equal the controller's
    // count.
    std::vector<const char*> displayTypes;
    // A type named "" can still open a page: Elvint type 4 opens the pitch page listed in
    // pageRows.
    std::vector<const char*> editTypes; // "" where a type has no name
    // Compared with getInitialDisplayType.
    int initialDisplayType;
    // Vector index, controller index and cell index must all agree.
    std::vector<ControlRow> controls;
};

// Ambrel keys as listed for the panel: element, x, y.
// clang-format off
constexpr int ambrelKeys[25][2] = {
    {110, 113}, {129, 31}, {147, 113}, {166, 31}, {184, 113}, {221, 113}, {240, 31}, {258, 113}, {277, 31},
    {295, 113}, {314, 31}, {332, 113}, {369, 113}, {388, 31}, {406, 113}, {425, 31}, {443, 113}, {480, 113},
    {499, 31}, {517, 113}, {536, 31}, {554, 113}, {573, 31}, {591, 113}, {628, 113},
};
// clang-format on

std::vector<ControlRow> ambrelControls()
{
    // The three fixed controls come first, so key k lands at controller index 3 + k; key 24 is
    // index 27, which the selection test relies on.
    std::vector<ControlRow> rows = {
        {1, 0, 0, 19, 40, expect<AmbrelCommonParameterDisplayOperator>},
        {2, 1, 0, 66, 40, expect<AmbrelKeyboardParameterDisplayOperator>},
        {3, 2, 0, 76, 137, expect<AmbrelCcKeysParameterDisplayOperator>},
    };
    // Each key is edit type 3 in group 3, with the key number as element and its corner from
    // ambrelKeys; 25 keys plus 3 give 28 controls.
    for (int key = 0; key < 25; ++key)
        rows.push_back({3, 3, key, ambrelKeys[key][0], ambrelKeys[key][1],
                        expect<AmbrelCcKeysParameterDisplayOperator>});
    return rows;
}

// Built once on first call and kept for the program's life, so the references ValuesIn and
// panelCase hand out stay valid.
const std::vector<PanelCase>& panelCases()
{
    // clang-format off
    static const std::vector<PanelCase> cases = {
        {"Ambrel", 15, "ambrelPanel", 680, 185,
         {"Assign Type", "CC Number", "Key Behavior", "Off Value", "On Value"},
         {"None", "Common", "Keyboard", "Keys"}, 1, ambrelControls()},
        {"Dovra", 14, "DovraPanel", 695, 185,
         {"Wheel Enable", "CC Number", "Lower Value", "Upper Value"},
         {"None", "Common", "Keyboard", "Mod Wheel"}, 1,
         {{1, 0, 0, 61, 20, expect<DovraCommonParameterDisplayOperator>},
          {2, 1, 0, 335, 118, expect<DovraKeyboardParameterDisplayOperator>},
          {3, 2, 0, 61, 70, expect<DovraModWheelParameterDisplayOperator>}}},
        {"Elvint", 10, "elvintPanel", 705, 185,
         {"Button Enable", "Button Behavior", "CC Number", "On Value", "Off Value", "Switch Speed"},
         {"None", "Common", "Keyboard", "Keys", ""}, 2,
         {{1, 0, 0, 58, 50, expect<ElvintCommonParameterDisplayOperator>},
          {2, 1, 0, 370, 112, expect<ElvintKeyboardParameterDisplayOperator>},
          {4, 4, 0, 40, 130, expect<ElvintPitchParameterDisplayOperator>},
          {3, 3, 0, 88, 94, expect<ElvintCcKeysParameterDisplayOperator>},
          {3, 2, 0, 88, 130, expect<ElvintCcKeysParameterDisplayOperator>}}},
        {"Hestra", 13, "HestraPanel", 598, 211,
         {"Assign Type", "CC Number", "Button Behavior", "Off/Center Value", "On/Bottom/Top Value"},
         {"None", "Common", "Keyboard", "Joystick Upper", "Joystick Lower", "Joystick Button", "Sustain Button",
          "Arpeggiator"}, 1,
         {{1, 0, 0, 80, 20, expect<HestraCommonParameterDisplayOperator>},
          {2, 1, 0, 300, 145, expect<HestraKeyboardParameterDisplayOperator>},
          {3, 2, 0, 40, 57, expect<HestraJoystickUpperParameterDisplayOperator>},
          {4, 3, 0, 40, 115, expect<HestraJoystickLowerParameterDisplayOperator>},
          {5, 4, 0, 10, 86, expect<HestraJoystickButtonParameterDisplayOperator>},
          {5, 5, 0, 62, 178, expect<HestraSustainButtonParameterDisplayOperator>},
          {7, 6, 0, 20, 178, expect<HestraArpeggiatorParameterDisplayOperator>}}},
        {"Mivoss", 6, "MivossPanel", 705, 183,
         {"Wheel Enable", "Control Change Number", "Lower Value", "Upper Value"},
         {"None", "Common", "Keyboard", "Mod Wheel", "", ""}, 1,
         {{1, 0, 0, 67, 14, expect<MivossCommonParameterDisplayOperator>},
          {2, 1, 0, 333, 118, expect<MivossKeyboardParameterDisplayOperator>},
          {3, 2, 0, 67, 70, expect<MivossModWheelParameterDisplayOperator>},
          {4, 3, 0, 17, 14, expect<MivossPedalParameterDisplayOperator>},
          {5, 4, 0, 117, 14, expect<MivossBatteryParameterDisplayOperator>}}},
        {"Nembra", 7, "NembraPanel", 598, 211,
         {"Assign Type", "Control Change Number", "Button Behavior", "Off/Center Value", "On/Bottom/Top Value"},
         {"None", "Common", "Keyboard", "Joystick Upper", "Joystick Lower", "Joystick Button", "Sustain Button",
          "Arpeggiator", ""}, 1,
         {{1, 0, 0, 80, 20, expect<NembraCommonParameterDisplayOperator>},
          {2, 1, 0, 298, 145, expect<NembraKeyboardParameterDisplayOperator>},
          {3, 2, 0, 45, 55, expect<NembraJoystickUpperParameterDisplayOperator>},
          {4, 3, 0, 45, 113, expect<NembraJoystickLowerParameterDisplayOperator>},
          {5, 4, 0, 10, 85, expect<NembraJoystickButtonParameterDisplayOperator>},
          {5, 5, 0, 64, 178, expect<NembraSustainButtonParameterDisplayOperator>},
          {7, 6, 0, 24, 178, expect<NembraArpeggiatorParameterDisplayOperator>},
          {8, 7, 0, 10, 20, expect<NembraBatteryParameterDisplayOperator>}}},
    };
    // clang-format on
    return cases;
}

// Linear search by model name; the first match is returned.
const PanelCase& panelCase(const std::string& model)
{
    for (const auto& c : panelCases())
        if (model == c.model)
            return c;
    // An unknown name throws rather than returning a reference to nothing; inside a test gtest
    // reports the exception as a failure.
    throw std::runtime_error("no model " + model);
}

// The page class each edit type opens; a type missing here opens none.
struct PageRow
{
    const char* model;
    int editType;
    // Decides whether the created page has the right class; page holds the same class name as text
    // only for failure messages.
    PageCheck check;
    const char* page;
};

// Looked up by model and edit type; a pair that is absent means createEditComponent must return
// null, and edit type 0 is absent for every model.
const std::vector<PageRow>& pageRows()
{
    // clang-format off
    static const std::vector<PageRow> rows = {
        {"Ambrel", 1, isPage<AmbrelCommonEditComponent>, "AmbrelCommonEditComponent"},
        {"Ambrel", 2, isPage<AmbrelKeyboardEditComponent>, "AmbrelKeyboardEditComponent"},
        {"Ambrel", 3, isPage<AmbrelCcKeyEditComponent>, "AmbrelCcKeyEditComponent"},
        {"Dovra", 1, isPage<DovraCommonEditComponent>, "DovraCommonEditComponent"},
        {"Dovra", 2, isPage<DovraKeyboardEditComponent>, "DovraKeyboardEditComponent"},
        {"Dovra", 3, isPage<DovraModWheelEditComponent>, "DovraModWheelEditComponent"},
        {"Elvint", 1, isPage<ElvintCommonEditComponent>, "ElvintCommonEditComponent"},
        {"Elvint", 2, isPage<ElvintKeyboardEditComponent>, "ElvintKeyboardEditComponent"},
        {"Elvint", 3, isPage<ElvintCcKeyEditComponent>, "ElvintCcKeyEditComponent"},
        {"Elvint", 4, isPage<ElvintPitchEditComponent>, "ElvintPitchEditComponent"},
        {"Hestra", 1, isPage<HestraCommonEditComponent>, "HestraCommonEditComponent"},
        {"Hestra", 2, isPage<HestraKeyboardEditComponent>, "HestraKeyboardEditComponent"},
        {"Hestra", 3, isPage<HestraJoystickUpperEditComponent>, "HestraJoystickUpperEditComponent"},
        {"Hestra", 4, isPage<HestraJoystickLowerEditComponent>, "HestraJoystickLowerEditComponent"},
        {"Hestra", 5, isPage<HestraJoystickButtonEditComponent>, "HestraJoystickButtonEditComponent"},
        {"Hestra", 6, isPage<HestraSustainButtonEditComponent>, "HestraSustainButtonEditComponent"},
        {"Hestra", 7, isPage<HestraArpeggiatorEditComponent>, "HestraArpeggiatorEditComponent"},
        {"Mivoss", 1, isPage<MivossCommonEditComponent>, "MivossCommonEditComponent"},
        {"Mivoss", 2, isPage<MivossKeyboardEditComponent>, "MivossKeyboardEditComponent"},
        {"Mivoss", 3, isPage<MivossModWheelEditComponent>, "MivossModWheelEditComponent"},
        {"Mivoss", 4, isPage<MivossPedalEditComponent>, "MivossPedalEditComponent"},
        {"Mivoss", 5, isPage<MivossBatteryEditComponent>, "MivossBatteryEditComponent"},
        {"Nembra", 1, isPage<NembraCommonEditComponent>, "NembraCommonEditComponent"},
        {"Nembra", 2, isPage<NembraKeyboardEditComponent>, "NembraKeyboardEditComponent"},
        {"Nembra", 3, isPage<NembraJoystickUpperEditComponent>, "NembraJoystickUpperEditComponent"},
        {"Nembra", 4, isPage<NembraJoystickLowerEditComponent>, "NembraJoystickLowerEditComponent"},
        {"Nembra", 5, isPage<NembraJoystickButtonEditComponent>, "NembraJoystickButtonEditComponent"},
        {"Nembra", 6, isPage<NembraSustainButtonEditComponent>, "NembraSustainButtonEditComponent"},
        {"Nembra", 7, isPage<NembraArpeggiatorEditComponent>, "NembraArpeggiatorEditComponent"},
        {"Nembra", 8, isPage<NembraBatteryEditComponent>, "NembraBatteryEditComponent"},
    };
    // clang-format on
    return rows;
}

// A host with the undo manager and the model's environment as the factory
// builds it for a chosen device.
class ModelScreen
{
public:
    // Members are built before this body runs, so the scoped settings home is in place before the
    // host is acquired and is still there after the destructor body.
    explicit ModelScreen(int modelIndex)
    {
        host = Host::acquire();
        // Installs a fresh undo manager sized with the host's own limits.
        host->setUndoManager(
            std::make_unique<juce::UndoManager>(Host::undoMaxUnits, Host::undoMinTransactions));
        DeviceId id;
        id.modelIndex = modelIndex;
        // Only modelIndex is set in the id; the created environment is handed to the host in a
        // unique_ptr, so the host owns it, and the display test asserts it is not null.
        host->replaceDeviceEnvironment(std::unique_ptr<DeviceEnvironment>(createDeviceEnvironment(id)));
    }
    // Undoes the constructor in reverse: the environment first, then the undo manager, then the
    // host reference.
    ~ModelScreen()
    {
        host->replaceDeviceEnvironment(nullptr);
        host->setUndoManager(nullptr);
        Host::release();
    }

    DeviceEnvironment* environment() const { return host->getDeviceEnvironment(); }
    // Dereferences with no check, so only usable while environment() is non-null.
    GuiController& controller() const { return *environment()->getGuiController(); }
    // The scene the data centre currently holds; accessor writes in the tests go into it.
    SceneData* scene() const { return DataCenter::getCurrentSceneData(environment()->getDataCenter()); }

private:
    // Declared before host so it is constructed first and destroyed last.
    tessary_test::ScopedSettingsHome home;
    Host* host = nullptr;
};

// Empty fixture; per-model state lives in a ModelScreen built inside each test.
class KeyboardPanelTest : public ::testing::TestWithParam<PanelCase>
{
};

// gtest appends this to each instance's name, e.g.
// Models/KeyboardPanelTest.PictureNamesAndCounts/Ambrel; the model names are plain letters and
// distinct, as gtest requires of parameter names.
std::string caseName(const ::testing::TestParamInfo<PanelCase>& info)
{
    return info.param.model;
}
} // namespace

// Checks the ambrel helpers against the table; ambrel::numKeys may not exceed the table's 25 rows.
TEST(AmbrelPanel, KeyCellsFollowTheKeyboardPattern)
{
    for (int key = 0; key < ambrel::numKeys; ++key)
    {
        SCOPED_TRACE(key);
        const auto position = ambrel::keyCellPosition(key);
        EXPECT_EQ(position.x, ambrelKeys[key][0]);
        EXPECT_EQ(position.y, ambrelKeys[key][1]);
        // C, D, E, F, G, A and B are white; the white keys' cells sit low.
        const int note = key % 12;
        const bool white =
            note == 0 || note == 2 || note == 4 || note == 5 || note == 7 || note == 9 || note == 11;
        EXPECT_EQ(ambrel::isWhiteKey(key), white);
    }
}

// Builds the cells as the panel does and compares each one with the control row of the same index.
TEST_P(KeyboardPanelTest, ControlsAndCellsInControlOrder)
{
    const auto& expected = GetParam();
    ModelScreen screen(expected.modelIndex);
    ASSERT_NE(screen.environment(), nullptr);
    auto& controller = screen.controller();
    // For Ambrel that is 3 fixed rows plus 25 keys, 28.
    ASSERT_EQ(controller.getNumControllers(), (int) expected.controls.size());

    juce::Array<ParameterDisplayComponent*> cells;
    ParameterDisplayComponentHolder holder;
    // The controller fills cells in controller order; the test itself then adds each one to the
    // holder.
    controller.createParameterDisplays(cells, &holder);
    for (auto* cell : cells)
        holder.addCell(cell);
    ASSERT_EQ(cells.size(), (int) expected.controls.size());

    // Every control assigned, so the kinds of cell show what tells them apart.
    auto* accessor = screen.environment()->getSceneDataAccessor();
    // Writes 1 into parameter 0 of each control's group and element in the current scene before
    // any strings are read.
    for (const auto& row : expected.controls)
        accessor->setValue(screen.scene(), row.group, row.element, 0, 1);

    for (int index = 0; index < (int) expected.controls.size(); ++index)
    {
        const auto& row = expected.controls[(size_t) index];
        SCOPED_TRACE(index);
        // Controller index i must be exactly row i: edit type, group and element.
        EXPECT_EQ(*controller.getController(index),
                  ParameterInformation(row.editType, row.group, row.element));
        auto* cell = cells[index];
        EXPECT_EQ(cell->getIndex(), index);
        // The name carries the index, e.g. "ParameterDisplayComponent 3".
        EXPECT_EQ(cell->getName(), "ParameterDisplayComponent " + juce::String(index));
        // Every cell is 31 by 29; Ambrel key 0 covers x 110 up to 141 and y 113 up to 142, inside
        // the 680 by 185 picture.
        EXPECT_EQ(cell->getBounds(), juce::Rectangle<int>(row.x, row.y, 31, 29));
        // The cell lies on the picture.
        EXPECT_TRUE(juce::Rectangle<int>(0, 0, expected.width, expected.height).contains(cell->getBounds()));

        // A fresh operator of the row's kind, owned here, produces the reference lines.
        std::unique_ptr<ParameterDisplayOperator> kind(row.kind());
        // Types 0 to 6 reach past the last named display type of every case (Elvint's six names
        // end at 5), so cell and operator are compared outside the named range too; the
        // environment's type is set first so both read the same state.
        for (int type = 0; type <= 6; ++type)
        {
            screen.environment()->setDisplayType(type);
            juce::StringArray lines;
            kind->getDisplayStrings(lines, type, controller.getController(index), screen.environment());
            // The type goes into the failure message because the scoped trace names only the
            // control index.
            EXPECT_EQ(cell->getDisplayStrings(), lines) << "display type " << type;
        }
    }
}

TEST_P(KeyboardPanelTest, PictureNamesAndCounts)
{
    const auto& expected = GetParam();
    ModelScreen screen(expected.modelIndex);
    auto& controller = screen.controller();

    const auto image = controller.getPanelImage();
    // The image's name appears only in the failure output.
    ASSERT_TRUE(image.isValid()) << expected.image;
    EXPECT_EQ(image.getWidth(), expected.width);
    EXPECT_EQ(image.getHeight(), expected.height);

    ASSERT_EQ(controller.getNumDisplayTypes(), (int) expected.displayTypes.size());
    for (int type = 0; type < controller.getNumDisplayTypes(); ++type)
        EXPECT_EQ(controller.getDisplayTypeName(type), expected.displayTypes[(size_t) type]) << type;
    // One past the last display type and -1 must both give an empty name.
    EXPECT_EQ(controller.getDisplayTypeName(controller.getNumDisplayTypes()), "");
    EXPECT_EQ(controller.getDisplayTypeName(-1), "");

    ASSERT_EQ(controller.getNumEditTypes(), (int) expected.editTypes.size());
    for (int type = 0; type < controller.getNumEditTypes(); ++type)
        EXPECT_EQ(controller.getEditTypeName(type), expected.editTypes[(size_t) type]) << type;
    // Only the upper bound is probed for edit type names.
    EXPECT_EQ(controller.getEditTypeName(controller.getNumEditTypes()), "");

    EXPECT_EQ(controller.getInitialDisplayType(), expected.initialDisplayType);
    // None of these models offers a global edit page.
    EXPECT_EQ(controller.createGlobalEditComponent(), nullptr);
    // The factory must accept the index and give no refusal text.
    EXPECT_TRUE(DeviceEnvironmentFactory::isModelAvailable(expected.modelIndex));
    EXPECT_TRUE(DeviceEnvironmentFactory::getRefusalMessage(expected.modelIndex).isEmpty());
}

// Every cell stands on the control it names: the pixels just outside a cell
// belong to that control, never to the bare panel around it (the body's
// vertical shading from 3C3C3E at the top to 28282A at the bottom).
TEST_P(KeyboardPanelTest, NoCellHangsOverTheEdgeOfItsControl)
{
    const auto& expected = GetParam();
    ModelScreen screen(expected.modelIndex);
    const auto image = screen.controller().getPanelImage();
    ASSERT_TRUE(image.isValid());
    // True when a pixel is within 2 in each of red, green and blue of the bare body colour at its
    // row.
    auto onBareBody = [&](int x, int y)
    {
        const auto pixel = image.getPixelAt(x, y);
        // The blend factor is (y - 0.5) / (height - 2); in a 185-pixel picture row 92 gives 91.5 /
        // 183 = 0.5, the halfway shade.
        const auto body = juce::Colour(0xff3c3c3e).interpolatedWith(
            juce::Colour(0xff28282a), ((float) y - 0.5f) / (float) (image.getHeight() - 2));
        return std::abs(pixel.getRed() - body.getRed()) <= 2 && std::abs(pixel.getGreen() - body.getGreen()) <= 2 &&
               std::abs(pixel.getBlue() - body.getBlue()) <= 2;
    };
    for (const auto& control : expected.controls)
    {
        const juce::Rectangle<int> cell(control.x, control.y, 31, 29);
        // The ring is one pixel wider on each side, 33 by 31; the 124 pixels of it outside the
        // cell are the ones tested.
        const auto ring = cell.expanded(1);
        juce::StringArray overhang;
        for (int y = ring.getY(); y < ring.getBottom(); ++y)
            for (int x = ring.getX(); x < ring.getRight(); ++x)
                if (!cell.contains(x, y) && onBareBody(x, y))
                    overhang.add(juce::String(x) + "," + juce::String(y));
        EXPECT_TRUE(overhang.isEmpty()) << "cell at " << control.x << ", " << control.y << " over the panel at "
                                        << overhang.joinIntoString(" ").toRawUTF8();
    }
}

// The joystick of Hestra and Nembra is a stick: a knob stands between its two
// direction cells, drawn in shades the plain housing does not have.
TEST(KeyboardPanel, JoystickShowsItsStickBetweenItsDirectionCells)
{
    // Only these two cases have joystick rows.
    for (const char* model : {"Hestra", "Nembra"})
    {
        SCOPED_TRACE(model);
        const auto& expected = panelCase(model);
        ModelScreen screen(expected.modelIndex);
        const auto image = screen.controller().getPanelImage();
        const ControlRow* upper = nullptr;
        // The upper direction is the row with edit type 3; each of the two models has exactly one.
        for (const auto& control : expected.controls)
            if (control.editType == 3)
                upper = &control;
        ASSERT_NE(upper, nullptr);
        // The 29-pixel gap under the upper cell holds the knob.
        const juce::Rectangle<int> gap(upper->x, upper->y + 29, 31, 29);
        std::set<juce::uint32> shades;
        for (int y = gap.getY(); y < gap.getBottom(); ++y)
            for (int x = gap.getX(); x < gap.getRight(); ++x)
                shades.insert(image.getPixelAt(x, y).getARGB());
        // More than 12 distinct ARGB values must appear among the gap's 899 pixels.
        EXPECT_GT(shades.size(), 12u);
        const auto centre = image.getPixelAt(gap.getCentreX(), gap.getCentreY());
        // The knob's middle must be brighter than the pixel just inside the gap's top-left corner.
        EXPECT_GT(centre.getBrightness(), image.getPixelAt(gap.getX() + 1, gap.getY() + 1).getBrightness());
    }
}

// Each edit type opens its page class, with the selection it was given;
// edit type 0 and types without a page open nothing.
TEST_P(KeyboardPanelTest, EditTypesOpenTheirPages)
{
    const auto& expected = GetParam();
    ModelScreen screen(expected.modelIndex);
    auto& controller = screen.controller();
    // Controller index 1 is the keyboard control, edit type 2, in every case; this one-control
    // selection is given to every edit type, whatever page it opens.
    const juce::Array<ParameterInformation*> keyboard{controller.getController(1)};
    // Runs from -1 to one past the count, so both out-of-range ends are probed along with every
    // valid type.
    for (int type = -1; type <= controller.getNumEditTypes() + 1; ++type)
    {
        SCOPED_TRACE(type);
        std::unique_ptr<juce::Component> page(controller.createEditComponent(type, keyboard));
        const PageRow* row = nullptr;
        for (const auto& r : pageRows())
            if (r.editType == type && std::string(r.model) == expected.model)
                row = &r;
        // Types with no row, such as 0, -1 and those beyond the count, must give no page.
        if (row == nullptr)
        {
            EXPECT_EQ(page, nullptr);
            continue;
        }
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(row->check(page.get())) << "expected " << row->page;
        EXPECT_GT(page->getWidth(), 0);
        EXPECT_GT(page->getHeight(), 0);
        // Every page that opens must be a ParameterEditComponent holding exactly the selection it
        // was given.
        auto* edit = dynamic_cast<ParameterEditComponent*>(page.get());
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->getSelectedControls(), keyboard);
    }
}

// Registers one instance of each parameterised test per panel case, named by caseName.
INSTANTIATE_TEST_SUITE_P(Models, KeyboardPanelTest, ::testing::ValuesIn(panelCases()), caseName);

// Selections as the panel makes them: one page for controls of one edit
// type, none for a mixed selection.
TEST(KeyboardPanelSelection, CommonEditTypeChoosesThePage)
{
    // A selection as controller indices and the edit type they should share, 0 when they share
    // none.
    struct Case
    {
        const char* model;
        std::vector<int> selected;
        int commonType;
    };
    // Ambrel indices 2, 3 and 27 are the keys control and keys 0 and 24, all type 3, while 0 and 1
    // are types 1 and 2; Hestra indices 4 and 5 are both type 5; an empty Mivoss selection gives
    // 0.
    const Case cases[] = {
        {"Elvint", {3, 4}, 3},    // Sustain and Mod Button: one Keys page
        {"Elvint", {2, 3, 4}, 0}, // with the Pitch Button: none
        {"Hestra", {5}, 5},       // the sustain button opens the Joystick Button page
        {"Hestra", {4, 5}, 5},    {"Nembra", {5}, 5}, {"Ambrel", {2, 3, 27}, 3}, // Mod Key with keys
        {"Ambrel", {0, 1}, 0},    {"Mivoss", {}, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.model) + " " + ::testing::PrintToString(c.selected));
        ModelScreen screen(panelCase(c.model).modelIndex);
        auto& controller = screen.controller();
        // The selection is filled by index directly, as clicks on cells would fill it.
        auto& selection = controller.getSelection();
        for (int index : c.selected)
            selection.insert(index);
        EXPECT_EQ(controller.computeCommonEditType(), c.commonType);

        std::unique_ptr<juce::Component> page(
            controller.createEditComponent(c.commonType, controller.getSelectedControllers()));
        const PageRow* row = nullptr;
        for (const auto& r : pageRows())
            if (r.editType == c.commonType && std::string(r.model) == c.model)
                row = &r;
        // Type 0 has no page row, but a non-zero type without one must also give no page.
        if (c.commonType == 0 || row == nullptr)
        {
            EXPECT_EQ(page, nullptr);
            continue;
        }
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(row->check(page.get())) << row->page;
        // The page must hold as many controls as were selected, e.g. three for the Ambrel keys.
        EXPECT_EQ(dynamic_cast<ParameterEditComponent*>(page.get())->getSelectedControls().size(),
                  (int) c.selected.size());
    }
}

TEST(KeyboardPanelFactory, NembraAnnouncesItsSceneSizeBeforeItsControls)
{
    // The factory is given the model list here and emptied at the end, so later tests start with
    // no registered models.
    ControllerModelRegistry::setModels(controllerModelList());
    std::stringstream out;
    // Standard output goes to the string stream while both environments are built, and is restored
    // before any assertion so failures print normally.
    auto* previous = std::cout.rdbuf(out.rdbuf());
    DeviceId id;
    // 7 is Nembra and 13 Hestra, as in panelCases.
    id.modelIndex = 7;
    std::unique_ptr<DeviceEnvironment> nembra(createDeviceEnvironment(id));
    id.modelIndex = 13;
    std::unique_ptr<DeviceEnvironment> hestra(createDeviceEnvironment(id));
    std::cout.rdbuf(previous);
    ASSERT_NE(nembra, nullptr);
    ASSERT_NE(hestra, nullptr);
    // Exactly one line for both builds: Nembra prints its scene size and Hestra prints nothing.
    EXPECT_EQ(out.str(), "SIZE: 256\n");
    // Nembra's eight controls match its eight rows in panelCases.
    EXPECT_EQ(nembra->getGuiController()->getNumControllers(), 8);
    ControllerModelRegistry::setModels({});
}
