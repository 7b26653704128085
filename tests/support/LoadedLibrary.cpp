/*
 * Keeps one handle per library path for the whole test program and calls each library's LibExit,
 * where it exports one, at the global teardown.
 */
#include "tests/support/LoadedLibrary.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <map>
#include <string>

namespace korva::test {

namespace {

std::map<std::string, void*>& Loaded()
{
    static std::map<std::string, void*> libraries;
    return libraries;
}

class ReleaseLibraries : public ::testing::Environment {
public:
    void TearDown() override
    {
        for (const auto& [path, handle] : Loaded())
            if (auto libExit = reinterpret_cast<void (*)()>(dlsym(handle, "LibExit")))
                libExit();
    }
};

}  // namespace

void* LoadedLibrary(const char* path)
{
    auto& loaded = Loaded();
    if (auto found = loaded.find(path); found != loaded.end())
        return found->second;
    // A failed load is not stored, so a later call tries again.
    void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    // Tested before the insertion, so the environment is registered once, with the first library;
    // GoogleTest then owns it.
    if (loaded.empty())
        ::testing::AddGlobalTestEnvironment(new ReleaseLibraries);
    loaded.emplace(path, handle);
    return handle;
}

}  // namespace korva::test
