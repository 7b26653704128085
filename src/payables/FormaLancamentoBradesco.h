#pragma once

#include "src/payables/LinhaColunas.h"
#include "src/payables/PadroesModalidadeBanco.h"

#include <QList>
#include <QString>

// The launch forms of Bradesco's CNAB 240 tab: a fixed list, kept in this
// sorted order, whose position gives the modality code.
namespace korva::titulo_pagar {

struct FormaLancamento {
    QString texto;   // stored as it stands in DESCRICAO_MODALIDADE, trailing blank and tab included
    QString codigo;  // MODALIDADE_PAGAMENTO
};

const QList<FormaLancamento>& FormasLancamentoBradescoCnab240();

// Column groups the launch forms of every bank clear together.
void LimpaContaFavorecido(LinhaColunas& linha);  // agency, account and their digits
void LimpaBancoFavorecido(LinhaColunas& linha);  // the payee bank, its name and account
void LimpaParametroInss(LinhaColunas& linha);
// A PIX key already on the row stays; otherwise the supplier's.
void PreencheChavePix(LinhaColunas& linha, const ColunaFornecedor& doFornecedor);

// What the window does besides the row: the PIX page becomes active.
struct EfeitosFormaLancamento {
    bool mostraPaginaPix = false;
};

// Writes the code and the defaults of the entry at `posicao` (nothing for a
// position outside the list); the caller then configures the modality.
EfeitosFormaLancamento EscolheFormaLancamentoBradescoCnab240(int posicao, LinhaColunas& linha, bool linhaNova,
                                                              const ColunaFornecedor& doFornecedor);

}  // namespace korva::titulo_pagar
