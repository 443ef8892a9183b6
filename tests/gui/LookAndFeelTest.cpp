#include "base/ApplicationTypeface.h"
#include "base/ColorTable.h"
#include "editor/CommonLookAndFeel.h"
#include "editor/IncDecSliderLookAndFeel.h"
#include "editor/OverlayComponentLookAndFeel.h"
#include "editor/ParameterLookAndFeel.h"

#include "support/ScopedStringTable.h"

#include <BinaryData.h>
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

namespace
{
// Sets TESSARY_LOCALE_LANGUAGE for one test and restores it afterwards.
class ScopedLocaleLanguage
{
public:
    explicit ScopedLocaleLanguage(const char* language)
    {
        if (const char* old = std::getenv(name))
            previous = old;
        ::setenv(name, language, 1);
    }
    ~ScopedLocaleLanguage()
    {
        if (previous.isNotEmpty())
            ::setenv(name, previous.toRawUTF8(), 1);
        else
            ::unsetenv(name);
    }

private:
    static constexpr const char* name = "TESSARY_LOCALE_LANGUAGE";
    juce::String previous;
};

juce::Image render(juce::Component& c)
{
    juce::Image image(juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
    juce::Graphics g(image);
    c.paintEntireComponent(g, true);
    return image;
}

int countPixels(const juce::Image& image, juce::Rectangle<int> area,
                const std::function<bool(juce::Colour)>& match)
{
    int n = 0;
    area = area.getIntersection(image.getBounds());
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (match(image.getPixelAt(x, y)))
                ++n;
    return n;
}

bool isBright(juce::Colour c)
{
    return c.getAlpha() > 0x80 && c.getBrightness() > 0.8f;
}

bool near(juce::Colour a, juce::Colour b)
{
    return std::abs(a.getRed() - b.getRed()) <= 2 && std::abs(a.getGreen() - b.getGreen()) <= 2 &&
           std::abs(a.getBlue() - b.getBlue()) <= 2 && std::abs(a.getAlpha() - b.getAlpha()) <= 2;
}
} // namespace

TEST(ColorTable, HoldsTheFourteenPaletteColoursAndIsOneObject)
{
    const juce::uint32 expected[] = {0xff646464, 0xff2d2d2d, 0xff1a1a1a, 0xffacb334, 0xff1a1a1a,
                                     0xffffffff, 0xff42a2c8, 0xffffffff, 0xffdce442, 0xffdce442,
                                     0xff2d2d2d, 0xff000000, 0xff404040, 0xffff0000};
    auto* table = ColorTable::getInstance();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table, ColorTable::getInstance());
    for (int i = 0; i < ColorTable::numColours; ++i)
        EXPECT_EQ(table->getColour(i).getARGB(), expected[i]) << "colour " << i;
    EXPECT_EQ(table->getColour(-1).getARGB(), 0u);
    EXPECT_EQ(table->getColour(14).getARGB(), 0u);
}

TEST(ApplicationTypeface, FollowsTheLocaleLanguageExactly)
{
    ASSERT_NE(getLatinTypeface(), nullptr);
    ASSERT_NE(getJapaneseTypeface(), nullptr);
    EXPECT_EQ(getJapaneseTypeface()->getName(), "Noto Sans JP");

    struct Case
    {
        const char* language;
        bool japanese;
    };
    for (auto c :
         {Case{"ja", true}, Case{"en", false}, Case{"ja-JP", false}, Case{"jaa", false}, Case{"JA", false}})
    {
        ScopedLocaleLanguage language(c.language);
        const auto font = getApplicationTypeface();
        EXPECT_FLOAT_EQ(font.getHeight(), 14.0f);
        EXPECT_EQ(font.getTypefacePtr() == getJapaneseTypeface(), c.japanese) << c.language;
        EXPECT_EQ(font.getTypefacePtr() == getLatinTypeface(), !c.japanese) << c.language;
    }
}

TEST(ApplicationTypeface, LookAndFeelMapsEveryFontToAnEmbeddedTypeface)
{
    CommonLookAndFeel lookAndFeel;
    {
        ScopedLocaleLanguage language("ja");
        EXPECT_EQ(lookAndFeel.getTypefaceForFont(juce::Font("Noto Sans JP", 14.0f, juce::Font::plain)),
                  getJapaneseTypeface());
        EXPECT_EQ(lookAndFeel.getTypefaceForFont(juce::Font("Arial", 14.0f, juce::Font::plain)),
                  getLatinTypeface());
        EXPECT_EQ(lookAndFeel.getTypefaceForFont(juce::Font(14.0f)), getLatinTypeface());
    }
    {
        ScopedLocaleLanguage language("en");
        EXPECT_EQ(lookAndFeel.getTypefaceForFont(juce::Font("Noto Sans JP", 14.0f, juce::Font::plain)),
                  getLatinTypeface());
    }
}

TEST(ApplicationTypeface, JapaneseTypefaceCoversEveryCharacterOfTheJapaneseTable)
{
    int size = 0;
    const char* data = BinaryData::getNamedResource("LocalizableStrings_xml2", size);
    ASSERT_NE(data, nullptr) << "Japanese string table missing";
    const auto text = juce::String::fromUTF8(data, size);
    auto typeface = getJapaneseTypeface();
    ASSERT_NE(typeface, nullptr);

    juce::String missing;
    for (auto p = text.getCharPointer(); !p.isEmpty(); ++p)
    {
        const auto c = *p;
        if (c < 0x3000)
            continue; // ASCII and Latin are covered by their ranges
        juce::Array<int> glyphs;
        juce::Array<float> offsets;
        typeface->getGlyphPositions(juce::String::charToString(c), glyphs, offsets);
        if (glyphs.isEmpty() || glyphs[0] <= 0)
            if (!missing.containsChar(c))
                missing += juce::String::charToString(c);
    }
    EXPECT_TRUE(missing.isEmpty()) << "no glyph for: " << missing.toRawUTF8();

    // And a Japanese text actually draws ink.
    ScopedLocaleLanguage language("ja");
    juce::Image image(juce::Image::ARGB, 120, 30, true);
    {
        juce::Graphics g(image);
        g.setColour(juce::Colours::white);
        auto font = getApplicationTypeface();
        font.setHeight(20.0f);
        g.setFont(font);
        g.drawText(juce::CharPointer_UTF8("\xe8\xa8\xad\xe5\xae\x9a"), 0, 0, 120, 30,
                   juce::Justification::centred);
    }
    EXPECT_GT(countPixels(image, image.getBounds(), isBright), 20);
}

TEST(CommonLookAndFeel, SetsTheColourIdsAndDecodesTheTabEdges)
{
    CommonLookAndFeel lf;
    EXPECT_EQ(lf.findColour(juce::TreeView::backgroundColourId).getARGB(), 0xff2d2d2du);
    EXPECT_EQ(lf.findColour(juce::TextButton::textColourOnId).getARGB(), 0xffffffffu);
    EXPECT_EQ(lf.findColour(juce::CaretComponent::caretColourId).getARGB(), 0xff000000u);
    EXPECT_EQ(lf.findColour(juce::TextEditor::backgroundColourId).getARGB(), 0xffffffffu);
    EXPECT_EQ(lf.findColour(juce::TextEditor::textColourId).getARGB(), 0xffffffffu);
    EXPECT_EQ(lf.findColour(juce::TextEditor::highlightedTextColourId).getARGB(), 0xff000000u);
    EXPECT_EQ(lf.findColour(juce::TextEditor::outlineColourId).getARGB(), 0x00000000u);
    EXPECT_EQ(lf.findColour(juce::TextEditor::highlightColourId).getARGB(), 0xffdce442u);
    EXPECT_EQ(lf.findColour(juce::LassoComponent<int>::lassoFillColourId).getARGB(), 0x66ddddddu);
    EXPECT_EQ(lf.findColour(juce::LassoComponent<int>::lassoOutlineColourId).getARGB(), 0x99111111u);
    EXPECT_EQ(lf.findColour(juce::ListBox::backgroundColourId).getARGB(), 0xff2d2d2du);

    for (const auto* image : {&lf.getTabFrontLeftImage(), &lf.getTabFrontRightImage(),
                              &lf.getTabBackLeftImage(), &lf.getTabBackRightImage()})
    {
        ASSERT_TRUE(image->isValid());
        EXPECT_EQ(image->getWidth(), 13);
        EXPECT_EQ(image->getHeight(), 32);
    }
    // The left edge's innermost column is BF, the right edge's 80.
    EXPECT_EQ(lf.getTabFrontLeftImage().getPixelAt(12, 0).getAlpha(), 0xbf);
    EXPECT_EQ(lf.getTabFrontRightImage().getPixelAt(0, 0).getAlpha(), 0x80);
    EXPECT_EQ(lf.getTabFrontLeftImage().getPixelAt(0, 0).getAlpha(), 0);
    EXPECT_EQ(lf.getTabBackLeftImage().getPixelAt(12, 0).getRed(), 0x05);

    EXPECT_EQ(lf.getDefaultScrollbarWidth(), 10);
    EXPECT_EQ(lf.getTabButtonOverlap(0), 26);
    EXPECT_EQ(lf.getTabButtonOverlap(40), 26);
    const auto alert = lf.getAlertWindowFont();
    EXPECT_FLOAT_EQ(alert.getHeight(), 16.0f);
    EXPECT_EQ(lf.getAlertWindowTitleFont(), alert);
    EXPECT_EQ(lf.getAlertWindowMessageFont(), alert);
}

TEST(CommonLookAndFeel, ButtonTextIsDrawnOnlyWhenItFitsBetweenTheIndents)
{
    CommonLookAndFeel lf;
    struct Case
    {
        int size;
        bool drawn;
    };
    for (auto c : {Case{17, true}, Case{8, false}})
    {
        juce::TextButton button("B", "B");
        button.setLookAndFeel(&lf);
        button.setBounds(0, 0, c.size, c.size);
        const auto image = render(button);
        // Background 2D2D2D; white text pixels only when the text is drawn.
        EXPECT_TRUE(near(image.getPixelAt(0, 0), juce::Colour(0xff2d2d2d)));
        EXPECT_EQ(countPixels(image, image.getBounds(), isBright) > 0, c.drawn) << "size " << c.size;
        button.setLookAndFeel(nullptr);
    }
}

TEST(CommonLookAndFeel, ButtonTextAreaFollowsTheToolkitLayout)
{
    juce::TextButton tab("tab");
    tab.setSize(150, 30);
    EXPECT_EQ(juce::Rectangle<int>(9, 4, 132, 22), CommonLookAndFeel::getButtonTextArea(tab, 10));
    juce::TextButton templateButton("TEMPLATE");
    templateButton.setSize(200, 30);
    EXPECT_EQ(juce::Rectangle<int>(8, 4, 184, 22), CommonLookAndFeel::getButtonTextArea(templateButton, 8));
    templateButton.setSize(4, 30);
    EXPECT_TRUE(CommonLookAndFeel::getButtonTextArea(templateButton, 8).isEmpty());
}

TEST(CommonLookAndFeel, TextEditorIsWhiteWhileFocusedAndDarkOtherwise)
{
    CommonLookAndFeel lf;
    juce::DocumentWindow window("w", juce::Colours::black, 0);
    juce::TextEditor editor;
    editor.setLookAndFeel(&lf);
    editor.setText("abc");
    editor.setBounds(0, 0, 80, 24);
    window.setContentNonOwned(&editor, true);
    window.addToDesktop();
    window.setVisible(true);

    EXPECT_TRUE(near(render(editor).getPixelAt(40, 12), juce::Colour(0xff404040)));
    EXPECT_EQ(editor.findColour(juce::TextEditor::textColourId).getARGB(), 0xffffffffu);

    // Without a window manager the focus may take a moment to arrive.
    for (int attempt = 0; attempt < 20 && !editor.hasKeyboardFocus(true); ++attempt)
    {
        window.toFront(true);
        editor.grabKeyboardFocus();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(50);
    }
    ASSERT_TRUE(editor.hasKeyboardFocus(true));
    {
        const auto focused = render(editor);
        EXPECT_TRUE(near(focused.getPixelAt(40, 20), juce::Colours::white));
        // The yellow two-pixel frame of an editable, focused editor.
        EXPECT_TRUE(near(focused.getPixelAt(40, 0), juce::Colour(0xffdce442)));
        EXPECT_EQ(editor.findColour(juce::TextEditor::textColourId).getARGB(), 0xff000000u);

        editor.setReadOnly(true);
        EXPECT_FALSE(near(render(editor).getPixelAt(40, 0), juce::Colour(0xffdce442)));
    }

    editor.setEnabled(false);
    const auto disabled = render(editor);
    EXPECT_FALSE(near(disabled.getPixelAt(40, 12), juce::Colour(0xff404040)));
    EXPECT_FALSE(near(disabled.getPixelAt(40, 12), juce::Colours::white));

    window.clearContentComponent();
    editor.setLookAndFeel(nullptr);
}

TEST(CommonLookAndFeel, LabelTextIsWhiteOrGreyWhateverItsOwnColour)
{
    CommonLookAndFeel lf;
    juce::Label label("l", "MMMMMMMM");
    label.setLookAndFeel(&lf);
    label.setColour(juce::Label::textColourId, juce::Colours::red);
    label.setBounds(0, 0, 120, 24);

    auto isRed = [](juce::Colour c) { return c.getAlpha() > 0x80 && c.getRed() > 200 && c.getGreen() < 80; };
    auto enabled = render(label);
    EXPECT_EQ(countPixels(enabled, enabled.getBounds(), isRed), 0);
    EXPECT_GT(countPixels(enabled, enabled.getBounds(),
                          [](juce::Colour c) { return near(c, juce::Colours::white); }),
              0);
    // No background: the corners stay transparent.
    EXPECT_EQ(enabled.getPixelAt(0, 0).getAlpha(), 0);

    label.setEnabled(false);
    auto disabled = render(label);
    EXPECT_GT(countPixels(disabled, disabled.getBounds(),
                          [](juce::Colour c) { return near(c, juce::Colour(0xff8e8e8e)); }),
              0);
    EXPECT_EQ(countPixels(disabled, disabled.getBounds(),
                          [](juce::Colour c) { return near(c, juce::Colours::white); }),
              0);
    label.setLookAndFeel(nullptr);
}

TEST(CommonLookAndFeel, ComboBoxArrowStripTurnsYellowWhileItsMenuIsOpen)
{
    CommonLookAndFeel lf;
    juce::DocumentWindow window("w", juce::Colours::black, 0);
    juce::ComboBox box;
    box.setLookAndFeel(&lf);
    box.addItem("One", 1);
    box.addItem("Two", 2);
    box.setBounds(0, 0, 120, 22);
    window.setContentNonOwned(&box, true);
    window.addToDesktop();
    window.setVisible(true);

    auto closed = render(box);
    EXPECT_TRUE(near(closed.getPixelAt(114, 1), juce::Colour(0xff404040)));
    EXPECT_TRUE(near(closed.getPixelAt(50, 11), juce::Colour(0xff404040)));
    EXPECT_EQ(closed.getPixelAt(109, 11).getAlpha(), 0); // the unpainted column at W - 11
    // The two small triangles in 2D2D2D, above and below the middle.
    EXPECT_TRUE(near(closed.getPixelAt(115, 11 - 3), juce::Colour(0xff2d2d2d)));
    EXPECT_TRUE(near(closed.getPixelAt(115, 11 + 3), juce::Colour(0xff2d2d2d)));

    box.showPopup();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(50);
    ASSERT_TRUE(box.isPopupActive());
    EXPECT_TRUE(near(render(box).getPixelAt(114, 1), juce::Colour(0xffdce442)));

    box.hidePopup();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(50);
    EXPECT_TRUE(near(render(box).getPixelAt(114, 1), juce::Colour(0xff404040)));

    window.clearContentComponent();
    box.setLookAndFeel(nullptr);
}

TEST(CommonLookAndFeel, ScrollbarDrawsOnlyTheThumb)
{
    CommonLookAndFeel lf;
    juce::ScrollBar bar(true);
    auto thumbPixels = [&](int thumbSize)
    {
        juce::Image image(juce::Image::ARGB, 10, 100, true);
        juce::Graphics g(image);
        lf.drawScrollbar(g, bar, 0, 0, 10, 100, true, 20, thumbSize, true, true);
        return countPixels(image, image.getBounds(), [](juce::Colour c) { return c.getAlpha() > 0; });
    };
    EXPECT_EQ(thumbPixels(1), 0);
    EXPECT_EQ(thumbPixels(2), 0);
    EXPECT_GT(thumbPixels(30), 100);
}

TEST(CommonLookAndFeel, FileRowsShowSizeAndDateOnlyAbove450Pixels)
{
    CommonLookAndFeel lf;
    juce::TimeSliceThread thread("t");
    juce::DirectoryContentsList list(nullptr, thread);
    juce::FileListComponent display(list);
    auto sizeColumnInk = [&](int width)
    {
        juce::Image image(juce::Image::ARGB, width, 20, true);
        juce::Graphics g(image);
        lf.drawFileBrowserRow(g, width, 20, juce::File(), "a", nullptr, "123 bytes", "1 Jan 2020", false,
                              false, 0, display);
        const int sizeX = juce::roundToInt((float) width * 0.7f);
        return countPixels(image, {sizeX, 0, width - sizeX, 20},
                           [](juce::Colour c) { return c.getAlpha() > 0; });
    };
    EXPECT_EQ(sizeColumnInk(450), 0);
    EXPECT_GT(sizeColumnInk(451), 0);

    juce::Image selected(juce::Image::ARGB, 200, 20, true);
    {
        juce::Graphics g(selected);
        lf.drawFileBrowserRow(g, 200, 20, juce::File(), "a", nullptr, {}, {}, true, true, 0, display);
    }
    EXPECT_TRUE(near(selected.getPixelAt(150, 2), juce::Colour(0xffacb334)));
}

TEST(CommonLookAndFeel, SliderLayoutGivesTheNumberBoxOneExtraPixel)
{
    CommonLookAndFeel lf;
    juce::Slider slider(juce::Slider::IncDecButtons, juce::Slider::TextBoxLeft);
    slider.setLookAndFeel(&lf);
    slider.setTextBoxStyle(juce::Slider::TextBoxLeft, false, 40, 10);
    slider.setBounds(0, 0, 120, 40);
    const auto layout = lf.getSliderLayout(slider);
    EXPECT_EQ(layout.textBoxBounds, juce::Rectangle<int>(0, 0, 41, 40));
    EXPECT_EQ(layout.sliderBounds, juce::Rectangle<int>(40, 0, 80, 40));

    juce::Slider bar(juce::Slider::LinearBar, juce::Slider::TextBoxLeft);
    bar.setLookAndFeel(&lf);
    bar.setBounds(0, 0, 100, 20);
    const auto barLayout = lf.getSliderLayout(bar);
    EXPECT_EQ(barLayout.textBoxBounds, juce::Rectangle<int>(0, 0, 100, 20));
    EXPECT_EQ(barLayout.sliderBounds, juce::Rectangle<int>(1, 1, 98, 18));
    slider.setLookAndFeel(nullptr);
    bar.setLookAndFeel(nullptr);
}

TEST(CommonLookAndFeel, FrontAndBackTabsUseTheirPaletteFills)
{
    CommonLookAndFeel lf;
    juce::TabbedButtonBar bar(juce::TabbedButtonBar::TabsAtTop);
    bar.setLookAndFeel(&lf);
    bar.addTab("A", juce::Colours::grey, -1);
    bar.addTab("B", juce::Colours::grey, -1);
    bar.setBounds(0, 0, 300, 32);
    bar.setCurrentTabIndex(0);
    for (int i = 0; i < 2; ++i)
    {
        auto* tab = bar.getTabButton(i);
        const auto image = render(*tab);
        const bool front = tab->getToggleState();
        EXPECT_TRUE(
            near(image.getPixelAt(tab->getWidth() / 2, 2), juce::Colour(front ? 0xff2d2d2d : 0xff000000)))
            << "tab " << i;
    }
    bar.setLookAndFeel(nullptr);
}

TEST(IncDecSliderLookAndFeel, SliderPartsShareOneInstanceAndItsLook)
{
    ParameterLookAndFeel parameter;
    OverlayComponentLookAndFeel overlay;
    juce::Slider a(juce::Slider::IncDecButtons, juce::Slider::TextBoxLeft);
    juce::Slider b(juce::Slider::IncDecButtons, juce::Slider::TextBoxLeft);
    a.setLookAndFeel(&parameter);
    b.setLookAndFeel(&overlay);
    a.setBounds(0, 0, 120, 17);
    b.setBounds(0, 0, 120, 17);

    auto* instance = IncDecSliderLookAndFeel::getInstance();
    std::vector<juce::Component*> parts;
    for (auto* s : {&a, &b})
        for (auto* child : s->getChildren())
            parts.push_back(child);
    ASSERT_EQ(parts.size(), 6u); // value box and two buttons each
    for (auto* part : parts)
        EXPECT_EQ(&part->getLookAndFeel(), instance);

    std::unique_ptr<juce::Button> plus(parameter.createSliderButton(a, true));
    EXPECT_EQ(plus->getName(), "+");
    EXPECT_EQ(plus->getButtonText(), "+");
    EXPECT_EQ(plus->getBounds(), juce::Rectangle<int>(0, 0, 17, 17));
    EXPECT_FALSE(plus->getWantsKeyboardFocus());

    const auto up = render(*plus);
    EXPECT_TRUE(near(up.getPixelAt(1, 1), juce::Colour(0xff404040)));
    EXPECT_EQ(up.getPixelAt(16, 8).getAlpha(), 0); // the gap column
    EXPECT_GT(countPixels(up, up.getBounds(), [](juce::Colour c) { return near(c, juce::Colours::white); }),
              0);

    plus->setState(juce::Button::buttonDown);
    const auto down = render(*plus);
    EXPECT_TRUE(near(down.getPixelAt(1, 1), juce::Colour(0xffdce442)));

    plus->setBounds(0, 0, 8, 8);
    plus->setState(juce::Button::buttonNormal);
    const auto tiny = render(*plus);
    EXPECT_EQ(countPixels(tiny, tiny.getBounds(), [](juce::Colour c) { return c.getBrightness() > 0.5f; }),
              0);

    plus->setLookAndFeel(nullptr);
    a.setLookAndFeel(nullptr);
    b.setLookAndFeel(nullptr);
}

TEST(IncDecSliderLookAndFeel, DisabledValueBoxIsAPlainField)
{
    auto* lf = IncDecSliderLookAndFeel::getInstance();
    juce::Label box("v", "123");
    box.setLookAndFeel(lf);
    box.setBounds(0, 0, 50, 17);
    EXPECT_GT(countPixels(render(box), box.getLocalBounds(),
                          [](juce::Colour c) { return near(c, juce::Colours::white); }),
              0);
    box.setEnabled(false);
    const auto image = render(box);
    EXPECT_EQ(countPixels(image, image.getBounds(),
                          [](juce::Colour c) { return !near(c, juce::Colour(0xff404040)); }),
              0);
    box.setLookAndFeel(nullptr);
}

// Every kind of box shows its title and message once: the toolkit's
// screen-reader label inside each alert (transparent text of its own) draws
// nothing, so the box looks the same with that label hidden.
TEST(CommonLookAndFeel, AlertsDrawTheirTextOnceInBothLanguages)
{
    struct Kind
    {
        const char* name;
        int buttons;
        juce::MessageBoxIconType icon;
    };
    const Kind kinds[] = {{"message", 1, juce::MessageBoxIconType::NoIcon},
                          {"ok/cancel", 2, juce::MessageBoxIconType::WarningIcon},
                          {"yes/no/cancel", 3, juce::MessageBoxIconType::QuestionIcon}};
    for (const bool japanese : {false, true})
    {
        const tessary_test::ScopedStringTable texts(japanese);
        ParameterLookAndFeel lookAndFeel;
        juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel);
        for (const auto& kind : kinds)
        {
            SCOPED_TRACE(juce::String(kind.name) + (japanese ? " ja" : " en"));
            std::unique_ptr<juce::AlertWindow> alert(lookAndFeel.createAlertWindow(
                getLocalisedText("FileDiscardCheck_Title"), getLocalisedText("FileDiscardCheck_Message"),
                getLocalisedText("Common_Yes"), getLocalisedText("Common_No"), getLocalisedText("Common_Cancel"),
                kind.icon, kind.buttons, nullptr));
            ASSERT_NE(alert, nullptr);
            juce::Label* readerLabel = nullptr;
            for (auto* child : alert->getChildren())
                if (auto* label = dynamic_cast<juce::Label*>(child))
                    readerLabel = label;
            ASSERT_NE(readerLabel, nullptr);
            ASSERT_TRUE(readerLabel->getText().contains(getLocalisedText("FileDiscardCheck_Message")));

            const auto shown = render(*alert);
            readerLabel->setVisible(false);
            const auto withoutLabel = render(*alert);
            int differing = 0;
            for (int y = 0; y < shown.getHeight(); ++y)
                for (int x = 0; x < shown.getWidth(); ++x)
                    if (shown.getPixelAt(x, y) != withoutLabel.getPixelAt(x, y))
                        ++differing;
            EXPECT_EQ(differing, 0);
            // And the text itself is there.
            EXPECT_GT(countPixels(shown, shown.getBounds(), isBright), 50);
        }
        juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
    }
}
