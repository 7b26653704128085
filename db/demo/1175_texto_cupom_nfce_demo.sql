-- What the coupon text reads for the demo company's point of sale: the
-- company as the till knows it, its products and payment forms, and two
-- coupons to send (117501 to a named customer, paid in cash and by card;
-- 117502 to an anonymous consumer). Rows other demo files may also bring are
-- skipped when present.
INSERT INTO korva_pdv.cidade (id_cidade, nome, uf, codigo_ibge) VALUES
    (5103403, 'Cuiabá', 'MT', '5103403'), (5108402, 'VÁRZEA GRANDE', 'MT', '5108402')
ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual, endereco, numero,
                               complemento, bairro, id_cidade, cep, telefone, regime_tributario,
                               identificacao_ambiente_nfce)
VALUES (1, 'Frigorífico Serra Azul Ltda', 'Serra Azul', '11.222.333/0001-81', '13.123.456-7', 'Rodovia BR-364',
        'km 402', NULL, 'Distrito Industrial', 5103403, '78098-000', '(65) 3322-1100', 3, 2)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.parametros (codigo_empresa, versao_xml_nfce, versao_xml) VALUES (1, '4.00', '4.00')
ON CONFLICT DO NOTHING;
UPDATE korva_pdv.parametros
   SET versao_xml_nfce = coalesce(versao_xml_nfce, '4.00'), versao_xml = coalesce(versao_xml, '4.00'),
       resp_tecnico_cnpj = coalesce(resp_tecnico_cnpj, '11222333000181'),
       resp_tecnico_contato = coalesce(resp_tecnico_contato, 'TI Serra Azul'),
       resp_tecnico_email = coalesce(resp_tecnico_email, 'ti@serraazul.com.br'),
       resp_tecnico_fone = coalesce(resp_tecnico_fone, '6533221100')
 WHERE codigo_empresa = 1;
INSERT INTO korva_pdv.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (65, '65'), (55, '55')
ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.categoria_pedido (sequencial_categoria_pedido, descricao, utiliza_intermediador)
VALUES (1175, 'Venda balcão do açougue', 0)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.natureza_operacao (codigo_natureza_operacao, descricao) VALUES
    ('5102', 'Venda de mercadoria adquirida'), ('5405', 'Venda com substituição tributária')
ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.classificacao_fiscal (id_classificacao_fiscal, ncm, cest) VALUES
    (117501, '0201.30.00', NULL), (117502, '4402.90.00', '01.014.00')
ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.produto (sequencial_produto, codigo_produto, descricao, unidade, id_classificacao_fiscal) VALUES
    (117501, '1001', 'Picanha bovina resfriada', 'KG', 117501),
    (117502, '1002', 'Costela bovina', 'KG', 117501),
    (117503, '2001', 'Carvão vegetal 5kg', 'UN', 117502)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.entidade (id_entidade, nome, cpf_cnpj, endereco, numero, bairro, id_cidade, cep, telefone) VALUES
    (117501, 'João Pereira', '52998224725', 'Rua das Palmeiras', '45', 'Centro', 5108402, '78110-000', '(65) 99999-1234'),
    (117502, 'Credenciadora de Cartões S.A.', '01425787000104', NULL, NULL, NULL, NULL, NULL, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.cliente (sequencial_cliente, id_entidade, tipo_cliente, contribuinte_icms)
VALUES (117501, 117501, 'F', 0)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz) VALUES
    (117501, 'Dinheiro', '01'), (117502, 'Cartão de crédito', '03')
ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.operadora_cartao (id_operadora_cartao, descricao, rede, id_entidade)
VALUES (117501, 'MASTERCARD CRÉDITO', 'REDE', 117502)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.cupom (id_cupom, codigo_empresa, sequencial_categoria_pedido, chave_acesso, sequencial_pdv,
                             id_modelo_documento_efd, tipo_nota, senha_chave_acesso, serie, numero_cupom, data_emissao,
                             tipo_emissao_nfce, sequencial_cliente, cpf, observacoes, valor_troco, email) VALUES
    (117501, 1, 1175, '51240511222333000181650010000175011000175017', 1, 65, 'NFCE', '00017501', 1, 17501,
     TIMESTAMP '2024-05-10 09:30:00', 1, 117501, '52998224725', 'Volte sempre!', 4.00, 'joao@exemplo.com.br'),
    (117502, 1, 1175, '51240511222333000181650010000175021000175023', 1, 65, 'NFCE', '00017502', 1, 17502,
     TIMESTAMP '2024-05-10 09:40:00', 1, NULL, '00000000000', NULL, NULL, NULL)
ON CONFLICT DO NOTHING;
UPDATE korva_pdv.cupom
   SET sequencial_categoria_pedido = coalesce(sequencial_categoria_pedido, 1175)
 WHERE id_cupom IN (117501, 117502);
INSERT INTO korva_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, sequencial_produto, codigo_natureza_operacao,
        codigo_barra, quantidade, valor_unitario, valor_bruto, origem, icms_cst, icms_modalidade, icms_base,
        icms_aliquota, icms_valor, pis_cst, cofins_cst, valor_tributos_aproximado) VALUES
    (1175011, 117501, 1, 117501, '5102', '7891234567895', 1.250, 69.90, 87.38, 0, '000', 3, 87.38, 17, 14.85,
     '06', '06', 22.10),
    (1175012, 117501, 2, 117502, '5102', NULL, 2.000, 29.90, 59.80, 0, '020', 3, 35.88, 17, 6.10, '06', '06', 15.12),
    (1175013, 117501, 3, 117503, '5405', '7890000000017', 1, 22.50, 22.50, 0, '060', NULL, NULL, NULL, NULL,
     '04', '04', 5.69),
    (1175021, 117502, 1, 117502, '5102', NULL, 1.500, 29.90, 44.85, 0, '020', 3, 26.91, 17, 4.57, '06', '06', 11.34)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem,
                                         id_operadora_cartao, rede, nome_adquirente, protocolo_autorizacao) VALUES
    (1175011, 117501, 117501, 69.68, 'M', NULL, NULL, NULL, NULL),
    (1175012, 117501, 117502, 100.00, 'T', 117501, 'REDE', 'MASTERCARD', '004512'),
    (1175021, 117502, 117501, 44.85, NULL, NULL, NULL, NULL, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO korva_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tipo) VALUES (1175012, 1175012, 'CRT')
ON CONFLICT DO NOTHING;
