#pragma once

#include "platform/core/Exceptions.h"

#include <QString>

class QTextEdit;

namespace platform::db {
class DataSet;
}

// The boleto web service as the titles-receivable screens and the
// e-document form reach it: register the titles' boletos, have each rendered
// and stored with its title, and print or open one rendered batch.
namespace korva::impressao {

class ServicoBoletosWeb {
public:
    virtual ~ServicoBoletosWeb() = default;
    // Titulos: the mapped columns and SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO_BANCO,
    // SEQ_CONTA_CORRENTE_DEFAULT, DESCONTO_ABATIMENTO, VALOR_MULTA, DIAS_PROTESTO.
    // Observacao (may be null): OBSERVACAO_BOLETO of the current title. Log may be null.
    virtual void IncluirBoletosPlugBoleto(platform::db::DataSet& Titulos, platform::db::DataSet* Observacao, QTextEdit* Log) = 0;
    // Titulos: SEQUENCIAL_TITULO_RECEBER, VALOR, ID_INTEGRACAO_PLUGBOLETO.
    // Origem "FINANCEIRO" or "GESTAO_VENDAS"; Chamada "E-DOC" stores a title's first
    // rendering only, "TITULOS_RECEBER" every one.
    virtual void SolicitarImpressaoBoletosPlugBoleto(platform::db::DataSet& Titulos, const QString& Origem,
                                                     const QString& Chamada, const QString& Justificativa) = 0;
    // Acao "Print" or "Open" (any other only saves); Pasta empty: the private
    // temporary folder. Returns the batch file's path.
    virtual QString ImprimirBoletosPlugBoleto(platform::db::DataSet& Titulos, const QString& Acao, QTextEdit* Log,
                                              const QString& Pasta) = 0;
    // The e-document form's road for the outgoing invoices of list 9: their
    // titles registered (the outcome in Log), each rendered and stored once,
    // all printed as one batch.
    virtual void IncluirEImprimirBoletosNotas(QTextEdit* Log) = 0;
    // The boleto data (the columns the service's field maps read) of the open
    // titles in list 10, with parameters OPCAO_VALOR and DATA_BASE.
    virtual QString SqlDadosBoletoTitulos() const
    {
        throw platform::Exception(QStringLiteral("O serviço de boletos não está disponível nesta instalação."));
    }
    // The same boleto data as designed: both blocks on (CRITERIO-00, titles of
    // list 10; CRITERIO-01, invoices of list 9), no order, the outer alias T.
    virtual QString SqlDadosBoletoDesenhado() const
    {
        throw platform::Exception(QStringLiteral("O serviço de boletos não está disponível nesta instalação."));
    }
};

// The divergences of the session's last homologation check.
class DivergenciasHomologacao {
public:
    virtual ~DivergenciasHomologacao() = default;
    virtual bool ExisteDivergenciaHomologacao() = 0;
    // The report in the preview.
    virtual void Pr_ImprimeDivergenciaHomologacao() = 0;
};

namespace registro {
inline ServicoBoletosWeb* servicoBoletosWeb = nullptr;
inline DivergenciasHomologacao* divergenciasHomologacao = nullptr;
}  // namespace registro

inline void RegistraServicoBoletosWeb(ServicoBoletosWeb* servico) { registro::servicoBoletosWeb = servico; }
inline void RegistraDivergenciasHomologacao(DivergenciasHomologacao* divergencias)
{
    registro::divergenciasHomologacao = divergencias;
}

inline ServicoBoletosWeb& ServicoBoletosWebRegistrado()
{
    if (!registro::servicoBoletosWeb)
        throw platform::Exception(QStringLiteral("O serviço de boletos não está disponível nesta instalação."));
    return *registro::servicoBoletosWeb;
}

inline DivergenciasHomologacao& DivergenciasHomologacaoRegistradas()
{
    if (!registro::divergenciasHomologacao)
        throw platform::Exception(QStringLiteral("A homologação de boletos não está disponível nesta instalação."));
    return *registro::divergenciasHomologacao;
}

}  // namespace korva::impressao
