/*
 * Turns the rows of the carrier query into the texts of the notices. AgrupaEmails walks the rows
 * once, builds each mail's invoice list with EntradaNota and remembers the index of the mail's
 * first row. The caller then uses that row to fill the template through SubstituiMarcadores, and
 * puts the list in with SubstituiListaNotas.
 */
#include "src/edocs/integracoes/RegrasTransportadora.h"

#include <QRegularExpression>

namespace korva::edoc::integracoes {

namespace {

// A value as the notice writes it: numbers with a decimal comma and only the
// decimals they have.
QString Texto(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    bool ok = false;
    const double numero = valor.toString().toDouble(&ok);
    // The ten fixed decimals guarantee a point, which keeps the pattern from eating the zeros of a
    // whole number: 100 becomes 100.0000000000 and then 100, while 12.5 ends as 12,5.
    if (ok)
        return QString::number(numero, 'f', 10).remove(QRegularExpression(QStringLiteral("\\.?0+$"))).replace(u'.', u',');
    return valor.toString();
}

QString Substitui(QString texto, const QString& marcador, const QString& valor)
{
    return texto.replace(marcador, valor, Qt::CaseInsensitive);
}

}  // namespace

// The cast cuts towards zero and does not round: 1234.9 gives "1234".
QString NumeroSemDecimais(double valor) { return QString::number(static_cast<qint64>(valor)); }

QString EntradaNota(const NotaTransportadora& n)
{
    static const QString fim = QStringLiteral("\r\n");
    // The access key is added as it stands and does not pass through Texto, where the conversion
    // to double would lose digits of a long number. An invalid date gives an empty text.
    return QStringLiteral("     Pedido: ") + Texto(n.sequencialPedido) + fim + QStringLiteral("     Nota: ") +
           Texto(n.notaSaida) + fim + QStringLiteral("     Data: ") +
           n.dataEmissao.toString(QStringLiteral("dd/MM/yyyy")) + fim + QStringLiteral("     Chave de Acesso: ") +
           n.chaveAcesso + fim + QStringLiteral("     Peso Bruto: ") + Texto(n.pesoBruto) + QStringLiteral(" Kg ") +
           fim + QStringLiteral("     Valor Total: R$ ") + Texto(n.valorTotal) + fim + fim;
}

std::vector<GrupoEmailTransportadora> AgrupaEmails(const std::vector<NotaTransportadora>& notas)
{
    std::vector<GrupoEmailTransportadora> grupos;
    GrupoEmailTransportadora atual;
    int contador = 0;
    // For 12 rows of one load this yields two groups: rows 0 to 9 with "CONTINUE..." at the end,
    // then rows 10 and 11 with primeira = 10.
    for (size_t i = 0; i < notas.size(); ++i) {
        if (contador == 0)
            atual = {i, QString()};
        atual.listaNotas += EntradaNota(notas[i]);
        ++contador;
        const bool haProxima = i + 1 < notas.size();
        // Only the next row is compared, so the rows of a load must be adjacent. The last row has
        // no successor and therefore closes its group, leaving nothing to flush after the loop.
        const bool mesmoRomaneio = haProxima && notas[i + 1].romaneio == notas[i].romaneio;
        if (!mesmoRomaneio || contador == kNotasPorEmail) {
            // A load of exactly ten invoices gets no continuation mark, because the next row
            // belongs to another load or does not exist.
            if (contador == kNotasPorEmail && mesmoRomaneio)
                atual.listaNotas += QStringLiteral("CONTINUE...");
            // The moved-from group is not read again: the counter set to 0 makes the next row
            // assign a new one.
            grupos.push_back(std::move(atual));
            contador = 0;
        }
    }
    return grupos;
}

QString SubstituiMarcadores(QString texto, const NotaTransportadora& nota, const QString& razaoSocialEmpresa)
{
    texto = Substitui(texto, QStringLiteral("<placa_veiculo>"), nota.placaVeiculo);
    texto = Substitui(texto, QStringLiteral("<sequencial_romaneio>"), NumeroSemDecimais(nota.romaneio));
    texto = Substitui(texto, QStringLiteral("<razao_social_empresa>"), razaoSocialEmpresa);
    return Substitui(texto, QStringLiteral("<razao_social_transportadora>"), nota.razaoSocialTransportadora);
}

QString SubstituiListaNotas(QString mensagem, const QString& lista)
{
    return Substitui(mensagem, QStringLiteral("<lista_dados_notas>"), lista);
}

}  // namespace korva::edoc::integracoes
