-- Advances in a write-off of titles payable: Granja Santa Rita has an open
-- title of 1.000,00 of company 1, two advances still to be compensated
-- (600,00 and 700,00) and one paid advance of 250,00. Paying the title with
-- "Compensação de adiantamentos" offers the advances ("Adicionar" gives
-- 600,00 and then 400,00); paying it with "Pagamento com aviso de
-- adiantamentos" shows "Existem Adiantamentos..." with the paid one.
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao)
VALUES (79901, 'Granja Santa Rita Ltda', '45678912000134', 'MT', 'A')
ON CONFLICT (codigo_fornecedor) DO NOTHING;
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_fornecedor, codigo_empresa,
                                    codigo_empresa_local, sequencial_especie_titulo, codigo_indice, valor, data_emissao,
                                    data_vencimento, data_vencimento_original, origem, situacao_aprovacao)
VALUES (79901, 'SR-79901', 79901, 1, 1, 1, 1, 1000.00, current_date - 15, current_date + 5, current_date + 5, 'D', 'A')
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_fornecedor, codigo_empresa,
                                    codigo_empresa_local, sequencial_especie_titulo, codigo_indice, valor, data_emissao,
                                    data_vencimento, data_vencimento_original, data_baixa, origem, situacao_aprovacao)
VALUES (79902, 'AD-79902', 79901, 1, 1, 1, 1, 600.00, current_date - 60, current_date - 50, current_date - 50,
        NULL, 'A', 'A'),
       (79903, 'AD-79903', 79901, 1, 1, 1, 1, 700.00, current_date - 40, current_date - 30, current_date - 30,
        NULL, 'A', 'A'),
       (79904, 'AD-79904', 79901, 1, 1, 1, 1, 250.00, current_date - 90, current_date - 80, current_date - 80,
        current_date - 80, 'A', 'A')
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo, imprime_cheque_avulso, exibir_alerta_adiantamento)
VALUES (16, 'Pagamento com aviso de adiantamentos', 1, 'B', 1, 1)
ON CONFLICT (codigo_tipo_baixa) DO NOTHING;
