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

// What the point of sale calls to end the fiscal life of its coupons
// (cancel an authorised coupon, void a range of numbers) and to print, mail
// and recover them. One session per caller: its own e-document window, on
// the coupon connection it hands (null: the shared one). The frame registers
// the implementation; its coupon kinds are the coupon session's
// (CuponsPDV.h).
namespace korva::edoc {

struct InutilizacaoCupom {
    QString protocolo, codigoRetorno, descricaoRetorno, retornoCompleto;
};

class CancelamentoImpressaoCupomPDV {
public:
    virtual ~CancelamentoImpressaoCupomPDV() = default;
    // The coupon session's set-up (the manager, the PDV's parameters, the origin).
    virtual void setarParametrosEDocNFCe(int Empresa, bool ConexaoDoPdv, double SequencialPDV, OrigemCupom Origem) = 0;
    // A coupon not authorised gets a warning box and nothing else; a failure
    // its error box, the rollback and a silent abort (platform::EAbort); a
    // manager that does not show it cancelled a red line and the rollback.
    virtual void CancelarNFCe(double IdCupom, const QString& Chave, const QString& Justificativa, QTextEdit* Fita,
                              const QString& Usuario, DocumentoCupom Tipo) = 0;
    // With MostrarExcecao a reply that is not the acceptance raises.
    virtual InutilizacaoCupom InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                             const QString& Motivo, bool MostrarExcecao, DocumentoCupom Tipo) = 0;
    virtual bool existeFechamentoCaixa(double IdCupom) = 0;
    // TipoImpressao "I" (first print) or "R" (second copy), by the PDV's
    // print form; the manager's reply where the request has one.
    virtual QString ImprimirCupom(const QString& Chave, DocumentoCupom Tipo, const QString& TipoImpressao) = 0;
    virtual void ImprimirNFCe(const QString& Chave, QTextEdit* Fita) = 0;
    virtual void PreviewNFCe(const QString& Chave, QTextEdit* Fita) = 0;
    virtual void EnviarEmailNFCe(double IdCupom, const QString& Emails, const QString& Chave, QTextEdit* Fita,
                                 DocumentoCupom Tipo) = 0;
    virtual void RecuperarXMLNFCe(const QString& Chave, QTextEdit* Fita, double IdCupom, DocumentoCupom Tipo) = 0;
};

using FabricaCancelamentoImpressaoCupomPDV =
    std::function<std::unique_ptr<CancelamentoImpressaoCupomPDV>(platform::db::Database* ConexaoCupom)>;

namespace registro {
inline FabricaCancelamentoImpressaoCupomPDV fabricaCancelamentoImpressaoCupom;
}

inline void RegistraCancelamentoImpressaoCupomPDV(FabricaCancelamentoImpressaoCupomPDV fabrica)
{
    registro::fabricaCancelamentoImpressaoCupom = std::move(fabrica);
}

inline std::unique_ptr<CancelamentoImpressaoCupomPDV> CriaCancelamentoImpressaoCupomPDV(
    platform::db::Database* ConexaoCupom)
{
    if (!registro::fabricaCancelamentoImpressaoCupom)
        throw platform::Exception(QStringLiteral("O Gerenciador e-Doc não está disponível nesta instalação."));
    return registro::fabricaCancelamentoImpressaoCupom(ConexaoCupom);
}

}  // namespace korva::edoc
