// The rules of the bank registry, the bar-code layouts and the supplier
// refresh, on the database.
#include "tests/payables/BancosFixture.h"

#include "platform/db/Transaction.h"
#include "src/payables/AtualizacaoFornecedor.h"
#include "src/payables/ConsultasModalidade.h"
#include "src/payables/RegrasBanco.h"
#include "src/payables/TiposCodigoBarra.h"

namespace {

using namespace korva::titulo_pagar;

// Runs the bank, bar-code layout and supplier rules against a real database and reads the outcome
// back in SQL. Most cases seed or adjust rows with Executa, call one rule, and use Valor to join
// several columns into one text, so that a single comparison covers them all. Rows a case uses but
// does not insert, such as supplier 100 and layout type 10, come from the fixture, so changing the
// fixture's data can change the expected values here. The last case needs no database: it applies
// single-field rules to a row held in a map.
class RegrasBancosTest : public teste_titulo_pagar::BancosFixture {};

TEST_F(RegrasBancosTest, AtualizaContaDoFornecedorComAuditoriaNaMesmaTransacao)
{
    // Fixes the old account values first, because the audit row is expected to repeat them: bank 1
    // and branch 0001 come back below as the previous values.
    Executa(QStringLiteral("UPDATE korva_mat.fornecedor SET codigo_banco = 1, codigo_agencia = '0001', "
                           "digito_agencia = '9', conta_corrente_fornecedor = '111', digito_conta_corrente = '1' "
                           "WHERE codigo_fornecedor = 100"));
    // The values go in the order bank, branch, branch digit, account, account digit. The empty
    // account is expected to be stored as 0, both in the supplier row and in the new values of the
    // audit.
    AtualizaContaFornecedor(100, {QStringLiteral("341"), QStringLiteral("0457"), QStringLiteral("X"), QString(), QStringLiteral("7")});
    // concat_ws leaves out NULL columns, so a column that ended up NULL would shorten the text and
    // fail the comparison instead of passing as blank.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('|', codigo_banco, codigo_agencia, digito_agencia, "
                                   "conta_corrente_fornecedor, digito_conta_corrente) FROM korva_mat.fornecedor "
                                   "WHERE codigo_fornecedor = 100")),
              QStringLiteral("341|0457|X|0|7"));
    // The aggregates return one row even when nothing was audited. With a count of 1, each min is
    // simply the value of that single audit row. Type C marks an account change, and the exact
    // time expected means the audit must run on a fixed clock.
    EXPECT_EQ(Valor(QStringLiteral(
                  "SELECT concat_ws('|', count(*), min(tipo), min(data_hora)::text, "
                  "min(valores_anteriores->>'codigo_banco'), min(valores_anteriores->>'codigo_agencia'), "
                  "min(valores_novos->>'codigo_banco'), min(valores_novos->>'conta_corrente_fornecedor')) "
                  "FROM korva_mat.auditoria_conta_fornecedor WHERE codigo_fornecedor = 100")),
              QStringLiteral("1|C|2024-05-10 10:00:00|1|0001|341|0"));
}

TEST_F(RegrasBancosTest, FalhaNaAtualizacaoNaoMudaFornecedorNemAudita)
{
    // The key is set here too, since the second failure below goes through the PIX update and must
    // leave the old key in place.
    Executa(QStringLiteral("UPDATE korva_mat.fornecedor SET codigo_banco = 1, tipo_chave = '02', chave_pix = 'A@B.COM' "
                           "WHERE codigo_fornecedor = 100"));
    // The whole row is kept as JSON, so a change to any column shows up later, not just one to the
    // account or the key.
    const QString antes = Valor(QStringLiteral("SELECT row_to_json(f)::text FROM korva_mat.fornecedor f "
                                               "WHERE codigo_fornecedor = 100"));
    // A branch digit longer than its column makes the update fail after the audit row was written.
    EXPECT_ANY_THROW(AtualizaContaFornecedor(100, {QStringLiteral("341"), QStringLiteral("1"), QStringLiteral("123"),
                                                   QStringLiteral("2"), QStringLiteral("3")}));
    // A PIX key longer than its column, likewise.
    EXPECT_ANY_THROW(AtualizaChavePixFornecedor(100, {QStringLiteral("02"), QString(120, QLatin1Char('X'))}));
    // A supplier that does not exist is a failure, not a silent success.
    EXPECT_ANY_THROW(AtualizaContaFornecedor(999, {QStringLiteral("341"), {}, {}, {}, {}}));
    // One comparison after all three failures is enough: if any of them had left a change behind,
    // the row would differ from the snapshot.
    EXPECT_EQ(Valor(QStringLiteral("SELECT row_to_json(f)::text FROM korva_mat.fornecedor f "
                                   "WHERE codigo_fornecedor = 100")),
              antes);
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.auditoria_conta_fornecedor")), QStringLiteral("0"));
}

TEST_F(RegrasBancosTest, AtualizaChavePixDoFornecedor)
{
    // The old key is of type 03 and the new one of type 02, so the case shows that the type and
    // the key change together.
    Executa(QStringLiteral("UPDATE korva_mat.fornecedor SET tipo_chave = '03', chave_pix = '22333444000190' "
                           "WHERE codigo_fornecedor = 100"));
    AtualizaChavePixFornecedor(100, {QStringLiteral("02"), QStringLiteral("PAGAR@FAZENDA.COM.BR")});
    EXPECT_EQ(Valor(QStringLiteral("SELECT tipo_chave || '|' || chave_pix FROM korva_mat.fornecedor "
                                   "WHERE codigo_fornecedor = 100")),
              QStringLiteral("02|PAGAR@FAZENDA.COM.BR"));
    // A key change is audited with type P, where an account change has C. The query has no
    // supplier filter and relies on the table holding just the row written above.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('|', tipo, valores_anteriores->>'chave_pix', "
                                   "valores_novos->>'chave_pix') FROM korva_mat.auditoria_conta_fornecedor")),
              QStringLiteral("P|22333444000190|PAGAR@FAZENDA.COM.BR"));
}

TEST_F(RegrasBancosTest, ChavePixSoParaOsBancosEModalidadesDePix)
{
    // Both the bank and the mode must match. Bank 1 with mode 45 fails on the bank, bank 341 with
    // mode 01 fails on the mode, and an empty mode is no PIX mode.
    const struct {
        int banco;
        const char* modalidade;
        bool chave;
    } casos[] = {{341, "45", true}, {237, "47", true}, {41, "45", true},  {637, "47", true},
                 {1, "45", false},  {341, "01", false}, {756, "45", false}, {237, "", false}};
    for (const auto& c : casos)
        EXPECT_EQ(AtualizaChavePix(c.banco, QLatin1String(c.modalidade)), c.chave) << c.banco << " " << c.modalidade;
}

TEST_F(RegrasBancosTest, NumeroInicialDaRemessaNuncaAbaixoDeUm)
{
    // Blank, zero and negative input becomes 1. Other text is kept as typed and not turned into a
    // number: 00042 keeps its leading zeros and A1 stays A1.
    const std::pair<const char*, const char*> casos[] = {
        {"", "1"}, {"  ", "1"}, {"0", "1"}, {"-5", "1"}, {"1", "1"}, {"00042", "00042"}, {"A1", "A1"}};
    for (const auto& [digitado, guardado] : casos)
        EXPECT_EQ(NumeroInicialRemessa(QLatin1String(digitado)), QLatin1String(guardado)) << digitado;
}

TEST_F(RegrasBancosTest, HomologacaoDaContaOuDaCorrespondenteTravaOBanco)
{
    // The homologation row holds 0 in its flag and bank 1 is still expected to answer true, so the
    // existence of the row is what counts here, not the flag.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'Banco do Brasil'), (748, 'Sicredi'), (104, 'Caixa');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES
    (1, 1, '0001'), (2, 748, '0748'), (3, 104, '0104');
-- Bank 1's account is homologated; bank 748's account is the correspondent of it;
-- bank 104's account has a correspondent but no homologation of its own.
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, seq_conta_correspondente)
VALUES (10, 1, '111', 20), (20, 2, '222', NULL), (30, 3, '333', 20);
INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) VALUES (1, 10, 0);
)SQL"));
    EXPECT_TRUE(PossuiHomologacaoBoleto(1));
    // Account 20 has no homologation row itself. It counts because the homologated account 10
    // names it as correspondent.
    EXPECT_TRUE(PossuiHomologacaoBoleto(748));
    // The link is not followed the other way, nor a second step: account 30 points at 20, but no
    // homologated account points at 30.
    EXPECT_FALSE(PossuiHomologacaoBoleto(104));
    EXPECT_FALSE(PossuiHomologacaoBoleto(341));
}

TEST_F(RegrasBancosTest, HistoricoDoExtratoExisteEEDoTipoPedido)
{
    // A null refusal means the code is accepted. Code 600 passes for D and is refused for C, so
    // the answer depends on the pair, and a refused pair gives an empty description.
    const struct {
        double codigo;
        char tipo;
        const char* descricao;
        const char* recusa;
    } casos[] = {
        {500, 'C', "DEPOSITO", nullptr},
        {600, 'D', "TARIFA", nullptr},
        {600, 'C', "", "Histórico Bancário não é do tipo 'Crédito'."},
        {500, 'D', "", "Histórico Bancário não é do tipo 'Débito'."},
        {999, 'C', "", "Histórico Bancário Inexistente."},
    };
    for (const auto& c : casos) {
        const HistoricoExtrato h = LeHistoricoExtrato(c.codigo, QLatin1Char(c.tipo));
        EXPECT_EQ(h.descricao, QString::fromUtf8(c.descricao)) << c.codigo;
        // A missing refusal and the null expectation both become an empty string, which lets one
        // comparison serve accepted and refused codes alike.
        EXPECT_EQ(h.recusa.value_or(QString()), c.recusa ? QString::fromUtf8(c.recusa) : QString()) << c.codigo;
    }
}

TEST_F(RegrasBancosTest, UmSoTipoPadraoPorBanco)
{
    // The second argument is the type to leave out of the search, so that a type which is already
    // the default does not clash with itself.
    EXPECT_TRUE(ExisteTipoCodBarPadrao(341, 11));   // 10 is the default
    EXPECT_FALSE(ExisteTipoCodBarPadrao(341, 10));  // itself does not count
    EXPECT_FALSE(ExisteTipoCodBarPadrao(237, 0));
}

TEST_F(RegrasBancosTest, OrdemDoNovoCampoSegueOsCamposDeCodigoDeBarra)
{
    // The bar-code fields of type 10 reach order 5, which makes 6 the next one. If the field at
    // order 9 counted, the next order after the highest would be 10.
    EXPECT_EQ(ProximaOrdemCampo(10), 6);  // the typeable-line field (order 9) does not count
    // With no field to count from, numbering starts at 1.
    EXPECT_EQ(ProximaOrdemCampo(11), 1);
}

TEST_F(RegrasBancosTest, CamposDaModalidadePeloCatalogoEmMaiusculas)
{
    const QStringList campos = CamposDaModalidade();
    EXPECT_TRUE(campos.contains(QStringLiteral("CODIGO_BARRA_BOLETO")));
    EXPECT_TRUE(campos.contains(QStringLiteral("VALOR_DOCUMENTO")));
    // std::is_sorted compares the strings by character code, so the list must be in that order and
    // not in the order of a language's collation.
    EXPECT_TRUE(std::is_sorted(campos.begin(), campos.end()));
    // A name is valid only when it equals a column name exactly, upper case included. NOME_CAMPO
    // is a column of config_boleto, not of this table, and a name with SQL text around it matches
    // no column.
    const std::pair<const char*, bool> casos[] = {
        {"NOSSO_NUMERO", true}, {"nosso_numero", false}, {"NOME_CAMPO", false}, {"", false},
        {"NOSSO_NUMERO' OR '1'='1", false}};
    for (const auto& [nome, valido] : casos)
        EXPECT_EQ(CampoDaModalidade(QLatin1String(nome)), valido) << nome;
}

TEST_F(RegrasBancosTest, ExcluiTipoComSeusCamposJuntos)
{
    ExcluiTipoComCampos(Data_Base(), 10);
    // Counts the type and its fields in one query, since leaving either behind would be a
    // half-done deletion.
    EXPECT_EQ(Valor(QStringLiteral("SELECT (SELECT count(*) FROM korva_fin.tipo_codbar WHERE id_tipo_codbar = 10) || '|' || "
                                   "(SELECT count(*) FROM korva_fin.config_boleto WHERE id_tipo_codbar = 10)")),
              QStringLiteral("0|0"));
    EXPECT_EQ(QuantidadeCamposTipo(10), 0);
    // The one type left shows that the deletion kept to type 10.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.tipo_codbar")), QStringLiteral("1"));
}

TEST_F(RegrasBancosTest, CopiaDeLeiauteNuncaEPadrao)
{
    // The copy receives the connection, and the test opens and commits the transaction around it,
    // so the new type and its fields belong to the caller's transaction.
    platform::db::Transaction transacao(Data_Base());
    const double novo = CopiaTipoCodBar(Data_Base(), 10, 341);
    EXPECT_EQ(CopiaTipoCodBar(Data_Base(), 999, 237), 0);  // no such type: nothing copied
    transacao.Commit();
    EXPECT_GT(novo, 100);
    // Type 10 is the default of bank 341 and is copied to that same bank. Carrying the flag over
    // would give the bank two defaults, so the copy must have 0.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('|', codigo_banco, descricao, codigo_barra_padrao) "
                                   "FROM korva_fin.tipo_codbar WHERE id_tipo_codbar = %1")
                        .arg(novo)),
              QStringLiteral("341|Boleto Itaú|0"));
    // The expected text comes from the source layout with 341 written in as the bank, so each
    // copied field must agree in order, name, position, size and type.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(concat_ws(':', codigo_banco, ordem, nome_campo, posicao, tamanho, "
                                   "tipo), ' ' ORDER BY tipo, ordem) FROM korva_fin.config_boleto "
                                   "WHERE id_tipo_codbar = %1")
                        .arg(novo)),
              Valor(QStringLiteral("SELECT string_agg(concat_ws(':', 341, ordem, nome_campo, posicao, tamanho, tipo), "
                                   "' ' ORDER BY tipo, ordem) FROM korva_fin.config_boleto WHERE id_tipo_codbar = 10")));
    // The refused copy of type 999 was aimed at bank 237, and it must not leave a type without
    // fields there.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.tipo_codbar WHERE codigo_banco = 237")),
              QStringLiteral("0"));
}

TEST_F(RegrasBancosTest, SaidaDoBancoDeCreditoPorForma)
{
    const struct {
        NomeBancoCredito forma;
        const char* codigo;
        // No value and an empty name differ: the first gives no name at all, the second gives a
        // blank one. Comparing the optionals keeps the two apart.
        std::optional<QString> nome;
        const char* recusa;
        // True in just one case, the unknown code 77 under RecusaDesconhecido. ExigeBanco refuses
        // the same code with a message but leaves this false.
        bool para;
    } casos[] = {
        {NomeBancoCredito::SoComCodigo, "237", QStringLiteral("Banco Bradesco"), "", false},
        {NomeBancoCredito::SoComCodigo, "", std::nullopt, "", false},
        {NomeBancoCredito::LimpaSemCodigo, "", QString(), "", false},
        {NomeBancoCredito::LimpaSemCodigo, "77", QString(), "", false},
        {NomeBancoCredito::ExigeBanco, "77", QString(), "Banco não encontrado. Verifique!", false},
        {NomeBancoCredito::ExigeBanco, "", QString(), "", false},
        {NomeBancoCredito::RecusaDesconhecido, "77", QString(), "Banco do Fornecedor não Localizado! Por favor, verifique!", true},
        {NomeBancoCredito::RecusaDesconhecido, "  ", std::nullopt, "", false},
        {NomeBancoCredito::Sempre, "", QString(), "", false},
        {NomeBancoCredito::Sempre, "341", QStringLiteral("Itaú"), "", false},
        {NomeBancoCredito::LimpaSemCodigo, "2x7", QString(), "", false},
    };
    // The form decides what a missing bank means. For code 77, LimpaSemCodigo blanks the name
    // silently, while ExigeBanco and RecusaDesconhecido also return a message. Text that is no
    // number, such as 2x7, is handled like an unknown bank.
    for (const auto& c : casos) {
        const SaidaBancoCredito s = SaidaBancoDeCredito(c.forma, QLatin1String(c.codigo));
        EXPECT_EQ(s.nome, c.nome) << int(c.forma) << " " << c.codigo;
        EXPECT_EQ(s.recusa, QString::fromUtf8(c.recusa)) << int(c.forma) << " " << c.codigo;
        EXPECT_EQ(s.para, c.para) << int(c.forma) << " " << c.codigo;
    }
}

TEST_F(RegrasBancosTest, PropostaDoBancoDoFavorecido)
{
    GravaTitulo(10, QStringLiteral("DATE '2024-06-10'"));
    GravaTitulo(11, QStringLiteral("DATE '2024-06-10'"), QStringLiteral("NULL"), QStringLiteral("codigo_fornecedor = 104"));
    // Sets up one source for each step of the search. Entity account 1 has the lowest id but is
    // inactive, so account 2 with bank 756 is the first that may answer, ahead of account 3.
    Executa(QStringLiteral(R"SQL(
UPDATE korva_mat.fornecedor SET codigo_banco = 237 WHERE codigo_fornecedor = 100;
UPDATE korva_mat.fornecedor SET codigo_banco = NULL WHERE codigo_fornecedor = 104;
INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido,
                                              codigo_banco, ativa) VALUES
    (2, 14, 14, 756, 1), (1, 14, 14, 1, 0), (3, 14, 14, 33, 1);
INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
                                               codigo_banco_fornecedor) VALUES (7, 10, 10, '341');
)SQL"));
    // Supplier 100 has bank 237, so 341 here proves that the bank stored on row 7 wins over the
    // supplier's.
    EXPECT_EQ(PropostaBancoFornecedor(7, 10), QStringLiteral("341"));  // stored for the row
    EXPECT_EQ(PropostaBancoFornecedor(8, 10), QStringLiteral("237"));  // the supplier's
    // Title 11 belongs to supplier 104, whose bank was set to NULL above. That is what sends the
    // search on to the entity's accounts.
    EXPECT_EQ(PropostaBancoFornecedor(8, 11), QStringLiteral("756"));  // first active entity account
    EXPECT_EQ(PropostaBancoFornecedor(8, 99), std::nullopt);           // no such title
}

}  // namespace

#include "src/payables/CamposSimplesModalidade.h"
#include "src/payables/EscolhasBancoModalidade.h"
#include "tests/payables/LinhaEmMapa.h"

namespace {

TEST(CamposSimplesModalidade, RegrasDeUmCampoSo)
{
    using korva::titulo_pagar::LinhaColunas;
    // Each rule is held as a plain function pointer. The lambdas in the table capture nothing,
    // which is what allows them to convert to this type.
    const struct {
        void (*regra)(LinhaColunas&);
        const char* coluna;
        const char* antes;
        const char* destino;
        const char* depois;
    } casos[] = {
        {korva::titulo_pagar::TipoPessoaDoFavorecido, "RAZAO_SOCIAL_FAVORECIDO", "Fazenda", "TIPO_PESSOA_FAVORECIDO", "F"},
        {korva::titulo_pagar::TipoPessoaDoFavorecido, "RAZAO_SOCIAL_FAVORECIDO", "", "TIPO_PESSOA_FAVORECIDO", "J"},
        {korva::titulo_pagar::TipoDocTed, "CAMPO_LIVRE", "D", "CAMPO_LIVRE", "D"},
        {korva::titulo_pagar::TipoDocTed, "CAMPO_LIVRE", "C", "CAMPO_LIVRE", "C"},
        {korva::titulo_pagar::TipoDocTed, "CAMPO_LIVRE", "", "CAMPO_LIVRE", "C"},
        {korva::titulo_pagar::TipoDocTed, "CAMPO_LIVRE", "X", "CAMPO_LIVRE", "C"},
        {[](LinhaColunas& l) { korva::titulo_pagar::FinalidadePadraoHsbc(l); }, "FINALIDADE_DOC", "", "FINALIDADE_DOC", "20"},
        {[](LinhaColunas& l) { korva::titulo_pagar::FinalidadePadraoHsbc(l); }, "FINALIDADE_DOC", "05", "FINALIDADE_DOC", "05"},
    };
    // TipoDocTed keeps D and C and turns blank or X into C. The HSBC rule fills 20 only into a
    // blank purpose and leaves 05 alone.
    for (const auto& c : casos) {
        LinhaEmMapa linha;
        // Starting from J means an F at the end can only come from the rule.
        linha.colunas[QStringLiteral("TIPO_PESSOA_FAVORECIDO")] = QStringLiteral("J");
        linha.colunas[QLatin1String(c.coluna)] = QLatin1String(c.antes);
        c.regra(linha);
        EXPECT_EQ(linha.Texto(QLatin1String(c.destino)), QLatin1String(c.depois)) << c.coluna << " " << c.antes;
    }
}

}  // namespace
