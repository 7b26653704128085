/*
 * Completes header fields of an incoming invoice from the database: series, rural property and
 * letterhead control. The routines that write take the live header dataset, read what was typed,
 * query with it and put the result back into the same record. They write only while the dataset is
 * in Insert or Edit state, so browsing a stored invoice leaves it unchanged. The SQL builders only
 * return statement text, and TimbradoDoParceiro returns its row without touching the dataset;
 * SaiDoTimbrado decides what to do with that answer.
 */
#include "src/invoice_entry/SeriePropriedadeRural.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::nota_entrada {

using platform::db::DataSetState;

QString SQLEspecieSerie()
{
    // The pattern test guards the CAST: a series with letters would raise a database error and the
    // whole row would be lost, whereas here only SERIE_FORMATADA comes back null. With layout
    // '000' a default series of ' 7 ' gives '007'; LTRIM takes off the blank that TO_CHAR reserves
    // for the sign.
    return QStringLiteral(R"SQL(SELECT M.ESPECIE_PADRAO, M.SERIE_PADRAO,
       CASE WHEN M.FORMATO_SERIE IS NOT NULL AND M.SERIE_PADRAO ~ '^ *[0-9]+ *$'
            THEN LTRIM(TO_CHAR(CAST(M.SERIE_PADRAO AS NUMERIC), M.FORMATO_SERIE)) END SERIE_FORMATADA,
       M.FORMATO_SERIE
  FROM KORVA_FIS.MODELO_DOCUMENTO_EFD M
 WHERE M.CODIGO = :CODIGO)SQL");
}

void FormataSerie(platform::db::DataSet& Cabecalho, const QString& FormatoSerie)
{
    // FormatoSerie only decides whether there is work to do. The layout applied is read again from
    // the model's row, so CODIGO_MODELO_DOCUMENTO must already be filled in the header.
    platform::db::Field* serie = Cabecalho.FieldByName("SERIE");
    if (FormatoSerie.isEmpty() || serie->AsString().isEmpty())
        return;
    const QVariant formatada = korva::sql::Valor(
        QStringLiteral(R"SQL(SELECT LTRIM(TO_CHAR(CAST(:SERIE AS NUMERIC), M.FORMATO_SERIE))
  FROM KORVA_FIS.MODELO_DOCUMENTO_EFD M
 WHERE M.CODIGO = :CODIGO)SQL"),
        {{"SERIE", serie->AsString()},
         {"CODIGO", Cabecalho.FieldByName("CODIGO_MODELO_DOCUMENTO")->AsString()}});
    // A stored invoice only shown keeps its series as it was written.
    if (!formatada.isValid() || formatada.toString() == serie->AsString())
        return;
    if (Cabecalho.State() != DataSetState::Insert && Cabecalho.State() != DataSetState::Edit)
        return;
    serie->SetAsString(formatada.toString());
}

void VerificaPropriedadeRural(platform::db::DataSet& Cabecalho)
{
    if (Cabecalho.State() != DataSetState::Insert && Cabecalho.State() != DataSetState::Edit)
        return;
    platform::db::Field* descricao = Cabecalho.FieldByName("DESC_PROPRIEDADE_RURAL");
    const platform::db::Field* propriedade = Cabecalho.FieldByName("ID_PROPRIEDADE_RURAL");
    if (propriedade->AsString().isEmpty()) {
        // Only the description is cleared; UF_CLIENTE_FORNECEDOR keeps its value.
        descricao->Clear();
        return;
    }
    // The left joins keep the property's row when its postal code or city has no match. An inner
    // join would make such a property look unknown and its description would not be filled.
    const auto q = korva::sql::Abre(
        QStringLiteral(R"SQL(SELECT PR.DESCRICAO, CI.UF
  FROM KORVA_VEN.V_PROPRIEDADE_RURAL PR
  LEFT JOIN KORVA_FIN.CEP C ON C.CEP = PR.CEP
  LEFT JOIN KORVA_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE
 WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL)SQL"),
        {{"ID_PROPRIEDADE_RURAL", propriedade->Value()}});
    if (q->IsEmpty())
        return;
    Cabecalho.FieldByName("UF_CLIENTE_FORNECEDOR")->SetValue(q->FieldByName("UF")->Value());
    descricao->SetValue(q->FieldByName("DESCRICAO")->Value());
}

QString SQLPesquisaPropriedadeRural(bool Cliente)
{
    // Table and column names cannot be bound as parameters, so they are put in as %1 and %2, both
    // from fixed literals chosen by the flag. The partner's code stays a bound parameter.
    return QStringLiteral(R"SQL(SELECT /*PRG #1754*/ PR.ID_PROPRIEDADE_RURAL "Código", PR.INSCRICAO_PRODUTOR "Inscrição",
       PR.DESCRICAO "Nome", PR.ENDERECO "Endereço"
  FROM KORVA_VEN.V_PROPRIEDADE_RURAL PR
  JOIN %1 P ON P.ID_ENTIDADE = PR.ID_ENTIDADE
 WHERE P.%2 = CAST(:PARCEIRO AS NUMERIC))SQL")
        .arg(Cliente ? QStringLiteral("KORVA_FIN.CLIENTE") : QStringLiteral("KORVA_MAT.FORNECEDOR"),
             Cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_FORNECEDOR"));
}

std::optional<Timbrado> TimbradoDoParceiro(const QString& Numero, const QVariant& Fornecedor, const QVariant& Cliente)
{
    // A null supplier or client matches nothing in its own half of the OR, so the other half
    // decides alone. The control's ID in the ORDER BY settles equal validity dates, which makes
    // the first row the same on each call.
    const auto timbrado = korva::sql::Abre(
        QStringLiteral(R"SQL(SELECT /*PRG #1754*/ T.ID_CONTROLE_TIMBRADO, T.DATA_VALIDADE
  FROM KORVA_FIS.CONTROLE_TIMBRADO T
 WHERE T.NUMERO_TIMBRADO = :NUMERO_TIMBRADO
   AND (T.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
        OR T.CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR
                                     FROM KORVA_MAT.FORNECEDOR F
                                     JOIN KORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = F.ID_ENTIDADE
                                    WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE))
 ORDER BY T.DATA_VALIDADE, T.ID_CONTROLE_TIMBRADO)SQL"),
        {{"NUMERO_TIMBRADO", Numero}, {"CODIGO_FORNECEDOR", Fornecedor}, {"CODIGO_CLIENTE", Cliente}});
    if (timbrado->IsEmpty())
        return std::nullopt;
    return Timbrado{timbrado->FieldByName("ID_CONTROLE_TIMBRADO")->Value(), timbrado->FieldByName("DATA_VALIDADE")->Value()};
}

void SaiDoTimbrado(platform::db::DataSet& Cabecalho)
{
    if (Cabecalho.State() != DataSetState::Insert && Cabecalho.State() != DataSetState::Edit)
        return;
    platform::db::Field* controle = Cabecalho.FieldByName("ID_CONTROLE_TIMBRADO");
    platform::db::Field* validade = Cabecalho.FieldByName("DATA_VALIDADE");
    const QString numero = Cabecalho.FieldByName("NUMERO_TIMBRADO")->AsString();
    if (numero.isEmpty()) {
        controle->Clear();
        validade->Clear();
        return;
    }
    const QVariant fornecedor = Cabecalho.FieldByName("CODIGO_FORNECEDOR")->Value();
    const QVariant cliente = Cabecalho.FieldByName("CODIGO_CLIENTE")->Value();
    // The supplier takes precedence: the client's code is used for the entity type only when the
    // supplier's is blank.
    const bool peloFornecedor = !fornecedor.toString().trimmed().isEmpty();
    const QVariant tipo = korva::sql::Valor(
        peloFornecedor ? QStringLiteral(R"SQL(SELECT E.TIPO_ENTIDADE FROM KORVA_MAT.FORNECEDOR F
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE F.CODIGO_FORNECEDOR = :PARCEIRO)SQL")
                       : QStringLiteral(R"SQL(SELECT E.TIPO_ENTIDADE FROM KORVA_FIN.CLIENTE C
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE C.CODIGO_CLIENTE = :PARCEIRO)SQL"),
        {{"PARCEIRO", peloFornecedor ? fornecedor : cliente}});
    // A foreign party's letterhead is not registered here.
    if (tipo.toString() == u"E")
        return;
    // Both codes go in, whichever one gave the entity type, because a number registered under a
    // supplier of the client's entity also counts.
    const std::optional<Timbrado> timbrado = TimbradoDoParceiro(numero, fornecedor, cliente);
    if (!timbrado) {
        platform::ui::MessageDlg(QStringLiteral("Número Timbrado inválido ou não cadastrado! Por favor, verifique!"),
                                 platform::ui::mtError, {platform::ui::mbOK});
        // Abort leaves by exception, so the lines below can read timbrado without testing it
        // again.
        platform::Abort();
    }
    controle->SetValue(timbrado->id);
    validade->SetValue(timbrado->validade);
}

}  // namespace korva::nota_entrada
