#pragma once

#include <QString>

namespace korva::edoc::nfse {

// The NFS-e page's list: the outgoing invoices under the KORVA.CLAUSULA_IN
// key :CHAVE, ticked (SEL 1) when typed or in processing.
QString SQLNFSe();
// A party's invoicing e-mail addresses (:ID_ENTIDADE).
QString SQLEmailNFSe();

}  // namespace korva::edoc::nfse
