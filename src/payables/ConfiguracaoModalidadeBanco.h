#pragma once

#include "src/payables/LinhaColunas.h"

#include <QDate>
#include <QString>

#include <optional>

// Which page of the bank tab a modality code of banks 41, 422, 637 and 756
// shows, how its controls stand, and what the configuration writes into the
// row; and the read-only states of a bill entry.
namespace korva::titulo_pagar {

enum class EstadoLinha { Consulta, Edicao, Insercao };

struct TelaModalidadeBanco {
    QString pagina;                          // empty: the page control stays hidden
    QString tituloPagina;                    // Safra's captions; empty: unchanged
    std::optional<bool> camaraHabilitada;    // the clearing-house group
    bool camaraVisivel = true;
    bool painelNomeVisivel = true;
    bool saiBancoFornecedor = false;         // run the payee-bank edit's exit (credit pages)
    bool carregaCamposCodigoBarra = false;   // boleto pages
    std::optional<bool> contaPorLinhaDigitavel;  // bill pages: "L" (true) or "B"
    bool referenciaTributoVisivel = false;   // tax pages: reference and payment-code controls
    QString rotuloExercicio;                 // tax pages
    int tamanhoExercicio = 0;
    bool pixHabilitado = false;              // Banrisul 45
    bool chavePixHabilitada = false;         // Sofisa 45
    bool qrcodePixHabilitado = false;        // Sofisa 47
    bool clicaTipoChave = false;
};

// `linhaDigitavelNaConta`: the bill page's layout group is on "Linha Digitável".
TelaModalidadeBanco ConfiguraModalidadeBanco(int banco, LinhaColunas& linha, EstadoLinha estado,
                                             bool linhaDigitavelNaConta);

// The bill entry of a paying bank: which edits the user types into.
struct CamposContaCodigoBarra {
    bool codigoBarraEditavel = false;
    bool blocosEditaveis = false;
    bool vencimentoSomenteLeitura = false;
    bool valorSomenteLeitura = true;
};

// Nothing for a bank without a bill entry (only 33, 41, 237, 637 and 756 have
// one). `porLinhaDigitavel` is the kind "L"; the due date is locked when the
// bar code carries a usable one.
std::optional<CamposContaCodigoBarra> HabilitaCamposCodigoBarra(int banco, bool porLinhaDigitavel,
                                                                const QString& codigoBarra, const QDate& dataEmissao);

}  // namespace korva::titulo_pagar
