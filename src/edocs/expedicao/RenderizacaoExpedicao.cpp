/*
 * Turns rows of database values into the bytes of a customer's expedition file. Arquivo picks the
 * form and sends each row through LinhaTexto, the CSV branch or ConteudoJson, and encodes the
 * joined text once at the end. Each text form has a column rule that chooses the raw text from the
 * column's name and mask, then tries to rewrite it as a date. Columns flagged as numeric skip
 * those steps and go to the formatter. Each column is fetched through Coluna, which records its
 * name so that a caller catching an exception can tell where rendering stopped.
 */
#include "src/edocs/expedicao/RenderizacaoExpedicao.h"

#include "platform/dotmatrix/TextEncoder.h"

#include <nlohmann/json.hpp>

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace korva::edoc::expedicao {

namespace {

// The column's name steers its treatment. These prefixes are compared with case, while the hour
// test accepts "hora" anywhere in the name and in any case.
bool TextoFixo(const ColunaExpedicao& c) { return c.nome.left(10) == u"Texto Fixo"; }
bool ColunaData(const ColunaExpedicao& c) { return c.nome.left(4) == u"Data"; }
bool ColunaZeros(const ColunaExpedicao& c) { return c.nome.left(5) == u"Zeros"; }
bool ColunaHora(const ColunaExpedicao& c) { return c.nome.toUpper().contains(u"HORA"); }
bool MascaraNumerica(const QString& m) { return m.startsWith(u'0') || m.startsWith(u'9'); }

QString NumeroComVirgula(double valor)
{
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 comes out as "0,3".
    return QString::number(valor, 'g', 15).replace(u'.', u',');
}

std::optional<QDateTime> LeData(const QString& texto)
{
    // Day and month may have one digit, the year two or four, and the time is optional as a whole,
    // as are its seconds. The anchors refuse any text with something more around the date.
    static const QRegularExpression formato(
        QStringLiteral(R"(^(\d{1,2})/(\d{1,2})/(\d{4}|\d{2})(?: (\d{1,2}):(\d{2})(?::(\d{2}))?)?$)"));
    const auto m = formato.match(texto.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    int ano = m.captured(3).toInt();
    // Two-digit years pivot at 50: 49 becomes 2049 and 50 becomes 1950.
    if (m.captured(3).size() == 2)
        ano += ano < 50 ? 2000 : 1900;
    // The pattern checks only digits, so the calendar check is what refuses 31/02/2024.
    const QDate data(ano, m.captured(2).toInt(), m.captured(1).toInt());
    if (!data.isValid())
        return std::nullopt;
    QTime hora(0, 0);
    if (!m.captured(4).isEmpty()) {
        hora = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).isEmpty() ? 0 : m.captured(6).toInt());
        if (!hora.isValid())
            return std::nullopt;
    }
    return QDateTime(data, hora);
}

double ComoNumero(const QVariant& valor)
{
    // Null counts as zero, and so does blank text further down; other text that is not a number
    // throws.
    if (valor.isNull() || !valor.isValid())
        return 0;
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Float:
        return valor.toDouble();
    default:
        break;
    }
    QString texto = valor.toString().trimmed();
    if (texto.isEmpty())
        return 0;
    // A comma marks the decimal style, in which points only group thousands: "1.234,5" becomes
    // 1234.5. Without a comma the point stays decimal, so "12.5" is 12.5.
    if (texto.contains(u','))
        texto = texto.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double numero = texto.toDouble(&ok);
    if (!ok)
        throw std::runtime_error(
            QStringLiteral("\"%1\" não é um número válido.").arg(valor.toString()).toStdString());
    return numero;
}

}  // namespace

std::optional<QString> ExtensaoDoFormato(const QString& formato)
{
    if (formato == u"T" || formato == u"P" || formato == u"F" || formato == u"I")
        return QStringLiteral(".txt");
    if (formato == u"E")
        return QStringLiteral(".csv");
    if (formato == u"J")
        return QStringLiteral(".json");
    return std::nullopt;
}

QString ValorComoTexto(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = valor.toDateTime();
        // Midnight is taken as no time, so the date stands alone. LeData reads both layouts back,
        // which lets ReformataData work on this output.
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return NumeroComVirgula(valor.toDouble());
    default:
        return valor.toString();
    }
}

QString CompletaTextoMascara(const QString& mascara, const QVariant& valor)
{
    QString texto = ValorComoTexto(valor);
    if (texto.isEmpty())
        texto = QStringLiteral(" ");
    const qsizetype tamanho = mascara.size();
    // With a mask of five characters, "ABCDEFG" is cut to "ABCDE" and "AB" gets three blanks. Only
    // the mask's length matters here.
    if (texto.size() >= tamanho)
        return texto.left(tamanho);
    return texto + QString(tamanho - texto.size(), u' ');
}

std::optional<QString> ReformataData(const QString& padrao, const QString& texto)
{
    const auto lida = LeData(texto);
    if (!lida)
        return std::nullopt;
    const QDate d = lida->date();
    const QTime h = lida->time();
    QString saida;
    // True from an hour part until the next "m" run or another letter, so that "m" can mean month
    // or minute. In "dd/mm/yyyy hh:mm" the first "mm" is the month and the second the minutes; the
    // colon does not clear it.
    bool depoisDeHora = false;
    const auto dois = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    for (qsizetype i = 0; i < padrao.size();) {
        const QChar c = padrao[i].toLower();
        qsizetype n = 1;
        // A run of the same letter is one part, and its length picks the padding: for 5 March,
        // "d/m" gives "5/3" and "dd/mm" gives "05/03".
        while (i + n < padrao.size() && padrao[i + n].toLower() == c)
            ++n;
        if (c == u'"' || c == u'\'') {
            // Quoted text is copied without its quotes and without reading its letters as date
            // parts; an unclosed quote runs to the end of the pattern.
            const qsizetype fim = padrao.indexOf(padrao[i], i + 1);
            const qsizetype ate = fim < 0 ? padrao.size() : fim;
            saida += padrao.mid(i + 1, ate - i - 1);
            i = fim < 0 ? padrao.size() : fim + 1;
            continue;
        }
        if (c == u'y') {
            // Three or more letters give the full year, fewer give its last two digits.
            saida += n >= 3 ? QString::number(d.year()) : dois(d.year() % 100);
        } else if (c == u'm') {
            const bool minutos = depoisDeHora;
            const int v = minutos ? h.minute() : d.month();
            saida += n >= 2 ? dois(v) : QString::number(v);
            depoisDeHora = false;
        } else if (c == u'd') {
            saida += n >= 2 ? dois(d.day()) : QString::number(d.day());
        } else if (c == u'h') {
            saida += n >= 2 ? dois(h.hour()) : QString::number(h.hour());
            depoisDeHora = true;
        } else if (c == u'n') {
            saida += n >= 2 ? dois(h.minute()) : QString::number(h.minute());
        } else if (c == u's') {
            saida += n >= 2 ? dois(h.second()) : QString::number(h.second());
        } else {
            saida += padrao.mid(i, n);
        }
        if (c != u'h' && c != u'm' && c.isLetter())
            depoisDeHora = false;
        i += n;
    }
    return saida;
}

QString AplicaMascaraEdicao(const QString& mascara, const QString& texto)
{
    QString saida;
    saida.reserve(mascara.size());
    qsizetype proximo = 0;
    for (const QChar c : mascara) {
        // Mask "99/99" turns "1234" into "12/34" and "123" into "12/3" plus a blank. Characters
        // beyond the last digit place are dropped.
        if (c == u'0' || c == u'9')
            saida += proximo < texto.size() ? texto[proximo++] : QChar(u' ');
        else
            saida += c;
    }
    return saida;
}

RenderizadorExpedicao::RenderizadorExpedicao(std::vector<ColunaExpedicao> colunas, FormatadorMascaras& formatador)
    : colunas_(std::move(colunas)), formatador_(formatador)
{
}

const ColunaExpedicao& RenderizadorExpedicao::Coluna(int coluna)
{
    const ColunaExpedicao& c = colunas_.at(static_cast<size_t>(coluna));
    // Recorded before any rendering, so a value that throws is reported under its own column.
    // Positions count from 1 for the reader.
    campoAtual_ = QString::number(coluna + 1) + QStringLiteral(" - ") + c.nome;
    return c;
}

QString RenderizadorExpedicao::Numero(const QString& mascara, const QVariant& valor)
{
    return formatador_.Numero(mascara, ComoNumero(valor));
}

QString RenderizadorExpedicao::Hora(const QString& mascara, const QVariant& valor)
{
    return formatador_.Data(ValorComoTexto(valor), mascara);
}

QString RenderizadorExpedicao::NumeroOuBranco(const ColunaExpedicao& c, const QVariant& valor)
{
    // A mask starting with "9" shows a missing number as one blank; under other masks it is
    // rendered as zero.
    if ((valor.isNull() || !valor.isValid()) && c.mascara.startsWith(u'9'))
        return QStringLiteral(" ");
    return Numero(c.mascara, valor);
}

QString RenderizadorExpedicao::RegraFixa(int coluna, const QVariant& valor)
{
    const ColunaExpedicao& c = Coluna(coluna);
    if (c.numerica)
        return NumeroOuBranco(c, valor);
    const QString& m = c.mascara;
    QString t;
    // The order decides: a column named "Data Hora" is taken as a date before the hour test sees
    // it, and a numeric mask applies only to columns with neither name.
    if (TextoFixo(c))
        t = m;
    else if (ColunaData(c))
        t = ValorComoTexto(valor);
    else if (ColunaHora(c))
        t = Hora(m, valor);
    else if (MascaraNumerica(m))
        t = Numero(m, valor);
    else
        t = CompletaTextoMascara(m, valor);
    // Tried on every non-numeric result, whatever the column's name, since LeData ignores
    // surrounding blanks. Text that does not read as a date falls through to the edit mask.
    if (auto data = ReformataData(m, t))
        return *data;
    if (m.contains(u'9') && !TextoFixo(c))
        return AplicaMascaraEdicao(m, t);
    return t;
}

QString RenderizadorExpedicao::RegraSeparada(int coluna, const QVariant& valor, QChar separador)
{
    const ColunaExpedicao& c = Coluna(coluna);
    if (c.numerica)
        return NumeroOuBranco(c, valor);
    const QString& m = c.mascara;
    QString t;
    if (TextoFixo(c))
        t = QString(m).replace(separador, u' ');
    else if (ColunaHora(c))
        t = Hora(m, valor);
    else if (ColunaZeros(c))
        t = m;
    else
        t = ValorComoTexto(valor).replace(u',', u'.');
    if (auto data = ReformataData(m, t))
        return data->trimmed();
    if (m.contains(u'9') && !TextoFixo(c))
        return AplicaMascaraEdicao(m, t).trimmed();
    return t.trimmed();
}

QString RenderizadorExpedicao::RegraVirgula(int coluna, const QVariant& valor)
{
    const ColunaExpedicao& c = Coluna(coluna);
    if (c.numerica)
        return NumeroOuBranco(c, valor);
    const QString& m = c.mascara;
    QString t;
    if (TextoFixo(c) || ColunaZeros(c))
        t = m;
    else if (ColunaHora(c))
        t = Hora(m, valor);
    else
        t = ValorComoTexto(valor).replace(u',', u'.');
    // Unlike the other two rules, no edit mask is applied after the date attempt, and trimming is
    // left to LinhaTexto.
    if (auto data = ReformataData(m, t))
        return *data;
    return t;
}

QString RenderizadorExpedicao::LinhaTexto(const QString& formato, const LinhaDados& linha)
{
    QString saida;
    // The shorter of the two lengths bounds the loop, so neither a short row nor a missing column
    // is read past its end.
    const int n = static_cast<int>(std::min(linha.size(), colunas_.size()));
    if (formato == u"F") {
        for (int i = 0; i < n; ++i)
            saida += RegraFixa(i, linha[i]);
    } else if (formato == u"P" || formato == u"I") {
        const QChar s = formato == u"P" ? u';' : u'|';
        for (int i = 0; i < n; ++i)
            saida += i == 0 ? RegraFixa(i, linha[i]).trimmed() : (s + RegraSeparada(i, linha[i], s)).trimmed();
    } else if (formato == u"T") {
        for (int i = 0; i < n; ++i)
            saida += i == 0 ? RegraVirgula(i, linha[i]).trimmed()
                            : (u',' + RegraVirgula(i, linha[i]).replace(u',', u'.')).trimmed();
    }
    return saida;
}

QString RenderizadorExpedicao::ConteudoJson(const std::vector<LinhaDados>& linhas)
{
    // The ordered type keeps the keys in column order. Columns sharing a name share one key, and
    // the last value wins.
    nlohmann::ordered_json lista = nlohmann::ordered_json::array();
    for (const LinhaDados& linha : linhas) {
        nlohmann::ordered_json objeto = nlohmann::ordered_json::object();
        const int n = static_cast<int>(std::min(linha.size(), colunas_.size()));
        for (int i = 0; i < n; ++i) {
            const ColunaExpedicao& c = Coluna(i);
            const std::string nome = c.nome.toStdString();
            if (c.numerica) {
                // Numbers go out as JSON numbers without their mask, and a null becomes 0.
                objeto[nome] = ComoNumero(linha[i]);
                continue;
            }
            QString texto = TextoFixo(c) ? c.mascara : ValorComoTexto(linha[i]);
            if (auto data = ReformataData(c.mascara, texto))
                texto = *data;
            objeto[nome] = texto.toStdString();
        }
        lista.push_back(std::move(objeto));
    }
    return QString::fromStdString(lista.dump());
}

QByteArray RenderizadorExpedicao::Arquivo(const QString& formato, const std::vector<LinhaDados>& linhas)
{
    static const QString fimDeLinha = QStringLiteral("\r\n");
    QString texto;
    if (formato == u"F" || formato == u"P" || formato == u"I" || formato == u"T") {
        for (const LinhaDados& linha : linhas)
            texto += LinhaTexto(formato, linha) + fimDeLinha;
    } else if (formato == u"E") {
        QStringList nomes;
        for (const ColunaExpedicao& c : colunas_)
            nomes << c.nome;
        // The heading is written even when there are no rows.
        texto += nomes.join(u';') + fimDeLinha;
        for (const LinhaDados& linha : linhas) {
            QStringList valores;
            const int n = static_cast<int>(std::min(linha.size(), colunas_.size()));
            for (int i = 0; i < n; ++i) {
                const QString v = RegraFixa(i, linha[i]);
                // Numeric values keep the width their mask gave them, and only text is trimmed.
                valores << (colunas_[static_cast<size_t>(i)].numerica ? v : v.trimmed());
            }
            texto += valores.join(u';') + fimDeLinha;
        }
    } else if (formato == u"J") {
        texto = ConteudoJson(linhas) + fimDeLinha;
    } else {
        return {};
    }
    static const platform::dotmatrix::TextEncoder cp1252(platform::dotmatrix::CodePage::Windows1252);
    // Encoding comes last and covers the JSON too, so all the steps before it work on Unicode
    // text.
    return cp1252.Encode(texto);
}

}  // namespace korva::edoc::expedicao
