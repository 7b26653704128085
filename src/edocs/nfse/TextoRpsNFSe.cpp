/*
 * Composes the TX2 lines of one RPS and two of the texts placed in them, the print data and the
 * printer line. These are pure functions over strings already read and formatted, so they touch
 * neither database nor window.
 */
#include "src/edocs/nfse/TextoRpsNFSe.h"

#include "src/edocs/nfse/RegrasNFSe.h"

namespace korva::edoc::nfse {

QStringList TextoRpsNFSe(const QString& Cidade, const PartesRpsNFSe& Partes)
{
    QStringList l{QStringLiteral("INCLUIRRPS")};
    l << Partes.tags;
    if (!Partes.impressora.isEmpty())
        l << Partes.impressora;
    // The standard layout ends here and ignores faturas and servicos; its e-mails must precede
    // SALVARRPS, which closes the RPS block.
    if (!CidadeLayoutProprio(Cidade)) {
        l << Partes.emails << QStringLiteral("SALVARRPS");
        return l;
    }
    l << QStringLiteral("SALVARRPS");
    if (Partes.faturas.size() > 1)
        for (const FaturaNFSe& f : Partes.faturas)
            l << QStringLiteral("INCLUIRFATURA") << QStringLiteral("NumFatura=") + f.numero
              << QStringLiteral("VencimentoFatura=") + f.vencimento << QStringLiteral("ValorFatura=") + f.valor
              << QStringLiteral("SALVARFATURA");
    for (const ItemServicoNFSe& s : Partes.servicos)
        l << QStringLiteral("INCLUIRSERVICO") << QStringLiteral("Quantidade=") + s.quantidade
          << QStringLiteral("Descricao=") + s.descricao << QStringLiteral("Codatividade=") + s.codatividade
          << QStringLiteral("ValorUnitario=") + s.valorUnitario << QStringLiteral("Aliquota=") + s.aliquota
          << QStringLiteral("ImpostoRetido=False") << QStringLiteral("SALVARSERVICO");
    l << Partes.emails;
    return l;
}

// The titles supply only their count and a single due date; the highest number, total and words
// arrive ready made.
std::optional<QString> DadosImpressaoNFSe(const QList<TituloImpressao>& Titulos, const QString& NumeroMaior,
                                          const QString& Total, const QString& Extenso,
                                          const QString& EnderecoCobranca, const QString& Endereco)
{
    if (Titulos.isEmpty())
        return std::nullopt;
    const QString vencimento = Titulos.size() == 1 ? Titulos.first().vencimento : QStringLiteral("Parcelado");
    // Fields are parted by "|", the form TagsNFSe continues with "|Observacao=". A billing address
    // of spaces alone counts as missing.
    return QStringLiteral("NumeroFatura=") + NumeroMaior + QStringLiteral("|ValorTotalLiquido=") + Total
           + QStringLiteral("|DataVencimentoFatura=") + vencimento + QStringLiteral("|PrestacaoServ=xxxxx")
           + QStringLiteral("|ValorExtenso=") + Extenso + QStringLiteral("|EndCobranca=")
           + (EnderecoCobranca.trimmed().isEmpty() ? Endereco : EnderecoCobranca);
}

QString LinhaImpressoraNFSe(bool ExistePreferencia, int Utiliza, int IndiceEscolhido, const QString& Impressora)
{
    // With Utiliza 1, index 0 or -1 gives no line and index 2 gives one; with Utiliza 2 the index
    // is not considered.
    if (!ExistePreferencia || Utiliza == 0 || (Utiliza == 1 && IndiceEscolhido <= 0))
        return {};
    return QStringLiteral("IMPRESSORA=") + Impressora;
}

}  // namespace korva::edoc::nfse
