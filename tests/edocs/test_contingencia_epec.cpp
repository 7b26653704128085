// The EPEC contingency dialog: its rules alone, the regeneration of an NF-e
// from its source (and its replication mode), and the dialog opened by the
// window's button, resolving through the window against the fake manager.
#include "tests/edocs/EDocFixture.h"

#include "platform/db/Field.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/RegrasContingenciaEPEC.h"
#include "src/edocs/SQLContingenciaEPEC.h"
#include "src/edocs/U_eDocContingenciaEPEC.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "tests/support/FalhaInjetada.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

using namespace korva::edoc::epec;
using platform::ui::mrNone;
using platform::ui::testing::ScriptedDialogs;

namespace {

// The same key is stored in NF-e 611 and returned by the fake manager in the transmission test;
// both places use this constant so that they cannot drift apart.
const QString kChave611 = QStringLiteral("35240599888777000166550010000020011000006114");

TEST(RegrasEPEC, ContadoresEMarcas)
{
    // The counter text is the number sent, then the total of listed documents.
    EXPECT_EQ(TextoEnviados(0, 3), QStringLiteral("0 / 3"));
    const struct {
        int envio, total, esperado;
    } envios[] = {{0, 3, 1}, {2, 3, 3}, {3, 3, 3}, {0, 0, 0}};
    // The next number is one more but never above the total: 2 of 3 gives 3, 3 of 3 stays 3, and
    // an empty list stays at 0.
    for (const auto& c : envios)
        EXPECT_EQ(ProximoEnvio(c.envio, c.total), c.esperado) << c.envio << "/" << c.total;
    // Marking and clearing ignore the present value. Inverting treats only 1 as marked, so an
    // unexpected 7 becomes 1, just as 0 does.
    const struct {
        int modo, atual, esperado;
    } marcas[] = {{Marcar, 0, 1}, {Marcar, 1, 1}, {Desmarcar, 1, 0}, {Inverter, 1, 0}, {Inverter, 0, 1}, {Inverter, 7, 1}};
    for (const auto& c : marcas)
        EXPECT_EQ(NovaMarca(c.modo, c.atual), c.esperado) << c.modo << "," << c.atual;
    // These are the origins whose items the regeneration can rebuild. The comparison is exact:
    // "FE" is accepted, while "fe" and the empty text are refused below.
    for (const char* origem : {"F", "A", "ES", "FE", "FEA", "FEM", "DS", "DE"})
        EXPECT_TRUE(RegeraItensDaOrigem(QString::fromLatin1(origem))) << origem;
    for (const char* origem : {"EC", "fe", ""})
        EXPECT_FALSE(RegeraItensDaOrigem(QString::fromLatin1(origem))) << origem;
}

// EPEC NF-e 611 (P, with key, outgoing invoice 961 worth 300.00: two products,
// the first already an NF-e item with stale values) and 612 (R, incoming
// invoice 962: one item); 613 EPEC but authorised, 614 in P but normal, 615
// EPEC in P of an origin (EC) the regeneration does not know.
class ContingenciaEPECTest : public teste_edoc::EDocFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first; the truncation below then clears what it may have put in the
        // item tables, so the counts and item lists of these tests hold their own rows only.
        EDocFixture::SetUp();
        // The stored NF-e data differ from their source on purpose. NF-e 611 says 10.00 on 1 May
        // with one item of 1 x 50, while invoice 961 says 300.00 on 10 May with 2 x 100 and 1 x
        // 100. A regeneration that ran, or one undone, can therefore be read from the values. The
        // %1 inside the text is filled with the key by arg().
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_nfe.item_nota, korva_ven.item_saida_produto, korva_mat.nota_entrada, korva_mat.item_entrada CASCADE;
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   numero_documento, serie, data_emissao, chave_acesso, origem, sequencial_nota,
                                   valor_total, nome_destinatario) VALUES
    (611, 0, 'P', 4, 1, '1', 2001, '1', DATE '2024-05-01', '%1', 'F', 961, 10.00, 'Mercado Central'),
    (612, 0, 'R', 4, 1, '0', 2002, '1', DATE '2024-05-01', NULL, 'ES', 962, 1.00, 'Produtor'),
    (613, 0, 'A', 4, 1, '1', 2003, '1', DATE '2024-05-01', NULL, 'F', 963, 1.00, 'Outro'),
    (614, 0, 'P', 1, 1, '1', 2004, '1', DATE '2024-05-01', NULL, 'F', 964, 1.00, 'Outro'),
    (615, 0, 'P', 4, 1, '1', 2005, '1', DATE '2024-05-01', NULL, 'EC', 965, 1.00, 'Cooperado');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_empresa, data_saida, valor_total,
                                  id_nota_fiscal)
VALUES (961, 2001, '1', 1, TIMESTAMP '2024-05-10 08:00:00', 300.00, 611);
INSERT INTO korva_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario,
                                          codigo_unidade_medida, id_item_saida_produto, id_item_nota)
VALUES (961, 1, 2, 100, 'KG', 1, 61101), (961, 2, 1, 100, 'CX', 2, NULL);
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_produto, unidade, quantidade,
                                 valor_unitario, valor_total)
VALUES (61101, 611, 1, 1, 'KG', 1, 50, 50.00);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, data_emissao,
                                    valor_total, id_nota_fiscal)
VALUES (962, 1, 2002, '1', DATE '2024-05-09', 40.00, 612);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
                                    valor_unitario) VALUES (9621, 962, 5, 4, 10);
)SQL").arg(kChave611));
    }
    void TearDown() override
    {
        // The window goes before the base tear-down, so its queries are released while the fixture
        // still stands. In tests that never open it the pointer is null, and deleting null does
        // nothing.
        delete janela_;
        EDocFixture::TearDown();
    }

    // The window on NF-e 501 in Normal mode, its manager configured, not shown.
    void AbreJanela()
    {
        // The form is created without an owner, so TearDown has to free it.
        janela_ = platform::ui::CreateForm<TF_eDoc>(nullptr);
        // The query is closed before its parameter changes and opened again after, so that the
        // window really stands on NF-e 501.
        janela_->Q_NFe.Close();
        janela_->Q_NFe.ParamByName("ID_NOTA_FISCAL")->SetAsInteger(501);
        janela_->Q_NFe.Open();
        janela_->ConfigurarConexaoManager(QVariant());
        // Fills the list of emission modes that the contingency button checks; one test below
        // picks another entry from it.
        janela_->carregarModosEmissao();
    }

    QString Itens(int id)
    {
        // Gives the items as one line, such as "1:2.0x100.00=200.00 2:1.0x100.00=100.00": number,
        // quantity, unit price and total. The casts fix the decimals, and the ORDER BY inside the
        // aggregate fixes the sequence, so the texts can be compared directly.
        return Valor(QStringLiteral("SELECT string_agg(numero_item || ':' || quantidade::numeric(15,1) || 'x' || "
                                    "valor_unitario::numeric(15,2) || '=' || valor_total, ' ' ORDER BY numero_item) "
                                    "FROM korva_nfe.item_nota WHERE id_nota_fiscal = %1").arg(id));
    }
    QString Cabecalho(int id)
    {
        // Number, total and date in one text. The date has slashes of its own: in
        // "2001/300.00/10/05/2024" the last three parts are the day, month and year. In SQL a null
        // in one of the columns would make the whole text null.
        return Valor(QStringLiteral("SELECT numero_documento || '/' || valor_total || '/' || to_char(data_emissao, "
                                    "'DD/MM/YYYY') FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(id));
    }
    // Read from the database itself, as 0 when replication mode is off.
    int Replicacao() { return korva::sql::Valor(QStringLiteral("SELECT pkg_rpl.replication_mode()")).toInt(); }
    QString Chave(int n)
    {
        // The aggregate over no rows is null, and coalesce turns that into an empty text, so a key
        // without ids compares equal to an empty QString.
        return korva::sql::Valor(QStringLiteral("SELECT coalesce(string_agg(numero::text, ',' ORDER BY numero), '') "
                                                "FROM korva.clausula_in WHERE chave = %1").arg(n))
            .toString();
    }
    QString Listadas(TF_eDocContingenciaEPEC& d)
    {
        // Walks the dialog's own dataset, so it sees the rows through the current filter and moves
        // the cursor; it goes back to the first row at the end. The result reads "611=1,612=1":
        // the id and its mark.
        QStringList ids;
        for (d.Q_Nota.First(); !d.Q_Nota.Eof(); d.Q_Nota.Next())
            ids << d.Q_Nota.FieldByName("id_nota_fiscal")->AsString() + "=" + d.Q_Nota.FieldByName("sel")->AsString();
        d.Q_Nota.First();
        return ids.join(u',');
    }

    TF_eDoc* janela_ = nullptr;
};

TEST_F(ContingenciaEPECTest, RegeraSaidaPelaNotaESeusProdutosEDesligaAReplicacao)
{
    // Switched on beforehand, so that the 0 at the end shows RegeraNFe turning it off and not a
    // mode that was off all along.
    korva::sql::Executa(QStringLiteral("SELECT pkg_rpl.enable_replication_mode()"));
    RegeraNFe(Data_Base(), 611);
    EXPECT_EQ(Cabecalho(611), QStringLiteral("2001/300.00/10/05/2024"));
    // Item 1 existed with 1 x 50 and is rewritten from the invoice; item 2 is new and takes the
    // next number.
    EXPECT_EQ(Itens(611), QStringLiteral("1:2.0x100.00=200.00 2:1.0x100.00=100.00"));
    // Both products must now point at an NF-e item. The table was truncated in SetUp, so the count
    // covers invoice 961 alone.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.item_saida_produto WHERE id_item_nota IS NOT NULL"),
              QStringLiteral("2"));
    // Switched off after success too.
    EXPECT_EQ(Replicacao(), 0);
}

TEST_F(ContingenciaEPECTest, RegeraEntradaPelosItensDaNota)
{
    RegeraNFe(Data_Base(), 612);
    // The total and the date come from nota_entrada 962, dated 9 May, not from the old header.
    // This NF-e had no items, so the one below, 4 x 10 = 40, is created.
    EXPECT_EQ(Cabecalho(612), QStringLiteral("2002/40.00/09/05/2024"));
    EXPECT_EQ(Itens(612), QStringLiteral("1:4.0x10.00=40.00"));
}

TEST_F(ContingenciaEPECTest, FalhaNoSegundoItemNadaRegeradoEReplicacaoDesligada)
{
    // The failure strikes at the second row written to item_nota, when the first has already been
    // dealt with. That makes the old values below evidence of a full rollback and not of a run
    // that never started.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_nfe.item_nota"), korva::test::NaEnesimaLinha(2));
    try {
        RegeraNFe(Data_Base(), 611);
        FAIL() << "the regeneration should fail";
    } catch (const std::exception& erro) {
        // The text is compared so that only the injected failure counts; an unrelated exception
        // would otherwise pass for it.
        EXPECT_TRUE(QString::fromUtf8(erro.what()).contains(falha.Mensagem())) << erro.what();
    }
    // Header and item are both back to their stale values, and replication is off after the error
    // as well.
    EXPECT_EQ(Cabecalho(611), QStringLiteral("2001/10.00/01/05/2024"));
    EXPECT_EQ(Itens(611), QStringLiteral("1:1.0x50.00=50.00"));
    EXPECT_EQ(Replicacao(), 0);
}

TEST_F(ContingenciaEPECTest, OrigemSemItensConhecidosRecusadaSemMudanca)
{
    // Origin EC is refused with an exception, not skipped, and the header keeps its old total and
    // date.
    EXPECT_THROW(RegeraNFe(Data_Base(), 615), std::exception);
    EXPECT_EQ(Cabecalho(615), QStringLiteral("2005/1.00/01/05/2024"));
    EXPECT_EQ(Replicacao(), 0);
}

// One NF-e per origin (id 62k, invoice 97k): the first item already went out
// as a stale NF-e item, the second has none yet; each origin also has a
// neighbour item that is not the invoice's (another invoice, the other FE
// table, another return note of the same incoming invoice).
TEST_F(ContingenciaEPECTest, RegeraOsItensDeCadaOrigem)
{
    // For each k from 1 to 6 the NF-e is 620 + k, the invoice 970 + k and the date 10 + k May.
    // Origins A and DE read an outgoing invoice, the other four an incoming one. The right items
    // are 2 x 20 = 40 and 3 x 10 = 30, which make the 70.00 of the header; the neighbours are 9 x
    // 9, so one picked up by mistake stands out. FE has one item in each of the two tables, and DS
    // and DE spread theirs over two notes.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   numero_documento, serie, data_emissao, origem, sequencial_nota, valor_total)
SELECT 620 + k, 0, 'P', 4, 1, '1', 3000 + k, '1', DATE '2024-05-01', o, 970 + k, 1.00
  FROM (VALUES (1, 'A'), (2, 'FEA'), (3, 'FEM'), (4, 'FE'), (5, 'DS'), (6, 'DE')) v(k, o);
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_produto, unidade, quantidade,
                                 valor_unitario, valor_total)
SELECT (620 + k) * 100 + 1, 620 + k, 1, 1, 'KG', 1, 50, 50.00 FROM generate_series(1, 6) k;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_empresa, data_saida, valor_total,
                                  id_nota_fiscal)
VALUES (971, 3101, '1', 1, TIMESTAMP '2024-05-11 08:00:00', 70.00, 621),
       (976, 3106, '1', 1, TIMESTAMP '2024-05-16 08:00:00', 70.00, 626);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, data_emissao,
                                    valor_total, id_nota_fiscal)
SELECT 970 + k, 1, 3100 + k, '1', DATE '2024-05-10' + k, 70.00, 620 + k FROM generate_series(2, 5) k;
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
                                         descricao, unidade, quantidade, valor_unitario, id_item_nota)
VALUES (9711, 971, 1, 'Abate', 'KG', 2, 20, 62101), (9712, 971, 2, 'Frete', 'KG', 3, 10, NULL),
       (9719, 979, 3, 'Outra', 'KG', 9, 9, NULL);
INSERT INTO korva_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado,
                                         sequencial_produto, unidade, quantidade, valor_unitario, id_item_nota)
VALUES (9721, 972, 1, 1, 'KG', 2, 20, 62201), (9722, 972, 1, 2, 'KG', 3, 10, NULL),
       (9733, 973, 1, 9, 'KG', 9, 9, NULL), (9741, 974, 1, 1, 'KG', 2, 20, 62401);
INSERT INTO korva_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada, descricao,
                                           sequencial_produto, unidade, quantidade, valor_unitario, id_item_nota)
VALUES (9731, 973, 'Bois', 1, 'KG', 2, 20, 62301), (9732, 973, 'Vacas', 2, 'KG', 3, 10, NULL),
       (9723, 972, 'Outra', 9, 'KG', 9, 9, NULL), (9742, 974, 'Vacas', 2, 'KG', 3, 10, NULL);
INSERT INTO korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada) VALUES (9750, 975), (9759, 979);
INSERT INTO korva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
VALUES (97501, 9750, 111), (97502, 9750, 112), (97509, 9759, 113);
INSERT INTO korva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
                                              codigo_unidade_medida, quantidade, valor_unitario, id_item_nota)
VALUES (9751, 97501, 1, 'KG', 2, 20, 62501), (9752, 97502, 2, 'KG', 3, 10, NULL), (9759, 97509, 9, 'KG', 9, 9, NULL);
INSERT INTO korva_mat.nota_devolucao (sequencial_nota_devolucao, numero_nota, sequencial_nota_saida)
VALUES (9760, '3106', 976), (9769, '3109', 979);
INSERT INTO korva_mat.entrada_nota_devolucao (sequencial_nota_entrada, sequencial_nota_devolucao)
VALUES (9901, 9760), (9902, 9760), (9901, 9769);
INSERT INTO korva_pec.item_nota_devolucao (id_item_nota_devolucao, sequencial_nota_devolucao, sequencial_nota_entrada,
                                           sequencial_produto, unidade, quantidade, valor_unitario, id_item_nota)
VALUES (9761, 9760, 9901, 1, 'KG', 2, 20, 62601), (9762, 9760, 9902, 2, 'KG', 3, 10, NULL),
       (9769, 9769, 9901, 9, 'KG', 9, 9, NULL);
)SQL"));
    // The expected header repeats the numbering of the data: k = 4 gives NF-e 624, invoice number
    // 3104 and 14 May.
    const struct {
        int id;
        const char* origem;
        const char* cabecalho;
    } casos[] = {{621, "A", "3101/70.00/11/05/2024"},   {622, "FEA", "3102/70.00/12/05/2024"},
                 {623, "FEM", "3103/70.00/13/05/2024"}, {624, "FE", "3104/70.00/14/05/2024"},
                 {625, "DS", "3105/70.00/15/05/2024"},  {626, "DE", "3106/70.00/16/05/2024"}};
    for (const auto& c : casos) {
        // Twice: the new item is linked back, so the second run rebuilds it instead of adding one.
        for (int vez = 1; vez <= 2; ++vez) {
            RegeraNFe(Data_Base(), c.id);
            EXPECT_EQ(Cabecalho(c.id), QString::fromUtf8(c.cabecalho)) << c.origem;
            // The same text is expected for all six origins and for both runs, so numbering has to
            // restart at 1 and existing items have to be updated in place.
            EXPECT_EQ(Itens(c.id), QStringLiteral("1:2.0x20.00=40.00 2:3.0x10.00=30.00")) << c.origem << " " << vez;
        }
    }
    EXPECT_EQ(Replicacao(), 0);
}

TEST_F(ContingenciaEPECTest, TransmitirResolveOsMarcadosQueFicamListadosComoAutorizados)
{
    // The window must be configured against the fake manager before the dialog can resolve
    // anything through it.
    AbreJanela();
    // The reply is one line of parts separated by "|", carrying the key of 611 and status 100. It
    // is set before the dialog opens, because the click below consumes it at once.
    manager_.Responde("/ManagerAPIWeb/nfe/consulta",
                      "135240000077777|" + kChave611.toStdString() +
                          "|100|Autorizado o uso da NF-e|AUTORIZADA||||10/05/2024 10:01:02|2001|1||<nfeProc>r</nfeProc>");
    ScriptedDialogs dialogos;
    // This script runs inside btnContingenciaClick, at the end of the test, while the dialog is
    // open, so the state before and after the click can be compared in one place.
    dialogos->AnswerModal<TF_eDocContingenciaEPEC>([this](TF_eDocContingenciaEPEC& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Documentos em Contingência EPEC não Autorizados"));
        EXPECT_EQ(d.B_Grava->text(), QStringLiteral("&Transmitir"));
        // isVisibleTo asks whether the button would show if the dialog did, so the answer does not
        // depend on the dialog being on screen.
        EXPECT_FALSE(d.B_Sair->isVisibleTo(&d));
        // The list takes EPEC documents in P or R, so 613 (authorised) and 614 (normal emission)
        // are absent. The origin plays no part: 615 is listed although it cannot be regenerated.
        // All the rows start marked.
        EXPECT_EQ(Listadas(d), QStringLiteral("611=1,612=1,615=1"));
        // Before anything is sent, the three documents still without authorisation count as
        // errors.
        EXPECT_EQ(d.lblTransmQTD->text(), QStringLiteral("0 / 3"));
        EXPECT_EQ(d.lblAutorizadosQTD->text(), QStringLiteral("0"));
        EXPECT_EQ(d.lblErrosQTD->text(), QStringLiteral("3"));
        // Only 611 stays marked.
        for (d.Q_Nota.First(); !d.Q_Nota.Eof(); d.Q_Nota.Next())
            if (d.Q_Nota.FieldByName("id_nota_fiscal")->AsInteger() != 611) {
                // The mark is changed through the dataset, and Post stores it before the loop
                // moves on to the next row.
                d.Q_Nota.Edit();
                d.Q_Nota.FieldByName("sel")->SetAsInteger(0);
                d.Q_Nota.Post();
            }
        // The click returns when the run is over, so the checks can follow directly.
        d.B_Grava->click();
        EXPECT_EQ(Valor("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 611"), QStringLiteral("A"));
        // The list is read again after the run: 611 stays in it but loses its mark because it is
        // authorised, while 612 and 615 are marked again although they had been cleared.
        EXPECT_EQ(Listadas(d), QStringLiteral("611=0,612=1,615=1"));
        EXPECT_EQ(d.lblAutorizadosQTD->text(), QStringLiteral("1"));
        EXPECT_EQ(d.lblErrosQTD->text(), QStringLiteral("2"));
        // The total counts the listed documents, not the marked ones, so one sent of one marked
        // reads "1 / 3".
        EXPECT_EQ(d.lblTransmQTD->text(), QStringLiteral("1 / 3"));
        // Only the marked id may be left under the two keys; an unmarked one here would have been
        // taken into the run.
        EXPECT_EQ(Chave(1), QStringLiteral("611"));
        EXPECT_EQ(Chave(2), QStringLiteral("611"));
        EXPECT_TRUE(d.RichProgresso->toPlainText().endsWith(QStringLiteral("Processo Concluído")));
        EXPECT_TRUE(d.RichProgresso->toPlainText().contains(QStringLiteral("Consultando NFe")))
            << d.RichProgresso->toPlainText().toStdString();
        EXPECT_TRUE(d.B_Grava->isEnabled());
        EXPECT_FALSE(d.vEnviandoSefaz);
        // Transmitting does not regenerate.
        EXPECT_EQ(Cabecalho(611), QStringLiteral("2001/10.00/01/05/2024"));
        // The button closes the dialog; the script itself returns mrNone and leaves the result
        // alone.
        d.SpeedButton2->click();
        return mrNone;
    });
    janela_->btnContingenciaClick();
    // Failures gathered by the script show up here, with their texts in the message.
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join('\n').toStdString();
}

// The dialog's captions, hints and column titles, letter by letter.
TEST_F(ContingenciaEPECTest, TextosDoDialogo)
{
    AbreJanela();
    // Built straight on the window and never shown, as texts can be read without a modal loop. The
    // local unique_ptr frees it before TearDown deletes the window it refers to.
    auto d = std::make_unique<TF_eDocContingenciaEPEC>(*janela_);
    const struct {
        QAbstractButton* botao;
        QString texto, dica;
    } botoes[] = {
        {d->B_Grava, QStringLiteral("&Transmitir"), QStringLiteral("Transmitir NFe")},
        {d->SpeedButton1, QStringLiteral("&Grava"), QStringLiteral("Gravar e fechar a tela")},
        {d->b_Resolver, QStringLiteral("&Resolver"), QStringLiteral("Resolver NFe")},
        {d->b_localiza, QStringLiteral("&Localiza"), QStringLiteral("Localizar NFe")},
        {d->SpeedButton2, QStringLiteral("&Sair"), QStringLiteral("Fechar a janela")},
    };
    EXPECT_EQ(d->Caption(), QStringLiteral("Documentos em Contingência EPEC não Autorizados"));
    for (const auto& b : botoes) {
        // Names the button in a failure, since the two checks below are shared by all the rows of
        // the table.
        SCOPED_TRACE(b.texto.toStdString());
        EXPECT_EQ(b.botao->text(), b.texto);
        EXPECT_EQ(b.botao->toolTip(), b.dica);
    }
    EXPECT_EQ(d->b_SelecionarTodos->toolTip(), QStringLiteral("Selecionar Todos"));
    EXPECT_EQ(d->b_DesmarcarTodos->toolTip(), QStringLiteral("Desmarcar Todos"));
    EXPECT_EQ(d->b_InverterSelecao->toolTip(), QStringLiteral("Inverter Seleção"));
    // The columns after the mark (a check box).
    const QStringList titulos{QStringLiteral("Mod."),         QStringLiteral("Esp."),
                              QStringLiteral("Serie "),   QStringLiteral("Documento"),    QStringLiteral("Chave"),
                              QStringLiteral("Modo "),    QStringLiteral("Situação"),     QStringLiteral("Destinatário"),
                              QStringLiteral("Razão Social"), QStringLiteral("Emissão"), QStringLiteral("Saída/Entrada"),
                              QStringLiteral("Valor Total"), QStringLiteral("Categoria "),
                              QStringLiteral("Usuário Criação"), QStringLiteral("Chave de Acesso")};
    QStringList lidos;
    // The mark column has to be the first: the loop below starts at index 1 and would otherwise
    // compare shifted titles. The trailing spaces in "Serie ", "Modo " and "Categoria " are part
    // of the expected texts.
    ASSERT_EQ(d->cxGridNFe->Columns()[0]->FieldName(), QStringLiteral("sel"));
    for (int i = 1; i < d->cxGridNFe->Columns().Count(); ++i)
        lidos << d->cxGridNFe->Columns()[i]->Title().Caption();
    EXPECT_EQ(lidos, titulos);
}

TEST_F(ContingenciaEPECTest, NadaMarcadoDeixaAsChavesVaziasENadaRegera)
{
    AbreJanela();
    // A leftover id is planted under key 2, so that the empty key checked after the constructor
    // shows the dialog clearing it.
    korva::InsereClausulaIn(2, 999);  // an earlier dialog's
    auto d = std::make_unique<TF_eDocContingenciaEPEC>(*janela_);
    EXPECT_EQ(Chave(2), QString());
    // The dialog is not shown in this test, so its handlers are called directly: this one loads
    // the list, the next clears every mark.
    d->b_localizaClick();
    d->b_DesmarcarTodosClick();
    EXPECT_EQ(Listadas(*d), QStringLiteral("611=0,612=0,615=0"));
    // Must exist before the handler runs, so that the message is recorded and does not wait for a
    // user.
    ScriptedDialogs dialogos;
    d->b_ResolverClick();
    // With nothing marked both keys stay empty, the user gets the warning, and 611 keeps its stale
    // header.
    EXPECT_EQ(Chave(1), QString());
    EXPECT_EQ(Chave(2), QString());
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")});
    EXPECT_EQ(Cabecalho(611), QStringLiteral("2001/10.00/01/05/2024"));
    // The list was read again after the run: its marks too.
    EXPECT_EQ(Listadas(*d), QStringLiteral("611=1,612=1,615=1"));
    // All three were marked again by the reading, so inverting clears them all.
    d->b_InverterSelecaoClick();
    EXPECT_EQ(Listadas(*d), QStringLiteral("611=0,612=0,615=0"));
}

TEST_F(ContingenciaEPECTest, InverterNaGradeFiltradaSoMudaAsLinhasMostradas)
{
    AbreJanela();
    auto d = std::make_unique<TF_eDocContingenciaEPEC>(*janela_);
    d->b_localizaClick();
    // The filter hides 612, while 611 and 615 stay on view.
    d->Q_Nota.OnFilterRecord = [](platform::db::DataSet& q, bool& aceita) {
        aceita = q.FieldByName("id_nota_fiscal")->AsInteger() != 612;
    };
    d->Q_Nota.SetFiltered(true);
    d->b_InverterSelecaoClick();
    // The filter has to come off before the list is read, or 612 would be missing from the text.
    // Its mark is still 1 because the inversion walked only the rows shown.
    d->Q_Nota.SetFiltered(false);
    EXPECT_EQ(Listadas(*d), QStringLiteral("611=0,612=1,615=0"));
}

TEST_F(ContingenciaEPECTest, RegeracaoQueFalhaParaAntesDoResolveEDevolveOsBotoes)
{
    AbreJanela();
    auto d = std::make_unique<TF_eDocContingenciaEPEC>(*janela_);
    d->b_localizaClick();
    // No answer is scripted: the run is expected to raise its exception without opening a dialog.
    ScriptedDialogs dialogos;
    // 615's origin is not known here: the run stops there, after 611 and 612 were regenerated.
    EXPECT_THROW(d->processarNotas(true), std::exception);
    // The regenerated header of 611 survives the failure on 615, so each NF-e is kept on its own
    // and the run is not undone as a whole.
    EXPECT_EQ(Cabecalho(611), QStringLiteral("2001/300.00/10/05/2024"));
    // Still P: the resolving step comes after all the regenerations and was never reached.
    EXPECT_EQ(Valor("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 611"), QStringLiteral("P"));
    // Buttons and sending flag must be restored on the error path too; otherwise the dialog would
    // stay locked after one bad document.
    EXPECT_TRUE(d->B_Grava->isEnabled());
    EXPECT_TRUE(d->b_Resolver->isEnabled());
    EXPECT_FALSE(d->vEnviandoSefaz);
    EXPECT_EQ(Replicacao(), 0);
    // The dialog shows no message of its own; the error reaches the caller as the exception.
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

TEST_F(ContingenciaEPECTest, ForaDoModoNormalNaoAbre)
{
    AbreJanela();
    // Entry 1 is a mode other than Normal, in the list that AbreJanela filled.
    janela_->comboModo->setCurrentIndex(1);
    ScriptedDialogs dialogos;
    // No modal answer is scripted for the dialog, and the refusal must be the only text recorded:
    // the mode is checked before the dialog is opened.
    janela_->btnContingenciaClick();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("A forma de emissão deve estar no Modo Normal para "
                                                            "realizar as transmissões. Por Favor Verifique")});
}

}  // namespace
