/*
 * Turns the text of a write-off type into a Roteiro and a pending title plus the parameters into a
 * LinhaRecebimento with its starting amounts. AtualizaValor then keeps gross and net of such a row
 * in step, and TotalLiquido adds up the nets. A separate pair of functions orders the cells of a
 * list column. Nothing is kept between calls.
 */
#include "src/receivables/RegrasRecebimentoTitulo.h"

#include "src/foundation/core/Formatacao.h"

#include <algorithm>

namespace korva::recebimento {

using platform::Decimal;

Roteiro RoteiroDoTipo(const QString& tipo)
{
    // Only the first letter after trimming counts, in either case: " banco" gives B and so Banco.
    // An empty text has to leave before front(), which needs at least one character.
    const QString letra = tipo.trimmed().left(1).toUpper();
    if (letra.isEmpty())
        return Roteiro::Invalido;
    switch (letra.front().unicode()) {
    case 'D':
    case 'F':
    case 'N':
        return Roteiro::Direto;
    case 'B':
        return Roteiro::Banco;
    case 'C':
        return Roteiro::Cheque;
    case 'V':
        return Roteiro::Conversao;
    default:
        return Roteiro::Invalido;
    }
}

bool AceitaVariosTitulos(Roteiro roteiro)
{
    return roteiro == Roteiro::Banco || roteiro == Roteiro::Cheque || roteiro == Roteiro::Conversao;
}

QString MensagemTipoInvalido()
{
    return QStringLiteral("Tipo de baixa inválida !\rSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', "
                          "'Banco', 'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'.");
}

LinhaRecebimento ValoresPadrao(const TituloPendente& t, const ParametrosRecebimento& p, qint64 codigoTipoBaixa,
                               const QDate& dataBase)
{
    LinhaRecebimento l;
    l.sequencialTituloReceber = t.sequencialTituloReceber;
    l.codigoTipoBaixa = codigoTipoBaixa;
    l.data = dataBase;
    l.valorLiquido = t.valorAtualizado;
    l.valorBruto = t.valorAberto;
    l.contaAcrescimo1 = p.contaAcrescimo1;
    l.contaAcrescimo2 = p.contaAcrescimo2;
    l.contaDesconto1 = p.contaDesconto1;
    l.contaDesconto2 = p.contaDesconto2;
    if (t.diasAtraso > 0) {
        // The += lets fine and interest share one surcharge: with both flags on, 2.00 and 3.00
        // make 5.00.
        if (p.acrescimo1Multa)
            l.acrescimo1 += t.valorMulta;
        if (p.acrescimo1Mora)
            l.acrescimo1 += t.valorMora;
        if (p.acrescimo2Multa)
            l.acrescimo2 += t.valorMulta;
        if (p.acrescimo2Mora)
            l.acrescimo2 += t.valorMora;
    }
    // An empty discount date counts as passed.
    if (t.dataDesconto.isValid() && dataBase <= t.dataDesconto) {
        // The percentage is taken on the open value and rounded to cents once, so both deductions
        // work with the same figure: 5 percent of 199.90 is 9.995 and becomes 10.00.
        const Decimal antecipado =
            (l.valorBruto * t.desconto).Divide(Decimal(100), 2, platform::Rounding::HalfAwayFromZero);
        if (p.desconto1DescontoAte)
            l.desconto1 += antecipado;
        if (p.desconto2DescontoAte)
            l.desconto2 += antecipado;
    }
    if (p.desconto1Abatimento)
        l.desconto1 += t.abatimento;
    if (p.desconto2Abatimento)
        l.desconto2 += t.abatimento;
    return l;
}

LinhaRecebimento LinhaDevolucaoIntegral(qint64 sequencialTituloReceber, qint64 codigoTipoBaixa, const QDate& dataBase)
{
    LinhaRecebimento l;
    l.sequencialTituloReceber = sequencialTituloReceber;
    l.codigoTipoBaixa = codigoTipoBaixa;
    l.data = dataBase;
    return l;
}

std::optional<QString> MensagemTipoProibido(const QStringList& numerosTitulos)
{
    if (numerosTitulos.isEmpty())
        return std::nullopt;
    return QStringLiteral("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): ") +
           numerosTitulos.join(QStringLiteral(", ")) + QStringLiteral("!");
}

void AtualizaValor(LinhaRecebimento& l, ValorDigitado digitado)
{
    // Only the side that was not typed is rewritten. Gross 100, surcharge 5 and deduction 3 give
    // net 102, and typing net 102 gives back gross 100.
    if (digitado == ValorDigitado::Bruto)
        l.valorLiquido = l.valorBruto + l.acrescimo1 + l.acrescimo2 - l.desconto1 - l.desconto2;
    else
        l.valorBruto = l.valorLiquido - l.acrescimo1 - l.acrescimo2 + l.desconto1 + l.desconto2;
}

Decimal TotalLiquido(const std::vector<LinhaRecebimento>& linhas)
{
    Decimal total;
    for (const auto& l : linhas)
        total += l.valorLiquido;
    // Rounding comes after the sum: 0.004 and 0.004 make 0.008 and give 0.01, where rounding each
    // net first would give 0.
    return total.Round(2, platform::Rounding::HalfAwayFromZero);
}

namespace {

std::optional<double> ComoNumero(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Points go first, as thousands separators, and only then does the comma become the decimal
    // point: "1.234,50" turns into "1234.50". The other order would delete the decimal point as
    // well.
    t.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

}  // namespace

bool CelulaAntes(const QString& a, const QString& b)
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    const QDate da = QDate::fromString(a.trimmed(), formato), db = QDate::fromString(b.trimmed(), formato);
    if (da.isValid() && db.isValid())
        return da < db;
    // As numbers 9 comes before 10; the text comparison below would put "10" first.
    const auto na = ComoNumero(a), nb = ComoNumero(b);
    if (na && nb)
        return *na < *nb;
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

std::vector<int> OrdemDasLinhas(const QStringList& celulas)
{
    // Holds row indexes, not cells: "10", "2" gives 1, 0, so the second row comes first.
    std::vector<int> ordem(celulas.size());
    for (int i = 0; i < int(ordem.size()); ++i)
        ordem[i] = i;
    std::stable_sort(ordem.begin(), ordem.end(), [&](int x, int y) { return CelulaAntes(celulas[x], celulas[y]); });
    return ordem;
}

}  // namespace korva::recebimento
