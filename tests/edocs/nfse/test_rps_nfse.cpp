// The RPS text of a service invoice read from the database: every tag of the
// standard and the one-city layouts, the print data (and its absence without
// titles), the invoice blocks, the printer line, and the stored copy.
#include "platform/db/Database.h"
#include "src/edocs/nfse/GeradorRpsNFSe.h"
#include "src/edocs/nfse/ServicoNFSe.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <stdexcept>

using korva::edoc::nfse::ContextoRpsNFSe;
using korva::edoc::nfse::GeraRpsNFSe;
using korva::edoc::nfse::NotaNFSe;

namespace {

// Print data expected for invoice 501 in both layouts. 12/2 is the higher of its two title
// numbers, two titles give Parcelado, and the address is the client's billing address, preferred
// to Rua A. The total has a decimal point and no comma.
const QString kDadosImpressao501 = QStringLiteral(
    "NumeroFatura=12/2|ValorTotalLiquido=300.00|DataVencimentoFatura=Parcelado|PrestacaoServ=xxxxx"
    "|ValorExtenso=trezentos reais|EndCobranca=Caixa Postal 5");
// The blank at the end belongs to the expected line; trimming it would make both full comparisons
// fail.
const QString kTextoEmail = QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ");

// Company 1 (production); invoice 501 of client 40 / entity 30 with two
// service items, two titles and two billing e-mails; invoice 502 without
// titles, items' codes or e-mails; invoice 503 with one title. The session
// user's preference prints on "HP Fiscal".
class RpsNFSeTest : public ::testing::Test {
protected:
    // Runs before each test. Emptying and refilling the tables is what lets the tests below change
    // parameters, titles and preferences without undoing it.
    void SetUp() override
    {
        // Titles and items are inserted out of order, 702 before 701 and item 2 before item 1, so
        // a query without an order of its own cannot pass by luck. Client 41 has a billing address
        // made only of blanks, and entity 31 leaves many columns null. The preference is tied to
        // the user through the employee row named postgres and entity 90, so the printer checks
        // count on that session user.
        korva::test::ExecSql(R"SQL(
TRUNCATE korva_fis.empresa, korva_ven.parametros, korva_fis.pais, korva_ven.entidade, korva_ven.entidade_email,
         korva_nfe.nota_fiscal, korva_nfe.item_nota, korva_mat.nota_saida, korva_fin.cliente,
         korva_fin.titulo_receber, korva_rh.funcionario, korva.usuario_preferencias, korva_ven.transportadora CASCADE;
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, inscricao_municipal, codigo_municipio)
VALUES (1, 'Frigorífico Tarquel', '99888777000166', '123456', 3502804);
INSERT INTO korva_ven.parametros (codigo_empresa, identificacao_ambiente_nfe) VALUES (1, 1);
INSERT INTO korva_fis.pais (codigo_pais, nome, id_pais) VALUES (1058, 'Brasil', 1);
INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome, nome_fantasia, logradouro, numero_endereco, bairro,
                                municipio, codigo_municipio, uf, id_pais, fone, fax, cep, inscricao_estadual,
                                inscricao_municipal) VALUES
    (30, '11.222.333/0001-81', 'Cliente X', 'X', 'Rua A', '10', 'Centro', 'Araçatuba', 3502804, 'SP', 1,
     '(18) 3333-4444', '(18) 3333-5555', '16010000', '111', '999'),
    (31, '123.456.789-09', 'José Y', NULL, 'Rua B', NULL, NULL, 'Birigui', 3506508, 'SP', 1, NULL, NULL, NULL,
     NULL, NULL);
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (1, 30, 'FA', 'b@y.com'), (2, 30, 'FA', ' a@x.com'), (3, 30, 'CO', 'c@z.com');
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, data_emissao,
                                   id_entidade_destino, natureza_operacao, valor_total, valor_pis_retido,
                                   valor_cofins_retido, valor_csll_retido, valor_ir_retido, situacao) VALUES
    (501, 1, 12, '1', '2024-05-10', 30, '5933 Prestação de serviço', 300, 1.95, 9, 3, 4.5, 'D'),
    (502, 1, 13, '1', '2024-05-11', 31, NULL, 80, NULL, NULL, NULL, NULL, 'D'),
    (503, 1, 14, '1', '2024-05-12', 31, NULL, 50, NULL, NULL, NULL, NULL, 'D');
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, descricao, quantidade, valor_unitario,
                                 valor_total, codigo_servico_municipio, aliquota_iss) VALUES
    (5012, 501, 2, 'Desossa', 1, 100, 100, '0102', 3),
    (5011, 501, 1, 'Abate', 2, 100, 200, '0101', 2),
    (5021, 502, 1, 'Frete interno', 1.5, 53.3333, 80, NULL, NULL),
    (5031, 503, 1, 'Armazenagem', 1, 50, 50, '0103', 5);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, endereco, endereco_cobranca) VALUES
    (40, 'Cliente X', 'Rua A, 10', 'Caixa Postal 5'), (41, 'José Y', 'Rua B', '  ');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_cliente, observacoes_corpo) VALUES
    (601, 501, 40, 'Obs do corpo'), (602, 502, 41, NULL), (603, 503, 41, NULL);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, data_vencimento, valor,
                                      sequencial_nota_saida) VALUES
    (702, '12/2', '2024-07-10', 150, 601), (701, '12/1', '2024-06-10', 150, 601),
    (703, '14/1', '2024-06-12', 50, 603);
INSERT INTO korva_rh.funcionario (username, codigo_funcionario, id_entidade) VALUES ('postgres', 1, 90);
INSERT INTO korva.usuario_preferencias (id_usuario_preferencias, utiliza_impressao_edoc, impressora, id_entidade)
VALUES (1, 1, 'HP Fiscal', 90);
)SQL");
        // GoogleTest builds a new fixture object for each test, so each one opens its own
        // connection, here after the rows are in place.
        banco_.SetConnInfo(QString::fromStdString(korva::test::ConnInfo()));
        banco_.Open();
    }

    // Generates the RPS as the batch would. The default index of 1 is a printer chosen from the
    // list, which with the stored preference of 1 makes the printer line appear.
    QStringList Gera(qint64 id, const QString& cidade, int indiceImpressora = 1)
    {
        ContextoRpsNFSe contexto;
        contexto.cidade = cidade;
        contexto.idEmpresa = 1;
        contexto.indiceImpressora = indiceImpressora;
        // Only the id is filled in, so what the expected texts show of the invoice has to be read
        // from the database.
        NotaNFSe nota;
        nota.id = id;
        return GeraRpsNFSe(banco_, nota, contexto);
    }

    // Reads through the test support and not through banco_, so it checks what was really stored.
    static QString Valor(const std::string& sql) { return QString::fromStdString(korva::test::QueryValue(sql)); }

    platform::db::Database banco_{QStringLiteral("rps_nfse")};
};

// Compares the whole text, so an added, missing or moved tag fails the test.
TEST_F(RpsNFSeTest, PadraoTodasAsTagsImpressoraEmailsEObservacao)
{
    // The two items are merged into one service: quantity 1, unit value 300.00 and the
    // descriptions joined in item order, Abate first although inserted second. The code 0101 is
    // item 1's, but the rate 3.00 is item 2's, the higher of the two. CNPJ and telephone keep only
    // their digits. Of the three e-mails only the two of type FA are used, trimmed and in
    // alphabetical order, and the observation is added at the end of the print data.
    const QStringList esperado{
        "INCLUIRRPS",
        "NumeroRps=12",
        "SerieRps=1",
        "DataEmissao=2024-05-10",
        "TipoTributacao=6",
        "CodigoCidadePrestacao=3502804",
        "RazaoSocialTomador=Cliente X",
        "EnderecoTomador=Rua A",
        "NumeroTomador=10",
        "DescricaoCidadeTomador=Araçatuba",
        "CodigoCidadeTomador=3502804",
        "UfTomador=SP",
        "PaisTomador=1058",
        "TelefoneTomador=1833334444",
        "CepTomador=16010000",
        "BairroTomador=Centro",
        "CpfCnpjTomador=11222333000181",
        "InscricaoEstadualTomador=111",
        "InscricaoMunicipalPrestador=123456",
        "razaoSocialPrestador=Frigorífico Tarquel",
        "CodigoTributacaoMunicipio=0101",
        "InscricaoMunicipalTomador=999",
        "ValorPis=1.95",
        "ValorCofins=9.00",
        "ValorCsll=3.00",
        "ValorIr=4.50",
        "QuantidadeServicos=1",
        "DiscriminacaoServico=Abate / Desossa",
        "ValorUnitarioServico=300.00",
        "AliquotaISS=3.00",
        "IssRetido=2",
        "idIntegracao=501",
        "dadosimpressao=" + kDadosImpressao501 + "|Observacao=Obs do corpo",
        "IMPRESSORA=HP Fiscal",
        "EmailDestinatario=a@x.com;b@y.com",
        "Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 12",
        kTextoEmail,
        "SALVARRPS",
    };
    EXPECT_EQ(Gera(501, QStringLiteral("ARACATUBA")), esperado);
}

// Same invoice in the layout with its own tags. Items and titles get a block each after SALVARRPS,
// in item and title order, and the recipients appear twice: in EmailTomador and again among the
// closing lines.
TEST_F(RpsNFSeTest, UmaCidadeTagsFaturasServicosEEmailsNoFim)
{
    // CodNaturezaOperacao keeps just the leading 5933 of the stored text. A CNPJ gives tppessoa J.
    // Issue dates are written year first, but the due dates in the title blocks are day first:
    // 2024-06-10 becomes 10/06/2024. The observation has a tag of its own here and is not part of
    // DADOSIMPRESSAO.
    const QStringList esperado{
        "INCLUIRRPS",
        "Numerort=12",
        "codigoseriert=1",
        "DataEmissaoRT=2024-05-10",
        "NumeroNfd=0",
        "CodSerieDocumento=1",
        "CodNaturezaOperacao=5933",
        "CodigoCidade=3502804",
        "InscricaoMunicipalEmissor=123456",
        "DataEmissao=2024-05-10",
        "RazaoTomador=Cliente X",
        "NomeFantasiaTomador=X",
        "EnderecoTomador=Rua A",
        "NumeroEnderecoTomador=10",
        "CidadeTomador=Araçatuba",
        "EstadoTomador=SP",
        "PaisTomador=1058",
        "FoneTomador=1833334444",
        "FaxTomador=1833335555",
        "CepTomador=16010000",
        "BairroTomador=Centro",
        "EmailTomador=a@x.com;b@y.com",
        "tppessoa=J",
        "CpfCnpjTomador=11222333000181",
        "InscricaoEstadualTomador=111",
        "InscricaoMunicipalTomador=999",
        "Observacao=Obs do corpo",
        "Pis=1.95",
        "Cofins=9.00",
        "Csll=3.00",
        "Irrf=4.50",
        "TotalDeducoesConstrucao=0",
        "TributadoNoMunicipio=True",
        "DADOSIMPRESSAO=" + kDadosImpressao501,
        "idIntegracao=501",
        "IMPRESSORA=HP Fiscal",
        "SALVARRPS",
        "INCLUIRFATURA", "NumFatura=12/1", "VencimentoFatura=10/06/2024", "ValorFatura=150.00", "SALVARFATURA",
        "INCLUIRFATURA", "NumFatura=12/2", "VencimentoFatura=10/07/2024", "ValorFatura=150.00", "SALVARFATURA",
        "INCLUIRSERVICO", "Quantidade=2.00", "Descricao=Abate", "Codatividade=0101", "ValorUnitario=100.00",
        "Aliquota=2.00", "ImpostoRetido=False", "SALVARSERVICO",
        "INCLUIRSERVICO", "Quantidade=1.00", "Descricao=Desossa", "Codatividade=0102", "ValorUnitario=100.00",
        "Aliquota=3.00", "ImpostoRetido=False", "SALVARSERVICO",
        "EmailDestinatario=a@x.com;b@y.com",
        "Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 12",
        kTextoEmail,
    };
    EXPECT_EQ(Gera(501, QStringLiteral("BIRIGUI")), esperado);
}

// Without titles there is no print data: the standard layout still writes
// its observation part, the one-city layout no DADOSIMPRESSAO line. With one
// title the due date is its own and no invoice block is written.
TEST_F(RpsNFSeTest, SemTitulosOuComUmTitulo)
{
    // In these checks contains on a QStringList needs the whole line to match, while filter finds
    // the text anywhere in a line. That is why absence is tested with filter.
    const QStringList padrao = Gera(502, QStringLiteral("Araçatuba"));
    // The stored observation is null, yet its label is still written, after empty print data.
    EXPECT_TRUE(padrao.contains(QStringLiteral("dadosimpressao=|Observacao=")));
    EXPECT_TRUE(padrao.contains(QStringLiteral("DiscriminacaoServico=Frete interno")));
    // The item has neither code nor rate, and the standard layout then drops both tags instead of
    // writing them empty.
    EXPECT_FALSE(padrao.filter(QStringLiteral("CodigoTributacaoMunicipio=")).size());
    EXPECT_FALSE(padrao.filter(QStringLiteral("AliquotaISS=")).size());
    EXPECT_FALSE(padrao.filter(QStringLiteral("Email")).size());
    EXPECT_EQ(padrao.last(), QStringLiteral("SALVARRPS"));

    // The same invoice in the other layout: the null observation leaves out the whole tag, where
    // the standard layout keeps an empty label.
    const QStringList umaCidade = Gera(502, QStringLiteral("Birigui"));
    EXPECT_FALSE(umaCidade.filter(QStringLiteral("DADOSIMPRESSAO")).size());
    EXPECT_FALSE(umaCidade.filter(QStringLiteral("Observacao")).size());
    EXPECT_FALSE(umaCidade.contains(QStringLiteral("INCLUIRFATURA")));
    // The customer's document is a CPF of 11 digits, which makes it F where invoice 501 has J.
    EXPECT_TRUE(umaCidade.contains(QStringLiteral("tppessoa=F")));
    // Inside a service block the missing code and rate are written as empty tags, unlike in the
    // standard layout. The quantity 1.5 is filled up to two decimals, while the unit value keeps
    // all four of 53.3333. The list ends with the block, as there are no e-mails to add.
    EXPECT_EQ(umaCidade.mid(umaCidade.indexOf(QStringLiteral("SALVARRPS"))),
              (QStringList{"SALVARRPS", "INCLUIRSERVICO", "Quantidade=1.50", "Descricao=Frete interno",
                           "Codatividade=", "ValorUnitario=53.3333", "Aliquota=", "ImpostoRetido=False",
                           "SALVARSERVICO"}));

    // The highest title number in number order, not in text order.
    korva::test::ExecSql("UPDATE korva_fin.titulo_receber SET numero_titulo = CASE sequencial_titulo_receber "
                         "WHEN 701 THEN '12/9' ELSE '12/10' END WHERE sequencial_nota_saida = 601");
    // As text 12/9 would come after 12/10, so the part after the bar has to be compared as a
    // number. The closing bar in the filter makes sure that the whole number is matched.
    EXPECT_TRUE(Gera(501, QStringLiteral("BIRIGUI")).filter(QStringLiteral("DADOSIMPRESSAO=NumeroFatura=12/10|")).size());

    const QStringList umTitulo = Gera(503, QStringLiteral("BIRIGUI"));
    // Client 41's billing address holds only blanks, which counts as empty, so the ordinary
    // address Rua B is used.
    EXPECT_TRUE(umTitulo.contains(QStringLiteral(
        "DADOSIMPRESSAO=NumeroFatura=14/1|ValorTotalLiquido=50.00|DataVencimentoFatura=12/06/2024"
        "|PrestacaoServ=xxxxx|ValorExtenso=cinquenta reais|EndCobranca=Rua B")));
    // One title is enough for print data but not for a title block, which takes at least two.
    EXPECT_FALSE(umTitulo.contains(QStringLiteral("INCLUIRFATURA")));
}

// Covers what depends on the company's parameters and on the user's preference, not on the
// invoice.
TEST_F(RpsNFSeTest, HomologacaoEImpressora)
{
    // With environment 2 the company's stored registration 123456 gives way to the fixed 555555 in
    // both layouts, each under its own tag name. The city X has no layout of its own and gets the
    // standard one.
    korva::test::ExecSql("UPDATE korva_ven.parametros SET identificacao_ambiente_nfe = 2");
    EXPECT_TRUE(Gera(501, QStringLiteral("X")).contains(QStringLiteral("InscricaoMunicipalPrestador=555555")));
    EXPECT_TRUE(Gera(501, QStringLiteral("BIRIGUI")).contains(QStringLiteral("InscricaoMunicipalEmissor=555555")));

    // The first entry of the list ("Impressora Padrão eDoc") writes no printer line.
    EXPECT_FALSE(Gera(501, QStringLiteral("X"), 0).filter(QStringLiteral("IMPRESSORA=")).size());
    // Preference 2 prints on the stored printer whatever the list says, so index 0 no longer holds
    // the line back.
    korva::test::ExecSql("UPDATE korva.usuario_preferencias SET utiliza_impressao_edoc = 2");
    EXPECT_TRUE(Gera(501, QStringLiteral("X"), 0).contains(QStringLiteral("IMPRESSORA=HP Fiscal")));
    // With no preference row the line is missing even at index 1, the value that writes it in the
    // full comparisons.
    korva::test::ExecSql("DELETE FROM korva.usuario_preferencias");
    EXPECT_FALSE(Gera(501, QStringLiteral("X")).filter(QStringLiteral("IMPRESSORA=")).size());
}

// Generating has a side effect: the text is also saved in the invoice's row.
TEST_F(RpsNFSeTest, TextoGuardadoNaNota)
{
    const QStringList linhas = Gera(501, QStringLiteral("BIRIGUI"));
    // The stored copy is the returned list joined by CR LF, with none after the last line.
    EXPECT_EQ(Valor("SELECT arquivo_tx2 FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 501"),
              linhas.join(QStringLiteral("\r\n")));
    // Invoice 502 was not generated, so its column must still be null. The coalesce turns null
    // into a visible word, which an empty text would not match.
    EXPECT_EQ(Valor("SELECT coalesce(arquivo_tx2, 'nulo') FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 502"),
              QStringLiteral("nulo"));
}

// A refused write leaves the stored text as it was and still gives the RPS
// to the batch; a failing tag query stores nothing and raises.
TEST_F(RpsNFSeTest, FalhaAoGuardarOuAoLerNadaGuardado)
{
    // A known earlier text is put in first, so that "unchanged" can be told apart from "never
    // written" or "cleared".
    korva::test::ExecSql("UPDATE korva_nfe.nota_fiscal SET arquivo_tx2 = 'anterior' WHERE id_nota_fiscal = 501");
    {
        // The inner braces end the life of the injected failure before the second half, whose
        // error has to come from the query alone.
        korva::test::FalhaInjetada falha(banco_, QStringLiteral("korva_nfe.nota_fiscal"));
        const QStringList linhas = Gera(501, QStringLiteral("ARACATUBA"));
        // The full list comes back, from INCLUIRRPS to SALVARRPS, although the write failed:
        // saving the copy must not hold up the batch.
        EXPECT_EQ(linhas.first(), QStringLiteral("INCLUIRRPS"));
        EXPECT_EQ(linhas.last(), QStringLiteral("SALVARRPS"));
    }
    EXPECT_EQ(Valor("SELECT arquivo_tx2 FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 501"),
              QStringLiteral("anterior"));

    // With the column renamed, reading the items' rate fails in the database itself. This error
    // has to reach the caller, since an RPS with tags missing must not be returned.
    korva::test::ExecSql("ALTER TABLE korva_nfe.item_nota RENAME COLUMN aliquota_iss TO aliquota_iss_x");
    // This must stay an EXPECT: it lets the test go on after a failure, so the rename below still
    // runs. An ASSERT would leave the function at once.
    EXPECT_ANY_THROW(Gera(501, QStringLiteral("BIRIGUI")));
    // SetUp empties and refills rows but does not restore columns, and its insert names
    // aliquota_iss. Left renamed, the column would make later tests fail in their setup.
    korva::test::ExecSql("ALTER TABLE korva_nfe.item_nota RENAME COLUMN aliquota_iss_x TO aliquota_iss");
    // The earlier text is still there, so nothing was stored before the error was raised.
    EXPECT_EQ(Valor("SELECT arquivo_tx2 FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 501"),
              QStringLiteral("anterior"));
}

}  // namespace
