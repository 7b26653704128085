// The helpers of the window around romaneios, trips and manifests: the MDF-e
// tab beside a romaneio (a master romaneio's manifest serves its children) or
// a trip, the open-manifest test, the issuer and model of a manifest, the
// billing-date check of the romaneio's invoices and the chosen printer.
#include "tests/edocs/mdfe/PaginaMDFeFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ClausulaIn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Some tests show the window through a modal answer, while others call its helpers directly
// without showing it. In the second case nothing has filled the queries or set the tabs, so the
// test must open, close or hide what it depends on.
class ViagemMDFeTest : public teste_mdfe::PaginaMDFeFixture {
protected:
    void SetUp() override
    {
        PaginaMDFeFixture::SetUp();
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        delete janela_;
        PaginaMDFeFixture::TearDown();
    }

    // Reads the tab's own visible flag, which holds even when the window has not been shown.
    bool AbaMDFeVisivel() { return janela_->PageControl1->isTabVisible(janela_->PageControl1->indexOf(janela_->TabSheetMDFe)); }

    // Leaves Q_MDFe at the end, so a test that reads a field afterwards must go back to a row
    // first.
    QList<int> Listados()
    {
        QList<int> ids;
        for (janela_->Q_MDFe.First(); !janela_->Q_MDFe.Eof(); janela_->Q_MDFe.Next())
            ids << int(janela_->Q_MDFe.FieldByName(QStringLiteral("ID_MDFE"))->AsInteger());
        return ids;
    }

    TF_eDoc* janela_ = nullptr;
};

TEST_F(ViagemMDFeTest, AbaMDFeAoLadoDoRomaneioOuDaViagem)
{
    // A case gives either a romaneio or a trip and leaves the other at 0, so the sum used for the
    // trace is the id in question.
    struct Caso {
        int romaneio;
        double viagem;
        bool aba;
        QList<int> listados;
    };
    const Caso casos[] = {
        {700, 0, true, {13}},   // the romaneio's own manifest
        {701, 0, true, {13}},   // the child romaneio: its master's manifest
        {702, 0, false, {}},    // no manifest
        {0, 900, true, {14}},   // the trip's manifest
        {0, 901, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.romaneio + c.viagem);
        // Hides the tab and closes the list left by the previous case; otherwise a case with no
        // manifest could pass or fail on what the one before it had found.
        janela_->PageControl1->setTabVisible(janela_->PageControl1->indexOf(janela_->TabSheetMDFe), false);
        janela_->Q_MDFe.Close();
        janela_->verificaDocumentosViagem(c.romaneio, c.viagem);
        EXPECT_EQ(AbaMDFeVisivel(), c.aba);
        // Without a manifest the list may still be closed from above, so it is read only when the
        // tab is expected.
        if (c.aba) {
            EXPECT_EQ(Listados(), c.listados);
        }
    }
}

// A manifest whose load is open shows no tab, as it is not managed here.
TEST_F(ViagemMDFeTest, ManifestoAbertoDoRomaneioNaoMostraAba)
{
    // Manifest 13 is the one that 701 shows through its master in the test above. Only its closing
    // mark is taken away, so the missing tab has no other cause.
    Executa(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_fechamento = NULL WHERE id_mdfe = 13"));
    janela_->PageControl1->setTabVisible(janela_->PageControl1->indexOf(janela_->TabSheetMDFe), false);
    janela_->verificaDocumentosViagem(701, 0);
    EXPECT_FALSE(AbaMDFeVisivel());
}

TEST_F(ViagemMDFeTest, RomaneioDaPaginaMostraOManifestoDoMestre)
{
    // Gives the child romaneio an invoice of its own, so that its page has a row to show.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_romaneio)
VALUES (901, 1001, 1, 501, 701);
)SQL"));
    // Key 14 carries the chosen romaneios, as key 16 carries manifests. It is emptied first,
    // because ids left under it would join the list.
    korva::LimpaClausulaIn(14);
    korva::InsereClausulaIn(14, 701.0);
    ScriptedDialogs dialogos;
    bool mostrada = false;
    dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
        mostrada = true;
        EXPECT_TRUE(j.PageControl1->isTabVisible(j.PageControl1->indexOf(j.TabSheetRomaneio)));
        EXPECT_TRUE(j.PageControl1->isTabVisible(j.PageControl1->indexOf(j.TabSheetMDFe)));
        EXPECT_EQ(Listados(), QList<int>{13});
        return mrCancel;
    });
    janela_->gerenciarRomaneio();
    EXPECT_TRUE(mostrada);
}

// The MDF-e tab chosen beside the romaneio: its list again, its issuer's
// manager, the MDF-e modes and status.
TEST_F(ViagemMDFeTest, AbaMDFeEscolhidaAoLadoDoRomaneio)
{
    janela_->verificaDocumentosViagem(701, 0);
    ASSERT_TRUE(AbaMDFeVisivel());
    // Changed after the first look-up has filled the list, so the E read below proves that
    // choosing the tab reads it again.
    Executa(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'E' WHERE id_mdfe = 13"));
    manager_.LimpaPedidos();
    // Enables Atualiza, without which the status would not be asked and the request expected below
    // would be missing.
    janela_->TimerAtualizaStatusTimer();
    janela_->configurarAbaMDFe();
    EXPECT_EQ(Listados(), QList<int>{13});
    // Listados stopped at the end of the list, so the query returns to its only row before the
    // field is read.
    janela_->Q_MDFe.First();
    EXPECT_EQ(janela_->Q_MDFe.FieldByName(QStringLiteral("SITUACAO_MDFE"))->AsString(), QStringLiteral("E"));
    EXPECT_EQ(janela_->comboModo->count(), 2);
    EXPECT_EQ(janela_->lblSefaz->text(), QStringLiteral("Serviço em Operação"));
    ASSERT_EQ(manager_.Pedidos().size(), 1u);
    EXPECT_EQ(manager_.Pedidos()[0].caminho, "/ManagerAPIWeb/mdfe/status");
    // The status request names the manifest's issuer in its cookie, so the manager answers for
    // that company.
    EXPECT_NE(manager_.Pedidos()[0].cookie.find("cnpj=99888777000166"), std::string::npos);
    EXPECT_EQ(janela_->LblDanfeDacte->text(), QStringLiteral("DAMDFE"));
}

TEST_F(ViagemMDFeTest, ExportacaoDoRomaneioParaPlanilha)
{
    ScriptedDialogs dialogos;
    // No load list: nothing is asked.
    janela_->btnExportaRomaneio->click();
    EXPECT_TRUE(dialogos->Shown().empty());

    Executa(QStringLiteral("UPDATE korva_mat.nota_saida SET sequencial_romaneio = 701 WHERE id_nota_fiscal = 502"));
    korva::LimpaClausulaIn(14);
    korva::InsereClausulaIn(14, 701.0);
    // Opened directly, since the page that would fill it is not shown in this test.
    janela_->Q_Romaneio.Open();
    // The folder and the exported file are deleted when this object goes out of scope.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("romaneio.xlsx"));
    // The file name is queued before the click, because the export asks for it while the click is
    // being handled.
    dialogos->AnswerFile(arquivo);
    janela_->btnExportaRomaneio->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Exportação do grid concluída.")});
    // Checks only that something was written, not the contents of the sheet.
    EXPECT_GT(QFileInfo(arquivo).size(), 0);
}

TEST_F(ViagemMDFeTest, LinhaDaViagemSoConsultaQuandoAViagemMuda)
{
    // The trip page: the romaneio's own row change is not there.
    janela_->PageControl1->setTabVisible(janela_->PageControl1->indexOf(janela_->TabSheetRomaneio), false);
    janela_->PageControl1->setTabVisible(janela_->PageControl1->indexOf(janela_->TabSheetMDFe), false);
    // Fixed rows replace the page's own query: trip 900 twice, then 901. The order by cte makes
    // the steps below predictable.
    janela_->Q_Viagem.SQL().SetText(QStringLiteral(
        "SELECT * FROM (VALUES (900, 'A'), (900, 'B'), (901, 'C')) AS v(id_cte_viagem, cte) ORDER BY cte"));
    // Opening lands on the first row, which counts as a row change: 900 is remembered and its
    // manifest looked up.
    janela_->Q_Viagem.Open();
    EXPECT_EQ(janela_->v_sequencial_viagem_selecionada, 900);
    EXPECT_TRUE(AbaMDFeVisivel());
    // The same trip again: no new look-up (the list stays as it was).
    janela_->Q_MDFe.Close();
    janela_->Q_Viagem.Next();
    EXPECT_FALSE(janela_->Q_MDFe.Active());
    janela_->Q_Viagem.Next();
    EXPECT_EQ(janela_->v_sequencial_viagem_selecionada, 901);
    // Coming back from 901 is a change again, so 900 is looked up a second time and 14 returns to
    // the list.
    janela_->Q_Viagem.First();
    EXPECT_EQ(janela_->v_sequencial_viagem_selecionada, 900);
    EXPECT_EQ(Listados(), QList<int>{14});
    // On the romaneio page the trip list's row change looks nothing up.
    janela_->PageControl1->setTabVisible(janela_->PageControl1->indexOf(janela_->TabSheetRomaneio), true);
    // The last row is trip 901, yet the remembered trip stays at 900, as the row change is ignored
    // here.
    janela_->Q_Viagem.Last();
    EXPECT_EQ(janela_->v_sequencial_viagem_selecionada, 900);
}

TEST_F(ViagemMDFeTest, DocumentoEmManifestoAtivo)
{
    // A case names a CT-e or an invoice and leaves the other at 0, which stands for no document of
    // that kind.
    struct Caso {
        double cte, nota;
        bool ativo;
    };
    const Caso casos[] = {
        {0, 501, true},    // in 13, authorised
        {0, 502, false},   // in 15, cancelled: the invoice may be cancelled
        {0, 503, false},   // in no manifest
        {61, 0, true},     // the CT-e in 12, in processing
        {62, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cte + c.nota);
        EXPECT_EQ(janela_->documentoEmMDFeAtivo(c.cte, c.nota), c.ativo);
    }
    // Only the manifest's situation changes, from A to D. The same invoice 501 that was held in
    // the first case is now free, so the answer depends on the situation and not just on the link.
    Executa(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'D' WHERE id_mdfe = 13"));
    EXPECT_FALSE(janela_->documentoEmMDFeAtivo(0, 501));
}

TEST_F(ViagemMDFeTest, EmpresaEModeloDoManifesto)
{
    // Starts at a value no company has here, so the 1 below must have been written by the call.
    double empresa = -1;
    QString modelo;
    ASSERT_TRUE(janela_->retornaEmpresaModeloMDFe(11, empresa, modelo));
    EXPECT_EQ(empresa, 1);
    // The row has no model, so the call supplies 58 itself.
    EXPECT_EQ(modelo, QStringLiteral("58"));  // empty on the row
    EXPECT_FALSE(janela_->retornaEmpresaModeloMDFe(99, empresa, modelo));
}

TEST_F(ViagemMDFeTest, ImpressoraDoGerenciador)
{
    // The names arrive in one string parted by semicolons. The first entry of the list stands for
    // the default printer, which is why index 0 gives an empty name.
    janela_->carregarImpressoras(QStringLiteral("A;B"), QString());
    janela_->CheckUtilizaImpressaoEdoc->setChecked(true);
    janela_->ComboBoxImpressoras->setCurrentIndex(0);
    EXPECT_EQ(janela_->retornaImpressoraEdoc(), QString());
    // Guards the next step: with a single entry, the last index would be 0 and the default would
    // be tested again.
    ASSERT_GT(janela_->ComboBoxImpressoras->count(), 1);
    janela_->ComboBoxImpressoras->setCurrentIndex(janela_->ComboBoxImpressoras->count() - 1);
    EXPECT_EQ(janela_->retornaImpressoraEdoc(), janela_->ComboBoxImpressoras->currentText());
    EXPECT_FALSE(janela_->retornaImpressoraEdoc().isEmpty());
    // The printer is still chosen in the list, but with the box unticked it no longer counts.
    janela_->CheckUtilizaImpressaoEdoc->setChecked(false);
    EXPECT_EQ(janela_->retornaImpressoraEdoc(), QString());
}

TEST_F(ViagemMDFeTest, RomaneioComItemDeLote)
{
    // The tables are emptied first, so these rows alone decide the answer. The path runs from the
    // romaneio to its order, item, batch row and account. For 700 that is order 1, item 10, batch
    // 1 and account 100, an entry (E) of product 700, whose material 70 has item type 4.
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_ven.pedido, korva_ven.item_pedido, korva_ven.item_pedido_lote, korva_ven.conta_corrente_produto,
         korva_ven.produto, korva_mat.material, korva_fis.tipo_item_efd CASCADE;
INSERT INTO korva_fis.tipo_item_efd (id_tipo_item_efd, codigo, descricao) VALUES (4, '04', 'Produto Acabado');
INSERT INTO korva_mat.material (codigo_material, id_tipo_item_efd) VALUES (70, 4), (71, NULL);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material) VALUES (700, 70), (701, 71);
INSERT INTO korva_ven.pedido (sequencial_pedido, sequencial_romaneio) VALUES (1, 700), (2, 701), (3, 702);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES
    (10, 1, 700), (20, 2, 701), (30, 3, 700);
INSERT INTO korva_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto, operacao) VALUES
    (100, 700, 'E'), (200, 701, 'E'), (300, 700, 'S');
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
                                        sequencial_conta_corrente) VALUES
    (1, 10, 700, 100), (2, 20, 701, 200), (3, 30, 700, 300);
)SQL"));
    // 700: an entry of a product with an item type; 701: its material has no
    // item type; 702: the batch row's account is an exit; 703: no order.
    EXPECT_TRUE(janela_->romaneioPossuiItemLote(700));
    EXPECT_FALSE(janela_->romaneioPossuiItemLote(701));
    // Uses the same product as 700, so the account's operation, S in place of E, is the only thing
    // that rules it out.
    EXPECT_FALSE(janela_->romaneioPossuiItemLote(702));
    EXPECT_FALSE(janela_->romaneioPossuiItemLote(703));
}

// Places two invoices on romaneio 702: 501 with normal emission leaving on 10/05, and 502 in
// contingency leaving on 09/05. For company 1, 10/05 is open (A) and 11/05 is closed (F). No other
// date has a row, so 12/05 counts as never opened.
class DataFaturamentoRomaneioTest : public ViagemMDFeTest {
protected:
    void SetUp() override
    {
        ViagemMDFeTest::SetUp();
        Executa(QStringLiteral(R"SQL(
UPDATE korva_nfe.nota_fiscal SET data_saida_entrada = DATE '2024-05-10', forma_emissao = 1 WHERE id_nota_fiscal = 501;
UPDATE korva_nfe.nota_fiscal SET data_saida_entrada = DATE '2024-05-09', forma_emissao = 2 WHERE id_nota_fiscal = 502;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_romaneio)
VALUES (901, 1001, 1, 501, 702);
UPDATE korva_mat.nota_saida SET sequencial_romaneio = 702 WHERE id_nota_fiscal = 502;
DELETE FROM korva_fis.controle_data_faturamento;
INSERT INTO korva_fis.controle_data_faturamento (codigo_empresa, data_faturamento, situacao)
VALUES (1, DATE '2024-05-10', 'A'), (1, DATE '2024-05-11', 'F');
)SQL"));
        // Key 14 must hold 702 before Q_Romaneio opens, because the check goes through the
        // invoices that this query has loaded.
        korva::LimpaClausulaIn(14);
        korva::InsereClausulaIn(14, 702.0);
        janela_->Q_Romaneio.Open();
        // Set by hand, since these tests do not open the romaneio page. The open and closed dates
        // are kept per company.
        janela_->vCodigoEmpresa = 1;
    }
};

TEST_F(DataFaturamentoRomaneioTest, SoComOControleLigadoESoAsNotasDeEmissaoNormal)
{
    ScriptedDialogs dialogos;
    // The contingency invoice (502, exit 09/05) is not checked.
    janela_->vParametroDataFaturamento = 1;
    janela_->vDataFaturamento = QStringLiteral("10/05/2024");
    EXPECT_NO_THROW(janela_->validarDataFaturamentoRomaneio());
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();

    // The control off: nothing is checked, even a closed date.
    janela_->vParametroDataFaturamento = 0;
    // 11/05 is the closed date, which the control would refuse if it were on, so silence here
    // shows that the switch is looked at first.
    janela_->vDataFaturamento = QStringLiteral("11/05/2024");
    EXPECT_NO_THROW(janela_->validarDataFaturamentoRomaneio());
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

TEST_F(DataFaturamentoRomaneioTest, RecusaDataFechadaOuDiferenteDaSaida)
{
    struct Caso {
        const char* data;
        const char* inicio;
    };
    const Caso casos[] = {
        {"11/05/2024", "Operação não permitida! A Data de Faturamento escolhida está Fechada!"},
        {"12/05/2024", "Operação não permitida! A Data de Faturamento escolhida não foi aberta!"},
    };
    janela_->vParametroDataFaturamento = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.data);
        // A new recorder for each case, so the single text counted below belongs to this date
        // alone.
        ScriptedDialogs dialogos;
        janela_->vDataFaturamento = QString::fromLatin1(c.data);
        // The reason is given in a message box and EAbort then stops the operation, so both the
        // box and the exception are checked.
        EXPECT_THROW(janela_->validarDataFaturamentoRomaneio(), platform::EAbort);
        ASSERT_EQ(dialogos->Texts().size(), 1);
        EXPECT_TRUE(dialogos->Texts()[0].startsWith(QString::fromUtf8(c.inicio))) << dialogos->Texts()[0].toStdString();
    }
    // An open date other than the invoice's exit date.
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET data_saida_entrada = DATE '2024-05-09' "
                           "WHERE id_nota_fiscal = 501"));
    // The open query still holds the exit date it read in SetUp, 10/05. Without closing and
    // opening it the check would find equal dates and not refuse.
    janela_->Q_Romaneio.Close();
    janela_->Q_Romaneio.Open();
    ScriptedDialogs dialogos;
    // This date is open, so neither of the refusals above applies and only the difference from
    // 09/05 can stop it.
    janela_->vDataFaturamento = QStringLiteral("10/05/2024");
    EXPECT_THROW(janela_->validarDataFaturamentoRomaneio(), platform::EAbort);
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts()[0].contains(QStringLiteral("(Data Saída Nota: 09/05/2024 Data de Faturamento: "
                                                             "10/05/2024)")));
}

}  // namespace
