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
    if (!mostra && Limpa) {
        DefineSeExiste(item, "NOME_INTERMEDIADOR", QVariant());
        item.FieldByName(QStringLiteral("IMPORT_ID_ENTIDADE_INTER"))->Clear();
    }
    return mostra;
}

void AplicaExportador(DataSet& item)
{
    const auto [razao, entidade] = FornecedorAtivo(TextoSeExiste(item, "CODIGO_FORNECEDOR_EXPORTADOR"));
    DefineSeExiste(item, "RAZAO_FORNECEDOR_EXPORTADOR", razao);
    item.FieldByName(QStringLiteral("ID_ENTIDADE_EXPORTADOR"))->SetValue(entidade);
}

void AplicaFabricanteAdicao(DataSet& adicao)
{
    const auto [razao, entidade] = FornecedorAtivo(TextoSeExiste(adicao, "CODIGO_FORNECEDOR"));
    DefineSeExiste(adicao, "RAZAO_SOCIAL_FABRICANTE", razao);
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
