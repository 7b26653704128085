/*
 * Registers, renders and prints the boletos of the chosen invoices in one call. A first query
 * feeds the registration, which writes each title's integration id to the database; a second
 * query, opened only afterwards, reads those ids back for rendering and for the printed batch. The
 * second query picks its invoices from the rows of key 9 in korva.clausula_in, which must be
 * filled before the call.
 */
#include "src/printing/plugboleto/BoletosNotasPlugBoleto.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/printing/ConsultasBoleto.h"
#include "src/printing/plugboleto/PlugBoleto.h"

#include <QThread>

namespace korva::impressao::plugboleto {

namespace {

// The boleto query's titles of the invoices, with the country the service asks for.
QString SqlTitulos()
{
    // Wrapping the query as a subselect adds the country without touching the inner text; the
    // boleto map reads it under the column name SacadoEnderecoPais.
    return QStringLiteral("SELECT b.*, 'Brasil' AS \"SacadoEnderecoPais\"\n  FROM (") + SqlImpressaoLaser(SqlBoletoLaser())
           + QStringLiteral(") b");
}

// Number, value and integration id of the same titles, with their account's print kind.
const char* const kSqlImpressao = R"SQL(SELECT tr.sequencial_titulo_receber, tr.valor, tr.id_integracao_plugboleto,
       coalesce(c.tipo_impressao_plugboleto, 0) AS tipo_impressao_plugboleto
  FROM korva_fin.titulo_receber tr
  JOIN korva_fin.especie_cobranca e ON e.id_especie_cobranca = tr.id_especie_cobranca AND e.tipo = 'CO'
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = tr.codigo_banco
  LEFT JOIN korva_fin.conta_corrente c
         ON c.sequencial_conta_corrente = coalesce(tr.sequencial_conta_corrente, b.sequencial_conta_corrente)
 WHERE tr.data_baixa IS NULL
   AND tr.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber
                                          FROM korva_fin.relacionamento_titulo_receber r
                                         WHERE r.sequencial_nota_saida IN (SELECT numero FROM korva.clausula_in WHERE chave = 9))
 ORDER BY tr.sequencial_titulo_receber)SQL";

}  // namespace

void IncluirEImprimirBoletosNotas(QTextEdit* Log)
{
    // Declared before Q_Obs_Bancos, whose BeforeOpen holds a reference to it and reads its current
    // row.
    platform::db::Query Q_ParametrosPlugBoleto(&korva::BancoCompartilhado());
    Q_ParametrosPlugBoleto.SQL().SetText(SqlTitulos());
    Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("DATA_BASE"))->SetAsDateTime(korva::RetornaDataServidor());
    Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("OPCAO_VALOR"))->SetAsInteger(0);
    Q_ParametrosPlugBoleto.Open();

    // Bound to the current title each time it opens: the correspondent bank's text when the title has one.
    platform::db::Query Q_Obs_Bancos(&korva::BancoCompartilhado());
    Q_Obs_Bancos.SQL().SetText(SqlObservacaoBanco());
    Q_Obs_Bancos.BeforeOpen = [&Q_ParametrosPlugBoleto](platform::db::DataSet& obs) {
        auto& q = static_cast<platform::db::Query&>(obs);
        const auto* correspondente = Q_ParametrosPlugBoleto.FieldByName("BANCO_CORRESPONDENTE");
        q.ParamByName(QStringLiteral("BANCO"))
            ->SetValue(correspondente->IsNull() ? Q_ParametrosPlugBoleto.FieldByName("CODIGO_BANCO")->Value() : correspondente->Value());
        q.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
            ->SetValue(Q_ParametrosPlugBoleto.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value());
    };
    IncluirBoletosPlugBoleto(Q_ParametrosPlugBoleto, &Q_Obs_Bancos, Log);
    // The service takes a moment before a registered boleto can be consulted.
    QThread::msleep(150);

    // The print kind comes from the title's own account or, without one, from its bank's account;
    // with neither it is 0.
    platform::db::Query Q_SolicitaPlugBoleto(&korva::BancoCompartilhado());
    Q_SolicitaPlugBoleto.SQL().SetText(QString::fromUtf8(kSqlImpressao));
    Q_SolicitaPlugBoleto.Open();
    // Without open collected titles there is nothing to render, and the print step would ask the
    // service for an empty batch.
    if (Q_SolicitaPlugBoleto.IsEmpty())
        return;
    // GESTAO_VENDAS marks the stored copy with origin A, and E-DOC stores a title's boleto only
    // when it has none yet.
    SolicitarImpressaoBoletosPlugBoleto(Q_SolicitaPlugBoleto, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
    ImprimirBoletosPlugBoleto(Q_SolicitaPlugBoleto, QStringLiteral("Print"), nullptr, QString());
}

}  // namespace korva::impressao::plugboleto
