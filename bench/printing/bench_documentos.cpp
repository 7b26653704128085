// A .docx model of two pages (120 paragraphs, placeholders in split runs)
// filled for 100 master rows, as the template documents do before any
// conversion. Target: under 3 s for the 100 documents.
#include "src/printing/documents/PreenchimentoDocumento.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <string>
#include <vector>
#include <zip.h>

namespace {

// Times the filling of a Word model for 100 rows. This function builds the model once in memory: a
// single-part zip holding only word/document.xml, whose paragraphs split the NOME mark over two
// runs, one of them bold. The benchmark then passes the same bytes to PreenchePacote with a new
// set of values per row, so only the filling is measured.
QByteArray Modelo()
{
    std::string corpo;
    for (int i = 0; i < 120; ++i)
        corpo += "<w:p><w:r><w:t xml:space=\"preserve\">Cláusula " + std::to_string(i)
                 + ": o cliente &lt;&lt;NO</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>ME&gt;&gt;</w:t></w:r>"
                   "<w:r><w:t xml:space=\"preserve\"> do romaneio &lt;&lt;SEQUENCIAL_ROMANEIO&gt;&gt; em "
                   "&lt;&lt;DATA&gt;&gt;, valor &lt;&lt;VALOR&gt;&gt;, texto corrido sem marcas.</w:t></w:r></w:p>";
    const std::string doc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
        + corpo + "</w:body></w:document>";
    zip_error_t erro;
    zip_error_init(&erro);
    zip_source_t* fonte = zip_source_buffer_create(nullptr, 0, 0, &erro);
    zip_t* z = zip_open_from_source(fonte, ZIP_TRUNCATE, &erro);
    // zip_close gives up the archive's hold on the source, so an extra reference is taken here to
    // read the bytes back afterwards; zip_source_free drops it.
    zip_source_keep(fonte);
    // The final 0 leaves the buffer with the caller: libzip reads doc only when the archive is
    // closed, so doc must live until then.
    zip_file_add(z, "word/document.xml", zip_source_buffer(z, doc.data(), doc.size(), 0), 0);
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

void BM_DocxCemLinhas(benchmark::State& state)
{
    const QByteArray modelo = Modelo();
    for (auto _ : state) {
        for (int linha = 0; linha < 100; ++linha) {
            // The name holds an ampersand, which has to be escaped in the XML, and OBS has no mark
            // in the model.
            const korva::impressao::Substituicoes valores{
                {"NOME", QStringLiteral("Açougue São João & Filhos %1").arg(linha)},
                {"SEQUENCIAL_ROMANEIO", QString::number(7000 + linha)},
                {"DATA", QStringLiteral("19/12/2026")},
                {"VALOR", QStringLiteral("1.234,56")},
                {"OBS", QString()},
            };
            benchmark::DoNotOptimize(korva::impressao::PreenchePacote(modelo, korva::impressao::FormatoDocumento::Docx, valores));
        }
    }
}
BENCHMARK(BM_DocxCemLinhas)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
