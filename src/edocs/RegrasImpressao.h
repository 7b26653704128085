#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

// The Imprime action of the e-document pages: which documents the manager
// prints (on its printer or as PDF files merged and sent to the print
// system), the warnings, and which ones go to the conference copy instead.
namespace korva::edoc {

class ClienteManager;

// A selected document as the print reads it.
struct DocumentoParaImpressao {
    qint64 id = 0;           // ID_NOTA_FISCAL or ID_CTE
    QString situacao;
    int formaEmissao = 1;
    QString numero;
    QString serie;
    QString chave;
    int tarjaCancelada = 0;  // NFE_TARJA_CANCELADA of the company
    bool manual = false;     // a CT-e's documento_manual
};

// Who the manager prints: an invoice authorised or issued in contingency.
bool ImprimivelNFe(const QString& Situacao, int FormaEmissao);
// A CT-e authorised, cancelled or issued in contingency.
bool ImprimivelCTe(const QString& Situacao, int FormaEmissao);
// A manifest closed, authorised, cancelled or issued in contingency.
bool ImprimivelMDFe(const QString& Situacao, int FormaEmissao);

// The manager's requests (values encoded).
QString PedidoPdfNFe(const QString& Chave);
QString PedidoImpressoraNFe(const QString& Chave, const QString& Impressora);
QString PedidoPdfNFSe(const QString& Cidade, const QString& Numero, const QString& Serie, const QString& Chave);
QString PedidoImpressoraNFSe(const QString& Cidade, const QString& Numero, const QString& Serie,
                             const QString& Chave, const QString& Impressora);
QString PedidoPdfCTe(const QString& Chave);
QString PedidoImpressoraCTe(const QString& Chave);
// The CT-e preview asks the manager for an authorised or cancelled one, or one of form 5.
bool VisualizavelCTe(const QString& Situacao, int FormaEmissao);
QString PedidoImpressoraMDFe(const QString& Chave, const QString& Impressora);

// The file a fetched PDF is kept in: the digits of Nome (the access key, or
// the number of an NFS-e) + ".pdf", in Pasta or, when empty, this process's
// private temporary folder. Throws when Nome has no digit.
QString ArquivoDoDocumento(const QString& Pasta, const QString& Nome);

struct AmbienteImpressao {
    // The window's document actions off and on again.
    std::function<void(bool)> habilitaBotoes;
    // A failure of one document, shown in red in the window's log.
    std::function<void(const QString&)> logErro;
    // A step of the preview, in the log's plain colour.
    std::function<void(const QString&)> log;
    // A step that went well, in green.
    std::function<void(const QString&)> logVerde;
    // Where the downloads go (this process's private temporary folder when
    // empty); the merged file always goes to the temporary folder.
    QString pasta;
    // The moment that names the merged file (the clock's when invalid).
    QDateTime agora;
    // The printer chosen in the window (empty: the manager's default).
    QString impressora;
    // The NFS-e page is shown: the rows are NFS-e of this company city.
    bool nfse = false;
    QString cidade;
};

struct ResultadoImpressao {
    bool impresso = false;
    // The documents for the conference copy, in selection order.
    QList<qint64> conferencia;
    // The merged file printed or opened, when any.
    QString mesclado;
    // The manual CT-e for their own conference report.
    QList<qint64> conferenciaManual;
};

// The MDF-e and CT-e pages: each printable document printed by the
// manager; a manager error reply raises (the buttons come back).
ResultadoImpressao imprimeMDFe(const ClienteManager& Cliente, const QList<DocumentoParaImpressao>& Selecao,
                               const AmbienteImpressao& Ambiente);
ResultadoImpressao imprimeCTe(const ClienteManager& Cliente, const QList<DocumentoParaImpressao>& Selecao,
                              const AmbienteImpressao& Ambiente);

// The NF-e and NFS-e pages: PDF files merged and printed when ImprimePdf,
// else the manager's printer. Each failing document is one red line and is
// not counted as printed; the not printable ones go to the conference list
// (PDF) or, cancelled with the stamp, to it and counted (printer).
ResultadoImpressao imprimeNFe(const ClienteManager& Cliente, const QList<DocumentoParaImpressao>& Selecao,
                              bool ImprimePdf, const AmbienteImpressao& Ambiente);

// The preview of the NF-e (or NFS-e) pages: the printable ones' PDF files
// merged into the "Danfe" file and opened; the others are the conference
// list. Each failing document is one red line.
ResultadoImpressao previewNFe(const ClienteManager& Cliente, const QList<DocumentoParaImpressao>& Selecao,
                              const AmbienteImpressao& Ambiente);
// The preview of the CT-e and trip pages: into the "Dactes" file; the others
// to the conference lists, the manual CT-e apart.
ResultadoImpressao previewCTe(const ClienteManager& Cliente, const QList<DocumentoParaImpressao>& Selecao,
                              const AmbienteImpressao& Ambiente);

// An invoice imported from the DF-e distribution, as its print reads it.
struct DocumentoImportado {
    QString especie;  // "NFE" or "CTE" (any case); others print nothing
    QString numero;   // nota_entrada
    QString chave;    // chave_acesso_nfe
};

// The print (Visualizar false: "Imprimir") or preview of an imported
// document through the manager. Returns the merged file opened, if any.
QString imprimeImportado(const ClienteManager& Cliente, const DocumentoImportado& Documento, bool Visualizar,
                         const AmbienteImpressao& Ambiente);

// The last row is cancelled and its company prints the cancelled stamp.
bool ImprimeTarjaCancelada(const QList<DocumentoParaImpressao>& Selecao);

}  // namespace korva::edoc
