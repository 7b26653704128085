#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <vector>

// The statements of the title dialog of a settlement. The four surcharge
// and discount slots go in the order surcharge 1, surcharge 2, discount 1,
// discount 2.
namespace korva::liquidacao::modifica::sql {

// The company's receipt parameters: whether each account and each value may
// be typed (a flag of exactly 1) and the default account numbers (0 when
// not configured, or without parameters).
struct ParametrosRecebimento {
    std::array<bool, 4> permiteConta{};
    std::array<bool, 4> permiteValor{};
    std::array<qint64, 4> contaPadrao{};
};
ParametrosRecebimento LeParametros(qint64 empresaLocal);

// The description of an active account of that number of the local company
// or of a company it is a branch of (null when none).
QVariant DescricaoConta(const QString& conta, qint64 empresaLocal);

// Whether the number is a leaf account of the local company or of a company
// it is a branch of; with `visivelFinanceiro` also offered to the financial
// module.
bool ContaDeUltimoNivel(qint64 conta, qint64 empresaLocal, bool visivelFinanceiro);

// The lookup of a slot's account: active leaves of the local company or of
// a company it is a branch of (the first surcharge and discount also
// visible to the financial module); columns "Descrição", "Conta Contábil",
// the description filtered by :WordSearch, the company as :empresa.
QString TextoPesquisaConta(bool visivelFinanceiro);

// What the settlement being cancelled took of the title: its net value less
// the surcharges granted plus the discounts granted; 0 without a row or when
// the reading fails.
platform::Decimal ValorBaixadoNoCancelamento(qint64 idTransacaoCancelada, qint64 titulo);

// The rate from the title's currency to the transaction's on the settlement
// date (a transaction currency 0 counts as 1); none when a rate is unknown.
std::optional<platform::Decimal> Cotacao(qint64 indiceTitulo, qint64 indiceTransacao, const QDate& data);

// Adding a title to an ordinary settlement: the first open title of that
// number of the company (0: any) and local company; whether a key names such
// a title; whether the title is already in the transaction.
std::optional<qint64> PrimeiroTituloAbertoPorNumero(const QString& numero, qint64 empresa, qint64 empresaLocal);
bool TituloAbertoDaEmpresa(qint64 titulo, qint64 empresa, qint64 empresaLocal);
bool TituloNaTransacao(qint64 titulo, qint64 idTransacao);

// Adding a title to a cancellation: the open titles of that number in any
// company, and the pick list of them (the number bound as :numero).
std::vector<qint64> TitulosAbertosPorNumero(const QString& numero);
QString TextoEscolhaTituloPorNumero();

// The title as a cancellation sees it: none outside the company (0: any)
// and local company; else whether it is settled and whether it belongs to
// the settled transaction being cancelled.
struct TituloDoCancelamento {
    bool baixado = false;
    bool daLiquidacao = false;
};
std::optional<TituloDoCancelamento> TituloNoCancelamento(qint64 titulo, qint64 empresa, qint64 empresaLocal,
                                                        qint64 idTransacaoCancelada);

}  // namespace korva::liquidacao::modifica::sql
