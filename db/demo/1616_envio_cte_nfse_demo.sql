-- CT-e the clerk can send on the CT-e page against the demo manager: the
-- typed CT-e of layouts 3.00 and 4.00 (97501, 97502) closed for editing, so
-- the page lists and ticks them; 97501's cargo is insured by the demo insurer
-- on the web service, so its authorisation is registered right after (the
-- demo insurer answers by the CT-e's number, PROT97501).
UPDATE korva_fis.cte SET fechado = 1 WHERE id_cte IN (97501, 97502) AND situacao = 'D';
INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro)
SELECT 97501, 97501, 985, 4
 WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = 97501)
   AND EXISTS (SELECT 1 FROM korva_fis.seguradora WHERE id_seguradora = 985)
ON CONFLICT (id_cte_seguro) DO NOTHING;
