// One point-of-sale coupon of 100 items issued as CF-e SAT as the point of
// sale issues it: per coupon the SAT parameters read and checked, the CF-e
// text built from the coupon's rows, the post to a SAT manager on 127.0.0.1,
// the text stored, the query that authorises the coupon, the print request
// and the tape stored on the coupon line by line. Runs like the other
// benchmarks of the library (see bench_janela_edoc.cpp for its database).
#include "bench/edocs/BancadaEDoc.h"
#include "bench/support/SessaoBiblioteca.h"
#include "src/edocs/U_eDoc.h"

#include <benchmark/benchmark.h>

#include <QTextEdit>

#include <string>

namespace {

using korva::bench::edocs::Dialogos;
using korva::bench::edocs::Manager;

// Times the sending of one 100-item coupon per pass through the e-document window, against a local
// manager with fixed replies. Sessao sets those replies and loads a database of 2,000 unsent
// coupons, and it must run before the window is created and given its parameters.
// EnviaUmCupomPorVolta then takes the coupons in order by id, and a pass counts as good only if
// the returned situation is "A". The coupons are used up as the runs go on, so their number limits
// how many passes the program can make.
void Sessao()
{
    auto& m = Manager();
    // The sending and the query below answer with the same CFe key, whichever coupon is sent.
    // Their fields are split by "|", the delimiter stored in korva_pdv.parametros; changing one
    // means changing the other.
    m.Responde("/ManagerAPIWeb/nfce/envia", "P1|CFe35240599888777000166590009001230000123459876|06000|Emitido com sucesso");
    m.Responde("/ManagerAPIWeb/nfce/consultaoffline",
               "CFe35240599888777000166590009001230000123459876|x|06000|y|2024-05-10|09:58:07|000123|a|b|OK");
    m.Responde("/ManagerAPIWeb/nfce/imprime", "Impresso");
    // The port is known only from the running manager, so it is spliced into the SQL twice: as
    // edoc_porta of the company and as sat_porta of the point of sale.
    const std::string porta = std::to_string(m.Porta());
    // Ids are built from the coupon number: item 5 of coupon 2 is 2005 and its payments are 21, 22
    // and 23. The factors 1000 and 10 keep them unique while a coupon has fewer than 1000 items
    // and 10 payments. The amounts agree: 100 items of 15 make 1500, paid as three times 500, and
    // 100 times 4.00 gives the 400 of taxes. Only the third payment has origin 'T', so each coupon
    // gets one tef_operacao row.
    const std::string dados = R"SQL(
INSERT INTO korva_pdv.cidade VALUES (1, 'São Paulo', 'SP', '3550308');
INSERT INTO korva_pdv.empresa (codigo_empresa, razao_social, cgc, id_cidade, regime_tributario,
                               identificacao_ambiente_nfce) VALUES (1, 'Frigorífico', '99.888.777/0001-66', 1, 3, 1);
INSERT INTO korva_pdv.parametros (codigo_empresa, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha,
                                  edoc_delimitador, sat_delimitador, cnpj_software_house) VALUES
    (1, 'caixa', '127.0.0.1', ')SQL" + porta + R"SQL(', 'lojas', 'senha', '|', '|', '12345678000199');
INSERT INTO korva_pdv.parametro_empresa (codigo_empresa, sat_id_modelo_documento) VALUES (1, 59);
INSERT INTO korva_pdv.pdv (sequencial_pdv, codigo_empresa, sat_ip, sat_porta, sat_serie, sat_versao, sat_sign_ac,
                           forma_impressao, nfce_impressora)
    VALUES (10, 1, '127.0.0.1', ')SQL" + porta + R"SQL(', '900123', '0.07', 'SGR-SAT SISTEMA', 'E', 'Caixa 1');
INSERT INTO korva_pdv.parametros_venda (codigo_empresa, serie) VALUES (1, '1');
INSERT INTO korva_pdv.classificacao_fiscal VALUES (1, '0201.30.00', '17.084.00');
INSERT INTO korva_pdv.produto SELECT g, g::text, 'Corte nº ' || g, 'KG', 1 FROM generate_series(1, 100) g;
INSERT INTO korva_pdv.forma_pagamento VALUES (1, 'Dinheiro', '01', NULL), (2, 'Crédito', '03', NULL);
INSERT INTO korva_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, situacao, cpf, valor_troco,
                             valor_total_tributos, criacao_data, data_emissao)
SELECT g, 1, 10, g, 'D', '00000000000', 2.00, 400, korva.agora(), korva.agora() FROM generate_series(1, 2000) g;
INSERT INTO korva_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, sequencial_produto, codigo_natureza_operacao,
        quantidade, valor_unitario, valor_bruto, origem, icms_cst, icms_aliquota, pis_cst, pis_base, pis_aliquota,
        cofins_cst, cofins_base, cofins_aliquota, valor_tributos_aproximado)
SELECT n * 1000 + i, n, i, i, '5102', 1.5, 10, 15, 0, '000', 18, '01', 15, 1.65, '01', 15, 7.6, 4.00
  FROM generate_series(1, 2000) n, generate_series(1, 100) i;
INSERT INTO korva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem)
SELECT n * 10 + p, n, CASE WHEN p <= 2 THEN 1 ELSE 2 END, 500, CASE WHEN p <= 2 THEN 'M' ELSE 'T' END
  FROM generate_series(1, 2000) n, generate_series(1, 3) p;
INSERT INTO korva_pdv.tef_operacao SELECT id_cupom_recebimento, id_cupom_recebimento, 'CRT'
  FROM korva_pdv.cupom_recebimento WHERE origem = 'T';
ANALYZE;
)SQL";
    korva::bench::SessaoBiblioteca("bench_cfe_sat", dados);
}

void BM_EnviaCFeSAT100Itens(benchmark::State& state)
{
    Sessao();
    TF_eDoc* janela = platform::ui::CreateForm<TF_eDoc>(nullptr);
    // Company 1 and point of sale 10 are the rows Sessao inserted; other numbers would have no
    // parameters to read.
    janela->setarParametrosEDocNFCe(1, korva::edoc::TTipoConexao::tcBDE, 10, korva::edoc::TOrigemEnvio_Log::oePDV);
    janela->CredenciaisCFeSAT = korva::edoc::sat::CredenciaisSAT{};
    // Static because the framework may enter this function several times: a later entry goes on
    // with the next coupon instead of sending coupon 1 again.
    static int id = 0;
    // The lambda borrows janela by reference, which holds because the helper returns before the
    // window is deleted. Its result decides whether the helper reports the coupon as refused,
    // along with the tape.
    korva::bench::edocs::EnviaUmCupomPorVolta(state, id, [&](int cupom, QTextEdit& fita) {
        return janela->EnviarCFeSAT(cupom, &fita, korva::edoc::TFormaEmissao{}, korva::edoc::TTipoEnvioNFCe::TeCFE)
                   .situacao == u"A";
    });
    // The window was created with no owner, so it is deleted by hand, after the last coupon.
    delete janela;
}
BENCHMARK(BM_EnviaCFeSAT100Itens)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Passes the same dialog service whose texts the coupon loop adds to its failure message.
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos());
}
