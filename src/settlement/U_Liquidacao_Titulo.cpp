/*
 * Gathers open titles into a list and passes the marked ones on to be settled. The criterion in
 * ComboBox1 decides which controls show and how titles arrive: keys and texts are added to a
 * selection one by one through SelecaoTitulos, while the other criteria fill filtro_ when
 * b_executa runs. Both ways end in CarregaLista, which opens the query and refreshes grid, buttons
 * and totals. b_baixarClick has the marked keys checked and opens the registered detail, which
 * reads this window back through OrigemLiquidacao.
 */
#include "src/settlement/U_Liquidacao_Titulo.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/receivables/api/ListaTitulosReceber.h"
#include "src/records/settlement/MoedaLiquidacao.h"
#include "src/settlement/AberturasLiquidacao.h"
#include "src/settlement/ComboCriterio.h"
#include "src/settlement/RegrasLiquidacaoTitulo.h"
#include "src/settlement/SQLLiquidacaoTitulo.h"
#include "src/settlement/U_Liquidacao_Titulo_Seleciona_Titulo.h"

#include "ui_U_Liquidacao_Titulo.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinterInfo>
#include <QSpinBox>

using namespace korva::liquidacao;
using platform::ui::On;
using platform::ui::OnEvent;

TF_Liquidacao_Titulo* F_Liquidacao_Titulo = nullptr;

namespace {

// The names in the second column are the ones the constructor looks up with BotaoDaBarra, so a
// rename has to be made in both places.
const korva::AcaoJanela kAcoesLiquidacao[] = {
    {korva::Single, "b_baixar", nullptr, "&Baixar", nullptr, {}, nullptr},
    {korva::Single, "b_seleciona", nullptr, "Selecio&nar Todos", nullptr, {}, nullptr},
    {korva::Single, "b_detalhes", nullptr, "&Detalhes", nullptr, {}, nullptr},
    {korva::Single, "b_caixa", nullptr, "&Abertura / Fechamento de Caixa", nullptr, {}, nullptr},
};

// The grid's columns: field and caption.
const std::pair<const char*, const char*> kColunas[] = {
    {"CODIGO_EMPRESA", "Emp."},
    {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
    {"CODIGO_ESPECIE", "Esp."},
    {"NUMERO_TITULO", "Título"},
    {"DATA_EMISSAO", "Emissão"},
    {"DESCRICAO", "Favorecido"},
    {"DATA_VENCIMENTO", "Vencimento"},
    {"CIFRA", "Moeda"},
    {"VALOR", "Valor"},
    {"VALOR_ABERTO", "Valor Aberto"},
    {"VALOR_ATUALIZADO", "Vlr Atualizado"},
    {"VALOR_COTACAO", "Cotação"},
    {"DESCRICAO_COBRANCA", "Espécie Cobrança"},
    {"NUMERO_ORDEM_VENDA", "No. Ordem Venda"},
    {"NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorífico"},
    {"NUMERO_REFERENCIA_CLIENTE", "No. Referência Cliente"},
};

// Handlers ask for focus without knowing what the criterion shows, so a null, hidden or disabled
// control is simply passed over.
void Foca(QWidget* controle)
{
    if (controle && controle->isVisible() && controle->isEnabled())
        controle->setFocus();
}

}  // namespace

TF_Liquidacao_Titulo::TF_Liquidacao_Titulo(QObject* owner) : TF_Single_Form(owner)
{
    SetName(QStringLiteral("F_Liquidacao_Titulo"));
    SetCaption(QStringLiteral("Liquidação de Títulos"));
    SetKeyPreview(true);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setWindowState(windowState() | Qt::WindowMaximized);
    // The toolbar must be filled before the four lookups below, which find the buttons by name.
    korva::MontaAcoes(*this, *this, korva::Single, ToolBar1, nullptr, kAcoesLiquidacao, int(std::size(kAcoesLiquidacao)));
    b_baixar = korva::BotaoDaBarra(*ToolBar1, "b_baixar");
    b_seleciona = korva::BotaoDaBarra(*ToolBar1, "b_seleciona");
    b_detalhes = korva::BotaoDaBarra(*ToolBar1, "b_detalhes");
    b_caixa = korva::BotaoDaBarra(*ToolBar1, "b_caixa");

    // The generated object is only a holder of pointers and ends with the constructor; the members
    // copied from it are what the rest of the window uses.
    Ui::TF_Liquidacao_Titulo ui;
    MontaCorpo(*this, ui);
    DBLookupComboBox1 = ui.DBLookupComboBox1;
    DBLookupComboBox2 = ui.DBLookupComboBox2;
    dtBase = ui.DataBase;
    ComboBox1 = ui.ComboBox1;
    EdtChave = ui.EdtChave;
    EdtTexto = ui.EdtTexto;
    EdtCodigo = ui.EdtCodigo;
    b_codigo = ui.b_codigo;
    LblNome = ui.LblNome;
    LblData = ui.LblData;
    EdtMes = ui.EdtMes;
    DataInicial = ui.DataInicial;
    DataFinal = ui.DataFinal;
    b_executa = ui.b_executa;
    grdTitulos = ui.grdTitulos;
    PanelTotais = ui.PanelTotais;
    LbNacional = ui.LbNacional;
    TotalNacional = ui.TotalNacional;
    LbEstrangeira1 = ui.LbEstrangeira1;
    TotalEstrangeira1 = ui.TotalEstrangeira1;
    LbEstrangeira2 = ui.LbEstrangeira2;
    TotalEstrangeira2 = ui.TotalEstrangeira2;
    EdtChave->SetDecimals(0);
    EdtCodigo->SetDecimals(0);

    PopupMenu1 = new QMenu(this);
    InsereTitulos = PopupMenu1->addAction(QStringLiteral("Insere Títulos"));
    InsereTitulos->setShortcut(QKeySequence(Qt::Key_Insert));
    // The action is added to the two edits only, and this context limits Insert to the moments
    // when one of them has the focus. The default context would make it work across the whole
    // window.
    InsereTitulos->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    for (QLineEdit* campo : {static_cast<QLineEdit*>(EdtChave), EdtTexto}) {
        campo->setContextMenuPolicy(Qt::CustomContextMenu);
        campo->addAction(InsereTitulos);
        On(campo, &QWidget::customContextMenuRequested,
           [this, campo](const QPoint& ponto) { PopupMenu1->popup(campo->mapToGlobal(ponto)); });
    }
    On(InsereTitulos, &QAction::triggered, this, &TF_Liquidacao_Titulo::InsereTitulosClick);

    grdTitulos->SetDataSource(&DS_Titulo_Aberto);
    grdTitulos->SetReadOnly(true);
    grdTitulos->SetOptions(platform::ui::DBGrid::RowSelect | platform::ui::DBGrid::MultiSelect |
                           platform::ui::DBGrid::AlwaysShowSelection);
    auto& colunas = grdTitulos->Columns();
    colunas.Clear();
    for (const auto& [campo, titulo] : kColunas) {
        auto* coluna = colunas.Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }

    ComboBox1->addItems(ItensCriterio(false));
    ComboBox1->OnDropDown = [this] { platform::ui::RunGuarded(ComboBox1, [this] { ComboBox1DropDown(); }); };
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex. Code that
    // changes the index therefore has to call ComboBox1Change itself, as FormShow and
    // DBLookupComboBox2CloseUp do.
    On(ComboBox1, &QComboBox::activated, this, &TF_Liquidacao_Titulo::ComboBox1Change);
    On(DBLookupComboBox1, &QComboBox::activated, this, &TF_Liquidacao_Titulo::DBLookupComboBox1CloseUp);
    On(DBLookupComboBox2, &QComboBox::activated, this, &TF_Liquidacao_Titulo::DBLookupComboBox2CloseUp);
    EdtChave->OnExit = [this] { platform::ui::RunGuarded(EdtChave, [this] { EdtChaveExit(); }); };
    EdtCodigo->OnExit = [this] { platform::ui::RunGuarded(EdtCodigo, [this] { EdtCodigoExit(); }); };
    const auto aoSair = [](QWidget* campo, auto acao) {
        OnEvent(campo, QEvent::FocusOut, [acao](QEvent&) {
            acao();
            return false;
        });
    };
    aoSair(DBLookupComboBox1, [this] { DBLookupComboBox1CloseUp(); });
    aoSair(EdtTexto, [this] { EdtTextoExit(); });
    aoSair(dtBase, [this] { DataBaseExit(); });
    // Leaving the month runs the list at once, with the same effect as b_executa or F9.
    aoSair(EdtMes, [this] { b_executaClick(); });
    korva::LigaF3(EdtCodigo, b_codigo);
    On(b_codigo, &QToolButton::clicked, this, &TF_Liquidacao_Titulo::b_codigoClick);
    On(b_executa, &QToolButton::clicked, this, &TF_Liquidacao_Titulo::b_executaClick);
    On(b_baixar, &QToolButton::clicked, this, &TF_Liquidacao_Titulo::b_baixarClick);
    On(b_seleciona, &QToolButton::clicked, this, &TF_Liquidacao_Titulo::b_selecionaClick);
    On(b_detalhes, &QToolButton::clicked, this, &TF_Liquidacao_Titulo::b_detalhesClick);
    On(b_caixa, &QToolButton::clicked, this, &TF_Liquidacao_Titulo::b_caixaClick);
    // Goes through the button's enabled state, so a double click does nothing while the list has
    // no rows.
    On(grdTitulos, &QAbstractItemView::doubleClicked, [this] {
        if (b_detalhes->isEnabled())
            b_detalhes->click();
    });
    // Gives the window its starting state: no list, the three list buttons disabled and the totals
    // blank.
    FechaLista();
}

TF_Liquidacao_Titulo::~TF_Liquidacao_Titulo()
{
    // The source is detached first, so that nothing bound to it still points at the query when the
    // members are destroyed.
    DS_Titulo_Aberto.SetDataSet(nullptr);
    // Another instance may own the global pointer by now; it is cleared only when it refers to
    // this window.
    if (F_Liquidacao_Titulo == this)
        F_Liquidacao_Titulo = nullptr;
}

// With nothing selected currentData is invalid and converts to 0. For Empresa, 0 is also the code
// FormShow selects after loading its combo with todas set.
qint64 TF_Liquidacao_Titulo::EmpresaLocal() const { return DBLookupComboBox1->currentData().toLongLong(); }
qint64 TF_Liquidacao_Titulo::Empresa() const { return DBLookupComboBox2->currentData().toLongLong(); }
QDate TF_Liquidacao_Titulo::DataBase() const { return dtBase->Date(); }

platform::Decimal TF_Liquidacao_Titulo::TcValor() const
{
    // Reads the current row of the list; without a list or without rows the caller gets a default
    // Decimal instead of an error from the field access.
    if (!Q_Titulo_Aberto || Q_Titulo_Aberto->IsEmpty())
        return {};
    return Q_Titulo_Aberto->FieldByName("TC_VALOR")->AsDecimal();
}

// The combo index is cast straight to the enum, so the items must stand in the order of Criterio,
// with Convenio last because it is appended.
Criterio TF_Liquidacao_Titulo::CriterioAtual() const { return Criterio(ComboBox1->currentIndex()); }

void TF_Liquidacao_Titulo::CarregaEmpresas(QComboBox* combo, bool todas)
{
    // The company code travels as the item's data, which Empresa, EmpresaLocal and Posiciona rely
    // on; the text is for display only.
    combo->clear();
    for (const auto& [codigo, texto] : sql::Empresas(todas))
        combo->addItem(texto, codigo);
}

void TF_Liquidacao_Titulo::Posiciona(QComboBox* combo, qint64 codigo)
{
    // findData gives -1 for a code not in the combo, which leaves nothing selected, and the
    // company then reads as 0.
    combo->setCurrentIndex(combo->findData(codigo));
}

void TF_Liquidacao_Titulo::FormShow()
{
    TF_Single_Form::FormShow();
    // Both combos are filled before either is positioned, because filling clears the selection.
    CarregaEmpresas(DBLookupComboBox2, true);
    CarregaEmpresas(DBLookupComboBox1, false);
    Posiciona(DBLookupComboBox1, korva::RetornaEmpresa().toLongLong());
    Posiciona(DBLookupComboBox2, 0);
    dtBase->SetDate(korva::RetornaDataServidor().date());
    // Called by hand since setting the index emits no activated; this also empties the selection
    // lists kept by SelecaoTitulos, so each showing starts from nothing.
    ComboBox1->setCurrentIndex(int(Criterio::Chave));
    ComboBox1Change();
    Foca(dtBase);
    dtBase->setReadOnly(!sql::DataBaseAlteravel());
    b_caixa->setVisible(sql::UtilizaCaixaFinanceira());
    // The system's default printer (CUPS's on Linux); none gives an empty name.
    v_impressora_padrao = korva::liquidacao::ImpressoraPadrao(QPrinterInfo::defaultPrinterName());

    const auto cifras = sql::Cifras();
    LbNacional->setText(korva::liquidacao::TextoTotalAberto(cifras.nacional));
    const bool estrangeiras = !cifras.estrangeira1.isEmpty();
    // A second foreign currency not configured has no row: an empty "()"
    // would be a total of nothing.
    const bool segunda = estrangeiras && !cifras.estrangeira2.isEmpty();
    LbEstrangeira1->setVisible(estrangeiras);
    TotalEstrangeira1->setVisible(estrangeiras);
    LbEstrangeira2->setVisible(segunda);
    TotalEstrangeira2->setVisible(segunda);
    if (estrangeiras) {
        LbEstrangeira1->setText(korva::liquidacao::TextoTotalAberto(cifras.estrangeira1));
        LbEstrangeira2->setText(korva::liquidacao::TextoTotalAberto(cifras.estrangeira2));
    }
    // Tall enough for the foreign currency lines when there are any, otherwise for the national
    // one alone.
    PanelTotais->setFixedHeight(estrangeiras ? 54 : 22);
    korva::registros::ExcluiMoedasLiquidacao();
}

void TF_Liquidacao_Titulo::FormClose(platform::ui::CloseAction& action)
{
    TF_Single_Form::FormClose(action);
    korva::registros::ExcluiMoedasLiquidacao();
}

void TF_Liquidacao_Titulo::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    TF_Single_Form::FormKeyDown(key, shift);
    // The base handler runs first and receives the key by reference, so it can change it before
    // this test. The visibility check limits F9 to the criteria that offer b_executa.
    if (key == Qt::Key_F9 && b_executa->isVisible())
        b_executaClick();
}

void TF_Liquidacao_Titulo::Recusa(const korva::liquidacao::Recusa& recusa)
{
    platform::ui::MessageDlg(recusa.texto, recusa.aviso ? platform::ui::mtWarning : platform::ui::mtError,
                             {platform::ui::mbOK});
}

void TF_Liquidacao_Titulo::ComboBox1DropDown()
{
    // Convênio depends on the company, so it is settled again at each opening of the combo. If its
    // index is N, a count of N+1 means it is already there: it is removed first and added back
    // only when pdv is above 0, which also keeps it from appearing twice.
    const int pdv = sql::ParametrosPdv(Empresa());
    if (ComboBox1->count() > int(Criterio::Convenio))
        ComboBox1->removeItem(int(Criterio::Convenio));
    if (pdv > 0)
        ComboBox1->addItem(QStringLiteral("Convênio"));
}

// Starts the criterion over. The list, the selection and every typed value go, since what was
// entered for one criterion has no meaning in the next. filtro_ is rebuilt from defaults for the
// same reason, keeping just the new blocos; a month or code from an earlier run would otherwise
// still restrict the list.
void TF_Liquidacao_Titulo::ComboBox1Change()
{
    FechaLista();
    SelecaoTitulos::LimpaListas();
    const auto controles = ControlesDoCriterio(CriterioAtual());
    EdtChave->setVisible(controles.chave);
    EdtChave->SetValue(0);
    EdtTexto->setVisible(controles.texto);
    EdtTexto->clear();
    for (QWidget* w : {static_cast<QWidget*>(EdtCodigo), static_cast<QWidget*>(b_codigo), static_cast<QWidget*>(LblNome)})
        w->setVisible(controles.codigo);
    EdtCodigo->SetValue(0);
    LblNome->clear();
    EdtMes->setVisible(controles.mes);
    EdtMes->setValue(0);
    DataInicial->setVisible(controles.datas);
    DataFinal->setVisible(controles.datas);
    DataInicial->SetDate(QDate());
    DataFinal->SetDate(QDate());
    LblData->setVisible(controles.mes || controles.datas);
    LblData->setText(controles.rotuloData);
    b_executa->setVisible(controles.executar);
    filtro_ = FiltroLista{};
    filtro_.blocos = controles.blocos;
}

// Carries the local company over to the second combo, both on a pick and on leaving the first one.
// Setting the index emits no activated, so DBLookupComboBox2CloseUp does not run and the criterion
// stays.
void TF_Liquidacao_Titulo::DBLookupComboBox1CloseUp() { Posiciona(DBLookupComboBox2, EmpresaLocal()); }

// The titles gathered so far belong to the company chosen before, so the window goes back to the
// key criterion and an empty list.
void TF_Liquidacao_Titulo::DBLookupComboBox2CloseUp()
{
    ComboBox1->setCurrentIndex(int(Criterio::Chave));
    ComboBox1Change();
}

void TF_Liquidacao_Titulo::FechaLista()
{
    // Detach, then destroy: in the opposite order the source would briefly point at a deleted
    // query.
    DS_Titulo_Aberto.SetDataSet(nullptr);
    Q_Titulo_Aberto.reset();
    for (QToolButton* b : {b_baixar, b_seleciona, b_detalhes})
        b->setEnabled(false);
    for (QLabel* total : {TotalNacional, TotalEstrangeira1, TotalEstrangeira2})
        total->clear();
}

void TF_Liquidacao_Titulo::CarregaLista()
{
    // Companies and base date are read from the controls at each load, so a reload after a change
    // of date needs no other preparation.
    filtro_.empresa = Empresa();
    filtro_.local = EmpresaLocal();
    filtro_.dataBase = DataBase();
    // The new list is opened before the old one is let go; if opening throws, the grid keeps
    // showing the previous titles. The source is detached next because the assignment destroys the
    // old query.
    auto lista = SelecaoTitulos::AbreLista(filtro_);
    DS_Titulo_Aberto.SetDataSet(nullptr);
    Q_Titulo_Aberto = std::move(lista);
    DS_Titulo_Aberto.SetDataSet(Q_Titulo_Aberto.get());
    AposAbrirLista();
}

void TF_Liquidacao_Titulo::AposAbrirLista()
{
    auto& q = *Q_Titulo_Aberto;
    // FindField tolerates a column the query does not have, so a list without one of these is
    // formatted as far as it goes.
    for (const char* campo : {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO", "VALOR_ABERTO_NACIONAL",
                              "VALOR_ABERTO_ESTRANGEIRA1", "VALOR_ABERTO_ESTRANGEIRA2"})
        if (auto* f = q.FindField(QLatin1String(campo)))
            f->DisplayFormat = QStringLiteral(",0.00");
    const bool linhas = !q.IsEmpty();
    for (QToolButton* b : {b_baixar, b_seleciona, b_detalhes})
        b->setEnabled(linhas);
    // The totals come ready in columns of the current row and are not added up here. An empty list
    // shows blanks rather than 0,00.
    const auto total = [&](const char* campo) {
        return linhas ? korva::FormatFloat(QStringLiteral(",0.00"), q.FieldByName(campo)->AsDecimal()) : QString();
    };
    TotalNacional->setText(total("VALOR_ABERTO_NACIONAL"));
    TotalEstrangeira1->setText(total("VALOR_ABERTO_ESTRANGEIRA1"));
    TotalEstrangeira2->setText(total("VALOR_ABERTO_ESTRANGEIRA2"));
}

void TF_Liquidacao_Titulo::b_executaClick()
{
    const Criterio criterio = CriterioAtual();
    if (criterio == Criterio::Periodo || criterio == Criterio::Convenio) {
        // The dates enter filtro_ only once accepted, so a refused period leaves the filter of the
        // last load intact. Only the initial date is cleared, and it gets the focus.
        if (auto recusa = RecusaPeriodo(DataInicial->Date(), DataFinal->Date())) {
            platform::ui::MessageDlg(*recusa, platform::ui::mtError, {platform::ui::mbOK});
            DataInicial->SetDate(QDate());
            Foca(DataInicial);
            return;
        }
        filtro_.inicial = DataInicial->Date();
        filtro_.final_ = DataFinal->Date();
        if (criterio == Criterio::Convenio)
            filtro_.codigo = qint64(EdtCodigo->Value());
    } else if (criterio == Criterio::Cliente || criterio == Criterio::Representante) {
        filtro_.mes = EdtMes->value();
        filtro_.codigo = qint64(EdtCodigo->Value());
    } else {
        // The key and text criteria load through their own exits and have nothing to run here.
        return;
    }
    CarregaLista();
}

void TF_Liquidacao_Titulo::EdtChaveExit()
{
    // The test is needed because DataBaseExit calls this under any criterion.
    if (CriterioAtual() != Criterio::Chave)
        return;
    const auto r = SelecaoTitulos::AdicionaPorChave(qint64(EdtChave->Value()), Empresa(), EmpresaLocal());
    if (r.recusa) {
        Recusa(*r.recusa);
        Foca(EdtChave);
        // The code counts on Abort not returning. It also ends the callers, InsereTitulosClick and
        // DataBaseExit, so nothing goes on after a refused key.
        platform::Abort();
    }
    if (!r.recarregar)
        return;
    // Reached only when the selection asks for a reload. The edit goes back to 0 and keeps the
    // focus, so the next key can be typed at once.
    CarregaLista();
    EdtChave->SetValue(0);
    Foca(EdtChave);
}

void TF_Liquidacao_Titulo::EdtTextoExit()
{
    // Handles the criteria that add titles one at a time by text. The answer takes one of three
    // ways: a dialog to choose from, a refusal, or a title added directly. When none of them
    // applies and no reload is asked, the list and the typed text stay.
    const Criterio criterio = CriterioAtual();
    if (!CriterioPorChave(criterio) || criterio == Criterio::Chave)
        return;
    const QString texto = EdtTexto->text().trimmed();
    const auto r = SelecaoTitulos::AdicionaPorTexto(criterio, texto, Empresa(), EmpresaLocal());
    if (r.abrirSelecao) {
        std::unique_ptr<TF_Liquidacao_Titulo_Seleciona_Titulo> dialogo(
            platform::ui::CreateForm<TF_Liquidacao_Titulo_Seleciona_Titulo>(this));
        if (!dialogo->Abre(DataBase(), Empresa(), EmpresaLocal(), texto)) {
            Recusa({MensagemTextoInexistente()});
            Foca(EdtTexto);
            platform::Abort();
        }
        // The dialog's result is not looked at: the list is reloaded however it was closed.
        dialogo->ShowModal();
    } else if (r.recusa) {
        Recusa(*r.recusa);
        Foca(EdtTexto);
        platform::Abort();
    } else if (!r.recarregar) {
        return;
    }
    CarregaLista();
    EdtTexto->clear();
    Foca(EdtTexto);
}

void TF_Liquidacao_Titulo::InsereTitulosClick()
{
    // Insert adds the title just as leaving the edit would, without the focus having to move.
    if (CriterioAtual() == Criterio::Chave)
        EdtChaveExit();
    else
        EdtTextoExit();
}

void TF_Liquidacao_Titulo::EdtCodigoExit()
{
    const Criterio criterio = CriterioAtual();
    const qint64 codigo = qint64(EdtCodigo->Value());
    const QString nome = sql::NomeDoCodigo(criterio, codigo);
    LblNome->setText(nome);
    // Only an agreement is refused for having no name. Code 0 counts as nothing typed and passes,
    // and for the other criteria an empty name just leaves the label blank.
    if (criterio == Criterio::Convenio && nome.isEmpty() && codigo != 0) {
        platform::ui::MessageDlg(QStringLiteral("Convênio não cadastrado."), platform::ui::mtWarning, {platform::ui::mbOK});
        EdtCodigo->SetValue(0);
        Foca(EdtCodigo);
    }
}

void TF_Liquidacao_Titulo::b_codigoClick()
{
    Foca(EdtCodigo);
    const QVariant escolhido = F_PesquisaGlobal2->Open(sql::TextoPesquisaCodigo(CriterioAtual()), 2, 1, 1, pgWordSearch);
    // A search closed without a choice keeps the code already there.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    EdtCodigo->SetValue(escolhido.toDouble());
    // SetValue does not count as leaving the edit, so the name is looked up by hand.
    EdtCodigoExit();
}

void TF_Liquidacao_Titulo::DataBaseExit()
{
    // The list's values are worked out at the base date, so rows already shown are loaded again.
    // The key edit is then processed as well, which does nothing unless the criterion is Chave.
    if (Q_Titulo_Aberto && !Q_Titulo_Aberto->IsEmpty())
        CarregaLista();
    EdtChaveExit();
}

void TF_Liquidacao_Titulo::b_selecionaClick()
{
    if (!Q_Titulo_Aberto)
        return;
    for (int linha = 0; linha < Q_Titulo_Aberto->RecordCount(); ++linha)
        grdTitulos->SelectRow(linha);
}

void TF_Liquidacao_Titulo::b_detalhesClick()
{
    if (!Q_Titulo_Aberto || Q_Titulo_Aberto->IsEmpty())
        return;
    const qint64 chave = Q_Titulo_Aberto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt();
    korva::registros::ExcluiMoedasLiquidacao();
    korva::titulo_receber::ListaTitulosReceberRegistrada().MostraTituloSomenteLeitura(this, chave);
}

void TF_Liquidacao_Titulo::b_caixaClick()
{
    // With no cash window registered the click does nothing, unlike b_baixarClick, which raises an
    // error when its detail is not registered.
    if (auto& abre = CaixaRegistrado())
        abre(this, *this);
}

void TF_Liquidacao_Titulo::b_baixarClick()
{
    std::vector<qint64> chaves;
    if (Q_Titulo_Aberto) {
        const auto* chave = Q_Titulo_Aberto->FieldByName("SEQUENCIAL_TITULO_RECEBER");
        // The titles are checked, and go into list 2, in the order they were marked.
        for (int linha : grdTitulos->SelectedRowsInMarkingOrder())
            chaves.push_back(Q_Titulo_Aberto->RecordValue(linha + 1, *chave).toLongLong());
    }
    // With no list or no marks the vector goes empty, and the refusal is left to ConfereBaixar. A
    // refused set keeps its marks, because they are cleared only further down.
    if (auto recusa = SelecaoTitulos::ConfereBaixar(chaves)) {
        Recusa(*recusa);
        platform::Abort();
    }
    for (int linha : grdTitulos->SelectedRows())
        grdTitulos->SelectRow(linha, false);
    auto& abre = DetalheRegistrado();
    if (!abre)
        throw platform::Exception(QStringLiteral("A liquidação dos títulos não está disponível nesta instalação."));
    abre(this, *this);
}
