/*
 * Reads from the database what the freight letters and the fuel-supply orders of a list of CT-e
 * print, and answers three smaller questions about a CT-e or its emitter. The two list functions
 * work alike: an empty list returns at once, otherwise the ids go to the server as one
 * comma-joined parameter and each row becomes a struct made mostly of texts ready to print. Every
 * function opens its own query on the caller's database and shares no state with the others. The
 * id EmitenteDoCTe returns is what RetiraCabecalhoCartaFrete expects.
 */
#include "src/edocs/cte_impressao/SQLCartaFrete.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "src/edocs/cte_impressao/RegrasDacte.h"
#include "src/foundation/core/Formatacao.h"

#include <QStringList>

namespace korva::edoc::cte_impressao {

namespace {

// "street, number, district, city - UF", empty parts left out.
QString Endereco(const QString& logradouro, const QString& numero, const QString& bairro, const QString& municipio,
                 const QString& uf)
{
    // Only truly empty parts are skipped, so callers trim first; a part made of blanks would leave
    // a stray comma. "Rua A", "10", no district, "Santos" and "SP" give "Rua A, 10, Santos - SP".
    QStringList partes;
    for (const QString& parte : {logradouro, numero, bairro})
        if (!parte.isEmpty())
            partes << parte;
    // City and state are joined apart from the rest because a dash, not a comma, separates them. A
    // state without a city stands alone as "SP", without a leading dash.
    QString cidade = municipio;
    if (!uf.isEmpty())
        cidade += (cidade.isEmpty() ? QString() : QStringLiteral(" - ")) + uf;
    if (!cidade.isEmpty())
        partes << cidade;
    return partes.join(QStringLiteral(", "));
}

}  // namespace

// One struct per letter, so a CT-e with two letters yields two, both with the same driver, plates
// and CT-e total. Emitter and taker are outer joins, so a letter lacking either still comes back.
// A null own-fleet flag counts as 0 and keeps the letter.
QList<CartaFrete> CartasFreteDosCTe(platform::db::Database& banco, const QList<qint64>& ctes)
{
    QList<CartaFrete> cartas;
    if (ctes.isEmpty())
        return cartas;
    QStringList ids;
    for (qint64 id : ctes)
        ids << QString::number(id);
    // The number is joined as text and cast back: series 1 and number 234 give 1234, and a null
    // series gives just 234. Both driver subqueries must keep the same ORDER BY, or name and CPF
    // could come from different drivers. Plates are grouped so a repeated one appears once; a
    // plate whose rows all have TIPO_RODADO '00' sorts after the others, and the lowest vehicle id
    // decides within each group.
    platform::db::Query q(&banco);
    // The ids travel as one parameter, never inside the statement. The taker
    // by its role (0 sender, 1 shipper, 2 receiver, 3 recipient, 4 itself).
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT F.SEQUENCIAL_CARTA_FRETE,
       CAST(COALESCE(CAST(C.SERIE AS varchar), '') || CAST(C.NUMERO_DOCUMENTO AS varchar) AS numeric) AS NUMERO_CARTA_FRETE,
       COALESCE(C.CIOT, '') AS REGISTRO_CIOT,
       E.NOME AS EMITENTE, E.CPF_CNPJ AS EMITENTE_CNPJ, E.INSCRICAO_ESTADUAL AS EMITENTE_IE,
       E.LOGRADOURO, E.NUMERO_ENDERECO, E.BAIRRO, E.MUNICIPIO, E.UF, E.CEP,
       T.NOME AS TOMADOR,
       (SELECT M.NOME FROM KORVA_FIS.CTE_MOTORISTA M WHERE M.ID_CTE = C.ID_CTE
         ORDER BY M.ORDEM, M.ID_CTE_MOTORISTA LIMIT 1) AS MOTORISTA,
       (SELECT M.CPF FROM KORVA_FIS.CTE_MOTORISTA M WHERE M.ID_CTE = C.ID_CTE
         ORDER BY M.ORDEM, M.ID_CTE_MOTORISTA LIMIT 1) AS MOTORISTA_CPF,
       (SELECT string_agg(P.PLACA, ', ' ORDER BY P.REBOQUE, P.PRIMEIRO)
          FROM (SELECT VE.PLACA, MIN(CASE WHEN VE.TIPO_RODADO = '00' THEN 1 ELSE 0 END) AS REBOQUE,
                       MIN(VE.ID_CTE_VEICULO) AS PRIMEIRO
                  FROM KORVA_FIS.CTE_VEICULO VE WHERE VE.ID_CTE = C.ID_CTE AND VE.PLACA IS NOT NULL
                 GROUP BY VE.PLACA) P) AS VEICULOS,
       F.VALOR_SUBCONTRATACAO, C.VALOR_PRESTACAO_SERVICO_TOTAL
  FROM KORVA_FIS.CTE_CARTA_FRETE F
  JOIN KORVA_FIS.CTE C ON C.ID_CTE = F.ID_CTE
  LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.EMITENTE_ID_ENTIDADE
  LEFT JOIN KORVA_VEN.ENTIDADE T ON T.ID_ENTIDADE = CASE C.TOMADOR_PAPEL WHEN 0 THEN C.REMETENTE_ID_ENTIDADE
                                                                        WHEN 1 THEN C.EXPEDIDOR_ID_ENTIDADE
                                                                        WHEN 2 THEN C.RECEBEDOR_ID_ENTIDADE
                                                                        WHEN 3 THEN C.DESTINATARIO_ID_ENTIDADE
                                                                        ELSE C.TOMADOR_ID_ENTIDADE END
 WHERE F.ID_CTE = ANY (CAST(string_to_array(:ids, ',') AS numeric[]))
   AND COALESCE(C.SUBCONTRATADO_FROTA_PROPRIA, 0) = 0
 ORDER BY F.SEQUENCIAL_CARTA_FRETE)SQL"));
    // Ids 12 and 15 travel as "12,15", which string_to_array splits again, so this separator must
    // match the one in the statement.
    q.ParamByName(QStringLiteral("ids"))->SetAsString(ids.join(QLatin1Char(',')));
    q.Open();
    // Both lambdas hold q by reference and read the row it stands on, so they belong inside the
    // loop. The trim also gives Endereco the truly empty parts it tests for.
    const auto texto = [&q](const char* campo) { return q.FieldByName(QLatin1String(campo))->AsString().trimmed(); };
    // A null amount becomes an empty text, while a stored zero is still formatted with two
    // decimals, so the two stay distinguishable in the struct.
    const auto valor = [&q](const char* campo) {
        const auto* f = q.FieldByName(QLatin1String(campo));
        return f->IsNull() ? QString() : korva::FormatFloat(QStringLiteral("#,0.00"), f->AsDecimal());
    };
    for (q.First(); !q.Eof(); q.Next()) {
        CartaFrete c;
        c.sequencial = q.FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE"))->AsLargeInt();
        c.numero = q.FieldByName(QStringLiteral("NUMERO_CARTA_FRETE"))->AsLargeInt();
        c.registroCiot = q.FieldByName(QStringLiteral("REGISTRO_CIOT"))->AsString();
        c.emitente = texto("EMITENTE");
        c.emitenteCnpj = texto("EMITENTE_CNPJ");
        c.emitenteIe = texto("EMITENTE_IE");
        c.emitenteEndereco = Endereco(texto("LOGRADOURO"), texto("NUMERO_ENDERECO"), texto("BAIRRO"),
                                      texto("MUNICIPIO"), texto("UF"));
        c.emitenteCep = texto("CEP");
        c.tomador = texto("TOMADOR");
        c.motorista = texto("MOTORISTA");
        c.motoristaCpf = texto("MOTORISTA_CPF");
        c.veiculos = texto("VEICULOS");
        c.valorFrete = valor("VALOR_SUBCONTRATACAO");
        c.valorCte = valor("VALOR_PRESTACAO_SERVICO_TOTAL");
        cartas << c;
    }
    return cartas;
}

// The join gives one row per emission, so a letter emitted three times counts 3 and one without
// emissions counts 0. An aggregate without GROUP BY returns exactly one row, hence no Eof test
// before N is read.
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

// The result 0 covers two cases: a CT-e whose emitter is null, handled by COALESCE, and an id with
// no CT-e, handled by the Eof test before the field is read.
qint64 EmitenteDoCTe(platform::db::Database& banco, qint64 idCte)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral("SELECT COALESCE(EMITENTE_ID_ENTIDADE, 0) AS EMITENTE FROM KORVA_FIS.CTE "
                                   "WHERE ID_CTE = CAST(:id_cte AS numeric)"));
    q.ParamByName(QStringLiteral("id_cte"))->SetAsInteger(idCte);
    q.Open();
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("EMITENTE"))->AsLargeInt();
}

// True needs a parameter row of this emitter with the flag at 1. Without a row, or with a null
// flag, the count is 0 and the header stays.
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

// Vehicle and driver are the ones the order itself names, unlike the letters, which take the
// CT-e's first driver and list its plates. The category is an outer join under COALESCE, so a CT-e
// without a category counts as non-manual instead of dropping out. The row id as second sort key
// keeps the sequence fixed when rows share an order code.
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
        // Null is tested before the conversion, so a trip without an emission date gets an empty
        // text; 5 March 2024 comes out as 05/03/2024.
        const auto* data = q.FieldByName(QStringLiteral("DATA_EMISSAO"));
        o.data = data->IsNull() ? QString() : data->AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        o.numeroCte = texto("NUMERO_DOCUMENTO");
        o.emitente = texto("EMITENTE");
        // The label is part of the text and stays even when the value is empty: an emitter without
        // a phone gives just "Fone: ". The driver and CPF texts below follow the same rule.
        o.emitenteCnpj = QStringLiteral("CNPJ: ") + texto("EMITENTE_CNPJ");
        o.emitenteFone = QStringLiteral("Fone: ") + texto("EMITENTE_FONE");
        o.emitenteEndereco = Endereco(texto("LOGRADOURO"), texto("NUMERO_ENDERECO"), texto("BAIRRO"),
                                      texto("MUNICIPIO"), texto("UF"));
        o.fornecedor = texto("FORNECEDOR");
        o.placa = texto("PLACA");
        o.motorista = QStringLiteral("Motorista: ") + texto("MOTORISTA");
        o.motoristaCpf = QStringLiteral("CPF: ") + texto("MOTORISTA_CPF");
        // Only the value 1 sets the fill-the-tank flag; the statement has already turned null into
        // 0. Flag and stored quantity are both handed over, and QuantidadeAbastecimento decides
        // the text.
        o.quantidade = QuantidadeAbastecimento(q.FieldByName(QStringLiteral("COMPLETAR_TANQUE"))->AsInteger() == 1,
                                               q.FieldByName(QStringLiteral("QUANTIDADE"))->AsDecimal());
        o.combustivel = texto("COMBUSTIVEL");
        o.gerente = texto("GERENTE");
        ordens << o;
    }
    return ordens;
}

}  // namespace korva::edoc::cte_impressao
