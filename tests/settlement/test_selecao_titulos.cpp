/*
 * Tests against a real database how receivable titles are gathered for settlement, listed and
 * checked before being settled. Titles found by key, barcode or number enter lists 1 and 11 of
 * korva.clausula_in; AbreLista shows them or filters by other criteria, and ConfereBaixar puts the
 * marked ones in list 2 or refuses. The lists are shared by the calls of a test, so SetUp empties
 * them first. The last tests cover the lookups used when the screen opens, the previous balance
 * and the PDV parameters.
 */
#include "src/foundation/data/ConsultaSql.h"
#include "src/settlement/SQLLiquidacaoTitulo.h"
#include "src/settlement/SelecaoTitulos.h"
#include "tests/receivables/TituloReceberFixture.h"

using namespace korva::liquidacao;

namespace {

// Titles of company 1, local company 1, customer 100 (CGC 11222333000181),
// approved unless a test says otherwise; bank 237 cuts the title's number at
// position 26, 11 characters long.
class SelecaoTitulosTeste : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        // The tests insert rows with fixed keys into these tables, so they must start empty. The
        // trip-closing check starts switched off and the country at 55; the tests that depend on
        // either setting change it themselves.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_ger.recebimento_fatura_wf, korva_ven.romaneio, korva_mat.nota_saida,
         korva_fin.relacionamento_titulo_receber, korva_ven.container, korva_ven.invoice,
         korva_ven.ordem_venda CASCADE;
UPDATE korva.config_korva SET utiliza_fechamento_viagem = 0, codigo_pais_empresa = 55;
INSERT INTO korva_fin.banco (codigo_banco, nome, pos_id_titulo_codigo_barra, tam_id_titulo_codigo_barra)
     VALUES (237, 'Bradesco', 26, 11);
)SQL"));
        korva::liquidacao::SelecaoTitulos::LimpaListas();
        // List 2 is filled by ConfereBaixar and needs its own delete; a key left there would show
        // up in the next test's expectations.
        korva::sql::Executa(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 2"));
    }

    void Aprovado(qint64 chave, const QString& extras = {})
    {
        // The third argument is the settlement date, so NULL makes the title open. Extra
        // assignments are joined with a comma only when given, which keeps the SQL valid without
        // them.
        GravaTitulo(chave, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"),
                    QStringLiteral("situacao_aprovacao = 'A'") + (extras.isEmpty() ? QString() : ", " + extras));
    }

    // The keys of a list of this session, in key order.
    static QString Lista(int n)
    {
        // An empty list makes string_agg return NULL, which reads as an empty string; the tests
        // compare with QString() for that.
        return korva::sql::Valor(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) "
                                                "FROM korva.clausula_in WHERE chave = :N"),
                                 {{"N", n}})
            .toString();
    }
};

// 25 characters beginning with bank 237, then the title's number at positions 26 to 36, then 5
// more that the cut must leave out.
const QString kCodigo = QStringLiteral("2379000000000000000000000" "01234567890" "12345");

}  // namespace

TEST_F(SelecaoTitulosTeste, ChaveDeOutraFilialOuLiquidadaNaoEntra)
{
    // Three reasons for not being found: 5001 belongs to another local company, 5002 has a
    // settlement date and 9999 doesn't exist. All get the same refusal.
    Aprovado(5001, QStringLiteral("codigo_empresa_local = 2"));
    GravaTitulo(5002, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("DATE '2024-05-02'"),
                QStringLiteral("situacao_aprovacao = 'A'"));
    for (qint64 chave : {5001, 5002, 9999}) {
        SCOPED_TRACE(chave);
        // The arguments after the key are company and local company. Company 0 accepts titles of
        // any company.
        const ResultadoInclusao r = SelecaoTitulos::AdicionaPorChave(chave, 0, 1);
        ASSERT_TRUE(r.recusa);
        EXPECT_EQ(r.recusa->texto, QStringLiteral("Título receber inexistente nesta empresa ou já liquidado!"));
        EXPECT_FALSE(r.recarregar);
    }
    EXPECT_EQ(Lista(1), QString());
}

TEST_F(SelecaoTitulosTeste, ChaveNaoAutorizadaRecusaEAprovadaEntraNasListas)
{
    // No approval is set, so this title is found but refused, and the message quotes its number,
    // 777, not its key.
    GravaTitulo(5001, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("numero_titulo = '777'"));
    Aprovado(5002);
    const ResultadoInclusao recusa = SelecaoTitulos::AdicionaPorChave(5001, 1, 1);
    ASSERT_TRUE(recusa.recusa);
    EXPECT_EQ(recusa.recusa->texto, QStringLiteral("Não é permitdo realizar a Liquidação do Título 777 porque a Nota "
                                                   "de Saída vinculada a ele não está Autorizada!"));
    EXPECT_EQ(Lista(1), QString());

    EXPECT_TRUE(SelecaoTitulos::AdicionaPorChave(5002, 2, 1).recusa) << "another company";
    EXPECT_TRUE(SelecaoTitulos::AdicionaPorChave(5002, 1, 1).recarregar);
    // Key 0 adds nothing and asks for no reload.
    EXPECT_FALSE(SelecaoTitulos::AdicionaPorChave(0, 1, 1).recarregar);
    EXPECT_EQ(Lista(1), QStringLiteral("5002"));
    // One accepted key goes into both lists, and LimpaListas has to empty both.
    EXPECT_EQ(Lista(11), QStringLiteral("5002"));

    SelecaoTitulos::LimpaListas();
    EXPECT_EQ(Lista(1), QString());
    EXPECT_EQ(Lista(11), QString());
}

TEST_F(SelecaoTitulosTeste, CodigoDeBarrasBuscaPeloCorteDoBancoDepoisInteiro)
{
    // Each title can be reached by just one route: 5001 by the 11-digit cut, 5002 by the first 30
    // characters taken whole, 5003 by a code whose bank is not registered.
    Aprovado(5001, QStringLiteral("numero_titulo_banco = '01234567890'"));
    Aprovado(5002, QStringLiteral("numero_titulo_banco = '") + kCodigo.left(30) + QStringLiteral("'"));
    Aprovado(5003, QStringLiteral("numero_titulo_banco = '99912345'"));

    // The leading space must be trimmed, or the bank number and the cut at position 26 would both
    // shift by one.
    EXPECT_TRUE(SelecaoTitulos::AdicionaPorTexto(Criterio::CodigoBarras, QStringLiteral(" ") + kCodigo, 1, 1).recarregar);
    EXPECT_EQ(Lista(1), QStringLiteral("5001"));
    // Too short for bank 237's cut: searched whole.
    EXPECT_TRUE(SelecaoTitulos::AdicionaPorTexto(Criterio::CodigoBarras, kCodigo.left(30), 1, 1).recarregar);
    // Bank 999 is unknown: the whole code is the bank number.
    EXPECT_TRUE(SelecaoTitulos::AdicionaPorTexto(Criterio::CodigoBarras, QStringLiteral("99912345"), 1, 1).recarregar);
    EXPECT_EQ(Lista(1), QStringLiteral("5001,5002,5003"));

    // Starts with the known bank 237, but neither the cut nor the whole code matches a title. A
    // barcode without a match is refused and never opens the selection window.
    const ResultadoInclusao nada =
        SelecaoTitulos::AdicionaPorTexto(Criterio::CodigoBarras, QStringLiteral("23799999999999999999999999999999999999"), 1, 1);
    ASSERT_TRUE(nada.recusa);
    EXPECT_EQ(nada.recusa->texto, QStringLiteral("Título receber inexistente nesta empresa ou já foi liquidado!"));
    EXPECT_FALSE(nada.abrirSelecao);
}

TEST_F(SelecaoTitulosTeste, NumeroRepetidoEntraTodoAteOPrimeiroNaoAutorizado)
{
    // Three titles share the number, with the unapproved one in the middle.
    Aprovado(5001, QStringLiteral("numero_titulo = 'NF10'"));
    GravaTitulo(5002, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("numero_titulo = 'NF10'"));
    Aprovado(5003, QStringLiteral("numero_titulo = 'NF10'"));
    const ResultadoInclusao r = SelecaoTitulos::AdicionaPorTexto(Criterio::NumeroTitulo, QStringLiteral(" NF10 "), 1, 1);
    ASSERT_TRUE(r.recusa);
    EXPECT_TRUE(r.recusa->texto.startsWith(QStringLiteral("Não é permitdo realizar a Liquidação do Título NF10 ")));
    EXPECT_FALSE(r.recarregar);
    // What was added before the refusal stays: 5001 is in, 5002 stops the run and 5003 is not
    // reached. The result still asks for no reload.
    EXPECT_EQ(Lista(1), QStringLiteral("5001"));
    EXPECT_EQ(Lista(11), QStringLiteral("5001"));
}

TEST_F(SelecaoTitulosTeste, NumeroSemIgualOfereceOsQueComecamComEle)
{
    Aprovado(5001, QStringLiteral("numero_titulo = 'NF10-1'"));
    Aprovado(5002, QStringLiteral("numero_titulo = 'NF10-2'"));
    // No title is numbered exactly NF10, but two begin with it, so the caller is told to open the
    // selection window instead of getting a refusal.
    const ResultadoInclusao prefixo = SelecaoTitulos::AdicionaPorTexto(Criterio::NumeroTitulo, QStringLiteral("NF10"), 1, 1);
    EXPECT_TRUE(prefixo.abrirSelecao);
    EXPECT_FALSE(prefixo.recusa);
    // Under another criterion a prefix is no match at all.
    EXPECT_TRUE(SelecaoTitulos::AdicionaPorTexto(Criterio::CodigoBarras, QStringLiteral("NF10"), 1, 1).recusa);

    // Stands in for the user's choice in that window; the chosen keys go straight into the lists.
    SelecaoTitulos::AdicionaEscolhidos({5001, 5002});
    EXPECT_EQ(Lista(1), QStringLiteral("5001,5002"));
    // Every beginning title is already gathered: nothing left to offer.
    const ResultadoInclusao esgotado = SelecaoTitulos::AdicionaPorTexto(Criterio::NumeroTitulo, QStringLiteral("NF10"), 1, 1);
    EXPECT_FALSE(esgotado.abrirSelecao);
    ASSERT_TRUE(esgotado.recusa);
    EXPECT_EQ(esgotado.recusa->texto, QStringLiteral("Título receber inexistente nesta empresa ou já foi liquidado!"));
}

TEST_F(SelecaoTitulosTeste, BaixarSemSelecaoRecusaEEsvaziaALista2)
{
    Aprovado(5001);
    // An empty result means the titles may be settled, and list 2 then holds the marked keys.
    ASSERT_FALSE(SelecaoTitulos::ConfereBaixar({5001}));
    EXPECT_EQ(Lista(2), QStringLiteral("5001"));
    const auto recusa = SelecaoTitulos::ConfereBaixar({});
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->texto, QStringLiteral("Selecione o registro !"));
    // The refused call also clears list 2, so the 5001 of the earlier call can't be settled by
    // mistake.
    EXPECT_EQ(Lista(2), QString());
}

TEST_F(SelecaoTitulosTeste, BaixaPorCancelamentoPendenteImpede)
{
    Aprovado(5001);
    Aprovado(123);
    // Both titles have a workflow row, but only status 'P' blocks. The message must therefore name
    // 123, although 5001 comes first in the selection.
    Executa(QStringLiteral("INSERT INTO korva_ger.recebimento_fatura_wf VALUES (1, 123, 'P'), (2, 5001, 'A')"));
    const auto recusa = SelecaoTitulos::ConfereBaixar({5001, 123});
    ASSERT_TRUE(recusa);
    EXPECT_TRUE(recusa->aviso);
    EXPECT_EQ(recusa->texto, QStringLiteral("Atenção! Operação não permitida! O  título com Chave \"123\" possui uma "
                                            "baixa por cancelamento pendente de aprovação."));
}

TEST_F(SelecaoTitulosTeste, RomaneioSemFechamentoDaViagemImpedeQuandoConfigurado)
{
    Aprovado(5001, QStringLiteral("numero_titulo = '777'"));
    // Links the title to a shipment: relationship 1 ties title 5001 to note 900, which points at
    // shipment 55. Its NULL data_baixa is what counts as not closed.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_ven.romaneio (sequencial_romaneio, data_baixa) VALUES (55, NULL);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_romaneio) VALUES (900, 1234, 55);
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida) VALUES (1, 5001, 900);
)SQL"));
    EXPECT_FALSE(SelecaoTitulos::ConfereBaixar({5001})) << "the check is off";
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_fechamento_viagem = 1"));
    const auto recusa = SelecaoTitulos::ConfereBaixar({5001});
    ASSERT_TRUE(recusa);
    EXPECT_FALSE(recusa->aviso);
    EXPECT_EQ(recusa->texto, QStringLiteral("Atenção! Não é permitido liquidar o título 777, pois o Fechamento da "
                                            "Viagem do Romaneio 55 não foi FECHADO!"));
    // Filling the closing date is enough to lift the refusal, with the check still switched on.
    Executa(QStringLiteral("UPDATE korva_ven.romaneio SET data_baixa = TIMESTAMP '2024-05-09 18:00:00'"));
    EXPECT_FALSE(SelecaoTitulos::ConfereBaixar({5001}));
}

TEST_F(SelecaoTitulosTeste, Pais5860RecusaDoisClientesOutroPaisAceita)
{
    Aprovado(5001);
    // Another customer and another currency than 5001: the customer matters for the country rule,
    // the currency for the recorded pairs below.
    Aprovado(5002, QStringLiteral("codigo_cliente = 102, codigo_indice = 2"));
    // Gives customer 102 a CGC unlike customer 100's, so the two differ by more than their code.
    Executa(QStringLiteral("UPDATE korva_fin.cliente SET cgc = '99888777000100' WHERE codigo_cliente = 102"));
    EXPECT_FALSE(SelecaoTitulos::ConfereBaixar({5001, 5002}));
    EXPECT_EQ(Lista(2), QStringLiteral("5001,5002"));
    // The settlement currency of every marked title is the session's.
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT string_agg(chave || ':' || moeda, ',' ORDER BY chave) "
                                               "FROM korva_fin.temp_moeda_liquidacao"))
                  .toString(),
              QStringLiteral("5001:1,5002:2"));
    // This Valor is the fixture's and runs on a different connection from korva::sql::Valor above,
    // which is why it counts 0 while the application sees two rows.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.temp_moeda_liquidacao")), QStringLiteral("0"))
        << "another connection sees none of them";

    // Only the country changes between the accepted call and this refused one, so the
    // single-customer rule depends on it.
    Executa(QStringLiteral("UPDATE korva.config_korva SET codigo_pais_empresa = 5860"));
    const auto recusa = SelecaoTitulos::ConfereBaixar({5001, 5002});
    ASSERT_TRUE(recusa);
    EXPECT_TRUE(recusa->texto.contains(QStringLiteral("mais de um cliente")));
}

namespace {

QStringList Chaves(platform::db::Query& lista)
{
    QStringList chaves;
    for (lista.First(); !lista.Eof(); lista.Next())
        chaves << lista.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString();
    // Leaves the cursor on the first row, which the field checks after a call to this helper rely
    // on.
    lista.First();
    return chaves;
}

}  // namespace

TEST_F(SelecaoTitulosTeste, ListaPorChaveMostraOUltimoIncluidoPrimeiroComValoresETotais)
{
    Aprovado(5001);                                                   // 1,000.00 in reais
    Aprovado(5002, QStringLiteral("valor = 500, codigo_indice = 2"));  // dollars
    Aprovado(5003, QStringLiteral("valor = 250"));
    // Added in the order 5003, 5001, 5002, which is not key order, so the reversed result below
    // can only come from the order of inclusion.
    for (qint64 chave : {5003, 5001, 5002})
        ASSERT_FALSE(SelecaoTitulos::AdicionaPorChave(chave, 0, 1).recusa);
    // Blocks, company, local company and base date; the optional fields after them are a code, a
    // month and a date range.
    FiltroLista filtro{{QStringLiteral("CHAVE")}, 0, 1, QDate(2024, 5, 10)};
    auto lista = SelecaoTitulos::AbreLista(filtro);
    EXPECT_EQ(Chaves(*lista), (QStringList{"5002", "5001", "5003"}));
    // The current row is the dollar title 5002, yet this column shows 1,000.00 + 250.00 =
    // 1,250.00: it carries the total of all listed titles in reais. The dollar total, 500.00, is
    // kept apart and not converted.
    EXPECT_EQ(lista->FieldByName("VALOR_ABERTO_NACIONAL")->AsDecimal(), platform::Decimal::FromCents(125000));
    EXPECT_EQ(lista->FieldByName("VALOR_ABERTO_ESTRANGEIRA1")->AsDecimal(), platform::Decimal::FromCents(50000));
    // Symbol and customer name belong to the first row, 5002, the title in dollars.
    EXPECT_EQ(lista->FieldByName("CIFRA")->AsString(), QStringLiteral("US$"));
    EXPECT_EQ(lista->FieldByName("DESCRICAO")->AsString(), QStringLiteral("SILVA CARNES LTDA"));
    // The currencies are recorded although ConfereBaixar was not called in this test.
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT string_agg(chave || ':' || moeda, ',' ORDER BY chave) "
                                               "FROM korva_fin.temp_moeda_liquidacao"))
                  .toString(),
              QStringLiteral("5001:1,5002:2,5003:1"));

    // A criterion change drops what was gathered.
    SelecaoTitulos::LimpaListas();
    // The CHAVE block lists only gathered keys, so the same filter finds nothing once the lists
    // are empty.
    EXPECT_TRUE(Chaves(*SelecaoTitulos::AbreLista(filtro)).isEmpty());
}

TEST_F(SelecaoTitulosTeste, ListaPorClienteMesEPeriodo)
{
    // 5001 to 5003 differ in due date, customer and representative so that each filter picks a
    // different set. 5004, of another local company, and 5005, unapproved, must appear in none.
    Aprovado(5001, QStringLiteral("codigo_representante = 200"));                // due 01/06/2024
    Aprovado(5002, QStringLiteral("data_vencimento = DATE '2024-03-10', codigo_representante = 200, id_convenio = 7"));
    Aprovado(5003, QStringLiteral("data_vencimento = DATE '2024-03-09', codigo_cliente = 102"));
    Aprovado(5004, QStringLiteral("codigo_empresa_local = 2"));
    GravaTitulo(5005, QStringLiteral("DATE '2024-03-10'"));                      // unapproved
    const QDate base(2024, 5, 10);
    struct Caso {
        FiltroLista filtro;
        QStringList chaves;
    };
    // Month 0 means no month filter; 3 leaves only the title of customer 100 due in March. A range
    // from 10 to 10 March finds 5002, so both ends are included, and leaves out 5003, due the day
    // before. In the last case 5001 is also due within the year, but only 5002 has an id_convenio;
    // the blocks apply together, and the code passed is 200, not the agreement's 7.
    const Caso casos[] = {
        {{{QStringLiteral("CLIENTE")}, 0, 1, base, 100}, {"5001", "5002"}},
        {{{QStringLiteral("CLIENTE")}, 0, 1, base, 100, 3}, {"5002"}},
        {{{QStringLiteral("VENCIMENTO")}, 0, 1, base, 0, 0, QDate(2024, 3, 10), QDate(2024, 3, 10)}, {"5002"}},
        {{{QStringLiteral("VENCIMENTO")}, 2, 1, base, 0, 0, QDate(2024, 3, 1), QDate(2024, 3, 31)}, {}},
        {{{QStringLiteral("VENCIMENTO")}, 1, 1, base, 0, 0, QDate(2024, 3, 1), QDate(2024, 3, 31)}, {"5002", "5003"}},
        {{{QStringLiteral("REPRESENTANTE")}, 0, 1, base, 200}, {"5001", "5002"}},
        {{{QStringLiteral("REPRESENTANTE")}, 0, 1, base, 200, 6}, {"5001"}},
        {{{QStringLiteral("CONVENIO"), QStringLiteral("VENCIMENTO")}, 0, 1, base, 200, 0, QDate(2024, 1, 1),
          QDate(2024, 12, 31)},
         {"5002"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filtro.blocos.join(',').toStdString() + " " + std::to_string(c.filtro.mes));
        auto lista = SelecaoTitulos::AbreLista(c.filtro);
        QStringList chaves = Chaves(*lista);
        // Only membership matters here. The keys have equal length, so sorting them as text gives
        // numeric order.
        chaves.sort();
        EXPECT_EQ(chaves, c.chaves);
    }
}

TEST_F(SelecaoTitulosTeste, EmpresasDataBaseCaixaECifrasDaAbertura)
{
    using korva::liquidacao::sql::Empresas;
    const std::vector<std::pair<qint64, QString>> locais{{1, QStringLiteral("(01) Frigorífico Teste Ltda")},
                                                         {2, QStringLiteral("(02) Frigorífico Oriental SA")}};
    EXPECT_EQ(Empresas(false), locais);
    auto todas = Empresas(true);
    // The two local companies plus an entry with code 0 for all of them, placed first.
    ASSERT_EQ(todas.size(), 3u);
    EXPECT_EQ(todas.front(), std::make_pair(qint64(0), QStringLiteral("(0) <Todas> ")));
    // A permission row naming only company 2 takes company 1 out of the list.
    Executa(QStringLiteral("INSERT INTO korva.permissao_usuario_empresa (login, codigo_empresa) VALUES ('postgres', 2)"));
    EXPECT_EQ(Empresas(false), (std::vector<std::pair<qint64, QString>>{locais[1]}));

    EXPECT_FALSE(korva::liquidacao::sql::DataBaseAlteravel());
    Executa(QStringLiteral("UPDATE korva_rh.funcionario SET alterar_data_base_liquidacao = 1"));
    EXPECT_TRUE(korva::liquidacao::sql::DataBaseAlteravel());
    Executa(QStringLiteral("DELETE FROM korva_rh.funcionario"));
    EXPECT_FALSE(korva::liquidacao::sql::DataBaseAlteravel()) << "no employee row counts as 0";

    EXPECT_FALSE(korva::liquidacao::sql::UtilizaCaixaFinanceira());
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_caixa_financeira = 1"));
    EXPECT_TRUE(korva::liquidacao::sql::UtilizaCaixaFinanceira());

    const auto cifras = korva::liquidacao::sql::Cifras();
    EXPECT_EQ(cifras.nacional, QStringLiteral("R$"));
    EXPECT_EQ(cifras.estrangeira1, QStringLiteral("US$"));
    EXPECT_EQ(cifras.estrangeira2, QString());
    // Without a configuration row the symbols come back empty instead of the call failing.
    Executa(QStringLiteral("DELETE FROM korva.config_korva"));
    EXPECT_EQ(korva::liquidacao::sql::Cifras().estrangeira1, QString());
}

TEST_F(SelecaoTitulosTeste, SaldoAnteriorSomaOsDiasAntesDaData)
{
    // For account 10 up to 9 May: 1000.00 - 100.00 + 50.25 = 950.25, with the NULL debit counted
    // as zero. The 999.00 debit of 10 May and the row of account 13 would change the result if
    // they slipped in.
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.saldo_conta;
INSERT INTO korva_fin.saldo_conta (sequencial_conta_corrente, data, valor_debito, valor_credito) VALUES
    (10, DATE '2024-05-08', 100.00, 1000.00), (10, DATE '2024-05-09', NULL, 50.25),
    (10, DATE '2024-05-10', 999.00, 0), (13, DATE '2024-05-01', 0, 77.00);
)SQL"));
    // The 15:00 is deliberate: a row dated 10 May is earlier than 15:00 on that day, so the
    // function has to compare whole days to leave it out.
    const auto saldo = [this](const char* conta, const char* data) {
        return Valor(QStringLiteral("SELECT korva_fin.saldo_anterior(%1, TIMESTAMP '%2 15:00:00')")
                         .arg(QLatin1String(conta), QLatin1String(data)));
    };
    EXPECT_EQ(saldo("10", "2024-05-10"), QStringLiteral("950.25")) << "the day itself is not before it";
    // No earlier movement, and below an account with no rows, give 0 rather than NULL.
    EXPECT_EQ(saldo("10", "2024-05-08"), QStringLiteral("0"));
    EXPECT_EQ(saldo("14", "2024-05-10"), QStringLiteral("0"));
}

TEST_F(SelecaoTitulosTeste, ConvenioSoComParametrosDePdvDaEmpresa)
{
    // Only company 2 has a parameter row, so company 1 counts none.
    Executa(QStringLiteral("TRUNCATE korva_pdv.parametro_empresa; INSERT INTO korva_pdv.parametro_empresa VALUES (2)"));
    EXPECT_EQ(korva::liquidacao::sql::ParametrosPdv(1), 0);
    EXPECT_EQ(korva::liquidacao::sql::ParametrosPdv(2), 1);
    EXPECT_EQ(korva::liquidacao::sql::ParametrosPdv(0), 1) << "0: every company";
}
