// The expedition file of one invoice of 5,000 boxes (form P, nine fields, 500
// different weights) mailed to one address, and the carrier's mails of a
// load of 500 invoices (50 mails to each of two addresses), as the send runs
// them after a romaneio's NF-e.
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied from the test
// template (KORVA_TEMPLATE_DB, else the newest one ./tarquel.sh test built).
#include "bench/edocs/BancadaEDoc.h"
#include "bench/support/SessaoBiblioteca.h"
#include "src/edocs/expedicao/EnvioExpedicao.h"
#include "src/edocs/integracoes/EnvioTransportadora.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using korva::bench::edocs::Dialogos;

// One set of rows serves both benchmarks. Boxes exist only for order 1, which belongs to invoice
// 1, so that invoice alone yields the 5,000 lines of the expedition file; all 500 invoices share
// romaneio 44, which is what the carrier's mails go by. Changing either part alters the work
// measured by one benchmark and may break its check.
void Sessao()
{
    // Weights are 15 + (g % 500) / 100.0, giving 15.01 for box 1, 19.99 for box 499 and 15.00
    // again for box 500, hence 500 different values; the 100.0 matters, as a whole-number division
    // would leave only five. Text 91 is the expedition mail, reached through the company's
    // parameters, and text 90 the carrier's, reached through the transportadora row. Entity 31 has
    // two addresses of different types, FA and CO. Invoice keys are 25 fixed digits plus g padded
    // to 19, which makes 44.
    const std::string dados = R"SQL(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, mail_faturamento_saida) VALUES
    (1, 'Frigorífico Serra Azul Ltda', 'faturamento@serra.com');
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, id_auto_texto_exped_fat_email) VALUES (1, 1, 91);
INSERT INTO korva_ven.entidade (id_entidade, ativa, nome) VALUES (20, 1, 'Mercado'), (31, 1, 'Transportes');
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (1, 20, 'FA', 'a@mercado.com'), (2, 31, 'FA', 'frota@t.com'), (3, 31, 'CO', 'dono@t.com');
INSERT INTO korva.processo_notificacao VALUES (5, 'Transportadoras', NULL), (7, 'Expedição', 'exp@serra.com');
INSERT INTO korva.auto_texto VALUES (90, 5, 'Romaneio <sequencial_romaneio>', E'Notas:\r\n<lista_dados_notas>'),
                                    (91, 7, 'Pedido <numero_pedido>', 'Arquivo do pedido <numero_pedido>');
INSERT INTO korva_ven.layout_arquivo_exp_rec VALUES (1, 'Bancada', 1, 1, 'P');
INSERT INTO korva_ven.layout_exp_rec_campos VALUES
    (1, 1, 'NUMERO_NOTA', '000000000', 1), (2, 1, 'CHAVE_ACESSO', 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX', 2),
    (3, 1, 'DATA_EMISSAO', 'dd/mm/yyyy', 3), (4, 1, 'CODIGO_PRODUTO', 'XXXXXX', 4),
    (5, 1, 'DESCRICAO_PRODUTO', 'XXXXXXXXXXXXXXXXXXXX', 5), (6, 1, 'NUMERO_CAIXA', '0000000000', 6),
    (7, 1, 'DATA_PRODUCAO', 'yyyymmdd', 7), (8, 1, 'PESO', '999990,000', 8), (9, 1, 'TEXTO_FIXO', 'SERRA;AZUL', 9);
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, enviar_arquivo_expedicao_email, id_layout_arquivo_exp_rec)
VALUES (1, 20, 1, 1);
INSERT INTO korva_ven.produto (sequencial_produto, descricao, codigo_produto) VALUES (950, 'Contrafilé', '950');
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (1, 1, 950);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, data_producao, peso)
SELECT g, 1, 100000 + g, DATE '2024-05-08', 15 + (g % 500) / 100.0 FROM generate_series(1, 5000) g;
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, enviar_email_transportadora,
                                      id_auto_texto) VALUES (3, 'Transportes', 31, 1, 90);
INSERT INTO korva_ven.romaneio (sequencial_romaneio, sequencial_transportadora, placa_veiculo) VALUES (44, 3, 'ABC1D23');
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, codigo_empresa, numero_documento, data_emissao,
                                   chave_acesso, id_entidade_destino)
SELECT g, 0, 'A', 1, g, DATE '2024-05-10', '3524059988877700016655001' || lpad(g::text, 19, '0'), 20
  FROM generate_series(1, 500) g;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_romaneio,
                                  sequencial_pedido, peso_bruto, valor_total)
SELECT g, g, 1, g, 44, g, 1500.5, 32000 FROM generate_series(1, 500) g;
ANALYZE;
)SQL";
    korva::bench::SessaoBiblioteca("bench_expedicao_transportadora", dados);
}

void BM_ArquivoExpedicaoDe5000Linhas(benchmark::State& state)
{
    Sessao();
    for (auto _ : state) {
        // Created inside the loop so that nothing it holds passes from one run to the next; each
        // run pays for its own formatting from the start.
        korva::edoc::expedicao::FormatadorBancoMemorizado formatador;
        int linhasVermelhas = 0;
        // The first callback counts the lines flagged red, the bool adding 0 or 1. The last one
        // stands in for a lookup by number and answers "1" whatever it is given.
        korva::edoc::expedicao::EnvioArquivosExpedicao envio(
            [&](const QString&, bool vermelho) { linhasVermelhas += vermelho; }, formatador, [](double) { return QStringLiteral("1"); });
        // 20 is the entity of the customer whose row turns on the expedition file and names layout
        // 1.
        envio.Envia({{20, 1, 1, QStringLiteral("1")}});
        // A red line or a missing mail text turns the run into an error, so that a send which
        // stopped early is not reported as a fast time.
        if (linhasVermelhas > 0 || !envio.existeAutoTexto)
            state.SkipWithError("o arquivo não foi enviado");
    }
}
BENCHMARK(BM_ArquivoExpedicaoDe5000Linhas)->Unit(benchmark::kMillisecond);

// Times the carrier's mails for the whole load, with the sender built afresh in each run and its
// progress lines used as the proof that the work was done.
void BM_EmailsTransportadoraDe500Notas(benchmark::State& state)
{
    Sessao();
    for (auto _ : state) {
        int linhas = 0;
        korva::edoc::integracoes::EnvioEmailTransportadora envio([&](const QString&) { ++linhas; });
        // A single invoice is passed, with situation A as in the inserted rows; the other 499 are
        // tied to it by sharing its romaneio.
        envio.Envia({{QStringLiteral("A"), 1, 1}});
        // The check is on the exact number of progress lines, not on the mails themselves. It goes
        // with the rows loaded by Sessao, so a change there in the invoices or the addresses can
        // call for another number.
        if (linhas != 52)
            state.SkipWithError("os e-mails da transportadora não foram gravados");
    }
}
BENCHMARK(BM_EmailsTransportadoraDe500Notas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos());
}
