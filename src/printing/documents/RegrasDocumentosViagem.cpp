/*
 * Works on a trip's document rows already in memory: it finds the kinds present, picks the first
 * CT-e that needs a warning, and decides which rows are filled and under what file name. The
 * functions keep no state; TiposMarcados links TiposPresentes to ProduzModelo.
 */
#include "src/printing/documents/RegrasDocumentosViagem.h"

#include <QFileInfo>

namespace korva::impressao::viagem {

TiposMarcados TiposPresentes(const QList<DocumentoViagem>& documentos)
{
    TiposMarcados t;
    for (const DocumentoViagem& d : documentos) {
        t.contrato |= d.tipo == kContrato;
        t.declaracao |= d.tipo == kDeclaracao;
        t.cartaFrete |= d.tipo == kCartaFrete;
        t.abastecimento |= d.tipo == kAbastecimento;
    }
    return t;
}

std::optional<QString> CteNaoAutorizado(const QList<DocumentoViagem>& documentos)
{
    for (const DocumentoViagem& d : documentos)
        if (d.situacao != u"A" && d.formaEmissao == 1)
            return QStringLiteral("O CT-e ") + d.numeroDocumento
                   + QStringLiteral(" Não esta com situação Autorizada! Por favor Verifique.");
    return std::nullopt;
}

bool ProduzModelo(const DocumentoViagem& documento, const TiposMarcados& marcados)
{
    return (documento.tipo == kContrato && marcados.contrato) || (documento.tipo == kDeclaracao && marcados.declaracao);
}

QString NomeArquivoDoCte(const QString& nomeModelo, double idCte)
{
    // Fixed notation without decimals, since the default format would write 1234567 as
    // "1.23457e+06".
    const QString id = QString::number(idCte, 'f', 0);
    const QFileInfo info(nomeModelo);
    const QString sufixo = info.suffix();
    if (sufixo.isEmpty())
        return nomeModelo + u'-' + id;
    // Cuts the suffix and its dot: "contrato.docx" with id 123 keeps 13 - 4 - 1 = 8 characters and
    // gives "contrato-123.docx".
    return nomeModelo.left(nomeModelo.size() - sufixo.size() - 1) + u'-' + id + u'.' + sufixo;
}

}  // namespace korva::impressao::viagem
