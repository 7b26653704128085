-- Offsets in a write-off of titles payable: Açougue Bom Corte is supplier
-- and customer (the same entity 79110). Its open title payable of 1.000,00
-- paid with "Encontro de contas" lists its two open receivables (500,00 and
-- 1.000,00); both together leave "0,00" to pay. A receivable of another
-- customer of the same code is never listed.
INSERT INTO korva_ven.entidade (id_entidade, ativa, nome) VALUES (79110, 1, 'Açougue Bom Corte Ltda')
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade)
VALUES (79911, 'Açougue Bom Corte Ltda', '32165498000177', 'MT', 'A', 79110)
ON CONFLICT (codigo_fornecedor) DO NOTHING;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, id_entidade, cep)
VALUES (79912, 'Açougue Bom Corte Ltda', 'Bom Corte', '32.165.498/0001-77', 79110, '78005-100')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_fornecedor, codigo_empresa,
                                    codigo_empresa_local, sequencial_especie_titulo, codigo_indice, valor, data_emissao,
                                    data_vencimento, data_vencimento_original, origem, situacao_aprovacao)
VALUES (79911, 'BC-79911', 79911, 1, 1, 1, 1, 1000.00, current_date - 10, current_date + 10, current_date + 10, 'D', 'A')
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
                                      numero_titulo, valor, codigo_indice, data_emissao, data_vencimento,
                                      data_vencimento_original)
VALUES (79911, 1, 1, 79912, 'BC-R1', 500.00, 1, current_date - 20, current_date + 15, current_date + 15),
       (79912, 1, 1, 79912, 'BC-R2', 1000.00, 1, current_date - 20, current_date + 25, current_date + 25)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
