/*
 * Fills a read-only window about one return: labels and a grid of instructions read by the title,
 * then two grids and their totals read by an order. FormShow drives the reads, taking the title
 * from `origem` and the order either from the title's own link or, in history mode, from
 * `pedido_historico`. The grids are tied to member data sources in the constructor, and each query
 * is handed to its source once it is open. From here the title can be opened in the titles list,
 * with the opener's timer paused meanwhile, or the order can be opened through a replaceable
 * callback.
 */
#include "src/receivables/U_AprovacaoTituloPagarDetalhe.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DBRadioGroup.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/receivables/ChamadaPedidoDevolucao.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include "ui_U_AprovacaoTituloPagarDetalhe.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace {

// The title and the one order linked to it (two orders fail: a single-row
// sub-query, as the header has always been read).
const char* const kDetalhes = R"SQL(SELECT d.sequencial_titulo_receber, d.numero_titulo, d.sequencial_pedido, d.representante,
       substr(korva_ven.notas_pedido(d.sequencial_pedido), 1, 100) AS nota_saida
  FROM (SELECT t.sequencial_titulo_receber, t.numero_titulo,
               (SELECT DISTINCT r.sequencial_pedido FROM korva_fin.relacionamento_titulo_receber r
                 WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber
                   AND r.sequencial_pedido IS NOT NULL) AS sequencial_pedido,
               lpad(t.codigo_representante::text, 8, '0') || ' - ' || rep.razao_social AS representante
          FROM korva_fin.titulo_receber t
          LEFT JOIN korva_fin.representante rep ON rep.codigo_representante = t.codigo_representante
         WHERE t.sequencial_titulo_receber = :titulo) d)SQL";

// An instruction without a remessa or retorno still shows, because those joins are outer. The
// sequence in the ordering keeps instructions with the same date in a fixed order.
const char* const kInstrucao = R"SQL(SELECT it.data, it.usuario_criacao, ic.descricao, it.complemento,
       substr(it.observacao, 1, 250) AS observacao, re.numero_remessa, re.data AS data_remessa,
       rt.data AS data_retorno, rt.sequencial_retorno
  FROM korva_fin.instrucao_titulo it
  JOIN korva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
  LEFT JOIN korva_fin.remessa re ON re.sequencial_remessa = it.sequencial_remessa
  LEFT JOIN korva_fin.retorno rt ON rt.sequencial_retorno = it.sequencial_retorno
 WHERE it.sequencial_titulo_receber = :titulo
 ORDER BY it.data, it.sequencial_instrucao_receber)SQL";

// The returned items: those with a discount.
const char* const kComissao = R"SQL(SELECT p.descricao AS produto, i.quantidade_devolvida, i.desconto,
       sum(i.desconto) OVER () AS total_desconto, m.descricao AS motivo,
       coalesce((SELECT sum(c.valor) FROM korva_fin.conta_corrente_agente c
                  WHERE c.sequencial_pedido = i.sequencial_pedido
                    AND (c.sequencial_especie_comissao IS NULL OR c.operacao = 'D')), 0) AS desc_comissao,
       CASE i.tipo_devolucao WHEN 'D' THEN 'Devolução' WHEN 'B' THEN 'Bonificação' WHEN 'Q' THEN 'Quebra de Peso'
                             WHEN 'R' THEN 'Refaturamento' END AS tipo_devolucao
  FROM korva_ven.item_pedido i
  JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
  LEFT JOIN korva_ven.motivo_devolucao_venda m ON m.codigo_motivo_devolucao_venda = i.codigo_motivo_devolucao
 WHERE i.sequencial_pedido = :pedido
   AND coalesce(i.desconto, 0) <> 0
 ORDER BY i.sequencial_item_pedido)SQL";

// The agent's commission account of the order; 'D' releases are reversals.
const char* const kContaCorrente = R"SQL(SELECT CASE WHEN c.tipo_liberacao = 'D' THEN 'D' ELSE 'C' END AS tipo,
       c.data_criacao, c.usuario, c.data, c.documento, c.valor, c.valor_base, c.aliquota,
       coalesce(sum(c.valor_base) FILTER (WHERE coalesce(c.tipo_liberacao, ' ') <> 'D') OVER (), 0) AS valor_pedido,
       coalesce(sum(c.valor) FILTER (WHERE coalesce(c.tipo_liberacao, ' ') <> 'D') OVER (), 0) AS valor_comissao,
       coalesce(sum(c.valor) FILTER (WHERE c.tipo_liberacao = 'D') OVER (), 0) AS extorno_comissao
  FROM korva_fin.conta_corrente_agente c
 WHERE c.sequencial_pedido = :pedido
 ORDER BY c.data_criacao, c.id_conta_corrente_agente)SQL";

// One grid column: the query field it shows and its caption. The caption holds accented text and
// is read as UTF-8, the field name as Latin-1.
struct Coluna {
    const char* campo;
    const char* titulo;
};

// The array's length is deduced from the argument, so a column added to one of the tables below
// needs no count changed. Existing columns are cleared first, which leaves the grid with exactly
// the table's columns in the table's order.
template <std::size_t N>
void MontaColunas(platform::ui::DBGrid& grade, platform::db::DataSource& fonte, const Coluna (&colunas)[N])
{
    grade.SetReadOnly(true);
    grade.SetDataSource(&fonte);
    auto& c = grade.Columns();
    c.Clear();
    for (const Coluna& coluna : colunas) {
        auto* nova = c.Add();
        nova->SetFieldName(QLatin1String(coluna.campo));
        nova->Title().SetCaption(QString::fromUtf8(coluna.titulo));
    }
}

// Each name here must match a column or alias selected by kInstrucao. The query's remessa and
// retorno values have no column in this grid.
const Coluna kColunasInstrucao[] = {{"DATA", "Data"},
                                    {"USUARIO_CRIACAO", "Usuário"},
                                    {"DESCRICAO", "Descrição"},
                                    {"COMPLEMENTO", "Complemento"},
                                    {"OBSERVACAO", "Observação"}};
// TOTAL_DESCONTO is left out on purpose of the grid's layout: it repeats on every row of kComissao
// and is shown once, in a label.
const Coluna kColunasComissao[] = {{"PRODUTO", "Produto"},       {"QUANTIDADE_DEVOLVIDA", "Qtd Devolvida"},
                                   {"DESCONTO", "Desconto"},     {"MOTIVO", "Motivo"},
                                   {"DESC_COMISSAO", "Desc. Comissão"}, {"TIPO_DEVOLUCAO", "Tipo"}};
const Coluna kColunasConta[] = {{"TIPO", "Tipo"},         {"DATA_CRIACAO", "Data Criação"}, {"USUARIO", "Usuário"},
                                {"DATA", "Liberação"},    {"DOCUMENTO", "Documento"},       {"VALOR", "Comissão"},
                                {"VALOR_BASE", "Valor Base"}, {"ALIQUOTA", "Alíquota"}};

const QString kMascara = QStringLiteral("##,###,##0.00");

// The totals come from window sums that repeat on every row, so the current row is enough and
// nothing is added up here. Two items with discounts of 10.00 and 5.50 both carry TOTAL_DESCONTO
// 15.50. An empty query has no row to read and gives a formatted zero.
QString Total(const platform::db::Query& q, const char* campo)
{
    const platform::Decimal valor = q.IsEmpty() ? platform::Decimal() : q.FieldByName(QLatin1String(campo))->AsDecimal();
    return korva::FormatFloat(kMascara, valor);
}

}  // namespace

TF_AprovacaoTituloPagarDetalhe::TF_AprovacaoTituloPagarDetalhe(QObject* owner) : TF_Consult_Form(owner)
{
    SetName(QStringLiteral("F_AprovacaoTituloPagarDetalhe"));
    SetCaption(QStringLiteral("Detalhes da Devolução"));
    AbrePedidoSomenteLeitura = [this](qint64 pedido) { korva::devolucao::AbrePedidoDevolucaoSomenteLeitura(this, pedido); };
    // The Ui object may end with the constructor: it holds plain pointers, and those needed later
    // are copied into members below.
    Ui::TF_AprovacaoTituloPagarDetalhe ui;
    MontaCorpo(*this, ui);
    PageControl1 = ui.PageControl1;
    lblPedido = ui.lblPedido;
    lblNotaFiscal = ui.lblNotaFiscal;
    lblTitulo = ui.lblTitulo;
    lblAgente = ui.lblAgente;
    lblTotalDesconto = ui.lblTotalDesconto;
    lblTotalValorBase = ui.lblTotalValorBase;
    lblComissao = ui.lblComissao;
    lblExtornoComissao = ui.lblExtornoComissao;
    grdInstrucao = ui.grdInstrucao;
    grdComissao = ui.grdComissao;
    grdContaCorrente = ui.grdContaCorrente;
    MontaColunas(*grdInstrucao, DS_Instrucao, kColunasInstrucao);
    MontaColunas(*grdComissao, DS_Comissao, kColunasComissao);
    MontaColunas(*grdContaCorrente, DS_ContaCorrente, kColunasConta);

    B_Localiza->setVisible(false);
    // The base form's detail and print buttons are reused here: b_detalhe opens the title and
    // b_imprime opens the order.
    b_detalhe->setText(QStringLiteral("&Título Receber"));
    b_imprime->setText(QStringLiteral("&Pedido"));
    platform::ui::On(b_detalhe, &QToolButton::clicked, [this] { b_detalheClick(); });
    platform::ui::On(b_imprime, &QToolButton::clicked, [this] { b_imprimeClick(); });
    auto* titulo = PopupMenu3->addAction(QStringLiteral("Título Receber"));
    titulo->setObjectName(QStringLiteral("TituloReceber1"));
    titulo->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    // The menu item goes through the button's click(), which does nothing while the button is
    // disabled, so both follow one enabled state.
    platform::ui::On(titulo, &QAction::triggered, [this] { b_detalhe->click(); });
    // The order's menu item has never had an action.
    auto* pedido = PopupMenu3->addAction(QStringLiteral("Pedido"));
    pedido->setObjectName(QStringLiteral("Pedido1"));
    pedido->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
}

TF_AprovacaoTituloPagarDetalhe::~TF_AprovacaoTituloPagarDetalhe()
{
    // The sources are detached while the queries still exist; the members and the base form are
    // torn down after this body.
    FormDestroy();
    DS_Instrucao.SetDataSet(nullptr);
    DS_Comissao.SetDataSet(nullptr);
    DS_ContaCorrente.SetDataSet(nullptr);
}

void TF_AprovacaoTituloPagarDetalhe::AbreDetalhes(qint64 titulo)
{
    Q_Detalhes = korva::sql::Abre(QString::fromUtf8(kDetalhes), {{"titulo", titulo}});
    // An unknown title, or title 0 when there is no opener, may give no row; each label then
    // becomes empty instead of a field being read.
    auto texto = [this](const char* campo) {
        return Q_Detalhes->IsEmpty() ? QString() : Q_Detalhes->FieldByName(QLatin1String(campo))->AsString();
    };
    lblPedido->setText(texto("SEQUENCIAL_PEDIDO"));
    lblNotaFiscal->setText(texto("NOTA_SAIDA"));
    lblTitulo->setText(texto("NUMERO_TITULO"));
    lblAgente->setText(texto("REPRESENTANTE"));
    Q_Instrucao = korva::sql::Abre(QString::fromUtf8(kInstrucao), {{"titulo", titulo}});
    // The source gets a plain pointer. Ownership stays with Q_Instrucao, which must live as long
    // as the source shows it.
    DS_Instrucao.SetDataSet(Q_Instrucao.get());
}

void TF_AprovacaoTituloPagarDetalhe::AbreDoPedido(qint64 pedido)
{
    Q_Comissao = korva::sql::Abre(QString::fromUtf8(kComissao), {{"pedido", pedido}});
    // The formats are set before the source receives the query, so the grid's first paint already
    // uses them.
    for (const char* campo : {"DESCONTO", "TOTAL_DESCONTO", "DESC_COMISSAO", "QUANTIDADE_DEVOLVIDA"})
        Q_Comissao->FieldByName(QLatin1String(campo))->DisplayFormat = kMascara;
    DS_Comissao.SetDataSet(Q_Comissao.get());
    lblTotalDesconto->setText(Total(*Q_Comissao, "TOTAL_DESCONTO"));
    Q_ContaCorrente = korva::sql::Abre(QString::fromUtf8(kContaCorrente), {{"pedido", pedido}});
    for (const char* campo : {"VALOR", "VALOR_BASE", "VALOR_PEDIDO", "VALOR_COMISSAO", "EXTORNO_COMISSAO"})
        Q_ContaCorrente->FieldByName(QLatin1String(campo))->DisplayFormat = kMascara;
    DS_ContaCorrente.SetDataSet(Q_ContaCorrente.get());
    // kContaCorrente splits its sums by tipo_liberacao: rows marked 'D' go to the reversal total
    // and the rest, null included, to the other two. Commissions of 100 and 20 with a 'D' row of
    // 30 show 120 as commission and 30 as reversal; the 30 isn't subtracted.
    lblTotalValorBase->setText(Total(*Q_ContaCorrente, "VALOR_PEDIDO"));
    lblComissao->setText(Total(*Q_ContaCorrente, "VALOR_COMISSAO"));
    lblExtornoComissao->setText(Total(*Q_ContaCorrente, "EXTORNO_COMISSAO"));
}

void TF_AprovacaoTituloPagarDetalhe::FormShow()
{
    TF_Consult_Form::FormShow();
    const qint64 titulo = origem ? origem->TituloReceber() : 0;
    AbreDetalhes(titulo);
    // In history mode the order is the one the opener is typing, so the order linked to the title
    // is ignored for the two lower grids though it still fills the labels.
    if (titulo_historico) {
        AbreDoPedido(pedido_historico);
    } else {
        const qint64 pedido = Q_Detalhes->IsEmpty() ? 0 : Q_Detalhes->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger();
        AbreDoPedido(pedido);
    }
    PageControl1->setCurrentIndex(0);
    // b_imprimeClick tests the mode again, as it is public and can be called without the button.
    b_imprime->setEnabled(!titulo_historico);
}

void TF_AprovacaoTituloPagarDetalhe::b_detalheClick() { AbreTituloReceber(); }

void TF_AprovacaoTituloPagarDetalhe::AbreTituloReceber()
{
    const bool aprovacao = !titulo_historico;
    // The timer is switched back on by a destructor, so it also happens when opening the list
    // throws. With a null `origem`, as in history mode, it does nothing. `lista` is declared later
    // and so is destroyed first: the timer restarts after the list is gone.
    struct ReligaTimer {
        OrigemDetalhesDevolucao* origem;
        ~ReligaTimer()
        {
            if (origem)
                origem->HabilitaTimer(true);
        }
    } religa{aprovacao ? origem : nullptr};
    if (aprovacao && origem)
        origem->HabilitaTimer(false);

    // The opener's company is asked for in approval mode alone; history mode uses the session's
    // own company.
    const QVariant empresa = aprovacao && origem ? origem->Empresa() : korva::RetornaEmpresa();
    // The title read by AbreDetalhes is preferred. If that query is absent or empty, the opener's
    // current title is used, and 0 when there is no opener.
    const qint64 titulo = Q_Detalhes && !Q_Detalhes->IsEmpty()
                              ? Q_Detalhes->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsInteger()
                              : (origem ? origem->TituloReceber() : 0);
    std::unique_ptr<TF_Titulo_Receber_Novo> lista(platform::ui::CreateForm<TF_Titulo_Receber_Novo>(this));
    auto& q = lista->Q_Titulo_Receber;
    q.Close();
    // The parameters are replaced between Close and Open, so the list is read afresh for this one
    // title.
    q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(empresa.toLongLong());
    q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(titulo);
    for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
    q.Open();
    if (TF_Titulo_Receber_Novo_Detalhe* detalhe = lista->Detalhe()) {
        // The order matters: HabilitaControles disables the whole detail, and the exit button is
        // enabled again afterwards so that the user can leave.
        auto somenteLeitura = [detalhe] {
            HabilitaControles(detalhe, false);
            detalhe->B_Sair->setEnabled(true);
            detalhe->Novo1->setVisible(false);
            detalhe->b_parcela->setVisible(false);
            detalhe->Grava1->setVisible(false);
            detalhe->VarezuDBRadioGroup1->setEnabled(false);
        };
        somenteLeitura();
        // The detail's own show applies the title's profile again: read only
        // is put back after it.
        detalhe->OnShow = [anterior = detalhe->OnShow, somenteLeitura] {
            // The capture took a copy of the earlier handler before this one replaced it, so the
            // detail's own show work still runs first.
            if (anterior)
                anterior();
            somenteLeitura();
        };
    }
    lista->B_AlteraClick();
}

void TF_AprovacaoTituloPagarDetalhe::b_imprimeClick()
{
    // The callback may have been emptied by whoever created the window, so it is tested along with
    // the row.
    if (titulo_historico || !Q_Detalhes || Q_Detalhes->IsEmpty() || !AbrePedidoSomenteLeitura)
        return;
    AbrePedidoSomenteLeitura(Q_Detalhes->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger());
}
