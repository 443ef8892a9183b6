#pragma once

class ModelInformation;
class SupportedModels;

// Walks the supported models in ascending model index, 0 to 17, for callers
// that present them in index order.
class SupportedModelsIterator
{
public:
    explicit SupportedModelsIterator(const SupportedModels& models);

    // The next model, or nullptr once index 17 has been passed.
    const ModelInformation* next();

private:
    const SupportedModels& models;
    int nextIndex = 0;
};
