#pragma once

#include "framework/ControllerModel.h"

// The Jelbor's environment: its own data, global table and accessor, GUI
// controller, transfers and dumps on the Ivrane's scene table, accessor,
// files and pages.
class JelborModule : public ControllerModel
{
public:
    int getModelIndex() const override;
    DataCenter* createDataCenter() const override;
    StringTable* createStringTable() const override;
    SceneDataAccessor* createSceneDataAccessor(StringTable* strings) const override;
    GlobalParameterDataAccessor* createGlobalParameterDataAccessor(StringTable* strings) const override;
    FileAccessor* createFileAccessor() const override;
    GuiController* createGuiController(StringTable* strings) const override;
    ConnectionManager* createConnectionManager() const override;
    SysExGenerator* createSysExGenerator() const override;
};

extern const JelborModule jelborModule;
