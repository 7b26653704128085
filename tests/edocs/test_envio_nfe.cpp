// The NF-e text built from the invoice's rows, and the send and resolve of
// the window against the fake manager.
#include "tests/edocs/NFeFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/ClienteManager.h"
#include "src/edocs/GeradorTX2NFe.h"
#include "src/edocs/RegrasTX2.h"
#include "src/printing/ConsultasBoleto.h"
#include "src/printing/U_EdocImpressaoBoleto.h"
#include "src/foundation/data/ClausulaIn.h"
#include "tests/support/FalhaInjetada.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/forms/OrdemFiltroGrade.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QHeaderView>
#include <QHostAddress>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrlQuery>

#include <memory>
#include <thread>
#include <tuple>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;
using korva::edoc::TNFe;

namespace {

// Access key of invoice 601. Scripted replies carry it so that the window can match a reply to the
// invoice in its batch; a reply with another key changes nothing, as ChaveForaDoLoteNadaMuda
// shows.
const QString kChave601 = QStringLiteral("35240599888777000166550010000060011000060019");

// Adds nothing to NFeFixture but the suite's name, and is the base of the window fixtures further
// down. Its tests change the rows of an invoice, call Gera and look for whole "TAG=value" lines in
// the resulting list.
class EnvioNFeTest : public teste_edoc::NFeFixture {};

TEST_F(EnvioNFeTest, TextoDaNotaComoOGabarito)
{
    const TNFe nota = Gera(601);
    EXPECT_EQ(nota.chave_acesso, kChave601);
    QFile gabarito(QStringLiteral(KORVA_FIXTURES_DIR "/edocs/nfe_601.tx2"));
    ASSERT_TRUE(gabarito.open(QIODevice::ReadOnly));
    // The trim drops the line end that closes the fixture file; the generated list has none after
    // its last line. The comparison uses plain LF, while the copy stored on the invoice is checked
    // with CR LF.
    const QString esperado = QString::fromUtf8(gabarito.readAll()).trimmed();
    EXPECT_EQ(nota.NFe.join(QLatin1Char('\n')), esperado) << nota.NFe.join(QLatin1Char('\n')).toStdString();
    // The text is kept on the invoice with CR LF between lines.
    EXPECT_EQ(Valor("SELECT arquivo_tx2 FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 601"),
              nota.NFe.join(QStringLiteral("\r\n")));
}

// An item of CST 51 owes its operation's ICMS less the deferred part; the
// flag its query reads is what nets it out of the invoice's total.
TEST_F(EnvioNFeTest, DiferimentoDoCst51NoTotal)
{
    korva::edoc::GeradorTX2NFe gerador(Data_Base(), {});
    const korva::edoc::IndicadoresCST cst = gerador.LeIndicadoresCST(601);
    // The three flags are compared as one tuple, so a failure prints them together. Invoice 601
    // has an item of CST 900 and one of CST 51, and none of the single-phase kind.
    EXPECT_EQ(std::make_tuple(cst.existeCST900, cst.existeCST51, cst.existeCSTMonofasica), std::make_tuple(1, 1, 0));
    // 96.00 + (26.40 - 26.40 x 33.33% = 17.60) + 0.00.
    EXPECT_TRUE(Gera(601).NFe.contains(QStringLiteral("vICMS_W04=113.60")));
    // Item 6012 becomes CST 00 with no deferral, so its full 26.40 counts: 96.00 + 26.40 = 122.40.
    // Without the deferral netted out, the earlier total would have been this one instead of
    // 113.60.
    Executa(QStringLiteral("UPDATE korva_nfe.item_nota SET cst_icms = '00', percentual_diferimento = NULL "
                           "WHERE id_item_nota = 6012"));
    EXPECT_EQ(gerador.LeIndicadoresCST(601).existeCST51, 0);
    EXPECT_TRUE(Gera(601).NFe.contains(QStringLiteral("vICMS_W04=122.40")));
}

// vNF = products - discount + freight + insurance + other charges + IPI;
// the IPI of a taxed item is its base times its rate.
TEST_F(EnvioNFeTest, TotalDaNotaPelasRegrasDoLeiaute)
{
    // The charges are all put on item 6011, so the totals in the W group equal that item's own
    // values and an error in the sum shows at once.
    Executa(QStringLiteral("UPDATE korva_nfe.item_nota SET cst_ipi = '50', base_ipi = 800.00, aliquota_ipi = 5, "
                           "valor_desconto = 10.00, valor_frete = 25.00, valor_seguro = 3.00, "
                           "valor_outras_despesas = 1.50 WHERE id_item_nota = 6011"));
    const QStringList texto = Gera(601).NFe;
    // The IPI is 800.00 x 5% = 40.00. The products come to 1234.50, so the invoice is 1234.50 -
    // 10.00 + 25.00 + 3.00 + 1.50 + 40.00 = 1294.00.
    for (const char* linha : {"cEnq_O06=999", "CST_O09=50", "vBC_O10=800.00", "pIPI_O13=5.0000", "vIPI_O14=40.00",
                              "vDesc_I17=10.00", "vFrete_I15=25.00", "vSeg_I16=3.00", "vOutro_I17a=1.50",
                              "vIPI_W12=40.00", "vDesc_W10=10.00", "vFrete_W08=25.00", "vSeg_W09=3.00",
                              "vOutro_W15=1.50", "vNF_W16=1294.00"})
        EXPECT_TRUE(texto.contains(QString::fromLatin1(linha))) << linha;
    // A non-taxed IPI code carries its code alone.
    Executa(QStringLiteral("UPDATE korva_nfe.item_nota SET cst_ipi = '53' WHERE id_item_nota = 6011"));
    // The item still has its base and its rate; it is the code 53 that keeps the tax out. The
    // total falls by exactly the 40.00 of IPI, from 1294.00 to 1254.00.
    const QString semIpi = Gera(601).NFe.join(QLatin1Char('\n'));
    EXPECT_TRUE(semIpi.contains(QLatin1String("CST_O09=53")));
    EXPECT_FALSE(semIpi.contains(QLatin1String("vIPI_O14")));
    EXPECT_TRUE(semIpi.contains(QLatin1String("vNF_W16=1254.00")));
}

TEST_F(EnvioNFeTest, ImpressoraEscolhidaNoTexto)
{
    // The second argument is left empty because this case needs no technical-responsible secret;
    // the printer is the third. Without a printer the line is left out altogether, not written
    // with an empty value.
    EXPECT_TRUE(Gera(601, {}, QStringLiteral("Zebra ZT230")).NFe.contains(QStringLiteral("Impressora=Zebra ZT230")));
    EXPECT_FALSE(Gera(601).NFe.join(QLatin1Char('\n')).contains(QLatin1String("Impressora=")));
}

TEST_F(EnvioNFeTest, CamposNulosChaveEValoresComIgual)
{
    platform::db::Query q(&Data_Base());
    // One row covers four rules. A value with its own equals sign is kept whole, a null column
    // gives no line, line breaks and runs of blanks shrink to one blank with the end trimmed, and
    // the column CHAVE is skipped.
    q.SQL() << QStringLiteral("SELECT 'x=y' AS \"a_B01\", NULL::text AS \"nulo_B02\", E'um\\n  dois\\r\\ntres ' AS "
                              "\"obs_Z03\", 'nunca' AS \"CHAVE\"");
    q.Open();
    QStringList linhas;
    korva::edoc::AdicionaCamposTX2(linhas, q);
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("a_B01=x=y"), QStringLiteral("obs_Z03=um dois tres")}));
    platform::db::Query uma(&Data_Base());
    uma.SQL() << QStringLiteral("SELECT 1 AS \"so_chave\"");
    uma.Open();
    // The same list is passed again. Its size stays 2, which shows both that this row adds no line
    // and that the call appends to the list without clearing it.
    korva::edoc::AdicionaCamposTX2(linhas, uma);
    EXPECT_EQ(linhas.size(), 2);
}

// Every family's tag names follow the original database: a quoted alias as
// written, an unquoted one in capitals, whatever the case it is written in.
TEST_F(EnvioNFeTest, NomesDosCamposComoOBancoOriginal)
{
    platform::db::Query q(&Data_Base());
    // PostgreSQL folds an unquoted alias to lower case, so cnpj_39 and Placa_rodo_6 both reach the
    // client in small letters. The original spelling has to be found in the query's text to tell
    // them from a quoted "id_3".
    q.SQL() << QStringLiteral("SELECT 1 AS \"versao_2\", 2 as \"id_3\", 3 AS cnpj_39, 4 AS \"cUF_5\", 5 AS \"CFOP_7\",\n"
                              "       6 AS Placa_rodo_6, 0 AS \"chave\"");
    q.Open();
    QStringList linhas;
    korva::edoc::AdicionaCamposTX2(linhas, q);
    EXPECT_EQ(linhas, (QStringList{"versao_2=1", "id_3=2", "CNPJ_39=3", "cUF_5=4", "CFOP_7=5", "PLACA_RODO_6=6"}));
    // A case holds the name as the connection reports it, the query's text and the tag name
    // expected. With an empty text there is no alias to look up, so the reported name is returned
    // unchanged.
    struct Caso {
        const char* banco;
        const char* texto;
        const char* nome;
    } casos[] = {
        {"VERSAO_2", "SELECT 1 AS \"versao_2\"", "versao_2"},
        {"VERSAO_2", "SELECT 1 AS versao_2", "VERSAO_2"},
        {"VERSAO_2", "", "VERSAO_2"},
        // Only a name without capitals is folded by the connection.
        {"CUF_5", "SELECT 1 AS \"cUF_5\"", "CUF_5"},
        {"cUF_5", "SELECT 1 AS \"cUF_5\"", "cUF_5"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(korva::edoc::NomeDoCampoTX2(QLatin1String(c.banco), QLatin1String(c.texto)), QLatin1String(c.nome))
            << c.texto;
}

TEST_F(EnvioNFeTest, HashDoResponsavelTecnicoComAChave)
{
    // The second argument is the secret that is hashed together with the access key. The expected
    // hash is computed from the same two values, so the test fails if the generator uses another
    // key or another secret.
    const TNFe nota = Gera(601, QStringLiteral("CSRTSEGREDO"));
    EXPECT_TRUE(nota.NFe.contains(QStringLiteral("idCSRT_ZD08=01")));
    EXPECT_TRUE(nota.NFe.contains(QStringLiteral("hashCSRT_ZD09=")
                                  + korva::edoc::HashCSRT(QStringLiteral("CSRTSEGREDO"), kChave601)));
    // Without the flag no hash goes.
    Executa(QStringLiteral("UPDATE korva_nfe.parametros SET envia_hash_resp_tecnico = 0"));
    // The secret is passed again, so it is the parameter's flag that holds the lines back. The
    // search for "CSRT" covers the identifier as well as the hash.
    const TNFe sem = Gera(601, QStringLiteral("CSRTSEGREDO"));
    EXPECT_FALSE(sem.NFe.join(QLatin1Char('\n')).contains(QLatin1String("CSRT")));
}

TEST_F(EnvioNFeTest, ChaveVaziaNaoGravaNada)
{
    // Invoice 501 ends the generation with an error for lack of a usable key. Erro runs the call
    // and hands back the exception's message for comparison.
    EXPECT_EQ(Erro([this] { Gera(501); }), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    // The coalesce makes a null column readable as a word, so a text stored as an empty string
    // would not pass for one that was never stored.
    EXPECT_EQ(Valor("SELECT coalesce(arquivo_tx2, 'nulo') FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 501"),
              QStringLiteral("nulo"));
}

TEST_F(EnvioNFeTest, DuplicatasSemFaturaNaoSaem)
{
    // Just the invoice's billing rows are deleted. The collection block and the numbers of the
    // duplicates must go with them, since a duplicate is not sent without its bill.
    Executa(QStringLiteral("DELETE FROM korva_nfe.nota_fiscal_fatura"));
    const QString texto = Gera(601).NFe.join(QLatin1Char('\n'));
    EXPECT_FALSE(texto.contains(QLatin1String("COBRANCA")));
    EXPECT_FALSE(texto.contains(QLatin1String("nDup_Y08")));
}

TEST_F(EnvioNFeTest, SemEmailsNenhumaLinhaDeEmail)
{
    // With no address the subject and the PDF attachment lines are dropped too, not just the
    // address line. A subject left alone would ask for an e-mail to nobody.
    Executa(QStringLiteral("DELETE FROM korva_ven.entidade_email"));
    const QString texto = Gera(601).NFe.join(QLatin1Char('\n'));
    EXPECT_FALSE(texto.contains(QLatin1String("Email")));
    EXPECT_FALSE(texto.contains(QLatin1String("Assunto=")));
    EXPECT_FALSE(texto.contains(QLatin1String("AnexaPDF")));
}

TEST_F(EnvioNFeTest, SerieDeEmitentePessoaFisica)
{
    Executa(QStringLiteral("UPDATE korva_ven.parametros SET tipo_pessoa = 'F' WHERE codigo_empresa = 1"));
    // Series 919 lies one below the accepted range and is refused. The loop then tries 920 and
    // 969, the two ends, which are both accepted, so the range includes its limits.
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET serie = '919' WHERE id_nota_fiscal = 601"));
    EXPECT_EQ(Erro([this] { Gera(601); }),
              QStringLiteral("Atenção! Série 919 não permitida para emitente Pessoa Física. Para este tipo de emitente "
                             "utilize série entre 920 e 969"));
    for (const char* serie : {"920", "969"}) {
        Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET serie = '%1' WHERE id_nota_fiscal = 601").arg(serie));
        const TNFe nota = Gera(601);
        // The tag follows tipo_pessoa and not the length of the number: with 'F' the issuer's
        // number goes out under CPF_C02a.
        EXPECT_TRUE(nota.NFe.contains(QStringLiteral("CPF_C02a=99888777000166"))) << serie;
    }
}

TEST_F(EnvioNFeTest, CategoriaDeEntradaSemEstorno)
{
    // Category 88 is created without the movement type that reverses an entry, and the invoice
    // becomes an incoming one (tipo_documento '0') of that category. The refusal names the
    // category by code and description.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada)
VALUES (88, 'Entrada sem estoque', 'N');
UPDATE korva_nfe.nota_fiscal SET tipo_documento = '0', origem = 'ES', categoria = 88 WHERE id_nota_fiscal = 601;
)SQL"));
    EXPECT_EQ(Erro([this] { Gera(601); }),
              QStringLiteral("Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de "
                             "Estorno(Saída) na Categoria da Nota!\rCategoria de Entrada: 88-Entrada sem estoque"));
    // The check logs its step before it raises, so the clerk can see in the log which validation
    // stopped the invoice.
    EXPECT_EQ(log_, QStringList{QStringLiteral("Validando Categoria da Nota de Entrada")});
}

TEST_F(EnvioNFeTest, PagamentoComCartao)
{
    // The payment is found along a chain: invoice 601, outgoing note 960, order 123, the order's
    // card transaction and its collection kind. Kind 5 carries integration type 1, which has a
    // registered acquirer; kind 6 carries type 2, which has none.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido)
VALUES (960, 6001, 1, 601, 123);
INSERT INTO korva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data,
        vigencia_autorizacao, valor, status, bandeira, codigo_autorizacao)
VALUES (1, 123, 'F', TIMESTAMP '2024-05-09 10:00:00', TIMESTAMP '2024-05-20 00:00:00', 1234.50, 7, 'Elo', 'AUT77');
TRUNCATE korva_fin.especie_cobranca, korva_ven.pedido, korva_fin.credenciadora_cartao CASCADE;
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api)
VALUES (5, 'Cartão', 'CT', 1), (6, 'Cartão de outra credenciadora', 'CT', 2);
INSERT INTO korva_fin.credenciadora_cartao VALUES (1, 'Credenciadora Um', '01027058000191');
INSERT INTO korva_ven.pedido (sequencial_pedido, id_especie_cobranca) VALUES (123, 5);
UPDATE korva_nfe.nota_fiscal SET forma_pgto_sefaz = '03' WHERE id_nota_fiscal = 601;
)SQL"));
    QStringList texto = Gera(601).NFe;
    // The card brand is translated to a code: the brand stored here gives 06. A brand name that is
    // not in the table gives 99, as the update to 'Bandeira Nova' shows.
    EXPECT_TRUE(texto.contains(QStringLiteral("TBAND_YA06=06")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CAUT_YA07=AUT77")));
    // The acquirer named by the collection kind.
    EXPECT_TRUE(texto.contains(QStringLiteral("CNPJ_YA05=01027058000191")));
    Executa(QStringLiteral("UPDATE korva_ven.historico_transacao_cartao SET bandeira = 'Bandeira Nova'"));
    EXPECT_TRUE(Gera(601).NFe.contains(QStringLiteral("TBAND_YA06=99")));
    // A kind naming no registered acquirer is no integrated card: the invoice's own payment.
    Executa(QStringLiteral("UPDATE korva_ven.pedido SET id_especie_cobranca = 6"));
    texto = Gera(601).NFe;
    // Although the transaction row is still there, its authorisation code is not sent. The payment
    // falls back to the '03' stored on the invoice itself.
    EXPECT_FALSE(texto.contains(QStringLiteral("CAUT_YA07=AUT77")));
    EXPECT_TRUE(texto.contains(QStringLiteral("TPAG_YA02=03")));
    Executa(QStringLiteral("UPDATE korva_ven.pedido SET id_especie_cobranca = 5"));

    // Code 17 before the note's date: red line, back to typing, silent stop.
    Executa(QStringLiteral(R"SQL(
UPDATE korva_nfe.nota_fiscal SET forma_pgto_sefaz = '17', situacao = 'P' WHERE id_nota_fiscal = 601;
INSERT INTO korva_pdv.nota_tecnica_vigencia VALUES ('2020.006', 1, '55', 'P', NULL, TIMESTAMP '2024-06-01 00:00:00');
)SQL"));
    // Earlier calls of Gera may have left lines in the log. It is cleared because the next check
    // compares the whole list and not just its last entry.
    log_.clear();
    // The invoice was set to P first, so the D found afterwards proves that the generator wrote
    // it. The exception is EAbort, which ends the work without a message box; the reason is in the
    // log.
    EXPECT_THROW(Gera(601), platform::EAbort);
    EXPECT_EQ(log_, QStringList{QStringLiteral("R:Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só "
                                               "estarão válidos a partir do dia 01/06/2024 00:00:00 para o ambiente "
                                               "de P.")});
    EXPECT_EQ(Valor("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 601"), QStringLiteral("D"));
}

TEST_F(EnvioNFeTest, IndicadorIntermediadorSaiAntesDaNota)
{
    // The indicator is set on the invoice, yet neither its own tag nor the YB part goes out. A
    // stored value alone does not bring the field into the text.
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET ind_intermediador = 1 WHERE id_nota_fiscal = 601"));
    const QString texto = Gera(601).NFe.join(QLatin1Char('\n'));
    EXPECT_FALSE(texto.contains(QLatin1String("indIntermed_B25c")));
    EXPECT_FALSE(texto.contains(QLatin1String("INCLUIRPARTE=YB")));
}

// ---------------------------------------------------------------- window

class JanelaEnvioTest : public EnvioNFeTest {
protected:
    // Scripts the replies the tests have in common. A test that needs another answer calls
    // Responde again for the same path, as those with failing sends and XML requests do. The
    // consult has no answer here, because its content is what the tests vary.
    void SetUp() override
    {
        EnvioNFeTest::SetUp();
        manager_.Responde("/ManagerAPIWeb/nfe/modo?GetConfig=1", "ModoOperacao=NORMAL\r\nNumeroAutomatico=0\r\n");
        manager_.Responde("/ManagerAPIWeb/nfe/envia", "OK");
        manager_.Responde("/ManagerAPIWeb/nfe/descarta", "OK");
        manager_.Responde("/ManagerAPIWeb/nfe/xml", "<nfeProc>buscado</nfeProc>");
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        // The window is deleted before the base fixture is torn down. The pointer is the fixture's
        // own, so a test that builds another window must delete this one first.
        delete janela_;
        EnvioNFeTest::TearDown();
    }

    // The NF-e page on one invoice, with the manager configured, not shown.
    void NaPagina(int id)
    {
        // Which tabs are visible matters to the window: the NFS-e test switches the visible tab
        // and gets another selection from the same call. This helper leaves NF-e visible and hides
        // four of the others.
        janela_->PageControl1->setTabVisible(janela_->PageControl1->indexOf(janela_->TabSheetNFe), true);
        for (QWidget* p : {janela_->TabSheetRomaneio, janela_->TabSheetOrdemCompra, janela_->TabSheetMDFe,
                           janela_->TabSheetNFSe})
            janela_->PageControl1->setTabVisible(janela_->PageControl1->indexOf(p), false);
        janela_->Q_NFe.Close();
        janela_->Q_NFe.ParamByName("ID_NOTA_FISCAL")->SetAsInteger(id);
        janela_->Q_NFe.Open();
        // The connection is configured after Q_NFe is open on the invoice and before the emission
        // modes are loaded. A test that changes the manager's port or the printer parameters
        // therefore does it before calling this helper.
        janela_->ConfigurarConexaoManager(QVariant());
        janela_->carregarModosEmissao();
    }

    // Builds one reply line: protocol, key, code 100, message, state and the remaining fields. The
    // code stays 100 even for a refusal, so the tests that use it show that the message and the
    // state decide the outcome. The default rest ends with an empty XML.
    static std::string Linha(const QString& chave, const char* motivo, const char* situacao,
                             const char* resto = "|||10/05/2024 10:01:02|6001|1||")
    {
        return "135240000077777|" + chave.toStdString() + "|100|" + motivo + "|" + situacao + "|" + resto;
    }

    // State and emission form in one string, such as "P/1" or "P/5". In PostgreSQL joining with a
    // null gives null, so a missing part empties the whole value and cannot pass for a match.
    QString Situacao(int id)
    {
        return Valor(QStringLiteral("SELECT situacao || '/' || forma_emissao FROM korva_nfe.nota_fiscal "
                                    "WHERE id_nota_fiscal = %1")
                         .arg(id));
    }

    // The log's lines written in red that hold text.
    QStringList LinhasEmVermelho() const
    {
        QStringList linhas;
        // Blank lines are skipped, and so are blocks without a fragment, which have no format to
        // read. A line counts as red by the colour of its first fragment.
        for (QTextBlock b = janela_->RichProgresso->document()->begin(); b.isValid(); b = b.next())
            if (!b.text().trimmed().isEmpty() && b.begin() != b.end()
                && b.begin().fragment().charFormat().foreground().color() == QColor(Qt::red))
                linhas << b.text();
        return linhas;
    }

    int Pedidos(const std::string& caminho)
    {
        int n = 0;
        for (const auto& p : manager_.Pedidos())
            n += p.caminho == caminho;
        return n;
    }

    // Returns the text of the first batch posted since the requests were last cleared, or an empty
    // string if none was. A test that sends several times must call LimpaPedidos in between, or it
    // would read the old batch again.
    QString Lote()
    {
        for (const auto& p : manager_.Pedidos())
            if (p.caminho == "/ManagerAPIWeb/nfe/envia")
                return QUrlQuery(QString::fromStdString(p.corpo)).queryItemValue(QStringLiteral("arquivo"),
                                                                                 QUrl::FullyDecoded);
        return {};
    }

    // Owned by the fixture: created in SetUp and deleted in TearDown.
    TF_eDoc* janela_ = nullptr;
};

TEST_F(JanelaEnvioTest, AutorizadaGravaProtocoloDataEXml)
{
    // This reply carries the authorised document inside a CDATA section. The expected column holds
    // the inner XML alone, so the wrapper has to be removed before the document is stored.
    manager_.Responde("/ManagerAPIWeb/nfe/consulta",
                      Linha(kChave601, "Autorizado o uso da NF-e", "AUTORIZADA",
                            "|||10/05/2024 10:01:02|6001|1||<![CDATA[<nfeProc>linha</nfeProc>]]>"));
    NaPagina(601);
    ScriptedDialogs dialogos;
    janela_->btnEnvia->click();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
    EXPECT_EQ(Valor("SELECT situacao || '|' || protocolo || '|' || to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS') "
                    "|| '|' || arquivo_nfe FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 601"),
              QStringLiteral("A|135240000077777|10/05/2024 10:01:02|<nfeProc>linha</nfeProc>"));
    const QString lote = Lote();
    // The sequence's last value is the number the batch has just taken. It is read after the send
    // and compared with the batch's first line and with the filter of the consult, which ties the
    // two requests together.
    const QString numero = Valor("SELECT last_value FROM korva_nfe.sq_numero_lote");
    EXPECT_TRUE(lote.startsWith(QStringLiteral("NumLote=") + numero + QStringLiteral("\r\nFormato=tx2\r\nINCLUIR\r\n")));
    // The batch begins with its number and format, then has one INCLUIR to SALVAR block for the
    // invoice, with CR LF between lines and no line end after the last SALVAR.
    EXPECT_TRUE(lote.endsWith(QStringLiteral("SALVAR")));
    bool consultou = false;
    for (const auto& p : manager_.Pedidos())
        consultou |= p.caminho == "/ManagerAPIWeb/nfe/consulta"
                     && QString::fromStdString(p.consulta).endsWith(QStringLiteral("Filtro=lote=") + numero);
    EXPECT_TRUE(consultou);
    EXPECT_TRUE(janela_->RichProgresso->toPlainText().contains(QStringLiteral("NFe: 6001 : Autorizado o uso da NF-e")));
    // The XML came with the consult, so it is not asked for separately. The test
    // AutorizadaSemXmlBuscaOuGravaBrancos covers a reply that lacks it.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/xml"), 0);
}

// While a send or a resolve runs, every line it logs finds the action
// buttons off; a click that slips through (the log lets the window's events
// run) reaches the manager with nothing: the run asks what a run alone asks.
// The buttons are on again at the end.
TEST_F(JanelaEnvioTest, BotoesDesligadosEnquantoEnviaOuResolve)
{
    manager_.Responde("/ManagerAPIWeb/nfe/consulta",
                      Linha(kChave601, "Autorizado o uso da NF-e", "AUTORIZADA",
                            "|||10/05/2024 10:01:02|6001|1||<![CDATA[<nfeProc>linha</nfeProc>]]>"));
    // A case keeps two ways into the same action: the button, for the normal click, and the
    // handler itself. The handler is needed because clicking a disabled button does nothing in Qt
    // and would not show how the action guards itself.
    struct Caso {
        const char* acao;
        QPushButton* TF_eDoc::*botao;
        void (TF_eDoc::*clique)();
        const char* situacaoAntes;
    };
    const Caso casos[] = {
        {"envia", &TF_eDoc::btnEnvia, &TF_eDoc::btnEnviaClick, "D"},
        {"resolve", &TF_eDoc::btnResolve, &TF_eDoc::btnResolveClick, "P"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.acao);
        // The run alone, then the run with a second click on its first line.
        std::size_t pedidosSozinha = 0;
        for (const bool repete : {false, true}) {
            // The run before left the invoice authorised. It goes back to the starting state of
            // the action under test, D for the send and P for the resolve, with no protocol.
            Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = '%1', protocolo = NULL "
                                   "WHERE id_nota_fiscal = 601")
                        .arg(QLatin1String(c.situacaoAntes)));
            NaPagina(601);
            manager_.LimpaPedidos();
            QList<bool> ligados;
            bool repetiu = false;
            auto* log = janela_->RichProgresso;
            // The slot runs at each change of the log, while the action is still at work, and
            // samples the five buttons. It captures local variables by reference, so it is
            // disconnected before the iteration ends.
            const auto conexao = QObject::connect(log, &QTextEdit::textChanged, log, [&] {
                if (log->document()->isEmpty())
                    return;  // the log cleared as the action starts
                for (QPushButton* b : {janela_->btnEnvia, janela_->btnResolve, janela_->btnCancela,
                                       janela_->btnInutiliza, janela_->btnDesfazer})
                    ligados << b->isEnabled();
                if (repete && !repetiu) {
                    // Set before the handler is called. The second call may write to the log as
                    // well, which would enter this slot again and repeat without end.
                    repetiu = true;
                    (janela_->*c.clique)();
                }
            });
            ScriptedDialogs dialogos;
            (janela_->*(c.botao))->click();
            QObject::disconnect(conexao);
            // Without a sample the check that none is enabled would pass for an empty list, so the
            // test stops here if nothing was logged.
            ASSERT_FALSE(ligados.isEmpty()) << "the run logged nothing";
            EXPECT_FALSE(ligados.contains(true));
            if (repete)
                EXPECT_EQ(manager_.Pedidos().size(), pedidosSozinha) << "the second click reached the manager";
            else
                pedidosSozinha = manager_.Pedidos().size();
            EXPECT_TRUE((janela_->*(c.botao))->isEnabled());
            EXPECT_EQ(Situacao(601).left(1), QStringLiteral("A"));
        }
        // The two runs are compared by their number of requests. This rules out the case where
        // both are equal because neither reached the manager.
        EXPECT_GT(pedidosSozinha, 0u);
    }
}

// The printer of the user's preference goes in the text; the manager's
// default entry names none.
TEST_F(JanelaEnvioTest, ImpressoraDaPreferenciaNoLote)
{
    // The company's list offers two printers and the user's preference names one of them. The loop
    // then changes just the preference, so the difference in the batch comes from it.
    Executa(QStringLiteral("UPDATE korva_nfe.parametros SET impressoras_edoc = 'Impressora Padrão eDoc;Zebra' "
                           "WHERE codigo_empresa = 1;"
                           "INSERT INTO korva.usuario_preferencias VALUES (7, 1, 'Zebra', 10)"));
    manager_.Responde("/ManagerAPIWeb/nfe/consulta", Linha(kChave601, "Rejeicao: IE", "REJEITADA"));
    struct Caso {
        const char* preferida;
        bool noTexto;
    } casos[] = {{"Zebra", true}, {"Impressora Padrão eDoc", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.preferida);
        Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 601;"
                               "UPDATE korva.usuario_preferencias SET impressora = '%1'")
                    .arg(QString::fromUtf8(c.preferida)));
        manager_.LimpaPedidos();
        NaPagina(601);
        // The preference row has just been changed in the database; the window has to read it
        // again before the send.
        janela_->carregarPreferenciasUsuario();
        ScriptedDialogs dialogos;
        janela_->btnEnvia->click();
        // The line is searched for with its CR LF on both sides, so it must stand as a line of its
        // own within the batch.
        EXPECT_EQ(Lote().contains(QStringLiteral("\r\nImpressora=Zebra\r\n")), c.noTexto) << Lote().toStdString();
        EXPECT_EQ(Lote().contains(QStringLiteral("Impressora=")), c.noTexto);
    }
}

TEST_F(JanelaEnvioTest, AutorizadaSemXmlBuscaOuGravaBrancos)
{
    // Here the line's XML field is empty, so the window asks the xml path and stores what SetUp
    // scripted there.
    manager_.Responde("/ManagerAPIWeb/nfe/consulta", Linha(kChave601, "Autorizado", "AUTORIZADA"));
    NaPagina(601);
    ScriptedDialogs dialogos;
    janela_->btnEnvia->click();
    EXPECT_EQ(Valor("SELECT arquivo_nfe FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 601"),
              QStringLiteral("<nfeProc>buscado</nfeProc>"));
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 601"));
    // Now the request for the XML fails as well. The authorisation is kept and two blanks are
    // stored in the column; the brackets in the query make them visible.
    manager_.Responde("/ManagerAPIWeb/nfe/xml", "EXCEPTION|EspdManException|nao achou");
    NaPagina(601);
    janela_->btnEnvia->click();
    EXPECT_EQ(Valor("SELECT '[' || arquivo_nfe || ']' FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 601"),
              QStringLiteral("[  ]"));
}

TEST_F(JanelaEnvioTest, RespostasDoLote)
{
    // A case pairs a message and a state with the invoice's expected state and the number of
    // discards. Neither field decides alone: a refusal goes back to D with one discard, but one
    // that speaks of a duplicate or of an invoice already authorised stays in P, and so does an
    // "authorised" whose batch is still being processed.
    struct Caso {
        const char* motivo;
        const char* situacao;
        const char* esperada;
        int descartes;
    } casos[] = {
        {"Rejeicao: Duplicidade de NF-e", "REJEITADA", "P/1", 0},
        {"Rejeicao: IE invalida", "REJEITADA", "D/1", 1},
        {"Uso ja AUTORIZADO", "REJEITADA", "P/1", 0},
        {"Autorizado, lote em processamento", "AUTORIZADA", "P/1", 0},
        {"Uso denegado", "DENEGADA", "G/1", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.motivo);
        // Each case starts from D in the normal form, since the case before may have left the
        // invoice in P or G.
        Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'D', forma_emissao = 1 WHERE id_nota_fiscal = 601"));
        manager_.Responde("/ManagerAPIWeb/nfe/consulta", Linha(kChave601, c.motivo, c.situacao));
        manager_.LimpaPedidos();
        // The page is opened again so that the window holds the state just written and not the one
        // of the previous case.
        NaPagina(601);
        ScriptedDialogs dialogos;
        janela_->btnEnvia->click();
        EXPECT_EQ(Situacao(601), QString::fromUtf8(c.esperada));
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/descarta"), c.descartes);
    }
}

// A reply that names no document of the batch: each stays in processing, a
// red line says so, nothing is sent again; Resolve settles it afterwards.
TEST_F(JanelaEnvioTest, RespostaSemSentidoFicaEmProcessamento)
{
    const QString aviso = QStringLiteral("NFe 6001: resposta do Manager e-Doc não reconhecida. A nota continua em "
                                         "processamento; utilize o botão Resolver.");
    // The replies range from empty to a binary body, an HTML page and a well-formed line for
    // another key. The content type is scripted too, because a real server would not send such
    // bodies as plain text.
    struct Caso {
        const char* nome;
        std::string corpo;
        std::string tipo;
    } casos[] = {
        {"vazia", "", "text/plain"},
        {"OK", "OK", "text/plain"},
        {"binária", std::string("\xff\xd8\xff\xe0\x10JFIF\x01\x02\x7f\x80\x81\xfe", 15), "application/octet-stream"},
        {"página", "<html><body><h1>Manager e-Doc</h1></body></html>", "text/html"},
        {"outra chave", Linha(QStringLiteral("35240599888777000166550010000099991000099990"), "Autorizado", "AUTORIZADA"),
         "text/plain"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 601"));
        korva::test::RespostaRoteirizada lote;
        lote.corpo = c.corpo;
        lote.tipoConteudo = c.tipo;
        manager_.Responde("/ManagerAPIWeb/nfe/consulta", lote);
        manager_.LimpaPedidos();
        NaPagina(601);
        ScriptedDialogs dialogos;
        janela_->btnEnvia->click();
        EXPECT_EQ(Situacao(601), QStringLiteral("P/1"));
        // One send and no discard: the manager may have accepted the batch although its answer
        // could not be read, so the window neither repeats the batch nor throws it away.
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/envia"), 1);
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/descarta"), 0);
        EXPECT_EQ(LinhasEmVermelho().count(aviso), 1) << janela_->RichProgresso->toPlainText().toStdString();
    }
    // The window and the invoice are left as the last case ended, in P. Just the consult's answer
    // changes, and Resolve then brings the invoice to A.
    manager_.Responde("/ManagerAPIWeb/nfe/consulta", Linha(kChave601, "Autorizado o uso da NF-e", "AUTORIZADA"));
    ScriptedDialogs dialogos;
    janela_->btnResolve->click();
    EXPECT_EQ(Situacao(601), QStringLiteral("A/1"));
}

// The manager's failures as the clerk reads them: an error status without
// its page, a reply past the time limit; the document stays in processing.
TEST_F(JanelaEnvioTest, ErroHttpETempoLimiteEmPortugues)
{
    // The time limit factor is set through a static call, so it outlives this test. The guard's
    // destructor puts it back to 1.0 even if an assertion leaves the test early.
    struct FatorPadrao {
        ~FatorPadrao() { korva::edoc::ClienteManager::DefineFatorTempoLimite(1.0); }
    } fator;
    korva::test::RespostaRoteirizada pagina;
    pagina.status = 500;
    pagina.tipoConteudo = "text/html";
    // A server's error page with an exception's text in it. The log must show the status alone,
    // and the check after the send makes sure that none of the page's text reaches the clerk.
    pagina.corpo = "<html><body>java.lang.NullPointerException at Manager</body></html>";
    manager_.Responde("/ManagerAPIWeb/nfe/envia", pagina);
    NaPagina(601);
    {
        // The inner block ends this object's life before another ScriptedDialogs is created for
        // the second half.
        ScriptedDialogs dialogos;
        janela_->btnEnvia->click();
    }
    EXPECT_EQ(Situacao(601), QStringLiteral("P/1"));
    EXPECT_EQ(LinhasEmVermelho(), QStringList{QStringLiteral("O Manager e-Doc recusou o pedido (HTTP 500).")});
    EXPECT_FALSE(janela_->RichProgresso->toPlainText().contains(QLatin1String("NullPointer")));

    // 180 s shortened to 1.8 s; the batch's consult answers after 2.5 s.
    korva::edoc::ClienteManager::DefineFatorTempoLimite(0.01);
    // The first half left the invoice in P, from which a send is refused; it goes back to D for
    // the slow reply.
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 601"));
    manager_.Responde("/ManagerAPIWeb/nfe/envia", "OK");
    korva::test::RespostaRoteirizada lenta;
    lenta.corpo = Linha(kChave601, "Autorizado", "AUTORIZADA");
    lenta.atraso = std::chrono::milliseconds(2500);
    manager_.Responde("/ManagerAPIWeb/nfe/consulta", lenta);
    NaPagina(601);
    ScriptedDialogs dialogos;
    janela_->btnEnvia->click();
    // The batch was accepted and just the answer came too late, so the invoice stays in P. The
    // message sends the clerk to Resolve and does not suggest a new send.
    EXPECT_EQ(Situacao(601), QStringLiteral("P/1"));
    EXPECT_EQ(LinhasEmVermelho(), QStringList{QStringLiteral("O Manager e-Doc não respondeu no tempo limite. Utilize o "
                                                             "botão Resolver para conferir a situação.")});
}

// Two clerks send the same invoice: this session waits for the other's
// lock, finds the invoice already in processing, and posts nothing.
TEST_F(JanelaEnvioTest, DoisEscriturariosEnviamAMesmaNota)
{
    // The reply would authorise the invoice. If the send went through despite the other clerk, the
    // state would end as A and not as P.
    manager_.Responde("/ManagerAPIWeb/nfe/consulta", Linha(kChave601, "Autorizado", "AUTORIZADA"));
    NaPagina(601);
    PGconn* outro = korva::test::Connect();
    // The transaction is left open on a separate connection, so its row lock stays in force when
    // the click comes.
    PQclear(PQexec(outro, "BEGIN; UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 601"));
    // The click blocks this thread while it waits for the lock, so the commit has to come from
    // another one. The 400 ms give the send time to reach the locked row.
    std::thread confirma([outro] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        PQclear(PQexec(outro, "COMMIT"));
    });
    ScriptedDialogs dialogos;
    janela_->btnEnvia->click();
    // The thread still uses the connection until its commit is done; closing it before the join
    // would pull it away from under the thread.
    confirma.join();
    PQfinish(outro);
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/envia"), 0);
    EXPECT_EQ(Situacao(601), QStringLiteral("P/1"));
    EXPECT_TRUE(LinhasEmVermelho().contains(
        QStringLiteral("Atenção! A NFe 6001 não está mais em digitação: outro usuário já a enviou.")))
        << janela_->RichProgresso->toPlainText().toStdString();
}

TEST_F(JanelaEnvioTest, InutilizadaAutorizadoNaoGravaNada)
{
    // The message says authorised but the state says voided. The two contradict each other, and
    // the invoice keeps the P it was given before the batch left.
    manager_.Responde("/ManagerAPIWeb/nfe/consulta", Linha(kChave601, "Autorizado", "INUTILIZADA"));
    NaPagina(601);
    ScriptedDialogs dialogos;
    janela_->btnEnvia->click();
    // Set to P before the batch went; the reply changes nothing.
    EXPECT_EQ(Situacao(601), QStringLiteral("P/1"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/descarta"), 0);
}

TEST_F(JanelaEnvioTest, ChaveForaDoLoteNadaMuda)
{
    // A refusal would normally discard the document and return it to D. Its key belongs to no
    // invoice in the batch, so neither happens.
    manager_.Responde("/ManagerAPIWeb/nfe/consulta",
                      Linha(QStringLiteral("35240599888777000166550010000099991000099990"), "Rejeicao", "REJEITADA"));
    NaPagina(601);
    ScriptedDialogs dialogos;
    janela_->btnEnvia->click();
    EXPECT_EQ(Situacao(601), QStringLiteral("P/1"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/descarta"), 0);
}

TEST_F(JanelaEnvioTest, EpecDescartaEReenviaUmaVez)
{
    // The key's 35th digit is 4: EPEC even without the word.
    const QString epec = QStringLiteral("35240599888777000166550010000060014000060013");
    // The emission form and the key are changed together, so that digit 35 of the key agrees with
    // the invoice's form 4.
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET chave_acesso = '%1', forma_emissao = 4 "
                           "WHERE id_nota_fiscal = 601")
                .arg(epec));
    // The same refusal answers both sends. The second one is not followed by a third, which is
    // what keeps the resend from looping.
    manager_.Responde("/ManagerAPIWeb/nfe/consulta", Linha(epec, "Rejeicao: aguardando", "REJEITADA"));
    NaPagina(601);
    ScriptedDialogs dialogos;
    janela_->btnEnvia->click();
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/descarta"), 1);
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/envia"), 2);
    int ignorando = 0;
    for (const auto& p : manager_.Pedidos())
        if (p.caminho == "/ManagerAPIWeb/nfe/envia")
            ignorando += QUrlQuery(QString::fromStdString(p.corpo))
                             .queryItemValue(QStringLiteral("arquivo"), QUrl::FullyDecoded)
                             .endsWith(QStringLiteral("SALVAR\r\nignorarmodo=true"));
    // Of the two batches one ends with the extra line that tells the manager to ignore its mode.
    // The first send does not have it.
    EXPECT_EQ(ignorando, 1);
    EXPECT_EQ(Situacao(601).left(1), QStringLiteral("P"));
}

TEST_F(JanelaEnvioTest, ContingenciaFSDA)
{
    // The key as the emission form rewrote it: 35th digit 5, new check digit.
    manager_.Responde("/ManagerAPIWeb/nfe/consulta",
                      "|35240599888777000166550010000060015000060011|999|Registrada|REGISTRADA|||||6001|1|");
    NaPagina(601);
    // Index 1 is the contingency mode. A reason is chosen with it, because the selection check
    // refuses a contingency without one.
    janela_->comboModo->setCurrentIndex(1);
    janela_->ComboBoxMotivoContingencia->setCurrentText(QStringLiteral("Queda da SEFAZ"));
    ScriptedDialogs dialogos;
    janela_->btnEnvia->click();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
    EXPECT_EQ(Situacao(601), QStringLiteral("P/5"));
    EXPECT_TRUE(janela_->RichProgresso->toPlainText().contains(QStringLiteral("NFe: 6001 : NFe emitida em Contingência FS-DA")));
    // The emission form went into the key (35th digit) with the reason.
    EXPECT_EQ(Valor("SELECT substr(chave_acesso, 35, 1) || '|' || justificativa_contingencia FROM korva_nfe.nota_fiscal "
                    "WHERE id_nota_fiscal = 601"),
              QStringLiteral("5|Queda da SEFAZ"));
}

// A reason typed past the 256 characters the invoice keeps stops at 256 as
// it is typed: the send goes on with it instead of failing after the
// invoice went to P.
TEST_F(JanelaEnvioTest, MotivoDaContingenciaParaEm256Caracteres)
{
    manager_.Responde("/ManagerAPIWeb/nfe/consulta",
                      "|35240599888777000166550010000060015000060011|999|Registrada|REGISTRADA|||||6001|1|");
    NaPagina(601);
    janela_->comboModo->setCurrentIndex(1);
    janela_->ComboBoxMotivoContingencia->setFocus();
    // The text is typed key by key, so that the limit works as it does for a clerk: 300 keystrokes
    // leave 256 characters in the box.
    QTest::keyClicks(janela_->ComboBoxMotivoContingencia, QString(300, u'x'));
    EXPECT_EQ(janela_->ComboBoxMotivoContingencia->currentText().size(), 256);
    ScriptedDialogs dialogos;
    janela_->btnEnvia->click();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/envia"), 1);
    // The stored reason is measured as well, so the limit of the box and what reaches the column
    // agree, and the invoice has gone to P with its batch posted.
    EXPECT_EQ(Valor("SELECT situacao || '|' || length(justificativa_contingencia) FROM korva_nfe.nota_fiscal "
                    "WHERE id_nota_fiscal = 601"),
              QStringLiteral("P|256"));
}

TEST_F(JanelaEnvioTest, SomenteDigitacaoENumeracaoAutomatica)
{
    // An invoice already in processing is refused with a message box before anything is sent. The
    // second half has another outcome: the reason goes to the log and no request to send is made.
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 601"));
    NaPagina(601);
    {
        ScriptedDialogs dialogos;
        janela_->btnEnvia->click();
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\r"
                                                                "Utilize o botão resolver caso tenha NFe em "
                                                                "Processamento.")});
    }
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 601"));
    // The page is not opened again after this change nor after the state went back to D, so the
    // click itself has to read both the invoice and the manager's configuration anew.
    manager_.Responde("/ManagerAPIWeb/nfe/modo?GetConfig=1", "NumeroAutomatico=1\r\n");
    manager_.LimpaPedidos();
    ScriptedDialogs dialogos;
    janela_->btnEnvia->click();
    EXPECT_TRUE(janela_->RichProgresso->toPlainText().contains(
        QStringLiteral("Atenção! Operação não permitida!\n    O ducumento NF-e está com numeração\n      automática ativa "
                       "no ManagerEdoc.")))
        << janela_->RichProgresso->toPlainText().toStdString();
    // The automatic numbering is found before the invoice is marked: it stays in D, so it can be
    // sent again once the manager is set right.
    EXPECT_EQ(Situacao(601), QStringLiteral("D/1"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/envia"), 0);
}

TEST_F(JanelaEnvioTest, FalhaNaSegundaNotaDeixaAPrimeiraEmProcessamento)
{
    // A second invoice, 602, in typing like 601, with a key of its own whose number part is 6002.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
        numero_documento, serie, chave_acesso, valor_total, data_criacao)
VALUES (602, 0, 'D', 1, 1, '1', 6002, '1', '35240599888777000166550010000060021000060024', 10, TIMESTAMP '2024-05-10 09:00:00');
)SQL"));
    NaPagina(601);
    janela_->selecionarNFe();
    // selecionarNFe puts the page's invoice into list 1. The second id is added by hand and the
    // selection query opened again, which gives a batch of two without a grid.
    korva::InsereClausulaIn(1, 602);
    janela_->Q_NFeSelecionada.Close();
    janela_->Q_NFeSelecionada.Open();
    ASSERT_EQ(janela_->Q_NFeSelecionada.RecordCount(), 2);
    // The database raises an error at the moment 602 would go to P. 601 is marked first, so the
    // failure comes between the two invoices of one batch.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_nfe.nota_fiscal"),
                                     QStringLiteral("NEW.id_nota_fiscal = 602 AND NEW.situacao = 'P'"));
    ScriptedDialogs dialogos;
    janela_->enviarNFeFacade();
    // 601 keeps its P, so the mark of one invoice is not undone by the failure of the next. As the
    // batch was not complete, nothing was posted.
    EXPECT_EQ(Situacao(601), QStringLiteral("P/1")) << janela_->RichProgresso->toPlainText().toStdString();
    EXPECT_EQ(Situacao(602), QStringLiteral("D/1"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/envia"), 0);
    EXPECT_TRUE(janela_->RichProgresso->toPlainText().contains(falha.Mensagem()));
}

// The demo's stand-in manager, started for the test on a free port.
class DemoManagerEnvioTest : public JanelaEnvioTest {
protected:
    void SetUp() override
    {
        JanelaEnvioTest::SetUp();
        // Listening on port 0 lets the system choose a free port. The server is closed at once so
        // that the demo process can take the same number.
        QTcpServer livre;
        ASSERT_TRUE(livre.listen(QHostAddress::LocalHost, 0));
        const quint16 porta = livre.serverPort();
        livre.close();
        demo_.start(QStringLiteral(KORVA_EDOC_DEMO), {QStringLiteral("--port"), QString::number(porta)});
        ASSERT_TRUE(demo_.waitForStarted());
        bool ouvindo = false;
        // waitForStarted tells that the process runs, not that it listens yet. The loop tries to
        // connect up to 100 times, with up to 100 ms per attempt and a pause of 50 ms after a
        // failed one.
        for (int i = 0; i < 100 && !ouvindo; ++i) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, porta);
            ouvindo = s.waitForConnected(100);
            if (!ouvindo)
                QThread::msleep(50);
        }
        ASSERT_TRUE(ouvindo);
        // The port is written to the company's parameters before a test calls NaPagina, which
        // configures the connection from them. Written later, it would leave the window talking to
        // the scripted manager.
        Executa(QStringLiteral("UPDATE korva_nfe.parametros SET xml_porta = '%1' WHERE codigo_empresa = 1").arg(porta));
    }
    void TearDown() override
    {
        demo_.kill();
        // The wait makes sure that the process has ended before the window and the base fixture
        // are taken down.
        demo_.waitForFinished();
        JanelaEnvioTest::TearDown();
    }

    QProcess demo_;
};

TEST_F(DemoManagerEnvioTest, EnvioAutorizadoComDataENumero)
{
    NaPagina(601);
    ScriptedDialogs dialogos;
    janela_->btnEnvia->click();
    // The whole path runs against a separate process here, with no scripted reply for the
    // authorisation. The date is checked for presence only, since it is the demo that sets it.
    EXPECT_EQ(Valor("SELECT situacao || '|' || (data_autorizacao IS NOT NULL) || '|' || protocolo "
                    "FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 601"),
              QStringLiteral("A|true|1512400006001"));
    EXPECT_TRUE(janela_->RichProgresso->toPlainText().contains(
        QStringLiteral("NFe: 6001 : Autorizado o uso da NF-e (demonstração)")))
        << janela_->RichProgresso->toPlainText().toStdString();
}

// Window tests that start from a shipping list (romaneio) and not from one invoice.
// NotasDoRomaneio fills list 70, and the test then opens the window with gerenciarRomaneio and
// works inside the modal callback.
class RomaneioEnvioTest : public JanelaEnvioTest {
protected:
    void NotasDoRomaneio(int n, const char* situacao = "D")
    {
        // For g from 1 to n the invoice id is 1000 + g, its number 5000 + g and its outgoing note
        // 2000 + g. The key is put together as 30 + 4 + 1 + 8 + 1 = 44 digits. Creation times one
        // second apart give the invoices a fixed order.
        Executa(QStringLiteral(R"SQL(
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
        numero_documento, serie, data_emissao, chave_acesso, valor_total, data_criacao)
SELECT 1000 + g, 0, '%2', 1, 1, '1', 5000 + g, '1', DATE '2024-05-10',
       '352405998887770001665500100000' || lpad((5000 + g)::text, 4, '0') || '1' || lpad(g::text, 8, '0') || '0',
       100, TIMESTAMP '2024-05-10 08:00:00' + g * INTERVAL '1 second'
  FROM generate_series(1, %1) g;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, id_nota_fiscal)
SELECT 2000 + g, 1, 70, 1000 + g FROM generate_series(1, %1) g;
)SQL")
                    .arg(n)
                    .arg(QString::fromLatin1(situacao)));
        // List 14 tells the window which shipping list to show, so it is set before
        // gerenciarRomaneio is called.
        korva::LimpaClausulaIn(14);
        korva::InsereClausulaIn(14, 70.0);
    }
};

TEST_F(RomaneioEnvioTest, CinquentaEUmaRecusadasCinquentaNumLote)
{
    NotasDoRomaneio(51);
    // The empty reply settles nothing, so the invoices that were sent stay in P and can be counted
    // afterwards.
    manager_.Responde("/ManagerAPIWeb/nfe/consulta", "");
    ScriptedDialogs dialogos;
    // The callback is registered first and runs when gerenciarRomaneio opens the window modally.
    // It receives the modal window, which is the one whose buttons and log have to be used, and
    // its return value closes it.
    dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
        // Opening the window may have shown boxes and asked the manager for its mode. Both records
        // are cleared so that the checks see the click alone.
        dialogos->ClearShown();
        manager_.LimpaPedidos();
        j.btnEnvia->click();
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s")});
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_nfe.nota_fiscal WHERE situacao = 'P'"), QStringLiteral("0"));
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/envia"), 0);
        // Unticking the last row brings the selection from 51 to 50. Together the two clicks show
        // that 50 is the largest batch allowed.
        j.Q_Romaneio.Last();
        j.Q_Romaneio.Edit();
        j.Q_Romaneio.FieldByName("SEL")->SetAsInteger(0);
        j.Q_Romaneio.Post();
        dialogos->ClearShown();
        j.btnEnvia->click();
        EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/envia"), 1) << j.RichProgresso->toPlainText().toStdString();
        // The batch is one request with an INCLUIR line for each invoice; counting them proves
        // that the invoices were not posted one by one.
        EXPECT_EQ(Lote().count(QStringLiteral("\r\nINCLUIR\r\n")), 50);
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_nfe.nota_fiscal WHERE situacao = 'P'"), QStringLiteral("50"));
        return mrCancel;
    });
    janela_->gerenciarRomaneio();
}

TEST_F(RomaneioEnvioTest, ResolveForaDoNormalEHandleNaoEncontrado)
{
    NotasDoRomaneio(1, "P");
    const QString chave = Valor("SELECT chave_acesso FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1001");
    // The consult says the invoice is still being processed, so the window goes on to ask the
    // manager to resolve it. That request fails because the manager has no handle for the
    // document.
    manager_.Responde("/ManagerAPIWeb/nfe/consulta", "|" + chave.toStdString() + "||Em processamento|P|||||5001|1|");
    manager_.Responde("/ManagerAPIWeb/nfe/resolve", "EXCEPTION|EspdManNFeHandleNotFoundException|sem handle");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
        j.comboModo->setCurrentIndex(1);
        dialogos->ClearShown();
        j.btnResolve->click();
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!")});
        j.comboModo->setCurrentIndex(0);
        dialogos->ClearShown();
        manager_.LimpaPedidos();
        j.btnResolve->click();
        // No handle means the service has nothing of this invoice, so it may be typed again. It
        // goes back to D without a discard, as there is nothing to throw away, and the manager's
        // message is logged.
        EXPECT_EQ(Situacao(1001), QStringLiteral("D/1"));
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/descarta"), 0);
        EXPECT_TRUE(j.RichProgresso->toPlainText().contains(QStringLiteral("sem handle")));
        return mrCancel;
    });
    janela_->gerenciarRomaneio();
}

// ---------------------------------------------------------------- lookups

TEST_F(JanelaEnvioTest, GuiasDaOrdemDeCompraDeGado)
{
    Executa(QStringLiteral("TRUNCATE korva_pec.parametro_ordem_compra_gado, korva_pec.ordem_compra_guia_rec_icms;"
                           "INSERT INTO korva_pec.ordem_compra_guia_rec_icms VALUES (40, 'G1')"));
    // Order 40 has a guide from the start. The answer is still false with no parameter row and
    // then with a null flag; it turns true when the flag is 1. Order 41 has no guide and stays
    // false even then.
    EXPECT_FALSE(janela_->verificaGuiaRecolhimentoCompraGado(40, 1));
    Executa(QStringLiteral("INSERT INTO korva_pec.parametro_ordem_compra_gado VALUES (1, NULL)"));
    EXPECT_FALSE(janela_->verificaGuiaRecolhimentoCompraGado(40, 1));
    Executa(QStringLiteral("UPDATE korva_pec.parametro_ordem_compra_gado SET informar_guia_recolhimento = 1"));
    EXPECT_TRUE(janela_->verificaGuiaRecolhimentoCompraGado(40, 1));
    EXPECT_FALSE(janela_->verificaGuiaRecolhimentoCompraGado(41, 1));
}

TEST_F(JanelaEnvioTest, DataDeFaturamento)
{
    Executa(QStringLiteral("TRUNCATE korva_fis.controle_data_faturamento;"
                           "INSERT INTO korva_fis.controle_data_faturamento VALUES (DATE '2024-05-10', 1, 'A')"));
    ScriptedDialogs dialogos;
    // The first date is the billing date and the second the movement date. A movement on the 11th
    // is later than the billing on the 10th, so it is refused before the opened days matter.
    EXPECT_THROW(janela_->validarDataFaturamento(QStringLiteral("10/05/2024"), QStringLiteral("11/05/2024"), 1),
                 platform::EAbort);
    // Both dates are equal here, so it is the missing row for the 9th that stops it. Just the 10th
    // was opened for this company.
    EXPECT_THROW(janela_->validarDataFaturamento(QStringLiteral("09/05/2024"), QStringLiteral("09/05/2024"), 1),
                 platform::EAbort);
    EXPECT_NO_THROW(janela_->validarDataFaturamento(QStringLiteral("10/05/2024"), QStringLiteral("10/05/2024"), 1));
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{QStringLiteral("A Data Movimento 11/05/2024 maior que a Data do Faturamento 10/05/2024"),
                           QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ")}));
}

TEST_F(JanelaEnvioTest, UnidadesIcmsStRetidoNaTransacaoDoChamador)
{
    // 100 units came in, and three outgoing notes took 40, 30 and 20 of them. The 50 expected
    // later for row 2 is 100 - 30 - 20: the 40 of note 900, which is passed in, are not counted.
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_ven.controle_icmsst_retido;
DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 7700;
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade) VALUES (77001, 7700, 55, 100);
INSERT INTO korva_ven.controle_icmsst_retido VALUES
    (1, 7700, 900, 55, 40, 0), (2, 7700, 901, 55, 30, 0), (3, 7700, 902, 55, 20, 0);
)SQL"));
    {
        // The transaction object is destroyed without a commit, which undoes the work. The 0 read
        // after it shows that the method does not commit on its own and leaves that to its caller.
        platform::db::Transaction desfaz(Data_Base());
        janela_->atualizarUnidadesIcmsStRetido(QStringLiteral("900"));
        // Rolled back with its caller.
    }
    EXPECT_EQ(Valor("SELECT unidades_disponiveis FROM korva_ven.controle_icmsst_retido WHERE id_controle_icmsst_retido = 2"),
              QStringLiteral("0.0000"));
    platform::db::Transaction salva(Data_Base());
    janela_->atualizarUnidadesIcmsStRetido(QStringLiteral("900"));
    salva.Commit();
    EXPECT_EQ(Valor("SELECT unidades_disponiveis FROM korva_ven.controle_icmsst_retido WHERE id_controle_icmsst_retido = 2"),
              QStringLiteral("50.0000"));
}

}  // namespace

namespace {

// A card client with fixed answers that writes down its calls. The window asks the factory for a
// client and owns what it gets, so the calls are recorded in a list outside the object, where they
// survive it.
class CheckoutDuplo : public korva::edoc::CheckoutCartao {
public:
    QString ConsultarPagamentoCheckoutOrderNumber(const QString& Pedido) override
    {
        *chamadas << QStringLiteral("consulta ") + Pedido;
        return consulta;
    }
    QString CapturarTransacao(const QString& Pedido) override
    {
        *chamadas << QStringLiteral("captura ") + Pedido;
        return captura;
    }
    QString consulta = QStringLiteral("OK"), captura = QStringLiteral("OK");
    // Not owned, and used without a check, so it must be set before the first call; the fixture's
    // factory does that.
    QStringList* chamadas = nullptr;
};

// Invoice 601 is authorised and tied through outgoing note 960 to order 123, which was paid by
// card with a pre-authorisation of 1234.50. That pre-authorisation ran out on 09/05/2024 at
// 23:59:59, so tests that need a valid one move the date first.
class CartaoTest : public JanelaEnvioTest {
protected:
    void SetUp() override
    {
        JanelaEnvioTest::SetUp();
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.especie_cobranca, korva_ven.pedido CASCADE;
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api)
VALUES (5, 'Cartão', 'CT', 1);
INSERT INTO korva_ven.pedido (sequencial_pedido, id_especie_cobranca) VALUES (123, 5);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido)
VALUES (960, 6001, 1, 601, 123);
UPDATE korva_nfe.nota_fiscal SET situacao = 'A', especie = 'NFE' WHERE id_nota_fiscal = 601;
INSERT INTO korva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data,
        vigencia_autorizacao, valor, status, bandeira)
VALUES (1, 123, 'F', TIMESTAMP '2024-05-08 10:00:00', TIMESTAMP '2024-05-09 23:59:59', 1234.50, 7, 'VISA');
)SQL"));
        // The card routines are called directly, without a selection on the page, and take their
        // invoices from list 1.
        korva::LimpaClausulaIn(1);
        korva::InsereClausulaIn(1, 601);
        // The answers are copied when the client is made. A test may therefore change captura_
        // between two calls, and the next client gives the new answer.
        janela_->FabricaCheckout = [this] {
            auto c = std::make_unique<CheckoutDuplo>();
            c->consulta = consulta_;
            c->captura = captura_;
            c->chamadas = &chamadas_;
            return c;
        };
    }
    QString Log() const { return janela_->RichProgresso->toPlainText(); }

    QString consulta_ = QStringLiteral("OK"), captura_ = QStringLiteral("OK");
    QStringList chamadas_;
};

TEST_F(CartaoTest, PreAutorizacaoVencidaVoltaParaProcessamento)
{
    // The client answers OK, so the refusal comes from the stored validity alone. The invoice goes
    // from A back to P, which stops it from being treated as paid.
    janela_->consultarVendasCartao();
    EXPECT_EQ(Situacao(601), QStringLiteral("P/1"));
    EXPECT_TRUE(Log().endsWith(QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido 123 expirou!"))) << Log().toStdString();
    EXPECT_EQ(chamadas_, QStringList{QStringLiteral("consulta 123")});
}

TEST_F(CartaoTest, StatusEValorDaPreAutorizacao)
{
    // States 7 and 2 are accepted and 3 is refused. The amount is compared with the invoice's
    // 1234.50: an equal amount passes, and 1234.49, one cent less, does not.
    struct Caso {
        int status;
        const char* valor;
        const char* situacao;
        const char* fim;
    } casos[] = {
        {7, "1234.50", "A/1", "NFE 6001"},
        {2, "1234.50", "A/1", "NFE 6001"},
        {3, "1234.50", "P/1", "Pedido 123 está com status (Negado)"},
        {7, "1234.49", "P/1", "O Valor da Nota Fiscal (1.234,50) ultrapassa o valor Pré Autorizado no Cartão de Crédito (1.234,49)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fim);
        // The validity is moved to 20/05/2024, so that an expired authorisation does not hide the
        // effect of the state and the amount. The invoice also goes back to A, since a refused
        // case leaves it in P.
        Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 601;"
                               "UPDATE korva_ven.historico_transacao_cartao SET status = %1, valor = %2, "
                               "vigencia_autorizacao = TIMESTAMP '2024-05-20 00:00:00'")
                    .arg(c.status)
                    .arg(QString::fromLatin1(c.valor)));
        janela_->RichProgresso->clear();
        janela_->consultarVendasCartao();
        EXPECT_EQ(Situacao(601), QString::fromUtf8(c.situacao));
        EXPECT_TRUE(Log().endsWith(QString::fromUtf8(c.fim))) << Log().toStdString();
    }
}

// The steps of the card integration as the log names them, with the invoice.
TEST_F(CartaoTest, PassosDaIntegracaoNoLog)
{
    Executa(QStringLiteral("UPDATE korva_ven.historico_transacao_cartao SET status = 7, valor = 1234.50, "
                           "vigencia_autorizacao = TIMESTAMP '2024-05-20 00:00:00'"));
    janela_->consultarVendasCartao();
    janela_->capturarVendasCartao();
    // The whole log is compared, so an extra or missing step would show. The consult logs one line
    // and the capture two, the second being its result.
    EXPECT_EQ(Log(), QStringLiteral("Integração Vendas Cartão - Consultando Pagamento ...NFE 6001\n"
                                    "Integração Vendas Cartão - Atualizando valor da transação ...NFE 6001\n"
                                    "Integração Vendas Cartão - Transação OK"));
}

TEST_F(CartaoTest, CapturaRecusadaOuSemIntegracao)
{
    // The capture is made with the expired authorisation of SetUp and still succeeds. The expiry
    // is the consult's concern, not the capture's.
    janela_->capturarVendasCartao();
    EXPECT_EQ(Situacao(601), QStringLiteral("A/1"));
    EXPECT_TRUE(Log().endsWith(QStringLiteral("Integração Vendas Cartão - Transação OK")));
    captura_ = QStringLiteral("Transação não encontrada");
    janela_->capturarVendasCartao();
    EXPECT_EQ(Situacao(601), QStringLiteral("P/1"));
    EXPECT_TRUE(Log().endsWith(QStringLiteral("Transação não encontrada")));
    // A package's refusal is logged as its user text.
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 601"));
    // The prefix and the error number are cut off and the clerk reads just the sentence after
    // them. The check asks for the line break in front, so that a leftover prefix would fail it.
    captura_ = QStringLiteral("ERRO: KORVA-20031: Pedido sem pré-autorização no cartão");
    janela_->capturarVendasCartao();
    EXPECT_EQ(Situacao(601), QStringLiteral("P/1"));
    EXPECT_TRUE(Log().endsWith(QStringLiteral("\nPedido sem pré-autorização no cartão"))) << Log().toStdString();
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 601"));
    // With no factory there is no client to ask. The capture ends like a refusal: the invoice goes
    // to P and the log says that the integration is not configured.
    janela_->FabricaCheckout = nullptr;
    janela_->capturarVendasCartao();
    EXPECT_EQ(Situacao(601), QStringLiteral("P/1"));
    EXPECT_TRUE(Log().endsWith(QStringLiteral("A integração de vendas com cartão não está configurada nesta instalação.")));
}

}  // namespace

namespace {

TEST_F(JanelaEnvioTest, HomologacaoDosBoletos)
{
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.relacionamento_titulo_receber, korva_fin.homologacao_boleto;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal) VALUES (961, 6001, 1, 601);
)SQL"));
    // List 7 holds invoice ids, here 601. List 9, used at the end of this test, holds the numbers
    // of outgoing notes, here 961.
    korva::LimpaClausulaIn(7);
    korva::InsereClausulaIn(7, 601);
    ScriptedDialogs dialogos;
    // No title at all: no boleto to make, so the boleto printing is not asked.
    EXPECT_FALSE(janela_->verificaHomologacaoBoletos());
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, id_especie_cobranca,
                                      sequencial_conta_corrente, data_baixa) VALUES (40, 961, 3, 77, NULL);
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida) VALUES (1, 40, 961);
)SQL"));
    // The title is now linked to the outgoing note but its kind and account have no approval. The
    // answer is still false, this time with a box, because there is a boleto that cannot be made.
    EXPECT_FALSE(janela_->verificaHomologacaoBoletos());
    EXPECT_EQ(dialogos->Texts().size(), 1);
    Executa(QStringLiteral("INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, "
                           "homologado) VALUES (3, 77, 1)"));
    EXPECT_TRUE(janela_->verificaHomologacaoBoletos());

    // A title without an account of its own is checked on its bank's default account.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.banco (codigo_banco, nome, sequencial_conta_corrente) VALUES (748, 'Banco Padrão', 78)
ON CONFLICT (codigo_banco) DO UPDATE SET sequencial_conta_corrente = 78;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, id_especie_cobranca,
                                      codigo_banco, sequencial_conta_corrente, data_baixa) VALUES (41, 961, 3, 748, NULL, NULL);
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida) VALUES (2, 41, 961);
)SQL"));
    // Title 40 is approved through account 77, but title 41 falls back to account 78, which has no
    // approval. One title without approval is enough for the whole selection to fail.
    EXPECT_FALSE(janela_->verificaHomologacaoBoletos());
    Executa(QStringLiteral("INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, "
                           "homologado) VALUES (3, 78, 1)"));
    EXPECT_TRUE(janela_->verificaHomologacaoBoletos());

    korva::LimpaClausulaIn(9);
    korva::InsereClausulaIn(9, 961);
    EXPECT_FALSE(janela_->semTitulosEmAberto());
    // The settlement date is written to both titles. Until then semTitulosEmAberto is false for
    // note 961; with no unpaid title left it becomes true.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET data_baixa = TIMESTAMP '2024-05-10 00:00:00'"));
    EXPECT_TRUE(janela_->semTitulosEmAberto());
}

}  // namespace

namespace {

TEST_F(JanelaEnvioTest, ResolveDeNotaJaAutorizadaESemChave)
{
    // Two invoices go to P: 601, which has a key the manager can be asked about, and 501, which
    // has none. They show the two ways in which Resolve can end without a resolve request.
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal IN (501, 601)"));
    manager_.Responde("/ManagerAPIWeb/nfe/consulta",
                      Linha(kChave601, "Autorizado o uso da NF-e", "AUTORIZADA",
                            "|||10/05/2024 10:01:02|6001|1||<![CDATA[<nfeProc>r</nfeProc>]]>"));
    NaPagina(601);
    ScriptedDialogs dialogos;
    janela_->btnResolve->click();
    EXPECT_EQ(Situacao(601), QStringLiteral("A/1"));
    // The processed document is stored without the manager's wrapper.
    EXPECT_EQ(Valor("SELECT arquivo_nfe FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 601"),
              QStringLiteral("<nfeProc>r</nfeProc>"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/resolve"), 0);
    EXPECT_TRUE(janela_->RichProgresso->toPlainText().startsWith(QStringLiteral("Consultando NFe ...")));

    // Without a key there is nothing to ask the manager: back to typing.
    NaPagina(501);
    // The requests of the first half are cleared, so the check after this click speaks of invoice
    // 501 alone.
    manager_.LimpaPedidos();
    janela_->btnResolve->click();
    EXPECT_EQ(Situacao(501), QStringLiteral("D/1"));
    EXPECT_TRUE(manager_.Pedidos().empty() || Pedidos("/ManagerAPIWeb/nfe/consulta") == 0);
    EXPECT_TRUE(janela_->RichProgresso->toPlainText().contains(QStringLiteral("Resolvendo NFe...\nNFe Resolvida!!")));
}

// A resolve that finds the NF-e cancelled at the service writes it cancelled,
// with the recipient's cancellation XML, and cancels it in the database once.
TEST_F(JanelaEnvioTest, ResolveDeNotaCanceladaNoServicoGravaCancelada)
{
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 601"));
    // The reply gives the state CANCELADA, the cancellation date before the authorisation date,
    // and at its end the protocol of the cancellation.
    manager_.Responde("/ManagerAPIWeb/nfe/consulta",
                      Linha(kChave601, "Cancelamento homologado", "CANCELADA",
                            "||11/05/2024 09:00:00|10/05/2024 10:01:02|6001|1|135240000099999"));
    // This entry includes the query string, so it answers the one request that asks for the
    // cancellation XML, while the general entry answers the others. The XML lies between other
    // characters, and just the element from its opening to its closing tag is stored.
    manager_.Responde("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave="
                          + kChave601.toStdString(),
                      "123456789<procCancNFe>c</procCancNFe>resto");
    NaPagina(601);
    ScriptedDialogs dialogos;
    janela_->btnResolve->click();
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao || '|' || coalesce(xml_cancelamento, '-') FROM korva_nfe.nota_fiscal "
                                   "WHERE id_nota_fiscal = 601")),
              QStringLiteral("C|<procCancNFe>c</procCancNFe>"))
        << janela_->RichProgresso->toPlainText().toStdString();
    // One row in the cancellation table: the invoice is cancelled through the database's own
    // record, and the state C is not merely written over the old one.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_nfe.nota_fiscal_cancelamento WHERE id_nota_fiscal = 601")),
              QStringLiteral("1"));
}

TEST_F(JanelaEnvioTest, SelecaoVaziaEmContingenciaSemMotivo)
{
    NaPagina(601);
    janela_->comboModo->setCurrentIndex(1);
    // An index of -1 leaves the box without a reason, and the closed query leaves the page without
    // an invoice, so two conditions fail at once.
    janela_->ComboBoxMotivoContingencia->setCurrentIndex(-1);
    // The NF-e page without its invoice selects nothing.
    janela_->Q_NFe.Close();
    janela_->selecionarNFe();
    ScriptedDialogs dialogos;
    EXPECT_FALSE(janela_->validarSelecaoNFe(QStringLiteral("E")));
    // Both messages appear, in this order: the check does not stop at the first problem it finds.
    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Atenção! Selecione uma nota para prosseguir! "),
                                              QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ")}));
}

}  // namespace

namespace {

TEST_F(JanelaEnvioTest, UnidadeTributadaNaImpressao)
{
    NaPagina(601);
    manager_.Responde("/ManagerAPIWeb/nfe/modo", "OK");
    // Runs the configuration and returns the query string of the first mode request it made, or an
    // empty string if it made none. The requests are cleared first, so a call does not see those
    // of the one before.
    const auto flag = [this]() -> std::string {
        manager_.LimpaPedidos();
        janela_->configurarUnidadeTributadaManager();
        for (const auto& p : manager_.Pedidos())
            if (p.caminho == "/ManagerAPIWeb/nfe/modo")
                return p.consulta;
        return {};
    };
    korva::LimpaClausulaIn(1);
    korva::InsereClausulaIn(1, 601);
    // Item 2 sells in KG and is taxed in CX.
    EXPECT_EQ(flag(), "ImprimirUnidadeTributada=1");
    // The taxed unit is set equal to the selling unit on all items, so the two no longer differ
    // and the flag turns to 0.
    Executa(QStringLiteral("UPDATE korva_nfe.item_nota SET unidade_tributavel = unidade"));
    EXPECT_EQ(flag(), "ImprimirUnidadeTributada=0");
    // The units are still equal, so it is the name now stored in korva.parameters that turns the
    // flag back to 1.
    Executa(QStringLiteral("DELETE FROM korva.parameters; INSERT INTO korva.parameters (name) VALUES ('Lunadir')"));
    EXPECT_EQ(flag(), "ImprimirUnidadeTributada=1");
    manager_.Responde("/ManagerAPIWeb/nfe/modo", "EXCEPTION|EModo|recusado");
    // An error reply reaches the caller as an exception, so the printing can stop instead of going
    // on with the manager's old setting.
    EXPECT_THROW(janela_->configurarUnidadeTributadaManager(), std::exception);
}

TEST_F(JanelaEnvioTest, ControleIcmsStDaNotaExcluidoNaTransacaoDoChamador)
{
    Executa(QStringLiteral("TRUNCATE korva_ven.controle_icmsst_retido;"
                           "INSERT INTO korva_ven.controle_icmsst_retido VALUES (1, 7700, 900, 55, 40, 0), "
                           "(2, 7700, 901, 55, 30, 0)"));
    {
        // As with the retained units above, the deletion belongs to the caller's transaction.
        // Without a commit both rows are back; after one, row 1 of note 900 is gone and row 2 of
        // note 901 remains.
        platform::db::Transaction desfaz(Data_Base());
        janela_->excluirControleICMSSTRetido(900);
    }
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.controle_icmsst_retido"), QStringLiteral("2"));
    platform::db::Transaction salva(Data_Base());
    janela_->excluirControleICMSSTRetido(900);
    salva.Commit();
    EXPECT_EQ(Valor("SELECT string_agg(id_controle_icmsst_retido::text, ',') FROM korva_ven.controle_icmsst_retido"),
              QStringLiteral("2"));
}

}  // namespace

namespace {

TEST_F(JanelaEnvioTest, SelecaoDeCancelamentoComOcorrenciaDeDevolucao)
{
    // The two tables of return reports are emptied, so the first check finds an authorised invoice
    // with nothing against its cancellation. The invoice is tied to order 321, by which the report
    // is found later.
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_ven.boletim_ocorrencia_dev, korva_ven.boletim_ocorrencia_dev_item;
UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 601;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido)
VALUES (962, 6001, 1, 601, 321);
)SQL"));
    NaPagina(601);
    janela_->selecionarNFe();
    ScriptedDialogs dialogos;
    EXPECT_EQ(janela_->verificaSelecaoCancelamento(janela_->Q_NFeSelecionada), QStringLiteral("1"));
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_DOUBLE_EQ(janela_->retornaTipoDocumentoNFe(601), 1);

    // The report is attached to the order and has an item. Nothing is changed on the invoice
    // itself.
    Executa(QStringLiteral("INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido) "
                           "VALUES (1, 321);"
                           "INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, "
                           "id_boletim_ocorrencia_dev) VALUES (1, 1)"));
    janela_->selecionarNFe();
    EXPECT_THROW(janela_->verificaSelecaoCancelamento(janela_->Q_NFeSelecionada), platform::EAbort);
    // Two boxes: the first names the invoice that may not be cancelled, the second says that no
    // invoice is selected. The refused invoice is thus taken out of the selection, and the empty
    // selection is what ends the action.
    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Nota fiscal [00006001] \rcontem Ocorrencia de Devolução "
                                                             "não podendo ser cancelada!"),
                                              QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")}));
}

}  // namespace

namespace {

TEST_F(JanelaEnvioTest, ChecagensDaSelecaoPelaJanela)
{
    NaPagina(601);
    janela_->selecionarNFe();
    ScriptedDialogs dialogos;
    // 601 is typed in Normal form.
    EXPECT_THROW(janela_->verificaSelecaoAutorizada(janela_->Q_NFeSelecionada), platform::EAbort);
    // The check before it walked through the selection; the cursor is put back on the first row
    // before the next check reads it.
    janela_->Q_NFeSelecionada.First();
    EXPECT_THROW(janela_->verificaSelecaoReenviarEmail(janela_->Q_NFeSelecionada), platform::EAbort);
    // An invoice in typing may be billed and have its remarks edited, so these two pass without a
    // box. The count of two after them belongs to the two refusals above.
    EXPECT_NO_THROW(janela_->verificaSelecaoFaturamento(janela_->Q_NFeSelecionada));
    EXPECT_NO_THROW(janela_->verificaSelecaoObservacoes(janela_->Q_NFeSelecionada));
    EXPECT_EQ(dialogos->Texts().size(), 2);
    // Authorised, billed by its order: the billing may be undone.
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 601;"
                           "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, "
                           "sequencial_pedido_faturado) VALUES (963, 1, 601, 0)"));
    janela_->selecionarNFe();
    // An order number of 0 counts as no billing order, so the authorised invoice is refused. With
    // 9 in the same column the same check passes.
    EXPECT_THROW(janela_->verificaSelecaoFaturamento(janela_->Q_NFeSelecionada), platform::EAbort);
    Executa(QStringLiteral("UPDATE korva_mat.nota_saida SET sequencial_pedido_faturado = 9 WHERE sequencial_nota_saida = 963"));
    EXPECT_NO_THROW(janela_->verificaSelecaoFaturamento(janela_->Q_NFeSelecionada));
}

}  // namespace

namespace {

TEST_F(JanelaEnvioTest, OrdemDeCompraComEntradaEDevolucaoJuntas)
{
    // Invoice 611 is incoming (type '0') and 612 is a return (type '1'), both tied to purchase
    // order 44. The window opened for that order shows them together.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
        sequencial_nota, numero_documento, serie, chave_acesso, valor_total)
VALUES (611, 0, 'D', 1, 1, '0', 8101, 6101, '920', '35240599888777000166559200000061011000061016', 10),
       (612, 0, 'D', 1, 1, '1', 8102, 6102, '920', '35240599888777000166559200000061021000061021', 10);
INSERT INTO korva_mat.nota_entrada_ordem_compra_gado VALUES (1, 8101, 44), (2, 8102, 44);
)SQL"));
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
        dialogos->ClearShown();
        manager_.LimpaPedidos();
        // Both are ticked when the window opens, so a plain click is enough to try to send them in
        // one batch. It is refused as a whole, and both invoices keep their D.
        j.btnEnvia->click();
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Por favor, selecione e envie primeiro a Nota de Entrada "
                                                                "e depois a Nota de Devolução!")});
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/envia"), 0);
        // The selection panel shows, the romaneio export does not.
        EXPECT_TRUE(j.Panel4->isVisible());
        EXPECT_TRUE(j.btnExportaRomaneio->isHidden());
        return mrCancel;
    });
    janela_->gerenciarOrdemCompra(44);
    EXPECT_EQ(Situacao(611), QStringLiteral("D/1"));
    EXPECT_EQ(Situacao(612), QStringLiteral("D/1"));
}

}  // namespace

namespace {

TEST_F(JanelaEnvioTest, CodigoDePagamentoAntesDaNotaNaoEnviaNada)
{
    Executa(QStringLiteral(
        "UPDATE korva_nfe.nota_fiscal SET forma_pgto_sefaz = '17' WHERE id_nota_fiscal = 601;"
        "INSERT INTO korva_pdv.nota_tecnica_vigencia VALUES ('2020.006', 1, '55', 'P', 1, TIMESTAMP '2024-06-01 00:00:00')"));
    NaPagina(601);
    ScriptedDialogs dialogos;
    // The same rule as in PagamentoComCartao, seen from the window. The generator's silent stop
    // reaches the send: the invoice is back in D, nothing is posted, and the reason stands in the
    // log with no message box.
    janela_->btnEnvia->click();
    EXPECT_EQ(Situacao(601), QStringLiteral("D/1"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/envia"), 0);
    EXPECT_TRUE(janela_->RichProgresso->toPlainText().contains(QStringLiteral("só estarão válidos a partir do dia 01/06/2024")));
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

}  // namespace

#include "src/edocs/CheckoutCartao.h"
#include "src/integrations/api/CheckoutPedidos.h"
#include "src/printing/api/ImpressaoBoletos.h"
#include "src/printing/api/ServicoBoletosWeb.h"

namespace {

// A value read on the library's own connection: the selection lists are
// private to the session that wrote them.
QString ValorDaSessao(const QString& sql)
{
    platform::db::Query q(&Data_Base());
    q.SQL() << sql;
    q.Open();
    // No row and a null value both give an empty string. The queries that count rows return 0 and
    // not null, so their result is not confused with this.
    return q.IsEmpty() || q.Fields(0)->IsNull() ? QString() : q.Fields(0)->AsString();
}

// The integrations' card client as the frame reaches it.
class CheckoutPedidosDuplo : public korva::integracoes::CheckoutPedidos {
public:
    QString CapturarTransacao(const QString& AIdPedido, QString&) override
    {
        chamadas << QStringLiteral("captura ") + AIdPedido;
        // Notes the order and gives the prepared answer. The second parameter is left untouched,
        // so the window has to work from the returned text.
        return captura;
    }
    QString ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString&) override
    {
        chamadas << QStringLiteral("consulta ") + AIdPedido;
        return QStringLiteral("OK");
    }
    QString captura = QStringLiteral("OK");
    QStringList chamadas;
};

TEST_F(CartaoTest, JanelaUsaOCheckoutDasIntegracoes)
{
    CheckoutPedidosDuplo integracoes;
    // The registration keeps a pointer to a local object, so it is taken back further down, before
    // the test ends.
    korva::integracoes::RegistraCheckoutPedidos(&integracoes);
    // A window made after the frame's wiring takes the integrations' client.
    delete janela_;
    // The new window replaces the one from SetUp and, with it, the factory set there. TearDown
    // deletes this one through the same pointer.
    janela_ = CreateForm<TF_eDoc>(nullptr);
    janela_->capturarVendasCartao();
    EXPECT_EQ(integracoes.chamadas, QStringList{QStringLiteral("captura 123")});
    EXPECT_EQ(Situacao(601), QStringLiteral("A/1"));
    EXPECT_TRUE(Log().endsWith(QStringLiteral("Integração Vendas Cartão - Transação OK"))) << Log().toStdString();
    integracoes.captura = QStringLiteral("Pedido não foi encontrado, Verifique.");
    janela_->capturarVendasCartao();
    EXPECT_EQ(Situacao(601), QStringLiteral("P/1"));
    EXPECT_TRUE(Log().endsWith(QStringLiteral("Pedido não foi encontrado, Verifique.")));
    korva::integracoes::RegistraCheckoutPedidos(nullptr);
    // Without the integrations' client the capture fails on its own row.
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 601"));
    // The window is the same as before the client was withdrawn. The client is therefore looked up
    // at each capture and not kept from the time the window was made.
    janela_->capturarVendasCartao();
    EXPECT_EQ(Situacao(601), QStringLiteral("P/1"));
    EXPECT_TRUE(Log().endsWith(QStringLiteral("O checkout de cartão não está disponível nesta instalação.")));
}

// The boleto printing as the e-document window reaches it.
class BoletosDuplo : public korva::impressao::ImpressaoBoletos {
public:
    bool GerarBoleto(const korva::impressao::OpcoesBoleto&, const korva::impressao::ParametrosGeracao&) override
    {
        return false;
    }
    bool GerenciarGeracaoBoleto(const korva::impressao::OpcoesBoleto& opcoes, korva::impressao::TOperacaoBoleto operacao,
                                bool Enviar, bool SomenteLinhaDigitavel) override
    {
        // Records the arguments and, during the call, the content of lists 7 and 9. The window
        // empties both lists as soon as this returns, so reading them later in the test would show
        // nothing.
        ++chamadas;
        empresa = opcoes.Empresa;
        apenasSeNaoExistir = opcoes.EnviaBoletoApenasSeNaoExistir;
        this->operacao = operacao;
        enviar = Enviar;
        somenteLinha = SomenteLinhaDigitavel;
        lista7 = ValorDaSessao(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) "
                                              "FROM korva.clausula_in WHERE chave = 7"));
        lista9 = ValorDaSessao(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) "
                                              "FROM korva.clausula_in WHERE chave = 9"));
        return resultado;
    }
    bool ImprimeBoletoGerado(const korva::impressao::OpcoesBoleto&, qint64, bool) override { return false; }
    bool VisualizaDuplicatas() override { return false; }

    int chamadas = 0;
    double empresa = 0;
    int apenasSeNaoExistir = 0;
    // The starting values of operacao, enviar and somenteLinha differ from what the tests expect,
    // so a call that failed to fill them would be noticed.
    korva::impressao::TOperacaoBoleto operacao = korva::impressao::TOperacaoBoleto::opVisualizar;
    bool enviar = false, somenteLinha = true, resultado = true;
    QString lista7, lista9;
};

// The boleto web service's road, as the e-document form hands it the invoices.
class ServicoWebDuplo : public korva::impressao::ServicoBoletosWeb {
public:
    void IncluirBoletosPlugBoleto(platform::db::DataSet& Titulos, platform::db::DataSet*, QTextEdit* Log) override
    {
        // The titles are gathered before the scripted failure is raised, so a test can count the
        // call even when it fails. The log pointer is kept to show that the form passed its own.
        ++chamadas;
        log = Log;
        titulos.clear();
        for (Titulos.First(); !Titulos.Eof(); Titulos.Next())
            titulos << Titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsString();
        if (falha)
            throw platform::Exception(QStringLiteral("O serviço de boletos respondeu 500"));
    }
    void SolicitarImpressaoBoletosPlugBoleto(platform::db::DataSet&, const QString&, const QString&, const QString&) override {}
    QString ImprimirBoletosPlugBoleto(platform::db::DataSet&, const QString&, QTextEdit*, const QString&) override { return {}; }
    void IncluirEImprimirBoletosNotas(QTextEdit*) override {}
    QString SqlDadosBoletoDesenhado() const override { return korva::impressao::SqlDadosBoletoDesenhado(); }
    int chamadas = 0;
    QTextEdit* log = nullptr;
    QStringList titulos;
    bool falha = false;
};

// Invoice 601 is authorised and linked through outgoing note 961 to order 321 and to title 40, of
// kind 3 on account 77, which has its approval. Tests change one link of this chain and see
// whether the printing, the web service or neither is asked.
class BoletosTest : public JanelaEnvioTest {
protected:
    void SetUp() override
    {
        JanelaEnvioTest::SetUp();
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.relacionamento_titulo_receber, korva_fin.homologacao_boleto, korva_fin.especie_cobranca,
         korva_fin.conta_corrente, korva_ven.pedido CASCADE;
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (3, 'Boleto', 'CO'),
                                                                                     (4, 'Carteira', 'CA');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito_conta, tipo_remessa)
VALUES (77, '12345', '6', 'SM');
INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) VALUES (3, 77, 1);
INSERT INTO korva_ven.pedido (sequencial_pedido, id_especie_cobranca) VALUES (321, 3);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido)
VALUES (961, 6001, 1, 601, 321);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (7001, 'Mercado Central Ltda')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, id_especie_cobranca,
                                      sequencial_conta_corrente, data_vencimento, data_baixa, codigo_cliente,
                                      codigo_empresa, numero_titulo_banco)
VALUES (40, 961, 3, 77, TIMESTAMP '2024-06-09 00:00:00', NULL, 7001, 1, '123');
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida) VALUES (1, 40, 961);
UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 601;
)SQL"));
        // Both doubles are registered as the installation's services. They are members of the
        // fixture while the registration is global, so TearDown withdraws them before they are
        // destroyed.
        korva::impressao::RegistraImpressaoBoletos(&boletos_);
        korva::impressao::RegistraServicoBoletosWeb(&servicoWeb_);
    }
    void TearDown() override
    {
        korva::impressao::RegistraImpressaoBoletos(nullptr);
        korva::impressao::RegistraServicoBoletosWeb(nullptr);
        JanelaEnvioTest::TearDown();
    }
    QString Log() const { return janela_->RichProgresso->toPlainText(); }

    BoletosDuplo boletos_;
    ServicoWebDuplo servicoWeb_;
};

TEST_F(BoletosTest, GeradosPelaImpressaoConformeARemessaDaConta)
{
    // The account's remittance kind decides the road: SM and an empty kind go to the printing, PA
    // and PM to the web service, XX to neither. The last case has SM but an order paid by a wallet
    // kind, and nothing is asked.
    struct Caso {
        const char* remessa;
        int especiePedido;
        const char* linha;
        bool resultado;
        int chamadas;
        const char* fimDoLog;
    } casos[] = {
        {"SM", 3, nullptr, true, 1, "Geração dos Boletos Concluída..."},
        {"", 3, nullptr, false, 1, "Falha no Envio dos Boletos!"},
        {"SM", 3, "34191.09008 00000.000000 00000.000000 2 99990000250000", true, 1, "Geração dos Boletos Concluída..."},
        {"PA", 3, nullptr, true, 0, "Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."},
        {"PM", 3, nullptr, true, 0, "Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."},
        {"XX", 3, nullptr, true, 0, ""},
        // Orders paid by a wallet kind make duplicates, no boleto.
        {"SM", 4, nullptr, true, 0, ""},
    };
    NaPagina(601);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.remessa) + "/" + std::to_string(c.especiePedido) + (c.linha ? "/linha" : ""));
        // An empty text becomes null through nullif, so the case with "" tests an account without
        // a remittance kind, and cases without a line leave the title's digitable line null.
        Executa(QStringLiteral("UPDATE korva_fin.conta_corrente SET tipo_remessa = nullif('%1', '');"
                               "UPDATE korva_ven.pedido SET id_especie_cobranca = %2;"
                               "UPDATE korva_fin.titulo_receber SET linha_digitavel_boleto = nullif('%3', '')")
                    .arg(QString::fromLatin1(c.remessa))
                    .arg(c.especiePedido)
                    .arg(QString::fromLatin1(c.linha ? c.linha : "")));
        // Assigning a new object resets the recorded values but keeps the address, so the
        // registration made in SetUp stays valid.
        boletos_ = BoletosDuplo();
        boletos_.resultado = c.resultado;
        servicoWeb_.chamadas = 0;
        janela_->RichProgresso->clear();
        janela_->selecionarNFe();
        janela_->processarBoletos(janela_->Q_NFeSelecionada);
        EXPECT_EQ(boletos_.chamadas, c.chamadas);
        EXPECT_TRUE(Log().trimmed().endsWith(QString::fromUtf8(c.fimDoLog))) << Log().toStdString();
        // Kinds PM and PA take the web service's road with the invoices of list 9 and the form's log.
        const bool servico = std::string(c.remessa) == "PA" || std::string(c.remessa) == "PM";
        EXPECT_EQ(servicoWeb_.chamadas, servico ? 1 : 0);
        if (servico) {
            EXPECT_EQ(servicoWeb_.titulos, QStringList{QStringLiteral("40")});
            EXPECT_EQ(servicoWeb_.log, janela_->RichProgresso);
            // List 9 is emptied on the web service's road too. If it were left filled, the next
            // use in this session would take in the old notes.
            EXPECT_EQ(ValorDaSessao(QStringLiteral("SELECT count(*) FROM korva.clausula_in WHERE chave = 9")), QStringLiteral("0"));
        }
        if (c.chamadas == 0)
            continue;
        EXPECT_EQ(boletos_.empresa, 1.0);
        EXPECT_EQ(boletos_.apenasSeNaoExistir, 1);
        EXPECT_TRUE(boletos_.enviar);
        EXPECT_FALSE(boletos_.somenteLinha);
        // A title that already has its digitable line is sent again; one without it is generated
        // and sent. The choice is seen only in the operation passed on.
        EXPECT_EQ(boletos_.operacao, c.linha ? korva::impressao::TOperacaoBoleto::opReenviar
                                             : korva::impressao::TOperacaoBoleto::opEnviar);
        EXPECT_EQ(boletos_.lista7, QStringLiteral("601"));
        // List 7 carries the invoice's id and list 9 the number of its outgoing note. They must
        // not be mixed up, since the same selection is described by two different keys.
        EXPECT_EQ(boletos_.lista9, QStringLiteral("961"));
        // The lists are emptied once the boleto form is done.
        EXPECT_EQ(ValorDaSessao(QStringLiteral("SELECT count(*) FROM korva.clausula_in WHERE chave IN (7, 9)")), QStringLiteral("0"));
        EXPECT_TRUE(Log().contains(QStringLiteral("Iniciando geração e envio dos Boletos...")));
    }
}

TEST_F(BoletosTest, UmaFalhaDoServicoDeBoletosFicaNoLog)
{
    NaPagina(601);
    Executa(QStringLiteral("UPDATE korva_fin.conta_corrente SET tipo_remessa = 'PA'"));
    // The double raises after it has read the titles. The exception does not leave
    // processarBoletos: its text becomes the last line of the log.
    servicoWeb_.falha = true;
    janela_->selecionarNFe();
    janela_->processarBoletos(janela_->Q_NFeSelecionada);
    EXPECT_TRUE(Log().trimmed().endsWith(QStringLiteral("O serviço de boletos respondeu 500"))) << Log().toStdString();
    // Without the service in the installation the form says so.
    korva::impressao::RegistraServicoBoletosWeb(nullptr);
    janela_->RichProgresso->clear();
    janela_->processarBoletos(janela_->Q_NFeSelecionada);
    EXPECT_TRUE(Log().trimmed().endsWith(QStringLiteral("O serviço de boletos não está disponível nesta instalação."))) << Log().toStdString();
    // Still one call: with the service withdrawn, the second run ended with a message in the log
    // and did not reach the old pointer.
    EXPECT_EQ(servicoWeb_.chamadas, 1);
}

TEST_F(BoletosTest, NaoHomologadaOuSemImpressaoNadaEGerado)
{
    NaPagina(601);
    Executa(QStringLiteral("DELETE FROM korva_fin.homologacao_boleto"));
    ScriptedDialogs dialogos;
    janela_->selecionarNFe();
    // Without an approval the printing is not asked and the start of the generation is not logged.
    // The lists are found empty here as well, so a refusal cleans up like a finished run.
    janela_->processarBoletos(janela_->Q_NFeSelecionada);
    EXPECT_EQ(boletos_.chamadas, 0);
    EXPECT_FALSE(Log().contains(QStringLiteral("Iniciando geração")));
    EXPECT_EQ(ValorDaSessao(QStringLiteral("SELECT count(*) FROM korva.clausula_in WHERE chave IN (7, 9)")), QStringLiteral("0"));
    // No boleto printing in the installation: logged in red, the invoice as it was.
    korva::impressao::RegistraImpressaoBoletos(nullptr);
    janela_->RichProgresso->clear();
    // The approval is still deleted, yet the log speaks of the missing printing. Its presence is
    // thus tested before the approval. The invoice keeps its A, as a boleto that fails does not
    // touch the authorisation.
    janela_->processarBoletos(janela_->Q_NFeSelecionada);
    EXPECT_TRUE(Log().trimmed().endsWith(QStringLiteral("A impressão de boletos não está disponível nesta instalação.")));
    EXPECT_EQ(Situacao(601), QStringLiteral("A/1"));
}

// An order without a collection kind of its own goes by its invoice's title:
// a wallet title makes a duplicate, never a boleto.
TEST_F(BoletosTest, PedidoSemEspecieSegueAEspecieDoTitulo)
{
    // The wallet kind 4 gets an approval too. Without it the case with no call could be explained
    // by a missing approval and would prove nothing about the kind.
    Executa(QStringLiteral("INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente,"
                           " homologado) VALUES (4, 77, 1);"
                           "UPDATE korva_ven.pedido SET id_especie_cobranca = NULL"));
    NaPagina(601);
    const struct {
        int especieTitulo;
        int chamadas;
    } casos[] = {{4, 0}, {3, 1}};
    // The order has no kind, so the title's decides: kind 4 makes no call and kind 3 makes one,
    // for outgoing note 961.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.especieTitulo);
        Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET id_especie_cobranca = %1").arg(c.especieTitulo));
        boletos_ = BoletosDuplo();
        janela_->RichProgresso->clear();
        janela_->selecionarNFe();
        janela_->processarBoletos(janela_->Q_NFeSelecionada);
        EXPECT_EQ(boletos_.chamadas, c.chamadas) << Log().toStdString();
        if (c.chamadas)
            EXPECT_EQ(boletos_.lista9, QStringLiteral("961"));
    }
}

// A sale without receivable titles (paid at once): the boleto printing is not
// asked, nothing about boletos is logged, no box comes up.
TEST_F(BoletosTest, NotaSemTitulosNaoPedeBoletos)
{
    // The links go together with the titles, so the outgoing note has nothing to be collected.
    // This must pass in silence, unlike a title without approval, which brings up a box.
    Executa(QStringLiteral("TRUNCATE korva_fin.relacionamento_titulo_receber; DELETE FROM korva_fin.titulo_receber"));
    NaPagina(601);
    ScriptedDialogs dialogos;
    janela_->selecionarNFe();
    janela_->processarBoletos(janela_->Q_NFeSelecionada);
    EXPECT_EQ(boletos_.chamadas, 0);
    EXPECT_FALSE(Log().contains(QStringLiteral("Boletos"))) << Log().toStdString();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
    EXPECT_EQ(ValorDaSessao(QStringLiteral("SELECT count(*) FROM korva.clausula_in WHERE chave IN (7, 9)")),
              QStringLiteral("0"));
}

TEST_F(BoletosTest, EnvioAutorizadoGeraOsBoletos)
{
    // The invoice starts in D and goes the whole way with one click: send, consult, authorisation,
    // then the boletos. The other tests of this group start from an authorised invoice and call
    // processarBoletos themselves.
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 601"));
    manager_.Responde("/ManagerAPIWeb/nfe/consulta",
                      Linha(kChave601, "Autorizado o uso da NF-e", "AUTORIZADA",
                            "|||10/05/2024 10:01:02|6001|1||<![CDATA[<nfeProc>linha</nfeProc>]]>"));
    NaPagina(601);
    ScriptedDialogs dialogos;
    janela_->btnEnvia->click();
    EXPECT_EQ(Situacao(601), QStringLiteral("A/1"));
    EXPECT_EQ(boletos_.chamadas, 1) << Log().toStdString();
    EXPECT_TRUE(Log().contains(QStringLiteral("Geração dos Boletos Concluída...")));
}

}  // namespace

namespace {

TEST_F(JanelaEnvioTest, SelecaoDaNFSeGuardaOTitulo)
{
    NaPagina(601);
    // The loop hides the NF-e page that NaPagina made visible and shows the NFS-e page in its
    // place.
    for (QWidget* p : {janela_->TabSheetNFe, janela_->TabSheetNFSe})
        janela_->PageControl1->setTabVisible(janela_->PageControl1->indexOf(p), p == janela_->TabSheetNFSe);
    // The page's query is replaced by a constant row, so the test needs no service invoice in the
    // database, just the two columns that the selection reads.
    janela_->Q_NFSe.SQL().SetText(QStringLiteral("SELECT 601 AS id_nota_fiscal, 4040 AS sequencial_titulo_receber"));
    janela_->Q_NFSe.Open();
    platform::db::Query& q = janela_->selecionarNFe();
    EXPECT_EQ(q.RecordCount(), 1);
    // The invoice goes into list 1 and its title into list 10. The lists are read on the window's
    // own session, the one that wrote them.
    EXPECT_EQ(ValorDaSessao(QStringLiteral("SELECT string_agg(chave || ':' || numero, ',' ORDER BY chave) "
                                           "FROM korva.clausula_in WHERE chave IN (1, 10)")),
              QStringLiteral("1:601,10:4040"));
    EXPECT_EQ(janela_->gridAtiva(), nullptr);
}

TEST_F(JanelaEnvioTest, NumeracaoDoBancoNasListas)
{
    NaPagina(601);
    // A reference to the window's selection, not a copy. The update of the numbering is then
    // checked both there and in the page's own query.
    platform::db::Query& lista = janela_->selecionarNFe();
    // The database numbered the invoice after the page was read.
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET numero_documento = 6099, serie = '2', "
                           "chave_acesso = '35240599888777000166550020000060991000060990' WHERE id_nota_fiscal = 601"));
    // The new number, series and key are read from the database and written into the rows held in
    // memory, without opening the queries again.
    janela_->atualizarNumeracaoNFe(lista);
    for (platform::db::Query* q : {&lista, &janela_->Q_NFe}) {
        EXPECT_EQ(q->FieldByName("NUMERO_DOCUMENTO")->AsString(), QStringLiteral("6099"));
        EXPECT_EQ(q->FieldByName("SERIE")->AsString(), QStringLiteral("2"));
        EXPECT_EQ(q->FieldByName("CHAVE_ACESSO")->AsString(), QStringLiteral("35240599888777000166550020000060991000060990"));
    }
    // An invoice no longer there leaves the lists as they are.
    Executa(QStringLiteral("DELETE FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 601"));
    janela_->atualizarNumeracaoNFe(lista);
    EXPECT_EQ(lista.FieldByName("NUMERO_DOCUMENTO")->AsString(), QStringLiteral("6099"));
}

TEST_F(RomaneioEnvioTest, ReentregasMarcadasContadas)
{
    NotasDoRomaneio(3);
    // Outgoing notes 2001 to 2003 get orders 81 to 83, as 80 + (2001 - 2000) = 81. Orders 81 and
    // 82 are re-deliveries and 83 is not, so two of the three are counted.
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_ven.pedido CASCADE;
INSERT INTO korva_ven.pedido (sequencial_pedido, reentrega) VALUES (81, 1), (82, 1), (83, 0);
UPDATE korva_mat.nota_saida SET sequencial_pedido = 80 + (sequencial_nota_saida - 2000) WHERE sequencial_romaneio = 70;
)SQL"));
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
        EXPECT_EQ(j.gridAtiva(), j.GridRomaneio);
        EXPECT_EQ(j.v_sequencial_romaneio_selecionado, 70);
        j.Q_Romaneio.First();
        EXPECT_EQ(j.Q_Romaneio.FieldByName("REENTREGA")->AsString(), QStringLiteral("Sim"));
        EXPECT_EQ(j.Q_Romaneio.FieldByName("QTDE_REENTREGA")->AsInteger(), 2);
        // The selection counts the re-deliveries among the ticked rows each time it is made. With
        // the first row unticked, two rows remain and one of them, order 82, is a re-delivery.
        platform::db::Query& q = j.selecionarNFe();
        EXPECT_EQ(q.RecordCount(), 3);
        EXPECT_EQ(j.V_QtdeReentradaSelecionado, 2);
        EXPECT_EQ(q.FieldByName("REENTREGA")->AsString(), QStringLiteral("Sim"));
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 81);
        // Unmarking one re-delivery counts only the one still marked.
        j.Q_Romaneio.First();
        j.Q_Romaneio.Edit();
        j.Q_Romaneio.FieldByName("SEL")->SetAsInteger(0);
        j.Q_Romaneio.Post();
        EXPECT_EQ(j.selecionarNFe().RecordCount(), 2);
        EXPECT_EQ(j.V_QtdeReentradaSelecionado, 1);
        return mrCancel;
    });
    janela_->gerenciarRomaneio();
}

namespace {

// A click on a grid's title, as the clerk makes it.
void ClicaTitulo(platform::ui::DBGrid& grade, int coluna)
{
    // A real mouse press on the header, so that the grid's own handling of the click runs. The
    // point lies 4 pixels inside the column's left edge and at half the height, in the coordinates
    // of the viewport.
    QHeaderView* titulo = grade.horizontalHeader();
    QTest::mouseClick(titulo->viewport(), Qt::LeftButton, {},
                      QPoint(titulo->sectionViewportPosition(coluna) + 4, titulo->height() / 2));
}

// The title menu's entry of that text, chosen.
void EscolheNoMenu(korva::OrdemFiltroGrade& ordem, int coluna, const QString& texto)
{
    // The menu belongs to the caller and is freed at the end. It is not shown: the entry whose
    // text matches exactly is triggered directly, and a text that matches no entry fails the test.
    std::unique_ptr<QMenu> menu(ordem.MenuDaColuna(coluna));
    ASSERT_TRUE(menu);
    for (QAction* a : menu->actions())
        if (a->text() == texto) {
            a->trigger();
            return;
        }
    FAIL() << "no entry " << texto.toStdString();
}

// The invoice numbers of a batch, in the order the batch carries them.
QStringList NumerosDoLote(const QString& lote)
{
    QStringList numeros;
    // Takes the number from each line of the form nNF_B08=5004, in the order of the text, so the
    // result shows the order of the invoices and not just which ones are there.
    static const QRegularExpression numero(QStringLiteral("nNF_B08=(\\d+)"));
    for (auto m = numero.globalMatch(lote); m.hasNext();)
        numeros << m.next().captured(1);
    return numeros;
}

}  // namespace

// Of five invoices ticked, the clerk filters the grid down to the three of
// one customer and orders it by number, descending: the batch holds those
// three, in that order; the two the filter hides stay typed.
TEST_F(RomaneioEnvioTest, FiltroEOrdemDaGradeFazemOLote)
{
    NotasDoRomaneio(5);
    // The names are dealt out so that the three wanted invoices do not stand together: 1001, 1003
    // and 1004 against 1002 and 1005. Taking the first three rows would give another result.
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET nome_destinatario = CASE WHEN id_nota_fiscal IN "
                           "(1001, 1003, 1004) THEN 'Mercado Norte' ELSE 'Açougue Sul' END"));
    manager_.Responde("/ManagerAPIWeb/nfe/consulta", "");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
        EXPECT_EQ(j.Q_Romaneio.RecordCount(), 5);
        EscolheNoMenu(*j.OrdemRomaneio, 5, QStringLiteral("Mercado Norte"));
        EXPECT_EQ(j.Q_Romaneio.RecordCount(), 3);
        // The first click on the number column orders upwards and the second downwards, and the
        // title then shows the arrow. The filter set before it stays in force through both.
        ClicaTitulo(*j.GridRomaneio, 2);
        EXPECT_FALSE(j.OrdemRomaneio->Decrescente());
        ClicaTitulo(*j.GridRomaneio, 2);
        EXPECT_TRUE(j.OrdemRomaneio->Decrescente());
        EXPECT_EQ(j.GridRomaneio->Columns()[2]->Title().Caption(), QStringLiteral("Documento ▼"));
        EXPECT_EQ(j.GridRomaneio->Columns()[5]->Title().Caption(), QStringLiteral("Destinatário (filtro)"));
        manager_.LimpaPedidos();
        j.btnEnvia->click();
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/envia"), 1) << j.RichProgresso->toPlainText().toStdString();
        // The filter and the order both carry over to the batch: 5002 and 5005 are missing
        // although they were still ticked, and the others come from the highest number down.
        EXPECT_EQ(NumerosDoLote(Lote()),
                  (QStringList{QStringLiteral("5004"), QStringLiteral("5003"), QStringLiteral("5001")}));
        return mrCancel;
    });
    janela_->gerenciarRomaneio();
    EXPECT_EQ(Valor("SELECT string_agg(id_nota_fiscal || situacao, ',' ORDER BY id_nota_fiscal) "
                    "FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 1001 AND 1005"),
              QStringLiteral("1001P,1002D,1003P,1004P,1005D"));
}

// Ordering and filtering keep the clerk's ticks; "Selecionar Todos" ticks
// the rows shown only, and the selection reads them in the grid's order.
TEST_F(RomaneioEnvioTest, OrdemEFiltroGuardamAsMarcas)
{
    NotasDoRomaneio(4);
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET serie = CASE WHEN id_nota_fiscal <= 1002 THEN '1' "
                           "ELSE '2' END"));
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
        // The clerk unticks 5002 in the grid's box.
        j.Q_Romaneio.Locate(QStringLiteral("NUMERO_DOCUMENTO"), 5002);
        j.Q_Romaneio.Edit();
        j.Q_Romaneio.FieldByName("SEL")->SetAsInteger(0);
        j.Q_Romaneio.Post();
        // Orders by number, downwards, through the method and not by clicks. This order holds
        // through the filters that follow.
        j.OrdemRomaneio->Ordena(QStringLiteral("NUMERO_DOCUMENTO"), true);
        EscolheNoMenu(*j.OrdemRomaneio, 3, QStringLiteral("1"));
        // Makes the selection anew at each call and returns its invoice numbers in the order read,
        // so each check sees the ticks and the filter of that moment.
        const auto numeros = [&j] {
            QStringList n;
            platform::db::Query& q = j.selecionarNFe();
            for (q.First(); !q.Eof(); q.Next())
                n << q.FieldByName("NUMERO_DOCUMENTO")->AsString();
            return n;
        };
        // Series 1 covers 5001 and 5002, and 5002 was unticked, so 5001 is left. With the filter
        // off the tick of 5002 is still missing, which gives 5004, 5003 and 5001.
        EXPECT_EQ(numeros(), QStringList{QStringLiteral("5001")});
        EscolheNoMenu(*j.OrdemRomaneio, 3, QStringLiteral("(Todos)"));
        EXPECT_EQ(j.Q_Romaneio.RecordCount(), 4);
        EXPECT_EQ(numeros(), (QStringList{QStringLiteral("5004"), QStringLiteral("5003"), QStringLiteral("5001")}));
        // Series 2 shown: "Desmarcar Todos" reads the list again and unticks
        // the two shown; the hidden ones come back as read.
        EscolheNoMenu(*j.OrdemRomaneio, 3, QStringLiteral("2"));
        j.b_DesmarcarTodos->click();
        EXPECT_TRUE(numeros().isEmpty());
        EscolheNoMenu(*j.OrdemRomaneio, 3, QStringLiteral("Limpar filtros"));
        // 5002 is ticked again because the list was read anew when the button was clicked; 5003
        // and 5004, shown at that time, were unticked. The downward order is still the one set at
        // the start.
        EXPECT_EQ(numeros(), (QStringList{QStringLiteral("5002"), QStringLiteral("5001")}));
        return mrCancel;
    });
    janela_->gerenciarRomaneio();
}

class ConsultasTest : public JanelaEnvioTest {
protected:
    void SetUp() override
    {
        JanelaEnvioTest::SetUp();
        // The rows include gaps on purpose: coupon 901 has no category, CT-e category 3 has a null
        // mark, and the manifest 81 has a null in its third column. The lookups must give a
        // defined answer for them.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_pdv.cupom, korva_pdv.categoria_pedido, korva_fis.categoria_cte, korva_fis.mdfe, korva_fis.cte CASCADE;
INSERT INTO korva_pdv.categoria_pedido VALUES (7, 'Venda pelo aplicativo', '11222333000181', 'APP-77');
INSERT INTO korva_pdv.cupom VALUES (900, 2, 7), (901, 1, NULL);
INSERT INTO korva_fis.categoria_cte VALUES (1, 'Próprio', 0), (2, 'Terceiros', 1), (3, 'Sem marca', NULL);
INSERT INTO korva_fis.cte (id_cte, numero_documento, codigo_empresa, id_categoria_cte, tomador_papel,
                           remetente_id_entidade, destinatario_id_entidade, tomador_id_entidade)
VALUES (71, 71, 1, 1, 0, 20, 21, 22), (72, 72, 1, 2, 4, 20, 21, 22), (73, 73, 1, 3, 3, 20, 21, 22);
INSERT INTO korva_fis.mdfe VALUES (81, 1, NULL, 'D');
)SQL"));
    }
};

TEST_F(ConsultasTest, ValoresUnicos)
{
    // A missing row and a null column both give 0, or an empty text for the text lookups: coupon
    // 901 has no category, coupon 999 does not exist. A caller cannot tell the two apart.
    EXPECT_EQ(janela_->retornaEmpresaCupom(900), 2);
    EXPECT_EQ(janela_->retornaCategoriaCupom(900), 7);
    EXPECT_EQ(janela_->retornaCategoriaCupom(901), 0);
    EXPECT_EQ(janela_->retornaEmpresaCupom(999), 0);
    EXPECT_EQ(janela_->retornaCnpjIntermediadorCategoriaPDV(7), QStringLiteral("11222333000181"));
    EXPECT_EQ(janela_->retornaIdentificacaoPerfilCategoriaPDV(7), QStringLiteral("APP-77"));
    EXPECT_EQ(janela_->retornaIdentificacaoPerfilCategoriaPDV(8), QString());
    // The mark of the CT-e's category is returned: 0 for 71 and 1 for 72. CT-e 73, whose category
    // has a null mark, and 79, which does not exist, both count as 0.
    EXPECT_EQ(janela_->documentoCTeEmitidoForaSistema(71), 0.0);
    EXPECT_EQ(janela_->documentoCTeEmitidoForaSistema(72), 1.0);
    EXPECT_EQ(janela_->documentoCTeEmitidoForaSistema(73), 0.0);
    EXPECT_EQ(janela_->documentoCTeEmitidoForaSistema(79), 0.0);
}

TEST_F(ConsultasTest, NotaTecnicaDoMDFe)
{
    // The server's clock is 10/05/2024 10:00.
    struct Caso {
        const char* vigencia;
        bool vigente;
    } casos[] = {
        {"2021-01-01 00:00:00", false},
        {"2021-01-02 00:00:00", true},
        {"2024-05-10 10:00:00", true},
        {"2024-05-10 10:00:01", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vigencia);
        Executa(QStringLiteral("TRUNCATE korva_pdv.nota_tecnica_vigencia;"
                               "INSERT INTO korva_pdv.nota_tecnica_vigencia VALUES ('2021.001', 1.01, '58', 'P', 1, "
                               "TIMESTAMP '%1')")
                    .arg(QString::fromLatin1(c.vigencia)));
        // 01/01/2021 is also the date the lookup gives when it finds no note, so a note that
        // starts on that very day counts as not in force, while one day later it does. The limit
        // at 10:00:00 is included and one second after it is not.
        EXPECT_EQ(janela_->notaTecnicaVigente(81), c.vigente);
    }
    // Another version, and a manifest that does not exist.
    EXPECT_FALSE(janela_->notaTecnicaVigenteVersao(QStringLiteral("2021.001"), 1.00, 81));
    EXPECT_FALSE(janela_->notaTecnicaVigente(89));
    // Manifest 89 does not exist, and the lookup answers with the default of 01/01/2021 instead of
    // failing. notaTecnicaVigente takes that date as "not in force".
    EXPECT_EQ(janela_->dataVigenciaNotaTecnicaMDFe(QStringLiteral("2021.001"), 1.01, 89),
              QDateTime(QDate(2021, 1, 1), QTime(0, 0)));
    // The coupon's dates come from the same notes.
    Executa(QStringLiteral("INSERT INTO korva_pdv.nota_tecnica_vigencia VALUES ('2020.006', 1, '65', 'H', NULL, "
                           "TIMESTAMP '2024-03-01 00:00:00')"));
    EXPECT_EQ(janela_->dataVigenciaNotaTecnicaCupom(QStringLiteral("2020.006"), QStringLiteral("65"), QStringLiteral("H"),
                                                    1, 2),
              QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
}

TEST_F(ConsultasTest, NotaTecnicaDoMDFePeloAmbienteDaJanela)
{
    // In force in testing only: the window's label picks the environment.
    Executa(QStringLiteral("TRUNCATE korva_pdv.nota_tecnica_vigencia;"
                           "INSERT INTO korva_pdv.nota_tecnica_vigencia VALUES ('2021.001', 1.01, '58', 'H', 1, "
                           "TIMESTAMP '2023-01-01 00:00:00')"));
    // Just the label "Homologação" finds the testing row. "Produção", an empty label and "-" do
    // not, and their date is the default of 01/01/2021.
    struct Caso {
        const char* rotulo;
        bool vigente;
    } casos[] = {{"Homologação", true}, {"Produção", false}, {"", false}, {"-", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rotulo);
        janela_->lblAmbiente->setText(QString::fromUtf8(c.rotulo));
        EXPECT_EQ(janela_->notaTecnicaVigente(81), c.vigente);
        EXPECT_EQ(janela_->dataVigenciaNotaTecnicaMDFe(QStringLiteral("2021.001"), 1.01, 81),
                  c.vigente ? QDateTime(QDate(2023, 1, 1), QTime(0, 0)) : QDateTime(QDate(2021, 1, 1), QTime(0, 0)));
    }
}

TEST_F(ConsultasTest, EmailDoTomadorDoCTe)
{
    // 71: the sender (20) has two billing addresses; 72: the taker (22) one;
    // 73: the recipient (21) none.
    QStringList cte;
    // The role stored on the CT-e picks the entity whose addresses are taken. Several addresses
    // are joined by a comma in one line; with none, the line goes in with nothing after the equals
    // sign and nothing is logged.
    janela_->adicionarEmailDestinatarioCTe(cte, 71);
    janela_->adicionarEmailDestinatarioCTe(cte, 72);
    janela_->adicionarEmailDestinatarioCTe(cte, 73);
    EXPECT_EQ(cte, (QStringList{QStringLiteral("emaildestinatario=compras@mercado.com,fiscal@mercado.com"),
                                QStringLiteral("emaildestinatario=nfe@rapidos.com"),
                                QStringLiteral("emaildestinatario=")}));
    EXPECT_TRUE(janela_->RichProgresso->toPlainText().isEmpty());
    // A blank billing address: three red lines, nothing added.
    Executa(QStringLiteral("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
                           "VALUES (9, 21, 'FA', '  ')"));
    cte.clear();
    // The blank address counts as none, but unlike a missing one it is reported, with the entity's
    // number and name, so the clerk knows which record to correct.
    janela_->adicionarEmailDestinatarioCTe(cte, 73);
    EXPECT_EQ(cte, QStringList{QStringLiteral("emaildestinatario=")});
    EXPECT_EQ(janela_->RichProgresso->toPlainText(),
              QStringLiteral("Email não enviado ao Destinatario\nInforme o email do tipo Faturamento no cadastro de "
                             "Entidade - Aba \"Email\"\nDestinatario: 21 - Contador"));
}

TEST_F(ConsultasTest, ModoDoCTeNoManager)
{
    NaPagina(601);
    const QString ambienteAntes = janela_->lblAmbiente->text();
    const int modoAntes = janela_->comboModo->currentIndex();
    QString modo;
    // The manager answers with the normal mode, in which the window already is. The mode is
    // returned, but the label and the combo keep what they showed, even though the reply names an
    // environment.
    manager_.Responde("/ManagerAPIWeb/cte/modo", "ModoOperacao=NORMAL\r\nAmbiente=2\r\n");
    janela_->retornaModoCTe(modo);
    EXPECT_EQ(modo, QStringLiteral("NORMAL"));
    EXPECT_EQ(janela_->lblAmbiente->text(), ambienteAntes);
    EXPECT_EQ(janela_->comboModo->currentIndex(), modoAntes);
    // The names and the value come in small letters this time and are understood all the same. A
    // change to contingency is carried into the window: the combo, the environment's label and the
    // box for the reason.
    manager_.Responde("/ManagerAPIWeb/cte/modo", "modooperacao=fsda\r\nambiente=2\r\n");
    janela_->retornaModoCTe(modo);
    EXPECT_EQ(modo, QStringLiteral("CONTINGENCIA"));
    EXPECT_EQ(janela_->lblAmbiente->text(), QStringLiteral("Homologação"));
    EXPECT_EQ(janela_->comboModo->currentIndex(), 1);
    EXPECT_FALSE(janela_->GroupBoxMotivoContingencia->isHidden());
    manager_.Responde("/ManagerAPIWeb/cte/modo", "EXCEPTION|Classe|Falha");
    EXPECT_THROW(janela_->retornaModoCTe(modo), platform::Exception);

    // The window's mode on the CT-e page is the CT-e's.
    janela_->PageControl1->setTabVisible(janela_->PageControl1->indexOf(janela_->TabSheetCTe), true);
    janela_->PageControl1->setCurrentWidget(janela_->TabSheetCTe);
    // The combo goes back to 0, so that the 1 found after the consult is the work of this reply
    // and not left over from the call before.
    janela_->comboModo->setCurrentIndex(0);
    manager_.Responde("/ManagerAPIWeb/cte/modo", "ModoOperacao=FSDA\r\nAmbiente=1\r\n");
    janela_->consultarModoManager();
    EXPECT_EQ(janela_->comboModo->currentIndex(), 1);
    EXPECT_EQ(janela_->lblAmbiente->text(), QStringLiteral("Produção"));
    EXPECT_FALSE(janela_->FSemControle);
}

}  // namespace

namespace {

// The lines of item Numero, from its first line to "SALVARITEM".
QStringList LinhasDoItem(const QStringList& texto, int Numero)
{
    // The list is searched for the whole line, so item 1 does not match item 10. An item that is
    // not in the text gives an empty list.
    const qsizetype inicio = texto.indexOf(QStringLiteral("nItem_H02=%1").arg(Numero));
    if (inicio < 0)
        return {};
    // The end is searched for from the item's start, or the end of an earlier item would be found.
    // The "SALVARITEM" line itself is left out.
    return texto.mid(inicio, texto.indexOf(QStringLiteral("SALVARITEM"), inicio) - inicio);
}

TEST_F(EnvioNFeTest, ExportacaoDoItemPeloPedido)
{
    const QString k1 = QStringLiteral("35240411222333000181550010000000011000000011");
    const QString k2 = QStringLiteral("35240411222333000181550010000000021000000022");
    const QString k3 = QStringLiteral("35240411222333000181550010000000031000000033");
    const QString kp = QStringLiteral("35240411222333000181550010000000041000000044");
    // Product 9901 is both what order item 5001 (product 800) was billed as and the product of
    // order item 5002. The right match is 5001, so the containers C1 and C2 of product 800 count
    // and C9 does not.
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_ven.item_saida_produto, korva_ven.item_pedido, korva_ven.container_produto,
         korva_ven.container_export_indireta, korva_ven.item_pedido_exportacao CASCADE;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido)
VALUES (960, 6001, 1, 601, 123);
-- Item 1 went out as product 9901, billed for the order's product 800.
INSERT INTO korva_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto, quantidade, id_item_nota)
VALUES (960, 9901, 10, 6011);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
                                   sequencial_produto_faturamento) VALUES (5001, 123, 800, 9901), (5002, 123, 9901, NULL);
INSERT INTO korva_ven.container_produto VALUES (1, 123, 800, 'C1', 'DRW1', '240000000001'),
                                               (2, 123, 800, 'C2', 'DRW2', '240000000002'),
                                               (3, 123, 9901, 'C9', 'DRW9', '240000000009');
INSERT INTO korva_ven.item_pedido_exportacao VALUES (5001, 1, 'REP', '%4', 2.5, 'DRWP');
INSERT INTO korva_ven.container_export_indireta VALUES (11, 5001, 'C1', 'RE-A', '%1'), (12, 5001, 'C2', 'RE-B', '%2'),
                                                       (13, 5001, 'C3', 'RE-C', '%3');
)SQL")
                .arg(k1, k2, k3, kp));
    const QStringList item = LinhasDoItem(Gera(601).NFe, 1);
    // An index of -1 for a missing line becomes 0 after the addition, which the assertion below
    // catches. What follows this position is the export data of the item.
    const qsizetype depoisDaDI = item.indexOf(QStringLiteral("SALVARPARTE=DI")) + 1;
    ASSERT_GT(depoisDaDI, 0);
    // Builds the block of one indirect export as the text should hold it: the drawback number,
    // then the export record, key and quantity nested in their own part.
    const auto exportInd = [](const QString& re, const QString& chave, const char* qtd) {
        return QStringList{QStringLiteral("INCLUIRPARTE=detExport"), QStringLiteral("nDraw_I51=DRWP"),
                           QStringLiteral("INCLUIRPARTE=ExportInd"), QStringLiteral("nRE_I53=") + re,
                           QStringLiteral("chNFe_I54=") + chave, QStringLiteral("qExport_I55=") + QLatin1String(qtd),
                           QStringLiteral("SALVARPARTE=ExportInd"), QStringLiteral("SALVARPARTE=detExport")};
    };
    // The first container row of the billed order item, in capitals; then the
    // order item's own export row and its containers sharing the 10 units.
    const QStringList esperado = QStringList{QStringLiteral("NDRAW_I51=DRW1"), QStringLiteral("NRE_I53=240000000001")}
                                 + exportInd(QStringLiteral("REP"), kp, "2.5000")
                                 + exportInd(QStringLiteral("RE-A"), k1, "3.3334")
                                 + exportInd(QStringLiteral("RE-B"), k2, "3.3333")
                                 + exportInd(QStringLiteral("RE-C"), k3, "3.3333");
    // The 10 units are shared by three containers: 3.3334 + 3.3333 + 3.3333 = 10.0000. The first
    // takes what the rounding leaves over, so that the parts add up to the item's quantity.
    EXPECT_EQ(item.mid(depoisDaDI), esperado) << item.join(QLatin1Char('\n')).toStdString();

    // Version 2 of the layout: no export rows, so the drawback goes alone.
    Executa(QStringLiteral("UPDATE korva_nfe.parametros SET versao_xml = '2.00'"));
    EXPECT_EQ(LinhasDoItem(Gera(601).NFe, 1).mid(depoisDaDI),
              (QStringList{QStringLiteral("NDRAW_I51=DRW1"), QStringLiteral("NRE_I53=240000000001"),
                           QStringLiteral("INCLUIRPARTE=detExport"), QStringLiteral("nDraw_I51=DRWP"),
                           QStringLiteral("SALVARPARTE=detExport")}));
    // No version configured: nothing of the order's export data.
    Executa(QStringLiteral("UPDATE korva_nfe.parametros SET versao_xml = NULL"));
    // With a null version the item ends right after its import part, although the order still has
    // its containers and export rows.
    EXPECT_TRUE(LinhasDoItem(Gera(601).NFe, 1).mid(depoisDaDI).isEmpty());
}

}  // namespace

namespace {

// The Nref parts of a text, one string per part ("a=1;b=2").
QStringList Referencias(const QStringList& texto)
{
    // Walks the text once. An opening line starts a new part, the lines after it are joined with
    // semicolons, and the closing line stores the result; lines outside a part are ignored.
    QStringList partes;
    QString atual;
    bool dentro = false;
    for (const QString& l : texto) {
        if (l == u"INCLUIRPARTE=Nref") {
            dentro = true;
            atual.clear();
        } else if (l == u"SALVARPARTE=Nref") {
            dentro = false;
            partes << atual;
        } else if (dentro) {
            atual += (atual.isEmpty() ? QString() : QStringLiteral(";")) + l;
        }
    }
    return partes;
}

TEST_F(EnvioNFeTest, DocumentosReferenciadosDeSaida)
{
    const QString k502 = QStringLiteral("35240599888777000166550010000010021000010020");
    const QString kCupom = QStringLiteral("35240599888777000166650010000000501000000505");
    const QString kExporta = QStringLiteral("35240411222333000181550010000000991000000998");
    // Five sources of references on one invoice: the export key of an item, the invoice being
    // returned, the fixture's own reference, a printer's coupon and an NFC-e. Coupon 951 is linked
    // too but has no key.
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_nfe.nota_fiscal_ref_ecf, korva_nfe.nota_fiscal_cupom, korva_pdv.cupom CASCADE;
-- A return of invoice 502 that also covers a printer's coupon, an NFC-e and goods received for export.
UPDATE korva_nfe.nota_fiscal SET finalidade_emissao = 4, id_nota_fiscal_referenciada = 502 WHERE id_nota_fiscal = 601;
INSERT INTO korva_nfe.nota_fiscal_ref_ecf VALUES (601, 1, '2D', 5, 1234);
INSERT INTO korva_pdv.cupom (id_cupom, codigo_empresa, chave_acesso) VALUES (950, 1, '%1'), (951, 1, NULL);
INSERT INTO korva_nfe.nota_fiscal_cupom VALUES (601, 950), (601, 951);
UPDATE korva_nfe.item_nota SET cfop = '7501' WHERE id_item_nota = 6012;
UPDATE korva_nfe.item_nota_exportacao SET chave_nfe = '%2', numero_re = '240000000077', quantidade = 5.5
 WHERE id_item_nota = 6012;
)SQL")
                .arg(kCupom, kExporta));
    // The order is part of the check. Numbers are padded with zeros, the printer's 5 to 005 and
    // the coupon's 1234 to 001234, and coupon 951 gives no part at all.
    EXPECT_EQ(Referencias(Gera(601).NFe),
              (QStringList{QStringLiteral("refNFe_BA02=") + kExporta, QStringLiteral("refNFe_BA02=") + k502,
                           QStringLiteral("refNFe_BA02=35240499888777000166550010000050011000050012"),
                           QStringLiteral("mod_BA21=2D;nECF_BA22=005;nCOO_BA23=001234"),
                           QStringLiteral("refNFe_BA02=") + kCupom}));
    // A return of goods received for export names the NF-e they came through.
    Executa(QStringLiteral("UPDATE korva_nfe.item_nota SET cfop = '6503' WHERE id_item_nota = 6012"));
    EXPECT_EQ(Referencias(Gera(601).NFe).constLast(), QStringLiteral("refNFe_BA02=") + kExporta);
    // A normal invoice refers to nothing it was not given.
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET finalidade_emissao = 1 WHERE id_nota_fiscal = 601;"
                           "UPDATE korva_nfe.item_nota SET cfop = '7101' WHERE id_item_nota = 6012"));
    // The reference to invoice 502 depends on the purpose, and the export key on the operation
    // code. With both changed, three of the five remain.
    EXPECT_EQ(Referencias(Gera(601).NFe).size(), 3);
}

TEST_F(EnvioNFeTest, DocumentosReferenciadosDeEntrada)
{
    // One entry note with six related documents of four kinds: another entry note (E), a CT-e (C)
    // and producer notes given in the row itself (P) or by their own record (R). Each kind is
    // found through other columns, which are null in the rest.
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_mat.nota_entrada_documentos, korva_pec.nota_fiscal_produtor, korva_pec.propriedade_rural,
         korva_fis.cte CASCADE;
DELETE FROM korva_nfe.nota_fiscal_referencia;
INSERT INTO korva_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('SP', 'São Paulo', 35) ON CONFLICT (uf) DO NOTHING;
UPDATE korva_ven.entidade SET uf = 'SP' WHERE id_entidade IN (20, 21);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, chave_acesso_nfe)
VALUES (7000, NULL), (7001, '35240411222333000181550010000011111000011110');
INSERT INTO korva_fis.cte (id_cte, chave_acesso) VALUES (71, '35240411222333000181570010000000711000000710');
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, inscricao_produtor) VALUES (3, '123456789');
INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_entidade, numero, serie, data_emissao)
VALUES (8, 20, 4455, NULL, DATE '2024-03-15');
INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo,
        nota_entrada_relacionada, id_cte, id_nota_fiscal_produtor, np_modelo_documento_fiscal, np_chave_acesso,
        np_numero_nota_fiscal_produtor, np_serie, np_id_propriedade_rural, np_id_entidade, np_data_emissao) VALUES
    (1, 7000, 'E', 7001, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (2, 7000, 'C', NULL, 71, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (3, 7000, 'P', NULL, NULL, NULL, 4, NULL, '000123', '1', 3, 21, DATE '2024-04-20'),
    (4, 7000, 'P', NULL, NULL, NULL, 55, '51240411222333000181550010000022221000022220', NULL, NULL, NULL, 21, NULL),
    (5, 7000, 'R', NULL, NULL, 8, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    -- An entry note without a key refers to nothing.
    (6, 7000, 'E', 7000, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
-- A complement of incoming invoice 502, issued here.
UPDATE korva_nfe.nota_fiscal SET tipo_documento = '0', finalidade_emissao = 2, id_nota_fiscal_referenciada = 502,
       sequencial_nota = 7000 WHERE id_nota_fiscal = 601;
)SQL"));
    // For row 3 the state SP gives 35, the date 20/04/2024 gives 2404 and model 4 gives 04. Row 4
    // has a key, so it becomes a plain NF-e reference. Row 5 has no series and no state
    // registration, which gives 0 and ISENTO.
    EXPECT_EQ(Referencias(Gera(601).NFe),
              (QStringList{
                  QStringLiteral("refNFe_BA02=35240599888777000166550010000010021000010020"),
                  QStringLiteral("refNFe_BA02=35240411222333000181550010000011111000011110"),
                  QStringLiteral("refCTe_BA19=35240411222333000181570010000000711000000710"),
                  QStringLiteral("cUF_BA11=35;AAMM_BA12=2404;CPF_BA14=12345678909;IE_BA15=123456789;mod_BA16=04;"
                                 "serie_BA17=1;nNF_BA18=000123"),
                  QStringLiteral("refNFe_BA02=51240411222333000181550010000022221000022220"),
                  QStringLiteral("cUF_BA11=35;AAMM_BA12=2403;CNPJ_BA13=11222333000181;IE_BA15=ISENTO;mod_BA16=04;"
                                 "serie_BA17=0;nNF_BA18=4455"),
              }));
}

}  // namespace

namespace {

// The boleto printing of the installation: one boleto form per operation.
class BoletosDoFormulario : public korva::impressao::ImpressaoBoletos {
public:
    bool GerarBoleto(const korva::impressao::OpcoesBoleto&, const korva::impressao::ParametrosGeracao&) override { return false; }
    bool GerenciarGeracaoBoleto(const korva::impressao::OpcoesBoleto& opcoes, korva::impressao::TOperacaoBoleto operacao,
                                bool Enviar, bool SomenteLinhaDigitavel) override
    {
        // A new form for each call, freed on return. It is the real form of the printing, so the
        // test that uses it follows a failure from the database up to the window's log.
        std::unique_ptr<TF_eDocImpressaoBoleto> f(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
        f->Empresa = opcoes.Empresa;
        f->SetEnviaBoletoApenasSeNaoExistir(opcoes.EnviaBoletoApenasSeNaoExistir);
        // An empty handler takes the place of the form's message, so this test does not depend on
        // how it would be shown.
        f->MostraMensagemFaixa = [](const QString&) {};
        return f->GerenciarGeracaoBoleto(operacao, Enviar, SomenteLinhaDigitavel);
    }
    bool ImprimeBoletoGerado(const korva::impressao::OpcoesBoleto&, qint64, bool) override { return false; }
    bool VisualizaDuplicatas() override { return false; }
};

}  // namespace

TEST_F(BoletosTest, UmaFalhaAoGravarOBoletoFicaEmVermelhoNoLogEOsAnterioresFicam)
{
    // Two titles of bank 341 on the invoice; the second one's boleto cannot be stored.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto) VALUES (341, 'ITAU', 'B', 100)
ON CONFLICT (codigo_banco) DO UPDATE SET tipo_numeracao_boleto = 'B', numero_boleto = 100;
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (77, 341, '0057') ON CONFLICT DO NOTHING;
UPDATE korva_fin.conta_corrente SET sequencial_agencia = 77, codigo_empresa = 1 WHERE sequencial_conta_corrente = 77;
INSERT INTO korva_fin.carteira (codigo_carteira, carteira_impressao) VALUES (77, '109') ON CONFLICT DO NOTHING;
UPDATE korva_fin.especie_cobranca SET codigo_carteira = 77 WHERE id_especie_cobranca = 3;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, id_especie_cobranca,
                                      sequencial_conta_corrente, data_vencimento, codigo_cliente, codigo_empresa)
VALUES (41, 961, 3, 77, TIMESTAMP '2024-07-09 00:00:00', 7001, 1);
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida) VALUES (2, 41, 961);
UPDATE korva_fin.titulo_receber SET codigo_banco = 341, valor = 100, numero_titulo_banco = NULL WHERE sequencial_titulo_receber IN (40, 41);
)SQL"));
    BoletosDoFormulario formulario;
    // Takes the place of the double registered in SetUp, so the boletos of this test are really
    // generated and stored.
    korva::impressao::RegistraImpressaoBoletos(&formulario);
    NaPagina(601);
    ScriptedDialogs dialogos;
    // The failure strikes when the boleto of title 41 is stored. Title 40 comes first and is
    // already done by then.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.titulo_receber_boleto"),
                                     QStringLiteral("NEW.sequencial_titulo_receber = 41"));
    janela_->selecionarNFe();
    janela_->processarBoletos(janela_->Q_NFeSelecionada);

    // The failure's text is the log's last line, bold red; no box of its own.
    const QTextBlock ultima = janela_->RichProgresso->document()->lastBlock();
    EXPECT_TRUE(ultima.text().contains(falha.Mensagem())) << Log().toStdString();
    EXPECT_EQ(ultima.begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
    // The boleto of title 40 is kept although the one after it failed, so a title's work does not
    // depend on the next. The check that follows wants its digitable line too, with 47 characters.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_receber::text, ',') FROM korva_fin.titulo_receber_boleto")),
              QStringLiteral("40"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 40 "
                                   "AND length(linha_digitavel_boleto) = 47")),
              QStringLiteral("1"));
}
