#pragma once

#include <QString>

namespace platform::net {

// Whether a user, password or token sent to Url would cross the network
// unencrypted: any address that is not https (a text without a scheme is
// sent as http) to a host other than this machine's loopback (localhost,
// 127.0.0.0/8, ::1). Callers refuse such an address before any request.
bool LevariaCredenciaisEmClaro(const QString& Url);

}  // namespace platform::net
