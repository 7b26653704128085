/*
 * Reads one load list from the shared connection into plain structs for the monitoring window. One
 * function joins the first order, vehicle, driver and carrier; the other reads the carrier, the
 * delivery assistant and the vehicle description. Both bind company and load list, return a
 * default struct when no row comes back, and write nothing. They keep no state between calls, so
 * they can be called in either order.
 */
#include "src/integrations/trips/SQLRomaneioMonitoramento.h"

#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

namespace korva::integracoes::viagens {

using platform::db::Query;

RomaneioMonitoramento LeRomaneioMonitoramento(double codigoEmpresa, double sequencialRomaneio)
{
    Query q(&BancoCompartilhado());
    // Order and vehicle are inner joins, so a load list lacking either gives no row; driver and
    // carrier are left joins and may come back null. The joins repeat the load list once per
    // order, and the sort with LIMIT 1 keeps the lowest order number. The plate loses its spaces
    // ("ABC 1234" becomes "ABC1234"), and a TIPO_RODADO outside the six listed codes gives null.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT R.SEQUENCIAL_ROMANEIO, COALESCE(R.ID_VIAGEM_TRAFEGUS, '0') AS ID_VIAGEM_TRAFEGUS,
       R.CODIGO_VEICULO, R.CODIGO_MOTORISTA, REPLACE(E.PLACA, ' ', '') AS PLACA_VEICULO,
       CASE E.TIPO_RODADO WHEN '00' THEN '1' WHEN '03' THEN '2' WHEN '01' THEN '3' WHEN '04' THEN '5'
                          WHEN '05' THEN '6' WHEN '02' THEN '7' END AS TIPO_RODADO,
       EM.CPF_CNPJ AS CPF_CNPJ_MOTORISTA, F.NOME, F.ID_ENTIDADE AS ID_ENTIDADE_MOTORISTA, F.ID_MOTORISTA_TRAFEGUS,
       T.RAZAO_SOCIAL, ET.CPF_CNPJ AS CNPJ_TRANSPORTADORA
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
  JOIN KORVA_FRO.EQUIPAMENTO E ON E.ID_EQUIPAMENTO = R.CODIGO_VEICULO
  LEFT JOIN KORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA
  LEFT JOIN KORVA_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = F.ID_ENTIDADE
  LEFT JOIN KORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN KORVA_VEN.ENTIDADE ET ON ET.ID_ENTIDADE = T.ID_ENTIDADE
 WHERE R.CODIGO_EMPRESA = :EMPRESA AND R.SEQUENCIAL_ROMANEIO = :ROMANEIO
 ORDER BY P.SEQUENCIAL_PEDIDO
 LIMIT 1)SQL"));
    q.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
    q.ParamByName("ROMANEIO")->SetAsFloat(sequencialRomaneio);
    q.Open();
    RomaneioMonitoramento r;
    // The default struct still has encontrado false, which is how the caller tells that nothing
    // was found.
    if (q.IsEmpty())
        return r;
    auto texto = [&q](const char* campo) { return q.FieldByName(campo)->AsString(); };
    // Keys are read as doubles and written with no decimals: 1234567 gives "1234567", where the
    // default number format would give "1.23457e+06". A null key becomes an empty string, so it
    // can't be taken for key 0.
    auto chave = [&q](const char* campo) {
        return q.FieldByName(campo)->IsNull() ? QString() : QString::number(q.FieldByName(campo)->AsFloat(), 'f', 0);
    };
    r.encontrado = true;
    r.sequencialRomaneio = chave("SEQUENCIAL_ROMANEIO");
    r.codigoMotorista = chave("CODIGO_MOTORISTA");
    r.nomeMotorista = texto("NOME");
    RomaneioTrafegus& t = r.trafegus;
    t.idViagem = texto("ID_VIAGEM_TRAFEGUS");
    t.codigoVeiculo = chave("CODIGO_VEICULO");
    t.placa = texto("PLACA_VEICULO");
    t.tipoRodado = texto("TIPO_RODADO");
    t.cpfMotorista = texto("CPF_CNPJ_MOTORISTA");
    t.nomeMotorista = r.nomeMotorista;
    t.idEntidadeMotorista = chave("ID_ENTIDADE_MOTORISTA");
    t.idMotoristaTrafegus = texto("ID_MOTORISTA_TRAFEGUS");
    t.razaoSocial = texto("RAZAO_SOCIAL");
    t.documentoTransportador = texto("CNPJ_TRANSPORTADORA");
    return r;
}

}  // namespace korva::integracoes::viagens

namespace korva::integracoes::viagens {

AjudanteRomaneio LeAjudanteRomaneio(double codigoEmpresa, double sequencialRomaneio)
{
    Query q(&BancoCompartilhado());
    // Orders are not joined here and every join is a left join, so a load list without orders,
    // carrier or assistant still returns its row.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT T.RAZAO_SOCIAL, F1.ID_ENTIDADE AS ID_ENTIDADE_ENTREGADOR,
       E1.CPF_CNPJ AS CPF_CNPJ_ENTREGADOR, F1.NOME AS ENTREGADOR_NOME,
       SUBSTR(KORVA_FRO.DESCRICAO_VEICULO(R.CODIGO_VEICULO), 1, 100) AS VEICULO_DESCRICAO,
       CASE WHEN R.CODIGO_ENTREGADOR IS NULL AND R.CODIGO_ENTREGADOR2 IS NULL THEN 0 ELSE 1 END AS POSSUI_ENTREGADOR
  FROM KORVA_VEN.ROMANEIO R
  LEFT JOIN KORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN KORVA_RH.FUNCIONARIO F1 ON F1.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR
  LEFT JOIN KORVA_VEN.ENTIDADE E1 ON E1.ID_ENTIDADE = F1.ID_ENTIDADE
 WHERE R.CODIGO_EMPRESA = :EMPRESA AND R.SEQUENCIAL_ROMANEIO = :ROMANEIO)SQL"));
    q.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
    q.ParamByName("ROMANEIO")->SetAsFloat(sequencialRomaneio);
    q.Open();
    AjudanteRomaneio a;
    if (q.IsEmpty())
        return a;
    // Either assistant column sets this flag, while id, document and name below come from the
    // first assistant alone. With just CODIGO_ENTREGADOR2 filled, the flag is true and
    // idEntidadeEntregador stays empty.
    a.possuiEntregador = q.FieldByName("POSSUI_ENTREGADOR")->AsInteger() == 1;
    a.razaoSocial = q.FieldByName("RAZAO_SOCIAL")->AsString();
    a.idEntidadeEntregador = q.FieldByName("ID_ENTIDADE_ENTREGADOR")->IsNull()
                                 ? QString()
                                 : QString::number(q.FieldByName("ID_ENTIDADE_ENTREGADOR")->AsFloat(), 'f', 0);
    a.cpfEntregador = q.FieldByName("CPF_CNPJ_ENTREGADOR")->AsString();
    a.nomeEntregador = q.FieldByName("ENTREGADOR_NOME")->AsString();
    a.veiculoDescricao = q.FieldByName("VEICULO_DESCRICAO")->AsString();
    return a;
}

}  // namespace korva::integracoes::viagens
