// The coupon consult reply, the contingency rules after a send, the reply
// XML's cleaning and what the send answers.
#include "src/edocs/nfce/RetornoCupom.h"

#include <gtest/gtest.h>

using namespace korva::edoc;
using namespace korva::edoc::cupom;

namespace {

// An access key of 44 digits. Its last digit is the check digit, and index 34 holds the emission
// type, 1 here; the tests below rely on both.
const QString kChave = QStringLiteral("35240599888777000166650010000010011000010012");

// Describes a status by wrapping it in angle brackets, so a test can tell that the description was
// built from the final status letter and not from the word in the reply.
QString Situacao(const QString& s) { return QStringLiteral("<") + s + QStringLiteral(">"); }

TRetornoManager Le(const QString& texto)
{
    // The document id 7 is not in the reply: it is handed in and must come back in id_documento.
    return InterpretarConsulta(texto, 7, QStringLiteral("|"), Situacao);
}

TEST(RetornoCupom, CadaCampoNoSeuLugarEOXmlNoResto)
{
    // Twelve fields are split at the separator and whatever follows the twelfth is the recipient
    // XML. That is why the "|" inside the XML and its line end survive. The eighth field is empty
    // and must not shift the ones after it.
    const TRetornoManager r = Le(QStringLiteral("135240000000001|") + kChave
                                 + QStringLiteral("|100|Autorizado o uso|AUTORIZADA|S|a@b.com||10/05/2024 10:01:00|1001|"
                                                  "1|135240000000009|<nfeProc>a|b</nfeProc>\r\n"));
    EXPECT_EQ(r.id_documento, 7);
    EXPECT_EQ(r.protocolo, QStringLiteral("135240000000001"));
    EXPECT_EQ(r.chaveAcesso, kChave);
    // Taken from the end of the key, not from a field of its own: "...0012" gives "2".
    EXPECT_EQ(r.digitoChaveAcesso, QStringLiteral("2"));
    EXPECT_EQ(r.codigoRetorno, QStringLiteral("100"));
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Autorizado o uso"));
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    // The callback receives the mapped letter "A", not the word "AUTORIZADA".
    EXPECT_EQ(r.descricaoSituacao, QStringLiteral("<A>"));
    EXPECT_EQ(r.eMailEnviado, QStringLiteral("S"));
    EXPECT_EQ(r.destinatariosEmail, QStringLiteral("a@b.com"));
    EXPECT_EQ(r.dataCancelamento, QString());
    EXPECT_EQ(r.dataAutorizacao, QStringLiteral("10/05/2024 10:01:00"));
    EXPECT_EQ(r.numero_documento, QStringLiteral("1001"));
    EXPECT_EQ(r.serie_documento, QStringLiteral("1"));
    EXPECT_EQ(r.protocoloCancelamento, QStringLiteral("135240000000009"));
    EXPECT_EQ(r.xmlDestinatario, QStringLiteral("<nfeProc>a|b</nfeProc>\r\n"));
}

TEST(RetornoCupom, UmaRespostaCurtaPreencheOQueTem)
{
    // The reply stops at the eleventh field, so the series is filled and the two values after it
    // stay empty.
    TRetornoManager r = Le(QStringLiteral("p1|") + kChave + QStringLiteral("|100|Autorizado|AUTORIZADA|N||||1001|7"));
    EXPECT_EQ(r.serie_documento, QStringLiteral("7"));
    EXPECT_EQ(r.protocoloCancelamento, QString());
    EXPECT_EQ(r.xmlDestinatario, QString());
    r = Le(QStringLiteral("Erro sem separadores"));
    // With no separator at all the whole text lands in the first field, so an error message is
    // found in protocolo.
    EXPECT_EQ(r.protocolo, QStringLiteral("Erro sem separadores"));
    EXPECT_EQ(r.chaveAcesso, QString());
    EXPECT_EQ(r.situacao, QString());
    // An empty status keeps an empty description. Passing it through the callback would have given
    // "<>".
    EXPECT_EQ(r.descricaoSituacao, QString());
    r = Le(QString());
    EXPECT_EQ(r.situacao, QString());
    // Blank after the twelfth field: no recipient XML.
    r = Le(QStringLiteral("p|k|100|x|AUTORIZADA|N||||1|1|pc|   \r\n"));
    EXPECT_EQ(r.xmlDestinatario, QString());
}

TEST(RetornoCupom, SituacoesEMotivosQueDeixamEmProcessamento)
{
    // The status word gives the letter first: DENEGADA is G, REJEITADA and INUTILIZADA are D, and
    // REGISTRADA stays as it is. Certain reasons then turn it into P, even over AUTORIZADA when
    // the reason says the note already exists. A reason containing "null" does so for a rejection
    // but not for an authorised or cancelled coupon. With both empty the status stays empty.
    const struct {
        const char* situacao;
        const char* motivo;
        const char* esperada;
    } casos[] = {
        {"AUTORIZADA", "Autorizado o uso", "A"},
        {"autorizada", "Autorizado o uso", "A"},
        {"CANCELADA", "Cancelamento homologado", "C"},
        {"DENEGADA", "Uso denegado", "G"},
        {"REJEITADA", "Rejeição: CNPJ inválido", "D"},
        {"INUTILIZADA", "Inutilizada", "D"},
        {"REGISTRADA", "Registrada", "REGISTRADA"},
        {"REJEITADA", "Rejeição: duplicidade de NF-e", "P"},
        {"REJEITADA", "Lote em processamento", "P"},
        {"AUTORIZADA", "EXISTE NFe JA AUTORIZADO", "P"},
        {"REJEITADA", "Nfe NÃO consta na base de dados da SEFAZ", "P"},
        {"REJEITADA", "nao consta na base de dados da sefaz", "P"},
        {"", "Enviada ao SEFAZ", "P"},
        {"REJEITADA", "valor null", "P"},
        {"AUTORIZADA", "campo NULL", "A"},
        {"CANCELADA", "campo null", "C"},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        // The return code is 100 in every row, so the differences come from the reason and the
        // status alone. In the reply the reason stands before the status.
        const TRetornoManager r = Le(QStringLiteral("p|k|100|") + QString::fromUtf8(c.motivo) + QLatin1Char('|')
                                     + QString::fromUtf8(c.situacao) + QStringLiteral("|N||||1|1|"));
        EXPECT_EQ(r.situacao, QString::fromUtf8(c.esperada)) << c.situacao << " / " << c.motivo;
        EXPECT_EQ(r.descricaoSituacao, r.situacao.isEmpty() ? QString() : Situacao(r.situacao));
    }
}

TEST(RetornoCupom, MaiusculasSoDasLetrasAscii)
{
    // Accented letters are left as they are, so "não" becomes "NãO" and not "NÃO". Texts compared
    // after this conversion depend on how their accents were typed.
    EXPECT_EQ(MaiusculasAscii(QStringLiteral("não consta ção")), QStringLiteral("NãO CONSTA çãO"));
    // "NÃO" written with a capital accented letter is found; the lower one is not.
    EXPECT_EQ(Le(QStringLiteral("p|k|1|NÃO CONSTA NA BASE DE DADOS DA SEFAZ|REJEITADA|")).situacao, QStringLiteral("P"));
    // "não" turns into "NãO", which does not equal the "NÃO" searched for. The reason is therefore
    // not recognised and the rejection keeps its D.
    EXPECT_EQ(Le(QStringLiteral("p|k|1|não consta na base de dados da sefaz|REJEITADA|")).situacao, QStringLiteral("D"));
}

TEST(RetornoCupom, RegrasDeContingenciaPelaDescricaoDaForma)
{
    // The description of the emission form picks the rule, and "FS-DA" and "FSDA" are different
    // rules. "FS-DA" looks for 999 in the reply and takes it as the code; DPEC does the same with
    // 124, for the NF-e but not for the coupon. OFFLINE changes D to R when the reply says
    // registered. "FSDA" and "Contingencia Offline" give P whatever the reply is, and "Normal"
    // changes nothing.
    const struct {
        const char* forma;
        const char* resposta;
        TTipoEnvioNFCe tipo;
        const char* situacao;
        const char* codigo;
        const char* motivo;
    } casos[] = {
        {"FS-DA", "x|REGISTRADA|999", TTipoEnvioNFCe::teNFCE, "D", "999", "NFCe emitida em Contingência FS-DA"},
        {"FS-DA", "x|REGISTRADA|100", TTipoEnvioNFCe::teNFCE, "D", "1", "Rejeição"},
        {"DPEC", "x|dpec 124 recebido", TTipoEnvioNFCe::TeNFE, "D", "124", "NFe emitida em Contingência DPEC"},
        {"DPEC", "x|dpec 124", TTipoEnvioNFCe::teNFCE, "D", "1", "Rejeição"},
        {"OFFLINE", "x|registrada", TTipoEnvioNFCe::teNFCE, "R", "1", "NFCe emitida em Contingência OFFLINE"},
        {"OFFLINE", "x|rejeitada", TTipoEnvioNFCe::teNFCE, "D", "1", "Rejeição"},
        {"FSDA", "qualquer", TTipoEnvioNFCe::teNFCE, "P", "1", "NFCe emitida em Contingência FSDA"},
        {"Contingencia Offline", "qualquer", TTipoEnvioNFCe::teNFCE, "P", "1",
         "NFCe emitida em Contingência Contingencia Offline"},
        {"Normal", "x|REGISTRADA|999", TTipoEnvioNFCe::teNFCE, "D", "1", "Rejeição"},
    };
    for (const auto& c : casos) {
        // A new return for each row, because AplicaContingencia changes it in place and an earlier
        // row would show through.
        TRetornoManager r;
        r.situacao = QStringLiteral("D");
        r.codigoRetorno = QStringLiteral("1");
        r.descricaoRetorno = QStringLiteral("Rejeição");
        AplicaContingencia(r, QString::fromUtf8(c.resposta), QString::fromUtf8(c.forma), c.tipo);
        EXPECT_EQ(r.situacao, QString::fromUtf8(c.situacao)) << c.forma << " " << c.resposta;
        EXPECT_EQ(r.codigoRetorno, QString::fromUtf8(c.codigo)) << c.forma << " " << c.resposta;
        EXPECT_EQ(r.descricaoRetorno, QString::fromUtf8(c.motivo)) << c.forma << " " << c.resposta;
        // A changed reason shows that a rule applied. The form's description is filled in just
        // then and stays empty otherwise.
        const bool marcada = r.descricaoRetorno != u"Rejeição";
        EXPECT_EQ(r.descricaoFormaEmissao, marcada ? QString::fromUtf8(c.forma) : QString());
    }
    TRetornoManager registrada;
    registrada.situacao = QStringLiteral("REGISTRADA");
    AplicaContingencia(registrada, QStringLiteral("x"), QStringLiteral("FSDA"), TTipoEnvioNFCe::teNFCE);
    // The FSDA rule turns D into P above, but it must not overwrite a status that is already
    // REGISTRADA.
    EXPECT_EQ(registrada.situacao, QStringLiteral("REGISTRADA"));
}

TEST(RetornoCupom, LimpezaDoXmlDeRetorno)
{
    // The CDATA opening is found in either case, and the text "\linedelimiter" is removed with it.
    // One "]]>" is taken out, the first, even where there was no opening: "<a/>]]><b/>]]>" keeps
    // its second one.
    const struct {
        const char* entrada;
        const char* saida;
    } casos[] = {
        {"<![CDATA[<nfeProc/>]]>", "<nfeProc/>"},
        {"<![cdata[<nfeProc/>\\linedelimiter]]>", "<nfeProc/>"},
        {"<nfeProc/>", "<nfeProc/>"},
        {"<a/>]]><b/>]]>", "<a/><b/>]]>"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(limparRetornoXML(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.saida)) << c.entrada;
}

TEST(RetornoCupom, IgnorarModoPeloDigitoDaChave)
{
    QString offline = kChave;
    // Index 34 is the 35th digit of the key, the emission type. Changing it from 1 to 9 makes the
    // key an offline one.
    offline[34] = QLatin1Char('9');
    EXPECT_TRUE(IgnorarModo(offline, 1));
    // The mode is ignored when the key says 9 and the current form is something else; when both
    // say 9 there is nothing to ignore.
    EXPECT_FALSE(IgnorarModo(offline, 9));
    EXPECT_FALSE(IgnorarModo(kChave, 1));
    EXPECT_FALSE(IgnorarModo(QString(), 1));
    // A key too short to have a 35th digit, or an empty one, answers false instead of being read
    // past its end.
    EXPECT_FALSE(IgnorarModo(QStringLiteral("123"), 1));
}

TEST(RetornoCupom, OQueOEnvioResponde)
{
    TRetornoManager r;
    // A denied coupon (G) counts as answered just like an authorised one, while a rejection does
    // not, even with form 9. R, or P with the FSDA contingency reason, is accepted with form 9; a
    // batch still in processing with form 1 is not. A manager exception in the reason or a failed
    // send gives false even when the status is A.
    const struct {
        bool falhou;
        const char* situacaoRetorno;
        const char* motivo;
        const char* situacaoCupom;
        int forma;
        bool esperado;
    } casos[] = {
        {false, "A", "Autorizado", "A", 1, true},       {false, "G", "Denegado", "G", 9, true},
        {false, "D", "Rejeição", "D", 1, false},        {false, "D", "Rejeição", "D", 9, false},
        {false, "R", "Contingência", "D", 9, true},     {false, "P", "Contingência FSDA", "P", 9, true},
        {false, "P", "Lote em processamento", "P", 1, false},
        {false, "A", "EspdManException", "A", 1, false}, {true, "A", "Erro ao gravar", "A", 9, false},
        {false, "", "", "", 9, true},
    };
    for (const auto& c : casos) {
        // The same return serves all rows, so both fields that vary are set again each time.
        r.situacao = QString::fromUtf8(c.situacaoRetorno);
        r.descricaoRetorno = QString::fromUtf8(c.motivo);
        EXPECT_EQ(ResultadoEnvio(c.falhou, r, QString::fromUtf8(c.situacaoCupom), c.forma), c.esperado)
            << c.situacaoRetorno << " " << c.motivo << " " << c.forma;
    }
}

}  // namespace
