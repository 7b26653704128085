#pragma once

// Marks a library entry point that the host finds with dlsym.
#define KORVA_EXPORT extern "C" __attribute__((visibility("default")))
