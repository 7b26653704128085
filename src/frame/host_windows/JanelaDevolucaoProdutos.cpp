/*
 * Lets a clerk pick an invoiced order with an open title, trim its items and run the returns
 * wizard on what is left. Choosing an order fills the return context and copies its items into a
 * memory table, which is what the grid shows and the wizard reads. Removing an item changes that
 * copy alone, after which the totals are worked out again. The window is itself the context object
 * handed to the wizard, so both share its fields, and the wizard's outcome is read back from them.
 * Loading has to come before the wizard, since it sets the order, company and totals.
 */
#include "src/frame/host_windows/JanelaDevolucaoProdutos.h"

#include "host/host_api.h"
#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/receivables/SQLInstrucaoDevolucao.h"
#include "src/receivables/SQLRecebimentoTitulo.h"
#include "src/receivables/U_DevolucaoMercadoriaAssistente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <type_traits>

namespace korva::janelas_hospedeiro {

namespace {

using platform::db::FieldType;

// The orders a return can be recorded for: invoiced, with an open title.
// The orders a return can be recorded for: invoiced (a grouped order through
// its distribution's main order), with an open title.
const char* const kSqlPedidos = R"SQL(SELECT * FROM (
SELECT p.sequencial_pedido, p.codigo_empresa, p.codigo_cliente,
       coalesce((SELECT min(n.sequencial_nota_saida) FROM korva_mat.nota_saida n
                  WHERE n.sequencial_pedido = p.sequencial_pedido),
                (SELECT min(n.sequencial_nota_saida)
                   FROM korva_mat.nota_saida n
                   JOIN korva_ven.distribuicao_pedido d ON d.sequencial_pedido = n.sequencial_pedido
                   JOIN korva_ven.item_distribuicao_pedido ip ON ip.id_distribuicao_pedido = d.id_distribuicao_pedido
                  WHERE ip.sequencial_pedido = p.sequencial_pedido)) AS sequencial_nota_saida,
       CASE WHEN EXISTS (SELECT 1 FROM korva_ven.item_distribuicao_pedido ip
                          JOIN korva_ven.distribuicao_pedido d ON d.id_distribuicao_pedido = ip.id_distribuicao_pedido
                         WHERE ip.sequencial_pedido = p.sequencial_pedido
                           AND d.sequencial_pedido <> p.sequencial_pedido)
            THEN 1 ELSE 0 END AS pedido_agrupado
  FROM korva_ven.pedido p
 WHERE EXISTS (SELECT 1 FROM korva_fin.relacionamento_titulo_receber r
                 JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
                WHERE t.data_baixa IS NULL
                  AND (r.sequencial_pedido = p.sequencial_pedido
                       OR r.sequencial_pedido IN (SELECT d.sequencial_pedido
                                                    FROM korva_ven.distribuicao_pedido d
                                                    JOIN korva_ven.item_distribuicao_pedido ip
                                                      ON ip.id_distribuicao_pedido = d.id_distribuicao_pedido
                                                   WHERE ip.sequencial_pedido = p.sequencial_pedido)))
) v
 WHERE v.sequencial_nota_saida IS NOT NULL
 ORDER BY v.sequencial_pedido)SQL";

// The windowed sums repeat the order's totals on every row, so they can be read from whichever row
// is current. Items of 2 x 10.00 and 1 x 5.50 carry total_geral 25.50 on both rows. The typed NULL
// and zero columns give the memory table fields that the order item does not supply here.
// RecalculaTotais later overwrites both discount totals and total_geral.
const char* const kSqlItens = R"SQL(SELECT i.sequencial_produto, i.tipo_unidade_medida, i.quantidade,
       CAST(NULL AS numeric) AS quantidade_caixas, i.valor_unitario, i.unidade_medida_faturamento,
       i.quantidade_faturamento, i.valor_unitario_faturamento, i.valor_unitario_tabela,
       coalesce(i.desconto, 0) AS desconto,
       sum(coalesce(i.desconto, 0)) OVER () AS total_desconto, sum(coalesce(i.desconto, 0)) OVER () AS total_desconto_2,
       CAST(0 AS numeric(15,2)) AS total_valor_icms_st,
       sum(round(i.quantidade * i.valor_unitario, 2)) OVER () AS total_geral, CAST(0 AS numeric(15,2)) AS desconto_sobrepreco
  FROM korva_ven.item_pedido i
 WHERE i.sequencial_pedido = :SEQUENCIAL_PEDIDO
 ORDER BY i.sequencial_item_pedido)SQL";

// COMPOSICAO of the returned order's representative (its commission type).
const char* const kSqlRepresentante = R"SQL(SELECT tc.composicao AS "COMPOSICAO"
  FROM korva_ven.pedido p
  JOIN korva_fin.representante r ON r.codigo_representante = p.codigo_representante
  LEFT JOIN korva_fin.tipo_comissao tc ON tc.id_tipo_comissao = r.id_tipo_comissao
 WHERE p.sequencial_pedido = :SEQUENCIAL_PEDIDO)SQL";

}  // namespace

// The window is the plugin's own; tests compile this unit in to reach it.
class JanelaDevolucaoProdutos : public platform::ui::Form, public korva::host::TF_DevolucaoMercadoria {
public:
    // Builds the widgets, binds the queries to the shared session and connects the events, but
    // opens no query; data is first read in FormShow. The widgets get this window as Qt parent,
    // which deletes them.
    explicit JanelaDevolucaoProdutos(QObject* owner = nullptr) : Form(owner)
    {
        SetName(QStringLiteral("F_DevolucaoMercadoria"));
        SetCaption(QStringLiteral("Devolução de Produtos"));
        resize(760, 480);
        auto* layout = new QVBoxLayout(this);
        auto* campos = new QFormLayout;
        ComboPedido = new QComboBox(this);
        VarezuRadioGroup1 = new QComboBox(this);
        // The position of each entry is the value TipoDevolucao returns, from 0 for "Devolução" to
        // 8 for "Devolução com Abatimento Outra Venda". Reordering or inserting entries changes
        // what the context reports.
        VarezuRadioGroup1->addItems({QStringLiteral("Devolução"), QStringLiteral("Refaturamento"),
                                     QStringLiteral("Instruções"), QStringLiteral("Bonificação"),
                                     QStringLiteral("Retorno de Bonificação"), QStringLiteral("Devolução Rejeitada"),
                                     QStringLiteral("Classificação"), QStringLiteral("Devolução com Título a Pagar"),
                                     QStringLiteral("Devolução com Abatimento Outra Venda")});
        VarezuRadioGroup2 = new QComboBox(this);
        // The position counts here too: ExtensaoDevolucao returns 0 for "Parcial" and 1 for
        // "Integral".
        VarezuRadioGroup2->addItems({QStringLiteral("Parcial"), QStringLiteral("Integral")});
        CheckBox1 = new QCheckBox(QStringLiteral("Quebra de Peso"), this);
        EditTransportadora = new QLineEdit(this);
        EditPlaca = new QLineEdit(this);
        EditLacre = new QLineEdit(this);
        campos->addRow(QStringLiteral("Pedido"), ComboPedido);
        campos->addRow(QStringLiteral("Tipo"), VarezuRadioGroup1);
        campos->addRow(QStringLiteral("Devolução"), VarezuRadioGroup2);
        campos->addRow(QString(), CheckBox1);
        campos->addRow(QStringLiteral("Transportadora"), EditTransportadora);
        campos->addRow(QStringLiteral("Placa"), EditPlaca);
        campos->addRow(QStringLiteral("Lacre"), EditLacre);
        layout->addLayout(campos);
        Grade = new platform::ui::DBGrid(this);
        Grade->SetDataSource(&DS_Itens);
        Grade->SetReadOnly(true);
        layout->addWidget(Grade);
        auto* botoes = new QHBoxLayout;
        B_RemoveItem = new QPushButton(QStringLiteral("&Remover Item"), this);
        B_Assistente = new QPushButton(QStringLiteral("&Assistente"), this);
        B_Sair = new QPushButton(QStringLiteral("&Sair"), this);
        botoes->addWidget(B_RemoveItem);
        botoes->addStretch();
        botoes->addWidget(B_Assistente);
        botoes->addWidget(B_Sair);
        layout->addLayout(botoes);
        Situacao = new QLabel(this);
        layout->addWidget(Situacao);

        Q_Pedidos.SetDatabase(&Data_Base());
        Q_Pedidos.SQL().SetText(QString::fromUtf8(kSqlPedidos));
        Q_Itens.SetDatabase(&Data_Base());
        Q_Itens.SQL().SetText(QString::fromUtf8(kSqlItens));
        Q_ParametrosFin.SetDatabase(&Data_Base());
        Q_ParametrosFin.SQL().SetText(QStringLiteral(
            "SELECT codigo_instrucao_parcial, codigo_instrucao_integral, codigo_bonificacao, classificacao_sem_envio, "
            "devolucao_outra_venda_s_envio FROM korva_fin.parametros WHERE codigo_empresa = :CODIGO_EMPRESA"));
        Q_RepresentanteSql.SetDatabase(&Data_Base());
        Q_RepresentanteSql.SQL().SetText(QString::fromUtf8(kSqlRepresentante));
        // The grid is tied to the memory table and not to Q_Itens, so removing a row there leaves
        // the order's stored items alone.
        DS_Itens.SetDataSet(&Q_WorkItens);

        // Fires for changes made by code as well as by the clerk, so clearing or filling the combo
        // in FormShow can also load an order.
        platform::ui::On(ComboPedido, &QComboBox::currentIndexChanged, [this] { CarregaPedido(); });
        platform::ui::On(B_RemoveItem, &QPushButton::clicked, [this] {
            // With no rows left there is no current item to delete, so the click does nothing.
            if (!Q_WorkItens.IsEmpty())
                RemoveItem();
        });
        platform::ui::On(B_Assistente, &QPushButton::clicked, [this] { MostraAssistente(); });
        platform::ui::On(B_Sair, &QPushButton::clicked, [this] { Close(); });
    }

    int TipoDevolucao() const override { return VarezuRadioGroup1->currentIndex(); }
    int ExtensaoDevolucao() const override { return VarezuRadioGroup2->currentIndex(); }
    bool QuebraPeso() const override { return CheckBox1->isChecked(); }
    // Stays an invalid QVariant until CarregaPedido has loaded an order.
    QVariant CodigoEmpresa() const override { return codigoEmpresa_; }
    // What the instructions and settlement windows read in return mode.
    QString SQLInstrucaoTitulo() const override { return korva::titulo_receber::SqlTitulosAbertosDoPedido(); }
    QString SQLTituloAberto() const override { return korva::recebimento::sql_recebimento::SQLPendentes(); }
    platform::db::DataSet& Q_Parametros() override { return Q_ParametrosFin; }
    platform::db::DataSet& Q_Representante() override { return Q_RepresentanteSql; }
    platform::db::DataSet& Q_WorkItemPedido() override { return Q_WorkItens; }
    // Deletes the current row of the working copy, then refreshes the totals so that
    // ValorDevolucao and the total columns agree with the remaining rows.
    void RemoveItem() override
    {
        Q_WorkItens.Delete();
        RecalculaTotais();
    }
    // Returns the figure left by the last RecalculaTotais; code that changes quantities, prices or
    // rows must call that method again before this value is read.
    platform::Decimal ValorDevolucao() const override { return valorDevolucao_; }

    // Reruns the order query at each showing, so the combo reflects the titles open at that
    // moment.
    void FormShow() override
    {
        Q_Pedidos.Close();
        Q_Pedidos.Open();
        ComboPedido->clear();
        // The first item added to the empty combo becomes current and triggers CarregaPedido
        // inside this loop. Its Locate lands on the row the loop is already on, so Next still
        // moves to the second order.
        for (Q_Pedidos.First(); !Q_Pedidos.Eof(); Q_Pedidos.Next())
            ComboPedido->addItem(Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO")->AsString());
        // Called explicitly as well, so that the state is also settled when the query brings no
        // orders and no selection event follows.
        CarregaPedido();
    }

    // Loads the selected order into the context fields, the parameter queries and the working copy
    // of the items. Any earlier removals are lost, because the items are read again from the
    // order.
    void CarregaPedido()
    {
        // Closed before the checks, so the early return leaves no items of the previous order in
        // the grid.
        Q_WorkItens.Close();
        // The index is -1 while the combo is empty. Otherwise the text is turned back into the
        // number used as the key, and Locate puts Q_Pedidos on the row that the lines below read.
        if (ComboPedido->currentIndex() < 0 ||
            !Q_Pedidos.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), ComboPedido->currentText().toDouble()))
            return;
        sequencial_pedido = Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
        sequencial_nota_saida = Q_Pedidos.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
        pedido_agrupado = Q_Pedidos.FieldByName("PEDIDO_AGRUPADO")->AsFloat();
        codigo_cliente = Q_Pedidos.FieldByName("CODIGO_CLIENTE")->AsFloat();
        // The customer who sends the goods back stands as the supplier of the return.
        fornecedor_devolucao = codigo_cliente;
        codigoEmpresa_ = Q_Pedidos.FieldByName("CODIGO_EMPRESA")->Value();
        // Each parameterised query is closed, given its new value and opened again; without the
        // reopening it would go on showing the previous order's data.
        Q_ParametrosFin.Close();
        Q_ParametrosFin.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(codigoEmpresa_);
        Q_ParametrosFin.Open();
        Q_Itens.Close();
        Q_Itens.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(sequencial_pedido);
        Q_Itens.Open();
        Q_WorkItens.LoadFromDataSet(Q_Itens);
        // Runs after each load, since the captions and visibility are set on the fields of the
        // table just loaded.
        LegendasDosItens();
        Q_WorkItens.First();
        Q_RepresentanteSql.Close();
        Q_RepresentanteSql.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(sequencial_pedido);
        Q_RepresentanteSql.Open();
        // Comes last because it needs the loaded rows; it also sets the return value for the newly
        // chosen order.
        RecalculaTotais();
    }

    // The items grid in the clerk's words; the table price, the discount and
    // the totals the wizard reads stay hidden.
    void LegendasDosItens()
    {
        const std::pair<const char*, const char*> legendas[] = {
            {"SEQUENCIAL_PRODUTO", "Produto"},
            {"TIPO_UNIDADE_MEDIDA", "Und"},
            {"QUANTIDADE", "Quantidade"},
            {"QUANTIDADE_CAIXAS", "Caixas"},
            {"VALOR_UNITARIO", "Unitário"},
            {"UNIDADE_MEDIDA_FATURAMENTO", "Unidade Faturamento"},
            {"QUANTIDADE_FATURAMENTO", "Quantidade Faturamento"},
            {"VALOR_UNITARIO_FATURAMENTO", "Vr. Unitário Faturamento"}};
        // Everything is hidden first and only the listed fields are shown again, so a column added
        // to the item query stays out of the grid until it gets a caption here.
        for (int i = 0; i < Q_WorkItens.FieldCount(); ++i)
            Q_WorkItens.Fields(i)->Visible = false;
        // A listed name without a matching field is skipped.
        for (const auto& [nome, legenda] : legendas)
            if (platform::db::Field* campo = Q_WorkItens.FindField(QLatin1String(nome))) {
                campo->SetDisplayLabel(QString::fromUtf8(legenda));
                campo->Visible = true;
            }
    }

    // The totals of the items still returned, on every row, and the value of
    // a title payable: a removed item no longer counts.
    void RecalculaTotais()
    {
        // Two passes are needed: the sums are known only after the last row has been read, and
        // must then be written to every row. With no rows both loops are skipped and the return
        // value becomes zero.
        platform::Decimal desconto, geral;
        // Remembered because both loops move the cursor that the grid follows.
        const int atual = Q_WorkItens.RecNo();
        for (Q_WorkItens.First(); !Q_WorkItens.Eof(); Q_WorkItens.Next()) {
            desconto += Q_WorkItens.FieldByName("DESCONTO")->AsDecimal();
            // Each line is rounded before it is added, as in the item query. A line of 3 x 0.335
            // is 1.005 and counts as 1.01; rounding only the final sum could differ by cents.
            geral += (Q_WorkItens.FieldByName("QUANTIDADE")->AsDecimal() *
                      Q_WorkItens.FieldByName("VALOR_UNITARIO")->AsDecimal())
                         .Round(2, platform::Rounding::HalfAwayFromZero);
        }
        for (Q_WorkItens.First(); !Q_WorkItens.Eof(); Q_WorkItens.Next()) {
            Q_WorkItens.Edit();
            Q_WorkItens.FieldByName("TOTAL_DESCONTO")->SetAsDecimal(desconto);
            Q_WorkItens.FieldByName("TOTAL_DESCONTO_2")->SetAsDecimal(desconto);
            Q_WorkItens.FieldByName("TOTAL_GERAL")->SetAsDecimal(geral);
            Q_WorkItens.Post();
        }
        // Goes back to the remembered row, capped at the row count: position 3 with two rows left
        // becomes 2. An empty table has no row to return to.
        if (atual > 0 && !Q_WorkItens.IsEmpty())
            Q_WorkItens.SetRecNo(std::min(atual, Q_WorkItens.RecordCount()));
        valorDevolucao_ = geral;
    }

    // Copies the transport fields into the context, runs the wizard modally and shows its result
    // in the status label.
    void MostraAssistente()
    {
        // Reset on each run, so the status text cannot repeat the outcome of an earlier return
        // when the wizard is closed without finishing.
        id_devolucao_pedido = 0;
        concluido = false;
        // The carrier is kept as a number; blank or non-numeric text gives 0.
        transportadora = EditTransportadora->text().trimmed().toDouble();
        placa_veiculo = EditPlaca->text().trimmed();
        numero_lacre = EditLacre->text().trimmed();
        // The cast passes this window as the context the wizard works on, and the second argument
        // passes it again as a form. The unique_ptr deletes the wizard on return, before the clerk
        // can start another.
        std::unique_ptr<TF_DevolucaoMercadoriaAssistente> assistente(
            platform::ui::CreateForm<TF_DevolucaoMercadoriaAssistente>(*static_cast<TF_DevolucaoMercadoria*>(this),
                                                                        this));
        assistente->ShowModal();
        Situacao->setText(QStringLiteral("Devolução %1 — %2")
                              .arg(QString::number(qint64(id_devolucao_pedido)),
                                   concluido ? QStringLiteral("concluída") : QStringLiteral("não concluída")));
    }

    QComboBox* ComboPedido = nullptr;
    QLineEdit *EditTransportadora = nullptr, *EditPlaca = nullptr, *EditLacre = nullptr;
    QComboBox* VarezuRadioGroup1 = nullptr;
    QComboBox* VarezuRadioGroup2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    platform::ui::DBGrid* Grade = nullptr;
    QPushButton* B_RemoveItem = nullptr;
    QPushButton* B_Assistente = nullptr;
    QPushButton* B_Sair = nullptr;
    QLabel* Situacao = nullptr;
    platform::db::Query Q_Pedidos, Q_Itens, Q_ParametrosFin, Q_RepresentanteSql;
    // Working copy of the items, shared by the grid, the totals and the wizard.
    platform::db::MemTable Q_WorkItens;
    platform::db::DataSource DS_Itens;
    QVariant codigoEmpresa_;
    platform::Decimal valorDevolucao_;
};

// Entry point called by the host. Both arguments are ignored: the window is modal in each case and
// is deleted when it closes.
void AbreDevolucaoProdutos(void* /*reserved*/, bool /*Modal*/)
{
    try {
        std::unique_ptr<JanelaDevolucaoProdutos> janela(platform::ui::CreateForm<JanelaDevolucaoProdutos>(nullptr));
        // Standard exceptions raised while creating or running the window go to the application's
        // handler and do not travel on into the host.
        janela->ShowModal();
    } catch (const std::exception& erro) {
        platform::ui::Application::Instance().HandleException(nullptr, erro);
    }
}

// Stops the build if the signature drifts from the type the host expects for a form export.
static_assert(std::is_same_v<decltype(&AbreDevolucaoProdutos), korva::host::FormExportFn>);

}  // namespace korva::janelas_hospedeiro
