/*
 * Writes an audit row when an invoice number changes and reports closed or reopened invoices to a
 * webhook. The two parts share no state. The webhook object is told the operation and whether it
 * is pending through its public fields; its hook tests those first, then the integration setting
 * and the composite items, and only then sends.
 */
#include "src/invoice_entry/GravacaoNotaEntrada.h"

#include "src/foundation/data/LogAuditoria.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/integrations/api/WebhookReclassificacao.h"
#include "src/foundation/data/ConsultaSql.h"

#include <stdexcept>

namespace korva::nota_entrada {

QString TextoAuditoriaNumero(qint64 NumeroAntigo, const QVariant& NumeroNovo, const QString& Usuario, const QDate& Data)
{
    return QStringLiteral("(Alteração) Numero Antigo da Nota: ") + QString::number(NumeroAntigo)
           + QStringLiteral(" - Numero Novo da Nota: ") + NumeroNovo.toString() + QStringLiteral(" - Usuário: ") + Usuario
           + QStringLiteral(" - Data: ") + Data.toString(QStringLiteral("dd/MM/yyyy"));
}

void GravaAuditoriaNumero(qint64 NumeroAntigo, const QVariant& NumeroNovo)
{
    const QVariant ativa = RetornaConfig(QStringLiteral("ativa_log_auditoria"));
    if (ativa.isNull() || ativa.toDouble() != 0 || !JanelaListaCriada())
        return;
    const QString usuario = korva::sql::Valor(QStringLiteral("select /*PRG #1754*/ korva.usuario()")).toString();
    if (usuario == u"KORVA")
        return;
    // The date in the text comes from the server, so a workstation with a wrong clock doesn't
    // affect the record.
    const QString log = TextoAuditoriaNumero(NumeroAntigo, NumeroNovo, usuario, RetornaDataServidor().date());
    korva::sql::Executa(QStringLiteral(R"SQL(insert into KORVA.LOG_KORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)
     values (korva.usuario(), korva.agora(), :form, :action, :log))SQL"),
                   {{"form", QStringLiteral("F_Nota_Entrada_Detalhe")}, {"action", QStringLiteral("update")}, {"log", log}});
}

bool PossuiItensEntradaCompostos(const QVariant& SequencialNotaEntrada)
{
    // A query without rows gives an invalid QVariant, so validity alone answers the question;
    // LIMIT 1 stops at the first item.
    return korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.ITEM_ENTRADA_COMPOSTO
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA LIMIT 1)SQL"),
                         {{"SEQUENCIAL_NOTA_ENTRADA", SequencialNotaEntrada}})
        .isValid();
}

TWebhookReclassificacao::TWebhookReclassificacao()
{
    // The registered webhook is looked up at each send, not at construction, so one registered
    // later is still used.
    Envia = [](const QString& Id, const QString& Operacao) {
        return integracoes::WebhookReclassificacaoRegistrado().Post_Reclassificacao(Id, Operacao, QStringLiteral("N"),
                                                                                     QStringLiteral("NF"));
    };
}

void TWebhookReclassificacao::EnviaWebhookReclassificacao(bool Deleting, const QVariant& SequencialNotaEntrada)
{
    // With Tipo_Operacao 'N', or once EnviaWebHooks is no longer 'S', the hook returns before
    // touching the database.
    if (Deleting || (Tipo_Operacao != u"I" && Tipo_Operacao != u"D") || EnviaWebHooks != u"S")
        return;
    if (!RecursoIntegracaoHabilitado(QString::fromLatin1(integracoes::kApiWebhooks),
                                     QString::fromLatin1(integracoes::kRecursoReclassificacao)))
        return;
    if (!PossuiItensEntradaCompostos(SequencialNotaEntrada))
        return;
    try {
        const QString resultado = Envia(QString::number(SequencialNotaEntrada.toLongLong()), Tipo_Operacao);
        // Any answer but "OK" counts as a failure. It is thrown inside the try so that it gets the
        // same prefix as a communication error, and the flag stays 'S', which leaves the operation
        // pending for the next save.
        if (resultado != u"OK")
            throw std::runtime_error(resultado.toStdString());
        EnviaWebHooks = QStringLiteral("N");
    } catch (const std::exception& erro) {
        throw std::runtime_error(std::string("Erro ao comunicar com o WebHooks ") + erro.what());
    }
}

}  // namespace korva::nota_entrada
