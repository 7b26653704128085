// The bank receipt dialog and its line dialog, headless on the real windows.
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DateEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "platform/ui/data/DBGrid.h"
#include "src/receivables/U_Recebimento_Titulo_Banco.h"
#include "src/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "tests/receivables/EstadosDoBotao.h"
#include "tests/receivables/RecebimentoFixture.h"
#include "tests/support/FalhaInjetada.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace platform::ui;

namespace teste_titulo_receber {
namespace {

// Drives the bank receipt window against a database and checks what it shows, refuses and stores.
// SetUp builds the window but does not show it, so a test can still change settings, the kind or
// the work rows before Mostra opens it. Mostra queues a callback in dialogos_ and blocks in
// ShowModal; the callback fills fields and clicks, and the test then reads the tables back. An
// answer for a nested dialog must be queued before the action that opens it. LinhaRecebimento
// reuses this fixture without showing the window and opens the line dialog through
// B_ModificaClick.
class JanelaRecebimentoBanco : public RecebimentoFixture {
protected:
    void SetUp() override
    {
        RecebimentoFixture::SetUp();
        // With sequential numbering off, the document typed below stays as it is and ends up in
        // the movement. The test of the numbered mode turns the setting back on for itself.
        Executa("UPDATE korva.config_korva SET gera_doc_sequencial_bancario = 0");
        janela_.reset(CreateForm<TF_Recebimento_Titulo_Banco>(nullptr));
        janela_->CodigoTipoBaixa = 10;
        janela_->EmpresaLocal = 1;
        janela_->Edit_Data->SetDate(QDate(2024, 5, 10));
        janela_->Edit_Documento->setText(QStringLiteral("DIVERSOS"));
    }
    void TearDown() override
    {
        // The window goes first, because it was built on what the base SetUp prepared and must not
        // outlive it.
        janela_.reset();
        RecebimentoFixture::TearDown();
    }
    // Shows the dialog; `acao` runs while it is open and says how it ends.
    ModalResult Mostra(std::function<void(TF_Recebimento_Titulo_Banco&)> acao)
    {
        // The callback is only queued here and runs inside ShowModal below. It holds its own copy
        // of `acao`.
        dialogos_->AnswerModal<TF_Recebimento_Titulo_Banco>([acao](TF_Recebimento_Titulo_Banco& j) {
            acao(j);
            // If an OK went through, the window has already left its modal state and its own
            // result, such as mrOk, is passed on. If the window is still open after a refusal,
            // mrCancel closes it, so ShowModal returns instead of waiting for input.
            return j.IsShowingModal() ? mrCancel : j.GetModalResult();
        });
        return janela_->ShowModal();
    }

    platform::ui::testing::ScriptedDialogs dialogos_;
    std::unique_ptr<TF_Recebimento_Titulo_Banco> janela_;
};

TEST_F(JanelaRecebimentoBanco, OkGravaUmMovimentoComAsLinhasDosTitulos)
{
    // The three net values add up to the total checked below: 101.50 + 200.00 + 50.00 = 351.50.
    // The calls without a kind belong to the same receipt as the first, whose kind 10 matches
    // CodigoTipoBaixa from SetUp.
    LinhaTrabalho(1, "101.50", 10, "100.00");
    LinhaTrabalho(2, "200.00");
    LinhaTrabalho(3, "50.00");
    const ModalResult r = Mostra([](TF_Recebimento_Titulo_Banco& j) {
        EXPECT_EQ(j.Edit_Conta->text(), QStringLiteral("12345"));  // the kind's
        EXPECT_EQ(j.Label_NomeConta->text(), QStringLiteral("Itaú Movimento"));
        EXPECT_EQ(j.Edit_Historico->text(), QStringLiteral("5"));
        EXPECT_EQ(j.Edit_Especie->text(), QStringLiteral("DEP"));
        EXPECT_EQ(j.Label_Total->text(), QStringLiteral("351,50"));
        // The recorder has to exist before the click, since it notes the changes of the button's
        // enabled state while the click is handled. The list {false, true} means it was disabled
        // once and enabled again once.
        EstadosDoBotao ok(j.B_OK);
        j.B_OK->click();
        EXPECT_EQ(ok.estados, (QList<bool>{false, true}));  // off while it posted
    });
    EXPECT_EQ(r, mrOk);
    EXPECT_EQ(dialogos_->Texts(), QStringList());
    // Joining the columns with || checks them in one comparison. A null in any of them makes the
    // whole result null, so a column left empty fails the test too. The 10 is the key of account
    // 12345, not its number.
    EXPECT_EQ(Valor(QStringLiteral("SELECT valor || ' ' || documento || ' ' || sequencial_conta_corrente || ' ' ||"
                                   " codigo_historico || ' ' || codigo_empresa FROM korva_fin.movimento_bancario"
                                   " WHERE sequencial_movimento_bancario = %1")
                        .arg(janela_->Movimento)),
              QStringLiteral("351.50 DIVERSOS 10 5 1"));
    // One movement carries the sum, but there is one receipt row for each of the three titles.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.recebimento_titulo"), QStringLiteral("3"));
}

TEST_F(JanelaRecebimentoBanco, ContaForaDoTipoERecusadaEFaltaDadosNadaGrava)
{
    LinhaTrabalho(1, "10.00");
    Mostra([](TF_Recebimento_Titulo_Banco& j) {
        j.Edit_Conta->setText(QStringLiteral("999"));  // company 2's
        j.B_OK->click();
        // The valid account is put back first, so that the second click gets past the account
        // check and is stopped by the empty species. Each click adds exactly one message, in the
        // order checked below.
        j.Edit_Conta->setText(QStringLiteral("12345"));
        j.Edit_Especie->clear();
        j.B_OK->click();
        j.B_Cancela->click();
    });
    EXPECT_EQ(dialogos_->Texts(), (QStringList{QStringLiteral("Número de Conta Corrente Inválido !"),
                                               QStringLiteral("Falta Dados !")}));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_bancario"), QStringLiteral("0"));
}

// A movement dated outside 1900-2099 is refused at "OK": nothing is written.
TEST_F(JanelaRecebimentoBanco, DataForaDaFaixaNadaGrava)
{
    LinhaTrabalho(1, "10.00");
    Mostra([](TF_Recebimento_Titulo_Banco& j) {
        j.Edit_Data->SetDate(QDate(9999, 12, 31));
        j.B_OK->click();
        // A refused OK must leave the window open so the date can be corrected; only the cancel
        // below ends it.
        EXPECT_TRUE(j.IsShowingModal());
        j.B_Cancela->click();
    });
    EXPECT_EQ(dialogos_->Texts(),
              QStringList{QStringLiteral("Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099.")});
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_bancario"), QStringLiteral("0"));
}

TEST_F(JanelaRecebimentoBanco, DocumentoSequencialEChaveDoMovimentoERepetidoERecusado)
{
    // The window already exists at this point, so the test also relies on the setting being read
    // when the window is shown and not when it is created.
    Executa("UPDATE korva.config_korva SET gera_doc_sequencial_bancario = 1");
    // The existing movement uses account key 10 and species DEP, the same pair the kind proposes
    // to the window. Typing its document 123 therefore repeats all three values that the refusal
    // names.
    Executa("INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,"
            " documento, codigo_especie_movimento, valor) VALUES (1, 10, '123', 'DEP', 1)");
    LinhaTrabalho(1, "10.00");
    QString proposto;
    const ModalResult r = Mostra([&](TF_Recebimento_Titulo_Banco& j) {
        // The proposed number is kept before the field is overwritten, because it is compared with
        // the movement's key later.
        proposto = j.Edit_Documento->text();
        j.Edit_Documento->setText(QStringLiteral("123"));
        j.B_OK->click();
        // The first OK was refused and the window is still open, so the same session goes on with
        // another document and its OK succeeds.
        j.Edit_Documento->setText(QStringLiteral("A-1"));
        j.B_OK->click();
    });
    EXPECT_EQ(r, mrOk);
    EXPECT_EQ(dialogos_->Texts(),
              QStringList{QStringLiteral("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !")});
    // The number proposed as the document is also the key of the movement. It stays the key after
    // the user types another document and after a refused OK, so the row found by `proposto` holds
    // the document A-1.
    EXPECT_EQ(QString::number(janela_->Movimento), proposto);
    EXPECT_EQ(Valor(QStringLiteral("SELECT documento FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = %1")
                        .arg(proposto)),
              QStringLiteral("A-1"));
}

TEST_F(JanelaRecebimentoBanco, TerceiraLinhaRecusadaDeixaAJanelaAbertaSemMovimento)
{
    LinhaTrabalho(1, "101.50");
    LinhaTrabalho(2, "200.00");
    LinhaTrabalho(3, "50.00");
    // The failure strikes on the third receipt row, when two have already been accepted. This
    // makes the test cover the undoing of work that had begun, not just a refusal before the first
    // write. The object has to stay alive while the window runs.
    korva::test::FalhaInjetada falha(Data_Base(), "korva_fin.recebimento_titulo", korva::test::NaEnesimaLinha(3));
    bool recusou = false;
    Mostra([&](TF_Recebimento_Titulo_Banco& j) {
        try {
            // The handler is called directly, not through click(), so the exception comes straight
            // back to this catch without passing through Qt's signal delivery.
            j.B_OKClick();
        } catch (const std::exception&) {
            recusou = true;
        }
        EXPECT_TRUE(j.IsShowingModal());
        j.B_Cancela->click();
    });
    EXPECT_TRUE(recusou);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_bancario"), QStringLiteral("0"));
    // The failed OK must also end its transaction. If it stayed open, later statements on this
    // connection would fall into it.
    EXPECT_FALSE(Data_Base().InTransaction());
}

TEST_F(JanelaRecebimentoBanco, ContaFixaDoTipoFicaTravadaEHistoricoVazioAvisa)
{
    // The kind has to be set before Mostra, since the window takes its proposals from it when
    // shown. Kind 11 brings a fixed account, and the work row below is given the same kind.
    janela_->CodigoTipoBaixa = 11;
    // An empty history is looked up before the window is shown. It puts a dash in the description
    // and gives the one message checked at the end, so showing the window afterwards must add
    // none.
    janela_->DefineHistorico(QString());
    EXPECT_EQ(janela_->Label_Historico->text(), QStringLiteral("-"));
    LinhaTrabalho(1, "10.00", 11);
    Mostra([](TF_Recebimento_Titulo_Banco& j) {
        // The account is locked both ways: the field takes no typing and its look-up button is
        // disabled.
        EXPECT_TRUE(j.Edit_Conta->isReadOnly());
        EXPECT_FALSE(j.B_Conta->isEnabled());
        EXPECT_TRUE(j.Edit_Historico->isReadOnly());
        EXPECT_EQ(j.Edit_Historico->text(), QStringLiteral("5"));  // the kind's replaces the empty one
        j.B_Cancela->click();
    });
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Histórico Inexistente !")});
}

// F3 in the account lists the kind's active accounts of the company only.
TEST_F(JanelaRecebimentoBanco, PesquisaDeContaPorF3)
{
    Executa("UPDATE korva.config_korva SET utiliza_empresa_local = 1");
    LinhaTrabalho(1, "10.00");
    // Queues one answer for the next search window. The word filter is set to "%", which matches
    // any text, and the query is closed first because a new parameter value only counts when the
    // query is opened again. Locate both tells whether the account is listed and moves to its row,
    // so mrOk hands that row back. An account that should be missing ends in mrCancel, which picks
    // nothing.
    const auto escolhe = [this](const char* conta, bool oferecida) {
        dialogos_->AnswerModal<TF_PesquisaGlobal>([conta, oferecida](TF_PesquisaGlobal& p) {
            if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
                p.Query.Close();
                palavra->SetAsString(QStringLiteral("%"));
            }
            if (!p.Query.Active())
                p.Query.Open();
            EXPECT_EQ(p.Query.Locate(QStringLiteral("Conta"), QString::fromLatin1(conta)), oferecida) << conta;
            return oferecida ? mrOk : mrCancel;
        });
    };
    Mostra([&](TF_Recebimento_Titulo_Banco& j) {
        // sendEvent delivers at once and does not take ownership, so one event on the stack can
        // serve both key presses.
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        escolhe("999", false);
        QCoreApplication::sendEvent(j.Edit_Conta, &f3);
        escolhe("555", true);
        QCoreApplication::sendEvent(j.Edit_Conta, &f3);
        EXPECT_EQ(j.Edit_Conta->text(), QStringLiteral("555"));
        EXPECT_EQ(j.Label_NomeConta->text(), QStringLiteral("Parceiro Cobrança"));
        // The field shows the account number 555, while seq_conta holds the key of that account,
        // 11.
        EXPECT_EQ(j.seq_conta, 11);
        j.B_Cancela->click();
    });
    EXPECT_EQ(dialogos_->Texts(), QStringList());
}

// The history look-up puts its code (column 2) and runs the check; the
// species look-up offers credit species only.
TEST_F(JanelaRecebimentoBanco, PesquisasDoHistoricoEDaEspecie)
{
    // The debit species TRF is inserted so that its absence from the look-up proves something;
    // without the row it could not be listed anyway. History 6 gives the look-up a second code,
    // different from the 5 that the kind proposes.
    Executa("INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES ('TRF', 'Saída', 'D');"
            "INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,"
            " permite_alterar_especie) VALUES (6, 'Depósito de cheques', 'DEP', 1)");
    LinhaTrabalho(1, "10.00");
    const auto escolhe = [this](const char* coluna, const char* valor, bool oferecida) {
        dialogos_->AnswerModal<TF_PesquisaGlobal>([coluna, valor, oferecida](TF_PesquisaGlobal& p) {
            if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
                p.Query.Close();
                palavra->SetAsString(QStringLiteral("%"));
            }
            if (!p.Query.Active())
                p.Query.Open();
            // The column name is read as UTF-8 because names such as "Código" carry accents, which
            // Latin-1 would split into two wrong characters each. The values passed here are plain
            // ASCII, so Latin-1 is enough for them.
            EXPECT_EQ(p.Query.Locate(QString::fromUtf8(coluna), QString::fromLatin1(valor)), oferecida) << valor;
            return oferecida ? mrOk : mrCancel;
        });
    };
    Mostra([&](TF_Recebimento_Titulo_Banco& j) {
        escolhe("Código", "6", true);
        j.B_Historico->click();
        EXPECT_EQ(j.Edit_Historico->text(), QStringLiteral("6"));
        EXPECT_EQ(j.Label_Historico->text(), QStringLiteral("Depósito de cheques"));
        escolhe("Espécie", "TRF", false);
        j.B_Especie->click();
        escolhe("Espécie", "DEP", true);
        j.B_Especie->click();
        EXPECT_EQ(j.Edit_Especie->text(), QStringLiteral("DEP"));
        j.B_Cancela->click();
    });
    EXPECT_EQ(dialogos_->Texts(), QStringList());
}

// Return mode: the window's local company is 0, the title's own applies.
TEST_F(JanelaRecebimentoBanco, ModoDevolucaoUsaAEmpresaLocalDoTitulo)
{
    Executa("UPDATE korva.config_korva SET utiliza_empresa_local = 1");
    LinhaTrabalho(1, "10.00");
    // This replaces the company 1 from SetUp. The 1 that EmpresaDasRegras returns below can then
    // only come from the title, and the account name shows that the rules were applied with it.
    janela_->EmpresaLocal = 0;
    janela_->devolucao = true;
    const ModalResult r = Mostra([](TF_Recebimento_Titulo_Banco& j) {
        EXPECT_EQ(j.EmpresaDasRegras().toLongLong(), 1);
        EXPECT_EQ(j.Label_NomeConta->text(), QStringLiteral("Itaú Movimento"));
        j.B_OK->click();
    });
    EXPECT_EQ(r, mrOk);
    EXPECT_EQ(dialogos_->Texts(), QStringList());
}

TEST_F(JanelaRecebimentoBanco, ExcluiTiraOTituloDoTotal)
{
    LinhaTrabalho(1, "101.50");
    LinhaTrabalho(2, "200.00");
    const ModalResult r = Mostra([this](TF_Recebimento_Titulo_Banco& j) {
        // The confirmation is answered in advance, because the key press below does not return
        // until the question is closed.
        dialogos_->Answer(mrYes);
        // Ctrl+Del in the grid presses "Exclui".
        j.DBGrid1->setFocus();
        QTest::keyClick(j.DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
        // The total is recalculated as soon as the row goes: 301.50 - 101.50 = 200.00.
        EXPECT_EQ(j.Label_Total->text(), QStringLiteral("200,00"));
        j.B_OK->click();
    });
    EXPECT_EQ(r, mrOk);
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Deseja excluir registro?")});
    // string_agg lists the titles that were stored, so "2 200.00" shows both that title 1 was left
    // out and that only the value of title 2 was received.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_receber::text, ',') || ' ' || sum(valor_liquido)"
                    "  FROM korva_fin.recebimento_titulo"),
              QStringLiteral("2 200.00"));
}

// The line dialog: gross or net typed, accounts required above zero, and
// the answers of "&Sair".
class LinhaRecebimento : public JanelaRecebimentoBanco {
protected:
    void SetUp() override
    {
        JanelaRecebimentoBanco::SetUp();
        // Only the first increase and the first discount are opened for typing; a test below
        // relies on the second increase staying disabled. ON CONFLICT keeps an account row that
        // already exists, so its key may differ from the one written here and tests look the key
        // up by account number.
        Executa("UPDATE korva_fin.parametros SET rec_acrescimo1_permite_conta = 1, rec_acrescimo1_permite_valor = 1,"
                " rec_desconto1_permite_conta = 1, rec_desconto1_permite_valor = 1 WHERE codigo_empresa = 1;"
                " INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)"
                " VALUES (87101, 1, '7101', 'Juros recebidos'), (87102, 1, '7102', 'Descontos concedidos'),"
                " (87201, 2, '7201', 'Juros da outra empresa')"
                " ON CONFLICT DO NOTHING");
        LinhaTrabalho(1, "100.00");
        // The window is not shown in these tests, so its query is opened by hand. The work row
        // must be inserted before that, or the result would not contain it.
        janela_->Q_Recebimento_Titulo.Open();
    }
    // The window holds one line dialog and uses it again at each opening. After it closes, Tag is
    // 1 if the line was confirmed and 0 if it was given up.
    TF_Recebimento_Titulo_Banco_Detalhe& Linha() { return *janela_->F_Recebimento_Titulo_Banco_Detalhe; }
    // The text is placed in the SELECT as it stands, so callers may pass an expression as well as
    // a column name. There is no WHERE because these tests have a single work row.
    QString Trabalho(const char* coluna)
    {
        return NaBiblioteca(QStringLiteral("SELECT %1 FROM korva_fin.work_recebimento").arg(QLatin1String(coluna)));
    }
    // Real key presses are used so that the field's own input handling runs. Moving the focus also
    // makes the previous field run its exit step, and selecting the text first makes the typing
    // replace the old value instead of adding to it.
    void Digita(QLineEdit* campo, const QString& texto)
    {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, texto);
    }
};

TEST_F(LinhaRecebimento, BrutoComAcrescimoEDescontoDaOLiquidoEGrava)
{
    QString d_descricao_;
    dialogos_->AnswerModal<TF_Recebimento_Titulo_Banco_Detalhe>([this, &d_descricao_](TF_Recebimento_Titulo_Banco_Detalhe& d) {
        EXPECT_TRUE(d.DBEdit_Acrescimo1->isEnabled());
        EXPECT_FALSE(d.DBEdit_Acrescimo2->isEnabled());
        EXPECT_FALSE(d.DBEdit_Valor_Liquido->isEnabled());
        Digita(d.DBEdit_Acrescimo1, QStringLiteral("2,50"));
        Digita(d.DBEdit_Conta_CA1, QStringLiteral("7101"));
        Digita(d.DBEdit_Desconto1, QStringLiteral("1,00"));
        // Typing the discount above moved the focus out of the account field, and only then is its
        // description filled in. It is copied now to be compared after the dialog has closed.
        d_descricao_ = d.Label_Conta_CA1->text();  // shown on leaving the account
        Digita(d.DBEdit_Conta_CD1, QStringLiteral("7102"));
        EstadosDoBotao grava(d.B_Grava);
        d.B_Grava->click();
        EXPECT_EQ(grava.estados, (QList<bool>{false, true}));
        return mrNone;
    });
    janela_->B_ModificaClick();
    EXPECT_EQ(Linha().Tag(), 1);
    // The typed account numbers are kept as their keys.
    const auto chave = [this](const char* conta) {
        return Valor(QStringLiteral("SELECT min(codigo_conta_contabil) FROM korva_fis.conta_contabil"
                                    " WHERE conta = '%1' AND codigo_empresa = 1").arg(QLatin1String(conta)));
    };
    // The net value follows from the gross: 100.00 + 2.50 - 1.00 = 101.50. The account columns
    // must hold the looked-up keys and not the typed 7101 and 7102.
    EXPECT_EQ(Trabalho("valor_liquido || '/' || acrescimos || '/' || descontos || '/' || conta_acrescimo1 || '/' ||"
                       " conta_desconto1"),
              QStringLiteral("101.50/2.50/1.00/%1/%2").arg(chave("7101"), chave("7102")));
    EXPECT_EQ(d_descricao_, Valor("SELECT descricao FROM korva_fis.conta_contabil WHERE codigo_conta_contabil = " + chave("7101")));
    EXPECT_EQ(janela_->Label_Total->text(), QStringLiteral("101,50"));
}

TEST_F(LinhaRecebimento, LiquidoDigitadoDaOBrutoDeVolta)
{
    dialogos_->AnswerModal<TF_Recebimento_Titulo_Banco_Detalhe>([this](TF_Recebimento_Titulo_Banco_Detalhe& d) {
        // The choice swaps which of the two values can be typed; the other one is calculated.
        d.RB_Liquido->click();
        EXPECT_TRUE(d.DBEdit_Valor_Liquido->isEnabled());
        EXPECT_FALSE(d.DBEdit_Valor_Bruto->isEnabled());
        Digita(d.DBEdit_Acrescimo1, QStringLiteral("2,50"));
        Digita(d.DBEdit_Conta_CA1, QStringLiteral("3101"));
        Digita(d.DBEdit_Desconto1, QStringLiteral("1,00"));
        Digita(d.DBEdit_Conta_CD1, QStringLiteral("3102"));
        // The net is typed last, with the increase and the discount already in place, so the gross
        // is worked back from them: 101.50 - 2.50 + 1.00 = 100.00.
        Digita(d.DBEdit_Valor_Liquido, QStringLiteral("101,50"));
        d.B_Grava->click();
        return mrNone;
    });
    janela_->B_ModificaClick();
    EXPECT_EQ(Trabalho("valor_bruto || '/' || valor_liquido"), QStringLiteral("100.00/101.50"));
}

TEST_F(LinhaRecebimento, DescontoSemContaERecusadoSoAcimaDeZero)
{
    dialogos_->AnswerModal<TF_Recebimento_Titulo_Banco_Detalhe>([this](TF_Recebimento_Titulo_Banco_Detalhe& d) {
        // One cent is the smallest amount that makes the account required. At 0,00 the same save
        // passes with the account still empty, so only one message is expected.
        Digita(d.DBEdit_Desconto1, QStringLiteral("0,01"));
        d.B_Grava->click();
        EXPECT_TRUE(d.IsShowingModal());
        Digita(d.DBEdit_Desconto1, QStringLiteral("0,00"));
        d.B_Grava->click();
        return mrNone;
    });
    janela_->B_ModificaClick();
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Falta Conta Desconto 1 !")});
    EXPECT_EQ(Linha().Tag(), 1);
}

// A negative amount of the line, named, or its date outside 1900-2099: the
// line dialog stays open and the work row keeps what it had.
TEST_F(LinhaRecebimento, ValorNegativoOuDataForaDaFaixaFicamNoDialogo)
{
    const struct {
        const char* nome;
        std::function<void(TF_Recebimento_Titulo_Banco_Detalhe&)> digita;
        QString recusa;
    } casos[] = {
        {"bruto", [this](TF_Recebimento_Titulo_Banco_Detalhe& d) { Digita(d.DBEdit_Valor_Bruto, QStringLiteral("-5,00")); },
         QStringLiteral("O Valor Bruto não pode ser negativo!")},
        {"desconto 1 acima do bruto",
         [this](TF_Recebimento_Titulo_Banco_Detalhe& d) {
             // The account is filled in first, so that the refusal comes from the net value,
             // 100.00 - 200.00 = -100.00, and not from a missing discount account.
             Digita(d.DBEdit_Conta_CD1, QStringLiteral("7102"));
             Digita(d.DBEdit_Desconto1, QStringLiteral("200,00"));
         },
         QStringLiteral("O Valor Líquido não pode ser negativo!")},
        {"data 0001", [](TF_Recebimento_Titulo_Banco_Detalhe& d) { d.MainTable->FieldByName("DATA")->SetAsDateTime(QDateTime(QDate(1, 1, 1), QTime())); },
         QStringLiteral("Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Shown messages pile up over the cases, so the list is emptied to make the first entry
        // belong to this case.
        dialogos_->ClearShown();
        bool aberto = false;
        dialogos_->AnswerModal<TF_Recebimento_Titulo_Banco_Detalhe>([&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
            c.digita(d);
            d.B_Grava->click();
            // Whether the dialog stayed open must be read between the save and Cancela, before the
            // test itself closes it.
            aberto = d.IsShowingModal();
            d.Cancela();
            return mrCancel;
        });
        janela_->B_ModificaClick();
        EXPECT_TRUE(aberto);
        EXPECT_EQ(dialogos_->Texts().value(0), c.recusa);
        EXPECT_EQ(Linha().Tag(), 0);
    }
}

TEST_F(LinhaRecebimento, SairRespondidoSimGravaERetornaUm)
{
    // The cases build on each other and their order matters. Answering yes stores 90 in the work
    // row; answering no to 70 must leave that 90, which is why both expect the same net value. Tag
    // must also fall back from 1 to 0 in the second case.
    struct Caso {
        ModalResult resposta;
        const char* digitado;
        int tag;
        const char* liquido;
    } casos[] = {{mrYes, "90,00", 1, "90"}, {mrNo, "70,00", 0, "90"}};
    for (const auto& c : casos) {
        const QString digitado = QLatin1String(c.digitado);
        dialogos_->AnswerModal<TF_Recebimento_Titulo_Banco_Detalhe>([this, digitado](TF_Recebimento_Titulo_Banco_Detalhe& d) {
            Digita(d.DBEdit_Valor_Bruto, digitado);
            d.B_Sair->click();
            return mrNone;
        });
        dialogos_->Answer(c.resposta);
        janela_->B_ModificaClick();
        EXPECT_EQ(Linha().Tag(), c.tag) << c.resposta;
        EXPECT_EQ(Trabalho("valor_liquido"), QLatin1String(c.liquido)) << c.resposta;
    }
}

TEST_F(LinhaRecebimento, ModoDevolucaoGuardaNaLinhaSemGravar)
{
    // In this mode saving the line only changes the row held by the window's query. The query
    // shows 90.00 with an update pending, while the work table still has 100.
    janela_->devolucao = true;
    dialogos_->AnswerModal<TF_Recebimento_Titulo_Banco_Detalhe>([this](TF_Recebimento_Titulo_Banco_Detalhe& d) {
        Digita(d.DBEdit_Valor_Bruto, QStringLiteral("90,00"));
        d.B_Grava->click();
        return d.IsShowingModal() ? mrOk : mrNone;
    });
    janela_->B_ModificaClick();
    EXPECT_EQ(Linha().Tag(), 1);
    EXPECT_EQ(janela_->Q_Recebimento_Titulo.FieldByName("VALOR_LIQUIDO")->AsDecimal(), platform::Decimal::FromCents(9000));
    EXPECT_EQ(Trabalho("valor_liquido"), QStringLiteral("100"));  // not stored until the caller's save
    EXPECT_TRUE(janela_->Q_Recebimento_Titulo.UpdatesPending());
    // OK stores the confirmed row with the movement.
    janela_->Edit_Conta->setText(QStringLiteral("12345"));
    janela_->Edit_Historico->setText(QStringLiteral("5"));
    janela_->Edit_Especie->setText(QStringLiteral("DEP"));
    janela_->B_OKClick();
    EXPECT_EQ(Valor("SELECT valor_liquido || ' ' || valor_bruto FROM korva_fin.recebimento_titulo"),
              QStringLiteral("90.00 90.00"));
    EXPECT_FALSE(janela_->Q_Recebimento_Titulo.UpdatesPending());
}

// The account look-up offers the company's accounts (company 2 is no branch
// of 1); in return mode the company is the title's local one.
TEST_F(LinhaRecebimento, PesquisaDaContaSoDaEmpresaDoTitulo)
{
    janela_->EmpresaLocal = 0;
    janela_->devolucao = true;
    const auto escolhe = [this](const char* conta, bool oferecida) {
        dialogos_->AnswerModal<TF_PesquisaGlobal>([conta, oferecida](TF_PesquisaGlobal& p) {
            if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
                p.Query.Close();
                palavra->SetAsString(QStringLiteral("%"));
            }
            if (!p.Query.Active())
                p.Query.Open();
            EXPECT_EQ(p.Query.Locate(QStringLiteral("Conta Contábil"), QString::fromLatin1(conta)), oferecida) << conta;
            return oferecida ? mrOk : mrCancel;
        });
    };
    // The line dialog's answer is queued first, then the two searches in the order of the two
    // clicks. The first click looks for 7201 of company 2 and cancels; the second finds 7101 and
    // takes it.
    dialogos_->AnswerModal<TF_Recebimento_Titulo_Banco_Detalhe>([&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
        EXPECT_EQ(d.Empresa.toLongLong(), 1);
        d.B_Conta_CA1->click();
        d.B_Conta_CA1->click();
        EXPECT_EQ(d.DBEdit_Conta_CA1->text(), QStringLiteral("7101"));
        EXPECT_EQ(d.Label_Conta_CA1->text(), QStringLiteral("Juros recebidos"));
        return mrCancel;
    });
    escolhe("7201", false);
    escolhe("7101", true);
    janela_->B_ModificaClick();
}

}  // namespace
}  // namespace teste_titulo_receber
