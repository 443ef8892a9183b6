// Each keyboard model driven through the whole editor as a user drives it:
// choose its simulated device, receive the scene, click a control on the
// panel, change a value on the page that opens, undo and redo with the
// edit commands, write back, and compare what the device stored.

#include "support/EditorHostFixture.h"
#include "support/KeyboardModels.h"

#include "DriveTesting.h"

#include "app/ActionManager.h"
#include "editor/ConnectionDialog.h"
#include "editor/ParameterDisplayComponent.h"
#include "editor/ParameterDisplayComponentHolder.h"
#include "editor/TargetSelectComponent.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/GuiController.h"
#include "framework/SceneData.h"
#include "gui/MainComponent.h"
#include "models/ambrel/AmbrelCcKeyEditComponent.h"
#include "models/controller/ControllerEditPage.h"
#include "models/dovra/DovraModWheelEditComponent.h"
#include "models/elvint/ElvintCcKeyEditComponent.h"
#include "models/hestra/HestraJoystickUpperEditComponent.h"
#include "models/mivoss/MivossPedalEditComponent.h"
#include "models/nembra/NembraJoystickButtonEditComponent.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = tessary_test::SimulatedController::Bytes;

template <class Page> bool isPageOf(juce::Component* page)
{
    return dynamic_cast<Page*>(page) != nullptr;
}

struct DriveCase
{
    const char* model;
    unsigned int family;
    int control; // the cell clicked
    bool (*isExpectedPage)(juce::Component*);
    const char* widget; // the widget the user changes
    bool isSlider;      // else a combo box: value is the item position
    int value;
    int displayType;                   // the panel shows the changed parameter in it
    std::vector<std::string> cellText; // gtest keeps the cases past the leak check: no JUCE types
    int assignByte;                    // set to 1 in the device so the control is in use
    int changedByte;                   // what the edit writes into the scene image
    int changedValue;
};

void PrintTo(const DriveCase& c, std::ostream* os)
{
    *os << c.model;
}

// clang-format off
const DriveCase driveCases[] = {
    // Key 5 (F): its CC number.
    {"Ambrel", 0x102, 8, isPageOf<AmbrelCcKeyEditComponent>, "CcNumber", true, 77, 1, {"CC", "77"}, 64, 65, 77},
    {"Dovra",  0x10A, 2, isPageOf<DovraModWheelEditComponent>, "CcNumber", true, 77, 1, {"CC", "77"}, 16, 17, 77},
    // The Mod Button's switch speed, "Slow".
    {"Elvint", 0x111, 4, isPageOf<ElvintCcKeyEditComponent>, "Switch Speed", false, 3, 5, {"Slow"}, 16, 21, 3},
    {"Hestra", 0x10B, 2, isPageOf<HestraJoystickUpperEditComponent>, "CcNumber", true, 77, 1, {"CC", "77"}, 16, 17, 77},
    // The assignable switch has no assign type; byte 0 stands in.
    {"Mivoss", 0x138, 3, isPageOf<MivossPedalEditComponent>, "CcNumber", true, 77, 1, {"CC", "77"}, 0, 41, 77},
    // The joystick button to toggle.
    {"Nembra", 0x139, 4, isPageOf<NembraJoystickButtonEditComponent>, "ButtonBehavior", false, 1, 2, {"Tgl"}, 32, 34, 1},
};
// clang-format on

juce::StringArray lines(const std::vector<std::string>& texts)
{
    juce::StringArray out;
    for (const auto& text : texts)
        out.add(text);
    return out;
}

std::string driveCaseName(const ::testing::TestParamInfo<DriveCase>& info)
{
    return info.param.model;
}

class KeyboardEditorDrive : public tessary_test::EditorHostFixture,
                            public ::testing::WithParamInterface<DriveCase>
{
protected:
    bool command(juce::CommandID id)
    {
        const bool done = host->getCommandManager()->invokeDirectly(id, false);
        tessary_test::pumpMessages(40);
        return done;
    }

    SceneData& scene() const { return *host->getDeviceEnvironment()->getDataCenter()->getCurrentSceneData(); }
    Bytes sceneBytes() const { return Bytes(scene().getData(), scene().getData() + scene().getSize()); }

    ParameterDisplayComponent* cell(int index) const
    {
        return main()->getPanel()->getHolder()->getCell(index);
    }

    void click(ParameterDisplayComponent& target) { tessary_test::clickOn(target); }

    // A picture of the editor for a person to look at, when asked for.
    void snapshot(const juce::String& name) { tessary_test::snapshotFor(*main(), name); }
};
} // namespace

TEST_P(KeyboardEditorDrive, ReceiveEditUndoRedoWrite)
{
    const auto& drive = GetParam();
    const auto& model = keyboard_test::keyboardModel(drive.model);
    const tessary_test::ControllerModelSpec spec{drive.model,
                                                 model.modelIndex,
                                                 drive.family,
                                                 tessary_test::SimulatedController::Generation::first,
                                                 1,
                                                 model.spec->sceneSize,
                                                 0,
                                                 false,
                                                 false};
    auto& device = addDevice(spec, std::string(drive.model) + " Sim");
    // The device holds the model's default scene on another channel, with
    // the driven control in use.
    Bytes stored(model.spec->defaultImage, model.spec->defaultImage + model.spec->sceneSize);
    stored[0] = 3;
    stored[(size_t) drive.assignByte] = 1;
    device.setScene(0, stored);
    PreferencesData::getInstance()->warningBeforeWriting = false;
    tessary_test::DialogOk okPresser(*host->getMasterGuiManager());

    // Choose the device: the model's own panel, one cell per control.
    ASSERT_TRUE(boot());
    ASSERT_TRUE(choose(model.modelIndex));
    auto* environment = host->getDeviceEnvironment();
    ASSERT_NE(environment, nullptr);
    ASSERT_EQ(environment->getModelIndex(), model.modelIndex);
    ASSERT_TRUE(environment->getDeviceId().online);
    auto* controller = environment->getGuiController();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(main()->getPanel()->getHolder()->getNumCells(), controller->getNumControllers());
    EXPECT_EQ(main()->getSelector()->getSelectedItemIndex(), controller->getInitialDisplayType());

    // Receive.
    ASSERT_TRUE(command(ActionManager::receiveSceneSet));
    ASSERT_EQ(sceneBytes(), stored);
    host->getUndoManager()->clearUndoHistory();

    // Show the driven parameter on the panel, then click the control.
    main()->getSelector()->setSelectedId(drive.displayType + 1, juce::sendNotificationSync);
    ASSERT_EQ(environment->getDisplayType(), drive.displayType);
    auto* target = cell(drive.control);
    ASSERT_NE(target, nullptr);
    const auto before = target->getDisplayStrings();
    EXPECT_NE(before, lines(drive.cellText));
    click(*target);
    EXPECT_EQ(controller->getSelection().toVector(), std::vector<int>{drive.control});
    auto* page = dynamic_cast<ControllerEditPage*>(main()->getEditPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(drive.isExpectedPage(page));
    auto* widget = page->findWidget(drive.widget);
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isEnabled());
    snapshot(juce::String(drive.model) + "-received");

    // Change the value through the widget.
    if (drive.isSlider)
        dynamic_cast<juce::Slider&>(*widget).setValue(drive.value, juce::sendNotificationSync);
    else
        dynamic_cast<juce::ComboBox&>(*widget).setSelectedItemIndex(drive.value, juce::sendNotificationSync);
    tessary_test::pumpMessages(40);
    Bytes edited = stored;
    edited[(size_t) drive.changedByte] = (std::uint8_t) drive.changedValue;
    EXPECT_EQ(sceneBytes(), edited);
    EXPECT_EQ(target->getDisplayStrings(), lines(drive.cellText));
    EXPECT_EQ(host->getUndoManager()->getUndoDescription(), "SetParameterByEditPage");
    EXPECT_TRUE(host->getDeviceEnvironment()->getDataCenter()->isSceneModified());
    snapshot(juce::String(drive.model) + "-edited");

    // Undo and redo with the edit commands; the page and the cell follow.
    ASSERT_TRUE(command(ActionManager::editUndo));
    EXPECT_EQ(sceneBytes(), stored);
    EXPECT_EQ(target->getDisplayStrings(), before);
    auto shown = [&]
    {
        if (drive.isSlider)
            return (int) dynamic_cast<juce::Slider&>(*widget).getValue();
        return dynamic_cast<juce::ComboBox&>(*widget).getSelectedItemIndex();
    };
    EXPECT_NE(shown(), drive.value);
    ASSERT_TRUE(command(ActionManager::editRedo));
    EXPECT_EQ(sceneBytes(), edited);
    EXPECT_EQ(target->getDisplayStrings(), lines(drive.cellText));
    EXPECT_EQ(shown(), drive.value);

    // Write back: the device stores exactly the edited image.
    ASSERT_TRUE(command(ActionManager::writeSceneSet));
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return device.getScene(0) == edited; }, 5000));
    EXPECT_EQ(device.getScene(0), edited);
    EXPECT_TRUE(okPresser.statuses.isEmpty()) << okPresser.statuses.joinIntoString("; ");
}

INSTANTIATE_TEST_SUITE_P(Models, KeyboardEditorDrive, ::testing::ValuesIn(driveCases), driveCaseName);
