#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>

// What the detail window's save adds around the base save: the audit of a
// changed invoice number and the commit hook that reports a closed or
// reopened invoice with composite items to the webhook integration.
namespace korva::nota_entrada {

// "(Alteração) Numero Antigo da Nota: ... - Usuário: ... - Data: ..."
QString TextoAuditoriaNumero(qint64 NumeroAntigo, const QVariant& NumeroNovo, const QString& Usuario, const QDate& Data);

// Writes the audit row of a changed number on the shared connection, so it
// belongs to the save's transaction: a save that fails leaves no row.
// Written under the same conditions as every audit row.
void GravaAuditoriaNumero(qint64 NumeroAntigo, const QVariant& NumeroNovo);

// Whether the invoice has rows in KORVA_MAT.ITEM_ENTRADA_COMPOSTO.
bool PossuiItensEntradaCompostos(const QVariant& SequencialNotaEntrada);

// The webhook state of the detail window and its commit hook.
class TWebhookReclassificacao {
public:
    // 'I' after a close or a direct write-off, 'D' after a reopen, 'N' while one starts.
    QString Tipo_Operacao;
    // 'S' while the operation is still to be reported.
    QString EnviaWebHooks;

    // Sends the report; replaceable by tests and later integrations.
    std::function<QString(const QString& Id, const QString& Operacao)> Envia;

    TWebhookReclassificacao();

    // The commit hook: inside the save's transaction, after the changes
    // reached the database. A failed report raises "Erro ao comunicar com o
    // WebHooks " + the cause, which rolls the save back.
    void EnviaWebhookReclassificacao(bool Deleting, const QVariant& SequencialNotaEntrada);
};

}  // namespace korva::nota_entrada
