/*
 * Maps the editor's numeric parameter ids onto the bytes of the program being edited, in both
 * directions. An id carries a main number in its high byte and a parameter index in its low byte.
 * splitSlotMain and splitPadId turn the main number into an FX slot plus a per-slot field or pad
 * axis, and a few main numbers act on all slots at once. getParameterValue and getSlotField read
 * fields, while applyParameterFromMidi writes incoming controller values through the editor's
 * setters and a ControllerCache that keeps pad, touch, depth and freeze state between messages.
 * resolveParameterId supplies the descriptor range used to scale and format values.
 */
#include "quarro/core/FXEditor.h"

#include "quarro/core/ApplicationHost.h"
#include "quarro/core/QuarroContainer.h"
#include "quarro/core/QuarroParameterMap.h"

#include <cmath>
#include <cstdio>

namespace tessary_editor::quarro::fx::data
{
namespace
{
using quarro::data::Quarro_ProgramData;

// Main id of FX slot s's per-slot field `offset` (8 FX type ... 25 value).
struct SlotMain
{
    // Slot index, or -1 when the main id is outside the per-slot block; callers test s < 0 as the
    // failure case.
    int s = -1;
    int offset = -1;
};

// Splits a main id in 8..79 into a slot and a field offset, and ids outside that span give s = -1.
// The offset is rebased to 8 so every slot shares the same switch cases: main 8 + k*slotMainStride
// + j gives slot k and offset 8 + j.
SlotMain splitSlotMain(int main)
{
    if (main < 8 || main > 79)
        return {};
    return {(main - 8) / slotMainStride, (main - 8) % slotMainStride + 8};
}

// Returns one flag of the slot's flag byte as 0 or 1, the form the getters use to report booleans.
uint16_t bitOf(const uint8_t* slotBytes, uint8_t bit)
{
    return (slotBytes[slot::flags] & bit) != 0 ? 1 : 0;
}

// True if either freeze flag is set, so a slot with only depth freeze also counts as frozen here.
bool isFrozen(const uint8_t* slotBytes)
{
    return (slotBytes[slot::flags] & (slot::xyFreeze | slot::depthFreeze)) != 0;
}

// The received pad ids 87-97 (pad X, pad Y of slot s; 86 + 3s is the touch).
bool splitPadId(int main, int& s, int& axis)
{
    // Main ids 86..97 cover four slots of three ids each. Example: 91 gives (91 - 86) / 3 = 1 and
    // (91 - 86) % 3 - 1 = 1, so pad Y of slot 1; 86 gives slot 0, axis -1.
    if (main < 86 || main > 97)
        return false;
    s = (main - 86) / 3;
    axis = (main - 86) % 3 - 1; // -1 touch, 0 X, 1 Y
    return true;
}

std::string formatDecimals(double x, int decimals)
{
    char buffer[64];
    // The precision comes from the argument, so 2.0 with 2 decimals gives 2.00; snprintf truncates
    // to the 64-byte buffer rather than overrunning it.
    std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, x);
    return buffer;
}

// Pitch class names indexed by note % 12, spelt with flats.
const char* const noteNames[12] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
} // namespace

bool FXEditor::resolveParameterId(int id, Quarro_ParamDescriptor& out) const
{
    // Only high bytes 0x0F..0x4F are accepted, and the low byte is the parameter index, so 0x1705
    // names parameter 5 under main 0x17.
    if (id < 0x0F00 || id > 0x4FFF)
        return false;
    const auto [s, offset] = splitSlotMain(id >> 8);
    const int n = id & 0xFF;
    // Only the assign field (offset 15) and the per-parameter fields 21..25 have a descriptor;
    // every other field, and any index past parameterCount, is rejected.
    if (s < 0 || !(offset == 15 || (offset >= 21 && offset <= 25)) || n >= parameterCount)
        return false;
    const uint8_t* p = currentEditProgram().slotBytes(s);
    const uint32_t unitId = get32(p + slot::unitId);
    // Built-in units are described by a fixed table, and a built-in type can have fewer parameters
    // than the slot layout, hence the second bound. Any other unit is described by the header of
    // the matching loaded user unit; if no loaded unit matches, the id does not resolve.
    if (get32(p + slot::developerId) == builtInDeveloperId && unitId < uint32_t(builtInTypeCount))
    {
        if (n >= getBuiltInFXType(int(unitId)).parameterCount)
            return false;
        out = getBuiltInDescriptor(int(unitId), n);
        return true;
    }
    const int position = findLoadedUnitPosition(p);
    if (position < 0)
        return false;
    const auto& unit = quarro::data::Container::getInstance()->userRecord(
        ApplicationHost::getInstance()->unitChoiceSlots[size_t(position)]);
    out = Quarro_ParamDescriptor::fromBytes(headerDescriptor(unit.header.data(), n));
    return true;
}

uint16_t FXEditor::getParameterValue(int id)
{
    const int main = (id >> 8) & 0xFF;
    const int n = id & 0xFF;
    // Turns an unset cache entry into 0 and stores that 0, so later reads also see 0.
    auto cached = [](uint16_t& value)
    {
        if (value == ControllerCache::none)
            value = 0;
        return value;
    };
    // Mains 2, 84 and 85 are the all-slot depth, X and Y values, which live only in the cache and
    // not in program bytes.
    if (main == 2)
        return cached(cache.allSlotsDepth);
    if (main == 84)
        return cached(cache.allSlotsX);
    if (main == 85)
        return cached(cache.allSlotsY);

    const auto& program = currentEditProgram();
    int padSlot = 0, axis = 0;
    if (splitPadId(main, padSlot, axis))
    {
        // A touch id has no stored value; 0xFFFF is the no-value result used throughout this
        // getter.
        if (axis < 0)
            return 0xFFFF;
        return get16(program.slotBytes(padSlot) + (axis == 0 ? slot::padX : slot::padY));
    }
    const auto [s, offset] = splitSlotMain(main);
    if (s < 0)
        return 0xFFFF;
    const uint8_t* p = program.slotBytes(s);
    // The index is clamped so entry always points inside the slot, even for an out-of-range n. The
    // check below then rejects such n for the per-parameter fields, while slot-wide fields ignore
    // n.
    const uint8_t* entry = parameterEntry(p, std::min(n, parameterCount - 1));
    const bool perParameter = offset >= 21 && offset <= 25;
    if (perParameter && n >= parameterCount)
        return 0xFFFF;
    switch (offset)
    {
    case 9: return bitOf(p, slot::fxOn);
    // Reports 1 when either freeze flag is set.
    case 10: return isFrozen(p) ? 1 : 0;
    case 11: return bitOf(p, slot::releaseMode);
    case 12: return p[slot::inSelect];
    case 13: return get16(p + slot::releaseTime);
    case 14: return get16(p + slot::outGain);
    // Returns the whole depth assignment bitmask, one bit per parameter.
    case 15: return get16(p + slot::depthAssignMask);
    case 16: return get16(p + slot::xAssignMask);
    case 17: return get16(p + slot::yAssignMask);
    case 18: return get16(p + slot::depth);
    case 19: return get16(p + slot::padX);
    case 20: return get16(p + slot::padY);
    case 21: return get16(entry + param::min);
    case 22: return get16(entry + param::max);
    case 23: return entry[param::curve];
    case 24: return (entry[param::options] & param::polarity) != 0 ? 1 : 0;
    case 25: return get16(entry + param::value);
    default: return 0xFFFF;
    }
}

// Reads from the given record rather than the edited program and returns signed values via get16s;
// 0 stands both for a zero field and for any invalid id. Unlike getParameterValue, n must be a
// valid parameter index even for slot-wide fields.
int FXEditor::getSlotField(const Quarro_ProgramData& record, int n, int mainId)
{
    // Main 7 is the program-wide routing value, outside the slot block.
    if (mainId == 7)
        return get16s(record.body.data() + image::routing);
    const auto [s, offset] = splitSlotMain(mainId);
    if (s < 0 || n < 0 || n >= parameterCount)
        return 0;
    const uint8_t* p = record.slotBytes(s);
    const uint8_t* entry = parameterEntry(p, n);
    const uint16_t bit = uint16_t(1u << n);
    switch (offset)
    {
    case 9: return bitOf(p, slot::fxOn);
    // Only the XY freeze flag counts here, unlike getParameterValue's offset 10.
    case 10: return bitOf(p, slot::xyFreeze);
    case 11: return bitOf(p, slot::releaseMode);
    case 12: return p[slot::inSelect];
    case 13: return get16s(p + slot::releaseTime);
    case 14: return get16s(p + slot::outGain);
    // Reports which assignment holds parameter n: 1 for X, 2 for Y, 3 for depth, 0 for none. X is
    // tested first, so a parameter in several masks reports the first match; e.g. n = 3 with bit 8
    // set in the Y and depth masks reports 2.
    case 15:
        return (get16(p + slot::xAssignMask) & bit)       ? 1
               : (get16(p + slot::yAssignMask) & bit)     ? 2
               : (get16(p + slot::depthAssignMask) & bit) ? 3
                                                          : 0;
    case 18: return get16s(p + slot::depth);
    case 19: return get16s(p + slot::padX);
    case 20: return get16s(p + slot::padY);
    case 21: return get16s(entry + param::min);
    case 22: return get16s(entry + param::max);
    case 23: return entry[param::curve];
    case 24: return (entry[param::options] & param::polarity) != 0 ? 1 : 0;
    case 25: return get16s(entry + param::value);
    default: return 0;
    }
}

// Maps a controller value in 0..1023 onto the descriptor's min..max, rounding to the nearest
// integer and clamping; an id that does not resolve gives 0x7FFF.
int FXEditor::scaleToParameterRange(int id, int v) const
{
    Quarro_ParamDescriptor d;
    if (!resolveParameterId(id, d))
        return 0x7FFF;
    // The factor is about 1/1023, and the top value is forced to exactly 1.0 so that 1023 reaches
    // max. Example: min -100, max 100, v 512 gives h about 0.50049 and r about 0.098, which rounds
    // to 0.
    const float h = v == 1023 ? 1.0f : float(v) * 0.0009775171f;
    float r = float(d.min) + float(d.max - d.min) * h;
    r = std::trunc(r + (r < 0 ? -0.49999997f : 0.49999997f));
    // Clamping catches float error at both ends; v = 0 lands here and returns min itself.
    if (r <= float(d.min))
        return d.min;
    if (r > float(d.max))
        return d.max;
    return int(r);
}

// Returns the incoming value unchanged for ids that are not pad X or Y, and for slots with a
// freeze flag set. Otherwise it returns the cached value, loading it from the program's pad bytes
// the first time.
uint16_t FXEditor::getEffectivePadValue(int id, uint16_t v)
{
    int s = 0, axis = 0;
    if (!splitPadId((id >> 8) & 0xFF, s, axis) || axis < 0)
        return v;
    const uint8_t* p = currentEditProgram().slotBytes(s);
    if (isFrozen(p))
        return v;
    uint16_t& held = axis == 0 ? cache.padX[size_t(s)] : cache.padY[size_t(s)];
    if (held == ControllerCache::none)
        held = get16(p + (axis == 0 ? slot::padX : slot::padY));
    return held;
}

bool FXEditor::applyParameterFromMidi(int id, int value, int index)
{
    const int main = (id >> 8) & 0xFF;
    const int n = id & 0xFF;
    // Nothing is applied while the edited program is not on the device, and main ids outside 2..97
    // are rejected.
    if (currentEditProgram().state == Quarro_ProgramData::notOnDevice || main < 2 || main > 97)
        return false;
    // Every setter below receives this fixed source value together with the caller's index.
    constexpr int device = 1;
    const bool on = value != 0;

    // All-slot depth updates each slot's cached depth, then sends it to every slot whose depth
    // freeze flag is clear; a value equal to the unset marker is sent as 0.
    if (main == 2)
    {
        cache.allSlotsDepth = uint16_t(value);
        cache.depth.fill(uint16_t(value));
        for (int s = 0; s < fxSlotCount; ++s)
        {
            if ((currentEditProgram().slotBytes(s)[slot::flags] & slot::depthFreeze) != 0)
                continue;
            const uint16_t d = cache.depth[size_t(s)];
            setDepth(s, d == ControllerCache::none ? 0 : d, index, device);
        }
        return true;
    }
    // Main 6 is accepted and ignored.
    if (main == 6)
        return true;
    if (main == 7)
    {
        setRouting(value, index, device);
        return true;
    }
    int padSlot = 0, axis = 0;
    if (splitPadId(main, padSlot, axis))
    {
        const size_t s = size_t(padSlot);
        if (axis < 0)
        {
            // A per-slot touch replaces the all-slot touch, which is cleared; both feed the freeze
            // decision at offset 10.
            cache.slotPadTouch[s] = value == 1 ? 1 : 0;
            cache.allSlotsPadTouch = 0;
            return true;
        }
        uint16_t& held = axis == 0 ? cache.padX[s] : cache.padY[s];
        held = uint16_t(value);
        const uint8_t* p = currentEditProgram().slotBytes(padSlot);
        // While the slot's XY freeze flag is clear, the new pad position is only cached; once it
        // is set, the position is sent at once, and an unset value falls back to the stored pad
        // bytes.
        if ((p[slot::flags] & slot::xyFreeze) == 0)
            return true;
        if (held == ControllerCache::none)
            held = get16(p + (axis == 0 ? slot::padX : slot::padY));
        if (axis == 0)
            setPadX(padSlot, held, index, device);
        else
            setPadY(padSlot, held, index, device);
        return true;
    }
    switch (main)
    {
    case 82:
        // Decides whether a freeze request also freezes depth; offset 10 reads it.
        cache.freezeTarget = value == 1 ? 1 : 0;
        return true;
    case 83:
        cache.allSlotsPadTouch = value == 1 ? 1 : 0;
        cache.slotPadTouch.fill(0);
        return true;
    case 84:
        // All-slot X and Y only update the caches and send nothing to the device here.
        cache.allSlotsX = uint16_t(value);
        cache.padX.fill(uint16_t(value));
        return true;
    case 85:
        cache.allSlotsY = uint16_t(value);
        cache.padY.fill(uint16_t(value));
        return true;
    default:
        break;
    }

    // The remaining ids are per-slot fields; offsets without a case here, such as the mask and pad
    // fields, return false.
    const auto [s, offset] = splitSlotMain(main);
    if (s < 0)
        return false;
    Quarro_ParamDescriptor unused;
    switch (offset)
    {
    case 8: setFXType(s, value, index, device); return true;
    case 9: setFXOnOff(s, on, index, device); return true;
    // Freeze off clears both flags. Freeze on sets depth freeze only if the freeze target is 1,
    // and XY freeze only while a touch is held for this slot or for all slots; with neither,
    // nothing changes yet true is returned.
    case 10:
        if (!on)
        {
            setDepthFreeze(s, false, index, device);
            setXYFreeze(s, false, index, device);
            return true;
        }
        if (cache.freezeTarget == 1)
            setDepthFreeze(s, true, index, device);
        if (cache.allSlotsPadTouch == 1 || cache.slotPadTouch[size_t(s)] == 1)
            setXYFreeze(s, true, index, device);
        return true;
    case 11: setReleaseMode(s, value, index, device); return true;
    case 12: setInSelect(s, value, index, device); return true;
    case 13: setReleaseTime(s, value, index, device); return true;
    case 14: setOutGain(s, value, index, device); return true;
    case 15: setParameterAssign(s, n, value, index, device); return true;
    case 18:
        // The raw value is cached for later all-slot sends before it goes out, and the unset
        // marker is sent as 0.
        cache.depth[size_t(s)] = uint16_t(value);
        setDepth(s, uint16_t(value) == ControllerCache::none ? 0 : value, index, device);
        return true;
    // Minimum, maximum and value arrive in 0..1023 and are scaled to the parameter's own range; an
    // id with no descriptor is dropped but still reported as handled.
    case 21:
        if (resolveParameterId(id, unused))
            setParameterMin(s, n, scaleToParameterRange(id, value), index, device);
        return true;
    case 22:
        if (resolveParameterId(id, unused))
            setParameterMax(s, n, scaleToParameterRange(id, value), index, device);
        return true;
    case 23: setParameterCurve(s, n, value, index, device); return true;
    case 24: setParameterPolarity(s, n, on, index, device); return true;
    case 25:
        if (resolveParameterId(id, unused))
            setParameterValue(s, n, scaleToParameterRange(id, value), index, device);
        return true;
    default:
        return false;
    }
}

// Writes display text for value v of parameter n of the unit named by the developer and unit ids
// in identity. Text is left untouched when n is out of range, when the unit is unknown, or when
// the display type has no rule.
void FXEditor::formatParameterValue(int n, int v, std::string& text, const uint8_t* identity)
{
    if (n < 0 || n >= parameterCount)
        return;
    const uint32_t developerId = get32(identity + slot::developerId);
    const uint32_t unitId = get32(identity + slot::unitId);
    // A developer id of 0 is treated as built-in; only display types 17, 18 and 12 produce text on
    // this path.
    if (developerId == builtInDeveloperId || developerId == 0)
    {
        if (unitId >= uint32_t(builtInTypeCount))
            return;
        const auto d = getBuiltInDescriptor(int(unitId), n);
        if (d.displayType == 17)
        {
            text = v == 0 ? "OFF" : "ON";
        }
        else if (d.displayType == 18)
        {
            if (v < 0)
                return;
            // Eight steps per semitone, with octave -1 at note 0 and values from 1632 up shown as
            // octave 16. Example: v = 480 gives note 60, name C, octave 4.
            const int note = v / 8;
            const int octave = v >= 1632 ? 16 : note / 12 - 1;
            char buffer[7];
            std::snprintf(buffer, sizeof(buffer), "%s %d\n", noteNames[note % 12], octave);
            text = buffer;
        }
        else if (d.displayType == 12)
        {
            std::string entry;
            // List entries come from the built-in table; an index the table cannot name leaves
            // empty text.
            text = getBuiltInListText(int(unitId), n, v, entry) ? entry : std::string();
        }
        return;
    }

    const int position = findLoadedUnitPosition(identity);
    if (position < 0)
        return;
    const auto& unit = quarro::data::Container::getInstance()->userRecord(
        ApplicationHost::getInstance()->unitChoiceSlots[size_t(position)]);
    const auto d = Quarro_ParamDescriptor::fromBytes(headerDescriptor(unit.header.data(), n));
    // The low four bits give the number of decimals. Example: format 0x02 and v = 300 give 300 / 4
    // = 75 and text 75.00, while format 0x12 gives 300 / 20 = 15 and 15.00.
    const int f = d.format & 0x0F;
    double x = v;
    std::string number = std::to_string(v);
    if (f != 0)
    {
        // The divisor is ten per decimal with bit 4, else a power of two.
        x = double(v) / ((d.format & 0x10) != 0 ? 10.0 * f : double(1 << f));
        text = formatDecimals(x, f);
        number = text;
    }
    // The absolute value of a negative v, in the same number of decimals, for the prefixed styles
    // below.
    const std::string magnitude = f != 0 ? formatDecimals(-x, f) : std::to_string(-v);
    switch (d.displayType)
    {
    case 1: text += "%"; break;
    case 2: text += "dB"; break;
    case 3: text += "cent"; break;
    case 6: text += "Hz"; break;
    case 7: text += "kHz"; break;
    case 9: text += "msec"; break;
    case 10: text += "sec"; break;
    // Zero, negative and positive values each get their own word or letter prefix, and negatives
    // lose their sign, so -30 with no decimals shows as D 30.
    case 14: text = v == 0 ? "BLANC" : v < 0 ? "D " + magnitude : "W " + number; break;
    case 15:
    case 16: text = v == 0 ? "CENTER" : v < 0 ? "L " + magnitude : "R " + number; break;
    // Negative values also read as OFF here, unlike the built-in rule, which tests only for 0.
    case 17: text = v <= 0 ? "OFF" : "ON"; break;
    case 18:
        if (v >= 0)
            text = std::string(noteNames[(v / 8) % 12]) + " " + std::to_string(v > 1631 ? 16 : v / 96 - 1);
        break;
    default: break;
    }
}
} // namespace tessary_editor::quarro::fx::data
