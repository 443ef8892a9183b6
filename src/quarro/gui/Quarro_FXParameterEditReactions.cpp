/*
 * Handles the FX slot editor's control callbacks. Combo, slider and typed-value callbacks read the
 * program index and the shown slot, then pass each change to the core FX editor, which stores it.
 * The editor's own slotIndex is used to read the stored slot bytes and to build the pad's live
 * messages. lastPadTouchState makes sure one touch-on and one touch-off message go out per drag,
 * and a release puts the pad back through restorePadPosition. Slot commands build a new program
 * body from a copy of the old one and record the pair as a single undo action.
 */
#include "quarro/gui/Quarro_FXParameterEditComponent.h"

#include "quarro/core/ApplicationHost.h"
#include "quarro/core/DeviceCommunicator.h"
#include "quarro/core/QuarroContainer.h"
#include "quarro/core/QuarroParameterMap.h"
#include "quarro/core/QuarroUndoActions.h"
#include "quarro/gui/QuarroSlotEditorAccess.h"

#include <cstdio>

// What the FX slot editor does when its controls are used: each edit goes to
// the core's FX editor for the slot of the shown page, the pad plays live
// while XY FREEZE is off, and REVERT, CLEAR, COPY TO and SWAP rewrite whole
// slots as one undo step.

namespace
{
namespace q = tessary_editor::quarro;
using q::data::Quarro_ProgramData;

// Upper end of the 0..1023 range that typed depth and pad values are clamped to.
constexpr int maxPosition = 1023;
using namespace q::slot_editor;

uint8_t slotFlagsOf(const Quarro_ProgramData& program, int s)
{
    return program.slotBytes(s)[q::slot::flags];
}

// Axis 0 gives the pad X id, axis 1 the pad Y id, and any other axis the touch id. For slot 1,
// axis 0 the main id is 19 + 18 = 37, returned in the high byte as 9472.
uint16_t padId(int s, int axis)
{
    // Pad X 19, pad Y 20 and the pad touch 86 + 3s, as main ids.
    const int main = axis == 0 ? 19 + 18 * s : axis == 1 ? 20 + 18 * s : 86 + 3 * s;
    return uint16_t(main << 8);
}

// Item ids start at 1, so the choice is id - 1. Id 0, meaning nothing is selected, also reads as
// choice 0, so it cannot be told apart from the first item.
int comboChoice(const juce::ComboBox& box)
{
    const int id = box.getSelectedId();
    return id == 0 ? 0 : id - 1;
}

int typedNumber(const juce::String& text)
{
    // Digits only reach here; an empty text reads 0, and a number too long
    // to matter reads as above the range.
    const auto digits = text.trimCharactersAtStart("0");
    // "0042" trims to "42" and reads 42. "12345678" has 8 digits and reads 1024, which callers
    // clamp to 1023.
    return digits.length() > 6 ? maxPosition + 1 : digits.getIntValue();
}
} // namespace

// Only the XY pad's notices matter, and only those where its dragging state differs from the last
// one sent.
void Quarro_FXParameterEditComponent::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (xyPad == nullptr || source != xyPad.get())
        return;
    const bool touched = xyPad->isThumbDragging();
    if (touched == lastPadTouchState)
        return;
    // The touch id carries 1 on grab and 0 on release. The state is stored after sending, so a
    // repeated notice with the same state sends nothing.
    q::device_communicator::sendProgramParameterCC(padId(slotIndex, 2), touched ? 1 : 0);
    lastPadTouchState = touched;
    // On release the pad goes back to the stored or device-held position.
    if (!touched)
        restorePadPosition();
}

void Quarro_FXParameterEditComponent::comboBoxChanged(juce::ComboBox* box)
{
    const int c = comboChoice(*box);
    const int index = programIndex();
    // CURVE changes go through the main component so they reach whichever slot the shown page
    // edits. The return stops the combo checks below.
    for (int r = 0; r < rows; ++r)
        if (box == curveCombos[(size_t) r].get())
        {
            if (auto* window = Quarro_FXParameterEditMainComponent::getModuleInstance())
                window->dispatchParameterCurve(r, c, index);
            return;
        }
    // Slot settings are written to the shown slot s, not to slotIndex, and only while that slot is
    // valid.
    const int s = shownSlot();
    if (box == slotSelectCombo.get())
    {
        if (isShownSlotValid())
            fxEditor().setFXType(s, c, index, 0);
    }
    else if (box == inSelectCombo.get())
    {
        if (isShownSlotValid())
            fxEditor().setInSelect(s, c, index, 0);
    }
    else if (box == releaseModeCombo.get())
    {
        if (isShownSlotValid())
            fxEditor().setReleaseMode(s, c, index, 0);
    }
    else if (box == swapCombo.get())
    {
        // COPY TO and SWAP stay disabled while the chosen target is the editor's own slot.
        swapButton->setEnabled(c != slotIndex);
    }
    else if (box == copyCombo.get())
    {
        copyButton->setEnabled(c != slotIndex);
    }
}

void Quarro_FXParameterEditComponent::sliderValueChanged(juce::Slider* slider)
{
    const double v = slider->getValue();
    const int vt = (int) v;
    const int index = programIndex();
    const int s = shownSlot();
    const bool valid = isShownSlotValid();

    for (int r = 0; r < rows; ++r)
    {
        auto& value = *rotarySliders[(size_t) r];
        // A MIN or MAX slider moved. other is the opposite bound, and lo..hi is the range between
        // them in either order.
        if (slider == minSliders[(size_t) r].get() || slider == maxSliders[(size_t) r].get())
        {
            const bool isMin = slider == minSliders[(size_t) r].get();
            const double x = value.getValue();
            const int other = (int) (isMin ? maxSliders : minSliders)[(size_t) r]->getValue();
            const int lo = juce::jmin(vt, other);
            const int hi = juce::jmax(vt, other);
            // Example: min 100, max 500, value 120, and MIN dragged to 200. Then 120 < 200 and 200
            // > 120, so the value moves to 200. It stays enabled because 200 != 500.
            if (x < lo || x > hi)
            {
                // The value follows a bound that passes it.
                if (isMin ? v > x : v < x)
                    value.setValue(v, juce::dontSendNotification);
                // The value knob is disabled while both bounds sit at the same number.
                value.setEnabled(v != (double) other);
            }
            if (valid)
            {
                if (isMin)
                    fxEditor().setParameterMin(s, r, vt, index, 0);
                else
                    fxEditor().setParameterMax(s, r, vt, index, 0);
            }
            return;
        }
        if (slider == &value)
        {
            // The value is clamped to the stored bounds of slotIndex in the program copy. With
            // stored min 300 and max 100, a value of 350 becomes 300.
            const auto program = programCopy();
            const uint8_t* entry = q::parameterEntry(program.slotBytes(slotIndex), r);
            const int a = q::get16s(entry + q::param::min);
            const int b = q::get16s(entry + q::param::max);
            const double clamped = juce::jlimit((double) juce::jmin(a, b), (double) juce::jmax(a, b), v);
            // When the value was out of range, the asynchronous notice comes back here with the
            // clamped value, which then passes unchanged.
            value.setValue(clamped, juce::sendNotificationAsync);
            if (valid)
                fxEditor().setParameterValue(s, r, (int) clamped, index, 0);
            return;
        }
    }

    if (slider == padXSlider.get() || slider == padYSlider.get())
    {
        const int axis = slider == padXSlider.get() ? 0 : 1;
        const auto program = programCopy();
        // Unfrozen, the pad only plays the device and updates its label. Frozen, the position is
        // written to the program below.
        if ((slotFlagsOf(program, slotIndex) & q::slot::xyFreeze) == 0)
        {
            // Played live: the program keeps its stored position.
            if (program.state != Quarro_ProgramData::notOnDevice)
                q::device_communicator::sendProgramParameterCC(padId(slotIndex, axis), int16_t(vt));
            (axis == 0 ? xValueLabel : yValueLabel)->setValue(vt);
            return;
        }
        if (valid)
        {
            if (axis == 0)
                fxEditor().setPadX(s, vt, index, 0);
            else
                fxEditor().setPadY(s, vt, index, 0);
        }
        // The cache also holds the frozen position, so a later restore or refresh does not use a
        // stale held value.
        auto& cache = fxEditor().cache;
        (axis == 0 ? cache.padX : cache.padY)[(size_t) slotIndex] = uint16_t(vt);
        return;
    }
    // Depth, out gain and release are written only when the shown slot is valid.
    if (!valid)
        return;
    if (slider == depthSlider.get())
        fxEditor().setDepth(s, vt, index, 0);
    else if (slider == outGainSlider.get())
        fxEditor().setOutGain(s, vt, index, 0);
    else if (slider == releaseSlider.get())
        fxEditor().setReleaseTime(s, vt, index, 0);
}

void Quarro_FXParameterEditComponent::buttonClicked(juce::Button* button)
{
    if (button == revertButton.get() || button == clearButton.get() || button == copyButton.get() ||
        button == swapButton.get())
        runSlotCommand(button);
}

// Rewrites whole slots of a copy of the program body and records the old and new bodies as one
// undo step. kind names the slot the action is tied to.
void Quarro_FXParameterEditComponent::runSlotCommand(juce::Button* button)
{
    const int s = slotIndex;
    if (s < 0 || s >= q::fxSlotCount)
        return;
    // COPY TO and SWAP need a target other than nothing.
    int target = -1;
    if (button == copyButton.get() || button == swapButton.get())
    {
        // Item id 0 (no selection) becomes 255 through the uint8_t cast, which fails the range
        // check and ends the command.
        target = (uint8_t) ((button == copyButton.get() ? copyCombo : swapCombo)->getSelectedId() - 1);
        if (target >= q::fxSlotCount)
            return;
    }

    const int index = programIndex();
    const q::ProgramBody oldBody = programCopy().body;
    q::ProgramBody newBody = oldBody;
    auto& undo = q::getHostUndoManager();
    undo.beginNewTransaction();
    uint8_t* slotBytes = q::fxSlot(newBody.data(), s);
    int kind = s;
    bool apply = true;

    if (button == revertButton.get())
    {
        // REVERT replaces the slot with the same slot of the container's record for this program
        // index.
        const auto& device = q::data::Container::getInstance()->program(index);
        std::memcpy(slotBytes, device.slotBytes(s), q::fxSlotSize);
    }
    else if (button == clearButton.get())
    {
        const uint32_t developer = q::get32(slotBytes + q::slot::developerId);
        const uint32_t unitId = q::get32(slotBytes + q::slot::unitId);
        // For the built-in developer, CLEAR applies only to a built-in type or the silent unit.
        // Any other unit id leaves apply false, and nothing is recorded.
        if (developer == q::builtInDeveloperId)
        {
            apply = unitId < uint32_t(q::builtInTypeCount) || unitId == q::silentUnitId;
            if (apply)
                q::fx::data::FXEditor::applyFXTypeDefaults(newBody.data(), s, int(unitId));
        }
        else
        {
            uint8_t identity[q::unitIdentitySize];
            std::memcpy(identity, slotBytes, sizeof(identity));
            q::fx::data::FXEditor::applyUserUnitDefaults(newBody.data(), s, identity);
        }
        if (apply)
        {
            // After the type defaults, the common settings reset. Out gain 512 displays as "
            // 0.0dB" through formatOutGain.
            slotBytes[q::slot::flags] &= uint8_t(~(q::slot::xyFreeze | q::slot::depthFreeze | q::slot::releaseMode));
            slotBytes[q::slot::inSelect] = 0;
            q::put16(slotBytes + q::slot::releaseTime, 0);
            q::put16(slotBytes + q::slot::outGain, 512);
            q::put16(slotBytes + q::slot::depth, 1023);
            q::put16(slotBytes + q::slot::padX, 0);
            q::put16(slotBytes + q::slot::padY, 0);
        }
    }
    else if (button == copyButton.get())
    {
        // COPY TO overwrites the target with this slot's old bytes. kind stays this slot.
        std::memcpy(q::fxSlot(newBody.data(), target), q::fxSlot(oldBody.data(), s), q::fxSlotSize);
    }
    else
    {
        // SWAP reads both sources from oldBody, so the second copy does not see the first one's
        // result.
        std::memcpy(q::fxSlot(newBody.data(), s), q::fxSlot(oldBody.data(), target), q::fxSlotSize);
        std::memcpy(q::fxSlot(newBody.data(), target), q::fxSlot(oldBody.data(), s), q::fxSlotSize);
        kind = target;
    }

    // A command that changes nothing records nothing.
    if (apply && newBody != oldBody)
        undo.perform(new q::program::FXParameterEditAction(oldBody, newBody, kind, q::noParameter, 0, 0, index,
                                                           false));
    // The control change cache is reset even when nothing was recorded or CLEAR did not apply.
    q::device_communicator::resetControlChangeCache();
}

void Quarro_FXParameterEditComponent::restorePadPosition()
{
    const auto program = programCopy();
    const uint8_t* slotBytes = program.slotBytes(slotIndex);
    const bool frozen = (slotBytes[q::slot::flags] & q::slot::xyFreeze) != 0;
    auto& cache = fxEditor().cache;
    // The device counts as released only when neither this slot's touch nor the all-slots touch is
    // set.
    const bool deviceReleased = cache.slotPadTouch[(size_t) slotIndex] == 0 && cache.allSlotsPadTouch == 0;

    const std::array<std::pair<int, std::pair<juce::Slider*, Quarro_TextEditLabelComponent*>>, 2> axes{
        {{q::slot::padX, {padXSlider.get(), xValueLabel.get()}}, {q::slot::padY, {padYSlider.get(), yValueLabel.get()}}}};
    for (size_t axis = 0; axis < axes.size(); ++axis)
    {
        const int stored = q::get16s(slotBytes + axes[axis].first);
        int position = stored;
        if (!frozen && !deviceReleased)
        {
            auto& held = (axis == 0 ? cache.padX : cache.padY)[(size_t) slotIndex];
            // An empty held entry is seeded with the stored position, so later reads agree with
            // the program.
            if (held == q::fx::data::ControllerCache::none)
                held = uint16_t(stored);
            position = held;
        }
        auto* slider = axes[axis].second.first;
        slider->setValue(position, juce::dontSendNotification);
        xyPad->updateThumbPosition(slider);
        axes[axis].second.second->setValue(position);
    }
}

// Any nonzero polarity is sent as true.
void Quarro_FXParameterEditComponent::dispatchParameterPolarity(int row, int polarity)
{
    const int index = programIndex();
    if (isShownSlotValid())
        fxEditor().setParameterPolarity(shownSlot(), row, polarity != 0, index, 0);
}

void Quarro_FXParameterEditComponent::dispatchParameterAssign(int row, int assign)
{
    const int index = programIndex();
    if (isShownSlotValid())
        fxEditor().setParameterAssign(shownSlot(), row, assign, index, 0);
}

namespace
{
// The switch rule: the opposite of the slot's present state, for the shown slot.
void toggleSlotSwitch(int ownSlot, uint8_t bit, const char* trace,
                      void (q::fx::data::FXEditor::*set)(int, bool, int, int))
{
    // The new state is the opposite of the flag in ownSlot, but it is written to the shown slot.
    // The trace text is printed either way.
    const auto program = programCopy();
    const bool on = (slotFlagsOf(program, ownSlot) & bit) != 0;
    if (isShownSlotValid())
        (fxEditor().*set)(shownSlot(), !on, programIndex(), 0);
    std::printf("%s\n", trace);
}
} // namespace

void Quarro_FXParameterEditComponent::onFXOnOffButton()
{
    toggleSlotSwitch(slotIndex, q::slot::fxOn, "custom fx on/off button ", &q::fx::data::FXEditor::setFXOnOff);
}

void Quarro_FXParameterEditComponent::onXYFreezeButton()
{
    toggleSlotSwitch(slotIndex, q::slot::xyFreeze, "custom xy freeze on/off button ",
                     &q::fx::data::FXEditor::setXYFreeze);
}

void Quarro_FXParameterEditComponent::onDepthFreezeButton()
{
    toggleSlotSwitch(slotIndex, q::slot::depthFreeze, "custom depth freeze on/off button ",
                     &q::fx::data::FXEditor::setDepthFreeze);
}

// axis is -1 for depth, 0 for pad X and 1 for pad Y. Only the pad axes check the freeze flag and
// update the cache.
void Quarro_FXParameterEditComponent::applyTypedValue(Quarro_TextEditLabelComponent& field, juce::Slider& slider,
                                                      int axis)
{
    if (axis >= 0)
    {
        // Pad values are typed only while the pad is frozen.
        const auto program = programCopy();
        const uint8_t* slotBytes = program.slotBytes(slotIndex);
        // Unfrozen, the typed text is discarded and the field shows the stored position again.
        if ((slotBytes[q::slot::flags] & q::slot::xyFreeze) == 0)
        {
            field.setValue(q::get16s(slotBytes + (axis == 0 ? q::slot::padX : q::slot::padY)));
            return;
        }
    }
    // Typed "2000" clamps to 1023. The asynchronous slider notice then runs sliderValueChanged,
    // which stores the value.
    const int v = juce::jlimit(0, maxPosition, typedNumber(field.getLabel().getText()));
    slider.setValue(v, juce::sendNotificationAsync);
    field.setValue(v);
    if (axis >= 0)
        (axis == 0 ? fxEditor().cache.padX : fxEditor().cache.padY)[(size_t) slotIndex] = uint16_t(v);
}

void Quarro_FXParameterEditComponent::onDepthValueEntered()
{
    // Depth has no freeze check and no cache entry.
    applyTypedValue(*depthValueLabel, *depthSlider, -1);
}

void Quarro_FXParameterEditComponent::onXValueEntered()
{
    applyTypedValue(*xValueLabel, *padXSlider, 0);
}

void Quarro_FXParameterEditComponent::onYValueEntered()
{
    applyTypedValue(*yValueLabel, *padYSlider, 1);
}
