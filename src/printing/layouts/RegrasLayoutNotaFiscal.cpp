#include "src/printing/layouts/RegrasLayoutNotaFiscal.h"

namespace korva::impressao {

QString DescricaoDoLayout(const QString& digitada) { return digitada.toUpper().left(40); }

std::optional<QString> ErroAntesDoGerador(const QString& descricao)
{
    // Blanks only count as empty: the template is found by this name.
    if (descricao.trimmed().isEmpty())
        return QStringLiteral("É necessário preencher o campo Descrição! Por favor, verifique!");
    return std::nullopt;
}

}  // namespace korva::impressao
