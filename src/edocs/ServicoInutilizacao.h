#pragma once

#include "src/edocs/RegrasInutilizacao.h"

#include <QVariant>

namespace platform::db {
class Database;
}

// One voiding of a number range at the manager, with its record: the row is
// written before the request, inside one transaction, and committed with the
// authority's protocol only once the voiding was accepted; a refusal or a
// transport error undoes it, so no accepted range goes unrecorded and no
// refused one is stored.
namespace korva::edoc::inutilizacao {

enum class Familia { NFe, NFSe, CTe };

struct NovaInutilizacao {
    Familia familia = Familia::NFe;
    FaixaDigitada faixa;
    qint64 empresa = 0;
    int operacao = 1;            // NF-e: 0 entry, 1 exit
    QVariant idEmitente;         // CT-e: the emitting transporter entity
    bool guardaEmpresa = true;   // CT-e: false stores the row without company
};

// The manager's path of each family.
QString CaminhoInutilizacao(Familia F);

// Raises with the reason (transport, refusal, settings, storing); the
// caller shows it after "Problemas ao inutilizar faixa de numeração!".
RetornoAceito Inutiliza(platform::db::Database& Banco, const NovaInutilizacao& Nova);

}  // namespace korva::edoc::inutilizacao
