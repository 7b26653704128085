// Lots of an item (list, total, checks, default lots, closing) and the import
// data of an item (transport route, intermediary, exporter, additions).
#include "src/invoice_items/ImportacaoItem.h"
#include "src/invoice_items/LoteValidadeItem.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/invoice_items/ItemFixture.h"

using namespace korva::itens_entrada;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Lot functions and import functions of an item are run against a few seeded rows. The lot tests
// share two products of one material, one kept in boxes of 10 KG, and two transfers, so totals
// depend on unit conversion and on where a lot ended up. The import tests use no lots: Linha sets
// up a current row, the functions change it in place and Campo reads it back. Messages meant for
// the user are collected by ScriptedDialogs and compared as text.
class LoteTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // Material 8401 in KG; product 8411 packed in KG, 8412 in boxes of 10 KG.
        Sql(QStringLiteral(R"SQL(
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade)
    VALUES (8401, 'Semente', 'KG', 'S');
INSERT INTO korva_mat.conversao_unidade_material (codigo_material, codigo_unidade_medida, fator) VALUES (8401, 'CX', 10);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, codigo_produto, descricao_faturamento,
    codigo_unidade_medida) VALUES (8411, 8401, 'P1', 'Semente KG', 'KG'), (8412, 8401, 'P2', 'Semente caixa', 'CX');
INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade) VALUES
    (8421, 8430, 8411, 10), (8422, 8431, 8412, 3), (8423, 8430, 8411, 8);
INSERT INTO korva_mat.lote_validade_transferencia (id_lote_validade_transferencia, id_lote_validade,
    sequencial_item_entrada, quantidade) VALUES (1, 8422, 8430, 2), (2, 8423, 8430, 5)
)SQL"));
    }
};

TEST_F(LoteTest, ListAndTotalCountATransferredLotOnce)
{
    platform::db::Query lotes(&banco_);
    lotes.SQL().SetText(SqlLotesValidade());
    lotes.ParamByName(QStringLiteral("sequencial_item_entrada"))->SetValue(8430);
    lotes.Open();
    // Key and quantity are joined as text so that one comparison covers which lots appear, their
    // order and their amounts. QString::number drops trailing zeros, so 10.0000 becomes "10".
    QStringList vistos;
    for (lotes.First(); !lotes.Eof(); lotes.Next())
        vistos << lotes.FieldByName(QStringLiteral("ID_LOTE_VALIDADE"))->AsString() + QLatin1Char('=')
                      + QString::number(lotes.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat());
    // Own lot 10; lot 8423 transferred to its own item listed once with 5; lot 8422 of another item with 2.
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("8421=10"), QStringLiteral("8422=2"), QStringLiteral("8423=5")}));
    // 10 KG + 2 boxes × 10 KG + 5 KG
    EXPECT_EQ(TotalLoteValidade(8430), Decimal(35));
    // An item without lots totals zero and is not an error.
    EXPECT_EQ(TotalLoteValidade(8499), Decimal());
}

// One row for the lot check with its expected refusal. The text members are pasted into a SELECT,
// so they carry their own quotes or are a bare NULL.
struct CasoLote {
    const char* caso;
    const char* quantidade;
    const char* validade;  // SQL expression
    const char* loteFabrica;
    const char* item;
    // When true, quantity, expiry date and lot number are not checked; the item still is.
    bool clickAdiciona;
    QString mensagem;
    // Nenhuma stands both for an accepted lot and for a missing item, so the message is needed to
    // tell them apart.
    ColunaLote coluna;
    // GoogleTest finds this through the argument's type and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const CasoLote& c, std::ostream* os) { *os << c.caso; }
};

// WithParamInterface adds GetParam to a fixture that already descends from a test class.
class ChecagemLoteTest : public LoteTest, public ::testing::WithParamInterface<CasoLote> {};

TEST_P(ChecagemLoteTest, LotNeedsQuantityFutureDateLotNumberAndItem)
{
    const CasoLote& c = GetParam();
    // Pins the date so that 18 December stays "today" and 19 December "tomorrow" in the cases
    // below. The last argument, false, keeps the setting for the session and not just for one
    // transaction.
    Executa(QStringLiteral("SELECT set_config('korva.agora', '2026-12-18 10:00:00', false)"));
    // The casts give each column a type even when its value is NULL. The date has none here
    // because its cases bring their own.
    Linha(QStringLiteral("%1::numeric(15,4) quantidade, %2 data_validade, %3::varchar numero_lote_fabrica, "
                         "%4::numeric sequencial_item_entrada")
              .arg(QLatin1String(c.quantidade), QLatin1String(c.validade), QLatin1String(c.loteFabrica),
                   QLatin1String(c.item)));
    const RecusaLote recusa = ChecaLoteValidade(*linha_, c.clickAdiciona);
    EXPECT_EQ(recusa.Mensagem, c.mensagem);
    EXPECT_EQ(recusa.Coluna, c.coluna);
}

// The cases refused without clickAdiciona break one rule each, so they do not fix the order of the
// checks. The last case breaks all of them, but with clickAdiciona set only the missing item is
// reported.
INSTANTIATE_TEST_SUITE_P(
    Lotes, ChecagemLoteTest,
    ::testing::Values(
        CasoLote{"complete lot", "5", "DATE '2026-12-19'", "'L1'", "8430", false, {}, ColunaLote::Nenhuma},
        CasoLote{"zero quantity", "0", "DATE '2026-12-19'", "'L1'", "8430", false,
                 QStringLiteral("Quantidade do Lote não pode ser zero! "), ColunaLote::Quantidade},
        CasoLote{"negative quantity", "-1", "DATE '2026-12-19'", "'L1'", "8430", false,
                 QStringLiteral("Quantidade do Lote não pode ser zero! "), ColunaLote::Quantidade},
        CasoLote{"no expiry date", "5", "NULL::date", "'L1'", "8430", false,
                 QStringLiteral("Data de Validade não pode ser nula! "), ColunaLote::Validade},
        CasoLote{"no lot number", "5", "DATE '2026-12-19'", "NULL", "8430", false,
                 QStringLiteral("Número do Lote não pode ser nulo! "), ColunaLote::LoteFabrica},
        CasoLote{"expiring today", "5", "DATE '2026-12-18'", "'L1'", "8430", false,
                 QStringLiteral("Data de Validade tem que ser maior que a Data Atual !"), ColunaLote::Validade},
        CasoLote{"right after Adiciona only the item counts", "0", "NULL::date", "NULL", "8430", true, {},
                 ColunaLote::Nenhuma},
        CasoLote{"no item", "0", "NULL::date", "NULL", "NULL", true,
                 QStringLiteral("Sequencial Item Entrada não pode ser nulo !"), ColunaLote::Nenhuma}));

TEST_F(LoteTest, DefaultLotsAreMadeOnce)
{
    // The server makes one empty lot per product of the material, once.
    Executa(QStringLiteral("CALL pkg_lote_validade.gera_lote_validade(8440, 8401)"));
    // The explicit order inside string_agg makes the text stable, and the four decimals come from
    // the column's scale.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_produto || '=' || quantidade, ',' ORDER BY sequencial_produto) "
                                   "FROM korva_mat.lote_validade WHERE sequencial_item_entrada = 8440")),
              QStringLiteral("8411=0.0000,8412=0.0000"));
    Executa(QStringLiteral("CALL pkg_lote_validade.gera_lote_validade(8440, 8401)"));
    // The tab asks only for an item without lots.
    EXPECT_FALSE(GeraLotesPadrao(8440, 8401));
    EXPECT_FALSE(GeraLotesPadrao(8430, 8401));
    // Four lots are two of item 8430 (8421 and 8423) plus the two made for 8440. Lot 8422 belongs
    // to item 8431 and is not counted.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.lote_validade WHERE sequencial_item_entrada IN (8430, 8440)")),
              QStringLiteral("4"));
}

TEST_F(LoteTest, ClosingRemovesZeroLotsOnlyWhenTotalsAgree)
{
    // A lot of zero leaves the total at 35, so it can be removed without changing the comparison.
    Executa(QStringLiteral("INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, "
                           "sequencial_produto, quantidade) VALUES (8450, 8430, 8411, 0)"));
    ScriptedDialogs dialogs;
    platform::db::Transaction transacao(banco_);
    // 34 against 35 is refused, and the zero lot must survive the refusal.
    EXPECT_FALSE(FechaLotesValidade(transacao, 8430, Decimal(34)));
    EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!")});
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.lote_validade WHERE id_lote_validade = 8450")),
              QStringLiteral("1"));
    // With equal totals the same call succeeds and deletes lot 8450.
    EXPECT_TRUE(FechaLotesValidade(transacao, 8430, Decimal(35)));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.lote_validade WHERE id_lote_validade = 8450")),
              QStringLiteral("0"));
    // Still the one message from the refusal: a successful close is silent.
    EXPECT_EQ(dialogs->Texts().size(), 1);
}

TEST_F(LoteTest, TotalAboveTheItemQuantityIsReportedAfterAPost)
{
    ScriptedDialogs dialogs;
    // Equal totals pass. Only a lot total above the item is refused, here 35 against 34.
    EXPECT_TRUE(ValidaTotalLoteAposGravar(8430, Decimal(35)));
    EXPECT_FALSE(ValidaTotalLoteAposGravar(8430, Decimal(34)));
    EXPECT_EQ(dialogs->Texts(),
              QStringList{QStringLiteral("Quantidade do Lote não pode ser maior que a Quantidade da Nota !")});
}

// --- import data -------------------------------------------------------------------

class ImportacaoTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // Entity ids differ from the supplier codes (8501 has 85010), so mixing up the two would
        // show.
        Sql(QStringLiteral(R"SQL(
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, situacao, id_entidade) VALUES
    (8501, 'Exportadora ativa', 'A', 85010), (8502, 'Exportadora inativa', 'I', 85020)
)SQL"));
        // The exporter's entity starts at 1 and not at NULL, so a test can see it being cleared.
        Linha(QStringLiteral("1::numeric tpvia_transporte_intermediario, 120.00::numeric(15,2) import_valor_adicional_renov, "
                             "2::numeric import_tipo_intermediador, 777::numeric import_id_entidade_inter, "
                             "'Agente'::varchar nome_intermediador, NULL::varchar codigo_fornecedor_exportador, "
                             "NULL::varchar razao_fornecedor_exportador, 1::numeric id_entidade_exportador"));
    }
};

TEST_F(ImportacaoTest, LeavingMaritimeZeroesTheExtraFreight)
{
    EXPECT_TRUE(AplicaViaTransporteIntermediador(*linha_));
    EXPECT_EQ(Campo("IMPORT_VALOR_ADICIONAL_RENOV")->AsDecimal(), Decimal::Parse(u"120.00"));
    Campo("TPVIA_TRANSPORTE_INTERMEDIARIO")->SetAsInteger(4);
    // Leaving route 1 gives false and writes zero, not NULL, over the 120.00.
    EXPECT_FALSE(AplicaViaTransporteIntermediador(*linha_));
    EXPECT_EQ(Campo("IMPORT_VALOR_ADICIONAL_RENOV")->AsDecimal(), Decimal());
}

TEST_F(ImportacaoTest, OwnAccountImportHasNoIntermediary)
{
    EXPECT_TRUE(AplicaTipoIntermediador(*linha_));
    EXPECT_EQ(Campo("IMPORT_ID_ENTIDADE_INTER")->AsInteger(), 777);
    Campo("IMPORT_TIPO_INTERMEDIADOR")->SetAsInteger(1);
    // Type 1 returns false and empties both the intermediary's entity and name. Going on to type 3
    // returns true but brings neither back.
    EXPECT_FALSE(AplicaTipoIntermediador(*linha_));
    EXPECT_TRUE(Campo("IMPORT_ID_ENTIDADE_INTER")->IsNull());
    EXPECT_TRUE(Campo("NOME_INTERMEDIADOR")->IsNull());
    Campo("IMPORT_TIPO_INTERMEDIADOR")->SetAsInteger(3);
    EXPECT_TRUE(AplicaTipoIntermediador(*linha_));
    EXPECT_TRUE(Campo("IMPORT_ID_ENTIDADE_INTER")->IsNull());  // back: still empty
}

TEST_F(ImportacaoTest, ExporterMustBeAnActiveSupplier)
{
    const struct {
        const char* codigo;
        QVariant entidade;
    } casos[] = {{"8501", 85010}, {"8502", QVariant()}, {"9999", QVariant()}, {"", QVariant()}};
    // The cases share one row, so 8502 has to clear the entity and name that 8501 has just filled.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        Campo("CODIGO_FORNECEDOR_EXPORTADOR")->SetAsString(QString::fromLatin1(c.codigo));
        AplicaExportador(*linha_);
        // A null value also converts to 0, which is why the next line compares nullness as well.
        EXPECT_EQ(Campo("ID_ENTIDADE_EXPORTADOR")->Value().toInt(), c.entidade.toInt());
        EXPECT_EQ(Campo("ID_ENTIDADE_EXPORTADOR")->IsNull(), c.entidade.isNull());
        EXPECT_EQ(Campo("RAZAO_FORNECEDOR_EXPORTADOR")->IsNull(), c.entidade.isNull());
    }
}

TEST_F(ImportacaoTest, AdditionNeedsNumberAndValidManufacturer)
{
    // Replaces the row from SetUp with one that has the columns of an addition.
    Linha(QStringLiteral("NULL::varchar numero_adicao, NULL::varchar codigo_fornecedor, NULL::numeric codigo_fabricante, "
                         "NULL::varchar razao_social_fabricante"));
    // Number and manufacturer are both missing here, and the number is reported first.
    EXPECT_EQ(RecusaAdicao(*linha_), QStringLiteral("O campo número adição deve ser informado!"));
    Campo("NUMERO_ADICAO")->SetAsString(QStringLiteral("001"));
    Campo("CODIGO_FORNECEDOR")->SetAsString(QStringLiteral("8502"));  // inactive: cleared
    AplicaFabricanteAdicao(*linha_);
    EXPECT_EQ(RecusaAdicao(*linha_), QStringLiteral("Código do Fabricante inválido ou não informado!"));
    Campo("CODIGO_FORNECEDOR")->SetAsString(QStringLiteral("8501"));
    AplicaFabricanteAdicao(*linha_);
    // The manufacturer field takes the supplier's entity id, 85010, and not the typed code 8501.
    EXPECT_EQ(Campo("CODIGO_FABRICANTE")->AsInteger(), 85010);
    EXPECT_EQ(Campo("RAZAO_SOCIAL_FABRICANTE")->AsString(), QStringLiteral("Exportadora ativa"));
    // An empty text means the addition is accepted.
    EXPECT_EQ(RecusaAdicao(*linha_), QString());
}

}  // namespace
