/*
 * Owns one model information object per supported model and builds from them the extension map
 * used to recognise settings files. The registration order in the constructor matters: findModel
 * returns the first model with a given index. createFileFormats also adds extensions model by
 * model, so when two models claim the same extension, the earlier one keeps it. getDisplayName
 * goes through the shared instance and gives an empty string when there is no instance or no model
 * matches.
 */
#include "framework/SupportedModels.h"

#include "framework/SupportedFileFormats.h"
#include "framework/TableModelInformation.h"
#include "framework/modelinfo/AmbrelModelInformation.h"
#include "framework/modelinfo/BostinModelInformation.h"
#include "framework/modelinfo/CadrelModelInformation.h"
#include "framework/modelinfo/DovraModelInformation.h"
#include "framework/modelinfo/ElvintModelInformation.h"
#include "framework/modelinfo/FaskoModelInformation.h"
#include "framework/modelinfo/GaldenModelInformation.h"
#include "framework/modelinfo/HestraModelInformation.h"
#include "framework/modelinfo/IvraneModelInformation.h"
#include "framework/modelinfo/JelborModelInformation.h"
#include "framework/modelinfo/KavrinModelInformation.h"
#include "framework/modelinfo/LomadiModelInformation.h"
#include "framework/modelinfo/MivossModelInformation.h"
#include "framework/modelinfo/NembraModelInformation.h"
#include "framework/modelinfo/OrliskModelInformation.h"
#include "framework/modelinfo/PelvoyModelInformation.h"
#include "framework/modelinfo/QuarroModelInformation.h"
#include "framework/modelinfo/RusvelModelInformation.h"
#include "midi/ModelTable.h"

SupportedModels::SupportedModels()
{
    // Eighteen models are registered. This order, not the alphabet, decides which model wins a
    // shared extension.
    models.push_back(std::make_unique<AmbrelModelInformation>());
    models.push_back(std::make_unique<BostinModelInformation>());
    models.push_back(std::make_unique<CadrelModelInformation>());
    models.push_back(std::make_unique<HestraModelInformation>());
    models.push_back(std::make_unique<DovraModelInformation>());
    models.push_back(std::make_unique<ElvintModelInformation>());
    models.push_back(std::make_unique<FaskoModelInformation>());
    models.push_back(std::make_unique<GaldenModelInformation>());
    models.push_back(std::make_unique<IvraneModelInformation>());
    models.push_back(std::make_unique<JelborModelInformation>());
    models.push_back(std::make_unique<KavrinModelInformation>());
    models.push_back(std::make_unique<LomadiModelInformation>());
    models.push_back(std::make_unique<MivossModelInformation>());
    models.push_back(std::make_unique<NembraModelInformation>());
    models.push_back(std::make_unique<OrliskModelInformation>());
    models.push_back(std::make_unique<PelvoyModelInformation>());
    models.push_back(std::make_unique<QuarroModelInformation>());
    models.push_back(std::make_unique<RusvelModelInformation>());
}

SupportedModels::~SupportedModels() = default;

const ModelInformation* SupportedModels::findModel(int modelIndex) const
{
    // Linear search, because model indices need not match positions in the list.
    for (const auto& model : models)
        if (model->getModelIndex() == modelIndex)
            return model.get();
    return nullptr;
}

juce::String SupportedModels::getDisplayName(int modelIndex)
{
    if (auto* self = getInstance())
        if (auto* model = self->findModel(modelIndex))
            return model->getDisplayName();
    return {};
}

std::unique_ptr<SupportedFileFormats> SupportedModels::createFileFormats() const
{
    // Each call builds a new map that the caller owns; nothing is cached.
    auto formats = std::make_unique<SupportedFileFormats>();
    for (const auto& model : models)
    {
        // Within one model, the scene, set and global extensions are claimed in that order,
        // followed by the model's own extension when it has a table row. add drops empty
        // extensions.
        formats->add(model->getSceneDataExtension(), model.get());
        formats->add(model->getSceneSetExtension(), model.get());
        formats->add(model->getGlobalDataExtension(), model.get());

        // The newer modules keep documents of their own kind.
        if (auto* row = ModelTable::findRow(model->getModelIndex()))
            formats->add(row->ownFileExtension, model.get());
    }
    return formats;
}
