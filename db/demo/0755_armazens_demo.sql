-- Warehouses that receive grain for a settlement under "Recebimento em
-- grãos": two of Fazenda Boa Vista, one of Pecuária Rio Verde; Embalagens
-- Cerrado owns none (its code is refused as a grain supplier).
INSERT INTO korva_mat.armazem (id_armazem, nome, cidade, capacidade_armazenamento, unidade_medida, codigo_fornecedor) VALUES
    (7551, 'Armazém Boa Vista Sede', 'Sorriso', 12000.5, 'TON', 101),
    (7552, 'Silo Boa Vista Norte', 'Sinop', 4500, 'TON', 101),
    (7553, 'Armazém Rio Verde', 'Rio Verde', 800.25, 'SC', 102)
ON CONFLICT (id_armazem) DO NOTHING;
