/*
 * Resolves the sub id from the spec: either the fixed constant or the current environment's device
 * member id. forCommand falls back to fallbackSubId when neither exists.
 */
#include "models/controller/ControllerSubId.h"

#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DeviceEnvironment.h"

std::optional<int> ControllerSubId::current(const ControllerModelSpec& spec)
{
    if (spec.subIdSource == ControllerSubIdSource::fixed)
        return spec.fixedSubId;
    // The environment is read at each call, so a change of current environment applies at once.
    if (auto* environment = getCurrentDeviceEnvironment())
        return environment->getDeviceId().memberId;
    return std::nullopt;
}

int ControllerSubId::forCommand(const ControllerModelSpec& spec)
{
    return current(spec).value_or(spec.fallbackSubId);
}
