#pragma once

#include "src/edocs/TiposEDoc.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::db {
class Database;
}

// Builds a manifest's lines of the MDF-e batch sent to the manager from the
// tag queries, and stores the text on the manifest.
namespace korva::edoc {

struct ContextoTX2MDFe {
    // First letter of the environment ("P" production, "H" testing).
    QString ambiente = QStringLiteral("P");
    // The installation's technical-responsible code (never logged).
    QString csrt;
};

// Which versions of the technical notes are in force for one manifest.
struct NotasTecnicasMDFe {
    int nt2021001 = 0, nt2021002 = 0, nt2022001 = 0;
};

class GeradorTX2MDFe {
public:
    GeradorTX2MDFe(platform::db::Database& Banco, ContextoTX2MDFe Contexto);

    // The batch's first line.
    static QString cabecalhoLote() { return QStringLiteral("Formato=tx2"); }
    // The next batch number, one per send, shared by the batch's manifests.
    qint64 retornaNumeroLoteMDFe();

    // The manifest's lines into MDFe.MDFe and its key into chave_acesso, then
    // the text stored in ARQUIVO_TX2. Raises on an empty key or a failing
    // query; the list is then left empty and nothing is stored.
    void gerarTX2MDFe(TMDFe& MDFe, qint64 Lote);
    // Never raises: a failed write keeps the text stored before.
    void gravarTx2MDFe(const TMDFe& MDFe);

    // The groups, each appended to MDFe.MDFe in the text's order.
    void incluirMunicipiosCarregamentoMDFe(TMDFe& MDFe);
    void incluirPercursoMDFe(TMDFe& MDFe);
    void incluirMunicipiosDescargaMDFe(TMDFe& MDFe);
    void incluirCTeMDFe(TMDFe& MDFe, qint64 CodigoMunicipio);
    void incluirCTMDFe(TMDFe& MDFe, qint64 CodigoMunicipio);
    void incluirNFeMDFe(TMDFe& MDFe, qint64 CodigoMunicipio);
    void incluirNFMDFe(TMDFe& MDFe, qint64 CodigoMunicipio);
    void incluirLacresMDFe(TMDFe& MDFe);
    void incluirRodoviarioMDFe(TMDFe& MDFe);
    void incluirCiotMDFe(TMDFe& MDFe);
    void incluirCondutoresMDFe(TMDFe& MDFe);
    void incluirReboquesMDFe(TMDFe& MDFe);
    void incluirValePedagioMDFe(TMDFe& MDFe);
    void incluirContratantesMDFe(TMDFe& MDFe);
    void incluirSegurosMDFe(TMDFe& MDFe);
    void incluirPagamentoMDFe(TMDFe& MDFe);
    void incluirComponentesMDFe(TMDFe& MDFe);
    void incluirPrazoMDFe(TMDFe& MDFe);

    // From when the note's version applies to the manifest (the company's
    // row, else the general one); 01/01/2021 for a manifest that does not
    // exist or a note never in force.
    QDateTime dataVigenciaNotaTecnicaMDFe(const QString& CodigoNota, double Versao, qint64 IdMdfe);
    // In force: a start after 01/01/2021 that the server's clock has reached.
    bool notaTecnicaVigenteVersao(const QString& Nota, double Versao, qint64 IdMdfe);
    bool notaTecnicaVigente(qint64 IdMdfe);
    NotasTecnicasMDFe notasTecnicas(qint64 IdMdfe);

private:
    struct EmpresaModelo {
        qint64 empresa = 0;
        QString modelo;
    };
    std::optional<EmpresaModelo> empresaModelo(qint64 IdMdfe);
    QDateTime vigencia(const QString& CodigoNota, double Versao, const EmpresaModelo& Manifesto);
    bool emVigor(const QDateTime& Vigencia);
    const NotasTecnicasMDFe& notasDe(qint64 IdMdfe);
    QString hashCSRT(qint64 IdMdfe);

    platform::db::Database& banco_;
    ContextoTX2MDFe contexto_;
    std::optional<QDateTime> agora_;
    qint64 idNotas_ = 0;
    NotasTecnicasMDFe notas_;
};

}  // namespace korva::edoc
