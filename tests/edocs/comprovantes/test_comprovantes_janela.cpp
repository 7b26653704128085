// "Comprovantes" of the real window: the printable check, the receipts
// dialog, the delivery receipt's pages and copies and the stub list.
#include "tests/edocs/EDocFixture.h"

#include "platform/report/Report.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/U_eDoc_Impressao_Comprovantes.h"
#include "src/edocs/comprovantes/RelatoriosComprovantes.h"
#include "src/edocs/comprovantes/SaidaRelatorio.h"
#include "src/foundation/forms/U_Preview.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <variant>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;
using teste_edoc::EDocFixture;

namespace {

// Keeps the texts of every page of each report sent.
class SaidaTeste : public korva::edoc::comprovantes::SaidaRelatorio {
public:
    // One sent report, copied out as plain texts and images, so a test can check it after the
    // window has finished printing.
    struct Envio {
        bool visualiza = false;
        std::vector<QStringList> paginas;
        std::vector<QImage> imagens;  // of every page, in order
    };
    // Takes the place of the printer and of the preview. The hook runs first, while the window is
    // still in the middle of printing, and then each page is laid out and read. Items that are
    // neither text nor image are skipped.
    void Envia(platform::report::Report& r, bool visualiza, QObject*) override
    {
        // Calling an empty std::function throws, and most tests set no hook.
        if (aoEnviar)
            aoEnviar();
        Envio e;
        e.visualiza = visualiza;
        for (int i = 0; i < r.PageCount(); ++i) {
            QStringList textos;
            for (const auto& item : r.LaidOut(i).items)
                if (const auto* t = std::get_if<platform::report::TextItem>(&item.content))
                    textos << t->text;
                else if (const auto* im = std::get_if<platform::report::ImageItem>(&item.content))
                    e.imagens.push_back(im->image);
            e.paginas.push_back(textos);
        }
        envios.push_back(e);
    }
    std::vector<Envio> envios;
    std::function<void()> aoEnviar;
};

// Drives the real window from the button to the report. The window writes to saida_ instead of a
// printer, and the scripted dialogs answer what it opens modally, so a test reads its result from
// saida_.envios and from the texts of the messages.
class ComprovantesTest : public EDocFixture {
protected:
    void SetUp() override
    {
        EDocFixture::SetUp();
        // 14 items on the authorised NF-e 502.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_nfe.item_nota, korva_ven.categoria_pedido, korva_ven.pedido CASCADE;
UPDATE korva_nfe.nota_fiscal SET especie = 'NFe' WHERE id_nota_fiscal IN (501, 502);
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, unidade,
                                 quantidade, valor_unitario, valor_total)
SELECT 5000 + g, 502, g, 'P' || g, 'Produto ' || g, 'KG', 10, 2.5, 25 FROM generate_series(1, 14) AS g;
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, unidade,
                                 quantidade, valor_unitario, valor_total)
VALUES (6001, 501, 1, 'X', 'Produto X', 'KG', 1, 1, 1);
)SQL"));
        // Created without an owner, so TearDown has to delete it.
        janela_ = CreateForm<TF_eDoc>(nullptr);
        // The window only borrows this pointer. saida_ is a member of the fixture and outlives the
        // window, which TearDown deletes.
        janela_->SaidaComprovantes = &saida_;
    }
    void TearDown() override
    {
        delete janela_;
        EDocFixture::TearDown();
    }

    // The window on the NF-e, "Comprovantes" pressed inside it; the receipts
    // dialog, when it opens, is driven by `dialogo`.
    void Comprovantes(ScriptedDialogs& dialogos, int id, std::function<ModalResult(TF_eDoc_Impressao_Comprovantes&)> dialogo)
    {
        // The answers must be scripted before gerenciarNFe opens the window. The one for the
        // receipts dialog is added from inside the window's own handler, right before the click
        // that needs it. With a null `dialogo` nothing is scripted, which suits the cases where
        // the dialog must not open.
        dialogos->AnswerModal<TF_eDoc>([&dialogos, dialogo](TF_eDoc& j) {
            if (dialogo)
                dialogos->AnswerModal<TF_eDoc_Impressao_Comprovantes>(dialogo);
            // Drops whatever was shown while the window was opening, so that Texts() afterwards
            // holds only what the click caused.
            dialogos->ClearShown();
            j.btnComprovantes->click();
            // Closes the window, which lets gerenciarNFe return to the test.
            return mrCancel;
        });
        janela_->gerenciarNFe(id);
    }

    // Only the stub list asked for in the dialog.
    void SoCanhotos(ScriptedDialogs& dialogos, int id)
    {
        // Both boxes start ticked, so clearing the delivery receipt leaves just the stub list. The
        // click already settles the dialog's result, and mrNone from the handler leaves that
        // result as it is.
        Comprovantes(dialogos, id, [](TF_eDoc_Impressao_Comprovantes& d) {
            d.cbxComprovanteEntrega->setChecked(false);
            d.B_Imprime->click();
            return mrNone;
        });
    }

    // Counts texts equal to the whole of `texto`, while Contem accepts a part of a text. Conta for
    // "14" therefore passes over "Produto 14", which Contem would find.
    static int Conta(const QStringList& textos, const QString& texto) { return int(textos.count(texto)); }
    static bool Contem(const QStringList& textos, const QString& parte)
    {
        for (const QString& t : textos)
            if (t.contains(parte))
                return true;
        return false;
    }

    TF_eDoc* janela_ = nullptr;
    SaidaTeste saida_;
};

// Thirteen items fit on the first receipt page and the fourteenth goes to the second, together
// with the totals. Both copies of a page share one sheet, so a text printed once per receipt page
// is counted twice per sheet, and the copy labels once each.
TEST_F(ComprovantesTest, QuatorzeItensDaoDuasPaginasComTotaisNaSegundaEmDuasVias)
{
    ScriptedDialogs dialogos;
    Comprovantes(dialogos, 502, [this](TF_eDoc_Impressao_Comprovantes& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Impressão Comprovantes"));
        EXPECT_TRUE(d.cbxComprovanteEntrega->isChecked());
        EXPECT_TRUE(d.cbxRelacaoCanhotos->isChecked());
        d.cbxRelacaoCanhotos->setChecked(false);
        // Both receipt buttons wait while the report goes out.
        saida_.aoEnviar = [janela = janela_] {
            EXPECT_FALSE(janela->btnComprovantes->isEnabled());
            EXPECT_FALSE(janela->btnComprovantePy->isEnabled());
        };
        d.B_Visualiza->click();
        return mrNone;
    });
    // The hook holds the window's pointer and belongs to this one send.
    saida_.aoEnviar = nullptr;
    // ASSERT and not EXPECT, because the lines below index into the list and must not run on an
    // empty one.
    ASSERT_EQ(saida_.envios.size(), 1u);
    EXPECT_TRUE(saida_.envios[0].visualiza);
    const auto& folhas = saida_.envios[0].paginas;
    // Each sheet holds the two copies of one receipt page.
    ASSERT_EQ(folhas.size(), 2u);
    EXPECT_EQ(Conta(folhas[0], QStringLiteral("1a. Via")), 1);
    EXPECT_EQ(Conta(folhas[0], QStringLiteral("2a. Via")), 1);
    EXPECT_EQ(Conta(folhas[0], QStringLiteral("Página 1/2")), 2);
    EXPECT_FALSE(Contem(folhas[0], QStringLiteral("Valor Total")));
    EXPECT_TRUE(Contem(folhas[0], QStringLiteral("Produto 13")));
    EXPECT_FALSE(Contem(folhas[0], QStringLiteral("Produto 14")));
    EXPECT_EQ(Conta(folhas[1], QStringLiteral("1a. Via")), 1);
    EXPECT_EQ(Conta(folhas[1], QStringLiteral("2a. Via")), 1);
    EXPECT_EQ(Conta(folhas[1], QStringLiteral("Página 2/2")), 2);
    // The fourteen items add up to 14 x 25 = 350,00, so the 2.500,00 printed here is not a sum of
    // the item rows. It appears once in each copy.
    EXPECT_EQ(Conta(folhas[1], QStringLiteral("Valor Total: R$ 2.500,00")), 2);
    EXPECT_EQ(Conta(folhas[1], QStringLiteral("14")), 2);
    EXPECT_TRUE(Contem(folhas[1], QStringLiteral("Produto 14")));
    EXPECT_TRUE(Contem(folhas[1], QStringLiteral("Recebemos de Açougue Boi Gordo () a importância de R$ 2.500,00")));
    // The titles of the invoice on every page.
    EXPECT_TRUE(Contem(folhas[0], QStringLiteral("09/06/2024 - R$")));
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
}

// The summary: the orders' lots when the company prints them, else the
// payment receipt when it asks for it, else nothing.
TEST_F(ComprovantesTest, ResumoComLotesOuReciboDePagamento)
{
    // Ties exit note 900 to order 7002 and gives its item two rows of the same product, lot and
    // production date. The summary must join them in one line: 2 + 1 = 3 in quantity and 40.5 + 20
    // = 60.5 in weight.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa) VALUES (7002, 1);
UPDATE korva_mat.nota_saida SET sequencial_pedido = 7002 WHERE sequencial_nota_saida = 900;
TRUNCATE korva_ven.item_pedido, korva_ven.item_pedido_lote;
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (1, 7002, 88);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, id_lote,
                                        data_producao, quantidade, peso)
VALUES (1, 1, 88, 4455, DATE '2024-05-02', 2, 40.5), (2, 1, 88, 4455, DATE '2024-05-02', 1, 20);
)SQL"));
    // The first case turns both settings on and expects the lots alone, which fixes their
    // precedence over the payment receipt. The next one leaves the receipt by itself, and the last
    // expects neither.
    const struct {
        int rastreabilidade, recibo;
        bool lotes, reciboPagamento;
    } casos[] = {{1, 1, true, false}, {0, 1, false, true}, {0, 0, false, false}};
    for (const auto& c : casos) {
        Executa(QStringLiteral("UPDATE korva_ven.parametros SET imp_rastreab_comprov_entrega = %1, "
                               "imprime_recibo_pgto_entrega = %2 WHERE codigo_empresa = 1")
                    .arg(c.rastreabilidade)
                    .arg(c.recibo));
        // The fixture lives through all the cases, so the reports of the previous one have to go
        // before the count below.
        saida_.envios.clear();
        ScriptedDialogs dialogos;
        Comprovantes(dialogos, 502, [](TF_eDoc_Impressao_Comprovantes& d) {
            d.cbxRelacaoCanhotos->setChecked(false);
            d.B_Imprime->click();
            return mrNone;
        });
        ASSERT_EQ(saida_.envios.size(), 1u);
        // The summary may fall on any page, so the pages are searched as one list.
        QStringList todos;
        for (const QStringList& p : saida_.envios[0].paginas)
            todos << p;
        EXPECT_EQ(Contem(todos, QStringLiteral("Pedido 7002  Produto 88  Lote 4455  Produção 02/05/2024  Qtde 3  Peso 60,500")),
                  c.lotes)
            << c.rastreabilidade << c.recibo;
        EXPECT_EQ(Contem(todos, QStringLiteral("RECIBO DE PAGAMENTO NA ENTREGA")), c.reciboPagamento)
            << c.rastreabilidade << c.recibo;
    }
}

TEST_F(ComprovantesTest, VisualizarAbreAPreviaDoRelatorio)
{
    // The window's own output: the receipt, then the stub list, each in the preview.
    janela_->SaidaComprovantes = nullptr;
    // With no output set from outside, the reports go to real preview windows, which are modal and
    // need answers of their own.
    ScriptedDialogs dialogos;
    QStringList previas;
    dialogos->AnswerModal<TF_eDoc>([&dialogos, &previas](TF_eDoc& j) {
        dialogos->AnswerModal<TF_eDoc_Impressao_Comprovantes>([](TF_eDoc_Impressao_Comprovantes& d) {
            d.B_Visualiza->click();
            return mrNone;
        });
        // Both boxes stay ticked, so two reports go out and each one opens a preview. One answer
        // is scripted for each of them.
        for (int i = 0; i < 2; ++i)
            dialogos->AnswerModal<TF_Preview>([&previas](TF_Preview& p) {
                previas << p.windowTitle();
                return mrCancel;
            });
        j.btnComprovantes->click();
        return mrCancel;
    });
    janela_->gerenciarNFe(502);
    // Comparing the whole list checks the number of previews as well as their titles.
    EXPECT_EQ(previas, (QStringList{QStringLiteral("Visualização"), QStringLiteral("Visualização")}));
}

TEST_F(ComprovantesTest, TextosEEstadoInicialDoDialogo)
{
    ScriptedDialogs dialogos;
    Comprovantes(dialogos, 502, [](TF_eDoc_Impressao_Comprovantes& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Impressão Comprovantes"));
        EXPECT_EQ(d.B_Imprime->text(), QStringLiteral("Im&prime"));
        EXPECT_EQ(d.cbxComprovanteEntrega->text(), QStringLiteral("Comprovante de Entrega"));
        EXPECT_EQ(d.cbxRelacaoCanhotos->text(), QStringLiteral("Relação de Canhotos"));
        EXPECT_TRUE(d.cbxComprovanteEntrega->isChecked());
        EXPECT_TRUE(d.cbxRelacaoCanhotos->isChecked());
        // The result is mrCancel before any button is pressed, so a dialog closed without a choice
        // counts as cancelled.
        EXPECT_EQ(d.GetModalResult(), mrCancel);
        d.close();
        return mrNone;
    });
    EXPECT_TRUE(saida_.envios.empty());
}

// The warning must not end the dialog. The same dialog is used twice: first with nothing ticked,
// then with the stub list ticked, and only the second press may set mrOk.
TEST_F(ComprovantesTest, AmbasAsCaixasDesmarcadasAvisamEODialogoFica)
{
    ScriptedDialogs dialogos;
    Comprovantes(dialogos, 502, [&dialogos](TF_eDoc_Impressao_Comprovantes& d) {
        d.cbxComprovanteEntrega->setChecked(false);
        d.cbxRelacaoCanhotos->setChecked(false);
        d.B_Imprime->click();
        // Checked inside the handler, while the dialog is still open, to show that the message
        // belongs to the first press.
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Não foi selecionado uma opção para impressão!")});
        EXPECT_NE(d.GetModalResult(), mrOk);
        // Still open: a box ticked now prints.
        d.cbxRelacaoCanhotos->setChecked(true);
        d.B_Imprime->click();
        EXPECT_EQ(d.GetModalResult(), mrOk);
        return mrNone;
    });
    // A single report in all: the press with both boxes clear sent nothing.
    ASSERT_EQ(saida_.envios.size(), 1u);
    EXPECT_TRUE(Contem(saida_.envios[0].paginas.at(0), QStringLiteral("RELAÇÃO DE CANHOTOS")));
}

TEST_F(ComprovantesTest, FecharPelaMolduraNaoImprimeNada)
{
    ScriptedDialogs dialogos;
    // close() goes the way of the window frame, with no button setting a result, so the initial
    // mrCancel stands and the window must not print.
    Comprovantes(dialogos, 502, [](TF_eDoc_Impressao_Comprovantes& d) {
        EXPECT_EQ(d.GetModalResult(), mrCancel);
        d.close();
        return mrNone;
    });
    EXPECT_TRUE(saida_.envios.empty());
}

TEST_F(ComprovantesTest, NotaNaoAutorizadaAvisaENadaImprime)
{
    ScriptedDialogs dialogos;
    // No dialog is scripted, because the refusal has to come before it opens. The message names
    // the invoice by its number, 1001, and not by its id, 501.
    Comprovantes(dialogos, 501, nullptr);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Os Documentos 1001 não serão impressos pois não se "
                                                            "encontram Autorizados, Cancelados ou Denegados!")});
    EXPECT_TRUE(saida_.envios.empty());
}

TEST_F(ComprovantesTest, CategoriaSemValidadeFiscalLiberaANotaEmDigitacao)
{
    // The permission is found along a chain: invoice 501, exit note 901, order 7001 and category
    // 77, whose gera_doc_sem_validade_fiscal is 1. Without these rows the same invoice is refused,
    // as in the test before.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_doc_sem_validade_fiscal)
VALUES (77, 'Pedido sem validade fiscal', 1);
INSERT INTO korva_ven.pedido (sequencial_pedido, sequencial_categoria_pedido, codigo_empresa) VALUES (7001, 77, 1);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido)
VALUES (901, 1001, 1, 501, 7001);
)SQL"));
    ScriptedDialogs dialogos;
    Comprovantes(dialogos, 501, [](TF_eDoc_Impressao_Comprovantes& d) {
        d.B_Imprime->click();
        return mrNone;
    });
    // The receipt, printed, then the stub list of the invoice.
    ASSERT_EQ(saida_.envios.size(), 2u);
    EXPECT_FALSE(saida_.envios[0].visualiza);
    ASSERT_EQ(saida_.envios[1].paginas.size(), 1u);
    EXPECT_TRUE(Contem(saida_.envios[1].paginas[0], QStringLiteral("RELAÇÃO DE CANHOTOS")));
    EXPECT_TRUE(Contem(saida_.envios[1].paginas[0], QStringLiteral("No. 1001")));
    EXPECT_TRUE(Contem(saida_.envios[1].paginas[0], QStringLiteral("SÉRIE : 1")));
    platform::db::Query lista(&Data_Base());
    // List 13 still holds the selected invoice after printing, by its id 501 and not by its number
    // 1001.
    lista.SQL().SetText(QStringLiteral("SELECT string_agg(numero::text, ',') AS l FROM korva.clausula_in WHERE chave = 13"));
    lista.Open();
    EXPECT_EQ(lista.FieldByName("l")->AsString(), QStringLiteral("501"));
}

TEST_F(ComprovantesTest, UmaFalhaDaImpressaoEMostrada)
{
    // The stub list's statement fails: the error is shown, not swallowed.
    Executa(QStringLiteral("ALTER TABLE korva.permissao_usuario_empresa RENAME TO permissao_retirada"));
    ScriptedDialogs dialogos;
    // Scripted by hand instead of through SoCanhotos, because the messages are checked inside the
    // window, straight after the click.
    dialogos->AnswerModal<TF_eDoc>([&dialogos](TF_eDoc& j) {
        dialogos->AnswerModal<TF_eDoc_Impressao_Comprovantes>([](TF_eDoc_Impressao_Comprovantes& d) {
            d.cbxComprovanteEntrega->setChecked(false);
            d.B_Imprime->click();
            return mrNone;
        });
        dialogos->ClearShown();
        j.btnComprovantes->click();
        EXPECT_EQ(dialogos->Texts().size(), 1);
        // The name of the missing table must be in the message, which shows that the database's
        // own error reaches the user.
        EXPECT_TRUE(dialogos->Texts().join(QString()).contains(QStringLiteral("permissao_usuario_empresa")));
        return mrCancel;
    });
    janela_->gerenciarNFe(502);
    // EXPECT rather than ASSERT here: a failed ASSERT would leave the test before the table gets
    // its name back.
    EXPECT_TRUE(saida_.envios.empty());
    // The tests of this program share one database.
    Executa(QStringLiteral("ALTER TABLE korva.permissao_retirada RENAME TO permissao_usuario_empresa"));
}

TEST_F(ComprovantesTest, NenhumaNotaSelecionadaAvisaESemDialogo)
{
    // The receipts dialog is not scripted: its opening fails the test.
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([&dialogos](TF_eDoc& j) {
        j.Q_NFe.Close();  // the NF-e page without rows: nothing selected
        dialogos->ClearShown();
        j.btnComprovantes->click();
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Nenhum Documento Selecionado para Impressão do Comprovante!")});
        return mrCancel;
    });
    janela_->gerenciarNFe(502);
    EXPECT_TRUE(saida_.envios.empty());
}

// The stub list holds the selected invoices of species "NFe" of the
// companies the login may see (no permission rows of its own: every
// company); none left: nothing is printed, no message.
TEST_F(ComprovantesTest, RelacaoDeCanhotosSoDeNFeDasEmpresasPermitidas)
{
    // The login is compared without regard to case, so 'postgres' and 'POSTGRES' are the same
    // user. Its rows add up: with companies 2 and 1 allowed, the invoice of company 1 is printed,
    // and with company 2 alone it is not.
    const struct {
        const char* especie;
        const char* permissoes;  // rows of (login, company), or empty
        bool imprime;
    } casos[] = {
        {"NFe", "", true},
        {"NFCe", "", false},
        {"NFe", "('postgres', 1)", true},
        {"NFe", "('POSTGRES', 2)", false},
        {"NFe", "('POSTGRES', 2), ('postgres', 1)", true},
        {"NFe", "('OUTRO', 2)", true},  // another login's rows leave this one every company
    };
    for (const auto& c : casos) {
        // The permissions are emptied on each pass, or the rows of one case would decide the next.
        Executa(QStringLiteral("TRUNCATE korva.permissao_usuario_empresa; "
                               "UPDATE korva_nfe.nota_fiscal SET especie = '%1' WHERE id_nota_fiscal = 502")
                    .arg(QString::fromLatin1(c.especie)));
        // An empty text means no rows at all, and a VALUES with nothing after it would not parse.
        if (*c.permissoes)
            Executa(QStringLiteral("INSERT INTO korva.permissao_usuario_empresa (login, codigo_empresa) VALUES %1")
                        .arg(QString::fromLatin1(c.permissoes)));
        saida_.envios.clear();
        ScriptedDialogs dialogos;
        SoCanhotos(dialogos, 502);
        EXPECT_EQ(saida_.envios.size(), c.imprime ? 1u : 0u) << c.especie << " " << c.permissoes;
        // Silence is expected in both outcomes, also when the list is left empty and nothing is
        // sent.
        EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(ComprovantesTest, CanhotoTrazAChaveEmCodigoDeBarras)
{
    ScriptedDialogs dialogos;
    SoCanhotos(dialogos, 502);
    ASSERT_EQ(saida_.envios.size(), 1u);
    // The expected picture comes from the function declared with the reports, fed with the access
    // key of invoice 502, so the comparison tells whether the stub carries that key.
    const QImage esperada =
        korva::edoc::comprovantes::BarrasChaveAcesso(QStringLiteral("35240599888777000166550010000010021000010020"));
    // Two null images compare equal, so a failed drawing on both sides would otherwise pass.
    ASSERT_FALSE(esperada.isNull());
    ASSERT_EQ(saida_.envios[0].imagens.size(), 1u);  // one invoice, one bar code
    EXPECT_EQ(saida_.envios[0].imagens[0], esperada);
}

}  // namespace
