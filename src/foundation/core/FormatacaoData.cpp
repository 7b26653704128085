/*
 * Writes dates and times by walking a format string, and reads day/month/year text back into a
 * date. Both formatting functions swap an invalid value for day zero before a short-lived writer
 * appends each piece to one output text. Specifiers that stand for a whole format make the writer
 * call itself. Reading goes through one parser that reports failure as false, so its two callers
 * differ only in raising or returning the default. The parser asks the clock for today's year when
 * the year is missing or short.
 */
#include "platform/core/Clock.h"
#include "src/foundation/core/EConvertError.h"
#include "src/foundation/core/Formatacao.h"

#include <QStringList>

namespace korva {

namespace {

const QString kFormatoDataCurta = QStringLiteral("dd/mm/yyyy");
// The quotes keep the "d" of "de" from being read as a day specifier.
const QString kFormatoDataLonga = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
const QString kFormatoHoraCurta = QStringLiteral("hh:nn");
const QString kFormatoHoraLonga = QStringLiteral("hh:nn:ss");
const QChar kSeparadorData = u'/';
const QChar kSeparadorHora = u':';

const QStringList& NomesMesCurtos()
{
    static const QStringList nomes{"jan", "fev", "mar", "abr", "mai", "jun",
                                   "jul", "ago", "set", "out", "nov", "dez"};
    return nomes;
}

const QStringList& NomesMesLongos()
{
    static const QStringList nomes{"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho",
                                   "agosto", "setembro", "outubro", "novembro", "dezembro"};
    return nomes;
}

// Sunday first.
const QStringList& NomesDiaCurtos()
{
    static const QStringList nomes{"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
    return nomes;
}

const QStringList& NomesDiaLongos()
{
    static const QStringList nomes{"domingo", "segunda-feira", "terça-feira", "quarta-feira",
                                   "quinta-feira", "sexta-feira", "sábado"};
    return nomes;
}

QDateTime DiaZero() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0)); }

// Serves one call of Escreve: the output is never cleared, so a second call would append to the
// first result. The date must be valid, because month() - 1 indexes the name lists directly.
class EscritorData {
public:
    explicit EscritorData(const QDateTime& momento)
        : data_(momento.date()), hora_(momento.time())
    {
    }

    QString Escreve(const QString& formato)
    {
        Acrescenta(formato, 0);
        return saida_;
    }

private:
    void Acrescenta(const QString& formato, int nivel)
    {
        // Short and long formats may name each other; two levels are enough.
        if (nivel >= 2)
            return;
        // The last letter specifier met. Separators and quoted text leave it alone, so in "hh:mm"
        // the "mm" still follows an hour and means minutes; any other letter in between makes it a
        // month again.
        QChar anterior = u' ';
        qsizetype i = 0;
        while (i < formato.size()) {
            const QChar original = formato[i];
            QChar c = original.toUpper();
            if (c >= u'A' && c <= u'Z') {
                if (c == u'M' && anterior == u'H')
                    c = u'N';
                anterior = c;
            }
            // Counts the letter as it stands in the format, so an "m" turned into minutes still
            // measures its own run of "m".
            const int quantos = Repeticoes(formato, i);
            switch (c.unicode()) {
            case u'Y':
                i += quantos;
                if (quantos <= 2)
                    Numero(data_.year() % 100, 2);
                else
                    Numero(data_.year(), 4);
                break;
            case u'M':
                i += quantos;
                if (quantos <= 2)
                    Numero(data_.month(), quantos);
                else if (quantos == 3)
                    saida_ += NomesMesCurtos()[data_.month() - 1];
                else
                    saida_ += NomesMesLongos()[data_.month() - 1];
                break;
            case u'D':
                i += quantos;
                if (quantos <= 2)
                    Numero(data_.day(), quantos);
                else if (quantos == 3)
                    saida_ += NomesDiaCurtos()[data_.dayOfWeek() % 7];
                else if (quantos == 4)
                    saida_ += NomesDiaLongos()[data_.dayOfWeek() % 7];
                else if (quantos == 5)
                    Acrescenta(kFormatoDataCurta, nivel + 1);
                else
                    Acrescenta(kFormatoDataLonga, nivel + 1);
                break;
            case u'H': {
                i += quantos;
                int hora = hora_.hour();
                // The index is already past this run of "h", so the search starts after it and is
                // not stopped by its own letters. With "hh:nn am/pm", 15:05 gives "03:05 pm" and
                // 00:05 gives "12:05 am".
                if (UsaDozeHoras(formato, i)) {
                    if (hora == 0)
                        hora = 12;
                    else if (hora > 12)
                        hora -= 12;
                }
                Numero(hora, std::min(quantos, 2));
                break;
            }
            case u'N':
                i += quantos;
                Numero(hora_.minute(), std::min(quantos, 2));
                break;
            case u'S':
                i += quantos;
                Numero(hora_.second(), std::min(quantos, 2));
                break;
            case u'Z':
                i += quantos;
                // The run length only sets the zero padding: 7 ms is "7" with "z" and "007" with
                // "zzz", while 123 ms is "123" with either.
                Numero(hora_.msec(), std::min(quantos, 3));
                break;
            case u'T':
                i += quantos;
                Acrescenta(quantos == 1 ? kFormatoHoraCurta : kFormatoHoraLonga, nivel + 1);
                break;
            case u'C':
                i += quantos;
                Acrescenta(kFormatoDataCurta, nivel + 1);
                // At exactly midnight only the date is written, so a value without a time shows no
                // "00:00:00".
                if (hora_ != QTime(0, 0)) {
                    saida_ += u' ';
                    Acrescenta(kFormatoHoraLonga, nivel + 1);
                }
                break;
            case u'A':
                i = MeioDia(formato, i);
                break;
            case u'/':
                saida_ += kSeparadorData;
                ++i;
                break;
            case u':':
                saida_ += kSeparadorHora;
                ++i;
                break;
            case u'\'':
            case u'"': {
                // Only the same kind of quote closes the literal, so the other kind can appear
                // inside it. Without a closing quote the rest of the format is literal, and the
                // index lands past the end, which stops the loop.
                const qsizetype fim = formato.indexOf(original, i + 1);
                const qsizetype ate = fim < 0 ? formato.size() : fim;
                saida_ += formato.mid(i + 1, ate - i - 1);
                i = ate + 1;
                break;
            }
            default:
                // Writes the character as typed, not its upper-case copy.
                saida_ += original;
                ++i;
                break;
            }
        }
    }

    static int Repeticoes(const QString& formato, qsizetype i)
    {
        const QChar c = formato[i].toUpper();
        int quantos = 1;
        while (i + quantos < formato.size() && formato[i + quantos].toUpper() == c)
            ++quantos;
        return quantos;
    }

    // An hour is written on the 12-hour clock when an am/pm marker follows it
    // before the next hour.
    static bool UsaDozeHoras(const QString& formato, qsizetype i)
    {
        bool entreAspas = false;
        for (; i < formato.size(); ++i) {
            const QChar c = formato[i].toUpper();
            if (c == u'\'' || c == u'"') {
                entreAspas = !entreAspas;
            } else if (!entreAspas && c == u'A') {
                // The first unquoted "a" settles the answer, whether or not it begins a marker.
                return Marcador(formato, i, u"AM/PM") || Marcador(formato, i, u"A/P")
                       || Marcador(formato, i, u"AMPM");
            } else if (!entreAspas && c == u'H') {
                return false;
            }
        }
        return false;
    }

    static bool Marcador(const QString& formato, qsizetype i, QStringView marcador)
    {
        // Near the end of the format mid() returns a shorter piece, which cannot equal the marker,
        // so no bounds check is needed.
        return QStringView(formato).mid(i, marcador.size()).compare(marcador, Qt::CaseInsensitive) == 0;
    }

    qsizetype MeioDia(const QString& formato, qsizetype i)
    {
        const bool tarde = hora_.hour() >= 12;
        if (Marcador(formato, i, u"AM/PM")) {
            // The letters are copied from the format, so their case is kept: "am/pm" gives "pm"
            // and "AM/PM" gives "PM".
            saida_ += formato.mid(tarde ? i + 3 : i, 2);
            return i + 5;
        }
        if (Marcador(formato, i, u"A/P")) {
            saida_ += formato.mid(tarde ? i + 2 : i, 1);
            return i + 3;
        }
        if (Marcador(formato, i, u"AMPM")) {
            saida_ += tarde ? QStringLiteral("PM") : QStringLiteral("AM");
            return i + 4;
        }
        // An "a" that begins no marker is plain text.
        saida_ += formato[i];
        return i + 1;
    }

    // Pads with zeros but never cuts a longer number.
    void Numero(int valor, int digitos) { saida_ += QString::number(valor).rightJustified(digitos, u'0'); }

    QDate data_;
    QTime hora_;
    QString saida_;
};

// Century window of two-digit years: the 50 years before the current one and
// the 49 after.
int AnoCompleto(int ano)
{
    if (ano > 99)
        return ano;
    // With 2025 as the current year the window starts at 1975: 75 becomes 1975, while 74 becomes
    // 1974, falls before the start and moves to 2074.
    const int inicio = platform::Clock::Today().year() - 50;
    ano += inicio / 100 * 100;
    if (ano < inicio)
        ano += 100;
    return ano;
}

// Leaves the output date untouched unless the whole text is accepted.
bool LeData(const QString& texto, QDate& data)
{
    const QStringList partes = texto.trimmed().split(kSeparadorData);
    if (partes.size() < 2 || partes.size() > 3)
        return false;
    // Day, month, year; the current year stands when the text has only two parts.
    int numeros[3] = {0, 0, platform::Clock::Today().year()};
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const QString& parte = partes[i];
        // At most four digits per part also keeps toInt() from overflowing.
        if (parte.isEmpty() || parte.size() > 4)
            return false;
        for (const QChar c : parte)
            if (c < u'0' || c > u'9')
                return false;
        numeros[i] = parte.toInt();
    }
    // The length of the text decides, not its value: "25" goes through the century window, "0025"
    // stays the year 25.
    if (partes.size() == 3 && partes[2].size() <= 2)
        numeros[2] = AnoCompleto(numeros[2]);
    // QDate refuses impossible days such as 31/02, and the year 0.
    const QDate lida(numeros[2], numeros[1], numeros[0]);
    if (!lida.isValid())
        return false;
    data = lida;
    return true;
}

}  // namespace

QString FormatDateTime(const QString& format, const QDateTime& moment)
{
    return EscritorData(moment.isValid() ? moment : DiaZero()).Escreve(format);
}

QString FormatDateTime(const QString& format, const QDate& date)
{
    return FormatDateTime(format, date.isValid() ? QDateTime(date, QTime(0, 0)) : DiaZero());
}

// An invalid date comes out as "30/12/1899", not as a blank.
QString DateToStr(const QDate& date) { return FormatDateTime(kFormatoDataCurta, date); }

QDate StrToDate(const QString& text)
{
    QDate data;
    if (!LeData(text, data))
        throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(text));
    return data;
}

QDate StrToDateDef(const QString& text, const QDate& padrao)
{
    QDate data;
    return LeData(text, data) ? data : padrao;
}

}  // namespace korva
