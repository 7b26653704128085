/*
 * Lists, starts, checks and calculates the hand-typed tax lines of an incoming invoice.
 * IniciaOutraTributacao fills a new line, CalculaValorOutraTributacao derives its credited value
 * and VerificaOutraTributacao decides whether it may be posted. The functions keep no state of
 * their own: they work on the current row of the dataset they are given. The check also writes to
 * that row, so it has to run before the row is stored.
 */
#include "src/invoice_entry/OutraTributacaoNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/invoice/RegistroTributacaoEntrada.h"

namespace korva::nota_entrada {

using platform::Decimal;
using platform::db::DataSet;
using namespace platform::ui;

namespace {

// The list statement below repeats this 55 as a literal, so the two must change together.
constexpr int kPaisPrincipaisForaDaLista = 55;

// The focus has to move before Abort, because nothing after it runs. Callers rely on this never
// returning and carry on without a return of their own.
[[noreturn]] void Recusa(const QString& texto, MsgDlgType tipo, const std::function<void()>& foca = {})
{
    MessageDlg(texto, tipo, {mbOK});
    if (foca)
        foca();
    platform::Abort();
}

// Reads a null field as zero, so an empty base or rate enters the arithmetic as 0.
Decimal Valor(const DataSet& d, const char* campo)
{
    const auto* f = d.FieldByName(campo);
    return f->IsNull() ? Decimal() : f->AsDecimal();
}

// The value × 100 rounded to the nearest integer, ties to even, over 100.
Decimal Centavos(const Decimal& valor) { return valor.Round(2, platform::Rounding::HalfEven); }

}  // namespace

// For country 55 the types 1, 2, 3, 4 and 11 are left out, but with frete 1 the last branch brings
// type 11 back. A null country satisfies neither comparison, so then only the frete branch can
// return rows.
QString SQLOutraTributacao()
{
    return QStringLiteral(R"SQL(select /*PRG #1754*/ v.*, t.descricao nome_imposto, t.retencao_fonte,
       t.base_calculo_cumulativa, t.tipo_aliquota_imp_retencao
  from korva_mat.v_tributacao_entrada v
  left join korva_fis.tipo_imposto t on t.codigo_tipo_imposto = v.codigo_tipo_imposto
 where v.sequencial_nota_entrada = :sequencial_nota_entrada
   and v.codigo_tipo_tributacao  = 1
   and ((CAST(:codigo_pais AS numeric) = 55 and v.codigo_tipo_imposto not in (1,2,3,4,11))
     or CAST(:codigo_pais AS numeric) <> 55
     or (CAST(:frete AS numeric) = 1 and v.codigo_tipo_imposto not in (1,2,3,4)))
 order by v.sequencial_tributacao_entrada)SQL");
}

void ConfiguraGravacaoOutraTributacao(platform::db::UpdateSQL& atualizacao)
{
    registros::PreparaAtualizacaoOutraTributacao(atualizacao);
}

void IniciaOutraTributacao(DataSet& linha, const QVariant& SequencialNotaEntrada, const QVariant& Natureza)
{
    linha.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")
        ->SetValue(korva::RetornaSequencial(QStringLiteral("KORVA_MAT.SQ_TRIBUTACAO_ENTRADA")));
    linha.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(SequencialNotaEntrada);
    if (Natureza.isValid() && !Natureza.isNull() && !Natureza.toString().trimmed().isEmpty())
        linha.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetValue(Natureza.toString().trimmed().toDouble());
    linha.FieldByName("DESTACADO")->SetAsInteger(1);
    linha.FieldByName("LIBERADO_IMPOSTO_CREDITADO")->SetAsInteger(0);
    linha.FieldByName("ORIGEM")->SetAsString(QStringLiteral("M"));
}

void VerificaOutraTributacao(DataSet& linha, const ContextoOutraTributacao& c)
{
    const QVariant tipo = linha.FieldByName("CODIGO_TIPO_IMPOSTO")->Value();
    // A null PERMITIR_TODAS_CATEGORIAS counts as 1, so only a type set to 0 needs a row for the
    // invoice's category. The text ends in a line break so that the country clause can be
    // appended.
    QString sql = QStringLiteral(R"SQL(SELECT /*PRG #1754*/ 1  FROM KORVA_FIS.PAIS PA, KORVA_FIS.PAIS_TIPO_IMPOSTO PT, KORVA_FIS.TIPO_IMPOSTO T
 WHERE PT.ID_PAIS = PA.ID_PAIS
   AND PT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
   AND T.ENTRADA = 1
   AND PA.CODIGO_PAIS = :CODIGO_PAIS
   AND T.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO
   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1
        OR (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 0
            AND EXISTS (SELECT 1 FROM KORVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA TC
                         WHERE TC.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
                           AND TC.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO)))
)SQL");
    // With country 55, type 11 passes when ehFrete is 1 and is refused when it is 0; type 8 is
    // refused in both cases.
    if (c.codigoPais.toInt() == kPaisPrincipaisForaDaLista)
        sql += c.ehFrete != 0 ? QStringLiteral("   AND T.CODIGO_TIPO_IMPOSTO NOT IN (1,2,3,4,8)")
                              : QStringLiteral("   AND T.CODIGO_TIPO_IMPOSTO NOT IN (1,2,3,4,8,11)");
    const bool permitido = korva::sql::Valor(sql, {{"CODIGO_PAIS", c.codigoPais},
                                               {"CODIGO_TIPO_IMPOSTO", tipo},
                                               {"SEQUENCIAL_CATEGORIA_ENTRADA", c.sequencialCategoria}})
                               .isValid();
    if (!permitido)
        Recusa(QStringLiteral("Tipo imposto inválido !"), mtError, c.FocaImposto);

    const auto registro = korva::sql::Abre(QStringLiteral(R"SQL( SELECT T.RETENCAO_FONTE,         T.BASE_CALCULO_CUMULATIVA    FROM KORVA_FIS.TIPO_IMPOSTO T   WHERE T.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO )SQL"),
                                       {{"CODIGO_TIPO_IMPOSTO", tipo}});
    int cumulativa = 0;
    if (!registro->IsEmpty()) {
        if (registro->FieldByName("RETENCAO_FONTE")->AsInteger() == 1)
            linha.FieldByName("DESTACADO")->SetAsInteger(0);
        cumulativa = registro->FieldByName("BASE_CALCULO_CUMULATIVA")->AsInteger();
    }

    auto* retencao = linha.FieldByName("CODIGO_RETENCAO");
    if (c.painelRetencaoVisivel && retencao->IsNull())
        Recusa(QStringLiteral("Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."), mtWarning);
    // Without a code the id is cleared too, so none stays behind from a code typed earlier.
    if (retencao->IsNull()) {
        linha.FieldByName("ID_TIPO_RETENCAO_IRRF")->Clear();
    } else {
        const QVariant id = korva::sql::Valor(QStringLiteral(R"SQL(SELECT TRI.ID_TIPO_RETENCAO_IRRF, TRI.DESCRICAO
  FROM KORVA_FIS.TIPO_IMPOSTO_RET_PERMITIDO TIRP, KORVA_FIS.TIPO_RETENCAO_IRRF TRI
 WHERE TRI.ID_TIPO_RETENCAO_IRRF = TIRP.ID_TIPO_RETENCAO_IRRF
   AND TRI.CODIGO_RETENCAO = :CODIGO_RETENCAO
   AND TIRP.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO)SQL"),
                                          {{"CODIGO_RETENCAO", retencao->Value()}, {"CODIGO_TIPO_IMPOSTO", tipo}});
        if (!id.isValid())
            Recusa(QStringLiteral("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o "
                                  "cadastro de Tipo Imposto!"),
                   mtWarning);
        linha.FieldByName("ID_TIPO_RETENCAO_IRRF")->SetValue(id);
    }

    // Both amounts are rounded to cents first, so a tiny excess does not refuse the line: against
    // a total of 100.00, a base of 100.004 becomes 100.00 and passes, while 100.006 becomes 100.01
    // and is refused. Equal amounts pass.
    if (cumulativa == 0) {
        const Decimal base = Valor(linha, "BASE_CALCULO");
        if (Centavos(c.valorTotalNota) < Centavos(base))
            Recusa(QStringLiteral("ATENÇÃO: a base de cálculo informada (%1) está maior que o total da nota (%2)")
                       .arg(FormatFloat(QStringLiteral("#.00########"), base),
                            FormatFloat(QStringLiteral("#.00########"), c.valorTotalNota)),
                   mtWarning, c.FocaBase);
    }
}

void CalculaValorOutraTributacao(DataSet& linha)
{
    const Decimal aliquota = Valor(linha, "ALIQUOTA");
    if (aliquota.IsZero() || linha.FieldByName("LIBERADO_IMPOSTO_CREDITADO")->AsInteger() == 1)
        return;
    // The product comes first and the quotient is taken to ten decimals, ties to even: rate 1.65
    // on base 1234.56 gives 2037.024, then 20.37024. An empty base writes 0 over the earlier
    // value.
    linha.FieldByName("IMPOSTO_CREDITADO")
        ->SetAsDecimal((aliquota * Valor(linha, "BASE_CALCULO")).Divide(Decimal::FromUnscaled(100, 0), 10,
                                                                        platform::Rounding::HalfEven));
}

}  // namespace korva::nota_entrada
