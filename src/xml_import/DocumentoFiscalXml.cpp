#include "src/xml_import/DocumentoFiscalXml.h"

#include <QSettings>

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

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

// The local name of an element when it is the one looked for, else null; one
// pass over the name, since children are searched by name for every field.
const char* LocalSeFor(const char* nome, std::string_view procurado)
{
    const char* local = nome;
    std::size_t k = 0;
    for (const char* c = nome; *c; ++c) {
        if (*c == ':') {
            local = c + 1, k = 0;
        } else if (k < procurado.size() && *c == procurado[k]) {
            ++k;
        } else {
            // Only a prefix ending further on could still leave the name looked for.
            c = std::strchr(c, ':');
            if (!c)
                return nullptr;
            local = c + 1, k = 0;
        }
    }
    return k == procurado.size() ? local : nullptr;
}

// Whether an element is in its parent's namespace for certain: the parent's
// prefix, and no namespace declaration of its own.
bool HerdaEspacoDoPai(pugi::xml_node filho, const char* localFilho, std::string_view prefixoPai)
{
    if (std::string_view(filho.name(), std::size_t(localFilho - filho.name())) != prefixoPai)
        return false;
    for (pugi::xml_attribute a = filho.first_attribute(); a; a = a.next_attribute()) {
        if (std::strncmp(a.name(), "xmlns", 5) == 0)
            return false;
    }
    return true;
}

// The first child element with that local name in the namespace. When the
// parent is known to be in it, a child that declares nothing is too.
pugi::xml_node PrimeiroFilho(pugi::xml_node pai, std::string_view nome, const char* espacoNomes, bool paiNoEspaco)
{
    const char* nomePai = pai.name();
    const std::string_view prefixoPai(nomePai, std::size_t(NomeLocal(nomePai) - nomePai));
    for (pugi::xml_node filho = pai.first_child(); filho; filho = filho.next_sibling()) {
        if (filho.type() != pugi::node_element)
            continue;
        const char* local = LocalSeFor(filho.name(), nome);
        if (!local)
            continue;
        if ((paiNoEspaco && HerdaEspacoDoPai(filho, local, prefixoPai))
            || std::strcmp(EspacoNomesDe(filho), espacoNomes) == 0)
            return filho;
    }
    return {};
}

QString TextoDoNo(pugi::xml_node no)
{
    return QString::fromUtf8(no.child_value());
}

// The line (1-based) of a position of a text.
qsizetype LinhaDe(const char* texto, qsizetype posicao)
{
    return 1 + std::count(texto, texto + posicao, '\n');
}

// Windows-1252 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// The encoding the XML declaration names, lower case; empty without one.
QByteArray CodificacaoDeclarada(const QByteArray& bytes)
{
    if (!bytes.startsWith("<?xml"))
        return {};
    const qsizetype fim = bytes.indexOf("?>");
    const QByteArray declaracao = bytes.left(fim < 0 ? 0 : fim);
    const qsizetype atributo = declaracao.indexOf("encoding");
    if (atributo < 0)
        return {};
    qsizetype i = declaracao.indexOf('=', atributo);
    while (i >= 0 && ++i < declaracao.size() && (declaracao[i] == ' ' || declaracao[i] == '\t'))
        ;
    if (i < 0 || i >= declaracao.size() || (declaracao[i] != '"' && declaracao[i] != '\''))
        return {};
    const qsizetype fecha = declaracao.indexOf(declaracao[i], i + 1);
    return fecha < 0 ? QByteArray() : declaracao.mid(i + 1, fecha - i - 1).trimmed().toLower();
}

// A single-byte document in UTF-8; a byte the code page leaves undefined is refused.
QByteArray DeByteUnico(const QByteArray& bytes, bool windows1252)
{
    QString texto(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        char16_t c = byte;
        if (windows1252 && byte >= 0x80 && byte < 0xA0) {
            c = kWindows1252[byte - 0x80];
            if (c == 0)
                throw EDocumentoRecusado(
                    QStringLiteral("O arquivo XML tem na linha %1 o byte 0x%2, que não existe na codificação windows-1252.")
                        .arg(LinhaDe(bytes.constData(), i))
                        .arg(byte, 2, 16, QLatin1Char('0')));
        }
        texto[i] = QChar(c);
    }
    return texto.toUtf8();
}

// The first position of bytes that are not UTF-8 (overlong forms,
// surrogates and code points past U+10FFFF included), or -1.
qsizetype PrimeiroUtf8Invalido(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        // Eight ASCII bytes at a time: most of a fiscal document is ASCII.
        std::uint64_t oito = 0;
        while (i + 8 <= n && (std::memcpy(&oito, p + i, 8), (oito & 0x8080808080808080ULL) == 0))
            i += 8;
        if (i >= n)
            break;
        const unsigned char c = p[i];
        int extras = 0;
        char32_t minimo = 0, ponto = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extras = 1, minimo = 0x80, ponto = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extras = 2, minimo = 0x800, ponto = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extras = 3, minimo = 0x10000, ponto = c & 0x07;
        } else {
            return i;
        }
        for (int k = 1; k <= extras; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return i;
            ponto = (ponto << 6) | (p[i + k] & 0x3F);
        }
        if (ponto < minimo || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF))
            return i;
        i += extras + 1;
    }
    return -1;
}

// The document as UTF-8, decoded by its declared encoding (UTF-8 without a
// declaration, a byte-order mark dropped). Text is never replaced: a byte the
// encoding does not allow refuses the document, naming its line.
QByteArray TextoUtf8(const QByteArray& bytes)
{
    QByteArray corpo = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    const QByteArray codificacao = CodificacaoDeclarada(corpo);
    if (codificacao == "windows-1252" || codificacao == "cp1252")
        return DeByteUnico(corpo, true);
    if (codificacao == "iso-8859-1" || codificacao == "latin1" || codificacao == "iso8859-1")
        return DeByteUnico(corpo, false);
    if (!codificacao.isEmpty() && codificacao != "utf-8" && codificacao != "utf8" && codificacao != "us-ascii")
        throw EDocumentoRecusado(
            QStringLiteral("O arquivo XML declara a codificação \"%1\", que não é aceita (use UTF-8 ou windows-1252).")
                .arg(QString::fromLatin1(codificacao.left(40))));
    if (const qsizetype invalido = PrimeiroUtf8Invalido(corpo); invalido >= 0)
        throw EDocumentoRecusado(QStringLiteral("O arquivo XML tem na linha %1 um byte que não é UTF-8 válido (0x%2).")
                                     .arg(LinhaDe(corpo.constData(), invalido))
                                     .arg(static_cast<unsigned char>(corpo[invalido]), 2, 16, QLatin1Char('0')));
    return corpo;
}

bool CaractereXml(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// What XML does not allow in a document and the parser would let through
// changed: a control character, a character reference to no character
// (&#0; cut the text), an entity nobody declared (it stayed as text). CDATA,
// comments and processing instructions are passed over as they are.
// Per byte of eight read little-endian, exactly: the high bit set where the
// byte is below n (n at most 0x80).
constexpr std::uint64_t Abaixo(std::uint64_t oito, unsigned n)
{
    constexpr std::uint64_t um = 0x0101010101010101ULL, alto = 0x8080808080808080ULL;
    return ~(oito | ((oito & ~alto) + um * (0x80 - n))) & alto;
}

constexpr std::uint64_t Iguais(std::uint64_t oito, unsigned char c)
{
    return Abaixo(oito ^ (0x0101010101010101ULL * c), 1);
}

// The bytes the character check must look at: a control character other
// than tab and line ends, '&', and the '!' or '?' that may open a comment, a
// CDATA section or a processing instruction. Eight at a time, one high bit each.
constexpr std::uint64_t Especiais(std::uint64_t oito)
{
    const std::uint64_t controle =
        Abaixo(oito, 0x20) & ~(Iguais(oito, '\t') | Iguais(oito, '\n') | Iguais(oito, '\r'));
    return controle | Iguais(oito, '&') | Iguais(oito, '!') | Iguais(oito, '?');
}

#ifdef __SSE2__
// The same among sixteen bytes, one bit each.
unsigned Especiais16(const char* dezesseis)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dezesseis));
    const auto igual = [&](char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
    const __m128i abaixo = _mm_cmpeq_epi8(_mm_max_epu8(v, _mm_set1_epi8(0x1F)), _mm_set1_epi8(0x1F));
    const __m128i controle = _mm_andnot_si128(_mm_or_si128(igual('\t'), _mm_or_si128(igual('\n'), igual('\r'))), abaixo);
    const __m128i especiais = _mm_or_si128(_mm_or_si128(controle, igual('&')), _mm_or_si128(igual('!'), igual('?')));
    return static_cast<unsigned>(_mm_movemask_epi8(especiais));
}
#endif

// From i on, where the character check must look next (n when nowhere): most
// of a document is plain text and tags, skipped a word at a time. A '!' or
// '?' right after a '<' skipped here is looked at from its '<'.
qsizetype ProximoAOlhar(const char* t, qsizetype i, qsizetype n)
{
    const qsizetype inicio = i;
    const auto achado = [&](qsizetype k) {
        return (t[k] == '!' || t[k] == '?') && k > inicio && t[k - 1] == '<' ? k - 1 : k;
    };
#ifdef __SSE2__
    for (; i + 16 <= n; i += 16) {
        if (const unsigned especiais = Especiais16(t + i))
            return achado(i + std::countr_zero(especiais));
    }
#endif
    for (; i + 8 <= n; i += 8) {
        std::uint64_t oito = 0;
        std::memcpy(&oito, t + i, 8);
        if (const std::uint64_t especiais = Especiais(oito))
            return achado(i + std::countr_zero(especiais) / 8);
    }
    for (; i < n; ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == '&' || c == '!' || c == '?')
            return achado(i);
    }
    return n;
}

void ConfereCaracteres(const QByteArray& utf8)
{
    const char* t = utf8.constData();
    const qsizetype n = utf8.size();
    const auto pula = [&](qsizetype i, const char* abre, const char* fecha) -> qsizetype {
        if (std::strncmp(t + i, abre, std::strlen(abre)) != 0)
            return -1;
        const qsizetype fim = utf8.indexOf(fecha, i + qsizetype(std::strlen(abre)));
        return fim < 0 ? n : fim + qsizetype(std::strlen(fecha));
    };
    for (qsizetype i = ProximoAOlhar(t, 0, n); i < n; i = ProximoAOlhar(t, i, n)) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c == '<' && i + 1 < n && (t[i + 1] == '!' || t[i + 1] == '?')) {
            qsizetype depois = pula(i, "<![CDATA[", "]]>");
            if (depois < 0)
                depois = pula(i, "<!--", "-->");
            if (depois < 0)
                depois = pula(i, "<?", "?>");
            if (depois >= 0) {
                for (qsizetype k = i; k < depois; ++k)
                    if (static_cast<unsigned char>(t[k]) < 0x20 && t[k] != '\t' && t[k] != '\n' && t[k] != '\r')
                        i = k, depois = -2;
                if (depois == -2)
                    throw EDocumentoRecusado(QStringLiteral("O arquivo XML tem na linha %1 um caractere de controle "
                                                            "(0x%2), que o XML não permite.")
                                                 .arg(LinhaDe(t, i))
                                                 .arg(static_cast<unsigned char>(t[i]), 2, 16, QLatin1Char('0')));
                i = depois;
                continue;
            }
        }
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            throw EDocumentoRecusado(
                QStringLiteral("O arquivo XML tem na linha %1 um caractere de controle (0x%2), que o XML não permite.")
                    .arg(LinhaDe(t, i))
                    .arg(c, 2, 16, QLatin1Char('0')));
        if (c == '&') {
            const qsizetype fim = utf8.indexOf(';', i);
            const QByteArray nome = fim < 0 || fim - i > 12 ? QByteArray() : utf8.mid(i + 1, fim - i - 1);
            if (nome.startsWith('#')) {
                const bool hexa = nome.startsWith("#x");
                bool ok = false;
                const QByteArray digitos = nome.mid(hexa ? 2 : 1);
                const qulonglong ponto = digitos.isEmpty() || digitos.startsWith('-') || digitos.startsWith('+')
                    ? 0 : digitos.toULongLong(&ok, hexa ? 16 : 10);
                if (!ok || ponto > 0x10FFFF || !CaractereXml(char32_t(ponto)))
                    throw EDocumentoRecusado(QStringLiteral("O arquivo XML tem na linha %1 a referência \"&%2;\", que "
                                                            "não é um caractere válido.")
                                                 .arg(LinhaDe(t, i))
                                                 .arg(QString::fromLatin1(nome)));
            } else if (nome != "amp" && nome != "lt" && nome != "gt" && nome != "quot" && nome != "apos") {
                const QByteArray mostrado = fim < 0 ? utf8.mid(i, 12) : utf8.mid(i, std::min<qsizetype>(fim - i + 1, 24));
                throw EDocumentoRecusado(QStringLiteral("O arquivo XML tem na linha %1 \"%2\", uma entidade não "
                                                        "declarada ou um \"&\" sem referência.")
                                             .arg(LinhaDe(t, i))
                                             .arg(QString::fromUtf8(mostrado)));
            }
        }
        ++i;
    }
}

}  // namespace

QString NoXml::Nome() const
{
    return QString::fromUtf8(NomeLocal(no_.name()));
}

NoXml NoXml::Filho(const char* caminho) const
{
    pugi::xml_node atual = no_;
    bool noEspaco = noEspaco_;
    const char* inicio = caminho;
    while (atual && *inicio) {
        const char* fim = std::strchr(inicio, '/');
        const std::string_view nome = fim ? std::string_view(inicio, std::size_t(fim - inicio)) : std::string_view(inicio);
        atual = PrimeiroFilho(atual, nome, espacoNomes_, noEspaco);
        noEspaco = true;
        inicio = fim ? fim + 1 : inicio + nome.size();
    }
    return noEspaco ? NoEspaco(atual, espacoNomes_) : NoXml(atual, espacoNomes_);
}

std::vector<NoXml> NoXml::Filhos(const char* nome) const
{
    std::vector<NoXml> filhos;
    const char* nomePai = no_.name();
    const std::string_view prefixo(nomePai, std::size_t(NomeLocal(nomePai) - nomePai));
    for (pugi::xml_node filho = no_.first_child(); filho; filho = filho.next_sibling()) {
        if (filho.type() != pugi::node_element)
            continue;
        const char* local = LocalSeFor(filho.name(), nome);
        if (!local)
            continue;
        if ((noEspaco_ && HerdaEspacoDoPai(filho, local, prefixo))
            || std::strcmp(EspacoNomesDe(filho), espacoNomes_) == 0)
            filhos.push_back(NoEspaco(filho, espacoNomes_));
    }
    return filhos;
}

NoXml NoXml::ProximoIrmao() const
{
    for (pugi::xml_node irmao = no_.next_sibling(); irmao; irmao = irmao.next_sibling()) {
        if (irmao.type() == pugi::node_element && std::strcmp(EspacoNomesDe(irmao), espacoNomes_) == 0)
            return NoEspaco(irmao, espacoNomes_);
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

FilhosXml::FilhosXml(const NoXml& pai) : pai_(pai)
{
    if (!pai.no_)
        return;
    const char* nomePai = pai.no_.name();
    prefixoPai_ = std::string_view(nomePai, std::size_t(NomeLocal(nomePai) - nomePai));
    for (pugi::xml_node filho = pai.no_.first_child(); filho; filho = filho.next_sibling())
        if (filho.type() == pugi::node_element)
            filhos_.push_back({NomeLocal(filho.name()), filho});
}

NoXml FilhosXml::Filho(std::string_view nome) const
{
    for (const Entrada& filho : filhos_) {
        if (filho.local != nome)
            continue;
        if ((pai_.noEspaco_ && HerdaEspacoDoPai(filho.no, filho.local.data(), prefixoPai_))
            || std::strcmp(EspacoNomesDe(filho.no), pai_.espacoNomes_) == 0)
            return NoXml::NoEspaco(filho.no, pai_.espacoNomes_);
    }
    return NoXml::NoEspaco({}, pai_.espacoNomes_);
}

QString FilhosXml::Texto(std::string_view nome) const { return TextoDoNo(Filho(nome).no_); }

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

    const QByteArray utf8 = TextoUtf8(bytes);
    auto arvore = std::make_shared<pugi::xml_document>();
    // The DOCTYPE is kept as a node only to be refused; pugixml never expands entities.
    const pugi::xml_parse_result resultado = arvore->load_buffer(
        utf8.constData(), static_cast<size_t>(utf8.size()), pugi::parse_default | pugi::parse_doctype,
        pugi::encoding_utf8);
    if (!resultado) {
        ConfereCaracteres(utf8);  // a NUL or a control character says more than the position
        throw EDocumentoRecusado(
            QStringLiteral("O arquivo não é um XML válido ou está incompleto (posição %1).").arg(resultado.offset));
    }
    for (pugi::xml_node no = arvore->first_child(); no; no = no.next_sibling()) {
        if (no.type() == pugi::node_doctype)
            throw EDocumentoRecusado(
                QStringLiteral("O arquivo XML traz uma declaração DOCTYPE ou de entidade, que não é aceita."));
    }
    ConfereCaracteres(utf8);

    const bool nfe = tipo == TipoDocumentoFiscal::NFe;
    const char* espacoNomes = nfe ? kEspacoNFe : kEspacoCTe;
    const pugi::xml_node raiz = arvore->document_element();
    const pugi::xml_node documento = PrimeiroFilho(raiz, nfe ? "NFe" : "CTe", espacoNomes, false);
    const pugi::xml_node informacoes = PrimeiroFilho(documento, nfe ? "infNFe" : "infCte", espacoNomes, true);
    if (!EhElemento(raiz, nfe ? "nfeProc" : "cteProc", espacoNomes) || !informacoes)
        throw EDocumentoRecusado((nfe ? QStringLiteral("O arquivo não é uma NF-e autorizada (nfeProc): o documento começa por <%1>.")
                                     : QStringLiteral("O arquivo não é um CT-e autorizado (cteProc): o documento começa por <%1>."))
                                    .arg(QString::fromUtf8(raiz.name())));

    DocumentoFiscalXml lido;
    lido.tipo_ = tipo;
    lido.bytes_ = bytes;
    lido.arvore_ = std::move(arvore);
    lido.informacoes_ = NoXml::NoEspaco(informacoes, espacoNomes);
    return lido;
}

}  // namespace korva::xml
