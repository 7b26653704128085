// The incoming invoice the company issues itself, from its tables to the
// NF-e text: the header and item queries through the generator.
#include "src/edocs/api/GeracaoNFeTXT.h"
#include "src/edocs/nfetxt/FonteNFeTXTBanco.h"
#include "src/edocs/nfetxt/SQLNFeTXTFaturamentoEntrada.h"
#include "src/edocs/nfetxt/U_NFe.h"
#include "src/edocs/nfetxt/U_NFe_Msg.h"

#include "platform/core/Exceptions.h"
#include "platform/report/Report.h"
#include "src/edocs/comprovantes/SaidaRelatorio.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/edocs/SaidaTeste.h"
#include "tests/foundation/BancoDeTeste.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>

#include <variant>

using namespace korva::edoc::nfetxt;

namespace {

// The generated text ends its lines with a lone carriage return, with no line feed after it.
// Expected fragments are therefore joined with this constant and the file is split on it;
// splitting on a newline would give one single line.
const QString CR = QString(QChar(13));

// Invoice 7101 of supplier 91 (entity 81, registered postal code) with two
// items: the first without any tax situation; 7102 of supplier 92, whose
// entity's postal code is not registered; 7199 does not exist.
class FonteNFeTXTBancoTest : public BancoDeTeste {
protected:
    // Runs after the base SetUp and inserts the rows the other fixtures build on. Parents come
    // before the rows that point to them: cities before postal codes, entities before suppliers,
    // invoices before items. Derived fixtures call this first, so changing a value here moves the
    // expectations of nearly every test below.
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        // One script is cut at a semicolon followed by a real line break, and the pieces run one
        // by one. A text value must therefore not hold that pair. The raw string leaves the
        // backslashes of E'linha1\r\nlinha2' untouched, so PostgreSQL turns them into control
        // characters and the cut does not see them.
        for (const QString& comando : QString(R"SQL(
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (9001, 'SÃO PAULO', 'SP', '3550308'),
       (9002, 'CAMPINAS', 'SP', '3509502');
INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('01000000', 9001), ('13000000', 9002);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, uf, tipo_pessoa, endereco, numero,
       bairro, cep, fone, inscricao_estadual) VALUES
       (71, 'Frigorífico Emitente Ltda', 'Emitente', '99.888.777/0001-66', 'SP', 'J', 'Rua das Carnes', NULL,
        'Centro', '01000000', '(11) 3333-4444', '123.456.789.110');
INSERT INTO korva_ven.parametros (codigo_empresa, versao_xml_nfe, identificacao_ambiente_nfe, tipo_emissor)
       VALUES (71, ' 1.10 ', 2, 2);
INSERT INTO korva_ven.entidade (id_entidade, tipo_entidade, cpf_cnpj, nome, uf, logradouro, numero_endereco, bairro,
       cep, fone, inscricao_estadual) VALUES
       (81, 'F', '123.456.789-01', 'José Produtor', 'SP', 'Estrada Velha', '', 'Rural', '13000000', NULL, NULL),
       (82, 'J', '11.222.333/0001-44', 'Sem CEP Ltda', 'SP', 'Rua X', '1', 'B', '99999999', NULL, '1');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (91, 'José', 81), (92, 'Sem CEP', 82);
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES (1101, 'Compra p/ industrialização');
INSERT INTO korva_mat.material (codigo_material, nome) VALUES (501, 'Sal grosso');
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
       especie, data_emissao, data_entrada, total_produtos, descontos, frete, despesas_acessorias, valor_total,
       tipo_frete, observacoes, observacoes_adicionais) VALUES
       (7101, 71, 91, 321, '1', 'NFE', DATE '2026-11-05', DATE '2026-11-06', 150.00, 0, 5.00, 0, 155.00, 'C',
        E'linha1\r\nlinha2', 'Adicional'),
       (7102, 71, 92, 322, '1', 'NFE', DATE '2026-11-05', NULL, 10.00, 0, 0, 0, 10.00, 'F', NULL, NULL);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
       codigo_natureza_operacao, unidade_entrada, quantidade, valor_unitario, valor_total, quantidade_und,
       codigo_situacao_tributaria, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe,
       situacao_tributaria_pis, situacao_tributaria_cofins) VALUES
       (1, 7101, 501, 1101, 'KG', 10, 10, 100.00, 2, NULL, NULL, NULL, NULL, NULL, NULL),
       (2, 7101, 501, 1101, 'KG', 5, 10, 50.00, 1, '000', 50.00, 12, 6.00, '01', '01'))SQL").split(";\n"))
            Executa(comando);
    }

    // Output folder of one test, removed from disk with the fixture. Tests that check "nothing
    // written" rely on it starting empty.
    QTemporaryDir pasta_;
};

using teste_cte_impressao::SaidaTeste;

}  // namespace

// The web addresses the window hands to the desktop, kept instead of opened.
class EnderecosAbertos : public QObject {
    Q_OBJECT
public:
    // The handler is tied to the http scheme alone and is called by name, so "Abre" has to stay a
    // slot taking a QUrl. Keep one object alive at a time: a second one would replace the handler,
    // and its destructor would then remove it.
    EnderecosAbertos() { QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Abre"); }
    // The registration belongs to the process and not to this object, so it has to end here;
    // otherwise a later test would still find a handler of a destroyed object.
    ~EnderecosAbertos() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }
    QStringList enderecos;
public slots:
    // Keeps the addresses in the order they were opened, repeated ones included, so comparing the
    // whole list also checks how many times the window opened one.
    void Abre(const QUrl& url) { enderecos << url.toString(); }
};

namespace {

// Invoice 7101 with its NF-e record 601 (payment in instalments, freight by
// the issuer, recipient entity 81), the company's conference print and the
// web emitter at 192.168.0.10:8080.
class ConferenciaNFeTXTTest : public FonteNFeTXTBancoTest {
protected:
    // Adds to the invoice of the base fixture what the conference print needs. The clock is set to
    // 14:35:20 through a session setting, which is why the print can be expected to show "14:35".
    // The address and port are stored with blanks around them on purpose: the opened address must
    // come out without them. The NF-e record 601 is inserted before invoice 7101 is linked to it.
    void SetUp() override
    {
        FonteNFeTXTBancoTest::SetUp();
        for (const QString& comando : QString(R"SQL(
CALL pkg_korva.set_empresa(71);
SELECT set_config('korva.agora', '2026-11-06 14:35:20', false);
UPDATE korva_fis.empresa SET cidade = 'São Paulo' WHERE codigo_empresa = 71;
UPDATE korva_ven.parametros SET imprime_danfe_conferencia = 1, ip_nfe = ' 192.168.0.10 ', porta_nfe = ' 8080 ';
UPDATE korva_ven.entidade SET numero_endereco = '12' WHERE id_entidade = 81;
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, numero_documento, serie,
       data_emissao, id_entidade_destino, forma_pagamento, modalidade_frete, valor_total) VALUES
       (601, 71, '0', 321, '1', DATE '2026-11-05', 81, 1, 0, 155.00);
UPDATE korva_mat.nota_entrada SET id_nota_fiscal = 601 WHERE sequencial_nota_entrada = 7101)SQL").split(";\n"))
            Executa(comando);
        // The window sends its print to this recorder instead of a printer or preview. It has to
        // be set before gerarNFe; tests that create their own TF_NFe repeat this step.
        janela_.SaidaConferencia = &saida_;
    }

    // Of every print sent: whether it went to the screen; the texts of all its pages.
    QList<bool> Visualizacoes() const
    {
        // One entry per print sent, so comparing with a list of a single true checks two things at
        // once: that exactly one print left the window and that it was a preview.
        QList<bool> v;
        for (const auto& e : saida_.envios)
            v << e.visualiza;
        return v;
    }
    QStringList Textos() const
    {
        // Flattens the prints into one list, losing which print a text came from. That is enough
        // for checks of whether a text is present, and contains() on the list asks for a whole
        // text item, not a part of one.
        QStringList t;
        for (const auto& e : saida_.envios)
            t << e.textos;
        return t;
    }

    // Declared before the window that holds its address: members are destroyed in reverse order,
    // so the recorder outlives janela_.
    SaidaTeste saida_;
    TF_NFe janela_;
};

// The full text of the question, with the carriage return between its two lines. The tests compare
// it both as a whole and as the beginning of a dialog text.
const QString kPergunta = "NF-e(s) gerada(s) com sucesso!" + CR + "Deseja transmití-la(s)?";

}  // namespace

// The complete path of the web emitter with a "yes": preview of the conference print, the
// question, then the address opened on the desktop. The last argument of gerarNFe is 1 for an
// interactive run; the tests passing 2 get neither print nor question.
TEST_F(ConferenciaNFeTXTTest, EmissorWebMostraAConferenciaEAbreOEmissorNoSim)
{
    // The base fixture sets emitter 2, which writes a text file; 1 is the web emitter.
    Executa("UPDATE korva_ven.parametros SET tipo_emissor = 1");
    platform::ui::testing::ScriptedDialogs dialogos;
    // The answer is queued before the call because gerarNFe asks in the middle of its run and the
    // script must already have a reply for it.
    dialogos->Answer(platform::ui::mrYes);
    // Has to exist before gerarNFe for the same reason: without the handler the address would go
    // to the real desktop.
    EnderecosAbertos abertos;
    // The arguments are the invoices, how many they are, the kind "ES" for an incoming invoice
    // issued by the company itself, -1 to keep the invoice's own number, and the interactive mode.
    janela_.gerarNFe({7101}, 1, "ES", -1, 1);
    ASSERT_EQ(Visualizacoes(), QList<bool>{true});  // on the screen
    // Values are expected as printed, not as stored: record 601 becomes "00000601", 155.00 becomes
    // "155,00", and the company's street and district share one text because its number is NULL.
    // The entity's number 12, set by the fixture, follows the street after a comma.
    for (const char* texto : {"Emitente", "Rua das Carnes Centro", "01000000 São Paulo SP", "FONE: (11) 3333-4444",
                              "99.888.777/0001-66", "PAGAMENTO A PRAZO", "00000601", "321", "2", "José Produtor",
                              "Estrada Velha,12", "123.456.789-01", "05/11/2026", "14:35", "1", "155,00"})
        EXPECT_TRUE(Textos().contains(QString::fromUtf8(texto))) << texto;
    // The e-document window's heading lines are not this print's.
    for (const char* texto : {"Documento", "para", "Conferência"})
        EXPECT_FALSE(Textos().contains(QString::fromUtf8(texto))) << texto;
    // Comparing the complete list proves that the question was the only message, so the web
    // emitter announces no saved file.
    EXPECT_EQ(dialogos->Texts(), QStringList{kPergunta});
    EXPECT_EQ(abertos.enderecos, QStringList{"http://192.168.0.10:8080/korva-nfe/"});
    // Key 2 holds rows the run needs only while it works, and they must be gone at its end.
    // Leftovers would mix with the next run of the same session.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.clausula_in WHERE chave = 2"), "0");
    // The web emitter keeps no text: this table is filled by the text-file emitter for incoming
    // invoices.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.arquivo_texto_nfe_entrada"), "0");
}

// Three runs in which nothing may be opened: one refused by the user, and two accepted whose
// stored host or port does not pass the window's check. In the latter the question still comes
// first and the warning second, so the check happens after the answer.
TEST_F(ConferenciaNFeTXTTest, PerguntaDeTransmissao)
{
    Executa("UPDATE korva_ven.parametros SET tipo_emissor = 1");
    // The host case carries a path and a query, the port case carries path steps after "80".
    // Joined into the address, either would change where it leads, so both must end in the warning
    // and an empty list of opened addresses.
    const struct {
        platform::ui::ModalResult resposta;
        const char* ip;
        const char* porta;
        QStringList mensagens;
    } casos[] = {
        {platform::ui::mrNo, "192.168.0.10", "8080", {kPergunta}},
        // A setting that is no host or port opens nothing.
        {platform::ui::mrYes, "evil.example/x?y=", "8080", {kPergunta, "O endereço do emissor web da NF-e não é válido"}},
        {platform::ui::mrYes, "192.168.0.10", "80/../x", {kPergunta, "O endereço do emissor web da NF-e não é válido"}},
    };
    for (const auto& c : casos) {
        // Both values are filled in by a single arg() call, which replaces the two markers in one
        // pass; text inserted for the first is not searched for the second marker.
        Executa(QString("UPDATE korva_ven.parametros SET ip_nfe = '%1', porta_nfe = '%2'").arg(c.ip, c.porta));
        // Created anew in each turn so that Texts() starts empty and the sizes compared below
        // belong to one case only. The address recorder is local for the same reason.
        platform::ui::testing::ScriptedDialogs dialogos;
        dialogos->Answer(c.resposta);
        EnderecosAbertos abertos;
        // A fresh window per case keeps labels and settings of the previous run out of this one.
        // It needs its own SaidaConferencia, since only janela_ received it in SetUp.
        TF_NFe janela;
        janela.SaidaConferencia = &saida_;
        janela.gerarNFe({7101}, 1, "ES", -1, 1);
        // An assertion, not an expectation: the loop below indexes the texts by the expected
        // positions and would run past the end of a shorter list.
        ASSERT_EQ(dialogos->Texts().size(), c.mensagens.size()) << c.ip;
        for (int i = 0; i < c.mensagens.size(); ++i)
            EXPECT_TRUE(dialogos->Texts()[i].startsWith(c.mensagens[i])) << dialogos->Texts()[i].toStdString();
        // The run must open nothing in all three cases, whichever of the two reasons stopped it.
        EXPECT_TRUE(abertos.enderecos.isEmpty()) << c.ip;
    }
}

// Separates the three conditions around the print: kind of emitter, interactive mode and the
// company's setting. The first block keeps emitter 2 from the base fixture, the second switches to
// the web one and turns off one condition at a time.
TEST_F(ConferenciaNFeTXTTest, ConferenciaSoNoModoInterativoESemPerguntaNoEmissorDeArquivo)
{
    // The file emitter needs a folder to write to; the fixture itself leaves this setting empty.
    Executa("UPDATE korva_ven.parametros SET pasta_destino_nfe = '" + pasta_.path() + "'");
    {
        // The text-file emitter: the file's message, then the print; no question.
        platform::ui::testing::ScriptedDialogs dialogos;
        // No answer is queued in this block, because the file emitter is expected to ask nothing.
        // A question would show up as a second text and fail the size check.
        EnderecosAbertos abertos;
        // Emitter 2 in interactive mode: the file is written and announced, and the preview still
        // goes out.
        janela_.gerarNFe({7101}, 1, "ES", -1, 1);
        EXPECT_EQ(Visualizacoes(), QList<bool>{true});
        ASSERT_EQ(dialogos->Texts().size(), 1);
        // Only the beginning is compared, since the rest of the name holds the user and the time
        // of the run.
        EXPECT_TRUE(dialogos->Texts().first().startsWith("Arquivo NFe_321-321_"));
        EXPECT_TRUE(abertos.enderecos.isEmpty());
    }
    {
        // Not interactive, or the company without the print: nothing printed.
        platform::ui::testing::ScriptedDialogs dialogos;
        // The recorder is shared with the first block, whose print is still in it; without
        // clearing it the check for no prints would fail for the wrong reason.
        saida_.envios.clear();
        Executa("UPDATE korva_ven.parametros SET tipo_emissor = 1");
        TF_NFe janela;
        janela.SaidaConferencia = &saida_;
        // Mode 2 with the setting still on: the mode alone is enough to suppress print and
        // question.
        janela.gerarNFe({7101}, 1, "ES", -1, 2);
        Executa("UPDATE korva_ven.parametros SET imprime_danfe_conferencia = 0");
        // Interactive again, now with the setting off. The question disappears together with the
        // print, even though the web emitter is selected, so the question depends on the print
        // taking place.
        janela.gerarNFe({7101}, 1, "ES", -1, 1);
        EXPECT_TRUE(Visualizacoes().isEmpty());
        EXPECT_TRUE(dialogos->Texts().isEmpty());
    }
}

// Emitter, mode and setting all allow the print here, so the link from the incoming invoice to its
// NF-e record is the only thing taken away. Without it there is nothing to print and nothing to
// transmit.
TEST_F(ConferenciaNFeTXTTest, NotaSemRegistroNFeNaoTemConferenciaNemPergunta)
{
    Executa("UPDATE korva_ven.parametros SET tipo_emissor = 1");
    Executa("UPDATE korva_mat.nota_entrada SET id_nota_fiscal = NULL");
    platform::ui::testing::ScriptedDialogs dialogos;
    // No answer is queued and no web handler is installed: the run is expected to end before it
    // needs either.
    janela_.gerarNFe({7101}, 1, "ES", -1, 1);
    EXPECT_TRUE(Visualizacoes().isEmpty());
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

// Follows one batch of three invoices from the tables to the file, line by line. One is generated,
// one is listed as not generated, and one does not exist and is silently left out. The user name
// and the time are passed in, which makes the file name predictable.
TEST_F(FonteNFeTXTBancoTest, NotaEmitidaPelaEmpresaViraTextoEAsSemCEPSaoListadas)
{
    // The source runs the queries and the generator turns their rows into text. The generator
    // keeps using the source during Gera, so the source is created first and outlives it.
    FonteNFeTXTBanco fonte(banco_);
    GeradorNFeTXT gerador(banco_, fonte);
    ConfiguracaoEmissor emissor{pasta_.path(), 2, 2};
    const auto r = gerador.Gera({7101, 7102, 7199}, "ES", -1, emissor, "POSTGRES",
                                QDateTime(QDate(2026, 11, 6), QTime(10, 0)));
    // The name holds the invoice number twice, the user and the time as day, month, year, hour,
    // minute and second: 06112026 followed by 100000. Number 322 of the invoice left out takes no
    // part in it.
    ASSERT_EQ(r.arquivo, "NFe_321-321_POSTGRES_06112026100000.txt");
    QFile f(QDir(pasta_.path()).filePath(r.arquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Read byte by byte as Latin-1. The accents of the tables are already gone from the text:
    // "industrialização" is written "industrializacao".
    const QString texto = QString::fromLatin1(f.readAll());
    // Computed by the database function for an incoming invoice, so the expectation does not
    // repeat the rule that builds the key. 'E' stands for incoming here, and the outgoing invoices
    // below ask with 'S'.
    const QString chave = Valor("SELECT korva_mat.chave_acesso_nfe(7101, 'E')");
    const QStringList linhas = texto.split(CR);
    // value() returns an empty string for an index past the end, so a text that is too short fails
    // the comparison instead of crashing the test.
    EXPECT_EQ(linhas.value(0), "NOTA FISCAL|1|");
    // The company's version is stored as ' 1.10 ' with blanks and must be written without them,
    // after which the key gets the prefix "NFe".
    EXPECT_EQ(linhas.value(1), "A|1.10|NFe" + chave + "|");
    // The first field, 35, is the state part of the IBGE city code 3550308. The record number 7101
    // is filled with zeros to nine digits, while the invoice number 321 stays as it is. Issue and
    // entry dates come in that order, the 0 after them marks an incoming invoice, and the last
    // digit of the access key is repeated as its check digit.
    EXPECT_EQ(linhas.value(2), "B|35|000007101|Compra p/ industrializacao|0|55|1|321|2026-11-05|2026-11-06|0|3550308|1|1|"
                                   + chave.right(1) + "|2|1|3| |");
    EXPECT_EQ(linhas.value(3), "C|Frigorifico Emitente Ltda|Emitente|123456789110| | | |");
    EXPECT_EQ(linhas.value(4), "C02|99888777000166|");
    // The NULL street number turns into "SN". City code and name are found through the postal
    // code, not through the address of the company.
    EXPECT_EQ(linhas.value(5), "C05|Rua das Carnes|SN| |Centro|3550308|Sao Paulo|SP|01000000|1058|BRASIL|1133334444|");
    // The recipient has no state registration and is a natural person, which is written as ISENTO.
    EXPECT_EQ(linhas.value(6), "E|Jose Produtor|ISENTO| |");
    // E03 carries the CPF of a natural person. A company is written on an E02 line with its CNPJ,
    // as the billing tests show.
    EXPECT_EQ(linhas.value(7), "E03|12345678901|");
    // Here the number is an empty text instead of NULL and still becomes "SN", so both forms of
    // "no number" count as the same.
    EXPECT_EQ(linhas.value(8), "E05|Estrada Velha|SN| |Rural|3509502|Campinas|SP|13000000|1058|BRASIL| |");
    // The item without situations: ICMS 40 (N06), no IPI group, PIS and COFINS 07 (04).
    EXPECT_TRUE(texto.contains("H|1| |" + CR + "I|501| |Sal grosso| | | |1101|KG|10.0000|10.0000|100.00| |KG|10.0000|10.0000| | | |"
                               + CR + "M|" + CR + "N|" + CR + "N06|0|40|" + CR + "Q|" + CR + "Q04|07|" + CR + "S|" + CR
                               + "S04|07|" + CR + "H|2|"));
    // The second item has all its situations. '000' splits into origin 0 and situation 00, its
    // base 50.00 at 12 percent gives 6.00, and PIS 01 without stored values is written with zeros.
    EXPECT_TRUE(texto.contains("N02|0|00|3|50.00|12.00|6.00|" + CR + "Q|" + CR + "Q02|01|0.00|0.00|0.00|" + CR + "R|"));
    // The base and ICMS totals are those of the second item alone, because the first has none.
    // Products add up to 150.00 and freight brings the total to 155.00. Freight 'C' becomes 0. In
    // the last line the additional observation comes first, then the main one with its line break
    // removed, which joins "linha1" and "linha2".
    EXPECT_TRUE(texto.contains("W02|50.00|6.00|0.00|0.00|150.00|5.00| |0.00| |0.00|0.00|0.00|0.00|155.00|" + CR
                               + "X|0|" + CR + "X03| | | | | |" + CR + "X05||" + CR + "X18| | | |" + CR
                               + "X26|3| | | | | |" + CR + "Z| |Adicional. linha1linha2|" + CR));
    // The Y group is the one for invoice and instalments, and this kind of invoice has no titles
    // to show.
    EXPECT_FALSE(texto.contains("Y|"));
    // The same text is kept in the database under the invoice's record, besides being written to
    // the file.
    EXPECT_TRUE(Valor("SELECT nfe FROM korva_mat.arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada = 7101")
                    .startsWith("NOTA FISCAL|1|" + CR + "A|"));
    // 7102 (postal code not registered) is listed, 7199 (missing) is not.
    ASSERT_EQ(r.naoGeradas.size(), 1);
    // The entry is identified by the record number and not by the invoice number 322. The
    // recipient text below uses the entity's number 82 and its name, not supplier 92.
    EXPECT_EQ(r.naoGeradas.first().sequencial, "7102");
    EXPECT_EQ(r.naoGeradas.first().destinatario, "82 - Sem CEP Ltda");
    // Key 1 keeps the requested invoices.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.clausula_in WHERE chave = 1"), "3");
}

// A header query that fails (here: a server routine missing) stops the batch at its step.
TEST_F(FonteNFeTXTBancoTest, ConsultaQueFalhaParaNaSelecaoDasNotas)
{
    // DROP FUNCTION takes part in the transaction in PostgreSQL, so the routine is back once the
    // test's transaction is rolled back.
    Executa("DROP FUNCTION korva_mat.f_base_icms(numeric)");
    FonteNFeTXTBanco fonte(banco_);
    GeradorNFeTXT gerador(banco_, fonte);
    ConfiguracaoEmissor emissor{pasta_.path(), 2, 2};
    // A try block instead of EXPECT_THROW because the message is examined too. FAIL() leaves the
    // test at once if no exception comes.
    try {
        gerador.Gera({7101}, "ES", -1, emissor, "POSTGRES", QDateTime::currentDateTime());
        FAIL() << "sem erro";
    } catch (const platform::Exception& e) {
        // The message starts with the step that failed, then a carriage return and the detail of
        // the database. Only the first part is fixed, so only that is compared.
        EXPECT_TRUE(e.Message().startsWith(" - Erro ao selecionar os dados da(s) nota(s): " + CR));
    }
    // The failure comes before the file is opened, so no empty or partial file may be left behind.
    EXPECT_TRUE(QDir(pasta_.path()).isEmpty());
}

// Weights: rounded to the company's places, written with three; hidden by the setting.
TEST_F(FonteNFeTXTBancoTest, PesosArredondadosAsCasasDaEmpresa)
{
    // 12.3456 has more digits than the two places set below, so a weight that was only cut or
    // formatted would show. The weight 13 checks that a whole number receives its decimals as
    // well.
    Executa("UPDATE korva_mat.nota_entrada SET peso_liquido = 12.3456, peso_bruto = 13 WHERE sequencial_nota_entrada = 7101");
    Executa("UPDATE korva_fis.empresa SET casa_decimal_peso_nfe = 2");
    FonteNFeTXTBanco fonte(banco_);
    // value(0) yields an empty map when no header is found, and the comparisons then fail without
    // accessing a row that is not there.
    auto cab = fonte.Cabecalhos("ES", {7101}).value(0);
    // Two steps are visible in the result: rounding to two places gives 12.35, and writing with
    // three places adds the zero. Rounding straight to three places would have given 12.346.
    EXPECT_EQ(cab.value("pesoL").toString(), "12.350");
    EXPECT_EQ(cab.value("pesoB").toString(), "13.000");
    Executa("UPDATE korva_ven.parametros SET exibe_peso_nfe_entrada = 0");
    // The header is read again, because the map from the first call is a copy of the row taken
    // before the setting changed. A hidden weight comes back as one blank, the same value the text
    // uses for an empty field.
    cab = fonte.Cabecalhos("ES", {7101}).value(0);
    EXPECT_EQ(cab.value("pesoL").toString(), " ");
}

// The same batch of three as in the generator test, but through the window: it checks the message,
// the list of invoices left out, the step labels, the progress bar and the working rows in the
// database.
TEST_F(FonteNFeTXTBancoTest, JanelaGeraOArquivoEMostraAsNotasNaoGeradas)
{
    // gerarNFe receives no company, so the session's company is chosen before the window runs.
    Executa("CALL pkg_korva.set_empresa(71)");
    Executa("UPDATE korva_ven.parametros SET pasta_destino_nfe = '" + pasta_.path() + "' WHERE codigo_empresa = 71");
    platform::ui::testing::ScriptedDialogs dialogos;
    QStringList grade;
    QString dica;
    // The callback runs while the list window is open and stands in for the user. What it needs is
    // copied into grade and dica, since the window is not available after the callback returns.
    dialogos->AnswerModal<TF_NFe_Msg>([&](TF_NFe_Msg& msg) {
        for (int c = 0; c < 3; ++c)
            grade << msg.Grade()->item(0, c)->text();
        // The button toggles the hint: the first click opens it, growing the window to 370 and
        // turning the caption to "Dica <<". The second click returns to 233 and "Dica >>". Both
        // states are packed into one string, caption followed by height.
        msg.BitBtn_DicaClick();
        dica = msg.BotaoDica()->text() + QString::number(msg.height());
        msg.BitBtn_DicaClick();
        dica += "/" + msg.BotaoDica()->text() + QString::number(msg.height());
        return platform::ui::mrOk;
    });
    TF_NFe janela;
    // The second argument matches the number of invoices requested. It sets the maximum of the
    // progress bar to 3, and the label speaks of several invoices where a run with 1 uses the
    // singular.
    janela.gerarNFe({7101, 7102, 7199}, 3, "ES", -1, 2);
    // The list window was answered as a modal window and is not counted here: the only text
    // message is the one announcing the file.
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts().first().startsWith("Arquivo NFe_321-321_"));
    EXPECT_TRUE(dialogos->Texts().first().endsWith(" gerado com sucesso!" + CR + "Salvo em: " + pasta_.path()));
    // The grid shows padded values, nine digits for the number and three for the series, unlike
    // the plain 322 and 1 in the tables.
    EXPECT_EQ(grade, (QStringList{"Nota: 000000322", "Série: 001", "Destinatário: 82 - Sem CEP Ltda"}));
    EXPECT_EQ(dica, "Dica <<370/Dica >>233");
    EXPECT_EQ(QDir(pasta_.path()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(janela.Rotulo(0)->text(), "Buscando dados das Notas Fiscais");
    // After a run that ended well all three steps stay visible and none is bold. Bold marks the
    // step in progress, so one left bold would look like a step that never finished.
    for (int passo = 0; passo < 3; ++passo) {
        EXPECT_FALSE(janela.Rotulo(passo)->isHidden()) << passo;
        EXPECT_FALSE(janela.Rotulo(passo)->font().bold()) << passo;
    }
    // The maximum is what was requested and the value what was read, so the bar stops at 1 of 3
    // when two invoices have no header.
    EXPECT_EQ(janela.Progresso()->maximum(), 3);
    EXPECT_EQ(janela.Progresso()->value(), 1);  // one invoice read
    // Key 2 is emptied at the end; key 1 keeps the request.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.clausula_in WHERE chave = 2"), "0");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.clausula_in WHERE chave = 1"), "3");
}

// A batch file that cannot be written fails under "Gravando arquivo NFe":
// that step is the bold one, the building step back to normal.
TEST_F(FonteNFeTXTBancoTest, JanelaFalhaAoGravarComOPassoDeGravacaoEmDestaque)
{
    Executa("CALL pkg_korva.set_empresa(71)");
    // A relative folder that does not exist is accepted as a setting and fails only when the file
    // is written, which is the moment this test needs.
    Executa("UPDATE korva_ven.parametros SET pasta_destino_nfe = 'pasta/relativa' WHERE codigo_empresa = 71");
    platform::ui::testing::ScriptedDialogs dialogos;
    TF_NFe janela;
    // The window lets the exception pass to its caller and shows no message of its own for it; the
    // labels are examined afterwards and must still show where the run stopped.
    EXPECT_THROW(janela.gerarNFe({7101}, 1, "ES", -1, 2), platform::Exception);
    EXPECT_FALSE(janela.Rotulo(0)->font().bold());
    EXPECT_FALSE(janela.Rotulo(1)->isHidden());
    EXPECT_FALSE(janela.Rotulo(1)->font().bold());
    EXPECT_FALSE(janela.Rotulo(2)->isHidden());
    // The exception leaves gerarNFe before this step is set back to normal, so the bold label
    // tells the user what failed.
    EXPECT_TRUE(janela.Rotulo(2)->font().bold());
    EXPECT_EQ(janela.Rotulo(2)->text(), "Gravando arquivo NFe");
}

// Web emitter outside interactive mode: the run ends without text, file, stored copy or message.
TEST_F(FonteNFeTXTBancoTest, JanelaComEmissorWebNaoGravaNada)
{
    Executa("CALL pkg_korva.set_empresa(71)");
    // The folder is valid on purpose. An empty folder at the end is then due to the kind of
    // emitter and not to a setting that could not be used.
    Executa("UPDATE korva_ven.parametros SET tipo_emissor = 1, pasta_destino_nfe = '" + pasta_.path() + "'");
    platform::ui::testing::ScriptedDialogs dialogos;
    TF_NFe janela;
    janela.gerarNFe({7101}, 1, "ES", -1, 2);
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_TRUE(QDir(pasta_.path()).isEmpty());
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.arquivo_texto_nfe_entrada"), "0");
    EXPECT_EQ(janela.Rotulo(0)->text(), "Buscando dados da Nota Fiscal");
    EXPECT_EQ(janela.Progresso()->value(), 0);  // the web emitter reads nothing per invoice
}

// No header rows (7102's postal code is not registered): the window stays at
// the search step, writes nothing and lists the invoice.
TEST_F(FonteNFeTXTBancoTest, JanelaSemNotasParaMontarFicaNaBusca)
{
    // One invoice that exists but yields no header, in interactive mode. It differs from the mixed
    // batch above in that nothing at all remains to be built.
    Executa("CALL pkg_korva.set_empresa(71)");
    Executa("UPDATE korva_ven.parametros SET pasta_destino_nfe = '" + pasta_.path() + "'");
    platform::ui::testing::ScriptedDialogs dialogos;
    QStringList listadas;
    // The list of invoices left out is shown even though no file was made; without this answer the
    // modal window would have no reply.
    dialogos->AnswerModal<TF_NFe_Msg>([&](TF_NFe_Msg& msg) {
        listadas << msg.Grade()->item(0, 0)->text();
        return platform::ui::mrOk;
    });
    TF_NFe janela;
    janela.gerarNFe({7102}, 1, "ES", -1, 1);
    EXPECT_EQ(listadas, QStringList{"Nota: 000000322"});
    // No success message may appear, since no file was saved.
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_TRUE(QDir(pasta_.path()).isEmpty());
    EXPECT_FALSE(janela.Rotulo(0)->isHidden());
    // The first step remains bold and the other two were never shown: the run returned between
    // searching and building.
    EXPECT_TRUE(janela.Rotulo(0)->font().bold());
    EXPECT_TRUE(janela.Rotulo(1)->isHidden());
    EXPECT_TRUE(janela.Rotulo(2)->isHidden());
}

// The incoming-invoice lists reach the generation through the registered interface, not by
// creating the window themselves. This checks that a generator is registered and that both its
// results and its errors come through unchanged.
TEST_F(FonteNFeTXTBancoTest, ListasDeEntradaGeramPelaInterfaceRegistrada)
{
    Executa("CALL pkg_korva.set_empresa(71)");
    Executa("UPDATE korva_ven.parametros SET pasta_destino_nfe = '" + pasta_.path() + "' WHERE codigo_empresa = 71");
    platform::ui::testing::ScriptedDialogs dialogos;
    // The call goes through the registered object with the same arguments as the window, preceded
    // by a null first argument, and must still produce the file.
    korva::edoc::GeracaoNFeTXTRegistrada().gerarNFe(nullptr, {7101}, 1, "ES", -1, 1);
    EXPECT_EQ(QDir(pasta_.path()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada = 7101"), "1");
    // A folder that is not there: the save message reaches the caller, nothing is kept.
    Executa("UPDATE korva_ven.parametros SET pasta_destino_nfe = 'pasta/relativa' WHERE codigo_empresa = 71");
    // Removes the copy kept by the first run. Without this the final count would be 1 no matter
    // what the second run did.
    Executa("DELETE FROM korva_mat.arquivo_texto_nfe_entrada");
    try {
        // The name is already formed when saving fails, so the error can contain it. The final
        // count shows that the stored copy depends on the file having been written.
        korva::edoc::GeracaoNFeTXTRegistrada().gerarNFe(nullptr, {7101}, 1, "ES", -1, 1);
        FAIL() << "sem erro";
    } catch (const platform::Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(" - Erro ao salvar o arquivo: NFe_321-321_")) << e.Message().toStdString();
    }
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.arquivo_texto_nfe_entrada"), "0");
}

namespace {

// Invoice 8101 (number 600) of a billing: load 2001 with driver and seal,
// order 4001 of a public-bodies category with a delivery place, customer 61
// (a legal person), no carrier and freight "F", one item with ICMS, PIS and
// COFINS lines; two titles, the second without a representative. The
// company is a listed producer with a SIF number.
class FaturamentoNFeTXTTest : public FonteNFeTXTBancoTest {
protected:
    // Adds a full billing to the base fixture. The producer's CNPJ is stored as digits only while
    // the company's own has punctuation, so the two match only after cleaning. The first title is
    // linked to the invoice and the second to its order, which tests both ways of finding titles.
    // Tax kinds 1, 3 and 4 are the ICMS, PIS and COFINS rows of the same item.
    void SetUp() override
    {
        FonteNFeTXTBancoTest::SetUp();
        // The script is cut and run as in the base fixture. The E'' literals place line breaks
        // inside observations, to show that the text removes them.
        for (const QString& comando : QString(R"SQL(
UPDATE korva_fis.empresa SET sif = '1234' WHERE codigo_empresa = 71;
INSERT INTO korva_ven.empresa_produtora_nfe (cnpj, nome_produtor) VALUES ('99888777000166', NULL);
INSERT INTO korva_ven.entidade (id_entidade, tipo_entidade, cpf_cnpj, nome, uf, logradouro, numero_endereco, bairro,
       cep, fone, inscricao_estadual, municipio) VALUES
       (83, 'J', '22.333.444/0001-55', 'Mercado Bom Ltda', 'SP', 'Av. Brasil', '100', 'Centro', '01000000',
        '(11) 98765-4321', '111.222.333.444', 'São Paulo');
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (61, 'Mercado Bom Ltda', 83);
INSERT INTO korva_ven.condicao_pagamento (codigo_condicao_pagamento, descricao, tipo_condicao) VALUES (5, '30 dias', 1);
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, venda_orgao_publico)
       VALUES (3, 'VENDA', 1);
INSERT INTO korva_fin.local_entrega (id_local_entrega, codigo_cliente, endereco, numero, bairro, id_cidade, uf)
       VALUES (11, 61, 'Rua da Entrega', '5', 'Vila', 9002, 'SP');
INSERT INTO korva_ven.pedido (sequencial_pedido, sequencial_categoria_pedido, codigo_condicao_pagamento, numero_pedido,
       ordem_carregamento, id_local_entrega, desconto_duplicata, codigo_cliente, codigo_empresa)
       VALUES (4001, 3, 5, 'P-77', 2, 11, 10, 61, 71);
INSERT INTO korva_rh.funcionario (codigo_funcionario, nome) VALUES (31, 'Carlos Motorista');
INSERT INTO korva_ven.romaneio (sequencial_romaneio, placa_veiculo, uf, numero_lacre, codigo_motorista)
       VALUES (2001, 'ABC-1234', 'SP', 'L99', 31);
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES (5101, 'Venda de produção');
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, descricao_exportacao)
       VALUES (701, 1001, 'Picanha', 'Rump cap');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, especie, data_saida,
       data_emissao, codigo_cliente, sequencial_romaneio, sequencial_pedido, total_produtos, descontos, frete,
       despesas_acessorias, valor_total, tipo_frete, quantidade_volumes, especie_volumes, peso_liquido, peso_bruto,
       observacoes_corpo, observacoes_adicionais, observacoes, id_nota_fiscal) VALUES
       (8101, 600, 71, '1', 'NFE', TIMESTAMP '2026-11-10 08:00', TIMESTAMP '2026-11-10 07:00', 61, 2001, 4001,
        200.00, 0, 1234.50, 0, 1434.50, 'F', 3, 'CAIXA', 20.1234, 21, 'Corpo', E'Adic\r\nional', E'Fis\nco', 55);
INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
       quantidade, valor_unitario, codigo_unidade_medida) VALUES (1, 8101, 701, 10, 20, 'KG');
INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, id_item,
       codigo_tipo_imposto, codigo_natureza_operacao, codigo_tipo_tributacao, situacao_tributaria, modalidade,
       base_calculo, reducao, aliquota, valor, observacoes) VALUES
       (1, 8101, 1, 1, 5101, 1, '000', 3, 200.00, 10, 12, 24.00, 'Observação do ICMS longa'),
       (2, 8101, 1, 3, 5101, 1, '001', NULL, 200.00, NULL, 1.65, 3.30, NULL),
       (3, 8101, 1, 4, 5101, 2, '001', NULL, 200.00, NULL, 7.6, 15.20, NULL);
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, impressao_vencimento_fat) VALUES (7, 'Boleto', 'O');
INSERT INTO korva_fin.representante (codigo_representante, razao_social) VALUES (41, 'Rep');
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, data_vencimento,
       data_vencimento_original, codigo_representante, id_especie_cobranca) VALUES
       (1, '600-1', 100.00, DATE '2026-12-10', DATE '2026-12-01', 41, 7),
       (2, '600-2', 110.00, DATE '2026-12-20', DATE '2026-12-20', NULL, 7);
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
       sequencial_nota_saida, sequencial_pedido) VALUES (1, 1, 8101, NULL), (2, 2, NULL, 4001))SQL").split(";\n"))
            Executa(comando);
    }

    // Reads the headers of kind "F" with a new source at every call, so the tests below can change
    // rows between two calls and see the result.
    QList<QVariantMap> Cabecalhos(const QList<qint64>& Notas)
    {
        FonteNFeTXTBanco fonte(banco_);
        return fonte.Cabecalhos("F", Notas);
    }
};

// Field names come as the database gives them (all-lowercase names in capitals).
QString campo(const QVariantMap& linha, const char* nome)
{
    for (auto i = linha.constBegin(); i != linha.constEnd(); ++i)
        if (i.key().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return i->toString();
    return QStringLiteral("<sem campo>");
}

}  // namespace

// The billing counterpart of the incoming batch test: recipient company, delivery place, titles,
// vehicle, seal and the long complementary text, all from one invoice.
TEST_F(FaturamentoNFeTXTTest, NotaDoFaturamentoViraTextoComCargaEntregaTitulosEInformacoes)
{
    FonteNFeTXTBanco fonte(banco_);
    GeradorNFeTXT gerador(banco_, fonte);
    ConfiguracaoEmissor emissor{pasta_.path(), 2, 2};
    // Passing 500 instead of -1 gives the number to use: the invoice stored as 600 appears as 500
    // in the file name, in the B line and in the Y02 line.
    const auto r = gerador.Gera({8101}, "F", 500, emissor, "POSTGRES", QDateTime(QDate(2026, 11, 10), QTime(9, 0)));
    // This kind of batch also adds the load to the name, in brackets before the extension.
    ASSERT_EQ(r.arquivo, "NFe_500-500_POSTGRES_10112026090000(Romaneio_2001).txt");
    QFile f(QDir(pasta_.path()).filePath(r.arquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    const QString chave = Valor("SELECT korva_mat.chave_acesso_nfe(8101, 'S')");
    // The key is 44 characters long. An empty result would still build an expected line further
    // down, so the length is asserted before the key is used.
    ASSERT_EQ(chave.size(), 44);
    const QStringList linhas = texto.split(CR);
    EXPECT_EQ(linhas.value(1), "A|1.10|NFe" + chave + "|");
    // Compared with the incoming invoice, the payment field is 1 because the order's condition is
    // a term one, and the field after the dates is 1 for an outgoing invoice.
    EXPECT_EQ(linhas.value(2), "B|35|000008101|Venda de producao|1|55|1|500|2026-11-10|2026-11-10|1|3550308|1|1|"
                                   + chave.right(1) + "|2|1|3| |");
    EXPECT_EQ(linhas.value(6), "E|Mercado Bom Ltda|111222333444| |");
    EXPECT_EQ(linhas.value(7), "E02|22333444000155|");
    // The phone has eleven digits, 11987654321, and the text keeps the last ten, 1987654321.
    EXPECT_EQ(linhas.value(8), "E05|Av. Brasil|100| |Centro|3550308|Sao Paulo|SP|01000000|1058|BRASIL|1987654321|");
    // The G line combines two sources: the customer's CNPJ and the address of the order's delivery
    // place, with the city taken from that place and not from the customer's postal code. It
    // pushes the items one line further down.
    EXPECT_EQ(linhas.value(9), "G|22333444000155|Rua da Entrega|5| |Vila|3509502|Campinas|SP|");
    EXPECT_EQ(linhas.value(10), "H|1| |");
    // The item is identified by the product's code 1001 and not by its record number 701. Quantity
    // 10 at 20 gives 200.00.
    EXPECT_EQ(linhas.value(11), "I|1001| |Picanha (10.0000)| | | |5101|KG|10.0000|20.0000|200.00| |KG|10.0000|20.0000| | | |");
    // The ICMS, PIS and COFINS lines come from the three stored tax rows. The situation '001' is
    // reduced to its last two digits, 01, and the rates are written with two places: 7.6 becomes
    // 7.60.
    EXPECT_TRUE(texto.contains("N02|0|00|3|200.00|12.00|24.00|" + CR + "Q|" + CR + "Q02|01|200.00|1.65|3.30|" + CR
                               + "R|3.30|" + CR + "R02|200.00|1.65|" + CR + "S|" + CR + "S02|01|200.00|7.60|15.20|" + CR));
    // Freight "F" becomes 1. As no carrier is registered, the customer is written as the carrier
    // with its own CNPJ on X04. The plate loses its hyphen, the net weight 20.1234 is written as
    // 20.123, and the load's seal gets a line of its own.
    EXPECT_TRUE(texto.contains("W02|200.00|24.00|0.00|0.00|200.00|1234.50| |0.00| |0.00|3.30|15.20|0.00|1434.50|" + CR
                               + "X|1|" + CR + "X03|Mercado Bom Ltda|111222333444|Av. Brasil 100|SP|Sao Paulo|" + CR
                               + "X04|22333444000155|" + CR + "X18|ABC1234|SP| |" + CR
                               + "X26|3|CAIXA| | |20.123|21.000|" + CR + "X33|L99|" + CR))
        << texto.toStdString();
    // VOrig and VDesc count the title without a representative; Y07 leaves it out.
    EXPECT_TRUE(texto.contains("Y|" + CR + "Y02|500|210.00|21.00|189.00|" + CR + "Y07|600-1|2026-12-01|100.00|" + CR + "Z|"));
    EXPECT_FALSE(texto.contains("600-2"));
    // The pieces of the complementary text have a fixed order, from the producer sentence to the
    // tax details. The ICMS of 24.00 less 10 percent gives the 21,60. The tax observation is cut
    // after twenty characters, which is why it ends in "ICMS l". Amounts use a decimal comma here,
    // unlike the fields of the other lines.
    EXPECT_TRUE(texto.contains(
        "Z|Fisco|MERCADORIA PRODUZIDA POR Frigorifico Emitente Ltda SIF 1234. Romaneio: 2001. Nro pedido: P-77. "
        "Seq.: 2. Motorista: Carlos Motorista. Valor frete: 1.234,50. Nro lacre: L99. Corpo. Adicional. "
        "VALOR DO ICMS DESCONTADO R$ 21,60"
        "Nat. Op.: 5101 Base Calc. Prod.: 200,00 Valor ICMS Prod.: 24,00 Aliq.: 12,00 Observacao do ICMS l; "
        "Nat. Op.: 5101 Base Calc. Prod.: 200,00 Valor PIS Prod.: 3,30 Aliq.: 1,65 ; "))
        << texto.toStdString();
    // Texts of outgoing invoices are kept in their own table, separate from that of the incoming
    // ones.
    EXPECT_TRUE(Valor("SELECT nfe FROM korva_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = 8101")
                    .startsWith("NOTA FISCAL|1|" + CR + "A|"));
    // The result also returns the NF-e record linked to the generated invoice, so the caller can
    // go on working with it.
    EXPECT_EQ(r.idsNotaFiscal, QList<qint64>{55});
}

// One change to the invoice of the fixture and the header fields it moves.
TEST_F(FaturamentoNFeTXTTest, DestinatarioTransportadoraEPesosPorCaso)
{
    // The change is a list of statements separated by semicolons, so a value must not contain one.
    // Three cases need arithmetic or a limit: 12 percent of the freight 1,234.50 is 148.14; a
    // SUFRAMA registration valid until 10/11/2026 still counts on the day of the invoice; and a
    // NULL district of a rural property is written as "Sem bairro".
    struct Caso {
        const char* nome;
        const char* mudanca;
        QStringList campos;   // field=value
    } casos[] = {
        {"estrangeiro", "INSERT INTO korva_fis.pais (id_pais, codigo_pais, nome) VALUES (1, 1600, 'CHINA');"
                        "UPDATE korva_ven.entidade SET tipo_entidade = 'E', id_pais = 1, cep = NULL WHERE id_entidade = 83",
         {"cMundest=9999999", "xMundest=Exterior", "UFdest=EX", "cPaisdest=1600", "xPaisdest=CHINA"}},
        {"agricola", "INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, endereco, numero, cep,"
                     " inscricao_produtor) VALUES (5, 'Sítio', 'Estrada do Sítio', NULL, '13000000', '123');"
                     "UPDATE korva_fis.empresa SET ramo_atividade = 'AGRI';"
                     "UPDATE korva_mat.nota_saida SET id_propriedade_rural = 5",
         {"xLgrdest=Estrada do Sítio", "nrodest=SN", "xBairrodest=Sem bairro", "CEPdest=13000000"}},
        {"transportadora com CNPJ", "INSERT INTO korva_ven.entidade (id_entidade, tipo_entidade, nome, uf, municipio)"
                                    " VALUES (84, 'J', 'Trans', 'PR', 'Curitiba');"
                                    "INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, cgc)"
                                    " VALUES (9, 'Trans Ltda', 84, '12.345.678/0001-90');"
                                    "UPDATE korva_mat.nota_saida SET sequencial_transportadora = 9",
         {"xNome_TRANS=Trans Ltda", "CPF_CNPJ_TRANS=X04|12345678000190", "UF_TRANS=PR"}},
        {"frete da empresa", "UPDATE korva_mat.nota_saida SET tipo_frete = 'C'",
         {"modFrete=0", "xNome_TRANS=Frigorífico Emitente Ltda", "CPF_CNPJ_TRANS=X04|99888777000166"}},
        {"pesos e frete ocultos", "UPDATE korva_ven.parametros SET exibe_peso_nfe_saida = 0, exibe_valor_frete_nfe = 0",
         {"pesoL= ", "pesoB= ", "vFrete= "}},
        {"sem condição de pagamento", "UPDATE korva_ven.pedido SET codigo_condicao_pagamento = NULL", {"indPag=0"}},
        {"não produtora", "DELETE FROM korva_ven.empresa_produtora_nfe",
         {"infCpl=Romaneio: 2001. Nro pedido: P-77. Seq.: 2. Motorista: Carlos Motorista. Valor frete: 1.234,50. "
          "Nro lacre: L99. Corpo. Adicional. "}},
        {"produtor com nome fixo e ICMS do frete", "UPDATE korva_ven.empresa_produtora_nfe SET nome_produtor = 'Fazenda X';"
                                                  "UPDATE korva_ven.parametros SET imprime_icms_frete_nota = 1, aliquota_icms_frete = 12;"
                                                  "UPDATE korva_ven.romaneio SET numero_lacre = NULL, codigo_motorista = NULL;"
                                                  "UPDATE korva_ven.pedido SET ordem_carregamento = NULL, numero_pedido = NULL",
         {"infCpl=MERCADORIA PRODUZIDA POR Fazenda X SIF 1234. Romaneio: 2001. Valor frete: 1.234,50.  Base Cálculo Frete: "
          "1.234,50 Valor ICMS frete: 148,14 Aliq.: 12,00. Corpo. Adicional. "}},
        {"SUFRAMA válido e selo", "UPDATE korva_ven.categoria_pedido SET valida_suframa = 1;"
                                  "UPDATE korva_fin.cliente SET suframa = '998877', data_validade_suframa = DATE '2026-11-10';"
                                  "UPDATE korva_ven.parametros SET utiliza_selo_fiscal = 1;"
                                  "UPDATE korva_mat.nota_saida SET numero_selo_fiscal = 'S-1', observacoes_corpo = NULL, observacoes_adicionais = NULL;"
                                  "DELETE FROM korva_ven.empresa_produtora_nfe; DELETE FROM korva_ven.romaneio;"
                                  "UPDATE korva_ven.pedido SET ordem_carregamento = NULL, numero_pedido = NULL;"
                                  "UPDATE korva_mat.nota_saida SET frete = 0",
         {"infCpl=Cadastro SUFRAMA nro: 998877 Validade: 10/11/2026. Esta NF-e acompanha selo fiscal nro. S-1. "}},
    };
    // The cases replace one source of data at a time. With freight "C" and no carrier the issuer
    // takes the place of the carrier; with a carrier its own cgc is used; a foreign recipient
    // receives fixed city and state values and needs no postal code.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh fixture per case: the test's transaction is rolled back and begun again.
        TearDown();
        // Without the new fixture the changes would pile up: one case deletes all the loads, which
        // would empty parts of the texts expected later. The framework's own TearDown then closes
        // the last SetUp, so the calls stay paired.
        SetUp();
        for (const QString& m : QString::fromUtf8(c.mudanca).split(';'))
            Executa(m);
        // Read only after the changes, because the map holds the values as they were at the time
        // of the query.
        const auto linhas = Cabecalhos({8101});
        ASSERT_EQ(linhas.size(), 1);
        // The name ends at the first equals sign and the rest is the value, so the value may
        // contain further equals signs. "pesoL= " therefore expects one blank, not an empty text.
        for (const QString& esperado : c.campos) {
            const QString nome = esperado.section('=', 0, 0);
            EXPECT_EQ(campo(linhas.first(), nome.toLatin1().constData()), esperado.section(QLatin1Char('='), 1)) << nome.toStdString();
        }
    }
}

TEST_F(FaturamentoNFeTXTTest, NotasQueNaoSaemNoCabecalho)
{
    // Two reasons for the header query to leave an invoice out: a recipient whose postal code is
    // not registered, and a category of documents without fiscal validity while the company works
    // in production.
    struct Caso {
        const char* nome;
        const char* mudanca;
    } casos[] = {
        {"CEP do cliente sem cadastro", "UPDATE korva_ven.entidade SET cep = '99999999' WHERE id_entidade = 83"},
        {"produção sem validade fiscal", "UPDATE korva_ven.parametros SET identificacao_ambiente_nfe = 1;"
                                          "UPDATE korva_ven.categoria_pedido SET gera_doc_sem_validade_fiscal = 1"},
    };
    // Establishes that the unchanged invoice is read, so an empty result in the loop is due to the
    // change of that case.
    EXPECT_EQ(Cabecalhos({8101}).size(), 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh fixture per case: the test's transaction is rolled back and begun again.
        TearDown();
        SetUp();
        for (const QString& m : QString::fromUtf8(c.mudanca).split(';'))
            Executa(m);
        // The result is empty and not an error: an invoice that is left out looks the same to the
        // caller as one that was not found.
        const auto linhas = Cabecalhos({8101});
        EXPECT_TRUE(linhas.isEmpty());
    }
    // Production with a category of valid documents is read.
    TearDown();
    // Takes back the category change of the last case, so that the production setting is the only
    // difference in the final check.
    SetUp();
    Executa("UPDATE korva_ven.parametros SET identificacao_ambiente_nfe = 1");
    EXPECT_EQ(Cabecalhos({8101}).size(), 1);
}

// Loose invoice 8201 (number 610) complementing 8101: a complement category,
// two discounts, one service item with its ICMS line, freight and a tab in
// the body observations.
TEST_F(FaturamentoNFeTXTTest, NotaAvulsaComplementarReferenciaANotaEDescontaOsDescontos)
{
    // The total fits the parts: 100.00 of service plus 1,234.50 of freight less the two discounts
    // of 3.00 and 2.00 gives 1,329.50. The invoice has neither load nor order, so whatever the
    // billing takes from those has to come from elsewhere or stay blank.
    for (const QString& comando : QString(R"SQL(
INSERT INTO korva_mat.categoria_nota_saida (sequencial_categoria_saida, descricao, nota_complemento)
       VALUES (2, 'COMPLEMENTO', 1);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, especie, data_saida,
       codigo_cliente, total_produtos, frete, despesas_acessorias, valor_total, tipo_frete, observacoes_corpo,
       observacoes_adicionais, sequencial_categoria_saida, sequencial_nota_complementada) VALUES
       (8201, 610, 71, '1', 'NFE', TIMESTAMP '2026-11-12 08:00', 61, 100.00, 1234.50, 0, 1329.50, 'C', E'Cor\tpo',
        'Adicional', 2, 8101);
INSERT INTO korva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, valor)
       VALUES (1, 8201, 3.00), (2, 8201, 2.00);
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
       unidade, quantidade, valor_unitario) VALUES (1, 8201, 1001, 'Serviço de desossa', 'UN', 2, 50);
INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, id_item, codigo_tipo_imposto,
       codigo_natureza_operacao, situacao_tributaria, base_calculo, aliquota, valor)
       VALUES (11, 8201, 1, 1, 5101, '041', 0, 0, 0))SQL").split(";\n"))
        Executa(comando);
    FonteNFeTXTBanco fonte(banco_);
    GeradorNFeTXT gerador(banco_, fonte);
    ConfiguracaoEmissor emissor{pasta_.path(), 2, 2};
    // Kind "A" reads loose invoices. With -1 the stored number 610 is kept, and the file name has
    // no load at its end.
    const auto r = gerador.Gera({8201}, "A", -1, emissor, "POSTGRES", QDateTime(QDate(2026, 11, 12), QTime(9, 0)));
    ASSERT_EQ(r.arquivo, "NFe_610-610_POSTGRES_12112026090000.txt");
    QFile f(QDir(pasta_.path()).filePath(r.arquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    const QStringList linhas = texto.split(CR);
    const QString chave = Valor("SELECT korva_mat.chave_acesso_nfe(8201, 'S')");
    // The nature's name comes from nature 5101 of the item's tax row, as the invoice itself has
    // none. The 2 in the second field after the check digit marks a complementary invoice, where
    // the others have 1.
    EXPECT_EQ(linhas.value(2), "B|35|000008201|Venda de producao|0|55|1|610|2026-11-12|2026-11-12|1|3550308|1|1|"
                                   + chave.right(1) + "|2|2|3| |");
    // The invoice being complemented is referenced by its key right after the B line. This moves
    // the lines that follow one place down, so the issuer is expected at index 4 instead of 3.
    EXPECT_EQ(linhas.value(3), "B13|" + Valor("SELECT korva_mat.chave_acesso_nfe(8101, 'S')") + "|");
    EXPECT_EQ(linhas.value(4), "C|Frigorifico Emitente Ltda|Emitente|123456789110| | | |");
    EXPECT_EQ(linhas.value(7), "E|Mercado Bom Ltda|111222333444| |");
    // A service item takes its description from its own row. Situation '041' becomes origin 0 and
    // 41, which belongs to the N06 line and carries no amounts.
    EXPECT_TRUE(texto.contains("H|1| |" + CR + "I|1001| |Servico de desossa| | | |5101|UN|2.0000|50.0000|100.00| |UN|2.0000|50.0000| | | |"
                               + CR + "M|" + CR + "N|" + CR + "N06|0|41|" + CR))
        << texto.toStdString();
    // The two discount rows appear summed as 5.00. Freight "C" gives 0 with an empty carrier here,
    // while the same freight in a billing names the issuer as the carrier.
    EXPECT_TRUE(texto.contains("W02|0.00|0.00|0.00|0.00|100.00|1234.50| |5.00| |0.00|0.00|0.00|0.00|1329.50|" + CR + "X|0|" + CR
                               + "X03| | | | | |" + CR + "X05||" + CR));
    // Seal and delivery place belong to a load and an order, and this invoice has neither.
    EXPECT_FALSE(texto.contains("X33|"));
    EXPECT_FALSE(texto.contains("G|"));
    // The tab inside the body observation is removed, giving "Corpo". The sentence on the
    // complement closes the text and ends with its colon, since the reference itself stands in the
    // B13 line.
    EXPECT_TRUE(texto.contains("Z| |Vlr frete: 1.234,50. Corpo. Adicional. Nota Complementar referente a:|" + CR))
        << texto.toStdString();
    // A loose invoice is an outgoing one, so its text goes to the same table as that of a billing.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = 8201"), "1");
}

// The smallest loose invoice the header query accepts: no category, no discounts, no items and no
// observations. It fixes the defaults, and then adds a cattle settlement to obtain a reference of
// another type.
TEST_F(FaturamentoNFeTXTTest, NotaAvulsaSemCategoriaNemReferenciaEComPropriedade)
{
    for (const QString& comando : QString(R"SQL(
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, endereco, numero, cep, inscricao_produtor)
       VALUES (5, 'Sítio', 'Estrada do Sítio', '7', '13000000', '123');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, especie, data_saida,
       codigo_cliente, valor_total, id_propriedade_rural) VALUES
       (8202, 611, 71, '1', 'NFE', TIMESTAMP '2026-11-12 08:00', 61, 0, 5))SQL").split(";\n"))
        Executa(comando);
    FonteNFeTXTBanco fonte(banco_);
    const auto cab = fonte.Cabecalhos("A", {8202});
    ASSERT_EQ(cab.size(), 1);
    // Without a category the purpose is 1, a normal invoice. The absent discount rows still sum to
    // "0.00" and not to a blank.
    EXPECT_EQ(campo(cab.first(), "finNFe"), "1");
    EXPECT_EQ(campo(cab.first(), "vDesc"), "0.00");
    // Street and number come from the rural property and not from the customer, whose address is
    // "Av. Brasil".
    EXPECT_EQ(campo(cab.first(), "xLgrdest"), "Estrada do Sítio");
    EXPECT_EQ(campo(cab.first(), "nrodest"), "7");
    EXPECT_EQ(campo(cab.first(), "infCpl"), "");
    // The header row is the key for the other queries: the source takes from it which invoice to
    // look up.
    EXPECT_TRUE(fonte.Referenciadas("A", cab.first()).isEmpty());
    EXPECT_TRUE(fonte.Itens("A", cab.first()).isEmpty());
    // Returning a cattle settlement: its incoming invoice is referenced as a return.
    Executa("UPDATE korva_mat.nota_entrada SET chave_acesso_nfe = '35261199888777000166550010000003210000071019'"
            " WHERE sequencial_nota_entrada = 7101");
    // These rows turn the invoice into the return of a settlement whose incoming invoice is 7101.
    Executa("INSERT INTO korva_pec.acerto (id_acerto, sequencial_nota_saida_devolucao) VALUES (1, 8202)");
    Executa("INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada) VALUES (1, 7101)");
    // The earlier header is reused because the new rows belong to the settlement and not to the
    // invoice. The query runs again and now finds the reference.
    const auto refs = fonte.Referenciadas("A", cab.first());
    ASSERT_EQ(refs.size(), 1);
    EXPECT_EQ(campo(refs.first(), "refNFe"), "35261199888777000166550010000003210000071019");
    // 'D' marks a reference made by a return. The AAMM below is the year and month of the
    // referenced invoice, so 2026-11 becomes "2611".
    EXPECT_EQ(campo(refs.first(), "TIPO"), "D");
    EXPECT_EQ(campo(refs.first(), "AAMM"), "2611");
    EXPECT_EQ(campo(refs.first(), "nNF"), "321");
}

// The fiscal-guide text appears only when the unit value is below the highest positive price.
TEST_F(FaturamentoNFeTXTTest, PautaFiscalDoItemPeloMaiorPrecoPositivo)
{
    // The customer gets a guide price table, in which the cases below put one row at a time for
    // product 701.
    Executa("INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela) VALUES (8, 8)");
    Executa("UPDATE korva_fin.cliente SET sequencial_tabela_pauta = 8 WHERE codigo_cliente = 61");
    FonteNFeTXTBanco fonte(banco_);
    // A header with this single field is enough to read the items of a billing, so the test does
    // not have to run the header query.
    const QVariantMap cab{{"SEQUENCIAL_NOTA", 8101}};
    // The three prices are the minimum, the released and the promotional one, compared with the
    // unit value 20. In the first case 25 is the highest positive one and is above 20. In the
    // second the highest equals 20, which is not enough. In the third none is positive. An item
    // without the text carries one blank.
    const struct {
        const char* precos;
        const char* esperado;
    } casos[] = {
        {"NULL, 25, -30", "Pauta Fiscal: Prod.: 1001 Valor Pauta: 25.0000."},
        {"20, 0, NULL", " "},
        {"-50, NULL, NULL", " "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.precos);
        // Leaves only the row of the current case; prices of an earlier case would otherwise take
        // part in choosing the highest.
        Executa("DELETE FROM korva_ven.item_preco");
        Executa(QString("INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_minimo,"
                        " preco_liberado, preco_promocao) VALUES (8, 701, %1)").arg(c.precos));
        EXPECT_EQ(campo(fonte.Itens("F", cab).value(0), "infAdProd"), c.esperado);
    }
}

// Return 8301 (number 620) of two items of incoming invoice 7101 to supplier
// 91, with the return's carrier, freight, volumes and plate; 8302 returns to
// supplier 92, whose postal code is not registered.
TEST_F(FaturamentoNFeTXTTest, DevolucaoDeCompraReferenciaAsEntradasEVaiAoFornecedor)
{
    // Both item rows of the first return point to the same incoming invoice, which tests that the
    // reference is not repeated. The carrier is a natural person with its plate in its own record,
    // and the second return goes to the supplier whose postal code is unknown.
    for (const QString& comando : QString(R"SQL(
UPDATE korva_mat.nota_entrada SET chave_acesso_nfe = '35261199888777000166550010000003210000071019' WHERE sequencial_nota_entrada = 7101;
INSERT INTO korva_ven.entidade (id_entidade, tipo_entidade, cpf_cnpj, nome, uf) VALUES (85, 'F', '987.654.321-00', 'Zé Frete', 'MG');
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, placa_veiculo, uf_placa)
       VALUES (10, 'Zé Frete', 85, 'XYZ9876', 'MG');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, especie, data_saida,
       total_produtos, valor_total, observacoes_corpo) VALUES
       (8301, 620, 71, '1', 'NFE', TIMESTAMP '2026-11-15 08:00', 40.00, 40.00, 'Devolvido'),
       (8302, 621, 71, '1', 'NFE', TIMESTAMP '2026-11-15 08:00', 1.00, 1.00, NULL);
INSERT INTO korva_mat.nota_devolucao (sequencial_nota_devolucao, numero_nota, sequencial_nota_saida, codigo_fornecedor,
       sequencial_transportadora, tipo_frete, quantidade_volumes, especie_volumes) VALUES
       (1, '620', 8301, 91, 10, 'C', 2, 'SACO'), (2, '621', 8302, 92, NULL, 'F', NULL, NULL);
INSERT INTO korva_mat.item_nota_devolucao (sequencial_item_nota_devolucao, sequencial_nota_devolucao,
       sequencial_nota_entrada, codigo_material, quantidade, unidade, valor_unitario) VALUES
       (1, 1, 7101, 501, 3, 'KG', 10), (2, 1, 7101, 501, 1, 'KG', 10), (3, 2, 7101, 501, 1, 'KG', 1))SQL").split(";\n"))
        Executa(comando);
    FonteNFeTXTBanco fonte(banco_);
    GeradorNFeTXT gerador(banco_, fonte);
    ConfiguracaoEmissor emissor{pasta_.path(), 2, 2};
    // Kind "DE" is an outgoing invoice that returns a purchase, so its recipient is a supplier. Of
    // the two requested only 620 reaches the file, and the name shows just that number.
    const auto r = gerador.Gera({8301, 8302}, "DE", -1, emissor, "POSTGRES", QDateTime(QDate(2026, 11, 15), QTime(9, 0)));
    ASSERT_EQ(r.arquivo, "NFe_620-620_POSTGRES_15112026090000.txt");
    QFile f(QDir(pasta_.path()).filePath(r.arquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    const QStringList linhas = texto.split(CR);
    // No nature was stored for the return, so the field holds one blank.
    EXPECT_TRUE(linhas.value(2).startsWith("B|35|000008301| |0|55|1|620|2026-11-15|2026-11-15|1|3550308|"));
    // The returned invoice once, with its own access key.
    EXPECT_EQ(linhas.value(3), "B13|35261199888777000166550010000003210000071019|");
    // At index 4 because exactly one B13 line precedes it. A second reference to the same invoice
    // would move the issuer down and make this check fail.
    EXPECT_EQ(linhas.value(4), "C|Frigorifico Emitente Ltda|Emitente|123456789110| | | |");
    EXPECT_EQ(linhas.value(7), "E|Jose Produtor|ISENTO| |");
    EXPECT_EQ(linhas.value(8), "E03|12345678901|");
    // Quantity 3 at 10 gives 30.00. The CFOP field is blank, as neither the return nor its items
    // have a nature.
    EXPECT_TRUE(texto.contains("H|1| |" + CR + "I|501| |Sal grosso| | | | |KG|3.0000|10.0000|30.00| |KG|3.0000|10.0000| | | |"));
    // The second row has the same material and price but stays an item of its own; only the
    // reference is reduced to one.
    EXPECT_TRUE(texto.contains("H|2| |"));
    // The carrier's CPF goes on an X05 line, where a CNPJ would go on X04. The plate and its state
    // come from the carrier's record, the volumes from the return.
    EXPECT_TRUE(texto.contains("X|0|" + CR + "X03|Ze Frete| | |MG| |" + CR + "X05|98765432100|" + CR + "X18|XYZ9876|MG| |"
                               + CR + "X26|2|SACO| | | | |" + CR + "Z| |Devolvido. .|" + CR))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains("Y|"));
    // Asserted before first() is called, which needs a list that is not empty.
    ASSERT_EQ(r.naoGeradas.size(), 1);
    EXPECT_EQ(r.naoGeradas.first().destinatario, "82 - Sem CEP Ltda");
}

// Incoming invoice 7201 (number 330) of customer 61 returning two units of
// sale 8101; the returned item's taxes come from its NF-e item.
TEST_F(FaturamentoNFeTXTTest, DevolucaoDoClienteReferenciaAVendaComSuaObservacao)
{
    // The returned item points to item 9 of the sale's NF-e, and the ICMS amounts are stored
    // there: a base of 40.00 at 12 percent gives 4.80. The return itself has no tax rows, so the
    // amounts in the text can only come from that link.
    for (const QString& comando : QString(R"SQL(
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_cliente, nota_entrada, serie,
       especie, data_emissao, data_entrada, total_produtos, valor_total, observacoes_adicionais, observacoes) VALUES
       (7201, 71, 61, 330, '1', 'NFE', DATE '2026-11-20', DATE '2026-11-20', 40.00, 40.00, E' Devolução\r\nparcial ',
        'Fisco');
INSERT INTO korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, tipo_frete) VALUES (1, 7201, 'C');
INSERT INTO korva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
       VALUES (1, 1, 8101);
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, cfop, cst_icms, base_icms, aliquota_icms,
       valor_icms, cst_pis) VALUES (9, 55, 1, '5101', '000', 40.00, 12, 4.80, '01');
INSERT INTO korva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
       codigo_unidade_medida, quantidade, valor_unitario, id_item_nota) VALUES (1, 1, 701, 'KG', 2, 20, 9))SQL").split(";\n"))
        Executa(comando);
    FonteNFeTXTBanco fonte(banco_);
    GeradorNFeTXT gerador(banco_, fonte);
    ConfiguracaoEmissor emissor{pasta_.path(), 2, 2};
    // Kind "DS" is an incoming invoice that returns a sale, so its recipient is the customer.
    const auto r = gerador.Gera({7201}, "DS", -1, emissor, "POSTGRES", QDateTime(QDate(2026, 11, 20), QTime(9, 0)));
    ASSERT_EQ(r.arquivo, "NFe_330-330_POSTGRES_20112026090000.txt");
    QFile f(QDir(pasta_.path()).filePath(r.arquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    const QStringList linhas = texto.split(CR);
    EXPECT_TRUE(linhas.value(2).startsWith("B|35|000007201| |0|55|1|330|2026-11-20|2026-11-20|0|3550308|")) << linhas.value(2).toStdString();
    // The reference is to an outgoing invoice, hence the key is asked for with 'S' although the
    // invoice being generated is incoming.
    EXPECT_EQ(linhas.value(3), "B13|" + Valor("SELECT korva_mat.chave_acesso_nfe(8101, 'S')") + "|");
    EXPECT_EQ(linhas.value(7), "E|Mercado Bom Ltda|111222333444| |");
    // Two units at 20 give the 40.00 that is also the tax base. The code and the name are those of
    // the product, as in the sale.
    EXPECT_TRUE(texto.contains("I|1001| |Picanha| | | |5101|KG|2.0000|20.0000|40.00| |KG|2.0000|20.0000| | | |" + CR + "M|" + CR
                               + "N|" + CR + "N02|0|00|3|40.00|12.00|4.80|" + CR + "Q|" + CR + "Q02|01|"))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("X|0|" + CR + "X03| | | | | |" + CR + "X05||" + CR + "X18| | | |" + CR + "X26|2| | | | | |"));
    // The blanks around the additional observation are trimmed and its line break is removed. The
    // sentence naming the returned sale follows directly, with no separator, and gives number and
    // issue date of that sale.
    EXPECT_TRUE(texto.contains("Z|Fisco|Devolucaoparcial"
                               "Entrada devolucao referente a: Nota fiscal Nro. 600 emitida em: 10/11/2026|" + CR))
        << texto.toStdString();
    // The text is kept with the incoming invoices, following the record that was generated and not
    // the sale it refers to.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada = 7201"), "1");
}

// Invoice 7301 (number 340) of member 91 on cooperative property 3, which has
// a CNPJ; its milk composition has two rows of one price, one of another and
// one not to be printed.
TEST_F(FonteNFeTXTBancoTest, NotaDeCooperadoUsaOCNPJDaPropriedadeEAComposicaoAgrupada)
{
    // Rows 1 and 2 share material, unit and price and should become one item; row 3 differs only
    // in price; row 4 is marked as not printed. The invoice total of 405.00 equals what the
    // printed rows add up to.
    for (const QString& comando : QString(R"SQL(
INSERT INTO korva_coop.propriedade_rural (id_propriedade_rural, inscricao_produtor, endereco, cep, uf, cnpj)
       VALUES (3, '456', 'Linha 5', '13000000', 'SP', '33.444.555/0001-66');
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
       especie, data_emissao, data_entrada, total_produtos, valor_total, id_propriedade_rural, placa_veiculo, uf_placa,
       observacoes) VALUES
       (7301, 71, 91, 340, '1', 'NFE', DATE '2026-11-25', DATE '2026-11-25', 405.00, 405.00, 3, 'AAA-1111', 'SP', 'Leite')
       ;
INSERT INTO korva_coop.composicao_recepcao_leite (id_composicao_recepcao_leite, sequencial_nota_entrada,
       codigo_material, unidade, quantidade, valor_unitario, imprime_nota) VALUES
       (1, 7301, 501, 'L', 100, 2.5, 1), (2, 7301, 501, 'L', 50, 2.5, 1), (3, 7301, 501, 'L', 10, 3, 1),
       (4, 7301, 501, 'L', 99, 9, 0))SQL").split(";\n"))
        Executa(comando);
    FonteNFeTXTBanco fonte(banco_);
    GeradorNFeTXT gerador(banco_, fonte);
    ConfiguracaoEmissor emissor{pasta_.path(), 2, 2};
    // Kind "EC" reads the invoice of a cooperative member and takes the items from the milk
    // composition; the invoice has no item rows of its own.
    const auto r = gerador.Gera({7301}, "EC", -1, emissor, "POSTGRES", QDateTime(QDate(2026, 11, 25), QTime(9, 0)));
    ASSERT_EQ(r.arquivo, "NFe_340-340_POSTGRES_25112026090000.txt");
    QFile f(QDir(pasta_.path()).filePath(r.arquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    const QStringList linhas = texto.split(CR);
    EXPECT_EQ(linhas.value(1), "A|1.10|NFe" + Valor("SELECT korva_mat.chave_acesso_nfe(7301, 'E')") + "|");
    // The supplier is a natural person with a CPF, but the property has a CNPJ, which takes
    // precedence and also changes the line from E03 to E02.
    EXPECT_EQ(linhas.value(7), "E02|33444555000166|");
    // Street and postal code come from the property. It has no district, and "Rural" is the one of
    // the supplier's entity.
    EXPECT_EQ(linhas.value(8), "E05|Linha 5|SN| |Rural|3509502|Campinas|SP|13000000|1058|BRASIL| |");
    // The quantities 100 and 50 are summed to 150, and 150 at 2.50 gives 375.00.
    EXPECT_TRUE(texto.contains("H|1| |" + CR + "I|501| |Sal grosso| | | | |L|150.0000|2.5000|375.00| |L|150.0000|2.5000| | | |"));
    EXPECT_TRUE(texto.contains("H|2| |" + CR + "I|501| |Sal grosso| | | | |L|10.0000|3.0000|30.00| |L|10.0000|3.0000| | | |"));
    // Together with the two items before it this shows that the row marked as not printed, 99
    // litres at 9, was left out.
    EXPECT_FALSE(texto.contains("H|3|"));
    // The vehicle line stays blank although the invoice has a plate and a state stored.
    EXPECT_TRUE(texto.contains("X18| | | |" + CR));
    EXPECT_TRUE(texto.contains("Z| |Leite|" + CR)) << texto.toStdString();
}

// Cattle-purchase invoice 7401 (number 350) of settlement 1: farmer 2 without
// a CNPJ, two producer invoices of the order, two instalments, FUNRURAL told,
// an advance, INSS withheld and a partial slaughter batch.
TEST_F(FonteNFeTXTBancoTest, NotaDeCompraDeGadoComAcertoNFPsEDesdobramento)
{
    // The rows are inserted out of order on purpose: producer invoice 55 before 51, and the later
    // instalment before the earlier one. Producer invoice 99 belongs to another entity and must
    // not appear. The two receptions share carrier and state but not the plate, and one species
    // occurs twice.
    for (const QString& comando : QString(R"SQL(
INSERT INTO korva_pec.pecuarista (id_pecuarista, nome, possui_cnpj, cpf_cnpj, destaca_funrural)
       VALUES (2, 'José Produtor', 0, '111.222.333-44', 1);
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, cep, id_pecuarista, inscricao_produtor)
       VALUES (4, 'Fazenda', '13000000', 2, '789');
INSERT INTO korva_pec.parametro_ordem_compra_gado (codigo_empresa, descricao_funrural, funrural_pessoa_fisica,
       codigo_natureza_devolucao, id_grupo_icms_devolucao) VALUES (71, 'FUNRURAL', 1.5, 1101, 5);
INSERT INTO korva_fis.grupo_icms (id_grupo_icms, descricao, observacao) VALUES
       (5, 'Gado', ' ICMS diferido gado '), (6, 'Vazio', ' ');
INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_entidade, id_propriedade_rural) VALUES (6, 81, 4);
INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, data_acerto, valor_adiantamento, valor_funrural)
       VALUES (1, 6, DATE '2026-11-28', 1000.00, 150.00);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
       especie, data_emissao, data_entrada, total_produtos, descontos, valor_total, id_propriedade_rural,
       observacoes_adicionais) VALUES
       (7401, 71, 91, 350, '1', 'NFE', DATE '2026-11-28', DATE '2026-11-28', 10000.00, 20.00, 9980.00, 4, 'Obs')
       ;
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
       codigo_natureza_operacao, unidade_entrada, quantidade, valor_unitario, valor_total) VALUES
       (11, 7401, 501, 1101, 'CB', 10, 1000, 10000);
INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
       imposto_creditado) VALUES (1, 7401, 6, 230.00);
INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada) VALUES (1, 7401);
INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_entidade, numero,
       data_emissao, valor_total) VALUES (1, 6, 81, 55, DATE '2026-11-20', 6000.00), (2, 6, 81, 51, DATE '2026-11-22', 4000.00),
       (3, 6, 82, 99, DATE '2026-11-23', 1.00);
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, data_vencimento, valor) VALUES
       (21, 'A', DATE '2026-12-28', 4990.00), (22, 'B', DATE '2026-12-13', 4990.00);
INSERT INTO korva_pec.acerto_forma_pagamento (id_acerto, sequencial_titulo_pagar) VALUES (1, 21), (1, 22);
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, lote_inteiro) VALUES (8, 6, 0);
INSERT INTO korva_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (1, 8);
INSERT INTO korva_ven.entidade (id_entidade, tipo_entidade, cpf_cnpj, nome, uf, municipio)
       VALUES (86, 'J', '55.666.777/0001-88', 'Boiadeiro', 'GO', 'Goiania');
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, cgc)
       VALUES (12, 'Boiadeiro Ltda', 86, '55.666.777/0001-88');
INSERT INTO korva_pec.pesagem (id_pesagem, peso_bruto, peso_liquido) VALUES (1, 5000, 4800), (2, 3000, 2900);
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, sequencial_transportadora,
       placa_veiculo, uf_placa, id_pesagem) VALUES (1, 6, 12, 'BOI-1234', 'GO', 1), (2, 6, 12, 'BOI-9999', 'GO', 2);
INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'BOI'), (2, 'VACA');
INSERT INTO korva_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, quantidade)
       VALUES (1, 7401, 1, 6), (2, 7401, 2, 4), (3, 7401, 1, 1))SQL").split(";\n"))
        Executa(comando);
    FonteNFeTXTBanco fonte(banco_);
    GeradorNFeTXT gerador(banco_, fonte);
    ConfiguracaoEmissor emissor{pasta_.path(), 2, 2};
    // Kind "FE" reads cattle purchases. The file has one item for each producer invoice that
    // qualifies, in place of the single item row of the invoice.
    const auto r = gerador.Gera({7401}, "FE", -1, emissor, "POSTGRES", QDateTime(QDate(2026, 11, 28), QTime(9, 0)));
    ASSERT_EQ(r.arquivo, "NFe_350-350_POSTGRES_28112026090000.txt");
    QFile f(QDir(pasta_.path()).filePath(r.arquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    const QStringList linhas = texto.split(CR);
    // The key is asked for with 'EG' here, a third form beside 'E' and 'S'.
    EXPECT_EQ(linhas.value(1), "A|1.10|NFe" + Valor("SELECT korva_mat.chave_acesso_nfe(7401, 'EG')") + "|");
    // For this kind the nature's code stands before its name, and the payment field is 1, matching
    // the instalments of the settlement.
    EXPECT_TRUE(linhas.value(2).startsWith("B|35|000007401|1101 Compra p/ industrializacao|1|55|1|350|")) << linhas.value(2).toStdString();
    EXPECT_EQ(linhas.value(3), "C|Frigorifico Emitente Ltda|Emitente|123456789110| | | |");
    // The CPF is the one of the farmer who owns the property, 111.222.333-44, and not the one of
    // the supplier's entity.
    EXPECT_EQ(linhas.value(7), "E03|11122233344|");
    // One item per producer invoice of the order and farmer, by number.
    EXPECT_TRUE(texto.contains("H|1| |" + CR + "I|51| |NOTA FISCAL DE PRODUTOR 51| | | |1101|UN|1.0000|4000.0000|4000.00|"));
    // Sorted by number, 51 is the first item and 55 the second, the reverse of how they were
    // inserted. Their values, 4,000 and 6,000, add up to the products total.
    EXPECT_TRUE(texto.contains("H|2| |" + CR + "I|55| |NOTA FISCAL DE PRODUTOR 55|"));
    EXPECT_FALSE(texto.contains("H|3|"));
    // The receptions agree on the carrier and the plate's state, not on the plate.
    EXPECT_TRUE(texto.contains("X03|Boiadeiro Ltda|"));
    // A field is filled only where the receptions agree. The two plates differ, so the plate is
    // blank, while both have GO as the state.
    EXPECT_TRUE(texto.contains("X04|55666777000188|" + CR + "X18| |GO| |" + CR));
    // The weights are summed over the receptions: net 4,800 and 2,900 give 7,700, gross 5,000 and
    // 3,000 give 8,000. The species are listed once each, although BOI has two rows.
    EXPECT_TRUE(texto.contains("X26| |BOI, VACA| | |7700.000|8000.000|" + CR)) << texto.toStdString();
    // The producer invoices are named in order with the later of their dates, 22/11/2026. The
    // instalments follow their due dates, so the one of 13/12 comes before the one of 28/12. The
    // partial entry comes from the slaughter batch that is not marked as whole.
    EXPECT_TRUE(texto.contains(
        "Z| |Desconto: 20,00. FUNRURAL 1,50% : 150,00. Adiantamento: 1.000,00. INSS: 230,00. "
        "NFP n. 51 e 55 de 22/11/2026 ENTRADA PARCIAL; Obs. ICMS diferido gado; "
        "Total NFP.: 10.000,00; Desdobramento da(s) NPR(s).: Vlr.: 4.990,00 Venc.: 13/12/2026; Vlr.: 4.990,00 Venc.: 28/12/2026;|"))
        << texto.toStdString();

    // The group's observation only for the parameters' return nature, and only when it has text.
    QString extra = "SELECT string_agg(texto, '') FROM (" + SQLInformacaoExtraFaturamentoEntrada() + ") x";
    // The query runs here outside the source, so its named parameters are replaced by literal
    // text. The surrounding string_agg joins its rows into one value, because Valor is used to
    // read a single result.
    extra.replace(":SEQUENCIAL_NOTA", "7401").replace(":CODIGO_EMPRESA", "71").replace(":TPNF", "'0'");
    // The invoice's item has nature 1101. Another nature, or none, hides the observation; so does
    // group 6, whose text is only a blank, and group 7, which does not exist.
    const struct { const char* natureza; int grupo; bool mostra; } casos[] = {
        {"1101", 5, true}, {"1102", 5, false}, {"NULL", 5, false}, {"1101", 6, false}, {"1101", 7, false}};
    for (const auto& c : casos) {
        Executa(QString("UPDATE korva_pec.parametro_ordem_compra_gado SET codigo_natureza_devolucao = %1, "
                        "id_grupo_icms_devolucao = %2").arg(c.natureza).arg(c.grupo));
        // With the observation hidden the text starts with something else, so the prefix alone
        // tells the two outcomes apart. The check below makes sure that the total of the producer
        // invoices remains in both.
        EXPECT_EQ(Valor(extra).startsWith("ICMS diferido gado; Total NFP.: 10.000,00;"), c.mostra)
            << c.natureza << " " << c.grupo << " " << Valor(extra).toStdString();
        EXPECT_TRUE(Valor(extra).contains("Total NFP.: 10.000,00;"));
    }
}

// The ICMS group's observation follows the product, the order category (none
// for a return of purchases) and the recipient's state.
TEST_F(FaturamentoNFeTXTTest, ObservacaoDoGrupoDeICMSPorProdutoCategoriaEEstado)
{
    // Of the rows for product 701 only the first fits the order's category 3 and the customer's
    // state SP; the others differ in state or in category and would bring the text that must not
    // appear. Product 702 has no category and is tied to material 501, which is how a returned
    // material finds its group.
    for (const QString& comando : QString(R"SQL(
INSERT INTO korva_fis.grupo_icms (id_grupo_icms, descricao, observacao) VALUES
       (1, 'Diferido', 'ICMS diferido conforme decreto'), (2, 'Outro', 'Não deve sair');
INSERT INTO korva_fis.grupo_icms_produto (id_grupo_icms_produto, sequencial_produto, sequencial_categoria_pedido, uf,
       id_grupo_icms) VALUES (1, 701, 3, 'SP', 1), (2, 701, 3, 'MG', 2), (3, 701, 99, 'SP', 2), (4, 702, NULL, 'SP', 1);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, codigo_material) VALUES (702, '1002', 501);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, data_saida, valor_total)
       VALUES (8301, 620, 71, '1', TIMESTAMP '2026-11-15 08:00', 10);
INSERT INTO korva_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida, codigo_fornecedor)
       VALUES (1, 8301, 91);
INSERT INTO korva_mat.item_nota_devolucao (sequencial_item_nota_devolucao, sequencial_nota_devolucao,
       sequencial_nota_entrada, codigo_material, quantidade) VALUES (1, 1, 7101, 501, 1))SQL").split(";\n"))
        Executa(comando);
    FonteNFeTXTBanco fonte(banco_);
    // The map holds the fields the query needs: invoice, company and direction. The observation is
    // expected at the end because the tax details of this billing come before it.
    const QString faturamento = fonte.InformacaoExtra("F", {{"SEQUENCIAL_NOTA", 8101}, {"CODIGO_EMPRESA", 71}, {"tpNF", "1"}});
    EXPECT_TRUE(faturamento.endsWith("; ICMS diferido conforme decreto; ")) << faturamento.toStdString();
    EXPECT_FALSE(faturamento.contains("Não deve sair"));
    // A return of purchases has no order, so the row without a category applies. The material of
    // the returned item leads to product 702, and the state is that of the supplier.
    EXPECT_EQ(fonte.InformacaoExtra("DE", {{"SEQUENCIAL_NOTA", 8301}, {"CODIGO_EMPRESA", 71}, {"tpNF", "1"}}),
              "ICMS diferido conforme decreto; ");
    // Another company's key finds nothing.
    EXPECT_EQ(fonte.InformacaoExtra("DE", {{"SEQUENCIAL_NOTA", 8301}, {"CODIGO_EMPRESA", 72}, {"tpNF", "1"}}), "");
    // A customer's return tells the groups of the sale it returns.
    Executa("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_cliente, nota_entrada)"
            " VALUES (7201, 71, 61, 330)");
    // Only the return and its link to sale 8101 are inserted, with no returned items. The
    // observation can therefore come only from the products of the sale itself.
    Executa("INSERT INTO korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada) VALUES (1, 7201)");
    Executa("INSERT INTO korva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente,"
            " sequencial_nota_saida) VALUES (1, 1, 8101)");
    // The direction is "0" because the customer's return is an incoming invoice, yet the group
    // found is the one chosen by the sale's product, category and state.
    EXPECT_EQ(fonte.InformacaoExtra("DS", {{"SEQUENCIAL_NOTA", 7201}, {"CODIGO_EMPRESA", 71}, {"tpNF", "0"}}),
              "ICMS diferido conforme decreto; ");
}

#include "test_fonte_nfe_txt_banco.moc"
