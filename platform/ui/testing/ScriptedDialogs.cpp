/*
 * Reports leftovers of the dialog script as test failures from the destructor body, which runs
 * while service_ and scope_ still exist.
 */
#include "platform/ui/testing/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace platform::ui::testing {

ScriptedDialogs::ScriptedDialogs() : scope_(service_) {}

ScriptedDialogs::~ScriptedDialogs()
{
    // ADD_FAILURE does not stop the test, so every mismatch is listed.
    for (const QString& failure : service_.Failures())
        ADD_FAILURE() << "Unscripted dialog: " << failure.toStdString();
    for (const QString& answer : service_.PendingAnswerNames())
        ADD_FAILURE() << "Scripted answer never asked for: " << answer.toStdString();
}

}  // namespace platform::ui::testing
