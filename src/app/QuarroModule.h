#pragma once

// Puts the Quarro editor into the application: its window content and menu
// bar for model index 1, in place of the placeholder page, the close rule of
// its document, and the services its window asks of the application. Once,
// at start-up.
void installQuarroModule();
