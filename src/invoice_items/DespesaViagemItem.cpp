/*
 * Supplies the trip-expense picker with its list query, its search condition and value, and the
 * save of the chosen expenses. The condition refers to the alias despesas given by the list query,
 * and the value must be built with the same operator as the condition, since one writes LIKE and
 * the other adds the wild cards. GravaDespesasViagem then creates the cost rows and links the
 * expenses to them, after which the list query no longer returns those expenses.
 */
#include "src/invoice_items/DespesaViagemItem.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/records/invoice/RegistroCustosNotaEntrada.h"
#include "src/records/tabela/ComandoRegistro.h"

#include <QSet>

namespace korva::itens_entrada {

// The text ends at the alias, so a caller can append WHERE directly. The inner join leaves out
// expenses without an account, while asset and cost object may be missing. The selecionado column
// starts at 0 for each row.
QString SqlDespesasViagem()
{
    return QStringLiteral(R"SQL(SELECT * FROM (
SELECT d.id_cte_viagem, d.id_cte_viagem_despesa, d.id_objeto_custo_item_entrada, d.quantidade, d.despesa_valor,
       d.id_bem, b.descricao descricao_bem, cc.codigo_conta_contabil, cc.conta conta_contabil,
       cc.descricao descricao_conta, d.codigo_objeto_custo, o.descricao descricao_obj_custo, 0 selecionado
  FROM korva_fis.cte_viagem_despesa d
  JOIN korva_fis.conta_contabil cc ON cc.codigo_conta_contabil = d.codigo_conta_contabil
  LEFT JOIN korva_fis.bem b ON b.id_bem = d.id_bem
  LEFT JOIN korva_ger.objeto_custo o ON o.codigo_objeto_custo = d.codigo_objeto_custo
 WHERE d.codigo_fornecedor = :codigo_fornecedor
   AND cc.codigo_empresa = :codigo_empresa
   AND d.id_objeto_custo_item_entrada IS NULL) despesas)SQL");
}

bool ColunaNumericaDespesa(const QString& Campo)
{
    static const QSet<QString> numericas = {QStringLiteral("ID_CTE_VIAGEM"), QStringLiteral("ID_BEM"),
                                            QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("DESPESA_VALOR")};
    return numericas.contains(Campo.toUpper());
}

QString CondicaoPesquisaDespesa(const QString& Campo, const QString& Operador)
{
    // The column name becomes part of the SQL text and cannot be bound like the value, so it must
    // come from this set. A new searchable column has to be added here, and to
    // ColunaNumericaDespesa if it holds numbers.
    static const QSet<QString> colunas = {
        QStringLiteral("ID_CTE_VIAGEM"),       QStringLiteral("ID_BEM"),
        QStringLiteral("DESCRICAO_BEM"),       QStringLiteral("CONTA_CONTABIL"),
        QStringLiteral("DESCRICAO_CONTA"),     QStringLiteral("CODIGO_OBJETO_CUSTO"),
        QStringLiteral("DESCRICAO_OBJ_CUSTO"), QStringLiteral("DESPESA_VALOR")};
    static const QSet<QString> comparacoes = {QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral("<="),
                                              QStringLiteral(">"),  QStringLiteral(">="), QStringLiteral("<>")};
    const QString coluna = Campo.toUpper();
    if (!colunas.contains(coluna))
        return {};
    // Upper case on this side matches the upper-cased value from ValorPesquisaDespesa. The cast
    // lets the text operators work on numeric columns too: "Contendo" with 60 also finds 160.
    const QString texto = QStringLiteral("UPPER(CAST(despesas.%1 AS varchar))").arg(coluna.toLower());
    if (Operador == u"Contendo" || Operador == u"Iniciado" || Operador == u"Finalizado")
        return texto + QStringLiteral(" LIKE :valor_pesquisa");
    if (!comparacoes.contains(Operador))
        return {};
    // Numbers compare as numbers ("60.00" is not above "100").
    if (ColunaNumericaDespesa(coluna))
        return QStringLiteral("despesas.%1 %2 CAST(:valor_pesquisa AS numeric)").arg(coluna.toLower(), Operador);
    return texto + QLatin1Char(' ') + Operador + QStringLiteral(" :valor_pesquisa");
}

// With " abc " the result is %ABC% for "Contendo", ABC% for "Iniciado", %ABC for "Finalizado" and
// plain ABC for a comparison.
QString ValorPesquisaDespesa(const QString& Operador, const QString& Valor)
{
    const QString valor = Valor.trimmed().toUpper();
    if (Operador == u"Contendo")
        return QLatin1Char('%') + valor + QLatin1Char('%');
    if (Operador == u"Iniciado")
        return valor + QLatin1Char('%');
    if (Operador == u"Finalizado")
        return QLatin1Char('%') + valor;
    return valor;
}

QList<QVariant> GravaDespesasViagem(const QList<QVariant>& IdsDespesa, const platform::db::DataSet& item)
{
    const auto val = [&item](const char* campo) { return item.FieldByName(QLatin1String(campo))->Value(); };
    QList<QVariant> linhas;
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    for (const QVariant& despesa : IdsDespesa) {
        // The key is drawn before anything is written, because both the expense's link and the new
        // cost row carry it.
        const qint64 chave = korva::RetornaSequencial(QStringLiteral("KORVA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA"));
        registros::CustoDeDespesa custo;
        custo.idObjetoCustoItemEntrada = chave;
        custo.sequencialNotaEntrada = registros::InteiroDe(val("SEQUENCIAL_NOTA_ENTRADA")).value_or(0);
        custo.codigoMaterial = registros::InteiroDe(val("CODIGO_MATERIAL")).value_or(0);
        custo.codigoAlmoxarifado = registros::InteiroDe(val("CODIGO_ALMOXARIFADO")).value_or(0);
        custo.idCteViagemDespesa = registros::InteiroDe(despesa).value_or(0);
        // The expense is taken first: one another clerk took meanwhile stops it all.
        registros::MarcaDespesaViagem(transacao, custo.idCteViagemDespesa, chave);
        registros::InsereCustoDeDespesa(transacao, custo);
        linhas.append(chave);
    }
    // Reached when every expense has been linked and its row inserted; an empty selection commits
    // nothing and returns an empty list.
    transacao.Commit();
    return linhas;
}

}  // namespace korva::itens_entrada
