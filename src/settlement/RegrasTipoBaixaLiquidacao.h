#pragma once

#include "platform/core/Decimal.h"

#include <QString>

#include <optional>

// The rules of the receipt kinds of a settlement, apart from the window.
namespace korva::liquidacao::tipos {

// Which kinds a transaction may be received in, by its titles' currency.
enum class FiltroTipos {
    Todos,         // every letter, the offset one included
    SemCompensacao, // a title added to an open transaction
    SoBanco,       // foreign currency received only through a bank
};
// The text that takes the place of the list's filter marker.
QString TextoFiltro(FiltroTipos filtro);

// Bank only when the titles' currency is foreign and the configuration keeps
// foreign accounts, or when it is none of the three configured currencies
// (with no foreign currency configured, every kind). Currency codes are index
// codes; 0 = unset.
FiltroTipos FiltroDaMoeda(qint64 indiceTitulos, qint64 nacional, qint64 estrangeira1, qint64 estrangeira2,
                          bool contaMoedaInternacional);

// The panel on the right of the kinds grid, by the kind's letter.
enum class Painel { Nenhum, Banco, Cheque, Conversao, Graos, Retencao, TitulosPagar, Cancelamento };
Painel PainelDoTipo(const QString& tipo, bool recebimentoGraos);

// A kind's detail panel stays closed while it has no detail rows and no
// amount; "Im&prime" of the conversion panel is on only while it is closed.
bool PainelTravado(bool semLinhasDeDetalhe, const platform::Decimal& valor);

// What posting a kind row does, by its key and amount.
enum class Lancamento {
    Nenhum,    // no row and amount 0
    Novo,      // no row yet, an amount
    Alterado,  // a row and an amount
    Removido,  // a row set back to 0
};
Lancamento ClassificaLancamento(qint64 idTransacaoTipoBaixa, const platform::Decimal& valor);

// The document of a new bank receipt: the bank-movement number when the
// configuration numbers them, else the title's number with one title and
// "DIVERSOS" with more.
QString DocumentoRecebimentoBanco(bool geraDocSequencial, qint64 movimentoBancario, int quantidadeTitulos,
                                  const QString& numeroUltimoTitulo);

// Cancellation, conversion and promissory kinds need every title in the
// transaction's currency when the configuration has a foreign currency.
bool ConfereMoeda(const QString& tipo, const platform::Decimal& valor, bool temMoedaEstrangeira1);
QString MensagemMoedaDiferente();

// "&OK" is on only while what came in equals the titles' net total exactly.
bool OkHabilitado(const platform::Decimal& totalRecebido, const platform::Decimal& totalTitulos);

// The settlement currency may be changed only before anything came in.
bool MoedaRecebimentoEditavel(const platform::Decimal& totalRecebido);

// The offset kind receives the smaller of the picked titles payable and the
// titles' net total.
platform::Decimal ValorCompensacao(const platform::Decimal& totalTitulosPagar, const platform::Decimal& totalTitulos);

// The account a new bank receipt starts with.
struct Conta {
    QString numero;
    qint64 sequencial = 0;
    qint64 codigoHistorico = 0;  // 0 = none
};
// The kind's default account when it has one; else the transaction's
// account when its currency is the transaction's (nulls read as 0); else none.
std::optional<Conta> ContaRecebimentoBanco(const std::optional<Conta>& contaPadrao,
                                           const std::optional<Conta>& contaTransacao,
                                           qint64 moedaContaTransacao, qint64 moedaTransacao);

}  // namespace korva::liquidacao::tipos
