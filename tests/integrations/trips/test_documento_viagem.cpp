// Trip document of the layout-T service: the members in order against a
// golden file, the place texts and the empty trip.
#include "src/integrations/trips/DocumentoViagem.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTimeZone>

using namespace korva::integracoes::viagens;
using platform::Decimal;

namespace {

// Takes plain C strings in the order of the address fields; conhecimentos stays empty until a test
// fills it.
LocalViagem Local(const char* nome, const char* rua, const char* cep, const char* numero, const char* bairro,
                  const char* cidade, const char* uf, const char* lat, const char* lon)
{
    LocalViagem l;
    l.descricao = nome;
    l.logradouro = rua;
    l.cep = cep;
    l.numero = numero;
    l.bairro = bairro;
    l.cidade = cidade;
    l.estado = uf;
    l.latitude = lat;
    l.longitude = lon;
    return l;
}

// Shared by the golden file and the variations: changing a value here means changing
// documento_viagem.json too.
DadosViagem Exemplo()
{
    DadosViagem d;
    d.cabecalho = CabecalhoViagem{"501", "2", "77", "11222333000181", Decimal::Parse(u"1234.50")};
    d.placas = {"ABC1D23"};
    d.cpfsMotoristas = {"12345678909"};
    // A fixed instant and a fixed offset of -3 hours keep the document the same on any day and in
    // any machine zone.
    d.agora = QDateTime(QDate(2026, 3, 10), QTime(8, 0), QTimeZone(-3 * 3600));
    d.coordenadas = "abc~def";
    d.origem = Local("FRIGORIFICO SUL", "AV BRASIL", "86000000", "100", "CENTRO", "LONDRINA", "PR", "-23.31", "-51.16");
    const ConhecimentoViagem cte{"900", Decimal::Parse(u"150.75"), {{"3001", "42", Decimal::Parse(u"800.50")}}};
    LocalViagem a = Local("MERCADO A", LogradouroEntrega("RUA X", "10").toUtf8().constData(), "87000000", "10",
                          "ZONA 1", "4115200", "PR", "-23.42", "-51.93");
    a.conhecimentos = {cte};
    d.locais = {a, Local("MERCADO B", "RUA Y,20", "01000000", "20", "SE", "3550308", "SP", "", "")};
    // The copy takes the freight document along, so removing it from the trip means clearing both
    // places. Only the street differs: "RUA X,10" for the delivery, "RUA X" for the destination.
    d.destino = a;
    d.destino.logradouro = LogradouroDestino("RUA X");
    return d;
}

}  // namespace

TEST(DocumentoViagem, MembrosNaOrdemDoArquivoDeReferencia)
{
    QFile referencia(QStringLiteral(KORVA_FIXTURES_DIR "/trips/documento_viagem.json"));
    ASSERT_TRUE(referencia.open(QIODevice::ReadOnly));
    // Only whitespace at the two ends is ignored; indentation and member order inside must match
    // the file.
    EXPECT_EQ(DocumentoViagem(Exemplo()).trimmed(), QString::fromUtf8(referencia.readAll()).trimmed());
}

TEST(DocumentoViagem, ViagemSemCabecalhoVaiComObjetoVazio)
{
    DadosViagem d = Exemplo();
    d.cabecalho.reset();
    // The header decides alone: plates, drivers and places are all still filled in, yet none of
    // them is written.
    EXPECT_EQ(DocumentoViagem(d).simplified().remove(u' '), R"({"viagem":[{}]})");
}

TEST(DocumentoViagem, DestinoSemConhecimentoNaoLevaOMembro)
{
    DadosViagem d = Exemplo();
    d.destino.conhecimentos.clear();
    d.locais[0].conhecimentos.clear();
    // Members are left out rather than written as empty lists. The invoices live inside the
    // freight documents and vanish with them.
    EXPECT_FALSE(DocumentoViagem(d).contains("conhecimentos"));
    EXPECT_FALSE(DocumentoViagem(d).contains("notas_fiscais"));
}

TEST(DocumentoViagem, DataHoraComDeslocamento)
{
    // Milliseconds take three digits even when they are 6 or 0. A zero offset is written as Z, and
    // 5 * 3600 + 1800 seconds as +05:30.
    EXPECT_EQ(DataHoraViagem(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6), QTimeZone(-3 * 3600))),
              "2026-01-02T03:04:05.006-03:00");
    EXPECT_EQ(DataHoraViagem(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), QTimeZone(0))), "2026-01-02T03:04:05.000Z");
    EXPECT_EQ(DataHoraViagem(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), QTimeZone(5 * 3600 + 1800))),
              "2026-01-02T03:04:05.000+05:30");
}

TEST(DocumentoViagem, TextosDoLocal)
{
    EXPECT_EQ(LogradouroEntrega(" RUA X ", " 10 "), "RUA X,10");
    EXPECT_EQ(LogradouroEntrega(QString::fromUtf8("AVENIDA CONCEIÇÃO DOS CORAÇÕES"), "5"), "AVENIDA CONCEICAO DOS CORACOES,5");
    const QString longa(60, u'R');
    const QString cortada = LogradouroEntrega(longa, "1234");
    // The limit is 50 characters and the number is never what gets cut: ",1234" takes 5, which
    // leaves 45 for the street.
    EXPECT_EQ(cortada, QString(45, u'R') + ",1234");
    EXPECT_EQ(cortada.size(), 50);
    EXPECT_EQ(LogradouroEntrega(QString(45, u'R'), "1234").size(), 50) << "exactly 50 is not cut";
    // The destination's street has no number added and is not cut, even at 60 characters.
    EXPECT_EQ(LogradouroDestino(longa), longa);
    // Accents are replaced by plain letters and the text is cut at 30 characters, here in the
    // middle of NOBRES.
    EXPECT_EQ(DescricaoLocal(QString::fromUtf8("AÇOUGUE SÃO JOÃO DAS CARNES NOBRES LTDA")), "ACOUGUE SAO JOAO DAS CARNES NO");
    EXPECT_EQ(CnpjLocal("11.222.333/0001-81"), "11222333000181");
}

TEST(DocumentoViagem, DuzentosPedidosDaoDuzentosLocaisDeEntrega)
{
    DadosViagem d = Exemplo();
    const LocalViagem base = d.locais[0];
    d.locais.clear();
    for (int i = 0; i < 200; ++i)
        d.locais.push_back(base);
    const QString texto = DocumentoViagem(d);
    // The 200 deliveries plus the origin and the destination, since identical places are not
    // merged.
    EXPECT_EQ(texto.count("\"vloc_descricao\""), 202);
}
