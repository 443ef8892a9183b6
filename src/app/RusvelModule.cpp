/*
 * Registers the Rusvel editor under model index 0: a creator for its main component, a creator for
 * its menu bar, and a close check that asks whether unsaved changes may be discarded. Each main
 * component receives its own RusvelHostServices, bound to the host that exists when the component
 * is created.
 */
#include "app/RusvelModule.h"

#include "app/Host.h"
#include "app/RusvelHostServices.h"
#include "gui/MainComponentFactory.h"
#include "gui/MainWindow.h"
#include "gui/MenuBarModelFactory.h"
#include "rusvel/core/DocumentCommands.h"
#include "rusvel/gui/Rusvel_MainComponent.h"
#include "rusvel/gui/Rusvel_MenuBarModel.h"

namespace
{
// The single index used for both creators and the close check.
constexpr int rusvelModelIndex = 0;
}

void installRusvelModule()
{
    using namespace tessary_editor;
    if (auto* factory = gui_core::MainComponentFactory::getInstance())
        factory->setCreator(rusvelModelIndex,
                            []() -> juce::Component*
                            {
                                // Without a host, the creator returns null and no component is
                                // built.
                                auto* host = Host::getInstance();
                                if (host == nullptr)
                                    return nullptr;
                                // The component takes ownership of its services object.
                                return new rusvel::Rusvel_MainComponent(
                                    std::make_unique<RusvelHostServices>(*host));
                            });
    if (auto* factory = gui_core::MenuBarModelFactory::getInstance())
        factory->setCreator(rusvelModelIndex,
                            []() -> juce::MenuBarModel*
                            {
                                auto* host = Host::getInstance();
                                // The menu bar is built even without a host, but then it gets a
                                // null command manager.
                                return new rusvel::Rusvel_MenuBarModel(
                                    host != nullptr ? host->getCommandManager() : nullptr);
                            });
    MainWindow::ModuleCloseChecks checks;
    // The window may close only when discarding the changes is confirmed.
    checks.confirmDiscardChanges = [] { return rusvel::data::file::confirmDiscardChanges(false, false); };
    MainWindow::setModuleCloseChecks(rusvelModelIndex, std::move(checks));
}
