#include "src/integrations/trips/SQLViagemTrafegus.h"

#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

namespace korva::integracoes::viagens {

std::optional<LinhaViagemTrafegus> ConsultaViagemTrafegus(double sequencialRomaneio, double codigoEmpresa)
{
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
    linha.cabecalho.valorCarga = q.FieldByName("VIAG_VALOR_CARGA")->AsDecimal();
    linha.razaoSocial = q.FieldByName("RAZAO_SOCIAL")->AsString();
    linha.idEntidade = q.FieldByName("ID_ENTIDADE")->AsString();
    return linha;
}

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

}  // namespace korva::integracoes::viagens
