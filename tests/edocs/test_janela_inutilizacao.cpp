/*
 * Drives the voiding dialogs on a seeded database and a scripted manager, then compares the texts
 * shown, the rows stored and the requests that reached the manager. The tests either call
 * inutiliza(), which goes straight to checking and sending, or B_GravaClick() and the button,
 * which put the yes/no question first. Dialog answers and manager replies have to be queued before
 * the call that uses them, because that call runs to its end before the test goes on. The CT-e
 * dialog adds an emitter, which the record holds apart from the code shown in the box, so several
 * tests follow the two as they part and meet again.
 */
#include "src/edocs/U_Inutilizacao_eDoc.h"

#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/U_eDoc.h"
#include "src/edocs/ClienteManager.h"
#include "tests/edocs/EDocFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using platform::ui::mrCancel;
using platform::ui::mrNo;
using platform::ui::mrYes;
using platform::ui::testing::ScriptedDialogs;

namespace {

// At 25 characters this passes the reason's length check, so a refusal in a test that uses it
// comes from some other field.
const char* kMotivo = "Numeros pulados por falha";

// Company 1 (current) has one accepted NF-e voiding of series 1 and one of
// its NFS-e series 900, and a request left without protocol; entity 700 is
// its own transporter (same CNPJ), 710 another transporter with one voiding.
class JanelaInutilizacaoTeste : public teste_edoc::EDocFixture {
protected:
    void SetUp() override
    {
        EDocFixture::SetUp();
        // Company 1 has to be the current one: the NF-e list, the stored company code and the
        // search for the own transporter by CNPJ are all checked against it.
        NaSessao("CALL pkg_korva.set_empresa(1)");
        // The tables are emptied first so that the fixed ids cannot collide with earlier rows.
        // Setting both sequences to 100 makes their next value 101, clear of the ids 1 to 3
        // written here. Three NF-e rows are the baseline that the refusal tests count against.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_mat.inutilizacao_nfe, korva_fis.cte_inutilizacao, korva_ven.entidade, korva_ven.transportadora;
UPDATE korva_ven.parametros SET serie_nfse = '900' WHERE codigo_empresa = 1;
INSERT INTO korva_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, data_criacao,
        usuario_criacao, motivo, codigo_empresa, numero_protocolo, indicador_operacao) VALUES
    (1, '1', 5, 6, TIMESTAMP '2024-05-01 08:00:00', 'ANA', 'Numeros pulados na emissao', 1, '111', 1),
    (2, '900', 7, 7, TIMESTAMP '2024-05-02 08:00:00', 'ANA', 'Numero de servico perdido', 1, '222', 1),
    (3, '1', 8, 8, TIMESTAMP '2024-05-03 08:00:00', 'ANA', 'Pedido que nao voltou', 1, NULL, 1);
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, cpf_cnpj, nome) VALUES
    (700, 70, '99888777000166', 'Transportes Proprios'),
    (710, 71, '12345678000195', 'Transportes Parceiros');
INSERT INTO korva_ven.transportadora (sequencial_transportadora, id_entidade, gerar_conhecimento_transporte)
VALUES (1, 700, 1), (2, 710, 1);
SELECT setval('korva_mat.sq_inutilizacao_nfe', 100), setval('korva_fis.sq_cte_inutilizacao', 100);
INSERT INTO korva_fis.cte_inutilizacao (id_cte_inutilizacao, serie, numero_inicial, numero_final, data_criacao,
        usuario_criacao, motivo, codigo_empresa, numero_protocolo, id_entidade_emit) VALUES
    (1, '2', 3, 4, TIMESTAMP '2024-05-01 08:00:00', 'ANA', 'Conhecimentos nao emitidos', 1, '333', 710);
)SQL"));
    }

    // Takes the common base type, so it serves the NF-e and the CT-e dialog alike. setText sends
    // no key events, so the filtering of typed letters is not exercised here; the real-window test
    // types its values for that.
    void Preenche(JanelaInutilizacao& d, const char* serie, const char* inicial, const char* final_,
                  const char* motivo)
    {
        d.edtSerie->setText(QString::fromUtf8(serie));
        d.edtFaixaInicial->setText(QString::fromUtf8(inicial));
        d.edtFaixaFinal->setText(QString::fromUtf8(final_));
        d.edtMotivo->setText(QString::fromUtf8(motivo));
    }

    // Joins one column from the top row down, so a single comparison checks the values, their
    // order and the number of rows. An empty list gives an empty string.
    QString Coluna(const JanelaInutilizacao& d, int coluna)
    {
        QStringList valores;
        for (int l = 0; l < d.Lista->rowCount(); ++l)
            valores << d.Lista->Texto(l, coluna);
        return valores.join(u',');
    }
};

// Rows 1 and 2 have protocols and row 2 is a day younger, hence 222 before 111; row 3 has none and
// stays out. In NFS-e mode only series 900 is left, the one set in the company's parameters.
TEST_F(JanelaInutilizacaoTeste, ListaDaEmpresaENoModoNFSeSoASerieDoServico)
{
    TF_Inutilizacao_eDoc d;
    d.atualizaGrid();
    EXPECT_EQ(Coluna(d, 5), QStringLiteral("222,111"));  // newest first, none without protocol
    EXPECT_EQ(d.Lista->Texto(0, 4), QStringLiteral("02/05/2024 08:00:00"));
    // The mode is set before the list is read again; the test does not count on the switch alone
    // to refresh the rows.
    d.setarTipoInutilizacao(1);
    d.atualizaGrid();
    EXPECT_EQ(Coluna(d, 0), QStringLiteral("900"));
    EXPECT_EQ(d.Caption(), QStringLiteral("Inutilização"));
    EXPECT_EQ(d.B_Grava->text(), QStringLiteral("&Inutilizar"));
    EXPECT_EQ(d.cmbOperacao->currentText(), QStringLiteral("1 - Saída"));
}

// Follows an accepted voiding from the question to the stored row. The list and the entry boxes
// are checked as the click left them, with no refresh made by the test.
TEST_F(JanelaInutilizacaoTeste, AceitaGuardaProtocoloMostraOTextoERelêALista)
{
    ScriptedDialogs dialogos;
    // The part before the first bar is what ends up as the protocol, and the text after the comma
    // is what the user is shown.
    manager_.Responde("/ManagerAPIWeb/nfe/inutiliza", "123456|102|,Inutilização homologada");
    TF_Inutilizacao_eDoc d;
    d.atualizaGrid();
    Preenche(d, "1", "20", "20", kMotivo);  // a range of one number
    // The question opens inside B_GravaClick, so its answer must already be waiting when the click
    // is made.
    dialogos->Answer(mrYes);
    d.B_GravaClick();
    EXPECT_EQ(dialogos->Texts(), QStringList({QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"),
                                              QStringLiteral("Inutilização homologada")}));
    // The 1 after the protocol is the operation the box starts with, "1 - Saída", which this test
    // leaves alone.
    EXPECT_EQ(Valor("SELECT numero_protocolo || '/' || indicador_operacao FROM korva_mat.inutilizacao_nfe "
                    "WHERE numero_inicial = 20"),
              QStringLiteral("123456/1"));
    // Protocolo() is called on the class, so the last protocol can be read without the dialog
    // object.
    EXPECT_EQ(JanelaInutilizacao::Protocolo(), QStringLiteral("123456"));
    EXPECT_EQ(Coluna(d, 5), QStringLiteral("123456,222,111"));
    // Acceptance empties the range, so a second click cannot send the same numbers again; after a
    // refusal the entry stays.
    EXPECT_TRUE(d.edtFaixaInicial->text().isEmpty());
}

// A "no" ends the click before any request goes out, so the manager needs no scripted reply here.
TEST_F(JanelaInutilizacaoTeste, NaoConfirmarNaoEnvia)
{
    ScriptedDialogs dialogos;
    TF_Inutilizacao_eDoc d;
    Preenche(d, "1", "20", "21", kMotivo);
    dialogos->Answer(mrNo);
    d.B_GravaClick();
    EXPECT_TRUE(manager_.Pedidos().empty());
}

// A refused range or reason is said before the question: the clerk is never
// asked to confirm a voiding that is then refused.
TEST_F(JanelaInutilizacaoTeste, FaixaRecusadaAntesDaPergunta)
{
    struct Caso {
        const char *inicial, *final_, *motivo, *recusa;
    };
    // Each case breaks one rule only: 1700 to 1650 is reversed but has a good reason, while 20 to
    // 21 is in order but its reason has 14 characters.
    const Caso casos[] = {
        {"1700", "1650", kMotivo, "O campo faixa inicial não pode ser maior que o campo faixa final!"},
        {"20", "21", "Motivo curto..", "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.inicial);
        // A new script for each case keeps the first refusal out of the second comparison. No
        // answer is queued, so a question opened by mistake would show up in the texts.
        ScriptedDialogs dialogos;
        TF_Inutilizacao_eDoc d;
        Preenche(d, "1", caso.inicial, caso.final_, caso.motivo);
        d.B_GravaClick();
        EXPECT_EQ(dialogos->Texts(), QStringList({QString::fromUtf8(caso.recusa)}));
        EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(u" | ").toStdString();
        EXPECT_TRUE(manager_.Pedidos().empty());
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.inutilizacao_nfe"), QStringLiteral("3"));
    }
}

// Calls inutiliza() without the question and checks that it makes the same refusals itself, then
// lets a third, valid entry fail at the manager.
TEST_F(JanelaInutilizacaoTeste, RecusasDaEntradaEDoManager)
{
    ScriptedDialogs dialogos;
    TF_Inutilizacao_eDoc d;
    Preenche(d, "1", "20", "21", "Motivo curto..");  // 14 characters
    d.inutiliza();
    Preenche(d, "1", "22", "21", kMotivo);
    d.inutiliza();
    // An answer that starts with EXCEPTION counts as a failure; its third part, "Falha", is shown
    // to the user after the carriage return.
    manager_.Responde("/ManagerAPIWeb/nfe/inutiliza", "EXCEPTION,Classe,Falha");
    Preenche(d, "1", "20", "21", kMotivo);
    d.inutiliza();
    EXPECT_EQ(dialogos->Texts(),
              QStringList({QStringLiteral("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"),
                           QStringLiteral("O campo faixa inicial não pode ser maior que o campo faixa final!"),
                           QStringLiteral("Problemas ao inutilizar faixa de numeração!\rFalha")}));
    // Index 1 is the reversed range, the second message of the three.
    EXPECT_EQ(dialogos->Shown()[1].type, platform::ui::mtWarning);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.inutilizacao_nfe"), QStringLiteral("3"));
    // The entry stays for correction.
    EXPECT_EQ(d.edtFaixaInicial->text(), QStringLiteral("20"));
    // Three attempts but one request: the first two were stopped by the checks before sending.
    EXPECT_EQ(manager_.Pedidos().size(), 1u);
}

// The authority may answer a voiding as late as a send (a minute here,
// shortened with every time limit): it is stored; a manager that is down
// stores nothing and says why.
TEST_F(JanelaInutilizacaoTeste, RespostaDemoradaGravaEManagerForaDoArNao)
{
    // The factor is static and would outlast this test. Resetting it in a destructor also covers
    // an early exit, so later tests do not run with hundredfold shorter limits.
    struct FatorPadrao {
        ~FatorPadrao() { korva::edoc::ClienteManager::DefineFatorTempoLimite(1.0); }
    } fator;
    korva::edoc::ClienteManager::DefineFatorTempoLimite(0.01);
    korva::test::RespostaRoteirizada demorada;
    demorada.corpo = "654321|102|,Inutilização homologada";
    // With the factor at 0.01, 600 ms stands for 60 seconds at full scale.
    demorada.atraso = std::chrono::milliseconds(600);
    manager_.Responde("/ManagerAPIWeb/nfe/inutiliza", demorada);
    ScriptedDialogs dialogos;
    TF_Inutilizacao_eDoc d;
    Preenche(d, "1", "30", "31", kMotivo);
    d.inutiliza();
    EXPECT_EQ(Valor("SELECT numero_protocolo FROM korva_mat.inutilizacao_nfe WHERE numero_inicial = 30"),
              QStringLiteral("654321"));

    // The port is read while the manager still runs, because the expected message has to name it
    // after the stop.
    const int porta = manager_.Porta();
    manager_.Para();
    // Drops the message of the first, successful voiding, so that the comparison below sees the
    // connection failure alone.
    dialogos->ClearShown();
    Preenche(d, "1", "40", "41", kMotivo);
    d.inutiliza();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Problemas ao inutilizar faixa de numeração!\rNão foi "
                                                            "possível conectar ao Manager e-Doc em http://127.0.0.1:%1.")
                                                 .arg(porta)});
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.inutilizacao_nfe WHERE numero_inicial = 40"), QStringLiteral("0"));
}

// Types into a shown window, so key filters, length limits and the mouse path are tested as the
// user meets them.
TEST_F(JanelaInutilizacaoTeste, JanelaRealRecusaLetrasNasFaixasEIgnoraTecladoNaOperacao)
{
    ScriptedDialogs dialogos;
    manager_.Responde("/ManagerAPIWeb/nfe/inutiliza", "555|102|,Inutilização homologada");
    TF_Inutilizacao_eDoc d;
    d.Show();
    // A test platform may give no widget the focus; that is accepted, but focus on some other
    // widget is not.
    EXPECT_TRUE(d.edtSerie->hasFocus() || QApplication::focusWidget() == nullptr);
    EXPECT_FALSE(d.B_Novo->isVisible());
    EXPECT_LE(d.minimumSizeHint().width(), 1366);
    EXPECT_LE(d.minimumSizeHint().height(), 768);
    QTest::keyClicks(d.edtSerie, QStringLiteral("1"));
    // The letter is dropped and the digits stay, so "3a0" becomes 30 and "x31" becomes 31.
    QTest::keyClicks(d.edtFaixaInicial, QStringLiteral("3a0"));
    QTest::keyClicks(d.edtFaixaFinal, QStringLiteral("x31"));
    // Seventy characters are typed and the box keeps 60, the length found again in the stored row.
    QTest::keyClicks(d.edtMotivo, QString(70, u'm'));
    EXPECT_EQ(d.edtFaixaInicial->text(), QStringLiteral("30"));
    EXPECT_EQ(d.edtFaixaFinal->text(), QStringLiteral("31"));
    EXPECT_EQ(d.edtMotivo->text().length(), 60);
    // Up would move the choice from index 1 to 0. It stays at 1, so a stray key cannot change the
    // operation.
    QTest::keyClick(d.cmbOperacao, Qt::Key_Up);
    EXPECT_EQ(d.cmbOperacao->currentIndex(), 1);
    d.cmbOperacao->setCurrentIndex(0);  // the mouse's choice
    dialogos->Answer(mrYes);
    QTest::mouseClick(d.B_Grava, Qt::LeftButton);
    EXPECT_EQ(Valor("SELECT numero_protocolo || '/' || indicador_operacao || '/' || length(motivo) "
                    "FROM korva_mat.inutilizacao_nfe WHERE numero_inicial = 30"),
              QStringLiteral("555/0/60"));
    d.Close();
}

TEST_F(JanelaInutilizacaoTeste, BotaoInutilizaDaJanelaAbreODialogoDaPagina)
{
    ScriptedDialogs dialogos;
    std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
    // Shows one tab and hides the rest, since the button picks its dialog by the page that is
    // visible.
    auto mostra = [&](QWidget* pagina) {
        for (int i = 0; i < janela->PageControl1->count(); ++i)
            janela->PageControl1->setTabVisible(i, janela->PageControl1->widget(i) == pagina);
    };
    mostra(janela->TabSheetNFSe);
    // The button clears the window's log before the dialog opens.
    janela->RichProgresso->append(QStringLiteral("Envio anterior"));
    // A start value that is not empty tells "the dialog never opened" apart from "it opened on an
    // empty log".
    QString logAoAbrir = QStringLiteral("não aberto");
    dialogos->AnswerModal<TF_Inutilizacao_eDoc>(std::function([&](TF_Inutilizacao_eDoc& d) {
        EXPECT_EQ(d.Lista->rowCount(), 1);  // the NFS-e series only
        logAoAbrir = janela->RichProgresso->toPlainText();
        return mrCancel;
    }));
    janela->btnInutiliza->click();
    EXPECT_EQ(logAoAbrir, QString());
    mostra(janela->TabSheetCTe);
    dialogos->AnswerModal<TF_Inutilizacao_CTe>(std::function([](TF_Inutilizacao_CTe& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Inutilização CTe"));
        return mrCancel;
    }));
    janela->btnInutiliza->click();
    // MDF-e has no voiding dialog: the button answers with a message, so no modal answer is
    // queued.
    mostra(janela->TabSheetMDFe);
    janela->btnInutiliza->click();
    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Falta Desenvolver!"));
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(u';').toStdString();
}

TEST_F(JanelaInutilizacaoTeste, CTeEmiteComOTransportadorDaEmpresaEscolhida)
{
    ScriptedDialogs dialogos;
    manager_.Responde("/ManagerAPIWeb/cte/inutiliza", "987|102|Inutilizacao homologada");
    TF_Inutilizacao_CTe d;
    d.Show();
    // Company 1's own transporter is found by its CNPJ.
    EXPECT_EQ(d.edtEmitente->text(), QStringLiteral("70"));
    EXPECT_EQ(d.lblNomeEmitente->text(), QStringLiteral("Transportes Proprios"));
    // The seeded CT-e voiding belongs to entity 710, so the list of emitter 700 starts empty.
    EXPECT_EQ(d.Lista->rowCount(), 0);
    Preenche(d, "2", "5", "6", kMotivo);
    dialogos->Answer(mrYes);
    d.B_GravaClick();
    EXPECT_EQ(Valor("SELECT numero_protocolo || '/' || id_entidade_emit || '/' || coalesce(codigo_empresa::text, '-') "
                    "FROM korva_fis.cte_inutilizacao WHERE numero_inicial = 5"),
              QStringLiteral("987/700/1"));
    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Inutilizacao homologada"));
    // The next voiding sets its emitter again.
    Preenche(d, "2", "7", "7", kMotivo);
    // The range is filled in again but the emitter is not. The first voiding cleared it in the
    // record, so this one is refused.
    d.inutiliza();
    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("O Emitente deve ser preenchido!"));
    d.Close();
}

TEST_F(JanelaInutilizacaoTeste, CTeDeixarACaixaDoEmitenteSemMudarOCodigoORele)
{
    ScriptedDialogs dialogos;
    manager_.Responde("/ManagerAPIWeb/cte/inutiliza", "987|102|Inutilizacao homologada");
    TF_Inutilizacao_CTe d;
    d.Show();
    d.activateWindow();
    // Leaving a box raises its event only if the window really has the focus, so the test stops
    // here if the window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // The user passes through the box once before the first voiding.
    d.edtEmitente->setFocus();
    QTest::keyClick(d.edtEmitente, Qt::Key_Return);
    Preenche(d, "2", "5", "6", kMotivo);
    dialogos->Answer(mrYes);
    d.B_GravaClick();
    // The voiding cleared the record's emitter; the box still shows 70.
    ASSERT_EQ(d.edtEmitente->text(), QStringLiteral("70"));
    ASSERT_TRUE(d.IdEmitente().isNull());
    // Enter in the unchanged box moves on: leaving it sets the emitter again.
    d.edtEmitente->setFocus();
    ASSERT_TRUE(d.edtEmitente->hasFocus());
    QTest::keyClick(d.edtEmitente, Qt::Key_Return);
    EXPECT_FALSE(d.edtEmitente->hasFocus());
    EXPECT_EQ(d.IdEmitente().toLongLong(), 700);
    Preenche(d, "2", "7", "7", kMotivo);
    dialogos->Answer(mrYes);
    d.B_GravaClick();
    EXPECT_EQ(Valor("SELECT string_agg(numero_inicial || '/' || id_entidade_emit, ',' ORDER BY numero_inicial) "
                    "FROM korva_fis.cte_inutilizacao WHERE numero_inicial IN (5, 7)"),
              QStringLiteral("5/700,7/700"));
    EXPECT_FALSE(dialogos->Texts().contains(QStringLiteral("O Emitente deve ser preenchido!")));
    d.Close();
}

// Code 71 is put in the box without leaving it. Cancelling the F3 search must still read that
// code, which leads to entity 710 and its one voiding.
TEST_F(JanelaInutilizacaoTeste, CTePesquisaCanceladaReleOEmitenteDaCaixa)
{
    ScriptedDialogs dialogos;
    TF_Inutilizacao_CTe d;
    d.Show();
    d.edtEmitente->setText(QStringLiteral("71"));
    dialogos->AnswerModal([](platform::ui::Form&) { return mrCancel; });
    QTest::keyClick(d.edtEmitente, Qt::Key_F3);
    EXPECT_EQ(d.lblNomeEmitente->text(), QStringLiteral("Transportes Parceiros"));
    EXPECT_EQ(d.IdEmitente().toLongLong(), 710);
    EXPECT_EQ(d.Lista->rowCount(), 1);
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(u';').toStdString();
    d.Close();
}

// The table is renamed after Show(), so the window opens normally and only the gathering of values
// for the send fails. It gets its name back before the checks, so that it is not left missing for
// later tests.
TEST_F(JanelaInutilizacaoTeste, FalhaAoReunirOsValoresNaoEnvia)
{
    ScriptedDialogs dialogos;
    TF_Inutilizacao_CTe d;
    d.Show();
    Preenche(d, "2", "5", "6", kMotivo);
    Executa(QStringLiteral("ALTER TABLE korva_ven.transportadora RENAME TO transportadora_fora"));
    d.inutiliza();
    Executa(QStringLiteral("ALTER TABLE korva_ven.transportadora_fora RENAME TO transportadora"));
    EXPECT_TRUE(dialogos->Texts().last().startsWith(QStringLiteral("Problemas ao Inutilizar numeração!\r")))
        << dialogos->Texts().last().toStdString();
    EXPECT_TRUE(manager_.Pedidos().empty());
    d.Close();
}

TEST_F(JanelaInutilizacaoTeste, CTeDeEmitenteDaJanelaSemTransportadorDaEmpresaGuardaSemEmpresa)
{
    ScriptedDialogs dialogos;
    manager_.Responde("/ManagerAPIWeb/cte/inutiliza", "988|102|ok");
    // The company's own transporter stops issuing: the rule reads it again.
    Executa(QStringLiteral("UPDATE korva_ven.transportadora SET gerar_conhecimento_transporte = 0 WHERE id_entidade = 700"));
    // The second argument is the emitter's code, not its entity id: 71 leads to entity 710. With
    // no issuing transporter of its own, company 1 is not stored, hence "710/-".
    TF_Inutilizacao_CTe d(nullptr, 71);
    d.Show();
    EXPECT_EQ(d.lblNomeEmitente->text(), QStringLiteral("Transportes Parceiros"));
    EXPECT_EQ(d.Lista->rowCount(), 1);
    Preenche(d, "2", "9", "9", kMotivo);
    d.inutiliza();
    EXPECT_EQ(Valor("SELECT id_entidade_emit || '/' || coalesce(codigo_empresa::text, '-') "
                    "FROM korva_fis.cte_inutilizacao WHERE numero_inicial = 9"),
              QStringLiteral("710/-"));
    d.Close();
}

}  // namespace
