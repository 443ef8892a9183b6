#pragma once

#include "orlisk/gui/OrliskWidgets.h"

#include <memory>

namespace tessary_editor::orlisk
{
// The 64 project pads: selects a project on a click and copies one project
// onto another when a pad is dragged onto it.
class Orlisk_ProductComponent_Project : public juce::Component, public juce::ChangeListener
{
public:
    Orlisk_ProductComponent_Project();
    ~Orlisk_ProductComponent_Project() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback(juce::ChangeBroadcaster*) override { repaint(); }

    // The pad under a point, or -1.
    int padAt(juce::Point<int> p) const;
    // Pad n's rectangle on the component.
    juce::Rectangle<int> padBounds(int n) const;
    bool isDragging() const { return dragging; }

private:
    bool dragging = false;
    int dragSource = -1;
    juce::Point<int> dragPosition{-1, -1};
    juce::Image panelImage;
    juce::Image litImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Orlisk_ProductComponent_Project)
};

// The first page: the selected project's name over the project pads.
class Orlisk_ProjectPage : public Orlisk_Page
{
public:
    Orlisk_ProjectPage();
    ~Orlisk_ProjectPage() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void refresh() override;

    Orlisk_TitleWithRenameComponent& getTitle() { return *title; }
    Orlisk_ProductComponent_Project& getTiles() { return *product; }

private:
    void rename();

    std::unique_ptr<Orlisk_ProductComponent_Project> product;
    std::unique_ptr<Orlisk_TitleWithRenameComponent> title;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Orlisk_ProjectPage)
};
} // namespace tessary_editor::orlisk
