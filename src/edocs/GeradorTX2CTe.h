#pragma once

#include "src/edocs/FonteTX2CTe.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform::db {
class Database;
}

// Builds the CT-e document block of the text sent to the manager from the
// CT-e tag queries, and the batch header before a batch of CT-e.
namespace korva::edoc {

struct ContextoTX2CTe {
    // The window's company: the CT-e layout of its batch header (versao_cte_modal).
    qint64 codigoEmpresa = 0;
    // The installation's technical-responsible code (never logged).
    QString csrt;
    // The log of the window (may be empty).
    std::function<void(const QString&, const QColor&)> log;
};

class GeradorTX2CTe : public FonteTX2CTe {
public:
    GeradorTX2CTe(platform::db::Database& Banco, ContextoTX2CTe Contexto);

    // "incluirCTe" … "salvarCTe" and the group blocks into CTe.CTe, the key
    // into chave_acesso; the text is stored on the row. The hash is made over
    // the key the caller put into chave_acesso. Raises on a missing key.
    void gerarCTe(TCTe& CTe) override;
    // The next batch number; the batch header only for layouts other than 4.00.
    double gerarLoteCTe(QStringList& Lista) override;

    void incluirDocumentosCTe(TCTe& CTe);
    void incluirComponentesCTe(TCTe& CTe);
    void incluirCargaCTe(TCTe& CTe);
    void incluirSeguroCTe(TCTe& CTe);
    void incluirDocumentosAnterioresCTe(TCTe& CTe);
    void incluirMultimodalCTe(TCTe& CTe);
    void incluirComplementosCTe(TCTe& CTe);
    void incluirComponentesComplementoCTe(TCTe& CTe, qint64 IdComplemento);
    void incluirValePedagioCTe(TCTe& CTe);
    void incluirVeiculosCTe(TCTe& CTe);
    void incluirMotoristasCTe(TCTe& CTe);
    // "emaildestinatario=" and the billing e-mails of the CT-e's taker party;
    // a party without one is logged in red (the line is written all the same).
    void adicionarEmailDestinatarioCTe(QStringList& CTe, qint64 IdCte);

private:
    struct Parametros {
        bool enviaHash = false;
        QString versao;  // the company's versao_cte_modal, or the CT-e's versao_modal
        int tipoCTe = -1, tipoServico = 0;
    };
    Parametros parametros(const QString& Sql, const char* Parametro, qint64 Id);
    Parametros parametros();
    void log(const QString& Texto, const QColor& Cor) const;
    // One block per row of the query: "incluir"+word, the row's tags, "salvar"+word.
    void blocos(TCTe& CTe, const QString& Sql, const QString& Grupo);

    platform::db::Database& banco_;
    ContextoTX2CTe contexto_;
};

}  // namespace korva::edoc
