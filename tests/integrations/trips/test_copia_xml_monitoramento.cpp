// The copies of the layout-"R" messages kept on the load list.
#include "src/integrations/trips/CopiaXmlMonitoramento.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <pugixml.hpp>

using namespace korva::integracoes::viagens::ravexsoap;

namespace {
// Passed to the copy functions and expected back as the xmlns of the operation element.
const QString kNs = QStringLiteral("http://ravex.teste/sivirafull/Service.asmx");
}

TEST(CopiaXmlMonitoramento, RequisicaoTemTodosOsCamposSenhaVaziaEHoraLocal)
{
    Viagem v;
    v.Identificador = QString("501");
    v.Peso = platform::Decimal::Parse(u"12.50");
    // Built in UTC while the expected text goes through toLocalTime, so the test holds in whatever
    // zone the machine runs. At UTC-3 the field would read "2024-03-01 07:00:00".
    const QDateTime instante(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC);
    v.EstimativaInicio = instante;
    Entrega e;
    // A default invoice has no items, which lets the end of the test tell an empty Itens element
    // from a missing one.
    e.NotasFiscais.Altera().push_back(NotaFiscal{});
    v.Entregas.Altera().push_back(e);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(CopiaRequisicao(v, "usuario", Servico::ImportarViagem, kNs).toUtf8().constData()));
    pugi::xml_node env = doc.child("soap:Envelope");
    EXPECT_EQ(std::string(env.attribute("xmlns:soap").value()), "http://schemas.xmlsoap.org/soap/envelope/");
    EXPECT_TRUE(env.attribute("xmlns:xsd"));
    EXPECT_TRUE(env.attribute("xmlns:xsi"));
    // pugixml compares names literally and does not resolve namespaces, so this finds Body only if
    // it is written without the "soap:" prefix the envelope has.
    pugi::xml_node op = env.child("Body").child("ImportarViagem");
    ASSERT_TRUE(op);
    EXPECT_EQ(std::string(op.attribute("xmlns").value()), kNs.toStdString());
    EXPECT_EQ(std::string(op.child_value("Login")), "usuario");
    // child_value also returns "" for a missing element, so presence has to be asserted before the
    // empty text means anything.
    ASSERT_TRUE(op.child("Senha"));
    EXPECT_EQ(std::string(op.child_value("Senha")), "");
    pugi::xml_node x = op.child("Viagem");
    // Every field, assigned or not.
    int campos = 0;
    for (pugi::xml_node c : x.children()) {
        (void)c;
        ++campos;
    }
    // Counts direct children only: Entregas is one of the 32 however many deliveries it holds. A
    // field added to the trip copy changes this number.
    EXPECT_EQ(campos, 32);
    EXPECT_TRUE(x.child("NumeroOrdemCarregamento"));
    EXPECT_EQ(std::string(x.child_value("InicioCarregamento")), "");
    EXPECT_EQ(std::string(x.child_value("Peso")), "12.5");
    EXPECT_EQ(std::string(x.child_value("Cubagem")), "");
    // Nothing assigned this flag, yet it is written out as False, whereas the unassigned Cubagem
    // and InicioCarregamento come out empty.
    EXPECT_EQ(std::string(x.child_value("PossuiOrdemEspecial")), "False");
    EXPECT_EQ(QString::fromUtf8(x.child_value("EstimativaInicio")),
              instante.toLocalTime().toString("yyyy-MM-dd HH:mm:ss"));
    pugi::xml_node nota = x.child("Entregas").child("Entrega").child("NotasFiscais").child("NotaFiscal");
    ASSERT_TRUE(nota);
    ASSERT_TRUE(nota.child("Itens"));
    EXPECT_FALSE(nota.child("Itens").first_child());
}

TEST(CopiaXmlMonitoramento, RespostaAninhaDoisElementosDaOperacao)
{
    Retorno2 r;
    r.Id = 0;
    // The ampersand and the angle brackets must be escaped in the copy. Left raw, "<x>" would be
    // parsed as an element and the text compared below would differ.
    r.Mensagem = QString::fromUtf8("Placa não cadastrada & <x>");
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(CopiaResposta(r, Servico::CancelarViagem, kNs).toUtf8().constData()));
    // The response element is nested inside another of the same name; with a single level this
    // node is null and the test stops at the ASSERT.
    pugi::xml_node dentro =
        doc.child("soap:Envelope").child("Body").child("CancelarViagemResponse").child("CancelarViagemResponse");
    ASSERT_TRUE(dentro);
    EXPECT_EQ(std::string(dentro.child_value("Id")), "0");
    EXPECT_EQ(QString::fromUtf8(dentro.child_value("Mensagem")), QString::fromUtf8("Placa não cadastrada & <x>"));
    EXPECT_TRUE(dentro.child("Identificador"));
}

TEST(CopiaXmlMonitoramento, DecimalNoFormatoGeral)
{
    // At most 15 significant digits are kept and trailing zeros go: 1234567890123456 has 16
    // digits, so it rounds to 1.23456789012346E+15, while the 15-digit value stays in plain
    // notation. On the small side 0.00001 is still plain and 0.000001 turns into 1E-6.
    const std::pair<const char16_t*, QString> casos[] = {
        {u"12.50", "12.5"},          {u"0.00", "0"},
        {u"-3.1000", "-3.1"},        {u"0.00001", "0.00001"},
        {u"0.000001", "1E-6"},       {u"1234567890123456", "1.23456789012346E+15"},
        {u"123456789012345", "123456789012345"}, {u"1.23456789012345678", "1.23456789012346"},
    };
    for (const auto& [valor, texto] : casos)
        EXPECT_EQ(DecimalGeral(platform::Decimal::Parse(valor)), texto) << QString::fromUtf16(valor).toStdString();
}
