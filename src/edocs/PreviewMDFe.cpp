/*
 * Turns the selected manifests into one PDF and opens it. The selection is first copied out of the
 * query into a list; each printable entry is then asked of the manager, its PDF downloaded, and
 * the files that arrived are merged in selection order. Manifests that may not be printed are
 * gathered by number and named in a single warning. The window's actions stay off from the start
 * of the preview until it returns or raises.
 */
#include "src/edocs/PreviewMDFe.h"

#include "platform/core/Clock.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/BaixaPdfManager.h"
#include "src/edocs/ClienteManager.h"
#include "src/edocs/ImpressaoDocumentos.h"
#include "src/foundation/core/ArquivoTemporario.h"
#include "src/foundation/forms/RotinasArquivos.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace korva::edoc {

using impressao::Aviso;
using impressao::BotoesDesligados;
using impressao::TextoNaoImpressos;

// Moves the query's own cursor, so a row the caller was standing on is lost.
QList<MDFeParaImpressao> SelecaoParaImpressao(platform::db::DataSet& Selecao)
{
    QList<MDFeParaImpressao> lista;
    for (Selecao.First(); !Selecao.Eof(); Selecao.Next())
        lista.push_back({Selecao.FieldByName(QStringLiteral("SITUACAO_MDFE"))->AsString(),
                         Selecao.FieldByName(QStringLiteral("FORMA_EMISSAO"))->AsInteger(),
                         Selecao.FieldByName(QStringLiteral("NUMERO_MDFE"))->AsString(),
                         Selecao.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString()});
    Selecao.First();
    return lista;
}

QString previewMDFe(const ClienteManager& Cliente, const QList<MDFeParaImpressao>& Selecao,
                    const AmbientePreviewMDFe& Ambiente)
{
    // Must stay a named local: its destructor turns the actions back on at every exit. It holds a
    // reference to the callback, so Ambiente has to outlive the call.
    BotoesDesligados botoes(Ambiente.habilitaBotoes);
    if (Selecao.isEmpty()) {
        Aviso(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
        return {};
    }

    // The fetched files stay in the process's own folder, out of other users' reach.
    const QDir pasta(Ambiente.pasta.isEmpty() ? PastaTemporariaPrivada() : Ambiente.pasta);
    QStringList naoImpressos, arquivos;
    int pedidos = 0;
    for (const MDFeParaImpressao& m : Selecao) {
        // With formaEmissao 1 only E, A and C pass. A situation "X" is refused there, but the same
        // manifest with formaEmissao 2 is requested.
        const bool impressa = m.situacao == u"E" || m.situacao == u"A" || m.situacao == u"C";
        // A manifest in contingency prints whatever its situation.
        if (!impressa && m.formaEmissao == 1) {
            naoImpressos << m.numero;
            continue;
        }
        // Counts requests, not files received, so that a selection with nothing printable can be
        // told from one whose downloads brought nothing.
        ++pedidos;
        // The key names a file of the folder: nothing in it may leave it.
        const QString arquivo = pasta.filePath(AjustaNomeArquivo(m.chave.trimmed()) + QStringLiteral(".pdf"));
        // A copy of an earlier preview must not stand in for a failed download.
        QFile::remove(arquivo);
        const QString resposta = Cliente.Get(QStringLiteral("/ManagerAPIWeb/mdfe/imprime?ChaveNota=")
                                             + CodificaUrl(m.chave.trimmed()) + QStringLiteral("&Url=1"));
        const bool baixado = BaixaPdfDoManager(resposta, arquivo).baixado;
        // An error reply raises here and ends the whole preview: later manifests are not asked for
        // and files already fetched are not merged.
        validaException(resposta, Cliente.Delimitador());
        if (baixado)
            arquivos << arquivo;
    }

    if (pedidos == 0) {
        Aviso(TextoNaoImpressos(naoImpressos));
        return {};
    }
    if (!naoImpressos.isEmpty())
        Aviso(TextoNaoImpressos(naoImpressos) + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!"));
    // Reached with no files when requests were made and none raised, yet no PDF was downloaded;
    // there is nothing to merge.
    if (arquivos.isEmpty())
        return {};
    // The name carries the moment down to the second: 14:07:09 ends it in 140709.pdf, and two
    // previews within one second build the same name.
    const QDateTime agora = Ambiente.agora.isValid() ? Ambiente.agora : platform::Clock::Now();
    const QString mesclado =
        MesclaPDFs(arquivos, QStringLiteral("MDFe") + agora.toString(QStringLiteral("ddMMyyyyhhmmss")) + QStringLiteral(".pdf"));
    MostraArquivo(mesclado);
    return mesclado;
}

}  // namespace korva::edoc
