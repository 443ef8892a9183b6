/*
 * Defines the Common page layout of a 400 by 200 page that shows one MIDI channel field beside its
 * caption.
 */
#include "models/keyboard/KeyboardFormLayouts.h"

namespace keyboard_pages
{
namespace
{
constexpr ControllerFormPage::Caption midiChannelCaption[] = {{"MIDI Channel", {16, 24, 120, 24}}};
constexpr ControllerFormPage::Field midiChannelField[] = {
    {ControllerFormPage::FieldKind::channel, "MidiChannel", 0, {160, 24, 72, 24}}};
} // namespace

// extern constexpr gives this constant external linkage, so the header's extern const declaration
// refers to this definition.
extern constexpr ControllerFormPage::Layout midiChannelPage{400, 200, false, midiChannelCaption,
                                                            midiChannelField};
} // namespace keyboard_pages
