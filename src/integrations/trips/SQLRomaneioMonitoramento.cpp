#include "src/integrations/trips/SQLRomaneioMonitoramento.h"

#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

namespace korva::integracoes::viagens {

using platform::db::Query;

RomaneioMonitoramento LeRomaneioMonitoramento(double codigoEmpresa, double sequencialRomaneio)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT R.SEQUENCIAL_ROMANEIO, COALESCE(R.ID_VIAGEM_TRAFEGUS, '0') AS ID_VIAGEM_TRAFEGUS,
       R.CODIGO_VEICULO, R.CODIGO_MOTORISTA, REPLACE(E.PLACA, ' ', '') AS PLACA_VEICULO,
       CASE E.TIPO_RODADO WHEN '00' THEN '1' WHEN '03' THEN '2' WHEN '01' THEN '3' WHEN '04' THEN '5'
                          WHEN '05' THEN '6' WHEN '02' THEN '7' END AS TIPO_RODADO,
       EM.CPF_CNPJ AS CPF_CNPJ_MOTORISTA, F.NOME, F.ID_ENTIDADE AS ID_ENTIDADE_MOTORISTA,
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
    if (q.IsEmpty())
        return r;
    auto texto = [&q](const char* campo) { return q.FieldByName(campo)->AsString(); };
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
    t.razaoSocial = texto("RAZAO_SOCIAL");
    t.documentoTransportador = texto("CNPJ_TRANSPORTADORA");
    return r;
}

}  // namespace korva::integracoes::viagens
