#pragma once

#include <httplib.h>

namespace korva::demo {

// The CT-e and NFS-e paths of the demo manager (send, consult, XML, resolve,
// discard, e-mail and cancel), registered before the catch-all refusal.
void RegistraRotasCTeNFSe(httplib::Server& servidor);

}  // namespace korva::demo
