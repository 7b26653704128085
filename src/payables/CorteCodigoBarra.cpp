/*
 * Turns the text of a boleto into column values by walking the layout's fields in order.
 * CortaCodigoBarra checks the length against PosicaoMaxima, cuts each portion and joins it to the
 * value already held for the same column. The result is all or nothing: a refusal comes with an
 * empty list, so the caller has no half-cut code to write.
 */
#include "src/payables/CorteCodigoBarra.h"

#include "platform/core/Exceptions.h"

#include <algorithm>

namespace korva::titulo_pagar {

namespace {

using platform::Decimal;
using platform::Rounding;

const QString kValorDocumento = QStringLiteral("VALOR_DOCUMENTO");

}  // namespace

QString DuasCasasNoMaximo(const Decimal& valor)
{
    // 12.345 gives "12.35", 12.50 gives "12.5" and 12.00 gives "12".
    return valor.Round(2, Rounding::HalfAwayFromZero).Normalized().ToString();
}

int PosicaoMaxima(const QList<CampoLeiauteBoleto>& campos)
{
    int maxima = 0;
    // A field at position 6 with length 10 covers 6 to 15, hence the minus one. Fields may overlap
    // or come unsorted, so each one is compared.
    for (const CampoLeiauteBoleto& campo : campos)
        maxima = std::max(maxima, campo.posicao + campo.tamanho - 1);
    return maxima;
}

CorteBoleto CortaCodigoBarra(const QString& texto, LeiauteBoleto leiaute, const QList<CampoLeiauteBoleto>& campos,
                             const QSet<QString>& colunasNumericas)
{
    CorteBoleto corte;
    // Without a layout the result is empty but not a refusal.
    if (campos.isEmpty())
        return corte;
    const int maxima = PosicaoMaxima(campos);
    if (texto.size() < maxima) {
        corte.recusa = Erro(QStringLiteral(
            "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\r"
            "Existem campos parametrizados que vão até a posição %1 e o código de barras informado possui apenas "
            "%2 posições.").arg(maxima).arg(texto.size()));
        return corte;
    }

    for (const CampoLeiauteBoleto& campo : campos) {
        // posicao counts from 1 and mid from 0. The length check above matters here, since mid
        // would silently return a shorter portion.
        const QString porcao = texto.mid(campo.posicao - 1, campo.tamanho);
        auto existente = std::find_if(corte.valores.begin(), corte.valores.end(),
                                      [&](const ValorCortado& v) { return v.nomeCampo == campo.nomeCampo; });
        const bool numerica = campo.nomeCampo == kValorDocumento || colunasNumericas.contains(campo.nomeCampo);
        if (!numerica) {
            if (existente == corte.valores.end())
                corte.valores.append({campo.nomeCampo, porcao, std::nullopt});
            else
                existente->texto += porcao;
            continue;
        }
        const bool primeira = existente == corte.valores.end();
        // Portions "0012" and "34" of one numeric column: the first is stored as 12, so the second
        // pass parses "1234". Joining is by text, not by addition.
        const QString digitos = primeira ? porcao : DuasCasasNoMaximo(*existente->numero) + porcao;
        // Only the first portion is read as cents, "0000012345" becoming 123.45; a later one joins
        // a value that is already scaled.
        const bool centavos = primeira && campo.nomeCampo == kValorDocumento;
        std::optional<Decimal> numero;
        try {
            // Cents are read as they are, two places further: no division that could overflow.
            if (SoDigitos(porcao) && !porcao.isEmpty())
                numero = Decimal::TryParse(centavos ? digitos + QStringLiteral("e-2") : digitos);
        } catch (const platform::Exception&) {
            // A layout field of 39 digits or more: no number holds it.
            corte.valores.clear();
            corte.recusa = Erro(QStringLiteral("O campo %1 do código de barras tem %2 dígitos, mais do que um valor "
                                               "numérico comporta (38).")
                                    .arg(campo.nomeCampo)
                                    .arg(SomenteNumeros(digitos).size()));
            return corte;
        }
        // numero is still empty when the portion is blank or holds a non-digit. Clearing also
        // drops the columns cut before this one.
        if (!numero) {
            corte.valores.clear();
            corte.recusa = RecusaTextoBoleto(leiaute);
            return corte;
        }
        const Decimal valor = *numero;
        if (primeira)
            corte.valores.append({campo.nomeCampo, valor.ToString(), valor});
        else
            *existente = {campo.nomeCampo, valor.ToString(), valor};
    }
    return corte;
}

}  // namespace korva::titulo_pagar
