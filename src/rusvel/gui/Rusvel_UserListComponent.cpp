/*
 * Sets up the user slot table with the "UserListDrag" drag type, white header text, one dark
 * colour for the header background, highlight and outline, and a 700 by 510 size.
 */
#include "rusvel/gui/Rusvel_UserListComponent.h"

namespace tessary_editor::rusvel
{
Rusvel_UserListComponent::Rusvel_UserListComponent(ui::Rusvel_ListViewInterface* listView,
                                                   ui::Rusvel_UserListControllerInterface* listController)
    : Rusvel_TableListComponent(listView, listController, "UserListDrag", "userList")
{
    auto& header = table->getHeader();
    header.setColour(juce::TableHeaderComponent::textColourId, juce::Colour(0xffffffff));
    for (auto id :
         {juce::TableHeaderComponent::backgroundColourId, juce::TableHeaderComponent::highlightColourId,
          juce::TableHeaderComponent::outlineColourId})
        header.setColour(id, juce::Colour(0xff2d2d2d));
    setSize(700, 510);
}
} // namespace tessary_editor::rusvel
