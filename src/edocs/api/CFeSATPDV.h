#pragma once

#include "platform/core/Exceptions.h"
#include "src/edocs/api/CuponsPDV.h"

#include <QString>

#include <functional>
#include <memory>

class QTextEdit;

namespace platform::db {
class Database;
}

// What the point of sale calls to issue its coupons as CF-e SAT through the
// SAT manager at its PDV: send, send again after asking the SAT, cancel. One
// session per caller (its own e-document window), on the coupon connection it
// hands (null: the shared one). The frame registers the implementation.
namespace korva::edoc {

struct RetornoCFeSAT {
    QString situacao, codigoRetorno, descricaoRetorno, chaveAcesso, numeroDocumento;
};

class SessaoCFeSAT {
public:
    virtual ~SessaoCFeSAT() = default;
    // The coupon session's set-up (the print form and printer of the PDV).
    virtual void setarParametrosEDocNFCe(int Empresa, bool ConexaoDoPdv, double SequencialPDV, OrigemCupom Origem) = 0;
    // Raises only for the coupon's SAT parameters; any later failure is in
    // descricaoRetorno and on the tape.
    virtual RetornoCFeSAT EnviarCFeSAT(double IdCupom, QTextEdit* Fita, const FormaEmissaoCupom& Forma) = 0;
    // Whether the coupon ends authorised or cancelled.
    virtual bool ReenviarCFe(double IdCupom, QTextEdit* Fita, const FormaEmissaoCupom& Forma,
                             const QString& Usuario) = 0;
    // A refusal shows its box; a failure after the checks aborts silently.
    virtual void CancelarCFe(double IdCupom, const QString& Chave, const QString& Justificativa, QTextEdit* Fita,
                             const QString& Usuario) = 0;
};

using FabricaSessaoCFeSAT = std::function<std::unique_ptr<SessaoCFeSAT>(platform::db::Database* ConexaoCupom)>;

namespace registro {
inline FabricaSessaoCFeSAT fabricaCFeSAT;
}

inline void RegistraSessaoCFeSAT(FabricaSessaoCFeSAT fabrica) { registro::fabricaCFeSAT = std::move(fabrica); }

inline std::unique_ptr<SessaoCFeSAT> CriaSessaoCFeSAT(platform::db::Database* ConexaoCupom)
{
    if (!registro::fabricaCFeSAT)
        throw platform::Exception(QStringLiteral("O CF-e SAT não está disponível nesta instalação."));
    return registro::fabricaCFeSAT(ConexaoCupom);
}

}  // namespace korva::edoc
