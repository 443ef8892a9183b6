#pragma once

#include <span>

// One row of the model table: everything the framework knows about a model
// before any of its module's code runs. Empty texts mean "none".
struct ModelTableRow
{
    int index;
    const char* name;
    unsigned int familyId;
    int sceneCount;
    bool hasGlobalData;
    int sceneSize;
    int globalSize;
    const char* sceneDataExtension;
    const char* sceneSetExtension;
    const char* globalDataExtension;
    const char* sceneDataChunkId;
    const char* sceneSetChunkId;
    const char* globalDataChunkId;
    const char* displayNameKey;     // empty when the name is a literal
    const char* displayNameLiteral; // used when there is no key
    const char* smallImage;
    const char* listIcon;
    const char* sceneDataDescriptionKey;
    const char* sceneSetDescriptionKey;
    const char* globalDataDescriptionKey;
    const char* ownFileExtension; // the newer modules' own document files
};

class ModelTable
{
public:
    static constexpr int numModels = 18;

    // Rows in model-index order, 0 to 17.
    static std::span<const ModelTableRow> rows();

    // The row of a model index, or nullptr for an index outside the table.
    static const ModelTableRow* findRow(int modelIndex);
};

// The model index whose family id equals `familyId`, -1 for any other value.
int modelIndexFromFamilyId(unsigned int familyId);
