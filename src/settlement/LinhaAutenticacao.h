#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace korva::liquidacao {

// Everything the cash register prints is made here, so that the stored
// LINHA_IMPRESSA and the printed bytes never differ.
namespace controle {
inline const QString kEsc = QStringLiteral("\x1b");
// The printer reset, before a cash operation, "Espaço" and a posting:
// ESC @ and ESC "y0" together.
inline const QString kReset = kEsc + QChar(64) + kEsc + QStringLiteral("y0");
inline const QString kCondensado = kEsc + QChar(15);        // ESC SI
inline const QString kFimBloco = kEsc + QStringLiteral("P");
inline const QString kEspaco = kFimBloco + QString(19, u' ') + QStringLiteral("#\n");
}  // namespace controle

// The ten fields of an authentication line.
struct CamposAutenticacao {
    qint64 empresa = 0;
    qint64 transacao = 0;
    qint64 numero = 0;  // authentication number
    QDate data;
    QString usuario;
    qint64 cliente = 0;
    qint64 titulo = 0;  // SEQUENCIAL_TITULO_RECEBER
    platform::Decimal valor;
    QString tipo;  // "+", "-", "*", or the operation's letter
};

// "$" and the amount with two decimals and a comma, right-aligned in 14.
QString ValorImpresso(const platform::Decimal& valor);

// ESC SI, the ten fields, ESC "P".
QString LinhaAutenticacao(const CamposAutenticacao& campos);

// The same line with "*" as its kind: a repeated authentication.
QString LinhaRepetida(const CamposAutenticacao& campos);

// What the authentication printer gets for one title: the built line, then
// the stored one (the same, or its repetition).
QString ImpressaoAutenticacao(const QString& linha, const QString& linhaGravada);

// A cash operation's line: dashes, the centred title, the authentication
// fields (transaction, client and title 0), dashes.
QString LinhaOperacaoCaixa(const QString& titulo, const CamposAutenticacao& campos);

// The account line of a posting's printed header: "CAIXA: ", the account
// number trimmed and filled to 17, the moment "dd/mm/yyyy hh:nn", a line feed.
QString LinhaContaCaixa(const QString& numeroConta, const QDateTime& momento);

// The settlement header ('C' row): ESC "P" and the account line above, so
// that the stored row and the printed header show the same account.
QString LinhaCabecalhoCaixa(const QString& numeroConta, const QDateTime& momento);

// The frame of the summaries: dashes and title, or the closing dashes.
QString AberturaResumo(const QString& titulo);
QString FechamentoResumo();
// A summary line: ESC SI, 3 blanks, the text, the amount in 14.
QString LinhaResumo(const QString& texto, const platform::Decimal& valor);
QString LinhaResumoInexistente();
QString LinhaResumoTotal(const platform::Decimal& total);

}  // namespace korva::liquidacao
