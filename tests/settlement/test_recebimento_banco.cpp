#include "src/settlement/RegrasRecebimentoBanco.h"
#include "src/settlement/SQLRecebimentoBanco.h"
#include "tests/settlement/TiposBaixaFixture.h"

using namespace korva::liquidacao::banco;

namespace {

// Accounts of the base fixture: 10 '12345' (company 1, reais), 12 '999'
// (company 2), 13 and 14 '777' (company 1; 14 in dollars), 15 '12345'
// inactive. Species 5 credit, 6 debit; histories 30 (credit), 31 (debit),
// 32 (credit, unidentified), 33 (credit, species may change).
class RecebimentoBancoTeste : public teste_tipos_baixa::TiposBaixaFixture {
protected:
    void SetUp() override
    {
        TiposBaixaFixture::SetUp();
        Executa(QStringLiteral(R"SQL(
DELETE FROM korva_fin.historico_bancario WHERE codigo_historico_bancario BETWEEN 30 AND 33;
DELETE FROM korva_fin.especie_movimento WHERE codigo_especie_movimento IN (5, 6);
DELETE FROM korva_fin.tipo_baixa_conta_corrente;
DELETE FROM korva_fis.filial;
INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES (5, 'Depósito', 'C'), (6, 'Tarifa', 'D');
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          gera_credito_indefinido, permite_alterar_especie)
     VALUES (30, 'Recebimento', 5, 0, 0), (31, 'Tarifa', 6, 0, 0), (32, 'Crédito Indefinido', 5, 1, 0),
            (33, 'Recebimento Livre', 5, 0, 1);
)SQL"));
    }

    std::optional<QString> ChecaConta(const QString& numero, bool local, qint64 indice = 1)
    {
        return ConfereConta(sql::ProcuraConta(numero, 2, 1, local), indice);
    }
};

}  // namespace

TEST_F(RecebimentoBancoTeste, ContaSoDaEmpresaPermitidaAoTipoENaMoedaDaTransacao)
{
    const auto conta = sql::ProcuraConta(QStringLiteral("12345"), 2, 1, true);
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
    EXPECT_EQ(ChecaConta(QStringLiteral("999"), true), std::nullopt);

    // a kind that lists its accounts takes only those
    Executa(QStringLiteral("INSERT INTO korva_fin.tipo_baixa_conta_corrente (codigo_tipo_baixa, sequencial_conta_corrente) "
                           "VALUES (2, 13)"));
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
        EXPECT_EQ(ConfereHistorico(texto, sql::LeHistorico(texto.toLongLong())), c.mensagem);
    }
    const auto historico = sql::LeHistorico(30);
    ASSERT_TRUE(historico);
    EXPECT_EQ(historico->descricao, QStringLiteral("Recebimento"));
    EXPECT_EQ(historico->especie, 5);
}

TEST_F(RecebimentoBancoTeste, EspecieSoDeCredito)
{
    EXPECT_EQ(ConfereEspecie(QStringLiteral(" "), sql::TipoEspecie(0)), std::nullopt);
    EXPECT_EQ(ConfereEspecie(QStringLiteral("5"), sql::TipoEspecie(5)), std::nullopt);
    EXPECT_EQ(ConfereEspecie(QStringLiteral("6"), sql::TipoEspecie(6)), MensagemEspecieNaoCredito());
    EXPECT_EQ(ConfereEspecie(QStringLiteral("99"), sql::TipoEspecie(99)), MensagemEspecieNaoCredito());
}

TEST_F(RecebimentoBancoTeste, DireitosDeEdicaoPeloPadraoDoTipoEPeloHistorico)
{
    DireitosEdicao travados{false, false, false, false};
    // no default row for kind 3: account and history keep what they had
    DireitosEdicao d = DireitosBanco(travados, sql::LePermissoesPadrao(3, 1), sql::LeHistorico(33));
    EXPECT_FALSE(d.conta);
    EXPECT_FALSE(d.historico);
    EXPECT_TRUE(d.especie);
    EXPECT_TRUE(d.documento);

    // kind 2's row for company 1 allows both by default
    d = DireitosBanco(travados, sql::LePermissoesPadrao(2, 1), sql::LeHistorico(30));
    EXPECT_TRUE(d.conta);
    EXPECT_TRUE(d.historico);
    EXPECT_FALSE(d.especie);

    // a row without company serves every company; an empty history locks the species
    Executa(QStringLiteral("INSERT INTO korva_fin.tipo_baixa_conta_default (codigo_tipo_baixa, codigo_empresa, "
                           "sequencial_conta_corrente, permite_alterar_conta, permite_alterar_historico) "
                           "VALUES (3, NULL, 10, 0, 1)"));
    d = DireitosBanco(DireitosEdicao{}, sql::LePermissoesPadrao(3, 7), std::nullopt);
    EXPECT_FALSE(d.conta);
    EXPECT_TRUE(d.historico);
    EXPECT_FALSE(d.especie);
}
