-- Supplier credits from two returns of goods to Curtume Serra Azul, one in
-- reais and one in dollars, and its open titles in both currencies, so the
-- credit list shows a pending credit of each currency and the detail can
-- pay a title from it.
INSERT INTO korva_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES
    (1, 'Real', ',0.00', 'R$'), (2, 'Dólar', ',0.00', 'US$')
ON CONFLICT (codigo_indice) DO NOTHING;
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo, imprime_cheque_avulso)
VALUES (16, 'Crédito de devolução', 1, 'B', 0)
ON CONFLICT (codigo_tipo_baixa) DO NOTHING;
INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao)
VALUES (7860, 'Curtume Serra Azul Ltda', '45987321000140', 'MS', 'A')
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, especie, data_saida,
                                  valor_total, codigo_indice)
VALUES (7860, 78601, 1, '1', 'NFE', current_date - 6, 2500.00, 1),
       (7861, 78602, 1, '1', 'NFE', current_date - 4, 800.00, 2)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO korva_mat.nota_devolucao (sequencial_nota_devolucao, numero_nota, sequencial_nota_saida)
VALUES (7860, '78601', 7860), (7861, '78602', 7861)
ON CONFLICT (sequencial_nota_devolucao) DO NOTHING;
INSERT INTO korva_fin.credito_pagar (id_credito_pagar, codigo_fornecedor, data, valor, codigo_tipo_baixa, id_nota_devolucao)
VALUES (7860, 7860, current_date - 6, 2500.00, 16, 7860),
       (7861, 7860, current_date - 4, 800.00, 16, 7861)
ON CONFLICT (id_credito_pagar) DO NOTHING;
SELECT setval('korva_fin.sq_credito_pagar', greatest(7900, nextval('korva_fin.sq_credito_pagar')));

INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local,
                                    codigo_fornecedor, sequencial_especie_titulo, codigo_indice, valor,
                                    data_emissao, data_vencimento, data_vencimento_original, origem, situacao_aprovacao,
                                    numero_titulo_banco)
VALUES (7860, 'CSA-7860', 1, 1, 7860, 1, 1, 1500.00, current_date - 20, current_date + 10, current_date + 10, 'D', 'A', '7860001'),
       (7861, 'CSA-7861', 1, 1, 7860, 1, 1, 1000.00, current_date - 15, current_date + 20, current_date + 20, 'D', 'A', '7860002'),
       (7862, 'CSA-7862', 1, 1, 7860, 1, 2, 800.00, current_date - 10, current_date + 30, current_date + 30, 'D', 'A', '7860003')
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
