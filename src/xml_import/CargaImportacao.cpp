/*
 * Turns a bound fiscal document into the data the import window works with. CarregaDocumento sets
 * the order: header, supplier, advances (V3 only), titles for what the advances leave open, and
 * finally the related documents of a CT-e. Later steps depend on earlier ones, since titles copy
 * the supplier and use the header's total and dates. The title list is shared: advances go in
 * first and the document's own titles after them, and only the latter are reduced. Stored data and
 * the user's choices come through the source and choice objects passed in.
 */
#include "src/xml_import/CargaImportacao.h"

#include "platform/core/Exceptions.h"
#include "src/xml_import/TitulosImportacao.h"

#include <algorithm>

namespace korva::xml {

using platform::Decimal;

namespace {

// For the header's dates, kept as day/month/year text. Text in another form gives an invalid date.
QDate DataDoTexto(const QString& ddmmaaaa)
{
    return QDate::fromString(ddmmaaaa, QStringLiteral("dd/MM/yyyy"));
}

// Titles of the document or the carrier rule, numbered from the counter.
class MontagemTitulos {
public:
    // Keeps references only, so supplier and list must outlive this object.
    MontagemTitulos(const FornecedorImportacao& fornecedor, std::vector<TituloImportacao>& titulos)
        : fornecedor_(fornecedor), titulos_(titulos)
    {
    }

    // The reference returned is good until the next title is added, because the vector may move
    // its elements as it grows.
    TituloImportacao& Novo()
    {
        TituloImportacao& titulo = titulos_.emplace_back();
        titulo.fornecedor = fornecedor_.codigoFornecedor;
        titulo.razaoSocial = fornecedor_.nome;
        titulo.sequencial = contador_++;
        return titulo;
    }

private:
    const FornecedorImportacao& fornecedor_;
    std::vector<TituloImportacao>& titulos_;
    // Starts at 1 for the created titles and does not count advances already in the list.
    qint64 contador_ = 1;
};

void OfereceAdiantamentos(ImportacaoCarregada& carga, const std::vector<TituloAdiantamento>& abertos,
                          EscolhaAdiantamentos& escolha)
{
    std::vector<TituloAdiantamento> escolhidos;
    const Decimal total = carga.cabecalho.valorTotal;
    // A picked advance keeps its own supplier (the group's head office, say);
    // the single one offered is charged to the invoice's supplier.
    bool fornecedorDoAdiantamento = false;
    // A single open advance is a yes or no question; when it is declined, nothing is added. With
    // several, the user picks from the list.
    if (abertos.size() == 1 && escolha.AdicionaAdiantamento()) {
        TituloAdiantamento unico = abertos.front();
        // No more than the invoice's worth is used: an advance of 1500.00 against a total of
        // 1000.00 enters as 1000.00.
        if (unico.valorAberto > total)
            unico.valorAberto = total;
        escolhidos.push_back(unico);
    } else if (abertos.size() > 1) {
        // The total is given to the choice, and the amounts it returns are taken as they are,
        // without the limit used for a single advance.
        escolhidos = escolha.Escolhe(abertos, total);
        fornecedorDoAdiantamento = true;
    }
    for (const TituloAdiantamento& adiantamento : escolhidos) {
        TituloImportacao& titulo = carga.titulos.emplace_back();
        // A picked advance without a supplier code falls back to the invoice's supplier.
        const bool proprio = fornecedorDoAdiantamento && adiantamento.codigoFornecedor != 0;
        titulo.fornecedor = proprio ? adiantamento.codigoFornecedor : carga.fornecedor.codigoFornecedor;
        titulo.razaoSocial = proprio ? adiantamento.razaoSocialFornecedor : carga.fornecedor.nome;
        titulo.valor = adiantamento.valorAberto;
        titulo.numeroDuplicata = adiantamento.numeroTitulo;
        titulo.dataVencimento = adiantamento.dataVencimento;
        // Advances are numbered with the key of their payable title, not with the counter of
        // MontagemTitulos.
        titulo.sequencial = adiantamento.sequencialTituloPagar;
        titulo.sequencialTitulo = adiantamento.sequencialTituloPagar;
        titulo.aprovado = adiantamento.situacaoAprovacao;
        titulo.adiantamento = 1;
    }
}

void DuplicatasNFe(const NoXml& inf, MontagemTitulos& montagem)
{
    for (const NoXml& dup : inf.Filho("cobr").Filhos("dup")) {
        TituloImportacao& titulo = montagem.Novo();
        const QString valor = dup.Texto("vDup");
        // Without vDup the amount stays unset rather than zero, and AbateAdiantamento passes over
        // such a title.
        if (!valor.isEmpty())
            titulo.valor = Decimal::Parse(valor);
        titulo.numeroDuplicata = dup.Texto("nDup");
        // The document's own dates are ISO, unlike the header's texts read by DataDoTexto.
        titulo.dataVencimento = QDate::fromString(dup.Texto("dVenc"), Qt::ISODate);
    }
}

void ParcelasDaRegra(ImportacaoCarregada& carga, const std::vector<ParcelaTransportadora>& parcelas,
                     const Decimal& adiantamento, MontagemTitulos& montagem)
{
    // The advance is taken off before the split, so each percentage applies to the remainder. With
    // 1000.00 and an advance of 200.00, a 50% instalment is 400.00.
    const Decimal base = carga.cabecalho.valorTotal - adiantamento;
    const QDate emissao = DataDoTexto(carga.cabecalho.dataEmissao);
    Decimal distribuido;
    for (const ParcelaTransportadora& parcela : parcelas) {
        const bool criterioS = parcela.criterioAprovacao == QLatin1String("S");
        Decimal valor;
        // Under criterion S the last instalment takes what is left, which absorbs rounding. On
        // 1000.00, two at 33.33% give 333.30 each and the last gets 333.40. This relies on the
        // last one coming after the others in the list.
        if (criterioS && parcela.numero == parcela.ultimaParcela) {
            valor = base - distribuido;
        } else {
            valor = (parcela.percentual * base).Divide(Decimal(100), 2, platform::Rounding::HalfAwayFromZero);
            distribuido += valor;
        }
        // Skipped before Novo, so an instalment without a positive amount uses up no number.
        if (valor <= Decimal())
            continue;
        TituloImportacao& titulo = montagem.Novo();
        titulo.valor = valor;
        titulo.numeroDuplicata = carga.cabecalho.numeroNota;
        titulo.dataVencimento = emissao.addDays(parcela.diasVencimento);
        // Under criterion S the first of several instalments starts approved; a single one does
        // not.
        titulo.aprovado = criterioS && parcela.numero == 1 && parcela.ultimaParcela > 1 ? 1 : 0;
    }
}

void FaturaCTe(ImportacaoCarregada& carga, const NoXml& inf, VersaoImportacao versao, MontagemTitulos& montagem)
{
    // The CT-e has one fat; the dup that follow it are not titles of their own.
    for (const NoXml& fatura : inf.Filho("infCTeNorm/cobr").Filhos("fat")) {
        TituloImportacao& titulo = montagem.Novo();
        QString valor = fatura.Texto("vOrig");
        // Only V3 falls back to the service component's amount. In V2 a missing vOrig leaves the
        // title without one.
        if (valor.isEmpty() && versao == VersaoImportacao::V3)
            valor = inf.Texto("vPrest/Comp/vComp");
        if (!valor.isEmpty())
            titulo.valor = Decimal::Parse(valor);
        titulo.numeroDuplicata = carga.cabecalho.numeroNota;
        titulo.dataVencimento = DataDoTexto(carga.cabecalho.dataEmissao);
    }
}

void CriaTitulos(ImportacaoCarregada& carga, const DocumentoVinculado& vinculado, const ParametrosCarga& parametros,
                 FonteTitulosCarga& fonte, const Decimal& adiantamento)
{
    MontagemTitulos montagem(carga.fornecedor, carga.titulos);
    // Remembered as a position, because adding titles may move the vector. Those before it are the
    // advances.
    const std::size_t primeiroNovo = carga.titulos.size();
    const NoXml inf = vinculado.documento.Informacoes();
    if (vinculado.documento.Tipo() == TipoDocumentoFiscal::NFe) {
        DuplicatasNFe(inf, montagem);
    } else {
        carga.titulosEditaveis = true;
        // An NF-e has its titles from its own duplicatas; a CT-e may follow the carrier's rule
        // instead. The first instalment tells whether the rule creates titles; if not, or without
        // instalments, the CT-e's invoice is used and the titles stay editable.
        const auto parcelas = fonte.ParcelasTransportadora(carga.fornecedor.codigoFornecedor, parametros.categoria);
        if (parcelas.empty() || !parcelas.front().geraTituloFreteAuto) {
            FaturaCTe(carga, inf, parametros.versao, montagem);
        } else {
            carga.titulosEditaveis = false;
            // Returns without reaching AbateAdiantamento: the rule has already taken the advance
            // off its base, and it would be deducted twice.
            ParcelasDaRegra(carga, parcelas, adiantamento, montagem);
            return;
        }
    }
    // The span starts after the advances, which must not be reduced by their own sum.
    AbateAdiantamento(std::span(carga.titulos).subspan(primeiroNovo), adiantamento);
}

DocumentoRelacionado RelacionadoPorChave(const QString& chave, const std::optional<DocumentoEncontrado>& encontrado,
                                         const QString& especieNaoEncontrado)
{
    DocumentoRelacionado doc;
    doc.chaveAcesso = chave;
    // A registered document supplies the fields; otherwise the key itself has to.
    if (encontrado) {
        doc.dataEmissao = encontrado->dataEmissao;
        doc.serie = encontrado->serie;
        doc.nota = encontrado->documento;
        doc.mod = encontrado->codigoModelo;
        doc.valor = encontrado->valorTotal;
        doc.especie = encontrado->especie;
        doc.sequencialNotaEntrada = encontrado->sequencialNotaEntrada;
        return doc;
    }
    // Series, number and model are positions of the key.
    doc.notaEntradaNaoEncontrada = 1;
    // Counting from 0, the model is at 20-21, the series at 22-24 and the number at 25-33. Passing
    // the number through an integer drops its leading zeros, "000001234" becoming "1234", while a
    // series "001" keeps them.
    doc.serie = chave.mid(22, 3);
    doc.nota = QString::number(chave.mid(25, 9).toLongLong());
    doc.mod = chave.mid(20, 2);
    doc.especie = especieNaoEncontrado;
    return doc;
}

QString EspecieDoModelo(const QString& modelo)
{
    if (modelo == QLatin1String("01") || modelo == QLatin1String("1"))
        return QStringLiteral("NF");
    if (modelo == QLatin1String("04") || modelo == QLatin1String("4"))
        return QStringLiteral("NFP");
    // Other models give an empty species.
    return {};
}

void DocumentosRelacionados(ImportacaoCarregada& carga, const NoXml& inf, const ParametrosCarga& parametros,
                            FonteDadosCarga& fonte)
{
    const NoXml infDoc = inf.Filho("infCTeNorm/infDoc");
    // V3 looks up each key among the incoming invoices and fills gaps from the key. The older
    // layout also lists paper notes, whose data stand in the XML itself.
    if (parametros.versao == VersaoImportacao::V3) {
        for (const NoXml& nfe : infDoc.Filhos("infNFe")) {
            const QString chave = nfe.Texto("chave");
            carga.documentos.push_back(
                RelacionadoPorChave(chave, fonte.NotaEntradaPorChave(chave, parametros.codigoEmpresa), QStringLiteral("NFe")));
        }
        // A complementary CT-e names the one it completes, which is added as a related document
        // too.
        const QString complementado = inf.Texto("infCteComp/chCTe");
        if (!complementado.isEmpty())
            carga.documentos.push_back(RelacionadoPorChave(
                complementado, fonte.NotaEntradaPorChave(complementado, parametros.codigoEmpresa), QStringLiteral("CTe")));
        return;
    }
    for (const NoXml& papel : infDoc.Filhos("infNF")) {
        DocumentoRelacionado& doc = carga.documentos.emplace_back();
        doc.dataEmissao = DataDoDocumento(papel.Texto("dEmi"));
        doc.serie = papel.Texto("serie");
        doc.nota = papel.Texto("nDoc");
        doc.mod = papel.Texto("mod");
        doc.valor = papel.Texto("vNF");
        doc.especie = EspecieDoModelo(doc.mod);
    }
    for (const NoXml& nfe : infDoc.Filhos("infNFe")) {
        DocumentoRelacionado& doc = carga.documentos.emplace_back();
        doc.chaveAcesso = nfe.Texto("chave");
        // When the lookup finds nothing, only the key and the NFe mark below are filled.
        if (const auto encontrado = fonte.NotaFiscalPorChave(doc.chaveAcesso, parametros.codigoEmpresa)) {
            doc.dataEmissao = encontrado->dataEmissao;
            doc.serie = encontrado->serie;
            doc.nota = encontrado->documento;
        }
        doc.especie = doc.mod = QStringLiteral("NFe");
    }
}

}  // namespace

QString DescricaoNaturezaEstabelecimento(int natureza)
{
    static const char* const kDescricoes[] = {"Nulo", "Distribuidor", "Fabricante", "Operador Logístico", "Importador"};
    // The number is the index in the table; values outside it give an empty string.
    return natureza >= 0 && natureza <= 4 ? QString::fromUtf8(kDescricoes[natureza]) : QString();
}

QString DescricaoEnquadramento(int enquadramento)
{
    static const char* const kDescricoes[] = {"Nulo", "Consumidor", "Simples Nacional"};
    return enquadramento >= 0 && enquadramento <= 2 ? QString::fromUtf8(kDescricoes[enquadramento]) : QString();
}

void AbateAdiantamento(std::span<TituloImportacao> titulos, Decimal adiantamento)
{
    // Uses the advance up from the first title on. An advance of 250.00 over titles of 100.00 and
    // 200.00 leaves 0 and 50.00; the title at zero stays in the list. The parameter is a copy, so
    // the caller's amount is unchanged.
    for (TituloImportacao& titulo : titulos) {
        if (adiantamento <= Decimal())
            return;
        if (!titulo.valor)
            continue;
        // Taking the smaller of the two keeps both title and remaining advance from going below
        // zero.
        const Decimal abatido = std::min(*titulo.valor, adiantamento);
        *titulo.valor -= abatido;
        adiantamento -= abatido;
    }
}

ImportacaoCarregada CarregaDocumento(const DocumentoVinculado& vinculado, const ParametrosCarga& parametros,
                                     FonteDadosCarga& fonte, FonteTitulosCarga& titulos, EscolhaAdiantamentos& escolha)
{
    ImportacaoCarregada carga;
    carga.cabecalho = LeCabecalho(vinculado.documento);

    const auto fornecedor = fonte.Fornecedor(parametros.codigoFornecedor, vinculado.cnpjEmitente);
    // Stops before any advance is offered, so the user is not questioned about an import that
    // cannot go on.
    if (!fornecedor)
        throw EntidadeNaoCadastrada(QStringLiteral("Entidade não cadastrada"));
    carga.fornecedor = *fornecedor;

    Decimal adiantamento;
    if (parametros.versao == VersaoImportacao::V3) {
        carga.ufDestinatario = fonte.UfEmpresa(parametros.codigoEmpresa);
        OfereceAdiantamentos(carga, titulos.AdiantamentosAbertos(vinculado.cnpjEmitente, parametros.codigoEmpresa), escolha);
        // Summed while the list holds nothing but advances; after CriaTitulos it would hold the
        // invoice's titles as well.
        adiantamento = TotalAdiantamentos(carga.titulos);
    }
    const Decimal& total = carga.cabecalho.valorTotal;
    // Advances covering the whole total, 1000.00 of 1000.00, leave no title to create. A zero
    // total is let through explicitly, since 0 < 0 would otherwise drop the document's titles.
    if (total.IsZero() || adiantamento < total)
        CriaTitulos(carga, vinculado, parametros, titulos, adiantamento);

    if (vinculado.documento.Tipo() == TipoDocumentoFiscal::CTe)
        DocumentosRelacionados(carga, vinculado.documento.Informacoes(), parametros, fonte);
    return carga;
}

}  // namespace korva::xml
