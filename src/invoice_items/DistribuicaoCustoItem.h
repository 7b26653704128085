#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <QList>
#include <QVariant>

#include <optional>

namespace platform::db {
class DataSet;
class Transaction;
}  // namespace platform::db

// How an item's value is split over cost destinations (the "Distribuição
// Financeira" tab and its row dialog): the balance, the checks a row passes
// before it is stored, the ledger account of the unified chart, the
// apportionment tables. Rows are keyed by invoice, material and warehouse.
namespace korva::itens_entrada {

// What is distributed and what is left of an item.
struct TotalCusto {
    platform::Decimal ValorDistribuido;
    platform::Decimal ADistribuir;
};

// The sums of the cost rows of the item's invoice and material, and the
// balance: item total + accessory expenses + freight (less the invoice
// discount's share when no item of the invoice has an item discount), to
// cents, less what is distributed.
TotalCusto TotalCustoItem(const platform::db::DataSet& item);

// Adding a row needs something left: nothing left with rows already made
// shows "Não há mais Saldo a ser Distribuído!!!".
bool ValidaSaldoParaAdicionar(const TotalCusto& total);

// The ceiling of one row: merchandise + accessory expenses + IPI + freight +
// ICMS-ST less the item's other rows, compared in cents; above it the row is
// refused with "Valor maior que saldo a ser Distribuído!!!".
bool ValidaValorLinhaCusto(const platform::db::DataSet& item, const platform::db::DataSet& linha);

// A ledger account of the unified chart as the cost row sees it.
struct ContaCusto {
    bool Encontrada = false;
    int PossuiCentroCusto = 0;
    int PossuiObjetoCusto = 0;
    // The account's one allowed cost object, when it has exactly one.
    QVariant ObjetoCustoUnico;
    QVariant DescricaoObjetoCustoUnico;
    // The row's cost object may be typed.
    bool ObjetoCustoEditavel() const { return PossuiCentroCusto != 0 && !(PossuiCentroCusto == 1 && PossuiObjetoCusto == 1); }
};

// The account with that code of the company or of the company it is a branch of.
ContaCusto ContaContabilDaLinha(const QVariant& CodigoEmpenho, const QVariant& CodigoEmpresa);

// The account data applied to the row: its one allowed cost object filled
// in, or the cost object cleared when the account has no cost centre.
void AplicaContaContabil(platform::db::DataSet& linha, const ContaCusto& conta);

// With allowed cost objects, the row's must be active and among them (error
// "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela
// de Rateio! "); an account without cost centre clears it.
bool ValidaObjetoCustoDaConta(platform::db::DataSet& linha, const ContaCusto& conta);

// The referenced-notes indicator of an invoice (1 references incoming
// invoices, 2 outgoing ones, 0 none).
int NotaReferenciada(const QVariant& SequencialNotaEntrada);

// The row's account is an active financial commitment of a cost group, an
// account of the invoice's company (or its head company) without children,
// restricted by the invoice's referenced notes; else the error "Conta
// Contábil inválida, ...".
bool ValidaContaFinanceira(const QVariant& CodigoEmpenho, const platform::db::DataSet& item,
                           const QVariant& CodigoEmpresa);
// The same test without a message; the referenced-notes mode is read from the
// invoice unless given.
bool ContaFinanceiraValida(const QVariant& CodigoEmpenho, const platform::db::DataSet& item,
                           const QVariant& CodigoEmpresa, std::optional<int> Referenciada = std::nullopt);
// The accounts of that test, for the lookup too. Parameters :codigo_empenho
// (null: all), :codigo_empresa, :nota, :referenciada and :codigo_material.
QString SqlContasFinanceiras();

// The commitments a row may take outside the unified chart: active financial
// commitments of a cost group budgeted (for the company) to a cost object of
// the logged-in user's employee. Parameters :codigo_empresa and, for one
// code, :codigo_empenho (null lists all, for the lookup).
QString SqlEmpenhosDoUsuario();

// The consumption accounts a direct application of the item's material may
// go to: its group's own, else those listed for its family and group, or any
// when the group allows all; restricted like the account test by the
// invoice's referenced notes. Parameters :codigo_material, :codigo_empenho
// (null: all), :codigo_empresa, :nota, :referenciada and :pesquisa (1 for the
// lookup: group type "D" or "I" and the stock-expense account of a branch's
// parent too; 0 for the typed code's check).
QString SqlContasAplicacaoDireta();
// The cost objects a row may take: active, of the user's employee; outside
// the unified chart budgeted for the row's commitment in the company; with
// an account allowing several, among the account's. Parameters
// :codigo_empresa, :codigo_empenho, :plano_contas_unificado, :objetos_da_conta
// (how many the account allows) and, for one code, :codigo_objeto_custo.
QString SqlObjetosCustoDoUsuario();

// Asset of a row, when the category asks for one: present and not written
// off, and its cost object not tied to a written-off asset.
bool ValidaBemDaLinha(platform::db::DataSet& linha, const QString& CodigoBem);

// Fleet data of a fuel material: quantity above 0 and odometer at least 1.
bool ValidaFrotas(const platform::db::DataSet& linha);

// Rows from an apportionment table, its shares of what is left; made at once.
void IncluiDistribuicaoTabelaRateio(const QVariant& IdTabelaRateio, const platform::db::DataSet& item);

// Frees the trip expenses linked to a cost row that is going.
void LiberaDespesasDaLinha(const QVariant& IdObjetoCustoItemEntrada);

// The assets a cost row may name: active vehicles of the fleet (with their
// plate) and industrial objects, by description.
QString SqlBensEquipamento();

// The vehicle or industrial object with this asset code among the assets of
// the company's group (the company, its branches, its head company and that
// company's branches).
struct BemEquipamento {
    bool Achado = false;
    bool Ativo = false;
    QVariant IdBem;
    QString Descricao;
    QVariant CodigoObjetoCusto;
};
BemEquipamento LocalizaBemEquipamento(const QVariant& CodigoBem, const QVariant& CodigoEmpresa);

// The maintenance service orders of the purchase requests behind the
// purchase orders the invoice delivered.
QList<QVariant> OrdensServicoDaNota(const QVariant& SequencialNotaEntrada);

// A row of a category that requires maintenance orders names an order and
// its executed quantity, and the order is among the invoice's (when it has
// any); a warning and false otherwise.
bool ValidaManutencaoIndustrial(const platform::db::DataSet& linha, const QVariant& SequencialNotaEntrada);

// Open maintenance orders, newest first; an order's description (open or not).
QString SqlOrdensManutencaoAbertas();
QVariant DescricaoOrdemManutencao(const QVariant& NumeroOrdem);

// Open fleet orders of the vehicle with this asset code (:codigo_bem),
// newest first; the opening date ("dd/mm/yyyy") of such an order, Null when
// the order is closed, unknown or of another vehicle.
QString SqlOrdensFrotasAbertas();
QVariant AberturaOrdemFrotas(const QVariant& NumeroOrdem, const QVariant& CodigoBem);

// The item (invoice, material and warehouse) has cost rows.
bool ItemPossuiCustos(const platform::db::DataSet& item);

// Deletes the item's cost rows and frees the trip expenses made into them;
// in the caller's transaction.
void ExcluiCustosItem(platform::db::Transaction& transacao, const platform::db::DataSet& item);

}  // namespace korva::itens_entrada
