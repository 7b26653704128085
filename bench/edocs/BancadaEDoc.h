#pragma once

#include "platform/ui/ScriptedDialogService.h"
#include "tests/support/GerenciadorFalso.h"

#include <benchmark/benchmark.h>

#include <QTextEdit>

#include <string>

// What the e-document benchmarks share: the dialog service that answers the
// program's dialogs and the manager on 127.0.0.1 the windows talk to, one of
// each per program; the company and NF-e parameters the window benchmarks
// start from, and the loop of the coupon benchmarks.
namespace korva::bench::edocs {

inline platform::ui::ScriptedDialogService& Dialogos()
{
    static platform::ui::ScriptedDialogService dialogos;
    return dialogos;
}

// Only the programs that link korva_gerenciador_falso call it.
inline korva::test::GerenciadorFalso& Manager()
{
    static korva::test::GerenciadorFalso manager;
    return manager;
}

// The manager in normal mode, numbering nothing itself, with its NF-e clock.
inline void RespondeModoNFe(korva::test::GerenciadorFalso& m)
{
    m.Responde("/ManagerAPIWeb/nfe/modo?getconfig", "ModoOperacao=NORMAL\r\nNumeroAutomatico=0\r\n");
    m.Responde("/ManagerAPIWeb/nfe/modo", "10/05/2030 10:00:00");
}

// The rows of company 1 (Brazil's code) and its NF-e parameters on the
// manager m: Colunas and Valores add columns of korva_nfe.parametros (each
// starting with ", ") and their SQL values.
inline std::string EmpresaNoManager(korva::test::GerenciadorFalso& m, const std::string& Colunas = {},
                                    const std::string& Valores = {})
{
    return R"SQL(
INSERT INTO korva.config_korva (id, codigo_pais_empresa) VALUES (1, 1058);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade) VALUES
    (1, 'Frigorífico Serra Azul Ltda', '99.888.777/0001-66', 'SP', 'São Paulo');
INSERT INTO korva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, xml_senha,
                                  edoc_delimitador)SQL" + Colunas + R"SQL() VALUES
    (1, '127.0.0.1', ')SQL" + std::to_string(m.Porta()) + R"SQL(', 'grupo1', 'admin', 'segredo', '|')SQL" + Valores
           + ");\n";
}

// One of the 2,000 coupons a benchmark's database made sent per run of the
// loop, a new one every run (the framework runs the loop more than once, and
// Id keeps the last one sent): Envia(id, fita) sends coupon id, writing its
// tape, and says whether it was authorised. A refused coupon fails the run
// with its tape and the dialogs' texts.
template <class Envia>
void EnviaUmCupomPorVolta(benchmark::State& state, int& Id, Envia envia)
{
    bool autorizados = true;
    std::string recusa;
    for (auto _ : state) {
        if (Id == 2000) {
            state.SkipWithError("more runs than the 2,000 coupons made");
            break;
        }
        QTextEdit fita;
        Manager().LimpaPedidos();
        if (!envia(++Id, fita)) {
            autorizados = false;
            recusa = fita.toPlainText().toStdString() + Dialogos().Texts().join(QStringLiteral(" / ")).toStdString();
        }
    }
    if (!autorizados)
        state.SkipWithError(("a coupon was not authorised: " + recusa).c_str());
}

}  // namespace korva::bench::edocs
