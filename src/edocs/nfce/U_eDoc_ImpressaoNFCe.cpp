// Printing an authorised coupon (first print and second copy) by the PDV's
// print form, its PDF preview, its e-mail and the recovery of its XML.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/nfce/RegrasImpressaoNFCe.h"
#include "src/edocs/nfce/RetornoCupom.h"
#include "src/foundation/forms/RotinasArquivos.h"

#include <QSaveFile>
#include <QTextEdit>

using korva::edoc::TTipoEnvioNFCe;
namespace nfce = korva::edoc::nfce;

namespace {

const QString kTraco = QStringLiteral("----------------------------------------");

}  // namespace

// PedidoImpressao turns the document type, the parameters and the operation into one action, and
// this method carries it out. Only the Get and Post actions return the manager's reply; the PDF
// actions, an action of Nenhuma and a blank key return an empty string.
QString TF_eDoc::ImprimirNFe_NFCeManagerEdoc(const QString& ID_CUPOM, const QString& chave_acesso,
                                             TTipoEnvioNFCe TipoEnvio, const QString& TipoImpressao)
{
    Q_UNUSED(ID_CUPOM);
    if (chave_acesso.trimmed().isEmpty())
        return {};
    using Acao = nfce::PedidoImpressaoCupom::Acao;
    const nfce::PedidoImpressaoCupom pedido = nfce::PedidoImpressao(
        TipoEnvio, ParametroCupom(QStringLiteral("FORMA_IMPRESSAO")).trimmed(), TipoImpressao, chave_acesso,
        ParametroCupom(QStringLiteral("NFCE_IMPRESSORA")), ParametroCupom(QStringLiteral("CNPJ")),
        ParametroCupom(QStringLiteral("EDOC_GRUPO")));
    switch (pedido.acao) {
    case Acao::Nenhuma: return {};
    case Acao::Get: return Cliente().Get(pedido.caminho);
    case Acao::Post: return Cliente().Post(pedido.caminho, pedido.linhas);
    case Acao::AbrePdf:
    case Acao::ImprimePdf: {
        // The reply is the address of the PDF, not the PDF itself; BaixaArquivo then fetches it
        // into the local file.
        const QString endereco = Cliente().Get(pedido.caminho);
        const QString arquivo = nfce::ArquivoDoCupom(chave_acesso, QStringLiteral(".pdf"));
        // A failed fetch or print reports nothing; a PDF the desktop cannot open
        // is shown in the preview.
        if (nfce::BaixaArquivo(endereco, arquivo)) {
            // Both PDF actions share the download and differ only in opening or printing the file.
            if (pedido.acao == Acao::AbrePdf)
                korva::MostraArquivo(arquivo);
            else
                korva::ImprimeArquivo(arquivo);
        }
        return {};
    }
    }
    // Reached only for a value outside the cases above, so that each path returns a string.
    return {};
}

// Same name, different argument order: here the operation comes before the document type. The
// reply of the other overload is dropped.
void TF_eDoc::ImprimirNFe_NFCeManagerEdoc(const QString& Chave, const QString& Operacao, TTipoEnvioNFCe TipoEnvio)
{
    ImprimirNFe_NFCeManagerEdoc(QString(), Chave, TipoEnvio, Operacao);
}

// Fixed to the NFC-e type with operation R; PreviewNFCe goes through the same method with the NF-e
// type and operation I.
void TF_eDoc::ImprimirNFCe(const QString& chave_acesso, QTextEdit* mmFita)
{
    Q_UNUSED(mmFita);
    ImprimirNFe_NFCeManagerEdoc(QString(), chave_acesso, TTipoEnvioNFCe::teNFCE, QStringLiteral("R"));
}

void TF_eDoc::PreviewNFCe(const QString& chave_acesso, QTextEdit* mmFita)
{
    // Only the access key is known here, so the log lines carry coupon id 0.
    RegistrarLogNFCe(kTraco, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("  Gerando PDF..."), mmFita, 0);
    // The NF-e route fetches the PDF and opens it once: the desktop has no
    // hidden window to open it in first.
    ImprimirNFe_NFCeManagerEdoc(QString(), chave_acesso, TTipoEnvioNFCe::TeNFE, QStringLiteral("I"));
    RegistrarLogNFCe(kTraco, mmFita, 0);
}

// Sends the e-mail and writes the manager's reply to the tape both on success and on failure; an
// exception is passed on after the closing lines are written.
void TF_eDoc::EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, QTextEdit* mmFita,
                              TTipoEnvioNFCe TipoEnvio)
{
    Q_UNUSED(idCupom);
    if (Emails.isEmpty())
        return;
    const auto log = [&](const QString& linha) { RegistrarLogNFCe(linha, mmFita, 0); };
    log(kTraco);
    log(QStringLiteral("Enviando e-mail..."));
    // Declared outside the try and captured by reference, so fecha logs whatever had arrived. If
    // the sending throws before assigning it, the reply line stays blank.
    QString resposta;
    const auto fecha = [&] {
        log(QStringLiteral("   ") + resposta);
        log(QStringLiteral("   E-mail enviado para: ") + Emails);
        log(kTraco);
    };
    try {
        // Anything other than teNFCE is sent with the NF-e flag set, TeCFE included.
        resposta = enviarEmailNFeNFCe(Emails, Chave_Acesso, TipoEnvio != TTipoEnvioNFCe::teNFCE);
        korva::edoc::validaException(resposta, Cliente().Delimitador());
    } catch (...) {
        fecha();
        throw;
    }
    fecha();
}

// Fetches the XML by access key. The raw reply is checked for an error first and only then
// cleaned, so an error reply isn't handed on as XML.
QString TF_eDoc::buscarXMLManager(const QString& Chave, bool NFe)
{
    const QString resposta =
        Cliente().Get(nfce::CaminhoConsultaXML(Chave, NFe ? TTipoEnvioNFCe::TeNFE : TTipoEnvioNFCe::teNFCE));
    korva::edoc::validaException(resposta, Cliente().Delimitador());
    return korva::edoc::cupom::limparRetornoXML(resposta);
}

// Saves the coupon's XML to a local file and offers to open it. A blank key ends the call without
// a log line, and a blank XML only logs that nothing was recovered.
void TF_eDoc::RecuperarXMLNFCe(const QString& chave_acesso, QTextEdit* mmFita, double id_Cupom,
                               TTipoEnvioNFCe TipoEnvio)
{
    if (chave_acesso.trimmed().isEmpty())
        return;
    const auto log = [&](const QString& linha) { RegistrarLogNFCe(linha, mmFita, 0); };
    log(kTraco);
    log(QStringLiteral("Recuperando o xml..."));
    const QString xml = buscarXMLManager(chave_acesso, TipoEnvio != TTipoEnvioNFCe::teNFCE);
    if (!xml.trimmed().isEmpty()) {
        const QString arquivo = nfce::ArquivoDoCupom(chave_acesso, QStringLiteral(".xml"));
        // QSaveFile writes to a temporary file and replaces the target on commit, so an earlier
        // XML of the same coupon survives a failed write.
        QSaveFile saida(arquivo);
        const QByteArray conteudo = xml.toUtf8();
        // The order matters: open, write, commit, each tried only if the one before worked. The
        // written count is compared with the UTF-8 bytes, not the characters, since a letter such
        // as ã takes two bytes.
        if (!saida.open(QIODevice::WriteOnly) || saida.write(conteudo) != conteudo.size() || !saida.commit())
            throw platform::Exception(
                QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, saida.errorString()));
        log(QStringLiteral("   Arquivo xml gerado em: ") + arquivo);
        // The id is a double, so it is printed in fixed notation without decimals: 1234567 shows
        // as 1234567, where the default format would give 1.23457e+06.
        if (platform::ui::MessageDlg(QStringLiteral("Deseja visualizar o arquivo XML referente ao cupom nº ")
                                         + QString::number(id_Cupom, 'f', 0) + QStringLiteral("?"),
                                     platform::ui::mtConfirmation, platform::ui::mbYesNo)
            == platform::ui::mrYes)
            korva::MostraArquivo(arquivo);
    } else {
        log(QStringLiteral("  Não foi possível recuperar o xml."));
    }
    log(kTraco);
}
