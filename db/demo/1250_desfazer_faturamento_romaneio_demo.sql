-- Load list 12501 billed and not yet sent, for "Desfazer Faturamento" of its
-- romaneio page: order 12501 (its invoice used 40 units of retained ICMS-ST
-- of purchase 12500, which other invoices also used) and the re-delivery
-- orders 12502 and 12503, each with its typed NF-e and outgoing invoice;
-- 12501 has an open title.
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, placa)
VALUES (12501, 1, korva.agora()::date, 'QBC1D25')
ON CONFLICT (sequencial_romaneio) DO NOTHING;
INSERT INTO korva_ven.pedido (sequencial_pedido, reentrega)
SELECT 12500 + g, CASE WHEN g = 1 THEN 0 ELSE 1 END FROM generate_series(1, 3) g
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   especie, serie, numero_documento, data_emissao, origem, valor_total,
                                   nome_destinatario, usuario_criacao, data_criacao)
SELECT 12500 + g, 0, 'D', 1, 1, '1', 'NFE', '1', 12500 + g, korva.agora()::date, 'A', 4180.00,
       'Supermercados Araguaia Ltda', 'SUPERVISOR', korva.agora()
  FROM generate_series(1, 3) g
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, especie, data_saida,
                                  sequencial_romaneio, sequencial_pedido, valor_total, situacao, id_nota_fiscal)
SELECT 12500 + g, 12500 + g, 1, '1', 'NFE', korva.agora(), 12501, 12500 + g, 4180.00, 'D', 12500 + g
  FROM generate_series(1, 3) g
 WHERE EXISTS (SELECT 1 FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 12500 + g)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, sequencial_nota_saida, valor,
                                      data_vencimento)
SELECT 12501, 1, 12501, 4180.00, korva.agora()::date + 30
 WHERE EXISTS (SELECT 1 FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 12501)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade)
VALUES (12500, 12500, 12500, 100)
ON CONFLICT (sequencial_item_entrada) DO NOTHING;
INSERT INTO korva_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_entrada, sequencial_nota_saida,
                                              codigo_material, unidades_utilizadas, unidades_disponiveis) VALUES
    (12501, 12500, 12501, 12500, 40, 30), (12502, 12500, 12590, 12500, 30, 30), (12503, 12500, 12591, 12500, 20, 30)
ON CONFLICT (id_controle_icmsst_retido) DO NOTHING;
