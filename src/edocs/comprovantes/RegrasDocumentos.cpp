/*
 * Turns configuration values into a route, a query name or a print mode, without state or database
 * access. The functions don't call each other: the caller acts on each result, and
 * AvisoLayoutNaoHomologado words the refusal for a layout that ImpressaoPedida doesn't recognise.
 */
#include "src/edocs/comprovantes/RegrasDocumentos.h"

#include <QStringList>

namespace korva::edoc::documentos {

RotaDocumentos RotaDoTipoRemessa(const QString& TipoRemessa)
{
    // A blank kind counts as SM, so an account without one still prints the library's own
    // documents.
    const QString tipo = TipoRemessa.trimmed().isEmpty() ? QStringLiteral("SM") : TipoRemessa.trimmed();
    if (tipo == u"SM")
        return RotaDocumentos::Proprios;
    if (tipo == u"PM" || tipo == u"PA")
        return RotaDocumentos::BoletosWeb;
    return RotaDocumentos::Nada;
}

QString ConsultaDuplicata(const QString& RamoAtividade, int Marchant, const QString& Distribuir,
                          bool RepresentanteComissao3)
{
    const QString ramo = RamoAtividade.trimmed().toUpper();
    if (ramo != u"FRIG" && ramo != u"SOAP")
        return QStringLiteral("Q_Impressao_Duplicata");
    // Both conditions are needed: FRIG with Marchant 0 and Distribuir "C" skips this branch and
    // gets Q_Duplicata_Marchant, as does Marchant 5 with any Distribuir.
    if (Marchant <= 0 && Distribuir.trimmed() != u"C")
        return RepresentanteComissao3 ? QStringLiteral("Q_DuplicataSemTitulo")
                                      : QStringLiteral("Q_Impressao_Duplicata_MetodoC");
    return QStringLiteral("Q_Duplicata_Marchant");
}

ImpressaoDuplicata ImpressaoPedida(const QString& ImprimeDuplicata)
{
    static const QStringList rotinas{QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_HOLLIVAR"),
                                     QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_LURDANE"),
                                     QStringLiteral("EX_IMPRESSAO_DUPLICATA_HOLLIVAR")};
    // Upper-cased before the comparisons, so "padrao" is accepted as PADRAO.
    const QString valor = ImprimeDuplicata.toUpper();
    if (valor.trimmed().isEmpty())
        return ImpressaoDuplicata::Nenhuma;
    if (valor == u"PADRAO")
        return ImpressaoDuplicata::Padrao;
    if (rotinas.contains(valor))
        return ImpressaoDuplicata::Rotina;
    return ImpressaoDuplicata::NaoHomologada;
}

QString AvisoLayoutNaoHomologado(const QString& ImprimeDuplicata)
{
    return QStringLiteral("Layout de Duplicata (") + ImprimeDuplicata
           + QStringLiteral(") não homologado para o eDoc! Verifique os parametros de configuração do sistema.");
}

}  // namespace korva::edoc::documentos
