/*
 * Runs the settlement window: the first tab lists pending titles and settles them, the second
 * lists settlements already made and cancels, changes or prints them. The criterion and its edits
 * become a filter in Reativa_Sql, whose result fills pendentes_ and then the grid; B_PesquisaClick
 * does the same for baixas_. Row i of these two grids stands for element i of its list, so list
 * and grid must change together. Edit3Exit checks the settlement type before B_BaixarClick builds
 * a request. EntraModoDevolucao has to run before the window is shown, since FormShow branches on
 * it.
 */
#include "src/receivables/U_Recebimento_Titulo.h"

#include "platform/core/Clock.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/receivables/BaixasLiquidadas.h"
#include "src/receivables/BotaoOcupado.h"
#include "src/receivables/api/ListaTitulosReceber.h"

#include "ui_U_Recebimento_Titulo.h"

#include <algorithm>

#include <QBrush>
#include <QComboBox>
#include <QSignalBlocker>
#include <QHeaderView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

using namespace korva::recebimento;
using namespace korva::recebimento::sql_recebimento;
using platform::ui::On;
using platform::ui::OnEvent;

namespace {

// Dates are written to the edits and parsed back with this one format; a text that doesn't fit it
// gives an invalid QDate, which the callers handle or pass on.
const QString kData = QStringLiteral("dd/MM/yyyy");

QString Valor(const platform::Decimal& v) { return korva::FormatFloat(QStringLiteral("##,###,##0.00"), v); }

void Cabecalhos(QTableWidget* grade, const QStringList& titulos)
{
    grade->setColumnCount(int(titulos.size()));
    grade->setHorizontalHeaderLabels(titulos);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->verticalHeader()->hide();
}

// A cell sorted as a date, an amount or text (the details grid sorts itself).
class CelulaOrdenavel : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    // Without this override the table would compare plain text, and 10/01 of one year would come
    // before 09/02 of the year before it.
    bool operator<(const QTableWidgetItem& outra) const override { return CelulaAntes(text(), outra.text()); }
};

// The lists kept beside a grid follow its rows: sorting reorders the list
// itself, then the grid is drawn again.
template <class T>
void Reordena(std::vector<T>& lista, QTableWidget* grade, int coluna)
{
    // The sort key is the text shown in the grid, so the grid must still show the list in its
    // present order when this runs. A missing cell counts as empty text. OrdemDasLinhas gives old
    // row numbers in their new order: 2, 0, 1 puts the third element first.
    QStringList celulas;
    for (int i = 0; i < int(lista.size()); ++i)
        celulas << (grade->item(i, coluna) ? grade->item(i, coluna)->text() : QString());
    std::vector<T> ordenada;
    for (int i : OrdemDasLinhas(celulas))
        ordenada.push_back(lista[i]);
    lista = std::move(ordenada);
}

void Celula(QTableWidget* grade, int linha, int coluna, const QString& texto, bool direita = false)
{
    auto* item = new CelulaOrdenavel(texto);
    if (direita)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The table takes ownership of the item and deletes the one it replaces, so redrawing a row
    // needs no cleanup.
    grade->setItem(linha, coluna, item);
}

void Erro(const QString& texto) { platform::ui::MessageDlg(texto, platform::ui::mtError, platform::ui::mbOK); }

}  // namespace

TF_Recebimento_Titulo::TF_Recebimento_Titulo(QObject* owner) : TF_Single_Form(owner)
{
    SetName(QStringLiteral("F_Recebimento_Titulo"));
    SetCaption(QStringLiteral("Liquidação de Títulos"));
    Ui::TF_Recebimento_Titulo ui;
    MontaCorpo(*this, ui);
    PageControl1 = ui.PageControl1;
    CB_Local = ui.CB_Local;
    CB_Empresa = ui.CB_Empresa;
    E_DataBase = ui.E_DataBase;
    CB_Criterio = ui.CB_Criterio;
    E_Chave = ui.E_Chave;
    E_Codigo = ui.E_Codigo;
    b_cliente = ui.b_cliente;
    L_Nome = ui.L_Nome;
    E_Mes = ui.E_Mes;
    L_Mes = ui.L_Mes;
    E_DataInicial = ui.E_DataInicial;
    E_DataFinal = ui.E_DataFinal;
    b_executa = ui.b_executa;
    G_Pendentes = ui.G_Pendentes;
    Edit3 = ui.Edit3;
    b_tipo_baixa = ui.b_tipo_baixa;
    L_DescricaoTipo = ui.L_DescricaoTipo;
    B_Baixar = ui.B_Baixar;
    B_Detalhes = ui.B_Detalhes;
    E_LiqInicial = ui.E_LiqInicial;
    E_LiqFinal = ui.E_LiqFinal;
    CB_LiqTipo = ui.CB_LiqTipo;
    B_Pesquisa = ui.B_Pesquisa;
    G_Baixas = ui.G_Baixas;
    L_ValorTotal = ui.L_ValorTotal;
    L_Quantidade = ui.L_Quantidade;
    B_CancelarBaixa = ui.B_CancelarBaixa;
    B_Imprime = ui.B_Imprime;
    G_Detalhes = ui.G_Detalhes;
    B_CancelarTitulo = ui.B_CancelarTitulo;
    B_Modifica = ui.B_Modifica;

    // The column order is tied to the numbers used in MostraPendentes, and column 0, without a
    // title, holds the mark that the itemChanged handler and Marcado look at.
    Cabecalhos(G_Pendentes, {QStringLiteral(""), QStringLiteral("Empresa"), QStringLiteral("Chave"),
                             QStringLiteral("Espécie"), QStringLiteral("Título"), QStringLiteral("Favorecido"),
                             QStringLiteral("Vencimento"), QStringLiteral("Valor"), QStringLiteral("Valor Aberto"),
                             QStringLiteral("Valor Atualizado")});
    Cabecalhos(G_Baixas, {QStringLiteral("Data"), QStringLiteral("Tipo"), QStringLiteral("Esp."),
                          QStringLiteral("Documento"), QStringLiteral("Histórico"), QStringLiteral("Valor")});
    Cabecalhos(G_Detalhes, {QStringLiteral("Espécie"), QStringLiteral("Título"), QStringLiteral("Cliente"),
                            QStringLiteral("Sacado"), QStringLiteral("Bruto"), QStringLiteral("Acrésc."),
                            QStringLiteral("Desc."), QStringLiteral("Líquido")});

    On(CB_Criterio, &QComboBox::currentIndexChanged, this, &TF_Recebimento_Titulo::CriterioChange);
    On(CB_Local, &QComboBox::activated, this, &TF_Recebimento_Titulo::CB_LocalChange);
    On(b_executa, &QPushButton::clicked, this, &TF_Recebimento_Titulo::b_executaClick);
    On(B_Baixar, &QPushButton::clicked, this, &TF_Recebimento_Titulo::B_BaixarClick);
    On(B_Detalhes, &QPushButton::clicked, this, &TF_Recebimento_Titulo::B_DetalhesClick);
    On(G_Pendentes, &QTableWidget::cellDoubleClicked, [this] {
        if (B_Detalhes->isEnabled())
            B_DetalhesClick();
    });
    On(b_tipo_baixa, &QToolButton::clicked, this, &TF_Recebimento_Titulo::b_tipo_baixaClick);
    korva::LigaF3(Edit3, b_tipo_baixa);
    On(b_cliente, &QToolButton::clicked, this, &TF_Recebimento_Titulo::b_clienteClick);
    korva::LigaF3(E_Codigo, b_cliente);
    On(PageControl1, &QTabWidget::currentChanged, this, &TF_Recebimento_Titulo::PageControl1Change);
    On(B_Pesquisa, &QPushButton::clicked, this, &TF_Recebimento_Titulo::B_PesquisaClick);
    On(G_Baixas, &QTableWidget::itemSelectionChanged, this, &TF_Recebimento_Titulo::G_BaixasRowChange);
    On(B_CancelarBaixa, &QPushButton::clicked, this, &TF_Recebimento_Titulo::B_CancelarBaixaClick);
    On(B_CancelarTitulo, &QPushButton::clicked, this, &TF_Recebimento_Titulo::B_CancelarTituloClick);
    On(B_Modifica, &QPushButton::clicked, this, &TF_Recebimento_Titulo::B_ModificaClick);
    On(B_Imprime, &QPushButton::clicked, this, &TF_Recebimento_Titulo::B_ImprimeClick);
    On(G_Detalhes, &QTableWidget::cellDoubleClicked, [this] {
        if (B_Modifica->isEnabled())
            B_ModificaClick();
    });
    // Two ways of sorting. The first two grids are read by row number into a vector, so the vector
    // is reordered and drawn again; the details grid carries its keys inside the cells and can
    // move its items by itself.
    On(G_Pendentes->horizontalHeader(), &QHeaderView::sectionClicked, [this](int coluna) { OrdenaPendentes(coluna); });
    On(G_Baixas->horizontalHeader(), &QHeaderView::sectionClicked, [this](int coluna) { OrdenaBaixas(coluna); });
    On(G_Detalhes->horizontalHeader(), &QHeaderView::sectionClicked,
       [this](int coluna) { G_Detalhes->sortItems(coluna); });
    // Ticking a box and calling MarcaPendente both arrive here, so colour and single-mark rule
    // hold for either. Removing the other marks raises this signal again for those rows, but they
    // are then unmarked, so the nested calls just repaint them and the recursion ends.
    On(G_Pendentes, &QTableWidget::itemChanged, [this](QTableWidgetItem* item) {
        if (item->column() != 0)
            return;
        if (marcaUnica_ && Marcado(item->row()))
            DeixaUmaMarca(item->row());
        PintaMarca(item->row());
    });
    On(E_Chave, &QLineEdit::returnPressed, this, &TF_Recebimento_Titulo::E_ChaveExit);
    // Leaving the edit or Insert ("Insere Títulos") adds the typed title too;
    // an empty edit adds nothing.
    OnEvent(E_Chave, QEvent::FocusOut, [this](QEvent& e) {
        // Not when a message of its own (or another window) takes the focus.
        const Qt::FocusReason motivo = static_cast<QFocusEvent&>(e).reason();
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason || pesquisandoChave_)
            return false;
        // The visibility test keeps a focus loss while the window is hidden from starting a
        // search.
        if (!E_Chave->text().trimmed().isEmpty() && isVisible())
            E_ChaveExit();
        return false;
    });
    OnEvent(E_Chave, QEvent::KeyPress, [this](QEvent& e) {
        if (static_cast<QKeyEvent&>(e).key() != Qt::Key_Insert)
            return false;
        E_ChaveExit();
        return true;
    });
    // The type is checked again whenever the edit loses focus, so the description and B_Baixar
    // follow the typed code without a separate confirmation.
    OnEvent(Edit3, QEvent::FocusOut, [this](QEvent&) {
        Edit3Exit();
        return false;
    });
    OnEvent(E_DataBase, QEvent::FocusOut, [this](QEvent&) {
        E_DataBaseExit();
        return false;
    });
    OnEvent(E_Codigo, QEvent::FocusOut, [this](QEvent&) {
        E_CodigoExit();
        return false;
    });
    OnEvent(E_Mes, QEvent::FocusOut, [this](QEvent&) {
        E_MesExit();
        return false;
    });
    B_Imprime->hide();
}

TF_Recebimento_Titulo::~TF_Recebimento_Titulo() { FormDestroy(); }

// Prepares the window for a goods return: the customer is fixed, the pending titles come from the
// caller's SQL, and the search controls are locked so that neither can be changed. The flag set
// here is what later sends FormShow straight to the search, EmpresaLocal to the current title, and
// the request to its return values.
void TF_Recebimento_Titulo::EntraModoDevolucao(qint64 codigoCliente, const QString& razaoSocial, bool integral,
                                              const QString& sqlPendentes)
{
    devolucao = true;
    sql_pendentes_devolucao = sqlPendentes;
    devolucao_integral = integral;
    E_DataBase->setText(platform::Clock::Today().toString(kData));
    v_data_base = platform::Clock::Today();
    // If this changes the index, CriterioChange runs and empties the lists, so it belongs before
    // the search and not after it.
    CB_Criterio->setCurrentIndex(int(Criterio::Cliente));
    E_Codigo->setText(QString::number(codigoCliente));
    L_Nome->setText(razaoSocial);
    CarregaEmpresas(CB_Local, true, 0);
    CarregaEmpresas(CB_Empresa, true, 0);
    for (QWidget* w :
         std::initializer_list<QWidget*>{CB_Local, CB_Empresa, E_DataBase, CB_Criterio, E_Codigo, E_Mes, b_cliente})
        w->setEnabled(false);
}

void TF_Recebimento_Titulo::FormShow()
{
    TF_Single_Form::FormShow();
    PageControl1->setCurrentIndex(0);
    permite_cancelar = PermiteCancelar();
    if (devolucao) {
        // The criterion, customer and companies were already set by EntraModoDevolucao; the other
        // branch would overwrite them with the defaults.
        b_executaClick();
    } else {
        CarregaEmpresas(CB_Local, false, korva::RetornaEmpresa().toLongLong());
        CarregaEmpresas(CB_Empresa, true, 0);
        E_DataBase->setText(platform::Clock::Today().toString(kData));
        v_data_base = platform::Clock::Today();
        CB_Criterio->setCurrentIndex(int(Criterio::Chave));
        // Called by hand because setCurrentIndex emits nothing when the criterion was already
        // selected, and the edits must be shown or hidden in that case too.
        CriterioChange();
        B_Baixar->setEnabled(false);
        E_DataBase->setFocus();
    }
    B_Imprime->hide();
}

// The combo's position is cast straight to the enum, so the items in the form must stay in the
// order of the Criterio values.
Criterio TF_Recebimento_Titulo::CriterioAtual() const { return Criterio(CB_Criterio->currentIndex()); }

qint64 TF_Recebimento_Titulo::EmpresaLocal() const
{
    // Return mode: the current title's local company, not the wizard's 0.
    if (devolucao) {
        // Without a current row the result is 0. The bounds test also covers a grid and list that
        // are both empty.
        const int linha = G_Pendentes->currentRow();
        return linha >= 0 && linha < int(pendentes_.size()) ? pendentes_[linha].codigoEmpresaLocal : 0;
    }
    return LocalEscolhido();
}

qint64 TF_Recebimento_Titulo::LocalEscolhido() const { return CB_Local->currentData().toLongLong(); }

qint64 TF_Recebimento_Titulo::EmpresaEscolhida() const { return CB_Empresa->currentData().toLongLong(); }

void TF_Recebimento_Titulo::CarregaEmpresas(QComboBox* lista, bool todas, qint64 escolhida)
{
    lista->clear();
    for (const auto& [codigo, nome] : Empresas(todas))
        lista->addItem(nome, codigo);
    // A code that isn't in the list falls back to the first entry. With an empty list nothing is
    // selected, and the readers of currentData then get 0.
    const int i = lista->findData(escolhida);
    lista->setCurrentIndex(i >= 0 ? i : 0);
}

void TF_Recebimento_Titulo::CB_LocalChange()
{
    // Picking a local company also moves the company filter to it when that list has the same
    // code. The slot is connected to activated, which fires on a user's choice, so filling the
    // lists in CarregaEmpresas doesn't trigger it.
    const int i = CB_Empresa->findData(LocalEscolhido());
    if (i >= 0)
        CB_Empresa->setCurrentIndex(i);
}

QDate TF_Recebimento_Titulo::DataBase() const
{
    // An empty or unreadable base date counts as today; the text in the edit is left as typed.
    const QDate d = QDate::fromString(E_DataBase->text().trimmed(), kData);
    return d.isValid() ? d : platform::Clock::Today();
}

void TF_Recebimento_Titulo::CriterioChange()
{
    // Keys gathered under one criterion mean nothing under another, so both the keys and the
    // titles they produced are dropped before the controls change.
    chavesPesquisadas_.clear();
    pendentes_.clear();
    MostraPendentes();
    const Criterio c = CriterioAtual();
    const bool porTitulo = c == Criterio::Chave || c == Criterio::NumeroTitulo || c == Criterio::CodigoBarras;
    const bool porCodigo = c == Criterio::Cliente || c == Criterio::Representante;
    E_Chave->setVisible(porTitulo);
    E_Codigo->setVisible(porCodigo);
    b_cliente->setVisible(porCodigo);
    L_Nome->setVisible(porCodigo);
    E_Mes->setVisible(porCodigo);
    L_Mes->setVisible(porCodigo);
    E_DataInicial->setVisible(c == Criterio::Periodo);
    E_DataFinal->setVisible(c == Criterio::Periodo);
    // Titles are added one by one through E_Chave, so these criteria have no search button.
    // FormKeyDown reads this visibility to decide whether F9 may search.
    b_executa->setVisible(!porTitulo);
}

void TF_Recebimento_Titulo::E_ChaveExit()
{
    if (pesquisandoChave_)
        return;
    // The error message and the setFocus calls below move the focus, which can bring the FocusOut
    // handler back here. The flag stops that second search and is restored on every return path.
    const QScopedValueRollback<bool> guarda(pesquisandoChave_, true);
    const Criterio c = CriterioAtual();
    const auto chave = TituloDaPesquisa(c, E_Chave->text(), EmpresaEscolhida(), LocalEscolhido());
    if (!chave) {
        Erro(MensagemTituloNaoEncontrado(c));
        E_Chave->setFocus();
        return;
    }
    // Found titles accumulate: each new key joins the earlier ones and the whole set is queried
    // again. Entering a title already in the set leaves one row for it, not two.
    if (std::find(chavesPesquisadas_.begin(), chavesPesquisadas_.end(), *chave) == chavesPesquisadas_.end())
        chavesPesquisadas_.push_back(*chave);
    Reativa_Sql();
    E_Chave->clear();
    E_Chave->setFocus();
}

void TF_Recebimento_Titulo::E_DataBaseExit()
{
    const QDate data = DataBase();
    // v_data_base holds the last date applied, so passing through the edit without changing it
    // doesn't read the list again, which would drop the marks.
    if (data == v_data_base)
        return;
    v_data_base = data;
    // The base date is part of the filter. With no titles and no keys there is nothing to refresh,
    // and the new date simply waits for the next search.
    if (!pendentes_.empty() || !chavesPesquisadas_.empty())
        Reativa_Sql();
}

void TF_Recebimento_Titulo::E_CodigoExit()
{
    L_Nome->setText(NomeDoCodigo(CriterioAtual(), E_Codigo->text().trimmed().toLongLong()));
}

// Leaving the month edit starts the search even if the month wasn't changed, so the list is
// rebuilt and its marks are cleared.
void TF_Recebimento_Titulo::E_MesExit() { b_executaClick(); }

void TF_Recebimento_Titulo::b_clienteClick()
{
    const QVariant escolhido = F_PesquisaGlobal2->Open(SQLPesquisaCodigo(CriterioAtual()), 2, 1, 1, pgWordSearch);
    // A cancelled search leaves the typed code and the name as they were.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    E_Codigo->setText(escolhido.toString());
    E_CodigoExit();
}

void TF_Recebimento_Titulo::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    TF_Single_Form::FormKeyDown(key, shift);
    if (key != Qt::Key_F9)
        return;
    // F9 searches on whichever tab is in front: settlements on the second, pending titles on the
    // first if its search button is showing.
    if (PageControl1->currentIndex() == 1)
        B_PesquisaClick();
    else if (b_executa->isVisible())
        b_executaClick();
}

void TF_Recebimento_Titulo::b_executaClick()
{
    const Criterio c = CriterioAtual();
    // Text that isn't a number converts to 0 as well, so these two criteria never run without a
    // code.
    if ((c == Criterio::Cliente || c == Criterio::Representante) && E_Codigo->text().trimmed().toLongLong() == 0)
        return;
    if (c == Criterio::Periodo) {
        const QDate inicial = QDate::fromString(E_DataInicial->text().trimmed(), kData);
        const QDate final = QDate::fromString(E_DataFinal->text().trimmed(), kData);
        // Refused just when both dates are readable and reversed, as from the 10th back to the
        // 1st. Equal dates pass, and a missing or unreadable one goes on to the filter as an
        // invalid date.
        if (inicial.isValid() && final.isValid() && inicial > final) {
            Erro(QStringLiteral("Data Inicial não pode ser maior que Data Final !"));
            E_DataInicial->clear();
            E_DataInicial->setFocus();
            return;
        }
    }
    Reativa_Sql();
    PageControl1->setCurrentIndex(0);
}

// Reads the pending titles again from what the controls say now. The list is replaced as a whole,
// so marks and the current row are lost; callers use it after a change that makes the shown rows
// out of date.
void TF_Recebimento_Titulo::Reativa_Sql()
{
    FiltroPendentes f;
    f.criterio = CriterioAtual();
    f.empresa = EmpresaEscolhida();
    f.local = LocalEscolhido();  // in return mode 0: any local company
    f.dataBase = DataBase();
    f.chaves = chavesPesquisadas_;
    f.codigo = E_Codigo->text().trimmed().toLongLong();
    // Anything unreadable becomes 0 and the rest is held to 0 to 12: an empty edit gives 0, 5
    // stays 5, and 13 becomes 12.
    f.mes = std::clamp(E_Mes->text().trimmed().toInt(), 0, 12);
    f.inicial = QDate::fromString(E_DataInicial->text().trimmed(), kData);
    f.final = QDate::fromString(E_DataFinal->text().trimmed(), kData);
    if (devolucao)
        f.sql = sql_pendentes_devolucao;
    pendentes_ = sql_recebimento::Pendentes(f);
    MostraPendentes();
}

// Draws pendentes_ row for row and starts each one unmarked. A caller that wants to keep marks, as
// OrdenaPendentes does, has to collect them before and set them again afterwards.
void TF_Recebimento_Titulo::MostraPendentes()
{
    G_Pendentes->setRowCount(int(pendentes_.size()));
    for (int i = 0; i < int(pendentes_.size()); ++i) {
        const auto& p = pendentes_[i];
        auto* marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        marca->setCheckState(Qt::Unchecked);
        G_Pendentes->setItem(i, 0, marca);
        Celula(G_Pendentes, i, 1, QString::number(p.codigoEmpresa));
        Celula(G_Pendentes, i, 2, QString::number(p.sequencialTituloReceber));
        Celula(G_Pendentes, i, 3, p.codigoEspecie);
        Celula(G_Pendentes, i, 4, p.numeroTitulo);
        Celula(G_Pendentes, i, 5, p.favorecido);
        Celula(G_Pendentes, i, 6, p.vencimento.toString(kData));
        Celula(G_Pendentes, i, 7, Valor(p.valor), true);
        Celula(G_Pendentes, i, 8, Valor(p.valorAberto), true);
        Celula(G_Pendentes, i, 9, Valor(p.valorAtualizado), true);
    }
    // The first title becomes current at once, because settling and the details both work on the
    // current row and do nothing without one.
    if (!pendentes_.empty())
        G_Pendentes->setCurrentCell(0, 1);
    HabilitaDetalhes();
}

void TF_Recebimento_Titulo::HabilitaDetalhes()
{
    B_Detalhes->setEnabled(PageControl1->currentIndex() == 0 && !pendentes_.empty());
}

void TF_Recebimento_Titulo::B_DetalhesClick()
{
    const int linha = G_Pendentes->currentRow();
    if (linha < 0 || linha >= int(pendentes_.size()))
        return;
    korva::titulo_receber::ListaTitulosReceberRegistrada().MostraTituloSomenteLeitura(
        this, pendentes_[linha].sequencialTituloReceber);
}

void TF_Recebimento_Titulo::MarcaPendente(int linha, bool marcado)
{
    // Setting the check state raises itemChanged, which paints the row and applies the single-mark
    // rule, so callers needn't do either.
    if (auto* item = G_Pendentes->item(linha, 0))
        item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

void TF_Recebimento_Titulo::Edit3Exit()
{
    const qint64 codigo = Edit3->text().trimmed().toLongLong();
    // Everything from the previous type is cleared first, so each early return below leaves the
    // settle button off and no description behind.
    B_Baixar->setEnabled(false);
    L_DescricaoTipo->clear();
    v_tipo_baixa.clear();
    if (codigo == 0)
        return;
    const auto tipo = TipoBaixaPermitido(codigo);
    if (!tipo)
        return;  // missing, not receiving or not permitted: silently refused
    L_DescricaoTipo->setText(tipo->descricao);
    // Stored before the script check, because B_BaixarClick takes the type from this field and
    // decides by the button's state whether it was accepted.
    v_tipo_baixa = tipo->tipo.trimmed();
    if (RoteiroDoTipo(v_tipo_baixa) == Roteiro::Invalido) {
        platform::ui::MessageDlg(MensagemTipoInvalido(), platform::ui::mtInformation, platform::ui::mbOK);
        Edit3->setFocus();
        return;
    }
    // D, F and N settle one title: the grid keeps one mark at most.
    marcaUnica_ = !AceitaVariosTitulos(RoteiroDoTipo(v_tipo_baixa));
    // A mark survives just on the current row. With rows 0 and 2 marked and row 2 current, row 2
    // stays marked; with row 1 current, neither does.
    if (marcaUnica_)
        DeixaUmaMarca(G_Pendentes->currentRow());
    B_Baixar->setEnabled(true);
}

void TF_Recebimento_Titulo::DeixaUmaMarca(int mantida)
{
    for (int i = 0; i < int(pendentes_.size()); ++i)
        if (i != mantida && Marcado(i))
            MarcaPendente(i, false);
}

void TF_Recebimento_Titulo::b_tipo_baixaClick()
{
    F_PesquisaGlobal->Query.SQL().SetText(SQLPesquisaTipoBaixa());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    Edit3->setText(escolhido.toString());
    Edit3Exit();
}

void TF_Recebimento_Titulo::B_BaixarClick()
{
    const int atual = G_Pendentes->currentRow();
    if (atual < 0 || atual >= int(pendentes_.size()))
        return;
    const qint64 codigo = Edit3->text().trimmed().toLongLong();
    // The button can be reached without the edit having lost focus, so the type is checked once
    // more. Its outcome is read from the button state a few lines below.
    if (codigo != 0)
        Edit3Exit();
    PedidoBaixa p;
    p.codigoTipoBaixa = codigo;
    p.tipo = v_tipo_baixa;
    if (codigo != 0 && !B_Baixar->isEnabled())
        return;  // the type check refused it
    p.dataBase = DataBase();
    p.devolucao = devolucao;
    p.devolucaoIntegral = devolucao_integral;
    // The current row always goes into the request, whether or not it is marked; the marked titles
    // travel separately and just for types that accept several.
    p.atual = pendentes_[atual].sequencialTituloReceber;
    p.codigoEmpresaAtual = pendentes_[atual].codigoEmpresaLocal;
    p.codigoEmpresaLocal = LocalEscolhido();
    const Criterio c = CriterioAtual();
    p.criterioPorTitulo = c == Criterio::Chave || c == Criterio::NumeroTitulo || c == Criterio::CodigoBarras;
    if (AceitaVariosTitulos(RoteiroDoTipo(p.tipo)))
        for (int i = 0; i < int(pendentes_.size()); ++i)
            if (G_Pendentes->item(i, 0) && G_Pendentes->item(i, 0)->checkState() == Qt::Checked)
                p.marcados.push_back(pendentes_[i].sequencialTituloReceber);
    // A request without a type still goes on to Executa with code 0; here the button is switched
    // off and the focus moved so that a type can be typed next.
    if (codigo == 0) {
        B_Baixar->setEnabled(false);
        Edit3->setFocus();
    }
    // Off while the run and its dialogs work, then as the checks above left it.
    const BotaoOcupado ocupado(B_Baixar);
    BaixaRecebimento baixa(*dialogos_);
    const bool completa = baixa.Executa(p);
    // Marks are taken off as soon as the lines of several titles were written, even if the run
    // didn't complete, so the same titles aren't sent again by the next click.
    if (baixa.LinhasDeVariosGravadas())
        for (int i = 0; i < int(pendentes_.size()); ++i)
            MarcaPendente(i, false);
    if (completa)
        Reativa_Sql();
}

void TF_Recebimento_Titulo::PageControl1Change()
{
    HabilitaDetalhes();
    if (PageControl1->currentIndex() != 1)
        return;
    // The period of the first tab is carried over as a starting value, and just while both
    // settlement dates are empty, so dates typed here are kept.
    if (E_LiqInicial->text().trimmed().isEmpty() && E_LiqFinal->text().trimmed().isEmpty() &&
        CriterioAtual() == Criterio::Periodo) {
        E_LiqInicial->setText(E_DataInicial->text());
        E_LiqFinal->setText(E_DataFinal->text());
    }
    // The types are loaded on the first visit and then kept. Their codes sit in the item data,
    // with 0 for the entry that stands for no particular type.
    if (CB_LiqTipo->count() == 0) {
        CB_LiqTipo->addItem(QStringLiteral("<Todos>"), qint64(0));
        for (const auto& [codigo, descricao] : TiposDeBaixaDoUsuario())
            CB_LiqTipo->addItem(descricao, codigo);
    }
    CB_LiqTipo->setCurrentIndex(0);
    // Opening the tab searches by itself when there is no result yet and both dates are filled; an
    // earlier result stays until the button or F9 is used.
    if (baixas_.empty() && !E_LiqInicial->text().trimmed().isEmpty() && !E_LiqFinal->text().trimmed().isEmpty())
        B_PesquisaClick();
}

void TF_Recebimento_Titulo::B_PesquisaClick()
{
    const QDate inicial = QDate::fromString(E_LiqInicial->text().trimmed(), kData);
    const QDate final = QDate::fromString(E_LiqFinal->text().trimmed(), kData);
    baixas_ = sql_recebimento::Baixas(inicial, final, EmpresaEscolhida(), EmpresaLocal(),
                                      CB_LiqTipo->currentData().toLongLong());
    MostraBaixas();
}

void TF_Recebimento_Titulo::MostraBaixas()
{
    G_Baixas->setRowCount(int(baixas_.size()));
    platform::Decimal total;
    for (int i = 0; i < int(baixas_.size()); ++i) {
        const auto& b = baixas_[i];
        total += b.valor;
        Celula(G_Baixas, i, 0, b.data.toString(kData));
        Celula(G_Baixas, i, 1, QString::number(b.codigoTipoBaixa));
        Celula(G_Baixas, i, 2, b.especie);
        Celula(G_Baixas, i, 3, b.documento);
        Celula(G_Baixas, i, 4, b.historico);
        Celula(G_Baixas, i, 5, Valor(b.valor), true);
    }
    L_ValorTotal->setText(Valor(total));
    L_Quantidade->setText(QString::number(baixas_.size()));
    // Cancelling needs both a settlement to act on and the permission read in FormShow.
    B_CancelarBaixa->setEnabled(!baixas_.empty() && permite_cancelar);
    if (baixas_.empty()) {
        // With no settlement the row handler returns early, so the details and the buttons it
        // normally sets have to be reset here.
        MostraDetalhes({});
        B_CancelarTitulo->setEnabled(false);
        B_Modifica->setEnabled(false);
        B_Imprime->hide();
    } else {
        G_Baixas->setCurrentCell(0, 0);
        // Called directly because no selection signal comes when row 0 was already selected, and
        // the details would then still belong to the previous list.
        G_BaixasRowChange();
    }
}

void TF_Recebimento_Titulo::G_BaixasRowChange()
{
    const int linha = G_Baixas->currentRow();
    if (linha < 0 || linha >= int(baixas_.size()))
        return;
    const auto& b = baixas_[linha];
    MostraDetalhes(DetalhesDaBaixa(b));
    // These four keys together tell what kind of settlement the row is, and the kind decides the
    // buttons: taking out a single title for Banco, changing accounts for Direta, Banco and
    // Cheque, printing for Conversao.
    const BaixaLiquidada chave{b.sequencialRecebimentoFatura, b.titulo, b.movimentoBancario, b.chequePre};
    const EspecieBaixa especie = EspecieDaBaixa(chave);
    B_CancelarTitulo->setEnabled(especie == EspecieBaixa::Banco && permite_cancelar);
    B_Modifica->setEnabled(especie == EspecieBaixa::Direta || especie == EspecieBaixa::Banco ||
                           especie == EspecieBaixa::Cheque);
    B_Imprime->setVisible(especie == EspecieBaixa::Conversao);
}

void TF_Recebimento_Titulo::MostraDetalhes(const std::vector<LinhaDetalheBaixa>& detalhes)
{
    G_Detalhes->setRowCount(int(detalhes.size()));
    for (int i = 0; i < int(detalhes.size()); ++i) {
        const auto& d = detalhes[i];
        Celula(G_Detalhes, i, 0, d.codigoEspecie);
        Celula(G_Detalhes, i, 1, d.numeroTitulo);
        Celula(G_Detalhes, i, 2, QString::number(d.codigoCliente));
        Celula(G_Detalhes, i, 3, d.descricao);
        Celula(G_Detalhes, i, 4, korva::FormatFloat(QStringLiteral(",0.00"), d.valorBruto), true);
        Celula(G_Detalhes, i, 5, korva::FormatFloat(QStringLiteral(",0.00"), d.acrescimos), true);
        Celula(G_Detalhes, i, 6, korva::FormatFloat(QStringLiteral(",0.00"), d.descontos), true);
        Celula(G_Detalhes, i, 7, korva::FormatFloat(QStringLiteral(",0.00"), d.valorLiquido), true);
        // The keys travel in the cells, title in column 1 and receipt in column 0, because
        // sortItems moves rows without touching any list. B_CancelarTituloClick and
        // B_ModificaClick read them from these same columns.
        G_Detalhes->item(i, 1)->setData(Qt::UserRole, d.sequencialTituloReceber);
        G_Detalhes->item(i, 0)->setData(Qt::UserRole, d.chaveRecebimento);
    }
    if (!detalhes.empty())
        G_Detalhes->setCurrentCell(0, 0);
}

void TF_Recebimento_Titulo::B_CancelarBaixaClick()
{
    const int linha = G_Baixas->currentRow();
    if (linha < 0 || linha >= int(baixas_.size()))
        return;
    const auto& b = baixas_[linha];
    // The lists are read again just when the cancellation succeeded. Both are refreshed, since the
    // settlement leaves this tab and its titles may be pending again on the other.
    if (BaixasLiquidadas().Cancela({b.sequencialRecebimentoFatura, b.titulo, b.movimentoBancario, b.chequePre},
                                   permite_cancelar)) {
        Reativa_Sql();
        B_PesquisaClick();
    }
}

void TF_Recebimento_Titulo::B_CancelarTituloClick()
{
    const int linha = G_Baixas->currentRow();
    const int detalhe = G_Detalhes->currentRow();
    if (!permite_cancelar || linha < 0 || linha >= int(baixas_.size()) || detalhe < 0)
        return;
    const qint64 movimento = baixas_[linha].movimentoBancario;
    // Titles can be taken out one at a time just from a bank movement; 0 means the settlement has
    // none.
    if (movimento == 0)
        return;
    BaixasLiquidadas().RetiraTitulo(movimento, G_Detalhes->item(detalhe, 1)->data(Qt::UserRole).toLongLong());
    Reativa_Sql();
    B_PesquisaClick();
}

void TF_Recebimento_Titulo::B_ModificaClick()
{
    const int linha = G_Baixas->currentRow();
    const int detalhe = G_Detalhes->currentRow();
    if (linha < 0 || linha >= int(baixas_.size()) || detalhe < 0)
        return;
    const auto& b = baixas_[linha];
    const EspecieBaixa especie = EspecieDaBaixa({b.sequencialRecebimentoFatura, b.titulo, b.movimentoBancario, b.chequePre});
    // The kind is worked out again from the row itself, so the handler doesn't depend on the
    // button having been set for this row.
    if (especie != EspecieBaixa::Direta && especie != EspecieBaixa::Banco && especie != EspecieBaixa::Cheque)
        return;
    BaixasLiquidadas().ModificaContas(*dialogos_, especie,
                                      G_Detalhes->item(detalhe, 0)->data(Qt::UserRole).toLongLong(), EmpresaLocal(),
                                      devolucao);
}

void TF_Recebimento_Titulo::B_ImprimeClick()
{
    const int linha = G_Baixas->currentRow();
    if (linha < 0 || linha >= int(baixas_.size()))
        return;
    const auto& b = baixas_[linha];
    // Notes are printed for conversions alone, the same kind for which G_BaixasRowChange shows the
    // button.
    if (EspecieDaBaixa({b.sequencialRecebimentoFatura, b.titulo, b.movimentoBancario, b.chequePre}) ==
        EspecieBaixa::Conversao)
        dialogos_->NotasConversao(b.sequencialRecebimentoFatura);
}

bool TF_Recebimento_Titulo::Marcado(int linha) const
{
    const QTableWidgetItem* item = G_Pendentes->item(linha, 0);
    // A row whose mark cell hasn't been created yet counts as unmarked, which can happen while the
    // grid is being filled.
    return item && item->checkState() == Qt::Checked;
}

void TF_Recebimento_Titulo::PintaMarca(int linha)
{
    // Marked rows are drawn in white on the selection colour.
    const QSignalBlocker bloqueio(G_Pendentes);
    const bool marcado = Marcado(linha);
    for (int c = 0; c < G_Pendentes->columnCount(); ++c) {
        QTableWidgetItem* item = G_Pendentes->item(linha, c);
        // While MostraPendentes fills a new row, the mark cell arrives first and the others don't
        // exist yet.
        if (!item)
            continue;
        item->setForeground(marcado ? QBrush(Qt::white) : QBrush());
        item->setBackground(marcado ? G_Pendentes->palette().brush(QPalette::Highlight) : QBrush());
    }
}

void TF_Recebimento_Titulo::OrdenaPendentes(int coluna)
{
    if (coluna <= 0)
        return;  // the mark column
    // Marks are remembered by title key because row numbers change with the sort: a title marked
    // on row 0 that moves to row 4 is marked again there.
    std::vector<qint64> marcados;
    for (int i = 0; i < int(pendentes_.size()); ++i)
        if (Marcado(i))
            marcados.push_back(pendentes_[i].sequencialTituloReceber);
    Reordena(pendentes_, G_Pendentes, coluna);
    MostraPendentes();
    for (int i = 0; i < int(pendentes_.size()); ++i)
        if (std::find(marcados.begin(), marcados.end(), pendentes_[i].sequencialTituloReceber) != marcados.end())
            MarcaPendente(i, true);
}

void TF_Recebimento_Titulo::OrdenaBaixas(int coluna)
{
    Reordena(baixas_, G_Baixas, coluna);
    // The redraw selects the first row of the new order and loads its details, whichever
    // settlement was current before.
    MostraBaixas();
}
