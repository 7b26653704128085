-- Boletos through the COM component, the web service and the homologation
-- check: bank 341's accounts 11601 (prints through the COM component; the
-- company's image folder is set), 11602 (remittance kind "PA": the web-service
-- road), 11603 (in homologation: its first boleto stores the key) and 11604
-- (homologated with a key recorded before its instruction text and range
-- changed, so its next boleto on the titles-receivable screen stops and lists
-- the divergences). Invoice 11610 carries one title on each, for customer
-- 7001 (two financial addresses) and customer 11601 (none). Company 1 e-mails
-- its boletos.
INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE korva_fin.parametros SET enviar_email_boleto = 1, id_auto_texto = 1, caminho_imagens_cobrebemx = '/opt/marvessa/cobrebemx/'
 WHERE codigo_empresa = 1;

INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome, codigo_cedente, digito_cedente, utiliza_cobrebemx, tipo_remessa,
                                      tipo_impressao_plugboleto) VALUES
    (11601, 9341, 1, '11601', '3', 'ITAÚ - COMPONENTE DE BOLETOS', '11601', '3', 1, NULL, NULL),
    (11602, 9341, 1, '11602', '1', 'ITAÚ - SERVIÇO DE BOLETOS', '11602', '1', 0, 'PA', 0),
    (11603, 9341, 1, '11603', '8', 'ITAÚ - EM HOMOLOGAÇÃO', '11603', '8', 0, NULL, NULL),
    (11604, 9341, 1, '54321', '0', 'ITAÚ - HOMOLOGADA', '54321', '0', 0, NULL, NULL)
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;
UPDATE korva_fin.conta_corrente SET utiliza_observacao_boleto = 1, observacao_boleto = 'Pague até o vencimento. Após, multa de <valor_multa>.',
       nosso_numero_ini = 1, nosso_numero_fim = 9000
 WHERE sequencial_conta_corrente = 11604;

INSERT INTO korva_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente, versao_patch,
                                          homologado, chave_boleto, data_chave_boleto, usuario_chave_boleto, versao_chave_boleto)
SELECT v.* FROM (VALUES
    (11603::numeric, 9341::numeric, 11603::numeric, '1.0', NULL::numeric, NULL, NULL::timestamp, NULL, NULL::numeric),
    (11604, 9341, 11604, '1.0', 1, '5AA713D9328D418FBD2F51DEC757230E67919891E6091F007CBA49E41A45D291D50E1C07608984DD1C54210F54CBEB093353D56BC40AB49AC859D12A3854E2375BE644ABD26AC2375DDC378528FC1AA70FCC2F51B8A1AAEB57D22A9150CC9CA3E44FAFC7B0D169BB6AE064A049B21BB37C883D9C51BE08A25DB73EB545D90E0521F3E834E973D9003BFB52E10A19FC5BDF38975FE97786E95BEE2BF307B710C081C5DF58FB1FBD789A',
     '2024-03-01 10:00:00', 'SUPERVISOR', 1)) v
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.homologacao_boleto h WHERE h.sequencial_conta_corrente = v.column3);
INSERT INTO korva_fin.historico_homologacao (id_historico_homologacao, sequencial_conta_corrente, id_especie_cobranca, tipo,
                                             sequencial_titulo_receber, usuario, data)
VALUES (11604, 11604, 9341, 'B', NULL, 'SUPERVISOR', '2024-03-01 10:00:00')
ON CONFLICT (id_historico_homologacao) DO NOTHING;
SELECT setval('korva_fin.sq_historico_homologacao', greatest(12000, nextval('korva_fin.sq_historico_homologacao')));

-- A customer without a financial address (only a purchasing one).
INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, cpf_cnpj, nome, uf) VALUES
    (11601, 1, 11601, 'C', '22333444000155', 'CASA DE CARNES BOI GORDO LTDA', 'MT')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (11601, 11601, 'CP', 'compras@boigordo-demo.com.br')
ON CONFLICT (id_entidade_email) DO NOTHING;
SELECT setval('korva_ven.sq_entidade_email', greatest(12000, nextval('korva_ven.sq_entidade_email')));
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, id_entidade, endereco, numero, bairro, cep) VALUES
    (11601, 'CASA DE CARNES BOI GORDO LTDA', '22.333.444/0001-55', 'J', 11601, 'Rua Cuiabá', '88', 'Centro', '78005-000')
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, data_saida, codigo_cliente, valor_total) VALUES
    (11610, 11610, 1, '2024-04-15', 7001, 2500.00)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
                                      codigo_banco, id_especie_cobranca, sequencial_conta_corrente, numero_titulo, data_emissao,
                                      data_vencimento, data_vencimento_original, valor, multa, mora_diaria,
                                      sequencial_nota_saida) VALUES
    (116011, 1, 1, 7001, 341, 9341, 11601, '11610/1', '2024-04-15', '2024-05-15', '2024-05-15', 500.00, 2, 0.17, 11610),
    (116012, 1, 1, 7001, 341, 9341, 11602, '11610/2', '2024-04-15', '2024-06-15', '2024-06-15', 500.00, 2, 0.17, 11610),
    (116013, 1, 1, 11601, 341, 9341, 11602, '11610/3', '2024-04-15', '2024-07-15', '2024-07-15', 500.00, 2, 0.17, 11610),
    (116014, 1, 1, 7001, 341, 9341, 11603, '11610/4', '2024-04-15', '2024-08-15', '2024-08-15', 500.00, 2, 0.17, 11610),
    (116015, 1, 1, 7001, 341, 9341, 11604, '11610/5', '2024-04-15', '2024-09-15', '2024-09-15', 500.00, 2, 0.17, 11610)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida) VALUES
    (116011, 116011, 11610), (116012, 116012, 11610), (116013, 116013, 11610), (116014, 116014, 11610), (116015, 116015, 11610)
ON CONFLICT DO NOTHING;
