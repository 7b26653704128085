-- Commissions of two agents on the title NF 7001/1 (a sale and its
-- receipt, the latter paid by a title payable), a cancelled write-off of
-- NF 6990/1, and an invoice receipt of the export title EXP-2024-01 settled
-- through an exchange contract.
INSERT INTO korva_fin.representante (codigo_representante, razao_social, id_entidade, nome_fantasia) VALUES
    (91001, 'Pantanal Representações Comerciais Ltda', NULL, 'Pantanal Rep.'),
    (91002, 'Cerrado Agentes de Vendas Ltda', NULL, 'Cerrado Agentes')
ON CONFLICT (codigo_representante) DO NOTHING;
INSERT INTO korva_fin.especie_comissao (sequencial_especie_comissao, descricao, gerar_titulo) VALUES
    (91001, 'Comissão sobre venda', 1), (91002, 'Comissão sobre recebimento', 1)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, data_emissao,
                                    data_vencimento, valor)
     VALUES (91095, 'COM-91001', 1, current_date - 5, current_date + 25, 67.50)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_representante, valor, data_criacao,
        sequencial_titulo_receber, codigo_empresa, data, status, sequencial_especie_comissao, documento, valor_base,
        aliquota, tipo_comissao, operacao, sequencial_pedido, codigo_instrucao_cobranca, sequencial_titulo_pagar)
VALUES
    (91095, 91001, 67.50, korva.agora() - INTERVAL '10 days', 91001, 1, current_date - 10, 'Liberada', 91001,
     'NF 7001', 4500.00, 1.5, 'V', 'C', NULL, NULL, 91095),
    (91096, 91002, 22.50, korva.agora() - INTERVAL '2 days', 91001, 1, NULL, 'Aguardando', 91002,
     'NF 7001', 4500.00, 0.5, 'R', 'C', NULL, 9105, NULL)
ON CONFLICT (id_conta_corrente_agente) DO NOTHING;

INSERT INTO korva_fin.historico_cancelamento_liquida (tipo, id_documento, data_criacao, data, usuario, valor)
SELECT 'R', 91003, korva.agora() - INTERVAL '25 days', current_date - 30, 'COBRANCA', 1200.00
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.historico_cancelamento_liquida WHERE tipo = 'R' AND id_documento = 91003);

INSERT INTO korva_fin.contrato_cambio (id_contrato_cambio, numero_contrato, data_contrato, codigo_indice, valor_cambio)
     VALUES (91095, 'ACC-2024/017', current_date - 40, 2, 5.1200)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_liquido, data,
                                          valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_cotacao,
                                          usuario, data_criacao)
     VALUES (91095, 91008, 5000.00, current_date - 12, 5000.00, 0, 0, 0, 0, 5.1200, 'COBRANCA', current_date - 12)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.movimento_contrato_cambio (id_movimento_contrato_cambio, id_contrato_cambio,
                                                 id_recebimento_fatura, valor, taxa_conversao)
     VALUES (91095, 91095, 91095, 3000.00, 5.1200), (91096, 91095, 91095, 2000.00, 5.1150)
ON CONFLICT DO NOTHING;
