// The trips' fuel orders of the selected CT-e: printed or previewed.
#include "src/edocs/cte_impressao/ImpressaoAbastecimento.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

using namespace korva::edoc::cte_impressao;

namespace {

OrdemAbastecimento Ordem(qint64 codigo)
{
    OrdemAbastecimento o;
    o.codigoOrdem = codigo;
    return o;
}

class PassosGravados : public PassosAbastecimento {
public:
    QList<qint64> selecao;
    QList<OrdemAbastecimento> ordens;
    bool selecaoFalha = false, emissaoFalha = false;
    QStringList passos;
    QList<OrdemAbastecimento> emitidas;

    void HabilitaBotoes(bool h) override { passos << (h ? QStringLiteral("habilita") : QStringLiteral("desabilita")); }
    QList<qint64> SelecaoCTe() override
    {
        if (selecaoFalha)
            throw platform::Exception(QStringLiteral("seleção falhou"));
        return selecao;
    }
    QList<OrdemAbastecimento> OrdensDe(const QList<qint64>& ctes) override
    {
        // Orders come back only for a non-empty selection, so the test with a failing selection
        // can fill ordens and still expect the warning.
        return ctes.isEmpty() ? QList<OrdemAbastecimento>() : ordens;
    }
    void Aviso(const QString& t) override { passos << QStringLiteral("aviso ") + t; }
    void Emite(const QList<OrdemAbastecimento>& o, bool imprimir) override
    {
        // The orders and the step are recorded before the throw, so a failed emission still
        // appears in passos.
        emitidas = o;
        passos << (imprimir ? QStringLiteral("impressora") : QStringLiteral("preview"));
        if (emissaoFalha)
            throw platform::Exception(QStringLiteral("relatório falhou"));
    }
};

TEST(ImpressaoAbastecimento, TresOrdensComSeparadorAposAPrimeiraEATerceira)
{
    PassosGravados p;
    p.selecao = {5};
    p.ordens = {Ordem(31), Ordem(32), Ordem(33)};
    ImprimeAbastecimentoViagem(p, true);
    // Direct printing never touches the buttons; only the preview disables them.
    EXPECT_EQ(p.passos, QStringList{QStringLiteral("impressora")});
    ASSERT_EQ(p.emitidas.size(), 3);
    EXPECT_EQ(p.emitidas[2].codigoOrdem, 33);
    EXPECT_TRUE(p.emitidas[0].linhaDivisoria);
    EXPECT_FALSE(p.emitidas[1].linhaDivisoria);
    EXPECT_TRUE(p.emitidas[2].linhaDivisoria);
}

TEST(ImpressaoAbastecimento, SemOrdensAvisa)
{
    PassosGravados p;
    p.selecao = {5};
    ImprimeAbastecimentoViagem(p, false);
    // The warning is the only step: with nothing to print, even a preview leaves the buttons
    // alone.
    EXPECT_EQ(p.passos, QStringList{QStringLiteral("aviso Não foi Encontrado Dados para a Impressão!")});

    PassosGravados falha;  // a failing selection is ignored: nothing to print
    falha.selecaoFalha = true;
    falha.ordens = {Ordem(31)};
    ImprimeAbastecimentoViagem(falha, false);
    EXPECT_EQ(falha.passos, QStringList{QStringLiteral("aviso Não foi Encontrado Dados para a Impressão!")});
}

TEST(ImpressaoAbastecimento, PreviewDesabilitaEReabilitaOsBotoesTambemNaFalha)
{
    PassosGravados p;
    p.selecao = {5};
    p.ordens = {Ordem(31)};
    ImprimeAbastecimentoViagem(p, false);
    EXPECT_EQ(p.passos, (QStringList{QStringLiteral("desabilita"), QStringLiteral("preview"), QStringLiteral("habilita")}));

    p.passos.clear();
    p.emissaoFalha = true;
    // The exception reaches the caller, yet habilita is still recorded after preview, so the
    // buttons are restored on the way out.
    EXPECT_THROW(ImprimeAbastecimentoViagem(p, false), platform::Exception);
    EXPECT_EQ(p.passos, (QStringList{QStringLiteral("desabilita"), QStringLiteral("preview"), QStringLiteral("habilita")}));
}

}  // namespace
