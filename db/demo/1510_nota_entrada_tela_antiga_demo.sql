-- Demo rows of the older incoming-invoice register ("Notas Fiscais de
-- Entrada (tela antiga)"): both registers open (switch 2), a company of
-- Uruguay whose new invoices start at series "A", one entry category per
-- purchase mode of the detail's data tab, and invoices of the older list in
-- every situation it shows, one with warnings written off (listed closed).

UPDATE korva.config_korva SET ativa_nota_entrada_unificada = 2;

INSERT INTO korva_fis.pais (codigo_pais, nome) VALUES (598, 'Uruguai')
ON CONFLICT (codigo_pais) DO NOTHING;

INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, uf, codigo_pais)
VALUES (15100, 'Frigorífico Oriental SA', 'Oriental', '21.654.987/0001-06', 'RS', 598)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO korva.direito_tela (login, tela, no_insert, no_update, no_delete)
VALUES ('SUPERVISOR', 'executa_nota_entrada', 0, 0, 0)
ON CONFLICT (login, tela) DO NOTHING;

-- The purchase modes: occurrence bulletin (a sale's return), fuel supply
-- order, expense contract, cattle purchase order and plain purchase order.
INSERT INTO korva_mat.categoria_nota_entrada
    (sequencial_categoria_entrada, descricao, ativa, devolucao, imprime_nota_devolucao, nota_complemento, frete,
     utiliza_permissao_usuario, atualiza_estoque_entrada, id_modelo_documento_efd, solicitar_boletim_ocorrencia,
     exige_ordem_abastecimento, contrato_despesa, exige_ordem_compra_animais, obrigatorio_ordem_compra)
VALUES
    (15101, 'Devolução com boletim de ocorrência', 1, 1, 0, 0, 0, 0, 'S', 2, 1, 0, 0, 0, 0),
    (15102, 'Combustível com ordem de abastecimento', 1, 0, 0, 0, 0, 0, 'S', 2, 0, 1, 0, 0, 0),
    (15103, 'Despesa de contrato', 1, 0, 0, 0, 0, 0, 'N', 2, 0, 0, 1, 0, 0),
    (15104, 'Compra de gado com ordem de compra de animais', 1, 0, 0, 0, 0, 0, 'S', 2, 0, 0, 0, 1, 0),
    (15105, 'Compra com ordem de compra', 1, 0, 0, 0, 0, 0, 'S', 2, 0, 0, 0, 0, 1)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;

-- One invoice per situation of the older list, entered in the last weeks.
INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao,
     data_entrada, total_produtos, descontos, frete, despesas_acessorias, valor_ipi, substituicao_icms, valor_servico,
     valor_total, senha, origem, conferida, situacao, sequencial_categoria_entrada, codigo_indice,
     id_modelo_documento_efd, importada, tipo_frete, tipo_documentos_relacionados, rateio_manual, voucher,
     voucher_utilizado, data_baixa_divergencia, usuario_baixa_divergencia, observacoes)
SELECT n.chave, n.empresa, n.fornecedor, n.numero, n.serie, 'NF', korva.agora()::date - n.dias - 1,
       korva.agora()::date - n.dias, n.valor, 0, 0, 0, 0, 0, 0, n.valor, n.chave, 'M', 'N', n.situacao, n.categoria, 1,
       2, 0, 'C', 'NE', 0, 0, 0, n.baixa, CASE WHEN n.baixa IS NOT NULL THEN 'SUPERVISOR' END, n.observacao
  FROM (VALUES
        (151001, 1, 101, 31001, '1', 3, 'A', 15105, 21500.00, NULL::timestamp, 'Compra com ordem de compra'),
        (151002, 1, 103, 31002, '1', 4, 'A', 15102, 1890.40, NULL, 'Abastecimento da frota'),
        (151003, 1, 104, 31003, '1', 5, 'A', 15103, 3200.00, NULL, 'Parcela do contrato de manutenção'),
        (151004, 1, 102, 31004, '1', 6, 'A', 15104, 98400.00, NULL, 'Lote de 60 novilhas'),
        (151005, 1, 101, 31005, '1', 7, 'D', 15105, 15320.00, NULL, 'Quantidade divergente da ordem'),
        (151006, 1, 103, 31006, '1', 8, 'V', 15105, 4210.75, NULL, 'Advertência de preço'),
        (151007, 1, 102, 31007, '1', 9, 'V', 15104, 77650.00, korva.agora() - interval '2 days',
         'Advertências baixadas pelo supervisor'),
        (151008, 1, 101, 31008, '1', 10, 'F', 15105, 12800.00, NULL, NULL),
        (151009, 1, 104, 31009, '1', 11, 'C', 15105, 990.00, NULL, 'Documento cancelado pelo emitente'),
        (151010, 1, 102, 31010, '1', 12, 'R', 15104, 54300.00, NULL, 'Uso denegado'),
        (151011, 15100, 101, 201, 'A', 4, 'A', 15105, 8700.00, NULL, 'Compra da filial do Uruguai')
       ) AS n (chave, empresa, fornecedor, numero, serie, dias, situacao, categoria, valor, baixa, observacao)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

-- The client of the return category's invoice.
INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_cliente, nota_entrada, serie, especie, data_emissao,
     data_entrada, total_produtos, descontos, frete, despesas_acessorias, valor_ipi, substituicao_icms, valor_servico,
     valor_total, senha, origem, conferida, situacao, sequencial_categoria_entrada, codigo_indice,
     id_modelo_documento_efd, importada, tipo_frete, tipo_documentos_relacionados, rateio_manual, voucher,
     voucher_utilizado, observacoes)
VALUES (151012, 1, 201, 4410, '1', 'NF', korva.agora()::date - 3, korva.agora()::date - 2, 2380.00, 0, 0, 0, 0, 0, 0,
        2380.00, 151012, 'M', 'N', 'A', 15101, 1, 2, 0, 'C', 'NE', 0, 0, 0, 'Devolução parcial do pedido')
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

-- New invoices of the demo take keys and passwords after these.
DO $$
BEGIN
    PERFORM setval('korva_mat.sq_nota_entrada', greatest(nextval('korva_mat.sq_nota_entrada'),
                   (SELECT max(sequencial_nota_entrada) + 1 FROM korva_mat.nota_entrada))::bigint);
    PERFORM setval('korva_mat.sq_senha_nota', greatest(nextval('korva_mat.sq_senha_nota'),
                   (SELECT max(senha) + 1 FROM korva_mat.nota_entrada))::bigint);
END
$$;
