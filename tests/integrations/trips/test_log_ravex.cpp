// The layout-"R" trip routines as the e-document window reaches them: the
// registered service and its log line.
#include "src/integrations/api/ViagemMonitoramentoSoap.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextEdit>

using namespace korva::integracoes;

// Two lines are written through the registered service, a black one and then a red one, so the
// second also shows that each call starts its own paragraph and sets its own format.
TEST(LogRavex, LinhaNaCorNegritoSalvoPretoPelaInterfaceRegistrada)
{
    QTextEdit log;
    ServicoViagemMonitoramentoSoap& servico = ServicoViagemMonitoramentoSoapRegistrado();
    servico.AdicionaLogRavex(&log, QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: 501"), Qt::black);
    servico.AdicionaLogRavex(&log, QStringLiteral("Erro: 0 - Placa inexistente"), Qt::red);
    QTextBlock primeira = log.document()->firstBlock();
    QTextBlock segunda = primeira.next();
    EXPECT_EQ(primeira.text(), "Iniciando o envio do XML da Viagem... Romaneio: 501");
    EXPECT_EQ(segunda.text(), "Erro: 0 - Placa inexistente");
    // Colour and weight belong to the characters, not to the paragraph, so they are read from the
    // first text fragment: black goes with normal weight, red with bold.
    const QTextCharFormat preto = primeira.begin().fragment().charFormat();
    const QTextCharFormat vermelho = segunda.begin().fragment().charFormat();
    EXPECT_EQ(preto.foreground().color(), QColor(Qt::black));
    EXPECT_EQ(preto.fontWeight(), QFont::Normal);
    EXPECT_EQ(vermelho.foreground().color(), QColor(Qt::red));
    EXPECT_EQ(vermelho.fontWeight(), QFont::Bold);
}
