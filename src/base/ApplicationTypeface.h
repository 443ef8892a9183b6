#pragma once

#include <juce_graphics/juce_graphics.h>

// The application font, at the default height 14, on one of the two embedded
// typefaces: the Japanese one when the locale's language code is exactly
// "ja", the Latin one otherwise. The language is read on every call.
juce::Font getApplicationTypeface();

// The application font at the given height: for every text that sets a font
// of its own, so that Japanese texts find their glyphs.
juce::Font getApplicationFont(float height);

// The embedded Latin typeface, whatever the language.
juce::Typeface::Ptr getLatinTypeface();

// The embedded Japanese typeface (family "Noto Sans JP").
juce::Typeface::Ptr getJapaneseTypeface();

// The family name under which fonts ask for the application typeface.
inline constexpr const char* applicationTypefaceName = "Noto Sans JP";
