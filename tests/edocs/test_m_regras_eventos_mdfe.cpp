// The MDF-e events' window-free rules: the encoded form bodies, the cancel
// reply and the selection's refusal.
#include "src/edocs/mdfe/RegrasEventosMDFe.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

using namespace korva::edoc::mdfe;

namespace {

// The fields as the manager's form parser reads the posted body.
QList<QPair<QString, QString>> Campos(const QStringList& linhas)
{
    // The encoded lines are joined with "&" into one body, as a form post would carry them, so the
    // test sees what a reader of the whole body sees.
    QString corpo = linhas.join(QLatin1Char('&'));
    // QUrlQuery leaves "+" as it is, so the form's blank has to be restored by hand. This must
    // come before the percent decoding: "Frete+%26" becomes "Frete &", while a real plus, sent as
    // %2B, is still encoded here and survives.
    corpo.replace(QLatin1Char('+'), QLatin1Char(' '));
    // The body is split at "&" and "=" first and each piece is decoded afterwards, so an escaped
    // %26 or %3D inside a value cannot start a new field.
    return QUrlQuery(corpo).queryItems(QUrl::FullyDecoded);
}

using Campo = QPair<QString, QString>;

}  // namespace

// Each event's body is built from values holding form delimiters and read back through Campos. The
// lists are compared whole, so a missing, extra, renamed or reordered field fails.
TEST(RegrasEventosMDFe, ValoresComEComercialNaoCriamCampos)
{
    // The justification holds "&", "=", blanks and accented letters. Left unescaped, the "&" would
    // cut it after "Frete " and " carga=erro ção" would turn up as a fourth field.
    const auto cancelamento =
        Campos(CorpoCancelamento(QStringLiteral("3524"), QStringLiteral("Frete & carga=erro ção"),
                                 QStringLiteral("2024-05-10T10:00:00-03:00")));
    EXPECT_EQ(cancelamento, (QList<Campo>{{QStringLiteral("ChaveNota"), QStringLiteral("3524")},
                                          {QStringLiteral("Justificativa"), QStringLiteral("Frete & carga=erro ção")},
                                          {QStringLiteral("DHEvento"), QStringLiteral("2024-05-10T10:00:00-03:00")}}));

    // The offset "+00:00" checks that the plus is escaped; sent raw, it would come back from
    // Campos as " 00:00". The protocol "951&1" does the same for the ampersand.
    const auto encerramento = Campos(CorpoEncerramento({QStringLiteral("3524"), QStringLiteral("2024-05-10T10:00:00+00:00"),
                                                        QStringLiteral("951&1"), QStringLiteral("2024-05-10"),
                                                        QStringLiteral("35"), QStringLiteral("3550308")}));
    // Six values go in and seven fields come out: SequenciaEvento is not among the inputs, so the
    // body builder itself must supply the "1", between the protocol and the closing date.
    EXPECT_EQ(encerramento, (QList<Campo>{{QStringLiteral("ChaveNota"), QStringLiteral("3524")},
                                          {QStringLiteral("DHEvento"), QStringLiteral("2024-05-10T10:00:00+00:00")},
                                          {QStringLiteral("NumProtocolo"), QStringLiteral("951&1")},
                                          {QStringLiteral("SequenciaEvento"), QStringLiteral("1")},
                                          {QStringLiteral("DataEncerramento"), QStringLiteral("2024-05-10")},
                                          {QStringLiteral("CodUfEncerramento"), QStringLiteral("35")},
                                          {QStringLiteral("CodMunicipioEncerramento"), QStringLiteral("3550308")}}));

    // Here five values give seven fields, since the builder adds both SequenciaEvento "1" and
    // Documento "ICO".
    const auto condutor = Campos(CorpoCondutor({QStringLiteral("3524"), QStringLiteral("2024-05-10T10:00:00+00:00"),
                                                QStringLiteral("951"), QStringLiteral("Zé & Filhos"),
                                                QStringLiteral("52998224725")}));
    EXPECT_EQ(condutor, (QList<Campo>{{QStringLiteral("ChaveNota"), QStringLiteral("3524")},
                                      {QStringLiteral("DHEvento"), QStringLiteral("2024-05-10T10:00:00+00:00")},
                                      {QStringLiteral("NumProtocolo"), QStringLiteral("951")},
                                      {QStringLiteral("SequenciaEvento"), QStringLiteral("1")},
                                      {QStringLiteral("Documento"), QStringLiteral("ICO")},
                                      {QStringLiteral("NomeCondutor"), QStringLiteral("Zé & Filhos")},
                                      {QStringLiteral("CPFCondutor"), QStringLiteral("52998224725")}}));
}

// The reply is cut at the first two delimiters into protocol, code and message, and the parsed
// result then decides whether the cancellation counts as accepted.
TEST(RegrasEventosMDFe, RetornoDoCancelamento)
{
    struct Caso {
        const char* retorno;
        // A string rather than a character, because the delimiter may be longer than one, as in
        // the ";;" case.
        const char* delimitador;
        const char* protocolo;
        const char* codigo;
        const char* mensagem;
        bool homologado;
    };
    // Acceptance needs the code to be exactly "135": "1350" is refused, and so is a lone "135",
    // which has no delimiter and therefore lands in the protocol with an empty code. An empty
    // message does not prevent acceptance, as "1|135" shows, and an empty protocol still leaves
    // code and message in their places.
    const Caso casos[] = {
        // The rest of the reply, delimiters and all, is the message.
        {"135240000001|135|Evento registrado|vinculado", "|", "135240000001", "135", "Evento registrado|vinculado", true},
        {"|101|Cancelamento fora de prazo", "|", "", "101", "Cancelamento fora de prazo", false},
        {"P;;135;;Ok", ";;", "P", "135", "Ok", true},
        {"135", "|", "135", "", "", false},
        {"1|135", "|", "1", "135", "", true},
        {"1|1350|x", "|", "1", "1350", "x", false},
    };
    for (const Caso& c : casos) {
        // Names the reply in a failure, since all cases share the same expectations.
        SCOPED_TRACE(c.retorno);
        const RetornoCancelamento r =
            LeRetornoCancelamento(QString::fromUtf8(c.retorno), QString::fromUtf8(c.delimitador));
        EXPECT_EQ(r.protocolo, QString::fromUtf8(c.protocolo));
        EXPECT_EQ(r.codigo, QString::fromUtf8(c.codigo));
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem));
        // Judged on the parsed structure, so a wrong split shows up here as well as in the fields
        // above.
        EXPECT_EQ(CancelamentoHomologado(r), c.homologado);
    }
}

TEST(RegrasEventosMDFe, SelecaoDoCancelamento)
{
    // The trailing blank belongs to the text, and %1 takes the numbers of the refused documents.
    const QString naoAutorizadas = QStringLiteral(
        "Não é permitido o cancelamento da(s) MDFe(s) %1 pois somente é permitido o cancelamento de MDFe Autorizadas! ");
    EXPECT_EQ(AvisoSelecaoCancelamento({{QStringLiteral("12"), QStringLiteral("E")}}), naoAutorizadas.arg(QStringLiteral("12")));
    // Only "A" passes. Number 11 is left out of the notice, while 12 and 13 are listed in
    // selection order, joined by a comma without a blank.
    EXPECT_EQ(AvisoSelecaoCancelamento({{QStringLiteral("11"), QStringLiteral("A")},
                                        {QStringLiteral("12"), QStringLiteral("P")},
                                        {QStringLiteral("13"), QStringLiteral("C")}}),
              naoAutorizadas.arg(QStringLiteral("12,13")));
    // An empty selection gets a notice of its own, not the refusal with an empty list.
    EXPECT_EQ(AvisoSelecaoCancelamento({}), QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! "));
    // An empty text means the selection may go on. QString compares null and empty as equal, so
    // either would satisfy this.
    EXPECT_EQ(AvisoSelecaoCancelamento({{QStringLiteral("11"), QStringLiteral("A")}}), QString());
}

// The events' texts as the clerk reads them, character by character.
TEST(RegrasEventosMDFe, TextosDasRecusasEDosErros)
{
    // The texts are produced while the table is being built; the loop below only compares them.
    const struct {
        QString obtido;
        const char* esperado;
    } casos[] = {
        {AvisoCancelamentoNaoAutorizado(), "Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!"},
        {AvisoEncerramentoNaoAutorizado(), "Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!"},
        {AvisoCondutorNaoAutorizado(),
         "Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!"},
        {MensagemErroEncerramento(),
         "Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em vermelho no campo "
         "\"Progresso\" !"},
        // No blank before "não": the text as the system writes it.
        {CondutorNaoLocalizado(QStringLiteral("77")), "Condutor 77não localizado..."},
        // New: a driver the manifest already carries.
        {AvisoCondutorJaIncluido(QStringLiteral("Ana Boleia"), QStringLiteral("11")),
         "Atenção! O condutor Ana Boleia já está incluído na MDFe 11."},
    };
    // The expected literals are decoded as UTF-8, so the accented letters are compared as
    // characters and not as bytes.
    for (const auto& c : casos)
        EXPECT_EQ(c.obtido, QString::fromUtf8(c.esperado));
}
