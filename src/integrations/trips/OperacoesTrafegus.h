#pragma once

#include "src/integrations/trips/GravacaoLogViagem.h"
#include "src/integrations/trips/SQLMonitoramentoViagens.h"
#include "src/integrations/trips/SessaoMonitoramento.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The calls to the layout-T monitoring service: search the driver (insert
// it when unknown) and put the trip in effect or cancel it. Every request
// carries Basic authentication and the application-code header.
namespace korva::integracoes::viagens {

// What the calls read of the romaneio (every value as text; null as '').
struct RomaneioTrafegus {
    QString cpfMotorista;
    QString nomeMotorista;
    QString idEntidadeMotorista;
    QString idViagem;  // the service's trip code, "0" when none
    QString placa;
    QString tipoRodado;
    QString codigoVeiculo;
    QString cpfAjudante;
    QString nomeAjudante;
    QString idEntidadeAjudante;
    QString documentoTransportador;
    QString razaoSocial;
    QString idMotoristaTrafegus;  // the driver's code at the service
};

// Where the calls find their resources and keep what the service returned.
class BaseTrafegus {
public:
    virtual ~BaseTrafegus() = default;
    virtual std::optional<RecursoIntegracao> Recurso(const QString& nome) = 0;
    virtual void GravaCodigoMotorista(const QString& idEntidade, const QString& codigo) = 0;
    virtual void GravaStatusRomaneio(int status) = 0;
    virtual void GravaCodigoVeiculo(const QString& codigoVeiculo, const QString& codigo) = 0;
    // Status 1 with the service's trip code.
    virtual void GravaViagemInserida(const QString& codigoViagem) = 0;
    virtual void GravaLog(const RegistroLogViagem& registro) = 0;
};

class OperacoesTrafegus {
public:
    OperacoesTrafegus(SessaoMonitoramento& sessao, BaseTrafegus& base, QByteArray codigoAplicacao)
        : s_(sessao), base_(base), codigoAplicacao_(std::move(codigoAplicacao))
    {
    }

    // True: the sequence may go on. A failed insert sets the session's error;
    // failed calls fill its failure fields and raise.
    bool BuscarMotorista(const RomaneioTrafegus& romaneio);
    bool EnviarMotorista(const RomaneioTrafegus& romaneio);
    bool BuscarVeiculo(const RomaneioTrafegus& romaneio);
    bool EnviarVeiculo(const RomaneioTrafegus& romaneio);
    bool BuscarAjudante(const RomaneioTrafegus& romaneio);
    bool EnviarAjudante(const RomaneioTrafegus& romaneio);
    bool BuscarTransportador(const RomaneioTrafegus& romaneio);
    bool EnviarTransportador(const RomaneioTrafegus& romaneio);
    // Sends the trip document; a refusal sets the session's error.
    bool InserirViagem(const QString& documento);
    bool AtualizarViagem(const RomaneioTrafegus& romaneio);
    bool CancelarViagem(const RomaneioTrafegus& romaneio);
    // Updates of a registered vehicle, driver or assistant (PUT). Status 200
    // stores the returned code and logs; any other status ends with true and
    // nothing written; a failed call fills the failure fields and aborts.
    bool AtualizarVeiculo(const RomaneioTrafegus& romaneio);
    bool AtualizarMotorista(const RomaneioTrafegus& romaneio);
    bool AtualizarAjudante(const RomaneioTrafegus& romaneio);

    // Status of the last reply (0 when none) and name of the last resource
    // looked up: what the button handler logs a failure with.
    int UltimoStatus() const { return ultima_.status; }
    const QString& UltimoRecurso() const { return ultimoRecurso_; }

private:
    struct Resposta {
        int status = 0;
        QString corpo;
    };
    RecursoIntegracao RecursoOuAborta(const QString& nome, const QString& nomeLog);
    // A GET that raises the communication text for a 4xx reply.
    Resposta Busca(const QString& url);
    Resposta Envia(const QByteArray& metodo, const QString& url, const QByteArray& corpo);
    // One update: the PUT, the code of the member named stored by grava.
    struct Atualizacao {
        QString recurso;
        QString linha;
        QString linhaSucesso;
        QString falha;
        QString segmento;
        QByteArray corpo;
        QString identificador;
        QString chave;
        QString membroCodigo;
    };
    bool Atualiza(const Atualizacao& a, const std::function<void(const QString&)>& grava);
    // The failure fields the trip's log line takes, and the red line; the
    // return message says "Falha" unless the caller keeps it.
    void MarcaFalha(const QString& recurso, const QString& envio, const QString& identificador, const QString& linha,
                    bool falhaNoRetorno = true);
    void Loga(const QString& recurso, int operacao, const QString& identificador, const QString& retorno,
              const QString& envio, const QString& chave, int status);

    SessaoMonitoramento& s_;
    BaseTrafegus& base_;
    QByteArray codigoAplicacao_;
    Resposta ultima_;
    QString ultimoRecurso_;
};

// Percent-encodes a plate, tax number or id before it goes into a URL.
QString SegmentoUrl(const QString& valor);

}  // namespace korva::integracoes::viagens
