/*
 * Works out the payable titles a CT-e proposes, either by splitting its total into the carrier's
 * instalments or by reading the billing group of the XML. GeraTitulosCTe chooses the path, and
 * both build their rows through NovoTitulo. Advances reduce what is left to pay: the instalments
 * share out the total less advances, while the billing path applies them once its titles exist.
 * Only RazaoSocialFornecedor touches the database.
 */
#include "src/xml_import/TitulosImportacao.h"

#include "platform/db/Query.h"

namespace korva::xml {

using platform::Decimal;

namespace {

// Equal to the width of the NumeroDuplicata column in the titles table.
constexpr int kTamanhoNumeroDuplicata = 7;

// Fills what both paths have in common; value and due date are left to the caller.
TituloImportacao NovoTitulo(const BaseTitulosCTe& base, const QString& razaoSocial, qint64 sequencial)
{
    TituloImportacao titulo;
    titulo.fornecedor = base.codigoFornecedor;
    titulo.razaoSocial = razaoSocial;
    titulo.numeroDuplicata = NumeroDuplicataTitulo(base.numeroNota);
    titulo.sequencial = sequencial;
    return titulo;
}

}  // namespace

// Keeps the leading characters: "123456789" becomes "1234567", and a shorter number is unchanged.
QString NumeroDuplicataTitulo(const QString& numero)
{
    return numero.left(kTamanhoNumeroDuplicata);
}

std::vector<TituloImportacao> ParcelasDaTransportadora(const std::vector<ParcelaTransportadora>& parcelas,
                                                       const BaseTitulosCTe& base)
{
    const Decimal total = base.valorTotal - base.adiantamentos;
    std::vector<TituloImportacao> titulos;
    Decimal acumulado;
    for (const ParcelaTransportadora& parcela : parcelas) {
        Decimal valor;
        // The last instalment takes the remainder, so rounding never loses a cent: 100.00 in three
        // shares of 33.33% gives 33.33, 33.33 and 33.34. It must therefore come after the others
        // in the list.
        if (parcela.numero == parcela.ultimaParcela) {
            valor = total - acumulado;
        } else {
            valor = (parcela.percentual * total).Divide(Decimal(100), 2, platform::Rounding::HalfAwayFromZero);
            acumulado += valor;
        }
        if (valor <= Decimal())
            continue;
        // The size is read before the row is added, so numbering starts at 0 and skipped
        // instalments leave no gap.
        TituloImportacao& titulo =
            titulos.emplace_back(NovoTitulo(base, parcela.razaoSocial, static_cast<qint64>(titulos.size())));
        titulo.valor = valor;
        titulo.dataVencimento = base.dataEmissao.addDays(parcela.diasVencimento);
        // Only the first of several instalments starts out approved; a single instalment does not.
        titulo.aprovado = parcela.numero == 1 && parcela.ultimaParcela > 1 ? 1 : 0;
    }
    return titulos;
}

std::vector<TituloImportacao> TitulosDaCobranca(const NoXml& infCte, const BaseTitulosCTe& base,
                                                const QString& razaoSocial)
{
    std::vector<TituloImportacao> titulos;
    const NoXml fatura = infCte.Filho("infCTeNorm/cobr/fat");
    // Starts at the invoice element and walks its later siblings. If the group has no invoice, the
    // loop doesn't run.
    for (NoXml elemento = fatura; elemento.Existe(); elemento = elemento.ProximoIrmao()) {
        const NoXml original = elemento.Filho("vOrig");
        if (!original.Existe() && elemento.Nome() != QLatin1String("fat"))
            continue;
        TituloImportacao& titulo =
            titulos.emplace_back(NovoTitulo(base, razaoSocial, static_cast<qint64>(titulos.size())));
        const QString valor = elemento.Texto("vOrig");
        // An invoice element without an original value still makes a title, with its amount left
        // unset.
        if (!valor.isEmpty())
            titulo.valor = Decimal::Parse(valor);
        titulo.dataVencimento = base.dataEmissao;
    }
    AbateAdiantamento(titulos, base.adiantamentos);
    return titulos;
}

TitulosCTe GeraTitulosCTe(const NoXml& infCte, const BaseTitulosCTe& base,
                          const std::vector<ParcelaTransportadora>& parcelas)
{
    TitulosCTe resultado;
    const bool automaticos = !parcelas.empty() && parcelas.front().geraTituloFreteAuto;
    // Set before the early return, so an empty result also tells whether titles may be edited.
    resultado.editaveis = !automaticos;
    // Advances that already pay the whole freight leave nothing to propose.
    if (!base.valorTotal.IsZero() && base.adiantamentos >= base.valorTotal)
        return resultado;
    if (automaticos) {
        resultado.titulos = ParcelasDaTransportadora(parcelas, base);
    } else {
        resultado.titulos = TitulosDaCobranca(infCte, base, parcelas.empty() ? QString() : parcelas.front().razaoSocial);
    }
    return resultado;
}

// Advance rows without an amount add nothing, and an empty list gives zero.
Decimal TotalAdiantamentos(const std::vector<TituloImportacao>& titulos)
{
    Decimal soma;
    for (const TituloImportacao& titulo : titulos) {
        if (titulo.adiantamento == 1 && titulo.valor)
            soma += *titulo.valor;
    }
    return soma;
}

std::optional<QString> RazaoSocialFornecedor(platform::db::Database& banco, const Decimal& codigoFornecedor)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral("SELECT RAZAO_SOCIAL FROM KORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"));
    q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetAsDecimal(codigoFornecedor);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.Fields(0)->AsString();
}

}  // namespace korva::xml
