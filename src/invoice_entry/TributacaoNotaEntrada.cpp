/*
 * Builds and maintains the tax lines of an incoming invoice through SQL on the shared database.
 * Automatic lines are regenerated by a stored procedure, while manual lines are filled in two
 * steps on the caller's data set: defaults when the line begins, then texts before it is posted.
 * The ORIGEM column ties these together, since it decides what a regeneration deletes and what a
 * user may remove. The check of the nature of operation supplies the name that the second step
 * writes into the line.
 */
#include "src/invoice_entry/TributacaoNotaEntrada.h"

#include "platform/db/DataSet.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::nota_entrada {

using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

// SQLGradeTributacao repeats this number as a literal inside its statement, so the two must change
// together.
constexpr int kPaisImpostoContido = 5860;

}  // namespace

// The delete has to run before the procedure, otherwise it would also remove the automatic lines
// just generated. Its nvl counts a null origin as 'A', so a line marked 'M' survives. Commit comes
// last and is not reached if either statement throws.
void GeraTributacao(const QVariant& SequencialNotaEntrada, bool ApagaAutomaticas)
{
    platform::db::Transaction transacao(BancoCompartilhado());
    if (ApagaAutomaticas)
        korva::sql::Executa(QStringLiteral(R"SQL(delete /*PRG# 4488*/ from korva_mat.tributacao_entrada
 where SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   and nvl(origem,'A') = 'A')SQL"),
                       {{"SEQUENCIAL_NOTA_ENTRADA", SequencialNotaEntrada}});
    korva::sql::Executa(QStringLiteral("CALL pkg_tributacao_entrada.gera_tributacao_item(:sequencial_nota)"),
                   {{"sequencial_nota", SequencialNotaEntrada}});
    transacao.Commit();
}

// With frete = 0 the grid takes tax types 1, 2, 3, 4 and 11; with frete = 1 type 11 (ISS) drops
// out; another value matches neither branch and gives no rows. Type 1 is labelled IVA instead of
// ICMS when the company's country is 5860. Sorting goes by this label, not by the numeric code.
QString SQLGradeTributacao()
{
    return QStringLiteral(R"SQL(select /*PRG #1754*/ case v.codigo_tipo_imposto
         when 1 then case when c.codigo_pais_empresa = 5860 then 'IVA' else 'ICMS' end
         when 2 then 'IPI' when 3 then 'PIS' when 4 then 'COFINS' when 11 then 'ISS' end TIPO_IMPOSTO, v.*
  from korva_mat.v_tributacao_entrada v, korva.config_korva c
 where sequencial_nota_entrada = :sequencial_nota_entrada
   and ((CAST(:frete AS numeric) = 0 and v.codigo_tipo_imposto in (1,2,3,4,11))
     or (CAST(:frete AS numeric) = 1 and v.codigo_tipo_imposto in (1,2,3,4)))
   and codigo_tipo_tributacao in (1,2,3,4,5)
 order by TIPO_IMPOSTO)SQL");
}

QString VerificacaoNatureza::Mensagem() const
{
    switch (resultado) {
    case ResultadoNatureza::Valida:
        return {};
    case ResultadoNatureza::Inexistente:
        return QStringLiteral("CFOP inexistente !");
    case ResultadoNatureza::NaoDentroDoEstado:
        return QStringLiteral("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!");
    case ResultadoNatureza::NaoExportacaoImportacao:
        return QStringLiteral("Não pode utilizar esta CFOP, pois não é Exportação/Importação !");
    case ResultadoNatureza::NaoForaDoEstado:
        return QStringLiteral("Não pode utilizar esta CFOP, pois não é Fora do Estado!");
    }
    return {};
}

// The name is read before the early return, so callers get it even where the state test is skipped
// or refuses the nature. An unknown code returns with the name empty.
VerificacaoNatureza VerificaNatureza(const QVariant& CodigoNatureza, const EstadosNota& e)
{
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #1754*/ TIPO_NATUREZA, NOME
  FROM KORVA_MAT.NATUREZA_OPERACAO
 WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO)SQL"),
                                {{"CODIGO_NATUREZA_OPERACAO", CodigoNatureza}});
    VerificacaoNatureza v;
    if (q->IsEmpty()) {
        v.resultado = ResultadoNatureza::Inexistente;
        return v;
    }
    v.nome = q->FieldByName("NOME")->AsString();
    if (e.ehFrete != 0 || e.codigoPaisEmpresa.toInt() == kPaisImpostoContido)
        return v;
    const QString tipo = q->FieldByName("TIPO_NATUREZA")->AsString();
    // The order of the tests matters: equal states are judged first, then a partner abroad, then
    // differing states. For example, company SP and partner RJ with kind DE passes the first two
    // tests and ends as NaoForaDoEstado, while partner EX with kind EI is accepted because the
    // last test excludes EX.
    if (e.ufEmpresa == e.ufParceiro && tipo != u"DE")
        v.resultado = ResultadoNatureza::NaoDentroDoEstado;
    else if (e.ufParceiro == u"EX" && tipo != u"EI")
        v.resultado = ResultadoNatureza::NaoExportacaoImportacao;
    else if (e.ufEmpresa != e.ufParceiro && tipo != u"FE" && e.ufParceiro != u"EX")
        v.resultado = ResultadoNatureza::NaoForaDoEstado;
    return v;
}

QString ObservacaoImposto(const QVariant& Cfop, const QVariant& TipoImposto, const QVariant& TipoTributacao,
                          const QVariant& CodigoEmpresa)
{
    // The NVL replaces a null company with the one asked for, which makes a general row match
    // every company.
    return korva::sql::Valor(QStringLiteral(R"SQL(SELECT /*PRG #1754*/ OBSERVACAO FROM KORVA_MAT.OBSERVACAO_IMPOSTO
WHERE SEQUENCIAL_NATUREZA_OPERACAO = :SEQUENCIAL_NATUREZA_OPERACAO
AND CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO
AND CODIGO_TIPO_TRIBUTACAO = :CODIGO_TIPO_TRIBUTACAO
AND NVL(CODIGO_EMPRESA,:CODIGO_EMPRESA) = :CODIGO_EMPRESA
ORDER BY ID_OBSERVACAO_IMPOSTO)SQL"),
                         {{"SEQUENCIAL_NATUREZA_OPERACAO", Cfop},
                          {"CODIGO_TIPO_IMPOSTO", TipoImposto},
                          {"CODIGO_TIPO_TRIBUTACAO", TipoTributacao},
                          {"CODIGO_EMPRESA", CodigoEmpresa}})
        .toString();
}

// The key is drawn from the sequence here, before the line is posted. Origin 'M' is what keeps the
// line out of the delete in GeraTributacao.
void IniciaLinhaManual(DataSet& linha, const QVariant& SequencialNotaEntrada)
{
    linha.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")
        ->SetValue(korva::RetornaSequencial(QStringLiteral("KORVA_MAT.SQ_TRIBUTACAO_ENTRADA")));
    linha.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(SequencialNotaEntrada);
    for (const char* campo : {"IMPOSTO_CREDITADO", "ALIQUOTA", "BASE_CALCULO", "REDUCAO_BASE_ICMS", "IMPOSTO_CALCULADO"})
        linha.FieldByName(campo)->SetAsInteger(0);
    linha.FieldByName("ORIGEM")->SetAsString(QStringLiteral("M"));
}

void CompletaLinhaManual(DataSet& linha, const QVariant& Natureza, const QString& NomeNatureza,
                         const QVariant& CodigoEmpresa)
{
    linha.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetValue(Natureza);
    linha.FieldByName("DESCRICAO_NATUREZA_OPERACAO")->SetAsString(NomeNatureza);
    static const char* const kTextos[] = {"Tributado", "Isentas", "Outras", "Diferença"};
    const int tipo = linha.FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger();
    // Codes start at 1 and the array at 0, so code 3 reads index 2, "Outras". A code outside 1 to
    // 4, such as the 5 the grid also lists, leaves TRIBUTACAO as it was.
    if (tipo >= 1 && tipo <= 4)
        linha.FieldByName("TRIBUTACAO")->SetAsString(QString::fromUtf8(kTextos[tipo - 1]));
    // Text already present is kept, and editing an existing line does not bring back an
    // observation the user cleared.
    if (linha.FieldByName("OBSERVACOES")->IsNull() && linha.State() == DataSetState::Insert) {
        const QString observacao = ObservacaoImposto(Natureza, linha.FieldByName("CODIGO_TIPO_IMPOSTO")->Value(),
                                                     tipo, CodigoEmpresa);
        if (!observacao.isEmpty())
            linha.FieldByName("OBSERVACOES")->SetAsString(observacao);
    }
}

bool PodeExcluirLinha(const DataSet& linhas, bool abaItensVisivel)
{
    // With the items tab hidden the answer is yes without looking at the lines. Otherwise
    // emptiness is tested first, because ORIGEM needs a current line.
    if (!abaItensVisivel)
        return true;
    return !linhas.IsEmpty() && linhas.FieldByName("ORIGEM")->AsString() != u"A";
}

}  // namespace korva::nota_entrada
