#pragma once

#include "platform/core/Decimal.h"

#include <QString>

#include <optional>

// The rules of a cheque received under a cheque kind of a settlement.
namespace korva::liquidacao::cheque {

inline const QString kValorZero = QStringLiteral("O valor do cheque tem que ser maior que zero!");
inline const QString kSemEmitente = QStringLiteral("O emitente deve ser preenchido !");
inline const QString kChequeRepetido = QStringLiteral(
    "Atenção! Ja existe um Cheque cadastrado para este mesmo Banco, Agência, Conta e Número Cheque! Por favor, verifique.");
inline const QString kErroLeitura = QStringLiteral("Erro na leitura do cheque!");
inline const QString kTamanhoCodigoBarra = QStringLiteral("Quantidade de caracteres inválida para o código de barras !");

// A new cheque proposes what the kind still misses: the kind's amount less
// its receipts so far (already net of the change).
platform::Decimal ValorProposto(const platform::Decimal& valorTipo, const platform::Decimal& totalRecebido);

struct ChequeAConferir {
    platform::Decimal valor;
    bool escola = false;  // the company's line of business is "ESCO"
    qint64 emitente = 0;
    bool cadastradoNaEmpresa = false;  // the same cheque stored as a post-dated cheque
    bool repetidoNoTipo = false;       // the same cheque already under the kind
};

// The first refusal, in the order they are checked; none when it may be stored.
std::optional<QString> RecusaCheque(const ChequeAConferir& c);

// How the dialog's fields start.
struct EstadoCamposCheque {
    bool leitorVisivel = false;       // "Configurar" and the lamp
    bool dadosDigitados = true;       // bank, branch, account and number editable
    bool codigoBarraEditavel = false;
    bool botaoCodigoBarra = false;    // the button that unlocks the bar code
};
enum class ModoLeitor { SemLeitor, Serial, Teclado, Outro, Falhou };
EstadoCamposCheque EstadoDosCampos(bool utilizaLeitor, ModoLeitor modo);

}  // namespace korva::liquidacao::cheque
