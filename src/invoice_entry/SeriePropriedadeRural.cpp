#include "src/invoice_entry/SeriePropriedadeRural.h"

#include "src/foundation/data/ConsultaSql.h"

namespace korva::nota_entrada {

using platform::db::DataSetState;

QString SQLEspecieSerie()
{
    return QStringLiteral(R"SQL(SELECT M.ESPECIE_PADRAO, M.SERIE_PADRAO,
       CASE WHEN M.FORMATO_SERIE IS NOT NULL AND M.SERIE_PADRAO ~ '^ *[0-9]+ *$'
            THEN LTRIM(TO_CHAR(CAST(M.SERIE_PADRAO AS NUMERIC), M.FORMATO_SERIE)) END SERIE_FORMATADA,
       M.FORMATO_SERIE
  FROM KORVA_FIS.MODELO_DOCUMENTO_EFD M
 WHERE M.CODIGO = :CODIGO)SQL");
}

void FormataSerie(platform::db::DataSet& Cabecalho, const QString& FormatoSerie)
{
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
        descricao->Clear();
        return;
    }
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

}  // namespace korva::nota_entrada
