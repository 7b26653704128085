/*
 * Runs the window that edits one payment-mode row of a payable title. The row belongs to the
 * detail window's dataset, so bound controls, the boleto cutter, the serial reader and the rule
 * functions write into the same record. The row's paying bank decides the tab; choosing a launch
 * form fills row columns and shows the matching sub-page, and ConfiguraModalidade runs after most
 * of these steps. Posting first moves the field grid and a typed boleto into the row, then checks
 * it and aborts on a refusal. The window is shown again for other titles, so FormShow undoes what
 * the previous one left behind.
 */
#include "src/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/ControlFocus.h"
#include "platform/ui/data/DBComboBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/payables/CodigoBarraArrecadacao.h"
#include "src/payables/ConfiguracaoModalidadeBanco.h"
#include "src/payables/CorteCodigoBarra.h"
#include "src/payables/EscolhasBancoModalidade.h"
#include "src/payables/FormasLancamentoBancos.h"
#include "src/payables/LeiturasModalidade.h"
#include "src/payables/LinhaDoDataSet.h"
#include "src/payables/RegrasModalidade.h"
#include "src/foundation/forms/U_ConfiguraLeitor.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/records/payables/ModalidadeTituloPagar.h"

#include "ui_U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>

#include <stdexcept>

using namespace korva::titulo_pagar;
using platform::Decimal;
using platform::db::DataSetState;
using platform::db::Query;
using platform::ui::DBComboBox;
using platform::ui::DBEdit;
using platform::ui::DBMemo;

// Set by the constructor and cleared by the destructor, so it names the window built last.
TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade = nullptr;

namespace {

// The second entry of an action is the object name under which the constructor fetches the button
// with BotaoDaBarra, so a rename has to be made in both places.
const korva::AcaoJanela kAcoesModalidade[] = {
    {korva::Detalhe2, "B_AtualizaCadForn", nullptr, "&Atualizar Fornecedor",
     "Atualizar dados de conta corrente no cadastro do fornecedor", {}, nullptr},
    {korva::Detalhe2, "B_Leitor", nullptr, "&Leitor", "Possibilita configurar o Dispositivo Óptico (Leitor CodBar)", {},
     nullptr},
};

// Maps a paying bank to the object names its tab uses in the form. The strings are looked up with
// findChild at run time, so the compiler does not notice a name that no longer matches the form,
// and several callers use the result without testing it.
struct TabBanco {
    int banco;
    const char* aba;
    const char* paginas;        // the page control of the tab's sub-pages
    const char* codigoBarra;    // the boleto entry
    const char* codigoBarraConta;  // the bill entry; nullptr: none
    const char* leiaute;        // the boleto entry's " Tipo Lay-Out " group
};

// Bank 237 has two tabs; its layout chooses (see TabDoBanco).
const TabBanco kTabs[] = {
    {1, "TabBrasil", "pgcTabBrasil", "edtCodBarBB", nullptr, "rgTipoLayoutBB"},
    {33, "TabSantander", "pgcTabSantander", "edtCodBarSantander", "edtCodBarraSantanderCtaTriComCodigoBarra",
     "rgTipoLayoutSantander"},
    {41, "tabBanrisul", "pgctabBanrisul", "edtBanrisulCodBarraTT", "EdtCodBarraBanrisulCtaTriComCodigoBarra",
     "rgpBanrisulTipoLayout"},
    {237, "TabBradesco", "pgcTabBradesco", "ed_Codigo_Barra", nullptr, "rg_Linha_Barra"},
    {237, "TabBradescoCNAB240", "pgcTabBradescoCNAB240", "edtCodBarBradesco", "edtCodBarraBradescoCtaTriComCodigoBarra",
     "rgTipoLayoutBradesco"},
    {341, "TabItau", "pgcTabItau", "edtCodBarItau", nullptr, "rgTipoLayoutItau"},
    {356, "TabReal", "pgcTabReal", "edtCodBarReal", nullptr, "rgTipoLayoutReal"},
    {399, "TabHSBC", "pgcTabHSBC", "edtCodBarHSBC", nullptr, "rgTipoLayoutHSBC"},
    {409, "TabUnibanco", "pgcTabUnibanco", "edtCodBarUnb", nullptr, "rgTipoLayoutUnb"},
    {422, "tabSafra", "pgctabSafra", "edtSafraCodBarraTT", nullptr, "rgpSafraTipoLayout"},
    {637, "tabSofisa", "pgctabSofisa", "edtSofisaCodBarraTT", "EdtCodBarraSofisaCtaTriComCodigoBarra",
     "rgpSofisaTipoLayout"},
    {745, "TabCitibank", "pgcTabCitibank", "edtCodBarCtb", nullptr, "rgTipoLayoutCtb"},
    {756, "TbSSicoob", "pgcTbSSicoob", "EdtCodBarraSicoob", "EdtCodBarraSicoobCtaTriComCodigoBarra",
     "RdGTipoLayoutSicoob"},
};

// The launch-form selector of each tab.
const std::pair<const char*, int> kSeletores[] = {
    {"dbFormaLancamento", 1},        {"dbFormaLancamentoSantander", 33}, {"cmbBanrisulModalidade", 41},
    {"DBComboBox1", 237},            {"DBCBFormaLancamentoBradesco", 237}, {"dbFormaLancamentoItau", 341},
    {"dbFormaLancamentoReal", 356},  {"DBComboBox2", 399},               {"dbFormaLancamentoUnb", 409},
    {"cmbSafraModalidade", 422},     {"cmbSofisaModalidade", 637},       {"dbFormaLancamentoCtb", 745},
    {"DBLkC_ModalidadeSicoob", 756},
};

// Banks whose launch forms come from the database through Q_ModalidadePagFor instead of a fixed
// list in code. Their combo is bound to the code column and is refilled by CarregaListasModalidade
// when the tab is shown. A bank added here also needs an entry in kSeletores, or its list stays
// empty.
bool BancoDeLista(int banco) { return banco == 41 || banco == 422 || banco == 637 || banco == 756; }

// Searches by tab name because bank 237 occurs twice in kTabs and its number alone is ambiguous.
// Callers pass the result of TabDoBanco; the empty name it gives for an unknown bank matches no
// entry and yields nullptr.
const TabBanco* TabPorNome(const QString& aba)
{
    for (const TabBanco& tab : kTabs)
        if (aba == QLatin1String(tab.aba))
            return &tab;
    return nullptr;
}

// Shows the message and returns normally. Stopping the operation is left to the caller, which
// aborts, returns false or leaves the method.
void MostraRecusa(const RecusaModalidade& recusa)
{
    platform::ui::MessageDlg(recusa.mensagem,
                             recusa.caixa == RecusaModalidade::Caixa::Erro ? platform::ui::mtError
                                                                           : platform::ui::mtWarning,
                             {platform::ui::mbOK});
}

}  // namespace

// Builds the toolbar and the body, then wires the behaviour in steps that look controls up by
// name. The detail window is held by reference and has to outlive this one, since its queries and
// data sources are used throughout.
TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(TF_Titulo_Pagar_Detalhe& Detalhe,
                                                                       QObject* owner)
    : TF_DetailGrid2(owner), detalhe_(Detalhe), ui_(std::make_unique<Ui::TF_Titulo_Pagar_Detalhe_Modalidade>())
{
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"));
    SetCaption(QStringLiteral("Modalidade de Pagamento"));
    resize(900, 620);
    F_Titulo_Pagar_Detalhe_Modalidade = this;

    // The toolbar has to be filled before the two BotaoDaBarra lookups that follow.
    korva::MontaAcoes(*this, *this, korva::Detalhe2, ToolBar1, nullptr, kAcoesModalidade,
                      int(std::size(kAcoesModalidade)));
    B_AtualizaCadForn = korva::BotaoDaBarra(*ToolBar1, "B_AtualizaCadForn");
    B_Leitor = korva::BotaoDaBarra(*ToolBar1, "B_Leitor");
    platform::ui::On(B_Leitor, &QToolButton::clicked, this, &TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick);

    // The lines below read controls from ui_, and the Liga methods search the window's children by
    // name, so the body has to be in place first.
    MontaCorpo(*this, *ui_);
    PageControl1 = ui_->PageControl1;
    DBEdit2 = ui_->DBEdit2;
    FirstTabField = DBEdit2;
    DBEdit2->OnExit = [this] { DBEdit2Exit(); };

    // Only prepared here. CarregaListasModalidade sets :codigo_banco and opens it for a bank of
    // BancoDeLista; the ORDER BY gives the order in which the combo shows the items.
    Q_ModalidadePagFor.SetDatabase(&Data_Base());
    Q_ModalidadePagFor.SQL().SetText(QStringLiteral(
        "SELECT /*PRG #6018 */ modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao "
        "FROM korva_fin.v_descricao_modalidade_pagto WHERE codigo_banco = :codigo_banco "
        "ORDER BY descricao_modalidade"));

    MontaGruposEPaineis();
    // Binds the controls that exist at this moment. One created later with a "campo" property
    // would stay unbound.
    VinculaCampos();
    LigaEntradasCodigoBarra();
    CriaGradesBoleto();
    LigaFormasLancamento();
    LigaEditoresPix();
    LigaRegrasDaLinha();
    LigaEscolhasBanco();
    LigaConsultas();

    // Three paths lead out of the reader: text read goes to the bar-code entry, a change of
    // connection goes to the LEDs, and a line it refuses becomes a warning.
    platform::ui::On(&ComPortLeitor, &LeitorCodigoBarra::Pacote, this,
            &TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket);
    platform::ui::On(&ComPortLeitor, &LeitorCodigoBarra::Conexao, this, &TF_Titulo_Pagar_Detalhe_Modalidade::MostraLedsLeitor);
    platform::ui::On(&ComPortLeitor, &LeitorCodigoBarra::LinhaRecusada,
            [](const QString& motivo) { MostraRecusa(Advertencia(motivo)); });
    // The LEDs start as disconnected; FormShow opens the port through ConfiguraLeitor.
    MostraLedsLeitor(false);
}

// The pointer is cleared only if it still names this object. When a second window has been built
// meanwhile, destroying the first leaves the second one's pointer in place.
TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade()
{
    if (F_Titulo_Pagar_Detalhe_Modalidade == this)
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
}

// Returns the detail window's own query and not a copy: a field written through it is at once what
// the other window sees, and its state (browse, edit, insert) is shared as well.
Query& TF_Titulo_Pagar_Detalhe_Modalidade::Linha() const { return detalhe_.Q_Titulo_Modalidade; }

// The cast is unchecked, so DS_Titulo must have a dataset attached and that dataset must be a
// Query.
Query& TF_Titulo_Pagar_Detalhe_Modalidade::Titulo() const
{
    return static_cast<Query&>(*detalhe_.DS_Titulo.GetDataSet());
}

// True from the insert until the row is posted or cancelled. The launch-form rules receive it to
// tell a new row from a stored one.
bool TF_Titulo_Pagar_Detalhe_Modalidade::LinhaNova() const { return Linha().State() == DataSetState::Insert; }

// Methods that write to the row on a control's exit or a grid change test this first, so moving
// through the window in browse state leaves the record untouched.
bool TF_Titulo_Pagar_Detalhe_Modalidade::Editando() const
{
    return Linha().State() == DataSetState::Insert || Linha().State() == DataSetState::Edit;
}

// Read from the row on each call, so there is no cached bank to keep in step. A closed dataset
// gives 0, which no entry of kTabs has; TabDoBanco then returns an empty name and the lookups
// built on it return nullptr.
int TF_Titulo_Pagar_Detalhe_Modalidade::BancoPagador() const
{
    if (!Linha().Active())
        return 0;
    return int(Linha().FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->AsInteger());
}

// Chooses between the two tabs and the two rule sets of bank 237. The text must match exactly.
// FormShow reloads leiaute_pagfor from a row in edit state; for a row in another state the earlier
// value stays.
bool TF_Titulo_Pagar_Detalhe_Modalidade::BradescoCnab240() const { return leiaute_pagfor == u"CNAB 240"; }

// Looks up a column of the title's supplier and hands it back as text, whatever its type in the
// table. The key is the supplier code of the title, not the payee named in the row.
QString TF_Titulo_Pagar_Detalhe_Modalidade::ColunaDoFornecedor(const QString& coluna) const
{
    return korva::RetornaValorCampo(QStringLiteral("KORVA_MAT.FORNECEDOR"), coluna, QStringLiteral("CODIGO_FORNECEDOR"),
                                    {}, Titulo().FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsVariant())
        .toString();
}

// --- controls -------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::VinculaCampos()
{
    // The form tells which column a control edits through its dynamic property "campo". A widget
    // without it reads as an empty string and is skipped, so adding a bound control needs the
    // property and no code here.
    for (QWidget* controle : findChildren<QWidget*>()) {
        const QString campo = controle->property("campo").toString();
        if (campo.isEmpty())
            continue;
        if (auto* edit = qobject_cast<DBEdit*>(controle)) {
            edit->SetDataSource(&detalhe_.DS_Modalidade);
            edit->SetDataField(campo);
        } else if (auto* memo = qobject_cast<DBMemo*>(controle)) {
            memo->SetDataSource(&detalhe_.DS_Modalidade);
            memo->SetDataField(campo);
        } else if (auto* combo = qobject_cast<DBComboBox*>(controle)) {
            combo->SetDataSource(&detalhe_.DS_Modalidade);
            combo->SetDataField(campo);
        }
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaFormasLancamento()
{
    // Two kinds of selector are prepared. Banks of BancoDeLista store the code and show a
    // description from the database; the others store the description and have their items fixed
    // here. In both, the index the user picks is what EscolheFormaLancamento receives.
    for (const auto& [nome, banco] : kSeletores) {
        auto* combo = findChild<DBComboBox*>(QLatin1String(nome));
        combo->SetStyle(DBComboBox::DropDownList);
        combo->SetDataSource(&detalhe_.DS_Modalidade);
        if (BancoDeLista(banco)) {
            // The database lists choose the code and show its description.
            combo->SetDataField(QStringLiteral("MODALIDADE_PAGAMENTO"));
        } else {
            // Bank 237 has two entries in kSeletores, so the selector's name, not the bank, tells
            // which list it needs.
            const bool cnab240 = QLatin1String(nome) == u"DBCBFormaLancamentoBradesco";
            QStringList textos;
            // The returned pointer is used directly, so a bank outside BancoDeLista must have a
            // list here. Keep the items in list order: the choice functions receive a position,
            // and position 2 means the third form of the list.
            for (const FormaLancamento& forma : *FormasLancamentoDoBanco(banco, cnab240))
                textos << forma.texto;
            combo->SetItems(textos);
            combo->SetDataField(QStringLiteral("DESCRICAO_MODALIDADE"));
        }
        // The two old lists change only with the mouse.
        if (QLatin1String(nome) == u"DBComboBox1" || QLatin1String(nome) == u"DBComboBox2")
            platform::ui::OnEvent(combo, QEvent::KeyPress, [](QEvent&) { return true; });
        // A plain copy for the lambda: a structured binding cannot be captured before C++20.
        const int bancoDoSeletor = banco;
        // QComboBox::activated is emitted for a choice by the user and not for an index set by
        // code, so loading a row into the combo does not rerun the effects and overwrite its
        // columns.
        platform::ui::On(combo, &QComboBox::activated,
                [this, bancoDoSeletor](int posicao) { EscolheFormaLancamento(bancoDoSeletor, posicao); });
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::EscolheFormaLancamento(int banco, int posicao)
{
    // Applies the effects of the chosen launch form to the row through the bank's own rule
    // function, then shows the sub-page it asks for. Most banks end in ConfiguraModalidade; bank
    // 399 and the older layout of 237 return before it.
    LinhaDoDataSet linha(Linha());
    const bool nova = LinhaNova();
    // Passed as a callback so that the supplier is read when a rule asks for a column, not on each
    // choice.
    const ColunaFornecedor doFornecedor = [this](const QString& coluna) { return ColunaDoFornecedor(coluna); };
    switch (banco) {
    // This path does not use posicao: SetaModalidadeBB reads the index from the combo itself,
    // which lets FormShow call it too.
    case 1:
        SetaModalidadeBB();
        break;
    case 33: {
        // Stays without a value when the lookup is skipped, that is when the row is not being
        // edited, its bank is not 33 or the first item was chosen. A value that is present but
        // empty is passed on as it is and no bank name is looked up for it.
        std::optional<QString> bancoSemCredito;
        QString nome;
        if (Editando() && BancoPagador() == 33 && posicao != 0) {
            bancoSemCredito = BancoFavorecidoSemCreditoSantander(
                Linha().FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"))->AsString(),
                Linha().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsString());
            if (bancoSemCredito && !bancoSemCredito->isEmpty())
                nome = korva::RetornaValorCampo(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"),
                                                QStringLiteral("CODIGO_BANCO"), {}, *bancoSemCredito)
                           .toString();
        }
        // The title's query may lack this column, hence FindField first. The rule is told only
        // whether there is a remark, not its text.
        const QString observacao = Titulo().FindField(QStringLiteral("OBSERVACAO_PAGFOR"))
                                       ? Titulo().FieldByName(QStringLiteral("OBSERVACAO_PAGFOR"))->AsString()
                                       : QString();
        const auto efeitos =
            EscolheFormaLancamentoSantander(posicao, linha, nova, bancoSemCredito, nome, !observacao.isEmpty());
        if (efeitos.avisoContaSantander)
            platform::ui::MessageBox(kAvisoContaSantander, kTituloContaSantander, platform::ui::MB_ICONINFORMATION);
        if (efeitos.avisoObservacao)
            platform::ui::MessageDlg(kAvisoObservacaoSantander, platform::ui::mtWarning, {platform::ui::mbOK});
        break;
    }
    case 237:
        // The two layouts of bank 237 part here. The CNAB 240 one changes page just for PIX and
        // goes on to ConfiguraModalidade; the older one gets a page from the rule and leaves the
        // method.
        if (BradescoCnab240()) {
            if (EscolheFormaLancamentoBradescoCnab240(posicao, linha, nova, doFornecedor).mostraPaginaPix)
                MostraPagina(237, QStringLiteral("TabPix"));
        } else {
            // An empty page name means the choice asks for no change, and the page on display
            // stays.
            const PaginaFormaLancamento pagina = EscolheFormaLancamentoBradescoPagFor(posicao, linha, nova);
            if (!pagina.pagina.isEmpty())
                MostraPaginaAntiga(237, pagina);
            return;  // the old page shows its own sub-pages
        }
        break;
    case 341: {
        const auto efeitos = EscolheFormaLancamentoItau(posicao, linha, nova, doFornecedor);
        QTabWidget* paginas = PaginasDoBanco(341);
        // The visibility is set in both directions on each choice, so a credit page hidden by one
        // form comes back when another form allows it.
        paginas->setTabVisible(paginas->indexOf(ui_->TabCreditoCCItau), efeitos.abaCreditoVisivel);
        if (efeitos.mostraPaginaPix)
            MostraPagina(341, QStringLiteral("tbPIX"));
        break;
    }
    case 356:
        EscolheFormaLancamentoReal(posicao, linha, nova);
        break;
    case 399: {
        // Handled like the older layout of 237: the rule names the sub-page, an empty name keeps
        // the present one, and ConfiguraModalidade is not run.
        const PaginaFormaLancamento pagina = EscolheFormaLancamentoHsbc(posicao, linha, nova);
        if (!pagina.pagina.isEmpty())
            MostraPaginaAntiga(399, pagina);
        return;
    }
    case 409:
        EscolheFormaLancamentoUnibanco(posicao, linha, nova);
        break;
    case 745:
        EscolheFormaLancamentoCitibank(posicao, linha, nova);
        break;
    // The code must already be in the row, since it is the key of the search. If the list is
    // closed or does not contain the code, the description in the row is left alone.
    default:
        // The database lists: the description the list shows goes with the code.
        if (Editando() && Q_ModalidadePagFor.Active() &&
            Q_ModalidadePagFor.Locate(QStringLiteral("MODALIDADE_PAGAMENTO"),
                                      Linha().FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->AsString(), {}))
            linha.Escreve(QStringLiteral("DESCRICAO_MODALIDADE"),
                          Q_ModalidadePagFor.FieldByName(QStringLiteral("DESCRICAO_MODALIDADE"))->AsString());
        break;
    }
    ConfiguraModalidade();
}

// The namespace has to be written out in the call below: inside the class the plain name finds
// this member, which hides the free function. The bank is handed over because FormShow calls this
// whatever bank the row has.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetaModalidadeBB()
{
    LinhaDoDataSet linha(Linha());
    korva::titulo_pagar::SetaModalidadeBB(ui_->dbFormaLancamento->currentIndex(), linha, LinhaNova(), BancoPagador());
}

// --- tabs -----------------------------------------------------------------------------

QString TF_Titulo_Pagar_Detalhe_Modalidade::TabDoBanco(int banco) const
{
    // Has to come before the loop, which would stop at the first entry for 237 and return
    // "TabBradesco" for both layouts. A bank that is not in the table gives an empty name.
    if (banco == 237)
        return BradescoCnab240() ? QStringLiteral("TabBradescoCNAB240") : QStringLiteral("TabBradesco");
    for (const TabBanco& tab : kTabs)
        if (tab.banco == banco)
            return QLatin1String(tab.aba);
    return {};
}

// The sub-page control of the bank's current tab; nullptr for a bank without a tab. For 237 the
// answer changes with the layout.
QTabWidget* TF_Titulo_Pagar_Detalhe_Modalidade::PaginasDoBanco(int banco) const
{
    const TabBanco* tab = TabPorNome(TabDoBanco(banco));
    return tab ? findChild<QTabWidget*>(QLatin1String(tab->paginas)) : nullptr;
}

// The boleto entry of the bank's current tab, or nullptr for a bank without one.
// SaidaEntradaCodigoBarra compares against it to learn which kind of entry was left.
QLineEdit* TF_Titulo_Pagar_Detalhe_Modalidade::EditCodigoBarra(int banco) const
{
    const TabBanco* tab = TabPorNome(TabDoBanco(banco));
    return tab ? findChild<QLineEdit*>(QLatin1String(tab->codigoBarra)) : nullptr;
}

// There are two ways to get nullptr: the bank has no tab, or its tab has no bill entry, as with
// banks 1 and 341.
QLineEdit* TF_Titulo_Pagar_Detalhe_Modalidade::EditCodigoBarraConta(int banco) const
{
    const TabBanco* tab = TabPorNome(TabDoBanco(banco));
    return tab && tab->codigoBarraConta ? findChild<QLineEdit*>(QLatin1String(tab->codigoBarraConta)) : nullptr;
}

// Brings one sub-page of the bank to the front. With pages A, B and C and B requested, somenteEla
// leaves just B visible; without it B is revealed and A and C keep their present visibility. An
// empty titulo keeps the tab's text, and an unknown page name selects nothing.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPagina(int banco, const QString& pagina, const QString& titulo,
                                                      bool somenteEla)
{
    QTabWidget* paginas = PaginasDoBanco(banco);
    if (!paginas)
        return;
    paginas->setVisible(true);
    for (int i = 0; i < paginas->count(); ++i) {
        const bool esta = paginas->widget(i)->objectName() == pagina;
        if (esta || somenteEla)
            paginas->setTabVisible(i, esta);
        if (esta) {
            paginas->setCurrentIndex(i);
            if (!titulo.isEmpty())
                paginas->setTabText(i, titulo);
        }
    }
}

// The old Bradesco and HSBC tabs show the sub-page of the row's code; the
// row itself is left as it is.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaDaModalidade()
{
    // Applies to the two tabs whose sub-page depends on the launch form, bank 399 and 237 in its
    // older layout; other banks leave here.
    const int banco = BancoPagador();
    if (banco != 399 && !(banco == 237 && !BradescoCnab240()))
        return;
    const QList<FormaLancamento>& formas =
        banco == 399 ? FormasLancamentoHsbc() : FormasLancamentoBradescoPagFor();
    // Turns the stored code back into the position the user would have picked, for example 2 when
    // it is the third form of the list. An empty code is not compared, so it cannot match a form
    // without a code, and a code that is not in the list leaves the pages as they are.
    const QString codigo = Linha().FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->AsString();
    int posicao = -1;
    for (int i = 0; i < formas.size(); ++i)
        if (!codigo.isEmpty() && formas[i].codigo == codigo)
            posicao = i;
    if (posicao < 0)
        return;
    // The choice functions both fill a row and name a page, and here only the page is wanted.
    // Their writes go to this scratch row; passing the real one would reset columns each time the
    // window is shown.
    LinhaDescartavel rascunho(Linha());
    const PaginaFormaLancamento pagina = banco == 399 ? EscolheFormaLancamentoHsbc(posicao, rascunho, LinhaNova())
                                                      : EscolheFormaLancamentoBradescoPagFor(posicao, rascunho, LinhaNova());
    MostraPaginaAntiga(banco, pagina);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco()
{
    // Shows the tab of the paying bank and hides the others. A bank without a tab gives an empty
    // name, and then no named tab matches. Callers must have leiaute_pagfor up to date, since it
    // decides the tab of bank 237.
    V_ModalidadePagamento.clear();
    const QString aba = TabDoBanco(BancoPagador());
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, PageControl1->widget(i)->objectName() == aba);
    // A second pass, because hiding the current tab makes Qt select another one. The selection is
    // made once the visibility of the tabs is settled.
    for (int i = 0; i < PageControl1->count(); ++i)
        if (PageControl1->widget(i)->objectName() == aba)
            PageControl1->setCurrentIndex(i);
    // The other banks got their items once, when the window was built; these lists depend on the
    // query and are read again here.
    if (BancoDeLista(BancoPagador()))
        CarregaListasModalidade();
    ConfiguraModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CarregaListasModalidade()
{
    // Closed before the parameter changes so that Open runs the query again for the present bank.
    Q_ModalidadePagFor.Close();
    Q_ModalidadePagFor.ParamByName(QStringLiteral("codigo_banco"))->SetAsInteger(BancoPagador());
    Q_ModalidadePagFor.Open();
    QStringList textos;
    QStringList codigos;
    // The two lists are parallel: item i of textos is shown and item i of codigos is stored. A
    // record left out of just one of them would save a wrong code for the items after it. The loop
    // leaves the query at its end, so later readers have to Locate first.
    for (Q_ModalidadePagFor.First(); !Q_ModalidadePagFor.Eof(); Q_ModalidadePagFor.Next()) {
        textos << Q_ModalidadePagFor.FieldByName(QStringLiteral("DESCRICAO_MODALIDADE"))->AsString();
        codigos << Q_ModalidadePagFor.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->AsString();
    }
    for (const auto& [nome, banco] : kSeletores)
        if (banco == BancoPagador()) {
            auto* combo = findChild<DBComboBox*>(QLatin1String(nome));
            combo->SetItems(textos);
            combo->SetValues(codigos);
        }
    CarregaListasPagamento();
}

// --- bar-code entries ------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaEntradasCodigoBarra()
{
    // Enter cuts a boleto into the row, while leaving an entry runs the checks of
    // SaidaEntradaCodigoBarra. Bill entries take part in the second alone.
    for (const TabBanco& tab : kTabs) {
        auto* boleto = findChild<QLineEdit*>(QLatin1String(tab.codigoBarra));
        // QLineEdit applies the limit to setText as well, so a longer text coming from the reader
        // is cut to 47 characters.
        boleto->setMaxLength(47);
        platform::ui::On(boleto, &QLineEdit::returnPressed, [this, boleto] {
            // For bank 745 surrounding blanks do not count, so an entry holding just blanks is
            // treated as empty. An empty text and a lone "!" are ignored for every bank.
            const QString texto = BancoPagador() == 745 ? boleto->text().trimmed() : boleto->text();
            if (!texto.isEmpty() && texto != u"!")
                SetarCodBarraBoleto();
        });
        // Tabs without a bill entry give nullptr here, which the loop below skips.
        QLineEdit* conta = tab.codigoBarraConta ? findChild<QLineEdit*>(QLatin1String(tab.codigoBarraConta)) : nullptr;
        for (QLineEdit* edit : {boleto, conta})
            if (edit)
                platform::ui::OnEvent(edit, QEvent::FocusOut, [this, edit](QEvent& evento) {
                    SaidaEntradaCodigoBarra(edit, static_cast<QFocusEvent&>(evento));
                    return false;
                });
    }
}

LeiauteBoleto TF_Titulo_Pagar_Detalhe_Modalidade::LeiauteDoBanco(int banco) const
{
    // Item 1 of the layout selector is the typeable line. Item 0, no selection and a bank without
    // a tab are read as the bar code.
    const TabBanco* tab = TabPorNome(TabDoBanco(banco));
    return tab && findChild<QComboBox*>(QLatin1String(tab->leiaute))->currentIndex() == 1 ? LeiauteBoleto::LinhaDigitavel
                                                                                           : LeiauteBoleto::CodigoBarra;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto()
{
    // Cuts the text of the bank's entry into row columns, following the layout rows for the row's
    // ID_TIPO_CODBAR. The text is either cut and written as a whole or refused before the first
    // column is touched.
    const int banco = BancoPagador();
    QLineEdit* edit = EditCodigoBarra(banco);
    if (!edit || edit->text().isEmpty() || edit->text() == u"!" || !Editando())
        return;
    const LeiauteBoleto leiaute = LeiauteDoBanco(banco);
    const QList<CampoLeiauteBoleto> campos =
        CamposLeiauteBoleto(int(Linha().FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->AsInteger()), leiaute);
    // Tells the cutter which target columns hold numbers, judged by the type the dataset gives
    // them, so that their pieces come back as decimals and the rest as text. Columns the row does
    // not have are left out.
    QSet<QString> numericas;
    for (const CampoLeiauteBoleto& campo : campos)
        if (platform::db::Field* f = Linha().FindField(campo.nomeCampo);
            f && (f->DataType() == platform::db::FieldType::Float || f->DataType() == platform::db::FieldType::BCD))
            numericas.insert(campo.nomeCampo);
    const CorteBoleto corte = CortaCodigoBarra(edit->text(), leiaute, campos, numericas);
    // Nothing has been written yet, so the grid is reloaded with the values the row still holds.
    if (corte.recusa) {
        MostraRecusa(*corte.recusa);
        CarregaCamposCodigoBarra();
        return;
    }
    for (const ValorCortado& valor : corte.valores) {
        platform::db::Field* campo = Linha().FindField(valor.nomeCampo);
        if (!campo)
            continue;
        // An empty piece clears the column; skipping it instead would leave the value of the
        // boleto read before. Pieces for columns that are not in the row are passed over.
        if (valor.numero)
            campo->SetAsDecimal(*valor.numero);
        else if (valor.texto.isEmpty())
            campo->Clear();
        else
            campo->SetAsString(valor.texto);
    }
    // The grid is a copy of the columns just written, and SetaValorCampoBoleto later writes that
    // copy back to the row. Without the reload it would restore the old values.
    CarregaCamposCodigoBarra();
}

namespace {
// Columns of the field grid. The last is hidden and carries the dataset column that
// GravaLinhaDaGrade writes to. The order has to agree with the three header labels set in
// CriaGradesBoleto.
enum ColunaGrade { kDescricaoCampo, kValorCampo, kNomeCampo };

// The group of each bank tab's field grid.
const char* GrupoDaGrade(const char* aba)
{
    // Keyed by tab name and not by bank, since 237 has two tabs with different groups.
    static const std::pair<const char*, const char*> grupos[] = {
        {"TabBrasil", "DBCtrlGrid3"},    {"TabSantander", "DBCtrlGrid6"},     {"tabBanrisul", "DBCtrlGrid10"},
        {"TabBradesco", "DBCtrlGrid1"},  {"TabBradescoCNAB240", "DBCtrlGrid7"}, {"TabItau", "DBCtrlGrid5"},
        {"TabReal", "DBCtrlGrid4"},      {"TabHSBC", "DBCtrlGrid2"},          {"TabUnibanco", "dbCtrlGrdUnb"},
        {"tabSafra", "grdSafraCodigoBarras"}, {"tabSofisa", "DBCtrlGrid9"},   {"TabCitibank", "dbCtrlGrdCtb"},
        {"TbSSicoob", "DBCtrlGrid8"},
    };
    for (const auto& grupo : grupos)
        if (qstrcmp(grupo.first, aba) == 0)
            return grupo.second;
    // Reached when a tab is added to kTabs but not to the table above. CriaGradesBoleto runs in
    // the constructor, so the omission shows up as soon as the window is built.
    throw std::logic_error("bank tab without a field grid group");
}
}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::CriaGradesBoleto()
{
    // Adds an editable grid of boleto fields below the entry of each tab and connects it to the
    // row in both directions: edits go through GravaLinhaDaGrade, reloads through
    // CarregaCamposCodigoBarra.
    for (const TabBanco& tab : kTabs) {
        auto* boleto = findChild<QLineEdit*>(QLatin1String(tab.codigoBarra));
        // The grid is added as a row of a form layout. A tab whose entry sits in another kind of
        // layout gets no grid; GradeDoBanco then returns nullptr, which its callers test.
        auto* forma = boleto ? qobject_cast<QFormLayout*>(boleto->parentWidget()->layout()) : nullptr;
        if (!forma)
            continue;
        // The grid sits in its own group below the entry.
        auto* grupo = new QGroupBox(QStringLiteral("Campos do Boleto"), boleto->parentWidget());
        grupo->setObjectName(QLatin1String(GrupoDaGrade(tab.aba)));
        auto* grade = new QTableWidget(0, 3, grupo);
        // GradeDoBanco finds the grid by this prefix plus the tab name, and FormShow empties the
        // grids that carry the prefix.
        grade->setObjectName(QStringLiteral("Grade_") + QLatin1String(tab.aba));
        grade->setHorizontalHeaderLabels({QStringLiteral("Campo"), QStringLiteral("Valor"), QString()});
        grade->setColumnHidden(kNomeCampo, true);
        grade->verticalHeader()->hide();
        grade->horizontalHeader()->setStretchLastSection(true);
        (new QVBoxLayout(grupo))->addWidget(grade);
        forma->addRow(grupo);
        // itemChanged is also emitted when code fills the grid. The carregandoGrade_ test keeps a
        // reload from being written back to the row as if it had been typed.
        platform::ui::On(grade, &QTableWidget::itemChanged, [this, grade](QTableWidgetItem* item) {
            if (!carregandoGrade_ && item->column() == kValorCampo && Editando())
                GravaLinhaDaGrade(*grade, item->row());
        });
        // Scrolling the grid writes back the row left and the row reached.
        platform::ui::On(grade, &QTableWidget::currentCellChanged, [this, grade](int linha, int, int anterior, int) {
            if (carregandoGrade_ || !Editando())
                return;
            // Qt reports -1 when there was no cell before, and the row left may lie beyond the end
            // once the grid has shrunk; both are skipped. Going from row 2 to row 5 writes rows 2
            // and 5.
            for (int l : {anterior, linha})
                if (l >= 0 && l < grade->rowCount())
                    GravaLinhaDaGrade(*grade, l);
        });
        // The columns shown depend on the layout, so the grid is rebuilt when the user, or
        // FormShow, changes the selection.
        platform::ui::On(findChild<QComboBox*>(QLatin1String(tab.leiaute)), &QComboBox::currentIndexChanged,
                [this] { CarregaCamposCodigoBarra(); });
    }
}

// Returns nullptr for a bank without a tab and for a tab that was given no grid.
QTableWidget* TF_Titulo_Pagar_Detalhe_Modalidade::GradeDoBanco(int banco) const
{
    const QString aba = TabDoBanco(banco);
    return aba.isEmpty() ? nullptr : findChild<QTableWidget*>(QStringLiteral("Grade_") + aba);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CarregaCamposCodigoBarra()
{
    // Rebuilds the grid from the row's present values. A row without a bar-code type has no layout
    // to show, so the method leaves and the grid keeps what it had.
    QTableWidget* grade = GradeDoBanco(BancoPagador());
    platform::db::Field* tipo = Linha().FindField(QStringLiteral("ID_TIPO_CODBAR"));
    if (!grade || !tipo || tipo->IsNull() || tipo->AsString().trimmed().isEmpty())
        return;
    const QList<CampoGradeBoleto> campos =
        CamposGradeBoleto(int(tipo->AsInteger()), LeiauteDoBanco(BancoPagador()));
    // Numeric columns go in as decimals and others as text, so that MontaGradeBoleto can format
    // them differently. A null or absent column gives a value with neither part filled.
    const QList<LinhaGradeBoleto> linhas = MontaGradeBoleto(campos, [this](const QString& coluna) {
        ValorDaColuna valor;
        platform::db::Field* campo = Linha().FindField(coluna);
        if (!campo || campo->IsNull())
            return valor;
        if (campo->DataType() == platform::db::FieldType::Float || campo->DataType() == platform::db::FieldType::BCD)
            valor.numero = campo->AsDecimal();
        else
            valor.texto = campo->AsString();
        return valor;
    });
    // Stays set until the method ends, also through an exception. Without it, filling the value
    // cells would fire itemChanged and write to the row in the middle of the reload.
    const QScopedValueRollback<bool> carregando(carregandoGrade_, true);
    // Going through zero drops the old items and the current cell, so nothing of a previous layout
    // remains.
    grade->setRowCount(0);
    grade->setRowCount(int(linhas.size()));
    for (int l = 0; l < linhas.size(); ++l) {
        auto* descricao = new QTableWidgetItem(linhas[l].descricaoCampo);
        // The description is a label, so editing is switched off for it. The value beside it keeps
        // the default flags and can be typed.
        descricao->setFlags(descricao->flags() & ~Qt::ItemIsEditable);
        grade->setItem(l, kDescricaoCampo, descricao);
        grade->setItem(l, kValorCampo, new QTableWidgetItem(linhas[l].valorCampo));
        grade->setItem(l, kNomeCampo, new QTableWidgetItem(linhas[l].nomeCampo));
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::GravaLinhaDaGrade(const QTableWidget& grade, int linha)
{
    // Copies one value cell into the column named in the hidden cell. It does not test the row's
    // state; its callers check Editando first. A line with a missing cell, without a column name
    // or naming a column the row lacks is skipped.
    const QTableWidgetItem* nome = grade.item(linha, kNomeCampo);
    const QTableWidgetItem* valor = grade.item(linha, kValorCampo);
    if (!nome || !valor || nome->text().isEmpty())
        return;
    platform::db::Field* campo = Linha().FindField(nome->text());
    if (!campo)
        return;
    // The grid shows an empty column as a blank; a blank is no number.
    if (valor->text().trimmed().isEmpty())
        campo->Clear();
    else
        campo->SetAsString(valor->text());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos)
{
    QTableWidget* grade = GradeDoBanco(BancoPagador());
    if (!Editando() || !grade || grade->rowCount() == 0)
        return;
    if (!todosCampos) {
        if (grade->currentRow() >= 0)
            GravaLinhaDaGrade(*grade, grade->currentRow());
        return;
    }
    for (int l = 0; l < grade->rowCount(); ++l)
        GravaLinhaDaGrade(*grade, l);
    // The lines are already written. The flag keeps the change of cell below from writing the line
    // left and the line reached a second time.
    const QScopedValueRollback<bool> carregando(carregandoGrade_, true);
    grade->setCurrentCell(grade->rowCount() - 1, kValorCampo);
}

QWidget* TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorDoBoleto(int banco) const
{
    // These tabs take the payee bank first: its layout cuts the text.
    const std::pair<int, const char*> edits[] = {{41, "edtBanrisulBancoFornecedorTT"},
                                                 {422, "edtSafraBancoFornecedorTT"},
                                                 {637, "edtSofisaBancoFornecedorTT"},
                                                 {756, "DBEdtCodBancoFornSicoob"}};
    // nullptr means that the bank can take the boleto without a payee bank; SaidaCodigoBarraBoleto
    // then skips that question.
    for (const auto& [b, nome] : edits)
        if (b == banco)
            return findChild<QWidget*>(QLatin1String(nome));
    return nullptr;
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::SaidaCodigoBarraBoleto(QLineEdit* edit)
{
    // Runs when the user leaves a boleto entry; false asks the caller to bring the focus back. The
    // payee bank is asked for first, then the text is checked, and just an accepted text is cut
    // and stored.
    const int banco = BancoPagador();
    const QString texto = edit->text();
    if (QWidget* payee = BancoFornecedorDoBoleto(banco)) {
        // If the control is not a line edit the cast gives nullptr and the question about the
        // payee bank is skipped.
        auto* payeeEdit = qobject_cast<QLineEdit*>(payee);
        if (payeeEdit && payeeEdit->text().trimmed().isEmpty() && !texto.trimmed().isEmpty()) {
            platform::ui::MessageBox(kInformeBancoFornecedor, QStringLiteral(".:: Advertência ::."),
                                     platform::ui::MB_ICONWARNING);
            // Tells SaidaEntradaCodigoBarra not to pull the focus back to the bar code, which
            // would compete with the focus given to the payee bank below.
            pediuBancoFornecedor_ = true;
            // Queued because this runs inside the FocusOut event: a focus set now would be
            // overtaken by the change still under way. With payee as the context, the call is
            // dropped if the control is destroyed first.
            QMetaObject::invokeMethod(payee, [payee] { payee->setFocus(); }, Qt::QueuedConnection);
            return false;
        }
    }
    const QString modalidade = Linha().FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->AsString();
    const LeiauteBoleto leiaute = LeiauteDoBanco(banco);
    if (const TalvezRecusa recusa = VerificaSaidaBoleto(banco, BradescoCnab240(), modalidade, texto, leiaute)) {
        MostraRecusa(*recusa);
        return false;
    }
    // For bank 33 the column receives the bar code, so a typeable line is converted before it is
    // stored. An empty text, a mode that takes no boleto and a row that is not being edited leave
    // it as it was.
    if (banco == 33 && !texto.isEmpty() && ModalidadeValidaBoleto(banco, false, modalidade) && Editando())
        Linha().FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"))
            ->SetAsString(leiaute == LeiauteBoleto::LinhaDigitavel ? ConverteLinhaDigitavelCodigoBarra(texto) : texto);
    // On leaving the entry only a typeable line is cut. A text in the bar-code layout is cut when
    // Enter is pressed.
    if (leiaute == LeiauteBoleto::LinhaDigitavel && !texto.isEmpty() && texto != u"!")
        SetarCodBarraBoleto();
    // Comes after the cut, so that a complete boleto has the last word on CODIGO_BARRA_BOLETO over
    // a piece the layout rows may have put there.
    GuardaBoletoDigitado();
    return true;
}

// A complete and correct boleto typed in the paying bank's entry is the
// row's bar code (and typeable line), whatever layout rows cut from it.
void TF_Titulo_Pagar_Detalhe_Modalidade::GuardaBoletoDigitado()
{
    // Also called just before a post, when the entry may still have the focus. An incomplete or
    // incorrect text gives no result, and the row then keeps the boleto it had.
    const int banco = BancoPagador();
    QLineEdit* edit = EditCodigoBarra(banco);
    if (!edit || !Editando())
        return;
    const QString texto = banco == 745 ? edit->text().trimmed() : edit->text();
    const std::optional<BoletoDigitado> boleto = BoletoCompleto(texto, LeiauteDoBanco(banco));
    if (!boleto)
        return;
    Linha().FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"))->SetAsString(boleto->codigoBarra);
    // Without a typeable line in the result the column is left alone and not cleared.
    if (!boleto->linhaDigitavel.isEmpty())
        Linha().FieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO"))->SetAsString(boleto->linhaDigitavel);
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::SaidaCodigoBarraConta(QLineEdit* edit)
{
    // Checks a bill's bar code and spreads its data over the row. True lets the focus go, which
    // includes an empty entry and a row that is not being edited; false follows a refusal already
    // shown.
    const QString texto = edit->text();
    if (texto.isEmpty() || !Editando())
        return true;
    TCodBarFEBRABAN conta;
    // The title's issue date goes into the check along with the code, and the decoded parts come
    // back in conta.
    const QDate emissao = Titulo().FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime().date();
    if (const TalvezRecusa recusa = ValidaCodigoBarra(texto, emissao, conta)) {
        MostraRecusa(*recusa);
        return false;
    }
    Query& q = Linha();
    q.FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"))->SetAsString(conta.codigoBarra);
    // A code may carry no usable due date. The date in the row is kept then, and
    // TravaVencimentoConta is told so at the end.
    if (conta.DataVencimento.isValid())
        q.FieldByName(QStringLiteral("DATA_VENCIMENTO_BOLETO"))->SetAsDateTime(QDateTime(conta.DataVencimento, QTime()));
    const QString blocos[] = {conta.linhaDigitavelBloco1, conta.linhaDigitavelBloco2, conta.linhaDigitavelBloco3,
                              conta.linhaDigitavelBloco4};
    // The counter starts at 0 and the column names at 1: blocos[0] goes to LINHA_DIGITAVEL_BLOCO1
    // and blocos[3] to LINHA_DIGITAVEL_BLOCO4.
    for (int i = 0; i < 4; ++i)
        q.FieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i + 1))->SetAsString(blocos[i]);
    q.FieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO"))->SetAsString(conta.LinhaDigitavel());
    // The amount in the code replaces whatever was typed in the row. Bank 33 holds the document
    // amount in a column of its own, which has to receive the same figure.
    q.FieldByName(QStringLiteral("VALOR"))->SetAsDecimal(conta.Valor);
    if (BancoPagador() == 33)
        q.FieldByName(QStringLiteral("VALOR_DOCUMENTO"))->SetAsDecimal(conta.Valor);
    TravaVencimentoConta(BancoPagador(), conta.DataVencimento.isValid());
    return true;
}

// --- showing --------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow()
{
    // Prepares the window for the row now current. The order matters: locks of the previous title
    // are lifted, the layout and tab are chosen, entries are emptied, a new row gets its account,
    // and the locks for this title come last.
    MainTable = &Linha();
    TF_DetailGrid2::FormShow();
    B_Novo->setEnabled(!ModoDevolucao());
    // A closed invoice's title shown before left them off.
    for (QWidget* controle : std::initializer_list<QWidget*>{PageControl1, DBEdit2, ui_->btnPesquisaBanco,
                                                              ui_->btnCadastraBanco, B_Grava, B_Leitor})
        controle->setEnabled(true);
    // Has to be read before MostraTabBanco, because TabDoBanco uses it to choose between the two
    // tabs of bank 237.
    if (Linha().State() == DataSetState::Edit)
        leiaute_pagfor = Linha().FieldByName(QStringLiteral("LEIAUTE_PAGFOR"))->AsString();
    // Itaú's payer shows only for its boleto codes, which the configuration decides.
    findChild<QWidget*>(QStringLiteral("pnlPagadorItau"))->hide();
    // Keeps the recorded mark in step with the hide above.
    marcados_[QStringLiteral("pnlPagadorItau")] = false;
    MostraTabBanco();
    // The older Bradesco credit page names the payee bank the configuration
    // may have just given the row (a registered payee's); PIX rows carry none.
    const QString modalidade = Linha().FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->AsString();
    if (modalidade != u"45" && modalidade != u"47" &&
        !Linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->AsString().trimmed().isEmpty())
        SaidaBancoFornecedorCredito(QStringLiteral("TabSheet_cc"));
    for (const TabBanco& tab : kTabs) {
        if (BancoDeLista(tab.banco))
            continue;
        findChild<QLineEdit*>(QLatin1String(tab.codigoBarra))->clear();
        findChild<QComboBox*>(QLatin1String(tab.leiaute))->setCurrentIndex(0);
    }
    ui_->RdGTipoLayoutSicoob->setCurrentIndex(0);
    for (const char* grupo : {"rgTipoLayoutBradescoCtaTriComCodigoBarra", "rgTipoLayoutSantanderCtaTriComCodigoBarra",
                              "RdGTipoLayoutTributosSicoob"})
        findChild<QComboBox*>(QLatin1String(grupo))->setCurrentIndex(0);
    // Emptied after the layout selectors go back to item 0: a change of index runs
    // CarregaCamposCodigoBarra, which could fill a grid again.
    for (QTableWidget* grade : findChildren<QTableWidget*>())
        if (grade->objectName().startsWith(u"Grade_"))
            grade->setRowCount(0);
    // The last title's payee may have locked them; the configuration decides again.
    for (QWidget* botao : BotoesBancoDoCredito())
        botao->setEnabled(true);
    MostraPaginaDaModalidade();
    // SetaModalidadeBB can change the row, so the configuration is applied once more after it,
    // although MostraTabBanco has already run it.
    SetaModalidadeBB();
    ConfiguraModalidade();
    // Only a row being inserted takes the supplier's account. A stored row keeps its own, even
    // where columns are blank.
    if (LinhaNova())
        PreencheContaDoFornecedor();
    // Has to follow the fill above: for a row paid by PIX key, the account copied from the
    // supplier would otherwise stay in it.
    LimpaContaDePix();
    const QString favorecido = Titulo().FindField(QStringLiteral("CODIGO_FAVORECIDO"))
                                   ? Titulo().FieldByName(QStringLiteral("CODIGO_FAVORECIDO"))->AsString()
                                   : QString();
    // Empty or non-numeric text converts to 0 and counts as no registered payee; "152" gives true.
    // The result locks the account edits and the bank lookups below and switches off updating the
    // supplier's record.
    const bool favorecidoCadastrado = favorecido.toDouble() > 0;
    B_AtualizaCadForn->setEnabled(!favorecidoCadastrado);
    // A registered payee brings its own account: it is not typed here.
    static const QStringList kContaFavorecido{
        QStringLiteral("CODIGO_BANCO_FORNECEDOR"),   QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"),
        QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), QStringLiteral("CONTA_CORRENTE_FORNECEDOR"),
        QStringLiteral("DIGITO_CONTA_FORNECEDOR"),   QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"),
        QStringLiteral("CNPJ_CPF_FAVORECIDO"),       QStringLiteral("TIPO_PESSOA_FAVORECIDO")};
    // Matched by bound column and not by control name, so the account edits of all bank tabs are
    // covered. SetReadOnly is called with either value, which also releases edits locked for an
    // earlier title.
    for (DBEdit* edit : findChildren<DBEdit*>())
        if (kContaFavorecido.contains(edit->DataField(), Qt::CaseInsensitive))
            edit->SetReadOnly(favorecidoCadastrado);
    // Nor looked up: a lookup would overwrite the registered payee's bank.
    if (favorecidoCadastrado)
        for (QWidget* botao : BotoesBancoDoCredito())
            botao->setEnabled(false);
    ConfiguraLeitor();
    // Near the end on purpose: it switches off controls that the lines above have enabled, and an
    // earlier call would be undone by them.
    ColocaEmLeitura(detalhe_.v_nota_entrada_fechado);
    // Taken once the fills and clears above are done, so it holds the payee bank as the user first
    // sees it.
    NovoCodBanco = Linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->AsLargeInt();
}

QList<QWidget*> TF_Titulo_Pagar_Detalhe_Modalidade::BotoesBancoDoCredito() const
{
    // Lookup buttons for the payee bank on the credit pages. FormShow enables them all and then
    // disables them for a registered payee. A name that is not in the window is skipped.
    QList<QWidget*> botoes;
    for (const char* nome : {"SpeedButton2", "SpeedButton8", "psqBancoBB1", "psqBancoReal1", "psqBancoUnb1",
                             "psqBancoCtb1", "psqBancoItau1", "psqBancoSantander1", "psqBancoBradesco",
                             "SpeedButton29"})
        if (QWidget* botao = findChild<QWidget*>(QLatin1String(nome)))
            botoes << botao;
    return botoes;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PreencheContaDoFornecedor()
{
    // Pairs of row column and supplier column; most names differ between the two tables, so
    // neither can be derived from the other.
    const std::pair<const char*, const char*> colunas[] = {
        {"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO"},
        {"CONTA_CORRENTE_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR"},
        {"DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_CORRENTE"},
        {"CODIGO_AGENCIA_FORNECEDOR", "CODIGO_AGENCIA"},
        {"DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA"},
    };
    LinhaDoDataSet linha(Linha());
    for (const auto& [daLinha, doFornecedor] : colunas) {
        // Just the blanks are filled. With a bank already in the row and no account, the bank
        // stays and the account comes from the supplier.
        if (!linha.Texto(QLatin1String(daLinha)).isEmpty())
            continue;
        // A column that cannot be read is left as it is; the next is tried.
        try {
            linha.Escreve(QLatin1String(daLinha), ColunaDoFornecedor(QLatin1String(doFornecedor)));
        } catch (const std::exception&) {
        }
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaContaDePix()
{
    // Removes from a PIX row what belongs to another way of paying. Mode 45 pays by key, so the
    // payee's bank data and the QR code go; mode 47 pays by QR code, so the bank data, key type
    // and key go. Other modes are left as they are.
    const QString modalidade = Linha().FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->AsString();
    const bool chave = modalidade == u"45";
    // For the QR code the clean-up is limited to a row in edit state; a row being inserted is not
    // touched.
    const bool qrcode = modalidade == u"47" && Linha().State() == DataSetState::Edit;
    if (!chave && !qrcode)
        return;
    LinhaDoDataSet linha(Linha());
    LimpaBancoFavorecido(linha);
    if (chave) {
        linha.Limpa(QStringLiteral("PIX_QRCODE"));
    } else {
        linha.Limpa(QStringLiteral("TIPO_CHAVE"));
        linha.Limpa(QStringLiteral("CHAVE_PIX"));
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ColocaEmLeitura(bool somenteLeitura)
{
    // Works in one direction: false changes nothing and does not enable anything. FormShow has
    // already set the controls, and enabling them here would undo its choice for B_AtualizaCadForn
    // or B_Novo.
    if (!somenteLeitura)
        return;
    PageControl1->setEnabled(false);
    for (QWidget* controle : std::initializer_list<QWidget*>{DBEdit2, ui_->btnPesquisaBanco, ui_->btnCadastraBanco,
                                                              B_Novo, B_Grava, B_AtualizaCadForn, B_Leitor})
        controle->setEnabled(false);
}

// --- save -----------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfereChavePix()
{
    // Checks the key as it stands in the memo, which may not have reached the row yet. The
    // variable is a local copy, so a change SaidaChavePix makes to it is not stored here. On a
    // refusal Abort throws, which ends the save that called this.
    QString chave = ui_->DBM_chave_pix->toPlainText();
    if (const TalvezRecusa recusa = SaidaChavePix(
            TipoChavePixDoCodigo(Linha().FieldByName(QStringLiteral("TIPO_CHAVE"))->AsString()), chave)) {
        MostraRecusa(*recusa);
        platform::Abort();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick()
{
    // Done before the two ways of saving part, so a bad key stops both of them.
    if (Linha().FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->AsString() == u"45")
        ConfereChavePix();
    if (!ModoDevolucao()) {
        TF_DetailGrid2::B_GravaClick();
        return;
    }
    // Goods-return mode: the row is stored at once, outside a transaction.
    ConfereChavePix();
    try {
        // The three calls belong together and in this order. Cached updates are on, so Post
        // changes the local record after running the BeforePost checks, ApplyUpdates sends it to
        // the database, and CommitUpdates drops the pending change.
        Linha().Post();
        Linha().ApplyUpdates();
        Linha().CommitUpdates();
    } catch (const platform::EAbort&) {
        // Passed on without a dialog: the check that aborted has already shown its own message.
        throw;
    } catch (const std::exception& erro) {
        // Back to edit state, so the user can correct the row and try again. The window stays
        // open; Close is reached after a successful save alone.
        Linha().Edit();
        platform::ui::MessageDlg(QString::fromUtf8(erro.what()), platform::ui::mtError, {platform::ui::mbOK});
        return;
    }
    Close();
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::ModoDevolucao() const
{
    // The title window may not exist, in which case the mode is off.
    return F_Titulo_Pagar && F_Titulo_Pagar->utiliza_devolucao == 1;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava()
{
    // For bank 41 the PIX data is checked again before the inherited save, this time from the
    // row's columns and not from the controls. A refusal shows an information box and aborts, so
    // the base Grava is not reached.
    if (BancoPagador() == 41) {
        GravacaoPixBanrisul gravacao;
        gravacao.modalidade = Linha().FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->AsString();
        // Compensation code "009" in the row is what counts as payment through PIX here.
        gravacao.camaraPix = Linha().FieldByName(QStringLiteral("CODIGO_COMPENSACAO"))->AsString() == u"009";
        gravacao.tipoChave = TipoChavePixDoCodigo(Linha().FieldByName(QStringLiteral("TIPO_CHAVE"))->AsString());
        gravacao.chave = Linha().FieldByName(QStringLiteral("CHAVE_PIX"))->AsString();
        if (const TalvezRecusa recusa = ConfereGravacaoPixBanrisul(gravacao)) {
            platform::ui::MessageBox(recusa->mensagem, kTituloOpcaoNaoDisponivel, platform::ui::MB_ICONINFORMATION);
            platform::Abort();
        }
    }
    TF_DetailGrid2::Grava();
}

// The rules of a row hold whichever window posts it.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaRegrasDaLinha()
{
    // The handlers go on the detail window's query, so they also run for inserts, posts and opens
    // started there. They capture this window, which therefore has to exist while the query is in
    // use.
    korva::registros::pagar::PreparaAtualizacaoModalidade(Upd_Titulo_Modalidade, QStringLiteral("PRG #4044"));
    Query& q = Linha();
    q.UpdateObject = &Upd_Titulo_Modalidade;
    q.SetCachedUpdates(true);
    // Gives a new row its key, its link to the title and its starting values. The number comes
    // from a database sequence at insert time, so cancelling the row leaves a gap.
    q.AfterInsert = [this](platform::db::DataSet&) {
        Query& linha = Linha();
        Query& titulo = Titulo();
        const qint64 sequencial = titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsInteger();
        linha.FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"))
            ->SetAsString(QString::number(korva::RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_PAGAR_MODALIDADE"))));
        linha.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetAsString(QString::number(sequencial));
        linha.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->SetAsString(kModalidadeInicial);
        linha.FieldByName(QStringLiteral("DESCRICAO_MODALIDADE"))->SetAsString(kDescricaoModalidadeInicial);
        // These start as zero and not as null.
        for (const char* zero : {"VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "VALOR_OUTRAS_ENTIDADES"})
            linha.FieldByName(QLatin1String(zero))->SetAsString(QStringLiteral("0"));
        linha.FieldByName(QStringLiteral("CODIGO_INDICE"))->SetAsString(QStringLiteral("1"));
        // The proposed amount is worked out from the title's updated amount and the totals of the
        // modes the title already has.
        linha.FieldByName(QStringLiteral("VALOR"))
            ->SetAsDecimal(ValorPropostoNovaModalidade(titulo.FieldByName(QStringLiteral("VALOR_ATUALIZADO"))->AsDecimal(),
                                                       TotaisModalidadeDoTitulo(sequencial)));
        linha.FieldByName(QStringLiteral("TIPO_CONTA"))
            ->SetAsString(TipoContaNovaModalidade(ColunaDoFornecedor(QStringLiteral("TIPO_CONTA"))));
    };
    // A refusal leaves this handler through Abort, so the exception stops the post and the row
    // remains open for correction.
    q.BeforePost = [this](platform::db::DataSet&) { ConfereLinhaAntesDeGravar(); };
    // Runs each time the rows are reopened: the display formats are set again and the balance
    // shown in the detail window follows the new rows. A column that is not in the query is
    // skipped.
    q.AfterOpen = [this](platform::db::DataSet& linhas) {
        for (const char* valor :
             {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES"})
            if (platform::db::Field* campo = linhas.FindField(QLatin1String(valor)))
                campo->DisplayFormat = QStringLiteral("##,###,##0.00");
        AtualizaSaldoModalidades();
    };
}

// What the rows leave to launch decides whether another can be added; the
// payee of the title can change only while it has no rows.
void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaSaldoModalidades()
{
    Query& q = Linha();
    Query& titulo = Titulo();
    // Without a title row there is no amount to compare, and the controls of the detail window
    // keep their state.
    if (!titulo.Active() || titulo.IsEmpty())
        return;
    // Settlements without a mode have already used part of the title. With a net value of 1,000.00
    // and 200.00 settled that way, 800.00 is available; rows of 500.00 with 100.00 rejected then
    // count as 400.00 launched.
    const Decimal disponivel = detalhe_.CalculaValorLiquidoTitulo() - detalhe_.TotalBaixasSemModalidade();
    Decimal lancado;
    // The totals are columns repeated in the rows, so the current row is enough and nothing is
    // summed here. Without rows lancado keeps its initial value.
    if (!q.IsEmpty())
        lancado = q.FieldByName(QStringLiteral("VALOR_TOTAL_LANCADO"))->AsDecimal() -
                  q.FieldByName(QStringLiteral("VALOR_TOTAL_REJEITADO"))->AsDecimal();
    const SaldoModalidades saldo =
        CalculaSaldoModalidades(disponivel, lancado, !q.IsEmpty(), detalhe_.v_nota_entrada_fechado,
                                !titulo.FieldByName(QStringLiteral("DATA_BAIXA"))->IsNull());
    // The result of the lookup is used directly, so the detail window must have a button of this
    // name.
    detalhe_.findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->setEnabled(saldo.adicionaHabilitado);
    GuardaValorCarteira(saldo.valorCarteira);
    for (const char* favorecido : {"edtFavorecido", "btnFavorecido"})
        if (auto* controle = detalhe_.findChild<QWidget*>(QLatin1String(favorecido)))
            controle->setEnabled(q.IsEmpty());
}

// What the rows leave to launch is the title's portfolio value; the title is
// stored with it at once. An unchanged value writes nothing.
void TF_Titulo_Pagar_Detalhe_Modalidade::GuardaValorCarteira(const std::optional<Decimal>& valorCarteira)
{
    // Leaves early when there is no value to store, when the title's query lacks the column, or
    // when the value is the same. A null column counts as different, so even a zero is written the
    // first time.
    Query& titulo = Titulo();
    platform::db::Field* carteira = titulo.FindField(QStringLiteral("VALOR_CARTEIRA"));
    if (!valorCarteira || !carteira || (!carteira->IsNull() && carteira->AsDecimal() == *valorCarteira))
        return;
    titulo.Edit();
    carteira->SetAsDecimal(*valorCarteira);
    // Runs after the new value is in the title. If the title is no longer in edit state afterwards
    // there is nothing left to save, and the method ends.
    detalhe_.Calcula_Valor_Liquido();
    if (titulo.State() != DataSetState::Edit)
        return;
    // In goods-return mode just the title is stored and it is not reopened for editing. Otherwise
    // the detail window's own save runs, and the title goes back to edit state so the user can
    // carry on.
    if (ModoDevolucao()) {
        detalhe_.Gravar(titulo);
        return;
    }
    detalhe_.Grava();
    titulo.Edit();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfereLinhaAntesDeGravar()
{
    // The field grid goes into the row whichever window posts it, and so does
    // a boleto still in its entry (a save need not leave the entry first).
    SetaValorCampoBoleto(true);
    // After the grid on purpose: a complete boleto in the entry overrides a bar code that the grid
    // has just written.
    GuardaBoletoDigitado();
    Query& q = Linha();
    Query& titulo = Titulo();
    const auto texto = [&q](const char* coluna) { return q.FieldByName(QLatin1String(coluna))->AsString(); };
    // A null date becomes an invalid QDate, which the checks can tell from a real one.
    const auto data = [&q](const char* coluna) {
        platform::db::Field* campo = q.FieldByName(QLatin1String(coluna));
        return campo->IsNull() ? QDate() : campo->AsDateTime().date();
    };
    // Columns missing from the title's query give a default Decimal here, while the row's columns
    // are read with FieldByName and have to exist.
    const auto valorDoTitulo = [&titulo](const char* coluna) {
        platform::db::Field* campo = titulo.FindField(QLatin1String(coluna));
        return campo ? campo->AsDecimal() : Decimal();
    };
    // A plain copy of the row for the checks, which may also correct it. The record itself stays
    // as typed until they have passed, so a refusal leaves no half-made corrections.
    LinhaModalidade linha;
    linha.bancoPagador = int(q.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->AsInteger());
    linha.modalidade = texto("MODALIDADE_PAGAMENTO");
    linha.finalidadeDoc = texto("FINALIDADE_DOC");
    linha.tipoChave = texto("TIPO_CHAVE");
    linha.chavePix = texto("CHAVE_PIX");
    linha.tipoConta = texto("TIPO_CONTA");
    linha.pixQrcode = texto("PIX_QRCODE");
    linha.razaoSocialFavorecido = texto("RAZAO_SOCIAL_FAVORECIDO");
    linha.cnpjCpfFavorecido = texto("CNPJ_CPF_FAVORECIDO");
    linha.tipoPessoaFavorecido = texto("TIPO_PESSOA_FAVORECIDO");
    linha.bancoFornecedor = texto("CODIGO_BANCO_FORNECEDOR");
    linha.agenciaFornecedor = texto("CODIGO_AGENCIA_FORNECEDOR");
    linha.digitoAgenciaFornecedor = texto("DIGITO_AGENCIA_FORNECEDOR");
    linha.contaFornecedor = texto("CONTA_CORRENTE_FORNECEDOR");
    linha.digitoContaFornecedor = texto("DIGITO_CONTA_FORNECEDOR");
    linha.codigoBarraBoleto = texto("CODIGO_BARRA_BOLETO");
    linha.vencimentoBoleto = data("DATA_VENCIMENTO_BOLETO");
    linha.pagamentoBoleto = data("DATA_PAGAMENTO_BOLETO");
    linha.codigoBanco = texto("CODIGO_BANCO");
    linha.numeroReferenciaTributo = texto("NUMERO_REFERENCIA_TRIBUTO");
    linha.codigoParametroPagInss = texto("CODIGO_PARAMETRO_PAG_INSS");
    linha.descricaoParametroPagInss = texto("DESCRICAO_PARAMETRO_PAG_INSS");
    linha.idParametroPagamentoInss = texto("ID_PARAMETRO_PAGAMENTO_INSS");
    linha.valor = q.FieldByName(QStringLiteral("VALOR"))->AsDecimal();
    linha.valorDocumento = q.FieldByName(QStringLiteral("VALOR_DOCUMENTO"))->AsDecimal();

    ContextoGravacaoModalidade contexto;
    // Only the setting 1 turns the check on; an empty or non-numeric setting converts to 0 and
    // leaves it off.
    contexto.validarCnpjCpf = korva::RetornaConfig(QStringLiteral("validar_cnpj_cpf")).toInt() == 1;
    contexto.editando = q.State() == DataSetState::Edit;
    // The amount before this edit; null, as in a new row, becomes a default Decimal. When 300.00
    // is changed to 350.00, contexto carries 300.00 and linha.valor 350.00, so the checks can see
    // both beside the totals.
    contexto.valorAnterior = q.FieldByName(QStringLiteral("VALOR"))->OldValue().isNull()
                                 ? Decimal()
                                 : Decimal::Parse(q.FieldByName(QStringLiteral("VALOR"))->OldValue().toString());
    // Read again at each post, so rows stored since the window was opened are counted.
    contexto.totais = TotaisModalidadeDoTitulo(titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsInteger());
    contexto.bradescoCnab240 = BradescoCnab240();
    const TituloDaModalidade valores{valorDoTitulo("VALOR"), valorDoTitulo("VALOR_ABERTO"),
                                     valorDoTitulo("VALOR_ATUALIZADO"), valorDoTitulo("VALOR_LIQUIDO")};
    // Message, then focus, then Abort: the last one throws, so nothing placed after it would run.
    if (const TalvezRecusa recusa = ConfereModalidadeAntesDeGravar(linha, valores, contexto)) {
        MostraRecusa(*recusa);
        FocaControleDaRecusa(recusa->foco);
        platform::Abort();
    }
    // What the checks derived goes back into the row.
    LinhaDoDataSet destino(q);
    // The pointers refer to members of linha, so the table is usable just while linha exists. A
    // check that starts to derive another column needs an entry here, or its result is lost.
    const std::pair<const char*, const QString*> derivadas[] = {
        {"TIPO_CONTA", &linha.tipoConta},
        {"DIGITO_AGENCIA_FORNECEDOR", &linha.digitoAgenciaFornecedor},
        {"DIGITO_CONTA_FORNECEDOR", &linha.digitoContaFornecedor},
        {"CODIGO_BARRA_BOLETO", &linha.codigoBarraBoleto},
        {"CODIGO_BANCO", &linha.codigoBanco},
        {"NUMERO_REFERENCIA_TRIBUTO", &linha.numeroReferenciaTributo},
        {"CODIGO_PARAMETRO_PAG_INSS", &linha.codigoParametroPagInss},
        {"DESCRICAO_PARAMETRO_PAG_INSS", &linha.descricaoParametroPagInss},
        {"ID_PARAMETRO_PAGAMENTO_INSS", &linha.idParametroPagamentoInss},
    };
    // Columns whose text is unchanged are not written, so they are not touched without need.
    for (const auto& [coluna, valor] : derivadas)
        if (destino.Texto(QLatin1String(coluna)) != *valor)
            destino.Escreve(QLatin1String(coluna), *valor);
}

// The older Bradesco tab points at the amount or the launch form a refusal is
// about; elsewhere (another tab, or the window not shown) nothing takes the focus.
void TF_Titulo_Pagar_Detalhe_Modalidade::FocaControleDaRecusa(RecusaModalidade::Foco foco)
{
    // Just two kinds of refusal have a control. Hidden or disabled controls are passed over, which
    // covers a row posted from the detail window while this one is closed.
    QWidget* controle = nullptr;
    if (foco == RecusaModalidade::Foco::ValorBradesco)
        controle = ui_->edtValor_TabBradesco;
    else if (foco == RecusaModalidade::Foco::ModalidadeBradesco)
        controle = ui_->DBComboBox1;
    if (controle && controle->isVisible() && controle->isEnabled())
        controle->setFocus(Qt::OtherFocusReason);
}

// --- PIX key editors -------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaEditoresPix()
{
    // The labels and codes pair up by position: "Telefone" is stored as 01 and "Chave Aleatória"
    // as 04. Bank 41 adds a fifth pair, bank data with 05, so an insertion has to be made at the
    // same place in both lists.
    const QStringList tipos{QStringLiteral("Telefone"), QStringLiteral("E-mail"), QStringLiteral("CPF/CNPJ"),
                            QStringLiteral("Chave Aleatória")};
    const QStringList codigos{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04")};
    const std::pair<DBMemo*, DBComboBox*> editores[] = {
        {ui_->DBM_chave_pix, ui_->cxDBRG_tipo_chave_pix},
        {ui_->edt_Sofisa_chave_pix, ui_->ckb_Sofisa_tipo_chave_pix},
        {ui_->edt_Banrisul_chave_pix, ui_->ckb_Banrisul_tipo_chave_pix},
        {ui_->memoChave, ui_->cxTipoChave}};
    for (const auto& editor : editores) {
        // Copies for the lambdas, which outlive the loop.
        DBMemo* const memo = editor.first;
        DBComboBox* const tipo = editor.second;
        const bool banrisul = tipo == ui_->ckb_Banrisul_tipo_chave_pix;
        tipo->SetStyle(DBComboBox::DropDownList);
        tipo->SetItems(banrisul ? tipos + QStringList{QStringLiteral("Dados Bancários")} : tipos);
        tipo->SetValues(banrisul ? codigos + QStringList{QStringLiteral("05")} : codigos);
        // Phone and CPF/CNPJ keys take digits only.
        platform::ui::OnEvent(memo, QEvent::KeyPress, [tipo](QEvent& evento) {
            // True swallows the key. Backspace, keys without text such as the arrows, and control
            // characters pass; a printable character is tested against the key type. With a phone
            // key "a" is swallowed and "5" goes through.
            const auto& tecla = static_cast<QKeyEvent&>(evento);
            const QString texto = tecla.text();
            const TipoChavePix tipoChave = TipoChavePixDoCodigo(tipo->Field() ? tipo->Field()->AsString() : QString());
            return tecla.key() != Qt::Key_Backspace && !texto.isEmpty() && texto[0].isPrint() &&
                   !AceitaTeclaChavePix(tipoChave, texto[0]);
        });
        // The type is read from the row at each call, so the handlers follow a later change. A
        // combo not yet bound to a field gives an empty code.
        const auto tipoAtual = [tipo] { return TipoChavePixDoCodigo(tipo->Field() ? tipo->Field()->AsString() : QString()); };
        // Also covers pasted text, which the key filter does not see. setPlainText emits
        // textChanged again, so this runs a second time; it ends because completing an already
        // completed key has to give the same text.
        platform::ui::On(memo, &QPlainTextEdit::textChanged, [memo, tipoAtual] {
            const QString texto = memo->toPlainText();
            // Completed first and cut to the type's length afterwards, so characters added by the
            // completion count towards the limit.
            QString completo = CompletaChavePix(tipoAtual(), texto).left(TamanhoChavePix(tipoAtual()));
            if (completo != texto) {
                memo->setPlainText(completo);
                // setPlainText puts the cursor at the start, and the next character typed would
                // land in front of the key.
                memo->moveCursor(QTextCursor::End);
            }
        });
        // The full check is made on leaving the memo, when the key should be complete. A refusal
        // returns the focus and aborts what caused the exit.
        memo->OnExit = [this, memo, tipoAtual] {
            QString chave = memo->toPlainText();
            if (const TalvezRecusa recusa = SaidaChavePix(tipoAtual(), chave)) {
                MostraRecusa(*recusa);
                memo->setFocus();
                platform::Abort();
            }
            // SaidaChavePix may rewrite the key; the new form goes straight to the row's column.
            if (chave != memo->toPlainText() && Editando())
                Linha().FieldByName(QStringLiteral("CHAVE_PIX"))->SetAsString(chave);
        };
        // Itaú: a key of another type starts again.
        if (tipo == ui_->cxTipoChave)
            platform::ui::On(tipo, &QComboBox::activated, [this, memo] {
                // The column is cleared along with the memo so that the old key cannot stay in the
                // row under the new type.
                memo->clear();
                if (Editando())
                    Linha().FieldByName(QStringLiteral("CHAVE_PIX"))->Clear();
            });
        if (banrisul)
            platform::ui::On(tipo, &QComboBox::activated, [this, tipo, tipoAtual] {
                // Worked out again at each choice of type and applied with either value, so going
                // back to a type that needs an account frees the edits and the lookup.
                const bool bloqueada = ContaBanrisulBloqueadaPelaChave(tipoAtual(), tipo->isEnabled());
                for (const char* edit : {"edtBanco_tabBanrisulContaCorrente", "edtAgencia_tabBanrisulContaCorrente",
                                         "edtDigAgencia_tabBanrisulContaCorrente", "edtConta_tabBanrisulContaCorrente",
                                         "edtDigConta_tabBanrisulContaCorrente"})
                    findChild<DBEdit*>(QLatin1String(edit))->SetReadOnly(bloqueada);
                // Nor looked up: the key, not an account, pays.
                ui_->btnBanrisulBancoFornecedor->setEnabled(!bloqueada);
            });
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaEntradaCodigoBarra(QLineEdit* edit, QFocusEvent& saida)
{
    // Focus losses that do not count as leaving the control are ignored, and so are exits while
    // the rows are closed, when there is no bank to check against.
    if (!platform::ui::IsControlExit(saida) || !Linha().Active())
        return;
    const int banco = BancoPagador();
    // Reset for each exit; a request made by an earlier one would otherwise let a refused text
    // lose the focus.
    pediuBancoFornecedor_ = false;
    // The entry is recognised by comparing it with those of the present bank. An entry from
    // another bank's tab is accepted without checks.
    const bool aceito = edit == EditCodigoBarra(banco)        ? SaidaCodigoBarraBoleto(edit)
                        : edit == EditCodigoBarraConta(banco) ? SaidaCodigoBarraConta(edit)
                                                              : true;
    // A refused text keeps the focus, unless the payee bank was asked for first.
    if (!aceito && !pediuBancoFornecedor_)
        QMetaObject::invokeMethod(edit, [edit] { edit->setFocus(); }, Qt::QueuedConnection);
}

// --- serial reader ---------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraLeitor()
{
    // Called on each show, so a port left open by the previous one is closed first. A machine
    // without reader parameters is left quietly without a reader; a port that does not open and an
    // error while reading the parameters end in the same message.
    ComPortLeitor.Fecha();
    try {
        // Parameters are kept by company and machine name, with the name put in upper case for the
        // search.
        const std::optional<ParametroLeitor> parametro =
            LeParametroLeitor(korva::RetornaEmpresa(), korva::RetornaNomeMaquina().toUpper());
        if (!parametro)
            return;
        if (ComPortLeitor.Abre(*parametro))
            return;
    } catch (const std::exception&) {
    }
    platform::ui::MessageDlg(QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas "
                                            "configurações no cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"),
                             platform::ui::mtError, {platform::ui::mbOK});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick()
{
    // Failures are left to the LED: the window works without the reader.
    ComPortLeitor.Fecha();
    // The port is already closed at this point, so the dialog starts from the present settings
    // without the reader in use.
    TF_ConfiguraLeitor configuracao(this);
    configuracao.Prepara(ComPortLeitor.Porta());
    if (configuracao.ShowModal() == platform::ui::mrOk)
        AjustaPorta(ComPortLeitor.Porta(), configuracao.ParametroEscolhido());
    // Runs after a cancel as well, with the settings unchanged, because the port was closed before
    // the dialog opened.
    ComPortLeitor.Abre();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(const QString& texto)
{
    // Puts the text read into the entry that suits the bank and the mode. setText triggers neither
    // Enter nor an exit, so checking and cutting wait until the user presses Enter, leaves the
    // entry or saves.
    const int banco = BancoPagador();
    const QString modalidade =
        Linha().Active() ? Linha().FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->AsString() : QString();
    switch (DestinoDoCodigoLido(banco, BradescoCnab240(), modalidade)) {
    case DestinoLeitura::Boleto:
        EditCodigoBarra(banco)->setText(texto);
        break;
    case DestinoLeitura::Conta:
        // Used without a test, so DestinoDoCodigoLido may answer Conta only for a bank whose tab
        // has a bill entry.
        EditCodigoBarraConta(banco)->setText(texto);
        break;
    case DestinoLeitura::Nenhum:
        platform::ui::MessageDlg(QStringLiteral("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!"),
                                 platform::ui::mtError, {platform::ui::mbOK});
        break;
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraLedsLeitor(bool conectado)
{
    // Labels and LEDs are found by name prefix, so the ones on hidden tabs are updated too and the
    // state is right when the bank changes. A new label needs just the prefix.
    for (QLabel* rotulo : findChildren<QLabel*>())
        if (rotulo->objectName().startsWith(u"lblLeitor_"))
            rotulo->setText(conectado ? QStringLiteral("Leitor CodBar ativado") : QStringLiteral("Leitor CodBar desativado"));
    for (QLabel* led : findChildren<QLabel*>())
        if (led->objectName().startsWith(u"ledLeitor_"))
            led->setStyleSheet(conectado ? QStringLiteral("background: #00c000; min-width: 12px")
                                         : QStringLiteral("background: #004000; min-width: 12px"));
}
