// The database side of the detail window's further pages: the NF-e guard of
// boletos, the follow-up comments and the routines the pages call.
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/receivables/PaginaBoleto.h"
#include "src/receivables/PaginaComentarios.h"
#include "src/receivables/PaginaComissao.h"
#include "src/receivables/ComissaoAgentesTitulo.h"
#include "src/receivables/HistCancelamentoBaixaTitulo.h"
#include "src/receivables/PaginaConversao.h"
#include "src/receivables/PaginaLucrosPerdas.h"
#include "src/receivables/PaginaHistorico.h"
#include "src/receivables/PaginaNegociacao.h"
#include "src/receivables/PaginaObservacoes.h"
#include "src/receivables/SQLPaginasTitulo.h"
#include "src/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "tests/receivables/TituloReceberFixture.h"
#include "tests/support/FalhaInjetada.h"

#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"

#include <QTabWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QCheckBox>
#include <QRadioButton>

#include <functional>

using namespace korva::titulo_receber;
using platform::ui::testing::ScriptedDialogs;
using platform::ui::mrCancel;
using platform::ui::mrNone;
using platform::ui::mrYes;
using Detalhe = TF_Titulo_Receber_Novo_Detalhe;
using Acompanhamento = TF_Acompanhamento_Titulo_Receber;

namespace {

// Checks what the detail window's pages read and store, at two levels. Tests on this fixture call
// the query and rule functions directly on rows inserted by SQL; the fixtures derived from it open
// the real list and detail windows through scripted answers. SetUp empties the tables the tests
// fill and stores title 21, the title most rows belong to, while rows of other titles are there to
// prove they are filtered out. Window tests start from the list's B_AlteraClick or B_NovoClick,
// which return once the detail closes, and then often read the tables back.
class PaginasTituloTest : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        // CASCADE also empties the tables that reference the ones named, so whatever a test needs
        // in them must be inserted after SetUp. It also lets tests use small fixed keys such as 1
        // without clashing with earlier rows.
        Executa(R"SQL(
TRUNCATE korva_fin.relacionamento_titulo_receber, korva_mat.nota_saida, korva_nfe.nota_fiscal,
         korva_fin.comentario_titulo_receber, korva_ven.parametros_usuario_cobranca, korva_ven.parametros,
         korva_fin.transacao_titulo_receber, korva_fin.transacao_receber_pagar, korva_fin.transacao_liquidacao,
         korva_fin.carteira, korva_fin.recebimento_titulo, korva_fin.recebimento_titulo_cheque,
         korva_fin.link_recebimento_cheque, korva_fin.cheque_pre, korva_fin.recebimento_fatura,
         korva_ger.recebimento_fatura_wf CASCADE;
)SQL");
        // The title gets the number "T21" and the value 1000, which later tests compare with.
        GravaTitulo(21, "DATE '2024-06-01'");
    }

    // Title 21 linked to an outgoing invoice whose NF-e 1234 is in `situacao`.
    void LigaNota(const char* situacao)
    {
        // The status can be reached only along this chain: title 21, outgoing invoice 60, NF-e 70.
        // The invoice rows go in before the link that points at them. The keys are fixed, so this
        // is for one call per test.
        Executa(QStringLiteral(R"SQL(
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento) VALUES (70, '%1', 1234);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal) VALUES (60, 70);
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida) VALUES (1, 21, 60);
)SQL")
                    .arg(QString::fromLatin1(situacao)));
    }

    // A comment of `usuario` written on day `dia` of May 2024 (keys far
    // above the sequence's).
    void ComentarioDe(int dia, const char* usuario)
    {
        // `dia` must be a single digit, because it is pasted after a literal 0 in the date. Day 2
        // gives key 9002 and 2024-05-02 09:00; a second call with the same day would repeat the
        // key.
        Executa(QStringLiteral("INSERT INTO korva_fin.comentario_titulo_receber (id_comentario_titulo_receber, "
                               "sequencial_titulo_receber, comentario, data_ocorrencia, usuario) VALUES "
                               "(%1, 21, 'Cliente promete pagar', TIMESTAMP '2024-05-0%2 09:00', '%3')")
                    .arg(9000 + dia)
                    .arg(dia)
                    .arg(QString::fromLatin1(usuario)));
    }
};

// The second argument chooses how the refusal is reported. With false the user sees a message box
// and the call ends in EAbort; with true there is no box, and a platform::Exception carries the
// same text without the closing "Por favor, verifique!".
TEST_F(PaginasTituloTest, NotaNaoAutorizadaRecusaOBoletoComONumero)
{
    LigaNota("P");
    ScriptedDialogs dialogos;
    EXPECT_THROW(VerificaSituacaoNota(21, false), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral(
                  "Só é possível visualizar o boleto se a Nota Fiscal 1234 estiver Autorizada! Por favor, verifique!")});
    // Handlers are tried in order, so naming EAbort first makes sure a silent abort is reported as
    // a failure here and is not taken by the general handler below.
    try {
        VerificaSituacaoNota(21, true);
        ADD_FAILURE() << "sem tela, a recusa é um erro";
    } catch (const platform::EAbort&) {
        ADD_FAILURE() << "sem tela não há caixa";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal 1234 estiver Autorizada!"));
    }
    // Still the one text of the first call: the call without a screen added no box.
    EXPECT_EQ(dialogos->Texts().size(), 1);
}

// The first call has to come before LigaNota, since it covers a title with no invoice at all. The
// second covers an invoice in status "A". Neither may show a message.
TEST_F(PaginasTituloTest, NotaAutorizadaOuSemNotaDeixaPassar)
{
    ScriptedDialogs dialogos;
    EXPECT_NO_THROW(VerificaSituacaoNota(21, false));
    LigaNota("A");
    EXPECT_NO_THROW(VerificaSituacaoNota(21, false));
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

TEST_F(PaginasTituloTest, ComentarioNovoGravaOsOitoCamposENovoPrimeiro)
{
    // The older comment has key 9001, far above what the sequence gives the new one. Finding the
    // new comment first therefore proves an order by date and not by key.
    ComentarioDe(1, "OUTRO");
    Comentario c = NovoComentario(21);
    EXPECT_EQ(c.usuario, QStringLiteral("POSTGRES"));
    // 10 May 2024 at 10:00 is the fixed current time these tests run with; other expected dates
    // rest on it too.
    EXPECT_EQ(c.dataOcorrencia, QDateTime(QDate(2024, 5, 10), QTime(10, 0)));
    c.comentario = QString(250, QLatin1Char('c'));
    c.dataProxOcorrencia = QDate(2024, 5, 20);
    // `c` has no key yet, so this save inserts, and the key comes back in the returned copy. The
    // later save passes a comment read from the list, which has its key, and so changes the same
    // row.
    const Comentario gravado = GravaComentario(c);
    EXPECT_TRUE(gravado.id.isValid());
    const auto lista = ComentariosDoTitulo(21);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].id.toLongLong(), gravado.id.toLongLong());
    EXPECT_EQ(lista[0].comentario.size(), 250);  // whole text stored, the grid cuts it
    EXPECT_EQ(lista[0].dataProxOcorrencia, QDate(2024, 5, 20));
    EXPECT_EQ(lista[1].usuario, QStringLiteral("OUTRO"));

    // Changing keeps the key and clears the next date when unset.
    Comentario alterado = lista[0];
    alterado.comentario = QStringLiteral("Pagou parte");
    alterado.dataProxOcorrencia = QDate();
    GravaComentario(alterado);
    // In SQL, joining NULL with || makes the whole text NULL. The coalesce turns the cleared date
    // into "-" so that the result can still be compared.
    EXPECT_EQ(Valor("SELECT comentario || '|' || coalesce(data_prox_ocorrencia::text, '-') FROM "
                    "korva_fin.comentario_titulo_receber WHERE id_comentario_titulo_receber = " +
                    gravado.id.toString()),
              QStringLiteral("Pagou parte|-"));
}

// NovoComentario merely prepares the values and gets through despite the injected failure; the
// write in GravaComentario is what hits it. The error must reach the caller and leave no row
// behind.
TEST_F(PaginasTituloTest, FalhaAoGravarComentarioNaoGravaNada)
{
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.comentario_titulo_receber"));
    Comentario c = NovoComentario(21);
    c.comentario = QStringLiteral("Ligar amanhã");
    EXPECT_THROW(GravaComentario(c), platform::Exception);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.comentario_titulo_receber"), QStringLiteral("0"));
}

// The session user is POSTGRES. The list comes newest first, so index 0 is the user's own comment
// of day 2 and index 1 is OUTRO's of day 1. One message in total means that the permitted case
// showed none.
TEST_F(PaginasTituloTest, SoOCriadorModificaOComentario)
{
    ComentarioDe(1, "OUTRO");
    ComentarioDe(2, "POSTGRES");
    const auto lista = ComentariosDoTitulo(21);
    ScriptedDialogs dialogos;
    EXPECT_TRUE(ConfereAlteracaoComentario(lista[0]));
    EXPECT_FALSE(ConfereAlteracaoComentario(lista[1]));
    ASSERT_EQ(dialogos->Shown().size(), 1u);
    EXPECT_EQ(dialogos->Shown()[0].caption, QStringLiteral("Mensagem do Sistema"));
    EXPECT_EQ(dialogos->Shown()[0].text,
              QStringLiteral("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!"));
}

TEST_F(PaginasTituloTest, ExclusaoSegueOsParametrosDeVenda)
{
    ComentarioDe(1, "OUTRO");
    ComentarioDe(2, "POSTGRES");
    // Company 1 lets users delete their own comments (1) but not those of others (0). POSTGRES is
    // also entered as a collection user, so the refusal below comes from the second flag and not
    // from a missing entry.
    Executa("INSERT INTO korva_ven.parametros (codigo_empresa, bo_permite_usuario_excluir, bo_permite_outros_excluir) "
            "VALUES (1, 1, 0); INSERT INTO korva_ven.parametros_usuario_cobranca VALUES (1, 'POSTGRES')");
    const auto lista = ComentariosDoTitulo(21);
    ScriptedDialogs dialogos;
    EXPECT_FALSE(ConfereExclusaoComentario(lista[1], 1));  // another's stays
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Não foi possível excluir o comentário. Por favor, verifique os parametros de "
                                         "\"Crédito e Cobrança\" nos Parâmetros de Vendas!")});
    // The check decides and does not delete; the row goes with the ExcluiComentario call after it.
    // The ASSERT keeps the test from deleting something that was refused.
    ASSERT_TRUE(ConfereExclusaoComentario(lista[0], 1));
    ExcluiComentario(lista[0].id);
    EXPECT_EQ(Valor("SELECT string_agg(usuario, ',') FROM korva_fin.comentario_titulo_receber"), QStringLiteral("OUTRO"));

    // A collection user may delete others' once the company allows it.
    Executa("UPDATE korva_ven.parametros SET bo_permite_outros_excluir = 1");
    // `lista` was read before the deletion, yet index 1 still describes OUTRO's comment, which is
    // in the table.
    EXPECT_TRUE(ConfereExclusaoComentario(lista[1], 1));
    // Without parameters of the company nothing may be deleted.
    EXPECT_FALSE(ConfereExclusaoComentario(lista[1], 2));
}

// Title 21 is linked to transactions 300 and 301 and the function must answer 301, the later one;
// with no link it gives NULL. The carteira is reached through the title's collection species: it
// is NULL until species 1, which has carteira 9, is set on the title.
TEST_F(PaginasTituloTest, TransacaoECarteiraAtualDoTitulo)
{
    EXPECT_EQ(Valor("SELECT coalesce(pkg_titulo_receber.codigo_transacao(21, 'CD')::text, '-')"), QStringLiteral("-"));
    Executa(R"SQL(
INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, liquidada) VALUES (300, 1), (301, 1);
INSERT INTO korva_fin.transacao_receber_pagar (id_transacao_liquidacao) VALUES (300), (301);
INSERT INTO korva_fin.transacao_titulo_receber VALUES (1, 300, 21), (2, 301, 21), (3, 301, 99);
INSERT INTO korva_fin.carteira (codigo_carteira, descricao) VALUES (9, 'Simples');
UPDATE korva_fin.especie_cobranca SET codigo_carteira = 9 WHERE id_especie_cobranca = 1;
)SQL");
    EXPECT_EQ(Valor("SELECT pkg_titulo_receber.codigo_transacao(21, 'CD')"), QStringLiteral("301"));
    EXPECT_EQ(Valor("SELECT coalesce(korva_fin.carteira_atual(21)::text, '-')"), QStringLiteral("-"));
    Executa("UPDATE korva_fin.titulo_receber SET id_especie_cobranca = 1 WHERE sequencial_titulo_receber = 21");
    EXPECT_EQ(Valor("SELECT korva_fin.carteira_atual(21)"), QStringLiteral("9"));
}

// The comments page of the real detail window, over title 21.
// One row of each source for title 21 (and a receipt of another title, and a
// workflow request already decided, that must not show).
TEST_F(PaginasTituloTest, HistoricoLeAsCincoFontesNaOrdemDasDatas)
{
    // These tables are not all emptied by SetUp, so the fixed keys are deleted before they are
    // inserted. The DELETEs go from movement to account to agency because each of these rows
    // points to the next. Receipt 1 gets the latest date on purpose: the expected order cannot
    // come from the keys.
    Executa(R"SQL(
DELETE FROM korva_fin.indice WHERE codigo_indice = 902;
DELETE FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 802;
DELETE FROM korva_fin.conta_corrente WHERE sequencial_conta_corrente = 801;
DELETE FROM korva_fin.agencia WHERE sequencial_agencia = 800;
DELETE FROM korva_fin.tipo_baixa WHERE codigo_tipo_baixa = 803;
INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (902, 'Dólar', 'US$');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (800, 341, '0123');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta) VALUES (801, 800, '4567');
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, documento,
                                          codigo_especie_movimento) VALUES (802, 801, DATE '2024-05-10', '889', 'DEPX');
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (803, 'Banco', 'B');
INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber,
       sequencial_movimento_bancario, data, codigo_tipo_baixa, moeda_recebimento, valor_bruto, acrescimo1, acrescimo2,
       desconto1, desconto2, valor_liquido, usuario)
VALUES (1, 21, 802, DATE '2024-05-09', 803, 902, 300, 5, 2, 1, 1, 305, 'ANA'),
       (2, 21, NULL, DATE '2024-05-03', NULL, 1, 100, NULL, NULL, NULL, NULL, 100, 'ANA'),
       (3, 22, NULL, DATE '2024-05-03', NULL, 1, 7, NULL, NULL, NULL, NULL, 7, 'ANA');
INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_banco, codigo_agencia, conta)
VALUES (804, '000123', 237, '55', '9');
INSERT INTO korva_fin.recebimento_titulo_cheque (sequencial_recebimento_cheque, sequencial_titulo_receber, data,
       moeda_recebimento, valor_bruto, valor_liquido, usuario) VALUES (805, 21, DATE '2024-05-05', 1, 80, 80, 'BIA');
INSERT INTO korva_fin.link_recebimento_cheque VALUES (805, 804, NULL);
INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_liquido, data,
       valor_bruto, numero_fatura, observacao) VALUES (806, 21, 50, DATE '2024-05-07', 50, 'F1', repeat('x', 300));
INSERT INTO korva_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, situacao, data,
       valor_bruto, valor_liquido) VALUES (807, 21, 'P', DATE '2024-05-08', 20, 20),
                                          (808, 21, 'A', DATE '2024-05-08', 99, 99);
UPDATE korva_fin.titulo_receber SET data_baixa = TIMESTAMP '2024-05-09 00:00', valor_recebido = 555
 WHERE sequencial_titulo_receber = 21;
)SQL");
    // The lines must come out by date: receipt 2 on 3 May, the cheque on 5 May, the invoice
    // receipt on 7 May, the pending request on 8 May and bank receipt 1 on 9 May. Receipt 3
    // belongs to title 22, and request 808 has status 'A', so neither is listed.
    const auto h = HistoricoRecebimento(FontesDoHistorico(21));
    ASSERT_EQ(h.size(), 5u);  // settled with receipts: no "BAI" line of its own
    struct Esperado {
        const char* especie;
        const char* documento;
        int banco;
        const char* situacao;
        int valorLiquido;
    };
    // A receipt without a bank movement has an empty kind, document "0" and bank 0. The cheque
    // brings its own number and bank 237, and the invoice lines take the title's number. The bank
    // receipt shows the movement's 'DEPX' as "DEP" and finds bank 341 through account 801 and
    // agency 800.
    const Esperado esperado[] = {{"", "0", 0, "Aprovação", 100},
                                 {"PRE", "000123", 237, "Aprovação", 80},
                                 {"FAT", "T21", 0, "Aprovação", 50},
                                 {"FAT", "T21", 0, "Aguardando Aprovação", 20},
                                 {"DEP", "889", 341, "Aprovação", 305}};
    // The size check above is an ASSERT, so `esperado[i]` stays in range here.
    for (size_t i = 0; i < h.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(h[i].especie, QString::fromUtf8(esperado[i].especie));
        EXPECT_EQ(h[i].documento.toString(), QString::fromUtf8(esperado[i].documento));
        EXPECT_EQ(h[i].banco.toInt(), esperado[i].banco);
        EXPECT_EQ(h[i].situacao, QString::fromUtf8(esperado[i].situacao));
        EXPECT_EQ(h[i].valorLiquido, platform::Decimal(esperado[i].valorLiquido));
    }
    // Without a movement the receipt's own date is the credit date.
    EXPECT_EQ(h[0].dataLiquidacao.toDate(), QDate(2024, 5, 3));
    // The cheque has no credit date. Unlike a plain receipt, it does not fall back on its own date
    // of 5 May.
    EXPECT_FALSE(h[1].dataLiquidacao.isValid());
    EXPECT_EQ(h[1].agencia, QStringLiteral("55"));
    EXPECT_EQ(h[1].usuario, QStringLiteral("BIA"));
    // The stored note has 300 characters, and the history keeps the first 240.
    EXPECT_EQ(h[2].observacao.size(), 240);
    EXPECT_EQ(h[2].numeroFatura.toString(), QStringLiteral("F1"));
    const LinhaHistorico& banco = h[4];
    // The credit date is that of the bank movement, 10 May, although the receipt itself is dated 9
    // May.
    EXPECT_EQ(banco.dataLiquidacao.toDate(), QDate(2024, 5, 10));
    EXPECT_EQ(banco.agencia, QStringLiteral("0123"));
    EXPECT_EQ(banco.conta.toString(), QStringLiteral("4567"));
    EXPECT_EQ(banco.cifra, QStringLiteral("US$"));
    EXPECT_EQ(banco.descricaoBaixa, QStringLiteral("Banco"));
    EXPECT_EQ(banco.valor, platform::Decimal(300));
    // The two additions are summed, 5 + 2 = 7, and so are the two discounts, 1 + 1 = 2. They agree
    // with the receipt's net amount: 300 + 7 - 2 = 305.
    EXPECT_EQ(banco.acrescimos, platform::Decimal(7));
    EXPECT_EQ(banco.descontos, platform::Decimal(2));
}

// A request awaiting approval is no receipt: the settled title keeps its own line.
// Title 21 (national) received 100 in reais and 305 in dollars, a cheque of 80
// and an invoice receipt of 50; another title's receipt does not count.
const char* const kRecebimentosEmDuasMoedas = R"SQL(
DELETE FROM korva_fin.indice WHERE codigo_indice = 902;
INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (902, 'Dólar', 'US$');
UPDATE korva.config_korva SET moeda_nacional = 1, moeda_estrangeira1 = 902, moeda_estrangeira2 = NULL,
       conta_moeda_internacional = 0;
UPDATE korva_fin.titulo_receber SET codigo_indice = 1 WHERE sequencial_titulo_receber = 21;
INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber,
       sequencial_movimento_bancario, data, moeda_recebimento, valor_bruto, valor_liquido)
VALUES (1, 21, 11, DATE '2024-05-09', 902, 305, 305), (2, 21, 10, DATE '2024-05-03', 1, 100, 100),
       (3, 22, 12, DATE '2024-05-03', 902, 7, 7);
INSERT INTO korva_fin.recebimento_titulo_cheque (sequencial_recebimento_cheque, sequencial_titulo_receber, data,
       moeda_recebimento, valor_bruto, valor_liquido) VALUES (805, 21, DATE '2024-05-05', 1, 80, 80);
INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_liquido, data,
       valor_bruto) VALUES (806, 21, 50, DATE '2024-05-07', 50);
)SQL";

TEST_F(PaginasTituloTest, ResumoSomaOLiquidoPorMoedaComAsMoedasDoRecebimento)
{
    // The script sets the currencies as well as the receipts: index 1 is national, 902 the first
    // foreign currency, and there is no second one.
    Executa(kRecebimentosEmDuasMoedas);
    const ResumoMoedasTitulo r = ResumoDoTitulo(21);
    EXPECT_EQ(r.liquidoN, platform::Decimal(230));  // 100 + cheque 80 + invoice 50
    // The 7 dollars received on title 22 stay out; 312 here would mean they had leaked in.
    EXPECT_EQ(r.liquidoE1, platform::Decimal(305));
    EXPECT_EQ(r.liquidoE2, platform::Decimal());
    // For a title in the national index the dollar total simply repeats the 230. No rate is
    // applied, and the 305 received in dollars are not added.
    EXPECT_EQ(r.liquidoDolar, platform::Decimal(230));
    EXPECT_FALSE(r.outraMoeda);
    EXPECT_EQ(r.cifraNacional, QStringLiteral("R$"));
    EXPECT_EQ(r.config.moedaInternacional1, QStringLiteral("US$"));
    EXPECT_TRUE(r.config.moedaInternacional2.isEmpty());
    // Which "Liquidado" lines the page shows depends on the configuration alone and not on the
    // amounts. With no second foreign currency, the second line is off.
    const LinhasLiquidado l = LinhasDoResumo(r.config);
    EXPECT_TRUE(l.primeira);
    EXPECT_FALSE(l.segunda);
    EXPECT_EQ(l.legendaPrimeira, QStringLiteral("Liquidado (US$) "));
}

TEST_F(PaginasTituloTest, ResumoDoRecebimentoDeFaturaPeloIndiceDoTitulo)
{
    Executa(R"SQL(
DELETE FROM korva_fin.indice WHERE codigo_indice IN (902, 903);
INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (902, 'Dólar', 'US$'), (903, 'UFIR', 'UF');
UPDATE korva.config_korva SET moeda_nacional = 1, moeda_estrangeira1 = 902, moeda_estrangeira2 = NULL,
       conta_moeda_internacional = 0;
INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_liquido, data,
       valor_bruto, valor_cotacao) VALUES (806, 21, 50, DATE '2024-05-07', 50, 4);
)SQL");
    // `outraMoeda` is expected for any index other than the national one, even for 902, which is
    // configured as the first foreign currency. The dollar amount is kept as UTF-16 text for
    // Decimal::Parse, so 12.50 never passes through a binary floating-point number.
    struct Caso {
        int indice;
        int n, e1;
        const char16_t* dolar;
        bool outraMoeda;
        const char* cifra;
    };
    // In foreign 1 the receipt counts there; in another index, national, and
    // in dollars divided by the receipt's rate.
    const Caso casos[] = {{902, 0, 50, u"0", true, "US$"}, {903, 50, 0, u"12.50", true, "UF"},
                          {1, 50, 0, u"50", false, "R$"}};
    // One receipt of 50 at rate 4 is read under three title indexes. Under 902 the 50 lands in
    // foreign 1 and the dollar total stays 0. Under 903 it counts as national and gives 50 / 4 =
    // 12.50 dollars. Under index 1 it is 50 in both, with no division.
    for (const Caso& c : casos) {
        Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET codigo_indice = %1 WHERE sequencial_titulo_receber = 21")
                    .arg(c.indice));
        const ResumoMoedasTitulo r = ResumoDoTitulo(21);
        EXPECT_EQ(r.liquidoN, platform::Decimal(c.n)) << c.indice;
        EXPECT_EQ(r.liquidoE1, platform::Decimal(c.e1)) << c.indice;
        EXPECT_EQ(r.liquidoDolar, platform::Decimal::Parse(c.dolar)) << c.indice;
        EXPECT_EQ(r.outraMoeda, c.outraMoeda) << c.indice;
        EXPECT_EQ(r.cifraTitulo, QString::fromUtf8(c.cifra)) << c.indice;
    }
}

// With no receipts the totals are plain zeros. The configuration as SetUp leaves it gives no
// symbol for a first foreign currency, so tests about foreign amounts must set one themselves.
TEST_F(PaginasTituloTest, ResumoDeTituloSemRecebimentoEZero)
{
    const ResumoMoedasTitulo r = ResumoDoTitulo(21);
    EXPECT_EQ(r.liquidoN, platform::Decimal());
    EXPECT_EQ(r.liquidoE1, platform::Decimal());
    EXPECT_TRUE(r.config.moedaInternacional1.isEmpty());
}

// Two lines are expected in date order: the pending request of 8 May, then the title's own "BAI"
// line of 9 May. In the five-source test real receipts suppress that "BAI" line; a request that
// still waits must not.
TEST_F(PaginasTituloTest, SoPedidoAguardandoAprovacaoMantemALinhaDoTitulo)
{
    Executa(R"SQL(
INSERT INTO korva_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, situacao, data,
       valor_bruto, valor_liquido) VALUES (807, 21, 'P', DATE '2024-05-08', 20, 20);
UPDATE korva_fin.titulo_receber SET data_baixa = TIMESTAMP '2024-05-09 00:00', valor_recebido = 1000
 WHERE sequencial_titulo_receber = 21;
)SQL");
    const auto h = HistoricoRecebimento(FontesDoHistorico(21));
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0].situacao, QStringLiteral("Aguardando Aprovação"));
    EXPECT_EQ(h[1].especie, QStringLiteral("BAI"));
}

// Base for the tests that need the real windows. It opens the list on title 21, and the detail
// window then edits that list's current record. The row is loaded in SetUp, so a test that changes
// title 21 by SQL and needs the change in the list's record has to close and open the query again.
class PaginaComentariosTest : public PaginasTituloTest {
protected:
    void SetUp() override
    {
        PaginasTituloTest::SetUp();
        lista_ = platform::ui::CreateForm<TF_Titulo_Receber_Novo>(nullptr);
        auto& q = lista_->Q_Titulo_Receber;
        // The query is closed while its parameters change and then opened again. All three status
        // filters are set to "S", so title 21 is listed whether it is open, settled or overdue.
        q.Close();
        q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(21);
        for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
        q.Open();
    }

    void TearDown() override
    {
        // The form was created without a parent, so the fixture must delete it. That happens
        // before the base teardown, so that its open query is gone by then.
        delete lista_;
        PaginasTituloTest::TearDown();
    }

    // Runs `passo` on the detail window's comments page, entered by the user.
    void NaPagina(ScriptedDialogs& dialogos, const std::function<void(Detalhe&, PaginaComentarios&)>& passo)
    {
        // The page reads its comments when its tab is entered, so the tab is changed before
        // `passo` runs. Returning mrCancel closes the detail without saving the title; comments
        // added or deleted on the page are stored on their own and remain.
        dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
            d.PageControl1->setCurrentWidget(d.PageControl1->findChild<QWidget*>(QStringLiteral("tsComentarios")));
            passo(d, *d.paginaComentarios);
            return mrCancel;
        });
        // Blocks until the detail closes, so the answer has to be registered before this call and
        // its references are still valid while it runs.
        lista_->B_AlteraClick();
    }

    // Gives a field of whatever record the list stands on. That is title 21 after B_AlteraClick
    // but the new title in a test that goes through B_NovoClick.
    platform::db::Field* Campo21(const char* nome) { return lista_->Q_Titulo_Receber.FieldByName(QLatin1String(nome)); }

    TF_Titulo_Receber_Novo* lista_ = nullptr;
};

// The comment of 5 May comes before that of 1 May, and row 9006 of title 22 is left out, so two
// rows and not three. The 230-character text is cut to 200 in COMENTARIO_GRADE, the column for the
// grid, while COMENTARIO keeps it whole.
TEST_F(PaginaComentariosTest, EntrarNaPaginaLeOsComentariosMaisNovosPrimeiro)
{
    ComentarioDe(1, "OUTRO");
    Executa("INSERT INTO korva_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, "
            "comentario, data_ocorrencia, usuario) VALUES (9005, 21, repeat('x', 230), TIMESTAMP '2024-05-05 08:00', "
            "'POSTGRES'), (9006, 22, 'de outro título', TIMESTAMP '2024-05-06 08:00', 'POSTGRES')");
    ScriptedDialogs dialogos;
    NaPagina(dialogos, [&](Detalhe&, PaginaComentarios& p) {
        ASSERT_EQ(p.Q_Comentario.RecordCount(), 2);
        EXPECT_EQ(p.Q_Comentario.FieldByName("USUARIO")->AsString(), QStringLiteral("POSTGRES"));
        EXPECT_EQ(p.Q_Comentario.FieldByName("COMENTARIO_GRADE")->AsString().size(), 200);
        EXPECT_EQ(p.Q_Comentario.FieldByName("COMENTARIO")->AsString().size(), 230);
        EXPECT_EQ(p.b_Mod_Comentario->toolTip(),
                  QStringLiteral("O comentário só poderá ser alterado pelo mesmo usuário que criou."));
    });
}

TEST_F(PaginaComentariosTest, ModificaDeOutroUsuarioRecusadoSemAbrirODialogo)
{
    ComentarioDe(1, "OUTRO");
    ScriptedDialogs dialogos;
    // No answer is registered for the comment dialog, because the click has to stop at the refusal
    // and must not open it.
    NaPagina(dialogos, [&](Detalhe&, PaginaComentarios& p) { p.b_Mod_Comentario->click(); });
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral(
                  "Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!")});
    EXPECT_EQ(Valor("SELECT comentario FROM korva_fin.comentario_titulo_receber"), QStringLiteral("Cliente promete pagar"));
}

TEST_F(PaginaComentariosTest, AdicionaPeloDialogoGravaDoUsuarioComAData)
{
    ScriptedDialogs dialogos;
    NaPagina(dialogos, [&](Detalhe&, PaginaComentarios& p) {
        // Registered inside the detail's own callback, before the button that opens this second
        // modal window is clicked.
        dialogos->AnswerModal<Acompanhamento>([&](Acompanhamento& a) {
            EXPECT_EQ(a.windowTitle(), QStringLiteral("Acompanhamento de Cobrança"));
            // A new comment starts without a follow-up, so the date box is disabled until the
            // check box is clicked.
            EXPECT_FALSE(a.cbProximoAcompanhamento->isChecked());
            EXPECT_FALSE(a.edProximoAcompanhamento->isEnabled());
            a.cbProximoAcompanhamento->click();
            EXPECT_TRUE(a.edProximoAcompanhamento->isEnabled());
            a.MainTable->FieldByName("COMENTARIO")->SetAsString(QStringLiteral("Boleto reenviado"));
            a.MainTable->FieldByName("DATA_PROX_OCORRENCIA")->SetAsDateTime(QDateTime(QDate(2024, 5, 20), QTime()));
            // Saving is what finishes this dialog; the callback returns mrNone and sets no result
            // of its own.
            a.B_Grava->click();
            return mrNone;
        });
        p.b_add_adiciona->click();
        // The page has read its comments again after the dialog closed: it was empty when the
        // button was clicked.
        EXPECT_EQ(p.Q_Comentario.RecordCount(), 1);
    });
    // The dialog supplied the text and the next date. The user, the time 10:00 of 10 May and the
    // title's key were filled in by the program.
    EXPECT_EQ(Valor("SELECT usuario || '|' || comentario || '|' || data_ocorrencia || '|' || data_prox_ocorrencia || '|' "
                    "|| sequencial_titulo_receber FROM korva_fin.comentario_titulo_receber"),
              QStringLiteral("POSTGRES|Boleto reenviado|2024-05-10 10:00:00|2024-05-20|21"));
}

TEST_F(PaginaComentariosTest, FalhaAoGravarNoDialogoNaoGravaNada)
{
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.comentario_titulo_receber"));
    ScriptedDialogs dialogos;
    NaPagina(dialogos, [&](Detalhe&, PaginaComentarios& p) {
        dialogos->AnswerModal<Acompanhamento>([&](Acompanhamento& a) {
            a.MainTable->FieldByName("COMENTARIO")->SetAsString(QStringLiteral("Boleto reenviado"));
            // The failure may come out of the click or be handled inside the dialog. Both are
            // accepted, since the test is about the table staying empty.
            try {
                a.B_Grava->click();
            } catch (const platform::Exception&) {
            }
            // The failed comment is still being edited, so it is dropped here before the dialog
            // closes.
            a.Cancela();
            return mrCancel;
        });
        p.b_add_adiciona->click();
    });
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.comentario_titulo_receber"), QStringLiteral("0"));
}

TEST_F(PaginaComentariosTest, ExcluiOProprioComConfirmacao)
{
    ComentarioDe(1, "POSTGRES");
    // Without a row for the company nothing may be deleted, so the test has to add one. The user's
    // own comment needs just the first flag: the second is 0, and SetUp left the list of
    // collection users empty.
    Executa("INSERT INTO korva_ven.parametros (codigo_empresa, bo_permite_usuario_excluir, bo_permite_outros_excluir) "
            "VALUES (1, 1, 0)");
    ScriptedDialogs dialogos;
    NaPagina(dialogos, [&](Detalhe&, PaginaComentarios& p) {
        // The question opens inside the click, so its answer must be waiting beforehand.
        dialogos->Answer(mrYes);
        p.b_Del_comentario->click();
        EXPECT_TRUE(p.Q_Comentario.IsEmpty());
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Deseja excluir registro?")});
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.comentario_titulo_receber"), QStringLiteral("0"));
}

// With no receipt rows the history falls back on the title itself: its number, its value 1000 as
// VALOR, the 990 received as VALOR_LIQUIDO and the user of the write-off.
TEST_F(PaginaComentariosTest, HistoricoDoTituloBaixadoSemRecebimentoTemUmaLinhaBAI)
{
    Executa("UPDATE korva_fin.titulo_receber SET data_baixa = TIMESTAMP '2024-05-08 00:00', valor_recebido = 990, "
            "usuario_baixa = 'ANA' WHERE sequencial_titulo_receber = 21");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        // Read without entering the tab: unlike the comments, the history is already filled when
        // the window appears.
        auto& h = d.paginaHistorico->Q_Baixa;
        EXPECT_EQ(h.RecordCount(), 1);
        EXPECT_EQ(h.FieldByName("ESPECIE")->AsString(), QStringLiteral("BAI"));
        EXPECT_EQ(h.FieldByName("DOCUMENTO")->AsString(), QStringLiteral("T21"));
        EXPECT_EQ(h.FieldByName("VALOR")->AsDecimal(), platform::Decimal(1000));
        EXPECT_EQ(h.FieldByName("VALOR_LIQUIDO")->AsDecimal(), platform::Decimal(990));
        EXPECT_EQ(h.FieldByName("USUARIO")->AsString(), QStringLiteral("ANA"));
        EXPECT_EQ(h.FieldByName("CIFRA")->AsString(), QStringLiteral("R$"));
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

TEST_F(PaginaComentariosTest, ResumoNaPaginaEQuitadoZeraACotacaoDoDia)
{
    Executa(kRecebimentosEmDuasMoedas);
    Executa("UPDATE korva_fin.titulo_receber SET data_baixa = TIMESTAMP '2024-05-09 00:00' "
            "WHERE sequencial_titulo_receber = 21");  // fully received: nothing open
    // Reopened so that the list's record carries the settlement date just written by SQL.
    lista_->Q_Titulo_Receber.Close();
    lista_->Q_Titulo_Receber.Open();
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        PaginaHistorico& p = *d.paginaHistorico;
        EXPECT_EQ(p.pnMoedaNacional->title(), QStringLiteral("Moeda Nacional (R$) "));
        EXPECT_EQ(p.edLiquidoN->text(), QStringLiteral("230,00"));
        // isHidden reads the widget's own flag. isVisible would be false for each of these labels,
        // because their page is not the current tab yet.
        EXPECT_FALSE(p.lbLiquidado1->isHidden());
        EXPECT_EQ(p.lbLiquidado1->text(), QStringLiteral("Liquidado (US$) "));
        EXPECT_EQ(p.edLiquido1->text(), QStringLiteral("305,00"));
        EXPECT_TRUE(p.lbLiquidado2->isHidden());
        EXPECT_TRUE(p.pnCotacao->isHidden());  // a national title
        // The day's rate is checked after the page has been entered. The title is settled, so no
        // open amount needs a rate, and the box shows zero with four decimals.
        d.PageControl1->setCurrentWidget(d.PageControl1->findChild<QWidget*>(QStringLiteral("tsHistorico")));
        EXPECT_EQ(p.edCotacaoHoje->text(), QStringLiteral("0,0000"));
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

TEST_F(PaginaComentariosTest, HistoricoComRecebimentoDeFaturaNaoRepeteOTitulo)
{
    // The INSERT names no columns, so the values fill the first three in table order: key, title
    // and net amount. The 600 and 400 make up the 1000 received, and the receipt of title 22 must
    // not show.
    Executa("UPDATE korva_fin.titulo_receber SET data_baixa = TIMESTAMP '2024-05-08 00:00', valor_recebido = 1000 "
            "WHERE sequencial_titulo_receber = 21; INSERT INTO korva_fin.recebimento_fatura VALUES (1, 21, 600), "
            "(2, 21, 400), (3, 22, 5)");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        auto& h = d.paginaHistorico->Q_Baixa;
        // Two "FAT" lines and no "BAI" line: the invoice receipts already account for the
        // settlement.
        EXPECT_EQ(h.RecordCount(), 2);
        for (h.First(); !h.Eof(); h.Next()) {
            EXPECT_EQ(h.FieldByName("ESPECIE")->AsString(), QStringLiteral("FAT"));
            EXPECT_EQ(h.FieldByName("SITUACAO")->AsString(), QStringLiteral("Aprovação"));
        }
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

// A click on a column title of the receipts sorts them by that column.
TEST_F(PaginaComentariosTest, TituloDaColunaOrdenaOHistorico)
{
    // The larger amount is inserted first, so an ascending sort has to put 400 before 600 and
    // cannot pass by keeping the insertion order.
    Executa("UPDATE korva_fin.titulo_receber SET data_baixa = TIMESTAMP '2024-05-08 00:00', valor_recebido = 1000 "
            "WHERE sequencial_titulo_receber = 21; INSERT INTO korva_fin.recebimento_fatura VALUES (1, 21, 600), "
            "(2, 21, 400)");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        PaginaHistorico& p = *d.paginaHistorico;
        EXPECT_EQ(p.Q_Baixa.RecordCount(), 2);
        EXPECT_TRUE(static_cast<bool>(p.grBaixa->OnTitleClick));
        // This lambda returns a value, and gtest's ASSERT macros compile only in functions
        // returning void. So an EXPECT records the failure and a plain return stops before the
        // missing handler is called.
        if (!p.grBaixa->OnTitleClick)
            return mrCancel;
        platform::ui::GridColumn* valor = nullptr;
        // The column is looked up by its field name, so the test does not depend on its position
        // in the grid.
        for (int i = 0; i < p.grBaixa->Columns().Count(); ++i)
            if (p.grBaixa->Columns()[i]->FieldName() == QLatin1String("VALOR_LIQUIDO"))
                valor = p.grBaixa->Columns()[i];
        EXPECT_NE(valor, nullptr);
        if (!valor)
            return mrCancel;
        // Calls the grid's handler directly, as a click on the column title would.
        p.grBaixa->OnTitleClick(*valor);
        EXPECT_EQ(p.Q_Baixa.RecordCount(), 2);
        // The sort may leave the cursor on any row, so the query is rewound before the first two
        // amounts are compared.
        p.Q_Baixa.First();
        const platform::Decimal primeiro = p.Q_Baixa.FieldByName("VALOR_LIQUIDO")->AsDecimal();
        p.Q_Baixa.Next();
        const platform::Decimal segundo = p.Q_Baixa.FieldByName("VALOR_LIQUIDO")->AsDecimal();
        EXPECT_NE(primeiro, segundo);
        EXPECT_LT(primeiro, segundo);
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

TEST_F(PaginaComentariosTest, NegociacaoMostraOBorderoDoTituloComOBancoEACarteiraAtual)
{
    Executa(R"SQL(
INSERT INTO korva_fin.bordero (sequencial_bordero, codigo_banco, data_bordero) VALUES (5, 341, TIMESTAMP '2024-05-02 00:00');
INSERT INTO korva_fin.carteira (codigo_carteira, descricao) VALUES (9, 'Simples');
UPDATE korva_fin.especie_cobranca SET codigo_carteira = 9 WHERE id_especie_cobranca = 1;
UPDATE korva_fin.titulo_receber SET sequencial_bordero = 5, id_especie_cobranca = 1, retornado_carteira_cobranca = 1
 WHERE sequencial_titulo_receber = 21;
)SQL");
    // The link to the bordero was just written by SQL. Reopening brings it into the list's record
    // before the detail decides whether to show the tab.
    lista_->Q_Titulo_Receber.Close();
    lista_->Q_Titulo_Receber.Open();
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        auto* pagina = d.PageControl1->findChild<QWidget*>(QStringLiteral("tsNegociacao"));
        EXPECT_TRUE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(pagina)));
        PaginaNegociacao& n = *d.paginaNegociacao;
        // Bank and carteira are shown as code and description in one text. The carteira is the
        // current one, reached from the title through species 1. Title 21 is the one title in
        // bordero 5, hence a count of 1.
        EXPECT_EQ(n.Q_Bordero.FieldByName("CARTEIRA")->AsString(), QStringLiteral("9 - Simples"));
        EXPECT_EQ(n.Q_Bordero.FieldByName("NOME_BANCO")->AsString(), QStringLiteral("341 - Itaú"));
        EXPECT_EQ(n.Q_Bordero.FieldByName("QTD_TITULOS")->AsInteger(), 1);
        EXPECT_TRUE(n.rbBanco->isChecked());
        EXPECT_FALSE(n.rbFactoring->isChecked());
        // The title is marked as returned, yet the box is still clear, because it is loaded when
        // the tab is entered. The same check after the tab change must find it ticked.
        EXPECT_FALSE(n.cbRetornadoCarteira->isChecked());
        d.PageControl1->setCurrentWidget(pagina);
        EXPECT_TRUE(n.cbRetornadoCarteira->isChecked());
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

// A factoring bordero with its account, product and amounts; a bordero of an
// associated company selects neither button.
TEST_F(PaginaComentariosTest, NegociacaoComFactoringEEmpresaColigada)
{
    // The borderos are deleted first because they point to the factoring company, the product and
    // the account, and the account goes before its agency. Bordero 7 gets both a bank and a
    // factoring company, so that neither button being set can be due only to the associated
    // company.
    Executa(R"SQL(
DELETE FROM korva_fin.bordero WHERE sequencial_bordero IN (6, 7);
DELETE FROM korva_fin.factoring WHERE codigo_factoring = 3;
DELETE FROM korva_fin.produto_financeiro WHERE id_produto_financeiro = 4;
DELETE FROM korva_fin.conta_corrente WHERE sequencial_conta_corrente = 811;
DELETE FROM korva_fin.agencia WHERE sequencial_agencia = 810;
INSERT INTO korva_fin.factoring VALUES (3, 'Fomento Sul');
INSERT INTO korva_fin.produto_financeiro VALUES (4, 'Desconto de duplicatas');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (810, 341, '1500');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, nome) VALUES (811, 810, 'Conta Giro');
INSERT INTO korva_fin.bordero (sequencial_bordero, data_bordero, codigo_factoring, sequencial_conta_corrente,
       id_produto_financeiro, valor_bruto, valor_juros, valor_liquido)
VALUES (6, TIMESTAMP '2024-05-02 00:00', 3, 811, 4, 1234.5, 34.5, 1200),
       (7, TIMESTAMP '2024-05-02 00:00', 3, NULL, NULL, NULL, NULL, NULL);
UPDATE korva_fin.bordero SET codigo_banco = 341, codigo_empresa_coligada = 2 WHERE sequencial_bordero = 7;
UPDATE korva_fin.titulo_receber SET sequencial_bordero = 6 WHERE sequencial_titulo_receber = 21;
UPDATE korva_fin.titulo_receber SET sequencial_bordero = 7 WHERE sequencial_titulo_receber = 22;
)SQL");
    QWidget pagina;
    // The page is built on a bare widget and read by title and bordero keys, with no window around
    // it.
    PaginaNegociacao n(pagina);
    ASSERT_TRUE(n.Abre(21, 6));
    EXPECT_TRUE(n.rbFactoring->isChecked());
    EXPECT_FALSE(n.rbBanco->isChecked());
    EXPECT_EQ(n.Q_Bordero.FieldByName("FACTORING")->AsString(), QStringLiteral("3 - Fomento Sul"));
    EXPECT_EQ(n.Q_Bordero.FieldByName("CONTA_CORRENTE")->AsString(), QStringLiteral("Agência: 1500 Conta Giro"));
    EXPECT_EQ(n.Q_Bordero.FieldByName("PRODUTO_FINANCEIRO")->AsString(), QStringLiteral("4 - Desconto de duplicatas"));
    EXPECT_EQ(n.Q_Bordero.FieldByName("VALOR_BRUTO")->DisplayFormat, QStringLiteral("##,###,##0.00"));
    EXPECT_EQ(n.Q_Bordero.FieldByName("VALOR_BRUTO")->AsDecimal(), platform::Decimal::Parse(u"1234.50"));
    EXPECT_EQ(n.Q_Bordero.FieldByName("VALOR_LIQUIDO")->AsDecimal(), platform::Decimal(1200));
    // The same page object is read again. Qt ignores setChecked(false) on the checked button of an
    // exclusive group, so clearing rbFactoring after the first read is a case of its own.
    ASSERT_TRUE(n.Abre(22, 7));
    EXPECT_FALSE(n.rbFactoring->isChecked());
    EXPECT_FALSE(n.rbBanco->isChecked());
    // A missing account must give an empty text and not the bare "Agência:" prefix, and a missing
    // amount reads as 0.
    EXPECT_TRUE(n.Q_Bordero.FieldByName("CONTA_CORRENTE")->AsString().isEmpty());
    EXPECT_TRUE(n.Q_Bordero.FieldByName("PRODUTO_FINANCEIRO")->AsString().isEmpty());
    EXPECT_EQ(n.Q_Bordero.FieldByName("VALOR_BRUTO")->AsDecimal(), platform::Decimal(0));
}

// Title 21 is a destination of conversion 1 (origins 22, 23) and the origin
// of conversion 2 (destination 25), written off by a kind that moves the
// commission; conversion 3 does not involve it.
TEST_F(PaginaComentariosTest, ConversaoEComissaoTransferidaDoTitulo)
{
    for (int chave : {22, 23, 25, 26})
        GravaTitulo(chave, "DATE '2024-06-01'");
    // Write-off kind 820 has gerar_estorno_comissao 2 and moves the commission, while 821 has 0
    // and leaves it. Only the conversion of title 21 into 25 uses 820 among those that involve
    // title 21.
    Executa(R"SQL(
TRUNCATE korva_fin.item_conversao_receber;
DELETE FROM korva_fin.tipo_baixa WHERE codigo_tipo_baixa IN (820, 821);
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, gerar_estorno_comissao)
VALUES (820, 'Conversão', 2), (821, 'Conversão sem comissão', 0);
INSERT INTO korva_fin.item_conversao_receber VALUES
    (1, 1, 22, 21, 821), (2, 1, 23, 21, 821),
    (3, 2, 21, 25, 820),
    (4, 3, 26, 22, 820);
)SQL");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        d.PageControl1->setCurrentWidget(d.PageControl1->findChild<QWidget*>(QStringLiteral("tsConversao")));
        const auto chaves = [](platform::db::Query& q) {
            QStringList c;
            for (q.First(); !q.Eof(); q.Next())
                c << q.FieldByName("Chave")->AsString();
            return c.join(QLatin1Char(','));
        };
        // Both conversions of title 21 count: 22 and 23 are origins in conversion 1, and 21 itself
        // is one in conversion 2. Title 26 must stay out although it was converted into 22, one of
        // those origins: the list does not follow the chain further back.
        EXPECT_EQ(chaves(d.paginaConversao->Q_Origem), QStringLiteral("21,22,23"));
        // Title 21 is itself a destination in conversion 1 but is not listed; 25 is the one
        // destination shown.
        EXPECT_EQ(chaves(d.paginaConversao->Q_Destino), QStringLiteral("25"));
        PaginaComissao& c = *d.paginaComissao;
        // The transfer panel opens when its tab is entered, so it is still collapsed at this
        // point.
        EXPECT_FALSE(c.pnComissaoTransferida->isVisibleTo(d.PageControl1));
        d.PageControl1->setCurrentWidget(d.PageControl1->findChild<QWidget*>(QStringLiteral("tsComissao")));
        EXPECT_TRUE(c.pnComissaoTransferida->isVisibleTo(d.PageControl1->currentWidget()));
        // One line for each title that took over the commission, with its number and key, ending
        // in a line break.
        EXPECT_EQ(c.mmComissaoTransferida->toPlainText(), QStringLiteral("T25, chave 25\n"));
        d.PageControl1->setCurrentWidget(d.PageControl1->findChild<QWidget*>(QStringLiteral("tsDocumento")));
        // Leaving the tab collapses the panel again. It is asked relative to its parent, since the
        // whole page is off screen now and would make the panel look hidden in any case.
        EXPECT_FALSE(c.pnComissaoTransferida->isVisibleTo(c.pnComissaoTransferida->parentWidget()));
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

// Without a transfer (the kind keeps the commission) the panel stays collapsed.
TEST_F(PaginaComentariosTest, SemTransferenciaOPainelFicaRecolhido)
{
    GravaTitulo(25, "DATE '2024-06-01'");
    // The conversion is the same as in the test above, 21 into 25; the write-off kind, with 0 in
    // place of 2, makes the difference.
    Executa(R"SQL(
TRUNCATE korva_fin.item_conversao_receber;
DELETE FROM korva_fin.tipo_baixa WHERE codigo_tipo_baixa = 821;
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, gerar_estorno_comissao) VALUES (821, 'Conversão', 0);
INSERT INTO korva_fin.item_conversao_receber VALUES (3, 2, 21, 25, 821);
)SQL");
    QWidget pagina;
    PaginaComissao c(pagina);
    c.Abre(21);
    // The bare widget is never shown, so visibility is asked relative to it; isVisible would be
    // false even for an open panel.
    EXPECT_FALSE(c.pnComissaoTransferida->isVisibleTo(&pagina));
    EXPECT_TRUE(c.Q_Comissao_Transferida.IsEmpty());
}

// Entering page "Boleto": a "Diversos" title without a collection species has
// every button off; origin "F" turns them on; a supplier authorisation keeps
// only viewing and sending.
TEST_F(PaginaComentariosTest, BotoesDoBoletoAoEntrarNaPagina)
{
    struct Caso {
        const char* alteracao;
        bool visualiza, atualizar;
    };
    // Title 21 is not restored between cases, so the changes add up. Cases two and three still
    // have no collection species from the first, which shows that origin "F" is enough to turn the
    // buttons on without one.
    const Caso casos[] = {{"origem = 'D', id_especie_cobranca = NULL", false, false},
                          {"origem = 'F'", true, true},
                          {"origem = 'F', supplier_codigo_autorizacao = 'AUT1'", true, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.alteracao);
        Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET %1 WHERE sequencial_titulo_receber = 21")
                    .arg(QLatin1String(caso.alteracao)));
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
            d.PageControl1->setCurrentWidget(d.PageControl1->findChild<QWidget*>(QStringLiteral("tsBoleto")));
            PaginaBoleto& b = *d.paginaBoleto;
            EXPECT_EQ(b.b_Visualiza->isEnabled(), caso.visualiza);
            EXPECT_EQ(b.b_Envia->isEnabled(), caso.visualiza);
            // These three change the boleto and go together under `atualizar`; viewing and sending
            // share the other flag.
            for (QToolButton* botao : {b.b_Atualizar, b.b_Substituir, b.b_Complementar})
                EXPECT_EQ(botao->isEnabled(), caso.atualizar);
            return mrCancel;
        });
        lista_->B_AlteraClick();
    }
}

// With page "Boleto" open on a "Diversos" title, leaving the collection species
// re-applies the page rules: a species of type "CO" turns the boleto buttons on,
// clearing it turns them off again.
TEST_F(PaginaComentariosTest, SaidaDaEspecieDeCobrancaReaplicaOsBotoesDoBoleto)
{
    Executa("UPDATE korva_fin.titulo_receber SET origem = 'D', id_especie_cobranca = NULL "
            "WHERE sequencial_titulo_receber = 21");
    // The list's record must show the new origin and the missing species before the detail opens
    // on it.
    lista_->Q_Titulo_Receber.Close();
    lista_->Q_Titulo_Receber.Open();
    struct Caso {
        const char* especie;
        bool ligados;
    };
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        d.PageControl1->setCurrentWidget(d.PageControl1->findChild<QWidget*>(QStringLiteral("tsBoleto")));
        PaginaBoleto& b = *d.paginaBoleto;
        EXPECT_FALSE(b.b_Visualiza->isEnabled());
        // Species 1 is set, cleared and set again, so the buttons are seen going on, off and on
        // within one window. The page must react to each exit, not just to the first.
        for (const Caso& caso : {Caso{"1", true}, Caso{"", false}, Caso{"1", true}}) {
            SCOPED_TRACE(caso.especie);
            auto* edit = d.Edit("ID_ESPECIE_COBRANCA");
            edit->setFocus();
            edit->selectAll();
            // For the empty case keyClicks types nothing, so this key alone clears the field.
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, QLatin1String(caso.especie));
            // The rule is applied when the field is left. processEvents lets queued work run
            // before the buttons are checked.
            edit->clearFocus();
            QCoreApplication::processEvents();
            for (QToolButton* botao : {b.b_Visualiza, b.b_Envia, b.b_Atualizar, b.b_Substituir, b.b_Complementar})
                EXPECT_EQ(botao->isEnabled(), caso.ligados);
        }
        // The species was changed in the record being edited; cancelling drops it so that the
        // window closes without saving.
        d.Cancela();
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

TEST_F(PaginaComentariosTest, SemBorderoNaoHaNegociacao)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        // The page widget exists even for a title without a bordero, so the test asks whether its
        // tab is visible and not whether the page is there.
        auto* pagina = d.PageControl1->findChild<QWidget*>(QStringLiteral("tsNegociacao"));
        EXPECT_FALSE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(pagina)));
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

// Page "Lucros e Perdas" shows the title's own date, index and value, and
// leaving the index works the value out again from what is open.
TEST_F(PaginaComentariosTest, LucrosEPerdasMostraOTituloESaidaDoIndiceRecalculaOValor)
{
    // Switched on before the detail opens, because the page's tab is expected to be visible.
    Executa("UPDATE korva.config_korva SET controla_lucro_perda = 1");
    struct Caso {
        const char* abatimento;
        int valor;  // 1000 less the rebate, at 5.00 a unit on the due date
    };
    // With no rebate the value is 1000 x 5 = 5000; with a rebate of 100 it is (1000 - 100) x 5 =
    // 4500. Had the discount of 5 percent been applied, the first case would give 4750.
    for (const Caso& caso : {Caso{"0", 5000}, Caso{"100", 4500}}) {
        SCOPED_TRACE(caso.abatimento);
        // A discount is a percentage granted on a receipt: it changes nothing here.
        Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET data_lucro_perda = DATE '2024-07-03', "
                               "codigo_indice_lucro_perda = 1, valor_lucro_perda = 7.77, abatimento = %1, desconto = 5 "
                               "WHERE sequencial_titulo_receber = 21")
                    .arg(QLatin1String(caso.abatimento)));
        lista_->Q_Titulo_Receber.Close();
        lista_->Q_Titulo_Receber.Open();
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
            QWidget* aba = d.PageControl1->findChild<QWidget*>(QStringLiteral("tsLucrosPerdas"));
            EXPECT_TRUE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(aba)));
            d.PageControl1->setCurrentWidget(aba);
            PaginaLucrosPerdas& p = *d.paginaLucrosPerdas;
            EXPECT_EQ(p.parentWidget(), aba);
            EXPECT_TRUE(p.edDataLucroPerda->text().contains(QStringLiteral("03/07/2024")));
            EXPECT_EQ(p.edIndiceLucroPerda->text(), QStringLiteral("1"));
            // Either decimal sign is accepted. The stored 7.77 must still be there on entry: it is
            // worked out again only once the index is left.
            EXPECT_TRUE(p.edValorLucroPerda->text().contains(QStringLiteral("7,77")) ||
                        p.edValorLucroPerda->text().contains(QStringLiteral("7.77")));
            p.edIndiceLucroPerda->setFocus();
            p.edIndiceLucroPerda->selectAll();
            QTest::keyClicks(p.edIndiceLucroPerda, QStringLiteral("2"));
            // Leaving the field starts the recalculation, and the events are processed before the
            // record is read. Both the typed index and the new value must then be in the list's
            // current record.
            p.edIndiceLucroPerda->clearFocus();
            QCoreApplication::processEvents();
            EXPECT_EQ(Campo21("CODIGO_INDICE_LUCRO_PERDA")->AsString(), QStringLiteral("2"));
            EXPECT_EQ(Campo21("VALOR_LUCRO_PERDA")->AsDecimal(), platform::Decimal(caso.valor));
            d.Cancela();
            return mrCancel;
        });
        lista_->B_AlteraClick();
    }
}

// Lines typed on page "Observações", then the title saved (or not).
class PaginaObservacoesTest : public PaginaComentariosTest {
protected:
    void SetUp() override
    {
        PaginaComentariosTest::SetUp();
        // Runs after the base SetUp, so the table is empty when each test starts and keys such as
        // 900 are free.
        Executa("TRUNCATE korva_fin.titulo_receber_observacao");
    }

    static void Linha(PaginaObservacoes& p, const char* dia, const char* valor)
    {
        // Adds a line the way a user does: the button creates the record, the fields are filled
        // and Post closes it. A null `dia` or `valor` leaves that field unset, which is how the
        // tests make incomplete lines. The button may do more than add: on a new title it saves
        // the title first.
        p.b_add_pagar->click();
        if (dia)
            p.Q_Observacao.FieldByName("OBSERVACAO1")->SetAsString(QLatin1String(dia));
        p.Q_Observacao.FieldByName("OBSERVACAO2")->SetAsString(QStringLiteral("7001"));
        if (valor)
            p.Q_Observacao.FieldByName("OBSERVACAO4")->SetAsString(QLatin1String(valor));
        p.Q_Observacao.Post();
    }

    QString Linhas()
    {
        // Gives day and amount of each stored line of title 21, in day order, or "-" when there
        // are none. A line with either part NULL would not show, since || then yields NULL and
        // string_agg skips it.
        return Valor("SELECT coalesce(string_agg(observacao1 || ':' || observacao4, ',' ORDER BY observacao1), '-') "
                     "FROM korva_fin.titulo_receber_observacao WHERE sequencial_titulo_receber = 21");
    }
};

TEST_F(PaginaObservacoesTest, LinhasGravadasComOTituloSemDiaOuValorDescartadas)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        PaginaObservacoes& p = *d.paginaObservacoes;
        Linha(p, "05", "150.25");
        Linha(p, nullptr, "10");
        Linha(p, "06", nullptr);
        // Three lines were posted and one is left: those without a day or without an amount are
        // dropped at once, before anything is saved.
        EXPECT_EQ(p.Q_Observacao.RecordCount(), 1);
        // Cached until the title is saved.
        EXPECT_EQ(Linhas(), QStringLiteral("-"));
        // Saving the title is what writes the cached line, so the table is read again after the
        // window has closed.
        d.B_Grava->click();
        return mrNone;
    });
    lista_->B_AlteraClick();
    EXPECT_EQ(Linhas(), QStringLiteral("05:150.25"));
}

// A line needs a title to belong to: "Adiciona" on a new title saves it
// first and goes on editing it.
TEST_F(PaginaObservacoesTest, AdicionaEmTituloNovoGravaOTituloAntes)
{
    // Types over the field's content and then takes the focus away, since a field's value and its
    // follow-up rules take effect on leaving it. The events are processed before the next field is
    // typed.
    const auto digita = [](QLineEdit* edit, const char* texto) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QLatin1String(texto));
        edit->clearFocus();
        QCoreApplication::processEvents();
    };
    // Counts by number because the new title's key is not known until it is saved.
    const auto gravados = [this] {
        return Valor("SELECT count(*) FROM korva_fin.titulo_receber WHERE numero_titulo = 'NF-OBS'");
    };
    QString chave;
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        digita(d.Edit("NUMERO_TITULO"), "NF-OBS");
        digita(d.Edit("CODIGO_CLIENTE"), "100");
        digita(d.Edit("CODIGO_EMPENHO"), "3101");
        digita(d.Edit("VALOR"), "1000");
        const QDateTime vencimento(QDate(2024, 5, 20), QTime(0, 0));
        Campo21("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(vencimento);
        Campo21("DATA_VENCIMENTO")->SetAsDateTime(vencimento);
        EXPECT_EQ(gravados(), QStringLiteral("0"));
        // The count goes from 0 to 1 in this call: the "Adiciona" click inside Linha stored the
        // title, so the line has a key to refer to.
        Linha(*d.paginaObservacoes, "05", "10");
        EXPECT_EQ(gravados(), QStringLiteral("1"));
        // Back in Edit state, the later B_Grava changes the stored title. A count that still reads
        // 1 after the window closes shows that no second one was inserted.
        EXPECT_EQ(lista_->Q_Titulo_Receber.State(), platform::db::DataSetState::Edit);
        // Taken now, while the record is current: the first save has given the title its key, and
        // the check after the window closes needs it.
        chave = Campo21("CHAVE")->AsString();
        d.B_Grava->click();
        return mrNone;
    });
    lista_->B_NovoClick();
    EXPECT_EQ(gravados(), QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT observacao1 || ':' || observacao4 FROM korva_fin.titulo_receber_observacao "
                                   "WHERE sequencial_titulo_receber = %1")
                        .arg(chave)),
              QStringLiteral("05:10.00"));
}

TEST_F(PaginaObservacoesTest, FalhaAoGravarOTituloNaoGravaAsLinhas)
{
    // The failure is put on the table of lines and not on that of titles. The title's own change
    // is therefore valid, and it can be missing afterwards only if both are saved together or not
    // at all.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.titulo_receber_observacao"));
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        Linha(*d.paginaObservacoes, "05", "150.25");
        // This change travels with the line. If the save were not undone as a whole, the table
        // would show 1200 and not 1000.00.
        Campo21("VALOR")->SetAsString(QStringLiteral("1200"));
        try {
            d.B_Grava->click();
        } catch (const platform::Exception&) {
        }
        // A failed save must leave the window open with the user's entries, so it is cancelled
        // explicitly afterwards.
        EXPECT_TRUE(d.IsShowingModal());
        d.Cancela();
        return mrCancel;
    });
    lista_->B_AlteraClick();
    ASSERT_FALSE(dialogos->Texts().isEmpty());
    EXPECT_TRUE(dialogos->Texts().last().contains(falha.Mensagem()));
    EXPECT_EQ(Linhas(), QStringLiteral("-"));
    EXPECT_EQ(Valor("SELECT valor FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 21"),
              QStringLiteral("1000.00"));
}

// Deleting differs from adding: the row leaves the table at once, while the window is still open,
// and closing with mrCancel does not bring it back. No question is asked either, whereas deleting
// a comment asks first.
TEST_F(PaginaObservacoesTest, ExcluiGravaNaHoraSemPergunta)
{
    Executa("INSERT INTO korva_fin.titulo_receber_observacao VALUES (900, 21, '05', '7001', '1', 10), "
            "(901, 21, '06', '7002', '1', 20)");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        PaginaObservacoes& p = *d.paginaObservacoes;
        EXPECT_EQ(p.Q_Observacao.RecordCount(), 2);
        // Puts the cursor on the line of day 05, so it is known which of the two is removed.
        p.Q_Observacao.First();
        p.b_exclui_pagar->click();
        EXPECT_EQ(Linhas(), QStringLiteral("06:20.00"));
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_EQ(Linhas(), QStringLiteral("06:20.00"));
}

// A click on a column title of the lines sorts them by that column.
TEST_F(PaginaObservacoesTest, TituloDaColunaOrdenaAsLinhas)
{
    // The two columns put different rows first: the lowest OBSERVACAO2, 7001, belongs to day 06,
    // while day 05 has 7002. A click that sorts by the wrong column would show.
    Executa("INSERT INTO korva_fin.titulo_receber_observacao VALUES (900, 21, '05', '7002', '1', 10), "
            "(901, 21, '06', '7001', '1', 20), (902, 21, '07', '7003', '1', 5)");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        PaginaObservacoes& p = *d.paginaObservacoes;
        // Rewinds before reading, as the sort may leave the cursor on any row.
        auto primeira = [&p](const char* campo) {
            p.Q_Observacao.First();
            return p.Q_Observacao.FieldByName(QLatin1String(campo))->AsString();
        };
        auto coluna = [&p](const char* campo) -> platform::ui::GridColumn* {
            for (int i = 0; i < p.grObservacao->Columns().Count(); ++i)
                if (p.grObservacao->Columns()[i]->FieldName() == QLatin1String(campo))
                    return p.grObservacao->Columns()[i];
            return nullptr;
        };
        EXPECT_TRUE(static_cast<bool>(p.grObservacao->OnTitleClick));
        if (!p.grObservacao->OnTitleClick)
            return mrCancel;
        // The third click returns to a column already used, with another one clicked in between.
        // It must sort in ascending order again and not reverse.
        const struct { const char* campo; const char* primeira; } casos[] = {
            {"OBSERVACAO2", "7001"}, {"OBSERVACAO1", "05"}, {"OBSERVACAO2", "7001"}};
        for (const auto& c : casos) {
            platform::ui::GridColumn* col = coluna(c.campo);
            EXPECT_NE(col, nullptr) << c.campo;
            if (!col)
                continue;
            p.grObservacao->OnTitleClick(*col);
            EXPECT_EQ(p.Q_Observacao.RecordCount(), 3) << c.campo;
            EXPECT_EQ(primeira(c.campo), QLatin1String(c.primeira)) << c.campo;
        }
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

}  // namespace

// An invoice receipt settled through an exchange contract counts in national
// currency by its movements converted (each rounded to cents) when the title
// is in another currency, and in dollars by the movements' value; a receipt
// without movements beside it keeps the plain rules.
TEST_F(PaginasTituloTest, ResumoDoRecebimentoPorContratoDeCambio)
{
    // Receipt 807 has two movements and 806 has none, so each result mixes the contract rule with
    // the plain one. The two equal movements of 10 at 5.1235 are chosen because rounding each and
    // rounding the sum give different cents.
    Executa(R"SQL(
TRUNCATE korva_fin.movimento_contrato_cambio;
DELETE FROM korva_fin.indice WHERE codigo_indice IN (902, 903);
INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (902, 'Dólar', 'US$'), (903, 'UFIR', 'UF');
UPDATE korva.config_korva SET moeda_nacional = 1, moeda_estrangeira1 = 902, moeda_estrangeira2 = NULL,
       conta_moeda_internacional = 0;
INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_liquido, data,
       valor_bruto, valor_cotacao) VALUES (806, 21, 50, DATE '2024-05-07', 50, 4),
                                          (807, 21, 100, DATE '2024-05-08', 100, 5);
INSERT INTO korva_fin.movimento_contrato_cambio (id_movimento_contrato_cambio, id_recebimento_fatura, valor,
       taxa_conversao) VALUES (1, 807, 10, 5.1235), (2, 807, 10, 5.1235);
)SQL");
    struct Caso {
        int indice;
        const char16_t *n, *e1, *dolar;
    };
    // 10 x 5.1235 = 51.235 -> 51.24 each: 102.48 (not 102.47 of the rounded sum).
    const Caso casos[] = {{902, u"102.48", u"150", u"0"}, {903, u"152.48", u"0", u"32.50"}, {1, u"150", u"0", u"150"}};
    // Under 902, foreign 1 gets 50 + 100 = 150 and the national total has the movements alone.
    // Under 903, national is 50 + 102.48 = 152.48 and dollars are 50 / 4 + 10 + 10 = 32.50. Under
    // index 1 the movements are not used: 50 + 100 = 150 in both.
    for (const Caso& c : casos) {
        Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET codigo_indice = %1 WHERE sequencial_titulo_receber = 21")
                    .arg(c.indice));
        const ResumoMoedasTitulo r = ResumoDoTitulo(21);
        EXPECT_EQ(r.liquidoN, platform::Decimal::Parse(c.n)) << c.indice;
        EXPECT_EQ(r.liquidoE1, platform::Decimal::Parse(c.e1)) << c.indice;
        EXPECT_EQ(r.liquidoDolar, platform::Decimal::Parse(c.dolar)) << c.indice;
    }
}

// The rate query: an invoice title keeps its own exchange rate; today's rate
// is the index's on the issue date, else (none or 0) on the day before today.
TEST_F(PaginasTituloTest, CotacaoDoTituloPelaOrigemEPelaEmissao)
{
    Executa(R"SQL(
DELETE FROM korva_fin.indice WHERE codigo_indice IN (902, 904);
INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (902, 'Dólar', 'US$'), (904, 'Euro', 'EUR');
INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES
    (902, DATE '2024-04-01', 4.5), (902, DATE '2024-05-05', 5.2),
    (904, DATE '2024-04-01', 0), (904, DATE '2024-05-05', 6.1);
)SQL");
    struct Caso {
        int indice;
        QDate emissao;
        const char* origem;
        QVariant valor;
        QVariant cambio, hoje;
    };
    const QVariant nada;
    // The first row keeps its own 4.8, while today's rate is the 4.5 of 1 April, the last one up
    // to the issue date. With origin "D" the 4.8 is ignored. An issue on 1 March precedes each
    // rate, so the exchange is null and today's comes from 5 May. In the last row 0 stands as the
    // exchange, but today's passes over it to 6.1.
    const Caso casos[] = {
        {902, QDate(2024, 4, 20), "F", QVariant(4.8), QVariant(4.8), QVariant(4.5)},
        {902, QDate(2024, 4, 20), "F", nada, QVariant(4.5), QVariant(4.5)},
        {902, QDate(2024, 4, 20), "D", QVariant(4.8), QVariant(4.5), QVariant(4.5)},
        {902, QDate(2024, 3, 1), "D", nada, nada, QVariant(5.2)},
        {904, QDate(2024, 4, 20), "D", nada, QVariant(0), QVariant(6.1)},
    };
    for (const Caso& c : casos) {
        const CotacaoTitulo t = CotacaoDoTitulo(c.emissao, QString::fromLatin1(c.origem), c.valor, c.indice);
        // Both sides go through Decimal, so a number from the table above and one from the
        // database are compared in the same form. Null gets a word of its own, because a missing
        // rate and a rate of 0 are different results here.
        const auto texto = [](const QVariant& v) {
            return v.isNull() ? QStringLiteral("nulo") : platform::Decimal::Parse(v.toString()).ToString();
        };
        EXPECT_EQ(texto(t.valorCambio), texto(c.cambio)) << c.indice << " " << c.origem << " " << c.emissao.toString().toStdString();
        EXPECT_EQ(texto(t.cotacaoHoje), texto(c.hoje)) << c.indice << " " << c.origem << " " << c.emissao.toString().toStdString();
    }
}

// The agents' commissions and the cancelled write-offs of the title the list
// stands on, in the real window, with their captions and formats.
TEST_F(PaginaComentariosTest, ComissaoDosAgentesECancelamentosDeBaixa)
{
    // Each table also holds rows that must not show: a commission of title 99, a cancellation of
    // document 21 with type 'P', and one of type 'R' for title 99. The cancellations therefore
    // have to be filtered by type as well as by document.
    Executa(R"SQL(
TRUNCATE korva_fin.conta_corrente_agente, korva_fin.historico_cancelamento_liquida, korva_fin.item_conversao_receber;
DELETE FROM korva_fin.representante WHERE codigo_representante = 830;
INSERT INTO korva_fin.representante (codigo_representante, razao_social) VALUES (830, 'Agente Oeste Ltda');
INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_representante, valor, data_criacao,
       sequencial_titulo_receber, valor_base, aliquota, tipo_comissao) VALUES
    (831, 830, 1234.5, TIMESTAMP '2024-05-02 08:00', 21, 82300, 1.5, 'V'),
    (832, 830, 10, TIMESTAMP '2024-05-03 08:00', 99, 1000, 1, 'V');
INSERT INTO korva_fin.historico_cancelamento_liquida (tipo, id_documento, data_criacao, data, usuario, valor) VALUES
    ('R', 21, TIMESTAMP '2024-05-06 09:30', DATE '2024-05-04', 'JOANA', 1500),
    ('P', 21, TIMESTAMP '2024-05-06 09:30', DATE '2024-05-04', 'PAGAR', 99),
    ('R', 99, TIMESTAMP '2024-05-06 09:30', DATE '2024-05-04', 'OUTRO', 7);
)SQL");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        // The commissions are already loaded when the window opens; the tab is entered only
        // further down.
        platform::db::Query& c = d.comissaoAgentes->Q_Comissao;
        EXPECT_EQ(c.RecordCount(), 1);
        EXPECT_EQ(c.FieldByName("Razão Social")->AsString(), QStringLiteral("Agente Oeste Ltda"));
        EXPECT_EQ(c.FieldByName("Comissão")->AsDecimal(), platform::Decimal::Parse(u"1234.5"));
        for (const char* valor : {"Comissão", "Valor Base"})
            EXPECT_EQ(c.FieldByName(valor)->DisplayFormat, QStringLiteral(",0.00")) << valor;
        EXPECT_EQ(c.FieldByName("Descrição Tipo Comissão")->AsString(), QStringLiteral("Venda"));
        EXPECT_EQ(d.comissaoAgentes->grComissao->Columns()[0]->Title().Caption(), QStringLiteral("Conta Corrente Agente"));
        d.PageControl1->setCurrentWidget(d.PageControl1->findChild<QWidget*>(QStringLiteral("tsComissao")));
        EXPECT_TRUE(d.comissaoAgentes->isVisibleTo(d.PageControl1->currentWidget()));

        // One page for the cancelled write-offs: the form's own, holding the grid.
        int paginas = 0;
        // Adds one for each tab with this caption, so a second page created beside the form's own
        // would give 2.
        for (int i = 0; i < d.PageControl1->count(); ++i)
            paginas += d.PageControl1->tabText(i) == QStringLiteral("Hist. Cancelamento Baixa");
        EXPECT_EQ(paginas, 1);
        QWidget* tsHistCancelamento = d.PageControl1->findChild<QWidget*>(QStringLiteral("tsHistCancelamento"));
        // The layout is used below, so a missing page or layout has to end the callback here. A
        // plain return does it, because ASSERT cannot be used in a lambda that returns a value.
        if (!tsHistCancelamento || !tsHistCancelamento->layout()) {
            ADD_FAILURE() << "the write-off cancellation page has no layout";
            return mrCancel;
        }
        EXPECT_EQ(d.PageControl1->tabText(d.PageControl1->indexOf(tsHistCancelamento)),
                  QStringLiteral("Hist. Cancelamento Baixa"));
        // An index of -1 means that the widget is not a tab by itself; the next check finds it
        // inside the layout of the form's page.
        EXPECT_EQ(d.PageControl1->indexOf(d.histCancelamentoBaixa), -1);
        EXPECT_GE(tsHistCancelamento->layout()->indexOf(d.histCancelamentoBaixa), 0);
        d.PageControl1->setCurrentWidget(tsHistCancelamento);
        EXPECT_TRUE(d.histCancelamentoBaixa->grHistCancelamentoBaixa->isVisibleTo(tsHistCancelamento));
        platform::db::Query& h = d.histCancelamentoBaixa->Q_HistCancelamentoBaixa;
        EXPECT_EQ(h.RecordCount(), 1);
        EXPECT_EQ(h.FieldByName("Usuário")->AsString(), QStringLiteral("JOANA"));
        EXPECT_EQ(h.FieldByName("Valor")->AsDecimal(), platform::Decimal(1500));
        EXPECT_EQ(h.FieldByName("Valor")->DisplayFormat, QStringLiteral(",0.00"));
        // The first column is present in the grid but kept hidden from the user.
        EXPECT_FALSE(d.histCancelamentoBaixa->grHistCancelamentoBaixa->Columns()[0]->Visible());
        return mrCancel;
    });
    lista_->B_AlteraClick();
}

// A transfer panel fills the commission page: the agents' list gives way.
TEST_F(PaginaComentariosTest, ComissaoTransferidaTomaALugarDaLista)
{
    GravaTitulo(25, "DATE '2024-06-01'");
    Executa(R"SQL(
TRUNCATE korva_fin.item_conversao_receber;
DELETE FROM korva_fin.tipo_baixa WHERE codigo_tipo_baixa = 820;
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, gerar_estorno_comissao) VALUES (820, 'Conversão', 2);
INSERT INTO korva_fin.item_conversao_receber VALUES (3, 2, 21, 25, 820);
)SQL");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        d.PageControl1->setCurrentWidget(d.PageControl1->findChild<QWidget*>(QStringLiteral("tsComissao")));
        // isHidden looks at the list's own flag. This matters for the second check, made when the
        // commission tab is no longer current: the list must be ready to show again once the
        // transfer panel has closed.
        EXPECT_TRUE(d.comissaoAgentes->isHidden());
        d.PageControl1->setCurrentWidget(d.PageControl1->findChild<QWidget*>(QStringLiteral("tsDocumento")));
        EXPECT_FALSE(d.comissaoAgentes->isHidden());
        return mrCancel;
    });
    lista_->B_AlteraClick();
}
