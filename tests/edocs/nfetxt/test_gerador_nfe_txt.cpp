// The NF-e text-file generator over a source of rows in memory: the texts
// kept per invoice, the batch file, the numbering and the not-generated list.
#include "src/edocs/nfetxt/GeradorNFeTXT.h"

#include "platform/core/Exceptions.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/support/FalhaInjetada.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace korva::edoc::nfetxt;

namespace {

// Lines of the generated text and of the messages end in a bare carriage return, so the expected
// strings join their parts with this and not with a line feed.
const QString CR = QString(QChar(13));

// Invoices 10, 11 and 12 have header rows; 13 exists without one (its
// supplier's postal code is not registered); 99 does not exist.
class FonteMemoria : public FonteNFeTXT {
public:
    // The invoice number is 100 + Seq, so 13 becomes 113. That gives a listed invoice a number
    // that differs from its sequence. An empty optional is how the source says an invoice does not
    // exist.
    std::optional<NotaSolicitada> NotaSolicitada_(const QString&, qint64 Seq) override
    {
        if (Seq < 10 || Seq > 13)
            return std::nullopt;
        return MontaNotaSolicitada(Seq, 100 + Seq, "1", "7", "Fornecedor " + QString::number(Seq));
    }
    QList<QVariantMap> Cabecalhos(const QString&, const QList<qint64>& Seqs) override
    {
        QList<QVariantMap> r;
        // Asked for 10, 11, 12, 13 and 99, this gives three rows in the order asked. Invoice 10
        // gets the id 1010 and the number 110, which the expected file names and id lists below
        // rely on.
        for (qint64 s : Seqs)
            if (s >= 10 && s <= 12)
                r << QVariantMap{{"SEQUENCIAL_NOTA", s}, {"ID_NOTA_FISCAL", 1000 + s}, {"NNF", 100 + s},
                                 {"SEQUENCIAL_ROMANEIO", 55}, {"CPF_CNPJ_TRANS", "X05|"}, {"INFCPL", "Obs"}};
        return r;
    }
    // Empty item, reference and title lists are enough here, because a header row alone already
    // makes an invoice text.
    QList<QVariantMap> Itens(const QString&, const QVariantMap&) override { return {}; }
    QList<QVariantMap> Referenciadas(const QString&, const QVariantMap&) override { return {}; }
    QList<QVariantMap> Titulos(const QString&, qint64, const QVariantMap&) override { return {}; }
    QString InformacaoExtra(const QString&, const QVariantMap&) override
    {
        // An empty erroExtra means no failure. The throw happens while an invoice is being read,
        // so the generator has to add the name of the failing step to this message.
        if (!erroExtra.isEmpty())
            throw platform::Exception(erroExtra);
        // The leading space is what separates this text from the header's INFCPL: "Obs" and "
        // extra" give "Obs extra".
        return " extra";
    }
    // Stays set until cleared, so a test that goes on after the failure must clear it first.
    QString erroExtra;
};

// Binds the generator to the test database and the memory source. All five invoices go into every
// run made through Gera, so each test also meets the one without a header row and the one that
// does not exist.
class GeradorNFeTXTTest : public BancoDeTeste {
protected:
    ResultadoGeracaoNFe Gera(const QString& tipo, double primeiro, int ambiente, int tipoEmissor,
                             const QString& pasta)
    {
        ConfiguracaoEmissor emissor;
        emissor.pasta = pasta;
        emissor.ambiente = ambiente;
        emissor.tipoEmissor = tipoEmissor;
        // A new generator for each call keeps the numbering of one run from carrying over into the
        // next. The stored rows and the folder do carry over within a test.
        GeradorNFeTXT gerador(banco_, fonte_);
        gerador.AoLerNota = aoLerNota_;
        gerador.AoGravar = aoGravar_;
        // The slash in the user name is deliberate input: it must vanish from the file name
        // (ANALU) but stay in the stored user column (ANA/LU).
        return gerador.Gera({10, 11, 12, 13, 99}, tipo, primeiro, emissor, "ANA/LU", momento_);
    }
    QByteArray Le(const QString& caminho)
    {
        // A file that cannot be opened reads as empty bytes, so callers compare with content that
        // is not empty.
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The table name is put straight into the SQL text, so pass only literals. Type "F" is kept in
    // arquivo_texto_nfe and "ES" in arquivo_texto_nfe_entrada.
    int Guardados(const char* tabela) { return Valor(QString("SELECT count(*) FROM korva_mat.%1").arg(tabela)).toInt(); }

    FonteMemoria fonte_;
    QTemporaryDir pasta_;
    // Left empty unless a test sets them, so the generator must also run without callbacks.
    std::function<void()> aoLerNota_, aoGravar_;
    // A fixed moment makes the file name predictable: it appears there as 20122026083015, day
    // first.
    const QDateTime momento_{QDate(2026, 12, 20), QTime(8, 30, 15)};
};

}  // namespace

TEST_F(GeradorNFeTXTTest, FaturamentoEmHomologacaoNumeraDesdeOPrimeiroEGravaOLote)
{
    const auto r = Gera("F", 500, 2, 2, pasta_.path());
    // Forced numbers run from 500 over the three invoices with header rows, ending at 502; invoice
    // 13 uses up no number. The suffix comes from the header's SEQUENCIAL_ROMANEIO, 55.
    EXPECT_EQ(r.arquivo, "NFe_500-502_ANALU_20122026083015(Romaneio_55).txt");
    const QString texto = QString::fromLatin1(Le(QDir(pasta_.path()).filePath(r.arquivo)));
    // The batch has one heading with the count of invoices, followed by their texts.
    EXPECT_TRUE(texto.startsWith("NOTA FISCAL|3|" + CR + "A|"));
    EXPECT_TRUE(texto.contains("|500|"));
    EXPECT_TRUE(texto.contains("|501|"));
    EXPECT_TRUE(texto.contains("|502|"));
    // The header has no INFADFISCO, so that field is empty between its bars.
    EXPECT_TRUE(texto.contains("Z||Obs extra|"));
    EXPECT_EQ(r.mensagem, "Arquivo " + r.arquivo + " gerado com sucesso!" + CR + "Salvo em: " + pasta_.path());
    EXPECT_EQ(Guardados("arquivo_texto_nfe"), 3);
    // The text kept per invoice has its own heading with a count of 1, unlike the batch file's 3.
    EXPECT_TRUE(Valor("SELECT nfe FROM korva_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = 11")
                    .startsWith("NOTA FISCAL|1|" + CR + "A|"));
    EXPECT_EQ(Valor("SELECT usuario_criacao FROM korva_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = 10"),
              "ANA/LU");
    // 13 exists without a header row: listed; 99 does not exist: not listed.
    ASSERT_EQ(r.naoGeradas.size(), 1);
    // 100 + 13 gives 113, padded with zeros to nine digits.
    EXPECT_EQ(r.naoGeradas.first().numero, "000000113");
    EXPECT_EQ(r.idsNotaFiscal, (QList<qint64>{1010, 1011, 1012}));

    // A second generation replaces the kept text; production keeps the own numbers.
    const auto p = Gera("F", 500, 1, 2, pasta_.path());
    // Environment 1 ignores the given first number 500, so the headers' own numbers 110 to 112
    // name the file.
    EXPECT_TRUE(p.arquivo.startsWith("NFe_110-112_"));
    // Still three rows: the second run replaced the text of each invoice instead of adding
    // another.
    EXPECT_EQ(Guardados("arquivo_texto_nfe"), 3);
}

TEST_F(GeradorNFeTXTTest, EmissorWebSoListaOsRegistrosParaAConferencia)
{
    // Emitter types 1 and 3 get only the ids back, whereas type 2 writes a file and keeps the
    // texts.
    for (int tipoEmissor : {1, 3}) {
        const auto r = Gera("ES", -1, 2, tipoEmissor, pasta_.path());
        EXPECT_EQ(r.idsNotaFiscal, (QList<qint64>{1010, 1011, 1012}));
        EXPECT_TRUE(r.arquivo.isEmpty());
        // Invoice 13 has no header row here either, yet for these emitters it is not reported.
        EXPECT_TRUE(r.naoGeradas.isEmpty());
        EXPECT_TRUE(QDir(pasta_.path()).isEmpty());
        EXPECT_EQ(Guardados("arquivo_texto_nfe_entrada"), 0);
    }
}

TEST_F(GeradorNFeTXTTest, FalhaAoGuardarOSegundoTextoNaoGravaArquivoNemTextos)
{
    // The injected failure hits only the row of invoice 11. Invoice 10 comes before it in the
    // request, so the count of zero at the end shows that one failed row undoes the whole run.
    korva::test::FalhaInjetada falha(banco_, "korva_mat.arquivo_texto_nfe_entrada", "NEW.sequencial_nota_entrada = 11");
    try {
        Gera("ES", -1, 2, 2, pasta_.path());
        // Reached only if Gera returns normally; FAIL marks the test as failed and leaves it.
        FAIL() << "sem erro";
    } catch (const platform::Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(" - Erro ao registro de log: " + CR)) << e.Message().toStdString();
        // The database's own error text must survive behind the step's prefix.
        EXPECT_TRUE(e.Message().contains(falha.Mensagem()));
    }
    EXPECT_TRUE(QDir(pasta_.path()).isEmpty());
    EXPECT_EQ(Guardados("arquivo_texto_nfe_entrada"), 0);
}

TEST_F(GeradorNFeTXTTest, ErrosDosPassosLevamSuaMensagem)
{
    // Compared in full below: prefix of the step, carriage return, then the source's message
    // unchanged.
    fonte_.erroExtra = "sem conexão";
    try {
        Gera("DS", -1, 2, 2, pasta_.path());
        FAIL() << "sem erro";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), " - Erro ao selecionar as informações adicionais da nota: " + CR + "sem conexão");
    }
    // Without this the next run would also have the extra information as a reason to fail.
    fonte_.erroExtra.clear();
    try {
        // The memory source ignores the type, so the error for an unknown one does not come from
        // it.
        Gera("XX", -1, 2, 2, pasta_.path());
        FAIL() << "sem erro";
    } catch (const platform::Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(" - Erro ao selecionar os dados da(s) nota(s): " + CR));
    }
}

TEST_F(GeradorNFeTXTTest, PastaRelativaOuAusenteELinkNaoGravam)
{
    // A relative path, an absolute path that does not exist and an empty path must all be refused
    // with the same message.
    for (const QString& pasta : {QString("relativa/nfe"), pasta_.filePath("nao_existe"), QString()}) {
        try {
            Gera("ES", -1, 2, 2, pasta);
            FAIL() << pasta.toStdString();
        } catch (const platform::Exception& e) {
            // The headers carry a SEQUENCIAL_ROMANEIO of 55, yet the name has no suffix, because
            // only type "F" adds it.
            EXPECT_TRUE(e.Message().startsWith(" - Erro ao salvar o arquivo: NFe_110-112_ANALU_20122026083015.txt" + CR
                                               + "Verifique se o caminho " + pasta + " está acessível." + CR))
                << e.Message().toStdString();
        }
        // The counterpart of the storing failure above: when the file cannot be written, no text
        // is kept either, so the two succeed or fail together.
        EXPECT_EQ(Guardados("arquivo_texto_nfe_entrada"), 0);
    }
    // A link where the file goes is not followed: its target stays as it was.
    const QString alvo = pasta_.filePath("alvo.txt");
    QFile f(alvo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("intacto");
    f.close();
    // The link must have exactly the name the generator will choose, which works only because
    // user, numbers and moment are fixed.
    ASSERT_TRUE(QFile::link(alvo, pasta_.filePath("NFe_110-112_ANALU_20122026083015.txt")));
    EXPECT_THROW(Gera("ES", -1, 2, 2, pasta_.path()), platform::Exception);
    EXPECT_EQ(Le(alvo), QByteArray("intacto"));
    EXPECT_EQ(Guardados("arquivo_texto_nfe_entrada"), 0);
}

TEST_F(GeradorNFeTXTTest, RotinasDoServidorDaNotaEmTexto)
{
    // The script is cut at each semicolon followed by a line feed and run one statement at a time,
    // so that pair must not occur inside a value.
    for (const QString& comando : QString(R"SQL(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES (71, 'Emitente', '99.888.777/0001-66', 'SP');
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, data_emissao)
     VALUES (7101, 71, 1234, '2', DATE '2026-11-05');
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES (71101, 'Compra p/ industrialização'),
       (71102, 'Compra p/ comercialização');
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_natureza_operacao,
       base_calculo_icms, valor_icms_nfe, base_calculo_icms_st, valor_icms_st) VALUES
       (1, 7101, 71102, 100.00, 12.00, 50.00, 3.00), (2, 7101, 71101, 10.50, 1.26, NULL, NULL))SQL")
                                     .split(";\n"))
        Executa(comando);
    const QString chave = Valor("SELECT korva_mat.chave_acesso_nfe(7101, 'E')");
    // The parts are state 35, year and month 2611, the 14 digits of the CNPJ, model 55, series
    // 002, number 000001234 and the sequence as 000007101: 2+4+14+2+3+9+9 = 43 digits.
    EXPECT_EQ(chave.left(43), "3526119988877700016655002000001234000007101");
    // Modulus 11 over the 43 digits, weights 2..9 from the right.
    int soma = 0, peso = 2;
    // Index 42 is the last of the 43 digits; index 43 holds the check digit itself and stays out
    // of the sum.
    for (int i = 42; i >= 0; --i) {
        soma += chave.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    EXPECT_EQ(chave.size(), 44);
    // For this key the sum is 672 and the remainder 1. Since 11 - 1 = 10 does not fit in one
    // digit, remainders 0 and 1 give 0.
    EXPECT_EQ(chave.at(43).digitValue(), resto < 2 ? 0 : 11 - resto);
    EXPECT_EQ(Valor("SELECT korva_mat.chave_acesso_nfe(7101, 'EG')"), chave);
    // An unknown invoice gives null, and so does a known one asked for under the kind 'S'.
    EXPECT_TRUE(Valor("SELECT korva_mat.chave_acesso_nfe(7199, 'E')").isNull());
    EXPECT_TRUE(Valor("SELECT korva_mat.chave_acesso_nfe(7101, 'S')").isNull());

    EXPECT_EQ(Valor("SELECT korva.codigo_uf_ibge('sp')"), "35");
    EXPECT_TRUE(Valor("SELECT korva.codigo_uf_ibge('XX')").isNull());
    // Punctuation is dropped, ISENTO passes through and null becomes ISENTO. With 'P' the digits
    // are padded to twelve behind the letter.
    EXPECT_EQ(Valor("SELECT korva.completar_ie('123.456.789', 'MG', 'J')"), "123456789");
    EXPECT_EQ(Valor("SELECT korva.completar_ie('ISENTO', 'SP', 'J')"), "ISENTO");
    EXPECT_EQ(Valor("SELECT korva.completar_ie(NULL, 'SP', 'F')"), "ISENTO");
    EXPECT_EQ(Valor("SELECT korva.completar_ie('P-1234', 'SP', 'P')"), "P000000001234");

    // Operation 71101 comes first although item 1 carries 71102, so the names do not follow the
    // order of the items.
    EXPECT_EQ(Valor("SELECT korva_mat.concatena_cfop_entrada(7101)"),
              "Compra p/ industrialização / Compra p/ comercialização");
    // Sums over both items: 100.00 + 10.50 = 110.50, and for the tax 12.00 + 1.26 = 13.26.
    EXPECT_EQ(Valor("SELECT korva_mat.f_base_icms(7101)"), "110.50");
    EXPECT_EQ(Valor("SELECT korva_mat.f_valor_icms(7101)"), "13.26");
    // The second item's null counts as nothing instead of making the sum null.
    EXPECT_EQ(Valor("SELECT korva_fis.base_icms_substituicao_entr(7101)"), "50.00");
    EXPECT_EQ(Valor("SELECT korva_fis.valor_icms_substituicao_entr(7101)"), "3.00");
    // An invoice without items gives 0, not null.
    EXPECT_EQ(Valor("SELECT korva_mat.f_base_icms(7199)"), "0");
    EXPECT_EQ(Valor("SELECT korva.extenso_ingles(1234.5, 1)"), "1234 AND 50/100");
    EXPECT_EQ(Valor("SELECT korva.extenso_ingles(NULL, 1)"), "0 AND 00/100");
}

// The writing step starts once every invoice was read and before anything is
// stored or written, for every emitter; without header rows it never starts.
TEST_F(GeradorNFeTXTTest, PassoDeGravacaoComecaDepoisDaLeituraEAntesDeGuardar)
{
    // Type 1 must run first. Type 2 leaves three texts and a file behind, which would break the
    // zero counts of a run after it.
    for (int tipoEmissor : {1, 2}) {
        int lidas = 0;
        QStringList passos;
        aoLerNota_ = [&] { ++lidas; };
        // The counts are taken at the moment the hook runs, so they show what had been read and
        // written by then. The lambdas refer to variables of this loop pass and are set anew in
        // each.
        aoGravar_ = [&] {
            passos << QString("lidas=%1 textos=%2 arquivos=%3")
                          .arg(lidas)
                          .arg(Guardados("arquivo_texto_nfe_entrada"))
                          .arg(QDir(pasta_.path()).entryList(QDir::Files).size());
        };
        const auto r = Gera("ES", -1, 2, tipoEmissor, pasta_.path());
        // A single entry also proves that the hook ran just once. Type 1 reads no invoice, hence
        // lidas=0.
        EXPECT_EQ(passos, QStringList{QString("lidas=%1 textos=0 arquivos=0").arg(tipoEmissor == 2 ? 3 : 0)})
            << tipoEmissor;
        EXPECT_EQ(Guardados("arquivo_texto_nfe_entrada"), tipoEmissor == 2 ? 3 : 0);
        EXPECT_EQ(r.arquivo.isEmpty(), tipoEmissor != 2);
    }
    bool comecou = false;
    aoGravar_ = [&] { comecou = true; };
    ConfiguracaoEmissor emissor;
    emissor.pasta = pasta_.path();
    GeradorNFeTXT gerador(banco_, fonte_);
    // Only AoGravar is handed over; aoLerNota_ still refers to a counter that ended with the loop.
    gerador.AoGravar = aoGravar_;
    gerador.Gera({13, 99}, "ES", -1, emissor, "ANA", momento_);
    EXPECT_FALSE(comecou);
}
