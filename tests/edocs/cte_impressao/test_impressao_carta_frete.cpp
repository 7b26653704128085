// Printing the freight letters of a CT-e selection: the window's steps
// recorded, the emissions on the database.
#include "src/edocs/cte_impressao/EmissoesCartaFrete.h"
#include "src/edocs/cte_impressao/ImpressaoCartaFrete.h"

#include "platform/db/Database.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace korva::edoc::cte_impressao;

namespace {

// Runs ImpressaoCartaFrete with the window's steps recorded in memory and the emissions written to
// the test database. Imprime disables the buttons, reads the selection, fetches its letters, asks
// about reprints where the user may decide, records emissions where due, emits and enables the
// buttons again. The tests compare passos for what the user would see and Emissoes() for what was
// stored. The without-value mark outlives a call, so the order of calls on one object matters.
class PassosGravados : public PassosCartaFrete {
public:
    QList<CTeParaCartaFrete> selecao;
    QMap<qint64, QList<CartaFrete>> cartasPorCte;
    // The default answer is yes with the draft box checked, which prints without value and records
    // nothing.
    RespostaReimpressao resposta{true, true};
    QStringList passos;
    int perguntas = 0;

    void HabilitaBotoes(bool h) override { passos << (h ? QStringLiteral("habilita") : QStringLiteral("desabilita")); }
    QList<CTeParaCartaFrete> Selecao() override { return selecao; }
    void Aviso(const QString& t) override { passos << QStringLiteral("aviso ") + t; }
    QList<CartaFrete> CartasDe(const QList<qint64>& ctes) override
    {
        QList<CartaFrete> cartas;
        // Letters follow the order of the ids asked for. An id with no entry yields an empty list
        // and adds nothing, as value() returns a default.
        for (qint64 id : ctes)
            cartas += cartasPorCte.value(id);
        return cartas;
    }
    RespostaReimpressao PerguntaReimpressao(const QString& titulo, const QString& texto, const QString& caixa) override
    {
        ++perguntas;
        // The three texts are filled in by one arg call, so a percent mark inside one of them is
        // not taken for a placeholder.
        passos << QStringLiteral("pergunta %1|%2|%3").arg(titulo, texto, caixa);
        return resposta;
    }
    void Emite(const QList<CartaFrete>& cartas, bool imprimir, bool semValor) override
    {
        QStringList numeros;
        // The step shows the letter's number, not its id: letter 112 appears as 12.
        for (const auto& c : cartas)
            numeros << QString::number(c.numero);
        passos << QStringLiteral("emite %1 %2%3")
                      .arg(numeros.join(QLatin1Char(',')), imprimir ? QStringLiteral("impressora") : QStringLiteral("preview"),
                           semValor ? QStringLiteral(" sem valor") : QString());
    }
};

// CT-e 1 (number 12, letter 12) and CT-e 2 (number 7, letter 7), both authorised.
class ImpressaoCartaFreteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        banco_.SetHandle(conexao_);
        banco_.Execute(QStringLiteral("TRUNCATE korva_fis.cte_carta_frete_emissao, korva_fis.parametros_usuario_2via, "
                                      "korva_fis.cte_carta_frete CASCADE"));
        // Ids 112 and 107 differ from the numbers 12 and 7, so a mix-up of the two would show in
        // Emissoes().
        banco_.Execute(QStringLiteral("INSERT INTO korva_fis.cte_carta_frete (sequencial_carta_frete, id_cte) "
                                      "VALUES (112, 1), (107, 2)"));
        passos_.cartasPorCte[1] = {{112, 12, QString()}};
        passos_.cartasPorCte[2] = {{107, 7, QStringLiteral("CIOT1")}};
    }
    void TearDown() override
    {
        banco_.SetHandle(nullptr);
        PQfinish(conexao_);
    }
    // Whether a letter counts as printed comes from this flag in the selection. The reprint tests
    // therefore start with an empty emissions table.
    void Seleciona(bool impressas)
    {
        passos_.selecao = {{1, 12, QStringLiteral("A"), 1, impressas}, {2, 7, QStringLiteral("A"), 1, impressas}};
    }
    QString Emissoes()
    {
        // string_agg over no rows gives NULL, which coalesce turns into an empty string; the order
        // is that of recording.
        return QString::fromStdString(korva::test::QueryValue(
            "SELECT coalesce(string_agg(id_cte_carta_frete::text, ',' ORDER BY id_cte_carta_frete_emissao), '') "
            "FROM korva_fis.cte_carta_frete_emissao"));
    }
    void PermiteSegundaVia()
    {
        banco_.Execute(QStringLiteral("INSERT INTO korva_fis.parametros_usuario_2via (usuario) VALUES ('POSTGRES')"));
    }

    PGconn* conexao_ = nullptr;
    platform::db::Database banco_{QStringLiteral("Data_Base")};
    EmissoesCartaFrete emissoes_{banco_};
    PassosGravados passos_;
    bool semValor_ = false;
    // Declared last because it is built from the steps, the emissions and the mark above it.
    ImpressaoCartaFrete impressao_{passos_, emissoes_, semValor_};
};

TEST_F(ImpressaoCartaFreteTest, SelecaoVaziaAvisaEReabilitaOsBotoes)
{
    impressao_.Imprime(true);
    EXPECT_EQ(passos_.passos, (QStringList{QStringLiteral("desabilita"), QStringLiteral("aviso ") + kNenhumSelecionado,
                                           QStringLiteral("habilita")}));
}

TEST_F(ImpressaoCartaFreteTest, PrimeiraImpressaoRegistraCadaCartaEImprime)
{
    passos_.selecao = {{1, 12, QStringLiteral("A"), 1, false},
                       {3, 30, QStringLiteral("D"), 1, false},   // normal, not authorised: skipped
                       {2, 7, QStringLiteral("D"), 5, false}};   // FS-DA not yet authorised: printed
    impressao_.Imprime(false);
    EXPECT_EQ(passos_.passos,
              (QStringList{QStringLiteral("desabilita"),
                           QStringLiteral("aviso O CT-e 30 Não esta com situação Autorizada! Por favor Verifique."),
                           QStringLiteral("emite 12,7 preview"), QStringLiteral("habilita")}));
    // Ids in selection order, with the refused CT-e 30 leaving no trace here.
    EXPECT_EQ(Emissoes(), QStringLiteral("112,107"));
}

TEST_F(ImpressaoCartaFreteTest, FrotaPropriaNaoTemCarta)
{
    // With no letter to print there is neither a warning nor an emission, and the buttons still
    // come back.
    passos_.cartasPorCte[1] = {};  // the own fleet's letter is not among the subcontracted ones
    passos_.selecao = {{1, 12, QStringLiteral("A"), 1, false}};
    impressao_.Imprime(true);
    EXPECT_EQ(passos_.passos, (QStringList{QStringLiteral("desabilita"), QStringLiteral("habilita")}));
    EXPECT_EQ(Emissoes(), QString());
}

TEST_F(ImpressaoCartaFreteTest, FalhaAoRegistrarNaoImprimeNadaEReabilitaOsBotoes)
{
    Seleciona(false);
    {
        korva::test::FalhaInjetada falha(banco_, QStringLiteral("korva_fis.cte_carta_frete_emissao"),
                                         korva::test::NaEnesimaLinha(2));
        EXPECT_THROW(impressao_.Imprime(true), std::exception);
    }
    // No emite step appears although the failure hit only the second letter: recording comes
    // before printing, so a letter is never emitted without its record.
    EXPECT_EQ(passos_.passos, (QStringList{QStringLiteral("desabilita"), QStringLiteral("habilita")}));
    EXPECT_EQ(Emissoes(), QString());
}

TEST_F(ImpressaoCartaFreteTest, UsuarioSemSegundaViaReimprimeSemValorSemPergunta)
{
    Seleciona(true);
    impressao_.Imprime(true);
    // Without a row in parametros_usuario_2via the user is not asked. The letters go out without
    // value, and such a copy is not recorded.
    EXPECT_EQ(passos_.perguntas, 0);
    EXPECT_TRUE(passos_.passos.contains(QStringLiteral("emite 12,7 impressora sem valor")));
    EXPECT_EQ(Emissoes(), QString());
}

TEST_F(ImpressaoCartaFreteTest, RespostasDaReimpressaoComSegundaVia)
{
    PermiteSegundaVia();
    // The answer holds yes/no first and the draft box second. No prints nothing; yes with draft
    // prints without value and records nothing; yes without draft prints in full and records both
    // letters, 112 and 107.
    const struct {
        RespostaReimpressao resposta;
        const char* emite;  // nullptr: nothing printed
        const char* emissoes;
    } casos[] = {
        {{false, true}, nullptr, ""},
        {{true, true}, "emite 12,7 preview sem valor", ""},
        {{true, false}, "emite 12,7 preview", "112,107"},
    };
    for (const auto& c : casos) {
        // Emissions and steps are cleared for each case, so no case depends on the one before it.
        banco_.Execute(QStringLiteral("DELETE FROM korva_fis.cte_carta_frete_emissao"));
        passos_.passos.clear();
        passos_.resposta = c.resposta;
        Seleciona(true);
        impressao_.Imprime(false);
        // The two lines are parted by a lone carriage return, and the double space before Nº is
        // part of the text.
        const QString pergunta = QStringLiteral("pergunta Reimpressão de Carta frete|Carta Frete  Nº [12, 7] já impressa.")
                                 + QChar(u'\r') + QStringLiteral("Deseja reimprimir?|Modo Rascunho.");
        QStringList esperado{QStringLiteral("desabilita"), pergunta};
        if (c.emite)
            esperado << QString::fromUtf8(c.emite);
        esperado << QStringLiteral("habilita");
        EXPECT_EQ(passos_.passos, esperado) << c.emissoes;
        EXPECT_EQ(Emissoes(), QString::fromLatin1(c.emissoes));
    }
}

TEST_F(ImpressaoCartaFreteTest, SemValorFicaAteAProximaReimpressao)
{
    Seleciona(true);
    impressao_.Imprime(true);  // no permission: marked
    passos_.passos.clear();
    passos_.selecao = {{3, 40, QStringLiteral("A"), 1, false}};
    passos_.cartasPorCte[3] = {{140, 40, QString()}};
    // The new letter is needed in the table as well as in cartasPorCte: one serves the recording,
    // the other the steps.
    banco_.Execute(QStringLiteral("INSERT INTO korva_fis.cte_carta_frete (sequencial_carta_frete, id_cte) VALUES (140, 3)"));
    impressao_.Imprime(true);
    // A first print asks no reprint question, so nothing resets the mark left by the earlier call.
    // Letter 40 goes out without value, yet its emission is recorded as for any first print.
    EXPECT_TRUE(passos_.passos.contains(QStringLiteral("emite 40 impressora sem valor")));
    EXPECT_EQ(Emissoes(), QStringLiteral("140"));
}

}  // namespace
