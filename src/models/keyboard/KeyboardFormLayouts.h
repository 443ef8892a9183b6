#pragma once

#include "models/controller/ControllerFormPage.h"

namespace keyboard_pages
{
// The Common page of the models whose scene has only its MIDI channel there.
extern const ControllerFormPage::Layout midiChannelPage;
} // namespace keyboard_pages
