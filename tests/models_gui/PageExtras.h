#pragma once

// Typing into the edit pages' widgets through their own input paths, and
// pictures of pages as the editor shows them.

#include "support/MessagePump.h"

#include "base/ColorTable.h"
#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <stdexcept>
#include <vector>

namespace keyboard_test
{
// Types text into a number box's value field and presses Return, as the user
// does; the slider then reads the text back.
inline void typeNumber(juce::Slider& slider, const juce::String& text)
{
    juce::Label* field = nullptr;
    for (auto* child : slider.getChildren())
        if (auto* label = dynamic_cast<juce::Label*>(child))
            field = label;
    if (field == nullptr)
        throw std::runtime_error("number box without a text field");
    // The field takes the keyboard focus to edit, which needs a window.
    auto* top = slider.getTopLevelComponent();
    const bool onDesktop = top->isOnDesktop();
    if (!onDesktop)
    {
        top->setVisible(true);
        top->addToDesktop(0);
    }
    field->showEditor();
    auto* editor = field->getCurrentTextEditor();
    if (editor == nullptr)
        throw std::runtime_error("number box text field is not editable");
    editor->selectAll();
    editor->insertTextAtCaret(text);
    editor->keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
    tessary_test::pumpMessages(40);
    if (!onDesktop)
        top->removeFromDesktop();
}

// One key typed into a text box: a character, Return or Escape.
inline void typeKey(juce::TextEditor& box, juce::juce_wchar character)
{
    box.keyPressed(juce::KeyPress(character, juce::ModifierKeys(), character));
}

// The page drawn with the look and feel the host installs, over the edit
// area's background, saved as a PNG next to the test executable.
inline juce::Image snapshotPage(juce::Component& page, const juce::String& fileName)
{
    juce::Image image(juce::Image::ARGB, page.getWidth(), page.getHeight(), true);
    {
        juce::Graphics g(image);
        g.fillAll(ColorTable::getInstance()->getColour(0));
        page.paintEntireComponent(g, true);
    }

    const auto file = juce::File::getSpecialLocation(juce::File::currentExecutableFile)
                          .getParentDirectory()
                          .getChildFile("page-snapshots")
                          .getChildFile(fileName + ".png");
    file.getParentDirectory().createDirectory();
    file.deleteFile();
    juce::FileOutputStream out(file);
    juce::PNGImageFormat().writeImageToStream(image, out);
    return image;
}

// One widget of a page as its layout table gives it.
struct WidgetSpec
{
    const char* name;
    juce::Rectangle<int> bounds;
    juce::StringArray items; // empty for a number box
};

// The page's children are the widgets, in creation order: a number box from
// 0 to 127 in steps of 1 with an editable 50-wide text box, or a combo box
// with those items under ids 1, 2, ...
inline void expectWidgets(const juce::Component& page, const std::vector<WidgetSpec>& widgets,
                          int textBoxHeight)
{
    ASSERT_EQ(page.getNumChildComponents(), (int) widgets.size());
    for (size_t i = 0; i < widgets.size(); ++i)
    {
        const auto& w = widgets[i];
        SCOPED_TRACE(w.name);
        auto* child = page.getChildComponent((int) i);
        EXPECT_EQ(child->getName(), w.name);
        EXPECT_EQ(child->getBounds(), w.bounds);
        if (w.items.isEmpty())
        {
            auto* slider = dynamic_cast<ParameterSlider*>(child);
            ASSERT_NE(slider, nullptr);
            EXPECT_EQ(slider->getRange(), juce::Range<double>(0.0, 127.0));
            EXPECT_EQ(slider->getInterval(), 1.0);
            EXPECT_EQ(slider->getSliderStyle(), juce::Slider::IncDecButtons);
            EXPECT_EQ(slider->getTextBoxWidth(), 50);
            EXPECT_EQ(slider->getTextBoxHeight(), textBoxHeight);
            EXPECT_TRUE(slider->isTextBoxEditable());
        }
        else
        {
            auto* box = dynamic_cast<WheelSupportedComboBox*>(child);
            ASSERT_NE(box, nullptr);
            ASSERT_EQ(box->getNumItems(), w.items.size());
            for (int n = 0; n < w.items.size(); ++n)
            {
                EXPECT_EQ(box->getItemText(n), w.items[n]);
                EXPECT_EQ(box->getItemId(n), n + 1);
            }
        }
    }
}

// Pixels of a region near the given colour.
inline int countPixelsNear(const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour,
                           int tolerance)
{
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto p = image.getPixelAt(x, y);
            if (std::abs(p.getRed() - colour.getRed()) <= tolerance &&
                std::abs(p.getGreen() - colour.getGreen()) <= tolerance &&
                std::abs(p.getBlue() - colour.getBlue()) <= tolerance)
                ++count;
        }
    return count;
}
// Widgets of the page whose area in the picture is only the background: a
// widget the look and feel failed to draw.
inline juce::StringArray undrawnWidgets(const juce::Component& page, const juce::Image& image)
{
    const auto background = ColorTable::getInstance()->getColour(0);
    juce::StringArray undrawn;
    for (auto* child : page.getChildren())
    {
        const auto area = child->getBounds().getIntersection(image.getBounds());
        if (countPixelsNear(image, area, background, 2) == area.getWidth() * area.getHeight())
            undrawn.add(child->getName());
    }
    return undrawn;
}

} // namespace keyboard_test
