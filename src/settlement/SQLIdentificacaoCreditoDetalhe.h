#pragma once

#include "platform/core/Decimal.h"
#include "src/settlement/RegrasDevolucaoCredito.h"

#include <QDate>
#include <QString>

#include <utility>

#include <optional>

// What the detail window of one unidentified credit reads and writes beside
// the credit row itself: the three identified lists and their totals, taking
// a row out, the first-identification client, the customer name and the
// descriptions its header lookups fill. Every value is bound.
namespace korva::liquidacao::credito::sql {

// Identified so far, by list.
struct TotaisCredito {
    platform::Decimal titulos, cheques, devolucoes;
    platform::Decimal Soma() const { return titulos + cheques + devolucoes; }
};
TotaisCredito Totais(qint64 id);

// The grids' statements: titles by the credit's movement (:movimento),
// cheques and returns by the credit (:credito).
QString TextoTitulosIdentificados();
QString TextoChequesIdentificados();
QString TextoDevolucoesCredito();

// Taking a row out, each in one transaction: a title's link and its receipt
// (so the title is open again, through the server's routine), a return's
// link (the database takes its debit movement with it). False when the row
// was no longer there.
bool ExcluiTituloIdentificado(qint64 idRecebimentoTitulo, qint64 idCreditoIdentificado);
bool ExcluiDevolucaoCredito(qint64 idCreditoIdentificadoDevolucao);

// The bank movement the database gave the saved credit; none: nullopt.
std::optional<qint64> RetornaMovimentoBancarioCredito(qint64 credito);

// The client of the first identified title; 0 clears it. Committed as it runs.
void AtualizaClientePrimeiraIdentificacao(qint64 credito, qint64 cliente);

// The settlement currency of a title, through the settlement-currency gateway.
void AtualizaMoeda(qint64 sequencialTituloReceber, qint64 moeda);

// Lookups of the header: empty when nothing has that code.
QString RazaoSocialCliente(const std::optional<qint64>& codigo);
struct HistoricoCredito {
    QString descricao, especie;
};
// Only a history that is not a transfer.
HistoricoCredito HistoricoSemTransferencia(const std::optional<qint64>& codigo);
// Only a bank settlement type of receivables.
QString DescricaoTipoBaixaBancaria(const std::optional<qint64>& codigo);

// Client and assignor of the title a key names (0 when none).
std::pair<qint64, qint64> ClienteECedente(qint64 chave);

// The financial parameters of the credit's company fix the identification
// date at the credit's own ('E'); no row counts as not.
bool DataIdentificacaoNaEntrada(qint64 credito);


// What the return checks read.
HistoricoDaDevolucao LeHistoricoDevolucao(const std::optional<qint64>& codigoHistorico);
bool EmpenhoFinanceiroAtivo(const QString& codigoEmpenho);
// Under a unified chart: an active financial commitment whose code is the
// number of a leaf ledger account of the account's company, or of the company
// it is a branch of.
bool ContaContabilFinanceiraDaEmpresa(const QString& codigoEmpenho, qint64 contaCorrente);
// The company of a current account (0: none).
qint64 EmpresaDaConta(qint64 contaCorrente);
struct EmpenhoLido {
    QString descricao;
    bool ativo = false, financeiro = false;
};
// None when no commitment has that code.
std::optional<EmpenhoLido> LeEmpenho(const QString& codigoEmpenho);

// A return of the credit: its debit movement (origin 'R') through the
// bank-movement gateway and its link row, in one transaction. The movement's key.
struct DevolucaoDoCredito {
    qint64 credito = 0, contaCorrente = 0;
    std::optional<qint64> historico;
    QString especie, documento, empenho, nominal;
    QDate data;
    platform::Decimal valor;
};
qint64 GravaDevolucao(const DevolucaoDoCredito& d);

// The lookups' candidate statements.
QString TextoPesquisaHistoricos();
QString TextoPesquisaEspecies();
QString TextoPesquisaTiposBaixa();
QString TextoPesquisaClientes();
// The return dialog's: debit histories that neither transfer nor generate
// credits, debit species.
QString TextoPesquisaHistoricosDevolucao();
QString TextoPesquisaEspeciesDevolucao();
// Active financial commitments, "Código" and "Descrição", word search; under
// a unified chart only those that are a leaf ledger account of the company
// (:empresa) or of the company it is a branch of.
QString TextoPesquisaEmpenhosDevolucao(bool planoContasUnificado);
// A history's species (empty when no history has that code).
// A bank history's description and species; both empty when no history has the code.
HistoricoCredito HistoricoPeloCodigo(qint64 codigo);

}  // namespace korva::liquidacao::credito::sql
