#include "src/bankfiles/retorno/LocalizadorItens.h"

#include "platform/db/Database.h"
#include "src/bankfiles/retorno/Campos.h"

#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <utility>

namespace korva::retorno {

namespace {

// The digits of a server text as a whole number; none for anything else.
std::optional<qint64> Inteiro(const char* texto, int tamanho)
{
    if (tamanho < 1 || tamanho > 18 || texto[0] == '-')
        return std::nullopt;
    qint64 valor = 0;
    const auto [fim, erro] = std::from_chars(texto, texto + tamanho, valor);
    if (erro != std::errc() || fim != texto + tamanho)
        return std::nullopt;
    return valor;
}

QVariant TextoOuNulo(const PGresult* resultado, int linha, int coluna)
{
    if (PQgetisnull(resultado, linha, coluna))
        return {};
    const char* texto = PQgetvalue(resultado, linha, coluna);
    const int tamanho = PQgetlength(resultado, linha, coluna);
    // Numbers come as ASCII, which needs no UTF-8 decoding.
    for (int i = 0; i < tamanho; ++i)
        if (static_cast<unsigned char>(texto[i]) >= 0x80)
            return QString::fromUtf8(texto, tamanho);
    return QString::fromLatin1(texto, tamanho);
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

// The requests of one table (and marker) whose keys share a form: their keys
// in order and where each request stands in the whole reading.
template <class Chave>
struct Grupo {
    std::vector<Chave> chaves;
    std::vector<size_t> pedidos;
};

// The statement of a group: `colunas` after the position of the key in $1,
// `juncao` joining k(chave, n) to the table. The rows come in any order: the
// position tells which request a row answers.
QString Consulta(const QString& marca, const QString& colunas, const QString& tipoArray, const QString& juncao)
{
    return QStringLiteral(R"SQL(SELECT %1 k.n, %2
  FROM unnest(CAST($1 AS %3)) WITH ORDINALITY AS k(chave, n)
%4)SQL")
        .arg(marca, colunas, tipoArray, juncao);
}

// Where `marca` stands among the markers asked with; -1 when nowhere. A
// reader asks with one marker, so the list stays short.
int IndiceDe(const std::vector<QString>& marcas, const QString& marca)
{
    const auto it = std::find(marcas.begin(), marcas.end(), marca);
    return it == marcas.end() ? -1 : int(it - marcas.begin());
}

}  // namespace

std::optional<qint64> NumeroDaChave(QStringView chave) { return ValorDosDigitos(DigitosSignificativos(chave)); }

QByteArray LiteralArrayTexto(const std::vector<QString>& elementos)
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

QByteArray LiteralArrayNumeros(const std::vector<qint64>& elementos)
{
    QByteArray literal;
    literal.reserve(qsizetype(elementos.size()) * 8 + 2);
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

int ColetorDeChaves::IndiceDaMarca(const QString& marca)
{
    // A reader asks every line with the same marker text: the last one
    // sharing its data is it, without comparing characters.
    if (!marcas_.empty() && marcas_.back().isSharedWith(marca))
        return int(marcas_.size()) - 1;
    if (const int indice = IndiceDe(marcas_, marca); indice >= 0)
        return indice;
    marcas_.push_back(marca);
    return int(marcas_.size()) - 1;
}

void ColetorDeChaves::AnotaChaveNumerica(Pedido::Tabela tabela, int marca, QStringView chave)
{
    Pedido pedido{tabela, marca};
    if (const auto numero = NumeroDaChave(chave))
        pedido.numero = *numero;
    else
        pedido.texto = chave.toString();
    pedidos_.push_back(std::move(pedido));
}

std::optional<ItemPagamento> ColetorDeChaves::Eletronico(const QString& marca, QStringView chave)
{
    AnotaChaveNumerica(Pedido::Tabela::Eletronico, IndiceDaMarca(marca), chave);
    return std::nullopt;
}

std::optional<QVariant> ColetorDeChaves::Transferencia(QStringView chave)
{
    AnotaChaveNumerica(Pedido::Tabela::Transferencia, 0, chave);
    return std::nullopt;
}

std::optional<QVariant> ColetorDeChaves::ModalidadePorRastreamento(const QString& codigo)
{
    pedidos_.push_back(Pedido{Pedido::Tabela::Rastreamento, 0, -1, codigo});
    return std::nullopt;
}

ItensCarregados::ItensCarregados(platform::db::Database& banco, const ColetorDeChaves& chaves)
    : pedidos_(chaves.Pedidos()), marcas_(chaves.Marcas()), respostas_(pedidos_.size())
{
    // Requests grouped by table, marker and form of key, in their order.
    std::map<std::pair<Pedido::Tabela, int>, std::pair<Grupo<qint64>, Grupo<QString>>> grupos;
    for (size_t i = 0; i < pedidos_.size(); ++i) {
        const Pedido& pedido = pedidos_[i];
        auto& [numeros, textos] = grupos[{pedido.tabela, pedido.marca}];
        if (pedido.numero >= 0) {
            numeros.chaves.push_back(pedido.numero);
            numeros.pedidos.push_back(i);
        } else {
            textos.chaves.push_back(pedido.texto);
            textos.pedidos.push_back(i);
        }
    }

    const QString daTabela[] = {
        // Electronic items; each reader's statement keeps its program marker.
        QStringLiteral("  JOIN korva_fin.item_pagamento_eletronico i\n"
                       "    ON i.sequencial_item_pagamento = %1\n"
                       " WHERE (i.retorno <> 'O' OR i.retorno IS NULL)"),
        QStringLiteral("  JOIN korva_fin.item_pagamento_transferencia t\n"
                       "    ON t.id_item_pagamento_transf = %1\n"
                       " WHERE (t.retorno <> 'O' OR t.retorno IS NULL)"),
        QStringLiteral("  JOIN korva_fin.titulo_pagar_modalidade m ON m.codigo_rastreamento = %1"),
    };
    const QString colunas[] = {
        QStringLiteral("CAST(round(i.sequencial_titulo_pagar) AS text), CAST(i.id_titulo_pagar_modalidade AS text)"),
        QStringLiteral("CAST(t.id_item_pagamento_transf AS text)"),
        QStringLiteral("CAST(m.id_titulo_pagar_modalidade AS text)"),
    };
    // A key may repeat in a table without a unique key: the first row wins, as
    // a lookup per line would take it.
    auto responde = [&](Pedido::Tabela tabela, const std::vector<size_t>& pedidos) {
        return [&, tabela](const PGresult* r, int linha) {
            const auto n = Inteiro(PQgetvalue(r, linha, 0), PQgetlength(r, linha, 0));
            if (!n || *n < 1 || size_t(*n) > pedidos.size())
                return;
            Resposta& resposta = respostas_[pedidos[size_t(*n - 1)]];
            if (resposta.encontrada)
                return;
            resposta.encontrada = true;
            resposta.item.sequencialTituloPagar = TextoOuNulo(r, linha, 1);
            if (tabela == Pedido::Tabela::Eletronico)
                resposta.item.idTituloPagarModalidade = NumeroOuNulo(r, linha, 2);
        };
    };
    // Whole-number keys are asked as a list the table's key index (or a scan,
    // when the list is most of the table) answers; each row is the answer of
    // every request of its key.
    const QString porChave[] = {
        QStringLiteral("CAST(round(i.sequencial_item_pagamento) AS text)\n"
                       "  FROM korva_fin.item_pagamento_eletronico i\n"
                       " WHERE i.sequencial_item_pagamento = ANY(CAST($1 AS numeric[]))\n"
                       "   AND (i.retorno <> 'O' OR i.retorno IS NULL)"),
        QStringLiteral("CAST(round(t.id_item_pagamento_transf) AS text)\n"
                       "  FROM korva_fin.item_pagamento_transferencia t\n"
                       " WHERE t.id_item_pagamento_transf = ANY(CAST($1 AS numeric[]))\n"
                       "   AND (t.retorno <> 'O' OR t.retorno IS NULL)"),
    };
    auto respondeAChave = [&](Pedido::Tabela tabela, const Grupo<qint64>& grupo) {
        std::vector<std::pair<qint64, size_t>> porValor;
        porValor.reserve(grupo.chaves.size());
        for (size_t i = 0; i < grupo.chaves.size(); ++i)
            porValor.emplace_back(grupo.chaves[i], grupo.pedidos[i]);
        std::sort(porValor.begin(), porValor.end());
        std::vector<qint64> distintas;
        distintas.reserve(porValor.size());
        for (const auto& [valor, pedido] : porValor)
            if (distintas.empty() || distintas.back() != valor)
                distintas.push_back(valor);
        return std::make_pair(std::move(porValor), std::move(distintas));
    };
    for (const auto& [chave, grupo] : grupos) {
        const auto [tabela, marca] = chave;
        const QString& juncao = daTabela[int(tabela)];
        const QString marcador = tabela == Pedido::Tabela::Eletronico ? marcas_[size_t(marca)] : QString();
        const auto& [numeros, textos] = grupo;
        if (!numeros.chaves.empty()) {
            const auto [porValor, distintas] = respondeAChave(tabela, numeros);
            const QString sql = QStringLiteral("SELECT %1 %2, %3")
                                    .arg(marcador, colunas[int(tabela)], porChave[int(tabela)]);
            // The key comes last: the columns keep the places the answers read.
            // Captured by name: clang 14 does not capture structured bindings.
            Percorre(banco, sql, LiteralArrayNumeros(distintas),
                     [&, tabela = tabela, &porValor = porValor](const PGresult* r, int linha) {
                const int ultima = PQnfields(r) - 1;
                const auto valor = Inteiro(PQgetvalue(r, linha, ultima), PQgetlength(r, linha, ultima));
                if (!valor)
                    return;
                auto it = std::lower_bound(porValor.begin(), porValor.end(), std::make_pair(*valor, size_t(0)));
                for (; it != porValor.end() && it->first == *valor; ++it) {
                    Resposta& resposta = respostas_[it->second];
                    if (resposta.encontrada)
                        continue;
                    resposta.encontrada = true;
                    resposta.item.sequencialTituloPagar = TextoOuNulo(r, linha, 0);
                    if (tabela == Pedido::Tabela::Eletronico)
                        resposta.item.idTituloPagarModalidade = NumeroOuNulo(r, linha, 1);
                }
            });
        }
        if (!textos.chaves.empty()) {
            const QString chaveTexto = tabela == Pedido::Tabela::Rastreamento ? QStringLiteral("k.chave")
                                                                              : QStringLiteral("CAST(k.chave AS numeric)");
            Percorre(banco, Consulta(marcador, colunas[int(tabela)], QStringLiteral("text[]"), juncao.arg(chaveTexto)),
                     LiteralArrayTexto(textos.chaves), responde(tabela, textos.pedidos));
        }
    }
}

QString ItensCarregados::ChaveDoIndice(Pedido::Tabela tabela, int marca, const QString& chave)
{
    return QStringLiteral("%1|%2|%3").arg(int(tabela)).arg(marca).arg(chave);
}

bool ItensCarregados::Confere(const Pedido& pedido, Pedido::Tabela tabela, int marca, QStringView chave) const
{
    if (pedido.tabela != tabela || pedido.marca != marca)
        return false;
    if (pedido.numero >= 0)
        return tabela != Pedido::Tabela::Rastreamento && NumeroDaChave(chave) == pedido.numero;
    return pedido.texto == chave;
}

std::optional<ItensCarregados::Resposta> ItensCarregados::Responde(Pedido::Tabela tabela, int marca, QStringView chave)
{
    if (proximo_ < pedidos_.size() && Confere(pedidos_[proximo_], tabela, marca, chave))
        return respostas_[proximo_++];
    // Asked out of the first reading's order: the first request of the same key.
    if (!indice_) {
        indice_.emplace();
        for (size_t i = pedidos_.size(); i-- > 0;) {
            const Pedido& p = pedidos_[i];
            indice_->insert(ChaveDoIndice(p.tabela, p.marca, p.numero >= 0 ? QString::number(p.numero) : p.texto), i);
        }
    }
    const auto numero = tabela == Pedido::Tabela::Rastreamento ? std::nullopt : NumeroDaChave(chave);
    const auto it = indice_->constFind(ChaveDoIndice(tabela, marca, numero ? QString::number(*numero) : chave.toString()));
    if (it == indice_->cend())
        return std::nullopt;
    return respostas_[*it];
}

std::optional<ItemPagamento> ItensCarregados::Eletronico(const QString& marca, QStringView chave)
{
    const int indice = IndiceDe(marcas_, marca);
    const auto resposta = indice < 0 ? std::nullopt : Responde(Pedido::Tabela::Eletronico, indice, chave);
    if (!resposta || !resposta->encontrada)
        return std::nullopt;
    return resposta->item;
}

std::optional<QVariant> ItensCarregados::Transferencia(QStringView chave)
{
    const auto resposta = Responde(Pedido::Tabela::Transferencia, 0, chave);
    if (!resposta || !resposta->encontrada)
        return std::nullopt;
    return resposta->item.sequencialTituloPagar;
}

std::optional<QVariant> ItensCarregados::ModalidadePorRastreamento(const QString& codigo)
{
    const auto resposta = Responde(Pedido::Tabela::Rastreamento, 0, codigo);
    if (!resposta || !resposta->encontrada)
        return std::nullopt;
    return resposta->item.sequencialTituloPagar;
}

}  // namespace korva::retorno
