#pragma once

#include "platform/ui/ScriptedDialogService.h"

namespace platform::ui::testing {

// Installs a scripted dialog service for one test and restores the previous
// service at the end. At the end the test fails for every question that had
// no scripted answer and for every answer that was never asked for.
//
//   ScriptedDialogs dialogs;
//   dialogs->Answer(mrYes);
//   form->B_ExcluiClick();
//   EXPECT_EQ(dialogs->Texts(), QStringList{"Deseja excluir registro?"});
class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    ScriptedDialogService* operator->() { return &service_; }
    ScriptedDialogService& operator*() { return service_; }

private:
    ScriptedDialogService service_;
    DialogServiceScope scope_;
};

}  // namespace platform::ui::testing
