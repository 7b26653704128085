-- Titles to settle in "Liquidação de Títulos": ten open titles of local
-- company 1 (one in dollars, one unapproved, one of a load whose trip is
-- still open, one with a cancellation write-off awaiting approval), the
-- trip-closing check on, a bank whose bar codes carry the title number, and
-- point-of-sale parameters with an agreement so that "Convênio" is offered.
UPDATE korva.config_korva SET utiliza_fechamento_viagem = 1, codigo_pais_empresa = 55;

INSERT INTO korva_fin.banco (codigo_banco, nome, pos_id_titulo_codigo_barra, tam_id_titulo_codigo_barra)
     VALUES (237, 'Bradesco', 26, 11)
ON CONFLICT (codigo_banco) DO UPDATE
   SET pos_id_titulo_codigo_barra = excluded.pos_id_titulo_codigo_barra,
       tam_id_titulo_codigo_barra = excluded.tam_id_titulo_codigo_barra;

INSERT INTO korva_fin.representante (codigo_representante, razao_social, nome_fantasia, id_entidade)
     VALUES (92001, 'Associação dos Servidores Municipais', 'ASM Convênio', 91001)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.parametro_empresa (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.convenio (id_convenio, id_entidade_agente) VALUES (92001, 91001) ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.romaneio (sequencial_romaneio, data_baixa) VALUES (92001, NULL) ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_romaneio) VALUES (92001, 8801, 92001)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,
                                      codigo_cliente, codigo_representante, codigo_empenho, sequencial_especie_titulo,
                                      codigo_indice, id_especie_cobranca, codigo_banco, sequencial_conta_corrente,
                                      valor, multa, mora_diaria, desconto, abatimento, despesas, valor_recebido,
                                      data_emissao, data_vencimento_original, data_vencimento, data_baixa,
                                      origem, manual, situacao_aprovacao, id_convenio,
                                      usuario_criacao, data_criacao, numero_titulo_banco) VALUES
    (92001, 'NF 8001/1', 1, 1, 91001, NULL, '93101', 1, 1, 91, 341, 91001, 1000.00, 20.00, 0.033, 0, 0, 0, 0,
     current_date - 45, current_date - 15, current_date - 15, NULL, 'F', 0, 'A', NULL, 'SUPERVISOR', current_date - 45, '01234567890'),
    (92002, 'NF 8001/2', 1, 1, 91001, NULL, '93101', 1, 1, 91, 341, 91001, 500.00, 10.00, 0.033, 0, 0, 0, 0,
     current_date - 45, current_date + 15, current_date + 15, NULL, 'F', 0, 'A', NULL, 'SUPERVISOR', current_date - 45, '.'),
    (92003, 'NF 8002/1', 1, 1, 91001, NULL, '93101', 1, 1, 91, 341, 91001, 2750.40, 55.00, 0.033, 0, 0, 0, 0,
     current_date - 30, current_date + 5, current_date + 5, NULL, 'F', 0, 'A', NULL, 'SUPERVISOR', current_date - 30, '.'),
    (92004, 'NF 8003/1', 1, 1, 91001, NULL, '93101', 1, 1, 91, 341, 91001, 310.00, 0, 0, 0, 0, 0, 0,
     current_date - 10, current_date + 20, current_date + 20, NULL, 'F', 0, 'A', NULL, 'SUPERVISOR', current_date - 10, '.'),
    (92005, 'EXP-2024-07', 1, 1, 91001, NULL, '93101', 1, 2, NULL, 341, 91001, 12000.00, 0, 0, 0, 0, 0, 0,
     current_date - 20, current_date + 40, current_date + 40, NULL, 'F', 0, 'A', NULL, 'SUPERVISOR', current_date - 20, '.'),
    (92006, '777', 1, 1, 91001, NULL, '93101', 1, 1, 91, 341, 91001, 640.00, 0, 0, 0, 0, 0, 0,
     current_date - 5, current_date + 25, current_date + 25, NULL, 'F', 0, 'P', NULL, 'SUPERVISOR', current_date - 5, '.'),
    (92007, 'NF 8801/1', 1, 1, 91001, NULL, '93101', 1, 1, 91, 341, 91001, 1890.00, 0, 0, 0, 0, 0, 0,
     current_date - 3, current_date + 27, current_date + 27, NULL, 'F', 0, 'A', NULL, 'SUPERVISOR', current_date - 3, '.'),
    (92008, 'NF 8004/1', 1, 1, 91001, NULL, '93101', 1, 1, 91, 341, 91001, 420.00, 0, 0, 0, 0, 0, 0,
     current_date - 15, current_date + 15, current_date + 15, NULL, 'F', 0, 'A', NULL, 'SUPERVISOR', current_date - 15, '.'),
    (92009, 'CV-0001', 1, 1, 91001, 92001, '93102', 2, 1, NULL, NULL, NULL, 185.00, 0, 0, 0, 0, 0, 0,
     current_date - 7, current_date + 23, current_date + 23, NULL, 'D', 0, 'A', 92001, 'SUPERVISOR', current_date - 7, '.'),
    (92010, 'CV-0002', 1, 1, 91002, 92001, '93102', 2, 1, NULL, NULL, NULL, 96.30, 0, 0, 0, 0, 0, 0,
     current_date - 7, current_date - 2, current_date - 2, NULL, 'D', 0, 'A', 92001, 'SUPERVISOR', current_date - 7, '.')
ON CONFLICT DO NOTHING;

-- 92007 belongs to the load whose trip is open; 92008 waits for a cancellation approval.
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida)
     VALUES (92001, 92007, 92001)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, situacao)
     VALUES (92001, 92008, 'P')
ON CONFLICT DO NOTHING;
