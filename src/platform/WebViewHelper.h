#pragma once

namespace tessary_editor::platform
{
// The web page's helper process is the program started again with the
// toolkit's child argument. For that process this runs the page and ends
// the process when the page closes; for any other it returns at once.
void runWebViewHelperIfAsked(int argc, char* argv[]);
} // namespace tessary_editor::platform
