#pragma once

#include "src/integrations/shipping/traceability/DadosSafeTrace.h"

#include <QString>

namespace pugi {
class xml_node;
}

// The traceability XML: every object an element named after its type, every
// member a child element in declaration order, no attributes. The text of an
// object is the declaration line followed by the object's contents without
// the envelope (a load list gives its "pedidos" element, an order its
// "pedido" element).
namespace korva::integracoes::rastreabilidade {

void SerializaObjetoXML(pugi::xml_node pai, const romaneio& objeto);
void SerializaObjetoXML(pugi::xml_node pai, const pedido& objeto);
void SerializaObjetoXML(pugi::xml_node pai, const entrada& objeto);
void SerializaObjetoXML(pugi::xml_node pai, const caixa& objeto);
void SerializaObjetoXML(pugi::xml_node pai, const loteDesossa& objeto);

// The text of the object; when NomeArquivo is not empty and its folder exists
// the document is also saved there ("XMLEnvioSafeTrace.xml" when it names
// only a folder).
QString GeraXMLSafeTrace(const romaneio& objeto, const QString& NomeArquivo = QString());
QString GeraXMLSafeTrace(const pedido& objeto, const QString& NomeArquivo = QString());

}  // namespace korva::integracoes::rastreabilidade
