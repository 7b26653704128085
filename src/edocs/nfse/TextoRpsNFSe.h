#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The TX2 text of one RPS from its parts (read by the tag queries), in the
// order of each layout, and the texts that go into it.
namespace korva::edoc::nfse {

struct FaturaNFSe {
    QString numero, vencimento, valor;
};

struct ItemServicoNFSe {
    QString quantidade, descricao, codatividade, valorUnitario, aliquota;
};

struct PartesRpsNFSe {
    QStringList tags;        // the tag lines, already "name=value"
    QString impressora;      // the printer line, or empty
    QStringList emails;      // the e-mail lines
    QList<FaturaNFSe> faturas;            // the receivable titles (one-city layout)
    QList<ItemServicoNFSe> servicos;      // the service items in item order (one-city layout)
};

// Standard: INCLUIRRPS, tags, printer, e-mails, SALVARRPS. One-city layout:
// INCLUIRRPS, tags, printer, SALVARRPS, the invoice blocks (only with two or
// more titles), one service block per item, then the e-mails.
QStringList TextoRpsNFSe(const QString& Cidade, const PartesRpsNFSe& Partes);

struct TituloImpressao {
    QString numero, valor, vencimento;
};

// The print data: highest title number, the titles' total, the due date of a
// single title or "Parcelado", the total in words and the billing address
// (the address when there is none). No titles: no value.
std::optional<QString> DadosImpressaoNFSe(const QList<TituloImpressao>& Titulos, const QString& NumeroMaior,
                                          const QString& Total, const QString& Extenso,
                                          const QString& EnderecoCobranca, const QString& Endereco);

// "IMPRESSORA=" + the preference's printer, when the row exists with
// Utiliza other than 0 and, for 1, an entry other than the first is chosen.
QString LinhaImpressoraNFSe(bool ExistePreferencia, int Utiliza, int IndiceEscolhido, const QString& Impressora);

}  // namespace korva::edoc::nfse
