/*
 * Turns each edit of the program being edited into one undoable action. Each public setter reads
 * the stored field from the current program of the edit copy and returns when it already holds the
 * wanted value; otherwise `record` copies the body, lets a lambda change the copy and hands old
 * and new bodies to the undo manager as one FXParameterEditAction. The helpers in the anonymous
 * namespace read and write slot and parameter bytes of a body. `setFXType` chooses a unit identity
 * and fills the slot's parameters from the device's own program, from defaults or with zeros.
 * `mapControllerToParameter` turns a 0-1023 controller position into a parameter value through the
 * parameter's curve; `setController` uses it to move every parameter assigned to that controller.
 */
#include "quarro/core/FXEditor.h"

#include "quarro/core/ApplicationHost.h"
#include "quarro/core/QuarroContainer.h"
#include "quarro/core/QuarroParameterMap.h"
#include "quarro/core/QuarroUndoActions.h"

#include <cmath>

namespace tessary_editor::quarro::fx::data
{
namespace
{
using quarro::data::Quarro_ProgramData;
using quarro::program::FXParameterEditAction;

constexpr int slotKind(int s)
{
    return s;
}
constexpr int wholeProgram = FXParameterEditAction::wholeProgramKind;

// The high byte holds `offset` plus `slotMainStride` times the slot, the low byte the parameter n;
// for example offset 8, slot 0, n 0 gives 0x0800.
uint16_t mainId(int offset, int s, int n = 0)
{
    return uint16_t(((offset + slotMainStride * s) << 8) + n);
}

uint16_t maskOf(const uint8_t* slotBytes, int offset)
{
    return get16(slotBytes + offset);
}

// The assign value of parameter n (1 pad X, 2 pad Y, 3 depth, 0 none).
int assignOf(const uint8_t* slotBytes, int n)
{
    // The masks are tested X, then Y, then depth, so a bit set in more than one mask reads as the
    // first one found; `setParameterAssign` keeps the bit in one mask at most.
    const uint16_t bit = uint16_t(1u << n);
    if (maskOf(slotBytes, slot::xAssignMask) & bit)
        return 1;
    if (maskOf(slotBytes, slot::yAssignMask) & bit)
        return 2;
    if (maskOf(slotBytes, slot::depthAssignMask) & bit)
        return 3;
    return 0;
}

// The low 7 bits of `curveAndPolarity` are the curve and bit 7 the polarity, so 0x83 gives curve 3
// with polarity on; the other option bits are kept. The assign bit is only ever added, never
// removed, so callers clear the masks first.
void applyDefault(uint8_t* slotBytes, int n, const Quarro_FXTypeDefault& d)
{
    uint8_t* entry = parameterEntry(slotBytes, n);
    put16(entry + param::value, uint16_t(d.value));
    put16(entry + param::min, uint16_t(d.min));
    put16(entry + param::max, uint16_t(d.max));
    entry[param::curve] = uint8_t(d.curveAndPolarity & 0x7F);
    entry[param::options] = uint8_t((entry[param::options] & ~param::polarity) | ((d.curveAndPolarity >> 7) & 1));
    static constexpr int masks[4] = {0, slot::xAssignMask, slot::yAssignMask, slot::depthAssignMask};
    if (d.assign >= 1 && d.assign <= 3)
        put16(slotBytes + masks[d.assign], uint16_t(maskOf(slotBytes, masks[d.assign]) | (1u << n)));
}

void clearAssignMasks(uint8_t* slotBytes)
{
    put16(slotBytes + slot::depthAssignMask, 0);
    put16(slotBytes + slot::xAssignMask, 0);
    put16(slotBytes + slot::yAssignMask, 0);
}

// Zeroes entries `from` up to the last; `from` 0 clears them all, and `from` at or past
// `parameterCount` clears none.
void clearParameters(uint8_t* slotBytes, int from)
{
    for (int n = from; n < parameterCount; ++n)
        std::memset(parameterEntry(slotBytes, n), 0, parameterEntrySize);
}

// Compares developer id, unit id and name but not the version, unlike `findLoadedUnitPosition`,
// which also matches the version.
bool sameUnit(const uint8_t* slotA, const uint8_t* slotB)
{
    return get32(slotA + slot::developerId) == get32(slotB + slot::developerId) &&
           get32(slotA + slot::unitId) == get32(slotB + slot::unitId) &&
           sameSlotName(slotA + slot::unitName, slotB + slot::unitName);
}

// Rounds half away from zero, as the device does.
float roundAway(float r)
{
    // Adding just under one half before truncating: 1.2 gives trunc(1.69999997) = 1, and -1.6
    // gives trunc(-2.09999997) = -2.
    return std::trunc(r + (r < 0 ? -0.49999997f : 0.49999997f));
}
} // namespace

FXEditor* FXEditor::getInstance()
{
    // Null while the host itself is still being created.
    auto* host = ApplicationHost::getInstance();
    return host != nullptr ? &host->fxEditor : nullptr;
}

ApplicationHost* FXEditor::getApplicationHost()
{
    return ApplicationHost::getInstance();
}

template <typename Change>
void FXEditor::record(int index, int kind, uint16_t parameterId, int64_t oldValue, int64_t newValue, int fromDevice,
                      Change&& change)
{
    // The old body is copied before the lambda runs, so the action holds the program both as it
    // was and as it becomes.
    const Body oldBody = currentEditProgram().body;
    auto& undo = getHostUndoManager();
    // A new transaction for each call means one undo reverts exactly one edit; chained edits such
    // as the clamp after a min change take a step each.
    undo.beginNewTransaction();
    Body newBody = oldBody;
    // The lambda changes only the local copy; `UndoManager::perform` runs the action and keeps it
    // for undo.
    change(newBody.data());
    undo.perform(new FXParameterEditAction(oldBody, newBody, kind, parameterId, oldValue, newValue, index,
                                           fromDevice != 0));
}

void FXEditor::renameCurrentProgram(const char* utf8Name, int index)
{
    record(index, wholeProgram, noParameter, 0, 0, 0,
           [utf8Name](uint8_t* body)
           {
               uint8_t* name = body + image::name;
               // Zeroing the whole field first pads a shorter name with zero bytes; a null name
               // leaves the field empty.
               std::memset(name, 0, image::nameSize);
               if (utf8Name == nullptr)
                   return;
               size_t length = std::strlen(utf8Name);
               if (length > size_t(image::nameSize))
               {
                   // Cut before a character that would not fit whole.
                   length = size_t(image::nameSize);
                   // Steps back while the byte at the cut is a UTF-8 continuation byte (10xxxxxx).
                   // If a two-byte character's second byte would land just past the field, the cut
                   // moves back one and drops the character whole.
                   while (length > 0 && (uint8_t(utf8Name[length]) & 0xC0) == 0x80)
                       --length;
               }
               std::memcpy(name, utf8Name, length);
           });
}

void FXEditor::setRouting(int routing, int index, int fromDevice)
{
    const int16_t stored = get16s(currentEditProgram().body.data() + image::routing);
    // The stored value is read signed and compared with the full int, so the routing is written as
    // its low 16 bits.
    if (stored == routing)
        return;
    record(index, wholeProgram, 0x0700, uint16_t(stored), routing & 0xFFFF, fromDevice,
           [routing](uint8_t* body) { put16(body + image::routing, uint32_t(routing)); });
}

void FXEditor::setFXType(int s, int choice, int index, int fromDevice)
{
    auto* host = ApplicationHost::getInstance();
    const int loaded = int(host->unitChoiceSlots.size());
    uint8_t identity[unitIdentitySize] = {};
    // The built-in choices come first, then one choice per loaded unit in `unitChoiceSlots` order,
    // then SILENT; any other choice is ignored.
    if (choice >= 0 && choice < builtInTypeCount)
    {
        put32(identity + slot::developerId, builtInDeveloperId);
        put32(identity + slot::unitId, uint32_t(choice));
        put32(identity + slot::version, 0x00000100);
        const char* name = getBuiltInFXType(choice).name;
        // A built-in name longer than `unitNameSize` is cut; the rest of the identity stays zero.
        std::memcpy(identity + slot::unitName, name, std::min(std::strlen(name), size_t(slot::unitNameSize)));
    }
    else if (choice >= builtInTypeCount && choice < builtInTypeCount + loaded)
    {
        const auto& unit = quarro::data::Container::getInstance()->userRecord(
            host->unitChoiceSlots[size_t(choice - builtInTypeCount)]);
        const uint8_t* h = unit.header.data();
        // Copies the 12 bytes starting at the header's developer id into the slot's identity in
        // one go.
        std::memcpy(identity + slot::developerId, h + header::developerId, 12);
        std::memcpy(identity + slot::unitName, h + header::name, slot::unitNameSize);
    }
    else if (choice == builtInTypeCount + loaded)
    {
        put32(identity + slot::developerId, builtInDeveloperId);
        put32(identity + slot::unitId, silentUnitId);
        put32(identity + slot::version, 0x00000100);
        std::memcpy(identity + slot::unitName, "SILENT", 6);
    }
    else
    {
        return;
    }

    const uint8_t* current = fxSlot(currentEditProgram().body.data(), s);
    // Choosing the type the slot already holds records nothing.
    if (std::memcmp(current, identity, unitIdentitySize) == 0)
        return;
    const uint32_t oldUnitId = get32(current + slot::unitId);
    const uint32_t newUnitId = get32(identity + slot::unitId);
    // The container's copy of the program, not the edit copy, supplies the device's own setting
    // for this slot.
    const auto& device = quarro::data::Container::getInstance()->program(index);
    bool switchOn = false;
    // The lambda runs inside `record` before it returns, so `switchOn` is already set when it is
    // tested below.
    record(index, wholeProgram, mainId(8, s), oldUnitId, newUnitId, fromDevice,
           [&](uint8_t* body)
           {
               uint8_t* p = fxSlot(body, s);
               std::memcpy(p, identity, unitIdentitySize);
               const uint8_t* stored = device.slotBytes(s);
               // A unit that matches the device's stored slot takes over its parameter entries;
               // otherwise it gets built-in defaults, a SILENT slot is cleared, and a loaded unit
               // gets its header defaults. A unit matching none of these keeps the old parameter
               // entries.
               if (sameUnit(stored, p))
               {
                   // The device's own setting of this type is taken over.
                   std::memcpy(p + slot::params, stored + slot::params, parameterCount * parameterEntrySize);
               }
               else if (get32(p + slot::developerId) == builtInDeveloperId && newUnitId < uint32_t(builtInTypeCount))
               {
                   applyFXTypeDefaults(body, s, int(newUnitId));
               }
               else if (get32(p + slot::developerId) == builtInDeveloperId && newUnitId == silentUnitId)
               {
                   clearAssignMasks(p);
                   clearParameters(p, 0);
               }
               else if (findLoadedUnitPosition(p) >= 0)
               {
                   applyUserUnitDefaults(body, s, p);
               }
               // A slot left switched off is switched on by `setFXOnOff` after the type change,
               // which records a second transaction, so undoing it takes two steps.
               switchOn = (p[slot::flags] & slot::fxOn) == 0;
           });
    if (switchOn)
        setFXOnOff(s, true, index, fromDevice);
}

void FXEditor::setSlotBit(int s, uint8_t bit, bool on, int mainOffset, int kind, int index, int fromDevice)
{
    // Toggles one bit of the slot's flags byte; `on` equal to the stored bit records nothing.
    const bool stored = (fxSlot(currentEditProgram().body.data(), s)[slot::flags] & bit) != 0;
    if (stored == on)
        return;
    record(index, kind, mainId(mainOffset, s), stored ? 1 : 0, on ? 1 : 0, fromDevice,
           [=](uint8_t* body)
           {
               uint8_t& flags = fxSlot(body, s)[slot::flags];
               flags = uint8_t(on ? (flags | bit) : (flags & ~bit));
           });
}

void FXEditor::setFXOnOff(int s, bool on, int index, int fromDevice)
{
    setSlotBit(s, slot::fxOn, on, 9, wholeProgram, index, fromDevice);
}

void FXEditor::setXYFreeze(int s, bool on, int index, int fromDevice)
{
    const uint8_t flags = fxSlot(currentEditProgram().body.data(), s)[slot::flags];
    const bool stored = (flags & slot::xyFreeze) != 0;
    if (stored == on)
        return;
    // Letting go of the XY freeze lets go of the depth freeze too.
    record(index, wholeProgram, mainId(10, s), stored ? 1 : 0, on ? 1 : 0, fromDevice,
           [=](uint8_t* body)
           {
               uint8_t& f = fxSlot(body, s)[slot::flags];
               // Turning XY freeze on sets only its own bit; turning it off clears the depth
               // freeze bit as well.
               f = uint8_t(on ? (f | slot::xyFreeze) : (f & ~(slot::xyFreeze | slot::depthFreeze)));
           });
}

void FXEditor::setDepthFreeze(int s, bool on, int index, int fromDevice)
{
    const uint8_t flags = fxSlot(currentEditProgram().body.data(), s)[slot::flags];
    const bool stored = (flags & slot::depthFreeze) != 0;
    if (stored == on)
        return;
    record(index, slotKind(s), mainId(10, s), stored ? 1 : 0, on ? 1 : 0, fromDevice,
           [=](uint8_t* body)
           {
               uint8_t& f = fxSlot(body, s)[slot::flags];
               // Turning depth freeze off clears the XY freeze bit too, the same bits
               // `setXYFreeze` clears, but the action is recorded with the slot as its kind.
               f = uint8_t(on ? (f | slot::depthFreeze) : (f & ~(slot::xyFreeze | slot::depthFreeze)));
           });
}

void FXEditor::setReleaseMode(int s, int mode, int index, int fromDevice)
{
    setSlotBit(s, slot::releaseMode, mode != 0, 11, wholeProgram, index, fromDevice);
}

void FXEditor::setInSelect(int s, int value, int index, int fromDevice)
{
    const uint8_t stored = fxSlot(currentEditProgram().body.data(), s)[slot::inSelect];
    // The stored byte is compared with the full int, but only the low byte of `value` is written.
    if (stored == value)
        return;
    record(index, wholeProgram, mainId(12, s), stored, value & 0xFFFF, fromDevice,
           [=](uint8_t* body) { fxSlot(body, s)[slot::inSelect] = uint8_t(value); });
}

void FXEditor::setSlot16(int s, int offset, int value, int mainOffset, int index, int fromDevice)
{
    // The old value is recorded as its unsigned 16 bits, so a stored -1 goes into the action as
    // 65535.
    const int16_t stored = get16s(fxSlot(currentEditProgram().body.data(), s) + offset);
    if (stored == value)
        return;
    record(index, wholeProgram, mainId(mainOffset, s), uint16_t(stored), value & 0xFFFF, fromDevice,
           [=](uint8_t* body) { put16(fxSlot(body, s) + offset, uint32_t(value)); });
}

void FXEditor::setReleaseTime(int s, int value, int index, int fromDevice)
{
    setSlot16(s, slot::releaseTime, value, 13, index, fromDevice);
}

void FXEditor::setOutGain(int s, int value, int index, int fromDevice)
{
    setSlot16(s, slot::outGain, value, 14, index, fromDevice);
}

void FXEditor::setController(int s, int offset, uint16_t maskOffset, int value, int mainOffset, int kind, int index,
                             int fromDevice)
{
    const int16_t stored = get16s(fxSlot(currentEditProgram().body.data(), s) + offset);
    if (stored == value)
        return;
    record(index, kind, mainId(mainOffset, s), uint16_t(stored), value & 0xFFFF, fromDevice,
           [=](uint8_t* body)
           {
               uint8_t* p = fxSlot(body, s);
               put16(p + offset, uint32_t(value));
               // Only the low 8 bits of the assign mask count, one per parameter 0-7.
               const uint16_t mask = get16(p + maskOffset) & 0xFF;
               for (int n = 0; n < parameterCount; ++n)
                   if (mask & (1u << n))
                       put16(parameterEntry(p, n) + param::value, uint16_t(mapControllerToParameter(p, n, value)));
           });
}

void FXEditor::setDepth(int s, int value, int index, int fromDevice)
{
    setController(s, slot::depth, slot::depthAssignMask, value, 18, wholeProgram, index, fromDevice);
}

void FXEditor::setPadX(int s, int value, int index, int fromDevice)
{
    setController(s, slot::padX, slot::xAssignMask, value, 19, wholeProgram, index, fromDevice);
}

void FXEditor::setPadY(int s, int value, int index, int fromDevice)
{
    setController(s, slot::padY, slot::yAssignMask, value, 20, slotKind(s), index, fromDevice);
}

void FXEditor::setParameterAssign(int s, int n, int assign, int index, int fromDevice)
{
    if (n < 0 || n >= parameterCount)
        return;
    const int stored = assignOf(fxSlot(currentEditProgram().body.data(), s), n);
    // Any assign outside 1-3 counts as none.
    const int wanted = assign >= 1 && assign <= 3 ? assign : 0;
    if (stored == wanted)
        return;
    record(index, slotKind(s), mainId(15, s, n), stored, wanted, fromDevice,
           [=](uint8_t* body)
           {
               uint8_t* p = fxSlot(body, s);
               static constexpr int masks[4] = {0, slot::xAssignMask, slot::yAssignMask, slot::depthAssignMask};
               for (int a = 1; a <= 3; ++a)
               {
                   uint16_t mask = get16(p + masks[a]);
                   // The bit is set in the wanted mask and cleared in the other two, so a
                   // parameter ends up with one controller or none.
                   mask = uint16_t(a == wanted ? (mask | (1u << n)) : (mask & ~(1u << n)));
                   put16(p + masks[a], mask);
               }
           });
}

// Gives true only when an action was recorded, which is how min and max edits know whether to
// clamp.
bool FXEditor::setParameter16(int s, int n, int field, int value, int mainOffset, int index, int fromDevice)
{
    if (n < 0 || n >= parameterCount)
        return false;
    const int16_t stored = get16s(parameterEntry(fxSlot(currentEditProgram().body.data(), s), n) + field);
    if (stored == value)
        return false;
    record(index, slotKind(s), mainId(mainOffset, s, n), uint16_t(stored), value & 0xFFFF, fromDevice,
           [=](uint8_t* body) { put16(parameterEntry(fxSlot(body, s), n) + field, uint32_t(value)); });
    return true;
}

void FXEditor::clampValueToRange(int s, int n, bool afterMin, int index)
{
    const uint8_t* entry = parameterEntry(fxSlot(currentEditProgram().body.data(), s), n);
    const int16_t value = get16s(entry + param::value);
    const int16_t min = get16s(entry + param::min);
    const int16_t max = get16s(entry + param::max);
    // The range runs from the smaller to the larger of min and max, so a reversed range still
    // holds values between them.
    if (value >= std::min(min, max) && value <= std::max(min, max))
        return;
    // The value snaps to the bound just edited: with value 50 and max 100, moving min to 60 sets
    // the value to 60. It is recorded as its own transaction with `fromDevice` 0.
    setParameterValue(s, n, afterMin ? min : max, index, 0);
}

void FXEditor::setParameterMin(int s, int n, int value, int index, int fromDevice)
{
    if (setParameter16(s, n, param::min, value, 21, index, fromDevice))
        clampValueToRange(s, n, true, index);
}

void FXEditor::setParameterMax(int s, int n, int value, int index, int fromDevice)
{
    if (setParameter16(s, n, param::max, value, 22, index, fromDevice))
        clampValueToRange(s, n, false, index);
}

void FXEditor::setParameterCurve(int s, int n, int curve, int index, int fromDevice)
{
    if (n < 0 || n >= parameterCount)
        return;
    const uint8_t stored = parameterEntry(fxSlot(currentEditProgram().body.data(), s), n)[param::curve];
    if (stored == curve)
        return;
    record(index, slotKind(s), mainId(23, s, n), stored, curve & 0xFFFF, fromDevice,
           [=](uint8_t* body) { parameterEntry(fxSlot(body, s), n)[param::curve] = uint8_t(curve); });
}

void FXEditor::setParameterPolarity(int s, int n, bool on, int index, int fromDevice)
{
    if (n < 0 || n >= parameterCount)
        return;
    const bool stored = (parameterEntry(fxSlot(currentEditProgram().body.data(), s), n)[param::options] &
                         param::polarity) != 0;
    if (stored == on)
        return;
    record(index, slotKind(s), mainId(24, s, n), stored ? 1 : 0, on ? 1 : 0, fromDevice,
           [=](uint8_t* body)
           {
               uint8_t& options = parameterEntry(fxSlot(body, s), n)[param::options];
               options = uint8_t(on ? (options | param::polarity) : (options & ~param::polarity));
           });
}

void FXEditor::setParameterValue(int s, int n, int value, int index, int fromDevice)
{
    setParameter16(s, n, param::value, value, 25, index, fromDevice);
}

void FXEditor::applyFXTypeDefaults(uint8_t* body, int s, int type)
{
    // Types outside the built-in range leave the slot as it is.
    if (type < 0 || type >= builtInTypeCount)
        return;
    uint8_t* p = fxSlot(body, s);
    clearAssignMasks(p);
    const int count = getBuiltInFXType(type).parameterCount;
    for (int n = 0; n < count; ++n)
        applyDefault(p, n, getBuiltInDefault(type, n));
    // For types 0-2 the entries past the type's parameter count are kept; for type 3 and up they
    // are zeroed.
    if (type >= 3)
        clearParameters(p, count);
}

void FXEditor::applyUserUnitDefaults(uint8_t* body, int s, const uint8_t* identity)
{
    const int position = findLoadedUnitPosition(identity);
    // A unit that is not loaded leaves the slot untouched.
    if (position < 0)
        return;
    auto* host = ApplicationHost::getInstance();
    const auto& unit = quarro::data::Container::getInstance()->userRecord(host->unitChoiceSlots[size_t(position)]);
    const uint8_t* h = unit.header.data();
    uint8_t* p = fxSlot(body, s);
    clearAssignMasks(p);
    // A header count above `parameterCount` is capped, and the defaults sit one entry size apart
    // from `header::defaults`.
    const int count = int(std::min<uint32_t>(get32(h + header::parameterCount), parameterCount));
    for (int n = 0; n < count; ++n)
        applyDefault(p, n, Quarro_FXTypeDefault::fromBytes(h + header::defaults + parameterEntrySize * n));
    clearParameters(p, count);
}

int FXEditor::findLoadedUnitPosition(const uint8_t* identity)
{
    auto* host = ApplicationHost::getInstance();
    const auto& list = host->unitChoiceSlots;
    // A list longer than the user slots counts as no loaded units.
    if (list.empty() || list.size() > size_t(userSlotCount))
        return -1;
    auto* container = quarro::data::Container::getInstance();
    for (size_t j = 0; j < list.size(); ++j)
    {
        const uint8_t* h = container->userRecord(list[j]).header.data();
        if (get32(h + header::developerId) == get32(identity + slot::developerId) &&
            get32(h + header::unitId) == get32(identity + slot::unitId) &&
            get32(h + header::version) == get32(identity + slot::version) &&
            sameSlotName(identity + slot::unitName, h + header::name))
            return int(j);
    }
    return -1;
}

int16_t FXEditor::mapControllerToParameter(const uint8_t* slotBytes, int n, int v)
{
    const uint8_t* entry = parameterEntry(slotBytes, n);
    const int16_t min = get16s(entry + param::min);
    const int16_t max = get16s(entry + param::max);
    const int curve = entry[param::curve];
    const bool polarity = (entry[param::options] & param::polarity) != 0;
    const float x = float(v);

    // Linear by default: 0.0009775171 is about 1/1023, so v 512 gives 0.5005.
    float h = v == 1023 ? 1.0f : x * 0.0009775171f;
    switch (curve)
    {
    case 0:
        // With polarity, 501-522 is a dead zone at the middle; v 250 gives 250/500*512/1024 =
        // 0.25.
        if (polarity)
            h = v <= 500   ? (x / 500.0f * 512.0f) / 1024.0f
                : v <= 522 ? 0.5f
                           : ((x - 523.0f) / 500.0f * 511.0f + 512.0f) / 1024.0f;
        break;
    case 1:
        if (!polarity)
            h = (3.0f * std::exp(0.0021469758f * x - 1.0986123f) - 1.0f) * 128.0f / 1023.0f;
        else if (v <= 512)
            h = ((3.0f * std::exp(-0.0042897584f * x + 1.0977439f) - 1.0f) * 128.0f / 1023.0f * -512.0f + 512.0f) /
                1023.0f;
        else
            h = ((3.0f * std::exp(0.0043065809f * (x - 513.0f) - 1.0986123f) - 1.0f) * 128.0f / 1023.0f * 511.0f +
                 512.0f) /
                1023.0f;
        break;
    case 2:
        if (!polarity)
            h = (7.9921875f - (3.0f * std::exp(-0.0021469758f * x + 1.0977439f) - 1.0f)) * 128.0f / 1023.0f;
        else if (v <= 512)
            h = ((0.0f - (3.0f * std::exp(0.0042897584f * x - 1.0986123f) - 1.0f)) / 7.9921875f * -4.0f) * 128.0f /
                1023.0f;
        else
            h = ((7.9921875f - (3.0f * std::exp(-0.0042897584f * (x - 512.0f) + 1.0977439f) - 1.0f)) / 7.9921875f *
                     3.9921875f +
                 4.0f) *
                128.0f / 1023.0f;
        break;
    case 3:
        // A step: without polarity 0 up to 512 and 1 above; with polarity three steps at 256 and
        // 768.
        if (!polarity)
            h = v <= 512 ? 0.0f : 1.0f;
        else
            h = v <= 256 ? 0.0f : v <= 768 ? 0.5f : 1.0f;
        break;
    case 4:
        // Without polarity it stays at 0 up to 512 and then rises twice as fast, reaching 1 only
        // through the top-of-range rule.
        if (!polarity)
            h = v <= 512 ? 0.0f : float(v - 512) * 2.0f / 1023.0f;
        else
            h = v <= 256 ? x / 512.0f : v <= 768 ? 0.5f : float(v - 768) / 510.0f + 0.5f;
        break;
    case 5:
        // Without polarity it reaches 1 at 512 and holds there.
        if (!polarity)
            h = v <= 511 ? x / 512.0f : 1.0f;
        else
            h = v <= 256 ? 0.0f : v <= 768 ? float(v - 256) / 512.0f : 1.0f;
        break;
    // Curves above 5 keep the linear mapping.
    default:
        break;
    }
    // The top of the controller is the top of the range, whatever the curve.
    if (v == 1023)
        h = 1.0f;
    // Written as a negated test so that a NaN also becomes 0.
    if (!(h > 0.0f))
        h = 0.0f;
    if (h > 1.0f)
        h = 1.0f;

    // The difference is cut to 16 signed bits, and a reversed range gives a negative span: min
    // 100, max 0 maps h 0 to 100 and h 1 to 0.
    const float span = float(int16_t(max - min));
    const float r = roundAway(span * h + float(min));
    const int lo = std::min(min, max);
    const int hi = std::max(min, max);
    // For min 0, max 100, curve 0 and v 512, r is the rounded 50.05, so the parameter becomes 50.
    return int16_t(std::clamp(int(r), lo, hi));
}
} // namespace tessary_editor::quarro::fx::data
