#pragma once

#include "platform/db/Transaction.h"
#include "src/records/cash/CaixaFinanceira.h"
#include "src/settlement/LinhaAutenticacao.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

namespace korva::liquidacao {

// The print switch: the configuration's "autentica_documento_liquidacao", and
// for a school ("ESCO") only on the printer named exactly "bematech".
bool AutenticaDocumento(bool autenticaConfigurado, const QString& ramoAtividade, const QString& impressoraPadrao);

// An authentication written to the cash register: the row's texts.
struct Autenticacao {
    qint64 numero = 0;
    QString linha;         // as built: kind "+" or "-"
    QString linhaGravada;  // as stored: the same, or with "*" when repeated
    QString Impressao() const { return ImpressaoAutenticacao(linha, linhaGravada); }
};

// The cash register's writes of a settlement, a cancellation and the cash
// windows, over the cash gateway. Every call runs inside the caller's
// transaction; the numbers are taken under the account's lock, which holds
// until that transaction ends.
class CaixaLiquidacao {
public:
    explicit CaixaLiquidacao(platform::db::Database& banco) : caixa_(banco) {}

    // The account's next authentication number, under its lock.
    qint64 ProximoNumero(platform::db::Transaction& transacao, qint64 sequencialContaCorrente);

    // The settlement's header ('C' row): VALOR 0, SEQUENCIAL 0.
    qint64 RegistraCabecalho(platform::db::Transaction& transacao, qint64 sequencialContaCorrente,
                             const QString& numeroConta, const QDateTime& momento);

    // A title's row with the number in `campos` ('+' or '-' from campos.tipo,
    // '*' when repetida); VALOR is the title's amount.
    Autenticacao RegistraTitulo(platform::db::Transaction& transacao, qint64 sequencialContaCorrente,
                                const CamposAutenticacao& campos, bool repetida = false);

    // A title's first authentication: the next number under the lock, then
    // its row.
    Autenticacao AutenticaTitulo(platform::db::Transaction& transacao, qint64 sequencialContaCorrente,
                                 CamposAutenticacao campos);

    // Titles' rows in their order, each with the number in its `campos`, in
    // one write. The caller holds the account's lock (ProximoNumero or
    // Caixa().TravaEstado) and counted the numbers from it.
    void RegistraTitulos(platform::db::Transaction& transacao, qint64 sequencialContaCorrente,
                         const std::vector<CamposAutenticacao>& titulos);

    registros::CaixaFinanceira& Caixa() { return caixa_; }

private:
    registros::CaixaFinanceira caixa_;
};

// Refuses (throws the server's message) a settlement write dated in a closed
// fiscal period of the company.
void ConfereFechamentoFiscal(platform::db::Transaction& transacao, qint64 empresa, const QDateTime& data,
                             qint64 idTransacaoLiquidacao);

}  // namespace korva::liquidacao
