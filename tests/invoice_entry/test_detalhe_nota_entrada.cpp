// The incoming-invoice detail window opened from the list, driven headless.
#include "tests/invoice_entry/NotaEntradaFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "platform/ui/data/DBEdit.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"
#include "tests/support/FalhaInjetada.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <functional>

using namespace teste_nota_entrada;
using namespace platform::ui;
using platform::db::DataSetState;
using platform::ui::testing::ScriptedDialogs;

// The list form owns the dataset and the detail window edits that same dataset. Tests therefore
// change invoice fields through Campo(), drive the window through its handlers, and read the
// outcome either from the dataset or, for what was really stored, from the database through
// Valor().
class DetalheNotaEntradaTest : public NotaEntradaFixture {
protected:
    void SetUp() override
    {
        NotaEntradaFixture::SetUp();
        // The user is given company 1 alone. The test of the refused company relies on company 2
        // having no such row.
        Executa("INSERT INTO korva.permissao_usuario_empresa VALUES ('postgres', 1)");
        // A complement category of suppliers, a category that orders need a requester for.
        Executa("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, devolucao, "
                "imprime_nota_devolucao, nota_complemento, utiliza_permissao_usuario, obrigatorio_ordem_compra) VALUES "
                "(10, 'Complemento de compra', 1, 0, 0, 1, 0, NULL), (11, 'Compra com solicitante', 1, 0, 0, 0, 0, 0)");
        // Entity 13 stands behind supplier code 103, which the supplier lookup test chooses, so it
        // is made active here.
        Executa("UPDATE korva_ven.entidade SET ativa = 1 WHERE id_entidade = 13");
    }

    // The form goes before the base fixture is torn down, since its queries use what that fixture
    // set up.
    void TearDown() override
    {
        delete lista_;
        lista_ = nullptr;
        NotaEntradaFixture::TearDown();
    }

    // Builds the list on the first call and returns the same form afterwards. A test that needs a
    // fresh list, for example after changing rows by SQL between cases, deletes lista_ and sets it
    // to null, and the next call builds it again.
    TF_Nota_Entrada_Novo& Lista()
    {
        if (!lista_) {
            lista_ = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
            lista_->Show();
            // Closed, cancelled and denied invoices are ticked and the period starts in January
            // 2026, so that Altera can locate an invoice in whatever situation a test gives it.
            for (QCheckBox* caixa : {lista_->CkbFechadas, lista_->CkbCanceladas, lista_->CkbDenegadas})
                caixa->setChecked(true);
            lista_->DataInicialEd->setText("01/01/2026");
            lista_->btnLocalizaClick();
        }
        return *lista_;
    }

    // The field belongs to the list's current row, which is also the row open in the detail
    // window. A value set here is pending in the dataset until the window saves it or the test
    // cancels it.
    platform::db::Field* Campo(const char* nome) { return Lista().Q_Nota_Entrada.FieldByName(QLatin1String(nome)); }

    // Opens invoice `chave` with "&Altera" and runs `corpo` while the window is shown.
    void Altera(ScriptedDialogs& dialogos, qint64 chave, std::function<ModalResult(TF_Nota_Entrada_Detalhe_Novo&)> corpo)
    {
        auto& lista = Lista();
        // A missing key ends this helper before the window opens, so corpo does not run; the
        // assertion leaves just the helper and the calling test continues with its later checks.
        ASSERT_TRUE(lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", chave)) << chave;
        // The body is queued first because B_AlteraClick opens the window modally and returns
        // after it has closed. The ModalResult that corpo returns is the answer given to the
        // window.
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>(corpo);
        lista.B_AlteraClick();
    }

    // Owned by the fixture; null means that the next call to Lista() creates and filters the form.
    TF_Nota_Entrada_Novo* lista_ = nullptr;
};

TEST_F(DetalheNotaEntradaTest, ListaAbreODetalhePeloDuploClique)
{
    ScriptedDialogs dialogos;
    GravaNota(1);
    auto& lista = Lista();
    ASSERT_TRUE(lista.Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 1));
    // The expectations live inside the callback, so this flag proves that the double click really
    // opened the window; without it a click that did nothing would pass.
    bool aberto = false;
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        aberto = true;
        EXPECT_EQ(d.Caption(), "Detalhes Nota Entrada");
        EXPECT_EQ(lista.Q_Nota_Entrada.State(), DataSetState::Edit);
        EXPECT_EQ(d.Controle<QLineEdit>("DBEdit4")->text(), "1");
        EXPECT_EQ(d.PageControl1->currentWidget()->objectName(), "TabSheetItens");
        EXPECT_FALSE(d.Controle("DBEdit5")->isEnabled());
        return mrCancel;
    });
    lista.view_NotasEntradaDblClick();
    EXPECT_TRUE(aberto);
}

// Opens one invoice per situation letter and compares the window's buttons and menu items with the
// table. The menu items must follow their buttons: Protocolo1 goes with btnProtocolo, and
// BaixarDivergncias1 with b_baixar.
TEST_F(DetalheNotaEntradaTest, CadaSituacaoAbreComSeuEstadoDeTela)
{
    struct Caso {
        char situacao;
        bool editavel;
        const char* legenda;
        bool fechar;
        bool protocolo;
        bool baixar;
    };
    // Only F enables the protocol and only V enables the write-off. O is the mixed case: its
    // header is locked like that of F, C and R, yet its button still reads "&Fechar Nota" and
    // stays enabled.
    const Caso casos[] = {
        {'A', true, "&Fechar Nota", true, false, false},  {'D', true, "&Fechar Nota", true, false, false},
        {'V', true, "&Fechar Nota", true, false, true},   {'F', false, "&Reabrir Nota", true, true, false},
        {'O', false, "&Fechar Nota", true, false, false}, {'C', false, "&Reabrir Nota", false, false, false},
        {'R', false, "&Reabrir Nota", false, false, false},
    };
    // Keys 1 to 7 follow the order of the table, so the second loop finds the invoice of each case
    // by counting again from 1. All rows are written before the first list is opened.
    qint64 chave = 1;
    for (const Caso& c : casos) {
        GravaNota(chave);
        Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET situacao = '%1' WHERE sequencial_nota_entrada = %2")
                    .arg(QLatin1Char(c.situacao))
                    .arg(chave));
        ++chave;
    }
    chave = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(1, c.situacao));
        ScriptedDialogs dialogos;
        // A new list for each case keeps the dataset state left by one window from reaching the
        // next.
        delete lista_;
        lista_ = nullptr;
        Altera(dialogos, chave++, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            EXPECT_EQ(d.Controle("pnTopoEsquerdo")->isEnabled(), c.editavel);
            EXPECT_EQ(d.b_conferir_nota->text(), c.legenda);
            EXPECT_EQ(d.b_conferir_nota->isEnabled(), c.fechar);
            EXPECT_EQ(d.btnProtocolo->isEnabled(), c.protocolo);
            EXPECT_EQ(d.Protocolo1->isEnabled(), c.protocolo);
            EXPECT_EQ(d.Controle("b_baixar")->isEnabled(), c.baixar);
            EXPECT_EQ(d.BaixarDivergncias1->isEnabled(), c.baixar);
            // Only situation D is given an answer here, since leaving an invoice with divergences
            // asks for confirmation; the other six close on mrCancel without a queued answer.
            if (c.situacao == 'D')
                dialogos->Answer(mrYes);  // "Deseja realmente sair?"
            return mrCancel;
        });
    }
}

TEST_F(DetalheNotaEntradaTest, NovaNotaAbreEditavelComFecharNota)
{
    ScriptedDialogs dialogos;
    auto& lista = Lista();
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The new invoice is a pending insert in the list's dataset. Answering No on the way out
        // drops it, which is why the dataset must be back in Browse after the click returns.
        EXPECT_EQ(lista.Q_Nota_Entrada.State(), DataSetState::Insert);
        EXPECT_EQ(d.auxT, 0);
        EXPECT_TRUE(d.Controle("pnTopoEsquerdo")->isEnabled());
        EXPECT_TRUE(d.Controle("DBEdit28")->isEnabled());
        EXPECT_TRUE(d.Controle("DBEdit5")->isEnabled());
        EXPECT_EQ(d.b_conferir_nota->text(), "&Fechar Nota");
        dialogos->Answer(mrNo);  // "Dados alterados. Deseja gravar o registro?"
        return mrCancel;
    });
    lista.B_NovoClick();
    EXPECT_EQ(lista.Q_Nota_Entrada.State(), DataSetState::Browse);
}

TEST_F(DetalheNotaEntradaTest, NotaImportadaAbertaGuardaOIPIEditavel)
{
    ScriptedDialogs dialogos;
    // The extra arguments are a column list and its matching SQL values, added to the fixture's
    // standard invoice; here they set importada to 1.
    GravaNota(1, "importada", "1");
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(d.Controle("DBEdit27")->isEnabled());
        // Importing locks adding items and supply orders by hand, but linking a purchase order
        // through btnAdicionaOc stays possible.
        EXPECT_FALSE(d.Controle("b_add_item")->isEnabled());
        EXPECT_FALSE(d.Controle("b_add_ordem")->isEnabled());
        EXPECT_TRUE(d.Controle("btnAdicionaOc")->isEnabled());
        return mrCancel;
    });
}

// Two separate attempts to leave are made. The first, through B_SairClick, is answered No and must
// keep the window; the second comes from the returned mrCancel and is answered Yes. That is why
// the same question is expected twice.
TEST_F(DetalheNotaEntradaTest, NaoParaDivergenciasMantemAJanelaEmEdicao)
{
    ScriptedDialogs dialogos;
    GravaNota(1);
    Executa("UPDATE korva_mat.nota_entrada SET situacao = 'D' WHERE sequencial_nota_entrada = 1");
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The edit is made and cancelled on purpose: it takes the dataset out of Edit before
        // B_SairClick, so the Edit state checked below shows that answering No puts the invoice
        // back into editing.
        Campo("OBSERVACOES")->SetAsString("x");
        Lista().Q_Nota_Entrada.Cancel();
        dialogos->Answer(mrNo);
        d.B_SairClick();
        EXPECT_TRUE(d.IsShowingModal());
        EXPECT_EQ(Lista().Q_Nota_Entrada.State(), DataSetState::Edit);
        dialogos->Answer(mrYes);
        return mrCancel;
    });
    EXPECT_EQ(dialogos->Texts(), (QStringList{"Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?",
                                              "Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"}));
}

TEST_F(DetalheNotaEntradaTest, OutroFornecedorPelaLupaComOrigemAvisaELimpaAOrigem)
{
    ScriptedDialogs dialogos;
    // Origin 77 series 1 is stored together with the standard supplier 100, so choosing another
    // supplier makes it foreign to the invoice.
    GravaNota(1, "nota_complemento, serie_complemento", "77, '1'");
    Executa("UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 10 WHERE sequencial_nota_entrada = 1");
    Executa("UPDATE korva_ven.entidade SET nome_fantasia = 'Transgoiás' WHERE id_entidade = 13");
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(d.Controle("dbNFOrigem")->isVisibleTo(&d));
        dialogos->AnswerModal([](Form& f) {
            // The cast is to a reference, so it throws if some other form answers the lookup.
            // Locate then moves the lookup to the wanted row, and mrOk hands that row to the
            // window.
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(f);
            EXPECT_TRUE(pesquisa.Query.Locate("Código", 103));
            EXPECT_EQ(pesquisa.Query.FieldByName("Fantasia")->AsString(), "Transgoiás");
            return mrOk;
        });
        d.b_fornecedorClick();
        // The code and the entity key are different numbers for the same supplier, 103 and 13;
        // both must be filled from the chosen row.
        EXPECT_EQ(Campo("CODIGO_FORNECEDOR")->AsInteger(), 103);
        EXPECT_EQ(Campo("ID_ENTIDADE")->AsInteger(), 13);
        EXPECT_EQ(Campo("RAZAO_SOCIAL_FORNECEDOR")->AsString(), "Transportes Goiás");
        EXPECT_TRUE(Campo("NOTA_COMPLEMENTO")->IsNull());
        EXPECT_TRUE(Campo("SERIE_COMPLEMENTO")->IsNull());
        // Drops the pending changes so that closing with mrCancel has nothing left to ask about
        // saving. The other tests that end this way do it for the same reason.
        Lista().Q_Nota_Entrada.CancelUpdates();
        return mrCancel;
    });
    EXPECT_TRUE(dialogos->Texts().contains("A Nota Fiscal de origem informada não pertence a esse fornecedor!"));
}

TEST_F(DetalheNotaEntradaTest, OrigemEscolhidaTrazOFornecedorDaNotaDeOrigem)
{
    ScriptedDialogs dialogos;
    GravaNota(1);
    // The supplier is emptied so that the lookup is not narrowed to one supplier and the value
    // found afterwards can come only from the chosen origin invoice.
    Executa("UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 10, codigo_fornecedor = NULL "
            "WHERE sequencial_nota_entrada = 1");
    GravaNota(2);
    // The number 4321 and series 7 differ from the key 2, so the checks below can tell the invoice
    // number from the row's key.
    Executa("UPDATE korva_mat.nota_entrada SET codigo_fornecedor = 103, nota_entrada = 4321, serie = '7' "
            "WHERE sequencial_nota_entrada = 2");
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        dialogos->AnswerModal([](Form& f) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(f);
            EXPECT_TRUE(pesquisa.Query.Locate("Chave NF", 2));
            EXPECT_EQ(pesquisa.Query.FieldByName("Fornecedor")->AsInteger(), 103);
            EXPECT_EQ(pesquisa.Query.FieldByName("CGC")->AsString(), "66777888000103");
            return mrOk;
        });
        d.b_NF_OrigemClick();
        EXPECT_EQ(Campo("NOTA_COMPLEMENTO")->AsInteger(), 4321);
        EXPECT_EQ(Campo("SERIE_COMPLEMENTO")->AsString(), "7");
        EXPECT_EQ(Campo("CODIGO_FORNECEDOR")->AsInteger(), 103);
        EXPECT_EQ(Campo("RAZAO_SOCIAL_FORNECEDOR")->AsString(), "Transportes Goiás");
        Lista().Q_Nota_Entrada.CancelUpdates();
        return mrCancel;
    });
}

namespace {

// The keys ("Chave NF") the origin lookup offers, in ascending order.
QStringList ChavesDaOrigem(TF_PesquisaGlobal5& pesquisa)
{
    QList<qint64> chaves;
    // The walk leaves the lookup at its end, so a caller that wants to choose a row must call
    // Locate after this function.
    for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next())
        chaves << pesquisa.Query.FieldByName("Chave NF")->AsLargeInt();
    // The keys are sorted as numbers before they become text; sorted as text, 10 would come before
    // 2.
    std::sort(chaves.begin(), chaves.end());
    QStringList textos;
    for (qint64 chave : chaves)
        textos << QString::number(chave);
    return textos;
}

}  // namespace

// A complement of a sales return: the partner is a client, the list names
// clients (a supplier's invoice by its supplier), the chosen invoice's client
// becomes the partner, and once one is set only its invoices are offered.
TEST_F(DetalheNotaEntradaTest, OrigemDeDevolucaoListaClientesETrazOClienteDaNotaDeOrigem)
{
    ScriptedDialogs dialogos;
    GravaNota(1);
    // Category 5 makes the partner a client. With the supplier emptied and no client set, the
    // first lookup has no partner to filter by and offers all three invoices, including the open
    // one.
    Executa("UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 5, codigo_fornecedor = NULL "
            "WHERE sequencial_nota_entrada = 1");
    GravaNota(2);
    Executa("UPDATE korva_mat.nota_entrada SET codigo_fornecedor = NULL, codigo_cliente = 200, nota_entrada = 4321, "
            "serie = '7' WHERE sequencial_nota_entrada = 2");
    GravaNota(3);
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(d.Controle("dbNFOrigem")->isVisibleTo(&d));
        dialogos->AnswerModal([](Form& f) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(f);
            EXPECT_EQ(ChavesDaOrigem(pesquisa), (QStringList{"1", "2", "3"}));
            // FindField gives a null pointer for a column that is absent, which lets the test
            // assert that the supplier columns are gone in this mode.
            EXPECT_EQ(pesquisa.Query.FindField("CGC"), nullptr);
            EXPECT_EQ(pesquisa.Query.FindField("Fornecedor"), nullptr);
            EXPECT_TRUE(pesquisa.Query.Locate("Chave NF", 3));
            // Invoice 3 has no client, so its supplier 100 appears under the client column;
            // invoice 2 shows its real client 200.
            EXPECT_EQ(pesquisa.Query.FieldByName("Cliente")->AsInteger(), 100);
            EXPECT_EQ(pesquisa.Query.FieldByName("Razão Social")->AsString(), "Fazenda Boa Vista");
            EXPECT_TRUE(pesquisa.Query.Locate("Chave NF", 2));
            EXPECT_EQ(pesquisa.Query.FieldByName("Cliente")->AsInteger(), 200);
            EXPECT_EQ(pesquisa.Query.FieldByName("Razão Social")->AsString(), "Supermercado Central");
            return mrOk;
        });
        d.b_NF_OrigemClick();
        // The same checks run twice: after the choice, and again after the second lookup is
        // closed, to show that closing it altered none of the four fields.
        auto origemDoCliente = [&] {
            EXPECT_EQ(Campo("NOTA_COMPLEMENTO")->AsInteger(), 4321);
            EXPECT_EQ(Campo("SERIE_COMPLEMENTO")->AsString(), "7");
            EXPECT_EQ(Campo("CODIGO_CLIENTE")->AsInteger(), 200);
            EXPECT_TRUE(Campo("CODIGO_FORNECEDOR")->IsNull());
        };
        origemDoCliente();
        // With the client set: its invoices only; closing the list changes nothing.
        dialogos->AnswerModal([](Form& f) {
            EXPECT_EQ(ChavesDaOrigem(dynamic_cast<TF_PesquisaGlobal5&>(f)), QStringList{"2"});
            return mrCancel;
        });
        d.b_NF_OrigemClick();
        origemDoCliente();
        Lista().Q_Nota_Entrada.CancelUpdates();
        return mrCancel;
    });
}

// With a supplier on the header only the invoices of that supplier (or of a
// client of that code) are offered; a closed lookup keeps the origin typed.
TEST_F(DetalheNotaEntradaTest, OrigemComFornecedorListaSoAsNotasDeleEFecharNaoMudaNada)
{
    // Invoices 1 and 4 have supplier 100, 2 has supplier 103 and 3 has client 200. With 100 on the
    // header the lookup must offer 1 and 4, so the open invoice itself is in the list.
    ScriptedDialogs dialogos;
    GravaNota(1, "nota_complemento, serie_complemento", "77, '1'");
    Executa("UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 10 WHERE sequencial_nota_entrada = 1");
    GravaNota(2);
    Executa("UPDATE korva_mat.nota_entrada SET codigo_fornecedor = 103 WHERE sequencial_nota_entrada = 2");
    GravaNota(3);
    Executa("UPDATE korva_mat.nota_entrada SET codigo_fornecedor = NULL, codigo_cliente = 200 WHERE sequencial_nota_entrada = 3");
    GravaNota(4);
    Executa("UPDATE korva_mat.nota_entrada SET nota_entrada = 55, serie = '3' WHERE sequencial_nota_entrada = 4");
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        dialogos->AnswerModal([](Form& f) {
            EXPECT_EQ(ChavesDaOrigem(dynamic_cast<TF_PesquisaGlobal5&>(f)), (QStringList{"1", "4"}));
            return mrCancel;
        });
        d.b_NF_OrigemClick();
        EXPECT_EQ(Campo("NOTA_COMPLEMENTO")->AsInteger(), 77);
        EXPECT_EQ(Campo("SERIE_COMPLEMENTO")->AsString(), "1");
        EXPECT_EQ(Campo("CODIGO_FORNECEDOR")->AsInteger(), 100);
        // Choosing invoice 4 replaces origin 77 series 1 with 55 series 3. The supplier stays 100
        // because both invoices share it.
        dialogos->AnswerModal([](Form& f) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(f);
            EXPECT_TRUE(pesquisa.Query.Locate("Chave NF", 4));
            return mrOk;
        });
        d.b_NF_OrigemClick();
        EXPECT_EQ(Campo("NOTA_COMPLEMENTO")->AsInteger(), 55);
        EXPECT_EQ(Campo("SERIE_COMPLEMENTO")->AsString(), "3");
        EXPECT_EQ(Campo("CODIGO_FORNECEDOR")->AsInteger(), 100);
        Lista().Q_Nota_Entrada.CancelUpdates();
        return mrCancel;
    });
    // No message at all is expected: neither the warning about an origin of another supplier,
    // since the partner did not change, nor a question about saving, since the updates were
    // cancelled.
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
}

TEST_F(DetalheNotaEntradaTest, ModeloDeCTeParaNFeEscondeTransporte)
{
    ScriptedDialogs dialogos;
    GravaNota(1, "tipo_frete", "'F'");
    // Model id 3 is the one with code 57, which shows the transport tab; the freight type is set
    // so that there is a value to be cleared later.
    Executa("UPDATE korva_mat.nota_entrada SET id_modelo_documento_efd = 3 WHERE sequencial_nota_entrada = 1");
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Tab visibility is kept by index, so the page is first looked up in the control. It is
        // asked anew on each call because the handler changes it.
        auto transporte = [&d] { return d.PageControl2->isTabVisible(d.PageControl2->indexOf(d.Controle("tbsTransporte"))); };
        EXPECT_TRUE(transporte());
        EXPECT_TRUE(d.Controle("pnlPageControl2")->isVisibleTo(&d));
        Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString("55");
        // Setting the field does not apply the model's rules; the exit handler does. Going to 55
        // hides the transport tab, empties the freight type and takes the surrounding panel away
        // as well.
        d.DBEdtModeloDocumentoExit();
        EXPECT_FALSE(transporte());
        EXPECT_TRUE(Campo("TIPO_FRETE")->IsNull());
        EXPECT_FALSE(d.Controle("pnlPageControl2")->isVisibleTo(&d));
        Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString("06");
        // The model row has to exist before the exit handler runs, because that is where code 06
        // is resolved; the energy tab then becomes visible.
        Executa("INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) "
                "VALUES (6, '06', 'Nota Fiscal de Energia')");
        d.DBEdtModeloDocumentoExit();
        EXPECT_TRUE(d.PageControl2->isTabVisible(d.PageControl2->indexOf(d.Controle("tbsEnergia"))));
        Lista().Q_Nota_Entrada.CancelUpdates();
        return mrCancel;
    });
}

TEST_F(DetalheNotaEntradaTest, GravarNotaCanceladaOuDenegadaGuardaASituacao)
{
    for (const char* situacao : {"C", "R"}) {
        SCOPED_TRACE(situacao);
        // Each round starts from a single invoice, which lets the statements below leave out a
        // WHERE clause.
        Executa("DELETE FROM korva_mat.nota_entrada");
        GravaNota(1);
        Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET situacao = '%1', observacoes = 'antes'").arg(situacao));
        delete lista_;
        lista_ = nullptr;
        ScriptedDialogs dialogos;
        Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            Campo("OBSERVACOES")->SetAsString("depois");
            // A save that succeeds ends the window's work, so the callback returns mrNone and not
            // a cancel of its own.
            d.B_GravaClick();
            return mrNone;
        });
        EXPECT_EQ(Valor("SELECT situacao || '/' || observacoes FROM korva_mat.nota_entrada"),
                  QString::fromLatin1(situacao) + "/depois");
        // Saving a cancelled or denied invoice must not run the check that would record
        // divergences, so the table stays empty along with the unchanged situation.
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada_divergencia"), "0");
    }
}

TEST_F(DetalheNotaEntradaTest, NumeroAlteradoGravaUmaAuditoriaNaGravacao)
{
    // The audit rows counted in this test are expected with this setting at 0; the same value is
    // set in the other tests that look at log_korva.
    Executa("UPDATE korva.config_korva SET ativa_log_auditoria = 0");
    GravaNota(1);
    struct Caso {
        qint64 numero;
        int linhas;
    };
    // The stored number is 1. Typing 900 changes it and must give one audit row; typing 1 again
    // changes nothing and must give none.
    for (const Caso c : {Caso{900, 1}, Caso{1, 0}}) {
        Executa("DELETE FROM korva.log_korva");
        // The first case leaves 900 stored, so the number goes back to 1 and the log is emptied
        // before each round; the list is rebuilt to read the restored value.
        Executa("UPDATE korva_mat.nota_entrada SET nota_entrada = 1 WHERE sequencial_nota_entrada = 1");
        delete lista_;
        lista_ = nullptr;
        ScriptedDialogs dialogos;
        Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // The save's own rules, apart from closing (which would make it 'F').
            d.Ganchos.ValidaNota = nullptr;
            d.Ganchos.ConferirNota = nullptr;
            Campo("NOTA_ENTRADA")->SetAsInteger(c.numero);
            d.B_GravaClick();
            return mrNone;
        });
        EXPECT_EQ(Valor("SELECT count(*) FROM korva.log_korva").toInt(), c.linhas) << c.numero;
    }
    EXPECT_EQ(Valor("SELECT nota_entrada FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1"), "1");
}

TEST_F(DetalheNotaEntradaTest, GravacaoQueFalhaNaoDeixaAuditoriaNemNota)
{
    Executa("UPDATE korva.config_korva SET ativa_log_auditoria = 0");
    Executa("INSERT INTO korva_mat.integracao_api VALUES (1, 'MarvessaWebhooks', 'http://127.0.0.1:9', NULL, NULL);"
            "INSERT INTO korva_mat.integracao_recurso VALUES (1, 1, 'Reclassificacao', 'reclassificacao')");
    GravaNota(1);
    Executa("INSERT INTO korva_mat.item_entrada_composto VALUES (1, 1, 1, 500, 510, 4, 2, 120.5)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The sending function is replaced, so nothing goes over the network. A text returned by
        // it counts as a failure, and the save raises an error that ends with that text.
        d.Webhook.Tipo_Operacao = "I";
        d.Webhook.EnviaWebHooks = "S";
        d.Webhook.Envia = [](const QString&, const QString&) { return QStringLiteral("Serviço recusou"); };
        Campo("NOTA_ENTRADA")->SetAsInteger(900);
        // The exact message matters, so the exception is caught by hand. ADD_FAILURE covers the
        // case where B_GravaClick returns normally.
        try {
            d.B_GravaClick();
            ADD_FAILURE() << "the save went through";
        } catch (const std::exception& erro) {
            EXPECT_STREQ(erro.what(), "Erro ao comunicar com o WebHooks Serviço recusou");
        }
        // After the failure the user must be able to try again: the window stays open, the dataset
        // is still in Edit and the typed 900 is kept, even though the database goes back to 1.
        EXPECT_TRUE(d.IsShowingModal());
        EXPECT_EQ(Lista().Q_Nota_Entrada.State(), DataSetState::Edit);
        EXPECT_EQ(Campo("NOTA_ENTRADA")->AsInteger(), 900);
        dialogos->Answer(mrNo);  // "Dados alterados. Deseja gravar o registro?"
        return mrCancel;
    });
    // Read after the window has closed: no audit row and the old number show that the header and
    // the audit were undone together.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.log_korva").toInt(), 0);
    EXPECT_EQ(Valor("SELECT nota_entrada FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1"), "1");
}

// The save writes the header and then, with the number changed, its audit
// row: the audit row refused, the header stays as it was.
TEST_F(DetalheNotaEntradaTest, AuditoriaRecusadaDesfazAGravacaoDoCabecalho)
{
    Executa("UPDATE korva.config_korva SET ativa_log_auditoria = 0");
    GravaNota(1);
    // Makes the writing of korva.log_korva fail while this object is alive. The header is written
    // before the audit row, so the failure comes when there is already something to undo.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva.log_korva"));
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Without the two hooks, validation and closing do not take part, and the one error that
        // can be expected is the injected one, recognised by falha.Mensagem().
        d.Ganchos.ValidaNota = nullptr;
        d.Ganchos.ConferirNota = nullptr;
        Campo("NOTA_ENTRADA")->SetAsInteger(900);
        Campo("OBSERVACOES")->SetAsString(QStringLiteral("conferida no recebimento"));
        try {
            d.B_GravaClick();
            ADD_FAILURE() << "the save went through";
        } catch (const std::exception& erro) {
            EXPECT_TRUE(QString::fromUtf8(erro.what()).contains(falha.Mensagem())) << erro.what();
        }
        EXPECT_TRUE(d.IsShowingModal());
        dialogos->Answer(mrNo);  // "Dados alterados. Deseja gravar o registro?"
        return mrCancel;
    });
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.log_korva").toInt(), 0);
    // Joining with a null would make the whole text null, so nvl puts a dash in its place. "1/-"
    // means the old number and still no observation.
    EXPECT_EQ(Valor("SELECT nota_entrada || '/' || nvl(observacoes, '-') FROM korva_mat.nota_entrada "
                    "WHERE sequencial_nota_entrada = 1"),
              "1/-");
}

TEST_F(DetalheNotaEntradaTest, SolicitanteObrigatorioSemOrdemDeCompra)
{
    // Category 11 of SetUp carries the purchase order rule; together with this workflow row it
    // makes the window show the requester panel.
    Executa("INSERT INTO korva_ger.grupo_workflow VALUES (1, 1, 1)");
    GravaNota(1);
    Executa("UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 11 WHERE sequencial_nota_entrada = 1");
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(d.Controle("panel_Solicitante")->isVisibleTo(&d));
        // The general validation is taken out so that the refusal comes from the requester rule
        // alone. It aborts the save, shows one message and leaves the first tab in front.
        d.Ganchos.ValidaNota = nullptr;
        EXPECT_THROW(d.B_GravaClick(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{"Informe o solicitante da ordem de compra!"});
        EXPECT_EQ(d.PageControl1->currentIndex(), 0);
        return mrCancel;
    });
}

// Changing to the cost tab is itself the trigger: no save button is pressed. Invoice 1 is open and
// must be stored by the change of tab, while invoice 2 is closed and must not.
TEST_F(DetalheNotaEntradaTest, EntrarNoFinanceiroGravaOCabecalhoForaDeFechada)
{
    GravaNota(1);
    GravaNota(2);
    Executa("UPDATE korva_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 2");
    for (const qint64 chave : {1, 2}) {
        ScriptedDialogs dialogos;
        Altera(dialogos, chave, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            Campo("OBSERVACOES")->SetAsString("gravada ao entrar");
            d.PageControl1->setCurrentWidget(d.Controle("TabSheetCusto"));
            if (chave == 2)
                dialogos->Answer(mrNo);  // the closed invoice keeps its change pending
            return mrCancel;
        });
        // Valor gives an empty text for the closed invoice, whose observation was not written.
        EXPECT_EQ(Valor(QStringLiteral("SELECT observacoes FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = %1")
                            .arg(chave)),
                  chave == 1 ? "gravada ao entrar" : "")
            << chave;
    }
}

TEST_F(DetalheNotaEntradaTest, EntrarEmItensGeraOsItensSoQuandoConfigurado)
{
    GravaNota(1);
    // The counter runs over both rounds, the first with the setting at 0 and the second at 1. A
    // total of 1 means that the first round generated nothing and the second did so once.
    int geracoes = 0;
    for (const int gerar : {0, 1}) {
        Executa(QStringLiteral("UPDATE korva.config_korva SET gerar_item_entrada = %1").arg(gerar));
        ScriptedDialogs dialogos;
        delete lista_;
        lista_ = nullptr;
        Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            d.Ganchos.GeraItensOrdemCompra = [&] { ++geracoes; };
            // The window opens on the items tab, and selecting the page that is already current
            // raises no change. Going to the tax tab first makes the return to the items a real
            // entry.
            d.PageControl1->setCurrentWidget(d.Controle("TabSheetImpostos"));
            d.PageControl1->setCurrentWidget(d.Controle("TabSheetItens"));
            return mrCancel;
        });
    }
    EXPECT_EQ(geracoes, 1);
}

// A closed invoice without items still gets them generated on entering the tab, but its header
// must not be saved along the way. The pending observation, refused at the end, shows whether that
// happened.
TEST_F(DetalheNotaEntradaTest, NotaFechadaSemItensGeraOsItensSemGravarOCabecalho)
{
    GravaNota(1);
    Executa("UPDATE korva_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 1;"
            "UPDATE korva.config_korva SET gerar_item_entrada = 1");
    int geracoes = 0;
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.Ganchos.GeraItensOrdemCompra = [&] { ++geracoes; };
        Campo("OBSERVACOES")->SetAsString("não gravada");
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetImpostos"));
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetItens"));
        dialogos->Answer(mrNo);  // "Dados alterados. Deseja gravar o registro?"
        return mrCancel;
    });
    EXPECT_EQ(geracoes, 1);
    EXPECT_EQ(Valor("SELECT observacoes FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1"), "");
}

// The new invoice may start only after the current one has been saved and has passed its check.
// Here the hook sets situation D, so B_NovoClick aborts and the window must stay on invoice 1 in
// Edit.
TEST_F(DetalheNotaEntradaTest, NovoComNotaQueFicaDivergenteMantemAEdicao)
{
    GravaNota(1);
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The close attempt finds divergences.
        d.Ganchos.ConferirNota = [&] { Campo("SITUACAO")->SetAsString("D"); };
        EXPECT_THROW(d.B_NovoClick(), platform::EAbort);
        EXPECT_EQ(Lista().Q_Nota_Entrada.State(), DataSetState::Edit);
        EXPECT_EQ(Campo("SEQUENCIAL_NOTA_ENTRADA")->AsInteger(), 1);
        // The answers are used in the order they are queued: first the divergence question, then
        // the one about saving.
        dialogos->Answer(mrYes);  // "Deseja realmente sair?"
        dialogos->Answer(mrNo);   // "Dados alterados. Deseja gravar o registro?"
        return mrCancel;
    });
    // Situation D existed only in the pending row; the refused save leaves A in the database.
    EXPECT_EQ(Valor("SELECT situacao FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1"), "A");
}

TEST_F(DetalheNotaEntradaTest, NovoGravaANotaEComecaOutra)
{
    GravaNota(1);
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Counts the attempts to close the invoice. B_NovoClick must save, try the close once and
        // then begin an insert in the same window.
        int tentativas = 0;
        d.Ganchos.ConferirNota = [&] { ++tentativas; };
        Campo("OBSERVACOES")->SetAsString("antes da nova");
        d.B_NovoClick();
        EXPECT_EQ(tentativas, 1);
        EXPECT_EQ(Lista().Q_Nota_Entrada.State(), DataSetState::Insert);
        EXPECT_EQ(d.auxT, 0);
        EXPECT_TRUE(d.Controle("DBEdit28")->isEnabled());
        dialogos->Answer(mrNo);  // the new, untouched invoice is not kept
        return mrCancel;
    });
    EXPECT_EQ(Valor("SELECT observacoes FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1"), "antes da nova");
    // One row in total: the earlier invoice was kept and the new one, refused on leaving, left
    // nothing behind.
    EXPECT_EQ(NotasGravadas(), 1);
}

TEST_F(DetalheNotaEntradaTest, EmpresaNaoPermitidaELimpaERecusada)
{
    GravaNota(1);
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Leaving the company box checks the permission; a refused code is also emptied, so it
        // cannot stay on the invoice.
        Campo("CODIGO_EMPRESA")->SetAsInteger(2);  // company 2 is not permitted to the user
        EXPECT_THROW(d.DBEdit5Exit(), platform::EAbort);
        EXPECT_TRUE(Campo("CODIGO_EMPRESA")->IsNull());
        Campo("CODIGO_EMPRESA")->SetAsInteger(1);
        // With the name emptied, the exit handler must fill it again from the permitted code 1,
        // which shows that the name comes from the lookup and is not left over.
        Campo("RAZAO_SOCIAL_EMPRESA")->Clear();
        d.DBEdit5Exit();
        EXPECT_EQ(Campo("RAZAO_SOCIAL_EMPRESA")->AsString(), "Frigorífico Teste Ltda");
        Lista().Q_Nota_Entrada.CancelUpdates();
        return mrCancel;
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{"Empresa não permitida ou não cadastrada!"});
}

// F3 in either supplier box (code or tax number) opens the supplier lookup.
TEST_F(DetalheNotaEntradaTest, F3NasCaixasDoFornecedorAbreAPesquisa)
{
    for (const char* caixa : {"DBEdit1", "DBEdtCNPJPessoa"}) {
        SCOPED_TRACE(caixa);
        ScriptedDialogs dialogos;
        bool abriu = false;
        auto& lista = Lista();
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            Campo("TOTAL_PRODUTOS")->SetAsFloat(50);  // a change: leaving asks to save it
            // This answer is for the lookup that opens on top of the detail window. It is queued
            // before the key is sent, because sendEvent does not return until the lookup has
            // closed.
            dialogos->AnswerModal([&abriu](Form& f) {
                abriu = f.Name() == QLatin1String("F_PesquisaGlobal5");
                return mrCancel;
            });
            // The event may live on the stack because sendEvent delivers it at once, unlike
            // postEvent, which takes ownership of the object.
            QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
            QCoreApplication::sendEvent(d.Controle(caixa), &f3);
            dialogos->Answer(mrNo);
            return mrCancel;
        });
        lista.B_NovoClick();
        EXPECT_TRUE(abriu);
        // Both rounds share one list, so whatever is still pending is dropped before the next box
        // is tried.
        lista.Q_Nota_Entrada.CancelUpdates();
    }
}

TEST_F(DetalheNotaEntradaTest, F3NaCategoriaAbreAPesquisaEAplicaAsRegras)
{
    // The flag is set on category 8 before the list opens; the rules checked after the choice
    // depend on it.
    Executa("UPDATE korva_mat.categoria_nota_entrada SET credito_icms_ativo_permanente = 1 "
            "WHERE sequencial_categoria_entrada = 8");
    ScriptedDialogs dialogos;
    auto& lista = Lista();
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // A total different from zero is needed to show that choosing category 8 resets it: 50
        // becomes 0, and the box for it and the button that adds instalments are disabled.
        Campo("TOTAL_PRODUTOS")->SetAsFloat(50);
        dialogos->AnswerModal([](Form& f) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal&>(f);
            // Inactive (3) and restricted (4) categories are not offered.
            EXPECT_FALSE(pesquisa.Query.Locate("Código", 3));
            EXPECT_FALSE(pesquisa.Query.Locate("Código", 4));
            EXPECT_TRUE(pesquisa.Query.Locate("Código", 8));
            return mrOk;
        });
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(d.Controle("DBEdit28"), &f3);
        EXPECT_EQ(Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->AsInteger(), 8);
        EXPECT_EQ(Campo("TOTAL_PRODUTOS")->AsFloat(), 0);
        EXPECT_FALSE(d.Controle("DBEdit7")->isEnabled());
        EXPECT_FALSE(d.Controle("b_add_vencimento")->isEnabled());
        dialogos->Answer(mrNo);
        return mrCancel;
    });
    lista.B_NovoClick();
}

TEST_F(DetalheNotaEntradaTest, ChaveDeAcessoSoParaModeloEletronicoDeTerceiros)
{
    GravaNota(1);
    // Category 6 now prints its own return invoice, so the access key is not typed by the user,
    // whatever the model.
    Executa("UPDATE korva_mat.categoria_nota_entrada SET imprime_nota_devolucao = 1 WHERE sequencial_categoria_entrada = 6");
    GravaNota(2);
    Executa("UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 6, id_modelo_documento_efd = 1 "
            "WHERE sequencial_nota_entrada = 2");
    struct Caso {
        qint64 nota;
        const char* modelo;  // typed after opening
        bool antes;
        bool depois;
    };
    // Invoice 1 starts without an electronic model: the key box is disabled and opens once 55 is
    // typed. Invoice 2 already has such a model and receives the same 55, yet its category keeps
    // the box disabled before and after.
    for (const Caso c : {Caso{1, "55", false, true}, Caso{2, "55", false, false}}) {
        ScriptedDialogs dialogos;
        delete lista_;
        lista_ = nullptr;
        Altera(dialogos, c.nota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            EXPECT_EQ(d.Controle("DBEdit_ChaveAcessoNFe")->isEnabled(), c.antes) << c.nota;
            Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString(c.modelo);
            d.DBEdtModeloDocumentoExit();
            EXPECT_EQ(d.Controle("DBEdit_ChaveAcessoNFe")->isEnabled(), c.depois) << c.nota;
            // The function must agree with the box, so a rule changed in one place and not in the
            // other is noticed.
            EXPECT_EQ(d.ChaveAcessoHabilitada(0), c.depois) << c.nota;
            Lista().Q_Nota_Entrada.CancelUpdates();
            return mrCancel;
        });
    }
}

TEST_F(DetalheNotaEntradaTest, LupaDoModeloLevaAoModeloEAsSuasRegras)
{
    GravaNota(1);
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        dialogos->AnswerModal([](Form& f) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal&>(f);
            EXPECT_TRUE(pesquisa.Query.Locate("Código", "57"));
            return mrOk;
        });
        d.B_ModeloDocumentoClick();
        // The lookup must fill the code and the internal id together (57 and 3) and apply the
        // model's rules, here the visible transport tab, without a separate call to the exit
        // handler.
        EXPECT_EQ(Campo("CODIGO_MODELO_DOCUMENTO")->AsString(), "57");
        EXPECT_EQ(Campo("ID_MODELO_DOCUMENTO_EFD")->AsInteger(), 3);
        EXPECT_TRUE(d.PageControl2->isTabVisible(d.PageControl2->indexOf(d.Controle("tbsTransporte"))));
        Lista().Q_Nota_Entrada.CancelUpdates();
        return mrCancel;
    });
}

TEST_F(DetalheNotaEntradaTest, ValorTotalSegueAsParcelasSemArredondar)
{
    GravaNota(1);
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        int recalculos = 0;
        d.Ganchos.RecalculaImpostoItens = [&] { ++recalculos; };
        // The amounts are given as text so that they reach the fields as exact decimals. The total
        // is 1000.10 - 0.30 + 20.20 + 0.10 + 5.005 + 0.70 = 1025.805, with the emptied IPI
        // counting as zero. The third decimal place must survive.
        Campo("TOTAL_PRODUTOS")->SetAsString("1000.10");
        Campo("DESCONTOS")->SetAsString("0.30");
        Campo("FRETE")->SetAsString("20.20");
        Campo("DESPESAS_ACESSORIAS")->SetAsString("0.10");
        Campo("VALOR_IPI")->Clear();
        Campo("SUBSTITUICAO_ICMS")->SetAsString("5.005");
        Campo("VALOR_SERVICO")->SetAsString("0.70");
        // The handler is called directly in place of moving the focus. One exit must update the
        // total, keep the new product total in new_total_produtos and ask once for the item taxes
        // to be recalculated.
        d.Controle<platform::ui::DBEdit>("DBEdit7")->OnExit();
        EXPECT_EQ(Campo("VALOR_TOTAL")->AsDecimal().ToString(), "1025.805");
        EXPECT_EQ(d.new_total_produtos, platform::Decimal::Parse(u"1000.10"));
        EXPECT_EQ(recalculos, 1);
        Lista().Q_Nota_Entrada.CancelUpdates();
        return mrCancel;
    });
}

TEST_F(DetalheNotaEntradaTest, SerieDigitadaSegueOFormatoDoModeloDaNota)
{
    // Model "55" writes its series with three digits; model "01" has no layout.
    GravaNota(1);
    Executa("UPDATE korva_mat.nota_entrada SET id_modelo_documento_efd = 1 WHERE sequencial_nota_entrada = 1");
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto* serie = d.Controle<platform::ui::DBEdit>("DBEdit3");
        // The series is padded on leaving its box, by the model of the moment: with 55, "7"
        // becomes "007" in the field and in the box.
        Campo("SERIE")->SetAsString("7");
        serie->OnExit();
        EXPECT_EQ(Campo("SERIE")->AsString(), "007");
        EXPECT_EQ(serie->text(), "007");

        // The model's exit handler has to run for the new layout to count; under 01 the series "8"
        // stays as typed.
        Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString("01");
        d.DBEdtModeloDocumentoExit();
        Campo("SERIE")->SetAsString("8");
        serie->OnExit();
        EXPECT_EQ(Campo("SERIE")->AsString(), "8");

        // A letter cannot be written in three digits. Back under model 55 the exit of the series
        // box raises a database error, and the typed "A" stays in the field for the user to
        // correct.
        Campo("SERIE")->SetAsString("A");
        Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString("55");
        d.DBEdtModeloDocumentoExit();
        Campo("SERIE")->SetAsString("A");
        EXPECT_THROW(serie->OnExit(), platform::EDatabaseError);
        EXPECT_EQ(Campo("SERIE")->AsString(), "A");
        Lista().Q_Nota_Entrada.CancelUpdates();
        return mrCancel;
    });
}

// Origin R locks the button that adds instalments and the GroupBox1 area, but the grid of titles
// stays enabled.
TEST_F(DetalheNotaEntradaTest, NotaDeOrigemRNaoAceitaTitulosNemItensAMao)
{
    GravaNota(1);
    Executa("UPDATE korva_mat.nota_entrada SET origem = 'R' WHERE sequencial_nota_entrada = 1");
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_FALSE(d.Controle("b_add_vencimento")->isEnabled());
        EXPECT_FALSE(d.Controle("GroupBox1")->isEnabled());
        EXPECT_TRUE(d.Controle("grd_Titulos")->isEnabled());
        return mrCancel;
    });
}
