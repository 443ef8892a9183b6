#pragma once

// Puts the Orlisk editor into the application: its window content and menu
// bar for model index 2, the close rule of its document, and the services
// its core asks of the application. Once, at start-up.
void installOrliskModule();
