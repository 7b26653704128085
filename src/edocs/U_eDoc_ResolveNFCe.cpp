// Removing a coupon from the manager.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"

using namespace korva::edoc;

QString TF_eDoc::descartarNFCeManager(const QString& ChaveAcesso, bool NFe)
{
    try {
        const QString r = cliente_.Post(NFe ? QStringLiteral("/ManagerAPIWeb/nfe/descarta")
                                            : QStringLiteral("/ManagerAPIWeb/nfce/descarta"),
                                        {QStringLiteral("chaveNota=") + CodificaUrl(ChaveAcesso)},
                                        ClienteManager::kTempoLimiteLongoMs);
        validaException(r, cliente_.Delimitador());
        return r;
    } catch (const std::exception& erro) {
        throw platform::Exception(QStringLiteral("Problemas ao descartar no Manager e-Doc! ") + TextoDoErro(erro));
    }
}

void TF_eDoc::DescartarNFCe(double id_cupom, const QString& chave_Acesso, QTextEdit* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    const bool nfe = TipoEnvio != TTipoEnvioNFCe::teNFCE;
    RegistrarLogNFCe(QStringLiteral("----------------------------------------"), mmFita, id_cupom);
    RegistrarLogNFCe(QStringLiteral("   Descartando ") + (nfe ? QStringLiteral("NFe") : QStringLiteral("NFCe"))
                         + QStringLiteral("..."),
                     mmFita, id_cupom);
    const QString resposta = descartarNFCeManager(chave_Acesso, nfe);
    RegistrarLogNFCe(QStringLiteral("   ") + resposta, mmFita, id_cupom);
    RegistrarLogNFCe(QStringLiteral("----------------------------------------"), mmFita, id_cupom);
}
