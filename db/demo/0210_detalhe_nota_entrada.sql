-- Demo rows of the incoming-invoice detail window: a category for each of
-- its rules, two supplier codes under one tax number, an inactive supplier,
-- energy models and defaults, and a complementary invoice.

INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, simples_nacional) VALUES
    (1006, 0, 106, 'F', 0)
ON CONFLICT (id_entidade) DO NOTHING;

-- 105 shares the tax number of 101 (a second branch code); 106 belongs to an inactive entity.
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade) VALUES
    (105, 'Fazenda Boa Vista Agropecuária - Retiro', '22333444000190', 'MT', 'A', 1001),
    (106, 'Pecuária Desativada Ltda', '77888999000155', 'GO', 'A', 1006)
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico, especie_padrao, serie_padrao) VALUES
    (4, '06', 'Nota Fiscal/Conta de Energia Elétrica', 0, 'NFCEE', '1'),
    (5, '66', 'Nota Fiscal de Energia Elétrica Eletrônica', 1, 'NF3E', '1')
ON CONFLICT (id_modelo_documento_efd) DO NOTHING;

INSERT INTO korva_mat.parametro_materiais (codigo_empresa, codigo_tipo_ligacao, codigo_grupo_tensao)
VALUES (1, '2', '4')
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO korva_mat.categoria_nota_entrada
    (sequencial_categoria_entrada, descricao, ativa, devolucao, imprime_nota_devolucao, nota_complemento, frete,
     utiliza_permissao_usuario, atualiza_estoque_entrada, id_modelo_documento_efd, livro_fiscal, conta_debito,
     credito_icms_ativo_permanente, solicitar_boletim_ocorrencia, exige_ordem_abastecimento, contrato_despesa,
     exige_ordem_compra_animais, informar_equipamento_item, utiliza_invoice, relacionar_documentos,
     solicita_numero_recepcao, possui_recepcao_fisica, importacao, valida_comissao, obrigatorio_ordem_compra) VALUES
    (5, 'Complemento de preço', 1, 0, 0, 1, 0, 0, 'N', 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
    (6, 'Crédito de ICMS do ativo permanente', 1, 0, 0, 0, 0, 0, 'N', 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1),
    (7, 'Devolução com boletim de ocorrência', 1, 1, 1, 0, 0, 0, 'S', 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1),
    (8, 'Combustível da frota', 1, 0, 0, 0, 0, 0, 'S', 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
    (9, 'Despesa de contrato', 1, 0, 0, 0, 0, 0, 'N', 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (10, 'Compra de animais com ordem', 1, 0, 0, 0, 0, 0, 'S', 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1),
    (11, 'Importação de equipamentos', 1, 0, 0, 0, 0, 0, 'S', 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 0, 1),
    (12, 'Energia elétrica', 1, 0, 0, 0, 0, 0, 'N', 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
    (13, 'Compra com comissão de venda', 1, 0, 0, 0, 0, 0, 'S', 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;

-- A complementary invoice of invoice 1 (number 10231) and an energy bill.
INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao,
     data_entrada, total_produtos, descontos, frete, despesas_acessorias, valor_ipi, substituicao_icms, valor_servico,
     valor_total, senha, origem, conferida, situacao, sequencial_categoria_entrada, codigo_indice,
     id_modelo_documento_efd, importada, tipo_frete, tipo_documentos_relacionados, rateio_manual, voucher,
     voucher_utilizado, nota_complemento, serie_complemento, codigo_tipo_ligacao, codigo_grupo_tensao, observacoes)
VALUES
    (14, 1, 101, 10290, '1', 'NFE', korva.agora()::date - 2, korva.agora()::date - 1, 3200.00, 0, 0, 0, 0, 0, 0,
     3200.00, 14, 'M', 'N', 'A', 5, 1, 1, 0, 'C', 'NE', 0, 0, 0, 10231, '1', NULL, NULL, 'Complemento de preço do lote'),
    (15, 1, 103, 778812, '1', 'NFCEE', korva.agora()::date - 6, korva.agora()::date - 5, 18760.42, 0, 0, 0, 0, 0, 0,
     18760.42, 15, 'M', 'N', 'A', 12, 1, 4, 0, 'C', 'NE', 0, 0, 0, NULL, NULL, '2', '4', 'Energia da planta')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
