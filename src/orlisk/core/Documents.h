#pragma once

#include <juce_core/juce_core.h>

// The document commands: each asks before unsaved changes are dropped.
namespace tessary_editor::orlisk::data::file
{
// Refreshes the control, project, scale and global pages in turn and shows
// the page that was shown before.
void fullRefresh();

// The discard question before the document is replaced: true when the
// caller may go on. Yes saves with Save As and goes on only when that saved.
bool mayReplaceDocument();

// File > New: the factory defaults, no file, a clean document.
void newDocument();
// File > Open: chooses a document and opens it.
void openDocument();
// A document given from outside (dropped on the window, an open request):
// the discard question, then the document.
int openDocumentFile(const juce::File& file);
// File > Select Device: back to the device selection, data kept.
void selectDevice();
} // namespace tessary_editor::orlisk::data::file
