/*
 * Fills the FX slot editor's controls from a copy of the current program. updateFromData is the
 * entry point. It classifies the slot by the identity bytes at its start, sets the SLOT FX
 * selection and the slot settings, refreshes both pads, fills each parameter row from its
 * descriptor, and finally sets which rows and slot controls are enabled. Values are set with
 * dontSendNotification throughout, so a refresh never reaches the edit callbacks. The item ids
 * from fillSlotFXChoices (built-in types, then loaded units, then SILENT) are the ids
 * updateFromData selects.
 */
#include "quarro/gui/Quarro_FXParameterEditComponent.h"

#include "quarro/core/QuarroContainer.h"
#include "quarro/core/QuarroFXTypes.h"
#include "quarro/gui/QuarroSlotEditorAccess.h"
#include "quarro/gui/QuarroTexts.h"

#include <cmath>
#include <cstdio>

// How the FX slot editor shows its slot: the SLOT FX list and selection, the
// slot's settings, the pads and the parameter rows with their ranges and
// value texts, and which controls can be used. Nothing here notifies, edits
// or sends.

namespace
{
namespace q = tessary_editor::quarro;
using namespace q::slot_editor;
using q::data::Quarro_ProgramData;

// builtIn is the built-in developer with a type below builtInTypeCount. none is the built-in
// developer with any other type. unit is a user unit found among the loaded units. missingUnit is
// a user unit not found there.
enum class SlotKind
{
    builtIn,
    none,
    unit,
    missingUnit,
};

// The record of loaded unit position p (the spare record, with its line, for
// a slot number out of range).
const q::data::Quarro_UserGenericFXData& loadedUnitRecord(int p)
{
    return q::data::Container::getInstance()->userRecord(
        q::ApplicationHost::getInstance()->unitChoiceSlots[(size_t) p]);
}

// However many parameters a device or a file claims, a slot has eight.
int unitParameterCount(const uint8_t* header)
{
    // A header claiming 12 parameters gives 8, and one claiming 3 gives 3.
    return (int) juce::jmin<uint32_t>(q::get32(header + q::header::parameterCount),
                                      (uint32_t) Quarro_FXParameterEditComponent::rows);
}

juce::String valueText(int row, int value, const uint8_t* identity)
{
    std::string text;
    q::fx::data::FXEditor::formatParameterValue(row, value, text, identity);
    // A value the formatter leaves empty shows as "-".
    return text.empty() ? juce::String("-") : juce::String(text);
}
} // namespace

// Maps 0..1023 onto -12..+12 dB with one decimal. 0 gives "-12.0dB", and 512 gives 0.0117, shown
// as " 0.0dB".
juce::String Quarro_FXParameterEditComponent::formatOutGain(int value)
{
    // In single precision, as the device computes it.
    const float k = 1.0f / 1023.0f;
    const float x = ((float) value * k * 2.0f - 1.0f) * 12.0f;
    const int whole = (int) x;
    const int tenth = (int) (std::fabs(x) * 10.0f) % 10;
    char text[32];
    // For 500, x is about -0.27, so whole is 0 and has no sign. This branch writes the minus
    // itself, giving "-0.2dB".
    if (x < 0.0f && whole == 0)
        std::snprintf(text, sizeof(text), "-%d.%ddB", whole, tenth);
    else
        std::snprintf(text, sizeof(text), "%2d.%ddB", whole, tenth);
    return text;
}

void Quarro_FXParameterEditComponent::fillSlotFXChoices()
{
    slotSelectCombo->clear(juce::dontSendNotification);
    // Built-in type k gets item id k + 1, which matches the id updateFromData selects for type k.
    for (int k = 0; k < q::builtInTypeCount; ++k)
        slotSelectCombo->addItem(juce::String(k) + ": " + q::getBuiltInFXType(k).name, k + 1);
    const int n = (int) q::ApplicationHost::getInstance()->unitChoiceSlots.size();
    for (int p = 0; p < n; ++p)
    {
        const auto& record = loadedUnitRecord(p);
        juce::String name;
        // A name is shown only for a record whose sync state lies between onDevice and
        // loadedMovePending and whose target is nonzero. Other records show just their number.
        if (record.syncState >= q::data::Quarro_UserGenericFXData::onDevice &&
            record.syncState <= q::data::Quarro_UserGenericFXData::loadedMovePending &&
            q::get32(record.header.data() + q::header::target) != 0)
            name = q::texts::unitName(record.header.data());
        slotSelectCombo->addItem(juce::String(35 + p) + ": " + juce::translate(name), 36 + p);
    }
    // SILENT follows the loaded units. With n = 2, the units get ids 36 and 37, and SILENT gets id
    // 38 with the text "37: SILENT".
    slotSelectCombo->addItem(juce::String(35 + n) + ": SILENT", 36 + n);
    silentItemId = 36 + n;
}

// Shows "No Data" and zero values but leaves the row's enable state unchanged.
void Quarro_FXParameterEditComponent::clearRow(int row)
{
    const auto r = (size_t) row;
    parameterNameLabels[r]->setText("No Data", juce::dontSendNotification);
    curveCombos[r]->setSelectedId(0, juce::dontSendNotification);
    for (auto* slider : {minSliders[r].get(), rotarySliders[r].get(), maxSliders[r].get()})
        slider->setValue(0.0, juce::dontSendNotification);
    for (auto* group : {&uniButtons, &biButtons, &noneButtons, &xButtons, &yButtons, &depthButtons})
        (*group)[r]->setSelected(false);
}

void Quarro_FXParameterEditComponent::setRowEnabled(bool enabled, int row)
{
    const auto r = (size_t) row;
    for (juce::Component* c :
         {(juce::Component*) parameterNameLabels[r].get(), (juce::Component*) minSliders[r].get(),
          (juce::Component*) minLabels[r].get(), (juce::Component*) minTexts[r].get(),
          (juce::Component*) rotarySliders[r].get(), (juce::Component*) rotaryTexts[r].get(),
          (juce::Component*) maxSliders[r].get(), (juce::Component*) maxLabels[r].get(),
          (juce::Component*) maxTexts[r].get(), (juce::Component*) curveCombos[r].get(),
          (juce::Component*) curveLabels[r].get(), (juce::Component*) polarityLabels[r].get(),
          (juce::Component*) assignLabels[r].get()})
        c->setEnabled(enabled);
    for (auto* group : {&uniButtons, &biButtons, &noneButtons, &xButtons, &yButtons, &depthButtons})
        (*group)[r]->setEnabled(enabled);
    // Disabling also blanks the value texts and selections, so a disabled row shows no stale
    // numbers.
    if (enabled)
        return;
    curveCombos[r]->setSelectedId(0, juce::dontSendNotification);
    for (auto* text : {minTexts[r].get(), rotaryTexts[r].get(), maxTexts[r].get()})
        text->setText("-", juce::dontSendNotification);
    rotarySliders[r]->setValue(0.0, juce::dontSendNotification);
    for (auto* group : {&uniButtons, &biButtons, &noneButtons, &xButtons, &yButtons, &depthButtons})
        (*group)[r]->setSelected(false);
}

// The FX on/off button, SLOT FX and the COPY TO and SWAP controls are not in this list, so they
// stay usable.
void Quarro_FXParameterEditComponent::setSlotControlsEnabled(bool enabled)
{
    for (juce::Component* c :
         {(juce::Component*) inSelectCombo.get(), (juce::Component*) inSelectLabel.get(),
          (juce::Component*) releaseModeCombo.get(), (juce::Component*) releaseModeLabel.get(),
          (juce::Component*) releaseSlider.get(), (juce::Component*) releaseTimeLabel.get(),
          (juce::Component*) outGainSlider.get(), (juce::Component*) outGainText.get(),
          (juce::Component*) outGainLabel.get(), (juce::Component*) depthFreezeButton.get(),
          (juce::Component*) depthFreezeLabel.get(), (juce::Component*) xyFreezeButton.get(),
          (juce::Component*) xyFreezeLabel.get(), (juce::Component*) depthValueLabel.get(),
          (juce::Component*) depthPositionLabel.get(), (juce::Component*) xValueLabel.get(),
          (juce::Component*) xPositionLabel.get(), (juce::Component*) yValueLabel.get(),
          (juce::Component*) yPositionLabel.get(), (juce::Component*) padXSlider.get(),
          (juce::Component*) padYSlider.get(), (juce::Component*) depthSlider.get(),
          (juce::Component*) &verticalPad, (juce::Component*) xyPad.get()})
        c->setEnabled(enabled);
}

void Quarro_FXParameterEditComponent::refreshXYPad()
{
    const auto program = programCopy();
    const uint8_t* slotBytes = program.slotBytes(slotIndex);
    const bool frozen = (slotBytes[q::slot::flags] & q::slot::xyFreeze) != 0;
    auto& cache = fxEditor().cache;
    // Unfrozen, the pad stands where the device's pad was last reported, as
    // long as it is held there; released, it returns to the stored position.
    const bool deviceHolds = cache.slotPadTouch[(size_t) slotIndex] != 0 || cache.allSlotsPadTouch == 1;
    for (int axis = 0; axis < 2; ++axis)
    {
        const int stored = q::get16s(slotBytes + (axis == 0 ? q::slot::padX : q::slot::padY));
        int position = stored;
        if (!frozen && deviceHolds)
        {
            auto& held = (axis == 0 ? cache.padX : cache.padY)[(size_t) slotIndex];
            if (held == q::fx::data::ControllerCache::none)
                held = uint16_t(stored);
            position = held;
        }
        auto* slider = axis == 0 ? padXSlider.get() : padYSlider.get();
        slider->setValue(position, juce::dontSendNotification);
        xyPad->updateThumbPosition(slider);
        (axis == 0 ? xValueLabel : yValueLabel)->setValue(position);
    }
}

// Reads the row's stored value, bounds, curve, polarity and assign before checking the descriptor.
// A descriptor with an empty name leaves the row as it was.
void Quarro_FXParameterEditComponent::showParameterRow(int row, const Quarro_ProgramData& program,
                                                       const uint8_t* identity, const q::Quarro_ParamDescriptor& d)
{
    const auto r = (size_t) row;
    const int b = 18 * slotIndex;
    using q::fx::data::FXEditor;
    const int value = FXEditor::getSlotField(program, row, b + 25);
    const int min = FXEditor::getSlotField(program, row, b + 21);
    const int max = FXEditor::getSlotField(program, row, b + 22);
    const int curve = FXEditor::getSlotField(program, row, b + 23);
    const int polarity = FXEditor::getSlotField(program, row, b + 24);
    const int assign = FXEditor::getSlotField(program, row, b + 15);

    if (d.name[0] == 0)
        return;
    const double lo = juce::jmin(d.min, d.max);
    const double hi = juce::jmax(d.min, d.max);
    // A parameter whose MIN and MAX meet keeps the ranges it had.
    if (min != max)
    {
        // While MIN and MAX are equal, both bound sliders keep their earlier ranges. The value
        // knob still gets the descriptor's range.
        minSliders[r]->setRange(lo, hi, 1.0);
        maxSliders[r]->setRange(lo, hi, 1.0);
    }
    parameterNameLabels[r]->setText(
        q::texts::fieldText(reinterpret_cast<const uint8_t*>(d.name), (int) sizeof(d.name)),
        juce::dontSendNotification);
    minTexts[r]->setText(valueText(row, min, identity), juce::dontSendNotification);
    // Ranges are set before values, because a JUCE slider clamps setValue to its current range.
    rotarySliders[r]->setRange(lo, hi, 1.0);
    rotaryTexts[r]->setText(valueText(row, value, identity), juce::dontSendNotification);
    rotarySliders[r]->setValue(value, juce::dontSendNotification);
    maxTexts[r]->setText(valueText(row, max, identity), juce::dontSendNotification);
    curveCombos[r]->setSelectedId(curve + 1, juce::dontSendNotification);
    minSliders[r]->setValue(min, juce::dontSendNotification);
    maxSliders[r]->setValue(max, juce::dontSendNotification);
    // Polarity 0 selects uni and 1 selects bi. Any other value selects neither.
    uniButtons[r]->setSelected(polarity == 0);
    biButtons[r]->setSelected(polarity == 1);
    const std::array<Quarro_SlotButton*, 4> assignButtons{noneButtons[r], xButtons[r], yButtons[r], depthButtons[r]};
    // Assign 0 to 3 selects none, X, Y or depth. Any other value selects no button.
    for (int a = 0; a < 4; ++a)
        assignButtons[(size_t) a]->setSelected(assign == a);
}

void Quarro_FXParameterEditComponent::updateFromData()
{
    // Returns early when slotIndex is outside the FX slot range.
    const int s = slotIndex;
    if (s < 0 || s >= q::fxSlotCount)
        return;
    const int b = 18 * s;
    auto* host = q::ApplicationHost::getInstance();
    const auto program = programCopy();
    // A missing current program is only reported. The refresh still goes on with the copy.
    if (!host->hasCurrentProgram())
        std::printf("Program slot index error: %d\n", int(host->currentProgramIndex));
    const uint8_t* slotBytes = program.slotBytes(s);
    uint8_t identity[q::unitIdentitySize];
    std::memcpy(identity, slotBytes, sizeof(identity));
    const int n = (int) host->unitChoiceSlots.size();

    // Built-in types are known by the developer id. Any other developer is looked up among the
    // loaded units by its whole identity.
    const bool builtInFamily = q::get32(identity + q::slot::developerId) == q::builtInDeveloperId;
    const uint32_t type = q::get32(identity + q::slot::unitId);
    SlotKind kind = SlotKind::none;
    int position = -1;
    if (builtInFamily)
    {
        kind = type < uint32_t(q::builtInTypeCount) ? SlotKind::builtIn : SlotKind::none;
    }
    else
    {
        position = q::fx::data::FXEditor::findLoadedUnitPosition(identity);
        kind = position >= 0 ? SlotKind::unit : SlotKind::missingUnit;
    }

    using q::fx::data::FXEditor;
    const bool fxOn = FXEditor::getSlotField(program, 0, b + 9) != 0;
    // For a missing unit, nothing is redrawn, and the controls keep their previous values.
    if (kind != SlotKind::missingUnit)
    {
        // Built-in type t selects id t + 1, and loaded unit p selects 36 + p. The silent unit
        // selects SILENT. Any other none-kind type keeps the previous selection.
        if (kind == SlotKind::builtIn)
            slotSelectCombo->setSelectedId((int) type + 1, juce::dontSendNotification);
        else if (kind == SlotKind::unit)
            slotSelectCombo->setSelectedId(36 + position, juce::dontSendNotification);
        else if (type == q::silentUnitId)
            slotSelectCombo->setSelectedId(36 + n, juce::dontSendNotification);

        // COPY TO and SWAP are reset to the editor's own slot and disabled until another target is
        // picked.
        const juce::String ownTarget = juce::String(s) + ": FX" + juce::String(s + 1);
        copyCombo->setText(ownTarget, juce::dontSendNotification);
        copyButton->setEnabled(false);
        swapCombo->setText(ownTarget, juce::dontSendNotification);
        swapButton->setEnabled(false);

        fxOnOffButton->setOn(fxOn);
        inSelectCombo->setSelectedId(FXEditor::getSlotField(program, 0, b + 12) + 1, juce::dontSendNotification);
        releaseSlider->setValue(FXEditor::getSlotField(program, 0, b + 13), juce::dontSendNotification);
        releaseModeCombo->setSelectedId(FXEditor::getSlotField(program, 0, b + 11) + 1, juce::dontSendNotification);
        const int gain = FXEditor::getSlotField(program, 0, b + 14);
        outGainSlider->setValue(gain, juce::dontSendNotification);
        outGainText->setText(formatOutGain(gain), juce::dontSendNotification);
        xyFreezeButton->setOn((slotBytes[q::slot::flags] & q::slot::xyFreeze) != 0);
        depthFreezeButton->setOn((slotBytes[q::slot::flags] & q::slot::depthFreeze) != 0);

        const int depth = FXEditor::getSlotField(program, 0, b + 18);
        depthSlider->setValue(depth, juce::dontSendNotification);
        verticalPad.updateThumbPosition(depthSlider.get());
        depthValueLabel->setValue(depth);
        refreshXYPad();

        if (kind == SlotKind::none)
        {
            for (int r = 0; r < rows; ++r)
                clearRow(r);
        }
        else
        {
            // Descriptors come from the built-in table or from the loaded unit's header. Rows past
            // count are cleared before the others are filled.
            int count = 0;
            std::array<q::Quarro_ParamDescriptor, rows> descriptors{};
            if (kind == SlotKind::builtIn)
            {
                count = q::getBuiltInFXType((int) type).parameterCount;
                for (int r = 0; r < count; ++r)
                    descriptors[(size_t) r] = q::getBuiltInDescriptor((int) type, r);
            }
            else
            {
                const uint8_t* header = loadedUnitRecord(position).header.data();
                count = unitParameterCount(header);
                for (int r = 0; r < count; ++r)
                    descriptors[(size_t) r] = q::Quarro_ParamDescriptor::fromBytes(q::headerDescriptor(header, r));
            }
            for (int r = count; r < rows; ++r)
                clearRow(r);
            for (int r = 0; r < count; ++r)
                showParameterRow(r, program, identity, descriptors[(size_t) r]);
            repaint();
        }
    }

    // Which controls can be used.
    if (!fxOn)
    {
        // With FX off, all rows are disabled, but the slot controls keep their enable state.
        for (int r = 0; r < rows; ++r)
            setRowEnabled(false, r);
    }
    else if (kind == SlotKind::builtIn)
    {
        // Rows below the type's parameter count are enabled, and the rest are disabled and
        // blanked.
        const int count = q::getBuiltInFXType((int) type).parameterCount;
        for (int r = 0; r < rows; ++r)
            setRowEnabled(r < count, r);
        setSlotControlsEnabled(true);
    }
    else if (kind == SlotKind::none)
    {
        // A none-kind slot disables every row and every slot control.
        for (int r = 0; r < rows; ++r)
            setRowEnabled(false, r);
        setSlotControlsEnabled(false);
    }
    else if (kind == SlotKind::unit)
    {
        // A loaded unit enables as many rows as its header claims, up to eight.
        const int count = unitParameterCount(loadedUnitRecord(position).header.data());
        for (int r = 0; r < rows; ++r)
            setRowEnabled(r < count, r);
        setSlotControlsEnabled(true);
    }
    // A missing unit with FX on matches no branch above, so its enable states stay as they were.
    repaint();
}
