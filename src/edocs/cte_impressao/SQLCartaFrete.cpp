#include "src/edocs/cte_impressao/SQLCartaFrete.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "src/edocs/cte_impressao/RegrasDacte.h"

#include <QStringList>

namespace korva::edoc::cte_impressao {

QList<CartaFrete> CartasFreteDosCTe(platform::db::Database& banco, const QList<qint64>& ctes)
{
    QList<CartaFrete> cartas;
    if (ctes.isEmpty())
        return cartas;
    QStringList ids;
    for (qint64 id : ctes)
        ids << QString::number(id);
    platform::db::Query q(&banco);
    // The ids travel as one parameter, never inside the statement.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT F.SEQUENCIAL_CARTA_FRETE,
       CAST(COALESCE(CAST(C.SERIE AS varchar), '') || CAST(C.NUMERO_DOCUMENTO AS varchar) AS numeric) AS NUMERO_CARTA_FRETE,
       COALESCE(C.CIOT, '') AS REGISTRO_CIOT
  FROM KORVA_FIS.CTE_CARTA_FRETE F
  JOIN KORVA_FIS.CTE C ON C.ID_CTE = F.ID_CTE
 WHERE F.ID_CTE = ANY (CAST(string_to_array(:ids, ',') AS numeric[]))
   AND COALESCE(C.SUBCONTRATADO_FROTA_PROPRIA, 0) = 0
 ORDER BY F.SEQUENCIAL_CARTA_FRETE)SQL"));
    q.ParamByName(QStringLiteral("ids"))->SetAsString(ids.join(QLatin1Char(',')));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        cartas << CartaFrete{q.FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE"))->AsLargeInt(),
                             q.FieldByName(QStringLiteral("NUMERO_CARTA_FRETE"))->AsLargeInt(),
                             q.FieldByName(QStringLiteral("REGISTRO_CIOT"))->AsString()};
    return cartas;
}

bool CTeComCartaImpressa(platform::db::Database& banco, qint64 idCte)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral("SELECT count(*) AS N FROM KORVA_FIS.CTE_CARTA_FRETE F "
                                   "JOIN KORVA_FIS.CTE_CARTA_FRETE_EMISSAO E ON E.ID_CTE_CARTA_FRETE = F.SEQUENCIAL_CARTA_FRETE "
                                   "WHERE F.ID_CTE = CAST(:id_cte AS numeric)"));
    q.ParamByName(QStringLiteral("id_cte"))->SetAsInteger(idCte);
    q.Open();
    return q.FieldByName(QStringLiteral("N"))->AsInteger() > 0;
}

qint64 EmitenteDoCTe(platform::db::Database& banco, qint64 idCte)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral("SELECT COALESCE(EMITENTE_ID_ENTIDADE, 0) AS EMITENTE FROM KORVA_FIS.CTE "
                                   "WHERE ID_CTE = CAST(:id_cte AS numeric)"));
    q.ParamByName(QStringLiteral("id_cte"))->SetAsInteger(idCte);
    q.Open();
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("EMITENTE"))->AsLargeInt();
}

bool RetiraCabecalhoCartaFrete(platform::db::Database& banco, qint64 emitenteIdEntidade)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral("SELECT count(*) AS N FROM KORVA_VEN.PARAMETROS "
                                   "WHERE SEQUENCIAL_TRANSPORTADORA = CAST(:emitente AS numeric) "
                                   "AND RETIRAR_CABECALHO_CARTA_FRETE = 1"));
    q.ParamByName(QStringLiteral("emitente"))->SetAsInteger(emitenteIdEntidade);
    q.Open();
    return q.FieldByName(QStringLiteral("N"))->AsInteger() > 0;
}

QList<OrdemAbastecimento> OrdensAbastecimentoDosCTe(platform::db::Database& banco, const QList<qint64>& ctes)
{
    QList<OrdemAbastecimento> ordens;
    if (ctes.isEmpty())
        return ordens;
    QStringList ids;
    for (qint64 id : ctes)
        ids << QString::number(id);
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT A.CODIGO_ORDEM_ABASTECIMENTO, V.DATA_EMISSAO, C.NUMERO_DOCUMENTO,
       E.NOME AS EMITENTE, E.CPF_CNPJ AS EMITENTE_CNPJ, E.FONE AS EMITENTE_FONE,
       E.LOGRADOURO, E.NUMERO_ENDERECO, E.BAIRRO, E.MUNICIPIO, E.UF,
       F.RAZAO_SOCIAL AS FORNECEDOR, VE.PLACA, M.NOME AS MOTORISTA, M.CPF AS MOTORISTA_CPF,
       A.QUANTIDADE, COALESCE(A.COMPLETAR_TANQUE, 0) AS COMPLETAR_TANQUE, MT.NOME AS COMBUSTIVEL, A.GERENTE
  FROM KORVA_FIS.CTE_VIAGEM_ABASTECIMENTO A
  JOIN KORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM
  JOIN KORVA_FIS.CTE C ON C.ID_CTE = V.ID_CTE
  LEFT JOIN KORVA_FIS.CATEGORIA_CTE CC ON CC.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE
  LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.EMITENTE_ID_ENTIDADE
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_FIS.CTE_VEICULO VE ON VE.ID_CTE_VEICULO = A.ID_CTE_VEICULO
  LEFT JOIN KORVA_FIS.CTE_MOTORISTA M ON M.ID_CTE_MOTORISTA = A.ID_CTE_MOTORISTA
  LEFT JOIN KORVA_MAT.MATERIAL MT ON MT.CODIGO_MATERIAL = A.CODIGO_MATERIAL
 WHERE C.ID_CTE = ANY (CAST(string_to_array(:ids, ',') AS numeric[]))
   AND A.DATA_CANCELAMENTO IS NULL
   AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL
   AND COALESCE(CC.DOCUMENTO_MANUAL, 0) = 0
 ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO, A.ID_CTE_VIAGEM_ABASTECIMENTO)SQL"));
    q.ParamByName(QStringLiteral("ids"))->SetAsString(ids.join(QLatin1Char(',')));
    q.Open();
    const auto texto = [&q](const char* campo) { return q.FieldByName(QLatin1String(campo))->AsString().trimmed(); };
    for (q.First(); !q.Eof(); q.Next()) {
        OrdemAbastecimento o;
        o.codigoOrdem = q.FieldByName(QStringLiteral("CODIGO_ORDEM_ABASTECIMENTO"))->AsLargeInt();
        const auto* data = q.FieldByName(QStringLiteral("DATA_EMISSAO"));
        o.data = data->IsNull() ? QString() : data->AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        o.numeroCte = texto("NUMERO_DOCUMENTO");
        o.emitente = texto("EMITENTE");
        o.emitenteCnpj = QStringLiteral("CNPJ: ") + texto("EMITENTE_CNPJ");
        o.emitenteFone = QStringLiteral("Fone: ") + texto("EMITENTE_FONE");
        QStringList endereco;
        for (const QString& parte : {texto("LOGRADOURO"), texto("NUMERO_ENDERECO"), texto("BAIRRO")})
            if (!parte.isEmpty())
                endereco << parte;
        QString cidade = texto("MUNICIPIO");
        if (!texto("UF").isEmpty())
            cidade += (cidade.isEmpty() ? QString() : QStringLiteral(" - ")) + texto("UF");
        if (!cidade.isEmpty())
            endereco << cidade;
        o.emitenteEndereco = endereco.join(QStringLiteral(", "));
        o.fornecedor = texto("FORNECEDOR");
        o.placa = texto("PLACA");
        o.motorista = QStringLiteral("Motorista: ") + texto("MOTORISTA");
        o.motoristaCpf = QStringLiteral("CPF: ") + texto("MOTORISTA_CPF");
        o.quantidade = QuantidadeAbastecimento(q.FieldByName(QStringLiteral("COMPLETAR_TANQUE"))->AsInteger() == 1,
                                               q.FieldByName(QStringLiteral("QUANTIDADE"))->AsDecimal());
        o.combustivel = texto("COMBUSTIVEL");
        o.gerente = texto("GERENTE");
        ordens << o;
    }
    return ordens;
}

}  // namespace korva::edoc::cte_impressao
