-- CT-e 508 was subcontracted to Transportes Chapada: two freight letters,
-- whose incoming invoices the documents button makes once they are printed.
UPDATE korva_fis.cte SET subcontratado_id_entidade = 9702 WHERE id_cte = 97008 AND subcontratado_id_entidade IS NULL;
INSERT INTO korva_fis.cte_carta_frete (sequencial_carta_frete, id_cte, valor_subcontratacao)
SELECT v.carta, 97008, v.valor
  FROM (VALUES (97001, 3100.00), (97002, 1650.00)) AS v (carta, valor)
 WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = 97008)
ON CONFLICT (sequencial_carta_frete) DO NOTHING;
