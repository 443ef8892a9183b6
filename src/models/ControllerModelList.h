#pragma once

#include <span>

class ControllerModel;

// The controller models this application offers, in model-index order; the
// host hands the list to ControllerModelRegistry, and the tests walk it.
std::span<const ControllerModel* const> controllerModelList();
