#pragma once

// Puts the Rusvel editor into the application: its window content and menu
// bar for model index 0, in place of the placeholder page, and the close rule
// of its document. Once, at start-up.
void installRusvelModule();
