-- What the titles-payable list reads beside the titles themselves: the
-- suppliers' registered banks, modalities (one and several), a payee with a
-- registered account, an exchange-contract title and a title of an export
-- invoice with its sales order.
UPDATE korva_mat.fornecedor f
   SET nome_fantasia = coalesce(f.nome_fantasia, v.fantasia), tipo_pessoa = coalesce(f.tipo_pessoa, 'J'),
       codigo_banco = coalesce(f.codigo_banco, v.banco), codigo_agencia = coalesce(f.codigo_agencia, v.agencia),
       digito_agencia = coalesce(f.digito_agencia, v.dig_agencia),
       conta_corrente_fornecedor = coalesce(f.conta_corrente_fornecedor, v.conta),
       digito_conta_corrente = coalesce(f.digito_conta_corrente, v.dig_conta)
  FROM (VALUES (101, 'Fazenda Boa Vista', 1, '3344', '5', '102030', '4'),
               (102, 'Rio Verde', 341, '0750', '1', '556677', '8'),
               (103, 'Embalagens Cerrado', 756, '3001', '5', '778899', '0'),
               (104, 'Pantanal Transportes', 1, '2211', '0', '445566', '2'))
       AS v (codigo, fantasia, banco, agencia, dig_agencia, conta, dig_conta)
 WHERE f.codigo_fornecedor = v.codigo;

UPDATE korva_ven.ordem_venda SET numero_referencia_frigorifico = 'FRG-2026-0117',
       numero_referencia_cliente = 'XS-88412'
 WHERE id_ordem_venda = 7901 AND numero_referencia_frigorifico IS NULL;

INSERT INTO korva_fin.contrato_cambio (id_contrato_cambio, numero_contrato, data_contrato, codigo_indice, valor_cambio)
VALUES (7601, 'ACC-2026-0042', current_date - 12, 2, 5.387500)
ON CONFLICT (id_contrato_cambio) DO NOTHING;

-- The freight title is paid to Rio Verde through its registered account.
INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido,
    codigo_banco, agencia, digito_agencia, conta, digito_conta, tipo_pessoa_favorecido)
VALUES (7801, 1004, 1002, 341, '0750', '1', '556677', '8', 'J')
ON CONFLICT (id_conta_corrente_entidade) DO NOTHING;
UPDATE korva_fin.titulo_pagar SET codigo_favorecido = 102, id_conta_corrente_entidade = 7801, codigo_banco = 341
 WHERE sequencial_titulo_pagar = 6004 AND codigo_favorecido IS NULL;

-- The dollar title belongs to the pallet contract and its exchange contract.
UPDATE korva_fin.titulo_pagar SET origem = 'T', id_contrato = 7901, id_contrato_cambio = 7601
 WHERE sequencial_titulo_pagar = 6006 AND id_contrato_cambio IS NULL;

-- The export invoice's title.
INSERT INTO korva_fin.titulo_pagar
    (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
     sequencial_especie_titulo, codigo_indice, valor, valor_titulo, multa, mora_diaria, data_emissao,
     data_vencimento_original, data_vencimento, valor_pago, origem, usuario_criacao, situacao_aprovacao,
     tipo_desconto, numero_titulo_banco, modalidade_pagamento, observacao, valor_fechamento_cambio,
     sequencial_nota_entrada)
VALUES (6007, 'DEMO-07', 1, 1, 103, 1, 1, 6400.00, 6400.00, 0, 0, current_date - 4, current_date + 26,
        current_date + 26, 0, 'M', 'SUPERVISOR', 'N', 'P', '.', '00', 'Embalagens da exportação', 0, 790003)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
INSERT INTO korva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar) VALUES (790003, 6007)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
    modalidade_pagamento, descricao_modalidade)
VALUES (7501, 6001, 4800.00, '45', 'PIX Transferência'),
       (7502, 6002, 8000.00, '31', 'Boleto de outros bancos'),
       (7503, 6002, 4500.00, '41', 'TED outra titularidade')
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;
