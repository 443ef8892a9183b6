/*
 * Passes on the spec's index and protocol; the sub-id callback keeps a reference, so the spec must
 * outlive the manager.
 */
#include "models/keyboard/KeyboardConnectionManager.h"

#include "models/keyboard/KeyboardSubId.h"

KeyboardConnectionManager::KeyboardConnectionManager(const KeyboardModelSpec& spec)
    : ControllerConnectionManager(spec.modelIndex, spec.protocol, [&spec] { return KeyboardSubId::forCommand(spec); })
{
}
