#pragma once

#include "platform/core/Exceptions.h"

#include <QMap>
#include <QString>

namespace platform::db {
class Query;
}

// What the template documents ask of the report renderer for report models
// (TIPO "R"): the model's XML text laid out on its datasets, each under the
// name "RBpp_" + the query's name, shown or printed.
namespace korva::impressao {

using DadosRelatorio = QMap<QString, platform::db::Query*>;

class ImpressaoModeloRelatorio {
public:
    virtual ~ImpressaoModeloRelatorio() = default;
    virtual void Visualiza(const QString& modelo, const DadosRelatorio& dados) = 0;
    // Prints through the print dialog, with its copies.
    virtual void Imprime(const QString& modelo, const DadosRelatorio& dados) = 0;
};

namespace registro {
inline ImpressaoModeloRelatorio* impressaoModeloRelatorio = nullptr;
}

inline void RegistraImpressaoModeloRelatorio(ImpressaoModeloRelatorio* i) { registro::impressaoModeloRelatorio = i; }

inline ImpressaoModeloRelatorio& ImpressaoModeloRelatorioRegistrada()
{
    if (!registro::impressaoModeloRelatorio)
        throw platform::Exception(QStringLiteral("A impressão de modelos de relatório não está disponível nesta instalação."));
    return *registro::impressaoModeloRelatorio;
}

}  // namespace korva::impressao
