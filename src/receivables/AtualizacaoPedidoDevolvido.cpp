/*
 * Records an order's return: one stored procedure creates the return row and hands back its key,
 * then one update per returned item carries that key. LePedidoAgrupado and NotaDaDevolucao settle
 * beforehand which invoice a grouped order's return names, and the caller brings the result in
 * DevolucaoPedido. The procedure and the updates share a transaction that is committed last.
 */
#include "src/receivables/AtualizacaoPedidoDevolvido.h"

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "platform/db/Transaction.h"
#include "src/receivables/SQLAssistenteDevolucao.h"

namespace korva::devolucao {

using platform::db::FieldType;
using platform::db::ParamDirection;

namespace {

// Zero stands for "none" in these keys and goes to the database as null. The type is set in both
// cases, so a null parameter is still declared as Float.
void DefineOuNulo(platform::db::Param* param, double valor)
{
    param->SetDataType(FieldType::Float);
    if (valor != 0)
        param->SetAsFloat(valor);
    else
        param->Clear();
}

}  // namespace

std::optional<PedidoAgrupado> LePedidoAgrupado(platform::db::Database& banco, double sequencialPedido)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(SQLPedidoAgrupado());
    q.ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(sequencialPedido);
    q.Open();
    // No row is an ordinary answer, which NotaDaDevolucao meets by keeping the returned invoice.
    // When there are rows, the one the query opens on is used and the rest are not read.
    if (q.IsEmpty())
        return std::nullopt;
    return PedidoAgrupado{q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat(),
                          q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat()};
}

double NotaDaDevolucao(double notaDevolvida, bool agrupado, const std::optional<PedidoAgrupado>& grupo)
{
    // Both conditions are needed: with notaDevolvida 500 and a group whose invoice is 480, a
    // grouped order gives 480, but 500 if no group was found or agrupado is false.
    if (agrupado && grupo)
        return grupo->sequencialNotaSaida;
    return notaDevolvida;
}

double AtualizaPedidoDevolvido(platform::db::Database& banco, const DevolucaoPedido& devolucao,
                               platform::db::DataSet& itens)
{
    // Opened ahead of the first write, so the procedure's row and the item updates stand or fall
    // together.
    platform::db::Transaction transacao(banco);

    platform::db::StoredProc inclui(&banco, QStringLiteral("pkg_devolucao_pedido.inclui_devolucao"));
    inclui.Params().Add(QStringLiteral("P_SEQUENCIAL_PEDIDO"), ParamDirection::Input, FieldType::Float);
    inclui.Params().Add(QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA"), ParamDirection::Input, FieldType::Float);
    inclui.Params().Add(QStringLiteral("P_CODIGO_MOTIVO_DEVOLUCAO"), ParamDirection::Input, FieldType::Float);
    inclui.Params().Add(QStringLiteral("P_TIPO_DEVOLUCAO"), ParamDirection::Input, FieldType::String);
    inclui.Params().Add(QStringLiteral("P_SEQUENCIAL_PEDIDO_ABATIMENTO"), ParamDirection::Input, FieldType::Float);
    inclui.Params().Add(QStringLiteral("P_ID_DEVOLUCAO_PEDIDO"), ParamDirection::Output, FieldType::Float);
    inclui.ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO"))->SetAsFloat(devolucao.sequencialPedido);
    // An order without an invoice carries 0 here and is sent as null, as is a missing abatement
    // order below.
    DefineOuNulo(inclui.ParamByName(QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA")), devolucao.sequencialNotaSaida);
    inclui.ParamByName(QStringLiteral("P_CODIGO_MOTIVO_DEVOLUCAO"))->SetAsFloat(devolucao.codigoMotivo);
    inclui.ParamByName(QStringLiteral("P_TIPO_DEVOLUCAO"))->SetAsString(devolucao.tipoDevolucao);
    DefineOuNulo(inclui.ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO_ABATIMENTO")), devolucao.pedidoAbatimento);
    inclui.ExecProc();
    // The output parameter has its value once ExecProc has run, and the updates below need it, so
    // the procedure must come first.
    const double id = inclui.ParamByName(QStringLiteral("P_ID_DEVOLUCAO_PEDIDO"))->AsFloat();

    platform::db::Query atualiza(&banco);
    atualiza.SQL().SetText(SQLAtualizaPedido());
    // These five values are the same for every item and are bound once; the loop rebinds just the
    // product, discount and quantity. Three items mean three executions with the same id.
    atualiza.ParamByName(QStringLiteral("id_devolucao_pedido"))->SetAsFloat(id);
    atualiza.ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(devolucao.sequencialPedido);
    atualiza.ParamByName(QStringLiteral("codigo_motivo_devolucao"))->SetAsFloat(devolucao.codigoMotivo);
    atualiza.ParamByName(QStringLiteral("tipo_devolucao"))->SetAsString(devolucao.tipoDevolucao);
    DefineOuNulo(atualiza.ParamByName(QStringLiteral("sequencial_pedido_abatimento")), devolucao.pedidoAbatimento);
    // The caller's cursor may stand on any row, so the pass starts by rewinding it. With no items
    // the loop is skipped and the return row is still committed.
    itens.First();
    while (!itens.Eof()) {
        atualiza.ParamByName(QStringLiteral("sequencial_produto"))
            ->SetAsFloat(itens.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->AsFloat());
        // Discount and quantity travel as decimals, not as doubles like the keys, so fractions
        // such as 0.1 are not rounded to binary on the way.
        atualiza.ParamByName(QStringLiteral("desconto"))
            ->SetAsDecimal(itens.FieldByName(QStringLiteral("DESCONTO"))->AsDecimal());
        atualiza.ParamByName(QStringLiteral("quantidade_devolvida"))
            ->SetAsDecimal(itens.FieldByName(QStringLiteral("QUANTIDADE"))->AsDecimal());
        atualiza.ExecSQL();
        itens.Next();
    }
    // Reached when every update succeeded; after an exception in the loop the cursor stays on the
    // row where it stopped. Rewinding comes before Commit, so an error here also prevents the
    // commit.
    itens.First();
    transacao.Commit();
    return id;
}

}  // namespace korva::devolucao
