// The expedition file's renderings, the carriers' mail groups and the trip
// send conditions, without window or database.
#include "src/edocs/expedicao/RenderizacaoExpedicao.h"
#include "src/edocs/integracoes/RegrasIntegracoes.h"
#include "src/edocs/integracoes/RegrasTransportadora.h"

#include <gtest/gtest.h>

#include <QDate>

#include <nlohmann/json.hpp>

using namespace korva::edoc::expedicao;
using namespace korva::edoc::integracoes;

namespace {

// Number masks: the digits of the value left-padded with zeros to the mask's
// length ("0"-masks) or as they stand; hour masks: "HH:MI" of the text.
class FormatadorFalso : public FormatadorMascaras {
public:
    // The mask only decides decimals and zero padding: a comma in it asks for two decimals,
    // otherwise the value is rounded to a whole number. 7 under "999" gives "7" and 0 under "0000"
    // gives "0000". rightJustified does not cut, so a number longer than its mask keeps its
    // digits.
    QString Numero(const QString& mascara, double valor) override
    {
        const QString t = QString::number(valor, 'f', mascara.contains(u',') ? 2 : 0);
        return mascara.startsWith(u'0') ? t.rightJustified(mascara.size(), u'0') : t;
    }
    QString Data(const QString& valor, const QString& mascara) override
    {
        // Sixteen characters is the shortest text that still holds five from position 11, as in
        // "25/12/2024 10:30". A shorter text or another mask throws, which the tests use as the
        // database refusing a value.
        if (mascara != u"HH24:MI" || valor.size() < 16)
            throw std::runtime_error("data inválida: " + valor.toStdString());
        return valor.mid(11, 5);
    }
};

// The three members are the column's name, whether it is numeric, and its mask. The masks pick the
// path through the renderer, so changing one here changes what several cases below prove.
const ColunaExpedicao kNumero{QStringLiteral("Quantidade"), true, QStringLiteral("999")};
const ColunaExpedicao kTexto5{QStringLiteral("Descrição"), false, QStringLiteral("XXXXX")};
const ColunaExpedicao kTexto3{QStringLiteral("Código"), false, QStringLiteral("XXX")};
// For a fixed text the mask is itself the output. The semicolon in it is deliberate: it shows
// which forms must keep it and which must replace it because it is their separator.
const ColunaExpedicao kFixo{QStringLiteral("Texto Fixo"), false, QStringLiteral("A;B")};
const ColunaExpedicao kData{QStringLiteral("Data de Emissão"), false, QStringLiteral("yymm")};
const ColunaExpedicao kHora{QStringLiteral("Hora de Emissão"), false, QStringLiteral("HH24:MI")};
const ColunaExpedicao kZeros{QStringLiteral("Zeros"), false, QStringLiteral("0000")};

// One input line and its expected text. The cells in linha match colunas by position, and a null
// QVariant stands for a null field. nome becomes part of the test's name, so it has to be unique
// and made of letters, digits and underscores.
struct CasoLinha {
    const char* nome;
    QString formato;
    std::vector<ColunaExpedicao> colunas;
    LinhaDados linha;
    QString esperado;
};

class LinhaTextoTest : public ::testing::TestWithParam<CasoLinha> {};

TEST_P(LinhaTextoTest, RendersTheLineOfItsForm)
{
    const CasoLinha& c = GetParam();
    FormatadorFalso formatador;
    // Both sides are compared as std::string because gtest prints that readably when a case fails.
    RenderizadorExpedicao r(c.colunas, formatador);
    EXPECT_EQ(r.LinhaTexto(c.formato, c.linha).toStdString(), c.esperado.toStdString());
}

// Year, month and day all differ, so "2412" for yymm can only come from the year 24 followed by
// the month 12.
const QDate kNatal(2024, 12, 25);

INSTANTIATE_TEST_SUITE_P(
    Formas, LinhaTextoTest,
    ::testing::Values(
        CasoLinha{"F_numero_nulo_sob_9_um_branco", "F", {kNumero, kTexto3}, {QVariant(), QStringLiteral("AB")}, " AB "},
        CasoLinha{"F_numero_sob_9", "F", {kNumero, kTexto3}, {QVariant(7.0), QStringLiteral("ABCDEF")}, "7ABC"},
        CasoLinha{"F_texto_longo_cortado", "F", {kTexto3}, {QStringLiteral("ABCDEF")}, "ABC"},
        CasoLinha{"P_virgula_vira_ponto_depois_da_primeira", "P", {kTexto5, kTexto5},
                  {QStringLiteral("1,5"), QStringLiteral("1,5")}, "1,5;1.5"},
        CasoLinha{"P_texto_fixo_sem_separador", "P", {kTexto3, kFixo}, {QStringLiteral("x"), QVariant()}, "x;A B"},
        CasoLinha{"I_texto_fixo_inteiro", "I", {kTexto3, kFixo}, {QStringLiteral("x"), QVariant()}, "x|A;B"},
        CasoLinha{"P_valor_vazio_deixa_o_separador", "P", {kTexto3, kTexto3}, {QStringLiteral("x"), QVariant()}, "x;"},
        CasoLinha{"P_zeros_dao_a_mascara", "P", {kTexto3, kZeros}, {QStringLiteral("x"), QVariant()}, "x;0000"},
        CasoLinha{"T_virgula_e_texto_fixo", "T", {kTexto5, kTexto5, kFixo},
                  {QStringLiteral("1,5"), QStringLiteral("2,5"), QVariant()}, "1.5,2.5,A;B"},
        CasoLinha{"F_data_yymm", "F", {kData}, {QVariant(kNatal)}, "2412"},
        CasoLinha{"P_data_yymm", "P", {kTexto3, kData}, {QStringLiteral("x"), QVariant(kNatal)}, "x;2412"},
        CasoLinha{"I_data_yymm", "I", {kData, kData}, {QVariant(kNatal), QVariant(kNatal)}, "2412|2412"},
        CasoLinha{"T_data_yymm", "T", {kData, kData}, {QVariant(kNatal), QVariant(kNatal)}, "2412,2412"},
        CasoLinha{"F_hora_pela_mascara_do_banco", "F", {kHora}, {QStringLiteral("25/12/2024 10:30:00")}, "10:30"},
        CasoLinha{"forma_desconhecida_nada", "x", {kTexto3}, {QStringLiteral("A")}, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// A null number comes out as one blank and stays untrimmed, which is why the expected line has ";
// ;". The text column is trimmed: "Ação" is one character short of its five-character mask, yet no
// blank follows it.
TEST(ArquivoExpedicao, CsvHasTheNamesThenRuleAValuesTrimmedButNumbers)
{
    FormatadorFalso formatador;
    RenderizadorExpedicao r({kTexto5, kNumero, kData}, formatador);
    const QByteArray bytes = r.Arquivo(QStringLiteral("E"), {{QStringLiteral("Ação"), QVariant(), QVariant(kNatal)}});
    // Windows-1252: "ç" is 0xE7 and "ã" 0xE3; every line ends in CR LF.
    EXPECT_EQ(bytes, QByteArray("Descri\xe7\xe3o;Quantidade;Data de Emiss\xe3o\r\nA\xe7\xe3o; ;2412\r\n"));
}

// ordered_json is needed for the key check: the plain json type sorts its keys and would put the
// emission date before the description, hiding the column order.
TEST(ArquivoExpedicao, JsonIsOneArrayOfObjectsInColumnOrder)
{
    FormatadorFalso formatador;
    RenderizadorExpedicao r({kTexto5, kNumero, kFixo, kData}, formatador);
    const QByteArray bytes = r.Arquivo(
        QStringLiteral("J"), {{QStringLiteral("Boi"), QVariant(), QVariant(), QVariant(kNatal)},
                              {QStringLiteral("Vaca"), QVariant(2.5), QVariant(), QVariant()}});
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    // A single line feed means the whole array sits on one line, closed by the CR LF checked
    // above.
    EXPECT_EQ(bytes.count('\n'), 1);
    // The letters used here have the same bytes in Latin-1 and Windows-1252, so fromLatin1 reads
    // them correctly. toStdString then yields the UTF-8 that the parser expects, hence the
    // two-byte forms in the keys below.
    const auto json = nlohmann::ordered_json::parse(QString::fromLatin1(bytes).trimmed().toStdString());
    ASSERT_EQ(json.size(), 2u);
    EXPECT_EQ(json[0].begin().key(), "Descri\xc3\xa7\xc3\xa3o");
    // A null number is 0 in JSON, unlike the blank it leaves in the CSV.
    EXPECT_EQ(json[0]["Quantidade"], 0);
    EXPECT_EQ(json[0]["Texto Fixo"], "A;B");
    EXPECT_EQ(json[0]["Data de Emiss\xc3\xa3o"], "2412");
    // The number keeps its fraction although its mask "999" has no decimals, so JSON values do not
    // pass through the mask.
    EXPECT_EQ(json[1]["Quantidade"], 2.5);
    // A null date is an empty string and its key is still present.
    EXPECT_EQ(json[1]["Data de Emiss\xc3\xa3o"], "");
}

// The form letter is case sensitive: "j" has no extension while "J" gives ".json". The optional
// must be tested before it is dereferenced for a form that comes from outside.
TEST(ArquivoExpedicao, UnknownFormMakesNoFileAndHasNoEnding)
{
    FormatadorFalso formatador;
    RenderizadorExpedicao r({kTexto3}, formatador);
    EXPECT_TRUE(r.Arquivo(QStringLiteral("x"), {{QStringLiteral("A")}}).isEmpty());
    EXPECT_FALSE(ExtensaoDoFormato(QStringLiteral("x")).has_value());
    EXPECT_FALSE(ExtensaoDoFormato(QStringLiteral("j")).has_value());
    EXPECT_EQ(*ExtensaoDoFormato(QStringLiteral("E")), u".csv");
    EXPECT_EQ(*ExtensaoDoFormato(QStringLiteral("J")), u".json");
    EXPECT_EQ(*ExtensaoDoFormato(QStringLiteral("F")), u".txt");
}

TEST(ArquivoExpedicao, AValueTheMaskCannotRenderNamesItsPositionAndField)
{
    FormatadorFalso formatador;
    // A text column with a numeric mask: its content has to be read as a number first, and "abc"
    // cannot be.
    const ColunaExpedicao pesoTexto{QStringLiteral("Peso"), false, QStringLiteral("999")};
    RenderizadorExpedicao r({kTexto3, pesoTexto}, formatador);
    EXPECT_THROW(r.Arquivo(QStringLiteral("F"), {{QStringLiteral("A"), QStringLiteral("abc")}}), std::exception);
    // The position counts from 1 and stays readable after the exception, so a caller can build its
    // message from it. "A" in the first column rendered well, so the failure is reported at 2.
    EXPECT_EQ(r.CampoAtual(), u"2 - Peso");
    RenderizadorExpedicao hora({kHora}, formatador);
    EXPECT_THROW(hora.Arquivo(QStringLiteral("P"), {{QStringLiteral("ontem")}}), std::exception);
    EXPECT_EQ(hora.CampoAtual(), u"1 - Hora de Emissão");
}

// Each group fixes one rule of the mask helpers. An invalid date or a text that is no date gives
// an empty optional, not an exception: 31/02/2024 has the right shape but does not exist.
TEST(MascarasExpedicao, DatePatternsEditMasksAndPadding)
{
    EXPECT_EQ(*ReformataData(QStringLiteral("dd/mm/yyyy hh:nn"), QStringLiteral("05/03/2024 07:08:09")),
              u"05/03/2024 07:08");
    // "mm" means minutes when it follows the hour, so the result is 07:08 and not 07:03. In the
    // pattern above, "mm" after the day is the month and "nn" the minutes.
    EXPECT_EQ(*ReformataData(QStringLiteral("hh:mm"), QStringLiteral("05/03/2024 07:08:09")), u"07:08");
    EXPECT_EQ(*ReformataData(QStringLiteral("yyyymmdd"), QStringLiteral("05/03/2024")), u"20240305");
    EXPECT_FALSE(ReformataData(QStringLiteral("yymm"), QStringLiteral("31/02/2024")).has_value());
    EXPECT_FALSE(ReformataData(QStringLiteral("yymm"), QStringLiteral("1.5")).has_value());
    // The characters fill the 9 positions from the left and the hyphen is inserted on the way; the
    // position left without a digit becomes a blank, so the result keeps the mask's length.
    EXPECT_EQ(AplicaMascaraEdicao(QStringLiteral("999-99"), QStringLiteral("1234")), u"123-4 ");
    EXPECT_EQ(CompletaTextoMascara(QStringLiteral("XXXXX"), QStringLiteral("1,5")), u"1,5  ");
    EXPECT_EQ(CompletaTextoMascara(QStringLiteral("XX"), QVariant()), u"  ");
    // Without a mask the width is zero, and even a filled value yields nothing.
    EXPECT_EQ(CompletaTextoMascara(QString(), QStringLiteral("abc")), u"");
}

// Builds the invoices of a single load, with invoice and order numbers rising together. Any of
// them can be recognised by its place: index 20 of a list starting at invoice 1 is invoice 21 of
// order 720.
std::vector<NotaTransportadora> Carga(double romaneio, int quantas, int primeiraNota)
{
    std::vector<NotaTransportadora> notas;
    for (int i = 0; i < quantas; ++i) {
        NotaTransportadora n;
        n.romaneio = romaneio;
        n.transportadora = 3;
        n.notaSaida = primeiraNota + i;
        n.sequencialPedido = 700 + i;
        n.dataEmissao = QDate(2024, 5, 10);
        n.pesoBruto = 12.5;
        n.valorTotal = 1500.0;
        notas.push_back(n);
    }
    return notas;
}

TEST(EmailsTransportadora, TwentyThreeInvoicesMakeTenTenAndThree)
{
    const auto grupos = AgrupaEmails(Carga(44, 23, 1));
    ASSERT_EQ(grupos.size(), 3u);
    const int esperadas[] = {10, 10, 3};
    for (size_t i = 0; i < 3; ++i) {
        // The five leading blanks belong to the entry's layout, and each entry has this label
        // once, so counting it counts invoices.
        EXPECT_EQ(grupos[i].listaNotas.count(QStringLiteral("     Nota: ")), esperadas[i]) << i;
        EXPECT_EQ(grupos[i].listaNotas.endsWith(QStringLiteral("CONTINUE...")), i < 2) << i;
    }
    // primeira is the zero-based index of the group's first invoice in the whole list, not an
    // invoice number.
    EXPECT_EQ(grupos[1].primeira, 10u);
    EXPECT_TRUE(grupos[2].listaNotas.startsWith(QStringLiteral("     Pedido: 720\r\n     Nota: 21\r\n")));
}

TEST(EmailsTransportadora, ALoadEndsItsMailAndTenExactlyHasNoContinue)
{
    auto notas = Carga(50, 10, 1);
    // The second load has a lower number than the first, so the expected order shows that groups
    // follow the input and are not sorted.
    const auto outra = Carga(49, 2, 100);
    notas.insert(notas.end(), outra.begin(), outra.end());
    const auto grupos = AgrupaEmails(notas);
    ASSERT_EQ(grupos.size(), 2u);
    // More mail follows, but for another load, so the first ten are complete and carry no
    // continuation mark.
    EXPECT_FALSE(grupos[0].listaNotas.contains(QStringLiteral("CONTINUE...")));
    EXPECT_EQ(grupos[1].primeira, 10u);
}

TEST(EmailsTransportadora, EntryAndPlaceholdersInAnyCase)
{
    NotaTransportadora n = Carga(44, 1, 6001)[0];
    n.chaveAcesso = QStringLiteral("3524");
    n.placaVeiculo = QStringLiteral("ABC1D23");
    n.razaoSocialTransportadora = QStringLiteral("Transportes Rápidos");
    // The weight uses a decimal comma and is followed by a blank after "Kg"; the total is written
    // without decimals when it is whole. An empty line ends the entry so that the next can follow
    // directly.
    EXPECT_EQ(EntradaNota(n), QStringLiteral("     Pedido: 700\r\n     Nota: 6001\r\n     Data: 10/05/2024\r\n"
                                             "     Chave de Acesso: 3524\r\n     Peso Bruto: 12,5 Kg \r\n"
                                             "     Valor Total: R$ 1500\r\n\r\n"));
    EXPECT_EQ(SubstituiMarcadores(QStringLiteral("<PLACA_VEICULO> <Sequencial_Romaneio> <razao_social_EMPRESA> "
                                                 "<RAZAO_SOCIAL_TRANSPORTADORA> <placa_veiculo>"),
                                  n, QStringLiteral("Frigorífico")),
              u"ABC1D23 44 Frigorífico Transportes Rápidos ABC1D23");
    // The list contains a backslash followed by 1, which a regular expression replacement would
    // read as a back reference. It has to come through unchanged.
    EXPECT_EQ(SubstituiListaNotas(QStringLiteral("Notas:\r\n<LISTA_DADOS_NOTAS>"), QStringLiteral("x\\1")),
              u"Notas:\r\nx\\1");
}

// When trafegusLanca is set, the trafegus value is not looked at; the two monitoring answers are
// still checked, so the same status must not make those functions throw.
struct CasoViagem {
    const char* nome;
    SituacaoRomaneio situacao;
    bool trafegus, envia, cancela;
    bool trafegusLanca = false;  // a status neither "P" nor a number
};

class ViagemTest : public ::testing::TestWithParam<CasoViagem> {};

TEST_P(ViagemTest, DecidesSendAndCancel)
{
    const CasoViagem& c = GetParam();
    if (c.trafegusLanca)
        EXPECT_THROW(EnviaTrafegus(c.situacao), std::exception);
    else
        EXPECT_EQ(EnviaTrafegus(c.situacao), c.trafegus);
    EXPECT_EQ(EnviaMonitoramento(c.situacao), c.envia);
    EXPECT_EQ(CancelaMonitoramento(c.situacao), c.cancela);
}

// "P" sends to both, and "0" to Trafegus alone. "A" and "M" make the Trafegus check throw, since
// it wants a number there, while for monitoring they are sent states. A sent trip can be cancelled
// as in the "A" case, but the 1 in the third value blocks it in the "M" case.
INSTANTIATE_TEST_SUITE_P(
    Romaneios, ViagemTest,
    ::testing::Values(CasoViagem{"pendente_P", {1, 0, 0, "P"}, true, true, false},
                      CasoViagem{"nota_em_G_nao_vai", {1, 1, 0, "P"}, false, false, false},
                      CasoViagem{"sem_monitoramento", {0, 0, 0, "P"}, false, false, false},
                      CasoViagem{"status_zero_so_trafegus", {1, 0, 0, "0"}, true, false, false},
                      CasoViagem{"enviado_A_cancela", {1, 0, 0, "A"}, false, false, true, true},
                      CasoViagem{"enviado_M_com_nota_I_nao_cancela", {1, 0, 1, "M"}, false, false, false, true}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
