#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A component whose drags carry the file selected in it (the file browser);
// the scene and global buttons take files dropped from it.
class FileDragSource
{
public:
    static constexpr const char* dragDescription = "TessaryFileTreeDrag";

    virtual ~FileDragSource() = default;

    // The selected file; empty when nothing or a folder is selected.
    virtual juce::File getSelectedFile() const = 0;

    // The file of a drag that came from such a source (or a child of one);
    // empty for any other drag.
    static juce::File fileOf(const juce::DragAndDropTarget::SourceDetails& details)
    {
        auto* source = details.sourceComponent.get();
        if (source == nullptr || details.description.toString() != dragDescription)
            return {};
        auto* dragSource = dynamic_cast<FileDragSource*>(source);
        if (dragSource == nullptr)
            dragSource = source->findParentComponentOfClass<FileDragSource>();
        return dragSource != nullptr ? dragSource->getSelectedFile() : juce::File();
    }
};
