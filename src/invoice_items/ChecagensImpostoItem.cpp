/*
 * Looks each tax code up in its table and turns the row into a verdict and, for ICMS, IPI and
 * PIS/COFINS, into the enabled state of the rate, value and release box controls. Those three
 * rules share one shape: an unknown code is refused before a control is touched, the amounts are
 * checked when saving, then the edits are set and the release box comes last. The CFOP, credit and
 * supplier checks touch no control and answer from a query. The relief calculation at the end is
 * plain arithmetic without database access.
 */
#include "src/invoice_items/ChecagensImpostoItem.h"

#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/core/Numeros.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::itens_entrada {

using platform::ui::MessageDlg;

namespace {

void Erro(const QString& texto)
{
    MessageDlg(texto, platform::ui::mtError, {platform::ui::mbOK});
}

// The release box and value edit of a tax whose box the taxation allows.
void AplicaCaixa(platform::ui::DBCheckBox* caixa, const CampoImposto& valor, bool permitida)
{
    // Without a box the value edit is left exactly as the caller's earlier steps set it, not
    // closed.
    if (!caixa)
        return;
    HabilitaCaixa(caixa, permitida);
    // Both conditions are needed: a box still ticked from an earlier code does not open the edit
    // when the present code forbids it.
    DefineLiberado(valor, permitida && Marcada(caixa));
}

QString NumeroSimples(const QVariant& numero)
{
    // Fifteen significant digits without trailing zeros, so a CFOP held as 1102.0 appears in the
    // message as 1102.
    return QString::number(numero.toDouble(), 'g', 15);
}

// One credit (type or base) linked to the CFOP.
bool ValidaCreditoCFOP(const QString& sql, platform::db::Field* Descricao, const QVariant& NaturezaOperacao,
                       const QVariant& Credito, const QString& recusa)
{
    // The joins in both callers make a row mean two things at once: the credit exists and is
    // linked to this CFOP. If either fails, the same refusal is shown.
    const auto query = korva::sql::Abre(sql, {{"natureza", NaturezaOperacao}, {"credito", Credito}});
    if (!query->IsEmpty()) {
        if (Descricao)
            Descricao->SetValue(query->FieldByName("DESCRICAO")->Value());
        return true;
    }
    // Emptied so that the description of a previously accepted credit does not stay beside the
    // refused code.
    if (Descricao)
        Descricao->SetAsString(QString());
    Erro(recusa + NumeroSimples(NaturezaOperacao) + QStringLiteral("! "));
    return false;
}

}  // namespace

bool LiberaCampoImposto(const CampoImposto& valor, platform::ui::DBCheckBox* caixa)
{
    if (caixa)
        DefineLiberado(valor, Marcada(caixa));
    return true;
}

bool LiberaCampoValorImposto(const CampoImposto& base, const CampoImposto& aliquota, const CampoImposto& valor,
                             platform::ui::DBCheckBox* caixa)
{
    if (!caixa)
        return true;
    // With a base of 100 and a rate of 0 the box is not permitted, so the value edit stays closed
    // even if the box is ticked.
    const bool calculavel = base.MaiorQueZero() && aliquota.MaiorQueZero();
    AplicaCaixa(caixa, valor, calculavel);
    return true;
}

bool ValidaTributacaoICMS(const QString& Situacao, bool EmGravacao, const CampoImposto& aliquota,
                          double NotaTransferenciaIcms, const CampoImposto& valor, platform::ui::DBCheckBox* caixa,
                          const QString& CategoriaEntrada, double PossuiRegimeEspecial)
{
    bool categoriaNumerica = false;
    const double categoria = CategoriaEntrada.toDouble(&categoriaNumerica);
    // Category text that is not a number is looked up as 0 instead of reaching the query as text.
    const int ressarcimentoSt =
        korva::sql::Valor(QStringLiteral("SELECT nvl(ressarcimento_st, 0) FROM korva_mat.categoria_nota_entrada "
                                     "WHERE sequencial_categoria_entrada = :categoria"),
                      {{"categoria", categoriaNumerica ? categoria : 0.0}})
            .toInt();
    const auto situacao = korva::sql::Abre(
        QStringLiteral("SELECT codigo_tipo_tributacao, nvl(diferimento, 0) diferimento "
                       "FROM korva_fis.situacao_tributaria WHERE codigo_situacao_tributaria = :situacao"),
        {{"situacao", Situacao}});
    // Refused before the edits and the box are touched, so they keep the state of the previous
    // code.
    if (situacao->IsEmpty()) {
        Erro(QStringLiteral("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"));
        return false;
    }
    const int tipo = situacao->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger();
    const int diferimento = situacao->FieldByName("DIFERIMENTO")->AsInteger();

    // At save time a taxed item is told of a zero rate or value; it is not refused.
    if (ressarcimentoSt == 0 && tipo == 1 && EmGravacao) {
        // At most one message appears: a zero rate hides the one about the value. A code with
        // deferral may have a zero value but is still told of a zero rate. Categories with
        // ressarcimento_st set skip both.
        if (!aliquota.MaiorQueZero())
            Erro(QStringLiteral("A alíquota de ICMS deve ser maior que zero. Por favor verifique!"));
        else if (!valor.MaiorQueZero() && diferimento == 0)
            Erro(QStringLiteral("O valor de ICMS deve ser maior que zero. Por favor verifique!"));
    }

    // Either switch counts only when it is exactly 1.
    const bool especial = NotaTransferenciaIcms == 1 || PossuiRegimeEspecial == 1;
    const bool cst090 = Situacao == u"090";
    // A taxed code (type 1) never closes the edits. For another type, with both switches 0, they
    // close while typing but stay open when saving. With one switch at 1 the mode no longer
    // matters: code 090 keeps them open, while 041 closes them even when saving.
    const bool desabilita =
        tipo != 1 && ((!EmGravacao && NotaTransferenciaIcms == 0 && PossuiRegimeEspecial == 0) || (especial && !cst090));
    HabilitaAliquota(aliquota, valor, !desabilita);
    // The box follows a narrower rule than the edits: a type 2 code being saved with both switches
    // 0 keeps its edits enabled, yet its box is not permitted.
    AplicaCaixa(caixa, valor, tipo == 1 || (especial && cst090));
    return true;
}

bool ValidaTributacaoIPI(const QString& Situacao, bool EmGravacao, const CampoImposto& aliquota,
                         const CampoImposto& valor, platform::ui::DBCheckBox* caixa)
{
    const auto situacao = korva::sql::Abre(
        QStringLiteral("SELECT operacao, codigo_tipo_tributacao, nvl(tributado_aliquota_zero, 0) tributado_aliquota_zero "
                       "FROM korva_fis.situacao_tributaria_ipi WHERE codigo_situacao_ipi = :situacao"),
        {{"situacao", Situacao}});
    if (situacao->IsEmpty()) {
        Erro(QStringLiteral("Código Situação Tributária de IPI não cadastrado. Por Favor verifique!"));
        return false;
    }
    // Only codes marked E, for incoming operations, pass; this too is decided before a control
    // changes.
    if (situacao->FieldByName("OPERACAO")->AsString() != u"E") {
        Erro(QStringLiteral(
            "Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!"));
        return false;
    }
    const int tipo = situacao->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger();
    const int aliquotaZero = situacao->FieldByName("TRIBUTADO_ALIQUOTA_ZERO")->AsInteger();
    // Unlike ICMS, a zero amount here refuses the item, and the early return leaves the controls
    // unchanged. Codes flagged as taxed at a zero rate are exempt.
    if (EmGravacao && tipo == 1 && aliquotaZero == 0) {
        if (!aliquota.MaiorQueZero()) {
            Erro(QStringLiteral("A alíquota de IPI deve ser maior que zero. Por favor verifique!"));
            return false;
        }
        if (!valor.MaiorQueZero()) {
            Erro(QStringLiteral("O valor de IPI deve ser maior que zero. Por favor verifique!"));
            return false;
        }
    }
    // Saving always passes true, so a post does not close the edits of an untaxed code. While
    // typing, type 1 with the zero-rate flag at 0 opens them; type 2, or type 1 with the flag at
    // 1, closes them.
    HabilitaAliquota(aliquota, valor, (tipo == 1 && aliquotaZero != 1) || EmGravacao);
    AplicaCaixa(caixa, valor, tipo == 1);
    return true;
}

bool ValidaTributacaoPISCOFINS(const QString& Situacao, bool EmGravacao, const CampoImposto& aliquotaPis,
                               const CampoImposto& valorPis, const CampoImposto& aliquotaCofins,
                               const CampoImposto& valorCofins, platform::ui::DBCheckBox* caixaPis,
                               platform::ui::DBCheckBox* caixaCofins)
{
    const auto situacao = korva::sql::Abre(
        QStringLiteral("SELECT operacao, codigo_tipo_tributacao, nvl(tributado_aliquota_zero, 0) tributado_aliquota_zero "
                       "FROM korva_fis.situacao_tributaria_pis_cofins WHERE codigo_situacao_tributaria = :situacao"),
        {{"situacao", Situacao}});
    if (situacao->IsEmpty()) {
        Erro(QStringLiteral("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!"));
        return false;
    }
    const int tipo = situacao->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger();
    const int aliquotaZero = situacao->FieldByName("TRIBUTADO_ALIQUOTA_ZERO")->AsInteger();
    // Type 3 opens the edits and boxes as type 1 does, but the zero checks below look at type 1
    // alone.
    const bool tributavel = tipo == 1 || tipo == 3;

    // The verdict is collected rather than returned at once, because the two release boxes are set
    // at the end for refused codes as well.
    bool resultado = true;
    if (situacao->FieldByName("OPERACAO")->AsString() != u"E") {
        Erro(QStringLiteral(
            "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!"));
        // The branches exclude one another, so a refusal here or in the next two leaves the four
        // edits neither switched nor cleared.
        resultado = false;
    } else if (tipo == 1 && aliquotaZero == 0 && EmGravacao
               && (!aliquotaPis.MaiorQueZero() || !aliquotaCofins.MaiorQueZero())) {
        // One missing rate is enough: PIS at 1.65 with COFINS at 0 is refused, and the single
        // message covers both taxes.
        Erro(QStringLiteral("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
        resultado = false;
    } else if (tipo == 1 && aliquotaZero == 0 && EmGravacao
               && (!valorPis.MaiorQueZero() || !valorCofins.MaiorQueZero())) {
        Erro(QStringLiteral("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
        resultado = false;
    } else if (tipo == 2 || aliquotaZero == 1) {
        // Does not depend on EmGravacao, so the amounts are cleared while typing and when saving
        // alike, and the code is still accepted. Type 1 with the zero-rate flag arrives here too,
        // since the checks above let it pass. The list holds pointers so that no CampoImposto is
        // copied.
        for (const CampoImposto* campo : {&aliquotaPis, &valorPis, &aliquotaCofins, &valorCofins}) {
            HabilitaControle(campo->Controle, false, clMenu());
            campo->Zera();
        }
    } else if (tributavel) {
        for (const CampoImposto* campo : {&aliquotaPis, &valorPis, &aliquotaCofins, &valorCofins})
            HabilitaControle(campo->Controle, true, clMenu());
    } else {
        // Another taxation type: refused, the fields left as they are.
        resultado = false;
    }
    // Runs after the edits were switched, so that the boxes decide last whether the value edits
    // are released.
    AplicaCaixa(caixaPis, valorPis, tributavel);
    AplicaCaixa(caixaCofins, valorCofins, tributavel);
    return resultado;
}

// A null CFOP matches no row in SQL, so it gets the same message as an unknown one.
bool ValidaCFOPEntrada(const QVariant& NaturezaOperacao)
{
    const auto natureza =
        korva::sql::Abre(QStringLiteral("SELECT operacao FROM korva_mat.natureza_operacao "
                                    "WHERE codigo_natureza_operacao = :natureza"),
                     {{"natureza", NaturezaOperacao}});
    if (natureza->IsEmpty()) {
        Erro(QStringLiteral("É necessário informar um CFOP válido! Por favor verifique!"));
        return false;
    }
    if (natureza->Fields(0)->AsString() != u"E") {
        Erro(QStringLiteral("O CFOP informado não é de Entrada! Por favor, verifique! "));
        return false;
    }
    return true;
}

// Descricao may be null when only the verdict is wanted; otherwise it is written on success and on
// refusal alike.
bool ValidaTipoCreditoCFOP(platform::db::Field* Descricao, const QVariant& NaturezaOperacao,
                           const QVariant& TipoCredito)
{
    return ValidaCreditoCFOP(QStringLiteral(R"SQL(SELECT /*PRG #1757*/ t.descricao
  FROM korva_fis.tipo_credito_pis_cofins t
  JOIN korva_fis.tipo_credito_cfop c ON c.codigo_tipo_credito = t.codigo_credito
 WHERE c.codigo_natureza_operacao = :natureza
   AND t.codigo_credito = :credito
 ORDER BY t.codigo_credito)SQL"),
                             Descricao, NaturezaOperacao, TipoCredito,
                             QStringLiteral("Tipo de Crédito não permitido para o CFOP "));
}

// Takes the same path as the credit type, with the base tables and its own refusal text.
bool ValidaBaseCreditoCFOP(platform::db::Field* Descricao, const QVariant& NaturezaOperacao,
                           const QVariant& BaseCredito)
{
    return ValidaCreditoCFOP(QStringLiteral(R"SQL(SELECT /*PRG #1757*/ b.descricao
  FROM korva_fis.base_credito_pis_cofins b
  JOIN korva_fis.base_credito_cfop c ON c.codigo_base_credito = b.codigo_credito
 WHERE c.codigo_natureza_operacao = :natureza
   AND b.codigo_credito = :credito
 ORDER BY b.codigo_credito)SQL"),
                             Descricao, NaturezaOperacao, BaseCredito,
                             QStringLiteral("Base de Crédito não permitido para o CFOP "));
}

// The situation is joined on the parameter alone, not on the supplier, so one row brings together
// the supplier's entity type and the permission of the code.
bool ValidaPISCOFINSPessoaFisica(const QString& Situacao, const QVariant& CodigoFornecedor)
{
    // No row (an unknown supplier or code) lets the item through.
    const auto query = korva::sql::Abre(QStringLiteral(R"SQL(SELECT e.tipo_entidade, s.permite_pessoa_fisica
  FROM korva_mat.fornecedor f
  JOIN korva_ven.entidade e ON e.id_entidade = f.id_entidade
  JOIN korva_fis.situacao_tributaria_pis_cofins s ON s.codigo_situacao_tributaria = :situacao
 WHERE f.codigo_fornecedor = :fornecedor)SQL"),
                                    {{"situacao", Situacao}, {"fornecedor", CodigoFornecedor}});
    // The empty test must come first, as the fields are read only when a row exists. An entity
    // type other than F passes whatever the permission says.
    if (query->IsEmpty() || query->FieldByName("TIPO_ENTIDADE")->AsString() != u"F"
        || query->FieldByName("PERMITE_PESSOA_FISICA")->AsInteger() != 0)
        return true;
    platform::ui::MessageBox(
        QStringLiteral("Situação Tributária %1 de Pis/Cofins não permitida para pessoa física!\rVerifique o parâmetro "
                       "\"Permite Lançamento para Pessoa Fisica\" no cadastro de Situação Tributária de Pis/Cofins.")
            .arg(Situacao),
        QStringLiteral("..:: Atenção ::.."), platform::ui::MB_ICONWARNING);
    return false;
}

// The relief first shrinks the base, then the rate is applied. Base 1000, rate 18 and relief 30
// leave 700 × 18% = 126.00 of ICMS; the full tax is 180.00, so 54.00 is relieved. Both results are
// overwritten without being read.
void CalculaIcmsDesonerado(double& ValorIcms, double& ValorDesonerado, double Base, double AliquotaIcms,
                           double AliquotaDesoneracao)
{
    // Widening the base first makes the whole chain run in long double; values narrow to double
    // only when handed to the rounding.
    const long double base = Base;
    const long double icms = (base - base * AliquotaDesoneracao / 100.0L) * AliquotaIcms / 100.0L;
    const long double cheio = base * AliquotaIcms / 100.0L;
    ValorIcms = Arredonda(2, static_cast<double>(icms));
    // Taken from the unrounded ICMS, so the rounding of the first result does not carry into the
    // second.
    ValorDesonerado = Arredonda(2, static_cast<double>(cheio - icms));
}

}  // namespace korva::itens_entrada
