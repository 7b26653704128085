// Rules of the boleto web service's texts and of the homologation key that
// need no database.
#include "platform/core/Exceptions.h"
#include "src/printing/U_ValidacaoHomologacaoBoleto.h"
#include "src/printing/plugboleto/MapeamentoDadosPlugBoleto.h"
#include "src/printing/plugboleto/PlugBoleto.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace korva::impressao;
using namespace korva::impressao::homologacao;

// Each row holds a text as it arrives and the text expected back. C++ halves the doubled
// backslashes, so the first row has a single backslash before u00e9. The last row has two: the
// first stays as text and the second still opens the escape, so doubling does not shield it.
TEST(TextosPlugBoleto, EscapesBecomeTheirWholeCharacter)
{
    const struct {
        const char* entrada;
        QString saida;
    } casos[] = {
        {"Jos\\u00e9 e Jos\\u00e9", QStringLiteral("José e José")},
        // Above 255: the whole character, not its low byte.
        {"\\u20ac 10", QStringLiteral("€ 10")},
        // A surrogate pair is one character.
        {"boi \\ud83d\\udc02", QStringLiteral("boi ") + QString::fromUtf8("\xF0\x9F\x90\x82")},
        {"sem escapes", QStringLiteral("sem escapes")},
        {"\\\\u00e9 fica", QStringLiteral("\\é fica")},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TFMXUtils::ReplaceHexToString(QString::fromUtf8(caso.entrada)), caso.saida) << caso.entrada;
    EXPECT_THROW(TFMXUtils::ReplaceHexToString(QStringLiteral("\\uzzzz")), platform::EConvertError);
    // The text ends after two of the four digits; a cut escape raises an error, just as wrong
    // digits do.
    EXPECT_THROW(TFMXUtils::ReplaceHexToString(QStringLiteral("fim \\u00")), platform::EConvertError);
}

TEST(TextosPlugBoleto, AccentsGoOthersBecomeQuestionMarks)
{
    EXPECT_EQ(TFMXUtils::RemoveAcento(QStringLiteral("Ação")), QStringLiteral("Acao"));
    EXPECT_EQ(TFMXUtils::RemoveAcento(QStringLiteral("ÇÃO é à ü")), QStringLiteral("CAO e a u"));
    // The euro sign has no plain letter to fall back on and turns into one question mark, while
    // the dollar sign stays.
    EXPECT_EQ(TFMXUtils::RemoveAcento(QStringLiteral("R$ 10 € ok")), QStringLiteral("R$ 10 ? ok"));
}

TEST(TextosPlugBoleto, ObservationSentencesBecomeUpToEightLines)
{
    // The last phrase has no full stop: it is dropped.
    const QStringList tres = plugboleto::MensagensDaObservacao(QStringLiteral("Pague até o vencimento. Multa de 2,00 após.\r\n sem ponto"));
    // The sentences come back trimmed, without accents and with their full stop. A third, empty
    // entry is expected, so the list runs on past the sentences found; a null QString equals an
    // empty one here.
    EXPECT_EQ(tres.mid(0, 3), (QStringList{QStringLiteral("Pague ate o vencimento."), QStringLiteral("Multa de 2,00 apos."), QString()}));
    // A thousands point ends a sentence; 90 characters keep 70.
    const QStringList abatimento =
        plugboleto::MensagensDaObservacao(QStringLiteral("Conceder Abatimento de R$1.500,00 sobre o Valor do Título. ") + QString(89, u'x') + u'.');
    // The point in 1.500,00 cuts the first sentence at "R$1." and the rest opens the second. The
    // third is 89 x plus the full stop, 90 characters, so the cut to 70 loses the stop.
    EXPECT_EQ(abatimento.mid(0, 3), (QStringList{QStringLiteral("Conceder Abatimento de R$1."),
                                                QStringLiteral("500,00 sobre o Valor do Titulo."), QString(70, u'x')}));
    // Blank text gives an empty list, not a list of empty lines.
    EXPECT_TRUE(plugboleto::MensagensDaObservacao(QStringLiteral("   ")).isEmpty());
    QString dez;
    for (int i = 1; i <= 10; ++i)
        dez += QStringLiteral("Frase %1. ").arg(i);
    // Ten sentences go in; the ninth and tenth are dropped, so the last line is the eighth.
    EXPECT_EQ(plugboleto::MensagensDaObservacao(dez).size(), 8);
    EXPECT_EQ(plugboleto::MensagensDaObservacao(dez).last(), QStringLiteral("Frase 8."));
}

TEST(TextosPlugBoleto, MapsKeepTheirKeysInOrder)
{
    const auto mapa = plugboleto::MapaBoletoPlugBoleto();
    ASSERT_EQ(mapa.size(), 58u);
    EXPECT_STREQ(mapa.front().NomeColunaAPI, "TituloLocalPagamento");
    EXPECT_STREQ(mapa[22].NomeColunaAPI, "TituloValor");
    EXPECT_EQ(mapa[22].TipoDoCampoJSON, plugboleto::TJSONTipoCampo::tpMoney);
    EXPECT_STREQ(mapa.back().NomeColunaAPI, "TituloTipoCobranca");
    // Counts the entries whose column name is empty, since the comparison adds 1 or 0. With 26 of
    // the 58 entries lacking a column, 32 name one.
    int semColuna = 0;
    for (const auto& entrada : mapa)
        semColuna += *entrada.NomeColunaDataSet == '\0';
    EXPECT_EQ(semColuna, 26);
    // The lookup answers with a pointer, so a null must stop the test before the next line reads
    // through it.
    ASSERT_NE(plugboleto::EntradaDaColuna(mapa, QStringLiteral("cnpj_cliente")), nullptr);
    EXPECT_STREQ(plugboleto::EntradaDaColuna(mapa, QStringLiteral("cnpj_cliente"))->NomeColunaAPI, "SacadoCPFCNPJ");
    const auto impressao = plugboleto::MapaImpressaoPlugBoleto();
    ASSERT_EQ(impressao.size(), 1u);
    EXPECT_STREQ(impressao.front().NomeColunaAPI, "TipoImpressao");
}

TEST(TextosPlugBoleto, OnlyARejectedBoletoStaysOutOfRendering)
{
    EXPECT_TRUE(plugboleto::SituacaoPermiteImpressao(QStringLiteral("SALVO")));
    EXPECT_TRUE(plugboleto::SituacaoPermiteImpressao(QStringLiteral("falha")));
    EXPECT_FALSE(plugboleto::SituacaoPermiteImpressao(QStringLiteral("Rejeitado")));
}

namespace {

// Every column of the boleto row gives its own name, so each position shows where it came from.
FontesChave Fontes()
{
    FontesChave f;
    // Lower case makes the answer the same however the key code spells the column it asks for.
    f.boleto = [](const QString& coluna) { return coluna.toLower(); };
    // This constant differs from the one of vendas so that a position filled from the wrong source
    // shows: position 41 expects this 1, position 52 the 0.
    f.financeiro = [](const QString&) { return QStringLiteral("1"); };
    f.vendas = [](const QString&) { return QStringLiteral("0"); };
    f.observacao = QStringLiteral("Pague em dia.");
    f.postoAgencia = QStringLiteral("12");
    // Six values already joined by the key's separator, two of them empty. They fill positions 46
    // to 51, and split keeps the empty ones, so later positions do not move.
    f.dadosAgencia = QStringLiteral("0057|1|||98765|4");
    return f;
}

}  // namespace

TEST(ChaveHomologacao, FiftyEightValuesInTheirOrder)
{
    const QStringList campos = MontaChaveHomologacaoBoleto(Fontes()).split(u'|');
    ASSERT_EQ(campos.size(), kCamposChaveHomologacao);
    EXPECT_EQ(campos[0], QStringLiteral("numero_documento_boleto"));
    EXPECT_EQ(campos[40], QStringLiteral("nome_beneficiario"));
    EXPECT_EQ(campos.mid(41, 5), (QStringList{QStringLiteral("1"), QStringLiteral("Pague em dia."), QStringLiteral("12"),
                                             QStringLiteral("seq_conta_correspondente"), QStringLiteral("banco_correspondente")}));
    EXPECT_EQ(campos.mid(46, 6), QStringLiteral("0057|1|||98765|4").split(u'|'));
    EXPECT_EQ(campos[52], QStringLiteral("0"));
    EXPECT_EQ(campos[57], QStringLiteral("flag_mensagem"));
    // Positions 44 and 50 share one label text, so a label alone does not tell which of the two
    // changed.
    EXPECT_STREQ(RotulosChaveHomologacao()[44], RotulosChaveHomologacao()[50]);
}

TEST(ChaveHomologacao, ComparisonNamesEachChangedField)
{
    const QStringList antes = MontaChaveHomologacaoBoleto(Fontes()).split(u'|');
    EXPECT_TRUE(ComparaChavesHomologacao(antes, antes).divergencias.isEmpty());

    FontesChave outra = Fontes();
    // The differences are expected in key order: the observation is position 42, and the changed
    // account is the fifth agency value, 46 + 4 = 50.
    outra.observacao = QStringLiteral("Pague até o dia.");
    outra.dadosAgencia = QStringLiteral("0057|1|||98766|4");
    const ComparacaoChaves c = ComparaChavesHomologacao(antes, MontaChaveHomologacaoBoleto(outra).split(u'|'));
    EXPECT_FALSE(c.quantidadeAlterada);
    EXPECT_EQ(c.divergencias,
              (QList<DivergenciaChave>{{QStringLiteral("Observação"), QStringLiteral("Pague em dia."), QStringLiteral("Pague até o dia.")},
                                       {QStringLiteral("Conta Correspondente"), QStringLiteral("98765"), QStringLiteral("98766")}}));
    // Letter case counts.
    QStringList maiusculas = antes;
    maiusculas[11] = maiusculas[11].toUpper();
    EXPECT_EQ(ComparaChavesHomologacao(antes, maiusculas).divergencias.size(), 1);
}

TEST(ChaveHomologacao, ADifferentNumberOfFieldsComparesNothingElse)
{
    const QStringList atual = MontaChaveHomologacaoBoleto(Fontes()).split(u'|');
    const ComparacaoChaves vazia = ComparaChavesHomologacao({}, atual);
    EXPECT_TRUE(vazia.quantidadeAlterada);
    // The row carries the last position, not the count: an empty key gives 0 - 1 = -1 and a full
    // one 58 - 1 = 57.
    EXPECT_EQ(vazia.divergencias, (QList<DivergenciaChave>{{QString::fromUtf8(kRotuloQuantidadeAlterada), QStringLiteral("-1"),
                                                             QStringLiteral("57")}}));
    // An observation holding the separator shifts every later field: one row only.
    FontesChave barra = Fontes();
    barra.observacao = QStringLiteral("a|b");
    const ComparacaoChaves deslocada = ComparaChavesHomologacao(atual, MontaChaveHomologacaoBoleto(barra).split(u'|'));
    ASSERT_EQ(deslocada.divergencias.size(), 1);
    // The extra separator makes 59 parts, so the new value is 59 - 1 = 58.
    EXPECT_EQ(deslocada.divergencias.first().valorNovo, QStringLiteral("58"));
}
