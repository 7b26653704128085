#pragma once

#include "platform/core/Exceptions.h"

#include <QDateTime>
#include <QString>

#include <memory>

class QTextEdit;

namespace platform::db {
class Database;
}

// The coupon operations of the e-document manager as the point of sale
// (outside the system) drives them: a session is one window's settings, set
// up once per company, PDV or origin, then used for one coupon at a time.
// The frame registers the implementation.
namespace korva::edoc {

// Who logs: the point of sale, the manager window, the sending thread.
enum class OrigemCupom { PDV, GerenciadorEDoc, ThreadEnvio };
// The coupon issued as NFC-e, as NF-e, or a CF-e SAT (nothing sent).
enum class DocumentoCupom { NFCe, NFe, CFe };

struct FormaEmissaoCupom {
    short codigo = 1;  // 1: normal issue
    QString descricao = QStringLiteral("Normal");
    QString MotivoContingencia;
};

class SessaoCupons {
public:
    virtual ~SessaoCupons() = default;
    // ConexaoDoPdv: the statements run on the connection the session was
    // opened with, else on the shared one.
    virtual void setarParametrosEDocNFCe(int Empresa, bool ConexaoDoPdv, double SequencialPDV, OrigemCupom Origem) = 0;
    // One line on the tape (may be null) and, as the origin says, on the coupon.
    virtual void RegistrarLogNFCe(const QString& Ocorrencia, QTextEdit* Fita, double IdCupom) = 0;
    // Whether the coupon ended authorised, denied or accepted in contingency.
    virtual bool EnviarNFCe(double IdCupom, QTextEdit* Fita, const FormaEmissaoCupom& Forma, DocumentoCupom Documento) = 0;
    // Set when the last send met the manager's stand-by.
    virtual bool exceptionStandBy() const = 0;
    virtual QDateTime fDataServidor() = 0;
};

class CuponsPDV {
public:
    virtual ~CuponsPDV() = default;
    // ConexaoDoPdv: the point of sale's open connection (not owned).
    virtual std::unique_ptr<SessaoCupons> AbreSessao(platform::db::Database* ConexaoDoPdv) = 0;
};

namespace registro {
inline CuponsPDV* cupons = nullptr;
}

inline void RegistraCuponsPDV(CuponsPDV* c) { registro::cupons = c; }

inline CuponsPDV& CuponsPDVRegistrado()
{
    if (!registro::cupons)
        throw platform::Exception(QStringLiteral("Os cupons do PDV não estão disponíveis nesta instalação."));
    return *registro::cupons;
}

}  // namespace korva::edoc
