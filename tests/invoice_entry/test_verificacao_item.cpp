// The checks an item of an incoming invoice passes before it is saved, and
// its completion.
#include "tests/invoice_entry/FormularioItemTeste.h"
#include "tests/invoice_entry/ItensNotaFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/invoice_entry/ItensNotaEntrada.h"
#include "src/invoice_entry/VerificacaoItemEntrada.h"

#include <functional>
#include <utility>

using namespace teste_nota_entrada;
using namespace korva::nota_entrada;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Builds one item that passes the checks as stored, then lets each test break or complete one
// aspect of it. Item() reads the row afresh and puts it in edit, Muda changes its fields, and
// VerificaItemEntrada gets the item with a context and a form double. The bulletin starts on
// invoice 99, so invoice 30 has none until a test moves it there.
class VerificacaoItemTest : public ItensNotaFixture {
protected:
    void SetUp() override
    {
        ItensNotaFixture::SetUp();
        GravaNota(30);
        // Quantity 4, unit cost 25 and PIS base 100 are the values the later expectations start
        // from. Tests that expect acceptance rely on this row being valid, so a change here can
        // turn them into refusals.
        GravaItem(30, 1, "100", "quantidade_und = 4, unidade_entrada = 'SC', quantidade_conversao = 4, "
                               "situacao_tributaria_pis = '50', base_calculo_pis = 100, valor_unitario = 25");
        // A bulletin of the invoice returning material 9; its reason (1 an
        // ordinary return, 2 a loss of weight) is set by the cases.
        Executa("TRUNCATE korva_ven.boletim_ocorrencia_dev, korva_ven.boletim_ocorrencia_dev_item, "
                "korva_ven.motivo_devolucao_venda;"
                "INSERT INTO korva_ven.produto (sequencial_produto, codigo_material) VALUES (909, 9);"
                "INSERT INTO korva_ven.motivo_devolucao_venda VALUES (1, 'Avaria', 0), (2, 'Quebra de peso', 1);"
                "INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_empresa, operacao, "
                "sequencial_nota_entrada) VALUES (1, 1, 'I', 99);"
                "INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, "
                "id_boletim_ocorrencia_dev, sequencial_produto) VALUES (1, 1, 909)");
        // Country 55 is what switches on the CFOP and deferral checks;
        // ForaDoPais55NaoVerificaCFOPNemDiferimento shows both skipped under another code.
        contexto_.codigoPais = 55;
        contexto_.codigoEmpresa = 1;
        contexto_.estoque = 1;
    }

    // The item as the detail's dataset holds it, put in edit.
    platform::db::Query& Item()
    {
        // Replacing item_ destroys the previous query, so a reference returned by an earlier
        // Item() must not be used after this call.
        item_ = std::make_unique<platform::db::Query>(&Data_Base());
        // The three columns added to i.* are not plain item data: SELECIONADO lets a test mark the
        // row, utiliza_lote_validade comes from the material, and nome_almoxarifado starts as a
        // typed NULL for the check to fill.
        item_->SQL().SetText(QStringLiteral(R"SQL(SELECT i.*, 0 SELECIONADO, m.utiliza_lote_validade,
       CAST(NULL AS varchar) nome_almoxarifado
  FROM korva_mat.item_entrada i
  JOIN korva_mat.material m ON m.codigo_material = i.codigo_material
 WHERE i.sequencial_nota_entrada = 30)SQL"));
        // Edits stay in the cached dataset, and no test applies them. The next Item() therefore
        // reads the stored row again, without the changes of the case before.
        item_->SetCachedUpdates(true);
        item_->Open();
        item_->Edit();
        return *item_;
    }

    // Writes to the current item_, so Item() must have been called first; before that the pointer
    // is null.
    void Muda(const char* campo, const QVariant& valor) { item_->FieldByName(campo)->SetValue(valor); }

    // Shared by the whole test. A test that varies it by case works on a copy, so one case does
    // not leak into the next.
    ContextoItemEntrada contexto_;
    // Stands in for the item form: its fields give the answers the check asks for, and chamadas
    // records the calls made to it in order.
    FormularioItemTeste formulario_;
    std::unique_ptr<platform::db::Query> item_;
};

// One refusal: prepara breaks a single rule on an otherwise valid item, and mensagem is the exact
// text expected, with its carriage returns and trailing spaces.
struct Recusa {
    const char* caso;
    // Gets all three inputs by reference because the broken rule may lie in the item, the context
    // or the form.
    std::function<void(platform::db::Query&, ContextoItemEntrada&, FormularioItemTeste&)> prepara;
    const char* mensagem;
    bool multi;  // recorded by the Multi CT-e import as an inconsistency
};

// Both table tests run over these rows and expect a single message from each, so a row must
// satisfy whatever is checked before its own rule. That is why some rows fill several fields only
// to leave one missing.
const Recusa kRecusas[] = {
    {"quantidade de estoque zero",
     [](platform::db::Query& i, ContextoItemEntrada&, FormularioItemTeste&) { i.FieldByName("QUANTIDADE_UND")->SetAsInteger(0); },
     "Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o fator de "
     "conversão(Cadastro do Material) da unidade de medida informada!",
     true},
    {"diferimento acima de 100 %",
     [](platform::db::Query& i, ContextoItemEntrada&, FormularioItemTeste&) { i.FieldByName("ICMS_DIFERIDO")->SetValue(100.01); },
     "Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!", true},
    {"dados de importação",
     [](platform::db::Query&, ContextoItemEntrada& c, FormularioItemTeste&) { c.importacao = 1; },
     "Para nota de importação é necessário informar o Tipo DI!", false},
    {"CST com ST sem base",
     [](platform::db::Query& i, ContextoItemEntrada&, FormularioItemTeste&) { i.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("010"); },
     "Informe Base Calculo ICMS ST ", false},
    {"ST sem aproveitamento com valor e sem formato",
     [](platform::db::Query& i, ContextoItemEntrada&, FormularioItemTeste&) { i.FieldByName("VALOR_ICMS_ST")->SetAsInteger(5); },
     "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório Informar o "
     "Formato!",
     false},
    {"almoxarifado de outra empresa",
     [](platform::db::Query& i, ContextoItemEntrada&, FormularioItemTeste&) { i.FieldByName("CODIGO_ALMOXARIFADO")->SetAsInteger(2); },
     "ATENÇÃO: O almoxarifado 2 não pertence a empresa 1, ou não pertence ao material 9! Por favor, verifique! ",
     false},
    {"almoxarifado desativado para o material",
     [](platform::db::Query& i, ContextoItemEntrada&, FormularioItemTeste&) { i.FieldByName("CODIGO_MATERIAL")->SetAsInteger(10); },
     "Operação não permitida! Almoxarifado 1 desativado para o Material 10! Verifique o cadastro de Materiais!",
     false},
    {"CST de redução sem redução",
     [](platform::db::Query& i, ContextoItemEntrada&, FormularioItemTeste&) { i.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("020"); },
     "Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de Redução.",
     true},
    {"caixas ou peças zeradas",
     [](platform::db::Query&, ContextoItemEntrada& c, FormularioItemTeste&) { c.utilizaQuantidadeCaixa = 1; },
     "A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!", false},
    {"material fora dos boletins da nota",
     [](platform::db::Query&, ContextoItemEntrada& c, FormularioItemTeste&) {
         c.solicitaBoletimOcorrencia = 1;
         // Context and form are new for each row, but the database is shared by the rows of a
         // test. A row that depends on the bulletin therefore sets its invoice itself.
         korva::test::ExecSql("UPDATE korva_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = 99");
     },
     "O Material deverá pertencer ao Boletim de Ocorrência selecionado! ", true},
    {"caixas zeradas num boletim sem quebra de peso",
     [](platform::db::Query&, ContextoItemEntrada& c, FormularioItemTeste&) {
         // Both switches are needed: with utilizaQuantidadeCaixa alone, the empty boxes get the
         // shorter message of the earlier row.
         c.solicitaBoletimOcorrencia = 1;
         c.utilizaQuantidadeCaixa = 1;
         // Reason 1 is not a loss of weight, so zero boxes are refused.
         // QuebraDePesoDoBoletimDispensaAsCaixas runs the same setup with reason 2 and passes.
         korva::test::ExecSql("UPDATE korva_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = 30, "
                              "codigo_motivo_devolucao_venda = 1");
     },
     "Não é permitido informar \"Quantidade Caixas / Peças\" igual a zero se o Motivo da Devolução informado neste "
     "Item do B.O. não estiver configurado como Quebra de Peso! ",
     false},
    {"custo unitário negativo",
     [](platform::db::Query& i, ContextoItemEntrada&, FormularioItemTeste&) { i.FieldByName("VALOR_UNITARIO")->SetValue(-0.01); },
     "O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de desconto do item não está "
     "maior que o Total de Produtos/Serviços!",
     true},
    {"diferimento abaixo de zero",
     [](platform::db::Query& i, ContextoItemEntrada&, FormularioItemTeste&) { i.FieldByName("ICMS_DIFERIDO")->SetValue(-0.01); },
     "Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!", true},
    {"UF do desembaraço EX",
     [](platform::db::Query& i, ContextoItemEntrada&, FormularioItemTeste&) { i.FieldByName("UF_DESEMBARACO")->SetAsString("EX"); },
     "UF do desembaraço deve ser diferente de EX!", true},
    {"CIAP por transferência sem valor original",
     [](platform::db::Query& i, ContextoItemEntrada&, FormularioItemTeste& f) {
         // The original value is demanded for a transfer, operation T. Under A or R it is copied
         // from the base instead, so this row would not be refused.
         f.controlePatrimonial = 1;
         f.operacaoControlePatrimonial = "T";
         i.FieldByName("GERAR_CIAP_BEM")->SetAsInteger(1);
         i.FieldByName("VALOR_BASE_CIAP_BEM")->SetAsInteger(100);
         i.FieldByName("VALOR_ORIGINAL_CIAP_BEM")->SetAsInteger(0);
     },
     "Por Favor Informe o Valor Original do CIAP!", true},
    {"CIAP por transferência em menos de 48 parcelas com original igual à base",
     [](platform::db::Query& i, ContextoItemEntrada&, FormularioItemTeste& f) {
         f.controlePatrimonial = 1;
         f.operacaoControlePatrimonial = "T";
         i.FieldByName("GERAR_CIAP_BEM")->SetAsInteger(1);
         // 47 is the last count below the limit of 48. With a base of 100, an original of 100 is
         // refused because it must be greater; 101 is accepted in a later test.
         i.FieldByName("NUMERO_PARCELA_CIAP_BEM")->SetAsInteger(47);
         i.FieldByName("VALOR_BASE_CIAP_BEM")->SetAsInteger(100);
         i.FieldByName("VALOR_ORIGINAL_CIAP_BEM")->SetAsInteger(100);
     },
     "O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a Quantidade de Parcelas é menor que "
     "48. Por Favor Verifique!",
     true},
    {"observação dos livros sem o ICMS do fornecedor",
     [](platform::db::Query& i, ContextoItemEntrada&, FormularioItemTeste&) {
         // Four of the five filled: the missing value alone refuses.
         i.FieldByName("IMPRIME_OBS_LIVROS")->SetAsInteger(1);
         i.FieldByName("IMPRIME_OBS_CST_ICMS_NOTA")->SetAsString("000");
         i.FieldByName("IMPRIME_OBS_ALIQUOTA_ICMS")->SetAsInteger(12);
         i.FieldByName("IMPRIME_OBS_ALIQUOTA_REDUCAO")->SetAsInteger(0);
         i.FieldByName("IMPRIME_OBS_BASE_CALCULO_ICMS")->SetAsInteger(100);
     },
     "Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os campos referente ao ICMS da nota "
     "do fornecedor!",
     false},
    {"intermediador exigido e não informado",
     [](platform::db::Query&, ContextoItemEntrada&, FormularioItemTeste& f) { f.intermediadorExigido = true; },
     "Campo Intermediador não informado.(Aba Importação / Intermediador) \rPor favor, verifique!", false},
    {"retorno por nota de remessa sem a nota",
     [](platform::db::Query&, ContextoItemEntrada& c, FormularioItemTeste&) {
         // The stored item has no shipment note, so turning on the switch is enough to be refused.
         c.realizaApontamentoRetornoNotaRemessa = 1;
     },
     "Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de Retorno por Nota "
     "de Remessa, portanto, torna-se obrigatório o preenchimento da Nota Remessa!",
     false},
    {"CST de ICMS que não existe",
     [](platform::db::Query& i, ContextoItemEntrada&, FormularioItemTeste&) {
         i.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("999");
     },
     "Código Situação Tributária ICMS inválido!", true},
    {"DIFAL de base dupla sem alíquota interna",
     [](platform::db::Query& i, ContextoItemEntrada& c, FormularioItemTeste&) {
         // The refusal needs the three together: form D, a differential above zero (6 here) and an
         // internal rate of zero.
         c.formaCalculoDifal = "D";
         i.FieldByName("DIFERENCIAL_ALIQUOTA")->SetAsInteger(6);
         i.FieldByName("ALIQUOTA_ICMS_INTERNO")->SetAsInteger(0);
     },
     "Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao Diferencial de "
     "Alíquota.",
     true},
    {"CST com ST sem alíquota",
     [](platform::db::Query& i, ContextoItemEntrada&, FormularioItemTeste&) {
         // An earlier row uses the same CST with nothing filled and is stopped at the base. Here
         // base and value are present, so the check gets as far as the missing rate.
         i.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("010");
         i.FieldByName("BASE_CALCULO_ICMS_ST")->SetAsInteger(100);
         i.FieldByName("VALOR_ICMS_ST")->SetAsInteger(18);
     },
     "Informe Aliquota ICMS ST ", false},
    {"CST com ST sem valor",
     [](platform::db::Query& i, ContextoItemEntrada&, FormularioItemTeste&) {
         // Completes the series: base and rate are given, and the value alone is missing.
         i.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("010");
         i.FieldByName("BASE_CALCULO_ICMS_ST")->SetAsInteger(100);
         i.FieldByName("ALIQUOTA_ICMS_ST")->SetAsInteger(18);
     },
     "Informe Valor ICMS ST ", false},
    {"ST retido apurado na entrada sem base",
     [](platform::db::Query& i, ContextoItemEntrada&, FormularioItemTeste&) {
         // Format 2 asks for base, rate and value together. Only the base is left out here, and
         // the next row leaves out only the rate; both get the same message.
         i.FieldByName("FORMATO_ICMS_ST_RETIDO")->SetAsInteger(2);
         i.FieldByName("ALIQUOTA_ICMS_ST_RETIDO")->SetAsInteger(18);
         i.FieldByName("VALOR_ICMS_ST_RETIDO")->SetAsInteger(18);
     },
     "Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no Estabecimento, "
     "é Obrigatório Informar Base de Calculo, Aliquota e Valor!",
     false},
    {"ST retido apurado na entrada sem alíquota",
     [](platform::db::Query& i, ContextoItemEntrada&, FormularioItemTeste&) {
         i.FieldByName("FORMATO_ICMS_ST_RETIDO")->SetAsInteger(2);
         i.FieldByName("BASE_CALCULO_ICMS_ST_RETIDO")->SetAsInteger(100);
         i.FieldByName("VALOR_ICMS_ST_RETIDO")->SetAsInteger(18);
     },
     "Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no Estabecimento, "
     "é Obrigatório Informar Base de Calculo, Aliquota e Valor!",
     false},
    {"ST retido apurado na entrada sem valor retido",
     [](platform::db::Query& i, ContextoItemEntrada&, FormularioItemTeste&) {
         // The value typed in the ST value is dropped for this format.
         i.FieldByName("FORMATO_ICMS_ST_RETIDO")->SetAsInteger(2);
         // With base and rate filled, the missing retained value gets a different message from the
         // two rows above: the one that asks for the ST value.
         i.FieldByName("BASE_CALCULO_ICMS_ST_RETIDO")->SetAsInteger(100);
         i.FieldByName("ALIQUOTA_ICMS_ST_RETIDO")->SetAsInteger(18);
         i.FieldByName("VALOR_ICMS_ST")->SetAsInteger(18);
     },
     "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é Obrigatório Informar o valor de ICMS "
     "ST!",
     false},
    {"formato de ST retido sem valor retido",
     [](platform::db::Query& i, ContextoItemEntrada&, FormularioItemTeste&) {
         // Format 1 gets this message with neither base nor rate filled. The 5 typed as ordinary
         // ST value does not count as the retained value.
         i.FieldByName("FORMATO_ICMS_ST_RETIDO")->SetAsInteger(1);
         i.FieldByName("VALOR_ICMS_ST")->SetAsInteger(5);
     },
     "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é Obrigatório Informar o valor de ICMS "
     "ST!",
     false},
};

}  // namespace

TEST_F(VerificacaoItemTest, CadaVerificacaoRecusaComSuaMensagem)
{
    for (const Recusa& r : kRecusas) {
        SCOPED_TRACE(r.caso);
        // A copy of the context and a new form for each row, because prepara changes them.
        ContextoItemEntrada contexto = contexto_;
        FormularioItemTeste formulario;
        auto& item = Item();
        r.prepara(item, contexto, formulario);
        // Created inside the loop, after the preparation, so Texts() holds only what this row's
        // check showed.
        ScriptedDialogs dialogos;
        // EAbort carries no message for the user; the text has already been shown in the dialog
        // checked next.
        EXPECT_THROW(VerificaItemEntrada(item, contexto, formulario), platform::EAbort);
        // Comparing the whole list also proves that the check stops at the first failure: a second
        // message would break the equality.
        EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(r.mensagem)});
        // A refused item stays in edit, so the clerk's entries are kept and can be corrected.
        EXPECT_EQ(item.State(), platform::db::DataSetState::Edit);
    }
}

// Under the import, rows with multi set raise an ordinary exception without a dialog, while the
// others are refused as on screen. The flag in each row decides which of the two is expected.
TEST_F(VerificacaoItemTest, NaImportacaoMultiCTeAsVerificacoesMarcadasLevantamInconsistencia)
{
    for (const Recusa& r : kRecusas) {
        SCOPED_TRACE(r.caso);
        ContextoItemEntrada contexto = contexto_;
        contexto.importacaoMultiCTe = true;
        FormularioItemTeste formulario;
        auto& item = Item();
        r.prepara(item, contexto, formulario);
        ScriptedDialogs dialogos;
        if (r.multi) {
            // Written out instead of EXPECT_THROW to read the message and to tell the two
            // exceptions apart. EAbort is caught first, since the handler for the general
            // Exception would take it as well.
            try {
                VerificaItemEntrada(item, contexto, formulario);
                ADD_FAILURE() << "aceito";
            } catch (const platform::EAbort&) {
                ADD_FAILURE() << "abortado em silêncio";
            } catch (const platform::Exception& e) {
                // The same general text is raised whichever rule failed, so it does not tell the
                // rows apart; SCOPED_TRACE does.
                EXPECT_EQ(e.Message(), "Multi CTe importado com inconsistências.");
            }
            EXPECT_TRUE(dialogos->Texts().isEmpty());
        } else {
            // A rule without the flag still stops with its own dialog, even during the import.
            EXPECT_THROW(VerificaItemEntrada(item, contexto, formulario), platform::EAbort);
            EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(r.mensagem)});
        }
        // The CFOP check is skipped under the import.
        EXPECT_FALSE(formulario.chamadas.contains("ValidaCFOPEntrada"));
    }
}

TEST_F(VerificacaoItemTest, ItemValidoECompletado)
{
    auto& item = Item();
    // The rate is entered in the percentage field and expected below in ALIQUOTA_PIS, which the
    // test never sets.
    Muda("ALIQUOTA_PERCENTUAL_PIS", 1.65);
    ScriptedDialogs dialogos;
    VerificaItemEntrada(item, contexto_, formulario_);
    // 4 sacks of 25 kg.
    EXPECT_EQ(item.FieldByName("QUANTIDADE")->AsDecimal(), Dec("100"));
    // The query returns NULL for this column, so the name can only have been filled in by the
    // check.
    EXPECT_EQ(item.FieldByName("NOME_ALMOXARIFADO")->AsString(), "Central");
    // SetUp gives the item only PIS data, situation 50 and base 100. The same values are expected
    // for COFINS here and in its base below.
    EXPECT_EQ(item.FieldByName("SITUACAO_TRIBUTARIA_COFINS")->AsString(), "50");
    EXPECT_EQ(item.FieldByName("ALIQUOTA_PIS")->AsDecimal(), Dec("1.65"));
    EXPECT_EQ(item.FieldByName("BASE_CALCULO_COFINS")->AsDecimal(), Dec("100"));
    // The list comparison fixes the order of the calls as well as their number, so moving or
    // adding a form call in the check fails here.
    EXPECT_EQ(formulario_.chamadas,
              (QStringList{"ValidaCFOPEntrada", "AtualizaDadosBemPatrimonio", "ValorUnitario", "VerificaSituacao"}));
}

TEST_F(VerificacaoItemTest, QuebraDePesoDoBoletimDispensaAsCaixas)
{
    // Moves the bulletin to invoice 30 with reason 2, loss of weight. The boxes stay empty, which
    // under reason 1 is refused.
    korva::test::ExecSql("UPDATE korva_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = 30, "
                         "codigo_motivo_devolucao_venda = 2");
    contexto_.solicitaBoletimOcorrencia = 1;
    contexto_.utilizaQuantidadeCaixa = 1;
    auto& item = Item();
    ScriptedDialogs dialogos;
    VerificaItemEntrada(item, contexto_, formulario_);
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

TEST_F(VerificacaoItemTest, ForaDoPais55NaoVerificaCFOPNemDiferimento)
{
    // Two faults are planted, an invalid CFOP and a deferral of 150, which is above the limit of
    // 100. Under country 55 either would stop the item, while here the call must return normally;
    // an escaping exception would fail the test.
    contexto_.codigoPais = 5860;
    formulario_.cfopValido = false;
    auto& item = Item();
    Muda("ICMS_DIFERIDO", 150);
    ScriptedDialogs dialogos;
    VerificaItemEntrada(item, contexto_, formulario_);
    EXPECT_FALSE(formulario_.chamadas.contains("ValidaCFOPEntrada"));
}

TEST_F(VerificacaoItemTest, MarcaDeSelecaoESelecaoEmCursoPassamSemVerificacao)
{
    formulario_.cfopValido = false;
    {
        auto& item = Item();
        // A quantity of zero is refused in the table above, so returning normally shows that the
        // mark on the row skips the checks.
        Muda("SELECIONADO", 1);
        Muda("QUANTIDADE_UND", 0);
        VerificaItemEntrada(item, contexto_, formulario_);
    }
    {
        auto& item = Item();
        ContextoItemEntrada contexto = contexto_;
        // The second way out lies in the context, not in the item: this row is unmarked and would
        // otherwise be refused for its zero quantity.
        contexto.vSelecao = true;
        Muda("QUANTIDADE_UND", 0);
        VerificaItemEntrada(item, contexto, formulario_);
    }
    // Both blocks use the same form, so an empty list covers the two calls together: neither
    // reached the form.
    EXPECT_TRUE(formulario_.chamadas.isEmpty());
}

TEST_F(VerificacaoItemTest, CSTComSTCompletaLimpaORetido)
{
    auto& item = Item();
    Muda("CODIGO_SITUACAO_TRIBUTARIA", "010");
    // Base, rate and value must all be filled, or CST 010 would be refused before the retained
    // fields are cleared.
    for (const char* campo : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "VALOR_ICMS_ST", "BASE_CALCULO_ICMS_ST_RETIDO"})
        Muda(campo, 10);
    Muda("FORMATO_ICMS_ST_RETIDO", 2);
    ScriptedDialogs dialogos;
    VerificaItemEntrada(item, contexto_, formulario_);
    // The two retained fields are emptied differently: the format becomes NULL and the base
    // becomes zero. Code that reads them afterwards has to expect both.
    EXPECT_TRUE(item.FieldByName("FORMATO_ICMS_ST_RETIDO")->IsNull());
    EXPECT_TRUE(item.FieldByName("BASE_CALCULO_ICMS_ST_RETIDO")->AsDecimal().IsZero());
    EXPECT_EQ(item.FieldByName("VALOR_ICMS_ST")->AsDecimal(), Dec("10"));

    // A category that refunds ST keeps the fields as typed.
    auto& outro = Item();
    // The row read again has no ST base, rate or value, which CST 010 normally refuses. With the
    // refund switch on it passes, and the empty value stays NULL instead of becoming zero.
    contexto_.ressarcimentoSt = 1;
    Muda("CODIGO_SITUACAO_TRIBUTARIA", "010");
    VerificaItemEntrada(outro, contexto_, formulario_);
    EXPECT_TRUE(outro.FieldByName("VALOR_ICMS_ST")->IsNull());
}

// The bulletin is checked before the CIAP and the books observation: an item
// that fails all three is told about the bulletin, and under the Multi CT-e
// import it is recorded rather than shown.
TEST_F(VerificacaoItemTest, BoletimVerificadoAntesDoCIAPEDaObservacaoDosLivros)
{
    // The transfer operation is needed for the CIAP failure. The bulletin failure needs only the
    // switch below, since SetUp leaves the bulletin on invoice 99.
    formulario_.controlePatrimonial = 1;
    formulario_.operacaoControlePatrimonial = "T";
    contexto_.solicitaBoletimOcorrencia = 1;
    for (const bool multi : {false, true}) {
        SCOPED_TRACE(multi ? "Multi CT-e" : "na tela");
        ContextoItemEntrada contexto = contexto_;
        contexto.importacaoMultiCTe = multi;
        auto& item = Item();
        // A transfer with an original value of zero and a books observation without its ICMS data:
        // each of them is refused when it stands alone in the table.
        Muda("GERAR_CIAP_BEM", 1);
        Muda("VALOR_ORIGINAL_CIAP_BEM", 0);
        Muda("IMPRIME_OBS_LIVROS", 1);
        ScriptedDialogs dialogos;
        // The exception text does not name the failed rule. The missing dialog still rules out the
        // books observation, which is not marked in the table and would show its message and
        // abort.
        if (multi) {
            try {
                VerificaItemEntrada(item, contexto, formulario_);
                ADD_FAILURE() << "aceito";
            } catch (const platform::EAbort&) {
                ADD_FAILURE() << "abortado: " << dialogos->Texts().join(u'|').toStdString();
            } catch (const platform::Exception& e) {
                EXPECT_EQ(e.Message(), "Multi CTe importado com inconsistências.");
            }
            EXPECT_TRUE(dialogos->Texts().isEmpty());
        } else {
            EXPECT_THROW(VerificaItemEntrada(item, contexto, formulario_), platform::EAbort);
            EXPECT_EQ(dialogos->Texts(),
                      QStringList{"O Material deverá pertencer ao Boletim de Ocorrência selecionado! "});
        }
    }
}

// With the auxiliary quantity asked for, boxes are required only when a
// bulletin of the invoice returns an order item shipped loose.
TEST_F(VerificacaoItemTest, CaixasComQuantidadeAuxiliarSoSeOBoletimDevolveItemDeEmbarqueSolto)
{
    // The order item is tied to the bulletin through order 5 and product 909. It starts with
    // shipping mode C, and the blocks below change one condition at a time.
    Executa("TRUNCATE korva_ven.item_pedido;"
            "UPDATE korva_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = 30, sequencial_pedido = 5;"
            "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
            "modo_embarque) VALUES (51, 5, 909, 'C')");
    contexto_.utilizaQuantidadeCaixa = 1;
    contexto_.informarQtdeAuxMovEstoque = 1;
    {
        SCOPED_TRACE("item do pedido embarcado em caixas");
        auto& item = Item();
        ScriptedDialogs dialogos;
        // No boxes were entered, yet the item passes, because the order item was not shipped
        // loose.
        VerificaItemEntrada(item, contexto_, formulario_);
        EXPECT_TRUE(dialogos->Texts().isEmpty());
    }
    // Only the shipping mode changes, so the refusal that follows is due to L alone.
    Executa("UPDATE korva_ven.item_pedido SET modo_embarque = 'L'");
    {
        SCOPED_TRACE("item do pedido embarcado solto");
        auto& item = Item();
        ScriptedDialogs dialogos;
        EXPECT_THROW(VerificaItemEntrada(item, contexto_, formulario_), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(),
                  QStringList{"A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!"});
    }
    {
        SCOPED_TRACE("caixas informadas");
        auto& item = Item();
        // The situation refused just above, now with 3 boxes, is accepted.
        Muda("QUANTIDADE_CAIXA", 3);
        ScriptedDialogs dialogos;
        VerificaItemEntrada(item, contexto_, formulario_);
        EXPECT_TRUE(dialogos->Texts().isEmpty());
    }
    // The order item is still in mode L; what lifts the requirement is that the bulletin no longer
    // belongs to invoice 30.
    Executa("UPDATE korva_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = 99");
    {
        SCOPED_TRACE("boletim de outra nota");
        auto& item = Item();
        ScriptedDialogs dialogos;
        VerificaItemEntrada(item, contexto_, formulario_);
        EXPECT_TRUE(dialogos->Texts().isEmpty());
    }
}

// The CIAP original value: copied from the base for an acquisition or
// a return, zeroed without CIAP, and dropped after the refusal of a
// transfer in fewer than 48 instalments.
TEST_F(VerificacaoItemTest, ValorOriginalDoCIAPSegueAOperacaoDoControlePatrimonial)
{
    formulario_.controlePatrimonial = 1;
    // The typed 7 differs from the base of 240, so reading 240 afterwards proves that the value
    // was overwritten and not merely kept.
    for (const char* operacao : {"A", "R"}) {
        SCOPED_TRACE(operacao);
        formulario_.operacaoControlePatrimonial = QString::fromLatin1(operacao);
        auto& item = Item();
        Muda("GERAR_CIAP_BEM", 1);
        Muda("VALOR_BASE_CIAP_BEM", 240);
        Muda("VALOR_ORIGINAL_CIAP_BEM", 7);
        ScriptedDialogs dialogos;
        VerificaItemEntrada(item, contexto_, formulario_);
        EXPECT_EQ(item.FieldByName("VALOR_ORIGINAL_CIAP_BEM")->AsDecimal(), Dec("240"));
    }
    {
        SCOPED_TRACE("sem CIAP");
        auto& item = Item();
        // Without CIAP the original value is set to zero, not to NULL, and no message is involved.
        Muda("GERAR_CIAP_BEM", 0);
        Muda("VALOR_ORIGINAL_CIAP_BEM", 7);
        ScriptedDialogs dialogos;
        VerificaItemEntrada(item, contexto_, formulario_);
        EXPECT_TRUE(item.FieldByName("VALOR_ORIGINAL_CIAP_BEM")->AsDecimal().IsZero());
    }
    formulario_.operacaoControlePatrimonial = "T";
    {
        SCOPED_TRACE("transferência em 47 parcelas");
        auto& item = Item();
        Muda("GERAR_CIAP_BEM", 1);
        // 47 instalments with an original of 90 against a base of 100 break the rule that the
        // original must be greater.
        Muda("NUMERO_PARCELA_CIAP_BEM", 47);
        Muda("VALOR_BASE_CIAP_BEM", 100);
        Muda("VALOR_ORIGINAL_CIAP_BEM", 90);
        ScriptedDialogs dialogos;
        EXPECT_THROW(VerificaItemEntrada(item, contexto_, formulario_), platform::EAbort);
        // The field is zeroed although the call throws, so a refusal does not leave the item
        // exactly as typed: the clerk has to enter the original value again.
        EXPECT_TRUE(item.FieldByName("VALOR_ORIGINAL_CIAP_BEM")->AsDecimal().IsZero());
    }
    // The two accepted sides of the limit: 47 instalments with 101, greater than the base of 100,
    // and 48 instalments with 90, where the comparison no longer applies. Both values must stay as
    // typed.
    for (const auto& [parcelas, original] : {std::pair{47, "101"}, std::pair{48, "90"}}) {
        SCOPED_TRACE(QStringLiteral("transferência em %1 parcelas, original %2").arg(parcelas).arg(QLatin1String(original)).toStdString());
        auto& item = Item();
        Muda("GERAR_CIAP_BEM", 1);
        Muda("NUMERO_PARCELA_CIAP_BEM", parcelas);
        Muda("VALOR_BASE_CIAP_BEM", 100);
        Muda("VALOR_ORIGINAL_CIAP_BEM", QString::fromLatin1(original));
        ScriptedDialogs dialogos;
        VerificaItemEntrada(item, contexto_, formulario_);
        EXPECT_TRUE(dialogos->Texts().isEmpty());
        EXPECT_EQ(item.FieldByName("VALOR_ORIGINAL_CIAP_BEM")->AsDecimal(), Dec(original));
    }
}

// A category that refunds ST runs none of the ST rules: an incomplete
// retained format passes and the typed ST fields stay.
TEST_F(VerificacaoItemTest, CategoriaQueRessarceSTNaoVerificaNemZeraOST)
{
    // Format 2 without its retained base, rate and value is refused in the table above; this
    // switch alone makes the same item pass.
    contexto_.ressarcimentoSt = 1;
    auto& item = Item();
    Muda("BASE_CALCULO_ICMS_ST", 100);
    Muda("ALIQUOTA_ICMS_ST", 18);
    Muda("VALOR_ICMS_ST", 18);
    Muda("FORMATO_ICMS_ST_RETIDO", 2);
    ScriptedDialogs dialogos;
    VerificaItemEntrada(item, contexto_, formulario_);
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    // The typed amounts are checked one by one, because the ordinary path may drop or clear ST
    // fields without any message.
    EXPECT_EQ(item.FieldByName("BASE_CALCULO_ICMS_ST")->AsDecimal(), Dec("100"));
    EXPECT_EQ(item.FieldByName("ALIQUOTA_ICMS_ST")->AsDecimal(), Dec("18"));
    EXPECT_EQ(item.FieldByName("VALOR_ICMS_ST")->AsDecimal(), Dec("18"));
    EXPECT_EQ(item.FieldByName("FORMATO_ICMS_ST_RETIDO")->AsInteger(), 2);
}

// The shipment note is kept only when the category points returns by it.
TEST_F(VerificacaoItemTest, NotaDeRemessaSoFicaQuandoACategoriaApontaORetorno)
{
    {
        auto& item = Item();
        contexto_.realizaApontamentoRetornoNotaRemessa = 1;
        // A note number is what the category demands; without it the same switch refuses the item
        // in the table above.
        Muda("SEQUENCIAL_NOTA_SAIDA", 77);
        ScriptedDialogs dialogos;
        VerificaItemEntrada(item, contexto_, formulario_);
        EXPECT_EQ(item.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger(), 77);
    }
    {
        auto& item = Item();
        contexto_.realizaApontamentoRetornoNotaRemessa = 0;
        Muda("SEQUENCIAL_NOTA_SAIDA", 77);
        ScriptedDialogs dialogos;
        VerificaItemEntrada(item, contexto_, formulario_);
        // With the switch off the typed 77 is cleared without a message, so the link to the
        // shipment note disappears from the item.
        EXPECT_TRUE(item.FieldByName("SEQUENCIAL_NOTA_SAIDA")->IsNull());
    }
}

TEST_F(VerificacaoItemTest, QuantidadeDosLotesConfereExataComADaNota)
{
    // Must run before Item(), which reads the lot switch from the material through its join.
    Executa("UPDATE korva_mat.material SET utiliza_lote_validade = 'S' WHERE codigo_material = 9");
    struct Caso {
        const char* caso;
        // Held as a Decimal because the comparison must be exact: as binary doubles, 0.1 + 0.2
        // gives 0.30000000000000004 and would not equal 0.3.
        platform::Decimal lotes;
        const char* quantidade;
        bool aceita;
    };
    // The second case differs from the invoice only in trailing zeros and is accepted. The third
    // is short by 0.0001 in more than twelve million and is still refused, so there is no
    // tolerance.
    const Caso casos[] = {
        {"lotes de 0,1 e 0,2 para 0,3", Dec("0.1") + Dec("0.2"), "0.3", true},
        {"a mesma quantidade em outra escala", Dec("12345678.9000"), "12345678.9", true},
        {"um décimo de milésimo a menos", Dec("12345678.8999"), "12345678.9", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        formulario_.totalLote = c.lotes;
        auto& item = Item();
        // Passed as text, so the quantity does not go through a binary double on its way to the
        // field.
        Muda("QUANTIDADE_UND", QString::fromLatin1(c.quantidade));
        ScriptedDialogs dialogos;
        if (c.aceita) {
            // The lot comparison is reached through BeforePostItemEntrada, not through
            // VerificaItemEntrada as in the other tests.
            BeforePostItemEntrada(item, contexto_, formulario_);
            EXPECT_TRUE(dialogos->Texts().isEmpty());
        } else {
            EXPECT_THROW(BeforePostItemEntrada(item, contexto_, formulario_), platform::EAbort);
            EXPECT_EQ(dialogos->Texts(), QStringList{"Quantidade da Nota divergente da Quantidade do Lote!"});
        }
    }
}

// The asset data the item form leaves as codes and ids reach the item whole
// before the save: brand and model ids (the model within its brand), the
// category's depreciation switch, no CIAP base without CIAP, and the
// aggregate asset's code and name.
TEST_F(VerificacaoItemTest, DadosDoBemCompletadosAntesDeGravar)
{
    // Both brands have a model with the code MOD-1, with ids 10 and 11, so a lookup by model code
    // alone could return the wrong one. The item starts with brand 1, model 10 and category 6,
    // which depreciates, so the later expectations all require a change.
    Executa(R"SQL(
TRUNCATE korva_fis.modelo_bem, korva_fis.marca_bem CASCADE;
INSERT INTO korva_fis.marca_bem (id_marca_bem, codigo_marca_bem) VALUES (1, 'MARCA-A'), (2, 'MARCA-B');
INSERT INTO korva_fis.modelo_bem (id_modelo_bem, codigo_modelo_bem, id_marca_bem) VALUES (10, 'MOD-1', 1), (11, 'MOD-1', 2);
INSERT INTO korva_fis.categoria (id_categoria, descricao, calcular_depreciacao) VALUES (5, 'Máquinas', 0), (6, 'Veículos', 1)
    ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao) VALUES (100, 777, 'Torno') ON CONFLICT DO NOTHING;
UPDATE korva_mat.item_entrada SET id_categoria_bem = 6, id_marca_bem = 1, id_modelo_bem = 10, gerar_ciap_bem = 0,
       valor_base_ciap_bem = 50
 WHERE sequencial_item_entrada = 1;
)SQL");
    platform::db::Query item(&Data_Base());
    // Uses the program's own item query instead of Item(), whose text does not join the asset
    // tables this test depends on.
    item.SQL().SetText(SQLItensDaNota());
    item.ParamByName(QStringLiteral("sequencial_nota_entrada"))->SetAsInteger(30);
    item.SetCachedUpdates(true);
    item.Open();
    // Confirms the starting point: category 6 gives 1, so the 0 expected later must come from the
    // change to category 5.
    ASSERT_EQ(item.FieldByName("CALCULAR_DEPRECIACAO")->AsInteger(), 1);
    item.Edit();
    // What the clerk chose in the form's asset tab.
    item.FieldByName("CODIGO_MARCA_BEM")->SetAsString("MARCA-B");
    // The same code the item already had. Only the brand changes, and the model id must follow it
    // from 10 to 11.
    item.FieldByName("CODIGO_MODELO_BEM")->SetAsString("MOD-1");
    item.FieldByName("ID_CATEGORIA_BEM")->SetAsInteger(5);
    item.FieldByName("ID_AGREGADO")->SetAsInteger(100);
    formulario_.controlePatrimonial = 1;
    ScriptedDialogs dialogos;
    VerificaItemEntrada(item, contexto_, formulario_);
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(" | ").toStdString();
    // The form set only the codes, so the ids still held 1 and 10 until the check resolved them.
    EXPECT_EQ(item.FieldByName("ID_MARCA_BEM")->AsInteger(), 2);
    EXPECT_EQ(item.FieldByName("ID_MODELO_BEM")->AsInteger(), 11) << "the model of the chosen brand";
    EXPECT_EQ(item.FieldByName("CALCULAR_DEPRECIACAO")->AsInteger(), 0);
    // The stored base of 50 is dropped because gerar_ciap_bem is 0 while the asset control is on.
    EXPECT_EQ(item.FieldByName("VALOR_BASE_CIAP_BEM")->AsDecimal(), Dec("0"));
    EXPECT_EQ(item.FieldByName("CODIGO_AGREGADO")->AsInteger(), 777);
    EXPECT_EQ(item.FieldByName("DESC_AGREGADO")->AsString(), "Torno");

    // Without an aggregate the name goes too; an asset control off leaves
    // the CIAP base as typed.
    item.FieldByName("ID_AGREGADO")->Clear();
    // The first call set the base to zero, so it is entered again to show that this time it is
    // left alone.
    item.FieldByName("VALOR_BASE_CIAP_BEM")->SetAsInteger(50);
    formulario_.controlePatrimonial = 0;
    // A second run on the same open dataset: the aggregate's code and name filled in by the first
    // run must be removed, not left over.
    VerificaItemEntrada(item, contexto_, formulario_);
    EXPECT_TRUE(item.FieldByName("CODIGO_AGREGADO")->IsNull());
    EXPECT_EQ(item.FieldByName("DESC_AGREGADO")->AsString(), "");
    EXPECT_EQ(item.FieldByName("VALOR_BASE_CIAP_BEM")->AsDecimal(), Dec("50"));
}
