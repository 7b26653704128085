#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>

class QObject;

// How the invoice list reaches the XML import window without knowing it: the
// frame registers an importer that opens the import window (NF-e 4.00 and
// CT-e 3.00/4.00) loaded with one stored document.
namespace korva::nota_entrada {

struct DocumentoParaImportar {
    qint64 empresa = 0;
    QString ufEmpresa;
    QString chave;
    QString especie;  // "NFE" or "CTE"
    QByteArray xml;   // as stored
};

// What the unattended Multi CT-e import sets before the save.
struct DadosMultiCte {
    QDateTime dataEmissao;
    qint64 categoria = 0;
    // The account's number (CONTA): the import window's cost rows name the
    // account by it, as a number.
    QString conta;
    qint64 objetoCusto = 0;
    QString descricaoConta;
    QString descricaoObjetoCusto;
};

// One document bound in an import window (its ExecutaWS has run).
class JanelaImportacaoDocumento {
public:
    virtual ~JanelaImportacaoDocumento() = default;
    // The issuer's tax number read by the window.
    virtual QString CnpjEmitente() const = 0;
    // Shows the window modally for the user to map and save.
    virtual void Mostra(qint64 codigoFornecedor) = 0;
    // Fills the window from the Multi CT-e parameters and saves it unshown;
    // its refusals raise.
    virtual void GravaSemMostrar(const DadosMultiCte& dados) = 0;
};

class ImportadorDocumentoRecebido {
public:
    virtual ~ImportadorDocumentoRecebido() = default;
    // Creates the import window and binds the document in it.
    virtual std::unique_ptr<JanelaImportacaoDocumento> Carrega(const DocumentoParaImportar& documento) = 0;
};

// The XML source dialog ("Dados XML") each invoice list owns from its
// creation to its destruction; the frame registers how it is made.
class OrigemDocumentoXml {
public:
    virtual ~OrigemDocumentoXml() = default;
    // Asks where the company's document comes from and opens its import window.
    virtual void ImportaXML(const QVariant& codigoEmpresa) = 0;
    // The dialog is on the screen (an import it launched is running).
    virtual bool NaTela() const { return false; }
};
// dono: the list, which the dialog belongs to (found among its children).
using CriaOrigemDocumentoXml = std::unique_ptr<OrigemDocumentoXml> (*)(QObject* dono);
CriaOrigemDocumentoXml OrigemDocumentoXmlRegistrada();
void RegistraOrigemDocumentoXml(CriaOrigemDocumentoXml cria);

// The importer the frame registered (nullptr until then).
ImportadorDocumentoRecebido* ImportadorRegistrado();
void RegistraImportadorDocumentoRecebido(ImportadorDocumentoRecebido* importador);

// True while the list drives an import window unattended for a Multi CT-e:
// the import windows and the item checks then record their refusals in the
// document's row instead of showing them.
extern bool ImportacaoMultiCTeAtiva;

}  // namespace korva::nota_entrada
