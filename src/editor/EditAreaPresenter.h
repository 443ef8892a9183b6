#pragma once

#include <juce_core/juce_core.h>

class GuiController;
class ParameterInformation;

// The part of the classic main component that shows the edit page of the
// selected controls. The main component registers itself while it exists, so
// the GUI controller can hand a selection change to it without knowing it.
class EditAreaPresenter
{
public:
    virtual ~EditAreaPresenter() = default;

    // Removes the page shown (fading it out when the new common edit type is
    // 0 and a page of another type was shown), then shows the page that
    // controller.createEditComponent(commonEditType, selected) returns, if any.
    virtual void showEditPageFor(GuiController& controller, int commonEditType,
                                 const juce::Array<ParameterInformation*>& selected) = 0;

    // The registered presenter, or nullptr; message thread only.
    static EditAreaPresenter* getCurrent();
    static void setCurrent(EditAreaPresenter* presenter);
};
