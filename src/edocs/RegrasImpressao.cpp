/*
 * Prints and previews electronic documents through GET requests to the manager. MDF-e and CT-e
 * printing share ImprimeNoManager, where an error reply raises and ends the run. The NF-e and
 * NFS-e loops and the previews instead log a failing document and go on to the next. When PDF
 * files are wanted, BaixaDocumento fetches one per document, Mescla joins them, and the result is
 * printed or opened. Nothing is kept between calls: settings and callbacks come in through
 * AmbienteImpressao, and the outcome, with the ids left for the conference copy, goes out in
 * ResultadoImpressao.
 */
#include "src/edocs/RegrasImpressao.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/BaixaPdfManager.h"
#include "src/edocs/ClienteManager.h"
#include "src/edocs/ImpressaoDocumentos.h"
#include "src/foundation/core/ArquivoTemporario.h"
#include "src/foundation/core/Texto.h"
#include "src/foundation/forms/RotinasArquivos.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace korva::edoc {

namespace {

using impressao::Aviso;
using impressao::BotoesDesligados;
using impressao::TextoNaoImpressos;

void Informacao(const QString& texto)
{
    platform::ui::MessageDlg(texto, platform::ui::mtInformation, {platform::ui::mbOK});
}

// What the user reads once the loop is over.
void AvisaResultado(bool impresso, const QStringList& naoImpressos, bool avisaOutros)
{
    // Whether anything was printed is tested first, so a run that printed nothing warns whatever
    // the list holds; the list only matters after at least one success.
    if (!impresso)
        Aviso(TextoNaoImpressos(naoImpressos));
    else if (!naoImpressos.isEmpty())
        Aviso(TextoNaoImpressos(naoImpressos)
              + (avisaOutros ? QStringLiteral("\rOS outros Documentos Selecionados foram impressos!") : QString()));
    else
        Informacao(QStringLiteral("Documentos impressos na impressora padrão!"));
}

void LogErro(const AmbienteImpressao& a, const QString& texto)
{
    // Callers may leave a callback unset, and calling an empty std::function throws
    // std::bad_function_call, so it is tested before use; Log does the same.
    if (a.logErro)
        a.logErro(texto);
}

// Tests the reply without raising, which lets the NF-e and download code log the error and go on,
// where ImprimeNoManager uses validaException to stop.
bool Falhou(const QString& resposta) { return validaExceptionSemRetornarExcecao(resposta); }

void Log(const AmbienteImpressao& a, const QString& texto)
{
    if (a.log)
        a.log(texto);
}

// The PDF the manager answers for Pedido, fetched as <digits of Nome>.pdf
// into the folder asked for, else this process's private one (never the
// shared temporary folder, where another user could plant or read it); empty
// (and a red line) when the name has no digits, the request or the download failed.
QString BaixaDocumento(const ClienteManager& Cliente, const AmbienteImpressao& Ambiente, const QString& Pedido,
                       const QString& Nome, const QString& Documento)
{
    QString arquivo;
    // Naming has its own try because it can throw before any request: a key without digits costs
    // one red line and the manager is not asked.
    try {
        arquivo = ArquivoDoDocumento(Ambiente.pasta, Nome);
    } catch (const std::exception& erro) {
        LogErro(Ambiente, Documento + QStringLiteral(": ") + TextoDoErro(erro));
        return {};
    }
    // A copy of an earlier print must not stand in for a failed download.
    QFile::remove(arquivo);
    // Exceptions from the request or the download end here as a red line and an empty result, so a
    // caller's loop goes on to its next document.
    try {
        const QString resposta = Cliente.Get(Pedido);
        // The reply is checked before it reaches BaixaPdfDoManager, so an error text is not
        // handled as a download answer; a download that then fails is reported separately through
        // baixa.erro.
        if (Falhou(resposta)) {
            LogErro(Ambiente, Documento + QStringLiteral(": ") + MensagemDaExcecao(resposta, Cliente.Delimitador()));
            return {};
        }
        const BaixaPdf baixa = BaixaPdfDoManager(resposta, arquivo);
        if (!baixa.baixado) {
            LogErro(Ambiente, Documento + QStringLiteral(": ") + baixa.erro);
            return {};
        }
    } catch (const std::exception& erro) {
        LogErro(Ambiente, Documento + QStringLiteral(": ") + TextoDoErro(erro));
        return {};
    }
    // A non-empty path is the only sign of success; callers test just that and log nothing more,
    // since each failure above has already written its line.
    return arquivo;
}

// The downloaded files merged, in order, into Prefixo + moment + ".pdf"; empty and a red line on failure.
QString Mescla(const QStringList& arquivos, const QString& prefixo, const AmbienteImpressao& Ambiente)
{
    // The name is the prefix plus fourteen digits, from day down to second. A valid agora fixes
    // that moment, which makes the name predictable; otherwise the clock is read.
    const QDateTime agora = Ambiente.agora.isValid() ? Ambiente.agora : platform::Clock::Now();
    try {
        return MesclaPDFs(arquivos, prefixo + agora.toString(QStringLiteral("ddMMyyyyhhmmss")) + QStringLiteral(".pdf"));
    } catch (const std::exception& erro) {
        LogErro(Ambiente, TextoDoErro(erro));
        return {};
    }
}

using PedidoDoDocumento = QString (*)(const DocumentoParaImpressao&, const AmbienteImpressao&);

// The shared loop of the MDF-e and CT-e prints; the page's differences come in as the printable
// test and the request builder. Both are plain function pointers, so a lambda passed here can't
// capture and must take the printer from the environment. When a request raises, documents before
// it have already been sent, those after it are not asked for, and the closing message is not
// shown.
ResultadoImpressao ImprimeNoManager(const ClienteManager& Cliente, const QList<DocumentoParaImpressao>& Selecao,
                                    const AmbienteImpressao& Ambiente, bool (*imprimivel)(const QString&, int),
                                    PedidoDoDocumento pedido, bool avisaOutros)
{
    // A named local, so that the buttons stay off until the function ends and come back even when
    // validaException raises out of the loop.
    BotoesDesligados botoes(Ambiente.habilitaBotoes);
    ResultadoImpressao r;
    if (Selecao.isEmpty()) {
        Aviso(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
        return r;
    }
    QStringList naoImpressos;
    for (const DocumentoParaImpressao& d : Selecao) {
        if (!imprimivel(d.situacao, d.formaEmissao)) {
            naoImpressos << d.numero;
            continue;
        }
        // The order matters: impresso is set only once the reply has passed validaException, so an
        // error reply never counts as a print.
        validaException(Cliente.Get(pedido(d, Ambiente)), Cliente.Delimitador());
        r.impresso = true;
    }
    AvisaResultado(r.impresso, naoImpressos, avisaOutros);
    return r;
}

}  // namespace

// Keeping only the digits means no separator, dot or drive letter of Nome reaches the path:
// "12-3/A" becomes "123.pdf".
QString ArquivoDoDocumento(const QString& Pasta, const QString& Nome)
{
    const QString digitos = korva::SomenteNumeros(Nome);
    // Without this refusal, names lacking digits would all end up as the same ".pdf" file.
    if (digitos.isEmpty())
        throw platform::Exception(QStringLiteral("A chave \"%1\" não tem dígitos para nomear o arquivo.").arg(Nome));
    return QDir(Pasta.isEmpty() ? PastaTemporariaPrivada() : Pasta).filePath(digitos + QStringLiteral(".pdf"));
}

// Form 1 needs situation "A"; another form passes in any situation. So ("C", 1) is refused, while
// ("C", 5) is accepted.
bool ImprimivelNFe(const QString& Situacao, int FormaEmissao) { return Situacao == u"A" || FormaEmissao != 1; }

// Unlike the NF-e rule, a cancelled document of form 1 passes: ("C", 1) is true here, so
// imprimeCTe needs no separate path for the cancelled stamp.
bool ImprimivelCTe(const QString& Situacao, int FormaEmissao)
{
    return Situacao == u"A" || Situacao == u"C" || FormaEmissao != 1;
}

bool ImprimivelMDFe(const QString& Situacao, int FormaEmissao)
{
    return Situacao == u"E" || Situacao == u"A" || Situacao == u"C" || FormaEmissao != 1;
}

// The key is trimmed before encoding, since a stray blank would otherwise travel as part of it.
// This is the request for BaixaDocumento; PedidoImpressoraNFe is the one that makes the manager
// print.
QString PedidoPdfNFe(const QString& Chave)
{
    return QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + CodificaUrl(Chave.trimmed())
           + QStringLiteral("&url=1&ModoImpressao=PDF");
}

// Encoding the printer name keeps its characters out of the query syntax: an "&" in "Sala 1 & 2"
// would otherwise start a new parameter.
QString PedidoImpressoraNFe(const QString& Chave, const QString& Impressora)
{
    return QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + CodificaUrl(Chave.trimmed())
           + QStringLiteral("&Impressora=") + CodificaUrl(Impressora)
           + QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0");
}

// An NFS-e is asked for by city, number and series as well as by key, so Ambiente.cidade must be
// filled whenever Ambiente.nfse is set.
QString PedidoPdfNFSe(const QString& Cidade, const QString& Numero, const QString& Serie, const QString& Chave)
{
    return QStringLiteral("/ManagerAPIWeb/nfse/imprime?NomeCidade=") + CodificaUrl(Cidade)
           + QStringLiteral("&NumRPS=") + CodificaUrl(Numero) + QStringLiteral("&SerieRPS=") + CodificaUrl(Serie)
           + QStringLiteral("&ChaveNota=") + CodificaUrl(Chave.trimmed()) + QStringLiteral("&url=1");
}

QString PedidoImpressoraNFSe(const QString& Cidade, const QString& Numero, const QString& Serie,
                             const QString& Chave, const QString& Impressora)
{
    return QStringLiteral("/ManagerAPIWeb/nfse/imprime?NomeCidade=") + CodificaUrl(Cidade)
           + QStringLiteral("&NumRPS=") + CodificaUrl(Numero) + QStringLiteral("&SerieRPS=") + CodificaUrl(Serie)
           + QStringLiteral("&ChaveNota=") + CodificaUrl(Chave.trimmed()) + QStringLiteral("&Impressora=")
           + CodificaUrl(Impressora) + QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0");
}

QString PedidoPdfCTe(const QString& Chave)
{
    return QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + CodificaUrl(Chave.trimmed()) + QStringLiteral("&url=1");
}

// Narrower than ImprimivelCTe, which accepts every form but 1 in any situation: ("D", 2) can be
// printed, yet its preview goes to the conference list. Keep the two rules apart.
bool VisualizavelCTe(const QString& Situacao, int FormaEmissao)
{
    return Situacao == u"A" || Situacao == u"C" || FormaEmissao == 5;
}

// Impressora is sent empty, so the printer chosen in the window has no effect on a CT-e; for the
// same reason the lambda in imprimeCTe ignores its environment.
QString PedidoImpressoraCTe(const QString& Chave)
{
    return QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + CodificaUrl(Chave.trimmed())
           + QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1");
}

QString PedidoImpressoraMDFe(const QString& Chave, const QString& Impressora)
{
    return QStringLiteral("/ManagerAPIWeb/mdfe/imprime?ChaveNota=") + CodificaUrl(Chave.trimmed())
           + QStringLiteral("&Impressora=") + CodificaUrl(Impressora)
           + QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0");
}

// The final false leaves out the sentence saying the other selected documents were printed when
// only part of the selection passed; imprimeCTe passes true and shows it.
ResultadoImpressao imprimeMDFe(const ClienteManager& Cliente, const QList<DocumentoParaImpressao>& Selecao,
                               const AmbienteImpressao& Ambiente)
{
    return ImprimeNoManager(
        Cliente, Selecao, Ambiente, &ImprimivelMDFe,
        [](const DocumentoParaImpressao& d, const AmbienteImpressao& a) { return PedidoImpressoraMDFe(d.chave, a.impressora); },
        false);
}

ResultadoImpressao imprimeCTe(const ClienteManager& Cliente, const QList<DocumentoParaImpressao>& Selecao,
                              const AmbienteImpressao& Ambiente)
{
    return ImprimeNoManager(
        Cliente, Selecao, Ambiente, &ImprimivelCTe,
        [](const DocumentoParaImpressao& d, const AmbienteImpressao&) { return PedidoImpressoraCTe(d.chave); }, true);
}

// One loop serves both modes. With ImprimePdf the loop only collects files, and printing happens
// once, after it, on the merged file; without it each document is sent to the manager's printer at
// once.
ResultadoImpressao imprimeNFe(const ClienteManager& Cliente, const QList<DocumentoParaImpressao>& Selecao,
                              bool ImprimePdf, const AmbienteImpressao& Ambiente)
{
    BotoesDesligados botoes(Ambiente.habilitaBotoes);
    ResultadoImpressao r;
    if (Selecao.isEmpty()) {
        Aviso(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
        return r;
    }
    QStringList naoImpressos, arquivos;
    for (const DocumentoParaImpressao& d : Selecao) {
        // Unprintable documents split by mode. In PDF mode they go to the conference list. In
        // printer mode a "C" with tarjaCancelada 1 goes there too, and the rest are named in the
        // closing warning.
        if (!ImprimivelNFe(d.situacao, d.formaEmissao)) {
            if (ImprimePdf) {
                r.conferencia << d.id;
            } else if (d.situacao == u"C" && d.tarjaCancelada == 1) {
                // Printed locally with the cancelled stamp.
                r.conferencia << d.id;
                // Counted as printed though nothing was sent, because the caller prints it from
                // the conference list; otherwise a selection of stamped documents alone would end
                // in the not-printed warning.
                r.impresso = true;
            } else {
                naoImpressos << d.numero;
            }
            continue;
        }
        const QString nome = Ambiente.nfse ? QStringLiteral("NFS-e ") : QStringLiteral("NF-e ");
        // The try is inside the loop, so an exception costs only the current document.
        try {
            if (!ImprimePdf) {
                const QString resposta = Cliente.Get(
                    Ambiente.nfse ? PedidoImpressoraNFSe(Ambiente.cidade, d.numero, d.serie, d.chave, Ambiente.impressora)
                                  : PedidoImpressoraNFe(d.chave, Ambiente.impressora));
                if (Falhou(resposta)) {
                    LogErro(Ambiente,
                            nome + d.numero + QStringLiteral(": ") + MensagemDaExcecao(resposta, Cliente.Delimitador()));
                    continue;
                }
                r.impresso = true;
                continue;
            }
            // An NF-e file is named after its key, an NFS-e file after its number, so the name and
            // the request must switch together on Ambiente.nfse.
            const QString arquivo = BaixaDocumento(
                Cliente, Ambiente,
                Ambiente.nfse ? PedidoPdfNFSe(Ambiente.cidade, d.numero, d.serie, d.chave) : PedidoPdfNFe(d.chave),
                Ambiente.nfse ? d.numero : d.chave, nome + d.numero);
            if (arquivo.isEmpty())
                continue;
            arquivos << arquivo;
        } catch (const std::exception& erro) {
            LogErro(Ambiente, nome + d.numero + QStringLiteral(": ") + TextoDoErro(erro));
        }
    }
    // Skipped when no download succeeded, so MesclaPDFs is not called with an empty list. The
    // files keep the selection's order.
    if (!arquivos.isEmpty()) {
        r.mesclado = Mescla(arquivos, QStringLiteral("Danfe"), Ambiente);
        if (!r.mesclado.isEmpty()) {
            // The merged file is one job, so this single result decides impresso for all
            // downloaded documents; those whose download failed appear only in the log.
            if (ImprimeArquivo(r.mesclado))
                r.impresso = true;
            else
                LogErro(Ambiente, QStringLiteral("Não foi possível imprimir o arquivo ") + r.mesclado);
        }
    }
    AvisaResultado(r.impresso, naoImpressos, true);
    return r;
}

// Follows the PDF path of imprimeNFe but opens the file instead of printing it, and shows no
// closing message: the caller learns the outcome from the result. Progress lines are written for
// NF-e only.
ResultadoImpressao previewNFe(const ClienteManager& Cliente, const QList<DocumentoParaImpressao>& Selecao,
                              const AmbienteImpressao& Ambiente)
{
    BotoesDesligados botoes(Ambiente.habilitaBotoes);
    ResultadoImpressao r;
    if (Selecao.isEmpty()) {
        Aviso(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
        return r;
    }
    const bool nfe = !Ambiente.nfse;
    if (nfe)
        Log(Ambiente, QStringLiteral("Buscando documentos eletrônicos..."));
    QStringList arquivos;
    for (const DocumentoParaImpressao& d : Selecao) {
        if (!ImprimivelNFe(d.situacao, d.formaEmissao)) {
            r.conferencia << d.id;
            continue;
        }
        const QString nome = nfe ? QStringLiteral("NF-e ") : QStringLiteral("NFS-e ");
        if (nfe)
            Log(Ambiente, QStringLiteral("Realizando download da NF-e ") + d.numero + QStringLiteral(" ..."));
        const QString arquivo = BaixaDocumento(
            Cliente, Ambiente, nfe ? PedidoPdfNFe(d.chave) : PedidoPdfNFSe(Ambiente.cidade, d.numero, d.serie, d.chave),
            nfe ? d.chave : d.numero, nome + d.numero);
        if (!arquivo.isEmpty())
            arquivos << arquivo;
    }
    if (!arquivos.isEmpty()) {
        if (nfe)
            Log(Ambiente, QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."));
        r.mesclado = Mescla(arquivos, QStringLiteral("Danfe"), Ambiente);
        // Here impresso means the file was opened. If MostraArquivo returns false, mesclado still
        // holds the path of the merged file.
        if (!r.mesclado.isEmpty())
            r.impresso = MostraArquivo(r.mesclado);
    }
    return r;
}

ResultadoImpressao previewCTe(const ClienteManager& Cliente, const QList<DocumentoParaImpressao>& Selecao,
                              const AmbienteImpressao& Ambiente)
{
    BotoesDesligados botoes(Ambiente.habilitaBotoes);
    ResultadoImpressao r;
    if (Selecao.isEmpty()) {
        Aviso(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
        return r;
    }
    QStringList arquivos;
    for (const DocumentoParaImpressao& d : Selecao) {
        // What the manager isn't asked for is split by manual, because manual CT-e have a
        // conference report of their own; each list keeps the selection's order.
        if (!VisualizavelCTe(d.situacao, d.formaEmissao)) {
            (d.manual ? r.conferenciaManual : r.conferencia) << d.id;
            continue;
        }
        const QString arquivo =
            BaixaDocumento(Cliente, Ambiente, PedidoPdfCTe(d.chave), d.chave, QStringLiteral("CT-e ") + d.numero);
        if (!arquivo.isEmpty())
            arquivos << arquivo;
    }
    if (!arquivos.isEmpty()) {
        r.mesclado = Mescla(arquivos, QStringLiteral("Dactes"), Ambiente);
        if (!r.mesclado.isEmpty())
            r.impresso = MostraArquivo(r.mesclado);
    }
    return r;
}

// An empty result is not a failure by itself: printing returns empty even on success, and so does
// a kind other than NFE or CTE. Only a preview returns a path.
QString imprimeImportado(const ClienteManager& Cliente, const DocumentoImportado& Documento, bool Visualizar,
                         const AmbienteImpressao& Ambiente)
{
    // Blanks and case are dropped before comparing, so " nfe " counts as "NFE". Other kinds leave
    // before any log line or request.
    const QString especie = Documento.especie.trimmed().toUpper();
    const bool nfe = especie == u"NFE";
    if (!nfe && especie != u"CTE")
        return {};
    Log(Ambiente, QStringLiteral("Buscando documento eletrônico..."));
    Log(Ambiente, (nfe ? QStringLiteral("Realizando download da NF-e ") : QStringLiteral("Realizando download da CT-e "))
                      + Documento.numero + QStringLiteral(" ..."));
    const QString nome = (nfe ? QStringLiteral("NF-e ") : QStringLiteral("CT-e ")) + Documento.numero;
    if (!Visualizar) {
        // This request has no try around it, so an exception from Get reaches the caller, whereas
        // the preview path below turns one into a red line inside BaixaDocumento.
        const QString resposta = Cliente.Get(nfe ? PedidoImpressoraNFe(Documento.chave, Ambiente.impressora)
                                                 : PedidoImpressoraCTe(Documento.chave));
        if (Falhou(resposta)) {
            LogErro(Ambiente, MensagemDaExcecao(resposta, Cliente.Delimitador()));
            return {};
        }
        Informacao(QStringLiteral("Documento impresso na impressora padrão!"));
        return {};
    }
    const QString arquivo =
        BaixaDocumento(Cliente, Ambiente, nfe ? PedidoPdfNFe(Documento.chave) : PedidoPdfCTe(Documento.chave),
                       Documento.chave, nome);
    if (arquivo.isEmpty())
        return {};
    if (Ambiente.logVerde)
        Ambiente.logVerde(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."));
    // A single file goes through the merge as well, which gives it the same prefix and moment in
    // its name as the page previews.
    const QString mesclado = Mescla({arquivo}, nfe ? QStringLiteral("Danfe") : QStringLiteral("Dactes"), Ambiente);
    if (!mesclado.isEmpty())
        MostraArquivo(mesclado);
    return mesclado;
}

bool ImprimeTarjaCancelada(const QList<DocumentoParaImpressao>& Selecao)
{
    // Only the last row decides: a stamped "C" followed by an "A" gives false, the reverse order
    // true. The empty test must come first, as last() requires a non-empty list.
    return !Selecao.isEmpty() && Selecao.last().situacao == u"C" && Selecao.last().tarjaCancelada == 1;
}

}  // namespace korva::edoc
