#include "src/edocs/nfse/ConexaoEdocNFSe.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"

#include <QRegularExpression>
#include <QSettings>

namespace korva::edoc::nfse {

QString ConexaoEdocNFSe::ConexaoConfigurada()
{
    const QSettings preferencias(QStringLiteral("Marvessa"), QStringLiteral("preferencias"));
    return preferencias.value(QLatin1String(kChaveConfiguracao)).toString().trimmed();
}

ConexaoEdocNFSe::ConexaoEdocNFSe(platform::db::Database& Principal, const QString& Conexao)
{
    if (Conexao.isEmpty()) {
        gravador_ = std::make_unique<GravadorChaveNFSeBanco>(
            Principal, QString::fromLatin1(GravadorChaveNFSeBanco::kTabelaSubstituta));
        return;
    }
    // No secret in the settings: the credentials come from the password file.
    if (Conexao.contains(QRegularExpression(QStringLiteral("\\bpassword\\s*="),
                                            QRegularExpression::CaseInsensitiveOption)))
        throw platform::Exception(QStringLiteral("A conexão EdocNFSe não pode guardar senha nas preferências; "
                                                 "informe-a no arquivo de senhas do PostgreSQL."));
    propria_ = std::make_unique<platform::db::Database>(QStringLiteral("EdocNFSe"));
    propria_->SetConnInfo(Conexao);
    propria_->Open();
    gravador_ = std::make_unique<GravadorChaveNFSeBanco>(*propria_);
}

ConexaoEdocNFSe::~ConexaoEdocNFSe()
{
    gravador_.reset();
    if (propria_ && propria_->Connected())
        propria_->Close();
}

}  // namespace korva::edoc::nfse
