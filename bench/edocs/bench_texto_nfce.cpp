// The text of one point-of-sale coupon of 200 items and 5 payments (three
// manual, two by card), as the coupon send builds it: batch number, header,
// totals, items, payments, stored on the coupon. The till waits on it.
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied from the test
// template (KORVA_TEMPLATE_DB, else the newest one ./tarquel.sh test built).
#include "bench/edocs/BancadaEDoc.h"
#include "bench/support/SessaoBiblioteca.h"
#include "src/edocs/nfce/GeradorTX2NFCe.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using korva::bench::edocs::Dialogos;

// Fills the scratch database with 2,000 coupons of the same shape, so that an iteration costs the
// same whichever coupon it takes.
void Sessao()
{
    // Item keys are coupon * 1000 + item and payment keys coupon * 10 + payment, which stay unique
    // while there are fewer than 1000 items and 10 payments. An item is 1.5 at 10, so 15, with 18%
    // ICMS giving 2.70; 200 of them make 3000, matched by five payments of 600. Payments 1 to 3
    // have origin M and no card data, because a CASE without ELSE yields null; 4 and 5 have origin
    // T, an operator and an authorization. The tef_operacao rows are derived from the T payments,
    // so that insert must follow theirs.
    const std::string dados = R"SQL(
INSERT INTO korva_pdv.cidade VALUES (1, 'São Paulo', 'SP', '3550308');
INSERT INTO korva_pdv.empresa (codigo_empresa, razao_social, cgc, id_cidade, regime_tributario,
                               identificacao_ambiente_nfce) VALUES (1, 'Frigorífico', '99888777000166', 1, 3, 1);
INSERT INTO korva_pdv.parametros (codigo_empresa, versao_xml_nfce, versao_xml) VALUES (1, '4.00', '4.00');
INSERT INTO korva_pdv.modelo_documento_efd VALUES (1, '65');
INSERT INTO korva_pdv.natureza_operacao VALUES ('5102', 'Venda');
INSERT INTO korva_pdv.classificacao_fiscal VALUES (1, '0201.30.00', NULL);
INSERT INTO korva_pdv.produto SELECT g, g::text, 'Corte ' || g, 'KG', 1 FROM generate_series(1, 200) g;
INSERT INTO korva_pdv.forma_pagamento VALUES (1, 'Dinheiro', '01', NULL), (2, 'Crédito', '03', NULL);
INSERT INTO korva_pdv.entidade (id_entidade, nome, cpf_cnpj) VALUES (1, 'Rede', '01425787000104');
INSERT INTO korva_pdv.operadora_cartao VALUES (1, 'MASTERCARD', 'REDE', 1);
INSERT INTO korva_pdv.cupom (id_cupom, codigo_empresa, chave_acesso, id_modelo_documento_efd, tipo_nota, serie,
                             numero_cupom, data_emissao, tipo_emissao_nfce, cpf, valor_troco, email)
SELECT g, 1, '352405998887770001666500100' || lpad(g::text, 8, '0') || '100000000', 1, 'NFCE', 1, g,
       TIMESTAMP '2024-05-10 09:00:00', 1, '12345678909', 2.00, 'a@b.com'
  FROM generate_series(1, 2000) g;
INSERT INTO korva_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, sequencial_produto, codigo_natureza_operacao,
        quantidade, valor_unitario, valor_bruto, origem, icms_cst, icms_modalidade, icms_base, icms_aliquota,
        icms_valor, pis_cst, cofins_cst, valor_tributos_aproximado)
SELECT n * 1000 + i, n, i, i, '5102', 1.5, 10, 15, 0, '000', 3, 15, 18, 2.70, '01', '01', 4.00
  FROM generate_series(1, 2000) n, generate_series(1, 200) i;
INSERT INTO korva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem,
                                         id_operadora_cartao, protocolo_autorizacao)
SELECT n * 10 + p, n, CASE WHEN p <= 3 THEN 1 ELSE 2 END, 600, CASE WHEN p <= 3 THEN 'M' ELSE 'T' END,
       CASE WHEN p > 3 THEN 1 END, CASE WHEN p > 3 THEN '1234' END
  FROM generate_series(1, 2000) n, generate_series(1, 5) p;
INSERT INTO korva_pdv.tef_operacao SELECT id_cupom_recebimento, id_cupom_recebimento, 'CRT'
  FROM korva_pdv.cupom_recebimento WHERE origem = 'T';
ANALYZE;
)SQL";
    korva::bench::SessaoBiblioteca("bench_texto_nfce", dados);
}

void BM_CupomDe200ItensE5Pagamentos(benchmark::State& state)
{
    Sessao();
    korva::edoc::ContextoTX2NFCe c;
    c.parametros.versaoXmlNFCe = QStringLiteral("4.00");
    c.parametros.versaoXmlNFe = QStringLiteral("4.00");
    c.rotuloAmbiente = [] { return QStringLiteral("Produção"); };
    // Built once, before the loop, so its construction is not timed and the same generator serves
    // every coupon. Both connection arguments are the same database here.
    korva::edoc::GeradorTX2NFCe gerador(Data_Base(), Data_Base(), c);
    int id = 1;
    for (auto _ : state) {
        // A new coupon per iteration, so the lines put at the front below never pile up on an
        // earlier text.
        korva::edoc::TNFCe cupom;
        cupom.id_NFCe = id;
        const double lote = gerador.GerarNFCeNumeroLote(korva::edoc::TTipoEnvioNFCe::teNFCE);
        gerador.gerarTX2NFCe(cupom, nullptr);
        // The batch number is a double, so it is printed in fixed notation without decimals. The
        // default format keeps six significant digits and would turn 1234567 into 1.23457e+06.
        cupom.NFCe.prepend(QStringLiteral("NumLote=") + QString::number(lote, 'f', 0));
        // Put in after NumLote so that it lands before it: the text begins with Formato, then
        // NumLote, then what gerarTX2NFCe produced.
        cupom.NFCe.prepend(QStringLiteral("Formato=tx2"));
        // Storing comes last, once the two leading entries are in place, and is part of the
        // measured time.
        gerador.gravarTX2NFCe(cupom);
        benchmark::DoNotOptimize(cupom);
        // Walks through coupons 1 to 2000 and returns to 1, as 2000 % 2000 + 1 is 1. The 2000 must
        // match the number of coupons seeded; past it, an id would have no row.
        id = id % 2000 + 1;
    }
}
BENCHMARK(BM_CupomDe200ItensE5Pagamentos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos());
}
