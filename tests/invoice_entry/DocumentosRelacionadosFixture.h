#pragma once

#include "tests/invoice_entry/NotaEntradaFixture.h"

namespace teste_nota_entrada {

// Documents an invoice can reference: entry notes 2 (supplier 100) and 3
// (cancelled), freight invoices 5 and 6 (category 20), romaneio 70 with its
// transshipped romaneio 71, exit notes 501..504 (504 cancelled), exit note
// 501 already on freight invoice 5; a breeder (entity 30, code 300) with a
// property in MT (CNPJ 12345678000195); a cattle receipt; a CT-e.
inline const char* const kDocumentosRelacionados = R"SQL(
TRUNCATE korva_mat.nota_entrada_documentos, korva_fis.cte, korva_pec.nota_fiscal_produtor, korva_pec.recebimento_gado,
         korva_pec.ordem_compra_gado, korva_ven.romaneio, korva_ven.tipo_entidade, korva_ven.relacionamento_entidade,
         korva_ven.pedido, korva_ven.transportadora;
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, devolucao,
    imprime_nota_devolucao, nota_complemento, frete, utiliza_permissao_usuario, atualiza_estoque_entrada)
    VALUES (20, 'Frete sobre vendas', 1, 0, 0, 0, 1, 0, 'S');
INSERT INTO korva_ven.romaneio (sequencial_romaneio, sequencial_romaneio_mestre, transbordo_carga) VALUES
    (70, NULL, 0), (71, 70, 1);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, especie, data_saida,
                                  codigo_cliente, sequencial_romaneio, valor_total, situacao) VALUES
    (501, 9001, 1, '1', 'NFe', '2026-02-20', 200, 70, 1000, 'A'),
    (502, 9002, 1, '1', 'NFe', '2026-02-20', 200, 70, 1000, 'A'),
    (503, 9003, 1, '1', 'NFe', '2026-02-21', 200, 71, 1000, 'A'),
    (504, 9004, 1, '1', 'NFe', '2026-02-21', 200, 70, 1000, 'C');
INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, cpf_cnpj, nome) VALUES
    (30, 1, 300, 'F', '123.456.789-09', 'João Pecuarista');
INSERT INTO korva_ven.tipo_entidade VALUES (1, 5, 'Pecuarista');
INSERT INTO korva_ven.relacionamento_entidade VALUES (30, 1);
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'Cuiabá', 'MT');
INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('78000-000', 1);
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, cep, cnpj_propriedade, id_entidade) VALUES
    (40, 'Fazenda Três Rios', '78000-000', '12.345.678/0001-95', 30), (41, 'Sítio de outro', '78000-000', NULL, 13);
INSERT INTO korva_pec.ordem_compra_gado VALUES (60, 10, 'C');
INSERT INTO korva_pec.nota_fiscal_produtor VALUES (61, 60, 10, 777, '1', 'NFP', '2026-02-25', 5000);
INSERT INTO korva_pec.recebimento_gado VALUES (62, 60, '2026-02-26', 350);
INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, especie, data_emissao, valor_prestacao_servico_total,
                           chave_acesso, situacao, emitente_id_entidade) VALUES
    (80, 4455, 1, 'CTe', '2026-02-27', 820, '51260222333444000190570010000044551000044550', 'A', 10);
)SQL";

}  // namespace teste_nota_entrada
