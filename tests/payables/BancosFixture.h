/*
 * Adds bank master data to the title fixture, for tests of bar-code layouts, bank histories and
 * financial products. SetUp first runs the base, which stores bank 341, then empties the bank
 * tables and inserts rows under fixed keys that tests can name directly. The data is rebuilt for
 * each test, so a test may change it freely.
 */
#pragma once

#include "tests/payables/TituloPagarFixture.h"

#include <ostream>

// Readable failures of QString comparisons.
inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

namespace teste_titulo_pagar {

// The title fixture with an empty bank registry: bank 341 with two bar-code
// layouts (10 the default, with bar-code fields of order 1 to 5 and one
// typeable-line field; 11 without fields), bank 237, two bank histories of
// each kind and two financial products.
class BancosFixture : public TituloPagarFixture {
protected:
    void SetUp() override
    {
        // Must come first: the layouts below belong to bank 341, which the base inserts after
        // emptying the bank table.
        TituloPagarFixture::SetUp();
        // The bank table is not in the TRUNCATE list, because bank 341 has to stay. CASCADE
        // empties the tables that refer to the listed ones, not those they refer to. The closing
        // setval calls move the sequences to 100 and 1000, past the fixed keys 10 to 11 and 101 to
        // 106, so a key generated in a test does not collide with them.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.tipo_codbar, korva_fin.config_boleto, korva_fin.historico_conciliacao_extrato,
         korva_fin.banco_produto_financeiro, korva_fin.produto_financeiro, korva_fin.historico_bancario,
         korva_fin.especie_movimento, korva_fin.homologacao_boleto, korva_fin.conta_corrente, korva_fin.agencia,
         korva_mat.auditoria_conta_fornecedor CASCADE;
INSERT INTO korva_fin.banco (codigo_banco, nome, home_page, leiaute_pagfor, remessa_pagamento_eletronico)
VALUES (237, 'Banco Bradesco', 'www.bradesco.com.br', 'CNAB 240', 'bradesco');
INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES
    (10, 341, 'Boleto Itaú', 1), (11, 341, 'Boleto Itaú antigo', 0);
INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, nome_campo,
                                     descricao, posicao, tamanho, tipo) VALUES
    (101, 10, 341, 1, 'CODIGO_BANCO', 'Banco', 1, 3, 0),
    (102, 10, 341, 2, 'MOEDA', 'Moeda', 4, 1, 0),
    (103, 10, 341, 3, 'DIGITO_CODIGO_BARRA', 'Dígito', 5, 1, 0),
    (104, 10, 341, 4, 'FATOR_VENCIMENTO', 'Fator', 6, 4, 0),
    (105, 10, 341, 5, 'VALOR_DOCUMENTO', 'Valor', 10, 10, 0),
    (106, 10, 341, 9, 'NOSSO_NUMERO', 'Nosso número', 12, 8, 1);
INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES
    (1, 'Entrada', 'C'), (2, 'Saída', 'D');
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento) VALUES
    (500, 'DEPOSITO', 1), (501, 'TED RECEBIDA', 1), (600, 'TARIFA', 2), (601, 'PAGAMENTO', 2);
INSERT INTO korva_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES
    (1, 'CDB'), (2, 'Capital de Giro');
SELECT setval('korva_fin.sq_tipo_codbar', 100), setval('korva_fin.sq_config_boleto', 1000);
)SQL"));
    }
};

}  // namespace teste_titulo_pagar
