/*
 * Builds the wording of a promissory note and fits a text into two printed lines padded with
 * asterisks. DuasLinhasComAsteriscos appends a long filler, lets PrimeiraLinha cut one line and
 * then the next from the remainder, and pads each with Cabe. All widths come from the caller's
 * `mede`, so `largura` must be in the same unit.
 */
#include "src/receivables/RegrasNotaPromissoria.h"

#include "platform/core/Extenso.h"

#include <QStringList>

namespace korva::recebimento {

namespace {

// As many " *" as any label can take.
const QString kEnchimento = QStringLiteral(" *").repeated(300);
const QString kEnchimentoLinha = QStringLiteral(" *").repeated(80);

// The longest start of `texto` that fits.
QString Cabe(const QString& texto, double largura, const std::function<double(const QString&)>& mede)
{
    // Binary search that relies on a longer prefix never measuring narrower. The prefix of `cabem`
    // characters fits and none longer than `falta` does; 0 means nothing fits.
    qsizetype cabem = 0, falta = texto.size();
    while (cabem < falta) {  // the longest prefix whose width fits
        // Rounded up so the loop ends: with cabem 4 and falta 5 it tries 5, while rounding down
        // would try 4 forever.
        const qsizetype meio = (cabem + falta + 1) / 2;
        if (mede(texto.left(meio)) <= largura)
            cabem = meio;
        else
            falta = meio - 1;
    }
    return texto.left(cabem);
}

// The first line a word-wrapping box shows of `texto`, and what is left.
std::pair<QString, QString> PrimeiraLinha(const QString& texto, double largura,
                                          const std::function<double(const QString&)>& mede)
{
    const QStringList palavras = texto.split(QLatin1Char(' '));
    QString linha;
    qsizetype usadas = 0;
    for (const QString& palavra : palavras) {
        const QString tentativa = usadas == 0 ? palavra : linha + QLatin1Char(' ') + palavra;
        if (mede(tentativa) > largura)
            break;
        linha = tentativa;
        ++usadas;
    }
    if (usadas == 0) {  // the first word alone is wider than the line
        const QString parte = Cabe(palavras.value(0), largura, mede);
        // At least one character is taken even when none fits, so the line is not empty and the
        // remainder shrinks.
        const qsizetype corte = std::max<qsizetype>(parte.size(), 1);
        return {texto.left(corte), texto.mid(corte)};
    }
    return {linha, palavras.mid(usadas).join(QLatin1Char(' '))};
}

}  // namespace

QString NomeMes(int mes)
{
    static const char* const nomes[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                        "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    // The range check also covers an invalid QDate, whose month is 0: the name is then empty.
    return mes >= 1 && mes <= 12 ? QString::fromUtf8(nomes[mes - 1]) : QString();
}

QString VencimentoPorExtenso(const QDate& vencimento)
{
    return platform::NumeroPorExtenso(vencimento.day()) + QStringLiteral(" dia(s) do mês de ") +
           NomeMes(vencimento.month()) + QStringLiteral(" do ano de ") + platform::NumeroPorExtenso(vencimento.year());
}

QString ValorPorExtenso(const platform::Decimal& valor)
{
    platform::TExtenso extenso;
    return extenso.GetExtenso(valor.ToDouble());
}

DuasLinhas DuasLinhasComAsteriscos(const QString& texto, double largura,
                                   const std::function<double(const QString&)>& mede)
{
    // With one unit per character and a width of 12, "cinco mil reais" gives "cinco mil *" and
    // "reais * * *". Text beyond the second line is dropped.
    auto [linha1, resto] = PrimeiraLinha(texto + kEnchimento, largura, mede);
    const QString linha2 = PrimeiraLinha(resto, largura, mede).first;
    // A blank left at the edge shows nothing.
    const auto ate_a_borda = [&](const QString& linha) {
        QString cabe = Cabe(linha + kEnchimentoLinha, largura, mede);
        while (cabe.endsWith(QLatin1Char(' ')))
            cabe.chop(1);
        return cabe;
    };
    return {ate_a_borda(linha1), ate_a_borda(linha2)};
}

}  // namespace korva::recebimento
