#pragma once

// Opens the information page of the web-page settings, in the language of
// the string table, in the system's browser. False when there is no address
// or the browser could not be started.
bool openBundleSoftwarePage();
