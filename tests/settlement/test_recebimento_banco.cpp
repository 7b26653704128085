/*
 * Checks the bank receipt of a settlement on two levels. The first fixture calls the SQL lookups
 * and feeds their results to the rule functions, which return no value when the input is accepted
 * and a message when it is refused. The second fixture stores a real bank amount of 50.00 through
 * the payment-kinds object, opens the panel on that row, and works its fields, search buttons and
 * F3 key. Refusals are read from the scripted dialogs, and each attempt to store is compared with
 * the receipt row in the table.
 */
#include "platform/ui/ScriptedDialogService.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/settlement/PainelRecebimentoBanco.h"
#include "src/settlement/RegrasRecebimentoBanco.h"
#include "src/settlement/TiposBaixaLiquidacao.h"
#include "src/settlement/SQLRecebimentoBanco.h"
#include "tests/settlement/TiposBaixaFixture.h"
#include "tests/support/FalhaInjetada.h"

#include "src/foundation/forms/C_PesquisaGlobal.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>

using namespace korva::liquidacao::banco;

namespace {

// Accounts of the base fixture: 10 '12345' (company 1, reais), 12 '999'
// (company 2), 13 and 14 '777' (company 1; 14 in dollars), 15 '12345'
// inactive. Species 5 credit, 6 debit; histories 30 (credit), 31 (debit),
// 32 (credit, unidentified), 33 (credit, species may change).
class RecebimentoBancoTeste : public teste_tipos_baixa::TiposBaixaFixture {
protected:
    // Gives every test the same species and histories, whatever the base fixture holds. Histories
    // name a species, so they are deleted before the species and inserted after them. Emptying the
    // account list and the branches sets the starting point: no kind restricts its accounts and no
    // company has a branch until a test adds one.
    void SetUp() override
    {
        TiposBaixaFixture::SetUp();
        Executa(QStringLiteral(R"SQL(
DELETE FROM korva_fin.historico_bancario WHERE codigo_historico_bancario BETWEEN 30 AND 33;
DELETE FROM korva_fin.especie_movimento WHERE codigo_especie_movimento IN ('5', '6');
DELETE FROM korva_fin.tipo_baixa_conta_corrente;
DELETE FROM korva_fis.filial;
INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES (5, 'Depósito', 'C'), (6, 'Tarifa', 'D');
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          gera_credito_indefinido, permite_alterar_especie)
     VALUES (30, 'Recebimento', 5, 0, 0), (31, 'Tarifa', 6, 0, 0), (32, 'Crédito Indefinido', 5, 1, 0),
            (33, 'Recebimento Livre', 5, 0, 1);
)SQL"));
    }

    // Runs lookup and rule together for kind 2 and company 1. No value means that the account is
    // accepted; otherwise the result is the message the user would see.
    std::optional<QString> ChecaConta(const QString& numero, bool local, qint64 indice = 1)
    {
        return ConfereConta(sql::ProcuraConta(numero, 2, 1, local), indice);
    }
};

}  // namespace

TEST_F(RecebimentoBancoTeste, ContaSoDaEmpresaPermitidaAoTipoENaMoedaDaTransacao)
{
    const auto conta = sql::ProcuraConta(QStringLiteral("12345"), 2, 1, true);
    // Stops before the optional is read, which would be undefined if the lookup found nothing.
    ASSERT_TRUE(conta);
    EXPECT_EQ(conta->sequencial, 10);  // the inactive one of the same number is not taken
    EXPECT_EQ(conta->nome, QStringLiteral("Itaú Movimento"));
    EXPECT_EQ(conta->banco, QStringLiteral("341 - Itaú"));
    EXPECT_EQ(conta->agencia, QStringLiteral("0001 - "));

    struct Caso {
        const char* numero;
        bool local;
        qint64 indice;
        std::optional<QString> mensagem;
    };
    // Each row gives number, local flag, currency index and expected message. For "12345" with
    // index 2 the lookup still finds account 10, and only the rule then refuses its currency;
    // "000" finds nothing and gets the other message. A lookup that filtered by currency would
    // merge the two cases.
    const Caso casos[] = {
        {"12345", true, 1, std::nullopt},
        {"000", true, 1, MensagemContaNaoParametrizada()},
        // an account that exists in another currency: the currency message
        {"12345", true, 2, MensagemMoedaConta()},
        // another company's account counts only without local companies
        {"999", true, 1, MensagemContaNaoParametrizada()},
        {"999", false, 1, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.numero) + (c.local ? " local" : ""));
        EXPECT_EQ(ChecaConta(QString::fromLatin1(c.numero), c.local, c.indice), c.mensagem);
    }

    // a branch listed for the company brings its accounts in
    Executa(QStringLiteral("INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (2, 1)"));
    // Account 12 was refused above with the same arguments. The new branch row linking companies 2
    // and 1 is the only thing that changed.
    EXPECT_EQ(ChecaConta(QStringLiteral("999"), true), std::nullopt);

    // a kind that lists its accounts takes only those
    Executa(QStringLiteral("INSERT INTO korva_fin.tipo_baixa_conta_corrente (codigo_tipo_baixa, sequencial_conta_corrente) "
                           "VALUES (2, 13)"));
    // "12345" passed while the list of kind 2 was empty. One listed account is enough to shut out
    // the rest, so now only account 13, number 777, gets through.
    EXPECT_EQ(ChecaConta(QStringLiteral("12345"), true), MensagemContaNaoParametrizada());
    EXPECT_EQ(ChecaConta(QStringLiteral("777"), true), std::nullopt);
}

TEST_F(RecebimentoBancoTeste, HistoricoSoDeCreditoIdentificado)
{
    struct Caso {
        const char* texto;
        std::optional<QString> mensagem;
    };
    const Caso casos[] = {
        {"", std::nullopt},
        {"30", std::nullopt},
        {"31", MensagemHistoricoNaoCredito()},
        {"99", MensagemHistoricoNaoCredito()},  // does not exist
        {"32", MensagemHistoricoCreditoIndefinido()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const QString texto = QString::fromLatin1(c.texto);
        // An empty text converts to 0 and "99" has no row, so the lookup alone cannot tell a blank
        // field from a wrong code. The rule therefore also takes the typed text: blank is
        // accepted, 99 is refused.
        EXPECT_EQ(ConfereHistorico(texto, sql::LeHistorico(texto.toLongLong())), c.mensagem);
    }
    const auto historico = sql::LeHistorico(30);
    ASSERT_TRUE(historico);
    EXPECT_EQ(historico->descricao, QStringLiteral("Recebimento"));
    EXPECT_EQ(historico->especie, QStringLiteral("5"));
}

TEST_F(RecebimentoBancoTeste, EspecieSoDeCredito)
{
    // A single space counts as blank and is accepted, like an empty field.
    EXPECT_EQ(ConfereEspecie(QStringLiteral(" "), sql::TipoEspecie(QString())), std::nullopt);
    EXPECT_EQ(ConfereEspecie(QStringLiteral("5"), sql::TipoEspecie(QStringLiteral("5"))), std::nullopt);
    EXPECT_EQ(ConfereEspecie(QStringLiteral("6"), sql::TipoEspecie(QStringLiteral("6"))), MensagemEspecieNaoCredito());
    EXPECT_EQ(ConfereEspecie(QStringLiteral("99"), sql::TipoEspecie(QStringLiteral("99"))), MensagemEspecieNaoCredito());
}

TEST_F(RecebimentoBancoTeste, DireitosDeEdicaoPeloPadraoDoTipoEPeloHistorico)
{
    // Everything starts out denied, so any right found true afterwards was granted by
    // DireitosBanco and not carried over.
    DireitosEdicao travados{false, false, false, false};
    // no default row for kind 3: account and history keep what they had
    DireitosEdicao d = DireitosBanco(travados, sql::LePermissoesPadrao(3, 1), sql::LeHistorico(33));
    EXPECT_FALSE(d.conta);
    EXPECT_FALSE(d.historico);
    // History 33 has permite_alterar_especie set to 1, which opens the species. The document
    // becomes editable although it started out locked.
    EXPECT_TRUE(d.especie);
    EXPECT_TRUE(d.documento);

    // kind 2's row for company 1 allows both by default
    d = DireitosBanco(travados, sql::LePermissoesPadrao(2, 1), sql::LeHistorico(30));
    EXPECT_TRUE(d.conta);
    EXPECT_TRUE(d.historico);
    // History 30 has permite_alterar_especie at 0, so the species stays locked even though the
    // kind's row opens account and history.
    EXPECT_FALSE(d.especie);

    // a row without company serves every company; an empty history locks the species
    Executa(QStringLiteral("INSERT INTO korva_fin.tipo_baixa_conta_default (codigo_tipo_baixa, codigo_empresa, "
                           "sequencial_conta_corrente, permite_alterar_conta, permite_alterar_historico) "
                           "VALUES (3, NULL, 10, 0, 1)"));
    // Company 7 is reached only through the row whose company is NULL. Its flags 0 and 1 come out
    // as account locked and history open.
    d = DireitosBanco(DireitosEdicao{}, sql::LePermissoesPadrao(3, 7), std::nullopt);
    EXPECT_FALSE(d.conta);
    EXPECT_TRUE(d.historico);
    EXPECT_FALSE(d.especie);
}

namespace {

// Adds a stored bank receipt, an open panel and recorded dialogs to the database rows of the
// parent fixture.
class PainelBancoTeste : public RecebimentoBancoTeste {
protected:
    void SetUp() override
    {
        RecebimentoBancoTeste::SetUp();
        escopo_ = std::make_unique<platform::ui::DialogServiceScope>(dialogos_);
        korva::liquidacao::tipos::TransacaoDosTipos t;
        t.idTransacaoLiquidacao = 900;
        t.codigoEmpresa = 1;
        t.codigoIndice = 1;
        t.quantidadeTitulos = 1;
        // With a single title its number becomes the document of the receipt, which is why the
        // tests expect T5001.
        t.numeroUltimoTitulo = QStringLiteral("T5001");
        tipos_.Abre(t, korva::liquidacao::tipos::FiltroTipos::Todos);
        const int banco = tipos_.Procura(2);
        tipos_.AlteraValor(banco, platform::Decimal::Parse(u"50.00"));
        // The amount has to be posted before the panel opens, because the panel is opened by the
        // id of the stored row. A fatal failure in SetUp makes GoogleTest skip the test body, so
        // no test runs on a receipt that was not created.
        ASSERT_TRUE(tipos_.Posta(banco).gravado);
        idTipo_ = tipos_.Linhas()[banco].idTransacaoTipoBaixa;
        painel_.Abre(idTipo_, {2, 1, 1, true});
    }
    void TearDown() override
    {
        // Ends the dialog scope before the base fixture is taken down, the reverse of SetUp.
        escopo_.reset();
        RecebimentoBancoTeste::TearDown();
    }

    // Joins account, history, species, document and amount, for example 13|33|5|DOC-1|50.00.
    // concat_ws leaves nulls out, so an unset column shortens the string instead of leaving a gap.
    // There is no WHERE, so this suits a table holding just the one receipt.
    QString Gravado()
    {
        return Valor(QStringLiteral("SELECT concat_ws('|', sequencial_conta_corrente, codigo_historico_bancario, "
                                    "codigo_especie_movimento, documento, valor) FROM korva_fin.transacao_recebimento"));
    }

    // setText does not emit editingFinished, which Qt sends on Return or on loss of focus. It is
    // emitted by hand so that the panel's check of the field runs.
    static void Digita(QLineEdit* campo, const QString& texto)
    {
        campo->setText(texto);
        emit campo->editingFinished();
    }

    platform::ui::ScriptedDialogService dialogos_;
    std::unique_ptr<platform::ui::DialogServiceScope> escopo_;
    korva::liquidacao::tipos::TiposBaixaLiquidacao tipos_;
    korva::liquidacao::PainelRecebimentoBanco painel_;
    qint64 idTipo_ = 0;
};

}  // namespace

TEST_F(PainelBancoTeste, MostraORecebimentoDoTipoComSeusNomes)
{
    EXPECT_EQ(painel_.title(), QStringLiteral(" De&talhes Recebimento Banco "));
    EXPECT_FALSE(painel_.Travado());
    // Nothing has been typed yet: account, history and their names are already filled in when the
    // panel opens on the new receipt.
    EXPECT_EQ(painel_.Conta()->text(), QStringLiteral("777"));
    EXPECT_EQ(painel_.NomeConta()->text(), QStringLiteral("Itaú Sete A"));
    EXPECT_EQ(painel_.Historico()->text(), QStringLiteral("30"));
    EXPECT_EQ(painel_.DescricaoHistorico()->text(), QStringLiteral("Recebimento"));
    EXPECT_EQ(painel_.Documento()->text(), QStringLiteral("T5001"));
    // history 30 keeps its species
    EXPECT_TRUE(painel_.Especie()->isReadOnly());
    EXPECT_FALSE(painel_.Documento()->isReadOnly());

    korva::liquidacao::PainelRecebimentoBanco semRecebimento;
    // Id 0 stands for no receipt. The panel then opens locked, its fields are read-only and Grava
    // returns false.
    semRecebimento.Abre(0, {2, 1, 1, true});
    EXPECT_TRUE(semRecebimento.Travado());
    EXPECT_TRUE(semRecebimento.Conta()->isReadOnly());
    EXPECT_FALSE(semRecebimento.Grava());
}

TEST_F(PainelBancoTeste, CamposRecusadosDizemPorQueENadaSeGrava)
{
    struct Caso {
        QLineEdit* campo;
        const char* texto;
        QString mensagem;
    };
    // The field pointers are taken once and used across several calls of Abre, so the panel has to
    // keep the same widgets when it is reopened.
    const Caso casos[] = {
        {painel_.Conta(), "000", MensagemContaNaoParametrizada()},
        {painel_.Historico(), "31", MensagemHistoricoNaoCredito()},
        {painel_.Historico(), "32", MensagemHistoricoCreditoIndefinido()},
    };
    const QString antes = Gravado();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // Reopening brings back the stored values. Without it the wrong account of the first case
        // would still be there in the second, and Grava could refuse for the wrong reason. The
        // dialogs are cleared after reopening so that the count below covers only the field being
        // tested.
        painel_.Abre(idTipo_, {2, 1, 1, true});
        dialogos_.ClearShown();
        Digita(c.campo, QString::fromLatin1(c.texto));
        ASSERT_EQ(dialogos_.Texts().size(), 1);
        EXPECT_EQ(dialogos_.Texts().at(0), c.mensagem);
        EXPECT_EQ(c.campo->text(), QString::fromLatin1(c.texto));  // the wrong value stays shown
        // Having shown the message once is not enough: the wrong value is still in the field, so
        // Grava must refuse it as well and leave the row as it was.
        EXPECT_FALSE(painel_.Grava());
        EXPECT_EQ(Gravado(), antes);
    }
}

TEST_F(PainelBancoTeste, HistoricoQueLiberaAEspecieEGravacaoComFalhaInjetada)
{
    Digita(painel_.Historico(), QStringLiteral("33"));
    EXPECT_FALSE(painel_.Especie()->isReadOnly());
    // Species 6 is a debit and is refused as soon as it is typed. It is then replaced by 5, so the
    // later refusal can come only from the injected failure.
    Digita(painel_.Especie(), QStringLiteral("6"));
    EXPECT_EQ(dialogos_.Texts().value(0), MensagemEspecieNaoCredito());
    Digita(painel_.Especie(), QStringLiteral("5"));
    // Set without editingFinished, yet DOC-1 must still reach the stored row when Grava runs.
    painel_.Documento()->setText(QStringLiteral("DOC-1"));

    const QString antes = Gravado();
    {
        korva::test::FalhaInjetada recusa(Data_Base(), QStringLiteral("korva_fin.transacao_recebimento"));
        EXPECT_FALSE(painel_.Grava());
    }
    EXPECT_EQ(Gravado(), antes);
    EXPECT_TRUE(dialogos_.Texts().last().contains(QStringLiteral("gravação recusada")));

    // Nothing is retyped after the failure: the same field contents must be stored once writes
    // work again.
    EXPECT_TRUE(painel_.Grava());
    EXPECT_EQ(Gravado(), QStringLiteral("13|33|5|DOC-1|50.00"));
}

namespace {

// Answers the lookup with every row (word search "%"), hands them to
// `linhas` and picks the row whose `coluna` holds `valor`.
void EscolheNaPesquisa(platform::ui::ScriptedDialogService& dialogos, const char* coluna, const QVariant& valor,
                       QStringList* linhas = nullptr)
{
    // Only registers the answer; the lambda runs when the search form opens. Call this before the
    // click or key press, and keep `linhas` alive until then.
    dialogos.AnswerModal<TF_PesquisaGlobal>([coluna, valor, linhas](TF_PesquisaGlobal& p) {
        // The query is closed before its parameter changes and opened again below, so the new word
        // takes effect. A search without that parameter is left as it is.
        if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
            p.Query.Close();
            palavra->SetAsString(QStringLiteral("%"));
        }
        if (!p.Query.Active())
            p.Query.Open();
        // Collecting the rows moves the cursor to the end, so this comes before Locate, which
        // places it on the row to be returned with mrOk.
        if (linhas)
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                *linhas << p.Query.Fields(0)->AsString();
        // EXPECT is used because the ASSERT macros return without a value, which a lambda
        // returning a modal result cannot do.
        EXPECT_TRUE(p.Query.Locate(QString::fromUtf8(coluna), valor)) << coluna;
        return platform::ui::mrOk;
    });
}

}  // namespace

TEST_F(PainelBancoTeste, PesquisasOferecemSoOPermitidoEConferemOEscolhido)
{
    QStringList contas;
    EscolheNaPesquisa(dialogos_, "Conta", QStringLiteral("12345"), &contas);
    painel_.BotaoConta()->click();
    // active, in the transaction's currency, of the company: not 12 (company
    // 2), 14 (dollars) nor 15 (inactive)
    EXPECT_EQ(contas, (QStringList{QStringLiteral("12345"), QStringLiteral("777"), QStringLiteral("555")}));
    EXPECT_EQ(painel_.Conta()->text(), QStringLiteral("12345"));
    EXPECT_EQ(painel_.NomeConta()->text(), QStringLiteral("Itaú Movimento"));

    QStringList historicos;
    EscolheNaPesquisa(dialogos_, "Código", 33, &historicos);
    painel_.BotaoHistorico()->click();
    // Of the four histories set up, 31 is missing as a debit and 32 as unidentified credit.
    EXPECT_EQ(historicos, (QStringList{QStringLiteral("30"), QStringLiteral("33")})) << "credit, no unidentified credit";
    EXPECT_EQ(painel_.DescricaoHistorico()->text(), QStringLiteral("Recebimento Livre"));
    EXPECT_TRUE(painel_.BotaoEspecie()->isEnabled()) << "history 33 lets the species change";

    QStringList especies;
    EscolheNaPesquisa(dialogos_, "Espécie", 5, &especies);
    painel_.BotaoEspecie()->click();
    EXPECT_EQ(especies, QStringList{QStringLiteral("5")});
    // No message after three picks: values chosen in the searches pass the same rules as typed
    // ones.
    EXPECT_TRUE(dialogos_.Texts().isEmpty());
    ASSERT_TRUE(painel_.Grava());
    // The row stores the account's sequence 10, not its number 12345, which the inactive account
    // 15 shares.
    EXPECT_EQ(Gravado(), QStringLiteral("10|33|5|T5001|50.00"));
}

TEST_F(PainelBancoTeste, F3SoAbreAPesquisaDeCampoEditavel)
{
    // history 30 locks the species: F3 there opens nothing
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    // sendEvent delivers the key straight to the field and returns once it is handled, so no
    // visible window or focus is needed. It does not take ownership, which lets the same event on
    // the stack be sent again below.
    QCoreApplication::sendEvent(painel_.Especie(), &f3);
    EXPECT_FALSE(painel_.BotaoEspecie()->isEnabled());

    // The answer is registered only now, after the locked field was tried, so that it serves the
    // history search.
    EscolheNaPesquisa(dialogos_, "Código", 30);
    QCoreApplication::sendEvent(painel_.Historico(), &f3);
    EXPECT_EQ(painel_.DescricaoHistorico()->text(), QStringLiteral("Recebimento"));
}

TEST_F(PainelBancoTeste, GravarConfereOHistoricoMesmoQuandoNaoPodeSerAlterado)
{
    // the kind's default gives a debit history that the cashier may not change
    Executa(QStringLiteral("UPDATE korva_fin.tipo_baixa_conta_default SET permite_alterar_historico = 0;"
                           "UPDATE korva_fin.transacao_recebimento SET codigo_historico_bancario = 31"));
    // Opened again so that the panel reads the lock and the debit history just written to the
    // tables.
    painel_.Abre(idTipo_, {2, 1, 1, true});
    ASSERT_TRUE(painel_.Historico()->isReadOnly());
    EXPECT_FALSE(painel_.BotaoHistorico()->isEnabled());
    const QString antes = Gravado();
    // Being read-only does not exempt the field: history 31 came from the database and was never
    // typed, so Grava is the step that has to catch it. Exactly one message is expected and the
    // row stays unchanged.
    EXPECT_FALSE(painel_.Grava());
    EXPECT_EQ(dialogos_.Texts(), QStringList{MensagemHistoricoNaoCredito()});
    EXPECT_EQ(Gravado(), antes);
}
