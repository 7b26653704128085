#pragma once

#include "src/edocs/nfetxt/GeradorNFeTXT.h"

namespace korva::edoc::nfetxt {

// The kinds' queries on the database, one SQL unit per kind. The requested
// keys go to KORVA.CLAUSULA_IN key 1, which the header queries read. A kind
// without queries fails as its header query would.
class FonteNFeTXTBanco : public FonteNFeTXT {
public:
    explicit FonteNFeTXTBanco(platform::db::Database& Banco) : banco_(Banco) {}

    std::optional<NotaSolicitada> NotaSolicitada_(const QString& Tipo, qint64 Sequencial) override;
    QList<QVariantMap> Cabecalhos(const QString& Tipo, const QList<qint64>& Sequenciais) override;
    QList<QVariantMap> Itens(const QString& Tipo, const QVariantMap& Cabecalho) override;
    QList<QVariantMap> Referenciadas(const QString& Tipo, const QVariantMap& Cabecalho) override;
    QList<QVariantMap> Titulos(const QString& Tipo, qint64 Numero, const QVariantMap& Cabecalho) override;
    QString InformacaoExtra(const QString& Tipo, const QVariantMap& Cabecalho) override;

private:
    platform::db::Database& banco_;
};

}  // namespace korva::edoc::nfetxt
