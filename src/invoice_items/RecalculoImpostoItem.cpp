/*
 * Recomputes the tax bases, values and credit flags of one invoice item, writing them into its
 * record and switching the matching form controls. A pass of verifica_situacao first looks up the
 * taxation types of the three codes, then settles the rates, reductions and control states, then
 * computes ICMS, and derives IPI, PIS/COFINS, ISS and the exemption amount from the result. That
 * order matters, because later steps read from the record what earlier ones have just written. The
 * public members carry state between passes: the form's options, and old and new code pairs that
 * tell whether the credit flags must be set again. The free functions at the end look up supplier
 * and rate data with their own queries.
 */
#include "src/invoice_items/RecalculoImpostoItem.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/data/DBCheckBox.h"
#include "src/foundation/data/ICMSItemEntradaBanco.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/foundation/forms/ControlesFiscais.h"
#include "src/invoice_items/ArredondamentoItem.h"
#include "src/invoice_items/ChecagensImpostoItem.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_items/EstadoCamposImposto.h"

#include <exception>

namespace korva::itens_entrada {

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

// Exactly 0.01, so a percentage times a base stays in decimal arithmetic: a rate of 18 on a base
// of 250 gives 18 * 250 * 0.01 = 45.
const Decimal kCentesimo = Decimal::FromUnscaled(1, 2);

// The result is dereferenced without a null test throughout, so use it for columns the item must
// have; an optional column goes through FindField, as in BuscaAliquotaPisCofins. The field is
// writable even though the data set is taken as const.
platform::db::Field* F(const DataSet& item, const char* campo)
{
    return item.FieldByName(QLatin1String(campo));
}

Decimal Dec(const DataSet& item, const char* campo)
{
    return F(item, campo)->AsDecimal();
}

// Floating-point reading, used for flags, comparisons with zero and the ICMS routine, which works
// in double. Amounts multiplied here go through Dec instead.
double Num(const DataSet& item, const char* campo)
{
    return F(item, campo)->AsFloat();
}

// Covers both an existing row being changed and a new one not yet stored.
bool EmEdicao(const DataSet& item)
{
    return item.State() == DataSetState::Edit || item.State() == DataSetState::Insert;
}

void Zera(const DataSet& item, const char* campo)
{
    F(item, campo)->SetAsInteger(0);
}

// Enabled in the window colour, or disabled in the inactive-border colour.
void Habilita(QWidget* controle, bool habilita)
{
    HabilitaControle(controle, habilita, clInactiveBorder());
}

}  // namespace

// Keeps a reference to the record and plain pointers to the widgets, owning neither, so both must
// outlive this object.
RecalculoImpostoItem::RecalculoImpostoItem(DataSet& item, ControlesRecalculo controles)
    : item_(item), c_(controles)
{
}

// Reads all types in one round trip. The outer SELECT has no FROM, so it gives one row even when
// no code matches, and the fields can be read without an empty test. Each code may match at most
// one row in its table, since a scalar subquery that finds two is an error.
TiposTributacao RecalculoImpostoItem::LeTipos(const QString& icms, const QString& ipi, const QString& pisCofins) const
{
    TiposTributacao t;
    const auto query = korva::sql::Abre(QStringLiteral(R"SQL(SELECT
       (SELECT nvl(codigo_tipo_tributacao, 0) FROM korva_fis.situacao_tributaria WHERE codigo_situacao_tributaria = :icms) ti,
       (SELECT nvl(substituicao_tributaria, 0) FROM korva_fis.situacao_tributaria WHERE codigo_situacao_tributaria = :icms) s,
       (SELECT nvl(codigo_tipo_reducao, 0) FROM korva_fis.situacao_tributaria WHERE codigo_situacao_tributaria = :icms) r,
       (SELECT nvl(diferimento, 0) FROM korva_fis.situacao_tributaria WHERE codigo_situacao_tributaria = :icms) d,
       (SELECT nvl(codigo_tipo_tributacao, 0) FROM korva_fis.situacao_tributaria_ipi WHERE codigo_situacao_ipi = :ipi) tp,
       (SELECT nvl(codigo_tipo_tributacao, 0) FROM korva_fis.situacao_tributaria_pis_cofins
         WHERE codigo_situacao_tributaria = :pis_cofins) tc,
       (SELECT nvl(incide_custo_medio, 0) FROM korva_fis.situacao_tributaria_pis_cofins
         WHERE codigo_situacao_tributaria = :pis_cofins) ic)SQL"),
                                    {{"icms", icms}, {"ipi", ipi}, {"pis_cofins", pisCofins}});
    t.Icms = query->FieldByName("TI")->AsInteger();
    t.SubstituicaoTributaria = query->FieldByName("S")->AsInteger();
    t.TipoReducao = query->FieldByName("R")->AsInteger();
    t.Diferimento = query->FieldByName("D")->AsInteger();
    t.Ipi = query->FieldByName("TP")->AsInteger();
    t.PisCofins = query->FieldByName("TC")->AsInteger();
    t.IncideCustoMedio = query->FieldByName("IC")->AsInteger();
    return t;
}

void RecalculoImpostoItem::verifica_situacao(const NotaDoItem& nota, const QString& situacao_icms,
                                             const QString& situacao_ipi, const QString& situacao_pis_cofins,
                                             const AtualizacoesImposto& atualiza)
{
    // Leaving here skips the whole pass: the record, the controls and the old/new code pairs all
    // stay as they were.
    if (!executaVerificaSituacao || nota.Situacao.startsWith(u'F'))
        return;

    // The special case needs both a header flag and code 090 in the record itself; the
    // situacao_icms argument is not consulted. Only then does aliq_New become the ICMS rate of an
    // item whose type is not 1; otherwise that rate becomes 0.
    const bool especial = (nota.NotaTransferenciaIcms == 1 || nota.PossuiRegimeEspecial == 1)
                          && F(item_, "CODIGO_SITUACAO_TRIBUTARIA")->AsString() == u"090";
    const double aliquotaEspecial = especial ? aliq_New : 0;

    const TiposTributacao tipos = LeTipos(situacao_icms, situacao_ipi, situacao_pis_cofins);
    V_Diferimento = tipos.Diferimento;
    V_CodigoTipoReducao = tipos.TipoReducao;
    V_CodigoSituacaoTributaria = situacao_icms;

    // Without a nature of operation no query is run, and the empty type makes AplicaDifal treat
    // the item as not "FE".
    const QVariant natureza = F(item_, "CODIGO_NATUREZA_OPERACAO")->Value();
    const QString tipoNatureza =
        natureza.isNull()
            ? QString()
            : korva::sql::Valor(QStringLiteral("SELECT tipo_natureza FROM korva_mat.natureza_operacao "
                                           "WHERE codigo_natureza_operacao = :natureza"),
                            {{"natureza", natureza}})
                  .toString();
    AplicaDifal(tipoNatureza);
    // Must come before CalculaIcms, which reads the ICMS and REDUCAO_ICMS fields that this step
    // may overwrite. Under automatic rules both are left alone.
    if (!vImpostoEntradaAutomatico)
        AplicaReducao(tipos.Icms, tipos.TipoReducao, aliquotaEspecial);
    AplicaSubstituicao(tipos.SubstituicaoTributaria);

    // With no deferral control on the form, the record is still kept consistent: a code without
    // deferral has its percentage zeroed before CalculaIcms reads it.
    if (c_.IcmsDiferido)
        HabilitaDiferimento(F(item_, "CODIGO_SITUACAO_TRIBUTARIA")->AsString(), c_.IcmsDiferido, tipos.Diferimento);
    else if (tipos.Diferimento != 1)
        Zera(item_, "ICMS_DIFERIDO");

    Decimal despesas, desconto;
    // When CreditoCiap is not 0 the ICMS step is skipped, and expenses and discount stay 0 in the
    // bases below. Otherwise the two are read only after CalculaIcms, because it writes them back
    // and may have changed them.
    if (nota.CreditoCiap == 0) {
        CalculaIcms(nota, atualiza, tipos.Icms, especial ? 1 : 0);
        despesas = Dec(item_, "DESPESAS_ACESSORIAS");
        desconto = Dec(item_, "DESCONTO_NOTA");
    }
    const Decimal mercadoria = Dec(item_, "VALOR_MERCADORIA");
    const Decimal frete = Dec(item_, "VALOR_FRETE");
    // The discount share is left out of the bases the box exempts.
    const Decimal descontoBox = NaoConsideraDesconto ? Decimal() : desconto;

    // The base is written before the value because the value is read back from the record. If the
    // base flag is off, a typed base is therefore the one used: rate 5 on a typed base of 200
    // gives 10.
    if (tipos.Ipi == 1) {
        if (atualiza.atualiza_base_ipi)
            F(item_, "BASE_CALCULO_IPI")->SetAsDecimal(mercadoria + despesas - descontoBox + frete);
        if (atualiza.atualiza_valor_ipi)
            F(item_, "VALOR_IPI_NFE")->SetAsDecimal(Dec(item_, "IPI") * Dec(item_, "BASE_CALCULO_IPI") * kCentesimo);
    } else {
        // For any other type the rate is always zeroed, while the base and value still obey their
        // flags. This base also includes VALOR_IPI, which the base of type 1 leaves out.
        Zera(item_, "IPI");
        if (atualiza.atualiza_base_ipi)
            F(item_, "BASE_CALCULO_IPI")
                ->SetAsDecimal(mercadoria + despesas - descontoBox + Dec(item_, "VALOR_IPI") + frete);
        if (atualiza.atualiza_valor_ipi)
            Zera(item_, "VALOR_IPI_NFE");
    }

    // The full discount is taken here even when NaoConsideraDesconto is set. Goods 1000, expenses
    // 50, discount 100 and freight 30 give 980, while the IPI base for type 1 with the box ticked
    // would be 1080.
    if (atualiza.atualiza_base_pis_cofins && nota.CategoriaNotaComplemento == 0) {
        const Decimal base = mercadoria + despesas - desconto + frete;
        F(item_, "BASE_CALCULO_PIS")->SetAsDecimal(base);
        F(item_, "BASE_CALCULO_COFINS")->SetAsDecimal(base);
    }
    // Runs after the plain bases so that the injunction bases replace them. It depends on the
    // highlighted ICMS and the supplier, not on atualiza_base_pis_cofins.
    if (Num(item_, "VALOR_ICMS_DESTACADO_NFE") > 0)
        CalculaBasePisCofinsLiminar(nota, mercadoria, despesas, desconto, frete);

    if (tipos.PisCofins == 1 || tipos.PisCofins == 3) {
        if (atualiza.atualiza_valor_pis)
            F(item_, "VALOR_PIS_NFE")
                ->SetAsDecimal(Dec(item_, "ALIQUOTA_PERCENTUAL_PIS") * Dec(item_, "BASE_CALCULO_PIS") * kCentesimo);
        if (atualiza.atualiza_valor_cofins) {
            // Without highlighted ICMS both taxes share one base, so COFINS copies that of PIS.
            // With it the two may differ, because each has its own deduction flags, and the copy
            // would destroy the COFINS base.
            if (Num(item_, "VALOR_ICMS_DESTACADO_NFE") == 0)
                F(item_, "BASE_CALCULO_COFINS")->SetAsDecimal(Dec(item_, "BASE_CALCULO_PIS"));
            F(item_, "VALOR_COFINS_NFE")
                ->SetAsDecimal(Dec(item_, "ALIQUOTA_PERCENTUAL_COFINS") * Dec(item_, "BASE_CALCULO_COFINS")
                               * kCentesimo);
        }
    } else {
        // Types other than 1 and 3 lose rates and values whatever the update flags say; the bases
        // remain.
        for (const char* campo :
             {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"})
            Zera(item_, campo);
    }

    // Unlike the IPI and PIS/COFINS bases, this one has no freight.
    if (atualiza.atualiza_base_iss)
        F(item_, "BASE_CALCULO_ISS")->SetAsDecimal(mercadoria + despesas - descontoBox);
    if (atualiza.atualiza_valor_iss)
        F(item_, "VALOR_ISS")->SetAsDecimal(Dec(item_, "ALIQUOTA_ISS") * Dec(item_, "BASE_CALCULO_ISS") * kCentesimo);

    // The credit flags are reset only when one of the three codes has changed, so a choice made by
    // hand survives passes with the same codes. The old codes catch up afterwards; doing it
    // earlier would hide the change from this test.
    if (sit_trib_Old != sit_trib_New || sit_trib_pis_cofins_old != sit_trib_pis_cofins_new
        || sitTribIPIOld != sitTribIPINew)
        AtualizaCreditosPorSituacao(tipos);
    sit_trib_Old = sit_trib_New;
    sitTribIPIOld = sitTribIPINew;
    sit_trib_pis_cofins_old = sit_trib_pis_cofins_new;

    // Comes last because it starts from the ICMS base and rate settled above, and its
    // VALOR_ICMS_NFE replaces the one stored by CalculaIcms. With a rate of 0, a leftover
    // exemption value is cleared.
    if (atualiza.atualiza_valor_desoneracao && nota.PossuiRegimeEspecial == 1 && EmEdicao(item_)) {
        V_Valor_ICMS = 0;
        V_Valor_Desonerado = 0;
        if (Num(item_, "ALIQUOTA_DESONERACAO") > 0) {
            CalculaIcmsDesonerado(V_Valor_ICMS, V_Valor_Desonerado, Num(item_, "BASE_CALCULO_ICMS"),
                                  Num(item_, "ICMS"), Num(item_, "ALIQUOTA_DESONERACAO"));
            F(item_, "VALOR_ICMS_NFE")->SetAsFloat(V_Valor_ICMS);
            F(item_, "VALOR_DESONERACAO")->SetAsFloat(V_Valor_Desonerado);
        }
        if (Num(item_, "ALIQUOTA_DESONERACAO") == 0 && Num(item_, "VALOR_DESONERACAO") > 0)
            Zera(item_, "VALOR_DESONERACAO");
    }
}

// Changes control states only, never the record. Nature type "FE" opens the differential fields;
// under automatic rules the rate controls are not touched, but the base still follows the nature.
void RecalculoImpostoItem::AplicaDifal(const QString& tipoNatureza)
{
    const bool foraDoEstado = tipoNatureza == u"FE";
    if (!vImpostoEntradaAutomatico) {
        Habilita(c_.DiferencialAliquota, false);
        Habilita(c_.AliquotaIcmsInterno, foraDoEstado);
        Habilita(c_.AliquotaEstadoOrigem, foraDoEstado);
    }
    Habilita(c_.BaseDiferencialAliquota, foraDoEstado);
    if (c_.LiberaBaseDiferencial)
        c_.LiberaBaseDiferencial->setEnabled(foraDoEstado);
}

// Three cases: a type other than 1 closes the reduction and overwrites both rate and reduction;
// type 1 with a reduction type opens the edit and keeps its value; type 1 without one closes it,
// zeroing the value only while the record is being edited.
void RecalculoImpostoItem::AplicaReducao(int tipoIcms, int tipoReducao, double aliquotaEspecial)
{
    if (tipoIcms != 1) {
        Habilita(c_.ReducaoIcms, false);
        F(item_, "ICMS")->SetAsFloat(aliquotaEspecial);
        Zera(item_, "REDUCAO_ICMS");
    } else if (tipoReducao != 0) {
        Habilita(c_.ReducaoIcms, true);
    } else {
        Habilita(c_.ReducaoIcms, false);
        if (EmEdicao(item_))
            Zera(item_, "REDUCAO_ICMS");
    }
}

// The with-credit and retained sides exclude each other: one is opened, and fields of the other
// are cleared so that stale figures do not remain beside it.
void RecalculoImpostoItem::AplicaSubstituicao(int substituicao)
{
    const bool comCredito = substituicao == 1;
    // Read before the with-credit branch clears the field. Only formats 1 and 2 open the four
    // retained edits; with any other value just the format control stays open, so that a format
    // can be chosen.
    const int formato = F(item_, "FORMATO_ICMS_ST_RETIDO")->AsInteger();
    const bool retidoInformado = !comCredito && (formato == 1 || formato == 2);

    if (c_.GrupoStComCredito)
        c_.GrupoStComCredito->setEnabled(comCredito);
    Habilita(c_.BaseIcmsSt, comCredito);
    Habilita(c_.ValorIcmsSt, comCredito);
    if (!vImpostoEntradaAutomatico) {
        Habilita(c_.AliquotaIcmsSt, comCredito);
        Habilita(c_.ReducaoIcmsSt, comCredito);
    }
    if (c_.GrupoStSemCredito)
        c_.GrupoStSemCredito->setEnabled(!comCredito);
    Habilita(c_.FormatoStRetido, !comCredito);
    for (QWidget* edit : {c_.BaseIcmsStRetido, c_.AliquotaIcmsStRetido, c_.ReducaoIcmsStRetido, c_.ValorIcmsStRetido})
        Habilita(edit, retidoInformado);

    if (comCredito) {
        F(item_, "FORMATO_ICMS_ST_RETIDO")->Clear();
        for (const char* campo : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
            Zera(item_, campo);
        return;
    }
    for (const char* campo : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
        Zera(item_, campo);
    // The ST value is dropped only when a retained format is chosen and no retained value has been
    // entered; otherwise it is kept.
    if (retidoInformado && Num(item_, "VALOR_ICMS_ST_RETIDO") == 0)
        Zera(item_, "VALOR_ICMS_ST");
}

// Copies the item and header figures into one structure, lets CalculaICMSItemEntrada work on it,
// then writes the results back. The caller relies on the expenses and discount written here.
void RecalculoImpostoItem::CalculaIcms(const NotaDoItem& nota, const AtualizacoesImposto& atualiza, int tipoIcms,
                                       double especial)
{
    DadosICMSItemEntrada d;
    d.Aliquota = Num(item_, "ICMS");
    d.PercentualReducao = Num(item_, "REDUCAO_ICMS");
    d.BaseCalculo = Num(item_, "BASE_CALCULO_ICMS");
    d.ValorICMS = Num(item_, "VALOR_ICMS_NFE");
    d.DespesasItem = Num(item_, "DESPESAS_ACESSORIAS");
    d.DescontoItem = Num(item_, "DESCONTO_NOTA");
    // IPI enters the ICMS calculation only when the item says it belongs in the base.
    d.ValorIPI = Num(item_, "DESTACA_IPI_BASE_CALCULO_ICMS") == 1 ? Num(item_, "VALOR_IPI") : 0;
    d.DescontoNota = nota.DescontoNota.ToDouble();
    const auto* pauta = F(item_, "VALOR_UNITARIO_PAUTA");
    // A null or zero list price leaves ValorPauta at its default. Otherwise it is quantity times
    // unit price to two decimals: 12 * 3.456 = 41.472 becomes 41.47.
    if (!pauta->IsNull() && pauta->AsFloat() > 0)
        d.ValorPauta = Redonda(Dec(item_, "QUANTIDADE_CONVERSAO") * pauta->AsDecimal(), 2).ToDouble();
    d.ValorMercadoria = Num(item_, "VALOR_MERCADORIA");
    // The item's share is measured against products and services together, not products alone.
    d.TotalProdutosNota = (nota.TotalProdutos + nota.ValorServico).ToDouble();
    d.DespesasAcessoriasNota = nota.DespesasAcessorias.ToDouble();
    d.ValorFrete = Num(item_, "VALOR_FRETE");
    d.TipoTributacao = Num(item_, "CODIGO_TIPO_TRIBUTACAO");
    d.AjustaRateio = 1;
    d.RecalculaBase = atualiza.atualiza_base ? 1 : 0;
    d.CalculaValor = 1;
    d.SequencialNotaEntrada = Num(item_, "SEQUENCIAL_NOTA_ENTRADA");
    d.SequencialItemEntrada = Num(item_, "SEQUENCIAL_ITEM_ENTRADA");
    d.NaoConsideraDesconto = NaoConsideraDesconto ? 1 : 0;
    d.Transferencia090 = especial;
    d.PercentualDiferimento = Num(item_, "ICMS_DIFERIDO");
    d.ValorDescontoItem = Num(item_, "VALOR_DESCONTO_ITEM");
    d.ModalidadeBase = Num(item_, "MODALIDADE_ICMS");
    CalculaICMSItemEntrada(d);

    F(item_, "ICMS")->SetAsFloat(d.Aliquota);
    F(item_, "REDUCAO_ICMS")->SetAsFloat(d.PercentualReducao);
    // A base typed on an import or complement invoice is kept, but an empty one is still filled
    // from the calculation. On other invoices the calculated base is always stored.
    if (BuscaBaseICMS() || Num(item_, "BASE_CALCULO_ICMS") == 0)
        F(item_, "BASE_CALCULO_ICMS")->SetAsFloat(d.BaseCalculo);
    if (atualiza.atualiza_valor_imposto)
        F(item_, "VALOR_ICMS_NFE")->SetAsFloat(d.ValorICMS);
    F(item_, "DESPESAS_ACESSORIAS")->SetAsFloat(d.DespesasItem);
    F(item_, "DESCONTO_NOTA")->SetAsFloat(d.DescontoItem);
    F(item_, "CODIGO_TIPO_TRIBUTACAO")->SetAsInteger(tipoIcms);
    // Called last so that the callback finds the new ICMS rate, base and value in the record.
    if (RecalculaDifal)
        RecalculaDifal();
}

bool RecalculoImpostoItem::BuscaBaseICMS() const
{
    // A null flag fails its comparison and falls to ELSE, so a category with both flags null still
    // allows the base to be replaced.
    return korva::sql::Valor(QStringLiteral(R"SQL(SELECT CASE WHEN c.importacao = 1 OR c.nota_complemento = 1 THEN 0 ELSE 1 END busca_base_icms
  FROM korva_mat.nota_entrada n
  JOIN korva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
 WHERE n.sequencial_nota_entrada = :sequencial_nota_entrada)SQL"),
                         {{"sequencial_nota_entrada", F(item_, "SEQUENCIAL_NOTA_ENTRADA")->Value()}})
               .toInt()
           == 1;
}

void RecalculoImpostoItem::CalculaBasePisCofinsLiminar(const NotaDoItem& nota, const Decimal& ValorMercadoria,
                                                       const Decimal& Despesas, const Decimal& Desconto,
                                                       const Decimal& Frete)
{
    if (FornecedorLiminarExcluiICMSBasePIS(nota.CodigoFornecedor) != 1)
        return;
    int icmsPis, icmsCofins, fecpPis, fecpCofins;
    // An item marked as an exception uses its own four deduction flags, and the company's are not
    // even read; the two sets are never mixed.
    if (Num(item_, "POSSUI_EXCECAO_BASE_PIS_COFINS") == 1) {
        icmsPis = F(item_, "DEDUZ_ICMS_BASE_PIS")->AsInteger();
        icmsCofins = F(item_, "DEDUZ_ICMS_BASE_COFINS")->AsInteger();
        fecpPis = F(item_, "DEDUZ_FECP_BASE_PIS")->AsInteger();
        fecpCofins = F(item_, "DEDUZ_FECP_BASE_COFINS")->AsInteger();
    } else {
        const auto empresa = korva::sql::Abre(QStringLiteral(R"SQL(SELECT nvl(deduz_icms_pis, 0) deduz_icms_pis,
       nvl(deduz_icms_cofins, 0) deduz_icms_cofins,
       nvl(deduz_fecp_base_pis, 0) deduz_fecp_base_pis,
       nvl(deduz_fecp_base_cofins, 0) deduz_fecp_base_cofins
  FROM korva_fis.empresa
 WHERE codigo_empresa = :codigo_empresa)SQL"),
                                          {{"codigo_empresa", nota.CodigoEmpresa}});
        icmsPis = empresa->FieldByName("DEDUZ_ICMS_PIS")->AsInteger();
        icmsCofins = empresa->FieldByName("DEDUZ_ICMS_COFINS")->AsInteger();
        fecpPis = empresa->FieldByName("DEDUZ_FECP_BASE_PIS")->AsInteger();
        fecpCofins = empresa->FieldByName("DEDUZ_FECP_BASE_COFINS")->AsInteger();
    }
    const Decimal bruto = ValorMercadoria + Despesas - Desconto + Frete;
    const Decimal icms = Dec(item_, "VALOR_ICMS_DESTACADO_NFE");
    const Decimal fecp = Dec(item_, "DIFAL_VALOR_COMBATE_POBREZA");
    // Each tax deducts only what its flags allow, and never goes below zero. From a gross of 1000
    // with ICMS 180 and poverty-fund 20, deducting both gives 800 and ICMS alone 820; a gross of
    // 100 less ICMS 120 gives 0.
    const auto base = [&](int deduzIcms, int deduzFecp) {
        Decimal b = bruto;
        if (deduzIcms == 1)
            b -= icms;
        if (deduzFecp == 1)
            b -= fecp;
        return b.IsNegative() ? Decimal() : b;
    };
    F(item_, "BASE_CALCULO_PIS")->SetAsDecimal(base(icmsPis, fecpPis));
    F(item_, "BASE_CALCULO_COFINS")->SetAsDecimal(base(icmsCofins, fecpCofins));
}

void RecalculoImpostoItem::AtualizaCreditosPorSituacao(const TiposTributacao& tipos)
{
    if (!vImpostoEntradaAutomatico) {
        // PIS and COFINS need type 1 and a code that enters the average cost. Type 3 has its
        // values calculated in verifica_situacao but gets no credit here.
        const bool pisCofins = tipos.PisCofins == 1 && tipos.IncideCustoMedio == 1;
        const std::pair<const char*, bool> creditos[] = {{"CREDITA_ICMS", tipos.Icms == 1},
                                                         {"CREDITA_ICMS_ST", tipos.SubstituicaoTributaria == 1},
                                                         {"CREDITA_IPI", tipos.Ipi == 1},
                                                         {"CREDITA_PIS", pisCofins},
                                                         {"CREDITA_COFINS", pisCofins}};
        // The callback runs after each field, so it is called five times per update and the
        // earlier calls see flags not yet brought up to date.
        for (const auto& [campo, credita] : creditos) {
            F(item_, campo)->SetAsInteger(credita ? 1 : 0);
            if (CreditoAlterado)
                CreditoAlterado();
        }
    }
    // Done under automatic rules too. Only the ICMS pair is aligned here; the IPI and PIS/COFINS
    // pairs are aligned by verifica_situacao.
    sit_trib_Old = sit_trib_New;
}

void RecalculoImpostoItem::AtualizaImpostosDestacados(const NotaDoItem& nota, bool liberadoPis, bool liberadoCofins)
{
    if (!EmEdicao(item_))
        return;
    // Copied before the recalculation, which reads the highlighted ICMS to decide on and compute
    // the injunction bases.
    if (V_CodigoTipoTributacao == 1)
        F(item_, "VALOR_ICMS_DESTACADO_NFE")->SetValue(F(item_, "VALOR_ICMS_NFE")->Value());
    // Flags not set below stay false, so the ICMS, IPI and ISS amounts already in the record are
    // not overwritten by this pass. The PIS/COFINS bases are rebuilt only for a supplier with the
    // injunction, and values released for typing are left alone.
    AtualizacoesImposto atualiza;
    atualiza.atualiza_valor_pis = !liberadoPis;
    atualiza.atualiza_valor_cofins = !liberadoCofins;
    atualiza.atualiza_base_pis_cofins = FornecedorLiminarExcluiICMSBasePIS(nota.CodigoFornecedor) == 1;
    verifica_situacao(nota, F(item_, "CODIGO_SITUACAO_TRIBUTARIA")->AsString(),
                      F(item_, "SITUACAO_TRIBUTARIA_IPI")->AsString(), F(item_, "SITUACAO_TRIBUTARIA_PIS")->AsString(),
                      atualiza);
}

int FornecedorLiminarExcluiICMSBasePIS(const QVariant& CodigoFornecedor)
{
    return korva::sql::Valor(QStringLiteral("SELECT nvl(liminar_excluir_icms_base_pis,0)liminar_excluir_icms_base_pis "
                                        "FROM korva_mat.fornecedor WHERE codigo_fornecedor = :codigo_fornecedor"),
                         {{"codigo_fornecedor", CodigoFornecedor}})
        .toInt();
}

// A row of the company itself wins over a general one because null companies sort last, and the
// lowest id breaks a tie. With company 7 at 1.65 and a general row at 1.2, company 7 gets 1.65 and
// the others 1.2. A null company matches no specific row, so only general rows remain.
Decimal RetornaAliquotaObservacaoImposto(const QVariant& CodigoTipoImposto, const QVariant& NaturezaOperacao,
                                         const QVariant& CodigoEmpresa)
{
    try {
        const auto query = korva::sql::Abre(QStringLiteral(R"SQL(SELECT aliquota
  FROM korva_mat.observacao_imposto
 WHERE sequencial_natureza_operacao = :natureza
   AND codigo_tipo_imposto = :tipo_imposto
   AND (codigo_empresa = :codigo_empresa OR codigo_empresa IS NULL)
 ORDER BY codigo_empresa NULLS LAST, id_observacao_imposto
 LIMIT 1)SQL"),
                                        {{"natureza", NaturezaOperacao},
                                         {"tipo_imposto", CodigoTipoImposto},
                                         {"codigo_empresa", CodigoEmpresa}});
        return query->IsEmpty() ? Decimal() : query->Fields(0)->AsDecimal();
    } catch (const std::exception&) {
        // A failed query does not reach the caller, which continues with a rate of 0.
        return {};
    }
}

Decimal BuscaAliquotaPisCofins(const DataSet& QueryItem, int Imposto)
{
    Decimal presumido;
    try {
        // The classification of the linked product takes precedence, and that of the material
        // serves when the product has none or no presumed credit is set there.
        const auto query = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #1757*/ nvl(cp.credito_presumido_pis_cofins, cm.credito_presumido_pis_cofins)
  FROM korva_mat.material m
  LEFT JOIN korva_ven.produto p ON p.codigo_material = m.codigo_material
  LEFT JOIN korva_fis.classificacao_fiscal cp ON cp.id_classificacao_fiscal = p.id_classificacao_fiscal
  LEFT JOIN korva_fis.classificacao_fiscal cm ON cm.id_classificacao_fiscal = m.id_classificacao_fiscal
 WHERE m.codigo_material = :codigo_material)SQL"),
                                        {{"codigo_material", F(QueryItem, "CODIGO_MATERIAL")->Value()}});
        if (!query->IsEmpty())
            presumido = query->Fields(0)->AsDecimal() * kCentesimo;
    } catch (const std::exception&) {
        // A failure here counts as no presumed credit, so the plain rate is returned instead of an
        // error.
        presumido = {};
    }
    // The company column is optional in the data set; without it the null company limits the
    // lookup to general rates.
    const auto* empresa = QueryItem.FindField(QStringLiteral("CODIGO_EMPRESA"));
    const Decimal aliquota = RetornaAliquotaObservacaoImposto(Imposto, F(QueryItem, "CODIGO_NATUREZA_OPERACAO")->Value(),
                                                              empresa ? empresa->Value() : QVariant())
                             * kCentesimo;
    // Both factors are already fractions. A presumed credit of 60 and a rate of 1.65 give 0.6 *
    // 0.0165 = 0.0099; without a presumed credit the result is 0.0165, not zero.
    return presumido > Decimal() ? presumido * aliquota : aliquota;
}

}  // namespace korva::itens_entrada
