-- Load list 16001: five typed NF-e ready to send, three to Supermercados
-- Araguaia and two to Escritório Contábil Silva, so that the romaneio page's
-- grid can be filtered by the recipient and ordered by number before Envia.

INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, placa)
VALUES (16001, 1, korva.agora()::date, 'QBA2B34')
ON CONFLICT (sequencial_romaneio) DO NOTHING;

-- An access key of company 1 (CNPJ 11.222.333/0001-81, Mato Grosso) for
-- series 1 and the number, with its modulus-11 check digit.
CREATE TEMPORARY TABLE chaves_1600 ON COMMIT DROP AS
SELECT g AS n, 16000 + g AS numero,
       '51' || to_char(korva.agora(), 'YYMM') || '11222333000181' || '55' || '001'
           || lpad((16000 + g)::text, 9, '0') || '1' || lpad((16000 + g)::text, 8, '0') AS base
  FROM generate_series(1, 5) g;

INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
        especie, serie, numero_documento, data_emissao, chave_acesso, origem, valor_total, nome_destinatario,
        natureza_operacao, finalidade_emissao, indicador_presenca, id_entidade_destino, modalidade_frete,
        forma_pgto_sefaz, usuario_criacao, data_criacao, data_saida_entrada)
SELECT 16000 + c.n, 0, 'D', 1, 1, '1', 'NFE', '1', c.numero, korva.agora()::date,
       c.base || (SELECT CASE WHEN s.r < 2 THEN 0 ELSE 11 - s.r END
                    FROM (SELECT sum(substr(c.base, 44 - i, 1)::int * (2 + (i - 1) % 8)) % 11 AS r
                            FROM generate_series(1, 43) i) s)::text,
       'A', 100.00 * c.n,
       CASE WHEN c.n IN (1, 3, 4) THEN 'Supermercados Araguaia Ltda' ELSE 'Escritório Contábil Silva' END,
       'Venda de mercadoria', 1, 1, CASE WHEN c.n IN (1, 3, 4) THEN 88100 ELSE 88101 END, 9, '01', 'SUPERVISOR',
       korva.agora(), korva.agora()::date
  FROM chaves_1600 c
ON CONFLICT (id_nota_fiscal) DO NOTHING;

INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_produto, codigo_produto,
        descricao, ncm, cfop, unidade, quantidade, valor_unitario, valor_total, unidade_tributavel, origem, cst_icms,
        base_icms, aliquota_icms, valor_icms, percentual_diferimento, cst_pis, cst_cofins)
SELECT 160000 + g, 16000 + g, 1, 88900, '1001', 'Picanha bovina', '02013000', '5102', 'KG', 1.25 * g, 80,
       100.00 * g, 'KG', 0, '00', 100.00 * g, 12, 12.00 * g, NULL, '01', '01'
  FROM generate_series(1, 5) g
ON CONFLICT (id_item_nota) DO NOTHING;

INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, especie, data_saida,
                                  codigo_cliente, sequencial_romaneio, valor_total, situacao, id_nota_fiscal)
SELECT 160000 + g, 16000 + g, 1, '1', 'NFE', korva.agora(), 201, 16001, 100.00 * g, 'A', 16000 + g
  FROM generate_series(1, 5) g
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
