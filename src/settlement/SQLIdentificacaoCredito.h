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

// No title and no cheque identification refers to the credit.
bool CreditoSemVinculo(qint64 id);

// A reversal, and its undo, need the update right and are made only while the
// credit still is as the button showed it (pending and unlinked; reversed).
// False when nothing was changed.
bool Estorna(qint64 id, bool podeAlterar);
bool DesfazEstorno(qint64 id, bool podeAlterar);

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
