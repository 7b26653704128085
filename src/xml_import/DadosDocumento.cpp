/*
 * Turns a fiscal XML document, NF-e or CT-e, into plain structs for the import. Binding comes
 * first: it reads the bytes as one of the two types and picks out the tax numbers of issuer and
 * recipient. The readers then take the bound document and extract its header, the items of an NF-e
 * or the freight components of a CT-e. Amounts pass through one conversion that reads empty text
 * as 0, except the document total.
 */
#include "src/xml_import/DadosDocumento.h"

namespace korva::xml {

using platform::Decimal;

namespace {

constexpr int kTamanhoIdCTe = 47;  // "CTe" + the 44-digit key

}  // namespace

DocumentoVinculado VinculaDocumento(const QByteArray& bytes, const QString& especie)
{
    return VinculaDocumento(bytes, especie, TamanhoMaximoDocumentoXml());
}

// The shorter overload fetches the size cap and comes here, and this one parses and hands over to
// the overload taking a document, so the party numbers are worked out in one place.
DocumentoVinculado VinculaDocumento(const QByteArray& bytes, const QString& especie, qint64 tamanhoMaximo)
{
    const bool nfe = especie == QLatin1String("NFE");
    return VinculaDocumento(
        DocumentoFiscalXml::Le(bytes, nfe ? TipoDocumentoFiscal::NFe : TipoDocumentoFiscal::CTe, tamanhoMaximo));
}

DocumentoVinculado VinculaDocumento(DocumentoFiscalXml documento)
{
    // The type is read before the document is moved into the result; afterwards the parameter must
    // not be used, which is why the nodes below come from the result's copy.
    const bool nfe = documento.Tipo() == TipoDocumentoFiscal::NFe;
    DocumentoVinculado vinculado{std::move(documento), {}, {}};
    const NoXml inf = vinculado.documento.Informacoes();
    vinculado.cnpjDestinatario = inf.Texto("dest/CNPJ");
    if (vinculado.cnpjDestinatario.isEmpty())
        vinculado.cnpjDestinatario = inf.Texto("dest/CPF");
    vinculado.cnpjEmitente = inf.Texto("emit/CNPJ");
    // The CPF fallback for the issuer applies to an NF-e only, whereas the recipient's above
    // applies to both types.
    if (nfe && vinculado.cnpjEmitente.isEmpty())
        vinculado.cnpjEmitente = inf.Texto("emit/CPF");
    return vinculado;
}

Decimal DecimalDoDocumento(const QString& texto)
{
    return texto.isEmpty() ? Decimal() : Decimal::Parse(texto);
}

// Cuts by position without checking the format; a text too short yields empty pieces instead of an
// error.
QString DataDoDocumento(const QString& texto)
{
    return texto.mid(8, 2) + QLatin1Char('/') + texto.mid(5, 2) + QLatin1Char('/') + texto.mid(0, 4);
}

// Fields that belong to the other document type keep their defaults: an NF-e leaves the service
// value at 0 and a CT-e leaves the product, discount and tax totals at 0.
CabecalhoDocumento LeCabecalho(const DocumentoFiscalXml& documento)
{
    const NoXml inf = documento.Informacoes();
    CabecalhoDocumento c;
    const FilhosXml ide(inf.Filho("ide"));
    c.dataEmissao = DataDoDocumento(ide.Texto("dhEmi"));
    c.serie = ide.Texto("serie");
    if (documento.Tipo() == TipoDocumentoFiscal::NFe) {
        c.chaveAcesso = inf.Atributo("Id");
        c.numeroNota = ide.Texto("nNF");
        c.especie = ide.Texto("mod");
        const FilhosXml totais(inf.Filho("total/ICMSTot"));
        // Parsed directly and not through DecimalDoDocumento, which would turn a missing total
        // into 0.
        c.valorTotal = Decimal::Parse(totais.Texto("vNF"));
        c.despesasAcessorias = DecimalDoDocumento(totais.Texto("vOutro"));
        c.descontos = DecimalDoDocumento(totais.Texto("vDesc"));
        c.totalProdutos = DecimalDoDocumento(totais.Texto("vProd"));
        c.valorIpiNota = DecimalDoDocumento(totais.Texto("vIPI"));
        c.valorFrete = DecimalDoDocumento(totais.Texto("vFrete"));
        c.substituicaoIcms = DecimalDoDocumento(totais.Texto("vST"));
        const NoXml transporte = inf.Filho("transp");
        // Each volume overwrites the one before, so weights are not added up.
        for (const NoXml& volume : transporte.Filhos("vol")) {
            c.pesoBruto = volume.Texto("pesoB");
            c.pesoLiquido = volume.Texto("pesoL");
            c.especieVolume = volume.Texto("esp");
        }
        c.placaTransporte = transporte.Texto("veicTransp/placa");
        c.ufTransportadora = transporte.Texto("transporta/UF");
    } else {
        const QString id = inf.Atributo("Id");
        // The prefix is dropped only when the length is exactly 3 + 44; an Id of another length is
        // kept whole.
        c.chaveAcesso = id.size() == kTamanhoIdCTe ? id.mid(3) : id;
        c.numeroNota = ide.Texto("nCT");
        c.especie = QStringLiteral("57");
        c.valorTotal = Decimal::Parse(inf.Texto("vPrest/vTPrest"));
        // The whole amount of a CT-e is the service, so both fields carry it.
        c.valorServico = c.valorTotal;
        c.municipioOrigem = ide.Texto("cMunIni");
        c.municipioDestino = ide.Texto("cMunFim");
        c.ufInicio = ide.Texto("UFIni");
        c.ufFim = ide.Texto("UFFim");
        c.pesoBruto = c.pesoLiquido = c.especieVolume = QStringLiteral("0");
    }
    return c;
}

// Only positive adjustments count. A gross of 100.00 with a discount of 10.00 and other expenses
// of 5.00 gives 95.00.
Decimal ItemDocumento::ValorLiquido() const
{
    Decimal liquido = valorBruto;
    if (desconto > Decimal())
        liquido -= desconto;
    if (outrasDespesas > Decimal())
        liquido += outrasDespesas;
    return liquido;
}

// Returns the items in document order, and an empty vector when there is no det.
std::vector<ItemDocumento> LeItensNFe(const DocumentoFiscalXml& documento)
{
    std::vector<ItemDocumento> itens;
    for (const NoXml& det : documento.Informacoes().Filhos("det")) {
        const FilhosXml prod(det.Filho("prod"));
        const NoXml imposto = det.Filho("imposto");
        ItemDocumento item;
        // An item number that is missing or not an integer becomes 0 without raising, unlike the
        // amounts below, where text that is not a number raises.
        item.numero = det.Atributo("nItem").toInt();
        item.codigo = prod.Texto("cProd");
        item.descricao = prod.Texto("xProd");
        item.unidade = prod.Texto("uCom");
        item.cfop = prod.Texto("CFOP");
        item.pedido = prod.Texto("xPed");
        item.quantidade = DecimalDoDocumento(prod.Texto("qCom"));
        item.valorUnitario = DecimalDoDocumento(prod.Texto("vUnCom"));
        item.valorBruto = DecimalDoDocumento(prod.Texto("vProd"));
        item.valorFrete = DecimalDoDocumento(prod.Texto("vFrete"));
        item.desconto = DecimalDoDocumento(prod.Texto("vDesc"));
        item.outrasDespesas = DecimalDoDocumento(prod.Texto("vOutro"));
        item.icms = LeICMSNFe(imposto.Filho("ICMS"));
        item.ipi = LeIPI(imposto.Filho("IPI"));
        item.pis = LePIS(imposto.Filho("PIS"));
        item.cofins = LeCOFINS(imposto.Filho("COFINS"));
        itens.push_back(std::move(item));
    }
    return itens;
}

// Component names are kept as written, and a component without a value counts as 0.
std::vector<ComponenteFrete> LeComponentesCTe(const DocumentoFiscalXml& documento)
{
    std::vector<ComponenteFrete> componentes;
    for (const NoXml& comp : documento.Informacoes().Filho("vPrest").Filhos("Comp"))
        componentes.push_back({comp.Texto("xNome"), DecimalDoDocumento(comp.Texto("vComp"))});
    return componentes;
}

}  // namespace korva::xml
