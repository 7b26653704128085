#pragma once

#include <QVariant>

#include "src/xml_import/OrigemDocumentoXml.h"

namespace korva::xml {

// The e-document manager settings of a company (korva_nfe.parametros) with
// the company's tax number; all empty when the company has none.
ParametrosGerenciador LeParametrosGerenciador(const QVariant& codigoEmpresa);

}  // namespace korva::xml
