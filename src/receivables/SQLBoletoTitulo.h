#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

// What the boleto page and the substitute or complementary boleto dialog read
// of a title (all on the shared connection, values bound by name).
namespace korva::titulo_receber::sql_boleto {

// The title's boletos, newest first, with "Faturamento" or "Manual" (:SEQUENCIAL_TITULO_RECEBER).
QString BoletosDoTitulo();

// Receipts by bank, cash or cheque.
bool TemRecebimento(const QVariant& titulo);
// A value-changing instruction (that updates the title) on a title that has a boleto.
bool ValorModificadoPorInstrucao(const QVariant& titulo);
// The title was made by a substitute or complementary boleto.
bool OriginadoDeBoleto(const QVariant& titulo);
int PossuiRetiradaBanco(const QVariant& titulo);

struct ParametrosVenda {
    bool descontoAbatimentoBoleto = false;
    QString codigoInstrucaoCancelamento;
};
ParametrosVenda ParametrosVendaDaEmpresa(const QVariant& empresa);

// The notification subject and message of the company's boleto e-mail; none
// when the company does not send boletos by e-mail.
struct TextoEmailBoleto {
    QString assunto, mensagem;
};
std::optional<TextoEmailBoleto> EmailBoletoDaEmpresa(const QVariant& empresa);

// NUMERO_CONTA of the title's own account.
QString NumeroContaDoTitulo(const QVariant& titulo);
// Whether the title has inconsistency rows of a boleto run.
bool TemInconsistencia(const QVariant& titulo);

}  // namespace korva::titulo_receber::sql_boleto
