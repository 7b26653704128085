// The cancellation's rules without the window: the posted forms, the
// recipient's cancellation XML cut from its reply, and the texts.
#include "src/edocs/RegrasCancelamento.h"

#include <gtest/gtest.h>

#include <QUrl>

using namespace korva::edoc::cancelamento;

namespace {

// The form as the manager reads it: the lines joined by "&", then split into fields.
QList<QPair<QString, QString>> Campos(const QStringList& Linhas)
{
    // Splitting the joined text again is the point of this helper: a value with a bare "&" would
    // come out as an extra field here, which the size and equality checks then catch.
    QList<QPair<QString, QString>> campos;
    for (const QString& campo : Linhas.join(u'&').split(u'&')) {
        const QString nome = campo.section(u'=', 0, 0);
        // The value is everything after the first "=", so a later "=" stays in the value instead
        // of cutting it short.
        QString valor = campo.section(u'=', 1);
        // "+" becomes a blank before the percent decoding. In the other order a "%2B" would first
        // turn into "+" and then be lost as a blank, and the "+00:00" below would not survive.
        campos.append({nome, QUrl::fromPercentEncoding(valor.replace(u'+', u' ').toUtf8())});
    }
    return campos;
}

TEST(RegrasCancelamento, UmEComercialNaJustificativaNaoCriaOutroCampo)
{
    // The justification holds both separators of the form, "&" and "=". It has to come back as one
    // field with its text unchanged.
    const auto nfe = Campos(FormularioCancelamentoNFe(QStringLiteral("3524"), QStringLiteral("Preço & prazo=errados"),
                                                      QStringLiteral("99888777000166"), QStringLiteral("grupo 1")));
    const QList<QPair<QString, QString>> esperado{{QStringLiteral("ChaveNota"), QStringLiteral("3524")},
                                                  {QStringLiteral("Justificativa"), QStringLiteral("Preço & prazo=errados")},
                                                  {QStringLiteral("CNPJ"), QStringLiteral("99888777000166")},
                                                  {QStringLiteral("Grupo"), QStringLiteral("grupo 1")}};
    // Comparing the whole list pins the names, the values, their order and the absence of a fifth
    // field.
    EXPECT_EQ(nfe, esperado);

    // This justification imitates the field that follows it. Left bare, "a&fuso=+00:00" would
    // split into "a" and a second "fuso", giving six fields instead of five.
    const auto cte = Campos(FormularioCancelamentoCTe(QStringLiteral("3524"), QStringLiteral("a&fuso=+00:00"),
                                                      QStringLiteral("-03:00"), QStringLiteral("1"), QStringLiteral("g")));
    // The size is asserted before indexing, because reading past the end of the list would abort
    // the run instead of failing the test.
    ASSERT_EQ(cte.size(), 5);
    EXPECT_EQ(cte[1], qMakePair(QStringLiteral("Justificativa"), QStringLiteral("a&fuso=+00:00")));
    EXPECT_EQ(cte[2], qMakePair(QStringLiteral("fuso"), QStringLiteral("-03:00")));

    const auto nfse = Campos(FormularioCancelamentoNFSe(QStringLiteral("São Paulo"), QStringLiteral("1"),
                                                        QStringLiteral("77"), 503, QStringLiteral("1"), QStringLiteral("g")));
    ASSERT_EQ(nfse.size(), 6);
    EXPECT_EQ(nfse[0], qMakePair(QStringLiteral("NomeCidade"), QStringLiteral("São Paulo")));
    // The integration id goes in as the number 503 and is read back as text.
    EXPECT_EQ(nfse[3], qMakePair(QStringLiteral("IDIntegracao"), QStringLiteral("503")));
}

TEST(RegrasCancelamento, XmlDoDestinatarioEmQualquerTamanho)
{
    // The XML is 13 + 40000 + 14 = 40027 characters long, beyond the 32767 limit named in the case
    // below, so a cut held to that length would lose the closing mark.
    const QString xml = QStringLiteral("<procCancNFe>") + QString(40000, u'x') + QStringLiteral("</procCancNFe>");
    // The first nine characters of a reply are dropped and the text runs through the first closing
    // mark, mark included. Without that mark 13 characters are kept, which is just the opening
    // "<procCancNFe>" of the example. A reply of four characters gives an empty text.
    const struct {
        const char* caso;
        QString resposta, esperado;
    } casos[] = {
        {"corta depois da marca", QStringLiteral("123456789<procCancNFe>a</procCancNFe>\r\nresto"),
         QStringLiteral("<procCancNFe>a</procCancNFe>")},
        {"primeira marca", QStringLiteral("123456789<a></procCancNFe><b></procCancNFe>"),
         QStringLiteral("<a></procCancNFe>")},
        {"sem marca: 13 caracteres", QStringLiteral("123456789<procCancNFe>incompleto"),
         QStringLiteral("<procCancNFe>")},
        {"além de 32767 caracteres", QStringLiteral("123456789") + xml + QStringLiteral("fim"), xml},
        {"resposta curta", QStringLiteral("1234"), QString()},
    };
    for (const auto& c : casos)
        EXPECT_EQ(XmlCancelamentoDestinatario(c.resposta), c.esperado) << c.caso;
}

TEST(RegrasCancelamento, CaminhoDaConsultaDoXml)
{
    // The key is appended straight after "Filtro=chave=", so the filter's own "=" stays unescaped
    // in the address.
    EXPECT_EQ(CaminhoXmlCancelamentoDestinatario(QStringLiteral("3524")),
              QStringLiteral("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro="
                             "chave=3524"));
}

TEST(RegrasCancelamento, TextosDasRecusasEDosErros)
{
    EXPECT_EQ(AvisoNFeEmMDFe(QStringLiteral("Autorizado")),
              QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a "
                             "situação \"Autorizado\"!"));
    // With an empty argument the quotes are still written, which leaves the pair \"\" before the
    // last exclamation mark.
    EXPECT_EQ(AvisoCTeComTituloBaixado(QString()),
              QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor "
                             "cancele a baixa do Titulo se quiser continuar o Cancelamento!\"\"!"));
    // With true the error passed in is left out and the text sends the user to the "Progresso"
    // field. With false, below, the same "falhou" is appended after a carriage return.
    EXPECT_EQ(ErroCancelamentoNFe(true, QStringLiteral("falhou")),
              QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho "
                             "no campo \"Progresso\" !"));
    EXPECT_EQ(ErroCancelamentoNFe(false, QStringLiteral("falhou")),
              QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rSegue abaixo o erro retornado.\rfalhou"));
}

}  // namespace
