// The payment modality window opened from the title detail, and its serial
// bar-code reader fed through a pseudo-terminal.
#include "tests/payables/ComplementosFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DBComboBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "platform/ui/data/FieldText.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/RotinasQuery.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/foundation/forms/U_ConfiguraLeitor.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <functional>

namespace {

using namespace platform::ui;
using korva::titulo_pagar::LeitorCodigoBarra;
using korva::titulo_pagar::ParametroLeitor;
using platform::ui::testing::ScriptedDialogs;

// A pseudo-terminal: the reader opens the slave, the test writes to the master.
class Pty {
public:
    // openpty fills in both descriptors and the name of the slave. If it fails, both stay at -1
    // and the path stays empty, which the reader tests check before they go on.
    Pty()
    {
        char nome[128] = {};
        if (openpty(&mestre_, &escravo_, nome, nullptr, nullptr) == 0)
            caminho_ = QString::fromLocal8Bit(nome);
    }
    ~Pty()
    {
        if (mestre_ >= 0)
            ::close(mestre_);
        // The test keeps its own descriptor of the slave for the whole life of the object, so the
        // terminal stays up when the reader closes its end.
        if (escravo_ >= 0)
            ::close(escravo_);
    }
    const QString& Caminho() const { return caminho_; }
    // A short write counts as a failure, since a code cut in the middle would look like a fault of
    // the reader. The assertion leaves only this method; the calling test goes on and fails on its
    // own checks.
    void Envia(const QByteArray& dados) { ASSERT_EQ(::write(mestre_, dados.constData(), dados.size()), dados.size()); }

private:
    int mestre_ = -1;
    int escravo_ = -1;
    QString caminho_;
};

// A boleto bar code of 44 digits: bank 2379, the general check digit 1 in position 5, the factor
// 1000, the amount 0000012345 in positions 10 to 19, which is 123.45, and 25 digits of free field
// from position 20. The tests cut it by these positions, and one of them changes position 5 to
// spoil it.
const QString kCodigoBarra = QStringLiteral("23791100000000123451234567890123456789012345");

// The tests share one title, key 10 with an amount of 1000, and a list already open on it. The
// dialogs are not a member here: each test makes its own and hands it to NovaModalidade, which
// goes from the list through the detail to the modality window. Inside the window the current row
// is reached through the global detail form.
class JanelaModalidadeTest : public teste_titulo_pagar::ComplementosFixture {
protected:
    void SetUp() override
    {
        ComplementosFixture::SetUp();
        // Banks 237 and 1 have a layout and a remittance, which lets them pay; bank 104 has
        // neither and serves as the one refused. The supplier has an account at bank 341 and a PIX
        // key of type 02, which new rows are expected to propose.
        Executa(QStringLiteral(
            "TRUNCATE korva_fin.titulo_pagar_modalidade, korva_fin.item_pagamento_eletronico, korva_pcp.parametro_balanca;"
            "INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico) VALUES "
            "  (237, 'Banco Bradesco', 'CNAB 240', 'bradesco'), (1, 'Banco do Brasil', 'CNAB 240', 'brasil'), "
            "  (104, 'Caixa', NULL, NULL);"
            "UPDATE korva_mat.fornecedor SET codigo_banco = '341', codigo_agencia = '1234', "
            "  conta_corrente_fornecedor = '98765', digito_conta_corrente = '4', tipo_chave = '02', "
            "  chave_pix = 'PAGAR@FAZENDA.COM.BR' WHERE codigo_fornecedor = 100"));
        // A species without a required cost distribution, so the detail closes freely.
        Titulo(10, QStringLiteral("M-1"), QStringLiteral("1000"), QStringLiteral("sequencial_especie_titulo = 2"));
        // The query is opened once, here. A test that changes the title in the database afterwards
        // has to close and open it again, or the windows go on working with the old title.
        lista_ = CreateForm<TF_Titulo_Pagar>(nullptr);
        auto& q = lista_->Q_TituloPagar;
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(10);
        q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
        for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
        q.ParamByName(QStringLiteral("RETORNO_PAGFOR"))->SetAsInteger(0);
        q.Open();
    }
    void TearDown() override
    {
        // The form and its open query go first, then the base fixture is torn down.
        delete lista_;
        ComplementosFixture::TearDown();
    }

    // The workstation's reader on `porta`.
    void LeitorNaEstacao(const QString& porta)
    {
        // The row is found by company and by the machine name in capitals, so both are taken from
        // the same functions the program offers. It must be stored before the modality window
        // opens, because the window connects to its reader on opening.
        Executa(QStringLiteral("INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, "
                               "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, "
                               "controle_fluxo_leitor) VALUES (%1, '%2', '%3', 9600, 8, '1', 'Nenhum', 'Nenhum')")
                    .arg(korva::RetornaEmpresa().toInt())
                    .arg(korva::RetornaNomeMaquina().toUpper(), porta));
    }

    // Opens the title and, from its "Modalidade Pagamento" tab, a new row.
    // `fechamento`: the answer to the detail's own question on closing, if it asks.
    void NovaModalidade(ScriptedDialogs& dialogos,
                        const std::function<ModalResult(TF_Titulo_Pagar_Detalhe_Modalidade&)>& janela,
                        ModalResult fechamento = mrNone)
    {
        // The detail's own callback does nothing but click the button for a new row; that click
        // opens the modality window, whose answer is queued next. The answers stand in the order
        // in which the windows come up.
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([](TF_Titulo_Pagar_Detalhe& d) {
            d.findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->click();
            return mrCancel;
        });
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe_Modalidade>(janela);
        // Queued only when the test expects the detail to ask on closing; with mrNone the detail
        // is expected to close without a word.
        if (fechamento != mrNone)
            dialogos->Answer(fechamento);
        // Everything queued above happens inside this call, so after it the test can compare the
        // dialog texts and the stored rows.
        lista_->B_AlteraClick();
    }

    // Chooses the paying bank as typing it would: the column first, then the exit of the bank's
    // edit, which shows the bank's tab. A bank the window refuses makes the exit abort, and that
    // EAbort passes through to the test.
    static void Banco(TF_Titulo_Pagar_Detalhe_Modalidade& m, const char* banco)
    {
        F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade.FieldByName("CODIGO_BANCO_MODALIDADE")->SetAsString(QLatin1String(banco));
        m.DBEdit2Exit();
    }

    // Leaves the window without saving.
    static ModalResult Desiste()
    {
        // The row is given up before the window closes, so no unsaved row is left for the window
        // or the detail to ask about. Tests that end this way expect no new row in the database.
        F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade.Cancel();
        return mrCancel;
    }

    // Names every visible tab, separated by commas, or gives an empty string if none is visible.
    // Comparing it with a single name therefore also shows that all the other bank tabs are
    // hidden.
    static QString AbaVisivel(TF_Titulo_Pagar_Detalhe_Modalidade& m)
    {
        QStringList visiveis;
        for (int i = 0; i < m.PageControl1->count(); ++i)
            if (m.PageControl1->isTabVisible(i))
                visiveis << m.PageControl1->widget(i)->objectName();
        return visiveis.join(u',');
    }

    // Created in SetUp and deleted in TearDown; the detail and modality windows are opened from
    // it.
    TF_Titulo_Pagar* lista_ = nullptr;
};

// Follows the shortest path to a stored PIX row: the launch form sets the code and its
// description, the amount is what is left of the title, and the key and its type come from the
// supplier without being typed.
TEST_F(JanelaModalidadeTest, PixDoBradescoGravaALinhaComAChaveDoFornecedor)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        Banco(m, "237");
        EXPECT_EQ(AbaVisivel(m), QStringLiteral("TabBradescoCNAB240"));
        auto* forma = m.findChild<DBComboBox*>(QStringLiteral("DBCBFormaLancamentoBradesco"));
        forma->setFocus();  // as a user choosing the launch form leaves the bank edit
        forma->setCurrentIndex(18);
        // QComboBox emits activated only when a user picks an item, not when the index is set in
        // code. The handlers hang on that signal, so the test has to emit it.
        emit forma->activated(18);
        m.B_GravaClick();
        return mrOk;
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{});
    // concat_ws skips nulls, so the payee bank is turned into "-" to be seen as empty. It must be
    // empty: the supplier does have bank 341, but a payment by key does not carry it.
    EXPECT_EQ(Valor(QStringLiteral(
                  "SELECT concat_ws('|', codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, valor, "
                  "tipo_chave, chave_pix, coalesce(codigo_banco_fornecedor, '-'), tipo_conta, finalidade_doc, "
                  "sequencial_titulo_pagar) FROM korva_fin.titulo_pagar_modalidade")),
              QStringLiteral("237|45|Pix Transferência|1000.00|02|PAGAR@FAZENDA.COM.BR|-|01|01|10"));
}

TEST_F(JanelaModalidadeTest, ChavePixInvalidaNaoGrava)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        Banco(m, "237");
        auto* forma = m.findChild<DBComboBox*>(QStringLiteral("DBCBFormaLancamentoBradesco"));
        forma->setCurrentIndex(18);
        emit forma->activated(18);
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        // Type 03 needs 11 or 14 characters and the key given has 10. The save shows the message
        // and then aborts, so the row stays unsaved and can still be cancelled.
        linha.FieldByName("TIPO_CHAVE")->SetAsString(QStringLiteral("03"));
        linha.FieldByName("CHAVE_PIX")->SetAsString(QStringLiteral("1234567890"));
        EXPECT_THROW(m.B_GravaClick(), platform::EAbort);
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.")});
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar_modalidade")), QStringLiteral("0"));
}

TEST_F(JanelaModalidadeTest, ChaveTelefoneSoTomaDigitosComOCodigoDoPais)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        Banco(m, "237");
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        linha.FieldByName("TIPO_CHAVE")->SetAsString(QStringLiteral("01"));
        // The supplier's key was proposed for the row; without emptying it the typed digits would
        // be added to an e-mail address.
        linha.FieldByName("CHAVE_PIX")->Clear();
        auto* memo = m.findChild<DBMemo*>(QStringLiteral("DBM_chave_pix"));
        // Real key events are needed, because the filter works on each key as it comes. The
        // letters are dropped, the first digits bring in the country code, and 11 digits are kept:
        // 67999887766 becomes "+5567999887766", while the last 123 no longer fits.
        QTest::keyClicks(memo, QStringLiteral("a67x999887766123"));
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("+5567999887766"));
        return Desiste();
    });
}

TEST_F(JanelaModalidadeTest, DevolucaoGravaALinhaSemOBotaoNovo)
{
    // The four values are set before the title is opened, since the detail and the modality window
    // read them from the list form. With them the button for a further row is disabled from the
    // start.
    lista_->utiliza_devolucao = 1;
    lista_->v_EmpresaDevolucao = 1;
    lista_->v_ClienteDevolucao = 100;
    lista_->v_ValorDevolucao = platform::Decimal(1000);
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        EXPECT_FALSE(m.B_Novo->isEnabled());
        Banco(m, "1");
        auto* forma = m.findChild<DBComboBox*>(QStringLiteral("dbFormaLancamento"));
        // The third launch form of Banco do Brasil stores code 03 and, without anyone choosing a
        // purpose, 20 as FINALIDADE_DOC, as the stored row shows below.
        forma->setCurrentIndex(2);
        emit forma->activated(2);
        m.B_GravaClick();
        return mrOk;
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('|', codigo_banco_modalidade, modalidade_pagamento, "
                                   "descricao_modalidade, finalidade_doc) FROM korva_fin.titulo_pagar_modalidade")),
              QStringLiteral("1|03|DOC/TED - Documento de Crédito|20"));
    // The title the assistant filled was stored before its row was added.
    EXPECT_EQ(Valor(QStringLiteral("SELECT data_emissao FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 10")),
              QStringLiteral("2024-05-10"));
}

// A new title is stored before its first modality row, which names it by key:
// cancelling the title afterwards leaves no row without its title.
TEST_F(JanelaModalidadeTest, TituloNovoGravadoAntesDaPrimeiraModalidade)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&dialogos](TF_Titulo_Pagar_Detalhe& d) {
        // Still an insert: nothing of the title is in the database at this point, so a modality
        // row could not refer to it yet.
        EXPECT_EQ(F_Titulo_Pagar->Q_TituloPagar.State(), platform::db::DataSetState::Insert);
        F_Titulo_Pagar->Q_TituloPagar.FieldByName("NUMERO_TITULO")->SetAsString(QStringLiteral("NOVO-1"));
        F_Titulo_Pagar->Q_TituloPagar.FieldByName("CODIGO_FORNECEDOR")->SetAsInteger(100);
        F_Titulo_Pagar->Q_TituloPagar.FieldByName("RAZAO_SOCIAL_FORNECEDOR")->SetAsString(QStringLiteral("Fazenda"));
        F_Titulo_Pagar->Q_TituloPagar.FieldByName("VALOR")->SetAsInteger(500);
        F_Titulo_Pagar->Q_TituloPagar.FieldByName("DATA_VENCIMENTO")->SetAsDateTime(QDateTime(QDate(2024, 6, 1), QTime()));
        // A species that needs no cost distribution, so the detail closes freely.
        F_Titulo_Pagar->Q_TituloPagar.FieldByName("CODIGO_ESPECIE")->SetAsString(QStringLiteral("TIT"));
        // What is left to launch enables the button.
        korva::ReabreQuery(d.Q_Titulo_Modalidade);
        EXPECT_TRUE(d.findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->isEnabled());
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe_Modalidade>([](TF_Titulo_Pagar_Detalhe_Modalidade&) {
            return Desiste();
        });
        d.findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->click();
        // Edit instead of Insert is the proof: the click posted the new title and then opened it
        // again, before the modality window came up.
        EXPECT_EQ(F_Titulo_Pagar->Q_TituloPagar.State(), platform::db::DataSetState::Edit)
            << dialogos->Texts().join(QLatin1Char('|')).toStdString();
        // The title is back in edit with a change of its own: the close asks.
        dialogos->Answer(mrNo);
        return mrCancel;
    });
    lista_->B_NovoClick();
    // One title, although the modality was given up and the closing question was answered No. That
    // No can only drop the changes made since the title was stored.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar WHERE numero_titulo = 'NOVO-1'")),
              QStringLiteral("1"));
}

// The modality grid's keys: Insert (also the window's "&Novo") is taken by the
// grid and adds a row through the modality window; Enter changes the current
// row only while its button is enabled; Ctrl+Del deletes it after the question.
TEST_F(JanelaModalidadeTest, TeclasDaGradeDeModalidades)
{
    // 400 of the 1000 are launched, so 600 are left: a further row may be added, and there is a
    // current row for Enter and Ctrl+Del.
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, "
        "modalidade_pagamento, codigo_banco_modalidade, descricao_modalidade) VALUES "
        "(1, 10, 400, '01', 237, 'Crédito em Conta Corrente')"));
    ScriptedDialogs dialogos;
    int janelas = 0;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        auto* grade = d.findChild<QWidget*>(QStringLiteral("GridModalidade"));
        // The same answer serves for the new row and for the change: it counts the window and
        // gives up, so `janelas` tells whether a key opened it.
        const auto abre = [&janelas](TF_Titulo_Pagar_Detalhe_Modalidade&) {
            ++janelas;
            return Desiste();
        };
        // The grid claims Insert before the window's shortcut, then acts on the press.
        QKeyEvent sobrepoe(QEvent::ShortcutOverride, Qt::Key_Insert, Qt::NoModifier);
        // A Qt event starts out accepted. It is set to ignored first, so that finding it accepted
        // later can only come from the grid.
        sobrepoe.ignore();
        QCoreApplication::sendEvent(grade, &sobrepoe);
        EXPECT_TRUE(sobrepoe.isAccepted());
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe_Modalidade>(abre);
        QKeyEvent insere(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
        QCoreApplication::sendEvent(grade, &insere);
        EXPECT_EQ(janelas, 1);

        // Looks for the shortcut together with its widget context: the keys have to belong to the
        // grid alone, and not act while another control of the window has the focus.
        const auto tecla = [grade](const QKeySequence& sequencia) {
            for (QAction* acao : grade->actions())
                if (acao->shortcut() == sequencia && acao->shortcutContext() == Qt::WidgetShortcut)
                    return acao;
            return static_cast<QAction*>(nullptr);
        };
        QAction* modifica = tecla(QKeySequence(Qt::Key_Return));
        QAction* exclui = tecla(QKeySequence(Qt::CTRL | Qt::Key_Delete));
        // The ASSERT macros cannot be used in a callback that returns a value, so the failure is
        // recorded by hand and the detail is closed.
        if (!modifica || !exclui) {
            ADD_FAILURE() << "Enter and Ctrl+Del are the grid's";
            return mrCancel;
        }
        auto* botaoModifica = d.findChild<QPushButton*>(QStringLiteral("SpeedButton2"));
        botaoModifica->setEnabled(false);
        // The count has to stay at 1: the action goes by the state of the button and opens
        // nothing. No answer is queued for a window here.
        modifica->trigger();
        EXPECT_EQ(janelas, 1);
        botaoModifica->setEnabled(true);
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe_Modalidade>(abre);
        modifica->trigger();
        EXPECT_EQ(janelas, 2);
        // Enabled by hand, since the button's state is not what is tested; the deletion itself
        // must ask first and then empty the grid.
        d.findChild<QPushButton*>(QStringLiteral("SpeedButton3"))->setEnabled(true);
        dialogos->Answer(mrYes);
        exclui->trigger();
        EXPECT_TRUE(d.Q_Titulo_Modalidade.IsEmpty());
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("Deseja excluir registro?")));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar_modalidade")), QStringLiteral("0"));
}

// Bank 237 has two tabs, one for each layout. With the layout changed from CNAB 240 to PAGFOR the
// older tab must come up; then the bank is changed within the same window to see each tab replace
// the last.
TEST_F(JanelaModalidadeTest, AbaDoBradescoSegueOLeiaute)
{
    Executa(QStringLiteral("UPDATE korva_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        Banco(m, "237");
        EXPECT_EQ(AbaVisivel(m), QStringLiteral("TabBradesco"));
        Banco(m, "1");
        EXPECT_EQ(AbaVisivel(m), QStringLiteral("TabBrasil"));
        // A bank without electronic payment is refused and hides every tab.
        EXPECT_THROW(Banco(m, "104"), platform::EAbort);
        EXPECT_EQ(AbaVisivel(m), QString());
        return Desiste();
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar_modalidade")), QStringLiteral("0"));
}

TEST_F(JanelaModalidadeTest, HsbcAbreNaPaginaDoCodigoSemAlterarALinha)
{
    // Bank 399 is stored without a layout or a remittance, so it could not be chosen anew, but a
    // row already saved with it must still open. The row covers the full 1000, so it is reached
    // through the change button.
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (399, 'HSBC');"
        "INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, "
        "modalidade_pagamento, codigo_banco_modalidade, codigo_banco_fornecedor, descricao_modalidade) VALUES "
        "(1, 10, 1000, '31', 399, '399', 'Liquidação de Títulos em Carteira em outros Bancos')"));
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([](TF_Titulo_Pagar_Detalhe& d) {
        d.findChild<QPushButton*>(QStringLiteral("SpeedButton2"))->click();
        return mrCancel;
    });
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe_Modalidade>([](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        EXPECT_EQ(AbaVisivel(m), QStringLiteral("TabHSBC"));
        auto* paginas = m.findChild<QTabWidget*>(QStringLiteral("pgcTabHSBC"));
        EXPECT_EQ(paginas->currentWidget()->objectName(), QStringLiteral("TabSheet2"));
        // The page for code 31 is the second one: the first is hidden and the second takes the
        // name of the modality as its caption. A handler that also filled in defaults here would
        // change a row the user only wanted to look at.
        EXPECT_FALSE(paginas->isTabVisible(0));
        EXPECT_EQ(paginas->tabText(1), QStringLiteral("Liquidação de Títulos em Carteira de Cobrança em outros Bancos"));
        // Showing the page changed nothing: the payee bank 399 stays.
        EXPECT_EQ(F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsString(),
                  QStringLiteral("399"));
        return Desiste();
    });
    lista_->B_AlteraClick();
    EXPECT_EQ(dialogos->Texts(), QStringList{});
}

TEST_F(JanelaModalidadeTest, FavorecidoCadastradoTravaAContaDoFavorecido)
{
    // Lists the columns of the read-only edits on Itaú's credit page, in the order the window
    // holds them; the suffix of the object name keeps out the edits of other pages.
    const auto travadas = [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        QStringList campos;
        for (auto* edit : m.findChildren<DBEdit*>())
            if (edit->ReadOnly() && edit->objectName().endsWith(u"_TabCreditoCCItau"))
                campos << edit->DataField();
        return campos.join(u',');
    };
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&travadas](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        EXPECT_EQ(travadas(m), QString());
        EXPECT_TRUE(m.B_AtualizaCadForn->isEnabled());
        return Desiste();
    });
    // The payee is registered between two openings. The list has to be read again, since the
    // window decides on the lock from the title the list holds.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET codigo_favorecido = 104"));
    lista_->Q_TituloPagar.Close();
    lista_->Q_TituloPagar.Open();
    NovaModalidade(dialogos, [&travadas](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        // Bank, agency, account and their digits are locked together: the account now comes from
        // the registered payee. Writing the account back to the supplier's record is closed for
        // the same reason.
        EXPECT_EQ(travadas(m), QStringLiteral("CODIGO_BANCO_FORNECEDOR,CODIGO_AGENCIA_FORNECEDOR,"
                                              "DIGITO_AGENCIA_FORNECEDOR,CONTA_CORRENTE_FORNECEDOR,"
                                              "DIGITO_CONTA_FORNECEDOR"));
        EXPECT_FALSE(m.B_AtualizaCadForn->isEnabled());
        return Desiste();
    });
}

TEST_F(JanelaModalidadeTest, ValorAcimaDoTituloNaoGrava)
{
    // 600 of the 1000 are launched, so the new row proposes 400. Raising it by a single cent must
    // be refused, which fixes the limit at exactly what is left.
    Executa(QStringLiteral("INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                           "sequencial_titulo_pagar, valor, modalidade_pagamento, codigo_banco_modalidade) "
                           "VALUES (1, 10, 600, '01', 1)"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        EXPECT_EQ(linha.FieldByName("VALOR")->AsString(), QStringLiteral("400.00"));
        Banco(m, "1");
        linha.FieldByName("VALOR")->SetAsString(QStringLiteral("400.01"));
        EXPECT_THROW(m.B_GravaClick(), platform::EAbort);
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("O valor a pagar não pode ser maior que o valor do título!")});
    // The one row counted is the 600 inserted at the start; the refused one was not stored.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar_modalidade")), QStringLiteral("1"));
}

TEST_F(JanelaModalidadeTest, SicoobTomaOCodigoDaListaDoBanco)
{
    // The three codes of bank 756 go in by code, but the list shows them by description, so DARF
    // with code 16 comes third. The entry of bank 41 must not appear in it.
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico) "
        "  VALUES (756, 'Sicoob', 'CNAB 240', 'sicoob');"
        "INSERT INTO korva_fin.codigo_pagamento_banco (codigo_banco, lista, codigo, descricao) VALUES "
        "  (756, 'M', '01', 'Crédito em Conta Corrente'), (756, 'M', '16', 'Tributo - DARF Normal'),"
        "  (756, 'M', '31', 'Pagamento de Títulos de Outros Bancos'), (41, 'M', '99', 'Outro banco')"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        Banco(m, "756");
        auto* lista = m.findChild<DBComboBox*>(QStringLiteral("DBLkC_ModalidadeSicoob"));
        EXPECT_EQ(lista->Items(), (QStringList{QStringLiteral("Crédito em Conta Corrente"),
                                               QStringLiteral("Pagamento de Títulos de Outros Bancos"),
                                               QStringLiteral("Tributo - DARF Normal")}));
        // The third item stands for code 16. It has to bring up the tax page, and the row must
        // take the code and description belonging to the item and not to the position in the
        // table.
        lista->setCurrentIndex(2);
        emit lista->activated(2);
        auto* paginas = m.findChild<QTabWidget*>(QStringLiteral("pgcTbSSicoob"));
        EXPECT_EQ(paginas->currentWidget()->objectName(), QStringLiteral("TbSTributoSicoob"));
        m.B_GravaClick();
        return mrOk;
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('|', codigo_banco_modalidade, modalidade_pagamento, "
                                   "descricao_modalidade, codigo_banco) FROM korva_fin.titulo_pagar_modalidade")),
              QStringLiteral("756|16|Tributo - DARF Normal|756"));
}

// The button for a new row depends on what is left: 600 + 400 cover the 1000 and it is off. When
// the payment of the 400 comes back rejected, those 400 are open again and it goes on.
TEST_F(JanelaModalidadeTest, AdicionaSoEnquantoFaltaLancar)
{
    Executa(QStringLiteral("INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                           "sequencial_titulo_pagar, valor, modalidade_pagamento, codigo_banco_modalidade) "
                           "VALUES (1, 10, 600, '01', 1), (2, 10, 400, '01', 1)"));
    // Opens the title anew each time, with dialogs of its own, and returns the state of the button
    // as the detail sees it after its rows are read again.
    const auto adiciona = [this] {
        ScriptedDialogs dialogos;
        bool habilitado = false;
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&habilitado](TF_Titulo_Pagar_Detalhe& d) {
            korva::ReabreQuery(d.Q_Titulo_Modalidade);
            habilitado = d.findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->isEnabled();
            return mrCancel;
        });
        lista_->B_AlteraClick();
        return habilitado;
    };
    EXPECT_FALSE(adiciona());
    // A rejected electronic payment no longer covers its part.
    Executa(QStringLiteral("INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, "
                           "sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno) VALUES (1, 10, 2, 'R')"));
    EXPECT_TRUE(adiciona());
}

TEST_F(JanelaModalidadeTest, EnterCortaOBoletoPeloLeiauteDoFavorecido)
{
    // Positions in the layout count from 1. The amount is cut at 10 over 10 digits, NOSSO_NUMERO
    // at 26 over 11 and CAMPO_LIVRE at 20 over 25, so the last field ends at position 20 + 25 - 1
    // = 44.
    Executa(QStringLiteral(
        "TRUNCATE korva_fin.tipo_codbar CASCADE;"
        "INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) "
        "  VALUES (1, 237, 'Bradesco', 1);"
        "INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, nome_campo, "
        "  descricao, posicao, tamanho, tipo) VALUES (1, 1, 1, 'VALOR_DOCUMENTO', 'Valor', 10, 10, 0),"
        "  (2, 1, 2, 'NOSSO_NUMERO', 'Nosso número', 26, 11, 0), (3, 1, 3, 'CAMPO_LIVRE', 'Livre', 20, 25, 0)"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "237");
        linha.FieldByName("ID_TIPO_CODBAR")->SetAsInteger(1);
        QLineEdit* edit = m.EditCodigoBarra(237);
        // 40 digits are too few for a layout that reaches position 44. The window must warn with
        // both numbers and cut nothing, not even NOSSO_NUMERO, which ends at 36 and would still
        // fit.
        edit->setText(kCodigoBarra.left(40));
        emit edit->returnPressed();
        EXPECT_TRUE(linha.FieldByName("NOSSO_NUMERO")->IsNull());
        edit->setText(kCodigoBarra);
        emit edit->returnPressed();
        // The ten digits 0000012345 are read as cents, giving 123.45; the other two fields are
        // taken over as text, leading digits included.
        EXPECT_EQ(linha.FieldByName("VALOR_DOCUMENTO")->AsString(), QStringLiteral("123.45"));
        EXPECT_EQ(linha.FieldByName("NOSSO_NUMERO")->AsString(), kCodigoBarra.mid(25, 11));
        EXPECT_EQ(linha.FieldByName("CAMPO_LIVRE")->AsString(), kCodigoBarra.mid(19, 25));
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a "
                                         "parametrização desse banco!\rExistem campos parametrizados que vão até a "
                                         "posição 44 e o código de barras informado possui apenas 40 posições.")});
}

// A boleto line typed and accepted is stored with the row, also when the row
// is saved straight from its entry and no layout rows cut it.
TEST_F(JanelaModalidadeTest, LinhaDigitavelAceitaFicaGravadaNaLinha)
{
    // The 47 digits are the same boleto in typed form: three fields of 9, 10 and 10 digits, each
    // with its own check digit (4, 7 and 7), then the general digit 1, and last the factor with
    // the amount. Without the three check digits and put back in order they give the bar code
    // expected below.
    const QString linha = QStringLiteral("23791234546789012345767890123457110000000012345");
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& q = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "237");
        q.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("31"));
        QLineEdit* edit = m.EditCodigoBarra(237);
        m.findChild<QComboBox*>(QStringLiteral("rgTipoLayoutBradesco"))->setCurrentIndex(1);  // "Linha Digitável"
        // The line is typed with real keys and saved while the edit still has the focus, so the
        // save itself has to take it over; the test does not call the exit handler.
        edit->setFocus();
        QTest::keyClicks(edit, linha);
        m.B_GravaClick();
        return mrOk;
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('|', linha_digitavel_boleto, codigo_barra_boleto) "
                                   "FROM korva_fin.titulo_pagar_modalidade")),
              linha + u'|' + QStringLiteral("23791100000000123451234567890123456789012345"))
        << dialogos->Texts().join(u'|').toStdString();
}

TEST_F(JanelaModalidadeTest, GradeDoBoletoCortadoMostraEDevolveOsCampos)
{
    // NOSSO_NUMERO is split into two layout rows here, positions 26 to 30 and 31 to 36, which must
    // be joined into one value. CAMPO_LIVRE has type 1, the type that belongs to the typed line
    // instead of the bar code.
    Executa(QStringLiteral(
        "TRUNCATE korva_fin.tipo_codbar CASCADE;"
        "INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) "
        "  VALUES (1, 237, 'Bradesco', 1);"
        "INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, nome_campo, "
        "  descricao, posicao, tamanho, tipo) VALUES (1, 1, 1, 'VALOR_DOCUMENTO', 'Valor', 10, 10, 0),"
        "  (2, 1, 2, 'NOSSO_NUMERO', 'Nosso número', 26, 5, 0), (3, 1, 3, 'NOSSO_NUMERO', 'Nosso número', 31, 6, 0),"
        "  (4, 1, 1, 'CAMPO_LIVRE', 'Livre', 1, 3, 1)"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "237");
        QTableWidget* grade = m.GradeDoBanco(237);
        // The window is closed at once if the bank has no grid, since the checks that follow read
        // its cells.
        EXPECT_NE(grade, nullptr);
        if (!grade)
            return Desiste();
        m.CarregaCamposCodigoBarra();  // no layout yet: the grid stays closed
        EXPECT_EQ(grade->rowCount(), 0);
        linha.FieldByName("ID_TIPO_CODBAR")->SetAsInteger(1);
        QLineEdit* edit = m.EditCodigoBarra(237);
        edit->setText(kCodigoBarra);
        emit edit->returnPressed();
        // Two fields of one column make one grid row; the typeable-line field is not listed.
        const auto celulas = [grade] {
            QStringList texto;
            for (int l = 0; l < grade->rowCount(); ++l)
                texto << grade->item(l, 0)->text() + u'=' + grade->item(l, 1)->text() + u'>' + grade->item(l, 2)->text();
            return texto;
        };
        // The two parts "78901" and "234567" are joined in the single grid row "78901234567". That
        // row comes before the amount, although the layout puts the amount first.
        EXPECT_EQ(celulas(), (QStringList{QStringLiteral("Nosso número=") + kCodigoBarra.mid(25, 11) +
                                              QStringLiteral(">NOSSO_NUMERO"),
                                          QStringLiteral("Valor=123.45>VALOR_DOCUMENTO")}));
        // Editing a value writes it to the row's column.
        grade->item(0, 1)->setText(QStringLiteral("77"));
        EXPECT_EQ(linha.FieldByName("NOSSO_NUMERO")->AsString(), QStringLiteral("77"));
        // Saving writes every row back; a blank clears the column.
        {
            // With the signals blocked, the handler that writes an edited cell to the row does not
            // run. The values 88 and blank can then reach the row only through the write-back
            // called next.
            const QSignalBlocker semAviso(grade);
            grade->item(0, 1)->setText(QStringLiteral("88"));
            grade->item(1, 1)->setText(QStringLiteral(" "));
        }
        m.SetaValorCampoBoleto(true);
        EXPECT_EQ(linha.FieldByName("NOSSO_NUMERO")->AsString(), QStringLiteral("88"));
        EXPECT_TRUE(linha.FieldByName("VALOR_DOCUMENTO")->IsNull());
        // The layout group picks the typeable-line fields.
        m.findChild<QComboBox*>(QStringLiteral("rgTipoLayoutBradesco"))->setCurrentIndex(1);
        // With the group on the typed line, the grid is built again from the type 1 fields only:
        // the two bar code rows disappear and CAMPO_LIVRE is listed with a blank value.
        EXPECT_EQ(celulas(), QStringList{QStringLiteral("Livre= >CAMPO_LIVRE")});
        return Desiste();
    });
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
}

TEST_F(JanelaModalidadeTest, SaidaDoBoletoConfereSoAsModalidadesValidadas)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "237");
        QLineEdit* edit = m.EditCodigoBarra(237);
        QString errado = kCodigoBarra;
        // Replaces the general check digit, 1 in the correct code, so everything else about the
        // code still holds and only the verification can refuse it.
        errado[4] = u'9';
        edit->setText(errado);
        // The event is sent to the edit directly, because the reason for the loss of focus is what
        // decides: Tab is an exit, while a change of active window is not.
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &saida);  // "01": not checked
        // The same wrong code is left twice. With the code the new row starts with it passes; with
        // 31 it is checked, and this gives the one message expected at the end.
        linha.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("31"));
        QApplication::sendEvent(edit, &saida);
        QFocusEvent janela(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(edit, &janela);  // a message box taking the focus is no exit
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção! Código de Barra Incorreto!\rDígito verificador "
                                                            "do Código de Barras não confere!")});
}

TEST_F(JanelaModalidadeTest, SaidaDaContaPreencheBlocosValorEVencimento)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "237");
        QLineEdit* conta = m.EditCodigoBarraConta(237);
        // The last digit is 0 where the valid code has 7, so the check digits no longer agree and
        // the exit returns false. This accounts for the single message counted at the end.
        conta->setText(QStringLiteral("85850000001234512342027011512345678901234560"));
        EXPECT_FALSE(m.SaidaCodigoBarraConta(conta));
        conta->setText(QStringLiteral("85850000001234512342027011512345678901234567"));
        EXPECT_TRUE(m.SaidaCodigoBarraConta(conta));
        // After the first four digits come eleven for the amount, 00000012345, read as 123.45;
        // four more digits follow and then the date 20270115, shown as 15/01/2027.
        EXPECT_EQ(linha.FieldByName("VALOR")->AsString(), QStringLiteral("123.45"));
        EXPECT_EQ(linha.FieldByName("DATA_VENCIMENTO_BOLETO")->AsString(), QStringLiteral("15/01/2027"));
        // The 44 digits are cut into four blocks of 11, and each gets a check digit of its own: 4
        // x 12 = 48. The first block is therefore the first 12 characters of the line.
        EXPECT_EQ(linha.FieldByName("LINHA_DIGITAVEL_BOLETO")->AsString().size(), 48);
        EXPECT_EQ(linha.FieldByName("LINHA_DIGITAVEL_BLOCO1")->AsString(),
                  linha.FieldByName("LINHA_DIGITAVEL_BOLETO")->AsString().left(12));
        EXPECT_EQ(linha.FieldByName("CODIGO_BARRA_BOLETO")->AsString(),
                  QStringLiteral("85850000001234512342027011512345678901234567"));
        return Desiste();
    });
    ASSERT_EQ(dialogos->Texts().size(), 1);
}

TEST(LeitorCodigoBarra, PacotesTerminamEmCrLf)
{
    Pty pty;
    ASSERT_FALSE(pty.Caminho().isEmpty());
    LeitorCodigoBarra leitor;
    // Set up before the port is opened, so the signal of the opening is counted too; closing it
    // gives the second one.
    QSignalSpy conexao(&leitor, &LeitorCodigoBarra::Conexao);
    ParametroLeitor parametro{pty.Caminho(), 19200, 7, QStringLiteral("2"), QStringLiteral("Par"), QStringLiteral("Nenhum")};
    ASSERT_TRUE(leitor.Abre(parametro));
    // Read back from the port itself, which shows that the parameters were applied to the device
    // and not merely kept in the reader.
    EXPECT_EQ(leitor.Porta().baudRate(), 19200);
    EXPECT_EQ(leitor.Porta().dataBits(), QSerialPort::Data7);
    EXPECT_EQ(leitor.Porta().parity(), QSerialPort::EvenParity);
    EXPECT_EQ(conexao.count(), 1);

    QSignalSpy pacotes(&leitor, &LeitorCodigoBarra::Pacote);
    // The code arrives in two pieces, with blanks around it. Nothing may be passed on until CR LF
    // comes, and the blanks must be gone from the packet.
    pty.Envia("  " + kCodigoBarra.toLatin1().left(20));
    pty.Envia(kCodigoBarra.toLatin1().mid(20) + " \r\n8360000\r");
    // The bytes reach the reader through the event loop, so the count is polled for a while
    // instead of being read once.
    QTRY_COMPARE(pacotes.count(), 1);
    EXPECT_EQ(pacotes[0][0].toString(), kCodigoBarra);
    pty.Envia("0001\r\n");
    QTRY_COMPARE(pacotes.count(), 2);
    // The CR after 8360000 came without an LF and so ends nothing: it stays inside the packet,
    // which is finished only by the CR LF of the next write.
    EXPECT_EQ(pacotes[1][0].toString(), QStringLiteral("8360000\r0001"));

    leitor.Fecha();
    EXPECT_EQ(conexao.count(), 2);
    // A device that does not exist makes the opening return false, without an exception.
    EXPECT_FALSE(leitor.Abre(ParametroLeitor{QStringLiteral("/dev/nao-existe")}));
}

// A device that never ends its line used to grow the buffer without bound.
TEST(LeitorCodigoBarra, LinhaLongaDemaisERecusadaUmaVezEAProximaELida)
{
    Pty pty;
    ASSERT_FALSE(pty.Caminho().isEmpty());
    LeitorCodigoBarra leitor;
    ParametroLeitor parametro;
    parametro.porta = pty.Caminho();
    ASSERT_TRUE(leitor.Abre(parametro));
    QSignalSpy pacotes(&leitor, &LeitorCodigoBarra::Pacote);
    QSignalSpy recusas(&leitor, &LeitorCodigoBarra::LinhaRecusada);
    // 800 characters without an end of line, well above the limit of 256. The short wait lets the
    // reader take them in several portions, so it meets the excess more than once and must still
    // report it a single time.
    for (int i = 0; i < 8; ++i) {
        pty.Envia(QByteArray(100, '7'));
        QTest::qWait(5);
    }
    QTRY_COMPARE(recusas.count(), 1);
    EXPECT_EQ(recusas[0][0].toString(), QStringLiteral("O leitor enviou mais de 256 caracteres sem fim de linha "
                                                       "(CR LF): a leitura foi descartada. Leia o código novamente."));
    // The rest of the long line goes with it; the next line is read whole.
    pty.Envia(QByteArray(100, '7') + "\r");
    // The CR ended the previous write and the LF starts this one. The reader has to recognise the
    // pair across two reads, because it ends the discarded line; otherwise the good code behind it
    // would be lost as well.
    pty.Envia("\n" + kCodigoBarra.toLatin1() + "\r\n");
    QTRY_COMPARE(pacotes.count(), 1);
    EXPECT_EQ(pacotes[0][0].toString(), kCodigoBarra);
    EXPECT_EQ(recusas.count(), 1);
    // A line of exactly the limit still passes.
    pty.Envia(QByteArray(256, '1') + "\r\n");
    QTRY_COMPARE(pacotes.count(), 2);
    EXPECT_EQ(pacotes[1][0].toString().size(), 256);
}

TEST(LeitorCodigoBarra, ValoresForaDaListaMantemAPorta)
{
    // The port is not opened: QSerialPort keeps its settings while closed, so the mapping can be
    // tested without a device. The values set here differ from what is asked for, to tell a kept
    // setting from a changed one.
    QSerialPort porta;
    porta.setBaudRate(9600);
    porta.setDataBits(QSerialPort::Data8);
    porta.setFlowControl(QSerialPort::HardwareControl);
    korva::titulo_pagar::AjustaPorta(porta, {QStringLiteral("/dev/x"), 1200, 9, QStringLiteral("1.5"),
                                             QStringLiteral("Qualquer"), QStringLiteral("Qualquer")});
    // 1200 and 9 are not among the values offered, so the rate and data bits stay as they were, as
    // does the flow control for an unknown text. "1.5" is a known value and is applied.
    EXPECT_EQ(porta.baudRate(), 9600);
    EXPECT_EQ(porta.dataBits(), QSerialPort::Data8);
    EXPECT_EQ(porta.stopBits(), QSerialPort::OneAndHalfStop);
    // Parity is the exception: an unknown text does not keep the old setting but gives space
    // parity.
    EXPECT_EQ(porta.parity(), QSerialPort::SpaceParity);
    EXPECT_EQ(porta.flowControl(), QSerialPort::HardwareControl);
}

TEST_F(JanelaModalidadeTest, CodigoLidoVaiParaAEntradaDoBancoPagador)
{
    Pty pty;
    // The station's port must be stored before the window opens; the window connects on its own,
    // with no click from the test.
    LeitorNaEstacao(pty.Caminho());
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&pty](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        EXPECT_TRUE(m.ComPortLeitor.Conectado());
        Banco(m, "237");
        pty.Envia(kCodigoBarra.toLatin1() + "\r\n");
        // The wait keeps the event loop running, which the reader needs to receive anything, and
        // ends as soon as the code is in the edit.
        EXPECT_TRUE(QTest::qWaitFor([&m] { return m.EditCodigoBarra(237)->text() == kCodigoBarra; }));
        // With code 11 the next reading must go to the entry for bills instead of the boleto
        // entry, whose earlier content stays as it was.
        F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("11"));
        pty.Envia("836000000015\r\n");
        EXPECT_TRUE(QTest::qWaitFor([&m] { return m.EditCodigoBarraConta(237)->text() == u"836000000015"; }));
        EXPECT_EQ(m.EditCodigoBarra(237)->text(), kCodigoBarra);
        // The column is set directly, because leaving the bank's edit would refuse 104 and abort.
        // A reading then finds no entry for the paying bank, and the window asks for the bank
        // instead.
        F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade.FieldByName("CODIGO_BANCO_MODALIDADE")->SetAsString(QStringLiteral("104"));
        pty.Envia(kCodigoBarra.toLatin1() + "\r\n");
        // A fixed wait: the expected result is a message, checked after the window is closed, and
        // there is no edit whose text could be waited for.
        QTest::qWait(200);
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!")});
}

TEST_F(JanelaModalidadeTest, BotaoLeitorReabreAPortaComOQueFoiEscolhido)
{
    Pty pty;
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        // The station has no parameters, so the reader is closed at first and the configuration
        // window starts from its own default of 9600.
        EXPECT_FALSE(m.ComPortLeitor.Conectado());
        dialogos->AnswerModal<TF_ConfiguraLeitor>([&pty](TF_ConfiguraLeitor& c) {
            EXPECT_EQ(c.cmbVelocidade->currentText(), QStringLiteral("9600"));
            c.edtPorta->setText(pty.Caminho());
            c.cmbVelocidade->setCurrentText(QStringLiteral("19200"));
            c.cmbParidade->setCurrentText(QStringLiteral("Ímpar"));
            c.B_OK->click();
            return mrOk;
        });
        m.B_Leitor->click();
        // The port is opened with what was chosen in the dialog, checked on the port itself. The
        // choice holds for this window only, as the empty parameter table at the end shows.
        EXPECT_TRUE(m.ComPortLeitor.Conectado());
        EXPECT_EQ(m.ComPortLeitor.Porta().baudRate(), 19200);
        EXPECT_EQ(m.ComPortLeitor.Porta().parity(), QSerialPort::OddParity);
        return Desiste();
    });
    // Nothing was stored for the workstation.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_pcp.parametro_balanca")), QStringLiteral("0"));
}

TEST_F(JanelaModalidadeTest, SemParametroDaEstacaoNaoAbreOLeitorNemAvisa)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        EXPECT_FALSE(m.ComPortLeitor.Conectado());
        return Desiste();
    });
    // Checked between the two openings, since the texts add up in the same object: the warning at
    // the end must come from the second opening alone, where a port is configured but cannot be
    // opened.
    EXPECT_EQ(dialogos->Texts(), QStringList{});

    LeitorNaEstacao(QStringLiteral("/dev/nao-existe"));
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        EXPECT_FALSE(m.ComPortLeitor.Conectado());
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas "
                                         "configurações no cadastro de parâmetros ou no botão \"Leitor\" desta Tela!")});
}

TEST_F(JanelaModalidadeTest, CarteiraDoTituloSegueOQueFaltaLancar)
{
    // 600 of the 1000 are launched, so opening and closing the title must set the portfolio value
    // to 400. After the row is deleted the same steps give the full 1000 again.
    Executa(QStringLiteral("INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                           "sequencial_titulo_pagar, valor, modalidade_pagamento, codigo_banco_modalidade) "
                           "VALUES (1, 10, 600, '01', 1)"));
    // Opens the detail and closes it at once with cancel. The value is stored all the same and
    // without a question, so it does not depend on the user saving anything.
    const auto abre = [this] {
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([](TF_Titulo_Pagar_Detalhe&) { return mrCancel; });
        lista_->B_AlteraClick();
        EXPECT_EQ(dialogos->Texts(), QStringList{});
        return Valor(QStringLiteral("SELECT valor_carteira FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 10"));
    };
    EXPECT_EQ(abre(), QStringLiteral("400.00"));
    Executa(QStringLiteral("DELETE FROM korva_fin.titulo_pagar_modalidade"));
    EXPECT_EQ(abre(), QStringLiteral("1000.00"));
    // A settled title keeps its portfolio value.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET data_baixa = DATE '2026-12-01', valor_carteira = 7"));
    // The list still holds the title as unsettled; it has to be read again for the detail to know
    // the settlement date and leave the 7 alone.
    lista_->Q_TituloPagar.Close();
    lista_->Q_TituloPagar.Open();
    EXPECT_EQ(abre(), QStringLiteral("7.00"));
}

// --- the screen of a modality and the choices of the bank tabs ---

// A paying bank the window accepts: it has a layout and sends electronic payments.
QString BancoPagador(int banco, const char* leiaute = "CNAB 240")
{
    // The statement ends with a semicolon, so the results for several banks can be joined and run
    // together. A bank already in the table only gets its layout and remittance changed and keeps
    // its name: 237 is still "Banco Bradesco" after this.
    return QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico) "
                          "VALUES (%1, 'Banco %1', '%2', 'x') ON CONFLICT (codigo_banco) DO UPDATE SET "
                          "leiaute_pagfor = EXCLUDED.leiaute_pagfor, remessa_pagamento_eletronico = 'x';")
        .arg(banco)
        .arg(QLatin1String(leiaute));
}

// The same reading as AbaVisivel, for the inner pages of one bank tab: `controle` names the tab
// widget, which must exist in the window.
QStringList PaginasVisiveis(TF_Titulo_Pagar_Detalhe_Modalidade& m, const char* controle)
{
    auto* paginas = m.findChild<QTabWidget*>(QLatin1String(controle));
    QStringList visiveis;
    for (int i = 0; i < paginas->count(); ++i)
        if (paginas->isTabVisible(i))
            visiveis << paginas->widget(i)->objectName();
    return visiveis;
}

// Picks an item as a user would. Setting the index alone does not emit activated, and emitting it
// also when the index is unchanged lets a test run the handler again on the same item.
void Escolhe(TF_Titulo_Pagar_Detalhe_Modalidade& m, const char* lista, int posicao)
{
    auto* combo = m.findChild<QComboBox*>(QLatin1String(lista));
    combo->setCurrentIndex(posicao);
    emit combo->activated(posicao);
}

TEST_F(JanelaModalidadeTest, GradeVoltaParaALinhaEmQualquerGravacao)
{
    Executa(QStringLiteral(
        "TRUNCATE korva_fin.tipo_codbar CASCADE;"
        "INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) "
        "  VALUES (1, 237, 'Bradesco', 1);"
        "INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, nome_campo, "
        "  descricao, posicao, tamanho, tipo) VALUES (1, 1, 1, 'NOSSO_NUMERO', 'Nosso número', 26, 11, 0)"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "237");
        linha.FieldByName("ID_TIPO_CODBAR")->SetAsInteger(1);
        QLineEdit* edit = m.EditCodigoBarra(237);
        edit->setText(kCodigoBarra);
        emit edit->returnPressed();
        QTableWidget* grade = m.GradeDoBanco(237);
        {
            // The cell is changed with the signals blocked, so 555 is in the grid but not yet in
            // the row; only the post can carry it over.
            const QSignalBlocker semAviso(grade);
            grade->item(0, 1)->setText(QStringLiteral("555"));
        }
        // The detail window's own post, not the modality window's save.
        linha.Post();
        EXPECT_EQ(linha.FieldByName("NOSSO_NUMERO")->AsString(), QStringLiteral("555"));
        // The row is already posted, so cancelling would no longer undo it; it is deleted to leave
        // the title as it was.
        linha.Delete();
        return mrCancel;
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{});
}

TEST_F(JanelaModalidadeTest, TributoDoBanrisulFormatoDoExercicioEReferenciaSoNoDarf)
{
    Executa(BancoPagador(41));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "41");
        // Code 17 asks for month and year, six characters, while code 16 asks for a full date,
        // eight characters, and is the one that shows the reference number and the payment code
        // button. Running 17 first shows that the controls come back after having been hidden.
        const struct {
            const char* codigo;
            const char* rotulo;
            int tamanho;
            bool referencia;
        } casos[] = {{"17", "Exercício (MMAAAA)", 6, false}, {"16", "Exercício (DDMMAAAA)", 8, true}};
        for (const auto& caso : casos) {
            linha.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(QLatin1String(caso.codigo));
            // The code was written into the column and not picked from the list, so the screen has
            // to be configured by an explicit call.
            m.ConfiguraModalidade();
            EXPECT_EQ(m.findChild<QTabWidget*>(QStringLiteral("pgctabBanrisul"))->currentWidget()->objectName(),
                      QStringLiteral("tabBanrisulTributo"));
            EXPECT_EQ(m.findChild<QLabel*>(QStringLiteral("LblExercicioBanrisul"))->text(), QString::fromUtf8(caso.rotulo));
            EXPECT_EQ(m.findChild<QLineEdit*>(QStringLiteral("edtExercicioBanrisul"))->maxLength(), caso.tamanho);
            EXPECT_EQ(m.findChild<QWidget*>(QStringLiteral("edtBanrisulTributoNumeroReferencia"))->isHidden(),
                      !caso.referencia);
            EXPECT_EQ(m.findChild<QWidget*>(QStringLiteral("btnBanrisulTributoCodPagamento"))->isHidden(),
                      !caso.referencia);
        }
        // Credit by DOC: the clearing house is fixed.
        linha.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("03"));
        m.ConfiguraModalidade();
        EXPECT_FALSE(m.findChild<QWidget*>(QStringLiteral("rgpBanrisulCamaraCompensacao"))->isEnabled());
        // 700 is stored by the configuration itself; since the group is disabled, the user could
        // not have chosen it.
        EXPECT_EQ(linha.FieldByName("CODIGO_COMPENSACAO")->AsString(), QStringLiteral("700"));
        return Desiste();
    });
}

TEST_F(JanelaModalidadeTest, SantanderMostraTipoDeContaECamaraSoNoDoc)
{
    Executa(BancoPagador(33));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        // isHidden tells whether the control itself was hidden. isVisible would also be false for
        // a control on a page that is not the current one.
        const auto oculto = [&m](const char* nome) { return m.findChild<QWidget*>(QLatin1String(nome))->isHidden(); };
        Banco(m, "33");
        // DOC comes first, with both panels shown, and savings after it, so the test sees the
        // panels being hidden and not merely starting out that way. The service type panel stays
        // for both.
        Escolhe(m, "dbFormaLancamentoSantander", 1);  // DOC/TED, "03"
        EXPECT_FALSE(oculto("pnlTipoContaSantander"));
        EXPECT_FALSE(oculto("pnlCamaraCompensacaoSantander"));
        Escolhe(m, "dbFormaLancamentoSantander", 2);  // savings, "05"
        EXPECT_TRUE(oculto("pnlTipoContaSantander"));
        EXPECT_TRUE(oculto("pnlCamaraCompensacaoSantander"));
        EXPECT_FALSE(oculto("pnlTipoServicoSantander"));
        EXPECT_EQ(m.findChild<QTabWidget*>(QStringLiteral("pgcTabSantander"))->tabText(0),
                  QStringLiteral("Crédito em Conta Poupança"));
        return Desiste();
    });
}

TEST_F(JanelaModalidadeTest, ListasDoBancoPagadorNaPaginaDeCredito)
{
    Executa(BancoPagador(756));
    // The lists D, S and T are emptied and filled with known entries, while the modalities in list
    // M are kept. The entry of bank 41 in list D must not be offered to bank 756.
    Executa(QStringLiteral(
        "DELETE FROM korva_fin.codigo_pagamento_banco WHERE lista <> 'M';"
        "INSERT INTO korva_fin.codigo_pagamento_banco (codigo_banco, lista, codigo, descricao) VALUES "
        "  (756, 'D', '01', 'Crédito em Conta'),"
        "  (756, 'D', '05', 'Pagamento de Fornecedores'), (756, 'S', '01', 'Pagamento a Fornecedores'),"
        "  (756, 'T', '5', 'Pagamento de Fornecedores TED'), (41, 'D', '99', 'De outro banco')"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        Banco(m, "756");
        // Pairs each stored value with its text and sorts the pairs, so the comparison depends on
        // what is offered and not on the order. It also shows that the values and texts run in
        // step.
        const auto itens = [&m](const char* nome) {
            auto* lista = m.findChild<DBComboBox*>(QLatin1String(nome));
            QStringList pares;
            for (int i = 0; i < lista->Items().size(); ++i)
                pares << lista->Values().value(i) + u'=' + lista->Items()[i];
            pares.sort();
            return pares.join(u'|');
        };
        EXPECT_EQ(itens("cmbSicoobFinalidadeDoc"), QStringLiteral("01=Crédito em Conta|05=Pagamento de Fornecedores"));
        // Code 01 has another text here than in the DOC list, which shows that each list reads its
        // own letter. The TED code stays "5", without a leading zero.
        EXPECT_EQ(itens("cmbSicoobTipoServico"), QStringLiteral("01=Pagamento a Fornecedores"));
        EXPECT_EQ(itens("cmbSicoobFinalidadeTed"), QStringLiteral("5=Pagamento de Fornecedores TED"));
        return Desiste();
    });
}

TEST_F(JanelaModalidadeTest, PaginasAntigasAjustamSeusControles)
{
    Executa(BancoPagador(399) + BancoPagador(237, "PAGFOR"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        const auto oculto = [&m](const char* nome) { return m.findChild<QWidget*>(QLatin1String(nome))->isHidden(); };
        const auto leitura = [&m](const char* nome) { return m.findChild<DBEdit*>(QLatin1String(nome))->ReadOnly(); };
        Banco(m, "399");
        Escolhe(m, "DBComboBox2", 5);  // federal taxes, "34"
        // The tax form shows DBEdit11 and locks agency and account type; the administrative credit
        // chosen next turns both around and locks the account instead. Going from one to the other
        // tests that each choice sets the controls in both directions.
        EXPECT_FALSE(oculto("DBEdit11"));
        EXPECT_TRUE(leitura("edtAgencia_TabSheet1"));
        EXPECT_TRUE(leitura("VarezuDBRadioGroup12"));
        Escolhe(m, "DBComboBox2", 1);  // administrative credit: the account is not typed
        EXPECT_TRUE(oculto("DBEdit11"));
        EXPECT_FALSE(leitura("edtAgencia_TabSheet1"));
        EXPECT_TRUE(leitura("edtConta_TabSheet1"));

        Banco(m, "237");
        Escolhe(m, "DBComboBox1", 0);
        // The first form hides the time edit and shows the group; real time credit does the
        // reverse, so the two are never shown together in these cases.
        EXPECT_TRUE(oculto("VarezuDBDateTimeEdit1"));
        EXPECT_FALSE(oculto("VarezuRadioGroup5"));
        Escolhe(m, "DBComboBox1", 3);  // real time credit
        EXPECT_FALSE(oculto("VarezuDBDateTimeEdit1"));
        EXPECT_TRUE(oculto("VarezuRadioGroup5"));
        // The tracking page shows the other-bank fields only for another bank.
        linha.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetAsString(QStringLiteral("237"));
        Escolhe(m, "DBComboBox1", 7);
        // The same form is chosen twice with a different payee bank in the row. The panel follows
        // the bank found when the form is chosen: hidden for 237, the paying bank itself, and
        // shown for bank 1.
        EXPECT_TRUE(oculto("Panel14"));
        linha.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetAsString(QStringLiteral("1"));
        Escolhe(m, "DBComboBox1", 7);
        EXPECT_FALSE(oculto("Panel14"));
        return Desiste();
    });
}


TEST_F(JanelaModalidadeTest, ConfiguracaoRepetidaDaAMesmaTela)
{
    Executa(BancoPagador(341));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        Banco(m, "1");
        Escolhe(m, "dbFormaLancamento", 9);  // DARF Normal, "16"
        const QStringList tributo{QStringLiteral("TabTributoBB")};
        // Only the tax page is visible. Configuring the same code a second time must give the same
        // screen, so the configuration may not build on what the previous call left hidden or
        // shown.
        EXPECT_EQ(PaginasVisiveis(m, "pgcTabBrasil"), tributo);
        m.ConfiguraModalidade();
        EXPECT_EQ(PaginasVisiveis(m, "pgcTabBrasil"), tributo);
        EXPECT_EQ(m.findChild<QTabWidget*>(QStringLiteral("pgcTabBrasil"))->currentWidget()->objectName(),
                  QStringLiteral("TabTributoBB"));
        EXPECT_EQ(m.findChild<QLabel*>(QStringLiteral("lblExercicioBB"))->text(), QStringLiteral("Exercício (DDMMAAAA)"));
        const auto oculto = [&m](const char* nome) { return m.findChild<QWidget*>(QLatin1String(nome))->isHidden(); };
        EXPECT_FALSE(oculto("pnlDataExercicioBB"));
        EXPECT_FALSE(oculto("pnlValorOutrasEntidadesBB"));
        EXPECT_TRUE(oculto("pnlReceitaTributoBB"));
        EXPECT_TRUE(oculto("pnlFavorecidoBB"));
        // Back to the account credit in the same window: the payee panel, hidden by the tax form,
        // has to come back.
        Escolhe(m, "dbFormaLancamento", 0);
        EXPECT_FALSE(oculto("pnlFavorecidoBB"));
        EXPECT_TRUE(m.findChild<QWidget*>(QStringLiteral("edtConta_TabCreditoCCBB"))->isEnabled());
        // The administrative credit disables the account but leaves the bank open, so the two
        // edits are not switched as one group.
        Escolhe(m, "dbFormaLancamento", 1);  // administrative credit: no account of the payee
        EXPECT_FALSE(m.findChild<QWidget*>(QStringLiteral("edtConta_TabCreditoCCBB"))->isEnabled());
        EXPECT_TRUE(m.findChild<QWidget*>(QStringLiteral("edtBanco_TabCreditoCCBB"))->isEnabled());
        // Itaú: the tax page after the account credit keeps the credit tab.
        Banco(m, "341");
        Escolhe(m, "dbFormaLancamentoItau", 0);
        Escolhe(m, "dbFormaLancamentoItau", 8);
        EXPECT_EQ(PaginasVisiveis(m, "pgcTabItau"),
                  (QStringList{QStringLiteral("TabCreditoCCItau"), QStringLiteral("TabTributoItau")}));
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{});
}

TEST_F(JanelaModalidadeTest, FgtsDaContaMostraATabelaDeTributo)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "1");
        Escolhe(m, "dbFormaLancamento", 8);  // bills with bar code, "11"
        // Choosing the form already sets the purpose to 98 and shows only the page for bills; the
        // tax page appears with the check box.
        EXPECT_EQ(linha.FieldByName("FINALIDADE_DOC")->AsString(), QStringLiteral("98"));
        EXPECT_EQ(PaginasVisiveis(m, "pgcTabBrasil"), QStringList{QStringLiteral("TabDupBancariaBB")});
        // click toggles the box and emits its signals, as a user's click does. It has to store the
        // mark, set the taxpayer type to 2 and add the tax page beside the one for bills.
        m.findChild<QCheckBox*>(QStringLiteral("ckPagFGTSBB"))->click();
        EXPECT_EQ(linha.FieldByName("PAGAMENTO_FGTS")->AsString(), QStringLiteral("1"));
        EXPECT_EQ(linha.FieldByName("TIPO_CONTRIBUINTE")->AsString(), QStringLiteral("2"));
        EXPECT_EQ(PaginasVisiveis(m, "pgcTabBrasil"),
                  (QStringList{QStringLiteral("TabDupBancariaBB"), QStringLiteral("TabTributoBB")}));
        return Desiste();
    });
}

TEST_F(JanelaModalidadeTest, BlocosDaLinhaDaContaEmOrdem)
{
    // Each block has 11 digits of the code and a check digit at its end: 86630000001 and 9,
    // 23451234567 and 4, 82027011512 and 5, 34567890123 and 1. Joined without the check digits
    // they give the 44 digits of the bar code expected below.
    const QStringList blocos{QStringLiteral("866300000019"), QStringLiteral("234512345674"),
                             QStringLiteral("820270115125"), QStringLiteral("345678901231")};
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&blocos](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "237");
        Escolhe(m, "DBCBFormaLancamentoBradesco", 15);  // bills with bar code, "11"
        Escolhe(m, "rgTipoLayoutBradescoCtaTriComCodigoBarra", 1);
        const char* nomes[] = {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
                               "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"};
        // With the typed line chosen the blocks take input and the bar code entry is closed, so
        // the two ways of entry cannot contradict each other.
        EXPECT_FALSE(m.findChild<DBEdit*>(QLatin1String(nomes[0]))->ReadOnly());
        EXPECT_TRUE(m.EditCodigoBarraConta(237)->isReadOnly());
        m.findChild<DBEdit*>(QLatin1String(nomes[1]))->setText(blocos[1]);
        // The index counts from 0, so 1 is the second block. It is filled while the first is
        // empty, and the message therefore asks for "Bloco 1".
        EXPECT_FALSE(m.SaidaBlocoLinhaDigitavel(237, 1));
        for (int i = 0; i < 4; ++i)
            m.findChild<DBEdit*>(QLatin1String(nomes[i]))->setText(blocos[i]);
        // Leaving the last block, index 3, with all four filled puts together the line, the bar
        // code and the amount: the digits 00000012345 after 8663 give 123.45.
        EXPECT_TRUE(m.SaidaBlocoLinhaDigitavel(237, 3));
        EXPECT_EQ(linha.FieldByName("CODIGO_BARRA_BOLETO")->AsString(),
                  QStringLiteral("86630000001234512345678202701151234567890123"));
        EXPECT_EQ(linha.FieldByName("VALOR")->AsString(), QStringLiteral("123.45"));
        EXPECT_EQ(linha.FieldByName("LINHA_DIGITAVEL_BOLETO")->AsString(), blocos.join(QString()));
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção! O Bloco 1 deve ser preenchido antes de "
                                                            "preencher os demais blocos. Por favor verifique.")});
}

TEST_F(JanelaModalidadeTest, CodigoInssDaPaginaDeTributo)
{
    Executa(BancoPagador(756));
    Executa(QStringLiteral(
        "INSERT INTO korva_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao) "
        "  VALUES (8601, 2100, 'Empresas em Geral CNPJ')"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "756");
        linha.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("16"));
        linha.FieldByName("CODIGO_PARAMETRO_PAG_INSS")->SetAsString(QStringLiteral("2100"));
        // The typed code 2100 leads to the id 8601 and the description. The row keeps both,
        // because the id is what refers to the table.
        m.SaidaCodigoInss();
        EXPECT_EQ(linha.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")->AsString(), QStringLiteral("8601"));
        EXPECT_EQ(m.findChild<DBEdit*>(QStringLiteral("DBText25"))->text(), QStringLiteral("Empresas em Geral CNPJ"));
        linha.FieldByName("CODIGO_PARAMETRO_PAG_INSS")->SetAsString(QStringLiteral("9999"));
        m.SaidaCodigoInss();
        // For a code not in the table, id and description are both emptied and a message comes up,
        // so no id of the earlier code is left beside the new one.
        EXPECT_TRUE(linha.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")->IsNull());
        EXPECT_TRUE(linha.FieldByName("DESCRICAO_PARAMETRO_PAG_INSS")->IsNull());
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção! \rCódigo de Pagamento não localizado!")});
}

TEST_F(JanelaModalidadeTest, TipoDeCodigoDeBarraSemBancoDoFavorecidoNaoAbreAPesquisa)
{
    Executa(QStringLiteral(
        "TRUNCATE korva_fin.tipo_codbar CASCADE;"
        "INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) "
        "  VALUES (1, 237, 'Bradesco boleto', 1), (2, 341, 'Itaú boleto', 1)"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&dialogos](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "237");
        // Leaving the paying bank's edit would propose a payee bank again.
        m.findChild<QWidget*>(QStringLiteral("dbtCodBancoFornBradesco"))->setFocus();
        linha.FieldByName("CODIGO_BANCO_FORNECEDOR")->Clear();
        // The click is a slot: its silent abort ends it before the lookup opens.
        const std::size_t mostrados = dialogos->Shown().size();
        EXPECT_NO_THROW(m.findChild<QToolButton*>(QStringLiteral("psqTipoCodBarbradesco"))->click());
        EXPECT_EQ(dialogos->Shown().size(), mostrados);
        EXPECT_EQ(dialogos->Failures(), QStringList{});
        EXPECT_TRUE(m.findChild<QWidget*>(QStringLiteral("dbtCodBancoFornBradesco"))->hasFocus());
        EXPECT_TRUE(linha.FieldByName("ID_TIPO_CODBAR")->IsNull());
        // The exit called directly goes another way than the click: it shows the message asking
        // for the bank and then aborts. This is the single text expected at the end.
        EXPECT_THROW(m.SaidaTipoCodigoBarra("lblTipoCodBarBradesco", false), platform::EAbort);
        // The type's name only when it belongs to the payee bank.
        linha.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetAsString(QStringLiteral("237"));
        linha.FieldByName("ID_TIPO_CODBAR")->SetAsInteger(2);
        // Type 2 exists but belongs to bank 341, while the payee bank is 237, so the label stays
        // empty instead of naming a type that does not fit.
        m.SaidaTipoCodigoBarra("lblTipoCodBarBradesco", false);
        auto* nome = m.findChild<QLabel*>(QStringLiteral("lblTipoCodBarBradesco"));
        EXPECT_EQ(nome->text(), QString());
        linha.FieldByName("ID_TIPO_CODBAR")->SetAsInteger(1);
        m.SaidaTipoCodigoBarra("lblTipoCodBarBradesco", false);
        EXPECT_EQ(nome->text(), QStringLiteral("Bradesco boleto"));
        // The lookup offers only the payee bank's types and runs the exit.
        linha.FieldByName("ID_TIPO_CODBAR")->Clear();
        nome->clear();
        dialogos->AnswerModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) {
            EXPECT_EQ(f.Query.RecordCount(), 1);
            return mrOk;
        });
        m.findChild<QToolButton*>(QStringLiteral("psqTipoCodBarbradesco"))->click();
        EXPECT_EQ(linha.FieldByName("ID_TIPO_CODBAR")->AsInteger(), 1);
        EXPECT_EQ(nome->text(), QStringLiteral("Bradesco boleto"));
        // Another payee bank takes its default type, named at once.
        linha.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetAsString(QStringLiteral("341"));
        // The exit of the payee bank sees another bank in the row, gives up type 1 and takes type
        // 2, the one marked as default for 341.
        m.findChild<DBEdit*>(QStringLiteral("dbtCodBancoFornBradesco"))->OnExit();
        EXPECT_EQ(linha.FieldByName("ID_TIPO_CODBAR")->AsInteger(), 2);
        EXPECT_EQ(nome->text(), QStringLiteral("Itaú boleto"));
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!")});
}

// The account type "2" written into the row has to come out as "02" on leaving the group, the
// two-character form. The exit returns true, so the focus may move on.
TEST_F(JanelaModalidadeTest, PoupancaDoDocFicaPoupanca)
{
    Executa(QStringLiteral("UPDATE korva_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "237");
        linha.FieldByName("TIPO_CONTA")->SetAsString(QStringLiteral("2"));
        EXPECT_TRUE(m.VarezuRadioGroup3Exit());
        EXPECT_EQ(linha.FieldByName("TIPO_CONTA")->AsString(), QStringLiteral("02"));
        return Desiste();
    });
}

// Picks the row of the lookup dialog whose `coluna` holds `valor`; a word
// search is answered with every row.
void EscolheNaPesquisa(ScriptedDialogs& dialogos, const char* coluna, const QVariant& valor,
                       std::function<void(platform::db::Query&)> confere = {})
{
    // The callback runs later, when the lookup opens, so it takes its arguments by value: the
    // function has long returned by then.
    dialogos->AnswerModal<TF_PesquisaGlobal>([coluna, valor, confere](TF_PesquisaGlobal& p) {
        // Some lookups start with a word search. The parameter can be set only with the query
        // closed, and "%" makes it match every row, so the wanted one is surely in the list.
        if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
            p.Query.Close();
            palavra->SetAsString(QStringLiteral("%"));
        }
        if (!p.Query.Active())
            p.Query.Open();
        if (confere)
            confere(p.Query);
        // Locating the row makes it the current one, and the mrOk that follows chooses the current
        // row.
        EXPECT_TRUE(p.Query.Locate(QString::fromUtf8(coluna), valor)) << coluna;
        return mrOk;
    });
}

TEST_F(JanelaModalidadeTest, CodigoInssDoHsbcNomeiaSemAvisar)
{
    Executa(BancoPagador(399));
    Executa(QStringLiteral(
        "INSERT INTO korva_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao) "
        "  VALUES (8601, 2100, 'Empresas em Geral CNPJ') ON CONFLICT DO NOTHING"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&dialogos](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        // Id and description in one string, so that a value left over in either of them shows:
        // "8601|" means the id stayed and the name was emptied.
        const auto estado = [&linha] {
            return linha.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")->AsString() + u'|'
                   + linha.FieldByName("DESCRICAO_PARAMETRO_PAG_INSS")->AsString();
        };
        Banco(m, "399");
        linha.FieldByName("CODIGO_PARAMETRO_PAG_INSS")->SetAsString(QStringLiteral("2100"));
        m.DBEdit11Exit();
        EXPECT_EQ(estado(), QStringLiteral("8601|Empresas em Geral CNPJ"));
        // A code no row has: no name, the id stays, no message.
        linha.FieldByName("CODIGO_PARAMETRO_PAG_INSS")->SetAsString(QStringLiteral("9999"));
        m.DBEdit11Exit();
        // Here the exit behaves differently from the tax page's SaidaCodigoInss, which also clears
        // the id and shows a message.
        EXPECT_EQ(estado(), QStringLiteral("8601|"));
        // A code of 0 looks nothing up.
        linha.FieldByName("DESCRICAO_PARAMETRO_PAG_INSS")->SetAsString(QStringLiteral("antes"));
        linha.FieldByName("CODIGO_PARAMETRO_PAG_INSS")->SetAsString(QStringLiteral("0"));
        m.DBEdit11Exit();
        EXPECT_EQ(estado(), QStringLiteral("8601|antes"));
        // The lookup stores the chosen code and names it.
        EscolheNaPesquisa(dialogos, "Código", 2100);
        // After the code 0 left everything alone, the lookup has to replace both the code and the
        // old description "antes" in one step.
        m.findChild<QToolButton*>(QStringLiteral("SpeedButton9"))->click();
        EXPECT_EQ(linha.FieldByName("CODIGO_PARAMETRO_PAG_INSS")->AsString(), QStringLiteral("2100"));
        EXPECT_EQ(estado(), QStringLiteral("8601|Empresas em Geral CNPJ"));
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{});
}

TEST_F(JanelaModalidadeTest, ListaGpsDoUnibancoDaCodigoETipoDeDocumento)
{
    // Two buttons open the same list and each stores another column of the chosen row: the first
    // takes the code, 2100, and the second the document type, 3.
    Executa(BancoPagador(409));
    Executa(QStringLiteral(
        "INSERT INTO korva_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao) "
        "  VALUES (8601, 2100, 'Empresas em Geral CNPJ') ON CONFLICT DO NOTHING"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&dialogos](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "409");
        // Ordered by document type; a code the table lacks is offered without a description.
        EscolheNaPesquisa(dialogos, "Código", 2100, [](platform::db::Query& q) {
            // The first row has document type 1, which shows the order. Code 6009 is not in the
            // parameter table filled above and still appears, with an empty description, so the
            // list does not depend on that table for its rows.
            q.First();
            EXPECT_EQ(q.FieldByName(QStringLiteral("Tipo documento"))->AsString(), QStringLiteral("1"));
            ASSERT_TRUE(q.Locate(QStringLiteral("Código"), 6009));
            EXPECT_EQ(q.FieldByName(QStringLiteral("Tipo documento"))->AsString(), QStringLiteral("2"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("Descrição"))->AsString(), QString());
        });
        m.psqCodPagGPSUnbClick();
        EXPECT_EQ(linha.FieldByName("CODIGO_RECEITA_TRIBUTO")->AsString(), QStringLiteral("2100"));
        EscolheNaPesquisa(dialogos, "Código", 2100, [](platform::db::Query& q) {
            ASSERT_TRUE(q.Locate(QStringLiteral("Código"), 2100));
            EXPECT_EQ(q.FieldByName(QStringLiteral("Descrição"))->AsString(), QStringLiteral("Empresas em Geral CNPJ"));
        });
        m.psqTipoDocUnbClick();
        EXPECT_EQ(linha.FieldByName("TIPO_DOCUMENTO")->AsString(), QStringLiteral("3"));
        return Desiste();
    });
}

TEST_F(JanelaModalidadeTest, FilialDoCitibankNomeadaPeloCodigo)
{
    Executa(BancoPagador(745));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&dialogos](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        auto* nome = m.findChild<QLabel*>(QStringLiteral("lblFilialCitiBank"));
        Banco(m, "745");
        // The branch's page names the stored branch when it is configured.
        linha.FieldByName("CODIGO_FILIAL")->SetAsString(QStringLiteral("003"));
        linha.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("073"));
        m.ConfiguraModalidade();
        EXPECT_FALSE(m.findChild<QWidget*>(QStringLiteral("pnlFilialCCCtb"))->isHidden());
        EXPECT_EQ(nome->text(), QStringLiteral("RIO DE JANEIRO"));
        // The first two codes have a name. "002" is not a branch of the list, and "3" is not taken
        // for "003": the code must match as written. In each such case the name of the branch
        // before it has to disappear.
        const struct {
            const char* codigo;
            const char* filial;
        } casos[] = {{"021", "CAMPO GRANDE"}, {"016", "RIBEIRÃO PRETO"}, {"002", ""}, {"3", ""}, {"", ""}};
        for (const auto& c : casos) {
            linha.FieldByName("CODIGO_FILIAL")->SetAsString(QString::fromUtf8(c.codigo));
            m.dbeFilialCitiBankExit();
            EXPECT_EQ(nome->text(), QString::fromUtf8(c.filial)) << c.codigo;
        }
        // The lookup stores the code and leaves the name to the exit.
        EscolheNaPesquisa(dialogos, "Código", QStringLiteral("011"));
        m.psqFilialCitiBankClick();
        EXPECT_EQ(linha.FieldByName("CODIGO_FILIAL")->AsString(), QStringLiteral("011"));
        // The label is still empty from the last case of the loop: the lookup stored 011 but did
        // not name it.
        EXPECT_EQ(nome->text(), QString());
        return Desiste();
    });
}

TEST_F(JanelaModalidadeTest, PaginasDocEDdaDoBradescoAntigo)
{
    Executa(BancoPagador(237, "PAGFOR"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&dialogos](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "237");
        // DDA: the other-bank panel only for a payee bank other than 237.
        const struct {
            const char* banco;
            const char* nome;
            bool painel;
        } bancos[] = {{"1", "Banco do Brasil", true}, {"237", "Banco Bradesco", false}, {"", "", false}};
        for (const auto& c : bancos) {
            linha.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetAsString(QLatin1String(c.banco));
            m.DBEdit115Exit();
            EXPECT_EQ(linha.FieldByName("BANCO_CREDITO")->AsString(), QString::fromUtf8(c.nome)) << c.banco;
            EXPECT_EQ(!m.findChild<QWidget*>(QStringLiteral("Panel14"))->isHidden(), c.painel) << c.banco;
        }
        // DOC: the bank lookup names the chosen bank.
        EscolheNaPesquisa(dialogos, "Código", 1);
        // Clicked after the loop ended on an empty bank, so both the code and the name found
        // afterwards come from the lookup.
        m.findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->click();
        EXPECT_EQ(linha.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsString(), QStringLiteral("1"));
        EXPECT_EQ(linha.FieldByName("BANCO_CREDITO")->AsString(), QStringLiteral("Banco do Brasil"));
        // Leaving the balance time keeps a DOC/TED kind of C or D, else C.
        for (const auto& [antes, depois] : {std::pair{"D", "D"}, {"C", "C"}, {"X", "C"}, {"", "C"}}) {
            // The column is written before each exit: D and C stay as they are, while X and an
            // empty value both become C.
            linha.FieldByName("CAMPO_LIVRE")->SetAsString(QLatin1String(antes));
            m.VarezuDBDateTimeEdit4Exit();
            EXPECT_EQ(linha.FieldByName("CAMPO_LIVRE")->AsString(), QLatin1String(depois)) << antes;
        }
        return Desiste();
    });
}

TEST_F(JanelaModalidadeTest, PesquisaDoBancoDaContaNomeiaOBanco)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&dialogos](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        // The same check for three buttons. Bank 1 clears the 700 through psqBancoBB1 but not
        // through SpeedButton8, so that rule belongs to the one page and not to lookups in
        // general.
        const struct {
            const char* botao;
            int banco;
            const char* nome;
            const char* compensacao;  // what is left of "700"
        } casos[] = {
            {"psqBancoBB1", 1, "Banco do Brasil", ""},  // the payer's own bank needs no clearing house
            {"psqBancoBB1", 237, "Banco Bradesco", "700"},
            {"SpeedButton29", 237, "Banco Bradesco", "700"},
            {"SpeedButton8", 1, "Banco do Brasil", "700"},
        };
        for (const auto& c : casos) {
            // Name and clearing house are set anew for every case, otherwise the name or the
            // emptied 700 of the previous one would pass for a result.
            linha.FieldByName("BANCO_CREDITO")->Clear();
            linha.FieldByName("CODIGO_COMPENSACAO")->SetAsString(QStringLiteral("700"));
            EscolheNaPesquisa(dialogos, "Código", c.banco);
            m.findChild<QToolButton*>(QLatin1String(c.botao))->click();
            EXPECT_EQ(linha.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger(), c.banco) << c.botao;
            EXPECT_EQ(linha.FieldByName("BANCO_CREDITO")->AsString(), QLatin1String(c.nome)) << c.botao;
            EXPECT_EQ(linha.FieldByName("CODIGO_COMPENSACAO")->AsString(), QLatin1String(c.compensacao)) << c.botao;
        }
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{});
}

TEST_F(JanelaModalidadeTest, PaginaPixDoItau)
{
    Executa(BancoPagador(341));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        auto* memo = m.findChild<DBMemo*>(QStringLiteral("memoChave"));
        auto* tipo = m.findChild<QWidget*>(QStringLiteral("cxTipoChave"));
        auto* qrCode = m.findChild<QWidget*>(QStringLiteral("memoQRCode"));
        // Leaves with a recorded failure if a control of the page does not exist, because the
        // steps below use all three pointers.
        if (!memo || !tipo || !qrCode) {
            ADD_FAILURE() << "Itaú PIX page";
            return Desiste();
        }
        Banco(m, "341");
        Escolhe(m, "dbFormaLancamentoItau", 21);  // PIX transfer, "45": the supplier's key
        EXPECT_EQ(m.findChild<QTabWidget*>(QStringLiteral("pgcTabItau"))->currentWidget()->objectName(),
                  QStringLiteral("tbPIX"));
        EXPECT_TRUE(tipo->isEnabled());
        EXPECT_FALSE(qrCode->isEnabled());
        // The key of the supplier is in the memo without having been typed; the QR code memo is
        // closed, as this form pays by key.
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("PAGAR@FAZENDA.COM.BR"));
        // Another key type empties the key; CPF/CNPJ takes digits only and needs 11 or 14.
        Escolhe(m, "cxTipoChave", 2);
        // The third item stores type 03. The key of the former type must go from the row and from
        // the memo, as an e-mail address makes no sense as a CPF or CNPJ.
        EXPECT_EQ(linha.FieldByName("TIPO_CHAVE")->AsString(), QStringLiteral("03"));
        EXPECT_TRUE(linha.FieldByName("CHAVE_PIX")->IsNull());
        EXPECT_EQ(memo->toPlainText(), QString());
        QTest::keyClicks(memo, QStringLiteral("123.456"));
        // The dots are dropped as they are typed. Six digits are left, and leaving the memo
        // refuses them, with the same message the save gives.
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("123456"));
        EXPECT_THROW(memo->OnExit(), platform::EAbort);
        // The QR code form takes the code, not a key.
        Escolhe(m, "dbFormaLancamentoItau", 22);
        EXPECT_FALSE(tipo->isEnabled());
        EXPECT_TRUE(qrCode->isEnabled());
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.")});
}

// Itaú's PIX by key stores nothing without its key; with it the row is
// stored.
TEST_F(JanelaModalidadeTest, PixDoItauSemChaveNaoGrava)
{
    Executa(BancoPagador(341));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [this](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "341");
        Escolhe(m, "dbFormaLancamentoItau", 21);
        // The supplier's key was filled in when the form was chosen, so the type and key have to
        // be emptied to get a row without them.
        linha.FieldByName("TIPO_CHAVE")->Clear();
        linha.FieldByName("CHAVE_PIX")->Clear();
        EXPECT_THROW(m.B_GravaClick(), platform::EAbort);
        // Counted inside the window, right after the refusal: at the end it would no longer be
        // visible, since the second save does store a row.
        EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar_modalidade")), QStringLiteral("0"));
        linha.FieldByName("TIPO_CHAVE")->SetAsString(QStringLiteral("02"));
        linha.FieldByName("CHAVE_PIX")->SetAsString(QStringLiteral("PAGAR@FAZENDA.COM.BR"));
        // The refused row stayed open, so it can be completed and saved in the same window.
        m.B_GravaClick();
        return mrOk;
    });
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a "
                                         "modalidade 45.\r\nFavor Verificar!")});
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('|', codigo_banco_modalidade, modalidade_pagamento, tipo_chave, "
                                   "chave_pix, finalidade_doc) FROM korva_fin.titulo_pagar_modalidade")),
              QStringLiteral("341|45|02|PAGAR@FAZENDA.COM.BR|20"));
}

TEST_F(JanelaModalidadeTest, FavorecidoComNomeEPessoaJuridica)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        // The payee name edits of five pages share one behaviour: leaving the edit with a name in
        // the row turns the person type J into F, and leaving it without a name changes nothing.
        for (const char* nome : {"DBEdit32", "DBEdit4", "edtSofisaFavorecido", "edtBanrisulFavorecido", "edtSafraFavorecido"}) {
            auto* edit = m.findChild<DBEdit*>(QLatin1String(nome));
            if (!edit) {
                ADD_FAILURE() << nome;
                continue;
            }
            // Set back to J for each edit, since the round before ended with F and would hide an
            // exit that does nothing.
            linha.FieldByName("TIPO_PESSOA_FAVORECIDO")->SetAsString(QStringLiteral("J"));
            linha.FieldByName("RAZAO_SOCIAL_FAVORECIDO")->Clear();
            edit->OnExit();
            EXPECT_EQ(linha.FieldByName("TIPO_PESSOA_FAVORECIDO")->AsString(), QStringLiteral("J")) << nome;
            linha.FieldByName("RAZAO_SOCIAL_FAVORECIDO")->SetAsString(QStringLiteral("Frigorífico Modelo"));
            edit->OnExit();
            EXPECT_EQ(linha.FieldByName("TIPO_PESSOA_FAVORECIDO")->AsString(), QStringLiteral("F")) << nome;
        }
        // HSBC's CNPJ/CPF: a DOC without a purpose gets 20.
        auto* cnpj = m.findChild<DBEdit*>(QStringLiteral("DBEdit5"));
        EXPECT_TRUE(cnpj);
        for (const auto& [antes, depois] : {std::pair{"", "20"}, {"10", "10"}}) {
            // The exit fills in 20 only when there is no purpose; a 10 already chosen must remain.
            linha.FieldByName("FINALIDADE_DOC")->SetAsString(QLatin1String(antes));
            if (cnpj)
                cnpj->OnExit();
            EXPECT_EQ(linha.FieldByName("FINALIDADE_DOC")->AsString(), QLatin1String(depois)) << antes;
        }
        return Desiste();
    });
}

TEST_F(JanelaModalidadeTest, TipoDeServicoDoItauPeloCodigo)
{
    Executa(BancoPagador(341));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        // One sign for each item of the group, "+" if it can be chosen and "-" if not. A group
        // that does not exist gives an empty string, so a wrong name fails the comparison instead
        // of crashing.
        const auto habilitados = [&m](const char* grupo) {
            QString marcas;
            auto* combo = m.findChild<QComboBox*>(QLatin1String(grupo));
            auto* modelo = combo ? qobject_cast<QStandardItemModel*>(combo->model()) : nullptr;
            for (int i = 0; modelo && i < modelo->rowCount(); ++i)
                marcas += modelo->item(i)->isEnabled() ? u'+' : u'-';
            return marcas;
        };
        Banco(m, "341");
        linha.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("19"));
        m.ConfiguraModalidade();
        // Code 19 leaves a single service type of the boleto group open, the third, and it stores
        // 22. The third item of the account group stores 20 under code 01: the value belongs to
        // the group, not to the position.
        EXPECT_EQ(habilitados("rgTipoServicoDupItau"), QStringLiteral("--+"));
        // The last two items are left as they are.
        EXPECT_EQ(habilitados("rgTipoServicoItau"), QStringLiteral("---+-----++"));
        Escolhe(m, "rgTipoServicoDupItau", 2);
        EXPECT_EQ(linha.FieldByName("FINALIDADE_DOC")->AsString(), QStringLiteral("22"));
        linha.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("01"));
        m.ConfiguraModalidade();
        // Going from 19 to 01 must open the items again that 19 had closed, all but the fourth.
        EXPECT_EQ(habilitados("rgTipoServicoItau"), QStringLiteral("+++-+++++++"));
        Escolhe(m, "rgTipoServicoItau", 2);
        EXPECT_EQ(linha.FieldByName("FINALIDADE_DOC")->AsString(), QStringLiteral("20"));
        return Desiste();
    });
}

TEST_F(JanelaModalidadeTest, BotoesDeLimparALinhaDigitavel)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        const struct {
            const char* botao;
            const char* blocos;  // block edits, %1 = 1..4
        } casos[] = {
            {"SpeedButton13", "edtLinDig%1BradescoCtaTriComCodigoBarra"},
            {"SpeedButton28", "edtLinDig%1SantanderCtaTriComCodigoBarra"},
            {"SpeedButton32", "EdtLinDig%1SicoobCtaTriComCodigoBarra"},
        };
        for (const auto& c : casos) {
            linha.FieldByName("LINHA_DIGITAVEL_BOLETO")->SetAsString(QStringLiteral("836000000015"));
            linha.FieldByName("CODIGO_BARRA_BOLETO")->SetAsString(kCodigoBarra);
            QList<QLineEdit*> blocos;
            // Each block is filled twice, in the row and in its edit, because the button has to
            // empty both. A block that does not exist ends the test with its number recorded.
            for (int i = 1; i <= 4; ++i) {
                blocos << m.findChild<QLineEdit*>(QString::fromLatin1(c.blocos).arg(i));
                if (!blocos.last()) {
                    ADD_FAILURE() << c.botao << i;
                    return Desiste();
                }
                linha.FieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i))->SetAsString(QStringLiteral("83600000001"));
                blocos.last()->setText(QStringLiteral("83600000001"));
            }
            auto* limpa = m.findChild<QToolButton*>(QLatin1String(c.botao));
            if (!limpa) {
                ADD_FAILURE() << c.botao;
                return Desiste();
            }
            // One click must clear the whole line and its four blocks. The three buttons are
            // tested one after the other in the same window, on the same row, so each round fills
            // everything again first.
            limpa->click();
            for (QLineEdit* bloco : blocos)
                EXPECT_EQ(bloco->text(), QString()) << c.botao;
            EXPECT_TRUE(linha.FieldByName("LINHA_DIGITAVEL_BOLETO")->IsNull()) << c.botao;
            EXPECT_TRUE(linha.FieldByName("LINHA_DIGITAVEL_BLOCO4")->IsNull()) << c.botao;
            // The bar code is the other button's.
            EXPECT_EQ(linha.FieldByName("CODIGO_BARRA_BOLETO")->AsString(), kCodigoBarra) << c.botao;
        }
        return Desiste();
    });
}

TEST_F(JanelaModalidadeTest, ObservacaoDoSantanderGravadaComALinha)
{
    Executa(BancoPagador(33));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        Banco(m, "33");
        Escolhe(m, "dbFormaLancamentoSantander", 1);  // DOC/TED, "03"
        EXPECT_FALSE(m.findChild<QWidget*>(QStringLiteral("pnlObservacao"))->isHidden());
        auto* observacao = m.findChild<DBEdit*>(QStringLiteral("dbeObservacaoSantander"));
        // The edit takes at most 40 characters. If the edit does not exist the comparison is made
        // with 0, so the test fails without a null access.
        EXPECT_EQ(observacao ? observacao->maxLength() : 0, 40);
        F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade.FieldByName("OBSERVACAO_PAGFOR")
            ->SetAsString(QStringLiteral("PAGAR NA SEXTA"));
        m.B_GravaClick();
        return mrOk;
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{});
    EXPECT_EQ(Valor(QStringLiteral("SELECT observacao_pagfor FROM korva_fin.titulo_pagar_modalidade")),
              QStringLiteral("PAGAR NA SEXTA"));
}

}  // namespace

// Banks 41, 422, 637 and 756 cut a boleto by the payee bank's layout: the
// payee bank comes first.
TEST_F(JanelaModalidadeTest, BoletoDosBancosDeListaPedeOBancoDoFavorecidoAntes)
{
    // All four banks are made payers before the window opens; bank 1, used at the end, already is
    // one from the fixture.
    for (int banco : {41, 422, 637, 756})
        Executa(BancoPagador(banco));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        for (int banco : {41, 422, 637, 756}) {
            Banco(m, QByteArray::number(banco).constData());
            linha.FieldByName("CODIGO_BANCO_FORNECEDOR")->Clear();
            QLineEdit* edit = m.EditCodigoBarra(banco);
            if (!edit) {
                ADD_FAILURE() << "no boleto entry for " << banco;
                continue;
            }
            edit->setText(kCodigoBarra);
            // A code is typed but no payee bank is known, so there is no layout to cut it by: the
            // exit shows the message and returns false. It does not fill in a bank by itself,
            // which the next check confirms.
            EXPECT_FALSE(m.SaidaCodigoBarraBoleto(edit)) << banco;
            EXPECT_EQ(qobject_cast<QLineEdit*>(m.BancoFornecedorDoBoleto(banco))->text(), QString()) << banco;
            // Blanks count as nothing typed. Without this the user could not leave the empty entry
            // to go and fill in the bank.
            edit->setText(QStringLiteral("   "));
            EXPECT_TRUE(m.SaidaCodigoBarraBoleto(edit)) << banco << ": nothing typed yet";
            linha.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetAsString(QStringLiteral("237"));
            edit->setText(kCodigoBarra);
            EXPECT_TRUE(m.SaidaCodigoBarraBoleto(edit)) << banco;
            // Emptied so that no code remains behind on this tab when the next bank is chosen or
            // the window closes.
            edit->clear();
        }
        // Other tabs do not ask.
        Banco(m, "1");
        linha.FieldByName("CODIGO_BANCO_FORNECEDOR")->Clear();
        m.EditCodigoBarra(1)->setText(kCodigoBarra);
        EXPECT_TRUE(m.SaidaCodigoBarraBoleto(m.EditCodigoBarra(1)));
        m.EditCodigoBarra(1)->clear();
        return Desiste();
    });
    // Once for each of the four banks. Bank 1, with a code typed and no payee bank either, adds
    // none.
    EXPECT_EQ(dialogos->Texts().count(QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!")), 4);
}

TEST_F(JanelaModalidadeTest, VencimentoLidoNoCodigoDaContaTravaAData)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        Banco(m, "237");
        QLineEdit* conta = m.EditCodigoBarraConta(237);
        auto* vencimento = m.findChild<DBEdit*>(QStringLiteral("edtDataVencimentoCtaTriComCodigoBarra"));
        // The code carries the date 20270115. It is taken into the row, and the edit is locked so
        // that the typed date cannot differ from the one in the code.
        conta->setText(QStringLiteral("85850000001234512342027011512345678901234567"));
        EXPECT_TRUE(m.SaidaCodigoBarraConta(conta));
        EXPECT_TRUE(vencimento->ReadOnly());
        // Month 13: no date in the code, so it is typed.
        conta->setText(QStringLiteral("85810000001234512342026130112345678901234567"));
        EXPECT_TRUE(m.SaidaCodigoBarraConta(conta));
        EXPECT_FALSE(vencimento->ReadOnly());
        return Desiste();
    });
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
}

TEST_F(JanelaModalidadeTest, EntradasDoBoletoAte47EGruposDaContaVoltamAoCodigo)
{
    const char* grupos[] = {"rgTipoLayoutBradescoCtaTriComCodigoBarra", "rgTipoLayoutSantanderCtaTriComCodigoBarra",
                            "RdGTipoLayoutTributosSicoob"};
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&grupos](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        // The entry takes bar codes of 44 digits and typed lines of 47, so the limit is the longer
        // one. Banks for which the window has no such entry are skipped.
        for (int banco : {1, 33, 41, 237, 341, 356, 399, 409, 422, 637, 745, 756})
            if (QLineEdit* edit = m.EditCodigoBarra(banco))
                EXPECT_EQ(edit->maxLength(), 47) << banco;
        // Put on the second item and then left without saving. The next opening must start from
        // the first item again, which would fail if the choice survived in the window.
        for (const char* grupo : grupos)
            m.findChild<QComboBox*>(QLatin1String(grupo))->setCurrentIndex(1);
        return Desiste();
    });
    NovaModalidade(dialogos, [&grupos](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        for (const char* grupo : grupos)
            EXPECT_EQ(m.findChild<QComboBox*>(QLatin1String(grupo))->currentIndex(), 0) << grupo;
        return Desiste();
    });
}

TEST_F(JanelaModalidadeTest, FavorecidoCadastradoNaoPesquisaBancoNemTrocaPessoa)
{
    // The lookup buttons of the payee bank on the pages of several banks. For a registered payee
    // all of them are off, since a lookup would change the bank that came with the payee.
    const QStringList botoes{"SpeedButton2",  "SpeedButton8",       "psqBancoBB1",      "psqBancoReal1",
                             "psqBancoUnb1",  "psqBancoCtb1",       "psqBancoItau1",    "psqBancoSantander1",
                             "psqBancoBradesco", "SpeedButton29"};
    Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET codigo_favorecido = 104"));
    lista_->Q_TituloPagar.Close();
    lista_->Q_TituloPagar.Open();
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&botoes](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        for (const QString& nome : botoes)
            EXPECT_FALSE(m.findChild<QWidget*>(nome)->isEnabled()) << nome.toStdString();
        for (const char* pessoa : {"dbeTipoPessoaBB", "dbeTipoPessoaItau", "dbeTipoPessoaSantander"})
            EXPECT_TRUE(m.findChild<DBEdit*>(QLatin1String(pessoa))->ReadOnly()) << pessoa;
        return Desiste();
    });
    // The next title, without a registered payee, gets them back.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET codigo_favorecido = NULL"));
    lista_->Q_TituloPagar.Close();
    lista_->Q_TituloPagar.Open();
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        // The controls must be switched back on explicitly: the second title differs from the
        // first only in having no registered payee.
        EXPECT_TRUE(m.findChild<QWidget*>(QStringLiteral("psqBancoItau1"))->isEnabled());
        EXPECT_TRUE(m.findChild<QWidget*>(QStringLiteral("psqBancoBB1"))->isEnabled());
        EXPECT_FALSE(m.findChild<DBEdit*>(QStringLiteral("dbeTipoPessoaItau"))->ReadOnly());
        return Desiste();
    });
}

TEST_F(JanelaModalidadeTest, LinhaDigitavelComDigitoGeralTrocadoNaoECortada)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "237");
        // The line is verified for boleto codes such as 31, and the group has to say that the
        // entry is a typed line and not a bar code.
        linha.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("31"));
        Escolhe(m, "rgTipoLayoutBradesco", 1);
        QLineEdit* edit = m.EditCodigoBarra(237);
        // The published line with its general digit 1 typed as 2.
        edit->setText(QStringLiteral("34191090082233502123845678900007271950000060000"));
        // Only digit 33 differs between the two lines. The check digits of the three fields still
        // agree, so the general digit alone must cause the refusal.
        EXPECT_FALSE(m.SaidaCodigoBarraBoleto(edit));
        edit->setText(QStringLiteral("34191090082233502123845678900007171950000060000"));
        EXPECT_TRUE(m.SaidaCodigoBarraBoleto(edit));
        // The entry is emptied before the window is left, so no accepted line is waiting in it
        // when the row is cancelled.
        edit->clear();
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!")});
}

TEST_F(JanelaModalidadeTest, MesmoBancoDoFavorecidoNomeiaOTipoGuardado)
{
    Executa(QStringLiteral(
        "TRUNCATE korva_fin.tipo_codbar CASCADE;"
        "INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) "
        "  VALUES (1, 237, 'Bradesco boleto', 1)"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "237");
        auto* codigo = m.findChild<DBEdit*>(QStringLiteral("dbtCodBancoFornBradesco"));
        auto* nome = m.findChild<QLabel*>(QStringLiteral("lblTipoCodBarBradesco"));
        linha.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetAsString(QStringLiteral("237"));
        // The first exit takes the default type of 237. The label is then emptied by hand, so that
        // the text found after the second exit can only come from that exit.
        codigo->OnExit();
        EXPECT_EQ(linha.FieldByName("ID_TIPO_CODBAR")->AsInteger(), 1);
        nome->clear();
        // The same payee bank keeps its type, and the type's exit names it again.
        codigo->OnExit();
        EXPECT_EQ(nome->text(), QStringLiteral("Bradesco boleto"));
        return Desiste();
    });
}

// The older Bradesco page's layout group goes through the payee bank's exit
// when there is a payee bank (bank and type named, grid rebuilt), and only
// rebuilds the grid without one; the other pages' groups retitle their own label.
TEST_F(JanelaModalidadeTest, LeiauteDoBradescoAntigoPassaPelaSaidaDoBancoDoBoleto)
{
    Executa(QStringLiteral(
        "UPDATE korva_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237;"
        "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'Banco Itaú') "
        "  ON CONFLICT (codigo_banco) DO UPDATE SET nome = EXCLUDED.nome;"
        "TRUNCATE korva_fin.tipo_codbar CASCADE;"
        "INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) "
        "  VALUES (2, 341, 'Itaú boleto', 1)"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "237");
        auto* grupo = m.findChild<QComboBox*>(QStringLiteral("rg_Linha_Barra"));
        auto* banco = m.findChild<QLabel*>(QStringLiteral("lbbanco"));
        auto* tipo = m.findChild<QLabel*>(QStringLiteral("lblTipoCodBar"));
        // Without a payee bank the choice must not go through that bank's exit, which would ask
        // for the bank; only the grid is rebuilt and the type stays unnamed.
        linha.FieldByName("CODIGO_BANCO_FORNECEDOR")->Clear();
        grupo->setCurrentIndex(1);
        emit grupo->activated(1);
        EXPECT_EQ(tipo->text(), QString());
        linha.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetAsString(QStringLiteral("341"));
        linha.FieldByName("ID_TIPO_CODBAR")->SetAsInteger(2);
        // Emptied right before the signal, so that "Banco Itaú" in the label shows the exit ran
        // again and named the bank as well as the type.
        banco->clear();
        emit grupo->activated(1);
        EXPECT_EQ(banco->text(), QStringLiteral("Banco Itaú"));
        EXPECT_EQ(tipo->text(), QStringLiteral("Itaú boleto"));

        // Bradesco CNAB 240 and Itaú share the handler: each retitles its own label.
        auto* bradesco = m.findChild<QComboBox*>(QStringLiteral("rgTipoLayoutBradesco"));
        bradesco->setCurrentIndex(1);
        emit bradesco->activated(1);
        // Only the label of the group that was used changes. Itaú's keeps its general caption, and
        // the older page's has shown "Linha Digitável" since its own group was put on the second
        // item above.
        EXPECT_EQ(m.findChild<QLabel*>(QStringLiteral("lblCodBar_TabDupBancariaBradesco"))->text(),
                  QStringLiteral("Linha Digitável"));
        EXPECT_EQ(m.findChild<QLabel*>(QStringLiteral("lblCodBar_TabDupBancariaItau"))->text(),
                  QStringLiteral("Código de Barras / Linha Digitável"));
        EXPECT_EQ(m.findChild<QLabel*>(QStringLiteral("lblCodBar_TabSheet_terceiro"))->text(),
                  QStringLiteral("Linha Digitável"));
        return Desiste();
    });
}

// The service-type and clearing groups the bank tables configure: which of
// their items the code leaves open, and the value each item stores.
TEST_F(JanelaModalidadeTest, GruposDeOpcoesDosBancosPeloCodigoEOValorGuardado)
{
    Executa(BancoPagador(356) + BancoPagador(409) + BancoPagador(341));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        const auto habilitados = [&m](const char* grupo) {
            QString marcas;
            auto* combo = m.findChild<QComboBox*>(QLatin1String(grupo));
            auto* modelo = combo ? qobject_cast<QStandardItemModel*>(combo->model()) : nullptr;
            for (int i = 0; modelo && i < modelo->rowCount(); ++i)
                marcas += modelo->item(i)->isEnabled() ? u'+' : u'-';
            return marcas;
        };
        // Each row gives the signs of the items in order, the item then chosen and the value it
        // must store. The chosen item is one the code leaves open. For bank 409 an empty code
        // opens the same service types as 04.
        const struct {
            const char* banco;
            const char* codigo;
            const char* grupo;
            const char* marcas;
            int escolha;
            const char* guardado;
            const char* coluna;
        } casos[] = {
            {"1", "01", "rgTipoServicoBB", "+++", 1, "30", "FINALIDADE_DOC"},
            {"1", "05", "rgTipoServicoBB", "-++", 2, "98", "FINALIDADE_DOC"},
            {"409", "01", "rgCamaraCompensacaoUnb", "+++", 2, "8", "CODIGO_COMPENSACAO"},
            {"409", "02", "rgCamaraCompensacaoUnb", "++-", 0, "5", "CODIGO_COMPENSACAO"},
            {"409", "02", "rgTipoServicoUnb", "++++--", 3, "4", "FINALIDADE_DOC"},
            {"409", "04", "rgTipoServicoUnb", "----++", 4, "7", "FINALIDADE_DOC"},
            {"409", "", "rgTipoServicoUnb", "----++", 5, "8", "FINALIDADE_DOC"},
            // items 10 to 17 are never switched
            {"237", "01", "rgTipoServicoBradesco", "+++-+++++++++++++", 13, "16", "FINALIDADE_DOC"},
            {"237", "16", "rgTipoServicoBradesco", "---+-----++++++++", 16, "19", "FINALIDADE_DOC"},
        };
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(caso.banco) + " " + caso.codigo + " " + caso.grupo);
            // The bank comes first, because choosing it configures the row; the code is then
            // written and configured on top of it. In the other order the bank's exit could
            // replace the code.
            Banco(m, caso.banco);
            linha.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(QLatin1String(caso.codigo));
            m.ConfiguraModalidade();
            EXPECT_EQ(habilitados(caso.grupo), QLatin1String(caso.marcas));
            Escolhe(m, caso.grupo, caso.escolha);
            // The value is not the position: for 237, item index 13 stores 16 and index 16 stores
            // 19. The column also varies, since the clearing groups store CODIGO_COMPENSACAO.
            EXPECT_EQ(linha.FieldByName(QLatin1String(caso.coluna))->AsString(), QLatin1String(caso.guardado));
        }
        return Desiste();
    });
}

// The panels and groups the codes show, hide or lock, the vehicle-tax pages
// bound to the row, and the PIX pages' payment type of a new row.
TEST_F(JanelaModalidadeTest, PaineisEGruposSeguemOCodigoEPaginasDeIpvaGravamNaLinha)
{
    Executa(BancoPagador(356) + BancoPagador(341) + BancoPagador(637) + BancoPagador(41) + BancoPagador(422));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        const auto controle = [&m](const char* nome) { return m.findChild<QWidget*>(QLatin1String(nome)); };
        // Brings the window to a given bank and code in one step, the way the lists do it: the
        // bank's exit, the code in the row, then the configuration.
        const auto codigo = [&m, &linha](const char* banco, const char* modalidade) {
            Banco(m, banco);
            linha.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(QLatin1String(modalidade));
            m.ConfiguraModalidade();
        };
        // Visible and enabled are checked separately, as some controls are hidden by a code and
        // others only closed. Nearly every control appears with two codes, one for each state, in
        // the same window.
        const struct {
            const char* banco;
            const char* codigo;
            const char* nome;
            bool visivel;
            bool habilitado;
        } casos[] = {
            {"1", "04", "pnlTipoServPagBB", false, true},     {"1", "01", "pnlTipoServPagBB", true, true},
            {"1", "30", "rgTipoServicoDupBB", true, false},   {"1", "11", "rgTipoServicoDupBB", true, true},
            {"356", "31", "rgTipoServicoDupReal", true, false}, {"356", "11", "rgTipoServicoDupReal", true, true},
            {"356", "27", "pnlParcelaIpvaReal", false, true}, {"356", "25", "pnlParcelaIpvaReal", true, true},
            {"237", "45", "DBM_pix_qrcode", true, false},     {"237", "47", "DBM_pix_qrcode", true, true},
            {"637", "45", "edt_sofisa_pix_qrcode", true, false}, {"637", "47", "edt_sofisa_pix_qrcode", true, true},
            {"41", "01", "ckb_Banrisul_tipo_conta_pix", true, false},
            {"41", "45", "ckb_Banrisul_tipo_conta_pix", true, true},
            {"41", "45", "ckb_Banrisul_tipo_chave_pix", true, true},
        };
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(caso.banco) + " " + caso.codigo + " " + caso.nome);
            codigo(caso.banco, caso.codigo);
            QWidget* w = controle(caso.nome);
            EXPECT_NE(w, nullptr);
            // EXPECT_NE only records the failure, so the loop has to skip a control that does not
            // exist before using it.
            if (!w)
                continue;
            EXPECT_EQ(!w->isHidden(), caso.visivel);
            EXPECT_EQ(w->isEnabled(), caso.habilitado);
        }

        // Banrisul's key type and key sit in its PIX panel, with the account type.
        auto* pix = m.findChild<QWidget*>(QStringLiteral("pnlBanrisulPix"));
        EXPECT_NE(pix, nullptr);
        for (const char* nome : {"ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix", "ckb_Banrisul_tipo_conta_pix"})
            EXPECT_TRUE(pix && pix->findChild<QWidget*>(QLatin1String(nome))) << nome;

        // The vehicle tax page of each bank edits the row's vehicle columns.
        codigo("356", "25");
        for (const char* sufixo : {"Real", "Itau", "Bradesco", "Santander"})
            EXPECT_NE(m.findChild<DBEdit*>(QStringLiteral("dbeRenavamIpva") + QLatin1String(sufixo)), nullptr) << sufixo;
        const std::pair<const char*, const char*> veiculo[] = {
            {"dbeRenavamIpvaReal", "RENAVAM"}, {"dbePlacaIpvaReal", "PLACA"}, {"dbeUfIpvaReal", "UNIDADE_FEDERATIVA"},
            {"dbeMunicipioIpvaReal", "CODIGO_MUNICIPIO"}, {"dbeParcelaIpvaReal", "NUMERO_PARCELA_NOTIFICACAO"}};
        for (const auto& [edit, coluna] : veiculo) {
            auto* campo = m.findChild<DBEdit*>(QLatin1String(edit));
            EXPECT_NE(campo, nullptr) << edit;
            if (!campo)
                continue;
            // The value is written to the column and read from the edit, which shows that the edit
            // is bound to that very column of the row.
            linha.FieldByName(QLatin1String(coluna))->SetAsString(QStringLiteral("7"));
            EXPECT_EQ(campo->text(), QStringLiteral("7")) << edit;
            EXPECT_FALSE(campo->isReadOnly()) << edit;
        }

        // A new PIX row: Bradesco's payment type is " Crédito em Conta", Itaú's "Fornecedores".
        codigo("237", "47");
        // The text begins with a blank, as the item itself does; the comparison is exact.
        EXPECT_EQ(m.findChild<QComboBox*>(QStringLiteral("cxDBRG_tipo_do_pagamento"))->currentText(),
                  QStringLiteral(" Crédito em Conta"));
        codigo("341", "45");
        EXPECT_EQ(m.findChild<QComboBox*>(QStringLiteral("cxDBRG_itau_pix"))->currentText(),
                  QStringLiteral("Fornecedores"));
        EXPECT_EQ(linha.FieldByName("FINALIDADE_DOC")->AsString(), QStringLiteral("20"));

        // Safra's pages show the document type and occurrence a new row takes.
        const auto texto = [&m](const char* nome) { return m.findChild<QComboBox*>(QLatin1String(nome))->currentText(); };
        // Safra's codes are letters here. Its two pages have their own groups, the second ones
        // ending in TT, and both must show the same starting values.
        codigo("422", "DOC");
        EXPECT_EQ(texto("rgSafraTipoDocumento"), QStringLiteral("Outros"));
        EXPECT_EQ(texto("rgSafraCodigoOcorrencia"), QStringLiteral("Inclusão"));
        codigo("422", "COB");
        EXPECT_EQ(texto("rgSafraTipoDocumentoTT"), QStringLiteral("Outros"));
        EXPECT_EQ(texto("rgSafraCodigoOcorrenciaTT"), QStringLiteral("Inclusão"));
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{});
}

// Each bank's field grid has its group; Sicoob's name panel sits in its payee panel.
TEST_F(JanelaModalidadeTest, GradeDoBoletoAgrupadaEFavorecidoDoSicoob)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        const std::pair<const char*, const char*> grades[] = {
            {"DBCtrlGrid3", "Grade_TabBrasil"}, {"DBCtrlGrid7", "Grade_TabBradescoCNAB240"},
            {"grdSafraCodigoBarras", "Grade_tabSafra"}, {"DBCtrlGrid8", "Grade_TbSSicoob"}};
        // The grid is searched within the group box and not in the whole window, so the test fails
        // if it exists but sits somewhere else.
        for (const auto& [grupo, grade] : grades) {
            auto* caixa = m.findChild<QGroupBox*>(QLatin1String(grupo));
            EXPECT_TRUE(caixa && caixa->findChild<QTableWidget*>(QLatin1String(grade))) << grupo;
        }
        auto* favorecido = m.findChild<QWidget*>(QStringLiteral("PnlFavorecidoSicoob"));
        EXPECT_TRUE(favorecido && favorecido->findChild<QWidget*>(QStringLiteral("dbeFavorecidoSicoob")));
        return Desiste();
    });
}

// The older Bradesco DDA page: leaving the account type gives an empty
// document type its first value and the focus; a typed one stays.
TEST_F(JanelaModalidadeTest, TipoDeContaDoDdaPreencheOTipoDeDocumento)
{
    Executa(BancoPagador(237, "PAGFOR"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "237");
        linha.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("30"));
        m.ConfiguraModalidade();
        // The fourth item of the account type stores 11, so the row has an account type when its
        // exit is called below.
        Escolhe(m, "cxDBRadioGroup10", 3);
        EXPECT_EQ(linha.FieldByName("TIPO_CONTA")->AsString(), QStringLiteral("11"));
        linha.FieldByName("TIPO_DOCUMENTO")->Clear();
        // True tells that the exit filled in the document type and moved on to it. With 05 already
        // chosen it returns false and leaves the value alone.
        EXPECT_TRUE(m.cxDBRadioGroup10Exit());
        EXPECT_EQ(linha.FieldByName("TIPO_DOCUMENTO")->AsString(), QStringLiteral("01"));
        EXPECT_EQ(m.findChild<QComboBox*>(QStringLiteral("cxDBRadioGroup18"))->currentText(),
                  QStringLiteral("01- Nota Fiscal / Fatura"));
        Escolhe(m, "cxDBRadioGroup18", 4);
        EXPECT_FALSE(m.cxDBRadioGroup10Exit());
        EXPECT_EQ(linha.FieldByName("TIPO_DOCUMENTO")->AsString(), QStringLiteral("05"));
        return Desiste();
    });
}

// Every tax and vehicle-tax page takes the revenue code and the taxpayer its
// remittance segment carries; Unibanco's tax page keeps its own revenue code.
TEST_F(JanelaModalidadeTest, PaginasDeTributoLevamReceitaEContribuinte)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        for (const char* pagina :
             {"TabTributoBB", "TabTributoSantander", "TabIpvaSantander", "TabTributoItau", "TabIpvaItau",
              "TabTributoBradesco", "TabIpvaBradeco", "TabTributoReal", "TabIpvaReal", "TabTributoUnb",
              "tabBanrisulTributo", "tabSofisaTributo", "TbSTributoSicoob"}) {
            // The controls of a page carry its name as a suffix, so one loop can look for the same
            // edits on all thirteen pages. The two taxpayer edits are searched inside the page
            // itself.
            const QString sufixo = QStringLiteral("_") + QLatin1String(pagina);
            QWidget* folha = m.findChild<QWidget*>(QLatin1String(pagina));
            EXPECT_TRUE(folha && folha->findChild<DBEdit*>(QStringLiteral("dbeIdContribuinte") + sufixo)) << pagina;
            EXPECT_TRUE(folha && folha->findChild<DBEdit*>(QStringLiteral("dbeNomeContribuinte") + sufixo)) << pagina;
            // Compares two conditions: the revenue code edit must exist exactly when the page is
            // not TabTributoUnb. So it also fails if that page gets a second one.
            EXPECT_EQ(m.findChild<DBEdit*>(QStringLiteral("dbeCodigoReceita") + sufixo) != nullptr,
                      QLatin1String(pagina) != u"TabTributoUnb")
                << pagina;
        }
        Banco(m, "1");
        linha.FieldByName("ID_CONTRIBUINTE")->SetAsString(QStringLiteral("45997418000153"));
        EXPECT_EQ(m.findChild<DBEdit*>(QStringLiteral("dbeIdContribuinte_TabTributoBB"))->text(),
                  QStringLiteral("45997418000153"));
        // Bank 1 is the paying bank, but the value is read on Itaú's page: the edits of all pages
        // show the same row, whichever tab is visible.
        linha.FieldByName("CODIGO_RECEITA_TRIBUTO")->SetAsString(QStringLiteral("5952"));
        EXPECT_EQ(m.findChild<DBEdit*>(QStringLiteral("dbeCodigoReceita_TabTributoItau"))->text(), QStringLiteral("5952"));
        Escolhe(m, "cmbTipoContribuinte_TabTributoBB", 1);
        EXPECT_EQ(linha.FieldByName("TIPO_CONTRIBUINTE")->AsString(), QStringLiteral("2"));
        return Desiste();
    });
}

// Upgrading an installed database: Banco do Brasil boleto rows saved without a
// payer take the title's local company; rows with a payer, of another bank or
// code, or sent and not rejected keep theirs.
TEST_F(JanelaModalidadeTest, BoletosDoBrasilSemPagadorTomamAEmpresaNaAtualizacao)
{
    // Seven rows, one for each case. Row 1 has no payer and was not sent; row 6 has an empty payer
    // and was rejected: these two take the company. Row 2 has a payer, 3 is of another bank, 4 of
    // another code, 5 was sent with return O, and 7 was sent and has no return yet.
    Executa(QStringLiteral(
        "UPDATE korva_fis.empresa SET cgc = '11222333000181', tipo_pessoa = 'J' WHERE codigo_empresa = 1;"
        "INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
        "  codigo_banco_modalidade, modalidade_pagamento, valor, razao_social_pagador) VALUES "
        "  (1, 10, 1, '31', 10, NULL), (2, 10, 1, '30', 10, 'Outro Pagador'), (3, 10, 341, '31', 10, NULL),"
        "  (4, 10, 1, '01', 10, NULL), (5, 10, 1, '31', 10, NULL), (6, 10, 1, '30', 10, ''),"
        "  (7, 10, 1, '30', 10, NULL);"
        "INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, "
        "  sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno) VALUES "
        "  (1, 1, 10, 5, 'O'), (2, 1, 10, 6, 'R'), (3, 1, 10, 7, NULL)"));
    // Found by its name, whatever number the migration was given.
    const QDir migracoes(QStringLiteral(KORVA_FIXTURES_DIR "/../../db/migrations"));
    const QStringList achadas = migracoes.entryList({QStringLiteral("*_pagador_boleto_brasil.sql")}, QDir::Files);
    // Exactly one file may match: with none there is nothing to test, and with two it would not be
    // clear which one ran.
    ASSERT_EQ(achadas.size(), 1);
    QFile migracao(migracoes.filePath(achadas.first()));
    ASSERT_TRUE(migracao.open(QIODevice::ReadOnly));
    // The file is run as it stands, so the test covers the script an installation gets and not a
    // copy of its text.
    Executa(QString::fromUtf8(migracao.readAll()));
    // Nulls are written as "-" so that every row keeps its three parts. Row 6 shows that an empty
    // string counts as no payer, and row 7 that a payment without a return counts as sent.
    EXPECT_EQ(Valor(QStringLiteral(
                  "SELECT string_agg(id_titulo_pagar_modalidade || ':' || coalesce(razao_social_pagador, '-') || '/' "
                  "|| coalesce(tipo_pessoa_pagador, '-') || '/' || coalesce(cnpj_cpf_pagador, '-'), ' ' "
                  "ORDER BY id_titulo_pagar_modalidade) FROM korva_fin.titulo_pagar_modalidade")),
              QStringLiteral("1:Frigorífico Teste Ltda/J/11222333000181 2:Outro Pagador/-/- 3:-/-/- 4:-/-/- 5:-/-/- "
                             "6:Frigorífico Teste Ltda/J/11222333000181 7:-/-/-"));
}

// The older Bradesco tab points at what a refused post is about: the amount
// when the rows exceed the title, the launch form when the boleto's amount is
// not the title's. On another tab the focus stays where it was.
TEST_F(JanelaModalidadeTest, RecusaDaGravacaoApontaOValorOuAFormaDoBradescoAntigo)
{
    Executa(BancoPagador(237, "PAGFOR"));
    const QString acima = QStringLiteral("O valor a pagar não pode ser maior que o valor do título!");
    const QString boleto = QStringLiteral(
        "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!");
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        auto* valor = m.findChild<QWidget*>(QStringLiteral("edtValor_TabBradesco"));
        auto* forma = m.findChild<QWidget*>(QStringLiteral("DBComboBox1"));
        Banco(m, "237");
        Escolhe(m, "DBComboBox1", 0);  // account credit: the amount is typed
        // The first case goes over the title's 1000 by one cent. In the second the 500 is allowed,
        // but the boleto amount of 12.34 does not match, so another message and another control
        // are expected.
        const struct {
            const char* valor;
            const char* documento;
            QWidget* foco;
            QString mensagem;
        } casos[] = {{"1000.01", "0", valor, acima}, {"500", "12.34", forma, boleto}};
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.valor);
            linha.FieldByName("VALOR")->SetAsString(QLatin1String(caso.valor));
            linha.FieldByName("VALOR_DOCUMENTO")->SetAsString(QLatin1String(caso.documento));
            // The focus is put on the bank's edit before each save. Finding it on the amount or on
            // the launch form afterwards then shows that the refusal moved it there.
            m.DBEdit2->setFocus();
            // The texts of both cases add up, so the count before the save is kept and only what
            // came after it is compared.
            const qsizetype antes = dialogos->Texts().size();
            EXPECT_THROW(m.B_GravaClick(), platform::EAbort);
            EXPECT_EQ(dialogos->Texts().mid(antes), QStringList{caso.mensagem});
            EXPECT_TRUE(caso.foco->hasFocus());
        }
        Banco(m, "1");
        linha.FieldByName("VALOR")->SetAsString(QStringLiteral("1000.01"));
        linha.FieldByName("VALOR_DOCUMENTO")->Clear();
        // The same refusal on the tab of bank 1: the amount edit belongs to the older Bradesco
        // tab, which is hidden now, so the focus has to stay.
        m.DBEdit2->setFocus();
        EXPECT_THROW(m.B_GravaClick(), platform::EAbort);
        EXPECT_TRUE(m.DBEdit2->hasFocus());
        return Desiste();
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar_modalidade")), QStringLiteral("0"));
}

// Amounts of the rows show in the money mask whichever page shows them.
TEST_F(JanelaModalidadeTest, ValoresDaLinhaNaMascaraDeMoeda)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade&) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        // Values are set with a point, as the database writes them, and shown with a comma, two
        // decimals and points between thousands: 1234.5 becomes "1.234,50". The 0.07 checks that
        // the zero before the comma is kept.
        linha.FieldByName("VALOR_DOCUMENTO")->SetAsString(QStringLiteral("1234.5"));
        linha.FieldByName("VALOR_HONORARIO")->SetAsString(QStringLiteral("0.07"));
        EXPECT_EQ(platform::ui::DisplayText(*linha.FieldByName("VALOR")), QStringLiteral("1.000,00"));
        EXPECT_EQ(platform::ui::DisplayText(*linha.FieldByName("VALOR_DOCUMENTO")), QStringLiteral("1.234,50"));
        EXPECT_EQ(platform::ui::DisplayText(*linha.FieldByName("VALOR_HONORARIO")), QStringLiteral("0,07"));
        return Desiste();
    });
}

// A new row of a title with a registered payee takes the payee's bank from
// the configuration; the window names it as it opens.
TEST_F(JanelaModalidadeTest, BancoDoFavorecidoCadastradoNomeadoAoAbrir)
{
    // The payee's account is at bank 1, while the supplier itself has 341. Finding 1 in the new
    // row shows that the account of the registered payee goes first.
    Executa(QStringLiteral("INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, "
                           "  id_entidade_favorecido, codigo_banco, agencia, conta) VALUES (70, 10, 14, 1, '55', '777');"
                           "UPDATE korva_fin.titulo_pagar SET codigo_favorecido = 104, id_conta_corrente_entidade = 70"));
    lista_->Q_TituloPagar.Close();
    lista_->Q_TituloPagar.Open();
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade&) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        // Nothing is chosen or left in the window before this, so the bank and its name must be
        // there from the opening alone.
        EXPECT_EQ(linha.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsString(), QStringLiteral("1"));
        EXPECT_EQ(linha.FieldByName("BANCO_CREDITO")->AsString(), QStringLiteral("Banco do Brasil"));
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{});
}

// Banrisul's key types but "Dados Bancários" pay by the key: the payee's
// account is neither typed nor looked up.
TEST_F(JanelaModalidadeTest, ChaveDoBanrisulTravaContaEPesquisaDoBanco)
{
    Executa(BancoPagador(41));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "41");
        linha.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("45"));
        m.ConfiguraModalidade();
        auto* pesquisa = m.findChild<QWidget*>(QStringLiteral("btnBanrisulBancoFornecedor"));
        auto* conta = m.findChild<DBEdit*>(QStringLiteral("edtConta_tabBanrisulContaCorrente"));
        // Locked, open, locked: the last case makes sure that the account is closed again after
        // "Dados Bancários", the item with index 4, had opened it.
        const struct {
            int tipo;
            bool travada;
        } casos[] = {{0, true}, {4, false}, {3, true}};
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.tipo);
            Escolhe(m, "ckb_Banrisul_tipo_chave_pix", caso.tipo);
            EXPECT_EQ(pesquisa->isEnabled(), !caso.travada);
            EXPECT_EQ(conta->ReadOnly(), caso.travada);
        }
        // Outside a PIX transfer the group is closed and the account open.
        linha.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("03"));
        // The last key type had locked the account. With code 03 the configuration must open it
        // again without looking at the key type left in the group.
        m.ConfiguraModalidade();
        EXPECT_TRUE(pesquisa->isEnabled());
        EXPECT_FALSE(conta->ReadOnly());
        return Desiste();
    });
}

// A row of a title whose invoice is closed opens only to be seen.
TEST_F(JanelaModalidadeTest, NotaFechadaAbreAModalidadeSoParaVer)
{
    Executa(QStringLiteral("INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                           "sequencial_titulo_pagar, valor, modalidade_pagamento, codigo_banco_modalidade) "
                           "VALUES (1, 10, 600, '01', 1)"));
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([](TF_Titulo_Pagar_Detalhe& d) {
        // Set on the detail before the modality window is opened, since the window takes its state
        // from there as it opens.
        d.v_nota_entrada_fechado = true;
        d.findChild<QPushButton*>(QStringLiteral("SpeedButton2"))->click();
        return mrCancel;
    });
    const TF_Titulo_Pagar_Detalhe_Modalidade* primeira = nullptr;
    // Makes the answer for either opening. The first one keeps the address of the window, and the
    // second compares it: both openings must use the same object, for only then can a control
    // disabled before still be off.
    const auto janela = [&primeira](bool fechada) {
        return [fechada, &primeira](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
            if (fechada)
                primeira = &m;
            else
                EXPECT_EQ(&m, primeira);
            for (const char* nome : {"PageControl1", "DBEdit2", "btnPesquisaBanco", "btnCadastraBanco"})
                EXPECT_EQ(m.findChild<QWidget*>(QLatin1String(nome))->isEnabled(), !fechada) << nome;
            // The buttons are members of the window and are listed by pointer, the other controls
            // by name. Closed invoice means all off, open invoice all on, with no mixed state
            // allowed.
            for (QWidget* botao :
                 std::initializer_list<QWidget*>{m.B_Novo, m.B_Grava, m.B_AtualizaCadForn, m.B_Leitor})
                EXPECT_EQ(botao->isEnabled(), !fechada) << botao->objectName().toStdString();
            return Desiste();
        };
    };
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe_Modalidade>(janela(true));
    lista_->B_AlteraClick();
    // The same window shown again for an open invoice takes its controls back.
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([](TF_Titulo_Pagar_Detalhe& d) {
        d.v_nota_entrada_fechado = false;
        d.findChild<QPushButton*>(QStringLiteral("SpeedButton2"))->click();
        return mrCancel;
    });
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe_Modalidade>(janela(false));
    lista_->B_AlteraClick();
    EXPECT_EQ(dialogos->Texts(), QStringList{});
}

// Banrisul's save: the PIX clearing house only for a PIX transfer, and a PIX
// transfer needs its key type, and its key unless it pays to bank data.
TEST_F(JanelaModalidadeTest, GravacaoDoBanrisulConfereAPixDaLinha)
{
    Executa(BancoPagador(41));
    const QString soPix =
        QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
    const QString semChave = QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é "
                                            "obrigatório o campo \"CHAVE PIX\" prenchido! Por favor verifique");
    const QString semTipo = QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é "
                                           "obrigatório o campo \"Tipo PIX\" prenchido! Por favor verifique");
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "41");
        // Away from the bank edit, whose exit would configure the row again.
        m.findChild<QWidget*>(QStringLiteral("edtValor_tabBanrisul"))->setFocus();
        // Every case breaks one rule: the clearing house 009 with code 03, a PIX transfer without
        // a key type, and one with a type but no key. The texts differ, so the test tells which
        // rule refused the save.
        const struct {
            const char* codigo;
            const char* camara;
            const char* tipo;
            QString recusa;
        } casos[] = {
            {"03", "009", "", soPix},
            {"45", "009", "", semTipo},
            {"45", "009", "01", semChave},
        };
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(caso.codigo) + "/" + caso.tipo);
            // All four columns are written for every case, since the row is the same one
            // throughout and keeps what the case before left in it.
            linha.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(QLatin1String(caso.codigo));
            linha.FieldByName("CODIGO_COMPENSACAO")->SetAsString(QLatin1String(caso.camara));
            linha.FieldByName("TIPO_CHAVE")->SetAsString(QLatin1String(caso.tipo));
            linha.FieldByName("CHAVE_PIX")->Clear();
            const qsizetype antes = dialogos->Texts().size();
            EXPECT_THROW(m.B_GravaClick(), platform::EAbort);
            EXPECT_EQ(dialogos->Texts().mid(antes), QStringList{caso.recusa});
            // Still an insert: the refusal neither stored the row nor dropped it, so the user can
            // correct it and save again.
            EXPECT_EQ(linha.State(), platform::db::DataSetState::Insert);
        }
        // Paid to bank data, a PIX transfer needs no key.
        linha.FieldByName("TIPO_CHAVE")->SetAsString(QStringLiteral("05"));
        // Code 45 and clearing house 009 are still in the row from the last case and the key is
        // still empty; the type 05 alone makes the save go through.
        m.B_GravaClick();
        return mrOk;
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('|', modalidade_pagamento, codigo_compensacao, tipo_chave, "
                                   "coalesce(chave_pix, '-')) FROM korva_fin.titulo_pagar_modalidade")),
              QStringLiteral("45|009|05|-"));
}

// Santander: the account credit needs a payee account at Santander, and a
// title with an electronic-payment observation warns on a form that cannot
// send it. Another form puts the supplier's own bank back.
TEST_F(JanelaModalidadeTest, SantanderAvisaContaNoBancoEObservacaoDoTitulo)
{
    Executa(BancoPagador(33) + QStringLiteral("UPDATE korva_fin.titulo_pagar SET observacao_pagfor = 'PAGAR ANTES'"));
    // The observation was added after the list was opened, so the title is read again for the
    // window to know about it.
    lista_->Q_TituloPagar.Close();
    lista_->Q_TituloPagar.Open();
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&dialogos](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        const auto banco = [&linha] { return linha.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsString(); };
        Banco(m, "33");
        // The bank of the supplier as proposed for a new row; the account credit below will
        // replace it, so its value before that is fixed here.
        EXPECT_EQ(banco(), QStringLiteral("341"));
        // Empties the list of dialogs, so that the counts after it refer to the next choice alone.
        dialogos->ClearShown();
        Escolhe(m, "dbFormaLancamentoSantander", 0);  // account credit
        EXPECT_EQ(dialogos->Shown().size(), 1u);
        // EXPECT_EQ does not stop the test, so an empty list is given a blank dialog instead of
        // reading the front of nothing.
        const platform::ui::ShownDialog aviso = dialogos->Shown().empty() ? platform::ui::ShownDialog{}
                                                                          : dialogos->Shown().front();
        EXPECT_EQ(aviso.caption, QStringLiteral(".:: Somente Transferência Bancária ::."));
        EXPECT_EQ(aviso.text,
                  QStringLiteral("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander "
                                 "para efetuar o pagamento!!"));
        // The account credit works only within the paying bank, so 33 is put in place of 341. The
        // savings form chosen next must bring 341 back from the supplier.
        EXPECT_EQ(banco(), QStringLiteral("33"));
        dialogos->ClearShown();
        Escolhe(m, "dbFormaLancamentoSantander", 2);  // savings: the observation goes
        EXPECT_EQ(dialogos->Texts(), QStringList{});
        EXPECT_EQ(banco(), QStringLiteral("341"));
        Escolhe(m, "dbFormaLancamentoSantander", 5);  // DARF: it cannot
        EXPECT_EQ(dialogos->Texts(),
                  QStringList{QStringLiteral("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade "
                                             "selecionada não permite o envio.\r\nPor Favor verificar.")});
        // The warning does not block the choice: code 16 is stored in the row, and the decision is
        // left to the user.
        EXPECT_EQ(linha.FieldByName("MODALIDADE_PAGAMENTO")->AsString(), QStringLiteral("16"));
        return Desiste();
    });
}
