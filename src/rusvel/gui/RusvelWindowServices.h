#pragma once

#include "rusvel/core/HostServices.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tessary_editor::rusvel
{
// What the Rusvel window needs of the running application on top of what
// the core needs: the command manager its command target joins.
class WindowServices : public HostServices
{
public:
    virtual juce::ApplicationCommandManager* getCommandManager() = 0;
};
} // namespace tessary_editor::rusvel
