// Which titles an open of the list shows.
#include "tests/payables/TituloPagarFixture.h"

using namespace teste_titulo_pagar;

namespace {

// Titles 1 to 4 cover settled or not, crossed with late or not. The tests below refer to them by
// these keys and change single columns, so a new title or another date here shifts the expected
// lists of nearly every test.
class ListaTitulosTest : public ListaFixture {
protected:
    void SetUp() override
    {
        ListaFixture::SetUp();
        // Today is 10/05/2024: open and not yet due, open and past due,
        // settled after its due date, settled before it.
        GravaTitulo(1, "DATE '2024-05-20'");
        // Nine days late on 10/05/2024, a count the net value of 1029 further down depends on.
        GravaTitulo(2, "DATE '2024-05-01'");
        // Due on the 3rd and settled on the 5th: no longer open, yet it still answers to the
        // past-due status when settled titles are asked for.
        GravaTitulo(3, "DATE '2024-05-03'", "DATE '2024-05-05'");
        GravaTitulo(4, "DATE '2024-05-25'", "DATE '2024-05-08'");
    }
};

// One choice of the three status parameters, 'S' or 'N', and the keys it must list. QList equality
// also compares order, so titulos has to follow the order in which Listados returns the keys.
struct Combinacao {
    const char* aberto;
    const char* liquidado;
    const char* vencido;
    QList<qint64> titulos;
};

// TEST_P needs a fixture that is both a Test and a WithParamInterface. Adding the parameter here
// leaves ListaTitulosTest usable by the plain TEST_F cases on the same four titles.
class StatusTest : public ListaTitulosTest, public ::testing::WithParamInterface<Combinacao> {};

TEST_P(StatusTest, OsTresStatusEscolhemOsTitulos)
{
    const Combinacao& c = GetParam();
    Abre(c.aberto, c.liquidado, c.vencido);
    // The three letters are printed on failure, since the parameter index alone does not say which
    // combination broke.
    EXPECT_EQ(Listados(), c.titulos) << c.aberto << c.liquidado << c.vencido;
}

// The statuses are not a plain union. Settled alone gives 3 and 4, but settled with past due gives
// 2 and 3: title 4 was paid early and drops out, while title 2 is open and late. Past due alone
// gives just 2, without the late-settled 3. With all three off nothing is filtered and the four
// titles appear, as with all three on.
INSTANTIATE_TEST_SUITE_P(OitoCombinacoes, StatusTest,
                         ::testing::Values(Combinacao{"S", "N", "N", {1}}, Combinacao{"S", "S", "N", {1, 3, 4}},
                                           Combinacao{"S", "N", "S", {1, 2}}, Combinacao{"N", "S", "N", {3, 4}},
                                           Combinacao{"N", "S", "S", {2, 3}}, Combinacao{"N", "N", "S", {2}},
                                           Combinacao{"S", "S", "S", {1, 2, 3, 4}},
                                           Combinacao{"N", "N", "N", {1, 2, 3, 4}}));

TEST_F(ListaTitulosTest, AChaveIgnoraOsStatus)
{
    // Title 3 is settled, so the open status alone would leave it out; a key other than 0 picks
    // the title whatever the statuses say. The next open does the same with title 1, which is not
    // past due.
    Abre("S", "N", "N", 3);
    EXPECT_EQ(Listados(), QList<qint64>{3});
    Abre("N", "N", "S", 1);
    EXPECT_EQ(Listados(), QList<qint64>{1});
}

TEST_F(ListaTitulosTest, SemFuncionarioOUsuarioVeSoOsSeus)
{
    // Titles 2 and 3 now belong to another user. They still show at first, because the employee
    // row lets the current user see the titles of others.
    Executa("UPDATE korva_fin.titulo_pagar SET usuario_criacao = 'OUTRO' WHERE sequencial_titulo_pagar IN (2, 3)");
    Abre("S", "S", "S");
    EXPECT_EQ(Listados(), (QList<qint64>{1, 2, 3, 4}));

    // With the flag off only the titles the user created remain, 1 and 4.
    Executa("UPDATE korva_rh.funcionario SET visualizar_titulo_pagar = 0");
    Abre("S", "S", "S");
    EXPECT_EQ(Listados(), (QList<qint64>{1, 4}));

    // A user without an employee row is treated like one with the flag off: the missing row
    // neither opens the whole list nor empties it.
    Executa("DELETE FROM korva_rh.funcionario");
    Abre("S", "S", "S");
    EXPECT_EQ(Listados(), (QList<qint64>{1, 4}));
}

TEST_F(ListaTitulosTest, SoEspeciesConcedidasEEmpresasPermitidas)
{
    // Each update hides one title by a different rule: a kind not granted to the user, a company
    // not permitted, and a local company not permitted. Title 4 breaks none of them and is what
    // remains.
    Executa("UPDATE korva_fin.titulo_pagar SET sequencial_especie_titulo = 3 WHERE sequencial_titulo_pagar = 1");
    Executa("UPDATE korva_fin.titulo_pagar SET codigo_empresa = 3 WHERE sequencial_titulo_pagar = 2");
    Executa("UPDATE korva_fin.titulo_pagar SET codigo_empresa_local = 3 WHERE sequencial_titulo_pagar = 3");
    Abre("S", "S", "S");
    EXPECT_EQ(Listados(), QList<qint64>{4});
    // A key skips the status filter but not the permissions: title 1 has a kind that is not
    // granted, so opening on its key lists nothing.
    Abre("S", "S", "S", 1);
    EXPECT_TRUE(Listados().isEmpty());
}

TEST_F(ListaTitulosTest, EmpresaDaCaixa)
{
    // The last argument of Abre is the company and the 0 before it means no key. Title 4 is moved
    // to company 2, which this user may see, unlike company 3 in the test above.
    Executa("UPDATE korva_fin.titulo_pagar SET codigo_empresa = 2 WHERE sequencial_titulo_pagar = 4");
    Abre("S", "S", "S", 0, 2);
    EXPECT_EQ(Listados(), QList<qint64>{4});
}

TEST_F(ListaTitulosTest, ValoresDerivadosDaLinha)
{
    // Title 4 becomes 200 units of currency 2 with 50 paid; title 2 gets a fine and daily
    // interest. Each derived amount can then be worked out by hand.
    Executa("UPDATE korva_fin.titulo_pagar SET codigo_indice = 2, valor = 200, valor_pago = 50 "
            "WHERE sequencial_titulo_pagar = 4");
    Executa("UPDATE korva_fin.titulo_pagar SET multa = 20, mora_diaria = 1 WHERE sequencial_titulo_pagar = 2");
    Abre("S", "S", "S", 2);
    // 1000 plus the fine of 20 plus 9 days at 1 a day makes 1029. The additions go into the net
    // value only; VALOR_TITULO stays at 1000.
    EXPECT_EQ(Campo("VALOR_LIQUIDO")->AsDecimal(), platform::Decimal(1029));
    EXPECT_EQ(Campo("VALOR_TITULO")->AsDecimal(), platform::Decimal(1000));
    EXPECT_EQ(Campo("SITUACAO")->AsString(), QStringLiteral("Pendente"));
    EXPECT_EQ(Campo("DESC_TIPO_DESCONTO")->AsString(), QStringLiteral("%"));
    Abre("S", "S", "S", 4);
    // A foreign title, partly paid, at 5.00 a unit.
    EXPECT_EQ(Campo("VALOR_TITULO")->AsDecimal(), platform::Decimal(1000));
    // Of the 200 units 50 are paid, leaving 150 open, which is 750 at 5.00. The _DOLAR column
    // keeps the 150 in the title's own currency, while VALOR_TITULO converts the full 200.
    EXPECT_EQ(Campo("VALOR_ATUALIZADO")->AsDecimal(), platform::Decimal(750));
    EXPECT_EQ(Campo("VALOR_ATUALIZADO_DOLAR")->AsDecimal(), platform::Decimal(150));
    // The quotation is text: the day, a dash and the rate with three decimals.
    EXPECT_EQ(Campo("COTACAO_DIA")->AsString(), QStringLiteral("10/05/2024 - 5.000"));
}

TEST_F(ListaTitulosTest, ModalidadesPagamentosEPedidosDoTitulo)
{
    // Truncating first keeps the fixed keys from colliding with rows already there. Title 1 gets
    // one modality and one payment; title 2 gets two of each, paid from accounts 8 and 9 of the
    // same branch, so its bank and branch agree while account and document differ.
    Executa("TRUNCATE korva_fin.titulo_pagar_modalidade, korva_fin.agencia, korva_fin.conta_corrente, "
            "  korva_fin.movimento_bancario, korva_fin.pagamento_titulo, korva_ven.ordem_venda, korva_ven.invoice, "
            "  korva_mat.nota_entrada_invoice, korva_mat.vencimentos_nota CASCADE;"
            "INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, "
            "  descricao_modalidade) VALUES (1, 1, 10, 'Pix'), (2, 2, 10, 'Pix'), (3, 2, 5, 'Boleto');"
            "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (7, 341, '1500');"
            "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta) "
            "  VALUES (8, 7, '44556'), (9, 7, '77889');"
            "INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, especie, "
            "  documento) VALUES (20, 8, 'CH', '000123'), (21, 9, 'TED', '9');"
            "INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, "
            "  sequencial_movimento_bancario) VALUES (30, 1, 20), (31, 2, 20), (32, 2, 21);"
            "INSERT INTO korva_ven.ordem_venda (id_ordem_venda, numero_referencia_frigorifico, numero_referencia_cliente) "
            "  VALUES (501, 'FR-1', 'CL-1'), (502, 'FR-2', 'CL-2');"
            "INSERT INTO korva_ven.invoice (id_invoice, id_ordem_venda) VALUES (601, 501), (602, 502);"
            "INSERT INTO korva_mat.nota_entrada_invoice (id_nota_entrada_invoice, sequencial_nota_entrada, id_invoice) "
            "  VALUES (1, 900, 601), (2, 901, 602);"
            // Title 1 came from invoice 900; title 2 also, but its due-date rows name invoice 901.
            "UPDATE korva_fin.titulo_pagar SET sequencial_nota_entrada = 900 WHERE sequencial_titulo_pagar IN (1, 2);"
            "INSERT INTO korva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar) VALUES (901, 2);"
            "UPDATE korva_mat.fornecedor SET codigo_banco = 237, codigo_agencia = '0123', digito_agencia = '4', "
            "  conta_corrente_fornecedor = '5566', digito_conta_corrente = '7' WHERE codigo_fornecedor = 100");
    Abre("S", "S", "S", 1);
    EXPECT_EQ(Campo("DESCRICAO_MODALIDADE_PAGAMENTO")->AsString(), QStringLiteral("Pix"));
    EXPECT_EQ(Campo("CODIGO_BANCO_PAGAMENTO")->AsString(), QStringLiteral("341"));
    EXPECT_EQ(Campo("CODIGO_AGENCIA_PAGAMENTO")->AsString(), QStringLiteral("1500"));
    EXPECT_EQ(Campo("NUMERO_CONTA_PAGAMENTO")->AsString(), QStringLiteral("44556"));
    // The document is shown with the movement's kind in parentheses before its number.
    EXPECT_EQ(Campo("DOCUMENTO_PAGAMENTO")->AsString(), QStringLiteral("(CH) 000123"));
    EXPECT_EQ(Campo("NUMERO_ORDEM_VENDA")->AsString(), QStringLiteral("501"));
    EXPECT_EQ(Campo("NUMERO_REFERENCIA_FRIGORIFICO")->AsString(), QStringLiteral("FR-1"));
    EXPECT_EQ(Campo("NUMERO_REFERENCIA_CLIENTE")->AsString(), QStringLiteral("CL-1"));
    // The supplier's own account comes from the supplier row and has its own _F columns, separate
    // from the _PAGAMENTO columns, which describe the account the title was paid from.
    const char* contaFornecedor[][2] = {{"CODIGO_BANCO_F", "237"}, {"CODIGO_AGENCIA_F", "0123"},
                                        {"DIGITO_AGENCIA_F", "4"}, {"CONTA_CORRENTE_F", "5566"},
                                        {"DIGITO_CONTA_CORRENTE_F", "7"}};
    for (const auto& [coluna, valor] : contaFornecedor)
        EXPECT_EQ(Campo(coluna)->AsString(), QLatin1String(valor)) << coluna;

    Abre("S", "S", "S", 2);
    // Differing values collapse into one word, but column by column: modality, account and
    // document differ, while bank 341 and branch 1500 are common to both payments and stay
    // visible. The word also follows the column, DIVERSAS for modality and account and DIVERSOS
    // for the document.
    EXPECT_EQ(Campo("DESCRICAO_MODALIDADE_PAGAMENTO")->AsString(), QStringLiteral("DIVERSAS"));
    EXPECT_EQ(Campo("CODIGO_BANCO_PAGAMENTO")->AsString(), QStringLiteral("341"));
    EXPECT_EQ(Campo("CODIGO_AGENCIA_PAGAMENTO")->AsString(), QStringLiteral("1500"));
    EXPECT_EQ(Campo("NUMERO_CONTA_PAGAMENTO")->AsString(), QStringLiteral("DIVERSAS"));
    EXPECT_EQ(Campo("DOCUMENTO_PAGAMENTO")->AsString(), QStringLiteral("DIVERSOS"));
    // The title itself names invoice 900, which leads to order 501, but its due-date row names
    // 901. The due-date row wins, hence 502.
    EXPECT_EQ(Campo("NUMERO_ORDEM_VENDA")->AsString(), QStringLiteral("502"));

    // Title 3 has no modality, payment or invoice. The collected columns are then null, not an
    // empty text or the word for several values.
    Abre("S", "S", "S", 3);
    EXPECT_TRUE(Campo("DESCRICAO_MODALIDADE_PAGAMENTO")->IsNull());
    EXPECT_TRUE(Campo("DOCUMENTO_PAGAMENTO")->IsNull());
    EXPECT_TRUE(Campo("NUMERO_ORDEM_VENDA")->IsNull());
    // The other tests of this program count these rows.
    Executa("TRUNCATE korva_fin.titulo_pagar_modalidade, korva_fin.agencia, korva_fin.conta_corrente, "
            "  korva_fin.movimento_bancario, korva_fin.pagamento_titulo, korva_ven.ordem_venda, korva_ven.invoice, "
            "  korva_mat.nota_entrada_invoice, korva_mat.vencimentos_nota CASCADE");
}

TEST_F(ListaTitulosTest, TituloDeContratoValeOCambioDoContrato)
{
    // Both titles are in currency 2 and point to contract 70; they differ only in origem, so that
    // column alone decides whether the contract's rate applies.
    Executa("TRUNCATE korva_fin.contrato_cambio;"
            "INSERT INTO korva_fin.contrato_cambio (id_contrato_cambio, numero_contrato, valor_cambio) "
            "  VALUES (70, 'CC-70', 4.5);"
            "UPDATE korva_fin.titulo_pagar SET codigo_indice = 2, origem = 'T', id_contrato_cambio = 70 "
            "  WHERE sequencial_titulo_pagar = 1;"
            "UPDATE korva_fin.titulo_pagar SET codigo_indice = 2, origem = 'D', id_contrato_cambio = 70 "
            "  WHERE sequencial_titulo_pagar = 2");
    Abre("S", "S", "S", 1);
    EXPECT_EQ(Campo("VALOR_CAMBIO")->AsDecimal(), platform::Decimal::Parse(u"4.5"));
    // 1000 units at the contract's 4.5 make 4500, where today's 5 would make 5000.
    EXPECT_EQ(Campo("VALOR_TITULO")->AsDecimal(), platform::Decimal(4500));
    // This column is a flag, not the contract's key, which is 70.
    EXPECT_EQ(Campo("CONTRATO_CAMBIO")->AsInteger(), 1);
    // Today's quotation is reported next to the contract's rate and is not replaced by it.
    EXPECT_EQ(Campo("COTACAO_HOJE")->AsDecimal(), platform::Decimal(5));
    // Only a contract title takes the contract's rate.
    Abre("S", "S", "S", 2);
    EXPECT_EQ(Campo("VALOR_CAMBIO")->AsDecimal(), platform::Decimal(5));
    EXPECT_EQ(Campo("VALOR_TITULO")->AsDecimal(), platform::Decimal(5000));
}

// Visas and approvals: how many of each kind, and the user and moment of the
// latest, taken by date from the newest down with a row without date first
// (as the original database orders DESC); refusals count as neither.
TEST_F(ListaTitulosTest, VistosEAprovacoesContamEDaoOUltimoDeCada)
{
    // EDU's refusal is the newest row with a date, so it would take over the latest user if
    // refusals were counted. DUDA's approval has no date and so ranks before CAIO's.
    Executa("INSERT INTO korva_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data) VALUES "
            "  (1, 'V', 'ANA', TIMESTAMP '2024-05-02 10:00:00'), (1, 'V', 'BIA', TIMESTAMP '2024-05-03 09:30:15'),"
            "  (1, 'A', 'CAIO', TIMESTAMP '2024-05-04 08:00:00'), (1, 'A', 'DUDA', NULL),"
            "  (1, 'R', 'EDU', TIMESTAMP '2024-05-09 08:00:00'), (2, 'A', 'FABI', TIMESTAMP '2024-05-06 17:45:00')");
    // The counts and the latest user and moment expected for one title. Title 3 has no rows, which
    // gives counts of 0 and empty texts.
    struct Esperado {
        qint64 chave;
        int vistos, aprovacoes;
        const char *usuarioVisto, *dataVisto, *usuarioAprovacao, *dataAprovacao;
    };
    const Esperado casos[] = {
        {1, 2, 2, "BIA", "03/05/2024 09:30:15", "DUDA", ""},
        {2, 0, 1, "", "", "FABI", "06/05/2024 17:45:00"},
        {3, 0, 0, "", "", "", ""},
    };
    // Opened on each title and as the whole list: the same values.
    for (qint64 chave : {qint64(0), qint64(1), qint64(2), qint64(3)}) {
        Abre("S", "S", "S", chave);
        for (const Esperado& e : casos) {
            // Opened on a key, the list holds only that title, so the expectations of the others
            // are skipped.
            if (chave != 0 && chave != e.chave)
                continue;
            // Campo reads the current row, so the cursor has to be on the title first. The
            // assertion stops the test rather than comparing the values of another title.
            ASSERT_TRUE(q_->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), e.chave)) << e.chave;
            EXPECT_EQ(Campo("EXISTE_VISTO")->AsInteger(), e.vistos) << e.chave;
            EXPECT_EQ(Campo("EXISTE_APROVACAO")->AsInteger(), e.aprovacoes) << e.chave;
            EXPECT_EQ(Campo("USUARIO_VISTO")->AsString(), QLatin1String(e.usuarioVisto)) << e.chave;
            EXPECT_EQ(Campo("DATA_VISTO")->AsString(), QLatin1String(e.dataVisto)) << e.chave;
            EXPECT_EQ(Campo("USUARIO_APROVACAO")->AsString(), QLatin1String(e.usuarioAprovacao)) << e.chave;
            EXPECT_EQ(Campo("DATA_APROVACAO")->AsString(), QLatin1String(e.dataAprovacao)) << e.chave;
        }
    }
}

// Every title of a list opened whole gets its own values, as when opened on
// its key: the rate of its currency, its open and paid parts, its net value,
// its modalities, payments and the sales orders of its invoices.
TEST_F(ListaTitulosTest, ListaInteiraDaACadaTituloOsSeusValores)
{
    // Unlike the earlier test, accounts 8 and 9 belong to branches of different banks, so bank and
    // branch differ for title 2 as well. Its two due-date rows lead to two sales orders, which
    // checks the joined lists.
    Executa("TRUNCATE korva_fin.titulo_pagar_modalidade, korva_fin.agencia, korva_fin.conta_corrente, "
            "  korva_fin.movimento_bancario, korva_fin.pagamento_titulo, korva_ven.ordem_venda, korva_ven.invoice, "
            "  korva_mat.nota_entrada_invoice, korva_mat.vencimentos_nota CASCADE;"
            "INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, "
            "  descricao_modalidade) VALUES (1, 1, 10, 'Pix'), (2, 2, 10, 'Pix'), (3, 2, 5, 'Boleto');"
            "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES "
            "  (7, 341, '1500'), (8, 237, '0300');"
            "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta) "
            "  VALUES (8, 7, '44556'), (9, 8, '77889');"
            "INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, especie, "
            "  documento) VALUES (20, 8, 'CH', '000123'), (21, 9, 'TED', '9');"
            "INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, "
            "  sequencial_movimento_bancario) VALUES (30, 1, 20), (31, 2, 20), (32, 2, 21);"
            "INSERT INTO korva_ven.ordem_venda (id_ordem_venda, numero_referencia_frigorifico, numero_referencia_cliente) "
            "  VALUES (501, 'FR-1', 'CL-1'), (502, 'FR-2', 'CL-2'), (503, 'FR-3', 'CL-1');"
            "INSERT INTO korva_ven.invoice (id_invoice, id_ordem_venda) VALUES (601, 501), (602, 502), (603, 503);"
            "INSERT INTO korva_mat.nota_entrada_invoice (id_nota_entrada_invoice, sequencial_nota_entrada, id_invoice) "
            "  VALUES (1, 900, 601), (2, 901, 602), (3, 902, 603);"
            // Title 1 came from invoice 900; title 2 too, but its due-date rows
            // name invoices 901 and 902; title 3 has a due-date row of an
            // invoice without orders, so its creating invoice is not looked at.
            "UPDATE korva_fin.titulo_pagar SET sequencial_nota_entrada = 900 WHERE sequencial_titulo_pagar IN (1, 2, 3);"
            "INSERT INTO korva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar) VALUES "
            "  (901, 2), (902, 2), (950, 3);"
            // Title 1 is partly paid; title 3 was settled after today; title 4
            // is in dollars (5.00 today) and settled before today.
            "UPDATE korva_fin.titulo_pagar SET valor_pago = 300 WHERE sequencial_titulo_pagar = 1;"
            "UPDATE korva_fin.titulo_pagar SET data_baixa = DATE '2024-05-15', valor_pago = 1000 "
            "  WHERE sequencial_titulo_pagar = 3;"
            "UPDATE korva_fin.titulo_pagar SET codigo_indice = 2, valor = 200, valor_pago = 200 "
            "  WHERE sequencial_titulo_pagar = 4;"
            "UPDATE korva_fin.titulo_pagar SET multa = 20, mora_diaria = 1 WHERE sequencial_titulo_pagar = 2");
    // One expected value per row, because each title is checked on different columns.
    struct Esperado {
        qint64 chave;
        const char* coluna;
        const char* valor;
    };
    // Title 1 has paid 300 of 1000, so 700 is open, yet its net value stays 1000. Title 3 is
    // settled on the 15th, after today: its net value is 0 although the whole 1000 still counts as
    // open. Title 4 paid all its 200 units, so nothing is left to convert, while VALOR_TITULO is
    // still 200 x 5 = 1000. Each joined list is sorted by itself: order 502 has CL-2 and 503 has
    // CL-1, but the references read CL-1,CL-2, so positions do not pair across columns.
    const Esperado casos[] = {
        {1, "COTACAO_DIA", "10/05/2024 - 1.000"},
        {4, "COTACAO_DIA", "10/05/2024 - 5.000"},
        {4, "COTACAO_HOJE", "5.000000"},
        // Net value: open and not due; past due nine days with fine 20; settled.
        {1, "VALOR_LIQUIDO", "1000"},
        {2, "VALOR_LIQUIDO", "1029"},
        {3, "VALOR_LIQUIDO", "0"},
        // What is open and what was paid by today: a settlement after today
        // has paid nothing yet.
        {1, "VALOR_ABERTO", "700"},
        {1, "VALOR_LIQUIDO_DOLAR", "300"},
        {3, "VALOR_ABERTO", "1000"},
        {3, "VALOR_LIQUIDO_DOLAR", "0"},
        {4, "VALOR_ABERTO", "0"},
        {4, "VALOR_LIQUIDO_DOLAR", "200"},
        {4, "VALOR_ATUALIZADO", "0"},
        {4, "VALOR_TITULO", "1000"},
        {1, "DESCRICAO_MODALIDADE_PAGAMENTO", "Pix"},
        {2, "DESCRICAO_MODALIDADE_PAGAMENTO", "DIVERSAS"},
        {1, "CODIGO_BANCO_PAGAMENTO", "341"},
        {2, "CODIGO_BANCO_PAGAMENTO", "DIVERSOS"},
        {2, "CODIGO_AGENCIA_PAGAMENTO", "DIVERSAS"},
        {2, "NUMERO_CONTA_PAGAMENTO", "DIVERSAS"},
        {1, "DOCUMENTO_PAGAMENTO", "(CH) 000123"},
        {2, "DOCUMENTO_PAGAMENTO", "DIVERSOS"},
        {3, "CODIGO_BANCO_PAGAMENTO", ""},
        {1, "NUMERO_ORDEM_VENDA", "501"},
        {2, "NUMERO_ORDEM_VENDA", "502,503"},
        {2, "NUMERO_REFERENCIA_FRIGORIFICO", "FR-2,FR-3"},
        {2, "NUMERO_REFERENCIA_CLIENTE", "CL-1,CL-2"},
        {3, "NUMERO_ORDEM_VENDA", ""},
        {4, "NUMERO_ORDEM_VENDA", ""},
    };
    // Key 0 opens the whole list, the others a single title. The same table serves both, so a
    // value that leaks from one title to another in the whole list shows up as a difference.
    for (qint64 chave : {qint64(0), qint64(1), qint64(2), qint64(3), qint64(4)}) {
        Abre("S", "S", "S", chave);
        for (const Esperado& e : casos) {
            if (chave != 0 && chave != e.chave)
                continue;
            ASSERT_TRUE(q_->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), e.chave)) << e.chave;
            const platform::db::Field* campo = Campo(e.coluna);
            // Amounts in BCD columns are compared as decimals, so the expectations need not repeat
            // how a column writes its decimal places. An empty expectation is no number and goes
            // to the text comparison.
            if (*e.valor && campo->DataType() == platform::db::FieldType::BCD)
                EXPECT_EQ(campo->AsDecimal(), platform::Decimal::Parse(QString::fromLatin1(e.valor)))
                    << e.chave << ' ' << e.coluna << " aberta na chave " << chave;
            else
                EXPECT_EQ(campo->AsString(), QLatin1String(e.valor))
                    << e.chave << ' ' << e.coluna << " aberta na chave " << chave;
        }
    }
    // Other tests count the rows of these tables, so they are left empty.
    Executa("TRUNCATE korva_fin.titulo_pagar_modalidade, korva_fin.agencia, korva_fin.conta_corrente, "
            "  korva_fin.movimento_bancario, korva_fin.pagamento_titulo, korva_ven.ordem_venda, korva_ven.invoice, "
            "  korva_mat.nota_entrada_invoice, korva_mat.vencimentos_nota CASCADE");
}

// "PagFor": only open titles with an electronic-payment item still waiting
// for its return; the row's RETORNO says the same of each title.
TEST_F(ListaTitulosTest, PagForSoAbertosAguardandoRetorno)
{
    // Only title 1 meets both conditions. Title 2 is open but its item already has a return, title
    // 3 waits for one but is settled, and title 4 has no item.
    Executa("TRUNCATE korva_fin.item_pagamento_eletronico;"
            "INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_titulo_pagar, "
            "  retorno) VALUES (1, 1, NULL), (2, 2, 'O'), (3, 3, NULL)");
    // The parameters are set by hand because the calls to Abre have no argument for
    // RETORNO_PAGFOR. The query is closed first, so that Open runs it again with the new values.
    q_->Close();
    // With the three statuses on, all four titles would be listed, so the narrowing to title 1
    // comes from RETORNO_PAGFOR alone.
    for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q_->ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
    q_->ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(0);
    q_->ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
    q_->ParamByName(QStringLiteral("RETORNO_PAGFOR"))->SetAsInteger(1);
    q_->Open();
    EXPECT_EQ(Listados(), QList<qint64>{1});

    // Opened again without the PagFor filter, all four titles come back and RETORNO can be read
    // for each.
    Abre("S", "S", "S");
    QStringList retorno;
    for (q_->First(); !q_->Eof(); q_->Next())
        retorno << Campo("SEQUENCIAL_TITULO_PAGAR")->AsString() + QLatin1Char('=') + Campo("RETORNO")->AsString();
    // The rows are sorted as text because their order in the list is not what is checked here.
    retorno.sort();
    // Title 3 shows 0 although its item has no return yet: RETORNO follows the filter's full rule,
    // which also wants the title open.
    EXPECT_EQ(retorno, (QStringList{"1=1", "2=0", "3=0", "4=0"}));
    Executa("TRUNCATE korva_fin.item_pagamento_eletronico");
}

}  // namespace
