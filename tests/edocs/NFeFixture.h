/*
 * Loads one complete invoice with its parties, items and billing, and runs the NF-e generator on
 * it with callbacks that tests can observe. SetUp writes the rows over the base fixture's data,
 * and Gera then builds a context, generates the text for an invoice id and returns the filled
 * record. What the generator logs on the way collects in log_, which outlives the call. Gera lets
 * exceptions through, so a test expecting a refusal wraps the call in Erro and compares the
 * message.
 */
#pragma once

#include "platform/core/Exceptions.h"
#include "src/edocs/GeradorTX2NFe.h"
#include "tests/edocs/EDocFixture.h"

#include <QColor>
#include <QStringList>

#include <functional>

namespace teste_edoc {

// NF-e 601 of company 1 ready to send: a sale of three items (CST 00 with an
// import declaration, CST 51 exported with a drawback, a fuel item of CSOSN
// 900 with two origins), a reference, an invoice of two instalments, two
// parties authorised to its XML, the recipient's and the carrier's e-mails.
using korva::edoc::TNFe;

class NFeFixture : public EDocFixture {
protected:
    void SetUp() override
    {
        // The base rows must exist before the script, which updates parametros and company 1
        // without inserting them.
        EDocFixture::SetUp();
        // The amounts are tied together: items of 800.00, 220.00 and 214.50 add up to the
        // invoice's 1234.50, as do the two instalments of 617.25, and the fuel origins of 60 and
        // 40 make 100. Change one and the others must follow. PIS and COFINS bases go only to
        // items 1 and 2, whose cst_pis is '01'. The E prefix makes the server turn \r\n into real
        // line breaks, since the raw literal passes the backslashes on. Product 902 is upserted
        // because the TRUNCATE does not name its table.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_nfe.item_nota, korva_nfe.nota_fiscal_autoriza_xml, korva_nfe.nota_fiscal_referencia,
         korva_nfe.nota_fiscal_fatura, korva_nfe.nota_fiscal_duplicata, korva_nfe.item_nota_di,
         korva_nfe.item_nota_adicao, korva_nfe.item_nota_exportacao, korva_ven.produto_origem_combustivel,
         korva_ven.entidade_email, korva_ven.entidade, korva_ven.transportadora, korva_ven.historico_transacao_cartao,
         korva_pdv.nota_tecnica_vigencia, korva_ven.categoria_pedido, korva_nfe.nota_fiscal_ref_ecf,
         korva_nfe.nota_fiscal_cupom, korva_ven.item_saida_produto, korva_ven.container_export_indireta,
         korva_ven.item_pedido_exportacao CASCADE;
UPDATE korva_nfe.parametros SET versao_xml = '4.00', envia_hash_resp_tecnico = 1, id_csrt_resp_tecnico = 1;
INSERT INTO korva_ven.entidade (id_entidade, ativa, cpf_cnpj, nome) VALUES
    (20, 1, '11222333000181', 'Mercado Central Ltda'), (21, 1, '12345678909', 'Contador'),
    (22, 1, '44555666000177', 'Transportes Rápidos'), (23, 0, '77888999000155', 'Transportadora Parada');
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade) VALUES
    (1, 'Transportes Rápidos', 22), (2, 'Transportadora Parada', 23);
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (1, 20, 'FA', 'compras@mercado.com'), (2, 20, 'FA', 'fiscal@mercado.com'), (3, 20, 'CO', 'x@mercado.com'),
    (4, 22, 'FA', 'nfe@rapidos.com');
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
        numero_documento, serie, data_emissao, chave_acesso, origem, valor_total, natureza_operacao,
        finalidade_emissao, indicador_presenca, id_entidade_destino, sequencial_transportadora, modalidade_frete,
        forma_pgto_sefaz, informacoes_complementares, obs_cont_campo, obs_cont_texto, data_criacao) VALUES
    (601, 0, 'D', 1, 1, '1', 6001, '1', DATE '2024-05-10', '35240599888777000166550010000060011000060019', 'A',
     1234.50, 'Venda de mercadoria', 1, 1, 20, 1, 0, '15',
     E'Pedido 77\r\n  Entregar   pela manhã\nSem =  troca', 'Lote', 'A=1', TIMESTAMP '2024-05-10 08:00:00');
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_produto, codigo_produto,
        descricao, ncm, cfop, unidade, quantidade, valor_unitario, valor_total, unidade_tributavel, origem, cst_icms,
        base_icms, aliquota_icms, valor_icms, percentual_diferimento, cst_pis, cst_cofins) VALUES
    (6011, 601, 1, 900, '1001', 'Picanha bovina', '02013000', '5101', 'KG', 10, 80, 800.00, 'KG', 1, '00', 800.00, 12,
     96.00, NULL, '01', '01'),
    (6012, 601, 2, 901, '1002', 'Fraldinha', '02013000', '5101', 'KG', 5.5, 40, 220.00, 'CX', 0, '51', 220.00, 12,
     26.40, 33.33, '01', '01'),
    (6013, 601, 3, 902, '9001', 'Óleo diesel S10', '27101921', '5656', 'L', 35, 6.1285714286, 214.50, NULL, 0,
     '900', 214.50, 0, 0.00, NULL, '04', '04');
INSERT INTO korva_nfe.nota_fiscal_referencia VALUES (601, 1, '35240499888777000166550010000050011000050012');
INSERT INTO korva_nfe.nota_fiscal_fatura VALUES (601, '6001', 1234.50, 0.00, 1234.50);
INSERT INTO korva_nfe.nota_fiscal_duplicata VALUES (601, '001', DATE '2024-06-09', 617.25),
                                                   (601, '002', DATE '2024-07-09', 617.25);
INSERT INTO korva_nfe.item_nota_di VALUES (1, 6011, '2412345678', DATE '2024-04-01', 'Santos', 'SP',
                                           DATE '2024-04-03', 1, 1, 'EXP01');
INSERT INTO korva_nfe.item_nota_adicao VALUES (1, 1, 1, 'FAB1'), (1, 2, 1, 'FAB2');
INSERT INTO korva_nfe.item_nota_exportacao VALUES (6012, 1, '20240001', NULL, NULL, NULL);
INSERT INTO korva_ven.produto_origem_combustivel VALUES (902, 1, 0, '35', 60), (902, 2, 1, '41', 40);
INSERT INTO korva_nfe.nota_fiscal_autoriza_xml VALUES (601, 20), (601, 21);
-- The issuer's and the parties' addresses and registrations, the items'
-- PIS and COFINS, and the diesel's code at the petroleum agency.
UPDATE korva_fis.empresa SET nome_fantasia = 'Boi Bom', endereco = 'Rua do Matadouro', numero = '100',
       bairro = 'Mooca', codigo_municipio = 3550308, cep = '03101-000', fone = '(11) 3333-4444',
       inscricao_estadual = '111.222.333.444', regime_tributario = 3
 WHERE codigo_empresa = 1;
UPDATE korva_ven.entidade SET uf = 'SP', logradouro = 'Avenida Paulista', numero_endereco = '1000',
       bairro = 'Bela Vista', codigo_municipio = 3550308, municipio = 'São Paulo', cep = '01310100',
       inscricao_estadual = '123.456.789.012', consumidor_final = 0
 WHERE id_entidade = 20;
UPDATE korva_ven.entidade SET uf = 'SP', logradouro = 'Rodovia Dutra', numero_endereco = 'km 210',
       municipio = 'Guarulhos', inscricao_estadual = '336.123.456.789'
 WHERE id_entidade = 22;
UPDATE korva_nfe.item_nota SET base_pis = base_icms, aliquota_pis = 1.65, base_cofins = base_icms,
       aliquota_cofins = 7.60
 WHERE id_nota_fiscal = 601 AND cst_pis = '01';
INSERT INTO korva_ven.produto (sequencial_produto, descricao, codigo_anp, descricao_anp)
VALUES (902, 'Óleo diesel S10', '820101034', 'OLEO DIESEL B S10 - COMUM')
ON CONFLICT (sequencial_produto) DO UPDATE SET codigo_anp = EXCLUDED.codigo_anp, descricao_anp = EXCLUDED.descricao_anp;
)SQL"));
    }

    // An exception from the generator leaves no record to return, yet the lines logged before it
    // stay in log_.
    TNFe Gera(int id, const QString& csrt = QString(), const QString& impressora = QString())
    {
        korva::edoc::ContextoTX2NFe c;
        c.csrt = csrt;
        c.impressora = impressora;
        // A red line is stored with "R:" in front, so "Falha" in red becomes "R:Falha" and in
        // another colour stays "Falha". That lets a plain string list keep the one colour tests
        // care about. The lambda captures this, which holds as long as the generator lives no
        // longer than the fixture.
        c.log = [this](const QString& t, const QColor& cor) { log_ << (cor == QColor(Qt::red) ? "R:" : "") + t; };
        // Stands in for returning the invoice to typing by setting situacao to 'D'. Invoice 601
        // already starts at 'D', so a test has to move it to another status first to see this
        // callback act.
        c.voltaDigitacao = [this](int nota) {
            Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = %1").arg(nota));
        };
        // The context is complete by now; keep the callbacks assigned before it is handed to the
        // constructor.
        korva::edoc::GeradorTX2NFe gerador(Data_Base(), c);
        TNFe nota;
        nota.id_nota = id;
        gerador.gerarTX2NFe(nota);
        return nota;
    }

    // Typical use is Erro([&] { Gera(601); }), which gives the message, or an empty string when
    // nothing was thrown.
    static QString Erro(const std::function<void()>& f)
    {
        // Only platform::Exception and types derived from it are caught. Anything else passes
        // through to the caller, so an unexpected kind of failure is not mistaken for an expected
        // message.
        try {
            f();
        } catch (const platform::Exception& e) {
            return e.Message();
        }
        // An exception with an empty message would look the same as success, so tests should
        // compare against the text they expect.
        return {};
    }

    // Gera appends here and never clears, so after two calls the list holds the lines of both, in
    // order.
    QStringList log_;
};


}  // namespace teste_edoc
