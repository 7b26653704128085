#pragma once

#include "src/payables/LinhaColunas.h"

#include <QString>

#include <functional>
#include <optional>

// What a new modality row of banks 41 (Banrisul), 422 (Safra), 637 (Sofisa)
// and 756 (Sicoob) gets when its launch form changes: the columns of the
// other families are cleared and the family's defaults written.
namespace korva::titulo_pagar {

// Whether `codigo` is one of the entries of a list text such as "01, 03, 10".
bool NaLista(const QString& codigo, const QString& lista);

// What the window does besides the row.
struct EfeitosPadraoModalidade {
    bool limpaCodigoBarraDigitado = false;  // the boleto page's unbound bar-code edit
    bool limpaRotulosBanco = false;         // payee-bank name and bar-code type labels
    bool fechaGrade = false;                // the field grid of the boleto entry
    std::optional<bool> camaraHabilitada;   // the clearing-house group
    bool clicaTipoChave = false;            // rerun the key-type group's click
};

// A column of the supplier of the title (CHAVE_PIX, TIPO_CHAVE).
using ColunaFornecedor = std::function<QString(const QString& coluna)>;

// Acts only on a new row. `anterior` is the code the last default run handled
// (empty after the bank tab is shown); it decides whether a credit family
// clears the bar-code type, and is updated here.
EfeitosPadraoModalidade IniciaCamposModalidade(int banco, LinhaColunas& linha, bool linhaNova, QString& anterior,
                                               const ColunaFornecedor& doFornecedor);

}  // namespace korva::titulo_pagar
