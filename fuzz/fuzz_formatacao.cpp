// Numbers and dates as text: what FloatToStr writes StrToFloat reads back to
// fifteen digits, a formatted amount never breaks, and a date read from any
// text writes back as the same date.
#include "fuzz/FuzzText.h"
#include "src/foundation/core/EConvertError.h"
#include "src/foundation/core/Formatacao.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QString texto = TextoDosBytes(dados, tamanho);

    double valor = 0;
    if (korva::TryStrToFloat(texto, valor) && std::isfinite(valor)) {
        const QString escrito = korva::FloatToStr(valor);
        double lido = 0;
        if (!korva::TryStrToFloat(escrito, lido))
            Achado("StrToFloat refuses what FloatToStr wrote", texto + QStringLiteral(" -> ") + escrito);
        if (std::fabs(lido - valor) > std::fabs(valor) * 1e-14)
            Achado("FloatToStr and StrToFloat lose the value", texto + QStringLiteral(" -> ") + escrito);
        for (const char* formato : {"0.00", "#,##0.00", ",0.00", "###,###,##0.00", "0.###E+00", "0"})
            (void)korva::FormatFloat(QString::fromLatin1(formato), valor);
        (void)korva::FormatCurr(QStringLiteral("#,##0.00"), valor);
    }
    // The text as a mask too.
    (void)korva::FormatFloat(texto.left(40), 1234.5);

    try {
        const QDate data = korva::StrToDate(texto);
        if (korva::StrToDate(korva::DateToStr(data)) != data)
            Achado("a date does not read back", texto);
    } catch (const korva::EConvertError&) {
    }
    return 0;
}
