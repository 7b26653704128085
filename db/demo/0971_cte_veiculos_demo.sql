-- Five vehicles on the typed CT-e 501 (a truck and four trailers: its text
-- carries four), one on the trip's CT-e 509.
INSERT INTO korva_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, renavam, tara, capacidade_kg, capacidade_m3,
                                   tipo_veiculo, uf, proprietario_cnpj, proprietario_nome, proprietario_uf)
SELECT v.id, v.cte, v.placa, v.renavam, v.tara, v.capacidade, v.m3, v.tipo, 'MT', '11222333000181',
       'Frigorífico Serra Azul Ltda', 'MT'
  FROM (VALUES (97001, 97001, 'QBA1A23', '01234567890', 9800, 14000, 60, 0),
               (97002, 97001, 'QBA2B34', '01234567891', 7200, 27000, 90, 1),
               (97003, 97001, 'QBA3C45', '01234567892', 7200, 27000, 90, 1),
               (97004, 97001, 'QBA4D56', '01234567893', 7100, 25000, 85, 1),
               (97005, 97001, 'QBA5E67', '01234567894', 7000, 25000, 85, 1),
               (97006, 97009, 'QBA6F78', '01234567895', 9500, 14000, 60, 0))
       AS v (id, cte, placa, renavam, tara, capacidade, m3, tipo)
  JOIN korva_fis.cte c ON c.id_cte = v.cte
ON CONFLICT (id_cte_veiculo) DO NOTHING;
