/*
 * Turns a coupon's print settings into a request for the manager, and a coupon key into the local
 * file that holds the reply. PedidoImpressao only describes the request; the caller carries out
 * the action it names. For the PDF actions the reply is an address, which BaixaArquivo stores
 * under the name built by ArquivoDoCupom.
 */
#include "src/edocs/nfce/RegrasImpressaoNFCe.h"

#include "platform/core/Exceptions.h"
#include "src/edocs/BaixaPdfManager.h"
#include "src/edocs/ClienteManager.h"
#include "src/foundation/core/ArquivoTemporario.h"
#include "src/foundation/core/Texto.h"

#include <QDir>

namespace korva::edoc::nfce {

PedidoImpressaoCupom PedidoImpressao(TTipoEnvioNFCe TipoEnvio, const QString& FormaImpressao,
                                     const QString& TipoImpressao, const QString& Chave, const QString& Impressora,
                                     const QString& Cnpj, const QString& Grupo)
{
    using Acao = PedidoImpressaoCupom::Acao;
    PedidoImpressaoCupom p;
    const QString chave = CodificaUrl(Chave.trimmed());
    const bool reimpressao = TipoImpressao == u"R";
    // The kind of send is tested first, so a document other than teNFCE opens as PDF whatever the
    // two print settings say. For teNFCE, "E" or "P" with "I" matches no branch and returns
    // Nenhuma with an empty path, while "L" serves both kinds.
    if (TipoEnvio != TTipoEnvioNFCe::teNFCE) {
        p.acao = Acao::AbrePdf;
        p.caminho = QStringLiteral("/ManagerAPIWeb/nfe/imprime?chavenota=") + chave
                    + QStringLiteral("&url=1&ModoImpressao=PDF");
    } else if (FormaImpressao == u"E" && reimpressao) {
        p.acao = Acao::Get;
        p.caminho = QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + chave
                    + QStringLiteral("&Url=0&ModoImpressao=impressora");
        // Trimming serves only this test; the name itself is sent with its blanks, encoded.
        if (!Impressora.trimmed().isEmpty())
            p.caminho += QStringLiteral("&Impressora=") + CodificaUrl(Impressora);
        p.caminho += QStringLiteral("&quantidade=1&TextoLivre=SEGUNDA%20VIA");
    } else if (FormaImpressao == u"P" && reimpressao) {
        p.acao = Acao::Post;
        p.caminho = QStringLiteral("/ManagerAPIWeb/printmanager");
        p.linhas = {QStringLiteral("chave=") + chave, QStringLiteral("Visao=TspdNFCe"),
                    QStringLiteral("sincronizadopm=0"), QStringLiteral("cnpj=") + CodificaUrl(Cnpj),
                    QStringLiteral("grupo=") + CodificaUrl(Grupo)};
    } else if (FormaImpressao == u"L") {
        p.acao = Acao::ImprimePdf;
        p.caminho = QStringLiteral("/ManagerAPIWeb/nfce/imprime?chavenota=") + chave + QStringLiteral("&url=1");
        if (reimpressao)
            p.caminho += QStringLiteral("&TextoLivre=SEGUNDA%20VIA");
    }
    return p;
}

QString CaminhoConsultaXML(const QString& Chave, TTipoEnvioNFCe TipoEnvio)
{
    const bool nfce = TipoEnvio == TTipoEnvioNFCe::teNFCE;
    // Both halves of the path must name the same document: nfce goes with TspdNFCe, nfe with
    // TspdNFe.
    return QStringLiteral("/ManagerAPIWeb/") + (nfce ? QStringLiteral("nfce") : QStringLiteral("nfe"))
           + QStringLiteral("/consulta?&Campos=xmldestinatario&Visao=")
           + (nfce ? QStringLiteral("TspdNFCe") : QStringLiteral("TspdNFe")) + QStringLiteral("&Filtro=chave=")
           + CodificaUrl(Chave.trimmed())
           + QStringLiteral("+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle%20desc");
}

QString ArquivoDoCupom(const QString& Chave, const QString& Extensao)
{
    const QString digitos = korva::SomenteNumeros(Chave);
    // Without digits the name would be the bare extension, such as ".pdf", and unrelated keys
    // would share one file.
    if (digitos.isEmpty())
        throw platform::Exception(QStringLiteral("A chave de acesso \"%1\" não tem dígitos.").arg(Chave));
    return QDir(PastaTemporariaPrivada()).filePath(digitos + Extensao);
}

bool BaixaArquivo(const QString& Endereco, const QString& Arquivo)
{
    return BaixaPdfDoManager(Endereco, Arquivo).baixado;
}

}  // namespace korva::edoc::nfce
