#include "gui/BundleSoftwarePage.h"

#include "platform/SystemBrowser.h"

#if __has_include("app/LicensePageAccessController.h")
#include "app/LicensePageAccessController.h"
#define TESSARY_HAS_WEB_PAGE_SETTINGS 1
#endif

bool openBundleSoftwarePage()
{
#if TESSARY_HAS_WEB_PAGE_SETTINGS
    if (auto* settings = LicensePageAccessController::getInstance())
        return tessary_editor::platform::SystemBrowser::open(settings->getAccessUrl());
#endif
    return false;
}
