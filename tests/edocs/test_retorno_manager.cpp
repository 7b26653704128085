// Reply lines of the manager as results, the contingency rules, the log
// lines, and the small text rules of the NF-e.
#include "platform/core/Exceptions.h"
#include "src/edocs/RegrasTX2.h"
#include "src/edocs/RetornoManager.h"

#include <gtest/gtest.h>

#include <QDateTime>

using namespace korva::edoc;

namespace {

// Both keys have 44 digits and differ only in the 35th. Counting from zero, positions 20 and 21
// hold the model (55 here), position 34 the emission form (1 here) and the last place the check
// digit (5). The key assertions further down depend on these places.
const QString kChaveNormal = QStringLiteral("35240599888777000166550010000010011000010015");
// 35th digit 4: issued in EPEC.
const QString kChaveEPEC = QStringLiteral("35240599888777000166550010000010014000010015");

// Builds protocol, key, code, reason and situation, then appends resto as it stands. The default
// resto leaves three slots empty, then gives the authorization date, number 1001, series 1 and an
// empty cancellation protocol. Fields are found by position, so one bar more or less in resto
// shifts whatever follows it.
QString Linha(const QString& chave, const QString& cstat, const QString& motivo, const QString& situacao,
              const QString& resto = QStringLiteral("|||10/05/2024 10:01:02|1001|1|"))
{
    return QStringLiteral("135240000099999|") + chave + QLatin1Char('|') + cstat + QLatin1Char('|') + motivo
           + QLatin1Char('|') + situacao + QLatin1Char('|') + resto;
}

TRetornoManager Interpreta(const QString& linha, PaginaRetorno pagina = PaginaRetorno::Outra)
{
    return InterpretarRetornoManager(linha, 7, QStringLiteral("|"), pagina,
                                     [](const QString& s) { return QStringLiteral("desc:") + s; });
}

}  // namespace

TEST(InterpretarRetorno, FieldsAndKeyParts)
{
    const TRetornoManager r = Interpreta(
        Linha(kChaveNormal, QStringLiteral("100"), QStringLiteral("Autorizado o uso da NF-e"),
              QStringLiteral("AUTORIZADA"),
              QStringLiteral("S|a@b.com||10/05/2024 10:01:02|1001|1|PCANC|<nfeProc>x|y</nfeProc>")));
    EXPECT_EQ(r.id_documento, 7);
    EXPECT_EQ(r.protocolo, QStringLiteral("135240000099999"));
    EXPECT_EQ(r.chaveAcesso, kChaveNormal);
    EXPECT_EQ(r.codigoRetorno, QStringLiteral("100"));
    // The manager's word is reduced to a letter before the description is looked up: "AUTORIZADA"
    // becomes "A", and the lookup then yields "desc:A" rather than "desc:AUTORIZADA".
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    EXPECT_EQ(r.descricaoSituacao, QStringLiteral("desc:A"));
    EXPECT_EQ(r.eMailEnviado, QStringLiteral("S"));
    EXPECT_EQ(r.destinatariosEmail, QStringLiteral("a@b.com"));
    EXPECT_EQ(r.dataAutorizacao, QStringLiteral("10/05/2024 10:01:02"));
    EXPECT_EQ(r.numero_documento, QStringLiteral("1001"));
    EXPECT_EQ(r.serie_documento, QStringLiteral("1"));
    EXPECT_EQ(r.protocoloCancelamento, QStringLiteral("PCANC"));
    // The rest of the line, delimiters included, is the XML.
    EXPECT_EQ(r.xmlDestinatario, QStringLiteral("<nfeProc>x|y</nfeProc>"));
    // These three values have no field of their own in the line; they are cut out of the access
    // key by position.
    EXPECT_EQ(r.digitoChaveAcesso, QStringLiteral("5"));
    EXPECT_EQ(r.formaEmissao, QStringLiteral("1"));
    EXPECT_EQ(r.modeloDocumento, QStringLiteral("55"));
    EXPECT_FALSE(r.EPEC);
}

// A truncated reply must not throw. Fields that are closed by a delimiter are kept and the others
// stay empty.
TEST(InterpretarRetorno, ShortLineFillsWhatItHas)
{
    const TRetornoManager r = Interpreta(QStringLiteral("123|") + kChaveNormal + QStringLiteral("|204"));
    EXPECT_EQ(r.protocolo, QStringLiteral("123"));
    EXPECT_EQ(r.chaveAcesso, kChaveNormal);
    // No delimiter follows "204": a middle field comes out empty.
    EXPECT_EQ(r.codigoRetorno, QString());
    EXPECT_TRUE(r.situacao.isEmpty());
    // With no situation in the line the description stays empty too; it does not become a bare
    // "desc:".
    EXPECT_TRUE(r.descricaoSituacao.isEmpty());
    EXPECT_TRUE(r.xmlDestinatario.isEmpty());
}

// The last fields run to the end of their line, not into its line break.
TEST(InterpretarRetorno, UltimosCamposParamNoFimDaLinha)
{
    // The cancellation protocol is the last field here and has no closing bar. It must stop before
    // "\r\n", and nothing after it may be taken for the XML. The third slot of resto, empty in the
    // default, holds a date in this reply, and the number and series still keep their places.
    const TRetornoManager comProtocolo = Interpreta(
        Linha(kChaveNormal, QStringLiteral("101"), QStringLiteral("Cancelamento homologado"),
              QStringLiteral("CANCELADA"), QStringLiteral("||10/05/2024 10:05:00|09/05/2024 15:30:00|1001|1|135240000099999\r\n")));
    EXPECT_EQ(comProtocolo.protocoloCancelamento, QStringLiteral("135240000099999"));
    EXPECT_EQ(comProtocolo.serie_documento, QStringLiteral("1"));
    EXPECT_TRUE(comProtocolo.xmlDestinatario.isEmpty());
    // Here the line ends at the series, which is read as "1" without a closing bar, unlike a
    // middle field such as the return code, which would come out empty.
    const TRetornoManager semProtocolo = Interpreta(
        Linha(kChaveNormal, QStringLiteral("100"), QStringLiteral("Autorizado o uso da NF-e"),
              QStringLiteral("AUTORIZADA"), QStringLiteral("|||10/05/2024 10:01:02|1001|1\n")));
    EXPECT_EQ(semProtocolo.serie_documento, QStringLiteral("1"));
    EXPECT_TRUE(semProtocolo.protocoloCancelamento.isEmpty());
}

// One row of the situation table. The row's nome becomes the suffix of the generated test name, so
// it must be unique and use only letters, digits and underscores, as GoogleTest requires. An
// esperada longer than one letter means the manager's word is kept unmapped.
struct CasoSituacao {
    const char* nome;
    QString chave;
    const char* motivo;
    const char* situacao;
    const char* esperada;
};

class SituacaoDoRetorno : public ::testing::TestWithParam<CasoSituacao> {};

TEST_P(SituacaoDoRetorno, Mapeada)
{
    const CasoSituacao& c = GetParam();
    // Each row is sent with the same code 999, so the outcome can depend only on the key, the
    // reason and the situation.
    const TRetornoManager r = Interpreta(Linha(c.chave, QStringLiteral("999"), QString::fromUtf8(c.motivo),
                                               QString::fromUtf8(c.situacao)));
    EXPECT_EQ(r.situacao, QString::fromUtf8(c.esperada));
}

// The reason can override the situation. "REJEITADA" gives D, but becomes P when the reason speaks
// of a duplicate or an authorized note, or when the key is an EPEC one. The same word "Autorizado"
// leaves "AUTORIZADA" at A, turns "RECEBIDA" into P, and keeps "INUTILIZADA" from becoming D. A
// new rule has to hold against these combinations, not just against the situation word.
INSTANTIATE_TEST_SUITE_P(
    Tabela, SituacaoDoRetorno,
    ::testing::Values(
        CasoSituacao{"autorizada", kChaveNormal, "Autorizado o uso", "AUTORIZADA", "A"},
        CasoSituacao{"autorizada_lote_em_processamento", kChaveNormal, "Lote em processamento", "autorizada", "P"},
        CasoSituacao{"rejeitada", kChaveNormal, "Rejeicao: CNPJ invalido", "REJEITADA", "D"},
        CasoSituacao{"rejeitada_duplicidade", kChaveNormal, "Rejeicao: Duplicidade de NF-e", "REJEITADA", "P"},
        CasoSituacao{"rejeitada_autorizado", kChaveNormal, "NF-e ja AUTORIZADO", "REJEITADA", "P"},
        CasoSituacao{"rejeitada_epec_pela_chave", kChaveEPEC, "Rejeicao: qualquer", "REJEITADA", "P"},
        CasoSituacao{"inutilizada", kChaveNormal, "Inutilizada", "INUTILIZADA", "D"},
        CasoSituacao{"inutilizada_autorizado_mantem_texto", kChaveNormal, "Autorizado", "INUTILIZADA", "INUTILIZADA"},
        CasoSituacao{"recebida_autorizado", kChaveNormal, "Autorizado", "RECEBIDA", "P"},
        CasoSituacao{"recebida", kChaveNormal, "Recebida", "RECEBIDA", "RECEBIDA"},
        CasoSituacao{"cancelada", kChaveNormal, "Cancelamento homologado", "CANCELADA", "C"},
        CasoSituacao{"denegada", kChaveNormal, "Uso denegado", "DENEGADA", "G"},
        CasoSituacao{"encerrada", kChaveNormal, "Encerrado", "ENCERRADA", "E"},
        CasoSituacao{"indevido", kChaveNormal, "Uso INDEVIDO", "DENEGADA", "P"},
        CasoSituacao{"posterior_so_no_mdfe", kChaveNormal, "Posterior a data/hora", "REJEITADA", "D"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(InterpretarRetorno, PosteriorOnlyOnTheManifestPage)
{
    // Seven empty slots follow the situation, so the closing date is the eighth and its protocol
    // the ninth. On the Outra page that eighth slot is where the XML starts, so the page argument
    // decides how the tail of the line is read.
    const QString linha = Linha(kChaveNormal, QStringLiteral("1"), QStringLiteral("Posterior a data/hora"),
                                QStringLiteral("REJEITADA"), QStringLiteral("|||||||20/05/2024|PENC|"));
    // The same reason and situation give D on the Outra page, as the table's last row shows; the
    // MDFe page turns them into P.
    const TRetornoManager r = Interpreta(linha, PaginaRetorno::MDFe);
    EXPECT_EQ(r.situacao, QStringLiteral("P"));
    EXPECT_EQ(r.dataEncerramento, QStringLiteral("20/05/2024"));
    EXPECT_EQ(r.protocoloEncerramento, QStringLiteral("PENC"));
    // The service-tax page shows the code as its own words.
    EXPECT_EQ(Interpreta(Linha(kChaveNormal, QStringLiteral("1"), QStringLiteral("ok"), QStringLiteral("AUTORIZADA")),
                         PaginaRetorno::NFSe)
                  .descricaoSituacao,
              QStringLiteral("A"));
}

// Either sign is enough: emission form 4 in the key, or the word EPEC in the reason. The situation
// "X" and reason "x" are neutral fillers, so each check rests on one sign alone.
TEST(InterpretarRetorno, EpecByTextOrKey)
{
    EXPECT_TRUE(Interpreta(Linha(kChaveEPEC, QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("X"))).EPEC);
    EXPECT_TRUE(Interpreta(Linha(kChaveNormal, QStringLiteral("1"), QStringLiteral("Evento EPEC registrado"),
                                 QStringLiteral("X")))
                    .EPEC);
    // A CT-e key (model 57) is never EPEC of an NF-e.
    QString cte = kChaveEPEC;
    // Positions count from zero, so this swaps the model 55 for 57 and leaves the 35th digit at 4.
    // The model alone must rule EPEC out.
    cte.replace(20, 2, QStringLiteral("57"));
    EXPECT_FALSE(Interpreta(Linha(cte, QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("X"))).EPEC);
}

// A failure in the description lookup is not swallowed: the parser raises a platform exception
// whose text is the fixed warning, a carriage return and the original message.
TEST(InterpretarRetorno, DescriptionErrorCarriesTheWarning)
{
    try {
        InterpretarRetornoManager(Linha(kChaveNormal, QStringLiteral("100"), QStringLiteral("ok"),
                                        QStringLiteral("AUTORIZADA")),
                                  1, QStringLiteral("|"), PaginaRetorno::Outra,
                                  [](const QString&) -> QString { throw platform::Exception(QStringLiteral("sem banco")); });
        // Reached only if nothing was thrown. An exception of another type would pass the catch
        // below and also fail the test.
        FAIL();
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! "
                                              "Verifique! \rsem banco"));
    }
}

TEST(TrataRetorno, ContingencyHits)
{
    // Each mode has its own trigger: FS-DA wants REGISTRADA together with 999, CONTINGENCIA only
    // REGISTRADA in either case, DPEC 124 with RECEBIDO, and EPEC 124 with "Enviado" or
    // "recebido". NORMAL ignores a reply that would be a hit under FS-DA. The codigo of a row
    // without a hit is not read.
    struct Caso {
        const char* modo;
        const char* resposta;
        bool hit;
        const char* codigo;
    } casos[] = {
        {"FS-DA", "x|REGISTRADA|999", true, "999"},     {"FS-DA", "x|REGISTRADA|100", false, ""},
        {"CONTINGENCIA", "registrada", true, "999"},   {"DPEC", "DPEC 124 RECEBIDO", true, "124"},
        {"DPEC", "DPEC 124", false, ""},               {"EPEC", "EPEC|124|Enviado", true, "124"},
        {"EPEC", "EPEC|124|recebido", true, "124"},    {"NORMAL", "REGISTRADA 999", false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo + std::string(" ") + c.resposta);
        TRetornoManager base;
        // The base starts with values that differ from those of a hit, so a rule that fires, or
        // fails to fire, shows up in the result.
        base.situacao = QStringLiteral("REGISTRADA");
        base.codigoRetorno = QStringLiteral("1");
        const TRetornoManager r = trataRetornoManager(9, base, QString::fromUtf8(c.modo), QString::fromUtf8(c.resposta));
        // The document id is set from the argument whether or not a rule matches.
        EXPECT_EQ(r.id_documento, 9);
        if (!c.hit) {
            EXPECT_EQ(r.situacao, QStringLiteral("REGISTRADA"));
            continue;
        }
        EXPECT_EQ(r.situacao, QStringLiteral("P"));
        // The code comes from the rule, not from the base's "1". For CONTINGENCIA it is 999 even
        // though the reply "registrada" contains no number.
        EXPECT_EQ(r.codigoRetorno, QString::fromUtf8(c.codigo));
        EXPECT_EQ(r.descricaoSituacao, QStringLiteral("Processamento"));
        EXPECT_EQ(r.descricaoFormaEmissao, QString::fromUtf8(c.modo));
    }
    TRetornoManager base;
    // The reply has no bars here, so the words are searched for in the whole text and not in
    // particular fields. The wording also depends on the mode: FS-DA speaks of an NFe,
    // CONTINGENCIA of an MDFe.
    EXPECT_EQ(trataRetornoManager(1, base, QStringLiteral("FS-DA"), QStringLiteral("REGISTRADA 999")).descricaoRetorno,
              QStringLiteral("NFe emitida em Contingência FS-DA"));
    EXPECT_EQ(trataRetornoManager(1, base, QStringLiteral("CONTINGENCIA"), QStringLiteral("REGISTRADA")).descricaoRetorno,
              QStringLiteral("MDFe emitido em Contingência"));
}

TEST(TrataRetorno, Epec468AsksToWait)
{
    // Mode and reply are empty, so no contingency rule applies. The EPEC flag and code 468 of the
    // base alone trigger the advice, which is appended after a carriage return so that the
    // original reason is kept.
    TRetornoManager base;
    base.EPEC = true;
    base.codigoRetorno = QStringLiteral("468");
    base.descricaoRetorno = QStringLiteral("Rejeicao");
    EXPECT_EQ(trataRetornoManager(1, base, QString(), QString()).descricaoRetorno,
              QStringLiteral("Rejeicao\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e "
                             "Realize a Trasmissão da NFe Novamente."));
}

TEST(ExibirRetorno, ColourAndText)
{
    // The emission form matters only for P: with FS-DA or EPEC it is green and short, without one
    // it is red and long. D stays red even with FS-DA. An unmapped word such as "RECEBIDA" is
    // shown in black with the long text.
    struct Caso {
        const char* situacao;
        const char* forma;
        Qt::GlobalColor cor;
        bool longo;
    } casos[] = {
        {"A", "", Qt::darkGreen, false},   {"C", "", Qt::darkGreen, false},  {"P", "FS-DA", Qt::darkGreen, false},
        {"P", "EPEC", Qt::darkGreen, false}, {"P", "", Qt::red, true},        {"D", "FS-DA", Qt::red, true},
        {"G", "", Qt::red, true},          {"RECEBIDA", "", Qt::black, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        TRetornoManager r;
        r.situacao = QString::fromUtf8(c.situacao);
        r.descricaoFormaEmissao = QString::fromUtf8(c.forma);
        r.numero_documento = QStringLiteral("1001");
        r.codigoRetorno = QStringLiteral(" 204 ");
        r.descricaoRetorno = QStringLiteral("Motivo");
        const LinhaLog l = exibirRetornoManager(r, QStringLiteral("NFe"));
        EXPECT_EQ(l.cor, QColor(c.cor));
        // The long form adds the return code before the reason. The padded " 204 " must appear
        // with one space before it and two after it.
        EXPECT_EQ(l.texto, c.longo ? QStringLiteral("NFe: 1001 : Código 204  Motivo") : QStringLiteral("NFe: 1001 : Motivo"));
    }
}

TEST(ChaveDaLinha, BetweenFirstAndSecondBar)
{
    EXPECT_EQ(ChaveDaLinha(QStringLiteral("p|K|c")), QStringLiteral("K"));
    // The second bar is optional here: the key may run to the end of the line. A line without a
    // bar gives an empty key and not the whole text.
    EXPECT_EQ(ChaveDaLinha(QStringLiteral("p|K")), QStringLiteral("K"));
    EXPECT_EQ(ChaveDaLinha(QStringLiteral("sem barra")), QString());
}

// A fixed example pins the entire computation, including the order of the two arguments and the
// padded Base64 result, so a change in either shows at once.
TEST(RegrasTX2, HashCSRTAsPublished)
{
    EXPECT_EQ(HashCSRT(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"),
                       QStringLiteral("41180678393592000146558900000006041028190697")),
              QStringLiteral("aWv6LeEM4X6u4+qBI2OYZ8grigw="));
}

// Names match regardless of case, and both spellings of American Express must keep giving 03. An
// unknown or empty name falls back to 99 instead of raising an error.
TEST(RegrasTX2, CardBrands)
{
    EXPECT_EQ(CodigoBandeiraCartao(QStringLiteral("Elo")), QStringLiteral("06"));
    EXPECT_EQ(CodigoBandeiraCartao(QStringLiteral("visa")), QStringLiteral("01"));
    EXPECT_EQ(CodigoBandeiraCartao(QStringLiteral("AMERICAN EXPRESS")), QStringLiteral("03"));
    EXPECT_EQ(CodigoBandeiraCartao(QStringLiteral("AMEREICAN EXPRESS")), QStringLiteral("03"));
    EXPECT_EQ(CodigoBandeiraCartao(QStringLiteral("TICKET")), QStringLiteral("27"));
    EXPECT_EQ(CodigoBandeiraCartao(QStringLiteral("Bandeira Nova")), QStringLiteral("99"));
    EXPECT_EQ(CodigoBandeiraCartao(QString()), QStringLiteral("99"));
}

// The range 920 to 969 includes both ends, and it binds only when the flag is true: series 1
// passes with false and is refused with true.
TEST(RegrasTX2, IndividualIssuerSeries)
{
    EXPECT_NO_THROW(validarSerieEmitentePessoaFisica(920, true));
    EXPECT_NO_THROW(validarSerieEmitentePessoaFisica(969, true));
    EXPECT_NO_THROW(validarSerieEmitentePessoaFisica(1, false));
    // 919 and 970 are the nearest values outside the range, so an off-by-one in either limit fails
    // here.
    for (int serie : {919, 970, 1}) {
        try {
            validarSerieEmitentePessoaFisica(serie, true);
            FAIL() << serie;
        } catch (const platform::Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Atenção! Série %1 não permitida para emitente Pessoa Física. Para "
                                                  "este tipo de emitente utilize série entre 920 e 969")
                                       .arg(serie));
        }
    }
}

TEST(RegrasTX2, BillingDate)
{
    // Turns the outcome into text, "ok" or the exception's message, so that each rule can be
    // checked in one line. Exceptions of other types are not caught and fail the test.
    const auto msg = [](bool existe, const char* situacao, const char* fat, const char* nota) -> QString {
        try {
            RegraDataFaturamento(existe, QString::fromUtf8(situacao), QString::fromUtf8(fat), QString::fromUtf8(nota));
            return QStringLiteral("ok");
        } catch (const platform::Exception& e) {
            return e.Message();
        }
    };
    const QString naoAberta = QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ");
    // A missing date record, status P and a blank status all give the same "not opened" message.
    // Status is judged before the dates: these rows have equal dates and are still refused.
    EXPECT_EQ(msg(false, "", "10/05/2024", "10/05/2024"), naoAberta);
    EXPECT_EQ(msg(true, "P", "10/05/2024", "10/05/2024"), naoAberta);
    EXPECT_EQ(msg(true, " ", "10/05/2024", "10/05/2024"), naoAberta);
    EXPECT_EQ(msg(true, "F", "10/05/2024", "10/05/2024"),
              QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! "));
    // With status A the two dates must be equal. A note dated the 11th against billing on the 10th
    // is reported as later; one dated the 9th gets the other message, which names both dates.
    EXPECT_EQ(msg(true, "A", "10/05/2024", "11/05/2024"),
              QStringLiteral("A Data Movimento 11/05/2024 maior que a Data do Faturamento 10/05/2024"));
    EXPECT_EQ(msg(true, "A", "10/05/2024", "09/05/2024"),
              QStringLiteral("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento "
                             "escolhida na tela principal! (Data Saída Nota: 09/05/2024 Data de Faturamento: "
                             "10/05/2024)"));
    EXPECT_EQ(msg(true, "A", "10/05/2024", "10/05/2024"), QStringLiteral("ok"));
    // 31 February does not exist, so the date cannot be accepted. Only the refusal is pinned, not
    // its wording.
    EXPECT_NE(msg(true, "A", "10/05/2024", "31/02/2024"), QStringLiteral("ok"));
}

TEST(RegrasTX2, EmailLines)
{
    // The order of the lines is part of the expectation. The parentheses around QStringList are
    // needed because the macro would otherwise split its arguments at the commas inside the
    // braces.
    EXPECT_EQ(LinhasEmail(QStringLiteral("a@x,b@x"), QStringLiteral("t@x"), QStringLiteral("1001"), false),
              (QStringList{QStringLiteral("EmailDestinatario=a@x,b@x"), QStringLiteral("EmailCCo=t@x"),
                           QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : 1001"),
                           QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica "),
                           QStringLiteral("AnexaPDF=1")}));
    // Without a main recipient, the second address is trimmed and moves up from blind copy to
    // recipient.
    EXPECT_EQ(LinhasEmail(QString(), QStringLiteral(" t@x "), QStringLiteral("1"), false).first(),
              QStringLiteral("EmailDestinatario=t@x"));
    // Blank counts as empty: with no usable address there is no e-mail block at all, not even a
    // subject.
    EXPECT_TRUE(LinhasEmail(QStringLiteral(" "), QString(), QStringLiteral("1"), false).isEmpty());
    // For a service note the commas between addresses become semicolons, the subject and text
    // change, and no AnexaPDF line is written.
    EXPECT_EQ(LinhasEmail(QStringLiteral("a@x,b@x"), QString(), QStringLiteral("7"), true),
              (QStringList{QStringLiteral("EmailDestinatario=a@x;b@x"),
                           QStringLiteral("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 7"),
                           QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ")}));
}

// The check is true only for a code of the restricted group used strictly before the start. At the
// very instant of the start, code 17 is already accepted, and code 03 is not affected even
// earlier.
TEST(RegrasTX2, PaymentCodesBeforeTheNote)
{
    const QDateTime agora(QDate(2024, 5, 10), QTime(10, 0));
    const QDateTime depois(QDate(2024, 6, 1), QTime(0, 0));
    EXPECT_TRUE(CodigoPagamentoAntesDaVigencia(QStringLiteral("17"), agora, depois));
    EXPECT_FALSE(CodigoPagamentoAntesDaVigencia(QStringLiteral("17"), depois, depois));
    EXPECT_FALSE(CodigoPagamentoAntesDaVigencia(QStringLiteral("03"), agora, depois));
    // The start is printed with its time, midnight included, and the environment name is inserted
    // as given.
    EXPECT_EQ(MensagemPagamentoAntesDaVigencia(depois, QStringLiteral("Homologação")),
              QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir "
                             "do dia 01/06/2024 00:00:00 para o ambiente de Homologação."));
}
