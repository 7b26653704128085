/*
 * Keeps the import columns of an item, and of its additions, consistent with the codes typed into
 * them. Typed supplier codes go through FornecedorAtivo, which yields a name and an entity key, or
 * two nulls that clear both columns when written. The name columns are reached through
 * DefineSeExiste and may be absent from the data set, while the key columns are fetched by
 * FieldByName and have to exist. RecusaAdicao relies on the key AplicaFabricanteAdicao stored, so
 * that method has to run before it.
 */
#include "src/invoice_items/ImportacaoItem.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::itens_entrada {

using platform::db::DataSet;

namespace {

void DefineSeExiste(DataSet& d, const char* campo, const QVariant& valor)
{
    if (auto* f = d.FindField(QLatin1String(campo)))
        f->SetValue(valor);
}

QVariant TextoSeExiste(const DataSet& d, const char* campo)
{
    const auto* f = d.FindField(QLatin1String(campo));
    return f ? f->Value() : QVariant();
}

// Name and entity key of the active supplier with that code.
std::pair<QVariant, QVariant> FornecedorAtivo(const QVariant& codigo)
{
    // A blank code returns a pair of null values here and so never reaches the CAST to numeric.
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty())
        return {};
    const auto query = korva::sql::Abre(QStringLiteral("SELECT razao_social, id_entidade FROM korva_mat.fornecedor "
                                                       "WHERE codigo_fornecedor = CAST(:codigo AS numeric) AND situacao = 'A'"),
                                        {{"codigo", codigo.toString().trimmed()}});
    if (query->IsEmpty())
        return {};
    return {query->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->Value(),
            query->FieldByName(QStringLiteral("ID_ENTIDADE"))->Value()};
}

}  // namespace

bool AplicaViaTransporteIntermediador(DataSet& item)
{
    const bool maritima = item.FieldByName(QStringLiteral("TPVIA_TRANSPORTE_INTERMEDIARIO"))->AsInteger() == 1;
    if (!maritima)
        item.FieldByName(QStringLiteral("IMPORT_VALOR_ADICIONAL_RENOV"))->SetAsInteger(0);
    return maritima;
}

bool AplicaTipoIntermediador(DataSet& item, bool Limpa)
{
    const int tipo = item.FieldByName(QStringLiteral("IMPORT_TIPO_INTERMEDIADOR"))->AsInteger();
    const bool mostra = tipo == 2 || tipo == 3;
    // With Limpa false the method only reports whether the intermediary shows and leaves the
    // stored name and key alone.
    if (!mostra && Limpa) {
        DefineSeExiste(item, "NOME_INTERMEDIADOR", QVariant());
        item.FieldByName(QStringLiteral("IMPORT_ID_ENTIDADE_INTER"))->Clear();
    }
    return mostra;
}

void AplicaExportador(DataSet& item)
{
    AplicaCodigoExportador(item, TextoSeExiste(item, "CODIGO_FORNECEDOR_EXPORTADOR").toString());
}

QString AplicaCodigoExportador(DataSet& item, const QString& CodigoFornecedor)
{
    const auto fornecedor = FornecedorAtivo(CodigoFornecedor);
    DefineSeExiste(item, "RAZAO_FORNECEDOR_EXPORTADOR", fornecedor.first);
    // Stores the supplier's entity key, not the typed code; a null key from a failed lookup
    // overwrites the previous exporter.
    item.FieldByName(QStringLiteral("ID_ENTIDADE_EXPORTADOR"))->SetValue(fornecedor.second);
    return fornecedor.first.toString();
}

std::pair<QString, QString> ExportadorDoItem(const QVariant& IdEntidade)
{
    if (IdEntidade.isNull())
        return {};
    // There is no test of situacao here, unlike in FornecedorAtivo, so a stored exporter still
    // shows after its supplier stops being active. The ordering makes the choice repeatable when
    // one entity has several codes.
    const auto query = korva::sql::Abre(QStringLiteral("SELECT codigo_fornecedor, razao_social FROM korva_mat.fornecedor "
                                                       "WHERE id_entidade = :entidade ORDER BY codigo_fornecedor LIMIT 1"),
                                        {{"entidade", IdEntidade}});
    if (query->IsEmpty())
        return {};
    return {query->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsString(),
            query->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString()};
}

QString AplicaIntermediador(DataSet& item)
{
    auto* chave = item.FieldByName(QStringLiteral("IMPORT_ID_ENTIDADE_INTER"));
    const QString texto = chave->AsString().trimmed();
    QString nome;
    bool existe = false;
    bool numero = false;
    const qlonglong id = texto.toLongLong(&numero);
    // Text such as "12a", or an empty one, is no number: the query is skipped, existe stays false
    // and the key is cleared below.
    if (numero) {
        const auto query = korva::sql::Abre(QStringLiteral("SELECT id_entidade, nome FROM korva_ven.entidade "
                                                           "WHERE id_entidade = :entidade"),
                                            {{"entidade", id}});
        existe = !query->IsEmpty();
        if (existe)
            nome = query->FieldByName(QStringLiteral("NOME"))->AsString();
    }
    // Existence is tracked apart from the name: an entity whose name is empty keeps its key, and
    // only the shown name becomes null.
    DefineSeExiste(item, "NOME_INTERMEDIADOR", nome.isEmpty() ? QVariant() : QVariant(nome));
    if (!existe)
        chave->Clear();
    return nome;
}

void AplicaFabricanteAdicao(DataSet& adicao)
{
    const auto [razao, entidade] = FornecedorAtivo(TextoSeExiste(adicao, "CODIGO_FORNECEDOR"));
    DefineSeExiste(adicao, "RAZAO_SOCIAL_FABRICANTE", razao);
    // Despite its name, this column receives the entity key. It turns null when the code names no
    // active supplier, which is what RecusaAdicao tests.
    adicao.FieldByName(QStringLiteral("CODIGO_FABRICANTE"))->SetValue(entidade);
}

QString RecusaAdicao(const DataSet& adicao)
{
    if (adicao.FieldByName(QStringLiteral("NUMERO_ADICAO"))->AsString().trimmed().isEmpty())
        return QStringLiteral("O campo número adição deve ser informado!");
    if (adicao.FieldByName(QStringLiteral("CODIGO_FABRICANTE"))->IsNull())
        return QStringLiteral("Código do Fabricante inválido ou não informado!");
    return {};
}

}  // namespace korva::itens_entrada
