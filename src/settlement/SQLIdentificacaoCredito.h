#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Transaction.h"
#include "src/settlement/RegrasIdentificacaoCredito.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// What the unidentified-credit list reads and writes. Every value is bound;
// the situation boxes only choose among fixed conditions.
namespace korva::liquidacao::credito::sql {

struct FiltroCreditos {
    qint64 empresa = 0;
    qint64 contaCorrente = 0;  // 0: every account of the company
    QDate inicial, final;      // the movement's date, both ends included
    qint64 chave = 0;          // 0: every credit, else only that one
    CaixasSituacao caixas;
};

struct CreditoListado {
    qint64 id = 0;
    std::optional<qint64> movimento;
    qint64 contaCorrente = 0;
    QDate data;
    std::optional<qint64> codigoHistorico;
    QString descricaoHistorico, codigoEspecieMovimento, documento, numeroConta, nomeConta;
    std::optional<qint64> codigoTipoBaixa;
    platform::Decimal valor;
    QString origem, descricaoOrigem, tipo, tipoCriacao;
    std::optional<qint64> codigoCliente;
    QString razaoSocialCliente;
    qint64 clientePrimeiraIdentificacao = 0;
    QDateTime dataIdentificacao, dataEstorno;
    QString usuarioEstorno;
    std::optional<qint64> movimentoDevolucao;
    std::optional<platform::Decimal> totalTitulos, totalCheques, totalDevolucoes;
    platform::Decimal pendente;
    Situacao situacao = Situacao::Pendente;
};

// The text of the list's statement for those boxes.
QString TextoConsultaCreditos(const CaixasSituacao& caixas);
std::vector<CreditoListado> ConsultaCreditos(const FiltroCreditos& filtro);

// The writes of the list's credits dataset, by its field names (old key
// :OLD_SEQUENCIAL_CREDITO_INDEFINIDO). The movement, the identification and
// reversal marks are never written through it; the creation kind is the kind
// a credit is inserted with.
QString SQLInsereCredito();
QString SQLModificaCredito();
QString SQLExcluiCredito();

// The active account of that number in the company (only the one of `chave`
// when an account was picked), with its agency, bank and currency; the first
// found when agencies share the number.
struct ContaDoFiltro {
    qint64 sequencial = 0;
    qint64 agencia = 0;
    qint64 indice = 0;
    QString descricaoIndice, nome, codigoBanco, nomeBanco, codigoAgencia, nomeAgencia;
};
std::optional<ContaDoFiltro> ResolveConta(qint64 empresa, const QString& numero, const std::optional<qint64>& chave);
// The account lookup: "Conta", "Nome", "Agência", "ID" of the company's
// active accounts, word search on the account name (parameter :empresa).
QString TextoPesquisaConta();

// What the analytic report prints under each credit: the title receipts and
// cheques identified on its movement (:movimento), its return movements (:credito).
QString SQLRelatorioTitulos();
QString SQLRelatorioCheques();
QString SQLRelatorioDevolucoes();

// No title and no cheque identification refers to the credit.
bool CreditoSemVinculo(qint64 id);

// A reversal, and its undo, need the update right and are made only while the
// credit still is as the button showed it (pending and unlinked; reversed).
// False when nothing was changed.
bool Estorna(qint64 id, bool podeAlterar);
bool DesfazEstorno(qint64 id, bool podeAlterar);

// What identifies the credit so far: its title receipts, cheques and returns.
platform::Decimal TotalIdentificado(qint64 id);
// Marks the credit identified today once that total reaches its value (or a
// return movement is recorded on it), clears the mark otherwise; committed as
// it runs. What was done.
DataIdentificacao AtualizaDataIdentificacao(qint64 id);

// The customer rules of the identified titles. A customer's CNPJ root is its
// cgc_matriz; two share it only when it is set and equal. A title is in X's
// assignor network when its assignor has a root, is the client of some title
// and shares its root with X or has X as that title's assignor.
enum class ChaveTitulo { Sequencial = 0, Numero = 1, NumeroBanco = 2 };
// The titles named in list 2 of korva.clausula_in (by that key) are all of X,
// assigned by X, of X's root or in X's network.
bool ClienteTitulosAceitos(qint64 cliente, ChaveTitulo chave);
// The pairwise rule; only credits of kind "Indefinido" are held to it (any
// other kind accepts every pair, as it always did). True when refused.
bool TituloForaDaRede(bool indefinido, qint64 clienteBase, qint64 clienteIdentificado, qint64 cedente);

// What the check of a new credit's history reads.
HistoricoDoCredito LeHistorico(const std::optional<qint64>& codigoHistorico);
std::optional<QString> TipoEspecie(const QString& codigoEspecieMovimento);

// The return movement of a 'V' credit, written through the bank-movement
// gateway inside the save's transaction; its key.
struct DevolucaoCredito {
    qint64 contaCorrente = 0;
    qint64 empresa = 0;
    QDate data;
    std::optional<qint64> historico;
    QString especie, documento;
    platform::Decimal valor;
};
qint64 GeraMovimentoDevolucao(platform::db::Transaction& transacao, const DevolucaoCredito& d);

}  // namespace korva::liquidacao::credito::sql
