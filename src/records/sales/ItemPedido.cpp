/*
 * Maps order items to korva_ven.item_pedido through one shared column table, TabelaItens, and
 * writes a few columns with SQL of their own. Insere, Atualiza, Exclui and Le hand that table the
 * connection and the record, while the two Prepara methods give it a profile that narrows what an
 * update object may write. MarcaExpedido can also reach the items of another side, which
 * BancoPedidos names. Writes take the caller's transaction; Le takes none.
 */
#include "src/records/sales/ItemPedido.h"

#include "src/records/tabela/ComandoRegistro.h"
#include "src/records/tabela/TabelaRegistro.h"

namespace korva::registros {

namespace {

using I = ItemPedido;
using C = Coluna<I>;

// The list ties each column to the member that holds it, with SEQUENCIAL_ITEM_PEDIDO marked as the
// key and VERSAO_REGISTRO as the version. The profiles below spell their columns as they appear
// here, so a renamed column has to change in both places.
const Tabela<I>& TabelaItens()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for every caller.
    static const Tabela<I> tabela("korva_ven.item_pedido", {
        C{"SEQUENCIAL_ITEM_PEDIDO", &I::sequencialItemPedido}.Chave(),
        C{"SEQUENCIAL_PEDIDO", &I::sequencialPedido},
        C{"SEQUENCIAL_PRODUTO", &I::sequencialProduto},
        C{"QUANTIDADE", &I::quantidade},
        C{"VALOR_UNITARIO", &I::valorUnitario},
        C{"VALOR_UNITARIO_TABELA", &I::valorUnitarioTabela},
        C{"VALOR_UNITARIO_MINIMO", &I::valorUnitarioMinimo},
        C{"ACRESCIMO_FINANCEIRO", &I::acrescimoFinanceiro},
        C{"DESCONTO", &I::desconto},
        C{"DESCONTO_CONTRATUAL", &I::descontoContratual},
        C{"PRECO_CUSTO", &I::precoCusto},
        C{"PESO_MINIMO_NEGOCIADO", &I::pesoMinimoNegociado},
        C{"TIPO_UNIDADE_MEDIDA", &I::tipoUnidadeMedida},
        C{"UNIDADE_MEDIDA_FATURAMENTO", &I::unidadeMedidaFaturamento},
        C{"QUANTIDADE_FATURAMENTO", &I::quantidadeFaturamento},
        C{"VALOR_UNITARIO_FATURAMENTO", &I::valorUnitarioFaturamento},
        C{"DATA_VALIDADE", &I::dataValidade},
        C{"MODO_EMBARQUE", &I::modoEmbarque},
        C{"ROTULO", &I::rotulo},
        C{"EXPEDIDO", &I::expedido},
        C{"PERMITE_CARREGAR_PRODUCAO_DIA", &I::permiteCarregarProducaoDia},
        C{"QUANTIDADE_EXPEDIDO", &I::quantidadeExpedido},
        C{"QUANTIDADE_PESO", &I::quantidadePeso},
        C{"QUANTIDADE_FATURAR", &I::quantidadeFaturar},
        C{"QUANTIDADE_DEVOLVIDA", &I::quantidadeDevolvida},
        C{"CODIGO_MOTIVO_DEVOLUCAO", &I::codigoMotivoDevolucao},
        C{"TIPO_DEVOLUCAO", &I::tipoDevolucao},
        C{"VERSAO_REGISTRO", &I::versaoRegistro}.Versao(),
    });
    return tabela;
}

}  // namespace

void ItensPedido::Insere(platform::db::Transaction& transacao, const ItemPedido& item)
{
    TabelaItens().Insere(banco_, transacao, item);
}

void ItensPedido::Atualiza(platform::db::Transaction& transacao, const ItemPedido& comoLido, const ItemPedido& novo)
{
    TabelaItens().Atualiza(banco_, transacao, comoLido, novo);
}

void ItensPedido::Exclui(platform::db::Transaction& transacao, const ItemPedido& comoLido)
{
    TabelaItens().Exclui(banco_, transacao, comoLido);
}

std::optional<ItemPedido> ItensPedido::Le(qint64 sequencialItemPedido)
{
    // Only the key is filled in; the other members keep their defaults, since the record serves
    // just to say which row to read.
    ItemPedido chave;
    chave.sequencialItemPedido = sequencialItemPedido;
    return TabelaItens().Le(banco_, chave);
}

void ItensPedido::MarcaExpedido(platform::db::Transaction& transacao, qint64 sequencialItemPedido)
{
    // The WHERE names the key alone, so no version read earlier is compared, and marking an item
    // twice leaves expedido at 1. The lambda captures by reference and so must run before this
    // call returns.
    TabelaItens().Esquema().Executa(
        banco_, transacao,
        QStringLiteral("UPDATE korva_ven.item_pedido SET expedido = 1 WHERE sequencial_item_pedido = :item"),
        [&](platform::db::Query& q) { q.ParamByName(QStringLiteral("item"))->SetAsInteger(sequencialItemPedido); },
        true);
}

void ItensPedido::MarcaExpedido(platform::db::Transaction& transacao, const BancoPedidos& lado,
                                qint64 sequencialItemPedido)
{
    // The local side takes the overload above, so both ways of calling it share one statement.
    if (!lado.Remoto()) {
        MarcaExpedido(transacao, sequencialItemPedido);
        return;
    }
    // The remote table is reached over the same banco_ connection; only its name changes. That
    // name is built by Nome and goes into the text, while the key is bound.
    Comando(banco_, QStringLiteral("UPDATE %1 SET expedido = 1 WHERE sequencial_item_pedido = :item")
                        .arg(lado.Nome(QStringLiteral("KORVA_VEN.ITEM_PEDIDO"))))
        .Inteiro(QStringLiteral("item"), sequencialItemPedido)
        .Executa(transacao);
}

void ItensPedido::PreparaItensPedidoDevolucao(platform::db::UpdateSQL& atualizacao)
{
    // These are the quantity, price and unit columns. The shipping ones, such as EXPEDIDO and
    // QUANTIDADE_EXPEDIDO, are left out of the list, and so are the keys of the order and the
    // product.
    PerfilAtualizacao perfil;
    perfil.alteracao = {QStringLiteral("QUANTIDADE"),          QStringLiteral("VALOR_UNITARIO"),
                        QStringLiteral("VALOR_UNITARIO_TABELA"), QStringLiteral("PRECO_CUSTO"),
                        QStringLiteral("TIPO_UNIDADE_MEDIDA"), QStringLiteral("VALOR_UNITARIO_FATURAMENTO"),
                        QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO"), QStringLiteral("QUANTIDADE_FATURAMENTO"),
                        QStringLiteral("PESO_MINIMO_NEGOCIADO"), QStringLiteral("VALOR_UNITARIO_MINIMO")};
    TabelaItens().Prepara(atualizacao, perfil);
}

void ItensPedido::PreparaExportacaoManual(platform::db::UpdateSQL& atualizacao)
{
    // QUANTIDADE_FATURAR is listed as a changed column but takes its value from the
    // QUANTIDADE_EXPEDIDO parameter: with 12 shipped, 12 is written, whatever the row's own
    // QUANTIDADE_FATURAR holds.
    PerfilAtualizacao perfil;
    perfil.alteracao = {QStringLiteral("QUANTIDADE_EXPEDIDO"), QStringLiteral("QUANTIDADE_PESO"),
                        QStringLiteral("QUANTIDADE_FATURAR")};
    // What is to be invoiced is what was shipped.
    perfil.expressoes = {{QStringLiteral("QUANTIDADE_FATURAR"), QStringLiteral(":QUANTIDADE_EXPEDIDO")}};
    // Turned off here only; the profile for returns keeps the default.
    perfil.exclui = false;
    TabelaItens().Prepara(atualizacao, perfil);
}

void ItensPedido::GravaIdIntegracaoRavex(platform::db::Transaction& transacao, qint64 chave, const QString& id)
{
    // This column is not in the TabelaItens list, so the record neither carries it nor writes it
    // through Atualiza, and it needs its own UPDATE. As in MarcaExpedido, the row is found by its
    // key alone.
    TabelaItens().Esquema().Executa(
        banco_, transacao, QStringLiteral("UPDATE korva_ven.item_pedido SET id_integracao_ravex = :id WHERE sequencial_item_pedido = :chave"),
        [&](platform::db::Query& q) {
            q.ParamByName(QStringLiteral("id"))->SetAsString(id);
            q.ParamByName(QStringLiteral("chave"))->SetAsInteger(chave);
        },
        true);
}

}  // namespace korva::registros
