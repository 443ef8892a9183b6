/*
 * Holds the one installed EditorContext in a file-level pointer, which install sets and get
 * returns.
 */
#include "framework/EditorContext.h"

namespace
{
EditorContext* installed = nullptr;
} // namespace

EditorContext* EditorContext::get()
{
    return installed;
}

void EditorContext::install(EditorContext* context)
{
    installed = context;
}
