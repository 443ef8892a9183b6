/*
 * Provides the application's fonts from two typefaces embedded as binary data. Both typefaces are
 * created on first use by one singleton that the framework deletes at shutdown. The language is
 * read on every call, so the Japanese typeface is chosen when the locale code is "ja" and the
 * Latin one otherwise. A plain 14-point font stands in when the chosen typeface could not be made.
 */
#include "base/ApplicationTypeface.h"

#include "base/PlatformLanguage.h"

#include <BinaryData.h>

namespace
{
juce::Typeface::Ptr makeTypeface(const char* data, int size)
{
    // A missing or empty resource gives a null pointer, which getApplicationTypeface replaces with
    // the default font.
    if (data == nullptr || size <= 0)
        return nullptr;
    return juce::Typeface::createSystemTypefaceFor(data, (size_t) size);
}

// Made once and kept until the framework shuts down, so they are gone before
// static destruction (where the leak detector would count them as leaked).
class EmbeddedTypefaces : public juce::DeletedAtShutdown
{
public:
    // Clears the singleton pointer, so getInstance never hands out the deleted object.
    ~EmbeddedTypefaces() override { clearSingletonInstance(); }

    // Both typefaces are made together on the first getInstance call.
    const juce::Typeface::Ptr latin =
        makeTypeface(BinaryData::TessaryLatin_ttf, BinaryData::TessaryLatin_ttfSize);
    const juce::Typeface::Ptr japanese =
        makeTypeface(BinaryData::TessaryJapanese_otf, BinaryData::TessaryJapanese_otfSize);

    // false lets the singleton be created again if it is asked for after deletion.
    JUCE_DECLARE_SINGLETON(EmbeddedTypefaces, false)
};

JUCE_IMPLEMENT_SINGLETON(EmbeddedTypefaces)
} // namespace

juce::Typeface::Ptr getLatinTypeface()
{
    return EmbeddedTypefaces::getInstance()->latin;
}

juce::Typeface::Ptr getJapaneseTypeface()
{
    return EmbeddedTypefaces::getInstance()->japanese;
}

juce::Font getApplicationTypeface()
{
    // Read on every call, so a change of locale takes effect with the next font asked for.
    const bool japanese = tessary_editor::platform::PlatformLanguage::getLocaleLanguageCode() == "ja";
    auto typeface = japanese ? getJapaneseTypeface() : getLatinTypeface();
    // Fallback when the embedded typeface is unavailable: the framework's default typeface at
    // height 14.
    if (typeface == nullptr)
        return juce::Font(14.0f);
    juce::Font font(typeface);
    font.setHeight(14.0f);
    return font;
}

juce::Font getApplicationFont(float height)
{
    // The fallback font is resized too, so the height always takes effect.
    auto font = getApplicationTypeface();
    font.setHeight(height);
    return font;
}
