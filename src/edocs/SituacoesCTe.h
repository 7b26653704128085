#pragma once

#include "src/edocs/RegrasManager.h"
#include "src/edocs/TiposEDoc.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace platform::db {
class Database;
}

// What the CT-e send, resolve and cancellation write on the database: each
// writer commits on its own (the manager has already acted) and raises its
// own text followed by the database's.
namespace korva::edoc {

// The values the cancellation dialog left for the NF-e cancel procedure.
struct DadosCancelamentoNFe {
    QString justificativa, motivo;
    int reimprime = 0;
    qint64 id_recepcao_produto = 0, sequencial_pedido_destino = 0;
    // The selected invoice's own values and the dialog's "several documents
    // with reader items" flag.
    qint64 id_recepcao_produto_selecionada = 0, sequencial_pedido_destino_selecionado = 0;
    bool variosDocumentosComLeitor = false;
};

// The reception (or destination order) passed to the NF-e cancel: none when
// neither the stored nor the selected value is set; the selected one when the
// dialog says several documents had reader items; else the stored one.
QVariant ValorCancelamentoNFe(qint64 Guardado, qint64 Selecionado, bool VariosDocumentosComLeitor);

// The cancel reply split: protocol, status, and the message (the rest).
struct RetornoCancelamento {
    QString protocolo, status, mensagem;
};
RetornoCancelamento LeRetornoCancelamento(const QString& Retorno, const QString& Delimitador);

class SituacoesCTe {
public:
    explicit SituacoesCTe(platform::db::Database& Banco) : banco_(Banco) {}

    void setarSituacaoCTeProcessamento(double IdCte);
    // Typing to processing for a send, under the row's lock: a CT-e another
    // clerk sent meanwhile is refused ("não está mais em digitação").
    void iniciarEnvioCTe(qint64 IdCte, const QString& Numero);
    // Authorised to processing for a cancellation, under the row's lock;
    // false when the CT-e is no longer authorised (another clerk cancels it).
    bool iniciarCancelamentoCTe(qint64 IdCte);
    // Back to typing a CT-e this send took but never posted (its text could
    // not be built); never raises: the build's error is the one told.
    void devolverEnvioCTe(qint64 IdCte);
    // Back to D and the Normal form.
    void setarSituacaoCTeDigitacao(double IdCte);
    // Only an "A" result: the date (dd/MM/yyyy HH:mm:ss) and the protocol.
    void setarSituacaoCTeAutorizada(const TRetornoManager& Retorno);
    // G under replication mode, then the database cancel procedure with G.
    void setarSituacaoCTeDenegado(double IdCte);
    // The form's code; its date and the reason only in FS-DA (5). Copies the
    // form's description into the build record.
    void setarFormaEmissaoCTe(TCTe& CTe, const TFormaEmissao& Forma, const QString& Motivo);
    void gravarArquivoCTe(double IdCte, const QString& Xml);

    // The database part of a cancellation the manager reports: C, the XML and
    // the date under replication mode; with Tipo "R" the cancel procedure too.
    void gravarCancelamentoCTe(double IdCte, const QString& Xml, const QString& DataCancelamento, const QString& Tipo);
    // Records a 101/135 cancel reply (protocol, justification, user, C);
    // any other status raises its message and writes nothing.
    RetornoCancelamento validaRetornoCancelamentoCTe(const QString& Retorno, double IdCte,
                                                     const QString& Justificativa, const QString& Delimitador);
    // The justification a cancellation uses: the given one, else the stored
    // one, else "Erro na Digitação da Nota Fiscal".
    QString justificativaCancelamentoCTe(double IdCte, const QString& Justificativa);
    QString justificativaCancelamentoNFe(qint64 IdNota, const QString& Justificativa);
    // The user named and the database cancel procedures, in one transaction.
    void cancelarCTeBanco(double IdCte, const QString& Data);
    void cancelarNFeBanco(qint64 IdNota, const QDateTime& Data, const DadosCancelamentoNFe& Dados);
    // Whether some title the CT-e billed has received money.
    bool cteComTituloRecebido(double IdCte);

private:
    platform::db::Database& banco_;
};

}  // namespace korva::edoc
