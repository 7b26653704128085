/*
 * Types currencies and rates into the settlement detail window and checks what reaches the
 * database: the currency and rate in the transaction header, and the amounts of each title row.
 * The fixture seeds two titles, puts them in the session's list 2 and then creates the window over
 * a stub of the selection window. A test first calls validarTitulos(), after which IdTransacao()
 * names the transaction. It then changes a field through Digita() and compares the stored rows,
 * read back as text by Cabecalho() and Titulos(). Messages go to scripted dialogs, so a test can
 * also require that none appeared.
 */
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/settlement/OrigemLiquidacao.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe.h"
#include "tests/receivables/TituloReceberFixture.h"
#include "tests/support/FalhaInjetada.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/records/settlement/TransacaoLiquidacao.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

using namespace platform::ui;
using platform::Decimal;

namespace {

// The selection window as the detail reads it; counts the reads of its rate.
class OrigemContada : public korva::liquidacao::OrigemLiquidacao {
public:
    qint64 EmpresaLocal() const override { return 1; }
    qint64 Empresa() const override { return 1; }
    QDate DataBase() const override { return QDate(2024, 5, 10); }
    Decimal TcValor() const override
    {
        // TcValor() is const, so the counter is mutable; a test compares it before and after to
        // prove that the selection's rate was not read.
        ++leiturasTc;
        // 4.10 differs from the seeded rates 5.00 and 6.00, so a header that took its rate from
        // here would show it.
        return Decimal::Parse(u"4.10");
    }
    QString ImpressoraPadrao() const override { return {}; }
    mutable int leiturasTc = 0;
};

// Titles 5001 (1,000.00 and a fine of 30.00, due 01/05: 1,030.00 on 10/05)
// and 5002 (500.00) in list 2; reais national (1), dollars foreign (2, 5.00
// from 01/05), euros (3, 6.00) configured nowhere.
class MoedaTransacaoTeste : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        Executa(QStringLiteral(
            "TRUNCATE korva_fin.transacao_liquidacao, korva_fin.transacao_titulo_receber CASCADE;"
            "INSERT INTO korva_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES (3, 'Euro', ',0.00', '€');"
            "INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (3, DATE '2024-05-01', 6.000000)"));
        // The fine makes gross, net and surcharge three different amounts, so a conversion that
        // skips or mixes up one of them shows in the row.
        GravaTitulo(5001, QStringLiteral("DATE '2024-05-01'"), QStringLiteral("NULL"), QStringLiteral("multa = 30"));
        GravaTitulo(5002, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("valor = 500"));
        // Old entries go first: a number left in list 2 would add a title to the transaction and
        // change the expected rows.
        NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave IN (2, 99)"));
        NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 5001), (2, 5002)"));
        // The window comes last, once the titles and list 2 are in place. It has no parent, so the
        // unique_ptr is its owner.
        janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
    }
    void TearDown() override
    {
        // The window goes before the base fixture takes down what the window works on.
        janela_.reset();
        TituloReceberFixture::TearDown();
    }

    // gross|net|surcharge 1|discount 1 of each title row, by title.
    QString Titulos(qint64 id)
    {
        // Ordering by title gives the text a fixed sequence. concat_ws skips nulls, so a null
        // amount would shorten a row instead of showing as an empty place.
        return Valor(QStringLiteral("SELECT string_agg(concat_ws('|', valor_bruto, valor_liquido, acrescimo1, desconto1), "
                                    "' ' ORDER BY sequencial_titulo_receber) FROM korva_fin.transacao_titulo_receber "
                                    "WHERE id_transacao_liquidacao = %1")
                         .arg(id));
    }
    QString Cabecalho(qint64 id)
    {
        // The rate appears with the column's six decimals, so dollars at 5 read "2|5.000000".
        return Valor(QStringLiteral("SELECT concat_ws('|', codigo_indice, tc_valor) FROM korva_fin.transacao_liquidacao "
                                    "WHERE id_transacao_liquidacao = %1")
                         .arg(id));
    }
    // Types the currency and leaves the edit, as the cashier does.
    QString Digita(QLineEdit* campo, const QString& texto)
    {
        // setText() does not make Qt report that editing finished, so the exit handler is called
        // by hand below.
        campo->setText(texto);
        try {
            // A field other than Edt_Moeda is taken to be the rate, so pass either Edt_Moeda or
            // Edt_Valor_Cambio.
            if (campo == janela_->Edt_Moeda)
                janela_->DBEdit8Exit();
            else
                janela_->DBEdit9Exit();
        } catch (const platform::EAbort&) {
            // Only the silent abort becomes a word; other exceptions pass through, and the failure
            // test relies on that.
            return QStringLiteral("abortado");
        }
        return {};
    }

    // Declared before janela_, which is given this object, so it is destroyed after the window.
    OrigemContada origem_;
    std::unique_ptr<TF_Liquidacao_Titulo_Detalhe> janela_;
    platform::ui::testing::ScriptedDialogs dialogos_;
};

}  // namespace

TEST_F(MoedaTransacaoTeste, OutraMoedaGravaOCabecalhoEConverteOsTitulosNoServidor)
{
    // The transaction has to exist before its id is read and before a currency is typed.
    janela_->validarTitulos();
    const qint64 id = janela_->IdTransacao();
    EXPECT_EQ(Titulos(id), QStringLiteral("1000.00|1030.00|30.00|0.00 500.00|500.00|0.00|0.00"));

    // dollars at 5.00: each real is 0.20 of a dollar
    EXPECT_EQ(Digita(janela_->Edt_Moeda, QStringLiteral("2")), QString());
    // The rate is the 5.00 in force since 01/05, not the 4.10 offered by the selection stub.
    EXPECT_EQ(Cabecalho(id), QStringLiteral("2|5.000000"));
    // Everything is divided by 5: 1000 gives 200, 1030 gives 206, the fine of 30 gives 6 and 500
    // gives 100.
    EXPECT_EQ(Titulos(id), QStringLiteral("200.00|206.00|6.00|0.00 100.00|100.00|0.00|0.00"));
    // The window is not shown here, so isVisible() would be false either way; isVisibleTo() tells
    // whether the field would appear along with its window.
    EXPECT_TRUE(janela_->Edt_Valor_Cambio->isVisibleTo(janela_.get()));
    EXPECT_EQ(janela_->Edt_Valor_Cambio->text(), QStringLiteral("5,0000"));
    EXPECT_EQ(janela_->Q_Transacao_Titulo_Receber.FieldByName("VALOR_LIQUIDO")->AsDecimal(), Decimal::Parse(u"206.00"))
        << "the titles are read again";
    EXPECT_EQ(janela_->Q_Transacao_Liquidacao.State(), platform::db::DataSetState::Edit);

    // the same currency again: nothing posted, nothing converted
    Executa(QStringLiteral("UPDATE korva_fin.transacao_titulo_receber SET valor_liquido = 1 WHERE sequencial_titulo_receber = 5002"));
    EXPECT_EQ(Digita(janela_->Edt_Moeda, QStringLiteral("2")), QString());
    EXPECT_EQ(Titulos(id), QStringLiteral("200.00|206.00|6.00|0.00 100.00|1.00|0.00|0.00"));

    // back to reais: rate 1, the rate hidden
    EXPECT_EQ(Digita(janela_->Edt_Moeda, QStringLiteral("1")), QString());
    EXPECT_EQ(Cabecalho(id), QStringLiteral("1|1.000000"));
    // Title 5002 returns to 500.00 although its stored net was 1.00. Scaling the stored amount
    // would have given 5.00, so the conversion starts again from the title.
    EXPECT_EQ(Titulos(id), QStringLiteral("1000.00|1030.00|30.00|0.00 500.00|500.00|0.00|0.00"));
    EXPECT_FALSE(janela_->Edt_Valor_Cambio->isVisibleTo(janela_.get()));
    EXPECT_TRUE(dialogos_->Texts().isEmpty());
    // each title is received in its own currency
    // (the rows are the session's own: read on its connection)
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT string_agg(chave || ':' || moeda, ' ' ORDER BY chave) "
                                               "FROM korva_fin.temp_moeda_liquidacao"))
                  .toString(),
              QStringLiteral("5001:1 5002:1"));
}

TEST_F(MoedaTransacaoTeste, MoedaRecusadaNaoGravaNada)
{
    janela_->validarTitulos();
    const qint64 id = janela_->IdTransacao();
    struct Caso {
        const char* texto;
        const char* mensagem;
        const char* resultado;
    };
    // An empty code only warns. Code 9 does not exist, while 3 exists and even has a rate but is
    // not configured for receipts; both of these abort.
    const Caso casos[] = {
        {"", "Moeda Inválida", ""},  // a warning: no abort
        {"9", "A moeda selecionada não existe !", "abortado"},
        {"3", "A moeda selecionada não pode ser utilizada para recebimento !", "abortado"},
    };
    // One transaction serves all three cases, which works because a refusal has to leave it in
    // reais at rate 1 for the next one.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // Forgets the previous case's message, so the comparison below requires exactly one text,
        // the one of this case.
        dialogos_->ClearShown();
        EXPECT_EQ(Digita(janela_->Edt_Moeda, QString::fromUtf8(c.texto)), QString::fromUtf8(c.resultado));
        EXPECT_EQ(dialogos_->Texts(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(Cabecalho(id), QStringLiteral("1|1.000000"));
        EXPECT_EQ(Titulos(id), QStringLiteral("1000.00|1030.00|30.00|0.00 500.00|500.00|0.00|0.00"));
    }
}

TEST_F(MoedaTransacaoTeste, FalhaAoGravarOCabecalhoNaoConverteNada)
{
    janela_->validarTitulos();
    const qint64 id = janela_->IdTransacao();
    {
        // The failure is tied to this block, so the second attempt below meets only its own
        // injected failure.
        korva::test::FalhaInjetada recusa(Data_Base(), QStringLiteral("korva_fin.transacao_liquidacao"));
        // Digita() turns an abort into a return value, so an exception arriving here is a real
        // error and not a quiet refusal.
        EXPECT_THROW(Digita(janela_->Edt_Moeda, QStringLiteral("2")), std::exception);
    }
    EXPECT_EQ(Cabecalho(id), QStringLiteral("1|1.000000"));
    EXPECT_EQ(Titulos(id), QStringLiteral("1000.00|1030.00|30.00|0.00 500.00|500.00|0.00|0.00"));
    {
        // the conversion refused: its titles stay, the header was stored before it
        korva::test::FalhaInjetada recusa(Data_Base(), QStringLiteral("korva_fin.transacao_titulo_receber"));
        // The header still says reais after the first failure, so typing 2 again counts as a
        // change and gets as far as the titles.
        EXPECT_THROW(Digita(janela_->Edt_Moeda, QStringLiteral("2")), std::exception);
    }
    EXPECT_EQ(Cabecalho(id), QStringLiteral("2|5.000000"));
    EXPECT_EQ(Titulos(id), QStringLiteral("1000.00|1030.00|30.00|0.00 500.00|500.00|0.00|0.00"));
}

TEST_F(MoedaTransacaoTeste, CancelamentoEmMoedaInternacionalNaoLeAJanelaDeSelecao)
{
    // titles in euros, which neither currency setting names: international
    // mode; the mirror in reais at the rate it was stored with
    Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET codigo_indice = 3"));
    NaSessao(QStringLiteral("CALL pkg_transacao_liquidacao.gera_transacao_liquidacao(4321, 1, 1, '2024-05-10')"));
    // 6.5 matches neither the euro's 6.00 nor the selection's 4.10, so a rate's source can be told
    // from its value.
    Executa(QStringLiteral("UPDATE korva_fin.transacao_liquidacao SET codigo_indice = 1, tc_valor = 6.5 "
                           "WHERE id_transacao_liquidacao = 4321"));
    // The id is set before validarTitulos(), so the window works on the stored transaction 4321.
    janela_->Set_ID_TRANSACAO_LIQUIDACAO(4321);
    janela_->validarTitulos();
    // The rest holds only in international mode, so the test stops here if the window did not
    // enter it.
    ASSERT_EQ(janela_->v_conta_moeda_internacional, 1);
    // Counted from here, so reads made while the window loaded do not matter.
    const int leituras = origem_.leiturasTc;

    EXPECT_EQ(Digita(janela_->Edt_Moeda, QStringLiteral("2")), QString());
    // In this mode dollars are stored at rate 1; the 5.00 of the rate table is not applied.
    EXPECT_EQ(Cabecalho(4321), QStringLiteral("2|1.000000"));
    EXPECT_EQ(Digita(janela_->Edt_Moeda, QStringLiteral("1")), QString());
    EXPECT_EQ(origem_.leiturasTc, leituras) << "no selection window behind a cancellation";
    EXPECT_EQ(Cabecalho(4321), QStringLiteral("1|1.000000")) << "the stored rate stays, not the selection's 4.10";
    // Currency 1 hides the rate in the ordinary case, but here it stays visible because the euro
    // titles still need one.
    EXPECT_TRUE(janela_->Edt_Valor_Cambio->isVisibleTo(janela_.get()));

    // a rate typed converts the euro titles at it
    EXPECT_EQ(Digita(janela_->Edt_Valor_Cambio, QStringLiteral("7,0000")), QString());
    EXPECT_EQ(Cabecalho(4321), QStringLiteral("1|7.000000"));
    // Euros to reais multiplies by the typed rate: 1000 × 7 = 7000, 1030 × 7 = 7210, 30 × 7 = 210
    // and 500 × 7 = 3500.
    EXPECT_EQ(Titulos(4321), QStringLiteral("7000.00|7210.00|210.00|0.00 3500.00|3500.00|0.00|0.00"));
    EXPECT_TRUE(dialogos_->Texts().isEmpty());
}

namespace {

// Answers the currency lookup with every row it lists (word search "%") and
// picks `codigo`.
void EscolheMoeda(platform::ui::testing::ScriptedDialogs& dialogos, qint64 codigo, QStringList* listadas)
{
    dialogos->AnswerModal<TF_PesquisaGlobal>([codigo, listadas](TF_PesquisaGlobal& p) {
        if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
            // The query is closed before its parameter changes and reopened below, so the rows
            // listed are those of the new search word.
            p.Query.Close();
            palavra->SetAsString(QStringLiteral("%"));
        }
        if (!p.Query.Active())
            p.Query.Open();
        for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
            *listadas << p.Query.FieldByName(QStringLiteral("Código"))->AsString();
        // The listing loop leaves the query past its last row, so the cursor must be moved to the
        // chosen one before mrOk accepts it.
        EXPECT_TRUE(p.Query.Locate(QStringLiteral("Código"), codigo));
        return mrOk;
    });
}

}  // namespace

TEST_F(MoedaTransacaoTeste, PesquisaDeMoedaPeloF3OfereceAsConfiguradasEAplicaAEscolhida)
{
    janela_->validarTitulos();
    const qint64 id = janela_->IdTransacao();
    QStringList listadas;
    EscolheMoeda(dialogos_, 2, &listadas);
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    // F3 goes to the rate field, yet the choice lands in the currency field. sendEvent() returns
    // after the event was handled, so the lookup is already answered on the next line.
    QCoreApplication::sendEvent(janela_->Edt_Valor_Cambio, &f3);
    // by description: Dólar, Real; the euro is configured nowhere
    EXPECT_EQ(listadas, (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(janela_->Edt_Moeda->text(), QStringLiteral("2"));
    // No exit handler is called here: accepting the lookup is enough to store the header and
    // convert the titles.
    EXPECT_EQ(Cabecalho(id), QStringLiteral("2|5.000000"));
    EXPECT_EQ(Titulos(id), QStringLiteral("200.00|206.00|6.00|0.00 100.00|100.00|0.00|0.00"));
}

TEST_F(MoedaTransacaoTeste, ConversaoSemCotacaoOuDeTransacaoLiquidadaERecusada)
{
    janela_->validarTitulos();
    const qint64 id = janela_->IdTransacao();
    const QString antes = Titulos(id);
    // Each call has a transaction of its own. A refusal throws before Commit(), and its message is
    // returned; an empty text means the conversion went through.
    const auto converte = [&](const QDate& data) -> QString {
        try {
            platform::db::Transaction transacao(korva::BancoCompartilhado());
            korva::registros::liquidacao::AtualizaConversaoValores(transacao, id, 2, data, 1);
            transacao.Commit();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    };
    // no dollar rate before 01/05
    EXPECT_TRUE(converte(QDate(2024, 4, 30)).contains(QStringLiteral("Moeda sem cotação em 30/04/2024.")));
    EXPECT_EQ(Titulos(id), antes);
    Executa(QStringLiteral("UPDATE korva_fin.transacao_liquidacao SET liquidada = 1"));
    // 10/05 has a dollar rate, so this refusal can only come from the settled mark.
    EXPECT_TRUE(converte(QDate(2024, 5, 10)).contains(QStringLiteral("já liquidada")));
    EXPECT_EQ(Titulos(id), antes);
    Executa(QStringLiteral("UPDATE korva_fin.transacao_liquidacao SET liquidada = 0"));
}
