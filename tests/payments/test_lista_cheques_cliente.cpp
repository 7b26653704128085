/*
 * Exercises the cheque list, its numbering, the bank and title look-ups and the full print run
 * against a real database, with printers replaced by memory sinks and dialogs by scripted answers.
 * Preenche loads the unnumbered cheques, Numera assigns numbers and either writes them to the
 * movements or keeps them in the list, and TiraDaLista removes what was handled; ExecutaImpressao
 * joins these steps with the questions and the print jobs. One fixture seeds the accounts and
 * fills the list, and a second one builds on it with a cheque layout, a paid title and a printer.
 * A document of "-" marks a cheque without a number throughout.
 */
#include "tests/payments/PagamentoFixture.h"

#include "platform/core/Exceptions.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/payments/cheques/ListaChequesCliente.h"
#include "src/payments/cheques/SQLChequeCliente.h"
#include "src/payments/cheques/ExecucaoChequeCliente.h"
#include "src/payments/cheques/U_Impressao_Cheque_Travisol_Numero.h"
#include "platform/dotmatrix/MemorySink.h"
#include "platform/dotmatrix/ScriptedPrintDialogs.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/platform/dotmatrix/PrinterFixture.h"

#include <map>

namespace {

using namespace korva::pagamento::cheques;

// Account 7 of company 1 with four unnumbered cheques and two numbered ones
// ("9" and "10"); account 8 of company 2, which the user may not use.
const char* const kContas = R"SQL(
TRUNCATE korva_fin.work_cheque_dados, korva.permissao_usuario_empresa, korva_fin.pagamento_titulo;
INSERT INTO korva.permissao_usuario_empresa (login, codigo_empresa) VALUES ('postgres', 1);
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'Banco Pampa');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (70, 341, '0070');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta)
VALUES (7, 70, 1, '700'), (8, 70, 2, '800');
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, data,
    codigo_especie_movimento, documento, valor, nominal) VALUES
    (701, 7, 1, DATE '2024-03-05', 'CHE', '-', 100.00, 'Carlos'),
    (702, 7, 1, DATE '2024-03-05', 'CHE', '-', 200.00, 'Ana'),
    (703, 7, 1, DATE '2024-03-05', 'CHE', '-', 300.00, 'Beto'),
    (704, 7, 1, DATE '2024-03-05', 'CHE', '-', 400.00, 'Dora'),
    (705, 7, 1, DATE '2024-02-01', 'CHE', '9', 50.00, 'Eva'),
    (706, 7, 1, DATE '2024-02-01', 'CHE', '10', 60.00, 'Fabio'),
    (801, 8, 2, DATE '2024-03-05', 'CHE', '-', 900.00, 'Gil');
)SQL";

class ListaChequesClienteTest : public teste_pagamento::PagamentoFixture {
protected:
    // The list is filled from the database, so the seed must be in place before Preenche.
    void SetUp() override
    {
        PagamentoFixture::SetUp();
        Executa(QString::fromUtf8(kContas));
        lista.Preenche();
    }
    // Reads the stored movement and not the list, which lets a test tell a number that was written
    // from one that is only listed.
    QString Documento(qint64 movimento)
    {
        return korva::sql::Valor(QStringLiteral("SELECT documento FROM korva_fin.movimento_bancario "
                                                "WHERE sequencial_movimento_bancario = :s"),
                                 {{"s", movimento}})
            .toString();
    }
    // Names come back in list order, so comparing them also checks the sorting.
    std::vector<QString> Nominais(qint64 conta)
    {
        std::vector<QString> nomes;
        for (const ChequeLista& c : lista.Lista(conta))
            nomes.push_back(c.nominal);
        return nomes;
    }
    // Constructed before SetUp runs and empty until Preenche. The argument separates its rows from
    // those of another window's list.
    ListaChequesCliente lista{1};
};

// Documents are text, and as text "9" would sort above "10" and give 10 as the next number.
// Account 8 has only an unnumbered cheque, so numbering starts at 1.
TEST_F(ListaChequesClienteTest, InicialEOMaiorNumeroComoNumeroMaisUm)
{
    EXPECT_EQ(ProximoNumeroCheque(7), 11);  // "10" is above "9"
    EXPECT_EQ(ProximoNumeroCheque(8), 1);
}

// The order is by payee and not by movement key: Ana is 702 and Carlos 701. Cheques 705 and 706
// already carry numbers and are left out. The total is 100 + 200 + 300 + 400 = 1000.00, given as
// 100000 cents.
TEST_F(ListaChequesClienteTest, ListaSoChequesNaoNumeradosDeEmpresasPermitidas)
{
    EXPECT_EQ(Nominais(7), (std::vector<QString>{"Ana", "Beto", "Carlos", "Dora"}));
    EXPECT_TRUE(lista.Lista(8).empty());
    EXPECT_EQ(lista.Adiciona(801), ResultadoAdicao::NaoPermitido);
    EXPECT_EQ(lista.Total(7), platform::Decimal::FromCents(100000));
}

// Both lists are loaded from the same movements, yet excluding a cheque from one, or discarding
// that list, must not change the other.
TEST_F(ListaChequesClienteTest, CadaJanelaTemSuaLista)
{
    ListaChequesCliente outra{2};
    outra.Preenche();
    outra.Exclui(701);
    EXPECT_EQ(lista.Lista(7).size(), 4u);
    EXPECT_EQ(outra.Lista(7).size(), 3u);
    outra.Descarta();
    EXPECT_EQ(lista.Lista(7).size(), 4u);
}

// Covers three outcomes of adding: already listed, newly added, and back after having been taken
// off. A removed cheque is still remembered, which is why the second addition of 705 reports
// DeVoltaNaLista instead of Adicionado.
TEST_F(ListaChequesClienteTest, AdicionaRecusaChequeListadoEDevolveOImpressoComSeuNumero)
{
    EXPECT_EQ(lista.Adiciona(701), ResultadoAdicao::JaExiste);
    EXPECT_EQ(lista.Adiciona(705), ResultadoAdicao::Adicionado);
    const auto listados = lista.Lista(7);
    // Stops the test here if the size is wrong, before back() is used on the list.
    ASSERT_EQ(listados.size(), 5u);
    EXPECT_EQ(listados.back().documento, QStringLiteral("9"));
    lista.TiraDaLista({705});
    EXPECT_EQ(lista.Adiciona(705), ResultadoAdicao::DeVoltaNaLista);
    lista.TiraDaLista({});  // an empty key list changes nothing
    EXPECT_EQ(lista.Lista(7).size(), 5u);
}

// Zero is checked before the order of the limits: 10 to 0 is also reversed, yet it gets the zero
// message. Equal limits are valid and number a single cheque.
TEST_F(ListaChequesClienteTest, RecusasDaNumeracao)
{
    EXPECT_EQ(RecusaNumeracao(0, 10), QStringLiteral("Número inicial e/ou final não pode ser ZERO !"));
    EXPECT_EQ(RecusaNumeracao(10, 0), QStringLiteral("Número inicial e/ou final não pode ser ZERO !"));
    EXPECT_EQ(RecusaNumeracao(11, 10), QStringLiteral("Número inicial não pode ser maior que o final !"));
    EXPECT_EQ(RecusaNumeracao(10, 10), QString());
}

TEST_F(ListaChequesClienteTest, ExecucaoNumeraOsPrimeirosDaListaEGravaNumeroENominal)
{
    // The corrected payee is held by the list and reaches the movement when Numera writes the
    // numbers, as checked further down.
    lista.AlteraNominal(703, QStringLiteral("Beto Corrigido"));
    int enviados = 0;
    // The range 100 to 102 has room for three of the four cheques, taken from the top of the list.
    // The callback receives the numbered cheques and is where a real run prints them.
    const auto numerados = lista.Numera(7, 100, 102, true, [&](const std::vector<ChequeLista>& c) {
        enviados = static_cast<int>(c.size());
    });
    EXPECT_EQ(enviados, 3);
    ASSERT_EQ(numerados.size(), 3u);
    EXPECT_EQ(Documento(702), QStringLiteral("100"));  // Ana
    EXPECT_EQ(Documento(703), QStringLiteral("101"));  // Beto
    EXPECT_EQ(Documento(701), QStringLiteral("102"));  // Carlos
    EXPECT_EQ(Documento(704), QStringLiteral("-"));    // Dora stays listed
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT nominal FROM korva_fin.movimento_bancario "
                                               "WHERE sequencial_movimento_bancario = 703"))
                  .toString(),
              QStringLiteral("Beto Corrigido"));
    lista.TiraDaLista({702, 703, 701});
    EXPECT_EQ(Nominais(7), (std::vector<QString>{"Dora"}));
}

// With the flag false, the print callback must not be called and the movements keep "-"; the
// numbers exist in the list alone. Numbering does not take the cheques off it, since all of them
// can still be read there. Dora lies beyond the two numbers of the range.
TEST_F(ListaChequesClienteTest, SemAsFacesNumeraSoALista)
{
    lista.Numera(7, 100, 101, false, [](const std::vector<ChequeLista>&) { FAIL(); });
    EXPECT_EQ(Documento(702), QStringLiteral("-"));
    // A cheque missing from the list would read as an empty string here and fail the comparison,
    // even against "-".
    std::map<qint64, QString> numeros;
    for (const ChequeLista& c : lista.Lista(7))
        numeros[c.sequencialMovimento] = c.documento;
    EXPECT_EQ(numeros[702], QStringLiteral("100"));
    EXPECT_EQ(numeros[703], QStringLiteral("101"));
    EXPECT_EQ(numeros[704], QStringLiteral("-"));
}

// The trigger rejects movement 701, Carlos, who is third in payee order. Ana and Beto have
// therefore been updated by then, and the test proves that their numbers are rolled back too.
TEST_F(ListaChequesClienteTest, FalhaNoTerceiroDeixaTodosSemNumero)
{
    Executa(QStringLiteral(R"SQL(
CREATE OR REPLACE FUNCTION public.falha_cheque_teste() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.sequencial_movimento_bancario = 701 THEN RAISE EXCEPTION 'falha injetada'; END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER falha_703 BEFORE UPDATE ON korva_fin.movimento_bancario FOR EACH ROW EXECUTE FUNCTION public.falha_cheque_teste();
)SQL"));
    EXPECT_ANY_THROW(lista.Numera(7, 100, 102, true, [](const std::vector<ChequeLista>&) {}));
    for (qint64 m : {701, 702, 703})
        EXPECT_EQ(Documento(m), QStringLiteral("-")) << m;
    // The list must return to "-" as well; otherwise it would show numbers that no movement has.
    for (const ChequeLista& c : lista.Lista(7))
        EXPECT_EQ(c.documento, QStringLiteral("-"));

    // A printer failure after the updates undoes them as well.
    Executa(QStringLiteral("DROP TRIGGER falha_703 ON korva_fin.movimento_bancario"));
    // The trigger is gone by now, so the exception thrown by the callback is the only possible
    // cause of the rollback.
    EXPECT_ANY_THROW(lista.Numera(7, 100, 102, true, [](const std::vector<ChequeLista>&) {
        throw platform::Exception(QStringLiteral("impressora"));
    }));
    EXPECT_EQ(Documento(702), QStringLiteral("-"));
}

TEST_F(ListaChequesClienteTest, LeLayoutDoBancoTitulosDoVersoEValorNumerico)
{
    Executa(QStringLiteral(R"SQL(
UPDATE korva_fin.banco SET quantidade_linhas = 22, largura = 80, quantidade_cheques = 3, impressao_oitavos = 1,
       linha_valor = 2, coluna_valor = 60, linha_extenso1 = 4, coluna_extenso1 = 10, linha_ano = 9, coluna_ano = 70
 WHERE codigo_banco = 341;
UPDATE korva_fin.parametros SET imprimir_valor_extenso = 1 WHERE codigo_empresa = 2;
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, numero_titulo_banco, sequencial_especie_titulo)
VALUES (1, ' 20 ', '9988', 1), (2, '10', '.', 2), (3, '30', '-', 1);
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario)
VALUES (1, 1, 701), (2, 2, 701), (3, 3, 701);
)SQL"));
    // An unknown bank gives an empty optional and not a layout of zeros, so callers have to test
    // it before reading a field.
    const auto layout = LayoutDoBanco(341);
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->quantidadeCheques, 3);
    EXPECT_EQ(layout->largura, 80);
    EXPECT_TRUE(layout->oitavos);
    EXPECT_EQ(layout->colunaAno, 70);
    EXPECT_FALSE(LayoutDoBanco(999).has_value());

    // Titles are ordered by their own number, ignoring the blanks around " 20 ": 10, 20, 30. What
    // gets printed is the bank's number when there is a real one, so 20 appears as 9988, while "."
    // and "-" count as none and leave 10 and 30 as they are.
    EXPECT_EQ(ListaTitulosVerso(TitulosDoCheque(701)), QStringLiteral("REC-10, DUP-9988, DUP-30"));
    EXPECT_TRUE(TitulosDoCheque(702).empty());

    // The setting belongs to the company of the movement: 801 is of company 2, where it was
    // switched on. A movement that does not exist answers false instead of failing.
    EXPECT_FALSE(ImprimeValorNumerico(701));  // company 1: no figures
    EXPECT_TRUE(ImprimeValorNumerico(801));
    EXPECT_FALSE(ImprimeValorNumerico(999));
    EXPECT_EQ(CidadeDaEmpresa(1), QStringLiteral("Campo Grande"));
}

TEST_F(ListaChequesClienteTest, CopiaDeTitulosPagosOuDoEmpenho)
{
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, sequencial_especie_titulo, codigo_fornecedor)
VALUES (1, '20', 1, 100);
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
    valor_pago) VALUES (1, 1, 701, 99.50);
INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES ('E1', 'Reforma da câmara fria');
UPDATE korva_fin.movimento_bancario SET codigo_empenho = 'E1' WHERE sequencial_movimento_bancario IN (701, 702);
)SQL"));
    // Movement 701 has both a paid title and a commitment, and the title wins. The line shows the
    // 99.50 paid on that title and not the 100.00 of the cheque passed in.
    const auto titulos = CopiaDoMovimento(701, 341, QStringLiteral("0070"), 3, platform::Decimal::FromCents(10000));
    ASSERT_TRUE(titulos.has_value());
    ASSERT_EQ(titulos->linhas.size(), 1u);  // paid titles only: the commitment is not added
    EXPECT_EQ(titulos->linhas[0].especie, QStringLiteral("DUP"));
    // Texts are padded to fixed widths so that the columns of the copy line up: 10 for the number
    // and 40 for the supplier.
    EXPECT_EQ(titulos->linhas[0].numeroTitulo, QStringLiteral("20").leftJustified(10));
    EXPECT_EQ(titulos->linhas[0].razaoSocial, QStringLiteral("Fazenda Boa Vista").leftJustified(40));
    EXPECT_EQ(titulos->linhas[0].valorLiquido, platform::Decimal::FromCents(9950));
    EXPECT_EQ(titulos->nomeBanco, QStringLiteral("Banco Pampa"));
    EXPECT_EQ(titulos->data, QStringLiteral("05/03/2024"));

    // Without titles, the commitment supplies a single line: its description padded to 38, dashes
    // for kind and number, and the whole value of the cheque.
    const auto empenho = CopiaDoMovimento(702, 341, QStringLiteral("0070"), 4, platform::Decimal::FromCents(20000));
    ASSERT_TRUE(empenho.has_value());
    ASSERT_EQ(empenho->linhas.size(), 1u);
    EXPECT_EQ(empenho->linhas[0].especie, QStringLiteral("-"));
    EXPECT_EQ(empenho->linhas[0].numeroTitulo, QStringLiteral(" -        "));
    EXPECT_EQ(empenho->linhas[0].razaoSocial, QStringLiteral("Reforma da câmara fria").leftJustified(38));
    EXPECT_EQ(empenho->linhas[0].valorLiquido, platform::Decimal::FromCents(20000));

    // Neither a title nor a commitment is tied to 703, so there is nothing to copy.
    EXPECT_FALSE(CopiaDoMovimento(703, 341, QString(), 1, platform::Decimal()).has_value());
}

TEST_F(ListaChequesClienteTest, BancoAgenciaEContaDaJanela)
{
    // Links the bank to account 7; the branch code and account number expected below are read
    // through this link.
    Executa(QStringLiteral("UPDATE korva_fin.banco SET sequencial_conta_corrente = 7 WHERE codigo_banco = 341"));
    const auto banco = BancoDoCodigo(341);
    ASSERT_TRUE(banco.has_value());
    EXPECT_EQ(banco->nome, QStringLiteral("Banco Pampa"));
    EXPECT_EQ(banco->codigoAgencia, QStringLiteral("0070"));
    EXPECT_EQ(banco->numeroConta, QStringLiteral("700"));
    EXPECT_FALSE(BancoDoCodigo(1).has_value());

    // Branch codes are compared as text, so "70" does not find "0070". The bank has to match as
    // well.
    EXPECT_EQ(AgenciaDoBanco(341, QStringLiteral("0070")), std::optional<qint64>(70));
    EXPECT_FALSE(AgenciaDoBanco(341, QStringLiteral("70")).has_value());
    EXPECT_FALSE(AgenciaDoBanco(1, QStringLiteral("0070")).has_value());

    const auto conta = ContaDaAgencia(70, QStringLiteral("700"));
    ASSERT_TRUE(conta.has_value());
    EXPECT_EQ(conta->sequencial, 7);
    EXPECT_FALSE(ContaDaAgencia(70, QStringLiteral("800")).has_value());  // company 2: not permitted
    EXPECT_FALSE(ContaDaAgencia(70, QStringLiteral("701")).has_value());
}

// Uses no database fixture, as the prompt only needs scripted dialogs.
TEST(NumeroCopiaCheque, OKDevolveONumeroECancelaNada)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    // The script has to be queued before PerguntaNumeroCopia opens the window.
    dialogos->AnswerModal<TF_Impressao_Cheque_Travisol_Numero>([](TF_Impressao_Cheque_Travisol_Numero& janela) {
        EXPECT_EQ(janela.Caption(), QStringLiteral("Informe o número da cópia cheque..."));
        EXPECT_EQ(janela.VarezuSpinEdit1->value(), 0);
        janela.VarezuSpinEdit1->setValue(-3);  // no bounds
        janela.B_OKClick();
        // Returns what the button's own handler set, so the test also covers the link between the
        // button and the modal result.
        return janela.GetModalResult();
    });
    EXPECT_EQ(PerguntaNumeroCopia(), std::optional<int>(-3));
    dialogos->AnswerModal<TF_Impressao_Cheque_Travisol_Numero>([](TF_Impressao_Cheque_Travisol_Numero& janela) {
        // A number typed before cancelling must be dropped: the answer is an empty optional,
        // neither 9 nor 0.
        janela.VarezuSpinEdit1->setValue(9);
        janela.B_CancelaClick();
        return janela.GetModalResult();
    });
    EXPECT_EQ(PerguntaNumeroCopia(), std::nullopt);
}

class ExecucaoChequeClienteTest : public ListaChequesClienteTest {
protected:
    // The inherited set-up inserts bank 341 and the cheques, so it must run before the layout is
    // written to that bank. Cheque 702 is the only one that pays a title here, which later decides
    // how many copies are printed.
    void SetUp() override
    {
        ListaChequesClienteTest::SetUp();
        Executa(QStringLiteral(R"SQL(
UPDATE korva_fin.banco SET quantidade_linhas = 22, largura = 80, quantidade_cheques = 3, linha_valor = 2,
       coluna_valor = 60, linha_extenso1 = 4, coluna_extenso1 = 10, linha_extenso2 = 5, coluna_extenso2 = 3,
       linha_nominal = 7, coluna_nominal = 6, linha_data = 9, coluna_data = 30, linha_ano = 9, coluna_ano = 70
 WHERE codigo_banco = 341;
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, sequencial_especie_titulo, codigo_fornecedor)
VALUES (1, '20', 1, 100);
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
    valor_pago) VALUES (1, 1, 702, 200.00);
)SQL"));
    }
    // Filled by position: account, bank, first number, last number, city and branch. The two
    // numbers share a type, so swapping them would still compile.
    PedidoImpressao Pedido(qint64 inicial, qint64 final)
    {
        return {7, 341, inicial, final, QStringLiteral("Campo Grande"), QStringLiteral("0070")};
    }
    platform::ui::testing::ScriptedDialogs perguntas;
    // Shared with the printer, which asks it for the set-up, while the test keeps its own pointer
    // to queue the answers.
    std::shared_ptr<platform::dotmatrix::ScriptedPrintDialogs> configuracao =
        std::make_shared<platform::dotmatrix::ScriptedPrintDialogs>();
    // Declared before the printer, whose sink factory refers to impressos. Members are destroyed
    // in reverse order, so the sink outlives the printer that writes to it.
    platform::dotmatrix::MemorySink impressos, copias;
    // The printer receives a new forwarding sink for each request, and they all feed the one
    // memory sink the tests inspect.
    platform::dotmatrix::TRDprint impressora{configuracao, [this](const platform::dotmatrix::Destino&) {
                                                 return std::make_unique<platform::dotmatrix::test::ForwardingSink>(impressos);
                                             }};
};

// No answer is queued, because an invalid range has to be refused before the first question. The
// refusal is returned to the caller and also shown as a message.
TEST_F(ExecucaoChequeClienteTest, FaixaInvalidaRecusaAntesDeNumerar)
{
    EXPECT_FALSE(ExecutaImpressao(lista, Pedido(0, 5), impressora, copias, {}).recusa.isEmpty());
    ExecutaImpressao(lista, Pedido(6, 5), impressora, copias, {});
    EXPECT_EQ(perguntas->Texts(), (QStringList{"Número inicial e/ou final não pode ser ZERO !",
                                               "Número inicial não pode ser maior que o final !"}));
    EXPECT_EQ(Documento(702), QStringLiteral("-"));
    EXPECT_TRUE(impressos.Jobs().empty());
}

TEST_F(ExecucaoChequeClienteTest, ExecucaoCompletaImprimeFacesVersosCopiasETiraDaLista)
{
    // One yes for each of the four questions asked along the run.
    for (int i = 0; i < 4; ++i)
        perguntas->Answer(platform::ui::mrYes);
    // Two accepted set-ups, matching the two jobs expected in impressos; the copies go to a sink
    // of their own.
    configuracao->AnswerSetup(true);
    configuracao->AnswerSetup(true);
    std::vector<qint64> naRelacao;
    // The first action supplies the copy number, 5, and the second receives the keys of the
    // numbered cheques for the report.
    AcoesImpressao acoes{[] { return std::optional<int>(5); },
                         [&](const std::vector<qint64>& chaves) { naRelacao = chaves; }};
    const auto r = ExecutaImpressao(lista, Pedido(100, 101), impressora, copias, acoes);
    ASSERT_EQ(r.numerados.size(), 2u);
    EXPECT_EQ(Documento(702), QStringLiteral("100"));
    EXPECT_EQ(Documento(703), QStringLiteral("101"));
    EXPECT_EQ(impressos.Jobs().size(), 2u);  // faces and backs
    // Copies of the listed cheques with titles: only 702 pays one, number 5.
    ASSERT_EQ(copias.Jobs().size(), 1u);
    EXPECT_EQ(copias.Jobs()[0].data.count("Copia: "), 1);
    EXPECT_TRUE(copias.Jobs()[0].data.contains("Copia: 5/1"));
    // Keys arrive in the order of numbering, 702 with 100 and 703 with 101. The same two have left
    // the list, as the next check shows.
    EXPECT_EQ(naRelacao, (std::vector<qint64>{702, 703}));
    EXPECT_EQ(Nominais(7), (std::vector<QString>{"Carlos", "Dora"}));
}

// The printer set-up is asked for before anything is numbered, so declining it leaves movements,
// list and printer untouched. A single yes is queued because the run ends there.
TEST_F(ExecucaoChequeClienteTest, ConfiguracaoRecusadaNaoNumeraNada)
{
    perguntas->Answer(platform::ui::mrYes);
    configuracao->AnswerSetup(false);
    const auto r = ExecutaImpressao(lista, Pedido(100, 101), impressora, copias, {});
    EXPECT_TRUE(r.numerados.empty());
    EXPECT_EQ(Documento(702), QStringLiteral("-"));
    EXPECT_EQ(lista.Lista(7).size(), 4u);
    EXPECT_TRUE(impressos.Jobs().empty());
}

// Answering no to printing still uses up the range: two cheques are returned as numbered and leave
// the list, while their movements keep "-". Compare the declined set-up above, where the list
// stays whole.
TEST_F(ExecucaoChequeClienteTest, NaoAsFacesNumeraALinhaETiraDaListaSemTocarOsMovimentos)
{
    for (int i = 0; i < 4; ++i)
        perguntas->Answer(platform::ui::mrNo);
    const auto r = ExecutaImpressao(lista, Pedido(100, 101), impressora, copias, {});
    EXPECT_EQ(r.numerados.size(), 2u);
    EXPECT_EQ(Documento(702), QStringLiteral("-"));
    EXPECT_EQ(Nominais(7), (std::vector<QString>{"Carlos", "Dora"}));
    EXPECT_TRUE(impressos.Jobs().empty());
}

}  // namespace
