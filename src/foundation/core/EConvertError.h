#pragma once

#include "platform/core/Exceptions.h"

namespace korva {

// A text that does not hold the number, date or code the routine expects.
class EConvertError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace korva
