/*
 * Builds the INSERT, UPDATE, DELETE and SELECT texts of a table from its column definitions, and
 * converts values between C++ members, query parameters and fields. The public Texto functions and
 * Prepara choose columns and expressions, then hand them to Insercao, Alteracao or Exclusao.
 * Changes find their row through OLD_ parameters, which must hold the key as it was read, and add
 * the version check when the schema has a version column. In detalhe, Liga binds a value to a
 * parameter, Le reads one from a field and Define fills a member from a loose ValorColuna.
 */
#include "src/records/tabela/TabelaRegistro.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"

#include <algorithm>
#include <limits>

namespace korva::registros {

namespace {

QString Parametro(const QString& nome) { return QLatin1Char(':') + nome; }

// The value a statement stores for a column whose value comes from parameter
// `parametro`: days lose their time, an empty value its stand-in.
QString Valor(const DefinicaoColuna& coluna, const QString& parametro)
{
    QString valor = Parametro(parametro);
    if (coluna.tipo == TipoColuna::Dia)
        valor = QStringLiteral("CAST(%1 AS date)").arg(valor);
    if (coluna.seNulo.isEmpty())
        return valor;
    if (coluna.tipo == TipoColuna::Inteiro || coluna.tipo == TipoColuna::Decimal)
        valor = QStringLiteral("CAST(%1 AS numeric)").arg(valor);
    else if (coluna.tipo == TipoColuna::Texto)
        valor = QStringLiteral("CAST(%1 AS varchar)").arg(valor);
    return QStringLiteral("COALESCE(%1, %2)").arg(valor, coluna.seNulo);
}

// The first match wins, ignoring case. The pointer refers into the caller's list and is valid only
// while that list lives unchanged; nullptr means the column uses its plain parameter.
const QString* Expressao(const Expressoes& expressoes, const QString& coluna)
{
    for (const auto& [nome, expressao] : expressoes)
        if (nome.compare(coluna, Qt::CaseInsensitive) == 0)
            return &expressao;
    return nullptr;
}

// The expressions of one statement: its own first, then those of both.
Expressoes Juntas(const Expressoes& proprias, const Expressoes& ambas)
{
    // This order lets a statement's own expression override the shared one for the same column,
    // because Expressao stops at the first match.
    Expressoes todas = proprias;
    todas.insert(todas.end(), ambas.begin(), ambas.end());
    return todas;
}

// The statement's verb with the program's mark after it.
QString Verbo(const char* verbo, const QString& marcador)
{
    return QLatin1String(verbo) + (marcador.isEmpty() ? QString() : QStringLiteral(" /*%1*/").arg(marcador));
}

}  // namespace

QStringList Nomes(std::initializer_list<const char*> nomes)
{
    QStringList lista;
    for (const char* nome : nomes)
        lista << QLatin1String(nome);
    return lista;
}

QString ZeroSeVazio(const QString& campo) { return QStringLiteral("COALESCE(CAST(:%1 AS numeric), 0)").arg(campo); }

// The literal enters the SQL as it stands, so a text literal must bring its own quotes.
QString LiteralSeVazio(const QString& campo, const QString& literal)
{
    return QStringLiteral("COALESCE(CAST(:%1 AS varchar), %2)").arg(campo, literal);
}

QString NuloSeZero(const QString& campo) { return QStringLiteral("NULLIF(CAST(:%1 AS numeric), 0)").arg(campo); }

// A field the user left alone writes the column's current value back, so a change stored by
// someone else since the read survives. If the field was read as 5 and is still 5, the column
// keeps what it has now; if it is 7, then 7 is written. IS NOT DISTINCT FROM counts two nulls as
// equal, which = would not.
QString MantidaSeIgualALida(const QString& coluna, const QString& campo)
{
    return QStringLiteral("CASE WHEN CAST(:%1 AS text) IS NOT DISTINCT FROM CAST(:OLD_%1 AS text) THEN %2 ELSE :%1 END")
        .arg(campo, coluna);
}

EsquemaTabela::EsquemaTabela(QString nome, std::vector<DefinicaoColuna> colunas)
    : nome_(std::move(nome)), colunas_(std::move(colunas))
{
}

EsquemaTabela::EsquemaTabela(QString nome, const QString& chave, const QStringList& colunas) : nome_(std::move(nome))
{
    colunas_.push_back({chave, TipoColuna::Inteiro, true, {}, {}});
    for (const QString& coluna : colunas)
        colunas_.push_back({coluna, TipoColuna::Texto, false, {}, {}});
}

// The version column is read by TextoLeitura and checked by updates and deletes, but is never
// given a value by an insert or update built here.
EsquemaTabela& EsquemaTabela::ComVersao(const QString& coluna)
{
    colunas_.push_back({coluna, TipoColuna::Inteiro, false, {}, {}, true});
    return *this;
}

bool EsquemaTabela::Versionada() const
{
    return std::any_of(colunas_.begin(), colunas_.end(), [](const DefinicaoColuna& c) { return c.versao; });
}

// Raises on an unknown name, so a mistyped column stops while the text is being built and not at
// the server.
const DefinicaoColuna& EsquemaTabela::Coluna(const QString& nome) const
{
    for (const DefinicaoColuna& coluna : colunas_)
        if (coluna.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return coluna;
    throw platform::Exception(QStringLiteral("%1 não tem a coluna %2").arg(nome_, nome));
}

// Keys and server-written columns are left out of this list because Insercao adds them by itself;
// naming them here too would repeat them.
QString EsquemaTabela::TextoInsercao() const
{
    QStringList colunas;
    for (const DefinicaoColuna& coluna : colunas_)
        if (!coluna.chave && coluna.doServidor.isEmpty() && !coluna.versao)
            colunas << coluna.nome;
    return Insercao(colunas, {}, {}, {});
}

// A column that has only an expression joins the insert without being listed. Expressions for key
// columns are passed over, as Insercao always takes a key from its parameter.
QString EsquemaTabela::TextoInsercao(const QStringList& colunas, const Expressoes& expressoes) const
{
    QStringList todas = colunas;
    for (const auto& [nome, expressao] : expressoes)
        if (!todas.contains(nome, Qt::CaseInsensitive) && !Coluna(nome).chave)
            todas << nome;
    return Insercao(todas, {}, expressoes, {});
}

QString EsquemaTabela::TextoAlteracao(const QStringList& colunas) const { return Alteracao(colunas, {}, {}, {}); }

QString EsquemaTabela::TextoExclusao() const { return Exclusao({}, {}); }

// Reads with the plain key parameters, not the OLD_ ones used by changes. The schema must have at
// least one key column, or the WHERE would be left without a condition.
QString EsquemaTabela::TextoLeitura() const
{
    QStringList nomes, onde;
    for (const DefinicaoColuna& coluna : colunas_) {
        nomes << coluna.nome;
        if (coluna.chave)
            onde << coluna.nome + QStringLiteral(" = ") + Parametro(coluna.nome);
    }
    return QStringLiteral("SELECT %1\n  FROM %2\n WHERE %3")
        .arg(nomes.join(QStringLiteral(", ")), nome_, onde.join(QStringLiteral(" AND ")));
}

// An empty column list, or exclui false, sets an empty text for that operation, which also
// replaces whatever text the object held before. Shared expressions are joined after those of each
// operation.
void EsquemaTabela::Prepara(platform::db::UpdateSQL& atualizacao, const PerfilAtualizacao& perfil) const
{
    atualizacao.InsertSQL.SetText(perfil.insercao.isEmpty()
                                      ? QString()
                                      : Insercao(perfil.insercao, perfil.campoChave,
                                                 Juntas(perfil.expressoesInsercao, perfil.expressoes), perfil.marcador));
    atualizacao.ModifySQL.SetText(perfil.alteracao.isEmpty()
                                      ? QString()
                                      : Alteracao(perfil.alteracao, perfil.campoChave,
                                                  Juntas(perfil.expressoesAlteracao, perfil.expressoes), perfil.marcador));
    atualizacao.DeleteSQL.SetText(perfil.exclui ? Exclusao(perfil.campoChave, perfil.marcador) : QString());
}

void EsquemaTabela::ExigeTransacao(const platform::db::Transaction& transacao) const
{
    if (!transacao.Active())
        throw platform::Exception(QStringLiteral("Gravação em %1 fora de uma transação.").arg(nome_));
}

// Checks the transaction first, so the refusal names the table. liga may be empty when the text
// has no parameters. With umaLinha the count is checked after the statement ran, so on that
// exception the caller must roll back to undo it.
void EsquemaTabela::Executa(platform::db::Database& banco, platform::db::Transaction& transacao, const QString& texto,
                            const std::function<void(platform::db::Query&)>& liga, bool umaLinha) const
{
    ExigeTransacao(transacao);
    Comando comando(banco, texto);
    if (liga)
        liga(comando.Consulta());
    const int linhas = comando.Executa(transacao);
    if (umaLinha)
        ExigeUmaLinha(linhas);
}

// More than one row is refused as well as none. seAusente replaces the default message when the
// caller has a better one.
void EsquemaTabela::ExigeUmaLinha(int linhas, const QString& seAusente) const
{
    if (linhas != 1)
        throw platform::EDatabaseError(seAusente.isEmpty() ? QStringLiteral("Registro não encontrado em %1.").arg(nome_)
                                                           : seAusente);
}

// Names and values grow in step, keys first, then the chosen columns, then the server's. A key
// "id" and a column "nome" give (id, nome) and VALUES (:id, :nome). Adding to one list without the
// other would shift each later value to the wrong column.
QString EsquemaTabela::Insercao(const QStringList& colunas, const QString& campoChave, const Expressoes& expressoes,
                                const QString& marcador) const
{
    QStringList nomes, valores;
    for (const DefinicaoColuna& coluna : colunas_)
        if (coluna.chave) {
            nomes << coluna.nome;
            // campoChave is for a list whose key field has another name than the column. It
            // replaces the parameter of each key column, so it suits tables with a single key.
            valores << Valor(coluna, campoChave.isEmpty() ? coluna.nome : campoChave);
        }
    for (const QString& nome : colunas) {
        const DefinicaoColuna& coluna = Coluna(nome);
        // Keys were added by the loop above, and the version is left to the database, so listing
        // either is harmless.
        if (coluna.chave || coluna.versao)
            continue;
        nomes << coluna.nome;
        const QString* expressao = Expressao(expressoes, coluna.nome);
        valores << (expressao ? *expressao : Valor(coluna, coluna.nome));
    }
    for (const DefinicaoColuna& coluna : colunas_)
        if (!coluna.doServidor.isEmpty()) {
            nomes << coluna.nome;
            valores << coluna.doServidor;
        }
    return QStringLiteral("%1 INTO %2\n  (%3)\nVALUES (%4)")
        .arg(Verbo("INSERT", marcador), nome_, nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
}

// The SET uses the new values and the WHERE the OLD_ ones. A listed key column can therefore
// change: SET id = :id with WHERE id = :OLD_id. At least one column is needed for the SET to be
// complete.
QString EsquemaTabela::Alteracao(const QStringList& colunas, const QString& campoChave, const Expressoes& expressoes,
                                 const QString& marcador) const
{
    QStringList atribuicoes;
    for (const QString& nome : colunas) {
        const DefinicaoColuna& coluna = Coluna(nome);
        // Raises where Insercao would skip a version column: an update that names a server-written
        // column is a mistake in the caller's list.
        if (!coluna.doServidor.isEmpty() || coluna.versao)
            throw platform::Exception(QStringLiteral("%1.%2 é escrita pelo servidor").arg(nome_, coluna.nome));
        const QString* expressao = Expressao(expressoes, coluna.nome);
        atribuicoes << coluna.nome + QStringLiteral(" = ") + (expressao ? *expressao : Valor(coluna, coluna.nome));
    }
    return QStringLiteral("%1 %2\n   SET %3\n WHERE %4%5")
        .arg(Verbo("UPDATE", marcador), nome_, atribuicoes.join(QStringLiteral(",\n       ")), Onde(campoChave),
             ConfereVersao());
}

QString EsquemaTabela::Exclusao(const QString& campoChave, const QString& marcador) const
{
    return QStringLiteral("%1 FROM %2\n WHERE %3%4").arg(Verbo("DELETE", marcador), nome_, Onde(campoChave), ConfereVersao());
}

// A table with keys a and b gives "a = :OLD_a AND b = :OLD_b". With campoChave "codigo" the key is
// compared with :OLD_codigo instead.
QString EsquemaTabela::Onde(const QString& campoChave) const
{
    QStringList condicoes;
    for (const DefinicaoColuna& coluna : colunas_)
        if (coluna.chave)
            condicoes << coluna.nome + QStringLiteral(" = ")
                             + Parametro(QStringLiteral("OLD_") + (campoChave.isEmpty() ? coluna.nome : campoChave));
    return condicoes.join(QStringLiteral(" AND "));
}

// Begins with AND, so it can only follow a condition from Onde. Without a version column it is
// empty and the change goes through unchecked.
QString EsquemaTabela::ConfereVersao() const
{
    for (const DefinicaoColuna& coluna : colunas_)
        if (coluna.versao)
            return QStringLiteral("\n   AND ") + CondicaoVersao(coluna.nome);
    return {};
}

// The check runs after the key found the row (its cost puts it last), and
// raises the refusal itself, so both a window's cached update and a typed
// update or delete stop with the same message.
QString CondicaoVersao(const QString& coluna)
{
    // The one argument fills both the column and its OLD_ parameter. sessao_versao,
    // base_versao_sessao and usuario_versao are columns of the same row, so a versioned table must
    // have them.
    return QStringLiteral("korva.confere_versao(%1, sessao_versao, base_versao_sessao, usuario_versao, "
                          "CAST(:OLD_%1 AS bigint))")
        .arg(coluna);
}

namespace detalhe {

// The array must stay in step with the variant: 0 to 2 are whole numbers, 3 and 4 decimals, 5
// text, 6 a day and 7 a moment. The index is not checked, so it must be below 8.
TipoColuna TipoDe(std::size_t indiceVariante)
{
    // In the order of CampoDe's alternatives.
    static constexpr TipoColuna tipos[] = {TipoColuna::Inteiro, TipoColuna::Inteiro, TipoColuna::Inteiro,
                                           TipoColuna::Decimal, TipoColuna::Decimal, TipoColuna::Texto,
                                           TipoColuna::Dia,     TipoColuna::Momento};
    return tipos[indiceVariante];
}

// A plain qint64 has no null, so 0 is bound as 0; only the optional overloads can clear the
// parameter.
void Liga(platform::db::Param& parametro, qint64 valor) { parametro.SetAsInteger(valor); }

void Liga(platform::db::Param& parametro, const std::optional<qint64>& valor)
{
    if (valor)
        parametro.SetAsInteger(*valor);
    else
        parametro.Clear();
}

void Liga(platform::db::Param& parametro, const std::optional<int>& valor)
{
    // Widens to qint64 so that the overload above decides between value and null.
    Liga(parametro, valor ? std::optional<qint64>(*valor) : std::nullopt);
}

void Liga(platform::db::Param& parametro, const platform::Decimal& valor) { parametro.SetAsDecimal(valor); }

void Liga(platform::db::Param& parametro, const std::optional<platform::Decimal>& valor)
{
    if (valor)
        parametro.SetAsDecimal(*valor);
    else
        parametro.Clear();
}

void Liga(platform::db::Param& parametro, const QString& valor) { parametro.SetAsString(valor); }

void Liga(platform::db::Param& parametro, const QDate& valor)
{
    if (valor.isValid())
        parametro.SetAsDateTime(valor.startOfDay());
    else
        parametro.Clear();
}

// Keeps the time of day, unlike the QDate overload, which binds the start of the day.
void Liga(platform::db::Param& parametro, const QDateTime& valor)
{
    if (valor.isValid())
        parametro.SetAsDateTime(valor);
    else
        parametro.Clear();
}

// The exact text first: a decimal column read as a number goes through a
// double, which loses digits above 2^53.
void Le(const platform::db::Field& campo, qint64& valor)
{
    bool inteiro = false;
    // 9007199254740993 is 2^53 + 1 and would come back from a double as 9007199254740992. A text
    // that toLongLong refuses, such as one with a decimal part, falls back to AsLargeInt.
    valor = campo.AsDecimalString().toLongLong(&inteiro);
    if (!inteiro)
        valor = campo.AsLargeInt();
}

void Le(const platform::db::Field& campo, std::optional<qint64>& valor)
{
    // Tests for null first, because the plain overload has no way to report it.
    if (campo.IsNull()) {
        valor.reset();
        return;
    }
    qint64 lido = 0;
    Le(campo, lido);
    valor = lido;
}

void Le(const platform::db::Field& campo, std::optional<int>& valor)
{
    valor = campo.IsNull() ? std::nullopt : std::optional<int>(campo.AsInteger());
}

void Le(const platform::db::Field& campo, platform::Decimal& valor) { valor = campo.AsDecimal(); }

void Le(const platform::db::Field& campo, std::optional<platform::Decimal>& valor)
{
    valor = campo.IsNull() ? std::nullopt : std::optional<platform::Decimal>(campo.AsDecimal());
}

void Le(const platform::db::Field& campo, QString& valor) { valor = campo.AsString(); }

void Le(const platform::db::Field& campo, QDate& valor)
{
    valor = campo.IsNull() ? QDate() : campo.AsDateTime().date();
}

void Le(const platform::db::Field& campo, QDateTime& valor)
{
    valor = campo.IsNull() ? QDateTime() : campo.AsDateTime();
}

namespace {

// A Decimal goes through its text, so 12.5 raises in InteiroDe instead of being cut to 12. An
// empty variant, or one holding none of these three types, gives none.
std::optional<qint64> ComoInteiro(const ValorColuna& v)
{
    if (const auto* i = std::get_if<qint64>(&v))
        return *i;
    if (const auto* n = std::get_if<platform::Decimal>(&v))
        return InteiroDe(n->ToString());
    if (const auto* t = std::get_if<QString>(&v))
        return InteiroDe(*t);
    return std::nullopt;
}

// A blank text counts as none, the same as an empty variant; other text is parsed without its
// outer spaces.
std::optional<platform::Decimal> ComoNumero(const ValorColuna& v)
{
    if (const auto* n = std::get_if<platform::Decimal>(&v))
        return *n;
    if (const auto* i = std::get_if<qint64>(&v))
        return platform::Decimal(*i);
    if (const auto* t = std::get_if<QString>(&v); t && !t->trimmed().isEmpty())
        return platform::Decimal::Parse(t->trimmed());
    return std::nullopt;
}

QString ComoTexto(const ValorColuna& v)
{
    if (const auto* t = std::get_if<QString>(&v))
        return *t;
    if (const auto* i = std::get_if<qint64>(&v))
        return QString::number(*i);
    if (const auto* n = std::get_if<platform::Decimal>(&v))
        return n->ToString();
    return {};
}

[[noreturn]] void DataInvalida(const QString& texto)
{
    throw platform::EConvertError(QStringLiteral("'%1' não é uma data válida").arg(texto));
}

// An empty variant and a blank text give an invalid QDate, meaning no date. ISO form is tried
// first, then day first, so 2024-03-05 and 05/03/2024 are the same day. A number is refused, not
// taken as a count of days.
QDate ComoData(const ValorColuna& v)
{
    if (std::holds_alternative<std::monostate>(v))
        return {};
    const auto* t = std::get_if<QString>(&v);
    if (!t)
        DataInvalida(ComoTexto(v));
    const QString texto = t->trimmed();
    if (texto.isEmpty())
        return {};
    QDate data = QDate::fromString(texto, Qt::ISODate);
    if (!data.isValid())
        data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        DataInvalida(*t);
    return data;
}

}  // namespace

// None becomes 0 in a member that cannot be empty; the optional overload below keeps the
// difference.
void Define(qint64& membro, const ValorColuna& valor) { membro = ComoInteiro(valor).value_or(0); }
void Define(std::optional<qint64>& membro, const ValorColuna& valor) { membro = ComoInteiro(valor); }

void Define(std::optional<int>& membro, const ValorColuna& valor)
{
    const std::optional<qint64> inteiro = ComoInteiro(valor);
    // Checked while still a qint64: 3000000000 is above int's 2147483647 and raises, where the
    // cast alone would store another number.
    if (inteiro && (*inteiro < std::numeric_limits<int>::min() || *inteiro > std::numeric_limits<int>::max()))
        throw platform::EConvertError(QStringLiteral("'%1' não é um número inteiro válido").arg(*inteiro));
    membro = inteiro ? std::optional<int>(int(*inteiro)) : std::nullopt;
}

void Define(platform::Decimal& membro, const ValorColuna& valor) { membro = ComoNumero(valor).value_or(platform::Decimal()); }
void Define(std::optional<platform::Decimal>& membro, const ValorColuna& valor) { membro = ComoNumero(valor); }
void Define(QString& membro, const ValorColuna& valor) { membro = ComoTexto(valor); }
void Define(QDate& membro, const ValorColuna& valor) { membro = ComoData(valor); }

void Define(QDateTime& membro, const ValorColuna& valor)
{
    // ComoData yields a day without a time, so the member is set to the start of that day, or to
    // an invalid QDateTime when there is no date.
    const QDate dia = ComoData(valor);
    membro = dia.isValid() ? dia.startOfDay() : QDateTime();
}

}  // namespace detalhe

}  // namespace korva::registros
