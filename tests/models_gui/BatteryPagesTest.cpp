// The power and wireless page of Mivoss and Nembra, above all its device
// name box: typed through the box's own key handling, written from the box's
// posted change notification.

#include "KeyboardPageTesting.h"
#include "PageExtras.h"

#include "base/MessageEngine.h"
#include "editor/WheelSupportedComboBox.h"
#include "models/mivoss/MivossData.h"
#include "models/nembra/NembraData.h"

#include <gtest/gtest.h>

#include <functional>

using namespace keyboard_test;

namespace
{
// One model's battery page: its bench name, the control to select, the component name of its name
// box (which differs between models) and a page factory.
struct Model
{
    const char* name;
    ParameterInformation control;
    const char* nameBox;
    std::function<std::unique_ptr<KeyboardBatteryEditPage>(const juce::Array<ParameterInformation*>&)> make;
};

const std::vector<Model>& models()
{
    static const std::vector<Model> list{
        {"Mivoss",
         {5, 4, 0},
         "Advertisement Name",
         [](const auto& selection) { return std::make_unique<MivossBatteryEditComponent>(selection); }},
        {"Nembra",
         {8, 7, 0},
         "new text editor",
         [](const auto& selection) { return std::make_unique<NembraBatteryEditComponent>(selection); }},
    };
    return list;
}

// A bench with the model's page open on its Wireless control.
struct Fixture
{
    // Opens the page at construction, so a test that stores bytes afterwards needs
    // postBroadcastMessage to show them, or builds its own page.
    explicit Fixture(const Model& m) : model(m), bench(m.name)
    {
        page = m.make(bench.select({m.control}));
        box = &widget<juce::TextEditor>(*page, m.nameBox);
    }
    int group() const { return model.control.group; }
    // The name occupies 26 bytes at parameters 2 to 27; shorter names are padded with zeros, and
    // bytes beyond 26 are dropped.
    void storeName(const std::string& bytes) const
    {
        for (int i = 0; i < 26; ++i)
            bench.store(group(), 0, 2 + i, i < (int) bytes.size() ? (unsigned char) bytes[(size_t) i] : 0);
    }
    std::string storedBytes() const
    {
        std::string bytes;
        for (int i = 0; i < 26; ++i)
            bytes += (char) bench.value(group(), 0, 2 + i);
        return bytes;
    }
    // Text up to the first zero byte, or all 26 bytes when there is none.
    std::string storedName() const
    {
        const auto bytes = storedBytes();
        return bytes.substr(0, bytes.find('\0'));
    }
    int steps() const { return bench.undo().getUndoDescriptions().size(); }
    // Whether the data center marks the scene modified, which only page writes should cause.
    bool modified() const { return bench.host.environment().getDataCenter()->isSceneModified(); }
    // Waits for the box's change notification and the refresh after the write.
    static void settle() { tessary_test::pumpMessages(60); }

    const Model& model;
    PageBench bench;
    std::unique_ptr<KeyboardBatteryEditPage> page;
    juce::TextEditor* box = nullptr;
};

// Only the Mivoss page (m == 0) draws the hint colour in the strip below the widgets; both pages
// draw near-white in the strip at the left of the first row.
TEST(BatteryPages, LayoutWidgetsInOrderAndMivossHint)
{
    struct Spec
    {
        int width, height;
        std::vector<std::pair<const char*, juce::Rectangle<int>>> widgets;
    };
    const Spec specs[] = {
        {400,
         250,
         {{"AutoPowerOff", {180, 24, 96, 24}},
          {"BatteryType", {180, 64, 96, 24}},
          {"Advertisement Name", {180, 104, 152, 24}},
          {"Encryption", {180, 144, 96, 24}}}},
        {480,
         250,
         {{"AutoPowerOff", {180, 24, 104, 24}},
          {"BatteryType", {180, 56, 104, 24}},
          {"new text editor", {180, 88, 150, 24}},
          {"Encryption", {180, 118, 104, 24}}}},
    };
    // specs are indexed by model position, so they follow the order of models().
    for (size_t m = 0; m < models().size(); ++m)
    {
        SCOPED_TRACE(models()[m].name);
        Fixture f(models()[m]);
        const auto& spec = specs[m];
        EXPECT_EQ(f.page->getWidth(), spec.width);
        EXPECT_EQ(f.page->getHeight(), spec.height);
        ASSERT_EQ(f.page->getNumChildComponents(), 4);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(f.page->getChildComponent(i)->getName(), spec.widgets[(size_t) i].first);
            EXPECT_EQ(f.page->getChildComponent(i)->getBounds(), spec.widgets[(size_t) i].second);
        }
        EXPECT_EQ(widget<WheelSupportedComboBox>(*f.page, "AutoPowerOff").getItemText(1), "Enable");
        EXPECT_EQ(widget<WheelSupportedComboBox>(*f.page, "BatteryType").getItemText(1), "Ni-MH");
        auto& encryption = widget<WheelSupportedComboBox>(*f.page, "Encryption");
        ASSERT_EQ(encryption.getNumItems(), 2);
        EXPECT_EQ(encryption.getItemText(0), "1");
        EXPECT_EQ(encryption.getItemText(1), "2");
        EXPECT_FALSE(f.box->isMultiLine());
        EXPECT_FALSE(f.box->getReturnKeyStartsNewLine());
        EXPECT_FALSE(f.box->isReadOnly());
        EXPECT_TRUE(f.box->isPopupMenuEnabled());

        const auto image = snapshotPage(*f.page, juce::String(f.model.name) + "Battery");
        const auto red = juce::Colour(KeyboardBatteryEditPage::hintColour);
        const int hint = countPixelsNear(image, {16, 194, 376, 30}, red, 30);
        if (m == 0)
            EXPECT_GT(hint, 40);
        else
            EXPECT_EQ(hint, 0);
        EXPECT_GT(countPixelsNear(image, {16, 24, 160, 24}, juce::Colours::white, 40), 20);
    }
}

// Each keystroke records one undo step holding 26 writes, one per name byte, and undo redisplays
// the name without writing again.
TEST(BatteryPages, EachKeystrokeIsOneStepOf26WritesAndUndoRestoresTheName)
{
    for (const auto& m : models())
    {
        SCOPED_TRACE(m.name);
        Fixture f(m);
        f.storeName("Key");
        // The broadcast makes the open page show the stored name; the store and the refresh add no
        // step.
        postBroadcastMessage(1);
        Fixture::settle();
        EXPECT_EQ(f.box->getText(), "Key");
        EXPECT_EQ(f.steps(), 0);

        f.box->moveCaretToEnd();
        typeKey(*f.box, '1');
        Fixture::settle();
        EXPECT_EQ(f.storedName(), "Key1");
        EXPECT_EQ(f.steps(), 1);
        EXPECT_EQ(f.bench.undo().getNumActionsInCurrentTransaction(), 26);
        EXPECT_EQ(f.bench.undo().getUndoDescription(), "SetParameterByEditPage");
        EXPECT_TRUE(f.modified());

        typeKey(*f.box, '2');
        Fixture::settle();
        EXPECT_EQ(f.storedName(), "Key12");
        EXPECT_EQ(f.steps(), 2);
        EXPECT_EQ(f.bench.undo().getNumActionsInCurrentTransaction(), 26);

        f.bench.undo().undo();
        Fixture::settle();
        EXPECT_EQ(f.storedName(), "Key1");
        EXPECT_EQ(f.box->getText(), "Key1");
        EXPECT_EQ(f.steps(), 1); // showing the restored name wrote nothing
        EXPECT_TRUE(f.bench.undo().canRedo());
    }
}

// A 25-character name fills every byte but the last, which stays zero. Typing a 26th character
// therefore writes the same 25 characters plus the zero, and the box keeps 25.
TEST(BatteryPages, The26thCharacterIsCutAndTheLastByteIsAlwaysZero)
{
    const std::string name25 = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    for (const auto& m : models())
    {
        SCOPED_TRACE(m.name);
        Fixture f(m);
        f.box->insertTextAtCaret(name25);
        Fixture::settle();
        EXPECT_EQ(f.storedName(), name25);

        f.box->moveCaretToEnd();
        typeKey(*f.box, 'Z');
        Fixture::settle();
        EXPECT_EQ(f.storedBytes(), name25 + std::string(1, '\0'));
        EXPECT_EQ(f.box->getText(), juce::String(name25));
        EXPECT_EQ(f.steps(), 2);

        // A pasted text far longer than the buffer: only its first 25 bytes count.
        f.box->selectAll();
        f.box->insertTextAtCaret(juce::String::repeatedString("xy", 500));
        Fixture::settle();
        // repeatedString("xy", 13) has 26 characters, and its first 25 end in "x".
        EXPECT_EQ(f.storedBytes(), juce::String::repeatedString("xy", 13).substring(0, 25).toStdString() +
                                       std::string(1, '\0'));
        EXPECT_EQ(f.box->getText().length(), 25);
    }
}

// A file may fill all 26 bytes with no zero. The box shows the first 25 and leaves byte 27 alone
// until the next write, which zeroes it.
TEST(BatteryPages, StoredFullNameShowsItsFirst25CharactersAndTheNextWriteEndsIt)
{
    for (const auto& m : models())
    {
        SCOPED_TRACE(m.name);
        Fixture f(m);
        f.storeName("abcdefghijklmnopqrstuvwxyz"); // all 26 bytes, from a file
        postBroadcastMessage(1);
        Fixture::settle();
        EXPECT_EQ(f.box->getText(), "abcdefghijklmnopqrstuvwxy");
        EXPECT_EQ(f.steps(), 0);
        EXPECT_EQ(f.bench.value(f.group(), 0, 27), 'z');

        // Return writes the current name again, as a step of its own.
        typeKey(*f.box, juce::KeyPress::returnKey);
        Fixture::settle();
        EXPECT_EQ(f.steps(), 1);
        EXPECT_EQ(f.bench.value(f.group(), 0, 27), 0);
        EXPECT_EQ(f.storedName(), "abcdefghijklmnopqrstuvwxy");
        typeKey(*f.box, juce::KeyPress::returnKey);
        Fixture::settle();
        EXPECT_EQ(f.steps(), 2);

        // Escape and leaving the box write nothing.
        typeKey(*f.box, juce::KeyPress::escapeKey);
        // Calling focusLost directly simulates leaving the box without moving focus.
        f.box->focusLost(juce::Component::focusChangedDirectly);
        Fixture::settle();
        EXPECT_EQ(f.steps(), 2);
    }
}

// A non-ASCII character within the first 25 empties the box and stores 26 zeros as one step. One
// past the 25th is cut, leaving the 25 'b's. Each case then undoes back to "Old".
TEST(BatteryPages, NonAsciiInTheFirst25CharactersEmptiesTheBoxAndStoresAnEmptyName)
{
    struct Case
    {
        const char* what;
        juce::String text;
        std::string stored; // empty: the empty name
    };
    // A character outside ASCII, built from its UTF-8 bytes.
    const juce::String accent = juce::String::fromUTF8("\xc3\xa9");
    const Case cases[] = {
        {"first", accent + "clair", ""},
        {"25th", juce::String::repeatedString("a", 24) + accent, ""},
        {"pasted in the middle", "Caf" + accent + " Bar", ""},
        {"after 25 characters", juce::String::repeatedString("b", 25) + accent, std::string(25, 'b')},
    };
    for (const auto& m : models())
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(m.name) + ": " + c.what);
            Fixture f(m);
            f.storeName("Old");
            postBroadcastMessage(1);
            Fixture::settle();

            f.box->selectAll();
            f.box->insertTextAtCaret(c.text);
            Fixture::settle();
            EXPECT_EQ(f.steps(), 1); // the refused text wrote nothing, the clearing one step
            if (c.stored.empty())
            {
                EXPECT_EQ(f.box->getText(), "");
                EXPECT_EQ(f.storedBytes(), std::string(26, '\0'));
            }
            else
                EXPECT_EQ(f.storedBytes(), c.stored + std::string(1, '\0'));

            f.bench.undo().undo();
            Fixture::settle();
            EXPECT_EQ(f.storedName(), "Old");
            EXPECT_EQ(f.box->getText(), "Old");
        }
}

// Builds its own page so the name is stored before the page exists. Opening shows it with the
// caret at 0 and no selection, and neither opening nor a later receive adds an undo step or marks
// the scene modified.
TEST(BatteryPages, OpeningReceivingAndUndoOnlyShowTheName)
{
    for (const auto& m : models())
    {
        SCOPED_TRACE(m.name);
        PageBench bench(m.name);
        for (int i = 0; i < 4; ++i)
            bench.store(m.control.group, 0, 2 + i, "Mine"[i]);
        auto page = m.make(bench.select({m.control}));
        auto& box = widget<juce::TextEditor>(*page, m.nameBox);
        Fixture::settle();
        EXPECT_EQ(box.getText(), "Mine");
        EXPECT_EQ(box.getCaretPosition(), 0);
        EXPECT_FALSE(box.getHighlightedRegion().getLength() > 0);
        EXPECT_FALSE(bench.undo().canUndo());
        auto* dataCenter = bench.host.environment().getDataCenter();
        EXPECT_FALSE(dataCenter->isSceneModified());

        // A receive replaces the image and announces it.
        const char* received = "Stage Left";
        for (int i = 0; i < 26; ++i)
            bench.store(m.control.group, 0, 2 + i, i < 10 ? received[i] : 0);
        postBroadcastMessage(1);
        Fixture::settle();
        EXPECT_EQ(box.getText(), "Stage Left");
        EXPECT_FALSE(bench.undo().canUndo());
        EXPECT_FALSE(dataCenter->isSceneModified());
    }
}

// Encryption shows the inverse of its byte: 0 shows "2" and any nonzero value shows "1". Picking
// "2" writes 0, and picking "1" writes 1.
TEST(BatteryPages, ComboBoxesAndTheInvertedEncryptionBox)
{
    for (const auto& m : models())
    {
        SCOPED_TRACE(m.name);
        Fixture f(m);
        auto& encryption = widget<juce::ComboBox>(*f.page, "Encryption");
        const std::pair<int, const char*> shown[] = {{0, "2"}, {1, "1"}, {2, "1"}, {200, "1"}};
        for (const auto& [stored, text] : shown)
        {
            f.bench.store(f.group(), 0, 28, stored);
            postBroadcastMessage(1);
            Fixture::settle();
            EXPECT_EQ(encryption.getText(), text) << stored;
        }
        EXPECT_EQ(f.steps(), 0);

        pick(encryption, 1); // "2": off
        EXPECT_EQ(f.bench.value(f.group(), 0, 28), 0);
        pick(encryption, 0); // "1": on
        EXPECT_EQ(f.bench.value(f.group(), 0, 28), 1);

        auto& power = widget<juce::ComboBox>(*f.page, "AutoPowerOff");
        auto& battery = widget<juce::ComboBox>(*f.page, "BatteryType");
        pick(power, 0);
        pick(battery, 1);
        EXPECT_EQ(f.bench.value(f.group(), 0, 0), 0);
        EXPECT_EQ(f.bench.value(f.group(), 0, 1), 1);
        // Four picks give four steps, each holding a single write.
        EXPECT_EQ(f.steps(), 4);
        EXPECT_EQ(f.bench.undo().getNumActionsInCurrentTransaction(), 1);

        // A byte with no item, as a file could hold, shows no selection and is not rewritten.
        f.bench.store(f.group(), 0, 1, 5); // from a file
        postBroadcastMessage(1);
        Fixture::settle();
        EXPECT_EQ(battery.getSelectedItemIndex(), -1);
        EXPECT_EQ(f.bench.value(f.group(), 0, 1), 5);
        EXPECT_EQ(f.steps(), 4);
    }
}
} // namespace
