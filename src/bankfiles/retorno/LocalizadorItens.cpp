#include "src/bankfiles/retorno/LocalizadorItens.h"

#include "platform/db/Database.h"

#include <libpq-fe.h>

#include <charconv>
#include <iterator>

namespace korva::retorno {

namespace {

// The digits of a server text as a whole number; none for anything else.
std::optional<qint64> Inteiro(const char* texto, int tamanho)
{
    if (tamanho < 1 || tamanho > 18)
        return std::nullopt;
    qint64 valor = 0;
    for (int i = 0; i < tamanho; ++i) {
        if (texto[i] < '0' || texto[i] > '9')
            return std::nullopt;
        valor = valor * 10 + (texto[i] - '0');
    }
    return valor;
}

QVariant TextoOuNulo(const PGresult* resultado, int linha, int coluna)
{
    if (PQgetisnull(resultado, linha, coluna))
        return {};
    return QString::fromUtf8(PQgetvalue(resultado, linha, coluna), PQgetlength(resultado, linha, coluna));
}

// A number column: a whole number as such, else its text.
QVariant NumeroOuNulo(const PGresult* resultado, int linha, int coluna)
{
    if (PQgetisnull(resultado, linha, coluna))
        return {};
    if (const auto numero = Inteiro(PQgetvalue(resultado, linha, coluna), PQgetlength(resultado, linha, coluna)))
        return QVariant(*numero);
    return TextoOuNulo(resultado, linha, coluna);
}

// Runs `sql` with `literal` bound to $1 and calls `linha` per row. Rows come
// straight from the server's result: a long file has as many as it has lines.
template <class Linha>
void Percorre(platform::db::Database& banco, const QString& sql, QByteArray literal, Linha linha)
{
    platform::db::BoundValue valor;
    valor.data = std::move(literal);
    valor.null = false;
    const auto resultado = banco.Execute(sql, {valor});
    const int linhas = PQntuples(resultado.get());
    for (int i = 0; i < linhas; ++i)
        linha(resultado.get(), i);
}

// Looks up numeric keys: whole numbers through `sqlNumeros` (numeric[] in $1,
// the key as text first), the rest through `sqlTextos` (text[] in $1, the key
// first); calls `guarda(chave, resultado, linha)` per row found.
template <class Guarda>
void ProcuraChaves(platform::db::Database& banco, const ChavesNumericas& chaves, const QString& sqlNumeros,
                   const QString& sqlTextos, Guarda guarda)
{
    if (!chaves.numeros.isEmpty())
        Percorre(banco, sqlNumeros, LiteralArrayNumeros(chaves.numeros), [&](const PGresult* r, int linha) {
            if (const auto numero = Inteiro(PQgetvalue(r, linha, 0), PQgetlength(r, linha, 0)))
                guarda(*numero, r, linha);
        });
    if (!chaves.textos.isEmpty())
        Percorre(banco, sqlTextos, LiteralArrayTexto(chaves.textos), [&](const PGresult* r, int linha) {
            guarda(TextoOuNulo(r, linha, 0).toString(), r, linha);
        });
}

}  // namespace

std::optional<qint64> NumeroDaChave(QStringView chave)
{
    qsizetype inicio = 0;
    while (inicio < chave.size() - 1 && chave[inicio] == u'0')
        ++inicio;
    const qsizetype tamanho = chave.size() - inicio;
    if (tamanho < 1 || tamanho > 18)
        return std::nullopt;
    qint64 valor = 0;
    for (qsizetype i = inicio; i < chave.size(); ++i) {
        const char16_t c = chave[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        valor = valor * 10 + (c - u'0');
    }
    return valor;
}

QByteArray LiteralArrayTexto(const QSet<QString>& elementos)
{
    QByteArray literal = "{";
    for (const QString& elemento : elementos) {
        if (literal.size() > 1)
            literal += ',';
        literal += '"';
        for (const char c : elemento.toUtf8()) {
            if (c == '"' || c == '\\')
                literal += '\\';
            literal += c;
        }
        literal += '"';
    }
    literal += '}';
    return literal;
}

QByteArray LiteralArrayNumeros(const QSet<qint64>& elementos)
{
    QByteArray literal;
    literal.reserve(elementos.size() * 8 + 2);
    literal += '{';
    char numero[24];
    for (const qint64 elemento : elementos) {
        if (literal.size() > 1)
            literal += ',';
        const auto fim = std::to_chars(std::begin(numero), std::end(numero), elemento).ptr;
        literal.append(numero, fim - numero);
    }
    literal += '}';
    return literal;
}

void ChavesNumericas::Insere(QStringView chave)
{
    if (const auto numero = NumeroDaChave(chave))
        numeros.insert(*numero);
    else
        textos.insert(chave.toString());
}

std::optional<ItemPagamento> ColetorDeChaves::Eletronico(const QString& marca, QStringView chave)
{
    // A reader asks with one marker line after line.
    if (!ultimas_ || marca != ultimaMarca_) {
        ultimas_ = &eletronicos_[marca];
        ultimaMarca_ = marca;
    }
    ultimas_->Insere(chave);
    return std::nullopt;
}

std::optional<QVariant> ColetorDeChaves::Transferencia(QStringView chave)
{
    transferencias_.Insere(chave);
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
        itens.Reserva(chavesDaMarca.numeros.size());
        // Each reader's statement keeps its program marker.
        const QString colunas = QStringLiteral("SELECT %1 CAST(k.chave AS text),\n"
                                               "       CAST(round(i.sequencial_titulo_pagar) AS text),\n"
                                               "       CAST(i.id_titulo_pagar_modalidade AS text)\n")
                                    .arg(marca);
        ProcuraChaves(banco, chavesDaMarca,
                      colunas
                          + QStringLiteral("  FROM unnest(CAST($1 AS numeric[])) AS k(chave)\n"
                                           "  JOIN korva_fin.item_pagamento_eletronico i\n"
                                           "    ON i.sequencial_item_pagamento = k.chave\n"
                                           " WHERE (i.retorno <> 'O' OR i.retorno IS NULL)"),
                      colunas
                          + QStringLiteral("  FROM unnest(CAST($1 AS text[])) AS k(chave)\n"
                                           "  JOIN korva_fin.item_pagamento_eletronico i\n"
                                           "    ON i.sequencial_item_pagamento = CAST(k.chave AS numeric)\n"
                                           " WHERE (i.retorno <> 'O' OR i.retorno IS NULL)"),
                      [&](const auto& chave, const PGresult* r, int linha) {
                          itens.Insere(chave, ItemPagamento{TextoOuNulo(r, linha, 1), NumeroOuNulo(r, linha, 2)});
                      });
    }
    ProcuraChaves(banco, chaves.ChavesTransferencia(),
                  QStringLiteral("SELECT CAST(k.chave AS text), CAST(t.id_item_pagamento_transf AS text)\n"
                                 "  FROM unnest(CAST($1 AS numeric[])) AS k(chave)\n"
                                 "  JOIN korva_fin.item_pagamento_transferencia t\n"
                                 "    ON t.id_item_pagamento_transf = k.chave\n"
                                 " WHERE (t.retorno <> 'O' OR t.retorno IS NULL)"),
                  QStringLiteral("SELECT k.chave, CAST(t.id_item_pagamento_transf AS text)\n"
                                 "  FROM unnest(CAST($1 AS text[])) AS k(chave)\n"
                                 "  JOIN korva_fin.item_pagamento_transferencia t\n"
                                 "    ON t.id_item_pagamento_transf = CAST(k.chave AS numeric)\n"
                                 " WHERE (t.retorno <> 'O' OR t.retorno IS NULL)"),
                  [&](const auto& chave, const PGresult* r, int linha) {
                      transferencias_.Insere(chave, TextoOuNulo(r, linha, 1));
                  });
    if (!chaves.CodigosRastreamento().isEmpty())
        Percorre(banco,
                 QStringLiteral("SELECT k.chave, CAST(m.id_titulo_pagar_modalidade AS text)\n"
                                "  FROM unnest(CAST($1 AS text[])) AS k(chave)\n"
                                "  JOIN korva_fin.titulo_pagar_modalidade m ON m.codigo_rastreamento = k.chave"),
                 LiteralArrayTexto(chaves.CodigosRastreamento()), [&](const PGresult* r, int linha) {
                     const QString codigo = TextoOuNulo(r, linha, 0).toString();
                     if (!rastreamentos_.contains(codigo))
                         rastreamentos_.insert(codigo, TextoOuNulo(r, linha, 1));
                 });
}

std::optional<ItemPagamento> ItensCarregados::Eletronico(const QString& marca, QStringView chave)
{
    if (!ultimos_ || marca != ultimaMarca_) {
        const auto itens = eletronicos_.find(marca);
        if (itens == eletronicos_.end())
            return std::nullopt;
        ultimos_ = &itens->second;
        ultimaMarca_ = marca;
    }
    return ultimos_->Procura(chave);
}

std::optional<QVariant> ItensCarregados::Transferencia(QStringView chave) { return transferencias_.Procura(chave); }

std::optional<QVariant> ItensCarregados::ModalidadePorRastreamento(const QString& codigo)
{
    const auto it = rastreamentos_.constFind(codigo);
    if (it == rastreamentos_.cend())
        return std::nullopt;
    return *it;
}

}  // namespace korva::retorno
