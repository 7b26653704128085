/*
 * Checks what saving an imported invoice writes besides its items: payable titles, cost rows, and
 * links to purchase orders with the quantities received. The title tests fill an in-memory grid,
 * save it through Grava, and compare the stored rows as a single text. The order tests call
 * GravaOrdensCompra directly and read back both the links and the received quantities. Each save
 * runs in a transaction that is committed before the results are queried.
 */
#include "platform/db/Transaction.h"
#include "src/xml_import/TabelasImportacao.h"
#include "src/xml_import/TitulosGravacaoImportacao.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/xml_import/ScriptSql.h"

using namespace korva::xml;
using namespace korva::xml::teste;
using platform::Decimal;

// Invoice 8500 of company 1 (total 100.00, index 3) from supplier 8500
// (active entity 8500); supplier 8501 is inactive. The invoice has a
// financial distribution, so each new title gets cost rows. Titles not
// approved keep the table's default approval state 'N'.
class GravacaoTitulosTest : public BancoDeTeste {
protected:
    // The base SetUp goes first, since the script runs on banco_. The single cost row equals the
    // invoice total, so a title's share of the cost is the same amount as the title itself.
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (8500, 1), (8501, 0);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade) VALUES (8500, 8500), (8501, 8501);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_indice, codigo_empresa, valor_total)
  VALUES (8500, 3, 1, 100.00);
INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_objeto_custo, valor)
  VALUES (8500, 8500, 7, 100.00);
)SQL"));
        // Creates the grid's fields, which Titulo looks up by name; without it no title could be
        // added.
        DefineTabelaTitulos(titulos_);
        // Repeats the stored invoice's company and total. The two copies are not tied together, so
        // a test that changes the total decides whether to change the context, the stored row or
        // both.
        contexto_.sequencialNota = 8500;
        contexto_.numeroNota = QStringLiteral("4321");
        contexto_.nNF = QStringLiteral("4321");
        contexto_.totalNota = Decimal(100);
        contexto_.codigoEmpresa = 1;
        contexto_.dataEntrada = QDate(2024, 1, 5);
    }

    // adiantamento is the number of an existing title to be linked as an advance, and 0 means a
    // new title. The flag and SequencialTitulo are set together, and for a new title the number
    // stays empty.
    void Titulo(qint64 fornecedor, QDate vencimento, const char* valor, int aprovado = 0, qint64 adiantamento = 0)
    {
        titulos_.Append();
        titulos_.FieldByName("Fornecedor")->SetAsInteger(fornecedor);
        titulos_.FieldByName("DataVencimento")->SetValue(vencimento);
        titulos_.FieldByName("Valor")->SetAsDecimal(Decimal::Parse(QString::fromLatin1(valor)));
        titulos_.FieldByName("Aprovado")->SetAsInteger(aprovado);
        titulos_.FieldByName("Adiantamento")->SetAsInteger(adiantamento ? 1 : 0);
        if (adiantamento)
            titulos_.FieldByName("SequencialTitulo")->SetAsInteger(adiantamento);
        titulos_.Post();
    }

    // Lists the titles of origin 'M' only, so a linked advance, which keeps origin 'A', does not
    // appear. In SQL a null makes the whole concatenation null and string_agg skips it, so a title
    // without a number, a company or an index would vanish from the list; only the approval state
    // is guarded, by '-'.
    QString Titulos()
    {
        return Valor(QStringLiteral(
            "SELECT string_agg(numero_titulo || ' ' || to_char(data_vencimento, 'DD/MM') || ' ' || valor || ' ' "
            "|| coalesce(situacao_aprovacao, '-') || ' ' || codigo_empresa_local || ' ' || codigo_indice, ', ' "
            "ORDER BY numero_titulo) FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada = 8500 AND origem = 'M'"));
    }

    // The grid's titles, in a transaction of their own.
    std::vector<qint64> Grava()
    {
        platform::db::Transaction transacao(banco_);
        // An exception raised here skips the commit and reaches the caller, which is what the
        // refusal tests wait for.
        auto novos = GravaTitulos(transacao, LeTitulosGravacao(titulos_), contexto_);
        transacao.Commit();
        return novos;
    }

    platform::db::MemTable titulos_;
    ContextoTitulos contexto_;
};

// The titles are entered in the order March, January, February, so a number given by grid position
// would be noticed. January becomes 4321-1 and, as the only one marked, gets A. The last two
// figures of each entry are the company 1 and the invoice's index 3.
TEST_F(GravacaoTitulosTest, TitlesAreNumberedByDueDateWithTheirApproval)
{
    Titulo(8500, QDate(2024, 3, 10), "33.34");
    Titulo(8500, QDate(2024, 1, 10), "33.33", 1);
    Titulo(8500, QDate(2024, 2, 10), "33.33");
    const auto novos = Grava();
    EXPECT_EQ(novos.size(), 3u);
    EXPECT_EQ(Titulos(), QStringLiteral("4321-1 10/01 33.33 A 1 3, 4321-2 10/02 33.33 N 1 3, 4321-3 10/03 33.34 N 1 3"));
    // The invoice's cost of 100.00 is split by each title's share of the total: 33.33, 33.33 and
    // 33.34, which add up to 100.00 again.
    EXPECT_EQ(Valor("SELECT string_agg(c.valor::text, ',' ORDER BY t.numero_titulo) FROM korva_fin.custo_titulo_pagar c "
                    "JOIN korva_fin.titulo_pagar t USING (sequencial_titulo_pagar) WHERE t.sequencial_nota_entrada = 8500"),
              QStringLiteral("33.33,33.33,33.34"))
        << "each new title gets its own cost rows";
}

// The parameter row belongs to the user that korva.usuario() returns, and its company 9 replaces
// the invoice's company 1. Without such a row the title takes company 1, as in the test above.
TEST_F(GravacaoTitulosTest, TheUsersCollectionCompanyIsTakenWhenItHasOne)
{
    Executa(QStringLiteral("INSERT INTO korva_fin.parametro_local_cobranca (codigo_empresa, usuario, codigo_empresa_local) "
                           "VALUES (1, korva.usuario(), 9)"));
    Titulo(8500, QDate(2024, 1, 10), "100");
    Grava();
    EXPECT_EQ(Titulos(), QStringLiteral("4321-1 10/01 100.00 N 9 3"));
}

// The advance is due first and takes number 1, so the new title becomes 4321-2. Together they make
// 40 + 60 = 100, exactly the invoice total, which is still accepted.
TEST_F(GravacaoTitulosTest, AnAdvanceIsLinkedWithoutACostOrApprovalStepOfItsOwn)
{
    ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, valor, origem, numero_titulo)
  VALUES (8590, 8500, 40.00, 'A', 'ADT-1');
INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo, valor, origem)
  VALUES (8590, 8590, 99, 40.00, 'M');
)SQL"));
    // Marked as approved on purpose: the mark must have no effect on a title that already exists,
    // whose state stays N.
    Titulo(8500, QDate(2024, 1, 1), "40", 1, 8590);
    Titulo(8500, QDate(2024, 2, 10), "60", 1);
    Grava();
    EXPECT_EQ(Titulos(), QStringLiteral("4321-2 10/02 60.00 A 1 3")) << "numbering counts the advance";
    EXPECT_EQ(Valor("SELECT sequencial_nota_entrada || ' ' || coalesce(situacao_aprovacao, '-') FROM korva_fin.titulo_pagar "
                    "WHERE sequencial_titulo_pagar = 8590"),
              QStringLiteral("8500 N")) << "not approved by the grid's mark";
    // Object 99 belongs to the advance alone, while the invoice's cost is on object 7. A 7 in this
    // result would mean that the invoice's cost had been spread over the advance as well.
    EXPECT_EQ(Valor("SELECT string_agg(codigo_objeto_custo || ':' || valor, ',') FROM korva_fin.custo_titulo_pagar "
                    "WHERE sequencial_titulo_pagar = 8590"),
              QStringLiteral("99:40.00"))
        << "the advance keeps its own cost rows";
    // The link enters the advance among the invoice's due dates with its 40.00 already counted as
    // paid.
    EXPECT_EQ(Valor("SELECT valor_pago FROM korva_mat.vencimentos_nota WHERE sequencial_titulo_pagar = 8590"),
              QStringLiteral("40.00"));
}

// The cases share one database and one context, and the order matters: the second sets the stored
// invoice total to 0 and nothing sets it back, so it has to stay last.
TEST_F(GravacaoTitulosTest, RefusalsWhileWritingTitles)
{
    Executa(QStringLiteral("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, valor, origem) "
                           "VALUES (8590, 8500, 40.00, 'A')"));
    struct Caso {
        const char* nome;
        qint64 fornecedor, adiantamento;
        const char* total;
        QString texto;
    };
    const Caso casos[] = {
        {"inactive supplier", 8501, 0, "100",
         QStringLiteral("4321 - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")},
        {"invoice of total 0", 8500, 8590, "0",
         QStringLiteral("4321Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!")},
    };
    for (const Caso& caso : casos) {
        // Removes the previous case's title; otherwise the inactive supplier would be refused
        // again before the second case is reached.
        titulos_.EmptyTable();
        Titulo(caso.fornecedor, QDate(2024, 1, 10), "40", 0, caso.adiantamento);
        contexto_.totalNota = Decimal::Parse(QString::fromLatin1(caso.total));
        if (caso.adiantamento)
            Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET valor_total = 0 WHERE sequencial_nota_entrada = 8500"));
        try {
            Grava();
            ADD_FAILURE() << caso.nome;
        } catch (const platform::Exception& e) {
            // The texts are compared to the last character. The first has a dash after the invoice
            // number and ends in a blank, while the second follows the number directly.
            EXPECT_EQ(e.Message(), caso.texto) << caso.nome;
        }
    }
}

// Only the context is lowered to 30 while the stored invoice keeps 100.00, so the limit comes from
// the context: the advance of 40 is above 30 and is refused.
TEST_F(GravacaoTitulosTest, AnAdvanceAboveTheInvoiceTotalIsRefused)
{
    Executa(QStringLiteral("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, valor, origem) "
                           "VALUES (8590, 8500, 40.00, 'A')"));
    Titulo(8500, QDate(2024, 1, 10), "40", 0, 8590);
    contexto_.totalNota = Decimal(30);
    try {
        Grava();
        ADD_FAILURE();
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("4321Atenção! Não é possível adicionar título, pois a somatória dos títulos é "
                                              "superior ao valor total da nota!"));
    }
}

// The first row has warehouse 4 and object 77 and keeps both. The second has warehouse 0, which is
// replaced by the 9 passed in, and no object, which stays null instead of taking 77 from the row
// before. The account 311 is stored as codigo_empenho.
TEST_F(GravacaoTitulosTest, CostRowsKeepTheirOwnObjectAndTakeTheItemsWarehouse)
{
    platform::db::MemTable custos;
    DefineTabelaDistribuicaoCusto(custos);
    struct Linha {
        const char* material;
        int almoxarifado;
        const char* objeto;
        const char* valor;
    };
    const Linha linhas[] = {{"10", 4, "77", "70.00"}, {"10", 0, "", "30.00"}};
    for (const Linha& l : linhas) {
        custos.Append();
        custos.FieldByName("ProdutoPara")->SetAsString(QString::fromLatin1(l.material));
        custos.FieldByName("CodigoAlmoxarifado")->SetAsInteger(l.almoxarifado);
        custos.FieldByName("CodigoContaContabil")->SetAsInteger(311);
        // An object not given leaves the field unset, so that a null, and not a 0 or an empty
        // text, is what has to reach the table.
        if (*l.objeto)
            custos.FieldByName("CodigoObjetoCusto")->SetAsString(QString::fromLatin1(l.objeto));
        custos.FieldByName("Valor")->SetAsDecimal(Decimal::Parse(QString::fromLatin1(l.valor)));
        custos.Post();
    }
    // Hides the row of 30.00. LeCustosGravacao must read it all the same, since a filter set for
    // viewing the grid may not drop costs from the invoice, and must leave the filter on
    // afterwards.
    custos.SetFilter(QStringLiteral("Valor = 70"));
    custos.SetFiltered(true);
    platform::db::Transaction transacao(banco_);
    GravaCustosItens(transacao, 8500, LeCustosGravacao(custos), Decimal(9));
    transacao.Commit();
    EXPECT_TRUE(custos.Filtered()) << "the grid's filter is put back";
    EXPECT_EQ(Valor("SELECT string_agg(codigo_material || '/' || codigo_almoxarifado || '/' || "
                    "coalesce(codigo_objeto_custo::text, 'null') || '/' || codigo_empenho || '/' || valor, ', ' "
                    "ORDER BY id_objeto_custo_item_entrada) FROM korva_mat.objeto_custo_item_entrada "
                    "WHERE sequencial_nota_entrada = 8500"),
              QStringLiteral("10/4/77/311/70.00, 10/9/null/311/30.00"));
}

class GravacaoOrdensTest : public BancoDeTeste {
protected:
    // The invoice brings 8 of material 10, which both the purchase items and the order items hold
    // as two lines of 6, so the quantity has to spill from one line into the next. Material 11 is
    // ordered but not received. The config row is added only if absent, so that the test's UPDATE
    // has a row to change.
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_mat.ordem_compra (sequencial_ordem_compra, codigo_empresa, ano_ordem_compra, numero_ordem_compra)
  VALUES (8500, 1, 2024, 85);
INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade,
  quantidade_recebida) VALUES (8500, 2024, 85, 10, 6, 0), (8501, 2024, 85, 10, 6, 0);
INSERT INTO korva_mat.item_ordem_compra (sequencial_item_ordem_compra, sequencial_ordem_compra, codigo_material,
  quantidade, quantidade_entregue) VALUES (8500, 8500, 10, 6, 0), (8501, 8500, 10, 6, 0), (8502, 8500, 11, 3, 0);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade)
  VALUES (8500, 8500, 10, 8);
INSERT INTO korva.config_korva (id) VALUES (1) ON CONFLICT (id) DO NOTHING;
)SQL"));
    }

    // Gives the received quantities of the purchase items, a blank, then those of the order items,
    // each in id order. The cast to numeric(15,0) drops the decimals for a short text, so a
    // fraction would be rounded here and not seen.
    QString Recebidas()
    {
        const QString compra = Valor(QStringLiteral(
            "SELECT string_agg(quantidade_recebida::numeric(15,0)::text, '/' ORDER BY id_item_compra) "
            "FROM korva_mat.item_compra WHERE numero_ordem_compra = 85"));
        const QString ordem = Valor(QStringLiteral(
            "SELECT string_agg(quantidade_entregue::numeric(15,0)::text, '/' ORDER BY sequencial_item_ordem_compra) "
            "FROM korva_mat.item_ordem_compra WHERE sequencial_ordem_compra = 8500"));
        return compra + QLatin1Char(' ') + ordem;
    }
};

// The 8 received fill the first line with 6 and leave 2 for the second, on both sides, and
// material 11 stays at 0: 6/2 6/2/0. This happens when no start date is set or the entry is
// earlier. From the start date itself the quantities stay at 0, because closing settles them, but
// the order is linked in every case.
TEST_F(GravacaoOrdensTest, OrdersAreLinkedAndSettledUnlessClosingSettlesThem)
{
    struct Caso {
        const char* nome;
        const char* inicio;
        QDate entrada;
        QString recebidas;
    };
    const Caso casos[] = {
        {"no start configured", nullptr, QDate(2024, 5, 1), QStringLiteral("6/2 6/2/0")},
        {"entered before the start", "2024-05-02", QDate(2024, 5, 1), QStringLiteral("6/2 6/2/0")},
        {"entered on the start", "2024-05-01", QDate(2024, 5, 1), QStringLiteral("0/0 0/0/0")},
    };
    for (const Caso& caso : casos) {
        // The cases share the database, so links and quantities are cleared first; without that
        // the third case would still show the 6/2 of the second.
        Executa(QStringLiteral("DELETE FROM korva_mat.ordem_compra_entregue"));
        Executa(QStringLiteral("UPDATE korva_mat.item_compra SET quantidade_recebida = 0"));
        Executa(QStringLiteral("UPDATE korva_mat.item_ordem_compra SET quantidade_entregue = 0"));
        // A null inicio has to become the SQL word NULL, without quotes, while a date is written
        // as a DATE literal.
        Executa(QStringLiteral("UPDATE korva.config_korva SET inicio_baixa_oc_fechamento = %1")
                    .arg(caso.inicio ? QStringLiteral("DATE '%1'").arg(QString::fromLatin1(caso.inicio)) : QStringLiteral("NULL")));
        platform::db::Transaction transacao(banco_);
        // The same order is given twice, once with blanks around its parts, and must be linked
        // once. The order 2024/99 does not exist, and the text with a quote in it matches no order
        // either; both are passed over without an exception.
        GravaOrdensCompra(transacao, 8500,
                          {QStringLiteral(" 2024 / 85 "), QStringLiteral("2024/99"), QStringLiteral("2024/85') OR ('1'='1"),
                           QStringLiteral("2024/85")},
                          caso.entrada);
        transacao.Commit();
        EXPECT_EQ(Valor("SELECT string_agg(sequencial_ordem_compra || ':' || ano_ordem_compra || '/' || numero_ordem_compra, ',') "
                        "FROM korva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 8500"),
                  QStringLiteral("8500:2024/85"))
            << caso.nome << ": an order that does not exist adds nothing";
        EXPECT_EQ(Recebidas(), caso.recebidas) << caso.nome;
    }
}
