#pragma once

#include "framework/ControllerModel.h"

// The Cadrel's classes, for the device-environment factory.
class CadrelModule final : public ControllerModel
{
public:
    int getModelIndex() const override;
    DataCenter* createDataCenter() const override;
    StringTable* createStringTable() const override;
    SceneDataAccessor* createSceneDataAccessor(StringTable* strings) const override;
    FileAccessor* createFileAccessor() const override;
    GuiController* createGuiController(StringTable* strings) const override;
    ConnectionManager* createConnectionManager() const override;
    SysExGenerator* createSysExGenerator() const override;
};

extern const CadrelModule cadrelModule;
