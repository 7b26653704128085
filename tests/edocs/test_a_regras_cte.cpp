// The CT-e page rules without a window: state codes, outage words, the
// cancellation event, the pre-send tag check and the export and e-mail refusals.
#include "src/edocs/RegrasCTe.h"

#include <gtest/gtest.h>

using namespace korva::edoc;

namespace {

// Flattens a result into strings, "R:" for a red line and "B:" for any other, so that one list
// comparison checks number, order, colour and wording together. A blank red line comes out as a
// bare "R:".
QStringList Textos(const ResultadoVerificacaoCTe& r)
{
    QStringList t;
    for (const LinhaVerificacao& l : r.linhas)
        t << (l.vermelha ? QStringLiteral("R:") : QStringLiteral("B:")) + l.texto;
    return t;
}

// The capacity must be given; the defaults for plate and the two states pass the check, so a test
// spells out just the field it wants to fail. The braces fill the struct by position and all four
// values are strings: reordering its members would still compile and swap them.
VeiculoVerificacao Veiculo(const char* cap, const char* placa = "ABC1234", const char* uf = "SP",
                           const char* ufProp = "SP")
{
    return {QString::fromLatin1(cap), QString::fromLatin1(placa), QString::fromLatin1(uf), QString::fromLatin1(ufProp)};
}

}  // namespace

TEST(ValidaUF, OsVinteEOitoCodigosEmQualquerCaixa)
{
    // The blank after AP at the end of the first literal keeps AP and FN apart; without it the
    // split would give 27 pieces, one of them "APFN".
    const QStringList codigos = QStringLiteral("SP MG RJ RS SC PR ES DF MT MS GO TO BA SE AL PB PE MA RN CE PI PA AM AP "
                                               "FN AC RR RO")
                                    .split(QLatin1Char(' '));
    ASSERT_EQ(codigos.size(), 28);
    for (const QString& uf : codigos) {
        EXPECT_TRUE(ValidaUF(uf)) << uf.toStdString();
        EXPECT_TRUE(ValidaUF(uf.toLower())) << uf.toStdString();
    }
    // A state left blank passes, so a caller that needs one must test for emptiness itself.
    EXPECT_TRUE(ValidaUF(QString()));
    // PM spans SP and MG, NA spans FN and AC: only whole codes count.
    for (const char* ruim : {"PM", "EX", "NA", "S", "SPM", "GR"})
        EXPECT_FALSE(ValidaUF(QString::fromLatin1(ruim))) << ruim;
}

TEST(VerificaSefazParalisado, CodigoEPalavra)
{
    struct Caso {
        const char* resposta;
        bool paralisado;
        const char* mensagem;
    };
    // An outage needs both a code, 108 or 109, and the word, found in either case. The third row
    // has the code alone and the fourth the word alone, and neither counts.
    const Caso casos[] = {
        {"cStat=108|Servico Paralisado Momentaneamente", true, "SEFAZ: Serviço paralizado Momentaneamente"},
        {"cStat=109|SERVICO PARALISADO SEM PREVISAO", true, "SEFAZ: Serviço paralizado sem Previsão"},
        {"cStat=108|Lote recebido", false, ""},
        {"paralisado sem codigo", false, ""},
        // Both codes: the momentary outage is the one told.
        {"108 109 paralisado", true, "SEFAZ: Serviço paralizado Momentaneamente"},
    };
    for (const Caso& c : casos) {
        const ParalisacaoSefaz p = VerificaSefazParalisado(QString::fromLatin1(c.resposta));
        EXPECT_EQ(p.paralisado, c.paralisado) << c.resposta;
        // The expected messages hold accented letters, hence fromUtf8 here, while the replies
        // above are plain ASCII.
        EXPECT_EQ(p.mensagem, QString::fromUtf8(c.mensagem)) << c.resposta;
    }
}

TEST(ExtraiXmlEventoCTe, AteOFimDoEvento)
{
    EXPECT_EQ(ExtraiXmlEventoCTe(QStringLiteral("XMLEVENTO<procEventoCTe><a/></procEventoCTe>resto")),
              QStringLiteral("<procEventoCTe><a/></procEventoCTe>"));
    // With no closing tag the result is cut to a fixed length: 15 characters after the marker,
    // "<semfim>" being 8 and "abcdefg" 7. That is one less than the 16 of "</procEventoCTe>".
    EXPECT_EQ(ExtraiXmlEventoCTe(QStringLiteral("XMLEVENTO<semfim>abcdefghijklmnop")), QStringLiteral("<semfim>abcdefg"));
    // Text without the marker gives an empty string. QString equality treats null and empty alike,
    // so the test does not tell them apart.
    EXPECT_EQ(ExtraiXmlEventoCTe(QStringLiteral("curto")), QString());
}

TEST(VerificaTagsCTe, CapacidadeDoVeiculo)
{
    // The limit is on the length of the text: seven characters fail and six pass. The null pointer
    // leaves out the ICMS data, and no ICMS line appears in the result.
    const ResultadoVerificacaoCTe longa = VerificaTagsCTe(QStringLiteral("12"), {Veiculo("1234567")}, nullptr);
    EXPECT_FALSE(longa.aceito);
    EXPECT_EQ(Textos(longa), (QStringList{QStringLiteral("R:"),
                                          QStringLiteral("R:ERRO TAG CTe 12.O campo Capacidade (KG) do Veículo "
                                                         "ABC1234 ultrapassou 6 caracteres.")}));
    const ResultadoVerificacaoCTe seis = VerificaTagsCTe(QStringLiteral("12"), {Veiculo("123456")}, nullptr);
    EXPECT_TRUE(seis.aceito);
    EXPECT_TRUE(seis.linhas.empty());
}

TEST(VerificaTagsCTe, EstadosDoVeiculoEUmaLinhaVaziaSoAntesDaPrimeiraFalha)
{
    // The first vehicle fails on its plate state "PM" while its owner state "sp" passes in lower
    // case; the second fails on the owner state alone. Both failures are reported in vehicle
    // order, so the check does not stop at the first, and the blank red line comes once.
    const ResultadoVerificacaoCTe r =
        VerificaTagsCTe(QStringLiteral("7"), {Veiculo("10", "AAA1111", "PM", "sp"), Veiculo("10", "BBB2222", "SP", "EX")},
                        nullptr);
    EXPECT_FALSE(r.aceito);
    EXPECT_EQ(Textos(r), (QStringList{QStringLiteral("R:"),
                                      QStringLiteral("R:ERRO TAG CTe 7.O campo UF Placa do Veículo AAA1111 está "
                                                     "incorreto."),
                                      QStringLiteral("R:ERRO TAG CTe 7.O campo UF do Proprietário do Veículo BBB2222 "
                                                     "está incorreto.")}));
}

TEST(VerificaTagsCTe, SemVeiculoUmaLinhaPretaEAceita)
{
    // A default object has no CST flag set, so it adds no ICMS line.
    IcmsVerificacao icms;
    const ResultadoVerificacaoCTe r = VerificaTagsCTe(QStringLiteral("12"), {}, &icms);
    // Acceptance can't be read from an empty line list: this result has a black line and still
    // passes, with no blank line before it.
    EXPECT_TRUE(r.aceito);
    EXPECT_EQ(Textos(r), QStringList{QStringLiteral("B:ERRO CTE: 12. É necessário informar um veículo.")});
}

TEST(VerificaTagsCTe, CamposDoIcmsPorGrupo)
{
    const QString base = QStringLiteral("R:ERRO TAG CTe 1.O campo Base de Cálculo ICMS deverá ser preenchido.");
    const QString aliquota = QStringLiteral("R:ERRO TAG CTe 1.O campo Alíquota ICMS deverá ser preenchido.");
    const QString valor = QStringLiteral("R:ERRO TAG CTe 1.O campo Valor Imposto ICMS deverá ser preenchido.");
    const QString reducao = QStringLiteral("R:ERRO TAG CTe 1.O campo Alíquota Redução ICMS deverá ser preenchido.");
    // An empty esperado also means the document must be accepted; the loop derives that
    // expectation from it.
    struct Caso {
        const char* nome;
        IcmsVerificacao icms;
        QStringList esperado;
    };
    // The tem flags switch on the group checks: tem609 asks for fields 610 to 612 and tem613 for
    // 614 to 617. With the flag alone, every field of the group is reported.
    IcmsVerificacao normalVazio;
    normalVazio.tem609 = true;
    IcmsVerificacao normalCheio = normalVazio;
    normalCheio.vBC_610 = QStringLiteral("100.00");
    normalCheio.pICMS_611 = QStringLiteral("12.00");
    normalCheio.vICMS_612 = QStringLiteral("12.00");
    IcmsVerificacao reducaoZero;
    reducaoZero.tem613 = true;
    // The other three fields are filled so that just the reduction can fail: "0.00" counts as not
    // filled in. The copy below changes this one value to "10.00" and passes.
    reducaoZero.pRedBC_614 = QStringLiteral("0.00");
    reducaoZero.vBC_615 = QStringLiteral("1.00");
    reducaoZero.pICMS_616 = QStringLiteral("1.00");
    reducaoZero.vICMS_617 = QStringLiteral("1.00");
    IcmsVerificacao reducaoOk = reducaoZero;
    reducaoOk.pRedBC_614 = QStringLiteral("10.00");
    IcmsVerificacao retido;
    retido.tem619 = true;
    // Values without their CST column are not checked.
    IcmsVerificacao semCst;
    // The order of messages is part of the expectation and differs by group: the "00" case reports
    // rate before value, the "60" case value before rate.
    const Caso casos[] = {
        {"00 vazio", normalVazio, {QStringLiteral("R:"), base, aliquota, valor}},
        {"00 cheio", normalCheio, {}},
        {"20 reducao 0.00", reducaoZero, {QStringLiteral("R:"), reducao}},
        {"20 reducao 10.00", reducaoOk, {}},
        {"60 vazio", retido, {QStringLiteral("R:"), base, valor, aliquota}},
        {"sem cst", semCst, {}},
    };
    for (const Caso& c : casos) {
        // A vehicle that passes is needed here, otherwise the missing-vehicle line would join the
        // ICMS ones.
        const ResultadoVerificacaoCTe r = VerificaTagsCTe(QStringLiteral("1"), {Veiculo("1")}, &c.icms);
        EXPECT_EQ(Textos(r), c.esperado) << c.nome;
        EXPECT_EQ(r.aceito, c.esperado.isEmpty()) << c.nome;
    }
}

TEST(SelecaoExportaEEmailCTe, SoAutorizadasOuCanceladas)
{
    // The trailing blank belongs to the message, and the comparison is exact.
    const QString selecione = QStringLiteral("Atenção! Selecione uma CTe para prosseguir! ");
    EXPECT_EQ(SelecaoExportaXMLCTe({}), selecione);
    EXPECT_EQ(SelecaoReenviarEmailCTe({}), selecione);
    // A and C pass, while D and P are refused. One refused document is enough to get a message for
    // the whole selection, naming just the refused numbers, in list order and joined by a comma
    // without a blank: "13,15".
    const std::vector<CTeListado> misturadas{{QStringLiteral("12"), QStringLiteral("A")},
                                             {QStringLiteral("13"), QStringLiteral("D")},
                                             {QStringLiteral("14"), QStringLiteral("C")},
                                             {QStringLiteral("15"), QStringLiteral("P")}};
    EXPECT_EQ(SelecaoExportaXMLCTe(misturadas),
              QStringLiteral("A(s) CTe(s) 13,15 selecionada(s) não podem ser exportadas! Somente é permitido exportar "
                             "XML de CTes Autorizadas ou Canceladas! "));
    EXPECT_EQ(SelecaoReenviarEmailCTe(misturadas),
              QStringLiteral("Para a(s) cte(s) 13,15 selecionada(s) não é permitido envio de email! Somente é "
                             "permitido enviar e-mail de CTes Autorizadas ou Canceladas! "));
    // An empty string is the go-ahead, so callers must test the text and not expect a flag.
    EXPECT_TRUE(SelecaoExportaXMLCTe({{QStringLiteral("12"), QStringLiteral("A")},
                                      {QStringLiteral("14"), QStringLiteral("C")}})
                    .isEmpty());
}

TEST(AcoesPorEspecie, DocumentoPapelOuNenhuma)
{
    // "CT" is also the start of "CTe", yet leads to another result, so the whole text has to be
    // compared and not a prefix.
    EXPECT_EQ(AcoesPorEspecie(QStringLiteral("CTe")), AcoesSelecaoCTe::Documento);
    EXPECT_EQ(AcoesPorEspecie(QStringLiteral("CTE")), AcoesSelecaoCTe::Documento);
    EXPECT_EQ(AcoesPorEspecie(QStringLiteral("CT")), AcoesSelecaoCTe::Papel);
    EXPECT_EQ(AcoesPorEspecie(QString()), AcoesSelecaoCTe::Nenhuma);
    EXPECT_EQ(AcoesPorEspecie(QStringLiteral("NFe")), AcoesSelecaoCTe::Nenhuma);
}
