// The item form: its opening on the detail's item dataset, what the invoice
// and company decide of its fields and tabs, its save, discard and close.
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DBMemo.h"
#include "platform/ui/data/DBLookupComboBox.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/invoice_items/U_MsgRegraNaoLocalizada.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_DistribuicaoCusto.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Patrimonio.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Previdencia.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_LoteValidade.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/invoice_items/ItemFixture.h"
#include "src/invoice_items/PosicaoFormularioItem.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QValidator>
#include <QToolButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopeGuard>

#include <optional>

using namespace korva::itens_entrada;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

using Form = TF_Nota_Entrada_Detalhe_Item_Novo;

// The invoice detail as the item form sees it: the header of invoice 7101
// and the requests the form makes.
struct DetalheTeste : DetalheDoItem {
    // The header query is only bound to the database here. It has no SQL until AbreCabecalho gives
    // it one and opens it, which the fixture does before the form is built.
    explicit DetalheTeste(platform::db::Database& banco) : cabecalho(&banco) {}

    // Hands out the live query, not a copy, so a header reopened by AbreCabecalho between two
    // showings is what the form reads the next time it asks.
    platform::db::DataSet& CabecalhoNota() override { return cabecalho; }
    QVariant CodigoPaisEmpresa() override { return paisEmpresa; }
    platform::Decimal DescontoNotaRateado() override { return descontoNota; }
    // Changes nothing in the item and only counts. A test reads the count to tell how often the
    // form handed the item over before a post: 0 proves that a refusal came first, 1 that a single
    // save went through.
    void BeforePostItem(platform::db::DataSet&) override { ++completados; }
    // The count separates "never asked" from "asked and passed", which the return value alone
    // would not show. A test may flip rateioConfere while the form is open, and the next question
    // gets the new answer.
    bool VerificaRateioItem() override
    {
        ++rateiosVerificados;
        return rateioConfere;
    }
    // Notes the order of two calls rather than a value. With completados still 0 the totals were
    // read before the item reached BeforePostItem and the result is true; a later reading
    // overwrites it with false. The optional stays empty if the form never asks.
    void ReabreTotaisCusto() override { totaisLidosAntesDoPost = completados == 0; }
    // Returned by value, so a test has to set the fields of situacao before the form asks for
    // them; a copy the form already holds does not change with it.
    SituacaoDetalheItem Situacao() override { return situacao; }
    // Records the pair that was asked and gives back the warehouse's name. An empty name stands
    // for a refusal, which is why tests clear nomeAlmoxarifado to make the form stop. The third
    // argument plays no part in the answer.
    QString ValidaAlmoxarifado(const QVariant& CodigoAlmoxarifado, const QVariant& CodigoEmpresa,
                               const QVariant&) override
    {
        almoxarifadosValidados << QStringLiteral("%1/%2").arg(CodigoAlmoxarifado.toString(), CodigoEmpresa.toString());
        return nomeAlmoxarifado;
    }

    platform::db::Query cabecalho;
    // With this default the tests see the ICMS tab and no IVA tab; tests of an IVA company replace
    // it with 5860 before showing the form.
    QVariant paisEmpresa = 1058;
    int completados = 0;
    int rateiosVerificados = 0;
    bool rateioConfere = true;
    std::optional<bool> totaisLidosAntesDoPost;  // the cost totals read, and whether before the item's post
    QStringList almoxarifadosValidados;  // warehouse/company asked
    QString nomeAlmoxarifado = QStringLiteral("Câmara");
    // A stock-moving invoice without bulletins or orders, unless a case says otherwise.
    SituacaoDetalheItem situacao{1, 0, 0, 0, false, false, false};
    platform::Decimal descontoNota;
};

// Base of the form tests: invoice 7101 with the single stored item 71011, the item dataset the
// form edits and a form built on the test detail. A test changes the rows or the detail first,
// reopens what it changed, and then shows the form through Altera or NovoRegistro with its answers
// already queued.
class FormularioItemTest : public ItemFixture {
protected:
    // The order matters: the base prepares the database, the rows come next, then the detail with
    // its open header, then the item dataset, and last the form, which takes the detail by
    // reference.
    void SetUp() override
    {
        ItemFixture::SetUp();
        // Items are deleted before their invoice and inserted after it, so no item row is left
        // without its invoice at any point. The figures agree with one another: 10 units at 10.00
        // are 100.00 of goods, and 12% of the base of 100 is 12. A recalculation of the untouched
        // item therefore gives the same ICMS, and a test that wants to see one must first disturb
        // a value.
        Sql(QStringLiteral(R"SQL(DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 7101;
DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 7101;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, sequencial_categoria_entrada, situacao, total_produtos,
    descontos, despesas_acessorias, codigo_empresa, data_entrada, importada)
    VALUES (7101, 901, 'A', 100.00, 0, 0, 1, '2026-03-10', 0);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
    codigo_natureza_operacao, codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis,
    valor_mercadoria, valor_unitario_item, quantidade_conversao, icms, base_calculo_icms, valor_icms_nfe, ipi,
    aliquota_percentual_pis, aliquota_percentual_cofins, valor_base_ciap_bem)
    VALUES (71011, 7101, 1, 1102, '000', '00', '50', 100.00, 10.00, 10, 12, 100, 12, 0, 1.65, 7.6, 0)
)SQL"));
        detalhe_ = std::make_unique<DetalheTeste>(banco_);
        AbreCabecalho();
        itens_ = std::make_unique<platform::db::Query>(&banco_);
        // The release columns come a second time under names ending in 1, with null read as 0,
        // because i.* already brings the plain names. Tests and check boxes work on those copies,
        // such as LIBERADO_VALOR_ICMS_NFE1. The warehouse name is a subselect, so an item without
        // a warehouse still gives its row, with a null name.
        itens_->SQL().SetText(QStringLiteral(R"SQL(SELECT i.*, st.codigo_tipo_tributacao,
       nvl(i.liberado_valor_icms_nfe, 0) liberado_valor_icms_nfe1, nvl(i.liberado_valor_ipi_nfe, 0) liberado_valor_ipi_nfe1,
       nvl(i.liberado_valor_pis_nfe, 0) liberado_valor_pis_nfe1, nvl(i.liberado_valor_cofins_nfe, 0) liberado_valor_cofins_nfe1,
       nvl(i.liberado_valor_iss, 0) liberado_valor_iss1,
       (SELECT a.nome FROM korva_mat.almoxarifado a WHERE a.codigo_almoxarifado = i.codigo_almoxarifado) nome_almoxarifado
  FROM korva_mat.item_entrada i
  LEFT JOIN korva_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.codigo_situacao_tributaria
 WHERE i.sequencial_nota_entrada = 7101)SQL"));
        // Set before opening, so a post stays in the dataset until it is applied to the database.
        // That is what lets tests tell a discarded, a posted and an applied item apart through
        // UpdatesPending.
        itens_->SetCachedUpdates(true);
        itens_->Open();
        // The form is only built here, not shown. Changes that a test makes to detalhe_ after this
        // still count, as the form keeps working with the same object.
        form_.reset(CreateForm<Form>(*detalhe_));
    }

    // Runs SetUp backwards. The form goes first because it refers to the detail and has worked on
    // the item dataset; the two queries go before the base because they point at its database.
    void TearDown() override
    {
        form_.reset();
        itens_.reset();
        detalhe_.reset();
        ItemFixture::TearDown();
    }

    // The text in mudancas goes into the SET list as it stands, so callers quote their own values,
    // as in "situacao = 'F'". The country is not stored but selected as a constant column:
    // AbreCabecalho({}, 598) reads "598 codigo_pais". A call that leaves it out goes back to 55,
    // whatever an earlier call used.
    void AbreCabecalho(const QString& mudancas = {}, int paisNota = 55)
    {
        // Without this test an empty list of changes would produce an UPDATE with nothing after
        // SET, which is not valid SQL. Callers use the plain call just to read the header again
        // after changing it by other means.
        if (!mudancas.isEmpty())
            Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET %1 WHERE sequencial_nota_entrada = 7101").arg(mudancas));
        // The query is closed before its text is replaced and opened again afterwards, so the form
        // never meets rows of the former statement under the new one.
        detalhe_->cabecalho.Close();
        detalhe_->cabecalho.SQL().SetText(
            QStringLiteral("SELECT n.*, %1 codigo_pais FROM korva_mat.nota_entrada n WHERE sequencial_nota_entrada = 7101")
                .arg(paisNota));
        detalhe_->cabecalho.Open();
    }

    // Opens the existing item; the script acts on the shown form.
    // The answers follow the form's own (the close question first).
    void Altera(ScriptedDialogs& dialogs, std::initializer_list<ModalResult> respostas, std::function<void(Form&)> acao)
    {
        // Registered first, so it is consumed when the form itself is shown; the plain answers
        // queued below are left for the questions that come up while it is open. The action is
        // copied into the handler, which runs later, inside AlteraRegistro.
        dialogs->AnswerModal<Form>([acao](Form& f) {
            acao(f);
            // The action may already have closed the form, by a save or by its own click on exit.
            // Then no second click follows and no close question is asked, which is why tests that
            // save pass an empty list of answers.
            if (f.IsShowingModal())
                f.B_SairClick();
            return mrNone;
        });
        // All answers must be in the queue before the form is shown, as the call below returns
        // only after the form has closed.
        for (ModalResult resposta : respostas)
            dialogs->Answer(resposta);
        // Shows the form on the dataset's current row, which is item 71011 in these tests, and
        // blocks until it closes. What a test checks after Altera is therefore the state left
        // behind by the save or the discard.
        form_->AlteraRegistro(*itens_);
    }

    // Looks the page up by object name at any depth and asks for the visibility of its tab, not of
    // the page, since a page that is not the current one is hidden although its tab can be chosen.
    // A name that no page has gives index -1 and so false.
    static bool AbaVisivel(QTabWidget* abas, const char* nome)
    {
        return abas->isTabVisible(abas->indexOf(abas->findChild<QWidget*>(QLatin1String(nome))));
    }

    std::unique_ptr<DetalheTeste> detalhe_;
    std::unique_ptr<platform::db::Query> itens_;
    std::unique_ptr<Form> form_;
};

TEST_F(FormularioItemTest, NewItemClosedUntouchedAsksAndNoClearsTheMaterialAndCancels)
{
    // Starts as a text that is not null, so the check at the end passes only if BeforeCancel
    // really ran and found the material already cleared.
    QVariant materialAoCancelar = QStringLiteral("não cancelado");
    // The new record gets material 5 at once, which means that a null seen at the cancel can only
    // come from the form emptying the field.
    itens_->OnNewRecord = [](platform::db::DataSet& item) {
        item.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetAsInteger(7101);
        item.FieldByName(QStringLiteral("CODIGO_MATERIAL"))->SetAsInteger(5);
    };
    itens_->BeforeCancel = [&](platform::db::DataSet& item) {
        materialAoCancelar = item.FieldByName(QStringLiteral("CODIGO_MATERIAL"))->Value();
    };
    ScriptedDialogs dialogs;
    dialogs->AnswerModal<Form>([](Form& f) {
        f.B_SairClick();
        return mrNone;
    });
    // The answer No means discard. It is given to the question in the form's exit click above,
    // while that click is still running.
    dialogs->Answer(mrNo);
    form_->NovoRegistro(*itens_);
    EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
    EXPECT_TRUE(materialAoCancelar.isNull());
    // The one row left is the stored item 71011: the new one is gone from the dataset, and nothing
    // waits to be applied.
    EXPECT_EQ(itens_->RecordCount(), 1);
    EXPECT_FALSE(itens_->UpdatesPending());
}

TEST_F(FormularioItemTest, LowerTabSavesANewItemAndKeepsItInEdit)
{
    // The key is given here so that the check after the save can tell that the form stands on the
    // new item and not on 71011.
    itens_->OnNewRecord = [](platform::db::DataSet& item) {
        item.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))->SetAsInteger(71012);
        item.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetAsInteger(7101);
    };
    ScriptedDialogs dialogs;
    dialogs->AnswerModal<Form>([](Form& f) {
        EXPECT_EQ(f.AbaLotes->TagLotes, 0);
        // Moving to another lower tab is what triggers the save. The item is then stored and put
        // back into edit, so the work on the tab has a stored item to refer to.
        f.PageControl1->setCurrentIndex(1);
        EXPECT_EQ(f.MainTable->State(), platform::db::DataSetState::Edit);
        EXPECT_EQ(f.MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->AsInteger(), 71012);
        // Stored, the item may take lots from the lot grid.
        EXPECT_EQ(f.AbaLotes->TagLotes, 1);
        f.B_SairClick();
        return mrNone;
    });
    // Answers the question of the exit click. The No throws away only what came after the tab's
    // save, so the saved item remains and the dataset ends with two rows.
    dialogs->Answer(mrNo);
    form_->NovoRegistro(*itens_);
    EXPECT_EQ(itens_->RecordCount(), 2);
}

// Saying No to the question is not enough for an item with direct application: the form first asks
// the detail whether the cost split agrees, and stays open if it does not.
TEST_F(FormularioItemTest, DiscardOfAnItemWhoseCostSplitFailsIsRefused)
{
    detalhe_->rateioConfere = false;
    ScriptedDialogs dialogs;
    // Two answers for two exits. The first No meets a split that fails and leaves the form open;
    // the action then makes the split agree, and the exit that Altera clicks takes the second No
    // and closes. This gives the two checks counted below.
    Altera(dialogs, {mrNo, mrNo}, [&](Form& f) {
        f.MainTable->FieldByName("APLICACAO_DIRETA")->SetAsInteger(1);
        f.B_SairClick();
        EXPECT_TRUE(f.IsShowingModal());
        detalhe_->rateioConfere = true;
    });
    EXPECT_EQ(detalhe_->rateiosVerificados, 2);
}

// The counterpart of the refusal above: the seeded item has no direct application, so the discard
// goes through without a single question to the detail.
TEST_F(FormularioItemTest, DiscardWithoutCostDutiesAsksNothingOfTheSplit)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form&) {});
    EXPECT_EQ(detalhe_->rateiosVerificados, 0);
}

TEST_F(FormularioItemTest, CancelOnTheQuestionKeepsTheFormOpen)
{
    ScriptedDialogs dialogs;
    // Cancel is used up by the exit in the action and No by the exit that Altera clicks
    // afterwards. Without the second answer the form would have none for its closing question.
    Altera(dialogs, {mrCancel, mrNo}, [](Form& f) {
        f.B_SairClick();
        EXPECT_TRUE(f.IsShowingModal());
    });
}

// PrintTo makes the test framework name a failing case by its status instead of printing the bytes
// of the struct.
struct CasoTravada {
    const char* situacao;
    friend void PrintTo(const CasoTravada& c, std::ostream* os) { *os << c.situacao; }
};

class NotaTravadaTest : public FormularioItemTest, public ::testing::WithParamInterface<CasoTravada> {};

// On an invoice in status F or O there is nothing to decide on closing, so the form discards
// without asking. The list of answers is empty and the recorded texts must be empty too.
TEST_P(NotaTravadaTest, SaveOffAndSairDiscardsSilently)
{
    // The status is stored and the header read again before the form opens, since the form takes
    // it from the header query and not from the table.
    AbreCabecalho(QStringLiteral("situacao = '%1'").arg(QLatin1String(GetParam().situacao)));
    ScriptedDialogs dialogs;
    Altera(dialogs, {}, [](Form& f) {
        EXPECT_FALSE(f.B_Novo->isEnabled());
        EXPECT_FALSE(f.B_Grava->isEnabled());
        // A real change, so that the silent exit is shown to discard and not merely to find
        // nothing to do. The freight was null in the row and must be null again afterwards, with
        // the dataset back in browse.
        f.MainTable->FieldByName("VALOR_FRETE")->SetAsInteger(9);
        f.B_SairClick();
        EXPECT_FALSE(f.IsShowingModal());
    });
    EXPECT_TRUE(dialogs->Texts().isEmpty());
    EXPECT_TRUE(itens_->FieldByName("VALOR_FRETE")->IsNull());
    EXPECT_EQ(itens_->State(), platform::db::DataSetState::Browse);
}

INSTANTIATE_TEST_SUITE_P(Situacoes, NotaTravadaTest, ::testing::Values(CasoTravada{"F"}, CasoTravada{"O"}));

// Shows that the disabled buttons of the locked statuses come from the status: with the seeded
// status A, on the same item, both are on.
TEST_F(FormularioItemTest, OpenInvoiceKeepsSaveAndNewOn)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        EXPECT_TRUE(f.B_Novo->isEnabled());
        EXPECT_TRUE(f.B_Grava->isEnabled());
    });
}

// The form fits a 1366x768 screen, shown as a clerk opens it.
TEST_F(FormularioItemTest, TheShownFormFitsA1366x768Screen)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        // Takes the larger of the layout's own minimum and the explicitly set one in each
        // direction, since either of them can keep the window from shrinking to the screen. The
        // checks on frameGeometry add the title bar and borders of the window as it is shown.
        const QSize minima = f.minimumSizeHint().expandedTo(f.minimumSize());
        EXPECT_LE(minima.width(), 1366);
        EXPECT_LE(minima.height(), 768);
        EXPECT_LE(f.frameGeometry().width(), 1366);
        EXPECT_LE(f.frameGeometry().height(), 768);
    });
}

// Here the taxation group is visible, while the same invoice country with the default company
// hides it, as another test shows. The company's country therefore decides together with the
// invoice's. The IVA tab must also be the current page, because the page that was current may be
// among the hidden ones.
TEST_F(FormularioItemTest, IvaCountryShowsOnlyTheIvaTab)
{
    detalhe_->paisEmpresa = 5860;
    AbreCabecalho({}, 598);
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        for (const char* aba : {"tbIcms", "tbIcmsSt", "tbIpi", "tbPisCofins", "tbIss"})
            EXPECT_FALSE(AbaVisivel(f.PageControl4, aba)) << aba;
        EXPECT_TRUE(AbaVisivel(f.PageControl4, "tbIva"));
        EXPECT_EQ(f.PageControl4->currentWidget(), f.tbIva);
        EXPECT_TRUE(f.GroupBox1->isVisibleTo(&f));
    });
}

// A company that levies IVA: a material with its five IVA defaults fills the
// item's IVA fields and locks them; one without them is named in an error.
TEST_F(FormularioItemTest, IvaCountryMaterialBringsItsIvaDefaults)
{
    detalhe_->paisEmpresa = 5860;
    // The two materials differ in a single default: 7102 has all five and 7103 lacks iva_inciso.
    // One missing value is enough to be refused, and the other four of 7103 must not be taken
    // either.
    Sql(QStringLiteral(R"SQL(INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES (7111, 'Depósito', 1);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, codigo_almoxarifado,
    iva_codigo_cfop, iva_rubro, iva_inciso, iva_caixa, iva_aliquota) VALUES
    (7102, 'Con IVA', 'UN', 'D', 7111, 1102, '020', 'A', '12', 22.00),
    (7103, 'Sin inciso', 'UN', 'D', 7111, 1102, '020', NULL, '12', 22.00)
)SQL"));
    itens_->OnNewRecord = [](platform::db::DataSet& item) {
        item.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetAsInteger(7101);
    };
    for (const int material : {7102, 7103}) {
        SCOPED_TRACE(material);
        ScriptedDialogs dialogs;
        dialogs->AnswerModal<Form>([material](Form& f) {
            // Writing the field from the program does not fire the edit's events, so the exit
            // handler is called by hand right after it. The tests on typed materials repeat this
            // pair.
            f.MainTable->FieldByName("CODIGO_MATERIAL")->SetAsInteger(material);
            f.DBEdit1Exit();
            const auto campo = [&f](const char* nome) { return f.MainTable->FieldByName(QLatin1String(nome))->AsString(); };
            if (material == 7102) {
                EXPECT_EQ(campo("CODIGO_NATUREZA_OPERACAO"), QStringLiteral("1102"));
                EXPECT_EQ(campo("CODIGO_SITUACAO_TRIBUTARIA"), QStringLiteral("020"));
                // The two texts are compared in one go: inciso A followed by caixa 12 reads A12.
                EXPECT_EQ(campo("IVA_INCISO") + campo("IVA_CAIXA"), QStringLiteral("A12"));
                EXPECT_FALSE(f.DBEdit18->isEnabled());
                EXPECT_FALSE(f.DBEditRubro->isEnabled());
            } else {
                // Material 7103 does have a caixa of 12. Its absence here shows that the form
                // checks the five defaults before it copies them, instead of copying what it
                // finds.
                EXPECT_TRUE(campo("IVA_CAIXA").isEmpty());
            }
            f.B_SairClick();
            return mrNone;
        });
        dialogs->Answer(mrNo);
        form_->NovoRegistro(*itens_);
        // The list also holds the close question, so the test looks for its message among the
        // texts rather than comparing the whole list. For material 7102 it joins the texts and
        // checks that the warning's words occur nowhere.
        const QStringList textos = dialogs->Texts();
        if (material == 7103)
            EXPECT_TRUE(textos.contains(QStringLiteral("ATENÇÃO! \rO Produto informado 7103 - Sin inciso\r não possui "
                                                       "Parametros IVA cadastrado para o mesmo! Por favor, verifique!")))
                << textos.join(QLatin1Char('|')).toStdString();
        else
            EXPECT_FALSE(textos.join(QString()).contains(QStringLiteral("Parametros IVA")));
    }
}

// F3 in the material edit opens the material lookup, as its button does,
// and the lookup starts on "Contendo".
TEST_F(FormularioItemTest, F3InTheMaterialEditOpensTheMaterialLookupOnContendo)
{
    itens_->OnNewRecord = [](platform::db::DataSet& item) {
        item.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetAsInteger(7101);
    };
    std::unique_ptr<TF_PesquisaGlobal2> pesquisa(CreateForm<TF_PesquisaGlobal2>());
    // The form reaches the lookup through a global pointer, so the test puts its own instance
    // there and keeps the previous one for putting back.
    TF_PesquisaGlobal2* const anterior = std::exchange(F_PesquisaGlobal2, pesquisa.get());
    // Restores the global on any way out of the test. It is declared after the lookup's owner and
    // therefore runs before it, so the global does not point at a destroyed form.
    const auto devolve = qScopeGuard([anterior] { F_PesquisaGlobal2 = anterior; });
    ScriptedDialogs dialogs;
    bool abriu = false;
    QString operador;
    dialogs->AnswerModal<Form>([&](Form& f) {
        f.DBEdit1->setFocus();
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        // sendEvent delivers the key at once, so the lookup opens, is answered and closes inside
        // this call. The exit click below then finds the item form alone again.
        QCoreApplication::sendEvent(f.DBEdit1, &f3);
        f.B_SairClick();
        return mrNone;
    });
    // Queued between the form and the close question because that is the order in which the
    // windows appear. The text of the operator box is read while the lookup is open, and Cancel
    // leaves the item without a material.
    dialogs->AnswerModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
        abriu = true;
        operador = p.ComboBox2->currentText();
        return mrCancel;
    });
    dialogs->Answer(mrNo);
    form_->NovoRegistro(*itens_);
    EXPECT_TRUE(abriu);
    EXPECT_EQ(operador, QStringLiteral("Contendo"));
}

// Only the invoice's country differs from the seeded case; the company keeps its default. That is
// enough to take the taxation group away.
TEST_F(FormularioItemTest, ForeignInvoiceOfABrazilianCompanyHasNoTaxationGroup)
{
    AbreCabecalho({}, 598);
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) { EXPECT_FALSE(f.GroupBox1->isVisibleTo(&f)); });
}

TEST_F(FormularioItemTest, BrazilianCompanyHidesTheIvaTab)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        EXPECT_TRUE(AbaVisivel(f.PageControl4, "tbIcms"));
        EXPECT_FALSE(AbaVisivel(f.PageControl4, "tbIva"));
    });
}

// The cfop is text that goes into the statement without quotes, which lets one case write NULL
// into the column while the others write a number.
struct CasoDifal {
    const char* cfop;
    bool visivel;
    friend void PrintTo(const CasoDifal& c, std::ostream* os) { *os << c.cfop; }
};

class AbaDifalTest : public FormularioItemTest, public ::testing::WithParamInterface<CasoDifal> {};

// Of the cases tried, the codes beginning with 2 and 3 show the tab, the one beginning with 1 does
// not, and neither does an item without a code.
TEST_P(AbaDifalTest, DifalTabFollowsTheCfop)
{
    Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET codigo_natureza_operacao = %1 "
                           "WHERE sequencial_item_entrada = 71011")
                .arg(QLatin1String(GetParam().cfop)));
    // The item dataset was opened in SetUp, before this UPDATE, and would go on showing the old
    // row. Tests that change the item's row by SQL close and reopen it for this reason before
    // showing the form.
    itens_->Close();
    itens_->Open();
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) { EXPECT_EQ(AbaVisivel(f.PageControl4, "tbDifal"), GetParam().visivel); });
}

INSTANTIATE_TEST_SUITE_P(Cfops, AbaDifalTest,
                         ::testing::Values(CasoDifal{"1102", false}, CasoDifal{"2102", true}, CasoDifal{"3102", true},
                                           CasoDifal{"NULL", false}));

// The two amounts are texts so that they reach the fields as a user would type them; caso serves
// just to name the case in the output.
struct CasoCiap {
    const char* caso;
    const char* ciap;
    const char* unitario;
    friend void PrintTo(const CasoCiap& c, std::ostream* os) { *os << c.caso; }
};

class GravaItemCiapTest : public FormularioItemTest, public ::testing::WithParamInterface<CasoCiap> {};

// The CIAP value has to be strictly below the unit value: 10 against 10 is refused and so is 11
// against 10. Two zeros are also refused, as 0 is not below 0, and this matters for invoices whose
// unit value is zeroed on opening.
TEST_P(GravaItemCiapTest, CiapUnitIcmsNotBelowTheUnitValueIsRefused)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [&](Form& f) {
        f.MainTable->FieldByName("VALOR_BASE_CIAP_BEM")->SetAsString(QLatin1String(GetParam().ciap));
        f.MainTable->FieldByName("VALOR_UNITARIO_ITEM")->SetAsString(QLatin1String(GetParam().unitario));
        EXPECT_THROW(f.GravaItem(), platform::EAbort);
        // The refusal comes before the item is handed to the detail, so nothing of a save has
        // begun when GravaItem aborts.
        EXPECT_EQ(detalhe_->completados, 0);
        // Asserted and not just expected, because the next line takes the first text and must not
        // run on an empty list. It leaves the action only; the form is still closed by Altera.
        ASSERT_EQ(dialogs->Texts().size(), 1);
        EXPECT_TRUE(dialogs->Texts().front().startsWith(QStringLiteral("ATENÇÃO! O valor ICMS unitário do CIAP ")));
    });
}

INSTANTIATE_TEST_SUITE_P(Casos, GravaItemCiapTest,
                         ::testing::Values(CasoCiap{"equal", "10", "10"}, CasoCiap{"both zero", "0", "0"},
                                           CasoCiap{"above", "11", "10"}));

TEST_F(FormularioItemTest, GravaItemStoresTheItemAndGoesBackToEdit)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [&](Form& f) {
        // 2 is below the unit value of 10.00, so the CIAP check lets the item through and the save
        // can be followed to its end.
        f.MainTable->FieldByName("VALOR_BASE_CIAP_BEM")->SetAsString(QStringLiteral("2"));
        f.GravaItem();
        EXPECT_EQ(detalhe_->completados, 1);
        EXPECT_EQ(f.MainTable->State(), platform::db::DataSetState::Edit);
    });
}

// The cost tab's buttons and the social-security "Detalhes" labels store the
// item through the detail and the base save before their work. On an invoice
// without stock the unit value is zero, which the asset tab's CIAP check
// would refuse: it must not stop these.
TEST_F(FormularioItemTest, CostAndSocialSecurityTabsStoreAnItemOfAnInvoiceWithoutStock)
{
    // An action without a window of its own leaves dialogo null, and then no answer is queued for
    // one. An unused answer would otherwise stand in front of the close question.
    struct Caso {
        const char* nome;
        std::function<void(Form&)> acao;
        const char* dialogo;  // the window the action opens after the save, if any
    };
    const Caso casos[] = {
        {"Modifica", [](Form& f) { f.AbaCusto->b_modify_obj_custo_empenhoClick(); }, nullptr},
        {"Despesa", [](Form& f) { f.AbaCusto->btnDespesaClick(); }, "TF_Nota_Entrada_Detalhe_Item_Despesa_Novo"},
        {"Detalhes principal", [](Form& f) { f.AbaPrevidencia->AbreProcessosPrevidencia(true); },
         "TF_Nota_Entrada_Detalhe_Item_Processos"},
        {"Detalhes adicional", [](Form& f) { f.AbaPrevidencia->AbreProcessosPrevidencia(false); },
         "TF_Nota_Entrada_Detalhe_Item_Processos"},
    };
    // Without stock, orders or bulletins the form zeroes the item's values on opening. Unit value
    // 0 against CIAP value 0 is the case that GravaItem refuses, so an action that saved through
    // it would stop here.
    detalhe_->situacao.estoque = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // An earlier round has stored the text typed in it, as the actions apply their save to the
        // database. The column is emptied again so that each round proves its own save.
        Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET detalhes = NULL WHERE sequencial_item_entrada = 71011"));
        itens_->Close();
        itens_->Open();
        detalhe_->completados = 0;
        QString mostrado;
        ScriptedDialogs dialogs;
        // Registered directly instead of through Altera, because the answer for the window that
        // the action opens has to stand between the form's own and the close question.
        dialogs->AnswerModal<Form>([&](Form& f) {
            EXPECT_EQ(f.MainTable->FieldByName("VALOR_UNITARIO_ITEM")->AsInteger(), 0);
            f.MainTable->FieldByName("DETALHES")->SetAsString(QStringLiteral("Guardado antes"));
            caso.acao(f);
            EXPECT_EQ(detalhe_->completados, 1);
            EXPECT_EQ(f.MainTable->State(), platform::db::DataSetState::Edit);
            // Posted and applied: the value typed is the row's stored one.
            EXPECT_EQ(f.MainTable->FieldByName("DETALHES")->OldValue().toString(), QStringLiteral("Guardado antes"));
            EXPECT_FALSE(f.MainTable->UpdatesPending());
            if (f.IsShowingModal())
                f.B_SairClick();
            return mrNone;
        });
        // Without a form type the answer fits whatever window comes up. Its class name is noted
        // instead, so a wrong window fails the check below with its name in the message.
        if (caso.dialogo)
            dialogs->AnswerModal([&](platform::ui::Form& d) {
                mostrado = QString::fromLatin1(d.metaObject()->className());
                return mrCancel;
            });
        dialogs->Answer(mrNo);
        form_->AlteraRegistro(*itens_);
        for (const QString& texto : dialogs->Texts())
            EXPECT_FALSE(texto.startsWith(QStringLiteral("ATENÇÃO! O valor ICMS unitário do CIAP"))) << texto.toStdString();
        // The class name may carry its namespaces in front, so just the end of it is compared.
        if (caso.dialogo) {
            EXPECT_TRUE(mostrado.endsWith(QLatin1String(caso.dialogo))) << mostrado.toStdString();
        }
    }
}

// The tax type is given and the service type is missing, which shows that one of the two does not
// satisfy the check. The item stays in edit with the form open, so the user can fill in the other.
TEST_F(FormularioItemTest, RetentionWithoutTaxAndServiceTypesIsRefusedAndTheItemStaysInEdit)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [&](Form& f) {
        f.MainTable->FieldByName("PREV_POSSUI_CONTRIBUICAO")->SetAsInteger(1);
        f.MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsInteger(3);
        EXPECT_THROW(f.B_GravaClick(), platform::EAbort);
        EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("Atenção! Esta Nota exige que seja informado o Tipo "
                                                               "Imposto e Tipo Serviço do item da Nota de Entrada!")});
        EXPECT_EQ(f.MainTable->State(), platform::db::DataSetState::Edit);
        EXPECT_TRUE(f.IsShowingModal());
    });
}

TEST_F(FormularioItemTest, AnOccurrenceBulletinLocksQuantityAndValuesOnEnteringThem)
{
    struct Caso {
        const char* nome;
        int exige;
        bool boletins;
        bool travados;
    };
    // Both conditions are needed for the lock. The second case has the requirement without a
    // bulletin and the third a bulletin without the requirement, and each leaves the edits open.
    const Caso casos[] = {
        {"bulletin on an invoice that asks for one", 1, true, true},
        {"no bulletin yet", 1, false, false},
        {"an invoice that asks for none", 0, true, false},
    };
    const QString aviso = QStringLiteral("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia "
                                         "vinculado na Nota de Entrada ");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        detalhe_->situacao.exigeBoletimOcorrencia = caso.exige;
        detalhe_->situacao.boletins = caso.boletins;
        ScriptedDialogs dialogs;
        Altera(dialogs, {mrNo}, [&](Form& f) {
            auto* valorUnitario = f.findChild<DBEdit*>(QStringLiteral("DBEdit14"));
            // The lock is applied on entering one of these edits. The handler is called directly,
            // as a focus change would do, and entering the unit value locks the quantity and the
            // goods value along with it.
            valorUnitario->OnEnter();
            for (const char* nome : {"DBEdit12", "DBEdit14", "DBEdit16"})
                EXPECT_EQ(f.findChild<DBEdit*>(QLatin1String(nome))->isEnabled(), !caso.travados) << nome;
        });
        // The warning goes with the lock: it must be among the texts when the edits are locked and
        // absent when they are not.
        EXPECT_EQ(dialogs->Texts().contains(aviso), caso.travados);
    }
}

TEST_F(FormularioItemTest, AnInvoiceWithoutStockOrdersOrBulletinsZeroesAndLocksTheItemsValues)
{
    struct Caso {
        const char* nome;
        int estoque;
        bool ordens;
        bool boletins;
        bool zerado;
    };
    // The values are zeroed only when all three are missing. An invoice without stock keeps them
    // as soon as an order or a bulletin is linked to it, and an invoice with stock keeps them
    // without either.
    const Caso casos[] = {
        {"no stock, nothing linked", 0, false, false, true},
        {"no stock, a delivered order", 0, true, false, false},
        {"no stock, a bulletin", 0, false, true, false},
        {"stock", 1, false, false, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        detalhe_->situacao.estoque = caso.estoque;
        detalhe_->situacao.ordensCompraEntregues = caso.ordens;
        detalhe_->situacao.boletins = caso.boletins;
        ScriptedDialogs dialogs;
        Altera(dialogs, {mrNo}, [&](Form& f) {
            for (const char* nome : {"DBEdit1", "DBEdit12", "DBEdit14", "DBEdit17", "DBEdit21"})
                EXPECT_EQ(f.findChild<DBEdit*>(QLatin1String(nome))->isEnabled(), !caso.zerado) << nome;
            // The expected 10 is both the seeded quantity and the seeded unit value, so the item's
            // own figures must come through untouched in the cases that do not zero.
            EXPECT_EQ(f.MainTable->FieldByName("QUANTIDADE_CONVERSAO")->AsInteger(), caso.zerado ? 0 : 10);
            EXPECT_EQ(f.MainTable->FieldByName("VALOR_UNITARIO_ITEM")->AsInteger(), caso.zerado ? 0 : 10);
        });
    }
}

TEST_F(FormularioItemTest, AnInvoiceDiscountOfItsOwnLocksTheItemsDiscount)
{
    // A discount of zero counts as none and leaves both discount edits open; 5.00 on the invoice
    // locks them, as the item then takes its share from the invoice.
    for (const char* desconto : {"0", "5.00"}) {
        SCOPED_TRACE(desconto);
        detalhe_->descontoNota = platform::Decimal::Parse(QString::fromLatin1(desconto));
        const bool livre = detalhe_->descontoNota.IsZero();
        ScriptedDialogs dialogs;
        Altera(dialogs, {mrNo}, [&](Form& f) {
            EXPECT_EQ(f.DBEdit17->isEnabled(), livre);
            EXPECT_EQ(f.DBEdit21->isEnabled(), livre);
        });
    }
}

TEST_F(FormularioItemTest, TheWarehouseOfAStoredItemIsLockedUnlessTheBulletinDecidesIt)
{
    for (const int boletim : {0, 1}) {
        SCOPED_TRACE(boletim);
        detalhe_->situacao.solicitaBoletimOcorrencia = boletim;
        ScriptedDialogs dialogs;
        // The detail opens a stored item with the warehouse on.
        form_->findChild<DBEdit*>(QStringLiteral("DBEdit11"))->setEnabled(true);
        Altera(dialogs, {mrNo}, [&](Form& f) {
            EXPECT_EQ(f.findChild<DBEdit*>(QStringLiteral("DBEdit11"))->isEnabled(), boletim == 1);
        });
    }
}

TEST_F(FormularioItemTest, TheStockQuantityIsTypedOnlyWhenTheCategoryAsksAndNoBulletinOrderShipsIt)
{
    // The 7 and the 3 are unlike any figure the form would derive, so it can be seen at the end
    // whether they were kept, cleared or replaced.
    Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET quantidade_und = 7, quantidade_caixa = 3 "
                           "WHERE sequencial_item_entrada = 71011"));
    // The category must work with box quantities at all, otherwise a hidden box edit would say
    // nothing about the case under test.
    Executa(QStringLiteral("UPDATE korva_mat.categoria_nota_entrada SET utiliza_quantidade_caixa = 1 "
                           "WHERE sequencial_categoria_entrada = 901"));
    itens_->Close();
    itens_->Open();
    struct Caso {
        const char* nome;
        int informa;
        bool itensBoletim;
        bool digitada;
    };
    // The stock quantity is typed when the category asks for it and no bulletin's order item ships
    // it. In that case the box quantity steps aside: its edit is hidden and its value cleared,
    // while the other two cases keep the 3.
    const Caso casos[] = {
        {"typed", 1, false, true},
        {"a bulletin's order item ships it", 1, true, false},
        {"the category does not ask", 0, false, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        detalhe_->situacao.informarQtdeAuxMovEstoque = caso.informa;
        detalhe_->situacao.itensPedidoBoletim = caso.itensBoletim;
        ScriptedDialogs dialogs;
        Altera(dialogs, {mrNo}, [&](Form& f) {
            auto* estoque = f.findChild<DBEdit*>(QStringLiteral("DBTxtQdtEstoque"));
            EXPECT_EQ(estoque->isEnabled(), caso.digitada);
            EXPECT_EQ(f.findChild<DBEdit*>(QStringLiteral("DBEdit19"))->isHidden(), caso.digitada);
            EXPECT_EQ(f.MainTable->FieldByName("QUANTIDADE_CAIXA")->IsNull(), caso.digitada);
            auto* quantidade = f.findChild<DBEdit*>(QStringLiteral("DBEdit12"));
            quantidade->OnEnter();
            // The purchase quantity goes from 10 to 20 between entering and leaving the edit,
            // which is the moment at which the stock quantity would be recalculated.
            f.MainTable->FieldByName("QUANTIDADE_CONVERSAO")->SetAsInteger(20);
            quantidade->OnExit();
            // The typed stock quantity stays; otherwise it follows the purchase quantity.
            EXPECT_EQ(f.MainTable->FieldByName("QUANTIDADE_UND")->AsInteger() == 7, caso.digitada);
        });
        itens_->Close();
        itens_->Open();
    }
}

TEST_F(FormularioItemTest, TheReliefFieldsFollowTheBulletinTheReasonAndTheSpecialRegime)
{
    // Being open and being cleared are kept apart. A bulletin without a reason and a reason
    // without a bulletin both lock the fields but leave the stored 5% and its release mark alone;
    // they are zeroed only when regime, bulletin and reason are all absent.
    struct Caso {
        const char* nome;
        int regime;
        int boletim;
        const char* motivo;
        bool habilitada;
        bool zerada;
    };
    const Caso casos[] = {
        {"nothing asks for relief", 0, 0, "", false, true},
        {"special regime", 1, 0, "", true, false},
        {"bulletin with a reason", 0, 1, "9", true, false},
        {"bulletin without a reason", 0, 1, "", false, false},
        {"a reason without a bulletin", 0, 0, "9", false, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Executa(QStringLiteral("UPDATE korva_mat.categoria_nota_entrada SET possui_regime_especial = %1 "
                               "WHERE sequencial_categoria_entrada = 901")
                    .arg(caso.regime));
        // The relief is seeded with values in all the cases, so a zero found later was written by
        // the form.
        Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET aliquota_desoneracao = 5, valor_desoneracao = 2.50, "
                               "libera_valor_desoneracao = 1, motivo_desoneracao_icms = NULLIF('%1', '')::numeric "
                               "WHERE sequencial_item_entrada = 71011")
                    .arg(QLatin1String(caso.motivo)));
        itens_->Close();
        itens_->Open();
        detalhe_->situacao.solicitaBoletimOcorrencia = caso.boletim;
        ScriptedDialogs dialogs;
        Altera(dialogs, {mrNo}, [&](Form& f) {
            EXPECT_EQ(f.findChild<DBEdit*>(QStringLiteral("Edt_AliquotaDesoneracao"))->isEnabled(), caso.habilitada);
            EXPECT_EQ(f.findChild<DBCheckBox*>(QStringLiteral("chkLiberadaValorDesoneracao"))->isEnabled(), caso.habilitada);
            EXPECT_EQ(f.MainTable->FieldByName("ALIQUOTA_DESONERACAO")->AsInteger(), caso.zerada ? 0 : 5);
            EXPECT_EQ(f.MainTable->FieldByName("LIBERA_VALOR_DESONERACAO")->AsInteger(), caso.zerada ? 0 : 1);
        });
    }
}

// An import normally fixes what the document says, yet these boxes must stay open for corrections.
// The purchase quantity is the contrast: it is checked for read-only and not for disabled.
TEST_F(FormularioItemTest, AnImportedInvoiceKeepsUnitBoxesAndIpiValueTypeable)
{
    AbreCabecalho(QStringLiteral("importada = 1"));
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        for (const char* nome : {"DBLookupComboBox1", "DBEdit19", "DBEdit15"}) {
            auto* edit = f.findChild<DBEdit*>(QLatin1String(nome));
            EXPECT_TRUE(edit->isEnabled() && !edit->ReadOnly()) << nome;
        }
        EXPECT_TRUE(f.findChild<DBEdit*>(QStringLiteral("DBEdit12"))->ReadOnly()) << "the document's quantity";
    });
}

TEST_F(FormularioItemTest, SaveTakesAValueTypedWithoutLeavingItsEditIntoTheTotal)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {}, [&](Form& f) {
        // The fields are set without running any edit's exit, as when a user types and goes
        // straight to the save button. The save has to work out the total by itself: 150.00 of
        // goods plus 7.50 of IPI gives 157.50.
        f.MainTable->FieldByName("VALOR_MERCADORIA")->SetAsString(QStringLiteral("150.00"));
        f.MainTable->FieldByName("VALOR_IPI")->SetAsString(QStringLiteral("7.50"));
        f.B_GravaClick();
    });
    EXPECT_EQ(itens_->FieldByName("VALOR_TOTAL")->AsDecimal(), platform::Decimal::Parse(u"157.50"));
}

// A stored item shown with its books' observation box unticked loses the
// observation's values and code, as a click on the box does; ticked, it keeps
// them and its fields are open. Nothing is stored unless the item is saved.
TEST_F(FormularioItemTest, AStoredItemShownWithTheBooksObservationUntickedClearsIt)
{
    // The number serves both as the stored mark and as the expected value: the observation's
    // figures are all seeded with 1, so ticked they stay 1 and unticked they must be 0.
    for (const int marcada : {0, 1}) {
        SCOPED_TRACE(marcada ? "ticked" : "unticked");
        Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET imprime_obs_livros = %1, imprime_obs_aliquota_icms = 1, "
                               "imprime_obs_valor_icms = 1, imprime_obs_base_calculo_icms = 1, "
                               "imprime_obs_aliquota_reducao = 1, imprime_obs_cst_icms_nota = '020' "
                               "WHERE sequencial_item_entrada = 71011")
                    .arg(marcada));
        itens_->Close();
        itens_->Open();
        ScriptedDialogs dialogs;
        Altera(dialogs, {mrNo}, [&](Form& f) {
            for (const char* campo : {"IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_VALOR_ICMS", "IMPRIME_OBS_BASE_CALCULO_ICMS",
                                      "IMPRIME_OBS_ALIQUOTA_REDUCAO", "IMPRIME_OBS_LIVROS"})
                EXPECT_EQ(f.MainTable->FieldByName(QLatin1String(campo))->AsInteger(), marcada) << campo;
            EXPECT_EQ(f.MainTable->FieldByName("IMPRIME_OBS_CST_ICMS_NOTA")->AsString(),
                      marcada ? QStringLiteral("020") : QString());
            EXPECT_EQ(f.DBEditCSTOBS->isEnabled(), marcada == 1);
            EXPECT_TRUE(f.dbCheckImprimeObsLivros->isEnabled());
        });
        // Read straight from the database after the form was closed with No. The cleared figures
        // existed only in the edited record, so the row keeps 1.00 and 020 even in the unticked
        // round.
        EXPECT_EQ(Valor(QStringLiteral("SELECT imprime_obs_valor_icms || '/' || imprime_obs_cst_icms_nota "
                                       "FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 71011")),
                  QStringLiteral("1.00/020"));
    }
}

TEST_F(FormularioItemTest, ANewItemStartsWithTheBooksObservationCleared)
{
    // The record is handed over with the box ticked and its figures filled, so the cleared state
    // seen in the form comes from the form and not from an empty record.
    itens_->OnNewRecord = [](platform::db::DataSet& item) {
        item.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetAsInteger(7101);
        item.FieldByName(QStringLiteral("IMPRIME_OBS_LIVROS"))->SetAsInteger(1);
        item.FieldByName(QStringLiteral("IMPRIME_OBS_VALOR_ICMS"))->SetAsInteger(3);
        item.FieldByName(QStringLiteral("IMPRIME_OBS_CST_ICMS_NOTA"))->SetAsString(QStringLiteral("020"));
    };
    ScriptedDialogs dialogs;
    dialogs->AnswerModal<Form>([](Form& f) {
        EXPECT_EQ(f.MainTable->FieldByName("IMPRIME_OBS_LIVROS")->AsInteger(), 0);
        EXPECT_EQ(f.MainTable->FieldByName("IMPRIME_OBS_VALOR_ICMS")->AsInteger(), 0);
        EXPECT_TRUE(f.MainTable->FieldByName("IMPRIME_OBS_CST_ICMS_NOTA")->IsNull());
        // On a new item the box itself is off as well, unlike on a stored item, where it stays
        // usable even when it is not ticked.
        EXPECT_FALSE(f.dbCheckImprimeObsLivros->isEnabled());
        f.B_SairClick();
        return mrNone;
    });
    dialogs->Answer(mrNo);
    form_->NovoRegistro(*itens_);
}

TEST_F(FormularioItemTest, SaveClosesTheForm)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {}, [&](Form& f) {
        f.MainTable->FieldByName("VALOR_FRETE")->SetAsInteger(9);
        f.B_GravaClick();
        EXPECT_FALSE(f.IsShowingModal());
    });
    EXPECT_EQ(itens_->FieldByName("VALOR_FRETE")->AsInteger(), 9);
    EXPECT_EQ(itens_->State(), platform::db::DataSetState::Browse);
    // The cost totals must be read again before the item is handed over for its post. The optional
    // is compared as a whole, so a save that skipped the reading fails just like one that read too
    // late.
    EXPECT_EQ(detalhe_->totaisLidosAntesDoPost, std::optional<bool>(true));
}

TEST_F(FormularioItemTest, AutomaticRulesShowTheRulesButtonAndLockTheTaxFields)
{
    // Adds the single configuration row only if the table is empty and then sets the start date on
    // whatever row is there, so it works with or without a row from the base fixture. The date
    // equals the entry date of the invoice, which shows that the starting day itself already falls
    // under the automatic rules.
    Sql(QStringLiteral("INSERT INTO korva.config_korva (id) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva);\n"
                       "UPDATE korva.config_korva SET inicio_imposto_entrada_auto = '2026-03-10'"));
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        EXPECT_TRUE(f.vImpostoEntradaAutomatico);
        EXPECT_TRUE(f.btnVisualizaRegrasImpostos->isVisibleTo(&f));
        EXPECT_FALSE(f.DBEdit20->isEnabled());
    });
}

// A supplier from São Paulo (entity 7250) for a company of Mato Grosso, with
// the automatic rules on and a rule per tax for material 7202's NCM.
class MaterialFormularioTest : public FormularioItemTest {
protected:
    void SetUp() override
    {
        FormularioItemTest::SetUp();
        Sql(QStringLiteral(R"SQL(INSERT INTO korva.config_korva (id) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva);
UPDATE korva.config_korva SET inicio_imposto_entrada_auto = '2026-01-01';
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Empresa', 'MT');
INSERT INTO korva_ven.entidade (id_entidade, nome, uf) VALUES (7250, 'Paulista', 'SP');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, uf, id_entidade) VALUES (7250, 'Paulista', 'SP', 7250);
UPDATE korva_mat.nota_entrada SET codigo_fornecedor = 7250 WHERE sequencial_nota_entrada = 7101;
INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (72, '02013000');
INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES (7211, 'Câmara', 1);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, id_classificacao_fiscal,
    codigo_almoxarifado) VALUES (7202, 'Picanha', 'KG', 'D', 72, 7211);
INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
    uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, credita_icms) VALUES
    (7201, 901, 'SP', 'MT', 2102, '000', 12, 1);
INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
    id_entidade, id_classificacao_fiscal, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins) VALUES
    (7201, 901, 7250, 72, '50', 1.65, 7.6)
)SQL"));
        // The supplier was put on the invoice after the header had been read, so the header is
        // read again; the rules depend on that supplier's state and entity.
        AbreCabecalho();
        // The new item gets its invoice and nothing else, so what a test finds in the other fields
        // came from the material and the rules.
        itens_->OnNewRecord = [](platform::db::DataSet& item) {
            item.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetAsInteger(7101);
        };
    }

    // Must be called before the form looks for the rules. The rule is tied to entity 7250 and to
    // classification 72, the same pair as the PIS/COFINS rule.
    void Ipi()
    {
        Executa(QStringLiteral("INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, "
                               "sequencial_categoria_entrada, id_entidade, id_classificacao_fiscal, "
                               "codigo_situacao_tributaria, aliquota) VALUES (7201, 901, 7250, 72, '00', 5)"));
    }

    // A new item with material 7202 typed; the script acts on the form afterwards.
    void DigitaMaterial(ScriptedDialogs& dialogs, std::function<void(Form&)> depois)
    {
        dialogs->AnswerModal<Form>([depois](Form& f) {
            f.MainTable->FieldByName("CODIGO_MATERIAL")->SetAsInteger(7202);
            f.DBEdit1Exit();
            depois(f);
            f.B_SairClick();
            return mrNone;
        });
    }
};

TEST_F(MaterialFormularioTest, TypedMaterialFillsTheItemAndLocksWhatTheRulesDecide)
{
    Ipi();
    ScriptedDialogs dialogs;
    DigitaMaterial(dialogs, [](Form& f) {
        const auto campo = [&f](const char* nome) { return f.MainTable->FieldByName(QLatin1String(nome)); };
        EXPECT_EQ(campo("CODIGO_ALMOXARIFADO")->AsInteger(), 7211);
        EXPECT_EQ(campo("ID_CLASSIFICACAO_FISCAL")->AsInteger(), 72);
        // The CFOP comes from the ICMS rule for goods going from SP to MT, not from the material,
        // which has none in its row.
        EXPECT_EQ(campo("CODIGO_NATUREZA_OPERACAO")->AsInteger(), 2102);
        EXPECT_EQ(campo("SITUACAO_TRIBUTARIA_IPI")->AsString(), QStringLiteral("00"));
        // The key of the rule is kept on the item along with its values, so it remains known which
        // rule was applied.
        EXPECT_EQ(campo("ID_PARAMETRO_IMP_ENT_PISCOFINS")->AsInteger(), 7201);
        EXPECT_FALSE(f.DBEdit18->isEnabled());
        EXPECT_FALSE(f.DBEdit51->isEnabled());
        // The rule gives no reduction: the user may type one.
        EXPECT_TRUE(f.findChild<QWidget*>(QStringLiteral("edtReducaoIcms"))->isEnabled());
        // The CFOP from another state shows the DIFAL tab.
        EXPECT_TRUE(f.PageControl4->isTabVisible(f.PageControl4->indexOf(f.tbDifal)));
    });
    dialogs->Answer(mrNo);
    form_->NovoRegistro(*itens_);
}

TEST_F(MaterialFormularioTest, OnlyTheMissingIpiRuleIsReportedAndTheTaxFieldsCleared)
{
    ScriptedDialogs dialogs;
    // The three start out opposite to what is expected. If the message window never opened, all
    // three checks at the end would fail instead of passing by accident.
    bool icms = true, ipi = false, pis = true;
    DigitaMaterial(dialogs, [](Form& f) {
        // The ICMS and PIS/COFINS rules do exist, yet their fields are empty too: with one rule
        // missing, the item takes no part of the taxation. The CFOP edit stays locked all the
        // same.
        EXPECT_TRUE(f.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->IsNull());
        EXPECT_TRUE(f.MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS")->IsNull());
        EXPECT_FALSE(f.DBEdit18->isEnabled());
    });
    // The message appears while the material's exit is still running, before the action's checks,
    // so its answer stands between the form's and the close question's.
    dialogs->AnswerModal<TF_MsgRegraNaoLocalizada>([&](TF_MsgRegraNaoLocalizada& m) {
        icms = m.gbICMS->isVisibleTo(&m);
        ipi = m.gbIPI->isVisibleTo(&m);
        pis = m.gbPISCOFINS->isVisibleTo(&m);
        return mrOk;
    });
    dialogs->Answer(mrNo);
    form_->NovoRegistro(*itens_);
    EXPECT_FALSE(icms);
    EXPECT_TRUE(ipi);
    EXPECT_FALSE(pis);
}

TEST_F(MaterialFormularioTest, LeavingTheSameMaterialAppliesTheRulesForTheSuppliersEntity)
{
    Ipi();
    // Another supplier's IPI rule of the same NCM, with a lower key, would win without the entity.
    Executa(QStringLiteral("INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, "
                           "id_entidade, id_classificacao_fiscal, codigo_situacao_tributaria, aliquota) "
                           "VALUES (7200, 901, 7299, 72, '03', 0)"));
    ScriptedDialogs dialogs;
    DigitaMaterial(dialogs, [](Form& f) {
        // The IPI code is emptied while the material remains 7202. Finding 00 again shows that
        // leaving the edit applies the rules even when the material did not change.
        f.MainTable->FieldByName("SITUACAO_TRIBUTARIA_IPI")->Clear();
        f.DBEdit1Exit();
        EXPECT_EQ(f.MainTable->FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString(), QStringLiteral("00"));
    });
    dialogs->Answer(mrNo);
    form_->NovoRegistro(*itens_);
}

TEST_F(MaterialFormularioTest, MaterialPickedInTheLookupGoesThroughTheMaterialsExit)
{
    Ipi();
    std::unique_ptr<TF_PesquisaGlobal2> pesquisa(CreateForm<TF_PesquisaGlobal2>());
    TF_PesquisaGlobal2* const anterior = F_PesquisaGlobal2;
    F_PesquisaGlobal2 = pesquisa.get();
    ScriptedDialogs dialogs;
    // The click opens the lookup and returns after the pick, so the two checks read the item after
    // the material's exit has run. The CFOP 2102 can only come from the rules which that exit
    // applies.
    dialogs->AnswerModal<Form>([](Form& f) {
        f.b_fornecedor->click();
        EXPECT_EQ(f.MainTable->FieldByName("CODIGO_MATERIAL")->AsInteger(), 7202);
        EXPECT_EQ(f.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsInteger(), 2102);
        f.B_SairClick();
        return mrNone;
    });
    dialogs->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& p) {
        // Leaves the lookup's cursor on the wanted row, since OK takes over the row on which the
        // cursor stands. Column 1, counted from 0, is the material's code.
        for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
            if (p.Query.Fields(1)->AsInteger() == 7202)
                break;
        return mrOk;
    });
    dialogs->Answer(mrNo);
    form_->NovoRegistro(*itens_);
    F_PesquisaGlobal2 = anterior;
}

// With the supplier's codes in use the lookup offers them (the invoice's
// supplier's or none); a category asking for a return report offers only
// materials of such reports; blocked materials show in red.
TEST_F(MaterialFormularioTest, MaterialLookupBySupplierCodesAndReturnReports)
{
    // 7202 has a code of the invoice's supplier, 7205 one of supplier 7251 only, 7203 is blocked,
    // and 7204 has no supplier code but belongs to a return report through product 7263. Each
    // material thus tests one condition of the lookup.
    Sql(QStringLiteral(R"SQL(UPDATE korva.config_korva SET utiliza_material_fornecedor = 1;
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao) VALUES
    (7203, 'Alcatra', 'KG', 'B'), (7204, 'Fraldinha', 'KG', 'D'), (7205, 'Maminha', 'KG', 'D');
INSERT INTO korva_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) VALUES
    (7250, 'PCH', 7202), (7251, 'MAM', 7205);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material) VALUES (7263, 7204);
INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev,
    sequencial_produto) VALUES (7264, 1, 7263)
)SQL"));
    std::unique_ptr<TF_PesquisaGlobal2> pesquisa(CreateForm<TF_PesquisaGlobal2>());
    TF_PesquisaGlobal2* const anterior = F_PesquisaGlobal2;
    F_PesquisaGlobal2 = pesquisa.get();
    for (const int boletim : {0, 1}) {
        SCOPED_TRACE(boletim);
        Executa(QStringLiteral("UPDATE korva_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = %1 "
                               "WHERE sequencial_categoria_entrada = 901")
                    .arg(boletim));
        QStringList oferecidos;
        QColor corBloqueado;
        ScriptedDialogs dialogs;
        dialogs->AnswerModal<Form>([](Form& f) {
            f.b_fornecedor->click();
            f.B_SairClick();
            return mrNone;
        });
        dialogs->AnswerModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
            // The code and the supplier's code are joined with a slash, so a material without a
            // supplier code ends in the bare slash, as in 7204/.
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                oferecidos << p.Query.Fields(1)->AsString() + QLatin1Char('/') + p.Query.Fields(2)->AsString();
            for (int linha = 0; linha < p.Query.RecordCount(); ++linha) {
                platform::ui::GridCell celula;
                celula.Model = p.DBGrid1->Model();
                celula.Row = linha;
                // Finds the row of the blocked material by the text of its code column and runs
                // the paint handler on it by hand, because the colour exists only in the style
                // that the handler fills.
                if (celula.FieldText(QStringLiteral("Código")) == u"7203") {
                    platform::ui::CellStyle estilo;
                    p.DBGrid1->OnDrawColumnCell(celula, estilo);
                    corBloqueado = estilo.Foreground;
                }
            }
            return mrCancel;
        });
        dialogs->Answer(mrNo);
        form_->NovoRegistro(*itens_);
        // 7204 is offered in both rounds: it has no supplier code that would shut it out of the
        // first and belongs to a return report for the second. 7202 and 7203 must disappear as
        // soon as the category asks for a report.
        EXPECT_TRUE(oferecidos.contains(QStringLiteral("7204/"))) << oferecidos.join(u' ').toStdString();
        EXPECT_EQ(oferecidos.contains(QStringLiteral("7202/PCH")), boletim == 0);
        // Known only by another supplier's code: not offered.
        EXPECT_FALSE(oferecidos.join(u' ').contains(QStringLiteral("7205/")));
        EXPECT_EQ(oferecidos.contains(QStringLiteral("7203/")), boletim == 0);
        // The colour is compared only in the round that offers material 7203; in the other no row
        // matches and the colour is left unset.
        if (boletim == 0)
            EXPECT_EQ(corBloqueado, QColor(Qt::red));
        // The lookup is shared by the whole program, so the material's paint handler must be taken
        // off once the window closes. Otherwise the next search would be painted by it.
        EXPECT_FALSE(pesquisa->DBGrid1->OnDrawColumnCell);
    }
    F_PesquisaGlobal2 = anterior;
}

// The proposed warehouse goes through the detail's check with the invoice's
// company; a warehouse the detail refuses stops the exit.
TEST_F(MaterialFormularioTest, WarehouseIsCheckedByTheDetailAndNamed)
{
    Ipi();
    ScriptedDialogs dialogs;
    DigitaMaterial(dialogs, [this](Form& f) {
        // One check has been made by now, in the material's exit: warehouse 7211 from the material
        // and company 1 from the invoice.
        EXPECT_EQ(detalhe_->almoxarifadosValidados, QStringList{QStringLiteral("7211/1")});
        EXPECT_EQ(f.MainTable->FieldByName("NOME_ALMOXARIFADO")->AsString(), QStringLiteral("Câmara"));
        // From here on the detail answers with an empty name, which is its refusal, so the next
        // warehouse stops the exit.
        detalhe_->nomeAlmoxarifado.clear();
        f.MainTable->FieldByName("CODIGO_ALMOXARIFADO")->SetAsInteger(7212);
        EXPECT_THROW(f.DBEdit11Exit(), platform::EAbort);
        EXPECT_EQ(detalhe_->almoxarifadosValidados.last(), QStringLiteral("7212/1"));
        // An emptied warehouse asks nothing and clears the name.
        f.MainTable->FieldByName("CODIGO_ALMOXARIFADO")->Clear();
        f.DBEdit11Exit();
        // Still the two earlier questions, one for 7211 and one for 7212: the emptied field did
        // not go to the detail, which would have refused it.
        EXPECT_EQ(detalhe_->almoxarifadosValidados.size(), 2);
        EXPECT_TRUE(f.MainTable->FieldByName("NOME_ALMOXARIFADO")->AsString().isEmpty());
    });
    dialogs->Answer(mrNo);
    form_->NovoRegistro(*itens_);
}

TEST_F(MaterialFormularioTest, LotTabFollowsTheTypedMaterial)
{
    Ipi();
    for (const char* lote : {"S", "N"}) {
        SCOPED_TRACE(lote);
        Executa(QStringLiteral("UPDATE korva_mat.material SET utiliza_lote_validade = '%1' WHERE codigo_material = 7202")
                    .arg(QLatin1String(lote)));
        ScriptedDialogs dialogs;
        bool visivel = false;
        // The visibility is read inside the action, after the material's exit and before the form
        // closes, and compared once NovoRegistro has returned.
        DigitaMaterial(dialogs, [&visivel](Form& f) { visivel = AbaVisivel(f.PageControl1, "TabLoteValidade"); });
        dialogs->Answer(mrNo);
        form_->NovoRegistro(*itens_);
        EXPECT_EQ(visivel, *lote == 'S');
    }
}

TEST_F(MaterialFormularioTest, NewItemOfACostSplittingCategoryGoesOnWithItsCosts)
{
    Ipi();
    // The category splits costs and is also an import. The import gives the test a second visible
    // tab to start from, so that the move to the cost tab can be seen.
    Executa(QStringLiteral("UPDATE korva_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = 1, importacao = 1 "
                           "WHERE sequencial_categoria_entrada = 901"));
    ScriptedDialogs dialogs;
    QString aba;
    platform::db::DataSetState estado{};
    dialogs->AnswerModal<Form>([&](Form& f) {
        {
            // A plain change of tab would save the new item, so the signals are held back while
            // the test sets its starting page. The inner block ends the holding back before the
            // material's exit, which has to work with signals on.
            const QSignalBlocker semTroca(f.PageControl1);
            f.PageControl1->setCurrentWidget(f.findChild<QWidget*>(QStringLiteral("TS_Importacao")));
        }
        f.MainTable->FieldByName("CODIGO_MATERIAL")->SetAsInteger(7202);
        f.DBEdit1Exit();
        // Tab and state are copied while the form is open, as both are gone once the item has been
        // discarded.
        aba = f.PageControl1->currentWidget()->objectName();
        estado = f.MainTable->State();
        f.B_SairClick();
        return mrNone;
    });
    dialogs->Answer(mrNo);
    form_->NovoRegistro(*itens_);
    EXPECT_EQ(aba, QStringLiteral("TabSheet2"));
    // Still a new item: choosing the tab stored nothing.
    EXPECT_EQ(estado, platform::db::DataSetState::Insert);
    EXPECT_EQ(detalhe_->completados, 0);
}

TEST_F(MaterialFormularioTest, UnknownMaterialIsRefused)
{
    ScriptedDialogs dialogs;
    dialogs->AnswerModal<Form>([](Form& f) {
        f.MainTable->FieldByName("CODIGO_MATERIAL")->SetAsInteger(7299);
        EXPECT_THROW(f.DBEdit1Exit(), platform::EAbort);
        f.B_SairClick();
        return mrNone;
    });
    dialogs->Answer(mrNo);
    form_->NovoRegistro(*itens_);
    // The refusal is the first text of the list, with the close question after it. Code 7299 is in
    // none of the rows that the fixtures here insert.
    EXPECT_EQ(dialogs->Texts().first(), QStringLiteral("Código Informado não é um material cadastrado!"));
}

// Cost rows of invoice 7101's material 1 in warehouse 7211, one made from a
// trip expense.
class AplicacaoDiretaTest : public FormularioItemTest {
protected:
    void SetUp() override
    {
        FormularioItemTest::SetUp();
        // The trip expense 7183 points at cost row 7181. When that row goes, the expense has to be
        // released from it, which the last test of this fixture checks.
        Sql(QStringLiteral(R"SQL(INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada,
    sequencial_nota_entrada, codigo_material, codigo_almoxarifado, valor) VALUES
    (7181, 7101, 1, 7211, 60.00), (7182, 7101, 1, 7299, 40.00);
INSERT INTO korva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, quantidade, despesa_valor,
    id_objeto_custo_item_entrada) VALUES (7183, 1, 1, 60.00, 7181)
)SQL"));
    }
    // Counts only the row of warehouse 7211, so 1 means that nothing was deleted and 0 that the
    // item's row is gone.
    int Linhas() const
    {
        return ValorInteiro(QStringLiteral("SELECT count(*) FROM korva_mat.objeto_custo_item_entrada "
                                           "WHERE sequencial_nota_entrada = 7101 AND codigo_almoxarifado = 7211"));
    }
    // Reads the database through a query of its own, so edits that are still waiting in the form's
    // dataset do not show. The cast is needed because the query takes a database that is not
    // const, while the counting helpers are const themselves.
    int ValorInteiro(const QString& sql) const
    {
        platform::db::Query q(&const_cast<AplicacaoDiretaTest*>(this)->banco_);
        q.SQL().SetText(sql);
        q.Open();
        return q.Fields(0)->AsInteger();
    }
    // Unticks "Aplicação Direta" as a click would.
    static void Desmarca(Form& f)
    {
        // The field is written before the handler runs, since a real click has already changed the
        // value when the handler is called.
        f.MainTable->FieldByName("APLICACAO_DIRETA")->SetAsInteger(0);
        f.cbTipoAplicacaoClick();
    }
};

TEST_F(AplicacaoDiretaTest, StoredItemWithCostRowsKeepsIt)
{
    Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET aplicacao_direta = 1, codigo_almoxarifado = 7211 "
                           "WHERE sequencial_item_entrada = 71011"));
    itens_->Close();
    itens_->Open();
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        // The stored item still has a cost row for its warehouse, so the handler refuses and puts
        // the mark back to 1; the abort alone would leave the item unticked.
        EXPECT_THROW(Desmarca(f), platform::EAbort);
        EXPECT_EQ(f.MainTable->FieldByName("APLICACAO_DIRETA")->AsInteger(), 1);
    });
    EXPECT_EQ(dialogs->Texts().first(), QStringLiteral("Não é possível desabilitar esta opção, pois existe uma ou "
                                                       "mais distribuições financeiras relacionadas !"));
    EXPECT_EQ(Linhas(), 1);
}

// A cost row for a warehouse the detail refuses adds nothing and undoes the
// direct application.
TEST_F(AplicacaoDiretaTest, WarehouseRefusedOnAddingACostRowUnticksIt)
{
    // The stored item is ticked, so the cost tab is visible at first, and its warehouse 7298 is
    // one for which the detail will give no name.
    Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET aplicacao_direta = 1, codigo_almoxarifado = 7298 "
                           "WHERE sequencial_item_entrada = 71011"));
    itens_->Close();
    itens_->Open();
    detalhe_->nomeAlmoxarifado.clear();
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [this](Form& f) {
        EXPECT_TRUE(AbaVisivel(f.PageControl1, "TabSheet2"));
        f.AbaCusto->b_add_obj_custo_empenhoClick();
        EXPECT_EQ(detalhe_->almoxarifadosValidados.last(), QStringLiteral("7298/1"));
        EXPECT_EQ(f.MainTable->FieldByName("APLICACAO_DIRETA")->AsInteger(), 0);
        // The tab goes away together with the mark, as it does when the user unticks the box, so
        // no cost rows can be added for an item that has no direct application.
        EXPECT_FALSE(AbaVisivel(f.PageControl1, "TabSheet2"));
    });
    EXPECT_EQ(detalhe_->completados, 0);  // the item was not stored
}

// Unticked on a new item, the item's cost rows (only those of its
// warehouse) go with its save and the expense made into one is freed;
// a discarded item keeps them.
TEST_F(AplicacaoDiretaTest, UntickedOnANewItemItsCostRowsGoWithTheSave)
{
    // The discarded round comes first because it leaves the cost rows in place for the second. The
    // other way round, the save would have deleted the row that the discard is supposed to keep.
    for (const bool grava : {false, true}) {
        SCOPED_TRACE(grava ? "saved" : "discarded");
        itens_->OnNewRecord = [](platform::db::DataSet& item) {
            item.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))->SetAsInteger(71012);
            item.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetAsInteger(7101);
            item.FieldByName(QStringLiteral("CODIGO_MATERIAL"))->SetAsInteger(1);
            item.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->SetAsInteger(7211);
            item.FieldByName(QStringLiteral("APLICACAO_DIRETA"))->SetAsInteger(1);
        };
        ScriptedDialogs dialogs;
        dialogs->AnswerModal<Form>([this, grava](Form& f) {
            Desmarca(f);
            EXPECT_FALSE(AbaVisivel(f.PageControl1, "TabSheet2"));
            // Nothing is deleted before the item's save.
            EXPECT_EQ(Linhas(), 1);
            if (grava)
                f.B_GravaClick();
            else
                f.B_SairClick();
            return mrNone;
        });
        // Only the discard asks the close question; an answer left in the queue after a save would
        // never be used.
        if (!grava)
            dialogs->Answer(mrNo);
        form_->NovoRegistro(*itens_);
        EXPECT_EQ(Linhas(), grava ? 0 : 1);
        // The row of warehouse 7299 belongs to the same invoice and material and must survive both
        // rounds.
        EXPECT_EQ(ValorInteiro(QStringLiteral("SELECT count(*) FROM korva_mat.objeto_custo_item_entrada "
                                              "WHERE codigo_almoxarifado = 7299")),
                  1);
        // count over a column leaves out nulls, so it falls from 1 to 0 when the expense's link is
        // cleared.
        EXPECT_EQ(ValorInteiro(QStringLiteral("SELECT count(id_objeto_custo_item_entrada) FROM korva_fis.cte_viagem_despesa "
                                              "WHERE id_cte_viagem_despesa = 7183")),
                  grava ? 0 : 1);
    }
}

TEST_F(FormularioItemTest, IcmsCstTakesOnlyDigits)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [&](Form& f) {
        const QValidator* validador = f.DBEdit20->validator();
        ASSERT_NE(validador, nullptr);
        for (const char* recusado : {"0a", "4-", " 40", "04,0"}) {
            QString texto = QString::fromLatin1(recusado);
            int posicao = 0;
            // Invalid, and not merely incomplete: Qt turns such a keystroke away at once, while an
            // intermediate text could still be typed. The four texts try a letter, a sign, a blank
            // and a comma.
            EXPECT_EQ(validador->validate(texto, posicao), QValidator::Invalid) << recusado;
        }
        QString texto = QStringLiteral("040");
        int posicao = 0;
        EXPECT_EQ(validador->validate(texto, posicao), QValidator::Acceptable);
    });
}

TEST_F(FormularioItemTest, DifalTabComputesTheSplit)
{
    Executa(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, forma_calculo_difal) "
                           "VALUES (7251, 'Dupla', 'D');\n"));
    Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET codigo_fornecedor = 7251 WHERE sequencial_nota_entrada = 7101"));
    // With 12% of 1000 taken off and 20% (18 + 2) put on from the inside, (1000 - 120) / 0.80
    // gives the expected base of 1100.00. The two expected shares, 80.00 and 20.00, add up to 20%
    // of 1100 less the 120 of the state of origin: 220 - 120 = 100.
    Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET codigo_natureza_operacao = 2102, valor_mercadoria = 1000, "
                           "base_calculo_icms = 1000, difal_aliquota_icms_destino = 18, difal_aliquota_interestadual = 12, "
                           "difal_percentual_pobreza = 2 WHERE sequencial_item_entrada = 71011"));
    itens_->Close();
    itens_->Open();
    // The supplier, whose calculation form is D, was put on the invoice by SQL, so the header is
    // read again for the form to find it.
    AbreCabecalho();
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        f.findChild<QPushButton*>(QStringLiteral("btnCalcularDifal"))->click();
        EXPECT_EQ(f.MainTable->FieldByName("DIFAL_BASE_ICMS_DESTINO")->AsDecimal(), D("1100.00"));
        EXPECT_EQ(f.MainTable->FieldByName("DIFAL_VALOR_ICMS_DESTINO")->AsDecimal(), D("80.00"));
        EXPECT_EQ(f.MainTable->FieldByName("DIFAL_VALOR_COMBATE_POBREZA")->AsDecimal(), D("20.00"));
    });
}

// The internal rate recalculates the rate difference only when it changed;
// a typed difference ticks "DIF (+)" for a company that marks it by itself.
TEST_F(FormularioItemTest, DifalRateExitsFollowWhatChanged)
{
    // The company's parameter makes the DIF mark follow the rate difference by itself; the marks
    // checked below depend on it.
    Executa(QStringLiteral("INSERT INTO korva_mat.parametro_materiais (codigo_empresa, marcar_auto_nota_entrada_difal) "
                           "VALUES (1, 1)"));
    Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET codigo_natureza_operacao = 2102, aliquota_icms_interno = 18, "
                           "aliquota_estado_origem = 12, diferencial_aliquota = 99 WHERE sequencial_item_entrada = 71011"));
    itens_->Close();
    itens_->Open();
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        auto* interna = f.findChild<DBEdit*>(QStringLiteral("edtAliquotaIcmsInterno"));
        auto* diferencial = f.findChild<DBEdit*>(QStringLiteral("edtDiferencialAliquota"));
        const auto campo = [&f](const char* nome) { return f.MainTable->FieldByName(QLatin1String(nome)); };
        // Passing through the internal rate without changing it leaves the difference.
        campo("DIFERENCIAL_ALIQUOTA")->SetAsInteger(99);
        interna->OnEnter();
        interna->OnExit();
        EXPECT_EQ(campo("DIFERENCIAL_ALIQUOTA")->AsInteger(), 99);
        interna->OnEnter();
        // 17 less the 12 of the state of origin gives 5. The former 99 is replaced because the
        // rate really changed between entering and leaving the edit.
        campo("ALIQUOTA_ICMS_INTERNO")->SetAsInteger(17);
        interna->OnExit();
        EXPECT_EQ(campo("DIFERENCIAL_ALIQUOTA")->AsDecimal(), D("5"));
        EXPECT_EQ(campo("CREDITA_DIFERENCIAL_ALIQUOTA")->AsInteger(), 1);
        // A difference of zero takes the mark away and a value above zero brings it back, so the
        // mark follows the value in both directions.
        campo("DIFERENCIAL_ALIQUOTA")->SetAsInteger(0);
        diferencial->OnExit();
        EXPECT_EQ(campo("CREDITA_DIFERENCIAL_ALIQUOTA")->AsInteger(), 0);
        campo("DIFERENCIAL_ALIQUOTA")->SetAsInteger(3);
        diferencial->OnExit();
        EXPECT_EQ(campo("CREDITA_DIFERENCIAL_ALIQUOTA")->AsInteger(), 1);
    });
}

// The poverty-fund value typed on the DIFAL tab leaves the PIS/COFINS bases
// of a supplier holding the injunction, as "Calcular" does.
TEST_F(FormularioItemTest, PovertyFundValueLeavesTheInjunctionsPisCofinsBases)
{
    Executa(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, liminar_excluir_icms_base_pis) "
                           "VALUES (7252, 'Liminar', 1)"));
    Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET codigo_natureza_operacao = 2102, valor_icms_destacado_nfe = 10 "
                           "WHERE sequencial_item_entrada = 71011"));
    // The item takes its base exceptions from its PIS/COFINS code.
    Executa(QStringLiteral("UPDATE korva_fis.situacao_tributaria_pis_cofins SET possui_excecao_base_pis_cofins = 1, "
                           "deduz_fecp_base_pis = 1, deduz_fecp_base_cofins = 0 WHERE codigo_situacao_tributaria = '50'"));
    itens_->Close();
    itens_->Open();
    AbreCabecalho(QStringLiteral("codigo_fornecedor = 7252"));
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        f.MainTable->FieldByName("DIFAL_VALOR_COMBATE_POBREZA")->SetAsInteger(20);
        f.findChild<DBEdit*>(QStringLiteral("edtDifaValorCombatePobreza"))->OnExit();
        EXPECT_EQ(f.MainTable->FieldByName("BASE_CALCULO_PIS")->AsDecimal(), D("80.00"));
        EXPECT_EQ(f.MainTable->FieldByName("BASE_CALCULO_COFINS")->AsDecimal(), D("100.00"));
    });
}

// "Calcular" without the ending state's rate warns and zeroes the split; the
// injunction's PIS base then no longer loses the poverty fund it had.
TEST_F(FormularioItemTest, SplitZeroedForAMissingEndingRateGivesBackTheInjunctionsPisBase)
{
    Executa(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, liminar_excluir_icms_base_pis) "
                           "VALUES (7253, 'Liminar', 1)"));
    // The item is stored with a fund value of 20 and an interstate rate, but without the rate of
    // the ending state, which is what the calculation will miss.
    Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET codigo_natureza_operacao = 2102, valor_icms_destacado_nfe = 10, "
                           "difal_valor_combate_pobreza = 20, difal_aliquota_interestadual = 12 "
                           "WHERE sequencial_item_entrada = 71011"));
    // The item takes its base exceptions from its PIS/COFINS code.
    Executa(QStringLiteral("UPDATE korva_fis.situacao_tributaria_pis_cofins SET possui_excecao_base_pis_cofins = 1, "
                           "deduz_fecp_base_pis = 1, deduz_fecp_base_cofins = 0 WHERE codigo_situacao_tributaria = '50'"));
    itens_->Close();
    itens_->Open();
    AbreCabecalho(QStringLiteral("codigo_fornecedor = 7253"));
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        // The opening itself has already worked out the base from the stored fund: 100 - 20 =
        // 80.00. This fixes the starting point, so that the 100.00 at the end is a real change.
        EXPECT_EQ(f.MainTable->FieldByName("BASE_CALCULO_PIS")->AsDecimal(), D("80.00"));
        f.findChild<QPushButton*>(QStringLiteral("btnCalcularDifal"))->click();
        EXPECT_EQ(f.MainTable->FieldByName("DIFAL_VALOR_COMBATE_POBREZA")->AsDecimal(), D("0"));
        EXPECT_EQ(f.MainTable->FieldByName("BASE_CALCULO_PIS")->AsDecimal(), D("100.00"));
    });
    EXPECT_TRUE(dialogs->Texts().join(u'|').contains(QStringLiteral("A Alíquota UF Término não foi informada.")));
}

// The deferred ICMS's exit recomputes the ICMS value unless it is released.
TEST_F(FormularioItemTest, DeferredIcmsExitRecomputesAnUnreleasedIcmsValue)
{
    for (const bool liberado : {false, true}) {
        SCOPED_TRACE(liberado);
        ScriptedDialogs dialogs;
        Altera(dialogs, {mrNo}, [liberado](Form& f) {
            // The mark is set through the box's own field, so the test does not need the column's
            // name, and no click handler runs that could change the value.
            f.findChild<DBCheckBox*>(QStringLiteral("chkLiberadoIcms"))->Field()->SetAsInteger(liberado ? 1 : 0);
            // 99 is far from the computed 12% of 100, so it can be seen whether the exit kept it
            // or replaced it with 12.00.
            f.MainTable->FieldByName("VALOR_ICMS_NFE")->SetAsInteger(99);
            f.findChild<DBEdit*>(QStringLiteral("edtIcmsDiferido"))->OnExit();
            EXPECT_EQ(f.MainTable->FieldByName("VALOR_ICMS_NFE")->AsDecimal(), liberado ? D("99") : D("12.00"));
        });
    }
}

TEST_F(FormularioItemTest, PurchaseQuantityExitDerivesStockQuantityGoodsValueAndTotal)
{
    Executa(QStringLiteral("INSERT INTO korva_mat.conversao_unidade_material (codigo_material, codigo_unidade_medida, fator) "
                           "VALUES (1, 'CX', 12)"));
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        const auto campo = [&f](const char* nome) { return f.MainTable->FieldByName(QLatin1String(nome)); };
        // The unit is changed to the box of 12 without running its own exit, so the quantity's
        // exit has to find the factor: 3 boxes give 36 stock units.
        campo("CODIGO_UNIDADE_MEDIDA")->SetAsString(QStringLiteral("CX"));
        campo("QUANTIDADE_CONVERSAO")->SetAsInteger(3);
        // 3 times 3.335 is 10.005, which lies exactly halfway and must round up to 10.01. With
        // 1.00 of IPI the total is 11.01.
        campo("VALOR_UNITARIO_ITEM")->SetAsDecimal(D("3.335"));
        campo("VALOR_IPI")->SetAsDecimal(D("1.00"));
        f.DBEdit12Exit();
        EXPECT_EQ(campo("QUANTIDADE_UND")->AsDecimal(), D("36"));
        EXPECT_EQ(campo("VALOR_MERCADORIA")->AsDecimal(), D("10.01"));
        EXPECT_EQ(campo("VALOR_TOTAL")->AsDecimal(), D("11.01"));
        // The stock cost over the stock quantity.
        EXPECT_GT(campo("VALOR_UNITARIO")->AsDecimal(), platform::Decimal());
    });
}

TEST_F(FormularioItemTest, ItemDiscountBecomesTheInvoicesDiscount)
{
    // The second item brings 3.00 of its own, so the invoice's new discount must be the sum over
    // the items: 3.00 stored plus the 4.5 passed in for item 71011.
    Executa(QStringLiteral("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, "
                           "codigo_material, valor_desconto_item) VALUES (71012, 7101, 2, 3.00)"));
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [this](Form& f) {
        // The form writes into the header, which has to be in edit for that. The cancel below
        // takes the change back, so the header is not left half edited when the form closes.
        detalhe_->cabecalho.Edit();
        f.ConfigurarCampoDesconto(71011, D("4.5"), QStringLiteral("S"));
        EXPECT_EQ(detalhe_->cabecalho.FieldByName("DESCONTOS")->AsDecimal(), D("7.50"));
        detalhe_->cabecalho.Cancel();
    });
}

TEST_F(FormularioItemTest, ReleasedIcmsValueSurvivesAnUnchangedValueButNotAChangedOne)
{
    Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET liberado_valor_icms_nfe = 1, valor_icms_nfe = 9 "
                           "WHERE sequencial_item_entrada = 71011"));
    itens_->Close();
    itens_->Open();
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        auto* frete = f.findChild<DBEdit*>(QStringLiteral("DBEdit22"));
        auto* caixa = f.findChild<QCheckBox*>(QStringLiteral("chkLiberadoIcms"));
        // The test is about losing the mark, so it stops here if the form did not open with the
        // box ticked.
        ASSERT_TRUE(caixa->isChecked());
        // The first pass enters and leaves without a change and must keep both the mark and the
        // typed 9. The second changes the freight in between, and only then is the release
        // withdrawn.
        frete->OnEnter();
        frete->OnExit();
        EXPECT_TRUE(caixa->isChecked());
        EXPECT_EQ(f.MainTable->FieldByName("VALOR_ICMS_NFE")->AsInteger(), 9);
        frete->OnEnter();
        f.MainTable->FieldByName("VALOR_FRETE")->SetAsInteger(5);
        frete->OnExit();
        EXPECT_FALSE(caixa->isChecked());
    });
}

TEST_F(FormularioItemTest, RetainedStFormatListsAnEmptyEntryThenTheFormats)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        auto* formato = f.findChild<DBLookupComboBox*>(QStringLiteral("DBLCBFormatoICMSST"));
        ASSERT_NE(formato, nullptr);
        // Three entries: the empty one that lets the user take the format away, and the two
        // formats. The index in the box therefore equals the stored format number.
        ASSERT_EQ(formato->count(), 3);
        EXPECT_EQ(formato->itemText(0), QString());
        EXPECT_EQ(formato->itemText(2), QStringLiteral("ICMS ST apurado no momento da entrada no estabelecimento"));
        formato->setCurrentIndex(2);
        // Setting the index from a program does not send activated, which Qt reserves for a choice
        // by the user. The signal is sent by hand so that the choice reaches the field.
        emit formato->activated(2);
        EXPECT_EQ(f.MainTable->FieldByName("FORMATO_ICMS_ST_RETIDO")->AsInteger(), 2);
    });
}

// Formats 1 and 2 carry the retained value into the ST value; no format leaves it.
TEST_F(FormularioItemTest, RetainedStValueBecomesTheStValueOnlyForFormatsOneAndTwo)
{
    struct Caso {
        QVariant formato;
        const char* esperado;
    };
    // 1.00 is the ST value already on the item and 4.50 the retained one; the result shows which
    // of the two is left after the exit.
    const Caso casos[] = {{QVariant(), "1.00"}, {1, "4.50"}, {2, "4.50"}};
    for (const Caso& caso : casos) {
        ScriptedDialogs dialogs;
        Altera(dialogs, {mrNo}, [&](Form& f) {
            f.MainTable->FieldByName("VALOR_ICMS_ST")->SetAsDecimal(D("1.00"));
            f.MainTable->FieldByName("VALOR_ICMS_ST_RETIDO")->SetAsDecimal(D("4.50"));
            if (caso.formato.isNull())
                f.MainTable->FieldByName("FORMATO_ICMS_ST_RETIDO")->Clear();
            else
                f.MainTable->FieldByName("FORMATO_ICMS_ST_RETIDO")->SetAsInteger(caso.formato.toInt());
            f.findChild<DBEdit*>(QStringLiteral("edtValorIcmsStRetido"))->OnExit();
            EXPECT_EQ(f.MainTable->FieldByName("VALOR_ICMS_ST")->AsDecimal(), D(caso.esperado))
                << caso.formato.toString().toStdString();
        });
    }
}

TEST_F(FormularioItemTest, RemittanceNumberFindsTheSuppliersPendingStorageRemittance)
{
    // The two outgoing invoices are alike except for their client. Number 720101 belongs to the
    // client with the supplier's entity 7250 and number 720102 to that of entity 7251, so only the
    // link through the entity can tell them apart.
    Sql(QStringLiteral(R"SQL(UPDATE korva_mat.categoria_nota_entrada SET realizar_apontamento_ret_rem = 1 WHERE sequencial_categoria_entrada = 901;
INSERT INTO korva_ven.entidade (id_entidade, nome) VALUES (7250, 'Armazém'), (7251, 'Outro');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (7250, 'Armazém', 7250);
UPDATE korva_mat.nota_entrada SET codigo_fornecedor = 7250 WHERE sequencial_nota_entrada = 7101;
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade) VALUES (7250, 7250), (7251, 7251);
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, remessa_armazenagem) VALUES (7201, 1);
INSERT INTO korva_ven.pedido (sequencial_pedido, sequencial_categoria_pedido) VALUES (7201, 7201);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material) VALUES (7201, 1);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, situacao, sequencial_pedido) VALUES
    (7201, 720101, 7250, 'I', 7201), (7202, 720102, 7251, 'I', 7201);
INSERT INTO korva_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto) VALUES
    (7201, 7201), (7202, 7201)
)SQL"));
    AbreCabecalho();
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        auto* numero = f.findChild<QLineEdit*>(QStringLiteral("edtNotaRemessa"));
        EXPECT_TRUE(f.findChild<QWidget*>(QStringLiteral("pnlNotaSaida"))->isVisibleTo(&f));
        // The number is a plain edit and not bound to a field, so it is set as text. What reaches
        // the item is the key of the invoice found, 7201, and not the number typed.
        numero->setText(QStringLiteral("720102"));
        // Number 720102 exists, but for another client. It is refused like an unknown one, and the
        // item's link stays empty.
        EXPECT_THROW(f.edtNotaRemessaExit(), platform::EAbort);
        EXPECT_TRUE(f.MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA")->IsNull());
        numero->setText(QStringLiteral("720101"));
        f.edtNotaRemessaExit();
        EXPECT_EQ(f.MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger(), 7201);
    });
    EXPECT_EQ(dialogs->Texts().first(), QStringLiteral("Atenção! Nota Remessa não localizada. Por favor verifique."));
}

TEST_F(FormularioItemTest, ChangedIcmsBaseUnticksTheIcmsPisAndCofinsValues)
{
    // Three marks are set so that the change can be seen to reach the right ones: a new ICMS base
    // withdraws those of ICMS and PIS and leaves the one of IPI alone.
    Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET liberado_valor_icms_nfe = 1, liberado_valor_pis_nfe = 1, "
                           "liberado_valor_ipi_nfe = 1 WHERE sequencial_item_entrada = 71011"));
    itens_->Close();
    itens_->Open();
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        auto* base = f.findChild<DBEdit*>(QStringLiteral("edtBaseIcms"));
        const auto marcada = [&f](const char* nome) { return f.findChild<QCheckBox*>(QLatin1String(nome))->isChecked(); };
        base->OnEnter();
        f.MainTable->FieldByName("BASE_CALCULO_ICMS")->SetAsInteger(80);
        base->OnExit();
        EXPECT_FALSE(marcada("chkLiberadoIcms"));
        EXPECT_FALSE(marcada("chkLiberadoPis"));
        EXPECT_TRUE(marcada("chkLiberadoIpi"));
    });
}

}  // namespace

namespace {

// The lower tabs follow the invoice's category and the item's material.
TEST_F(FormularioItemTest, LowerTabsFollowTheCategoryAndTheMaterial)
{
    ScriptedDialogs dialogs;
    // First the seeded category and material, for which all four tabs are hidden. The same item
    // then shows them all after the rows below, so the tabs are decided anew on each opening.
    Altera(dialogs, {mrNo}, [](Form& f) {
        for (const char* aba : {"TabSheet2", "TabLoteValidade", "TabSheet1", "TS_Importacao"})
            EXPECT_FALSE(AbaVisivel(f.PageControl1, aba)) << aba;
    });
    // Material 1 may already be there, so the insert turns into an update of its lot mark on a
    // conflict. The category switches on import, asset control and cost splitting together.
    Sql(QStringLiteral(R"SQL(
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, importacao, controle_patrimonial,
    operacao_controle_patrimonial, objeto_custo_item_nota_entrada) VALUES (8990, 'Importação de imobilizado', 1, 1, 'A', 1);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade)
    VALUES (1, 'Com lote', 'UN', 'S') ON CONFLICT (codigo_material) DO UPDATE SET utiliza_lote_validade = 'S'
)SQL"));
    AbreCabecalho(QStringLiteral("sequencial_categoria_entrada = 8990"));
    // Closing confirms locations that do not cover the purchase quantity.
    Altera(dialogs, {mrYes, mrNo}, [](Form& f) {
        for (const char* aba : {"TabSheet2", "TabLoteValidade", "TabSheet1", "TS_Importacao"})
            EXPECT_TRUE(AbaVisivel(f.PageControl1, aba)) << aba;
        EXPECT_EQ(f.PageControl1->currentWidget()->objectName(), QStringLiteral("TabSheet2"));
    });
}


// The asset controls by the category's operation: bought ("A"), transferred
// ("T") or back from repair ("R"), and the depreciation of the item's asset
// category; only an operation with locations asks about them on closing.
TEST_F(FormularioItemTest, AssetTabFollowsTheOperationAndTheDepreciationOfTheCategory)
{
    Sql(QStringLiteral(R"SQL(
INSERT INTO korva_fis.categoria (id_categoria, descricao, calcular_depreciacao, taxa_depreciacao) VALUES
    (8995, 'Veículos', 1, 20), (8996, 'Ferramentas', 1, 0), (8997, 'Terrenos', 0, 0);
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, controle_patrimonial,
    operacao_controle_patrimonial) VALUES (8991, 'Imobilizado', 1, 'A')
)SQL"));
    struct Caso {
        const char* nome;
        const char* operacao;
        // These codes are inserted without quotes, so the text NULL becomes a real null in the
        // row.
        const char* bemInicial;  // the item's codes, "NULL" when not given
        const char* bem;
        int categoria;
        bool inicialHabilitado;
        bool bemHabilitado;
        bool depreciacao;   // the "Depreciação" tab
        bool vidaTaxaLivres;
        bool perguntaLocalizacoes;
    };
    // The code edit is locked once it has a value, whichever of the two codes the operation uses.
    // The depreciation tab needs a purchase or a transfer and a category that depreciates; life
    // and rate are open only when that category has no rate of its own, as with 8996.
    const Caso casos[] = {
        {"bought, no code yet, category with a rate", "A", "NULL", "NULL", 8995, true, true, true, false, true},
        {"bought, code given, category without a rate", "A", "5001", "NULL", 8996, false, true, true, true, true},
        {"transferred, category that does not depreciate", "T", "NULL", "NULL", 8997, true, true, false, false, true},
        {"back from repair, no asset yet", "R", "NULL", "NULL", 8995, true, true, false, false, false},
        {"back from repair, asset given", "R", "NULL", "896", 8995, true, false, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Executa(QStringLiteral("UPDATE korva_mat.categoria_nota_entrada SET operacao_controle_patrimonial = '%1' "
                               "WHERE sequencial_categoria_entrada = 8991")
                    .arg(QLatin1String(c.operacao)));
        // The two texts go in with one call so that they fill %1 and %2 in a single pass; the
        // category's number then takes the remaining %3.
        Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET codigo_bem_inicial = %1, codigo_bem = %2, "
                               "id_categoria_bem = %3 WHERE sequencial_item_entrada = 71011")
                    .arg(QLatin1String(c.bemInicial), QLatin1String(c.bem))
                    .arg(c.categoria));
        itens_->Close();
        itens_->Open();
        AbreCabecalho(QStringLiteral("sequencial_categoria_entrada = 8991"));
        const bool retorno = QLatin1String(c.operacao) == QLatin1String("R");
        ScriptedDialogs dialogs;
        // The lists are named because the choice below needs two operands of one type. The first
        // answers the question about the locations with Yes before the close question gets its No;
        // a return from repair asks only the latter.
        const std::initializer_list<ModalResult> respostas = {mrYes, mrNo};
        const std::initializer_list<ModalResult> semLocalizacao = {mrNo};
        Altera(dialogs, c.perguntaLocalizacoes ? respostas : semLocalizacao, [&](Form& f) {
            ASSERT_TRUE(AbaVisivel(f.PageControl1, "TabSheet1"));
            QWidget* aba = f.AbaPatrimonio;
            const auto controle = [aba](const char* nome) {
                QWidget* w = aba->findChild<QWidget*>(QLatin1String(nome));
                EXPECT_NE(w, nullptr) << nome;
                return w;
            };
            auto* abas = aba->findChild<QTabWidget*>(QStringLiteral("pcPatrimonio"));
            const auto abaVisivel = [abas](const char* nome) {
                return abas->isTabVisible(abas->indexOf(abas->findChild<QWidget*>(QLatin1String(nome))));
            };
            // isHidden tells whether the control itself was hidden. isVisible would also be false
            // for a control whose page is simply not the current one.
            EXPECT_EQ(!controle("DBEdit34")->isHidden(), !retorno);
            EXPECT_EQ(!controle("DBEdit29")->isHidden(), retorno);
            EXPECT_EQ(!controle("btnBem")->isHidden(), retorno);
            if (!retorno) {
                EXPECT_EQ(controle("DBEdit34")->isEnabled(), c.inicialHabilitado);
            } else {
                EXPECT_EQ(controle("DBEdit29")->isEnabled(), c.bemHabilitado);
            }
            EXPECT_EQ(static_cast<DBEdit*>(controle("DBEdit21"))->ReadOnly(), retorno);
            EXPECT_EQ(!controle("DBEdit30")->isHidden(), QLatin1String(c.operacao) != QLatin1String("A"));
            EXPECT_EQ(!controle("lbl_DBEdit30")->isHidden(), QLatin1String(c.operacao) != QLatin1String("A"));
            for (const char* nome : {"tsSeriePlaca", "tsCiap", "tsLocalizacao"})
                EXPECT_EQ(abaVisivel(nome), !retorno) << nome;
            EXPECT_EQ(abaVisivel("tsDepreciacao"), c.depreciacao);
            if (c.depreciacao) {
                for (const char* nome : {"DBEdit27", "DBEdit31"})
                    EXPECT_EQ(controle(nome)->isEnabled(), c.vidaTaxaLivres) << nome;
            }
            // After tabs have been shown and hidden, the asset tab must open on its first data
            // page.
            EXPECT_EQ(abas->currentWidget()->objectName(), QStringLiteral("tsDados"));
        });
        const QString pergunta = QStringLiteral("A soma das quantidades informada na aba Patrimônio->Localização->Objeto "
                                                "Custo deverá ser igual a quantidade Compra do Item da Nota! Deseja continuar?");
        EXPECT_EQ(dialogs->Texts().contains(pergunta), c.perguntaLocalizacoes);
    }
}

}  // namespace

namespace {

// The tax code lookups: what each offers, where the pick goes and that the
// field's exit runs on it.
class PesquisaImpostoTest : public FormularioItemTest {
protected:
    void SetUp() override
    {
        FormularioItemTest::SetUp();
        pesquisa_.reset(CreateForm<TF_PesquisaGlobal2>());
        anterior_ = F_PesquisaGlobal2;
        F_PesquisaGlobal2 = pesquisa_.get();
    }
    void TearDown() override
    {
        // The old pointer goes back before the lookup is destroyed, so the global never refers to
        // a deleted window.
        F_PesquisaGlobal2 = anterior_;
        pesquisa_.reset();
        FormularioItemTest::TearDown();
    }

    // Clicks the button on the shown item, notes the codes offered (column
    // `coluna`, 0-based) and picks `escolha` (nothing when empty).
    void Escolhe(std::function<void(Form&)> clica, int coluna, const QString& escolha, std::function<void(Form&)> confere)
    {
        ScriptedDialogs dialogs;
        // Captured by copy, as the handler is kept in the script and called later, when the form
        // is shown.
        dialogs->AnswerModal<Form>([=](Form& f) {
            clica(f);
            confere(f);
            f.B_SairClick();
            return mrNone;
        });
        dialogs->AnswerModal<TF_PesquisaGlobal2>([this, coluna, escolha](TF_PesquisaGlobal2& p) {
            oferecidos_.clear();
            bool achou = false;
            // Two passes: the first walks all the rows to note what is offered, and the second
            // stops on the wanted one, because OK takes the row under the cursor. If the code is
            // not offered the lookup is cancelled, and confere then finds the item unchanged.
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                oferecidos_ << p.Query.Fields(coluna)->AsString();
            for (p.Query.First(); !escolha.isEmpty() && !p.Query.Eof(); p.Query.Next())
                if (p.Query.Fields(coluna)->AsString() == escolha) {
                    achou = true;
                    break;
                }
            return achou ? mrOk : mrCancel;
        });
        dialogs->Answer(mrNo);
        form_->AlteraRegistro(*itens_);
    }

    std::unique_ptr<TF_PesquisaGlobal2> pesquisa_;
    TF_PesquisaGlobal2* anterior_ = nullptr;
    // Refilled each time the lookup opens, so after several rounds it holds the offer of the last
    // one.
    QStringList oferecidos_;
};

TEST_F(PesquisaImpostoTest, FreightCategoryOffersEveryEntryNature)
{
    Executa(QStringLiteral("UPDATE korva_mat.categoria_nota_entrada SET eh_frete = 1 WHERE sequencial_categoria_entrada = 901"));
    Escolhe([](Form& f) { f.b_cfop->click(); }, 1, {}, [](Form& f) {
        // Nothing picked: the item keeps its CFOP.
        EXPECT_EQ(f.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsInteger(), 1102);
    });
    // Sorted because the test is about which codes are offered and not about the order in which
    // the lookup lists them.
    oferecidos_.sort();
    EXPECT_EQ(oferecidos_, (QStringList{QStringLiteral("1102"), QStringLiteral("2102")}));
}

TEST_F(PesquisaImpostoTest, CfopLookupOffersTheNaturesOfTheStatesKind)
{
    Sql(QStringLiteral(R"SQL(INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza)
    VALUES (3102, 'Compra do exterior', 'E', 'EI');
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Empresa', 'MT');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, uf) VALUES (7150, 'Fornecedor', 'MT');
UPDATE korva_mat.nota_entrada SET codigo_fornecedor = 7150 WHERE sequencial_nota_entrada = 7101
)SQL"));
    struct Caso {
        const char* ufFornecedor;
        const char* oferecido;
    };
    // The company is in MT. A supplier in the same state offers the CFOP beginning with 1, one in
    // SP that beginning with 2, and one marked EX that beginning with 3.
    for (const Caso& c : {Caso{"MT", "1102"}, Caso{"SP", "2102"}, Caso{"EX", "3102"}}) {
        SCOPED_TRACE(c.ufFornecedor);
        Executa(QStringLiteral("UPDATE korva_mat.fornecedor SET uf = '%1' WHERE codigo_fornecedor = 7150")
                    .arg(QLatin1String(c.ufFornecedor)));
        Escolhe([](Form& f) { f.b_cfop->click(); }, 1, {}, [](Form&) {});
        EXPECT_EQ(oferecidos_, QStringList{QLatin1String(c.oferecido)});
    }
}

TEST_F(PesquisaImpostoTest, F3OnTheCfopOpensItsLookup)
{
    Escolhe(
        [](Form& f) {
            QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
            // Sent to the edit itself, so the key goes through the same handling as one typed
            // there. The list must not be empty at the end, which proves that the lookup opened,
            // as the item had CFOP 1102 before.
            QCoreApplication::sendEvent(f.DBEdit18, &f3);
        },
        1, QStringLiteral("1102"),
            [](Form& f) { EXPECT_EQ(f.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsInteger(), 1102); });
    EXPECT_FALSE(oferecidos_.isEmpty());
}

TEST_F(PesquisaImpostoTest, IcmsCstPickRunsTheCstExit)
{
    Escolhe([](Form& f) { f.b_STributaria->click(); }, 1, QStringLiteral("040"), [](Form& f) {
        EXPECT_EQ(f.MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), QStringLiteral("040"));
        // A CST of another taxation type: the exit recomputes, no ICMS is left.
        EXPECT_EQ(f.MainTable->FieldByName("VALOR_ICMS_NFE")->AsDecimal(), D("0.00"));
    });
}

// The list is compared as a whole, so a code for outgoing goods that slipped in would fail the
// test.
TEST_F(PesquisaImpostoTest, IpiCstLookupOffersEntryCodesOnly)
{
    Escolhe([](Form& f) { f.SpeedButton11->click(); }, 1, QStringLiteral("03"), [](Form& f) {
        EXPECT_EQ(f.MainTable->FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString(), QStringLiteral("03"));
    });
    oferecidos_.sort();
    EXPECT_EQ(oferecidos_, (QStringList{QStringLiteral("00"), QStringLiteral("03")}));
}

TEST_F(PesquisaImpostoTest, PisCofinsPickSetsBothCodesAndRunsTheExit)
{
    // The code is in column 0 of this lookup, unlike the CFOP and CST lookups, where it is in
    // column 1.
    Escolhe([](Form& f) { f.b_sit_pis_cofins->click(); }, 0, QStringLiteral("70"), [](Form& f) {
        EXPECT_EQ(f.MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString(), QStringLiteral("70"));
        EXPECT_EQ(f.MainTable->FieldByName("SITUACAO_TRIBUTARIA_COFINS")->AsString(), QStringLiteral("70"));
    });
    EXPECT_FALSE(oferecidos_.contains(QStringLiteral("01")));
}

TEST_F(PesquisaImpostoTest, LookupButtonsFollowTheirEdits)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        // Clearing the tax fields locks their edits. The buttons must follow, as a lookup could
        // otherwise still fill a field that the user may not type in.
        f.LimpaCamposImpostos();
        for (QToolButton* botao : {f.b_cfop, f.b_STributaria, f.SpeedButton11, f.b_sit_pis_cofins})
            EXPECT_FALSE(botao->isEnabled()) << botao->objectName().toStdString();
    });
}

}  // namespace

namespace {

TEST_F(PesquisaImpostoTest, CreditLookupsOfferOnlyWhatTheCfopLinks)
{
    // The new links belong to CFOP 2102, while the item has 1102. Code 2 must therefore not be
    // offered, and the list comes down to the code 1 linked to the item's own CFOP.
    Sql(QStringLiteral(R"SQL(INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (2, 'Insumo');
INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (2102, 2);
INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (2102, 2)
)SQL"));
    struct Caso {
        const char* botao;
        const char* coluna;
    };
    for (const Caso& c : {Caso{"b_base_credito", "CODIGO_BASE_CREDITO"}, Caso{"b_tipo_credito", "CODIGO_TIPO_CREDITO"}}) {
        SCOPED_TRACE(c.botao);
        Escolhe([&c](Form& f) { f.findChild<QToolButton*>(QLatin1String(c.botao))->click(); }, 0, QStringLiteral("1"),
                [&c](Form& f) { EXPECT_EQ(f.MainTable->FieldByName(QLatin1String(c.coluna))->AsInteger(), 1); });
        EXPECT_EQ(oferecidos_, QStringList{QStringLiteral("1")});
    }
}

TEST_F(PesquisaImpostoTest, RubroAndObservationCodesArePickedFromTheIcmsCodes)
{
    // This lookup writes into the same column as the ICMS code, the situation code, and not into a
    // column of its own.
    Escolhe([](Form& f) { f.B_Rubro->click(); }, 1, QStringLiteral("020"), [](Form& f) {
        EXPECT_EQ(f.MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), QStringLiteral("020"));
    });
    Escolhe(
        [](Form& f) {
            // The observation's button works only while the box is ticked, so the box is ticked
            // first, by writing its field and running its click handler.
            f.MainTable->FieldByName("IMPRIME_OBS_LIVROS")->SetAsInteger(1);
            f.dbCheckImprimeObsLivrosClick();
            f.b_cst_obsicms->click();
        },
        1, QStringLiteral("040"),
        [](Form& f) { EXPECT_EQ(f.MainTable->FieldByName("IMPRIME_OBS_CST_ICMS_NOTA")->AsString(), QStringLiteral("040")); });
}

// The books' observation: its figures open with the box; unticked they are
// cleared; an ICMS code moving into taxation type 1 ticks it.
TEST_F(FormularioItemTest, BooksObservationFollowsItsBoxAndTheIcmsCode)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        EXPECT_FALSE(f.DBEditCSTOBS->isEnabled());
        auto* item = f.MainTable;
        // The field is written and the handler called by hand, in the order of a real click: the
        // handler then reads the new value and opens or clears the figures by it.
        item->FieldByName("IMPRIME_OBS_LIVROS")->SetAsInteger(1);
        f.dbCheckImprimeObsLivrosClick();
        EXPECT_TRUE(f.DBEditCSTOBS->isEnabled());
        EXPECT_TRUE(f.b_cst_obsicms->isEnabled());
        item->FieldByName("IMPRIME_OBS_CST_ICMS_NOTA")->SetAsString(QStringLiteral("020"));
        item->FieldByName("IMPRIME_OBS_VALOR_ICMS")->SetAsString(QStringLiteral("12.50"));
        // An empty code is refused at the exit.
        item->FieldByName("IMPRIME_OBS_CST_ICMS_NOTA")->Clear();
        EXPECT_THROW(f.DBEditCSTOBSExit(), platform::EAbort);
        item->FieldByName("IMPRIME_OBS_CST_ICMS_NOTA")->SetAsString(QStringLiteral("020"));
        item->FieldByName("IMPRIME_OBS_LIVROS")->SetAsInteger(0);
        f.dbCheckImprimeObsLivrosClick();
        EXPECT_FALSE(f.DBEditCSTOBS->isEnabled());
        EXPECT_TRUE(item->FieldByName("IMPRIME_OBS_CST_ICMS_NOTA")->IsNull());
        EXPECT_EQ(item->FieldByName("IMPRIME_OBS_VALOR_ICMS")->AsInteger(), 0);

        // From a code of type 2 to one of type 1 the box ticks itself.
        item->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(QStringLiteral("040"));
        f.DBEdit20Exit();
        EXPECT_EQ(item->FieldByName("IMPRIME_OBS_LIVROS")->AsInteger(), 0);
        item->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(QStringLiteral("000"));
        f.DBEdit20Exit();
        EXPECT_EQ(item->FieldByName("IMPRIME_OBS_LIVROS")->AsInteger(), 1);
        EXPECT_TRUE(f.dbCheckImprimeObsLivros->isEnabled());
        EXPECT_TRUE(f.DBEditCSTOBS->isEnabled());
    });
}

// The price-list boxes are shown only where the category asks for bulletins,
// and only show what the bulletin decided.
TEST_F(FormularioItemTest, PriceListBoxesFollowTheBulletinCategoryAndAreNeverTyped)
{
    // One box is stored as set and the other as not set, so the checks below show that each box
    // reads its own column.
    Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET modalidade_icms = 1, modalidade_icms_st = 0 "
                           "WHERE sequencial_item_entrada = 71011"));
    itens_->Close();
    itens_->Open();
    for (const int boletim : {0, 1}) {
        SCOPED_TRACE(boletim);
        Executa(QStringLiteral("UPDATE korva_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = %1 "
                               "WHERE sequencial_categoria_entrada = 901")
                    .arg(boletim));
        ScriptedDialogs dialogs;
        Altera(dialogs, {mrNo}, [&](Form& f) {
            auto* icms = f.findChild<DBCheckBox*>(QStringLiteral("chkPautaIcms"));
            auto* st = f.findChild<DBCheckBox*>(QStringLiteral("chkPautaIcmsSt"));
            EXPECT_EQ(!icms->isHidden(), boletim == 1);
            EXPECT_EQ(!st->isHidden(), boletim == 1);
            EXPECT_TRUE(icms->isChecked());
            EXPECT_FALSE(st->isChecked());
            // Read-only in both rounds, also when the boxes are shown: they can be seen but not
            // changed on this form.
            EXPECT_TRUE(icms->ReadOnly());
            EXPECT_TRUE(st->ReadOnly());
        });
    }
}

// A stored item's description is typed only for a service; a new item's always.
TEST_F(FormularioItemTest, DescriptionOfAStoredItemIsTypedOnlyForAService)
{
    // Both materials are removed first, so the insert cannot meet rows with the same codes.
    Sql(QStringLiteral(R"SQL(DELETE FROM korva_mat.material WHERE codigo_material IN (7301, 7302);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, tipo_material) VALUES
    (7301, 'Manutenção', 'UN', 'S'), (7302, 'Sal grosso', 'KG', 'M')
)SQL"));
    for (const auto& caso : {std::pair{7301, true}, std::pair{7302, false}}) {
        const int material = caso.first;
        const bool servico = caso.second;
        SCOPED_TRACE(material);
        Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET codigo_material = %1 WHERE sequencial_item_entrada = 71011")
                    .arg(material));
        itens_->Close();
        itens_->Open();
        ScriptedDialogs dialogs;
        Altera(dialogs, {mrNo}, [&](Form& f) {
            EXPECT_EQ(f.findChild<platform::ui::DBMemo*>(QStringLiteral("DBMemo1"))->isEnabled(), servico);
        });
    }
}

// Grid purchasing: a stored item's material comes from its order and is not
// changed; a new one is picked. "Aplicação Direta" is free on a new item.
TEST_F(FormularioItemTest, GridPurchasingLocksTheMaterialOfAStoredItemOnly)
{
    // The configuration is replaced and not updated, so the grid purchasing mark stands on the one
    // row there is, and the other settings are left at their defaults.
    Executa(QStringLiteral("DELETE FROM korva.config_korva"));
    Executa(QStringLiteral("INSERT INTO korva.config_korva (compra_grade) VALUES (1)"));
    {
        // In a block of its own, so the first script is finished and gone before the second one
        // for the new item takes over the dialogs.
        ScriptedDialogs dialogs;
        Altera(dialogs, {mrNo}, [&](Form& f) {
            EXPECT_FALSE(f.DBEdit1->isEnabled());
            EXPECT_FALSE(f.b_fornecedor->isEnabled());
        });
    }
    itens_->OnNewRecord = [](platform::db::DataSet& item) {
        item.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetAsInteger(7101);
    };
    ScriptedDialogs dialogs;
    dialogs->AnswerModal<Form>([](Form& f) {
        EXPECT_TRUE(f.DBEdit1->isEnabled());
        EXPECT_TRUE(f.b_fornecedor->isEnabled());
        EXPECT_TRUE(f.cbTipoAplicacao->isEnabled());
        f.B_SairClick();
        return mrNone;
    });
    dialogs->Answer(mrNo);
    form_->NovoRegistro(*itens_);
}

// The form comes back inside the screen, clear of the task bar; a form
// taller than the room left keeps its top on the screen.
TEST(PosicaoFormularioItem, KeepsTheWindowOnTheScreen)
{
    struct Caso {
        const char* nome;
        QRect janela;
        int margem;
        QPoint esperado;
    };
    const QRect tela(0, 0, 1366, 768);
    // The limits follow from the screen of 1366 by 768: the right edge allows x up to 1366 - 800 =
    // 566, and the bottom y up to 768 - 30 - 515 = 223. Without the margin that limit is 253, so
    // 240 may stay. For the tall window 768 - 30 - 742 is -4, and the top wins with 0.
    const Caso casos[] = {
        {"inside stays", {100, 50, 800, 515}, 30, {100, 50}},
        {"left and top off", {-40, -10, 800, 515}, 30, {0, 0}},
        {"right edge off", {900, 50, 800, 515}, 30, {566, 50}},
        {"bottom into the margin", {100, 240, 800, 515}, 30, {100, 223}},
        {"bottom without margin", {100, 240, 800, 515}, 0, {100, 240}},
        {"taller than the room", {100, 100, 800, 742}, 30, {100, 0}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(korva::itens_entrada::MantemNaTela(caso.janela, tela, caso.margem).topLeft(), caso.esperado);
        // The window is moved and not shrunk, even when it does not fit into the room that is
        // left.
        EXPECT_EQ(korva::itens_entrada::MantemNaTela(caso.janela, tela, caso.margem).size(), caso.janela.size());
    }
}

// The trip-expense button follows the cost tab's delete button, also on a
// category without trip expenses; a closed invoice has neither.
TEST_F(FormularioItemTest, TripExpenseButtonFollowsTheCostRowDeleteButton)
{
    for (const char* situacao : {"A", "F"}) {
        SCOPED_TRACE(situacao);
        AbreCabecalho(QStringLiteral("situacao = '%1'").arg(QLatin1String(situacao)));
        const bool aberta = QLatin1String(situacao) == u"A";
        ScriptedDialogs dialogs;
        // The open invoice asks on closing and gets its No; status F discards without a question
        // and so gets no answer. Both sides name the list type, as the choice needs operands of
        // one type.
        Altera(dialogs, aberta ? std::initializer_list<ModalResult>{mrNo} : std::initializer_list<ModalResult>{}, [&](Form& f) {
            EXPECT_EQ(f.AbaCusto->btnDespesa->isEnabled(), f.AbaCusto->b_exc_obj_custo_empenho->isEnabled());
            EXPECT_EQ(f.AbaCusto->btnDespesa->isEnabled(), QLatin1String(situacao) == u"A");
        });
    }
}

// The released ICMS base is typed and survives a refresh that changes
// nothing; a locked base follows the item's values.
TEST_F(FormularioItemTest, ReleasedIcmsBaseKeepsItsTypedValue)
{
    for (const int liberada : {1, 0}) {
        SCOPED_TRACE(liberada);
        Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET tributacao_alterada_manual = %1 "
                               "WHERE sequencial_item_entrada = 71011")
                    .arg(liberada));
        itens_->Close();
        itens_->Open();
        ScriptedDialogs dialogs;
        Altera(dialogs, {mrNo}, [&](Form& f) {
            auto* base = f.findChild<DBEdit*>(QStringLiteral("edtBaseIcms"));
            EXPECT_EQ(base->isEnabled() && !base->ReadOnly(), liberada == 1);
            // 80 differs from the 100 of goods, so the refresh can be seen: a locked base returns
            // to 100 while a released one keeps 80.
            f.MainTable->FieldByName("BASE_CALCULO_ICMS")->SetAsInteger(80);
            auto* frete = f.findChild<DBEdit*>(QStringLiteral("DBEdit22"));
            frete->OnEnter();
            // The shared exit handler is called with the freight edit although the freight was not
            // changed. The refresh must still bring a locked base back in line.
            f.ValorExit(frete);
            EXPECT_EQ(f.MainTable->FieldByName("BASE_CALCULO_ICMS")->AsInteger(), liberada == 1 ? 80 : 100);
        });
    }
}

}  // namespace

namespace {

// A release box clicked as the user clicks it: focused first.
void ClicaComoUsuario(QCheckBox* caixa)
{
    caixa->setFocus(Qt::MouseFocusReason);
    caixa->click();
}

// Unticking a release box stores its column: the value it freed is computed
// again at once and the item is saved as computed.
TEST_F(FormularioItemTest, AnUntickedReleaseBoxStoresItsColumnAndTheValueIsComputedAgain)
{
    Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET liberado_valor_icms_nfe = 1, valor_icms_nfe = 9 "
                           "WHERE sequencial_item_entrada = 71011"));
    itens_->Close();
    itens_->Open();
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        auto* frete = f.findChild<DBEdit*>(QStringLiteral("DBEdit22"));
        frete->OnEnter();
        // The changed freight withdraws the release of the ICMS value. The base becomes 100 + 5 =
        // 105.00, and 12% of it is 12.60, which replaces the 9 that had been typed.
        f.MainTable->FieldByName("VALOR_FRETE")->SetAsInteger(5);
        frete->OnExit();
        EXPECT_EQ(f.MainTable->FieldByName("LIBERADO_VALOR_ICMS_NFE1")->AsInteger(), 0);
        EXPECT_EQ(f.MainTable->FieldByName("BASE_CALCULO_ICMS")->AsDecimal(), D("105.00"));
        EXPECT_EQ(f.MainTable->FieldByName("VALOR_ICMS_NFE")->AsDecimal(), D("12.60"));
        EXPECT_TRUE(f.findChild<DBEdit*>(QStringLiteral("edtValorIcms"))->ReadOnly());
    });
}

// Ticked, the value is typed; unticked by the user, it is computed again.
TEST_F(FormularioItemTest, ReleaseBoxesTickedAndUntickedByTheUser)
{
    struct Caso {
        const char* caixa;
        const char* valor;
        const char* edit;
        const char* computado;
    };
    // The computed values follow from the seeded item: 12% of 100 is 12.00, and an IPI rate of 0
    // gives 0.00. The 9 typed in between differs from both.
    const Caso casos[] = {{"chkLiberadoIcms", "VALOR_ICMS_NFE", "edtValorIcms", "12.00"},
                          {"chkLiberadoIpi", "VALOR_IPI_NFE", "edtValorIpi", "0.00"}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caixa);
        ScriptedDialogs dialogs;
        Altera(dialogs, {mrNo}, [&](Form& f) {
            auto* caixa = f.findChild<QCheckBox*>(QLatin1String(caso.caixa));
            auto* edit = f.findChild<DBEdit*>(QLatin1String(caso.edit));
            ASSERT_TRUE(caixa->isEnabled());
            ClicaComoUsuario(caixa);
            EXPECT_FALSE(edit->ReadOnly());
            f.MainTable->FieldByName(QLatin1String(caso.valor))->SetAsInteger(9);
            ClicaComoUsuario(caixa);
            EXPECT_TRUE(edit->ReadOnly());
            EXPECT_EQ(f.MainTable->FieldByName(QLatin1String(caso.valor))->AsDecimal(), D(caso.computado));
        });
    }
}

// A box ticked by a program (not the active control) changes no value.
TEST_F(FormularioItemTest, ReleaseBoxRunByAProgramRecomputesNothing)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        f.MainTable->FieldByName("VALOR_ICMS_NFE")->SetAsInteger(9);
        // The handler runs without the box having the focus. The value written just before must
        // survive, or code that sets the boxes while loading an item would overwrite its stored
        // values.
        f.chkLiberadoICMSClick(f.findChild<platform::ui::DBCheckBox*>(QStringLiteral("chkLiberadoIcms")));
        EXPECT_EQ(f.MainTable->FieldByName("VALOR_ICMS_NFE")->AsInteger(), 9);
    });
}

TEST_F(FormularioItemTest, BaseBoxUntickedByTheUserFreesTheIcmsValueAndRecomputesBoth)
{
    // Both the base and the value are released and hold figures of their own, 80 and 9. Unticking
    // the box of the base has to withdraw both releases, since a value typed for the old base
    // would no longer fit the computed one.
    Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET tributacao_alterada_manual = 1, liberado_valor_icms_nfe = 1, "
                           "base_calculo_icms = 80, valor_icms_nfe = 9 WHERE sequencial_item_entrada = 71011"));
    itens_->Close();
    itens_->Open();
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        ClicaComoUsuario(f.findChild<QCheckBox*>(QStringLiteral("chkLiberadaBaseIcms")));
        EXPECT_EQ(f.MainTable->FieldByName("TRIBUTACAO_ALTERADA_MANUAL")->AsInteger(), 0);
        EXPECT_EQ(f.MainTable->FieldByName("LIBERADO_VALOR_ICMS_NFE1")->AsInteger(), 0);
        EXPECT_EQ(f.MainTable->FieldByName("BASE_CALCULO_ICMS")->AsDecimal(), D("100.00"));
        EXPECT_EQ(f.MainTable->FieldByName("VALOR_ICMS_NFE")->AsDecimal(), D("12.00"));
    });
}

// Boxes that have nothing to release untick themselves: ISS without a rate,
// PIS and COFINS (both) without a code.
TEST_F(FormularioItemTest, ReleaseBoxesWithNothingToReleaseUntickThemselves)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        // There is a base but no rate, so the tax cannot be anything but zero. The click ticks the
        // box, and the handler unticks it again and leaves the value read-only.
        f.MainTable->FieldByName("BASE_CALCULO_ISS")->SetAsInteger(100);
        f.MainTable->FieldByName("ALIQUOTA_ISS")->SetAsInteger(0);
        ClicaComoUsuario(f.findChild<QCheckBox*>(QStringLiteral("chkLiberadoIss")));
        EXPECT_EQ(f.MainTable->FieldByName("LIBERADO_VALOR_ISS1")->AsInteger(), 0);
        EXPECT_TRUE(f.findChild<DBEdit*>(QStringLiteral("edtValorIss"))->ReadOnly());

        f.MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS")->Clear();
        // The COFINS mark is set by the program beforehand, so its return to 0 shows that a click
        // on the PIS box, with the code missing, clears the pair.
        f.MainTable->FieldByName("LIBERADO_VALOR_COFINS_NFE1")->SetAsInteger(1);
        ClicaComoUsuario(f.findChild<QCheckBox*>(QStringLiteral("chkLiberadoPis")));
        EXPECT_EQ(f.MainTable->FieldByName("LIBERADO_VALOR_PIS_NFE1")->AsInteger(), 0);
        EXPECT_EQ(f.MainTable->FieldByName("LIBERADO_VALOR_COFINS_NFE1")->AsInteger(), 0);
    });
}

// "Não Considerar Desconto nos Impostos": the ICMS base leaves the invoice
// discount out while ticked.
TEST_F(FormularioItemTest, DiscountInTaxesBoxRecomputesTheBases)
{
    // Set before the form opens, because the form asks the detail for the item's share of the
    // invoice discount.
    detalhe_->descontoNota = D("10.00");
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        auto* caixa = f.findChild<QCheckBox*>(QStringLiteral("chkNaoConsideraDesconto"));
        // Ticked, the base stays at the full 100.00. Unticked, the share of 10.00 comes off: 100 -
        // 10 = 90.00, and 12% of that is 10.80.
        ClicaComoUsuario(caixa);
        ASSERT_EQ(f.MainTable->FieldByName("NAO_CONSIDERA_DESCONTO")->AsInteger(), 1);
        EXPECT_EQ(f.MainTable->FieldByName("BASE_CALCULO_ICMS")->AsDecimal(), D("100.00"));
        ClicaComoUsuario(caixa);
        EXPECT_EQ(f.MainTable->FieldByName("BASE_CALCULO_ICMS")->AsDecimal(), D("90.00"));
        EXPECT_EQ(f.MainTable->FieldByName("VALOR_ICMS_NFE")->AsDecimal(), D("10.80"));
    });
}

// The freight enters the cost: a goods value typed apart from quantity and
// unit value stays.
TEST_F(FormularioItemTest, FreightExitKeepsATypedGoodsValue)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        // 95 contradicts 10 units at 10.00, so a recalculation from quantity and unit value would
        // show as 100. The total stays at 95 as well: the freight of 5 goes into the cost and not
        // into the item's total.
        f.MainTable->FieldByName("VALOR_MERCADORIA")->SetAsInteger(95);
        auto* frete = f.findChild<DBEdit*>(QStringLiteral("DBEdit22"));
        frete->OnEnter();
        f.MainTable->FieldByName("VALOR_FRETE")->SetAsInteger(5);
        frete->OnExit();
        EXPECT_EQ(f.MainTable->FieldByName("VALOR_MERCADORIA")->AsInteger(), 95);
        EXPECT_EQ(f.MainTable->FieldByName("VALOR_TOTAL")->AsInteger(), 95);
    });
}

// A changed reduction recomputes the ICMS base unless the user released it
// (code "000" reduces nothing: the base goes back to the goods value).
TEST_F(FormularioItemTest, ReductionExitKeepsAReleasedBase)
{
    for (const int liberada : {1, 0}) {
        SCOPED_TRACE(liberada);
        // A base of 80 does not follow from the goods value of 100, so the round without release
        // shows the recalculation and the round with it shows the value being kept.
        Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET tributacao_alterada_manual = %1, base_calculo_icms = 80 "
                               "WHERE sequencial_item_entrada = 71011")
                    .arg(liberada));
        itens_->Close();
        itens_->Open();
        ScriptedDialogs dialogs;
        Altera(dialogs, {mrNo}, [&](Form& f) {
            auto* reducao = f.findChild<DBEdit*>(QStringLiteral("edtReducaoIcms"));
            reducao->OnEnter();
            f.MainTable->FieldByName("REDUCAO_ICMS")->SetAsInteger(10);
            reducao->OnExit();
            EXPECT_EQ(f.MainTable->FieldByName("BASE_CALCULO_ICMS")->AsDecimal(), D(liberada == 1 ? "80.00" : "100.00"));
        });
    }
}

// Code "090" of a transfer category keeps the ICMS rate, base and value box open after a rate change.
TEST_F(FormularioItemTest, IcmsRateExitKeepsCode090OpenOnATransferCategory)
{
    Executa(QStringLiteral("UPDATE korva_mat.categoria_nota_entrada SET nota_transferencia_icms = 1 "
                           "WHERE sequencial_categoria_entrada = 901"));
    Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET codigo_situacao_tributaria = '090' "
                           "WHERE sequencial_item_entrada = 71011"));
    itens_->Close();
    itens_->Open();
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        auto* base = f.findChild<DBEdit*>(QStringLiteral("edtBaseIcms"));
        auto* caixa = f.findChild<QCheckBox*>(QStringLiteral("chkLiberadoIcms"));
        // Both are switched off by hand first, so finding them on afterwards proves that the
        // rate's exit opened them. Their state from the opening could not show that.
        base->setEnabled(false);
        caixa->setEnabled(false);
        auto* aliquota = f.findChild<DBEdit*>(QStringLiteral("edtAliquotaIcms"));
        aliquota->OnEnter();
        aliquota->OnExit();
        EXPECT_TRUE(base->isEnabled());
        EXPECT_TRUE(caixa->isEnabled());
        EXPECT_TRUE(aliquota->isEnabled());
    });
}

// The highlighted ICMS of a taxed code follows the ICMS value as it changes.
TEST_F(FormularioItemTest, IcmsValueOfATaxedCodeBecomesTheHighlightedIcms)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        // No exit is run here. Writing the field is enough, so the highlighted value follows the
        // change of the field itself, whether it comes from the user or from a calculation.
        f.MainTable->FieldByName("VALOR_ICMS_NFE")->SetAsInteger(15);
        EXPECT_EQ(f.MainTable->FieldByName("VALOR_ICMS_DESTACADO_NFE")->AsInteger(), 15);
    });
}

// The IVA base and tax typed mark the taxation as changed by hand.
TEST_F(FormularioItemTest, IvaBaseAndTaxTypedMarkTheTaxationAsChangedByHand)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        auto* base = f.findChild<DBEdit*>(QStringLiteral("edtBaseIva"));
        // The first pass goes through without a change and must not mark the item, as the mark
        // would keep the form from computing its taxation again.
        base->OnEnter();
        base->OnExit();
        EXPECT_EQ(f.MainTable->FieldByName("TRIBUTACAO_ALTERADA_MANUAL")->AsInteger(), 0);
        base->OnEnter();
        // The typed base of 50 is kept and the tax follows from it: 12% of 50 is 6.00.
        f.MainTable->FieldByName("BASE_CALCULO_ICMS")->SetAsInteger(50);
        base->OnExit();
        EXPECT_EQ(f.MainTable->FieldByName("TRIBUTACAO_ALTERADA_MANUAL")->AsInteger(), 1);
        EXPECT_EQ(f.MainTable->FieldByName("VALOR_ICMS_NFE")->AsDecimal(), D("6.00"));
    });
}

// A stored item opens with the fields its codes allow.
TEST_F(FormularioItemTest, AStoredItemOpensWithTheFieldsItsCodesAllow)
{
    // Three codes that leave no room for a rate. The seeded row still has 12% of ICMS and 1.65% of
    // PIS, and the opening must zero them, not just lock their edits.
    Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET codigo_situacao_tributaria = '040', "
                           "situacao_tributaria_ipi = '03', situacao_tributaria_pis = '70' "
                           "WHERE sequencial_item_entrada = 71011"));
    itens_->Close();
    itens_->Open();
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        for (const char* nome : {"edtAliquotaIcms", "edtAliquotaIpi", "edtAliquotaPis", "edtAliquotaCofins"})
            EXPECT_FALSE(f.findChild<DBEdit*>(QLatin1String(nome))->isEnabled()) << nome;
        EXPECT_EQ(f.MainTable->FieldByName("ICMS")->AsInteger(), 0);
        EXPECT_EQ(f.MainTable->FieldByName("ALIQUOTA_PERCENTUAL_PIS")->AsInteger(), 0);
    });
    // Only the last text is compared, so other messages given while opening such an item do not
    // matter here. The question is asked because the opening itself changed the item.
    EXPECT_TRUE(dialogs->Texts().endsWith(QStringLiteral("Dados alterados. Deseja gravar o registro?")));
}

// A PIS/COFINS code of another taxation type is refused without a word and the tab shows it.
TEST_F(FormularioItemTest, PisCofinsCodeOfAnotherTypeIsRefusedSilently)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        // Starts on another tax tab, so the PIS/COFINS tab found at the end was brought to the
        // front by the refusal.
        f.PageControl4->setCurrentIndex(0);
        // Entered before the change, so the exit has the former code with which to compare the new
        // one.
        f.DBEdit51->OnEnter();
        f.MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS")->SetAsString(QStringLiteral("98"));
        EXPECT_NO_THROW(f.DBEdit51Exit());
        EXPECT_EQ(f.PageControl4->currentWidget()->objectName(), QStringLiteral("tbPisCofins"));
    });
    // The close question is the only text: the refusal shows no message and raises no abort, and
    // just the change of tab points to it.
    EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
}

// The register asks the form whether the item names an intermediary, by the
// import type the form shows: on another's account or to order it must.
TEST_F(FormularioItemTest, IntermediaryIsRequiredForAnImportOnAnothersAccountOrToOrder)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        // The form is used through the interface that the register knows, so the test calls what
        // the register would call.
        auto& formulario = static_cast<korva::itens_entrada::FormularioItemEntrada&>(f);
        // Types 2 and 3 require an intermediary and type 1 does not. An item without an import
        // type requires none either, as the check after the loop shows.
        for (const auto& [tipo, exigido] : {std::pair{1, false}, {2, true}, {3, true}}) {
            f.MainTable->FieldByName("IMPORT_TIPO_INTERMEDIADOR")->SetAsInteger(tipo);
            EXPECT_EQ(formulario.IntermediadorExigido(), exigido) << tipo;
        }
        f.MainTable->FieldByName("IMPORT_TIPO_INTERMEDIADOR")->Clear();
        EXPECT_FALSE(formulario.IntermediadorExigido());
    });
}

// The CFOP a new item takes from the invoice's last item is checked as the
// form's own CFOP exit checks a typed one.
TEST_F(FormularioItemTest, ACfopHandedByTheRegisterRunsTheFormsCfopExit)
{
    ScriptedDialogs dialogs;
    Altera(dialogs, {mrNo}, [](Form& f) {
        auto& formulario = static_cast<korva::itens_entrada::FormularioItemEntrada&>(f);
        f.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsInteger(1102);
        EXPECT_NO_THROW(formulario.NaturezaOperacaoAlterada());
        // No nature of operation with this code is set up here, so the form's exit must refuse it
        // with its message and an abort, just as for a typed code. The valid 1102 before it passes
        // without a text, which leaves the two texts compared below.
        f.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsInteger(9999);
        EXPECT_THROW(formulario.NaturezaOperacaoAlterada(), platform::EAbort);
    });
    EXPECT_EQ(dialogs->Texts(), (QStringList{QStringLiteral("É necessário informar um CFOP válido! Por favor verifique!"),
                                   QStringLiteral("Dados alterados. Deseja gravar o registro?")}));
}

}  // namespace
