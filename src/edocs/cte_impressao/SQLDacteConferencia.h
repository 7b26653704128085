#pragma once

#include "platform/core/Decimal.h"
#include "src/edocs/cte_impressao/RegrasDacte.h"

#include <QList>
#include <QString>

namespace platform::db {
class Database;
}

// The statements of the DACTE conference and the lines its bands print for
// one CT-e: documents, service components (with the TARIFA line) and vehicles.
namespace korva::edoc::cte_impressao {

namespace sql {
// Q_DacteConferencia: the CT-e of KORVA.CLAUSULA_IN key :chave (5, or 25 for
// the manual CT-e) in the order they came in, with their parties; the taker
// is the party of its role.
QString DacteConferencia();
// Q_DocDacte, by :id_cte in document order.
QString DocDacte();
// The service components and the cargo lines, by :id_cte.
QString ComponentesDacte();
QString CargasDacte();
// Q_DacteTransportador's vehicles, by :id_cte.
QString VeiculosDacte();
}  // namespace sql

// The key list of the conference: 5, or 25 for the manual CT-e.
int ChaveConferenciaDacte(bool manual);

struct LinhaDocumentoDacte {
    QString descDocNfe;    // DESC_DOC_NFE, empty without a key
    QString tipoDoc;       // TP_DOC
    QString retiradaCnpj;  // RETIRADA_CNPJ
    QString descNf;        // DESC_NF: series + "/" + number
    QString chave;         // NFE_CHAVE_ACESSO
};
QList<LinhaDocumentoDacte> DocumentosDacte(platform::db::Database& banco, qint64 idCte);

struct LinhaServicoDacte {
    QString nome;
    platform::Decimal valor;
};
// One line per component, then "TARIFA".
QList<LinhaServicoDacte> ServicosDacte(platform::db::Database& banco, qint64 idCte);

// Distinct vehicles, the traction ones first.
QList<VeiculoDacte> VeiculosDacte(platform::db::Database& banco, qint64 idCte);

}  // namespace korva::edoc::cte_impressao
