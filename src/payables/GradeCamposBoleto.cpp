/*
 * Turns a boleto layout's fields into grid rows, asking the callback for each column's value.
 */
#include "src/payables/GradeCamposBoleto.h"

#include "src/payables/CorteCodigoBarra.h"

namespace korva::titulo_pagar {

QList<LinhaGradeBoleto> MontaGradeBoleto(const QList<CampoGradeBoleto>& campos,
                                         const std::function<ValorDaColuna(const QString& coluna)>& valorDaColuna)
{
    QList<LinhaGradeBoleto> linhas;
    for (const CampoGradeBoleto& campo : campos) {
        const ValorDaColuna valor = valorDaColuna(campo.nomeCampo);
        // The number wins when both are set; the text is then ignored, even if filled.
        QString texto = valor.numero ? DuasCasasNoMaximo(*valor.numero) : valor.texto;
        if (texto.isEmpty())
            texto = QStringLiteral(" ");
        linhas.append({campo.descricao, texto, campo.nomeCampo});
    }
    return linhas;
}

}  // namespace korva::titulo_pagar
