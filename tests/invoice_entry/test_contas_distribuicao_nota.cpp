// Which ledger accounts and commitments an invoice's distribution offers
// when the invoice references others.
#include "tests/invoice_entry/NotaEntradaFixture.h"

#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/ConsultasDistribuicaoNota.h"
#include "src/invoice_entry/DistribuicaoCustoNotaEntrada.h"

#include "platform/db/Query.h"

using namespace korva::nota_entrada;

namespace {

// Company 1's leaf accounts 3.1.01, 3.1.02 and 3.9.01 (3.9 is their parent,
// 3.1.03 inactive, 5.1.01 of another company); each account is also an
// financial commitment of an expense group, active as the account is.
//   7850 references nothing;
//   7852 references 7853, distributed to 3.1.02;
//   7854 references 7855 (no distribution); its item's group spends stock on 3.1.01.
const char kContas[] = R"SQL(
TRUNCATE korva_fis.conta_contabil, korva_fis.filial, korva_ger.empenho, korva_ger.grupo_empenho,
         korva_mat.nota_entrada_documentos, korva_mat.nota_entrada_custo, korva_mat.grupo_conta_contabil CASCADE;
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai,
                                      possui_centro_custo, classificacao, ativa) VALUES
    (7850, 1, '3.1.01', 'Material de consumo', NULL, 0, '3.1.01', 1),
    (7851, 1, '3.1.02', 'Fretes', NULL, 0, '3.1.02', 1),
    (7852, 1, '3.1.03', 'Inativa', NULL, 0, '3.1.03', 0),
    (7853, 1, '3.9', 'Outras', NULL, 0, '3.9', 1),
    (7854, 1, '3.9.01', 'Diversas', 7853, 0, '3.9.01', 1),
    (7855, 2, '5.1.01', 'Outra empresa', NULL, 0, '5.1.01', 1);
INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (7850, 'Despesas', 'D');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho)
    SELECT conta, descricao, ativa, 1, 7850 FROM korva_fis.conta_contabil;
INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, nota_entrada_relacionada)
    VALUES (7852, 7852, 7853), (7854, 7854, 7855);
INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,
                                          codigo_conta_contabil, valor, origem)
    VALUES (7853, 7853, '3.1.02', 7851, 100, 'M');
DELETE FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 7854;
DELETE FROM korva_mat.material WHERE codigo_material = 7854;
INSERT INTO korva_mat.material (codigo_material, nome, codigo_familia, codigo_grupo) VALUES (7854, 'Parafuso', 78, 54);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material)
    VALUES (7854, 7854, 7854);
INSERT INTO korva_mat.grupo_conta_contabil (codigo_empresa, codigo_grupo, conta_despesa_estoque)
    VALUES (1, 54, 7850), (2, 54, 7851);
)SQL";

class ContasDistribuicaoTest : public teste_nota_entrada::NotaEntradaFixture {
protected:
    void SetUp() override
    {
        NotaEntradaFixture::SetUp();
        for (qint64 nota : {7850, 7852, 7853, 7854, 7855})
            GravaNota(nota);
        Executa(QString::fromUtf8(kContas));
    }

    static ContextoPesquisaDistribuicao Contexto(qint64 nota, bool unificado)
    {
        ContextoPesquisaDistribuicao c;
        c.empresa = 1;
        c.nota = nota;
        c.unificado = unificado;
        c.referenciada = RestricaoNotasReferenciadas(nota);
        return c;
    }

    // The first column of a lookup's rows, as the lookup dialog would list them.
    static QStringList Linhas(const PesquisaDistribuicao& p, int coluna = 0)
    {
        platform::db::Query q(&korva::BancoCompartilhado());
        q.SQL().SetText(p.sql);
        for (const auto& [nome, valor] : p.valores)
            q.ParamByName(nome)->SetValue(valor);
        q.Open();
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.Fields(coluna)->AsString();
        linhas.sort();
        return linhas;
    }
};

TEST_F(ContasDistribuicaoTest, ContasECompromissosSeguemAsNotasReferenciadas)
{
    struct Caso {
        qint64 nota;
        int restricao;
        QStringList contas;
    };
    const Caso casos[] = {
        {7850, 0, {"3.1.01", "3.1.02", "3.9.01"}},  // no reference: every active leaf of the company
        {7852, 1, {"3.1.02"}},                      // the referenced invoice's distribution
        {7854, 2, {"3.1.01"}},                      // the stock-expense account of the item's group, this company's
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nota);
        EXPECT_EQ(RestricaoNotasReferenciadas(caso.nota), caso.restricao);
        EXPECT_EQ(Linhas(PesquisaContaDistribuicao(Contexto(caso.nota, false))), caso.contas);
        // Unified chart: the commitment is the account, limited alike.
        EXPECT_EQ(Linhas(PesquisaEmpenhoDistribuicao(Contexto(caso.nota, true)), 1), caso.contas);
        for (const QString conta : {"3.1.01", "3.1.02", "3.9.01", "3.1.03", "5.1.01"})
            EXPECT_EQ(EmpenhoDistribuicaoPermitido(Contexto(caso.nota, true), conta), caso.contas.contains(conta))
                << conta.toStdString();
    }
}

TEST_F(ContasDistribuicaoTest, LinhaUnificadaRecusaContaForaDasReferenciadas)
{
    platform::db::Query linha(&korva::BancoCompartilhado());
    linha.SQL().SetText(QStringLiteral("SELECT CAST(7852 AS numeric) SEQUENCIAL_NOTA_ENTRADA, CAST(:EMPENHO AS varchar) "
                                       "CODIGO_EMPENHO, CAST(NULL AS numeric) CODIGO_OBJETO_CUSTO, CAST(NULL AS varchar) CONTA"));
    const QString recusa = QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                                          "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ");
    for (const auto& [empenho, esperado] : {std::pair{"3.1.02", QString()}, std::pair{"3.1.01", recusa}}) {
        linha.Close();
        linha.ParamByName(QStringLiteral("EMPENHO"))->SetValue(QString::fromLatin1(empenho));
        linha.Open();
        EXPECT_EQ(RecusaLinhaDistribuicao(linha, 1, QStringLiteral("postgres"), true), esperado) << empenho;
    }
}

// A typed account must be the company's and of the last level; it gives its key.
TEST_F(ContasDistribuicaoTest, ContaDigitadaDaEmpresaEDoUltimoNivel)
{
    platform::db::Query linha(&korva::BancoCompartilhado());
    linha.SQL().SetText(QStringLiteral("SELECT CAST(7850 AS numeric) SEQUENCIAL_NOTA_ENTRADA, CAST(NULL AS varchar) "
                                       "CODIGO_EMPENHO, CAST(NULL AS numeric) CODIGO_OBJETO_CUSTO, CAST(:CONTA AS varchar) CONTA"));
    struct Caso {
        const char* conta;
        QString recusa;
        QVariant chave;
    };
    const Caso casos[] = {
        {"3.1.01", QString(), 7850},
        {"3.9", QStringLiteral("Conta Contábil não é do último nível !"), QVariant()},
        {"5.1.01", QStringLiteral("Conta Contábil inválida !"), QVariant()},  // another company's
        {"9.9.99", QStringLiteral("Conta Contábil inválida !"), QVariant()},
        {"", QString(), QVariant()},
    };
    for (const bool unificado : {false, true}) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(caso.conta) + (unificado ? " unified" : " separate"));
            linha.Close();
            linha.ParamByName(QStringLiteral("CONTA"))->SetValue(QString::fromLatin1(caso.conta));
            linha.Open();
            QVariant chave;
            EXPECT_EQ(RecusaLinhaDistribuicao(linha, 1, QStringLiteral("postgres"), unificado, &chave), caso.recusa);
            EXPECT_EQ(chave.isValid() ? chave.toLongLong() : -1, caso.chave.isValid() ? caso.chave.toLongLong() : -1);
        }
    }
}

// Cost objects for the dialog's exit checks: 7850 and 7851 are the user's
// and active, 7852 the user's but inactive, 7853 someone else's. Account
// 3.1.01 spreads over 7850 and 7852; 3.1.02 takes only 7851. In the separate
// chart commitment 'E1' has no account of its own and posts to 3.1.02 with
// 7850 and to 3.9.01 with 7851; 'E2' has its own account 3.1.01.
const char kObjetos[] = R"SQL(
DELETE FROM korva_ger.objeto_custo_funcionario WHERE codigo_funcionario IN (7850, 7851);
DELETE FROM korva_fis.conta_contabil_objeto_custo WHERE codigo_conta_contabil BETWEEN 7850 AND 7855;
DELETE FROM korva_ger.empenho_conta WHERE codigo_empenho IN ('E1', 'E2');
DELETE FROM korva_ger.objeto_custo WHERE codigo_objeto_custo BETWEEN 7850 AND 7853;
DELETE FROM korva_rh.funcionario WHERE codigo_funcionario IN (7850, 7851);
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
    (7850, 'Abate', 1), (7851, 'Desossa', 1), (7852, 'Parado', 0), (7853, 'Alheio', 1);
INSERT INTO korva_rh.funcionario (codigo_funcionario, username) VALUES (7850, upper(session_user)), (7851, 'OUTRO');
INSERT INTO korva_ger.objeto_custo_funcionario (codigo_funcionario, codigo_objeto_custo) VALUES
    (7850, 7850), (7850, 7851), (7850, 7852), (7851, 7853);
UPDATE korva_fis.conta_contabil SET possui_centro_custo = 1 WHERE codigo_conta_contabil IN (7850, 7851);
INSERT INTO korva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
    (7850, 7850), (7850, 7852), (7851, 7851);
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho,
                               codigo_conta_contabil) VALUES
    ('E1', 'Manutenção', 1, 1, 7850, NULL), ('E2', 'Consumo', 1, 1, 7850, 7850);
INSERT INTO korva_ger.empenho_conta (codigo_empresa, codigo_empenho, codigo_objeto_custo, codigo_conta_contabil) VALUES
    (1, 'E1', 7850, 7851), (1, 'E1', 7851, 7854), (1, 'E2', 7850, 7854);
)SQL";

class ObjetosDistribuicaoTest : public ContasDistribuicaoTest {
protected:
    void SetUp() override
    {
        ContasDistribuicaoTest::SetUp();
        Executa(QString::fromUtf8(kObjetos));
    }
    static RegraContaObjeto Conta(const char* empenho) { return RegraDaConta(QString::fromLatin1(empenho), 1); }
};

TEST_F(ObjetosDistribuicaoTest, ObjetoDigitadoPrecisaSerDoUsuarioDaContaOuDoEmpenhoEAtivo)
{
    const QString recusado = QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!");
    const QString inativo = QStringLiteral("Objeto de Custo não esta Ativo!!");
    struct Caso {
        bool unificado;
        const char* empenho;
        const char* objeto;
        QString recusa;
    };
    const Caso casos[] = {
        {true, "3.1.01", "7850", {}},        // linked to the account of several objects
        {true, "3.1.01", "7851", recusado},  // the user's, but not on that account
        {true, "3.1.01", "7852", inativo},   // on the account, inactive
        {true, "3.1.02", "7850", {}},        // one object on the account: any of the user's
        {true, "3.1.01", "7853", recusado},  // not the user's
        {true, "3.1.01", "abc", recusado},   // not a number
        {false, "E1", "7851", {}},           // linked to the commitment for the company
        {false, "E2", "7851", recusado},     // not linked to that commitment
        {false, "E1", "9999", recusado},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.empenho) + " " + caso.objeto);
        const auto r = ConfereObjetoDistribuicao(Contexto(7850, caso.unificado), QString::fromLatin1(caso.empenho),
                                                 caso.unificado ? Conta(caso.empenho) : RegraContaObjeto{},
                                                 QString::fromLatin1(caso.objeto));
        EXPECT_EQ(r.recusa, caso.recusa);
        if (caso.recusa.isEmpty())
            EXPECT_FALSE(r.descricao.toString().isEmpty());
    }
}

TEST_F(ObjetosDistribuicaoTest, EmpenhoSeparadoDaContaPeloProprioOuPeloObjeto)
{
    struct Caso {
        const char* empenho;
        QVariant objeto;
        QString conta;
    };
    const Caso casos[] = {
        {"E2", 7851, "3.1.01"},      // its own account wins over the links
        {"E1", 7850, "3.1.02"},      // no own account: the one linked with the object
        {"E1", 7851, "3.9.01"},
        {"E1", QVariant(), ""},      // no object, no link, no account of that number
        {"3.1.01", QVariant(), "3.1.01"},  // the account numbered as the commitment
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.empenho);
        EXPECT_EQ(ContaDoEmpenho(Contexto(7850, false), QString::fromLatin1(caso.empenho), caso.objeto).toString(),
                  caso.conta);
    }
    // The referenced restriction still holds: 7852 only takes 3.1.02.
    EXPECT_TRUE(ContaDoEmpenho(Contexto(7852, false), QStringLiteral("E2"), 7850).isNull());
}

TEST_F(ObjetosDistribuicaoTest, ContaDigitadaAtivaFolhaDaEmpresa)
{
    EXPECT_EQ(ContaAtivaDistribuicao(Contexto(7850, false), QStringLiteral(" 3.1.02 ")).codigo.toInt(), 7851);
    EXPECT_EQ(ContaAtivaDistribuicao(Contexto(7850, false), QStringLiteral("3.1.02")).descricao.toString(),
              QStringLiteral("Fretes"));
    for (const char* conta : {"3.1.03", "3.9", "5.1.01", "X"})  // inactive, parent, other company, unknown
        EXPECT_TRUE(ContaAtivaDistribuicao(Contexto(7850, false), QString::fromLatin1(conta)).codigo.isNull()) << conta;
}

TEST_F(ObjetosDistribuicaoTest, LinhaUnificadaExigeObjetoDoUsuarioSoQuandoContaDoCabecalhoTemVarios)
{
    platform::db::Query linha(&korva::BancoCompartilhado());
    linha.SQL().SetText(QStringLiteral("SELECT CAST(7850 AS numeric) SEQUENCIAL_NOTA_ENTRADA, CAST(:EMPENHO AS varchar) "
                                       "CODIGO_EMPENHO, CAST(:OBJETO AS numeric) CODIGO_OBJETO_CUSTO, "
                                       "CAST(NULL AS varchar) CONTA"));
    const QString usuario = Valor("SELECT upper(session_user)");
    const QString par = QStringLiteral("Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!");
    struct Caso {
        const char* cabecalho;
        const char* empenho;
        int objeto;
        QString recusa;
    };
    const Caso casos[] = {
        {"3.1.01", "3.1.02", 7853, par},  // someone else's object, header account of two objects
        {"3.1.01", "3.1.02", 7852, par},  // the user's but inactive
        {"3.1.01", "3.1.02", 7851, {}},
        // Header account of one object: the pair is not insisted on; the account's own rule then refuses.
        {"3.1.02", "3.1.02", 7853,
         QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.cabecalho) + " " + caso.empenho + " " + std::to_string(caso.objeto));
        Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET codigo_empenho = '%1' WHERE sequencial_nota_entrada = 7850")
                    .arg(QLatin1String(caso.cabecalho)));
        linha.Close();
        linha.ParamByName(QStringLiteral("EMPENHO"))->SetValue(QString::fromLatin1(caso.empenho));
        linha.ParamByName(QStringLiteral("OBJETO"))->SetValue(caso.objeto);
        linha.Open();
        EXPECT_EQ(RecusaLinhaDistribuicao(linha, 1, usuario, true), caso.recusa);
    }
}

// Separate chart: the row's object must be the user's and linked to its commitment for the company.
// Unified chart: an account that keeps no cost object refuses one.
TEST_F(ObjetosDistribuicaoTest, ParDoEmpenhoEObjetoEContaSemObjeto)
{
    Executa("UPDATE korva_mat.nota_entrada SET codigo_empenho = NULL WHERE sequencial_nota_entrada = 7850");
    platform::db::Query linha(&korva::BancoCompartilhado());
    linha.SQL().SetText(QStringLiteral("SELECT CAST(7850 AS numeric) SEQUENCIAL_NOTA_ENTRADA, CAST(:EMPENHO AS varchar) "
                                       "CODIGO_EMPENHO, CAST(:OBJETO AS numeric) CODIGO_OBJETO_CUSTO, "
                                       "CAST(NULL AS varchar) CONTA"));
    const QString usuario = Valor("SELECT upper(session_user)");
    const QString par = QStringLiteral("Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!");
    struct Caso {
        bool unificado;
        const char* empenho;
        int objeto;
        QString recusa;
    };
    const Caso casos[] = {
        {false, "E1", 7850, {}},
        {false, "E2", 7851, par},  // the user's object, not linked to that commitment
        {false, "E1", 7853, par},  // someone else's object
        {true, "3.9.01", 7850,
         QStringLiteral("Objeto de Custo não Permitido! A Conta Contábil 3.9.01 não requer Objeto de Custo! Verifique o "
                        "Cadastro de Plano de Contas !")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.empenho) + " " + std::to_string(caso.objeto));
        linha.Close();
        linha.ParamByName(QStringLiteral("EMPENHO"))->SetValue(QString::fromLatin1(caso.empenho));
        linha.ParamByName(QStringLiteral("OBJETO"))->SetValue(caso.objeto);
        linha.Open();
        EXPECT_EQ(RecusaLinhaDistribuicao(linha, 1, usuario, caso.unificado), caso.recusa);
    }
}

// An invoice key that is not a number reaches the statements as a value, never as text of them.
TEST_F(ContasDistribuicaoTest, ChavesVaoComoValores)
{
    ContextoPesquisaDistribuicao c = Contexto(7850, true);
    c.empresa = QStringLiteral("1) OR (1=1");
    EXPECT_ANY_THROW(Linhas(PesquisaContaDistribuicao(c)));
}

}  // namespace

namespace {

TEST(AlturaGrupoCusto, CabeAteDezLinhasOuUmaParteDaAba)
{
    struct Caso {
        int alturaAba;
        bool compensados;
        int linhas;
        int altura;
    };
    // Header 20, top 30, bottom 25, group row 15, rows 18: fixed part 20+30+25+15-2 = 88.
    const Caso casos[] = {
        {600, false, 0, 300},  // no rows: half the tab
        {600, true, 0, 200},   // a third when the offsets are shown
        {601, true, 0, 200},   // truncated
        {200, false, 0, 115},  // never below 115
        {600, false, 1, 115},  // 88 + 18 is raised to 115
        {600, false, 3, 142},  // 88 + 3 x 18
        {600, false, 25, 268}, // at most 10 rows
    };
    for (const auto& c : casos) {
        MedidasGrupoCusto m;
        m.alturaAba = c.alturaAba;
        m.compensadosVisiveis = c.compensados;
        m.linhas = c.linhas;
        m.cabecalhoGrade = 20;
        m.painelSuperior = 30;
        m.painelInferior = 25;
        m.linhaGrupo = 15;
        m.linhaDados = 18;
        EXPECT_EQ(AlturaGrupoCusto(m), c.altura) << c.alturaAba << ' ' << c.linhas;
    }
}

}  // namespace
