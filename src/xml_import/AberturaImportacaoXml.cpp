/*
 * Takes an XML file from disk to the import window that fits it. The path is LeArquivoXml for the
 * bytes, IdentificaDocumento for kind and layout, and CriaJanelaImportacao for the window with its
 * import defined. Refusals travel as EDocumentoRecusado and are not caught by AbreImportacaoXml,
 * so its caller has to handle them. The document parsed during identification goes along to the
 * window together with the raw bytes.
 */
#include "src/xml_import/AberturaImportacaoXml.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <memory>

#include "platform/ui/Form.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/xml_import/DocumentoFiscalXml.h"
#include "src/xml_import/FonteDadosCargaBanco.h"
#include "src/xml_import/ImportacaoNota.h"
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

namespace korva::xml {

namespace {

// Versions are compared as exact text. An NF-e "3.10" gives false and goes to the V2 window, while
// a CT-e "3.00" gives true and goes to V3.
bool LayoutNovo(TipoDocumentoFiscal tipo, const QString& versao)
{
    if (tipo == TipoDocumentoFiscal::NFe)
        return versao == QLatin1String("4.00");
    return versao == QLatin1String("3.00") || versao == QLatin1String("4.00");
}

// The name of the document's first element, without prefix; empty when the
// text holds none. Only the start is read: the kind of a refused document.
QString NomeDaRaiz(const QByteArray& bytes)
{
    // A malformed text also ends the loop, since the reader reports atEnd after an error; the name
    // is then empty.
    QXmlStreamReader leitor(bytes);
    while (!leitor.atEnd()) {
        if (leitor.readNext() == QXmlStreamReader::StartElement)
            return leitor.name().toString();
    }
    return {};
}

}  // namespace

QByteArray LeArquivoXml(const QString& arquivo)
{
    const qint64 limite = TamanhoMaximoDocumentoXml();
    const QFileInfo info(arquivo);
    // The size is compared before the file is opened, so an oversized file costs no memory.
    if (info.size() > limite)
        throw EDocumentoRecusado(
            QStringLiteral("O arquivo XML tem %1 bytes, acima do limite de %2 bytes.").arg(info.size()).arg(limite));
    QFile file(arquivo);
    if (!file.open(QIODevice::ReadOnly))
        throw EDocumentoRecusado(QStringLiteral("Não foi possível abrir o arquivo XML: %1").arg(file.errorString()));
    // The read has its own bound in case the file grew after the size check. The one extra byte
    // keeps such content recognisable as above the limit.
    return file.read(limite + 1);
}

DocumentoParaImportar IdentificaDocumento(const QByteArray& bytes)
{
    // Shared by both attempts below; the document is kept in the result so that the import can use
    // it.
    auto identifica = [](const DocumentoFiscalXml& documento) {
        const bool nfe = documento.Tipo() == TipoDocumentoFiscal::NFe;
        return DocumentoParaImportar{nfe ? QStringLiteral("NFE") : QStringLiteral("CTE"),
                                     LayoutNovo(documento.Tipo(), documento.Informacoes().Atributo("versao"))
                                         ? VersaoImportacao::V3
                                         : VersaoImportacao::V2,
                                     documento};
    };
    try {
        // NF-e is tried first, and its refusal is what leads to the CT-e attempt. Exceptions of
        // other types are not caught and leave at once.
        return identifica(DocumentoFiscalXml::Le(bytes, TipoDocumentoFiscal::NFe));
    } catch (const EDocumentoRecusado&) {
        try {
            return identifica(DocumentoFiscalXml::Le(bytes, TipoDocumentoFiscal::CTe));
        } catch (const EDocumentoRecusado&) {
            // Neither: a CT-e without its authorisation (a bare <CTe>) is
            // refused as a CT-e, not as a NF-e.
            if (NomeDaRaiz(bytes).startsWith(QLatin1String("cte"), Qt::CaseInsensitive))
                throw;
        }
        // The inner handler has ended here, so this rethrows the NF-e refusal. A root such as
        // "CTe" or "cteProc" has already left with the CT-e refusal instead.
        throw;
    }
}

std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos> CriaJanelaImportacao(VersaoImportacao versao, const QByteArray& bytes,
                                                                      const QString& especie, qint64 empresa,
                                                                      QObject* dono, std::optional<DocumentoFiscalXml> lido)
{
    // Held through the base class: the two layouts differ in the window created, and the rest of
    // the preparation is common.
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos> janela;
    if (versao == VersaoImportacao::V3)
        janela.reset(platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(dono));
    else
        janela.reset(platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(dono));
    janela->DefineImportacao(
        MontaImportacao({versao, empresa, FonteDadosCargaBanco().UfEmpresa(empresa), especie, 0, bytes, std::move(lido)}));
    return janela;
}

void AbreImportacaoXml(const QString& arquivo)
{
    // The window has no owner. The temporary unique_ptr holds it until the end of the statement,
    // so it is destroyed only after ShowModal returns.
    const QByteArray bytes = LeArquivoXml(arquivo);
    const DocumentoParaImportar documento = IdentificaDocumento(bytes);
    // The document read to tell its kind is the one the import binds.
    CriaJanelaImportacao(documento.versao, bytes, documento.especie, RetornaEmpresa().toLongLong(), nullptr,
                         documento.lido)
        ->ShowModal();
}

void EscolheEAbreImportacaoXml()
{
    platform::ui::FileDialogRequest pedido;
    pedido.title = QStringLiteral("Importar XML de NF-e ou CT-e");
    pedido.filter = QStringLiteral("Arquivos XML|*.xml|Todos os arquivos|*.*");
    const QString arquivo = platform::ui::OpenFileName(pedido);
    // An empty name means that the user cancelled.
    if (!arquivo.isEmpty())
        AbreImportacaoXml(arquivo);
}

}  // namespace korva::xml
