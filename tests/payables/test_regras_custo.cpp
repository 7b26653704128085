#include "tests/payables/ComplementosFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/payables/RegrasCustoTitulo.h"

namespace {

using namespace korva::titulo_pagar;
using platform::ui::testing::ScriptedDialogs;

// Commitments 7 and 10 (expenses), 8 (a group of another type); cost
// objects 3 and 5 are the user's (5 inactive), 4 is not; company 1 allows
// 7 on objects 3 and 4, 8 on 3 and 10 only without object; its collection
// place asks a 10-day term.
const char* const kDadosCusto = R"SQL(
TRUNCATE korva_ger.empenho, korva_ger.grupo_empenho, korva_ger.empenho_conta, korva_ger.objeto_custo,
         korva_ger.objeto_custo_funcionario, korva_fin.parametros_empenho, korva_fis.historico,
         korva_fis.conta_contabil, korva_fis.conta_contabil_objeto_custo, korva_fis.filial,
         korva_fin.liberacao_vencimento_pagar;
INSERT INTO korva_ger.grupo_empenho VALUES (1, 'Despesas', 'D'), (2, 'Receitas', 'R');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) VALUES
    ('7', 'Fretes', 1, 1, 1), ('8', 'Vendas', 1, 1, 2), ('10', 'Tarifas', 1, 1, 1);
INSERT INTO korva_ger.objeto_custo VALUES (3, 'Abate', 1), (4, 'Desossa', 1), (5, 'Antigo', 0);
INSERT INTO korva_ger.objeto_custo_funcionario VALUES (1, 3), (1, 5);
INSERT INTO korva_ger.empenho_conta VALUES (1, '7', 3), (1, '7', 4), (1, '8', 3), (1, '10', 0);
INSERT INTO korva_fin.parametros (codigo_empresa, dias_minimo_vencimento, id_parametro) VALUES (1, 10, 1);
INSERT INTO korva_fis.historico VALUES (900, 12, 'Pagamento de frete');
)SQL";

class RegrasCustoTest : public teste_titulo_pagar::ComplementosFixture {
protected:
    void SetUp() override
    {
        ComplementosFixture::SetUp();
        Executa(QString::fromUtf8(kDadosCusto));
        Titulo(10, QStringLiteral("F-1"), QStringLiteral("100"));
        titulo_.sequencial = 10;
        titulo_.empresa = 1;
        titulo_.empresaLocal = 1;
        titulo_.fornecedor = 100;
        titulo_.numero = QStringLiteral("F-1");
        titulo_.origem = QStringLiteral("D");
        titulo_.emissao = QDate(2024, 5, 1);
        titulo_.vencimento = QDate(2024, 6, 10);
    }

    // The message of the refusal, or "" when the row passes.
    QString Verifica(LinhaCusto& linha, const PlanoContas& plano = {})
    {
        ScriptedDialogs dialogos;
        try {
            historico_ = VerificaCustoAntesDeGravar(titulo_, linha, plano);
        } catch (const platform::EAbort&) {
            return dialogos->Texts().join(QLatin1Char('|'));
        }
        return dialogos->Texts().join(QLatin1Char('|'));
    }

    static LinhaCusto Linha(const char* empenho, QVariant objeto)
    {
        LinhaCusto linha;
        linha.empenho = QString::fromLatin1(empenho);
        linha.objetoCusto = objeto;
        linha.nova = true;
        return linha;
    }

    TituloDoCusto titulo_;
    QVariant historico_;
};

TEST_F(RegrasCustoTest, PlanoClassico)
{
    struct Caso {
        const char* metodo;
        const char* empenho;
        QVariant objeto;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"", "7", 3, ""},
        {"", "6", 3, "Empenho Inexistente ou não permitido para o usuário!"},
        {"", "7", 4, "Objeto Custo Inexistente ou não permitido para o usuário!"},
        {"", "7", QVariant(), "Empenho não cadastrado ou não permitido para o objeto de custo!"},
        {"", "8", 3, "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
        {"", "10", QVariant(), "Empenho Inexistente ou não permitido para o usuário!"},
        // The user's own rights are not asked under METODO_C; the rest still is.
        {"METODO_C", "10", QVariant(), ""},
        {"METODO_C", "7", 4, "Objeto Custo não cadastrado ou não permitido para o usuário!"},
    };
    for (const auto& caso : casos) {
        Executa(QStringLiteral("UPDATE korva.config_korva SET calculo_faturamento = '%1'").arg(QLatin1String(caso.metodo)));
        auto linha = Linha(caso.empenho, caso.objeto);
        EXPECT_EQ(Verifica(linha).toStdString(), caso.mensagem) << caso.metodo << " " << caso.empenho;
    }
}

TEST_F(RegrasCustoTest, HistoricoPeloCodigo)
{
    auto linha = Linha("7", 3);
    linha.codigoHistorico = QStringLiteral("12");
    EXPECT_EQ(Verifica(linha), QString());
    EXPECT_EQ(historico_.toInt(), 900);
    linha.codigoHistorico = QStringLiteral("13");
    Verifica(linha);
    EXPECT_TRUE(historico_.isNull());
}

TEST_F(RegrasCustoTest, PrazoMinimoDoVencimento)
{
    const QString recusa = QStringLiteral("O prazo de vencimento deve ser maior que 10 dias!");
    auto linha = Linha("7", 3);
    titulo_.vencimento = QDate(2024, 5, 11);
    EXPECT_EQ(Verifica(linha), QString());
    titulo_.vencimento = QDate(2024, 5, 10);
    EXPECT_EQ(Verifica(linha), recusa);

    // Released for this title and user.
    Executa(QStringLiteral("INSERT INTO korva_fin.liberacao_vencimento_pagar VALUES (1, 100, 'F-1', 'POSTGRES', DATE '2024-05-10')"));
    EXPECT_EQ(Verifica(linha), QString());
    Executa(QStringLiteral("TRUNCATE korva_fin.liberacao_vencimento_pagar"));

    // A settled title ignores the company's minimum, not the commitment's.
    titulo_.liquidado = true;
    EXPECT_EQ(Verifica(linha), QString());
    Executa(QStringLiteral("INSERT INTO korva_fin.parametros_empenho VALUES (1, '7', 15)"));
    EXPECT_EQ(Verifica(linha), QStringLiteral("O prazo de vencimento deve ser maior que 15 dias!"));
    // A commitment minimum of 0 switches the check off for it.
    titulo_.liquidado = false;
    Executa(QStringLiteral("UPDATE korva_fin.parametros_empenho SET dias_minimo_vencimento = 0"));
    EXPECT_EQ(Verifica(linha), QString());
}

TEST_F(RegrasCustoTest, TravaDaNotaSoDeixaMudarOValor)
{
    const QString trava = QStringLiteral("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos "
                                         "originados de Notas de Entrada, é necessário ajustar a Distribuição "
                                         "Financeira da Nota!");
    Executa(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, origem, data_entrada) "
                           "VALUES (5, 'M', DATE '2024-05-02');"
                           "UPDATE korva.config_korva SET data_sistema_custo_ne = DATE '2024-01-01'"));
    titulo_.notaEntrada = 5;
    titulo_.origem = QStringLiteral("M");

    auto nova = Linha("7", 3);
    EXPECT_EQ(Verifica(nova), trava);

    auto alterada = Linha("7", 3);
    alterada.nova = false;
    alterada.empenhoAnterior = QStringLiteral("7");
    alterada.objetoAnterior = 3;
    EXPECT_EQ(Verifica(alterada), QString());
    alterada.objetoAnterior = 4;
    EXPECT_EQ(Verifica(alterada), trava);

    {
        ScriptedDialogs dialogos;
        EXPECT_THROW(VerificaExclusaoCusto(titulo_), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{trava});
    }

    // Invoices entered before the distribution date are not locked.
    Executa(QStringLiteral("UPDATE korva.config_korva SET data_sistema_custo_ne = DATE '2024-06-01'"));
    EXPECT_FALSE(DistribuicaoTravadaPelaNota(titulo_));
}

TEST_F(RegrasCustoTest, PlanoUnificado)
{
    Executa(QStringLiteral(
        "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) "
        "VALUES (70, 1, '7', 'Fretes', 1), (80, 1, '10', 'Tarifas', 0), (81, 1, '99', 'Filho de tarifas', 0);"
        "UPDATE korva_fis.conta_contabil SET codigo_conta_pai = 80 WHERE codigo_conta_contabil = 81;"
        "INSERT INTO korva_fis.conta_contabil_objeto_custo VALUES (70, 3)"));
    FatosConta fatos;
    const PlanoContas plano{true, true, &fatos};

    // One cost object linked to an account with cost centres: it is the row's.
    auto linha = Linha("7", QVariant());
    EXPECT_EQ(Verifica(linha, plano), QString());
    EXPECT_EQ(linha.objetoCusto.toInt(), 3);
    EXPECT_EQ(fatos.codigoContaContabil.toInt(), 70);

    // An account with children is no leaf.
    auto pai = Linha("10", QVariant());
    EXPECT_EQ(Verifica(pai, plano), QStringLiteral("Conta Contábil inválida ou não visível no Módulo Financeiro! É "
                                                   "necessário configurá-la no cadastro de Plano de Contas! "));

    // Two linked objects: the row's must be the user's.
    Executa(QStringLiteral("INSERT INTO korva_fis.conta_contabil_objeto_custo VALUES (70, 4)"));
    fatos = LeFatosConta(QStringLiteral("7"), 1);
    EXPECT_EQ(fatos.possuiObjetoCusto, 2);
    auto alheio = Linha("7", 4);
    EXPECT_EQ(Verifica(alheio, plano), QStringLiteral("Objeto Custo não permitido para o usuário ou Objeto de Custo "
                                                      "não configurado para a conta, verifique no Plano de Contas "
                                                      "Unificado, aba Objeto Custo!"));
    auto proprio = Linha("7", 3);
    EXPECT_EQ(Verifica(proprio, plano), QString());
}

// Under the unified chart the user's right to the account and the account's
// right to the cost object refuse a row only when the account has more than
// one cost object; with one (or none) the row goes on to the account checks.
// Accounts: 70 is commitment 7's, 80 commitment 10's, 90 names no commitment.
TEST_F(RegrasCustoTest, PlanoUnificadoContaDoUsuarioEDoObjeto)
{
    Executa(QStringLiteral(
        "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) "
        "VALUES (70, 1, '7', 'Fretes', 1), (80, 1, '10', 'Tarifas', 0), (90, 1, '55', 'Sem empenho', 1)"));
    const QString doUsuario = QStringLiteral("Conta Contábil Inexistente ou não permitida para o usuário!");
    const QString doObjeto = QStringLiteral("Conta Contábil não cadastrada ou não permitida para o objeto de custo!");
    struct Caso {
        const char* nome;
        const char* ligacoes;  // account/cost-object links
        const char* metodo;
        QVariant objeto;
        QString mensagem;
        QVariant objetoDepois;  // the row's cost object after a row that passes
    };
    const Caso casos[] = {
        // The user's active object 3 is only on commitment 10's account; 5, on 7's, is inactive.
        {"objeto do usuario so em outra conta", "(70, 4), (70, 5), (80, 3)", "", QVariant(), doUsuario, {}},
        {"conta com um objeto so", "(70, 4), (80, 3)", "", QVariant(), QString(), 4},
        // Not asked under METODO_C: the object's check is the one that refuses.
        {"objeto em outra conta sem direitos", "(70, 4), (70, 5), (80, 3)", "METODO_C", 3, doObjeto, {}},
        // Object 3 on an account of no commitment counts for the user, not for the account.
        {"objeto fora da conta", "(70, 4), (70, 5), (90, 3)", "", 3, doObjeto, {}},
        {"linha sem objeto", "(70, 4), (70, 5), (90, 3)", "", QVariant(), doObjeto, {}},
        {"objeto fora da conta de um objeto so", "(70, 4), (90, 3)", "", 3, QString(), 4},
        {"objeto da conta", "(70, 3), (70, 4)", "", 3, QString(), 3},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Executa(QStringLiteral("TRUNCATE korva_fis.conta_contabil_objeto_custo;"
                               "INSERT INTO korva_fis.conta_contabil_objeto_custo VALUES %1;"
                               "UPDATE korva.config_korva SET calculo_faturamento = '%2'")
                    .arg(QLatin1String(caso.ligacoes), QLatin1String(caso.metodo)));
        FatosConta fatos = LeFatosConta(QStringLiteral("7"), 1);
        const PlanoContas plano{true, true, &fatos};
        auto linha = Linha("7", caso.objeto);
        EXPECT_EQ(Verifica(linha, plano), caso.mensagem);
        if (caso.mensagem.isEmpty())
            EXPECT_EQ(linha.objetoCusto.toInt(), caso.objetoDepois.toInt());
    }
}

}  // namespace
