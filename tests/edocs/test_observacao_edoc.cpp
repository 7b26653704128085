// The observation dialog: its rules alone, its writes with an injected
// failure, and the dialog opened by the window's observation buttons.
#include "tests/edocs/EDocFixture.h"

#include "platform/db/Field.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/ui/data/DBMemo.h"
#include "src/edocs/RegrasEDocObservacao.h"
#include "src/edocs/SQLEDocObservacao.h"
#include "src/edocs/U_eDocObservacao.h"
#include "src/foundation/data/ClausulaIn.h"
#include "tests/support/FalhaInjetada.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

using namespace korva::edoc::observacao;
using platform::ui::mrNo;
using platform::ui::mrNone;
using platform::ui::mrYes;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Both questions are compared whole, so the \r between the two sentences, the accent standing for
// an apostrophe and the spelling all have to match the rule's text to the character.
const QString kPerguntaNFe = QStringLiteral("Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada "
                                            "em todas NFe´s selecionadas.\rCofirma a operação?");
const QString kPerguntaCTe = QStringLiteral("Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada "
                                            "em todas CTe´s selecionadas.\rCofirma a operação?");

TEST(RegrasObservacao, DocumentoPeloTipoDaLinha)
{
    // The last two rows pin the fallback: an empty type and the upper-case "NE" both give
    // NotaSaida, so the match is case-sensitive and an unknown type is treated as an outgoing
    // invoice rather than refused.
    const std::pair<const char*, Documento> casos[] = {{"ne", Documento::NotaEntrada}, {"ns", Documento::NotaSaida},
                                                       {"ct", Documento::CTe},         {"mdf", Documento::MDFe},
                                                       {"", Documento::NotaSaida},     {"NE", Documento::NotaSaida}};
    for (const auto& [tipo, documento] : casos)
        EXPECT_EQ(DocumentoDoTipo(QString::fromLatin1(tipo)), documento) << tipo;
    // Incoming and outgoing invoices share one question. The manifest's is empty because its text
    // goes to the first selected manifest alone, which leaves nothing to confirm.
    EXPECT_EQ(PerguntaVariosDocumentos(Documento::NotaEntrada), kPerguntaNFe);
    EXPECT_EQ(PerguntaVariosDocumentos(Documento::NotaSaida), kPerguntaNFe);
    EXPECT_EQ(PerguntaVariosDocumentos(Documento::CTe), kPerguntaCTe);
    EXPECT_TRUE(PerguntaVariosDocumentos(Documento::MDFe).isEmpty());
    EXPECT_EQ(FalhaAoGravar(QStringLiteral("erro")), QStringLiteral("Problemas ao gravar Observações!\rerro"));
}

// Outgoing invoices 901 (NF-e 501, D), 906 (506, D) and 905 (505, C, number
// 1000: first of a selection); incoming invoice 950 issued as NF-e 507 (D);
// CT-e 801 and 802 typed; manifests 701 and 702 typed.
class ObservacaoTest : public teste_edoc::EDocFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the script below links outgoing invoice 901 to NF-e
        // 501, which it does not insert itself.
        EDocFixture::SetUp();
        // The TRUNCATE leaves the incoming invoices, CT-es and manifests with exactly the rows
        // inserted here. Tests that aggregate a whole table, such as the one expecting "Carga
        // frágil,Carga frágil", depend on that.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_mat.nota_entrada, korva_fis.cte, korva_fis.mdfe CASCADE;
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   numero_documento, serie, origem) VALUES
    (505, 0, 'C', 1, 1, '1', 1000, '1', 'A'), (506, 0, 'D', 1, 1, '1', 1003, '1', 'A'),
    (507, 0, 'D', 1, 1, '0', 1004, '1', 'ES');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, observacoes_corpo)
VALUES (901, 1001, 1, 501, 'Texto da 501'), (906, 1003, 1, 506, 'Outro texto'), (905, 1000, 1, 505, 'Cancelada');
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, id_nota_fiscal,
                                    observacoes_adicionais) VALUES (950, 1, 1004, 507, 'Entrada');
INSERT INTO korva_fis.cte (id_cte, numero_documento, situacao, codigo_empresa, observacoes_gerais) VALUES
    (801, 81, 'D', 1, 'CT-e um'), (802, 82, 'D', 1, 'CT-e dois');
INSERT INTO korva_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, situacao_mdfe, informacao_complementar) VALUES
    (701, 1, 71, 'D', 'Manifesto um'), (702, 1, 72, 'D', 'Manifesto dois');
)SQL"));
        janela_ = platform::ui::CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        // The window is a raw pointer created without a parent, so it is deleted here, before the
        // base tears down what the window was built on.
        delete janela_;
        EDocFixture::TearDown();
    }

    // Leaves one page visible and current, so a test acts on a window that shows a single document
    // list.
    void MostraSo(QWidget* pagina)
    {
        for (int i = 0; i < janela_->PageControl1->count(); ++i)
            janela_->PageControl1->setTabVisible(i, janela_->PageControl1->widget(i) == pagina);
        // Set after the loop, because hiding the tab that is current makes Qt move to another one.
        // Chosen earlier, the page could be lost again while the remaining tabs are being hidden.
        janela_->PageControl1->setCurrentWidget(pagina);
    }

    // The purchase-order page with the invoices marked, in this order.
    void NaOrdemCompra(std::initializer_list<int> ids)
    {
        // Builds one VALUES row per id, all marked '1'. For {501, 506} the query reads VALUES
        // ('1', 501::numeric),('1', 506::numeric), so the marked rows need no purchase order in
        // the database and the first id given is the first of the selection.
        QStringList linhas;
        for (int id : ids)
            linhas << QStringLiteral("('1', %1::numeric)").arg(id);
        // Closed before its SQL is replaced, so the helper also works when the query is already
        // open, as when the length test calls it for 501 and then for 507.
        janela_->Q_OrdemCompra.Close();
        janela_->Q_OrdemCompra.SQL().SetText(
            QStringLiteral("SELECT * FROM (VALUES %1) AS t(sel, id_nota_fiscal)").arg(linhas.join(u',')));
        janela_->Q_OrdemCompra.Open();
        MostraSo(janela_->TabSheetOrdemCompra);
    }

    // The dialog's script: what it showed, then the text typed and saved
    // (no text: closed without saving).
    struct Visto {
        // Filled in while the dialog is open. It has to outlive the click that opens the dialog,
        // since the script keeps a reference to it.
        QString texto;
        bool somenteLeitura = false;
        QString caption;
    };
    void Responde(ScriptedDialogs& dialogos, Visto& visto, const QString& digitado, bool grava = true)
    {
        // Registers the script without opening anything, so it must be called before the click.
        // The typed text and the save flag are copied into the script; the result is written back
        // through the reference.
        dialogos->AnswerModal<TF_eDocObservacao>([&visto, digitado, grava](TF_eDocObservacao& d) {
            // Read before anything is typed, so this is the text the dialog loaded and not the one
            // the test supplies.
            visto.texto = d.DBMemo1->toPlainText();
            visto.somenteLeitura = d.DBMemo1->isReadOnly();
            visto.caption = d.Caption();
            // A null text leaves the memo as loaded, while an empty but non-null one clears it. In
            // a read-only memo nothing is typed, because setPlainText would change it in spite of
            // the flag.
            if (!d.DBMemo1->isReadOnly() && !digitado.isNull())
                d.DBMemo1->setPlainText(digitado);
            if (grava)
                d.B_Grava->click();
            else
                d.B_Sair->click();
            // The outcome comes from the dialog's own button clicked above; the script adds no
            // modal result of its own.
            return mrNone;
        });
    }

    QString Saida(int id)
    {
        // The coalesce turns NULL into a visible marker, which keeps a column without text apart
        // from one holding an empty text. The row is found by the NF-e id, as in the selection,
        // not by the outgoing invoice's own number.
        return Valor(QStringLiteral("SELECT coalesce(observacoes_corpo, '<nulo>') FROM korva_mat.nota_saida "
                                    "WHERE id_nota_fiscal = %1").arg(id));
    }

    TF_eDoc* janela_ = nullptr;
};

TEST_F(ObservacaoTest, DoisSelecionadosENaoNadaGravado)
{
    NaOrdemCompra({501, 506});
    ScriptedDialogs dialogos;
    Visto visto;
    Responde(dialogos, visto, QStringLiteral("Novo texto"));
    // The click below runs the whole dialog before it returns, so the answer to the question has
    // to be queued beforehand, just like the modal script.
    dialogos->Answer(mrNo);
    janela_->btnObservacoesCompraGado->click();
    EXPECT_EQ(visto.caption, QStringLiteral("Observações"));
    EXPECT_EQ(visto.texto, QStringLiteral("Texto da 501"));  // the first one's
    EXPECT_FALSE(visto.somenteLeitura);
    EXPECT_EQ(dialogos->Texts(), QStringList{kPerguntaNFe});
    EXPECT_EQ(dialogos->Shown().back().caption, QStringLiteral("Atenção"));
    // Read back from the database: answering no must leave both invoices as they were, including
    // 501, whose text was on screen and had been changed in the memo.
    EXPECT_EQ(Saida(501), QStringLiteral("Texto da 501"));
    EXPECT_EQ(Saida(506), QStringLiteral("Outro texto"));
}

TEST_F(ObservacaoTest, ConfirmadoOTextoVaiParaTodosIgual)
{
    // The same selection as in the refused case, opened this time by the Romaneio button. The line
    // break in the typed text must reach both rows unchanged.
    NaOrdemCompra({501, 506});
    ScriptedDialogs dialogos;
    Visto visto;
    Responde(dialogos, visto, QStringLiteral("Entregar pela manhã\nportão 2"));
    dialogos->Answer(mrYes);
    janela_->btnObservacoesRomaneio->click();
    EXPECT_EQ(Saida(501), QStringLiteral("Entregar pela manhã\nportão 2"));
    EXPECT_EQ(Saida(506), QStringLiteral("Entregar pela manhã\nportão 2"));
    // The window's query only showed the text.
    EXPECT_EQ(janela_->Q_Observacoes.State(), platform::db::DataSetState::Browse);
}

// With a single invoice the question about several cannot arise, so an empty list of texts shows
// that leaving with a changed memo asks nothing either.
TEST_F(ObservacaoTest, FecharSemGravarDescartaSemPerguntar)
{
    NaOrdemCompra({501});
    ScriptedDialogs dialogos;
    Visto visto;
    Responde(dialogos, visto, QStringLiteral("Descartado"), false);
    janela_->btnObservacoesCompraGado->click();
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_EQ(Saida(501), QStringLiteral("Texto da 501"));
}

TEST_F(ObservacaoTest, UmaNotaDeEntradaSemPerguntaPeloCadastroDaNota)
{
    // NF-e 507 belongs to incoming invoice 950, so text is loaded from and written to
    // observacoes_adicionais in nota_entrada. The selection carries 507, while the check below
    // looks the row up by 950.
    NaOrdemCompra({507});
    ScriptedDialogs dialogos;
    Visto visto;
    Responde(dialogos, visto, QString::fromUtf8(""));
    janela_->btnObservacoesCompraGado->click();
    EXPECT_EQ(visto.texto, QStringLiteral("Entrada"));
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    // An empty memo writes an empty text.
    EXPECT_EQ(Valor("SELECT coalesce(observacoes_adicionais, '<nulo>') FROM korva_mat.nota_entrada "
                    "WHERE sequencial_nota_entrada = 950"),
              QStringLiteral("<nulo>"));
}

// The first row decides both the text and whether it can be edited. 505 is in situation C, so the
// memo is locked and Responde types nothing, yet saving still works: the loaded "Cancelada" is
// written to the whole selection and replaces the text of 501.
TEST_F(ObservacaoTest, PrimeiraCanceladaSomenteLeituraEGravaOTextoSemMudanca)
{
    // The grid's first row is the selection's first.
    NaOrdemCompra({505, 501});
    ScriptedDialogs dialogos;
    Visto visto;
    Responde(dialogos, visto, QStringLiteral("não pode"));
    dialogos->Answer(mrYes);
    janela_->btnObservacoesCompraGado->click();
    EXPECT_TRUE(visto.somenteLeitura);
    EXPECT_EQ(visto.texto, QStringLiteral("Cancelada"));
    EXPECT_EQ(Saida(501), QStringLiteral("Cancelada"));
    EXPECT_EQ(Saida(505), QStringLiteral("Cancelada"));
}

TEST_F(ObservacaoTest, FalhaNaSegundaAtualizacaoNadaGravado)
{
    NaOrdemCompra({501, 506});
    // The failure strikes at the second row, once the first update has gone through. That 501
    // keeps its old text below therefore shows a rollback, not merely an update that never ran.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_mat.nota_saida"), korva::test::NaEnesimaLinha(2));
    ScriptedDialogs dialogos;
    Visto visto;
    Responde(dialogos, visto, QStringLiteral("Não fica"));
    dialogos->Answer(mrYes);
    janela_->btnObservacoesCompraGado->click();
    // The first text is the question and the second the failure box. The assert stops the test
    // before at(1) could index past the end of the list.
    ASSERT_EQ(dialogos->Texts().size(), 2);
    EXPECT_TRUE(dialogos->Texts().at(1).startsWith(QStringLiteral("Problemas ao gravar Observações!\r")));
    EXPECT_TRUE(dialogos->Texts().at(1).contains(falha.Mensagem())) << dialogos->Texts().at(1).toStdString();
    EXPECT_EQ(Saida(501), QStringLiteral("Texto da 501"));
    EXPECT_EQ(Saida(506), QStringLiteral("Outro texto"));
}

// The dialog's texts word for word: its caption, label and buttons, the
// question before two invoices get the text (a box titled "Atenção") and
// the failed write's box.
TEST_F(ObservacaoTest, TextosDoDialogo)
{
    NaOrdemCompra({501, 506});
    // Given no row number, unlike the test above: here it matters only that the write fails and
    // its box appears, not how far it got.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_mat.nota_saida"));
    ScriptedDialogs dialogos;
    QStringList doDialogo;
    dialogos->AnswerModal<TF_eDocObservacao>([&doDialogo](TF_eDocObservacao& d) {
        doDialogo << d.Caption() << d.Label1->text() << d.B_Grava->text() << d.B_Sair->text();
        d.B_Grava->click();
        return mrNone;
    });
    dialogos->Answer(mrYes);
    janela_->btnObservacoesCompraGado->click();
    // The texts are read below with value(), which gives an empty string for a missing index, so a
    // box that never appeared shows up as a mismatch in the table instead of a crash.
    const QStringList caixas = dialogos->Texts();
    // The caption is looked up through the question's text rather than by position, so it does not
    // depend on what else was shown or in which order.
    QString tituloDaPergunta;
    for (const auto& mostrado : dialogos->Shown())
        if (mostrado.text == caixas.value(0))
            tituloDaPergunta = mostrado.caption;
    // One row per text, with a label printed on mismatch. The question is compared whole although
    // it contains a \r; for the failure box the part before the first \r is compared here and the
    // injected message at its end is checked afterwards.
    const struct {
        const char* onde;
        QString mostrado, esperado;
    } tabela[] = {
        {"legenda", doDialogo.value(0), QStringLiteral("Observações")},
        {"rótulo", doDialogo.value(1), QStringLiteral("Observações")},
        {"gravar", doDialogo.value(2), QStringLiteral("&Grava")},
        {"sair", doDialogo.value(3), QStringLiteral("&Sair")},
        {"pergunta", caixas.value(0),
         QStringLiteral("Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s "
                        "selecionadas.\rCofirma a operação?")},
        {"título da pergunta", tituloDaPergunta, QStringLiteral("Atenção")},
        {"falha", caixas.value(1).section(u'\r', 0, 0), QStringLiteral("Problemas ao gravar Observações!")},
    };
    for (const auto& t : tabela)
        EXPECT_EQ(t.mostrado, t.esperado) << t.onde;
    EXPECT_TRUE(caixas.value(1).endsWith(falha.Mensagem())) << caixas.value(1).toStdString();
}

TEST_F(ObservacaoTest, SelecaoForaDeDigitacaoRecusadaSemDialogo)
{
    NaOrdemCompra({502});
    ScriptedDialogs dialogos;
    // Calls the method itself instead of clicking a button, so that the EAbort reaches the test.
    // No modal script is queued: the warning is expected and the dialog is not.
    EXPECT_THROW(janela_->observacoes(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!")});
}

TEST_F(ObservacaoTest, CTesSelecionadosRecebemOTexto)
{
    // The ORDER BY makes 801 the first row, hence the expected "CT-e um" in the memo. Both CT-es
    // are marked, so the question must come up in its CT-e wording.
    janela_->Q_Cte.SQL().SetText(QStringLiteral(
        "SELECT * FROM (VALUES ('1', 801::numeric), ('1', 802)) AS t(sel, id_cte) ORDER BY id_cte"));
    janela_->Q_Cte.Open();
    MostraSo(janela_->TabSheetCTe);
    ScriptedDialogs dialogos;
    Visto visto;
    Responde(dialogos, visto, QStringLiteral("Carga frágil"));
    dialogos->Answer(mrYes);
    janela_->btnObservacoesViagemClick();
    EXPECT_EQ(visto.texto, QStringLiteral("CT-e um"));
    EXPECT_EQ(dialogos->Texts(), QStringList{kPerguntaCTe});
    EXPECT_EQ(Valor("SELECT string_agg(observacoes_gerais, ',' ORDER BY id_cte) FROM korva_fis.cte"),
              QStringLiteral("Carga frágil,Carga frágil"));
}

// A text longer than the document's column keeps never reaches the
// database: for an invoice (outgoing 2000 characters, incoming 4000) saving
// is refused with the warning, nothing written, the dialog still open to
// shorten it; the CT-e's and manifest's memo stops at its column's 2000 and
// 5000 as typed. At the limit the text is written. "ç" counts as one.
TEST_F(ObservacaoTest, TextoAlemDoQueODocumentoGuardaNaoChegaAoBanco)
{
    // For a limit of 2000 the warning must read "no máximo 2000 caracteres e o texto tem 2001",
    // since the attempts below exceed the limit by exactly one character.
    const auto recusa = [](int limite) {
        return QStringLiteral("Atenção! A observação pode ter no máximo %1 caracteres e o texto tem %2. Reduza o "
                              "texto para gravar.")
            .arg(limite)
            .arg(limite + 1);
    };
    // Too long a text, then one at the limit, in the same dialog.
    const auto tenta = [this, recusa](TF_eDocObservacao& d, ScriptedDialogs& dialogos, int limite, bool recusado,
                                      const QString& sql) {
        const QString antes = Valor(sql);
        // Forgets what earlier steps showed, so the comparison with a single warning counts this
        // attempt alone.
        dialogos->ClearShown();
        // With a limit of 2000 this is 2000 times "ç" plus an "x", 2001 characters. Since "ç"
        // takes two bytes in UTF-8, a count in bytes would already refuse the shortened text of
        // 2000 characters. The "x" at the end shows which part a memo that cuts has dropped.
        d.DBMemo1->setPlainText(QString(limite, u'ç') + u'x');
        if (recusado) {
            d.B_Grava->click();
            EXPECT_EQ(dialogos->Texts(), QStringList{recusa(limite)});
            EXPECT_EQ(Valor(sql), antes) << "written";
            d.DBMemo1->setPlainText(QString(limite, u'ç'));
        } else {
            EXPECT_EQ(d.DBMemo1->toPlainText(), QString(limite, u'ç'));
        }
        // Saves in both branches: the refused text has been shortened by now, and the other memo
        // has cut its own. Either way exactly the limit must be stored.
        d.B_Grava->click();
        EXPECT_EQ(Valor(sql), QString(limite, u'ç'));
    };
    struct Caso {
        const char* documento;
        // Opens the dialog the way the window does for that document. It runs after the modal
        // script has been queued, not while the table is built.
        std::function<void()> abre;
        int limite;
        bool recusado;
        QString sql;
    };
    const Caso casos[] = {
        {"saída",
         [this] {
             NaOrdemCompra({501});
             janela_->btnObservacoesCompraGado->click();
         },
         2000, true, QStringLiteral("SELECT observacoes_corpo FROM korva_mat.nota_saida WHERE id_nota_fiscal = 501")},
        {"entrada",
         [this] {
             NaOrdemCompra({507});
             janela_->btnObservacoesCompraGado->click();
         },
         4000, true,
         QStringLiteral(
             "SELECT observacoes_adicionais FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 950")},
        {"CT-e",
         [this] {
             janela_->Q_Cte.SQL().SetText(
                 QStringLiteral("SELECT * FROM (VALUES ('1', 801::numeric)) AS t(sel, id_cte)"));
             janela_->Q_Cte.Open();
             MostraSo(janela_->TabSheetCTe);
             janela_->btnObservacoesViagemClick();
         },
         2000, false, QStringLiteral("SELECT observacoes_gerais FROM korva_fis.cte WHERE id_cte = 801")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        ScriptedDialogs dialogos;
        // The checks sit inside the modal script. If the dialog never opened, none of them would
        // run and the case would pass unnoticed, so the flag is checked after opening.
        bool aberto = false;
        dialogos->AnswerModal<TF_eDocObservacao>([&](TF_eDocObservacao& d) {
            aberto = true;
            tenta(d, dialogos, c.limite, c.recusado, c.sql);
            return mrNone;
        });
        c.abre();
        EXPECT_TRUE(aberto);
    }
    // The manifest's dialog, as its page opens it for the first one.
    janela_->abrirObservacoes(QVariant(), QVariant(), 701);
    // The dialog takes its text and type from the window's observation query, so abrirObservacoes
    // must have run before it is constructed. It is used here without being shown modally.
    auto d = std::make_unique<TF_eDocObservacao>(*janela_);
    ScriptedDialogs dialogos;
    tenta(*d, dialogos, 5000, false,
          QStringLiteral("SELECT informacao_complementar FROM korva_fis.mdfe WHERE id_mdfe = 701"));
}

TEST_F(ObservacaoTest, GravacaoDoManifestoSoNoPrimeiro)
{
    // The MDF-e writer alone: the row carries the first selected manifest.
    janela_->abrirObservacoes(QVariant(), QVariant(), 701);
    // Makes sure the row is a manifest's before anything is saved: the type read here selects the
    // document written, and an unknown one would fall back to the outgoing invoice.
    ASSERT_EQ(janela_->Q_Observacoes.FieldByName("TIPO")->AsString(), QStringLiteral("mdf"));
    auto d = std::make_unique<TF_eDocObservacao>(*janela_);
    d->DBMemo1->setPlainText(QStringLiteral("Informação nova"));
    ScriptedDialogs dialogos;
    d->gravaObservacoes();
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_EQ(Valor("SELECT string_agg(informacao_complementar, ',' ORDER BY id_mdfe) FROM korva_fis.mdfe"),
              QStringLiteral("Informação nova,Manifesto dois"));
}

TEST_F(ObservacaoTest, BotaoDaPaginaDoMDFeAbreOPrimeiroEGravaSoNele)
{
    janela_->Q_MDFe.SQL().SetText(QStringLiteral(
        "SELECT 1 AS sel, m.* FROM korva_fis.mdfe m "
        "WHERE m.id_mdfe IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 16) ORDER BY m.numero_mdfe"));
    // The page's query takes its ids from list 16. The list is emptied first so that leftover ids
    // cannot join the selection, and filled before the query opens. Sorted by number, 701 (71)
    // comes before 702 (72) and is the one shown and written.
    korva::LimpaClausulaIn(16);
    korva::InsereClausulaIn(16, 701);
    korva::InsereClausulaIn(16, 702);
    janela_->Q_MDFe.Open();
    MostraSo(janela_->TabSheetMDFe);
    ScriptedDialogs dialogos;
    Visto visto;
    Responde(dialogos, visto, QStringLiteral("Informação nova"));
    janela_->btnObservacaoMDFe->click();
    EXPECT_EQ(visto.texto, QStringLiteral("Manifesto um"));
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_EQ(Valor("SELECT string_agg(informacao_complementar, ',' ORDER BY id_mdfe) FROM korva_fis.mdfe"),
              QStringLiteral("Informação nova,Manifesto dois"));
}

TEST_F(ObservacaoTest, IdsSemLinhaDeixamOMemoVazioEGravamNaSaida)
{
    NaOrdemCompra({501});
    // No row matches 999, so there is no type to read, and an empty type counts as an outgoing
    // invoice. The ids to write come from the marked rows of the page, which is why 501 receives
    // the text.
    janela_->abrirObservacoes(999, QVariant(), QVariant());
    EXPECT_TRUE(janela_->Q_Observacoes.IsEmpty());
    auto d = std::make_unique<TF_eDocObservacao>(*janela_);
    EXPECT_TRUE(d->DBMemo1->toPlainText().isEmpty());
    d->DBMemo1->setPlainText(QStringLiteral("Sem linha"));
    ScriptedDialogs dialogos;
    d->gravaObservacoes();
    EXPECT_EQ(Saida(501), QStringLiteral("Sem linha"));
}

TEST_F(ObservacaoTest, GravacaoDiretaQueFalhaDesfazTudo)
{
    // Adds a second incoming invoice, since the failure is set for the second row and the set-up
    // creates just one.
    Executa(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, "
                           "id_nota_fiscal, observacoes_adicionais) VALUES (951, 1, 1005, 508, 'Entrada dois')"));
    const struct {
        Documento documento;
        QList<qint64> ids;
        const char* tabela;
        const char* coluna;
    } casos[] = {{Documento::CTe, {801, 802}, "korva_fis.cte", "observacoes_gerais"},
                 {Documento::NotaEntrada, {507, 508}, "korva_mat.nota_entrada", "observacoes_adicionais"},
                 {Documento::NotaSaida, {501, 506}, "korva_mat.nota_saida", "observacoes_corpo"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        // Sorting by the text column itself lets one query serve three tables with different keys.
        // The value before and after the failed write is compared as a single string.
        const QString consulta = QStringLiteral("SELECT string_agg(coalesce(%1, '<nulo>'), ',' ORDER BY %1) FROM %2")
                                     .arg(QLatin1String(c.coluna), QLatin1String(c.tabela));
        const QString antes = Valor(consulta);
        {
            // The inner block limits the failure's lifetime: it is gone before the same write is
            // repeated below and has to succeed.
            korva::test::FalhaInjetada falha(Data_Base(), QLatin1String(c.tabela), korva::test::NaEnesimaLinha(2));
            // Called directly, the writer lets the exception out to its caller; the box with
            // "Problemas ao gravar" is the dialog's part.
            EXPECT_THROW(GravaObservacoes(Data_Base(), c.documento, c.ids, QStringLiteral("x")), std::exception);
        }
        EXPECT_EQ(Valor(consulta), antes);
        // The same call without the failure now reaches both rows. This shows that the failure
        // alone stopped the first attempt and that the connection can still be used after the
        // rollback.
        GravaObservacoes(Data_Base(), c.documento, c.ids, QStringLiteral("x"));
        EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = 'x'")
                            .arg(QLatin1String(c.tabela), QLatin1String(c.coluna))),
                  QStringLiteral("2"));
    }
}

}  // namespace
