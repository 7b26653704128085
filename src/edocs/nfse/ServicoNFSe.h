#pragma once

#include "src/edocs/TiposEDoc.h"
#include "src/edocs/nfse/RegrasNFSe.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

namespace korva::edoc {
class ClienteManager;
}

// The service invoice's exchanges with the manager, window-free: resolving a
// list, reading the replies of a sent batch, discarding and e-mailing. What
// the results do to the invoices comes back through callbacks, so the
// window's writers stay where they are.
namespace korva::edoc::nfse {

struct NotaNFSe {
    qint64 id = 0;
    QString numero, serie;
};

struct AcoesNFSe {
    std::function<void(const QString& Texto, const QColor& Cor)> log;
    // The invoice's situation after a result (A, G, C, P or D).
    std::function<void(AcaoSituacao Acao, const TRetornoManager& Retorno)> aplicar;
    // Back to typing (a resolve that found nothing).
    std::function<void(qint64 Id)> digitacao;
    // The key dialog for an accepted RPS of the one-city layout.
    std::function<void(const QString& Numero)> pedirChave;
    // Sending: the invoice put in P, then its number refreshed and its RPS text built.
    std::function<void(qint64 Id)> emProcessamento;
    std::function<QStringList(NotaNFSe& Nota)> gerarRps;
    // Back to typing an invoice this send put in P but never posted; never raises.
    std::function<void(qint64 Id)> devolver;
};

class ServicoNFSe {
public:
    // Cidade: the company's city, sent to the manager on resolve, discard and
    // e-mail.
    ServicoNFSe(const ClienteManager& Cliente, QString Cnpj, QString Cidade);

    // Each invoice from the first: by integration id, then by RPS; found:
    // its result applied and logged; not found: back to D. A failure is
    // logged in red and the next invoice follows.
    void resolverLote(const QList<NotaNFSe>& Notas, const AcoesNFSe& Acoes) const;

    // The batch (heading and each invoice's RPS) posted, then its reply
    // read; a failure before the reply raises.
    void enviarLoteNFSe(QList<NotaNFSe>& Notas, const AcoesNFSe& Acoes) const;

    // The reply of a sent batch, line by line. NumeroAtual: the number shown
    // in the key dialog.
    void processarRetornoEnvio(const QString& Resposta, const QString& NumeroAtual, const AcoesNFSe& Acoes) const;

    // The result of one line applied (D discards on the manager first) and logged.
    void aplicarELogar(const QString& Linha, const AcoesNFSe& Acoes) const;

    QString consultarHandleNFSe(qint64 Id) const;
    // Raises "Problemas ao descartar NFse do Manager e-Doc!" + the error.
    void descartarNFSe(qint64 Id) const;

    // One request per address; none: the red "Não existe email cadastrado…".
    void enviarEmailNFSe(qint64 IdNota, const QString& Destinatario, const QString& Numero,
                         const QStringList& Emails, const AcoesNFSe& Acoes) const;

private:
    const ClienteManager& cliente_;
    QString cnpj_, cidade_;
};

}  // namespace korva::edoc::nfse
