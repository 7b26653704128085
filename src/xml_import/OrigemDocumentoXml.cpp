/*
 * Covers the steps between a document key or file and the window that imports it. On the manager
 * side, settings are checked, addresses are built by key, and a reply is sorted into error or
 * document. On the document side, the text yields a layout version, and that version picks the
 * window. The functions keep no state between calls, and only the folder search touches the disk.
 */
#include "src/xml_import/OrigemDocumentoXml.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

#include <pugixml.hpp>

namespace korva::xml {

void ValidaParametrosGerenciador(const ParametrosGerenciador& p)
{
    // The table holds references into p, so it is valid only during this call. Its order decides
    // which message wins: with host and password both empty, the host is reported. The tax number
    // and environment are not checked here.
    const struct {
        const QString& valor;
        const char* mensagem;
    } exigidos[] = {
        {p.host, "Atenção! Host não configurado!"},
        {p.porta, "Atenção! Porta não configurada!"},
        {p.grupo, "Atenção! Grupo não configurado!"},
        {p.usuario, "Atenção! Usuario não configurado!"},
        {p.senha, "Atenção! Senha não configurada!"},
        {p.delimitador, "Atenção! Delimitador não configurado!"},
    };
    for (const auto& exigido : exigidos)
        if (exigido.valor.isEmpty())
            throw std::runtime_error(exigido.mensagem);
}

QString UrlServidorGerenciador(const QString& host, const QString& porta)
{
    const QString endereco = host + QLatin1Char(':') + porta;
    if (host.trimmed().startsWith(QLatin1String("http"), Qt::CaseInsensitive))
        return endereco;
    return QStringLiteral("http://") + endereco;
}

QString UrlXmlNFe(const QString& servidor, const QString& chave, const QString& grupo, const QString& cnpj)
{
    // Percent-encoding yields plain ASCII, so the Latin-1 conversion loses nothing. A "&" in a
    // group name becomes "%26" and stays inside its value.
    auto codifica = [](const QString& valor) { return QString::fromLatin1(QUrl::toPercentEncoding(valor)); };
    return servidor + QStringLiteral("/ManagerAPIWeb/nfe/xml?ChaveNota=") + codifica(chave)
        + QStringLiteral("&encode=true&grupo=") + codifica(grupo) + QStringLiteral("&cnpj=") + codifica(cnpj);
}

QString TextoSemSeparadores(const QString& resposta)
{
    QString texto = resposta;
    return texto.remove(QLatin1Char('|'));
}

QString TextoNotaNaoEncontrada()
{
    return QStringLiteral(
        "Nota Fiscal não encontrada! \r\n"
        "Por favor, verifique estes passos:\r\n"
        "\r\n"
        "1) Integridade do XML ( Pode estar corrompido).\r\n"
        "2) Está salvo em formato ANSI.\r\n"
        "Caso afirmativo siga os seguintes passos:\r\n"
        "1) Descarte o XML enviado pelo fornecedor.\r\n"
        "2) Efetue o download do XML no site da receita federal utilizando a chave de acesso da nota e o "
        "Certificado Digital.\r\n"
        "3) Salve em formato ANSI.\r\n"
        "4) Importe novamente na pasta do edoc.\r\n"
        "5) Tente novamente.");
}

std::optional<ErroGerenciador> ErroDaResposta(const QString& resposta, const QString& delimitador)
{
    const QString maiusculas = resposta.toUpper();
    if (!maiusculas.contains(QLatin1String("EXCEPTION")))
        return std::nullopt;
    // This name itself contains "EXCEPTION", so it passes the test above and must be told apart
    // before the general case.
    if (maiusculas.contains(QLatin1String("ESPDMANNFEHANDLENOTFOUNDEXCEPTION")))
        return ErroGerenciador{TextoNotaNaoEncontrada(), true};
    QString texto = resposta;
    // With delimiter ";" the reply "EXCEPTION;12;Falha" loses "EXCEPTION;" and then "12;", leaving
    // "Falha". An empty delimiter leaves the reply whole, and a reply with a single delimiter
    // loses just one field.
    for (int campo = 0; campo < 2 && !delimitador.isEmpty(); ++campo) {
        const qsizetype fim = texto.indexOf(delimitador);
        if (fim < 0)
            break;
        texto.remove(0, fim + delimitador.size());
    }
    return ErroGerenciador{texto, false};
}

QString VersaoNFe(const QByteArray& texto)
{
    // The bytes are searched without parsing, so the attribute must appear exactly so, with double
    // quotes. "2.00" wins over the others, and "4.00" replaces "3.10" when both occur.
    if (texto.contains("versao=\"2.00\""))
        return QStringLiteral("2.00");
    QString versao;
    if (texto.contains("versao=\"3.10\""))
        versao = QStringLiteral("3.10");
    if (texto.contains("versao=\"4.00\""))
        versao = QStringLiteral("4.00");
    return versao;
}

QString VersaoCTe(const QByteArray& texto)
{
    pugi::xml_document documento;
    if (!documento.load_buffer(texto.constData(), static_cast<size_t>(texto.size())))
        return {};
    return QString::fromUtf8(documento.document_element().attribute("versao").value());
}

JanelaImportacaoXml JanelaParaNFe(const QString& versao)
{
    if (versao == QLatin1String("2.00"))
        return JanelaImportacaoXml::Primeira;
    if (versao == QLatin1String("3.10"))
        return JanelaImportacaoXml::V2;
    if (versao == QLatin1String("4.00"))
        return JanelaImportacaoXml::V3;
    // An empty version, the result of VersaoNFe when it finds none, also ends here.
    return JanelaImportacaoXml::Recusada;
}

JanelaImportacaoXml JanelaParaCTe(const QString& versao)
{
    if (versao == QLatin1String("1.04"))
        return JanelaImportacaoXml::Primeira;
    if (versao == QLatin1String("3.00") || versao == QLatin1String("4.00"))
        return JanelaImportacaoXml::V3;
    // Unlike an NF-e, a CT-e is not refused: an unknown or empty version goes to this window.
    return JanelaImportacaoXml::V2;
}

QString ComExtensaoXml(const QString& arquivo)
{
    // Any suffix counts, so "nota.txt" stays as it is while "nota" becomes "nota.xml".
    if (arquivo.isEmpty() || !QFileInfo(arquivo).suffix().isEmpty())
        return arquivo;
    return arquivo + QStringLiteral(".xml");
}

QString ArquivoDaChaveNaPasta(const QString& pasta, const QString& chave)
{
    const QDir dir(pasta);
    QString encontrado;
    // Later matches overwrite earlier ones, which is why the last name wins. The key must not be
    // empty, since an empty text is contained in every name. The result is the bare name, without
    // the folder.
    for (const QString& nome : dir.entryList(QDir::Files, QDir::Name))
        if (nome.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) && nome.contains(chave))
            encontrado = nome;
    return encontrado;
}

}  // namespace korva::xml
