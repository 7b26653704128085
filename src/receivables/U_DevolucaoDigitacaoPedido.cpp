/*
 * Lets the user type the order that belongs to a return. The header controls edit the dataset of
 * the TPedidoDevolucao handed in, while `Itens` keeps the item rows and `Contexto` supplies data
 * of the return. Leaving a header edit, or choosing from its lookup, runs the same exit method,
 * which checks the code and fills the fields that depend on it. FormShow loads the parameters and
 * permissions those methods rely on, so it must run before them. The header is stored before items
 * are added, and FormClose decides whether the order stays and gets a load list.
 */
#include "src/receivables/U_DevolucaoDigitacaoPedido.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DBMemo.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/RotinasQuery.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_EntryGrid2.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/receivables/U_AprovacaoTituloPagarDetalhe.h"

#include "ui_U_DevolucaoDigitacaoPedido.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using platform::db::DataSetState;
using platform::ui::MessageDlg;

namespace {

// Debt is the open value of the customer's titles plus that of the cheque_pre rows, the latter as
// of the database's current date. Each sum falls back to 0 on its own, since a null on either side
// would make the whole addition null. The outer join keeps a customer that has no situation.
const char* const kCredito = R"SQL(SELECT coalesce(c.limite_credito, 0) AS limite_credito,
       coalesce((SELECT sum(pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber))
                   FROM korva_fin.titulo_receber t WHERE t.codigo_cliente = c.codigo_cliente), 0)
     + coalesce((SELECT sum(pkg_cheque_pre.valor_aberto(p.sequencial_cheque_pre, korva.agora()::date))
                   FROM korva_fin.cheque_pre p WHERE p.codigo_cliente = c.codigo_cliente), 0) AS limite_debito,
       coalesce(c.limite_pedido, 0) AS limite_pedido, s.descricao AS situacao,
       pkg_cliente.pedidos_pendentes(c.codigo_cliente, CAST(:empresa AS numeric), CAST(:pedido AS numeric))
           AS pedidos_pendentes
  FROM korva_fin.cliente c
  LEFT JOIN korva_fin.situacao_cliente s ON s.sequencial_situacao_cliente = c.sequencial_situacao_cliente
 WHERE c.codigo_cliente = :cliente)SQL";

// For unit 'P' the quantity is already a weight; other units are multiplied by the product's net
// weight. An item of 12.5 in 'P' and one of 4 units at 2.5 each give 12.5 + 10 = 22.5. A product
// without a net weight adds 0.
const char* const kPeso = R"SQL(SELECT coalesce(sum(CASE WHEN i.tipo_unidade_medida = 'P' THEN i.quantidade
                             ELSE i.quantidade * coalesce(p.peso_liquido, 0) END), 0) AS peso
  FROM korva_ven.item_pedido i JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE i.sequencial_pedido = :pedido)SQL";

const QString kMascara = QStringLiteral("#,###,###,##0.00");

// Ends an exit check that failed: the message is shown, the focus goes to `foco` if one is given
// and visible, and Abort leaves the calling method. Callers rely on it not returning and go
// straight on to write fields after the call.
[[noreturn]] void Recusa(const QString& texto, platform::ui::MsgDlgType tipo, QWidget* foco = nullptr)
{
    MessageDlg(texto, tipo, {platform::ui::mbOK});
    if (foco && foco->isVisible())
        foco->setFocus();
    platform::Abort();
}

// Changes the background colour alone, on a copy of the widget's own palette, so its other colours
// stay. White marks an edit that can be typed in; the button colour marks a locked one.
void Pinta(QWidget* w, bool branco)
{
    QPalette paleta = w->palette();
    paleta.setColor(QPalette::Base, branco ? QColor(Qt::white) : w->palette().color(QPalette::Button));
    w->setPalette(paleta);
}

// One grid column: its item field, its caption and whether the cell refuses typing.
struct ColunaGrade {
    const char* campo;
    const char* titulo;
    bool somenteLeitura;
};
// FormShow shows or hides the last three columns by position, as indexes 7, 8 and 9. Inserting,
// removing or moving an entry means changing that loop as well. Other places in this window look
// columns up by field name.
const ColunaGrade kColunas[] = {
    {"CODIGO_PRODUTO", "Produto", true},
    {"NOME", "Descrição", true},
    {"DATA_VALIDADE", "Validade", true},
    {"QUANTIDADE", "Quantidade", false},
    {"TIPO_UNIDADE_MEDIDA", "Und", true},
    {"VALOR_UNITARIO", "Unitário", false},
    {"VALOR_TOTAL", "Total", true},
    {"UNIDADE_MEDIDA_FATURAMENTO", "Unidade Faturamento", false},
    {"QUANTIDADE_FATURAMENTO", "Quantidade Faturamento", false},
    {"VALOR_UNITARIO_FATURAMENTO", "Vr. Unitário Faturamento", false},
};

}  // namespace

// The order and the context belong to the caller. The order's dataset is bound to the controls
// here and is still read while the window closes, so it must remain alive for as long as the
// window does.
TF_DevolucaoDigitacaoPedido::TF_DevolucaoDigitacaoPedido(korva::devolucao::TPedidoDevolucao& pedido,
                                                         ContextoDevolucaoPedido& contexto, QObject* owner)
    : TF_DetailGrid2(owner), Pedido(pedido), Contexto(contexto), Itens(Data_Base()), Q_VerificaPermissao(&Data_Base()),
      Q_Cliente(&Data_Base()), Q_Credito_Cliente(&Data_Base()), Q_Peso(&Data_Base())
{
    SetName(QStringLiteral("F_DevolucaoDigitacaoPedido"));
    SetCaption(QStringLiteral("Digitação Pedido"));
    // The Ui object lasts only for the constructor; widgets used later are copied into members,
    // and the others are reached through it just for binding.
    Ui::TF_DevolucaoDigitacaoPedido ui;
    MontaCorpo(*this, ui);
    DBEdit2 = ui.DBEdit2;
    DBEdit1 = ui.DBEdit1;
    DBEdit4 = ui.DBEdit4;
    dbEquipeVenda = ui.dbEquipeVenda;
    DBEdit7 = ui.DBEdit7;
    DBEdit9 = ui.DBEdit9;
    DBEdit3 = ui.DBEdit3;
    DBEdit5 = ui.DBEdit5;
    DBEdit6 = ui.DBEdit6;
    DBEdit11 = ui.DBEdit11;
    SpeedButton1 = ui.SpeedButton1;
    b_representante = ui.b_representante;
    b_Cliente = ui.b_Cliente;
    b_EquipeVenda = ui.b_EquipeVenda;
    SpeedButton2 = ui.SpeedButton2;
    b_secao = ui.b_secao;
    B_Categoria = ui.B_Categoria;
    B_TabelaPreco = ui.B_TabelaPreco;
    B_CondicaoPagamento = ui.B_CondicaoPagamento;
    B_EspeciePagamento = ui.B_EspeciePagamento;
    SpeedButton4 = ui.SpeedButton4;
    pnlEquipeVenda = ui.pnlEquipeVenda;
    pnlRegiaoVenda = ui.pnlRegiaoVenda;
    pnlSecaoComercial = ui.pnlSecaoComercial;
    gbDescontoPromocional = ui.gbDescontoPromocional;
    gbDescontoEspecial = ui.gbDescontoEspecial;
    gbDescontoFinanceiro = ui.gbDescontoFinanceiro;
    CheckBox1 = ui.CheckBox1;
    dtDataEntrega = ui.dtDataEntrega;
    PageControl1 = ui.PageControl1;
    tsDescontos = ui.tsDescontos;
    b_adiciona = ui.b_adiciona;
    b_Composicao = ui.b_Composicao;
    DBGrid1 = ui.DBGrid1;
    mmObsRomaneio = ui.mmObsRomaneio;
    lblSituacao = ui.lblSituacao;
    lblLimiteCredito = ui.lblLimiteCredito;
    lblLimiteDebito = ui.lblLimiteDebito;
    lblPedidosPendentes = ui.lblPedidosPendentes;
    lblSaldo = ui.lblSaldo;
    lblValorTotal = ui.lblValorTotal;
    lblPesoTotal = ui.lblPesoTotal;

    // The button has no place in the designed form. It stays hidden until FormShow finds
    // Historico_Pedido set.
    B_Devolucao = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Devolucao"), QStringLiteral("&Devolução"));
    platform::ui::On(B_Devolucao, &QToolButton::clicked, [this] { B_DevolucaoClick(); });

    // Every header control edits the wizard's order.
    const std::pair<platform::ui::DBEdit*, const char*> campos[] = {
        {DBEdit2, "CODIGO_EMPRESA"},
        {ui.edtRazaoSocial, "RAZAO_SOCIAL"},
        {ui.edtNumeroPedido, "NUMERO_PEDIDO"},
        {ui.edtDataEmissao, "DATA_EMISSAO"},
        {DBEdit1, "CODIGO_ENTIDADE_REPRESENTANTE"},
        {ui.edtNomeRepresentante, "NOME_FANTASIA_REPRESENTANTE"},
        {DBEdit4, "CODIGO_ENTIDADE_CLIENTE"},
        {ui.edtNomeCliente, "NOME_FANTASIA_CLIENTE"},
        {dbEquipeVenda, "CODIGO_EQUIPE_VENDA"},
        {ui.edtDescricaoEquipe, "DESCRICAO_EQUIPE_VENDA"},
        {DBEdit7, "SEQUENCIAL_REGIAO_VENDA"},
        {ui.edtRegiaoVenda, "REGIAO_VENDA"},
        {DBEdit9, "ID_SECAO_COMERCIAL"},
        {ui.edtSecaoComercial, "DESCRICAO_SECAO_COMERCIAL"},
        {DBEdit3, "SEQUENCIAL_CATEGORIA_PEDIDO"},
        {ui.edtDescricaoCategoria, "DESCRICAO_CATEGORIA"},
        {DBEdit5, "NUMERO_TABELA"},
        {ui.edtDescricaoTabela, "DESCRICAO_TABELA_PRECO"},
        {DBEdit6, "CODIGO_CONDICAO_PAGAMENTO"},
        {ui.edtDescricaoCondicao, "DESCRICAO_CONDICAO_PAGAMENTO"},
        {DBEdit11, "ID_ESPECIE_COBRANCA"},
        {ui.edtDescricaoEspecie, "DESCRICAO_ESPECIE_COBRANCA"},
        {ui.edtDescontoPromocional, "DESCONTO_PROMOCIONAL"},
        {ui.edtDescontoEspecial, "DESCONTO_ESPECIAL"},
        {ui.edtDescontoDuplicata, "DESCONTO_DUPLICATA"},
    };
    // Codes and their descriptions are fields of one dataset. An exit method therefore refreshes
    // the text beside a code by writing the description field, with no need to touch the widget.
    for (const auto& campo : campos) {
        campo.first->SetDataSource(&Pedido.DS_Pedido);
        campo.first->SetDataField(QLatin1String(campo.second));
    }
    dtDataEntrega->SetDataSource(&Pedido.DS_Pedido);
    dtDataEntrega->SetDataField(QStringLiteral("DATA_ENTREGA"));
    ui.mmObservacaoNota->SetDataSource(&Pedido.DS_Pedido);
    ui.mmObservacaoNota->SetDataField(QStringLiteral("OBSERVACAO_NOTA"));
    ui.mmObservacao->SetDataSource(&Pedido.DS_Pedido);
    ui.mmObservacao->SetDataField(QStringLiteral("OBSERVACAO"));

    // Ties each code edit to its lookup button and its exit method. A new code edit needs a row
    // here to get both the check on leaving and the F3 key.
    const std::tuple<platform::ui::DBEdit*, QToolButton*, void (TF_DevolucaoDigitacaoPedido::*)()> saidas[] = {
        {DBEdit2, SpeedButton1, &TF_DevolucaoDigitacaoPedido::DBEdit2Exit},
        {DBEdit1, b_representante, &TF_DevolucaoDigitacaoPedido::DBEdit1Exit},
        {DBEdit4, b_Cliente, &TF_DevolucaoDigitacaoPedido::DBEdit4Exit},
        {dbEquipeVenda, b_EquipeVenda, &TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit},
        {DBEdit7, SpeedButton2, &TF_DevolucaoDigitacaoPedido::DBEdit7Exit},
        {DBEdit9, b_secao, &TF_DevolucaoDigitacaoPedido::DBEdit9Exit},
        {DBEdit3, B_Categoria, &TF_DevolucaoDigitacaoPedido::DBEdit3Exit},
        {DBEdit5, B_TabelaPreco, &TF_DevolucaoDigitacaoPedido::DBEdit5Exit},
        {DBEdit6, B_CondicaoPagamento, &TF_DevolucaoDigitacaoPedido::DBEdit6Exit},
        {DBEdit11, B_EspeciePagamento, &TF_DevolucaoDigitacaoPedido::DBEdit11Exit},
    };
    for (const auto& linha : saidas) {
        // The method pointer is copied into a local so that the handlers capture its value; the
        // table itself is gone once the constructor ends.
        void (TF_DevolucaoDigitacaoPedido::*handler)() = std::get<2>(linha);
        // The exit methods can end in Abort, so they are run through RunGuarded instead of letting
        // that escape into the focus event.
        std::get<0>(linha)->OnExit = [this, handler] {
            platform::ui::RunGuarded(this, [this, handler] { (this->*handler)(); });
        };
        korva::LigaF3(std::get<0>(linha), std::get<1>(linha));
    }
    FirstTabField = DBEdit2;
    // Esc in the customer edit goes back to the agent instead of closing.
    platform::ui::OnEvent(DBEdit4, QEvent::ShortcutOverride, [](QEvent& evento) {
        // Accepting the ShortcutOverride makes Qt deliver Esc to the edit as an ordinary key
        // press. Otherwise a shortcut on Esc would take the key first and the handler below would
        // not see it. False lets the edit handle the event as usual.
        const auto& tecla = static_cast<QKeyEvent&>(evento);
        if (tecla.key() == Qt::Key_Escape && tecla.modifiers() == Qt::NoModifier)
            evento.accept();
        return false;
    });
    platform::ui::OnEvent(DBEdit4, QEvent::KeyPress, [this](QEvent& evento) {
        const auto& tecla = static_cast<QKeyEvent&>(evento);
        // Esc with a modifier is left to the edit. A bare Esc is consumed by returning true, so it
        // goes no further than moving the focus.
        if (tecla.key() != Qt::Key_Escape || tecla.modifiers() != Qt::NoModifier)
            return false;
        DBEdit1->setFocus();
        return true;
    });
    // Both FormShow and DBEdit4Exit reopen this query, and the hook brings the section panel up to
    // date for either of them. The destructor removes it again.
    Q_Cliente.AfterOpen = [this](platform::db::DataSet&) { Q_ClienteAfterOpen(); };

    // Lookups: the chosen row writes its value and runs the edit's exit.
    platform::ui::On(SpeedButton1, &QToolButton::clicked, [this] {
        Escolhe(DBEdit2, "CODIGO_EMPRESA",
                Pesquisa(QStringLiteral(R"SQL(SELECT e.codigo_empresa AS "Código Empresa",
       '(' || to_char(e.codigo_empresa, 'FM09') || ') ' || e.razao_social AS "Razão Social"
  FROM korva_fis.empresa e WHERE korva.permissao_empresa(e.codigo_empresa) = 1)SQL"),
                         {}, 1, 2, 0),
                &TF_DevolucaoDigitacaoPedido::DBEdit2Exit);
    });
    platform::ui::On(b_representante, &QToolButton::clicked, [this] {
        // With filter 'R' the agents of the order's sales region are offered; otherwise those of
        // the user's sales teams. In the second case an empty or '0' team code means every team
        // the user belongs to. DISTINCT is needed because one agent can be reached through several
        // regions' users or several teams.
        QString sql;
        if (vFiltro_digitacao_pedido == QLatin1String("R"))
            sql = QStringLiteral(R"SQL(SELECT DISTINCT e.codigo_entidade AS "Código", e.nome_fantasia AS "Nome Fantasia"
  FROM korva_fin.representante r JOIN korva_ven.entidade e ON e.id_entidade = r.id_entidade
  JOIN korva_fin.regiao_representante rr ON rr.codigo_representante = r.codigo_representante
  JOIN korva_fin.regiao_usuario ru ON ru.sequencial_regiao_venda = rr.sequencial_regiao_venda
 WHERE rr.sequencial_regiao_venda = CAST(:regiao AS numeric)
   AND (CAST(:todos AS numeric) <> 0 OR ru.usuario = korva.usuario()))SQL");
        else
            sql = QStringLiteral(R"SQL(SELECT DISTINCT e.codigo_entidade AS "Código", e.nome_fantasia AS "Nome Fantasia"
  FROM korva_ven.equipe_venda_membro m
  JOIN korva_ven.equipe_venda_usuario u ON u.id_equipe_venda = m.id_equipe_venda
  JOIN korva_ven.equipe_venda ev ON ev.id_equipe_venda = m.id_equipe_venda
  JOIN korva_fin.representante r ON r.codigo_representante = m.codigo_representante
  JOIN korva_ven.entidade e ON e.id_entidade = r.id_entidade
 WHERE u.username = korva.usuario()
   AND (coalesce(CAST(:equipe AS text), '0') = '0' OR ev.codigo_equipe_venda::text = CAST(:equipe AS text)))SQL");
        Escolhe(DBEdit1, "CODIGO_ENTIDADE_REPRESENTANTE",
                Pesquisa(sql,
                         vFiltro_digitacao_pedido == QLatin1String("R")
                             ? QList<QPair<QString, QVariant>>{{QStringLiteral("regiao"),
                                                                Valor("SEQUENCIAL_REGIAO_VENDA")},
                                                               {QStringLiteral("todos"), VisualizarPedidos()}}
                             : QList<QPair<QString, QVariant>>{{QStringLiteral("equipe"),
                                                                Valor("CODIGO_EQUIPE_VENDA")}},
                         1, 2, 0),
                &TF_DevolucaoDigitacaoPedido::DBEdit1Exit);
    });
    platform::ui::On(b_Cliente, &QToolButton::clicked, [this] {
        // The region condition is added for filter 'R' alone. The parameter list further down
        // tests this text for emptiness, so :regiao is supplied exactly when the query contains
        // it.
        const QString regiao = vFiltro_digitacao_pedido == QLatin1String("R")
                                   ? QStringLiteral(" AND c.sequencial_regiao_venda = CAST(:regiao AS numeric)")
                                   : QString();
        // When the order has no agent yet, :representante is null and a customer linked to any
        // agent is offered. Once the agent is filled in, its own customers remain.
        Escolhe(DBEdit4, "CODIGO_ENTIDADE_CLIENTE",
                Pesquisa(QStringLiteral(R"SQL(SELECT e.codigo_entidade AS "Código", e.nome_fantasia AS "Fantasia",
       c.razao_social AS "Razão Social", c.cgc AS "CNPJ"
  FROM korva_fin.cliente c JOIN korva_ven.entidade e ON e.id_entidade = c.id_entidade
 WHERE EXISTS (SELECT 1 FROM korva_fin.cliente_representante cr WHERE cr.codigo_cliente = c.codigo_cliente
                  AND (CAST(:representante AS numeric) IS NULL
                       OR cr.codigo_representante = CAST(:representante AS numeric))))SQL") +
                             regiao + QStringLiteral(" ORDER BY e.nome_fantasia"),
                         regiao.isEmpty()
                             ? QList<QPair<QString, QVariant>>{{QStringLiteral("representante"),
                                                                Valor("CODIGO_REPRESENTANTE")}}
                             : QList<QPair<QString, QVariant>>{{QStringLiteral("representante"),
                                                                Valor("CODIGO_REPRESENTANTE")},
                                                               {QStringLiteral("regiao"),
                                                                Valor("SEQUENCIAL_REGIAO_VENDA")}},
                         1, 2, 0),
                &TF_DevolucaoDigitacaoPedido::DBEdit4Exit);
    });
    platform::ui::On(b_EquipeVenda, &QToolButton::clicked, [this] {
        Escolhe(dbEquipeVenda, "CODIGO_EQUIPE_VENDA",
                Pesquisa(QStringLiteral(R"SQL(SELECT ev.codigo_equipe_venda AS "Código", ev.descricao AS "Descrição"
  FROM korva_ven.equipe_venda ev JOIN korva_ven.equipe_venda_usuario u ON u.id_equipe_venda = ev.id_equipe_venda
 WHERE u.username = korva.usuario() ORDER BY ev.descricao)SQL"),
                         {}, 1, 2, 0),
                &TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit);
    });
    platform::ui::On(SpeedButton2, &QToolButton::clicked, [this] {
        // A user whose VISUALIZAR_PEDIDOS is not 0 sees every region; others see the regions
        // assigned to them. DBEdit7Exit applies the same rule to a typed code.
        Escolhe(DBEdit7, "SEQUENCIAL_REGIAO_VENDA",
                Pesquisa(QStringLiteral(R"SQL(SELECT r.sequencial_regiao_venda AS "Código", r.nome AS "Nome"
  FROM korva_fin.regiao_venda r
 WHERE CAST(:todos AS numeric) <> 0
    OR EXISTS (SELECT 1 FROM korva_fin.regiao_usuario ru WHERE ru.sequencial_regiao_venda = r.sequencial_regiao_venda
                  AND ru.usuario = korva.usuario()))SQL"),
                         {{QStringLiteral("todos"), VisualizarPedidos()}}, 1, 2, 0),
                &TF_DevolucaoDigitacaoPedido::DBEdit7Exit);
    });
    platform::ui::On(b_secao, &QToolButton::clicked, [this] {
        // The description comes first in this query, so the result is taken from column 2, the
        // code.
        Escolhe(DBEdit9, "ID_SECAO_COMERCIAL",
                Pesquisa(QStringLiteral(R"SQL(SELECT s.descricao AS "Descrição", s.id_secao_comercial AS "Código"
  FROM korva_ven.secao_comercial s JOIN korva_ven.secao_comercial_cliente sc ON sc.id_secao_comercial = s.id_secao_comercial
 WHERE sc.codigo_cliente = CAST(:cliente AS numeric))SQL"),
                         {{QStringLiteral("cliente"), Valor("CODIGO_CLIENTE")}}, 2, 1, 2),
                &TF_DevolucaoDigitacaoPedido::DBEdit9Exit);
    });
    platform::ui::On(B_Categoria, &QToolButton::clicked, [this] {
        // A category whose permissao_empresa is 0 or null is offered for every company; another
        // value requires a link row for the order's company. Both halves below use the alias c, so
        // this text fits either one.
        const QString empresa = QStringLiteral(
            " AND (coalesce(c.permissao_empresa, 0) = 0 OR EXISTS (SELECT 1 FROM korva_ven.categoria_pedido_empresa ce"
            " WHERE ce.sequencial_categoria_pedido = c.sequencial_categoria_pedido"
            " AND ce.codigo_empresa = CAST(:empresa AS numeric)))");
        // The constant 'R' here and 'C' in the customer's half fill the fourth column, which the
        // combined query sorts by. Because they differ, UNION doesn't merge a category that both
        // the agent and the customer have: it is listed once for each.
        const QString doAgente = QStringLiteral(
            "SELECT c.sequencial_categoria_pedido AS \"Código\", c.descricao AS \"Descrição\","
            " c.categoria_default AS \"Default\", 'R' AS \"Tipo\" FROM korva_ven.categoria_pedido c"
            " JOIN korva_ven.categoria_pedido_representante r ON r.sequencial_categoria_pedido ="
            " c.sequencial_categoria_pedido WHERE r.codigo_representante = CAST(:representante AS numeric)") +
                                 empresa;
        const QString doCliente = QStringLiteral(
            "SELECT c.sequencial_categoria_pedido AS \"Código\", c.descricao AS \"Descrição\","
            " c.categoria_default AS \"Default\", 'C' AS \"Tipo\" FROM korva_ven.categoria_pedido c"
            " JOIN korva_ven.categoria_pedido_cliente r ON r.sequencial_categoria_pedido ="
            " c.sequencial_categoria_pedido WHERE r.codigo_cliente = CAST(:cliente AS numeric)") +
                                  empresa;
        QList<QPair<QString, QVariant>> parametros{{QStringLiteral("empresa"), Valor("CODIGO_EMPRESA")}};
        // Each half brings its own parameter. Filter 0 uses the agent's half, 1 the customer's,
        // and other values both, so for 2 the list holds empresa, representante and cliente.
        if (vFiltroCategoriaVenda != 1)
            parametros.append({QStringLiteral("representante"), Valor("CODIGO_REPRESENTANTE")});
        if (vFiltroCategoriaVenda != 0)
            parametros.append({QStringLiteral("cliente"), Valor("CODIGO_CLIENTE")});
        QString sql;
        // The sort numbers are positions: 4 is the type, 3 the default mark and 1 the code. Filter
        // 2 sorts the type downwards, which puts the agent's 'R' rows before the customer's 'C'
        // rows; any value above 2 sorts it upwards and puts the customer's first.
        switch (vFiltroCategoriaVenda) {
        case 0: sql = doAgente + QStringLiteral(" ORDER BY 3 DESC"); break;
        case 1: sql = doCliente + QStringLiteral(" ORDER BY 3 DESC"); break;
        case 2: sql = doAgente + QStringLiteral(" UNION ") + doCliente + QStringLiteral(" ORDER BY 4 DESC, 3 DESC, 1 DESC"); break;
        default: sql = doAgente + QStringLiteral(" UNION ") + doCliente + QStringLiteral(" ORDER BY 4 ASC, 3 ASC, 1 DESC"); break;
        }
        Escolhe(DBEdit3, "SEQUENCIAL_CATEGORIA_PEDIDO",
                Pesquisa(sql, parametros, 1, 1, 2),
                &TF_DevolucaoDigitacaoPedido::DBEdit3Exit);
    });
    platform::ui::On(B_TabelaPreco, &QToolButton::clicked, [this] {
        // Cancelled tables are not offered. With tabela_preco_descentralizada at 1 the table must
        // also belong to the order's company; with any other value the company is not looked at.
        Escolhe(DBEdit5, "NUMERO_TABELA",
                Pesquisa(QStringLiteral(R"SQL(SELECT t.descricao AS "Descrição", t.numero_tabela AS "Número"
  FROM korva_ven.tabela_preco t
  JOIN korva_ven.tabela_preco_representante r ON r.sequencial_tabela_preco = t.sequencial_tabela_preco
 WHERE r.codigo_representante = CAST(:representante AS numeric) AND coalesce(t.cancelado, 0) <> 1
   AND (CAST(:descentralizada AS numeric) <> 1 OR t.codigo_empresa = CAST(:empresa AS numeric)))SQL"),
                         {{QStringLiteral("representante"), Valor("CODIGO_REPRESENTANTE")},
                          {QStringLiteral("descentralizada"), tabela_preco_descentralizada},
                          {QStringLiteral("empresa"), Valor("CODIGO_EMPRESA")}},
                         2, 1, 0),
                &TF_DevolucaoDigitacaoPedido::DBEdit5Exit);
    });
    platform::ui::On(B_CondicaoPagamento, &QToolButton::clicked, [this] {
        // The conditions offered are those allowed for the customer's current situation, not a
        // list kept per customer. DBEdit6Exit tests a typed code through the same joins.
        Escolhe(DBEdit6, "CODIGO_CONDICAO_PAGAMENTO",
                Pesquisa(QStringLiteral(R"SQL(SELECT cp.descricao AS "Descrição", cp.codigo_condicao_pagamento AS "Código"
  FROM korva_ven.condicao_pagamento cp
  JOIN korva_fin.condicao_situacao cs ON cs.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento
  JOIN korva_fin.cliente c ON c.sequencial_situacao_cliente = cs.sequencial_situacao_cliente
 WHERE c.codigo_cliente = CAST(:cliente AS numeric))SQL"),
                         {{QStringLiteral("cliente"), Valor("CODIGO_CLIENTE")}}, 2, 1, 0),
                &TF_DevolucaoDigitacaoPedido::DBEdit6Exit);
    });
    platform::ui::On(B_EspeciePagamento, &QToolButton::clicked, [this] {
        const QString tipo = QStringLiteral(
            "CASE e.tipo WHEN 'CO' THEN 'Cobrança' WHEN 'CA' THEN 'Carteira' WHEN 'CH' THEN 'Cheque-Pré'"
            " WHEN 'AV' THEN 'À Vista' ELSE e.tipo END AS \"Tipo\"");
        // especie_pagamento_cliente is set by DBEdit4Exit when the customer has payment species of
        // its own. At 1 the customer's list is used, otherwise the agent's, and DBEdit11Exit makes
        // the same choice when it checks the code.
        const QString sql =
            especie_pagamento_cliente == 1
                ? QStringLiteral("SELECT e.descricao AS \"Descrição\", e.id_especie_cobranca AS \"Código\", ") + tipo +
                      QStringLiteral(" FROM korva_fin.especie_cobranca e JOIN korva_fin.especie_cobranca_cliente x"
                                     " ON x.id_especie_cobranca = e.id_especie_cobranca"
                                     " WHERE x.codigo_cliente = CAST(:cliente AS numeric)")
                : QStringLiteral("SELECT e.descricao AS \"Descrição\", e.id_especie_cobranca AS \"Código\", ") + tipo +
                      QStringLiteral(" FROM korva_fin.especie_cobranca e JOIN korva_fin.especie_cobranca_repres x"
                                     " ON x.id_especie_cobranca = e.id_especie_cobranca"
                                     " WHERE x.codigo_representante = CAST(:representante AS numeric)");
        Escolhe(DBEdit11, "ID_ESPECIE_COBRANCA",
                Pesquisa(sql,
                         especie_pagamento_cliente == 1
                             ? QList<QPair<QString, QVariant>>{{QStringLiteral("cliente"), Valor("CODIGO_CLIENTE")}}
                             : QList<QPair<QString, QVariant>>{{QStringLiteral("representante"),
                                                                Valor("CODIGO_REPRESENTANTE")}},
                         2, 1, 0),
                &TF_DevolucaoDigitacaoPedido::DBEdit11Exit);
    });
    // Enter in the species edit adds the returned items.
    platform::ui::OnEvent(DBEdit11, QEvent::KeyPress, [this](QEvent& evento) {
        // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are
        // tested. Returning true keeps the key from the edit once the items were added.
        const int tecla = static_cast<QKeyEvent&>(evento).key();
        if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
            return false;
        b_adicionaClick();
        return true;
    });
    platform::ui::On(CheckBox1, &QCheckBox::clicked, [this] { CheckBox1Click(); });
    platform::ui::On(b_adiciona, &QPushButton::clicked, [this] { b_adicionaClick(); });
    platform::ui::On(b_Composicao, &QPushButton::clicked, [this] { b_ComposicaoClick(); });
    platform::ui::On(SpeedButton4, &QToolButton::clicked, [this] { SpeedButton4Click(); });

    DBGrid1->SetDataSource(&Itens.DS_Item_Pedido);
    auto& colunas = DBGrid1->Columns();
    colunas.Clear();
    for (const ColunaGrade& coluna : kColunas) {
        auto* nova = colunas.Add();
        nova->SetFieldName(QLatin1String(coluna.campo));
        nova->Title().SetCaption(QString::fromUtf8(coluna.titulo));
        nova->SetReadOnly(coluna.somenteLeitura);
    }
    DBGrid1->OnTitleClick = [this](platform::ui::GridColumn& coluna) { OrdenaPorColuna(DBGrid1, coluna); };
    // The line total is worked out when the cursor leaves the quantity or price column, using the
    // column it came from. Moving up or down within one column changes no column and is ignored,
    // and so is the first move, which has no earlier cell.
    platform::ui::On(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged,
                     [this](const QModelIndex& atual, const QModelIndex& anterior) {
                         if (!anterior.isValid() || atual.column() == anterior.column())
                             return;
                         const QString campo = DBGrid1->Columns().Items(anterior.column())->FieldName();
                         if (campo == QLatin1String("VALOR_UNITARIO") || campo == QLatin1String("QUANTIDADE"))
                             Itens.AtualizaTotal();
                     });
    // "Und" is changed by keys only.
    platform::ui::OnEvent(DBGrid1, QEvent::KeyPress, [this](QEvent& evento) {
        // The unit column is read only for the grid's editor, so its key presses are caught here
        // and passed to TeclaUnidade. Just the first character of the text counts. Keys that
        // produce no text, such as the arrows, are left to the grid so that the user can still
        // move about.
        const auto& tecla = static_cast<QKeyEvent&>(evento);
        const int coluna = DBGrid1->SelectedIndex();
        if (coluna < 0 || DBGrid1->Columns().Items(coluna)->FieldName() != QLatin1String("TIPO_UNIDADE_MEDIDA") ||
            tecla.text().isEmpty())
            return false;
        Itens.TeclaUnidade(tecla.text().at(0));
        return true;
    });
    // The header is read from the dataset at each call, so the items work with what has been typed
    // by then and not with the values at creation.
    Itens.cabecalho = [this] { return korva::devolucao::CabecalhoDe(Pedido.Q_Pedido); };
    Itens.refaturamento = Contexto.Refaturamento();
    // After an item is stored the whole list is read again, which loses the current row; the key
    // passed in lets ReabreNoItem find it again.
    Itens.aposGravar = [this](qint64 item) { ReabreNoItem(item); };
    b_Composicao->setEnabled(false);
    B_Devolucao->setVisible(false);
    // Lets the order reach its window. The destructor takes this back.
    Pedido.janela = this;
    efetivado = false;
    Historico_Pedido = false;
}

TF_DevolucaoDigitacaoPedido::~TF_DevolucaoDigitacaoPedido()
{
    // The link is cleared only while it still points here, so a newer window that registered
    // itself on the same order keeps its own.
    if (Pedido.janela == this)
        Pedido.janela = nullptr;
    // The hooks call methods of this window and the grid shows rows owned by `Itens`. All three
    // are cut here, before the members are destroyed and the base form removes its widgets.
    Q_Cliente.AfterOpen = nullptr;
    Itens.aposGravar = nullptr;
    DBGrid1->SetDataSource(nullptr);
}

platform::db::Field* TF_DevolucaoDigitacaoPedido::Campo(const char* nome) const
{
    return Pedido.Q_Pedido.FieldByName(QLatin1String(nome));
}

// A null field becomes an invalid QVariant, the form in which an empty value is passed to queries
// and parameters throughout this window.
QVariant TF_DevolucaoDigitacaoPedido::Valor(const char* nome) const
{
    const auto* f = Campo(nome);
    return f->IsNull() ? QVariant() : f->Value();
}

// Zero counts as not filled in, and blanks around the text don't matter: "", "  " and " 0 " are
// all false, "12" is true. Exit methods use this to skip codes that were left empty.
bool TF_DevolucaoDigitacaoPedido::Preenchido(const char* nome) const
{
    const QString texto = Campo(nome)->AsString().trimmed();
    return !texto.isEmpty() && texto != QLatin1String("0");
}

bool TF_DevolucaoDigitacaoPedido::Alterado() const { return korva::RegistroAlterado(&Pedido.Q_Pedido); }

bool TF_DevolucaoDigitacaoPedido::TabelaPrecoHabilitada() const { return B_TabelaPreco->isEnabled(); }

// Until FormShow has opened the permission query, or when the user has no employee row, the answer
// is 0, the restricted case.
int TF_DevolucaoDigitacaoPedido::VisualizarPedidos() const
{
    return Q_VerificaPermissao.Active() && !Q_VerificaPermissao.IsEmpty()
               ? Q_VerificaPermissao.FieldByName(QStringLiteral("VISUALIZAR_PEDIDOS"))->AsInteger()
               : 0;
}

void TF_DevolucaoDigitacaoPedido::FocaEquipeVenda()
{
    if (dbEquipeVenda->isVisible())
        dbEquipeVenda->setFocus();
}

// Sets the whole state from `travado` instead of adding to an earlier lock, so the last call for
// an edit decides. The lookup button follows the edit; otherwise a locked value could still be
// changed through the lookup. Pass null when there is no button.
void TF_DevolucaoDigitacaoPedido::Trava(QWidget* campo, QToolButton* botao, bool travado)
{
    campo->setEnabled(!travado);
    Pinta(campo, !travado);
    if (botao)
        botao->setEnabled(!travado);
}

// `resultado` is the position, counted from 1, of the query column whose value comes back. Callers
// pass 1 where the code is selected first and 2 where the description comes first.
QVariant TF_DevolucaoDigitacaoPedido::Pesquisa(const QString& sql, const QList<QPair<QString, QVariant>>& parametros,
                                               int resultado, int campoPadrao, int operadorPadrao)
{
    return F_PesquisaGlobal2->Open(sql, parametros, resultado, campoPadrao, operadorPadrao, pgWordSearch);
}

void TF_DevolucaoDigitacaoPedido::Escolhe(platform::ui::DBEdit* edit, const char* campo, const QVariant& valor,
                                          void (TF_DevolucaoDigitacaoPedido::*saida)())
{
    // A lookup left without a choice changes nothing and doesn't even put the order into edit.
    if (!valor.isValid() || valor.isNull())
        return;
    // The dataset must be in an editing state before the field is written. The exit method then
    // runs as if the code had been typed, so a chosen value passes the same checks. If that method
    // refuses the value, Abort leaves before the focus line below.
    Pedido.Q_Pedido.Edit();
    Campo(campo)->SetValue(valor);
    (this->*saida)();
    edit->setFocus();
}

void TF_DevolucaoDigitacaoPedido::MostraEquipeOuRegiao()
{
    pnlEquipeVenda->setVisible(vFiltro_digitacao_pedido == QLatin1String("E"));
    // isVisibleTo tells whether the panel would show together with the window. isVisible is false
    // as long as the window isn't on screen, and then filter 'E' would bring up both panels.
    pnlRegiaoVenda->setVisible(!pnlEquipeVenda->isVisibleTo(this));
}

void TF_DevolucaoDigitacaoPedido::AbreItens()
{
    // The limit is handed over on each reading, since FormShow can load a new value for it.
    Itens.LimiteItensPedido = LimiteItensPedido;
    Itens.Abre(Campo("SEQUENCIAL_PEDIDO")->AsInteger());
    // VALOR_TOTAL_GERAL is read from the current row as the total for the whole order; with no
    // items there is no row, so a formatted zero is shown instead.
    lblValorTotal->setText(
        Itens.Q_Item_Pedido.IsEmpty()
            ? korva::FormatFloat(QStringLiteral("###,##0.00"), platform::Decimal())
            : korva::FormatFloat(QStringLiteral("###,##0.00"),
                                 Itens.Q_Item_Pedido.FieldByName(QStringLiteral("VALOR_TOTAL_GERAL"))->AsDecimal()));
    Q_Peso.Close();
    Q_Peso.SQL().SetText(QString::fromUtf8(kPeso));
    Q_Peso.ParamByName(QStringLiteral("pedido"))->SetAsInteger(Campo("SEQUENCIAL_PEDIDO")->AsInteger());
    Q_Peso.Open();
    // The weight query is a plain sum without grouping and so returns one row even for an order
    // without items. That is why no test for emptiness comes before this read.
    lblPesoTotal->setText(korva::FormatFloat(QStringLiteral("###,##0.00"), Q_Peso.Fields(0)->AsDecimal()));
}

void TF_DevolucaoDigitacaoPedido::Q_ClienteAfterOpen()
{
    const DataSetState estado = Pedido.Q_Pedido.State();
    // While the order is merely being browsed the panel and the lock stay as they are.
    if (estado != DataSetState::Edit && estado != DataSetState::Insert)
        return;
    const int temSecao = Q_Cliente.IsEmpty() ? 0 : Q_Cliente.FieldByName(QStringLiteral("TEM_SECAO"))->AsInteger();
    pnlSecaoComercial->setVisible(temSecao > 0);
    // On a new order for a customer with sections the price table is locked, because DBEdit9Exit
    // takes it from the chosen section. A customer without sections gets the edit unlocked here.
    // An order in edit keeps the lock it already has.
    if (estado == DataSetState::Insert)
        Trava(DBEdit5, B_TabelaPreco, temSecao > 0);
}

void TF_DevolucaoDigitacaoPedido::ReabreNoItem(qint64 item)
{
    AbreItens();
    auto& itens = Itens.Q_Item_Pedido;
    // Reading the items again puts the cursor elsewhere, so the stored item is looked up by its
    // key before the row is opened for editing. Otherwise the user would go on typing in another
    // item.
    itens.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item);
    FocaQuantidade();
    if (!itens.IsEmpty())
        itens.Edit();
}

void TF_DevolucaoDigitacaoPedido::FocaQuantidade()
{
    // The column is found by field name, so this keeps working when the order of kColunas changes.
    for (int i = 0; i < DBGrid1->Columns().Count(); ++i)
        if (DBGrid1->Columns().Items(i)->FieldName() == QLatin1String("QUANTIDADE"))
            DBGrid1->SetSelectedIndex(i);
    if (DBGrid1->isVisible())
        DBGrid1->setFocus();
}

void TF_DevolucaoDigitacaoPedido::AbreCreditoCliente()
{
    Q_Credito_Cliente.Close();
    Q_Credito_Cliente.SQL().SetText(QString::fromUtf8(kCredito));
    Q_Credito_Cliente.ParamByName(QStringLiteral("cliente"))->SetValue(Valor("CODIGO_CLIENTE"));
    Q_Credito_Cliente.ParamByName(QStringLiteral("empresa"))->SetValue(Valor("CODIGO_EMPRESA"));
    Q_Credito_Cliente.ParamByName(QStringLiteral("pedido"))->SetValue(Valor("SEQUENCIAL_PEDIDO"));
    Q_Credito_Cliente.Open();
    platform::Decimal credito, debito, pendentes;
    QString situacao;
    // An order without a customer finds no row. The values then keep their starting state, so the
    // labels show zeros and an empty situation, not those of an earlier customer.
    if (!Q_Credito_Cliente.IsEmpty()) {
        credito = Q_Credito_Cliente.FieldByName(QStringLiteral("LIMITE_CREDITO"))->AsDecimal();
        debito = Q_Credito_Cliente.FieldByName(QStringLiteral("LIMITE_DEBITO"))->AsDecimal();
        pendentes = Q_Credito_Cliente.FieldByName(QStringLiteral("PEDIDOS_PENDENTES"))->AsDecimal();
        situacao = Q_Credito_Cliente.FieldByName(QStringLiteral("SITUACAO"))->AsString();
    }
    lblSituacao->setText(situacao);
    lblLimiteCredito->setText(korva::FormatFloat(kMascara, credito));
    lblLimiteDebito->setText(korva::FormatFloat(kMascara, debito));
    lblPedidosPendentes->setText(korva::FormatFloat(kMascara, pendentes));
    // A limit of 10,000 with 3,500 of debt and 2,000 in pending orders leaves 4,500. The result
    // isn't cut at zero, so a customer above the limit shows a negative balance.
    lblSaldo->setText(korva::FormatFloat(kMascara, credito - debito - pendentes));
}

// Prepares the window for the order's current state. It runs at the first show and again from
// B_NovoClick, so what one order may have changed has to be set anew here. Parameters are loaded
// first, since the panels, queries and locks that follow depend on them.
void TF_DevolucaoDigitacaoPedido::FormShow()
{
    TF_DetailGrid2::FormShow();
    // The two filters are parameters of the company of the return. The price table rule and the
    // invoicing columns below use the order's own company, which may be a different one.
    const qint64 empresaDevolucao = Pedido.empresaDevolucao;
    vFiltroCategoriaVenda = korva::RetornaValorCampo(QStringLiteral("KORVA_VEN.PARAMETROS"),
                                                     QStringLiteral("FILTRO_CATEGORIA_PEDIDO"),
                                                     QStringLiteral("CODIGO_EMPRESA"), {}, empresaDevolucao)
                                .toInt();
    vFiltro_digitacao_pedido = korva::RetornaValorCampo(QStringLiteral("KORVA_VEN.PARAMETROS"),
                                                        QStringLiteral("FILTRO_DIGITACAO_PEDIDO"),
                                                        QStringLiteral("CODIGO_EMPRESA"), {}, empresaDevolucao)
                                   .toString();
    MostraEquipeOuRegiao();
    tabela_preco_descentralizada =
        korva::RetornaValorCampo(QStringLiteral("KORVA_VEN.PARAMETROS"), QStringLiteral("TABELA_PRECO_DESCENTRALIZADA"),
                                 QStringLiteral("CODIGO_EMPRESA"), {}, Valor("CODIGO_EMPRESA"))
            .toInt();
    LimiteItensPedido = korva::RetornaConfig(QStringLiteral("LIMITE_ITENS_PEDIDO")).toInt();
    MainTable = &Pedido.Q_Pedido;
    // An order in edit already has its agent and customer, so the discount tab can be worked out
    // now. Otherwise it stays hidden until DBEdit1Exit or DBEdit4Exit has a code to work with.
    if (Pedido.Q_Pedido.State() == DataSetState::Edit) {
        CheckBox1->setChecked(!Campo("DATA_ENTREGA")->IsNull());
        Visualiza_Descontos();
    } else {
        PageControl1->setTabVisible(PageControl1->indexOf(tsDescontos), false);
    }
    dtDataEntrega->setEnabled(CheckBox1->isChecked());
    Pinta(dtDataEntrega, CheckBox1->isChecked());
    // Hidden first, because opening Q_Cliente just below runs Q_ClienteAfterOpen, which shows the
    // panel again if the customer has sections. In the opposite order that result would be lost.
    pnlSecaoComercial->setVisible(false);
    Q_Cliente.Close();
    // The text is set here alone; DBEdit4Exit changes just the parameter and opens the query
    // again, so it needs this method to have run. The customer is an outer join, so an entity that
    // is no customer still returns a row, with TEM_SECAO at 0.
    Q_Cliente.SQL().SetText(QStringLiteral(R"SQL(SELECT e.id_entidade, c.cgc_matriz,
       (SELECT count(*) FROM korva_ven.secao_comercial_cliente s WHERE s.codigo_cliente = c.codigo_cliente) AS tem_secao
  FROM korva_ven.entidade e LEFT JOIN korva_fin.cliente c ON c.id_entidade = e.id_entidade
 WHERE e.codigo_entidade = :entidade)SQL"));
    Q_Cliente.ParamByName(QStringLiteral("entidade"))->SetValue(Valor("CODIGO_ENTIDADE_CLIENTE"));
    Q_Cliente.Open();
    AbreCreditoCliente();
    AbreItens();
    // The user's profile, matched as the database user's name pattern.
    Q_VerificaPermissao.Close();
    Q_VerificaPermissao.SQL().SetText(QStringLiteral(
        "SELECT visualizar_pedidos, alterar_pedidos FROM korva_rh.funcionario WHERE username LIKE :usuario"));
    Q_VerificaPermissao.ParamByName(QStringLiteral("usuario"))->SetAsString(korva::RetornaUsuario());
    // This has to be open before the payment condition is locked further down, as
    // VisualizarPedidos answers 0 until then.
    Q_VerificaPermissao.Open();
    Trava(DBEdit5, B_TabelaPreco, !Itens.Q_Item_Pedido.IsEmpty());
    Trava(DBEdit5, B_TabelaPreco, !Campo("TABELA_CLIENTE")->IsNull());
    const bool inserindo = Pedido.Q_Pedido.State() == DataSetState::Insert;
    // The condition can be changed on a new order by anyone, and on an existing one just by a user
    // whose VISUALIZAR_PEDIDOS is 1.
    Trava(DBEdit6, B_CondicaoPagamento, !(inserindo || VisualizarPedidos() == 1));
    PageControl1->setCurrentIndex(0);
    B_Devolucao->setVisible(Historico_Pedido);
    B_Devolucao->setEnabled(Historico_Pedido);
    const bool criterio = korva::RetornaValorCampo(QStringLiteral("KORVA_VEN.PARAMETROS"),
                                                   QStringLiteral("HABILITA_CRITERIO_FATURAMENTO"),
                                                   QStringLiteral("CODIGO_EMPRESA"), {}, Valor("CODIGO_EMPRESA"))
                              .toInt() == 1;
    // Positions 7 to 9 of kColunas are the invoicing unit, quantity and unit price, shown when the
    // company's parameter is 1.
    for (int i = 7; i < 10; ++i)
        DBGrid1->Columns().Items(i)->SetVisible(criterio);

    // Finds out whether the user is an agent, by way of the entity shared by the employee and the
    // agent. A row means the user types orders as that agent.
    const auto representante = korva::sql::Abre(QStringLiteral(R"SQL(SELECT e.codigo_entidade, r.codigo_representante,
       r.tipo_agente, e.nome_fantasia
  FROM korva_fin.representante r JOIN korva_ven.entidade e ON e.id_entidade = r.id_entidade
  JOIN korva_rh.funcionario f ON f.id_entidade = e.id_entidade
 WHERE f.username = korva.usuario() LIMIT 1)SQL"));
    vTipoRepresentante.clear();
    vRepresentanteDigitando = !representante->IsEmpty();
    if (vRepresentanteDigitando) {
        vTipoRepresentante = representante->FieldByName("TIPO_AGENTE")->AsString();
        // With the team filter, an agent who opens a new order gets its own code filled in. Types
        // 'S' and 'G' may change it to another agent; other types find the edit and its lookup
        // closed. With the region filter none of this is applied.
        if (vFiltro_digitacao_pedido == QLatin1String("E")) {
            if (inserindo) {
                Campo("CODIGO_ENTIDADE_REPRESENTANTE")->SetValue(representante->Fields(0)->Value());
                Campo("CODIGO_REPRESENTANTE")->SetValue(representante->Fields(1)->Value());
                Campo("NOME_FANTASIA_REPRESENTANTE")->SetValue(representante->Fields(3)->Value());
            }
            const bool livre = vTipoRepresentante == QLatin1String("S") || vTipoRepresentante == QLatin1String("G");
            DBEdit1->SetReadOnly(!livre);
            Pinta(DBEdit1, livre);
            b_representante->setEnabled(livre);
        }
    } else {
        // A user who is no agent starts a new order with the agent empty and has to enter one. An
        // order in edit keeps its agent.
        if (inserindo) {
            Campo("CODIGO_ENTIDADE_REPRESENTANTE")->Clear();
            Campo("CODIGO_REPRESENTANTE")->Clear();
            Campo("NOME_FANTASIA_REPRESENTANTE")->Clear();
        }
        DBEdit1->SetReadOnly(false);
        Pinta(DBEdit1, true);
        b_representante->setEnabled(true);
    }
}

// Decides which discount groups the order may use, from marks on the agent and the customer. It
// runs again whenever either of them is accepted, because the answer can change with both.
void TF_DevolucaoDigitacaoPedido::Visualiza_Descontos()
{
    const auto rep = korva::sql::Abre(
        QStringLiteral("SELECT coalesce(desconto_promocional, 0), coalesce(desconto_concedido, 0),"
                       " coalesce(desconto_especial, 0) FROM korva_fin.representante WHERE codigo_representante = :r"),
        {{"r", Valor("CODIGO_REPRESENTANTE")}});
    const int promocional = rep->IsEmpty() ? 0 : rep->Fields(0)->AsInteger();
    const int concedido = rep->IsEmpty() ? 0 : rep->Fields(1)->AsInteger();
    const int especial = rep->IsEmpty() ? 0 : rep->Fields(2)->AsInteger();
    const int permitido = korva::sql::Valor(QStringLiteral("SELECT coalesce(permitir_desconto_especial, 0)"
                                                           " FROM korva_fin.cliente WHERE codigo_cliente = :c"),
                                            {{"c", Valor("CODIGO_CLIENTE")}})
                              .toInt();
    const int aba = PageControl1->indexOf(tsDescontos);
    // The special discount needs the agreement of both sides: an agent marked 1 with a customer
    // marked 0 gets none. The other two depend on the agent alone.
    const bool comEspecial = permitido == 1 && especial == 1;
    // With no discount allowed the tab goes away as a whole. The groups aren't visited in this
    // case, so the discount fields keep their values.
    if (promocional != 1 && concedido != 1 && !comEspecial) {
        PageControl1->setTabVisible(aba, false);
        return;
    }
    PageControl1->setTabVisible(aba, true);
    // Hiding a group also writes 0 to its field, so a discount allowed for an earlier agent
    // doesn't stay in the order where nobody can see it. In browse the field can't be written, so
    // it is left as it is.
    const auto grupo = [this](QFrame* quadro, bool mostra, const char* campo) {
        quadro->setVisible(mostra);
        if (!mostra && Pedido.Q_Pedido.State() != DataSetState::Browse)
            Campo(campo)->SetAsInteger(0);
    };
    grupo(gbDescontoPromocional, promocional == 1, "DESCONTO_PROMOCIONAL");
    // The agent's desconto_concedido is the mark that opens DESCONTO_DUPLICATA; the names differ,
    // but they belong together.
    grupo(gbDescontoFinanceiro, concedido == 1, "DESCONTO_DUPLICATA");
    grupo(gbDescontoEspecial, comEspecial, "DESCONTO_ESPECIAL");
}

void TF_DevolucaoDigitacaoPedido::DBEdit2Exit()
{
    Campo("RAZAO_SOCIAL")
        ->SetValue(korva::RetornaValorCampo(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                            QStringLiteral("CODIGO_EMPRESA"), {}, Valor("CODIGO_EMPRESA")));
}

void TF_DevolucaoDigitacaoPedido::DBEdit1Exit()
{
    // An empty code, or an order in which nothing was changed, needs no check, so tabbing through
    // the edits of an untouched order costs no queries and brings no messages.
    if (!Preenchido("CODIGO_ENTIDADE_REPRESENTANTE") || !Alterado())
        return;
    const QVariant entidade = Valor("CODIGO_ENTIDADE_REPRESENTANTE");
    if (vFiltro_digitacao_pedido != QLatin1String("R")) {
        // In team mode the agent must belong to one of the user's teams, and to the typed team
        // when there is one; an empty or '0' team accepts any of them. LIMIT 1 is enough because
        // the same agent found through several teams gives the same code and name.
        const auto achado = korva::sql::Abre(QStringLiteral(R"SQL(SELECT r.codigo_representante, e.nome_fantasia
  FROM korva_ven.equipe_venda_membro m
  JOIN korva_ven.equipe_venda_usuario u ON u.id_equipe_venda = m.id_equipe_venda
  JOIN korva_ven.equipe_venda ev ON ev.id_equipe_venda = m.id_equipe_venda
  JOIN korva_fin.representante r ON r.codigo_representante = m.codigo_representante
  JOIN korva_ven.entidade e ON e.id_entidade = r.id_entidade
 WHERE u.username = korva.usuario() AND e.codigo_entidade = :entidade
   AND (coalesce(CAST(:equipe AS text), '0') = '0' OR ev.codigo_equipe_venda::text = CAST(:equipe AS text))
 LIMIT 1)SQL"),
                                             {{"entidade", entidade}, {"equipe", Valor("CODIGO_EQUIPE_VENDA")}});
        // The focus returns to the agent edit except when the user is an agent, whose edit may be
        // closed for typing.
        if (achado->IsEmpty())
            Recusa(QStringLiteral("Este representante não existe ou não está relacionado\n"
                                  "com a Equipe de Venda informada !"),
                   platform::ui::mtWarning, vRepresentanteDigitando ? nullptr : DBEdit1);
        Campo("CODIGO_REPRESENTANTE")->SetValue(achado->Fields(0)->Value());
        Campo("NOME_FANTASIA_REPRESENTANTE")->SetValue(achado->Fields(1)->Value());
    } else {
        const auto achado = korva::sql::Abre(
            QStringLiteral("SELECT r.codigo_representante, e.nome_fantasia FROM korva_ven.entidade e"
                           " JOIN korva_fin.representante r ON r.id_entidade = e.id_entidade"
                           " WHERE e.codigo_entidade = :entidade LIMIT 1"),
            {{"entidade", entidade}});
        // In region mode an unknown code isn't refused: the internal code and the name are
        // emptied, and DBEdit4Exit then finds no customer linked to the agent.
        Campo("CODIGO_REPRESENTANTE")->SetValue(achado->IsEmpty() ? QVariant() : achado->Fields(0)->Value());
        Campo("NOME_FANTASIA_REPRESENTANTE")->SetValue(achado->IsEmpty() ? QVariant() : achado->Fields(1)->Value());
    }
    // The order form follows the agent's default sale. It is looked up by CODIGO_REPRESENTANTE, so
    // it must come after that field is written above.
    Campo("FORMA_PEDIDO")
        ->SetValue(korva::RetornaValorCampo(QStringLiteral("KORVA_FIN.REPRESENTANTE"), QStringLiteral("VENDA_PADRAO"),
                                            QStringLiteral("CODIGO_REPRESENTANTE"), {}, Valor("CODIGO_REPRESENTANTE")));
    Visualiza_Descontos();
}

// Accepts the customer in numbered steps: steps 2 to 4 may refuse it and come before the order's
// customer code is written, and the later ones fill in defaults. There is no test for a changed
// order here, so the steps run each time the edit is left with a code in it.
void TF_DevolucaoDigitacaoPedido::DBEdit4Exit()
{
    if (Campo("CODIGO_ENTIDADE_CLIENTE")->AsString().trimmed().isEmpty())
        return;
    // 1
    Q_Cliente.Close();
    // Opening the query again also runs Q_ClienteAfterOpen, which sets the section panel for the
    // new customer before step 9 looks at it.
    Q_Cliente.ParamByName(QStringLiteral("entidade"))->SetValue(Valor("CODIGO_ENTIDADE_CLIENTE"));
    Q_Cliente.Open();
    // The typed entity code becomes the customer's code before any check.
    const auto cliente = korva::sql::Abre(QStringLiteral("SELECT c.codigo_cliente, e.nome_fantasia FROM korva_ven.entidade e"
                                                         " JOIN korva_fin.cliente c ON c.id_entidade = e.id_entidade"
                                                         " WHERE e.codigo_entidade = :entidade LIMIT 1"),
                                          {{"entidade", Valor("CODIGO_ENTIDADE_CLIENTE")}});
    // A typed code that belongs to no customer gives a null code. SQL equality with null matches
    // no row, so steps 2 and 3 let it pass and step 4 refuses it, for lack of a link to the agent.
    const QVariant codigo = cliente->IsEmpty() ? QVariant() : cliente->Fields(0)->Value();
    // 2
    if (korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_ven.pedido WHERE codigo_cliente = :c"
                                          " AND date_trunc('day', data_emissao) = date_trunc('day', korva.agora())"),
                           {{"c", codigo}}) &&
        MessageDlg(QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"),
                   platform::ui::mtConfirmation, platform::ui::mbYesNo) != platform::ui::mrYes)
        platform::Abort();
    // 3
    if (korva::sql::Valor(QStringLiteral("SELECT tipo FROM korva_fin.historico_bloqueio_cliente WHERE codigo_cliente = :c"
                                         " ORDER BY data DESC, id_historico_bloqueio_cliente DESC LIMIT 1"),
                          {{"c", codigo}})
            .toString() == QLatin1String("B"))
        Recusa(QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"), platform::ui::mtError);
    // 4
    if (!korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.cliente_representante WHERE codigo_cliente = :c"
                                           " AND codigo_representante = :r"),
                            {{"c", codigo}, {"r", Valor("CODIGO_REPRESENTANTE")}}))
        Recusa(QStringLiteral("Esse Cliente não é desse Representante!"), platform::ui::mtError);
    // 5
    Campo("CODIGO_CLIENTE")->SetValue(codigo);
    // The row is there for certain: without one, step 4 has already left the method. Moving this
    // above step 4 would read a field of an empty query.
    Campo("NOME_FANTASIA_CLIENTE")->SetValue(cliente->Fields(1)->Value());
    // This and the credit reading take the customer from the order, so CODIGO_CLIENTE must be
    // written first.
    Visualiza_Descontos();
    AbreCreditoCliente();
    const int temSecao = Q_Cliente.IsEmpty() ? 0 : Q_Cliente.FieldByName(QStringLiteral("TEM_SECAO"))->AsInteger();
    // 6
    if (temSecao == 0 && Campo("NUMERO_TABELA")->IsNull()) {
        // The customer's own price table is suggested for an order that has none yet. A customer
        // with sections is left out, as its table comes from the section in DBEdit9Exit.
        const auto tabela = korva::sql::Abre(QStringLiteral(R"SQL(SELECT t.numero_tabela,
       (SELECT d.descricao FROM korva_ven.tabela_preco d WHERE d.numero_tabela = t.numero_tabela
           AND d.codigo_empresa = :empresa LIMIT 1) AS descricao
  FROM korva_fin.cliente c JOIN korva_ven.tabela_preco t ON t.sequencial_tabela_preco = c.sequencial_tabela_preco
 WHERE c.codigo_cliente = :c AND coalesce(t.cancelado, 0) <> 1)SQL"),
                                             {{"c", codigo}, {"empresa", Valor("CODIGO_EMPRESA")}});
        if (!tabela->IsEmpty()) {
            Campo("NUMERO_TABELA")->SetValue(tabela->Fields(0)->Value());
            Campo("DESCRICAO_TABELA_PRECO")->SetValue(tabela->Fields(1)->Value());
        }
        // A table that came from the customer is locked; if the customer has none, the edit is
        // opened so that the user can choose one.
        Trava(DBEdit5, B_TabelaPreco, !tabela->IsEmpty());
    }
    // 7
    if (Campo("CODIGO_CONDICAO_PAGAMENTO")->IsNull()) {
        const auto condicoes = korva::sql::Abre(QStringLiteral(R"SQL(SELECT cp.codigo_condicao_pagamento, cp.descricao
  FROM korva_ven.condicao_pagamento cp
  JOIN korva_fin.condicao_situacao cs ON cs.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento
  JOIN korva_fin.cliente c ON c.sequencial_situacao_cliente = cs.sequencial_situacao_cliente
 WHERE c.codigo_cliente = :c)SQL"),
                                                {{"c", codigo}});
        // The condition is filled in when the customer's situation allows exactly one. With none
        // or several the field stays empty and the user has to choose.
        if (condicoes->RecordCount() == 1) {
            Campo("CODIGO_CONDICAO_PAGAMENTO")->SetValue(condicoes->Fields(0)->Value());
            Campo("DESCRICAO_CONDICAO_PAGAMENTO")->SetValue(condicoes->Fields(1)->Value());
        }
    }
    // 8
    if (Campo("ID_ESPECIE_COBRANCA")->IsNull()) {
        const auto especies = korva::sql::Abre(QStringLiteral(R"SQL(SELECT x.id_especie_cobranca, e.descricao, x.padrao
  FROM korva_fin.especie_cobranca_cliente x JOIN korva_fin.especie_cobranca e ON e.id_especie_cobranca = x.id_especie_cobranca
 WHERE x.codigo_cliente = :c)SQL"),
                                               {{"c", codigo}});
        // One payment species of its own is enough to move the customer to its own list, for the
        // lookup as well as for the check in DBEdit11Exit. With none, both use the agent's list.
        especie_pagamento_cliente = especies->IsEmpty() ? 0 : 1;
        int padroes = 0;
        QVariant id, descricao;
        // Counts the species marked as default and remembers the last one found. With one marked
        // it becomes the order's species; with two marked, `padroes` is 2 and neither is taken,
        // since nothing tells which one is meant.
        for (especies->First(); !especies->Eof(); especies->Next())
            if (especies->Fields(2)->AsInteger() == 1) {
                ++padroes;
                id = especies->Fields(0)->Value();
                descricao = especies->Fields(1)->Value();
            }
        if (especie_pagamento_cliente == 1 && padroes == 1) {
            Campo("ID_ESPECIE_COBRANCA")->SetValue(id);
            Campo("DESCRICAO_ESPECIE_COBRANCA")->SetValue(descricao);
        }
    }
    // 9
    if (pnlSecaoComercial->isVisibleTo(this) && DBEdit9->isEnabled())
        DBEdit9->setFocus();
    else if (DBEdit3->isEnabled())
        DBEdit3->setFocus();
}

void TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit()
{
    if (!Preenchido("CODIGO_EQUIPE_VENDA") || !Alterado())
        return;
    const auto equipe = korva::sql::Abre(QStringLiteral(R"SQL(SELECT ev.id_equipe_venda, ev.descricao
  FROM korva_ven.equipe_venda ev JOIN korva_ven.equipe_venda_usuario u ON u.id_equipe_venda = ev.id_equipe_venda
 WHERE ev.codigo_equipe_venda = :codigo AND u.username = korva.usuario())SQL"),
                                         {{"codigo", Valor("CODIGO_EQUIPE_VENDA")}});
    // A team that doesn't exist or isn't the user's is not refused with a message. Its internal id
    // and description are emptied, while the typed code stays in the edit.
    Campo("ID_EQUIPE_VENDA")->SetValue(equipe->IsEmpty() ? QVariant() : equipe->Fields(0)->Value());
    Campo("DESCRICAO_EQUIPE_VENDA")->SetValue(equipe->IsEmpty() ? QVariant() : equipe->Fields(1)->Value());
}

// Checks the sales region each time the edit is left. An empty code just clears the name.
void TF_DevolucaoDigitacaoPedido::DBEdit7Exit()
{
    if (!Preenchido("SEQUENCIAL_REGIAO_VENDA")) {
        Campo("REGIAO_VENDA")->Clear();
        return;
    }
    const QVariant regiao = Valor("SEQUENCIAL_REGIAO_VENDA");
    // A user without the right to see all orders must be assigned to the region. If not, the name
    // is cleared and the focus comes back without a message; the typed code remains.
    if (VisualizarPedidos() == 0 &&
        !korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.regiao_usuario WHERE sequencial_regiao_venda = :r"
                                           " AND usuario = korva.usuario()"),
                            {{"r", regiao}})) {
        Campo("REGIAO_VENDA")->Clear();
        if (DBEdit7->isVisible())
            DBEdit7->setFocus();
        return;
    }
    Campo("REGIAO_VENDA")
        ->SetValue(korva::sql::Valor(
            QStringLiteral("SELECT nome FROM korva_fin.regiao_venda WHERE sequencial_regiao_venda = :r"), {{"r", regiao}}));
}

void TF_DevolucaoDigitacaoPedido::DBEdit9Exit()
{
    if (!Preenchido("ID_SECAO_COMERCIAL") || !Alterado())
        return;
    // The customer must be linked to the section. The price table is an outer join, so a section
    // without one is still found, with both table columns null.
    const auto secao = korva::sql::Abre(QStringLiteral(R"SQL(SELECT s.descricao, t.numero_tabela, t.descricao
  FROM korva_ven.secao_comercial_cliente sc
  JOIN korva_ven.secao_comercial s ON s.id_secao_comercial = sc.id_secao_comercial
  LEFT JOIN korva_ven.tabela_preco t ON t.sequencial_tabela_preco = sc.sequencial_tabela_preco
 WHERE sc.codigo_cliente = :c AND sc.id_secao_comercial = :s)SQL"),
                                        {{"c", Valor("CODIGO_CLIENTE")}, {"s", Valor("ID_SECAO_COMERCIAL")}});
    // An unknown section leaves the order's fields untouched.
    if (secao->IsEmpty())
        return;
    Campo("DESCRICAO_SECAO_COMERCIAL")->SetValue(secao->Fields(0)->Value());
    // The section's table replaces the one in the order even when the section has none, in which
    // case the two table fields are emptied.
    Campo("NUMERO_TABELA")->SetValue(secao->Fields(1)->Value());
    Campo("DESCRICAO_TABELA_PRECO")->SetValue(secao->Fields(2)->Value());
}

void TF_DevolucaoDigitacaoPedido::DBEdit3Exit()
{
    if (!Preenchido("SEQUENCIAL_CATEGORIA_PEDIDO") || !Alterado())
        return;
    // The filter chooses whose link counts: 0 the agent's, 1 the customer's, 2 and 3 either of
    // them. For 2, a category linked just to the customer passes; for 0 the same category is
    // refused. The values agree with those in the category lookup, so change the two together.
    const QVariant descricao = korva::sql::Valor(QStringLiteral(R"SQL(SELECT c.descricao FROM korva_ven.categoria_pedido c
 WHERE c.sequencial_categoria_pedido = :cat
   AND (   (CAST(:filtro AS integer) IN (0, 2, 3)
            AND EXISTS (SELECT 1 FROM korva_ven.categoria_pedido_representante r
                         WHERE r.sequencial_categoria_pedido = c.sequencial_categoria_pedido
                           AND r.codigo_representante = :r))
        OR (CAST(:filtro AS integer) IN (1, 2, 3)
            AND EXISTS (SELECT 1 FROM korva_ven.categoria_pedido_cliente x
                         WHERE x.sequencial_categoria_pedido = c.sequencial_categoria_pedido
                           AND x.codigo_cliente = :cl))))SQL"),
                                                 {{"cat", Valor("SEQUENCIAL_CATEGORIA_PEDIDO")},
                                                  {"filtro", vFiltroCategoriaVenda},
                                                  {"r", Valor("CODIGO_REPRESENTANTE")},
                                                  {"cl", Valor("CODIGO_CLIENTE")}});
    // An invalid value means that no row was found, so this one query serves both as the check and
    // as the source of the description.
    if (!descricao.isValid())
        Recusa(QStringLiteral("Essa Categoria não pertence a este Cliente ou Representante!"), platform::ui::mtWarning,
               DBEdit3);
    Campo("DESCRICAO_CATEGORIA")->SetValue(descricao);
}

void TF_DevolucaoDigitacaoPedido::DBEdit5Exit()
{
    if (!Preenchido("NUMERO_TABELA") || !Alterado())
        return;
    // The table must be linked to the agent and, when tables are kept per company, belong to the
    // order's company. DBEdit1Exit has to have set CODIGO_REPRESENTANTE before this can succeed.
    if (!korva::sql::Existe(QStringLiteral(R"SQL(SELECT 1 FROM korva_ven.tabela_preco t
  JOIN korva_ven.tabela_preco_representante r ON r.sequencial_tabela_preco = t.sequencial_tabela_preco
 WHERE t.numero_tabela = :n AND r.codigo_representante = :r
   AND (CAST(:descentralizada AS integer) <> 1 OR t.codigo_empresa = :empresa))SQL"),
                            {{"n", Valor("NUMERO_TABELA")},
                             {"r", Valor("CODIGO_REPRESENTANTE")},
                             {"descentralizada", tabela_preco_descentralizada},
                             {"empresa", Valor("CODIGO_EMPRESA")}}))
        Recusa(QStringLiteral("Essa Tabela de Preço não pertence a este Representante!"), platform::ui::mtError);
    // The description is looked up with the company as well, because a table number may occur in
    // more than one company.
    Campo("DESCRICAO_TABELA_PRECO")
        ->SetValue(korva::sql::Valor(QStringLiteral("SELECT descricao FROM korva_ven.tabela_preco WHERE numero_tabela = :n"
                                                    " AND codigo_empresa = :empresa LIMIT 1"),
                                     {{"n", Valor("NUMERO_TABELA")}, {"empresa", Valor("CODIGO_EMPRESA")}}));
}

void TF_DevolucaoDigitacaoPedido::DBEdit6Exit()
{
    if (!Preenchido("CODIGO_CONDICAO_PAGAMENTO"))
        return;
    // The condition must be allowed for the customer's situation. This check has no test for a
    // changed order, so it also runs on one that was merely opened, and a condition no longer
    // allowed is reported then.
    const QVariant descricao = korva::sql::Valor(QStringLiteral(R"SQL(SELECT cp.descricao FROM korva_ven.condicao_pagamento cp
  JOIN korva_fin.condicao_situacao cs ON cs.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento
  JOIN korva_fin.cliente c ON c.sequencial_situacao_cliente = cs.sequencial_situacao_cliente
 WHERE c.codigo_cliente = :c AND cp.codigo_condicao_pagamento = :cond)SQL"),
                                                 {{"c", Valor("CODIGO_CLIENTE")},
                                                  {"cond", Valor("CODIGO_CONDICAO_PAGAMENTO")}});
    if (!descricao.isValid())
        Recusa(QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"), platform::ui::mtError);
    Campo("DESCRICAO_CONDICAO_PAGAMENTO")->SetValue(descricao);
}

void TF_DevolucaoDigitacaoPedido::DBEdit11Exit()
{
    if (!Preenchido("ID_ESPECIE_COBRANCA") || !Alterado())
        return;
    const QVariant especie = Valor("ID_ESPECIE_COBRANCA");
    // Which list counts was settled when the customer was accepted. For a customer with species of
    // its own, one that is linked just to the agent is refused.
    if (especie_pagamento_cliente == 1) {
        if (!korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.especie_cobranca_cliente WHERE codigo_cliente = :c"
                                               " AND id_especie_cobranca = :e"),
                                {{"c", Valor("CODIGO_CLIENTE")}, {"e", especie}}))
            Recusa(QStringLiteral("Essa Espécie de Pagamento não é autorizada para este Cliente!"),
                   platform::ui::mtError);
    } else if (!korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.especie_cobranca_repres"
                                                  " WHERE codigo_representante = :r AND id_especie_cobranca = :e"),
                                   {{"r", Valor("CODIGO_REPRESENTANTE")}, {"e", especie}})) {
        Recusa(QStringLiteral("Essa Espécie de Pagamento não é desse Representante!"), platform::ui::mtError);
    }
    Campo("DESCRICAO_ESPECIE_COBRANCA")
        ->SetValue(korva::sql::Valor(
            QStringLiteral("SELECT descricao FROM korva_fin.especie_cobranca WHERE id_especie_cobranca = :e"),
            {{"e", especie}}));
}

// The delivery date is optional and the tick says whether the order has one. Ticking opens the
// edit and goes to it; unticking closes it and empties the stored date.
void TF_DevolucaoDigitacaoPedido::CheckBox1Click()
{
    const bool marcado = CheckBox1->isChecked();
    dtDataEntrega->setEnabled(marcado);
    Pinta(dtDataEntrega, marcado);
    if (marcado) {
        if (dtDataEntrega->isVisible())
            dtDataEntrega->setFocus();
        return;
    }
    // Clearing needs an editing state, so while browsing just the look of the edit changes.
    if (Pedido.Q_Pedido.State() != DataSetState::Browse)
        Campo("DATA_ENTREGA")->Clear();
    // The focus moves on to where typing continues: the agent on a new order, the category on an
    // existing one.
    QWidget* foco = Pedido.Q_Pedido.State() == DataSetState::Insert ? static_cast<QWidget*>(DBEdit1) : DBEdit3;
    if (foco->isVisible())
        foco->setFocus();
}

// Stores the header and brings the returned items into the order. It is reached by the button and
// by Enter in the species edit, so it tests the button's state itself: with the button disabled it
// just reads the items again and goes to the quantity.
void TF_DevolucaoDigitacaoPedido::b_adicionaClick()
{
    if (b_adiciona->isEnabled() && b_adiciona->isVisibleTo(this)) {
        auto& q = Pedido.Q_Pedido;
        if (q.State() == DataSetState::Edit || q.State() == DataSetState::Insert) {
            // The order and its return link are written together.
            platform::db::Transaction transacao(Data_Base());
            // The order comes first, as the link and the items refer to its number. If a step
            // before Commit fails, neither the order nor the link is kept by the database.
            // CommitUpdates waits until after Commit, so the dataset doesn't drop its pending
            // changes before they are stored.
            q.Post();
            q.ApplyUpdates();
            korva::devolucao::InsereVinculoDevolucao(transacao, Contexto.IdDevolucaoPedido(),
                                                     Campo("SEQUENCIAL_PEDIDO")->AsInteger());
            transacao.Commit();
            q.CommitUpdates();
            // The header goes back to edit at once, so that its controls can still be changed and
            // a later save finds it in an editing state.
            q.Edit();
        }
        Itens.AdicionaItens(Campo("SEQUENCIAL_PEDIDO")->AsInteger(), Contexto.ItensDevolvidos(), Contexto.Refaturamento());
    }
    AbreItens();
    if (!Itens.Q_Item_Pedido.IsEmpty())
        Itens.Q_Item_Pedido.Edit();
    FocaQuantidade();
    // Closed once the items are in, so a second Enter doesn't add them again. Deleting an item or
    // starting a new order opens it again.
    b_adiciona->setEnabled(false);
    b_Composicao->setEnabled(true);
}

void TF_DevolucaoDigitacaoPedido::b_ComposicaoClick()
{
    auto& q = Pedido.Q_Pedido;
    // The composition works on a stored item, so an empty list or a row still being inserted is
    // left alone.
    if (Itens.Q_Item_Pedido.IsEmpty() || Itens.Q_Item_Pedido.State() == DataSetState::Insert)
        return;
    // Header changes are stored first in a transaction of their own. The link to the return isn't
    // written here; b_adicionaClick does that.
    if (q.State() == DataSetState::Edit || q.State() == DataSetState::Insert) {
        platform::db::Transaction transacao(Data_Base());
        q.Post();
        q.ApplyUpdates();
        transacao.Commit();
        q.CommitUpdates();
        q.Edit();
    }
    // The item rows are normally kept in edit by this window, so an open edit is dropped before
    // the composition works on the item. What was typed in the row and not yet stored is lost.
    if (Itens.Q_Item_Pedido.State() == DataSetState::Edit)
        Itens.Q_Item_Pedido.Cancel();
    // The list is read again, and its row put back into edit, just when Composicao answers true.
    if (Itens.Composicao(Contexto.TipoUnidadeItemAtual())) {
        AbreItens();
        if (!Itens.Q_Item_Pedido.IsEmpty())
            Itens.Q_Item_Pedido.Edit();
        FocaQuantidade();
    }
}

void TF_DevolucaoDigitacaoPedido::SpeedButton4Click()
{
    if (Itens.Q_Item_Pedido.IsEmpty())
        return;
    Itens.ExcluiAtual();
    // With an item gone the returned items may be added again, so the button that b_adicionaClick
    // closed is opened.
    b_adiciona->setEnabled(true);
    AbreItens();
}

void TF_DevolucaoDigitacaoPedido::B_DevolucaoClick()
{
    std::unique_ptr<TF_AprovacaoTituloPagarDetalhe> detalhes(platform::ui::CreateForm<TF_AprovacaoTituloPagarDetalhe>(this));
    // The mode, order and opener are read by the details window while it is being shown, so they
    // must be set before ShowModal.
    detalhes->titulo_historico = true;
    detalhes->pedido_historico = Campo("SEQUENCIAL_PEDIDO")->AsInteger();
    detalhes->origem = tituloHistorico;
    detalhes->ShowModal();
}

void TF_DevolucaoDigitacaoPedido::B_NovoClick()
{
    auto& q = Pedido.Q_Pedido;
    // The order is put into an editing state before Grava in every case, including when it was
    // just being browsed.
    if (q.State() != DataSetState::Edit && q.State() != DataSetState::Insert)
        q.Edit();
    Grava();
    q.Insert();
    // Nothing shows the window anew for the second order, so FormShow is called by hand. By then
    // the dataset is in insert, and the locks, the agent and the discount tab are set as for a new
    // order.
    FormShow();
    b_adiciona->setEnabled(true);
}

void TF_DevolucaoDigitacaoPedido::B_GravaClick()
{
    // Marks the close as a confirmed one. It must be set before Close, because FormClose creates
    // the load list only when it finds the mark.
    efetivado = true;
    auto& q = Pedido.Q_Pedido;
    if (q.State() != DataSetState::Edit && q.State() != DataSetState::Insert)
        q.Edit();
    Grava();
    Close();
}

void TF_DevolucaoDigitacaoPedido::FormClose(platform::ui::CloseAction& action)
{
    TF_DetailGrid2::FormClose(action);
    // The base form may have stopped the close; the order must then stay as it is, since the user
    // goes on working with it.
    if (action == platform::ui::caNone)
        return;
    // The number is taken from Pedido and not from the dataset, and the deletion, the check of
    // values and the load list all use this same one.
    const qint64 pedido = Pedido.pedido;
    const qint64 devolucao = Contexto.IdDevolucaoPedido();
    // A deleted order gets no load list.
    if (korva::devolucao::ExcluiPedidoSemItens(pedido, devolucao))
        return;
    // The order still has items here. Abortado keeps the window open so that the values can be
    // corrected, Excluido means the order is gone and the window may close, and Mantido goes on to
    // the load list.
    switch (korva::devolucao::VerificaValoresZerados(pedido, devolucao)) {
    case korva::devolucao::ResultadoFechamento::Abortado:
        action = platform::ui::caNone;
        return;
    case korva::devolucao::ResultadoFechamento::Excluido:
        return;
    case korva::devolucao::ResultadoFechamento::Mantido:
        break;
    }
    // Leaving without B_GravaClick still runs the clean-up above, but creates no load list.
    if (!efetivado)
        return;
    korva::devolucao::DadosRomaneio dados;
    dados.transportadora = Contexto.Transportadora();
    dados.placaVeiculo = Contexto.PlacaVeiculo();
    dados.numeroLacre = Contexto.NumeroLacre();
    dados.observacoes = mmObsRomaneio->toPlainText();
    auto cabecalho = korva::devolucao::CabecalhoDe(Pedido.Q_Pedido);
    // The number used by the checks above replaces the one read from the dataset, so the load list
    // is made for that same order whatever row the dataset is on.
    cabecalho.pedido = pedido;
    korva::devolucao::CriaRomaneio(cabecalho, dados);
}
