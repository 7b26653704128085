-- Demo rows of the occurrence bulletins of a sales return: a return category
-- that asks for bulletins, two bulletins of customer 201 (one of a sale paid
-- by card, so its return is refunded), an open return invoice already holding
-- the other bulletin with its return batch, and a supplier whose payee data
-- print on the payment protocol.

UPDATE korva.config_korva SET inicio_nova_dev_financeira = DATE '2026-01-01' WHERE inicio_nova_dev_financeira IS NULL;

INSERT INTO korva_mat.categoria_nota_entrada
    (sequencial_categoria_entrada, descricao, ativa, devolucao, imprime_nota_devolucao, nota_complemento,
     frete, utiliza_permissao_usuario, atualiza_estoque_entrada, id_modelo_documento_efd, solicitar_boletim_ocorrencia)
VALUES (7400, 'Devolução de venda com B.O.', 1, 1, 0, 0, 0, 0, 'S', 1, 1)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;

INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, descricao_faturamento) VALUES
    (7401, 9001, 'Carcaça bovina')
ON CONFLICT (sequencial_produto) DO NOTHING;
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES
    (7401, 'Cartão de crédito', 'CT'), (7402, 'Boleto', 'BL')
ON CONFLICT (id_especie_cobranca) DO NOTHING;
INSERT INTO korva_ven.pedido (sequencial_pedido, id_especie_cobranca) VALUES (7401, 7401), (7402, 7402)
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, codigo_cliente,
                                  sequencial_pedido, situacao) VALUES
    (7401, 7401, 1, '1', 201, 7401, 'I'), (7402, 7402, 1, '1', 201, 7402, 'I')
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO korva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso) VALUES
    (7401, 'Produto avariado', 0)
ON CONFLICT (codigo_motivo_devolucao_venda) DO NOTHING;

INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_cliente, nota_entrada, serie, especie, data_emissao,
     data_entrada, total_produtos, descontos, frete, despesas_acessorias, valor_ipi, substituicao_icms,
     valor_servico, valor_total, senha, origem, conferida, situacao, sequencial_categoria_entrada, codigo_indice,
     id_modelo_documento_efd, importada, tipo_frete, tipo_documentos_relacionados, rateio_manual, voucher,
     voucher_utilizado, observacoes, regra_financeira_devolucao)
VALUES (740001, 1, 201, 740001, '1', 'NFE', korva.agora()::date - 2, korva.agora()::date - 1, 1480.00, 0, 0, 0, 0,
        0, 0, 1480.00, 740001, 'M', 'N', 'A', 7400, 1, 1, 0, 'C', 'NE', 0, 0, 0,
        'Devolução do pedido 7402', 'C')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO korva_ven.boletim_ocorrencia_dev
    (id_boletim_ocorrencia_dev, data, codigo_empresa, codigo_cliente, sequencial_pedido, operacao,
     gera_recepcao_fisica, sequencial_nota_entrada, nota_entrada, codigo_motivo_devolucao_venda) VALUES
    (7401, korva.agora()::date - 5, 1, 201, 7401, 'I', 1, NULL, 0, 7401),
    (7402, korva.agora()::date - 4, 1, 201, 7402, 'P', 1, 740001, 1, 7401)
ON CONFLICT (id_boletim_ocorrencia_dev) DO NOTHING;
INSERT INTO korva_ven.boletim_ocorrencia_dev_item
    (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, sequencial_produto, codigo_unidade_medida, peso,
     quantidade, valor_unitario) VALUES
    (7401, 7401, 7401, 'KG', 120, 1, 18.50), (7402, 7402, 7401, 'KG', 80, 1, 18.50)
ON CONFLICT (id_boletim_ocorrencia_dev_item) DO NOTHING;
INSERT INTO korva_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev, sequencial_nota_saida) VALUES
    (7402, 7402, 7402)
ON CONFLICT (id_lote_devolucao) DO NOTHING;

UPDATE korva_mat.fornecedor
   SET nome_vendedor = 'Marcos Teixeira', codigo_agencia = '3344', digito_agencia = '1', conta_corrente = '55021',
       digito_conta_corrente = '7',
       codigo_banco = 341
 WHERE codigo_fornecedor = 101 AND nome_vendedor IS NULL;
