/*
 * Checks the built-in effect tables, the main parameter map, the controller-to-parameter table and
 * the firmware symbol list against expectations written out as literals in the test. Helpers in
 * the anonymous namespaces render each built-in type as one text row, so a mismatch shows as a
 * readable string diff naming the type index. Types that differ only in name or in one value share
 * a fragment. The parameter map rows for the four FX slots come from one per-slot pattern. Every
 * test only reads the tables through their accessor functions and never writes to them.
 */
#include "quarro/core/QuarroFXTypes.h"
#include "quarro/core/QuarroLayout.h"
#include "quarro/core/QuarroParameterMap.h"
#include "quarro/core/QuarroUnitReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
namespace q = tessary_editor::quarro;

// A built-in type as the catalogue writes it: "NAME a/c/p min..max =value; ...".
std::string catalogueRow(int type)
{
    // The type name comes from the type record and each parameter name from its descriptor.
    // Assign, curve, polarity, min, max and value come from the type's own parameter array, so one
    // row checks both tables at once.
    const auto& t = q::getBuiltInFXType(type);
    std::string row = std::string(t.name) + ":";
    for (int n = 0; n < t.parameterCount; ++n)
    {
        const auto& p = t.parameters[n];
        // The first parameter follows the colon after a single space and later ones follow "; ".
        // For example, PITCH SHIFTER's first parameter renders as "SHIFT 1/0/1 256..768 =256".
        row += (n == 0 ? " " : "; ") + std::string(q::getBuiltInDescriptor(type, n).name) + " " + std::to_string(p.assign) + "/" +
               std::to_string(p.curve) + "/" + std::to_string(p.polarity) + " " + std::to_string(p.min) + ".." +
               std::to_string(p.max) + " =" + std::to_string(p.value);
    }
    return row;
}

// LPF, BPF and HPF share this fragment and differ only in RESONANCE. withResonance replaces the %s
// marker with that text, so the marker must appear exactly once.
const std::string lpfLike = " CUTOFF 1/0/0 0..1023 =0; %s; LFO RATE 0/0/0 0..1023 =512; LFO SYNC 0/0/0 "
                            "0..3 =3; LFO DEPTH 0/0/0 0..1023 =0; LFO WAVE 0/0/0 0..5 =4; POLES 0/0/0 0..1 =0; "
                            "DRY/WET 3/0/0 0..1023 =1023";

// find locates the two-character marker and replace swaps those two characters for the given
// RESONANCE text.
std::string withResonance(const std::string& name, const std::string& resonance)
{
    std::string row = name + ":" + lpfLike;
    row.replace(row.find("%s"), 2, resonance);
    return row;
}

// The reverb, clip and tremolo fragments begin with the colon, so the type name is prepended
// directly, as in "HALL REVERB" + reverb. Several types reuse each fragment unchanged.
const std::string reverb = ": TIME 1/0/0 0..1023 =0; DEPTH 2/0/0 0..1023 =0; TONE 0/0/0 0..1023 =1023; DRY/WET "
                           "3/0/0 0..512 =512";
const std::string clip = ": GAIN 2/0/0 0..1023 =0; TONE 1/0/0 0..1023 =768; DRY/WET 3/0/0 0..1023 =1023; OUTPUT "
                         "2/0/0 1023..928 =1023";
const std::string tremolo = ": RATE 1/1/0 420..1023 =420; SYNC 0/0/0 0..3 =3; WAVE 0/0/0 0..7 =0; SHAPE 0/0/0 "
                            "0..1023 =512; DRY/WET 3/0/0 0..1023 =1023";
// DELAY and PING PONG DELAY differ only in SPREAD's default. delayWithSpread writes that default
// over the %d marker: 128 for DELAY and 0 for PING PONG DELAY.
const std::string delay = ": TIME 1/0/0 600..200 =600; SYNC 0/0/0 0..3 =2; INPUT 2/2/0 0..1023 =0; FEEDBACK 2/2/0 "
                          "0..800 =0; HIGH DAMP 0/0/0 0..1023 =0; SPREAD 0/0/0 0..1023 =%d; DRY/WET 3/0/0 0..512 =512";

std::string delayWithSpread(const std::string& name, int spread)
{
    std::string row = name + delay;
    row.replace(row.find("%d"), 2, std::to_string(spread));
    return row;
}
} // namespace

TEST(QuarroTables, BuiltInTypesMatchTheCatalogue)
{
    // The rows are in type order, starting at index 0. min..max is printed as stored, so reversed
    // ranges such as EQ3's 512..0 stay reversed in the expectation.
    const std::vector<std::string> catalogue = {
        withResonance("LPF", "RESONANCE 2/2/0 0..800 =0"),
        withResonance("BPF", "RESONANCE 2/0/0 0..840 =0"),
        withResonance("HPF", "RESONANCE 2/2/0 0..840 =0"),
        "EQ3: LOW 2/0/0 512..0 =0; MID 2/0/0 512..1023 =0; HIGH 2/0/0 512..0 =0; LOW/MID XOVER 1/0/0 0..1023 =0; "
        "MID/HIGH XOVER 1/0/0 0..1023 =0; SCALE 3/0/0 0..512 =512",
        "ISOLATOR: BAND 1/0/0 0..2 =0; MODE 0/0/0 0..1 =0; OUTPUT 2/0/0 512..1023 =512; LOW/MID XOVER 0/0/0 0..1023 "
        "=512; MID/HIGH XOVER 0/0/0 0..1023 =512; DRY/WET 3/0/0 0..1023 =1023",
        "CHORUS: RATE 1/1/0 0..900 =0; DEPTH 2/0/0 0..1023 =0; DELAY 0/0/0 0..1023 =0; STEREO 0/0/0 0..1023 =1023; "
        "DRY/WET 3/0/0 0..512 =512",
        "ENSEMBLE: RATE 1/0/0 0..1023 =0; DEPTH 2/0/0 0..1023 =0; DRY/WET 3/0/0 0..512 =512",
        "FLANGER: RATE 1/1/0 0..900 =256; DEPTH 2/0/0 0..1023 =512; DELAY 0/0/0 0..1023 =0; FEEDBACK 2/2/0 512..900 "
        "=512; POLARITY 0/0/0 0..1 =0; STEREO 0/0/0 0..1023 =0; DRY/WET 3/0/0 0..768 =768",
        "PHASER: RATE 1/1/0 0..900 =0; DEPTH 2/2/0 0..1023 =0; FEEDBACK 2/2/0 512..960 =512; POLARITY 0/0/0 0..1 =0; "
        "STEREO 0/0/0 0..1023 =1023; DRY/WET 3/0/0 0..1023 =1023",
        "TREMOLO" + tremolo,
        "AUTO PAN" + tremolo,
        delayWithSpread("DELAY", 128),
        delayWithSpread("PING PONG DELAY", 0),
        "HIGH PASS DELAY: TIME 1/0/0 600..200 =600; SYNC 0/0/0 0..3 =2; INPUT 2/2/0 0..1023 =0; FEEDBACK 2/2/0 "
        "512..960 =512; CUTOFF 0/0/0 0..1023 =512; SPREAD 0/0/0 0..1023 =128; DRY/WET 3/0/0 0..512 =512",
        "TAPE ECHO: TIME 1/0/0 600..200 =600; SYNC 0/0/0 0..3 =2; INPUT 2/2/0 0..1023 =0; FEEDBACK 2/2/0 512..900 "
        "=512; MOD DEPTH 0/0/0 0..1023 =512; HIGH DAMP 0/0/0 0..1023 =512; DRY/WET 3/0/0 0..512 =512",
        "HALL REVERB" + reverb,
        "ROOM REVERB" + reverb,
        "SPACE REVERB" + reverb,
        "RISER REVERB" + reverb,
        "SUBMARINE REVERB" + reverb,
        "LOOPER: NOTE 1/0/0 5..0 =0; FORWARD/BACKWARD 2/3/0 1023..0 =0; SPEED 0/0/0 0..2 =1; DRY/WET 3/0/0 0..1023 "
        "=1023",
        "GRAIN SHIFTER: GRAIN 2/0/0 1023..0 =0; CYCLE 1/0/0 3..8 =3; DRY/WET 3/0/0 0..1023 =1023",
        "VINYL BREAK: SPEED 1/0/0 0..1023 =0; SCRATCH 2/0/0 0..1023 =0; DRY/WET 3/0/0 0..1023 =1023",
        "PITCH SHIFTER: SHIFT 1/0/1 256..768 =256; MODE 0/0/0 0..1 =0; FORMANT 0/0/0 0..1023 =128; DRYWET 3/0/0 "
        "0..1023 =1023",
        "RING MODULATOR: FREQUENCY 1/0/0 384..832 =384; TONE 0/0/0 0..1023 =512; DRY/WET 3/0/0 0..1023 =1023",
        "DECIMATOR: SAMPLE 1/0/0 832..384 =768; BIT 2/0/0 16..4 =12; TONE 0/0/0 0..1023 =1023; DRY/WET 3/0/0 "
        "0..1023 =1023",
        "SOFT CLIP" + clip,
        "HARD CLIP" + clip,
        "SINE FOLD" + clip,
        "FUZZ: TONE 1/0/0 0..1023 =0; DEPTH 3/0/0 0..1023 =1023; GAIN 2/0/0 0..1023 =512",
        "COMPRESSOR: THRESHOLD 1/0/0 0..1023 =512; RATIO 0/0/0 0..1023 =210; ATTACK 2/0/0 0..640 =0; RELEASE 0/0/0 "
        "0..1023 =512; OUTPUT 0/0/0 0..1023 =1023; MAKE-UP GAIN 0/0/0 0..1 =1; DRY/WET 3/0/0 0..1023 =1023",
        "LIMITER: GAIN 2/0/0 0..1023 =0; KNEE 0/0/0 0..1023 =0; CEILING 2/2/0 1023..384 =768; DRY/WET 3/0/0 0..1023 "
        "=1023",
        "OSC SUSTAIN: PITCH 1/0/0 192..768 =192; WAVE 2/0/0 1023..0 =0; RELEASE 0/0/0 0..1023 =20; NOISE MIX 0/0/0 "
        "0..1023 =0; DRY/WET 3/0/0 0..512 =512",
        "OSC DROP: PITCH 1/0/0 192..768 =192; WAVE 0/0/0 0..1023 =256; RELEASE 2/2/0 512..1023 =512; DROP 2/0/0 "
        "0..1023 =0; DRY/WET 3/0/0 0..512 =512",
        "OSC WOBBLE: PITCH 1/0/0 192..768 =192; WAVE 0/0/0 0..1023 =0; LFO RATE 1/2/0 0..1023 =0; LFO DEPTH 2/0/0 "
        "0..1023 =0; LFO WAVE 0/0/0 0..4 =0; DRY/WET 3/0/0 0..512 =512",
    };
    // The size guard keeps the loop from indexing past the vector when an entry is added or
    // dropped. Streaming type into the expectation names the failing index.
    ASSERT_EQ(catalogue.size(), 35u);
    for (int type = 0; type < 35; ++type)
        EXPECT_EQ(catalogueRow(type), catalogue[size_t(type)]) << type;

    // The eight-byte default form: curve in bits 0-6, polarity in bit 7.
    const auto shift = q::getBuiltInDefault(23, 0);
    // Type 23 is PITCH SHIFTER, whose SHIFT row reads 1/0/1. Curve 0, plus polarity 1 placed in
    // bit 7, gives 0x80.
    EXPECT_EQ(shift.assign, 1);
    EXPECT_EQ(shift.curveAndPolarity, 0x80);
    EXPECT_EQ(shift.min, 256);
    EXPECT_EQ(shift.max, 768);
    // Type 20 is LOOPER, whose FORWARD/BACKWARD row reads 2/3/0. Curve 3 with polarity 0 leaves
    // the byte at 3.
    EXPECT_EQ(q::getBuiltInDefault(20, 1).curveAndPolarity, 3);
}

namespace
{
// A descriptor as the catalogue writes it: the name, then the range when it
// is not 0-1023 and c, i, t and b (offsets 4, 6, 8 and 9) when not 0.
std::string descriptorText(const q::Quarro_ParamDescriptor& d)
{
    std::string text = d.name;
    // A range is printed only when it differs from the default 0..1023, joined with a hyphen, as
    // in "LFO SYNC 0-3".
    if (d.min != 0 || d.max != 1023)
        text += " " + std::to_string(d.min) + "-" + std::to_string(d.max);
    // Tags are emitted in the fixed order c, i, t, b and skipped when zero. So POLES, with fourth
    // 1 and displayType 12 on range 0-1, renders as "POLES 0-1 i1 t12".
    for (auto [tag, value] : {std::pair{"c", int(d.center)}, std::pair{"i", int(d.fourth)},
                              std::pair{"t", int(d.displayType)}, std::pair{"b", int(d.format)}})
        if (value != 0)
            text += std::string(" ") + tag + std::to_string(value);
    return text;
}

std::string catalogueEntry(int type)
{
    const auto& t = q::getBuiltInFXType(type);
    // Each entry leads with the index and the parameter count, so a count change fails even when
    // the listed names still match, e.g. "29 FUZZ 3:".
    std::string text = std::to_string(type) + " " + t.name + " " + std::to_string(t.parameterCount) + ":";
    for (int n = 0; n < t.parameterCount; ++n)
        text += (n == 0 ? " " : "; ") + descriptorText(q::getBuiltInDescriptor(type, n));
    return text;
}
} // namespace

TEST(QuarroTables, BuiltInDescriptorsMatchTheSlotFXCatalogue)
{
    // These fragments hold only the descriptor text. The type index, name and count are prepended
    // per entry below.
    const std::string filter = "CUTOFF; RESONANCE; LFO RATE; LFO SYNC 0-3 t12; LFO DEPTH c512 i512; LFO WAVE 0-5 t12; "
                               "POLES 0-1 i1 t12; DRY/WET i1023";
    const std::string tremolo = "RATE; SYNC 0-3 t12; WAVE 0-7 t12; SHAPE i512; DRY/WET i1023";
    const std::string delay = "TIME; SYNC 0-3 t12; INPUT; FEEDBACK; HIGH DAMP; SPREAD; DRY/WET c512";
    const std::string reverb = "TIME; DEPTH; TONE c512 i512; DRY/WET c512 i512";
    const std::string clip = "GAIN; TONE i768; DRY/WET i1023; OUTPUT i1023";
    const std::vector<std::string> catalogue = {
        "0 LPF 8: " + filter,
        "1 BPF 8: " + filter,
        "2 HPF 8: " + filter,
        "3 EQ3 6: LOW c512; MID c512; HIGH c512; LOW/MID XOVER i512; MID/HIGH XOVER i512; SCALE c512 i512",
        "4 ISOLATOR 6: BAND 0-2 c512 t12; MODE 0-1 c512 t12; OUTPUT c512 i512; LOW/MID XOVER i512; MID/HIGH XOVER "
        "i512; DRY/WET c1023",
        "5 CHORUS 5: RATE i256; DEPTH i512; DELAY; STEREO i256; DRY/WET c512 i512",
        "6 ENSEMBLE 3: RATE; DEPTH; DRY/WET c512 i512",
        "7 FLANGER 7: RATE i256; DEPTH i511; DELAY; FEEDBACK i768; POLARITY 0-1 t12; STEREO i511; DRY/WET i1023",
        "8 PHASER 6: RATE; DEPTH; FEEDBACK i768; POLARITY 0-1 t12; STEREO; DRY/WET i512",
        "9 TREMOLO 5: " + tremolo,
        "10 AUTO PAN 5: " + tremolo,
        "11 DELAY 7: " + delay,
        "12 PING PONG DELAY 7: " + delay,
        "13 HIGH PASS DELAY 7: TIME; SYNC 0-3 t12; INPUT; FEEDBACK; CUTOFF; SPREAD; DRY/WET c512",
        "14 TAPE ECHO 7: TIME; SYNC 0-3 t12; INPUT; FEEDBACK; MOD DEPTH; HIGH DAMP; DRY/WET",
        "15 HALL REVERB 4: " + reverb,
        "16 ROOM REVERB 4: " + reverb,
        "17 SPACE REVERB 4: " + reverb,
        "18 RISER REVERB 4: " + reverb,
        "19 SUBMARINE REVERB 4: " + reverb,
        "20 LOOPER 4: NOTE 0-8 t12; FORWARD/BACKWARD; SPEED 0-2 c1 i1 t12; DRY/WET i1023",
        "21 GRAIN SHIFTER 3: GRAIN; CYCLE 0-8 t12; DRY/WET c511 i511",
        "22 VINYL BREAK 3: SPEED; SCRATCH; DRY/WET i1023",
        "23 PITCH SHIFTER 4: SHIFT; MODE 0-1 t12; FORMANT; DRYWET c511 i511",
        "24 RING MODULATOR 3: FREQUENCY i16; TONE; DRY/WET i1023",
        "25 DECIMATOR 4: SAMPLE i768; BIT 4-16 i12; TONE i1023; DRY/WET i1023",
        "26 SOFT CLIP 4: " + clip,
        "27 HARD CLIP 4: " + clip,
        "28 SINE FOLD 4: " + clip,
        "29 FUZZ 3: TONE; DEPTH; GAIN c512 i512",
        "30 COMPRESSOR 7: THRESHOLD i511; RATIO i410; ATTACK; RELEASE i511; OUTPUT i511; MAKE-UP GAIN 0-1 i1 t17; "
        "DRY/WET i1023",
        "31 LIMITER 4: GAIN; KNEE; CEILING i1023; DRY/WET i1023 t14",
        "32 OSC SUSTAIN 5: PITCH t18 b3; WAVE; RELEASE i20; NOISE MIX; DRY/WET c512 i512",
        "33 OSC DROP 5: PITCH t18 b3; WAVE i256; RELEASE; DROP; DRY/WET c512 i512",
        "34 OSC WOBBLE 6: PITCH t18 b3; WAVE; LFO RATE; LFO DEPTH; LFO WAVE 0-4 t12; DRY/WET c512 i512",
    };
    // The vector is sized against builtInTypeCount rather than a literal, so this check also ties
    // that constant to the 35 entries listed.
    ASSERT_EQ(catalogue.size(), size_t(q::builtInTypeCount));
    for (int type = 0; type < q::builtInTypeCount; ++type)
        EXPECT_EQ(catalogueEntry(type), catalogue[size_t(type)]);

    // Past a type's parameters, and for no type at all, there is no descriptor.
    EXPECT_STREQ(q::getBuiltInDescriptor(29, 3).name, "");
    EXPECT_STREQ(q::getBuiltInDescriptor(35, 0).name, "");
    EXPECT_STREQ(q::getBuiltInDescriptor(-1, 0).name, "");
}

TEST(QuarroTables, MainParameterMap)
{
    // main: code (CC a/b as a×128+b, NRPN h/l as h×128+l, 3FFF none), max, flags, range min, max, third, fourth, kind.
    struct Row
    {
        // This is the index into both getMidiEntry and getRangeRecord, and each id from 0 to 97
        // must appear exactly once.
        int main;
        int code;
        int max;
        int flags;
        // The range fields are compared as 64-bit values. Several slot rows expect 32768 in all
        // four of them.
        long long min, rangeMax, third, fourth;
        int kind;
    };
    // These are the fixed rows outside the slots: ids 0-7 and 80-85. Paired controller codes use b
    // = a + 32; for example, id 2 is 14×128+46, which is controllers 14 and 46.
    std::vector<Row> rows = {
        {0, 0x3FFF, 0, 0x00, 224, 960, 480, 480, 4}, {1, 15, 1, 0x01, 0, 1, 0, 0, 6},
        {2, 14 * 128 + 46, 0, 0x04, 0, 1023, 512, 1023, 4}, {3, 103, 1, 0x01, 0, 1, 0, 0, 6},
        {4, 12 * 128 + 44, 0, 0x04, 0, 1023, 0, 0, 4}, {5, 13 * 128 + 45, 0, 0x04, 0, 1023, 0, 0, 4},
        {6, 0x3FFF, 0, 0x00, 0, 0, 0, 0, 7}, {7, 0, 5, 0x11, 0, 5, 0, 0, 4},
        {80, 0x3FFF, 0, 0x00, 0, 0, 0, 0, 9}, {81, 0x3FFF, 0, 0x00, 0, 0, 0, 0, 9},
        {82, 1, 1, 0x11, 0, 1, 0, 255, 6}, {83, 102, 1, 0x01, 0, 1, 0, 255, 6},
        {84, 12 * 128 + 44, 0, 0x04, 0, 1023, 0, 0, 4}, {85, 13 * 128 + 45, 0, 0x04, 0, 1023, 0, 0, 4},
    };
    // Each of the four slots adds 21 rows: ids 8-25 shifted by 18 per slot, plus three more at 86
    // + 3×slot. That gives 14 + 4×21 = 98 rows.
    for (int s = 0; s < 4; ++s)
    {
        const int b = 18 * s;
        // NRPN codes put the slot number plus one in the high part. For slot 1, id 29 (11 + 18)
        // expects 2×128 + 122 = 378, which is NRPN 2/122.
        const int nrpn = (s + 1) * 128;
        // Controller pairs advance by four per slot. For example, id 37 (19 + 18) in slot 1
        // expects 20×128 + 52.
        const std::vector<Row> slot = {
            {8 + b, 80 + s, 0, 0x03, 0, 0, 0, 0, 8},
            {9 + b, 106 + 4 * s, 1, 0x01, 0, 1, 0, 0, 6},
            {10 + b, 105 + 4 * s, 1, 0x01, 0, 1, 0, 0, 6},
            {11 + b, nrpn + 122, 1, 0x11, 0, 1, 0, 0, 6},
            {12 + b, nrpn + 120, 2, 0x11, 0, 2, 0, 0, 3},
            {13 + b, nrpn + 121, 0, 0x14, 0, 1023, 0, 0, 1},
            {14 + b, nrpn + 123, 0, 0x14, 0, 1023, 512, 512, 1},
            {15 + b, nrpn, 3, 0x11, 0, 255, 0, 0, 4},
            {16 + b, 0x3FFF, 8, 0x10, 0, 255, 0, 0, 4},
            {17 + b, 0x3FFF, 8, 0x10, 0, 255, 0, 0, 4},
            {18 + b, (18 + 4 * s) * 128 + 50 + 4 * s, 0, 0x04, 0, 1023, 0, 1023, 4},
            {19 + b, (16 + 4 * s) * 128 + 48 + 4 * s, 0, 0x04, 0, 1023, 0, 0, 4},
            {20 + b, (17 + 4 * s) * 128 + 49 + 4 * s, 0, 0x04, 0, 1023, 0, 0, 4},
            {21 + b, nrpn + 2, 0, 0x16, 32768, 32768, 32768, 32768, 9},
            {22 + b, nrpn + 3, 0, 0x16, 32768, 32768, 32768, 32768, 9},
            {23 + b, nrpn + 4, 5, 0x11, 0, 5, 0, 0, 3},
            {24 + b, nrpn + 5, 1, 0x11, 0, 1, 0, 0, 6},
            {25 + b, nrpn + 1, 0, 0x16, 32768, 32768, 32768, 32768, 9},
            {86 + 3 * s, 104 + 4 * s, 1, 0x01, 0, 1, 0, 255, 6},
            {87 + 3 * s, (16 + 4 * s) * 128 + 48 + 4 * s, 0, 0x04, 0, 1023, 0, 0, 4},
            {88 + 3 * s, (17 + 4 * s) * 128 + 49 + 4 * s, 0, 0x04, 0, 1023, 0, 0, 4},
        };
        rows.insert(rows.end(), slot.begin(), slot.end());
    }
    // There are 98 distinct ids, all below 98, so the seen check below proves that every id from 0
    // to 97 is covered exactly once.
    ASSERT_EQ(rows.size(), 98u);
    std::vector<bool> seen(98, false);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.main);
        // A repeated id aborts the test, because a duplicate would leave some other id untested.
        ASSERT_FALSE(seen[size_t(row.main)]);
        seen[size_t(row.main)] = true;
        const auto& entry = q::getMidiEntry(row.main);
        const auto& range = q::getRangeRecord(row.main);
        EXPECT_EQ(entry.code, row.code);
        EXPECT_EQ(entry.max, row.max);
        EXPECT_EQ(entry.flags, row.flags);
        EXPECT_EQ(range.min, row.min);
        EXPECT_EQ(range.max, row.rangeMax);
        EXPECT_EQ(range.third, row.third);
        EXPECT_EQ(range.fourth, row.fourth);
        EXPECT_EQ(range.kind, row.kind);
        // extra[0] must be 2 for id 0 and 0 for every other id.
        EXPECT_EQ(range.extra[0], row.main == 0 ? 2 : 0);
    }
}

TEST(QuarroTables, ControlChangeTable)
{
    // Controllers 0-119 start as unmapped (-1), which getControlChangeParameter must report as
    // 0xFFFF. Mapped ids come back shifted left by eight: controller 12 maps to 84, expected as 84
    // << 8 = 21504.
    std::vector<int> expected(120, -1);
    // These are pairs of controller and parameter id, and each one also maps from controller + 32,
    // matching the a/a+32 codes in the main map. Where two ids share a code, the later id is
    // expected; for example, ids 4 and 84 both use 12/44, and 84 is expected.
    const int lower[] = {12, 84, 13, 85, 14, 2, 15, 1, 16, 87, 17, 88, 18, 18, 20, 90, 21, 91, 22, 36,
                         24, 93, 25, 94, 26, 54, 28, 96, 29, 97, 30, 72};
    for (size_t i = 0; i < std::size(lower); i += 2)
    {
        expected[size_t(lower[i])] = lower[i + 1];
        // Controller 15 is id 1's single code 15, not part of a 15/47 pair, so only 15 itself
        // maps.
        if (lower[i] != 15) // 47 maps to nothing
            expected[size_t(lower[i] + 32)] = lower[i + 1];
    }
    // These controllers map only from themselves and match single-controller codes in the main
    // map. For example, 81 is slot 1's id 26 (8 + 18), and 106 is id 9.
    const int upper[] = {80, 8,  81, 26,  82, 44,  83, 62,  102, 83,  103, 3,   104, 86,  105, 10,  106, 9,
                         108, 89, 109, 28, 110, 27, 112, 92, 113, 46, 114, 45, 116, 95, 117, 64, 118, 63};
    for (size_t i = 0; i < std::size(upper); i += 2)
        expected[size_t(upper[i])] = upper[i + 1];
    for (int c = 0; c < 120; ++c)
    {
        const auto id = q::getControlChangeParameter(c);
        EXPECT_EQ(id, expected[size_t(c)] < 0 ? 0xFFFF : expected[size_t(c)] << 8) << c;
    }
    // Both values just outside the range 0-119 must be unmapped.
    EXPECT_EQ(q::getControlChangeParameter(120), 0xFFFF);
    EXPECT_EQ(q::getControlChangeParameter(-1), 0xFFFF);
}

TEST(QuarroTables, FirmwareSymbolsInTheDeviceOrder)
{
    // Order matters, because entries are compared position by position. Names such as
    // sqrtm2log_lut_f appear twice with different addresses, and each occurrence is checked at its
    // own position.
    const std::vector<std::pair<std::string, uint32_t>> rows = {
        {"k_osc_api_platform", 0x08078C04}, {"midi_to_hz_lut_f", 0x08078D00}, {"sqrtm2log_lut_f", 0x08078F60},
        {"tanpi_lut_f", 0x08079364},        {"log_lut_f", 0x08079768},        {"bitres_lut_f", 0x08079B6C},
        {"wt_par_lut_f", 0x08079D70},       {"wt_par_notes", 0x0807AB8C},     {"wt_sqr_lut_f", 0x0807AB94},
        {"wt_sqr_notes", 0x0807B9B0},       {"wt_saw_lut_f", 0x0807B9B8},     {"wt_saw_notes", 0x0807C7D4},
        {"wt_sine_lut_f", 0x0807C7DC},      {"schetzen_lut_f", 0x0807C9E0},   {"cubicsat_lut_f", 0x0807CBE4},
        {"osc_mcu_hash", 0x0807CDE8},       {"osc_bl_saw_idx", 0x0807CDF8},   {"osc_bl_sqr_idx", 0x0807CEE8},
        {"osc_bl_par_idx", 0x0807CFD8},     {"osc_rand", 0x0807D0C8},         {"osc_white", 0x0807D108},
        {"k_fx_api_version", 0x0807D400},   {"k_fx_api_platform", 0x0807D404}, {"sqrtm2log_lut_f", 0x0807D500},
        {"tanpi_lut_f", 0x0807D904},        {"log_lut_f", 0x0807DD08},        {"bitres_lut_f", 0x0807E10C},
        {"wt_sine_lut_f", 0x0807E310},      {"schetzen_lut_f", 0x0807E514},   {"cubicsat_lut_f", 0x0807E718},
        {"pow2_lut_f", 0x0807E91C},         {"fx_mcu_hash", 0x0807ED20},      {"fx_rand", 0x0807ED30},
        {"fx_white", 0x0807ED70},           {"fx_get_bpm", 0x0807EEA0},       {"fx_get_bpmf", 0x0807EEB0},
    };
    const auto* table = q::getQuarroFirmwareSymbols();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        // ASSERT_NE stops the loop before it reads a name from a table that ends early.
        ASSERT_NE(table[i].name, nullptr) << i;
        EXPECT_EQ(table[i].name, rows[i].first) << i;
        EXPECT_EQ(table[i].address, rows[i].second) << i;
    }
    // The entry after the last expected row must have a null name, which marks the end of the
    // table.
    EXPECT_EQ(table[rows.size()].name, nullptr);
}
