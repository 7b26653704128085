/*
 * Drives the settlement detail window from opening to posting, together with the dialogs and
 * panels it works with. Session list 2 names the titles; validarTitulos turns them into a
 * committed transaction, write-off kinds receive amounts, "&OK" settles everything and "Cancela"
 * deletes the transaction again. Session list 99 carries the titles payable picked for offsetting,
 * and giving the window an existing transaction before validarTitulos switches it to cancellation.
 * Tests set up configuration before the window reads it, queue the answers to modal dialogs before
 * the call that opens them, and then check screen, messages and database rows. Statements on the
 * session's lists go through NaSessao or korva::sql, other set-up through Executa.
 */
#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/FieldText.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/settlement/OrigemLiquidacao.h"
#include "src/settlement/CancelamentoEmCurso.h"
#include "src/settlement/CancelamentoLiquidacao.h"
#include "src/settlement/ListaRecebimentos.h"
#include "src/settlement/PainelTiposBaixa.h"
#include "src/settlement/PainelRecebimentoGraos.h"
#include "src/settlement/U_AdicionarTituloPagar.h"
#include "src/settlement/U_Identificacao_Credito.h"
#include "src/settlement/U_Identificacao_Credito_Detalhe.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe_Adiantamento.h"
#include "src/settlement/EfetivacaoLiquidacao.h"
#include "src/settlement/ValoresDigitados.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe.h"
#include "src/settlement/U_Liquidacao_Titulo_Modifica.h"
#include "tests/receivables/TituloReceberFixture.h"
#include "tests/support/FalhaInjetada.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <optional>

using namespace platform::ui;
using platform::Decimal;

namespace {

// Fixed answers for what the window asks of its opener, plus a counter of how often it asks for
// the selection to be read again: the posting tests expect one after a settlement and none after a
// refusal.
class OrigemJanela : public korva::liquidacao::OrigemLiquidacao {
public:
    qint64 EmpresaLocal() const override { return 1; }
    qint64 Empresa() const override { return 1; }
    QDate DataBase() const override { return QDate(2024, 5, 10); }
    Decimal TcValor() const override { return Decimal::Parse(u"1"); }
    QString ImpressoraPadrao() const override { return {}; }
    // The selection window's list read again after a posting.
    void AtualizaSelecao() override { ++atualizacoes; }
    int atualizacoes = 0;
};

// Title 5001: 1,000.00 with a fine of 30.00 due 01/05 (1,030.00 on 10/05);
// 5002: 500.00 not yet due; both in list 2.
class DetalheLiquidacaoTeste : public teste_titulo_receber::TituloReceberFixture {
protected:
    // Leaves two open titles worth 1,030.00 + 500.00 = 1,530.00 on the base date, the total many
    // tests below compare with. The fine on 5001 counts because that title is overdue on 10/05,
    // while 5002 is not due until June.
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        Executa(QStringLiteral("TRUNCATE korva_fin.transacao_liquidacao, korva_fin.transacao_titulo_receber CASCADE"));
        // A grain kind left by an earlier test would be checked by every "&OK".
        Executa(QStringLiteral("DELETE FROM korva_fin.tipo_baixa WHERE recebimento_graos = 1"));
        GravaTitulo(5001, QStringLiteral("DATE '2024-05-01'"), QStringLiteral("NULL"), QStringLiteral("multa = 30"));
        GravaTitulo(5002, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("valor = 500"));
        NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave IN (2, 99)"));
        NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 5001), (2, 5002)"));
        // The window is only created here. Tests call validarTitulos themselves, after changing
        // the configuration or the titles that it reads.
        janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
    }

    void TearDown() override
    {
        // Destroyed before the base fixture is torn down, so the window does not outlive what the
        // base set up.
        janela_.reset();
        TituloReceberFixture::TearDown();
    }

    // The name is pasted behind the korva_fin schema, and the count comes back as text, which is
    // why callers compare it with "0" or "1".
    QString Conta(const QString& tabela) { return Valor(QStringLiteral("SELECT count(*) FROM korva_fin.%1").arg(tabela)); }

    OrigemJanela origem_;
    std::unique_ptr<TF_Liquidacao_Titulo_Detalhe> janela_;
    platform::ui::testing::ScriptedDialogs dialogos_;
};

// Runs an action and returns the message of what it threw, or an empty string when it went
// through. Comparing the result with an empty string therefore states that the action was
// accepted.
QString Erro(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const std::exception& erro) {
        return QString::fromUtf8(erro.what());
    }
    return {};
}

}  // namespace

TEST_F(DetalheLiquidacaoTeste, AbreComOsTitulosDaLista2ETotalECancelaNaoDeixaTransacao)
{
    EXPECT_EQ(janela_->windowTitle(), QStringLiteral("Liquidação de Títulos"));
    janela_->validarTitulos();
    // A zero id would mean that no transaction was made, and the checks that follow would say
    // nothing about it.
    ASSERT_NE(janela_->IdTransacao(), 0);
    EXPECT_EQ(janela_->Q_Transacao_Titulo_Receber.RecordCount(), 2);
    EXPECT_EQ(janela_->Q_Transacao_Titulo_Receber.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt(), 5002)
        << "the cursor stays on the last title";
    EXPECT_EQ(janela_->Lbl_Total_Titulos->text(), QStringLiteral("1.530,00"));
    EXPECT_FALSE(janela_->GroupBox_Adiantamentos->isVisibleTo(janela_.get()));
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("1")) << "committed";

    // Returning the dialog's own result, instead of a fixed one, shows that it was the button that
    // closed the window.
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe>([](TF_Liquidacao_Titulo_Detalhe& f) {
        f.B_Cancela->click();
        return f.GetModalResult();
    });
    EXPECT_EQ(janela_->ShowModal(), mrCancel);
    // Cancelling deletes the transaction although it had been committed, header and titles alike,
    // and the window forgets its id.
    EXPECT_EQ(janela_->IdTransacao(), 0);
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("0"));
    EXPECT_EQ(Conta(QStringLiteral("transacao_titulo_receber")), QStringLiteral("0"));
}

// Generation has to be all or nothing: the insert of a title fails, and neither the header nor any
// title row may stay behind.
TEST_F(DetalheLiquidacaoTeste, GeracaoQueFalhaNaoDeixaCabecalhoNemTituloNemJanela)
{
    // NOT VALID spares the rows already there but still checks new ones. Title 5001 is above 900
    // and is refused, while 5002 with 500 would pass, so the failure comes from one title among
    // two.
    Executa(QStringLiteral("ALTER TABLE korva_fin.transacao_titulo_receber ADD CONSTRAINT teste_recusa "
                           "CHECK (valor_bruto < 900) NOT VALID"));
    EXPECT_ANY_THROW(janela_->validarTitulos());
    // Dropped before the checks, since the constraint belongs to the shared table and would
    // otherwise reach the tests that follow.
    Executa(QStringLiteral("ALTER TABLE korva_fin.transacao_titulo_receber DROP CONSTRAINT teste_recusa"));
    EXPECT_EQ(janela_->IdTransacao(), 0);
    EXPECT_FALSE(janela_->isVisible());
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("0"));
    EXPECT_EQ(Conta(QStringLiteral("transacao_titulo_receber")), QStringLiteral("0"));
}

TEST_F(DetalheLiquidacaoTeste, ModoCancelamentoMostraOEspelhoSemGerarEOCancelaAoSair)
{
    // Makes transaction 4321 from list 2 through the server's own procedure, in the session that
    // holds the list. The list is emptied only afterwards, so a window that tried to generate
    // again would find no titles.
    NaSessao(QStringLiteral("CALL pkg_transacao_liquidacao.gera_transacao_liquidacao(4321, 1, 1, '2024-05-10')"));
    NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 2"));
    // Must come before validarTitulos, which decides between generating and showing what exists by
    // whether a transaction was given.
    janela_->Set_ID_TRANSACAO_LIQUIDACAO(4321);
    janela_->validarTitulos();
    EXPECT_TRUE(janela_->Cancelamento());
    EXPECT_EQ(janela_->IdTransacao(), 4321);
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("1")) << "nothing generated";
    EXPECT_EQ(janela_->Q_Transacao_Titulo_Receber.RecordCount(), 2);

    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe>([](TF_Liquidacao_Titulo_Detalhe& f) {
        f.B_Cancela->click();
        return f.GetModalResult();
    });
    EXPECT_EQ(janela_->ShowModal(), mrCancel);
    // Leaving through "Cancela" removes the mirror too, though this window did not create it.
    EXPECT_EQ(Conta(QStringLiteral("transacao_liquidacao")), QStringLiteral("0"));
}

TEST_F(DetalheLiquidacaoTeste, LinhaDeTituloConfereContasEValorBrutoAntesDeGravar)
{
    Executa(QStringLiteral("INSERT INTO korva_fis.pais (codigo_pais, nome, id_pais) VALUES (55, 'Brasil', 1), (595, 'Paraguai', 2);"
                           "UPDATE korva_fis.empresa SET id_pais = 1 WHERE codigo_empresa = 1;"
                           "DELETE FROM korva_fis.conta_contabil WHERE codigo_conta_contabil = 900;"
                           "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, ativa) "
                           "VALUES (900, 1, '3101', 'Juros recebidos', 1)"));
    janela_->validarTitulos();
    auto& q = janela_->Q_Transacao_Titulo_Receber;
    // Writes one field of the current title and posts it. A refusal gives back its message and
    // cancels the edit, so the next call starts from a clean row; an accepted value stays posted
    // and gives an empty string.
    auto tenta = [&](const char* campo, const char* valor) -> QString {
        q.Edit();
        q.FieldByName(QLatin1String(campo))->SetAsDecimal(Decimal::Parse(QString::fromLatin1(valor)));
        try {
            q.Post();
        } catch (const std::exception& erro) {
            const QString texto = QString::fromUtf8(erro.what());
            q.Cancel();
            return texto;
        }
        return {};
    };
    // One cent of discount is enough to demand an account; a discount of zero needs none.
    EXPECT_EQ(tenta("DESCONTO1", "0.01"), QStringLiteral("Falta Conta Desconto 1 !"));
    EXPECT_EQ(tenta("DESCONTO1", "0.00"), QString());
    // The cursor is on title 5002, worth 500.00, so 500.01 is one cent too many and 499.99 passes.
    EXPECT_EQ(tenta("VALOR_BRUTO", "500.01"), QStringLiteral("Total de Valor Bruto maior que Valor do Título!"));
    EXPECT_EQ(tenta("VALOR_BRUTO", "499.99"), QString());

    // The company's country changes while the window is open and the next Post already follows it.
    // In whole units 500.49 counts as 500 and is accepted, while 500.51 counts as 501 and exceeds
    // the title.
    Executa(QStringLiteral("UPDATE korva_fis.empresa SET id_pais = 2 WHERE codigo_empresa = 1"));
    EXPECT_EQ(tenta("VALOR_BRUTO", "500.49"), QString()) << "whole units outside country 55";
    EXPECT_EQ(tenta("VALOR_BRUTO", "500.51"), QStringLiteral("Total de Valor Bruto maior que Valor do Título!"));

    // The user gives the account by number; Post looks up its code, 3101 giving 900, and adds the
    // surcharges up, 2.50 + 0 = 2.50.
    q.Edit();
    q.FieldByName("ACRESCIMO1")->SetAsDecimal(Decimal::Parse(u"2.50"));
    q.FieldByName("CONTA_CA1")->SetAsString(QStringLiteral("3101"));
    q.FieldByName("ACRESCIMO2")->SetAsDecimal(Decimal::Parse(u"0"));
    q.Post();
    EXPECT_EQ(q.FieldByName("ACRESCIMOS")->AsDecimal(), Decimal::Parse(u"2.50"));
    EXPECT_EQ(q.FieldByName("CONTA_ACRESCIMO1")->AsLargeInt(), 900) << "the number gives the ledger account's code";
}

TEST_F(DetalheLiquidacaoTeste, ContasDaLinhaDeTituloPrecisamEstarAtivasESerDeUltimoNivel)
{
    // 3101 active leaf; 3102 inactive; 3100 has a child; 3200 is an active
    // leaf of company 2 but has a child in company 1; 4000 of company 2 only.
    Executa(QStringLiteral(
        "DELETE FROM korva_fis.conta_contabil WHERE codigo_conta_contabil BETWEEN 900 AND 999;"
        "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, ativa, codigo_conta_pai) "
        "VALUES (900, 1, '3101', 'Juros recebidos', 1, 902), (901, 1, '3102', 'Descontos antigos', 0, NULL), "
        "(902, 1, '3100', 'Receitas financeiras', 1, NULL), (903, 2, '3200', 'Oriental juros', 1, NULL), "
        "(904, 1, '3200', 'Grupo juros', 1, NULL), (905, 1, '3201', 'Filho', 1, 904), "
        "(906, 2, '4000', 'Só da Oriental', 1, NULL)"));
    janela_->validarTitulos();
    auto& q = janela_->Q_Transacao_Titulo_Receber;
    // One amount column, one account number and the outcome. recusa is the expected message, empty
    // when accepted. codigo above zero is the account code Post must fill in, below zero says that
    // the column must be null, and zero leaves it unchecked.
    struct Caso {
        const char* nome;
        const char* valor;
        const char* conta;
        const char* coluna;
        const char* contaColuna;
        const char* recusa;
        qint64 codigo;
    };
    const Caso casos[] = {
        {"ativa de último nível", "ACRESCIMO1", "3101", "CONTA_CA1", "CONTA_ACRESCIMO1", "", 900},
        {"inativa", "DESCONTO1", "3102", "CONTA_CD1", "CONTA_DESCONTO1",
         "ATENÇÃO: Conta Desconto 1 não está ativa. Por Favor, selecione outra.", 0},
        {"sintética", "ACRESCIMO2", "3100", "CONTA_CA2", "CONTA_ACRESCIMO2",
         "ATENÇÃO: Conta Acréscimo 2 não está ativa. Por Favor, selecione outra.", 0},
        {"de outra empresa", "DESCONTO2", "4000", "CONTA_CD2", "CONTA_DESCONTO2",
         "ATENÇÃO: Conta Desconto 2 não está ativa. Por Favor, selecione outra.", 0},
        {"conta 0 sem valor", "DESCONTO2", "0", "CONTA_CD2", "CONTA_DESCONTO2", "", -1},
    };
    for (const Caso& c : casos) {
        q.Edit();
        // Account "0" goes with a zero amount, the one case in which no account is needed; the
        // others take 1.00 so that the account is really examined.
        q.FieldByName(QLatin1String(c.valor))->SetAsDecimal(QString::fromLatin1(c.conta) == QLatin1String("0")
                                                                 ? Decimal()
                                                                 : Decimal::Parse(u"1.00"));
        q.FieldByName(QLatin1String(c.coluna))->SetAsString(QString::fromLatin1(c.conta));
        EXPECT_EQ(Erro([&] { q.Post(); }), QString::fromUtf8(c.recusa)) << c.nome;
        if (c.codigo > 0)
            EXPECT_EQ(q.FieldByName(QLatin1String(c.contaColuna))->AsLargeInt(), c.codigo) << c.nome;
        if (c.codigo < 0)
            EXPECT_TRUE(q.FieldByName(QLatin1String(c.contaColuna))->IsNull()) << c.nome;
        // A refused Post leaves the row in edit. It is cancelled so that the rejected account does
        // not spill over into the next case.
        if (q.State() != platform::db::DataSetState::Browse)
            q.Cancel();
    }

    // Active in the current company, but with a child in the local one.
    NaSessao(QStringLiteral("CALL pkg_korva.set_empresa(2)"));
    q.Edit();
    q.FieldByName("ACRESCIMO1")->SetAsDecimal(Decimal::Parse(u"1.00"));
    q.FieldByName("CONTA_CA1")->SetAsString(QStringLiteral("3200"));
    EXPECT_EQ(Erro([&] { q.Post(); }), QStringLiteral("Conta Acréscimo não é de último nível !"));
    q.Cancel();
    // The current company is session state, so it is put back after use.
    NaSessao(QStringLiteral("CALL pkg_korva.set_empresa(1)"));
}

TEST_F(DetalheLiquidacaoTeste, CaixaEmUsoMostraSaldoEEscolaTravaCabecalho)
{
    // The day before leaves 300 - 100 = 200 as opening balance; the base date adds a debit of 50
    // and a credit of 20. The labels must give 200 - 50 + 20 = 170.
    Executa(QStringLiteral(
        "UPDATE korva.config_korva SET utiliza_caixa_financeira = 1, permite_alterar_data_baixa = 0;"
        "UPDATE korva_fis.empresa SET ramo_atividade = 'ESCO' WHERE codigo_empresa = 1;"
        "INSERT INTO korva_fin.saldo_conta (sequencial_conta_corrente, data, valor_debito, valor_credito) VALUES "
        "(10, DATE '2024-05-09', 100, 300), (10, DATE '2024-05-10', 50, 20)"));
    janela_->validarTitulos();
    // isVisibleTo asks whether the panel would show if the window did. The window is not on screen
    // in this test, so isVisible would be false whatever the configuration.
    EXPECT_TRUE(janela_->Panel_Saldo->isVisibleTo(janela_.get()));
    EXPECT_FALSE(janela_->Lista_Cheques->Troco()->isHidden());
    EXPECT_FALSE(janela_->Edt_Data_Baixa->isEnabled());
    EXPECT_EQ(janela_->v_ramo_atividade, QStringLiteral("ESCO"));
    for (auto* edit : janela_->Panel_Cabecalho->findChildren<QLineEdit*>())
        EXPECT_TRUE(edit->isReadOnly()) << edit->objectName().toStdString();

    // Setting the field from code runs no exit handler, so the balance is refreshed by an explicit
    // call.
    janela_->Q_Transacao_Liquidacao.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsInteger(10);
    janela_->AtualizaSaldo();
    EXPECT_EQ(janela_->Lbl_Saldo_Anterior->text(), QStringLiteral("200,00"));
    EXPECT_EQ(janela_->Lbl_Debito->text(), QStringLiteral("50,00"));
    EXPECT_EQ(janela_->Lbl_Credito->text(), QStringLiteral("20,00"));
    EXPECT_EQ(janela_->Lbl_Saldo_Atual->text(), QStringLiteral("170,00"));
}

// The counterpart of the test before: without the cash register the balance and change controls
// are hidden, the date may be altered, and with another line of business the header edits stay
// writable.
TEST_F(DetalheLiquidacaoTeste, SemCaixaEscondeSaldoEOutroRamoLiberaCabecalho)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_caixa_financeira = 0, permite_alterar_data_baixa = 1"));
    janela_->validarTitulos();
    EXPECT_FALSE(janela_->Panel_Saldo->isVisibleTo(janela_.get()));
    EXPECT_FALSE(janela_->Panel_Caixa->isVisibleTo(janela_.get()));
    EXPECT_TRUE(janela_->Lista_Cheques->Troco()->isHidden());
    EXPECT_TRUE(janela_->Edt_Data_Baixa->isEnabled());
    for (auto* edit : janela_->Panel_Cabecalho->findChildren<QLineEdit*>())
        EXPECT_FALSE(edit->isReadOnly()) << edit->objectName().toStdString();
}

TEST_F(DetalheLiquidacaoTeste, DataBaixaNaoMudaComChequeDeOutraEmissao)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET permite_alterar_data_baixa = 1;"
                           "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) "
                           "VALUES (2, 'Cheque', 'C', 1) ON CONFLICT DO NOTHING"));
    janela_->validarTitulos();
    auto* data = static_cast<QDateEdit*>(janela_->Edt_Data_Baixa);
    // Enter and Exit are called as a pair, as when the user passes through the edit; the refusal
    // further down puts back the date the edit had before it was changed.
    janela_->Edt_Data_BaixaEnter();
    data->setDate(QDate(2024, 5, 11));
    janela_->Edt_Data_BaixaExit();  // nothing issued yet: the date changes
    EXPECT_EQ(janela_->Q_Transacao_Liquidacao.FieldByName("DATA_BAIXA")->AsDateTime().date(), QDate(2024, 5, 11));

    // Kind row 700 is of kind 2, a cheque. On its own it blocks nothing; the receipt inserted
    // next, issued on 11/05, is what ties the settlement to that date.
    NaSessao(QStringLiteral("CALL pkg_transacao_liquidacao.gera_transacao_tipo_baixa(700, %1, 2, 100, 0, NULL, NULL, NULL)")
                 .arg(janela_->IdTransacao()));
    Executa(QStringLiteral("INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa, "
                           "data_emissao, valor) VALUES (1, 700, DATE '2024-05-11', 100)"));
    janela_->Edt_Data_BaixaEnter();
    data->setDate(QDate(2024, 5, 12));
    // A try block instead of EXPECT_THROW, because the text of the exception is checked as well.
    // ADD_FAILURE covers the case in which nothing is thrown.
    try {
        janela_->Edt_Data_BaixaExit();
        ADD_FAILURE() << "a cheque of 11/05 keeps the date";
    } catch (const std::exception& erro) {
        EXPECT_EQ(QString::fromUtf8(erro.what()),
                  QStringLiteral("ATENÇÃO: A \"Data Baixa\" não pode ser alterada pois já existe(m) cheque(s) ou titulo(s) "
                                 "de conversão lançado(s) no(s) tipo(s) de baixa do tipo \"Cheque\" ou \"Conversão\".\r"
                                 "Para realizar esta operação será necessário excluir o(s) cheque(s)/titulo(s)!"));
    }
    // The refusal resets both the edit and the field, so screen and row agree on the last date
    // accepted.
    EXPECT_EQ(data->date(), QDate(2024, 5, 11));
    EXPECT_EQ(janela_->Q_Transacao_Liquidacao.FieldByName("DATA_BAIXA")->AsDateTime().date(), QDate(2024, 5, 11));
}


// Two settings act together: the local company setting decides which accounts can be found, and
// the cash register setting decides whether an unknown one is refused or just left blank.
TEST_F(DetalheLiquidacaoTeste, ContaDoCabecalhoVemDasContasRecebedorasEDesconhecidaSoRecusaComCaixa)
{
    Executa(QStringLiteral("INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) "
                           "VALUES (1, 'Banco', 'B', 1) ON CONFLICT DO NOTHING"));
    struct Caso {
        const char* nome;
        int utilizaEmpresaLocal, caixa;
        const char* numero;
        // Account 999 is number 12 and belongs to another company, so it is found only in the case
        // without the company filter. A null field reads as 0, which makes 0 the value for not
        // found.
        qint64 sequencial;  // 0: not found
        const char* recusa;
    };
    const Caso casos[] = {
        {"conta da empresa local", 1, 0, "12345", 10, ""},
        {"conta de outra empresa, por empresa local, sem caixa", 1, 0, "999", 0, ""},
        {"conta de outra empresa, por empresa local, com caixa", 1, 1, "999", 0, "Número de Conta Corrente Inválido !"},
        {"conta de outra empresa sem filtro de empresa", 0, 1, "999", 12, ""},
        {"número que não existe, com caixa", 0, 1, "4242", 0, "Número de Conta Corrente Inválido !"},
    };
    for (const Caso& c : casos) {
        Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_empresa_local = %1, utiliza_caixa_financeira = %2")
                    .arg(c.utilizaEmpresaLocal)
                    .arg(c.caixa));
        // Built anew for each case, after the update, so that the window starts with the settings
        // of that case.
        janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
        janela_->validarTitulos();
        janela_->Edt_Numero_Conta->setText(QString::fromLatin1(c.numero));
        EXPECT_EQ(Erro([&] { janela_->Edt_Numero_ContaExit(); }), QString::fromUtf8(c.recusa)) << c.nome;
        auto& q = janela_->Q_Transacao_Liquidacao;
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsLargeInt(), c.sequencial) << c.nome;
        // Compares two conditions: the account's name must be blank exactly when no account was
        // found.
        EXPECT_EQ(q.FieldByName("NOME_CONTA")->AsString().isEmpty(), c.sequencial == 0) << c.nome;
    }
    // The last window found nothing: a known number fills name, bank and agency.
    janela_->Edt_Numero_Conta->setText(QStringLiteral("12345"));
    janela_->Edt_Numero_ContaExit();
    EXPECT_EQ(janela_->Q_Transacao_Liquidacao.FieldByName("NOME_CONTA")->AsString(), QStringLiteral("Itaú Movimento"));
    EXPECT_EQ(janela_->Q_Transacao_Liquidacao.FieldByName("BANCO")->AsString(), QStringLiteral("341 - Itaú"));
    EXPECT_EQ(janela_->Q_Transacao_Liquidacao.FieldByName("AGENCIA")->AsString(), QStringLiteral("0001 - "));

    // An account no receipt kind may use is not a receiving account.
    Executa(QStringLiteral("DELETE FROM korva_fin.tipo_baixa_conta_corrente;"
                           "INSERT INTO korva_fin.tipo_baixa_conta_corrente (codigo_tipo_baixa, sequencial_conta_corrente) "
                           "SELECT codigo_tipo_baixa, 11 FROM korva_fin.tipo_baixa"));
    // Same window and still number 12345, now refused: each kind is linked to account 11 alone,
    // and account 10 is no longer one that any of them may use.
    EXPECT_EQ(Erro([&] { janela_->Edt_Numero_ContaExit(); }), QStringLiteral("Número de Conta Corrente Inválido !"));
    // The links are taken away again so that they do not narrow the accounts in other tests.
    Executa(QStringLiteral("DELETE FROM korva_fin.tipo_baixa_conta_corrente"));
}

// In a school's locked header the user cannot correct the number, so leaving the edit must raise
// nothing, even for an unknown account with the cash register on.
TEST_F(DetalheLiquidacaoTeste, CabecalhoTravadoNaoConfereAConta)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_caixa_financeira = 1;"
                           "UPDATE korva_fis.empresa SET ramo_atividade = 'ESCO' WHERE codigo_empresa = 1"));
    janela_->validarTitulos();
    janela_->Edt_Numero_Conta->setText(QStringLiteral("4242"));
    EXPECT_EQ(Erro([&] { janela_->Edt_Numero_ContaExit(); }), QString());
    // Called directly because click() on a disabled button would never reach the handler. No
    // answer is queued, as the handler itself has to return without opening a search.
    janela_->B_Pesquisa_ContaClick();  // disabled: no lookup is shown
}

// Follows one header through three states: stored without an account while no kind needs one,
// refused once a cheque is there, and then refused for an offset without any title payable picked.
TEST_F(DetalheLiquidacaoTeste, CabecalhoSemContaSoGravaSemChequeNemCompensacaoSemTitulosAPagar)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_caixa_financeira = 0;"
                           "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES "
                           "(2, 'Cheque', 'C', 1), (98, 'Compensação', 'CD', 1) ON CONFLICT DO NOTHING"));
    janela_->validarTitulos();
    auto& q = janela_->Q_Transacao_Liquidacao;
    // The header is already open for editing after validarTitulos, so the field is set and posted
    // without a call to Edit; after that Post, the next change needs one.
    q.FieldByName("NUMERO_CONTA")->SetAsString(QStringLiteral("4242"));
    q.Post();
    EXPECT_TRUE(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->IsNull()) << "no cheque: stored without an account";

    NaSessao(QStringLiteral("CALL pkg_transacao_liquidacao.gera_transacao_tipo_baixa(700, %1, 2, 100, 0, NULL, NULL, NULL)")
                 .arg(janela_->IdTransacao()));
    q.Edit();
    // The same unknown account that was stored a moment ago is refused now that cheque row 700
    // exists. The row stays in edit so that the number can be corrected.
    EXPECT_EQ(Erro([&] { q.Post(); }), QStringLiteral("Número de Conta Corrente Inválido !"));
    EXPECT_EQ(q.State(), platform::db::DataSetState::Edit);

    q.FieldByName("NUMERO_CONTA")->SetAsString(QStringLiteral("12345"));
    // Kind 98 has type 'CD', an offset against titles payable, and nothing was put in list 99.
    NaSessao(QStringLiteral("CALL pkg_transacao_liquidacao.gera_transacao_tipo_baixa(701, %1, 98, 50, 0, NULL, NULL, NULL)")
                 .arg(janela_->IdTransacao()));
    EXPECT_THROW(q.Post(), platform::EAbort);
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Não existe Titulos a Pagar selecionados, verifique!")});
    // The account had already been looked up when the offset check stopped the Post, so its number
    // 10 stays in the row.
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsLargeInt(), 10);
}

TEST_F(DetalheLiquidacaoTeste, CaixaMostraOSaldoDoCaixaDesdeAUltimaAbertura)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_caixa_financeira = 1; DELETE FROM korva_fin.caixa_financeira"));
    // Writes one cash line for account 10. The ids rise from call to call and give the lines their
    // order.
    auto lanca = [&](int id, const char* tipo, const char* valor) {
        Executa(QStringLiteral("INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, "
                               "tipo, valor) VALUES (%1, 10, '%2', %3)")
                    .arg(id)
                    .arg(QLatin1String(tipo), QLatin1String(valor)));
    };
    auto saldo = [&] { return Valor(QStringLiteral("SELECT pkg_caixa_financeira.saldo(10)::numeric(15,2)")); };
    EXPECT_EQ(saldo(), QStringLiteral("0.00")) << "never opened";
    lanca(1, "A", "999");
    lanca(2, "F", "999");
    lanca(3, "A", "100");
    lanca(4, "+", "50");
    lanca(5, "-", "30");
    lanca(6, "C", "20.5");
    lanca(7, "*", "7");
    lanca(8, "P", "140.5");
    EXPECT_EQ(saldo(), QStringLiteral("140.50")) << "from the last opening; earlier cash and partial closings count nothing";

    janela_->validarTitulos();
    janela_->Q_Transacao_Liquidacao.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsInteger(10);
    janela_->AtualizaSaldo();
    EXPECT_EQ(janela_->Lbl_Saldo_Caixa->text(), QStringLiteral("140,50"));

    // With a closing as the last line no cash is open, and the balance falls to zero.
    lanca(9, "F", "140.5");
    EXPECT_EQ(saldo(), QStringLiteral("0.00")) << "closed";
}

TEST_F(DetalheLiquidacaoTeste, MoedaDoCabecalhoEscondeCambioEmReaisEMostraComTituloDeOutraMoeda)
{
    janela_->validarTitulos();  // titles and transaction in reais, the dollar configured
    auto* cambio = janela_->findChild<QLineEdit*>(QStringLiteral("Edt_Valor_Cambio"));
    auto* moeda = janela_->findChild<QLineEdit*>(QStringLiteral("Edt_Moeda"));
    // isHidden tells whether the control itself was hidden, which can be asked although the window
    // is not shown.
    EXPECT_TRUE(cambio->isHidden());
    EXPECT_FALSE(moeda->isHidden());
    EXPECT_EQ(moeda->text(), QStringLiteral("1"));
    EXPECT_EQ(janela_->v_conta_moeda_internacional, 0);

    // Without a foreign currency configured a dollar title is settled abroad,
    // at the selection window's rate.
    Executa(QStringLiteral("UPDATE korva.config_korva SET moeda_estrangeira1 = NULL;"
                           "UPDATE korva_fin.titulo_receber SET codigo_indice = 2 WHERE sequencial_titulo_receber = 5002"));
    janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
    janela_->validarTitulos();
    EXPECT_EQ(janela_->v_conta_moeda_internacional, 1);
    // Looked up again because the earlier pointers went with the window that was replaced.
    cambio = janela_->findChild<QLineEdit*>(QStringLiteral("Edt_Valor_Cambio"));
    EXPECT_EQ(cambio->isHidden(), true) << "two cifras among the titles";
    // The rate of 1 is the one the test's opener answers in TcValor.
    EXPECT_EQ(janela_->Q_Transacao_Liquidacao.FieldByName("TC_VALOR")->AsDecimal(), Decimal::Parse(u"1"));
}

// The offer depends on titles payable left open with a supplier of the same entity as the client.
// It is tried with a refusal, an acceptance, titles of two clients and nothing open.
TEST_F(DetalheLiquidacaoTeste, ClienteComTitulosAPagarAbertosRecebeAOfertaDeCompensacao)
{
    // Supplier 300 is given entity 10, the one the client's titles lead to. Title payable 9001 is
    // open, while 9002 has a settlement date and does not count.
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.parametros (codigo_empresa) SELECT 1 WHERE NOT EXISTS "
        "(SELECT 1 FROM korva_fin.parametros WHERE codigo_empresa = 1);"
        "UPDATE korva_fin.parametros SET utiliza_compensacao_financeira = 1 WHERE codigo_empresa = 1;"
        "DELETE FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (9001, 9002);"
        "DELETE FROM korva_mat.fornecedor WHERE codigo_fornecedor = 300;"
        "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade) VALUES (300, 10);"
        "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, valor, data_baixa) VALUES "
        "(9001, 300, 200, NULL), (9002, 300, 50, DATE '2024-05-01')"));
    const QString pergunta = QStringLiteral(
        "Identificamos que o Cliente 100 - SILVA CARNES LTDA possui Títulos a Pagar abertos. Deseja compensá-los?");
    struct Chamada {
        qint64 cliente, empresa, indice;
        QDate data;
    };
    std::vector<Chamada> chamadas;
    // Opens a fresh window whose picking step is replaced by a recorder, so the test sees what
    // would be passed to the dialog without opening it. chamadas lives outside and goes on
    // counting across windows.
    auto abre = [&] {
        janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
        janela_->AdicionaTitulosPagar = [&](qint64 cliente, qint64 empresa, qint64 indice, const QDate& data) {
            chamadas.push_back({cliente, empresa, indice, data});
        };
        janela_->validarTitulos();
    };

    abre();
    dialogos_->Answer(mrNo);
    janela_->OfereceCompensacao();
    EXPECT_EQ(dialogos_->Texts(), QStringList{pergunta});
    EXPECT_TRUE(chamadas.empty());

    dialogos_->Answer(mrYes);
    janela_->OfereceCompensacao();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].cliente, 100);
    EXPECT_EQ(chamadas[0].indice, 1);
    EXPECT_EQ(chamadas[0].data, QDate(2024, 5, 10));
    // Looking through the titles for their client moves the cursor, so it has to be put back on
    // the title the user was at.
    EXPECT_EQ(janela_->Q_Transacao_Titulo_Receber.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt(), 5002)
        << "the cursor returns to the title it was on";
    EXPECT_TRUE(janela_->B_Modifica->isEnabled());

    // A second client of the same entity: the offer comes, the offset does not.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET codigo_cliente = 102 WHERE sequencial_titulo_receber = 5002"));
    abre();
    dialogos_->Answer(mrYes);
    janela_->OfereceCompensacao();
    EXPECT_EQ(dialogos_->Texts().last(),
              QStringLiteral("Operação não permitida! Os Títulos selecionados não são do mesmo Cliente!"));
    // Still the one call of the accepted offer: the mixed clients stopped the second before
    // picking began.
    EXPECT_EQ(chamadas.size(), 1u);

    // Nothing open: nothing is asked.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET data_baixa = DATE '2024-05-01' WHERE sequencial_titulo_pagar = 9001"));
    abre();
    // Counted beforehand because the list of texts still holds those of the earlier steps.
    const auto antes = dialogos_->Texts().size();
    janela_->OfereceCompensacao();
    EXPECT_EQ(dialogos_->Texts().size(), antes);
}

// After the offer's yes the titles payable picked are read again and the
// company's offset kind takes the smaller of their open total and the titles
// total (1,530.00), stored as a typed amount is; also when the dialog fails.
TEST_F(DetalheLiquidacaoTeste, OfertaAceitaDaAoTipoDeCompensacaoOMenorDosTotais)
{
    // The kind that receives the offset is not fixed: the company's sales parameters name it, here
    // 98. Two open titles payable, 200 and 2,000, make totals on either side of the 1,530.00 to
    // receive.
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.parametros (codigo_empresa) SELECT 1 WHERE NOT EXISTS "
        "(SELECT 1 FROM korva_fin.parametros WHERE codigo_empresa = 1);"
        "UPDATE korva_fin.parametros SET utiliza_compensacao_financeira = 1 WHERE codigo_empresa = 1;"
        "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES "
        "(98, 'Compensação', 'CD', 1) ON CONFLICT DO NOTHING;"
        "INSERT INTO korva_ven.parametros (codigo_empresa) SELECT 1 WHERE NOT EXISTS "
        "(SELECT 1 FROM korva_ven.parametros WHERE codigo_empresa = 1);"
        "UPDATE korva_ven.parametros SET tipo_baixa_compen_dev_receber = 98 WHERE codigo_empresa = 1;"
        "DELETE FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (9001, 9003);"
        "DELETE FROM korva_mat.fornecedor WHERE codigo_fornecedor = 300;"
        "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade) VALUES (300, 10);"
        "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, valor, data_baixa) VALUES "
        "(9001, 300, 200, NULL), (9003, 300, 2000, NULL)"));
    // Reads the amount stored on the offset kind's row of the current transaction; without such a
    // row the result is empty, which the refused offer expects.
    auto gravado = [&] {
        return Valor(QStringLiteral("SELECT valor::numeric(15,2) FROM korva_fin.transacao_tipo_baixa "
                                    "WHERE codigo_tipo_baixa = 98 AND id_transacao_liquidacao = %1")
                         .arg(janela_->IdTransacao()));
    };
    struct Caso {
        const char* nome;
        platform::ui::ModalResult resposta;
        // Pasted into the VALUES list of the insert below. "9001), (99, 9003" therefore becomes
        // two rows, (99, 9001) and (99, 9003), and the payable total 200 + 2000 = 2200 is capped
        // at 1530.
        QString escolhidos;  // what the dialog puts in list 99
        bool falha;
        QString esperado;
    } casos[] = {
        {"no: no dialog, no amount", mrNo, QStringLiteral("9001"), false, QString()},
        {"fewer payable than received", mrYes, QStringLiteral("9001"), false, QStringLiteral("200.00")},
        {"more payable than received", mrYes, QStringLiteral("9001), (99, 9003"), false, QStringLiteral("1530.00")},
        {"the dialog fails after picking", mrYes, QStringLiteral("9001"), true, QStringLiteral("200.00")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Executa(QStringLiteral("TRUNCATE korva_fin.transacao_liquidacao CASCADE"));
        // List 99 belongs to the session and outlives the window, so titles picked in one case
        // would otherwise be offered again in the next.
        NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 99"));
        janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
        janela_->AdicionaTitulosPagar = [&](qint64, qint64, qint64, const QDate&) {
            NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (99, %1)").arg(c.escolhidos));
            // Thrown after the insert, as when a dialog breaks once the user has picked. The
            // exception must reach the caller, and the offset kind must still get the 200.00 of
            // the title already in the list.
            if (c.falha)
                throw std::runtime_error("dialog failed");
        };
        janela_->validarTitulos();
        ASSERT_GE(janela_->Painel_Tipos_Baixa->Tipos().Procura(98), 0) << "the company's offset kind is listed";
        dialogos_->Answer(c.resposta);
        if (c.falha)
            EXPECT_THROW(janela_->OfereceCompensacao(), std::runtime_error);
        else
            janela_->OfereceCompensacao();
        EXPECT_EQ(gravado(), c.esperado);
    }
}

// Taking a title payable out of the offset asks first, drops it from the
// picked ones in one transaction and gives the offset kind what remains.
TEST_F(DetalheLiquidacaoTeste, TituloPagarExcluidoDaCompensacaoRecalculaOTipo)
{
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES "
        "(98, 'Compensação', 'CD', 1) ON CONFLICT DO NOTHING;"
        "INSERT INTO korva_ven.parametros (codigo_empresa) SELECT 1 WHERE NOT EXISTS "
        "(SELECT 1 FROM korva_ven.parametros WHERE codigo_empresa = 1);"
        "UPDATE korva_ven.parametros SET tipo_baixa_compen_dev_receber = 98 WHERE codigo_empresa = 1;"
        "DELETE FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (9001, 9003);"
        "DELETE FROM korva_mat.fornecedor WHERE codigo_fornecedor = 300;"
        "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade) VALUES (300, 10);"
        "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, valor, data_baixa) VALUES "
        "(9001, 300, 200, NULL), (9003, 300, 2000, NULL)"));
    NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (99, 9001), (99, 9003)"));
    auto escolhidos = [&] {
        // the picked ones live in the window's own session
        return korva::sql::Valor(QStringLiteral("SELECT string_agg(numero::bigint::text, ',' ORDER BY numero) "
                                                "FROM korva.clausula_in WHERE chave = 99"),
                                 {})
            .toString();
    };
    auto gravado = [&] {
        return Valor(QStringLiteral("SELECT valor::numeric(15,2) FROM korva_fin.transacao_tipo_baixa "
                                    "WHERE codigo_tipo_baixa = 98 AND id_transacao_liquidacao = %1")
                         .arg(janela_->IdTransacao()));
    };
    janela_->validarTitulos();
    // Both titles are picked, 2,200.00 in all, so the kind starts at the smaller total, the
    // 1,530.00 to receive.
    janela_->AtualizaTitulosPagar();
    EXPECT_EQ(gravado(), QStringLiteral("1530.00"));

    // With a "no" the list and the stored amount both stay as they were.
    dialogos_->Answer(mrNo);
    janela_->ExcluiTituloPagar(9003);
    EXPECT_EQ(dialogos_->Texts().last(), QStringLiteral("Confirmar Exclusão do Titulo Selecionado?"));
    EXPECT_EQ(escolhidos(), QStringLiteral("9001,9003"));
    EXPECT_EQ(gravado(), QStringLiteral("1530.00"));

    {
        // Makes the removal itself fail after the user has agreed. The inner block ends the
        // failure, so the next attempt can succeed.
        korva::test::FalhaInjetada recusa(Data_Base(), QStringLiteral("korva.clausula_in_dados"));
        dialogos_->Answer(mrYes);
        EXPECT_THROW(janela_->ExcluiTituloPagar(9003), std::exception);
    }
    EXPECT_EQ(escolhidos(), QStringLiteral("9001,9003")) << "nothing taken out";
    EXPECT_EQ(gravado(), QStringLiteral("1530.00"));

    dialogos_->Answer(mrYes);
    janela_->ExcluiTituloPagar(9003);
    EXPECT_EQ(escolhidos(), QStringLiteral("9001"));
    // With 9003 gone the payable total is 200, now below the 1,530.00 of the titles, and becomes
    // the amount.
    EXPECT_EQ(gravado(), QStringLiteral("200.00")) << "what remains payable";
}

// The selected titles payable: their grid with its footer sum, "Exclui" on
// only with rows (asks first), "Adiciona" through the titles payable dialog;
// the list is read again after each.
TEST_F(DetalheLiquidacaoTeste, PainelDosTitulosAPagarSelecionados)
{
    Executa(QStringLiteral(
        "DELETE FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (9001, 9003);"
        "DELETE FROM korva_mat.fornecedor WHERE codigo_fornecedor = 300;"
        "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (300, 10, 'FRIGO SUL');"
        "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_fornecedor, valor, data_emissao) "
        "VALUES (9001, 'P1', 300, 200, DATE '2024-04-01'), (9003, 'P3', 300, 1234.5, DATE '2024-04-02')"));
    std::vector<qint64> clientes;
    // Set before the click so that "Adiciona" runs this instead of the real dialog: it records the
    // client and picks both titles.
    janela_->AdicionaTitulosPagar = [&](qint64 cliente, qint64, qint64, const QDate&) {
        clientes.push_back(cliente);
        NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (99, 9001), (99, 9003)"));
    };
    janela_->validarTitulos();
    QPushButton* exclui = janela_->B_Exclui_Titulo_Pagar;
    QPushButton* adiciona = janela_->B_Adiciona_Titulo_Pagar;
    EXPECT_EQ(exclui->toolTip(), QStringLiteral("Excluir Titulo a Pagar"));
    EXPECT_EQ(adiciona->toolTip(), QStringLiteral("Adicionar Titulo(s) a Pagar"));
    auto* painel = janela_->findChild<QGroupBox*>(QStringLiteral("Painel_Titulos_Pagar"));
    ASSERT_NE(painel, nullptr);
    EXPECT_EQ(painel->title(), QStringLiteral("Títulos a Pagar selecionados"));
    // The delete button depends on the grid having rows, so it starts off; it goes on after the
    // titles are added and off again once the last is deleted.
    EXPECT_FALSE(exclui->isEnabled()) << "nothing picked";

    adiciona->click();
    ASSERT_EQ(clientes, std::vector<qint64>{100});
    DBGrid* grade = janela_->grdTitulosPagar;
    ASSERT_EQ(grade->Model()->rowCount(), 2);
    QStringList titulos;
    for (int c = 0; c < grade->Columns().Count(); ++c)
        titulos << grade->Columns()[c]->Title().Caption();
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Espécie"), QStringLiteral("Chave"), QStringLiteral("Título"),
                                     QStringLiteral("Favorecido"), QStringLiteral("Valor Aberto")}));
    // 200.00 + 1,234.50 = 1,434.50, in the amount column, whose index is 4.
    EXPECT_EQ(grade->Footer().Text(4), QStringLiteral("1.434,50"));
    EXPECT_EQ(grade->Model()->index(1, 4).data().toString(), QStringLiteral("1.234,50"));
    EXPECT_TRUE(exclui->isEnabled());

    // Each deletion asks again, so each needs its own answer. The first leaves one row, the second
    // none.
    dialogos_->Answer(mrYes);
    exclui->click();
    EXPECT_EQ(dialogos_->Texts().last(), QStringLiteral("Confirmar Exclusão do Titulo Selecionado?"));
    EXPECT_EQ(grade->Model()->rowCount(), 1);
    dialogos_->Answer(mrYes);
    exclui->click();
    EXPECT_EQ(grade->Model()->rowCount(), 0);
    EXPECT_FALSE(exclui->isEnabled());
}

// A click on a column title of the titles grid orders the titles by it,
// the next click the other way round.
TEST_F(DetalheLiquidacaoTeste, TituloDaColunaOrdenaOsTitulos)
{
    janela_->validarTitulos();
    auto& q = janela_->Q_Transacao_Titulo_Receber;
    // Walks the whole set from the first row, so the cursor ends behind the last title and the
    // result shows the order of the rows alone.
    auto ordem = [&] {
        QStringList numeros;
        for (q.First(); !q.Eof(); q.Next())
            numeros << q.FieldByName("NUMERO_TITULO")->AsString();
        return numeros.join(QLatin1Char(','));
    };
    DBGrid* grade = janela_->grdTitulos;
    GridColumn* bruto = grade->Columns()[2];
    // The column is fetched by position; this makes sure that it is the gross value before the
    // sort order is judged by it.
    ASSERT_EQ(bruto->FieldName(), QStringLiteral("VALOR_BRUTO"));
    grade->OnTitleClick(*bruto);
    // Ascending first: the 500.00 of title 5002 comes before the larger 5001. The second click
    // turns the order round.
    EXPECT_EQ(ordem(), QStringLiteral("T5002,T5001"));
    grade->OnTitleClick(*bruto);
    EXPECT_EQ(ordem(), QStringLiteral("T5001,T5002"));
}

// With a first foreign currency configured a title's values are shown in the
// settlement's currency; its face value shows in its own currency's mask.
TEST_F(DetalheLiquidacaoTeste, ValoresDoTituloConvertidosParaAMoedaDaLiquidacao)
{
    // Title 5002 is put in currency 2, worth 5 units of currency 1, and the two currencies get
    // different masks so that the display tells them apart.
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.indice (codigo_indice, descricao, mascara) VALUES (1, 'Real', ',0.00'), (2, 'Dólar', '#,##0.000') "
        "ON CONFLICT (codigo_indice) DO UPDATE SET mascara = excluded.mascara;"
        "DELETE FROM korva_fin.indice_valor WHERE codigo_indice IN (1, 2);"
        "INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (1, DATE '2000-01-01', 1), "
        "(2, DATE '2000-01-01', 5);"
        "UPDATE korva_fin.titulo_receber SET codigo_indice = 2 WHERE sequencial_titulo_receber = 5002"));
    struct Caso {
        const char* estrangeira1;
        const char* aberto;
    };
    // Without a first foreign currency the open value stays as it is, 500.00. With currency 2
    // configured it is converted, 500 x 5 = 2500.00.
    for (const Caso& c : {Caso{"NULL", "500.00"}, Caso{"2", "2500.00"}}) {
        SCOPED_TRACE(c.estrangeira1);
        Executa(QStringLiteral("TRUNCATE korva_fin.transacao_liquidacao, korva_fin.transacao_titulo_receber CASCADE;"
                               "UPDATE korva.config_korva SET moeda_nacional = 1, moeda_estrangeira1 = %1")
                    .arg(QLatin1String(c.estrangeira1)));
        janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
        janela_->validarTitulos();
        auto& q = janela_->Q_Transacao_Titulo_Receber;
        ASSERT_EQ(q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt(), 5002);
        EXPECT_EQ(q.FieldByName("VALOR_ABERTO")->AsDecimal(), Decimal::Parse(QString::fromLatin1(c.aberto)));
    }
    // Uses the window of the last case, with the conversion on. The first title is in currency 1,
    // so its mask must be that currency's and not the three-decimal one of title 5002.
    auto& q = janela_->Q_Transacao_Titulo_Receber;
    q.First();
    EXPECT_EQ(q.FieldByName("VALOR")->DisplayFormat, QStringLiteral(",0.00")) << "the first title's mask";
}

namespace {

// Supplier 300 is client 100's entity, 301 another's. Open for 300: 9001
// (company 1, currency 1), 9003 (company 2), 9005 (currency 2); 9002 is
// settled, 9004 belongs to 301.
void GravaTitulosPagarDoCliente(const QString& valor9001 = QStringLiteral("200"))
{
    // The issue dates run against the keys on purpose: 9003 on 01/04, 9005 on 02/04 and 9001 on
    // 03/04. A list sorted by key alone would thus be noticed. Only the value of 9001 can be
    // chosen by the caller.
    korva::test::ExecSql(QStringLiteral(
        "DELETE FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 9001 AND 9005;"
        "DELETE FROM korva_mat.fornecedor WHERE codigo_fornecedor IN (300, 301);"
        "INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (12, 1) ON CONFLICT DO NOTHING;"
        "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES "
        "(300, 10, 'FRIGO SUL'), (301, 12, 'OUTRO');"
        "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_fornecedor, codigo_empresa, "
        "codigo_indice, valor, data_emissao, data_baixa) VALUES "
        "(9001, 'P1', 300, 1, 1, %1, DATE '2024-04-03', NULL), (9002, 'P2', 300, 1, 1, 50, DATE '2024-04-01', DATE '2024-05-01'), "
        "(9003, 'P3', 300, 2, 1, 80, DATE '2024-04-01', NULL), (9004, 'P4', 301, 1, 1, 90, DATE '2024-04-01', NULL), "
        "(9005, 'P5', 300, 1, 2, 10, DATE '2024-04-02', NULL)")
                  .arg(valor9001)
                  .toStdString());
}

// Lists the offered keys in row order, so a comparison checks the selection and the sorting at
// once. It leaves the cursor at the end.
QString Candidatos(TF_AdicionarTituloPagar& f)
{
    QStringList chaves;
    auto& q = f.Q_TitulosPagar;
    for (q.First(); !q.Eof(); q.Next())
        chaves << q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsString();
    return chaves.join(QLatin1Char(','));
}

// One digit for each row in row order, 1 when ticked: "010" means that just the second is. An
// empty set gives an empty string.
QString Marcas(TF_AdicionarTituloPagar& f)
{
    QString marcas;
    auto& q = f.Q_TitulosPagar;
    for (q.First(); !q.Eof(); q.Next())
        marcas += q.FieldByName("SELECIONA")->AsString();
    return marcas;
}

// Reads the session's list sorted by number, whatever the order of picking, and gives '' when it
// is empty. The cast to bigint drops decimals from the text.
QString Lista99()
{
    return korva::sql::Valor(QStringLiteral("SELECT coalesce(string_agg(numero::bigint::text, ',' ORDER BY numero), '') "
                                            "FROM korva.clausula_in WHERE chave = 99"),
                             {})
        .toString();
}

// Kind 1 cash with the whole 1,530.00 on the window's transaction.
void RecebeTudoEmDinheiro(TF_Liquidacao_Titulo_Detalhe& janela)
{
    // Writes the amount straight to the table, past the window's panel, so the window does not
    // learn of it. The tests that use it therefore switch B_OK on by hand before clicking.
    korva::test::ExecSql(QStringLiteral(
        "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (1, 'Dinheiro', 'D', 1) "
        "ON CONFLICT DO NOTHING; INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, "
        "id_transacao_liquidacao, codigo_tipo_baixa, valor) VALUES (nextval('korva_fin.sq_transacao_tipo_baixa'), %1, 1, 1530)")
                             .arg(janela.IdTransacao())
                             .toStdString());
}

}  // namespace

// The open titles payable of the client's own supplier, by company and
// currency (0 = any), never those already picked; by issue date then key.
TEST_F(DetalheLiquidacaoTeste, DialogoDosTitulosAPagarOfereceSoOsAbertosDoClienteAindaNaoEscolhidos)
{
    GravaTitulosPagarDoCliente();
    struct Caso {
        const char* nome;
        double empresa, moeda;
        const char* escolhidos;  // already in list 99
        const char* esperado;
    } casos[] = {
        {"company and currency", 1, 1, "", "9001"},
        {"any company, any currency", 0, 0, "", "9003,9005,9001"},
        {"any company, currency 1", 0, 1, "", "9003,9001"},
        {"already picked", 0, 0, "9001", "9003,9005"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 99"));
        // Tests for an empty string through its first character, so that no number is inserted for
        // the cases without earlier picks.
        if (*c.escolhidos)
            korva::InsereClausulaIn(99, QString::fromLatin1(c.escolhidos).toLongLong());
        TF_AdicionarTituloPagar f;
        f.CodigoCliente = 100;
        f.Empresa = c.empresa;
        f.Moeda = c.moeda;
        f.dataBase = QDate(2024, 5, 10);
        // Client, company, currency and date are set before Abre, which reads the titles with
        // them.
        f.Abre();
        EXPECT_EQ(Candidatos(f), QString::fromLatin1(c.esperado));
        EXPECT_TRUE(f.B_OK->isEnabled());
        EXPECT_TRUE(f.L_SemTitulos->isHidden());
    }
    TF_AdicionarTituloPagar f;
    f.CodigoCliente = 100;
    f.Abre();
    f.Q_TitulosPagar.First();
    EXPECT_EQ(f.Q_TitulosPagar.FieldByName("SELECIONA")->AsInteger(), 0);
    EXPECT_EQ(f.Q_TitulosPagar.FieldByName("FAVORECIDO")->AsString(), QStringLiteral("FRIGO SUL"));
    // Title 9001 is still in list 99 from the last case, so it is not offered and the total is 80
    // + 10 = 90. Company and currency are not set here, and titles of another company and currency
    // appear all the same.
    EXPECT_EQ(f.Q_TitulosPagar.FieldByName("TOTAL_TIT_PAGAR")->AsDecimal(), Decimal::Parse(u"90"));
    EXPECT_EQ(f.grdTitulosPagar->Footer().Text(10), QStringLiteral("90,00"));

    // Nothing open: the warning, and "&OK" off.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET data_baixa = DATE '2024-05-01' WHERE codigo_fornecedor = 300"));
    TF_AdicionarTituloPagar vazio;
    vazio.CodigoCliente = 100;
    vazio.Abre();
    EXPECT_EQ(dialogos_->Texts().last(), QStringLiteral("Cliente não possui nenhum titulo a pagar em aberto."));
    EXPECT_FALSE(vazio.B_OK->isEnabled());
    EXPECT_FALSE(vazio.L_SemTitulos->isHidden());  // "<Sem dados para exibição>"
    // The tick buttons must cope with a list that has no rows.
    vazio.B_SelecionarTodosClick();
    vazio.B_InverterSelecaoClick();
    EXPECT_EQ(Marcas(vazio), QString());
}

// The ticks: all, none, inverted twice back; "&OK" with none ticked warns
// and stays open, with some puts exactly those in list 99.
TEST_F(DetalheLiquidacaoTeste, DialogoDosTitulosAPagarMarcaEPoeOsMarcadosNaLista99)
{
    GravaTitulosPagarDoCliente();
    NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 99"));
    TF_AdicionarTituloPagar f;
    f.CodigoCliente = 100;
    f.Abre();
    ASSERT_EQ(Candidatos(f), QStringLiteral("9003,9005,9001"));
    // Nothing is ticked yet, so "&OK" just warns; the dialog gets no result and list 99 stays
    // empty.
    f.B_OKClick();
    EXPECT_EQ(dialogos_->Texts().last(), QStringLiteral("Não Existe Titulo selecionado, verifique"));
    EXPECT_NE(f.GetModalResult(), mrOk);
    EXPECT_EQ(Lista99(), QString());

    f.B_SelecionarTodosClick();
    EXPECT_EQ(Marcas(f), QStringLiteral("111"));
    f.B_DesmarcarTodosClick();
    EXPECT_EQ(Marcas(f), QStringLiteral("000"));
    // Record numbers count from 1, so this ticks 9005. Inverting gives 101, again 010, and a third
    // time 101, which leaves 9003 and 9001 for "&OK".
    f.Q_TitulosPagar.SetRecNo(2);
    f.Q_TitulosPagar.Edit();
    f.Q_TitulosPagar.FieldByName("SELECIONA")->SetAsInteger(1);
    f.Q_TitulosPagar.Post();
    f.B_InverterSelecaoClick();
    EXPECT_EQ(Marcas(f), QStringLiteral("101"));
    f.B_InverterSelecaoClick();
    EXPECT_EQ(Marcas(f), QStringLiteral("010"));
    f.B_InverterSelecaoClick();
    f.B_OKClick();
    EXPECT_EQ(f.GetModalResult(), mrOk);
    // The ticked titles in number order, not in the order of the grid.
    EXPECT_EQ(Lista99(), QStringLiteral("9001,9003"));
    EXPECT_EQ(Marcas(f), QStringLiteral("101")) << "the ticks are never written";
}

// "Adiciona" of the titles payable: titles of two clients are refused; else
// the dialog picks for the client and the offset kind takes the smaller of
// the picked total and the titles' total (500.00 here).
TEST_F(DetalheLiquidacaoTeste, AdicionaTitulosAPagarPelaJanelaDaAoTipoDeCompensacaoOMenor)
{
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES "
        "(98, 'Compensação', 'CD', 1) ON CONFLICT DO NOTHING;"
        "INSERT INTO korva_ven.parametros (codigo_empresa) SELECT 1 WHERE NOT EXISTS "
        "(SELECT 1 FROM korva_ven.parametros WHERE codigo_empresa = 1);"
        "UPDATE korva_ven.parametros SET tipo_baixa_compen_dev_receber = 98 WHERE codigo_empresa = 1"));
    // Takes 5001 out of the settlement, so the titles to receive come to 500.00, between the two
    // payable amounts tried below.
    NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 2 AND numero = 5001"));
    auto gravado = [&] {
        return Valor(QStringLiteral("SELECT valor::numeric(15,2) FROM korva_fin.transacao_tipo_baixa "
                                    "WHERE codigo_tipo_baixa = 98 AND id_transacao_liquidacao = %1")
                         .arg(janela_->IdTransacao()));
    };
    // A payable of 700 is capped at the 500.00 to receive, while one of 300 is taken whole.
    for (const auto& [pagar, esperado] : {std::pair{"700", "500.00"}, std::pair{"300", "300.00"}}) {
        SCOPED_TRACE(pagar);
        GravaTitulosPagarDoCliente(QString::fromLatin1(pagar));
        Executa(QStringLiteral("TRUNCATE korva_fin.transacao_liquidacao CASCADE"));
        NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 99"));
        janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
        janela_->validarTitulos();
        // AdicionaTitulosPagar is left as it is in this test, so the click opens the real dialog,
        // already narrowed to the client, company and currency of the titles.
        dialogos_->AnswerModal<TF_AdicionarTituloPagar>([](TF_AdicionarTituloPagar& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Adicionar Títulos a Pagar"));
            EXPECT_EQ(Candidatos(f), QStringLiteral("9001")) << "the titles' company and currency";
            f.B_SelecionarTodosClick();
            f.B_OKClick();
            return f.GetModalResult();
        });
        janela_->B_Adiciona_Titulo_Pagar->click();
        // No answer left over proves that the dialog really opened and the checks inside the
        // handler ran.
        EXPECT_EQ(dialogos_->PendingAnswers(), 0);
        EXPECT_EQ(Lista99(), QStringLiteral("9001"));
        EXPECT_EQ(janela_->grdTitulosPagar->Model()->rowCount(), 1);
        EXPECT_EQ(gravado(), QString::fromLatin1(esperado));
    }

    // Titles of two clients: refused before any dialog.
    NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 5001)"));
    Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET codigo_cliente = 102 WHERE sequencial_titulo_receber = 5002;"
                           "TRUNCATE korva_fin.transacao_liquidacao CASCADE"));
    NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 99"));
    janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
    janela_->validarTitulos();
    const auto antes = dialogos_->Shown().size();
    janela_->B_Adiciona_Titulo_Pagar->click();
    // Exactly one more entry, the refusal itself. An opened dialog would have added another.
    ASSERT_EQ(dialogos_->Shown().size(), antes + 1);
    EXPECT_EQ(dialogos_->Texts().last(), QStringLiteral("Não permitido os \"Títulos &Selecionados\" não são do mesmo Cliente"));
    EXPECT_EQ(Lista99(), QString());
}

// "Adiciona" of the titles opens the title dialog for a new title, with the
// criterion panel; cancelling it leaves the titles and their total.
TEST_F(DetalheLiquidacaoTeste, AdicionaTituloAbreODialogoParaUmNovoTitulo)
{
    janela_->validarTitulos();
    // Kept as text before the dialog opens, to be compared unchanged after it is cancelled.
    const QString total = janela_->Q_Total_Transacao_Titulo_Receber.FieldByName("TOTAL")->AsString();
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Modifica>([](TF_Liquidacao_Titulo_Modifica& f) {
        EXPECT_TRUE(f.vAlterar);
        EXPECT_FALSE(f.vCancelamento);
        EXPECT_EQ(f.v_codigo_empresa_local, 1);
        EXPECT_TRUE(f.Pn_Criterio->isVisibleTo(&f));
        return mrCancel;
    });
    janela_->B_Adiciona->click();
    EXPECT_EQ(dialogos_->PendingAnswers(), 0);
    EXPECT_EQ(janela_->Q_Transacao_Titulo_Receber.RecordCount(), 2);
    EXPECT_EQ(janela_->Q_Total_Transacao_Titulo_Receber.FieldByName("TOTAL")->AsString(), total);
}

// The grain receipt: the supplier must be given and own a warehouse; the
// warehouse must be the supplier's; a valid one is stored at once on the
// kind's row, a refused one stores nothing.
TEST_F(DetalheLiquidacaoTeste, RecebimentoDeGraosConfereFornecedorEArmazemEGravaOArmazem)
{
    Executa(QStringLiteral(
        "DELETE FROM korva_mat.armazem; DELETE FROM korva_mat.fornecedor WHERE codigo_fornecedor IN (300, 301, 302);"
        "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (300, 'FRIGO SUL'), (301, 'OUTRO'), "
        "(302, 'SEM ARMAZEM');"
        "INSERT INTO korva_mat.armazem (id_armazem, nome, cidade, capacidade_armazenamento, unidade_medida, codigo_fornecedor) "
        "VALUES (1, 'SILO A', 'SORRISO', 12345.5, 'TON', 300), (2, 'SILO B', 'SINOP', 10, 'SC', 301);"
        "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, recebimento_graos) VALUES "
        "(95, 'Grãos', 'D', 1, 1) ON CONFLICT DO NOTHING;"
        "INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao) VALUES (77);"
        "INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, codigo_tipo_baixa, "
        "valor) VALUES (7701, 77, 95, 10)"));
    // The cast strips decimals from the number, and a kind row without a warehouse reads as an
    // empty string.
    auto armazemGravado = [&] {
        return Valor(QStringLiteral("SELECT coalesce(id_armazem::bigint::text, '') FROM korva_fin.transacao_tipo_baixa "
                                    "WHERE id_transacao_tipo_baixa = 7701"));
    };
    korva::liquidacao::PainelRecebimentoGraos painel;
    painel.Abre(7701);
    EXPECT_EQ(painel.lbl_Armazem->text(), QString());

    struct Caso {
        const char* fornecedor;
        const char* recusa;  // empty: accepted
        const char* nome;
    } fornecedores[] = {
        {"0", "É Necessário Informar um Fornecedor !", ""},
        {"", "É Necessário Informar um Fornecedor !", ""},
        {"302", "Fornecedor Inexistente ou Fornecedor sem Armazém Cadastrado !", ""},
        {"999", "Fornecedor Inexistente ou Fornecedor sem Armazém Cadastrado !", ""},
        {"300", "", "FRIGO SUL"},
    };
    for (const Caso& c : fornecedores) {
        SCOPED_TRACE(c.fornecedor);
        // Filled with a dummy text so that a refusal has to clear the name; an empty label could
        // not tell a cleared one from one never touched.
        painel.lbl_Nome_Fornecedor->setText(QStringLiteral("antes"));
        painel.e_Fornecedor->setText(QString::fromLatin1(c.fornecedor));
        if (*c.recusa) {
            EXPECT_THROW(painel.e_FornecedorExit(), platform::EAbort);
            EXPECT_EQ(dialogos_->Shown().back().type, mtError);
            EXPECT_EQ(dialogos_->Texts().last(), QString::fromUtf8(c.recusa));
        } else {
            painel.e_FornecedorExit();
        }
        EXPECT_EQ(painel.lbl_Nome_Fornecedor->text(), QString::fromUtf8(c.nome));
    }

    // Another supplier's warehouse, none, or an unknown one: refused, emptied, nothing stored.
    for (const char* armazem : {"2", "", "99"}) {
        SCOPED_TRACE(armazem);
        painel.Edit1->setText(QString::fromLatin1(armazem));
        EXPECT_THROW(painel.Edit1Exit(), platform::EAbort);
        EXPECT_EQ(dialogos_->Texts().last(),
                  QStringLiteral("Armazem Inválido ou Não Cadastrado para o Fornecedor Selecionado !"));
        EXPECT_EQ(painel.Edit1->text(), QString());
        EXPECT_EQ(armazemGravado(), QString());
    }

    {
        // The warehouse is valid this time and the write itself fails. The block ends the failure
        // so that the same number can be stored right after.
        korva::test::FalhaInjetada recusa(Data_Base(), QStringLiteral("korva_fin.transacao_tipo_baixa"));
        painel.Edit1->setText(QStringLiteral("1"));
        EXPECT_ANY_THROW(painel.Edit1Exit());
        EXPECT_EQ(armazemGravado(), QString()) << "a refused write stores nothing";
    }
    painel.Edit1->setText(QStringLiteral("1"));
    painel.Edit1Exit();
    EXPECT_EQ(armazemGravado(), QStringLiteral("1"));
    EXPECT_EQ(painel.lbl_Armazem->text(), QStringLiteral("SILO A"));
    EXPECT_EQ(painel.lbl_Cidade->text(), QStringLiteral("SORRISO"));
    // The capacity of 12345.5 is shown with three decimals and a thousands separator.
    EXPECT_EQ(painel.lbl_Capacidade->text(), QStringLiteral("12.345,500"));
    EXPECT_EQ(painel.lbl_Unidade->text(), QStringLiteral("TON"));

    // F3 runs the lookups even with their buttons off: the supplier's code
    // comes back and is checked; only its warehouses are offered.
    Executa(QStringLiteral("UPDATE korva_fin.transacao_tipo_baixa SET id_armazem = NULL"));
    painel.b_Fornecedor->setEnabled(false);
    painel.b_Armazem->setEnabled(false);
    painel.e_Fornecedor->clear();
    painel.lbl_Nome_Fornecedor->clear();
    // Queues one search answer. oferecido says whether the code may be in the list: when it is,
    // the row is chosen, otherwise the handler confirms that it is absent and cancels.
    auto escolhe = [&](const QVariant& codigo, bool oferecido) {
        dialogos_->AnswerModal<TF_PesquisaGlobal>([codigo, oferecido](TF_PesquisaGlobal& p) {
            if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
                p.Query.Close();
                palavra->SetAsString(QStringLiteral("%"));
            }
            if (!p.Query.Active())
                p.Query.Open();
            EXPECT_EQ(p.Query.Locate(QStringLiteral("Código"), codigo), oferecido) << codigo.toString().toStdString();
            return oferecido ? mrOk : mrCancel;
        });
    };
    // sendEvent does not take ownership, so a single event on the stack serves all four key
    // presses.
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    // Supplier 302 has no warehouse, so the search must not offer it; 300 is then taken and
    // checked as if typed.
    escolhe(302, false);
    QCoreApplication::sendEvent(painel.e_Fornecedor, &f3);
    escolhe(300, true);
    QCoreApplication::sendEvent(painel.e_Fornecedor, &f3);
    EXPECT_EQ(painel.e_Fornecedor->text(), QStringLiteral("300"));
    EXPECT_EQ(painel.lbl_Nome_Fornecedor->text(), QStringLiteral("FRIGO SUL"));
    // With supplier 300 in place, warehouse 2 of supplier 301 is not offered, while 1 is and gets
    // stored.
    escolhe(2, false);
    QCoreApplication::sendEvent(painel.Edit1, &f3);
    escolhe(1, true);
    QCoreApplication::sendEvent(painel.Edit1, &f3);
    EXPECT_EQ(dialogos_->PendingAnswers(), 0);
    EXPECT_EQ(armazemGravado(), QStringLiteral("1"));

    // A read-only warehouse edit runs no check at all.
    const auto antes = dialogos_->Shown().size();
    // Number 2 would be refused if it were checked, so no new dialog and an unchanged row show
    // that the check did not run.
    painel.Edit1->setReadOnly(true);
    painel.Edit1->setText(QStringLiteral("2"));
    painel.Edit1Exit();
    EXPECT_EQ(dialogos_->Shown().size(), antes);
    EXPECT_EQ(armazemGravado(), QStringLiteral("1"));
}

// The advance warning: only while a kind asking for it is used and the
// titles' client has an open advance (not identified, not reversed); the
// dialog lists them and "&Detalhes" shows the credit with nothing to change.
TEST_F(DetalheLiquidacaoTeste, AdiantamentosSoSobTipoQuePedeEDetalhesSomenteLeitura)
{
    // Kinds 96 and 97 differ in whether they ask for the warning. Credit 61 is an open advance of
    // client 100, tied to a bank movement of 250.
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, exibir_alerta_adiantamento) VALUES "
        "(96, 'Banco com alerta', 'D', 1, 1), (97, 'Banco sem alerta', 'D', 1, 0) ON CONFLICT DO NOTHING;"
        "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta, codigo_empresa) VALUES "
        "(610, '6100', 1) ON CONFLICT DO NOTHING;"
        "INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao) VALUES (61, 'Adiantamento') "
        "ON CONFLICT DO NOTHING;"
        "DELETE FROM korva_fin.credito_indefinido; DELETE FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 6101;"
        "INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor, "
        "codigo_historico, documento, codigo_empresa) VALUES (6101, 610, DATE '2024-05-02', 250, 61, 'DOC1', 1);"
        "INSERT INTO korva_fin.credito_indefinido (sequencial_credito_indefinido, tipo, codigo_cliente, "
        "sequencial_movimento_bancario, valor, codigo_tipo_baixa, origem) VALUES (61, 'A', 100, 6101, 250, 96, 'M')"));
    janela_->validarTitulos();
    QGroupBox* grupo = janela_->GroupBox_Adiantamentos;
    // Replaces the kinds of the transaction by a single one, has the window check again and tells
    // whether the warning is visible. The fixed id 8801 can be used each time because the old rows
    // are deleted first.
    auto usaTipo = [&](int tipo) {
        Executa(QStringLiteral("DELETE FROM korva_fin.transacao_tipo_baixa WHERE id_transacao_liquidacao = %1;"
                               "INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, "
                               "codigo_tipo_baixa, valor) VALUES (8801, %1, %2, 10)")
                    .arg(janela_->IdTransacao())
                    .arg(tipo));
        janela_->VerificaAdiantamento();
        return grupo->isVisibleTo(janela_.get());
    };
    EXPECT_FALSE(usaTipo(97)) << "a kind that does not ask";
    janela_->lbExistemAdiantamento->click();  // hidden: nothing shown
    EXPECT_TRUE(dialogos_->Shown().empty());
    EXPECT_TRUE(usaTipo(96));

    // Each flag starts with the opposite of what is expected, so a detail dialog that never opened
    // fails the checks.
    bool novo = true, grava = true, sair = false, daLista = false;
    QString credito, valor, mascara;
    QStringList editaveis;
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe_Adiantamento>([&](TF_Liquidacao_Titulo_Detalhe_Adiantamento& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Créditos de Adiantamento"));
        EXPECT_EQ(f.Q_Adiantamento.RecordCount(), 1);
        EXPECT_EQ(f.DBGrid1->Model()->index(0, 4).data().toString(), QStringLiteral("250,00"));
        EXPECT_EQ(f.b_detalhes->toolTip(), QStringLiteral("Exibir detalhes do titulo"));
        // Queued inside the outer handler, because the detail dialog is opened by a button of the
        // list dialog while that one is still running.
        dialogos_->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& d) {
            novo = d.B_Novo->isVisible() || d.B_Novo->isEnabled() || d.Novo1->isEnabled();
            grava = d.B_Grava->isVisible() || d.B_Grava->isEnabled() || d.Grava1->isEnabled();
            sair = d.B_Sair->isEnabled();
            // The credit of the advance, held by the (unshown) list window.
            daLista = F_Identificacao_Credito && d.MainTable == &F_Identificacao_Credito->Q_Identificao_Credito
                      && !F_Identificacao_Credito->isVisible();
            credito = d.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CREDITO_INDEFINIDO"))->AsString();
            mascara = d.MainTable->FieldByName(QStringLiteral("VL_PENDENTE"))->DisplayFormat;
            valor = d.findChild<QLineEdit*>(QStringLiteral("DBEditValor"))->text();
            // Collects whatever the user could still change or press, apart from the exit button.
            // The list must stay empty, and if it does not, the names appear in the failure.
            for (QLineEdit* e : d.findChildren<QLineEdit*>())
                if (e->isVisibleTo(&d) && e->isEnabled() && !e->isReadOnly())
                    editaveis << e->objectName();
            for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
                if (b->isVisibleTo(&d) && b->isEnabled() && b != d.B_Sair)
                    editaveis << b->objectName();
            return mrCancel;
        });
        EXPECT_TRUE(f.b_detalhes->isEnabled());
        f.b_detalhes->click();
        return mrCancel;
    });
    janela_->lbExistemAdiantamento->click();
    EXPECT_EQ(dialogos_->PendingAnswers(), 0);
    // Problems met inside the scripted dialogs are gathered apart, so they are looked at here,
    // once both have closed.
    EXPECT_TRUE(dialogos_->Failures().isEmpty()) << dialogos_->Failures().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(novo);
    EXPECT_FALSE(grava);
    EXPECT_TRUE(sair);
    EXPECT_TRUE(daLista);
    EXPECT_EQ(credito, QStringLiteral("61"));
    EXPECT_EQ(mascara, QStringLiteral(",0.00"));
    EXPECT_TRUE(valor.startsWith(QStringLiteral("250"))) << valor.toStdString();
    EXPECT_TRUE(editaveis.isEmpty()) << editaveis.join(u' ').toStdString();
    EXPECT_EQ(F_Identificacao_Credito, nullptr) << "the list window is released";

    // Identified or reversed: no open advance left.
    for (const char* fecha : {"data_identificacao = TIMESTAMP '2024-05-09 00:00:00'", "data_estorno = TIMESTAMP '2024-05-09 00:00:00'"}) {
        SCOPED_TRACE(fecha);
        // Clears both dates before setting one, so that each pass tests a single reason for the
        // advance being closed.
        Executa(QStringLiteral("UPDATE korva_fin.credito_indefinido SET data_identificacao = NULL, data_estorno = NULL;"
                               "UPDATE korva_fin.credito_indefinido SET %1").arg(QLatin1String(fecha)));
        EXPECT_FALSE(usaTipo(96));
    }
}

TEST_F(DetalheLiquidacaoTeste, OkLiquidaOsTitulosFechaAJanelaESemCaixaNaoGravaLinhaDeCaixa)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_caixa_financeira = 0"));
    // Compared before and after, as earlier tests may have left cash lines of their own.
    const QString linhasDeCaixa = Conta(QStringLiteral("caixa_financeira"));
    janela_->validarTitulos();
    const qint64 id = janela_->IdTransacao();
    // The 1,530.00 in cash matches the total of the titles, which the server demands before it
    // settles.
    RecebeTudoEmDinheiro(*janela_);
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe>([](TF_Liquidacao_Titulo_Detalhe& f) {
        f.B_OK->setEnabled(true);
        f.B_OK->click();
        return f.GetModalResult();
    });
    EXPECT_EQ(janela_->ShowModal(), mrCancel) << "closed by the base OK";
    EXPECT_EQ(dialogos_->Texts(), QStringList());
    EXPECT_EQ(origem_.atualizacoes, 1) << "the selection's list read again";
    // Closing normally deletes the transaction; after a posting the window gives up its id
    // instead, so the settled one stays in the database, as the next query confirms.
    EXPECT_EQ(janela_->IdTransacao(), 0) << "closing did not undo the settled transaction";
    EXPECT_EQ(Valor(QStringLiteral("SELECT liquidada FROM korva_fin.transacao_liquidacao WHERE id_transacao_liquidacao = %1")
                        .arg(id)),
              QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber WHERE data_baixa IS NULL AND sequencial_titulo_receber IN (5001, 5002)")),
              QStringLiteral("0"));
    EXPECT_EQ(Conta(QStringLiteral("caixa_financeira")), linhasDeCaixa);
}

TEST_F(DetalheLiquidacaoTeste, OkRecusadoPeloServidorMostraOErroENaoLiquidaNada)
{
    janela_->validarTitulos();
    const qint64 id = janela_->IdTransacao();  // nothing received: the server refuses
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe>([](TF_Liquidacao_Titulo_Detalhe& f) {
        f.B_OK->setEnabled(true);
        f.B_OK->click();
        EXPECT_EQ(f.GetModalResult(), mrNone) << "the window stayed open after the refusal";
        EXPECT_EQ(f.Q_Transacao_Liquidacao.State(), platform::db::DataSetState::Edit);
        // The refusal left the dialog open, so the handler has to close it by "Cancela" for
        // ShowModal to return.
        f.B_Cancela->click();
        return f.GetModalResult();
    });
    janela_->ShowModal();
    ASSERT_EQ(dialogos_->Texts().size(), 1);
    // The window's own heading, then the server's reason after the carriage return: 0.00 received
    // against 1,030.00 + 500.00.
    EXPECT_EQ(dialogos_->Texts().first(),
              QStringLiteral("Problemas ao Executar a Liquidação dos Títulos! \r"
                             "Total recebido (0.00) difere do total dos títulos (1530.00)."));
    EXPECT_EQ(origem_.atualizacoes, 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_liquidacao WHERE id_transacao_liquidacao = %1 "
                                   "AND liquidada = 1").arg(id)),
              QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber WHERE data_baixa IS NULL AND sequencial_titulo_receber IN (5001, 5002)")),
              QStringLiteral("2"));
}

// Here the amounts are right and it is the commit that fails, after the work of the posting was
// done. Nothing of it may remain, and the window must still hold its transaction in edit.
TEST_F(DetalheLiquidacaoTeste, OkComFalhaNoCommitNaoLiquidaNadaEAJanelaFicaEmEdicao)
{
    janela_->validarTitulos();
    RecebeTudoEmDinheiro(*janela_);
    // Optional, so that the failure can be ended in the middle of the handler: "Cancela" deletes
    // from the same table and needs it gone.
    std::optional<korva::test::FalhaInjetada> recusa;
    recusa.emplace(Data_Base(), QStringLiteral("korva_fin.transacao_liquidacao"), QStringLiteral("true"),
                   korva::test::FalhaInjetada::Momento::NoCommit);
    bool emEdicao = false;
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe>([&](TF_Liquidacao_Titulo_Detalhe& f) {
        f.B_OK->setEnabled(true);
        f.B_OK->click();
        // Gathered before the window is closed, since closing changes all three conditions.
        emEdicao = f.Q_Transacao_Liquidacao.State() == platform::db::DataSetState::Edit
            && f.GetModalResult() == mrNone && f.IdTransacao() != 0;
        recusa.reset();
        f.B_Cancela->click();
        return f.GetModalResult();
    });
    janela_->ShowModal();
    EXPECT_TRUE(emEdicao);
    ASSERT_EQ(dialogos_->Texts().size(), 1);
    EXPECT_TRUE(dialogos_->Texts().first().startsWith(QStringLiteral("Problemas ao Executar a Liquidação dos Títulos! \r")));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber WHERE data_baixa IS NULL AND sequencial_titulo_receber IN (5001, 5002)")),
              QStringLiteral("2"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.recebimento_fatura")), QStringLiteral("0"));
    EXPECT_EQ(origem_.atualizacoes, 0);
}

// A settled transaction cancelled in part: its mirror in the detail window,
// executed with "&OK", cancels the settled one and settles the mirror, all
// in one unit of work; the cash register's '-' lines for the settled one.
TEST_F(DetalheLiquidacaoTeste, OkNoCancelamentoCancelaOLiquidadoELiquidaOEspelho)
{
    // First an ordinary settlement, which gives the test something to cancel and brings the reload
    // counter to 1.
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_caixa_financeira = 0"));
    janela_->validarTitulos();
    const qint64 liquidada = janela_->IdTransacao();
    RecebeTudoEmDinheiro(*janela_);
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe>([](TF_Liquidacao_Titulo_Detalhe& f) {
        f.B_OK->setEnabled(true);
        f.B_OK->click();
        return f.GetModalResult();
    });
    janela_->ShowModal();
    ASSERT_EQ(origem_.atualizacoes, 1);

    // The mirror in the detail window, as the cancellation window opens it;
    // a refused "&OK" is followed by closing the window.
    std::optional<korva::test::FalhaInjetada> recusa;
    // Opens a window on the mirror with the settled transaction beside it and presses "&OK".
    // Everything that marks a cancellation is set before validarTitulos. Resetting recusa does
    // nothing when no failure was set, so both runs share this code.
    auto executa = [&](qint64 espelho) {
        janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
        janela_->v_id_transacao_liquidacao_cancela = liquidada;
        janela_->Set_ID_TRANSACAO_LIQUIDACAO(espelho);
        janela_->SetTag(1);
        janela_->validarTitulos();
        dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe>([&recusa](TF_Liquidacao_Titulo_Detalhe& f) {
            f.B_OK->setEnabled(true);
            f.B_OK->click();
            recusa.reset();
            if (f.GetModalResult() == mrNone)
                f.B_Cancela->click();
            return f.GetModalResult();
        });
        janela_->ShowModal();
    };
    // Sums the database up in one line: transactions as id:settled, titles as key:received, then
    // the number of receipts. A mirror left behind or an amount taken back would show in it.
    auto estado = [&] {
        return Valor(QStringLiteral(
            "SELECT concat_ws(' ', (SELECT string_agg(id_transacao_liquidacao || ':' || liquidada, ' ' "
            "ORDER BY id_transacao_liquidacao) FROM korva_fin.transacao_liquidacao), "
            "(SELECT string_agg(sequencial_titulo_receber || ':' || valor_recebido, ' ' ORDER BY sequencial_titulo_receber) "
            "FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber IN (5001, 5002)), "
            "(SELECT count(*) FROM korva_fin.recebimento_fatura))"));
    };
    const QString liquidadaSo = QStringLiteral("%1:1 5001:1030.00 5002:500.00 2").arg(liquidada);
    ASSERT_EQ(estado(), liquidadaSo);

    // A failure at the commit leaves the settled transaction as it was; the
    // closing discards the mirror.
    const qint64 primeiro = korva::liquidacao::cancelamento::CriaEspelho(liquidada, {1, 1});
    recusa.emplace(Data_Base(), QStringLiteral("korva_fin.transacao_liquidacao"), QStringLiteral("true"),
                   korva::test::FalhaInjetada::Momento::NoCommit);
    executa(primeiro);
    ASSERT_EQ(dialogos_->Texts().size(), 1);
    EXPECT_TRUE(dialogos_->Texts().first().startsWith(
        QStringLiteral("Problemas ao Executar o Cancelamento da Liquidação dos Títulos! \r")));
    // The failed commit changed nothing, and the closing removed the unsettled mirror, so the line
    // is the same as before.
    EXPECT_EQ(estado(), liquidadaSo);

    dialogos_->ClearShown();
    const qint64 espelho = korva::liquidacao::cancelamento::CriaEspelho(liquidada, {1, 1});
    executa(espelho);
    EXPECT_EQ(dialogos_->Texts(), QStringList());
    // The mirror has taken the place of the first settlement: one settled transaction, the same
    // amounts received and still two receipts, not four.
    EXPECT_EQ(estado(), QStringLiteral("%1:1 5001:1030.00 5002:500.00 2").arg(espelho));
    EXPECT_EQ(janela_->IdTransacao(), 0);
    EXPECT_EQ(origem_.atualizacoes, 1) << "no selection list in cancellation mode";
}

namespace {

// The cancellation window of settlement 77 for the title dialog: it
// remembers the transaction it was asked to mirror and makes none.
class CancelamentoSemEspelho : public korva::liquidacao::CancelamentoEmCurso {
public:
    qint64 Empresa() const override { return 0; }
    qint64 EmpresaLocal() const override { return 1; }
    qint64 TransacaoCancelada() const override { return 77; }
    // Returning 0 tells the title dialog that there is no mirror, so the test sees the request
    // without any change to the database.
    qint64 CriarEspelhoTransacao(qint64 id) override
    {
        pedidoPara = id;
        return 0;
    }
    qint64 pedidoPara = 0;
};

}  // namespace

TEST_F(DetalheLiquidacaoTeste, AdicionaNoCancelamentoPedeOEspelhoAJanelaDeCancelamento)
{
    // Title 5006 is not in list 2; it belongs to the settled transaction 77, so that choosing it
    // in cancellation mode concerns that settlement.
    GravaTitulo(5006, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("DATE '2024-05-03'"));
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, liquidada) VALUES (77, 1);"
        "INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao, "
        "sequencial_titulo_receber) VALUES (7700, 77, 5006)"));
    janela_->validarTitulos();
    // The transaction generated here serves as the mirror shown by the second window, so its id is
    // kept before the first window goes.
    const qint64 espelho = janela_->IdTransacao();
    janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
    janela_->v_id_transacao_liquidacao_cancela = 77;
    janela_->Set_ID_TRANSACAO_LIQUIDACAO(espelho);
    CancelamentoSemEspelho cancelamento;
    // Linked before the titles are shown, so that "Adiciona" already has a cancellation window to
    // turn to.
    janela_->VinculaCancelamento(cancelamento);
    janela_->validarTitulos();
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Modifica>([](TF_Liquidacao_Titulo_Modifica& f) {
        EXPECT_TRUE(f.vCancelamento);
        // Searches by key for title 5006; leaving the edit is what runs the search and, with it,
        // the request for a mirror.
        f.CBox_Criterio->setCurrentIndex(0);
        f.Edt_Criterio->setText(QStringLiteral("5006"));
        f.Edt_CriterioExit();
        return mrCancel;
    });
    janela_->B_Adiciona->click();
    EXPECT_EQ(dialogos_->PendingAnswers(), 0);
    EXPECT_EQ(cancelamento.pedidoPara, 77);
    EXPECT_EQ(janela_->IdTransacao(), espelho) << "no mirror came back: the transaction stays";
}

// A grain receipt as the current kind: "&OK" wants the supplier typed and the
// kind's stored warehouse to be his; a refusal settles nothing and keeps the
// window open.
TEST_F(DetalheLiquidacaoTeste, OkComRecebimentoDeGraosConfereFornecedorEArmazemDoTipo)
{
    Executa(QStringLiteral(
        "UPDATE korva.config_korva SET utiliza_caixa_financeira = 0;"
        "DELETE FROM korva_mat.armazem; DELETE FROM korva_mat.fornecedor WHERE codigo_fornecedor IN (300, 301);"
        "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (300, 'FRIGO SUL'), (301, 'OUTRO');"
        "INSERT INTO korva_mat.armazem (id_armazem, nome, cidade, capacidade_armazenamento, unidade_medida, codigo_fornecedor) "
        "VALUES (1, 'SILO A', 'SORRISO', 10, 'TON', 300), (2, 'SILO B', 'SINOP', 10, 'SC', 301);"
        "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, recebimento_graos) VALUES "
        "(95, 'Grãos', 'D', 1, 1) ON CONFLICT DO NOTHING"));
    janela_->validarTitulos();
    const qint64 id = janela_->IdTransacao();
    auto liquidada = [&] {
        return Valor(QStringLiteral("SELECT liquidada FROM korva_fin.transacao_liquidacao WHERE id_transacao_liquidacao = %1")
                         .arg(id));
    };
    // The supplier comes from the panel's edit and the warehouse from the stored row, so each case
    // sets them separately. In the third, warehouse 1 belongs to 300 and not to the 301 typed.
    struct Caso {
        const char* fornecedor;
        const char* armazem;  // stored on the kind's row
        const char* recusa;   // empty: settled
        const char* foco;     // the edit the refusal focuses
    } casos[] = {
        {"", "1", "Fornecedor Deve Ser Informado !", "e_Fornecedor"},
        {"0", "1", "Fornecedor Deve Ser Informado !", "e_Fornecedor"},
        {"301", "1", "Deve Ser Informado um Armazém Válido para o Fornecedor Selecionado !", "Edit1"},
        {"300", "NULL", "Deve Ser Informado um Armazém Válido para o Fornecedor Selecionado !", "Edit1"},
        {"300", "1", "", ""},
    };
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe>([&](TF_Liquidacao_Titulo_Detalhe& f) {
        auto* painel = f.Painel_Tipos_Baixa;
        int graos = 0;
        // Selects the rows one after another until the current one is kind 95, since selecting is
        // what makes it the current kind. Without it graos would end past the last row, which the
        // check below reports.
        for (; graos < painel->Linhas().RecordCount(); ++graos) {
            painel->Seleciona(graos);
            if (painel->LinhaAtual() && painel->LinhaAtual()->codigo == 95)
                break;
        }
        EXPECT_TRUE(painel->LinhaAtual() && painel->LinhaAtual()->codigo == 95);
        // The whole total goes to the grain kind, so that the final case has the right amount to
        // settle.
        painel->DigitaValor(graos, QStringLiteral("1.530,00"));
        const qint64 linhaDoTipo = painel->LinhaAtual()->idTransacaoTipoBaixa;
        EXPECT_NE(linhaDoTipo, 0) << "the amount typed stored the kind's row";
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.fornecedor);
            // Changed in the table between clicks; "&OK" has to read the stored warehouse, not
            // what the panel shows.
            Executa(QStringLiteral("UPDATE korva_fin.transacao_tipo_baixa SET id_armazem = %1 "
                                   "WHERE id_transacao_tipo_baixa = %2")
                        .arg(QLatin1String(c.armazem))
                        .arg(linhaDoTipo));
            dialogos_->ClearShown();
            f.Painel_Recebimento_Graos->e_Fornecedor->setText(QString::fromLatin1(c.fornecedor));
            f.B_OK->setEnabled(true);
            f.B_OK->click();
            if (*c.recusa) {
                EXPECT_EQ(f.GetModalResult(), mrNone);
                // Two messages are expected: the panel's reason, then the general one, which has
                // nothing after its carriage return because the reason has already been shown.
                EXPECT_EQ(dialogos_->Texts(),
                          QStringList({QString::fromUtf8(c.recusa),
                                       QStringLiteral("Problemas ao Executar a Liquidação dos Títulos! \r")}));
                EXPECT_NE(liquidada(), QStringLiteral("1"));
                EXPECT_TRUE(f.focusWidget() && f.focusWidget()->objectName() == QLatin1String(c.foco));
                // Moves the focus away, so that the next refusal has to set it again to pass the
                // check.
                f.B_OK->setFocus();
            } else {
                EXPECT_EQ(dialogos_->Texts(), QStringList());
                EXPECT_EQ(liquidada(), QStringLiteral("1"));
            }
        }
        // After the settling case the window has its result already; if that case failed, it is
        // closed here so that ShowModal can return.
        if (f.GetModalResult() == mrNone)
            f.B_Cancela->click();
        return f.GetModalResult();
    });
    janela_->ShowModal();
    EXPECT_EQ(dialogos_->PendingAnswers(), 0);
}

// With approval of cancellation write-offs on, "&OK" stores the report on the
// write-off's workflow row once the posting is committed; a refused store
// leaves the settlement posted, says so and the window closes as after any
// posting.
TEST_F(DetalheLiquidacaoTeste, OkGravaORelatorioDaBaixaPorCancelamentoDepoisDaLiquidacao)
{
    Executa(QStringLiteral(
        "UPDATE korva.config_korva SET utiliza_caixa_financeira = 0;"
        "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (94, 'Cancelamento', 'N', 1) "
        "ON CONFLICT DO NOTHING;"
        "INSERT INTO korva_fin.parametros (codigo_empresa, aprovacao_liq_cancel_receber) VALUES (1, 1) "
        "ON CONFLICT (codigo_empresa) DO UPDATE SET aprovacao_liq_cancel_receber = 1;"
        "DELETE FROM korva_ger.recebimento_fatura_wf;"
        "INSERT INTO korva_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, situacao, "
        "codigo_tipo_baixa, valor_bruto, valor_liquido, usuario) VALUES (21, 5001, 'A', 94, 30, 30, 'APROVADOR')"));
    // Reads the first four bytes of the stored report as text: '%PDF' for a PDF file, '-' while
    // nothing is stored.
    auto relatorio = [&] {
        return Valor(QStringLiteral("SELECT coalesce(convert_from(substr(relatorio_liquidacao, 1, 4), 'LATIN1'), '-') "
                                    "FROM korva_ger.recebimento_fatura_wf WHERE id_recebimento_fatura_wf = 21"));
    };
    struct Caso {
        const char* nome;
        bool recusa;
        // The refused store comes first because both cases use the same workflow row: a report
        // stored before it would still be there where '-' is expected.
        const char* relatorio;
    } casos[] = {{"refused store", true, "-"}, {"stored", false, "%PDF"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Opens the titles again and clears what the previous case posted, as both cases have to
        // settle the same two titles.
        Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET data_baixa = NULL, valor_recebido = 0 "
                               "WHERE sequencial_titulo_receber IN (5001, 5002);"
                               "TRUNCATE korva_fin.recebimento_fatura, korva_fin.transacao_baixas_efetuadas CASCADE"));
        dialogos_->ClearShown();
        janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
        janela_->validarTitulos();
        const qint64 id = janela_->IdTransacao();
        RecebeTudoEmDinheiro(*janela_);
        std::optional<korva::test::FalhaInjetada> recusa;
        if (c.recusa)
            recusa.emplace(Data_Base(), QStringLiteral("korva_ger.recebimento_fatura_wf"));
        platform::ui::ModalResult resultado = mrNone;
        dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe>([&](TF_Liquidacao_Titulo_Detalhe& f) {
            f.B_OK->setEnabled(true);
            f.B_OK->click();
            // Kept outside the handler, so that the result the button gave can be checked after
            // the window has closed.
            resultado = f.GetModalResult();
            return resultado;
        });
        janela_->ShowModal();
        recusa.reset();
        EXPECT_NE(resultado, mrNone) << "the window closes as after any posting";
        EXPECT_EQ(janela_->IdTransacao(), 0) << "executed: closing undoes nothing";
        // Settled in both cases: the report is stored after the commit, so its failure cannot undo
        // the posting.
        EXPECT_EQ(Valor(QStringLiteral("SELECT liquidada FROM korva_fin.transacao_liquidacao "
                                       "WHERE id_transacao_liquidacao = %1").arg(id)),
                  QStringLiteral("1"));
        EXPECT_EQ(relatorio(), QString::fromLatin1(c.relatorio));
        if (c.recusa) {
            ASSERT_EQ(dialogos_->Texts().size(), 1);
            EXPECT_TRUE(dialogos_->Texts().first().startsWith(korva::liquidacao::MensagemFalhaRelatorios(QString())));
            // Takes the first dialog that has a text and is not of the custom type, to check that
            // the failure is announced as a warning and not as an error.
            const auto aviso = std::find_if(dialogos_->Shown().begin(), dialogos_->Shown().end(),
                                            [](const platform::ui::ShownDialog& d) { return !d.text.isEmpty() && d.type != platform::ui::mtCustom; });
            ASSERT_NE(aviso, dialogos_->Shown().end());
            EXPECT_EQ(aviso->type, platform::ui::mtWarning);
        } else {
            EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join('|').toStdString();
        }
    }
    // Approval is switched off and the row removed again, so that other tests do not settle with a
    // report to store.
    Executa(QStringLiteral("UPDATE korva_fin.parametros SET aprovacao_liq_cancel_receber = 0;"
                           "DELETE FROM korva_ger.recebimento_fatura_wf"));
}

// A settlement date outside the years the system holds is refused as it is
// left, the previous date comes back, and a header holding one is not stored.
TEST_F(DetalheLiquidacaoTeste, DataBaixaForaDoIntervaloVoltaAAnterior)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET permite_alterar_data_baixa = 1"));
    janela_->validarTitulos();
    auto* data = static_cast<QDateEdit*>(janela_->Edt_Data_Baixa);
    // One day before the first valid date and one day after the last.
    for (const QDate& fora : {QDate(1899, 12, 31), QDate(2100, 1, 1)}) {
        SCOPED_TRACE(fora.toString(Qt::ISODate).toStdString());
        janela_->Edt_Data_BaixaEnter();
        data->setDate(fora);
        // A date edit has a range of its own and may not accept the value. Leaving it would then
        // prove nothing, so the case is passed over.
        if (data->date() != fora)
            continue;  // the edit itself does not take it
        try {
            janela_->Edt_Data_BaixaExit();
            ADD_FAILURE() << "taken";
        } catch (const std::exception& erro) {
            EXPECT_EQ(QString::fromUtf8(erro.what()), korva::liquidacao::kDataInvalida);
        }
        EXPECT_EQ(data->date(), QDate(2024, 5, 10));
        EXPECT_EQ(janela_->Q_Transacao_Liquidacao.FieldByName("DATA_BAIXA")->AsDateTime().date(), QDate(2024, 5, 10));
    }
    auto& cabecalho = janela_->Q_Transacao_Liquidacao;
    // Post needs an open row, and depending on what went before, the header may have returned to
    // browsing.
    if (cabecalho.State() == platform::db::DataSetState::Browse)
        cabecalho.Edit();
    // Written straight into the field, past the edit and its exit check, so that the header's own
    // check on Post is the one that must refuse it.
    cabecalho.FieldByName("DATA_BAIXA")->SetAsDateTime(QDate(9999, 12, 31).startOfDay());
    try {
        cabecalho.Post();
        ADD_FAILURE() << "posted";
    } catch (const std::exception& erro) {
        EXPECT_EQ(QString::fromUtf8(erro.what()), korva::liquidacao::kDataInvalida);
    }
    EXPECT_EQ(Valor(QStringLiteral("SELECT data_baixa::date FROM korva_fin.transacao_liquidacao "
                                   "WHERE id_transacao_liquidacao = %1").arg(janela_->IdTransacao())),
              QStringLiteral("2024-05-10"));
}
