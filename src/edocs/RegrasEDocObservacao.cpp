/*
 * Maps a row's type code to a document kind, from which the confirmation question and the length
 * limit follow. Before saving, RecusaTamanho compares the text with TamanhoMaximo; FalhaAoGravar
 * words the error of a write that failed.
 */
#include "src/edocs/RegrasEDocObservacao.h"

namespace korva::edoc::observacao {

Documento DocumentoDoTipo(const QString& Tipo)
{
    // The codes are compared exactly and in lower case, so "CT" would fall through to the outgoing
    // invoice.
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
    // An empty text means there is no question to ask.
    return {};
}

QString FalhaAoGravar(const QString& Erro) { return QStringLiteral("Problemas ao gravar Observações!\r") + Erro; }

int TamanhoMaximo(Documento Doc)
{
    switch (Doc) {
    case Documento::NotaEntrada:
        return 4000;
    case Documento::MDFe:
        return 5000;
    case Documento::NotaSaida:
    case Documento::CTe:
        break;
    }
    return 2000;
}

std::optional<QString> RecusaTamanho(Documento Doc, const QString& Texto)
{
    // The database counts characters, not UTF-16 units.
    const qsizetype tamanho = Texto.toUcs4().size();
    // The limit itself is accepted: for a CT-e 2000 characters pass and 2001 are refused. An emoji
    // outside the basic plane counts as one here, although QString::size() would count two.
    if (tamanho <= TamanhoMaximo(Doc))
        return std::nullopt;
    return QStringLiteral("Atenção! A observação pode ter no máximo %1 caracteres e o texto tem %2. Reduza o texto "
                          "para gravar.")
        .arg(TamanhoMaximo(Doc))
        .arg(tamanho);
}

}  // namespace korva::edoc::observacao
