// The demo rows, loaded as on a new installation, searched through the real
// list: every column of the list row is there, and the derived ones carry
// values on the demo titles.
#include "platform/ui/data/FieldText.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "tests/support/BancoDemo.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

using namespace platform::ui;

namespace {

// The title record as the list reads it.
const char* const kColunasTitulo[] = {
    "SEQUENCIAL_TITULO_PAGAR", "CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO", "CODIGO_FORNECEDOR", "DATA_EMISSAO",
    "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO", "VALOR", "NUMERO_TITULO", "MULTA", "MORA_DIARIA", "DESCONTO",
    "DATA_DESCONTO", "DATA_BAIXA", "VALOR_PAGO", "SEQUENCIAL_ESPECIE_TITULO", "ORIGEM", "JUSTIFICATIVA",
    "USUARIO_BAIXA", "CODIGO_TIPO_BAIXA", "ABATIMENTO", "DESPESAS", "CODIGO_EMPRESA", "CODIGO_INDICE",
    "NUMERO_TITULO_BANCO", "NUMERO_RECNO_DATAFLEX", "CODIGO_USUARIO", "CODIGO_BANCO", "DESCONTO_DIARIO",
    "SEQUENCIAL_NOTA_ENTRADA", "JUROS_MULTA", "JUROS_MORA", "FINALIDADE_CHEQUE", "FINALIDADE_TITULO",
    "CODIGO_REPRESENTANTE", "OBSERVACAO", "CODIGO_CLIENTE", "PEDIDO_CHEQUE", "CODIGO_BANCO_FORNECEDOR",
    "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
    "NOSSO_NUMERO", "ANO_NOSSO_NUMERO", "STATUS_PAGFOR", "DATA_BAIXA_PAGFOR", "CARTEIRA", "VALOR_DOCUMENTO",
    "FATOR_VENCIMENTO", "CAMPO_LIVRE", "DIGITO_CODIGO_BARRA", "MODALIDADE_PAGAMENTO", "FINALIDADE_DOC",
    "TIPO_DOCUMENTO", "TIPO_CONTA", "INSTRUCAO", "USUARIO_APROVACAO_PAGTO", "DATA_APROVACAO_PAGTO", "ID_CONTRATO",
    "VALOR_JUROS", "SITUACAO_APROVACAO", "DOCUMENTO", "USUARIO_CRIACAO", "CODIGO_EMPRESA_LOCAL",
    "USUARIO_REDIRECIONAMENTO", "DATA_REDIRECIONAMENTO", "DATA_INTEGRACAO", "DATA_ENVIO", "DATA_CRIACAO",
    "RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO", "VALOR_CARTEIRA",
    "EXCLUIR_FLUXO_CAIXA", "TAXA_BOLETO", "TIPO_DESCONTO", "DATA_FECHAMENTO_CAMBIO", "VALOR_FECHAMENTO_CAMBIO",
    "COMPRA_GADO_APROVADA", "ID_INTEGRACAO_CONTABIL", "ID_BOLETIM_OCORRENCIA_DEV", "ID_BOLETIM_OCORRENCIA_GNRE",
    "SEQUENCIAL_TRIBUTACAO_ENTRADA", "CODIGO_FAVORECIDO", "ID_CTE_VIAGEM", "TITULO_ICMS_FRETE",
    "PAGAMENTO_ANTECIPADO_LIBERADO", "ID_ADIANTAMENTO_FORNECEDOR", "SEQUENCIAL_ROMANEIO", "OBSERVACAO_PAGFOR",
    "ID_CONTA_CORRENTE_ENTIDADE", "ID_CONTRATO_CAMBIO"};

// What the list works out per title, and the parameters it echoes.
const char* const kColunasDerivadas[] = {
    "VALOR_TITULO", "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO", "FAVORECIDO", "MASCARA", "CIFRA",
    "DESCRICAO_INDICE", "COTACAO_DIA", "VALOR_LIQUIDO", "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR",
    "VALOR_LIQUIDO_DOLAR", "VALOR_ABERTO", "CGC_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "TIPO_PESSOA_FORNECEDOR",
    "CODIGO_CLIENTE_FORNECEDOR", "USUARIO_VISTO", "DATA_VISTO", "USUARIO_APROVACAO", "DATA_APROVACAO",
    "CODIGO_BANCO_F", "CODIGO_AGENCIA_F", "DIGITO_AGENCIA_F", "CONTA_CORRENTE_F", "DIGITO_CONTA_CORRENTE_F",
    "NOME_FANTASIA_FORNECEDOR", "RAZAO_FAVORECIDO", "RAZAO_SOCIAL_EMPRESA", "RAZAO_SOCIAL_LOCAL", "NOME_BANCO",
    "SITUACAO", "RETORNO", "EXISTE_APROVACAO", "EXISTE_VISTO", "DATA_HORA_REDIRECIONAMENTO", "DESC_TIPO_DESCONTO",
    "DESCRICAO_MODALIDADE_PAGAMENTO", "CODIGO_BANCO_PAGAMENTO", "CODIGO_AGENCIA_PAGAMENTO", "NUMERO_CONTA_PAGAMENTO",
    "DOCUMENTO_PAGAMENTO", "CONTRATO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE", "VALOR_TOTAL", "P_ABERTO",
    "P_VENCIDO", "P_LIQUIDADO", "P_CHAVE", "P_HOJE", "USUARIO", "P_EMPRESA", "P_NUMERO_TITULO", "P_CODIGO_ESPECIE",
    "P_NUMERO_TITULO_BANCO", "P_FAVORECIDO", "P_NOME_FANTASIA", "P_DATA_EMISSAO", "P_DATA_VENCIMENTO",
    "P_DATA_BAIXA", "P_VALOR", "P_RETORNO_PAGFOR", "P_NUMERO_ORDEM_VENDA", "P_NUMERO_REF_FRIGORIFICO",
    "P_NUMERO_REFERENCIA_CLIENTE", "NUMERO_ORDEM_VENDA", "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_CLIENTE",
    "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV", "TIPO_PESSOA_FAVORECIDO_CCE",
    "CODIGO_BANCO_FAVORECIDO_CCE", "CONTA_FAVORECIDO_CCE", "DIGITO_CONTA_FAVORECIDO_CCE", "AGENCIA_FAVORECIDO_CCE",
    "DIGITO_AGENCIA_CCE"};

// Columns that come from rows other than the title (or only from the
// parameters left empty by a search) and that no demo title fills.
const char* const kSemValorNaDemo[] = {"DATA_HORA_REDIRECIONAMENTO", "P_NUMERO_TITULO", "P_CODIGO_ESPECIE",
                                       "P_NUMERO_TITULO_BANCO", "P_FAVORECIDO", "P_NOME_FANTASIA",
                                       "P_DATA_EMISSAO", "P_DATA_VENCIMENTO", "P_DATA_BAIXA", "P_VALOR",
                                       "P_NUMERO_ORDEM_VENDA", "P_NUMERO_REF_FRIGORIFICO",
                                       "P_NUMERO_REFERENCIA_CLIENTE"};

// The demo data is loaded once for the suite, while each test gets its own connection, form and
// finished search. The tests only read; a change made to the rows by one of them would be seen by
// those that run later.
class ListaTitulosDemoTest : public ::testing::Test {
protected:
    // Renaming the supervisor's employee row gives the connected user its right to see the titles
    // of others, and the insert grants that user every kind of title, since the list hides kinds
    // that are not granted. ON CONFLICT DO NOTHING lets pairs that already exist pass.
    static void SetUpTestSuite()
    {
        // This connection serves only the loading and is closed before the tests start; SetUp
        // opens another for each test.
        PGconn* conexao = korva::test::Connect();
        EXPECT_TRUE(korva::test::CarregaBancoDemo(conexao));
        PQfinish(conexao);
        // The test runs as the demo's supervisor would.
        korva::test::ExecSql("UPDATE korva_rh.funcionario SET username = 'POSTGRES' WHERE username = 'SUPERVISOR';"
                             "INSERT INTO korva_fin.especie_titulo_usuario (id_especie_titulo, usuario) "
                             "SELECT sequencial_especie_titulo, 'POSTGRES' FROM korva_fin.especie_titulo "
                             "ON CONFLICT DO NOTHING");
    }

    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
        Data_Base().Execute(QStringLiteral("CALL korva.set_nls_parameters()"));
        // The form is created only after Data_Base has its connection, because its query runs
        // through it. No owner is passed, so TearDown deletes the form.
        lista_ = CreateForm<TF_Titulo_Pagar>(nullptr);
        // Every title of every company, as a clerk would search.
        lista_->Combo_Empresa->setCurrentIndex(lista_->Combo_Empresa->findData(0));
        for (QCheckBox* caixa : {lista_->CheckBox1, lista_->CheckBox2, lista_->CheckBox3})
            caixa->setChecked(true);
        lista_->CheckBox4->setChecked(false);
        // The click comes last, once the filters are set. It runs the search before it returns, so
        // a test finds the query already open.
        lista_->B_Pesquisa->click();
    }

    void TearDown() override
    {
        // The form goes first because it holds the query that uses the connection, then the
        // library is shut down, and the connection is closed last.
        delete lista_;
        frame::LibExit();
        PQfinish(conexao_);
    }

    // This is the form's own query, not a copy, so moving through it moves the cursor that the
    // other helpers read from.
    platform::db::Query& Q() { return lista_->Q_TituloPagar; }

    // Walks the rows from the first one and stops on the title, leaving the cursor there for Texto
    // and FieldByName. When the title is not found the cursor ends past the last row, which is why
    // the callers assert the result.
    bool VaiPara(qint64 chave)
    {
        for (Q().First(); !Q().Eof(); Q().Next())
            if (Q().FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger() == chave)
                return true;
        return false;
    }

    // Reads from the row the cursor is on, so VaiPara has to come before it.
    QString Texto(const char* coluna) { return Q().FieldByName(QLatin1String(coluna))->AsString(); }

    PGconn* conexao_ = nullptr;
    TF_Titulo_Pagar* lista_ = nullptr;
};

TEST_F(ListaTitulosDemoTest, TodasAsColunasDaLinhaComValorNosTitulosDaDemo)
{
    ASSERT_TRUE(Q().Active());
    ASSERT_TRUE(VaiPara(6001)) << "the demo titles are listed";
    // For the title's own columns only their presence is checked, and EXPECT lets one run report
    // every missing name.
    for (const char* coluna : kColunasTitulo)
        EXPECT_NE(Q().FindField(QLatin1String(coluna)), nullptr) << coluna;
    for (const char* coluna : kColunasDerivadas) {
        SCOPED_TRACE(coluna);
        // The column is read by name further down, so a missing one ends the test here.
        ASSERT_NE(Q().FindField(QLatin1String(coluna)), nullptr);
        // The two tables hold separate pointers, so the names are compared by their text. Columns
        // on that list have to exist but may be null in every row.
        if (std::find_if(std::begin(kSemValorNaDemo), std::end(kSemValorNaDemo),
                         [coluna](const char* c) { return qstrcmp(c, coluna) == 0; }) != std::end(kSemValorNaDemo))
            continue;
        // One title with a value is enough, and the walk stops at the first. It moves the cursor,
        // so nothing after it may count on still being at title 6001.
        bool algumComValor = false;
        for (Q().First(); !Q().Eof() && !algumComValor; Q().Next())
            algumComValor = !Q().FieldByName(QLatin1String(coluna))->IsNull();
        EXPECT_TRUE(algumComValor) << "no demo title fills it";
    }
}

TEST_F(ListaTitulosDemoTest, ValoresDerivadosDosTitulosDaDemo)
{
    ASSERT_TRUE(VaiPara(6001));
    // Title 6001 has a single modality description, which is shown as it is; 6002 below has
    // differing ones and shows the collective word.
    EXPECT_EQ(Texto("DESCRICAO_MODALIDADE_PAGAMENTO"), QStringLiteral("PIX Transferência"));
    EXPECT_EQ(Texto("CODIGO_BANCO_F"), QString::fromStdString(korva::test::QueryValue(
                                           "SELECT codigo_banco FROM korva_mat.fornecedor WHERE codigo_fornecedor = 101")));
    // The comparison above would also hold if both sides were empty, so this makes sure that the
    // supplier really has a bank.
    EXPECT_FALSE(Texto("CODIGO_BANCO_F").isEmpty());
    EXPECT_EQ(Texto("NOME_FANTASIA_FORNECEDOR"), QStringLiteral("Fazenda Boa Vista"));

    ASSERT_TRUE(VaiPara(6002));
    EXPECT_EQ(Texto("DESCRICAO_MODALIDADE_PAGAMENTO"), QStringLiteral("DIVERSAS"));

    // Paid twice from one account, by two documents.
    ASSERT_TRUE(VaiPara(6003));
    // Bank and account are the same for both payments and stay visible; only the documents differ,
    // so only that column shows the collective word.
    EXPECT_EQ(Texto("CODIGO_BANCO_PAGAMENTO"), QStringLiteral("756"));
    EXPECT_EQ(Texto("NUMERO_CONTA_PAGAMENTO"), QStringLiteral("123456"));
    EXPECT_EQ(Texto("DOCUMENTO_PAGAMENTO"), QStringLiteral("DIVERSOS"));

    ASSERT_TRUE(VaiPara(6004));
    EXPECT_EQ(Texto("RAZAO_FAVORECIDO"), QStringLiteral("Pecuária Rio Verde Ltda"));
    // Bank code and name are joined by a dash, and so are the account and its check digit below.
    EXPECT_EQ(Texto("BANCO_FAV"), QStringLiteral("341-Itaú Unibanco"));
    EXPECT_EQ(Texto("CONTA_CORRENTE_FAV"), QStringLiteral("556677-8"));
    EXPECT_EQ(Texto("SITUACAO"), QStringLiteral("Aprovado"));
    EXPECT_EQ(Q().FieldByName("EXISTE_APROVACAO")->AsInteger(), 1);

    // A contract title in dollars at its exchange contract's rate.
    ASSERT_TRUE(VaiPara(6006));
    // A flag that the contract's rate applies, not the contract's key.
    EXPECT_EQ(Q().FieldByName("CONTRATO_CAMBIO")->AsInteger(), 1);
    EXPECT_EQ(Q().FieldByName("VALOR_CAMBIO")->AsDecimal(), platform::Decimal::Parse(u"5.3875"));
    // 3200 units at 5.3875 make 17240.
    EXPECT_EQ(Q().FieldByName("VALOR_TITULO")->AsDecimal(), platform::Decimal::Parse(u"17240"));

    ASSERT_TRUE(VaiPara(6007));
    EXPECT_EQ(Texto("NUMERO_ORDEM_VENDA"), QStringLiteral("7901"));
    EXPECT_EQ(Texto("NUMERO_REFERENCIA_FRIGORIFICO"), QStringLiteral("FRG-2026-0117"));
    EXPECT_EQ(Texto("NUMERO_REFERENCIA_CLIENTE"), QStringLiteral("XS-88412"));
}

// Money shows two decimals and rates four, whoever opened the list.
TEST_F(ListaTitulosDemoTest, FormatosDosValoresEDasTaxas)
{
    // The format belongs to the field and not to a row, so these two loops need no particular
    // title under the cursor.
    for (const char* coluna : {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO",
                               "DESCONTO", "MULTA", "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO",
                               "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_ATUALIZADO",
                               "VALOR_ATUALIZADO_DOLAR", "VALOR_TOTAL", "VALOR_LIQUIDO_DOLAR"})
        EXPECT_EQ(Q().FieldByName(QLatin1String(coluna))->DisplayFormat, QStringLiteral(",0.00")) << coluna;
    for (const char* coluna : {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        EXPECT_EQ(Q().FieldByName(QLatin1String(coluna))->DisplayFormat, QStringLiteral(",0.0000")) << coluna;
    ASSERT_TRUE(VaiPara(6006));
    // The point in the format marks the decimal place, but the text is shown with a comma, so
    // 5.3875 reads 5,3875. This checks that the rate's format really reaches the displayed text
    // with all four decimals.
    EXPECT_EQ(platform::ui::DisplayText(*Q().FieldByName("VALOR_CAMBIO")), QStringLiteral("5,3875"));
}

}  // namespace
