#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSQL.h"

namespace korva::registros {

// A collection instruction given to a title receivable (korva_fin.instrucao_titulo).
struct InstrucaoTitulo {
    qint64 sequencialInstrucaoReceber = 0;
    std::optional<qint64> sequencialTituloReceber, codigoInstrucaoCobranca;
    QDateTime data, dataCriacao;
    std::optional<qint64> usuario;  // numeric id of the user who gave it
    QString complemento;            // a date, a number, a text, or "." when the kind has none
    QString observacao;
    QString situacaoAprovacao;
    std::optional<qint64> idBoletimOcorrenciaDev;      // a financial return created it
    std::optional<qint64> sequencialRemessa, sequencialRetorno;  // the remittance that sent it, the return that answered
    std::optional<qint64> seqContaCorrente;
    // Written by the server when the row is inserted.
    QString usuarioCriacao;
    // The version of the row as read (korva.confere_versao); only the server
    // moves it.
    qint64 versaoRegistro = 0;

    bool operator==(const InstrucaoTitulo&) const = default;
};

// The only writer of korva_fin.instrucao_titulo.
class InstrucoesTitulo {
public:
    explicit InstrucoesTitulo(platform::db::Database& banco) : banco_(banco) {}

    void Insere(platform::db::Transaction& transacao, const InstrucaoTitulo& instrucao);
    void Atualiza(platform::db::Transaction& transacao, const InstrucaoTitulo& comoLida, const InstrucaoTitulo& nova);
    void Exclui(platform::db::Transaction& transacao, const InstrucaoTitulo& comoLida);
    std::optional<InstrucaoTitulo> Le(qint64 sequencialInstrucaoReceber);

    // The bank return that answered the instruction is undone.
    void LimpaRetorno(platform::db::Transaction& transacao, qint64 sequencialInstrucaoReceber);

    // The instructions page of a title: new lines, the observation changed, lines deleted.
    static void PreparaInstrucoesTitulo(platform::db::UpdateSQL& atualizacao);

private:
    platform::db::Database& banco_;
};

}  // namespace korva::registros
