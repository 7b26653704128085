#pragma once

// One of our shared libraries loaded as the host loads it, once per test
// program; released with LibExit when the program's tests end, while the
// program's Qt application still exists. Null when it cannot be loaded
// (dlerror() tells why).
namespace korva::test {

void* LoadedLibrary(const char* path);

}  // namespace korva::test
