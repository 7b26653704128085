// The lookups of the payment modality window: paying and payee banks, the
// bank registry and the refresh of the supplier's account or PIX key.
#include "src/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/payables/AtualizacaoFornecedor.h"
#include "src/payables/CamposSimplesModalidade.h"
#include "src/payables/ConsultasModalidade.h"
#include "src/payables/EscolhasBancoModalidade.h"
#include "src/payables/ListasFixasModalidade.h"
#include "src/payables/LeiturasModalidade.h"
#include "src/payables/SQLBanco.h"
#include "src/payables/U_Banco.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"

#include "ui_U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "ui_U_Titulo_Pagar_Detalhe_Modalidade_BancoFornecedor.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

using namespace korva::titulo_pagar;
using platform::db::DataSetState;
using platform::ui::DBEdit;

namespace {

// The payee-bank row of each boleto page.
struct BancoDoBoleto {
    // Object name of the tab page. It is the key for BoletoDaPagina, and LigaConsultas inserts the
    // bank panel only into a page found under this name that has a form layout.
    const char* pagina;
    // Name given to the code edit when the panel is built. The exit routine later finds the edit
    // by it and passes it on to SaidaTipoCodigoBarraDoBanco.
    const char* codigo;
    const char* pesquisa;
    const char* nome;
    const char* cadastra;
};

// The first nine read the name ignoring failures.
const BancoDoBoleto kBoletos[] = {
    {"TabSheet_terceiro", "edBanco", "B_Banco_Pagfor", "lbbanco", "SpeedButton5"},
    {"TabSheet2", "DBEdit13", "SpeedButton10", "Label21", "SpeedButton11"},
    {"TabDupBancariaBB", "dbtCodBancoFornBB", "psqBancoBB", "lblBancoForn", "cadBanco"},
    {"TabDupBancariaReal", "dbtCodBancoFornReal", "psqBancoReal", "lblBancoFornReal", "SpeedButton15"},
    {"TabDupBancariaUnb", "dbtCodBancoFornUnb", "psqBancoUnb", "lblBancoFornUnb", "SpeedButton17"},
    {"TabDupBancariaCtb", "dbtCodBancoFornCtb", "psqBancoCtb", "lblBancoFornCtb", "SpeedButton19"},
    {"TabDupBancariaItau", "dbtCodBancoFornItau", "psqBancoItau", "lblBancoFornItau", "SpeedButton21"},
    {"TabDupBancariaSantander", "dbtCodBancoFornSantander", "psqBancoSantander", "lblBancoFornSantander",
     "SpeedButton14"},
    {"TabDupBancariaBradesco", "dbtCodBancoFornBradesco", "psqBancoBradesco1", "lblBancoFornBradesco",
     "SpeedButton25"},
    {"TbSDupBancariaSicoob", "DBEdtCodBancoFornSicoob", "SpBBancoFornSicoob", "LblBancoFornSicoob", "SpeedButton31"},
    {"tabBanrisulTT", "edtBanrisulBancoFornecedorTT", "btnBanrisulBancoTT", "LblBancoFornBanrisul", "SpeedButton35"},
    {"tabSafraTitulo", "edtSafraBancoFornecedorTT", "btnSafraBancoTT", "LblBancoFornSafra", "btnCadastraBancoSafra"},
    {"tabSofisaTT", "edtSofisaBancoFornecedorTT", "btnSofisaBancoTT", "LblBancoFornSofisa", "SpeedButton36"},
};
// Row index in kBoletos, so the order of the table matters: TabDupBancariaBradesco is row 8 and
// still tolerant, while TbSDupBancariaSicoob is row 9 and lets the failure through. A row inserted
// among the first nine must move this number too.
constexpr int kLeituraTolerante = 9;

// How each account-credit page names the payee bank, and its lookup button.
struct BancoDoCredito {
    // Also builds the name of the code edit: "TabCreditoCCItau" gives "edtBanco_TabCreditoCCItau".
    const char* pagina;
    NomeBancoCredito forma;
    // Null when LigaConsultas must not wire the page. TabDDA is such a row: its edit and button
    // are wired by LigaConsultasFixas, and the row only supplies its `forma`.
    const char* pesquisa;
};

// The table is read twice: LigaConsultas wires the edits and buttons from it, and
// SaidaBancoFornecedorCredito takes the naming rule from it. A page absent from the table is
// treated as Sempre.
const BancoDoCredito kCreditos[] = {
    {"TabCreditoCCBB", NomeBancoCredito::SoComCodigo, "psqBancoBB1"},
    {"TabCreditoCCReal", NomeBancoCredito::LimpaSemCodigo, "psqBancoReal1"},
    {"TabCreditoCCUnb", NomeBancoCredito::LimpaSemCodigo, "psqBancoUnb1"},
    {"TabCreditoCCCtb", NomeBancoCredito::LimpaSemCodigo, "psqBancoCtb1"},
    {"TabCreditoCCItau", NomeBancoCredito::LimpaSemCodigo, "psqBancoItau1"},
    {"TabCreditoCCSantander", NomeBancoCredito::LimpaSemCodigo, "psqBancoSantander1"},
    {"TabCreditoCCBradesco", NomeBancoCredito::ExigeBanco, "psqBancoBradesco"},
    {"tabBanrisulContaCorrente", NomeBancoCredito::RecusaDesconhecido, "btnBanrisulBancoFornecedor"},
    {"tabSafraContaCorrente", NomeBancoCredito::RecusaDesconhecido, "btnSafraBancoFornecedor"},
    {"tabSofisaContaCorrente", NomeBancoCredito::RecusaDesconhecido, "btnSofisaBancoFornecedor"},
    {"TbSCreditoCCSicoob", NomeBancoCredito::RecusaDesconhecido, "SpeedButton29"},
    {"TabSheet_cc", NomeBancoCredito::Sempre, "SpeedButton2"},
    {"TabSheet1", NomeBancoCredito::Sempre, "SpeedButton8"},
    {"TabDDA", NomeBancoCredito::Sempre, nullptr},
};

// The result points into kBoletos itself, which lets the caller subtract the start of the table to
// get the row index. An unknown page gives nullptr.
const BancoDoBoleto* BoletoDaPagina(const QString& pagina)
{
    for (const BancoDoBoleto& boleto : kBoletos)
        if (pagina == QLatin1String(boleto.pagina))
            return &boleto;
    return nullptr;
}

void LigaF3(QWidget* edit, std::function<void()> acao)
{
    auto* f3 = new QAction(QStringLiteral("F3"), edit);
    f3->setShortcut(QKeySequence(Qt::Key_F3));
    // With the widget context the key fires only while this edit has the focus, so many edits of
    // one window can each have an F3 without the shortcuts becoming ambiguous.
    f3->setShortcutContext(Qt::WidgetShortcut);
    edit->addAction(f3);
    platform::ui::On(f3, &QAction::triggered, std::move(acao));
}

// Writes a column that the row may lack: a missing one is skipped silently. The state of the row
// is not tested here, so callers check first that it is being edited.
void EscreveSePuder(platform::db::DataSet& linha, const QString& coluna, const QVariant& valor)
{
    platform::db::Field* campo = linha.FindField(coluna);
    if (!campo)
        return;
    // Null and empty text both leave the field cleared, so an empty name does not end up stored as
    // an empty string.
    if (valor.isNull() || valor.toString().isEmpty())
        campo->Clear();
    else
        campo->SetValue(valor);
}

// The row seen by the single-field rules: only while it is being edited.
class LinhaEmEdicao : public LinhaColunas {
public:
    // Keeps only a reference to the data set, so the object is built on the stack for one rule
    // call and must not outlive the row it reads.
    explicit LinhaEmEdicao(platform::db::DataSet& linha) : linha_(linha) {}
    QString Texto(const QString& coluna) const override
    {
        const platform::db::Field* campo = linha_.FindField(coluna);
        return campo ? campo->AsString() : QString();
    }
    // Outside Edit and Insert the write is dropped without an error. A rule can therefore run on
    // exit from an edit while the user is only browsing.
    void Escreve(const QString& coluna, const QString& valor) override
    {
        if (linha_.State() == DataSetState::Edit || linha_.State() == DataSetState::Insert)
            EscreveSePuder(linha_, coluna, valor);
    }

private:
    platform::db::DataSet& linha_;
};

// The edits whose exit runs a single-field rule, when the page has them.
const std::pair<const char*, void (*)(LinhaColunas&)> kRegrasDeCampo[] = {
    {"DBEdit32", TipoPessoaDoFavorecido},
    {"edtSofisaFavorecido", TipoPessoaDoFavorecido},
    {"edtBanrisulFavorecido", TipoPessoaDoFavorecido},
    {"edtSafraFavorecido", TipoPessoaDoFavorecido},
    {"DBEdit4", TipoPessoaDoFavorecido},
    {"DBEdit5", [](LinhaColunas& linha) { FinalidadePadraoHsbc(linha); }},
};

// The clear buttons of the bar-code entries; `conta`: a bill entry, whose
// button also clears the row's bar code.
struct LimpezaCodigoBarra {
    const char* botao;
    const char* edit;
    bool conta;
};

// These buttons are created by LigaConsultas and named from this table, while those of
// kLimpezasLinha are looked up as existing children of the window.
const LimpezaCodigoBarra kLimpezas[] = {
    {"SpeedButton1", "ed_Codigo_Barra", false},
    {"SpeedButton12", "edtCodBarHSBC", false},
    {"SpeedButton16", "edtCodBarReal", false},
    {"SpeedButton18", "edtCodBarUnb", false},
    {"SpeedButton20", "edtCodBarCtb", false},
    {"SpeedButton22", "edtCodBarItau", false},
    {"SpeedButton23", "edtCodBarSantander", false},
    {"SpeedButton26", "edtCodBarBradesco", false},
    {"SpeedButton27", "edtCodBarraBradescoCtaTriComCodigoBarra", true},
    {"SpeedButton24", "edtCodBarraSantanderCtaTriComCodigoBarra", true},
    {"SpeedButton39", "EdtCodBarraBanrisulCtaTriComCodigoBarra", true},
    {"SpeedButton30", "EdtCodBarraSicoobCtaTriComCodigoBarra", true},
    {"btnCodBarraSofisaCtaTriComCodigoBarra", "EdtCodBarraSofisaCtaTriComCodigoBarra", true},
};

// The digitable-line clear buttons of the bill pages and the four block
// edits each empties.
struct LimpezaLinhaDigitavel {
    const char* botao;
    // The order counts: position 0 goes with column LINHA_DIGITAVEL_BLOCO1 and position 3 with
    // LINHA_DIGITAVEL_BLOCO4.
    const char* blocos[4];
};

const LimpezaLinhaDigitavel kLimpezasLinha[] = {
    {"SpeedButton13",
     {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
      "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"}},
    {"SpeedButton28",
     {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
      "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"}},
    {"SpeedButton32",
     {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra",
      "EdtLinDig3SicoobCtaTriComCodigoBarra", "EdtLinDig4SicoobCtaTriComCodigoBarra"}},
};

// Puts `botao` beside `edit` in the form row that holds the edit.
bool PoeAoLado(QLineEdit* edit, QToolButton* botao)
{
    // Only an edit placed directly in its parent's form layout can be moved. Otherwise the
    // function returns false before changing anything, and the caller still owns the button.
    QWidget* pagina = edit->parentWidget();
    auto* campos = pagina ? qobject_cast<QFormLayout*>(pagina->layout()) : nullptr;
    int linha = -1;
    QFormLayout::ItemRole papel;
    // The comma expression first fills `linha` and `papel`, then tests the row. It stays at -1
    // when the layout does not hold the edit, and `papel` is not used in that case.
    if (!campos || (campos->getWidgetPosition(edit, &linha, &papel), linha < 0))
        return false;
    auto* juntos = new QWidget(pagina);
    auto* lado = new QHBoxLayout(juntos);
    lado->setContentsMargins(0, 0, 0, 0);
    // The edit has to leave its cell first, because a form layout does not accept a widget in a
    // cell that is already taken. The container then goes back to the same row and role, so the
    // row's label stays beside it.
    campos->removeWidget(edit);
    lado->addWidget(edit);
    lado->addWidget(botao);
    campos->setWidget(linha, papel, juntos);
    return true;
}

}  // namespace

// Serves both kinds of clear button, which pass their own object name. The digitable-line table is
// searched first, then the bar-code table; a name found in neither does nothing.
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCodigoBarra(const QString& botao)
{
    for (const LimpezaLinhaDigitavel& limpeza : kLimpezasLinha) {
        if (botao != QLatin1String(limpeza.botao))
            continue;
        // The blocks are bound to the row: emptying them while editing empties the row's blocks too.
        for (int i = 0; i < 4; ++i) {
            if (auto* bloco = findChild<QLineEdit*>(QLatin1String(limpeza.blocos[i])))
                bloco->clear();
            // For i = 0 this clears LINHA_DIGITAVEL_BLOCO1, for i = 3 LINHA_DIGITAVEL_BLOCO4. The
            // column is cleared even when the matching edit was not found on the window.
            if (Editando())
                EscreveSePuder(Linha(), QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i + 1), QVariant());
        }
        if (Editando())
            Linha().FieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO"))->Clear();
        return;
    }
    for (const LimpezaCodigoBarra& limpeza : kLimpezas) {
        if (botao != QLatin1String(limpeza.botao))
            continue;
        auto* edit = findChild<QLineEdit*>(QLatin1String(limpeza.edit));
        if (!edit)
            return;
        edit->clear();
        edit->setFocus();
        // Only the entries marked `conta` touch the row. For the others just the edit is emptied
        // and focused, ready for another reading.
        if (limpeza.conta && Editando())
            Linha().FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"))->Clear();
        return;
    }
}

// Wires the window's lookups, mostly by object name, so the pages and their edits must already
// exist: a name not found is skipped without notice. It is meant to run once, as a second run
// would insert another bank panel into each boleto page.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaConsultas()
{
    platform::ui::On(ui_->btnPesquisaBanco, &QToolButton::clicked, [this] { SpeedButton6Click(); });
    ui_->btnPesquisaBanco->setToolTip(QStringLiteral("Pesquisa Banco"));
    platform::ui::On(ui_->btnCadastraBanco, &QToolButton::clicked, [this] { cadBancoClick(); });
    LigaF3(DBEdit2, [this] { ui_->btnPesquisaBanco->click(); });
    platform::ui::On(B_AtualizaCadForn, &QToolButton::clicked, [this] { B_AtualizaCadFornClick(); });

    for (const BancoDoBoleto& boleto : kBoletos) {
        auto* pagina = findChild<QWidget*>(QLatin1String(boleto.pagina));
        auto* campos = pagina ? qobject_cast<QFormLayout*>(pagina->layout()) : nullptr;
        if (!campos)
            continue;
        auto* painel = new QWidget(pagina);
        Ui::PainelBancoFornecedor ui;
        ui.setupUi(painel);
        painel->setObjectName(QStringLiteral("PainelBancoFornecedor_%1").arg(QLatin1String(boleto.pagina)));
        // Every panel comes from the same form and starts with the same child names. Renaming them
        // per page is what lets findChild reach the right edit and label later.
        ui.edtCodigo->setObjectName(QLatin1String(boleto.codigo));
        ui.btnPesquisa->setObjectName(QLatin1String(boleto.pesquisa));
        ui.lblNome->setObjectName(QLatin1String(boleto.nome));
        ui.btnCadastra->setObjectName(QLatin1String(boleto.cadastra));
        // All the panels edit the same column of the same row, so a bank typed on one boleto page
        // is the bank of the others too.
        ui.edtCodigo->SetDataSource(&detalhe_.DS_Modalidade);
        ui.edtCodigo->SetDataField(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
        campos->insertRow(0, painel);
        const QString nomePagina = QLatin1String(boleto.pagina);
        ui.edtCodigo->OnExit = [this, nomePagina] { SaidaBancoFornecedorBoleto(nomePagina); };
        // `ui` lives only for this turn of the loop. The handlers therefore capture copies of the
        // widget pointers, which stay valid as long as the panel does.
        DBEdit* codigo = ui.edtCodigo;
        // A bank chosen in the search is written straight to the field, so the exit routine is
        // called here to refresh the name and the code type. A cancelled search skips it.
        platform::ui::On(ui.btnPesquisa, &QToolButton::clicked, [this, codigo, nomePagina] {
            if (EscolheBancoFornecedor(codigo))
                SaidaBancoFornecedorBoleto(nomePagina);
        });
        QToolButton* pesquisa = ui.btnPesquisa;
        LigaF3(codigo, [pesquisa] { pesquisa->click(); });
        platform::ui::On(ui.btnCadastra, &QToolButton::clicked, [this] { cadBancoClick(); });
    }

    for (const LimpezaCodigoBarra& limpeza : kLimpezas) {
        auto* edit = findChild<QLineEdit*>(QLatin1String(limpeza.edit));
        if (!edit)
            continue;
        auto* botao = new QToolButton(this);
        botao->setObjectName(QLatin1String(limpeza.botao));
        botao->setText(QStringLiteral("Limpar"));
        botao->setToolTip(QStringLiteral("Limpar código de barras"));
        // The button was created as a child of the window, so when it cannot be placed it is
        // deleted rather than left loose over the form.
        if (!PoeAoLado(edit, botao)) {
            delete botao;
            continue;
        }
        const QString nome = QLatin1String(limpeza.botao);
        platform::ui::On(botao, &QToolButton::clicked, [this, nome] { LimpaCodigoBarra(nome); });
    }

    for (const LimpezaLinhaDigitavel& limpeza : kLimpezasLinha)
        if (auto* botao = findChild<QToolButton*>(QLatin1String(limpeza.botao))) {
            const QString nome = QLatin1String(limpeza.botao);
            platform::ui::On(botao, &QToolButton::clicked, [this, nome] { LimpaCodigoBarra(nome); });
        }

    LigaConsultasFixas();

    // The init-capture `regra = regra` copies the rule into the handler, since a structured
    // binding cannot be captured by plain name in every language standard.
    for (const auto& [nome, regra] : kRegrasDeCampo)
        if (auto* edit = findChild<DBEdit*>(QLatin1String(nome)))
            edit->OnExit = [this, regra = regra] {
                // The row is fetched when the edit is left, not when it is wired, so the rule sees
                // the row that is current at that moment.
                LinhaEmEdicao linha(Linha());
                regra(linha);
            };

    for (const BancoDoCredito& credito : kCreditos) {
        auto* codigo = findChild<DBEdit*>(QStringLiteral("edtBanco_%1").arg(QLatin1String(credito.pagina)));
        auto* pesquisa = credito.pesquisa ? findChild<QToolButton*>(QLatin1String(credito.pesquisa)) : nullptr;
        // Both the edit and the button are required. Without either one, the page gets no exit
        // handler from this loop.
        if (!codigo || !pesquisa)
            continue;
        const QString nomePagina = QLatin1String(credito.pagina);
        codigo->OnExit = [this, nomePagina] { SaidaBancoFornecedorCredito(nomePagina); };
        const auto pesquisar = [this, codigo, nomePagina] {
            if (EscolheBancoFornecedor(codigo))
                SaidaBancoFornecedorCredito(nomePagina);
        };
        platform::ui::On(pesquisa, &QToolButton::clicked, pesquisar);
        // F3 searches whatever the button's state, except on Real's account page.
        const bool soComBotaoHabilitado = nomePagina == u"TabCreditoCCReal";
        // F3 calls the search directly instead of click(), because click() does nothing on a
        // disabled button and would block the key on all these pages, not just on Real's.
        LigaF3(codigo, [pesquisa, pesquisar, soComBotaoHabilitado] {
            if (!soComBotaoHabilitado || pesquisa->isEnabled())
                pesquisar();
        });
    }
}

// Opens the bank search and writes the choice to the payee bank. True means the field was written,
// and callers run the page's exit routine only then; a cancelled search or an inactive row gives
// false and changes nothing.
bool TF_Titulo_Pagar_Detalhe_Modalidade::EscolheBancoFornecedor(QWidget* edit)
{
    edit->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(SQLPesquisaBanco());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull() || !Linha().Active())
        return false;
    // Only a row in Browse needs to enter editing. One already in Edit or Insert keeps its state
    // and its pending values.
    if (Linha().State() == DataSetState::Browse)
        Linha().Edit();
    Linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->SetValue(escolhido);
    return true;
}

// Same path as the payee search, but with the paying-bank query and column. It ends in
// DBEdit2Exit, so choosing a bank here has the same effect as typing it and leaving the edit.
void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton6Click()
{
    DBEdit2->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(SQLPesquisaBancoPagador());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull() || !Linha().Active())
        return;
    if (Linha().State() == DataSetState::Browse)
        Linha().Edit();
    Linha().FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->SetValue(escolhido);
    DBEdit2Exit();
}

// An empty code, "0" or text that is not a number skips the reading of the bank, but the tabs are
// still recomputed by MostraTabBanco. When the reading aborts, that last step is not reached and
// the tabs stay hidden.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit()
{
    if (!Linha().Active())
        return;
    const QVariant banco = Linha().FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->AsVariant();
    if (!banco.toString().trimmed().isEmpty() && banco.toDouble() != 0)
        LeBancoPagadorDaLinha(banco);
    MostraTabBanco();
}

// While editing, it first settles the payee bank and then reads the payer's name and layout.
// Outside editing only the layout member is refreshed, and no column is written.
void TF_Titulo_Pagar_Detalhe_Modalidade::LeBancoPagadorDaLinha(const QVariant& banco)
{
    if (Editando()) {
        // No value means there is nothing to propose and the payee bank stays as it is. An empty
        // proposal is different: it is a value, and is written as "0".
        const std::optional<QString> proposta =
            PropostaBancoFornecedor(Linha().FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"))->AsVariant(),
                                    Linha().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsVariant());
        if (proposta) {
            platform::db::Field* fornecedor = Linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
            // A new row keeps a payee bank it already has; an existing row takes the proposal.
            // With "341" in the field and "237" proposed, a new row stays at "341" and an existing
            // one becomes "237". A read-only field is left alone in both cases.
            const bool aceita = !fornecedor->ReadOnly && (!LinhaNova() || fornecedor->AsString().isEmpty());
            if (aceita)
                fornecedor->SetAsString(proposta->isEmpty() ? QStringLiteral("0") : *proposta);
            // The name is looked up from the field, not from the proposal, so it matches the code
            // that was really kept even when the proposal was refused.
            EscreveSePuder(Linha(), QStringLiteral("BANCO_CREDITO"), NomeDoBanco(fornecedor->AsVariant()));
        }
    }
    const BancoPagadorLido pagador = LeBancoPagador(banco);
    leiaute_pagfor = pagador.leiaute;
    if (Editando()) {
        EscreveSePuder(Linha(), QStringLiteral("BANCO_MODALIDADE"), pagador.nome);
        EscreveSePuder(Linha(), QStringLiteral("LEIAUTE_PAGFOR"), leiaute_pagfor);
    }
    // A bank without a layout is handled like one that was not found: no payment page can be
    // chosen for it, so all the tabs are hidden before the abort.
    if (leiaute_pagfor.trimmed().isEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Banco não Localizado! Por favor, verifique!"), platform::ui::mtError,
                                 {platform::ui::mbOK});
        for (int i = 0; i < PageControl1->count(); ++i)
            PageControl1->setTabVisible(i, false);
        platform::Abort();
    }
}

// Runs when the payee bank of a boleto page is left or chosen. It shows the bank's name, decides
// whether the bar-code type must change with the bank, and then has the code fields rebuilt.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaBancoFornecedorBoleto(const QString& pagina)
{
    const BancoDoBoleto* boleto = BoletoDaPagina(pagina);
    if (!boleto || !Linha().Active())
        return;
    // The label and the edit carry the names LigaConsultas gave them, so the page's panel must
    // have been built before this is called.
    auto* nome = findChild<QLabel*>(QLatin1String(boleto->nome));
    auto* codigo = findChild<DBEdit*>(QLatin1String(boleto->codigo));
    platform::db::Field* fornecedor = Linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    try {
        nome->setText(NomeDoBanco(fornecedor->AsVariant()));
    } catch (const std::exception&) {
        // The pointer difference is the row's index in kBoletos. On a tolerant page the label is
        // just emptied and the routine goes on; on the later ones the exception reaches the
        // caller.
        if (boleto - kBoletos >= kLeituraTolerante)
            throw;
        nome->clear();
    }
    // Only this page complains about a code without a name. The message returns the focus to the
    // edit but does not stop the routine, so the type is still worked out below.
    if (pagina == u"TabDupBancariaBradesco" && nome->text().isEmpty() && !fornecedor->AsString().isEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Banco não encontrado. Verifique!"), platform::ui::mtError,
                                 {platform::ui::mbOK});
        codigo->setFocus();
    }
    // NovoCodBanco holds the bank for which a type was last worked out, shared by all boleto
    // pages. If it is 237 and the field now holds 341, the bank is new and the type is chosen
    // again; leaving the edit once more with 341 keeps the type.
    const bool outroBanco = !codigo->text().trimmed().isEmpty() && fornecedor->AsLargeInt() != NovoCodBanco;
    const QString tipo = Linha().FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->AsString();
    if (!outroBanco && !tipo.isEmpty()) {
        // The kept type still goes through its own exit: it names the type.
        if (fornecedor->AsString().trimmed().isEmpty())
            CarregaCamposCodigoBarra();
        else
            SaidaTipoCodigoBarraDoBanco(QLatin1String(boleto->codigo));
        return;
    }
    // Reached for a new bank or for a row with no type yet. A default of zero or less means none
    // is known, and the row's type is then left untouched.
    const int padrao = RetornaTipoCodBarPadrao(int(fornecedor->AsInteger()));
    // Remembered even when the row is not being edited, so that the next exit with the same bank
    // counts as unchanged.
    NovoCodBanco = fornecedor->AsLargeInt();
    if (padrao > 0 && Editando())
        Linha().FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->SetAsInteger(padrao);
    // The type edit's exit names the type and rebuilds the field grid.
    if (fornecedor->AsString().trimmed().isEmpty())
        CarregaCamposCodigoBarra();
    else
        SaidaTipoCodigoBarraDoBanco(QLatin1String(boleto->codigo));
}

// Names the payee bank of an account-credit page according to the rule its table row gives. The
// name is written first and the refusal comes after, so a refused code can already have changed
// BANCO_CREDITO.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaBancoFornecedorCredito(const QString& pagina)
{
    if (!Linha().Active())
        return;
    NomeBancoCredito forma = NomeBancoCredito::Sempre;
    for (const BancoDoCredito& credito : kCreditos)
        if (pagina == QLatin1String(credito.pagina))
            forma = credito.forma;
    const QString codigo = Linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->AsString();
    // This page leaves the row alone for an empty or zero bank, although its rule in the table is
    // Sempre.
    if (pagina == u"TabSheet1" && (codigo.isEmpty() || codigo.toDouble() == 0))
        return;
    const SaidaBancoCredito saida = SaidaBancoDeCredito(forma, codigo);
    // No name means the column keeps its value, while an empty name clears it.
    if (saida.nome && Editando())
        EscreveSePuder(Linha(), QStringLiteral("BANCO_CREDITO"), *saida.nome);
    // The comparison is on text, so a field that reads "1" matches and one that reads "001" does
    // not.
    if (pagina == u"TabCreditoCCBB" && codigo == u"1" && Editando())
        EscreveSePuder(Linha(), QStringLiteral("CODIGO_COMPENSACAO"), QVariant());
    if (!saida.recusa.isEmpty()) {
        platform::ui::MessageDlg(saida.recusa, platform::ui::mtError, {platform::ui::mbOK});
        // A page without an edit of this name gets the message alone, with no change of focus.
        if (auto* edit = findChild<DBEdit*>(QStringLiteral("edtBanco_%1").arg(pagina)))
            edit->setFocus();
        // Some refusals only warn and return the focus; those marked `para` also abort whatever
        // led to the exit.
        if (saida.para)
            platform::Abort();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cadBancoClick()
{
    // The pointer destroys the form as soon as the modal window closes, although the form also has
    // this window as its owner. The payee row is not changed by it.
    std::unique_ptr<TF_Banco> registro(platform::ui::CreateForm<TF_Banco>(this));
    registro->ShowModal();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaContaFornecedor()
{
    auto texto = [this](const char* coluna) { return Linha().FieldByName(QLatin1String(coluna))->AsString(); };
    // The full qualification is needed: inside the class the bare name would find this method, not
    // the function of the namespace. The supplier comes from the title and the five account values
    // from the payment row.
    korva::titulo_pagar::AtualizaContaFornecedor(
        Titulo().FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsLargeInt(),
        {texto("CODIGO_BANCO_FORNECEDOR"), texto("CODIGO_AGENCIA_FORNECEDOR"), texto("DIGITO_AGENCIA_FORNECEDOR"),
         texto("CONTA_CORRENTE_FORNECEDOR"), texto("DIGITO_CONTA_FORNECEDOR")});
}

// Updates one thing per click, the PIX key or the bank account, depending on the paying bank and
// the payment mode. Any answer other than Yes leaves before anything is read or written.
void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick()
{
    if (platform::ui::MessageDlg(QStringLiteral("Confirma a atualização dos dados referente \n"
                                                " a banco, agência e conta-corrente no cadastro do fornecedor?"),
                                 platform::ui::mtInformation, {platform::ui::mbYes, platform::ui::mbNo})
        != platform::ui::mrYes)
        return;
    const QString modalidade = Linha().FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->AsString();
    try {
        if (AtualizaChavePix(BancoPagador(), modalidade)) {
            // The key is checked before it is sent to the supplier's record, so an exception
            // raised here keeps the record unchanged and leads to the failure message below.
            ConfereChavePix();
            AtualizaChavePixFornecedor(Titulo().FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsLargeInt(),
                                       {Linha().FieldByName(QStringLiteral("TIPO_CHAVE"))->AsString(),
                                        Linha().FieldByName(QStringLiteral("CHAVE_PIX"))->AsString()});
        } else {
            AtualizaContaFornecedor();
            platform::ui::MessageDlg(QStringLiteral("Dados atualizados!"), platform::ui::mtWarning,
                                     {platform::ui::mbOK});
        }
    } catch (const std::exception&) {
        platform::ui::MessageDlg(QStringLiteral("Não foi possível atualizar os dados no cad. do forncedor!"),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        platform::Abort();
    }
}

// Wires the lookups whose controls are reached directly through the form, not by name. The pattern
// repeats: search, run the exit routine only after a choice, and let F3 press the button so that a
// disabled button also disables the key.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaConsultasFixas()
{
    // The old Bradesco DOC page has no exit of its own: its lookup names the
    // bank as the account-credit page does.
    platform::ui::On(ui_->SpeedButton3, &QToolButton::clicked, [this] {
        if (EscolheBancoFornecedor(ui_->DBEdit26))
            SaidaBancoFornecedorCredito(QStringLiteral("TabSheet_cc"));
    });
    LigaF3(ui_->DBEdit26, [this] { ui_->SpeedButton3->click(); });

    ui_->DBEdit115->OnExit = [this] { DBEdit115Exit(); };
    platform::ui::On(ui_->SpeedButton4, &QToolButton::clicked, [this] {
        if (EscolheBancoFornecedor(ui_->DBEdit115))
            DBEdit115Exit();
    });
    LigaF3(ui_->DBEdit115, [this] { ui_->SpeedButton4->click(); });

    ui_->VarezuDBDateTimeEdit4->OnExit = [this] { VarezuDBDateTimeEdit4Exit(); };

    ui_->DBEdit11->OnExit = [this] { DBEdit11Exit(); };
    platform::ui::On(ui_->SpeedButton9, &QToolButton::clicked, [this] {
        if (EscolheCodigoInss(ui_->DBEdit11))
            DBEdit11Exit();
    });
    LigaF3(ui_->DBEdit11, [this] { ui_->SpeedButton9->click(); });

    ui_->dbeFilialCitiBank->OnExit = [this] { dbeFilialCitiBankExit(); };
    platform::ui::On(ui_->psqFilialCitiBank, &QToolButton::clicked, [this] { psqFilialCitiBankClick(); });
    LigaF3(ui_->dbeFilialCitiBank, [this] { ui_->psqFilialCitiBank->click(); });

    platform::ui::On(ui_->psqCodPagGPSUnb, &QToolButton::clicked, [this] { psqCodPagGPSUnbClick(); });
    LigaF3(ui_->dbeCodReceitaUnb, [this] {
        // click() also works on a hidden button, so the key has to test for that itself.
        // isHidden() reports only a button that was hidden on its own, not one whose tab is not in
        // front.
        if (!ui_->psqCodPagGPSUnb->isHidden())
            ui_->psqCodPagGPSUnb->click();
    });
    platform::ui::On(ui_->psqTipoDocUnb, &QToolButton::clicked, [this] { psqTipoDocUnbClick(); });
    LigaF3(ui_->dbeTipoDocUnb, [this] {
        if (!ui_->psqTipoDocUnb->isHidden())
            ui_->psqTipoDocUnb->click();
    });
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit115Exit()
{
    if (!Linha().Active())
        return;
    SaidaBancoFornecedorCredito(QStringLiteral("TabDDA"));
    const QString banco = Linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->AsString().trimmed();
    // The panel appears for any filled-in bank other than 237: "341" and even "0" show it, while
    // "237" and a blank code hide it.
    ui_->Panel14->setVisible(!banco.isEmpty() && banco.toDouble() != 237);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::VarezuDBDateTimeEdit4Exit()
{
    if (!Linha().Active())
        return;
    LinhaEmEdicao linha(Linha());
    TipoDocTed(linha);
    // The focus moves on even when the row is not being edited and the rule's writes were dropped.
    ui_->VarezuRadioGroup2->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit11Exit()
{
    if (!Linha().Active())
        return;
    LinhaEmEdicao linha(Linha());
    SaiCodigoInssHsbc(linha);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbeFilialCitiBankExit()
{
    // With no active row the label is emptied, so it does not keep the branch of an earlier one.
    ui_->lblFilialCitiBank->setText(
        Linha().Active() ? FilialCitibank(Linha().FieldByName(QStringLiteral("CODIGO_FILIAL"))->AsString()) : QString());
}

// Common path of the fixed lists: `campo` says which column of the search result comes back and
// `coluna` where it is stored. It reports nothing to the caller and runs no exit routine after the
// write.
void TF_Titulo_Pagar_Detalhe_Modalidade::EscolheDaLista(QWidget* edit, const QString& sql, int campo,
                                                        const QString& coluna)
{
    edit->setFocus();
    // The search form is shared by all the lookups, so its query is closed before it gets another
    // text, and the options are set again on each use. The bank searches leave WordSearch on; here
    // it must be off.
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL().SetText(sql);
    F_PesquisaGlobal->ResultField = campo;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull() || !Linha().Active())
        return;
    if (Linha().State() == DataSetState::Browse)
        Linha().Edit();
    Linha().FieldByName(coluna)->SetAsString(escolhido.toString());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::psqCodPagGPSUnbClick()
{
    // Uses the same query as psqTipoDocUnbClick but takes result column 1, where that one takes
    // column 3, so one list fills two different fields.
    EscolheDaLista(ui_->dbeCodReceitaUnb, SQLTipoDocUnb(), 1, QStringLiteral("CODIGO_RECEITA_TRIBUTO"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::psqTipoDocUnbClick()
{
    EscolheDaLista(ui_->dbeTipoDocUnb, SQLTipoDocUnb(), 3, QStringLiteral("TIPO_DOCUMENTO"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::psqFilialCitiBankClick()
{
    EscolheDaLista(ui_->dbeFilialCitiBank, SQLFilialCitiBank(), 1, QStringLiteral("CODIGO_FILIAL"));
}
