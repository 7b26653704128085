/*
 * Builds the XML text of a request or reply copy by appending to a single string. CopiaRequisicao
 * and CopiaResposta open the envelope, pass an EscritorCopia to Campos, which feeds it the
 * message's fields, and then close the envelope. The writer holds no tree and no stack of open
 * elements, so each Abre must be matched by a Fecha with the same name, in reverse order.
 */
#include "src/integrations/trips/CopiaXmlMonitoramento.h"


#include <cmath>
#include <type_traits>

namespace korva::integracoes::viagens::ravexsoap {

namespace {

std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }

// A date in local time. Most dates of a trip repeat and the zone lookup is
// slow, so the last one is kept.
const QString& EmHoraLocal(const QDateTime& valor)
{
    // One cache per thread, so no lock is needed. The returned reference changes with the next
    // different date on that thread, so its text must be used at once.
    thread_local QDateTime ultimo;
    thread_local QString texto;
    if (ultimo != valor || ultimo.timeSpec() != valor.timeSpec() || !ultimo.isValid()) {
        texto = valor.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        ultimo = valor;
    }
    return texto;
}

// Writes every field of a message straight into the copy's text (a large
// trip has hundreds of thousands of elements; a document tree was slow).
class EscritorCopia {
public:
    explicit EscritorCopia(std::string& saida) : s_(saida) {}

    void Campo(const char* nome, const Texto& t) { Poe(nome, t.Valor()); }
    // Takes integers of any width; bool is left out because its own overload writes True or False.
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    void Campo(const char* nome, I valor, Tipo)
    {
        PoeTexto(nome, std::to_string(static_cast<long long>(valor)));
    }
    void Campo(const char* nome, bool valor, Tipo) { PoeTexto(nome, valor ? "True" : "False"); }
    void Campo(const char* nome, const platform::Decimal& valor, Tipo) { PoeTexto(nome, Utf8(DecimalGeral(valor))); }
    void Campo(const char* nome, const DecimalNil& valor, Tipo)
    {
        // A nil decimal gives an empty element, which keeps it distinct from a real 0.
        PoeTexto(nome, valor ? Utf8(DecimalGeral(*valor)) : std::string());
    }
    void Campo(const char* nome, const DataHora& valor, Tipo)
    {
        PoeTexto(nome, valor && valor->isValid() ? Utf8(EmHoraLocal(*valor)) : std::string());
    }
    // An empty list still writes its outer element. Items go back through Campos with this same
    // writer, so nested lists land in their place.
    template <class T>
    void Lista(const char* nome, const Opcional<std::vector<T>>& lista)
    {
        Abre(nome);
        for (const T& item : lista.Valor()) {
            Abre(NomeElemento(item));
            Campos(item, *this);
            Fecha(NomeElemento(item));
        }
        Fecha(nome);
    }
    void Abre(const std::string& nome) { s_.append("<").append(nome).append(">"); }
    void Fecha(const std::string& nome) { s_.append("</").append(nome).append(">"); }
    void Poe(const char* nome, const QString& texto)
    {
        Abre(nome);
        Escapa(s_, Utf8(texto));
        Fecha(nome);
    }
    // Works byte by byte on UTF-8: the bytes of a multi-byte character are all above 127 and can't
    // match these four. "a<b&c" becomes "a&lt;b&amp;c". The quote matters because the namespace is
    // written inside an attribute.
    static void Escapa(std::string& s, const std::string& texto)
    {
        for (char c : texto) {
            switch (c) {
            case '&': s.append("&amp;"); break;
            case '<': s.append("&lt;"); break;
            case '>': s.append("&gt;"); break;
            case '"': s.append("&quot;"); break;
            default: s.push_back(c);
            }
        }
    }

private:
    // Nothing is escaped here, so it is only for text built by this class, such as numbers, dates
    // and True/False. Free text must go through Poe.
    void PoeTexto(const char* nome, const std::string& texto)
    {
        Abre(nome);
        s_.append(texto);
        Fecha(nome);
    }
    std::string& s_;
};

// The envelope's opening down to the operation element, in the namespace given.
void AbreOperacao(std::string& s, const QString& operacao, const QString& ns)
{
    s.append("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
    s.append("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
             "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">");
    s.append("<Body><").append(Utf8(operacao)).append(" xmlns=\"");
    EscritorCopia::Escapa(s, Utf8(ns));
    s.append("\">");
}

void FechaOperacao(std::string& s, const QString& operacao)
{
    s.append("</").append(Utf8(operacao)).append("></Body></soap:Envelope>\n");
}

}  // namespace

QString NomeServico(Servico servico)
{
    return servico == Servico::ImportarViagem ? QStringLiteral("ImportarViagem") : QStringLiteral("CancelarViagem");
}

QString CopiaRequisicao(const Viagem& viagem, const QString& login, Servico servico, const QString& ns)
{
    std::string s;
    // Room is taken up front so that a large trip doesn't keep reallocating and copying the text.
    s.reserve(1024 * 1024);
    const QString operacao = NomeServico(servico);
    AbreOperacao(s, operacao, ns);
    EscritorCopia escritor(s);
    escritor.Poe("Login", login);
    escritor.Poe("Senha", QString());  // the password is never kept
    escritor.Abre(NomeElemento(viagem));
    Campos(viagem, escritor);
    escritor.Fecha(NomeElemento(viagem));
    FechaOperacao(s, operacao);
    return QString::fromStdString(s);
}

QString CopiaResposta(const Retorno2& retorno, Servico servico, const QString& ns)
{
    std::string s;
    const QString resposta = NomeServico(servico) + QStringLiteral("Response");
    AbreOperacao(s, resposta, ns);
    EscritorCopia escritor(s);
    escritor.Abre(Utf8(resposta));
    Campos(retorno, escritor);
    escritor.Fecha(Utf8(resposta));
    FechaOperacao(s, resposta);
    return QString::fromStdString(s);
}

QString DecimalGeral(const platform::Decimal& valor)
{
    const platform::Decimal n = valor.Normalized();
    const QString fixo = n.ToString();
    QString inteiros = fixo.section('.', 0, 0);
    if (inteiros.startsWith('-'))
        inteiros.remove(0, 1);
    const double d = std::fabs(n.ToDouble());
    // Zero is settled first; it is below the limit of the fixed form and would otherwise come out
    // as "0E+0".
    if (d == 0)
        return QStringLiteral("0");
    // Fixed notation runs from 0.00001 up to 15 integer digits; a 16-digit integer part or a
    // smaller fraction goes to the exponent form below.
    if (d >= 0.00001 && inteiros.size() <= 15) {
        // 15 significant digits, then no trailing zeros.
        const int casas = qMax(0, n.Scale());
        const int significativosInteiros = inteiros == QLatin1String("0") ? 0 : int(inteiros.size());
        // For 123.4567890123456 there are 3 integer digits, so 12 decimals remain and the result
        // is 123.456789012346.
        int casasMax = 15 - significativosInteiros;
        if (significativosInteiros == 0) {
            // Leading zeros of a fraction are not significant.
            const QString fracao = fixo.section('.', 1);
            int zeros = 0;
            while (zeros < fracao.size() && fracao[zeros] == '0')
                ++zeros;
            // For 0.00123 the two zeros after the point raise the limit from 15 decimals to 17.
            casasMax += zeros;
        }
        if (casas <= casasMax)
            return fixo;
        // Rounding can leave new zeros at the end, hence the second Normalized: 1.9999999999999999
        // rounds at 14 decimals and gives "2".
        return n.Round(casasMax, platform::Rounding::HalfAwayFromZero).Normalized().ToString();
    }
    // One digit before the point and 14 after it make the 15 significant digits.
    QString cientifico = QString::number(n.ToDouble(), 'E', 14);
    // "1.23400000000000E+020" -> "1.234E+20"
    const int e = cientifico.indexOf('E');
    QString mantissa = cientifico.left(e), expoente = cientifico.mid(e + 1);
    while (mantissa.endsWith('0'))
        mantissa.chop(1);
    if (mantissa.endsWith('.'))
        mantissa.chop(1);
    const QChar sinal = expoente[0];
    QString digitos = expoente.mid(1);
    // At least one exponent digit stays: 0.0000012 arrives as "1.20000000000000E-06" and leaves as
    // "1.2E-6".
    while (digitos.size() > 1 && digitos.startsWith('0'))
        digitos.remove(0, 1);
    return mantissa + 'E' + (sinal == '-' ? QStringLiteral("-") : QStringLiteral("+")) + digitos;
}

}  // namespace korva::integracoes::viagens::ravexsoap
