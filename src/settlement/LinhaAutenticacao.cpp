/*
 * Builds the cash register's texts as plain strings, control codes included; nothing is sent from
 * here. The layouts rest on fixed widths, 40 columns for the rules and titles and 14 for an
 * amount, so changing one width moves the columns of the lines that go with it.
 */
#include "src/settlement/LinhaAutenticacao.h"

#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/Texto.h"

namespace korva::liquidacao {

using namespace controle;

namespace {

// Zero-filled to its mask; a longer number keeps all its digits.
QString Zeros(qint64 numero, int largura) { return QString::number(numero).rightJustified(largura, u'0'); }

QString Tracos() { return kFimBloco + Replica(u'-', 40) + u'\n'; }

// Company 1, transaction 123 and number 5 give "010000123005|". With a one-character kind and
// numbers that fit their masks the line has 60 printable characters; a longer number pushes the
// following fields to the right. No line feed is added.
QString Campos(const CamposAutenticacao& c, const QString& tipo)
{
    return kCondensado + Zeros(c.empresa, 2) + Zeros(c.transacao, 7) + Zeros(c.numero, 3) + u'|'
         + c.data.toString(QStringLiteral("ddMMyyyy")) + EspacosDireitaCorta(c.usuario, 10) + Zeros(c.cliente, 6)
         + u'|' + Zeros(c.titulo, 7) + ValorImpresso(c.valor) + tipo + kFimBloco;
}

}  // namespace

QString ValorImpresso(const platform::Decimal& valor)
{
    // The format has no thousands separator: 1234.5 becomes "$1234,50", preceded by six blanks.
    return EspacosEsquerda(u'$' + FormatFloat(QStringLiteral("0.00"), valor), 14);
}

QString LinhaAutenticacao(const CamposAutenticacao& campos) { return Campos(campos, campos.tipo); }

QString LinhaRepetida(const CamposAutenticacao& campos) { return Campos(campos, QStringLiteral("*")); }

QString ImpressaoAutenticacao(const QString& linha, const QString& linhaGravada)
{
    // Only the first line stands between ESC "a1" and ESC "a0"; it ends with a carriage return and
    // character 3, the stored one with a line feed.
    return kEsc + QStringLiteral("y0") + kEsc + QStringLiteral("a1") + linha + u'\r' + QChar(3) + kEsc
         + QStringLiteral("a0") + linhaGravada + u'\n';
}

QString LinhaOperacaoCaixa(const QString& titulo, const CamposAutenticacao& campos)
{
    return Tracos() + CentralizaTexto(titulo, 40) + u'\n' + LinhaAutenticacao(campos) + Tracos();
}

QString LinhaContaCaixa(const QString& numeroConta, const QDateTime& momento)
{
    // 7 characters of label, 17 of account and 16 of date and time add up to the 40 columns of the
    // dashed rule.
    return QStringLiteral("CAIXA: ") + EspacosDireita(numeroConta.trimmed(), 17)
         + momento.toString(QStringLiteral("dd/MM/yyyy HH:mm")) + u'\n';
}

QString LinhaCabecalhoCaixa(const QString& numeroConta, const QDateTime& momento)
{
    return kFimBloco + LinhaContaCaixa(numeroConta, momento);
}

QString AberturaResumo(const QString& titulo) { return Tracos() + titulo + u'\n'; }

QString FechamentoResumo() { return Tracos(); }

QString LinhaResumo(const QString& texto, const platform::Decimal& valor)
{
    // The text is not padded here. It needs 42 characters for its amount to stand under that of
    // the total line, which has 5 + 40 = 45 characters before it, as 3 + 42 does here.
    return kCondensado + QString(3, u' ') + texto + ValorImpresso(valor) + u'\n';
}

QString LinhaResumoInexistente() { return kCondensado + QStringLiteral("   INEXISTENTE\n"); }

QString LinhaResumoTotal(const platform::Decimal& total)
{
    return kCondensado + QStringLiteral("TOTAL") + QString(40, u' ') + ValorImpresso(total) + u'\n';
}

}  // namespace korva::liquidacao
