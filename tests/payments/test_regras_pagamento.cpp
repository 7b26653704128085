/*
 * Checks the payment rules at two levels: plain functions (rounding and the search criteria)
 * against literal tables, and the open-title list and the currency work table against a database.
 * The list tests insert titles by key and open the list through one helper, which loads the SQL,
 * switches its blocks on, binds the parameters and only then opens the query. The currency tests
 * write through the application's shared connection and read back either there or on the fixture's
 * own connection. That difference separates rows private to the session, and work not yet
 * committed, from what other sessions can see.
 */
#include "tests/payments/PagamentoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/payments/FiltroTitulosAbertos.h"
#include "src/payments/MarcacaoTitulos.h"
#include "src/payments/MoedasPagamento.h"
#include "src/payments/SQLPagamentoTitulo.h"
#include "tests/support/FalhaInjetada.h"

#include <map>

namespace {

using namespace korva::pagamento;
using platform::Decimal;

// Rounding sends an exact half to the even neighbour. 0.125 lies midway between 0.12 and 0.13 and
// becomes 0.12, while 0.375 becomes 0.38, so half-up rounding would fail on the first. 1.2351 is
// past the midpoint and simply goes up to 1.24, and -0.125 mirrors the positive case.
TEST(RedondaTest, MeioVaiParaOParVizinho)
{
    // Values are kept as text so that Decimal::Parse builds them exactly. A double cannot hold
    // 0.135, so the tie under test would already be lost before the rounding.
    const struct {
        const char* valor;
        int casas;
        const char* esperado;
    } casos[] = {{"0.125", 2, "0.12"}, {"0.375", 2, "0.38"}, {"0.135", 2, "0.14"}, {"-0.125", 2, "-0.12"},
                 {"2.5", 0, "2"},      {"3.5", 0, "4"},      {"1.2351", 2, "1.24"}};
    for (const auto& c : casos)
        EXPECT_EQ(Redonda(Decimal::Parse(QString::fromLatin1(c.valor)), c.casas), Decimal::Parse(QString::fromLatin1(c.esperado)))
            << c.valor;
}

// Ties each criterion to the SQL block it switches on and to the controls the screen offers for
// it. The row with -1 shows the fallback: a number outside the list behaves as the due-date
// period.
TEST(CriterioTest, BlocoEControlesDeCadaCriterio)
{
    const struct {
        int criterio;
        const char* bloco;
        // Exactly one of the first five flags is set in each row, the control that takes the
        // search value. The last flag, executa, is set for supplier, remittance and period and
        // clear for the key and text criteria.
        bool chave, texto, fornecedor, remessa, periodo, executa;
    } casos[] = {
        {CriterioChave, "CHAVE", true, false, false, false, false, false},
        {CriterioNumeroTitulo, "CHAVE", false, true, false, false, false, false},
        {CriterioFornecedor, "FORNECEDOR", false, false, true, false, false, true},
        {CriterioPeriodo, "VENCIMENTO", false, false, false, false, true, true},
        {CriterioCodigoBarras, "CHAVE", false, true, false, false, false, false},
        {CriterioRemessa, "", false, false, false, true, false, true},
        {CriterioRetencao, "RETENCAO", false, false, true, false, false, true},
        {CriterioOrdemVenda, "CHAVE", false, true, false, false, false, false},
        {CriterioReferenciaFrigorifico, "CHAVE", false, true, false, false, false, false},
        {CriterioReferenciaCliente, "CHAVE", false, true, false, false, false, false},
        {-1, "VENCIMENTO", false, false, false, false, true, true},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(BlocoDoCriterio(c.criterio), QLatin1String(c.bloco)) << c.criterio;
        const ControlesCriterio k = ControlesDoCriterio(c.criterio);
        EXPECT_EQ(k.chave, c.chave) << c.criterio;
        EXPECT_EQ(k.texto, c.texto) << c.criterio;
        EXPECT_EQ(k.fornecedor, c.fornecedor) << c.criterio;
        EXPECT_EQ(k.remessa, c.remessa) << c.criterio;
        EXPECT_EQ(k.periodo, c.periodo) << c.criterio;
        EXPECT_EQ(k.executa, c.executa) << c.criterio;
    }
    // Ten texts match the ten named criteria; the -1 fallback has none. The check at position 5
    // catches a text inserted or moved ahead of the remittance one.
    EXPECT_EQ(TextosCriterios().size(), 10);
    EXPECT_EQ(TextosCriterios().at(5), QStringLiteral("Remessa Pagamento"));
}

class ListaTitulosTest : public teste_pagamento::PagamentoFixture {
protected:
    // The list opened by one criterion with the values every search binds.
    std::unique_ptr<platform::db::Query> Lista(int criterio, ParametrosListagem p = {}, qint64 grupo = 0)
    {
        // The query works on the fixture's connection, so a list sees the rows the test has just
        // inserted. Ownership goes to the caller, which may keep two lists open at once.
        auto q = std::make_unique<platform::db::Query>(&Data_Base());
        q->SQL().SetText(SQLTitulosAbertos());
        // The same group goes to the block selection here and to the bound parameter below.
        // Setting only p.grupoEmpenho in a test has no effect, because the argument overwrites it.
        AtivaBlocosTitulos(*q, criterio, grupo);
        p.grupoEmpenho = grupo;
        // The default location applies only when both company and location are zero, so a test
        // that sets either one keeps exactly what it gave.
        if (p.empresa == 0 && p.local == 0)
            p.local = 1;
        // The default base date is a Monday, which the late-days test relies on through the clock
        // and the release test through the remittance date.
        if (!p.dataBase.isValid())
            p.dataBase = QDate(2024, 6, 3);
        if (p.usuario.isEmpty())
            p.usuario = QStringLiteral("POSTGRES");
        // Only the initial date is looked at: a test that gives just the final date has it
        // replaced by the whole of 2024. That default is what keeps a title due in January 2025
        // out of the list.
        if (!p.inicial.isValid()) {
            p.inicial = QDate(2024, 1, 1);
            p.final_ = QDate(2024, 12, 31);
        }
        DefineParametros(*q, p);
        q->Open();
        return q;
    }

    // Maps title key to the field's text, so expectations do not depend on the row order of the
    // list. A title listed twice would collapse into one entry, which is why some tests also check
    // RecordCount. The cursor is left at the end.
    std::map<qint64, QString> Coluna(platform::db::Query& q, const char* campo)
    {
        std::map<qint64, QString> valores;
        for (q.First(); !q.Eof(); q.Next())
            valores[q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsLargeInt()] = q.FieldByName(campo)->AsString();
        return valores;
    }
};

// On Monday 3 June the Saturday and Sunday titles, two and one calendar days old, count 0 days
// late, while the Friday one counts its full 3. The title due on the 10th gives -7.
TEST_F(ListaTitulosTest, DiasDeAtrasoDeslocamOFimDeSemanaSoNaSegunda)
{
    Titulo(1, QStringLiteral("2024-06-01"));  // Saturday
    Titulo(2, QStringLiteral("2024-06-02"));  // Sunday
    Titulo(3, QStringLiteral("2024-05-31"));  // Friday
    // The daily interest of 2 is there to expose a missing guard: multiplied by -7 days it would
    // give -14, and the expected interest is 0.
    Titulo(4, QStringLiteral("2024-06-10"), QStringLiteral("mora_diaria = 2"));  // not due yet
    auto segunda = Lista(CriterioPeriodo);
    EXPECT_EQ(Coluna(*segunda, "DIAS_ATRASO"),
              (std::map<qint64, QString>{{1, "0"}, {2, "0"}, {3, "3"}, {4, "-7"}}));
    // Interest only for days really late.
    EXPECT_EQ(Coluna(*segunda, "VALOR_MORA")[4].toDouble(), 0.0);

    // On Tuesday the same titles count plain calendar days, 3 and 2. Lista still binds 3 June as
    // the base date, so the changed result shows that the delay follows the clock and not that
    // parameter.
    FixaRelogio(QDateTime(QDate(2024, 6, 4), QTime(9, 0)));
    auto terca = Lista(CriterioPeriodo);
    EXPECT_EQ(Coluna(*terca, "DIAS_ATRASO")[1], QStringLiteral("3"));
    EXPECT_EQ(Coluna(*terca, "DIAS_ATRASO")[2], QStringLiteral("2"));
}

// Title 4 stays in the list because it is paid by portfolio, but with nothing open. That leaves
// 1000, 300 in currency 2 and 200 in currency 3 to be totalled.
TEST_F(ListaTitulosTest, ItemEletronicoSemRetornoMostraAbertoZeroETotaisPorMoeda)
{
    Titulo(1);
    Titulo(2, QStringLiteral("2024-06-11"), QStringLiteral("codigo_indice = 2, valor = 300"));
    Titulo(3, QStringLiteral("2024-06-12"), QStringLiteral("codigo_indice = 3, valor = 200"));
    // Waiting for the bank's return of an electronic remittance, paid by portfolio.
    Titulo(4, QStringLiteral("2024-06-13"), QStringLiteral("valor = 500, valor_carteira = 500"));
    Executa(QStringLiteral("INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, tipo, situacao) "
                           "VALUES (70, 1, 'E', 'E');"
                           "INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_titulo_pagar, "
                           "sequencial_pagamento) VALUES (1, 4, 70)"));
    // The national total is 1000 + 200 + 0 = 1200: currency 3 is added at face value, not
    // converted, and currency 2 goes to its own total of 300. Three distinct currencies are
    // counted.
    auto q = Lista(CriterioPeriodo);
    EXPECT_EQ(q->RecordCount(), 4);
    const auto aberto = Coluna(*q, "VALOR_ABERTO");
    EXPECT_EQ(Decimal::Parse(aberto.at(4)), Decimal(0));
    EXPECT_EQ(Decimal::Parse(aberto.at(1)), Decimal(1000));
    // The national total leaves out the first foreign currency, which has its own.
    EXPECT_EQ(q->FieldByName("VALOR_TOTAL_ABERTO_NAC")->AsDecimal(), Decimal(1200));
    EXPECT_EQ(q->FieldByName("VALOR_TOTAL_ABERTO_EST1")->AsDecimal(), Decimal(300));
    EXPECT_EQ(q->FieldByName("INDICES_SELECIONADOS")->AsInteger(), 3);
    // A quote appears only for the currency that is neither the national nor the first foreign
    // one; the other two come back as empty text.
    const auto cotacao = Coluna(*q, "COTACAO_DIA");
    EXPECT_TRUE(cotacao.at(1).isEmpty());
    EXPECT_TRUE(cotacao.at(2).isEmpty());
    EXPECT_EQ(cotacao.at(3), QStringLiteral("R$ 5.500"));
}

// The latest remittance decides, not any earlier rejection. Title 3 has an 'R' in 71 but was sent
// again in 72, so it leaves the list, and only title 2 remains. None of them is paid by portfolio,
// unlike title 4 in the test above, which stayed listed.
TEST_F(ListaTitulosTest, RemessaEletronicaSemRetornoTiraOTituloDaLista)
{
    Titulo(1);
    Titulo(2);
    Titulo(3);
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, tipo, situacao) VALUES "
        "(70, 1, 'E', 'E'), (71, 1, 'E', 'E'), (72, 1, 'E', 'E');"
        // 1: sent, no return; 2: rejected by the bank in its latest remittance; 3: rejected, then sent again.
        "INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_titulo_pagar, "
        "sequencial_pagamento, retorno) VALUES (1, 1, 70, NULL), (2, 2, 71, 'R'), (3, 3, 71, 'R'), (4, 3, 72, 'A')"));
    auto q = Lista(CriterioPeriodo);
    EXPECT_EQ(Coluna(*q, "NUMERO_TITULO"), (std::map<qint64, QString>{{2, "NF-2"}}));
}

// With acceptance mandatory, the note without an approval date disappears, the approved one stays,
// and the forecast is listed although it has no approval.
TEST_F(ListaTitulosTest, AceiteObrigatorioEscondeNotaSemAceiteEListaPrevisao)
{
    Titulo(1, QStringLiteral("2024-06-10"), QStringLiteral("origem = 'M'"));
    Titulo(2, QStringLiteral("2024-06-10"), QStringLiteral("origem = 'M', data_aprovacao_pagto = DATE '2024-05-20'"));
    Titulo(3, QStringLiteral("2024-06-10"), QStringLiteral("origem = 'P'"));
    Executa(QStringLiteral("UPDATE korva.config_korva SET obrigatorio_aceite_pagamento = 1"));
    auto q = Lista(CriterioPeriodo);
    const auto origem = Coluna(*q, "DESCRICAO_ORIGEM");
    EXPECT_EQ(origem, (std::map<qint64, QString>{{2, "Notas de Entradas"}, {3, "Previsões"}}));
    // With the flag null no title passes, not even the two that the value 1 lets through.
    Executa(QStringLiteral("UPDATE korva.config_korva SET obrigatorio_aceite_pagamento = NULL"));
    EXPECT_TRUE(Lista(CriterioPeriodo)->IsEmpty());
}

// Each title from 2 to 7 differs from title 1 in one respect. Titles 4 to 7 must stay out of every
// search below, while 2 and 3 come and go with the filter under test.
TEST_F(ListaTitulosTest, FiltrosDeEmpresaMoedaEspecieFornecedorEGrupo)
{
    Titulo(1);
    Titulo(2, QStringLiteral("2024-06-10"), QStringLiteral("codigo_empresa = 2, codigo_empresa_local = 2"));
    Titulo(3, QStringLiteral("2024-06-10"), QStringLiteral("codigo_indice = 3"));
    Titulo(4, QStringLiteral("2024-06-10"), QStringLiteral("sequencial_especie_titulo = 2"));  // not granted
    Titulo(5, QStringLiteral("2024-06-10"), QStringLiteral("situacao_aprovacao = 'N'"));
    Titulo(6, QStringLiteral("2024-06-10"), QStringLiteral("data_baixa = DATE '2024-06-01'"));
    Titulo(7, QStringLiteral("2025-01-10"));  // out of the period
    // Title 3 also gets the other supplier and a cost on charge 77, which belongs to group 9. The
    // currency, supplier and group searches can therefore each single it out.
    Executa(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (200, 'Outro');"
                           "UPDATE korva_fin.titulo_pagar SET codigo_fornecedor = 200 WHERE sequencial_titulo_pagar = 3;"
                           "INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao) VALUES (9, 'Gado');"
                           "INSERT INTO korva_ger.empenho (codigo_empenho, codigo_grupo_empenho) VALUES ('77', 9);"
                           "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
                           "codigo_empenho, valor) VALUES (1, 3, 77, 1000)"));

    // Takes the query by value, so each list is closed and freed as soon as its keys are read.
    // Unlike Coluna it keeps row order and repeated keys, so a join that duplicated a title would
    // show.
    auto chaves = [&](std::unique_ptr<platform::db::Query> q) {
        QList<qint64> lista;
        for (q->First(); !q->Eof(); q->Next())
            lista << q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsLargeInt();
        return lista;
    };
    EXPECT_EQ(chaves(Lista(CriterioPeriodo)), (QList<qint64>{1, 3}));
    // With this flag on, the title of company 2 joins the list although the default location is
    // still 1.
    ParametrosListagem todas;
    todas.utilizaEmpresaLocalCC = 1;
    EXPECT_EQ(chaves(Lista(CriterioPeriodo, todas)), (QList<qint64>{1, 2, 3}));
    ParametrosListagem segunda;
    segunda.empresa = 2;
    segunda.local = 2;
    EXPECT_EQ(chaves(Lista(CriterioPeriodo, segunda)), (QList<qint64>{2}));
    ParametrosListagem euro;
    euro.codigoIndice = 3;
    EXPECT_EQ(chaves(Lista(CriterioPeriodo, euro)), (QList<qint64>{3}));
    ParametrosListagem fornecedor;
    fornecedor.fornecedor = 200;
    EXPECT_EQ(chaves(Lista(CriterioFornecedor, fornecedor)), (QList<qint64>{3}));
    EXPECT_EQ(chaves(Lista(CriterioPeriodo, {}, 9)), (QList<qint64>{3}));
    // Clears the key list before filling it, so keys left under number 1 by earlier work cannot
    // widen the search. Title 6 is asked for by key and still missing: a written-off title is not
    // listed even when named.
    korva::LimpaClausulaIn(1);
    korva::InsereClausulaIn(1, 3);
    korva::InsereClausulaIn(1, 6);
    EXPECT_EQ(chaves(Lista(CriterioChave)), (QList<qint64>{3}));
}

// Each remittance differs from the accepted one in a single point: 81 is not approved and 82 is
// approved for the following day. Only title 1, in 80, passes.
TEST_F(ListaTitulosTest, LiberacaoDePagamentoSoListaRemessaAprovadaDaDataBase)
{
    Titulo(1);
    Titulo(2);
    Titulo(3);
    Executa(QStringLiteral(
        "UPDATE korva_fin.parametros SET utiliza_liberacao_pagamento = 1 WHERE codigo_empresa = 1;"
        "INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, tipo, situacao, data_pagamento) "
        "VALUES (80, 1, 'C', 'A', DATE '2024-06-03'), (81, 1, 'C', 'P', DATE '2024-06-03'), (82, 1, 'C', 'A', DATE '2024-06-04');"
        "INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_titulo_pagar, "
        "sequencial_pagamento, retorno) VALUES (1, 1, 80, 'A'), (2, 2, 81, 'A'), (3, 3, 82, 'A')"));
    auto q = Lista(CriterioPeriodo);
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsLargeInt(), 1);
    // Asking for remittance 81 by its own number does not get round the approval: the list is
    // empty.
    ParametrosListagem outra;
    outra.sequencialPagamento = 81;
    EXPECT_TRUE(Lista(CriterioRemessa, outra)->IsEmpty());
}

// Covers the currency chosen per key for a settlement, held in a work table whose rows only the
// writing session sees.
class MoedasTest : public teste_pagamento::PagamentoFixture {
protected:
    // Reads through the shared connection because the fixture's own connection would find nothing.
    // With no rows string_agg yields null, which becomes an empty string.
    QString Linhas()
    {
        return korva::sql::Valor(QStringLiteral("SELECT string_agg(chave || ':' || moeda, ' ' ORDER BY chave) "
                                                "FROM korva_fin.temp_moeda_liquidacao"))
            .toString();
    }
};

// The second call replaces key 11, leaves key 10 alone and gives key 12 twice in one batch, where
// the later value wins: 12:1 then 12:2 ends as 12:2.
TEST_F(MoedasTest, RegistraSubstituiEUltimaRepeticaoVence)
{
    RegistraMoedas({{10, 1}, {11, 2}});
    RegistraMoedas({{11, 3}, {12, 1}, {12, 2}});
    EXPECT_EQ(Linhas(), QStringLiteral("10:1 11:3 12:2"));
    AtualizaMoeda(10, 3);
    EXPECT_EQ(Linhas(), QStringLiteral("10:3 11:3 12:2"));
    // Another session sees none of them.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.temp_moeda_liquidacao")), QStringLiteral("0"));
    ExcluiMoedas();
    EXPECT_TRUE(Linhas().isEmpty());
}

// The batch gives new currencies to two existing keys and adds a third, and only the insert of key
// 12 is refused. Both existing keys must keep currency 1, so the replacement and the insert have
// to succeed or fail together.
TEST_F(MoedasTest, RegistroRecusadoNaoDeixaNadaPelaMetade)
{
    RegistraMoedas({{10, 1}, {11, 1}});
    {
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.temp_moeda_liquidacao_dados"),
                                         QStringLiteral("TG_OP = 'INSERT' AND NEW.chave = 12"));
        try {
            RegistraMoedas({{10, 3}, {11, 3}, {12, 3}});
            ADD_FAILURE() << "the refused row did not stop the registration";
        } catch (const platform::Exception& e) {
            EXPECT_TRUE(e.Message().contains(falha.Mensagem())) << e.Message().toStdString();
        }
    }
    // Neither the replaced rows were lost nor the new ones half written.
    EXPECT_EQ(Linhas(), QStringLiteral("10:1 11:1"));
}

// The caller may be in the middle of its own transaction. If registering or emptying committed,
// index 9 would survive the rollback at the end of the block, so a count of 0 shows that neither
// did.
TEST_F(MoedasTest, EscreverOuEsvaziarNaoConfirmaOTrabalhoPendente)
{
    {
        platform::db::Transaction pendente(korva::BancoCompartilhado());
        korva::sql::Executa(QStringLiteral("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (9, 'Pendente')"));
        RegistraMoedas({{1, 1}});
        ExcluiMoedas();
        // Never committed: the guard rolls it back.
    }
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.indice WHERE codigo_indice = 9")), QStringLiteral("0"));
}

// A currency without a quote on the date gives no value rather than 0, so the caller has to handle
// that case. The national currency is worth 1.
TEST_F(MoedasTest, IndiceEConversaoDeMoedas)
{
    const QDate data(2024, 6, 3);
    EXPECT_EQ(ValorIndice(3, data), Decimal::Parse(u"5.5"));
    EXPECT_EQ(ValorIndice(1, data), Decimal(1));
    EXPECT_FALSE(ValorIndice(3, QDate(2024, 1, 1)).has_value());
    EXPECT_EQ(ConversaoMoedas(std::nullopt, 3, 1, data), Decimal::Parse(u"5.5"));
    EXPECT_EQ(ConversaoMoedas(std::nullopt, 2, 2, data), Decimal(1));
    // Going from national to foreign divides by the quote: 1 / 5.5 = 0.18181..., which rounds to
    // 0.1818 at four places.
    EXPECT_EQ(Redonda(*ConversaoMoedas(std::nullopt, 1, 3, data), 4), Decimal::Parse(u"0.1818"));
    // The title's closed exchange rate wins when above 0.
    EXPECT_EQ(ConversaoMoedas(Decimal::Parse(u"4.9"), 3, 1, data), Decimal::Parse(u"4.9"));
    // A closed rate of 0 counts as none, and the day's quote of 5.5 is used.
    EXPECT_EQ(ConversaoMoedas(Decimal(0), 3, 1, data), Decimal::Parse(u"5.5"));
}

// All rows are marked and the second is then cleared by hand, giving 1, 0, 1. Inverting must work
// row by row to reach 0, 1, 0; copying one row's state to all would fail.
TEST_F(ListaTitulosTest, InverterMarcasTrocaCadaLinha)
{
    Titulo(1);
    Titulo(2);
    Titulo(3);
    auto q = Lista(CriterioPeriodo);
    // With cached updates the marks are posted to the dataset only and are not sent to the
    // database.
    q->SetCachedUpdates(true);
    MarcaColunaTodos(*q, Marcacao::MarcaTodos);
    q->First();
    q->Next();
    q->Edit();
    q->FieldByName("SELECIONADO")->SetAsInteger(0);
    q->Post();
    MarcaColunaTodos(*q, Marcacao::Inverte);
    EXPECT_EQ(Coluna(*q, "SELECIONADO"), (std::map<qint64, QString>{{1, "0"}, {2, "1"}, {3, "0"}}));
    MarcaColunaTodos(*q, Marcacao::DesmarcaTodos);
    EXPECT_EQ(Coluna(*q, "SELECIONADO"), (std::map<qint64, QString>{{1, "0"}, {2, "0"}, {3, "0"}}));
}

// A kind with no rows in a table is open to everyone there, and once it has rows only those listed
// pass. Kind 1 has none and passes both checks. Kind 3 names another user but does list account 7.
// Kind 4 lists the user but only account 8, so account 7 is refused.
TEST_F(MoedasTest, PermissoesDoTipoDeBaixaPorUsuarioEConta)
{
    Executa(QStringLiteral("INSERT INTO korva_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) VALUES "
                           "(3, 'OUTRO'), (4, 'OUTRO'), (4, 'postgres');"
                           "INSERT INTO korva_fin.tipo_baixa_conta_corrente (codigo_tipo_baixa, sequencial_conta_corrente) VALUES "
                           "(3, 7), (4, 8)"));
    const struct {
        int tipo;
        int usuario;
        int conta7;
    } casos[] = {{1, 1, 1}, {3, 0, 1}, {4, 1, 0}};
    for (const auto& c : casos) {
        EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT pkg_tipo_baixa.permissao_usuario(:TIPO)"), {{"TIPO", c.tipo}}).toInt(),
                  c.usuario)
            << c.tipo;
        EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT pkg_tipo_baixa.permissao_conta_corrente(:TIPO, 7)"), {{"TIPO", c.tipo}})
                      .toInt(),
                  c.conta7)
            << c.tipo;
    }
}

}  // namespace
