#pragma once

#include "platform/core/Exceptions.h"
#include "src/edocs/api/CuponsPDV.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class QComboBox;
class QTextEdit;

namespace platform::db {
class Database;
}

// Its coupon kinds and issue forms are the coupon session's (CuponsPDV.h).
// What the point of sale calls to bring its coupons to a final situation with
// the e-document manager and to switch the issue mode of its PDVs. One session
// per caller: its own e-document window, on the coupon connection it hands
// (null: the shared one). The frame registers the implementation.
namespace korva::edoc {

struct ConsultaCupom {
    QString situacao, descricaoSituacao, descricaoRetorno, codigoRetorno, protocolo, chaveAcesso, dataAutorizacao,
        dataCancelamento;
};

struct StatusServicoCupom {
    QString ambiente, sitScan, sitSefaz;
    int modo = 0;
};

class ResolucaoCupomPDV {
public:
    virtual ~ResolucaoCupomPDV() = default;
    // The same set-up as the coupon session's (the manager, the PDV's
    // parameters, the origin); it also picks the company of the reasons.
    virtual void setarParametrosEDocNFCe(int Empresa, bool ConexaoDoPdv, double SequencialPDV, OrigemCupom Origem) = 0;
    // The manager's resolve reply without accents; empty when nothing was posted.
    virtual QString ResolverNFCe(double IdCupom, const QString& Chave, QTextEdit* Fita, DocumentoCupom Tipo) = 0;
    // Whether the coupon ended authorised (or sent and accepted).
    virtual bool ReenviarNFCe(double IdCupom, QTextEdit* Fita, const FormaEmissaoCupom& Forma, const QString& Usuario,
                              DocumentoCupom Tipo, int DocPendente) = 0;
    virtual ConsultaCupom ConsultarNFCe(double IdCupom, const QString& Chave, QTextEdit* Fita, DocumentoCupom Tipo) = 0;
    virtual void DescartarNFCe(double IdCupom, const QString& Chave, QTextEdit* Fita, DocumentoCupom Tipo) = 0;
    virtual StatusServicoCupom ConsultarStatusNFCe(QTextEdit* Fita) = 0;
    virtual StatusServicoCupom ConsultarStatusNFe(QTextEdit* Fita) = 0;
    virtual bool ManagerAtivoNFCe() = 0;
    virtual void SetarModoManagerNFCe(const QString& Modo) = 0;
    virtual void AlterarModoNFe(const QString& Modo) = 0;
    // On the coupon connection of the session (the shared one without it).
    virtual void AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, double CodigoEmpresa, const QString& Motivo,
                                          const QDateTime& DataContingencia) = 0;
    virtual void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                                       const QString& Motivo, const QString& Usuario,
                                       const QString& ContingenciaForma) = 0;
    virtual void CarregarMotivosContingenciaNFCe(QComboBox* Combo, qint64 CodigoEmpresa) = 0;
};

using FabricaResolucaoCupomPDV = std::function<std::unique_ptr<ResolucaoCupomPDV>(platform::db::Database* ConexaoCupom)>;

namespace registro {
inline FabricaResolucaoCupomPDV fabricaResolucaoCupom;
}

inline void RegistraResolucaoCupomPDV(FabricaResolucaoCupomPDV fabrica)
{
    registro::fabricaResolucaoCupom = std::move(fabrica);
}

inline std::unique_ptr<ResolucaoCupomPDV> CriaResolucaoCupomPDV(platform::db::Database* ConexaoCupom)
{
    if (!registro::fabricaResolucaoCupom)
        throw platform::Exception(QStringLiteral("O Gerenciador e-Doc não está disponível nesta instalação."));
    return registro::fabricaResolucaoCupom(ConexaoCupom);
}

}  // namespace korva::edoc
