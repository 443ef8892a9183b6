/*
 * Builds the model's connection manager from its spec and asks ControllerSubId for the sub id at
 * each command; the lambda holds spec by reference, so spec must outlive the manager.
 */
#include "models/controller/ControllerSpecConnectionManager.h"

#include "models/controller/ControllerSubId.h"

ControllerSpecConnectionManager::ControllerSpecConnectionManager(const ControllerModelSpec& spec)
    : ControllerConnectionManager(spec.modelIndex, spec.protocol, [&spec] { return ControllerSubId::forCommand(spec); })
{
}
