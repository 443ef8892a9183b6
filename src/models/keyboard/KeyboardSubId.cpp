/*
 * Works out the SysEx sub id of a keyboard model: either the spec's fixed number or the current
 * environment's member id. forCommand falls back to the spec's fallback id when neither exists.
 */
#include "models/keyboard/KeyboardSubId.h"

#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DeviceEnvironment.h"

std::optional<int> KeyboardSubId::current(const KeyboardModelSpec& spec)
{
    if (spec.subIdSource == KeyboardSubIdSource::fixed)
        return spec.fixedSubId;
    if (auto* environment = getCurrentDeviceEnvironment())
        return environment->getDeviceId().memberId;
    return std::nullopt;
}

int KeyboardSubId::forCommand(const KeyboardModelSpec& spec)
{
    return current(spec).value_or(spec.fallbackSubId);
}
