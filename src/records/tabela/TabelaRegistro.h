#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSQL.h"
#include "src/records/tabela/ComandoRegistro.h"

// The column list of a shared table, written once: from it come the statements
// that insert, update, delete and read a typed row, and the statements of the
// cached-update objects of windows over the table.
namespace korva::registros {

// How a value travels: ids and whole numbers, exact decimals (money, rates,
// quantities), texts (empty is NULL), days (a time is cut off) and moments.
enum class TipoColuna { Inteiro, Decimal, Texto, Dia, Momento };

// A column as the statements see it.
struct DefinicaoColuna {
    QString nome;
    TipoColuna tipo = TipoColuna::Texto;
    bool chave = false;  // identifies the row: the WHERE of update and delete
    QString seNulo;      // SQL literal stored in place of an empty value
    QString doServidor;  // SQL expression the insert stores; nothing else writes the column
    bool versao = false; // the row's version as read: never written, checked by every update
};

// The column of the row version the server keeps (korva.nova_versao).
inline constexpr const char* kColunaVersao = "VERSAO_REGISTRO";

// The condition a statement written by hand over a versioned table ends its
// WHERE with (see EsquemaTabela::ComVersao): the refusal of a row another
// session changed since it was read; `:OLD_<coluna>` is the version as read.
QString CondicaoVersao(const QString& coluna = QLatin1String(kColunaVersao));

// Column names as a statement's lists take them.
QStringList Nomes(std::initializer_list<const char*> nomes);

// A column's name and the SQL a statement writes for it instead of its plain
// value.
using Expressoes = std::vector<std::pair<QString, QString>>;

// What a window's statement writes for a field that may come empty: 0, or
// `literal`; a field of 0 written as empty; and a field the dataset holds cut
// short, written only when it differs from its value as read.
QString ZeroSeVazio(const QString& campo);
QString LiteralSeVazio(const QString& campo, const QString& literal);
QString NuloSeZero(const QString& campo);
QString MantidaSeIgualALida(const QString& coluna, const QString& campo);

// What a window's cached-update object writes: the columns of its insert and
// of its modify (keys and server-filled columns are added by themselves), the
// dataset field that holds the key when it is not named as the column, SQL
// expressions that replace a field's value (in both statements, or in one),
// and the program's mark the statements carry ("PRG #4044"). `:X` is field X,
// `:OLD_X` its value as read.
struct PerfilAtualizacao {
    QStringList insercao;
    QStringList alteracao;
    QString campoChave;
    Expressoes expressoes;
    Expressoes expressoesInsercao;
    Expressoes expressoesAlteracao;
    QString marcador;
    bool exclui = true;
};

// The generic half: statement texts from the definitions.
class EsquemaTabela {
public:
    EsquemaTabela(QString nome, std::vector<DefinicaoColuna> colunas);
    // A table only windows write: its whole-number key and the other
    // columns, written as their fields come.
    EsquemaTabela(QString nome, const QString& chave, const QStringList& colunas);

    // The table keeps a row version (korva.nova_versao): every update and
    // delete then refuses a row another session changed since it was read,
    // with the message "O registro foi alterado por outro usuário. Feche e
    // abra novamente." and who changed it; `:OLD_<coluna>` is the version as
    // read (empty for a row the saving window inserted).
    EsquemaTabela& ComVersao(const QString& coluna = QLatin1String(kColunaVersao));
    bool Versionada() const;

    const QString& Nome() const { return nome_; }
    const std::vector<DefinicaoColuna>& Colunas() const { return colunas_; }
    // Raises for a name the table does not have.
    const DefinicaoColuna& Coluna(const QString& nome) const;

    // Every column the row writes; :X is column X, :OLD_X its value as read.
    QString TextoInsercao() const;
    // The keys, `colunas` and the server-filled columns; `expressoes` give a
    // column's value, or add a column.
    QString TextoInsercao(const QStringList& colunas, const Expressoes& expressoes) const;
    QString TextoAlteracao(const QStringList& colunas) const;
    QString TextoExclusao() const;
    QString TextoLeitura() const;

    // The three statements of a window's update object.
    void Prepara(platform::db::UpdateSQL& atualizacao, const PerfilAtualizacao& perfil) const;

    // Raises unless the guard still frames work: every write runs inside one.
    void ExigeTransacao(const platform::db::Transaction& transacao) const;
    // Runs one statement of the table's own (a narrow update) inside the
    // transaction; `liga` binds its parameters. With `umaLinha` it must change
    // exactly one row.
    void Executa(platform::db::Database& banco, platform::db::Transaction& transacao, const QString& texto,
                 const std::function<void(platform::db::Query&)>& liga, bool umaLinha) const;
    // Raises unless the statement changed exactly one row; `seAusente` is the
    // message, by default one naming the table.
    void ExigeUmaLinha(int linhas, const QString& seAusente = {}) const;

private:
    QString Insercao(const QStringList& colunas, const QString& campoChave, const Expressoes& expressoes,
                     const QString& marcador) const;
    QString Alteracao(const QStringList& colunas, const QString& campoChave, const Expressoes& expressoes,
                      const QString& marcador) const;
    QString Exclusao(const QString& campoChave, const QString& marcador) const;
    QString Onde(const QString& campoChave) const;
    QString ConfereVersao() const;

    QString nome_;
    std::vector<DefinicaoColuna> colunas_;
};

template <class Linha>
using CampoDe = std::variant<qint64 Linha::*, std::optional<qint64> Linha::*, std::optional<int> Linha::*,
                             platform::Decimal Linha::*, std::optional<platform::Decimal> Linha::*, QString Linha::*,
                             QDate Linha::*, QDateTime Linha::*>;

// A column's value as a caller that fills a row column by column holds it
// (empty: the column stays empty).
using ValorColuna = std::variant<std::monostate, QString, qint64, platform::Decimal>;

// One column of a typed row: its name, the member that holds it and its rules.
// A plain qint64 or Decimal member is never NULL; an optional one, an empty
// text, an invalid date or moment are.
template <class Linha>
struct Coluna {
    const char* nome;
    CampoDe<Linha> campo;
    bool chave = false;
    const char* seNulo = nullptr;
    const char* doServidor = nullptr;
    bool versao = false;

    constexpr Coluna Chave() const { Coluna c = *this; c.chave = true; return c; }
    // The row's version (see EsquemaTabela::ComVersao): read, never written.
    constexpr Coluna Versao() const { Coluna c = *this; c.versao = true; return c; }
    constexpr Coluna NuloComo(const char* literal) const { Coluna c = *this; c.seNulo = literal; return c; }
    constexpr Coluna Zero() const { return NuloComo("0"); }
    constexpr Coluna DoServidor(const char* expressao) const { Coluna c = *this; c.doServidor = expressao; return c; }
};

namespace detalhe {

TipoColuna TipoDe(std::size_t indiceVariante);

void Liga(platform::db::Param& parametro, qint64 valor);
void Liga(platform::db::Param& parametro, const std::optional<qint64>& valor);
void Liga(platform::db::Param& parametro, const std::optional<int>& valor);
void Liga(platform::db::Param& parametro, const platform::Decimal& valor);
void Liga(platform::db::Param& parametro, const std::optional<platform::Decimal>& valor);
void Liga(platform::db::Param& parametro, const QString& valor);
void Liga(platform::db::Param& parametro, const QDate& valor);
void Liga(platform::db::Param& parametro, const QDateTime& valor);

void Le(const platform::db::Field& campo, qint64& valor);
void Le(const platform::db::Field& campo, std::optional<qint64>& valor);
void Le(const platform::db::Field& campo, std::optional<int>& valor);
void Le(const platform::db::Field& campo, platform::Decimal& valor);
void Le(const platform::db::Field& campo, std::optional<platform::Decimal>& valor);
void Le(const platform::db::Field& campo, QString& valor);
void Le(const platform::db::Field& campo, QDate& valor);
void Le(const platform::db::Field& campo, QDateTime& valor);

// A value converted to the member's kind; a text that is no number, a
// fraction for a whole number or a text that is no date raises.
void Define(qint64& membro, const ValorColuna& valor);
void Define(std::optional<qint64>& membro, const ValorColuna& valor);
void Define(std::optional<int>& membro, const ValorColuna& valor);
void Define(platform::Decimal& membro, const ValorColuna& valor);
void Define(std::optional<platform::Decimal>& membro, const ValorColuna& valor);
void Define(QString& membro, const ValorColuna& valor);
void Define(QDate& membro, const ValorColuna& valor);
void Define(QDateTime& membro, const ValorColuna& valor);

// Whether the member holds a value an insert of filled columns writes: a
// plain whole number other than 0, any plain Decimal, a set optional, a
// text not empty, a valid date or moment.
inline bool Preenchido(qint64 v) { return v != 0; }
inline bool Preenchido(const platform::Decimal&) { return true; }
template <class T>
bool Preenchido(const std::optional<T>& v) { return v.has_value(); }
inline bool Preenchido(const QString& v) { return !v.isEmpty(); }
inline bool Preenchido(const QDate& v) { return v.isValid(); }
inline bool Preenchido(const QDateTime& v) { return v.isValid(); }

}  // namespace detalhe

// The typed half: a row of the table written and read through the columns.
template <class Linha>
class Tabela {
public:
    Tabela(const char* nome, std::vector<Coluna<Linha>> colunas) : colunas_(std::move(colunas)), esquema_(nome, Definicoes(colunas_))
    {
    }

    const EsquemaTabela& Esquema() const { return esquema_; }

    void Insere(platform::db::Database& banco, platform::db::Transaction& transacao, const Linha& linha) const
    {
        esquema_.ExigeTransacao(transacao);
        Comando comando(banco, esquema_.TextoInsercao());
        LigaValores(comando.Consulta(), linha, false);
        comando.Executa(transacao);
    }

    // Inserts the keys and the columns the row holds a value for, so the
    // others take the table's defaults; `expressoes` give a column's value
    // from elsewhere (a register), filled or not.
    void InserePreenchidas(platform::db::Database& banco, platform::db::Transaction& transacao, const Linha& linha,
                           const Expressoes& expressoes = {}) const
    {
        esquema_.ExigeTransacao(transacao);
        QStringList preenchidas;
        for (const Coluna<Linha>& coluna : colunas_)
            if (!coluna.chave && !coluna.doServidor && !coluna.versao
                && std::visit([&](auto membro) { return detalhe::Preenchido(linha.*membro); }, coluna.campo))
                preenchidas << QString::fromLatin1(coluna.nome);
        Comando comando(banco, esquema_.TextoInsercao(preenchidas, expressoes));
        LigaValores(comando.Consulta(), linha, false);
        comando.Executa(transacao);
    }

    // Writes the columns whose values differ from the row as read, on the row
    // the key as read names; nothing changed, nothing written. A row no
    // longer stored raises `seAusente` (by default a message naming the table);
    // on a versioned table, a row another session changed since `comoLida`
    // was read is refused and nothing is written.
    void Atualiza(platform::db::Database& banco, platform::db::Transaction& transacao, const Linha& comoLida,
                  const Linha& nova, const QString& seAusente = {}) const
    {
        esquema_.ExigeTransacao(transacao);
        QStringList alteradas;
        for (const Coluna<Linha>& coluna : colunas_)
            if (!coluna.doServidor && !coluna.versao && !Iguais(coluna.campo, comoLida, nova))
                alteradas << QString::fromLatin1(coluna.nome);
        if (alteradas.isEmpty())
            return;
        Comando comando(banco, esquema_.TextoAlteracao(alteradas));
        LigaValores(comando.Consulta(), nova, false);
        LigaValores(comando.Consulta(), comoLida, true);
        esquema_.ExigeUmaLinha(comando.Executa(transacao), seAusente);
    }

    // Deletes the row the key as read names; on a versioned table, a row
    // another session changed since `comoLida` was read is refused.
    void Exclui(platform::db::Database& banco, platform::db::Transaction& transacao, const Linha& comoLida) const
    {
        esquema_.ExigeTransacao(transacao);
        Comando comando(banco, esquema_.TextoExclusao());
        LigaValores(comando.Consulta(), comoLida, true);
        esquema_.ExigeUmaLinha(comando.Executa(transacao));
    }

    // The stored row with the key of `chave`, when there is one.
    std::optional<Linha> Le(platform::db::Database& banco, const Linha& chave) const
    {
        platform::db::Query consulta(&banco);
        consulta.SQL().SetText(esquema_.TextoLeitura());
        LigaValores(consulta, chave, false);
        consulta.Open();
        if (consulta.IsEmpty())
            return std::nullopt;
        Linha linha{};
        for (const Coluna<Linha>& coluna : colunas_) {
            const platform::db::Field& campo = *consulta.FieldByName(coluna.nome);
            std::visit([&](auto membro) { detalhe::Le(campo, linha.*membro); }, coluna.campo);
        }
        return linha;
    }

    // Sets the column named `coluna` (any case) of the row, converting the
    // value to the column's kind; an unknown column raises.
    void Define(Linha& linha, const QString& coluna, const ValorColuna& valor) const
    {
        for (const Coluna<Linha>& c : colunas_)
            if (coluna.compare(QLatin1String(c.nome), Qt::CaseInsensitive) == 0) {
                std::visit([&](auto membro) { detalhe::Define(linha.*membro, valor); }, c.campo);
                return;
            }
        esquema_.Coluna(coluna);  // raises
    }

    void Prepara(platform::db::UpdateSQL& atualizacao, const PerfilAtualizacao& perfil) const
    {
        esquema_.Prepara(atualizacao, perfil);
    }

private:
    static std::vector<DefinicaoColuna> Definicoes(const std::vector<Coluna<Linha>>& colunas)
    {
        std::vector<DefinicaoColuna> definicoes;
        for (const Coluna<Linha>& c : colunas)
            definicoes.push_back({QString::fromLatin1(c.nome), detalhe::TipoDe(c.campo.index()), c.chave,
                                  c.seNulo ? QString::fromLatin1(c.seNulo) : QString(),
                                  c.doServidor ? QString::fromLatin1(c.doServidor) : QString(), c.versao});
        return definicoes;
    }

    static bool Iguais(const CampoDe<Linha>& campo, const Linha& a, const Linha& b)
    {
        return std::visit([&](auto membro) { return a.*membro == b.*membro; }, campo);
    }

    // Binds each parameter of the statement that names a column (OLD_ ones
    // with `comoLido`) to the row's value.
    void LigaValores(platform::db::Query& comando, const Linha& linha, bool comoLido) const
    {
        const QString prefixo = comoLido ? QStringLiteral("OLD_") : QString();
        for (const Coluna<Linha>& coluna : colunas_)
            if (platform::db::Param* parametro = comando.Params().FindParam(prefixo + QString::fromLatin1(coluna.nome)))
                std::visit([&](auto membro) { detalhe::Liga(*parametro, linha.*membro); }, coluna.campo);
    }

    std::vector<Coluna<Linha>> colunas_;
    EsquemaTabela esquema_;
};

}  // namespace korva::registros
