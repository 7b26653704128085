/*
 * Voids a range of document numbers at the manager and keeps a record of it. Inutiliza reads the
 * connection settings, opens a transaction, inserts the row, posts the form, then writes the
 * protocol on that row and commits. The id drawn at the insertion ties the two writes together.
 * CT-e has its own settings query, sequence, statements, form fields and reply reader; NF-e and
 * NFS-e share the other set and differ only in the request path.
 */
#include "src/edocs/ServicoInutilizacao.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/edocs/ClienteManager.h"
#include "src/edocs/SQLInutilizacao.h"

namespace korva::edoc::inutilizacao {

QString CaminhoInutilizacao(Familia F)
{
    switch (F) {
    case Familia::NFSe:
        return QStringLiteral("/ManagerAPIWeb/nfse/inutiliza");
    case Familia::CTe:
        return QStringLiteral("/ManagerAPIWeb/cte/inutiliza");
    case Familia::NFe:
        break;
    }
    // NF-e arrives here through its break, and so would a value outside the enum, so the function
    // returns a path on every route.
    return QStringLiteral("/ManagerAPIWeb/nfe/inutiliza");
}

namespace {

struct Parametros {
    ConfiguracaoManager config;
    QString ano;
};

// The settings are looked up by company, and for CT-e by company and emitting entity together.
// Finding no row raises here, before anything is inserted or sent.
Parametros LeParametros(platform::db::Database& Banco, const NovaInutilizacao& Nova)
{
    const bool cte = Nova.familia == Familia::CTe;
    platform::db::Query q(&Banco);
    q.SQL() << (cte ? SQLParametrosCTe() : SQLParametrosNFe());
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(Nova.empresa);
    if (cte)
        q.ParamByName(QStringLiteral("ID_ENTIDADE_EMIT"))->SetValue(Nova.idEmitente);
    q.Open();
    if (q.IsEmpty()) {
        if (cte)
            throw platform::Exception(QStringLiteral("Parâmetros não cadastrados para empresa %1! Por Favor verifique!")
                                          .arg(Nova.empresa));
        throw platform::Exception(QStringLiteral("Atenção! Host não configurado!"));
    }
    const auto v = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c))->Value(); };
    Parametros p;
    // The voiding reads no delimited reply: a missing delimiter does not stop it.
    QVariant delimitador = v("EDOC_DELIMITADOR");
    if (delimitador.isNull() || delimitador.toString().isEmpty())
        delimitador = QStringLiteral("|");
    // The list is positional, so its order must follow the members of ConfiguracaoManager. The
    // group and the CNPJ are read back from it when Inutiliza fills the form.
    p.config = {v("EDOC_HOST"), v("EDOC_PORTA"), v("EDOC_GRUPO"), v("EDOC_USUARIO"), v("EDOC_SENHA"), delimitador,
                v("CNPJ")};
    p.ano = v("ANO").toString();
    return p;
}

// The id is drawn from the sequence before the insert because Inutiliza needs it to find the row
// again when the protocol arrives. No transaction is opened here: the insert relies on the one
// Inutiliza holds. A rollback does not return the number to the sequence, so ids may have gaps.
qint64 InsereRegistro(platform::db::Database& Banco, const NovaInutilizacao& Nova)
{
    const bool cte = Nova.familia == Familia::CTe;
    platform::db::Query seq(&Banco);
    seq.SQL() << (cte ? QStringLiteral("SELECT nextval('korva_fis.sq_cte_inutilizacao') ID")
                      : QStringLiteral("SELECT nextval('korva_mat.sq_inutilizacao_nfe') ID"));
    seq.Open();
    const qint64 id = seq.FieldByName(QStringLiteral("ID"))->AsLargeInt();

    platform::db::Query q(&Banco);
    q.SQL() << (cte ? SQLInsereCTe() : SQLInsereNFe());
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
    q.ParamByName(QStringLiteral("SERIE"))->SetAsString(Nova.faixa.serie.trimmed());
    // toLongLong gives 0 for text that is not a number, so the digits have to be checked before
    // this point. A typed "000120" is stored as 120, while the form in Inutiliza carries the
    // trimmed text with its zeros.
    q.ParamByName(QStringLiteral("NUMERO_INICIAL"))->SetAsInteger(Nova.faixa.faixaInicial.trimmed().toLongLong());
    q.ParamByName(QStringLiteral("NUMERO_FINAL"))->SetAsInteger(Nova.faixa.faixaFinal.trimmed().toLongLong());
    q.ParamByName(QStringLiteral("MOTIVO"))->SetAsString(Nova.faixa.motivo);
    if (Nova.guardaEmpresa)
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(Nova.empresa);
    else
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(QVariant());
    if (cte)
        q.ParamByName(QStringLiteral("ID_ENTIDADE_EMIT"))->SetValue(Nova.idEmitente);
    else
        q.ParamByName(QStringLiteral("INDICADOR_OPERACAO"))->SetAsInteger(Nova.operacao);
    q.ExecSQL();
    return id;
}

}  // namespace

RetornoAceito Inutiliza(platform::db::Database& Banco, const NovaInutilizacao& Nova)
{
    const Parametros p = LeParametros(Banco, Nova);
    ClienteManager cliente;
    cliente.Configura(p.config, QVariant());

    platform::db::Transaction transacao(Banco);
    // Inserted before the request, so a row the database refuses stops the operation while the
    // authority has still received nothing.
    const qint64 id = InsereRegistro(Banco, Nova);

    Pedido pedido;
    pedido.ano = p.ano;
    pedido.cnpj = p.config.cnpj.toString();
    pedido.grupo = p.config.grupo.toString();
    pedido.serie = Nova.faixa.serie.trimmed();
    pedido.inicial = Nova.faixa.faixaInicial.trimmed();
    pedido.final_ = Nova.faixa.faixaFinal.trimmed();
    pedido.motivo = Nova.faixa.motivo;
    const bool cte = Nova.familia == Familia::CTe;
    const QString corpo = CodificaFormulario(cte ? CamposCTe(pedido) : CamposNFe(pedido));
    // The authority's answer may take as long as a send's: a shorter wait
    // would roll back a voiding the authority accepted.
    const QString retorno = cliente.Post(CaminhoInutilizacao(Nova.familia), {corpo}, ClienteManager::kTempoLimiteLongoMs);

    // The reply has to get through this check and the reader below before the protocol is stored.
    // An exception from either one leaves the function ahead of the Commit.
    validaException(retorno, p.config.delimitador.toString());
    const RetornoAceito aceito = cte ? LeRetornoCTe(retorno) : LeRetornoNFe(retorno);

    try {
        platform::db::Query q(&Banco);
        q.SQL() << (cte ? SQLProtocoloCTe() : SQLProtocoloNFe());
        q.ParamByName(QStringLiteral("PROTOCOLO"))->SetAsString(aceito.protocolo);
        q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
        q.ExecSQL();
        transacao.Commit();
    } catch (const std::exception& erro) {
        // Voided at the authority but not stored: the user keeps the protocol.
        throw platform::Exception(QStringLiteral("A faixa foi inutilizada com o protocolo %1, mas não foi gravada: %2")
                                      .arg(aceito.protocolo, TextoDoErro(erro)));
    }
    return aceito;
}

}  // namespace korva::edoc::inutilizacao
