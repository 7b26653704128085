#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

// The carriers' notices of a load's invoices, without database: at most ten
// invoices per mail, the invoice list and the template's placeholders.
namespace korva::edoc::integracoes {

struct NotaTransportadora {
    double romaneio = 0;
    double transportadora = 0;
    QVariant idAutoTexto;
    QString placaVeiculo;
    QString razaoSocialTransportadora;
    QVariant sequencialPedido;
    QVariant notaSaida;
    QDate dataEmissao;
    QString chaveAcesso;
    QVariant pesoBruto;
    QVariant valorTotal;
};

// One mail of a load: the first of its invoices (template, carrier, plate)
// and the list of its invoices, "CONTINUE..." when the load goes on in the
// next mail.
struct GrupoEmailTransportadora {
    size_t primeira = 0;
    QString listaNotas;
};

inline constexpr int kNotasPorEmail = 10;

// The invoice's lines, each ended by CR LF, then an empty line.
QString EntradaNota(const NotaTransportadora& nota);
// The mails of the rows, in their order: a group ends with its load, or at
// ten invoices (the same load then goes on in a new mail).
std::vector<GrupoEmailTransportadora> AgrupaEmails(const std::vector<NotaTransportadora>& notas);
// Every "<placa_veiculo>", "<sequencial_romaneio>", "<razao_social_empresa>"
// and "<razao_social_transportadora>" replaced, letter case ignored.
QString SubstituiMarcadores(QString texto, const NotaTransportadora& nota, const QString& razaoSocialEmpresa);
// Every "<lista_dados_notas>" replaced, letter case ignored.
QString SubstituiListaNotas(QString mensagem, const QString& lista);
// A number as the messages write it: no decimals.
QString NumeroSemDecimais(double valor);

}  // namespace korva::edoc::integracoes
