#pragma once

#include "src/payables/RecusaModalidade.h"

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <array>

// Bills with bar code (utilities and taxes): the 44-digit bar code and its
// 48-digit typeable line of four blocks.
namespace korva::titulo_pagar {

struct TCodBarFEBRABAN {
    QString codigoBarra;
    QString linhaDigitavelBloco1;
    QString linhaDigitavelBloco2;
    QString linhaDigitavelBloco3;
    QString linhaDigitavelBloco4;
    QDate DataVencimento;  // null: none
    platform::Decimal Valor;

    QString LinhaDigitavel() const
    {
        return linhaDigitavelBloco1 + linhaDigitavelBloco2 + linhaDigitavelBloco3 + linhaDigitavelBloco4;
    }
};

// 10 when the value kind (third digit) is 6 or 7, else 11.
int ModuloArrecadacao(const QString& codigoOuBloco1);

// The free-field due date when it is a real date not before the title's issue.
bool ValidaDataCodigoBarra(const QString& codigoBarra, const QDate& dataEmissao);

// Analyses a bill bar code into `registro` (emptied first). Letters in the
// value give 0 and an unreadable date no due date; a code longer than 44, or
// whose general digit (position 4) is missing or wrong, is refused.
TalvezRecusa ValidaCodigoBarra(const QString& codigoBarra, const QDate& dataEmissao, TCodBarFEBRABAN& registro);

// Leaving block `indice` (0-3) of the typeable line. On success with all four
// blocks typed, `codigoBarra` is the bar code they make; else it is empty.
struct SaidaBlocoLinha {
    TalvezRecusa recusa;
    QString codigoBarra;
};
SaidaBlocoLinha VerificaBlocoLinha(const std::array<QString, 4>& blocos, int indice);

}  // namespace korva::titulo_pagar
