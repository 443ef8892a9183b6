/*
 * Declares the Nembra arpeggiator page; one static layout, shared by all instances, is passed to
 * the base on construction.
 */
#pragma once

#include "models/keyboard/KeyboardArpeggiatorEditPage.h"

// Nembra's arpeggiator settings.
class NembraArpeggiatorEditComponent : public KeyboardArpeggiatorEditPage
{
public:
    explicit NembraArpeggiatorEditComponent(const juce::Array<ParameterInformation*>& selection);

    static const Layout layout;
};
