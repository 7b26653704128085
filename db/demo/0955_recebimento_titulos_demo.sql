-- "Liquidação de Títulos": a write-off type of each road (D, F, N, B, C, V)
-- and one barred for the restricted collection kind, the receipt parameters
-- of company 1 (fine and interest into surcharge 1, early discount and rebate
-- into deduction 1, the other four flags off, an account for each), species
-- "NPR", open titles of customer 91001 (one late, one with an early-payment
-- discount, one of the restricted kind) and one settlement of each kind.
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES
    (99551, 'Recebimento à vista', 'D', 1),
    (99552, 'Recebimento em banco', 'B', 1),
    (99553, 'Recebimento em cheque pré-datado', 'C', 1),
    (99554, 'Cancelamento de título', 'N', 1),
    (99555, 'Desconto em folha', 'F', 1),
    (99556, 'Conversão em títulos', 'V', 1),
    (99557, 'À vista, exceto carteira restrita', 'D', 1)
ON CONFLICT (codigo_tipo_baixa) DO NOTHING;

INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (99550, 'Carteira restrita', 'CT')
ON CONFLICT (id_especie_cobranca) DO NOTHING;
INSERT INTO korva_fin.tipo_baixa_especie_cobranca (codigo_tipo_baixa, id_especie_cobranca) VALUES (99557, 99550)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
     VALUES (99550, 'NPR', 'Nota Promissória de Recebimento')
ON CONFLICT DO NOTHING;

INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES
    (99551, 1, '3.9.1.01', 'Multas recebidas'), (99552, 1, '3.9.1.02', 'Juros recebidos'),
    (99553, 1, '4.9.1.01', 'Descontos concedidos'), (99554, 1, '4.9.1.02', 'Abatimentos concedidos')
ON CONFLICT (codigo_conta_contabil) DO NOTHING;

INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE korva_fin.parametros
   SET rec_acrescimo1 = 99551, rec_acrescimo2 = 99552, rec_desconto1 = 99553, rec_desconto2 = 99554,
       rec_acrescimo1_multa = 1, rec_acrescimo1_mora = 1, rec_acrescimo2_multa = 0, rec_acrescimo2_mora = 0,
       rec_desconto1_desconto_ate = 1, rec_desconto1_abatimento = 1,
       rec_desconto2_desconto_ate = 0, rec_desconto2_abatimento = 0,
       rec_acrescimo1_permite_conta = 1, rec_acrescimo1_permite_valor = 1,
       rec_desconto1_permite_conta = 1, rec_desconto1_permite_valor = 1
 WHERE codigo_empresa = 1;

INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,
                                      codigo_cliente, sequencial_especie_titulo, codigo_indice, id_especie_cobranca,
                                      valor, multa, mora_diaria, desconto, data_desconto, abatimento, valor_recebido,
                                      data_emissao, data_vencimento_original, data_vencimento, data_baixa,
                                      codigo_tipo_baixa, origem, manual, situacao_aprovacao, usuario_criacao) VALUES
    (99551, 'LIQ 9551/1', 1, 1, 91001, 99550, 1, NULL, 800.00, 16.00, 0.27, 0, NULL, 0, NULL,
     current_date - 50, current_date - 20, current_date - 20, NULL, NULL, 'F', 0, 'A', 'SUPERVISOR'),
    (99552, 'LIQ 9552/1', 1, 1, 91001, 99550, 1, NULL, 500.00, 10.00, 0.17, 10, current_date + 5, 12.00, NULL,
     current_date - 10, current_date + 20, current_date + 20, NULL, NULL, 'F', 0, 'A', 'SUPERVISOR'),
    (99553, 'LIQ 9553/1', 1, 1, 91001, 99550, 1, 99550, 350.00, 0, 0, 0, NULL, 0, NULL,
     current_date - 10, current_date + 30, current_date + 30, NULL, NULL, 'F', 0, 'A', 'SUPERVISOR'),
    (99554, 'LIQ 9554/1', 1, 1, 91001, 99550, 1, NULL, 120.00, 0, 0, 0, NULL, 0, 120.00,
     current_date - 30, current_date - 5, current_date - 5, current_date - 2, 99551, 'F', 0, 'A', 'SUPERVISOR'),
    (99555, 'LIQ 9555/1', 1, 1, 91001, 99550, 1, NULL, 200.00, 0, 0, 0, NULL, 0, 200.00,
     current_date - 30, current_date - 5, current_date - 5, current_date - 2, 99552, 'F', 0, 'A', 'SUPERVISOR'),
    (99556, 'LIQ 9556/1', 1, 1, 91001, 99550, 1, NULL, 151.50, 0, 0, 0, NULL, 0, 151.50,
     current_date - 30, current_date - 5, current_date - 5, current_date - 2, 99552, 'F', 0, 'A', 'SUPERVISOR'),
    (99557, 'LIQ 9557/1', 1, 1, 91001, 99550, 1, NULL, 300.00, 0, 0, 0, NULL, 0, 300.00,
     current_date - 30, current_date + 25, current_date + 25, current_date - 2, 99553, 'F', 0, 'A', 'SUPERVISOR')
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;

-- The settlements: a cash receipt, one bank movement of two titles and a post-dated cheque.
INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data,
                                          valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido,
                                          usuario, data_criacao) VALUES
    (99551, 99554, 99551, current_date - 2, 120.00, 0, 0, 0, 0, 120.00, 'SUPERVISOR', current_date - 2)
ON CONFLICT (id_recebimento_fatura) DO NOTHING;

INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, documento,
                                          valor, codigo_empresa, origem)
     VALUES (99551, NULL, current_date - 2, 'DIVERSOS', 351.50, 1, 'R')
ON CONFLICT (sequencial_movimento_bancario) DO NOTHING;
INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber,
                                          sequencial_movimento_bancario, data, codigo_tipo_baixa, valor_bruto,
                                          acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido) VALUES
    (99551, 99555, 99551, current_date - 2, 99552, 200.00, 0, 0, 0, 0, 200.00),
    (99552, 99556, 99551, current_date - 2, 99552, 151.50, 0, 0, 0, 0, 151.50)
ON CONFLICT (sequencial_recebimento_titulo) DO NOTHING;

INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_banco, codigo_agencia, conta, valor,
                                  data_vencimento, codigo_empresa, codigo_empresa_local, codigo_cliente)
     VALUES (99551, '000457', 341, '0001', '123456', 300.00, current_date + 25, 1, 1, 91001)
ON CONFLICT (sequencial_cheque_pre) DO NOTHING;
INSERT INTO korva_fin.recebimento_titulo_cheque (sequencial_recebimento_cheque, sequencial_titulo_receber, data,
                                                 codigo_tipo_baixa, valor_bruto, acrescimo1, acrescimo2, desconto1,
                                                 desconto2, valor_liquido)
     VALUES (99551, 99557, current_date - 2, 99553, 300.00, 0, 0, 0, 0, 300.00)
ON CONFLICT (sequencial_recebimento_cheque) DO NOTHING;
INSERT INTO korva_fin.link_recebimento_cheque (sequencial_recebimento_cheque, sequencial_cheque_pre)
     VALUES (99551, 99551)
ON CONFLICT DO NOTHING;
