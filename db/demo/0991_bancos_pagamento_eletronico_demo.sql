-- The paying banks of the modality window are those that send electronic
-- payments: every bank whose remittance the demo sends is one (an earlier
-- file may have added the bank without it).
UPDATE korva_fin.banco b
   SET remessa_pagamento_eletronico = v.remessa
  FROM (VALUES (1, 'BRASIL'), (33, 'SANTANDER'), (341, 'ITAU'), (356, 'REAL'), (399, 'HSBC'), (409, 'UNIBANCO'),
               (422, 'SAFRA'), (745, 'CITIBANK')) AS v (banco, remessa)
 WHERE b.codigo_banco = v.banco AND b.remessa_pagamento_eletronico IS NULL;
