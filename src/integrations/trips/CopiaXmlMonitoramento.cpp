#include "src/integrations/trips/CopiaXmlMonitoramento.h"

#include <pugixml.hpp>

#include <cmath>
#include <sstream>
#include <type_traits>

namespace korva::integracoes::viagens::ravexsoap {

namespace {

std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }

// A date in local time. Most dates of a trip repeat and the zone lookup is
// slow, so the last one is kept.
const QString& EmHoraLocal(const QDateTime& valor)
{
    thread_local QDateTime ultimo;
    thread_local QString texto;
    if (ultimo != valor || ultimo.timeSpec() != valor.timeSpec() || !ultimo.isValid()) {
        texto = valor.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        ultimo = valor;
    }
    return texto;
}

class EscritorCopia {
public:
    explicit EscritorCopia(pugi::xml_node no) : no_(no) {}

    void Campo(const char* nome, const Texto& t) { Poe(nome, t.Valor()); }
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    void Campo(const char* nome, I valor, Tipo)
    {
        Poe(nome, QString::number(static_cast<long long>(valor)));
    }
    void Campo(const char* nome, bool valor, Tipo) { Poe(nome, valor ? QStringLiteral("True") : QStringLiteral("False")); }
    void Campo(const char* nome, const platform::Decimal& valor, Tipo) { Poe(nome, DecimalGeral(valor)); }
    void Campo(const char* nome, const DecimalNil& valor, Tipo)
    {
        Poe(nome, valor ? DecimalGeral(*valor) : QString());
    }
    void Campo(const char* nome, const DataHora& valor, Tipo)
    {
        Poe(nome, valor && valor->isValid() ? EmHoraLocal(*valor) : QString());
    }
    template <class T>
    void Lista(const char* nome, const Opcional<std::vector<T>>& lista)
    {
        pugi::xml_node elemento = no_.append_child(nome);
        for (const T& item : lista.Valor()) {
            EscritorCopia filho(elemento.append_child(NomeElemento(item)));
            Campos(item, filho);
        }
    }

private:
    void Poe(const char* nome, const QString& texto)
    {
        pugi::xml_node e = no_.append_child(nome);
        if (!texto.isEmpty())
            e.text().set(Utf8(texto).c_str());
    }
    pugi::xml_node no_;
};

pugi::xml_node Operacao(pugi::xml_document& doc, const QString& nome, const QString& ns)
{
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node env = doc.append_child("soap:Envelope");
    env.append_attribute("xmlns:soap") = "http://schemas.xmlsoap.org/soap/envelope/";
    env.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    env.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    pugi::xml_node op = env.append_child("Body").append_child(Utf8(nome).c_str());
    op.append_attribute("xmlns") = Utf8(ns).c_str();
    return op;
}

QString TextoXml(const pugi::xml_document& doc)
{
    std::ostringstream saida;
    doc.save(saida, "  ", pugi::format_indent);
    return QString::fromStdString(saida.str());
}

}  // namespace

QString NomeServico(Servico servico)
{
    return servico == Servico::ImportarViagem ? QStringLiteral("ImportarViagem") : QStringLiteral("CancelarViagem");
}

QString CopiaRequisicao(const Viagem& viagem, const QString& login, Servico servico, const QString& ns)
{
    pugi::xml_document doc;
    pugi::xml_node op = Operacao(doc, NomeServico(servico), ns);
    op.append_child("Login").text().set(Utf8(login).c_str());
    op.append_child("Senha");  // the password is never kept
    EscritorCopia escritor(op.append_child(NomeElemento(viagem)));
    Campos(viagem, escritor);
    return TextoXml(doc);
}

QString CopiaResposta(const Retorno2& retorno, Servico servico, const QString& ns)
{
    pugi::xml_document doc;
    const QString resposta = NomeServico(servico) + QStringLiteral("Response");
    pugi::xml_node op = Operacao(doc, resposta, ns);
    EscritorCopia escritor(op.append_child(Utf8(resposta).c_str()));
    Campos(retorno, escritor);
    return TextoXml(doc);
}

QString DecimalGeral(const platform::Decimal& valor)
{
    const platform::Decimal n = valor.Normalized();
    const QString fixo = n.ToString();
    QString inteiros = fixo.section('.', 0, 0);
    if (inteiros.startsWith('-'))
        inteiros.remove(0, 1);
    const double d = std::fabs(n.ToDouble());
    if (d == 0)
        return QStringLiteral("0");
    if (d >= 0.00001 && inteiros.size() <= 15) {
        // 15 significant digits, then no trailing zeros.
        const int casas = qMax(0, n.Scale());
        const int significativosInteiros = inteiros == QLatin1String("0") ? 0 : int(inteiros.size());
        int casasMax = 15 - significativosInteiros;
        if (significativosInteiros == 0) {
            // Leading zeros of a fraction are not significant.
            const QString fracao = fixo.section('.', 1);
            int zeros = 0;
            while (zeros < fracao.size() && fracao[zeros] == '0')
                ++zeros;
            casasMax += zeros;
        }
        if (casas <= casasMax)
            return fixo;
        return n.Round(casasMax, platform::Rounding::HalfAwayFromZero).Normalized().ToString();
    }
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
    while (digitos.size() > 1 && digitos.startsWith('0'))
        digitos.remove(0, 1);
    return mantissa + 'E' + (sinal == '-' ? QStringLiteral("-") : QStringLiteral("+")) + digitos;
}

}  // namespace korva::integracoes::viagens::ravexsoap
