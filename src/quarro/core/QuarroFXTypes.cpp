#include "quarro/core/QuarroFXTypes.h"

#include "quarro/core/QuarroLayout.h"

#include <algorithm>
#include <cstring>

namespace tessary_editor::quarro
{
namespace
{
// name, parameter count, then per parameter: name, assign, curve, polarity, min, max, value.
const BuiltInFXType builtInTypes[builtInTypeCount] = {
    {"LPF", 8, {{"CUTOFF", 1, 0, 0, 0, 1023, 0}, {"RESONANCE", 2, 2, 0, 0, 800, 0}, {"LFO RATE", 0, 0, 0, 0, 1023, 512}, {"LFO SYNC", 0, 0, 0, 0, 3, 3}, {"LFO DEPTH", 0, 0, 0, 0, 1023, 0}, {"LFO WAVE", 0, 0, 0, 0, 5, 4}, {"POLES", 0, 0, 0, 0, 1, 0}, {"DRY/WET", 3, 0, 0, 0, 1023, 1023}}},
    {"BPF", 8, {{"CUTOFF", 1, 0, 0, 0, 1023, 0}, {"RESONANCE", 2, 0, 0, 0, 840, 0}, {"LFO RATE", 0, 0, 0, 0, 1023, 512}, {"LFO SYNC", 0, 0, 0, 0, 3, 3}, {"LFO DEPTH", 0, 0, 0, 0, 1023, 0}, {"LFO WAVE", 0, 0, 0, 0, 5, 4}, {"POLES", 0, 0, 0, 0, 1, 0}, {"DRY/WET", 3, 0, 0, 0, 1023, 1023}}},
    {"HPF", 8, {{"CUTOFF", 1, 0, 0, 0, 1023, 0}, {"RESONANCE", 2, 2, 0, 0, 840, 0}, {"LFO RATE", 0, 0, 0, 0, 1023, 512}, {"LFO SYNC", 0, 0, 0, 0, 3, 3}, {"LFO DEPTH", 0, 0, 0, 0, 1023, 0}, {"LFO WAVE", 0, 0, 0, 0, 5, 4}, {"POLES", 0, 0, 0, 0, 1, 0}, {"DRY/WET", 3, 0, 0, 0, 1023, 1023}}},
    {"EQ3", 6, {{"LOW", 2, 0, 0, 512, 0, 0}, {"MID", 2, 0, 0, 512, 1023, 0}, {"HIGH", 2, 0, 0, 512, 0, 0}, {"LOW/MID XOVER", 1, 0, 0, 0, 1023, 0}, {"MID/HIGH XOVER", 1, 0, 0, 0, 1023, 0}, {"SCALE", 3, 0, 0, 0, 512, 512}}},
    {"ISOLATOR", 6, {{"BAND", 1, 0, 0, 0, 2, 0}, {"MODE", 0, 0, 0, 0, 1, 0}, {"OUTPUT", 2, 0, 0, 512, 1023, 512}, {"LOW/MID XOVER", 0, 0, 0, 0, 1023, 512}, {"MID/HIGH XOVER", 0, 0, 0, 0, 1023, 512}, {"DRY/WET", 3, 0, 0, 0, 1023, 1023}}},
    {"CHORUS", 5, {{"RATE", 1, 1, 0, 0, 900, 0}, {"DEPTH", 2, 0, 0, 0, 1023, 0}, {"DELAY", 0, 0, 0, 0, 1023, 0}, {"STEREO", 0, 0, 0, 0, 1023, 1023}, {"DRY/WET", 3, 0, 0, 0, 512, 512}}},
    {"ENSEMBLE", 3, {{"RATE", 1, 0, 0, 0, 1023, 0}, {"DEPTH", 2, 0, 0, 0, 1023, 0}, {"DRY/WET", 3, 0, 0, 0, 512, 512}}},
    {"FLANGER", 7, {{"RATE", 1, 1, 0, 0, 900, 256}, {"DEPTH", 2, 0, 0, 0, 1023, 512}, {"DELAY", 0, 0, 0, 0, 1023, 0}, {"FEEDBACK", 2, 2, 0, 512, 900, 512}, {"POLARITY", 0, 0, 0, 0, 1, 0}, {"STEREO", 0, 0, 0, 0, 1023, 0}, {"DRY/WET", 3, 0, 0, 0, 768, 768}}},
    {"PHASER", 6, {{"RATE", 1, 1, 0, 0, 900, 0}, {"DEPTH", 2, 2, 0, 0, 1023, 0}, {"FEEDBACK", 2, 2, 0, 512, 960, 512}, {"POLARITY", 0, 0, 0, 0, 1, 0}, {"STEREO", 0, 0, 0, 0, 1023, 1023}, {"DRY/WET", 3, 0, 0, 0, 1023, 1023}}},
    {"TREMOLO", 5, {{"RATE", 1, 1, 0, 420, 1023, 420}, {"SYNC", 0, 0, 0, 0, 3, 3}, {"WAVE", 0, 0, 0, 0, 7, 0}, {"SHAPE", 0, 0, 0, 0, 1023, 512}, {"DRY/WET", 3, 0, 0, 0, 1023, 1023}}},
    {"AUTO PAN", 5, {{"RATE", 1, 1, 0, 420, 1023, 420}, {"SYNC", 0, 0, 0, 0, 3, 3}, {"WAVE", 0, 0, 0, 0, 7, 0}, {"SHAPE", 0, 0, 0, 0, 1023, 512}, {"DRY/WET", 3, 0, 0, 0, 1023, 1023}}},
    {"DELAY", 7, {{"TIME", 1, 0, 0, 600, 200, 600}, {"SYNC", 0, 0, 0, 0, 3, 2}, {"INPUT", 2, 2, 0, 0, 1023, 0}, {"FEEDBACK", 2, 2, 0, 0, 800, 0}, {"HIGH DAMP", 0, 0, 0, 0, 1023, 0}, {"SPREAD", 0, 0, 0, 0, 1023, 128}, {"DRY/WET", 3, 0, 0, 0, 512, 512}}},
    {"PING PONG DELAY", 7, {{"TIME", 1, 0, 0, 600, 200, 600}, {"SYNC", 0, 0, 0, 0, 3, 2}, {"INPUT", 2, 2, 0, 0, 1023, 0}, {"FEEDBACK", 2, 2, 0, 0, 800, 0}, {"HIGH DAMP", 0, 0, 0, 0, 1023, 0}, {"SPREAD", 0, 0, 0, 0, 1023, 0}, {"DRY/WET", 3, 0, 0, 0, 512, 512}}},
    {"HIGH PASS DELAY", 7, {{"TIME", 1, 0, 0, 600, 200, 600}, {"SYNC", 0, 0, 0, 0, 3, 2}, {"INPUT", 2, 2, 0, 0, 1023, 0}, {"FEEDBACK", 2, 2, 0, 512, 960, 512}, {"CUTOFF", 0, 0, 0, 0, 1023, 512}, {"SPREAD", 0, 0, 0, 0, 1023, 128}, {"DRY/WET", 3, 0, 0, 0, 512, 512}}},
    {"TAPE ECHO", 7, {{"TIME", 1, 0, 0, 600, 200, 600}, {"SYNC", 0, 0, 0, 0, 3, 2}, {"INPUT", 2, 2, 0, 0, 1023, 0}, {"FEEDBACK", 2, 2, 0, 512, 900, 512}, {"MOD DEPTH", 0, 0, 0, 0, 1023, 512}, {"HIGH DAMP", 0, 0, 0, 0, 1023, 512}, {"DRY/WET", 3, 0, 0, 0, 512, 512}}},
    {"HALL REVERB", 4, {{"TIME", 1, 0, 0, 0, 1023, 0}, {"DEPTH", 2, 0, 0, 0, 1023, 0}, {"TONE", 0, 0, 0, 0, 1023, 1023}, {"DRY/WET", 3, 0, 0, 0, 512, 512}}},
    {"ROOM REVERB", 4, {{"TIME", 1, 0, 0, 0, 1023, 0}, {"DEPTH", 2, 0, 0, 0, 1023, 0}, {"TONE", 0, 0, 0, 0, 1023, 1023}, {"DRY/WET", 3, 0, 0, 0, 512, 512}}},
    {"SPACE REVERB", 4, {{"TIME", 1, 0, 0, 0, 1023, 0}, {"DEPTH", 2, 0, 0, 0, 1023, 0}, {"TONE", 0, 0, 0, 0, 1023, 1023}, {"DRY/WET", 3, 0, 0, 0, 512, 512}}},
    {"RISER REVERB", 4, {{"TIME", 1, 0, 0, 0, 1023, 0}, {"DEPTH", 2, 0, 0, 0, 1023, 0}, {"TONE", 0, 0, 0, 0, 1023, 1023}, {"DRY/WET", 3, 0, 0, 0, 512, 512}}},
    {"SUBMARINE REVERB", 4, {{"TIME", 1, 0, 0, 0, 1023, 0}, {"DEPTH", 2, 0, 0, 0, 1023, 0}, {"TONE", 0, 0, 0, 0, 1023, 1023}, {"DRY/WET", 3, 0, 0, 0, 512, 512}}},
    {"LOOPER", 4, {{"NOTE", 1, 0, 0, 5, 0, 0}, {"FORWARD/BACKWARD", 2, 3, 0, 1023, 0, 0}, {"SPEED", 0, 0, 0, 0, 2, 1}, {"DRY/WET", 3, 0, 0, 0, 1023, 1023}}},
    {"GRAIN SHIFTER", 3, {{"GRAIN", 2, 0, 0, 1023, 0, 0}, {"CYCLE", 1, 0, 0, 3, 8, 3}, {"DRY/WET", 3, 0, 0, 0, 1023, 1023}}},
    {"VINYL BREAK", 3, {{"SPEED", 1, 0, 0, 0, 1023, 0}, {"SCRATCH", 2, 0, 0, 0, 1023, 0}, {"DRY/WET", 3, 0, 0, 0, 1023, 1023}}},
    {"PITCH SHIFTER", 4, {{"SHIFT", 1, 0, 1, 256, 768, 256}, {"MODE", 0, 0, 0, 0, 1, 0}, {"FORMANT", 0, 0, 0, 0, 1023, 128}, {"DRYWET", 3, 0, 0, 0, 1023, 1023}}},
    {"RING MODULATOR", 3, {{"FREQUENCY", 1, 0, 0, 384, 832, 384}, {"TONE", 0, 0, 0, 0, 1023, 512}, {"DRY/WET", 3, 0, 0, 0, 1023, 1023}}},
    {"DECIMATOR", 4, {{"SAMPLE", 1, 0, 0, 832, 384, 768}, {"BIT", 2, 0, 0, 16, 4, 12}, {"TONE", 0, 0, 0, 0, 1023, 1023}, {"DRY/WET", 3, 0, 0, 0, 1023, 1023}}},
    {"SOFT CLIP", 4, {{"GAIN", 2, 0, 0, 0, 1023, 0}, {"TONE", 1, 0, 0, 0, 1023, 768}, {"DRY/WET", 3, 0, 0, 0, 1023, 1023}, {"OUTPUT", 2, 0, 0, 1023, 928, 1023}}},
    {"HARD CLIP", 4, {{"GAIN", 2, 0, 0, 0, 1023, 0}, {"TONE", 1, 0, 0, 0, 1023, 768}, {"DRY/WET", 3, 0, 0, 0, 1023, 1023}, {"OUTPUT", 2, 0, 0, 1023, 928, 1023}}},
    {"SINE FOLD", 4, {{"GAIN", 2, 0, 0, 0, 1023, 0}, {"TONE", 1, 0, 0, 0, 1023, 768}, {"DRY/WET", 3, 0, 0, 0, 1023, 1023}, {"OUTPUT", 2, 0, 0, 1023, 928, 1023}}},
    {"FUZZ", 3, {{"TONE", 1, 0, 0, 0, 1023, 0}, {"DEPTH", 3, 0, 0, 0, 1023, 1023}, {"GAIN", 2, 0, 0, 0, 1023, 512}}},
    {"COMPRESSOR", 7, {{"THRESHOLD", 1, 0, 0, 0, 1023, 512}, {"RATIO", 0, 0, 0, 0, 1023, 210}, {"ATTACK", 2, 0, 0, 0, 640, 0}, {"RELEASE", 0, 0, 0, 0, 1023, 512}, {"OUTPUT", 0, 0, 0, 0, 1023, 1023}, {"MAKE-UP GAIN", 0, 0, 0, 0, 1, 1}, {"DRY/WET", 3, 0, 0, 0, 1023, 1023}}},
    {"LIMITER", 4, {{"GAIN", 2, 0, 0, 0, 1023, 0}, {"KNEE", 0, 0, 0, 0, 1023, 0}, {"CEILING", 2, 2, 0, 1023, 384, 768}, {"DRY/WET", 3, 0, 0, 0, 1023, 1023}}},
    {"OSC SUSTAIN", 5, {{"PITCH", 1, 0, 0, 192, 768, 192}, {"WAVE", 2, 0, 0, 1023, 0, 0}, {"RELEASE", 0, 0, 0, 0, 1023, 20}, {"NOISE MIX", 0, 0, 0, 0, 1023, 0}, {"DRY/WET", 3, 0, 0, 0, 512, 512}}},
    {"OSC DROP", 5, {{"PITCH", 1, 0, 0, 192, 768, 192}, {"WAVE", 0, 0, 0, 0, 1023, 256}, {"RELEASE", 2, 2, 0, 512, 1023, 512}, {"DROP", 2, 0, 0, 0, 1023, 0}, {"DRY/WET", 3, 0, 0, 0, 512, 512}}},
    {"OSC WOBBLE", 6, {{"PITCH", 1, 0, 0, 192, 768, 192}, {"WAVE", 0, 0, 0, 0, 1023, 0}, {"LFO RATE", 1, 2, 0, 0, 1023, 0}, {"LFO DEPTH", 2, 0, 0, 0, 1023, 0}, {"LFO WAVE", 0, 0, 0, 0, 4, 0}, {"DRY/WET", 3, 0, 0, 0, 512, 512}}},
};

// Every built-in descriptor is 0..1023, display type 0, format 0, but these.
struct DescriptorException
{
    int type;
    int parameter;
    uint8_t displayType;
    int16_t min;
    int16_t max;
    uint8_t format;
};

const DescriptorException descriptorExceptions[] = {
    {0, 3, 12, 0, 3, 0},  {0, 5, 12, 0, 5, 0},  {0, 6, 12, 0, 1, 0},   // LPF: LFO SYNC, LFO WAVE, POLES
    {1, 3, 12, 0, 3, 0},  {1, 5, 12, 0, 5, 0},  {1, 6, 12, 0, 1, 0},   // BPF
    {2, 3, 12, 0, 3, 0},  {2, 5, 12, 0, 5, 0},  {2, 6, 12, 0, 1, 0},   // HPF
    {4, 0, 12, 0, 2, 0},  {4, 1, 12, 0, 1, 0},                         // ISOLATOR: BAND, MODE
    {7, 4, 12, 0, 1, 0},                                               // FLANGER: POLARITY
    {8, 3, 12, 0, 1, 0},                                               // PHASER: POLARITY
    {9, 1, 12, 0, 3, 0},  {9, 2, 12, 0, 7, 0},                         // TREMOLO: SYNC, WAVE
    {10, 1, 12, 0, 3, 0}, {10, 2, 12, 0, 7, 0},                        // AUTO PAN
    {11, 1, 12, 0, 3, 0},                                              // DELAY: SYNC
    {12, 1, 12, 0, 3, 0},                                              // PING PONG DELAY
    {13, 1, 12, 0, 3, 0},                                              // HIGH PASS DELAY
    {14, 1, 12, 0, 3, 0},                                              // TAPE ECHO
    {20, 0, 12, 0, 8, 0}, {20, 2, 12, 0, 2, 0},                        // LOOPER: NOTE, SPEED
    {21, 1, 12, 0, 8, 0},                                              // GRAIN SHIFTER: CYCLE
    {23, 1, 12, 0, 1, 0},                                              // PITCH SHIFTER: MODE
    {34, 4, 12, 0, 4, 0},                                              // OSC WOBBLE: LFO WAVE
    {30, 5, 17, 0, 1, 0},                                              // COMPRESSOR: MAKE-UP GAIN
    {32, 0, 18, 0, 1023, 3}, {33, 0, 18, 0, 1023, 3}, {34, 0, 18, 0, 1023, 3}, // OSC PITCH
    {31, 3, 14, 0, 1023, 0},                                           // LIMITER: DRY/WET
    {25, 1, 0, 4, 16, 0},                                              // DECIMATOR: BIT
};

// How a value picks a text of a list.
enum class ListRule
{
    clampedLowByte, // the value's low 8 bits, at most the last entry
    firstUpToZero,  // 0 or less the first text, else the second
    exact,          // only values that have a text
    lastForOthers,  // values that have a text, any other the last one
};

struct ValueList
{
    ListRule rule;
    int count;
    const char* texts[9];
};

const ValueList lfoSync{ListRule::clampedLowByte, 4, {"OFF", "ON", "ON-DOT", "ON-TRI"}};
const ValueList lfoWave{ListRule::clampedLowByte, 6, {"TRI", "SQUARE", "SAWUP", "SAWDWN", "SINE", "SHLD"}};
const ValueList poles{ListRule::firstUpToZero, 2, {"2POLES", "4POLES"}};
const ValueList band{ListRule::clampedLowByte, 3, {"LOW", "MID", "HIGH"}};
const ValueList isolatorMode{ListRule::firstUpToZero, 2, {"ISOLATE", "CUT"}};
const ValueList polarity{ListRule::firstUpToZero, 2, {"POSITIVE", "NEGATIVE"}};
const ValueList tremoloWave{ListRule::clampedLowByte,
                            8,
                            {"TRI", "SQUARE", "SAWDWN", "SAWUP", "SINE", "SH LEV", "SH TIM", "RANDOM"}};
const ValueList looperNote{ListRule::exact, 9, {"1 64", "1 32", "1 16", "1 8", "1 4", "1 2", "1 1", "2 1", "4 1"}};
const ValueList looperSpeed{ListRule::lastForOthers, 3, {"HALF", "NORMAL", "DOUBLE"}};
const ValueList grainCycle{ListRule::exact, 9, {"4 1", "2 1", "1 1", "1 2", "1 4", "1 8", "1 16", "1 32", "1 64"}};
const ValueList pitchMode{ListRule::exact, 2, {"CENTS", "NOTES"}};
const ValueList wobbleWave{ListRule::exact, 5, {"TRI", "SQUARE", "SAW DOWN", "SAW UP", "SINE"}};

struct ListAssignment
{
    int type;
    int parameter;
    const ValueList* list;
};

const ListAssignment listAssignments[] = {
    {0, 3, &lfoSync},     {0, 5, &lfoWave},      {0, 6, &poles},        // LPF
    {1, 3, &lfoSync},     {1, 5, &lfoWave},      {1, 6, &poles},        // BPF
    {2, 3, &lfoSync},     {2, 5, &lfoWave},      {2, 6, &poles},        // HPF
    {4, 0, &band},        {4, 1, &isolatorMode},                        // ISOLATOR
    {7, 4, &polarity},    {8, 3, &polarity},                            // FLANGER, PHASER
    {9, 1, &lfoSync},     {9, 2, &tremoloWave},                         // TREMOLO
    {10, 1, &lfoSync},    {10, 2, &tremoloWave},                        // AUTO PAN
    {11, 1, &lfoSync},    {12, 1, &lfoSync},     {13, 1, &lfoSync},     {14, 1, &lfoSync}, // delays
    {20, 0, &looperNote}, {20, 2, &looperSpeed},                        // LOOPER
    {21, 1, &grainCycle},                                               // GRAIN SHIFTER
    {23, 1, &pitchMode},                                                // PITCH SHIFTER
    {34, 4, &wobbleWave},                                               // OSC WOBBLE
};

int listIndex(const ValueList& list, int value)
{
    switch (list.rule)
    {
    case ListRule::clampedLowByte:
        return std::min(value & 0xFF, list.count - 1);
    case ListRule::firstUpToZero:
        return value <= 0 ? 0 : 1;
    case ListRule::exact:
        return value >= 0 && value < list.count ? value : -1;
    case ListRule::lastForOthers:
        return value >= 0 && value < list.count ? value : list.count - 1;
    }
    return -1;
}
} // namespace

Quarro_ParamDescriptor Quarro_ParamDescriptor::fromBytes(const uint8_t* bytes)
{
    Quarro_ParamDescriptor d;
    d.min = get16s(bytes + descriptor::min);
    d.max = get16s(bytes + descriptor::max);
    d.center = get16s(bytes + descriptor::center);
    d.fourth = get16s(bytes + descriptor::init);
    d.displayType = bytes[descriptor::type];
    d.format = bytes[descriptor::format];
    std::memcpy(d.name, bytes + descriptor::name, sizeof(d.name) - 1);
    d.name[sizeof(d.name) - 1] = 0;
    return d;
}

Quarro_FXTypeDefault Quarro_FXTypeDefault::fromBytes(const uint8_t* bytes)
{
    Quarro_FXTypeDefault d;
    d.assign = bytes[0];
    d.curveAndPolarity = bytes[1];
    d.min = get16s(bytes + 2);
    d.max = get16s(bytes + 4);
    d.value = get16s(bytes + 6);
    return d;
}

const BuiltInFXType& getBuiltInFXType(int type)
{
    return builtInTypes[std::clamp(type, 0, builtInTypeCount - 1)];
}

Quarro_FXTypeDefault getBuiltInDefault(int type, int n)
{
    const auto& p = getBuiltInFXType(type).parameters[std::clamp(n, 0, parameterCount - 1)];
    Quarro_FXTypeDefault d;
    d.assign = p.assign;
    d.curveAndPolarity = uint8_t((p.curve & 0x7F) | (p.polarity ? 0x80 : 0));
    d.min = p.min;
    d.max = p.max;
    d.value = p.value;
    return d;
}

Quarro_ParamDescriptor getBuiltInDescriptor(int type, int n)
{
    Quarro_ParamDescriptor d;
    d.max = 1023;
    const auto& p = getBuiltInFXType(type).parameters[std::clamp(n, 0, parameterCount - 1)];
    if (p.name != nullptr)
        std::strncpy(d.name, p.name, sizeof(d.name) - 1);
    for (const auto& e : descriptorExceptions)
    {
        if (e.type == type && e.parameter == n)
        {
            d.displayType = e.displayType;
            d.min = e.min;
            d.max = e.max;
            d.format = e.format;
        }
    }
    return d;
}

bool getBuiltInListText(int type, int n, int value, std::string& text)
{
    for (const auto& a : listAssignments)
    {
        if (a.type != type || a.parameter != n)
            continue;
        const int index = listIndex(*a.list, value);
        if (index < 0)
            return false;
        text = a.list->texts[index];
        return true;
    }
    return false;
}
} // namespace tessary_editor::quarro
