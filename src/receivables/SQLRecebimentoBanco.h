#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace platform::db {
class Database;
}

// What the receipt by bank reads and writes: the accounts a write-off kind
// may use, its proposed account and history, the histories, the document
// check and the save of the movement with one line per title of this
// connection's work rows.
namespace korva::recebimento {

struct ContaRecebimento {
    qint64 sequencial = 0;
    QString numero, nome, codigoBanco, nomeBanco, codigoAgencia, nomeAgencia;
};

// The active account of that number allowed to the kind and, when
// `regraEmpresa`, of the company or of one whose branch it is.
std::optional<ContaRecebimento> LeContaRecebimento(const QString& numero, const QVariant& tipoBaixa,
                                                   const QVariant& empresa, bool regraEmpresa);

// The account and history a kind proposes and whether they may be changed.
struct PropostaTipoBaixa {
    QString numeroConta;
    bool alteraConta = true;
    QString historico;
    bool alteraHistorico = true;
};
PropostaTipoBaixa LePropostaTipoBaixa(const QVariant& tipoBaixa);

struct HistoricoRecebimento {
    QString descricao, especie;
    bool alteraEspecie = false;
};
std::optional<HistoricoRecebimento> LeHistoricoRecebimento(const QString& codigo);

// A movement of that account and species already carries the document.
bool DocumentoJaUsado(qint64 conta, const QString& documento, const QString& especie);

// What the company lets the clerk type in a receipt line (KORVA_FIN.PARAMETROS).
struct PermissoesLinha {
    bool contaAcrescimo1 = false, contaAcrescimo2 = false, contaDesconto1 = false, contaDesconto2 = false;
    bool valorAcrescimo1 = false, valorAcrescimo2 = false, valorDesconto1 = false, valorDesconto2 = false;
};
PermissoesLinha LePermissoesLinha(const QVariant& empresa);

// The description of a ledger account of the company or of one whose branch
// it is; empty when there is none.
QString DescricaoContaContabil(const QString& conta, const QVariant& empresa);

// Look-up texts: ledger accounts (:empresa), current accounts of a kind
// (:tipo_baixa, and :codigo_empresa when `regraEmpresa`), bank histories and
// credit movement species.
QString SQLPesquisaContaContabil();
QString SQLPesquisaContaCorrente(bool regraEmpresa);
QString SQLPesquisaHistorico();
QString SQLPesquisaEspecie();

// This connection's work rows with their titles, as the receipt dialogs show
// and edit them, and the update of a work row.
QString SQLTrabalhoRecebimento();
QString SQLAlteraTrabalhoRecebimento();
QString SQLExcluiTrabalhoRecebimento();

struct MovimentoRecebimento {
    qint64 conta = 0;
    QDate data;
    QString historico;  // as typed; must be a whole number
    QString especie, documento;
    std::optional<qint64> chave;  // drawn when the dialog opened; else drawn here
    std::optional<qint64> empresa;
};

struct MovimentoGravado {
    qint64 chave = 0;
    platform::Decimal valor;
    int linhas = 0;
};

// One transaction of its own (joined to the caller's when one is open): the
// movement of the sum of the work rows' net amounts, the work rows given its
// key and date, one receipt line per work row. A failure undoes only this
// work and goes on.
MovimentoGravado GravaRecebimentoBanco(platform::db::Database& banco, const MovimentoRecebimento& movimento);

}  // namespace korva::recebimento
