// Two sessions on one point-of-sale coupon (two tills, a till and its
// sending thread): the send takes the coupon from D to P in one update that
// re-checks D under the row lock, and the cancellation re-reads the coupon
// under that lock inside its own transaction, so the second session waits
// for the first and then finds the coupon already taken.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"

using korva::edoc::TTipoEnvioNFCe;

bool TF_eDoc::iniciarEnvioCupom(qint64 idCupom)
{
    try {
        platform::db::Database& banco = BancoCupom();
        platform::db::Transaction transacao(banco);
        platform::db::Query q(&banco);
        q.SQL().SetText(QStringLiteral(
            "UPDATE KORVA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = :ID_CUPOM AND SITUACAO = 'D'"));
        q.ParamByName(QStringLiteral("ID_CUPOM"))->SetValue(qint64(idCupom));
        q.ExecSQL();
        const bool iniciado = q.RowsAffected() == 1;
        transacao.Commit();
        return iniciado;
    } catch (const std::exception& erro) {
        throw platform::Exception(QStringLiteral("Problemas ao setar a situação da NFCe para Em Processamento!\r")
                                  + korva::edoc::TextoDoErro(erro));
    }
}

bool TF_eDoc::cupomAindaAutorizado(qint64 idCupom)
{
    platform::db::Query q(&BancoCupom());
    q.SQL().SetText(QStringLiteral("SELECT SITUACAO FROM KORVA_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM FOR UPDATE"));
    q.ParamByName(QStringLiteral("ID_CUPOM"))->SetValue(qint64(idCupom));
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("SITUACAO"))->AsString() == u"A";
}

QString TF_eDoc::documentoDoCupom(qint64 idCupom, TTipoEnvioNFCe TipoEnvio)
{
    platform::db::Query q(&BancoCupom());
    q.SQL().SetText(QStringLiteral("SELECT NUMERO_CUPOM FROM KORVA_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM"));
    q.ParamByName(QStringLiteral("ID_CUPOM"))->SetValue(qint64(idCupom));
    q.Open();
    const QString numero = q.IsEmpty() ? QString::number(qint64(idCupom))
                                       : q.FieldByName(QStringLiteral("NUMERO_CUPOM"))->AsString();
    switch (TipoEnvio) {
    case TTipoEnvioNFCe::TeNFE: return QStringLiteral("A NFe ") + numero;
    case TTipoEnvioNFCe::TeCFE: return QStringLiteral("O CFe ") + numero;
    default: return QStringLiteral("A NFCe ") + numero;
    }
}
