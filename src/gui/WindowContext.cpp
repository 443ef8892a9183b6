/*
 * Returns the installed editor context when it is a WindowContext, otherwise null.
 */
#include "gui/WindowContext.h"

WindowContext* WindowContext::get()
{
    return dynamic_cast<WindowContext*>(EditorContext::get());
}
