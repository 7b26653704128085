#include "src/records/tabela/TabelaRegistro.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"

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

const QString* Expressao(const std::vector<std::pair<QString, QString>>& expressoes, const QString& coluna)
{
    for (const auto& [nome, expressao] : expressoes)
        if (nome.compare(coluna, Qt::CaseInsensitive) == 0)
            return &expressao;
    return nullptr;
}

}  // namespace

EsquemaTabela::EsquemaTabela(QString nome, std::vector<DefinicaoColuna> colunas)
    : nome_(std::move(nome)), colunas_(std::move(colunas))
{
}

const DefinicaoColuna& EsquemaTabela::Coluna(const QString& nome) const
{
    for (const DefinicaoColuna& coluna : colunas_)
        if (coluna.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return coluna;
    throw platform::Exception(QStringLiteral("%1 não tem a coluna %2").arg(nome_, nome));
}

QString EsquemaTabela::TextoInsercao() const
{
    QStringList colunas;
    for (const DefinicaoColuna& coluna : colunas_)
        if (!coluna.chave && coluna.doServidor.isEmpty())
            colunas << coluna.nome;
    return Insercao(colunas, {}, {});
}

QString EsquemaTabela::TextoAlteracao(const QStringList& colunas) const { return Alteracao(colunas, {}, {}); }

QString EsquemaTabela::TextoExclusao() const { return Exclusao({}); }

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

void EsquemaTabela::Prepara(platform::db::UpdateSQL& atualizacao, const PerfilAtualizacao& perfil) const
{
    atualizacao.InsertSQL.SetText(perfil.insercao.isEmpty() ? QString()
                                                            : Insercao(perfil.insercao, perfil.campoChave, perfil.expressoes));
    atualizacao.ModifySQL.SetText(perfil.alteracao.isEmpty()
                                      ? QString()
                                      : Alteracao(perfil.alteracao, perfil.campoChave, perfil.expressoes));
    atualizacao.DeleteSQL.SetText(perfil.exclui ? Exclusao(perfil.campoChave) : QString());
}

void EsquemaTabela::ExigeTransacao(const platform::db::Transaction& transacao) const
{
    if (!transacao.Active())
        throw platform::Exception(QStringLiteral("Gravação em %1 fora de uma transação.").arg(nome_));
}

void EsquemaTabela::Executa(platform::db::Database& banco, platform::db::Transaction& transacao, const QString& texto,
                            const std::function<void(platform::db::Query&)>& liga, bool umaLinha) const
{
    ExigeTransacao(transacao);
    platform::db::Query comando(&banco);
    comando.SQL().SetText(texto);
    if (liga)
        liga(comando);
    comando.ExecSQL();
    if (umaLinha)
        ExigeUmaLinha(comando);
}

void EsquemaTabela::ExigeUmaLinha(const platform::db::Query& comando) const
{
    if (comando.RowsAffected() != 1)
        throw platform::EDatabaseError(QStringLiteral("Registro não encontrado em %1.").arg(nome_));
}

QString EsquemaTabela::Insercao(const QStringList& colunas, const QString& campoChave,
                                const std::vector<std::pair<QString, QString>>& expressoes) const
{
    QStringList nomes, valores;
    for (const DefinicaoColuna& coluna : colunas_)
        if (coluna.chave) {
            nomes << coluna.nome;
            valores << Valor(coluna, campoChave.isEmpty() ? coluna.nome : campoChave);
        }
    for (const QString& nome : colunas) {
        const DefinicaoColuna& coluna = Coluna(nome);
        nomes << coluna.nome;
        const QString* expressao = Expressao(expressoes, coluna.nome);
        valores << (expressao ? *expressao : Valor(coluna, coluna.nome));
    }
    for (const DefinicaoColuna& coluna : colunas_)
        if (!coluna.doServidor.isEmpty()) {
            nomes << coluna.nome;
            valores << coluna.doServidor;
        }
    return QStringLiteral("INSERT INTO %1\n  (%2)\nVALUES (%3)")
        .arg(nome_, nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
}

QString EsquemaTabela::Alteracao(const QStringList& colunas, const QString& campoChave,
                                 const std::vector<std::pair<QString, QString>>& expressoes) const
{
    QStringList atribuicoes;
    for (const QString& nome : colunas) {
        const DefinicaoColuna& coluna = Coluna(nome);
        if (!coluna.doServidor.isEmpty())
            throw platform::Exception(QStringLiteral("%1.%2 é escrita pelo servidor").arg(nome_, coluna.nome));
        const QString* expressao = Expressao(expressoes, coluna.nome);
        atribuicoes << coluna.nome + QStringLiteral(" = ") + (expressao ? *expressao : Valor(coluna, coluna.nome));
    }
    return QStringLiteral("UPDATE %1\n   SET %2\n WHERE %3")
        .arg(nome_, atribuicoes.join(QStringLiteral(",\n       ")), Onde(campoChave));
}

QString EsquemaTabela::Exclusao(const QString& campoChave) const
{
    return QStringLiteral("DELETE FROM %1\n WHERE %2").arg(nome_, Onde(campoChave));
}

QString EsquemaTabela::Onde(const QString& campoChave) const
{
    QStringList condicoes;
    for (const DefinicaoColuna& coluna : colunas_)
        if (coluna.chave)
            condicoes << coluna.nome + QStringLiteral(" = ")
                             + Parametro(QStringLiteral("OLD_") + (campoChave.isEmpty() ? coluna.nome : campoChave));
    return condicoes.join(QStringLiteral(" AND "));
}

namespace detalhe {

TipoColuna TipoDe(std::size_t indiceVariante)
{
    // In the order of CampoDe's alternatives.
    static constexpr TipoColuna tipos[] = {TipoColuna::Inteiro, TipoColuna::Inteiro, TipoColuna::Decimal,
                                           TipoColuna::Decimal, TipoColuna::Texto,   TipoColuna::Dia,
                                           TipoColuna::Momento};
    return tipos[indiceVariante];
}

void Liga(platform::db::Param& parametro, qint64 valor) { parametro.SetAsInteger(valor); }

void Liga(platform::db::Param& parametro, const std::optional<qint64>& valor)
{
    if (valor)
        parametro.SetAsInteger(*valor);
    else
        parametro.Clear();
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

void Liga(platform::db::Param& parametro, const QDateTime& valor) { parametro.SetAsDateTime(valor); }

void Le(const platform::db::Field& campo, qint64& valor) { valor = campo.AsLargeInt(); }

void Le(const platform::db::Field& campo, std::optional<qint64>& valor)
{
    valor = campo.IsNull() ? std::nullopt : std::optional<qint64>(campo.AsLargeInt());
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

}  // namespace detalhe

}  // namespace korva::registros
