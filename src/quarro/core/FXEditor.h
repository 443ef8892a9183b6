#pragma once

#include "quarro/core/QuarroFXTypes.h"
#include "quarro/core/QuarroLayout.h"

#include <array>
#include <cstdint>
#include <string>

namespace tessary_editor::quarro
{
class ApplicationHost;
namespace data
{
class Quarro_ProgramData;
}
} // namespace tessary_editor::quarro

namespace tessary_editor::quarro::fx::data
{
// Controller positions received from the device between messages; 0xFFFF
// means not yet received.
struct ControllerCache
{
    static constexpr uint16_t none = 0xFFFF;

    std::array<uint16_t, fxSlotCount> padX{none, none, none, none};
    std::array<uint16_t, fxSlotCount> padY{none, none, none, none};
    uint16_t allSlotsX = none;
    uint16_t allSlotsY = none;
    uint16_t allSlotsDepth = none;
    std::array<uint16_t, fxSlotCount> depth{none, none, none, none};
    uint16_t allSlotsPadTouch = none; // id 83
    uint16_t freezeTarget = none;     // id 82
    std::array<uint16_t, fxSlotCount> slotPadTouch{0, 0, 0, 0}; // ids 86, 89, 92, 95
};

// Every change of the program being edited goes through one of these
// operations: each reads the current program of the edit copy, builds the
// changed body and records it as one FXParameterEditAction in a transaction
// of its own. An operation that would change nothing records nothing.
// Message thread only.
class FXEditor
{
public:
    FXEditor() = default;
    virtual ~FXEditor() = default;

    static FXEditor* getInstance();
    static ApplicationHost* getApplicationHost();

    // The edits. s is the FX slot 0-3, n the parameter 0-7, index the
    // program the action writes (callers pass the current program), and
    // fromDevice 1 for edits that came from the device.
    void renameCurrentProgram(const char* utf8Name, int index);
    void setRouting(int routing, int index, int fromDevice);
    void setFXType(int s, int choice, int index, int fromDevice);
    void setFXOnOff(int s, bool on, int index, int fromDevice);
    void setXYFreeze(int s, bool on, int index, int fromDevice);
    void setDepthFreeze(int s, bool on, int index, int fromDevice);
    void setReleaseMode(int s, int mode, int index, int fromDevice);
    void setInSelect(int s, int value, int index, int fromDevice);
    void setReleaseTime(int s, int value, int index, int fromDevice);
    void setOutGain(int s, int value, int index, int fromDevice);
    void setDepth(int s, int value, int index, int fromDevice);
    void setPadX(int s, int value, int index, int fromDevice);
    void setPadY(int s, int value, int index, int fromDevice);
    void setParameterAssign(int s, int n, int assign, int index, int fromDevice);
    void setParameterMin(int s, int n, int value, int index, int fromDevice);
    void setParameterMax(int s, int n, int value, int index, int fromDevice);
    void setParameterCurve(int s, int n, int curve, int index, int fromDevice);
    void setParameterPolarity(int s, int n, bool on, int index, int fromDevice);
    void setParameterValue(int s, int n, int value, int index, int fromDevice);

    // Fill slot s of a body with a built-in type's defaults or a loaded unit's.
    static void applyFXTypeDefaults(uint8_t* body, int s, int type);
    static void applyUserUnitDefaults(uint8_t* body, int s, const uint8_t* identity);

    // The value a controller position v (0-1023) gives parameter n of a slot.
    static int16_t mapControllerToParameter(const uint8_t* slotBytes, int n, int v);

    // Position of a unit (32-byte identity) among the loaded units, -1 for none.
    static int findLoadedUnitPosition(const uint8_t* identity);

    // Parameter map services.
    bool resolveParameterId(int id, Quarro_ParamDescriptor& out) const;
    uint16_t getParameterValue(int id);
    static int getSlotField(const quarro::data::Quarro_ProgramData& record, int n, int mainId);
    int scaleToParameterRange(int id, int v) const;
    uint16_t getEffectivePadValue(int id, uint16_t v);
    // The position the device's controller stands at for a parameter.
    uint16_t getControllerPosition(int id) { return getEffectivePadValue(id, getParameterValue(id)); }
    bool applyParameterFromMidi(int id, int value, int index);
    static void formatParameterValue(int n, int v, std::string& text, const uint8_t* identity);

    ControllerCache cache;

private:
    using Body = std::array<uint8_t, programBodySize>;
    template <typename Change>
    void record(int index, int kind, uint16_t parameterId, int64_t oldValue, int64_t newValue, int fromDevice,
                Change&& change);
    void setSlotBit(int s, uint8_t bit, bool on, int mainOffset, int kind, int index, int fromDevice);
    void setSlot16(int s, int offset, int value, int mainOffset, int index, int fromDevice);
    void setController(int s, int offset, uint16_t maskOffset, int value, int mainOffset, int kind, int index,
                       int fromDevice);
    bool setParameter16(int s, int n, int field, int value, int mainOffset, int index, int fromDevice);
    void clampValueToRange(int s, int n, bool afterMin, int index);
};
} // namespace tessary_editor::quarro::fx::data
