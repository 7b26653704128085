/*
 * Leads the user through a goods return on a notebook of twelve pages, each with its own bar of
 * buttons. A bar click goes through BarraClick, which takes a snapshot of the return, lets
 * ProximoPasso choose the transition and has Aplica carry it out. The buttons inside the pages do
 * the actual work and then open or close the bar buttons of their page. Steps depend on each other
 * through members and contexto_: the order update stores the return id that a payable title is
 * linked to, and the order step stores the number the box transfer uses.
 */
#include "src/receivables/U_DevolucaoMercadoriaAssistente.h"

#include "host/host_api.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/integrations/api/ExportacaoProdutosExpedidos.h"
#include "src/payables/api/TituloPagarDevolucao.h"
#include "src/receivables/AtualizacaoPedidoDevolvido.h"
#include "src/receivables/ChamadaExportacaoManualDevolucao.h"
#include "src/receivables/SQLAssistenteDevolucao.h"
#include "src/receivables/U_MotivoDevolucao.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include "ui_U_DevolucaoMercadoriaAssistente.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace korva::devolucao;
using namespace platform::ui;

// Points to the wizard built last. The constructor sets it and the destructor clears it; the
// object's lifetime is not managed through it.
TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente = nullptr;

namespace {

// titulo_devolucao goes off when the step ends, however it ends.
class TituloDevolucaoLigado {
public:
    // Keeps a reference, so the flag must outlive this object.
    explicit TituloDevolucaoLigado(bool& flag) : flag_(flag) { flag_ = true; }
    ~TituloDevolucaoLigado() { flag_ = false; }
    // A copy would switch the flag off when it died, while the original step was still running, so
    // copying is ruled out.
    TituloDevolucaoLigado(const TituloDevolucaoLigado&) = delete;
    TituloDevolucaoLigado& operator=(const TituloDevolucaoLigado&) = delete;

private:
    bool& flag_;
};

// Runs `depois` whether the step succeeded or not; the failure goes on.
template <class Passo, class Depois>
void ComFinal(Passo&& passo, Depois&& depois)
{
    // A plain return inside passo, such as a refused confirmation, also ends in depois. On failure
    // depois runs before the exception goes on, so the buttons are already set when the message
    // appears. If depois itself throws, its exception replaces the first one.
    try {
        passo();
    } catch (...) {
        depois();
        throw;
    }
    depois();
}

// Returns the key of the payable title, which PassoTituloPagar reads as "no title made" when it is
// 0. Company, supplier and value come from the return in progress.
double AbreTituloPagarDaDevolucao(QObject* owner, korva::host::TF_DevolucaoMercadoria& contexto)
{
    korva::titulo_pagar::TituloDevolucao titulo;
    titulo.codigoEmpresa = contexto.CodigoEmpresa().toLongLong();
    titulo.fornecedor = qint64(contexto.fornecedor_devolucao);
    titulo.valor = contexto.ValorDevolucao();
    return korva::titulo_pagar::LancamentoTituloDevolucaoRegistrado().LancaTituloDevolucao(owner, titulo);
}

// Creates the receivables list without showing it, opens its queries and presses its new-record
// button from code. The company query is reopened first because its current row supplies the
// EMPRESA parameter, or 0 when it has no rows.
void AbreTituloReceberPelaLista(TF_DevolucaoMercadoriaAssistente& assistente)
{
    std::unique_ptr<TF_Titulo_Receber_Novo> lista(CreateForm<TF_Titulo_Receber_Novo>(&assistente));
    lista->Q_Empresa.Close();
    lista->Q_Empresa.Open();
    auto& q = lista->Q_Titulo_Receber;
    q.Close();
    q.ParamByName(QStringLiteral("EMPRESA"))
        ->SetAsInteger(lista->Q_Empresa.IsEmpty()
                           ? 0
                           : lista->Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger());
    q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(0);
    for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
    q.Open();
    // Declared after lista, so it is destroyed first and switches the flag off while the detail
    // form still exists.
    TituloDevolucaoLigado ligado(lista->Detalhe()->titulo_devolucao);
    lista->B_NovoClick();
}

}  // namespace

TF_DevolucaoMercadoriaAssistente::TF_DevolucaoMercadoriaAssistente(korva::host::TF_DevolucaoMercadoria& contexto,
                                                                   QObject* owner)
    : Form(owner), contexto_(contexto)
{
    SetName(QStringLiteral("F_DevolucaoMercadoriaAssistente"));
    SetCaption(QStringLiteral("Assistente - Devolução Mercadoria"));
    F_DevolucaoMercadoriaAssistente = this;
    // The ui object lives only in this constructor. The widgets it creates are children of corpo,
    // so the pointers copied into members remain valid afterwards.
    Ui::TF_DevolucaoMercadoriaAssistente ui;
    auto* corpo = new QWidget(this);
    ui.setupUi(corpo);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(corpo);
    resize(corpo->size());

    Notebook1 = ui.Notebook1;
    // The three arrays are indexed by notebook page, so the order of the entries matters. Page 6
    // has no back button; code that indexes Voltar with a variable page must test for null first.
    Voltar = {ui.SpeedButton1, ui.SpeedButton5, ui.SpeedButton9, ui.SpeedButton12, ui.SpeedButton16, ui.SpeedButton11,
              nullptr, ui.SpeedButton19, ui.SpeedButton24, ui.SpeedButton35, ui.SpeedButton40, ui.SpeedButton43};
    Avancar = {ui.SpeedButton2, ui.SpeedButton3, ui.SpeedButton7, ui.SpeedButton10, ui.SpeedButton15, ui.SpeedButton8,
               ui.SpeedButton14, ui.SpeedButton18, ui.SpeedButton23, ui.SpeedButton34, ui.SpeedButton39, ui.SpeedButton42};
    Cancelar = {ui.SpeedButton25, ui.SpeedButton26, ui.SpeedButton28, ui.SpeedButton29, ui.SpeedButton27, ui.SpeedButton30,
                ui.SpeedButton13, ui.SpeedButton31, ui.SpeedButton32, ui.SpeedButton36, ui.SpeedButton41, ui.SpeedButton44};
    B_GerarPedido = ui.B_GerarPedido;
    B_Instrucao = ui.B_Instrucao;
    SpeedButton4 = ui.SpeedButton4;
    SpeedButton6 = ui.SpeedButton6;
    B_BaixaTitulo = ui.B_BaixaTitulo;
    b_Pedido = ui.b_Pedido;
    SpeedButton20 = ui.SpeedButton20;
    SpeedButton21 = ui.SpeedButton21;
    SpeedButton22 = ui.SpeedButton22;
    b_ExpManual = ui.b_ExpManual;
    SpeedButton33 = ui.SpeedButton33;
    SpeedButton37 = ui.SpeedButton37;
    CurrencyEdit1 = ui.CurrencyEdit1;
    CurrencyEdit2 = ui.CurrencyEdit2;
    SpeedButton17 = ui.SpeedButton17;
    SpeedButton38 = ui.SpeedButton38;
    Label16 = ui.Label16;
    cxRadioGroup1 = ui.cxRadioGroup1;
    rbInstrucao = ui.rbInstrucao;
    rbTituloPagar = ui.rbTituloPagar;
    CurrencyEdit1->SetDecimals(0);
    CurrencyEdit2->SetDecimals(0);

    // Steps that open other windows call them through these members. A replacement has to keep the
    // return conventions the click handlers rely on, such as 0 for "nothing created" from
    // AbrePedido and AbreTituloPagar.
    AbreInstrucoes = AbreInstrucoesDevolucao;
    AbreBaixaTitulos = AbreBaixaTitulosDevolucao;
    AbrePedido = AbrePedidoDevolucao;
    AbreExportacaoManual = AbreExportacaoManualDevolucao;
    AbreTituloPagar = AbreTituloPagarDaDevolucao;
    AbreTituloReceber = AbreTituloReceberPelaLista;

    // The lambdas capture p by value, so each button keeps its own page number after the loop has
    // moved on.
    for (int p = 0; p < 12; ++p) {
        if (Voltar[p])
            On(Voltar[p], &QPushButton::clicked, [this, p] { BarraClick(p, BotaoBarra::Voltar); });
        On(Avancar[p], &QPushButton::clicked, [this, p] { BarraClick(p, BotaoBarra::Avancar); });
        On(Cancelar[p], &QPushButton::clicked, [this, p] { BarraClick(p, BotaoBarra::Cancelar); });
    }
    On(B_GerarPedido, &QPushButton::clicked, [this] { B_GerarPedidoClick(); });
    On(B_Instrucao, &QPushButton::clicked, [this] { InstrucaoClick(1); });
    On(SpeedButton4, &QPushButton::clicked, [this] { InstrucaoClick(5); });
    On(SpeedButton33, &QPushButton::clicked, [this] { InstrucaoClick(9); });
    On(SpeedButton6, &QPushButton::clicked, [this] { InstrucaoIntegralClick(); });
    On(B_BaixaTitulo, &QPushButton::clicked, [this] { B_BaixaTituloClick(); });
    On(b_Pedido, &QPushButton::clicked, [this] { b_PedidoClick(); });
    On(SpeedButton20, &QPushButton::clicked, [this] { TituloReceberClick(); });
    On(SpeedButton21, &QPushButton::clicked, [this] { MotivosClick(); });
    On(SpeedButton22, &QPushButton::clicked, [this] { TransferenciaClick(); });
    On(b_ExpManual, &QPushButton::clicked, [this] { b_ExpManualClick(); });
    On(SpeedButton37, &QPushButton::clicked, [this] { TituloPagarClick(9); });
    On(SpeedButton17, &QToolButton::clicked, [this] { PesquisaMotivo(); });
    On(SpeedButton38, &QToolButton::clicked, [this] { PesquisaPedidoAbatimento(); });
    // Enter in the reason runs its check (the numeric box itself refuses the key).
    SetKeyPreview(true);
    // Leaving the reason for its page's cancel, or with the page gone, checks nothing.
    CurrencyEdit1->OnExit = [this] {
        if (Notebook1->currentIndex() != 6 || QApplication::focusWidget() == Cancelar[6])
            return;
        RodaSemEscapar([this] { MotivoExit(); });
    };
    // WidgetShortcut limits F3 to the box that has the focus. That is what allows both boxes to
    // use the same key for different searches without an ambiguous shortcut.
    auto* f3Motivo = new QAction(CurrencyEdit1);
    f3Motivo->setShortcut(QKeySequence(Qt::Key_F3));
    f3Motivo->setShortcutContext(Qt::WidgetShortcut);
    CurrencyEdit1->addAction(f3Motivo);
    On(f3Motivo, &QAction::triggered, [this] { PesquisaMotivo(); });
    auto* f3Pedido = new QAction(CurrencyEdit2);
    f3Pedido->setShortcut(QKeySequence(Qt::Key_F3));
    f3Pedido->setShortcutContext(Qt::WidgetShortcut);
    CurrencyEdit2->addAction(f3Pedido);
    On(f3Pedido, &QAction::triggered, [this] { PesquisaPedidoAbatimento(); });
}

TF_DevolucaoMercadoriaAssistente::~TF_DevolucaoMercadoriaAssistente()
{
    // Another wizard may have been built since and taken the pointer; in that case it is left
    // alone.
    if (F_DevolucaoMercadoriaAssistente == this)
        F_DevolucaoMercadoriaAssistente = nullptr;
}

// Every show starts from the beginning: no offset order, no update done, and an opening page
// chosen from the return type.
void TF_DevolucaoMercadoriaAssistente::FormShow()
{
    sequencial_pedido_abatimento = 0;
    atualiza_item = false;
    const PaginaInicial inicio = PaginaDeAbertura(contexto_.TipoDevolucao());
    VaiPara(inicio.pagina);
    if (Voltar[inicio.pagina])
        Voltar[inicio.pagina]->setEnabled(inicio.voltar);
    Avancar[inicio.pagina]->setEnabled(inicio.avancar);
    if (inicio.legendaAvancar)
        Avancar[inicio.pagina]->setText(*inicio.legendaAvancar);
    // Comes after the opening page was set up and wins over it: if the wizard opens on page 0,
    // back is disabled whatever inicio.voltar says.
    Voltar[0]->setEnabled(false);
    B_GerarPedido->setEnabled(!atualiza_item);
    contexto_.assistente_ativo = 1;
}

void TF_DevolucaoMercadoriaAssistente::FormKeyPress(QChar& key)
{
    if (key != u'\r' || focusWidget() != CurrencyEdit1)
        return;
    // Clearing the key consumes the Enter, so it is not handled a second time after the check.
    key = QChar();
    RodaSemEscapar([this] { MotivoExit(); });
}

// Gathers what the step rules need to know, read afresh at each call because the return window and
// the radio button can change between clicks. An extent of 1 counts as a full return.
// categoriaBonificacao is not filled here, as it costs a query; BarraClick sets it for the one
// case that needs it.
SituacaoDevolucao TF_DevolucaoMercadoriaAssistente::Situacao() const
{
    SituacaoDevolucao s;
    s.tipo = contexto_.TipoDevolucao();
    s.integral = contexto_.ExtensaoDevolucao() == 1;
    s.quebraPeso = contexto_.QuebraPeso();
    s.radioTituloPagar = rbTituloPagar->isChecked();
    return s;
}

// Qt does not support exceptions leaving a slot, so click handlers wrap their work in this. EAbort
// ends the step silently, while other standard exceptions are shown to the user. An exception not
// derived from either still passes through.
void TF_DevolucaoMercadoriaAssistente::RodaSemEscapar(const std::function<void()>& passo)
{
    try {
        passo();
    } catch (const platform::EAbort&) {
    } catch (const std::exception& erro) {
        MessageDlg(QString::fromUtf8(erro.what()), mtError, {mbOK});
    }
}

void TF_DevolucaoMercadoriaAssistente::BarraClick(int pagina, BotaoBarra botao)
{
    RodaSemEscapar([&] {
        SituacaoDevolucao s = Situacao();
        // The sales category is looked up only for a return of type 4 leaving page 0 forwards. An
        // order without a category row counts as not being a bonus.
        if (pagina == 0 && botao == BotaoBarra::Avancar && s.tipo == 4) {
            platform::db::Query categoria(&Data_Base());
            categoria.SQL().SetText(SQLVerificaCategoria());
            categoria.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(contexto_.sequencial_pedido);
            categoria.Open();
            s.categoriaBonificacao =
                !categoria.IsEmpty() &&
                categoria.FieldByName(QStringLiteral("OPERACAO_CATEGORIA"))->AsString() == QStringLiteral("B");
        }
        // The caption of the next button is part of the input, since PassoTituloPagar and Aplica
        // rewrite it during the run. Treat the captions as state: changing a text here without
        // changing the rules that compare it can alter the step taken.
        const Transicao t = ProximoPasso(pagina, botao, Avancar[pagina]->text(), s);
        // Decided on any page change out of page 4, before Aplica shows the target page, so the
        // manual export button is already right when that page appears.
        if (pagina == 4 && t.acao == Transicao::Acao::Pagina)
            b_ExpManual->setVisible(korva::RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() ==
                                    QStringLiteral("METODO_E"));
        Aplica(t, pagina);
    });
}

// Carries out the transition chosen for a click on page pagina. The button settings in t are
// optional values: one that is not set leaves the button as earlier steps left it, so a page keeps
// its state when the user comes back to it.
void TF_DevolucaoMercadoriaAssistente::Aplica(const Transicao& t, int pagina)
{
    switch (t.acao) {
    case Transicao::Acao::Nada:
        return;
    case Transicao::Acao::Pagina: {
        VaiPara(t.pagina);
        const int p = t.pagina;
        if (t.voltar && Voltar[p])
            Voltar[p]->setEnabled(*t.voltar);
        if (t.avancar)
            Avancar[p]->setEnabled(*t.avancar);
        if (t.cancelar)
            Cancelar[p]->setEnabled(*t.cancelar);
        if (t.legendaAvancar)
            Avancar[p]->setText(*t.legendaAvancar);
        // Instructions and payable title are alternatives, and using one disables the button of
        // the other. This gives the user both choices again.
        if (t.botoesPasso) {
            SpeedButton33->setEnabled(true);
            SpeedButton37->setEnabled(true);
        }
        return;
    }
    case Transicao::Acao::Finaliza:
        Finaliza(t.desativaAssistente);
        return;
    case Transicao::Acao::TituloPagar:
        // The page that was clicked is passed on, not a target page, because the step adjusts the
        // bar of the page the user stays on.
        PassoTituloPagar(pagina);
        return;
    case Transicao::Acao::Cancela:
        Cancela(false);
        return;
    case Transicao::Acao::PerguntaCancela:
        Cancela(true);
        return;
    }
}

void TF_DevolucaoMercadoriaAssistente::VaiPara(int pagina) { Notebook1->setCurrentIndex(pagina); }

// concluido is set before the window closes, so the return window finds it set when control comes
// back. A modal wizard ends through its result; otherwise it is simply closed.
void TF_DevolucaoMercadoriaAssistente::Finaliza(bool desativa)
{
    contexto_.concluido = true;
    if (IsShowingModal())
        SetModalResult(mrOk);
    else
        Close();
    if (desativa)
        contexto_.assistente_ativo = 0;
}

// Empties the work items through the return window's own RemoveItem instead of deleting rows
// directly. A closed dataset is left as it is.
void TF_DevolucaoMercadoriaAssistente::EsvaziaItens()
{
    platform::db::DataSet& itens = contexto_.Q_WorkItemPedido();
    if (!itens.Active())
        return;
    itens.First();
    while (!itens.IsEmpty()) {
        // With three items the count goes 3, 2, 1, 0 and the loop ends on IsEmpty. If a removal
        // leaves it at 2, the comparison 2 >= 2 stops the loop.
        const int antes = itens.RecordCount();
        contexto_.RemoveItem();
        // A removal that takes nothing out would never end.
        if (itens.RecordCount() >= antes)
            break;
        itens.Next();
    }
}

// With pergunta set, any answer but Yes leaves the wizard open and the items untouched. Otherwise
// the items are emptied first, then the return is marked as not concluded and the window closed.
void TF_DevolucaoMercadoriaAssistente::Cancela(bool pergunta)
{
    if (pergunta &&
        MessageDlg(QStringLiteral("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? "),
                   mtWarning, {mbYes, mbNo}) != mrYes)
        return;
    EsvaziaItens();
    contexto_.concluido = false;
    if (IsShowingModal())
        SetModalResult(mrCancel);
    else
        Close();
}

void TF_DevolucaoMercadoriaAssistente::B_GerarPedidoClick()
{
    RodaSemEscapar([this] {
        // Answering No only leaves the inner step. The closing step still runs and sets the button
        // from atualiza_item, which is unchanged in that case.
        ComFinal(
            [this] {
                if (MessageDlg(QStringLiteral("Confirma atualização do pedido? "), mtConfirmation, {mbYes, mbNo}) !=
                    mrYes)
                    return;
                try {
                    // Kept in a member because InstrucaoClick needs the same type later to choose
                    // the order it works on.
                    tipo_devolucao = TipoDevolucao(contexto_.TipoDevolucao(), contexto_.QuebraPeso());
                    const bool agrupado = contexto_.pedido_agrupado == 1;
                    DevolucaoPedido d;
                    d.sequencialPedido = contexto_.sequencial_pedido;
                    // The group is read from the database only for a grouped order; for any other,
                    // NotaDaDevolucao receives an empty optional and the invoice number of the
                    // return window.
                    d.sequencialNotaSaida = NotaDaDevolucao(
                        contexto_.sequencial_nota_saida, agrupado,
                        agrupado ? LePedidoAgrupado(Data_Base(), contexto_.sequencial_pedido)
                                 : std::optional<PedidoAgrupado>());
                    d.codigoMotivo = CurrencyEdit1->Value();
                    d.tipoDevolucao = tipo_devolucao;
                    // Remains 0, as set by FormShow, unless PedidoAbatimentoExit has accepted an
                    // order.
                    d.pedidoAbatimento = sequencial_pedido_abatimento;
                    // PassoTituloPagar uses this id to link a payable title to the return, so it
                    // has to be stored before that step runs.
                    contexto_.id_devolucao_pedido =
                        AtualizaPedidoDevolvido(Data_Base(), d, contexto_.Q_WorkItemPedido());
                } catch (...) {
                    // A failed update may be tried again: with atualiza_item false the closing
                    // step enables the button, next is shut and the user can go back. The
                    // exception then goes on to RodaSemEscapar, which shows it.
                    atualiza_item = false;
                    Avancar[0]->setEnabled(false);
                    Voltar[0]->setEnabled(true);
                    throw;
                }
                MessageDlg(QStringLiteral("Processamento Concluído!"), mtInformation, {mbOK});
                // From here the update counts as done. The closing step disables the button, so it
                // cannot be run a second time from here, and forward is the only way the page's
                // bar opens.
                atualiza_item = true;
                Voltar[0]->setEnabled(false);
                Avancar[0]->setEnabled(true);
            },
            [this] { B_GerarPedido->setEnabled(!atualiza_item); });
    });
}

// Serves the instruction buttons wired with 1, 5 and 9. The same closing step releases next on all
// three pages, whichever button was pressed.
void TF_DevolucaoMercadoriaAssistente::InstrucaoClick(int pagina)
{
    (void)pagina;
    RodaSemEscapar([this] {
        // Choosing instructions rules out the payable title on the same page. The button goes off
        // before the window opens and stays off even if that fails, until a transition with
        // botoesPasso enables it.
        SpeedButton37->setEnabled(false);
        ComFinal(
            [this] {
                const SituacaoDevolucao s = Situacao();
                ChamadaInstrucoes chamada;
                chamada.owner = this;
                chamada.contexto = &contexto_;
                chamada.sqlTitulos = contexto_.SQLInstrucaoTitulo();
                const bool agrupado = contexto_.pedido_agrupado == 1;
                std::optional<double> principal;
                // The main order of the group is looked up only for a grouped order whose type is
                // not "O". If no group is found, principal stays empty and PedidoDasInstrucoes has
                // to choose from the other values.
                if (agrupado && tipo_devolucao != QStringLiteral("O"))
                    if (const auto grupo = LePedidoAgrupado(Data_Base(), contexto_.sequencial_pedido))
                        principal = grupo->sequencialPedido;
                chamada.sequencialPedido = PedidoDasInstrucoes(tipo_devolucao, sequencial_pedido_abatimento, agrupado,
                                                               principal, contexto_.sequencial_pedido);
                // The rules return the name of a parameter column, not an instruction. An empty
                // name means nothing is proposed, and code and description are left unset for the
                // window.
                const QString coluna = ColunaInstrucaoProposta(s, false);
                if (!coluna.isEmpty()) {
                    chamada.codigoInstrucao = contexto_.Q_Parametros().FieldByName(coluna)->Value();
                    chamada.descricaoInstrucao =
                        korva::RetornaValorCampo("KORVA_FIN.INSTRUCAO_COBRANCA", "DESCRICAO",
                                                 "CODIGO_INSTRUCAO_COBRANCA", QString(), chamada.codigoInstrucao)
                            .toString();
                }
                AbreInstrucoes(chamada);
            },
            [this] {
                // Runs even if the instruction window failed, so an error there does not hold the
                // user on the page. Going back is closed on pages 1 and 9 once the step was tried.
                Voltar[1]->setEnabled(false);
                Voltar[9]->setEnabled(false);
                Avancar[1]->setEnabled(true);
                Avancar[5]->setEnabled(true);
                Avancar[9]->setEnabled(true);
            });
    });
}

// The variant for a full return. Unlike InstrucaoClick it works on the original order, with no
// lookup of a group or offset order, and asks for the proposal with the second argument true.
void TF_DevolucaoMercadoriaAssistente::InstrucaoIntegralClick()
{
    RodaSemEscapar([this] {
        ComFinal(
            [this] {
                ChamadaInstrucoes chamada;
                chamada.owner = this;
                chamada.contexto = &contexto_;
                chamada.sqlTitulos = contexto_.SQLInstrucaoTitulo();
                chamada.sequencialPedido = contexto_.sequencial_pedido;
                chamada.passoIntegral = true;
                const QString coluna = ColunaInstrucaoProposta(Situacao(), true);
                if (!coluna.isEmpty()) {
                    chamada.codigoInstrucao = contexto_.Q_Parametros().FieldByName(coluna)->Value();
                    chamada.descricaoInstrucao =
                        korva::RetornaValorCampo("KORVA_FIN.INSTRUCAO_COBRANCA", "DESCRICAO",
                                                 "CODIGO_INSTRUCAO_COBRANCA", QString(), chamada.codigoInstrucao)
                            .toString();
                }
                AbreInstrucoes(chamada);
            },
            [this] {
                Voltar[2]->setEnabled(false);
                Avancar[2]->setEnabled(true);
            });
    });
}

void TF_DevolucaoMercadoriaAssistente::B_BaixaTituloClick()
{
    RodaSemEscapar([this] {
        ComFinal(
            [this] {
                const int tipo = contexto_.TipoDevolucao();
                ChamadaBaixaTitulos chamada;
                chamada.owner = this;
                chamada.contexto = &contexto_;
                // Types 0 and 1 with extent 1 give true; type 1 with another extent, or type 4
                // with extent 1, gives false.
                chamada.devolucaoIntegral = (tipo == 0 || tipo == 1) && contexto_.ExtensaoDevolucao() == 1;
                AbreBaixaTitulos(chamada);
            },
            [this] {
                // Settling titles is not enforced: next opens after the window returns or fails,
                // and only the way back is closed.
                Voltar[3]->setEnabled(false);
                Avancar[3]->setEnabled(true);
            });
    });
}

void TF_DevolucaoMercadoriaAssistente::b_PedidoClick()
{
    RodaSemEscapar([this] {
        ComFinal(
            [this] {
                // Key list 0 is what the manual export window reads its orders from. It is cleared
                // before the new order is typed, so that orders left from an earlier run are not
                // offered there.
                korva::LimpaClausulaIn(0);
                ChamadaPedido chamada;
                chamada.owner = this;
                chamada.contexto = &contexto_;
                const double novo = AbrePedido(chamada);
                // AbrePedido returns 0 when no order came out of it. If a first run gave 5012 and
                // a second returns 0, pedido stays 5012 and the transfer still has its
                // destination.
                if (novo != 0)
                    pedido = novo;
            },
            [this] {
                Voltar[4]->setEnabled(false);
                Avancar[4]->setEnabled(true);
            });
    });
}

// For a full return of type 1 the boxes are all moved after one confirmation, without showing the
// export window. Any other return opens that window with both orders filled in, for the user to
// choose.
void TF_DevolucaoMercadoriaAssistente::TransferenciaClick()
{
    RodaSemEscapar([this] {
        const bool integral = contexto_.TipoDevolucao() == 1 && contexto_.ExtensaoDevolucao() == 1;
        if (integral) {
            // Order numbers are held as double. Through qint64 the number 1234567 appears in full,
            // whereas QString::number on the double would give 1.23457e+06.
            const QString pergunta = QStringLiteral("Deseja exportar todas as caixas do pedido origem (%1) para o "
                                                    "pedido destino (%2) gerado?")
                                         .arg(QString::number(qint64(contexto_.sequencial_pedido)),
                                              QString::number(qint64(pedido)));
            if (MessageDlg(pergunta, mtConfirmation, {mbYes, mbNo}) != mrYes)
                return;
        }
        auto janela = korva::integracoes::ServicoExportacaoProdutosExpedidosRegistrado().CriaJanela();
        // Set before either branch passes the orders, so the export window already knows it is
        // working for a return when it handles them.
        janela->SetExecutandoDevolucao(true);
        if (integral) {
            janela->nedtPedOrigem(contexto_.sequencial_pedido);
            janela->nedtPedDestino(pedido);
            janela->btnOrigemDestinoTodosClick();
        } else {
            // Shown: its show checks both orders, a refusal there must not
            // keep it from opening.
            janela->PreencheOrigemDestino(contexto_.sequencial_pedido, pedido);
            janela->ShowModal();
        }
    });
}

void TF_DevolucaoMercadoriaAssistente::b_ExpManualClick()
{
    RodaSemEscapar([this] { AbreExportacaoManual(this); });
}

void TF_DevolucaoMercadoriaAssistente::TituloReceberClick()
{
    RodaSemEscapar([this] {
        ComFinal(
            [this] {
                // The flag is up only while the receivable window is open and drops on every way
                // out, including an exception.
                TituloDevolucaoLigado ligado(titulo_devolucao);
                AbreTituloReceber(*this);
            },
            [this] { Avancar[7]->setEnabled(true); });
    });
}

// Adds the exception handling for a direct click. The other route, through BarraClick and Aplica,
// is already wrapped, which is why PassoTituloPagar itself has none.
void TF_DevolucaoMercadoriaAssistente::TituloPagarClick(int pagina)
{
    RodaSemEscapar([this, pagina] { PassoTituloPagar(pagina); });
}

// Opens the payable title, links it to the return and sets the bar of the given page by the
// outcome. If the window or the insert throws, the bar stays as it was.
void TF_DevolucaoMercadoriaAssistente::PassoTituloPagar(int pagina)
{
    // The counterpart of the first step in InstrucaoClick: on page 9 choosing the title rules out
    // the instructions.
    if (pagina == 9)
        SpeedButton33->setEnabled(false);
    // Reset first, so that after an exception in AbreTituloPagar no key from an earlier run is
    // left behind.
    gerou_titulo = 0;
    gerou_titulo = AbreTituloPagar(this, contexto_);
    // The link row needs both keys, so it is written only for a title that really exists.
    if (gerou_titulo != 0) {
        platform::db::Query insere(&Data_Base());
        insere.SQL().SetText(SQLInsereDevolucaoPagar());
        insere.ParamByName(QStringLiteral("ID_DEVOLUCAO_PEDIDO"))->SetAsFloat(contexto_.id_devolucao_pedido);
        insere.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetAsFloat(gerou_titulo);
        insere.ExecSQL();
    }
    const bool gerou = gerou_titulo != 0;
    // Once a title is linked, going back is closed on all three pages, and pages 0 and 9 also
    // close cancel and the order update. Pages 0 and 11 change the caption to kConcluir, which
    // BarraClick passes to the step rules at the next click; without a title it returns to
    // "&Avançar". Page 11 keeps cancel open in both cases.
    switch (pagina) {
    case 0:
        Avancar[0]->setText(gerou ? kConcluir : QStringLiteral("&Avançar"));
        Avancar[0]->setEnabled(true);
        Voltar[0]->setEnabled(!gerou);
        Cancelar[0]->setEnabled(!gerou);
        B_GerarPedido->setEnabled(!gerou);
        break;
    case 9:
        Voltar[9]->setEnabled(!gerou);
        Cancelar[9]->setEnabled(!gerou);
        B_GerarPedido->setEnabled(!gerou);
        Avancar[9]->setEnabled(true);
        break;
    case 11:
        Avancar[11]->setText(gerou ? kConcluir : QStringLiteral("&Avançar"));
        Avancar[11]->setEnabled(true);
        Voltar[11]->setEnabled(!gerou);
        Cancelar[11]->setEnabled(true);
        break;
    default:
        break;
    }
}

// Reached by leaving the box, by Enter and after a search. Code 0 counts as no reason given: the
// user gets a message and the focus returns to the box, with the next button left as it was.
void TF_DevolucaoMercadoriaAssistente::MotivoExit()
{
    const double codigo = CurrencyEdit1->Value();
    if (codigo == 0) {
        MessageDlg(QStringLiteral("É necessário informar o motivo da Devolução! "), mtInformation, {mbOK});
        CurrencyEdit1->setFocus();
        return;
    }
    platform::db::Query motivo(&Data_Base());
    motivo.SQL().SetText(SQLDescricaoMotivo());
    motivo.ParamByName(QStringLiteral("CODIGO"))->SetAsFloat(codigo);
    motivo.Open();
    // A code without a row clears the label, so the description of a previous reason does not stay
    // beside the new number.
    Label16->setText(motivo.IsEmpty() ? QString() : motivo.FieldByName(QStringLiteral("DESCRICAO"))->AsString());
    Avancar[6]->setEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::PesquisaMotivo()
{
    RodaSemEscapar([this] {
        const QVariant escolhido = F_PesquisaGlobal2->Open(SQLPesquisaMotivo(), 1, 2, 1, pgWordSearch);
        if (!escolhido.isValid() || escolhido.isNull())
            return;
        CurrencyEdit1->SetValue(escolhido.toDouble());
        // The value was set by code, so the check is called explicitly to load the description and
        // open next. A search closed without a choice returns earlier and changes nothing.
        MotivoExit();
    });
}

void TF_DevolucaoMercadoriaAssistente::MotivosClick()
{
    RodaSemEscapar([this] {
        // The window is owned here and deleted when the step ends, also if ShowModal throws.
        std::unique_ptr<TF_MotivoDevolucao> motivos(CreateForm<TF_MotivoDevolucao>(this));
        motivos->ShowModal();
    });
}

void TF_DevolucaoMercadoriaAssistente::PesquisaPedidoAbatimento()
{
    RodaSemEscapar([this] {
        platform::db::Query representante(&Data_Base());
        representante.SQL().SetText(SQLRepresentantePedido());
        representante.ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(contexto_.sequencial_pedido);
        representante.Open();
        // An order without a representative row passes a null value to the search, just as
        // PedidoAbatimentoExit clears the parameter in its own query.
        const QVariant codigoRepresentante =
            representante.IsEmpty() ? QVariant() : representante.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->Value();
        const QVariant escolhido = F_PesquisaGlobal2->Open(
            SQLPesquisaPedidoAbatimento(),
            {{QStringLiteral("codigo_cliente"), contexto_.codigo_cliente},
             {QStringLiteral("codigo_representante"), codigoRepresentante}},
            1, 1, 1, pgWordSearch);
        if (!escolhido.isValid() || escolhido.isNull())
            return;
        CurrencyEdit2->SetValue(escolhido.toDouble());
        PedidoAbatimentoExit();
    });
}

// Checks the offset order against the customer and representative of the order being returned.
// Zero or a negative number is ignored and leaves the page as it is.
void TF_DevolucaoMercadoriaAssistente::PedidoAbatimentoExit()
{
    const double valor = CurrencyEdit2->Value();
    if (valor <= 0)
        return;
    platform::db::Query valida(&Data_Base());
    valida.SQL().SetText(SQLValidaPedido());
    valida.ParamByName(QStringLiteral("codigo_cliente"))->SetAsFloat(contexto_.codigo_cliente);
    platform::db::Query representante(&Data_Base());
    representante.SQL().SetText(SQLRepresentantePedido());
    representante.ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(contexto_.sequencial_pedido);
    representante.Open();
    if (representante.IsEmpty())
        valida.ParamByName(QStringLiteral("codigo_representante"))->Clear();
    else
        valida.ParamByName(QStringLiteral("codigo_representante"))
            ->SetValue(representante.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->Value());
    valida.ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(valor);
    valida.Open();
    // No row means the order does not fit this customer and representative, so next on page 10 is
    // closed until a valid one is given.
    if (valida.IsEmpty()) {
        Avancar[10]->setEnabled(false);
        return;
    }
    // Stored only after the check. B_GerarPedidoClick writes it with the return, and
    // InstrucaoClick uses it when choosing the order for the instructions.
    sequencial_pedido_abatimento = valor;
    Avancar[10]->setEnabled(true);
}
