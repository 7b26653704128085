#pragma once

#include "src/payables/FormaLancamentoBradesco.h"

#include <optional>

// The launch-form lists of the fixed-list bank tabs other than Bradesco
// CNAB 240: the position chosen gives the modality code and the defaults
// written into the row. Entry texts are stored in DESCRICAO_MODALIDADE as
// they stand.
namespace korva::titulo_pagar {

const QList<FormaLancamento>& FormasLancamentoBrasil();
const QList<FormaLancamento>& FormasLancamentoReal();
const QList<FormaLancamento>& FormasLancamentoUnibanco();
const QList<FormaLancamento>& FormasLancamentoCitibank();
const QList<FormaLancamento>& FormasLancamentoItau();
const QList<FormaLancamento>& FormasLancamentoSantander();
const QList<FormaLancamento>& FormasLancamentoHsbc();
const QList<FormaLancamento>& FormasLancamentoBradescoPagFor();

// The fixed list of a paying bank's tab; none for the database-list banks
// (41, 422, 637, 756) and unknown banks. Bank 237 depends on its layout.
const QList<FormaLancamento>* FormasLancamentoDoBanco(int banco, bool bradescoCnab240);

// Banco do Brasil: only for paying bank 1.
void SetaModalidadeBB(int posicao, LinhaColunas& linha, bool linhaNova, int bancoPagador);
void EscolheFormaLancamentoReal(int posicao, LinhaColunas& linha, bool linhaNova);
void EscolheFormaLancamentoUnibanco(int posicao, LinhaColunas& linha, bool linhaNova);
void EscolheFormaLancamentoCitibank(int posicao, LinhaColunas& linha, bool linhaNova);

// Itaú: the PIX entries make the PIX page active and hide the account-credit tab.
struct EfeitosFormaLancamentoItau {
    bool mostraPaginaPix = false;
    bool abaCreditoVisivel = true;
};
EfeitosFormaLancamentoItau EscolheFormaLancamentoItau(int posicao, LinhaColunas& linha, bool linhaNova,
                                                       const ColunaFornecedor& doFornecedor);

// Santander: what the window tells the user; nothing is undone.
struct EfeitosFormaLancamentoSantander {
    bool avisoContaSantander = false;  // the payee bank became 33
    bool avisoObservacao = false;      // the title's observation cannot be sent
};
inline const QString kAvisoContaSantander = QStringLiteral(
    "Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!");
inline const QString kTituloContaSantander = QStringLiteral(".:: Somente Transferência Bancária ::.");
inline const QString kAvisoObservacaoSantander = QStringLiteral(
    "Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.\r\n"
    "Por Favor verificar.");
// `bancoSemCredito`: the payee bank the row has without the account credit
// (stored row, supplier, entity account), read by the window while editing
// an entry other than 0.
EfeitosFormaLancamentoSantander EscolheFormaLancamentoSantander(int posicao, LinhaColunas& linha, bool linhaNova,
                                                               const std::optional<QString>& bancoSemCredito,
                                                               const QString& nomeBancoSemCredito,
                                                               bool tituloComObservacao);

// The two old tabs show their own sub-pages.
struct PaginaFormaLancamento {
    QString pagina;                 // empty: no page (nothing written)
    QString titulo;                 // empty: caption unchanged
    std::optional<bool> valorEditavel;
    bool saiBancoFornecedor = false;  // run the page's payee-bank exit
    // Bradesco PagFor
    bool tipoDocumentoVisivel = true;
    bool consultaSaldoVisivel = false;
    bool gruposDocHabilitados = false;
    bool painelOutrosBancosVisivel = false;
    // HSBC
    bool agenciaEditavel = true;
    bool contaEditavel = true;
    bool finalidadeEditavel = true;
    bool inssVisivel = false;
};
PaginaFormaLancamento EscolheFormaLancamentoBradescoPagFor(int posicao, LinhaColunas& linha, bool linhaNova);
PaginaFormaLancamento EscolheFormaLancamentoHsbc(int posicao, LinhaColunas& linha, bool linhaNova);

}  // namespace korva::titulo_pagar
