/*
 * Checks what stands between a filled import form and its saved note, then what saving leaves
 * behind. The first tests work on plain values: refusals are returned as an optional, empty when
 * the save may go on, and the header and memory codes are computed without a database. From
 * GravacaoBancoTest down, the rows go to the test database, where the tests read back the
 * supplier's codes, the from/to pairs and the unit factors that later imports will find. The older
 * window's looser rules are tested beside the newer ones, so a change to a shared function has to
 * hold for both.
 */
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "src/xml_import/CabecalhoNotaImportada.h"
#include "src/xml_import/ChecagensGravacaoImportacao.h"
#include "src/xml_import/MemoriaGravacaoImportacao.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/xml_import/ScriptSql.h"

using namespace korva::xml;
using platform::Decimal;

namespace {

// Gives a plain Decimal, so the text has to be a valid number with a decimal point.
Decimal D(const char* texto) { return Decimal::Parse(QString::fromLatin1(texto)); }

// A complete form: every check passes.
DadosIniciaisGravacao Completos()
{
    // Today is a field of the data, not read from the clock, so the date rules give the same
    // result on any day. The fields left at their defaults ask for no order, contract or bulletin.
    DadosIniciaisGravacao d;
    d.numero = QStringLiteral("4321");
    d.hoje = QDate(2024, 3, 10);
    d.dataEntrada = QDate(2024, 3, 10);
    d.dataEmissao = QDate(2024, 3, 9);
    d.categoria = 9502;
    return d;
}

}  // namespace

// Each row breaks a complete form in one respect and expects the refusal for it, or none. The rows
// with empty text matter as much as the others: they fix the edge where a rule stops applying.
TEST(ChecagensGravacao, RefusesBeforeTheTransactionInOrder)
{
    using Foco = RecusaGravacao::Foco;
    struct Caso {
        const char* nome;
        // Edits a fresh copy of the complete form, so one row's change cannot reach the next.
        std::function<void(DadosIniciaisGravacao&)> altera;
        const char* texto;  // after "4321 - Operação não realizada! "; empty: passes
        // The field the window should move to. The rules that depend on the category's
        // requirements name no field.
        Foco foco;
    };
    const Caso casos[] = {
        {"complete", [](auto&) {}, "", Foco::Nenhum},
        {"no entry date", [](auto& d) { d.dataEntrada = {}; }, "Data Entrada deve ser informada.", Foco::DataEntrada},
        {"entry tomorrow", [](auto& d) { d.dataEntrada = d.hoje.addDays(1); },
         "Data Entrada não pode ser superior a data atual.", Foco::DataEntrada},
        {"no issue date", [](auto& d) { d.dataEmissao = {}; },
         "Data Emissão não pode ser superior a data atual ou Data Emissão não informada.", Foco::DataEmissao},
        {"issued tomorrow", [](auto& d) { d.dataEmissao = d.hoje.addDays(1); },
         "Data Emissão não pode ser superior a data atual ou Data Emissão não informada.", Foco::DataEmissao},
        {"no category", [](auto& d) { d.categoria = 0; }, "Categoria de Entrada deve ser informada.", Foco::Categoria},
        {"required order missing",
         [](auto& d) {
             // Both flags are needed for a refusal: the category demands an order and the note
             // lacks one. The row after this one sets the demand alone and passes.
             d.ordemCompraObrigatoria = true;
             d.semOrdemCompra = true;
         },
         "Ordem de Compra deve ser preenchida, pois na Categoria Informada é Obrigatório.", Foco::Nenhum},
        {"required order given", [](auto& d) { d.ordemCompraObrigatoria = true; }, "", Foco::Nenhum},
        {"contract missing", [](auto& d) { d.contrato_despesa = 1; },
         "Contrato de Despesa deve ser preenchido, pois na Categoria Informada é Obrigatório.", Foco::Nenhum},
        {"contract due before the entry",
         [](auto& d) {
             // The due date is compared by day: the day before the entry is refused, and the entry
             // day itself is accepted two rows further on.
             d.contrato_despesa = 1;
             d.contrato = 77;
             d.vencimentoContrato = d.dataEntrada.addDays(-1);
         },
         "A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!",
         Foco::Nenhum},
        {"contract without a due date",
         [](auto& d) {
             // A contract with no due date is refused with the same text as one already due, so an
             // unset date does not slip through as no limit.
             d.contrato_despesa = 1;
             d.contrato = 77;
         },
         "A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!",
         Foco::Nenhum},
        {"contract due on the entry day",
         [](auto& d) {
             d.contrato_despesa = 1;
             d.contrato = 77;
             d.vencimentoContrato = d.dataEntrada;
         },
         "", Foco::Nenhum},
        {"cattle order missing",
         [](auto& d) {
             d.ordem_compra_animais = 1;
             d.semOrdemAnimais = true;
         },
         "Uma Ordem de Compra de Animais deve ser informada, pois na Categoria Informada é Obrigatório.", Foco::Nenhum},
        {"bulletin missing",
         [](auto& d) {
             d.solicita_boletim_ocorrencia = 1;
             d.semBoletim = true;
         },
         "Um Boletim de Ocorrência deve ser informado, pois na Categoria Informada é Obrigatório.", Foco::Nenhum},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        DadosIniciaisGravacao d = Completos();
        caso.altera(d);
        const auto recusa = ChecaDadosIniciais(d);
        if (*caso.texto == '\0') {
            // The message is evaluated when the expectation fails, which is when recusa holds a
            // value, so the dereference is sound.
            EXPECT_FALSE(recusa.has_value()) << recusa->texto.toStdString();
            continue;
        }
        // Has to be an ASSERT: the next lines dereference recusa, and going on with an empty
        // optional would be undefined behaviour.
        ASSERT_TRUE(recusa.has_value());
        EXPECT_EQ(recusa->texto, QStringLiteral("4321 - Operação não realizada! ") + QString::fromUtf8(caso.texto));
        EXPECT_EQ(recusa->foco, caso.foco);
    }
}

// Turns on the requirements that stop the newer window and expects no refusal, then removes the
// entry date to show that the dates are still checked.
TEST(ChecagensGravacao, TheOlderWindowChecksOnlyDatesAndCategory)
{
    DadosIniciaisGravacao d = Completos();
    d.janelaAntiga = true;
    d.ordemCompraObrigatoria = d.semOrdemCompra = true;
    d.contrato_despesa = d.ordem_compra_animais = d.solicita_boletim_ocorrencia = 1;
    d.semOrdemAnimais = d.semBoletim = true;
    EXPECT_FALSE(ChecaDadosIniciais(d));
    d.dataEntrada = {};
    // The older text has no full stop at its end, unlike the newer one, so the two cannot share
    // one string.
    EXPECT_EQ(ChecaDadosIniciais(d)->texto, QStringLiteral("4321 - Operação não realizada! Data Entrada deve ser informada"));
}

TEST(ChecagensGravacao, EveryMappedFieldIsNeededUnlessTheRowIsGrouped)
{
    // agrupar comes first and is false; the rest are the target codes, all filled.
    const CamposParaLinha completa{false, "9503", "2102", "000", "050", "50"};
    struct Caso {
        // A pointer to the member to blank, so one loop body covers the five fields.
        QString CamposParaLinha::*campo;
        const char* texto;
    };
    const Caso casos[] = {
        {&CamposParaLinha::produtoPara, " - Existe campo Para do produto que deve ser informado."},
        {&CamposParaLinha::cfopPara, " - Existe campo Para do CFOP que deve ser informado."},
        {&CamposParaLinha::icmsPara, " - Existe campo Para do ICMS que deve ser informado."},
        {&CamposParaLinha::ipiPara, " - Existe campo Para do IPI que deve ser informado."},
        {&CamposParaLinha::cofinsPara, " - Existe campo Para do Pis/Cofins que deve ser informado."},
    };
    EXPECT_FALSE(RecusaCamposPara(QStringLiteral("12"), completa));
    for (const Caso& caso : casos) {
        // Starts again from the complete row, so exactly one field is missing and the refusal has
        // to name that one.
        CamposParaLinha linha = completa;
        // A single space, not an empty string: a field of blanks counts as not informed.
        linha.*caso.campo = QStringLiteral(" ");
        EXPECT_EQ(RecusaCamposPara(QStringLiteral("12"), linha), QStringLiteral("12") + QString::fromUtf8(caso.texto));
        // The same incomplete row passes once it is grouped.
        linha.agrupar = true;
        EXPECT_FALSE(RecusaCamposPara(QStringLiteral("12"), linha)) << caso.texto;
    }
}

TEST(ChecagensGravacao, TitlesMustAddUpToTheDocumentInCents)
{
    struct Caso {
        std::vector<Decimal> valores;
        int casas;
        bool confere;
    };
    const Caso casos[] = {
        {{D("33.33"), D("33.33"), D("33.34")}, 2, true},
        {{D("33.33"), D("33.33"), D("33.33")}, 2, false},
        {{D("33.33"), D("33.33"), D("33.33")}, 0, true},  // the older window compares whole units
        {{D("100.004")}, 2, true},
        {{D("100.006")}, 2, false},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(TitulosConferem(caso.valores, D("100.00"), caso.casas), caso.confere)
            << caso.valores.size() << " titles, " << caso.casas << " places";
}

TEST(ChecagensGravacao, DirectApplicationItemsMustBeCoveredByTheirCostRows)
{
    const std::vector<ItemAplicacaoDireta> itens = {
        {"9503", true, D("60.00"), D("0")},
        {"9504", false, D("15.00"), D("0")},  // not direct: no cost rows needed
        {"009503", true, D("40.00"), D("0")},
    };
    EXPECT_FALSE(RecusaAplicacaoDireta("4321", itens, {{"9503", D("70.00")}, {"9503", D("30.00")}}));
    EXPECT_EQ(RecusaAplicacaoDireta("4321", itens, {{"9503", D("70.00")}, {"9503", D("29.99")}}),
              QStringLiteral("4321 - Valor da Distribuição Financeira 99,99 não confere com os itens da nota. Item:9503 = 100"));
    EXPECT_EQ(RecusaAplicacaoDireta("5", {{"23002", true, D("18216.00"), D("0")}}, {{"23002", D("18215.5")}}),
              QStringLiteral("5 - Valor da Distribuição Financeira 18215,5 não confere com os itens da nota. "
                             "Item:23002 = 18216"))
        << "the sums in general form, with the decimal comma";
    // The retained ICMS-ST is part of what the cost rows must cover.
    const std::vector<ItemAplicacaoDireta> comSt = {{"9503", true, D("60.00"), D("6.00")}};
    // The item is worth 60 plus 6 of retained tax, so rows adding up to 60 fall short and 66 is
    // needed.
    EXPECT_TRUE(RecusaAplicacaoDireta("1", comSt, {{"9503", D("60.00")}}).has_value());
    EXPECT_FALSE(RecusaAplicacaoDireta("1", comSt, {{"9503", D("66.00")}}));
}

// Returns the code of the first uncovered material instead of a message. The items add up to 100
// without the 5.00 of tax; cost rows of 99.99 round to 100 and pass, whereas 98.00 does not.
TEST(ChecagensGravacao, TheOlderWindowComparesDirectApplicationInWholeUnits)
{
    const std::vector<ItemAplicacaoDireta> itens = {
        {"9503", true, D("60.00"), D("5.00")},  // its ICMS-ST is left out
        {"9503", true, D("40.00"), D("0")},
    };
    EXPECT_FALSE(MaterialSemCustoAntigo(itens, {{"9503", D("70.00")}, {"9503", D("29.99")}}));
    EXPECT_EQ(MaterialSemCustoAntigo(itens, {{"9503", D("70.00")}, {"9503", D("28.00")}}), QStringLiteral("9503"));
}

// The second argument is the situation of the stored invoice, or nothing when the key is not
// found. The two failures have different texts because the user must do different things: enter
// the note first, or close it first.
TEST(ChecagensGravacao, AReferencedInvoiceMustBeRegisteredAndClosed)
{
    const QString chave = QStringLiteral("35240100000000000000550010000000011000000010");
    EXPECT_EQ(RecusaDocumentoReferenciado(chave, std::nullopt),
              QStringLiteral("Atenção! Não foi encontrada a Nota de Entrada correspondente a Nota informada em "
                             "\"Documentos Referenciados\"!\rChave de acesso: ")
                  + chave + QStringLiteral("\rÉ necessário fazer a entrada dessa nota primeiro."));
    // Of the situations tried, F is the one that passes; A, D and C get the same refusal.
    for (const char* situacao : {"A", "D", "C"})
        EXPECT_EQ(RecusaDocumentoReferenciado(chave, QString::fromLatin1(situacao)),
                  QStringLiteral("Atenção! A Nota de Entrada correspondente a Nota informada em \"Documentos "
                                 "Referenciados\" não está \"FECHADA\"!\rChave de acesso: ")
                      + chave + QStringLiteral("\rÉ necessário fechar essa nota primeiro."))
            << situacao;
    EXPECT_FALSE(RecusaDocumentoReferenciado(chave, QStringLiteral("F")));
}

// The species comes from either the model number or the name, and anything else, the empty text
// included, falls back to NF. The key loses its NFe prefix, which leaves the 44 digits.
TEST(CabecalhoImportado, SpeciesKeyAndFreightKind)
{
    const std::pair<const char*, const char*> especies[] = {
        {"55", "NFe"}, {"NFe", "NFe"}, {"57", "CTe"}, {"CTe", "CTe"}, {"65", "NF"}, {"", "NF"}};
    for (const auto& [de, para] : especies)
        EXPECT_EQ(EspecieNotaImportada(QString::fromLatin1(de)), QString::fromLatin1(para)) << de;
    EXPECT_EQ(ChaveAcessoNotaImportada(QStringLiteral("NFe35240100000000000000550010000000011000000010")),
              QStringLiteral("35240100000000000000550010000000011000000010"));
    struct Frete {
        bool nfe;
        const char* modFrete;
        const char* tipo;
    };
    // On a NF-e, modFrete 0 gives C, and 1, 9 and an empty text give F. On a CT-e the field has no
    // say: 9, which gives F on a NF-e, gives C here, and so does an empty text.
    for (const Frete& f : {Frete{true, "0", "C"}, Frete{true, "1", "F"}, Frete{true, "9", "F"}, Frete{true, "", "F"},
                           Frete{false, "9", "C"}, Frete{false, "", "C"}})
        EXPECT_EQ(TipoFreteNotaImportada(f.nfe, QString::fromLatin1(f.modFrete)), QString::fromLatin1(f.tipo))
            << f.nfe << " " << f.modFrete;
}

// The settings are, in order, whether it is a NF-e, whether the category is of services, whether
// it is a return, and the freight mode. The amount of 15.00 matters to the CT-e alone: its service
// value is 15, while the NF-e of services moves its 80 of products there.
TEST(CabecalhoImportado, TheCategoryDecidesTotalsAndPartner)
{
    CabecalhoNotaImportada c;
    c.totalProdutos = D("80.00");
    AjustaCabecalhoPorCategoria(c, {true, false, false, "0"}, D("15.00"), 9501);
    EXPECT_EQ(c.codigoFornecedor, 9501);
    EXPECT_FALSE(c.codigoCliente);
    EXPECT_EQ(c.totalProdutos, D("80.00"));
    EXPECT_TRUE(c.valorServico.IsZero());
    EXPECT_EQ(c.tipoFrete, QStringLiteral("C"));

    // Reuses the header of the first call on purpose: the supplier set there must be cleared when
    // the partner turns into a customer, or the note would carry both.
    AjustaCabecalhoPorCategoria(c, {true, true, true, "9"}, D("15.00"), 31);  // an NF-e of services, returned
    EXPECT_EQ(c.codigoCliente, 31);
    EXPECT_FALSE(c.codigoFornecedor);
    EXPECT_EQ(c.valorServico, D("80.00"));
    EXPECT_TRUE(c.totalProdutos.IsZero());

    CabecalhoNotaImportada cte;
    cte.totalProdutos = D("80.00");
    AjustaCabecalhoPorCategoria(cte, {false, true, false, ""}, D("15.00"), 9501);
    EXPECT_EQ(cte.valorServico, D("15.00"));
}

// IPI codes are filled with zeros to three digits, so 2 becomes 002, and an empty one counts as
// 49. A code that is already longer, such as 0999, is kept whole and not cut. An empty ICMS code
// becomes 000.
TEST(MemoriaGravacao, SituationCodesAsTheMemoryKeepsThem)
{
    const std::pair<const char*, const char*> ipi[] = {{"2", "002"}, {"49", "049"}, {"", "049"}, {"50", "050"}, {"0999", "0999"}};
    for (const auto& [de, guardado] : ipi)
        EXPECT_EQ(SituacaoIpiMemoria(QString::fromLatin1(de)), QString::fromLatin1(guardado)) << de;
    EXPECT_EQ(SituacaoIcmsMemoria(QString()), QStringLiteral("000"));
    EXPECT_EQ(SituacaoIcmsMemoria(QStringLiteral("020")), QStringLiteral("020"));
}

// Lays down one supplier and two materials whose units differ on purpose. 9503 is kept in KG and
// has an extra conversion for CX with factor 10; 9504 is kept in SC, and its conversion row for SC
// is marked as default. The unit tests below depend on that difference.
class GravacaoBancoTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        korva::xml::teste::ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome, uf, ativa) VALUES (9501, '34128745000152', 'Alimentos Ltda.', 'SP', 1);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc, id_entidade) VALUES (9501, '34128745000152', 9501);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao) VALUES
  (9503, 'QUINOA', 'KG', 'D'), (9504, 'ARROZ', 'SC', 'D');
INSERT INTO korva_mat.conversao_unidade_material (codigo_material, codigo_unidade_medida, fator, unidade_default) VALUES
  (9503, 'CX', 10, 0), (9504, 'SC', 1, 1);
)SQL"));
    }

    // A row with the target codes filled and two source codes, CFOP 6102 and IPI 2. The ICMS and
    // PIS/COFINS source codes stay empty, which the tests use to see how each memory treats a
    // missing one.
    LinhaMemoriaImportacao Linha(const char* de, const char* para, const char* unidade = "")
    {
        LinhaMemoriaImportacao l;
        l.produtoDe = QString::fromLatin1(de);
        l.produtoPara = QString::fromLatin1(para);
        l.descricaoProdutoPara = QStringLiteral("QUINOA");
        l.unidadeMedida = QString::fromLatin1(unidade);
        l.cfopDe = QStringLiteral("6102");
        l.cfopPara = QStringLiteral("2102");
        l.icmsPara = QStringLiteral("000");
        l.ipiDe = QStringLiteral("2");
        l.ipiPara = QStringLiteral("3");
        l.cofinsPara = QStringLiteral("50");
        return l;
    }

    // Returns the remembered codes as one line, in the order they were added. COALESCE is needed
    // because joining text with NULL gives NULL, and string_agg would then drop the row without a
    // trace.
    QString CodigosDoFornecedor()
    {
        return Valor(QStringLiteral("SELECT string_agg(codigo_material || '=' || codigo_material_fornecedor || '/' || "
                                    "COALESCE(codigo_unidade_medida, '-'), ' ' ORDER BY sequencial_material_fornecedor) "
                                    "FROM korva_mat.material_fornecedor WHERE codigo_fornecedor = 9501"));
    }
};

TEST_F(GravacaoBancoTest, TheSuppliersCodeIsKeptAsWrittenOnePerMaterial)
{
    // The second and third rows lack the supplier's code or the material, so neither is
    // remembered. The unit stored is the material's own KG, since the row has none.
    GravaCodigosFornecedor(banco_, 9501, {Linha("AB-123", "9503"), Linha("", "9504"), Linha("X1", "")});
    EXPECT_EQ(CodigosDoFornecedor(), QStringLiteral("9503=AB-123/KG"));
    // A new code for the same material replaces the old; the same code for
    // another material is a second row.
    GravaCodigosFornecedor(banco_, 9501, {Linha("AB-124", "9503"), Linha("AB-124", "9504"), Linha("AB-124", "9503")});
    // Two rows from three: the last repeats the first and adds nothing.
    EXPECT_EQ(CodigosDoFornecedor(), QStringLiteral("9503=AB-124/KG 9504=AB-124/SC"));
    // Letters only: looked up as written, so remembered as written.
    GravaCodigosFornecedor(banco_, 9501, {Linha("ABC", "9504")});
    // Replaces the code of 9504 and leaves 9503 as it was.
    EXPECT_EQ(CodigosDoFornecedor(), QStringLiteral("9503=AB-124/KG 9504=ABC/SC"));
}

// Three rows with chosen overlaps are saved together, and each memory table is then read on its
// own. The first two share CFOP 6102 but have different targets, so the table must end with one
// pair and not two.
TEST_F(GravacaoBancoTest, DeParaRowsAreAddedOrUpdatedPerCategory)
{
    LinhaMemoriaImportacao primeira = Linha("A", "9503");
    LinhaMemoriaImportacao segunda = Linha("B", "9504");
    segunda.cfopPara = QStringLiteral("2949");
    // An empty IPI source is remembered under 049, so it forms a second pair beside the 002 of the
    // first row.
    segunda.ipiDe.clear();
    segunda.cofinsDe = QStringLiteral("01");
    // An empty ICMS source is stored as 000, and the rows that share it leave a single pair.
    segunda.icmsDe.clear();
    LinhaMemoriaImportacao agrupada = Linha("C", "9503");
    agrupada.agrupar = true;
    // A CFOP found in no other row, so a pair learned from the grouped row would show up in the
    // result.
    agrupada.cfopDe = QStringLiteral("5405");
    GravaConversoesEDePara(banco_, 9502, {primeira, segunda, agrupada});
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(codigo_natureza_operacao_de || '>' || codigo_natureza_operacao_para, ' ' "
                                   "ORDER BY codigo_natureza_operacao_de) FROM korva_mat.depara_natureza_operacao WHERE sequencial_categoria_entrada = 9502")),
              QStringLiteral("6102>2949"))
        << "the later row wins; a grouped row teaches no CFOP";
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(codigo_situacao_ipi_de || '>' || codigo_situacao_ipi_para, ' ' "
                                   "ORDER BY codigo_situacao_ipi_de) FROM korva_mat.depara_situacao_tributaria_ipi WHERE sequencial_categoria_entrada = 9502")),
              QStringLiteral("002>003 049>003"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(codigo_st_de || '>' || codigo_st_para, ' ') "
                                   "FROM korva_mat.depara_situacao_tributaria WHERE sequencial_categoria_entrada = 9502")),
              QStringLiteral("000>000"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(codigo_st_pis_cofins_de || '>' || codigo_st_pis_cofins_para, ' ') "
                                   "FROM korva_mat.depara_st_pis_cofins WHERE sequencial_categoria_entrada = 9502")),
              QStringLiteral("01>50"))
        << "an empty PIS/COFINS situation of the document is not remembered";
    // The inserted pairs must carry an id of their own, not NULL.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.depara_natureza_operacao "
                                   "WHERE sequencial_categoria_entrada = 9502 AND id_depara_natureza_operacao IS NULL")),
              QStringLiteral("0"));
}

// The unit is matched in capitals, so cx updates the stored CX from 10 to 12. SC is the default
// unit of 9504, so its factor stays 1 although the row brings 50.
TEST_F(GravacaoBancoTest, UnitFactorsAreLearnedExceptTheDefaultUnits)
{
    LinhaMemoriaImportacao caixa = Linha("A", "9503", "cx");
    caixa.fatorConversao = D("12");
    caixa.agrupar = true;  // grouped rows still teach factors
    LinhaMemoriaImportacao saco = Linha("B", "9504", "SC");
    saco.fatorConversao = D("50");
    GravaConversoesEDePara(banco_, 9502, {caixa, saco});
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(codigo_material || codigo_unidade_medida || '=' || fator::numeric(10,2), ' ' "
                                   "ORDER BY codigo_material) FROM korva_mat.conversao_unidade_material WHERE codigo_material IN (9503, 9504)")),
              QStringLiteral("9503CX=12.00 9504SC=1.00"));

    // Neither material has a conversion for this unit. Without the last argument the save stops
    // with an exception that names the unit in capitals.
    LinhaMemoriaImportacao fardo = Linha("C", "9503", "fd");
    try {
        GravaConversoesEDePara(banco_, 9502, {fardo});
        ADD_FAILURE() << "a unit without conversion";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Atenção! Para a conversão de unidade automática é necessário cadastrar o tipo "
                                              "de unidade FD ou informar manualmente um tipo de unidade já cadastrado."));
    }
}

// With ConversaoFaltante::Cria, a missing unit is inserted instead of refused. FD takes the 30 of
// its row, PC takes 1 because its row sets no factor, and neither becomes the default unit.
TEST_F(GravacaoBancoTest, TheOlderWindowRegistersAMissingUnitWithItsFactor)
{
    LinhaMemoriaImportacao fardo = Linha("C", "9503", "fd");
    fardo.fatorConversao = D("30");
    LinhaMemoriaImportacao semFator = Linha("D", "9504", "pc");
    GravaConversoesEDePara(banco_, 9502, {fardo, semFator}, ConversaoFaltante::Cria);
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(codigo_material || codigo_unidade_medida || '=' || fator::numeric(10,2) "
                                   "|| '/' || unidade_default, ' ' ORDER BY codigo_material) "
                                   "FROM korva_mat.conversao_unidade_material "
                                   "WHERE codigo_unidade_medida IN ('FD', 'PC')")),
              QStringLiteral("9503FD=30.00/0 9504PC=1.00/0"));
    // Registered once: the next save only updates the factor.
    fardo.fatorConversao = D("25");
    GravaConversoesEDePara(banco_, 9502, {fardo}, ConversaoFaltante::Cria);
    // Counts the rows as well as reading the factor, since a second insert would leave the old 30
    // beside the new 25.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) || '/' || max(fator)::numeric(10,2) FROM korva_mat.conversao_unidade_material "
                                   "WHERE codigo_material = 9503 AND codigo_unidade_medida = 'FD'")),
              QStringLiteral("1/25.00"));
}

// The last argument of LePapelEntidade says whether the note is a return, and so whether the
// entity must be a customer or a supplier. Entity 9501 is registered as a supplier alone: it
// passes for an entry and is refused for a return. 9599 is not registered and is refused for an
// entry.
TEST_F(GravacaoBancoTest, EntityRoleAndTheCompanysKeys)
{
    EXPECT_EQ(LePapelEntidade(banco_, QStringLiteral("12"), 9501, false).codigoFornecedor, 9501);
    try {
        LePapelEntidade(banco_, QStringLiteral("12"), 9501, true);
        ADD_FAILURE() << "a supplier is no customer";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("12 - Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente."));
    }
    try {
        LePapelEntidade(banco_, QStringLiteral("12"), 9599, false);
        ADD_FAILURE() << "no supplier";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("12 - Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."));
    }

    const QString chave = QStringLiteral("35240100000000000000550010000000011000000010");
    Executa(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, "
                           "data_entrada, chave_acesso_nfe, situacao) VALUES (-9501, 1, 88, DATE '2024-03-05', '")
            + chave + QStringLiteral("', 'A')"));
    // The invoice is still in situation A, and its key already counts as taken. The text names the
    // note's number and its entry date as day/month/year.
    EXPECT_EQ(RecusaChaveDuplicada(banco_, chave, 1),
              QStringLiteral("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\r"
                             "Documento: 88\rData de Entrada: 05/03/2024"));
    EXPECT_FALSE(RecusaChaveDuplicada(banco_, chave, 2)) << "another company's invoice";
    EXPECT_EQ(SituacaoNotaPorChave(banco_, chave, 1), QStringLiteral("A"));
    // The situation is looked up within the company too: the same key gives nothing for company 2.
    EXPECT_FALSE(SituacaoNotaPorChave(banco_, chave, 2));
}
