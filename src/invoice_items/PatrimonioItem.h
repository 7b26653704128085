#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <QVariant>

namespace platform::db {
class DataSet;
class Transaction;
}  // namespace platform::db

// The fixed assets an item brings in and their CIAP instalments (the
// "Patrimônio" tab): codes, depreciation, the instalments and their check,
// the assets written with the item. Each routine works on the item record.
namespace korva::itens_entrada {

// How the invoice's category treats assets: CONTROLE_PATRIMONIAL and the
// operation 'A' (purchase), 'T' (transfer), 'R' (back from repair).
struct ControlePatrimonio {
    int Controle = 0;
    QString Operacao;
    // Purchase or transfer under asset control: the item makes new assets.
    bool GeraBens() const { return Controle == 1 && (Operacao == u"A" || Operacao == u"T"); }
};

ControlePatrimonio ControlePatrimonioDaCategoria(const QVariant& SequencialCategoriaEntrada);

// The next free asset code. Inside a transaction the code stays taken for it
// until it ends, so a save running at the same time waits and gets the next.
QVariant ProximoCodigoBem();

// An initial code held by an asset of another item of the company is
// refused with "O Código do Bem informado já existe! Por favor verifique".
bool ValidaCodigoBemInicial(const QString& Codigo, const QVariant& CodigoEmpresa,
                            const QVariant& SequencialItemEntrada);

// The category typed into the item: its description and depreciation flag
// and, for a depreciating category with a rate, the rate and the useful life
// (100 / rate). Tells what the tab shows.
struct CategoriaBem {
    bool MostraDepreciacao = false;
    // Life and rate come from the category and cannot be typed.
    bool TravaVidaTaxa = false;
};
CategoriaBem AplicaCategoriaBem(platform::db::DataSet& item);

// The brand code typed: its key and description (both null for a code
// that finds no brand). An empty code changes nothing.
void AplicaMarcaBem(platform::db::DataSet& item);

// The model code typed, looked up within the item's brand only: its key and
// description (null when the brand has no such model). An empty code or an
// item without a brand changes nothing.
void AplicaModeloBem(platform::db::DataSet& item);

// The place typed: its description (null for a place that does not exist).
// An empty place changes nothing.
void AplicaLocalBem(platform::db::DataSet& item);

// The rate typed: the useful life is 100 / rate, 0 for a rate of 0.
void AplicaTaxaDepreciacao(platform::db::DataSet& item);

// The depreciation base: average unit cost less the unit CIAP credit, taken
// again when the base is empty or 0 or when one of its inputs changed.
void BaseDepreciacaoBem(platform::db::DataSet& item, bool EntradasAlteradas);

// After the average unit cost was worked out again (CustoAntes is the cost
// before): on an asset-controlling category, a cost above 0 refreshes the base.
void BaseDepreciacaoAposCustoMedio(platform::db::DataSet& item, int ControlePatrimonial,
                                   const platform::Decimal& CustoAntes);

// One CIAP instalment: credit / count to 3 places; 0 without a count.
platform::Decimal ValorParcelaCiap(const platform::Decimal& Credito, int NumeroParcelas);

// "Gerar Parcelas" may run: a count chosen and a credit above 0 (each
// refusal shown as an error).
bool ValidaGerarParcelasCiap(const QVariant& NumeroParcelas, const QVariant& Credito);

// The item's instalments made again on the server.
void GeraParcelasCiap(const QVariant& SequencialItemEntrada, const QVariant& NumeroParcelas,
                      const platform::Decimal& Credito, const platform::Decimal& ValorParcela);

// The instalments of an item whose CIAP box is ticked agree with its count
// and, to 4 places, with its credit (each refusal an information box).
bool ValidaSomaParcelaCiap(const platform::db::DataSet& item);

// Removes the item's instalments (in the caller's transaction, if any).
void ExcluiParcelasCiap(const QVariant& SequencialItemEntrada);

// The assets of an item being inserted: made on the server and, when the
// initial code is held by another item's asset, moved to the next free code
// (written back into CodigoBemNovo and the item). All of it or nothing: in
// the caller's transaction.
void GerarBem(platform::db::Transaction& transacao, platform::db::DataSet& item, QString& CodigoBemNovo);

// The asset carrying the item's initial code takes the item's asset data. A
// missing code finds no asset and updates nothing.
void AtualizaDadosBemPatrimonio(const platform::db::DataSet& item, const QVariant& CodigoEmpresa);

// Sum of the quantities of the item's asset locations.
platform::Decimal SomaLocalizacaoBem(const QVariant& SequencialItemEntrada);

// The locations may not hold more than the purchase quantity (error box).
bool ValidaSomaLocalizacao(const platform::Decimal& Soma, const platform::Decimal& QuantidadeCompra);

// The item's assets handed out over its locations in order: each location
// takes the next assets until it has its quantity (at least one), each
// taken asset getting the location's cost object; all of them in the
// caller's transaction.
void DistribuiBensNasLocalizacoes(platform::db::Transaction& transacao, const QVariant& SequencialItemEntrada);

}  // namespace korva::itens_entrada
