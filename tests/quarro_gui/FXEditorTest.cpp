#include "quarro_gui/QuarroGuiFixture.h"

#include "quarro/core/QuarroParameterMap.h"
#include "quarro/gui/QuarroTexts.h"

namespace tessary_test::quarro
{
namespace
{
using q::data::Quarro_ProgramData;
using Editor = Quarro_FXParameterEditComponent;

class FXEditor : public FXEditorFixture
{
protected:
    // The short messages the simulated Quarro got until they stop coming.
    std::vector<Bytes> collectShortMessages()
    {
        waitFor([&] { return !shortMessagesSent().empty(); }, 5000);
        pumpMessages(60);
        return shortMessagesSent();
    }

    // What the core itself sends for this parameter and value, from a fresh cache.
    std::vector<Bytes> coreMessages(uint16_t id, int value)
    {
        device->clearReceived();
        dc::resetControlChangeCache();
        dc::sendProgramParameterCC(id, int16_t(value));
        return collectShortMessages();
    }

    int slotParameter(int s, int n, int mainOffset)
    {
        return q::get16s(q::parameterEntry(slotBytes(s), n) + mainOffset);
    }
};

uint16_t slotId(int offset, int s, int n = 0)
{
    return uint16_t(((offset + 18 * s) << 8) + n);
}

// A press, a drag by `by` and a release on a pad's thumb, each handed to the
// thumb as the toolkit would, with the messages they post delivered in between.
void dragThumb(juce::Component& thumb, juce::Point<int> by)
{
    const auto down = thumb.getLocalBounds().getCentre().toFloat();
    auto event = [&](juce::Point<float> at, bool dragged)
    {
        return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at,
                                juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier), 0.0f, 0.0f, 0.0f, 0.0f,
                                0.0f, &thumb, &thumb, juce::Time::getCurrentTime(), down,
                                juce::Time::getCurrentTime(), 1, dragged);
    };
    thumb.mouseDown(event(down, false));
    pumpMessages(20);
    thumb.mouseDrag(event(down + by.toFloat(), true));
    pumpMessages(40);
    thumb.mouseUp(event(down + by.toFloat(), true));
    pumpMessages(40);
}
} // namespace

TEST_F(FXEditor, SlotFXChoicesListTheLoadedUnitsAndMapToTheirTypes)
{
    auto& editor = slotEditor(1);
    auto& box = *editor.slotSelectCombo;
    EXPECT_EQ(box.getNumItems(), 36);
    EXPECT_EQ(box.getItemText(0), "0: LPF");
    EXPECT_EQ(box.getItemText(34), "34: OSC WOBBLE");
    EXPECT_EQ(box.getItemText(35), "35: SILENT");
    EXPECT_EQ(box.getItemId(35), 36);
    EXPECT_EQ(editor.silentItemId, 36);

    loadUnit(4, "AAA", 0x41424344, 0x010000, 3);
    loadUnit(9, "BBB", 0x41424344, 0x010000, 8);
    // A name that fills its 20 bytes has no terminator; the words behind it are not part of it.
    loadUnit(12, "TWENTY-CHARACTERS-XY", 0x51, 0x020000, 2);
    q::put32(container().userRecords[12].header.data() + q::header::parameterCount, 2);
    // The same unit in a later slot is offered once.
    loadUnit(20, "AAA", 0x41424344, 0x010000, 3);
    editor.fillSlotFXChoices();
    ASSERT_EQ(box.getNumItems(), 39);
    EXPECT_EQ(box.getItemText(35), "35: AAA");
    EXPECT_EQ(box.getItemId(35), 36);
    EXPECT_EQ(box.getItemText(36), "36: BBB");
    EXPECT_EQ(box.getItemText(37), "37: TWENTY-CHARACTERS-XY");
    EXPECT_EQ(box.getItemText(38), "38: SILENT");
    EXPECT_EQ(editor.silentItemId, 39);

    fxEditor->showPage(1);
    // Choice = item id - 1: a built-in type, a unit, SILENT.
    box.setSelectedId(13, juce::sendNotificationSync);
    EXPECT_EQ(q::get32(slotBytes(1) + q::slot::unitId), 12u);
    box.setSelectedId(37, juce::sendNotificationSync);
    EXPECT_EQ(q::get32(slotBytes(1) + q::slot::developerId), 0x41424344u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(slotBytes(1) + q::slot::unitName), 3), "BBB");
    box.setSelectedId(39, juce::sendNotificationSync);
    EXPECT_EQ(q::get32(slotBytes(1) + q::slot::developerId), q::builtInDeveloperId);
    EXPECT_EQ(q::get32(slotBytes(1) + q::slot::unitId), q::silentUnitId);
}

TEST_F(FXEditor, RefreshFollowsTheSlotKind)
{
    auto& editor = slotEditor(2);
    fxEditor->showPage(2);

    // LPF: eight named, enabled rows and the slot's controls.
    setSlotType(2, 0);
    refresh();
    EXPECT_EQ(editor.slotSelectCombo->getSelectedId(), 1);
    EXPECT_EQ(editor.parameterNameLabels[0]->getText(), "CUTOFF");
    EXPECT_EQ(editor.parameterNameLabels[7]->getText(), "DRY/WET");
    for (int r = 0; r < 8; ++r)
        EXPECT_TRUE(editor.rotarySliders[size_t(r)]->isEnabled()) << r;
    EXPECT_TRUE(editor.inSelectCombo->isEnabled());
    // The targets of COPY TO and SWAP show the own slot, and the commands wait for another.
    EXPECT_EQ(editor.copyCombo->getText(), "2: FX3");
    EXPECT_EQ(editor.swapCombo->getText(), "2: FX3");
    EXPECT_FALSE(editor.copyButton->isEnabled());
    EXPECT_FALSE(editor.swapButton->isEnabled());
    editor.copyCombo->setSelectedId(1, juce::sendNotificationSync);
    EXPECT_TRUE(editor.copyButton->isEnabled());

    // EQ3: six rows; rows 6 and 7 cleared and disabled.
    setSlotType(2, 3);
    refresh();
    EXPECT_EQ(editor.parameterNameLabels[5]->getText(), "SCALE");
    for (int r : {6, 7})
    {
        EXPECT_EQ(editor.parameterNameLabels[size_t(r)]->getText(), "No Data");
        EXPECT_EQ(editor.minSliders[size_t(r)]->getValue(), 0.0);
        EXPECT_FALSE(editor.rotarySliders[size_t(r)]->isEnabled());
    }
    EXPECT_TRUE(editor.rotarySliders[5]->isEnabled());

    // A parameter whose MIN equals MAX keeps the MIN and MAX ranges it had;
    // the value slider still takes the descriptor's range.
    editor.minSliders[0]->setRange(0, 555, 1);
    auto* entry = q::parameterEntry(slotBytes(2), 0);
    q::put16(entry + q::param::min, 300);
    q::put16(entry + q::param::max, 300);
    refresh();
    EXPECT_EQ(editor.minSliders[0]->getMaximum(), 555.0);
    EXPECT_EQ(editor.rotarySliders[0]->getMaximum(), 1023.0);

    // SILENT with three loaded units: id 39, everything but the type and the switch disabled.
    loadUnit(0, "U0", 1, 1, 2);
    loadUnit(1, "U1", 2, 1, 2);
    loadUnit(2, "U2", 3, 1, 2);
    editor.fillSlotFXChoices();
    setSlotType(2, q::silentUnitId);
    refresh();
    EXPECT_EQ(editor.slotSelectCombo->getSelectedId(), 39);
    for (int r = 0; r < 8; ++r)
    {
        EXPECT_EQ(editor.parameterNameLabels[size_t(r)]->getText(), "No Data");
        EXPECT_FALSE(editor.minSliders[size_t(r)]->isEnabled());
    }
    for (juce::Component* c : {(juce::Component*) editor.inSelectCombo.get(),
                               (juce::Component*) editor.releaseModeCombo.get(),
                               (juce::Component*) editor.releaseSlider.get(), (juce::Component*) editor.outGainSlider.get(),
                               (juce::Component*) editor.xyFreezeButton.get(),
                               (juce::Component*) editor.depthFreezeButton.get(), (juce::Component*) editor.xyPad.get(),
                               (juce::Component*) &editor.verticalPad, (juce::Component*) editor.padXSlider.get(),
                               (juce::Component*) editor.depthValueLabel.get()})
        EXPECT_FALSE(c->isEnabled()) << c->getName();
    EXPECT_TRUE(editor.slotSelectCombo->isEnabled());
    EXPECT_TRUE(editor.fxOnOffButton->isEnabled());

    // A loaded unit: its descriptors; a count beyond eight from its header stays eight.
    q::put32(container().userRecords[1].header.data() + q::header::parameterCount, 200);
    uint8_t* p = slotBytes(2);
    setSlotIdentity(p, 2, 0x11, 1, "U1");
    refresh();
    EXPECT_EQ(editor.slotSelectCombo->getSelectedId(), 37);
    EXPECT_EQ(editor.parameterNameLabels[7]->getText(), "UNIT P7");
    EXPECT_EQ(editor.rotarySliders[7]->getMaximum(), 100.0);
    EXPECT_TRUE(editor.inSelectCombo->isEnabled());

    // A unit that is not loaded leaves everything as it was...
    setSlotIdentity(p, 0x77, 0x11, 1, "GONE");
    refresh();
    EXPECT_EQ(editor.slotSelectCombo->getSelectedId(), 37);
    EXPECT_EQ(editor.parameterNameLabels[7]->getText(), "UNIT P7");
    EXPECT_TRUE(editor.rotarySliders[7]->isEnabled());
    // ...but an FX switched off disables its rows, texts "-", slot controls as they were.
    p[q::slot::flags] = 0;
    refresh();
    EXPECT_FALSE(editor.rotarySliders[0]->isEnabled());
    EXPECT_EQ(editor.rotaryTexts[0]->getText(), "-");
    EXPECT_TRUE(editor.inSelectCombo->isEnabled());
}

TEST_F(FXEditor, OutGainTextsInSinglePrecision)
{
    const std::vector<std::pair<int, const char*>> rows = {
        {0, "-12.0dB"}, {512, " 0.0dB"}, {513, " 0.0dB"}, {1000, "11.4dB"},
        {1023, "12.0dB"}, {470, "-0.9dB"}, {511, "-0.0dB"}, {100, "-9.6dB"},
    };
    for (const auto& [gain, text] : rows)
        EXPECT_EQ(Editor::formatOutGain(gain), text) << gain;

    q::put16(slotBytes(0) + q::slot::outGain, 470);
    refresh();
    EXPECT_EQ(slotEditor(0).outGainText->getText(), "-0.9dB");
}

TEST_F(FXEditor, EachEditIsOneUndoStepSentAsTheCoreSendsIt)
{
    const int s = 1;
    setSlotType(s, 0);
    slotBytes(s)[q::slot::flags] |= q::slot::xyFreeze;
    fxEditor->showPage(s);
    auto& e = slotEditor(s);

    struct Row
    {
        const char* what;
        std::function<void()> act;
        uint16_t id;
        int value;
    };
    const std::vector<Row> rows = {
        {"MIN of row 2", [&] { e.minSliders[2]->setValue(7, juce::sendNotificationSync); }, slotId(21, s, 2), 7},
        {"value of row 0", [&] { e.rotarySliders[0]->setValue(300, juce::sendNotificationSync); }, slotId(25, s, 0), 300},
        {"MAX of row 4", [&] { e.maxSliders[4]->setValue(900, juce::sendNotificationSync); }, slotId(22, s, 4), 900},
        {"CURVE of row 1", [&] { e.curveCombos[1]->setSelectedId(4, juce::sendNotificationSync); }, slotId(23, s, 1), 3},
        {"BI of row 3", [&] { e.biButtons[3]->onClick(); }, slotId(24, s, 3), 1},
        {"DEPTH assign of row 6", [&] { e.depthButtons[6]->onClick(); }, slotId(15, s, 6), 3},
        {"IN SELECT", [&] { e.inSelectCombo->setSelectedId(3, juce::sendNotificationSync); }, slotId(12, s), 2},
        {"RELEASE MODE", [&] { e.releaseModeCombo->setSelectedId(2, juce::sendNotificationSync); }, slotId(11, s), 1},
        {"RELEASE TIME", [&] { e.releaseSlider->setValue(200, juce::sendNotificationSync); }, slotId(13, s), 200},
        {"OUT GAIN", [&] { e.outGainSlider->setValue(700, juce::sendNotificationSync); }, slotId(14, s), 700},
        {"depth", [&] { e.depthSlider->setValue(256, juce::sendNotificationSync); }, slotId(18, s), 256},
        {"frozen pad X", [&] { e.padXSlider->setValue(640, juce::sendNotificationSync); }, slotId(19, s), 640},
        {"FX off", [&] { e.fxOnOffButton->onClick(); }, slotId(9, s), 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        device->clearReceived();
        dc::resetControlChangeCache();
        const int before = undoSteps();
        row.act();
        const auto sent = collectShortMessages();
        EXPECT_EQ(undoSteps(), before + 1);
        EXPECT_FALSE(sent.empty());
        EXPECT_EQ(sent, coreMessages(row.id, row.value));
    }
    // The edits are in the edit copy, and one undo takes back the last.
    EXPECT_EQ(slotParameter(s, 2, q::param::min), 7);
    EXPECT_EQ(q::get16(slotBytes(s) + q::slot::padX), 640);
    EXPECT_EQ(slotBytes(s)[q::slot::flags] & q::slot::fxOn, 0);
    undo().undo();
    EXPECT_NE(slotBytes(s)[q::slot::flags] & q::slot::fxOn, 0);
}

TEST_F(FXEditor, ValueSliderFollowsItsBounds)
{
    auto& e = slotEditor(0);
    auto* entry = q::parameterEntry(slotBytes(0), 0);
    q::put16(entry + q::param::value, 100);
    q::put16(entry + q::param::min, 0);
    q::put16(entry + q::param::max, 500);
    refresh();
    // MIN raised above the value takes the value along, without a further edit of its own.
    e.minSliders[0]->setValue(200, juce::sendNotificationSync);
    EXPECT_EQ(e.rotarySliders[0]->getValue(), 200.0);
    EXPECT_TRUE(e.rotarySliders[0]->isEnabled());
    // MIN up to MAX with the value outside the span disables the value.
    q::put16(entry + q::param::value, 100);
    refresh();
    e.minSliders[0]->setValue(500, juce::sendNotificationSync);
    EXPECT_FALSE(e.rotarySliders[0]->isEnabled());
    // A value turned past its bounds snaps back and stores the bound.
    q::put16(entry + q::param::min, 10);
    q::put16(entry + q::param::max, 50);
    refresh();
    e.rotarySliders[0]->setRange(0, 1023, 1);
    e.rotarySliders[0]->setValue(900, juce::sendNotificationSync);
    pumpMessages(30);
    EXPECT_EQ(q::get16s(entry + q::param::value), 50);
    EXPECT_EQ(e.rotarySliders[0]->getValue(), 50.0);
}

TEST_F(FXEditor, ThePadPlaysLiveUntilFrozen)
{
    auto& e = slotEditor(0);
    auto& thumb = e.xyPad->getThumb();
    const int stepsBefore = undoSteps();

    // Unfrozen: touch, drag and release go to the device; the program keeps its position.
    std::vector<double> played;
    e.padXSlider->onValueChange = [&] { played.push_back(e.padXSlider->getValue()); };
    dragThumb(thumb, {200, -200});
    EXPECT_EQ(played, std::vector<double>{1023.0});
    EXPECT_FALSE(e.lastPadTouchState);
    // Pad touch is controller 104, pad X of slot 1 the pair 16/48.
    auto controllerSent = [&](int controller)
    {
        const auto sent = shortMessagesSent();
        return std::any_of(sent.begin(), sent.end(),
                           [&](const Bytes& b) { return b.size() == 3 && b[0] == 0xB0 && b[1] == controller; });
    };
    EXPECT_TRUE(controllerSent(104));
    EXPECT_TRUE(controllerSent(16));
    EXPECT_EQ(undoSteps(), stepsBefore);
    EXPECT_EQ(q::get16(slotBytes(0) + q::slot::padX), 0);
    // Released before the device reported anything and with nothing cached:
    // back to the stored position.
    EXPECT_EQ(e.padYSlider->getValue(), 0.0);
    EXPECT_EQ(e.xValueLabel->getValue(), 0);
    EXPECT_FALSE(e.lastPadTouchState);

    // A program the device does not hold: nothing is played, the fields still follow.
    program().state = Quarro_ProgramData::notOnDevice;
    device->clearReceived();
    dragThumb(thumb, {30, 30});
    EXPECT_TRUE(controllerSent(104));
    EXPECT_FALSE(controllerSent(16));

    // Frozen: every move is an undoable pad edit and is kept as the slot's pad position.
    program().state = Quarro_ProgramData::inStep;
    slotBytes(0)[q::slot::flags] |= q::slot::xyFreeze;
    refresh();
    dragThumb(thumb, {500, 500});
    EXPECT_EQ(q::get16(slotBytes(0) + q::slot::padX), 1023);
    EXPECT_EQ(q::get16(slotBytes(0) + q::slot::padY), 0);
    EXPECT_EQ(host().fxEditor.cache.padX[0], 1023);
    EXPECT_GT(undoSteps(), stepsBefore);
}

TEST_F(FXEditor, PadReleaseReturnsToWhereTheDeviceStands)
{
    auto& e = slotEditor(0);
    q::put16(slotBytes(0) + q::slot::padX, 100);
    q::put16(slotBytes(0) + q::slot::padY, 200);
    auto& cache = host().fxEditor.cache;
    cache.padX[0] = 700;
    cache.padY[0] = 800;

    // The device holds its pad: back to the cached position.
    cache.slotPadTouch[0] = 1;
    e.restorePadPosition();
    EXPECT_EQ(e.padXSlider->getValue(), 700.0);
    EXPECT_EQ(e.yValueLabel->getValue(), 800);
    // The device reported its pad released: back to the stored position.
    cache.slotPadTouch[0] = 0;
    cache.allSlotsPadTouch = 0;
    e.restorePadPosition();
    EXPECT_EQ(e.padXSlider->getValue(), 100.0);
    EXPECT_EQ(e.padYSlider->getValue(), 200.0);
    // No report yet and nothing cached: the stored position, which the cache takes.
    cache.allSlotsPadTouch = q::fx::data::ControllerCache::none;
    cache.padX[0] = q::fx::data::ControllerCache::none;
    e.restorePadPosition();
    EXPECT_EQ(e.padXSlider->getValue(), 100.0);
    EXPECT_EQ(cache.padX[0], 100);
}

TEST_F(FXEditor, WholeSlotCommandsAreOneUndoStep)
{
    auto& e = slotEditor(0);
    setSlotType(1, 11);
    setSlotType(2, 21);
    const auto slot0 = Bytes(slotBytes(0), slotBytes(0) + q::fxSlotSize);
    const auto slot2 = Bytes(slotBytes(2), slotBytes(2) + q::fxSlotSize);

    // SWAP FX1 with FX3.
    e.swapCombo->setSelectedId(3, juce::sendNotificationSync);
    e.buttonClicked(e.swapButton.get());
    EXPECT_EQ(Bytes(slotBytes(0), slotBytes(0) + q::fxSlotSize), slot2);
    EXPECT_EQ(Bytes(slotBytes(2), slotBytes(2) + q::fxSlotSize), slot0);
    EXPECT_EQ(undoSteps(), 1);
    undo().undo();
    EXPECT_EQ(Bytes(slotBytes(0), slotBytes(0) + q::fxSlotSize), slot0);

    // COPY TO FX3 leaves FX1 and makes FX3 its copy.
    e.copyCombo->setSelectedId(3, juce::sendNotificationSync);
    e.buttonClicked(e.copyButton.get());
    EXPECT_EQ(Bytes(slotBytes(2), slotBytes(2) + q::fxSlotSize), slot0);
    EXPECT_EQ(Bytes(slotBytes(0), slotBytes(0) + q::fxSlotSize), slot0);

    // CLEAR keeps the type and FX on, sets the slot's defaults.
    uint8_t* p = slotBytes(0);
    p[q::slot::flags] |= q::slot::xyFreeze | q::slot::releaseMode;
    q::put16(p + q::slot::outGain, 3);
    q::put16(q::parameterEntry(p, 0) + q::param::value, 999);
    e.buttonClicked(e.clearButton.get());
    EXPECT_EQ(p[q::slot::flags], q::slot::fxOn);
    EXPECT_EQ(q::get16(p + q::slot::outGain), 512);
    EXPECT_EQ(q::get16(p + q::slot::depth), 1023);
    EXPECT_EQ(q::get32(p + q::slot::unitId), 0u);
    EXPECT_EQ(q::get16(q::parameterEntry(p, 0) + q::param::value), 0);

    // REVERT brings back the device's slot; a slot equal to it records nothing.
    q::put16(p + q::slot::releaseTime, 77);
    const int steps = undoSteps();
    e.buttonClicked(e.revertButton.get());
    EXPECT_EQ(Bytes(p, p + q::fxSlotSize), Bytes(container().programs[3].slotBytes(0),
                                                container().programs[3].slotBytes(0) + q::fxSlotSize));
    EXPECT_EQ(undoSteps(), steps + 1);
    e.buttonClicked(e.revertButton.get());
    EXPECT_EQ(undoSteps(), steps + 1);
    // Every command sends the next controller messages in full.
    EXPECT_EQ(dc::getLastSentControlValues()[20], 0xFF);
}

TEST_F(FXEditor, TypedValuesAreClampedAndFollowTheFreeze)
{
    auto& e = slotEditor(0);
    auto commit = [](Quarro_TextEditLabelComponent& field, const juce::String& text)
    {
        field.getLabel().setText(text, juce::sendNotificationSync);
    };
    commit(*e.depthValueLabel, "2000");
    pumpMessages(30);
    EXPECT_EQ(e.depthValueLabel->getLabel().getText(), "1023");
    EXPECT_EQ(q::get16(slotBytes(0) + q::slot::depth), 1023);
    commit(*e.depthValueLabel, "");
    pumpMessages(30);
    EXPECT_EQ(q::get16(slotBytes(0) + q::slot::depth), 0);
    // Not digits: the field shows its value again and nothing happens.
    const int steps = undoSteps();
    for (const char* text : {"-5", "1.5", "12 ", "abc", "\xef\xbc\x91"})
    {
        commit(*e.depthValueLabel, juce::String::fromUTF8(text));
        EXPECT_EQ(e.depthValueLabel->getLabel().getText(), "0") << text;
    }
    pumpMessages(30);
    EXPECT_EQ(undoSteps(), steps);

    // Pad X typed while the pad is not frozen: the stored value comes back.
    q::put16(slotBytes(0) + q::slot::padX, 321);
    commit(*e.xValueLabel, "500");
    EXPECT_EQ(e.xValueLabel->getLabel().getText(), "321");
    slotBytes(0)[q::slot::flags] |= q::slot::xyFreeze;
    commit(*e.xValueLabel, "0500");
    pumpMessages(30);
    EXPECT_EQ(q::get16(slotBytes(0) + q::slot::padX), 500);
    EXPECT_EQ(host().fxEditor.cache.padX[0], 500);
}

TEST_F(FXEditor, TitleRenamesWithinSixteenBytes)
{
    auto& title = *fxEditor->title;
    auto& label = title.getTitleLabel();
    auto commit = [&](const juce::String& text) { label.setText(text, juce::sendNotificationSync); };

    commit("ab%%");
    EXPECT_EQ(label.getText(), "ab  ");
    EXPECT_EQ(q::texts::programName(program()), "ab  ");
    EXPECT_EQ(undoSteps(), 1);
    // Longer than the field: sixteen bytes are kept.
    commit("A long program name here");
    EXPECT_EQ(q::texts::programName(program()), "A long program n");
    pumpMessages(30);
    EXPECT_EQ(label.getText(), "A long program n");
    // Characters outside the set become spaces, one each.
    commit(juce::String::fromUTF8("\xc3\xa9t\xc3\xa9"));
    EXPECT_EQ(q::texts::programName(program()), " t ");
    // Empty, or nothing allowed: the stored name comes back and nothing is renamed.
    const int steps = undoSteps();
    commit("");
    commit("%%%");
    EXPECT_EQ(undoSteps(), steps);
    EXPECT_EQ(label.getText(), " t ");

    // With no selection and no current program the title shows program 0, without failing.
    q::ui::Quarro_SelectedProgramStatus::getInstance()->setSelection({});
    host().currentProgramIndex = q::noCurrentProgram;
    host().programs[0].state = Quarro_ProgramData::invalid;
    fxEditor->refreshTitle();
    EXPECT_EQ(label.getText(), "---");
    // An empty name shows "Unset".
    host().programs[0].state = Quarro_ProgramData::notOnDevice;
    std::memset(host().programs[0].body.data() + q::image::name, 0, 16);
    fxEditor->refreshTitle();
    EXPECT_TRUE(label.unset);
    // A name that fills all sixteen bytes shows exactly those.
    std::memcpy(host().programs[0].body.data() + q::image::name, "SIXTEEN-CHARS-AB", 16);
    fxEditor->refreshTitle();
    EXPECT_EQ(label.getText(), "SIXTEEN-CHARS-AB");
}

TEST_F(FXEditor, RoutingIsOneUndoStepAndShowsTheProgram)
{
    q::put16(program().body.data() + q::image::routing, 3);
    refresh();
    EXPECT_TRUE(fxEditor->routeButtons[3]->isSelected());
    EXPECT_FALSE(fxEditor->routeButtons[0]->isSelected());
    q::put16(program().body.data() + q::image::routing, 0);
    refresh();
    fxEditor->routingPictures[3]->onClick();
    EXPECT_EQ(q::get16(program().body.data() + q::image::routing), 3);
    EXPECT_EQ(undoSteps(), 1);
    fxEditor->routeButtons[3]->onClick();
    EXPECT_EQ(undoSteps(), 1);
    // A routing outside 0-5 selects nothing.
    q::put16(program().body.data() + q::image::routing, 9);
    refresh();
    for (auto& button : fxEditor->routeButtons)
        EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(fxEditor->routingPictures[0]->getHeight(), 11);
    EXPECT_EQ(fxEditor->routingPictures[1]->getHeight(), 27);
}

TEST_F(FXEditor, PagesCloseOnEscapeAndBesideThePanel)
{
    int closes = 0;
    fxEditor->onClose = [&] { ++closes; };
    fxEditor->showPage(2);
    auto& page = *fxEditor->getPage(2);
    EXPECT_TRUE(page.keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(page.keyPressed(juce::KeyPress('a')));
    EXPECT_EQ(closes, 1);

    MouseDriver mouse(*window);
    for (auto at : {juce::Point<int>(10, 300), juce::Point<int>(1050, 300), juce::Point<int>(500, 740)})
        mouse.click(*fxEditor, at);
    EXPECT_EQ(closes, 4);
    mouse.click(*fxEditor, {30, 60}); // the header panel
    mouse.click(*fxEditor, {600, 400}); // the slot editor
    EXPECT_EQ(closes, 4);

    // A curve change edits the slot of the shown page.
    slotEditor(2).curveCombos[0]->setSelectedId(2, juce::sendNotificationSync);
    EXPECT_EQ(q::parameterEntry(slotBytes(2), 0)[q::param::curve], 1);
    // The tab of a page shows it and gives it the focus.
    fxEditor->buttonClicked(fxEditor->tabButtons[1]);
    EXPECT_EQ(fxEditor->currentPage, 1);
    EXPECT_TRUE(fxEditor->getPage(1)->isVisible());
    EXPECT_FALSE(fxEditor->getPage(2)->isVisible());
}

TEST_F(FXEditor, LeavesTheStepFinishedToTheMainComponent)
{
    int windows = 0;
    host().progressWindow = std::make_unique<FakeProgressWindow>(windows);
    fxEditor->postMessage(new q::QuarroJuceMessage(1, 0));
    pumpMessages(50);
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(dc::getTransferState().state, dc::step::none);
    host().progressWindow.reset();
}
} // namespace tessary_test::quarro
