-- Preparing a payment: the charge and discount accounts (a parent account
-- and its leaves, an inactive one), the financial parameters with accounts,
-- flags and permissions (company 1 files cancellations for approval,
-- company 2 posts them), the paying account of the bank kinds, the receipt
-- offered after a cancellation, and open titles with each charge and
-- discount.
UPDATE korva.config_korva SET permite_alterar_data_baixa = 1, imprime_recibo_liq_pagar = 1;

INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai, ativa) VALUES
    (8810, 1, '36', 'Resultado financeiro', NULL, 1),
    (8811, 1, '3601', 'Juros e multas pagos', 8810, 1),
    (8812, 1, '3602', 'Despesas bancárias', 8810, 1),
    (8813, 1, '3603', 'Descontos obtidos', 8810, 1),
    (8814, 1, '3604', 'Abatimentos obtidos', 8810, 1),
    (8815, 1, '3699', 'Encargos (encerrada)', 8810, 0)
ON CONFLICT (codigo_conta_contabil) DO NOTHING;
-- Company 2 is a branch of company 1 and uses its accounts.
INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial)
SELECT 1, 2 WHERE NOT EXISTS (SELECT 1 FROM korva_fis.filial WHERE codigo_empresa = 1 AND codigo_empresa_filial = 2);

UPDATE korva_fin.parametros
   SET pag_acrescimo1 = 8811, pag_acrescimo2 = 8812, pag_desconto1 = 8813, pag_desconto2 = 8814,
       pag_acrescimo1_multa = 1, pag_acrescimo1_mora = 1, pag_acrescimo2_outros = 1,
       pag_desconto1_desconto_ate = 1, pag_desconto1_desconto_diario = 1, pag_desconto2_abatimento = 1,
       pag_acrescimo1_permite_valor = 1, pag_acrescimo2_permite_valor = 1, pag_desconto1_permite_valor = 1,
       pag_desconto2_permite_valor = 1, pag_acrescimo1_permite_conta = 1, pag_acrescimo2_permite_conta = 1,
       pag_desconto1_permite_conta = 1, pag_desconto2_permite_conta = 0, permite_pagamento_antecipado = 1,
       aprovacao_liq_cancel_pagar = CASE codigo_empresa WHEN 1 THEN 1 ELSE 0 END
 WHERE codigo_empresa IN (1, 2);

-- The bank kinds pay from account 10 (in reais); the offset kind from it for company 1 only.
UPDATE korva_fin.conta_corrente SET codigo_indice = 1, nome = coalesce(nome, 'Conta movimento') WHERE sequencial_conta_corrente IN (10, 11);
INSERT INTO korva_fin.tipo_baixa_conta_default (codigo_tipo_baixa, codigo_empresa, sequencial_conta_corrente)
SELECT v.tipo, v.empresa, 10
  FROM (VALUES (11, NULL::numeric), (13, NULL), (14, NULL), (15, 1)) v(tipo, empresa)
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.tipo_baixa_conta_default d WHERE d.codigo_tipo_baixa = v.tipo);

-- 8801 late with fine, late fee, interest, expenses and boleto fee; 8802
-- due later with a rebate, a fixed early discount and a daily discount; 8803
-- with a percentage discount; 8804 waiting for approval of its cancellation.
INSERT INTO korva_fin.titulo_pagar
    (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
     sequencial_especie_titulo, codigo_indice, valor, valor_titulo, multa, mora_diaria, valor_juros, despesas,
     taxa_boleto, abatimento, desconto, tipo_desconto, data_desconto, desconto_diario, data_emissao,
     data_vencimento_original, data_vencimento, origem, usuario_criacao, situacao_aprovacao, numero_titulo_banco,
     valor_carteira, valor_fechamento_cambio)
VALUES
    (8801, 'PB-01', 1, 1, 101, 1, 1, 1000.00, 1000.00, 20.00, 1.00, 4.00, 5.00, 2.50, 0, 0, 'V', NULL, 0,
     current_date - 30, current_date - 3, current_date - 3, 'D', 'SUPERVISOR', 'A', '.', 0, 0),
    (8802, 'PB-02', 1, 1, 102, 1, 1, 2400.00, 2400.00, 0, 0, 0, 0, 0, 10.00, 50.00, 'V', current_date + 3, 2.00,
     current_date - 10, current_date + 5, current_date + 5, 'D', 'SUPERVISOR', 'A', '.', 0, 0),
    (8803, 'PB-03', 2, 2, 103, 1, 1, 1800.00, 1800.00, 0, 0, 0, 0, 0, 0, 5, 'P', current_date + 1, 0,
     current_date - 10, current_date + 4, current_date + 4, 'D', 'SUPERVISOR', 'A', '.', 0, 0),
    (8804, 'PB-04', 1, 1, 104, 1, 1, 730.00, 730.00, 0, 0, 0, 0, 0, 0, 0, 'V', NULL, 0,
     current_date - 20, current_date - 1, current_date - 1, 'D', 'SUPERVISOR', 'A', '.', 0, 0)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

INSERT INTO korva_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar, codigo_tipo_baixa, valor_bruto,
                                           valor_liquido, data, situacao, usuario_criacao, data_criacao)
VALUES (nextval('korva_ger.sq_pagamento_fatura_wf'), 8804, 12, 730.00, 730.00, current_date - 1, 'P', 'SUPERVISOR',
        korva.agora())
ON CONFLICT (id_pagamento_fatura_wf) DO NOTHING;
