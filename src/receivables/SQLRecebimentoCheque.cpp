/*
 * Saves a receipt paid with cheques and supplies the look-ups for entering those cheques.
 * GravaRecebimentoCheques turns each row of korva_fin.work_recebimento into one receipt and hands
 * the whole list of cheque keys to each, so the keys must be known before the save; ProximoCheque
 * draws them. SQLChequesRecebimento gives the entry its columns, and the remaining functions find
 * the species and the names shown beside the codes.
 */
#include "src/receivables/SQLRecebimentoCheque.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/receivables/RecebimentoCheque.h"

namespace korva::recebimento {

namespace {

std::optional<qint64> Chave(const platform::db::Field* campo)
{
    return campo->IsNull() ? std::nullopt : std::optional<qint64>(campo->AsLargeInt());
}

}  // namespace

int GravaRecebimentoCheques(platform::db::Database& banco, const std::vector<qint64>& cheques)
{
    // Opened before the work rows are read; the receipts count only once Commit is reached, so a
    // failure at the third row also drops the first two.
    platform::db::Transaction transacao(banco);
    auto linhas = sql::Abre(QStringLiteral(R"SQL(SELECT sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto,
       valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, conta_acrescimo1, conta_acrescimo2,
       conta_desconto1, conta_desconto2
  FROM korva_fin.work_recebimento
 ORDER BY sequencial_titulo_receber)SQL"));
    int gravados = 0;
    for (linhas->First(); !linhas->Eof(); linhas->Next()) {
        const auto valor = [&](const char* campo) { return linhas->FieldByName(QLatin1String(campo))->AsDecimal(); };
        registros::RecebimentoCheque r;
        r.sequencialTituloReceber = linhas->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt();
        r.codigoTipoBaixa = Chave(linhas->FieldByName("CODIGO_TIPO_BAIXA"));
        // Each receipt takes the date of its own work row, cut to the day.
        r.data = linhas->FieldByName("DATA")->AsDateTime().date();
        r.valorBruto = valor("VALOR_BRUTO");
        r.valorLiquido = valor("VALOR_LIQUIDO");
        r.acrescimo1 = valor("ACRESCIMO1");
        r.acrescimo2 = valor("ACRESCIMO2");
        r.desconto1 = valor("DESCONTO1");
        r.desconto2 = valor("DESCONTO2");
        r.contaAcrescimo1 = Chave(linhas->FieldByName("CONTA_ACRESCIMO1"));
        r.contaAcrescimo2 = Chave(linhas->FieldByName("CONTA_ACRESCIMO2"));
        r.contaDesconto1 = Chave(linhas->FieldByName("CONTA_DESCONTO1"));
        r.contaDesconto2 = Chave(linhas->FieldByName("CONTA_DESCONTO2"));
        // The same list goes with each receipt: three work rows and two cheques make three calls
        // with both keys, and the result is 3, the number of rows and not of cheques.
        registros::InsereRecebimentoCheque(transacao, r, cheques);
        ++gravados;
    }
    transacao.Commit();
    return gravados;
}

QString SQLChequesRecebimento()
{
    // WHERE false yields the columns without reading a cheque. The joined columns are included so
    // that customer and species names have a field in the same set.
    return QStringLiteral(R"SQL(SELECT c.sequencial_cheque_pre, c.codigo_banco, c.codigo_agencia, c.conta AS numero_conta,
       c.numero_cheque, c.valor, c.portador, c.codigo_barra, c.data_vencimento_original AS vencimento_original,
       c.data_vencimento AS vencimento, c.codigo_cliente, cl.razao_social AS cliente, c.codigo_empenho,
       c.codigo_empresa, c.codigo_empresa_local, c.codigo_tipo_baixa, c.sequencial_conta_corrente, c.numero_cobranca,
       c.codigo_representante, c.sequencial_especie_titulo, e.codigo_especie, e.descricao AS descricao_especie
  FROM korva_fin.cheque_pre c
  LEFT JOIN korva_fin.cliente cl ON cl.codigo_cliente = c.codigo_cliente
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = c.sequencial_especie_titulo
 WHERE false)SQL");
}

// The inner join lets nullopt cover both a company without a parameter row and one whose
// parameters name no existing species.
std::optional<EspecieCheque> EspecieChequeDaEmpresa(const QVariant& empresa)
{
    const auto q = sql::Abre(QStringLiteral("SELECT e.sequencial_especie_titulo, e.codigo_especie, e.descricao"
                                            "  FROM korva_fin.parametros p"
                                            "  JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = p.sequencial_especie_cheque"
                                            " WHERE p.codigo_empresa = :empresa"),
                             {{"empresa", empresa}});
    if (q->IsEmpty())
        return std::nullopt;
    // Read by position: the SELECT list must keep the order key, code, description. The same holds
    // in EspecieChequePorCodigo.
    return EspecieCheque{q->Fields(0)->AsLargeInt(), q->Fields(1)->AsString(), q->Fields(2)->AsString()};
}

// A code shared by several species resolves to the one with the lowest key.
std::optional<EspecieCheque> EspecieChequePorCodigo(const QString& codigo)
{
    const auto q = sql::Abre(QStringLiteral("SELECT sequencial_especie_titulo, codigo_especie, descricao"
                                            "  FROM korva_fin.especie_titulo WHERE codigo_especie = :codigo"
                                            " ORDER BY sequencial_especie_titulo LIMIT 1"),
                             {{"codigo", codigo.trimmed()}});
    if (q->IsEmpty())
        return std::nullopt;
    return EspecieCheque{q->Fields(0)->AsLargeInt(), q->Fields(1)->AsString(), q->Fields(2)->AsString()};
}

// Takes no parameter and lists all title species, not only the one set for cheques.
QString SQLPesquisaEspecieCheque()
{
    return QStringLiteral(R"SQL(SELECT descricao AS "Descrição", codigo_especie AS "Espécie"
  FROM korva_fin.especie_titulo
 ORDER BY descricao)SQL");
}

// A null or blank code is answered without a query; otherwise the code is compared as trimmed
// text, not as a number.
QString DescricaoEmpenho(const QVariant& empenho)
{
    if (empenho.isNull() || empenho.toString().trimmed().isEmpty())
        return {};
    return sql::Valor(QStringLiteral("SELECT descricao FROM korva_ger.empenho WHERE codigo_empenho = :empenho"),
                      {{"empenho", empenho.toString().trimmed()}})
        .toString();
}

// Each call uses up a number, even if the cheque is later dropped, so gaps in the keys are normal.
qint64 ProximoCheque() { return sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_cheque_pre')")).toLongLong(); }

QString NomeBanco(const QVariant& banco)
{
    // The code is compared as a number, so " 001 " finds bank 1. Text that is no number becomes 0
    // and is looked up as such.
    const auto codigo = banco.toString().trimmed().toLongLong();
    return sql::Valor(QStringLiteral("SELECT nome FROM korva_fin.banco WHERE codigo_banco = :b"), {{"b", codigo}})
        .toString();
}

QString NomeCliente(const QVariant& cliente)
{
    return sql::Valor(QStringLiteral("SELECT razao_social FROM korva_fin.cliente WHERE codigo_cliente = :c"),
                      {{"c", cliente}})
        .toString();
}

}  // namespace korva::recebimento
