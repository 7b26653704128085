/*
 * Keeps the record of which freight letters were printed and answers questions about it. A first
 * printing locks the letters, checks each with Impressa and then records them all with Registra.
 * All statements go through the same banco_, so the check and the inserts work under the locks
 * taken before them.
 */
#include "src/edocs/cte_impressao/EmissoesCartaFrete.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/core/Exceptions.h"

#include <algorithm>

namespace korva::edoc::cte_impressao {

// A letter listed twice gets two records, and an empty list writes nothing.
void EmissoesCartaFrete::Registra(const QList<qint64>& cartas)
{
    platform::db::Transaction transacao(banco_);
    platform::db::Query q(&banco_);
    q.SQL().SetText(QStringLiteral(
        "INSERT INTO korva_fis.cte_carta_frete_emissao (id_cte_carta_frete_emissao, id_cte_carta_frete, usuario, data) "
        "VALUES (nextval('korva_fis.sq_cte_carta_frete_emissao'), CAST(:id_carta AS numeric), korva.usuario(), "
        "korva.agora())"));
    for (qint64 carta : cartas) {
        q.ParamByName(QStringLiteral("id_carta"))->SetAsInteger(carta);
        q.ExecSQL();
    }
    transacao.Commit();
}

void EmissoesCartaFrete::RegistraPrimeiras(const QList<qint64>& cartas, const QHash<qint64, qint64>& Numeros)
{
    platform::db::Transaction transacao(banco_);
    platform::db::Query trava(&banco_);
    // The letter's own row is locked because a letter not yet printed has no emission row to lock.
    trava.SQL().SetText(QStringLiteral("SELECT 1 FROM korva_fis.cte_carta_frete "
                                       "WHERE sequencial_carta_frete = CAST(:id_carta AS numeric) FOR UPDATE"));
    QList<qint64> emOrdem = cartas;
    std::sort(emOrdem.begin(), emOrdem.end());  // one lock order for every clerk
    for (qint64 carta : emOrdem) {
        trava.Close();
        trava.ParamByName(QStringLiteral("id_carta"))->SetAsInteger(carta);
        trava.Open();
        // Counted after the lock, by a statement of its own: it sees what the
        // clerk who held the lock recorded.
        if (Impressa(carta))
            throw platform::Exception(
                QStringLiteral("Atenção! A Carta Frete Nº %1 já foi impressa por outro usuário. Utilize a reimpressão.")
                    .arg(Numeros.value(carta, carta)));
    }
    trava.Close();
    // Recorded only after every letter has passed, so one refusal stops the whole list and no
    // check can meet a record of this same run.
    Registra(cartas);
    transacao.Commit();
}

bool EmissoesCartaFrete::Impressa(qint64 carta)
{
    platform::db::Query q(&banco_);
    q.SQL().SetText(QStringLiteral("SELECT count(*) AS N FROM korva_fis.cte_carta_frete_emissao "
                                   "WHERE id_cte_carta_frete = CAST(:id_carta AS numeric)"));
    q.ParamByName(QStringLiteral("id_carta"))->SetAsInteger(carta);
    q.Open();
    return q.FieldByName(QStringLiteral("N"))->AsInteger() > 0;
}

// The mere presence of a row is the permission; both names are trimmed so that padding does not
// prevent the match.
bool EmissoesCartaFrete::PermiteSegundaVia()
{
    platform::db::Query q(&banco_);
    q.SQL().SetText(QStringLiteral("SELECT count(*) AS N FROM korva_fis.parametros_usuario_2via "
                                   "WHERE trim(usuario) = trim(korva.usuario())"));
    q.Open();
    return q.FieldByName(QStringLiteral("N"))->AsInteger() > 0;
}

}  // namespace korva::edoc::cte_impressao
