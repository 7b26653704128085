// The service invoice's talk with the manager: the batch heading, the consult
// paths, the reading of replies, the e-mail texts and the typed key's check.
#include "platform/core/Exceptions.h"
#include "src/edocs/nfse/RegrasNFSe.h"

#include <gtest/gtest.h>

using namespace korva::edoc;
using namespace korva::edoc::nfse;

// The heading is compared as an ordered list, so both the lines and their order are fixed. The
// city name goes out as it came in, accent included.
TEST(LoteNFSe, CabecalhoPorCidade)
{
    EXPECT_EQ(CabecalhoLoteNFSe(QStringLiteral("ARAÇATUBA")),
              (QStringList{"formato=tx2", "padrao=TecnoNFSe", QStringLiteral("nomecidade=ARAÇATUBA")}));
    // The city with a layout of its own names no standard.
    EXPECT_EQ(CabecalhoLoteNFSe(QStringLiteral("BIRIGUI")), (QStringList{"formato=tx2", "nomecidade=BIRIGUI"}));
    // The city is matched as a whole name, ignoring letter case and a trailing blank. BIRIGUIA
    // starts with the same letters and must still be refused, so a prefix test would not do.
    EXPECT_TRUE(CidadeLayoutProprio(QStringLiteral("Birigui ")));
    EXPECT_FALSE(CidadeLayoutProprio(QStringLiteral("BIRIGUIA")));
}

// Follows one refused RPS through three steps: the error line is recognised, its number and series
// are taken out, and both go into the path that asks for the invoice already there.
TEST(LoteNFSe, RpsExistenteRespondidoPelaConsultaPorRps)
{
    // The number and the series each stand in parentheses after their own word, and this is where
    // 1234 and A1 come from.
    const QString linha =
        QStringLiteral("EspdManNFSeJaExiste: O rps(1234) de série(A1) já existe para o cnpj 99888777000166");
    EXPECT_TRUE(LinhaRpsExistente(linha));
    // Recognition must not depend on letter case, while an ordinary reply split by bars must not
    // be mistaken for this error.
    EXPECT_TRUE(LinhaRpsExistente(linha.toLower()));
    EXPECT_FALSE(LinhaRpsExistente(QStringLiteral("123|45|100|ok|AUTORIZADA")));
    const RpsDaLinha rps = RpsDaLinhaExistente(linha);
    EXPECT_EQ(rps.numero, u"1234");
    EXPECT_EQ(rps.serie, u"A1");
    // The CNPJ is an argument of its own and is not read from the error line. The plus signs
    // around "and" belong to the query and stay as they are; only the values put between them are
    // encoded.
    EXPECT_EQ(CaminhoConsultaPorRps(QStringLiteral("99888777000166"), rps.numero, rps.serie),
              QStringLiteral("/ManagerAPIWeb/nfse/consulta?Campos=nprotocolo,idintegracao,motivo,situacao,envemail,"
                             "email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc&Visao=TspdNFSe&Filtro=cnpj="
                             "99888777000166+and+nrps=1234+and+serie=A1"));
    // Text from a reply cannot add filters of its own.
    EXPECT_TRUE(CaminhoConsultaPorRps(QStringLiteral("1"), QStringLiteral("1&Filtro=x"), QStringLiteral("1"))
                    .contains(QLatin1String("nrps=1%26Filtro%3Dx+and")));
}

// The paths are compared character by character, so the order of the fields in Campos is part of
// what is checked.
TEST(LoteNFSe, CaminhosDeConsulta)
{
    const QString campos = QStringLiteral(
        "/ManagerAPIWeb/nfse/consulta?Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,"
        "dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc");
    // The parameter is spelled visao in these two paths and Visao in the handle and RPS ones.
    // Bringing them to one spelling would break these comparisons.
    EXPECT_EQ(CaminhoConsultaPorHandle(QStringLiteral("778")), campos + "&visao=TspdNFSe&Filtro=handle=778");
    EXPECT_EQ(CaminhoConsultaPorIntegracao(901), campos + "&visao=TspdNFSe&Filtro=idintegracao=901");
    // This path asks for the handle alone and for one record at most, and narrows the search by
    // both CNPJ and integration code.
    EXPECT_EQ(CaminhoConsultaHandle(QStringLiteral("99888777000166"), 901),
              QStringLiteral("/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj="
                             "99888777000166+and+idintegracao=901"));
}

TEST(RetornoNFSe, HandleENaoEncontrada)
{
    // The line ending of the reply is dropped, so the handle can go straight into a path. The CNPJ
    // and the integration code play no part in a successful result.
    EXPECT_EQ(HandleDaResposta(QStringLiteral("778\r\n"), QStringLiteral("1"), 9), u"778");
    try {
        HandleDaResposta(QStringLiteral("Nenhum registro encontrado"), QStringLiteral("99888777000166"), 901);
        // Without this line a call that returned normally would skip the catch block and the test
        // would pass with nothing checked.
        FAIL() << "sem exceção";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("NFSe não encontrada no Manager e-Doc! CNPJ 99888777000166Código Integração: 901"));
    }
    // The word alone, in lower case, is enough to mean that nothing was found.
    EXPECT_FALSE(nfseEncontrada(QStringLiteral("nenhum")));
    EXPECT_TRUE(nfseEncontrada(QStringLiteral("P1|901|ok|AUTORIZADA")));
}

// Fields are read by position: the integration code is the second, the return text the fourth and
// the situation the fifth. An empty code gives 0, as in the CANCELADA row.
TEST(RetornoNFSe, InterpretaLinha)
{
    struct Caso {
        const char* linha;
        const char* situacao;
        const char* descricao;
        double id;
    };
    // Registrada and PENDENTE both become D, so two different words of the manager lead to the
    // same letter.
    const Caso casos[] = {
        {"PROT1|901|100|Autorizada|AUTORIZADA|S|a@b.com||10/05/2024|55|1|", "A", "Autorizada", 901},
        {"PROT1|902||Em fila|Registrada|||||56|1|", "D", "Em fila", 902},
        // An empty return text takes the situation's words.
        {"PROT1|903|||PENDENTE|||||57|1|", "D", "PENDENTE", 903},
        {"PROT1|||Falhou|CANCELADA|||||58|1|", "C", "Falhou", 0},
    };
    // The separator is handed in by the caller. Each check prints its line on failure, since the
    // rows share one loop.
    for (const Caso& c : casos) {
        const TRetornoManager r = interpretarRetornoNFSe(QString::fromUtf8(c.linha), QStringLiteral("|"));
        EXPECT_EQ(r.situacao, QString::fromUtf8(c.situacao)) << c.linha;
        EXPECT_EQ(r.descricaoRetorno, QString::fromUtf8(c.descricao)) << c.linha;
        EXPECT_EQ(r.id_documento, c.id) << c.linha;
    }
}

// The letters here include those that interpretarRetornoNFSe gives. E and an empty letter lead to
// no action instead of falling into one of the others.
TEST(RetornoNFSe, AcaoPorSituacao)
{
    const std::pair<const char*, AcaoSituacao> casos[] = {
        {"A", AcaoSituacao::Autorizar}, {"G", AcaoSituacao::Denegar},
        {"C", AcaoSituacao::Cancelar},  {"P", AcaoSituacao::Processar},
        {"D", AcaoSituacao::DescartarEDigitar}, {"E", AcaoSituacao::Nenhuma}, {"", AcaoSituacao::Nenhuma}};
    for (const auto& [sit, acao] : casos)
        EXPECT_EQ(AcaoDaSituacao(QString::fromLatin1(sit)), acao) << sit;
}

TEST(EmailNFSe, TextosEFormulario)
{
    EXPECT_EQ(AssuntoEmailNFSe(QStringLiteral("12")), QStringLiteral("Envio de Nota de Serviço Eletronica - 12"));
    EXPECT_EQ(TextoEmailNFSe(QStringLiteral("12")),
              QStringLiteral("Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: 12"));
    const QStringList form = FormularioEmailNFSe(QStringLiteral("x&y@z.com"), QStringLiteral("778"),
                                                 QStringLiteral("99888777000166"), QStringLiteral("BIRIGUI"),
                                                 QStringLiteral("12"));
    // The size is asserted, not just expected, because the entries are then read by index and a
    // shorter list would be read past its end.
    ASSERT_EQ(form.size(), 8);
    // The ampersand must be encoded or it would end the field early; the at sign stays as it is.
    // The copy fields are sent even when empty.
    EXPECT_EQ(form[0], u"EmailTomador=x%26y@z.com");
    EXPECT_EQ(form[1], u"Handle=778");
    EXPECT_EQ(form[3], u"NomeCidade=BIRIGUI");
    EXPECT_EQ(form[4], u"EmailCCo=");
    EXPECT_EQ(form[5], u"EmailCC=");
    EXPECT_TRUE(form[6].startsWith(QLatin1String("Assunto=Envio+de+Nota")));
    // Both "OK," marks of the reply are gone from the log line; what is left of it comes before
    // the invoice number and the client.
    EXPECT_EQ(LogRetornoEmailNFSe(QStringLiteral("OK,Email enviado OK,"), QStringLiteral("12"),
                                  QStringLiteral("Cliente X")),
              QStringLiteral("Email enviado ! Nota: 12 ! Destinatário :Cliente X"));
}

// An empty text means the selection may go on. Selecting nothing is refused with a message of its
// own.
TEST(EmailNFSe, SelecaoSomenteAutorizadasOuCanceladas)
{
    EXPECT_EQ(AvisoSelecaoEmailNFSe({}), QStringLiteral("Atenção! Selecione uma NFS-e para prosseguir! "));
    EXPECT_TRUE(AvisoSelecaoEmailNFSe({{"10", "A"}, {"11", "C"}}).isEmpty());
    // Invoice 10 is authorised and so is not named. Only 11 and 12 appear, joined by a comma
    // without a blank, but they stop the whole selection.
    EXPECT_EQ(AvisoSelecaoEmailNFSe({{"10", "A"}, {"11", "D"}, {"12", "P"}}),
              QStringLiteral("Para a(s) NFSe(s) 11,12 selecionada(s) não é permitido envio de email! Somente é "
                             "permitido enviar e-mail de NFSes Autorizadas ou Canceladas! "));
}

TEST(ChaveNFSe, TamanhoEProtocolo)
{
    // Eight characters, hyphen included, is the shortest key accepted here; the seven of the next
    // case are refused.
    EXPECT_TRUE(ValidaChaveNFSe(QStringLiteral("ABCD-XYZ"), QStringLiteral("12")).isEmpty());
    EXPECT_EQ(ValidaChaveNFSe(QStringLiteral("ABCD-XY"), QStringLiteral("12")), u"Informe a chave!");
    // The key is long enough at nine characters. It is the empty second argument that refuses it,
    // with the same message.
    EXPECT_EQ(ValidaChaveNFSe(QStringLiteral("ABCD-XYZW"), QString()), u"Informe a chave!");
    // A key of blanks, or padded to eight by them, is no key.
    EXPECT_EQ(ValidaChaveNFSe(QStringLiteral("        "), QStringLiteral("12")), u"Informe a chave!");
    // Eight characters as typed but seven without the leading blank, so the length has to be taken
    // after trimming.
    EXPECT_EQ(ValidaChaveNFSe(QStringLiteral(" ABCD-XY"), QStringLiteral("12")), u"Informe a chave!");
    // The date is written day first and with a midnight time: 3 May 2024 becomes 03/05/2024
    // 00:00:00.
    EXPECT_EQ(ProtocoloChaveNFSe(QStringLiteral("ABCD-XYZW"), QDate(2024, 5, 3)),
              QStringLiteral("ABCD-XYZW_03/05/2024 00:00:00_1_2705101"));
}

#include "src/edocs/nfse/TextoRpsNFSe.h"

namespace {

// Builds the input for the text tests, with the number of titles and of items chosen separately.
// The month is the title's number after a fixed zero, so title 2 falls due on 10/02/2024 and more
// than nine titles would give malformed dates.
PartesRpsNFSe Partes(int titulos, int itens)
{
    PartesRpsNFSe p;
    p.tags = QStringList{"Numerort=55", "idIntegracao=901"};
    p.impressora = QStringLiteral("IMPRESSORA=HP");
    p.emails = QStringList{"EmailTomador=a@x.com"};
    for (int i = 1; i <= titulos; ++i)
        p.faturas << FaturaNFSe{QString::number(i), QStringLiteral("10/0%1/2024").arg(i), QStringLiteral("50,00")};
    for (int i = 1; i <= itens; ++i)
        p.servicos << ItemServicoNFSe{QStringLiteral("1"), QStringLiteral("Serviço %1").arg(i), QStringLiteral("0107"),
                                      QStringLiteral("100,00"), QStringLiteral("2")};
    return p;
}

}  // namespace

// Two titles and two items are passed in, yet the standard layout writes no block for them:
// everything stands between INCLUIRRPS and SALVARRPS.
TEST(TextoRps, PadraoEmailsAntesDeSalvar)
{
    EXPECT_EQ(TextoRpsNFSe(QStringLiteral("ARAÇATUBA"), Partes(2, 2)),
              (QStringList{"INCLUIRRPS", "Numerort=55", "idIntegracao=901", "IMPRESSORA=HP", "EmailTomador=a@x.com",
                           "SALVARRPS"}));
}

TEST(TextoRps, UmaCidadeFaturasSoComDoisTitulosEUmServicoPorItem)
{
    const QStringList um = TextoRpsNFSe(QStringLiteral("BIRIGUI"), Partes(1, 2));
    EXPECT_EQ(um.count(QStringLiteral("INCLUIRFATURA")), 0);
    EXPECT_EQ(um.count(QStringLiteral("INCLUIRSERVICO")), 2);
    // INCLUIRRPS, two tags and the printer line fill positions 0 to 3, which puts SALVARRPS at 4.
    // The e-mail line comes after it in this layout.
    EXPECT_EQ(um.indexOf(QStringLiteral("SALVARRPS")), 4);
    EXPECT_EQ(um.last(), u"EmailTomador=a@x.com");

    const QStringList dois = TextoRpsNFSe(QStringLiteral("BIRIGUI"), Partes(2, 1));
    // Skipping the first four lines starts the comparison at SALVARRPS. After it come the titles,
    // then the services, then the e-mails, in that order.
    EXPECT_EQ(dois.mid(4), (QStringList{"SALVARRPS",
                                        "INCLUIRFATURA", "NumFatura=1", "VencimentoFatura=10/01/2024",
                                        "ValorFatura=50,00", "SALVARFATURA",
                                        "INCLUIRFATURA", "NumFatura=2", "VencimentoFatura=10/02/2024",
                                        "ValorFatura=50,00", "SALVARFATURA",
                                        "INCLUIRSERVICO", "Quantidade=1", QStringLiteral("Descricao=Serviço 1"),
                                        "Codatividade=0107", "ValorUnitario=100,00", "Aliquota=2",
                                        "ImpostoRetido=False", "SALVARSERVICO",
                                        "EmailTomador=a@x.com"}));
    // No printer preference: no printer line.
    PartesRpsNFSe semImpressora = Partes(0, 0);
    // An empty printer text must leave no blank line behind in the list.
    semImpressora.impressora.clear();
    EXPECT_EQ(TextoRpsNFSe(QStringLiteral("BIRIGUI"), semImpressora),
              (QStringList{"INCLUIRRPS", "Numerort=55", "idIntegracao=901", "SALVARRPS", "EmailTomador=a@x.com"}));
}

TEST(TextoRps, DadosImpressao)
{
    // Without titles the result is no value at all, which the caller can tell apart from an empty
    // text.
    EXPECT_FALSE(DadosImpressaoNFSe({}, "", "", "", "", "").has_value());
    // With a single title its own due date is shown. The first address is empty here, so the
    // second one, Rua A, takes its place.
    EXPECT_EQ(DadosImpressaoNFSe({{"7", "100,00", "10/05/2024"}}, "7", "100,00", "cem reais", "", "Rua A, 1"),
              QStringLiteral("NumeroFatura=7|ValorTotalLiquido=100,00|DataVencimentoFatura=10/05/2024"
                             "|PrestacaoServ=xxxxx|ValorExtenso=cem reais|EndCobranca=Rua A, 1"));
    // Two titles turn the due date into the word Parcelado. The total of 100,00 comes from the
    // argument, not from one title's 50,00, and the first address wins when it is filled.
    EXPECT_EQ(DadosImpressaoNFSe({{"7", "50,00", "10/05/2024"}, {"8", "50,00", "10/06/2024"}}, "8", "100,00",
                                 "cem reais", "Rua B, 2", "Rua A, 1"),
              QStringLiteral("NumeroFatura=8|ValorTotalLiquido=100,00|DataVencimentoFatura=Parcelado"
                             "|PrestacaoServ=xxxxx|ValorExtenso=cem reais|EndCobranca=Rua B, 2"));
}

// Without a preference no line is written. With one, 0 writes none, 1 writes it only when the
// chosen index is not 0, and 2 writes it even at index 0.
TEST(TextoRps, LinhaImpressora)
{
    struct Caso {
        bool existe;
        int utiliza, indice;
        bool linha;
    };
    const Caso casos[] = {{false, 2, 1, false}, {true, 0, 1, false}, {true, 1, 0, false},
                          {true, 1, 1, true},   {true, 2, 0, true}};
    // The empty QString also equals a null one, so either form of "no line" passes.
    for (const Caso& c : casos)
        EXPECT_EQ(LinhaImpressoraNFSe(c.existe, c.utiliza, c.indice, QStringLiteral("HP")),
                  c.linha ? QStringLiteral("IMPRESSORA=HP") : QString())
            << c.existe << c.utiliza << c.indice;
}
