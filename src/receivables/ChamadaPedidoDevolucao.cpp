/*
 * Opens the order typing window in two ways: over a returned order, so that a new order can be
 * typed, and over a single order with its controls off. Both build a TPedidoDevolucao, open it by
 * order key and pass it to the window together with an adapter over the goods-return window. The
 * adapter reads that window's fields and item dataset at the moment of each call, and answers with
 * empty values when there is no such window. Both objects are locals here, so they must outlive
 * the typing window.
 */
#include "src/receivables/ChamadaPedidoDevolucao.h"

#include "host/host_api.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/receivables/PedidoDevolucao.h"
#include "src/receivables/U_DevolucaoDigitacaoPedido.h"

#include <QPushButton>
#include <QToolButton>

#include <optional>

namespace korva::devolucao {

namespace {

// Folds an absent column and an SQL null into one null pointer, so the readers below need a single
// test.
platform::db::Field* Campo(platform::db::DataSet& dados, const char* nome)
{
    platform::db::Field* campo = dados.FindField(nome);
    return campo && !campo->IsNull() ? campo : nullptr;
}

platform::Decimal Numero(platform::db::DataSet& dados, const char* nome)
{
    platform::db::Field* campo = Campo(dados, nome);
    return campo ? campo->AsDecimal() : platform::Decimal();
}

// Keeps a missing value apart from a stored zero: a null QUANTIDADE_FATURAMENTO gives nullopt
// here, while Numero would give 0.
std::optional<platform::Decimal> Opcional(platform::db::DataSet& dados, const char* nome)
{
    platform::db::Field* campo = Campo(dados, nome);
    return campo ? std::optional<platform::Decimal>(campo->AsDecimal()) : std::nullopt;
}

QString Texto(platform::db::DataSet& dados, const char* nome)
{
    platform::db::Field* campo = Campo(dados, nome);
    return campo ? campo->AsString() : QString();
}

}  // namespace

// The return as the order typing window reads it, from the goods-return
// window (none: a read-only opening, no return in progress).
class ContextoPedidoDaDevolucao : public ContextoDevolucaoPedido {
public:
    // The pointer is borrowed and may be null; each method tests it before use.
    explicit ContextoPedidoDaDevolucao(korva::host::TF_DevolucaoMercadoria* contexto) : contexto_(contexto) {}

    qint64 IdDevolucaoPedido() const override { return contexto_ ? qint64(contexto_->id_devolucao_pedido) : 0; }
    bool Refaturamento() const override { return contexto_ && contexto_->TipoDevolucao() == 1; }
    std::vector<ItemDevolvido> ItensDevolvidos() const override
    {
        std::vector<ItemDevolvido> itens;
        if (!contexto_)
            return itens;
        platform::db::DataSet& q = contexto_->Q_WorkItemPedido();
        // A closed item dataset counts as no items; it is not opened from here.
        if (!q.Active())
            return itens;
        // Read without moving the goods-return window's current item.
        const int atual = q.RecNo();
        for (q.First(); !q.Eof(); q.Next()) {
            ItemDevolvido d;
            if (platform::db::Field* produto = Campo(q, "SEQUENCIAL_PRODUTO"))
                d.sequencialProduto = produto->AsLargeInt();
            d.tipoUnidadeMedida = Texto(q, "TIPO_UNIDADE_MEDIDA");
            d.quantidade = Numero(q, "QUANTIDADE");
            d.quantidadeCaixas = Numero(q, "QUANTIDADE_CAIXAS");
            d.valorUnitario = Numero(q, "VALOR_UNITARIO");
            d.unidadeMedidaFaturamento = Texto(q, "UNIDADE_MEDIDA_FATURAMENTO");
            d.quantidadeFaturamento = Opcional(q, "QUANTIDADE_FATURAMENTO");
            d.valorUnitarioFaturamento = Opcional(q, "VALOR_UNITARIO_FATURAMENTO");
            d.valorUnitarioTabela = Opcional(q, "VALOR_UNITARIO_TABELA");
            itens.push_back(d);
        }
        // A position of zero or less is no record to go back to, so the cursor then stays where
        // the loop left it.
        if (atual > 0)
            q.SetRecNo(atual);
        return itens;
    }
    QString TipoUnidadeItemAtual() const override
    {
        // Reads the row the goods-return window stands on, so the answer changes as its user moves
        // through the items.
        if (!contexto_ || !contexto_->Q_WorkItemPedido().Active() || contexto_->Q_WorkItemPedido().IsEmpty())
            return {};
        return Texto(contexto_->Q_WorkItemPedido(), "TIPO_UNIDADE_MEDIDA");
    }
    QVariant Transportadora() const override
    {
        // Zero stands for no carrier and becomes an invalid QVariant, so it is not taken for a
        // carrier with key 0.
        return contexto_ && contexto_->transportadora != 0 ? QVariant(qint64(contexto_->transportadora)) : QVariant();
    }
    QString PlacaVeiculo() const override { return contexto_ ? contexto_->placa_veiculo : QString(); }
    QString NumeroLacre() const override { return contexto_ ? contexto_->numero_lacre : QString(); }

private:
    korva::host::TF_DevolucaoMercadoria* contexto_;
};

// The window reports its result through `pedido.pedido`; that key is then looked up in the
// database, because a key alone does not prove that the order still exists.
double AbrePedidoDevolucao(const ChamadaPedido& chamada)
{
    if (!chamada.contexto)
        return 0;
    TPedidoDevolucao pedido(Data_Base());
    pedido.empresaDevolucao = chamada.contexto->CodigoEmpresa().toLongLong();
    pedido.Abre(qint64(chamada.contexto->sequencial_pedido));
    korva::LimpaClausulaIn(0);
    ContextoPedidoDaDevolucao contexto(chamada.contexto);
    {
        // Destroyed before the dataset it edits.
        TF_DevolucaoDigitacaoPedido janela(pedido, contexto, chamada.owner);
        janela.NovoRegistro(pedido.Q_Pedido);
    }
    // An order the window deleted on closing (no items, unpriced) is none.
    if (pedido.pedido == 0 ||
        korva::RetornaValorCampo("KORVA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_PEDIDO", QString(), pedido.pedido)
            .isNull())
        return 0;
    // A double holds whole numbers exactly up to 2^53, so keys below that survive the conversion.
    return double(pedido.pedido);
}

void AbrePedidoDevolucaoSomenteLeitura(QObject* owner, qint64 sequencialPedido)
{
    TPedidoDevolucao pedido(Data_Base());
    pedido.Abre(sequencialPedido);
    if (pedido.Q_Pedido.IsEmpty())
        return;
    // With no goods-return window to ask, the company comes from the order itself, which is why
    // this follows the empty check.
    pedido.empresaDevolucao = pedido.Q_Pedido.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsLargeInt();
    ContextoPedidoDaDevolucao contexto(nullptr);
    TF_DevolucaoDigitacaoPedido janela(pedido, contexto, owner);
    // The order matters: everything is switched off first, then the exit button is given back, or
    // the user could not leave by it.
    korva::HabilitaControles(&janela, false);
    janela.B_Sair->setEnabled(true);
    // Shown to consult: showing it to change would give a user with update
    // rights the controls back (and "Grava").
    janela.ConsultaRegistro(pedido.Q_Pedido);
}

}  // namespace korva::devolucao
