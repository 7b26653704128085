#include "src/settlement/SQLIdentificacaoCredito.h"
#include "tests/receivables/TituloReceberFixture.h"
#include "tests/support/FalhaInjetada.h"

#include "platform/db/Transaction.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/settlement/CreditoUnico.h"
#include "src/settlement/U_Identificacao_Credito_Detalhe.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

using namespace korva::liquidacao::credito;
using platform::Decimal;

namespace {

// Company 1, account 10, bank kind 2. Credits (movement = 9000 + credit):
// 1 pending 100.00 with nothing linked; 2 pending 300.00 with a 50.00 title
// receipt and a 20.00 return; 3 identified 80.00; 4 reversed 40.00; 5 pending
// with a linked cheque; 6 on account 13; 7 without a settlement kind (never
// listed); 8 on 01/04/2024, outside the period.
const char* const kCreditos = R"SQL(
TRUNCATE korva_fin.credito_indefinido, korva_fin.credito_identificado, korva_fin.credito_identificado_cheque,
         korva_fin.credito_identificado_devolucao, korva_fin.movimento_bancario, korva_fin.recebimento_titulo,
         korva_fin.tipo_baixa, korva_fin.especie_movimento CASCADE;
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (2, 'Banco', 'B', 1);
INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES (5, 'Depósito', 'C'), (6, 'Tarifa', 'D');
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          gera_credito_indefinido, transferencia, codigo_empenho, codigo_objeto_custo)
     VALUES (30, 'Recebimento', 5, 0, 0, '3101', 7), (31, 'Tarifa', 6, 0, 0, NULL, NULL),
            (32, 'Indefinido', 5, 1, 0, NULL, NULL), (34, 'Transferência', 5, 0, 1, NULL, NULL);
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor,
                                          codigo_historico, codigo_empresa)
     SELECT 9000 + n, CASE WHEN n = 6 THEN 13 ELSE 10 END,
            CASE WHEN n = 8 THEN DATE '2024-04-01' WHEN n = 1 THEN DATE '2024-05-01' ELSE DATE '2024-05-10' END,
            100, 30, 1 FROM generate_series(1, 8) n;
INSERT INTO korva_fin.credito_indefinido (sequencial_credito_indefinido, tipo, sequencial_movimento_bancario, valor,
                                          codigo_tipo_baixa, origem, data_identificacao, usuario_estorno, data_estorno)
     VALUES (1, 'I', 9001, 100.00, 2, 'M', NULL, NULL, NULL),
            (2, 'I', 9002, 300.00, 2, 'R', NULL, NULL, NULL),
            (3, 'I', 9003, 80.00, 2, 'M', TIMESTAMP '2024-05-09 00:00:00', NULL, NULL),
            (4, 'I', 9004, 40.00, 2, 'M', NULL, 'ANA', TIMESTAMP '2024-05-08 09:00:00'),
            (5, 'I', 9005, 60.00, 2, 'M', NULL, NULL, NULL),
            (6, 'I', 9006, 10.00, 2, 'M', NULL, NULL, NULL),
            (7, 'I', 9007, 10.00, NULL, 'M', NULL, NULL, NULL),
            (8, 'I', 9008, 10.00, 2, 'M', NULL, NULL, NULL);
INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber,
                                          sequencial_movimento_bancario, valor_liquido) VALUES (700, 1, 9002, 50.00);
INSERT INTO korva_fin.credito_identificado VALUES (1, 2, 700);
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor)
     VALUES (9100, 10, DATE '2024-05-10', 20.00);
INSERT INTO korva_fin.credito_identificado_devolucao VALUES (1, 2, 9100);
INSERT INTO korva_fin.credito_identificado_cheque VALUES (1, 5, 55, 60.00);
)SQL";

class IdentificacaoCreditoTeste : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        Executa(QString::fromUtf8(kCreditos));
    }

    std::vector<qint64> Chaves(const CaixasSituacao& caixas, qint64 conta = 0, qint64 chave = 0)
    {
        sql::FiltroCreditos f{1, conta, QDate(2024, 5, 1), QDate(2024, 5, 10), chave, caixas};
        std::vector<qint64> chaves;
        for (const auto& c : sql::ConsultaCreditos(f))
            chaves.push_back(c.id);
        std::sort(chaves.begin(), chaves.end());
        return chaves;
    }
};

TEST_F(IdentificacaoCreditoTeste, AsSeteCombinacoesDasCaixasDaoOsCreditosCertos)
{
    struct Caso {
        CaixasSituacao caixas;
        std::vector<qint64> chaves;
    };
    const Caso casos[] = {
        {{true, false, false}, {1, 2, 5, 6}}, {{false, true, false}, {3}},       {{false, false, true}, {4}},
        {{true, true, false}, {1, 2, 3, 5, 6}}, {{true, false, true}, {1, 2, 4, 5, 6}}, {{false, true, true}, {3, 4}},
        {{true, true, true}, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Chaves(c.caixas), c.chaves) << c.caixas.pendentes << c.caixas.identificados << c.caixas.estornados;
}

TEST_F(IdentificacaoCreditoTeste, ContaChaveESomasIdentificadas)
{
    EXPECT_EQ(Chaves({true, true, true}, 10), (std::vector<qint64>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Chaves({true, false, false}, 10, 2), (std::vector<qint64>{2}));
    // Only pending: the one-credit open finds nothing for an identified credit.
    EXPECT_TRUE(Chaves({true, false, false}, 10, 3).empty());

    sql::FiltroCreditos f{1, 10, QDate(2024, 5, 1), QDate(2024, 5, 10), 0, {true, true, true}};
    const auto lista = sql::ConsultaCreditos(f);
    const auto dois = std::find_if(lista.begin(), lista.end(), [](const auto& c) { return c.id == 2; });
    ASSERT_NE(dois, lista.end());
    EXPECT_EQ(dois->totalTitulos, Decimal::Parse(u"50.00"));
    EXPECT_EQ(dois->totalDevolucoes, Decimal::Parse(u"20.00"));
    EXPECT_FALSE(dois->totalCheques.has_value());
    EXPECT_EQ(dois->pendente, Decimal::Parse(u"230.00"));
    EXPECT_EQ(dois->descricaoOrigem, QStringLiteral("Recebimento"));
    const auto um = std::find_if(lista.begin(), lista.end(), [](const auto& c) { return c.id == 1; });
    EXPECT_EQ(um->pendente, Decimal::Parse(u"100.00"));
    EXPECT_EQ(um->descricaoOrigem, QStringLiteral("Manual"));
    EXPECT_EQ(um->situacao, Situacao::Pendente);
}

TEST_F(IdentificacaoCreditoTeste, EstornoSoDePendenteSemVinculoEComDireito)
{
    EXPECT_FALSE(sql::CreditoSemVinculo(2));  // a title receipt is linked
    EXPECT_TRUE(sql::CreditoSemVinculo(1));
    EXPECT_FALSE(sql::CreditoSemVinculo(5));  // a cheque is linked

    EXPECT_FALSE(sql::Estorna(1, false));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.credito_indefinido WHERE usuario_estorno IS NOT NULL"), "1");
    EXPECT_FALSE(sql::Estorna(5, true));  // linked since the button was drawn
    EXPECT_FALSE(sql::Estorna(3, true));  // identified
    EXPECT_TRUE(sql::Estorna(1, true));
    EXPECT_FALSE(Valor("SELECT usuario_estorno FROM korva_fin.credito_indefinido WHERE sequencial_credito_indefinido = 1")
                     .isEmpty());
    EXPECT_FALSE(sql::Estorna(1, true));  // already reversed

    EXPECT_FALSE(sql::DesfazEstorno(4, false));
    EXPECT_FALSE(sql::DesfazEstorno(2, true));  // was never reversed
    EXPECT_TRUE(sql::DesfazEstorno(4, true));
    EXPECT_EQ(Valor("SELECT usuario_estorno IS NULL AND data_estorno > TIMESTAMP '2024-05-08 09:00:00'"
                    "  FROM korva_fin.credito_indefinido WHERE sequencial_credito_indefinido = 4"),
              "t");
}

TEST_F(IdentificacaoCreditoTeste, HistoricoEEspecieDoNovoCredito)
{
    struct Caso {
        std::optional<qint64> historico;
        std::optional<QString> recusa;
    };
    const Caso casos[] = {{30, std::nullopt}, {31, kHistoricoDebito}, {99, kHistoricoDebito},
                          {std::nullopt, kHistoricoDebito}, {32, kHistoricoGeraCredito}, {34, kHistoricoTransferencia}};
    for (const auto& c : casos) {
        CreditoAGravar g{true, "I", "", false, sql::LeHistorico(c.historico), sql::TipoEspecie("5")};
        EXPECT_EQ(RecusaAoGravar(g), c.recusa) << c.historico.value_or(-1);
    }
    CreditoAGravar debito{true, "I", "", false, sql::LeHistorico(30), sql::TipoEspecie("6")};
    EXPECT_EQ(RecusaAoGravar(debito), kEspecieDebito);
}

TEST_F(IdentificacaoCreditoTeste, MovimentoDeDevolucaoPeloGateway)
{
    const sql::DevolucaoCredito d{10, 1, QDate(2024, 5, 10), 30, QStringLiteral("5"), QStringLiteral("DV1"),
                                  Decimal::Parse(u"25.00")};
    {
        platform::db::Transaction t(Data_Base());
        const qint64 chave = sql::GeraMovimentoDevolucao(t, d);
        t.Commit();
        EXPECT_EQ(Valor(QStringLiteral("SELECT origem || '|' || valor || '|' || complemento || '|' || codigo_empenho"
                                       " || '|' || codigo_objeto_custo || '|' || documento"
                                       "  FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = %1")
                            .arg(chave)),
                  QStringLiteral("B|25.00|Crédito Indevido|3101|7|DV1"));
    }
    const QString antes = Valor("SELECT count(*) FROM korva_fin.movimento_bancario");
    {
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.movimento_bancario"));
        platform::db::Transaction t(Data_Base());
        EXPECT_ANY_THROW(sql::GeraMovimentoDevolucao(t, d));
    }
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_bancario"), antes);
}

TEST_F(IdentificacaoCreditoTeste, OBancoFazESegueOMovimentoDoCredito)
{
    NaSessao("CALL pkg_credito_indefinido.clear_movimento_bancario()");
    NaSessao("CALL pkg_credito_indefinido.set_movimento_bancario(10, DATE '2024-05-10', 30, '5', 'NOVO', 1)");
    NaSessao("INSERT INTO korva_fin.credito_indefinido (sequencial_credito_indefinido, tipo, valor, codigo_tipo_baixa,"
             " origem) VALUES (20, 'I', 45.00, 2, 'M')");
    EXPECT_EQ(Chaves({true, false, false}, 10, 20), (std::vector<qint64>{20}));
    NaSessao("CALL pkg_credito_indefinido.clear_movimento_bancario()");
    NaSessao("CALL pkg_credito_indefinido.set_movimento_bancario(10, DATE '2024-05-09', 30, '5', 'MUDOU', 1)");
    NaSessao("UPDATE korva_fin.credito_indefinido SET valor = 46.00 WHERE sequencial_credito_indefinido = 20");
    EXPECT_EQ(Valor("SELECT m.documento || '|' || m.data || '|' || m.valor FROM korva_fin.credito_indefinido c"
                    " JOIN korva_fin.movimento_bancario m USING (sequencial_movimento_bancario)"
                    " WHERE c.sequencial_credito_indefinido = 20"),
              QStringLiteral("MUDOU|2024-05-09|46.00"));
}

TEST_F(IdentificacaoCreditoTeste, UmCreditoSoEnquantoPendente)
{
    platform::db::Query creditos(&Data_Base());
    struct Caso {
        qint64 conta, chave, empresa;
        int linhas;
    };
    const Caso casos[] = {{10, 1, 1, 1}, {10, 3, 1, 0}, {10, 4, 1, 0}, {10, 1, 2, 0}};
    for (const auto& c : casos) {
        const QDate data = c.chave == 1 ? QDate(2024, 5, 1) : QDate(2024, 5, 10);
        AbreCreditoUnico(creditos, c.empresa, c.conta, data, c.chave);
        EXPECT_EQ(creditos.RecordCount(), c.linhas) << c.chave << " " << c.empresa;
    }
}

TEST_F(IdentificacaoCreditoTeste, DetalheSomenteLeituraSoDeixaSair)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    platform::db::Query creditos(&Data_Base());
    platform::db::DataSource ds;
    ds.SetDataSet(&creditos);
    AbreCreditoUnico(creditos, 1, 10, QDate(2024, 5, 1), 1);
    auto* janela = new TF_Identificacao_Credito_Detalhe(ds);
    bool novo = true, grava = true, sair = false, valorEditavel = true;
    QString valor;
    dialogos->AnswerModal<TF_Identificacao_Credito_Detalhe>([&](TF_Identificacao_Credito_Detalhe& f) {
        novo = f.B_Novo->isVisible() || f.B_Novo->isEnabled() || f.Novo1->isEnabled();
        grava = f.B_Grava->isVisible() || f.B_Grava->isEnabled() || f.Grava1->isEnabled();
        sair = f.B_Sair->isEnabled() && f.Sair1->isEnabled();
        auto* edit = f.findChild<QLineEdit*>(QStringLiteral("DBEditValor"));
        valorEditavel = edit && !edit->isReadOnly() && edit->isEnabled();
        valor = edit ? edit->text() : QString();
        return platform::ui::mrCancel;
    });
    janela->MostraSomenteLeitura(creditos);
    EXPECT_FALSE(novo);
    EXPECT_FALSE(grava);
    EXPECT_TRUE(sair);
    EXPECT_FALSE(valorEditavel);
    EXPECT_TRUE(valor.startsWith(QStringLiteral("100"))) << valor.toStdString();
    delete janela;
}

}  // namespace
