-- The DACTE conference of the manual CT-e 97006 (category 9702): its paper
-- invoice, service components and cargo, so that the manual layout shows
-- documents and a TARIFA line (the electronic 97501 has its own rows).
INSERT INTO korva_fis.cte_documento (id_cte_documento, id_cte, modelo, serie, numero, data_emissao, valor_nota)
SELECT 130001, 97006, '01', '1', '4521', DATE '2026-12-15', 30000.00
 WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = 97006)
ON CONFLICT (id_cte_documento) DO NOTHING;
INSERT INTO korva_fis.cte_componente (id_cte_componente, id_cte, nome, valor)
SELECT k.* FROM (VALUES (130001, 97006, 'Frete peso', 1000.00), (130002, 97006, 'Descarga', 200.00)) k
 WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = 97006)
ON CONFLICT (id_cte_componente) DO NOTHING;
INSERT INTO korva_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade)
SELECT 130001, 97006, '01', 'PESO BRUTO', 12000.0000 WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = 97006)
ON CONFLICT (id_cte_carga) DO NOTHING;
