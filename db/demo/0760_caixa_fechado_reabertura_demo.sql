-- A closed cash register to reopen: SUPERVISOR opened the cash of account
-- 74002 ("Caixa Balcão"), settled title 97601 in it (transaction 97600,
-- authentication number 1) and closed it. In "Cancelamento de Liquidação de
-- Título" (account 74002) the settlement is drawn black and cannot be
-- cancelled until "Reabertura de Caixa" reopens it for transaction 97600.
-- The rows go in the order the stand-ins tie them: the opening, the
-- settlement (joins the opening), its row, the closing (closes the period).
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome,
                                      ativa, codigo_indice) VALUES
    (7402, 9331, 1, '74002', 'Caixa Balcão', 'S', 1)
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, valor, tipo, linha_impressa,
                                        sequencial, usuario, data)
SELECT nextval('korva_fin.sq_caixa_financeira'), 7402, 0, 'A', '**** ABERTURA LOCAL DE CAIXA ****', 0, 'SUPERVISOR',
       (current_date - 1) + TIME '08:00'
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.caixa_financeira WHERE sequencial_conta_corrente = 7402);

INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,
                                      codigo_cliente, codigo_empenho, sequencial_especie_titulo, codigo_indice,
                                      valor, valor_recebido, data_emissao, data_vencimento_original, data_vencimento,
                                      data_baixa, codigo_tipo_baixa, usuario_baixa, origem, manual, situacao_aprovacao,
                                      usuario_criacao, data_criacao) VALUES
    (97601, 'CX 9760/1', 1, 1, 91001, '93101', 1, 1, 380.00, 380.00, current_date - 30, current_date - 1,
     current_date - 1, current_date - 1, 9331, 'SUPERVISOR', 'F', 0, 'A', 'SUPERVISOR', current_date - 30)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;

INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, usuario, data, codigo_empresa, codigo_empresa_local,
                                            sequencial_conta_corrente, data_baixa, codigo_indice, tc_valor, liquidada)
VALUES (97600, 'SUPERVISOR', current_date - 1, 1, 1, 7402, current_date - 1, 1, 1, 1)
ON CONFLICT (id_transacao_liquidacao) DO NOTHING;

INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao,
                                                sequencial_titulo_receber, valor_bruto, valor_liquido, valor_liquidado)
VALUES (97601, 97600, 97601, 380.00, 380.00, 380.00)
ON CONFLICT (id_transacao_titulo_receber) DO NOTHING;

INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, codigo_tipo_baixa, valor,
                                            valor_troco_cheque)
VALUES (97602, 97600, 9331, 380.00, 0)
ON CONFLICT (id_transacao_tipo_baixa) DO NOTHING;

INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, valor, tipo, linha_impressa,
                                        sequencial, usuario, data)
SELECT nextval('korva_fin.sq_caixa_financeira'), 7402, v.valor, v.tipo, v.linha, v.sequencial, 'SUPERVISOR', v.data
  FROM (VALUES (0::numeric, 'C', chr(27) || 'PCAIXA: 74002            ' || to_char(current_date - 1, 'DD/MM/YYYY') || ' 09:00',
                0, (current_date - 1) + TIME '09:00'),
               (380.00, '+', chr(27) || chr(15) || '01' || '0097600' || '001|' || to_char(current_date - 1, 'DDMMYYYY')
                             || 'SUPERVISOR' || '091001|' || '0097601' || '       $380,00' || '+' || chr(27) || 'P',
                1, (current_date - 1) + TIME '09:00'),
               (380.00, 'F', '**** FECHAMENTO TOTAL DE CAIXA ****', 1, (current_date - 1) + TIME '18:00'))
       AS v(valor, tipo, linha, sequencial, data)
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.caixa_financeira WHERE sequencial_conta_corrente = 7402 AND tipo = 'F');
