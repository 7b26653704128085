/*
 * Builds small zip packages in memory, reads parts back from them and extracts paragraph text, so
 * document tests need no sample files on disk. DocxCom and OdtCom wrap a body in the minimum XML
 * and hand the parts to Zip. ComTamanhoDeclarado alters the finished bytes, while ParteDoPacote
 * and TextoDosParagrafos serve to inspect a result.
 */
#include "tests/printing/documents/PacoteTeste.h"

#include <QStringList>

#include <pugixml.hpp>
#include <zip.h>

#include <cstring>
#include <string>
#include <vector>

namespace korva::teste {

namespace {

// Writes the archive into a growing memory source, then reads that source back. The part data are
// only referenced and are read during zip_close, so they must stay alive until then.
QByteArray Zip(const std::vector<std::pair<std::string, std::string_view>>& partes)
{
    zip_error_t erro;
    zip_error_init(&erro);
    zip_source_t* fonte = zip_source_buffer_create(nullptr, 0, 0, &erro);
    zip_t* z = zip_open_from_source(fonte, ZIP_TRUNCATE, &erro);
    // The archive takes over one reference to the source and drops it in zip_close. This extra one
    // keeps the written bytes readable afterwards, and zip_source_free releases it at the end.
    zip_source_keep(fonte);
    for (const auto& [nome, dado] : partes) {
        zip_source_t* s = zip_source_buffer(z, dado.data(), dado.size(), 0);
        zip_file_add(z, nome.c_str(), s, ZIP_FL_OVERWRITE);
    }
    zip_close(z);
    zip_source_open(fonte);
    zip_source_seek(fonte, 0, SEEK_END);
    const auto n = zip_source_tell(fonte);
    zip_source_seek(fonte, 0, SEEK_SET);
    QByteArray saida(qsizetype(n), '\0');
    zip_source_read(fonte, saida.data(), zip_uint64_t(n));
    zip_source_close(fonte);
    zip_source_free(fonte);
    return saida;
}

}  // namespace

// The body goes in unescaped, so it must be well-formed XML that uses the w prefix.
QByteArray DocxCom(const QString& corpo)
{
    const std::string doc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
        + corpo.toStdString() + "</w:body></w:document>";
    return Zip({{"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"}, {"word/document.xml", doc}});
}

QByteArray PacoteCom(const std::vector<std::pair<std::string, std::string_view>>& partes) { return Zip(partes); }

namespace {

// Little-endian, low byte first: 0x11 0x00 gives 17, the length of "word/document.xml". The quint8
// casts stop bytes above 0x7f from being sign-extended.
quint16 Le16(const QByteArray& b, qsizetype i) { return quint16(quint8(b[i]) | quint8(b[i + 1]) << 8); }

// Writes the low byte first: 1000 becomes E8 03 00 00.
void Grava32(QByteArray& b, qsizetype i, quint32 v)
{
    for (int k = 0; k < 4; ++k)
        b[i + k] = char((v >> (8 * k)) & 0xff);
}

}  // namespace

QByteArray ComTamanhoDeclarado(QByteArray pacote, const std::string& nome, quint32 tamanho)
{
    // The zip format's local file header (PK\3\4: size at 22, name length at
    // 26, name at 30) and central directory entry (PK\1\2: size at 24, name
    // length at 28, name at 46).
    const QByteArray alvo = QByteArray::fromStdString(nome);
    // Searches byte by byte for the two signatures and changes an entry only if its name matches
    // too. The limit of 46 keeps the fixed fields in range, and mid() cuts a name off at the end
    // of the data. The length stays the same, and an unknown name leaves the package unchanged.
    for (qsizetype i = 0; i + 46 <= pacote.size(); ++i) {
        if (pacote.mid(i, 4) == QByteArray("PK\3\4", 4) && pacote.mid(i + 30, Le16(pacote, i + 26)) == alvo)
            Grava32(pacote, i + 22, tamanho);
        else if (pacote.mid(i, 4) == QByteArray("PK\1\2", 4) && pacote.mid(i + 46, Le16(pacote, i + 28)) == alvo)
            Grava32(pacote, i + 24, tamanho);
    }
    return pacote;
}

QByteArray OdtCom(const QString& corpo)
{
    const std::string conteudo =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:text>"
        + corpo.toStdString() + "</office:text></office:body></office:document-content>";
    return Zip({{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", conteudo}});
}

QByteArray ParteDoPacote(const QByteArray& pacote, const char* nome)
{
    zip_error_t erro;
    zip_error_init(&erro);
    zip_source_t* fonte = zip_source_buffer_create(pacote.constData(), zip_uint64_t(pacote.size()), 0, &erro);
    zip_t* z = zip_open_from_source(fonte, ZIP_RDONLY, &erro);
    if (!z) {
        // A failed open leaves the source with the caller; after a successful one it belongs to
        // the archive and zip_discard frees it.
        zip_source_free(fonte);
        return {};
    }
    QByteArray dado;
    zip_stat_t st;
    if (zip_stat(z, nome, 0, &st) == 0) {
        zip_file_t* f = zip_fopen(z, nome, 0);
        dado.resize(qsizetype(st.size));
        zip_fread(f, dado.data(), st.size);
        zip_fclose(f);
    }
    zip_discard(z);
    return dado;
}

// paragrafo is an element name looked for at any depth, and texto is an XPath relative to it. That
// path must select text nodes, because value() of an element is empty. A paragraph without text
// still gives an empty line.
QString TextoDosParagrafos(const QByteArray& xml, const char* paragrafo, const char* texto)
{
    pugi::xml_document doc;
    // parse_ws_pcdata keeps text nodes made only of spaces, which the default would drop, joining
    // the words around them.
    doc.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default | pugi::parse_ws_pcdata);
    QStringList linhas;
    for (const auto& p : doc.select_nodes((std::string("//") + paragrafo).c_str())) {
        QString linha;
        for (const auto& t : p.node().select_nodes(texto))
            linha += QString::fromUtf8(t.node().value());
        linhas << linha;
    }
    return linhas.join(u'\n');
}

}  // namespace korva::teste
