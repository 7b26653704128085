/*
 * Builds the trip sent to the monitoring service, as a tree of deliveries, invoices and items,
 * from the load list and the loads transshipped from it. One query fills the trip's own fields and
 * three more read deliveries, invoices and items for the whole trip. The tree is then put together
 * from the bottom up: items are grouped by invoice id, invoices take their items and are grouped
 * by delivery key, and deliveries take their invoices and add up weights and values. Steps can't
 * be swapped, because each level empties the hash filled by the one before. A separate read
 * returns the service's address, login and cancel code.
 */
#include "src/integrations/trips/SQLViagemRavexSoap.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

#include <QHash>

namespace korva::integracoes::viagens {

using platform::Decimal;
using platform::db::Query;
using namespace ravexsoap;

namespace {

// The load list itself unless it is a transshipment master, and the loads
// transshipped from it.
const char* const kConjunto = R"SQL(WITH CONJUNTO AS (
  SELECT SEQUENCIAL_ROMANEIO FROM KORVA_VEN.ROMANEIO
   WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO AND POSSUI_ROMANEIO_TRANSBORDO = 0
  UNION
  SELECT SEQUENCIAL_ROMANEIO FROM KORVA_VEN.ROMANEIO
   WHERE SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO AND TRANSBORDO_CARGA = 1)
)SQL";

QString LeTexto(Query& q, const char* campo) { return q.FieldByName(campo)->AsString(); }
// A null gives a zero Decimal, not an unset field, so the sums further down can dereference
// weights and values without a check.
Decimal LeNumero(Query& q, const char* campo)
{
    return q.FieldByName(campo)->IsNull() ? Decimal() : q.FieldByName(campo)->AsDecimal();
}
qint32 LeInteiro(Query& q, const char* campo)
{
    // The value is read as 64 bits and narrowed to 32, so this suits only columns whose numbers
    // fit.
    return q.FieldByName(campo)->IsNull() ? 0 : qint32(q.FieldByName(campo)->AsLargeInt());
}
// Coordinates are kept as text; 0 when empty or unreadable.
Decimal Coordenada(Query& q, const char* campo)
{
    // The decimal comma becomes a point before parsing: " -23,55 " is read as -23.55.
    return Decimal::TryParse(LeTexto(q, campo).trimmed().replace(',', '.')).value_or(Decimal());
}
// Null dates are the zero date, as every date field is filled.
QDateTime LeData(Query& q, const char* campo)
{
    return q.FieldByName(campo)->IsNull() ? QDateTime(QDate(1899, 12, 30), QTime(0, 0)) : q.FieldByName(campo)->AsDateTime();
}

// One blank for texts of the trip, its invoices and its items that have no column behind them.
const QString kBranco = QStringLiteral(" ");

// The items of every invoice, numbered per invoice in the order read. The
// fields are looked up once: a large trip has tens of thousands of items.
void PreencheItens(QHash<qint64, std::vector<Item>>& itensDaNota, Query& q)
{
    auto* nota = q.FieldByName("SEQUENCIAL_NOTA_SAIDA");
    auto* codigo = q.FieldByName("CODIGO_PRODUTO");
    auto* descricao = q.FieldByName("DESCRICAO");
    auto* unidade = q.FieldByName("UNIDADE");
    auto* quantidade = q.FieldByName("QUANTIDADE");
    auto* valorUnitario = q.FieldByName("VALOR_UNITARIO");
    auto* peso = q.FieldByName("PESO");
    auto* pesoTotalBruto = q.FieldByName("PESO_TOTAL_BRUTO");
    auto* fabricado = q.FieldByName("FABRICADO");
    auto* validade = q.FieldByName("VALIDADE");
    auto* diasValidade = q.FieldByName("DIAS_VALIDADE");
    // Null dates are the zero date, as every other date of the trip.
    auto data = [](auto* campo) {
        // Built once and reused for every null date of every item.
        static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
        return DataHora(campo->IsNull() ? zero : campo->AsDateTime());
    };
    auto numero = [](auto* campo) { return campo->IsNull() ? Decimal() : campo->AsDecimal(); };
    std::vector<Item>* itens = nullptr;
    qint64 notaAtual = -1;
    // The rows must be sorted by invoice for the single lookup per invoice to pay off. An invoice
    // that came back later would still continue its own list and numbering, since the hash returns
    // the existing entry.
    for (q.First(); !q.Eof(); q.Next()) {
        const qint64 n = nota->AsLargeInt();
        // The pointer test covers the first row, whatever its invoice id.
        if (!itens || n != notaAtual) {
            // The hash grows only in this line, and the pointer is replaced by the same line, so
            // it never outlives a rehash.
            itens = &itensDaNota[n];
            notaAtual = n;
        }
        Item i;
        i.Sequencia = quint8(itens->size() + 1);  // one byte on the service: 255 is followed by 0
        i.Codigo = codigo->AsString();
        i.Descricao = descricao->AsString();
        i.Unidade = unidade->AsString();
        i.Quantidade = numero(quantidade);
        i.ValorUnitario = numero(valorUnitario);
        i.PesoUnitario = numero(peso);
        i.PesoTotalLiquido = i.PesoUnitario;
        i.PesoTotalBruto = numero(pesoTotalBruto);
        i.FabricadoEm = data(fabricado);
        i.ValidoAte = data(validade);
        i.DiasValidade = diasValidade->IsNull() ? 0 : qint32(diasValidade->AsLargeInt());
        i.Lote = kBranco;
        itens->push_back(std::move(i));
    }
}

// Turns the invoice series text into the number the service takes: " 001 " gives 1. Empty text,
// letters or a number beyond 32 bits raise an exception with the text as it was read.
qint32 Serie(const QString& texto)
{
    bool ok = false;
    const qint32 serie = texto.trimmed().toInt(&ok);
    if (!ok)
        throw platform::Exception(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return serie;
}

}  // namespace

ParametrosRavexSoap LeParametrosRavexSoap(double codigoEmpresa)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT UTILIZA_MONITORAMENTO_VIAGEM, LAYOUT_INTEGRACAO, WEB_SERVICE_URL,
       WEB_SERVICE_USUARIO, WEB_SERVICE_SENHA, CODIGO_CANCELAMENTO
  FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA)SQL"));
    q.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
    q.Open();
    ParametrosRavexSoap p;
    // Without a row for the company, ativo keeps its default and the texts stay empty.
    if (q.IsEmpty())
        return p;
    // Both conditions are needed: monitoring switched on and layout "R". Address and login are
    // filled either way, so ativo is what tells whether they apply.
    p.ativo = LeInteiro(q, "UTILIZA_MONITORAMENTO_VIAGEM") == 1 && LeTexto(q, "LAYOUT_INTEGRACAO") == QLatin1String("R");
    p.url = LeTexto(q, "WEB_SERVICE_URL");
    p.usuario = LeTexto(q, "WEB_SERVICE_USUARIO");
    p.senha = LeTexto(q, "WEB_SERVICE_SENHA");
    p.codigoCancelamento = LeTexto(q, "CODIGO_CANCELAMENTO");
    return p;
}

// Fills the trip in place. The trip's own fields are set first and the delivery list is touched
// only in the last loop, so an exception while invoices are read leaves a trip with its header
// filled and no delivery added.
void GerarXMLViagem(Viagem& viagem, double sequencialRomaneio)
{
    Query trip(&BancoCompartilhado());
    // Company, parameters, postal code, city and sales region are inner joins: if one is missing
    // there is no row. Driver and weighing are left joins, so without them the weight is 0 and the
    // load list is still found.
    trip.SQL().SetText(QStringLiteral(R"SQL(SELECT R.SEQUENCIAL_ROMANEIO, EMP.CGC, R.SEQUENCIAL_TRANSPORTADORA,
       CID.CODIGO_MUNICIPIO_IBGE, R.SEQUENCIAL_REGIAO_VENDA, RV.NOME AS DESTINO, PAR.TEMPERATURA_MINIMA,
       PAR.TEMPERATURA_MAXIMA, F.NOME AS MOTORISTA, R.PLACA_VEICULO, EN.FONE, PAR.TIPO_MONITORAMENTO, PS.PESO_BRUTO
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = R.CODIGO_EMPRESA
  JOIN KORVA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = R.CODIGO_EMPRESA
  JOIN KORVA_FIN.CEP CEP ON CEP.CEP = EMP.CEP
  JOIN KORVA_FIN.CIDADE CID ON CID.ID_CIDADE = CEP.CODIGO_CIDADE
  JOIN KORVA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA
  LEFT JOIN KORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA
  LEFT JOIN KORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE
  LEFT JOIN KORVA_PEC.PESAGEM PS ON PS.ID_PESAGEM = R.ID_PESAGEM
 WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO)SQL"));
    trip.ParamByName("ROMANEIO")->SetAsFloat(sequencialRomaneio);
    trip.Open();
    // Returns before any field is set, so the trip stays as the caller passed it.
    if (trip.IsEmpty())
        return;
    viagem.Identificador = QString::number(trip.FieldByName("SEQUENCIAL_ROMANEIO")->AsLargeInt());
    viagem.CNPJUnidade = LeTexto(trip, "CGC");
    viagem.IdTransportadora = LeInteiro(trip, "SEQUENCIAL_TRANSPORTADORA");
    viagem.CodigoOrigem = LeTexto(trip, "CODIGO_MUNICIPIO_IBGE");
    viagem.Origem = kBranco;
    // The inner join on the region rules out a null id here, so it is read without a null check.
    viagem.CodigoDestino = QString::number(trip.FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsLargeInt());
    viagem.Destino = LeTexto(trip, "DESTINO");
    viagem.TemperaturaMinima = LeInteiro(trip, "TEMPERATURA_MINIMA");
    viagem.TemperaturaMaxima = LeInteiro(trip, "TEMPERATURA_MAXIMA");
    viagem.Produto = kBranco;
    viagem.Observacoes = kBranco;
    viagem.Motorista = LeTexto(trip, "MOTORISTA");
    viagem.Placa = LeTexto(trip, "PLACA_VEICULO");
    viagem.FoneMotorista = LeTexto(trip, "FONE");
    viagem.Tipo = LeTexto(trip, "TIPO_MONITORAMENTO");
    viagem.Peso = LeNumero(trip, "PESO_BRUTO");
    viagem.Cubagem = Decimal();

    // One row per delivery place: the order's place, or the client's own
    // address ("C" + client).
    Query entregas(&BancoCompartilhado());
    // The "C" prefix keeps client 15 ("C15") apart from delivery place 15 ("15"). Orders sharing a
    // key become one delivery, with the highest loading order as its sequence. ESTIMATIVA is a
    // window over the grouped rows, so each delivery gets the latest date of the whole trip: with
    // places at the 10th and the 12th, both get the 12th. A place with no invoice in SITUACAO 'I'
    // gives no row.
    entregas.SQL().SetText(QString::fromLatin1(kConjunto) + QStringLiteral(R"SQL(
SELECT CASE WHEN P.ID_LOCAL_ENTREGA IS NULL THEN 'C' || CAST(P.CODIGO_CLIENTE AS varchar)
            ELSE CAST(P.ID_LOCAL_ENTREGA AS varchar) END AS ENTREGA, MAX(P.ORDEM_CARREGAMENTO) AS SEQUENCIA, MAX(P.CODIGO_CLIENTE) AS CODIGO_CLIENTE,
       MAX(P.ID_LOCAL_ENTREGA) AS ID_LOCAL_ENTREGA,
       MAX(CASE WHEN P.ID_LOCAL_ENTREGA IS NULL THEN C.CGC ELSE L.CODIGO_LOCAL END) AS CODIGO,
       MAX(C.RAZAO_SOCIAL) AS REFERENCIA,
       MAX(CASE WHEN P.ID_LOCAL_ENTREGA IS NULL THEN C.LATITUDE ELSE L.LATITUDE END) AS LATITUDE,
       MAX(CASE WHEN P.ID_LOCAL_ENTREGA IS NULL THEN C.LONGITUDE ELSE L.LONGITUDE END) AS LONGITUDE,
       MAX(MAX(COALESCE(P.DATA_ENTREGA, N.DATA_SAIDA))) OVER () AS ESTIMATIVA,
       MAX(CASE WHEN P.ID_LOCAL_ENTREGA IS NULL THEN C.ENDERECO || ' ' || C.NUMERO
                ELSE L.ENDERECO || ' ' || L.NUMERO END) AS ENDERECO,
       MAX(CASE WHEN P.ID_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE L.BAIRRO END) AS BAIRRO,
       MAX(CI.DESCRICAO) AS CIDADE
  FROM KORVA_VEN.PEDIDO P
  JOIN CONJUNTO CJ ON CJ.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND N.SITUACAO = 'I'
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  LEFT JOIN KORVA_FIN.LOCAL_ENTREGA L ON L.ID_LOCAL_ENTREGA = P.ID_LOCAL_ENTREGA
  LEFT JOIN KORVA_FIN.CIDADE CI ON CI.ID_CIDADE = CASE WHEN P.ID_LOCAL_ENTREGA IS NULL THEN C.ID_CIDADE ELSE L.ID_CIDADE END
 GROUP BY 1
 ORDER BY 2)SQL"));
    entregas.ParamByName("ROMANEIO")->SetAsFloat(sequencialRomaneio);
    entregas.Open();

    // The invoices and items of the whole trip in two reads (a read per
    // delivery and per invoice made a large trip slow), handed out below.
    Query notas(&BancoCompartilhado());
    // The ENTREGA expression must stay identical to the one in the delivery query, because its
    // text is the key that joins invoices to deliveries. ESTIMATIVA is partitioned by that key, so
    // here it is the latest date of the invoice's own place, not of the trip. The sort by invoice
    // id fixes the order of invoices within a delivery.
    notas.SQL().SetText(QString::fromLatin1(kConjunto) + QStringLiteral(R"SQL(
SELECT N.SEQUENCIAL_NOTA_SAIDA, P.ORDEM_CARREGAMENTO, N.NOTA_SAIDA, N.SERIE, C.RAZAO_SOCIAL,
       CASE WHEN P.ID_LOCAL_ENTREGA IS NULL THEN 'C' || CAST(P.CODIGO_CLIENTE AS varchar)
            ELSE CAST(P.ID_LOCAL_ENTREGA AS varchar) END AS ENTREGA,
       MAX(COALESCE(P.DATA_ENTREGA, N.DATA_SAIDA)) OVER (PARTITION BY
           CASE WHEN P.ID_LOCAL_ENTREGA IS NULL THEN 'C' || CAST(P.CODIGO_CLIENTE AS varchar)
                ELSE CAST(P.ID_LOCAL_ENTREGA AS varchar) END) AS ESTIMATIVA,
       N.PESO_BRUTO, N.PESO_LIQUIDO, N.VALOR_TOTAL,
       COALESCE(N.OBSERVACOES_CORPO, '') || ' ' || COALESCE(N.OBSERVACOES_ADICIONAIS, '') AS OBSERVACOES,
       P.CODIGO_REPRESENTANTE, RE.RAZAO_SOCIAL AS NOME_VENDEDOR, RE.FONE, RE.E_MAIL
  FROM KORVA_MAT.NOTA_SAIDA N
  JOIN CONJUNTO CJ ON CJ.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  JOIN KORVA_FIN.REPRESENTANTE RE ON RE.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
 WHERE N.SITUACAO = 'I'
 ORDER BY N.SEQUENCIAL_NOTA_SAIDA)SQL"));
    notas.ParamByName("ROMANEIO")->SetAsFloat(sequencialRomaneio);
    notas.Open();

    // LOTES has one row per order and product, so joining it doesn't multiply the invoice items.
    // With batch weight 100, the gross weight is 105 for a TARA_TOTAL of 5, or 104 when that is
    // null and TARA_CALCULADA is 4. With no batch weight, PESO_EXPEDICAO is used instead.
    // DIAS_VALIDADE is cut towards zero: 36 hours left gives 1, and 12 hours past gives 0.
    Query itens(&BancoCompartilhado());
    // LOTES: the batches of each order of the trip, per product, summed once.
    itens.SQL().SetText(QString::fromLatin1(kConjunto) + QStringLiteral(R"SQL(, LOTES AS (
  SELECT IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO,
         SUM(IPL.PESO) AS PESO_LOTE, SUM(IPL.TARA_TOTAL) AS TARA_TOTAL,
         SUM(COALESCE(IPL.QUANTIDADE, 0) * COALESCE(PR.EMBALAGEM_INDIVIDUAL, 0) + COALESCE(EM.PESO, 0)
             + COALESCE(PR.EMBALAGEM_COLETIVA, 0)) AS TARA_CALCULADA,
         SUM(CASE WHEN IP.MODO_EMBARQUE = 'B' THEN COALESCE(IP.QUANTIDADE_PESO_BRUTO, 0)
                  ELSE COALESCE(IP.QUANTIDADE_PESO, 0)
                       + CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0
                              ELSE (COALESCE(PR.EMBALAGEM_INDIVIDUAL, 0) * COALESCE(PR.QUANTIDADE_EMBALAGEM, 0)
                                    + COALESCE(EM.PESO, 0) + COALESCE(PR.TARA_PRODUCAO, 0))
                                   * COALESCE(IP.QUANTIDADE_FATURAR, 0) END END) AS PESO_EXPEDICAO,
         MIN(LE.DATA_PRODUCAO) AS FABRICADO, MIN(LE.DATA_VALIDADE) AS VALIDADE
    FROM KORVA_VEN.ITEM_PEDIDO IP
    JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
    LEFT JOIN KORVA_VEN.EMBALAGEM EM ON EM.ID_EMBALAGEM = PR.ID_EMBALAGEM
    LEFT JOIN KORVA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
    LEFT JOIN KORVA_PCP.LOTE_ENTRADA LE ON LE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE
   WHERE IP.SEQUENCIAL_PEDIDO IN (SELECT N.SEQUENCIAL_PEDIDO FROM KORVA_MAT.NOTA_SAIDA N
                                    JOIN CONJUNTO CJ ON CJ.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO
                                   WHERE N.SITUACAO = 'I')
   GROUP BY IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO)
SELECT I.SEQUENCIAL_NOTA_SAIDA, PR.CODIGO_PRODUTO, PR.DESCRICAO, U.DESCRICAO AS UNIDADE, I.QUANTIDADE,
       I.VALOR_UNITARIO, I.PESO,
       CASE WHEN COALESCE(B.PESO_LOTE, 0) = 0 THEN COALESCE(B.PESO_EXPEDICAO, 0)
            ELSE COALESCE(B.TARA_TOTAL, B.TARA_CALCULADA, 0) + B.PESO_LOTE END AS PESO_TOTAL_BRUTO,
       B.FABRICADO, B.VALIDADE,
       TRUNC(EXTRACT(EPOCH FROM (CAST(B.VALIDADE AS timestamp) - korva.agora())) / 86400) AS DIAS_VALIDADE
  FROM KORVA_VEN.ITEM_SAIDA_PRODUTO I
  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND N.SITUACAO = 'I'
  JOIN CONJUNTO CJ ON CJ.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN KORVA_MAT.UNIDADE_MEDIDA U
    ON U.CODIGO_UNIDADE_MEDIDA = COALESCE(I.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA)
  LEFT JOIN LOTES B ON B.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND B.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 ORDER BY I.SEQUENCIAL_NOTA_SAIDA, I.SEQUENCIAL_PRODUTO)SQL"));
    itens.ParamByName("ROMANEIO")->SetAsFloat(sequencialRomaneio);
    itens.Open();
    QHash<qint64, std::vector<Item>> itensDaNota;
    // Has to run before the invoice loop, which takes its item lists out of this hash.
    PreencheItens(itensDaNota, itens);

    QHash<QString, std::vector<NotaFiscal>> notasDaEntrega;
    for (notas.First(); !notas.Eof(); notas.Next()) {
        NotaFiscal n;
        n.DivisaoEmpresarial = 1;
        n.CodigoPromotor = kBranco;
        n.CodigoSupervisor = kBranco;
        n.CodigoVendedor = QString::number(notas.FieldByName("CODIGO_REPRESENTANTE")->AsLargeInt());
        n.Cubagem = Decimal();
        // Start and end get the same moment, as the query has a single date per place.
        n.EstimativaInicio = LeData(notas, "ESTIMATIVA");
        n.EstimativaFim = n.EstimativaInicio;
        // take moves the list out of the hash instead of copying it. An invoice without items gets
        // an empty list.
        n.Itens = itensDaNota.take(notas.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsLargeInt());
        n.Sequencia = qint16(LeInteiro(notas, "ORDEM_CARREGAMENTO"));
        n.Numero = QString::number(notas.FieldByName("NOTA_SAIDA")->AsLargeInt());
        // A series that isn't a number stops the whole trip here, not just this invoice.
        n.Serie = Serie(LeTexto(notas, "SERIE"));
        n.TipoOperacao = QStringLiteral("E");
        n.Referencia = LeTexto(notas, "RAZAO_SOCIAL");
        n.Peso = LeNumero(notas, "PESO_BRUTO");
        n.PesoLiquido = LeNumero(notas, "PESO_LIQUIDO");
        n.Valor = LeNumero(notas, "VALOR_TOTAL");
        n.Observacoes = LeTexto(notas, "OBSERVACOES");
        n.NomeVendedor = LeTexto(notas, "NOME_VENDEDOR");
        n.FoneVendedor = LeTexto(notas, "FONE");
        n.EmailVendedor = LeTexto(notas, "E_MAIL");
        // These ten texts have no column in the query, so each gets the blank.
        for (Texto* branco : {&n.NomeSupervisor, &n.FoneSupervisor, &n.EmailSupervisor, &n.NomePromotor,
                              &n.FonePromotor, &n.EmailPromotor, &n.CodigoGerente, &n.NomeGerente, &n.FoneGerente,
                              &n.EmailGerente})
            *branco = kBranco;
        // Appending keeps the query's invoice order within each delivery.
        notasDaEntrega[LeTexto(notas, "ENTREGA")].push_back(std::move(n));
    }

    Decimal valorViagem;
    // Unset until the first delivery, so its dates are taken whatever they are. Starting from the
    // zero date instead would win every comparison for the earliest start.
    std::optional<QDateTime> inicio, fim;
    std::vector<Entrega>& lista = viagem.Entregas.Altera();
    for (entregas.First(); !entregas.Eof(); entregas.Next()) {
        // Declared inside the loop so that each delivery adds up from zero, while valorViagem runs
        // on across all of them.
        Decimal pesoEntrega, valorEntrega;
        Entrega e;
        e.Sequencia = qint16(LeInteiro(entregas, "SEQUENCIA"));
        e.Codigo = LeTexto(entregas, "CODIGO");
        e.Referencia = LeTexto(entregas, "REFERENCIA");
        e.Latitude = Coordenada(entregas, "LATITUDE");
        e.Longitude = Coordenada(entregas, "LONGITUDE");
        e.EstimativaInicio = LeData(entregas, "ESTIMATIVA");
        e.EstimativaFim = e.EstimativaInicio;
        e.Cubagem = Decimal();
        e.Endereco = LeTexto(entregas, "ENDERECO");
        e.Bairro = LeTexto(entregas, "BAIRRO");
        e.Cidade = LeTexto(entregas, "CIDADE");

        // A new list for every delivery: exactly its own invoices.
        e.NotasFiscais = notasDaEntrega.take(LeTexto(entregas, "ENTREGA"));
        // Weight comes from the gross weight of the invoices. The trip's own weight is not summed
        // here; it was read from the weighing.
        for (const NotaFiscal& n : e.NotasFiscais.Valor()) {
            pesoEntrega = pesoEntrega + *n.Peso;
            valorEntrega = valorEntrega + *n.Valor;
            valorViagem = valorViagem + *n.Valor;
        }
        // LeData gives a date even for null, so the dereference holds. As the query gives every
        // delivery the same date, the trip's start and end come out equal.
        if (!inicio || *e.EstimativaInicio < *inicio)
            inicio = e.EstimativaInicio;
        if (!fim || *e.EstimativaFim > *fim)
            fim = e.EstimativaFim;
        // Rounded to one decimal only after the sum, with halves going away from zero: 10.25
        // becomes 10.3.
        e.Valor = valorEntrega.Round(1, platform::Rounding::HalfAwayFromZero);
        e.Peso = pesoEntrega.Round(1, platform::Rounding::HalfAwayFromZero);
        lista.push_back(std::move(e));
    }
    // Rounded from the exact sum of the invoices, not from the rounded deliveries, so the two can
    // differ: two deliveries of 10.04 go out as 10.0 each and the trip as 20.1.
    viagem.Valor = valorViagem.Round(1, platform::Rounding::HalfAwayFromZero);
    // A trip without deliveries has no dates to compare and gets the zero date, as null dates do
    // elsewhere.
    viagem.EstimativaInicio = inicio.value_or(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    viagem.EstimativaFim = fim.value_or(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
}

}  // namespace korva::integracoes::viagens
