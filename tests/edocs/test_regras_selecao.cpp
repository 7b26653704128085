// The refusals of the NF-e actions over the selected invoices.
#include "src/edocs/RegrasSelecao.h"

#include <gtest/gtest.h>

using namespace korva::edoc;

namespace {

// The defaults describe an invoice with form 1 and type "1". The return and redelivery marks are
// not parameters; tests that need them set the fields afterwards.
NotaSelecionada Nota(const char* numero, const char* situacao, int forma = 1, const char* tipo = "1")
{
    NotaSelecionada n;
    n.numero = QString::fromLatin1(numero);
    n.situacao = QString::fromLatin1(situacao);
    n.forma_emissao = forma;
    n.tipo_documento = QString::fromLatin1(tipo);
    return n;
}

}  // namespace

TEST(SelecaoCancelamento, OrdemDosAvisos)
{
    const QString selecione = QStringLiteral("Atenção! Selecione uma nota para prosseguir! ");
    // One unauthorised invoice refuses the whole selection. The text names 11 and 12 but not the
    // authorised 10.
    EXPECT_EQ(SelecaoCancelamento({Nota("10", "A"), Nota("11", "D"), Nota("12", "P")}, 1, false, false).aviso,
              QStringLiteral("Não é permitido o cancelamento da(s) nota(s) 11,12 pois somente é permitido o "
                             "cancelamento de notas fiscais Autorizadas! "));
    // Only an invoice with a return occurrence: its information, then "select".
    NotaSelecionada bo = Nota("77", "A");
    // An invoice with a return occurrence is taken out of the selection and reported separately.
    // Nothing remains, so the warning equals the one for an empty selection. The number is padded
    // to eight digits, 77 becoming 00000077.
    bo.ocorrenciaDevolucao = true;
    const ResultadoCancelamento r = SelecaoCancelamento({bo}, 1, false, false);
    EXPECT_EQ(r.informacoes, QStringList{QStringLiteral("Nota fiscal [00000077] \rcontem Ocorrencia de Devolução não "
                                                        "podendo ser cancelada!")});
    EXPECT_EQ(r.aviso, selecione);
    // SCAN is never chosen from the list, so a SCAN invoice is always refused.
    EXPECT_TRUE(SelecaoCancelamento({Nota("10", "A", 3)}, 6, false, false).aviso.contains(QLatin1String("SCAN")));
    // Both flags refuse an otherwise valid authorised invoice: the third argument gives the SIGSIF
    // text and the fourth the Guia text.
    EXPECT_TRUE(SelecaoCancelamento({Nota("10", "A")}, 1, true, false).aviso.contains(QLatin1String("SIGSIF")));
    EXPECT_TRUE(SelecaoCancelamento({Nota("10", "A")}, 1, false, true).aviso.contains(QLatin1String("Guia")));
    // One invoice of type "1" is enough to set notaDeSaida, even when the first in the selection
    // has type "0"; a selection holding just type "0" leaves it false.
    const ResultadoCancelamento ok = SelecaoCancelamento({Nota("10", "A", 1, "0"), Nota("11", "A")}, 1, false, false);
    EXPECT_TRUE(ok.aviso.isEmpty());
    EXPECT_TRUE(ok.notaDeSaida);
    EXPECT_FALSE(SelecaoCancelamento({Nota("10", "A", 1, "0")}, 1, false, false).notaDeSaida);
}

TEST(SelecaoAcoes, EmailImpressaoFaturamentoObservacoes)
{
    EXPECT_EQ(SelecaoReenviarEmail({}), QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    // Situations A and C both pass. In the next call D is refused, and the text names invoice 2
    // alone.
    EXPECT_TRUE(SelecaoReenviarEmail({Nota("1", "A"), Nota("2", "C")}).isEmpty());
    EXPECT_TRUE(SelecaoReenviarEmail({Nota("1", "A"), Nota("2", "D")}).startsWith(QStringLiteral("Para a(s) nota(s) 2 ")));

    // Typed in FS-DA passes; typed in Normal is refused.
    EXPECT_TRUE(SelecaoAutorizada({Nota("1", "D", 5)}).isEmpty());
    // Same situation D as above, so it is the issue form, 5 against 1, that decides.
    EXPECT_TRUE(SelecaoAutorizada({Nota("1", "D", 1)}).contains(QLatin1String("nota(s) 1 pois")));

    EXPECT_EQ(SelecaoFaturamento({}, PaginaSelecao::MDFe), QStringLiteral("Selecione um MDFe para processeguir!"));
    // An authorised invoice normally blocks this action, as the CT-e case below shows; the
    // redelivery mark lets it through beside a typed one.
    NotaSelecionada reentrega = Nota("3", "A");
    reentrega.reentrega = true;
    EXPECT_TRUE(SelecaoFaturamento({Nota("1", "D"), reentrega}, PaginaSelecao::NFe).isEmpty());
    EXPECT_EQ(SelecaoFaturamento({Nota("1", "A")}, PaginaSelecao::CTe),
              QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!"));

    EXPECT_EQ(SelecaoObservacoes({}), QStringLiteral("Selecione uma nota para prosseguir!"));
    EXPECT_TRUE(SelecaoObservacoes({Nota("1", "D")}).isEmpty());
    EXPECT_FALSE(SelecaoObservacoes({Nota("1", "A")}).isEmpty());
    EXPECT_TRUE(SelecaoObservacoes({Nota("1", "A"), Nota("2", "C")}).isEmpty());
}

TEST(SelecaoCancelamentoCTe, OrdemDosAvisos)
{
    // CT-e 7 is both in processing and issued in form 3, and the situation warning wins, so that
    // check runs before the SCAN one.
    EXPECT_EQ(SelecaoCancelamentoCTe({Nota("5", "A"), Nota("6", "D"), Nota("7", "P", 3)}, 1),
              QStringLiteral("Não é permitido o cancelamento da(s) CTe(s) 6,7 pois somente é permitido o cancelamento "
                             "de CTe Autorizadas! "));
    EXPECT_EQ(SelecaoCancelamentoCTe({}, 1), QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
    // One CT-e of form 3 is enough to demand the mode change, although CT-e 5 would pass in mode
    // 1.
    EXPECT_EQ(SelecaoCancelamentoCTe({Nota("5", "A"), Nota("8", "A", 3)}, 1),
              QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe "
                             "selecionada transmitida em Contigência SCAN "));
    // With mode 3 active the same form passes. Form 5 in mode 1 also passes, so the check is not a
    // plain comparison of form with mode.
    EXPECT_EQ(SelecaoCancelamentoCTe({Nota("8", "A", 3)}, 3), QString());
    EXPECT_EQ(SelecaoCancelamentoCTe({Nota("5", "A", 5)}, 1), QString());
}
