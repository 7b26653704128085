#include "src/integrations/trips/ChecagemPedidoRota.h"

#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

namespace korva::integracoes::viagens {

namespace {

// Whether the order of the company satisfies the condition (over P, the order).
bool Existe(const char* condicao, double codigoEmpresa, double sequencialPedido)
{
    platform::db::Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral("SELECT 1 FROM KORVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO "
                                   "AND P.CODIGO_EMPRESA = :EMPRESA AND ")
                    + QString::fromUtf8(condicao));
    q.ParamByName("PEDIDO")->SetAsFloat(sequencialPedido);
    q.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
    q.Open();
    return !q.IsEmpty();
}

bool Recusa(const SessaoMonitoramento& s, bool recusado, const char* linha)
{
    if (recusado)
        s.Linha(QString::fromUtf8(linha), CorLinha::Vermelho);
    return recusado;
}

}  // namespace

bool PedidoOutraEmpresa(const SessaoMonitoramento& s, double codigoEmpresa, double sequencialPedido)
{
    return Recusa(s, !Existe("TRUE", codigoEmpresa, sequencialPedido), "Pedido não é da empresa corrente");
}

bool PedidoVinculadoRomaneio(const SessaoMonitoramento& s, double codigoEmpresa, double sequencialPedido)
{
    return Recusa(s,
                  Existe("EXISTS (SELECT 1 FROM KORVA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO)",
                         codigoEmpresa, sequencialPedido),
                  "Pedido já está vinculado a um romaneio");
}

bool PedidoCancelado(const SessaoMonitoramento& s, double codigoEmpresa, double sequencialPedido)
{
    return Recusa(s, Existe("P.SITUACAO IN ('C', 'R')", codigoEmpresa, sequencialPedido), "Pedido cancelado");
}

}  // namespace korva::integracoes::viagens
