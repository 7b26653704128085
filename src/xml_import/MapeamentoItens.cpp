/*
 * Turns the items of an NF-e, or the freight of a CT-e, into grid rows that set the supplier's
 * values beside the company's. MapeiaItens builds a Mapeador for the document, which fills one row
 * at a time: the material comes first, because it fixes the fiscal classification the tax rules
 * are looked up by. The company's tax codes then come from the automatic rules or from what
 * earlier imports remembered, as the context says, and the older window (V2) departs from the
 * newer one at several steps. Rows, order numbers and flags gather in the caller's
 * ResultadoMapeamento.
 */
#include "src/xml_import/MapeamentoItens.h"

#include "platform/core/Exceptions.h"

namespace korva::xml {

using platform::Decimal;

namespace {

// Message lines are parted by a lone carriage return, without a line feed.
const QChar CR = QLatin1Char('\r');

// The document's value when it gives one; otherwise the field keeps its own.
void SeHouver(Valor& campo, const QString& texto)
{
    // An empty text leaves the field null or as an earlier step set it, so a call can follow a
    // default without wiping it out. A present "0" is a value and does overwrite.
    if (!texto.isEmpty())
        campo = Decimal::Parse(texto);
}

// Takes its own copy, so the caller's text keeps its "-1" for the memory look-ups; "-1" alone
// becomes empty and "000" stays as it is.
QString SemMenosUm(QString cst)
{
    return cst.remove(QStringLiteral("-1"));
}

// The dots go before the padding, or they would count as digits: "53" gives "053", "0.53" gives
// "053" and an empty text gives "000". A text longer than three is not cut.
QString IpiTresDigitos(QString cst)
{
    return cst.remove(QLatin1Char('.')).rightJustified(3, QLatin1Char('0'));
}

Decimal Zero()
{
    return Decimal();
}

// No automatic rule for the item: the text names what was looked for.
class RegraNaoEncontrada : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// Lives for one document. It holds references only, so the context, the look-ups and the result
// must outlast it, and classificacaoFiscal_ carries state from the material step of a row to its
// rule look-ups.
class Mapeador {
public:
    Mapeador(const ContextoMapeamento& c, MemoriaMapeamento& memoria, RegrasImpostoEntrada& regras,
             ResolucaoMaterial& material, ResultadoMapeamento& resultado)
        : c_(c), memoria_(memoria), regras_(regras), material_(material), resultado_(resultado)
    {
    }

    void NFe(const NoXml& inf)
    {
        // A row is added only once ItemNFe has finished with it, so an exception drops the row
        // being filled and keeps those before it.
        for (const NoXml& det : inf.Filhos("det")) {
            LinhaImportacao linha;
            ItemNFe(det, linha);
            resultado_.linhas.push_back(std::move(linha));
        }
    }

    void CTe(const NoXml& inf)
    {
        const Decimal total = DecimalDoDocumento(inf.Texto("vPrest/vTPrest"));
        std::vector<ComponenteFrete> componentes;
        // Only the older window splits the freight: components of 80 and 20 give two rows there,
        // and a single FRETE row of 100 in the newer one. The older window also falls back to the
        // FRETE row when the document lists no component.
        if (c_.versao == VersaoImportacao::V2) {
            for (const NoXml& comp : inf.Filho("vPrest").Filhos("Comp"))
                componentes.push_back({comp.Texto("xNome"), DecimalDoDocumento(comp.Texto("vComp"))});
        }
        if (componentes.empty())
            componentes.push_back({QStringLiteral("FRETE"), total});
        // A CT-e has no item number to read, so its rows are counted from 0.
        int numero = 0;
        for (const ComponenteFrete& componente : componentes) {
            LinhaImportacao linha;
            linha.idItem = numero++;
            // The name must be set before ItemCTe runs, because the remembered freight parameter
            // is looked up by it.
            linha.produtoDescricao = componente.nome;
            linha.produtoUnitario = linha.produtoValor = linha.produtoValorLiquido = componente.valor;
            ItemCTe(inf, linha);
            resultado_.linhas.push_back(std::move(linha));
        }
    }

private:
    // In a return category the other party is classed as a customer, otherwise as a supplier. The
    // ICMS and PISCOFINS look-ups and their messages share this choice.
    int Enquadramento() const
    {
        return c_.categoria.devolucao ? c_.fornecedor.enquadramentoCliente : c_.fornecedor.enquadramentoFornecedor;
    }

    QString TextoEnquadramento() const { return DescricaoEnquadramento(Enquadramento()); }

    QString Categoria() const
    {
        return QString::number(c_.categoria.codigo) + QStringLiteral(" - ") + c_.categoria.descricao;
    }

    QString Produto(const LinhaImportacao& l) const
    {
        return QStringLiteral(" Produto: ") + l.produtoPara + QStringLiteral(" - ") + l.produtoDescricao;
    }

    QString DataEntrada() const { return c_.dataEntrada.toString(QStringLiteral("dd/MM/yyyy")); }

    // Each rule look-up stands in its own guard: whatever fails inside is raised
    // again under the tax's prefix.
    template <typename Busca>
    void ComRegra(const char* imposto, Busca&& busca)
    {
        const QString prefixo =
            QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de %1: ").arg(QLatin1String(imposto)) + CR;
        // The missing rule has to be caught ahead of its base class; the other way round its
        // handler would never run and the warning text would be lost.
        try {
            busca();
        } catch (const RegraNaoEncontrada& e) {
            // In the newer window the exception ends the whole mapping. In the older one the
            // failure is noted and the row goes on, with this tax's rule fields left as they were
            // before the look-up.
            if (!Antiga())
                throw platform::Exception(prefixo + e.Message());
            // The older window warns, then reports the stop it made.
            resultado_.falhasRegras.push_back({e.Message(), prefixo + QStringLiteral("Operação abortada.")});
        } catch (const platform::Exception& e) {
            if (!Antiga())
                throw platform::Exception(prefixo + e.Message());
            resultado_.falhasRegras.push_back({QString(), prefixo + e.Message()});
        }
    }

    bool Antiga() const { return c_.versao == VersaoImportacao::V2; }

    // The older window's ICMS rule gives no retained-ST format, and on a CT-e no reduction.
    void RegraIcms(LinhaImportacao& l, bool comReducao = true)
    {
        ComRegra("ICMS", [&] {
            const RegraICMS r = regras_.ICMS(c_.categoria.codigo, c_.fornecedor.uf, c_.ufEmpresa,
                                             c_.fornecedor.naturezaEstabelecimento, Enquadramento(),
                                             classificacaoFiscal_, c_.dataEntrada);
            // An id of zero or less means that no rule matched. The check stands before the
            // assignments, so a missing rule leaves no field of the row half changed.
            if (r.id <= 0)
                throw RegraNaoEncontrada(
                    QStringLiteral("Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: ") + CR
                    + Produto(l) + CR + QStringLiteral(" Categoria: ") + Categoria() + CR + QStringLiteral(" UF Origem: ")
                    + c_.fornecedor.uf + CR + QStringLiteral(" UF Destino: ") + c_.ufEmpresa + CR
                    + QStringLiteral(" Natureza: ") + QString::number(c_.fornecedor.naturezaEstabelecimento) + CR
                    + QStringLiteral(" Enquadramento: ") + TextoEnquadramento() + CR + QStringLiteral(" Data Entrada: ")
                    + DataEntrada());
            l.idRegraIcms = Decimal(r.id);
            l.cfopPara = r.cfop;
            l.icmsPara = r.cst;
            l.aliquotaIcms = r.aliquota;
            if (comReducao)
                l.reducaoIcms = r.reducao;
            // The newer window alone takes the format from the rule; in the older one the field
            // stays null.
            if (!Antiga())
                l.formatoIcmsStRetido = r.formatoStRetido;
        });
    }

    // Unlike the ICMS rule, this one goes by the supplier itself and the fiscal classification,
    // not by the states or the supplier's tax class.
    void RegraIpi(LinhaImportacao& l)
    {
        ComRegra("IPI", [&] {
            const RegraIPI r = regras_.IPI(c_.categoria.codigo, classificacaoFiscal_, c_.fornecedor.idEntidade, c_.dataEntrada);
            if (r.id <= 0)
                throw RegraNaoEncontrada(
                    QStringLiteral("Não foi encontrado uma Regra de impostos de IPI para entrada desse produto: ") + CR
                    + Produto(l) + CR + QStringLiteral(" Categoria: ") + Categoria() + CR + QStringLiteral(" Fornecedor: ")
                    + QString::number(c_.fornecedor.idEntidade) + QStringLiteral(" - ") + c_.fornecedor.nome + CR
                    + QStringLiteral(" Data Entrada: ") + DataEntrada() + CR + QStringLiteral("Classificação Fiscal: ")
                    + QString::number(classificacaoFiscal_));
            l.idRegraIpi = Decimal(r.id);
            l.ipiPara = r.cst;
            l.aliquotaIpi = r.aliquota;
        });
    }

    // One rule serves both taxes: its single situation goes to cofinsPara, while the PIS and
    // COFINS rates are kept apart.
    void RegraPisCofins(LinhaImportacao& l)
    {
        ComRegra("PISCOFINS", [&] {
            const RegraPISCOFINS r = regras_.PISCOFINS(c_.categoria.codigo, classificacaoFiscal_, Enquadramento(),
                                                       c_.fornecedor.idEntidade, c_.dataEntrada);
            if (r.id <= 0)
                throw RegraNaoEncontrada(
                    QStringLiteral("Não foi encontrado uma Regra de impostos de PISCOFINS para entrada desse produto: ") + CR
                    + Produto(l) + CR + QStringLiteral(" Categoria: ") + Categoria() + CR + QStringLiteral(" UF Origem: ")
                    + c_.fornecedor.uf + CR + QStringLiteral(" UF Destino: ") + c_.ufEmpresa + CR
                    + QStringLiteral(" Natureza: ") + QString::number(c_.fornecedor.naturezaEstabelecimento) + CR
                    + QStringLiteral(" Enquadramento: ") + TextoEnquadramento());
            l.idRegraPisCofins = Decimal(r.id);
            l.cofinsPara = r.cst;
            l.aliquotaPis = r.aliquotaPis;
            l.aliquotaCofins = r.aliquotaCofins;
        });
    }

    void PoeMaterial(LinhaImportacao& l, const QString& codigo)
    {
        // Completa works from the code in the row, so the code is stored first. A material that is
        // not available raises here, outside ComRegra, and so stops the mapping in both windows.
        l.produtoPara = codigo;
        material_.Completa(l);
    }

    void ItemNFe(const NoXml& det, LinhaImportacao& l)
    {
        // An item's many fields are read from prod's children listed once.
        const FilhosXml prod(det.Filho("prod"));
        const NoXml imposto = det.Filho("imposto");
        l.produtoDe = prod.Texto("cProd");
        // The description is cut to its first 40 characters.
        l.produtoDescricao = prod.Texto("xProd").left(40);
        // A missing or non-numeric item number becomes 0.
        l.idItem = det.Atributo("nItem").toInt();
        SeHouver(l.produtoQtde, prod.Texto("qCom"));
        l.unidadeMedida = prod.Texto("uCom");
        SeHouver(l.produtoUnitario, prod.Texto("vUnCom"));
        SeHouver(l.produtoValor, prod.Texto("vProd"));
        SeHouver(l.valorFrete, prod.Texto("vFrete"));
        SeHouver(l.descontoItem, prod.Texto("vDesc"));
        SeHouver(l.despesasAcessorias, prod.Texto("vOutro"));
        // Net value is gross less discount plus other expenses: 100 with a discount of 10 and
        // expenses of 5 gives 95. Freight is kept in its own field and does not enter. A missing
        // gross value counts as zero here, while produtoValor itself stays null.
        Decimal liquido = l.produtoValor.value_or(Zero());
        if (l.descontoItem.value_or(Zero()) > Zero())
            liquido -= *l.descontoItem;
        if (l.despesasAcessorias.value_or(Zero()) > Zero())
            liquido += *l.despesasAcessorias;
        l.produtoValorLiquido = liquido;
        const QString pedido = prod.Texto("xPed");
        // Order numbers are gathered as they come, so two items of the same order put it in the
        // list twice.
        if (!pedido.isEmpty())
            resultado_.ordensCompra << pedido;
        l.cfopDe = prod.Texto("CFOP");

        const auto material = memoria_.Material(c_.cnpjEmitente, l.produtoDe);
        // Set anew for each item. Without the 0 for an unknown product, the rules would be looked
        // up with the classification of the item before.
        classificacaoFiscal_ = material ? material->idClassificacaoFiscal : 0;
        if (material) {
            PoeMaterial(l, material->codigoMaterial);
        } else {
            l.produtoPara.clear();
            l.descricaoProdutoPara.clear();
            l.codigoAlmoxarifado.reset();
            l.aplicacaoDireta.reset();
        }
        const auto cfopMemoria = memoria_.NaturezaOperacao(l.cfopDe, c_.categoria.codigo);

        const ImpostoICMS icms = LeICMSNFe(imposto.Filho("ICMS"));
        l.icmsDe = SemMenosUm(icms.cst);
        const auto icmsMemoria = memoria_.SituacaoIcms(icms.cst, c_.categoria.codigo);
        // With automatic rules the two windows differ: the older one takes the rule and nothing
        // else, while the newer one also copies the document's ST figures into the retained-ST
        // fields.
        if (c_.regrasAutomaticas && Antiga()) {
            RegraIcms(l);
        } else if (c_.regrasAutomaticas) {
            RegraIcms(l);
            SeHouver(l.aliquotaIcmsStRetido, icms.aliquotaSt);
            SeHouver(l.baseCalculoIcmsStRetido, icms.baseSt);
            SeHouver(l.aliquotaRedIcmsStRetido, icms.reducaoBaseSt);
            SeHouver(l.valorIcmsStRetido, icms.valorSt);
        } else {
            // With no remembered match the company's code is left empty, not filled with the
            // supplier's.
            l.cfopPara = cfopMemoria.value_or(QString());
            l.icmsPara = icmsMemoria.value_or(QString());
        }

        const ImpostoSimples ipi = LeIPI(imposto.Filho("IPI"));
        l.ipiDe = SemMenosUm(ipi.cst);
        // The memory is asked with three digits, so "53" is looked up as "053" and an item without
        // IPI as "000".
        const auto ipiMemoria = memoria_.SituacaoIpi(IpiTresDigitos(ipi.cst), c_.categoria.codigo);
        if (c_.regrasAutomaticas) {
            RegraIpi(l);
        } else {
            l.ipiPara = ipiMemoria.value_or(QString());
            // Newer window only: when the item brings no IPI situation but its material is known,
            // the situation of an earlier entry of that material from this supplier replaces the
            // remembered one. Entry CFOP "0" is passed when none is remembered.
            if (!Antiga() && ipi.cst.isEmpty() && material) {
                if (const auto anterior = memoria_.UltimaSituacaoIpi(material->codigoMaterial, c_.cnpjEmitente,
                                                                     cfopMemoria.value_or(QStringLiteral("0"))))
                    l.ipiPara = *anterior;
            }
        }

        const ImpostoSimples cofins = LeCOFINS(imposto.Filho("COFINS"));
        const ImpostoSimples pis = LePIS(imposto.Filho("PIS"));
        l.cofinsDe = SemMenosUm(pis.cst);  // the PIS situation is what the row shows
        // With automatic rules the row gets its PIS and COFINS rates from the rule, and the
        // document's bases and values are not copied. Otherwise the document's figures go in
        // first, so that a company default can then replace them.
        if (c_.regrasAutomaticas) {
            RegraPisCofins(l);
            resultado_.mostraRegras = true;
        } else {
            SeHouver(l.aliquotaCofins, cofins.aliquota);
            SeHouver(l.baseCalculoCofins, cofins.base);
            SeHouver(l.valorCofins, cofins.valor);
            SeHouver(l.aliquotaPis, pis.aliquota);
            SeHouver(l.baseCalculoPis, pis.base);
            SeHouver(l.valorPis, pis.valor);
            // The look-up goes by the COFINS situation, although the row shows the PIS one.
            const auto pisCofins = memoria_.SituacaoPisCofins(cofins.cst, c_.categoria.codigo, c_.codigoEmpresa);
            if (pisCofins) {
                if (!Antiga()) {
                    // Runs before the IPI is added further down, so a base filled here is the net
                    // value without IPI.
                    AplicaPadrao(pisCofins->aliquotaPisPadrao, l.aliquotaPis, l.baseCalculoPis, l.valorPis, l);
                    AplicaPadrao(pisCofins->aliquotaCofinsPadrao, l.aliquotaCofins, l.baseCalculoCofins, l.valorCofins, l);
                }
                l.cofinsPara = pisCofins->para;
            } else {
                l.cofinsPara.clear();
            }
            // The older window takes the document's figures as they stand: no
            // retained ST, no IPI added to the net value or the PIS base.
            ValoresIcmsIpiDoDocumento(l, icms, ipi, !Antiga());
            resultado_.mostraRegras = false;
        }
    }

    // A default rate of the company for the situation: the value follows it.
    void AplicaPadrao(const Valor& padrao, Valor& aliquota, Valor& base, Valor& valor, const LinhaImportacao& l)
    {
        // No default, or one of zero or less, leaves the document's rate, base and value alone.
        if (!padrao || *padrao <= Zero())
            return;
        aliquota = padrao;
        // A base given by the document is kept; only a null or zero one is replaced by the net
        // value.
        if (base.value_or(Zero()).IsZero())
            base = l.produtoValorLiquido;
        // Rounded to two places with ties going to the even digit: a rate of 1.65 on a base of
        // 10.00 gives 0.165, which becomes 0.16.
        valor = (*aliquota * *base).Divide(Decimal(100), 2, platform::Rounding::HalfEven);
        // Set for the whole document once one item takes a default; no later item turns it off.
        resultado_.permiteAlterarAliquotaPisCofins = true;
    }

    void ValoresIcmsIpiDoDocumento(LinhaImportacao& l, const ImpostoICMS& icms, const ImpostoSimples& ipi, bool comRetido)
    {
        // Each figure is copied only when the document gives it, so an absent tag leaves the field
        // null and not zero.
        SeHouver(l.aliquotaIcms, icms.aliquota);
        SeHouver(l.aliquotaIcmsSt, icms.aliquotaSt);
        SeHouver(l.aliquotaIpi, ipi.aliquota);
        SeHouver(l.baseCalculoIcms, icms.base);
        SeHouver(l.baseCalculoIcmsSt, icms.baseSt);
        SeHouver(l.baseCalculoIpi, ipi.base);
        SeHouver(l.valorIcms, icms.valor);
        SeHouver(l.valorIcmsSt, icms.valorSt);
        // Callers pass false for the older window and for a CT-e: the IPI value is recorded but
        // not added to anything, and the retained-ST fields are not touched.
        if (!comRetido) {
            SeHouver(l.valorIpi, ipi.valor);
            return;
        }
        SeHouver(l.reducaoIcms, icms.reducaoBase);
        SeHouver(l.valorIcmsStRetido, icms.valorSt);
        SeHouver(l.aliquotaIcmsStRetido, icms.aliquotaSt);
        SeHouver(l.aliquotaRedIcmsStRetido, icms.reducaoBaseSt);
        SeHouver(l.baseCalculoIcmsStRetido, icms.baseSt);
        if (!icms.valorSt.isEmpty() && icms.valorSt != QLatin1String("0"))
            l.formatoIcmsStRetido = Decimal(1);
        else
            l.formatoIcmsStRetido.reset();
        if (!ipi.valor.isEmpty()) {
            const Decimal valorIpi = Decimal::Parse(ipi.valor);
            l.valorIpi = valorIpi;
            // The IPI joins the net value: 95 with an IPI of 5 becomes 100. A PIS base of 95 also
            // becomes 100, but a null or zero base stays so, as there is nothing to add to. This
            // must run once per row, or the IPI would be counted again.
            l.produtoValorLiquido = l.produtoValorLiquido.value_or(Zero()) + valorIpi;
            if (!l.baseCalculoPis.value_or(Zero()).IsZero())
                l.baseCalculoPis = *l.baseCalculoPis + valorIpi;
        }
    }

    void ItemCTe(const NoXml& inf, LinhaImportacao& l)
    {
        l.produtoDe.clear();
        // The service counts as one unit, which is why the caller gives the unit price and the
        // total the same amount.
        l.produtoQtde = Decimal(1);
        const auto parametro = memoria_.ParametroFrete(c_.categoria.codigo, l.produtoDescricao);
        l.cfopDe = inf.Texto("ide/CFOP");
        const auto cfopMemoria = memoria_.NaturezaOperacao(l.cfopDe, c_.categoria.codigo);
        const ImpostoICMS icms = LeICMSCTe(inf.Filho("imp"));
        l.icmsDe = SemMenosUm(icms.cst);
        const auto icmsMemoria = memoria_.SituacaoIcms(icms.cst, c_.categoria.codigo);

        // A remembered component brings its material, classification and tax codes along; one not
        // remembered starts from empty company fields.
        if (parametro) {
            classificacaoFiscal_ = parametro->idClassificacaoFiscal;
            // The unit is in the row while Completa runs; the newer window clears it again at the
            // end of this method.
            l.unidadeMedida = parametro->unidadeMedida;
            PoeMaterial(l, parametro->codigoMaterial);
            // Written after PoeMaterial, so the stored description stands whatever Completa put
            // there.
            l.descricaoProdutoPara = parametro->materialDescricao;
            if (c_.regrasAutomaticas) {
                RegrasCTe(l);
            } else {
                l.icmsPara = parametro->cstIcms;
                l.ipiPara = parametro->cstIpi;
                l.cofinsPara = parametro->cstPisCofins;
                l.aliquotaIpi = parametro->aliquotaIpi;
                l.aliquotaPis = parametro->aliquotaPis;
                l.aliquotaCofins = parametro->aliquotaCofins;
                l.aliquotaIcms = parametro->aliquotaIcms;
                l.cfopPara = cfopMemoria.value_or(QString());
                // The ICMS situation remembered for the document's code wins over the one stored
                // with the freight parameter, so it has to come second.
                if (icmsMemoria)
                    l.icmsPara = *icmsMemoria;
                resultado_.mostraRegras = false;
            }
        } else {
            // The component before may have left its classification here.
            classificacaoFiscal_ = 0;
            l.unidadeMedida.clear();
            l.produtoPara.clear();
            l.descricaoProdutoPara.clear();
            l.aplicacaoDireta.reset();
            // A CT-e has no IPI. The older window gives it the situation 053
            // and looks that up; the newer one leaves its IPI DE empty and
            // looks up the empty situation, three zeros.
            if (Antiga())
                l.ipiDe = QStringLiteral("053");
            else
                l.ipiDe.clear();
            const auto ipiMemoria = memoria_.SituacaoIpi(IpiTresDigitos(l.ipiDe), c_.categoria.codigo);
            if (c_.regrasAutomaticas) {
                RegrasCTe(l);
                // The rule gives only the rates; the PIS and COFINS bases and values are set to
                // zero rather than left null.
                l.baseCalculoCofins = l.valorCofins = l.baseCalculoPis = l.valorPis = Zero();
            } else {
                l.cfopPara = cfopMemoria.value_or(QString());
                l.icmsPara = icmsMemoria.value_or(QString());
                l.ipiPara = ipiMemoria.value_or(QString());
                l.cofinsDe.clear();
                l.cofinsPara.clear();
                l.aliquotaCofins = l.aliquotaPis = Zero();
                l.baseCalculoCofins = l.valorCofins = l.baseCalculoPis = l.valorPis = Zero();
                // Zeros stand in for the IPI a CT-e does not have, so the row's IPI rate, base and
                // value become 0 and not null. The ICMS figures still come from the document, and
                // passing false keeps the retained-ST fields out in both windows.
                const ImpostoSimples ipiZerado{QStringLiteral("053"), QStringLiteral("0"), QStringLiteral("0"),
                                               QStringLiteral("0")};
                ValoresIcmsIpiDoDocumento(l, icms, ipiZerado, false);
                resultado_.mostraRegras = false;
            }
        }
        // Zero, not null: these belong to the items of an NF-e.
        l.valorFrete = l.descontoItem = l.despesasAcessorias = Zero();
        // The older window keeps a remembered component's unit.
        if (!(Antiga() && parametro))
            l.unidadeMedida.clear();
    }

    // Needs classificacaoFiscal_ set by the caller. In the newer window the first failing tax ends
    // the mapping; in the older one all three are tried, so one row can add up to three entries to
    // falhasRegras.
    void RegrasCTe(LinhaImportacao& l)
    {
        RegraIcms(l, !Antiga());
        RegraIpi(l);
        RegraPisCofins(l);
        resultado_.mostraRegras = true;
    }

    const ContextoMapeamento& c_;
    MemoriaMapeamento& memoria_;
    RegrasImpostoEntrada& regras_;
    ResolucaoMaterial& material_;
    ResultadoMapeamento& resultado_;
    // The classification of the current row's material, 0 when there is none. It must be set
    // before a rule look-up.
    qint64 classificacaoFiscal_ = 0;
};

}  // namespace

bool RegrasEmVigor(RegrasImpostoEntrada& regras, const QDate& dataEntrada)
{
    // The start day itself counts: with a start on the 10th, an entry on the 10th uses the rules
    // and one on the 9th does not.
    return regras.Ativas() && !(dataEntrada < regras.Inicio());
}

void MapeiaItens(const DocumentoVinculado& vinculado, const ContextoMapeamento& contexto, MemoriaMapeamento& memoria,
                 RegrasImpostoEntrada& regras, ResolucaoMaterial& material, ResultadoMapeamento& resultado)
{
    // The look-ups go by category, so without one nothing is mapped and the result stays as the
    // caller passed it.
    if (contexto.categoria.codigo <= 0)
        return;
    Mapeador mapeador(contexto, memoria, regras, material, resultado);
    // A document that is not an NF-e is mapped as a CT-e.
    if (vinculado.documento.Tipo() == TipoDocumentoFiscal::NFe)
        mapeador.NFe(vinculado.documento.Informacoes());
    else
        mapeador.CTe(vinculado.documento.Informacoes());
}

int LinhasDoDocumento(const DocumentoVinculado& vinculado)
{
    if (vinculado.documento.Tipo() != TipoDocumentoFiscal::NFe)
        return 1;
    return static_cast<int>(vinculado.documento.Informacoes().Filhos("det").size());
}

std::optional<int> DigitoCfopEntradaNFe(const QString& cfopDe)
{
    // An empty CFOP gives a null character, which matches no case below. "5102" gives 1, "6102"
    // gives 2, "7102" gives 3, and another first digit gives none.
    const QChar primeiro = cfopDe.isEmpty() ? QChar() : cfopDe.front();
    if (primeiro == QLatin1Char('5'))
        return 1;
    if (primeiro == QLatin1Char('6'))
        return 2;
    if (primeiro == QLatin1Char('7'))
        return 3;
    return std::nullopt;
}

std::optional<int> DigitoCfopEntradaCTe(const QString& ufOrigem, const QString& ufDestinatario, bool excecaoInterestadual)
{
    // The exception is looked at only when both states are the same: SP to RJ gives 2 whatever the
    // flag says, SP to SP gives 1, or none with the exception.
    if (ufOrigem != ufDestinatario)
        return ufOrigem == QLatin1String("EX") ? 3 : 2;
    if (excecaoInterestadual)
        return std::nullopt;
    return 1;
}

}  // namespace korva::xml
