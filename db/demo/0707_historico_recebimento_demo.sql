-- Receipt history of the settled title NF 6990/1: one receipt of each source
-- (into a bank movement, by a post-dated cheque, an approved invoice receipt
-- and one still awaiting approval).
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo)
     VALUES (91001, 'Recebimento em banco', 'B'), (91002, 'Cheque pré-datado', 'C')
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, documento,
                                          codigo_especie_movimento, valor, codigo_empresa)
     VALUES (91071, 91001, current_date - 20, '55012', 'DEP', 600.00, 1)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber,
                                          sequencial_movimento_bancario, data, codigo_tipo_baixa, moeda_recebimento,
                                          valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido,
                                          valor_cotacao, usuario, data_criacao)
     VALUES (91071, 91003, 91071, current_date - 21, 91001, 1, 600.00, 4.50, 0, 0, 0, 604.50, 1, 'COBRANCA',
             current_date - 21)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_banco, codigo_agencia, conta, valor,
                                  data_vencimento)
     VALUES (91071, '000451', 237, '3301', '12034-5', 300.00, current_date - 15)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.recebimento_titulo_cheque (sequencial_recebimento_cheque, sequencial_titulo_receber, data,
                                                 codigo_tipo_baixa, moeda_recebimento, valor_bruto, acrescimo1,
                                                 acrescimo2, desconto1, desconto2, valor_liquido, valor_cotacao,
                                                 usuario, data_criacao)
     VALUES (91071, 91003, current_date - 18, 91002, 1, 300.00, 0, 0, 0, 0, 300.00, 1, 'COBRANCA', current_date - 18)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.link_recebimento_cheque (sequencial_recebimento_cheque, sequencial_cheque_pre)
     VALUES (91071, 91071)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_liquido, data,
                                          codigo_tipo_baixa, valor_bruto, acrescimo1, acrescimo2, desconto1,
                                          desconto2, usuario, data_criacao, numero_fatura, observacao)
     VALUES (91071, 91003, 295.50, current_date - 10, 91001, 300.00, 0, 0, 4.50, 0, 'SUPERVISOR', current_date - 10,
             'FAT-6990', 'Saldo recebido com desconto de pontualidade.')
ON CONFLICT DO NOTHING;

INSERT INTO korva_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, situacao, data,
                                             valor_bruto, valor_liquido, usuario, data_criacao, observacao)
     VALUES (91071, 91003, 'P', current_date - 2, 0, 0, 'COBRANCA', current_date - 2,
             'Estorno de acréscimo aguardando aprovação.')
ON CONFLICT DO NOTHING;

-- A conversion: NF 6990/1 converted into AV-101 and AV-102 by a kind that
-- moves the agent's commission to the new titles.
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, gerar_estorno_comissao)
     VALUES (91003, 'Conversão de títulos', 'CV', 2)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao,
                                              sequencial_titulo_origem, sequencial_titulo_destino, tipo_baixa)
     VALUES (91071, 91071, 91003, 91005, 91003), (91072, 91071, 91003, 91006, 91003)
ON CONFLICT DO NOTHING;

-- A factoring company and the amounts of the bordero of NF 7002/1.
INSERT INTO korva_fin.factoring (codigo_factoring, nome) VALUES (91001, 'Fomento Pantanal Ltda')
ON CONFLICT DO NOTHING;
UPDATE korva_fin.bordero
   SET sequencial_conta_corrente = 91001, valor_bruto = 2380.50, valor_juros = 47.61, valor_tarifa = 3.50,
       valor_liquido = 2329.39, codigo_empresa = 1
 WHERE sequencial_bordero = 91001;
