// The invoice header as the records layer writes it: the header an import
// inserts, and the statements of the list's cached-update object.
#include "src/records/invoice/RegistroItemEntrada.h"
#include "src/records/invoice/RegistroNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "tests/records/RegistroFixture.h"
#include "tests/support/FalhaInjetada.h"

using namespace korva::registros;
using korva::test::FalhaInjetada;

namespace {

// Checks three ways an invoice header is written to korva_mat.nota_entrada. The first fixture
// hands typed headers to InsereNotaImportada, reads the rows back as text, and covers refused
// writes and ended transactions. The second edits a list with cached updates: Abre loads one
// header, the test changes and posts it, and Grava applies and commits. The third covers
// MarcaNotaEntradaImpressa, which commits on its own, so it uses a separate connection and deletes
// its rows before and after each test.
class RegistroNotaEntradaTest : public RegistroFixture {
protected:
    void SetUp() override
    {
        RegistroFixture::SetUp();
        // These rows turn the codes an import carries into internal keys: model 55 into 9855 and
        // 06 into 9806, and the IBGE codes of the two cities into 9801 and 9802. Company 98 gets
        // connection T1 and group G1, which only the electricity bill is expected to pick up.
        Sql(QStringLiteral(R"SQL(
INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (9855, '55'), (9806, '06');
INSERT INTO korva_fin.cidade (id_cidade, descricao, codigo_municipio_ibge) VALUES
    (9801, 'Cuiabá', '5103403'), (9802, 'São Paulo', '3550308');
INSERT INTO korva_mat.parametro_materiais (codigo_empresa, codigo_tipo_ligacao, codigo_grupo_tensao) VALUES (98, 'T1', 'G1')
)SQL"));
    }

    // The amounts add up to the total: 1231.08 of products - 10.10 of discounts + 0.99 of IPI +
    // 12.34 of freight + 0.24 of ICMS substitution + 0.01 of other expenses = 1234.56. The client
    // is left unset and is expected to stay empty.
    static LinhaNotaImportada Importada(qint64 chave, const QString& modelo)
    {
        LinhaNotaImportada l;
        l.sequencialNotaEntrada = chave;
        l.codigoFornecedor = 9810;
        l.codigoEmpresa = 98;
        l.notaEntrada = QStringLiteral("000123");
        l.serie = QStringLiteral("1");
        l.especie = QStringLiteral("NFe");
        l.modelo = modelo;
        l.dataEmissao = QDate(2026, 2, 27);
        l.dataEntrada = QDate(2026, 3, 2);
        l.despesasAcessorias = D("0.01");
        l.valorTotal = D("1234.56");
        l.descontos = D("10.10");
        l.totalProdutos = D("1231.08");
        l.valorIpi = D("0.99");
        l.frete = D("12.34");
        l.substituicaoIcms = D("0.24");
        l.valorServico = D("0");
        l.pesoBruto = D("10.125");
        l.pesoLiquido = D("9.5");
        l.categoria = 9820;
        l.tipoFrete = QStringLiteral("C");
        l.especieVolumes = QStringLiteral("CX");
        l.uf = QStringLiteral("MT");
        l.placaVeiculo = QStringLiteral("ABC1D23");
        l.ufPlaca = QStringLiteral("MT");
        l.chaveAcesso = QStringLiteral("51260200000000000000550010000001231000001230");
        l.municipioOrigem = QStringLiteral("5103403");
        l.municipioDestino = QStringLiteral("3550308");
        l.idContrato = 9830;
        l.vencimentoParcela = QDate(2026, 4, 1);
        return l;
    }
};

TEST_F(RegistroNotaEntradaTest, ImportedHeaderRoundTripsToTheCent)
{
    platform::db::Transaction transacao(banco_);
    InsereNotaImportada(transacao, Importada(9840, QStringLiteral("55")));
    transacao.Commit();
    const auto n = Linha(QStringLiteral("SELECT * FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 9840"));
    // Several columns are derived and not copied: '000123' is stored as 123, data_livro repeats
    // the entry date, and model and cities become the keys seeded in SetUp. The connection columns
    // stay empty because the model is 55, although company 98 has values for them.
    const QMap<QString, QString> esperado{
        {"codigo_fornecedor", "9810"}, {"codigo_cliente", ""}, {"codigo_empresa", "98"}, {"nota_entrada", "123"},
        {"serie", "1"}, {"especie", "NFe"}, {"data_emissao", "2026-02-27"}, {"data_entrada", "2026-03-02"},
        {"data_livro", "2026-03-02"}, {"despesas_acessorias", "0.01"}, {"valor_total", "1234.56"},
        {"descontos", "10.10"}, {"total_produtos", "1231.08"}, {"valor_ipi", "0.99"}, {"frete", "12.34"},
        {"substituicao_icms", "0.24"}, {"valor_servico", "0.00"}, {"peso_bruto", "10.125"}, {"peso_liquido", "9.500"},
        {"sequencial_categoria_entrada", "9820"}, {"tipo_frete", "C"}, {"especie_volumes", "CX"}, {"uf", "MT"},
        {"placa_veiculo", "ABC1D23"}, {"uf_placa", "MT"},
        {"chave_acesso_nfe", "51260200000000000000550010000001231000001230"}, {"origem_frete", "9801"},
        {"destino_frete", "9802"}, {"id_contrato", "9830"}, {"vencimento_parcela", "2026-04-01"},
        // An imported header starts open, unchecked, imported, its tax boxes at 0.
        {"situacao", "A"}, {"conferida", "N"}, {"importada", "1"}, {"origem", "M"}, {"codigo_indice", "1"},
        {"base_icms", "0.00"}, {"valor_icms", "0.00"}, {"outras_ipi", "0.00"}, {"valor_imposto_importacao", "0.00"},
        {"id_modelo_documento_efd", "9855"}, {"codigo_tipo_ligacao", ""}, {"codigo_grupo_tensao", ""},
        {"sequencial_condicao_pagamento", ""}, {"usuario", "POSTGRES"}};
    for (auto c = esperado.cbegin(); c != esperado.cend(); ++c)
        EXPECT_EQ(n.value(c.key()), c.value()) << c.key().toStdString();
    // The test does not fix the content of senha, only that the insert fills it.
    EXPECT_FALSE(n.value("senha").isEmpty());
}

TEST_F(RegistroNotaEntradaTest, ElectricityBillTakesTheCompanysConnectionAndUnknownCitiesStayEmpty)
{
    LinhaNotaImportada conta = Importada(9841, QStringLiteral("06"));
    // A code that no seeded city has. The header must still be stored, with the city left empty,
    // and the same goes for the missing code below.
    conta.municipioOrigem = QStringLiteral("9999999");
    conta.municipioDestino.clear();
    platform::db::Transaction transacao(banco_);
    InsereNotaImportada(transacao, conta);
    transacao.Commit();
    const auto n = Linha(QStringLiteral("SELECT * FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 9841"));
    EXPECT_EQ(n.value("id_modelo_documento_efd"), "9806");
    EXPECT_EQ(n.value("codigo_tipo_ligacao"), "T1");
    EXPECT_EQ(n.value("codigo_grupo_tensao"), "G1");
    EXPECT_EQ(n.value("origem_frete"), "");
    EXPECT_EQ(n.value("destino_frete"), "");
}

// A save of a header and its item: the item refused, the header goes too.
TEST_F(RegistroNotaEntradaTest, RefusedItemTakesTheHeaderOfItsSaveWithIt)
{
    // No condition is given, and the item's total of 10.00 is refused all the same.
    FalhaInjetada falha(banco_, QStringLiteral("korva_mat.item_entrada"));
    LinhaItemEntrada item;
    item.sequencialItemEntrada = 9842;
    item.sequencialNotaEntrada = 9840;
    item.valorTotal = D("10.00");
    try {
        // The transaction lives inside the try block, so the exception destroys it uncommitted
        // before the counts below run. That is what undoes the header, whose own insert had
        // already succeeded.
        platform::db::Transaction transacao(banco_);
        InsereNotaImportada(transacao, Importada(9840, QStringLiteral("55")));
        InsereItemEntrada(transacao, item);
        transacao.Commit();
        ADD_FAILURE() << "the refused item was written";
    } catch (const platform::Exception& erro) {
        // Looking for the injected text proves that the item was refused for the intended reason,
        // and not that the header failed earlier with some other error.
        EXPECT_TRUE(erro.Message().contains(falha.Mensagem())) << erro.Message().toStdString();
    }
    EXPECT_EQ(Conta(QStringLiteral("korva_mat.nota_entrada"), QStringLiteral("sequencial_nota_entrada = 9840")), 0);
    EXPECT_EQ(Conta(QStringLiteral("korva_mat.item_entrada"), QStringLiteral("sequencial_item_entrada = 9842")), 0);
}

TEST_F(RegistroNotaEntradaTest, NoWriteAfterItsTransactionEnded)
{
    platform::db::Transaction transacao(banco_);
    // Ends the transaction while the object is still in scope. Both writers below must refuse it,
    // since their statements would no longer belong to any transaction that could undo them.
    transacao.Commit();
    EXPECT_THROW(GravaArquivoXml(transacao, 9840, QStringLiteral("<NFe/>")), platform::Exception);
    EXPECT_THROW(InsereNotaImportada(transacao, Importada(9840, QStringLiteral("55"))), platform::Exception);
    EXPECT_EQ(Conta(QStringLiteral("korva_mat.nota_entrada"), QStringLiteral("sequencial_nota_entrada = 9840")), 0);
}

// The list's update object: amounts never empty, partners of 0 empty, an
// unchecked header 'N', and the access key of an issued or imported invoice
// kept as stored.
class ComandosNotaEntradaTest : public RegistroFixture {
protected:
    // Nothing is opened here: each test picks its header through Abre.
    void SetUp() override
    {
        RegistroFixture::SetUp();
        PreparaAtualizacaoNotaEntrada(atualizacao_);
        notas_.UpdateObject = &atualizacao_;
        notas_.SetCachedUpdates(true);
    }

    // The list is closed before its text changes, so a test can call this again for another round.
    // A key that is not in the table opens an empty list, which is enough to insert into.
    void Abre(qint64 chave)
    {
        notas_.Close();
        // IMPRIME_NOTA is added to the row by the SELECT, always as 0. The cast makes it a numeric
        // field, and a test types 1 in it to stand for an invoice issued by the company.
        notas_.SQL().SetText(QStringLiteral("SELECT N.*, CAST(0 AS numeric(1)) IMPRIME_NOTA FROM korva_mat.nota_entrada N "
                                            "WHERE N.sequencial_nota_entrada = %1")
                                 .arg(chave));
        notas_.Open();
    }

    // Sends the posted changes and makes them permanent before the list forgets them; a refused
    // statement throws before either step.
    void Grava()
    {
        platform::db::Transaction transacao(banco_);
        notas_.ApplyUpdates();
        transacao.Commit();
        notas_.CommitUpdates();
    }

    platform::db::Field* Campo(const char* nome) { return notas_.FieldByName(QLatin1String(nome)); }

    platform::db::Query notas_{&banco_};
    platform::db::UpdateSQL atualizacao_;
};

TEST_F(ComandosNotaEntradaTest, NewHeaderStoresEmptyAmountsAsZeroAndAClientOfZeroAsNone)
{
    Abre(9850);
    notas_.Insert();
    Campo("SEQUENCIAL_NOTA_ENTRADA")->SetAsInteger(9850);
    Campo("CODIGO_FORNECEDOR")->SetAsInteger(9810);
    // Zero stands for no client, and the column is expected to be empty rather than 0.
    Campo("CODIGO_CLIENTE")->SetAsInteger(0);
    Campo("VALOR_TOTAL")->SetAsDecimal(D("99.99"));
    Campo("FRETE")->SetAsDecimal(D("0.01"));
    notas_.Post();
    Grava();
    const auto n = Linha(QStringLiteral("SELECT * FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 9850"));
    // Apart from the supplier, the total and the freight, these values come from fields left empty
    // or, for the client, from the 0 typed above. The amounts become 0.00, senha becomes 0 and
    // conferida becomes N.
    const QMap<QString, QString> esperado{
        {"codigo_fornecedor", "9810"}, {"codigo_cliente", ""},          {"valor_total", "99.99"},
        {"frete", "0.01"},             {"descontos", "0.00"},           {"despesas_acessorias", "0.00"},
        {"total_produtos", "0.00"},    {"valor_ipi", "0.00"},           {"substituicao_icms", "0.00"},
        {"valor_servico", "0.00"},     {"senha", "0"},                  {"conferida", "N"}};
    for (auto c = esperado.cbegin(); c != esperado.cend(); ++c)
        EXPECT_EQ(n.value(c.key()), c.value()) << c.key().toStdString();

    notas_.Delete();
    Grava();
    EXPECT_EQ(Conta(QStringLiteral("korva_mat.nota_entrada"), QStringLiteral("sequencial_nota_entrada = 9850")), 0);
}

TEST_F(ComandosNotaEntradaTest, AccessKeyOfAnIssuedOrImportedInvoiceStaysAsStored)
{
    const struct {
        const char* nome;
        int importada;
        int imprimeNota;
        // The key expected after NOVA is typed over ANTIGA. Either mark alone is enough to keep
        // the old one: only the header with both at 0 takes NOVA.
        const char* chave;
    } casos[] = {{"typed", 0, 0, "NOVA"}, {"imported", 1, 0, "ANTIGA"}, {"issued by the company", 0, 1, "ANTIGA"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The rounds share key 9851, so each one starts by removing the row the previous round
        // saved.
        Executa(QStringLiteral("DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 9851"));
        Executa(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, importada, "
                               "chave_acesso_nfe, valor_total) VALUES (9851, %1, 'ANTIGA', 1)")
                    .arg(c.importada));
        Abre(9851);
        notas_.Edit();
        // This mark is typed in the list, while importada comes from the stored row, so the two
        // reasons for keeping the key arrive by different ways.
        Campo("IMPRIME_NOTA")->SetAsInteger(c.imprimeNota);
        Campo("CHAVE_ACESSO_NFE")->SetAsString(QStringLiteral("NOVA"));
        // The row was stored with a total of 1. Finding 0.00 afterwards shows that the update did
        // run, even in the rounds where the key must not change.
        Campo("VALOR_TOTAL")->Clear();
        notas_.Post();
        Grava();
        const auto n = Linha(QStringLiteral("SELECT * FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 9851"));
        EXPECT_EQ(n.value("chave_acesso_nfe"), QString::fromLatin1(c.chave));
        EXPECT_EQ(n.value("valor_total"), "0.00");
    }
}

// The printed mark commits the shared connection, as the server block it
// stands for did: tested on a connection of its own whose rows go at the end.
class MarcaImpressaTest : public ::testing::Test {
protected:
    // The rows are committed here, so nothing rolls them back. Limpa runs before the insert
    // because a run that was cut short may have left 9860 behind.
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        banco_.SetHandle(conexao_);
        Limpa();
        banco_.Execute(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, valor_total) VALUES (9860, 1)"));
    }
    // The order matters: Limpa still needs the connection, and banco_ lets go of the handle before
    // PQfinish frees it.
    void TearDown() override
    {
        Limpa();
        banco_.SetHandle(nullptr);
        PQfinish(conexao_);
    }
    void Limpa()
    {
        banco_.Execute(QStringLiteral("DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada IN (9860, 9861)"));
    }
    // Being static, it cannot use the fixture's connection, so it sees only committed work. The
    // dash tells an existing row without a mark from one marked I.
    static std::string Marca(int nota)
    {
        return korva::test::QueryValue("SELECT coalesce(uso_interno, '-') FROM korva_mat.nota_entrada"
                                       " WHERE sequencial_nota_entrada = " + std::to_string(nota));
    }

    platform::db::Database banco_{QStringLiteral("Data_Base")};
    PGconn* conexao_ = nullptr;
};

TEST_F(MarcaImpressaTest, TheMarkCarriesTheRoutinesProgramMarkAndCommitsThePendingWork)
{
    // Refused unless the statement names the routine's program.
    FalhaInjetada semMarca(banco_, QStringLiteral("korva_mat.nota_entrada"),
                           QStringLiteral("TG_OP = 'UPDATE' AND position('/*PRG#7783*/' in current_query()) = 0"));
    platform::db::Transaction transacao(banco_);
    // This insert carries no program mark and passes, because the injected condition concerns
    // UPDATE only. It is left uncommitted on purpose, as the pending work that the mark must
    // commit along with itself.
    banco_.Execute(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, valor_total) VALUES (9861, 2)"));
    MarcaNotaEntradaImpressa(transacao, 9860, QStringLiteral("/*PRG#7783*/"));
    // Committed before the caller's own commit: another session sees the mark and the pending row.
    EXPECT_EQ(Marca(9860), "I");
    // The dash means that row 9861 is there without a mark: it was committed, but only 9860 was
    // marked.
    EXPECT_EQ(Marca(9861), "-");
    // The caller's own commit must still go through after the routine has already committed.
    transacao.Commit();
    // A reprint marks again.
    platform::db::Transaction outra(banco_);
    // The row already holds I. A second mark must neither fail nor change it.
    MarcaNotaEntradaImpressa(outra, 9860, QStringLiteral("/*PRG#7783*/"));
    outra.Commit();
    EXPECT_EQ(Marca(9860), "I");
}

TEST_F(MarcaImpressaTest, ARefusedMarkLeavesTheInvoiceUnmarked)
{
    FalhaInjetada falha(banco_, QStringLiteral("korva_mat.nota_entrada"), QStringLiteral("TG_OP = 'UPDATE'"));
    {
        // The inner block ends the transaction before the mark is read, while falha, declared
        // outside it, is still in force.
        platform::db::Transaction transacao(banco_);
        // The condition refuses every UPDATE of the table, whatever program mark it carries, so an
        // empty one will do. The error must reach the caller as the database's own exception type.
        EXPECT_THROW(MarcaNotaEntradaImpressa(transacao, 9860, QString()), platform::EDatabaseError);
    }
    // The row committed by SetUp is still there, and uso_interno is still empty.
    EXPECT_EQ(Marca(9860), "-");
}

}  // namespace
