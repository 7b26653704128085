/*
 * Talks to the e-document manager over HTTP and turns its text replies into values or exceptions.
 * Configura must run first: it builds the server address, the credential cookie and the delimiter
 * that later requests and error readings use. Get and Post both go through Envia, which builds the
 * request, has Resposta check and decode the reply, and rewords transport errors for the user. An
 * "EXCEPTION" inside a reply is not tested on that path; the caller passes the text to
 * validaException.
 */
#include "src/edocs/ClienteManager.h"

#include "platform/core/Exceptions.h"
#include "platform/net/HttpCliente.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>
#include <atomic>

namespace korva::edoc {

// Works byte by byte on the UTF-8 text, so an accented letter becomes two escapes: "é" gives
// "%C3%A9", and "a b&c" gives "a+b%26c".
QString CodificaUrl(const QString& Texto)
{
    static const QByteArray livres = QByteArrayLiteral("!$'()*-.@_");
    QString saida;
    const QByteArray bytes = Texto.toUtf8();
    // Three characters for each byte is the worst case, a text made wholly of %XX escapes.
    saida.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        // char may be signed, and a byte above 127 would then be negative and give a wrong hex
        // value.
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || livres.contains(c))
            saida += QChar(u);
        else if (u == ' ')
            saida += QLatin1Char('+');
        else
            saida += QStringLiteral("%%1").arg(uint(u), 2, 16, QLatin1Char('0')).toUpper();
    }
    return saida;
}

QByteArray CabecalhoAutenticacao(const QString& Cnpj, const QString& Grupo, const QString& Usuario,
                                 const QString& Senha)
{
    // The four values go in through a single arg() call, which replaces all the places at once.
    // With chained calls an escape inside a value, such as "%26", would itself be taken for a
    // place to fill.
    return QStringLiteral("ManagerAPIWeb=cnpj=%1&grupo=%2&usuario=%3&senha=%4;")
        .arg(CodificaUrl(Cnpj), CodificaUrl(Grupo), CodificaUrl(Usuario), CodificaUrl(Senha))
        .toUtf8();
}

QString DecodificaResposta(const QByteArray& Corpo, const QByteArray& TipoConteudo)
{
    QByteArray charset;
    // From text/html; charset="ISO-8859-1" the second part is trimmed, loses the 8 characters of
    // "charset=" and then its quotes, leaving ISO-8859-1.
    for (QByteArray parte : TipoConteudo.split(';')) {
        parte = parte.trimmed();
        if (parte.toLower().startsWith("charset=")) {
            charset = parte.mid(8).trimmed();
            if (charset.startsWith('"') && charset.endsWith('"') && charset.size() >= 2)
                charset = charset.mid(1, charset.size() - 2);
        }
    }
    if (!charset.isEmpty()) {
        QStringDecoder decodificador(charset.constData());
        if (decodificador.isValid())
            return decodificador.decode(Corpo);
    }
    return QString::fromUtf8(Corpo);
}

// With "|" as delimiter, "EXCEPTION|EClasse|texto" gives "EClasse texto". With one delimiter the
// class is empty and the message starts with a blank; with none the whole reply follows the blank.
// An empty delimiter is treated as not found, because indexOf would match it at position 0.
QString MensagemDaExcecao(const QString& Retorno, const QString& Delimitador)
{
    QString resto = Retorno;
    const qsizetype primeiro = Delimitador.isEmpty() ? -1 : resto.indexOf(Delimitador);
    resto = primeiro < 0 ? resto : resto.mid(primeiro + Delimitador.size());
    const qsizetype segundo = Delimitador.isEmpty() ? -1 : resto.indexOf(Delimitador);
    const QString classe = segundo < 0 ? QString() : resto.left(segundo);
    const QString mensagem = segundo < 0 ? resto : resto.mid(segundo + Delimitador.size());
    return classe + QLatin1Char(' ') + mensagem;
}

void validaException(const QString& Retorno, const QString& Delimitador)
{
    if (validaExceptionSemRetornarExcecao(Retorno))
        throw platform::Exception(MensagemDaExcecao(Retorno, Delimitador));
}

bool validaExceptionSemRetornarExcecao(const QString& Retorno)
{
    // The word counts wherever it stands in the reply, not just at its start.
    return Retorno.contains(QLatin1String("EXCEPTION"), Qt::CaseInsensitive);
}

QString TextoDoErro(const std::exception& Erro)
{
    if (const auto* e = dynamic_cast<const platform::Exception*>(&Erro))
        return e->Message();
    return QString::fromStdString(Erro.what());
}

QString ValorDaLinha(const QString& Resposta, const QString& Nome)
{
    const QStringList linhas = Resposta.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    for (const QString& linha : linhas) {
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        // A line that starts with "=" has no name and is passed over. The first matching line
        // wins, and its value keeps any later "=": "chave = a=b" gives "a=b".
        if (igual > 0 && linha.left(igual).trimmed().compare(Nome, Qt::CaseInsensitive) == 0)
            return linha.mid(igual + 1).trimmed();
    }
    return {};
}

void ClienteManager::Configura(const ConfiguracaoManager& Config, const QVariant& Cnpj)
{
    const auto ausente = [](const QVariant& v) { return v.isNull() || !v.isValid() || v.toString().isEmpty(); };
    // The CNPJ is not among the required settings, so a missing one raises nothing here.
    const std::pair<const QVariant*, const char*> exigidos[] = {
        {&Config.host, "Atenção! Host não configurado!"},          {&Config.porta, "Atenção! Porta não configurada!"},
        {&Config.grupo, "Atenção! Grupo não configurado!"},        {&Config.usuario, "Atenção! Usuario não configurado!"},
        {&Config.senha, "Atenção! Senha não configurada!"},        {&Config.delimitador, "Atenção! Delimitador não configurado!"},
    };
    for (const auto& [valor, mensagem] : exigidos)
        if (ausente(*valor))
            throw platform::Exception(QString::fromUtf8(mensagem));
    const QString cnpj = (Cnpj.isNull() || !Cnpj.isValid()) ? Config.cnpj.toString() : Cnpj.toString();
    serverUrl_ = QStringLiteral("http://%1:%2").arg(Config.host.toString(), Config.porta.toString());
    cookie_ = CabecalhoAutenticacao(cnpj, Config.grupo.toString(), Config.usuario.toString(), Config.senha.toString());
    delimitador_ = Config.delimitador.toString();
}

namespace {

// Shared by every client in the process; atomic because a request may read it while another thread
// sets it.
std::atomic<double> fatorTempoLimite{1.0};

platform::net::PedidoHttp Pedido(const QString& url, const QByteArray& cookie, int tempoLimite)
{
    platform::net::PedidoHttp pedido;
    pedido.url = url;
    // A small factor could truncate the limit to 0, so it is held at 1 ms or more.
    pedido.tempoLimiteMs = std::max(1, int(tempoLimite * fatorTempoLimite.load()));
    pedido.tamanhoMaximoResposta = ClienteManager::kTamanhoMaximoResposta;
    pedido.cabecalhos = {{"Accept", "*/*"}, {"Content-Language", "pt-br"}};
    // Before Configura there are no credentials, and the request goes without a Cookie header.
    if (!cookie.isEmpty())
        pedido.cabecalhos.append(qMakePair(QByteArray("Cookie"), cookie));
    return pedido;
}

// Every reading of a reply works on text: a NUL would cut it short where
// it stands (an "EXCEPTION" after it would go unseen).
void RecusaCaractereNulo(const QString& texto)
{
    if (texto.contains(QChar(0)))
        throw platform::Exception(QStringLiteral("A resposta do gerenciador traz um caractere nulo e foi recusada."));
}

// The status is tested before the body is decoded, so an error page is not read as a reply.
QString Resposta(const platform::net::RespostaHttp& resposta)
{
    // The page of an error status is the server's, not a message for the clerk.
    if (resposta.status >= 400)
        throw platform::Exception(QStringLiteral("O Manager e-Doc recusou o pedido (HTTP %1).").arg(resposta.status));
    const QString texto = DecodificaResposta(resposta.corpo, resposta.tipoConteudo);
    RecusaCaractereNulo(texto);
    return texto;
}

QString Envia(bool post, const QString& url, const QByteArray& cookie, const QByteArray& corpo, int tempoLimite)
{
    platform::net::PedidoHttp pedido = Pedido(url, cookie, tempoLimite);
    try {
        if (!post)
            return Resposta(platform::net::Get(pedido));
        pedido.corpo = corpo;
        pedido.cabecalhos.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")));
        return Resposta(platform::net::Post(pedido));
    } catch (const platform::net::ErroHttp& erro) {
        // Only transport errors are reworded here; what Resposta raises already has its text for
        // the user and passes through unchanged.
        if (erro.RespostaGrandeDemais())
            throw platform::Exception(QStringLiteral("A resposta do gerenciador passa de %1 bytes e foi recusada.")
                                          .arg(ClienteManager::kTamanhoMaximoResposta));
        if (erro.TempoEsgotado())
            throw platform::Exception(QStringLiteral("O Manager e-Doc não respondeu no tempo limite. Utilize o botão "
                                                     "Resolver para conferir a situação."));
        // Path and query are cut from the address, so the message shows just the server and not
        // the document's key or filter.
        if (erro.ConexaoRecusada())
            throw platform::Exception(QStringLiteral("Não foi possível conectar ao Manager e-Doc em %1.")
                                          .arg(QUrl(url).adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString()));
        throw platform::Exception(QString::fromStdString(erro.what()));
    }
}

}  // namespace

void ClienteManager::DefineFatorTempoLimite(double Fator)
{
    // Zero or a negative factor restores the normal limits.
    fatorTempoLimite.store(Fator > 0 ? Fator : 1.0);
}

QString ClienteManager::Get(const QString& Caminho, int TempoLimiteMs) const
{
    return Envia(false, serverUrl_ + Caminho, cookie_, {}, TempoLimiteMs);
}

// Nothing is encoded here: a raw "&" inside a value would split it into two form fields, so
// callers pass each value through CodificaUrl.
QString ClienteManager::Post(const QString& Caminho, const QStringList& Linhas, int TempoLimiteMs) const
{
    return Envia(true, serverUrl_ + Caminho, cookie_, Linhas.join(QLatin1Char('&')).toUtf8(), TempoLimiteMs);
}

}  // namespace korva::edoc
