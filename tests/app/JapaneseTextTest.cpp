// With the Japanese string table and locale, every text of the first screens
// finds its glyphs: no character is drawn as the typeface's missing-glyph box.

#include "EditorFixture.h"

#include "base/ApplicationTypeface.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "editor/CommonLookAndFeel.h"
#include "gui/ModulePlaceholderComponent.h"
#include "gui/PreferencesEditComponent.h"

#include "support/WindowProperties.h"

namespace gui_test
{
namespace
{
using tessary_test::controller_models::ambrel;

// Returns the outline of the first glyph that the typeface maps c to, as a path string, or an
// empty path string when no glyph index comes back; comparing these strings is how two characters
// are found to be drawn alike.
juce::String outlineOf(juce::Typeface& typeface, juce::juce_wchar c)
{
    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    typeface.getGlyphPositions(juce::String::charToString(c), glyphs, offsets);
    juce::Path path;
    if (!glyphs.isEmpty())
        typeface.getOutlineForGlyph(glyphs[0], path);
    return path.toString();
}

// The characters of text that the font draws as its missing-glyph box.
juce::String missingGlyphs(const juce::Font& font, const juce::String& text)
{
    // A font that does not use one of the two application typefaces is resolved through
    // CommonLookAndFeel, so the check looks at the typeface actually used for drawing.
    auto typeface = font.getTypefacePtr();
    if (typeface != getLatinTypeface() && typeface != getJapaneseTypeface())
        typeface = CommonLookAndFeel().getTypefaceForFont(font);
    const auto box = outlineOf(*typeface, 0x10fffd); // a private-use character no font here has
    juce::String missing;
    // A character counts as missing when its outline equals the box outline; whitespace is skipped
    // because it can have an empty outline, and each missing character is listed once.
    for (auto p = text.getCharPointer(); !p.isEmpty(); ++p)
        if (!juce::CharacterFunctions::isWhitespace(*p) && !missing.containsChar(*p) &&
            outlineOf(*typeface, *p) == box)
            missing += juce::String::charToString(*p);
    return missing;
}

// Treats any code point at or above U+3000, where the CJK symbols and punctuation block begins, as
// Japanese text; one such character is enough.
bool isJapanese(const juce::String& text)
{
    for (auto p = text.getCharPointer(); !p.isEmpty(); ++p)
        if (*p >= 0x3000)
            return true;
    return false;
}

class JapaneseText : public EditorFixture
{
protected:
    // japanese must be set before the base SetUp, which boots the editor in that language, here
    // with manual MIDI ports.
    void SetUp() override
    {
        japanese = true;
        EditorFixture::SetUp();
        ASSERT_TRUE(bootWithManualPorts());
    }

    // Records a text, the font it is drawn with and where it stands.
    void check(const juce::String& where, const juce::Font& font, const juce::String& text)
    {
        EXPECT_TRUE(text.isNotEmpty()) << where;
        const auto missing = missingGlyphs(font, text);
        EXPECT_TRUE(missing.isEmpty()) << where << ": no glyph for " << missing.toRawUTF8() << " in "
                                       << text.toRawUTF8();
    }

    // Looks only at direct children: labels with their look-and-feel font, buttons with non-empty
    // text, and group titles, the last two with the application font at height 16.
    void checkChildren(const juce::String& where, juce::Component& parent)
    {
        for (auto* child : parent.getChildren())
        {
            if (auto* label = dynamic_cast<juce::Label*>(child))
                check(where + " " + label->getText(), label->getLookAndFeel().getLabelFont(*label),
                      label->getText());
            else if (auto* button = dynamic_cast<juce::Button*>(child); button != nullptr &&
                                                                          button->getButtonText().isNotEmpty())
                check(where + " " + button->getButtonText(), getApplicationFont(16.0f), button->getButtonText());
            else if (auto* group = dynamic_cast<juce::GroupComponent*>(child))
                check(where + " " + group->getText(), getApplicationFont(16.0f), group->getText());
        }
    }
};
} // namespace

// Shows that the check can fail: with a Latin-only typeface only the leading non-ASCII text comes
// back, since the space is skipped and O and K have glyphs.
TEST_F(JapaneseText, TheCheckFindsTheBoxesOfALatinFont)
{
    juce::Font latin(getLatinTypeface());
    EXPECT_EQ(missingGlyphs(latin, juce::CharPointer_UTF8("\xe8\xbb\xa2\xe9\x80\x81 OK")),
              juce::String(juce::CharPointer_UTF8("\xe8\xbb\xa2\xe9\x80\x81")));
}

TEST_F(JapaneseText, EveryTextOfTheFirstScreensHasItsGlyphs)
{
    // Device select: heading, toggle, buttons and the banner's two lines.
    checkChildren("device select", *deviceSelect());
    check("banner title", getApplicationFont(15.0f), getLocalisedText("DeviceSelect_BundleSoftwareTitle"));
    check("banner text", getApplicationFont(12.0f), getLocalisedText("DeviceSelect_BundleSoftwareText"));
    EXPECT_TRUE(isJapanese(getLocalisedText("DeviceSelect_BundleSoftwareTitle")));

    // The editor: tab captions and the window title.
    ASSERT_TRUE(choose(ambrel.modelIndex));
    // Waits until the window name holds Japanese text, because the title changes only after the
    // queued messages of choosing a model have run.
    ASSERT_TRUE(tessary_test::pumpUntil([this] { return isJapanese(window()->getName()); }));
    int captions = 0;
    for (auto* child : main()->getChildren())
        if (auto* label = dynamic_cast<juce::Label*>(child))
        {
            check("tab " + label->getName(), label->getLookAndFeel().getLabelFont(*label), label->getText());
            EXPECT_TRUE(isJapanese(label->getText()));
            ++captions;
        }
    // The classic editor shows exactly two tab captions.
    EXPECT_EQ(captions, 2);
    // The title published to the native window must also catch up with the window name.
    EXPECT_TRUE(tessary_test::pumpUntil(
        [this] {
            return tessary_test::readPublishedWindowTitle(window()->getPeer()->getNativeHandle()) ==
                   window()->getName();
        }));

    // Preferences and the transfer dialog's title.
    PreferencesEditComponent preferences;
    checkChildren("preferences", preferences);
    const auto transferTitle = getLocalisedText("Connection_Dialog_Title");
    check("transfer title", CommonLookAndFeel::getDocumentWindowTitleFont(26), transferTitle);
    EXPECT_TRUE(isJapanese(transferTitle));

    // The page of a module not built, and the refusal of a model not built.
    ModulePlaceholderComponent placeholder(0);
    const auto& message = placeholder.getMessageLabel();
    check("placeholder", message.getLookAndFeel().getLabelFont(const_cast<juce::Label&>(message)),
          message.getText());
    EXPECT_TRUE(isJapanese(message.getText()));
    // Checks the refusal text of the first model index from 3 to 17 that is not available; if all
    // of them are available, no refusal is checked.
    for (int model = 3; model < 18; ++model)
        if (!DeviceEnvironmentFactory::isModelAvailable(model))
        {
            const auto refusal = DeviceEnvironmentFactory::getRefusalMessage(model);
            check("refusal", getApplicationFont(16.0f), refusal);
            EXPECT_TRUE(isJapanese(refusal));
            break;
        }
}
} // namespace gui_test
