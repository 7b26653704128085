-- Trip monitoring, the documents of the monitoring service's load list
-- (7350): its delivery assistant, an issued invoice with its NF-e (an
-- interstate one, SP to MG) and an authorised CT-e of the carrier, so the
-- trip goes out with an assistant, a cargo value and a transport document.
INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, cpf_cnpj, nome, uf) VALUES
    (7352, 1, 7352, 'F', '39053344705', 'ROGERIO TAVARES', 'SP')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (7352, 'ROGERIO TAVARES', 7352)
ON CONFLICT DO NOTHING;
UPDATE korva_ven.romaneio SET codigo_entregador = 7352 WHERE sequencial_romaneio = 7350 AND codigo_entregador IS NULL;

INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa, numero_documento, valor_total,
                                   uf_embarque) VALUES
    (735001, 'A', 7350, 48211, 1234.50, 'SP')
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, especie, data_saida,
                                  sequencial_romaneio, valor_total, uf, uf_dest, situacao, sequencial_pedido,
                                  id_nota_fiscal) VALUES
    (735001, 48211, 7350, '1', 'NFE', TIMESTAMP '2026-12-18 07:40:00', 7350, 1234.50, 'SP', 'MG', 'F', 735001,
     735001)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, especie, data_emissao, valor_prestacao_servico_total,
                           situacao, emitente_id_entidade, codigo_empresa) VALUES
    (735001, 9031, 1, 'CTE', DATE '2026-12-18', 310.75, 'A', 7351, 7350)
ON CONFLICT (id_cte) DO NOTHING;
INSERT INTO korva_fis.cte_viagem (id_cte_viagem, data_emissao) VALUES (7350, DATE '2026-12-18')
ON CONFLICT (id_cte_viagem) DO NOTHING;
