#pragma once

#include "src/edocs/TiposEDoc.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The service invoice's talk with the manager, window-free: the batch's
// heading, the consult paths, the reading of its replies, the e-mail texts
// and the check of a typed verification key.
namespace korva::edoc::nfse {

// The city with a layout of its own (compared in capitals).
inline constexpr char kCidadeLayoutProprio[] = "BIRIGUI";
bool CidadeLayoutProprio(const QString& Cidade);

// The city name the manager is given when it resolves ("BiriguiSP") and
// discards ("Birigui") an RPS of the one-city layout, as the manager names
// that city; another company's own city otherwise.
QString CidadeResolveNFSe(const QString& Cidade);
QString CidadeDescarteNFSe(const QString& Cidade);

// "formato=tx2", "padrao=TecnoNFSe" unless the city has its own layout,
// "nomecidade=" + city.
QStringList CabecalhoLoteNFSe(const QString& Cidade);

// The consult paths of the manager (values URL-encoded, so a reply or a
// typed text cannot add filters).
QString CaminhoConsultaPorHandle(const QString& Handle);
QString CaminhoConsultaPorIntegracao(qint64 Id);
QString CaminhoConsultaPorRps(const QString& Cnpj, const QString& Numero, const QString& Serie);
QString CaminhoConsultaHandle(const QString& Cnpj, qint64 Id);

inline constexpr char kCaminhoEnvio[] = "/ManagerAPIWeb/nfse/envia";
inline constexpr char kCaminhoResolve[] = "/ManagerAPIWeb/nfse/resolve";
inline constexpr char kCaminhoDescarte[] = "/ManagerAPIWeb/nfse/descarta";
inline constexpr char kCaminhoEmail[] = "/ManagerAPIWeb/nfse/email";

// Whether a reply line says the RPS exists already ("EspdManNFSeJaExiste").
bool LinhaRpsExistente(const QString& Linha);

struct RpsDaLinha {
    QString numero, serie;
};
// The number after "rps(" and the series after "série(", each up to the next ")".
RpsDaLinha RpsDaLinhaExistente(const QString& Linha);

// Whether a consult found the NFS-e (the reply holds no "NENHUM").
bool nfseEncontrada(const QString& Resposta);

// The handle of a consult reply; "NENHUM" raises "NFSe não encontrada no
// Manager e-Doc! CNPJ …".
QString HandleDaResposta(const QString& Resposta, const QString& Cnpj, qint64 Id);

// A reply line as a result: the integration id as the document id,
// "REGISTRADA"/"PENDENTE" as D, an empty return text taking the situation's.
TRetornoManager interpretarRetornoNFSe(const QString& Linha, const QString& Delimitador);

// What a result does to the invoice.
enum class AcaoSituacao { Nenhuma, Autorizar, Denegar, Cancelar, Processar, DescartarEDigitar };
AcaoSituacao AcaoDaSituacao(const QString& Situacao);

// E-mail: subject, text, the form lines of one address and the log line of
// the reply (every "OK," removed).
QString AssuntoEmailNFSe(const QString& Numero);
QString TextoEmailNFSe(const QString& Numero);
QStringList FormularioEmailNFSe(const QString& Email, const QString& Handle, const QString& Cnpj,
                                const QString& Cidade, const QString& Numero);
QString LogRetornoEmailNFSe(const QString& Resposta, const QString& Numero, const QString& Destinatario);

// The warning of the e-mail selection (empty when it may go on): the numbers
// not in A or C, or no row at all.
struct LinhaEmail {
    QString numero_documento, situacao;
};
QString AvisoSelecaoEmailNFSe(const QList<LinhaEmail>& Linhas);

// The typed key: "Informe a chave!" when shorter than 8 or no NFS-e number;
// empty when it may be written.
QString ValidaChaveNFSe(const QString& Chave, const QString& NumeroNFSe);
// The protocol the manager keeps for a typed key (its tail as the manager expects it).
QString ProtocoloChaveNFSe(const QString& Chave, const QDate& Hoje);

}  // namespace korva::edoc::nfse
