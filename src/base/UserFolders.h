#pragma once

#include <juce_core/juce_core.h>

namespace tessary_editor::platform
{
// Per-user folders of the editor.
class UserFolders
{
public:
    static constexpr const char* applicationFolderName = "VEXLO TESSARY Editor";

    // $XDG_CONFIG_HOME (when it is an absolute path, else ~/.config) /
    // "VEXLO TESSARY Editor". Not created here.
    static juce::File getSettingsFolder();

    // $XDG_RUNTIME_DIR when it is set and absolute, else the temp folder.
    static juce::File getRuntimeFolder();
};
} // namespace tessary_editor::platform
