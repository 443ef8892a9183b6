#pragma once

// The editor host fixture with environments of the model doubles of
// GuiModelDouble.h in place of the real models.

#include "GuiModelDouble.h"

#include "support/EditorHostFixture.h"

namespace gui_test
{
using tessary_editor::platform::Dialogs;
using tessary_editor::platform::ScriptedDialogs;
using tessary_test::ErrorCapture;
using tessary_test::MessageLog;

class EditorFixture : public tessary_test::EditorHostFixture
{
protected:
    void SetUp() override
    {
        EditorHostFixture::SetUp();
        Host::environmentMaker = makeEnvironment;
    }
};
} // namespace gui_test
