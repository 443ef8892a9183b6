#include "models/ivrane/IvraneModelSpec.h"

// Named, so that a unity build of the model cannot mix these up with the
// scene rows.
namespace ivrane_global_rows
{
constexpr int number = ParameterRow::kindNumber;
constexpr int list = ParameterRow::kindChoice;

// clang-format off
// The clock source and the retrigger report the ranges their tabs store:
// "Ext. MIDI" is 3, "All" is 2.
constexpr ParameterRow midiRows[] = {
    byteRow(0,  0, 0, 15, number, "MidiCh"),      // global MIDI channel
    byteRow(1, 16, 0,  1, list,   "Routing"),     // MIDI routing
    byteRow(2, 17, 0,  3, list,   "ClockSource"), // MIDI clock source
};
constexpr ParameterRow velocityRows[] = {
    byteRow(3, 0, 0,   8, list,   "VerocityCurve"), // key velocity curve
    byteRow(4, 1, 1, 127, number, "Value"),         // key constant velocity
    byteRow(5, 2, 0,   3, list,   "VerocityCurve"), // pad velocity curve
    byteRow(6, 3, 1, 127, number, "Value"),         // pad constant velocity
    byteRow(7, 4, 1, 127, number, "Value"),         // touch-scale note-on velocity
};
constexpr ParameterRow commonRows[] = {
    byteRow( 8,  0, 0, 2, list,   "OnOff"),      // trigger-pad retrigger
    byteRow( 9,  8, 0, 1, list,   "OnOff"),      // tap click
    byteRow(10,  9, 0, 1, list,   "OnOff"),      // scroll direction
    byteRow(11, 16, 0, 1, list,   "OnOff"),      // no tab edits it
    byteRow(12, 24, 0, 9, number, "Brightness"), // display brightness
    byteRow(13, 25, 0, 1, list,   "OnOff"),      // automatic display off
};

//  base stride elements rows
constexpr ParameterGroup groupTable[] = {
    { 0, 0, 1, midiRows},     // 0 MIDI
    { 8, 8, 1, velocityRows}, // 1 Velocity
    {32, 8, 1, commonRows},   // 2 Common
};
// clang-format on
} // namespace ivrane_global_rows

namespace ivrane
{
const ControllerModelSpec spec = familySpec(modelIndex, defaultScene().data(), defaultGlobal().data());

std::span<const ParameterGroup> globalGroups()
{
    return ivrane_global_rows::groupTable;
}
} // namespace ivrane
