/*
 * Drives the settlement detail window and its title dialog through their controls, with scripted
 * answers to the modal windows, and checks fields, labels and stored rows. The fixture puts two
 * titles in list 2, opens the window on them and lets Modifica run a test's steps inside the
 * dialog. Window and dialog work on the same title query, so a value set through Define is what
 * the dialog calculates with and what the window totals after a save. The tests that add a title
 * build the dialog directly; there the whole transaction is remade under a new key, and the window
 * has to follow it.
 */
#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/settlement/CancelamentoEmCurso.h"
#include "src/settlement/OrigemLiquidacao.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe.h"
#include "src/settlement/U_Liquidacao_Titulo_Modifica.h"
#include "tests/receivables/TituloReceberFixture.h"
#include "tests/support/FalhaInjetada.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <functional>

using namespace platform::ui;
using platform::Decimal;

namespace {

// Amounts are parsed from text, so expected values are exact decimals with no binary rounding.
Decimal D(const char* texto) { return Decimal::Parse(QString::fromLatin1(texto)); }

// Gives the window fixed answers for company, date and rate, and counts the requests to refresh
// the selection, which the test of an added title reads.
class OrigemJanela : public korva::liquidacao::OrigemLiquidacao {
public:
    qint64 EmpresaLocal() const override { return 1; }
    qint64 Empresa() const override { return 1; }
    QDate DataBase() const override { return QDate(2024, 5, 10); }
    Decimal TcValor() const override { return D("1"); }
    QString ImpressoraPadrao() const override { return {}; }
    void AtualizaSelecao() override { ++atualizacoes; }
    int atualizacoes = 0;
};

// Titles 5001 (1,000.00) and 5002 (500.00 open) of a settlement made from
// list 2. Accounts of company 1: 3101 leaf visible to finance (default of
// surcharge 1 and discount 1), 3102 leaf not visible, 3100 its parent.
class ModificaTituloTeste : public teste_titulo_receber::TituloReceberFixture {
protected:
    // The order counts: accounts, parameters, titles and the list must all be in place before the
    // window is created and validates its titles.
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        // Account numbers and their codes differ: '3101' is 900, '3102' is 901 and '3100' is 902.
        // Tests type the number and read the code back from the table. Rows 900 and 901 name 902
        // as their parent, which is what makes 3100 a non-leaf.
        Executa(QStringLiteral(
            "TRUNCATE korva_fin.transacao_liquidacao, korva_fin.transacao_titulo_receber CASCADE;"
            "DELETE FROM korva_fis.conta_contabil WHERE codigo_conta_contabil BETWEEN 900 AND 999;"
            "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, ativa, "
            "codigo_conta_pai, visivel_financeiro) VALUES (900, 1, '3101', 'Juros recebidos', 1, 902, 1), "
            "(901, 1, '3102', 'Ajustes internos', 1, 902, 0), (902, 1, '3100', 'Receitas financeiras', 1, NULL, 1);"
            "UPDATE korva_fin.parametros SET rec_acrescimo1 = 900, rec_desconto1 = 900, "
            "rec_acrescimo1_permite_conta = 1, rec_acrescimo2_permite_conta = 1, rec_desconto1_permite_conta = 1, "
            "rec_desconto2_permite_conta = 1, rec_acrescimo1_permite_valor = 1, rec_acrescimo2_permite_valor = 1, "
            "rec_desconto1_permite_valor = 1, rec_desconto2_permite_valor = 1 WHERE codigo_empresa = 1"));
        GravaTitulo(5001, QStringLiteral("DATE '2024-06-01'"));
        GravaTitulo(5002, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("valor = 500"));
        NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave IN (2, 99)"));
        // These two rows are the titles the window starts with; 5002 is the one most tests work on
        // and the default of Gravado.
        NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 5001), (2, 5002)"));
        janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
        janela_->validarTitulos();
    }

    void TearDown() override
    {
        // The window goes first, while the fixture it was built on is still up.
        janela_.reset();
        TituloReceberFixture::TearDown();
    }

    auto& Titulos() { return janela_->Q_Transacao_Titulo_Receber; }
    void Define(const char* campo, const char* valor)
    {
        // Edit is called just when the row is being browsed, so several calls in a row collect
        // their values in one edit and nothing is posted in between.
        if (Titulos().State() == platform::db::DataSetState::Browse)
            Titulos().Edit();
        Titulos().FieldByName(QLatin1String(campo))->SetAsString(QString::fromLatin1(valor));
    }
    QString Gravado(const char* coluna, qint64 titulo = 5002)
    {
        // The column name is pasted into the SQL as it stands, so an expression such as count(*)
        // works too. NULL comes back as "-". The title is looked up across all transactions, not
        // just the window's.
        return Valor(QStringLiteral("SELECT coalesce(%1::text, '-') FROM korva_fin.transacao_titulo_receber "
                                    "WHERE sequencial_titulo_receber = %2")
                         .arg(QLatin1String(coluna))
                         .arg(titulo));
    }

    // Opens the dialog on the current title through "Modifica" and runs `passos` in it.
    void Modifica(const std::function<ModalResult(TF_Liquidacao_Titulo_Modifica&)>& passos)
    {
        // The steps are registered before the click, because the click runs the dialog to its end
        // and returns after it has closed.
        dialogos_->AnswerModal<TF_Liquidacao_Titulo_Modifica>(passos);
        janela_->B_Modifica->click();
    }

    // Declared before the window that refers to it, so it is destroyed after it.
    OrigemJanela origem_;
    std::unique_ptr<TF_Liquidacao_Titulo_Detalhe> janela_;
    platform::ui::testing::ScriptedDialogs dialogos_;
};

QString Erro(const std::function<void()>& acao)
{
    // Lets a test read the text of a failure as a value; an empty string means that nothing was
    // thrown. Tests hand it direct calls of a handler or of Post.
    try {
        acao();
    } catch (const std::exception& erro) {
        return QString::fromUtf8(erro.what());
    }
    return {};
}

}  // namespace

// Gross mode: 100 + 5 + 2 - 1 - 0 gives a net of 106.
TEST_F(ModificaTituloTeste, BrutoDigitadoDaOLiquidoEGravaPeloBotaoDaJanela)
{
    Modifica([&](TF_Liquidacao_Titulo_Modifica& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Detalhes Liquidação Título"));
        EXPECT_TRUE(f.RB_Bruto->isChecked());
        EXPECT_TRUE(f.DBEdit_Bruto->isEnabled());
        EXPECT_FALSE(f.DBEdit_Liquido->isEnabled());
        // The dialog was opened on an existing title, so the button for a new one is off.
        EXPECT_FALSE(f.B_Novo->isEnabled());
        EXPECT_FALSE(f.Lbl_Sugerido->isVisibleTo(&f));
        EXPECT_FALSE(f.Lbl_Cotacao->isVisibleTo(&f)) << "title and transaction in reais";
        Define("VALOR_BRUTO", "100");
        Define("ACRESCIMO1", "5");
        Define("ACRESCIMO2", "2");
        // Surcharge 2 gets its account typed, while surcharge 1 and discount 1 get none and have
        // to end up with the defaults from the parameters.
        Define("CONTA_CA2", "3102");
        Define("DESCONTO1", "1");
        Define("DESCONTO2", "0");
        f.B_Grava->click();
        // Hands back the result that the save itself set, so the dialog closes as it would after a
        // real click.
        return f.GetModalResult();
    });
    EXPECT_EQ(Gravado("valor_bruto"), QStringLiteral("100.00"));
    EXPECT_EQ(Gravado("valor_liquido"), QStringLiteral("106.00"));
    EXPECT_EQ(Gravado("conta_acrescimo1"), QStringLiteral("900")) << "the default account of surcharge 1";
    EXPECT_EQ(Gravado("conta_desconto1"), QStringLiteral("900"));
    EXPECT_EQ(Gravado("conta_acrescimo2"), QStringLiteral("901")) << "not visible to finance, but surcharge 2";
    // Discount 2 is zero, so no account is stored for it.
    EXPECT_EQ(Gravado("conta_desconto2"), QStringLiteral("-"));
    EXPECT_EQ(Titulos().FieldByName("DESCRICAO_CA1")->AsString(), QStringLiteral("Juros recebidos"));
    // 1,000.00 of title 5001 plus the new net of 106.00.
    EXPECT_EQ(janela_->Lbl_Total_Titulos->text(), QStringLiteral("1.106,00")) << "the total follows the save";
}

// Net mode turns the sum round: 106 - 5 - 2 + 1 gives a gross of 100. The suggestion is the
// difference between the 500.00 open and the net typed.
TEST_F(ModificaTituloTeste, LiquidoDigitadoDaOBrutoESugereADiferencaParaOAberto)
{
    Modifica([&](TF_Liquidacao_Titulo_Modifica& f) {
        f.RB_Liquido->click();
        EXPECT_FALSE(f.DBEdit_Bruto->isEnabled());
        EXPECT_TRUE(f.DBEdit_Liquido->isEnabled());
        EXPECT_TRUE(f.Lbl_Sugerido->isVisibleTo(&f));
        Define("VALOR_LIQUIDO", "106");
        Define("ACRESCIMO1", "5");
        Define("ACRESCIMO2", "2");
        Define("CONTA_CA2", "3101");
        Define("DESCONTO1", "1");
        // Define sets the field without moving the focus, so the exit handler is called by hand to
        // make the dialog recalculate.
        f.LiquidoExit();
        EXPECT_EQ(Titulos().FieldByName("VALOR_BRUTO")->AsDecimal(), D("100"));
        EXPECT_EQ(f.Lbl_Sugerido->text(), QStringLiteral("Desconto Sugerido"));
        // 500.00 - 106.00 = 394.00: the net is what is compared with the open amount, not the
        // gross of 100.
        EXPECT_EQ(f.Lbl_Valor_Sugerido->text(), QStringLiteral("394,00"));

        // With all extras back at zero the gross equals the net, so the three cases below differ
        // by the net alone: 490 is 10.00 short, 510 is over, and 500 matches.
        Define("ACRESCIMO1", "0");
        Define("ACRESCIMO2", "0");
        Define("DESCONTO1", "0");
        Define("VALOR_LIQUIDO", "490");
        f.LiquidoExit();
        EXPECT_EQ(f.Lbl_Valor_Sugerido->text(), QStringLiteral("10,00"));
        EXPECT_TRUE(Titulos().FieldByName("CONTA_CA1")->IsNull()) << "a value back at 0 clears its account";
        EXPECT_TRUE(Titulos().FieldByName("DESCRICAO_CA1")->IsNull());
        EXPECT_TRUE(f.Lbl_Descricoes[0]->text().isEmpty());
        Define("VALOR_LIQUIDO", "510");
        f.LiquidoExit();
        // A net above the open amount turns the suggestion from a discount into a surcharge.
        EXPECT_EQ(f.Lbl_Sugerido->text(), QStringLiteral("Acréscimo Sugerido"));
        Define("VALOR_LIQUIDO", "500");
        f.LiquidoExit();
        // With no difference left there is nothing to suggest, and the caption is emptied.
        EXPECT_TRUE(f.Lbl_Sugerido->text().isEmpty());
        f.Cancela();
        return mrCancel;
    });
}

TEST_F(ModificaTituloTeste, ContaRecusadaMostraAMensagemDoSeuLugar)
{
    // Without a default for surcharge 1 the first case has no account to fall back on, so a
    // missing account is refused instead of being filled in.
    Executa(QStringLiteral("UPDATE korva_fin.parametros SET rec_acrescimo1 = NULL WHERE codigo_empresa = 1"));
    struct Caso {
        // Index into the four places: 0 and 1 are the surcharges, 2 and 3 the discounts.
        int slot;
        const char* valor;
        const char* conta;  // "" : none typed
        const char* recusa;
    };
    // 3100 fails as a parent account, 4242 does not exist, and 3102 fails in slots 0 and 2 because
    // finance cannot see it. The last case shows 3102 accepted in slot 3. The texts are compared
    // exactly, including the space before the mark in slot 2.
    const Caso casos[] = {
        {0, "ACRESCIMO1", "", "Conta Acréscimo não é de último nível ou não é visível no módulo financeiro!"},
        {0, "ACRESCIMO1", "3102", "Conta Acréscimo não é de último nível ou não é visível no módulo financeiro!"},
        {1, "ACRESCIMO2", "3100", "Conta Acréscimo não é de último nível ou não é visível no módulo financeiro!"},
        {2, "DESCONTO1", "3102", "Conta Desconto não é de último nível ou não é visível no módulo financeiro !"},
        {3, "DESCONTO2", "4242", "Conta Desconto não é de último nível ou não é visível no módulo financeiro!"},
        {3, "DESCONTO2", "3102", ""},
    };
    Modifica([&](TF_Liquidacao_Titulo_Modifica& f) {
        for (const Caso& c : casos) {
            Define(c.valor, "1");
            const char* contas[] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
            if (*c.conta)
                Define(contas[c.slot], c.conta);
            // A typed account is checked as its field is left; a missing one
            // takes the default as the values are worked out.
            auto confere = [&] {
                // An empty `conta` means none was typed, so that case goes through the calculation
                // and not through the exit check.
                if (*c.conta)
                    f.ContaExit(c.slot);
                else
                    f.Atualiza_Valor();
            };
            // A refusal shows its message and then aborts, so both the exception and the last text
            // shown are checked.
            if (*c.recusa) {
                EXPECT_THROW(confere(), platform::EAbort) << c.conta;
                EXPECT_EQ(dialogos_->Texts().last(), QString::fromUtf8(c.recusa)) << c.conta;
            } else {
                EXPECT_NO_THROW(confere()) << c.conta;
            }
            if (c.slot == 0 && !*c.conta) {
                EXPECT_EQ(Titulos().FieldByName("CONTA_CA1")->AsString(), QStringLiteral("0")) << "no default: 0";
            }
            // A value back at zero clears its account, so the next case starts without the one
            // refused here.
            Define(c.valor, "0");
            f.Atualiza_Valor();
        }
        f.Cancela();
        return mrCancel;
    });
}

TEST_F(ModificaTituloTeste, FalhaAoGravarNaoGravaNadaEDeixaALinhaEmEdicao)
{
    // The failure is tied to the table of title rows, so the save reaches the database and breaks
    // there, not in the dialog's own checks.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.transacao_titulo_receber"));
    Modifica([&](TF_Liquidacao_Titulo_Modifica& f) {
        Define("VALOR_BRUTO", "400");
        EXPECT_TRUE(Erro([&] { f.B_GravaClick(); }).contains(falha.Mensagem()));
        // The row must still be in edit after the failure, so the user can try again or cancel
        // without typing the values anew.
        EXPECT_EQ(Titulos().State(), platform::db::DataSetState::Edit);
        EXPECT_EQ(Titulos().FieldByName("VALOR_BRUTO")->AsDecimal(), D("400")) << "the typed value stays";
        f.Cancela();
        return mrCancel;
    });
    // The stored gross is still the one the transaction was made with, not the 400 typed.
    EXPECT_EQ(Gravado("valor_bruto"), QStringLiteral("500.00"));
}

TEST_F(ModificaTituloTeste, ExcluiTiraOTituloDaTransacaoEFalhaOMantem)
{
    {
        // The block limits the injected failure to the first attempt; the two later attempts run
        // without it.
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.transacao_titulo_receber"));
        dialogos_->Answer(mrYes);
        // The question is answered with yes and the delete then fails in the database: the stored
        // row and the row in the window must both survive.
        EXPECT_TRUE(Erro([&] { janela_->B_ExcluiClick(); }).contains(falha.Mensagem()));
    }
    EXPECT_EQ(Gravado("count(*)"), QStringLiteral("1"));
    EXPECT_EQ(Titulos().RecordCount(), 2);

    dialogos_->Answer(mrNo);
    janela_->B_Exclui->click();
    EXPECT_EQ(Gravado("count(*)"), QStringLiteral("1")) << "not confirmed";

    // Puts the window on 5002 before the real removal, since the button removes the current title.
    Titulos().Last();
    dialogos_->Answer(mrYes);
    EXPECT_EQ(Erro([&] { janela_->B_ExcluiClick(); }), QString());
    EXPECT_EQ(Gravado("count(*)"), QStringLiteral("0"));
    EXPECT_EQ(Gravado("count(*)", 5001), QStringLiteral("1")) << "only the current title goes";
    EXPECT_EQ(Titulos().RecordCount(), 1);
    // Only the 1,000.00 of title 5001 is left in the total.
    EXPECT_EQ(janela_->Lbl_Total_Titulos->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(dialogos_->Texts().first(), QStringLiteral("Deseja excluir registro?"));
}

TEST_F(ModificaTituloTeste, CancelamentoMostraOAbertoMaisOQueALiquidacaoCanceladaTomou)
{
    // The settled transaction 77 took 300.00 net of 5002, with 20.00 of
    // surcharge and 10.00 of discount granted: 290.00 went off the title.
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao) VALUES (77);"
        "INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao, "
        "sequencial_titulo_receber, valor_liquidado, acrescimo1_dado, desconto1_dado) VALUES (7700, 77, 5002, 300, 20, 10)"));
    // The cancelled transaction's key is set first, and then the same transaction is set again, so
    // that its titles are loaded with that key known.
    janela_->v_id_transacao_liquidacao_cancela = 77;
    janela_->Set_ID_TRANSACAO_LIQUIDACAO(janela_->IdTransacao());
    Modifica([&](TF_Liquidacao_Titulo_Modifica& f) {
        EXPECT_TRUE(f.Lbl_Aberto_Cancelamento->isVisibleTo(&f));
        EXPECT_FALSE(f.DBEdit_Aberto->isVisibleTo(&f));
        // 300 - 20 + 10 = 290 went off the title, and 500 still open + 290 = 790.
        EXPECT_EQ(f.Lbl_Aberto_Cancelamento->text(), QStringLiteral("790,00"));
        f.Cancela();
        return mrCancel;
    });
}

namespace {

// The dialog as "Adiciona" leaves it, outside a modal run.
std::unique_ptr<TF_Liquidacao_Titulo_Modifica> DialogoDeInclusao(TF_Liquidacao_Titulo_Detalhe& janela)
{
    // Bound to the window's own data source and query, so the dialog must be destroyed before the
    // window. In the tests it is a local, and the window lives until TearDown.
    auto f = std::make_unique<TF_Liquidacao_Titulo_Modifica>(&janela);
    f->Vincula(janela.DS_Transacao_Titulo_Receber, janela.Q_Transacao_Titulo_Receber, {});
    f->VinculaDetalhe(janela);
    f->set_codigo_empresa_local(1);
    f->vAlterar = true;
    return f;
}

}  // namespace

TEST_F(ModificaTituloTeste, TituloAdicionadoRefazATransacaoComEleEODialogoPassaAEditaLo)
{
    // 5003 is the title to be added. 5004 is already settled, and 5005 carries the same number as
    // 5003, so a search by number finds two open titles.
    GravaTitulo(5003, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("valor = 200"));
    GravaTitulo(5004, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("DATE '2024-05-02'"));
    GravaTitulo(5005, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("numero_titulo = 'T5003'"));
    const qint64 anterior = janela_->IdTransacao();
    auto f = DialogoDeInclusao(*janela_);

    struct Caso {
        // Position in the criterion box: 0 searches by key, 1 by title number.
        int criterio;
        const char* texto;
        const char* recusa;
    };
    // A settled title and an unknown one give the same text, by key or by number; a title already
    // in the transaction has its own.
    const Caso recusas[] = {
        {0, "5004", "Título receber inexistente nesta empresa ou já liquidado!"},
        {0, "9999", "Título receber inexistente nesta empresa ou já liquidado!"},
        {1, "T9999", "Título receber inexistente nesta empresa ou já liquidado!"},
        {0, "5001", "Este Título já existe nesta Liquidação! "},
    };
    for (const Caso& c : recusas) {
        f->CBox_Criterio->setCurrentIndex(c.criterio);
        f->Edt_Criterio->setText(QString::fromLatin1(c.texto));
        EXPECT_THROW(f->Edt_CriterioExit(), platform::EAbort) << c.texto;
        EXPECT_EQ(dialogos_->Texts().last(), QString::fromUtf8(c.recusa)) << c.texto;
    }
    // Every refusal comes before the old transaction is touched: same key, no refresh asked for,
    // and still two title rows.
    EXPECT_EQ(janela_->IdTransacao(), anterior) << "nothing cancelled";
    EXPECT_EQ(origem_.atualizacoes, 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_titulo_receber")), QStringLiteral("2"));

    // A title removed before does not come back with the one added.
    dialogos_->Answer(mrYes);
    // Takes 5002 out first. Remaking the transaction from the original list would bring it back,
    // so the new one has to be built from the titles still present.
    janela_->B_ExcluiClick();
    f->CBox_Criterio->setCurrentIndex(1);
    f->Edt_Criterio->setText(QStringLiteral("T5003"));
    f->Edt_CriterioExit();
    // Adding a title does not extend the transaction: a new one is made under another key, and the
    // old header is deleted, as the next count shows.
    EXPECT_NE(janela_->IdTransacao(), anterior);
    EXPECT_EQ(origem_.atualizacoes, 1) << "the selection window reads its list again";
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_liquidacao WHERE id_transacao_liquidacao = %1")
                        .arg(anterior)),
              QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_receber::text, ',' ORDER BY 1) "
                                   "FROM korva_fin.transacao_titulo_receber")),
              QStringLiteral("5001,5003")) << "the first open title of that number";
    // The window stands on the added title with its row already in edit, so the amounts can be
    // typed at once.
    EXPECT_EQ(Titulos().FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt(), 5003);
    EXPECT_EQ(Titulos().State(), platform::db::DataSetState::Edit);
    EXPECT_TRUE(f->Edt_Criterio->text().isEmpty());
    // 1,000.00 of 5001 plus 200.00 of 5003.
    EXPECT_EQ(janela_->Lbl_Total_Titulos->text(), QStringLiteral("1.200,00"));
    // Leaves the edit that the addition opened before dialog and window are destroyed.
    Titulos().Cancel();
}

// The account lookup lists the active leaf accounts of the local company and
// of the companies that have it as a branch, the first surcharge's and first
// discount's only those visible to the financial module; the chosen account
// is written and checked as the field is left.
TEST_F(ModificaTituloTeste, PesquisaDeContaListaAsFolhasAtivasDaEmpresaEConfereAEscolhida)
{
    // Company 2 has company 1 as a branch, and company 1 has company 6. Accounts of company 2 are
    // therefore listed for company 1 and those of 6 are not. 903 is inactive and must be missing
    // everywhere.
    Executa(QStringLiteral(
        "DELETE FROM korva_fis.filial; INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (2, 1), (1, 6);"
        "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, ativa, "
        "codigo_conta_pai, visivel_financeiro) VALUES (903, 1, '3103', 'Conta inativa', 0, 902, 1), "
        "(904, 2, '3104', 'Da matriz', 1, NULL, 1), (905, 6, '3105', 'De uma filial dela', 1, NULL, 1), "
        "(906, 2, '3106', 'Da matriz oculta', 1, NULL, 0)"));
    // The lists are compared in order, which follows the description: "Ajustes internos" (3102),
    // "Da matriz" (3104), "Da matriz oculta" (3106), "Juros recebidos" (3101). 3102 and 3106 are
    // hidden from finance, so they are missing in slots 0 and 2.
    const struct {
        int slot;
        const char* campo;
        const char* descricao;
        QStringList listadas;
        const char* escolhida;
    } casos[] = {
        {0, "CONTA_CA1", "DESCRICAO_CONTA_CA1", {"3104", "3101"}, "3104"},
        {1, "CONTA_CA2", "DESCRICAO_CONTA_CA2", {"3102", "3104", "3106", "3101"}, "3106"},
        {2, "CONTA_CD1", "DESCRICAO_CONTA_CD1", {"3104", "3101"}, "3101"},
        {3, "CONTA_CD2", "DESCRICAO_CONTA_CD2", {"3102", "3104", "3106", "3101"}, "3102"},
    };
    Modifica([&](TF_Liquidacao_Titulo_Modifica& f) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.slot);
            QStringList listadas;
            // Registered before PesquisaConta, which opens the search window and returns once it
            // has closed.
            dialogos_->AnswerModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
                EXPECT_EQ(p.ResultField, 2);
                // If the query has a search word, it is set to "%" so that every row matches. The
                // query is closed first, because the new value takes effect when it is opened
                // again.
                if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
                    p.Query.Close();
                    palavra->SetAsString(QStringLiteral("%"));
                }
                if (!p.Query.Active())
                    p.Query.Open();
                for (p.Query.First(); !p.Query.Eof(); p.Query.Next()) {
                    const QString conta = p.Query.FieldByName(QStringLiteral("Conta Contábil"))->AsString();
                    // Keeps the accounts of these tests and passes over other accounts the
                    // database may hold.
                    if (conta.startsWith(u"310"))
                        listadas << conta;
                }
                // The cursor is left on the chosen row, which is the one taken when the window
                // closes with mrOk.
                EXPECT_TRUE(p.Query.Locate(QStringLiteral("Conta Contábil"), QString::fromLatin1(c.escolhida)));
                return mrOk;
            });
            f.PesquisaConta(c.slot);
            EXPECT_EQ(listadas, c.listadas);
            EXPECT_EQ(Titulos().FieldByName(QLatin1String(c.campo))->AsString(), QLatin1String(c.escolhida));
            // The exit check ran: it fills the description.
            EXPECT_FALSE(Titulos().FieldByName(QLatin1String(c.descricao))->AsString().isEmpty());
        }
        // No message was shown, so none of the four choices was refused, not even 3106, which
        // belongs to company 2 and is hidden from finance.
        EXPECT_TRUE(dialogos_->Texts().isEmpty());
        f.Cancela();
        return mrCancel;
    });
}

TEST_F(ModificaTituloTeste, ChaveAceitaSoAlgarismos)
{
    auto f = DialogoDeInclusao(*janela_);
    f->CBox_Criterio->setCurrentIndex(0);
    // Character 8 is backspace, which has to pass or the user could not correct a key.
    for (const auto& [tecla, passa] : {std::pair{QChar('7'), true}, {QChar('a'), false}, {QChar(8), true}, {QChar('-'), false}}) {
        // The handler takes the key by reference and sets it to null to swallow it, so it works on
        // a copy and the original stays for the check.
        QChar k = tecla;
        f->Edt_CriterioKeyPress(k);
        EXPECT_EQ(!k.isNull(), passa) << int(tecla.unicode());
    }
    f->CBox_Criterio->setCurrentIndex(1);
    QChar letra('a');
    f->Edt_CriterioKeyPress(letra);
    EXPECT_EQ(letra, QChar('a')) << "a title number takes any character";
}

namespace {

// The cancellation window of settlement 77: a new mirror is made from list 2
// under the next key and its keys are remembered; `faz` false makes none.
class CancelamentoDuplo : public korva::liquidacao::CancelamentoEmCurso {
public:
    qint64 Empresa() const override { return 0; }
    qint64 EmpresaLocal() const override { return 1; }
    qint64 TransacaoCancelada() const override { return 77; }
    qint64 CriarEspelhoTransacao(qint64 id) override
    {
        // Noted before the early return, so a test can see the request even when no mirror is
        // made.
        pedidoPara = id;
        // 0 tells the caller that there is no new transaction.
        if (!faz)
            return 0;
        // Raised before use, so the first mirror is 8801 and the second 8802.
        ++espelho;
        Data_Base().Execute(QStringLiteral("CALL pkg_transacao_liquidacao.gera_transacao_liquidacao(%1, 0, 1, '2024-05-10')")
                                .arg(espelho));
        return espelho;
    }
    bool faz = true;
    qint64 espelho = 8800;
    qint64 pedidoPara = 0;
};

}  // namespace

TEST_F(ModificaTituloTeste, NoCancelamentoOTituloEntraNumEspelhoNovoPedidoAJanelaDeCancelamento)
{
    // Settlement 77 settled 5006; 5004 was settled elsewhere; 5007 and 5008
    // share a number with a quote; 5009 is of another local company.
    GravaTitulo(5004, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("DATE '2024-05-02'"));
    GravaTitulo(5006, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("DATE '2024-05-03'"));
    GravaTitulo(5007, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("numero_titulo = 'T''77'"));
    GravaTitulo(5008, QStringLiteral("DATE '2024-06-02'"), QStringLiteral("NULL"), QStringLiteral("numero_titulo = 'T''77'"));
    GravaTitulo(5009, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("codigo_empresa_local = 2"));
    // Transaction 77 is marked as settled and holds 5006, which makes that closed title acceptable
    // here.
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, liquidada) VALUES (77, 1);"
        "INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao, "
        "sequencial_titulo_receber) VALUES (7700, 77, 5006)"));
    const qint64 primeiro = janela_->IdTransacao();
    janela_->v_id_transacao_liquidacao_cancela = 77;
    janela_->Set_ID_TRANSACAO_LIQUIDACAO(primeiro);
    CancelamentoDuplo cancelamento;
    auto f = DialogoDeInclusao(*janela_);
    // The flag and the link to the cancellation window are both set, since a title added in this
    // mode is to go through that window.
    f->vCancelamento = true;
    f->VinculaCancelamento(cancelamento);

    struct Caso {
        const char* texto;
        const char* recusa;
    };
    // An unknown key and a title of another local company share one text. 5004 belongs to this
    // company but was closed outside settlement 77, so it gets the second one.
    const Caso recusas[] = {
        {"9999", "Título receber inexistente nesta empresa ou não pertence a esta Liquidação!"},
        {"5009", "Título receber inexistente nesta empresa ou não pertence a esta Liquidação!"},
        {"5004", "Título receber baixado ou não perternce a esta liquidação!"},
        {"5001", "Este Título já existe nesta Liquidação! "},
    };
    f->CBox_Criterio->setCurrentIndex(0);
    for (const Caso& c : recusas) {
        f->Edt_Criterio->setText(QString::fromLatin1(c.texto));
        EXPECT_THROW(f->Edt_CriterioExit(), platform::EAbort) << c.texto;
        EXPECT_EQ(dialogos_->Texts().last(), QString::fromUtf8(c.recusa)) << c.texto;
    }
    EXPECT_EQ(cancelamento.pedidoPara, 0) << "no mirror asked for";

    // No mirror made: the transaction stays.
    cancelamento.faz = false;
    f->Edt_Criterio->setText(QStringLiteral("5006"));
    f->Edt_CriterioExit();
    // The request names the cancelled settlement 77, not the transaction shown in the window.
    EXPECT_EQ(cancelamento.pedidoPara, 77);
    // With 0 returned the window keeps its transaction, so the old one may be dropped only after a
    // new one exists.
    EXPECT_EQ(janela_->IdTransacao(), primeiro);

    // A title settled by 77 joins a new mirror; the old one is undone.
    cancelamento.faz = true;
    f->Edt_Criterio->setText(QStringLiteral("5006"));
    f->Edt_CriterioExit();
    EXPECT_EQ(janela_->IdTransacao(), 8801);
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_liquidacao WHERE id_transacao_liquidacao = %1")
                        .arg(primeiro)),
              QStringLiteral("0"));
    // The new mirror carries over the two titles already there and adds 5006.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_receber::text, ',' ORDER BY 1) "
                                   "FROM korva_fin.transacao_titulo_receber WHERE id_transacao_liquidacao = 8801")),
              QStringLiteral("5001,5002,5006"));
    EXPECT_EQ(Titulos().FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt(), 5006);
    EXPECT_EQ(Titulos().State(), platform::db::DataSetState::Edit);
    Titulos().Cancel();

    // Two open titles of that number: the pick list, with the number bound.
    f->CBox_Criterio->setCurrentIndex(1);
    // The quote in the number would break a statement built by pasting the text in, so finding
    // both rows also shows that it goes as a parameter.
    f->Edt_Criterio->setText(QStringLiteral("T'77"));
    dialogos_->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
        EXPECT_EQ(p.Query.RecordCount(), 2);
        // Picks the second title, so taking the first match without regard to the choice would
        // fail the check below.
        p.Query.Locate(QStringLiteral("Chave"), 5008);
        return mrOk;
    });
    f->Edt_CriterioExit();
    EXPECT_EQ(janela_->IdTransacao(), 8802);
    EXPECT_EQ(Titulos().FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt(), 5008);
    Titulos().Cancel();
}

TEST_F(ModificaTituloTeste, TituloEmOutraMoedaMostraACotacaoDoDiaDaBaixa)
{
    // 5002 in dollars (5.00 since 01/05; 5.25 from 10/05) in a settlement in reais.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET codigo_indice = 2 WHERE sequencial_titulo_receber = 5002;"
                           "INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (2, DATE '2024-05-10', 5.25)"));
    // The currency was changed behind the window's back, so the rows are read again, and Last then
    // goes to 5002.
    Titulos().Close();
    Titulos().Open();
    Titulos().Last();
    Modifica([&](TF_Liquidacao_Titulo_Modifica& f) {
        EXPECT_TRUE(f.Lbl_Cotacao->isVisibleTo(&f));
        // The settlement is dated 10/05/2024, so the 5.25 of that day applies and not the older
        // 5.00.
        EXPECT_EQ(f.Lbl_Valor_Cotacao->text(), QStringLiteral("10/05/2024 - R$ 5,25"));
        f.Cancela();
        return mrCancel;
    });
}

TEST_F(ModificaTituloTeste, SoUmFlagIgualA1LiberaContaOuValor)
{
    // Covers three values other than 1: 2, 0 and NULL. Each one switches its control off.
    Executa(QStringLiteral("UPDATE korva_fin.parametros SET rec_acrescimo2_permite_conta = 2, "
                           "rec_desconto2_permite_valor = 0, rec_desconto1_permite_conta = NULL WHERE codigo_empresa = 1"));
    Modifica([&](TF_Liquidacao_Titulo_Modifica& f) {
        EXPECT_TRUE(f.DBEdit_Contas[0]->isEnabled());
        EXPECT_TRUE(f.B_Contas[0]->isEnabled());
        EXPECT_FALSE(f.DBEdit_Contas[1]->isEnabled());
        EXPECT_FALSE(f.B_Contas[1]->isEnabled());
        EXPECT_FALSE(f.DBEdit_Contas[2]->isEnabled());
        // Account and value have separate flags: discount 1 cannot change its account here but
        // still takes an amount.
        EXPECT_TRUE(f.DBEdit_Valores[2]->isEnabled());
        EXPECT_FALSE(f.DBEdit_Valores[3]->isEnabled());
        f.Cancela();
        return mrCancel;
    });
}

// A post of the title row that does not come from the dialog's own save (the
// base's "save the changes?", the criterion's add) still has the dialog work
// the values out first: a net typed in "&Líquido" mode whose gross would pass
// the title's is refused as its save would refuse it.
TEST_F(ModificaTituloTeste, PostagemDaLinhaRecalculaODialogoAntesDeConferirOBruto)
{
    Modifica([&](TF_Liquidacao_Titulo_Modifica& f) {
        f.RB_Liquido->click();
        Define("DESCONTO1", "20");
        Define("CONTA_CD1", "3101");
        Define("VALOR_LIQUIDO", "490");  // gross 510.00 over the stored 500.00
        // Post is called directly, with no exit handler before it, so the gross checked here can
        // only have been worked out during the post: 490 + 20 = 510.
        EXPECT_EQ(Erro([&] { Titulos().Post(); }), QStringLiteral("Total de Valor Bruto maior que Valor do Título!"));
        EXPECT_EQ(Titulos().FieldByName("VALOR_BRUTO")->AsDecimal(), D("510"));
        Define("VALOR_LIQUIDO", "480");
        // 480 + 20 = 500 equals the title's gross, and the limit itself is allowed.
        EXPECT_EQ(Erro([&] { Titulos().Post(); }), QString());
        EXPECT_EQ(Titulos().FieldByName("VALOR_BRUTO")->AsDecimal(), D("500"));
        f.Cancela();
        return mrCancel;
    });
}

// A negative gross, net, surcharge or discount of a title row is refused
// before anything is written, naming the amount.
TEST_F(ModificaTituloTeste, ValorNegativoDaLinhaERecusadoENadaGrava)
{
    struct Caso {
        const char* campo;
        const char* mensagem;
    } casos[] = {{"VALOR_BRUTO", "O valor bruto do título não pode ser negativo!"},
                 {"ACRESCIMO2", "O valor do acréscimo 2 não pode ser negativo!"},
                 {"DESCONTO1", "O valor do desconto 1 não pode ser negativo!"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        // A new dialog for each case, cancelled at its end, so the negative value of one does not
        // reach the next.
        Modifica([&](TF_Liquidacao_Titulo_Modifica& f) {
            Define(c.campo, "-5");
            EXPECT_EQ(Erro([&] { Titulos().Post(); }), QString::fromUtf8(c.mensagem));
            f.Cancela();
            return mrCancel;
        });
        // The stored row still has the values the transaction was made with: gross 500.00 and zero
        // extras.
        EXPECT_EQ(Gravado("valor_bruto"), QStringLiteral("500.00"));
        EXPECT_EQ(Gravado("acrescimo2"), QStringLiteral("0.00"));
        EXPECT_EQ(Gravado("desconto1"), QStringLiteral("0.00"));
    }
}
