// The coupon rules without a window: status readers, mode values, the
// resolve's decisions, the log's reason and the accent table.
#include "src/edocs/nfce/RegrasModoNFCe.h"
#include "src/edocs/nfce/RegrasResolveNFCe.h"

#include <gtest/gtest.h>

using namespace korva::edoc;
using namespace korva::edoc::nfce;

TEST(StatusNFCe, LeMarcadoresNaOrdemDoLeitor)
{
    // The reader works left to right. The mode runs from "MODOATUAL=" up to the first "NORMAL=",
    // and the SEFAZ text comes from a later "NORMAL=". Four filler characters are dropped after
    // "SCAN=" and after that second "NORMAL=", so "XXXXInativo" becomes "Inativo".
    const TStatusNFCe s = ValidarStatusNFCe(QStringLiteral(
        "AMBIENTE=Homologação;MODOATUAL=FSDA;NORMAL=sim;SCAN=XXXXInativo;NORMAL=YYYYEm operação;\r\n[Estatística]x=1"));
    EXPECT_EQ(s.Ambiente, QStringLiteral("Homologação"));
    EXPECT_EQ(s.Modo, 1);
    EXPECT_EQ(s.SitScan, QStringLiteral("Inativo"));
    EXPECT_EQ(s.SitSefaz, QStringLiteral("Em operação"));
}

TEST(StatusNFCe, SemScanCortaOitoCaracteresDoTexto)
{
    // There is no "SCAN=" marker here. The cut of eight characters then counts from the mode value
    // itself: "DPEC NOR" goes and "MAL=x ABCDEFGHscan" stays. The ";" comes out as a blank.
    const TStatusNFCe s = ValidarStatusNFCe(
        QStringLiteral("AMBIENTE=H;MODOATUAL=DPEC;NORMAL=x;ABCDEFGHscan;NORMAL=YYYYok;[Estatística]"));
    EXPECT_EQ(s.Modo, 2);
    EXPECT_EQ(s.SitScan, QStringLiteral("MAL=x ABCDEFGHscan"));
    EXPECT_EQ(s.SitSefaz, QStringLiteral("ok"));
}

TEST(StatusNFe, ModoAntesDeScanECortesMaiores)
{
    // Here the mode ends at "SCAN=" instead of "NORMAL=", and thirteen characters are dropped
    // after each marker instead of four: "1234567890123Inativo" gives "Inativo".
    const TStatusNFCe s = ValidarStatusNFeParametros(QStringLiteral(
        "AMBIENTE=Produção|MODOATUAL=SVCAN|SCAN=1234567890123Inativo|NORMAL=ABCDEFGHIJKLMEm operação|[Estatística]"));
    EXPECT_EQ(s.Ambiente, QStringLiteral("Produção"));
    EXPECT_EQ(s.Modo, 4);
    EXPECT_EQ(s.SitScan, QStringLiteral("Inativo"));
    EXPECT_EQ(s.SitSefaz, QStringLiteral("Em operação"));
}

TEST(StatusNFe, SemScanCortaDezesseteCaracteres)
{
    const TStatusNFCe s = ValidarStatusNFeParametros(
        QStringLiteral("AMBIENTE=P|MODOATUAL=DPEC|ABCDEFGHIJKLMNOPQscan|NORMAL=1234567890123fora|[Estatística]"));
    // Without "SCAN=" the mode has no end marker: the mode text is empty.
    EXPECT_EQ(s.Modo, 0);
    // Seventeen characters go, counted from the mode value: "DPEC" and its separator make five,
    // "ABCDEFGHIJKL" the other twelve, and "MNOPQscan" is left.
    EXPECT_EQ(s.SitScan, QStringLiteral("MNOPQscan"));
    EXPECT_EQ(s.SitSefaz, QStringLiteral("fora"));
}

TEST(StatusNFCe, TabelaDosModos)
{
    struct Caso {
        const char* modo;
        int nfce, nfe;
    };
    // The two readers share the values 0 to 3, but SVCAN, EPEC and SVCRS are known to the NF-e
    // reader alone. The coupon reader gives 0 for them, the same value as for "Normal" or an
    // unknown word.
    const Caso casos[] = {{"Normal", 0, 0}, {"FSDA", 1, 1}, {"FS", 1, 1},   {"DPEC", 2, 2},  {"SCAN", 3, 3},
                          {"SVCAN", 0, 4},  {"EPEC", 0, 4}, {"SVCRS", 0, 5}, {"OUTRO", 0, 0}};
    for (const Caso& c : casos) {
        const QString m = QString::fromLatin1(c.modo);
        // Each text ends with the marker that closes the mode for its reader, "NORMAL=" here and
        // "SCAN=" below. Without it the mode text would be empty and the row would read 0.
        EXPECT_EQ(ValidarStatusNFCe(QStringLiteral("AMBIENTE=H MODOATUAL=") + m + QStringLiteral(" NORMAL=")).Modo,
                  c.nfce)
            << c.modo;
        EXPECT_EQ(ValidarStatusNFeParametros(QStringLiteral("AMBIENTE=H MODOATUAL=") + m + QStringLiteral(" SCAN=")).Modo,
                  c.nfe)
            << c.modo;
    }
}

TEST(ModoNFCe, ValoresDoPedido)
{
    EXPECT_EQ(ValorModoNFCe(QStringLiteral("1")), QStringLiteral("1"));
    // The value sent is not the value asked for: "5" becomes a word and "9" becomes "10", while
    // "1" passes unchanged.
    EXPECT_EQ(ValorModoNFCe(QStringLiteral("5")), QStringLiteral("FSDA"));
    EXPECT_EQ(ValorModoNFCe(QStringLiteral("9")), QStringLiteral("10"));
    // Kept as it is: "2" sends an empty mode.
    EXPECT_EQ(ValorModoNFCe(QStringLiteral("2")), QString());
    EXPECT_EQ(ValorModoNFe(QStringLiteral("FS-DA")), QStringLiteral("FSDA"));
    EXPECT_EQ(ValorModoNFe(QStringLiteral("SVCAN")), QStringLiteral("SVCAN"));
    EXPECT_EQ(MensagemModoNFeAlterado(QStringLiteral("normal")),
              QStringLiteral("Modo de Emissão alterado com sucesso para normal"));
    // The trailing carriage return belongs to the FS-DA message and is compared too; the normal
    // one has none.
    EXPECT_EQ(MensagemModoNFeAlterado(QStringLiteral("FS-DA")),
              QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\r"));
}

TEST(LogTipoEmissao, MotivoDosOutrosPDVsCortadoEm256)
{
    EXPECT_EQ(MotivoOutroPDV(2, QStringLiteral("Queda")),
              QStringLiteral("Tipo Emissão Alterado pelo PDV:  2 Motivo: Queda"));
    // The PDV number is written with a decimal comma and without a thousands separator, and a
    // whole number shows no decimals.
    EXPECT_EQ(MotivoOutroPDV(2.5, QStringLiteral("x")), QStringLiteral("Tipo Emissão Alterado pelo PDV:  2,5 Motivo: x"));
    EXPECT_EQ(MotivoOutroPDV(12345, QStringLiteral("x")),
              QStringLiteral("Tipo Emissão Alterado pelo PDV:  12345 Motivo: x"));
    // The limit covers the whole reason, prefix included. The prefix with PDV 1 takes 43
    // characters, which leaves room for 213 of the 300 letters.
    EXPECT_EQ(MotivoOutroPDV(1, QString(300, QLatin1Char('m'))).size(), 256);
}

TEST(ResolveNFCe, SituacoesResolviveis)
{
    for (const char* s : {"P", "REGISTRADA", "ENVIADA", "RECEBIDA", "REJEITADA"})
        EXPECT_TRUE(SituacaoResolvivel(QString::fromLatin1(s))) << s;
    // The comparison is exact: an empty status, a lower-case "p" and a mixed-case "Registrada" are
    // all refused.
    for (const char* s : {"A", "C", "G", "D", "", "p", "Registrada"})
        EXPECT_FALSE(SituacaoResolvivel(QString::fromLatin1(s))) << s;
}

TEST(ResolveNFCe, FalhasQueNaoDescartam)
{
    // The known texts are searched for inside the message, so words before or after them do not
    // matter. The contingency message is recognised with and without accents.
    EXPECT_FALSE(DescartaAposFalhaResolve(QStringLiteral("EspdManNFCeHandleNotFoundException x")));
    EXPECT_FALSE(DescartaAposFalhaResolve(QStringLiteral("O ManagerEdoc está em modo de contingência")));
    EXPECT_FALSE(DescartaAposFalhaResolve(QStringLiteral("x O ManagerEdoc esta em modo de contingencia")));
    EXPECT_FALSE(DescartaAposFalhaResolve(QStringLiteral("EspdManNFCeStandByException")));
    // Those three are compared in their own case.
    EXPECT_TRUE(DescartaAposFalhaResolve(QStringLiteral("ESPDMANNFCESTANDBYEXCEPTION")));
    EXPECT_TRUE(DescartaAposFalhaResolve(QStringLiteral("Rejeição 999")));
    // This check ignores case, unlike the one above, so the same exception in other capitals
    // counts as stand-by here and still discards there. "StandBy" alone is not enough.
    EXPECT_TRUE(FalhaStandBy(QStringLiteral("x espdmannfcestandbyexception")));
    EXPECT_FALSE(FalhaStandBy(QStringLiteral("StandBy")));
}

TEST(ResolveNFCe, RejeicoesQueLimpamAContingencia)
{
    // The late-emission rejection and the stand-by exception both clear the contingency; a reply
    // such as "Autorizado" leaves it in place.
    EXPECT_TRUE(LimpaResolucaoContingencia(QStringLiteral("Rejeicao: Data-Hora de Emissao atrasada")));
    EXPECT_TRUE(LimpaResolucaoContingencia(QStringLiteral("EspdManNFCeStandByException")));
    // The reply is read after its accents are taken out: an accented one does
    // not match by itself.
    EXPECT_FALSE(LimpaResolucaoContingencia(QStringLiteral("Data-Hora de Emissão atrasada")));
    EXPECT_FALSE(LimpaResolucaoContingencia(QStringLiteral("Autorizado")));
}

TEST(ResolveNFCe, DescricaoDaConsultaPorChave)
{
    // The last argument tells an NF-e from a coupon. Code 150 adds the late-authorisation words
    // for the coupon alone.
    EXPECT_EQ(DescricaoAutorizacao(QStringLiteral("x"), QStringLiteral("150"), true),
              QStringLiteral("Autorizado o uso da NFe"));
    EXPECT_EQ(DescricaoAutorizacao(QStringLiteral("x"), QStringLiteral("150"), false),
              QStringLiteral("Autorizado o uso da NFCe, Autorização Fora Do Prazo"));
    // "100" arrives as the description with an empty code and still counts as authorised. A code
    // that is not an authorisation, such as 204 below, returns the description untouched.
    EXPECT_EQ(DescricaoAutorizacao(QStringLiteral("100"), QStringLiteral(""), false),
              QStringLiteral("Autorizado o uso da NFCe"));
    EXPECT_EQ(DescricaoAutorizacao(QStringLiteral("Rejeição"), QStringLiteral("204"), false),
              QStringLiteral("Rejeição"));
}

TEST(ResolveNFCe, PalavraDoDocumento)
{
    EXPECT_EQ(NomeDocumento(TTipoEnvioNFCe::teNFCE), QStringLiteral("NFCe"));
    EXPECT_EQ(NomeDocumento(TTipoEnvioNFCe::TeNFE), QStringLiteral("NFe"));
    // Everything that is not teNFCE is worded as an NFe, the CF-e type included.
    EXPECT_EQ(NomeDocumento(TTipoEnvioNFCe::TeCFE), QStringLiteral("NFe"));
}

TEST(ReplaceCaracteres, TiraOsAcentosDaTabela)
{
    EXPECT_EQ(ReplaceCaracteres(QStringLiteral("São João")), QStringLiteral("Sao Joao"));
    // The ordinal signs º and ª turn into a full stop, while a letter missing from the table, such
    // as ñ, passes through unchanged.
    EXPECT_EQ(ReplaceCaracteres(QStringLiteral("Nº")), QStringLiteral("N."));
    EXPECT_EQ(ReplaceCaracteres(QStringLiteral("Ünico Müller ª")), QStringLiteral("Unico Muller ."));
    EXPECT_EQ(ReplaceCaracteres(QStringLiteral("ÇÃÕ ÀÈÌÒÙ ñ")), QStringLiteral("CAO AEIOU ñ"));
}
