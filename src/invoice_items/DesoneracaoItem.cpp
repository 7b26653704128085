/*
 * Decides whether an item gets ICMS relief and writes the amount, reason and adjustment code to
 * its dataset. CalculaDesoneracaoICMS reads the rates and bases, works out three candidate amounts
 * up front, and then picks one by calculation method, SUFRAMA or public-body status, benefit and
 * tax situation. The small queries supply the company's settings and the adjustment code, while
 * Desoneracao does the writing, so that the three fields are set or cleared together.
 */
#include "src/invoice_items/DesoneracaoItem.h"

#include "platform/core/Decimal.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/invoice_items/CamposItem.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::itens_entrada {

using platform::Decimal;
using platform::Rounding;
using platform::db::DataSet;

using namespace campos;

namespace {

// Holds the item and the adjustment code for one calculation, so that the branches of the decision
// name just an amount and a reason.
class Desoneracao {
public:
    Desoneracao(DataSet& item, QString ajuste) : item_(item), ajuste_(std::move(ajuste)) {}

    // The amount written; the reason (and the code) only for an amount above 0.
    void Define(const Decimal& valor, int motivo, bool comCodigo)
    {
        item_.FieldByName("VALOR_DESONERACAO")->SetAsDecimal(valor);
        // An amount of zero or less is still written, but the reason and code keep what they held.
        if (valor <= Decimal())
            return;
        item_.FieldByName("MOTIVO_DESONERACAO_ICMS")->SetAsInteger(motivo);
        if (comCodigo)
            item_.FieldByName("COD_AJUSTE_ICMS_DESONERADO")->SetAsString(ajuste_);
    }

    void Limpa()
    {
        // Without a positive amount there is nothing to take back, so the item is not touched.
        if (Dec(item_, "VALOR_DESONERACAO") <= Decimal())
            return;
        item_.FieldByName("VALOR_DESONERACAO")->SetAsInteger(0);
        item_.FieldByName("MOTIVO_DESONERACAO_ICMS")->Clear();
        item_.FieldByName("COD_AJUSTE_ICMS_DESONERADO")->Clear();
    }

private:
    DataSet& item_;
    QString ajuste_;
};

// The expiry day itself still counts: an entry on the 10th passes with a validity ending on the
// 10th. An empty registration, a null validity or an invalid entry date gives false.
bool SuframaValido(const DadosNotaItem& nota)
{
    return !nota.Suframa.isEmpty() && !nota.DataValidadeSuframa.isNull() && nota.DataEntrada.isValid()
           && nota.DataEntrada <= nota.DataValidadeSuframa.toDateTime().date();
}

}  // namespace

int ExigeBeneficioFiscalICMS(const QVariant& CodigoEmpresa)
{
    return korva::sql::Valor(QStringLiteral("SELECT nvl(p.exige_beneficio_fiscal_icms, 0) exige_beneficio_fiscal_icms "
                                        "FROM korva_fis.empresa p WHERE p.codigo_empresa = :empresa"),
                         {{"empresa", CodigoEmpresa}})
        .toInt();
}

// Gives 1 when a benefit code is registered for this company and tax situation, otherwise 0; a
// null codigo_beneficio counts as none.
int PossuiBeneficioICMS(const QString& Cst, const QVariant& CodigoEmpresa)
{
    return korva::sql::Valor(QStringLiteral("SELECT codigo_beneficio FROM korva_fis.empresa_beneficio_icms "
                                        "WHERE codigo_empresa = :empresa AND codigo_situacao_tributaria = :cst"),
                         {{"empresa", CodigoEmpresa}, {"cst", Cst}})
                   .isNull()
               ? 0
               : 1;
}

// Several adjustments may fit the state and category; the ordering puts the lowest id first, which
// keeps the choice stable between runs. No match gives an empty text.
QString BuscaCodigoAjusteDesoneracao(const QString& Uf, const QVariant& Categoria)
{
    return korva::sql::Valor(QStringLiteral(R"SQL(SELECT codigo_ajuste cod_ajuste_icms_desonerado, id_historico_icms
  FROM korva_mat.categoria_ajustes_efd
 WHERE uf = :uf AND finalidade = 'ID' AND sequencial_categoria_entrada = :categoria
 ORDER BY id_categoria_ajustes_efd)SQL"),
                         {{"uf", Uf}, {"categoria", Categoria}})
        .toString();
}

bool CalculaDesoneracaoICMS(DataSet& item, const DadosNotaItem& nota, const SituacaoIcmsItem& situacao)
{
    const Decimal a = Dec(item, "ALIQUOTA_DESONERACAO");
    // At 100 the divisor 1 - fracao used below would be zero, so this check has to come before the
    // amounts are computed.
    if (a >= kCem) {
        platform::ui::MessageDlg(QStringLiteral("A Alíquota de Desoneração deve ser menor que 100%. Por favor verifique!"),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return false;
    }
    const QString metodo = korva::sql::Valor(QStringLiteral("SELECT calculo_faturamento FROM korva.config_korva")).toString();
    const bool m = metodo == u"METODO_M";
    const bool h = metodo == u"METODO_H";
    const bool e = metodo == u"METODO_E";
    const bool op = metodo == u"METODO_O" || metodo == u"METODO_P";
    // Any other method leaves the relief fields as they are and still counts as success.
    if (!m && !h && !e && !op)
        return true;
    // Under methods O and P a partner with a SUFRAMA registration, valid or not, also leaves the
    // item unchanged.
    if (op && !nota.Suframa.isEmpty())
        return true;

    // A code already on the item wins over the one looked up for the company's state and the
    // category.
    QString ajuste = item.FieldByName("COD_AJUSTE_ICMS_DESONERADO")->AsString();
    if (ajuste.isEmpty())
        ajuste = BuscaCodigoAjusteDesoneracao(nota.UfEmpresa, nota.Categoria);
    const int exige = ExigeBeneficioFiscalICMS(nota.CodigoEmpresa);

    const Decimal b = Dec(item, "BASE_CALCULO_ICMS");
    const Decimal v = Dec(item, "VALOR_MERCADORIA");
    const Decimal r = Dec(item, "REDUCAO_ICMS");
    const Decimal fracao = Div(a, kCem);
    const Decimal porBase = fracao * b;
    // Grosses the merchandise value up and takes the relief from it: 800 at 20 % gives 800 / 0.8 =
    // 1000, and 20 % of that is 200.
    const Decimal bruta = Div(v, Decimal(1) - fracao) * fracao;
    // With 800, 20 % and a reduction of 50 % this is 0.9 * 1000 - 800 = 100. Without a reduction
    // it comes to zero.
    const Decimal comReducao = (Decimal(1) - fracao * (Decimal(1) - Div(r, kCem))) * Div(v, Decimal(1) - fracao) - v;

    Desoneracao d(item, ajuste);
    if ((m || h) && (SuframaValido(nota) || nota.OrgaoPublico == 1)) {
        // Reason 8 needs a public body without a SUFRAMA registration; the other cases get 7.
        d.Define(porBase, nota.OrgaoPublico == 1 && nota.Suframa.isEmpty() ? 8 : 7, false);
        return true;
    }

    // The benefit is looked up last, when the company demands one and the rate is above zero.
    const bool concedido = exige == 1 && a > Decimal()
                           && PossuiBeneficioICMS(situacao.CodigoSituacaoTributaria, nota.CodigoEmpresa) == 1;
    if (!concedido) {
        d.Limpa();
        return true;
    }
    const int resolucao = item.FieldByName("POSSUI_RESOLUCAO_ICMS_SEFAZ")->AsInteger();
    const bool diferidoOuSemReducao = situacao.Diferimento != 0 || situacao.TipoReducao < 1;
    // The second column of the table: every method but M, and M's type 1 with a resolution.
    const auto segundaColuna = [&](bool exigeResolucao) {
        // Without the resolution the fields stay untouched, which differs from the clearing done
        // in the branches below.
        if (exigeResolucao && resolucao != 1)
            return;
        if (situacao.TipoTributacao != 1) {
            d.Define(bruta, 9, true);
        } else if (diferidoOuSemReducao) {
            if (situacao.Diferimento == 1)
                d.Define(bruta, 9, true);
            else
                d.Limpa();
        } else if (r <= Decimal()) {
            d.Limpa();
        } else {
            d.Define(comReducao, 9, true);
        }
    };
    if (m) {
        // Method M without a resolution takes the rate straight from the ICMS base, with no
        // gross-up and no adjustment code.
        if (resolucao == 0)
            d.Define(porBase, 9, false);
        else if (situacao.TipoTributacao == 1)
            segundaColuna(false);
        else
            d.Define(bruta, 9, true);
    } else {
        segundaColuna(true);
    }
    return true;
}

}  // namespace korva::itens_entrada
