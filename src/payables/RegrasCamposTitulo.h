#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSet.h"
#include "src/records/payables/ValorLiquidoTitulo.h"

#include <QString>
#include <QVariant>

// What the detail window's fields do to the title row when they are left:
// the number's normalisation, the fine and late charges from percentages,
// the discounts that exclude each other, the supplier and company checks,
// the currency figures of a new title and the net value. Every rule works on
// the row alone; the window passes it and moves the focus.
namespace korva::titulo_pagar {

// Edited row only. MULTA := JUROS_MULTA % of VALOR when the percentage is above 0.
void AplicaPercentualMulta(platform::db::DataSet& T);
// MORA_DIARIA := JUROS_MORA % of VALOR when above 0; a daily late charge
// then clears the interest value.
void AplicaPercentualMora(platform::db::DataSet& T);
// An interest value clears the daily late charge and its percentage.
void AplicaValorJuros(platform::db::DataSet& T);
// A daily discount clears the fixed discount and its date.
void AplicaDescontoDiario(platform::db::DataSet& T);
// A fixed discount clears the daily discount; none clears its date.
// Returns whether the row has a fixed discount.
bool AplicaDesconto(platform::db::DataSet& T);

// The row's values for the net value.
registros::pagar::DadosValorLiquido DadosDoTitulo(const platform::db::DataSet& T);
// The net value of the row today (the computer's date).
platform::Decimal CalculaValorLiquidoTitulo(const platform::db::DataSet& T);

// Supplier code left: fills the supplier's texts from an active supplier or
// clears the name; refuses an inactive entity ("inativado" error) and a
// blocked supplier ("Fornecedor bloqueado" box), keeping the texts.
void VerificaFornecedor(platform::db::DataSet& T);

// Refuses, with "Empresa não permitida!", a company the user may not use or
// a code that is no whole number.
void VerificaEmpresaPermitida(const QString& codigo);

// The rate of a currency index on the server's day: 0 for a null rate, 1
// when the index has none at all.
platform::Decimal RetornaCotacaoIndice(const QVariant& indice);

// The currency figures of a new title at the given rate; the exchange rate
// and today's rate come from the quotation of the row.
void FigurasMoedaNovoTitulo(platform::db::DataSet& T, const platform::Decimal& taxa, const QVariant& valorCambio,
                            const QVariant& cotacaoHoje);

// The collection place of an invoice title from the user's collection
// parameters of the title's company.
enum class LocalCobranca {
    NaoSeAplica,  // not an invoice title
    DoUsuario,    // the user's parameter decides; the place is locked
    Livre,        // no parameter: the place may be typed
};
LocalCobranca CarregaEmpresaLocal(platform::db::DataSet& T);

// Payee code left: fills the payee's account texts from the account the
// title's supplier registered for it and gives its person type; refuses with
// "Favorecido inválido, ou não ativo no Sistema!" and cleared texts when
// there is none. Nothing happens without a payee (empty result).
QString VerificaFavorecido(platform::db::DataSet& T);

// Whether the exchange-closing panel shows: the title is not in the national
// currency. A hidden panel clears its fields (putting the row in edit); a
// failure to read the configuration hides it.
bool AtualizaFechamentoCambio(platform::db::DataSet& T);
// Whether the day's quotation shows: a currency that is neither the national
// nor the first foreign one.
bool MostraCotacaoDia(const QVariant& indice);

// A contract title's contract: one of a supplier kind ('FO', 'DP', 'CG') of
// the title's supplier or of none.
bool ContratoDoFornecedor(const QVariant& contrato, const QVariant& fornecedor);
inline const QString kContratoDeOutroFornecedor = QStringLiteral("Este contrato não pertence a este fornecedor !");

// Detaches the title from its invoices at once, outside any save.
void DesvinculaNotas(qint64 chave);

}  // namespace korva::titulo_pagar
