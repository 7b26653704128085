// Main of every test program: a fresh database, a headless Qt application, GoogleTest.
#include "tests/support/TestDatabase.h"

#include "platform/ui/GuardedApplication.h"
#include "platform/ui/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::ui::GuardedApplication app(argc, argv);
    // A dialog no test scripted fails that test instead of waiting for a person.
    platform::ui::ScriptedDialogService unscripted;
    platform::ui::DialogServiceScope noPeople(unscripted);
    ::testing::InitGoogleTest(&argc, argv);
    const auto program = std::filesystem::path(argv[0]).filename().string();
    try {
        korva::test::CreateFreshDatabase(program);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    const int rc = RUN_ALL_TESTS();
    try {
        korva::test::DropFreshDatabase();
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
    }
    return rc;
}
