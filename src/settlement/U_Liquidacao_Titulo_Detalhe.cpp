/*
 * Drives the settlement of a set of receivable titles: it loads the transaction, lets the user
 * edit titles and the ways of payment, and posts it all, or does the same to replace a settled
 * transaction that is being cancelled. validarTitulos opens the header and title queries and then
 * the currency, balance, payment kinds and payables, in an order where each step reads what the
 * earlier ones loaded. Choosing a payment kind brings up its detail page, and the panels report
 * back through signals. The header stays in edit mode while the window is open, and several
 * handlers write straight into it. The title cursor normally rests on the last title, whose
 * client, company and currency stand for the transaction. B_OKClick stores what is still being
 * typed, posts the header through ConfereCabecalho and hands the request to Efetiva.
 */
#include "src/settlement/U_Liquidacao_Titulo_Detalhe.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "platform/ui/data/FieldText.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/foundation/core/Formatacao.h"
#include "src/settlement/SQLTipoBaixaLiquidacao.h"
#include "platform/core/Exceptions.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/settlement/TransacaoLiquidacao.h"
#include "src/settlement/AberturasLiquidacao.h"
#include "src/settlement/OrigemLiquidacao.h"
#include "src/settlement/ListaRecebimentos.h"
#include "src/settlement/MoedaTransacaoLiquidacao.h"
#include "src/settlement/MemoObservacao.h"
#include "src/settlement/CaixaEfetivacaoLiquidacao.h"
#include "src/settlement/PostagemEmCurso.h"
#include "src/settlement/ValoresDigitados.h"
#include "src/settlement/CaixaCancelamento.h"
#include "src/settlement/CancelamentoEmCurso.h"
#include "src/settlement/U_Liquidacao_Titulo_Autenticacao.h"
#include "src/settlement/ConversoesDoTipo.h"
#include "src/settlement/EntradaChequesLiquidacao.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/settlement/PainelRecebimentoBanco.h"
#include "src/settlement/PainelRetencao.h"
#include "src/settlement/PainelTiposBaixa.h"
#include "src/settlement/RegrasTipoBaixaLiquidacao.h"
#include "src/settlement/RegrasLiquidacaoTituloDetalhe.h"
#include "src/settlement/SQLLiquidacaoTituloDetalhe.h"
#include "src/settlement/U_Liquidacao_Titulo_Modifica.h"
#include "src/settlement/U_AdicionarTituloPagar.h"
#include "src/settlement/PainelRecebimentoGraos.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe_Adiantamento.h"
#include "src/settlement/U_LiquidacaoTitulo_ImprimeRecibo.h"

#include "ui_U_Liquidacao_Titulo_Detalhe.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QStackedWidget>
#include <QTextCursor>

#include <algorithm>

using namespace platform::ui;

namespace {

// Field and caption of each column of the titles grid, in display order. The captions have accents
// and are read as UTF-8, while the field names are plain Latin-1.
const std::pair<const char*, const char*> kColunasTitulos[] = {
    {"CODIGO_ESPECIE", "Espécie"},     {"NUMERO_TITULO", "Título"}, {"VALOR_BRUTO", "Valor Bruto"},
    {"ACRESCIMOS", "Acréscimos"},      {"DESCONTOS", "Descontos"},  {"VALOR_LIQUIDO", "Valor Líquido"},
};

const std::pair<const char*, const char*> kColunasTitulosPagar[] = {
    {"SEQUENCIAL_ESPECIE_TITULO", "Espécie"}, {"SEQUENCIAL_TITULO_PAGAR", "Chave"}, {"NUMERO_TITULO", "Título"},
    {"FAVORECIDO", "Favorecido"}, {"VALOR", "Valor Aberto"},
};

// Amounts given the two-decimal mask each time the titles open. Each must be a column of the title
// query, since the field found is used without a test. VALOR is absent because it takes the mask
// of its own currency.
const char* const kValoresTitulo[] = {"VALOR_BRUTO", "VALOR_LIQUIDO", "VALOR_ABERTO", "ACRESCIMO1", "DESCONTO1",
                                      "ACRESCIMO2", "DESCONTO2", "ACRESCIMOS", "DESCONTOS"};

}  // namespace

// Builds the window once, with no data: it copies the widget pointers, puts the payment panels
// into their pages, connects the signals and gives the queries their text. Nothing is opened here;
// validarTitulos does that, so the callbacks that read a row are set up before any row exists.
TF_Liquidacao_Titulo_Detalhe::TF_Liquidacao_Titulo_Detalhe(QObject* owner,
                                                           korva::liquidacao::OrigemLiquidacao& origem)
    : TFilter(owner), origem_(origem), ui_(std::make_unique<Ui::TF_Liquidacao_Titulo_Detalhe>())
{
    SetName(QStringLiteral("F_Liquidacao_Titulo_Detalhe"));
    SetCaption(QStringLiteral("Liquidação de Títulos"));
    MontaCorpo(*this, *ui_);
    grdTitulos = ui_->grdTitulos;
    grdTiposBaixa = ui_->grdTiposBaixa;
    grdTitulosPagar = ui_->grdTitulosPagar;
    Paineis_Tipo_Baixa = ui_->Paineis_Tipo_Baixa;
    GroupBox_Adiantamentos = ui_->GroupBox_Adiantamentos;
    Panel_Cabecalho = ui_->Panel_Cabecalho;
    Panel_Saldo = ui_->Panel_Saldo;
    Lbl_Saldo_Anterior = ui_->Lbl_Saldo_Anterior;
    Lbl_Debito = ui_->Lbl_Debito;
    Lbl_Credito = ui_->Lbl_Credito;
    Lbl_Saldo_Atual = ui_->Lbl_Saldo_Atual;
    Lbl_Saldo_Caixa = ui_->Lbl_Saldo_Caixa;
    Edt_Numero_Conta = ui_->Edt_Numero_Conta;
    B_Pesquisa_Conta = ui_->B_Pesquisa_Conta;
    Edt_Data_Baixa = ui_->Edt_Data_Baixa;
    Panel_Caixa = ui_->Panel_Caixa;
    Lbl_Total_Titulos = ui_->Lbl_Total_Titulos;
    Lbl_Total_Baixas = ui_->Lbl_Total_Baixas;
    B_Adiciona = ui_->B_Adiciona;
    B_Modifica = ui_->B_Modifica;
    B_Exclui = ui_->B_Exclui;
    B_Imprime = ui_->B_Imprime;
    B_Adiciona_Titulo_Pagar = ui_->B_Adiciona_Titulo_Pagar;
    B_Exclui_Titulo_Pagar = ui_->B_Exclui_Titulo_Pagar;
    // Hidden until a check finds advances; MostraAdiantamentos is what brings it back.
    GroupBox_Adiantamentos->setVisible(false);
    On(B_Imprime, &QPushButton::clicked, this, &TF_Liquidacao_Titulo_Detalhe::B_ImprimeClick);
    On(B_Adiciona_Titulo_Pagar, &QPushButton::clicked, this, &TF_Liquidacao_Titulo_Detalhe::B_Adiciona_Titulo_PagarClick);
    On(B_Exclui_Titulo_Pagar, &QPushButton::clicked, this, &TF_Liquidacao_Titulo_Detalhe::B_Exclui_Titulo_PagarClick);
    On(B_Adiciona, &QPushButton::clicked, this, &TF_Liquidacao_Titulo_Detalhe::b_adicionaClick);
    // The titles payable dialog, unless the owner registers another chooser.
    AdicionaTitulosPagar = [this](qint64 cliente, qint64 empresa, qint64 indice, const QDate& data) {
        auto dialogo = std::make_unique<TF_AdicionarTituloPagar>(this);
        // The dialog takes its ids as double, which holds whole numbers exactly up to
        // 9007199254740992 (2 to the power 53).
        dialogo->CodigoCliente = double(cliente);
        dialogo->Empresa = double(empresa);
        dialogo->Moeda = double(indice);
        dialogo->dataBase = data;
        dialogo->ShowModal();
    };
    On(ui_->Edt_Data_Baixa, &QDateEdit::editingFinished, this, &TF_Liquidacao_Titulo_Detalhe::Edt_Data_BaixaExit);
    On(Edt_Numero_Conta, &QLineEdit::editingFinished, this, &TF_Liquidacao_Titulo_Detalhe::Edt_Numero_ContaExit);
    On(B_Pesquisa_Conta, &QToolButton::clicked, this, &TF_Liquidacao_Titulo_Detalhe::B_Pesquisa_ContaClick);
    korva::LigaF3(Edt_Numero_Conta, B_Pesquisa_Conta);
    Edt_Moeda = ui_->Edt_Moeda;
    B_Pesquisa_Moeda = ui_->B_Pesquisa_Moeda;
    Edt_Valor_Cambio = ui_->Edt_Valor_Cambio;
    // Created while the two queries still have neither text nor database. It starts working when
    // validarTitulos has opened them and calls its Abre.
    moeda_ = std::make_unique<korva::liquidacao::MoedaTransacaoLiquidacao>(
        Q_Transacao_Liquidacao, Q_Transacao_Titulo_Receber,
        korva::liquidacao::MoedaTransacaoLiquidacao::Campos{Edt_Moeda, B_Pesquisa_Moeda, ui_->Lbl_Descricao_Moeda,
                                                            ui_->Label_Cambio, Edt_Valor_Cambio});
    On(B_Pesquisa_Moeda, &QToolButton::clicked, this, &TF_Liquidacao_Titulo_Detalhe::b_indiceClick);
    On(Edt_Moeda, &QLineEdit::editingFinished, this, &TF_Liquidacao_Titulo_Detalhe::DBEdit8Exit);
    On(Edt_Valor_Cambio, &QLineEdit::editingFinished, this, &TF_Liquidacao_Titulo_Detalhe::DBEdit9Exit);
    // F3 on the currency and on the rate opens the currency lookup whatever
    // the button's state.
    for (QWidget* campo : {static_cast<QWidget*>(Edt_Moeda), static_cast<QWidget*>(Edt_Valor_Cambio)})
        platform::ui::OnEvent(campo, QEvent::KeyPress, [this](QEvent& evento) {
            // Other keys return false and reach the field as usual; true keeps F3 from being
            // handled a second time.
            if (static_cast<QKeyEvent&>(evento).key() != Qt::Key_F3)
                return false;
            b_indiceClick();
            return true;
        });

    On(B_Modifica, &QPushButton::clicked, this, &TF_Liquidacao_Titulo_Detalhe::B_ModificaClick);
    On(B_Exclui, &QPushButton::clicked, this, &TF_Liquidacao_Titulo_Detalhe::B_ExcluiClick);
    On(ui_->grdTitulos, &QAbstractItemView::doubleClicked, this, &TF_Liquidacao_Titulo_Detalhe::B_ModificaClick);
    // Return and Ctrl+Delete act on the titles grid as its two buttons do.
    for (auto [botao, tecla] : {std::pair{B_Modifica, QKeySequence(Qt::Key_Return)},
                                std::pair{B_Exclui, QKeySequence(Qt::CTRL | Qt::Key_Delete)}}) {
        auto* atalho = new QAction(botao->text(), ui_->grdTitulos);
        atalho->setShortcut(tecla);
        // The shortcut answers only while the grid itself has the focus, so Return in another
        // field of the window does not open the title dialog.
        atalho->setShortcutContext(Qt::WidgetShortcut);
        ui_->grdTitulos->addAction(atalho);
        // click() does nothing on a disabled button, so the shortcut obeys the button's state. The
        // copy b is captured because a name from a structured binding could not be captured
        // directly before C++20.
        On(atalho, &QAction::triggered, [b = botao] { b->click(); });
    }
    Painel_Tipos_Baixa = new korva::liquidacao::PainelTiposBaixa(ui_->GroupBox_Tipos_Baixa->parentWidget());
    // replaceWidget hands back the layout item of the widget taken out, and the caller has to
    // delete it. The replaced group box itself survives without a place in the layout, hence the
    // hide() below.
    if (QLayout* layout = ui_->GroupBox_Tipos_Baixa->parentWidget()->layout())
        delete layout->replaceWidget(ui_->GroupBox_Tipos_Baixa, Painel_Tipos_Baixa);
    ui_->GroupBox_Tipos_Baixa->hide();
    // The payment panel decides when the settlement can be confirmed, and OK just follows it.
    QObject::connect(Painel_Tipos_Baixa, &korva::liquidacao::PainelTiposBaixa::okHabilitadoMudou, B_OK,
                     &QWidget::setEnabled);
    // The settlement currency may change only before anything came in.
    QObject::connect(Painel_Tipos_Baixa, &korva::liquidacao::PainelTiposBaixa::moedaRecebimentoEditavelMudou, this,
                     [this](bool editavel) {
                         // The label, the field and its button go together. The exchange rate is
                         // not in the list and keeps its own state.
                         for (QWidget* w : {static_cast<QWidget*>(ui_->Label_Moeda), static_cast<QWidget*>(ui_->Edt_Moeda),
                                            static_cast<QWidget*>(ui_->B_Pesquisa_Moeda)})
                             w->setEnabled(editavel);
                     });
    On(Painel_Tipos_Baixa, &korva::liquidacao::PainelTiposBaixa::moedaDiferenteRecusada, [this] {
        // Focus cannot be given to a disabled field, and the currency is locked once receipts
        // exist.
        if (ui_->Edt_Moeda->isEnabled())
            ui_->Edt_Moeda->setFocus();
    });
    On(Painel_Tipos_Baixa, &korva::liquidacao::PainelTiposBaixa::painelMudou,
       [this](korva::liquidacao::tipos::Painel painel) { MostraPainelDoTipo(painel); });

    using korva::liquidacao::ListaRecebimentos;
    Lista_Cheques = new ListaRecebimentos(ListaRecebimentos::Conteudo::Cheques, ui_->Painel_Cheque);
    ui_->layoutCheque->addWidget(Lista_Cheques);
    Lista_Conversoes = new ListaRecebimentos(ListaRecebimentos::Conteudo::Conversoes, ui_->Painel_Conversao);
    // Position 0 puts the list above what the form already has in that page, such as the print
    // button.
    ui_->layoutConversao->insertWidget(0, Lista_Conversoes);
    grdCheques = Lista_Cheques->Grade();
    // The context is a function, not a value, so each cheque is entered with the payment row,
    // amounts and date of that moment.
    Entrada_Cheques = new korva::liquidacao::EntradaChequesLiquidacao(*Lista_Cheques, [this] { return ContextoDoCheque(); });
    // A cheque kind just given its amount asks for its first cheque at once.
    On(Painel_Tipos_Baixa, &korva::liquidacao::PainelTiposBaixa::chequeNovo, [this](qint64) {
        // The page is shown first because that opens the cheque list for the current kind. Vazia()
        // then speaks of this kind's cheques and not of those left from another one.
        MostraPainelDoTipo(korva::liquidacao::tipos::Painel::Cheque);
        if (Lista_Cheques->Vazia())
            Entrada_Cheques->b_novo_chequeClick();
    });
    grdConversao = Lista_Conversoes->Grade();
    Conversoes = new korva::liquidacao::ConversoesDoTipo(
        *Lista_Conversoes,
        [this] {
            // Built afresh at each request. The payment data come from the current kind, and the
            // title data from the row under the cursor; without a kind or a title the
            // corresponding fields keep their defaults.
            korva::liquidacao::ContextoConversao c;
            if (const auto* linha = Painel_Tipos_Baixa->LinhaAtual()) {
                c.idTransacaoTipoBaixa = linha->idTransacaoTipoBaixa;
                c.tipo = linha->tipo;
                c.valorTipo = linha->valor;
                c.trocoCheque = linha->trocoCheque;
            }
            auto& t = Q_Transacao_Titulo_Receber;
            if (t.Active() && !t.IsEmpty()) {
                c.empresaTitulo = t.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsLargeInt();
                c.indiceTitulo = t.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt();
                c.empenhoTitulo = t.FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsString();
                c.representanteTitulo = t.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->AsLargeInt();
                c.especieCobrancaTitulo = t.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->AsLargeInt();
            }
            c.dataBaixa = Q_Transacao_Liquidacao.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime().date();
            c.cancelamento = transacao_.Cancelamento();
            c.empresaJanela = origem_.EmpresaLocal();
            return c;
        },
        this);
    Painel_Comprovante_Retencao = new korva::liquidacao::PainelRetencao(ui_->Painel_Retencao);
    ui_->layoutRetencao->addWidget(Painel_Comprovante_Retencao);
    ui_->layoutRetencao->addStretch();
    Painel_Recebimento_Banco = new korva::liquidacao::PainelRecebimentoBanco(ui_->Painel_Banco);
    ui_->layoutBanco->addWidget(Painel_Recebimento_Banco);
    ui_->layoutBanco->addStretch();
    Painel_Recebimento_Graos = new korva::liquidacao::PainelRecebimentoGraos(ui_->Painel_Graos);
    (new QVBoxLayout(ui_->Painel_Graos))->addWidget(Painel_Recebimento_Graos);

    // The advances dialog lives as long as the window; every check refreshes it.
    Adiantamentos = new TF_Liquidacao_Titulo_Detalhe_Adiantamento(this);
    // The global name reaches this window's advances dialog. The destructor takes it back, so that
    // it does not point to a dialog that is gone.
    F_Liquidacao_Titulo_Detalhe_Adiantamento = Adiantamentos;
    Adiantamentos->empresa = origem_.Empresa();
    lbExistemAdiantamento = new QPushButton(QStringLiteral("Existem Adiantamentos..."), GroupBox_Adiantamentos);
    lbExistemAdiantamento->setObjectName(QStringLiteral("lbExistemAdiantamento"));
    lbExistemAdiantamento->setFlat(true);
    lbExistemAdiantamento->setCursor(Qt::PointingHandCursor);
    lbExistemAdiantamento->setStyleSheet(QStringLiteral("color: red; font-weight: bold; text-align: left;"));
    (new QVBoxLayout(GroupBox_Adiantamentos))->addWidget(lbExistemAdiantamento);
    On(lbExistemAdiantamento, &QPushButton::clicked, this, &TF_Liquidacao_Titulo_Detalhe::lbExistemAdiantamentoClick);
    On(Painel_Tipos_Baixa, &korva::liquidacao::PainelTiposBaixa::adiantamentosMudou,
       [this](bool existem) { MostraAdiantamentos(existem); });
    // The bank receipt being typed is stored before its kind is left.
    On(Painel_Tipos_Baixa, &korva::liquidacao::PainelTiposBaixa::saindoDeBancoComValor, [this](qint64) {
        // A locked bank panel is skipped, as there is nothing in it being typed.
        if (!Painel_Recebimento_Banco->Travado())
            Painel_Recebimento_Banco->Grava();
    });
    On(Lista_Cheques, &ListaRecebimentos::trocoDigitado, [this](const platform::Decimal& troco) {
        const int linha = LinhaDoTipoAtual();
        // The list's total is worked out again only when the panel accepted the change given back;
        // a refused amount leaves the old total on view.
        if (linha < 0 || !Painel_Tipos_Baixa->DigitaTroco(linha, troco))
            return;
        Lista_Cheques->AtualizaTotal(troco);
    });
    On(Painel_Comprovante_Retencao, &korva::liquidacao::PainelRetencao::retencaoDigitada,
       [this](const QString& comprovante, const QDate& dataPagamento, const QString& fatura) {
           // The signal can come while no payment kind is current, in which case the index is -1
           // and the values typed are dropped.
           const int linha = LinhaDoTipoAtual();
           if (linha >= 0)
               Painel_Tipos_Baixa->DigitaRetencao(linha, comprovante, dataPagamento, fatura);
       });

    mmObservacao = new korva::liquidacao::MemoObservacao(ui_->Painel_Cancelamento);
    mmObservacao->setObjectName(QStringLiteral("mmObservacao"));
    ui_->layoutCancelamento->addWidget(mmObservacao);
    // Opened only by MostraObservacao, once there is a stored payment row that the note can belong
    // to.
    mmObservacao->setEnabled(false);
    mmObservacao->OnExit = [this] {
        // This runs while the memo is losing focus, inside Qt's event handling, which exceptions
        // must not cross; the failure is shown here. B_OKClick calls mmObservacaoExit directly and
        // reports errors in its own way.
        try {
            mmObservacaoExit();
        } catch (const std::exception& e) {
            platform::ui::MessageDlg(QString::fromUtf8(e.what()), platform::ui::mtError, platform::ui::mbOK);
        }
    };

    for (platform::db::Query* q : {&Q_Transacao_Liquidacao, &Q_Transacao_Titulo_Receber, &Q_Total_Transacao_Titulo_Receber,
                                   &Q_TitulosPagar_Selecionados})
        q->SetDatabase(&Data_Base());
    Q_TitulosPagar_Selecionados.SQL().SetText(korva::liquidacao::tipos::sql::TextoTitulosPagarSelecionados());
    // Runs at every reopening, so the amount's mask and the delete button are right again after a
    // title payable is added or removed.
    Q_TitulosPagar_Selecionados.AfterOpen = [this](platform::db::DataSet&) {
        Q_TitulosPagar_Selecionados.FieldByName(QStringLiteral("VALOR"))->DisplayFormat = QStringLiteral("##,###,##0.00");
        B_Exclui_Titulo_Pagar->setEnabled(!Q_TitulosPagar_Selecionados.IsEmpty());
    };
    grdTitulosPagar->SetDataSource(&DS_TitulosPagar_Selecionados);
    grdTitulosPagar->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    grdTitulosPagar->SetReadOnly(true);
    for (const auto& [campo, titulo] : kColunasTitulosPagar) {
        GridColumn* coluna = grdTitulosPagar->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    grdTitulosPagar->Footer().SetAggregate(QStringLiteral("VALOR"), GridFooter::Aggregate::Sum,
                                           QStringLiteral("#,0.00;-#,0.00"));
    B_Exclui_Titulo_Pagar->setEnabled(false);
    Q_Transacao_Liquidacao.SQL().SetText(korva::liquidacao::sql::TextoTransacaoLiquidacao());
    // Posts of the header stay in the query's cache. The settlement takes the values from the
    // request that B_OKClick builds, and CommitUpdates then settles the cache.
    Q_Transacao_Liquidacao.SetCachedUpdates(true);
    // An exception from ConfereCabecalho stops the post and leaves the header in edit mode, which
    // is what B_OKClick looks at afterwards.
    Q_Transacao_Liquidacao.BeforePost = [this](platform::db::DataSet&) { ConfereCabecalho(); };
    Q_Transacao_Titulo_Receber.SQL().SetText(korva::liquidacao::sql::TextoTransacaoTituloReceber());
    Q_Transacao_Titulo_Receber.SetCachedUpdates(true);
    Q_Transacao_Titulo_Receber.AfterOpen = [this](platform::db::DataSet&) {
        for (const char* campo : kValoresTitulo)
            Q_Transacao_Titulo_Receber.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral("##,###,##0.00");
        // The title's face value in its own currency's mask.
        if (!Q_Transacao_Titulo_Receber.IsEmpty())
            Q_Transacao_Titulo_Receber.FieldByName(QStringLiteral("VALOR"))->DisplayFormat =
                Q_Transacao_Titulo_Receber.FieldByName(QStringLiteral("MASCARA"))->AsString();
    };
    // Every post of a title row is checked, whether it comes from the title dialog or from
    // anywhere else, and an exception keeps the row from being posted.
    Q_Transacao_Titulo_Receber.BeforePost = [this](platform::db::DataSet&) { ConfereLinhaTitulo(); };
    Q_Total_Transacao_Titulo_Receber.SQL().SetText(korva::liquidacao::sql::TextoTotalTitulos());

    // Read-only: a title row is edited through the title dialog.
    grdTitulos->SetDataSource(&DS_Transacao_Titulo_Receber);
    // Without RowSelect a single cell is marked, and each column is made read-only one by one
    // below.
    grdTitulos->SetOptions(DBGrid::AlwaysShowSelection);
    for (const auto& [campo, titulo] : kColunasTitulos) {
        GridColumn* coluna = grdTitulos->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
        coluna->SetReadOnly(true);
    }
    grdTitulos->OnTitleClick = [this](GridColumn& coluna) {
        try {
            OrdenaGrid(*grdTitulos, coluna);
        } catch (const platform::EAbort&) {
            // the bad order was reported and put back
        } catch (const std::exception& e) {
            platform::ui::MessageDlg(QString::fromUtf8(e.what()), platform::ui::mtError, platform::ui::mbOK);
        }
    };
}

TF_Liquidacao_Titulo_Detalhe::~TF_Liquidacao_Titulo_Detalhe()
{
    // Cleared only if it still names this window's dialog: a window opened later may have put its
    // own there. The dialog itself was created with this window as its owner.
    if (F_Liquidacao_Titulo_Detalhe_Adiantamento == Adiantamentos)
        F_Liquidacao_Titulo_Detalhe_Adiantamento = nullptr;
}

void TF_Liquidacao_Titulo_Detalhe::Set_ID_TRANSACAO_LIQUIDACAO(qint64 valor) { transacao_.UsaTransacao(valor); }

// Loads or reloads the whole window. The order counts: configuration, transaction, header, titles,
// totals, currency, balance, payment kinds and payables each read what came before. In a
// settlement it first opens a new transaction; in a cancellation it works on the transaction
// already set.
void TF_Liquidacao_Titulo_Detalhe::validarTitulos()
{
    using namespace korva::liquidacao;
    const sql::ConfiguracaoDetalhe config = sql::LeConfiguracao();
    utiliza_empresa_local = config.utilizaEmpresaLocal;
    gera_doc_sequencial_bancario = config.geraDocSequencialBancario;
    utiliza_caixa_financeira = config.utilizaCaixaFinanceira;
    if (!transacao_.Cancelamento())
        v_ramo_atividade = korva::RetornaRamoAtividade(origem_.EmpresaLocal());
    // Authentication stays on for a school only on its "bematech" printer.
    autentica_documento_liquidacao = config.autenticaDocumentoLiquidacao &&
                                     (v_ramo_atividade != QLatin1String("ESCO") ||
                                      origem_.ImpressoraPadrao() == QLatin1String("bematech"));
    if (!transacao_.Cancelamento()) {
        // This gives the transaction the id that the two queries below take as their parameter, so
        // it must come before them.
        transacao_.AbreNova(origem_);
        B_OK->setVisible(true);
        B_OK->setEnabled(true);
        B_Cancela->setVisible(true);
        B_Cancela->setEnabled(true);
        if (v_ramo_atividade == QLatin1String("ESCO"))
            BloqueiaPainel(Panel_Cabecalho);
        else
            LiberaPainel(Panel_Cabecalho);
    }
    Q_Transacao_Liquidacao.Close();
    Q_Transacao_Liquidacao.ParamByName(QStringLiteral("id_transacao_liquidacao"))->SetValue(transacao_.Id());
    Q_Transacao_Liquidacao.Open();
    // The header goes into edit mode right away, because AplicaMoeda and Edt_Data_BaixaExit set
    // its fields without calling Edit themselves.
    Q_Transacao_Liquidacao.Edit();
    Q_Transacao_Titulo_Receber.Close();
    Q_Transacao_Titulo_Receber.ParamByName(QStringLiteral("id_transacao_liquidacao"))->SetValue(transacao_.Id());
    Q_Transacao_Titulo_Receber.Open();
    // List 5: the kinds barred for these titles' collection kinds drop out.
    korva::LimpaClausulaIn(5);
    // Every title of the transaction goes into the list, which was emptied just before so that
    // titles of an earlier load do not stay. It must be full before AbreTiposBaixa reads the
    // payment kinds further down.
    for (Q_Transacao_Titulo_Receber.First(); !Q_Transacao_Titulo_Receber.Eof(); Q_Transacao_Titulo_Receber.Next())
        korva::InsereClausulaIn(
            5, Q_Transacao_Titulo_Receber.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsLargeInt());
    // AplicaMoeda, AbreTiposBaixa and the offset handlers read the row under the cursor, so it is
    // left on the last title.
    Q_Transacao_Titulo_Receber.Last();
    AtualizaTotaisTransacao();

    ui_->Edt_Numero_Conta->setText(Q_Transacao_Liquidacao.FieldByName(QStringLiteral("NUMERO_CONTA"))->AsString());
    ui_->Lbl_Nome_Conta->setText(Q_Transacao_Liquidacao.FieldByName(QStringLiteral("NOME_CONTA"))->AsString());
    ui_->Lbl_Banco->setText(Q_Transacao_Liquidacao.FieldByName(QStringLiteral("BANCO"))->AsString());
    ui_->Lbl_Agencia->setText(Q_Transacao_Liquidacao.FieldByName(QStringLiteral("AGENCIA"))->AsString());
    ui_->Edt_Data_Baixa->setDate(Q_Transacao_Liquidacao.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime().date());
    Edt_Data_Baixa->setEnabled(config.permiteAlterarDataBaixa);
    // Records the date just loaded as the accepted one, so that leaving the field without a change
    // triggers no check.
    Edt_Data_BaixaEnter();

    AplicaMoeda();
    // AplicaMoeda has just set v_conta_moeda_internacional, so it has to run first. The rate is
    // passed as a function and asked for when it is needed.
    moeda_->Abre(transacao_.Id(), v_conta_moeda_internacional == 1, transacao_.Cancelamento(),
                 [this] { return origem_.TcValor(); });
    const bool caixa = utiliza_caixa_financeira == 1;
    Panel_Saldo->setVisible(caixa);
    Panel_Caixa->setVisible(caixa);
    Lista_Cheques->MostraTroco(caixa);
    // Returns at once when the cash register is not in use, where its panel has just been hidden.
    AtualizaSaldo();
    GroupBox_Adiantamentos->setVisible(false);
    AbreTiposBaixa();
    AbreTitulosPagar();
}

// Decides which currency controls show and fills them from the header. The decision itself is made
// by ControlesDaMoeda from the configured currencies, the last title, the transaction's currency
// and the mode; this method gathers those and applies the result.
void TF_Liquidacao_Titulo_Detalhe::AplicaMoeda()
{
    using namespace korva::liquidacao;
    ContextoMoeda c;
    c.moedas = sql::MoedasConfiguradas();
    auto& t = Q_Transacao_Titulo_Receber;
    // Without titles the title's currency and the count of selected currencies keep their
    // defaults, and the decision rests on the transaction's own currency.
    if (!t.IsEmpty()) {
        c.indiceTitulo = t.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt();
        c.cifrasSelecionadas = t.FieldByName(QStringLiteral("CIFRAS_SELECIONADAS"))->AsInteger();
    }
    auto& cabecalho = Q_Transacao_Liquidacao;
    c.indiceTransacao = cabecalho.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt();
    c.cancelamento = transacao_.Cancelamento();
    c.tcValorSelecao = origem_.TcValor();
    v_conta_moeda_internacional = ModoMoedaInternacional(c.moedas, c.indiceTitulo) ? 1 : 0;
    const ControlesMoeda controles = ControlesDaMoeda(c);
    ui_->Label_Moeda->setVisible(controles.rotuloMoeda);
    for (QWidget* w : {static_cast<QWidget*>(ui_->Edt_Moeda), static_cast<QWidget*>(ui_->B_Pesquisa_Moeda),
                       static_cast<QWidget*>(ui_->Lbl_Descricao_Moeda)})
        w->setVisible(controles.camposMoeda);
    ui_->Label_Cambio->setVisible(controles.cambio);
    ui_->Edt_Valor_Cambio->setVisible(controles.cambio);
    // The stored rate is replaced only when the rules supply one, otherwise the header keeps its
    // own. Writing it needs the header in edit mode.
    if (controles.tcValor)
        cabecalho.FieldByName(QStringLiteral("TC_VALOR"))->SetAsDecimal(*controles.tcValor);
    ui_->Edt_Moeda->setText(cabecalho.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsString());
    ui_->Lbl_Descricao_Moeda->setText(cabecalho.FieldByName(QStringLiteral("DESCRICAO_INDICE"))->AsString());
    ui_->Edt_Valor_Cambio->setText(
        korva::FormatFloat(QStringLiteral(",0.0000"), cabecalho.FieldByName(QStringLiteral("TC_VALOR"))->AsDecimal()));
}

// Brings the page of the current payment kind to the front, loads it and then decides whether it
// can be used. Called when the kind changes, and also when a cheque kind has just received its
// amount.
void TF_Liquidacao_Titulo_Detalhe::MostraPainelDoTipo(korva::liquidacao::tipos::Painel painel)
{
    using korva::liquidacao::tipos::Painel;
    // Stays the choice when the kind has no page of its own, so the page of the kind left behind
    // does not remain on view.
    QWidget* pagina = ui_->Painel_Vazio;
    switch (painel) {
    case Painel::Banco: pagina = ui_->Painel_Banco; break;
    case Painel::Cheque: pagina = ui_->Painel_Cheque; break;
    case Painel::Conversao: pagina = ui_->Painel_Conversao; break;
    case Painel::Graos: pagina = ui_->Painel_Graos; break;
    case Painel::Retencao: pagina = ui_->Painel_Retencao; break;
    case Painel::TitulosPagar: pagina = ui_->Painel_Titulos_Pagar; break;
    case Painel::Cancelamento: pagina = ui_->Painel_Cancelamento; break;
    case Painel::Nenhum: break;
    }
    Paineis_Tipo_Baixa->setCurrentWidget(pagina);
    AbrePainelDoTipo(painel, Painel_Tipos_Baixa->LinhaAtual());
    // A detail panel stays closed while its kind has no details and no amount;
    // the promissory note prints only from a closed conversion panel.
    const korva::liquidacao::tipos::LinhaTipoBaixa* linha = Painel_Tipos_Baixa->LinhaAtual();
    // Pages outside this list are not locked here. The note of a cancellation, for example, is
    // enabled by MostraObservacao.
    const bool comDetalhes = painel == Painel::Banco || painel == Painel::Cheque || painel == Painel::Conversao
        || painel == Painel::Graos;
    if (!linha || !comDetalhes)
        return;
    // A row not stored yet (id 0) has no details, and the test stops there without asking the
    // database. With id 0 and amount 0 the page is locked; typing 150 in the amount opens it, and
    // so does an existing receipt.
    const bool travado = korva::liquidacao::tipos::PainelTravado(
        linha->idTransacaoTipoBaixa == 0 || !korva::liquidacao::tipos::sql::TemRecebimentos(linha->idTransacaoTipoBaixa),
        linha->valor);
    pagina->setEnabled(!travado);
    if (painel == Painel::Conversao) {
        // For a conversion the lock moves from the page to its list: while locked, the list is
        // disabled and the print button is enabled; once open, it is the other way round.
        pagina->setEnabled(true);  // the print button lives inside it
        Lista_Conversoes->setEnabled(!travado);
        ui_->B_Imprime->setEnabled(travado);
    }
}

// Loads the data of the page for the given row. Without a row the lists open with id 0 and the
// other pages are emptied, so nothing of the previous kind stays.
void TF_Liquidacao_Titulo_Detalhe::AbrePainelDoTipo(korva::liquidacao::tipos::Painel painel,
                                                    const korva::liquidacao::tipos::LinhaTipoBaixa* linha)
{
    using korva::liquidacao::tipos::Painel;
    const qint64 id = linha ? linha->idTransacaoTipoBaixa : 0;
    const platform::Decimal troco = linha ? linha->trocoCheque : platform::Decimal();
    switch (painel) {
    case Painel::Banco: {
        korva::liquidacao::PainelRecebimentoBanco::Contexto c;
        c.tipoBaixa = linha ? linha->codigo : 0;
        // "<Todas>" (0) has no account of its own: the transaction's local
        // company stands for it.
        c.empresa = Q_Transacao_Liquidacao.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsLargeInt();
        if (c.empresa == 0)
            c.empresa = Q_Transacao_Liquidacao.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->AsLargeInt();
        c.indiceTransacao = Q_Transacao_Liquidacao.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt();
        c.utilizaEmpresaLocal = utiliza_empresa_local == 1;
        Painel_Recebimento_Banco->Abre(id, c);
        break;
    }
    case Painel::Cheque: Lista_Cheques->Abre(id, troco); break;
    case Painel::Conversao: Lista_Conversoes->Abre(id, troco); break;
    case Painel::Cancelamento: MostraObservacao(linha); break;
    case Painel::Graos: Painel_Recebimento_Graos->Abre(id); break;
    case Painel::Retencao:
        // The withholding data are already in the payment row, so no query is needed, unlike the
        // lists above.
        if (linha)
            Painel_Comprovante_Retencao->Mostra(linha->numeroComprovanteRetencao, linha->dataPagamento,
                                                linha->numeroFatura);
        else
            Painel_Comprovante_Retencao->Mostra({}, {}, {});
        break;
    // The titles payable and the empty page have nothing to load here; AbreTitulosPagar keeps the
    // list of payables up to date on its own.
    default: break;
    }
}

// Position of the current kind in the panel's list, found by its code; -1 when no kind is current.
// Callers test for a negative value before writing to the row.
int TF_Liquidacao_Titulo_Detalhe::LinhaDoTipoAtual() const
{
    const korva::liquidacao::tipos::LinhaTipoBaixa* linha = Painel_Tipos_Baixa->LinhaAtual();
    return linha ? Painel_Tipos_Baixa->Tipos().Procura(linha->codigo) : -1;
}

// Gives the payment panel what it has to know about the transaction and opens it. The header and
// the titles must be open and list 5 filled, as validarTitulos does beforehand.
void TF_Liquidacao_Titulo_Detalhe::AbreTiposBaixa()
{
    namespace tipos = korva::liquidacao::tipos;
    tipos::TransacaoDosTipos t;
    t.idTransacaoLiquidacao = transacao_.Id();
    // The local company, not the transaction's (0 when every company was listed).
    t.codigoEmpresa = origem_.EmpresaLocal();
    t.codigoIndice = Q_Transacao_Liquidacao.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt();
    // The field counts by being present: any value, even zero, means that there is a foreign
    // currency, and only null means there is none.
    t.temMoedaEstrangeira1 = !Q_Transacao_Liquidacao.FieldByName(QStringLiteral("MOEDA_ESTRANGEIRA1"))->IsNull();
    t.contaTransacao = Q_Transacao_Liquidacao.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->AsLargeInt();
    t.numeroContaTransacao = Q_Transacao_Liquidacao.FieldByName(QStringLiteral("NUMERO_CONTA"))->AsString();
    t.quantidadeTitulos = Q_Transacao_Titulo_Receber.RecordCount();
    if (!Q_Transacao_Titulo_Receber.IsEmpty())
        t.numeroUltimoTitulo = Q_Transacao_Titulo_Receber.FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString();
    // The kinds follow the currency of the title the cursor rests on (the last).
    const qint64 indiceTitulo = Q_Transacao_Titulo_Receber.IsEmpty()
        ? t.codigoIndice
        : Q_Transacao_Titulo_Receber.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt();
    // With no title on the transaction, the currency filter falls back on the transaction's own
    // currency.
    Painel_Tipos_Baixa->Abre(t, tipos::sql::FiltroDaMoedaConfigurada(indiceTitulo));
}

// v_data_baixa_anterior is the last date accepted, the one a refused date goes back to.
void TF_Liquidacao_Titulo_Detalhe::Edt_Data_BaixaEnter() { v_data_baixa_anterior = ui_->Edt_Data_Baixa->date(); }

void TF_Liquidacao_Titulo_Detalhe::Edt_Data_BaixaExit()
{
    const QDate nova = ui_->Edt_Data_Baixa->date();
    // An unchanged date ends here, so B_OKClick can call this method again without repeating the
    // checks.
    if (nova == v_data_baixa_anterior)
        return;
    // Field and variable go back to the accepted date before the exception, so the header, which
    // has not been touched yet, still agrees with the screen.
    if (korva::liquidacao::DataForaDoIntervalo(nova)) {
        ui_->Edt_Data_Baixa->setDate(v_data_baixa_anterior);
        ui_->Edt_Data_Baixa->setFocus();
        throw platform::Exception(korva::liquidacao::kDataInvalida);
    }
    // Cheques and conversion titles already entered were issued on the old date. They have to be
    // deleted before the date can change.
    if (korva::liquidacao::sql::RecebimentoComOutraEmissao(transacao_.Id(), nova)) {
        ui_->Edt_Data_Baixa->setDate(v_data_baixa_anterior);
        ui_->Edt_Data_Baixa->setFocus();
        throw platform::Exception(
            QStringLiteral("ATENÇÃO: A \"Data Baixa\" não pode ser alterada pois já existe(m) cheque(s) ou titulo(s) de "
                           "conversão lançado(s) no(s) tipo(s) de baixa do tipo \"Cheque\" ou \"Conversão\".\r"
                           "Para realizar esta operação será necessário excluir o(s) cheque(s)/titulo(s)!"));
    }
    // The header takes the new date at midnight, and only then does it become the one to return
    // to. The header has to be in edit mode here.
    Q_Transacao_Liquidacao.FieldByName(QStringLiteral("DATA_BAIXA"))->SetAsDateTime(nova.startOfDay());
    v_data_baixa_anterior = nova;
}

// Shows the previous balance, debit, credit, current balance and cash of the header's account. It
// must run again whenever the account changes, as Edt_Numero_ContaExit does.
void TF_Liquidacao_Titulo_Detalhe::AtualizaSaldo()
{
    if (utiliza_caixa_financeira != 1)
        return;
    // A cancellation shows the balance of the database's current day, while a settlement shows
    // that of the base date of its selection.
    const QDate data = transacao_.Cancelamento()
                           ? korva::sql::Valor(QStringLiteral("SELECT korva.agora()::date")).toDate()
                           : origem_.DataBase();
    const auto saldo = korva::liquidacao::sql::Saldo(
        Q_Transacao_Liquidacao.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->AsLargeInt(), data, true);
    // The Brazilian format is fixed, whatever the machine's locale: 1234.5 shows as "1.234,50".
    // The passage through double is for display only.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    auto texto = [&](const platform::Decimal& v) { return br.toString(v.ToString().toDouble(), 'f', 2); };
    Lbl_Saldo_Anterior->setText(texto(saldo.anterior));
    Lbl_Debito->setText(texto(saldo.debito));
    Lbl_Credito->setText(texto(saldo.credito));
    Lbl_Saldo_Atual->setText(texto(korva::liquidacao::SaldoAtual(saldo.anterior, saldo.debito, saldo.credito)));
    Lbl_Saldo_Caixa->setText(texto(saldo.caixa));
}

void TF_Liquidacao_Titulo_Detalhe::B_Pesquisa_ContaClick()
{
    if (!B_Pesquisa_Conta->isEnabled())
        return;
    Edt_Numero_Conta->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(korva::liquidacao::sql::TextoPesquisaContaRecebedora());
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("uel"))->SetValue(utiliza_empresa_local == 1 ? 1 : 0);
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("empresa"))->SetValue(origem_.EmpresaLocal());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    // Leaving the lookup without a choice keeps the account that was there.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    Edt_Numero_Conta->setText(escolhido.toString());
    Edt_Numero_ContaExit();
}

// Turns the typed number into an account and writes number, key, name, agency and bank to the
// header, then refreshes the balance. The lookup calls it too, since setText does not raise
// editingFinished.
void TF_Liquidacao_Titulo_Detalhe::Edt_Numero_ContaExit()
{
    // The state of the lookup button stands for whether the account may be changed at all; while
    // it is disabled, leaving the field writes nothing.
    if (!B_Pesquisa_Conta->isEnabled())
        return;
    auto& q = Q_Transacao_Liquidacao;
    if (!q.Active() || q.IsEmpty())
        return;
    // After a post the header is in browse state, where its fields cannot be set.
    if (q.State() == platform::db::DataSetState::Browse)
        q.Edit();
    const QString numero = Edt_Numero_Conta->text().trimmed();
    const auto conta = korva::liquidacao::sql::ContaRecebedoraPorNumero(numero, utiliza_empresa_local == 1,
                                                                      origem_.EmpresaLocal());
    q.FieldByName(QStringLiteral("NUMERO_CONTA"))->SetAsString(numero);
    // An unknown number overwrites the header as well, with key 0 and empty names, so the account
    // chosen before does not stay behind a number that is not its own.
    q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->SetAsInteger(conta ? conta->sequencial : 0);
    q.FieldByName(QStringLiteral("NOME_CONTA"))->SetAsString(conta ? conta->nome : QString());
    q.FieldByName(QStringLiteral("AGENCIA"))->SetAsString(conta ? conta->agencia : QString());
    q.FieldByName(QStringLiteral("BANCO"))->SetAsString(conta ? conta->banco : QString());
    ui_->Lbl_Nome_Conta->setText(conta ? conta->nome : QString());
    ui_->Lbl_Agencia->setText(conta ? conta->agencia : QString());
    ui_->Lbl_Banco->setText(conta ? conta->banco : QString());
    if (conta) {
        AtualizaSaldo();
        return;
    }
    // An unknown account is an error only when the cash register is in use, which needs one to
    // write to. Otherwise the window goes on without an account.
    if (utiliza_caixa_financeira == 1) {
        Edt_Numero_Conta->setFocus();
        throw platform::Exception(QStringLiteral("Número de Conta Corrente Inválido !"));
    }
}

// Runs before each post of the header and stops it with an exception if the transaction cannot be
// settled as it stands. It collects dates, account, payment kinds and the offset with titles
// payable, and leaves the judgement to RecusaCabecalho.
void TF_Liquidacao_Titulo_Detalhe::ConfereCabecalho()
{
    using namespace korva::liquidacao;
    auto& q = Q_Transacao_Liquidacao;
    if (auto recusa = RecusaDatas({q.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime().date()}))
        throw platform::Exception(*recusa);
    CabecalhoAConferir c;
    c.caixaEmUso = utiliza_caixa_financeira == 1;
    c.tiposChequeOuConversao = sql::TiposBaixaChequeOuConversaoComValor(transacao_.Id());
    // The account is searched again by its number rather than taken from the stored key. The key
    // is corrected from the result, or cleared when there is no such account.
    const auto conta = sql::ContaRecebedoraPorNumero(q.FieldByName(QStringLiteral("NUMERO_CONTA"))->AsString(),
                                                     utiliza_empresa_local == 1, origem_.EmpresaLocal());
    c.contaEncontrada = conta.has_value();
    if (conta)
        q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->SetAsInteger(conta->sequencial);
    else
        q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->Clear();
    c.compensacao = sql::TiposBaixaCompensacaoComValor(transacao_.Id()) > 0;
    // The payables are read only when an offset kind has an amount; otherwise their count and
    // totals stay at zero.
    if (c.compensacao) {
        const auto titulosPagar =
            tipos::sql::TitulosPagarSelecionados(q.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime().date());
        c.titulosPagar = int(titulosPagar.size());
        if (!titulosPagar.empty())
            c.notaDevolucao = titulosPagar.front().notasDevolucao;
        // Open amounts are added in Decimal, so 100.10 and 250.40 give exactly 350.50 to compare
        // with the total of the titles.
        for (const auto& t : titulosPagar)
            c.totalTitulosPagar = c.totalTitulosPagar + t.valorAberto;
        c.totalTitulos = Q_Total_Transacao_Titulo_Receber.FieldByName(QStringLiteral("TOTAL"))->AsDecimal();
    }
    const auto recusa = RecusaCabecalho(c);
    if (!recusa)
        return;
    // There are two strengths of refusal. One goes up as an exception with its text. A notice is
    // shown here and followed by Abort, whose EAbort carries no text of its own but still stops
    // the post.
    if (!recusa->aviso)
        throw platform::Exception(recusa->texto);
    platform::ui::MessageDlg(recusa->texto, platform::ui::mtWarning, {platform::ui::mbOK});
    platform::Abort();
}

namespace {

// Works on descendants at any depth. Text and date fields become read-only, so their contents can
// still be selected and copied, while grids and tool buttons are disabled. Push buttons are left
// alone.
void TravaPainel(QWidget* painel, bool trava)
{
    for (auto* edit : painel->findChildren<QLineEdit*>())
        edit->setReadOnly(trava);
    for (auto* data : painel->findChildren<QAbstractSpinBox*>())
        data->setReadOnly(trava);
    for (auto* grade : painel->findChildren<platform::ui::DBGrid*>())
        grade->setEnabled(!trava);
    for (auto* botao : painel->findChildren<QToolButton*>())
        botao->setEnabled(!trava);
}

}  // namespace

void TF_Liquidacao_Titulo_Detalhe::BloqueiaPainel(QWidget* painel) { TravaPainel(painel, true); }

void TF_Liquidacao_Titulo_Detalhe::LiberaPainel(QWidget* painel) { TravaPainel(painel, false); }

// Runs the total again for the current transaction. Besides the label, its TOTAL field is what
// ConfereCabecalho and AtualizaTitulosPagar compare the payables with, so it must be called after
// each change to the titles.
void TF_Liquidacao_Titulo_Detalhe::AtualizaTotaisTransacao()
{
    Q_Total_Transacao_Titulo_Receber.Close();
    Q_Total_Transacao_Titulo_Receber.ParamByName(QStringLiteral("id_transacao_liquidacao"))->SetValue(transacao_.Id());
    Q_Total_Transacao_Titulo_Receber.Open();
    auto* total = Q_Total_Transacao_Titulo_Receber.FieldByName(QStringLiteral("TOTAL"));
    total->DisplayFormat = QStringLiteral("##,###,##0.00");
    Lbl_Total_Titulos->setText(platform::ui::DisplayText(*total));
}

// Checks a title row before it is posted, and fills in what follows from it: the ledger codes and
// the sums of additions and discounts. Negative amounts are refused first, then inactive or
// missing accounts, then a gross value against the stored one, and last an account that is not at
// the lowest level.
void TF_Liquidacao_Titulo_Detalhe::ConfereLinhaTitulo()
{
    using namespace korva::liquidacao;
    auto& q = Q_Transacao_Titulo_Receber;
    auto valor = [&](const char* campo) { return q.FieldByName(QLatin1String(campo))->AsDecimal(); };
    // Null means that no account was named. Text that is not a number becomes 0 instead, and
    // TemConta judges that value.
    auto conta = [&](const char* campo) -> std::optional<qint64> {
        auto* f = q.FieldByName(QLatin1String(campo));
        if (f->IsNull())
            return std::nullopt;
        return f->AsString().trimmed().toLongLong();
    };
    // The amounts as typed, before anything is worked out of them.
    const auto RecusaValoresNegativos = [&] {
        return PrimeiraRecusa({RecusaNegativo(valor("VALOR_BRUTO"), QStringLiteral("bruto do título")),
                               RecusaNegativo(valor("VALOR_LIQUIDO"), QStringLiteral("líquido do título")),
                               RecusaNegativo(valor("ACRESCIMO1"), QStringLiteral("do acréscimo 1")),
                               RecusaNegativo(valor("ACRESCIMO2"), QStringLiteral("do acréscimo 2")),
                               RecusaNegativo(valor("DESCONTO1"), QStringLiteral("do desconto 1")),
                               RecusaNegativo(valor("DESCONTO2"), QStringLiteral("do desconto 2"))});
    };
    if (auto recusa = RecusaValoresNegativos())
        throw platform::Exception(*recusa);
    // A copy of the row at this moment. Later changes to the row do not reach it, which is why the
    // gross value is read again further down.
    LinhaTituloLiquidacao linha{valor("ACRESCIMO1"), valor("ACRESCIMO2"), valor("DESCONTO1"), valor("DESCONTO2"),
                                conta("CONTA_CA1"), conta("CONTA_CA2"), conta("CONTA_CD1"), conta("CONTA_CD2"),
                                valor("VALOR_BRUTO")};
    // Each account number named gives the row its ledger account's code, and
    // must be active.
    static const std::pair<SlotConta, const char*> kCodigos[] = {{SlotConta::Acrescimo1, "CONTA_ACRESCIMO1"},
                                                                 {SlotConta::Acrescimo2, "CONTA_ACRESCIMO2"},
                                                                 {SlotConta::Desconto1, "CONTA_DESCONTO1"},
                                                                 {SlotConta::Desconto2, "CONTA_DESCONTO2"}};
    // Indexed by the number of the slot, so the four values of SlotConta must run from 0 to 3.
    std::optional<sql::ContaContabilDaLinha> contas[4];
    for (const auto& [slot, coluna] : kCodigos) {
        const auto& numero = ContaDoSlot(linha, slot);
        auto* codigo = q.FieldByName(QLatin1String(coluna));
        // An account that was removed takes its ledger code with it; otherwise the row would keep
        // the code of the old account.
        if (!TemConta(numero)) {
            codigo->Clear();
            continue;
        }
        const auto conta = sql::ContaContabil(*numero, origem_.EmpresaLocal());
        // Kept for the last check of this method, which then needs no second search of the same
        // account.
        contas[int(slot)] = conta;
        if (conta.codigo)
            codigo->SetAsInteger(*conta.codigo);
        else
            codigo->Clear();
        if (!conta.ativa)
            throw platform::Exception(MensagemContaInativa(slot));
    }
    q.FieldByName("ACRESCIMOS")->SetAsDecimal(Acrescimos(linha));
    q.FieldByName("DESCONTOS")->SetAsDecimal(Descontos(linha));
    if (auto recusa = RecusaFaltaConta(linha))
        throw platform::Exception(*recusa);
    // The title dialog works its values out again before the gross is held
    // to what is stored: a post from anywhere but its own save sees them too.
    if (F_Liquidacao_Titulo_Modifica && F_Liquidacao_Titulo_Modifica->EditaALinha(q)) {
        F_Liquidacao_Titulo_Modifica->Atualiza_Valor();
        // Atualiza_Valor may have changed the row, so the gross is taken from it again, and the
        // negative amounts are checked a second time below.
        linha.valorBruto = valor("VALOR_BRUTO");
    }
    if (auto recusa = RecusaValoresNegativos())
        throw platform::Exception(*recusa);
    // The rule for the gross value depends on the country of the title's company and on the value
    // already stored for this row.
    const QString pais = sql::CodigoPaisEmpresa(q.FieldByName("CODIGO_EMPRESA")->AsLargeInt());
    const auto gravado = sql::ValorBrutoGravado(q.FieldByName("ID_TRANSACAO_TITULO_RECEBER")->AsLargeInt());
    if (auto recusa = RecusaValorBruto(pais, linha.valorBruto, gravado))
        throw platform::Exception(*recusa);
    // Left for last, so that a wrong amount is reported before the level of an account. A slot
    // with no account has an empty entry and is skipped.
    for (const auto& [slot, coluna] : kCodigos)
        if (contas[int(slot)] && !contas[int(slot)]->ultimoNivel)
            throw platform::Exception(MensagemContaNaoAnalitica(slot));
}

void TF_Liquidacao_Titulo_Detalhe::B_CancelaClick()
{
    // In cancellation mode the transaction is let go before the base class handles the button.
    // FormClose calls Fecha as well, in both modes, when the window closes.
    if (transacao_.Cancelamento())
        transacao_.Fecha();
    TFilter::B_CancelaClick();
}

// Confirms the settlement. It stores what is still being typed in the panels, posts the payment
// row and then the header, builds the request, and has Efetiva carry it out. A failure up to that
// point keeps the window open for another try; afterwards only the receipt and the refresh of the
// selection are left, and an error there is just reported.
void TF_Liquidacao_Titulo_Detalhe::B_OKClick()
{
    if (postando_)
        return;
    korva::liquidacao::PostagemEmCurso emCurso(postando_, {B_OK, B_Cancela});
    try {
        // OK can be triggered while the date still has the focus and its latest change has not
        // been checked, so its exit handler runs here first.
        Edt_Data_BaixaExit();
    } catch (const platform::EAbort&) {
        return;
    } catch (const std::exception& e) {
        platform::ui::MessageDlg(QString::fromUtf8(e.what()), platform::ui::mtError, {platform::ui::mbOK});
        return;
    }
    const korva::liquidacao::tipos::LinhaTipoBaixa* atual = Painel_Tipos_Baixa->LinhaAtual();
    // atual points into the payment panel, whose rows are posted below. The kind is copied now,
    // and the pointer is not used after that post.
    const QString tipoAtual = atual ? atual->tipo : QString();
    std::optional<QString> avisoRelatorios;
    const bool bancoComValor = atual && atual->tipo == QLatin1String("B") && !atual->valor.IsZero();
    try {
        // The bank receipt's own checks show their messages.
        if (bancoComValor && !Painel_Recebimento_Banco->Travado()) {
            // Order matters: the history is checked before the receipt is stored. A false from
            // either stops everything with EAbort.
            if (!Painel_Recebimento_Banco->ValidaHistorico() || !Painel_Recebimento_Banco->Grava())
                throw platform::EAbort();
        }
        mmObservacaoExit();
        if (atual && atual->tipo == QLatin1String("D") && atual->recebimentoGraos)
            Painel_Recebimento_Graos->ConfereParaEfetivar(atual->idTransacaoTipoBaixa);
        // The payment row is posted before the header because ConfereCabecalho, run by the
        // header's post, counts the payment kinds that have an amount.
        if (Painel_Tipos_Baixa->Linhas().State() != platform::db::DataSetState::Browse)
            Painel_Tipos_Baixa->Linhas().Post();
        auto& cabecalho = Q_Transacao_Liquidacao;
        if (cabecalho.State() != platform::db::DataSetState::Browse)
            cabecalho.Post();
        if (cabecalho.State() != platform::db::DataSetState::Browse)
            throw platform::EAbort();  // its own checks kept it in edit
        korva::liquidacao::PedidoEfetivacao pedido;
        pedido.cabecalho.id = transacao_.Id();
        // Key 0 leaves the account of the request empty, and the cash register is then skipped
        // below even if it is in use.
        if (const qint64 conta = cabecalho.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->AsLargeInt())
            pedido.cabecalho.conta = conta;
        pedido.cabecalho.dataBaixa = cabecalho.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime().date();
        pedido.cabecalho.indice = cabecalho.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt();
        // A null rate stays unset in the request instead of turning into a rate of zero.
        if (!cabecalho.FieldByName(QStringLiteral("TC_VALOR"))->IsNull())
            pedido.cabecalho.tcValor = cabecalho.FieldByName(QStringLiteral("TC_VALOR"))->AsDecimal();
        pedido.empresa = origem_.EmpresaLocal();
        pedido.tipoAtual = tipoAtual;
        // The cash register writes its rows only while it is in use.
        std::unique_ptr<korva::liquidacao::CaixaEfetivacaoLiquidacao> caixa;
        if (utiliza_caixa_financeira == 1 && pedido.cabecalho.conta) {
            caixa = std::make_unique<korva::liquidacao::CaixaEfetivacaoLiquidacao>(
                *pedido.cabecalho.conta, autentica_documento_liquidacao, korva::RetornaEmpresa().toLongLong(),
                pedido.empresa);
            // Unless the owner set another, the authentication window over this one.
            caixa->AutenticaTitulos = AutenticaTitulos ? AutenticaTitulos : [this](qint64 id) {
                // Company 0 cannot stand on the authentication, so with Empresa() 0 and
                // EmpresaLocal() 2 the window is opened for company 2.
                const qint64 empresa = origem_.Empresa() != 0 ? origem_.Empresa() : origem_.EmpresaLocal();
                korva::liquidacao::AutenticaTitulosLiquidados(this, id, empresa);
            };
        }
        // Cancellation mode: the settled transaction is undone first, in the
        // same unit of work, as the cancellation window undoes one.
        std::unique_ptr<korva::liquidacao::cancelamento::CaixaCancelamento> caixaCancelamento;
        if (transacao_.Cancelamento() && v_id_transacao_liquidacao_cancela != 0) {
            korva::liquidacao::cancelamento::Configuracao configuracao;
            configuracao.utilizaCaixaFinanceira = utiliza_caixa_financeira == 1;
            configuracao.autenticaDocumento = autentica_documento_liquidacao;
            configuracao.empresaLocal = pedido.empresa;
            // Owned here and not by the function below, which only holds a raw pointer to it. It
            // stays alive through the call to Efetiva because both are in the same block.
            caixaCancelamento = std::make_unique<korva::liquidacao::cancelamento::CaixaCancelamento>(
                pedido.empresa, AutenticaCancelamento ? AutenticaCancelamento : [this](qint64 id) {
                    korva::liquidacao::AutenticaTitulosCancelados(this, id);
                });
            // Copied into the function, so that it works with the values of this moment and
            // without the window.
            const qint64 cancelada = v_id_transacao_liquidacao_cancela;
            const QDate dataBaixa = origem_.DataBase();
            pedido.cancelaOrigem = [cancelada, dataBaixa, configuracao,
                                    caixa = caixaCancelamento.get()](platform::db::Transaction& t) {
                korva::liquidacao::cancelamento::DesfazTransacaoLiquidada(
                    t, cancelada, dataBaixa, configuracao, *caixa, QString(),
                    korva::liquidacao::cancelamento::OrigemCancelamento::Espelho);
            };
        }
        // The pointer is null when the cash register is not used. The text that may come back is a
        // warning about a settlement that did go through, so it is kept until after the error
        // handling.
        avisoRelatorios = korva::liquidacao::Efetiva(pedido, caixa.get());
        cabecalho.CommitUpdates();
    } catch (const std::exception& e) {
        // EAbort means that the reason was already shown, so only the general failure message
        // appears, with no detail.
        const QString texto = dynamic_cast<const platform::EAbort*>(&e) ? QString() : QString::fromUtf8(e.what());
        // A header that was posted before the failure goes back into edit mode, as the date and
        // currency handlers expect, and the user can correct it and press OK again.
        if (Q_Transacao_Liquidacao.State() == platform::db::DataSetState::Browse)
            Q_Transacao_Liquidacao.Edit();
        platform::ui::MessageDlg(korva::liquidacao::MensagemFalhaEfetivacao(transacao_.Cancelamento(), texto),
                                 platform::ui::mtError, {platform::ui::mbOK});
        return;
    }
    // Id and date are taken before Executada changes the state of the transaction; the receipt
    // needs both.
    const qint64 id = transacao_.Id();
    const QDate data = Q_Transacao_Liquidacao.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime().date();
    transacao_.Executada();
    if (avisoRelatorios)
        platform::ui::MessageDlg(*avisoRelatorios, platform::ui::mtWarning, {platform::ui::mbOK});
    try {
        // Only a settlement has a selection of open titles to refresh. An error here or in the
        // receipt is shown, and the window still closes because the posting has been done.
        if (!transacao_.Cancelamento())
            origem_.AtualizaSelecao();
        korva::liquidacao::ImprimeReciboLiquidacao(id, data, this);
    } catch (const std::exception& e) {
        platform::ui::MessageDlg(QString::fromUtf8(e.what()), platform::ui::mtError, {platform::ui::mbOK});
    }
    TFilter::B_OKClick();
}

void TF_Liquidacao_Titulo_Detalhe::b_indiceClick() { moeda_->PesquisaClick(); }

void TF_Liquidacao_Titulo_Detalhe::DBEdit8Exit() { moeda_->MoedaExit(); }

void TF_Liquidacao_Titulo_Detalhe::DBEdit9Exit() { moeda_->CambioExit(); }

// Opens the current title in its dialog. A double click on the grid comes here without passing
// through the button, so the button's state is tested along with the row.
void TF_Liquidacao_Titulo_Detalhe::B_ModificaClick()
{
    auto& q = Q_Transacao_Titulo_Receber;
    if (!B_Modifica->isEnabled() || !q.Active() || q.IsEmpty())
        return;
    const auto moedas = korva::liquidacao::sql::MoedasConfiguradas();
    TF_Liquidacao_Titulo_Modifica::MoedaTransacao moeda;
    moeda.indice = Q_Transacao_Liquidacao.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt();
    moeda.dataBaixa = Q_Transacao_Liquidacao.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime().date();
    moeda.cifra = Q_Transacao_Liquidacao.FieldByName(QStringLiteral("CIFRA"))->AsString();
    moeda.nacional = moeda.indice == moedas.nacional;
    auto dialogo = std::make_unique<TF_Liquidacao_Titulo_Modifica>(this);
    // The global name lets ConfereLinhaTitulo find the dialog that is editing the row, and have it
    // work its values out again during the post.
    F_Liquidacao_Titulo_Modifica = dialogo.get();
    dialogo->Vincula(DS_Transacao_Titulo_Receber, q, moeda);
    dialogo->vCancelamento = transacao_.Cancelamento();
    dialogo->v_id_transacao_liquidacao_cancela = v_id_transacao_liquidacao_cancela;
    dialogo->set_codigo_empresa_local(origem_.EmpresaLocal());
    dialogo->AlteraRegistro(q);
    // The dialog goes before the total is read again; it is bound to the same title query.
    dialogo.reset();
    AtualizaTotaisTransacao();
}

void TF_Liquidacao_Titulo_Detalhe::B_ExcluiClick()
{
    auto& q = Q_Transacao_Titulo_Receber;
    if (!B_Exclui->isEnabled() || !q.Active() || q.IsEmpty())
        return;
    auto dialogo = std::make_unique<TF_Liquidacao_Titulo_Modifica>(this);
    F_Liquidacao_Titulo_Modifica = dialogo.get();
    // The title dialog also does the deleting, so it is created without being bound to the grid's
    // data source or to a currency.
    dialogo->ExcluiTitulo(q);
    dialogo.reset();
    AtualizaTotaisTransacao();
}

void TF_Liquidacao_Titulo_Detalhe::FormShow()
{
    TFilter::FormShow();
    // Comes after the base class has shown the window, and needs the titles that validarTitulos
    // opened; with none loaded the offer simply ends.
    OfereceCompensacao();
}

// Offers to offset the titles against what the company owes the same client. It walks the titles,
// asks once if any of them qualifies, and on Yes opens the chooser of titles payable when the
// titles pass RecusaCompensacao.
void TF_Liquidacao_Titulo_Detalhe::OfereceCompensacao()
{
    using namespace korva::liquidacao;
    auto& q = Q_Transacao_Titulo_Receber;
    if (!q.Active() || q.IsEmpty())
        return;
    // The position is kept and put back after the walk, since other methods read the title under
    // the cursor.
    const int atual = q.RecNo();
    std::vector<TituloDaCompensacao> titulos;
    std::optional<QString> pergunta;
    // The title buttons wait while the titles are walked.
    for (QWidget* w : {static_cast<QWidget*>(grdTitulos), static_cast<QWidget*>(B_Adiciona),
                       static_cast<QWidget*>(B_Modifica), static_cast<QWidget*>(B_Exclui)})
        w->setEnabled(false);
    for (q.First(); !q.Eof(); q.Next()) {
        titulos.push_back({q.FieldByName("CODIGO_CLIENTE")->AsLargeInt(), q.FieldByName("CODIGO_EMPRESA")->AsLargeInt(),
                           q.FieldByName("CODIGO_INDICE")->AsLargeInt()});
        // Every title is collected, even after the question is settled, because RecusaCompensacao
        // judges the whole set. Only the first title that allows offsetting and whose client has
        // open payables supplies the question, and the later ones cost no further query.
        if (pergunta || q.FieldByName("UTILIZA_COMPENSACAO_FINANCEIRA")->AsInteger() != 1)
            continue;
        if (sql::TitulosPagarAbertosDoCliente(titulos.back().cliente) > platform::Decimal())
            pergunta = PerguntaCompensacao(titulos.back().cliente, q.FieldByName("DESCRICAO_TITULO")->AsString());
    }
    q.SetRecNo(atual);
    for (QWidget* w : {static_cast<QWidget*>(grdTitulos), static_cast<QWidget*>(B_Adiciona),
                       static_cast<QWidget*>(B_Modifica), static_cast<QWidget*>(B_Exclui)})
        w->setEnabled(true);
    if (!pergunta
        || platform::ui::MessageDlg(*pergunta, platform::ui::mtConfirmation, {platform::ui::mbYes, platform::ui::mbNo})
               != platform::ui::mrYes)
        return;
    // The titles are judged only after the user says Yes, so nobody is bothered with a refusal for
    // an offset they did not want.
    if (const auto recusa = RecusaCompensacao(titulos)) {
        platform::ui::MessageDlg(*recusa, platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    try {
        // The first title speaks for all of them, as the set has just passed RecusaCompensacao. An
        // owner may have left the chooser empty.
        if (AdicionaTitulosPagar)
            AdicionaTitulosPagar(titulos.front().cliente, titulos.front().empresa, titulos.front().indice,
                                 Q_Transacao_Liquidacao.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime().date());
    } catch (...) {
        // the list and the offset amount follow what was picked, even when the dialog failed
        AtualizaTitulosPagar();
        throw;
    }
    AtualizaTitulosPagar();
}

// Takes one title payable out of the offset after a confirmation. The inner block ends the
// transaction before the list is read again, so the new list and amount come from what was
// committed.
void TF_Liquidacao_Titulo_Detalhe::ExcluiTituloPagar(qint64 tituloPagar)
{
    if (platform::ui::MessageDlg(QStringLiteral("Confirmar Exclusão do Titulo Selecionado?"), platform::ui::mtConfirmation,
                                 {platform::ui::mbYes, platform::ui::mbNo})
        != platform::ui::mrYes)
        return;
    {
        platform::db::Transaction transacao(korva::BancoCompartilhado());
        korva::registros::liquidacao::ExcluiTituloPagarDaCompensacao(transacao, tituloPagar);
        transacao.Commit();
    }
    AtualizaTitulosPagar();
}

// The payables are listed by the settlement date of the header, so the header must be open, and
// the list has to be reopened to take in any change.
void TF_Liquidacao_Titulo_Detalhe::AbreTitulosPagar()
{
    Q_TitulosPagar_Selecionados.Close();
    Q_TitulosPagar_Selecionados.ParamByName(QStringLiteral("DATA_BASE"))
        ->SetValue(Q_Transacao_Liquidacao.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime().date());
    Q_TitulosPagar_Selecionados.Open();
}

void TF_Liquidacao_Titulo_Detalhe::B_Adiciona_Titulo_PagarClick()
{
    auto& q = Q_Transacao_Titulo_Receber;
    if (!q.Active() || q.IsEmpty())
        return;
    // This check walks the titles and leaves the cursor on the last one, which is the row the
    // three values below are read from.
    if (!TitulosMesmoCliente()) {
        platform::ui::MessageDlg(QStringLiteral("Não permitido os \"Títulos &Selecionados\" não são do mesmo Cliente"),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    // The titles payable are chosen for the client, company and currency of the titles (their last row).
    const qint64 cliente = q.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsLargeInt();
    const qint64 empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsLargeInt();
    const qint64 indice = q.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt();
    try {
        if (AdicionaTitulosPagar)
            AdicionaTitulosPagar(cliente, empresa, indice,
                                 Q_Transacao_Liquidacao.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime().date());
    } catch (...) {
        AtualizaTitulosPagar();
        throw;
    }
    AtualizaTitulosPagar();
}

void TF_Liquidacao_Titulo_Detalhe::B_Exclui_Titulo_PagarClick()
{
    if (!Q_TitulosPagar_Selecionados.Active() || Q_TitulosPagar_Selecionados.IsEmpty())
        return;
    ExcluiTituloPagar(Q_TitulosPagar_Selecionados.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsLargeInt());
}

// Prints the promissory note of the current conversion through the routine registered for it.
// Without a conversion row both ids go as 0, and it is for that routine to deal with them.
void TF_Liquidacao_Titulo_Detalhe::B_ImprimeClick()
{
    auto& conversoes = Lista_Conversoes->Consulta();
    const bool temLinha = conversoes.Active() && !conversoes.IsEmpty();
    const qint64 recebimento =
        temLinha ? conversoes.FieldByName(QStringLiteral("ID_TRANSACAO_RECEBIMENTO"))->AsLargeInt() : 0;
    const qint64 titulo = temLinha ? conversoes.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsLargeInt() : 0;
    const auto& imprime = korva::liquidacao::NotaPromissoriaRegistrada();
    // The printing routine is optional, and its absence is reported to the user rather than
    // ignored.
    if (!imprime)
        throw platform::Exception(QStringLiteral("A impressão da nota promissória não está disponível nesta instalação."));
    imprime(this, recebimento, titulo);
}

// Loads the note of a cancellation row into the memo. A row not stored yet, or no row, gives an
// empty, disabled memo, so there is nothing to type that could not be saved.
void TF_Liquidacao_Titulo_Detalhe::MostraObservacao(const korva::liquidacao::tipos::LinhaTipoBaixa* linha)
{
    const qint64 id = linha ? linha->idTransacaoTipoBaixa : 0;
    // Keeps the memo from signalling a change while its text is filled in by code.
    const QSignalBlocker bloqueio(mmObservacao);
    mmObservacao->setPlainText(id ? korva::liquidacao::tipos::sql::ObservacaoTipoBaixa(id) : QString());
    mmObservacao->setEnabled(id != 0);
}

// Stores the note of the current payment row, in a transaction of its own, so it stays stored even
// if the settlement then fails. Both the memo's exit and B_OKClick call it.
void TF_Liquidacao_Titulo_Detalhe::mmObservacaoExit()
{
    const korva::liquidacao::tipos::LinhaTipoBaixa* linha = Painel_Tipos_Baixa->LinhaAtual();
    // The memo may still hold the note of another kind, so nothing is written unless the current
    // row is stored and its page is the cancellation one. Without this, B_OKClick would put that
    // text on a row of any kind.
    if (!linha || linha->idTransacaoTipoBaixa == 0
        || korva::liquidacao::tipos::PainelDoTipo(linha->tipo, linha->recebimentoGraos)
               != korva::liquidacao::tipos::Painel::Cancelamento)
        return;
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    korva::registros::liquidacao::GravaObservacaoTipoBaixa(transacao, linha->idTransacaoTipoBaixa,
                                                           mmObservacao->toPlainText());
    transacao.Commit();
}

// Brings the offset in line with the payables chosen: it reads the list again, adds up the open
// amounts and gives the result to the offset kind of the payment panel.
void TF_Liquidacao_Titulo_Detalhe::AtualizaTitulosPagar()
{
    using namespace korva::liquidacao;
    // Done before the early returns below, so the list on screen is fresh even when there is no
    // title or no offset kind to update.
    AbreTitulosPagar();
    const auto titulosPagar =
        tipos::sql::TitulosPagarSelecionados(Q_Transacao_Liquidacao.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime().date());
    platform::Decimal totalTitulosPagar;
    for (const auto& t : titulosPagar)
        totalTitulosPagar = totalTitulosPagar + t.valorAberto;
    auto& q = Q_Transacao_Titulo_Receber;
    if (!q.Active() || q.IsEmpty())
        return;
    // The offset kind is looked up for the company of the title under the cursor. A company
    // without one keeps its payment amounts as they are.
    const auto tipo = sql::TipoBaixaCompensacaoDevolucao(q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsLargeInt());
    if (!tipo)
        return;
    // The amount comes from both totals, payables and titles, so it has to be worked out again
    // when either changes.
    Painel_Tipos_Baixa->DefineValorDoTipo(
        *tipo, tipos::ValorCompensacao(totalTitulosPagar,
                                       Q_Total_Transacao_Titulo_Receber.FieldByName(QStringLiteral("TOTAL"))->AsDecimal()));
}

void TF_Liquidacao_Titulo_Detalhe::FormClose(CloseAction& action)
{
    TFilter::FormClose(action);
    // Every way of closing passes here, including the one after a posting, so the transaction is
    // let go in all cases.
    transacao_.Fecha();
}

// Collects what a new cheque must know, read at the moment it is entered: the payment row with its
// amount and change, what the list already holds, the date, the title and the machine. Without a
// current payment kind there is no context at all.
std::optional<korva::liquidacao::cheque::ContextoCheque> TF_Liquidacao_Titulo_Detalhe::ContextoDoCheque()
{
    const korva::liquidacao::tipos::LinhaTipoBaixa* linha = Painel_Tipos_Baixa->LinhaAtual();
    if (!linha)
        return std::nullopt;
    korva::liquidacao::cheque::ContextoCheque c;
    c.idTipoBaixa = linha->idTransacaoTipoBaixa;
    c.valorTipo = linha->valor;
    c.trocoCheque = linha->trocoCheque;
    c.totalRecebido = Lista_Cheques->ValorTotal();
    c.empresa = origem_.EmpresaLocal();
    c.escola = v_ramo_atividade == QLatin1String("ESCO");
    c.dataBaixa = Q_Transacao_Liquidacao.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime().date();
    auto& t = Q_Transacao_Titulo_Receber;
    // The title under the cursor goes along with the cheque; with no title loaded the field keeps
    // its default.
    if (t.Active() && !t.IsEmpty())
        c.tituloReceber = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsLargeInt();
    c.moeda = Q_Transacao_Liquidacao.FieldByName(QStringLiteral("DESCRICAO_INDICE"))->AsString();
    c.estacao = korva::RetornaNomeMaquina().toUpper();
    return c;
}

// Tells whether all titles belong to one client. It moves the cursor and always leaves it on the
// last title, which its caller counts on. The caller also makes sure that there is at least one
// row, as the first one is read without a test.
bool TF_Liquidacao_Titulo_Detalhe::TitulosMesmoCliente()
{
    auto& q = Q_Transacao_Titulo_Receber;
    q.First();
    const qint64 primeiro = q.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsLargeInt();
    bool mesmo = true;
    for (; !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsLargeInt() != primeiro)
            mesmo = false;
    q.Last();
    return mesmo;
}

// Adds titles to the transaction through the title dialog. Unlike the editing of a row, the dialog
// is also bound to this window, and in cancellation mode to the cancellation in progress when
// there is one.
void TF_Liquidacao_Titulo_Detalhe::b_adicionaClick()
{
    if (!B_Adiciona->isEnabled())
        return;
    const auto moedas = korva::liquidacao::sql::MoedasConfiguradas();
    TF_Liquidacao_Titulo_Modifica::MoedaTransacao moeda;
    moeda.indice = Q_Transacao_Liquidacao.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt();
    moeda.dataBaixa = Q_Transacao_Liquidacao.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime().date();
    moeda.cifra = Q_Transacao_Liquidacao.FieldByName(QStringLiteral("CIFRA"))->AsString();
    // The dialog is told whether the transaction is in the configured national currency, by
    // comparing the two currency codes.
    moeda.nacional = moeda.indice == moedas.nacional;
    auto dialogo = std::make_unique<TF_Liquidacao_Titulo_Modifica>(this);
    F_Liquidacao_Titulo_Modifica = dialogo.get();
    dialogo->Vincula(DS_Transacao_Titulo_Receber, Q_Transacao_Titulo_Receber, moeda);
    dialogo->VinculaDetalhe(*this);
    dialogo->vAlterar = true;
    if (transacao_.Cancelamento()) {
        dialogo->vCancelamento = true;
        dialogo->v_id_transacao_liquidacao_cancela = v_id_transacao_liquidacao_cancela;
        if (cancelamento_)
            dialogo->VinculaCancelamento(*cancelamento_);
    }
    dialogo->set_codigo_empresa_local(origem_.EmpresaLocal());
    try {
        dialogo->NovoRegistro(Q_Transacao_Titulo_Receber);
    } catch (...) {
        // After a failure the dialog is freed and the global name cleared, so that
        // ConfereLinhaTitulo does not reach a dialog that no longer exists. The total is read
        // again because titles may have been added before the error, which then goes on to the
        // caller.
        dialogo.reset();
        F_Liquidacao_Titulo_Modifica = nullptr;
        AtualizaTotaisTransacao();
        throw;
    }
    dialogo.reset();
    AtualizaTotaisTransacao();
}

// Asks the database again whether the transaction has advances and updates the warning, for use
// when the payment panel has not signalled a change itself.
void TF_Liquidacao_Titulo_Detalhe::VerificaAdiantamento()
{
    MostraAdiantamentos(korva::liquidacao::tipos::sql::ExistemAdiantamentos(transacao_.Id()));
}

void TF_Liquidacao_Titulo_Detalhe::MostraAdiantamentos(bool existem)
{
    // Only under a flagged kind: the dialog is then read again and the warning follows its rows.
    GroupBox_Adiantamentos->setVisible(existem && Adiantamentos->Abre(transacao_.Id()));
}

void TF_Liquidacao_Titulo_Detalhe::lbExistemAdiantamentoClick()
{
    // isHidden() is true only when the group itself was hidden, so the test does not depend on
    // whether the window around it is on screen.
    if (GroupBox_Adiantamentos->isHidden())
        return;
    // The dialog was filled by MostraAdiantamentos when the warning came up; it is kept between
    // uses and not created here.
    Adiantamentos->ShowModal();
}
