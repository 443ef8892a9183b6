/*
 * Opens the controller's access address in the system browser; false when no controller instance
 * exists.
 */
#include "gui/BundleSoftwarePage.h"

#include "gui/LicensePageAccessController.h"
#include "platform/SystemBrowser.h"

bool openBundleSoftwarePage()
{
    if (auto* settings = LicensePageAccessController::getInstance())
        return tessary_editor::platform::SystemBrowser::open(settings->getAccessUrl());
    return false;
}
