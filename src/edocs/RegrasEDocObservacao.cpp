#include "src/edocs/RegrasEDocObservacao.h"

namespace korva::edoc::observacao {

Documento DocumentoDoTipo(const QString& Tipo)
{
    if (Tipo == QLatin1String("ne"))
        return Documento::NotaEntrada;
    if (Tipo == QLatin1String("ct"))
        return Documento::CTe;
    if (Tipo == QLatin1String("mdf"))
        return Documento::MDFe;
    return Documento::NotaSaida;
}

QString PerguntaVariosDocumentos(Documento Doc)
{
    switch (Doc) {
    case Documento::NotaEntrada:
    case Documento::NotaSaida:
        return QStringLiteral("Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas "
                              "NFe´s selecionadas.\rCofirma a operação?");
    case Documento::CTe:
        return QStringLiteral("Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada em todas "
                              "CTe´s selecionadas.\rCofirma a operação?");
    case Documento::MDFe:
        break;
    }
    return {};
}

QString FalhaAoGravar(const QString& Erro) { return QStringLiteral("Problemas ao gravar Observações!\r") + Erro; }

}  // namespace korva::edoc::observacao
