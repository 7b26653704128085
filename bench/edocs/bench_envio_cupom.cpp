// One point-of-sale coupon of 200 items and 5 payments sent as the point of
// sale sends it: set-up done once, then per coupon the real text built from
// the coupon's rows (three manual payments, two by card), the post and consult to a manager on 127.0.0.1
// that authorises it, the situation writes and the tape stored on the coupon
// line by line. Runs like the other benchmarks of the library (see
// bench_janela_edoc.cpp for the database it uses).
#include "bench/edocs/BancadaEDoc.h"
#include "bench/support/SessaoBiblioteca.h"
#include "src/edocs/U_eDoc.h"
#include "src/edocs/nfce/GeradorTX2NFCe.h"

#include <benchmark/benchmark.h>

#include <QTextEdit>

#include <string>

namespace {

using korva::bench::edocs::Dialogos;
using korva::bench::edocs::Manager;

// Prepares both sides a coupon send talks to: the manager's canned replies and the rows the text
// is built from. The port ties them together, since m.Porta() is written into edoc_porta so that
// the stored settings point at this manager; Manager() is therefore needed before the SQL text is
// put together.
void Sessao()
{
    auto& m = Manager();
    // Replies are looked up by path, and this one is registered with its query string while the
    // ones after it are bare paths. The body is name=value lines, each ended by CRLF.
    m.Responde("/ManagerAPIWeb/nfce/modo?GetConfig=1", "ModoOperacao=NORMAL\r\nNumeroAutomatico=0\r\n");
    m.Responde("/ManagerAPIWeb/nfce/envia", "OK");
    // The window shows no environment: the text asks the service status.
    m.Responde("/ManagerAPIWeb/nfce/status", "AMBIENTE=Produção;MODOATUAL=NORMAL;NORMAL=sim;SCAN=XXXXInativo;");
    // One reply serves all the coupons, and the key in it is that of coupon 1. Its fields are
    // parted by '|', the character stored in edoc_delimitador below, so the two must change
    // together; the empty fields keep the later ones in position. The 20,000 x's bring the XML to
    // about 20 KB.
    m.Responde("/ManagerAPIWeb/nfce/consulta",
               "135240000000777|35240599888777000166650010000000011000000011|100|Autorizado o uso da NF-e|AUTORIZADA|N||||"
               "10/05/2024 10:01:02|1|1||"
               "<![CDATA[<nfeProc>" + std::string(20000, 'x') + "</nfeProc>]]>");
    // Coupon g gets a 44-digit key: 25 fixed digits, g in nine, '1', g in eight, '1', so coupon 1
    // ends in 0000000011000000011. An item is 1.5 x 10 = 15 with 18% ICMS = 2.70; 200 items make
    // 3,000, matched by five payments of 600. Payments 4 and 5 have origin T, and only those get a
    // tef_operacao row. Item ids are n * 1000 + i, which stay unique while a coupon has fewer than
    // 1,000 items.
    const std::string dados = R"SQL(
INSERT INTO korva_pdv.cidade VALUES (1, 'São Paulo', 'SP', '3550308');
INSERT INTO korva_pdv.empresa (codigo_empresa, razao_social, cgc, id_cidade, regime_tributario,
                               identificacao_ambiente_nfce) VALUES (1, 'Frigorífico', '99.888.777/0001-66', 1, 3, 1);
INSERT INTO korva_pdv.parametros (codigo_empresa, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha,
                                  edoc_delimitador, versao_xml_nfce, versao_xml) VALUES
    (1, 'caixa', '127.0.0.1', ')SQL" + std::to_string(m.Porta()) + R"SQL(', 'lojas', 'senha', '|', '4.00', '4.00');
INSERT INTO korva_pdv.pdv (sequencial_pdv, codigo_empresa) VALUES (10, 1);
INSERT INTO korva_pdv.parametros_venda (codigo_empresa, serie) VALUES (1, '1');
INSERT INTO korva_pdv.modelo_documento_efd VALUES (1, '65');
INSERT INTO korva_pdv.natureza_operacao VALUES ('5102', 'Venda');
INSERT INTO korva_pdv.classificacao_fiscal VALUES (1, '0201.30.00', NULL);
INSERT INTO korva_pdv.produto SELECT g, g::text, 'Corte ' || g, 'KG', 1 FROM generate_series(1, 200) g;
INSERT INTO korva_pdv.forma_pagamento VALUES (1, 'Dinheiro', '01', NULL), (2, 'Crédito', '03', NULL);
INSERT INTO korva_pdv.entidade (id_entidade, nome, cpf_cnpj) VALUES (1, 'Rede', '01425787000104');
INSERT INTO korva_pdv.operadora_cartao VALUES (1, 'MASTERCARD', 'REDE', 1);
INSERT INTO korva_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, situacao, chave_acesso,
                             tipo_emissao_nfce, data_emissao, id_modelo_documento_efd, tipo_nota, serie, cpf,
                             valor_troco, email)
SELECT g, 1, 10, g, 'D', '3524059988877700016665001' || lpad(g::text, 9, '0') || '1' || lpad(g::text, 8, '0') || '1',
       1, korva.agora(), 1, 'NFCE', 1, '12345678909', 2.00, 'a@b.com'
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
    // 1 and 10 match the codigo_empresa and sequencial_pdv of the rows inserted by Sessao.
    janela->setarParametrosEDocNFCe(1, korva::edoc::TTipoConexao::tcDBE, 10, korva::edoc::TOrigemEnvio_Log::oePDV);
    // Built once, after the parameters are set, and lent to each send by reference, so preparing
    // it stays out of the per-coupon work.
    const std::unique_ptr<korva::edoc::GeradorTX2NFCe> fonte = janela->GeradorTX2CupomConfigurado();
    // The benchmark library may call this function several times while it settles the iteration
    // count; being static, the counter keeps its value between those calls. Only coupons 1 to 2000
    // exist in the database.
    static int id = 0;
    korva::bench::edocs::EnviaUmCupomPorVolta(state, id, [&](int cupom, QTextEdit& fita) {
        return janela->EnviarNFCe(cupom, &fita, korva::edoc::TFormaEmissao{}, korva::edoc::TTipoEnvioNFCe::teNFCE,
                                  *fonte);
    });
    // The window was created without an owner, so it is deleted by hand once the sends are over.
    delete janela;
}
BENCHMARK(BM_EnviaCupom200Itens)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos());
}
