#pragma once

#include "orlisk/core/ControlEditor.h"
#include "orlisk/core/Records.h"
#include "orlisk/core/SelectionValue.h"

#include <functional>
#include <memory>
#include <vector>

namespace tessary_editor::orlisk
{
class MainView;
class ProgressDisplay;

// The state the module's pages, commands, actions and transfers share apart
// from the document itself: selections, the control editor, the cut project,
// the progress window, the two modified flags and the window title rule.
// Lives from the main component's construction to its destruction.
// Message thread only (creation is safe from any thread).
class ApplicationHost
{
public:
    // Created on first use; null only when asked from inside its own creation.
    static ApplicationHost* getInstance();
    // The host when one exists, without making one.
    static ApplicationHost* getExisting();
    virtual ~ApplicationHost();

    SelectionValue controlSlot{0};
    SelectionValue knobBank{0};
    std::vector<std::function<void()>> controlViewListeners;
    SelectionValue selectedProject{-1};
    SelectionValue copySourceProject{-1};
    SelectionValue cutSourceProject{-1};
    SelectionValue selectedScale{0};
    MainView* mainComponent = nullptr;
    control::Orlisk_ControlEditor controlEditor;
    std::unique_ptr<project::ProjectRecord> cutProjectBuffer;
    std::unique_ptr<ProgressDisplay> progressWindow;
    bool deviceDataModified = false;
    bool globalsModified = false;

    void tellControlViewListeners();
    // Sets the selected, copy and cut projects to -1, in this order.
    void resetProjectSelections();
    bool canPasteProject() const;
    bool canPasteControlItem() const;
    bool hasControlSelection() const;

    // The undo manager can undo, or either flag is set.
    bool hasUnsavedChanges() const;
    // "VEXLO TESSARY Editor - ", the file name or "Untitled", " *" when unsaved.
    juce::String makeWindowTitle() const;
    void updateWindowTitle();

private:
    ApplicationHost();

    JUCE_DECLARE_NON_COPYABLE(ApplicationHost)
};
} // namespace tessary_editor::orlisk
