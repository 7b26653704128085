-- The list's "&Boleto" run and the boleto issue window: bank 341's account
-- 77801 (remittance kind "PM": the web-service road, homologated) and 77802
-- (numbered 12345, no remittance kind: the boleto printing, not homologated).
-- Titles of customer 91001: 77811 on 77801 with a stored boleto, 77812 on
-- 77802 with a stored boleto and the inconsistency of its last try, 77813 on
-- 77801 without boleto and 77814 of a card kind ("CT") with a stored boleto.
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome, tipo_remessa, ativa) VALUES
    (77801, 91001, 1, '77801', '5', 'ITAÚ - COBRANÇA PELO SERVIÇO', 'PM', 'S'),
    (77802, 91001, 1, '12345', '0', 'ITAÚ - COBRANÇA SEM HOMOLOGAÇÃO', NULL, 'S')
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;
INSERT INTO korva_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente, versao_patch,
                                          homologado)
SELECT 77801, 91, 77801, '1.0', 1
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.homologacao_boleto WHERE sequencial_conta_corrente = 77801);

INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,
                                      codigo_cliente, codigo_cedente, codigo_empenho, sequencial_especie_titulo,
                                      codigo_indice, id_especie_cobranca, codigo_banco, sequencial_conta_corrente,
                                      valor, multa, mora_diaria, desconto, abatimento, despesas, valor_recebido,
                                      data_emissao, data_vencimento_original, data_vencimento, data_baixa,
                                      origem, manual, situacao_aprovacao, sequencial_romaneio,
                                      usuario_criacao, data_criacao, numero_titulo_banco) VALUES
    (77811, 'NF 7781/1', 1, 1, 91001, 91001, '93101', 1, 1, 91, 341, 77801, 1200.00, 24.00, 0.033, 0, 0, 0, 0,
     current_date - 5, current_date + 15, current_date + 15, NULL, 'F', 0, NULL, NULL, 'SUPERVISOR', current_date - 5, '.'),
    (77812, 'NF 7781/2', 1, 1, 91001, 91001, '93101', 1, 1, 91, 341, 77802, 1200.00, 24.00, 0.033, 0, 0, 0, 0,
     current_date - 5, current_date + 45, current_date + 45, NULL, 'F', 0, NULL, NULL, 'SUPERVISOR', current_date - 5, '.'),
    (77813, 'NF 7781/3', 1, 1, 91001, 91001, '93101', 1, 1, 91, 341, 77801, 1200.00, 24.00, 0.033, 0, 0, 0, 0,
     current_date - 5, current_date + 75, current_date + 75, NULL, 'F', 0, NULL, NULL, 'SUPERVISOR', current_date - 5, '.'),
    (77814, 'NF 7782/1', 1, 1, 91001, 91001, '93101', 1, 1, 7401, 341, 77801, 640.00, 0, 0, 0, 0, 0, 0,
     current_date - 2, current_date + 28, current_date + 28, NULL, 'F', 0, NULL, NULL, 'SUPERVISOR', current_date - 2, '.')
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo, usuario_criacao,
                                             data_criacao, origem, valor_boleto)
SELECT v.* FROM (VALUES (77811::numeric, 77811::numeric, 'boleto_77811.pdf', 'SUPERVISOR', current_date - 5, 'M', 1200.00),
                        (77812, 77812, 'boleto_77812.pdf', 'SUPERVISOR', current_date - 5, 'M', 1200.00),
                        (77814, 77814, 'boleto_77814.pdf', 'SUPERVISOR', current_date - 2, 'M', 640.00)) v
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.titulo_receber_boleto b WHERE b.id_titulo_receber_boleto = v.column1);
SELECT setval('korva_fin.sq_titulo_receber_boleto', greatest(78000, nextval('korva_fin.sq_titulo_receber_boleto')));

-- Sequences past the demo's keys; the file ends on a command.
SELECT setval('korva_fin.sq_titulo_receb_inconsistencia', greatest(78000, nextval('korva_fin.sq_titulo_receb_inconsistencia')));
INSERT INTO korva_fin.titulo_receb_inconsistencia (id_titulo_receb_inconsistencia, sequencial_titulo_receber, mensagem)
VALUES (77812, 77812, 'ATENÇÃO: Não está homologada a impressão de boleto para a conta " 12345 ", espécie de cobrança 00091 '
                      'e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!')
ON CONFLICT DO NOTHING;
