/*
 * Supplies the application's font at height 14. It is made from an embedded Japanese typeface when
 * the locale language is "ja" and from an embedded Latin one otherwise.
 */
#include "gui/ApplicationTypeface.h"

#include "platform/PlatformLanguage.h"

#include <BinaryData.h>

namespace
{
juce::Typeface::Ptr makeTypeface(const char* data, int size)
{
    // Missing or empty font data gives a null pointer instead of a typeface.
    if (data == nullptr || size <= 0)
        return nullptr;
    return juce::Typeface::createSystemTypefaceFor(data, (size_t) size);
}
} // namespace

juce::Typeface::Ptr getLatinTypeface()
{
    // Made once and kept to the end of the process.
    static const juce::Typeface::Ptr typeface =
        makeTypeface(BinaryData::TessaryLatin_ttf, BinaryData::TessaryLatin_ttfSize);
    return typeface;
}

juce::Typeface::Ptr getJapaneseTypeface()
{
    static const juce::Typeface::Ptr typeface =
        makeTypeface(BinaryData::TessaryJapanese_otf, BinaryData::TessaryJapanese_otfSize);
    return typeface;
}

juce::Font getApplicationTypeface()
{
    const bool japanese = tessary_editor::platform::PlatformLanguage::getLocaleLanguageCode() == "ja";
    auto typeface = japanese ? getJapaneseTypeface() : getLatinTypeface();
    // When the embedded typeface could not be made, falls back to the default font at the same
    // height.
    if (typeface == nullptr)
        return juce::Font(14.0f);
    juce::Font font(typeface);
    font.setHeight(14.0f);
    return font;
}
