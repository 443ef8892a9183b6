// The keyboard in the device-select page and the preferences dialog: what a
// user who never touches the mouse can do.

#include "EditorFixture.h"
#include "ModalScript.h"

#include "base/ApplicationTypeface.h"
#include "gui/PreferencesEditComponent.h"

#include "support/ScopedStringTable.h"

namespace gui_test
{
namespace
{
using tessary_test::controller_models::ambrel;

juce::Component* childNamed(juce::Component& root, const juce::String& name)
{
    for (auto* child : root.getChildren())
        if (child->getName() == name)
            return child;
    return nullptr;
}

class DialogKeys : public BootedEditorFixture
{
};
} // namespace

TEST_F(DialogKeys, DeviceSelectOpensWithTheListFocusedAndWorksFromTheKeyboard)
{
    auto* page = deviceSelect();
    auto& list = page->getDeviceList();
    EXPECT_TRUE(list.hasKeyboardFocus(true));
    // The platform handing the window its focus later leaves it on the list.
    window()->getPeer()->handleFocusGain();
    EXPECT_TRUE(list.hasKeyboardFocus(true));
    EXPECT_EQ(list.getSelectedRow(), 0);

    pressKey(list, juce::KeyPress(juce::KeyPress::downKey));
    EXPECT_EQ(list.getSelectedRow(), 1);
    pressKey(list, juce::KeyPress(juce::KeyPress::upKey));
    EXPECT_EQ(list.getSelectedRow(), 0);

    // No editor yet: Cancel is disabled and Escape leaves the page open.
    ASSERT_FALSE(page->getCancelButton().isEnabled());
    pressKey(list, juce::KeyPress(juce::KeyPress::escapeKey));
    tessary_test::pumpMessages(30);
    EXPECT_EQ(deviceSelect(), page);

    // Return presses OK on the selected row.
    const auto& rows = page->getRows();
    const auto ambrelRow = std::find_if(rows.begin(), rows.end(),
                                        [](const DeviceId& row) { return row.modelIndex == ambrel.modelIndex; });
    ASSERT_NE(ambrelRow, rows.end());
    list.selectRow((int) (ambrelRow - rows.begin()));
    pressKey(list, juce::KeyPress(juce::KeyPress::returnKey));
    ASSERT_TRUE(tessary_test::pumpUntil([this] { return deviceSelect() == nullptr; }));
    ASSERT_NE(host->getDeviceEnvironment(), nullptr);
    EXPECT_EQ(host->getDeviceEnvironment()->getModelIndex(), ambrel.modelIndex);

    // With an editor, Escape is Cancel: the page closes and the editor stays.
    host->getCommandManager()->invokeDirectly(ActionManager::deviceSelect, false);
    ASSERT_NE(deviceSelect(), nullptr);
    EXPECT_TRUE(deviceSelect()->getCancelButton().isEnabled());
    EXPECT_TRUE(deviceSelect()->getDeviceList().hasKeyboardFocus(true));
    pressKey(deviceSelect()->getDeviceList(), juce::KeyPress(juce::KeyPress::escapeKey));
    ASSERT_TRUE(tessary_test::pumpUntil([this] { return deviceSelect() == nullptr; }));
    EXPECT_EQ(host->getDeviceEnvironment()->getModelIndex(), ambrel.modelIndex);
}

TEST_F(DialogKeys, PreferencesShowTheFocusAndSpaceAndReturnWork)
{
    auto* preferences = PreferencesData::getInstance();
    preferences->midiPortManualSetting = false;
    preferences->enableAutoReceive = false;
    preferences->warningBeforeWriting = true;

    int framePixels = -1;
    ModalScript script({
        // The first control has the focus when the dialog opens.
        [](juce::Component& modal)
        {
            auto* page = findInside<PreferencesEditComponent>(modal);
            auto* manual = page != nullptr ? childNamed(*page, "MidiPortManualSetting") : nullptr;
            return manual != nullptr && manual->hasKeyboardFocus(false);
        },
        // Tab skips the two disabled port boxes; the platform handing the
        // window its focus does not take it from the control.
        [](juce::Component& modal)
        {
            pressKey(modal, juce::KeyPress(juce::KeyPress::tabKey));
            modal.getPeer()->handleFocusGain();
            auto* page = findInside<PreferencesEditComponent>(modal);
            return childNamed(*page, "AutoReceive")->hasKeyboardFocus(false);
        },
        // The focused box is framed.
        [&framePixels](juce::Component& modal)
        {
            auto* page = findInside<PreferencesEditComponent>(modal);
            const auto box = childNamed(*page, "AutoReceive")->getBounds();
            const auto image = page->createComponentSnapshot(page->getLocalBounds());
            framePixels = 0;
            for (int x = box.getX(); x < box.getRight(); ++x)
                if (image.getPixelAt(x, box.getY() - 2) == juce::Colour(PreferencesEditComponent::focusFrameColour))
                    ++framePixels;
            return true;
        },
        [](juce::Component& modal)
        {
            pressKey(modal, juce::KeyPress(juce::KeyPress::spaceKey));
            return true;
        },
        [](juce::Component& modal)
        {
            auto* page = findInside<PreferencesEditComponent>(modal);
            return dynamic_cast<juce::Button*>(childNamed(*page, "AutoReceive"))->getToggleState();
        },
        // Tab, Tab, Tab: Warn, Cancel, OK; Return presses OK.
        [](juce::Component& modal)
        {
            for (int i = 0; i < 3; ++i)
                pressKey(modal, juce::KeyPress(juce::KeyPress::tabKey));
            auto* page = findInside<PreferencesEditComponent>(modal);
            return childNamed(*page, "OkButton")->hasKeyboardFocus(false);
        },
        [](juce::Component& modal)
        {
            pressKey(modal, juce::KeyPress(juce::KeyPress::returnKey));
            return true;
        },
    });
    host->getActionManager()->showPreferences();

    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(script.timedOut()) << "stuck at step " << script.stepReached();
    EXPECT_GT(framePixels, 100);
    EXPECT_TRUE(preferences->enableAutoReceive);
    EXPECT_TRUE(preferences->warningBeforeWriting);
    EXPECT_FALSE(preferences->midiPortManualSetting);
}

// The captions are the dialog's own texts, and in either language every
// caption fits its place whole.
TEST(PreferencesTexts, GivenCaptionsFitInBothLanguages)
{
    const std::map<juce::String, juce::String> english = {
        {"GroupMidiPort", "MIDI ports"},           {"MidiPortManualSetting", "Set MIDI ports manually"},
        {"MidiInPortLabel", "MIDI IN"},            {"MidiOutPortLabel", "MIDI OUT"},
        {"GroupOther", "Misc."},                   {"AutoReceive", "Receive data automatically"},
        {"WarningBeforeWriting", "Warn before writing"}};
    for (const bool japanese : {false, true})
    {
        SCOPED_TRACE(japanese ? "Japanese" : "English");
        const tessary_test::ScopedStringTable texts(japanese);
        PreferencesEditComponent page;
        const auto captionFont = getApplicationFont(16.0f);
        int checked = 0;
        for (auto* child : page.getChildren())
        {
            juce::String text;
            float room = 0.0f;
            float width = 0.0f;
            if (auto* label = dynamic_cast<juce::Label*>(child))
            {
                text = label->getText();
                room = (float) label->getBorderSize().subtractedFrom(label->getLocalBounds()).getWidth();
                width = label->getLookAndFeel().getLabelFont(*label).getStringWidthFloat(text);
            }
            else if (auto* toggle = dynamic_cast<juce::ToggleButton*>(child))
            {
                // The look draws a toggle's text from x 28 to 2 short of its right edge.
                text = toggle->getButtonText();
                room = (float) toggle->getWidth() - 30.0f;
                width = captionFont.getStringWidthFloat(text);
            }
            else if (auto* group = dynamic_cast<juce::GroupComponent*>(child))
            {
                text = group->getText();
                room = (float) group->getWidth() - 6.0f - 2.0f * 5.0f - 8.0f;
                width = captionFont.getStringWidthFloat(text) + 8.0f;
            }
            else
                continue;
            SCOPED_TRACE(child->getName());
            EXPECT_LE(width, room) << text;
            if (!japanese && english.count(child->getName()) != 0)
            {
                EXPECT_EQ(text, english.at(child->getName()));
            }
            ++checked;
        }
        EXPECT_EQ(checked, 7);
    }
}
} // namespace gui_test
