/*
 * Opens the credits dataset on a single key, reusing the credit list's own query so that the
 * columns are the same.
 */
#include "src/settlement/CreditoUnico.h"

#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "src/settlement/SQLIdentificacaoCredito.h"

namespace korva::liquidacao::credito {

void AbreCreditoUnico(platform::db::Query& creditos, qint64 empresa, qint64 contaCorrente, const QDate& data,
                      qint64 chave)
{
    // Closed first because the text and its parameters are replaced.
    creditos.Close();
    creditos.SQL().SetText(sql::TextoConsultaCreditos(CaixasSituacao{true, false, false}));
    creditos.ParamByName(QStringLiteral("codigo_empresa"))->SetValue(empresa);
    creditos.ParamByName(QStringLiteral("sequencial_conta_corrente"))->SetValue(contaCorrente);
    // Both bounds take the same date, an interval of one day; a key whose credit has another date
    // gives an empty dataset.
    creditos.ParamByName(QStringLiteral("data_inicial"))->SetValue(data);
    creditos.ParamByName(QStringLiteral("data_final"))->SetValue(data);
    creditos.ParamByName(QStringLiteral("chave"))->SetValue(chave);
    creditos.Open();
}

}  // namespace korva::liquidacao::credito
