#include "src/xml_import/DocumentoImpressoGerenciador.h"

#include <QDesktopServices>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include "platform/core/Exceptions.h"
#include "platform/net/HttpCliente.h"

namespace korva::xml {

namespace {

// Neither the manager nor the file server may hold the clerk for long.
constexpr int kTempoLimiteMs = 30000;
constexpr long kHttpOk = 200;

platform::net::RespostaHttp Pede(const platform::net::PedidoHttp& pedido)
{
    try {
        return platform::net::Get(pedido);
    } catch (const platform::net::ErroHttp& erro) {
        // libcurl's text names the host, never the login.
        throw platform::Exception(QStringLiteral("Não foi possível obter o documento: %1")
                                      .arg(QString::fromStdString(erro.what())));
    }
}

QUrl EnderecoDoDocumento(const QByteArray& resposta)
{
    const QUrl url(QString::fromUtf8(resposta).trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (esquema != u"http" && esquema != u"https"))
        throw platform::Exception(
            QStringLiteral("O gerenciador de documentos não devolveu um endereço http ou https do documento."));
    return url;
}

}  // namespace

bool AbridorArquivosSistema::Abre(const QString& arquivo)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
}

bool ChaveAcessoValida(const QString& chave)
{
    static const QRegularExpression chave44(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{44}")));
    return chave44.match(chave).hasMatch();
}

QString UrlImprimeDocumento(const QString& servidor, const QString& chave)
{
    return servidor + QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=")
        + QString::fromLatin1(QUrl::toPercentEncoding(chave)) + QStringLiteral("&Url=1");
}

QString BaixaDocumentoImpresso(const ParametrosGerenciador& parametros, const QString& chave, const QString& pasta)
{
    // The key names the file and goes into the query: anything but a key
    // could reach another folder or another request.
    if (!ChaveAcessoValida(chave))
        throw platform::Exception(
            QStringLiteral("Chave de acesso inválida para visualizar o documento: informe os 44 dígitos da chave."));

    platform::net::PedidoHttp pedido;
    pedido.url = UrlImprimeDocumento(UrlServidorGerenciador(parametros.host, parametros.porta), chave);
    pedido.cabecalhos = {{"cnpj", parametros.cnpj.toUtf8()}, {"grupo", parametros.grupo.toUtf8()}};
    pedido.usuario = parametros.usuario;
    pedido.senha = parametros.senha;
    pedido.tempoLimiteMs = kTempoLimiteMs;
    const auto resposta = Pede(pedido);
    if (resposta.status != kHttpOk)
        throw platform::Exception(
            QStringLiteral("O gerenciador de documentos recusou o pedido do documento (HTTP %1).").arg(resposta.status));

    // The manager's login stays with the manager: the printout's address may
    // name another server.
    platform::net::PedidoHttp download;
    download.url = EnderecoDoDocumento(resposta.corpo).toString();
    download.tempoLimiteMs = kTempoLimiteMs;
    const auto arquivo = Pede(download);
    if (arquivo.status != kHttpOk)
        throw platform::Exception(QStringLiteral("Não foi possível baixar o documento (HTTP %1).").arg(arquivo.status));
    if (!arquivo.corpo.startsWith("%PDF-"))
        throw platform::Exception(QStringLiteral("O arquivo baixado do gerenciador de documentos não é um PDF."));

    const QString caminho = QDir(pasta).filePath(chave + QStringLiteral(".pdf"));
    QSaveFile saida(caminho);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(arquivo.corpo) != arquivo.corpo.size() || !saida.commit())
        throw platform::Exception(
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(caminho, saida.errorString()));
    return caminho;
}

void VisualizaDocumentoImpresso(const ParametrosGerenciador& parametros, const QString& chave, const QString& pasta,
                                AbridorArquivos& abridor)
{
    const QString arquivo = BaixaDocumentoImpresso(parametros, chave, pasta);
    if (!abridor.Abre(arquivo))
        throw platform::Exception(QStringLiteral("Não foi possível abrir o arquivo %1.").arg(arquivo));
}

}  // namespace korva::xml
