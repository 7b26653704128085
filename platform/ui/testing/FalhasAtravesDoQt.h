#pragma once

// Tests that let an exception unwind through Qt's own frames on purpose (to
// show that the application's notify still catches it): those frames are
// built without exceptions, so the unwinding skips the destructors of Qt's
// temporaries there (an event's copy, a string). Under LeakSanitizer such an
// allocation is Qt's, not the code under test's: it is not reported. Memory
// errors are still reported.
#if defined(__SANITIZE_ADDRESS__)
#define KORVA_SANITIZER_DE_VAZAMENTOS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVA_SANITIZER_DE_VAZAMENTOS 1
#endif
#endif

#ifdef KORVA_SANITIZER_DE_VAZAMENTOS
#include <sanitizer/lsan_interface.h>
#endif

namespace platform::ui::testing {

class FalhasAtravesDoQt {
public:
#ifdef KORVA_SANITIZER_DE_VAZAMENTOS
    FalhasAtravesDoQt() { __lsan_disable(); }
    ~FalhasAtravesDoQt() { __lsan_enable(); }
#else
    FalhasAtravesDoQt() = default;
#endif
    FalhasAtravesDoQt(const FalhasAtravesDoQt&) = delete;
    FalhasAtravesDoQt& operator=(const FalhasAtravesDoQt&) = delete;
};

}  // namespace platform::ui::testing
