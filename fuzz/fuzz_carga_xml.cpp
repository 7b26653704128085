// An NF-e or CT-e file as the import loads it: any bytes end in a document
// bound and read, or in a refusal with its message; never a crash, a hang, a
// read outside the input, text changed into U+FFFD or cut at a NUL.
#include "fuzz/FuzzText.h"
#include "platform/core/Exceptions.h"
#include "src/xml_import/DadosDocumento.h"

#include <QByteArray>

namespace {

void SemTextoTrocado(const QString& texto, const QByteArray& bytes)
{
    if (texto.contains(QChar(QChar::ReplacementCharacter)) && !bytes.contains("\xEF\xBF\xBD") && !bytes.contains("&#xFFFD;") &&
        !bytes.contains("&#65533;"))
        Achado("a read text holds U+FFFD the document does not", texto);
    if (texto.contains(QChar(0)))
        Achado("a read text holds a NUL", texto);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    for (const char* especie : {"NFE", "CTE"}) {
        try {
            const korva::xml::DocumentoVinculado vinculado =
                korva::xml::VinculaDocumento(bytes, QString::fromLatin1(especie));
            SemTextoTrocado(vinculado.cnpjEmitente, bytes);
            SemTextoTrocado(vinculado.documento.Informacoes().Texto("emit/xNome"), bytes);
            const korva::xml::CabecalhoDocumento cabecalho = korva::xml::LeCabecalho(vinculado.documento);
            SemTextoTrocado(cabecalho.chaveAcesso, bytes);
            for (const korva::xml::ItemDocumento& item : korva::xml::LeItensNFe(vinculado.documento))
                SemTextoTrocado(item.descricao, bytes);
            (void)korva::xml::LeComponentesCTe(vinculado.documento);
        } catch (const platform::Exception& recusa) {
            if (recusa.Message().isEmpty())
                Achado("a refusal without a message", QString::fromLatin1(especie));
        }
    }
    return 0;
}
