#include "src/xml_import/DocumentoFiscalXml.h"

#include <QSettings>
#include <cstring>

namespace korva::xml {

namespace {

constexpr const char* kEspacoNFe = "http://www.portalfiscal.inf.br/nfe";
constexpr const char* kEspacoCTe = "http://www.portalfiscal.inf.br/cte";
constexpr const char* kChaveTamanhoMaximo = "ImportacaoXml/TamanhoMaximo";
constexpr qint64 kTamanhoMaximoPadrao = 10 * 1024 * 1024;

const char* NomeLocal(const char* nome)
{
    const char* doisPontos = std::strrchr(nome, ':');
    return doisPontos ? doisPontos + 1 : nome;
}

// The namespace an element's prefix (or the default) stands for at that element.
const char* EspacoNomesDe(pugi::xml_node no)
{
    const char* nome = no.name();
    const char* doisPontos = std::strchr(nome, ':');
    std::string atributo = "xmlns";
    if (doisPontos)
        atributo += ":" + std::string(nome, doisPontos);
    for (pugi::xml_node n = no; n; n = n.parent()) {
        if (pugi::xml_attribute a = n.attribute(atributo.c_str()))
            return a.value();
    }
    return "";
}

bool EhElemento(pugi::xml_node no, const char* nomeLocal, const char* espacoNomes)
{
    return no.type() == pugi::node_element && std::strcmp(NomeLocal(no.name()), nomeLocal) == 0
        && std::strcmp(EspacoNomesDe(no), espacoNomes) == 0;
}

pugi::xml_node PrimeiroFilho(pugi::xml_node pai, const char* nome, const char* espacoNomes)
{
    for (pugi::xml_node filho = pai.first_child(); filho; filho = filho.next_sibling()) {
        if (EhElemento(filho, nome, espacoNomes))
            return filho;
    }
    return {};
}

QString TextoDoNo(pugi::xml_node no)
{
    return QString::fromUtf8(no.child_value());
}

}  // namespace

QString NoXml::Nome() const
{
    return QString::fromUtf8(NomeLocal(no_.name()));
}

NoXml NoXml::Filho(const char* caminho) const
{
    pugi::xml_node atual = no_;
    const char* inicio = caminho;
    while (atual && *inicio) {
        const char* fim = std::strchr(inicio, '/');
        const std::string nome = fim ? std::string(inicio, fim) : std::string(inicio);
        atual = PrimeiroFilho(atual, nome.c_str(), espacoNomes_);
        inicio = fim ? fim + 1 : inicio + nome.size();
    }
    return NoXml(atual, espacoNomes_);
}

std::vector<NoXml> NoXml::Filhos(const char* nome) const
{
    std::vector<NoXml> filhos;
    for (pugi::xml_node filho = no_.first_child(); filho; filho = filho.next_sibling()) {
        if (EhElemento(filho, nome, espacoNomes_))
            filhos.emplace_back(filho, espacoNomes_);
    }
    return filhos;
}

NoXml NoXml::ProximoIrmao() const
{
    for (pugi::xml_node irmao = no_.next_sibling(); irmao; irmao = irmao.next_sibling()) {
        if (irmao.type() == pugi::node_element && std::strcmp(EspacoNomesDe(irmao), espacoNomes_) == 0)
            return NoXml(irmao, espacoNomes_);
    }
    return NoXml({}, espacoNomes_);
}

QString NoXml::Texto(const char* caminho) const
{
    return TextoDoNo(Filho(caminho).no_);
}

QString NoXml::Atributo(const char* nome) const
{
    return QString::fromUtf8(no_.attribute(nome).value());
}

qint64 TamanhoMaximoDocumentoXml()
{
    const QSettings preferencias(QStringLiteral("Marvessa"), QStringLiteral("preferencias"));
    bool ok = false;
    const qint64 valor = preferencias.value(QLatin1String(kChaveTamanhoMaximo)).toLongLong(&ok);
    return ok && valor > 0 ? valor : kTamanhoMaximoPadrao;
}

DocumentoFiscalXml DocumentoFiscalXml::Le(const QByteArray& bytes, TipoDocumentoFiscal tipo,
                                          qint64 tamanhoMaximo)
{
    if (bytes.size() > tamanhoMaximo)
        throw EDocumentoRecusado(QStringLiteral("O arquivo XML tem %1 bytes, acima do limite de %2 bytes.")
                                     .arg(bytes.size())
                                     .arg(tamanhoMaximo));

    auto arvore = std::make_shared<pugi::xml_document>();
    // The DOCTYPE is kept as a node only to be refused; pugixml never expands entities.
    const pugi::xml_parse_result resultado = arvore->load_buffer(
        bytes.constData(), static_cast<size_t>(bytes.size()), pugi::parse_default | pugi::parse_doctype,
        pugi::encoding_auto);
    if (!resultado)
        throw EDocumentoRecusado(
            QStringLiteral("O arquivo não é um XML válido ou está incompleto (posição %1).").arg(resultado.offset));
    for (pugi::xml_node no = arvore->first_child(); no; no = no.next_sibling()) {
        if (no.type() == pugi::node_doctype)
            throw EDocumentoRecusado(
                QStringLiteral("O arquivo XML traz uma declaração DOCTYPE ou de entidade, que não é aceita."));
    }

    const bool nfe = tipo == TipoDocumentoFiscal::NFe;
    const char* espacoNomes = nfe ? kEspacoNFe : kEspacoCTe;
    const pugi::xml_node raiz = arvore->document_element();
    const pugi::xml_node documento = PrimeiroFilho(raiz, nfe ? "NFe" : "CTe", espacoNomes);
    const pugi::xml_node informacoes = PrimeiroFilho(documento, nfe ? "infNFe" : "infCte", espacoNomes);
    if (!EhElemento(raiz, nfe ? "nfeProc" : "cteProc", espacoNomes) || !informacoes)
        throw EDocumentoRecusado((nfe ? QStringLiteral("O arquivo não é uma NF-e autorizada (nfeProc): o documento começa por <%1>.")
                                     : QStringLiteral("O arquivo não é um CT-e autorizado (cteProc): o documento começa por <%1>."))
                                    .arg(QString::fromUtf8(raiz.name())));

    DocumentoFiscalXml lido;
    lido.tipo_ = tipo;
    lido.bytes_ = bytes;
    lido.arvore_ = std::move(arvore);
    lido.informacoes_ = NoXml(informacoes, espacoNomes);
    return lido;
}

}  // namespace korva::xml
