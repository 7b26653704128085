// The Imprime and Preview buttons of the pages: the selection read into the
// print rules (RegrasImpressao), the conference copies for what the manager
// cannot print yet.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/PreviewMDFe.h"
#include "src/edocs/RegrasImpressao.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include "src/foundation/forms/RotinasArquivos.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTextEdit>

namespace {

using korva::edoc::DocumentoParaImpressao;

const QColor kVermelhoImpressao(Qt::red);
const QColor kPretoImpressao(Qt::black);

QString Texto(platform::db::DataSet& q, const char* coluna)
{
    return q.FieldByName(QString::fromUtf8(coluna))->AsString();
}

// The company's print settings of the sales parameters (0 when it has none).
struct ParametrosImpressao {
    int tarjaCancelada = 0;
    int imprimePdf = 0;
};

}  // namespace

// Gives the print rules their way back to the window. The callbacks capture this, so the window
// must outlive the returned object, while the printer, page and city are values read at this
// moment.
korva::edoc::AmbienteImpressao TF_eDoc::AmbienteDaImpressao()
{
    korva::edoc::AmbienteImpressao a;
    a.habilitaBotoes = [this](bool habilita) { habilitaBotoes(habilita, false); };
    a.logErro = [this](const QString& texto) { exibirLog(texto, kVermelhoImpressao); };
    a.log = [this](const QString& texto) {
        exibirLog(texto, kPretoImpressao);
        // Lets the log repaint during a long run; it also delivers any clicks and keys that are
        // waiting.
        QCoreApplication::processEvents();
    };
    a.logVerde = [this](const QString& texto) { exibirLog(texto, QColor(0, 128, 0)); };
    a.impressora = retornaImpressoraEdoc();
    a.nfse = PaginaVisivel(TabSheetNFSe);
    // With no parameters row the city keeps its default value.
    if (Q_Parametros.Active() && !Q_Parametros.IsEmpty())
        a.cidade = Q_Parametros.FieldByName(QStringLiteral("CIDADE"))->AsString();
    return a;
}

// Reads the selected invoices in row order and leaves the query on its first row. ImprimePdf may
// be null when the caller has no use for the setting, and it is not written when the selection is
// empty, so the caller must give it a starting value.
QList<DocumentoParaImpressao> TF_eDoc::NFeParaImpressao(int* ImprimePdf)
{
    platform::db::Query& q = selecionarNFe();
    QList<DocumentoParaImpressao> lista;
    for (q.First(); !q.Eof(); q.Next()) {
        // The company's settings come with each selected invoice.
        const ParametrosImpressao p{int(q.FieldByName(QStringLiteral("NFE_TARJA_CANCELADA"))->AsInteger()),
                                    int(q.FieldByName(QStringLiteral("IMPRIME_DOCUMENTO_PDF"))->AsInteger())};
        // The first selected row decides how the selection prints.
        if (ImprimePdf && lista.isEmpty())
            *ImprimePdf = p.imprimePdf;
        // The values are matched to the structure's fields by position, so their order must follow
        // its declaration.
        lista.push_back({q.FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger(), Texto(q, "SITUACAO"),
                         q.FieldByName(QStringLiteral("FORMA_EMISSAO"))->AsInteger(), Texto(q, "NUMERO_DOCUMENTO"),
                         Texto(q, "SERIE"), Texto(q, "CHAVE_ACESSO"), p.tarjaCancelada});
    }
    q.First();
    return lista;
}

// The CT-e counterpart of NFeParaImpressao, with no company settings: the cancelled stamp stays at
// the structure's default.
QList<DocumentoParaImpressao> TF_eDoc::CTeParaImpressao()
{
    platform::db::Query& q = selecionarCTe();
    QList<DocumentoParaImpressao> lista;
    for (q.First(); !q.Eof(); q.Next()) {
        DocumentoParaImpressao d{q.FieldByName(QStringLiteral("ID_CTE"))->AsInteger(), Texto(q, "SITUACAO"),
                                 q.FieldByName(QStringLiteral("FORMA_EMISSAO"))->AsInteger(),
                                 Texto(q, "NUMERO_DOCUMENTO"), Texto(q, "SERIE"), Texto(q, "CHAVE_ACESSO")};
        // Set by name after the positional values, and any non-zero number counts as manual.
        d.manual = q.FieldByName(QStringLiteral("DOCUMENTO_MANUAL"))->AsInteger() != 0;
        lista.push_back(d);
    }
    q.First();
    return lista;
}

// An invoice imported from the DF-e distribution, printed or previewed by the manager.
void TF_eDoc::imprimeImportada(bool Visualizar)
{
    RichProgresso->clear();
    try {
        // Works on the row where Q_NotasDestinadas stands, not on a list of selected rows.
        korva::edoc::imprimeImportado(cliente_,
                                      {Q_NotasDestinadas.FieldByName(QStringLiteral("ESPECIE"))->AsString(),
                                       Q_NotasDestinadas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString(),
                                       Q_NotasDestinadas.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString()},
                                      Visualizar, AmbienteDaImpressao());
    } catch (const platform::EAbort&) {
    } catch (const std::exception& erro) {
        // An abort is caught by the handler above and ends the action without a line; other
        // failures are logged in red.
        exibirLog(korva::edoc::TextoDoErro(erro), kVermelhoImpressao);
    }
}

// The stored XML of the imported invoice, saved where the user chooses.
void TF_eDoc::exportaXmlImportada()
{
    RichProgresso->clear();
    try {
        platform::db::Query q(&Data_Base());
        // The same key may have several stored rows and the highest id wins: of 10 and 14, row 14
        // is saved.
        q.SQL() << QStringLiteral("SELECT arquivo_zip_nome, arquivo_xml FROM korva_fis.mde_xmlnfe WHERE chave = :chave "
                                  "ORDER BY id_mde_xmlnfe DESC LIMIT 1");
        q.ParamByName(QStringLiteral("chave"))->SetAsString(
            Q_NotasDestinadas.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString());
        q.Open();
        if (q.IsEmpty()) {
            exibirLog(QStringLiteral("Documento eletrônico ainda não disponibilizado pela Sefaz..."), kVermelhoImpressao);
            return;
        }
        platform::ui::FileDialogRequest pedido;
        pedido.filter = QStringLiteral("Xml Files (.xml)|.xml");
        // A stored name must not lead the file out of the folder chosen.
        pedido.fileName = korva::AjustaNomeArquivo(q.FieldByName(QStringLiteral("ARQUIVO_ZIP_NOME"))->AsString())
                          + QStringLiteral(".xml");
        const QString destino = platform::ui::SaveFileName(pedido);
        // An empty name means that no destination was chosen, so the method ends without writing
        // or logging.
        if (destino.isEmpty())
            return;
        QSaveFile arquivo(destino);
        const QByteArray xml = q.FieldByName(QStringLiteral("ARQUIVO_XML"))->AsString().toUtf8();
        // The size is compared in bytes, after the conversion to UTF-8: "ção" has three characters
        // but five bytes. A short write counts as a failure, and without commit the chosen file is
        // not replaced.
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(xml) != xml.size() || !arquivo.commit()) {
            exibirLog(QStringLiteral("Não foi possível gravar o arquivo ") + destino, kVermelhoImpressao);
            return;
        }
        exibirLog(QStringLiteral("Documento eletrônico salvo na pasta selecionada..."), QColor(0, 128, 0));
    } catch (const platform::EAbort&) {
    } catch (const std::exception& erro) {
        exibirLog(korva::edoc::TextoDoErro(erro), kVermelhoImpressao);
    }
}

// The order of the tests decides the path: imported invoice first, then the MDF-e page, then CT-e,
// and NF-e or NFS-e for what remains. The MDF-e and CT-e branches run outside the try below, so
// what they throw reaches the caller.
void TF_eDoc::imprimeFacade()
{
    if (ImportadaDoCaller()) {
        imprimeImportada(false);
        return;
    }
    const korva::edoc::AmbienteImpressao ambiente = AmbienteDaImpressao();
    if (abaMDFeAtiva()) {
        QList<DocumentoParaImpressao> lista;
        // Manifests go in with id 0 and an empty series.
        for (const auto& m : korva::edoc::SelecaoParaImpressao(selecionarMDFe()))
            lista.push_back({0, m.situacao, m.formaEmissao, m.numero, QString(), m.chave});
        korva::edoc::imprimeMDFe(cliente_, lista, ambiente);
        return;
    }
    if (abaCTeAtiva()) {
        korva::edoc::imprimeCTe(cliente_, CTeParaImpressao(), ambiente);
        return;
    }
    // NF-e and NFS-e pages: every failure is a red line, nothing escapes.
    try {
        // List 5 carries the invoice ids to the conference copy; emptied first, it cannot bring
        // along ids of an earlier run.
        korva::LimpaClausulaIn(5);
        int imprimePdf = 0;
        QList<DocumentoParaImpressao> lista;
        {
            habilitaBotoes(false, false);
            // Gives the buttons back at the end of this inner block, even if reading the selection
            // or configuring the manager throws. The printing that follows switches them through
            // the callback in ambiente.
            const auto religa = qScopeGuard([this] { habilitaBotoes(true, false); });
            lista = NFeParaImpressao(&imprimePdf);
            if (!lista.isEmpty())
                configurarUnidadeTributadaManager();
        }
        const auto r = korva::edoc::imprimeNFe(cliente_, lista, imprimePdf != 0, ambiente);
        for (const qint64 id : r.conferencia)
            korva::InsereClausulaIn(5, id);
        // The stamp is printed for the selection's last row only.
        if (korva::edoc::ImprimeTarjaCancelada(lista))
            conferenciaNFe({QStringLiteral("Documento"), QStringLiteral(" "), QStringLiteral("Cancelado")}, true);
    } catch (const platform::EAbort&) {
    } catch (const std::exception& erro) {
        exibirLog(korva::edoc::TextoDoErro(erro), kVermelhoImpressao);
    }
    // Stands after the handlers, so the buttons come back after success, abort and logged failure
    // alike.
    habilitaBotoes(true, false);
}

// Chooses the page in the same order as imprimeFacade, but here one try covers all the pages, and
// a failure on any of them becomes a red line.
void TF_eDoc::previewFacade()
{
    if (ImportadaDoCaller()) {
        imprimeImportada(true);
        return;
    }
    try {
        if (abaMDFeAtiva())
            previewFacadeMDFe();
        else if (abaCTeAtiva())
            previewCTe();
        else if (PaginaVisivel(TabSheetNFSe))
            previewNFSe();
        else
            previewNFe();
    } catch (const platform::EAbort&) {
    } catch (const std::exception& erro) {
        exibirLog(korva::edoc::TextoDoErro(erro), kVermelhoImpressao);
    }
}

void TF_eDoc::previewNFe() { previewNotas(false); }

void TF_eDoc::previewNFSe() { previewNotas(true); }

// The PDF files of the printable invoices (NFS-e) opened, the others'
// conference copy previewed; a cancelled one only with the company's stamp.
void TF_eDoc::previewNotas(bool NFSe)
{
    korva::LimpaClausulaIn(5);
    korva::edoc::AmbienteImpressao ambiente = AmbienteDaImpressao();
    // The argument replaces the value taken from the visible page, so the rules follow the kind of
    // preview that was asked for.
    ambiente.nfse = NFSe;
    QList<DocumentoParaImpressao> lista;
    {
        habilitaBotoes(false, false);
        const auto religa = qScopeGuard([this] { habilitaBotoes(true, false); });
        // The PDF setting plays no part in a preview, hence the null pointer.
        lista = NFeParaImpressao(nullptr);
        if (!lista.isEmpty() && !NFSe) {
            try {
                configurarUnidadeTributadaManager();
            } catch (const std::exception& erro) {
                // A failed configuration is only logged and the preview goes on, whereas in
                // imprimeFacade the same failure ends the printing.
                exibirLog(korva::edoc::TextoDoErro(erro), kVermelhoImpressao);
            }
        }
    }
    const auto r = korva::edoc::previewNFe(cliente_, lista, ambiente);
    // Nothing is left for a conference copy. The code after this return reads lista.last(), so it
    // relies on conferencia being empty whenever lista is.
    if (r.conferencia.isEmpty())
        return;
    for (const qint64 id : r.conferencia)
        korva::InsereClausulaIn(5, id);
    // The conference query decides: nothing of key 5 there, nothing shown.
    const DocumentoParaImpressao& ultimo = lista.last();
    // A copy, because the NFS-e check receives its address and can replace the value, while the
    // list stays as it was read.
    QString situacao = ultimo.situacao;
    if (NFSe ? !temConferenciaNFSe(&situacao) : !temConferenciaNFe())
        return;
    // Judged by the last selected row. Situation "C" with stamp 0 is refused here; "C" with stamp
    // 1 goes on and is previewed with the words "Documento Cancelado".
    if (situacao == u"C" && ultimo.tarjaCancelada == 0) {
        platform::ui::MessageDlg(QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    habilitaBotoes(false, false);
    // The earlier guard already gave the buttons back when its block ended, so the conference
    // preview needs its own.
    const auto religa = qScopeGuard([this] { habilitaBotoes(true, false); });
    if (NFSe)
        conferenciaNFSe();
    else if (situacao == u"C")
        conferenciaNFe({QStringLiteral("Documento"), QStringLiteral(" "), QStringLiteral("Cancelado")}, false);
    else
        conferenciaNFe({QStringLiteral("Documento"), QStringLiteral("para"), QStringLiteral("Conferência")}, false);
}

// Keeps two id lists apart, 5 for ordinary documents and 25 for manual ones, because each kind has
// its own conference copy. Both are emptied first, so ids of an earlier preview do not return.
void TF_eDoc::previewCTe()
{
    korva::LimpaClausulaIn(5);
    korva::LimpaClausulaIn(25);
    // Each preview counts its DACTE pages from 1.
    zeraPaginaDacte();
    const auto r = korva::edoc::previewCTe(cliente_, CTeParaImpressao(), AmbienteDaImpressao());
    for (const qint64 id : r.conferencia)
        korva::InsereClausulaIn(5, id);
    for (const qint64 id : r.conferenciaManual)
        korva::InsereClausulaIn(25, id);
    // Each copy opens only if it has documents, so a mixed selection gives two previews in this
    // order. The page counter was reset once, before both, and not between them.
    if (!r.conferencia.isEmpty())
        conferenciaCTe(false);
    if (!r.conferenciaManual.isEmpty())
        conferenciaCTe(true);
}
