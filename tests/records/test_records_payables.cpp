// The gateway of a title payable: a title through it and back, to the cent;
// a refused write undoes the whole unit of work it belongs to; and the title
// detail's save refused at its last statement leaves nothing written.
#include "tests/payables/TituloPagarFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/records/payables/CustoTituloPagar.h"
#include "src/records/payables/TituloPagar.h"
#include "tests/foundation/ImprimeQString.h"
#include "tests/support/FalhaInjetada.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <optional>

using namespace teste_titulo_pagar;
using namespace korva::registros::pagar;
using korva::test::FalhaInjetada;
using platform::Decimal;

namespace {

// Amounts come in as text and are parsed straight to Decimal, so no double literal can round them
// on the way. The text is read as Latin-1, which suffices for digits, sign and point.
Decimal D(const char* texto) { return Decimal::Parse(QString::fromLatin1(texto)); }

// Every column of the table with a value of its own: money at the scale of
// its column, the largest amount a numeric(15,2) of the screens shows.
TituloPagar TituloCompleto()
{
    // The key is not set here: the caller inserts the title, gets the key from the sequence and
    // puts it into its own copy before comparing.
    TituloPagar t;
    t.numeroTitulo = QStringLiteral("NF-4455/2");
    t.valorTitulo = D("1234567.89");
    t.codigoEmpresa = 1;
    t.codigoFornecedor = 100;
    t.numeroTituloBanco = QStringLiteral("00012345");
    t.dataEmissao = QDate(2024, 5, 1);
    t.dataVencimento = QDate(2024, 6, 3);
    t.dataVencimentoOriginal = QDate(2024, 6, 1);
    t.dataBaixa = QDate(2024, 6, 4);
    t.desconto = D("12.3456");
    t.tipoDesconto = QStringLiteral("P");
    t.dataDesconto = QDate(2024, 5, 25);
    t.descontoDiario = D("0.0001");
    t.despesas = D("0.01");
    t.abatimento = D("15.50");
    t.multa = D("24691.36");
    t.moraDiaria = D("411.5226");
    t.taxaBoleto = D("3.99");
    t.valor = D("1234567.89");
    t.codigoObjetoCusto = 3001;
    t.codigoEmpenho = 4001;
    // One cent below valor, so a mix-up of the two columns or a lost cent shows in the comparison.
    t.valorPago = D("1234567.88");
    t.sequencialEspecieTitulo = 1;
    t.origem = QStringLiteral("D");
    t.justificativa = QStringLiteral("Pagamento com ação judicial");
    t.usuarioBaixa = QStringLiteral("TESOURARIA");
    t.codigoTipoBaixa = 2;
    t.codigoIndice = 2;
    t.numeroRecnoDataflex = 9007199254740993;  // above 2^53: a double would lose it
    t.codigoUsuario = 7;
    t.codigoBanco = 341;
    t.sequencialNotaEntrada = 800;
    t.jurosMulta = D("2.0000");
    t.jurosMora = D("0.0333");
    t.finalidadeCheque = QStringLiteral("Compra de gado");
    t.finalidadeTitulo = QStringLiteral("Insumos");
    t.codigoRepresentante = 12;
    t.observacao = QStringLiteral("Observação com acentuação: ç, ã, é");
    t.codigoCliente = 55;
    t.pedidoCheque = 1;
    t.codigoBancoFornecedor = QStringLiteral("237");
    t.codigoAgenciaFornecedor = QStringLiteral("0457");
    t.digitoAgenciaFornecedor = QStringLiteral("X");
    t.contaCorrenteFornecedor = QStringLiteral("0012345");
    t.digitoContaFornecedor = QStringLiteral("7");
    t.nossoNumero = QStringLiteral("000000012345");
    t.anoNossoNumero = 2024;
    t.statusPagfor = QStringLiteral("EN");
    t.dataBaixaPagfor = QDate(2024, 6, 5);
    t.carteira = QStringLiteral("09");
    t.valorDocumento = D("1234567.89");
    t.fatorVencimento = QStringLiteral("9757");
    t.campoLivre = QStringLiteral("1234567890123456789012345");
    t.digitoCodigoBarra = QStringLiteral("5");
    t.modalidadePagamento = QStringLiteral("31");
    t.finalidadeDoc = QStringLiteral("01");
    t.tipoDocumento = QStringLiteral("DP");
    t.tipoConta = QStringLiteral("CC");
    t.instrucao = QStringLiteral("Não receber após o vencimento");
    t.usuarioAprovacaoPagto = QStringLiteral("DIRETOR");
    t.dataAprovacaoPagto = QDate(2024, 5, 30);
    t.idContrato = 77;
    t.valorJuros = D("0.99");
    t.situacaoAprovacao = QStringLiteral("A");
    t.documento = QStringLiteral("12345");
    t.usuarioCriacao = QStringLiteral("POSTGRES");
    t.codigoEmpresaLocal = 2;
    t.usuarioRedirecionamento = QStringLiteral("GERENTE");
    // Hour, minute and second are all non-zero, so a column read or written as a plain date would
    // come back different.
    t.dataRedirecionamento = QDateTime(QDate(2024, 5, 2), QTime(14, 35, 7));
    t.dataIntegracao = QDate(2024, 5, 3);
    t.dataEnvio = QDate(2024, 6, 2);
    t.dataCriacao = QDateTime(QDate(2024, 5, 1), QTime(8, 0, 1));
    t.razaoSocialFavorecido = QStringLiteral("Fazenda Boa Vista");
    t.tipoPessoaFavorecido = QStringLiteral("J");
    t.cnpjCpfFavorecido = QStringLiteral("22333444000190");
    t.valorCarteira = D("100.10");
    t.excluirFluxoCaixa = 0;
    t.dataFechamentoCambio = QDate(2024, 5, 4);
    t.valorFechamentoCambio = D("5.123456");
    t.compraGadoAprovada = 1;
    t.idIntegracaoContabil = 88;
    t.idBoletimOcorrenciaDev = 91;
    t.idBoletimOcorrenciaGnre = 92;
    t.sequencialTributacaoEntrada = 93;
    t.codigoFavorecido = 104;
    t.idCteViagem = 94;
    t.tituloIcmsFrete = 1;
    t.pagamentoAntecipadoLiberado = 1;
    t.idAdiantamentoFornecedor = 95;
    t.sequencialRomaneio = 96;
    t.observacaoPagfor = QStringLiteral("CREDITO FORNECEDOR");
    t.idContaCorrenteEntidade = 97;
    t.idContratoCambio = 98;
    return t;
}

// Each column that differs, by name.
QStringList Diferencas(const TituloPagar& a, const TituloPagar& b)
{
    // Each column carries a pointer to its member in a variant. std::visit picks the pointer's
    // real type, so every field is compared as what it is (decimal, date, text) and not through a
    // conversion. An empty list means the two titles agree, and a failed test prints the names of
    // the columns that do not.
    QStringList nomes;
    // The version is the server's: it moves with every change.
    for (const ColunaTitulo& c : ColunasTituloPagar())
        if (QLatin1String(c.nome) != QLatin1String("versao_registro")
            && !std::visit([&](auto m) { return a.*m == b.*m; }, c.membro))
            nomes << QLatin1String(c.nome);
    return nomes;
}

class GatewayTituloTest : public TituloPagarFixture {
protected:
    void SetUp() override
    {
        // The base fixture sets up first. The cost rows and invoice due dates are emptied after
        // it, because the tests below compare whole tables and count rows.
        TituloPagarFixture::SetUp();
        Executa("TRUNCATE korva_fin.custo_titulo_pagar, korva_mat.vencimentos_nota");
    }

    // Runs a unit of work as the system's saves do: one transaction on the
    // shared connection, committed only when the work ends.
    void Grava(const std::function<void(platform::db::Transaction&)>& trabalho)
    {
        // If trabalho throws, Commit is never reached and transacao is destroyed uncommitted while
        // the exception passes on to the test. The tests on refused writes depend on exactly this
        // path, so nothing may be caught here.
        platform::db::Transaction transacao(Data_Base());
        trabalho(transacao);
        transacao.Commit();
    }

    // The titles and their cost rows as text, to tell whether a failed save left them as they were.
    QString Gravados()
    {
        // Casting the whole row to text makes every column count, including the version. The ORDER
        // BY gives equal contents equal text, and coalesce is needed because string_agg over no
        // rows is NULL. With both tables empty the result is just "#".
        return Valor("SELECT coalesce(string_agg(t::text, ' | ' ORDER BY sequencial_titulo_pagar), '') "
                     "FROM korva_fin.titulo_pagar t")
               + u'#'
               + Valor("SELECT coalesce(string_agg(c::text, ' | ' ORDER BY id_custo_titulo_pagar), '') "
                       "FROM korva_fin.custo_titulo_pagar c");
    }

    // A value read on the shared connection, where the session's settings live.
    QString NaSessaoValor(const char* sql)
    {
        // The query must return at least one row, as row 0, column 0 is read without a check. The
        // text is copied into the QString while resultado still holds the buffer that PQgetvalue
        // points into.
        const auto resultado = Data_Base().Execute(QLatin1String(sql));
        return QString::fromUtf8(PQgetvalue(resultado.get(), 0, 0));
    }

    // The amount goes into the statement unquoted, so it must be a plain numeric literal such as
    // 600.00. The commitment 4001 and origin 'A' are the same for every row.
    void GravaCusto(qint64 id, qint64 titulo, const char* valor)
    {
        Executa(QStringLiteral("INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
                               "codigo_empenho, valor, origem) VALUES (%1, %2, 4001, %3, 'A')")
                    .arg(id)
                    .arg(titulo)
                    .arg(QLatin1String(valor)));
    }
};

TEST_F(GatewayTituloTest, TituloIdaEVoltaComCadaColunaAoCentavo)
{
    // The row knows every column of the table, in its order.
    QStringList nomes;
    // The names are compared with the catalogue as one joined string, so a column that is added,
    // dropped, renamed or moved in the table fails here until ColunasTituloPagar follows. The
    // three columns in the NOT IN must stay out of that list.
    for (const ColunaTitulo& c : ColunasTituloPagar())
        nomes << QLatin1String(c.nome);
    EXPECT_EQ(nomes.join(u','), Valor("SELECT string_agg(column_name, ',' ORDER BY ordinal_position) "
                                      "FROM information_schema.columns "
                                      "WHERE table_schema = 'korva_fin' AND table_name = 'titulo_pagar' "
                                      "AND column_name NOT IN ('sessao_versao', 'base_versao_sessao', 'usuario_versao')"));


    TituloPagar titulo = TituloCompleto();
    qint64 chave = 0;
    Grava([&](auto& t) { chave = InsereTitulo(t, titulo); });
    EXPECT_EQ(chave, 1001) << "a key of 0 takes the next of the sequence";
    // The key is compared like any other column, so the expected title has to carry the generated
    // one.
    titulo.sequencialTituloPagar = chave;

    // The optional is asserted before it is dereferenced: a title that is not found ends the test
    // here.
    const std::optional<TituloPagar> lido = LeTitulo(chave);
    ASSERT_TRUE(lido);
    EXPECT_EQ(Diferencas(titulo, *lido), QStringList());
    // The database itself turns these values into text. A mistake made alike in writing and in
    // reading would cancel out in the round trip above, but not here.
    EXPECT_EQ(Valor("SELECT valor || ' ' || desconto || ' ' || valor_fechamento_cambio || ' ' || numero_recno_dataflex "
                    "FROM korva_fin.titulo_pagar"),
              QStringLiteral("1234567.89 12.3456 5.123456 9007199254740993"));

    // A change writes what differs from the title as read, to the cent.
    TituloPagar novo = *lido;
    // One amount changes, and a text, a date and an optional number are emptied. All three kinds
    // of empty must reach the table as NULL, while valor_titulo, which is not touched, keeps its
    // 1234567.89.
    novo.valor = D("0.01");
    novo.observacao.clear();
    novo.dataBaixa = QDate();
    novo.codigoCliente.reset();
    Grava([&](auto& t) { AlteraTitulo(t, *lido, novo); });
    EXPECT_EQ(Diferencas(novo, *LeTitulo(chave)), QStringList());
    EXPECT_EQ(Valor("SELECT valor || '/' || (observacao IS NULL) || '/' || (data_baixa IS NULL) || '/' || "
                    "(codigo_cliente IS NULL) || '/' || valor_titulo FROM korva_fin.titulo_pagar"),
              QStringLiteral("0.01/true/true/true/1234567.89"));
}

TEST_F(GatewayTituloTest, SoAsColunasComValorSaoGravadasEOsPadroesDaTabelaValem)
{
    // Only three fields are filled. A column without a value must be left out of the INSERT:
    // sending NULL would override the table's default, and the approval state would not come back
    // as 'N' nor the creation date be filled. The key 5, not being 0, is stored as given.
    TituloPagar titulo;
    titulo.sequencialTituloPagar = 5;
    titulo.numeroTitulo = QStringLiteral("5");
    titulo.valor = D("0.01");
    Grava([&](auto& t) { InsereTitulo(t, titulo); });
    EXPECT_EQ(Valor("SELECT situacao_aprovacao || '/' || (data_criacao IS NOT NULL) || '/' || (valor_pago IS NULL) "
                    "FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 5"),
              QStringLiteral("N/true/true"));
    // Reading a key that has no row gives an empty optional, not an exception.
    EXPECT_FALSE(LeTitulo(6));
}

TEST_F(GatewayTituloTest, SomaDeCentavosExataOndeUmDoubleErra)
{
    // Ten titles of ten cents: a double sums them to 0.9999999999999999.
    double somaDouble = 0;
    for (int i = 0; i < 10; ++i)
        somaDouble += 0.10;
    // A guard on the test's own premise: if the double sum came to exactly 1.0, the Decimal sum
    // below would prove nothing.
    ASSERT_NE(somaDouble, 1.0) << "the case must be one a double gets wrong";

    // Keys 11 to 20 make ten titles, all inserted in one unit of work.
    Grava([&](auto& t) {
        for (qint64 chave = 11; chave <= 20; ++chave) {
            TituloPagar titulo;
            titulo.sequencialTituloPagar = chave;
            titulo.valor = D("0.10");
            InsereTitulo(t, titulo);
        }
    });
    Decimal soma;
    for (qint64 chave = 11; chave <= 20; ++chave)
        soma += *LeTitulo(chave)->valor;
    EXPECT_EQ(soma, Decimal(1));
    // The line above compares by value, this one by text, so the scale has to match that of the
    // database's own sum too.
    EXPECT_EQ(soma.ToString(), Valor("SELECT sum(valor) FROM korva_fin.titulo_pagar"));
}

TEST_F(GatewayTituloTest, AlterarUmTituloQueNaoExisteMaisERecusado)
{
    GravaTitulo(5, "DATE '2024-05-20'");
    const TituloPagar lido = *LeTitulo(5);
    // The title disappears between the reading and the change, as when someone else deletes it
    // while it is open on a screen.
    Executa("DELETE FROM korva_fin.titulo_pagar");
    TituloPagar novo = lido;
    novo.valor = D("999.99");
    try {
        Grava([&](auto& t) { AlteraTitulo(t, lido, novo); });
        // Reached only if no exception came. Without it a change that silently matched no row
        // would pass the test.
        ADD_FAILURE() << "a title no longer stored was changed";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Título a pagar 5 não encontrado!"));
    }
    // The refused change must not have put the title back.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_pagar"), QStringLiteral("0"));
}

// Another clerk moved the due date, approved or settled the title after it
// was read: the change is refused, naming the change, and the title keeps
// what the other clerk wrote.
TEST_F(GatewayTituloTest, TituloAlteradoPorOutroUsuarioNaoEAlterado)
{
    // outro is the SET clause of the other clerk's update, and esperado is the row as that clerk
    // left it. The amount stays 1000.00 in each case, since the 1200.00 tried below must never be
    // stored.
    const struct {
        const char* nome;
        const char* outro;
        const char* esperado;  // due date, approval, settlement, amount
    } casos[] = {
        {"due date moved", "data_vencimento = DATE '2024-07-15'", "2024-07-15|N||1000.00"},
        {"approved", "situacao_aprovacao = 'A', usuario_aprovacao_pagto = 'JOANA'", "2024-05-20|A||1000.00"},
        {"settled", "data_baixa = DATE '2024-05-21', valor_pago = 1000", "2024-05-20|N|2024-05-21|1000.00"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case stores title 5 anew, so the previous one has to go first.
        Executa("TRUNCATE korva_fin.titulo_pagar");
        GravaTitulo(5, "DATE '2024-05-20'");
        const TituloPagar lido = *LeTitulo(5);
        Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET %1 WHERE sequencial_titulo_pagar = 5")
                    .arg(QLatin1String(caso.outro)));
        TituloPagar novo = lido;
        novo.valor = D("1200.00");
        // The due date is the one that was read, so it is no change of this session's. In the
        // first case the stored date is by then 2024-07-15, and the save must be refused rather
        // than keep or overwrite it silently.
        novo.dataVencimento = QDate(2024, 5, 20);
        try {
            Grava([&](auto& t) { AlteraTitulo(t, lido, novo); });
            ADD_FAILURE() << "a stale title was changed";
        } catch (const platform::Exception& e) {
            // Only the start is compared, because the rest of the message tells who made the
            // change.
            EXPECT_TRUE(e.Message().startsWith(
                QStringLiteral("O registro foi alterado por outro usuário. Feche e abra novamente. Alterado por: ")))
                << e.Message().toStdString();
        }
        // concat_ws skips NULL arguments together with their separator. Without the coalesce an
        // unsettled title would give "2024-07-15|N|1000.00" instead of "2024-07-15|N||1000.00".
        EXPECT_EQ(Valor("SELECT concat_ws('|', data_vencimento, situacao_aprovacao, coalesce(data_baixa::text, ''), valor) "
                        "FROM korva_fin.titulo_pagar"),
                  QLatin1String(caso.esperado));
    }

    // Read again, the change goes through; and a second change of the same
    // reading by this session too.
    TituloPagar lido = *LeTitulo(5);
    TituloPagar novo = lido;
    novo.valor = D("1200.00");
    Grava([&](auto& t) { AlteraTitulo(t, lido, novo); });
    // outro starts from novo but is saved against lido, whose version is already behind after the
    // first change. It therefore differs from lido in two columns, the amount and the note, and
    // both are expected in the row.
    TituloPagar outro = novo;
    outro.observacao = QStringLiteral("segunda");
    Grava([&](auto& t) { AlteraTitulo(t, lido, outro); });
    EXPECT_EQ(Valor("SELECT valor || '/' || observacao FROM korva_fin.titulo_pagar"), QStringLiteral("1200.00/segunda"));
}

// A write handed a transaction that already ended is refused before it reaches the table.
TEST_F(GatewayTituloTest, EscritaComTransacaoEncerradaERecusadaENaoGravaNada)
{
    // Title 5 belongs to invoice 800 and has a cost row, so that the unlinking and the deletions
    // below would have something to alter if they were let through.
    GravaTitulo(5, "DATE '2024-05-20'", "NULL", "sequencial_nota_entrada = 800");
    GravaCusto(1, 5, "600.00");
    const QString antes = Gravados();
    TituloPagar novo;
    novo.sequencialTituloPagar = 7;
    novo.valor = D("10.00");
    const TituloPagar lido = *LeTitulo(5);
    TituloPagar alterado = lido;
    alterado.valor = D("1.00");
    // Each write is one that would change a row or add one if it ran. The first two capture the
    // local titles by reference, so the list must not outlive them.
    const std::pair<const char*, std::function<void(platform::db::Transaction&)>> escritas[] = {
        {"insert", [&](auto& t) { InsereTitulo(t, novo); }},
        {"change", [&](auto& t) { AlteraTitulo(t, lido, alterado); }},
        {"amount", [](auto& t) { AlteraValor(t, 5, D("2.00")); }},
        {"unlink", [](auto& t) { DesvinculaNota(t, 5); }},
        {"invoice's titles", [](auto& t) { ExcluiTitulosDaNota(t, 800); }},
        {"cost rows", [](auto& t) { ExcluiCustos(t, 5); }},
        {"instalment's cost rows", [](auto& t) { CopiaCustosParaParcela(t, 5, 8, D("1.00")); }},
    };
    for (const auto& [nome, escrita] : escritas) {
        SCOPED_TRACE(nome);
        // The object still exists but its transaction is over. A statement sent now would run
        // outside any transaction, where PostgreSQL commits it at once and nothing could undo it,
        // so each write has to check its transaction first.
        platform::db::Transaction encerrada(Data_Base());
        encerrada.Commit();
        EXPECT_THROW(escrita(encerrada), platform::Exception);
        EXPECT_EQ(Gravados(), antes);
    }
}

// A unit of work whose last write the database refuses leaves nothing of it behind.
TEST_F(GatewayTituloTest, EscritaRecusadaNaoDeixaNadaDaUnidadeDeTrabalho)
{
    // tabela, operacao and quando choose the statement to be refused; an empty quando refuses
    // every row of that operation. In each case the refusal is meant to strike after the unit of
    // work has already done something, so there is something to undo.
    struct Caso {
        const char* nome;
        const char* tabela;
        const char* operacao;
        const char* quando;
        std::function<void(platform::db::Transaction&)> trabalho;
    };
    const Caso casos[] = {
        {"the invoice's titles go after their cost rows", "korva_fin.titulo_pagar", "DELETE", "",
         [](auto& t) { ExcluiTitulosDaNota(t, 800); }},
        {"the second of two new titles", "korva_fin.titulo_pagar", "INSERT", "NEW.numero_titulo = 'B'",
         [](auto& t) {
             // The refusal looks at the number 'B', so the title 'A' is already inserted when the
             // second insert fails.
             TituloPagar a, b;
             a.numeroTitulo = QStringLiteral("A");
             b.numeroTitulo = QStringLiteral("B");
             a.valor = b.valor = D("10.00");
             InsereTitulo(t, a);
             InsereTitulo(t, b);
         }},
        {"an instalment's cost rows after the instalment", "korva_fin.custo_titulo_pagar", "INSERT", "",
         [](auto& t) {
             TituloPagar parcela = *LeTitulo(5);
             parcela.sequencialTituloPagar = 0;
             parcela.numeroTitulo = QStringLiteral("5-2");
             // The instalment is inserted while the arguments are evaluated, so its row exists and
             // its key is known before the first cost row is copied and refused. The new title
             // must vanish with the copy.
             CopiaCustosParaParcela(t, 5, InsereTitulo(t, parcela), D("1000.00"));
         }},
        {"an invoice's advance linked, then the title's amount", "korva_fin.titulo_pagar", "UPDATE",
         "NEW.valor <> OLD.valor",
         [](auto& t) {
             // The condition on valor lets the update that links the invoice pass, as it leaves
             // the amount alone, and refuses the one that takes it from 1000.00 to 1.00. The link
             // must then be undone.
             VinculaNota(t, 6, 800);
             AlteraValor(t, 6, D("1.00"));
         }},
        {"the approval between the replication switches", "korva_fin.titulo_pagar", "UPDATE", "",
         [](auto& t) { AprovaSemReplicacao(t, 5); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Every case starts from the same rows: invoice 800, title 5 belonging to it with two cost
        // rows, and title 6 with no invoice. Deleting before inserting makes this work whatever
        // the previous case left.
        Executa("DELETE FROM korva_fin.titulo_pagar; DELETE FROM korva_fin.custo_titulo_pagar; "
                "DELETE FROM korva_mat.vencimentos_nota; DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 800; "
                "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, valor_total) VALUES (800, 1, 5000)");
        GravaTitulo(5, "DATE '2024-05-20'", "NULL", "sequencial_nota_entrada = 800, origem = 'M'");
        GravaTitulo(6, "DATE '2024-05-20'", "NULL", "origem = 'A'");
        GravaCusto(1, 5, "600.00");
        GravaCusto(2, 5, "400.00");
        const QString antes = Gravados();
        {
            // For the second case this builds "TG_OP = 'INSERT' AND NEW.numero_titulo = 'B'".
            QString condicao = QStringLiteral("TG_OP = '%1'").arg(QLatin1String(caso.operacao));
            if (*caso.quando)
                condicao += QStringLiteral(" AND ") + QLatin1String(caso.quando);
            // The refusal lasts as long as this object, hence the inner block. It has to come
            // after the rows are stored and be gone before the next case, whose cleaning DELETE or
            // inserts it could otherwise refuse.
            const FalhaInjetada recusa(Data_Base(), QLatin1String(caso.tabela), condicao);
            try {
                Grava(caso.trabalho);
                ADD_FAILURE() << "the refused write went through";
            } catch (const std::exception& e) {
                // Looking for the injected message proves that the work failed at the chosen
                // statement and not earlier for some other reason.
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(recusa.Mensagem())) << e.what();
            }
        }
        EXPECT_EQ(Gravados(), antes);
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.vencimentos_nota"), QStringLiteral("0"));
        // The mode belongs to the session that ran the work, so it is asked on that same
        // connection. A failure between the two switches must not leave it changed for the writes
        // that follow.
        EXPECT_EQ(NaSessaoValor("SELECT pkg_rpl.replication_mode()"), QStringLiteral("0"))
            << "the session's writes are replicated again";
    }
}

// The title detail edits a stored title; the database refuses the title's
// update, the save's last statement.
class SalvarDetalheTest : public GatewayTituloTest {
protected:
    void SetUp() override
    {
        GatewayTituloTest::SetUp();
        // The form is created after the base fixture is set up and deleted before it is torn down,
        // so it never outlives what the base provides.
        lista_ = platform::ui::CreateForm<TF_Titulo_Pagar>(nullptr);
    }
    void TearDown() override
    {
        delete lista_;
        GatewayTituloTest::TearDown();
    }

    // Types as a user would. selectAll makes the keys replace the old text, clearFocus ends the
    // entry as leaving the field does, and processEvents lets queued events run before the caller
    // goes on.
    static void Digita(QLineEdit* edit, const QString& texto)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, texto);
        edit->clearFocus();
        QCoreApplication::processEvents();
    }

    TF_Titulo_Pagar* lista_ = nullptr;
};

TEST_F(SalvarDetalheTest, FalhaNaUltimaInstrucaoDoSalvarNaoGravaNadaEMantemAEdicao)
{
    GravaTitulo(5, "DATE '2024-05-20'", "NULL", "observacao = 'antes'");
    auto& q = lista_->Q_TituloPagar;
    // The parameters are filled before Open, which runs the query with them. Title 5 is the only
    // one stored, so it is the row the detail will edit.
    q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(5);
    q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
    for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
    q.ParamByName(QStringLiteral("RETORNO_PAGFOR"))->SetAsInteger(0);
    q.Open();
    const QString antes = Gravados();

    // Held in an optional so that the refusal can be lifted halfway, while the detail window is
    // still open.
    std::optional<FalhaInjetada> recusa;
    recusa.emplace(Data_Base(), QStringLiteral("korva_fin.titulo_pagar"), QStringLiteral("TG_OP = 'UPDATE'"));
    // The message is copied now because the refusal is already gone when the dialogs' texts are
    // checked at the end.
    const QString recusada = recusa->Mensagem();
    platform::ui::testing::ScriptedDialogs dialogos;
    // This only registers the answer. It runs inside B_AlteraClick below, once the modal window is
    // shown, so it has to be in place before that call.
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
        // The amount is typed with a decimal comma and has to reach the field as 1234567.89.
        Digita(d.DBEdit7, QStringLiteral("1234567,89"));
        d.edmObservacao->setPlainText(QStringLiteral("depois"));
        d.B_Grava->click();
        EXPECT_TRUE(d.IsShowingModal()) << "a refused save keeps the window open";
        EXPECT_EQ(Gravados(), antes);
        // The record is still being edited and holds the typed amount, so the user can try again
        // without typing anything anew.
        EXPECT_EQ(q.State(), platform::db::DataSetState::Edit);
        EXPECT_EQ(q.FieldByName("VALOR")->AsDecimal(), D("1234567.89"));

        // Once the database accepts it, the same edits are saved, once.
        recusa.reset();
        d.B_Grava->click();
        EXPECT_FALSE(d.IsShowingModal());
        // The successful save has already closed the window, so there is no modal result left to
        // give.
        return platform::ui::mrNone;
    });
    lista_->B_AlteraClick();
    // The user must have been shown the database's own reason. All the texts are joined, so it
    // does not matter which dialog carried it.
    EXPECT_TRUE(dialogos->Texts().join(u'\n').contains(recusada))
        << dialogos->Texts().join(u'\n').toStdString();
    // A count of 1 shows that the two clicks updated the stored title and inserted no other. With
    // a single row, max simply returns that row's value.
    EXPECT_EQ(Valor("SELECT count(*) || '/' || max(valor) || '/' || max(valor_titulo) || '/' || max(observacao) "
                    "FROM korva_fin.titulo_pagar"),
              QStringLiteral("1/1234567.89/1234567.89/depois"));
    // No change may stay queued in the dataset, where a later save could send it again.
    EXPECT_FALSE(q.UpdatesPending());
}

}  // namespace
