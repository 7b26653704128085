#include "src/bankfiles/retorno/LocalizadorItens.h"

#include "platform/db/Database.h"

#include <libpq-fe.h>

namespace korva::retorno {

namespace {

QVariant TextoOuNulo(const PGresult* resultado, int linha, int coluna)
{
    if (PQgetisnull(resultado, linha, coluna))
        return {};
    return QString::fromUtf8(PQgetvalue(resultado, linha, coluna), PQgetlength(resultado, linha, coluna));
}

// Runs `sql` with the keys bound to $1 and calls `linha` per row. Rows come
// straight from the server's result: a long file has as many as it has lines.
template <class Linha>
void PercorreChaves(platform::db::Database& banco, const QString& sql, const QSet<QString>& chaves, Linha linha)
{
    if (chaves.isEmpty())
        return;
    platform::db::BoundValue valor;
    valor.data = LiteralArrayTexto(chaves).toUtf8();
    valor.null = false;
    const auto resultado = banco.Execute(sql, {valor});
    const int linhas = PQntuples(resultado.get());
    for (int i = 0; i < linhas; ++i)
        linha(resultado.get(), i);
}

}  // namespace

QString LiteralArrayTexto(const QSet<QString>& elementos)
{
    QString literal = QStringLiteral("{");
    bool primeiro = true;
    for (const QString& elemento : elementos) {
        if (!primeiro)
            literal += u',';
        primeiro = false;
        literal += u'"';
        for (const QChar c : elemento) {
            if (c == u'"' || c == u'\\')
                literal += u'\\';
            literal += c;
        }
        literal += u'"';
    }
    literal += u'}';
    return literal;
}

std::optional<ItemPagamento> ColetorDeChaves::Eletronico(const QString& marca, const QString& chave)
{
    eletronicos_[marca].insert(chave);
    return std::nullopt;
}

std::optional<QVariant> ColetorDeChaves::Transferencia(const QString& chave)
{
    transferencias_.insert(chave);
    return std::nullopt;
}

std::optional<QVariant> ColetorDeChaves::ModalidadePorRastreamento(const QString& codigo)
{
    rastreamentos_.insert(codigo);
    return std::nullopt;
}

ItensCarregados::ItensCarregados(platform::db::Database& banco, const ColetorDeChaves& chaves)
{
    // A key may repeat in a table without a unique key: the first row wins, as
    // a lookup per line would take it.
    for (const auto& [marca, chavesDaMarca] : chaves.ChavesEletronicas()) {
        auto& itens = eletronicos_[marca];
        // Each reader's statement keeps its program marker.
        PercorreChaves(banco,
                       QStringLiteral("SELECT %1 k.chave,\n"
                                      "       CAST(round(i.sequencial_titulo_pagar) AS text),\n"
                                      "       CAST(i.id_titulo_pagar_modalidade AS text)\n"
                                      "  FROM unnest(CAST($1 AS text[])) AS k(chave)\n"
                                      "  JOIN korva_fin.item_pagamento_eletronico i\n"
                                      "    ON i.sequencial_item_pagamento = CAST(k.chave AS numeric)\n"
                                      " WHERE (i.retorno <> 'O' OR i.retorno IS NULL)")
                           .arg(marca),
                       chavesDaMarca, [&](const PGresult* r, int linha) {
                           const QString chave = TextoOuNulo(r, linha, 0).toString();
                           if (!itens.contains(chave))
                               itens.insert(chave, {TextoOuNulo(r, linha, 1), TextoOuNulo(r, linha, 2)});
                       });
    }
    PercorreChaves(banco,
                   QStringLiteral("SELECT k.chave, CAST(t.id_item_pagamento_transf AS text)\n"
                                  "  FROM unnest(CAST($1 AS text[])) AS k(chave)\n"
                                  "  JOIN korva_fin.item_pagamento_transferencia t\n"
                                  "    ON t.id_item_pagamento_transf = CAST(k.chave AS numeric)\n"
                                  " WHERE (t.retorno <> 'O' OR t.retorno IS NULL)"),
                   chaves.ChavesTransferencia(), [&](const PGresult* r, int linha) {
                       const QString chave = TextoOuNulo(r, linha, 0).toString();
                       if (!transferencias_.contains(chave))
                           transferencias_.insert(chave, TextoOuNulo(r, linha, 1));
                   });
    PercorreChaves(banco,
                   QStringLiteral("SELECT k.chave, CAST(m.id_titulo_pagar_modalidade AS text)\n"
                                  "  FROM unnest(CAST($1 AS text[])) AS k(chave)\n"
                                  "  JOIN korva_fin.titulo_pagar_modalidade m ON m.codigo_rastreamento = k.chave"),
                   chaves.CodigosRastreamento(), [&](const PGresult* r, int linha) {
                       const QString chave = TextoOuNulo(r, linha, 0).toString();
                       if (!rastreamentos_.contains(chave))
                           rastreamentos_.insert(chave, TextoOuNulo(r, linha, 1));
                   });
}

std::optional<ItemPagamento> ItensCarregados::Eletronico(const QString& marca, const QString& chave)
{
    const auto itens = eletronicos_.constFind(marca);
    if (itens == eletronicos_.cend())
        return std::nullopt;
    const auto it = itens->constFind(chave);
    if (it == itens->cend())
        return std::nullopt;
    return *it;
}

std::optional<QVariant> ItensCarregados::Transferencia(const QString& chave)
{
    const auto it = transferencias_.constFind(chave);
    if (it == transferencias_.cend())
        return std::nullopt;
    return *it;
}

std::optional<QVariant> ItensCarregados::ModalidadePorRastreamento(const QString& codigo)
{
    const auto it = rastreamentos_.constFind(codigo);
    if (it == rastreamentos_.cend())
        return std::nullopt;
    return *it;
}

}  // namespace korva::retorno
