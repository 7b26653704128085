/*
 * Reads orders, vehicles, load lists and invoices into the structs that the layout-"X" calls are
 * built from, and sets an order's row in the integration table. The functions open their own Query
 * on the shared connection, bind the keys through the helpers below and copy columns by name, so
 * an alias in the SQL and the name in the copy must change together. Weights, amounts and
 * quantities pass through TextoExibicao, except the product weights of an order, which keep their
 * decimal point. When no row matches, single reads give nullopt, 0 or an unfilled struct, and list
 * reads an empty vector.
 */
#include "src/integrations/trips/SQLMonitoramentoRavex.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"

namespace korva::integracoes::viagens {

using platform::db::Query;

namespace {

// The delivery place when the order names one (0 is none), else the client.
const char* const kClienteELocal = R"SQL(
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)
  LEFT JOIN KORVA_FIN.LOCAL_ENTREGA L ON L.ID_LOCAL_ENTREGA = P.ID_LOCAL_ENTREGA AND P.ID_LOCAL_ENTREGA <> 0
  LEFT JOIN KORVA_FIN.CIDADE CL ON CL.ID_CIDADE = L.ID_CIDADE
  LEFT JOIN KORVA_FIN.CIDADE CC ON CC.ID_CIDADE = C.ID_CIDADE
)SQL";

// The load list of the company, or of any company when it is 0.
const char* const kRomaneio =
    " R.SEQUENCIAL_ROMANEIO = :ROMANEIO AND (:EMPRESA = 0 OR R.CODIGO_EMPRESA = :EMPRESA) ";

// Leaves the text untouched, unlike Numero: codes and ids must not lose zeros or have a point
// turned into a comma.
QString Texto(Query& q, const char* campo) { return q.FieldByName(campo)->AsString(); }
// For numeric columns only. TextoExibicao does not check that the text is a number, so a code such
// as "A.100" would come out as "A,1".
QString Numero(Query& q, const char* campo) { return TextoExibicao(q.FieldByName(campo)->AsString()); }
// A null column reads as 0, so callers can't tell a missing id from a stored 0; the structs filled
// here use 0 for both.
qint64 Inteiro(Query& q, const char* campo)
{
    return q.FieldByName(campo)->IsNull() ? 0 : q.FieldByName(campo)->AsLargeInt();
}
// A null date becomes a null QDateTime, which a reader of the struct can test with isValid()
// before formatting it.
QDateTime Data(Query& q, const char* campo)
{
    return q.FieldByName(campo)->IsNull() ? QDateTime() : q.FieldByName(campo)->AsDateTime();
}

// Binds the two keys of the order queries, whose SQL must name both :EMPRESA and :PEDIDO. The
// company arrives as a double and the cast drops any fraction. Company 0 has no special meaning
// here: the order queries compare it for equality, unlike the filter in kRomaneio.
void Chaves(Query& q, double codigoEmpresa, qint64 sequencialPedido)
{
    q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(qint64(codigoEmpresa));
    q.ParamByName(QStringLiteral("PEDIDO"))->SetAsInteger(sequencialPedido);
}

// Binds the two parameters that kRomaneio names, so each query that embeds that filter must call
// this before Open. The load list comes first and the company second; both are doubles, so the
// compiler accepts them swapped. LeVeiculoRomaneioRavex takes them in the opposite order and turns
// them round in its call.
void ChavesRomaneio(Query& q, double sequencialRomaneio, double codigoEmpresa)
{
    q.ParamByName(QStringLiteral("ROMANEIO"))->SetAsInteger(qint64(sequencialRomaneio));
    q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(qint64(codigoEmpresa));
}

}  // namespace

// Turns a number as the database writes it into display text by cutting zeros after the decimal
// point and then replacing the point with a comma. "150.00" becomes "150", "0.250" becomes "0,25"
// and "7.05" becomes "7,05". The value is cut as text and never converted to a double, so no digit
// changes through rounding.
QString TextoExibicao(const QString& textoServidor)
{
    QString t = textoServidor.trimmed();
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    // Must come before the zeros are cut: without a point they belong to the whole number, and
    // "100" would end up as "1". Empty text also leaves here.
    if (ponto < 0)
        return t;
    // The point itself stops the loop, so zeros of the whole part survive: "100.00" is cut to
    // "100." and no further.
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    // A point left at the end means there were only zeros after it, so it goes too. Otherwise the
    // index found earlier still holds, because characters were removed only to the right of it.
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    else
        t[ponto] = QLatin1Char(',');
    return t;
}

// Runs one query for the order, its client and delivery place, then a second one through
// LePesosPedidoRavex for the product weights. The company must match the order's own, so a right
// order number under another company gives nullopt. The order's service id stays outside fonte, in
// idPedidoRavex.
std::optional<PedidoLidoRavex> LePedidoRavex(double codigoEmpresa, qint64 sequencialPedido)
{
    Query q(&BancoCompartilhado());
    // Two fallback rules live side by side. Address, district and postal code follow the delivery
    // place as a whole: once a place is joined, its null postal code stays null and the client's
    // is not used. Coordinates, state, city and the Ravex city and state ids fall back column by
    // column, so a place without a latitude takes the client's, and '0' when both lack one. The
    // order value is the sum of quantity times unit price, rounded to 2 places, and 0 for an order
    // without items.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT P.SEQUENCIAL_PEDIDO, P.DATA_ENTREGA, P.DATA_EMISSAO, P.OBSERVACAO,
       P.ID_INTEGRACAO_RAVEX AS PED_INTEGRACAO_RAVEX,
       (SELECT ROUND(COALESCE(SUM(I.QUANTIDADE * I.VALOR_UNITARIO), 0), 2) FROM KORVA_VEN.ITEM_PEDIDO I
         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) AS VALOR,
       C.CODIGO_CLIENTE, C.CGC, C.INSCRICAO_ESTADUAL, C.RAZAO_SOCIAL, C.E_MAIL,
       SUBSTR(KORVA.SO_NUMERO(E.FONE), 1, 20) AS TELEFONE,
       CASE WHEN L.ID_LOCAL_ENTREGA IS NOT NULL
            THEN CONCAT(L.ENDERECO, CASE WHEN L.NUMERO IS NOT NULL THEN ', ' || L.NUMERO END)
            ELSE CONCAT(C.ENDERECO, CASE WHEN C.NUMERO IS NOT NULL THEN ', ' || C.NUMERO END) END AS ENDERECO,
       COALESCE(CASE WHEN L.ID_LOCAL_ENTREGA IS NOT NULL THEN L.BAIRRO ELSE C.BAIRRO END, ' ') AS BAIRRO,
       SUBSTR(KORVA.SO_NUMERO(CASE WHEN L.ID_LOCAL_ENTREGA IS NOT NULL THEN L.CEP ELSE C.CEP END), 1, 10) AS CEP,
       COALESCE(L.LATITUDE, C.LATITUDE, '0') AS LATITUDE, COALESCE(L.LONGITUDE, C.LONGITUDE, '0') AS LONGITUDE,
       COALESCE(L.UF, C.UF) AS UF, COALESCE(CL.DESCRICAO, CC.DESCRICAO) AS CIDADE,
       CASE WHEN L.UF IS NOT NULL THEN 1 ELSE 0 END AS UF_DO_LOCAL,
       COALESCE(L.ID_CIDADE_RAVEX, C.ID_CIDADE_RAVEX) AS ID_CIDADE_RAVEX,
       COALESCE(L.ID_UF_RAVEX, C.ID_UF_RAVEX) AS ID_UF_RAVEX,
       L.ID_LOCAL_ENTREGA AS SEQUENCIAL_LOCAL_ENTREGA,
       T.SEQUENCIAL_TIPO_CLIENTE, T.DESCRICAO AS DESCRICAO_TIPO, T.ID_INTEGRACAO_RAVEX AS GRUPO_REFERENCIA_ID,
       C.ID_INTEGRACAO_RAVEX AS PONTO_REFERENCIA_ID, PAR.ID_EMPRESA_RAVEX
  FROM KORVA_VEN.PEDIDO P)SQL") +
                    QLatin1String(kClienteELocal) + QStringLiteral(R"SQL(
  JOIN KORVA_FIN.TIPO_CLIENTE T ON T.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE
  LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
  LEFT JOIN KORVA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.CODIGO_EMPRESA = :EMPRESA AND P.SEQUENCIAL_PEDIDO = :PEDIDO)SQL"));
    // The parameters exist only once the SQL text is set, and the query needs them before Open, so
    // the order text, keys, Open holds in each read.
    Chaves(q, codigoEmpresa, sequencialPedido);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    PedidoLidoRavex lido;
    PedidoFonteRavex& p = lido.fonte;
    p.codigoCliente = Texto(q, "CODIGO_CLIENTE");
    p.cgc = Texto(q, "CGC");
    p.inscricaoEstadual = Texto(q, "INSCRICAO_ESTADUAL");
    p.razaoSocial = Texto(q, "RAZAO_SOCIAL");
    p.email = Texto(q, "E_MAIL");
    p.telefone = Texto(q, "TELEFONE");
    p.endereco = Texto(q, "ENDERECO");
    p.bairro = Texto(q, "BAIRRO");
    p.cep = Texto(q, "CEP");
    p.latitude = Texto(q, "LATITUDE");
    p.longitude = Texto(q, "LONGITUDE");
    p.uf = Texto(q, "UF");
    p.cidade = Texto(q, "CIDADE");
    // Tells whether the state in uf was taken from the delivery place or from the client, which
    // the merged UF column no longer shows.
    p.ufDoLocalEntrega = Inteiro(q, "UF_DO_LOCAL") == 1;
    p.idCidadeRavex = Texto(q, "ID_CIDADE_RAVEX");
    p.idUfRavex = Texto(q, "ID_UF_RAVEX");
    p.sequencialLocalEntrega = Inteiro(q, "SEQUENCIAL_LOCAL_ENTREGA");
    p.sequencialPedido = Inteiro(q, "SEQUENCIAL_PEDIDO");
    p.grupoReferenciaId = Texto(q, "GRUPO_REFERENCIA_ID");
    p.pontoReferenciaId = Texto(q, "PONTO_REFERENCIA_ID");
    p.descricaoTipoCliente = Texto(q, "DESCRICAO_TIPO");
    p.sequencialTipoCliente = Inteiro(q, "SEQUENCIAL_TIPO_CLIENTE");
    // Keeps a second copy of the client type's id as read from the database. It has to follow the
    // filling of grupoReferenciaId, or it would copy an empty text.
    p.idTipoClienteAntes = p.grupoReferenciaId;
    p.dataEntrega = Data(q, "DATA_ENTREGA");
    p.dataEmissao = Data(q, "DATA_EMISSAO");
    p.valor = Numero(q, "VALOR");
    p.observacao = Texto(q, "OBSERVACAO");
    p.idEmpresaRavex = Texto(q, "ID_EMPRESA_RAVEX");
    lido.idPedidoRavex = Texto(q, "PED_INTEGRACAO_RAVEX");
    // Weights come from their own query because they are one row per product, while this one holds
    // a single row for the order.
    p.pesosProdutos = LePesosPedidoRavex(codigoEmpresa, sequencialPedido);
    return lido;
}

// Gives one weight per product, with the items of the same product summed, in product code order.
// The vector carries no product codes, so a caller can only rely on the position. An order without
// items, or one of another company, gives an empty vector.
std::vector<QString> LePesosPedidoRavex(double codigoEmpresa, qint64 sequencialPedido)
{
    // Shipped items weigh what was weighed; unit items their average weight.
    // The letters are stored in capitals; either case is read alike.
    Query q(&BancoCompartilhado());
    // The first matching branch decides. An item with EXPEDIDO = 1 and a mode other than 'B' takes
    // QUANTIDADE_PESO, or QUANTIDADE when that is null or 0. Any other item in unit 'U'
    // multiplies: 12 units at an average of 2.5 give "30.00", with the net weight standing in for
    // a missing average and 0 for both missing. The rest count QUANTIDADE as the weight. The
    // product is a left join, so an item without one still adds its weight. The FM format drops
    // padding and fixes two decimals.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT PR.CODIGO_PRODUTO, TO_CHAR(SUM(
         CASE WHEN I.EXPEDIDO = 1 AND UPPER(COALESCE(I.MODO_EMBARQUE, ' ')) <> 'B'
              THEN COALESCE(NULLIF(I.QUANTIDADE_PESO, 0), I.QUANTIDADE, 0)
              WHEN UPPER(I.TIPO_UNIDADE_MEDIDA) = 'U'
              THEN COALESCE(I.QUANTIDADE, 0) * COALESCE(PR.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO, 0)
              ELSE COALESCE(I.QUANTIDADE, 0) END), 'FM9999999999990.00') AS PESO_BRUTO
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE P.CODIGO_EMPRESA = :EMPRESA AND P.SEQUENCIAL_PEDIDO = :PEDIDO
 GROUP BY I.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO
 ORDER BY PR.CODIGO_PRODUTO, I.SEQUENCIAL_PRODUTO)SQL"));
    Chaves(q, codigoEmpresa, sequencialPedido);
    q.Open();
    std::vector<QString> pesos;
    for (q.First(); !q.Eof(); q.Next())
        pesos.push_back(Texto(q, "PESO_BRUTO"));
    return pesos;
}

// Gives one entry per order item, in item number order. The product is an inner join here, so an
// item whose product is not registered is left out, though LePesosPedidoRavex still counts its
// weight.
std::vector<ItemPedidoLidoRavex> LeItensPedidoRavex(double codigoEmpresa, qint64 sequencialPedido)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO,
       PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA AS UNIDADE_MEDIDA_INDEA, PR.PESO_BRUTO, PR.PESO_LIQUIDO,
       I.QUANTIDADE, I.VALOR_UNITARIO, I.ID_INTEGRACAO_RAVEX AS ITEM_INTEGRACAO_RAVEX,
       P.ID_INTEGRACAO_RAVEX AS PED_INTEGRACAO_RAVEX, PR.ID_INTEGRACAO_RAVEX AS PROD_INTEGRACAO_RAVEX
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE P.CODIGO_EMPRESA = :EMPRESA AND P.SEQUENCIAL_PEDIDO = :PEDIDO
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)SQL"));
    Chaves(q, codigoEmpresa, sequencialPedido);
    q.Open();
    std::vector<ItemPedidoLidoRavex> itens;
    for (q.First(); !q.Eof(); q.Next()) {
        ItemPedidoLidoRavex lido;
        // A reference into lido, which saves copying fonte. It must not be used after lido is
        // moved into the vector at the end of the pass.
        ItemPedidoFonteRavex& i = lido.fonte;
        i.sequencialItemPedido = Inteiro(q, "SEQUENCIAL_ITEM_PEDIDO");
        i.sequencialProduto = Inteiro(q, "SEQUENCIAL_PRODUTO");
        i.codigoProduto = Texto(q, "CODIGO_PRODUTO");
        i.descricao = Texto(q, "DESCRICAO");
        i.unidadeMedidaIndea = Texto(q, "UNIDADE_MEDIDA_INDEA");
        i.pesoBruto = Numero(q, "PESO_BRUTO");
        i.pesoLiquido = Numero(q, "PESO_LIQUIDO");
        i.quantidade = Numero(q, "QUANTIDADE");
        i.valorUnitario = Numero(q, "VALOR_UNITARIO");
        // The order's own service id comes back on each row, so each item carries its parent's id.
        // The item's id goes to lido.idItemRavex, outside fonte.
        i.pedidoIntegracaoRavex = Texto(q, "PED_INTEGRACAO_RAVEX");
        i.produtoIntegracaoRavex = Texto(q, "PROD_INTEGRACAO_RAVEX");
        lido.idItemRavex = Texto(q, "ITEM_INTEGRACAO_RAVEX");
        itens.push_back(std::move(lido));
    }
    return itens;
}

// Joins the equipment to its fleet type and owner and keeps the Ravex id of each: type, owner as
// carrier, and the equipment itself. An id that is still null in the database does not drop the
// row.
std::optional<VeiculoFonteRavex> LeVeiculoRavex(qint64 codigoEquipamento)
{
    Query q(&BancoCompartilhado());
    // TARA_TIPO is the highest tare among all equipment of the same type, not this vehicle's,
    // which comes separately in TARA_KG: with 7000, 7400 and null registered, the type gets 7400,
    // since MAX skips nulls. The axle count is 2 for wheel types '02' and '05' and 3 for the
    // others, a null wheel type included.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT PROP.DESCRICAO AS NOME, T.CAPACIDADE_KG, T.CAPACIDADE_M3,
       (SELECT MAX(E2.TARA_KG) FROM KORVA_FRO.EQUIPAMENTO E2 WHERE E2.CODIGO_TIPO = T.CODIGO_TIPO) AS TARA_TIPO,
       T.CODIGO_TIPO, PROP.CNPJ_CPF, T.ID_INTEGRACAO_RAVEX AS ID_TIPO, PROP.ID_INTEGRACAO_RAVEX AS ID_PROPRIETARIO,
       E.NUMERO_PATRIMONIO, E.PLACA, E.TARA_KG, CASE WHEN E.TIPO_RODADO IN ('02', '05') THEN 2 ELSE 3 END AS EIXOS,
       PROP.CODIGO_PROPRIETARIO, E.ID_EQUIPAMENTO, E.ID_INTEGRACAO_RAVEX AS ID_EQUIPAMENTO_RAVEX
  FROM KORVA_FRO.EQUIPAMENTO E
  JOIN KORVA_FRO.TIPO_FROTA T ON T.CODIGO_TIPO = E.CODIGO_TIPO
  JOIN KORVA_FRO.PROPRIETARIO PROP ON PROP.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO
 WHERE E.ID_EQUIPAMENTO = :EQUIPAMENTO)SQL"));
    q.ParamByName(QStringLiteral("EQUIPAMENTO"))->SetAsInteger(codigoEquipamento);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    VeiculoFonteRavex v;
    v.nomeProprietario = Texto(q, "NOME");
    v.pesoKg = Numero(q, "CAPACIDADE_KG");
    v.cubagemM3 = Numero(q, "CAPACIDADE_M3");
    v.taraTipo = Numero(q, "TARA_TIPO");
    v.codigoTipo = Texto(q, "CODIGO_TIPO");
    v.cnpjCpfProprietario = Texto(q, "CNPJ_CPF");
    v.idTipoRavex = Texto(q, "ID_TIPO");
    v.idTransportadoraRavex = Texto(q, "ID_PROPRIETARIO");
    v.frota = Texto(q, "NUMERO_PATRIMONIO");
    v.placa = Texto(q, "PLACA");
    v.tara = Numero(q, "TARA_KG");
    v.eixos = int(Inteiro(q, "EIXOS"));
    v.codigoProprietario = Texto(q, "CODIGO_PROPRIETARIO");
    v.codigoEquipamento = Texto(q, "ID_EQUIPAMENTO");
    v.idEquipamentoRavex = Texto(q, "ID_EQUIPAMENTO_RAVEX");
    return v;
}

// Gives the key that LeVeiculoRavex takes. The answer is 0 both when the load list is not found
// and when it has no vehicle, so the two cases look the same to the caller.
qint64 LeVeiculoRomaneioRavex(double codigoEmpresa, double sequencialRomaneio)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral("SELECT R.CODIGO_VEICULO FROM KORVA_VEN.ROMANEIO R WHERE") + QLatin1String(kRomaneio));
    ChavesRomaneio(q, sequencialRomaneio, codigoEmpresa);
    q.Open();
    return q.IsEmpty() ? 0 : Inteiro(q, "CODIGO_VEICULO");
}

// Gives the trip's totals, summed over the outgoing invoices of the load list, with the ids of
// shipper, company, carrier and vehicle. Parameters, vehicle and owner are left joins, so a list
// without a vehicle still gives a trip, only without those ids.
ViagemFonteRavex LeViagemFaturadaRavex(double sequencialRomaneio, double codigoEmpresa)
{
    // Cancelled load lists ('C') are left out, as transshipped and returned ones.
    Query q(&BancoCompartilhado());
    // The invoices are summed in a lateral subquery, which returns one row even without invoices,
    // so the totals are then 0 and the joins can't multiply them. COALESCE on SITUACAO matters: a
    // null compared with 'C' is neither true nor false and would drop the list. One return note
    // against any outgoing invoice of the list is enough to leave the whole list out.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT R.SEQUENCIAL_ROMANEIO, NS.PESO_BRUTO, NS.PESO_LIQUIDO, NS.VALOR,
       NS.VOLUMES, R.KM_FINAL, PAR.ID_EMBARCADOR_RAVEX, PAR.ID_EMPRESA_RAVEX,
       PROP.ID_INTEGRACAO_RAVEX AS TRANSPORTADORA_ID, E.ID_INTEGRACAO_RAVEX AS VEICULO_ID,
       COALESCE(R.ID_VIAGEM_MONITORAMENTO, 0) AS ID_MONITORAMENTO
  FROM KORVA_VEN.ROMANEIO R
  LEFT JOIN LATERAL (SELECT COALESCE(SUM(N.PESO_BRUTO), 0) AS PESO_BRUTO, COALESCE(SUM(N.PESO_LIQUIDO), 0) AS PESO_LIQUIDO,
                            COALESCE(SUM(N.VALOR_TOTAL), 0) AS VALOR, COALESCE(SUM(N.QUANTIDADE_VOLUMES), 0) AS VOLUMES
                       FROM KORVA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) NS ON TRUE
  LEFT JOIN KORVA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = R.CODIGO_EMPRESA
  LEFT JOIN KORVA_FRO.EQUIPAMENTO E ON E.ID_EQUIPAMENTO = R.CODIGO_VEICULO
  LEFT JOIN KORVA_FRO.PROPRIETARIO PROP ON PROP.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO
 WHERE)SQL") + QLatin1String(kRomaneio) + QStringLiteral(R"SQL(
   AND COALESCE(R.TRANSBORDO_CARGA, 0) = 0 AND UPPER(COALESCE(R.SITUACAO, ' ')) <> 'C'
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_DEVOLUCAO D
                     JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA
                    WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO))SQL"));
    ChavesRomaneio(q, sequencialRomaneio, codigoEmpresa);
    q.Open();
    ViagemFonteRavex v;
    // Callers recognise this case by the empty identificador, since the function has no nullopt to
    // give.
    if (q.IsEmpty())
        return v;
    v.identificador = Texto(q, "SEQUENCIAL_ROMANEIO");
    v.pesoBrutoTotal = Numero(q, "PESO_BRUTO");
    v.pesoLiquidoTotal = Numero(q, "PESO_LIQUIDO");
    v.valor = Numero(q, "VALOR");
    v.quantidadeCaixas = Numero(q, "VOLUMES");
    v.kmEstimado = Numero(q, "KM_FINAL");
    v.idEmbarcadorRavex = Texto(q, "ID_EMBARCADOR_RAVEX");
    v.unidadeId = Texto(q, "ID_EMPRESA_RAVEX");
    v.transportadoraId = Texto(q, "TRANSPORTADORA_ID");
    v.veiculoId = Texto(q, "VEICULO_ID");
    v.idMonitoramento = Inteiro(q, "ID_MONITORAMENTO");
    return v;
}

// Gives one delivery per order of the load list, numbered in delivery order. Only cancelled lists
// are left out here; the transshipment and return filters of LeViagemFaturadaRavex do not apply,
// so a list can have deliveries and still give no billed trip.
std::vector<EntregaFonteRavex> LeEntregasRavex(double sequencialRomaneio, double codigoEmpresa)
{
    Query q(&BancoCompartilhado());
    // What is loaded last is delivered first: loading positions 1, 2 and 3 get sequences 3, 2 and
    // 1. Orders without a position go to the end, and equal positions are settled by order number,
    // which keeps the numbering the same from one read to the next. The weights are summed per
    // order in a lateral subquery and are 0 for an order without invoices.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT ROW_NUMBER() OVER (ORDER BY P.ORDEM_CARREGAMENTO DESC NULLS LAST,
                                      P.SEQUENCIAL_PEDIDO) AS SEQUENCIA,
       COALESCE(L.LATITUDE, C.LATITUDE, '0') AS LATITUDE, COALESCE(L.LONGITUDE, C.LONGITUDE, '0') AS LONGITUDE,
       NS.PESO_BRUTO, NS.PESO_LIQUIDO, T.DESCRICAO AS TIPO_CLIENTE,
       CONCAT(COALESCE(CL.DESCRICAO, CC.DESCRICAO), '/', COALESCE(L.UF, C.UF)) AS CIDADE,
       COALESCE(CASE WHEN L.ID_LOCAL_ENTREGA IS NOT NULL THEN L.BAIRRO ELSE C.BAIRRO END, ' ') AS BAIRRO,
       C.ID_INTEGRACAO_RAVEX AS PONTO_REFERENCIA_ID, P.SEQUENCIAL_PEDIDO, P.ID_ENTREGA_MONITORAMENTO
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)SQL") +
                    QLatin1String(kClienteELocal) + QStringLiteral(R"SQL(
  LEFT JOIN KORVA_FIN.TIPO_CLIENTE T ON T.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE
  LEFT JOIN LATERAL (SELECT COALESCE(SUM(N.PESO_BRUTO), 0) AS PESO_BRUTO, COALESCE(SUM(N.PESO_LIQUIDO), 0) AS PESO_LIQUIDO
                       FROM KORVA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) NS ON TRUE
 WHERE)SQL") + QLatin1String(kRomaneio) + QStringLiteral(R"SQL(
   AND UPPER(COALESCE(R.SITUACAO, ' ')) <> 'C'
 ORDER BY SEQUENCIA)SQL"));
    ChavesRomaneio(q, sequencialRomaneio, codigoEmpresa);
    q.Open();
    std::vector<EntregaFonteRavex> entregas;
    for (q.First(); !q.Eof(); q.Next()) {
        EntregaFonteRavex e;
        e.sequencia = Texto(q, "SEQUENCIA");
        e.latitude = Texto(q, "LATITUDE");
        e.longitude = Texto(q, "LONGITUDE");
        e.pesoBruto = Numero(q, "PESO_BRUTO");
        e.pesoLiquido = Numero(q, "PESO_LIQUIDO");
        e.tipoCliente = Texto(q, "TIPO_CLIENTE");
        e.cidade = Texto(q, "CIDADE");
        e.bairro = Texto(q, "BAIRRO");
        e.pontoReferenciaId = Texto(q, "PONTO_REFERENCIA_ID");
        e.sequencialPedido = Inteiro(q, "SEQUENCIAL_PEDIDO");
        // A null id reads as 0 here, whereas LeNotasFiscaisRavex carries the same column as text.
        e.idEntregaMonitoramento = Inteiro(q, "ID_ENTREGA_MONITORAMENTO");
        entregas.push_back(std::move(e));
    }
    return entregas;
}

// Starts from the outgoing invoices of the load list, groups them by electronic invoice and then
// adds the invoice's number and series, the order and the CT-e. Invoices not in state 'A' and
// outgoing rows without an electronic invoice do not appear.
std::vector<NotaFonteRavex> LeNotasFiscaisRavex(double sequencialRomaneio, double codigoEmpresa)
{
    // One row per authorised NF-e of the load list, with the authorised CT-e
    // that covers its outgoing invoice when there is one.
    Query q(&BancoCompartilhado());
    // Several outgoing rows can share one invoice, so they are summed first: rows of 100 and 50 kg
    // give one note of 150. The lowest row number and lowest order number stand for the group, and
    // the order and the CT-e are looked up by them. With more than one CT-e in state 'A', the
    // highest id wins through LIMIT 1, which keeps the result at one row per invoice.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NS.PESO_BRUTO,
       NS.PESO_LIQUIDO, NS.VALOR, NS.VOLUMES, CT.NUMERO_DOCUMENTO AS NUMERO_CTE, CT.DATA_EMISSAO AS DATA_EMISSAO_CTE,
       COALESCE(CT.VALOR_TOTAL_CARGA, 0) AS VALOR_CTE, PAR.ID_EMBARCADOR_RAVEX, R.ID_VIAGEM_MONITORAMENTO,
       P.ID_ENTREGA_MONITORAMENTO, NF.ID_INTEGRACAO_MONITORAMENTO
  FROM KORVA_VEN.ROMANEIO R
  JOIN (SELECT N.ID_NOTA_FISCAL, MIN(N.SEQUENCIAL_NOTA_SAIDA) AS SEQUENCIAL_NOTA_SAIDA,
               MIN(N.SEQUENCIAL_PEDIDO) AS SEQUENCIAL_PEDIDO, COALESCE(SUM(N.PESO_BRUTO), 0) AS PESO_BRUTO,
               COALESCE(SUM(N.PESO_LIQUIDO), 0) AS PESO_LIQUIDO, COALESCE(SUM(N.VALOR_TOTAL), 0) AS VALOR,
               COALESCE(SUM(N.QUANTIDADE_VOLUMES), 0) AS VOLUMES
          FROM KORVA_MAT.NOTA_SAIDA N
         WHERE N.SEQUENCIAL_ROMANEIO = :ROMANEIO AND N.ID_NOTA_FISCAL IS NOT NULL
         GROUP BY N.ID_NOTA_FISCAL) NS ON TRUE
  JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND NF.SITUACAO = 'A'
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
  LEFT JOIN LATERAL (SELECT C.NUMERO_DOCUMENTO, C.DATA_EMISSAO, C.VALOR_TOTAL_CARGA
                       FROM KORVA_FIS.CTE_VIAGEM_PEDIDO VP
                       JOIN KORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM
                       JOIN KORVA_FIS.CTE C ON C.ID_CTE = V.ID_CTE AND C.SITUACAO = 'A'
                      WHERE VP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
                      ORDER BY C.ID_CTE DESC LIMIT 1) CT ON TRUE
  LEFT JOIN KORVA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = R.CODIGO_EMPRESA
 WHERE)SQL") + QLatin1String(kRomaneio) + QStringLiteral(R"SQL(
   AND UPPER(COALESCE(R.SITUACAO, ' ')) <> 'C'
 ORDER BY NF.NUMERO_DOCUMENTO, NF.ID_NOTA_FISCAL)SQL"));
    ChavesRomaneio(q, sequencialRomaneio, codigoEmpresa);
    q.Open();
    std::vector<NotaFonteRavex> notas;
    for (q.First(); !q.Eof(); q.Next()) {
        NotaFonteRavex n;
        n.numero = Texto(q, "NUMERO_DOCUMENTO");
        n.serie = Texto(q, "SERIE");
        n.pesoBruto = Numero(q, "PESO_BRUTO");
        n.pesoLiquido = Numero(q, "PESO_LIQUIDO");
        n.valor = Numero(q, "VALOR");
        n.quantidadeCaixas = Numero(q, "VOLUMES");
        // Without a CT-e the number and date stay as the struct starts them, while valorCte below
        // still gets "0" from the SQL.
        if (!q.FieldByName("NUMERO_CTE")->IsNull()) {
            n.numeroCte = Texto(q, "NUMERO_CTE");
            n.dataEmissaoCte = Data(q, "DATA_EMISSAO_CTE");
        }
        n.valorCte = Numero(q, "VALOR_CTE");
        n.remetenteId = Texto(q, "ID_EMBARCADOR_RAVEX");
        n.idEntregaMonitoramento = Texto(q, "ID_ENTREGA_MONITORAMENTO");
        n.idViagemMonitoramento = Inteiro(q, "ID_VIAGEM_MONITORAMENTO");
        n.idMonitoramentoNota = Texto(q, "ID_INTEGRACAO_MONITORAMENTO");
        n.idNotaFiscal = Inteiro(q, "ID_NOTA_FISCAL");
        notas.push_back(std::move(n));
    }
    return notas;
}

// Gives the items of one electronic invoice, but only if that invoice belongs to the given load
// list and company and the list is not cancelled; otherwise the vector is empty. Numbering follows
// the item id and starts at 1.
std::vector<ItemNotaFonteRavex> LeItensNotaFiscalRavex(qint64 idNotaFiscal, double sequencialRomaneio,
                                                       double codigoEmpresa)
{
    Query q(&BancoCompartilhado());
    // The link to the load list is an EXISTS and not a join: an invoice shared by two outgoing
    // rows would otherwise return each item twice. An item in 'KG' weighs its quantity; any other
    // weighs quantity times the product's gross weight, so 10 boxes of 2.5 give 25, and 0 when the
    // product has no weight.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT ROW_NUMBER() OVER (ORDER BY IT.ID_ITEM_NOTA) AS SEQUENCIA,
       IT.CODIGO_PRODUTO, IT.DESCRICAO, IT.UNIDADE, IT.VALOR_UNITARIO, IT.QUANTIDADE,
       CASE WHEN UPPER(IT.UNIDADE) = 'KG' THEN IT.QUANTIDADE ELSE IT.QUANTIDADE * COALESCE(PR.PESO_BRUTO, 0) END AS PESO,
       IT.ID_ITEM_NOTA, IT.ID_INTEGRACAO_MONITORAMENTO, PR.ID_INTEGRACAO_RAVEX AS PRODUTO_ID
  FROM KORVA_NFE.ITEM_NOTA IT
  JOIN KORVA_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = IT.CODIGO_PRODUTO
 WHERE IT.ID_NOTA_FISCAL = :NOTA
   AND EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_SAIDA N
                 JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO
                WHERE N.ID_NOTA_FISCAL = IT.ID_NOTA_FISCAL AND)SQL") +
                    QLatin1String(kRomaneio) + QStringLiteral(R"SQL(
                  AND UPPER(COALESCE(R.SITUACAO, ' ')) <> 'C')
 ORDER BY IT.ID_ITEM_NOTA)SQL"));
    q.ParamByName(QStringLiteral("NOTA"))->SetAsInteger(idNotaFiscal);
    ChavesRomaneio(q, sequencialRomaneio, codigoEmpresa);
    q.Open();
    std::vector<ItemNotaFonteRavex> itens;
    for (q.First(); !q.Eof(); q.Next()) {
        ItemNotaFonteRavex i;
        i.sequencia = i.prioridade = Texto(q, "SEQUENCIA");
        i.referenciaItem = Texto(q, "CODIGO_PRODUTO");
        i.descricaoItem = Texto(q, "DESCRICAO");
        i.unidade = Texto(q, "UNIDADE");
        i.valorUnitario = Numero(q, "VALOR_UNITARIO");
        i.quantidade = Numero(q, "QUANTIDADE");
        // The query computes a single weight per item, and it serves for both fields.
        i.pesoBruto = i.pesoLiquido = Numero(q, "PESO");
        i.produtoId = Texto(q, "PRODUTO_ID");
        i.idItemNota = Inteiro(q, "ID_ITEM_NOTA");
        i.idIntegracaoMonitoramento = Texto(q, "ID_INTEGRACAO_MONITORAMENTO");
        itens.push_back(std::move(i));
    }
    return itens;
}

// Takes its input from the database and not from arguments: the order numbers must already be in
// CLAUSULA_IN under key 1 before the call. A number listed twice comes back once, and one without
// an order is skipped.
std::vector<qint64> LePedidosListadosRavex()
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT P.SEQUENCIAL_PEDIDO FROM KORVA_VEN.PEDIDO P
 WHERE P.SEQUENCIAL_PEDIDO IN (SELECT C.NUMERO FROM KORVA.CLAUSULA_IN C WHERE C.CHAVE = 1)
 ORDER BY P.SEQUENCIAL_PEDIDO)SQL"));
    q.Open();
    std::vector<qint64> pedidos;
    for (q.First(); !q.Eof(); q.Next())
        pedidos.push_back(Inteiro(q, "SEQUENCIAL_PEDIDO"));
    return pedidos;
}

// Updates the order's integration rows and inserts one if there were none, so calling it again for
// the same order adds no second row. An existing row keeps its other columns; only the new one
// gets 'F' and 'API'.
void MarcaPedidoIntegradoRavex(qint64 sequencialPedido)
{
    // Opened before the first statement so that the update, the test of its row count and the
    // insert form one unit.
    platform::db::Transaction transacao(BancoCompartilhado());
    Query atualiza(&BancoCompartilhado());
    atualiza.SQL().SetText(QStringLiteral(
        "UPDATE KORVA_VEN.PEDIDO_INTEGRACAO SET SITUACAO_INTEGRACAO = 'E' WHERE SEQUENCIAL_PEDIDO = :PEDIDO"));
    atualiza.ParamByName(QStringLiteral("PEDIDO"))->SetAsInteger(sequencialPedido);
    atualiza.ExecSQL();
    // The row count takes the place of a prior SELECT: 0 means that the order has no integration
    // row yet.
    if (atualiza.RowsAffected() == 0) {
        Query insere(&BancoCompartilhado());
        insere.SQL().SetText(QStringLiteral(
            "INSERT INTO KORVA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_PEDIDO, "
            "SITUACAO_INTEGRACAO, NOME_ARQUIVO) VALUES (NEXTVAL('KORVA_VEN.SQ_PEDIDO_INTEGRACAO'), :PEDIDO, 'F', 'E', "
            "'API')"));
        insere.ParamByName(QStringLiteral("PEDIDO"))->SetAsInteger(sequencialPedido);
        insere.ExecSQL();
    }
    // Reached only when the statements above did not throw, so a failed insert is never committed.
    transacao.Commit();
}

}  // namespace korva::integracoes::viagens
