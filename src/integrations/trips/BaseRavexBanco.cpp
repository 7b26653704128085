/*
 * Saves the ids returned by the layout "X" service on the matching local records, and passes on
 * resource lookups, log rows and the server's time. An id for an order, an order item or a load
 * list goes through that record's gateway; the other kinds share one generated update, whose table
 * and columns come from a fixed mapping. Whichever way is taken, the write runs in a transaction
 * committed at the end.
 */
#include "src/integrations/trips/BaseRavexBanco.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/records/sales/ItemPedido.h"
#include "src/records/sales/Pedido.h"
#include "src/records/sales/Romaneio.h"

namespace korva::integracoes::viagens {

namespace {

// Tables and key columns the other ids are kept on; the text ids go as
// they came, the numeric keys are bound as numbers.
struct Destino {
    // The three names are pasted into the statement text, so they must remain literals from the
    // mapping below and never come from input.
    const char* tabela;
    const char* coluna;
    const char* chave;
};

// Several kinds may share a table: the client's own id, its state and its city differ only in the
// column written. Kinds written through gateways, and any not listed, give nothing, and GravaId
// turns that into an error.
std::optional<Destino> DestinoSimples(DestinoIdRavex d)
{
    switch (d) {
    case DestinoIdRavex::TipoCliente:
        return Destino{"korva_fin.tipo_cliente", "id_integracao_ravex", "sequencial_tipo_cliente"};
    case DestinoIdRavex::TipoFrota: return Destino{"korva_fro.tipo_frota", "id_integracao_ravex", "codigo_tipo"};
    case DestinoIdRavex::Proprietario:
        return Destino{"korva_fro.proprietario", "id_integracao_ravex", "codigo_proprietario"};
    case DestinoIdRavex::Cliente: return Destino{"korva_fin.cliente", "id_integracao_ravex", "codigo_cliente"};
    case DestinoIdRavex::UfCliente: return Destino{"korva_fin.cliente", "id_uf_ravex", "codigo_cliente"};
    case DestinoIdRavex::CidadeCliente: return Destino{"korva_fin.cliente", "id_cidade_ravex", "codigo_cliente"};
    case DestinoIdRavex::UfLocalEntrega:
        return Destino{"korva_fin.local_entrega", "id_uf_ravex", "id_local_entrega"};
    case DestinoIdRavex::CidadeLocalEntrega:
        return Destino{"korva_fin.local_entrega", "id_cidade_ravex", "id_local_entrega"};
    case DestinoIdRavex::Produto: return Destino{"korva_ven.produto", "id_integracao_ravex", "sequencial_produto"};
    case DestinoIdRavex::Equipamento:
        return Destino{"korva_fro.equipamento", "id_integracao_ravex", "id_equipamento"};
    case DestinoIdRavex::NotaFiscal:
        return Destino{"korva_nfe.nota_fiscal", "id_integracao_monitoramento", "id_nota_fiscal"};
    case DestinoIdRavex::ItemNota:
        return Destino{"korva_nfe.item_nota", "id_integracao_monitoramento", "id_item_nota"};
    default: return std::nullopt;
    }
}

// The whole text must be a number: "120" gives 120, while "12a" or an empty text raises, so a bad
// key never reaches a statement.
qint64 Numero(const QString& chave)
{
    bool ok = false;
    const qint64 n = chave.toLongLong(&ok);
    if (!ok)
        throw platform::Exception(QStringLiteral("Chave inválida: ") + chave);
    return n;
}

}  // namespace

std::optional<RecursoIntegracao> BaseRavexBanco::Recurso(const QString& nome)
{
    return BuscaRecurso(nome, s_.idApi);
}

// The key is the local record's number as text, and the id is stored as the service gave it. A bad
// key or an unmapped kind raises before the commit, so nothing is confirmed.
void BaseRavexBanco::GravaId(DestinoIdRavex destino, const QString& chave, const QString& id)
{
    platform::db::Transaction transacao(BancoCompartilhado());
    switch (destino) {
    // This case and the next are both keyed by the order's number but store different ids: the
    // order's own and that of its delivery.
    case DestinoIdRavex::Pedido:
        registros::Pedidos(BancoCompartilhado()).GravaIdIntegracaoRavex(transacao, Numero(chave), id);
        break;
    case DestinoIdRavex::EntregaPedido:
        registros::Pedidos(BancoCompartilhado()).GravaIdEntregaMonitoramento(transacao, Numero(chave), id);
        break;
    case DestinoIdRavex::ItemPedido:
        registros::ItensPedido(BancoCompartilhado()).GravaIdIntegracaoRavex(transacao, Numero(chave), id);
        break;
    case DestinoIdRavex::Romaneio:
        registros::Romaneios(BancoCompartilhado()).GravaIdViagemMonitoramento(transacao, Numero(chave), id);
        break;
    // A new kind needs only a line in DestinoSimples to be handled here, unless its table is
    // written through a gateway.
    default: {
        const std::optional<Destino> d = DestinoSimples(destino);
        if (!d)
            throw platform::Exception(QStringLiteral("Cadastro sem coluna de integração no banco."));
        platform::db::Query q(&BancoCompartilhado());
        // Table and column names cannot be bound as parameters, so they are put into the text; the
        // values are bound. For UfCliente with key "120" and id "35" this sets id_uf_ravex to "35"
        // in korva_fin.cliente where codigo_cliente is 120.
        q.SQL().SetText(QStringLiteral("UPDATE %1 SET %2 = :ID WHERE %3 = :CHAVE")
                            .arg(QLatin1String(d->tabela), QLatin1String(d->coluna), QLatin1String(d->chave)));
        q.ParamByName(QStringLiteral("ID"))->SetAsString(id);
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(Numero(chave));
        q.ExecSQL();
    }
    }
    transacao.Commit();
}

void BaseRavexBanco::GravaLog(const RegistroLogViagem& registro)
{
    GravaLogIntegracao(registro);
}

QDateTime BaseRavexBanco::AgoraServidor()
{
    return RetornaDataServidor();
}

}  // namespace korva::integracoes::viagens
