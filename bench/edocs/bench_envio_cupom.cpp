// One point-of-sale coupon of 200 items and 5 payments sent as the point of
// sale sends it: set-up done once, then per coupon the text (a stand-in
// source of the same size), the post and consult to a manager on 127.0.0.1
// that authorises it, the situation writes and the tape stored on the coupon
// line by line. Runs like the other benchmarks of the library (see
// bench_janela_edoc.cpp for the database it uses).
#include "bench/support/SessaoBiblioteca.h"
#include "platform/ui/ScriptedDialogService.h"
#include "src/edocs/U_eDoc.h"
#include "tests/edocs/FonteCupomTeste.h"
#include "tests/support/GerenciadorFalso.h"

#include <benchmark/benchmark.h>

#include <QTextEdit>

#include <string>

namespace {

korva::test::GerenciadorFalso& Manager()
{
    static korva::test::GerenciadorFalso manager;
    return manager;
}

platform::ui::ScriptedDialogService& Dialogos()
{
    static platform::ui::ScriptedDialogService dialogos;
    return dialogos;
}

void Sessao()
{
    auto& m = Manager();
    m.Responde("/ManagerAPIWeb/nfce/modo?GetConfig=1", "ModoOperacao=NORMAL\r\nNumeroAutomatico=0\r\n");
    m.Responde("/ManagerAPIWeb/nfce/envia", "OK");
    m.Responde("/ManagerAPIWeb/nfce/consulta",
               "135240000000777|chave|100|Autorizado o uso da NF-e|AUTORIZADA|N||||10/05/2024 10:01:02|1|1||"
               "<![CDATA[<nfeProc>" + std::string(20000, 'x') + "</nfeProc>]]>");
    const std::string dados = R"SQL(
INSERT INTO korva_pdv.empresa (codigo_empresa, cgc) VALUES (1, '99.888.777/0001-66');
INSERT INTO korva_pdv.parametros (codigo_empresa, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha,
                                  edoc_delimitador) VALUES
    (1, 'caixa', '127.0.0.1', ')SQL" + std::to_string(m.Porta()) + R"SQL(', 'lojas', 'senha', '|');
INSERT INTO korva_pdv.pdv (sequencial_pdv, codigo_empresa) VALUES (10, 1);
INSERT INTO korva_pdv.parametros_venda (codigo_empresa, serie) VALUES (1, '1');
INSERT INTO korva_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, situacao, chave_acesso,
                             tipo_emissao_nfce, data_emissao)
SELECT g, 1, 10, g, 'D', '3524059988877700016665001' || lpad(g::text, 9, '0') || '1' || lpad(g::text, 8, '0') || '1',
       1, korva.agora()
  FROM generate_series(1, 20000) g;
DO $$ BEGIN
  IF to_regprocedure('korva_pdv.descricao_situacao(varchar)') IS NULL THEN
    CREATE FUNCTION korva_pdv.descricao_situacao(p_situacao varchar) RETURNS varchar LANGUAGE sql AS
      'SELECT p_situacao';
  END IF;
END $$;
ANALYZE;
)SQL";
    korva::bench::SessaoBiblioteca("bench_cupom", dados);
}

void BM_EnviaCupom200Itens(benchmark::State& state)
{
    Sessao();
    TF_eDoc* janela = platform::ui::CreateForm<TF_eDoc>(nullptr);
    janela->setarParametrosEDocNFCe(1, korva::edoc::TTipoConexao::tcDBE, 10, korva::edoc::TOrigemEnvio_Log::oePDV);
    teste_edoc::FonteCupomTeste fonte;
    fonte.itens = 200;
    fonte.pagamentos = 5;
    // The framework runs this more than once: every run takes new coupons.
    static int id = 0;
    bool autorizados = true;
    std::string recusa;
    for (auto _ : state) {
        QTextEdit fita;
        Manager().LimpaPedidos();
        if (!janela->EnviarNFCe(++id, &fita, korva::edoc::TFormaEmissao{}, korva::edoc::TTipoEnvioNFCe::teNFCE, fonte)) {
            autorizados = false;
            recusa = fita.toPlainText().toStdString() + Dialogos().Texts().join(QStringLiteral(" / ")).toStdString();
        }
    }
    if (!autorizados)
        state.SkipWithError(("a coupon was not authorised: " + recusa).c_str());
    delete janela;
}
BENCHMARK(BM_EnviaCupom200Itens)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos());
}
