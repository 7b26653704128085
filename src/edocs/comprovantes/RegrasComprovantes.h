#pragma once

#include <QString>
#include <QStringList>

// What the delivery receipts and the stub list decide without a window.
namespace korva::edoc::comprovantes {

inline constexpr int kLinhasPorPagina = 13;

// The dialog's choice: empty when at least one document is ticked, else the
// warning that keeps the dialog open.
QString RecusaEscolha(bool ComprovanteEntrega, bool RelacaoCanhotos);

// An invoice gets no receipt while it is neither authorised nor cancelled,
// was issued in normal emission and its order category does not make
// documents without fiscal validity.
bool NotaImprimivel(const QString& Situacao, int FormaEmissao, int GeraDocSemValidadeFiscal);

// The warning naming the invoices that block the print. Nothing is printed
// then, so the line saying the others were printed is left out.
QString AvisoNaoImprimiveis(const QStringList& Numeros);

// "Recebemos de " + customer + " (" + CNPJ + ") a importância de R$ 1.234,56".
QString DadosRecibo(const QString& Cliente, const QString& Cnpj, const QString& ValorTotal);

}  // namespace korva::edoc::comprovantes
