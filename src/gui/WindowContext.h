#pragma once

#include "editor/EditorCommands.h"
#include "framework/EditorContext.h"

#include <juce_gui_basics/juce_gui_basics.h>

class DeviceEnvironment;
class MasterGuiManager;

// What the main window and its pages need of the application above them,
// beyond what the editor's GUI bases need: the page manager it keeps, its
// menus, the questions before a document goes, and the few things a page
// asks the application to do. The host implements it next to its
// EditorContext; get() finds it there, so without a host the window code
// runs with none.
class WindowContext : public EditorContext, public EditorCommandContext
{
public:
    // The manager of the window's pages and modal steps; null until it is stored.
    virtual MasterGuiManager* getMasterGuiManager() const = 0;

    // Registers the commands and brings the classic menu bar up to date.
    virtual void setUpCommandsAndMenus() = 0;
    // The classic editor's menu bar; null before it exists.
    virtual juce::MenuBarModel* getClassicMenuBar() const = 0;
    // Brings the application-menu items up to date after a menu bar was installed.
    virtual void rebuildApplicationMenu() = 0;

    // Asks about the environment's unsaved scene and global data before its
    // document goes; true when it may go (saved, discarded or nothing to save).
    virtual bool mayDiscardDocument(DeviceEnvironment* environment) = 0;
    // Brings the document back to what New leaves, once the application can.
    virtual void resetDocument(DeviceEnvironment* environment) = 0;
    // Whether settings files can be opened yet.
    virtual bool canOpenFiles() const = 0;
    // Opens a file double-clicked in the file browser as its kind says.
    virtual void openBrowserFile(const juce::File& file) = 0;
    // The document the next module window is to open.
    virtual void setDocumentPath(const juce::String& path) = 0;

    // The developer's inspection window, unless one is open already.
    virtual void openDebugWindow() = 0;

    // The installed context when it is a window context; null otherwise.
    static WindowContext* get();
};
