#pragma once

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/edocs/TiposEDoc.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextEdit;

namespace platform::db {
class Database;
class DataSet;
}

// The CF-e SAT client of one coupon: the point of sale's e-document manager
// installation (HTTP at the PDV's SAT_IP and SAT_PORTA) turns the CF-e text
// into the SAT device's coupon, answers queries about it, cancels and prints
// it. Nothing here is shown: every failure is raised with its text.
namespace korva::edoc::sat {

// The manager's cookie values: settings of the point of sale's installation
// ("Marvessa"/"preferencias", group SAT). The password is never logged.
struct CredenciaisSAT {
    QString cnpj, grupo, usuario, senha;
};
CredenciaisSAT CredenciaisSATDaInstalacao();

// The manager does not know the coupon asked for.
class TRegistroNaoEncontrado : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// The point of sale's print form ("E": the manager prints) and printer, as
// the window's NFC-e parameters give them.
struct ImpressaoPDV {
    QString formaImpressao, impressora;
};

// A plain holder of the client's queries and its HTTP requests (the manager
// authentication cookie goes with each); nothing shown.
class TF_SAT {
public:
    TF_SAT(platform::db::Database& Leitura, platform::db::Database& Cupom, const CredenciaisSAT& Credenciais);

    // The reply's text; an HTTP error status or no reply raises.
    QString Get(const QString& Url, int TempoLimiteMs = 30000) const;
    QString Post(const QString& Url, const QByteArray& Corpo, int TempoLimiteMs = 180000) const;
    const QByteArray& Cookie() const { return cookie_; }

    static void GerarTags(QStringList& Arquivo, const platform::db::DataSet& Q_Tags);
    static QString ReplaceCaracteres(const QString& Valor);

    platform::db::Database& ConexaoCupom;
    platform::db::Query Q_PDV_CUPOM, Q_PARAMETRO_PDV, Q_TagsSAT, Q_TagsSatItem, Q_TagsRecebCupom;

private:
    QByteArray cookie_;
};

class TSAT {
public:
    struct PorPDV {};
    // The coupon's SAT parameters, read where the connection type says
    // (tcDBE: the coupon connection, tcBDE: the shared one) and checked;
    // raises on the first missing value. Writes always go to Cupom.
    TSAT(double id_cupom, TTipoConexao tipoConexao, platform::db::Database& Cupom,
         platform::db::Database& Compartilhada, const CredenciaisSAT& Credenciais = CredenciaisSATDaInstalacao());
    // Only the point of sale's communication settings.
    TSAT(PorPDV, double sequencialPDV, platform::db::Database& Cupom,
         const CredenciaisSAT& Credenciais = CredenciaisSATDaInstalacao());
    TSAT(const TSAT&) = delete;
    TSAT& operator=(const TSAT&) = delete;

    // The CF-e text of the coupon into rCFe.NFCe.
    void GerarTX2Sat(TNFCe& rCFe, const ImpressaoPDV& q_Parametros, QTextEdit* mmFita);
    // Builds, sends, stores the text, queries and prints.
    TRetornoManager enviarCFESat(TNFCe& rCFe, const ImpressaoPDV& q_Parametros, QTextEdit* mmFita);
    // Statuses it does not know leave situation, code and text as passed.
    TRetornoManager ConsultarCFeSAT(TRetornoManager Retorno = {});
    // The justification is accepted and not sent; a refusal raises nothing.
    TRetornoManager CancelarCFESAT(const QString& Chave_Acesso, const QString& justificativa);
    // The manager's reply; for a form other than "E" the PDF it points to is
    // fetched into the private folder of the key and printed.
    QString ImprimirCFE(const QString& chaveAcesso);

    const QString& chave() const { return FChave; }
    const QString& descricao() const { return FDescricao; }
    const QString& numeroCupom() const { return FNumeroCupom; }
    const QString& protocolo() const { return FProtocolo; }
    const QString& delimitador() const { return FDelimitador; }
    const QString& Stat() const { return FStat; }
    const QString& NomeImpressora() const { return FNomeImpressora; }
    const QString& Serie() const { return FSerie; }
    const QString& DataEmissao() const { return FDataEmissao; }
    const QString& HoraEmissao() const { return FHoraEmissao; }
    const TF_SAT& Formulario() const { return F_SAT; }

private:
    QString Endereco(const QString& Caminho) const;
    void atualizarCupom(const QString& situacao);
    void atualizarTX2(const QString& texto);
    void verificarExcecao(const QString& resposta) const;
    QString lerRetornoEnvio(const QString& resposta);
    void lerRetornoConsulta(const QString& resposta);
    QString lerRetornoCancelamento(const QString& resposta);

    TF_SAT F_SAT;
    QString FPortaSat, FIpSat, FSerie, FIdCupom, FDelimitador, FDescricao, FChave, FNumeroCupom, FProtocolo, FStat,
        FNumeroCupomConsulta, FNomeImpressora, FFormaImpressao, FDataEmissao, FHoraEmissao;
    double FSequencialPDV = 0;
};

}  // namespace korva::edoc::sat
