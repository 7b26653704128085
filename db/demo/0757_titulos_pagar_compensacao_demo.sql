-- Churrascaria Fogo Alto is also a supplier (the same entity 91001) with two
-- open titles payable of company 1 in reais: settling its titles offers the
-- offset, and "Adicionar Títulos a Pagar" lists these two.
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade)
VALUES (7571, 'Churrascaria Fogo Alto Ltda', '12345678000195', 'MT', 'A', 91001)
ON CONFLICT (codigo_fornecedor) DO NOTHING;
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_fornecedor, codigo_empresa,
                                    codigo_empresa_local, codigo_indice, valor, data_emissao, data_vencimento)
VALUES (7571, 'FA-7571', 7571, 1, 1, 1, 700.00, DATE '2024-04-10', DATE '2024-06-10'),
       (7572, 'FA-7572', 7571, 1, 1, 1, 300.00, DATE '2024-04-15', DATE '2024-06-15')
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
