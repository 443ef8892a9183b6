/*
 * Declares the Hestra arpeggiator page, which passes its selection and the static layout to
 * KeyboardArpeggiatorEditPage.
 */
#pragma once

#include "models/keyboard/KeyboardArpeggiatorEditPage.h"

// Hestra's arpeggiator settings.
class HestraArpeggiatorEditComponent : public KeyboardArpeggiatorEditPage
{
public:
    explicit HestraArpeggiatorEditComponent(const juce::Array<ParameterInformation*>& selection);

    static const Layout layout;
};
