#pragma once

#include <QString>

#include <vector>

// The forms and checks of the NF-e and CT-e e-mail resend and of the XML
// export, apart from the window so they are tested alone.
namespace korva::edoc::emailexportacao {

// One selected document as the export check reads it.
struct DocumentoExportado {
    QString numero;
    QString situacao;
};

// The warning that refuses the export, empty when the selection may be
// exported: documents neither authorised nor cancelled are named; an empty
// selection asks for one.
QString AvisoExportacaoNFe(const std::vector<DocumentoExportado>& Selecao);

// The encoded body of one NF-e e-mail request (copy addresses not sent).
QString CorpoEmailNFe(const QString& Email, const QString& Chave, const QString& Numero);
// The encoded body of one CT-e e-mail request.
QString CorpoEmailCTe(const QString& Email, const QString& Chave, const QString& Numero);

// The manager's reply as the green log line shows it.
QString LinhaEmailEnviado(const QString& Resposta, const QString& Familia, const QString& Numero,
                          const QString& Destinatario);
QString LinhaSemEmailNFe(const QString& Destinatario, const QString& Numero);
QString LinhaSemEmailCTe(const QString& Destinatario, const QString& Numero);

// Which party of a CT-e its taker code names; the parties' ids and names in
// the order sender, expediter, receiver, addressee, other taker.
struct Parte {
    double idEntidade = 0;
    QString nome;
};
Parte DestinatarioCTe(int TomadorPapel, const std::vector<Parte>& Partes);

// The encoded body of the NFS-e XML export of one invoice: its own emission
// date and number, the company's city and CNPJ.
QString FormularioExportaNFSe(const QString& DataEmissao, const QString& Numero, const QString& Cidade,
                              const QString& Cnpj);

// Whether a key may name a file in the chosen folder (letters and digits only).
bool ChaveNomeiaArquivo(const QString& Chave);

}  // namespace korva::edoc::emailexportacao
