/*
 * Holds fixed tables for the 35 built-in effect types and turns them, or raw unit-header bytes,
 * into the descriptor and default structs the editor shows. builtInTypes gives each type's name,
 * parameter count and per-parameter defaults. typeDescriptors maps the same type number to rows of
 * names, ranges and display types. listAssignments ties chosen (type, parameter) pairs to a text
 * list. All three tables use one type numbering, so reordering one without the others mismatches
 * names, defaults and texts; the fromBytes readers decode the same structs from little-endian
 * bytes at the offsets in QuarroLayout.h.
 */
#include "quarro/core/QuarroFXTypes.h"

#include "quarro/core/QuarroLayout.h"

#include <algorithm>
#include <cstring>

namespace tessary_editor::quarro
{
namespace
{
// name, parameter count, then the defaults of each parameter: assign, curve, polarity, min, max, value.
const BuiltInFXType builtInTypes[builtInTypeCount] = {
    {"LPF", 8, {{1, 0, 0, 0, 1023, 0}, {2, 2, 0, 0, 800, 0}, {0, 0, 0, 0, 1023, 512}, {0, 0, 0, 0, 3, 3}, {0, 0, 0, 0, 1023, 0}, {0, 0, 0, 0, 5, 4}, {0, 0, 0, 0, 1, 0}, {3, 0, 0, 0, 1023, 1023}}},
    {"BPF", 8, {{1, 0, 0, 0, 1023, 0}, {2, 0, 0, 0, 840, 0}, {0, 0, 0, 0, 1023, 512}, {0, 0, 0, 0, 3, 3}, {0, 0, 0, 0, 1023, 0}, {0, 0, 0, 0, 5, 4}, {0, 0, 0, 0, 1, 0}, {3, 0, 0, 0, 1023, 1023}}},
    {"HPF", 8, {{1, 0, 0, 0, 1023, 0}, {2, 2, 0, 0, 840, 0}, {0, 0, 0, 0, 1023, 512}, {0, 0, 0, 0, 3, 3}, {0, 0, 0, 0, 1023, 0}, {0, 0, 0, 0, 5, 4}, {0, 0, 0, 0, 1, 0}, {3, 0, 0, 0, 1023, 1023}}},
    {"EQ3", 6, {{2, 0, 0, 512, 0, 0}, {2, 0, 0, 512, 1023, 0}, {2, 0, 0, 512, 0, 0}, {1, 0, 0, 0, 1023, 0}, {1, 0, 0, 0, 1023, 0}, {3, 0, 0, 0, 512, 512}}},
    {"ISOLATOR", 6, {{1, 0, 0, 0, 2, 0}, {0, 0, 0, 0, 1, 0}, {2, 0, 0, 512, 1023, 512}, {0, 0, 0, 0, 1023, 512}, {0, 0, 0, 0, 1023, 512}, {3, 0, 0, 0, 1023, 1023}}},
    {"CHORUS", 5, {{1, 1, 0, 0, 900, 0}, {2, 0, 0, 0, 1023, 0}, {0, 0, 0, 0, 1023, 0}, {0, 0, 0, 0, 1023, 1023}, {3, 0, 0, 0, 512, 512}}},
    {"ENSEMBLE", 3, {{1, 0, 0, 0, 1023, 0}, {2, 0, 0, 0, 1023, 0}, {3, 0, 0, 0, 512, 512}}},
    {"FLANGER", 7, {{1, 1, 0, 0, 900, 256}, {2, 0, 0, 0, 1023, 512}, {0, 0, 0, 0, 1023, 0}, {2, 2, 0, 512, 900, 512}, {0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 1023, 0}, {3, 0, 0, 0, 768, 768}}},
    {"PHASER", 6, {{1, 1, 0, 0, 900, 0}, {2, 2, 0, 0, 1023, 0}, {2, 2, 0, 512, 960, 512}, {0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 1023, 1023}, {3, 0, 0, 0, 1023, 1023}}},
    {"TREMOLO", 5, {{1, 1, 0, 420, 1023, 420}, {0, 0, 0, 0, 3, 3}, {0, 0, 0, 0, 7, 0}, {0, 0, 0, 0, 1023, 512}, {3, 0, 0, 0, 1023, 1023}}},
    {"AUTO PAN", 5, {{1, 1, 0, 420, 1023, 420}, {0, 0, 0, 0, 3, 3}, {0, 0, 0, 0, 7, 0}, {0, 0, 0, 0, 1023, 512}, {3, 0, 0, 0, 1023, 1023}}},
    {"DELAY", 7, {{1, 0, 0, 600, 200, 600}, {0, 0, 0, 0, 3, 2}, {2, 2, 0, 0, 1023, 0}, {2, 2, 0, 0, 800, 0}, {0, 0, 0, 0, 1023, 0}, {0, 0, 0, 0, 1023, 128}, {3, 0, 0, 0, 512, 512}}},
    {"PING PONG DELAY", 7, {{1, 0, 0, 600, 200, 600}, {0, 0, 0, 0, 3, 2}, {2, 2, 0, 0, 1023, 0}, {2, 2, 0, 0, 800, 0}, {0, 0, 0, 0, 1023, 0}, {0, 0, 0, 0, 1023, 0}, {3, 0, 0, 0, 512, 512}}},
    {"HIGH PASS DELAY", 7, {{1, 0, 0, 600, 200, 600}, {0, 0, 0, 0, 3, 2}, {2, 2, 0, 0, 1023, 0}, {2, 2, 0, 512, 960, 512}, {0, 0, 0, 0, 1023, 512}, {0, 0, 0, 0, 1023, 128}, {3, 0, 0, 0, 512, 512}}},
    {"TAPE ECHO", 7, {{1, 0, 0, 600, 200, 600}, {0, 0, 0, 0, 3, 2}, {2, 2, 0, 0, 1023, 0}, {2, 2, 0, 512, 900, 512}, {0, 0, 0, 0, 1023, 512}, {0, 0, 0, 0, 1023, 512}, {3, 0, 0, 0, 512, 512}}},
    {"HALL REVERB", 4, {{1, 0, 0, 0, 1023, 0}, {2, 0, 0, 0, 1023, 0}, {0, 0, 0, 0, 1023, 1023}, {3, 0, 0, 0, 512, 512}}},
    {"ROOM REVERB", 4, {{1, 0, 0, 0, 1023, 0}, {2, 0, 0, 0, 1023, 0}, {0, 0, 0, 0, 1023, 1023}, {3, 0, 0, 0, 512, 512}}},
    {"SPACE REVERB", 4, {{1, 0, 0, 0, 1023, 0}, {2, 0, 0, 0, 1023, 0}, {0, 0, 0, 0, 1023, 1023}, {3, 0, 0, 0, 512, 512}}},
    {"RISER REVERB", 4, {{1, 0, 0, 0, 1023, 0}, {2, 0, 0, 0, 1023, 0}, {0, 0, 0, 0, 1023, 1023}, {3, 0, 0, 0, 512, 512}}},
    {"SUBMARINE REVERB", 4, {{1, 0, 0, 0, 1023, 0}, {2, 0, 0, 0, 1023, 0}, {0, 0, 0, 0, 1023, 1023}, {3, 0, 0, 0, 512, 512}}},
    {"LOOPER", 4, {{1, 0, 0, 5, 0, 0}, {2, 3, 0, 1023, 0, 0}, {0, 0, 0, 0, 2, 1}, {3, 0, 0, 0, 1023, 1023}}},
    {"GRAIN SHIFTER", 3, {{2, 0, 0, 1023, 0, 0}, {1, 0, 0, 3, 8, 3}, {3, 0, 0, 0, 1023, 1023}}},
    {"VINYL BREAK", 3, {{1, 0, 0, 0, 1023, 0}, {2, 0, 0, 0, 1023, 0}, {3, 0, 0, 0, 1023, 1023}}},
    {"PITCH SHIFTER", 4, {{1, 0, 1, 256, 768, 256}, {0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 1023, 128}, {3, 0, 0, 0, 1023, 1023}}},
    {"RING MODULATOR", 3, {{1, 0, 0, 384, 832, 384}, {0, 0, 0, 0, 1023, 512}, {3, 0, 0, 0, 1023, 1023}}},
    {"DECIMATOR", 4, {{1, 0, 0, 832, 384, 768}, {2, 0, 0, 16, 4, 12}, {0, 0, 0, 0, 1023, 1023}, {3, 0, 0, 0, 1023, 1023}}},
    {"SOFT CLIP", 4, {{2, 0, 0, 0, 1023, 0}, {1, 0, 0, 0, 1023, 768}, {3, 0, 0, 0, 1023, 1023}, {2, 0, 0, 1023, 928, 1023}}},
    {"HARD CLIP", 4, {{2, 0, 0, 0, 1023, 0}, {1, 0, 0, 0, 1023, 768}, {3, 0, 0, 0, 1023, 1023}, {2, 0, 0, 1023, 928, 1023}}},
    {"SINE FOLD", 4, {{2, 0, 0, 0, 1023, 0}, {1, 0, 0, 0, 1023, 768}, {3, 0, 0, 0, 1023, 1023}, {2, 0, 0, 1023, 928, 1023}}},
    {"FUZZ", 3, {{1, 0, 0, 0, 1023, 0}, {3, 0, 0, 0, 1023, 1023}, {2, 0, 0, 0, 1023, 512}}},
    {"COMPRESSOR", 7, {{1, 0, 0, 0, 1023, 512}, {0, 0, 0, 0, 1023, 210}, {2, 0, 0, 0, 640, 0}, {0, 0, 0, 0, 1023, 512}, {0, 0, 0, 0, 1023, 1023}, {0, 0, 0, 0, 1, 1}, {3, 0, 0, 0, 1023, 1023}}},
    {"LIMITER", 4, {{2, 0, 0, 0, 1023, 0}, {0, 0, 0, 0, 1023, 0}, {2, 2, 0, 1023, 384, 768}, {3, 0, 0, 0, 1023, 1023}}},
    {"OSC SUSTAIN", 5, {{1, 0, 0, 192, 768, 192}, {2, 0, 0, 1023, 0, 0}, {0, 0, 0, 0, 1023, 20}, {0, 0, 0, 0, 1023, 0}, {3, 0, 0, 0, 512, 512}}},
    {"OSC DROP", 5, {{1, 0, 0, 192, 768, 192}, {0, 0, 0, 0, 1023, 256}, {2, 2, 0, 512, 1023, 512}, {2, 0, 0, 0, 1023, 0}, {3, 0, 0, 0, 512, 512}}},
    {"OSC WOBBLE", 6, {{1, 0, 0, 192, 768, 192}, {0, 0, 0, 0, 1023, 0}, {1, 2, 0, 0, 1023, 0}, {2, 0, 0, 0, 1023, 0}, {0, 0, 0, 0, 4, 0}, {3, 0, 0, 0, 512, 512}}},
};

// The parameter descriptors of the built-in types, as a unit header lays
// them out: name, min, max, center, the further value, display type and the
// byte after it. Types with the same parameters share an array.
struct DescriptorRow
{
    // getBuiltInDescriptor copies this into a 22-byte buffer, so at most 21 characters reach the
    // descriptor.
    const char* name;
    int16_t min;
    int16_t max;
    int16_t center;
    // Lands in Quarro_ParamDescriptor::fourth, the field fromBytes fills from the header's init
    // offset.
    int16_t further;
    // 12 marks a list parameter whose text comes from getBuiltInListText; other values are passed
    // through unread here.
    uint8_t type;
    // Copied into format, where bits 0-3 give decimals and bit 4 divides by ten per decimal, so
    // the PITCH rows' 3 asks for three decimals.
    uint8_t extra;
};

// Top of the 0-1023 range most parameters span.
constexpr int16_t full = 1023;

// Shared by LPF, BPF and HPF (types 0-2); its eight rows match their parameterCount of 8.
const DescriptorRow filterDescriptors[] = {
    {"CUTOFF", 0, full, 0, 0, 0, 0},
    {"RESONANCE", 0, full, 0, 0, 0, 0},
    {"LFO RATE", 0, full, 0, 0, 0, 0},
    {"LFO SYNC", 0, 3, 0, 0, 12, 0},
    {"LFO DEPTH", 0, full, 512, 512, 0, 0},
    {"LFO WAVE", 0, 5, 0, 0, 12, 0},
    {"POLES", 0, 1, 0, 1, 12, 0},
    {"DRY/WET", 0, full, 0, 1023, 0, 0},
};

// EQ3 (type 3): its three band rows centre on 512, the middle of the 0-1023 range.
const DescriptorRow eq3Descriptors[] = {
    {"LOW", 0, full, 512, 0, 0, 0},
    {"MID", 0, full, 512, 0, 0, 0},
    {"HIGH", 0, full, 512, 0, 0, 0},
    {"LOW/MID XOVER", 0, full, 0, 512, 0, 0},
    {"MID/HIGH XOVER", 0, full, 0, 512, 0, 0},
    {"SCALE", 0, full, 512, 512, 0, 0},
};

// BAND and MODE are list parameters (type 12), named through the band and isolatorMode lists.
const DescriptorRow isolatorDescriptors[] = {
    {"BAND", 0, 2, 512, 0, 12, 0},
    {"MODE", 0, 1, 512, 0, 12, 0},
    {"OUTPUT", 0, full, 512, 512, 0, 0},
    {"LOW/MID XOVER", 0, full, 0, 512, 0, 0},
    {"MID/HIGH XOVER", 0, full, 0, 512, 0, 0},
    {"DRY/WET", 0, full, 1023, 0, 0, 0},
};

// CHORUS (type 5) has five rows, matching its parameterCount of 5.
const DescriptorRow chorusDescriptors[] = {
    {"RATE", 0, full, 0, 256, 0, 0},
    {"DEPTH", 0, full, 0, 512, 0, 0},
    {"DELAY", 0, full, 0, 0, 0, 0},
    {"STEREO", 0, full, 0, 256, 0, 0},
    {"DRY/WET", 0, full, 512, 512, 0, 0},
};

const DescriptorRow ensembleDescriptors[] = {
    {"RATE", 0, full, 0, 0, 0, 0},
    {"DEPTH", 0, full, 0, 0, 0, 0},
    {"DRY/WET", 0, full, 512, 512, 0, 0},
};

// POLARITY at index 4 is the list parameter that listAssignments names with polarity for type 7.
const DescriptorRow flangerDescriptors[] = {
    {"RATE", 0, full, 0, 256, 0, 0},
    {"DEPTH", 0, full, 0, 511, 0, 0},
    {"DELAY", 0, full, 0, 0, 0, 0},
    {"FEEDBACK", 0, full, 0, 768, 0, 0},
    {"POLARITY", 0, 1, 0, 0, 12, 0},
    {"STEREO", 0, full, 0, 511, 0, 0},
    {"DRY/WET", 0, full, 0, 1023, 0, 0},
};

// Unlike FLANGER, POLARITY sits at index 3 here, which is why listAssignments pairs type 8 with
// parameter 3.
const DescriptorRow phaserDescriptors[] = {
    {"RATE", 0, full, 0, 0, 0, 0},
    {"DEPTH", 0, full, 0, 0, 0, 0},
    {"FEEDBACK", 0, full, 0, 768, 0, 0},
    {"POLARITY", 0, 1, 0, 0, 12, 0},
    {"STEREO", 0, full, 0, 0, 0, 0},
    {"DRY/WET", 0, full, 0, 512, 0, 0},
};

// Shared by TREMOLO and AUTO PAN (types 9 and 10), whose lists are assigned identically.
const DescriptorRow tremoloDescriptors[] = {
    {"RATE", 0, full, 0, 0, 0, 0},
    {"SYNC", 0, 3, 0, 0, 12, 0},
    {"WAVE", 0, 7, 0, 0, 12, 0},
    {"SHAPE", 0, full, 0, 512, 0, 0},
    {"DRY/WET", 0, full, 0, 1023, 0, 0},
};

// Each delay-style type (11-14) keeps SYNC at index 1, the one parameter of theirs given a list.
const DescriptorRow delayDescriptors[] = {
    {"TIME", 0, full, 0, 0, 0, 0},
    {"SYNC", 0, 3, 0, 0, 12, 0},
    {"INPUT", 0, full, 0, 0, 0, 0},
    {"FEEDBACK", 0, full, 0, 0, 0, 0},
    {"HIGH DAMP", 0, full, 0, 0, 0, 0},
    {"SPREAD", 0, full, 0, 0, 0, 0},
    {"DRY/WET", 0, full, 512, 0, 0, 0},
};

const DescriptorRow pingPongDescriptors[] = {
    {"TIME", 0, full, 0, 0, 0, 0},
    {"SYNC", 0, 3, 0, 0, 12, 0},
    {"INPUT", 0, full, 0, 0, 0, 0},
    {"FEEDBACK", 0, full, 0, 0, 0, 0},
    {"HIGH DAMP", 0, full, 0, 0, 0, 0},
    {"SPREAD", 0, full, 0, 0, 0, 0},
    {"DRY/WET", 0, full, 512, 0, 0, 0},
};

const DescriptorRow highPassDelayDescriptors[] = {
    {"TIME", 0, full, 0, 0, 0, 0},
    {"SYNC", 0, 3, 0, 0, 12, 0},
    {"INPUT", 0, full, 0, 0, 0, 0},
    {"FEEDBACK", 0, full, 0, 0, 0, 0},
    {"CUTOFF", 0, full, 0, 0, 0, 0},
    {"SPREAD", 0, full, 0, 0, 0, 0},
    {"DRY/WET", 0, full, 512, 0, 0, 0},
};

const DescriptorRow tapeEchoDescriptors[] = {
    {"TIME", 0, full, 0, 0, 0, 0},
    {"SYNC", 0, 3, 0, 0, 12, 0},
    {"INPUT", 0, full, 0, 0, 0, 0},
    {"FEEDBACK", 0, full, 0, 0, 0, 0},
    {"MOD DEPTH", 0, full, 0, 0, 0, 0},
    {"HIGH DAMP", 0, full, 0, 0, 0, 0},
    {"DRY/WET", 0, full, 0, 0, 0, 0},
};

// Shared by the five reverb types, 15 to 19, each with four parameters.
const DescriptorRow reverbDescriptors[] = {
    {"TIME", 0, full, 0, 0, 0, 0},
    {"DEPTH", 0, full, 0, 0, 0, 0},
    {"TONE", 0, full, 512, 512, 0, 0},
    {"DRY/WET", 0, full, 512, 512, 0, 0},
};

// NOTE spans 0-8, nine values for looperNote's nine texts; SPEED spans 0-2 for looperSpeed's
// three.
const DescriptorRow looperDescriptors[] = {
    {"NOTE", 0, 8, 0, 0, 12, 0},
    {"FORWARD/BACKWARD", 0, full, 0, 0, 0, 0},
    {"SPEED", 0, 2, 1, 1, 12, 0},
    {"DRY/WET", 0, full, 0, 1023, 0, 0},
};

const DescriptorRow grainShifterDescriptors[] = {
    {"GRAIN", 0, full, 0, 0, 0, 0},
    {"CYCLE", 0, 8, 0, 0, 12, 0},
    {"DRY/WET", 0, full, 511, 511, 0, 0},
};

const DescriptorRow vinylBreakDescriptors[] = {
    {"SPEED", 0, full, 0, 0, 0, 0},
    {"SCRATCH", 0, full, 0, 0, 0, 0},
    {"DRY/WET", 0, full, 0, 1023, 0, 0},
};

const DescriptorRow pitchShifterDescriptors[] = {
    {"SHIFT", 0, full, 0, 0, 0, 0},
    {"MODE", 0, 1, 0, 0, 12, 0},
    {"FORMANT", 0, full, 0, 0, 0, 0},
    {"DRYWET", 0, full, 511, 511, 0, 0},
};

const DescriptorRow ringModulatorDescriptors[] = {
    {"FREQUENCY", 0, full, 0, 16, 0, 0},
    {"TONE", 0, full, 0, 0, 0, 0},
    {"DRY/WET", 0, full, 0, 1023, 0, 0},
};

// BIT is the one row whose min is not 0: it runs from 4 to 16.
const DescriptorRow decimatorDescriptors[] = {
    {"SAMPLE", 0, full, 0, 768, 0, 0},
    {"BIT", 4, 16, 0, 12, 0, 0},
    {"TONE", 0, full, 0, 1023, 0, 0},
    {"DRY/WET", 0, full, 0, 1023, 0, 0},
};

// Shared by SOFT CLIP, HARD CLIP and SINE FOLD (types 26-28).
const DescriptorRow clipDescriptors[] = {
    {"GAIN", 0, full, 0, 0, 0, 0},
    {"TONE", 0, full, 0, 768, 0, 0},
    {"DRY/WET", 0, full, 0, 1023, 0, 0},
    {"OUTPUT", 0, full, 0, 1023, 0, 0},
};

const DescriptorRow fuzzDescriptors[] = {
    {"TONE", 0, full, 0, 0, 0, 0},
    {"DEPTH", 0, full, 0, 0, 0, 0},
    {"GAIN", 0, full, 512, 512, 0, 0},
};

// MAKE-UP GAIN has display type 17, not 12, so getBuiltInListText has no text for it.
const DescriptorRow compressorDescriptors[] = {
    {"THRESHOLD", 0, full, 0, 511, 0, 0},
    {"RATIO", 0, full, 0, 410, 0, 0},
    {"ATTACK", 0, full, 0, 0, 0, 0},
    {"RELEASE", 0, full, 0, 511, 0, 0},
    {"OUTPUT", 0, full, 0, 511, 0, 0},
    {"MAKE-UP GAIN", 0, 1, 0, 1, 17, 0},
    {"DRY/WET", 0, full, 0, 1023, 0, 0},
};

const DescriptorRow limiterDescriptors[] = {
    {"GAIN", 0, full, 0, 0, 0, 0},
    {"KNEE", 0, full, 0, 0, 0, 0},
    {"CEILING", 0, full, 0, 1023, 0, 0},
    {"DRY/WET", 0, full, 0, 1023, 14, 0},
};

// The three oscillator types put the same PITCH row first, with display type 18 and format 3.
const DescriptorRow oscSustainDescriptors[] = {
    {"PITCH", 0, full, 0, 0, 18, 3},
    {"WAVE", 0, full, 0, 0, 0, 0},
    {"RELEASE", 0, full, 0, 20, 0, 0},
    {"NOISE MIX", 0, full, 0, 0, 0, 0},
    {"DRY/WET", 0, full, 512, 512, 0, 0},
};

const DescriptorRow oscDropDescriptors[] = {
    {"PITCH", 0, full, 0, 0, 18, 3},
    {"WAVE", 0, full, 0, 256, 0, 0},
    {"RELEASE", 0, full, 0, 0, 0, 0},
    {"DROP", 0, full, 0, 0, 0, 0},
    {"DRY/WET", 0, full, 512, 512, 0, 0},
};

const DescriptorRow oscWobbleDescriptors[] = {
    {"PITCH", 0, full, 0, 0, 18, 3},
    {"WAVE", 0, full, 0, 0, 0, 0},
    {"LFO RATE", 0, full, 0, 0, 0, 0},
    {"LFO DEPTH", 0, full, 0, 0, 0, 0},
    {"LFO WAVE", 0, 4, 0, 0, 12, 0},
    {"DRY/WET", 0, full, 512, 512, 0, 0},
};

// By type number, in catalogue order.
const DescriptorRow* const typeDescriptors[builtInTypeCount] = {
    filterDescriptors,       filterDescriptors,        filterDescriptors,       eq3Descriptors,
    isolatorDescriptors,     chorusDescriptors,        ensembleDescriptors,     flangerDescriptors,
    phaserDescriptors,       tremoloDescriptors,       tremoloDescriptors,      delayDescriptors,
    pingPongDescriptors,     highPassDelayDescriptors, tapeEchoDescriptors,     reverbDescriptors,
    reverbDescriptors,       reverbDescriptors,        reverbDescriptors,       reverbDescriptors,
    looperDescriptors,       grainShifterDescriptors,  vinylBreakDescriptors,   pitchShifterDescriptors,
    ringModulatorDescriptors, decimatorDescriptors,    clipDescriptors,         clipDescriptors,
    clipDescriptors,         fuzzDescriptors,          compressorDescriptors,   limiterDescriptors,
    oscSustainDescriptors,   oscDropDescriptors,       oscWobbleDescriptors,
};

// How a value picks a text of a list.
enum class ListRule
{
    clampedLowByte, // the value's low 8 bits, at most the last entry
    firstUpToZero,  // 0 or less the first text, else the second
    exact,          // only values that have a text
    lastForOthers,  // values that have a text, any other the last one
};

// A text list and the rule that turns a parameter value into an index into texts.
struct ValueList
{
    ListRule rule;
    // How many of the nine text slots are in use; every rule keeps the index below this.
    int count;
    // Nine slots, the most any list here fills; slots past count are left null by aggregate
    // initialisation.
    const char* texts[9];
};

// With clampedLowByte, value 2 gives ON-DOT, 7 clamps to index 3 (ON-TRI) and 258, low byte 2,
// gives ON-DOT again.
const ValueList lfoSync{ListRule::clampedLowByte, 4, {"OFF", "ON", "ON-DOT", "ON-TRI"}};
const ValueList lfoWave{ListRule::clampedLowByte, 6, {"TRI", "SQUARE", "SAWUP", "SAWDWN", "SINE", "SHLD"}};
// With firstUpToZero, 0 or any negative value gives 2POLES and any positive value, 1 or 500 alike,
// gives 4POLES.
const ValueList poles{ListRule::firstUpToZero, 2, {"2POLES", "4POLES"}};
const ValueList band{ListRule::clampedLowByte, 3, {"LOW", "MID", "HIGH"}};
const ValueList isolatorMode{ListRule::firstUpToZero, 2, {"ISOLATE", "CUT"}};
const ValueList polarity{ListRule::firstUpToZero, 2, {"POSITIVE", "NEGATIVE"}};
const ValueList tremoloWave{ListRule::clampedLowByte,
                            8,
                            {"TRI", "SQUARE", "SAWDWN", "SAWUP", "SINE", "SH LEV", "SH TIM", "RANDOM"}};
// With exact, value 4 gives "1 4", while -1 or 9 give no index, so getBuiltInListText returns
// false.
const ValueList looperNote{ListRule::exact, 9, {"1 64", "1 32", "1 16", "1 8", "1 4", "1 2", "1 1", "2 1", "4 1"}};
// With lastForOthers, 1 gives NORMAL and any value outside 0-2, such as 5 or -2, falls back to
// DOUBLE.
const ValueList looperSpeed{ListRule::lastForOthers, 3, {"HALF", "NORMAL", "DOUBLE"}};
const ValueList grainCycle{ListRule::exact, 9, {"4 1", "2 1", "1 1", "1 2", "1 4", "1 8", "1 16", "1 32", "1 64"}};
const ValueList pitchMode{ListRule::exact, 2, {"CENTS", "NOTES"}};
const ValueList wobbleWave{ListRule::exact, 5, {"TRI", "SQUARE", "SAW DOWN", "SAW UP", "SINE"}};

// Ties parameter number parameter of built-in type number type to the list that names its values.
struct ListAssignment
{
    int type;
    int parameter;
    const ValueList* list;
};

// Searched front to back by getBuiltInListText and the first matching pair wins, so each pair
// appears once; a pair not listed gets no text.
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

// Returns an index into list.texts, or -1 when the value has no text, which only the exact rule
// produces. clampedLowByte masks before clamping, so -1 becomes 255 and clamps to the last entry.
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
    // Reached only if rule holds a value outside the four enumerators.
    return -1;
}
} // namespace

// bytes must cover one whole 32-byte descriptor; the 16-bit fields are read little-endian and
// signed.
Quarro_ParamDescriptor Quarro_ParamDescriptor::fromBytes(const uint8_t* bytes)
{
    Quarro_ParamDescriptor d;
    d.min = get16s(bytes + descriptor::min);
    d.max = get16s(bytes + descriptor::max);
    d.center = get16s(bytes + descriptor::center);
    d.fourth = get16s(bytes + descriptor::init);
    d.displayType = bytes[descriptor::type];
    d.format = bytes[descriptor::format];
    // Copies 21 name bytes and writes the terminator itself, so a name filling the field still
    // ends in a null.
    std::memcpy(d.name, bytes + descriptor::name, sizeof(d.name) - 1);
    d.name[sizeof(d.name) - 1] = 0;
    return d;
}

// bytes must hold eight bytes; min, max and value are read signed, so 0xFFFF reads as -1.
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
    // An out-of-range type is clamped, not rejected: -3 reads LPF (type 0) and 99 reads OSC WOBBLE
    // (type 34).
    return builtInTypes[std::clamp(type, 0, builtInTypeCount - 1)];
}

Quarro_FXTypeDefault getBuiltInDefault(int type, int n)
{
    // n is clamped to 0-7, not to the type's parameterCount, so n 6 of ENSEMBLE (3 parameters)
    // reads an entry that aggregate initialisation left all zero.
    const auto& p = getBuiltInFXType(type).parameters[std::clamp(n, 0, parameterCount - 1)];
    Quarro_FXTypeDefault d;
    d.assign = p.assign;
    // Curve goes in bits 0-6 and any nonzero polarity sets bit 7: PITCH SHIFTER's first parameter
    // (curve 0, polarity 1) gives 0x80; LPF's second (curve 2, polarity 0) gives 0x02.
    d.curveAndPolarity = uint8_t((p.curve & 0x7F) | (p.polarity ? 0x80 : 0));
    d.min = p.min;
    d.max = p.max;
    d.value = p.value;
    return d;
}

Quarro_ParamDescriptor getBuiltInDescriptor(int type, int n)
{
    Quarro_ParamDescriptor d;
    // Unlike getBuiltInDefault this rejects rather than clamps, and bounds n by the type's own
    // parameterCount, so rows are read only within the count the type declares.
    if (type < 0 || type >= builtInTypeCount || n < 0 || n >= getBuiltInFXType(type).parameterCount)
        return d;
    const auto& row = typeDescriptors[type][n];
    d.min = row.min;
    d.max = row.max;
    d.center = row.center;
    d.fourth = row.further;
    d.displayType = row.type;
    d.format = row.extra;
    // Copies at most 21 characters, so the last byte keeps its zero initialiser and the name stays
    // terminated.
    std::strncpy(d.name, row.name, sizeof(d.name) - 1);
    return d;
}

// On false, text is left unchanged, both for a pair with no list and for a value an exact list
// lacks. For example, type 20 parameter 0 with value 4 gives "1 4", and with value 12 gives false.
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
