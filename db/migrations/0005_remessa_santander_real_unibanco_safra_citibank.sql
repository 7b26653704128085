-- Columns the remittance layouts of banks 033, 356, 409, 422 and 745 read.
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN observacao_pagfor varchar(40);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN novo_renavam varchar(20);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN codigo_filial varchar(3);
-- Safra's modality codes have three letters. The item view reads the column
-- and is created again from its file after the migrations.
DROP VIEW korva_fin.v_item_pagamento_eletronico;
ALTER TABLE korva_fin.titulo_pagar_modalidade ALTER COLUMN modalidade_pagamento TYPE varchar(3);
