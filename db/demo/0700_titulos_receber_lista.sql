-- Titles receivable for the list and detail windows: open, past due and
-- settled titles of every origin, manual ones pending, awaiting and approved,
-- one in dollars and one of a load list; an inactive customer, a bank that
-- collects through a correspondent and a collected species "CO".
UPDATE korva.config_korva
   SET moeda_nacional = 1, moeda_estrangeira1 = 2, utiliza_empresa_local = 1, conta_corrente_titulo_receber = 1,
       calculo_mora = 'METODO_C', calculo_multa = 'METODO_C', plano_contas_unificado = 0;
SELECT setval('korva_fin.sq_titulo_receber', greatest(91000, nextval('korva_fin.sq_titulo_receber')));

INSERT INTO korva_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 5)
ON CONFLICT (nome) DO UPDATE SET valor_n = excluded.valor_n;

INSERT INTO korva_ven.entidade (id_entidade, ativa, nome) VALUES
    (91001, 1, 'Churrascaria Fogo Alto Ltda'), (91002, 0, 'Casa de Carnes Encerrada Ltda')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, id_entidade, cep) VALUES
    (91001, 'Churrascaria Fogo Alto Ltda', 'Fogo Alto', '12.345.678/0001-95', 91001, '78005-000'),
    (91002, 'Casa de Carnes Encerrada Ltda', 'Encerrada', '98.765.432/0001-98', 91002, '78110-000')
ON CONFLICT DO NOTHING;

INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (9101, 'Receitas operacionais', 'R')
ON CONFLICT DO NOTHING;
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) VALUES
    ('93101', 'Venda de carnes e derivados', 1, 1, 9101),
    ('93102', 'Receitas diversas', 1, 1, 9101)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.banco (codigo_banco, nome, banco_correspondente) VALUES
    (341, 'Itaú Unibanco', 0), (91, 'Cooperativa Sicredi Serra', 1)
ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE korva_fin.banco SET banco_correspondente = 1 WHERE codigo_banco = 91;
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES
    (91001, 341, '1500'), (91002, 91, '0101')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome,
                                      seq_conta_correspondente, ativa) VALUES
    (91001, 91001, 1, '45001', 'Itaú Cobrança', NULL, 'S'),
    (91002, 91002, 1, '7788', 'Sicredi Cobrança', 91001, 'S')
ON CONFLICT DO NOTHING;
UPDATE korva_fin.banco SET sequencial_conta_corrente = 91001 WHERE codigo_banco = 341;

INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, percentual_mora_diaria, multa)
VALUES (91, 'Cobrança Itaú', 'CO', 341, 0.033, 2)
ON CONFLICT (id_especie_cobranca) DO UPDATE
   SET tipo = excluded.tipo, codigo_banco = excluded.codigo_banco,
       percentual_mora_diaria = excluded.percentual_mora_diaria, multa = excluded.multa;

INSERT INTO korva_fin.parametros (codigo_empresa, codigo_especie_cobranca, obrigatorio_objeto_custo,
                                  obrig_aprov_receber_manuais) VALUES (1, 91, 0, 1)
ON CONFLICT (codigo_empresa) DO UPDATE
   SET codigo_especie_cobranca = excluded.codigo_especie_cobranca,
       obrig_aprov_receber_manuais = excluded.obrig_aprov_receber_manuais;

INSERT INTO korva_ven.romaneio (sequencial_romaneio) VALUES (91001) ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,
                                      codigo_cliente, codigo_cedente, codigo_empenho, sequencial_especie_titulo,
                                      codigo_indice, id_especie_cobranca, codigo_banco, sequencial_conta_corrente,
                                      valor, multa, mora_diaria, desconto, abatimento, despesas, valor_recebido,
                                      data_emissao, data_vencimento_original, data_vencimento, data_baixa,
                                      origem, manual, situacao_aprovacao, sequencial_romaneio,
                                      usuario_criacao, data_criacao, numero_titulo_banco) VALUES
    -- Billing titles: open, past due, settled.
    (91001, 'NF 7001/1', 1, 1, 91001, 91001, '93101', 1, 1, 91, 341, 91001, 4500.00, 90.00, 0.033, 0, 0, 0, 0,
     current_date - 20, current_date + 10, current_date + 10, NULL, 'F', 0, NULL, NULL, 'SUPERVISOR', current_date - 20, '.'),
    (91002, 'NF 7002/1', 1, 1, 91001, 91001, '93101', 1, 1, 91, 341, 91001, 2380.50, 47.61, 0.033, 0, 0, 0, 0,
     current_date - 40, current_date - 5, current_date - 5, NULL, 'F', 0, NULL, NULL, 'SUPERVISOR', current_date - 40, '.'),
    (91003, 'NF 6990/1', 1, 1, 91001, 91001, '93101', 1, 1, 91, 341, 91001, 1200.00, 0, 0, 0, 0, 0, 1200.00,
     current_date - 60, current_date - 30, current_date - 30, current_date - 28, 'F', 0, NULL, NULL, 'SUPERVISOR',
     current_date - 60, '.'),
    -- Forecast.
    (91004, 'PREV-05', 1, 1, NULL, NULL, '93102', 2, 1, NULL, NULL, NULL, 8000.00, 0, 0, 0, 0, 0, 0,
     current_date, current_date + 30, current_date + 30, NULL, 'P', 0, NULL, NULL, 'SUPERVISOR', current_date, '.'),
    -- Manual titles: pending, awaiting approval, approved.
    (91005, 'AV-101', 1, 1, 91001, 91001, '93102', 2, 1, NULL, NULL, NULL, 350.00, 0, 0, 0, 0, 0, 0,
     current_date - 2, current_date + 15, current_date + 15, NULL, 'D', 1, 'P', NULL, 'SUPERVISOR', current_date - 2, '.'),
    (91006, 'AV-102', 1, 1, 91001, 91001, '93102', 2, 1, NULL, NULL, NULL, 780.00, 0, 0, 0, 0, 0, 0,
     current_date - 3, current_date + 20, current_date + 20, NULL, 'D', 1, 'N', NULL, 'SUPERVISOR', current_date - 3, '.'),
    (91007, 'AV-103', 1, 1, 91002, 91002, '93102', 2, 1, NULL, NULL, NULL, 125.90, 0, 0, 0, 0, 0, 0,
     current_date - 4, current_date - 1, current_date - 1, NULL, 'D', 1, 'A', NULL, 'SUPERVISOR', current_date - 4, '.'),
    -- In dollars.
    (91008, 'EXP-2024-01', 1, 1, 91001, 91001, '93101', 1, 2, NULL, 341, 91001, 15000.00, 0, 0, 0, 0, 0, 0,
     current_date - 10, current_date + 50, current_date + 50, NULL, 'F', 0, NULL, NULL, 'SUPERVISOR', current_date - 10, '.'),
    -- Of a load list, through the correspondent bank.
    (91009, 'ROM 91001/1', 1, 1, 91001, 91001, '93101', 1, 1, 91, 341, 91001, 980.50, 19.61, 0.033, 0, 0, 0, 0,
     current_date - 1, current_date + 28, current_date + 28, NULL, 'F', 0, NULL, 91001, 'SUPERVISOR', current_date - 1, '.')
ON CONFLICT DO NOTHING;
UPDATE korva_fin.titulo_receber
   SET seq_conta_correspondente = 91002, banco_correspondente = 91
 WHERE sequencial_titulo_receber = 91009;
UPDATE korva_fin.titulo_receber SET usuario_aprovacao = 'SUPERVISOR', data_aprovacao = current_date - 3
 WHERE sequencial_titulo_receber = 91007;
