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
