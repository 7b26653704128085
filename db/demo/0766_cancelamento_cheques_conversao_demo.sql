-- A settlement to cancel whole or in part in "Cancelamento de Liquidação de
-- Título" that filed a cheque and opened a conversion title: 97660 of local
-- company 1 on account 33100 (9331) by SUPERVISOR, title CL 9766/1 (900.00)
-- received by cheque 000766 (500.00) and by conversion title CONV 9766
-- (400.00). Cancelling it takes back the cheque and the conversion title.
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,
                                      codigo_cliente, codigo_empenho, sequencial_especie_titulo, codigo_indice,
                                      valor, valor_recebido, data_emissao, data_vencimento_original, data_vencimento,
                                      data_baixa, codigo_tipo_baixa, usuario_baixa, origem, manual, situacao_aprovacao,
                                      usuario_criacao, data_criacao, situacao) VALUES
    (97661, 'CL 9766/1', 1, 1, 91001, '93101', 1, 1, 900.00, 900.00, current_date - 30, current_date - 1,
     current_date - 1, current_date - 1, 9332, 'SUPERVISOR', 'F', 0, 'A', 'SUPERVISOR', current_date - 30, NULL),
    (97662, 'CONV 9766', 1, 1, 91001, '93101', 1, 1, 400.00, 0, current_date - 1, current_date + 29,
     current_date + 29, NULL, NULL, NULL, 'L', 0, 'A', 'SUPERVISOR', current_date - 1, 'A')
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;

INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, usuario, data, codigo_empresa, codigo_empresa_local,
                                            sequencial_conta_corrente, data_baixa, codigo_indice, tc_valor, liquidada)
VALUES (97660, 'SUPERVISOR', current_date - 1, 1, 1, 9331, current_date - 1, 1, 1, 1)
ON CONFLICT (id_transacao_liquidacao) DO NOTHING;

INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao,
                                                sequencial_titulo_receber, valor_bruto, valor_liquido, valor_liquidado)
VALUES (97663, 97660, 97661, 900.00, 900.00, 900.00)
ON CONFLICT (id_transacao_titulo_receber) DO NOTHING;

INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, codigo_tipo_baixa, valor,
                                            valor_troco_cheque) VALUES
    (97664, 97660, 9332, 500.00, 0), (97665, 97660, 9337, 400.00, 0)
ON CONFLICT (id_transacao_tipo_baixa) DO NOTHING;

INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa, numero_cheque,
                                             codigo_banco, codigo_agencia, numero_conta, valor, data_vencimento,
                                             sequencial_titulo_receber, numero_titulo, codigo_empresa,
                                             codigo_empresa_local) VALUES
    (97666, 97664, '000766', 341, '0766', '76600', 500.00, current_date + 10, NULL, NULL, NULL, NULL),
    (97667, 97665, NULL, NULL, NULL, NULL, 400.00, current_date + 29, 97662, 'CONV 9766', 1, 1)
ON CONFLICT (id_transacao_recebimento) DO NOTHING;

INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_banco, codigo_agencia, conta, valor,
                                  data_vencimento, codigo_empresa)
VALUES (97666, '000766', 341, '0766', '76600', 500.00, current_date + 10, 1)
ON CONFLICT (sequencial_cheque_pre) DO NOTHING;

INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_liquido, valor_bruto,
                                          data, codigo_tipo_baixa, usuario) VALUES
    (97668, 97661, 500.00, 500.00, current_date - 1, 9332, 'SUPERVISOR'),
    (97669, 97661, 400.00, 400.00, current_date - 1, 9337, 'SUPERVISOR')
ON CONFLICT (id_recebimento_fatura) DO NOTHING;

INSERT INTO korva_fin.transacao_baixas_efetuadas (id_transacao_baixas_efetuadas, id_transacao_titulo_receber,
                                                  id_recebimento_fatura) VALUES
    (97668, 97663, 97668), (97669, 97663, 97669)
ON CONFLICT (id_transacao_baixas_efetuadas) DO NOTHING;
