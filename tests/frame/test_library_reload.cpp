// The libraries are loaded and unloaded as the host does it: the load step
// creates the shared windows, LibExit frees them, so repeating the cycle
// leaves nothing of the library behind (also checked under LeakSanitizer by
// the sanitizer run).
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <dlfcn.h>

namespace {

qsizetype WidgetsAlive() { return QApplication::allWidgets().size(); }

class LibraryReload : public ::testing::TestWithParam<const char*> {};

TEST_P(LibraryReload, TwentyLoadsAndUnloadsLeaveNoWindowBehind)
{
    const qsizetype before = WidgetsAlive();
    for (int cycle = 1; cycle <= 20; ++cycle) {
        void* library = dlopen(GetParam(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        auto libExit = reinterpret_cast<void (*)()>(dlsym(library, "LibExit"));
        ASSERT_NE(libExit, nullptr);
        EXPECT_GT(WidgetsAlive(), before) << "the load step creates the shared windows";
        libExit();
        // Checked before unloading: the unload itself would free what the
        // library's application object still owns.
        ASSERT_EQ(WidgetsAlive(), before) << "cycle " << cycle;
        ASSERT_EQ(dlclose(library), 0) << dlerror();
    }
}

INSTANTIATE_TEST_SUITE_P(Libraries, LibraryReload, ::testing::Values(KORVA_LIBTARQUEL, KORVA_LIBTARQUEL_2));

}  // namespace
