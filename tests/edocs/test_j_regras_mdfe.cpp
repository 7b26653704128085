// The window-free MDF-e rules: the send reply's keys, the log line, the
// cancellation XML, the e-mail body and the refusals of the smaller actions.
#include "src/edocs/mdfe/RegrasEnvioMDFe.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

using namespace korva::edoc;
using namespace korva::edoc::mdfe;

TEST(RegrasEnvioMDFe, ChavesDaRespostaDoEnvio)
{
    // The usual key is the second field, so "12|KEY1|Lote recebido|" gives KEY1; the rows after it
    // cover the exceptions. fromUtf8 is needed below because the accented rows decide which field
    // is taken.
    struct Caso {
        const char* linha;
        const char* chave;
    } casos[] = {
        {"12|KEY1|Lote recebido|", "KEY1"},
        // "999" or CONTINGÊNCIA in capitals: the key is the first field.
        {"KEY2|999|Registrada|", "KEY2"},
        {"KEY3|Emitido em CONTINGÊNCIA|", "KEY3"},
        {"KEY4|emitido em contingÊncia|", "KEY4"},
        // Only ASCII letters are raised: a lower-case "ê" does not match.
        {"12|KEY5|Contingência|", "KEY5"},
        // No delimiter: an empty key; a key without a closing delimiter too.
        {"sem delimitador", ""},
        {"12|KEY6", ""},
        {"|", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        // A reply line without a usable key still yields one entry, an empty string, so callers
        // must not take a non-empty list as proof that a key was found.
        EXPECT_EQ(ChavesDoEnvio(QString::fromUtf8(c.linha), QStringLiteral("|")), QStringList{QString::fromUtf8(c.chave)});
    }
    // Each non-blank line gives one key, in reply order. The empty line between the two records
    // adds no entry, and both \r\n and \n end a line.
    EXPECT_EQ(ChavesDoEnvio(QStringLiteral("1|A|x\r\n\r\n2|B|y\n"), QStringLiteral("|")),
              (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

TEST(RegrasEnvioMDFe, LinhaDoLoteGanhaOCodigoVazio)
{
    // An empty field goes in right after the key, which moves the message from the third field to
    // the fourth, where the parse below finds it.
    const QString linha = LinhaDoLoteComCodigo(QStringLiteral("135|KEY|Autorizado o uso|AUTORIZADA|"), QStringLiteral("|"));
    EXPECT_EQ(linha, QStringLiteral("135|KEY||Autorizado o uso|AUTORIZADA|"));
    // The adjusted line goes through the real parser to prove that the two agree on positions: the
    // message comes back whole and AUTORIZADA is reduced to "A".
    const TRetornoManager r = InterpretarRetornoManager(linha, 1, QStringLiteral("|"), PaginaRetorno::MDFe, {});
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Autorizado o uso"));
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    // A line with no delimiter has no place for the extra field and comes back unchanged.
    EXPECT_EQ(LinhaDoLoteComCodigo(QStringLiteral("curta"), QStringLiteral("|")), QStringLiteral("curta"));
    // The consult by key: its last field (the closing protocol) is read.
    const QString consulta = LinhaDaConsulta(QStringLiteral("1|K|132|Encerrado|ENCERRADA|||||12|1||11/05/2024 08:00:00|PE9\r\n"),
                                             QStringLiteral("|"));
    // ENCERRADA becomes "E", the closing date comes from the thirteenth field and the protocol
    // from the fourteenth, without the line break that ended the reply.
    const TRetornoManager e = InterpretarRetornoManager(consulta, 1, QStringLiteral("|"), PaginaRetorno::MDFe, {});
    EXPECT_EQ(e.situacao, QStringLiteral("E"));
    EXPECT_EQ(e.dataEncerramento, QStringLiteral("11/05/2024 08:00:00"));
    EXPECT_EQ(e.protocoloEncerramento, QStringLiteral("PE9"));
}

TEST(RegrasEnvioMDFe, LinhaDeResultadoNoLog)
{
    // The return code is left out for "C" and for "P" issued in CONTINGENCIA, both green. The same
    // "P" issued as NORMAL shows the code in red, so situation and form of issue have to be read
    // together. The unlisted "X" falls back to black.
    struct Caso {
        const char* situacao;
        const char* forma;
        const char* texto;
        Qt::GlobalColor cor;
    } casos[] = {
        {"C", "NORMAL", "MDFe: 12 : Resultado: motivo", Qt::darkGreen},
        {"P", "CONTINGENCIA", "MDFe: 12 : Resultado: motivo", Qt::darkGreen},
        {"P", "NORMAL", "MDFe: 12 : Resultado: 105  motivo", Qt::red},
        {"D", "NORMAL", "MDFe: 12 : Resultado: 105  motivo", Qt::red},
        {"G", "NORMAL", "MDFe: 12 : Resultado: 105  motivo", Qt::red},
        {"A", "NORMAL", "MDFe: 12 : Resultado: 105  motivo", Qt::darkGreen},
        {"E", "NORMAL", "MDFe: 12 : Resultado: 105  motivo", Qt::darkGreen},
        {"X", "NORMAL", "MDFe: 12 : Resultado: 105  motivo", Qt::black},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        TRetornoManager r;
        r.situacao = QString::fromLatin1(c.situacao);
        r.descricaoFormaEmissao = QString::fromLatin1(c.forma);
        r.numero_documento = QStringLiteral("12");
        // The spaces around the code matter to the comparison: the expected text has one space
        // before 105 and two after it.
        r.codigoRetorno = QStringLiteral(" 105 ");
        r.descricaoRetorno = QStringLiteral("motivo");
        const LinhaLog l = LinhaRetorno(r);
        EXPECT_EQ(l.texto, QString::fromLatin1(c.texto));
        EXPECT_EQ(l.cor, QColor(c.cor));
    }
}

TEST(RegrasEnvioMDFe, XmlDeCancelamentoAteOFechamento)
{
    // The nine characters before the opening tag are dropped and the text ends at the first
    // closing tag, so the trailing text and the second closing tag do not get in.
    EXPECT_EQ(XmlCancelamento(QStringLiteral("123456789<procCancMDFe><a/></procCancMDFe>\r\nlixo</procCancMDFe>")),
              QStringLiteral("<procCancMDFe><a/></procCancMDFe>"));
    // A cut document is not stored.
    EXPECT_EQ(XmlCancelamento(QStringLiteral("123456789<procCancMDFe><a/>")), QString());
    EXPECT_EQ(XmlCancelamento(QString()), QString());
}

TEST(RegrasEnvioMDFe, CorpoDoEmailNumaLinha)
{
    const QString corpo = CorpoEmail(QStringLiteral("a@b.com"), QStringLiteral("3524"));
    // Separators inside the body must be escaped: "=" travels as %3D and each line break as
    // %0D%0A, while "@" and "." stay as they are.
    EXPECT_FALSE(corpo.contains(QLatin1Char('=')));
    EXPECT_FALSE(corpo.contains(QLatin1Char('\n')));
    EXPECT_FALSE(corpo.contains(QLatin1Char('\r')));
    EXPECT_TRUE(corpo.startsWith(QStringLiteral("EmailDestinatario%3Da@b.com%0D%0AChaveNota%3D3524%0D%0A")))
        << corpo.toStdString();
    // fromPercentEncoding leaves "+" alone, so the pluses become spaces first. Doing it after
    // decoding would also turn a real plus, sent as %2B, into a space.
    const QString texto = QUrl::fromPercentEncoding(QString(corpo).replace(QLatin1Char('+'), QLatin1Char(' ')).toUtf8());
    // The copy fields are sent even when empty, and the last line also ends with \r\n.
    EXPECT_EQ(texto, QStringLiteral("EmailDestinatario=a@b.com\r\nChaveNota=3524\r\nEmailCCo=\r\nEmailCC=\r\n"
                                    "Assunto=Envio de Manifesto Eletrônico de Documentos Fiscais\r\n"
                                    "Texto=Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais\r\n"
                                    "AnexaPDF=1\r\n"));
}

TEST(RegrasEnvioMDFe, RecusasDeExportacaoEmailEObservacoes)
{
    // Each pair is a document number and its situation. Only "A" and "C" pass here, so 14 and 15
    // are the ones named, in selection order and joined by a comma without a space.
    const std::vector<ManifestoSelecionado> mistos{{"12", "A"}, {"13", "C"}, {"14", "E"}, {"15", "D"}};
    EXPECT_EQ(AvisoExportacao(mistos),
              QStringLiteral("O(s) MDFe(s) 14,15 selecionado(s) não podem ser exportados! Somente é permitido exportar "
                             "XML de MDFes Autorizados ou Cancelados! "));
    EXPECT_EQ(AvisoReenvioEmail(mistos),
              QStringLiteral("Para a(s) mdfe(s) 14,15 selecionada(s) não é permitido envio de email! Somente é "
                             "permitido enviar e-mail de MDFes Autorizadas ou Canceladas! "));
    const std::vector<ManifestoSelecionado> validos{{"12", "A"}, {"13", "C"}};
    // An empty message means the action may go ahead.
    EXPECT_EQ(AvisoExportacao(validos), QString());
    EXPECT_EQ(AvisoReenvioEmail(validos), QString());
    // An empty selection is refused with its own message; otherwise it would look like a selection
    // with nothing to object to.
    EXPECT_EQ(AvisoExportacao({}), QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! "));
    EXPECT_EQ(AvisoReenvioEmail({}), QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! "));
    EXPECT_EQ(AvisoObservacoes({}), QStringLiteral("Selecione um mdfe para prosseguir!"));
    // One document outside "D" is enough to refuse the whole selection, and this message names no
    // numbers.
    EXPECT_EQ(AvisoObservacoes({{"1", "D"}, {"2", "P"}}),
              QStringLiteral("Somente é permitido alterar observações de MDFe em digitaçao!"));
    EXPECT_EQ(AvisoObservacoes({{"1", "D"}}), QString());
}
