// The print, single-invoice report and receipt buttons of both incoming-
// invoice lists, through the real lists, the print dialog "Impressão" and the
// print routine the installation configured (the numbering Lurdane form).
#include "tests/invoice_entry/DetalheAbertoFixture.h"
#include "tests/invoice_entry/TelaAntigaFixture.h"

#include "platform/dotmatrix/MemorySink.h"
#include "platform/dotmatrix/ScriptedPrintDialogs.h"
#include "platform/dotmatrix/TRDprint.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/data/DBEdit.h"
#include "src/edocs/api/GeracaoNFeTXT.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/U_Login_Confirmacao.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/invoice_entry/ImpressaoListaNotaEntrada.h"
#include "src/printing/formularios_entrada/ImpressaoListasNotas.h"
#include "src/printing/formularios_entrada/RegrasImpressaoNota.h"
#include "src/printing/formularios_entrada/RelatoriosNotaEntrada.h"
#include "src/printing/formularios_entrada/U_Nota_Entrada_Impressao.h"
#include "src/printing/formularios_entrada/U_Rel_Nota_Entrada_Unica.h"
#include "tests/platform/dotmatrix/PrinterFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

using platform::ui::mrCancel;
using platform::ui::mrNone;
using platform::ui::mrOk;
using platform::ui::testing::ScriptedDialogs;

namespace {

namespace fe = korva::formularios_entrada;

// The NF-e text of an invoice the company issues itself (the e-document
// window, tested on its own): the calls it got.
class GeracaoNFe : public korva::edoc::GeracaoNFeTXT {
public:
    // The previous generator is kept by the initializer, before the body registers this one; the
    // destructor puts it back. Objects of this class must therefore end in the reverse order of
    // their creation, or a dead one would stay registered.
    GeracaoNFe() : anterior_(korva::edoc::registro::geracaoNFeTXT) { korva::edoc::RegistraGeracaoNFeTXT(this); }
    ~GeracaoNFe() override { korva::edoc::RegistraGeracaoNFeTXT(anterior_); }
    // Writes no text and keeps just the invoice keys, so a test can tell which invoices were sent
    // and, from an empty list, that none was.
    void gerarNFe(QObject*, const QList<qint64>& nronf, int, const QString&, double, int) override { notas << nronf; }
    QList<qint64> notas;

private:
    // Not owned: it is held only to be registered again.
    korva::edoc::GeracaoNFeTXT* anterior_;
};

// Invoice 31 of company 1 for client 200, number 31, three items (one
// without warehouse), company 1 numbering from 41 on, the Lurdane form
// configured, NF-e not in use; both registers open.
class ImpressaoListas : public teste_nota_entrada::TelaAntigaFixture {
protected:
    void SetUp() override
    {
        TelaAntigaFixture::SetUp();
        // The tables are emptied first, so the tests can rely on exact rows. The materials may
        // exist already, hence the update on conflict. The 41 in the sequence is the last number
        // given out: the next invoice printed becomes 42.
        Executa(R"SQL(
DELETE FROM korva_mat.nota_saida_sequencia; DELETE FROM korva_mat.conta_corrente_estoque;
DELETE FROM korva_coop.propriedade_rural; DELETE FROM korva_mat.almoxarifado;
DELETE FROM korva_mat.usuario_alcada; DELETE FROM korva_mat.usuario_alcada_especial; DELETE FROM korva_mat.item_compra;
INSERT INTO korva_mat.material (codigo_material, nome) VALUES (9001, 'Sal mineral'), (9002, 'Arame liso'), (9003, 'Vacina aftosa')
    ON CONFLICT (codigo_material) DO UPDATE SET nome = EXCLUDED.nome;
INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES (4, 'Central', 1);
INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, serie, sequencia_nota) VALUES (1, '1', 41);
UPDATE korva_fin.cliente SET endereco = 'Rua A', numero = '1' WHERE codigo_cliente = 200;
UPDATE korva_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 1;
UPDATE korva.config_korva SET imprime_nota_entrada = 'ex_imprime_nota_entrada_lurdane', calculo_faturamento = NULL;
)SQL");
        // The 95 matches the three items inserted next: 20 + 50 + 25. The report test expects it
        // as the total of the items.
        GravaNota(31, "codigo_cliente, total_produtos", "200, 95");
        // The items go in as 3103, 3101, 3102, so a listing that follows the physical order and
        // not the key would show. Material 9001 has 10 units but 9 checked, which tells the two
        // quantities apart in the receipt, and 3102 has no warehouse, which keeps it off the
        // report.
        Executa(R"SQL(
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
    codigo_almoxarifado, quantidade_und, unidade_entrada, valor_unitario_item, valor_unitario, valor_total, quantidade,
    quantidade_conferida) VALUES
    (3103, 31, 9003, 4, 2, 'FR', 10, 10, 20, 2, 2), (3101, 31, 9001, 4, 10, 'SC', 5, 5, 50, 10, 9),
    (3102, 31, 9002, NULL, 1, 'RL', 25, 25, 25, 1, 1);
)SQL");
    }

    // The newer list goes before the base fixture is torn down, because it was opened on what that
    // fixture set up. Deleting a null pointer is allowed, so tests that did not open it need
    // nothing more.
    void TearDown() override
    {
        delete novo_;
        novo_ = nullptr;
        TelaAntigaFixture::TearDown();
    }

    // The list's printer: its jobs land in memory, its dialogs are scripted.
    template <class Lista>
    void ComImpressoraDeTeste(Lista& lista)
    {
        // The list calls this when it needs a printer. The destination is ignored and the jobs are
        // forwarded to `impressos`, which belongs to the fixture and so outlives each printer. The
        // lambda keeps `this`, so the list must not print after the fixture is gone.
        lista.CriaImpressora = [this] {
            return std::make_unique<platform::dotmatrix::TRDprint>(
                dialogosImpressora, [this](const platform::dotmatrix::Destino&) {
                    return std::make_unique<platform::dotmatrix::test::ForwardingSink>(impressos);
                });
        };
        // The set-up dialog and the printers share one script object, so answers queued there and
        // its SetupCount cover both.
        lista.PrintDialog1.Dialogs = dialogosImpressora;
    }

    TF_Nota_Entrada& Antiga()
    {
        auto& lista = ListaCompleta();
        ComImpressoraDeTeste(lista);
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_TRUE(lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 31));
        return lista;
    }

    TF_Nota_Entrada_Novo& Nova()
    {
        // The form is made once and kept, with its period starting early enough to include invoice
        // 31. Later calls only go back to the row, so a test that needs the form opened again must
        // delete it and clear the pointer.
        if (!novo_) {
            novo_ = platform::ui::CreateForm<TF_Nota_Entrada_Novo>(nullptr);
            novo_->Show();
            novo_->DataInicialEd->setText("01/01/2026");
            novo_->btnLocalizaClick();
            ComImpressoraDeTeste(*novo_);
        }
        EXPECT_TRUE(novo_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 31));
        return *novo_;
    }

    QString Nota(const char* coluna, qint64 chave = 31)
    {
        return Valor(QStringLiteral("SELECT %1 FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = %2")
                         .arg(QLatin1String(coluna))
                         .arg(chave));
    }

    // "Impressão" answered by `corpo` (which returns how to close it).
    static void Dialogo(ScriptedDialogs& dialogos, std::function<platform::ui::ModalResult(TF_Nota_Entrada_Impressao&)> corpo)
    {
        // The body usually clicks a button and returns mrNone, which leaves the closing to that
        // button. Where the click is refused and the dialog stays open, the body returns mrCancel
        // to close it.
        dialogos->AnswerModal<TF_Nota_Entrada_Impressao>(std::move(corpo));
    }

    std::shared_ptr<platform::dotmatrix::ScriptedPrintDialogs> dialogosImpressora =
        std::make_shared<platform::dotmatrix::ScriptedPrintDialogs>();
    // Jobs pile up over the whole test, so tests that print more than once compare with the count
    // taken beforehand.
    platform::dotmatrix::MemorySink impressos;
    TF_Nota_Entrada_Novo* novo_ = nullptr;
};

// --- the print button --------------------------------------------------------------

TEST_F(ImpressaoListas, BothListsPrintThroughTheDialogOnTheConfiguredFormAndNumberTheInvoice)
{
    for (int antiga = 1; antiga >= 0; --antiga) {
        SCOPED_TRACE(antiga ? "tela antiga" : "tela nova");
        // Both lists share the database, so number and sequence go back to 31 and 41 before each
        // pass; otherwise the second list would number the invoice 43.
        Executa("UPDATE korva_mat.nota_entrada SET uso_interno = NULL, nota_entrada = 31;"
                "UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 41");
        ScriptedDialogs dialogos;
        const size_t antes = impressos.Jobs().size();
        QToolButton* botao = nullptr;
        // Starts as true so that the check below fails if the dialog never opened.
        bool ligadoDuranteODialogo = true;
        // The body runs during the click further down, when `botao` has been set; it is captured
        // by reference for that reason.
        Dialogo(dialogos, [&](TF_Nota_Entrada_Impressao& d) {
            ligadoDuranteODialogo = botao->isEnabled();
            EXPECT_EQ(d.DBText1->text(), "Supermercado Central");
            d.B_OK->click();
            return mrNone;
        });
        if (antiga) {
            auto& lista = Antiga();
            botao = lista.b_imprime_nota;
            lista.b_imprime_nota->click();
            // The row in the list must follow the number given while printing, with no update
            // pending, or a later save from the list could bring 31 back.
            EXPECT_EQ(lista.Q_Nota_Entrada.FieldByName("NOTA_ENTRADA")->AsInteger(), 42);
            EXPECT_FALSE(lista.Q_Nota_Entrada.UpdatesPending());
        } else {
            auto& lista = Nova();
            botao = lista.b_imprime_nota;
            lista.b_imprime_nota->click();
            EXPECT_EQ(lista.Q_Nota_Entrada.FieldByName("NOTA_ENTRADA")->AsInteger(), 42);
            EXPECT_FALSE(lista.Q_Nota_Entrada.UpdatesPending());
        }
        EXPECT_FALSE(ligadoDuranteODialogo);
        EXPECT_TRUE(botao->isEnabled());
        EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(u'|').toStdString();
        EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
        ASSERT_EQ(impressos.Jobs().size(), antes + 1);
        // The sequence went from 41 to 42 and the invoice took that same 42; both are read from
        // the database, not from the list.
        EXPECT_EQ(Nota("nota_entrada"), "42");
        EXPECT_EQ(Nota("uso_interno"), "I");
        EXPECT_EQ(Valor("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia"), "42");
    }
}

TEST_F(ImpressaoListas, ANameNoEntryPointHasIsToldAndNothingPrints)
{
    // An unknown name, the right name in capitals and an empty one are treated alike, so the
    // look-up of the routine distinguishes case.
    for (const char* nome : {"ex_imprime_nota_entrada_inexistente", "EX_IMPRIME_NOTA_ENTRADA_LURDANE", ""}) {
        SCOPED_TRACE(nome);
        Executa(QStringLiteral("UPDATE korva.config_korva SET imprime_nota_entrada = '%1'").arg(QLatin1String(nome)));
        ScriptedDialogs dialogos;
        Dialogo(dialogos, [](TF_Nota_Entrada_Impressao& d) {
            d.B_OK->click();
            return mrNone;
        });
        Antiga().b_imprime_nota->click();
        // The dialog opens as usual and the message comes after OK. No job is made and uso_interno
        // stays empty, so the invoice is not marked as printed.
        EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(fe::kMensagemRotinaNaoEncontrada)});
        EXPECT_TRUE(impressos.Jobs().empty());
        EXPECT_EQ(Nota("uso_interno"), "");
    }
    // Blanks around a configured name do not count.
    Executa("UPDATE korva.config_korva SET imprime_nota_entrada = '  ex_imprime_nota_entrada_lurdane '");
    ScriptedDialogs dialogos;
    Dialogo(dialogos, [](TF_Nota_Entrada_Impressao& d) {
        d.B_OK->click();
        return mrNone;
    });
    Antiga().b_imprime_nota->click();
    EXPECT_EQ(impressos.Jobs().size(), 1u);
}

TEST_F(ImpressaoListas, CancelPrintsNothingAndGivesTheRowBackAsSaved)
{
    auto& lista = Antiga();
    ScriptedDialogs dialogos;
    Dialogo(dialogos, [](TF_Nota_Entrada_Impressao& d) {
        // Moving the focus to another field makes the edit write 777 into the row, so the cancel
        // has a real change to undo and not just text in a control.
        d.DBEdit2->setFocus();
        d.DBEdit2->setText("777");
        d.DBEdit1->setFocus();
        d.B_Cancela->click();
        return mrNone;
    });
    // A value left from an earlier print; cancelling must set it back to 0 so that it does not
    // reach the next one.
    lista.id_propriedade = 5;
    lista.b_imprime_nota->click();
    EXPECT_TRUE(impressos.Jobs().empty());
    EXPECT_EQ(lista.id_propriedade, 0);
    EXPECT_EQ(lista.Q_Nota_Entrada.State(), platform::db::DataSetState::Browse);
    // The transporter is null again in the list, and the row is neither in edit nor waiting to be
    // saved.
    EXPECT_TRUE(lista.Q_Nota_Entrada.FieldByName("SEQUENCIAL_TRANSPORTADORA")->IsNull());
    EXPECT_FALSE(lista.Q_Nota_Entrada.UpdatesPending());
    EXPECT_EQ(Nota("coalesce(sequencial_transportadora, 0)"), "0");
}

TEST_F(ImpressaoListas, WithoutAClientTheDialogRefusesAndStaysOpenUnlessTheMethodHasNoClient)
{
    Executa("UPDATE korva_mat.nota_entrada SET codigo_cliente = NULL");
    // One known method and one made-up name: both demand a client, so the demand is the general
    // rule and METODO_C below the exception.
    for (const char* metodo : {"METODO_A", "OUTRO"}) {
        SCOPED_TRACE(metodo);
        Executa(QStringLiteral("UPDATE korva.config_korva SET calculo_faturamento = '%1'").arg(QLatin1String(metodo)));
        ScriptedDialogs dialogos;
        bool aberto = false;
        Dialogo(dialogos, [&](TF_Nota_Entrada_Impressao& d) {
            d.B_OK->click();
            // Read after the OK and before the body returns, since the mrCancel below closes the
            // dialog in either case.
            aberto = d.IsShowingModal();
            return mrCancel;
        });
        Antiga().b_imprime_nota->click();
        EXPECT_TRUE(aberto);
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Cliente não cadastrado !")});
        EXPECT_TRUE(impressos.Jobs().empty());
    }
    // "METODO_C" shows no client and asks for none (the Lurdane form then finds no client row).
    Executa("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_C', imprime_nota_entrada = 'ex_imprime_nota_entrada_lurdane'");
    ScriptedDialogs dialogos;
    bool clienteVisivel = true;
    Dialogo(dialogos, [&](TF_Nota_Entrada_Impressao& d) {
        clienteVisivel = d.DBEdit1->isVisible();
        d.B_OK->click();
        return mrNone;
    });
    Antiga().b_imprime_nota->click();
    EXPECT_FALSE(clienteVisivel);
    // Only the client message is ruled out. Other texts may appear, because the print routine
    // itself runs without a client row here.
    EXPECT_FALSE(dialogos->Texts().contains(QStringLiteral("Cliente não cadastrado !")));
}

TEST_F(ImpressaoListas, TheRuralPropertyGoesIntoTheInvoiceAsTheBillingMethodSays)
{
    // Properties 61 and 62 are in one schema, 71 and 72 in the other, so the test can tell which
    // table a method reads. The invoice starts with 62 and the three blocks build on each other:
    // 62 becomes 61, then 71, then none.
    Executa("INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao) VALUES (61, 'Fazenda Ipê'), (62, 'Sítio Ouro');"
            "INSERT INTO korva_coop.propriedade_rural (id_propriedade_rural, endereco, id_entidade) VALUES"
            " (71, 'Estrada do Cerrado km 4', 12), (72, 'Gleba Norte', 99);"
            "UPDATE korva_mat.nota_entrada SET id_propriedade_rural = 62");
    {
        SCOPED_TRACE("METODO_C: written on leaving the field, before OK");
        // With no print routine configured the property is still expected to be saved, so its
        // saving must not depend on a successful print.
        Executa("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_C', imprime_nota_entrada = NULL");
        ScriptedDialogs dialogos;
        QString rotulo, naLinha;
        auto& lista = Antiga();
        Dialogo(dialogos, [&](TF_Nota_Entrada_Impressao& d) {
            // On opening, the saved property shows by its number alone; the label keeps "-" until
            // the field is left, even though 62 has a description.
            EXPECT_EQ(d.Edit_Propriedade->text(), "62");
            EXPECT_EQ(d.Lb_Propriedade->text(), "-");
            d.Edit_Propriedade->setFocus();
            d.Edit_Propriedade->setText("61");
            d.DBEdit2->setFocus();
            rotulo = d.Lb_Propriedade->text();
            // Taken before OK, to show that with this method leaving the field is what writes the
            // property into the row.
            naLinha = lista.Q_Nota_Entrada.FieldByName("ID_PROPRIEDADE_RURAL")->AsString();
            d.B_OK->click();
            return mrNone;
        });
        lista.b_imprime_nota->click();
        EXPECT_EQ(rotulo, "Fazenda Ipê");
        EXPECT_EQ(naLinha, "61");
        EXPECT_EQ(Nota("id_propriedade_rural"), "61");
        EXPECT_EQ(lista.id_propriedade, 61);
    }
    {
        SCOPED_TRACE("METODO_A: named by its address, written only at OK; the client's properties only");
        Executa("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_A'");
        ScriptedDialogs dialogos;
        QString naLinhaAntesDoOk;
        QStringList oferecidas;
        auto& lista = Antiga();
        Dialogo(dialogos, [&](TF_Nota_Entrada_Impressao& d) {
            // This answer is queued from inside the first dialog because the search window opens
            // on top of it. The body collects the codes offered and cancels, so the search does
            // not choose a property.
            dialogos->AnswerModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                if (!p.Query.Active())
                    p.Query.Open();
                for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                    oferecidas << p.Query.FieldByName(QStringLiteral("Código"))->AsString();
                return mrCancel;
            });
            d.b_propriedade->click();
            d.Edit_Propriedade->setText("71");
            d.Edit_PropriedadeExit();
            EXPECT_EQ(d.Lb_Propriedade->text(), "Estrada do Cerrado km 4");
            // Still 61, the value saved by the block before, although the field shows 71; with
            // this method the row changes at OK.
            naLinhaAntesDoOk = lista.Q_Nota_Entrada.FieldByName("ID_PROPRIEDADE_RURAL")->AsString();
            d.B_OK->click();
            return mrNone;
        });
        lista.b_imprime_nota->click();
        // Property 72 belongs to entity 99 and must not be offered; 71 belongs to entity 12.
        EXPECT_EQ(oferecidas, QStringList{"71"});
        EXPECT_EQ(naLinhaAntesDoOk, "61");
        EXPECT_EQ(Nota("id_propriedade_rural"), "71");
    }
    {
        SCOPED_TRACE("any other method: no property, the saved one taken away");
        Executa("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_B'");
        ScriptedDialogs dialogos;
        bool visivel = true;
        Dialogo(dialogos, [&](TF_Nota_Entrada_Impressao& d) {
            visivel = d.Edit_Propriedade->isVisible();
            d.B_OK->click();
            return mrNone;
        });
        auto& lista = Antiga();
        lista.b_imprime_nota->click();
        EXPECT_FALSE(visivel);
        // The 71 of the previous block is removed from the invoice, and the list's own copy goes
        // to 0 with it, even though the clerk could not see the field.
        EXPECT_EQ(Nota("coalesce(id_propriedade_rural, 0)"), "0");
        EXPECT_EQ(lista.id_propriedade, 0);
    }
}

TEST_F(ImpressaoListas, ARefusalOfTheListsChecksWhenTheNumberIsPostedLeavesTheInvoiceUnnumbered)
{
    // Another invoice of the supplier already has number 42 in the series: the
    // list asks whether to save it, and the clerk says no.
    GravaNota(32);
    // The sequence stands at 41, so the number about to be given is 42, the one this invoice
    // already has.
    Executa("UPDATE korva_mat.nota_entrada SET nota_entrada = 42 WHERE sequencial_nota_entrada = 32");
    ScriptedDialogs dialogos;
    Dialogo(dialogos, [&](TF_Nota_Entrada_Impressao& d) {
        // Queued just before the OK, because the question about the repeated number is raised
        // during that click.
        dialogos->Answer(platform::ui::mrNo);
        d.B_OK->click();
        return mrNone;
    });
    auto& lista = Antiga();
    lista.b_imprime_nota->click();
    EXPECT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(impressos.Jobs().empty());
    EXPECT_EQ(Nota("nota_entrada"), "31");
    EXPECT_EQ(Nota("coalesce(uso_interno, '')"), "");
    // The refusal also takes back the sequence. Were it left at 42, the next print would give 43
    // and a number would be missing.
    EXPECT_EQ(Valor("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia"), "41");
    EXPECT_EQ(lista.Q_Nota_Entrada.FieldByName("NOTA_ENTRADA")->AsInteger(), 31);
    EXPECT_EQ(lista.Q_Nota_Entrada.State(), platform::db::DataSetState::Browse);
}

TEST_F(ImpressaoListas, WithNFeTheInvoiceItsCategoryPrintsBecomesNFeTextAndOnlyTheTestEnvironmentPrintsTheForm)
{
    // Each row gives the settings and what they must lead to. The category decides between NF-e
    // text and the warning; the form is printed in both rows of the test environment, with or
    // without the text, and not in production.
    const struct {
        const char* caso;
        int ambiente, imprimeNota;
        bool nfe, aviso, formulario;
    } casos[] = {
        {"production, category printing", 1, 1, true, false, false},
        {"test environment, category printing", 2, 1, true, false, true},
        {"test environment, category not printing", 2, 0, false, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Executa(QStringLiteral("UPDATE korva_ven.parametros SET utiliza_nfe = 1, identificacao_ambiente_nfe = %1;"
                               "UPDATE korva_mat.categoria_nota_entrada SET imprime_nota_devolucao = %2 "
                               " WHERE sequencial_categoria_entrada = 1;"
                               "UPDATE korva_mat.nota_entrada SET uso_interno = 'I'")
                    .arg(c.ambiente)
                    .arg(c.imprimeNota));
        // Nova keeps its form between calls, so it is dropped here and each case works with a list
        // opened after its settings were written.
        delete novo_;
        novo_ = nullptr;
        // Lives for one pass: it starts with an empty list and gives the registration back before
        // the next pass makes its own.
        GeracaoNFe nfe;
        ScriptedDialogs dialogos;
        Dialogo(dialogos, [](TF_Nota_Entrada_Impressao& d) {
            d.B_OK->click();
            return mrNone;
        });
        const size_t antes = impressos.Jobs().size();
        Nova().b_imprime_nota->click();
        EXPECT_EQ(nfe.notas, c.nfe ? QList<qint64>{31} : QList<qint64>{});
        EXPECT_EQ(dialogos->Texts(),
                  c.aviso ? QStringList{korva::nota_entrada::AvisoCategoriaSemNFe(QStringLiteral("1"))} : QStringList{});
        // The expected growth is one job or none, measured from the count at the start of this
        // pass, since the earlier jobs are still there.
        EXPECT_EQ(impressos.Jobs().size(), antes + (c.formulario ? 1 : 0));
    }
}

// --- the single-invoice report ---------------------------------------------------

TEST_F(ImpressaoListas, TheReportAsksForARegisteredDestinationCompany)
{
    auto& lista = Antiga();
    ScriptedDialogs dialogos;
    QStringList mensagens;
    dialogos->AnswerModal<TF_Rel_Nota_Entrada_Unica>([&](TF_Rel_Nota_Entrada_Unica& r) {
        EXPECT_EQ(r.NotaEntradaID->text(), "31");
        EXPECT_EQ(r.EmpresaOrigemID->text(), "1");
        EXPECT_EQ(r.EmpresaOrigemRazaoSocial->text(), "Frigorífico Teste Ltda");
        // The destination is still empty on this click, which gives the first of the two messages;
        // the click after "99" gives the second and leaves the company name blank.
        r.B_Visualiza->click();
        r.EmpresaDestinoID->setFocus();
        r.EmpresaDestinoID->setText("99");
        r.B_Visualiza->click();
        EXPECT_TRUE(r.EmpresaDestinoRazaoSocial->text().isEmpty());
        r.EmpresaDestinoID->setFocus();
        r.EmpresaDestinoID->setText("2");
        // Leaving the field looks up the company, fills in its name and sets EmpresaDestinoOK,
        // without pressing a button.
        r.EmpresaDestinoID->clearFocus();
        EXPECT_EQ(r.EmpresaDestinoRazaoSocial->text(), "Frigorífico Oriental SA");
        EXPECT_TRUE(r.EmpresaDestinoOK);
        // Copied after company 2 was accepted, so the exact list of two messages also shows that a
        // registered company raises none.
        mensagens = dialogos->Texts();
        return mrCancel;
    });
    lista.BtnImprime1->click();
    EXPECT_EQ(mensagens, (QStringList{"A empresa destino deve ser informada!", "A empresa 99 não existe."}));
    EXPECT_TRUE(lista.BtnImprime1->isEnabled());
}

TEST_F(ImpressaoListas, TheReportListsTheMaterialsWithAWarehouseInOrderOfEntryAtTheirCostInTheInvoicesCompany)
{
    // Stock of material 9001 entered at 4,00 in company 1 and at 9,00 in company 2.
    // Material 9001 entered at 5,00 on this invoice and at 4,00 on another of
    // company 1 (average 4,50), at 9,00 in company 2.
    Executa("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (3, 'Terceira') ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
            " serie, especie, origem, situacao, data_entrada) VALUES"
            " (33, 1, 100, 33, '1', 'NF', 'M', 'A', DATE '2026-01-10'), (34, 2, 100, 34, '1', 'NF', 'M', 'A', DATE '2026-01-10');"
            "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
            " quantidade, valor_unitario) VALUES (3301, 33, 9001, 10, 4), (3401, 34, 9001, 10, 9)");
    auto& lista = Antiga();
    ScriptedDialogs dialogos;
    QStringList paginas;
    // The report window and the preview are nested: the preview's answer is queued inside the
    // first body, before B_Visualiza opens it.
    dialogos->AnswerModal<TF_Rel_Nota_Entrada_Unica>([&](TF_Rel_Nota_Entrada_Unica& r) {
        dialogos->AnswerModal<TF_Preview>([&](TF_Preview& p) {
            // The cast is unchecked and relies on the viewer having been given a Report.
            auto& relatorio = static_cast<platform::report::Report&>(*p.ppViewer1->Document());
            for (int i = 0; i < relatorio.PageCount(); ++i) {
                QStringList textos;
                // Keeps the text items and joins them with bars in layout order, so a check such
                // as "|10,00|SC|" also proves which values stand next to each other.
                for (const auto& item : relatorio.LaidOut(i).items)
                    if (const auto* texto = std::get_if<platform::report::TextItem>(&item.content))
                        textos << texto->text;
                paginas << textos.join(u'|');
            }
            return mrCancel;
        });
        r.EmpresaDestinoID->setFocus();
        r.EmpresaDestinoID->setText("3");
        r.B_Visualiza->click();
        return mrCancel;
    });
    lista.BtnImprime1->click();
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(paginas.size(), 1);
    const QString& p = paginas.front();
    // Items in the order entered (3101, then 3103); 3102 has no warehouse.
    EXPECT_TRUE(p.contains("Nota de Entrada")) << p.toStdString();
    // indexOf gives -1 for a missing name. The check that `sal` is at least 0 is needed, since any
    // found position would be greater than -1 and the order would seem right.
    const qsizetype sal = p.indexOf("Sal mineral"), vacina = p.indexOf("Vacina aftosa");
    EXPECT_GE(sal, 0);
    EXPECT_GT(vacina, sal);
    EXPECT_FALSE(p.contains("Arame liso"));
    // 10 units at 5,00 give the 50,00. The cost is the average over company 1: (10 × 5 + 10 × 4) /
    // 20 = 4,50. Counting company 2 as well would give 180 / 30 = 6,00.
    EXPECT_TRUE(p.contains("|09001|Sal mineral|004|10,00|SC|50,00|4,50")) << p.toStdString();
    // This material has a single entry, 2 units at 10,00, so its average cost equals its price.
    EXPECT_TRUE(p.contains("|09003|Vacina aftosa|004|2,00|FR|20,00|10,00")) << p.toStdString();
    // The destination only printed; the invoice's totals (the item left out counts in them).
    EXPECT_TRUE(p.contains("Número|31|Empresa Origem|1|Empresa Destino|3|Entrada|01/03/2026|Emissão|28/02/2026|"
                           "Total dos Itens|95,00|Total da Nota|100,00"))
        << p.toStdString();
}

TEST_F(ImpressaoListas, TheReportPrintsOnThePrinterOfItsSetUp)
{
    QTemporaryDir pasta;
    // Only the path is made here, not the file, so finding it later means that the report was
    // printed. The folder is removed with `pasta` at the end of the test.
    const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("nota.pdf"));
    auto& lista = Antiga();
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Rel_Nota_Entrada_Unica>([&](TF_Rel_Nota_Entrada_Unica& r) {
        auto relatorios = std::make_shared<platform::dotmatrix::ScriptedPrintDialogs>();
        // This window has a print dialog of its own, so it gets a separate script and not the one
        // of the list.
        r.PrintDialog1.Dialogs = relatorios;
        // The first set-up is cancelled and must leave no file; the second sends one copy to the
        // file.
        relatorios->AnswerSetup(false);
        r.EmpresaDestinoID->setFocus();
        r.EmpresaDestinoID->setText("1");
        r.B_Imprime->click();
        EXPECT_FALSE(QFileInfo::exists(arquivo));
        relatorios->AnswerSetup(true, platform::dotmatrix::PrintOptions{{platform::dotmatrix::Destino::Tipo::Arquivo, arquivo}, 1});
        r.B_Imprime->click();
        return mrCancel;
    });
    lista.BtnImprime1->click();
    // The size of a missing file is 0, so this check covers both a file that was not made and an
    // empty one.
    EXPECT_GT(QFileInfo(arquivo).size(), 0);
}

// --- the materials receipt ---------------------------------------------------------

TEST_F(ImpressaoListas, TheReceiptNamesTheOrdersTheirApproversBuyersAndTheReceiver)
{
    // The data holds the cases the receipt must reduce: two orders whose keys run opposite to
    // their numbers, one approver reached through both the common and the special authority, an
    // approver without a login, and a buyer on two items whose name has trailing blanks.
    Executa(R"SQL(
INSERT INTO korva_mat.ordem_compra (sequencial_ordem_compra, ano_ordem_compra, numero_ordem_compra, sequencial_alcada,
    sequencial_alcada_especial) VALUES (1, 2026, 15, 5, NULL), (2, 2026, 7, 5, 8);
INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra, sequencial_nota_entrada, ano_ordem_compra,
    numero_ordem_compra) VALUES (1, 31, 2026, 15), (2, 31, 2026, 7);
INSERT INTO korva_mat.usuario_alcada (sequencial_alcada, usuario) VALUES (5, 'postgres'), (5, 'sem_login');
INSERT INTO korva_mat.usuario_alcada_especial (sequencial_alcada_especial, usuario) VALUES (8, 'postgres');
INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, usuario)
    VALUES (1, 2026, 15, 9001, 'MARIA  '), (2, 2026, 7, 9002, 'JOAO'), (3, 2026, 7, 9003, 'MARIA  ');
)SQL");
    TF_Relatorio_Recibo_Nota recibo;
    recibo.Prepara(31, QStringLiteral("CONFERENTE"));
    // LaidOut(0) needs a first page, so the test ends here if there is none.
    ASSERT_GE(recibo.PageCount(), 1);
    QStringList textos;
    for (const auto& item : recibo.LaidOut(0).items)
        if (const auto* texto = std::get_if<platform::report::TextItem>(&item.content))
            textos << texto->text;
    const QString p = textos.join(u'|');
    // By order number and not by key, as order 15 has key 1. The comparison is numeric: as text,
    // "15" would come before "7".
    EXPECT_TRUE(p.contains("|7/2026; 15/2026; |")) << p.toStdString();
    // A login user only, once.
    EXPECT_TRUE(p.contains("|POSTGRES; |")) << p.toStdString();
    // The blanks after the name are cut and the repeated buyer is named once. Each name is
    // followed by "; ", the last one too.
    EXPECT_TRUE(p.contains("|JOAO; MARIA; |")) << p.toStdString();
    EXPECT_TRUE(p.contains("|CONFERENTE|")) << p.toStdString();
    // By the materials' names.
    EXPECT_LT(p.indexOf("Arame liso"), p.indexOf("Sal mineral"));
    EXPECT_LT(p.indexOf("Sal mineral"), p.indexOf("Vacina aftosa"));
    EXPECT_TRUE(p.contains("|9,00")) << p.toStdString();

    EXPECT_TRUE(p.contains("Nota:|31|Fornecedor:|100|-|Fazenda Boa Vista|")) << p.toStdString();
    EXPECT_TRUE(p.contains("Dt. Entrada:|01/03/2026|")) << p.toStdString();
    // The 10 is the quantity entered and 9,00 the quantity checked. The material code has no
    // leading zero here, unlike the 09001 of the single-invoice report.
    EXPECT_TRUE(p.contains("|9001|Sal mineral|SC|10|9,00|")) << p.toStdString();

    // Without orders: empty order, approver and buyer texts.
    Executa("DELETE FROM korva_mat.ordem_compra_entregue");
    // A second report object, so that nothing prepared for the orders above can remain in the
    // texts.
    TF_Relatorio_Recibo_Nota semOrdem;
    semOrdem.Prepara(31, QStringLiteral("CONFERENTE"));
    QStringList semOrdens;
    for (const auto& item : semOrdem.LaidOut(0).items)
        if (const auto* texto = std::get_if<platform::report::TextItem>(&item.content))
            semOrdens << texto->text;
    // Empty values still take their place in the layout, which is why two bars follow each label
    // without a value.
    EXPECT_TRUE(semOrdens.join(u'|').contains("O.C.:||Dt. Entrada:|01/03/2026|Autorizante Compra:||Executor Compra:||"
                                              "Receptor Compra:|CONFERENTE|"))
        << semOrdens.join(u'|').toStdString();
}

TEST_F(ImpressaoListas, TheReceiptPrintsOnlyOnceThePasswordAndThePrinterAreConfirmed)
{
    QTemporaryDir pasta;
    const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("recibo.pdf"));
    auto& lista = Antiga();
    {
        SCOPED_TRACE("password not confirmed");
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<TF_Login_Confirmacao>([](TF_Login_Confirmacao& l) {
            // The user name cannot be changed: the password asked for is that of the user already
            // shown.
            EXPECT_FALSE(l.Usuario->isEnabled());
            l.B_CancelaClick();
            return mrNone;
        });
        lista.b_recibo->click();
        // The count is 0 because the password comes before the print set-up. This block has to run
        // first, as the blocks after it do ask for the set-up.
        EXPECT_EQ(dialogosImpressora->SetupCount(), 0);
    }
    {
        SCOPED_TRACE("print set-up cancelled");
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<TF_Login_Confirmacao>([](TF_Login_Confirmacao& l) {
            // The body sets the outcome of a confirmed login itself, so no real password is
            // needed; mrOk then closes the window as an accepted one.
            l.conectou = true;
            l.current_user = QStringLiteral("POSTGRES");
            return mrOk;
        });
        dialogosImpressora->AnswerSetup(false);
        lista.b_recibo->click();
        EXPECT_FALSE(QFileInfo::exists(arquivo));
    }
    {
        SCOPED_TRACE("confirmed: printed with the set-up's copies");
        ScriptedDialogs dialogos;
        bool ligado = true;
        dialogos->AnswerModal<TF_Login_Confirmacao>([&](TF_Login_Confirmacao& l) {
            // Read while the password window is open, to show that the receipt button is off from
            // the start of the work and not just during printing.
            ligado = lista.b_recibo->isEnabled();
            l.conectou = true;
            l.current_user = QStringLiteral("POSTGRES");
            return mrOk;
        });
        // Two copies, a value that differs from the single copy used in the report test, so that
        // the check on Copies() shows the set-up's answer was taken over.
        dialogosImpressora->AnswerSetup(true, platform::dotmatrix::PrintOptions{{platform::dotmatrix::Destino::Tipo::Arquivo, arquivo}, 2});
        lista.b_recibo->click();
        EXPECT_FALSE(ligado);
        EXPECT_GT(QFileInfo(arquivo).size(), 0);
        EXPECT_EQ(lista.PrintDialog1.Copies(), 2);
    }
}

}  // namespace
