/*
 * Turns the marked recipient documents into import windows, one after another. The batch loop
 * counts the marked authorised rows, skips those it can refuse from the row alone, and hands the
 * others to the single-document import, which reads the stored XML, checks its layout version, has
 * the importer load a window and shows it. A refusal there writes a red line and aborts, and that
 * abort also leaves the batch loop. The registered importer and XML source are process-wide
 * pointers, null until set, which the getters return as they stand.
 */
#include "src/invoice_entry/ImportacaoDocumentosDestinados.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <pugixml.hpp>

namespace korva::nota_entrada {

namespace {

// Borrowed, not deleted here: whoever registers an importer must keep it alive for as long as it
// stays registered.
ImportadorDocumentoRecebido* importadorRegistrado = nullptr;

const QString kAutorizada = QStringLiteral("AUTORIZADA");
const QString kVersaoNaoSuportada =
    QStringLiteral("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!");

// A refusal already reported in the result box.
[[noreturn]] void Recusa(QuadroResultado& quadro, const QString& texto)
{
    // The line has to be written before the abort, because the handlers in
    // ImportaDocumentoDestinado pass EAbort on without adding any text.
    quadro.adicionaMensagem(texto, CorMensagem::Vermelho);
    platform::Abort();
}

// Exact text comparison: "NFE" with "3.10" fails, "CTE" with "3.00" passes, and a species other
// than these two fails whatever its version.
bool VersaoAceita(const QString& especie, const QString& versao)
{
    if (especie == QLatin1String("NFE"))
        return versao == QLatin1String("4.00");
    return especie == QLatin1String("CTE") && (versao == QLatin1String("3.00") || versao == QLatin1String("4.00"));
}

// Compares whole codes, so "DO" is refused but "D" is not. An empty code, a document without a
// manifest event, passes.
bool EventoRecusado(const QString& evento)
{
    for (const char* codigo : {"3", "4", "DO", "OR", "X"})
        if (evento == QLatin1String(codigo))
            return true;
    return false;
}

// Reads one column of the company's parameter row. A company without a row gives an empty string
// and no error, so the import goes on with an empty UF.
QString ParametroEDoc(qint64 empresa, const char* campo)
{
    platform::db::Query q;
    q.SetDatabase(&Data_Base());
    q.SQL().SetText(SQLParametrosEDoc());
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(empresa);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QLatin1String(campo))->AsString();
}

// The three-line message of a key that already has an invoice; empty when none.
QString NotaExistente(qint64 empresa, const QString& chave)
{
    // The search is limited to the company, so the same key entered under another company does not
    // count. If several invoices match, the message describes the first row fetched.
    platform::db::Query q;
    q.SetDatabase(&Data_Base());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT *
  FROM KORVA_MAT.NOTA_ENTRADA
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CHAVE_ACESSO_NFE = :CHAVE_ACESSO)SQL"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(empresa);
    q.ParamByName(QStringLiteral("CHAVE_ACESSO"))->SetAsString(chave);
    q.Open();
    if (q.IsEmpty())
        return {};
    return QStringLiteral("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\r")
           + QStringLiteral("Documento: ") + q.FieldByName("NOTA_ENTRADA")->AsString() + QStringLiteral("\r")
           + QStringLiteral("Data de Entrada: ") + q.FieldByName("DATA_ENTRADA")->AsString() + QStringLiteral("\r")
           + QStringLiteral("Chave de Acesso: ") + chave;
}

// The supplier whose entity has the issuer's tax number; 0 when none.
qint64 FornecedorDoEmitente(const QString& cnpj)
{
    // The tax number is compared as text, so it must be written the way CPF_CNPJ stores it. When
    // several suppliers share the entity the ordering decides: with codes 12 and 40 the result is
    // 12.
    platform::db::Query q;
    q.SetDatabase(&Data_Base());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL
  FROM KORVA_MAT.FORNECEDOR F
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE E.CPF_CNPJ = :CNPJ
 ORDER BY F.CODIGO_FORNECEDOR)SQL"));
    q.ParamByName(QStringLiteral("CNPJ"))->SetAsString(cnpj);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName("CODIGO_FORNECEDOR")->AsLargeInt();
}

}  // namespace

// Set and cleared by the Multi CT-e import around its window; the import of marked documents
// leaves it alone, so its windows show their refusals.
bool ImportacaoMultiCTeAtiva = false;

namespace {
CriaOrigemDocumentoXml origemRegistrada = nullptr;
}

CriaOrigemDocumentoXml OrigemDocumentoXmlRegistrada() { return origemRegistrada; }
void RegistraOrigemDocumentoXml(CriaOrigemDocumentoXml cria) { origemRegistrada = cria; }

ImportadorDocumentoRecebido* ImportadorRegistrado() { return importadorRegistrado; }
void RegistraImportadorDocumentoRecebido(ImportadorDocumentoRecebido* importador) { importadorRegistrado = importador; }

// Two strategies. An NF-e is only searched as text, so malformed XML raises nothing here and a
// missing version comes back empty, which the callers refuse. Any other species is parsed as a
// CT-e and raises when the XML is broken or the root element is a different one.
QString RetornaVersaoXML(const QByteArray& Xml, const QString& Especie)
{
    if (Especie != QLatin1String("NFE")) {
        pugi::xml_document documento;
        if (!documento.load_buffer(Xml.constData(), size_t(Xml.size()), pugi::parse_default & ~pugi::parse_doctype))
            throw platform::Exception(QStringLiteral("Documento XML inválido"));
        // pugixml hands out empty handles for absent nodes and attributes, so a missing infCte or
        // versao gives an empty version, not a crash.
        const pugi::xml_node raiz = documento.document_element();
        const QString nomeRaiz = QString::fromUtf8(raiz.name());
        if (nomeRaiz == QLatin1String("cteProc"))
            return QString::fromUtf8(raiz.attribute("versao").value());
        if (nomeRaiz == QLatin1String("CTe"))
            return QString::fromUtf8(raiz.child("infCte").attribute("versao").value());
        throw platform::Exception(QStringLiteral("O documento não é um CT-e (elemento %1)").arg(nomeRaiz));
    }
    QString versao;
    // A 2.00 match settles the result at once. Otherwise 4.00 is tested after 3.10 and overwrites
    // it, so a text holding both gives 4.00. The match needs double quotes and no spaces around
    // the equals sign.
    if (Xml.contains("versao=\"2.00\""))
        versao = QStringLiteral("2.00");
    else {
        if (Xml.contains("versao=\"3.10\""))
            versao = QStringLiteral("3.10");
        if (Xml.contains("versao=\"4.00\""))
            versao = QStringLiteral("4.00");
    }
    return versao;
}

QByteArray XmlArmazenado(const QString& Chave)
{
    platform::db::Query q;
    q.SetDatabase(&Data_Base());
    // As bytes: a text read would drop a leading byte-order mark.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT CONVERT_TO(ARQUIVO_XML, 'UTF8') ARQUIVO_XML
  FROM KORVA_FIS.MDE_XMLNFE
 WHERE CHAVE = :CHAVE
 ORDER BY ID_MDE_XMLNFE)SQL"));
    q.ParamByName(QStringLiteral("CHAVE"))->SetAsString(Chave.trimmed());
    q.Open();
    // Only the row with the lowest ID_MDE_XMLNFE is looked at: if its XML is NULL the result is
    // null, even when a later row has text.
    if (q.IsEmpty() || q.FieldByName("ARQUIVO_XML")->IsNull())
        return {};
    return q.FieldByName("ARQUIVO_XML")->AsBytes();
}

void ImportaDocumentoDestinado(qint64 Empresa, const QString& Chave, const QString& Especie, QuadroResultado& Quadro,
                               ImportadorDocumentoRecebido& Importador)
{
    const QString uf = ParametroEDoc(Empresa, "UF");
    // Does not return, since Recusa aborts; the catch blocks below rely on this to keep an empty
    // xml or janela from reaching the later steps.
    const auto erroXml = [&](const QString& mensagem) {
        Recusa(Quadro, QStringLiteral("Erro ao importar XML: ") + mensagem + QStringLiteral(" - Chave de Acesso: ") + Chave);
    };
    QByteArray xml;
    try {
        xml = XmlArmazenado(Chave);
    } catch (const platform::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        erroXml(QString::fromUtf8(e.what()));
    }
    // Tests for null, which is how XmlArmazenado reports a key without stored XML.
    if (xml.isNull())
        Recusa(Quadro, QStringLiteral("Erro ao importar XML da Chave de Acesso: ") + Chave + QStringLiteral(" não encontrada!"));

    DocumentoParaImportar documento{Empresa, uf, Chave, Especie, xml};
    std::unique_ptr<JanelaImportacaoDocumento> janela;
    qint64 fornecedor = 0;
    try {
        if (Especie == QLatin1String("CTE")) {
            const QString versao = RetornaVersaoXML(xml, Especie);
            if (versao != QLatin1String("4.00") && versao != QLatin1String("3.00"))
                Recusa(Quadro, kVersaoNaoSuportada);
            janela = Importador.Carrega(documento);
        } else {
            if (RetornaVersaoXML(xml, Especie) != QLatin1String("4.00"))
                Recusa(Quadro, kVersaoNaoSuportada + QStringLiteral(" Chave de Acesso: ") + Chave);
            janela = Importador.Carrega(documento);
        }
    } catch (const platform::EAbort&) {
        // Lets the abort of a version refusal through untouched; its red line is already in the
        // box and the handler below would add a second one.
        throw;
    } catch (const std::exception& e) {
        erroXml(QString::fromUtf8(e.what()));
    }
    // Runs after loading because the issuer's tax number comes from the window. Only an NF-e gets
    // the duplicate and supplier checks; for a CT-e fornecedor stays 0 and is passed to the window
    // like that.
    if (Especie == QLatin1String("NFE")) {
        const QString existente = NotaExistente(Empresa, Chave);
        if (!existente.isEmpty())
            Recusa(Quadro, existente);
        fornecedor = FornecedorDoEmitente(janela->CnpjEmitente());
        if (fornecedor == 0)
            Recusa(Quadro, QStringLiteral("Fornecedor não cadastrado! Chave de Acesso: ") + Chave);
    }
    // The last gate also stops species other than NFE and CTE: one holding a 4.00 cteProc gets
    // through the else branch above, but VersaoAceita turns it down here.
    if (!VersaoAceita(Especie, RetornaVersaoXML(xml, Especie)))
        Recusa(Quadro, kVersaoNaoSuportada + QStringLiteral(" Chave de Acesso: ") + Chave);
    janela->Mostra(fornecedor);
}

// Returns false when the selection itself is refused, before any document is touched. A refusal
// inside a document leaves by exception, so the caller gets no return value then.
bool ImportaDocumentosMarcados(const std::vector<DocumentoDestinadoMarcado>& Documentos, qint64 Empresa,
                               QuadroResultado& Quadro, ImportadorDocumentoRecebido& Importador)
{
    // Marked rows that are not authorised are ignored, not refused: 12 marked rows with 3 of them
    // cancelled count as 9 and pass. Exactly 10 passes, 11 does not.
    int autorizadas = 0;
    for (const DocumentoDestinadoMarcado& d : Documentos)
        if (d.marcado && d.situacao == kAutorizada)
            ++autorizadas;
    if (autorizadas == 0) {
        Quadro.adicionaMensagem(QStringLiteral("Nenhuma nota foi selecionada para gerar a entrada!"), CorMensagem::Vermelho);
        return false;
    }
    if (autorizadas > kMaximoNotasImportacao) {
        Quadro.adicionaMensagem(QStringLiteral("Não é permitido selecionar mais que 10 notas simultaneamente!"),
                                CorMensagem::Vermelho);
        return false;
    }
    // Whatever is pending on the connection is left to its owner: committing it
    // here would store another window's half-done save. The import window's
    // save frames its own work and joins an open transaction under a savepoint.
    Quadro.Limpa();
    for (const DocumentoDestinadoMarcado& d : Documentos) {
        if (!d.marcado || d.situacao != kAutorizada)
            continue;
        bool recusado = false;
        // The checks exclude each other, so a document without XML is not tested for its event.
        // Either way a second line follows below and the loop moves on to the next document.
        if (d.xml == QStringLiteral("Não")) {
            Quadro.adicionaMensagem(QStringLiteral("XML não encontrado! Chave de acesso: ") + d.chave, CorMensagem::Vermelho);
            recusado = true;
        } else if (EventoRecusado(d.evento)) {
            Quadro.adicionaMensagem(
                QStringLiteral("Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da "
                               "Operação\", \"Operação não realizada\" ou \"Desacordo(CTe)\"! Chave de acesso: ")
                    + d.chave,
                CorMensagem::Vermelho);
            recusado = true;
        }
        if (recusado) {
            Quadro.adicionaMensagem(QStringLiteral("Não foi gerado Entrada para a Chave de acesso: ") + d.chave,
                                    CorMensagem::Vermelho);
            continue;
        }
        // An abort in here ends the whole run: if the second of three documents already has an
        // invoice, the third is not opened.
        ImportaDocumentoDestinado(Empresa, d.chave, d.especie, Quadro, Importador);
    }
    return true;
}

}  // namespace korva::nota_entrada
