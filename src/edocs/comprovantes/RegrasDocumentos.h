#pragma once

#include <QString>

// What the "Documentos" button decides without a window.
namespace korva::edoc::documentos {

// The remittance kind of the account: SM goes on with the library's own
// documents, PM and PA go to the boleto web service, others do nothing.
enum class RotaDocumentos { Proprios, BoletosWeb, Nada };
RotaDocumentos RotaDoTipoRemessa(const QString& TipoRemessa);

// The duplicate query by the company's line of business and the first
// invoice's load list.
QString ConsultaDuplicata(const QString& RamoAtividade, int Marchant, const QString& Distribuir,
                          bool RepresentanteComissao3);

// What CONFIG_KORVA.imprime_duplicata asks for.
enum class ImpressaoDuplicata { Padrao, Rotina, Nenhuma, NaoHomologada };
ImpressaoDuplicata ImpressaoPedida(const QString& ImprimeDuplicata);
QString AvisoLayoutNaoHomologado(const QString& ImprimeDuplicata);

}  // namespace korva::edoc::documentos
