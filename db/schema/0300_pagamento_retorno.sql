-- What the bank return readers read: the electronic payment items and
-- transfer items a return line answers, the payment modality of a title
-- payable (matched by tracking code) and the banks' occurrence descriptions.
-- Several areas use these tables, so each column is added on its own.

CREATE TABLE IF NOT EXISTS korva_fin.item_pagamento_eletronico (
    sequencial_item_pagamento numeric PRIMARY KEY
);
ALTER TABLE korva_fin.item_pagamento_eletronico ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric;
ALTER TABLE korva_fin.item_pagamento_eletronico ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric;
-- 'O': the item was already settled from a return and is never matched again.
ALTER TABLE korva_fin.item_pagamento_eletronico ADD COLUMN IF NOT EXISTS retorno varchar(1);
CREATE INDEX IF NOT EXISTS item_pagamento_eletronico_modalidade
    ON korva_fin.item_pagamento_eletronico (id_titulo_pagar_modalidade);

CREATE TABLE IF NOT EXISTS korva_fin.item_pagamento_transferencia (
    id_item_pagamento_transf numeric PRIMARY KEY
);
ALTER TABLE korva_fin.item_pagamento_transferencia ADD COLUMN IF NOT EXISTS retorno varchar(1);

CREATE TABLE IF NOT EXISTS korva_fin.titulo_pagar_modalidade (
    id_titulo_pagar_modalidade numeric PRIMARY KEY
);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS codigo_rastreamento varchar(60);
CREATE INDEX IF NOT EXISTS titulo_pagar_modalidade_rastreamento
    ON korva_fin.titulo_pagar_modalidade (codigo_rastreamento);

CREATE TABLE IF NOT EXISTS korva_fin.ocorrencia_retorno (
    codigo_banco    numeric NOT NULL,
    digito_bancario varchar(10) NOT NULL,
    PRIMARY KEY (codigo_banco, digito_bancario)
);
ALTER TABLE korva_fin.ocorrencia_retorno ADD COLUMN IF NOT EXISTS descricao varchar(200);
