-- Settlements to cancel in "Cancelamento de Liquidação de Título", all of
-- local company 1 on the receiving account 33100 (9331) by SUPERVISOR:
-- 97510 two titles by bank deposit and cheques (cancellable in full or in
-- part); 97520 whose cash register was closed (drawn black, not
-- cancellable); 97530 an offset against titles payable ('CD': only in full
-- and "Detalhe"); 97540 whose deposit is on a reconciled bank statement.
-- Bank movement 97580 of a bank return carries three title receipts.
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,
                                      codigo_cliente, codigo_empenho, sequencial_especie_titulo, codigo_indice,
                                      valor, valor_recebido, data_emissao, data_vencimento_original, data_vencimento,
                                      data_baixa, codigo_tipo_baixa, usuario_baixa, origem, manual, situacao_aprovacao,
                                      usuario_criacao, data_criacao) VALUES
    (97501, 'CL 9751/1', 1, 1, 91001, '93101', 1, 1, 800.00, 800.00, current_date - 30, current_date - 2,
     current_date - 2, current_date - 2, 9331, 'SUPERVISOR', 'F', 0, 'A', 'SUPERVISOR', current_date - 30),
    (97502, 'CL 9751/2', 1, 1, 91001, '93101', 1, 1, 450.00, 450.00, current_date - 30, current_date - 2,
     current_date - 2, current_date - 2, 9332, 'SUPERVISOR', 'F', 0, 'A', 'SUPERVISOR', current_date - 30),
    (97503, 'CL 9752/1', 1, 1, 91001, '93101', 1, 1, 300.00, 300.00, current_date - 30, current_date - 3,
     current_date - 3, current_date - 3, 9334, 'SUPERVISOR', 'F', 0, 'A', 'SUPERVISOR', current_date - 30),
    (97504, 'CL 9753/1', 1, 1, 91001, '93101', 1, 1, 1200.00, 1200.00, current_date - 30, current_date - 1,
     current_date - 1, current_date - 1, 9340, 'SUPERVISOR', 'F', 0, 'A', 'SUPERVISOR', current_date - 30),
    (97505, 'CL 9754/1', 1, 1, 91001, '93101', 1, 1, 640.00, 640.00, current_date - 30, current_date - 1,
     current_date - 1, current_date - 1, 9331, 'SUPERVISOR', 'F', 0, 'A', 'SUPERVISOR', current_date - 30),
    (97506, 'RET 1/1', 1, 1, 91001, '93101', 1, 1, 100.00, 100.00, current_date - 30, current_date - 1,
     current_date - 1, current_date - 1, 9331, 'SUPERVISOR', 'F', 0, 'A', 'SUPERVISOR', current_date - 30),
    (97507, 'RET 1/2', 1, 1, 91001, '93101', 1, 1, 200.00, 200.00, current_date - 30, current_date - 1,
     current_date - 1, current_date - 1, 9331, 'SUPERVISOR', 'F', 0, 'A', 'SUPERVISOR', current_date - 30),
    (97508, 'RET 1/3', 1, 1, 91001, '93101', 1, 1, 300.00, 300.00, current_date - 30, current_date - 1,
     current_date - 1, current_date - 1, 9331, 'SUPERVISOR', 'F', 0, 'A', 'SUPERVISOR', current_date - 30)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;

INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, usuario, data, codigo_empresa, codigo_empresa_local,
                                            sequencial_conta_corrente, data_baixa, codigo_indice, tc_valor, liquidada,
                                            id_caixa_fechamento) VALUES
    (97510, 'SUPERVISOR', current_date - 2, 1, 1, 9331, current_date - 2, 1, 1, 1, NULL),
    (97520, 'SUPERVISOR', current_date - 3, 1, 1, 9331, current_date - 3, 1, 1, 1, 97599),
    (97530, 'SUPERVISOR', current_date - 1, 1, 1, 9331, current_date - 1, 1, 1, 1, NULL),
    (97540, 'SUPERVISOR', current_date - 1, 1, 1, 9331, current_date - 1, 1, 1, 1, NULL)
ON CONFLICT (id_transacao_liquidacao) DO NOTHING;

INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao,
                                                sequencial_titulo_receber, valor_bruto, valor_liquido, valor_liquidado)
VALUES (97511, 97510, 97501, 800.00, 800.00, 800.00), (97512, 97510, 97502, 450.00, 450.00, 450.00),
       (97521, 97520, 97503, 300.00, 300.00, 300.00), (97531, 97530, 97504, 1200.00, 1200.00, 1200.00),
       (97541, 97540, 97505, 640.00, 640.00, 640.00)
ON CONFLICT (id_transacao_titulo_receber) DO NOTHING;

INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, codigo_tipo_baixa, valor,
                                            valor_troco_cheque) VALUES
    (97513, 97510, 9331, 800.00, 0), (97514, 97510, 9332, 450.00, 0), (97522, 97520, 9334, 300.00, 0),
    (97532, 97530, 9340, 1200.00, 0), (97542, 97540, 9331, 640.00, 0)
ON CONFLICT (id_transacao_tipo_baixa) DO NOTHING;

INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa, numero_cheque, valor,
                                             codigo_banco) VALUES
    (97515, 97514, '000101', 150.00, 341), (97516, 97514, '000102', 150.00, 341), (97517, 97514, '000103', 150.00, 341)
ON CONFLICT (id_transacao_recebimento) DO NOTHING;

INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, documento,
                                          valor, codigo_historico, codigo_empresa, origem) VALUES
    (97519, 9331, current_date - 2, 'LIQ97510', 800.00, 8702, 1, 'L'),
    (97549, 9331, current_date - 1, 'LIQ97540', 640.00, 8702, 1, 'L'),
    (97580, 9331, current_date - 1, 'RET0001', 600.00, 8702, 1, 'R')
ON CONFLICT (sequencial_movimento_bancario) DO NOTHING;

INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_liquido, valor_bruto,
                                          data, codigo_tipo_baixa, usuario) VALUES
    (97518, 97501, 800.00, 800.00, current_date - 2, 9331, 'SUPERVISOR'),
    (97519, 97502, 450.00, 450.00, current_date - 2, 9332, 'SUPERVISOR'),
    (97523, 97503, 300.00, 300.00, current_date - 3, 9334, 'SUPERVISOR'),
    (97533, 97504, 1200.00, 1200.00, current_date - 1, 9340, 'SUPERVISOR'),
    (97543, 97505, 640.00, 640.00, current_date - 1, 9331, 'SUPERVISOR')
ON CONFLICT (id_recebimento_fatura) DO NOTHING;

INSERT INTO korva_fin.transacao_baixas_efetuadas (id_transacao_baixas_efetuadas, id_transacao_titulo_receber,
                                                  id_recebimento_fatura, sequencial_movimento_bancario) VALUES
    (97518, 97511, 97518, 97519), (97519, 97512, 97519, NULL), (97523, 97521, 97523, NULL),
    (97533, 97531, 97533, NULL), (97543, 97541, 97543, 97549)
ON CONFLICT (id_transacao_baixas_efetuadas) DO NOTHING;

-- The deposit of 97540 reconciled on its statement.
INSERT INTO korva_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente, data_movimento, situacao)
VALUES (97540, 9331, current_date - 1, 'C') ON CONFLICT (id_extrato_bancario) DO NOTHING;
INSERT INTO korva_fin.extrato_bancario_item (id_extrato_bancario_item, id_extrato_bancario, codigo_historico, valor,
                                             documento)
VALUES (97540, 97540, 8702, 640.00, 'LIQ97540') ON CONFLICT (id_extrato_bancario_item) DO NOTHING;

INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber,
                                          sequencial_movimento_bancario, data, codigo_tipo_baixa, valor_bruto,
                                          valor_liquido, usuario) VALUES
    (97581, 97506, 97580, current_date - 1, 9331, 100.00, 100.00, 'SUPERVISOR'),
    (97582, 97507, 97580, current_date - 1, 9331, 200.00, 200.00, 'SUPERVISOR'),
    (97583, 97508, 97580, current_date - 1, 9331, 300.00, 300.00, 'SUPERVISOR')
ON CONFLICT (sequencial_recebimento_titulo) DO NOTHING;
