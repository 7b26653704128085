/*
 * Two small rules that read one field of the row and write only when their condition holds.
 */
#include "src/payables/CamposSimplesModalidade.h"

namespace korva::titulo_pagar {

void TipoPessoaDoFavorecido(LinhaColunas& linha)
{
    // An empty name writes nothing, so a type set earlier stays.
    if (!linha.Texto(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).isEmpty())
        linha.Escreve(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
}

void TipoDocTed(LinhaColunas& linha)
{
    const QString tipo = linha.Texto(QStringLiteral("CAMPO_LIVRE"));
    if (tipo != u"C" && tipo != u"D")
        linha.Escreve(QStringLiteral("CAMPO_LIVRE"), QStringLiteral("C"));
}

}  // namespace korva::titulo_pagar
