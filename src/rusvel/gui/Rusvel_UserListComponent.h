#pragma once

#include "rusvel/gui/Rusvel_TableListComponent.h"

namespace tessary_editor::rusvel
{
// The slot table of one unit module; the module is fixed by its view and
// controller. Drops of its own type move slots, or copy them with Option.
class Rusvel_UserListComponent : public Rusvel_TableListComponent
{
public:
    Rusvel_UserListComponent(ui::Rusvel_ListViewInterface* view,
                             ui::Rusvel_UserListControllerInterface* controller);
};
} // namespace tessary_editor::rusvel
