// The invoice item as the records layer writes it: the typed row, its
// columns by name, and the item form's statements generated from the one
// column list.
#include "src/records/invoice/RegistroItemEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "tests/records/RegistroFixture.h"
#include "tests/support/FalhaInjetada.h"

#include <cmath>
#include <vector>

using namespace korva::registros;
using korva::test::FalhaInjetada;

namespace {

// Checks two ways an invoice item reaches korva_mat.item_entrada: a typed row handed to
// InsereItemEntrada, and a list whose cached changes go out through prepared statements. The first
// fixture builds a row, inserts it in a transaction and reads it back as a map of column name to
// text; it also covers filling the row by column name. The second opens a query on one note,
// changes it through its fields, posts, and then applies and commits. Its last test takes the
// columns from the database catalog, so a new column comes under test without being named here.
class RegistroItemEntradaTest : public RegistroFixture {
protected:
    void SetUp() override
    {
        RegistroFixture::SetUp();
        // Seeds what the registers answer for the test item: nature 9102 leads to credit type 9903
        // and credit base 9904, and material 9901 has its IPI flag at 1. Item() uses the same
        // nature and material, so a code changed here has to change there and in the expected
        // values too.
        Sql(QStringLiteral(R"SQL(
INSERT INTO korva_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES (9903, 'Crédito de teste');
INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (9904, 'Base de teste');
INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (9102, 9903);
INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (9102, 9904);
INSERT INTO korva_mat.material (codigo_material, nome, destaca_ipi_base_calculo_icms) VALUES (9901, 'Sal mineral', 1)
)SQL"));
    }

    // The figures agree with each other: 2.5 units at 10.1234567 give 25.31, IPI of 10% on that
    // gives 2.53, and 25.31 + 2.53 is the total of 27.84. ICMS of 12% on 25.31 gives 3.04. The
    // quantity of 25 at 1.0123457 is the same purchase in units ten times smaller. Fields not set
    // here stay empty, and the round trip test counts on that.
    static LinhaItemEntrada Item(qint64 chave)
    {
        LinhaItemEntrada l;
        l.sequencialItemEntrada = chave;
        l.sequencialNotaEntrada = 9900;
        l.codigoMaterial = 9901;
        l.codigoAlmoxarifado = 3;
        l.codigoNaturezaOperacao = 9102;
        l.quantidadeConversao = D("2.5");
        l.quantidade = D("25");
        l.unidadeEntrada = QStringLiteral("SC");
        l.valorUnitarioItem = D("10.1234567");
        l.valorMercadoria = D("25.31");
        l.valorTotal = D("27.84");
        l.valorUnitario = D("1.0123457");
        l.descontoNota = D("0.01");
        l.icms = D("12");
        l.baseCalculoIcms = D("25.31");
        l.valorIcmsNfe = D("3.04");
        l.creditaIcms = 1;
        l.ipi = D("10");
        l.valorIpi = D("2.53");
        l.codigoSituacaoTributaria = QStringLiteral("000");
        l.dataRegistroDi = QDate(2026, 3, 4);
        return l;
    }

    // A column without a value is expected to read as an empty string. QMap::value gives the same
    // for a name that is not in the map, so the names looked up have to be spelt exactly as the
    // table's columns, in lower case.
    QMap<QString, QString> Gravado(qint64 chave)
    {
        return Linha(QStringLiteral("SELECT * FROM korva_mat.item_entrada WHERE sequencial_item_entrada = %1").arg(chave));
    }
};

TEST_F(RegistroItemEntradaTest, ItemRoundTripsToTheCentAndLeavesTheRestEmpty)
{
    platform::db::Transaction transacao(banco_);
    InsereItemEntrada(transacao, Item(9910));
    transacao.Commit();
    const auto i = Gravado(9910);
    // The comparison is between texts, so it pins the scale of each column as well as its value:
    // 2.5 comes back as 2.5000, 12 as 12.00, and both unit prices keep their seven decimals.
    const QMap<QString, QString> esperado{
        {"sequencial_nota_entrada", "9900"}, {"codigo_material", "9901"}, {"codigo_almoxarifado", "3"},
        {"codigo_natureza_operacao", "9102"}, {"quantidade_conversao", "2.5000"}, {"quantidade", "25.0000"},
        {"unidade_entrada", "SC"}, {"valor_unitario_item", "10.1234567"}, {"valor_mercadoria", "25.31"},
        {"valor_total", "27.84"}, {"valor_unitario", "1.0123457"}, {"desconto_nota", "0.01"}, {"icms", "12.00"},
        {"base_calculo_icms", "25.31"}, {"valor_icms_nfe", "3.04"}, {"credita_icms", "1"}, {"ipi", "10.00"},
        {"valor_ipi", "2.53"}, {"codigo_situacao_tributaria", "000"}, {"data_registro_di", "2026-03-04"},
        // Columns the row leaves empty stay empty, the credit columns too.
        {"quantidade_und", ""}, {"despesas_acessorias", ""}, {"codigo_tipo_credito", ""}, {"codigo_base_credito", ""},
        {"destaca_ipi_base_calculo_icms", ""}};
    for (auto c = esperado.cbegin(); c != esperado.cend(); ++c)
        EXPECT_EQ(i.value(c.key()), c.value()) << c.key().toStdString();
}

TEST_F(RegistroItemEntradaTest, RegistersGiveTheCreditAndTheIpiInTheIcmsBaseWhenAsked)
{
    LinhaItemEntrada item = Item(9911);
    item.codigoTipoCredito = 1;  // the registers win over the row
    // Without this argument the round trip test gets the same three columns empty, although the
    // registers hold values for nature 9102 and material 9901. The lookups happen only when the
    // caller turns them on.
    ColunasDoCadastro doCadastro;
    doCadastro.creditoDaNatureza = true;
    doCadastro.destaqueIpiDoMaterial = true;
    platform::db::Transaction transacao(banco_);
    InsereItemEntrada(transacao, item, doCadastro);
    item.sequencialItemEntrada = 9912;
    // With no nature there is nothing to look the credit up by. The struct still carries
    // codigoTipoCredito = 1, yet the column is expected empty: once the credit is asked from the
    // registers, the row's own code is not a fallback.
    item.codigoNaturezaOperacao.reset();
    InsereItemEntrada(transacao, item, doCadastro);
    transacao.Commit();
    const auto comNatureza = Gravado(9911);
    EXPECT_EQ(comNatureza.value("codigo_tipo_credito"), "9903");
    EXPECT_EQ(comNatureza.value("codigo_base_credito"), "9904");
    EXPECT_EQ(comNatureza.value("destaca_ipi_base_calculo_icms"), "1");
    const auto semNatureza = Gravado(9912);
    EXPECT_EQ(semNatureza.value("codigo_tipo_credito"), "");
    EXPECT_EQ(semNatureza.value("codigo_base_credito"), "");
}

TEST_F(RegistroItemEntradaTest, ColumnsByNameTakeTheirColumnsKind)
{
    LinhaItemEntrada l;
    // Column names match in upper or lower case, and text is trimmed before it is converted: '
    // 12.30 ' gives 12.30, and '0077' gives 77 in an integer column.
    DefineColuna(l, QStringLiteral("VALOR_TOTAL"), QStringLiteral(" 12.30 "));
    DefineColuna(l, QStringLiteral("codigo_material"), QStringLiteral("0077"));
    // A decimal is taken by an integer column when it has no fraction: 5.000 becomes 5, while 1.5
    // is refused below. Integers convert the other way as well, 4 to a decimal quantity and 123 to
    // the text of NUMERO_DI.
    DefineColuna(l, QStringLiteral("CODIGO_ALMOXARIFADO"), D("5.000"));
    DefineColuna(l, QStringLiteral("QUANTIDADE"), qint64(4));
    DefineColuna(l, QStringLiteral("NUMERO_DI"), qint64(123));
    // Text dates are read day first, so this is 5 March and not 3 May.
    DefineColuna(l, QStringLiteral("DATA_DESEMBARACO"), QStringLiteral("05/03/2026"));
    // Empty text and monostate both mean no value; neither is an error, even for a numeric code.
    DefineColuna(l, QStringLiteral("CODIGO_NATUREZA_OPERACAO"), QString());
    DefineColuna(l, QStringLiteral("ID_PARAMETRO_IMP_ENT_ICMS"), std::monostate());
    EXPECT_EQ(l.valorTotal, D("12.30"));
    EXPECT_EQ(l.codigoMaterial, 77);
    EXPECT_EQ(l.codigoAlmoxarifado, 5);
    EXPECT_EQ(l.quantidade, D("4"));
    EXPECT_EQ(l.numeroDi, QStringLiteral("123"));
    EXPECT_EQ(l.dataDesembaraco, QDate(2026, 3, 5));
    EXPECT_FALSE(l.codigoNaturezaOperacao.has_value());
    EXPECT_FALSE(l.idParametroImpEntIcms.has_value());

    // A code typed wrong is told in Portuguese, with what was typed.
    const struct {
        const char* coluna;
        ValorColuna valor;
        const char* mensagem;
    } recusados[] = {{"COLUNA_QUE_NAO_EXISTE", qint64(1), "korva_mat.item_entrada não tem a coluna COLUNA_QUE_NAO_EXISTE"},
                     {"CODIGO_MATERIAL", QStringLiteral("abc"), "'abc' não é um número inteiro válido"},
                     {"CODIGO_MATERIAL", QStringLiteral(" 12x "), "'12x' não é um número inteiro válido"},
                     {"CODIGO_ALMOXARIFADO", D("1.5"), "'1.5' não é um número inteiro válido"},
                     {"VALOR_TOTAL", QStringLiteral("1,5"), "'1,5' não é um valor numérico válido"},
                     {"DATA_DESEMBARACO", QStringLiteral("31/02/2026"), "'31/02/2026' não é uma data válida"}};
    for (const auto& r : recusados) {
        SCOPED_TRACE(r.coluna);
        try {
            // The error quotes the text after trimming, so ' 12x ' is reported as '12x'. The
            // decimal separator is the point, which is why '1,5' is refused, and 31/02/2026 has
            // the right form but is no day of the calendar.
            DefineColuna(l, QString::fromLatin1(r.coluna), r.valor);
            // Reached only when the bad value is accepted. ADD_FAILURE records the failure without
            // leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const platform::Exception& e) {
            // The messages hold accented letters and are decoded as UTF-8; the column names are
            // plain ASCII, for which Latin-1 is enough.
            EXPECT_EQ(e.Message(), QString::fromUtf8(r.mensagem));
        }
    }
}

TEST_F(RegistroItemEntradaTest, RefusedInsertLeavesNoItem)
{
    // The condition holds for Item(), whose total is 27.84, so it is the database that refuses the
    // insert. Being declared before the transaction, falha is destroyed after it and stays in
    // force until the transaction is gone.
    FalhaInjetada falha(banco_, QStringLiteral("korva_mat.item_entrada"), QStringLiteral("NEW.valor_total > 20"));
    platform::db::Transaction transacao(banco_);
    EXPECT_THROW(InsereItemEntrada(transacao, Item(9913)), platform::Exception);
    EXPECT_EQ(Conta(QStringLiteral("korva_mat.item_entrada"), QStringLiteral("sequencial_item_entrada = 9913")), 0);
    LinhaItemEntrada semChave = Item(9914);
    semChave.sequencialItemEntrada.reset();
    EXPECT_THROW(InsereItemEntrada(transacao, semChave), platform::Exception);
}

// The item form edits the detail's items through these statements: every
// parameter is a field of the items' list (the released flags as LIBERADO_*1).
class ComandosItemEntradaTest : public RegistroFixture {
protected:
    // The update object and the cached mode are in place before the list opens, so that what the
    // tests post waits for Grava instead of reaching the table at once.
    void SetUp() override
    {
        RegistroFixture::SetUp();
        PreparaAtualizacaoItemEntrada(atualizacao_);
        // I.* already brings the released flags under their own names, so the copies need another
        // name, the one ending in 1. NVL makes an empty flag read as 0 in the copy, while the
        // original field stays empty.
        itens_.SQL().SetText(QStringLiteral(R"SQL(SELECT I.*,
       NVL(I.LIBERADO_VALOR_ICMS_NFE, 0) LIBERADO_VALOR_ICMS_NFE1, NVL(I.LIBERADO_VALOR_IPI_NFE, 0) LIBERADO_VALOR_IPI_NFE1,
       NVL(I.LIBERADO_VALOR_PIS_NFE, 0) LIBERADO_VALOR_PIS_NFE1, NVL(I.LIBERADO_VALOR_COFINS_NFE, 0) LIBERADO_VALOR_COFINS_NFE1,
       NVL(I.LIBERADO_VALOR_ISS, 0) LIBERADO_VALOR_ISS1
  FROM korva_mat.item_entrada I WHERE I.sequencial_nota_entrada = 9920 ORDER BY I.sequencial_item_entrada)SQL"));
        itens_.UpdateObject = &atualizacao_;
        itens_.SetCachedUpdates(true);
        itens_.Open();
    }

    // The pending changes go out inside one transaction. CommitUpdates comes last because it
    // settles the list's cache: if a statement is refused, ApplyUpdates throws and neither the
    // commit nor CommitUpdates runs.
    void Grava()
    {
        platform::db::Transaction transacao(banco_);
        itens_.ApplyUpdates();
        transacao.Commit();
        itens_.CommitUpdates();
    }

    platform::db::Field* Campo(const char* nome) { return itens_.FieldByName(QLatin1String(nome)); }

    platform::db::Query itens_{&banco_};
    platform::db::UpdateSQL atualizacao_;
};

TEST_F(ComandosItemEntradaTest, FormsItemIsStoredChangedAndRemoved)
{
    itens_.Insert();
    Campo("SEQUENCIAL_ITEM_ENTRADA")->SetAsInteger(9921);
    Campo("SEQUENCIAL_NOTA_ENTRADA")->SetAsInteger(9920);
    Campo("VALOR_MERCADORIA")->SetAsDecimal(D("1000.05"));
    Campo("VALOR_FRETE")->SetAsDecimal(D("0.10"));
    // The flag is typed in the copy and expected in liberado_valor_ipi_nfe. The ICMS copy is left
    // alone, and its column is expected as 0 rather than empty.
    Campo("LIBERADO_VALOR_IPI_NFE1")->SetAsInteger(1);
    Campo("OPERACAO_ST_DIEF")->SetAsInteger(7);  // not written by a new item
    itens_.Post();
    Grava();
    auto i = Linha(QStringLiteral("SELECT * FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 9921"));
    const QMap<QString, QString> novo{{"valor_mercadoria", "1000.05"}, {"valor_frete", "0.10"},
                                      {"liberado_valor_ipi_nfe", "1"}, {"liberado_valor_icms_nfe", "0"},
                                      // Never stored empty by the form.
                                      {"quantidade", "0.0000"},         {"valor_total", "0.00"},
                                      {"icms", "0.00"},                 {"credita_ipi", "0"},
                                      {"aliquota_desoneracao", "0.00"}, {"operacao_st_dief", ""},
                                      // Stored as it comes.
                                      {"valor_unitario_item", ""},      {"base_calculo_icms", ""}};
    for (auto c = novo.cbegin(); c != novo.cend(); ++c)
        EXPECT_EQ(i.value(c.key()), c.value()) << c.key().toStdString();

    // The list still stands on the row just saved, so it is edited, and later deleted, without
    // reopening or searching.
    itens_.Edit();
    Campo("VALOR_TOTAL")->SetAsDecimal(D("1100.06"));
    // A cleared copy has to be stored as 0, replacing the 1 saved by the insert.
    Campo("LIBERADO_VALOR_IPI_NFE1")->Clear();
    // The same value was typed before the insert and did not reach the table. Here it must, since
    // the changing statement writes this column and the inserting one does not.
    Campo("OPERACAO_ST_DIEF")->SetAsInteger(7);
    itens_.Post();
    Grava();
    i = Linha(QStringLiteral("SELECT * FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 9921"));
    EXPECT_EQ(i.value("valor_total"), "1100.06");
    EXPECT_EQ(i.value("liberado_valor_ipi_nfe"), "0");
    EXPECT_EQ(i.value("operacao_st_dief"), "7");

    itens_.Delete();
    Grava();
    EXPECT_EQ(Conta(QStringLiteral("korva_mat.item_entrada"), QStringLiteral("sequencial_item_entrada = 9921")), 0);
}

// Every column of the item, as the catalog lists it: an item holding one
// value in each is edited to another in every field, and the form's save
// stores each column the form edits and leaves the others as they were.
TEST_F(ComandosItemEntradaTest, EveryColumnTheFormEditsIsStoredAndNoOtherIsTouched)
{
    struct ColunaTabela {
        QString nome, tipo;
        // Digits before the decimal point, that is precision minus scale: a numeric(10,2) gives 8.
        // It limits the number that can be typed without overflowing the column.
        int digitosInteiros = -1;  // -1: unbounded
        int tamanho = -1;
    };
    std::vector<ColunaTabela> colunas;
    {
        // The ordinal order fixes the index of each column, and novo() derives the typed value
        // from that index.
        const auto r = banco_.Execute(QStringLiteral(
            "SELECT column_name, data_type, numeric_precision - numeric_scale, character_maximum_length "
            "FROM information_schema.columns WHERE table_schema = 'korva_mat' AND table_name = 'item_entrada' "
            "ORDER BY ordinal_position"));
        for (int i = 0; i < PQntuples(r.get()); ++i) {
            ColunaTabela c;
            c.nome = QString::fromUtf8(PQgetvalue(r.get(), i, 0));
            c.tipo = QString::fromUtf8(PQgetvalue(r.get(), i, 1));
            // PQgetvalue gives an empty string for a null, which toInt would turn into 0. Testing
            // for null first keeps -1, so an unbounded column is not taken for one with no digits.
            if (!PQgetisnull(r.get(), i, 2))
                c.digitosInteiros = QString::fromUtf8(PQgetvalue(r.get(), i, 2)).toInt();
            if (!PQgetisnull(r.get(), i, 3))
                c.tamanho = QString::fromUtf8(PQgetvalue(r.get(), i, 3)).toInt();
            colunas.push_back(c);
        }
    }
    // The loops below check nothing when the list is empty, so a catalog query that finds no
    // table, or only part of the columns, has to stop the test here.
    ASSERT_GT(colunas.size(), 180u);

    // The value stored first (1, 'o', 1 January) and the one the form types
    // (another per column, within the column's size).
    auto antigo = [](const ColunaTabela& c) -> QString {
        // One digit or one letter fits even the narrowest column, so this value needs no size
        // check.
        if (c.tipo == u"numeric" || c.tipo == u"bigint")
            return QStringLiteral("1");
        if (c.tipo == u"date" || c.tipo.startsWith(u"timestamp"))
            return QStringLiteral("2026-01-01");
        return QStringLiteral("o");
    };
    auto novo = [](const ColunaTabela& c, int i) -> QString {
        if (c.tipo == u"numeric") {
            // The ceiling is 9 for one integer digit, 99 for two, and 9999 from four digits up or
            // when unbounded. The result runs from 2 to the ceiling and so never equals the old
            // value of 1: with one digit, column 17 gives 2 + 17 % 8 = 3.
            const int teto = c.digitosInteiros < 0 || c.digitosInteiros > 4 ? 9999 : int(std::pow(10, c.digitosInteiros)) - 1;
            return QString::number(2 + i % (teto - 1));
        }
        // Days stay between 01 and 28, which February always has: column 30 gives 1 + 30 % 28 = 3,
        // written as 2026-02-03.
        if (c.tipo == u"date" || c.tipo.startsWith(u"timestamp"))
            return QStringLiteral("2026-02-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        // The text is cut to the column's size: column 57 gives N57, N5 in a column of two
        // characters and N in a column of one. Even a single N differs from the old 'o'.
        const QString texto = QStringLiteral("N%1").arg(i);
        return c.tamanho > 0 ? texto.left(c.tamanho) : texto;
    };

    QStringList nomes, valores;
    for (const ColunaTabela& c : colunas) {
        nomes << c.nome;
        // Only the two keys get real numbers. Other values go in as quoted literals, which
        // PostgreSQL converts to each column's type, so one form serves numbers, dates and text.
        // The server's columns are filled too, which puts versao_registro at 1.
        valores << (c.nome == u"sequencial_item_entrada"   ? QStringLiteral("9922")
                    : c.nome == u"sequencial_nota_entrada" ? QStringLiteral("9920")
                                                           : u'\'' + antigo(c) + u'\'');
    }
    Sql(QStringLiteral("INSERT INTO korva_mat.item_entrada (%1) VALUES (%2)").arg(nomes.join(u','), valores.join(u',')));
    // SetUp opened the list before this row existed, so it has to be opened again to bring the row
    // in.
    itens_.Close();
    itens_.Open();
    ASSERT_TRUE(itens_.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), 9922));

    // The row's version and its stamps are the server's: never typed.
    auto doServidor = [](const QString& nome) {
        return nome == u"versao_registro" || nome == u"sessao_versao" || nome == u"base_versao_sessao"
               || nome == u"usuario_versao";
    };
    // Keeps what was typed in each column; the comparison after the save reads it from here.
    QMap<QString, QString> digitado;
    itens_.Edit();
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        const ColunaTabela& c = colunas[i];
        if (c.nome == u"sequencial_item_entrada" || c.nome == u"sequencial_nota_entrada" || doServidor(c.nome))
            continue;
        const QString valor = novo(c, int(i));
        digitado.insert(c.nome, valor);
        // The temporary byte array lives until the end of the full expression, long enough for
        // Campo to read the pointer. Splitting this line would leave the pointer dangling.
        auto* campo = Campo(c.nome.toUpper().toLatin1().constData());
        if (c.tipo == u"numeric")
            campo->SetAsDecimal(platform::Decimal::Parse(valor));
        else if (c.tipo == u"date" || c.tipo.startsWith(u"timestamp"))
            campo->SetAsDateTime(QDateTime(QDate::fromString(valor, Qt::ISODate), QTime(0, 0)));
        else
            campo->SetAsString(valor);
    }
    // The released flags come from the form's own check boxes.
    for (const char* liberado : {"LIBERADO_VALOR_ICMS_NFE1", "LIBERADO_VALOR_IPI_NFE1", "LIBERADO_VALOR_PIS_NFE1",
                                 "LIBERADO_VALOR_COFINS_NFE1", "LIBERADO_VALOR_ISS1"})
        Campo(liberado)->SetAsInteger(0);
    itens_.Post();
    Grava();

    // Columns the form never writes, and those it writes from another field.
    // (the counted quantity comes from the reception's conference, never from the form)
    const QStringList intocadas{QStringLiteral("id_item_compra"), QStringLiteral("quantidade_conferida")};
    // These columns were also typed in their own fields, with values that must not reach the
    // table. The two rates and the ICMS situation follow another field. The flags follow the
    // copies set to 0, which differs from both the old 1 and the typed number, so a 0 can only
    // come from there.
    const QMap<QString, QString> deOutroCampo{
        {QStringLiteral("aliquota_icms_nfe"), digitado.value(QStringLiteral("icms"))},
        {QStringLiteral("aliquota_ipi_nfe"), digitado.value(QStringLiteral("ipi"))},
        {QStringLiteral("situacao_tributaria_icms"), digitado.value(QStringLiteral("codigo_situacao_tributaria"))},
        {QStringLiteral("liberado_valor_icms_nfe"), QStringLiteral("0")},
        {QStringLiteral("liberado_valor_ipi_nfe"), QStringLiteral("0")},
        {QStringLiteral("liberado_valor_pis_nfe"), QStringLiteral("0")},
        {QStringLiteral("liberado_valor_cofins_nfe"), QStringLiteral("0")},
        {QStringLiteral("liberado_valor_iss"), QStringLiteral("0")},
    };
    const auto gravado = Linha(QStringLiteral("SELECT * FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 9922"));
    for (const ColunaTabela& c : colunas) {
        if (c.nome == u"sequencial_item_entrada" || c.nome == u"sequencial_nota_entrada" || doServidor(c.nome))
            continue;
        // An untouched column must still hold its old value, although another was typed in its
        // field. Next come the columns fed by another field, and the rest must hold what was typed
        // in them.
        const QString esperado = intocadas.contains(c.nome)       ? antigo(c)
                                 : deOutroCampo.contains(c.nome) ? deOutroCampo.value(c.nome)
                                                                 : digitado.value(c.nome);
        const QString lido = gravado.value(c.nome);
        // Numbers are compared by value because the stored text carries the column's scale: 5.00
        // equals 5. The test for empty comes first, so Parse is not given an empty text.
        if (c.tipo == u"numeric")
            EXPECT_TRUE(!lido.isEmpty() && platform::Decimal::Parse(lido) == platform::Decimal::Parse(esperado))
                << c.nome.toStdString() << ": " << lido.toStdString() << " != " << esperado.toStdString();
        else
            EXPECT_EQ(lido.left(10), esperado) << c.nome.toStdString();
    }
    // The row went in with version 1 and was saved once.
    EXPECT_EQ(gravado.value(QStringLiteral("versao_registro")), QStringLiteral("2"));
}

}  // namespace
