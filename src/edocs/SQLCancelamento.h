#pragma once

#include <QString>

// The statements of the NF-e and CT-e cancellation.
namespace korva::edoc::cancelamento {

// The invoice by :id_nota_fiscal, with the date its database cancellation takes.
QString SQLCancelamentoNFe();
// The CT-e by :id_cte, with its issuer's CNPJ and the time zone of its company's state.
QString SQLCancelamentoCTe();
// The final write of a cancelled NF-e, under replication mode.
QString SQLNFeCancelada();

}  // namespace korva::edoc::cancelamento
