/*
 * Holds the one registered presenter in a file-level pointer; setCurrent(nullptr) clears it.
 */
#include "editor/EditAreaPresenter.h"

namespace
{
EditAreaPresenter* currentPresenter = nullptr;
}

EditAreaPresenter* EditAreaPresenter::getCurrent()
{
    return currentPresenter;
}

void EditAreaPresenter::setCurrent(EditAreaPresenter* presenter)
{
    currentPresenter = presenter;
}
