#pragma once

#include "platform/core/Exceptions.h"

namespace korva {

using EConvertError = platform::EConvertError;

}  // namespace korva
