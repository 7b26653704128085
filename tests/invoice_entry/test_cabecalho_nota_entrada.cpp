/*
 * Exercises the rules of the invoice header, from its defaults to its deletion, through the
 * dataset q_ and the rules object regras_. A test usually builds an acceptable header with
 * NovoCabecalhoValido, changes fields or the settings in detalhe_ and contexto_, and then calls
 * q_->Post() for the checks or regras_->Grava() for the whole save. The outcome is read from the
 * messages held by ScriptedDialogs, the dataset fields and the tables. The refusals come from one
 * table of cases. A refused header stays open, so several tests correct it and post again.
 */
#include "tests/invoice_entry/NotaEntradaFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/core/DigitosVerificadores.h"

#include <functional>

using namespace teste_nota_entrada;
using platform::db::DataSetState;
using platform::ui::ShownDialog;
using platform::ui::testing::ScriptedDialogs;
using namespace platform::ui;

namespace {

// An NF-e key of supplier 22333444000190 in Mato Grosso, March 2026, model 55,
// series 1, with its check digit.
QString ChaveNFe(int numero)
{
    // The parts add up to 43 digits (2+4+14+2+3+9+1+8) and the check digit makes 44. The number is
    // padded with zeros to nine places, so 500 becomes 000000500; a longer number would shift what
    // follows it.
    const QString corpo = QStringLiteral("51") + QStringLiteral("2603") + QStringLiteral("22333444000190")
                          + QStringLiteral("55") + QStringLiteral("001")
                          + QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0')) + QStringLiteral("1")
                          + QStringLiteral("12345678");
    return corpo + korva::Modulo11(corpo, 9, false);
}

}  // namespace

class CabecalhoTest : public CabecalhoFixture {
protected:
    // Posts and expects the silent abort with nothing written.
    void EsperaRecusa()
    {
        // The refusal must leave the header in insert or edit, not in browse. Tests rely on this
        // to change one field and post the same header again without rebuilding it.
        EXPECT_THROW(q_->Post(), platform::EAbort);
        EXPECT_NE(q_->State(), DataSetState::Browse);
        // This expects an empty table, so the helper only suits tests that stored no invoice
        // beforehand. Those that did, such as the one about the species, count their rows
        // themselves.
        EXPECT_EQ(NotasGravadas(), 0);
    }

    void UsaModeloEletronico(const QString& chave)
    {
        // Switches a valid header to a model that demands an access key. Passing {} gives an empty
        // key, which is how the EletronicoSemChave case provokes its refusal.
        Campo("ID_MODELO_DOCUMENTO_EFD")->SetAsInteger(1);
        Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString(QStringLiteral("55"));
        Campo("CHAVE_ACESSO_NFE")->SetAsString(chave);
    }
};

// --- defaults of a new header ------------------------------------------------------

TEST_F(CabecalhoTest, NovoCabecalhoRecebeOsValoresIniciais)
{
    // The detail is put in customer mode on purpose. The insert has to bring it back to supplier
    // mode, which the last two expectations of this test verify.
    detalhe_.HabilitaFornecedorOuCliente(1);
    AbreLista();
    q_->Insert();

    const qint64 chave = Campo("SEQUENCIAL_NOTA_ENTRADA")->AsLargeInt();
    EXPECT_GT(chave, 0);
    // The sequence stands exactly at the key in the header, so the insert drew the key from it and
    // drew no second value afterwards. The next line asks the same of the SENHA sequence.
    EXPECT_EQ(Valor("SELECT last_value FROM korva_mat.sq_nota_entrada").toLongLong(), chave);
    EXPECT_EQ(Campo("SENHA")->AsLargeInt(), Valor("SELECT last_value FROM korva_mat.sq_senha_nota").toLongLong());
    EXPECT_EQ(Campo("TIPO_FRETE")->AsString(), "C");
    EXPECT_EQ(Campo("CODIGO_EMPRESA")->AsInteger(), 1);
    EXPECT_EQ(Campo("RAZAO_SOCIAL_EMPRESA")->AsString(), "Frigorífico Teste Ltda");
    EXPECT_EQ(Campo("UF_EMPRESA")->AsString(), "MT");
    EXPECT_EQ(Campo("CODIGO_PAIS")->AsInteger(), 1058);
    // For this company's country the series stays empty; the next test shows a country that gives
    // a new header the series A.
    EXPECT_TRUE(Campo("SERIE")->IsNull());
    EXPECT_EQ(Campo("CONFERIDA")->AsString(), "N");
    EXPECT_EQ(Campo("DATA_ENTRADA")->AsDateTime(), QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    for (const char* zero : {"SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_IPI",
                             "VALOR_SERVICO", "TRANSFERENCIA", "IMPORTADA", "RATEIO_MANUAL", "VOUCHER",
                             "VOUCHER_UTILIZADO"}) {
        // Null is tested apart from the value, because a null field may also read as zero and the
        // second expectation alone could not tell the two apart.
        EXPECT_FALSE(Campo(zero)->IsNull()) << zero;
        EXPECT_EQ(Campo(zero)->AsFloat(), 0) << zero;
    }
    EXPECT_EQ(Campo("SITUACAO")->AsString(), "A");
    EXPECT_EQ(Campo("DESCRICAO_SITUACAO")->AsString(), "ABERTA");
    EXPECT_EQ(Campo("ORIGEM")->AsString(), "M");
    EXPECT_EQ(Campo("CODIGO_INDICE")->AsInteger(), 1);
    EXPECT_EQ(Campo("TIPO_DOCUMENTOS_RELACIONADOS")->AsString(), "NE");
    EXPECT_EQ(detalhe_.CampoParceiro(), "CODIGO_FORNECEDOR");
    EXPECT_EQ(detalhe_.LegendaParceiro(), "Fornecedor");
}

TEST_F(CabecalhoTest, SemEmpresaNaCaixaUsaAEmpresaDaSessaoEOPaisDefineASerie)
{
    // With 0 in the context there is no company to take from it, so the insert falls back to the
    // one set in the database session. Both lines must run before Insert, which reads the company
    // once to derive country 598 and, from it, series A.
    contexto_.empresa = 0;
    NaSessao("CALL pkg_korva.set_empresa(2)");
    AbreLista();
    q_->Insert();
    EXPECT_EQ(Campo("CODIGO_EMPRESA")->AsInteger(), 2);
    EXPECT_EQ(Campo("CODIGO_PAIS")->AsInteger(), 598);
    EXPECT_EQ(Campo("SERIE")->AsString(), "A");
}

TEST_F(CabecalhoTest, CadaNovoCabecalhoTemSuaPropriaChave)
{
    AbreLista();
    q_->Insert();
    const qint64 primeira = Campo("SEQUENCIAL_NOTA_ENTRADA")->AsLargeInt();
    // Cancelling discards the header but does not give its key back: a PostgreSQL sequence never
    // returns a value already drawn. Gaps between stored keys are therefore normal.
    q_->Cancel();
    q_->Insert();
    EXPECT_NE(Campo("SEQUENCIAL_NOTA_ENTRADA")->AsLargeInt(), primeira);
}

// --- saving ------------------------------------------------------------------------

TEST_F(CabecalhoTest, CabecalhoValidoEGravadoComAsRegrasDeNulosEZeros)
{
    ScriptedDialogs dialogos;
    NovoCabecalhoValido();
    // The two fields are normalised in opposite directions: a customer code of 0 is stored as
    // null, and a null discount is stored as 0.00.
    Campo("CODIGO_CLIENTE")->SetAsInteger(0);
    Campo("DESCONTOS")->Clear();
    const qint64 chave = Campo("SEQUENCIAL_NOTA_ENTRADA")->AsLargeInt();
    regras_->Grava();

    EXPECT_EQ(q_->State(), DataSetState::Browse);
    EXPECT_FALSE(q_->UpdatesPending());
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    // The customer needs the coalesce because concat_ws skips nulls: without it the column would
    // vanish from the line instead of showing up as empty.
    const QString linha = Valor(QStringLiteral("SELECT concat_ws('|', codigo_empresa, codigo_fornecedor, "
                                               "coalesce(codigo_cliente::text, 'nulo'), nota_entrada, serie, "
                                               "total_produtos, descontos, conferida, situacao, origem, data_entrada) "
                                               "FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = %1")
                                    .arg(chave));
    EXPECT_EQ(linha, "1|100|nulo|500|1|1500.50|0.00|N|A|M|2026-03-10");
    // pedidos lists what the rules asked of the detail, in order. A clean save asks for exactly
    // these two locks, category before company.
    EXPECT_EQ(detalhe_.pedidos, (QStringList{"TravaCategoria", "TravaEmpresa"}));
}

TEST_F(CabecalhoTest, FalhaNaGravacaoDesfazTudoEVoltaAEdicao)
{
    ScriptedDialogs dialogos;
    NovoCabecalhoValido();
    // A header whose key is already stored cannot be inserted.
    GravaNota(Campo("SEQUENCIAL_NOTA_ENTRADA")->AsLargeInt());
    // The checks pass and it is the insert itself that fails, so the save has to roll back and
    // restore the state. The one row counted below is the one stored beforehand, and the header is
    // still open with the typed number 500, ready for another attempt.
    EXPECT_ANY_THROW(regras_->Grava());
    EXPECT_FALSE(Data_Base().InTransaction());
    EXPECT_EQ(NotasGravadas(), 1);
    EXPECT_NE(q_->State(), DataSetState::Browse);
    EXPECT_EQ(Campo("NOTA_ENTRADA")->AsInteger(), 500);
}

// --- the ordered refusals ------------------------------------------------------------

struct CasoRecusa {
    const char* nome;
    // It takes the base class because RecusaTest is declared further down. The lambdas cast it
    // back with static_cast, which is valid only because the parameterised test passes a
    // RecusaTest as *this.
    std::function<void(CabecalhoTest&)> prepara;
    QString mensagem;
    MsgDlgType tipo;
};

// The parameter is an index into CasosRecusa(). The public one-letter members forward to inherited
// ones, since the lambdas of the cases live outside the class and cannot reach protected members
// such as UsaModeloEletronico.
class RecusaTest : public CabecalhoTest, public ::testing::WithParamInterface<int> {
public:
    platform::db::Field* F(const char* nome) { return Campo(nome); }
    DetalheTeste& D() { return detalhe_; }
    ContextoTeste& C() { return contexto_; }
    void Sql(const QString& sql) { Executa(sql); }
    void Modelo(const QString& chave) { UsaModeloEletronico(chave); }
};

namespace {

const QString kAvisoModelo = QStringLiteral("Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!");

std::vector<CasoRecusa> CasosRecusa()
{
    // Each case starts from a header that would be accepted and changes just enough to reach one
    // refusal. The text is compared character by character, trailing blanks and line breaks
    // included, so a change to a message in the rules has to be repeated here.
    return {
        {"ApiContabil", [](CabecalhoTest& t) { static_cast<RecusaTest&>(t).F("IMPORTACAO_MARVESSA_API")->SetAsString("API"); },
         "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o cadastro "
         "de Manutenção Nota Entrada! ",
         mtError},
        {"ChaveCanceladaNaSefaz",
         [](CabecalhoTest& t) {
             // The status is put into the message as it was received: its own blanks are why the
             // expected text has two spaces before CANCELADA and one before the comma. The blanks
             // do not keep the status from being recognised.
             auto& r = static_cast<RecusaTest&>(t);
             r.D().erroSefaz = " CANCELADA ";
             r.F("CHAVE_ACESSO_NFE")->SetAsString("51260322333444000190550010000005001123456780");
         },
         "Não é permitido gravar essa Nota com a Chave de acesso 51260322333444000190550010000005001123456780 pois ela "
         "se encontra com a situação  CANCELADA , na SEFAZ! Por favor,verifique! ",
         mtError},
        {"ChaveNaoLocalizadaNaSefaz",
         [](CabecalhoTest& t) {
             // A key of three characters is enough here, because the status decides the refusal
             // and the message only repeats the key as typed.
             auto& r = static_cast<RecusaTest&>(t);
             r.D().erroSefaz = "NÃO LOCALIZADA";
             r.F("CHAVE_ACESSO_NFE")->SetAsString("123");
         },
         "Não é permitido gravar essa Nota com a Chave de acesso 123 pois ela se encontra com a situação NÃO "
         "LOCALIZADA, na SEFAZ! Por favor,verifique! ",
         mtError},
        {"SerieProdutorRural919",
         [](CabecalhoTest& t) {
             // 919 here and 970 in the next case lie one step outside the range. Together with 920
             // and 969, which a later test saves, they pin both limits as inclusive.
             auto& r = static_cast<RecusaTest&>(t);
             r.D().produtorRural = 1;
             r.F("SERIE")->SetAsString("919");
         },
         "Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração nos "
         "Parametros Comerciais, aba Faturamento!",
         mtError},
        {"SerieProdutorRural970",
         [](CabecalhoTest& t) {
             auto& r = static_cast<RecusaTest&>(t);
             r.D().produtorRural = 1;
             r.F("SERIE")->SetAsString("970");
         },
         "Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração nos "
         "Parametros Comerciais, aba Faturamento!",
         mtError},
        {"SemFornecedor", [](CabecalhoTest& t) { static_cast<RecusaTest&>(t).F("CODIGO_FORNECEDOR")->Clear(); },
         "Informe o Fornecedor para prosseguir com o cadastro da Nota de Entrada", mtError},
        {"SemClienteNaDevolucao",
         [](CabecalhoTest& t) { static_cast<RecusaTest&>(t).D().HabilitaFornecedorOuCliente(1); },
         "Informe o Cliente para prosseguir com o cadastro da Nota de Entrada", mtError},
        {"FornecedorDeEntidadeInativa",
         [](CabecalhoTest& t) { static_cast<RecusaTest&>(t).F("CODIGO_FORNECEDOR")->SetAsInteger(101); },
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", mtError},
        {"SemModeloDeDocumento",
         [](CabecalhoTest& t) { static_cast<RecusaTest&>(t).F("CODIGO_MODELO_DOCUMENTO")->Clear(); },
         "É necessário informar o Modelo do Documento na Aba Dados! ", mtError},
        {"FornecedorInativo",
         [](CabecalhoTest& t) { static_cast<RecusaTest&>(t).F("CODIGO_FORNECEDOR")->SetAsInteger(102); },
         "Fornecedor inexistente ou inativo!", mtError},
        {"CategoriaInativaNaInclusao",
         [](CabecalhoTest& t) { static_cast<RecusaTest&>(t).F("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(3); },
         "Categoria informada não está ativa!", mtError},
        {"EletronicoSemChave", [](CabecalhoTest& t) { static_cast<RecusaTest&>(t).Modelo({}); }, kAvisoModelo,
         mtWarning},
        {"EletronicoComSerieNaoNumerica",
         [](CabecalhoTest& t) {
             // The key is the right one for number 500, so the check for a missing key is
             // satisfied and the series is what gets refused. A1 shows that containing a digit is
             // not enough.
             auto& r = static_cast<RecusaTest&>(t);
             r.Modelo(ChaveNFe(500));
             r.F("SERIE")->SetAsString("A1");
         },
         "Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!", mtWarning},
        {"EstadoNaoCadastrado",
         [](CabecalhoTest& t) {
             // PR is missing from the state register altogether, while GO in the next case is
             // registered but lacks its Sefaz code. The two situations have separate messages.
             auto& r = static_cast<RecusaTest&>(t);
             r.Modelo(ChaveNFe(500));
             r.F("UF_CLIENTE_FORNECEDOR")->SetAsString("PR");
         },
         "Estado (PR) Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por Favor Verifique o "
         "Cadastro!",
         mtWarning},
        {"EstadoSemCodigoSefaz",
         [](CabecalhoTest& t) {
             auto& r = static_cast<RecusaTest&>(t);
             r.Modelo(ChaveNFe(500));
             r.F("UF_CLIENTE_FORNECEDOR")->SetAsString("GO");
         },
         "É Necessário informar o Código do Orgão Sefaz para o Estado GO, Esse Código deve ser informado no Cadastro "
         "de estado!",
         mtWarning},
        {"ChaveDivergenteComDetalheNaTela",
         [](CabecalhoTest& t) {
             // The key carries number 999 and the header 500. What turns the difference into a
             // refusal is the detail being on screen; with it hidden, the same key only raises a
             // warning and the invoice is saved.
             auto& r = static_cast<RecusaTest&>(t);
             r.D().exibindo = true;
             r.Modelo(ChaveNFe(999));
         },
         "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \n   Número inválido\nPor Favor Corrija a "
         "Informação e Tente Novamente!",
         mtWarning},
        {"NotaComplementandoASiMesma",
         [](CabecalhoTest& t) {
             // Number and series both equal the header's own, 500 and 1, which is the pair the
             // message prints twice.
             auto& r = static_cast<RecusaTest&>(t);
             r.F("NOTA_COMPLEMENTO")->SetAsInteger(500);
             r.F("SERIE_COMPLEMENTO")->SetAsString("1");
         },
         "O N° da NF(500/1) não pode ser igual ao N° da NF Complementar(500/1)", mtWarning},
        {"OrdemEmitidaDepoisDaNota",
         [](CabecalhoTest& t) {
             // The order can be tied to the invoice before the invoice is stored, because the key
             // was already drawn at the insert. The case depends on the header's issue date
             // falling before 6 March, and EmissaoDepoisDaRecepcao needs it after 4 March, so
             // moving that date affects both.
             auto& r = static_cast<RecusaTest&>(t);
             r.D().validarEmissaoCompra = true;
             r.Sql(QStringLiteral("INSERT INTO korva_mat.ordem_compra VALUES (77, 1, DATE '2026-03-06');"
                                  "INSERT INTO korva_mat.ordem_compra_entregue VALUES (77, %1)")
                       .arg(r.F("SEQUENCIAL_NOTA_ENTRADA")->AsLargeInt()));
         },
         "ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !", mtError},
        {"RecepcaoDeCategoriaSemEstoque",
         [](CabecalhoTest& t) {
             // The reception is never linked in the header; it is found by what it shares with the
             // invoice, such as number 500 and series 1. Its mere existence contradicts a category
             // that does not update stock.
             auto& r = static_cast<RecusaTest&>(t);
             r.C().fluxoEntrada = "EN";
             r.F("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(8);
             r.Sql("INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_documento, "
                   "numero_nota_entrada, serie, id_entidade, data_recepcao) VALUES (30, 1, 'N', 500, '1', 10, "
                   "DATE '2026-03-10')");
         },
         "A categoria usada é do tipo \"não atualiza estoque entrada\", porém existe recepção para esta nota.\nNão é "
         "possível gravar a nota.",
         mtError},
        {"RecepcaoDaNotaNaoVinculada",
         [](CabecalhoTest& t) {
             // A matching reception exists here too, but ID_RECEPCAO_PRODUTO stays empty, and
             // category 7 needs one that is linked. The next case uses the same category with no
             // reception and without the EN flow, and gets a different message.
             auto& r = static_cast<RecusaTest&>(t);
             r.C().fluxoEntrada = "EN";
             r.F("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(7);
             r.Sql("INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_documento, "
                   "numero_nota_entrada, serie, id_entidade, data_recepcao) VALUES (32, 1, 'N', 500, '1', 10, "
                   "DATE '2026-03-10')");
         },
         "Não existe recepção para esta nota. É necessário recepcionar a mercadoria.", mtError},
        {"CategoriaExigeRecepcao",
         [](CabecalhoTest& t) { static_cast<RecusaTest&>(t).F("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(7); },
         "A categoria usada esta marcada que Solicita Recepção , porém não existe recepção para esta nota.\nInforme "
         "uma Recepção!",
         mtError},
        {"ContaContabilInvalida",
         [](CabecalhoTest& t) {
             // No account 9.9.99 is registered. The cost object tests further down use the same
             // setting but insert their accounts before posting, and so get past this check.
             auto& r = static_cast<RecusaTest&>(t);
             r.D().planoContasUnificado = 1;
             r.F("CODIGO_EMPENHO")->SetAsString("9.9.99");
         },
         "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
         "configurá-la no cadastro de Plano de Contas! ",
         mtError},
        {"DevolucaoComplementarFechadaSemAOrigem",
         [](CabecalhoTest& t) {
             // In customer mode the supplier is cleared and a customer given, otherwise the
             // partner check would speak first. The category name is filled in because the message
             // quotes it, and the header is marked closed with a complement, 77 of series 1, that
             // no stored invoice has.
             auto& r = static_cast<RecusaTest&>(t);
             r.D().HabilitaFornecedorOuCliente(1);
             r.F("CODIGO_FORNECEDOR")->Clear();
             r.F("CODIGO_CLIENTE")->SetAsInteger(200);
             r.F("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(5);
             r.F("NOME_CATEGORIA")->SetAsString("Complemento de devolução");
             r.F("NOTA_COMPLEMENTO")->SetAsInteger(77);
             r.F("SERIE_COMPLEMENTO")->SetAsString("1");
             r.F("SITUACAO")->SetAsString("F");
         },
         "A categoria Informada (Complemento de devolução) é do tipo \"Nota de Complemento\" e necessita da NF de "
         "Origem. \nA NF informada (77-1) não existe.",
         mtWarning},
        {"CategoriaExigeOrdemDeAnimais",
         [](CabecalhoTest& t) {
             // The setting and the category work together: category 9 asks for a cattle purchase
             // order, and none is tied to this invoice.
             auto& r = static_cast<RecusaTest&>(t);
             r.D().validaOrdemCompraAnimais = true;
             r.F("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(9);
         },
         "A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!", mtError},
        {"TotalNegativo", [](CabecalhoTest& t) { static_cast<RecusaTest&>(t).F("VALOR_TOTAL")->SetAsFloat(-0.01); },
         "O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos Produtos ou "
         "dos Serviços ou se o valor do desconto não está deixando o total da nota com valor Negativo!",
         mtWarning},
        {"TimbradoNaoCadastrado",
         [](CabecalhoTest& t) {
             // The same country is used by the test that registers a number and has it accepted;
             // here 999 has no row in controle_timbrado.
             auto& r = static_cast<RecusaTest&>(t);
             r.C().codigoPais = 5860;
             r.F("NUMERO_TIMBRADO")->SetAsString("999");
         },
         "Número Timbrado inválido ou não cadastrado! Por favor, verifique!", mtError},
        {"ParcelaDoContratoVenceAntesDaEntrada",
         [](CabecalhoTest& t) {
             // The instalment falls due on 9 March, one day before the header's entry date of 10
             // March, the smallest difference that is refused.
             auto& r = static_cast<RecusaTest&>(t);
             r.D().contratoDespesa = 1;
             r.F("ID_CONTRATO")->SetAsInteger(4);
             r.F("VENCIMENTO_PARCELA")->SetAsDateTime(QDateTime(QDate(2026, 3, 9), QTime(0, 0)));
         },
         "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do "
         "contrato!",
         mtError},
        {"CategoriaRestritaAoUsuario",
         [](CabecalhoTest& t) { static_cast<RecusaTest&>(t).F("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(4); },
         "Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!", mtError},
        {"EmissaoDepoisDaRecepcao",
         [](CabecalhoTest& t) {
             // The reception is linked through its id, so the demand of category 7 is met and the
             // dates are compared. It is dated 4 March, before the invoice was issued.
             auto& r = static_cast<RecusaTest&>(t);
             r.F("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(7);
             r.F("ID_RECEPCAO_PRODUTO")->SetAsInteger(31);
             r.Sql("INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_documento, "
                   "numero_nota_entrada, serie, id_entidade, data_recepcao) VALUES (31, 1, 'N', 500, '1', 10, "
                   "DATE '2026-03-04')");
         },
         "Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota está maior que a "
         "Data da Recepção Física das mercadorias! Recepção Física no. 31 feita na data: 04/03/2026! Verifique!",
         mtWarning},
        {"FreteSemMunicipioDeOrigem",
         [](CabecalhoTest& t) {
             // No access key is given, so the detail reports the key field as disabled and the
             // header gets as far as the municipalities. Only the destination is filled, which
             // leaves the origin to be reported; the next case is the mirror image.
             auto& r = static_cast<RecusaTest&>(t);
             r.D().chaveHabilitada = false;
             r.F("ID_MODELO_DOCUMENTO_EFD")->SetAsInteger(3);
             r.F("CODIGO_MODELO_DOCUMENTO")->SetAsString("57");
             r.F("DESTINO_FRETE")->SetAsInteger(1);
         },
         "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Origem. Por favor, "
         "verifique!",
         mtError},
        {"FreteSemMunicipioDeDestino",
         [](CabecalhoTest& t) {
             auto& r = static_cast<RecusaTest&>(t);
             r.D().chaveHabilitada = false;
             r.F("ID_MODELO_DOCUMENTO_EFD")->SetAsInteger(3);
             r.F("CODIGO_MODELO_DOCUMENTO")->SetAsString("57");
             r.F("ORIGEM_FRETE")->SetAsInteger(1);
         },
         "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Destino. Por favor, "
         "verifique!",
         mtError},
    };
}

}  // namespace

TEST_P(RecusaTest, RecusaComAMensagemDoPassoENadaEGravado)
{
    // The case has to be a copy: CasosRecusa() returns a temporary vector, and a reference to one
    // of its elements would dangle after this statement.
    const CasoRecusa caso = CasosRecusa().at(std::size_t(GetParam()));
    SCOPED_TRACE(caso.nome);
    ScriptedDialogs dialogos;
    NovoCabecalhoValido();
    // Runs after the valid header is built, since it overwrites some of its values and may need
    // the key already drawn, and before the post that reads them.
    caso.prepara(*this);
    EsperaRecusa();
    // Exactly one dialog means the first refusal ended the checks. As an ASSERT it also stops the
    // test before front() is called on an empty list.
    ASSERT_EQ(dialogos->Shown().size(), 1u);
    const ShownDialog& mostrado = dialogos->Shown().front();
    EXPECT_EQ(mostrado.text, caso.mensagem);
    EXPECT_EQ(mostrado.type, caso.tipo);
    // Only message boxes are held to this caption; other kinds of dialog are compared by text and
    // type alone.
    if (mostrado.kind == DialogKind::MessageBox) {
        EXPECT_EQ(mostrado.caption, ".:: Advertência ::.");
    }
}

// The range excludes its upper end, so it covers every index of the vector, and a case added to
// the list runs without any change here.
INSTANTIATE_TEST_SUITE_P(Passos, RecusaTest, ::testing::Range(0, int(CasosRecusa().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The case name becomes part of the test name, so GoogleTest needs it
                             // to be unique and made of letters and digits, without spaces or
                             // accents.
                             return std::string(CasosRecusa().at(std::size_t(info.param)).nome);
                         });

TEST_F(CabecalhoTest, AsVerificacoesSeguemAOrdemEAPrimeiraRecusaEncerra)
{
    ScriptedDialogs dialogos;
    NovoCabecalhoValido();
    // Three faults are planted at once, in the reverse of the order in which they are checked. The
    // import is reported first; once it is cleared the missing supplier is reported, and the
    // negative total never gets a message.
    Campo("VALOR_TOTAL")->SetAsFloat(-1);
    Campo("CODIGO_FORNECEDOR")->Clear();
    Campo("IMPORTACAO_MARVESSA_API")->SetAsString("API");
    EsperaRecusa();
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts().front().startsWith("Esse Documento foi importado pela API Contábil"));

    // Without this the list would still hold the first message and the comparison below, which
    // expects a single text, would fail.
    dialogos->ClearShown();
    Campo("IMPORTACAO_MARVESSA_API")->Clear();
    EsperaRecusa();
    EXPECT_EQ(dialogos->Texts(), QStringList{"Informe o Fornecedor para prosseguir com o cadastro da Nota de Entrada"});
}

TEST_F(CabecalhoTest, SemModeloOsItensAparecemEOCampoSoRecebeFocoComODetalheNaTela)
{
    ScriptedDialogs dialogos;
    NovoCabecalhoValido();
    Campo("CODIGO_MODELO_DOCUMENTO")->Clear();
    EsperaRecusa();
    EXPECT_EQ(detalhe_.pedidos, QStringList{"ExibePaginaItens"});
    // Empties the record of requests so that the second comparison sees only the second post. The
    // items page is asked for in both, the focus only while the detail is on screen.
    detalhe_.pedidos.clear();
    detalhe_.exibindo = true;
    EsperaRecusa();
    EXPECT_EQ(detalhe_.pedidos, (QStringList{"ExibePaginaItens", "FocaModeloDocumento"}));
}

TEST_F(CabecalhoTest, NotaFechadaNaoExigeModeloNemMunicipios)
{
    ScriptedDialogs dialogos;
    NovoCabecalhoValido();
    // Apart from this flag, this is the set-up of the two FreteSem cases with neither municipality
    // filled. Being closed is what lets the invoice through.
    detalhe_.fechada = true;
    detalhe_.chaveHabilitada = false;
    Campo("ID_MODELO_DOCUMENTO_EFD")->SetAsInteger(3);
    Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString("57");
    regras_->Grava();
    EXPECT_EQ(NotasGravadas(), 1);
}

TEST_F(CabecalhoTest, SeriesDoProdutorRuralDentroDoIntervaloPassam)
{
    ScriptedDialogs dialogos;
    detalhe_.produtorRural = 1;
    int numero = 600;
    // Besides the two limits, an empty series also passes: the range is applied only to a series
    // that was filled in. The number grows on each pass so that the three saved invoices do not
    // repeat one another.
    for (const char* serie : {"920", "969", ""}) {
        NovoCabecalhoValido();
        Campo("NOTA_ENTRADA")->SetAsInteger(numero++);
        Campo("SERIE")->SetAsString(QString::fromLatin1(serie));
        EXPECT_NO_THROW(regras_->Grava()) << serie;
    }
    EXPECT_EQ(NotasGravadas(), 3);
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

TEST_F(CabecalhoTest, LogoAposImportarXmlParceiroVazioNaoERecusadoPeloPassoDoParceiro)
{
    ScriptedDialogs dialogos;
    // The flag silences only the message that asks for a supplier. An empty code is still refused
    // by the later lookup, so the import does not let this header be stored without a partner.
    korva::nota_entrada::NotaImportadaXML = true;
    NovoCabecalhoValido();
    Campo("CODIGO_FORNECEDOR")->Clear();
    EsperaRecusa();
    // The next check is the one that speaks.
    EXPECT_EQ(dialogos->Texts(), QStringList{"Fornecedor inexistente ou inativo!"});
}

TEST_F(CabecalhoTest, ChaveDivergenteSemDetalheNaTelaSoAvisaEGrava)
{
    ScriptedDialogs dialogos;
    NovoCabecalhoValido();
    // The key is well formed but belongs to number 999, while the header says 500. The detail is
    // not on screen, so the user gets one warning and the key is stored as it was typed.
    UsaModeloEletronico(ChaveNFe(999));
    regras_->Grava();
    EXPECT_EQ(dialogos->Shown().size(), 1u);
    EXPECT_EQ(dialogos->Shown().front().type, mtWarning);
    EXPECT_EQ(Valor("SELECT chave_acesso_nfe FROM korva_mat.nota_entrada"), ChaveNFe(999));
}

TEST_F(CabecalhoTest, ChaveQueConfereEGravadaSemAviso)
{
    ScriptedDialogs dialogos;
    NovoCabecalhoValido();
    // The counterpart of the test above: the key and the header agree on number 500, so not even a
    // warning appears.
    UsaModeloEletronico(ChaveNFe(500));
    regras_->Grava();
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_EQ(Valor("SELECT chave_acesso_nfe FROM korva_mat.nota_entrada"), ChaveNFe(500));
}

TEST_F(CabecalhoTest, ModeloNaoEletronicoLimpaAChave)
{
    ScriptedDialogs dialogos;
    NovoCabecalhoValido();
    // The key would be right for this invoice, yet it is dropped, because the model that
    // NovoCabecalhoValido fills in asks for none.
    Campo("CHAVE_ACESSO_NFE")->SetAsString(ChaveNFe(500));
    regras_->Grava();
    EXPECT_EQ(Valor("SELECT coalesce(chave_acesso_nfe, 'nula') FROM korva_mat.nota_entrada"), "nula");
}

TEST_F(CabecalhoTest, ChaveAceitaNaSefazDepoisDeEsvaziadaPassa)
{
    ScriptedDialogs dialogos;
    NovoCabecalhoValido();
    // This status would refuse any real key. The key here consists of blanks, counts as empty, and
    // leaves the status nothing to apply to.
    detalhe_.erroSefaz = "CANCELADA";
    Campo("CHAVE_ACESSO_NFE")->SetAsString("  ");
    regras_->Grava();
    EXPECT_EQ(NotasGravadas(), 1);
}

// --- questions -------------------------------------------------------------------

TEST_F(CabecalhoTest, EspecieEscritaDeOutroJeitoPerguntaENaoRecusa)
{
    // The stored invoice repeats the new header's data, number 500 included, and differs only in
    // the case of its species, nf. That calls for a question instead of a refusal.
    GravaNota(90);
    Executa("UPDATE korva_mat.nota_entrada SET nota_entrada = 500, especie = 'nf' WHERE sequencial_nota_entrada = 90");
    const QString pergunta =
        "Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres em maiúsculo ou "
        "minúsculo no campo \"Espécie\".\nDeseja realmente gravar essa Nota Fiscal?";
    {
        ScriptedDialogs dialogos;
        // The answer is queued before the post, because the question comes up inside it. Answering
        // No aborts, and the only row left is number 90.
        dialogos->Answer(mrNo);
        NovoCabecalhoValido();
        EXPECT_THROW(q_->Post(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{pergunta});
        EXPECT_EQ(dialogos->Shown().front().type, mtConfirmation);
        EXPECT_EQ(NotasGravadas(), 1);
    }
    {
        // A new object starts with an empty list of messages, but the header is still the one left
        // open by the first block, so saving it again is enough to bring the question back.
        ScriptedDialogs dialogos;
        dialogos->Answer(mrYes);
        regras_->Grava();
        EXPECT_EQ(NotasGravadas(), 2);
    }
}

TEST_F(CabecalhoTest, DataDaRecepcaoSubstituiAEntradaQuandoOUsuarioAceita)
{
    // 7 March lies after the issue date and before the entry date of 10 March. The reception
    // therefore does not trigger the refusal about the issue date, only the question about the
    // entry.
    Executa("INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_documento, "
            "numero_nota_entrada, serie, id_entidade, data_recepcao) VALUES (32, 1, 'N', 500, '1', 10, "
            "DATE '2026-03-07')");
    const QString pergunta =
        "Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das mercadorias! Recepção Física "
        "no. 32 feita na data: 07/03/2026! Deseja atualizar a Data Entrada da Nota? (S/N)";
    ScriptedDialogs dialogos;
    NovoCabecalhoValido();
    Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(7);
    Campo("ID_RECEPCAO_PRODUTO")->SetAsInteger(32);
    // Answering No does not keep the typed date; it aborts the post. The second attempt asks the
    // same question again, and Yes replaces 10 March with 7 March before saving.
    dialogos->Answer(mrNo);
    EXPECT_THROW(q_->Post(), platform::EAbort);
    dialogos->Answer(mrYes);
    regras_->Grava();
    EXPECT_EQ(dialogos->Texts(), (QStringList{pergunta, pergunta}));
    EXPECT_EQ(dialogos->Shown().back().type, mtInformation);
    EXPECT_EQ(Valor("SELECT data_entrada FROM korva_mat.nota_entrada"), "2026-03-07");
}

// --- what the checks complete ---------------------------------------------------------

TEST_F(CabecalhoTest, NotaDaNfeCanceladaPassaACancelada)
{
    ScriptedDialogs dialogos;
    Executa("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao) VALUES (70, 1, 'C')");
    // The last two arguments are a column list and its SQL values, so text values need their own
    // quotes inside the string, as in the test about the imported key.
    GravaNota(91, "id_nota_fiscal", "70");
    AbreLista();
    ASSERT_TRUE(q_->Locate("SEQUENCIAL_NOTA_ENTRADA", 91));
    // No field is changed by hand. Opening and saving the header is enough for it to take over the
    // status C of NF-e 70.
    q_->Edit();
    regras_->Grava();
    EXPECT_EQ(Valor("SELECT situacao FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 91"), "C");
}

TEST_F(CabecalhoTest, FornecedorTrazSuaFormaDeCalculoDoDifal)
{
    ScriptedDialogs dialogos;
    // The supplier is changed before the post because the rule reads its register at that moment
    // and copies the value into the header.
    Executa("UPDATE korva_mat.fornecedor SET forma_calculo_difal = 'D' WHERE codigo_fornecedor = 100");
    NovoCabecalhoValido();
    q_->Post();
    EXPECT_EQ(Campo("FORMA_CALCULO_DIFAL")->AsString(), "D");
}

TEST_F(CabecalhoTest, TimbradoCadastradoPreencheControleEValidade)
{
    ScriptedDialogs dialogos;
    contexto_.codigoPais = 5860;
    // Two rows share the number. Row 9, with the higher id and the earlier expiry, is the one
    // taken, and the id and the date must come from the same row: 9 goes with 30 June, not with 31
    // December.
    Executa("INSERT INTO korva_fis.controle_timbrado VALUES (8, '12345678', DATE '2026-12-31', 100),"
            " (9, '12345678', DATE '2026-06-30', 100)");
    NovoCabecalhoValido();
    Campo("NUMERO_TIMBRADO")->SetAsString("12345678");
    q_->Post();
    EXPECT_EQ(Campo("ID_CONTROLE_TIMBRADO")->AsInteger(), 9);
    EXPECT_EQ(Campo("DATA_VALIDADE")->AsDateTime().date(), QDate(2026, 6, 30));
}

TEST_F(CabecalhoTest, ObjetoDeCustoSaiDaContaSemCentroDeCusto)
{
    ScriptedDialogs dialogos;
    detalhe_.planoContasUnificado = 1;
    // The account is found by its code, 3.1.01, in both tables. The 0 in possui_centro_custo says
    // it takes no cost object, so the object typed below is removed without a message.
    Executa("INSERT INTO korva_ger.empenho VALUES ('3.1.01', 'Insumos', 1, 1);"
            "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, possui_centro_custo) "
            "VALUES (40, 1, '3.1.01', 0)");
    NovoCabecalhoValido();
    Campo("CODIGO_EMPENHO")->SetAsString("3.1.01");
    Campo("CODIGO_OBJETO_CUSTO")->SetAsInteger(5);
    regras_->Grava();
    EXPECT_EQ(Valor("SELECT coalesce(codigo_objeto_custo::text, 'nulo') FROM korva_mat.nota_entrada"), "nulo");
}

TEST_F(CabecalhoTest, ObjetoDeCustoPrecisaSerDaContaQuandoElaTemObjetos)
{
    ScriptedDialogs dialogos;
    detalhe_.planoContasUnificado = 1;
    // Both cost objects exist, but only 5 is tied to account 41. Object 6 is therefore refused for
    // the link it lacks, not for being unknown, and the same header is saved once it is changed to
    // 5.
    Executa("INSERT INTO korva_ger.empenho VALUES ('3.1.02', 'Fretes', 1, 1);"
            "INSERT INTO korva_ger.objeto_custo VALUES (5, 'Abate', 1), (6, 'Desossa', 1);"
            "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, possui_centro_custo) "
            "VALUES (41, 1, '3.1.02', 1);"
            "INSERT INTO korva_fis.conta_contabil_objeto_custo VALUES (41, 5)");
    NovoCabecalhoValido();
    Campo("CODIGO_EMPENHO")->SetAsString("3.1.02");
    Campo("CODIGO_OBJETO_CUSTO")->SetAsInteger(6);
    EsperaRecusa();
    EXPECT_EQ(dialogos->Texts(),
              QStringList{"Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "});
    dialogos->ClearShown();
    Campo("CODIGO_OBJETO_CUSTO")->SetAsInteger(5);
    regras_->Grava();
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

// --- numbering of the company's own NF-e ------------------------------------------------

TEST_F(CabecalhoTest, NotaPropriaENumeradaPeloTipo)
{
    // Each expected number is the last one of its kind plus one: 41 in series 1 gives 42 and 7 in
    // series 2 gives 8. The 80 belongs to company 2 and must not count, or the first case would
    // get 81.
    Executa("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie) VALUES "
            "(1, 41, 1, '1'), (2, 7, 1, '2'), (3, 80, 2, '1')");
    GravaNota(92);
    // Origin D and series 920 make this row count for the rural producer, whose next number is 15
    // + 1 = 16. The 42 and 8 saved by the earlier passes must not influence it.
    Executa("UPDATE korva_mat.nota_entrada SET origem = 'D', serie = '920', nota_entrada = 15 "
            "WHERE sequencial_nota_entrada = 92");
    contexto_.utilizaNfe = 1;
    contexto_.tipoAmbiente = 1;

    const struct {
        const char* nome;
        int categoria;
        int produtorRural;
        qint64 numero;
    } casos[] = {{"NE", 6, 0, 42}, {"DS", 2, 0, 8}, {"NEP", 6, 1, 16}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ScriptedDialogs dialogos;
        detalhe_.produtorRural = caso.produtorRural;
        NovoCabecalhoValido();
        Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(caso.categoria);
        Campo("IMPRIME_NOTA")->SetAsInteger(1);
        Campo("ORIGEM")->SetAsString("D");
        // The valid header arrives with number 500, so it is cleared for the save to assign one.
        // The series typed below does not choose the counter: 3 has no stored numbers, and 921
        // still continues from the row in 920.
        Campo("NOTA_ENTRADA")->Clear();
        Campo("SERIE")->SetAsString(caso.produtorRural ? "921" : "3");
        // Category 2 is a return, so the partner is a customer. The supplier has to be emptied
        // along with the change of mode.
        if (caso.categoria == 2) {
            detalhe_.HabilitaFornecedorOuCliente(1);
            Campo("CODIGO_FORNECEDOR")->Clear();
            Campo("CODIGO_CLIENTE")->SetAsInteger(200);
        }
        // The key is noted while the header is current and later picks out its row, since the
        // passes before it left their own invoices in the table.
        const qint64 chave = Campo("SEQUENCIAL_NOTA_ENTRADA")->AsLargeInt();
        regras_->Grava();
        EXPECT_EQ(Valor(QStringLiteral("SELECT nota_entrada FROM korva_mat.nota_entrada "
                                       "WHERE sequencial_nota_entrada = %1")
                            .arg(chave))
                      .toLongLong(),
                  caso.numero);
        detalhe_.HabilitaFornecedorOuCliente(0);
    }
}

TEST_F(CabecalhoTest, DevolucaoEmitidaPelaEmpresaTemOrigemPropria)
{
    ScriptedDialogs dialogos;
    // Nothing here sets the origin. A new header starts with M, and it is the post that turns it
    // into D for a return category.
    NovoCabecalhoValido();
    detalhe_.HabilitaFornecedorOuCliente(1);
    Campo("CODIGO_FORNECEDOR")->Clear();
    Campo("CODIGO_CLIENTE")->SetAsInteger(200);
    Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(2);
    q_->Post();
    EXPECT_EQ(Campo("ORIGEM")->AsString(), "D");
}

TEST_F(CabecalhoTest, TravaDeNumeracaoForaDeUmaGravacaoEDesfeitaNaRecusa)
{
    ScriptedDialogs dialogos;
    contexto_.utilizaNfe = 1;
    contexto_.tipoAmbiente = 1;
    NovoCabecalhoValido();
    Campo("ORIGEM")->SetAsString("D");
    Campo("VALOR_TOTAL")->SetAsFloat(-5);  // refused after the lock
    EsperaRecusa();
    // PostgreSQL holds a table lock until its transaction ends. A refusal that comes after the
    // lock therefore has to end the transaction, or others would go on waiting to number their
    // invoices.
    EXPECT_FALSE(Data_Base().InTransaction());
    // pg_locks covers the whole server, and a relation id has meaning only within one database,
    // hence the filter on the current one.
    EXPECT_EQ(korva::test::QueryValue("SELECT count(*) FROM pg_locks WHERE relation = "
                                      "'korva_mat.nota_entrada'::regclass AND mode = 'ExclusiveLock'"
                                      " AND database = (SELECT oid FROM pg_database WHERE datname = current_database())"),
              "0");
}

TEST_F(CabecalhoTest, TravaDeNumeracaoForaDeUmaGravacaoDuraAteAGravacao)
{
    ScriptedDialogs dialogos;
    contexto_.utilizaNfe = 1;
    contexto_.tipoAmbiente = 1;
    NovoCabecalhoValido();
    Campo("ORIGEM")->SetAsString("D");
    const auto travas = [] {
        return korva::test::QueryValue("SELECT count(*) FROM pg_locks WHERE relation = "
                                       "'korva_mat.nota_entrada'::regclass AND mode = 'ExclusiveLock'"
                                      " AND database = (SELECT oid FROM pg_database WHERE datname = current_database())");
    };
    // A post outside a save leaves the transaction open on purpose: the lock has to last until the
    // number reaches the table.
    q_->Post();
    EXPECT_TRUE(Data_Base().InTransaction());
    EXPECT_EQ(travas(), "1");

    // Edited again, the header is posted once more inside the save.
    std::string travasNaGravacao;
    // The capture copies the current handler into regra before the assignment replaces it, so the
    // wrapper runs the rule first and then counts the locks in the middle of the save. It refers
    // to local variables and may only be called while this test body is running.
    q_->AfterPost = [&, regra = q_->AfterPost](platform::db::DataSet& d) {
        regra(d);
        travasNaGravacao = travas();
    };
    q_->Edit();
    regras_->Grava();
    // One lock during the save shows that the second post kept the protection in place. It is gone
    // only after the save has ended the transaction.
    EXPECT_EQ(travasNaGravacao, "1");
    EXPECT_FALSE(Data_Base().InTransaction());
    EXPECT_EQ(travas(), "0");
    EXPECT_EQ(NotasGravadas(), 1);
}

// --- after a post and before a delete ------------------------------------------------------

TEST_F(CabecalhoTest, NotaFechadaMarcaOBoletimDeOcorrencia)
{
    ScriptedDialogs dialogos;
    Executa("INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, "
            "situacao) VALUES (5, 300, 'I', 'A'), (6, 301, 'P', 'A')");
    GravaNota(93, "id_boletim_ocorrencia_dev", "5");
    GravaNota(94, "id_boletim_ocorrencia_dev", "6");
    Executa("UPDATE korva_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 93");
    AbreLista();
    for (int chave : {93, 94}) {
        ASSERT_TRUE(q_->Locate("SEQUENCIAL_NOTA_ENTRADA", chave));
        q_->Edit();
        regras_->Grava();
    }
    // Ordered by id, the result reads record 5 and then record 6: the first went to I, the second
    // kept its A although its invoice was saved as well.
    EXPECT_EQ(Valor("SELECT string_agg(situacao, ',' ORDER BY id_boletim_ocorrencia_dev) "
                    "FROM korva_ven.boletim_ocorrencia_dev"),
              "I,A");
}

TEST_F(CabecalhoTest, NotaComOrdemDeCompraNaoPodeSerExcluida)
{
    ScriptedDialogs dialogos;
    GravaNota(95);
    GravaNota(96);
    Executa("INSERT INTO korva_mat.ordem_compra VALUES (78, 1, DATE '2026-02-01');"
            "INSERT INTO korva_mat.ordem_compra_entregue VALUES (78, 95)");
    AbreLista();
    // Locate chooses the row that Exclui acts on. Only invoice 95 is tied to an order, so its
    // deletion is refused, both rows remain and no transaction stays open; 96 is then deleted
    // normally.
    ASSERT_TRUE(q_->Locate("SEQUENCIAL_NOTA_ENTRADA", 95));
    EXPECT_THROW(regras_->Exclui(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{"NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A "
                                             "ORDEM DE COMPRA ANTES DE EXCLUIR A NOTA"});
    EXPECT_EQ(NotasGravadas(), 2);
    EXPECT_FALSE(Data_Base().InTransaction());

    ASSERT_TRUE(q_->Locate("SEQUENCIAL_NOTA_ENTRADA", 96));
    regras_->Exclui();
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_nota_entrada::text, ',') FROM korva_mat.nota_entrada"), "95");
}

TEST_F(CabecalhoTest, ChaveDeNotaImportadaNaoMudaNaAlteracao)
{
    ScriptedDialogs dialogos;
    // The two invoices differ in being imported or not. The edit changes nothing by hand, and the
    // stored key of 97 must survive while that of 98 becomes null.
    GravaNota(97, "importada, chave_acesso_nfe", "1, 'CHAVE-IMPORTADA'");
    GravaNota(98, "chave_acesso_nfe", "'CHAVE-DIGITADA'");
    AbreLista();
    for (int chave : {97, 98}) {
        ASSERT_TRUE(q_->Locate("SEQUENCIAL_NOTA_ENTRADA", chave));
        q_->Edit();
        regras_->Grava();
    }
    // Model "01" asks for no key, so the post cleared it in both headers.
    EXPECT_EQ(Valor("SELECT string_agg(coalesce(chave_acesso_nfe, 'nula'), ',' ORDER BY sequencial_nota_entrada) "
                    "FROM korva_mat.nota_entrada"),
              "CHAVE-IMPORTADA,nula");
}
