/*
 * Calculates the DIFAL of an invoice item, the ICMS difference between the partner's state and the
 * company's. A calculation form is looked up first, from rules, tax classification or supplier,
 * and it steers the database functions that give the base and then the amount. DifalItem applies
 * this to the item's dataset in two ways: CalculaDifalItem for the plain rate difference, and
 * CalculaPartilhaDifal for the amount shared between the two states, with destination reduction
 * and poverty fund. Results go into the item's fields, which later steps read back, so the order
 * of the writes matters.
 */
#include "src/invoice_items/DifalItem.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/invoice_items/ArredondamentoItem.h"
#include "src/invoice_items/CamposItem.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::itens_entrada {

using platform::Decimal;
using platform::Rounding;
using platform::db::DataSet;
using platform::db::DataSetState;

using namespace campos;

namespace {

platform::db::Field* F(const DataSet& item, const char* campo)
{
    return item.FieldByName(QLatin1String(campo));
}

// Two places, halves to the even neighbour (RedondaValores).
Decimal R(const Decimal& v)
{
    // For example 2.345 becomes 2.34 and 2.355 becomes 2.36.
    return v.Round(2, Rounding::HalfEven);
}

// One package function of the DIFAL; no row reads as 0.
Decimal FuncaoDifal(const QString& sql, korva::sql::Valores valores)
{
    const auto q = korva::sql::Abre(sql, valores);
    // A null result reads as 0 as well, so the callers can go on calculating.
    return q->IsEmpty() || q->Fields(0)->IsNull() ? Decimal() : q->Fields(0)->AsDecimal();
}

}  // namespace

// Gathers candidates from three sources and takes the one with the lowest ordem: the entry tax
// rules (0 to 7, the more specific first), then the exception of the material's tax classification
// (9), then the supplier's own form (10). Equal rules are settled by the lowest
// id_parametro_imp_ent_icms.
QString RetornaFormaCalculoDifal(const QString& Cst, const QString& UfOrigem, const QString& UfDestino,
                                 const QVariant& Fornecedor, const QVariant& Material, const QVariant& Categoria,
                                 int Natureza, int Enquadramento, const QVariant& IdClassificacaoFiscal,
                                 const QVariant& NaturezaOperacao, const QDate& DataEntrada)
{
    // The rules take part when automatic entry tax has a start date and the unified entry invoice
    // is active. Otherwise the flag is 0, the first part of the union yields nothing, and the
    // classification or the supplier decides.
    const bool regras = korva::sql::Valor(QStringLiteral("SELECT CASE WHEN trim(CAST(inicio_imposto_entrada_auto AS text)) IS NOT NULL "
                                                     "AND nvl(ativa_nota_entrada_unificada, 0) > 0 THEN 1 ELSE 0 END "
                                                     "FROM korva.config_korva"))
                            .toInt()
                        == 1;
    // A blank or 0 in a rule's optional column fits any item, and an argument of 0 or null drops
    // that test as well. Category, both states and the inclusive date range must fit; an open date
    // end has no limit. Operation nature and tax situation filter but do not raise the rank. So a
    // rule with establishment nature and regime (1) beats one with nature alone (4), which beats
    // one with classification alone (5).
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT forma FROM (
SELECT r.difal_forma_calculo forma,
       CASE WHEN nvl(r.natureza_estabelecimento, 0) <> 0 AND nvl(r.enquadramento_estabelecimento, 0) <> 0
                 AND nvl(r.id_classificacao_fiscal, 0) <> 0 THEN 0
            WHEN nvl(r.natureza_estabelecimento, 0) <> 0 AND nvl(r.enquadramento_estabelecimento, 0) <> 0 THEN 1
            WHEN nvl(r.natureza_estabelecimento, 0) <> 0 AND nvl(r.id_classificacao_fiscal, 0) <> 0 THEN 2
            WHEN nvl(r.enquadramento_estabelecimento, 0) <> 0 AND nvl(r.id_classificacao_fiscal, 0) <> 0 THEN 3
            WHEN nvl(r.natureza_estabelecimento, 0) <> 0 THEN 4
            WHEN nvl(r.id_classificacao_fiscal, 0) <> 0 THEN 5
            WHEN nvl(r.enquadramento_estabelecimento, 0) <> 0 THEN 6
            ELSE 7 END ordem, r.id_parametro_imp_ent_icms desempate
  FROM korva_fis.parametro_imp_ent_icms r
 WHERE CAST(:regras AS integer) = 1
   AND r.sequencial_categoria_entrada = :categoria AND r.uf_origem = :uf_origem AND r.uf_destino = :uf_destino
   AND (r.data_inicial IS NULL OR CAST(r.data_inicial AS date) <= CAST(:data_entrada AS date))
   AND (r.data_final IS NULL OR CAST(r.data_final AS date) >= CAST(:data_entrada AS date))
   AND (nvl(r.natureza_estabelecimento, 0) = 0 OR r.natureza_estabelecimento = CAST(:natureza AS numeric)
        OR nvl(CAST(:natureza AS numeric), 0) = 0)
   AND (nvl(r.enquadramento_estabelecimento, 0) = 0 OR r.enquadramento_estabelecimento = CAST(:enquadramento AS numeric)
        OR nvl(CAST(:enquadramento AS numeric), 0) = 0)
   AND (nvl(r.id_classificacao_fiscal, 0) = 0 OR r.id_classificacao_fiscal = CAST(:ncm AS numeric)
        OR nvl(CAST(:ncm AS numeric), 0) = 0)
   AND (nvl(r.codigo_natureza_operacao, 0) = 0 OR r.codigo_natureza_operacao = CAST(:cfop AS numeric)
        OR nvl(CAST(:cfop AS numeric), 0) = 0)
   AND (nvl(r.codigo_situacao_tributaria, '0') = '0' OR r.codigo_situacao_tributaria = CAST(:cst AS varchar)
        OR nvl(CAST(:cst AS varchar), '0') = '0')
UNION ALL
SELECT cf.forma_calculo_difal, 9, 0
  FROM korva_mat.material m
  JOIN korva_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = m.id_classificacao_fiscal
 WHERE m.codigo_material = :material AND nvl(cf.possui_excecao_regra_difal, 0) = 1
UNION ALL
SELECT f.forma_calculo_difal, 10, 0 FROM korva_mat.fornecedor f
 WHERE f.codigo_fornecedor = :fornecedor AND f.forma_calculo_difal IS NOT NULL
) fontes
 ORDER BY ordem, desempate
 LIMIT 1)SQL"),
                                {{"regras", regras ? 1 : 0},
                                 {"categoria", Categoria},
                                 {"uf_origem", UfOrigem},
                                 {"uf_destino", UfDestino},
                                 {"data_entrada", DataEntrada},
                                 {"natureza", Natureza},
                                 {"enquadramento", Enquadramento},
                                 {"ncm", IdClassificacaoFiscal},
                                 {"cfop", NaturezaOperacao},
                                 {"cst", Cst},
                                 {"material", Material},
                                 {"fornecedor", Fornecedor}});
    // Form "U" is the default when no source has a candidate; CalculaPartilhaDifal has a branch of
    // its own for it.
    if (q->IsEmpty())
        return QStringLiteral("U");
    return q->Fields(0)->AsString();
}

// The order of the rates does not matter: 18 against 12 and 12 against 18 both give 6, so the
// result is never negative.
Decimal CalculaDiferencialAliquota(const Decimal& Aliquota, const Decimal& AliquotaOrigem)
{
    return (Aliquota - AliquotaOrigem).Abs();
}

// The formula lives in pkg_item_entrada. The decimals travel as text and are cast to numeric in
// the statement, which keeps them exact instead of passing through floating point. The parameters
// are passed by name, so their order here is free but their names must match the function's.
Decimal CalculaBaseDifal(const QString& Forma, const Decimal& Valor, const Decimal& Diferencial,
                         const Decimal& AliquotaOrigem, const Decimal& AliquotaInterna, int LiberaBase,
                         const Decimal& BaseAtual)
{
    return FuncaoDifal(QStringLiteral(R"SQL(SELECT pkg_item_entrada.calcula_base_dif_aliquota(
    p_forma_calculo_difal => CAST(:p_forma_calculo_difal AS varchar),
    p_valor_mercadoria => CAST(:p_valor_mercadoria AS numeric),
    p_diferencial_aliquota => CAST(:p_diferencial_aliquota AS numeric),
    p_aliquota_estado_origem => CAST(:p_aliquota_estado_origem AS numeric),
    p_aliquota_icms_interno => CAST(:p_aliquota_icms_interno AS numeric),
    p_libera_base_dif_aliquota => CAST(:p_libera_base_dif_aliquota AS numeric),
    p_base_diferencial_aliquota => CAST(:p_base_diferencial_aliquota AS numeric)) base_diferencial_aliquota)SQL"),
                       {{"p_forma_calculo_difal", Forma},
                        {"p_valor_mercadoria", Valor.ToString()},
                        {"p_diferencial_aliquota", Diferencial.ToString()},
                        {"p_aliquota_estado_origem", AliquotaOrigem.ToString()},
                        {"p_aliquota_icms_interno", AliquotaInterna.ToString()},
                        {"p_libera_base_dif_aliquota", LiberaBase},
                        {"p_base_diferencial_aliquota", BaseAtual.ToString()}});
}

// Needs the base that CalculaBaseDifal returned for the same form and rates, so it has to be
// called second.
Decimal CalculaValorDifal(const QString& Forma, const Decimal& Valor, const Decimal& Diferencial,
                          const Decimal& AliquotaOrigem, const Decimal& AliquotaInterna, const Decimal& Base)
{
    return FuncaoDifal(QStringLiteral(R"SQL(SELECT pkg_item_entrada.calcula_valor_dif_aliquota(
    p_forma_calculo_difal => CAST(:p_forma_calculo_difal AS varchar),
    p_valor_mercadoria => CAST(:p_valor_mercadoria AS numeric),
    p_base_diferencial_aliquota => CAST(:p_base_diferencial_aliquota AS numeric),
    p_diferencial_aliquota => CAST(:p_diferencial_aliquota AS numeric),
    p_aliquota_icms_interno => CAST(:p_aliquota_icms_interno AS numeric),
    p_aliquota_estado_origem => CAST(:p_aliquota_estado_origem AS numeric)) valor_diferencial_aliquota)SQL"),
                       {{"p_forma_calculo_difal", Forma},
                        {"p_valor_mercadoria", Valor.ToString()},
                        {"p_base_diferencial_aliquota", Base.ToString()},
                        {"p_diferencial_aliquota", Diferencial.ToString()},
                        {"p_aliquota_icms_interno", AliquotaInterna.ToString()},
                        {"p_aliquota_estado_origem", AliquotaOrigem.ToString()}});
}

// A company without a parameter row reads as 0 and therefore as not marked.
bool MarcaDifalAutomatico(const QVariant& CodigoEmpresa)
{
    return korva::sql::Valor(QStringLiteral("SELECT nvl(marcar_auto_nota_entrada_difal, 0) FROM korva_mat.parametro_materiais "
                                        "WHERE codigo_empresa = :empresa"),
                         {{"empresa", CodigoEmpresa}})
               .toDouble()
           > 0;
}

// The invoice data is kept as its own copy, so an object made before a header change goes on using
// the old state, category and situation.
DifalItem::DifalItem(DataSet& item, DadosNotaItem nota) : item_(item), nota_(std::move(nota)) {}

// Two conditions must hold: the invoice's situation still permits recalculation, and the dataset
// is in edit or insert, so that its fields can be written.
bool DifalItem::PodeRecalcular() const
{
    return !NotaSemRecalculo(nota_.Situacao)
           && (item_.State() == DataSetState::Edit || item_.State() == DataSetState::Insert);
}

// Besides returning the form this stores it in FORMA_CALCULO_DIFAL, so calling it changes the
// item.
QString DifalItem::FormaCalculo()
{
    // A category that asks for an incident report keeps the form already on the item, and no
    // lookup is made.
    if (nota_.SolicitarBoletimOcorrencia == 1)
        return F(item_, "FORMA_CALCULO_DIFAL")->AsString();
    // The partner's state is the origin and the company's the destination; swapping them would
    // match the rules of the opposite route.
    const QString forma = RetornaFormaCalculoDifal(
        F(item_, "CODIGO_SITUACAO_TRIBUTARIA")->AsString(), nota_.UfClienteFornecedor, nota_.UfEmpresa,
        nota_.CodigoFornecedor, F(item_, "CODIGO_MATERIAL")->Value(), nota_.Categoria, nota_.NaturezaEstabelecimento,
        nota_.Enquadramento, F(item_, "ID_CLASSIFICACAO_FISCAL")->Value(), F(item_, "CODIGO_NATUREZA_OPERACAO")->Value(),
        nota_.DataEntrada);
    F(item_, "FORMA_CALCULO_DIFAL")->SetAsString(forma);
    return forma;
}

// Has no state check of its own; RecalculaDifal is the guarded way in. The form is refreshed even
// when the merchandise value is zero or less, in which case base and amount stay as they were.
void DifalItem::CalculaDifalItem(bool LiberaBase)
{
    const QString forma = FormaCalculo();
    if (Dec(item_, "VALOR_MERCADORIA") <= Decimal())
        return;
    // The ICMS base, not the merchandise value tested above, is what the functions receive as
    // p_valor_mercadoria.
    const Decimal valor = Dec(item_, "BASE_CALCULO_ICMS");
    const Decimal diferencial = Dec(item_, "DIFERENCIAL_ALIQUOTA");
    const Decimal origem = Dec(item_, "ALIQUOTA_ESTADO_ORIGEM");
    const Decimal interna = Dec(item_, "ALIQUOTA_ICMS_INTERNO");
    // The stored base is handed over together with the LiberaBase flag, so it must be read before
    // the new one is written below.
    const Decimal base = CalculaBaseDifal(forma, valor, diferencial, origem, interna, LiberaBase ? 1 : 0,
                                          Dec(item_, "BASE_DIFERENCIAL_ALIQUOTA"));
    Grava(item_, "VALOR_DIFERENCIAL_ALIQUOTA", CalculaValorDifal(forma, valor, diferencial, origem, interna, base));
    Grava(item_, "BASE_DIFERENCIAL_ALIQUOTA", base);
}

void DifalItem::RecalculaDifal(bool LiberaBase)
{
    if (!PodeRecalcular())
        return;
    // The rule lookup depends on these four fields. While one of them is still blank, as in a
    // half-filled item, nothing is calculated or changed.
    for (const char* campo : {"CODIGO_MATERIAL", "ID_CLASSIFICACAO_FISCAL", "CODIGO_NATUREZA_OPERACAO",
                              "CODIGO_SITUACAO_TRIBUTARIA"})
        if (F(item_, campo)->AsString().trimmed().isEmpty())
            return;
    CalculaDifalItem(LiberaBase);
}

void DifalItem::CalculaDiferencialAliquotaItem()
{
    if (!PodeRecalcular())
        return;
    // Must be written before the check is updated, because AtualizaCheckDifAliquota reads this
    // field back from the item.
    Grava(item_, "DIFERENCIAL_ALIQUOTA",
          CalculaDiferencialAliquota(Dec(item_, "ALIQUOTA_ICMS_INTERNO"), Dec(item_, "ALIQUOTA_ESTADO_ORIGEM")));
    AtualizaCheckDifAliquota();
}

void DifalItem::AtualizaCheckDifAliquota()
{
    if (!PodeRecalcular())
        return;
    // The company's setting is queried just when there is a difference; a zero difference clears
    // the mark.
    const bool marca = Dec(item_, "DIFERENCIAL_ALIQUOTA") > Decimal() && MarcaDifalAutomatico(nota_.CodigoEmpresa);
    F(item_, "CREDITA_DIFERENCIAL_ALIQUOTA")->SetAsInteger(marca ? 1 : 0);
}

// Returns false solely when the destination rate is missing; the other early exits return true.
// Like CalculaDifalItem it does not test the dataset's state, although it writes from its first
// steps.
bool DifalItem::CalculaPartilhaDifal()
{
    const QString forma = FormaCalculo();
    const auto escreveForma = [&] { F(item_, "FORMA_CALCULO_DIFAL")->SetAsString(forma); };

    // A share not filled in means that everything goes to the destination state. A negative share
    // is not replaced and ends in the zeroing branch below.
    if (Dec(item_, "DIFAL_PERCENTUAL_PARTILHA").IsZero())
        Grava(item_, "DIFAL_PERCENTUAL_PARTILHA", kCem);
    if (Dec(item_, "DIFAL_PERCENTUAL_POBREZA") <= Decimal())
        Grava(item_, "DIFAL_PERCENTUAL_POBREZA", Decimal());

    // Read after the defaults above were written, so an empty share arrives here as 100.
    const Decimal destino = Dec(item_, "DIFAL_ALIQUOTA_ICMS_DESTINO");
    const Decimal interestadual = Dec(item_, "DIFAL_ALIQUOTA_INTERESTADUAL");
    const Decimal partilha = Dec(item_, "DIFAL_PERCENTUAL_PARTILHA");
    const Decimal pobreza = Dec(item_, "DIFAL_PERCENTUAL_POBREZA");
    const Decimal reducao = Dec(item_, "DIFAL_ALIQUOTA_REDUCAO_DESTINO");
    const Decimal baseIcms = Dec(item_, "BASE_CALCULO_ICMS");

    // Without these rates there is nothing to share, and the four results are zeroed so that no
    // earlier amounts remain. A missing interstate rate passes silently, while a missing
    // destination rate warns the user.
    if (destino <= Decimal() || interestadual <= Decimal() || partilha <= Decimal()) {
        for (const char* campo : {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_ICMS_DESTINO",
                                  "DIFAL_VALOR_COMBATE_POBREZA"})
            Grava(item_, campo, Decimal());
        escreveForma();
        if (destino <= Decimal()) {
            platform::ui::MessageDlg(QStringLiteral("A Alíquota UF Término não foi informada.\rPor Favor Verifique!"),
                                     platform::ui::mtWarning, {platform::ui::mbOK});
            return false;
        }
        return true;
    }
    // Here the earlier amounts are kept, unlike in the branch above.
    if (Dec(item_, "VALOR_MERCADORIA") <= Decimal()) {
        escreveForma();
        return true;
    }

    const Decimal d = CalculaDiferencialAliquota(destino, interestadual);
    // The flag and the current base are passed as 0, so the base stored on the item has no
    // influence on the shared calculation.
    Decimal base = CalculaBaseDifal(forma, baseIcms, d, interestadual, destino, 0, Decimal());
    const Decimal valor = CalculaValorDifal(forma, baseIcms, d, interestadual, destino, base);
    // The ICMS already due to the origin state: 12 % of a base of 1000 is 120.
    const Decimal origem = R(Div(interestadual * baseIcms, kCem));
    Decimal t = valor;

    // Form "U" uses a single base for both states. With base 1000, destination 18 %, interstate 12
    // % and a reduction of 20 %, the base falls to 800 and t is 144 - 120 = 24. A share of 60 %
    // then gives 14.40 to the destination and 9.60 to the origin.
    if (forma == u"U") {
        // The base is stored before the reduction; the reduced one serves just the amounts below.
        Grava(item_, "DIFAL_BASE_ICMS_DESTINO", base);
        if (reducao > Decimal()) {
            base = Redonda(base - Div(base * reducao, kCem), 2);
            t = R(Div(destino, kCem) * base) - origem;
        }
        Grava(item_, "DIFAL_VALOR_ICMS_DESTINO", R(Div(partilha, kCem) * t));
        Grava(item_, "DIFAL_VALOR_ICMS_INICIO", R(Div(t * (kCem - partilha), kCem)));
        Grava(item_, "DIFAL_VALOR_COMBATE_POBREZA", pobreza > Decimal() ? R(Div(pobreza, kCem) * base) : Decimal());
    } else {
        if (reducao <= Decimal() && pobreza <= Decimal()) {
            // With neither reduction nor poverty fund, the base and amount from the database
            // functions stand as they are.
            Grava(item_, "DIFAL_BASE_ICMS_DESTINO", base);
        } else {
            // Takes the origin's ICMS out of the value and grosses the rest up with the
            // destination's rates. For base 1000, interstate 12 %, destination 18 % and poverty
            // fund 2 %, g is 880, j is 0.20, the destination base is 880 / 0.8 = 1100 and t is 220
            // - 120 = 100.
            Decimal g = R(baseIcms - origem);
            if (reducao > Decimal())
                g = R(g - Div(reducao * g, kCem));
            Decimal j = Div(pobreza + destino, kCem);
            // When the poverty rate alone pushes the sum to 100 % or more, it is left out of the
            // gross-up: 90 plus 10 falls back to 0.90, which keeps the divisor above zero.
            if (j >= Decimal(1) && destino < kCem)
                j = Div(destino, kCem);
            // A combined rate of 100 % has no gross-up: the base is the reduced value.
            const Decimal baseDestino = j < Decimal(1) ? R(Div(g, Decimal(1) - j)) : g;
            Grava(item_, "DIFAL_BASE_ICMS_DESTINO", baseDestino);
            t = R(j * baseDestino) - origem;
        }
        // In this branch the fund is taken on the ICMS base and deducted from t before the split.
        // Continuing the example, 2 % of 1000 is 20, leaving 80 to share; at 60 % the destination
        // gets 48 and the origin 32.
        const Decimal valorPobreza = pobreza > Decimal() ? R(Div(pobreza, kCem) * baseIcms) : Decimal();
        Grava(item_, "DIFAL_VALOR_COMBATE_POBREZA", valorPobreza);
        const Decimal valorDestino = R(Div((t - valorPobreza) * partilha, kCem));
        Grava(item_, "DIFAL_VALOR_ICMS_DESTINO", valorDestino);
        // The origin state gets the remainder instead of a percentage of its own, so both parts
        // and the fund add up to t to the cent.
        Grava(item_, "DIFAL_VALOR_ICMS_INICIO", R(t - valorPobreza - valorDestino));
    }
    // The form is written again at each exit, so the item ends with the form these amounts were
    // calculated by.
    escreveForma();
    return true;
}

}  // namespace korva::itens_entrada
