-- The title dialog of "Liquidação de Títulos": company 1 settles with
-- interest received (surcharge 1) and discounts granted (discount 1) as its
-- default accounts, every account and value typeable; an adjustment account
-- hidden from the financial module (only surcharge 2 and discount 2 take it).
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, ativa, visivel_financeiro)
VALUES (97301, 1, '7301', 'Juros recebidos de clientes', 1, 1),
       (97302, 1, '7302', 'Descontos concedidos a clientes', 1, 1),
       (97303, 1, '7303', 'Ajustes de arredondamento', 1, 0)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE korva_fin.parametros
   SET rec_acrescimo1 = 97301, rec_desconto1 = 97302,
       rec_acrescimo1_permite_conta = 1, rec_acrescimo2_permite_conta = 1,
       rec_desconto1_permite_conta = 1, rec_desconto2_permite_conta = 1,
       rec_acrescimo1_permite_valor = 1, rec_acrescimo2_permite_valor = 1,
       rec_desconto1_permite_valor = 1, rec_desconto2_permite_valor = 1
 WHERE codigo_empresa = 1;
