/*
 * Replaces <<NAME>> placeholders in the text of a .docx or .odt held in memory and returns the new
 * package. PreenchePacote checks the format and hands over to Preenche, which opens the zip, reads
 * each text part through LeParte within the size caps, lets PreencheXml edit the parsed XML and
 * puts the result back in place of the entry. Text is handled per paragraph, because a word
 * processor may split one placeholder over several text nodes; SubstituiEmTrechos works across
 * those pieces and keeps their number. Other entries are carried over as they are.
 */
#include "src/printing/documents/PreenchimentoDocumento.h"

#include "platform/core/Exceptions.h"

#include <QFileInfo>

#include <pugixml.hpp>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace korva::impressao {

namespace {

// Characters XML 1.0 cannot hold at all; a value carrying them would make
// the part unreadable, so they are dropped.
QString SemCaracteresProibidos(const QString& texto)
{
    QString limpo;
    limpo.reserve(texto.size());
    for (QChar c : texto)
        if (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r')
            limpo.append(c);
    return limpo;
}

bool ParteComTexto(const QString& nome, FormatoDocumento formato)
{
    // Headers and footers are numbered parts, such as word/header1.xml, hence the prefix test.
    // Placeholders in other parts stay as typed.
    if (formato == FormatoDocumento::Docx)
        return nome == u"word/document.xml"
               || (nome.startsWith(u"word/header") && nome.endsWith(u".xml"))
               || (nome.startsWith(u"word/footer") && nome.endsWith(u".xml"));
    // In .odt the page headers and footers are in styles.xml.
    return nome == u"content.xml" || nome == u"styles.xml";
}

bool EhParagrafo(const pugi::xml_node& no, FormatoDocumento formato)
{
    const char* nome = no.name();
    if (formato == FormatoDocumento::Docx)
        return std::strcmp(nome, "w:p") == 0;
    return std::strcmp(nome, "text:p") == 0 || std::strcmp(nome, "text:h") == 0;
}

// The text nodes of every paragraph, grouped by their nearest paragraph in
// document order (a paragraph inside a text box is a paragraph of its own).
struct Paragrafo {
    // Handles into the parsed document, valid only while that document lives.
    std::vector<pugi::xml_node> trechos;
};

class ColetorTrechos : public pugi::xml_tree_walker {
public:
    explicit ColetorTrechos(FormatoDocumento f) : formato(f) {}
    FormatoDocumento formato;
    std::vector<Paragrafo> paragrafos;
    // Paragraph node to its position in paragrafos. Needed because a text box can interrupt its
    // host: host text A, box text B, host text C must give the groups A, C and B, not three.
    std::map<void*, size_t> indice;

    bool for_each(pugi::xml_node& no) override
    {
        if (no.type() != pugi::node_pcdata)
            return true;
        // In .docx only w:t holds visible text; field instructions, for one, are left alone.
        if (formato == FormatoDocumento::Docx && std::strcmp(no.parent().name(), "w:t") != 0)
            return true;
        // Climbs to the nearest paragraph; text outside any paragraph is not collected.
        pugi::xml_node p = no.parent();
        while (p && !EhParagrafo(p, formato))
            p = p.parent();
        if (!p)
            return true;
        auto [it, novo] = indice.emplace(p.internal_object(), paragrafos.size());
        if (novo)
            paragrafos.emplace_back();
        paragrafos[it->second].trechos.push_back(no);
        return true;
    }
};

void PreencheXml(pugi::xml_document& doc, FormatoDocumento formato, const Substituicoes& valores)
{
    ColetorTrechos coletor(formato);
    doc.traverse(coletor);
    for (Paragrafo& p : coletor.paragrafos) {
        QStringList textos;
        textos.reserve(int(p.trechos.size()));
        for (const pugi::xml_node& t : p.trechos)
            textos.append(QString::fromUtf8(t.value()));
        // Tested on the joined text, since even the two opening signs can lie in different nodes.
        if (!textos.join(QString()).contains(u"<<"))
            continue;
        const QStringList novos = SubstituiEmTrechos(textos, valores);
        for (int i = 0; i < novos.size(); ++i) {
            // Untouched nodes are not rewritten, so they keep their attributes as they were.
            if (novos[i] == textos[i])
                continue;
            pugi::xml_node t = p.trechos[size_t(i)];
            t.set_value(novos[i].toUtf8().constData());
            // Without this attribute Word drops spaces at the ends of a w:t, and "Sr. " followed
            // by a name in the next run would lose its gap. Despite its name, run is the w:t
            // element.
            if (formato == FormatoDocumento::Docx) {
                pugi::xml_node run = t.parent();
                if (!run.attribute("xml:space"))
                    run.append_attribute("xml:space") = "preserve";
            }
        }
    }
}

struct EscritorTexto : pugi::xml_writer {
    std::string saida;
    void write(const void* data, size_t size) override
    {
        saida.append(static_cast<const char*>(data), size);
    }
};

[[noreturn]] void PacoteIlegivel()
{
    throw platform::Exception(QStringLiteral("O arquivo do modelo não é um documento válido."));
}

}  // namespace

FormatoDocumento FormatoPorNome(const QString& nomeArquivo)
{
    // Only the last extension counts, in any case: "contrato.v2.DOCX" is Docx. A .doc is Outro and
    // must be converted beforehand.
    const QString ext = QFileInfo(nomeArquivo).suffix().toLower();
    if (ext == u"docx")
        return FormatoDocumento::Docx;
    if (ext == u"odt")
        return FormatoDocumento::Odt;
    return FormatoDocumento::Outro;
}

// Returns as many pieces as it was given, which PreencheXml needs to match them to nodes by index.
// The value goes whole into the piece where the placeholder starts, and so takes that piece's
// formatting. Placeholders without a pair stay as they are; of two pairs with one name the first
// wins.
QStringList SubstituiEmTrechos(const QStringList& trechos, const Substituicoes& valores)
{
    QStringList t = trechos;
    for (const Substituicao& par : valores) {
        const QString marca = QStringLiteral("<<") + par.first.toUpper() + QStringLiteral(">>");
        const QString valor = SemCaracteresProibidos(par.second);
        // Moves past each inserted value; otherwise a value containing its own placeholder would
        // be replaced without end.
        qsizetype de = 0;
        for (;;) {
            // Joined again each turn, because the last replacement shifted the offsets.
            const QString todo = t.join(QString());
            const qsizetype inicio = todo.indexOf(marca, de, Qt::CaseInsensitive);
            if (inicio < 0)
                break;
            const qsizetype fim = inicio + marca.size();
            qsizetype deslocamento = 0;
            bool posto = false;
            for (QString& trecho : t) {
                const qsizetype a = deslocamento, b = deslocamento + trecho.size();
                deslocamento = b;
                const qsizetype s = std::max(a, inicio), e = std::min(b, fim);
                if (s >= e)
                    continue;
                // With "Sr. <<NO" and "ME>>, ola" and NOME = Ana, the placeholder spans 4 to 12.
                // The first piece (0 to 8) becomes "Sr. Ana", the second (8 to 17) loses its first
                // 4 characters and becomes ", ola".
                trecho = trecho.left(s - a) + (posto ? QString() : valor) + trecho.mid(e - a);
                posto = true;
            }
            // The value itself is not searched again for this placeholder.
            de = inicio + valor.size();
        }
    }
    return t;
}

namespace {

// The size the package claims for the part.
[[noreturn]] void ParteGrandeDemais(qint64 tamanho)
{
    throw platform::Exception(
        QStringLiteral("O modelo de documento tem uma parte de %1 bytes, acima do limite de %2 bytes, e não foi "
                       "preenchido.")
            .arg(tamanho)
            .arg(kTamanhoMaximoParteModelo));
}

// A part that gives more than it claimed: how much more is never read.
[[noreturn]] void ParteAlemDoLimite()
{
    throw platform::Exception(
        QStringLiteral("O modelo de documento tem uma parte acima do limite de %1 bytes e não foi preenchido.")
            .arg(kTamanhoMaximoParteModelo));
}

[[noreturn]] void ModeloGrandeDemais(qint64 tamanho)
{
    throw platform::Exception(
        QStringLiteral("O modelo de documento tem %1 bytes em suas partes de texto, acima do limite de %2 bytes, e "
                       "não foi preenchido.")
            .arg(tamanho)
            .arg(kTamanhoMaximoModelo));
}

// One text part, read in blocks: the size the package claims is not trusted,
// the bytes that really come out are counted against both caps.
std::string LeParte(zip_t* zip, zip_uint64_t indice, qint64& lidosNoModelo)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip, indice, 0, &st) != 0)
        PacoteIlegivel();
    // Refuses a part by its claimed size before anything is unpacked, which also bounds the
    // reserve below.
    if ((st.valid & ZIP_STAT_SIZE) && st.size > zip_uint64_t(kTamanhoMaximoParteModelo))
        ParteGrandeDemais(qint64(st.size));
    // Closed on every way out, so the entry is no longer open when the caller replaces it.
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> f(zip_fopen_index(zip, indice, 0), &zip_fclose);
    if (!f)
        PacoteIlegivel();
    std::string xml;
    if (st.valid & ZIP_STAT_SIZE)
        xml.reserve(size_t(st.size));
    char bloco[64 * 1024];
    for (;;) {
        const zip_int64_t n = zip_fread(f.get(), bloco, sizeof bloco);
        if (n < 0)
            PacoteIlegivel();
        if (n == 0)
            break;
        // Checked before the append, so xml never grows past the cap.
        if (qint64(xml.size()) + n > kTamanhoMaximoParteModelo)
            ParteAlemDoLimite();
        // Runs on over all text parts of the package: several parts within their own cap can still
        // exceed the cap for the model.
        lidosNoModelo += n;
        if (lidosNoModelo > kTamanhoMaximoModelo)
            ModeloGrandeDemais(lidosNoModelo);
        xml.append(bloco, size_t(n));
    }
    // A part shorter or longer than it claims is treated as damaged.
    if ((st.valid & ZIP_STAT_SIZE) && xml.size() != st.size)
        PacoteIlegivel();
    return xml;
}

// The package opened from memory; what is left open is given back on every road.
struct PacoteAberto {
    zip_source_t* fonte = nullptr;
    zip_t* zip = nullptr;
    ~PacoteAberto()
    {
        if (zip)
            zip_discard(zip);
        if (fonte)
            zip_source_free(fonte);
    }
};

QByteArray Preenche(const QByteArray& pacote, FormatoDocumento formato, const Substituicoes& valores)
{
    zip_error_t erro;
    zip_error_init(&erro);
    PacoteAberto aberto;
    // The filled archive is written over the source: libzip 1.7 frees the
    // source's first buffer on that write whatever it was told, so the
    // buffer is a copy it owns, never the caller's bytes.
    if (pacote.isEmpty())
        PacoteIlegivel();  // libzip would open it as an empty archive
    // malloc and not new, because libzip releases the buffer with free.
    void* copia = std::malloc(size_t(pacote.size()));
    if (!copia)
        throw std::bad_alloc();
    std::memcpy(copia, pacote.constData(), size_t(pacote.size()));
    aberto.fonte = zip_source_buffer_create(copia, zip_uint64_t(pacote.size()), 1, &erro);
    // The source takes over the buffer only when it is created; on failure it is still ours to
    // free.
    if (!aberto.fonte)
        std::free(copia);
    zip_error_fini(&erro);
    if (!aberto.fonte)
        PacoteIlegivel();
    zip_error_init(&erro);
    aberto.zip = zip_open_from_source(aberto.fonte, 0, &erro);
    zip_error_fini(&erro);
    if (!aberto.zip)
        PacoteIlegivel();
    // The source outlives the archive: the filled package is read back from it.
    zip_source_keep(aberto.fonte);
    zip_t* zip = aberto.zip;
    // libzip does not copy these bytes and reads them only in zip_close, so they must live until
    // then. Each string has its own allocation, as growth of the vector would otherwise move the
    // text of short ones.
    std::vector<std::unique_ptr<std::string>> novasPartes;
    qint64 lidosNoModelo = 0;
    const zip_int64_t total = zip_get_num_entries(zip, 0);
    // An empty archive (empty bytes open as one) is no document, and closing
    // it would remove the very source read back below.
    if (total <= 0)
        PacoteIlegivel();
    for (zip_int64_t i = 0; i < total; ++i) {
        const char* nome = zip_get_name(zip, zip_uint64_t(i), 0);
        if (!nome || !ParteComTexto(QString::fromUtf8(nome), formato))
            continue;
        const std::string xml = LeParte(zip, zip_uint64_t(i), lidosNoModelo);
        // Whitespace-only text is kept, or a lone space between two words would vanish. The
        // declaration is kept as a node.
        pugi::xml_document doc;
        if (!doc.load_buffer(xml.data(), xml.size(),
                             pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata))
            PacoteIlegivel();
        PreencheXml(doc, formato, valores);
        EscritorTexto escritor;
        // Raw output adds no indentation, which would count as text in the document. The flag only
        // stops a default declaration; the one parsed is written back.
        doc.save(escritor, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
        novasPartes.push_back(std::make_unique<std::string>(std::move(escritor.saida)));
        const std::string& parte = *novasPartes.back();
        zip_source_t* nova = zip_source_buffer(zip, parte.data(), parte.size(), 0);
        // A successful replace gives nova to the archive; it is freed here only when the replace
        // failed.
        if (!nova || zip_file_replace(zip, zip_uint64_t(i), nova, 0) != 0) {
            if (nova)
                zip_source_free(nova);
            PacoteIlegivel();
        }
    }
    if (zip_close(zip) != 0)
        PacoteIlegivel();
    // zip_close has freed the archive, so the destructor must not discard it again. After a failed
    // close the pointer is still set and is discarded there.
    aberto.zip = nullptr;
    QByteArray saida;
    zip_source_t* fonte = aberto.fonte;
    // The closed archive was written into the source, kept by the extra reference; its length is
    // found by seeking to the end. If it cannot be opened, saida stays empty and is refused below.
    if (zip_source_open(fonte) == 0) {
        zip_source_seek(fonte, 0, SEEK_END);
        const zip_int64_t tamanho = zip_source_tell(fonte);
        zip_source_seek(fonte, 0, SEEK_SET);
        saida.resize(qsizetype(tamanho));
        zip_source_read(fonte, saida.data(), zip_uint64_t(tamanho));
        zip_source_close(fonte);
    }
    if (saida.isEmpty())
        PacoteIlegivel();
    return saida;
}

}  // namespace

QByteArray PreenchePacote(const QByteArray& pacote, FormatoDocumento formato,
                          const Substituicoes& valores)
{
    if (formato == FormatoDocumento::Outro)
        throw platform::Exception(QStringLiteral("Formato de modelo não suportado."));
    // Turns a lack of memory into platform::Exception, the type callers of the filling are told to
    // expect.
    try {
        return Preenche(pacote, formato, valores);
    } catch (const std::bad_alloc&) {
        throw platform::Exception(
            QStringLiteral("Não há memória para preencher o modelo de documento: ele não foi preenchido."));
    }
}

}  // namespace korva::impressao
