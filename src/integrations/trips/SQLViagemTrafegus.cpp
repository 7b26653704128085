/*
 * Reads what the trip document needs about one romaneio from the shared database and joins it in
 * memory into a DadosViagem. Each part has its own statement, filtered by romaneio and company, so
 * a part without rows leaves its fields at their defaults and the others still load.
 * MontaDadosViagemTrafegus runs them in turn: it first reads the NF-e grouped by CT-e, then the
 * CT-e grouped by client, and last gives each delivery place the CT-e of its client. These groups
 * are hash maps keyed by number text, so the code that fills a map and the code that looks it up
 * must format keys alike.
 */
#include "src/integrations/trips/SQLViagemTrafegus.h"

#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

#include <QHash>

namespace korva::integracoes::viagens {

// The inner joins make an invoice and a carrier conditions for a row. This is the one statement
// here that leaves out a cancelled romaneio; the readers of drivers, places and documents still
// return rows for it.
std::optional<LinhaViagemTrafegus> ConsultaViagemTrafegus(double sequencialRomaneio, double codigoEmpresa)
{
    // The grouping folds all invoices into one row: values of 100.10, null and 50.25 give a cargo
    // of 150.35. A join added here that matched several rows per invoice would multiply that sum.
    // An invoice with a null state on either side does not count as interstate, since the
    // comparison is then null and BOOL_OR skips it.
    platform::db::Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT R.SEQUENCIAL_ROMANEIO AS VIAG_CODIGO_EXTERNO,
       CASE WHEN BOOL_OR(N.UF_DEST <> N.UF) THEN '2' ELSE '1' END AS VIAG_TTRA_CODIGO,
       PA.CODIGO_PGR_PADRAO AS VIAG_PGPG_CODIGO,
       T.CGC AS DOCUMENTO_TRANSPORTADOR, T.RAZAO_SOCIAL, T.ID_ENTIDADE,
       ROUND(SUM(COALESCE(N.VALOR_TOTAL, 0)), 2) AS VIAG_VALOR_CARGA
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
  JOIN KORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN KORVA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA
 WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND (:EMPRESA = 0 OR R.CODIGO_EMPRESA = :EMPRESA)
   AND COALESCE(R.SITUACAO, ' ') <> 'C'
 GROUP BY R.SEQUENCIAL_ROMANEIO, PA.CODIGO_PGR_PADRAO, T.CGC, T.RAZAO_SOCIAL, T.ID_ENTIDADE)SQL"));
    q.ParamByName("ROMANEIO")->SetAsFloat(sequencialRomaneio);
    q.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    LinhaViagemTrafegus linha;
    linha.cabecalho.codigoExterno = q.FieldByName("VIAG_CODIGO_EXTERNO")->AsString();
    linha.cabecalho.tipoTransporte = q.FieldByName("VIAG_TTRA_CODIGO")->AsString();
    linha.cabecalho.codigoPgr = q.FieldByName("VIAG_PGPG_CODIGO")->AsString();
    linha.cabecalho.documentoTransportador = q.FieldByName("DOCUMENTO_TRANSPORTADOR")->AsString();
    // The sum is over non-null terms and at least one invoice, so this column is never null and
    // can be read as a decimal without a test.
    linha.cabecalho.valorCarga = q.FieldByName("VIAG_VALOR_CARGA")->AsDecimal();
    linha.razaoSocial = q.FieldByName("RAZAO_SOCIAL")->AsString();
    linha.idEntidade = q.FieldByName("ID_ENTIDADE")->AsString();
    return linha;
}

// The employee is an inner join and the entity a left join: a driver without an entity still
// yields a row, with a null tax number, while a romaneio without a matching employee yields an
// empty list.
QVector<MotoristaTrafegus> ConsultaMotoristasTrafegus(double sequencialRomaneio, double codigoEmpresa)
{
    platform::db::Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT F.NOME AS MOTORISTA_NOME, E.CPF_CNPJ AS CPF_MOTO
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA
  LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND (:EMPRESA = 0 OR R.CODIGO_EMPRESA = :EMPRESA))SQL"));
    q.ParamByName("ROMANEIO")->SetAsFloat(sequencialRomaneio);
    q.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
    q.Open();
    QVector<MotoristaTrafegus> motoristas;
    for (; !q.Eof(); q.Next())
        motoristas.append({q.FieldByName("MOTORISTA_NOME")->AsString(), q.FieldByName("CPF_MOTO")->AsString()});
    return motoristas;
}

std::optional<LocalViagem> ConsultaOrigemEmpresaTrafegus(double sequencialRomaneio, double codigoEmpresa)
{
    // Several clients may share the company's tax number. The lateral subquery takes the one with
    // the lowest CODIGO_CLIENTE, so the result stays at one row per company, and joining it on
    // TRUE from the left keeps the company when no client matches.
    platform::db::Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT EM.NOME_FANTASIA, EM.ENDERECO, EM.CEP, EM.NUMERO, EM.BAIRRO, EM.CIDADE, EM.UF,
       C.LATITUDE AS REFE_LATITUDE, C.LONGITUDE AS REFE_LONGITUDE
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = R.CODIGO_EMPRESA
  LEFT JOIN LATERAL (SELECT CL.LATITUDE, CL.LONGITUDE FROM KORVA_FIN.CLIENTE CL
                      WHERE CL.CGC = EM.CGC ORDER BY CL.CODIGO_CLIENTE LIMIT 1) C ON TRUE
 WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND (:EMPRESA = 0 OR R.CODIGO_EMPRESA = :EMPRESA))SQL"));
    q.ParamByName("ROMANEIO")->SetAsFloat(sequencialRomaneio);
    q.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    LocalViagem origem;
    // The address is copied as stored; the cutting and digit filtering done for delivery places is
    // not applied to the origin.
    origem.descricao = q.FieldByName("NOME_FANTASIA")->AsString();
    origem.logradouro = q.FieldByName("ENDERECO")->AsString();
    origem.cep = q.FieldByName("CEP")->AsString();
    origem.numero = q.FieldByName("NUMERO")->AsString();
    origem.bairro = q.FieldByName("BAIRRO")->AsString();
    origem.cidade = q.FieldByName("CIDADE")->AsString();
    origem.estado = q.FieldByName("UF")->AsString();
    origem.latitude = q.FieldByName("REFE_LATITUDE")->AsString();
    origem.longitude = q.FieldByName("REFE_LONGITUDE")->AsString();
    return origem;
}

namespace {

using platform::db::Query;

// Binds the two parameters shared by the statements below. A statement passed here has to name
// both :ROMANEIO and :EMPRESA.
void Parametros(Query& q, double sequencialRomaneio, double codigoEmpresa)
{
    q.ParamByName("ROMANEIO")->SetAsFloat(sequencialRomaneio);
    q.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
}

// Whole-number keys and document numbers as plain digits.
QString Numero(const platform::db::Field* campo)
{
    // ID_CTE and CODIGO_CLIENTE pass through here both when a map is filled and when it is
    // searched. A key written another way on one side, such as "12.0" against "12", would find
    // nothing. Null becomes an empty string.
    return campo->IsNull() ? QString() : campo->AsDecimal().Normalized().ToString();
}

// Keeps a missing amount apart from a real zero: null gives nullopt, 0 gives a value.
std::optional<platform::Decimal> Valor(const platform::db::Field* campo)
{
    if (campo->IsNull())
        return std::nullopt;
    return campo->AsDecimal();
}

// Turns "12345-678" into "12345678"; a text without digits becomes empty.
QString SoDigitos(const QString& texto)
{
    QString digitos;
    for (const QChar c : texto)
        if (c.isDigit())
            digitos.append(c);
    return digitos;
}

using NotasPorConhecimento = QHash<QString, QVector<NotaConhecimento>>;

// Every NF-e of the romaneio's outgoing invoices a CT-e trip carries, by CT-e:
// one statement for the whole trip, not one per CT-e.
NotasPorConhecimento LeNotasPorConhecimento(double sequencialRomaneio, double codigoEmpresa)
{
    Query q(&BancoCompartilhado());
    // The GROUP BY has no aggregate and serves to remove duplicates: invoice rows that share CT-e,
    // NF-e and order collapse into one, while an NF-e split over two orders stays twice, once per
    // order. The situation of the CT-e is not tested here, so the map may hold notes of
    // unauthorised ones; they are not picked up, because the CT-e queries that search the map
    // filter on situation 'A'.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT V.ID_CTE, NF.NUMERO_DOCUMENTO AS VNFI_NUMERO,
       N.SEQUENCIAL_PEDIDO AS VNFI_PEDIDO,
       NF.VALOR_TOTAL AS VNFI_VALOR
  FROM KORVA_MAT.NOTA_SAIDA N
  JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO
  JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
  JOIN KORVA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
  JOIN KORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM
 WHERE N.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND (:EMPRESA = 0 OR R.CODIGO_EMPRESA = :EMPRESA)
 GROUP BY V.ID_CTE, NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, N.SEQUENCIAL_PEDIDO, NF.VALOR_TOTAL
 ORDER BY V.ID_CTE, NF.NUMERO_DOCUMENTO, NF.ID_NOTA_FISCAL)SQL"));
    Parametros(q, sequencialRomaneio, codigoEmpresa);
    q.Open();
    NotasPorConhecimento notas;
    // The first note of a CT-e creates its list and later ones are appended, so each list keeps
    // the statement's order by document number.
    for (; !q.Eof(); q.Next())
        notas[Numero(q.FieldByName("ID_CTE"))].append({Numero(q.FieldByName("VNFI_NUMERO")),
                                                        Numero(q.FieldByName("VNFI_PEDIDO")),
                                                        Valor(q.FieldByName("VNFI_VALOR"))});
    return notas;
}

// Builds a CT-e from the current row of q, which must be open, on a row, and select ID_CTE,
// NUMERO_DOCUMENTO and VALOR_PRESTACAO_SERVICO_TOTAL. A CT-e absent from the map gets an empty
// note list.
ConhecimentoViagem LeConhecimento(Query& q, const NotasPorConhecimento& notas)
{
    ConhecimentoViagem c;
    c.numero = Numero(q.FieldByName("NUMERO_DOCUMENTO"));
    c.valor = Valor(q.FieldByName("VALOR_PRESTACAO_SERVICO_TOTAL"));
    c.notas = notas.value(Numero(q.FieldByName("ID_CTE")));
    return c;
}

// The authorised CT-e of the romaneio by the client their invoices were issued to.
QHash<QString, QVector<ConhecimentoViagem>> ConhecimentosPorCliente(double sequencialRomaneio, double codigoEmpresa,
                                                                     const NotasPorConhecimento& notas)
{
    Query q(&BancoCompartilhado());
    // Without DISTINCT a CT-e covering three invoices of one client would be listed three times.
    // One that covers invoices of two clients appears under both, and each copy carries all its
    // NF-e of the romaneio, because the notes are keyed by CT-e and not by client.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT DISTINCT N.CODIGO_CLIENTE, CT.ID_CTE, CT.NUMERO_DOCUMENTO,
       CT.VALOR_PRESTACAO_SERVICO_TOTAL
  FROM KORVA_MAT.NOTA_SAIDA N
  JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO
  JOIN KORVA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
  JOIN KORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM
  JOIN KORVA_FIS.CTE CT ON CT.ID_CTE = V.ID_CTE
 WHERE N.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND (:EMPRESA = 0 OR R.CODIGO_EMPRESA = :EMPRESA)
   AND CT.SITUACAO = 'A'
 ORDER BY N.CODIGO_CLIENTE, CT.NUMERO_DOCUMENTO, CT.ID_CTE)SQL"));
    Parametros(q, sequencialRomaneio, codigoEmpresa);
    q.Open();
    QHash<QString, QVector<ConhecimentoViagem>> porCliente;
    for (; !q.Eof(); q.Next())
        porCliente[Numero(q.FieldByName("CODIGO_CLIENTE"))].append(LeConhecimento(q, notas));
    return porCliente;
}

std::optional<ConhecimentoViagem> ConhecimentoUltimaEntrega(double sequencialRomaneio, double codigoEmpresa,
                                                            const NotasPorConhecimento& notas)
{
    Query q(&BancoCompartilhado());
    // Ascending loading order with LIMIT 1 picks the CT-e of the lowest position: with orders at 3
    // and 1, the one at 1 wins. Document number and ID_CTE break ties, so repeated reads give the
    // same CT-e. The inner join to PEDIDO passes over invoices without an order.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT CT.ID_CTE, CT.NUMERO_DOCUMENTO, CT.VALOR_PRESTACAO_SERVICO_TOTAL
  FROM KORVA_MAT.NOTA_SAIDA N
  JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
  JOIN KORVA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
  JOIN KORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM
  JOIN KORVA_FIS.CTE CT ON CT.ID_CTE = V.ID_CTE
 WHERE N.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND (:EMPRESA = 0 OR R.CODIGO_EMPRESA = :EMPRESA)
   AND CT.SITUACAO = 'A'
 ORDER BY P.ORDEM_CARREGAMENTO, CT.NUMERO_DOCUMENTO, CT.ID_CTE
 LIMIT 1)SQL"));
    Parametros(q, sequencialRomaneio, codigoEmpresa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return LeConhecimento(q, notas);
}

}  // namespace

// CODIGO_VEICULO is matched against the fleet's ID_EQUIPAMENTO by an inner join, so a code unknown
// to the fleet gives an empty list and not a blank plate.
QVector<VeiculoTrafegus> ConsultaVeiculosTrafegus(double sequencialRomaneio, double codigoEmpresa)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT E.PLACA, E.UF_PLACA
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_FRO.EQUIPAMENTO E ON E.ID_EQUIPAMENTO = R.CODIGO_VEICULO
 WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND (:EMPRESA = 0 OR R.CODIGO_EMPRESA = :EMPRESA))SQL"));
    Parametros(q, sequencialRomaneio, codigoEmpresa);
    q.Open();
    QVector<VeiculoTrafegus> veiculos;
    for (; !q.Eof(); q.Next())
        veiculos.append({q.FieldByName("PLACA")->AsString(), q.FieldByName("UF_PLACA")->AsString()});
    return veiculos;
}

// A missing romaneio gives an empty string rather than an error.
QString ConsultaCoordenadasTrafegus(double sequencialRomaneio, double codigoEmpresa)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT R.POLYLINE_ROTEIRIZADOR
  FROM KORVA_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND (:EMPRESA = 0 OR R.CODIGO_EMPRESA = :EMPRESA))SQL"));
    Parametros(q, sequencialRomaneio, codigoEmpresa);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName("POLYLINE_ROTEIRIZADOR")->AsString();
}

QVector<LocalEntregaTrafegus> ConsultaLocaisEntregaTrafegus(double sequencialRomaneio, double codigoEmpresa)
{
    // DISTINCT merges orders that share client, loading position and address, while one client at
    // two positions stays as two places. The outer SELECT exists so that the filter can use the
    // computed ESTADO. Its COALESCE keeps places with a null state, which a bare comparison with
    // 'EX' would drop.
    Query q(&BancoCompartilhado());
    // The address comes whole from the delivery place or whole from the client.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT CODIGO_CLIENTE, ORDEM_CARREGAMENTO, NOME_FANTASIA, ENDERECO, NUMERO,
       BAIRRO, CEP, ESTADO, LATITUDE, LONGITUDE, CODIGO_MUNICIPIO_IBGE
  FROM (SELECT DISTINCT C.CODIGO_CLIENTE, P.ORDEM_CARREGAMENTO, C.NOME_FANTAZIA AS NOME_FANTASIA,
               CASE WHEN LE.ID_LOCAL_ENTREGA IS NULL THEN C.ENDERECO ELSE LE.ENDERECO END AS ENDERECO,
               CASE WHEN LE.ID_LOCAL_ENTREGA IS NULL THEN C.NUMERO ELSE LE.NUMERO END AS NUMERO,
               CASE WHEN LE.ID_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE LE.BAIRRO END AS BAIRRO,
               CASE WHEN LE.ID_LOCAL_ENTREGA IS NULL THEN C.CEP ELSE LE.CEP END AS CEP,
               CASE WHEN LE.ID_LOCAL_ENTREGA IS NULL THEN C.UF ELSE LE.UF END AS ESTADO,
               CASE WHEN LE.ID_LOCAL_ENTREGA IS NULL THEN C.LATITUDE ELSE LE.LATITUDE END AS LATITUDE,
               CASE WHEN LE.ID_LOCAL_ENTREGA IS NULL THEN C.LONGITUDE ELSE LE.LONGITUDE END AS LONGITUDE,
               CI.CODIGO_MUNICIPIO_IBGE
          FROM KORVA_VEN.PEDIDO P
          JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
          JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = COALESCE(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)
          LEFT JOIN KORVA_FIN.LOCAL_ENTREGA LE ON LE.ID_LOCAL_ENTREGA = P.ID_LOCAL_ENTREGA
          LEFT JOIN KORVA_FIN.CIDADE CI
                 ON CI.ID_CIDADE = CASE WHEN LE.ID_LOCAL_ENTREGA IS NULL THEN C.ID_CIDADE ELSE LE.ID_CIDADE END
         WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO
           AND (:EMPRESA = 0 OR R.CODIGO_EMPRESA = :EMPRESA)) L
 WHERE COALESCE(ESTADO, '') <> 'EX'
 ORDER BY ORDEM_CARREGAMENTO, CODIGO_CLIENTE, ENDERECO, NUMERO)SQL"));
    Parametros(q, sequencialRomaneio, codigoEmpresa);
    q.Open();
    QVector<LocalEntregaTrafegus> locais;
    for (; !q.Eof(); q.Next()) {
        auto texto = [&q](const char* campo) { return q.FieldByName(campo)->AsString(); };
        LocalEntregaTrafegus l;
        l.codigoCliente = Numero(q.FieldByName("CODIGO_CLIENTE"));
        // The raw street is kept beside the formatted one because the destination later builds its
        // own form from it, without the number.
        l.rua = texto("ENDERECO");
        l.local.descricao = DescricaoLocal(texto("NOME_FANTASIA"));
        l.local.logradouro = LogradouroEntrega(l.rua, texto("NUMERO"));
        l.local.numero = texto("NUMERO");
        l.local.bairro = texto("BAIRRO").left(30);
        l.local.cep = SoDigitos(texto("CEP"));
        // For a delivery place cidade holds the IBGE municipality code, not a name. It comes from
        // the same source as the address, either the delivery place or the client.
        l.local.cidade = texto("CODIGO_MUNICIPIO_IBGE");
        l.local.estado = texto("ESTADO");
        // Coordinates are cut to ten characters, not rounded: "-23.5505199" becomes "-23.550519".
        // The sign and the point count towards the ten.
        l.local.latitude = texto("LATITUDE").left(10);
        l.local.longitude = texto("LONGITUDE").left(10);
        locais.append(l);
    }
    return locais;
}

QVector<ConhecimentoViagem> ConsultaConhecimentosTrafegus(double sequencialRomaneio, double codigoEmpresa,
                                                          const QString& codigoCliente)
{
    // Reads the notes and CT-e of the whole trip and then picks one client, so calling this once
    // per place would repeat both statements each time. codigoCliente must have the form Numero
    // produces; an unknown client gives an empty list.
    const NotasPorConhecimento notas = LeNotasPorConhecimento(sequencialRomaneio, codigoEmpresa);
    return ConhecimentosPorCliente(sequencialRomaneio, codigoEmpresa, notas).value(codigoCliente);
}

std::optional<ConhecimentoViagem> ConsultaConhecimentoUltimaEntregaTrafegus(double sequencialRomaneio,
                                                                             double codigoEmpresa)
{
    // The notes of the whole trip are read even though one CT-e is returned.
    return ConhecimentoUltimaEntrega(sequencialRomaneio, codigoEmpresa,
                                     LeNotasPorConhecimento(sequencialRomaneio, codigoEmpresa));
}

DadosViagem MontaDadosViagemTrafegus(double sequencialRomaneio, double codigoEmpresa, const QDateTime& agora)
{
    DadosViagem d;
    // When no header is found, cabecalho keeps its defaults and the assembly goes on, so a filled
    // document is no proof that the romaneio is active.
    if (const auto viagem = ConsultaViagemTrafegus(sequencialRomaneio, codigoEmpresa))
        d.cabecalho = viagem->cabecalho;
    for (const VeiculoTrafegus& v : ConsultaVeiculosTrafegus(sequencialRomaneio, codigoEmpresa))
        d.placas.append(v.placa);
    for (const MotoristaTrafegus& m : ConsultaMotoristasTrafegus(sequencialRomaneio, codigoEmpresa))
        d.cpfsMotoristas.append(m.cpf);
    // The moment comes from the caller; this function does not read the clock.
    d.agora = agora;
    d.coordenadas = ConsultaCoordenadasTrafegus(sequencialRomaneio, codigoEmpresa);
    if (const auto origem = ConsultaOrigemEmpresaTrafegus(sequencialRomaneio, codigoEmpresa))
        d.origem = *origem;
    // The CT-e and their NF-e are read once for the trip and handed to each place.
    const NotasPorConhecimento notas = LeNotasPorConhecimento(sequencialRomaneio, codigoEmpresa);
    // Needs the notes already loaded, since each CT-e copies its list while its row is read.
    const auto conhecimentos = ConhecimentosPorCliente(sequencialRomaneio, codigoEmpresa, notas);
    const QVector<LocalEntregaTrafegus> locais = ConsultaLocaisEntregaTrafegus(sequencialRomaneio, codigoEmpresa);
    // The match is between the client the invoice was issued to and the client receiving the
    // order. Where the two differ, the place finds no CT-e under its code and its list stays
    // empty. Two places of one client get the same list.
    for (const LocalEntregaTrafegus& l : locais) {
        LocalViagem local = l.local;
        local.conhecimentos = conhecimentos.value(l.codigoCliente);
        d.locais.append(local);
    }
    if (!locais.isEmpty()) {
        // The copy is taken from locais, not from d.locais, so the destination starts without the
        // CT-e of the first place.
        d.destino = locais.first().local;
        d.destino.logradouro = LogradouroDestino(locais.first().rua);
    }
    // Must follow the block above, whose assignment replaces the whole destination and would wipe
    // this list. It runs even without delivery places; the destination then holds the CT-e and no
    // address.
    if (const auto cte = ConhecimentoUltimaEntrega(sequencialRomaneio, codigoEmpresa, notas))
        d.destino.conhecimentos = {*cte};
    return d;
}

}  // namespace korva::integracoes::viagens
