#pragma once

#include "platform/core/Exceptions.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace platform::db {
class Transaction;
}

// Undoing settlements of titles receivable: which buttons a listed row
// allows, the integral cancellation of a row in one transaction, and the
// mirror of a settled transaction for a partial one.
namespace korva::liquidacao::cancelamento {

// One listed row: a settlement transaction ('O') or one bank-return
// receipt of a title ('R').
struct LinhaCancelamento {
    QChar tipo = QLatin1Char('O');
    qint64 transacao = 0;  // kind 'O'
    qint64 movimentoBancario = 0;  // kind 'R'
    qint64 tituloReceber = 0;  // kind 'R'
    QDate dataBaixa;
    // ID_CAIXA_FECHAMENTO not null: a closed cash register ('O'), or the 0
    // of a bank-return row, which no settlement-transaction click may take.
    bool caixaFechado = false;
};

struct Botoes {
    bool parcial = false;
    bool integral = false;
    bool detalhe = false;
};

// retorno: the mode of the check box now; listadoSemRetorno: the list was
// run in settlement-transaction mode; compensacao: the row's transaction has
// an offset kind ('CD').
Botoes EstadoBotoes(bool cancelarLiquidacao, bool retorno, bool listadoSemRetorno, const LinhaCancelamento* linha,
                    bool compensacao);

// TIPO_REMESSA of the title, empty without one; "PA" marks a settlement the
// boleto web service made.
QString RetornaTipoRemessa(qint64 tituloReceber);
inline const char* TipoRemessaAutomatica = "PA";

// Whether one of the transaction's receipt kinds is an offset ('CD').
bool VerificaCompensacao(qint64 transacao);

// The message of the first reconciled statement holding a movement that the
// transaction's receipt kinds made; none when there is no such statement.
std::optional<QString> VerificaExtratoConciliado(qint64 transacao);

// Whether a credit identification wrote a receipt of the title on that
// movement. A failing query raises: the answer is not known.
bool TituloLiquidadoIdentificacaoCredito(qint64 tituloReceber, qint64 movimentoBancario);

// What the cash register does in a cancellation, inside its transaction and
// before the reversal: the authentication dialog (authentication on), or
// one '-' line per title.
class CaixaDoCancelamento {
public:
    virtual ~CaixaDoCancelamento() = default;
    virtual void Autentica(qint64 transacao) = 0;
    virtual void EscreveEstornos(qint64 transacao) = 0;
};

struct Configuracao {
    bool utilizaCaixaFinanceira = false;
    bool autenticaDocumento = false;
    qint64 empresaLocal = 0;
};

// The error box's text: "Problemas ao cancelar a liquidação." + CR + text.
QString MensagemFalha(const QString& texto);

// A stop of the integral cancellation: the window shows its own box (the
// identification warning, or the reconciled statement's box), then the
// failure box with the text of an aborted operation.
class CancelamentoInterrompido : public platform::EAbort {
public:
    enum class Caixa { AvisoIdentificacao, ExtratoConciliado };
    CancelamentoInterrompido(Caixa caixa, QString texto) : caixa(caixa), texto(std::move(texto)) {}
    Caixa caixa;
    QString texto;
};

inline const char* TituloExtratoConciliado = ".:: Extrato Bancário Conciliado ::.";

// Who undoes a settled transaction: the cancellation window's row of kind
// 'O' authenticates (after the fiscal period's check) whether or not the cash
// register is in use; the mirror's posting only while it is.
enum class OrigemCancelamento { LinhaDaTransacao, Espelho };

// Undoes a settled transaction inside the caller's transaction: the cash
// register's part first (with authentication, the fiscal period's check and
// the authentication; without it, the '-' lines, only while the cash register
// is in use), then the server's reversal for the origin given. A refusal
// raises and the caller's work is undone.
void DesfazTransacaoLiquidada(platform::db::Transaction& transacao, qint64 id, const QDate& dataBaixa,
                              const Configuracao& configuracao, CaixaDoCancelamento& caixa, const QString& origem,
                              OrigemCancelamento quem);

// The integral cancellation of the row in the mode given (bank return or
// not), all in one transaction; any refusal or failure raises and writes
// nothing (a stop raises CancelamentoInterrompido).
void CancelaIntegral(const LinhaCancelamento& linha, bool retorno, const Configuracao& configuracao,
                     CaixaDoCancelamento& caixa);

struct Empresas {
    qint64 empresa = 0;  // 0: "<Todas> "
    qint64 empresaLocal = 0;
};

// A new unposted transaction copied from the settled one, whole: on any
// failure nothing of it stays and the error goes on.
qint64 CriaEspelho(qint64 transacaoModelo, const Empresas& empresas);

// List 2 holds the model's titles, for the detail window.
void PreparaLista2(qint64 transacaoModelo);

}  // namespace korva::liquidacao::cancelamento
