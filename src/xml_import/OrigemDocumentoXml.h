#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

namespace korva::xml {

// The e-document manager of a company: where it answers and how to log in.
struct ParametrosGerenciador {
    QString host;
    QString porta;
    QString grupo;
    QString usuario;
    QString senha;
    QString delimitador;
    QString cnpj;      // the company's tax number, digits only
    QString ambiente;  // "1" = production
};

// Raises std::runtime_error with the first missing setting's message
// ("Atenção! Host não configurado!" ... "Atenção! Delimitador não configurado!").
void ValidaParametrosGerenciador(const ParametrosGerenciador& parametros);

// "http://host:port", or "host:port" when the host already names its scheme.
QString UrlServidorGerenciador(const QString& host, const QString& porta);

// The address that returns an NF-e's text by its key. The values are
// percent-encoded, so a typed key cannot add or change query fields.
QString UrlXmlNFe(const QString& servidor, const QString& chave, const QString& grupo, const QString& cnpj);

// The manager's reply with every "|" removed.
QString TextoSemSeparadores(const QString& resposta);

// The error a manager reply carries, or nothing when it is a document. A
// document not found gives the troubleshooting text; another error the reply
// without its first two delimited fields.
struct ErroGerenciador {
    QString texto;
    bool naoEncontrada = false;
};
std::optional<ErroGerenciador> ErroDaResposta(const QString& resposta, const QString& delimitador);

// The text shown when the manager does not have the document.
QString TextoNotaNaoEncontrada();

// The layout version of an NF-e by its text ("2.00", "3.10", "4.00" or empty).
QString VersaoNFe(const QByteArray& texto);
// The root's versao attribute of a CT-e (empty when the text is no XML).
QString VersaoCTe(const QByteArray& texto);

// Which import window reads a document of a layout.
enum class JanelaImportacaoXml { Primeira, V2, V3, Recusada };
JanelaImportacaoXml JanelaParaNFe(const QString& versao);
JanelaImportacaoXml JanelaParaCTe(const QString& versao);

// A typed file name without extension gets ".xml".
QString ComExtensaoXml(const QString& arquivo);

// The last XML file of the folder (in name order) whose name holds the key;
// empty when none does.
QString ArquivoDaChaveNaPasta(const QString& pasta, const QString& chave);

}  // namespace korva::xml
