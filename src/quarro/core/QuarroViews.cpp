/*
 * Carries data changes into the views: each function first updates the module's own data (FX
 * status, current program) and triggers the asynchronous data-changed notice, then hands the view
 * work to the window through services().
 */
#include "quarro/core/QuarroViews.h"

#include "quarro/core/ApplicationHost.h"
#include "quarro/core/DeviceCommunicator.h"
#include "quarro/core/QuarroContainer.h"
#include "quarro/core/Quarro_DataChangeBroadcaster.h"

namespace tessary_editor::quarro
{
void refreshSlotList()
{
    data::notifyDataChanged();
    ApplicationHost::getInstance()->rebuildUnitChoiceSlots();
    services().slotListChanged();
}

void refreshPrograms()
{
    auto* host = ApplicationHost::getInstance();
    auto* container = data::Container::getInstance();
    // Both program sets are recomputed against the same user slot records, so the host's programs
    // and the container's programs show the same FX status.
    data::updateProgramFXStatus(host->programs, container->userRecords.data());
    data::updateProgramFXStatus(container->programs, container->userRecords.data());
    data::notifyDataChanged();
    services().programsChanged();
}

void refreshGlobals()
{
    services().globalsChanged();
}

void postWindowTitleRefresh()
{
    services().postToMainComponent(2, 0);
}

void selectProgramRow(int n)
{
    // Rows outside 0 to programCount - 1 are ignored, and nothing is notified for them.
    if (n < 0 || n >= programCount)
        return;
    ApplicationHost::getInstance()->currentProgramIndex = uint8_t(n);
    data::notifyDataChanged();
    device_communicator::resetControlChangeCache();
    services().programRowSelected(n);
}
} // namespace tessary_editor::quarro
