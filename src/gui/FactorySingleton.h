#pragma once

#include "base/LockedSingleton.h"

namespace tessary_editor::gui_core
{
// Lazy creation of a process-wide factory.
template <typename T> using FactorySingleton = tessary_editor::LockedSingleton<T>;
} // namespace tessary_editor::gui_core
