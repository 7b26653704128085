-- Instructions of a goods return: every code the return proposes (partial,
-- full, their deposit twins, classification with and without remittance,
-- another sale with and without remittance, the bonus), the company's
-- parameters naming them, an electronically collected kind, and three open
-- titles of returned order 95001 (one with a rebate already granted).
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,
                                          tipo_modificacao, complemento, visivel_titulo_receber, atualiza_titulo,
                                          necessita_aprovacao) VALUES
    (9501, 'Abatimento devolução parcial', 'A', 'N', 'A', 1, 1, 1, 0),
    (9502, 'Abatimento devolução integral', 'A', 'N', 'A', 1, 1, 1, 0),
    (9503, 'Abatimento parcial (depósito)', NULL, 'N', NULL, 1, 1, 0, 0),
    (9504, 'Abatimento integral (depósito)', NULL, 'N', NULL, 1, 1, 0, 0),
    (9505, 'Classificação sem envio', NULL, 'N', NULL, 1, 1, 0, 0),
    (9506, 'Classificação com envio', NULL, 'N', NULL, 1, 1, 0, 0),
    (9507, 'Abatimento outra venda com envio', NULL, 'N', NULL, 1, 1, 0, 0),
    (9508, 'Abatimento outra venda sem envio', NULL, 'N', NULL, 1, 1, 0, 0),
    (9509, 'Bonificação', NULL, 'N', NULL, 1, 1, 0, 0),
    (9510, 'Troca de espécie de cobrança', 'I', 'C', NULL, 1, 1, 0, 0)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE korva_fin.parametros
   SET codigo_instrucao_parcial = 9501, codigo_instrucao_integral = 9502, instrucao_parcial_deposito = 9503,
       instrucao_integral_deposito = 9504, classificacao_sem_envio = 9505, classificacao_com_envio = 9506,
       devolucao_outra_venda_c_envio = 9507, devolucao_outra_venda_s_envio = 9508, codigo_bonificacao = 9509
 WHERE codigo_empresa = 1;

INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, cobranca_eletronica)
VALUES (9501, 'Cobrança eletrônica Itaú', 'CO', 341, 1), (9502, 'Depósito em conta', 'DP', NULL, 0)
ON CONFLICT (id_especie_cobranca) DO NOTHING;

INSERT INTO korva_ven.pedido (sequencial_pedido) VALUES (95001) ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,
                                      codigo_cliente, codigo_empenho, sequencial_especie_titulo, codigo_indice, valor,
                                      abatimento, desconto, valor_recebido, data_emissao, data_vencimento_original,
                                      data_vencimento, origem, manual, situacao_aprovacao, usuario_criacao,
                                      data_criacao, numero_titulo_banco)
SELECT v.t, v.n, 1, 1, 91001, '93101', 1, 1, v.valor, v.abat, 0, 0, current_date - 10, current_date + v.d,
       current_date + v.d, 'F', 0, 'A', 'SUPERVISOR', current_date - 10, '.'
  FROM (VALUES (95001, 'NF 9501/1', 1500.00, 0.00, 20), (95002, 'NF 9501/2', 1500.00, 0.00, 50),
               (95003, 'NF 9501/3', 1500.00, 120.00, 80)) AS v(t, n, valor, abat, d)
 WHERE EXISTS (SELECT 1 FROM korva_fin.cliente WHERE codigo_cliente = 91001)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_pedido)
SELECT t.sequencial_titulo_receber, t.sequencial_titulo_receber, 95001
  FROM korva_fin.titulo_receber t
 WHERE t.sequencial_titulo_receber IN (95001, 95002, 95003)
ON CONFLICT DO NOTHING;
