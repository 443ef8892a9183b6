/*
 * Translates between MIDI short messages on the module's channel and program parameters. An
 * incoming Program Change selects a row in the bank last set by CC 32. A mapped Control Change, or
 * NRPN data entry after CC 99 and 98, is scaled to a parameter value and applied through the FX
 * editor, and a data-changed notice follows. sendProgramParameterCC goes the other way, producing
 * a Control Change, a 14-bit controller pair or an NRPN. The receive path shares the bank and the
 * selected NRPN numbers; the send path keeps the last value per controller, which
 * resetControlChangeCache clears.
 */
#include "quarro/core/DeviceCommunicator.h"

#include "midi/CZQBMidi.h"
#include "quarro/core/ApplicationHost.h"
#include "quarro/core/QuarroContainer.h"
#include "quarro/core/QuarroMidiCommunication.h"
#include "quarro/core/QuarroParameterMap.h"
#include "quarro/core/QuarroViews.h"
#include "quarro/core/Quarro_DataChangeBroadcaster.h"

#include <cstdio>

namespace tessary_editor::quarro::device_communicator
{
namespace
{
namespace mc = midi_communication;

// Set by CC 32 to 0 or 1. A Program Change p then selects row bank * 100 + p: bank 1 with p 5
// gives row 105.
uint8_t programBank = 0;
// NRPN number bytes from CC 99 and 98. 0x7F in either means none is selected, since data entry
// needs both at 126 or below.
uint8_t nrpnHigh = 0x7F;
uint8_t nrpnLow = 0x7F;
// Last value sent per controller. 0xFF marks it unknown, so the next value for that controller
// always goes out.
std::array<uint8_t, 120> lastSent = [] {
    std::array<uint8_t, 120> values{};
    values.fill(0xFF);
    return values;
}();

// NRPN numbers are stored and data entry is acted on only while this global setting is 1.
bool nrpnSwitchOn()
{
    return data::Container::getInstance()->globalValue(nrpnMessagesSetting) == 1;
}

// Rounds half away from zero: 511.5 gives 512, and -0.5 gives -1.
int64_t roundAway(double value)
{
    return int64_t(value + (value < 0 ? -0.5 : 0.5));
}

// These four mains are 18 apart.
bool isFXTypeMain(int main)
{
    return main == 8 || main == 26 || main == 44 || main == 62;
}

// The width of one step when `scale` values are shared among `steps`, at least 1. For example, 4
// steps over 128 give 32, and 200 steps give 1.
int stepDivisor(int64_t steps, int64_t scale)
{
    return int(std::max<int64_t>(1, scale / std::max<int64_t>(1, steps)));
}

// Steps of a stepped parameter as received: the entry's max + 1, or the range
// (the SLOT FX choices for the FX types) with flag 02; 0 when it cannot be received.
int64_t receivedSteps(int main, const MidiEntry& entry, const RangeRecord& range)
{
    if ((entry.flags & midiflag::rangeElsewhere) == 0)
        return entry.max + 1;
    if (isFXTypeMain(main))
        return ApplicationHost::getInstance()->getSlotFXChoiceCount();
    if (range.kind <= 1 || range.kind == 3 || range.kind == 4)
        return range.max - range.min + 1;
    // Range kinds 2, 5 and above give 0, which makes the caller drop the message.
    return 0;
}

bool applyFromDevice(int id, int value)
{
    auto* host = ApplicationHost::getInstance();
    // With no program being edited there is nothing the device's edit belongs to.
    if (!host->hasCurrentProgram())
        return false;
    // The editor decides whether the id and value apply. The data-changed notice goes out only
    // when they do.
    if (!host->fxEditor.applyParameterFromMidi(id, value, host->currentProgramIndex))
        return false;
    data::notifyDataChanged();
    return true;
}

// Steps 8-11 of a mapped Control Change.
void receiveControlChange(int controller, int v, uint16_t id)
{
    const int main = id >> 8;
    std::printf("rx cc_num %d, midi id main:%d, sub:%d \n", controller, main, id & 0xFF);
    const auto& entry = getMidiEntry(main);
    const auto& range = getRangeRecord(main);
    // Parameters reached only by NRPN, or not by Control Change at all, are ignored here.
    if (entry.code == noControllerCode || (entry.flags & (midiflag::notControlChange | midiflag::nrpn)) != 0)
        return;

    int64_t value = 0;
    if ((entry.flags & midiflag::stepped) != 0)
    {
        const int64_t n = receivedSteps(main, entry, range);
        if (n <= 0)
            return;
        // v picks a step. With 3 steps the divisor is 42, so v 127 gives 3, which is capped to
        // step 2.
        value = std::min<int64_t>(v / stepDivisor(n, 128), n - 1);
    }
    else
    {
        // A 10-bit position from the 7-bit value; only 127 reaches the top, 1024.
        int64_t position = v == 127 ? 1024 : v * 8;
        // A 14-bit pair: the received half replaces its 7 bits of the current position times 16,
        // keeping the other half. Position 512 gives 0x2000; an LSB of 64 then gives 8256, which
        // is position 516.
        if (entry.code > 127)
        {
            auto& editor = ApplicationHost::getInstance()->fxEditor;
            const int q = editor.getControllerPosition(id);
            const int d = q < 1023 ? q * 16 : 0x3FFF;
            const int e = controller == entry.code / 128 ? v * 128 + (d & 0x7F) : v + (d & 0x3F80);
            position = e < 0x3FFF ? e / 16 : 1024;
        }
        const int64_t lo = std::min(range.min, range.max);
        switch (range.kind)
        {
        case 0:
        case 1:
        case 2:
        case 5:
            // Scaled with rounding: range 0-100 at position 512 gives (51200 + 512) / 1024 = 50.
            value = lo + ((range.max - lo) * position + 512) / 1024;
            break;
        case 3:
        case 4:
            if ((entry.flags & midiflag::fourteenBit) != 0)
            {
                // Scales over max + 1 values and caps the result at max. For range 0-3, position
                // 1024 gives 4, which is capped to 3.
                const int64_t top = range.max + 1;
                const int64_t low = std::min(range.min, top);
                value = low + ((top - low) * position + 512) / 1024;
                if (value >= top)
                    value = top - 1;
            }
            else
            {
                value = lo + ((range.max - lo) * position + 512) / 1024;
            }
            break;
        case 6:
            // An on/off switch: positions below 65 (with fourteenBit) or 520 are off, and the rest
            // give 127.
            value = position < ((entry.flags & midiflag::fourteenBit) != 0 ? 65 : 520) ? 0 : 127;
            break;
        default:
            return;
        }
    }
    // Mains 79-82 are decoded but never applied from a Control Change.
    if (main >= 79 && main <= 82)
        return;
    applyFromDevice(id, int(value));
}

// The position of a current value over a range of `count` values from `min`.
int64_t positionOf(int64_t current, int64_t min, int64_t count)
{
    // 1024 values map one to one onto positions, so the offset itself is the position.
    if (count == 1024)
        return current - min;
    if (count <= 1)
        return 0;
    // For range 0-100 (count 101) with current 50: 50 / 100 * 1023 = 511.5, rounded to 512.
    return roundAway(double(current - min) / double(count - 1) * 1023.0);
}

// Data entry of the selected NRPN (steps 12-16).
void receiveDataEntry(bool msb, int v)
{
    auto* host = ApplicationHost::getInstance();
    auto& editor = host->fxEditor;
    const int s = nrpnHigh;
    const int l = nrpnLow;
    // NRPN 0/0 and 0/1 are module-wide and take the MSB only. 0/0 sets id 0x0700 to v / 21 capped
    // at 5, so 127 gives 5. 0/1 switches freezeTargetId on above 64.
    if (s == 0 && (l == 0 || l == 1))
    {
        if (!msb)
            return;
        if (l == 0)
            applyFromDevice(0x0700, std::min(v / 21, 5));
        else
            applyFromDevice(freezeTargetId, v > 64 ? 1 : 0);
        return;
    }
    // Only the four slots' numbers, as the editor sends them; others are not ours.
    if (s < 1 || s > fxSlotCount)
        return;

    // The LSB number packs a parameter index above a 3-bit field f. Numbers 0-71 with f 0-5
    // address a per-parameter entry with index l / 8; numbers 120 and above with f 0-3 address
    // slot-wide entries. This mirrors what sendProgramParameterCC builds.
    const int f = l & 7;
    int main = 0;
    int sub = 0;
    bool perParameter = false;
    if (l <= 71 && f <= 5)
    {
        static constexpr int offsets[6] = {7, 17, 13, 14, 15, 16};
        // For example, slot 2 with LSB number 9 has f 1, which gives main 2 * slotMainStride + 7
        // and sub 1.
        main = s * slotMainStride - 10 + offsets[f];
        sub = l / 8;
        perParameter = true;
    }
    else if (l >= 120 && f <= 3)
    {
        static constexpr int offsets[4] = {4, 5, 3, 6};
        main = s * slotMainStride - 10 + offsets[f];
    }
    else
    {
        return;
    }
    const int id = (main << 8) | sub;
    Quarro_ParamDescriptor descriptor;
    if (perParameter && !editor.resolveParameterId(id, descriptor))
        return;
    // A data entry LSB (CC 38) counts only for f 1-3 per parameter, or f 1 or 3 slot-wide.
    if (!msb && !(perParameter ? (f >= 1 && f <= 3) : (f == 1 || f == 3)))
        return;

    const auto& entry = getMidiEntry(main);
    const auto& range = getRangeRecord(main);
    const bool stepped = (entry.flags & midiflag::stepped) != 0;
    const bool fourteen = (entry.flags & midiflag::fourteenBit) != 0;
    const bool choiceKind = range.kind == 3 || range.kind == 4 || range.kind == 6;
    const bool continuousKind = range.kind == 0 || range.kind == 1 || range.kind == 9;
    // Descriptor-range parameters take min and max from the resolved descriptor instead of the
    // range record.
    const int64_t min = perParameter && range.kind == rangekind::descriptorRange ? descriptor.min : range.min;
    const int64_t max = perParameter && range.kind == rangekind::descriptorRange ? descriptor.max : range.max;
    const int64_t count = max - min + 1;
    const int current = int16_t(editor.getParameterValue(id));

    // A message that matches neither form below re-applies the current value.
    int64_t value = current;
    if (msb && stepped && choiceKind)
    {
        // Stepped choices are set by the MSB only, as on the Control Change path.
        const int64_t n = (entry.flags & midiflag::rangeElsewhere) != 0 ? count : entry.max + 1;
        value = std::min<int64_t>(v / stepDivisor(n, 128), n - 1);
    }
    else if (continuousKind && fourteen && !stepped)
    {
        const int64_t q = positionOf(current, min, count);
        // This keeps the old position's upper 14-bit bits and takes bits 4-6 of the new LSB. The
        // lowest four bits carry nothing at 10-bit precision.
        const int64_t c = ((q * 16) & 0x3F80) | (v & 0x70);
        if (perParameter)
        {
            // A position, which the edit scales to the parameter's range.
            value = msb ? int64_t(v) * 8 : (c >= 16353 ? 1024 : c / 16);
        }
        else
        {
            // An MSB keeps the current position's low three bits. With q 512 and v 64, p is 512,
            // and range 0-100 then gives (101 * 512 + 512) / 1024 = 51. Only MSB 127 with low bits
            // 7 reaches the full 1024.
            int64_t p = msb ? int64_t(v) * 8 + (q & 7) : (c >= 16353 ? 1023 : c / 16);
            if (msb && p == 1023)
                p = 1024;
            value = min + (count * p + 512) / 1024;
        }
    }
    applyFromDevice(id, int(value));
}

bool sendControl(int controller, int value)
{
    // Status 0xB0 plus the module channel. Controller and value keep only their low 7 bits, and
    // the client's send result is returned.
    const uint8_t bytes[3] = {uint8_t(0xB0 | mc::getModuleChannel()), uint8_t(controller & 0x7F),
                              uint8_t(value & 0x7F)};
    return mc::getClient().send(bytes, 3);
}
} // namespace

void onShortMessage(CZQBMidiMessage& message)
{
    if (message.data == nullptr || message.length < 2)
        return;
    const int channel = mc::getModuleChannel();
    const uint8_t status = message.data[0];
    if (status == 0xC0 + channel)
    {
        const int p = message.data[1];
        // p above 100 is ignored, and so is a row at or past programCount.
        const int row = (programBank * 100 + p) & 0xFF;
        if (p <= 100 && row < programCount)
            selectProgramRow(row);
        return;
    }
    if (status != 0xB0 + channel || message.length < 3)
        return;
    const int controller = message.data[1];
    const int v = message.data[2];
    if (controller == 0 || controller >= 120)
        return;
    if (controller == 32)
    {
        // Only banks 0 and 1 are accepted; any other value leaves the bank unchanged.
        if (v == 0 || v == 1)
            programBank = uint8_t(v);
        return;
    }
    // The mapping is consulted before the NRPN controllers. A controller mapped to a parameter,
    // even 6, 38, 98 or 99, is therefore handled as a Control Change.
    const uint16_t id = getControlChangeParameter(controller);
    if (id != noParameter)
    {
        receiveControlChange(controller, v, id);
        return;
    }
    if (controller == 99 || controller == 98)
    {
        if (nrpnSwitchOn())
            (controller == 99 ? nrpnHigh : nrpnLow) = uint8_t(v);
        return;
    }
    // CC 6 is data entry MSB and CC 38 is LSB. They act only once both NRPN numbers are chosen and
    // the setting is on.
    if ((controller == 6 || controller == 38) && nrpnHigh <= 126 && nrpnLow <= 126 && nrpnSwitchOn())
        receiveDataEntry(controller == 6, v);
}

void sendProgramParameterCC(uint16_t id, int16_t value)
{
    std::printf("Send Program Parameter CC param id %x, value: %d \n", unsigned(id), int(value));
    // Ids past main 0x61 have no MIDI form.
    if (id > 0x61FF)
        return;
    const int main = id >> 8;
    const int sub = id & 0xFF;
    const auto& entry = getMidiEntry(main);
    const auto& range = getRangeRecord(main);
    // Range kinds 2, 5 and 7 are never sent.
    if (entry.code == noControllerCode || range.kind == 2 || range.kind == 5 || range.kind == 7)
        return;
    int64_t min = range.min;
    int64_t max = range.max;
    if (range.kind == rangekind::descriptorRange)
    {
        Quarro_ParamDescriptor descriptor;
        if (!ApplicationHost::getInstance()->fxEditor.resolveParameterId(id, descriptor))
            return;
        min = descriptor.min;
        max = descriptor.max;
    }
    // These four mains are always sent as 0-3, whatever their range.
    if (main == 15 || main == 33 || main == 51 || main == 69)
    {
        min = 0;
        max = 3;
    }

    const bool isNrpn = (entry.flags & midiflag::nrpn) != 0;
    // A controller pair (code 128 and up), an NRPN or a non-CC entry uses the 14-bit scale
    // 0-0x3FFF; the rest use 0-127.
    const bool fourteen = entry.code >= 128 || isNrpn || (entry.flags & midiflag::notControlChange) != 0;
    const bool stepped = (entry.flags & midiflag::stepped) != 0;
    const bool fourteenBitValue = (entry.flags & midiflag::fourteenBit) != 0;
    const int64_t lo = std::min(min, max);
    const int64_t hi = std::max(min, max);
    int64_t n = hi - lo + 1;
    const int64_t full = fourteen ? 0x3FFF : 127;

    // Spreads step l of `steps` over the scale, with the last step at the top. For example, 4
    // steps in 7 bits give 0, 32, 64 and 127.
    auto steppedForm = [&](int64_t l, int64_t steps, bool sevenBit)
    {
        if (l >= steps - 1)
            return sevenBit ? int64_t(127) : full;
        return sevenBit ? std::min<int64_t>(l * stepDivisor(steps, 128), 127)
                        : std::min<int64_t>(l * stepDivisor(steps, full + 1), full);
    };
    // With fourteenBit set, an offset over a range other than 1024 values first becomes a 0-1023
    // position.
    auto rescaled = [&](int64_t l)
    {
        if (fourteenBitValue && n != 1024)
            l = n > 1 ? roundAway(double(l) / double(n - 1) * 1023.0) : 0;
        return l;
    };

    int64_t h = 0;
    switch (range.kind)
    {
    case 0:
    case 1:
    case 9:
    {
        int64_t l = std::clamp<int64_t>(value, lo, hi) - lo;
        if (stepped)
        {
            h = steppedForm(l, (entry.flags & midiflag::rangeElsewhere) != 0 ? n : entry.max + 1, !fourteen);
        }
        else
        {
            l = rescaled(l);
            // In 14 bits a position is multiplied by 16, and 1023 gives 0x3FFF. In 7 bits it is
            // divided by 8 with rounding: 512 gives (512 + 4) / 8 = 64, and anything above 1019
            // gives 127.
            h = fourteen ? (l >= 1023 ? 0x3FFF : l * 16) : (l > 1019 ? 127 : (l + 4) / 8);
        }
        break;
    }
    case 3:
    case 4:
    {
        // The value is read as unsigned 16-bit, so a negative value counts as large and is clamped
        // to hi.
        const int64_t unsignedValue = uint16_t(value);
        int64_t l = unsignedValue < lo ? 0 : std::min(unsignedValue, hi) - lo;
        if (stepped)
        {
            const int64_t steps = (entry.flags & midiflag::rangeElsewhere) != 0 ? n : entry.max + 1;
            h = steppedForm(l, steps, !fourteen || (isNrpn && !fourteenBitValue));
        }
        else if (fourteenBitValue)
        {
            l = rescaled(l);
            h = fourteen ? (l >= 1023 ? 0x3FFF : l * 16) : (l >= 1020 ? 127 : (l + 4) / 8);
        }
        else
        {
            // Without fourteenBit the raw offset is sent, masked to the scale.
            h = fourteen ? (l & 0x3FFF) : (l & 0x7F);
        }
        break;
    }
    case 6:
        h = value != 0 ? 127 : 0;
        break;
    case 8:
        if (!isFXTypeMain(main) || !stepped)
            return;
        // Here the value is already a step index, spread over the slot FX choice count or the
        // entry's own steps.
        n = (entry.flags & midiflag::rangeElsewhere) != 0 ? ApplicationHost::getInstance()->getSlotFXChoiceCount()
                                                           : entry.max + 1;
        h = steppedForm(value, n, !fourteen);
        break;
    default:
        return;
    }

    if (isNrpn)
    {
        std::printf("param id(%x), main_id(%x), sub_id(%x) \n", unsigned(id), unsigned(main), unsigned(sub));
        // The field bits come from the code's low part and the parameter index from sub * 8; high,
        // the code's upper part, becomes the NRPN MSB number. The refused ranges are those
        // receiveDataEntry ignores.
        const int l = (entry.code & 0x7F) | (sub * 8);
        std::printf("LSB hi: %d, lo: %d \n", l / 8, l & 7);
        const int high = entry.code / 128;
        if ((l >= 72 && l <= 119) || (l & 7) > 5 || high > 4)
            return;
        // A 7-bit value moves into the data entry MSB: h 64 gives d 8192, sent as CC 6 = 64. A
        // 14-bit h is split across CC 6 and CC 38.
        const int64_t d = fourteenBitValue ? h : h * 128;
        sendControl(99, high);
        sendControl(98, l);
        sendControl(6, int((d / 128) & 0x7F));
        if (fourteenBitValue)
            sendControl(38, int(d & 0x7F));
        return;
    }
    if ((entry.flags & midiflag::notControlChange) != 0)
        return;

    const int msbController = entry.code / 128;
    const int lsbController = entry.code & 0x7F;
    if (entry.code >= 128)
    {
        // Each cached half starts at 0xFF, so the pair exceeds any 14-bit value and the first send
        // never matches.
        const int cachedPair = lastSent[size_t(msbController)] * 128 + lastSent[size_t(lsbController)];
        if (cachedPair == h)
            return;
        const int high = int((h / 128) & 0x7F);
        const int low = int(h & 0x7F);
        bool sentOk = true;
        bool sentHigh = false;
        bool sentLow = false;
        // Only a half that changed is sent. Both sends are tried even if the first fails, but the
        // cache is updated only when all of them succeeded.
        if (high != lastSent[size_t(msbController)])
        {
            sentOk = sendControl(msbController, high) && sentOk;
            sentHigh = true;
        }
        if (low != lastSent[size_t(lsbController)])
        {
            sentOk = sendControl(lsbController, low) && sentOk;
            sentLow = true;
        }
        if (sentOk)
        {
            if (sentHigh)
                lastSent[size_t(msbController)] = uint8_t(high);
            if (sentLow)
                lastSent[size_t(lsbController)] = uint8_t(low);
        }
        return;
    }
    // These four mains are resent even when unchanged. A failed send leaves the cache as it was,
    // so the value is tried again next time.
    const bool alwaysSent = main == 10 || main == 28 || main == 46 || main == 64;
    if (alwaysSent || h != lastSent[size_t(lsbController)] || lastSent[size_t(lsbController)] == 0xFF)
    {
        if (sendControl(lsbController, int(h)))
            lastSent[size_t(lsbController)] = uint8_t(h);
    }
}

void resetControlChangeCache()
{
    // After this, every controller's next value is sent, whatever was sent before.
    lastSent.fill(0xFF);
}

const std::array<uint8_t, 120>& getLastSentControlValues()
{
    return lastSent;
}
} // namespace tessary_editor::quarro::device_communicator
