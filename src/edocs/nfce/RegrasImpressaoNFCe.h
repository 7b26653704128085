#pragma once

#include "src/edocs/TiposEDoc.h"

#include <QString>
#include <QStringList>

// What the coupon printing, preview and XML recovery ask of the manager,
// decided without the window: which request a print form and kind make,
// the XML consult, and the private files named by the key's digits.
namespace korva::edoc::nfce {

struct PedidoImpressaoCupom {
    enum class Acao {
        Nenhuma,    // nothing is requested
        Get,        // the reply is the result
        Post,       // the form lines posted; the reply is the result
        AbrePdf,    // the reply is the PDF's address: fetched and opened
        ImprimePdf  // the reply is the PDF's address: fetched and printed
    } acao = Acao::Nenhuma;
    QString caminho;
    QStringList linhas;
};

// TipoImpressao "I" (the first print after authorisation) or "R" (a second
// copy); FormaImpressao the PDV's "E" (the manager prints on the PDV's
// printer), "P" (the manager's print manager) or "L" (the PDV prints the PDF).
// Every value that travels is URL-encoded.
PedidoImpressaoCupom PedidoImpressao(TTipoEnvioNFCe TipoEnvio, const QString& FormaImpressao,
                                     const QString& TipoImpressao, const QString& Chave, const QString& Impressora,
                                     const QString& Cnpj, const QString& Grupo);

// The consult of the authorised XML of the key (NF-e or NFC-e view).
QString CaminhoConsultaXML(const QString& Chave, TTipoEnvioNFCe TipoEnvio);

// The file of the key in the private temporary folder: its digits and
// Extensao (".pdf", ".xml"); a key without digits is refused.
QString ArquivoDoCupom(const QString& Chave, const QString& Extensao);

// Fetches the address the manager answered into the file; false, quietly,
// when it is no web address or the fetch fails. A copy left by an earlier
// fetch is removed first, so it never stands in for a failed one.
bool BaixaArquivo(const QString& Endereco, const QString& Arquivo);

}  // namespace korva::edoc::nfce
