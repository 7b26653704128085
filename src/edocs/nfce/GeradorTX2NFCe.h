#pragma once

#include "src/edocs/FonteTX2NFCe.h"
#include "src/edocs/TiposEDoc.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform::db {
class Database;
class DataSet;
}

// Builds the TX2 text of one point-of-sale coupon, as an NFC-e or as an
// NF-e, from the coupon tag queries; numbers the batch and stores the text.
namespace korva::edoc {

// What the window set up for the coupon operations (its NFC-e parameters).
struct ParametrosTX2NFCe {
    QString versaoXmlNFCe;  // VERSAO_XML_NFCE
    QString versaoXmlNFe;   // VERSAO_XML
    QString formaImpressao; // FORMA_IMPRESSAO of the PDV ("E": the manager prints)
    QString impressora;     // NFCE_IMPRESSORA

    // From the current row of the coupon parameter query (columns by name;
    // a missing column leaves its value empty).
    static ParametrosTX2NFCe DaLinha(const platform::db::DataSet& Parametros);
};

struct ContextoTX2NFCe {
    ParametrosTX2NFCe parametros;
    // The window's environment label as it stands.
    std::function<QString()> rotuloAmbiente;
    // Ambiente of the manager's NFC-e status; asked only when the label is empty.
    std::function<QString()> ambienteStatusNFCe;
    // The window's log.
    std::function<void(const QString&, const QColor&)> log;
};

class GeradorTX2NFCe : public FonteTX2NFCe {
public:
    // Cupom: where every coupon statement runs; Compartilhado: the shared
    // connection (order category, intermediary part, server date).
    GeradorTX2NFCe(platform::db::Database& Cupom, platform::db::Database& Compartilhado, ContextoTX2NFCe Contexto);

    // Cupom.NFCe := "INCLUIR" … "SALVAR" (and the change line for NF-e
    // layout 3.10). Database errors pass on; a payment code not yet valid
    // logs in red and aborts silently.
    void gerarTX2NFCe(TNFCe& Cupom, QTextEdit* Fita) override;
    // TXT2 of the coupon := its lines; a failure is ignored.
    void gravarTX2NFCe(const TNFCe& Cupom) override;
    double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio) override;

    void gerarItensTX2NFCe(QStringList& Linhas, double IdCupom);
    void gerarPagamentosTX2NFCe(QStringList& Linhas, double IdCupom);
    void gerarEmailTX2NFCe(QStringList& Linhas, double IdCupom, TTipoEnvioNFCe TipoEnvio);
    static void adicionaCamposTX2NFCe(QStringList& Linhas, const platform::db::DataSet& Query);

private:
    struct DadosCupom {
        qint64 empresa = 0;
        QString modelo = QStringLiteral("65");
        qint64 categoria = 0;
        QString email;
    };
    DadosCupom lerCupom(double IdCupom);
    QString rotulo() const;
    // The environment label, else the manager's NFC-e status, else "P".
    QString textoAmbiente() const;
    QDateTime vigenciaNotaTecnica(const QString& Nota, double Versao, const DadosCupom& Dados, const QString& Ambiente);
    QDateTime dataServidor();
    QString textoCategoria(const char* Coluna, qint64 Categoria);

    platform::db::Database& cupom_;
    platform::db::Database& compartilhado_;
    ContextoTX2NFCe contexto_;
};

}  // namespace korva::edoc
