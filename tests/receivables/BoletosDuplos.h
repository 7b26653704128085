/*
 * Stands in for the printing and web services by writing calls as text lines into chamadas, where
 * a test can check arguments and order. Constructing a double registers it with the printing
 * library and destroying it registers null, so it has to live as long as the tested code may call
 * it. Public fields set before the call choose the answers, and in the printing double also the
 * failures.
 */
#pragma once

#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "src/printing/ConsultasBoleto.h"
#include "src/printing/api/ImpressaoBoletos.h"
#include "src/printing/api/ServicoBoletosWeb.h"

#include <QStringList>

#include <functional>

// Recording doubles of the boleto printing, the boleto web service and the
// homologation report, registered for one test.
namespace teste_titulo_receber {

struct ImpressaoGravada : korva::impressao::ImpressaoBoletos {
    // The registration holds a pointer to this object. Two of them alive at once do not nest: the
    // end of either registers null for both.
    ImpressaoGravada() { korva::impressao::RegistraImpressaoBoletos(this); }
    ~ImpressaoGravada() override { korva::impressao::RegistraImpressaoBoletos(nullptr); }

    bool GerarBoleto(const korva::impressao::OpcoesBoleto& o, const korva::impressao::ParametrosGeracao& p) override
    {
        chamadas << QStringLiteral("GerarBoleto(%1,%2,%3,%4,%5,%6,%7,%8) lote=%9 imprimir=%10")
                        .arg(p.Origem, p.Operacao)
                        .arg(p.OpcaoValor)
                        .arg(p.DataBase.toString(QStringLiteral("dd/MM/yyyy")), p.Justificativa)
                        .arg(p.regerar)
                        .arg(p.Enviar)
                        .arg(p.SomenteLinhaDigitavel)
                        .arg(o.ImpressaoBoletoPelaTelaTituloReceber)
                        .arg(o.Imprimir);
        // The call is already recorded here, so a test still finds its line when the hook or the
        // failure below raises. The hook runs first; if it raises, falhaGeracao is not looked at.
        if (aoGerar)
            aoGerar();
        // Null means no failure. Only then does the caller get the answer in geraBoleto.
        if (falhaGeracao)
            throw platform::Exception(falhaGeracao);
        return geraBoleto;
    }
    bool GerenciarGeracaoBoleto(const korva::impressao::OpcoesBoleto&, korva::impressao::TOperacaoBoleto, bool, bool) override
    {
        return false;
    }
    bool ImprimeBoletoGerado(const korva::impressao::OpcoesBoleto& o, qint64 titulo, bool visualizar) override
    {
        // Booleans are written as 1 or 0: title 7 with visualizar true gives
        // "ImprimeBoletoGerado(7,1)" before the company.
        chamadas << QStringLiteral("ImprimeBoletoGerado(%1,%2) empresa=%3").arg(titulo).arg(visualizar).arg(o.Empresa);
        // Fails for one title only, so a test can see what happens to the others in a batch. The
        // default 0 leaves titles with any other key alone.
        if (titulo == tituloQueFalha)
            throw platform::Exception(QStringLiteral("Arquivo do boleto ilegível."));
        return true;
    }
    bool VisualizaDuplicatas() override { return false; }
    bool GerarNotificacaoEnvioBoleto(const korva::impressao::OpcoesBoleto&, qint64 titulo, bool enviar) override
    {
        chamadas << QStringLiteral("GerarNotificacaoEnvioBoleto(%1,%2)").arg(titulo).arg(enviar);
        return notifica;
    }

    QStringList chamadas;
    bool geraBoleto = true;
    bool notifica = true;
    const char* falhaGeracao = nullptr;
    qint64 tituloQueFalha = 0;
    // Runs inside each GerarBoleto, after it is recorded (may raise).
    std::function<void()> aoGerar;
};

// One object answers for both interfaces and keeps one list, so the order between service calls
// and the divergence report can be checked too.
struct ServicoWebGravado : korva::impressao::ServicoBoletosWeb, korva::impressao::DivergenciasHomologacao {
    ServicoWebGravado()
    {
        korva::impressao::RegistraServicoBoletosWeb(this);
        korva::impressao::RegistraDivergenciasHomologacao(this);
    }
    ~ServicoWebGravado() override
    {
        korva::impressao::RegistraServicoBoletosWeb(nullptr);
        korva::impressao::RegistraDivergenciasHomologacao(nullptr);
    }

    void IncluirBoletosPlugBoleto(platform::db::DataSet& t, platform::db::DataSet* obs, QTextEdit*) override
    {
        // Writes one line per row and leaves the caller's cursor at the end; an empty set writes
        // nothing. Of obs only its presence is noted, as obs=1 or obs=0.
        for (t.First(); !t.Eof(); t.Next())
            chamadas << QStringLiteral("Incluir(%1,%2,obs=%3)")
                            .arg(t.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString(),
                                 t.FieldByName("NUMERO_TITULO_BANCO")->AsString())
                            .arg(obs != nullptr);
    }
    void SolicitarImpressaoBoletosPlugBoleto(platform::db::DataSet& t, const QString& origem, const QString& chamada,
                                             const QString& justificativa) override
    {
        // Reads just the row the cursor is on and does not move it, unlike the inclusion above.
        chamadas << QStringLiteral("Solicitar(%1,%2,%3,%4)")
                        .arg(t.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString(), origem, chamada, justificativa);
    }
    QString ImprimirBoletosPlugBoleto(platform::db::DataSet&, const QString& acao, QTextEdit*, const QString&) override
    {
        chamadas << QStringLiteral("Imprimir(%1)").arg(acao);
        return {};
    }
    void IncluirEImprimirBoletosNotas(QTextEdit*) override {}
    QString SqlDadosBoletoTitulos() const override
    {
        // Wraps the library's own laser query for origin "M" as a subquery, so its columns stay as
        // they are and the country is added as a constant.
        return QStringLiteral("SELECT b.*, 'Brasil' AS \"SacadoEnderecoPais\"\n  FROM (") +
               korva::impressao::SqlDaOrigem(korva::impressao::SqlBoletoLaser(), QStringLiteral("M")) + QStringLiteral(") b");
    }

    bool ExisteDivergenciaHomologacao() override { return divergencia; }
    void Pr_ImprimeDivergenciaHomologacao() override { chamadas << QStringLiteral("RelatorioDivergencia"); }

    QStringList chamadas;
    bool divergencia = false;
};

}  // namespace teste_titulo_receber
