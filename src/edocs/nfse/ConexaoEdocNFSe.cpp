#include "src/edocs/nfse/ConexaoEdocNFSe.h"

#include "platform/core/Exceptions.h"

#include <QRegularExpression>

namespace korva::edoc::nfse {

ConexaoEdocNFSe::ConexaoEdocNFSe(const QString& Conexao)
{
    // No secret in the settings: ODBC's own configuration keeps it.
    static const QRegularExpression senha(QStringLiteral("(^|;)\\s*(pwd|password)\\s*="),
                                          QRegularExpression::CaseInsensitiveOption);
    if (Conexao.contains(senha))
        throw platform::Exception(QStringLiteral("A conexão EdocNFSe não pode guardar senha nas preferências; "
                                                 "informe-a na configuração da fonte de dados ODBC."));
    gravador_ = std::make_unique<GravadorChaveNFSeOdbc>(Conexao);
}

}  // namespace korva::edoc::nfse
