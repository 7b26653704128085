-- Load list 9701 billed with trip 97001: its two authorised NF-e travel on
-- the trip's CT-e 509, so its romaneio page shows the trip page beside it.
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, placa)
SELECT 9701, 1, korva.agora()::date, 'QBA6F78' WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = 97009)
ON CONFLICT (sequencial_romaneio) DO NOTHING;
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   especie, serie, numero_documento, data_emissao, chave_acesso, origem, valor_total,
                                   nome_destinatario, protocolo, data_autorizacao, usuario_criacao, data_criacao)
SELECT 97000 + g, 0, 'A', 1, 1, '1', 'NFE', '1', 9700 + g, korva.agora()::date,
       '51' || to_char(korva.agora(), 'YYMM') || '11222333000181' || '55001' || lpad((9700 + g)::text, 9, '0') || '1'
       || lpad((97000 + g)::text, 8, '0') || '0',
       'A', 26150.00, 'Supermercados Araguaia Ltda', '15126000009700' || g, korva.agora(), 'SUPERVISOR', korva.agora()
  FROM generate_series(1, 2) g
 WHERE EXISTS (SELECT 1 FROM korva_ven.romaneio WHERE sequencial_romaneio = 9701)
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, especie, data_saida,
                                  codigo_cliente, sequencial_romaneio, valor_total, situacao, id_nota_fiscal)
SELECT 97000 + g, 9700 + g, 1, '1', 'NFE', korva.agora(), 201, 9701, 26150.00, 'A', 97000 + g
  FROM generate_series(1, 2) g
 WHERE EXISTS (SELECT 1 FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 97001)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO korva_fis.cte_viagem (id_cte_viagem, data_emissao, id_cte, subcontratacao)
SELECT 97001, korva.agora()::date, 97009, 0 WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = 97009)
ON CONFLICT (id_cte_viagem) DO NOTHING;
UPDATE korva_fis.cte SET id_cte_viagem = 97001 WHERE id_cte = 97009 AND id_cte_viagem IS NULL;
INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_nota_saida)
SELECT 97000 + g, 97001, 97000 + g
  FROM generate_series(1, 2) g
 WHERE EXISTS (SELECT 1 FROM korva_fis.cte_viagem WHERE id_cte_viagem = 97001)
   AND EXISTS (SELECT 1 FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 97000 + g)
ON CONFLICT (id_cte_viagem_pedido) DO NOTHING;
